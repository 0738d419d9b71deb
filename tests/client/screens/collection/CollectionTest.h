// A player on the real server, with the screens of the collection to open.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "client/player/UserDataManager.h"
#include "client/ui/Toolkit.h"
#include "rules/GameTables.h"
#include "support/client/OnlineGame.h"

namespace client {

class CollectionTest : public testing::Test {
 protected:
  static constexpr int kGold = qz::ItemID::Gold;
  static constexpr int kFirstHero = 110;

  explicit CollectionTest(const test::ScreenShape& shape = test::kScreenShapes[1])
      : game(world, "Ann", test::TestSettings(shape)) {}

  // Makes the wallet hold exactly these amounts.
  void Hold(const std::vector<qz::ItemAmount>& items);
  // Records a battle of these players, in the order of their seats, that the first side won.
  // Without a room, as logs kept from before logs named it.
  void LogBattle(const std::vector<test::Account>& players, qz::TimeStamp end,
                 std::optional<qz::RoomType> room = std::nullopt);

  template <class Request>
  void Open(const Request& request) {
    g_MC->OpenModule(request);
    game.Advance(1);
  }
  // Taps, and lets replies and opening animations come.
  void Tap(std::string_view path, double seconds = 1) {
    game.Tap(path);
    game.Advance(seconds);
  }
  void TapOutside() {
    game.TapAt({4, 4});
    game.Advance(0.5);
  }

  static bool IsOpen(qz::UIModule id) { return g_MC->IsModuleShowing(id); }
  bool ShowsError(qz::ErrorCode code) { return game.Shows(qz::Tables().texts.getError(code)); }
  bool HasRedPoint(std::string_view path) { return game.Find(path).GetChildByName("RedPoint"); }
  std::string PictureOf(std::string_view path) { return game.Find<Sprite>(path).GetPictureName(); }
  // How large a node is drawn in another's space, as a scale.
  static double ScaleIn(const Node& space, const Node& node) {
    return (space.ToLocal(node.ToWorld({1, 0})) - space.ToLocal(node.ToWorld({0, 0}))).x;
  }

  test::World world;
  test::OnlineGame game;
};

}  // namespace client
