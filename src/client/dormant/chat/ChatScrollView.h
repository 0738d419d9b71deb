// A column of message views that shows the newest, and may keep only so many.
#pragma once

#include <optional>

#include "client/app/Prelude.h"
#include "engine/widget/ListView.h"

namespace client {

class ChatScrollView final : public ListView {
 public:
  using ListView::ListView;

  // Adds a list to the parent, with the middle of its lower edge at `position`.
  static ChatScrollView& Create(Node& parent, Size size, Vec2 position,
                                std::optional<int> max = {});

  void setMax(std::optional<int> max) { max_ = max; }
  void append(Owned<Node> view);
  // Brings the content's lower edge to the list's.
  void relayer() { ScrollToEnd(); }

 private:
  std::optional<int> max_;
};

}  // namespace client
