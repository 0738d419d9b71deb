/*
 * Routes one touch at a time, the wheel and the keyboard to nodes of the running scene. A touch
 * going down is offered to the nodes from the top; those that accept it are kept as claims, and
 * its moves and its end go to the claims alone. Callbacks may change the claims, so the loops walk
 * a copy or a list already taken out of the member. Keys and text go to the focused box while it
 * is shown.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Director.h"
#include "engine/scene/NodeAccess.h"
#include "engine/widget/EditBox.h"

namespace engine {

void Input::TouchDown(Vec2 position) {
  // A touch still in progress is cancelled first, so that its claims hear of an end.
  CancelTouch();
  touch_ = {position, position, position};
  if (focus_ && !focus_->HitTest(position)) SetFocus(nullptr);

  const Node* swallower = nullptr;
  for (Node* node : ShownNodesTopFirst()) {
    const auto listener = NodeAccess::GetTouchListener(*node);
    // The list was made before any callback ran; a node that an earlier `began` has hidden is
    // passed over.
    if (!listener || !node->IsShown()) continue;
    // After a swallow, only ancestors that watch their descendants are still asked, as when a
    // scroll view follows a touch that its button took.
    if (swallower && !(listener->watchesDescendants && swallower->IsWithin(*node))) continue;
    if (listener->began && !listener->began(touch_)) continue;
    claims_.push_back({*node, listener});
    if (listener->swallow && !swallower) swallower = node;
  }
}

void Input::TouchMove(Vec2 position) {
  if (position == touch_.position) return;
  touch_.previous = std::exchange(touch_.position, position);
  // A `moved` callback may capture the touch, which rewrites claims_. The copy keeps the loop
  // valid, and IsTouching skips the claims dropped meanwhile.
  for (const auto claims = claims_; const Claim& claim : claims) {
    if (claim.node && claim.node->IsRunning() && IsTouching(*claim.node)) {
      Notify(claim, &TouchListener::moved);
    }
  }
}

void Input::TouchUp(Vec2 position) {
  // The last step goes out as a move first; at an unchanged position TouchMove sends nothing.
  TouchMove(position);
  EndTouch(&TouchListener::ended);
}

void Input::CancelTouch() { EndTouch(&TouchListener::cancelled); }

void Input::EndTouch(Callback callback) {
  // The claims are emptied before any callback runs, so a callback that cancels the touch again
  // cannot notify them twice.
  for (const Claim& claim : std::exchange(claims_, {})) {
    const bool detached = claim.node && !claim.node->IsRunning();
    Notify(claim, detached ? &TouchListener::cancelled : callback);
  }
}

void Input::CaptureTouch(const Node& captor) {
  for (const Claim& claim : std::exchange(claims_, {})) {
    if (claim.node.Get() == &captor) {
      claims_.push_back(claim);
    } else {
      Notify(claim, &TouchListener::cancelled);
    }
  }
}

bool Input::IsTouching(const Node& node) const {
  return std::ranges::any_of(claims_,
                             [&](const Claim& claim) { return claim.node.Get() == &node; });
}

void Input::Notify(const Claim& claim, Callback callback) const {
  const auto& function = (*claim.listener).*callback;
  if (claim.node && function) function(touch_);
}

void Input::TurnWheel(Vec2 position, double notches) {
  for (Node* node : ShownNodesTopFirst()) {
    const auto listener = NodeAccess::GetTouchListener(*node);
    if (!listener || !node->HitTest(position)) continue;
    // The node hit need not scroll itself: its ancestors are tried until one takes the wheel.
    for (Node* target = node; target; target = target->GetParent()) {
      if (NodeAccess::TurnWheel(*target, notches)) return;
    }
    if (listener->swallow) return;
  }
}

std::vector<Node*> Input::ShownNodesTopFirst() const {
  Scene* scene = director_.GetRunningScene();
  return scene ? NodeAccess::ListTopFirst(*scene) : std::vector<Node*>();
}

void Input::PressKey(Key key) {
  EditBox* box = GetFocus();
  if (!box) {
    if (key == Key::Back) backKey_.Emit();
  } else if (key == Key::Tab) {
    FocusNextBox();
  } else {
    box->Press(key);
  }
}

void Input::TypeText(std::string_view text) {
  if (EditBox* box = GetFocus()) box->Type(text);
}

void Input::ComposeText(std::string_view text) {
  if (EditBox* box = GetFocus()) box->Compose(text);
}

// A hidden box keeps the focus but gets no keys, and has them again once shown.
EditBox* Input::GetFocus() const { return focus_ && focus_->IsShown() ? focus_.Get() : nullptr; }

void Input::SetFocus(EditBox* box) {
  if (box == focus_.Get()) return;
  if (const auto previous = std::exchange(focus_, box)) previous->SetEditing(false);
  // SetEditing(false) may itself move the focus; then this box must not start editing.
  if (box && box == focus_.Get()) box->SetEditing(true);
}

// Among the boxes of one form: those that share the scene's child with the focused one.
void Input::FocusNextBox() {
  // The focus must not be null here; PressKey has checked it.
  Node* form = focus_.Get();
  while (form->GetParent() && form->GetParent()->GetParent()) form = form->GetParent();
  // A box directly under the scene has no form of its own, so the whole scene serves as one.
  if (form == focus_.Get()) form = form->GetParent();

  std::vector<EditBox*> boxes;
  for (Node* node : NodeAccess::ListTopFirst(*form)) {
    // Inserting at the front turns the top-first list round.
    if (auto* box = dynamic_cast<EditBox*>(node)) boxes.insert(boxes.begin(), box);
  }
  // After the last box comes the first: with boxes a, b, c and the focus on c, next is the end, so
  // a gets it.
  const auto next = std::ranges::find(boxes, focus_.Get()) + 1;
  SetFocus(next == boxes.end() ? boxes.front() : *next);
}

}  // namespace engine
