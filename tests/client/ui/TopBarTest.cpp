/*
 * Runs two clients in one world and checks that gold granted to one account rolls up in that
 * client's top bar and leaves the other's alone.
 */
#include <gtest/gtest.h>

#include "client/ui/BaseDlg.h"
#include "client/ui/Toolkit.h"
#include "support/client/OnlineGame.h"

namespace client {
namespace {

class BarScreen final : public BaseDlg {
 public:
  BarScreen() : BaseDlg({}, Backdrop::Picture) {}

 private:
  void onCreate() override { AddCommonBar(); }
};

TEST(TopBar, EachClientsCounterRollsToItsOwnWallet) {
  test::World world;
  test::OnlineGame ann(world, "Ann"), bob(world, "Bob");
  for (test::OnlineGame* game : {&ann, &bob}) {
    game->Join();
    qz::popView(Make<BarScreen>());
  }
  const std::string before = bob.GetText("Button_gold/Text_count");

  // Advancing Bob's game must move Ann's counter too. Bob's earlier count serves as Ann's starting
  // sum, so both accounts must begin with equal gold.
  world.server.Grant(ann.account, {{qz::ItemID::Gold, 4321}});
  bob.Advance(2);
  EXPECT_EQ(bob.GetText("Button_gold/Text_count"), before);
  EXPECT_EQ(ann.GetText("Button_gold/Text_count"), std::to_string(std::stoi(before) + 4321));
  ann.Look("top_bar");
}

}  // namespace
}  // namespace client
