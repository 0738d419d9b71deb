/*
 * Runs the login as a chain in which each step starts the next. The logo leads to the login layer,
 * and an account from the store, the form or the native dialog reaches UseAccount, which asks for
 * the servers. The player's tap then starts EnterGame, the version check, the connection and
 * JoinGame. Handlers set up in onEnter count the data events that follow, and the last one
 * expected opens the main menu. sdkUid_ and joinKey_ carry the account from UseAccount to
 * JoinGame.
 */
#include "client/screens/login/LoginScene.h"

#include "client/app/LocalDataUtil.h"
#include "client/app/PlatformUtils.h"
#include "client/net/NetManager.h"
#include "client/net/Servlets.h"
#include "client/player/UserDataManager.h"
#include "client/screens/login/LoginDlg.h"
#include "client/screens/login/NoticeDlg.h"
#include "client/screens/login/Scenery.h"
#include "client/ui/Toolkit.h"
#include "client/ui/popups/MessageBoxDlg.h"

namespace client {
namespace {

constexpr int kLayerZ = 1;
constexpr int kFormZ = 2;
constexpr int kLogoZ = 10;

constexpr int kLogoSound = 70;
constexpr double kLogoDelay = 0.5;
constexpr double kLogoStartScale = 0.1;

constexpr double kEnterLockSeconds = 20;
constexpr double kConnectPollSeconds = 1;
constexpr const char* kConnectPoll = "connect";
constexpr const char* kDeviceCheckedKey = "idfa";

}  // namespace

// Events are counted, not told apart: any mix of as many as there are kinds opens the gate.
template <class... Events>
void LoginScene::AwaitInitialData() {
  const auto count = [this] {
    // Tested for equality, so events after the last expected one do not open the menu a second
    // time.
    if (++completeCount_ == sizeof...(Events)) OnAllReqFinshed();
  };
  (AddCustomEvent<Events>(count), ...);
}

void LoginScene::onEnter() {
  GameSceneBase::onEnter();
  pu->Init();
  AddScenery(*this, "LoginBackdrop");

  AwaitInitialData<qz::USERDATA_BATTLE_UPDATE, qz::HERO_UPDATE, qz::UNIT_UPDATE, qz::SKILL_UPDATE,
                   qz::ITEM_UPDATE, qz::ACHIEVE_UPDATE, qz::ARENA_UPDATE>();
  After(kLogoDelay, [this] { ShowLogo(); });
  ValidateDeviceOnce();
}

void LoginScene::ValidateDeviceOnce() {
  // Done on iOS only, and once: the key is stored right after the request is sent, whatever its
  // answer.
  if (pu->GetDevicePlatform() != DevicePlatform::IOS || g_LD->GetInt(kDeviceCheckedKey)) return;
  servlets::ValidateIdfa(pu->GetUniqCode());
  g_LD->SetInt(kDeviceCheckedKey, 1);
}

void LoginScene::ShowLogo() {
  Node& title = AddChild(LoadLayout("LoginLogo"), kLogoZ);
  qz::SpanScene(title);
  logo_ = title.Find("Image_logo");
  logo_->SetScale(kLogoStartScale);
  // Its layout keeps it in the middle on a window of any shape, until it has moved to the corner.
  qz::KeepPlaced(*logo_, [this] {
    if (logoInCorner_ && !logo_->HasActions()) logo_->SetPosition(LogoCorner());
  });
  logo_->Run(Sequence(ScaleTo(0.3, 1.2), ScaleTo(0.1, 1), Call([this] { ShowLoginLayer(); })));
  G_SoundUtil->PlaySound(kLogoSound);
}

void LoginScene::ShowLoginLayer() {
  uiRoot = &AddChild(LoadLayout("LoginLayer"), kLayerZ);
  qz::SpanScene(*uiRoot);
  // Hidden until OnServerList has set a server, since EnterGame reads the server's data.
  uiRoot->SetVisible(false);
  qz::BtnAddTouch(Find<Button>("Button_enter"), [this] { EnterGame(); });
  qz::BtnAddTouch(Find<Button>("Button_notice"), [this] { ShowNotice(); });
  SetEnterUnlocked(true);

  loginShowing_ = true;
  // A remembered account whose key is gone (another machine's secrets, or an older game) logs in
  // with its password again.
  const servlets::AccountGrant stored{.id = g_LD->GetWXUId(), .key = g_LD->GetJoinKey()};
  if (stored.id.empty() || stored.key.empty()) {
    InitUIForgroud();
  } else {
    UseAccount(stored);
  }

  // Acts only after a native login was cancelled, when sdkLoginCallback has cleared loginShowing_
  // and no account is set. The touch is neither claimed nor swallowed, so the controls still get
  // it.
  const auto reopenCancelledLogin = [this](const Touch&) {
    if (sdkUid_.empty() && !loginShowing_) ShowNativeLogin();
    return false;
  };
  SetTouchListener({.began = reopenCancelledLogin, .swallow = false});
  G_SoundUtil->PlayMusic(sound::kLoginMusic);
}

void LoginScene::InitUIForgroud() {
  // Both the start and the native login's second callback lead here, so a form already open is
  // kept.
  if (loginDlg_) return;
  loginDlg_ = AddChild(
      Make<LoginDlg>(std::bind_front(&LoginScene::UseAccount, this), [this] { ShowNativeLogin(); }),
      kFormZ);
}

void LoginScene::ShowNativeLogin() {
  loginShowing_ = true;
  nativeLogin_ = pu->ShowLoginDlg(std::bind_front(&LoginScene::sdkLoginCallback, this),
                                  [this] { InitUIForgroud(); });
}

void LoginScene::sdkLoginCallback(const std::string& uid) {
  loginShowing_ = false;
  // An empty uid is a cancelled login: nothing is stored, and the next touch may open the dialog
  // again.
  if (!uid.empty()) UseAccount({.id = uid});
}

void LoginScene::UseAccount(const servlets::AccountGrant& account) {
  sdkUid_ = account.id;
  joinKey_ = account.key;
  g_LD->SetWXUId(account.id);
  g_LD->SetJoinKey(account.key);
  SendGetServersRequest();
  // This may be running inside the form's own callback, so the form is removed last, after the
  // account has been read.
  loginDlg_.Remove();
}

void LoginScene::SendGetServersRequest() {
  request_ = servlets::GetServers(std::bind_front(&LoginScene::OnServerList, this));
}

void LoginScene::OnServerList(const servlets::ServerList& list) {
  // Without servers the layer stays hidden and the logo stays in the middle.
  if (list.servers.empty()) return qz::alert(qz::w("a00049"));

  // A reply without a time falls back on the device's clock.
  g_User->SetServerTime(list.time.value_or(qz::DeviceTime()));
  UpdateServer(list.servers.front());
  noticeStr_ = list.notice;
  ShowNotice();
  uiRoot->SetVisible(true);

  if (!logo_) return;
  logoInCorner_ = true;
  // The logo shrinks to nothing, moves unseen and grows to 0.7 in the corner. logoInCorner_ is
  // already set, but the handler in ShowLogo leaves the position alone while these actions run.
  logo_->Run(Sequence(ScaleTo(0.2, 0), MoveTo(0.5, LogoCorner()), ScaleTo(0.5, 0.7)));
}

Vec2 LoginScene::LogoCorner() const {
  return logo_->GetParent()->Find("Node_corner").GetPosition();
}

void LoginScene::UpdateServer(const ServerInfo& server) { g_User->SetServerData(server); }

void LoginScene::ShowNotice() { qz::popView(Make<NoticeDlg>(noticeStr_)); }

void LoginScene::EnterGame() {
  if (g_User->GetServerData()->IsUnderMaintenance()) return qz::alert(qz::w("a00047"));

  SetEnterUnlocked(false);
  // The button opens again after 20 seconds whatever became of the attempt, so a request without
  // an answer does not shut the player out.
  After(kEnterLockSeconds, [this] { SetEnterUnlocked(true); });
  request_ = servlets::GetVersion([this](int version) { OnVersion(version); });
}

void LoginScene::SetEnterUnlocked(bool unlocked) {
  auto& button = Find<Button>("Button_enter");
  button.SetEnabled(unlocked);
  // Removed in both cases, so unlocking a button that is already unlocked leaves one looping
  // effect and not two.
  enterEffect_.Remove();
  if (unlocked) {
    enterEffect_ = qz::CreateUIEffect(button, qz::UIEffect("UI_dengluanniu_01"), {.loop = true});
  }
}

void LoginScene::OnVersion(int version) {
  // Only a higher version stops the player here; an equal or lower number goes on.
  if (version > qz::APP_VERSION) {
    MessageBoxDlg::Tell(qz::w("a00050"), [] { pu->OpenStore(); });
    return;
  }
  if (g_Net->IsConnected()) return JoinGame();

  g_Net->Connect(*g_User->GetServerData());
  const auto joinOnceConnected = [this] {
    if (g_Net->IsConnected()) JoinGame();
  };
  // The connection is not ready when Connect returns, so its state is looked at once a second. The
  // timer has a name so that JoinGame can cancel it.
  Every(kConnectPollSeconds, joinOnceConnected, kConnectPoll);
}

void LoginScene::JoinGame() {
  CancelTimer(kConnectPoll);
  // Events that came before this attempt must not count towards its total, so the count starts
  // again before the request goes out.
  completeCount_ = 0;
  g_User->JoinGame(sdkUid_ + "_" + pu->GetPlatform(), joinKey_);
}

void LoginScene::OnAllReqFinshed() {
  g_User->SetDidGetAllData();
  g_Net->StartHeartbeat();
  pu->SubmitData();
  g_MC->RunScene(screen::MainMenu{});
}

}  // namespace client
