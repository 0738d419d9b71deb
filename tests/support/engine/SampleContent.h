// A tiny package of its own, for testing the engine apart from the game's content.
#pragma once

#include <string_view>

#include "engine/scene/Director.h"
#include "support/Folders.h"

namespace test {

// One atlas holds these pictures, baked at twice their size:
//   "red.png", "green.png", "white.png"  plain, 16 x 16
//   "frame.png"    16 x 16, blue within a red border of 4, and sliced 5 from each edge
//   "trimmed.png"  64 x 64, clear but for a green square in its top left 16 x 16
//   "walk0001.png", "walk0002.png"
// "Fonts/digits.fnt" has a red "1" and a green "2".
class SampleContent {
 public:
  SampleContent();

  // An offscreen window of 400 x 300 on this package.
  engine::DirectorConfig GetConfig() const;
  void Write(std::string_view name, std::string_view text) const;

 private:
  TempFolder folder_;
};

}  // namespace test
