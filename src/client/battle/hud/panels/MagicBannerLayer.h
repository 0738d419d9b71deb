// The banner of a hero's great skill. It slides in from the caster's side, stamps the skill's name
// letter by letter, and removes itself.
#pragma once

#include "client/app/Prelude.h"
#include "client/battle/BattleEvents.h"
#include "engine/scene/Node.h"

namespace client {

class MagicBannerLayer final : public Node {
 public:
  // UI effects: the banner's glow, its flash and the stamp of each letter.
  static constexpr std::string_view kEffects[] = {"UI_jinengshifang_01", "UI_jinengshifang_02",
                                                  "UI_jinengshifang_03"};
  explicit MagicBannerLayer(const qz::SHOW_MAGIC_BANNER& cast);

 private:
  void SlideIn();
  void AddHead(int heroId);
  void AddName(std::string_view name);
  void AddLetter(std::string letter, double x, double scale, double delay);

  const int side_;  // -1 for the left world, whose banner is the mirror image of the right's
  Node& banner_;
};

}  // namespace client
