// An icon that shows a bubble with a text or a node for as long as it is touched.
#pragma once

#include <string>

#include "client/app/Prelude.h"
#include "engine/widget/Sprite.h"

namespace client {

class RichIcon final : public Sprite {
 public:
  RichIcon(const std::string& image, const std::string& text, double uiScale = 1,
           bool grey = false);

  void SetContent(const std::string& text);
  void SetContent(Owned<Node> content);

 private:
  void onExit() override { HideBubble(); }
  void ShowBubble();
  void HideBubble();

  double uiScale_;
  Owned<Node> content_;  // while it is not in the bubble
  NodeRef<> shownContent_;
  NodeRef<> bubble_;
};

}  // namespace client
