// The reward pop-up: a grid of items, or one skill in a halo. Any touch closes it.
#pragma once

#include <string>
#include <vector>

#include "client/ui/BaseDlg.h"
#include "rules/Items.h"

namespace client {

struct InformationDlgData {
  std::string title;  // a file of the word pictures
  std::vector<qz::ItemAmount> items;
  std::string icon;  // with `name`, in place of the items
  std::string name;
};

class InformationDlg final : public BaseDlg {
 public:
  explicit InformationDlg(InformationDlgData data) : data_(std::move(data)) {}

 private:
  void onCreate() override;
  void onExit() override;
  void DidEnter() override;
  void ShowIcon();
  void ShowItems();

  InformationDlgData data_;
};

}  // namespace client
