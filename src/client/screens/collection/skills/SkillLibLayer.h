// Every hero skill, by slot type and in pages, beside the selected one's details and next step.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "client/ui/BaseDlg.h"
#include "engine/widget/Button.h"
#include "engine/widget/PageView.h"
#include "rules/tables/SkillInfo.h"

namespace client {

class SideTabs;

class SkillLibLayer final : public BaseDlg {
 public:
  SkillLibLayer() : BaseDlg(qz::UIModule::SkillLib, Backdrop::Picture) {}

 private:
  void onCreate() override;
  void PlayEnterAni() override;
  void DidEnter() override;
  void OnItemUpdate() override;
  void OnSkillUpdate();

  void InitData();
  void CreateTabs();
  void RefreshPageView();
  void ShowPageNumber();
  Owned<Widget> CreateItem(int index);
  void UpdateItem(int index);
  void OnItemClicked(int index);
  void RefreshSelection();
  void RefreshDetailUI();
  void OnUpBtnClicked();

  qz::HeroSkillType GetType() const;
  // Of the tab that shows; null for an empty item.
  qz::SkillData* GetEntry(std::optional<int> index);

  // Those that are not owned have the record id 0.
  std::map<qz::HeroSkillType, std::vector<qz::SkillData>> vSkillData_;
  std::vector<Button*> items_;  // of all pages
  std::optional<int> selected_;
  SideTabs* tabs_ = nullptr;
  PageView* pages_ = nullptr;
};

}  // namespace client
