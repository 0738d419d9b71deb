// The column of tabs down the left of a full screen. Tabs count from 1; none is selected at first.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "client/app/Prelude.h"
#include "engine/scene/Node.h"

namespace client {

// The tabs hang below its position, and are named "Tab_1" and so on.
class SideTabs final : public Node {
 public:
  // Where a title's centre stands across its tab, resting and selected; by default it is centred,
  // and moves a little to the right when selected.
  struct TitlePlaces {
    double resting;
    double selected;
  };

  SideTabs(const std::vector<std::string>& titles, std::function<void(int tab)> onSelect,
           std::optional<TitlePlaces> places = {});

  // Does nothing for the selected tab.
  void Select(int tab);
  // 0 before the first selection.
  int GetSelected() const { return selected_; }
  Node& GetTab(int tab) const { return *GetChildByTag(tab); }

 private:
  void Restyle(int tab);

  std::function<void(int)> onSelect_;
  std::optional<TitlePlaces> places_;
  int selected_ = 0;
};

}  // namespace client
