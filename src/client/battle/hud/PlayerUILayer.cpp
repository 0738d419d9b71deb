/*
 * Runs the interface of a battle in which the player has a seat. InitUI makes the controls, events
 * and buttons open menus over them, and Update drives the countdown, the signal check and the
 * closing of stale rings. ShowWavePrepare and UpdateCountdown work as a pair: the first opens a
 * preparation and shows the soldier slots, the second ends it once, hiding them. At most one ring
 * menu is tracked at a time, whichever kind of actor opened it.
 */
#include "client/battle/hud/PlayerUILayer.h"

#include <algorithm>

#include "battle/actor/ActorBase.h"
#include "battle/actor/ActorManager.h"
#include "client/app/PlatformUtils.h"
#include "client/battle/hud/command/OwnSeat.h"
#include "client/battle/hud/controls/HeroButton.h"
#include "client/battle/hud/controls/SoldierTray.h"
#include "client/battle/hud/controls/TeamStatistics.h"
#include "client/battle/hud/controls/TechButton.h"
#include "client/battle/hud/menus/CircleMenu.h"
#include "client/battle/hud/menus/FightChatMenu.h"
#include "client/battle/hud/menus/HeroMenu.h"
#include "client/battle/hud/menus/KingMenu.h"
#include "client/battle/hud/menus/TechMenu.h"
#include "client/battle/hud/panels/HitWarning.h"
#include "client/battle/hud/panels/WaveBanners.h"
#include "client/battle/scene/BattleAnnouncer.h"
#include "client/ui/Toolkit.h"
#include "rules/Players.h"

