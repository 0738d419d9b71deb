// The report of a new season: tap by tap the old ranks, the new ones and the rewards of both modes.
#pragma once

#include <vector>

#include "client/ui/BaseDlg.h"
#include "rules/enums/SocialEnums.h"

namespace client {

class RankResetLayer final : public BaseDlg {
 public:
  RankResetLayer() : BaseDlg({}, Backdrop::Picture) {}

 private:
  void onCreate() override;
  void DidEnter() override;

  void FillStands(qz::BattleKind kind);
  void ShowNextStep();
  void OnTouch();

  std::vector<Node*> steps_;
  std::size_t shownSteps_ = 0;
  bool allShown_ = false;
  int newStar_ = 0;  // in 1v1
};

}  // namespace client
