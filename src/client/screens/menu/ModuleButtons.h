// The main menu's buttons that open a screen, and their red points.
#pragma once

#include "client/app/EventDispatcher.h"
#include "engine/scene/Node.h"

namespace client {

class ModuleButtons final : public Listening<Node> {
 public:
  explicit ModuleButtons(Node& layout);

  // Gives the buttons their actions, and keeps the red points from then on.
  void Activate();

 private:
  template <class Request>
  void Route(std::string_view button);
  void WireButtons();

  void ShowRedPoints();
  void Mark(std::string_view button, bool show);
  void MarkMail();
  void MarkTasks();
  void MarkChat(bool unread);

  Node& layout_;
  bool active_ = false;
};

}  // namespace client
