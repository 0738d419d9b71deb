// The spinner that blocks the screen while an answer is awaited, until STOP_WAITING.
#pragma once

#include "client/ui/BaseDlg.h"
#include "engine/widget/Sprite.h"

namespace client {

// The turning wheel alone.
Owned<Sprite> MakeSpinner();

class WaitingDlg final : public BaseDlg {
 public:
  WaitingDlg();

 private:
  void onEnter() override;
};

}  // namespace client
