/*
 * Runs the login scene as a player would and checks the form, registration, the servers' notice,
 * the layout and the way into the main menu. Most tests talk to the server of a test world with
 * the account Ann; others play the account service by hand or stand in for a phone's native login.
 * The usual path is to show the form or a remembered account, wait for the dialog with Button_yes,
 * close it and tap Button_enter. The client's state is read and set through the globals g_LD, g_MC
 * and g_User while a game object is alive.
 */
#include <gmock/gmock.h>

#include "client/screens/login/LoginScene.h"

#include "client/app/LocalDataUtil.h"
#include "client/app/NativeShell.h"
#include "client/app/Services.h"
#include "client/player/UserDataManager.h"
#include "client/screens/login/NoticeDlg.h"
#include "client/screens/menu/MainMenuScene.h"
#include "client/ui/Toolkit.h"
#include "client/ui/popups/WaitingDlg.h"
#include "engine/files/Package.h"
#include "support/client/OnlineGame.h"
#include "support/client/ScriptedPeer.h"

namespace client {
namespace {

// An iOS device with a login of its own.
class Phone final : public NativeShell {
 public:
  DevicePlatform GetDevicePlatform() const override { return DevicePlatform::IOS; }
  std::optional<std::string> Call(const NativeCall& call) override {
    // A method not seen before starts at zero, so its first call counts as 1.
    ++calls[call.method];
    // Keeps the callback instead of answering, so the test decides when the native login ends and
    // with which account.
    if (call.method == "showLoginDlg")
      answerLogin = std::get<NativeCallback>(call.arguments[0].value);
    if (call.method == "isWXAppInstalled") return "true";
    return std::nullopt;
  }

  std::map<std::string, int> calls;
  // Set by the latest showLoginDlg call, so a test must first make the client open the native
  // login before answering it.
  NativeCallback answerLogin;
};

// A failed ASSERT leaves only this helper, and the calling test runs on. The same holds for
// AwaitServerList.
void ShowForm(test::Game& game) {
  game.GetApp().router->RunScene(screen::Login{});
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.IsShown("Button_login"); }));
}

// The dialog with Button_yes comes up once the server list has been answered, so waiting for it
// also waits for the list. The half second after the tap gives it time to close.
void AwaitServerList(test::Game& game) {
  ASSERT_TRUE(game.WaitUntil([&] { return game.IsShown("Button_yes"); }));
  game.Tap("Button_yes");
  game.Advance(0.5);
}

class Login : public testing::Test {
 protected:
  // Storing both the id and the key lets the scene pass over the form. The id alone is not enough,
  // as the test of a missing key shows.
  void ShowEnterButton() {
    g_LD->SetWXUId(game.account.id);
    g_LD->SetJoinKey(game.account.key);
    g_MC->RunScene(screen::Login{});
    AwaitServerList(game);
  }

  // Declared before the game, which is built from it, so that it is also destroyed after it.
  test::World world;
  test::OnlineGame game{world, "Ann"};
};

TEST_F(Login, RefusesAnEmptyOrWrongFormAndRemembersTheRightOne) {
  ShowForm(game);
  EXPECT_FALSE(game.IsShown("Button_wx"));
  game.Tap("Button_login");
  EXPECT_TRUE(game.Shows(qz::w("a00046")));

  game.TypeInto("Edit_name", game.account.username);
  game.TypeInto("Edit_password", "mistaken");
  game.PressKey(Key::Enter);
  // The empty form was refused at once, but a wrong password is known only when the server
  // answers, hence the wait.
  EXPECT_TRUE(game.WaitUntil([&] { return game.Shows(qz::w("a00048")); }));
  EXPECT_FALSE(game.IsShown("Button_enter"));
  // Looks at the wording itself rather than the screen: 注册 means "register", which has no place in
  // this message.
  EXPECT_THAT(qz::w("a00048"), testing::Not(testing::HasSubstr("注册")))
      << "a wrong password says nothing of a taken account";

  // Two characters over the limit: of the 20 typed, the box keeps the first 18. Typing replaces
  // what the box held, so the right name can follow without clearing it.
  const std::string tooLong(20, 'x');
  game.TypeInto("Edit_name", tooLong);
  EXPECT_EQ(game.Find<EditBox>("Edit_name").GetText(), tooLong.substr(0, 18));
  EXPECT_TRUE(game.Shows(qz::w("edit_full", 18))) << "the cut is told";
  game.TypeInto("Edit_name", game.account.username);

  game.TypeInto("Edit_password", game.account.password);
  game.PressKey(Key::Enter);
  AwaitServerList(game);
  EXPECT_FALSE(game.IsShown("Button_login"));
  EXPECT_EQ(g_LD->GetWXUId(), game.account.id);
  // The key that signs the joins is kept with the password, out of the settings file.
  EXPECT_EQ(g_LD->GetJoinKey(), game.account.key);
  // A file that cannot be read makes value() throw, so it cannot pass for one that lacks the key.
  EXPECT_THAT(engine::ReadWholeFile(qz::GetSettings().writableFolder / "settings.txt").value(),
              testing::Not(testing::HasSubstr(game.account.key)));
  game.Tap("Button_enter");
  EXPECT_TRUE(game.WaitUntil([&] { return game.FindByType<MainMenuScene>(); }));
}

