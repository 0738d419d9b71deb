// Hands received items to the player: each alone in turn, then all together, the best first. The
// items come once the reveal is in view.
#pragma once

#include <vector>

#include "client/app/Screens.h"
#include "client/ui/BaseDlg.h"

namespace client {

class OpenBoxLayer final : public BaseDlg {
 public:
  explicit OpenBoxLayer(const screen::BoxReveal& request);

 private:
  enum class Stage { Entering, OneByOne, LayingOut, Done };
  struct ShownItem {
    int quality = 1;
    Node* icon = nullptr;
  };

  void DidEnter() override;
  void AddItem(const qz::ItemAmount& item);
  void ShowCurrentItem();
  void ShowNextItem();
  void ShowAllItems();
  void OnTouch();

  std::vector<ShownItem> items_;
  std::size_t current_ = 0;
  Stage stage_ = Stage::Entering;
};

}  // namespace client
