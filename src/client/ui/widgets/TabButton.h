// Turns a layout's images into a group of tabs, one of them selected. Tabs count from 1.
//
// Add it to the screen that holds the tabs: `tabs_ = &Add<TabButton>(items, options)`. It selects
// its first tab in the next frame.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "client/app/Prelude.h"
#include "engine/widget/Sprite.h"

namespace engine {
class SkeletonUnit;
}  // namespace engine

namespace client {

struct TabButtonItem {
  Sprite* tab = nullptr;
  // Runs before the tab is selected; false refuses the switch.
  std::function<bool(int index)> callfunc;
  std::string text;
  std::string normalImageFile;
  std::string highImageFile;
  std::string normalIconFile;  // after the caption
  std::string highIconFile;
  double iconScale = 1;
  std::optional<Size> normalImageSize;
  std::optional<Size> highImageSize;
  SkeletonUnit* spine = nullptr;  // in animation mode, in place of the two images
};

struct TabButtonOptions {
  struct Animations {
    std::string focusInit;
    std::string normalInit;
    std::string toFocus;
    std::string toNormal;
    double initTime = 0;  // seconds until the tabs take taps
  };

  double textSize = 24;
  Color normalTextColor;
  std::optional<Color> highTextColor;
  int autoSelectIndex = 1;
  Vec2 textPos = anchor::kCenter;
  std::optional<Animations> spineInfo;
};

class TabButton final : public Node {
 public:
  explicit TabButton(std::vector<TabButtonItem> items, TabButtonOptions options = {});

  // Selects a tab, unless there is none such or its callback refuses.
  void changeCount(int index);
  // 0 before the first selection.
  int getCurTableCount() const { return current_; }
  int getLastTableCount() const { return last_; }
  // While false, taps are ignored.
  void setEnable(bool enable) { enabled_ = enable; }
  void setVisible(bool visible);

 private:
  struct Tab : TabButtonItem {
    Node* label = nullptr;
    Node* hlLabel = nullptr;
  };

  void SetUp();
  Node* AddCaption(Tab& tab, Color color, const std::string& icon) const;
  void ShowCaption(Tab& tab, bool selected) const;
  void Restyle(Tab& tab, bool selected) const;

  std::vector<Tab> tabs_;
  TabButtonOptions options_;
  int current_ = 0;
  int last_ = 0;
  bool enabled_ = true;
  bool started_ = false;
};

}  // namespace client
