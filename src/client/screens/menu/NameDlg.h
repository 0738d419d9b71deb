// Chooses the commander's name: the first, which cannot be put off, or a new one for diamonds.
#pragma once

#include "client/ui/BaseDlg.h"

namespace client {

class NameDlg final : public BaseDlg {
 public:
  NameDlg();

  void close() override;

 private:
  void onCreate() override;
  void onEnter() override;
  void ShowPrice();
  void Confirm();
  void OnAccepted(const std::string& name);

  const bool haveName_;
};

}  // namespace client
