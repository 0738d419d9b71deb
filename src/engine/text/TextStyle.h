// How text looks: `TextStyle{.size = 24, .color = kGold, .outline = 2}`.
#pragma once

#include <string>

#include "engine/core/Color.h"

namespace engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

struct TextStyle {
  // A bitmap font ("Fonts/power.fnt") or a TrueType file. The default font serves when this is
  // empty or names an absent TrueType file. A bitmap font has its own size and outline: scale the
  // label instead.
  std::string font;
  double size = 20;
  Color color;
  double outline = 0;  // its width
  Color outlineColor = kBlack;
  // How far below the text its shadow lies; 0 for none.
  double shadow = 0;
  Color shadowColor{0, 0, 0, 128};
  HAlign align = HAlign::Left;
  VAlign valign = VAlign::Top;
  double lineSpacing = 0;  // added between lines
};

}  // namespace engine
