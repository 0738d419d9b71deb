/*
 * Checks what the game gets from the device it runs on, first with the test's default settings and
 * then with a fake shell that notes what it is asked. The fake's list shows the text that crosses
 * to the device, and its stored callback lets a test play the device's reply at a moment of its
 * choosing. The expected lists are exact, so a call too many fails a test as surely as a missing
 * one.
 */
#include "client/app/PlatformUtils.h"

#include "support/client/LinkTest.h"

namespace client {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Notes each call as "method signature name=text ...", and keeps the latest callback.
struct FakeShell final : NativeShell {
  DevicePlatform GetDevicePlatform() const override { return platform; }

  std::optional<std::string> Call(const NativeCall& call) override {
    std::string& note = calls.emplace_back(call.method + call.signature);
    for (const auto& [name, value] : call.arguments) {
      // Arguments that hold neither text nor a callback leave no trace in the note.
      if (const auto* text = std::get_if<std::string>(&value))
        note += fmt::format(" {}={}", name, *text);
      if (const auto* function = std::get_if<NativeCallback>(&value)) callback = *function;
    }
    return answer;
  }

  DevicePlatform platform = DevicePlatform::Android;
  std::optional<std::string> answer;
  std::vector<std::string> calls;
  NativeCallback callback;
};

class Desktop : public test::LinkTest {};

class Phone : public test::LinkTest {
 protected:
  Phone() : LinkTest({.nativeShell = std::make_shared<FakeShell>()}) {}

  FakeShell& shell = static_cast<FakeShell&>(*app.settings.nativeShell);
};

TEST_F(Desktop, HasDefaultsAndReportsSharesAndAdvertsAsDone) {
  EXPECT_EQ(pu->GetPlatform(), "tolvar");
  EXPECT_EQ(pu->GetNetworkStrength(), 4);
  EXPECT_FALSE(pu->isWXAppInstalled());
  EXPECT_TRUE(pu->IsWXAppInstalled());
  EXPECT_TRUE(pu->HasAd("video"));
  EXPECT_FALSE(pu->HasAd("banner"));

  std::string done;
  tokens.push_back(pu->Share(qz::ShareType::Wechat, "a.png", [&done] { done += " shared"; }));
  pu->Share(qz::ShareType::Wechat, "a.png", [&done] { done += " abandoned"; }).Cancel();
  tokens.push_back(pu->ShowLoginDlg(nullptr, [&done] { done += "form"; }));
  tokens.push_back(pu->ShowVideoAd([&done] { done += " watched"; }));
  // The share ends at 1.875 + 0.125 = 2 seconds, after the form and the advert, though it was
  // asked for first.
  Advance(1.875);
  EXPECT_EQ(done, "form watched");
  Advance(0.125);
  EXPECT_EQ(done, "form watched shared");
}

TEST_F(Phone, AndroidCallsCarryTheirSignatureAndFailToTheDefaults) {
  pu->SubmitData();
  EXPECT_THAT(shell.calls, IsEmpty()) << "nobody has joined";
  Join();
  g_User->SetServerData({.id = 3, .name = "one"});
  pu->Init();
  pu->Init();
  // Two questions about the platform reach the shell once, as the list below shows, so even the
  // default used for want of an answer is kept.
  EXPECT_EQ(pu->GetPlatform() + pu->GetPlatform() + pu->GetUniqCode(), "tolvartolvar");
  EXPECT_FALSE(pu->HasAd("video"));
  pu->ShowExitDlg();
  // The exit dialog passes no callback, so the one that runs here is still the logout callback
  // from Init.
  shell.callback("");
  EXPECT_FALSE(g_Net->IsConnected());
  EXPECT_THAT(prompts.Take(), ElementsAre("logout"));
  pu->Share(qz::ShareType::FB, "a.png");
  Advance(2);

  EXPECT_THAT(shell.calls,
              ElementsAre("setLogoutCallback(I)V", "getPlatform()Ljava/lang/String;",
                          "hasAd(Ljava/lang/String;)Z adType=video",
                          R"(showExitDlg(Ljava/lang/String;)V json={"roleCTime":0,"roleId":"ann",)"
                          R"("roleLevel":1,"roleName":"指挥官","zoneId":3,"zoneName":"one"})",
                          R"(share(Ljava/lang/String;I)V json={"file":"a.png","type":2})"));
}

TEST_F(Phone, IosTakesNamedArgumentsAndALateCallbackFindsNobody) {
  shell.platform = DevicePlatform::IOS;
  Join("name: 'Ann'");
  g_User->SetServerData({.name = "one"});
  pu->ShowExitDlg();
  pu->SubmitData();
  EXPECT_THAT(shell.calls, ElementsAre("submitUserData roleId=ann roleName=Ann zoneName=one"));
  shell.answer = "9";
  EXPECT_EQ(pu->GetNetworkStrength(), 4);

  std::string account;
  Token login = pu->ShowLoginDlg([&account](const std::string& id) { account = id; }, nullptr);
  shell.callback("first");
  login.Cancel();
  // The shell still holds the callback after the cancel, and a call through it must not change the
  // account.
  shell.callback("late");
  EXPECT_EQ(account, "first");
}

}  // namespace
}  // namespace client
