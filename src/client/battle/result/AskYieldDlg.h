// The partner in a team battle wants to surrender: agree, or refuse before the time runs out.
#pragma once

#include "client/ui/BaseDlg.h"

namespace client {

class AskYieldDlg final : public BaseDlg {
 public:
  AskYieldDlg() : BaseDlg(qz::UIModule::AskYield) {}

 private:
  static constexpr double kSecondsToAnswer = 10;

  void onCreate() override;

  void Update(double dt);
  void Yield();
  void DoNotYield();

  double countDown_ = kSecondsToAnswer;
};

}  // namespace client
