/*
 * Swaps the focus so that the old node, called first, finds none set, and the new one finds
 * itself.
 */
#include "battle/core/Focus.h"

#include <utility>

namespace battle {

void Focus::SetFocusNode(FocusNode* node) {
  if (node == focusNode_) return;
  if (FocusNode* old = std::exchange(focusNode_, nullptr)) old->InactiveFocus();
  focusNode_ = node;
  if (node) node->ActiveFocus();
}

void Focus::Forget(const FocusNode& node) {
  if (focusNode_ == &node) focusNode_ = nullptr;
}

}  // namespace battle
