// After a ranked win: lights the new star, and shows a promotion or the new place at the top rank.
#pragma once

#include <functional>

#include "client/app/Screens.h"
#include "client/ui/BaseDlg.h"

namespace qz {
struct RankInfo;
}

namespace client {

class RankEffectLayer final : public BaseDlg {
 public:
  explicit RankEffectLayer(const screen::RankEffect& data) : data_(data) {}

 private:
  using Step = std::function<void()>;

  void onCreate() override;
  void onEnter() override;

  void ShowBadge(const qz::RankInfo& rank);
  void ShowGain();
  void ShowRankChange();
  void Finish();

  // The last of the `lit` stars is the new one; more than `slots` is a promotion.
  void ShowStars(int lit, int slots, const Step& next);
  void FlyIntoBadge(Node& slot, double delay);
  void RollPlace(int from, int to, const Step& next);

  screen::RankEffect data_;
  bool acceptsTap_ = false;
};

}  // namespace client