namespace client {
namespace {

constexpr double kSignalSeconds = 5;
constexpr double kTeamPortraitScale = 0.5;
constexpr double kLonePortraitScale = 0.6;
constexpr double kLonePortraitShift = 30;

bool IsTeamRoom() { return qz::gdMng->room.roomType == qz::RoomType::Double; }

}  // namespace

void PlayerUILayer::InitUI() {
  // The base sizes the panels, whose widths the next two calls measure against.
  BaseUILayer::InitUI();
  InitStatistics();
  InitPortraits();
  UpdateNetwork();

  upTechBtn = &Find("Node_tech").Add<TechButton>();  // follows its place when the window turns
  soldierTray = &Add<SoldierTray>(Find("Node_offer"));
  heroBtn = &Find("HeroBtn").Add<HeroButton>();
  hitEffect_ = &Add<HitWarning>();
  Find("Button_chat").SetVisible(own::IsOnline());
  Find("Button_change").SetVisible(IsTeamRoom());
}

void PlayerUILayer::InitStatistics() {
  if (qz::gdMng->room.selfWorld == qz::WorldType::Right) {
    // Mirrored from the right edge, which moves with the window.
    for (Node* node : {&Find("Node_display"), &Find("Button_change")}) {
      // Read once, before the node is moved. The layout's x serves as the distance from the right
      // edge: 120 in a panel 1000 wide puts the node at 880. Reading it again at a later placing
      // would take 880 for that distance and flip the node back.
      const double fromRight = node->GetPosition().x;
      qz::KeepPlaced(*node,
                     [this, node, fromRight] { node->SetX(panel_top->GetWidth() - fromRight); });
    }
  }
  ShowPlayer(own::PlayerId(),
             {&Find<Label>("Text_power"), &Find<Label>("Text_tech"), &Find<Label>("Text_income"),
              &Find<Label>("Text_coin"), &Find<Label>("Text_wood")});

  const std::optional<int> teammate = qz::GetTeamatePlayerId(own::PlayerId());
  if (teammate && qz::gdMng->players.Has(*teammate)) {
    // Coin and wood stay null, so a teammate's purse is not shown, and UpdatePurse passes over it.
    ShowPlayer(*teammate, {&Find<Label>("Text_power2"), &Find<Label>("Text_tech2"),
                           &Find<Label>("Text_income2")});
  }
}

void PlayerUILayer::InitPortraits() {
  const int players = qz::gdMng->players.size();
  // One player a side needs no teams; from three on, the portraits are smaller and keep the
  // layout's places.
  const bool hasTeams = players > 2;
  for (int playerId = 1; playerId <= players; ++playerId) {
    Node& node = GetPortraitNode(playerId);
    AddPortrait(node, playerId).SetScale(hasTeams ? kTeamPortraitScale : kLonePortraitScale);
    if (hasTeams) continue;
    // Further out than the layout's place, and from the middle, which moves with the window.
    const int outward = qz::ToInt(qz::GetWorldByPlayerId(playerId));
    const Node& panel = *node.GetParent();
    // Taken once from the layout, so that shifts do not add up. With outward at 1, a node at 700
    // in a panel 1000 wide is 200 from the middle and is kept at 230: at 730 now, at 830 if the
    // panel grows to 1200.
    const double fromMiddle =
        node.GetPosition().x - panel.GetWidth() / 2 + kLonePortraitShift * outward;
    qz::KeepPlaced(node,
                   [&node, &panel, fromMiddle] { node.SetX(panel.GetWidth() / 2 + fromMiddle); });
  }
}

void PlayerUILayer::AddListeners() {
  BaseUILayer::AddListeners();
  AddCustomEvent<qz::SHOW_UNIT_MENU>([this](const auto& event) { OnShowCircleMenu(event); });
  AddCustomEvent<qz::SHOW_HERO_MENU>([this](const auto& event) { OnShowHeroMenu(event); });
  AddCustomEvent<qz::SHOW_KING_MENU>(
      [this](const auto& event) { ShowRing<KingMenu>(event.request); });
  // Shows a reported strength at once, between the regular checks.
  AddCustomEvent<qz::UPDATE_NET>([this](const auto& event) { ShowSignal(event.type); });
  AddCustomEvent<qz::SHOW_UI_MSG>([this](const auto& event) { ShowUIMessage(event); });
}

void PlayerUILayer::AddBtnEvent() {
  qz::BtnAddTouch(*upTechBtn, [this] { ShowTechMenu(); });
  qz::BtnAddTouch(Find<Button>("Button_monster"), [] {
    // The guide learns of the tap before the dialog opens.
    qz::dispatchEvent(qz::GUIDE_FINISHED{uiId});
    g_MC->OpenModule(screen::BuyMonster{});
  });
  qz::BtnAddTouch(Find<Button>("Button_pause"), [] { g_MC->OpenModule(screen::Pause{}); });
  qz::BtnAddTouch(Find<Button>("Button_chat"), [this] { OnChatBtnClicked(); });
  Button& changeBtn = Find<Button>("Button_change");
  // changeBtn is itself a reference, so the capture is bound to the button and stays valid after
  // this method returns.
  qz::BtnAddTouch(changeBtn,
                  [this, &changeBtn] { ShowTeamStatistics(Find("Node_display"), changeBtn); });
}

std::string PlayerUILayer::GetFightingText() const { return qz::w("a00219"); }

void PlayerUILayer::Update(double dt) {
  BaseUILayer::Update(dt);
  UpdateCountdown();
  hitEffect_->Update(dt);
  checkNetworkTime_ += dt;
  // UpdateNetwork sets the time back to 0, so the strength is asked for about every five seconds
  // and not in every frame.
  if (checkNetworkTime_ >= kSignalSeconds) UpdateNetwork();
  soldierTray->Update();
  CloseRingOfFallen();
}

void PlayerUILayer::UpdateCountdown() {
  const battle::WaveClock& waves = qz::gdMng->waves;
  // Called in every frame, but goes on once per preparation, when the time left has come down to
  // kCountdownSeconds. ShowWavePrepare clears the flag for the next one.
  if (bShowingStart_ || !waves.IsPreparing() || waves.GetTimeInterval() > kCountdownSeconds) return;
  bShowingStart_ = true;
  // Every wave hides the slots, with its banner or, while catching up, without one.
  if (!IsTold(Announcement::WaveBanner)) {
    soldierTray->HideSoldierBtns();
    return;
  }
  // The banner hides the slots through its callback, not at this moment. A wave without a plan has
  // no banner.
  if (const qz::MonsterPlanEntry* next = waves.GetMonsterPlan(waves.GetCurWave() + 1)) {
    ShowWaveStart(*panel_center, *next, [this] { soldierTray->HideSoldierBtns(); });
  }
}

void PlayerUILayer::ShowWavePrepare(bool showReward) {
  // Cleared before the early return below, so that the countdown works for waves whose banner is
  // not told as well.
  bShowingStart_ = false;
  soldierTray->ShowSoldierBtns();

  if (!IsTold(Announcement::WaveBanner)) return;
  const battle::WaveClock& waves = qz::gdMng->waves;
  // The wave just fought. It has no plan when nothing has been cleared yet, and then the plain
  // banner is shown.
  const qz::MonsterPlanEntry* cleared = waves.GetMonsterPlan(waves.GetCurWave());
  if (showReward && cleared) {
    ShowRewardBanner(*panel_center, cleared->reward, static_cast<int>(own::Purse().iCoinReward));
  } else {
    ShowPrepareBanner(*panel_center);
  }
}

void PlayerUILayer::UpdateNetwork() {
  checkNetworkTime_ = 0;
  ShowSignal(pu->GetNetworkStrength());
}

void PlayerUILayer::ShowSignal(int strength) {
  // Keeps the number within the pictures: -1 shows the one for 0, and anything above kFullSignal
  // shows the full one.
  const int bars = std::clamp(strength, 0, PlatformUtils::kFullSignal);
  panel_top->Find<Sprite>("Image_network").SetPicture(fmt::format("UI/battle/xinhao_{}.png", bars));
}

void PlayerUILayer::ShowUIMessage(const qz::SHOW_UI_MSG& event) {
  // An event without text hides the message and empties its label.
  panel_top->Find("Image_msg").SetVisible(event.text.has_value());
  panel_top->Find<Label>("Text_msg").SetText(event.text.value_or(""));
}

void PlayerUILayer::OnShowCircleMenu(const qz::SHOW_UNIT_MENU& event) {
  ShowRing<CircleMenu>(event.request);
}

void PlayerUILayer::OnShowHeroMenu(const qz::SHOW_HERO_MENU& event) {
  ShowRing<HeroMenu>(event.request);
}

template <class Menu>
void PlayerUILayer::ShowRing(const std::optional<qz::ActorMenuRequest>& request) {
  // Emptied first, so that no way out of this method leaves a reference to a ring that is closing.
  const NodeRef<RingMenu> open = std::exchange(circleMenu_, nullptr);
  if (!request) {
    if (open) open->Disapear();
    return;
  }
  open.Remove();
  battle::ActorBase* actor = own::Actors().FindActorByTag(request->tag);
  // The old ring is already gone here, so a tag without an actor leaves no ring open.
  if (!actor) return;
  Owned<RingMenu> menu = Make<Menu>(*actor);
  menu->PlaceNear(request->pos, request->tag);
  circleMenu_ = uiRoot->AddChild(std::move(menu), kMenuZ);
  // The tag is kept instead of the actor's address, so CloseRingOfFallen can look it up anew and
  // never touches an actor that has been deleted.
  ringActorTag_ = request->tag;
}

void PlayerUILayer::CloseRingOfFallen() {
  if (!circleMenu_) return;
  const battle::ActorBase* actor = own::Actors().FindActorByTag(ringActorTag_);
  // The exchange forgets the ring before closing it, so the next Update does not close it a second
  // time.
  if (!actor || actor->IsDead()) std::exchange(circleMenu_, nullptr)->Disapear();
}

void PlayerUILayer::ShowTechMenu() {
  // With no tech left to offer, the player gets a message, no menu opens and the guide is not told
  // of one.
  if (TechMenu::GetConfig().empty()) return qz::alertErrorMsg(qz::ErrorCode::MAX_TECH);
  uiRoot->AddChild(Make<TechMenu>(*upTechBtn), kMenuZ);
  qz::dispatchEvent(qz::GUIDE_FINISHED{uiId});
}

void PlayerUILayer::OnChatBtnClicked() {
  // Words reach just the sender's own side, so outside a team room the menu offers faces alone.
  const auto kind = IsTeamRoom() ? FightChatMenu::Kind::Team : FightChatMenu::Kind::FacesOnly;
  uiRoot->AddChild(Make<FightChatMenu>(kind, Find("Button_chat").GetWorldPosition()), kMenuZ);
}

}  // namespace client