TEST_F(Login, TheLogoMakesWayToTheTopLeftOnceTheServersAreKnown) {
  ShowEnterButton();
  game.Advance(1.5);
  const Vec2 logo = game.Find("Image_logo").GetPosition();
  EXPECT_NEAR(logo.x, 150, 0.5);
  // Measured down from the top edge, since the scene's height depends on the window.
  EXPECT_NEAR(logo.y, game.FindByType<LoginScene>()->GetHeight() - 80, 0.5);
}

// The login scene at each shape of window.
class LoginAtShape : public testing::TestWithParam<test::ScreenShape> {
 protected:
  void ShowEnterButton() {
    g_LD->SetWXUId(game.account.id);
    g_LD->SetJoinKey(game.account.key);
    g_MC->RunScene(screen::Login{});
    AwaitServerList(game);
  }

  test::World world;
  test::OnlineGame game{world, "Ann", test::TestSettings(GetParam())};
};

// The whole logo, crowns and wings, stays on screen in the corner.
TEST_P(LoginAtShape, TheLogoIsWholeOnScreen) {
  ShowEnterButton();
  game.Advance(1.5);
  const Node& scene = *game.FindByType<LoginScene>();
  // World boxes put the scene and the logo in one coordinate space, so their edges compare
  // directly.
  const Rect screen = scene.GetWorldBox();
  const Rect logo = game.Find("Image_logo").GetWorldBox();
  EXPECT_GE(logo.Left(), screen.Left());
  EXPECT_LE(logo.Right(), screen.Right());
  EXPECT_GE(logo.Bottom(), screen.Bottom());
  EXPECT_LE(logo.Top(), screen.Top());
}

// The airship sails and bobs along the sky; the health advice along the top stays readable under
// it at every shape, wide ones cutting the most sky.
TEST_P(LoginAtShape, TheAirshipSailsBelowTheHealthAdvice) {
  ShowEnterButton();
  const auto& label = game.Find<Label>("Text_advice");
  // Carries the rectangle of the text into world space, where the airship's box is measured too.
  const Rect advice = label.GetWorldTransform().Bounds(label.GetTextRect());
  double highest = 0;
  // Sixteen samples a quarter of a second apart keep the highest top edge seen, so the bobbing
  // counts and not just the height at one moment.
  for (double seconds = 0; seconds < 4; seconds += 0.25) {
    game.Advance(0.25);
    highest = std::max(highest, game.Find("Airship").GetWorldBox().Top());
  }
  EXPECT_LT(highest, advice.Bottom());
  game.Screenshot(fmt::format("login-airship-{}", GetParam().name));
}

// The TEST_P bodies of LoginAtShape run only through this line, once for each shape.
INSTANTIATE_TEST_SUITE_P(Shapes, LoginAtShape, testing::ValuesIn(test::kScreenShapes));

