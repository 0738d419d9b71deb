/*
 * Puts several clients, and bots that speak to the server directly, into one world to play through
 * team battles: inviting, sitting in the room, matching, fighting and breaking up. Pair brings two
 * friends to the menu and carries them through the first steps, while Winner leaves a player on
 * the result of a won duel. The globals g_User and g_MC are read right after a client has been
 * driven or inside its wait, and they then speak of that client, so the order of those lines
 * matters.
 */
#include <deque>
#include <functional>

#include <gmock/gmock.h>

#include "client/player/UserDataManager.h"
#include "client/screens/menu/MainMenuScene.h"
#include "client/ui/Toolkit.h"
#include "protocol/pb/FriendProto.pb.h"
#include "server/Game.h"
#include "support/client/Lobby.h"
#include "support/server/Bot.h"

namespace client {
namespace {

using qz::UIModule;

// What the second seat reads while nobody sits in it; the tests use it to see that a member has
// gone.
constexpr const char* kEmptySlot = "邀请好友进行对战";

// Two friends at the main menu.
struct Pair {
  // The friendship is made before either client enters the menu, and the member enters first, so
  // he is already online when the leader arrives.
  Pair(test::World& world, const std::string& leaderName, const std::string& memberName)
      : leader(world, leaderName), member(world, memberName) {
    world.server.MakeFriends(leader.account, member.account);
    member.EnterMainMenu();
    leader.EnterMainMenu();
  }

  // Opens the leader's team room and taps an invite button by its bare name, which is clear only
  // while the leader has a single friend to invite. The member's dialog is left unanswered.
  void Invite() {
    test::TapAndSettle(leader, "Button_battle_2");
    test::TapAndSettle(leader, "Button_invite");
  }

  // Ends with both players in the room, the member having accepted.
  void Form() {
    Invite();
    test::TapAndSettle(member, "Button_confirm");
  }

  // Needs a formed team. Only the leader taps, so the member's waiting screen shows that the start
  // reached him through the server.
  void StartMatching() {
    leader.Tap("Button_battle");
    ASSERT_TRUE(test::Opens(member, UIModule::BattleTeamReady));
  }

