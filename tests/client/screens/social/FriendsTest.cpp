/*
 * Drives the friend screen through simulated clients on an in-process test world and checks both
 * what a client shows and what its user data holds. Other players are either full simulated games,
 * whose buttons are tapped, or bots that send requests straight to the server. Friendships a test
 * needs beforehand are written on the server before the screen is opened, and later changes must
 * reach the client while it runs. Time moves when a test advances a game, so assertions follow an
 * advance, a settling tap or a bounded wait. The last test needs no server and watches the search
 * dialog's event instead.
 */
#include <gmock/gmock.h>

#include "battle/GameDataManager.h"
#include "client/player/UserDataManager.h"
#include "client/screens/social/FriendLayer.h"
#include "client/screens/social/FriendSearchDlg.h"
#include "client/ui/Toolkit.h"
#include "protocol/pb/FriendProto.pb.h"
#include "server/player/Player.h"
#include "support/client/Battles.h"
#include "support/client/Game.h"
#include "support/client/Lobby.h"
#include "support/server/Bot.h"

namespace client {
namespace {

using qz::ErrorCode;
using qz::FriendType;
using test::TapAndSettle;

// The world is declared before the game built on it, so it is constructed first and destroyed
// last.
class Friends : public testing::Test {
 protected:
  // Joins without passing through the main menu, so the friend lists are requested by hand and
  // given a moment to arrive before the module opens. Friends made on the server before this call
  // are in the list at once.
  void Open() {
    ann.Join();
    FriendLayer::RequestFriends();
    ann.Advance(0.1);
    g_MC->OpenModule(screen::Friend{});
    ann.Advance(1);
  }

  // One button name serves two steps: the first tap brings up the dialog with the edit field, the
  // second, with the text typed, sends the search.
  void Search(const std::string& text) {
    TapAndSettle(ann, "Button_search");
    ann.TypeInto("Edit_search", text);
    ann.Look("friends-search", 0);
    TapAndSettle(ann, "Button_search");
  }

  // Writes the friendship on the server without a request or an answer. The new account has no
  // connection, so it counts as offline until a test attaches a bot to it.
  test::Account Befriend(const std::string& name, int stars) {
    const test::Account account = world.server.CreatePlayer(name);
    world.server.SetStars(account, stars);
    world.server.MakeFriends(ann.account, account);
    return account;
  }

