/*
 * Plays the main menu as a logged-in player and checks its buttons, marks, purses, locks, settings
 * and renaming, and what becomes of them after a battle, a spell in the background or a logout.
 * Tests work from both ends: they tap and run scenes in the client, and they change the player's
 * state on the server or through a bot and let the game run until the menu shows it. Where only
 * the opening of a screen matters, Intercept puts a blank dialog in its place and records the
 * request.
 */
#include "client/app/LocalDataUtil.h"
#include "client/net/NetManager.h"
#include "client/player/UserDataManager.h"
#include "client/screens/menu/BoxButton.h"
#include "client/screens/menu/MainMenuScene.h"
#include "client/ui/BaseDlg.h"
#include "client/ui/GameSceneBase.h"
#include "client/ui/Toolkit.h"
#include "engine/render/Bitmap.h"
#include "protocol/pb/FriendProto.pb.h"
#include "server/player/Player.h"
#include "support/client/OnlineGame.h"
#include "support/server/Bot.h"

namespace client {
namespace {

using qz::UIModule;

class MainMenu : public testing::Test {
 protected:
  // Puts a blank dialog in place of a screen, and collects the requests for it.
  template <class Request>
  std::shared_ptr<std::vector<Request>> Intercept() {
    // Shared between the test and the factory registered below, which outlives this call, so the
    // list lives as long as either needs it.
    auto requests = std::make_shared<std::vector<Request>>();
    g_MC->GetScreens().Add<Request>([requests](const Request& request) -> Owned<Node> {
      requests->push_back(request);
      // The blank dialog carries the id of the screen it replaces.
      return Make<BaseDlg>(Request::kId);
    });
    return requests;
  }

  template <class Request>
  void ExpectOpens(std::string_view button) {
    // Registers the blank screen before the tap that asks for it. The dialog has to be closed
    // again at the end, or it would cover the next button that a test taps.
    const auto requests = Intercept<Request>();
    game.Tap(button);
    EXPECT_EQ(requests->size(), 1u) << button;
    game.PressBack();
    game.Advance(0.2);
    EXPECT_TRUE(g_MC->IsAllModuleClose()) << button;
  }

  void ReturnFromBattle() {
    // Without a next scene named, Clear leads back to the main menu, and two seconds see it in.
    g_MC->RunScene(screen::Clear{});
    game.Advance(2);
  }

