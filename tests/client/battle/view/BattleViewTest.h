// A training battle in its first preparation, with the entry animation and the banners gone.
#pragma once

#include <gmock/gmock.h>

#include "battle/actor/ActorBase.h"
#include "client/battle/view/ActorView.h"
#include "client/battle/view/Stage.h"
#include "support/client/Battles.h"

namespace test {

class BattleViewTest : public testing::Test {
 protected:
  static constexpr qz::WorldType kOwnWorld = qz::WorldType::Left;

  BattleViewTest() { game_.Advance(3); }

  client::ActorView* ViewOf(const battle::ActorBase& actor) const {
    return map_.GetStage().FindActorView(actor.GetWorldType(), actor.GetTag());
  }
  // Moves the camera there.
  engine::Vec2 Show(qz::Point mapPoint) {
    map_.LookAt(mapPoint);
    game_.Step();
    return map_.GetWorldPosFromMapPos(mapPoint);
  }
  int CountShown(std::string_view name) const {
    return static_cast<int>(
        std::ranges::count(game_.GetShownNodes(), name, &engine::Node::GetName));
  }

  Game game_;
  client::MapView& map_ = StartGuideBattle(game_).GetMap();
  battle::GameDataManager& battle_ = *qz::gdMng;
};

}  // namespace test
