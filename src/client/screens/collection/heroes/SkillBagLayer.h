// One skill slot of a hero: what it wears and what it could. A halo is only shown.
#pragma once

#include <optional>
#include <vector>

#include "client/app/Screens.h"
#include "client/ui/BaseDlg.h"
#include "rules/tables/SkillInfo.h"

namespace war {
class EquipSkillRequest;
class EquipSkillResponse;
}  // namespace war

namespace client {

class SkillBagLayer final : public BaseDlg {
 public:
  explicit SkillBagLayer(const screen::HeroSkill& slot) : BaseDlg(slot.kId), slot_(slot) {}

 private:
  void onCreate() override;
  void onEnter() override;

  void InitData();
  void InitUI();
  void InitList();
  void OnItemClicked(int index);
  void RefreshUI();
  void EquipSkillReq();
  void EquipSkillRes(const war::EquipSkillResponse& reply, const war::EquipSkillRequest* sent);

  // The record id; 0 for an empty slot.
  int GetWornSkill() const;

  screen::HeroSkill slot_;
  std::vector<qz::SkillData> vSkillData_;
  std::optional<int> selected_;
};

}  // namespace client