TEST_F(Login, TheWayBackShowsATipThatFadesInAndTheLoadingCaptionBesideIt) {
  g_MC->RunScene(screen::Clear{.nextSceneType = qz::SceneType::Login});
  // At 0.25 s the band is partly visible and still empty; 0.15 s later, at 0.4 s, it holds its one
  // tip.
  game.Advance(0.25);
  const Node& tipBg = game.Find("TipBg");
  EXPECT_GT(tipBg.GetOpacity(), 0);
  EXPECT_TRUE(tipBg.GetChildren().empty());
  game.Advance(0.15);
  // The tip comes up before the band has fully faded in.
  EXPECT_LT(tipBg.GetOpacity(), engine::kOpaque);
  ASSERT_EQ(tipBg.GetChildren().size(), 1u);
  // The tip stands in the lower part of its band.
  const Vec2 tip = tipBg.GetChildren().front()->GetPosition();
  EXPECT_NEAR(tip.x, tipBg.GetWidth() * 0.5, 0.5);
  EXPECT_NEAR(tip.y, tipBg.GetHeight() * 0.35, 0.5);
  // Counts the captions instead of looking for one, so a second "Loading" beside the band would
  // fail too.
  const auto captions = std::ranges::count_if(tipBg.GetParent()->GetChildren(), [](Node* child) {
    const auto* label = dynamic_cast<const Label*>(child);
    return label && label->GetText() == "Loading";
  });
  EXPECT_EQ(captions, 1);
  // Comes last because the band belongs to the scene that is left here, and tipBg must not be used
  // afterwards.
  EXPECT_TRUE(game.AdvanceUntil([&] { return game.FindByType<LoginScene>(); }));
}

TEST_F(Login, ARememberedAccountWhoseKeyIsGoneAsksForThePassword) {
  g_LD->SetWXUId(game.account.id);
  ShowForm(game);
  EXPECT_TRUE(game.IsShown("Edit_password"));
}

TEST_F(Login, RegistrationChecksTheFormInOrder) {
  game.GetProblems().Allow(engine::ProblemKind::MissingGlyph);  // an invisible one, as it is typed
  ShowForm(game);
  game.Tap("Button_regist");
  // The rows follow the order of the checks. An empty repeat is reported before a short password;
  // then 5 and 13 characters are refused while 12 pass on to the comparison with the repeat. The
  // name with a zero-width space comes next. The last two rows are complete forms with a taken
  // name, once bare and once with spaces around it, which do not make it a new name.
  const struct {
    std::string name, password, repeated, toast;
  } cases[] = {{"Bob", "short", "", "a00046"},
               {"Bob", "short", "other", "a00043"},
               {"Bob", "thirteenchars", "thirteenchars", "a00043"},
               {"Bob", "twelve_chars", "secret", "a00088"},
               {"Bo\u200Bb", "secret", "secret", "name_unseen"},
               {game.account.username, "secret", "secret", "error1040"},
               {" " + game.account.username + "\u3000", "secret", "secret", "error1040"}};
  for (const auto& form : cases) {
    // Gives the last toast time to go, since two rows in succession expect the same a00043 and the
    // old one could satisfy the new row.
    game.Advance(4);
    game.TypeInto("Edit_name", form.name);
    game.TypeInto("Edit_password", form.password);
    game.TypeInto("Edit_repeat", form.repeated);
    game.Tap("Button_register");
    // The hint in the password box has the words of one toast, so look at the topmost text.
    EXPECT_TRUE(game.WaitUntil([&] { return game.GetVisibleTexts().back() == qz::w(form.toast); }))
        << form.toast;
  }
  EXPECT_TRUE(game.IsShown("Button_register"));
  // No refused form may leave an account behind.
  EXPECT_EQ(g_LD->GetWXUId(), "");
}

// The account name takes any letter a name may hold, emoji too: nothing typed is dropped.
TEST_F(Login, RegistersAnAccountNameWithAnEmojiAsTyped) {
  ShowForm(game);
  game.Tap("Button_regist");
  game.Advance(1);
  // Six code points in 15 bytes of UTF-8; the last is a skin tone that joins the thumb before it,
  // so dropping it would change the picture but not the number of pictures.
  const std::string name = "Cat😀👍🏽";
  game.TypeInto("Edit_name", name);
  EXPECT_EQ(game.Find<EditBox>("Edit_name").GetText(), name);
  game.TypeInto("Edit_password", "secret");
  game.TypeInto("Edit_repeat", "secret");
  game.Tap("Button_register");
  ASSERT_TRUE(game.WaitUntil([&] { return g_LD->GetWXUId() != ""; }));
  EXPECT_EQ(g_LD->GetAccount().userName, name);
}

