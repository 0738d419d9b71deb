/*
 * Prepares a battle behind a loading screen, then replaces itself with the scene for the room
 * type. onEnter makes the battle and, a little later, the preloader; from then on Update takes one
 * loading step a frame, reports ready if online, and waits for the server's turns before it
 * changes scene. The preloader also serves as the switch for all this: while it is empty, before
 * loading, after a failure or at the handover, Update does nothing further.
 */
#include "client/battle/scene/LoadingScene.h"

#include "client/battle/BattleSession.h"
#include "client/battle/scene/BattleGuideScene.h"
#include "client/battle/scene/BattleMissionScene.h"
#include "client/battle/scene/BattleScene.h"
#include "client/battle/scene/BattleVideoScene.h"
#include "client/battle/scene/VersusPanel.h"
#include "client/net/NetManager.h"
#include "client/player/UserDataManager.h"
#include "client/ui/LoadingTips.h"
#include "client/ui/Toolkit.h"

namespace client {
namespace {

constexpr double kFadeSeconds = 0.5;
constexpr double kSecondsToTip = 0.6;
constexpr double kSecondsToLoading = 1.3;
constexpr double kSecondsToGiveUp = 2;

constexpr std::string_view kCaption = "Loading......";
constexpr std::size_t kShortestCaption = 7;
constexpr double kDotSeconds = 0.3;
constexpr Vec2 kCaptionPlace{880, 50};
constexpr double kCaptionScale = 0.7;

bool IsOnline() { return qz::gdMng->room.gameType == qz::GameType::Network; }

Owned<Scene> MakeBattleScene(qz::RoomType roomType) {
  switch (roomType) {
    case qz::RoomType::Guide:
      return Make<BattleGuideScene>();
    case qz::RoomType::Mission:
      return Make<BattleMissionScene>();
    case qz::RoomType::Video:
      return Make<BattleVideoScene>();
    // Any room type not named above gets the online scene, so a new offline type needs a case of
    // its own.
    default:
      return Make<BattleScene>();
  }
}

}  // namespace

LoadingScene::LoadingScene(const screen::GuideBattle& request)
    : params_{.roomType = qz::RoomType::Guide, .missionId = request.missionId} {}

// The battle is made at once, so that it files every turn that arrives while the files are read.
// The screen before still holds its pictures until the end of this frame; they are freed in the
// next, before the battle's are read.
void LoadingScene::onEnter() {
  GameControl::ClearValueForType(qz::GameControlType::SwichScene);
  After(0, GameControl::ClearRes);
  StartUpdates();
  uiRoot = &AddLoadingFrame(*this);
  qz::SetAutoScale(*uiRoot);

  const BattleSession::Loaded loaded = BattleSession::GetInstance().Load(params_);
  // Returning here means the preloader is never made, so Update never touches the missing battle.
  if (!qz::gdMng) return GiveUp(loaded.error);
  if (qz::gdMng->room.gameType != qz::GameType::NoNetwork) ShowPlayers(loaded.players);
  AddCaption();
  // This only sets a flag. Update acts on it once the preloader exists, so a room lost during the
  // opening delay is noticed then.
  AddCustomEvent<qz::JOIN_GAME>(
      [this] { isRoomGone_ = IsOnline() && g_User->GetStatus() == qz::BattleState::Idle; });
  Find("TipBg").Run(FadeIn(kFadeSeconds));
  After(kSecondsToTip, [this] { ShowRandomTip(Find("TipBg")); });
  After(kSecondsToLoading, [this] { preloader_.emplace(*qz::gdMng); });
}

void LoadingScene::Update(double dt) {
  GameSceneBase::Update(dt);
  if (!preloader_) return;
  // Tested before the loading steps, so an ended battle is left at once, even with files still
  // unread.
  if (isRoomGone_ || qz::gdMng->outcome.GetLoser()) {
    LeaveEndedBattle();
  } else if (!preloader_->IsDone()) {
    preloader_->Step();
    // Only the step that finishes the work gets past this line. Later frames take the branch
    // below, so the ready report is sent once.
    if (!preloader_->IsDone()) return;
    LogInfo("the battle's files are read");
    if (IsOnline()) ReportReady();
  } else if (!IsOnline() || qz::gdMng->turns.GetServerLockStepTurnID() > 0) {
    RunBattleScene();
  }
}

// The backdrop is blue on the own side.
void LoadingScene::ShowPlayers(const std::vector<war::BattleArenaProto>& players) {
  const battle::BattleInitParams& room = qz::gdMng->room;
  qz::CoverScene(
      Add<Sprite>("UI/backdrop/versus.png").SetFlipped(room.selfWorld == qz::WorldType::Right));
  Find("Panel_content").AddChild(MakeVersusPanel(room, players));
}

void LoadingScene::AddCaption() {
  Label& caption = uiRoot->AddChild(qz::CreateBMF("Loading", "Fonts/Loading.fnt", kCaptionScale));
  // Anchored at its left, the word stays in place while the dots grow to the right.
  caption.SetName("Text_loading").SetAnchor(anchor::kLeft).SetPosition(kCaptionPlace);
  Every(kDotSeconds, [&caption] {
    // The text grows from 7 characters, the bare word, to 13 with all six dots; the next length,
    // 14, is too long and goes back to 7.
    const std::size_t next = caption.GetText().size() + 1;
    caption.SetText(
        std::string(kCaption.substr(0, next > kCaption.size() ? kShortestCaption : next)));
  });
}

void LoadingScene::GiveUp(const std::string& reason) {
  LogWarning("the battle cannot start: {}", reason);
  qz::alert(reason, true);
  After(kSecondsToGiveUp, [] { g_MC->RunScene(screen::Clear{}); });
}

// No turn will come, and there is no battle scene yet to show a verdict.
void LoadingScene::LeaveEndedBattle() {
  // With the preloader gone Update stops at its first test, so the requests and the notice below
  // are not repeated each frame.
  preloader_.reset();
  g_User->RequestBattleData(g_User->GetUserData().id);
  g_Net->Send<qz::RequestID::GetArenaData>();
  GiveUp(qz::w("pvp_battle_ended"));
}

void LoadingScene::ReportReady() {
  war::ReadyRequest request;
  request.set_room_id(params_.roomId);
  g_Net->Send<qz::RequestID::GameReady>(request);
}

void LoadingScene::RunBattleScene() {
  preloader_.reset();
  GetDirector().ReplaceScene(MakeBattleScene(params_.roomType));
}

}  // namespace client
