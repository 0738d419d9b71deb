// The settings within a battle, which goes on behind them. Its button surrenders a network battle,
// and leaves any other.
#pragma once

#include "client/screens/menu/SettingDlg.h"

namespace client {

class PauseDlg final : public SettingDlg {
 public:
  PauseDlg() : SettingDlg(qz::UIModule::Pause) {}

 private:
  void InitBtn(Button& button) override;

  void Yield();
  void Exit(Button& button);
};

}  // namespace client
