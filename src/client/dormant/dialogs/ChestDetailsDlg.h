// Lists what a chest can give.
#pragma once

#include "client/ui/BaseDlg.h"
#include "rules/Chests.h"

namespace client {

// Shows one chest's possible contents, built when onCreate runs.
class ChestDetailsDlg final : public BaseDlg {
 public:
  explicit ChestDetailsDlg(const qz::ChestInfo& chest)
      : BaseDlg(qz::UIModule::ChestDetails), chest_(chest) {}

 private:
  void onCreate() override;
  void AddCard(const qz::ChestContent& content, int place);
  void WriteSentence();

  // Held by reference, so the chest info has to outlive the dialog.
  const qz::ChestInfo& chest_;
};

}  // namespace client