  test::OnlineGame leader;
  test::OnlineGame member;
};

// The places of the stars of a badge whose stars are centred under it; each keeps below the ribbon
// at the badge's foot.
std::vector<Vec2> StarsUnder(const Node& badge) {
  std::vector<Vec2> stars;
  for (const Node* child : badge.GetChildren()) {
    // Children that are not sprites give null here and are passed over, as are sprites with any
    // other picture. Both star pictures count.
    const auto* sprite = dynamic_cast<const Sprite*>(child);
    const std::string picture = sprite ? sprite->GetPictureName() : "";
    if (picture == qz::StarPicture(true) || picture == qz::StarPicture(false)) {
      stars.push_back(sprite->GetPosition());
      // The position is the star's centre and y grows upwards from the badge's foot at 0. A star
      // at -12, 40 high at scale 0.5, reaches up to -12 + 10 = -2 and passes.
      const double top = sprite->GetPosition().y + sprite->GetHeight() * sprite->GetScaleY() / 2;
      EXPECT_LE(top, 0) << "a star over the badge's foot";
    }
  }
  return stars;
}

TEST(Team, TwoInvitedTeamsPlayToOneResultWhichIsThenListed) {
  test::World world;
  Pair left(world, "Ann", "Bob");
  Pair right(world, "Cat", "Dan");
  left.Invite();
  left.leader.Look("team-room-alone", 3);
  // The first child of Node_rank is the badge itself, and the stars are its children.
  EXPECT_EQ(StarsUnder(*left.leader.Find("Node_1/Node_rank").GetChildren().front()).size(), 2u);
  left.member.Look("team-invitation");
  left.member.Tap("Button_confirm");
  left.member.Look("team-room-member", 4);
  EXPECT_EQ(left.member.GetText("Node_1/Text_name"), "Ann");
  EXPECT_EQ(left.leader.GetText("Node_2/Text_name"), "Bob");
  right.Form();

  left.StartMatching();
  // The left team is already waiting, so this tap completes the match; the waiting screen is
  // therefore not asserted for this pair.
  right.leader.Tap("Button_battle");
  // The left pair comes first, and it is the pair that the records below expect to have won.
  const std::vector games{&left.leader, &left.member, &right.leader, &right.member};
  test::DecideBattle(games);
  for (test::OnlineGame* game : games) {
    test::ReturnToMenu(*game);
    // Read inside the loop, just after this client went back to the menu, so that the record is
    // this player's own.
    const BattleData record = g_User->GetBattleData(qz::BattleKind::Double);
    EXPECT_EQ(record.num, 1);
    EXPECT_EQ(record.win, game == &left.leader || game == &left.member ? 1 : 0);
  }

  test::TapAndSettle(right.member, "Button_4");
  right.member.Tap("Tab_2");
  right.member.Look("videos-2v2");
  // The list is opened by a member of the losing team, and must name the players of the other side
  // as well.
  EXPECT_EQ(right.member.GetText("Image_bg_3/Text_name"), "Bob");
  // Each player's stars stand centred under the badge.
  for (int stand = 1; stand <= 4; ++stand) {
    const Node& badge =
        *right.member.Find(fmt::format("Image_bg_{}/Node_rank", stand)).GetChildren().front();
    const std::vector<Vec2> stars = StarsUnder(badge);
    ASSERT_FALSE(stars.empty()) << stand;
    // The middle between the first and the last star must be the badge's middle: stars at 30 and
    // 70 fit a badge 100 wide.
    EXPECT_NEAR((stars.front().x + stars.back().x) / 2, badge.GetWidth() / 2, 1e-6) << stand;
  }
}

// Whoever looks at the room sees both players' standing in the team battles, and is offered only
// the friends who are not in it.
TEST(Team, EachSeatShowsItsRankAndOnlyThoseOutsideAreInvited) {
  test::World world;
  test::OnlineGame ann(world, "Ann");
  test::OnlineGame bob(world, "Bob");
  const test::Account catsAccount = world.server.CreatePlayer("Cat");
  for (const test::Account* other : {&bob.account, &catsAccount}) {
    world.server.MakeFriends(ann.account, *other);
  }
  // Different star counts, given for the team battles only and before either client enters the
  // menu.
  world.server.SetStars(ann.account, 20, qz::BattleKind::Double);
  world.server.SetStars(bob.account, 40, qz::BattleKind::Double);
  // Cat has no client. The bot keeps her online, so that she can stand in Ann's list of friends.
  test::Bot cat(world.server, catsAccount);
  bob.EnterMainMenu();
  ann.EnterMainMenu();

  test::TapAndSettle(ann, "Button_battle_2");
  // With two friends in the list, the button has to be found through the row, which is named by
  // the friend's uid.
  test::TapAndSettle(ann, fmt::format("{}/Button_invite", bob.account.uid));
  test::TapAndSettle(bob, "Button_confirm");
  for (test::OnlineGame* game : {&ann, &bob}) {
    game->Look(game == &ann ? "team-room-leader" : "team-room-member", 1);
    for (const int seat : {1, 2}) {
      const Node& rank = game->Find(fmt::format("Node_{}/Node_rank", seat));
      EXPECT_THAT(rank.GetChildren(), testing::SizeIs(1))
          << game->account.username << ", seat " << seat;
    }
  }
  const auto& rows = ann.Find<ListView>("List_friends").GetContent();
  EXPECT_FALSE(rows.GetChildByName(bob.account.uid)) << "Bob is in the room";
  ASSERT_TRUE(rows.GetChildByName(catsAccount.uid));
  // Cat is still offered although both seats are taken; the refusal comes only when she is
  // invited.
  test::TapAndSettle(ann, fmt::format("{}/Button_invite", catsAccount.uid));
  EXPECT_TRUE(ann.Shows("房间已满"));
}

TEST(Team, EitherMayCancelTheMatchOrLeaveTheRoom) {
  test::World world;
  Pair pair(world, "Ann", "Bob");
  // The binding names the fields of Pair in their order, leader and then member, so another field
  // in Pair would need a name here too.
  auto& [ann, bob] = pair;
  pair.Form();
  pair.StartMatching();
  bob.Look("team-matching");
  // The member cancels, not the leader, and both waiting screens must close while the room stays.
  bob.Tap("Button_connect");
  EXPECT_TRUE(test::Closes(bob, UIModule::BattleTeamReady));
  EXPECT_TRUE(test::Closes(ann, UIModule::BattleTeamReady));

  bob.Tap("Button_back");
  EXPECT_TRUE(test::Closes(bob, UIModule::TeamReadyRoom));
  EXPECT_EQ(ann.GetText("Node_2/Text_name"), kEmptySlot);

  // An invitation sent too soon after the last one is held back, so time has to pass before Bob
  // can be asked again.
  ann.Advance(5);
  test::TapAndSettle(ann, "Button_invite");
  test::TapAndSettle(bob, "Button_confirm");
  // While the server's answers are held, the leader's way out must not close the room. Once they
  // flow again, the room closes for both and Bob is told that the team is dissolved.
  world.HoldServer(true);
  ann.PressBack();
  ann.Advance(1);
  EXPECT_TRUE(g_MC->IsModuleShowing(UIModule::TeamReadyRoom)) << "until the server has answered";
  world.HoldServer(false);
  EXPECT_TRUE(test::ComesToShow(bob, "队伍已解散"));
  EXPECT_TRUE(test::Closes(bob, UIModule::TeamReadyRoom));
  EXPECT_TRUE(test::Closes(ann, UIModule::TeamReadyRoom));
}

TEST(Team, ALinkLostWhileMatchingLeavesNobodyWaiting) {
  // Each round has a world of its own, since a dropped link leaves the team changed.
  for (const bool leaderDrops : {true, false}) {
    test::World world;
    Pair pair(world, "Ann", "Bob");
    pair.Form();
    pair.StartMatching();
    world.server.DropLink((leaderDrops ? pair.leader : pair.member).account);

    EXPECT_TRUE(test::Eventually(pair.member, [] { return g_MC->IsAllModuleClose(); }));
    EXPECT_TRUE(test::Closes(pair.leader, UIModule::BattleTeamReady));
    // The leader was driven last, so this is her screen. If her own link fell, her room is gone;
    // if the member's fell, she keeps the room with an empty second seat.
    EXPECT_EQ(g_MC->IsModuleShowing(UIModule::TeamReadyRoom), !leaderDrops);
    if (!leaderDrops) {
      EXPECT_EQ(pair.leader.GetText("Node_2/Text_name"), kEmptySlot);
    }
  }
}

TEST(Team, AnInvitationThatHasLapsedIsRefused) {
  test::World world;
  Pair pair(world, "Ann", "Bob");
  pair.Invite();
  // Leaving the room ends the team while Bob's dialog is still open, so his acceptance comes too
  // late. He gets the error, and no dialog stays behind.
  test::TapAndSettle(pair.leader, "Button_back");
  pair.member.Tap("Button_confirm");
  EXPECT_TRUE(test::ComesToShow(pair.member, qz::ErrorCode::E_4002));
  EXPECT_TRUE(g_MC->IsAllModuleClose());
}

// A refusal still names the team as the server holds it, and the room believes it.
TEST(Team, ARefusedJoinTellsTheRoomWhoIsInTheTeam) {
  test::World world;
  Pair pair(world, "Ann", "Bob");
  pair.Form();
  // The refusal is sent by hand from inside the server's game and names the leader alone, although
  // Bob had joined.
  world.server.WithGame([&](server::Game& game) {
    war::JoinTeamResponse refusal;
    refusal.set_state(qz::ToInt(qz::ErrorCode::IN_TEAM));
    refusal.add_uid(pair.leader.account.number);
    game.sessions.Send<qz::RequestID::JoinTeam>(pair.leader.account.number, refusal);
  });
  EXPECT_TRUE(test::ComesToShow(pair.leader, qz::ErrorCode::IN_TEAM));
  pair.leader.Advance(5);
  // An invitation can only go out if the room took the list from the refusal and now counts Bob's
  // seat as free.
  pair.leader.Tap("Button_invite");
  EXPECT_TRUE(pair.leader.Shows("已发送邀请"));
}

TEST(Team, InvitationsAreSpacedAndTheListFollowsWhoIsOnline) {
  test::World world;
  test::OnlineGame ann(world, "Ann");
  const test::Account bobsAccount = world.server.CreatePlayer("Bob");
  world.server.MakeFriends(ann.account, bobsAccount);
  // The bot lets the test count the invitations that arrive. Take hands over those received so far
  // and forgets them, so each check counts anew.
  test::Bot bob(world.server, bobsAccount);
  ann.EnterMainMenu();
  test::TapAndSettle(ann, "Button_battle_2");

  const auto& invite = ann.Find<Button>("Button_invite");
  EXPECT_EQ(invite.GetPictureName(), "UI/button/huangse1_duan_button.png") << "a short yellow one";
  EXPECT_DOUBLE_EQ(invite.GetScale(), 0.85);
  // Two taps in quick succession send one invitation; after four more seconds the next tap is let
  // through.
  for (int tap = 0; tap < 2; ++tap) test::TapAndSettle(ann, "Button_invite");
  EXPECT_EQ(bob.Take<qz::RequestID::InviteTeam>().size(), 1u);
  ann.Advance(4);
  test::TapAndSettle(ann, "Button_invite");
  EXPECT_EQ(bob.Take<qz::RequestID::InviteTeam>().size(), 1u);

  bob.Disconnect();
  // Long enough for the list to be read again, after which the friend who left is no longer
  // offered.
  ann.Advance(5.5);
  EXPECT_TRUE(ann.Shows(qz::w("pvp_nobody_online")));
  ann.Tap("Button_Explain");
  ann.Look("team-rules");
}

// The list keeps each friend's row where it was drawn when it is drawn again, so that a finger on
// one friend's button invites that friend, whatever order the friends come in since.
TEST(Team, AFriendsRowStaysUnderTheFingerAsTheListIsDrawnAgain) {
  test::World world;
  test::OnlineGame ann(world, "Ann");
  std::vector<test::Account> accounts;
  // A deque builds each bot in place and does not move the earlier ones when it grows.
  std::deque<test::Bot> bots;
  for (const char* name : {"Bob", "Cat", "Dee"}) {
    accounts.push_back(world.server.CreatePlayer(name));
    world.server.MakeFriends(ann.account, accounts.back());
    bots.emplace_back(world.server, accounts.back());
  }
  // Accounts and bots are filled in the same loop, so a place in one is the same place in the
  // other. The uid must be one of the three accounts.
  const auto BotOf = [&](const std::string& uid) -> test::Bot& {
    return bots[std::ranges::find(accounts, uid, &test::Account::uid) - accounts.begin()];
  };
  ann.EnterMainMenu();
  test::TapAndSettle(ann, "Button_battle_2");
  ann.Advance(5.5);
  auto& list = ann.Find<ListView>("List_friends");
  const auto Rows = [&] {
    std::vector<std::string> rows;
    for (const Node* row : list.GetItems()) rows.push_back(row->GetName());
    return rows;
  };
  // The order on screen before anything changes, as the friends' uids; it is the yardstick for the
  // later drawing.
  const std::vector<std::string> drawn = Rows();
  ASSERT_THAT(drawn, testing::SizeIs(3));

  // The first friend drawn goes into a team of his own, which moves him last among the friends.
  EXPECT_NE(BotOf(drawn[0]).Ask<qz::RequestID::CreateTeam>().team_id(), 0);
  // Waits until Ann's client has heard of the new status; sorting before that would not change the
  // order.
  ASSERT_TRUE(ann.AdvanceUntil(
      [&] { return g_User->GetFriendForId(drawn[0])->status != qz::FriendStatus::OnLine; }));
  g_User->SortFriends();
  // The finger goes down on the second row's button and stays there while the list is drawn again.
  // On release, the friend first drawn in that row must get the invitation.
  const Vec2 finger = list.GetItem(1)->Find("Button_invite").GetWorldBox().Center();
  ann.TouchDown(finger);
  ann.Advance(5.5);
  EXPECT_EQ(Rows(), drawn);
  ann.TouchUp(finger);
  ann.Advance(0.5);
  EXPECT_THAT(BotOf(drawn[1]).Take<qz::RequestID::InviteTeam>(), testing::SizeIs(1));
}

// A player just out of a ranked win, on its result.
struct Winner {
  // Bob looks for a match and the bot Cat joins him, then gives up, which makes Bob the winner.
  // The constructor ends when his result offers Button_next. It uses EXPECT because ASSERT cannot
  // stand in a constructor.
  Winner() {
    world.server.MakeFriends(annsAccount, bob.account);
    bob.EnterMainMenu();
    g_MC->OpenModule(screen::BattleReady{});
    bob.Advance(3);
    cat.StartMatch(qz::RoomType::Single);
    cat.AwaitMatch();
    cat.Ready();
    EXPECT_TRUE(test::EntersBattle(bob));
    bob.Advance(3);
    cat.Surrender();
    EXPECT_TRUE(test::Eventually(bob, [&] { return bob.IsShown("Button_next"); }));
  }

