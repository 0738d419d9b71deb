/*
 * Keeps the slots and the refresh button in step with the seat's offer and slides them together.
 * Hides and shows change one balance, whose sign decides whether a call starts a slide. The shared
 * focus ties the tray to its slots: a hide moves it from an armed slot to the tray, and the next
 * show or tap releases it.
 */
#include "client/battle/hud/controls/SoldierTray.h"

#include <algorithm>

#include "battle/core/UnitOffer.h"
#include "client/battle/BattleEvents.h"
#include "client/battle/hud/command/OwnSeat.h"
#include "client/battle/hud/controls/SoldierButton.h"
#include "client/net/NetManager.h"
#include "client/ui/Toolkit.h"
#include "protocol/pb/RoleProto.pb.h"

namespace client {
namespace {

constexpr int kSlotTag = 1;          // by which the tutorial finds a slot in its holder
constexpr Vec2 kSlideDown{0, -200};  // from the place in its holder
constexpr int kSlideTag = 2;
constexpr double kSlideSeconds = 0.3;
constexpr double kSlideStagger = 0.05;

bool HasOtherUnitsToOffer() {
  // With six units for six slots the refresh button stays hidden; a seventh unit brings it out,
  // except in the arena.
  return qz::gdMng->room.roomType != qz::RoomType::Arena &&
         std::ssize(qz::gdMng->players.GetUnitData(own::PlayerId())) > qz::kUnitSlots;
}

void AskServerForOffer() {
  war::GetRoelsRequest request;
  request.set_refresh(1);
  g_Net->Send<qz::RequestID::RefreshUnit>(request);
}

}  // namespace

SoldierTray::SoldierTray(Node& controls)
    : controls_(controls), refreshBtn_(controls.Find<Button>("Button_refresh")) {
  for (int slot = 1; slot <= qz::kUnitSlots; ++slot) {
    Node& holder = controls.Find(fmt::format("SoldierBtn_{}", slot));
    soldierBtns_.push_back(&holder.AddAt<SoldierButton>(kSlideDown, slot));
    soldierBtns_.back()->SetTag(kSlotTag);
  }
  ShowOffer();

  refreshBtn_.SetPosition(kSlideDown);
  refreshBtn_.SetVisible(HasOtherUnitsToOffer());
  qz::BtnAddTouch(refreshBtn_, [this] { RefreshUnit(); });
  ShowRefreshCost();
}

void SoldierTray::onEnter() {
  AddCustomEvent<qz::UPDATE_REFRESH_UNIT>([this] { ShowRefreshCost(); });
}

void SoldierTray::onExit() { qz::gdMng->focus.Forget(*this); }

void SoldierTray::Update() {
  for (SoldierButton* slot : soldierBtns_) slot->Update();
}

void SoldierTray::ShowOffer() {
  for (SoldierButton* slot : soldierBtns_) slot->UpdateSelf();
}

void SoldierTray::HideSoldierBtns() {
  if (std::ranges::any_of(soldierBtns_, &SoldierButton::IsActive)) {
    qz::gdMng->focus.SetFocusNode(this);
  }
  --balance_;
  // From 0, one hide gives -1 and slides the slots away. After a surplus show, at 1, it gives 0
  // and they stay.
  if (balance_ < 0) Slide(kSlideDown, ease::BackIn);
}

void SoldierTray::ShowSoldierBtns() {
  if (qz::gdMng->focus.GetFocusNode() == this) qz::gdMng->focus.SetFocusNode(nullptr);
  ++balance_;
  if (balance_ >= 0) Slide({}, ease::BackOut);
}

void SoldierTray::DoFocus(qz::Point screenPoint) {
  qz::gdMng->focus.SetFocusNode(nullptr);
  // A tap beside the build tiles was no placement, so it ends the wait without a refusal.
  if (own::IsOnBuildTile(screenPoint)) own::Allows(qz::ErrorCode::FORBIDDEN_IN_BATTLE);
}

// To a place in each holder, not by a distance: the holders follow the window, and a show or a
// hide that comes twice leaves the slots where they belong.
void SoldierTray::Slide(Vec2 place, const Easing& easing) {
  // Each node starts 0.05 s after the one before: with six slots the refresh button waits 0.35 s
  // and rests after 0.65 s.
  double wait = kSlideStagger;
  const auto slide = [&](Node& node, Action then) {
    // This also drops the closing call of an earlier slide, which could otherwise hide the
    // controls after a newer show.
    node.StopAction(kSlideTag);
    node.Run(Sequence(Delay(wait), Ease(MoveTo(kSlideSeconds, place), easing), std::move(then)),
             kSlideTag);
    wait += kSlideStagger;
  };
  for (SoldierButton* slot : soldierBtns_) slide(*slot, Call([] {}));
  // Visible before either slide, or the movement would not be seen; only the last node's closing
  // call hides them again.
  controls_.SetVisible(true);
  const bool shown = place.y >= 0;
  slide(refreshBtn_, Call([this, shown] { controls_.SetVisible(shown); }));
}

void SoldierTray::ShowRefreshCost() {
  refreshBtn_.Find<Label>("Text_price")
      .SetNumber(qz::gdMng->economy.GetRefreshCost(own::PlayerId()));
}

void SoldierTray::RefreshUnit() {
  const int cost = qz::gdMng->economy.GetRefreshCost(own::PlayerId());
  if (!own::Allows(CheckRefreshUnit(own::Purse(), qz::gdMng->constants, cost))) return;

  if (own::IsOnline()) {
    // Online the slots do not change here; offline the reroll is made and shown on the spot.
    AskServerForOffer();
  } else {
    battle::RerollUnits(*qz::gdMng);
    ShowOffer();
  }
  if (own::Issue(qz::command::RefreshUnit{cost})) qz::alert(qz::w("a00017", cost));
}

}  // namespace client
