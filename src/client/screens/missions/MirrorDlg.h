// The mirror trials: three training battles against a rival who copies the player's army.
#pragma once

#include "client/ui/BaseDlg.h"

namespace client {

class MirrorDlg final : public BaseDlg {
 public:
  MirrorDlg() : BaseDlg(qz::UIModule::MirrorDlg) {}

 private:
  void onCreate() override;
  void DrawEntries();
  Node& FindItem(int number) const;
};

}  // namespace client
