// Shows one of several entries; a touch unfolds the others below it. Entries count from 1.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "client/app/Prelude.h"
#include "engine/widget/Sprite.h"

namespace client {

struct DropdownEntry {
  std::string str;
  std::string normalBg;
  std::string pressBg;    // `normalBg` when empty
  std::string disableBg;  // `pressBg` when empty
  std::string icon;
  bool disable = false;
  std::function<bool(int index)> callfunc;  // false refuses the choice
};

struct DropdownOptions {
  double fontSize = 24;
  int initIndex = 1;
  std::string normalMainBg;  // the closed widget's picture, in place of the chosen entry's
};

class DropdownList final : public Sprite {
 public:
  explicit DropdownList(std::vector<DropdownEntry> entries, DropdownOptions options = {});

  int GetIndex() const { return index_; }

 private:
  bool OnTouch(const Touch& touch);
  void ShowChosen();
  void Unfold();
  void Choose(int index);
  void Caption(Node& face, const DropdownEntry& entry, bool withIcon) const;

  std::vector<DropdownEntry> entries_;
  DropdownOptions options_;
  int index_;
  bool countsAsOpen_ = false;  // follows a moment after the list opens or closes
  NodeRef<> list_;
};

}  // namespace client
