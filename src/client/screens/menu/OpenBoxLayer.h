// Hands received items to the player: each alone in turn, then all together, the best first. The
// items come once the reveal is in view, and the purses' counters take each in as it shows.
#pragma once

#include <vector>

#include "client/app/Screens.h"
#include "client/ui/BaseDlg.h"
#include "client/ui/popups/ShownWallet.h"

namespace client {

class OpenBoxLayer final : public BaseDlg {
 public:
  explicit OpenBoxLayer(const screen::BoxReveal& request);
  void close() override;

 private:
  enum class Stage { Entering, OneByOne, LayingOut, Done };
  struct ShownItem {
    qz::ItemAmount item;
    int quality = 1;
    Node* icon = nullptr;
  };

  void DidEnter() override;
  void AddItem(const qz::ItemAmount& item);
  void ShowCurrentItem();
  void Count(const ShownItem& shown) const { wallet_.Show(shown.item); }
  void ShowNextItem();
  void ShowAllItems();
  void OnTouch();

  ShownWallet::Hold wallet_;
  std::vector<ShownItem> items_;
  std::size_t current_ = 0;
  Stage stage_ = Stage::Entering;
};

}  // namespace client
