// Lists recorded battles to watch: 1v1 by tier of rank, and 2v2.
#pragma once

#include <string>
#include <vector>

#include "client/ui/BaseDlg.h"
#include "rules/enums/SocialEnums.h"

namespace war {
class SelDoubleLogsResponse;
class SelLogsResponse;
}  // namespace war

namespace client {

class SideTabs;

class VideoRecommendLayer final : public BaseDlg {
 public:
  VideoRecommendLayer() : BaseDlg(qz::UIModule::Video, Backdrop::Picture) {}

 private:
  struct Tier {
    int level = 0;  // its lowest star count
    std::string title;
  };

  void onCreate() override;
  void onEnter() override;

  qz::BattleKind GetMode() const;
  int GetPageCount() const;
  void TurnTo(int page);
  void ShowPage();
  bool IsPageCached() const;
  void RequestPage() const;
  template <class Logs>
  void ShowRows(const Logs& logs);

  void OnVideoRecommend(war::SelLogsResponse reply);
  void OnDoubleLogs(war::SelDoubleLogsResponse reply);

  std::vector<Tier> tiers_;
  SideTabs* tabs_ = nullptr;
  int page_ = 1;
};

}  // namespace client
