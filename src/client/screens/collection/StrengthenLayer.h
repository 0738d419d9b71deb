// The door from the main menu to the heroes and to their skills.
#pragma once

#include "client/ui/BaseDlg.h"

namespace client {

class StrengthenLayer final : public BaseDlg {
 public:
  StrengthenLayer() : BaseDlg(qz::UIModule::Strengthen, Backdrop::Picture) {}

 private:
  void onCreate() override;
  void Decorate();
};

}  // namespace client