// A new account reaches the servers as a remembered one does, and is shown their notice.
TEST_F(Login, ARegistrationShowsTheNoticeOfTheServers) {
  ShowForm(game);
  game.Tap("Button_regist");
  game.Advance(1);
  game.TypeInto("Edit_name", "Newcomer");
  game.TypeInto("Edit_password", "secret");
  game.TypeInto("Edit_repeat", "secret");
  game.Tap("Button_register");
  // Fails unless the dialog with Button_yes appears, which is the notice this test is about.
  AwaitServerList(game);
  EXPECT_FALSE(game.IsShown("Button_register"));
  EXPECT_TRUE(game.IsShown("Button_enter"));
}

TEST_F(Login, TheRegistrationFieldsAndTheNoticeStandWhereTheirFramesSay) {
  ShowForm(game);
  game.Tap("Button_regist");
  game.Advance(1);
  const engine::Node& frame = *game.Find("Edit_repeat").GetParent();
  for (const auto& [field, height] :
       {std::pair{"Edit_name", 256}, {"Edit_password", 196}, {"Edit_repeat", 136}}) {
    const engine::Node& box = frame.Find(field);
    EXPECT_EQ(box.GetSize(), (Size{300, 40})) << field;
    // The boxes share a centre line at 0.6 of the frame's width and stand 60 px apart.
    EXPECT_EQ(box.GetBoundingBox().Center(), (Vec2{0.6 * frame.GetWidth(), height})) << field;
  }

  game.RunEmptyScene();
  qz::popView(Make<NoticeDlg>("a"));
  const auto& notice = game.Find<Label>("Text_notice");
  EXPECT_EQ(notice.GetStyle().size, 18);
  EXPECT_EQ(notice.GetWidth(), 540);
}

TEST_F(Login, ALongNoticeScrollsAndKeepsItsBrokenEscapes) {
  game.RunEmptyScene();
  // %20 and + both turn into spaces, while the last % has no digits after it and stays as it is.
  // The forty line breaks make the text taller than its view, so there is something to scroll.
  qz::popView(Make<NoticeDlg>("a%20b+100%" + std::string(40, '\n')));
  EXPECT_TRUE(game.Shows("a b 100%"));
  EXPECT_GT(game.Find<ScrollView>("ScrollView_1").GetMaxOffset(), 0);
}

TEST_F(Login, AServerUnderMaintenanceCannotBeEntered) {
  ShowEnterButton();
  game.FindByType<LoginScene>()->UpdateServer({.open = 1});
  game.Tap("Button_enter");
  EXPECT_TRUE(game.Shows(qz::w("a00047")));
  // The refusal must not lock the button, unlike an attempt that is under way.
  EXPECT_TRUE(game.Find<Button>("Button_enter").IsEnabled());
}

TEST_F(Login, AMissingServerEndsInAMessageAndEnterUnlocksAfterTwentySeconds) {
  ShowEnterButton();
  // Stopped only after the list has arrived, so the failure falls on entering and not on the
  // login.
  world.server.Stop();
  game.Tap("Button_enter");
  // Checks both sides of the twenty seconds: locked at 19.5, free at 20.5.
  game.Advance(19.5);
  EXPECT_FALSE(game.Find<Button>("Button_enter").IsEnabled());
  game.Advance(1);
  EXPECT_TRUE(game.Find<Button>("Button_enter").IsEnabled());

  ASSERT_TRUE(game.WaitUntil([&] { return game.Shows(qz::w("a00004")); }));
  // The box says what went wrong and then, once, what to check.
  EXPECT_TRUE(game.Shows(qz::w("a00053") + "请检查网络"));
  // The box adds 请检查网络, "please check the network", to this text, so the text must not speak of
  // the network itself.
  EXPECT_EQ(qz::w("a00053").find("网络"), std::string::npos) << qz::w("a00053");
  world.server.Start();
  game.Advance(1);
  // Tapping this text tries again, and with the server back the player gets in without another tap
  // on Button_enter.
  game.TapText(qz::w("a00004"));
  EXPECT_TRUE(game.WaitUntil([&] { return game.FindByType<MainMenuScene>(); }));
}

