// The sound and music switches, over one action button: here, logging out.
#pragma once

#include "client/ui/BaseDlg.h"
#include "engine/widget/Button.h"

namespace client {

class SettingDlg : public BaseDlg {
 public:
  explicit SettingDlg(qz::UIModule id = qz::UIModule::Setting) : BaseDlg(id) {}

 protected:
  void onCreate() override;
  // Gives the action button, "Button_action", its caption and its handler.
  virtual void InitBtn(Button& button);
};

}  // namespace client
