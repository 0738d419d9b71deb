/*
 * Keeps one race and one slot as the current choice and redraws the screen from them. Control runs
 * one way: SelectRace fills the slots and calls SelectSlot, which moves the marker, refreshes the
 * lock and experience panels and builds a new UnitTree. The tree reports a pick to SetSoldier,
 * which fills the figure and the stats. race_ must be set before any of this, since GetSlotUnit
 * reads the slot's unit through it. After an unlock the same chain runs again for the same race
 * and slot.
 */
#include "client/screens/collection/units/UnitLayer.h"

#include "client/player/CheckUtils.h"
#include "client/player/UserDataManager.h"
#include "client/screens/collection/common/Display.h"
#include "client/screens/collection/units/UnitDetails.h"
#include "client/screens/collection/units/UnitTree.h"
#include "client/ui/Toolkit.h"
#include "rules/GameTables.h"
#include "rules/Growth.h"

namespace client {
namespace {

constexpr int kHintOpacity = 100;
constexpr double kFullBar = 100;
constexpr double kNearlyFullBar = 99.99;  // a full bar would wrap

const qz::RaceInfo* FindRace(int id) { return qz::Tables().actors.GetRaceInfo(id); }

}  // namespace

void UnitLayer::onCreate() {
  LoadUI("UnitLayer", qz::UIPosHorizontal::Center, qz::UIPosVertical::Center, TopBar::Yes);
  InitRaceList();
  for (int slot = 1; slot <= qz::kUnitSlots; ++slot) {
    qz::BtnAddTouch(SlotButton(slot), [this, slot] {
      // A tap on the slot already chosen is dropped, so its tree is not rebuilt and the unit
      // picked in it stays.
      if (race_ && slot != slot_) SelectSlot(slot);
    });
  }
  qz::BtnAddTouch(Find<Button>("Button_lock"), [this] { LockButtonClicked(); });
  qz::BtnAddTouch(Find<Button>("Button_details"), [this] { DetailsButtonClicked(); });
}

void UnitLayer::onEnter() {
  BaseDlg::onEnter();
  AddCustomEvent<qz::ROLE_UPDATE>([this] { DlgUnlockRace(); });
  // The unlock dialog may have been closed before its reply came.
  AddCustomEvent<qz::UNIT_UPDATE>([this] {
    // UpdateLock shows this button only for a unit not owned, so a visible button with an owned
    // unit means the screen is out of date. Other updates are ignored, as a redraw would rebuild
    // the tree and lose the pick.
    if (race_ && Find("Button_lock").IsVisible() && g_User->OwnsUnit(GetSlotUnit())) {
      DlgUnlockRace();
    }
  });
  AutoClicked();
}

void UnitLayer::InitRaceList() {
  auto& list = Find<ListView>("List_races");
  // Ids are tried from 1 up to the first one without a race, so they must follow each other
  // without a gap. List index 0 is then race 1.
  for (int id = 1; const qz::RaceInfo* race = FindRace(id); ++id) {
    auto& item = list.PushItem(LoadLayout("RaceItem"));
    item.SetName(fmt::format("Race_{}", id));
    item.Find<Sprite>("Image_emblem").SetPicture(qz::Png(race->image));
    item.Find<Sprite>("Image_name").SetPicture(qz::Png(race->image_name));
  }
  list.OnItemTap([this](int index) {
    if (FindRace(index + 1) != race_) SelectRace(index + 1, slot_);
  });
}

// Takes the first choice that works: the unit the screen was opened for, then the first race for
// which CheckUpRaceHighlight gives a slot, then slot 1 of race 1.
void UnitLayer::AutoClicked() {
  if (firstUnit_) {
    const auto* row = qz::Tables().strong.GetSoldierStrongInfo(*firstUnit_);
    if (row && FindRace(row->camp)) return SelectRace(row->camp, row->position);
    LogWarning("The unit {} belongs to no race", *firstUnit_);
  }
  for (int id = 1; FindRace(id); ++id) {
    if (const auto slot = qz::CheckUpRaceHighlight(id)) return SelectRace(id, *slot);
  }
  SelectRace(1, 1);
}

void UnitLayer::SelectRace(int raceId, int slot) {
  race_ = FindRace(raceId);
  if (!race_) return;
  // The counter matches race ids because InitRaceList pushed the items in id order.
  for (int id = 1; Node * item : Find<ListView>("List_races").GetItems()) {
    item->Find("Image_selected").SetVisible(id++ == raceId);
  }
  for (int each = 1; each <= qz::kUnitSlots; ++each) SetArmsItem(each);
  // GetSlotUnit indexes with slot_ - 1, so a slot out of range must not get through: with six
  // slots, 0 becomes 1 and 9 becomes 6.
  SelectSlot(std::clamp(slot, 1, qz::kUnitSlots));
}

Button& UnitLayer::SlotButton(int slot) const {
  return Find<Button>(fmt::format("Arms_bg/Button_{}", slot));
}

void UnitLayer::SetArmsItem(int slot) {
  const int id = race_->soldier[slot - 1];
  const qz::ActorInfo* unit = qz::Tables().actors.GetSoldierInfo(id);
  Button& button = SlotButton(slot);
  button.SetVisible(unit != nullptr);
  if (!unit) return;
  const bool owned = g_User->OwnsUnit(id);
  button.SetPictures(qz::CareerFrame(unit->career));
  TintByOwnership(button.Find<Sprite>("Image_item_bg").SetPicture(qz::Png(unit->head)), owned);
  button.Find("Image_lock").SetVisible(!owned);
  // The buttons are reused for every race, so a hint left by the last drawing goes before a new
  // one may be added.
  if (Node* hint = button.GetChildByName("Hint")) hint->RemoveFromParent();
  if (qz::CheckUpRoleLowlight(id)) AddUsableHint(button, kHintOpacity);
}

void UnitLayer::SelectSlot(int slot) {
  slot_ = slot;
  Find("Image_slot").SetPosition(SlotButton(slot).GetPosition());
  UpdateLock();
  SetTree();
}

int UnitLayer::GetLevel() const {
  const UnitData* owned = g_User->GetUnitData(GetSlotUnit());
  // A unit the player does not own is shown at level 1.
  return owned ? owned->level : 1;
}

void UnitLayer::UpdateLock() {
  const UnitData* owned = g_User->GetUnitData(GetSlotUnit());
  const bool isNext = qz::CheckUpRoleLowlight(GetSlotUnit());
  auto& lock = Find<Button>("Button_lock");
  // The dimming is more than a look: LockButtonClicked reads it to decide between the error
  // message and the unlock dialog.
  lock.SetDimmed(!isNext).SetVisible(!owned);
  ShowReadyMarker(lock, isNext);
  Find("Panel_exp").SetVisible(owned != nullptr);
  if (owned) UpdateExpItem(*owned);
}

void UnitLayer::UpdateExpItem(const UnitData& unit) {
  const auto* row = qz::Tables().strong.GetSoldierStrongInfo(unit.role_id);
  const bool isMax = unit.level >= qz::Rules().ROLE_MAX_LEVEL;
  const int needed = qz::CalSoldierExp(unit.level, row ? row->quality : 0);
  Node& panel = Find("Panel_exp");
  panel.Find<Label>("Text_LV").SetText(isMax ? "Max" : fmt::format("LV{}", unit.level));
  panel.Find<Label>("Text_num").SetText(isMax ? "0/0" : fmt::format("{}/{}", unit.exp, needed));

  auto& bar = panel.Find<ProgressBar>("LoadingBar");
  bar.StopAllActions();
  bar.SetPercent(0);
  // The bar was stopped and emptied above, so it fills from zero for each unit. With 30 of 120 it
  // runs to 100 * 30 / 120 = 25 percent, and with 120 of 120 it stops at 99.99. At the highest
  // level it stays empty.
  if (!isMax) qz::ProgressTo(bar, std::min(kFullBar * unit.exp / needed, kNearlyFullBar));
}

void UnitLayer::SetTree() {
  Node& area = Find("Tree_bg/Item");
  area.RemoveAllChildren();
  area.Add<UnitTree>(area.GetSize(), GetSlotUnit(), std::bind_front(&UnitLayer::SetSoldier, this));
}

// Called by the tree for the unit picked in it. Tint and level still come from the slot's unit, so
// a later form is shown as owned, and at that level, as soon as the slot's unit is owned.
void UnitLayer::SetSoldier(const qz::ActorInfo& unit) {
  shownUnit_ = unit.id;
  Find<Label>("Text_Race").SetText(race_->name);
  Find<Label>("Text_Arms").SetText(unit.name);
  Find<Sprite>("Image_SSS").SetPicture(qz::RATING_ICON(qz::Rating{unit.rate}));
  Node& career = Find("Node_career");
  career.RemoveAllChildren();
  if (auto icon = qz::CreateCareerIcon(unit.career, true)) career.AddChild(std::move(icon));
  TintByOwnership(ShowFigure(Find("Node_figure"), unit), g_User->OwnsUnit(GetSlotUnit()));
  ShowUnitDetails(Find("Details_bg"),
                  qz::Tables().strong.GetUnitFinalInfo(unit.id, GetLevel()).value_or(unit),
                  GetLevel());
}

void UnitLayer::LockButtonClicked() {
  if (Find<Button>("Button_lock").IsDimmed()) {
    return qz::alertErrorMsg(qz::ErrorCode::PRE_UNIT_LOCKED);
  }
  g_MC->OpenModule(screen::UnitUnlock{.soldierId = GetSlotUnit(),
                                      .iconPos = SlotButton(slot_).GetWorldPosition()});
}

void UnitLayer::DetailsButtonClicked() {
  g_MC->OpenModule(screen::ArmsDetailsDlg{.unitId = shownUnit_, .level = GetLevel()});
}

// Selecting the current race and slot again redraws locks, hints, experience and tree together. It
// also puts the pick back to the root of the tree.
void UnitLayer::DlgUnlockRace() { SelectRace(race_ ? race_->id : 1, slot_); }

}  // namespace client
