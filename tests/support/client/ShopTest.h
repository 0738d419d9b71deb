// For the tests of the store, the tasks and the activities: one player against the real server.
#pragma once

#include <gmock/gmock.h>

#include "client/app/ModuleControl.h"
#include "client/net/NetManager.h"
#include "client/player/UserDataManager.h"
#include "client/ui/Toolkit.h"
#include "client/ui/popups/InformationDlg.h"
#include "server/player/Player.h"
#include "support/client/OnlineGame.h"

namespace test {

using namespace client;
using namespace std::chrono_literals;
using qz::ItemID::Diamond;
using qz::ItemID::Gold;
using qz::ItemID::WarGold;

// The box in the scene that a node draws in together with all it holds.
inline Rect DrawnBox(const Node& node) {
  Rect box = node.GetWorldBox();
  for (const Node* child : node.GetChildren()) {
    const Rect part = DrawnBox(*child);
    if (part.size.IsEmpty()) continue;
    if (box.size.IsEmpty()) {
      box = part;
      continue;
    }
    box = Rect::Between({std::min(box.Left(), part.Left()), std::min(box.Bottom(), part.Bottom())},
                        {std::max(box.Right(), part.Right()), std::max(box.Top(), part.Top())});
  }
  return box;
}

// Whether the first box lies wholly within the second.
inline bool Inside(const Rect& inner, const Rect& outer) {
  return inner.Intersection(outer) == inner;
}

// One award of a row, measured in the space of the row's frame.
struct ShownAward {
  Vec2 icon;         // the icon's centre
  double iconWidth;  // as drawn
  Vec2 count;        // where the count's anchor lies
  const Label* label;
};

inline std::vector<ShownAward> ShownAwards(const Node& frame) {
  std::vector<ShownAward> shown;
  for (const Node* cell : frame.Find("Panel_awards").GetChildren()) {
    if (!cell->IsVisible()) continue;
    const Node& icon = *cell->Find("Panel_icon").GetChildren().front();
    const auto& count = cell->Find<Label>("Text_count");
    const Vec2 left = frame.ToLocal(icon.ToWorld({0, 0}));
    const Vec2 right = frame.ToLocal(icon.ToWorld({icon.GetWidth(), 0}));
    shown.push_back({.icon = frame.ToLocal(icon.ToWorld(icon.GetSize().Center())),
                     .iconWidth = right.x - left.x,
                     .count = frame.ToLocal(count.GetWorldPosition()),
                     .label = &count});
  }
  return shown;
}

class ShopTest : public testing::Test {
 protected:
  explicit ShopTest(const ScreenShape& shape = kScreenShapes[1])
      : game(world, "Ann", TestSettings(shape)) {}

  int Owned(int itemId) { return world.server.ItemCount(game.account, itemId); }
  void Grant(const std::vector<qz::ItemAmount>& items) { world.server.Grant(game.account, items); }
  void Edit(const std::function<void(server::Player&)>& edit) {
    world.server.Edit(game.account, edit);
  }

  // Long enough for a screen to enter, a reply to come and a button to take taps again.
  void Settle() { game.Advance(1); }
  template <class Request>
  void Open(const Request& request) {
    g_MC->OpenModule(request);
    Settle();
  }
  void Choose(std::string_view caption) {
    game.TapText(caption);
    Settle();
  }
  Node& Item(std::string_view list, int index) {
    Node* item = game.Find<ListView>(list).GetItem(index);
    if (!item) throw std::out_of_range(fmt::format("{} has no item {}", list, index));
    return *item;
  }

  void ExpectToast(const std::string& text) {
    EXPECT_TRUE(game.WaitUntil([&] { return game.Shows(text); }, 3)) << text;
    game.Advance(4);
  }
  void ExpectError(qz::ErrorCode code) {
    ExpectToast(qz::w(fmt::format("error{}", qz::ToInt(code))));
  }
  bool ShowsReward() { return game.FindByType<InformationDlg>() != nullptr; }
  // The reward pop-up comes with that count first, and is tapped away.
  void ExpectReward(int count) {
    ASSERT_TRUE(game.WaitUntil([this] { return ShowsReward(); }, 3));
    EXPECT_EQ(game.FindByType<InformationDlg>()->Find<Label>("Text_num").GetText(),
              fmt::format("x{}", count));
    Settle();
    game.TapAt({5, 5});
    Settle();
  }

  void LoseLinkAndRejoin() {
    bool rejoined = false;
    const Token listener =
        EventDispatcher::GetInstance().AddEventListener<qz::JOIN_GAME>([&] { rejoined = true; });
    world.server.DropLink(game.account);
    ASSERT_TRUE(game.WaitUntil([&] { return rejoined; }));
    Settle();
  }

  World world;
  OnlineGame game;
};

}  // namespace test
