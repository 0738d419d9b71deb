// Asks a new player how much teaching they want, and starts the tutorial of that mode.
#pragma once

#include "client/guide/GuideManager.h"
#include "client/ui/BaseDlg.h"

namespace client {

class GuideChooseLayer final : public BaseDlg {
 public:
  GuideChooseLayer() : BaseDlg({}, Backdrop::Picture) {}

 private:
  void onCreate() override;
  void onEnter() override;

  void Offer(std::string_view button, GuideMode mode, std::string question);
  void Choose(GuideMode mode);
  // Reports the first tutorial battle as won, and closes on the answer.
  void SkipTraining();
  // Takes the layer away and lets the guide go on.
  void Leave();

  Token answer_;  // cancelled when the layer closes
};

}  // namespace client