  // With no computer opponent for a lone player, Bob waits until Cat comes. The world is declared
  // first because the client and the bots are built on it.
  test::World world{
      [](server::Settings& settings) { settings.loneOpponent = server::LoneOpponent::None; }};
  test::OnlineGame bob{world, "Bob"};
  const test::Account annsAccount = world.server.CreatePlayer("Ann");
  test::Bot ann{world.server, annsAccount};
  test::Bot cat{world.server, world.server.CreatePlayer("Cat")};
  bool teamMade = false;
};

// Only the main menu can answer an invitation, so a duel or a team invitation that comes while the
// friend reads a result or watches his rank rise waits for the menu, and opens once.
TEST(Team, AnInvitationToAFriendOnAResultOrRankUpOpensWithTheMenu) {
  struct Case {
    UIModule dialog;
    std::function<void(Winner&)> invite;
    bool onRankUp;  // sent after 下一步, while the rank animation plays
  };
  const Case cases[] = {
      {UIModule::TeamInvite,
       [](Winner& w) {
         // Each case invites twice, but Ann can create her team only once. The exchange gives back
         // the old value, so the first call creates the team and the later one only sends.
         if (!std::exchange(w.teamMade, true)) w.ann.Ask<qz::RequestID::CreateTeam>();
         w.ann.Send<qz::RequestID::InviteTeam>("uid: '" + w.bob.account.uid + "'");
       },
       false},
      {UIModule::BattleFriendReady,
       [](Winner& w) {
         EXPECT_EQ(w.ann.Order<qz::RequestID::FriendFight>("fid: '" + w.bob.account.uid + "'"),
                   qz::ErrorCode::SUCCESS);
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.dialog));
    Winner w;
    if (c.onRankUp) {
      w.bob.Tap("Button_next");
      ASSERT_TRUE(test::Eventually(w.bob, [&] { return w.bob.IsShown("Text_continue"); }));
    }
    c.invite(w);
    w.bob.Advance(3);
    EXPECT_FALSE(g_MC->IsModuleShowing(c.dialog)) << "not over the result";
    if (c.onRankUp) {
      // The spot is tapped again and again until the scene is the main menu, however many steps
      // the rank animation takes.
      ASSERT_TRUE(test::Eventually(w.bob, [&] {
        w.bob.TapAt({40, 300});
        return dynamic_cast<MainMenuScene*>(&w.bob.GetScene()) != nullptr;
      }));
      w.bob.Advance(3);
    } else {
      test::ReturnToMenu(w.bob);
    }
    ASSERT_TRUE(g_MC->IsModuleShowing(c.dialog));
    w.bob.Look(c.onRankUp ? "duel-invitation-after-rank-up" : "team-invitation-after-result");
    // The dialog is declined, then the team room is opened and left again, so that the player
    // comes back to the bare menu. An invitation still kept would open a second time there.
    test::TapAndSettle(w.bob, "Button_cancel");
    test::TapAndSettle(w.bob, "Button_battle_2");
    test::TapAndSettle(w.bob, "Button_back");
    w.bob.Advance(3);
    EXPECT_FALSE(g_MC->IsModuleShowing(c.dialog)) << "shown once";

    // The same invitation, sent while the menu is up, has nothing to wait for.
    c.invite(w);
    ASSERT_TRUE(test::Opens(w.bob, c.dialog)) << "at once over the menu";
  }
}

// A challenge withdrawn while it waits for the menu is not shown there.
TEST(Team, ADuelWithdrawnBeforeTheMenuIsNotShown) {
  Winner w;
  ASSERT_EQ(w.ann.Order<qz::RequestID::FriendFight>("fid: '" + w.bob.account.uid + "'"),
            qz::ErrorCode::SUCCESS);
  // Gives the challenge time to reach Bob, so the withdrawal meets one that is already waiting.
  w.bob.Advance(1);
  w.ann.Send<qz::RequestID::FriendFightReply>("result: 0");
  test::ReturnToMenu(w.bob);
  EXPECT_FALSE(g_MC->IsModuleShowing(UIModule::BattleFriendReady));
}

}  // namespace
}  // namespace client
