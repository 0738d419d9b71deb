// What the star-up screens of heroes and skills share: before and after, the cost, and the button.
#pragma once

#include <string>

#include "client/screens/collection/common/CommonEvoDlg.h"
#include "client/ui/BaseDlg.h"
#include "rules/Items.h"
#include "rules/enums/ErrorCode.h"

namespace client {

class StarUpLayer : public BaseDlg {
 protected:
  // The cost's counts are written in `goldPrefix` before the gold, at `costFontSize`.
  StarUpLayer(qz::UIModule id, Starred subject, qz::ItemCost cost, std::string goldPrefix,
              double costFontSize);

  void onCreate() override;
  // Shows what the star brings.
  virtual void ShowGains(Node& panel) = 0;
  virtual void SendRequest() = 0;
  // The player's records have changed. Celebrates, once, if this one has gained its star.
  void EvoRes(const Starred& fresh);

 private:
  void OnItemUpdate() override;
  void ShowSide(std::string_view iconName, int star);
  void InitButton();
  qz::ErrorCode CheckCanEvo() const;
  void OnBtnClicked();

  Starred subject_;
  qz::ItemCost cost_;
  std::string goldPrefix_;
  double costFontSize_;
  bool evolved_ = false;
};

}  // namespace client
