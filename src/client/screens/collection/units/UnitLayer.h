// The units by race: six slots, the selected one's evolution tree, and one unit of that in detail.
#pragma once

#include <optional>

#include "client/app/Screens.h"
#include "client/ui/BaseDlg.h"
#include "engine/widget/Button.h"
#include "rules/tables/ActorInfo.h"

namespace client {

struct UnitData;

// Races and slots count from 1.
class UnitLayer final : public BaseDlg {
 public:
  explicit UnitLayer(const screen::Unit& request)
      : BaseDlg(request.kId, Backdrop::Picture), firstUnit_(request.id) {}

 private:
  void onCreate() override;
  void onEnter() override;

  void InitRaceList();
  void AutoClicked();
  void SelectRace(int raceId, int slot);
  void SetArmsItem(int slot);
  void SelectSlot(int slot);
  void UpdateLock();
  void UpdateExpItem(const UnitData& unit);
  void SetTree();
  void SetSoldier(const qz::ActorInfo& unit);
  void LockButtonClicked();
  void DetailsButtonClicked();
  void DlgUnlockRace();

  Button& SlotButton(int slot) const;
  int GetSlotUnit() const { return race_->soldier[slot_ - 1]; }
  // That of the slot's unit, at which the whole tree is shown.
  int GetLevel() const;

  std::optional<int> firstUnit_;
  const qz::RaceInfo* race_ = nullptr;
  int slot_ = 1;
  int shownUnit_ = 0;
};

}  // namespace client