  test::World world;
  test::OnlineGame game{world, "Ann"};
};

TEST_F(MainMenu, EveryButtonOpensItsScreenAndTheBackKeyClosesIt) {
  game.EnterMainMenu();
  ExpectOpens<screen::Mission>("Button_mission");
  ExpectOpens<screen::Mail>("Button_mail");
  ExpectOpens<screen::Activity>("Button_act");
  ExpectOpens<screen::Friend>("Button_friend");
  ExpectOpens<screen::Task>("Button_task");
  ExpectOpens<screen::Strengthen>("Button_1");
  ExpectOpens<screen::Unit>("Button_2");
  ExpectOpens<screen::Rank>("Button_3");
  ExpectOpens<screen::Video>("Button_4");
  ExpectOpens<screen::Store>("Button_5");
  ExpectOpens<screen::Dungeon>("Button_6");
  ExpectOpens<screen::ChatDlg>("Button_chat");
  ExpectOpens<screen::RoleDetails>("Button_head");
  ExpectOpens<screen::StoreDiamonds>("Button_gold");
  ExpectOpens<screen::StoreDiamonds>("Button_strength");
  ExpectOpens<screen::BattleReady>("Button_battle");
  ExpectOpens<screen::Arena>("Button_arena");

  g_Net->Close();
  // With the connection closed these open nothing, although the battle and arena buttons did so a
  // moment ago.
  for (const char* button : {"Button_diamond", "Button_battle", "Button_arena"}) game.Tap(button);
  EXPECT_TRUE(g_MC->IsAllModuleClose());
}

TEST_F(MainMenu, ARunningMatchComesBeforeTheActivitiesWhichOpenOnceALogin) {
  const auto activities = Intercept<screen::Activity>();
  const auto matches = Intercept<screen::BattleReady>();
  // Joins without entering the menu, so the status can be set before the menu first looks at it.
  game.Join();
  g_User->SetStatus(qz::BattleState::InBattle);
  g_MC->RunScene(screen::MainMenu{});
  game.Advance(0.9);
  // A tap on the battle button during the entrance must do nothing. The single request that
  // follows by 1.4 s is the menu's own, and it asks to reconnect.
  game.TapAt(game.Find("Button_battle").GetWorldPosition());
  EXPECT_TRUE(matches->empty());
  game.Advance(0.5);
  ASSERT_EQ(matches->size(), 1u);
  EXPECT_TRUE(matches->front().isReconnect);
  EXPECT_TRUE(activities->empty());

  g_User->SetStatus(qz::BattleState::Idle);
  ReturnFromBattle();
  EXPECT_EQ(activities->size(), 1u);
  ReturnFromBattle();
  // The activities opened on the first idle return; the second return in the same login adds
  // nothing.
  EXPECT_EQ(activities->size(), 1u);
}

TEST_F(MainMenu, FollowsThePlayersDataAndMarksWhatIsNew) {
  game.EnterMainMenu();
  EXPECT_FALSE(game.IsShown("Button_friend/RedPoint"));
  world.server.Grant(game.account, {{qz::ItemID::Gold, 50000}, {qz::ItemID::WarGold, 700}});
  world.server.SendMail(game.account, "Hello", "A word");
  test::Bot bob(world.server, world.server.CreatePlayer("Bob"));
  bob.Order<qz::RequestID::AddFriend>(fmt::format("fid: '{}' type: 1", game.account.uid));
  // After three steps the war gold already shows its new value, while the gold is still counting
  // up to 50000.
  game.Step(3);
  EXPECT_EQ(game.GetText("Button_strength/Text_count"), "700");
  EXPECT_NE(game.GetText("Button_gold/Text_count"), "50000");
  qz::dispatchEvent(qz::UPDATE_RANK{41});
  qz::dispatchEvent(qz::RECEIVED_CHAT{});
  game.Look("menu_marked", 2);
  EXPECT_EQ(game.GetText("Button_gold/Text_count"), "50000");
  // 黄金, "gold", is the name of the rank that 41 falls in.
  EXPECT_TRUE(game.Shows("黄金"));
  for (const std::string button : {"Button_mail", "Button_friend", "Button_chat"}) {
    EXPECT_TRUE(game.IsShown(button + "/RedPoint")) << button;
  }
  // A point stands in its button's top right corner.
  const Node& mail = game.Find("Button_mail");
  const Vec2 point = game.Find("Button_mail/RedPoint").GetPosition();
  EXPECT_NEAR(point.x, mail.GetWidth() * 0.95, 0.5);
  EXPECT_NEAR(point.y, mail.GetHeight() * 0.95, 0.5);
}

TEST_F(MainMenu, ABattleLeftReturnsToAMenuThatShowsWhatItKnowsFromItsFirstFrame) {
  world.server.GrantChest(game.account, 40003);
  world.server.Grant(game.account, {{qz::ItemID::Diamond, 50}, {qz::ItemID::Gold, 3250}});
  world.server.SendMail(game.account, "Hello", "A word");
  game.EnterMainMenu();
  // Lets the numbers finish counting and the marks appear, since this is the state the menu must
  // show again.
  game.Advance(3);
  const std::string diamonds = std::to_string(g_User->GetItemNum(qz::ItemID::Diamond));
  const std::string gold = std::to_string(g_User->GetItemNum(qz::ItemID::Gold));
  ASSERT_TRUE(game.IsShown("Button_mail/RedPoint"));

  const auto isMenu = [&] { return dynamic_cast<MainMenuScene*>(&game.GetScene()) != nullptr; };
  g_MC->RunScene(screen::Clear{});
  // Waits for the old menu to go first; otherwise the next wait would be met by the menu that is
  // being left.
  ASSERT_TRUE(game.AdvanceUntil([&] { return !isMenu(); }, 1));
  ASSERT_TRUE(game.AdvanceUntil(isMenu, 5));
  // The times add up: the menu is checked on its first frame, at 0.5 s and at 1.5 s. An emptied
  // purse or a count that starts from 0 would show in the first check.
  for (const double seconds : {0.0, 0.5, 1.0}) {
    game.Advance(seconds);
    EXPECT_EQ(game.GetText("Button_diamond/Text_count"), diamonds) << seconds;
    EXPECT_EQ(game.GetText("Button_gold/Text_count"), gold) << seconds;
    EXPECT_NE(game.Find<BoxButton>("box1").GetState(), qz::BoxState::Empty) << seconds;
    EXPECT_TRUE(game.IsShown("Button_mail/RedPoint")) << seconds;
  }
  game.Look("menu-after-battle", 0);
}

// The purses' icons glint a moment after the menu comes back: the glint lights an edge of the
// icon and leaves its picture in sight.
TEST_F(MainMenu, ThePursesGlintWithoutHidingTheirIcons) {
  game.EnterMainMenu();
  const auto isMenu = [&] { return dynamic_cast<MainMenuScene*>(&game.GetScene()) != nullptr; };
  g_MC->RunScene(screen::Clear{});
  ASSERT_TRUE(game.AdvanceUntil([&] { return !isMenu(); }, 1));
  ASSERT_TRUE(game.AdvanceUntil(isMenu, 5));
  game.Advance(2.5);  // the menu has come in, and its glints wait for their moment

  const std::vector<const char*> purses{"Button_strength", "Button_gold", "Button_diamond"};
  // Takes the icon's box from the scene into pixels, the units in which the captured pictures are
  // read.
  const auto pixelBox = [&](const char* purse) {
    const Node& icon = game.Find(fmt::format("{}/icon", purse));
    return game.GetDirector().GetViewport().SceneToPixels().Bounds(icon.GetWorldBox());
  };
  // The share of the icon's pixels that differ plainly from how it looks at rest.
  const auto changed = [&](const Bitmap& rest, const Bitmap& now, const Rect& box) {
    int count = 0;
    int all = 0;
    // Whole pixels only, with the top and right edges left out, so neighbouring boxes would not
    // share a row or column.
    for (int y = static_cast<int>(box.Bottom()); y < static_cast<int>(box.Top()); ++y) {
      for (int x = static_cast<int>(box.Left()); x < static_cast<int>(box.Right()); ++x) {
        const Color a = rest.At(x, y);
        const Color b = now.At(x, y);
        ++all;
        // Adds up the change over the three colours: 60, 50 and 50 make 160 and count, while 50
        // each make 150 and do not.
        if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 150) ++count;
      }
    }
    // A box without a whole pixel counts as unchanged and avoids a division by zero.
    return all == 0 ? 0.0 : static_cast<double>(count) / all;
  };

