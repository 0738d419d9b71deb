// Celebrates a new best rank, and the portrait that it has unlocked.
#pragma once

#include "client/app/Screens.h"
#include "client/ui/BaseDlg.h"

namespace client {

class RankUpLayer final : public BaseDlg {
 public:
  explicit RankUpLayer(const screen::RankUp& info) : BaseDlg({}, Backdrop::Picture), info_(info) {}

 private:
  void onCreate() override;
  void AwaitTouch();

  screen::RankUp info_;
};

}  // namespace client
