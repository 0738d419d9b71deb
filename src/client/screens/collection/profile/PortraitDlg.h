// Lets the player choose among the portraits that their best 1v1 star count has unlocked.
#pragma once

#include "client/app/Screens.h"
#include "client/ui/BaseDlg.h"
#include "rules/tables/CommanderInfoManager.h"

namespace client {

class PortraitDlg final : public BaseDlg {
 public:
  explicit PortraitDlg(const screen::PortraitDlg& request)
      : BaseDlg(request.kId), request_(request) {}

 private:
  void onCreate() override;
  void CreateImageList();
  Owned<Widget> CreateItem(const qz::PortraitInfo& portrait);
  bool IsAvailable(const qz::PortraitInfo& portrait) const;
  void OnBtnClicked(const qz::PortraitInfo& portrait);

  screen::PortraitDlg request_;
};

}  // namespace client