  // Taken before any glint begins, because every later frame is measured against it.
  const Bitmap rest = game.GetDirector().CaptureScreen().value();
  std::map<std::string, double> most;
  for (int frame = 0; frame < 2 * 60; ++frame) {
    game.Step();
    const Bitmap now = game.GetDirector().CaptureScreen().value();
    for (const char* purse : purses) {
      // A purse starts at 0 on first use, and its largest change over the 120 frames is kept, so
      // it does not matter when its glint plays.
      most[purse] = std::max(most[purse], changed(rest, now, pixelBox(purse)));
    }
  }
  for (const char* purse : purses) {
    // For an icon of 40 by 40 pixels, 1600 in all, the two bounds allow between 17 and 191 changed
    // pixels at the peak.
    EXPECT_GT(most[purse], 0.01) << purse << ": the glint plays";
    EXPECT_LT(most[purse], 0.12) << purse << ": the picture stays in sight";
  }
}

TEST_F(MainMenu, AnApplicationDuringTheEntranceIsMarkedWhenThatEnds) {
  game.EnterMainMenu();
  // Runs the menu again to get a fresh entrance; the news then arrives 0.2 s into it.
  g_MC->RunScene(screen::MainMenu{});
  game.Advance(0.2);
  g_User->SetFriendNews(true, true);
  EXPECT_FALSE(game.IsShown("Button_friend/RedPoint"));
  game.Advance(1.5);
  EXPECT_TRUE(game.IsShown("Button_friend/RedPoint"));
}

TEST_F(MainMenu, InvitationsOpenOverWhateverIsShowing) {
  const test::Account account = world.server.CreatePlayer("Bob");
  world.server.MakeFriends(game.account, account);
  test::Bot bob(world.server, account);
  const auto invitations = Intercept<screen::TeamInvite>();
  game.EnterMainMenu();
  // Leaves the settings open, so the invitation has to come up over another dialog.
  game.Tap("Button_setting");

  // The answer to the request gives the team's number, which the invitation must carry to Ann.
  const int team = bob.Ask<qz::RequestID::CreateTeam>().team_id();
  bob.Send<qz::RequestID::InviteTeam>(fmt::format("uid: '{}'", game.account.uid));
  ASSERT_TRUE(game.WaitUntil([&] { return !invitations->empty(); }));
  EXPECT_EQ(invitations->front().team_id, team);
  EXPECT_EQ(invitations->front().invite_uid, account.uid);
}

TEST_F(MainMenu, ClosedModesLockOnlyWhenTapped) {
  const auto rooms = Intercept<screen::TeamReadyRoom>();
  game.EnterMainMenu();
  qz::Rules().ARENA_CLOSE_TIME = qz::Rules().COOP_CLOSE_TIME = 11;
  game.Advance(1);
  // The new closing time alone changes nothing on the buttons; the lock appears with the refused
  // tap.
  EXPECT_FALSE(game.IsShown("Image_lock"));
  game.Tap("Button_arena");
  game.Tap("Button_battle_2");
  EXPECT_TRUE(game.Shows(qz::w("a00218", 0, 11)));
  EXPECT_TRUE(game.Shows("2V2合作模式于每天0点至11点"));
  EXPECT_TRUE(game.IsShown("Button_arena/Image_lock"));
  game.Look("menu_locked");
  EXPECT_TRUE(rooms->empty());

  // A closing time of 24 lets the mode be entered again, and the tap that succeeds also takes the
  // lock away.
  qz::Rules().COOP_CLOSE_TIME = 24;
  game.Advance(3);
  game.Tap("Button_battle_2");
  ASSERT_TRUE(game.WaitUntil([&] { return !rooms->empty(); }));
  EXPECT_TRUE(rooms->front().isMaster);
  EXPECT_FALSE(game.IsShown("Button_battle_2/Image_lock"));
  // Waits beyond the ten seconds after which an unanswered request is reported, so an answer must
  // have called the report off.
  EXPECT_FALSE(game.AdvanceUntil([&] { return game.Shows("请求创建队伍超时"); }, 11));
}

TEST_F(MainMenu, AnUnansweredTeamRequestTimesOut) {
  game.EnterMainMenu();
  game.Tap("Button_battle_2");
  // Cut right after the tap, so no answer can come and the ten seconds run out.
  g_Net->Close();
  game.Advance(10.1);
  EXPECT_TRUE(game.Shows("请求创建队伍超时"));
  game.Advance(0.2);
  game.Tap("Button_setting");
}

TEST_F(MainMenu, InputWaitsForAHeartbeatAfterTheBackgroundButNotBeyondTheMenu) {
  game.EnterMainMenu();
  const auto minimiseAndRestore = [&] {
    game.GetDirector().SetInBackground(true);
    game.GetDirector().SetInBackground(false);
  };
  minimiseAndRestore();
  // Input is off at once on the return and comes back only when the server has been heard, hence
  // the wait on the next line.
  EXPECT_FALSE(g_MC->GetEnableUI());
  EXPECT_TRUE(game.WaitUntil([] { return g_MC->GetEnableUI(); }));

  minimiseAndRestore();
  // Ends the menu while it still waits for its heartbeat. Input is then switched off by hand, and
  // it must still be off a second later: a menu that is gone may not switch it on in another
  // scene.
  game.GetDirector().EndScene();
  g_MC->SetEnableUI(false);
  game.RunEmptyScene();
  game.Advance(1);
  EXPECT_FALSE(g_MC->GetEnableUI());
}

TEST_F(MainMenu, TheSwitchesAreStoredAndATouchOutsideClosesTheSettings) {
  game.EnterMainMenu();
  game.Tap("Button_setting");
  game.Tap("Button_sound");
  // The second argument is what GetBool gives when nothing is stored. Passing the opposite of the
  // expected value proves that the switch was really written; the checks at the end do the same.
  EXPECT_FALSE(g_LD->GetBool("sound", true));
  EXPECT_TRUE(G_SoundUtil->IsMusicOn());
  game.TapAt({5, 5});
  game.Advance(0.2);

  game.Tap("Button_setting");
  // The dialog was closed and opened again, so the picture comes from the stored value.
  EXPECT_EQ(game.Find<Sprite>("Button_sound").GetPictureName(), "UI/button/off_button.png");
  // Each piece at its shares of the frame's width and height.
  const engine::Node& frame = *game.Find("Button_action").GetParent();
  const struct {
    const char* name;
    Vec2 share;
  } places[] = {{"Image_title", {0.5, 0.9}},   {"Text_sound", {0.2, 0.7}},
                {"Button_sound", {0.55, 0.7}}, {"Text_music", {0.2, 0.5}},
                {"Button_music", {0.55, 0.5}}, {"Button_action", {0.5, 0.2}}};
  for (const auto& [name, share] : places) {
    EXPECT_EQ(frame.Find(name).GetBoundingBox().Center(), frame.GetSize().At(share)) << name;
  }
  game.Tap("Button_sound");
  game.Tap("Button_music");
  EXPECT_TRUE(g_LD->GetBool("sound", false));
  EXPECT_FALSE(g_LD->GetBool("music", true));
}

TEST_F(MainMenu, RenamingChecksTheNameAndThenThePrice) {
  world.server.CreatePlayer("Bob");
  // One diamond short of the price of 188. The later grant of 1 makes it exact, and the rename
  // then leaves 0.
  world.server.Grant(game.account, {{qz::ItemID::Diamond, 187}});
  game.GetProblems().Allow(engine::ProblemKind::MissingGlyph);  // an invisible one, as it is typed
  game.EnterMainMenu();
  // Opens the dialog, types the name, confirms and waits for the expected text. The three seconds
  // at the end let a toast go before the next name is tried.
  const auto tryName = [&](std::string_view name, const std::string& expected) {
    g_MC->OpenModule(screen::Name{});
    game.TypeInto("Edit_name", name);
    game.Tap("Image_bg/Button_1");
    EXPECT_TRUE(game.WaitUntil([&] { return game.Shows(expected); }, 2)) << name;
    game.Advance(3);
  };
  tryName("", qz::w("a00055"));
  // Nothing but a wide and a plain space, which counts as an empty name.
  tryName("\u3000 ", qz::w("a00055"));
  tryName("ab\u200Bc", qz::w("name_unseen"));
  tryName("白痴", qz::w("a00056"));
  // Eight characters break the limit of seven. Seven pass it and get as far as the price.
  tryName("一二三四五六七八", qz::w("a00259", 7));
  game.Look("menu_rename");
  tryName("一二三四五六七", qz::w("error2000"));
  // Too few diamonds close the dialog, whereas a taken name, tried next, leaves it open for
  // another try.
  EXPECT_TRUE(g_MC->IsAllModuleClose());

  world.server.Grant(game.account, {{qz::ItemID::Diamond, 1}});
  tryName("Bob", qz::w("a00057"));
  EXPECT_TRUE(g_MC->IsModuleShowing(UIModule::Name));
  // The spaces at both ends are cut, so the menu shows the seven characters alone.
  tryName(" 一二三四五六七\u3000", "一二三四五六七");
  EXPECT_EQ(game.GetText("Text_name"), "一二三四五六七") << "as the server keeps it";
  EXPECT_EQ(game.GetText("Button_diamond/Text_count"), "0");

  g_MC->OpenModule(screen::Name{});
  game.Advance(1);
  game.Tap("Image_bg/Button_close");
  game.Advance(0.5);
  EXPECT_FALSE(g_MC->IsModuleShowing(UIModule::Name)) << "a rename can be given up";
}

TEST_F(MainMenu, TheNameDialogSetsItsControlsOnItsFrame) {
  game.EnterMainMenu();
  g_MC->OpenModule(screen::Name{});
  game.Advance(1);
  const Node& frame = game.Find("Image_bg");
  EXPECT_EQ(frame.GetSize(), (Size{430, 260}));
  EXPECT_EQ(game.Find("Edit_name").GetSize(), (Size{340, 40}));
  const struct {
    std::string control;
    Vec2 share;  // of the frame's size
  } places[] = {{"Text_price", {0.5, 0.8}},
                {"Edit_name", {0.5, 0.5}},
                {"Button_dice", {0.82, 0.5}},
                {"Button_1", {0.5, 0.22}}};
  for (const auto& place : places) {
    // Places are shares of the frame: for Button_dice, 0.82 of 430 and 0.5 of 260 give 352.6 and
    // 130.
    const Vec2 at = game.Find("Image_bg/" + place.control).GetPosition();
    EXPECT_NEAR(at.x, frame.GetWidth() * place.share.x, 0.5) << place.control;
    EXPECT_NEAR(at.y, frame.GetHeight() * place.share.y, 0.5) << place.control;
  }
}

// The map covers the window, so a wide one cuts off its top and a narrow one its sides: the airship
// must cruise clear of the controls on each.
TEST(MainMenuScenery, TheAirshipCruisesClearOfTheControlsOnEveryScreen) {
  for (const test::ScreenShape& shape : test::kScreenShapes) {
    test::World world;
    test::OnlineGame game{world, "Ann", test::TestSettings(shape)};
    game.EnterMainMenu();
    game.Advance(1);
    const Node& airship = game.Find("Image_map1/Airship");
    std::vector<Rect> bar;
    for (const char* button :
         {"Button_strength", "Button_gold", "Button_diamond", "Button_chat", "Button_setting",
          "Button_head", "Button_mission", "Button_arena", "Button_battle_2", "Button_battle"}) {
      bar.push_back(game.Find(button).GetWorldBox());
      // The parts are added as well, because an icon or a caption can reach beyond the box of its
      // button.
      for (const Node* part : game.Find(button).GetChildren()) bar.push_back(part->GetWorldBox());
    }
    // Its route takes it there and back in 36 seconds.
    std::optional<int> under;
    // Looks once a second over the whole route and stops at the first trouble, leaving that second
    // in under for the message.
    for (int second = 0; second < 36 && !under; ++second) {
      const Rect ship = airship.GetWorldBox();
      // Sailing out over the top edge counts as trouble just as touching a control does.
      const bool covered =
          ship.Top() > SceneSize().height ||
          std::ranges::any_of(bar, [&](const Rect& c) { return c.Intersects(ship); });
      if (covered) under = second;
      game.Advance(1);
    }
    EXPECT_EQ(under, std::nullopt) << shape << ": under a control after so many seconds";
    game.Look(fmt::format("main-menu-{}", shape.name), 0);
  }
}

// The tasks' point stands for what still waits: a claim or a new login weighs it again.
TEST_F(MainMenu, TheTasksPointStandsWhileARewardWaits) {
  // Two deeds are counted before the login, so two rewards wait, and claiming one must leave the
  // point standing.
  world.server.Edit(game.account, [](server::Player& player) {
    player.Count(server::Deed::ChestOpened);
    player.Count(server::Deed::SignIn);
  });
  game.EnterMainMenu();
  game.Tap("Button_task");
  game.Advance(1);
  // Takes the button from the first row itself, since the name "Button" alone does not say which
  // row is meant.
  game.Tap(game.Find<ListView>("List_tasks").GetItem(0)->Find("Button"));
  game.Advance(0.3);
  game.Tap("Button_back");
  game.Advance(4);
  game.TapAt({5, 5});
  game.Advance(1);
  EXPECT_TRUE(game.IsShown("Button_task/RedPoint")) << "after one of two claims";

  GameControl::Logout();
  game.Advance(0.6);
  game.EnterMainMenu();
  game.Advance(1);
  EXPECT_TRUE(game.IsShown("Button_task/RedPoint")) << "after logging in again";
}

TEST_F(MainMenu, TheLoginSceneAfterALogoutKnowsNothingOfTheLastPlayer) {
  game.EnterMainMenu();
  // Makes sure that there was a player to forget, or the empty id below would prove nothing.
  ASSERT_FALSE(g_User->GetUId().empty());
  GameControl::Logout();
  game.Advance(0.6);
  ASSERT_EQ(GameSceneBase::GetRunning()->GetType(), qz::SceneType::Login);
  EXPECT_EQ(g_User->GetUId(), "");
  EXPECT_FALSE(g_User->HasUserData());
  EXPECT_FALSE(g_User->HasNickname());
}

TEST_F(MainMenu, LoggingOutUnderTheNameDialogOpensNothingMore) {
  game.EnterMainMenu();
  g_MC->OpenModule(screen::Name{});
  int checks = 0;
  // Listens only once the dialog is open, so what it counts comes from the logout and not from
  // entering the menu.
  const Token listener =
      EventDispatcher::GetInstance().AddEventListener<qz::CHECK_FIRST_ENTER>([&] { ++checks; });
  GameControl::Logout();
  game.Advance(1);
  EXPECT_EQ(checks, 0);
}

// The pictures on the menu's buttons keep clear of the next button at every shape of window, the
// common one of desktops included: their art reaches a little beyond their boxes.
class MainMenuShapes : public testing::TestWithParam<test::ScreenShape> {};

TEST_P(MainMenuShapes, NoPictureRunsOverANeighbouringButton) {
  constexpr double kClear = 8;  // one step of the grid between a picture and the next control
  test::World world;
  test::OnlineGame game{world, "Ann", test::TestSettings(GetParam())};
  game.EnterMainMenu();
  game.Look(fmt::format("main-menu-{}", GetParam().name));
  // Each picture is paired with the control it could run into. The two battle buttons appear both
  // ways round, as either picture may reach over the other button.
  const std::pair<const char*, const char*> neighbours[] = {
      {"Button_battle/Image_picture", "Button_battle_2"},
      {"Button_battle_2/Image_picture", "Button_battle"},
      {"Button_strength/Image_plus", "Button_gold/icon"},
      {"Button_gold/Image_plus", "Button_diamond/icon"},
      {"Button_gold/Image_plus", "Button_diamond"},
  };
  for (const auto& [picture, other] : neighbours) {
    const engine::Rect box = game.Find(picture).GetWorldBox();
    // Grows the picture's box by 8 on every side: one from 50 to 150 becomes one from 42 to 158,
    // and its width goes from 100 to 116.
    const engine::Rect clearance{{box.Left() - kClear, box.Bottom() - kClear},
                                 {box.size.width + 2 * kClear, box.size.height + 2 * kClear}};
    EXPECT_FALSE(clearance.Intersects(game.Find(other).GetWorldBox()))
        << picture << " comes within " << kClear << " of " << other;
  }
}

// Takes three of the common shapes by index and sets 1280x720 among them, so kScreenShapes must
// hold at least three.
constexpr test::ScreenShape kMenuShapes[] = {test::kScreenShapes[0],
                                             test::kScreenShapes[1],
                                             {"1280x720", {1280, 720}},
                                             test::kScreenShapes[2]};
INSTANTIATE_TEST_SUITE_P(Shapes, MainMenuShapes, testing::ValuesIn(kMenuShapes));

}  // namespace
}  // namespace client