// With an account service that says what the real one never does.
class ScriptedLogin : public testing::Test {
 protected:
  ScriptedLogin() {
    service.Listen();
    g_LD->SetWXUId("7");
    g_LD->SetJoinKey("key");
    g_MC->RunScene(screen::Login{});
  }

  // Runs while game is being initialised, so it may use service, which is declared first, but not
  // game.
  Settings MakeSettings() {
    Settings settings = test::TestSettings();
    settings.SERVER_URL = fmt::format("http://127.0.0.1:{}/war/", service.GetPort());
    return settings;
  }

  // Plays one exchange: accepts a connection, gathers the request until it ends as expected,
  // answers and hangs up. The request may arrive in pieces, so the text read so far is kept
  // between tries.
  void Answer(std::string_view requestEnding, const std::string& body) {
    game.Advance(1);
    ASSERT_TRUE(game.WaitUntil([this] { return service.Accept(); }));
    std::string request;
    ASSERT_TRUE(
        game.WaitUntil([&] { return (request += service.Read()).ends_with(requestEnding); }));
    // No Content-Length is sent, so closing the connection is what marks the end of the body.
    service.Write("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + body);
    service.HangUp();
  }

  test::ScriptedPeer service;
  test::Game game{MakeSettings()};
};

TEST_F(ScriptedLogin, AnEmptyServerListLeavesNothingToEnter) {
  Answer("version=20", R"({"servers": []})");
  EXPECT_TRUE(game.WaitUntil([&] { return game.Shows(qz::w("a00049")); }));
  EXPECT_FALSE(game.IsShown("Button_enter"));
}

TEST_F(ScriptedLogin, AGameThatIsTooOldIsToldToUpdate) {
  Answer("version=20", R"({"servers": [{"id": 1, "ip": "127.0.0.1", "port": 1, "open": 0}]})");
  AwaitServerList(game);
  game.Tap("Button_enter");
  // The request for the version ends with the blank line after its headers. The client gave its
  // version as 20 before, so 21 means that it is too old.
  Answer("\r\n\r\n", R"({"version": 21})");
  EXPECT_TRUE(game.WaitUntil([&] { return game.Shows(qz::w("a00050")); }));
}

TEST(PhoneLogin, ATouchReopensACancelledNativeLoginUntilThereIsAnAccount) {
  test::World world;
  const auto phone = std::make_shared<Phone>();
  Settings settings = test::TestSettings();
  // The shell goes into the settings before the game is built from them.
  settings.nativeShell = phone;
  test::OnlineGame game(world, "Ann", settings);
  ShowForm(game);
  EXPECT_EQ(g_LD->GetInt("idfa"), 1);
  ASSERT_TRUE(game.WaitUntil([&] { return !game.FindByType<WaitingDlg>(); }));

  game.Tap("Button_wx");
  // The native login is still open, so this touch must not ask for it again and the count stays at
  // 1.
  game.TapAt({5, 5});
  EXPECT_EQ(phone->calls["showLoginDlg"], 1);
  // An empty id stands for a cancelled login; the next touch anywhere asks again. After a real id,
  // touches no longer do.
  phone->answerLogin("");
  game.TapAt({5, 5});
  EXPECT_EQ(phone->calls["showLoginDlg"], 2);
  phone->answerLogin(game.account.id);
  AwaitServerList(game);
  game.TapAt({5, 5});
  EXPECT_EQ(phone->calls["showLoginDlg"], 2);

  // Any seven of the initial data's events open the gate, and more do nothing.
  for (int count = 0; count < 6; ++count) qz::dispatchEvent(qz::ITEM_UPDATE{});
  EXPECT_FALSE(g_User->DidGetAllData());
  // With the six before, the first of these is the seventh event and opens the gate; the other two
  // are the surplus.
  for (int count = 0; count < 3; ++count) qz::dispatchEvent(qz::ITEM_UPDATE{});
  game.Step();
  EXPECT_TRUE(game.FindByType<MainMenuScene>());
  EXPECT_EQ(phone->calls["getUniqCode"], 1);
}

}  // namespace
}  // namespace client
