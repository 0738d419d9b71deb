// Lists every hero, and shows the selected one with its stats, skills, stars and next step.
#pragma once

#include <optional>
#include <vector>

#include "client/app/Screens.h"
#include "client/ui/BaseDlg.h"
#include "engine/widget/ListView.h"
#include "rules/tables/HeroData.h"

namespace client {

class HeroLayer final : public BaseDlg {
 public:
  explicit HeroLayer(const screen::Hero& request)
      : BaseDlg(request.kId, Backdrop::Picture), firstHero_(request.heroId) {}

 private:
  void onCreate() override;
  void DidEnter() override;
  void OnItemUpdate() override;
  void OnHeroUpdate(bool bEvo);

  void InitData();
  void InitHeroList();
  Owned<Widget> CreateHeroItem(const qz::HeroData& hero) const;
  // The first hero stands in for one that is not listed.
  void SimulationHeroItemClicked(std::optional<int> heroId, bool bEvo = false);
  void OnHeroItemClicked(int index, bool bEvo = false);

  void RefreshUI(bool bEvo);
  void RefreshStats();
  void RefreshSlot(qz::HeroSkillType type);
  void RefreshStars(int star, bool bEvo);
  void OnUpBtnClicked();

  const qz::HeroData& Selected() const { return vHeroData_[*selected_]; }

  std::optional<int> firstHero_;
  std::vector<qz::HeroData> vHeroData_;  // those that are not owned have the record id 0
  std::optional<int> selected_;
  std::pair<int, int> starsShown_;  // the hero, and its star
  ListView* list_ = nullptr;
};

}  // namespace client
