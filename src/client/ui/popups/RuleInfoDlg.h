// Explains the rules of a screen: `qz::popView(Make<RuleInfoDlg>(RuleInfoData{title, text}))`.
#pragma once

#include <string>

#include "client/ui/BaseDlg.h"

namespace client {

struct RuleInfoData {
  std::string title;
  std::string text;
};

class RuleInfoDlg final : public BaseDlg {
 public:
  explicit RuleInfoDlg(RuleInfoData data) : data_(std::move(data)) {}

 private:
  void onCreate() override;

  RuleInfoData data_;
};

}  // namespace client
