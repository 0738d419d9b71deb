// The hot update's screen, for the login scene: it hands over when nothing has changed, and starts
// the game anew when something was installed.
#pragma once

#include "client/dormant/update/Updater.h"
#include "client/ui/BaseDlg.h"

namespace client {

class UpdateLayer final : public BaseDlg {
 public:
  explicit UpdateLayer(std::function<void()> showLoginLayer);

 private:
  void onCreate() override;
  void ShowText(std::string text);
  void ShowProgress(double percent);

  Updater updater_;
};

}  // namespace client
