// A list that comes to rest on one item at a time. Its items are the pages, each as large as the
// view: `pages.AddItem<Panel>(pages.GetSize())`. Pages count from 0.
#pragma once

#include <functional>

#include "engine/widget/ListView.h"

namespace engine {

class PageView : public ListView {
 public:
  explicit PageView(Size size = {}, Axis axis = Axis::Horizontal);

  // The page it rests on or is turning to.
  int GetPage() const { return page_; }
  // Turns to the page like a swipe, and calls the handler if that is another page.
  void TurnToPage(int page);
  // Shows the page at once, without calling the handler.
  void JumpToPage(int page);
  PageView& OnPageTurn(std::function<void(int page)> handler);

 protected:
  void onContentChanged() override;
  void onRelease(double velocity) override;
  bool onWheel(double notches) override;

 private:
  int ClampPage(int page) const;

  std::function<void(int)> turnHandler_;
  int page_ = 0;
};

}  // namespace engine
