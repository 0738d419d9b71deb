// Presents the chest of a finished arena run, which the first tap opens.
#pragma once

#include <functional>

#include "client/ui/BaseDlg.h"

namespace client {

class ArenaEndPanel final : public BaseDlg {
 public:
  ArenaEndPanel(int wins, std::function<void()> onOpened)
      : wins_(wins), onOpened_(std::move(onOpened)) {}

 private:
  void onCreate() override;
  void PlayAniEnd();
  void FadeToWhite();

  int wins_;
  std::function<void()> onOpened_;
  NodeRef<> finger_;  // until the tap
};

}  // namespace client
