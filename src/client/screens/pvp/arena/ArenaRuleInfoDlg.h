// A narrow pop-up for the arena's rules. The arena's own button opens the common RuleInfoDlg.
#pragma once

#include "client/ui/popups/RuleInfoDlg.h"

namespace client {

class ArenaRuleInfoDlg final : public BaseDlg {
 public:
  explicit ArenaRuleInfoDlg(RuleInfoData data) : data_(std::move(data)) {}

 private:
  void onCreate() override;

  RuleInfoData data_;
};

}  // namespace client
