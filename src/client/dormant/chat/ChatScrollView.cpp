/*
 * Builds a bottom-anchored message list and appends views to it, dropping the oldest at the limit.
 */
#include "client/dormant/chat/ChatScrollView.h"

namespace client {
namespace {

constexpr int kZOrder = 10;
constexpr double kLeftGap = 15;

}  // namespace

ChatScrollView& ChatScrollView::Create(Node& parent, Size size, Vec2 position,
                                       std::optional<int> max) {
  auto& list = parent.AddAt<ChatScrollView>(position, size);
  list.SetPadding({.left = kLeftGap}).SetAnchor(anchor::kBottom).SetZOrder(kZOrder);
  list.setMax(max);
  return list;
}

// With a limit of 3 and three views, the first goes before the fourth enters; scrolling comes last
// to include it.
void ChatScrollView::append(Owned<Node> view) {
  if (max_ && GetItemCount() >= *max_) RemoveItem(0);
  PushItem(std::move(view));
  relayer();
}

}  // namespace client
