// Compares a unit's health and attack with those of its next level.
#pragma once

#include "client/app/Screens.h"
#include "client/ui/BaseDlg.h"

namespace client {

class ArmsDetailsDlg final : public BaseDlg {
 public:
  explicit ArmsDetailsDlg(const screen::ArmsDetailsDlg& request)
      : BaseDlg(request.kId), request_(request) {}

 private:
  void onCreate() override;
  void ShowLevel(Node& panel, int level) const;

  screen::ArmsDetailsDlg request_;
};

}  // namespace client