  test::World world;
  test::OnlineGame ann{world, "Ann"};
};

TEST_F(Friends, APlayerIsFoundAddedAndDuelled) {
  test::OnlineGame bob(world, "Bob");
  // These two accounts never connect. They are there to fill the suggestions, so that the list has
  // someone besides Ann and Bob.
  for (const char* name : {"小小国王", "齿轮工匠"}) world.server.CreatePlayer(name);
  for (test::OnlineGame* game : {&bob, &ann}) {
    game->EnterMainMenu();
    TapAndSettle(*game, "Button_friend");
  }
  TapAndSettle(bob, "Tab_2");
  EXPECT_TRUE(bob.Shows("Ann"));
  ann.Tap("Tab_2");
  ann.Look("friends-recommended");
  // A name nobody bears gives a message and leaves the suggestions standing, which is why the
  // other player is still looked for afterwards.
  Search("Nobody");
  EXPECT_TRUE(ann.Shows(qz::w("a00087")));
  EXPECT_TRUE(ann.Shows("齿轮工匠"));
  Search("bob");
  TapAndSettle(ann, "Button_apply");
  EXPECT_TRUE(ann.Shows(qz::w("pvp_request_sent")));
  // The one found was asked, and suggestions take its place.
  EXPECT_TRUE(ann.Shows("齿轮工匠"));

  // Bob has done nothing since the request was sent, so the mark must have been pushed to him.
  // Looking at the tab clears it, before he answers.
  EXPECT_TRUE(bob.IsShown("Tab_3/RedPoint"));
  bob.Tap("Tab_3");
  bob.Look("friends-applications");
  EXPECT_FALSE(bob.IsShown("Tab_3/RedPoint"));
  TapAndSettle(bob, "Button_agree");
  for (test::OnlineGame* game : {&ann, &bob}) {
    TapAndSettle(*game, "Tab_1");
    EXPECT_EQ(game->GetText("Text_frndNum"), "1/50");
  }
  // Bob was suggested to him before they became friends; a friend is suggested no more.
  TapAndSettle(bob, "Tab_2");
  EXPECT_FALSE(bob.Shows("Ann"));
  // The first check covers the list as it stands after the friendship, this one a newly requested
  // set of suggestions.
  TapAndSettle(bob, "Button_refresh");
  EXPECT_FALSE(bob.Shows("Ann"));
  TapAndSettle(bob, "Tab_1");

  // Ann declines the first challenge and accepts the second, so a refusal must leave Bob able to
  // challenge again.
  TapAndSettle(bob, "Button_duel");
  test::Confirm(bob);
  bob.Look("match-duel");
  ann.Tap("Button_cancel");
  EXPECT_TRUE(test::ComesToShow(bob, qz::w("a00136")));
  bob.Advance(1);

  TapAndSettle(bob, "Button_duel");
  test::Confirm(bob);
  ann.Tap("Button_confirm");
  test::DecideBattle({&ann, &bob});
  // The room type tells a battle begun by a challenge from other network battles.
  EXPECT_EQ(test::BattleOf(bob).room.roomType, qz::RoomType::Friend);
}

TEST_F(Friends, ARequestAndALineMarkTheMenuButtonsThatLeadToThem) {
  ann.EnterMainMenu();
  const test::Account cat = world.server.CreatePlayer("Cat");
  test::Bot bot(world.server, cat);
  bot.Send<qz::RequestID::AddFriend>(fmt::format("fid: '{}' type: 1", ann.account.uid));
  // The server steps before Ann's game advances, so the request can pass from bot to server and
  // then on to her client.
  world.server.Step();
  ann.Advance(0.5);
  EXPECT_TRUE(ann.IsShown("Button_friend/RedPoint")) << "a friend request";
  TapAndSettle(ann, "Button_friend");
  const Node& applications = ann.Find("Tab_3");
  // The assertion stops the test before the next line would dereference a null child.
  ASSERT_TRUE(applications.GetChildByName("RedPoint"));
  EXPECT_EQ(applications.GetChildByName("RedPoint")->GetPosition(),
            applications.GetSize().At({0.77, 0.82}));
  // Opening the friend screen is not enough to clear the menu's mark. It stays until the
  // applications tab itself has been opened, which the second visit does.
  TapAndSettle(ann, "Button_back");
  EXPECT_TRUE(ann.IsShown("Button_friend/RedPoint")) << "while its tab was not looked at";
  TapAndSettle(ann, "Button_friend");
  TapAndSettle(ann, "Tab_3");
  TapAndSettle(ann, "Button_back");
  EXPECT_FALSE(ann.IsShown("Button_friend/RedPoint")) << "once it was";

  world.server.MakeFriends(ann.account, cat);
  bot.Send<qz::RequestID::SendMessage>(
      fmt::format("type: 1 fid: '{}' messages: 'hello'", ann.account.uid));
  world.server.Step();
  ann.Advance(0.5);
  ann.Look("menu-news");
  EXPECT_TRUE(ann.IsShown("Button_chat/RedPoint")) << "a new line";
}

// The request arrives while the battle is running and the menu is not there to mark. The menu must
// therefore take the mark from stored state when it comes back.
TEST_F(Friends, ARequestThatCameDuringABattleMarksTheMenuAfterIt) {
  ann.EnterMainMenu();
  test::StartNetworkBattle({&ann});
  const test::Account cat = world.server.CreatePlayer("Cat");
  test::Bot bot(world.server, cat);
  bot.Send<qz::RequestID::AddFriend>(fmt::format("fid: '{}' type: 1", ann.account.uid));
  world.server.Step();
  ann.Advance(0.5);
  test::DecideBattle({&ann});
  test::ReturnToMenu(ann);
  EXPECT_TRUE(ann.IsShown("Button_friend/RedPoint"));
}

TEST_F(Friends, AChallengeShowsTheChallengersPresentPortrait) {
  test::OnlineGame bob(world, "Bob");
  world.server.MakeFriends(ann.account, bob.account);
  for (test::OnlineGame* game : {&bob, &ann}) game->EnterMainMenu();
  // The portrait changes after both clients are in the menu with the friendship already made. An
  // invitation drawn from what Ann's client learned earlier would show the old picture.
  world.server.Edit(bob.account, [](server::Player& player) { player.User().set_image_id(4); });

  TapAndSettle(bob, "Button_friend");
  TapAndSettle(bob, "Button_duel");
  test::Confirm(bob);
  EXPECT_TRUE(ann.WaitUntil([&] { return ann.IsShown("Button_confirm"); }, 2));
  ann.Advance(0.5);
  ann.Look("match-duel-invitation");
  EXPECT_EQ(ann.Find<Sprite>("Panel_other/Image_head").GetPictureName(), qz::GetPortrait(4));
}

// The stars 110, 40 and 8 and the order of creation both run against the expected order, so
// neither sorting by stars nor keeping the order of arrival could pass. Availability has to
// decide: idle, then busy, then offline.
TEST_F(Friends, ThoseWhoCanPlayComeFirstAndOnlyTheyCanBeChallenged) {
  const test::Account away = Befriend("北境守望者", 110);
  const test::Account busy = Befriend("Bob", 40);
  const test::Account idle = Befriend("小小国王", 8);
  test::Bot idleBot(world.server, idle);
  test::Bot busyBot(world.server, busy);
  Open();
  // Joining a team makes this friend busy after the list is already open, so the row has to move
  // on a status update.
  busyBot.Ask<qz::RequestID::CreateTeam>();
  ann.Look("friends");
  std::vector<std::string> order;
  for (const Node* row : ann.Find<ListView>("List").GetItems()) order.push_back(row->GetName());
  EXPECT_THAT(order, testing::ElementsAre(idle.uid, busy.uid, away.uid));
  // Where a row puts its parts, as shares of its width and height.
  const Node& row = ann.Find(idle.uid + "/Panel_content");
  // The spelled-out first tuple fixes the element type, and the braced entries convert to it. Some
  // places coincide, such as 0.83 for duel and agree, because those buttons belong to different
  // kinds of row.
  for (const auto& [part, x, y] : {std::tuple("Node_rank", 0.35, 0.55),
                                   {"Node_status", 0.55, 0.5},
                                   {"Button_delete", 0.73, 0.5},
                                   {"Button_duel", 0.83, 0.5},
                                   {"Button_talk", 0.93, 0.5},
                                   {"Button_apply", 0.93, 0.5},
                                   {"Button_agree", 0.83, 0.5},
                                   {"Button_refuse", 0.93, 0.5}}) {
    const Node& node = row.Find(part);
    EXPECT_NEAR(node.GetPosition().x, x * row.GetWidth(), 1) << part;
    EXPECT_NEAR(node.GetPosition().y, y * row.GetSize().height, 1) << part;
  }
  EXPECT_DOUBLE_EQ(row.Find("Node_rank").GetScale(), 0.8);

  for (const auto& [fid, refusal] :
       {std::pair(away.uid, ErrorCode::FRIEND_OFFLINE), {busy.uid, ErrorCode::FRIEND_BUSY}}) {
    // The row's id in the path picks that friend's button. The duel button still responds for
    // friends who cannot play, and the refusal comes as an error message.
    TapAndSettle(ann, fid + "/Button_duel");
    ann.Tap("Button_first");
    EXPECT_TRUE(test::ComesToShow(ann, refusal));
  }

  TapAndSettle(ann, away.uid + "/Button_delete");
  test::Confirm(ann);
  EXPECT_FALSE(ann.Shows("北境守望者"));
  EXPECT_EQ(ann.GetText("Text_frndNum"), "2/50");

  // The question is left unanswered while the module beneath it closes. It must go too, or it
  // would ask about a screen no longer there.
  TapAndSettle(ann, "Button_delete");
  g_MC->CloseTopModule();
  ann.Advance(1);
  EXPECT_FALSE(ann.IsShown("Button_first")) << "the question goes with its screen";
}

TEST_F(Friends, EachListHasItsSizeAndItsFirstRowAtItsTop) {
  Befriend("Bob", 8);
  Open();
  for (const auto& [tab, height] : {std::pair(1, 495), {2, 435}, {3, 495}}) {
    TapAndSettle(ann, fmt::format("Tab_{}", tab));
    const Node& panel = ann.Find(fmt::format("Panel_{}", tab));
    EXPECT_EQ(panel.Find("bg/List").GetSize(), (Size{880, height})) << tab;
    EXPECT_EQ(panel.Find("Image_btmLight").GetPosition(), (Vec2{440, 13})) << tab;
  }
  TapAndSettle(ann, "Tab_1");
  const Node& list = ann.Find("Panel_1/bg/List");
  const Node& row = *ann.Find<ListView>("Panel_1/bg/List").GetItem(0);
  // Row and list lie in different coordinate spaces, so both top edges are taken to world
  // coordinates first. The row may start up to 8 below the list's edge.
  const double listTop = list.ToWorld({0, list.GetSize().height}).y;
  const double rowTop = row.ToWorld({0, row.GetSize().height}).y;
  EXPECT_LE(listTop - rowTop, 8) << "the first row stands at the list's top";
}

TEST_F(Friends, AFullListTakesNobodyAndAnAcceptedFriendHasTheirPresentStatus) {
  const test::Account applicant = world.server.CreatePlayer("Bob");
  test::Bot bob(world.server, applicant);
  Open();
  bob.Order<qz::RequestID::AddFriend>("type: 1 fid: '" + ann.account.uid + "'");
  // Bob was connected when he applied and is gone before Ann agrees, so the status stored with the
  // application would be out of date on acceptance.
  bob.Disconnect();
  TapAndSettle(ann, "Tab_3");

  // With a limit of 0 the list is full while empty. The refused application must stay in its tab,
  // because the same button accepts it once the limit is 1.
  qz::Rules().MAX_FRIEND_NUM = 0;
  TapAndSettle(ann, "Button_agree");
  EXPECT_TRUE(ann.Shows(qz::w("a00085")));
  EXPECT_TRUE(g_User->GetFriendData(FriendType::Mine).empty());

  qz::Rules().MAX_FRIEND_NUM = 1;
  TapAndSettle(ann, "Button_agree");
  ASSERT_EQ(g_User->GetFriendData(FriendType::Mine).size(), 1u);
  EXPECT_EQ(g_User->GetFriendForId(applicant.uid)->status, qz::FriendStatus::OffLine);
}

TEST_F(Friends, WhatHappenedWhileTheLinkWasDownShowsAfterwards) {
  const test::Account cat = Befriend("Cat", 0);
  Open();
  // Cat comes online and Bob applies only after the link is cut, so Ann's client must catch up on
  // both when it reconnects. The wait below covers the reconnection.
  world.server.DropLink(ann.account);
  test::Bot catBot(world.server, cat);
  test::Bot bob(world.server, world.server.CreatePlayer("Bob"));
  bob.Order<qz::RequestID::AddFriend>("type: 1 fid: '" + ann.account.uid + "'");

  EXPECT_TRUE(test::Eventually(ann, [this] { return ann.IsShown("Tab_3/RedPoint"); }));
  EXPECT_EQ(g_User->GetFriendForId(cat.uid)->status, qz::FriendStatus::OnLine);
}

TEST(FriendSearch, TheCloseButtonLeavesWithoutSearching) {
  test::Game game;
  game.RunEmptyScene();
  // The counter is declared before the listener that refers to it, so it outlives the listener.
  // Text is typed before closing, so a close that also submitted would be counted.
  int searches = 0;
  Token listener = EventDispatcher::GetInstance().AddEventListener<qz::SEARCH_FRIEND>(
      [&searches](const qz::SEARCH_FRIEND&) { ++searches; });
  qz::popView(Make<FriendSearchDlg>());
  game.Advance(0.5);
  game.TypeInto("Edit_search", "Bob");
  game.Tap("Button_close");
  game.Advance(0.5);
  EXPECT_FALSE(game.FindByType<FriendSearchDlg>());
  EXPECT_EQ(searches, 0);
}

}  // namespace
}  // namespace client
