// Holds a build tile until its player places a hero there. It neither fights nor can be hurt.
#pragma once

#include "battle/actor/ActorBase.h"

namespace battle {

class HeroAltar final : public ActorBase {
 public:
  static constexpr std::string_view kSkeleton = "Spine/bingying/jitan_02";
  explicit HeroAltar(const ActorIdentity& identity);

  void ActiveFocus() override;
  void InactiveFocus() override {}

 private:
  void onEnter() override;
};

}  // namespace battle
