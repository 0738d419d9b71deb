/*
 * Builds the main menu, plays its entrance and decides what the player meets first. The
 * constructor puts the parts in place and sets the starting pose; onEnter() masks input,
 * subscribes to events and starts the animation. DidEnter() then binds the buttons, lifts the mask
 * and lets new chests fly in. If a module was asked for on entry, this happens at once and the
 * first-entry checks are skipped; otherwise it waits for the animation to end.
 */
#include "client/screens/menu/MainMenuScene.h"

#include "client/guide/GuideManager.h"
#include "client/guide/trigger/TriggerManager.h"
#include "client/net/NetManager.h"
#include "client/player/ActivityDataManager.h"
#include "client/player/UserDataManager.h"
#include "client/screens/login/Scenery.h"
#include "client/screens/menu/BattleButtons.h"
#include "client/screens/menu/ChestShelf.h"
#include "client/screens/menu/ForegroundCheck.h"
#include "client/screens/menu/MenuHeader.h"
#include "client/screens/menu/ModuleButtons.h"
#include "client/ui/Toolkit.h"

namespace client {
namespace {

using qz::RequestID;

constexpr double kMapStartScale = 1.8;
constexpr Vec2 kTopStart{0, 200};
constexpr Vec2 kTopDip{0, -30};

// Takes the player back into a match that is still running on the server, if there is one.
bool CheckMatchStatus() {
  // States ordered before Loading mean that there is no match to return to. The result tells
  // CheckFirstEnter() whether to stop.
  if (g_User->GetStatus() < qz::BattleState::Loading) return false;
  qz::alert(qz::w("a00265"));
  g_MC->OpenModule(screen::BattleReady{.isReconnect = true});
  return true;
}

// A friend's invitation opens over whatever screen is up, as soon as the menu is there to answer
// it; every other scene holds it back (see Invitations).
void ShowInvitation() {
  const std::optional<Invitation> invitation = g_User->TakeInvitation();
  if (!invitation) return;
  switch (invitation->kind) {
    case Invitation::Kind::Duel:
      g_MC->OpenModule(screen::BattleFriendReady{.bSend = false, .fid = invitation->from});
      break;
    case Invitation::Kind::Team:
      g_MC->OpenModule(
          screen::TeamInvite{.invite_uid = invitation->from, .team_id = invitation->team_id});
      break;
  }
}

void RequestMenuData() {
  g_Net->Send<RequestID::GetMail>(MailCall{.bGetAll = true});
  g_Net->Send<RequestID::GetBoxList>();
  g_Net->Send<RequestID::GetMission>();
  g_Net->Send<RequestID::GetFriends>();
  g_Net->Send<RequestID::GetMapSkinList>();
  if (g_User->GetUserData().reset == 1) g_Net->Send<RequestID::BattleReset>();
}

}  // namespace

MainMenuScene::MainMenuScene() : GameSceneBase(qz::SceneType::Main) {
  AddScenery(*this, "MainMenuBackdrop");
  // Layer 1 keeps the interface above the backdrop, which is added without a layer of its own.
  uiRoot = &AddChild(LoadLayout("MainMenuUILayer"), 1);
  qz::SpanScene(*uiRoot);

  Add<MenuHeader>(*uiRoot);
  Add<ForegroundCheck>();
  moduleButtons_ = &Add<ModuleButtons>(*uiRoot);
  battleButtons_ = &Add<BattleButtons>(*uiRoot);
  chests_ = &Add<ChestShelf>(*uiRoot);

  // The starting pose of PlayEnterAni(), which brings the map back to scale 1 and the top panel to
  // its origin.
  Find("Image_map1").SetScale(kMapStartScale);
  Find("Panel_top").SetPosition(kTopStart);
}

void MainMenuScene::onEnter() {
  GameSceneBase::onEnter();
  ActivityDataManager::GetInstance().GetActivityListRequest();
  // Input is blocked before anything else is set up, and stays so until DidEnter().
  CreateForgroundMask();
  Listen();
  ShowInvitation();  // one that came while the menu was away

  if (enterModule) {
    // The buttons are live before the module opens over them. The animation gets an empty callback
    // here, so DidEnter() does not run twice.
    DidEnter();
    enterModule();
    PlayEnterAni([] {});
  } else {
    PlayEnterAni([this] {
      g_Triggers->AddTriggerByType(qz::TriggerType::TaskGuide);
      // Runs while the mask is still up, so a dialog or a guide is chosen before the player can
      // tap a menu button.
      CheckFirstEnter();
      DidEnter();
    });
  }
  G_SoundUtil->PlayMusic(sound::kMenuMusic);
}

void MainMenuScene::Listen() {
  AddCustomEvent<qz::CHECK_FIRST_ENTER>([this] { CheckFirstEnter(); });
  AddCustomEvent<qz::JOIN_GAME>([] { CheckMatchStatus(); });
  AddCustomEvent<qz::CHECK_GUIDE>([this] { CheckGuide(); });
  // A guide step held back by an open module gets its chance when the last one closes.
  AddCustomEvent<qz::ON_All_DLG_CLOSE>([this] { CheckGuide(); });

  AddCustomEvent<qz::INVITED>([] { ShowInvitation(); });
  Hold(GetDirector().OnBackKey([] {
    // Closing a screen under the tutorial's finger would leave it pointing at nothing.
    if (!g_Guide->IsGuiding()) g_MC->CloseTopModule();
  }));
}

void MainMenuScene::PlayEnterAni(std::function<void()> then) {
  // The map finishes at 0.2 + 0.2 = 0.4 s, just when the panel begins to move. The panel dips to
  // -30 and bounces back to 0, so the callback comes after 0.4 + 0.1 + 0.6 = 1.1 s.
  Find("Image_map1").Run(Sequence(Delay(0.2), ScaleTo(0.2, 1)));
  Find("Panel_top")
      .Run(Sequence(Delay(0.4), MoveTo(0.1, kTopDip), Ease(MoveTo(0.6, {}), ease::BounceOut),
                    Call(std::move(then))));
}

void MainMenuScene::DidEnter() {
  moduleButtons_->Activate();
  battleButtons_->Activate();
  RemoveForgroundMask();
  // Left until now so that new chests fly in over a menu that has settled; the constructor showed
  // their slots as empty.
  chests_->Fill();
  ShowPendingRankUp();
}

void MainMenuScene::CheckFirstEnter() {
  // The order is the priority: a missing nickname, a forced guide, a running match, and last the
  // first visit's data. Each case returns, so two of them never open at once.
  if (!g_User->HasNickname()) {
    g_MC->OpenModule(screen::Name{});
    return;
  }
  if (g_Guide->CheckForceGuide()) {
    g_Net->Send<RequestID::GetBoxList>();
    return;
  }
  // On later visits the first test ends the line, so the match check, with its alert and screen
  // change, is not made here.
  if (!g_MC->IsFirstEnter(qz::UIModule::MainMenu) || CheckMatchStatus()) return;

  // Not reached when the player goes back into a match: the history is then left as it was, and
  // the menu's data is not requested.
  g_MC->UpdateHistory(qz::UIModule::MainMenu);
  RequestMenuData();
  g_MC->OpenModule(screen::Activity{});
  qz::ShowRP(uiRoot->Find("Button_act"), false);
}

void MainMenuScene::CheckGuide() {
  if (g_MC->IsAllModuleClose()) g_Guide->GuideUI(qz::UIModule::MainMenu, *uiRoot);
}

void MainMenuScene::ShowPendingRankUp() {
  const std::optional<RankUpInfo> info = g_User->GetMaxStar();
  if (!info) return;
  g_MC->PopUp(screen::RankUp{info->last_star, info->now_star, info->id});
  // Cleared once shown, so the same promotion does not pop up on the next entry.
  g_User->SetMaxStar(std::nullopt);
}

}  // namespace client
