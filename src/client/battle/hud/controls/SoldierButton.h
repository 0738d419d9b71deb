// One slot of the unit offer. A tap arms it, and the next tap on the map places its unit there.
#pragma once

#include "battle/core/Focus.h"
#include "client/app/Prelude.h"
#include "engine/animation/SkeletonUnit.h"
#include "engine/text/Label.h"

namespace qz {
struct ActorInfo;
}  // namespace qz

namespace client {

class SoldierButton final : public Widget, public battle::FocusNode {
 public:
  // UI effects: the door of an empty slot, and the sparkle of a unit that comes.
  static constexpr std::string_view kDoorEffect = "EFT_zhandoumen_01";
  static constexpr std::string_view kArrivalEffect = "UI_iconchuxian_01";
  // Slots count from 1.
  explicit SoldierButton(int index);

  // Shows the unit now offered in this slot; without one, the slot is shut.
  void UpdateSelf();
  // Colours the price by whether the player can pay it.
  void Update();
  bool IsActive() const;

  void ActiveFocus() override;
  void InactiveFocus() override;
  void DoFocus(qz::Point screenPoint) override;

 private:
  void onExit() override;
  void onPress(PressPhase phase, const Touch& touch) override;

  void Shut();
  void ShowUnit(const qz::ActorInfo& unit);
  void ShowDetail();
  // Along the slots to the nearest place where it leaves the field free, if there is one.
  void MoveTipOffTheField(Node& tip);
  // Again once the field that moved under it has come to rest.
  void KeepTipOffTheField();
  void AddSoldier(qz::Point screenPoint);

  const int index_;
  const qz::ActorInfo* unit_ = nullptr;  // its row; null while the slot is shut
  Label* costLabel_;
  NodeRef<SkeletonUnit> door_;
  NodeRef<> pTip_;
  // What the card's place was chosen for: the field on the screen, and the slot.
  struct Sight {
    std::pair<Vec2, Vec2> field;
    Vec2 slot;
    bool operator==(const Sight&) const = default;
  };
  Sight sight_;
  bool fieldMoving_ = false;
};

}  // namespace client
