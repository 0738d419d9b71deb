// Hands touches, the wheel and the keyboard to the running scene. The window feeds it, and so does
// the test driver. Positions are in world space.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/input/Touch.h"
#include "engine/scene/NodeRef.h"

namespace engine {

class Director;
class EditBox;

// SelectAll is Ctrl+A.
enum class Key { Back, Enter, Tab, Backspace, Delete, Left, Right, Home, End, SelectAll };

class Input {
 public:
  explicit Input(Director& director) : director_(director) {}

  void TouchDown(Vec2 position);
  void TouchMove(Vec2 position);
  void TouchUp(Vec2 position);
  void CancelTouch();
  // Cancels the touch for every other node that has claimed it.
  void CaptureTouch(const Node& captor);
  // Whether the node claimed the touch in progress.
  bool IsTouching(const Node& node) const;
  // The wheel goes to the topmost scroll view under the pointer that no dialog covers.
  void TurnWheel(Vec2 position, double notches);

  // Back first ends the editing of a text; only otherwise is it the back key.
  void PressKey(Key key);
  void TypeText(std::string_view text);
  // What an input method shows before the player has chosen.
  void ComposeText(std::string_view text);
  Token OnBackKey(std::function<void()> listener) { return backKey_.Connect(std::move(listener)); }

  // The box that has the keyboard, or null.
  EditBox* GetFocus() const;
  void SetFocus(EditBox* box);

 private:
  struct Claim {
    NodeRef<Node> node;
    std::shared_ptr<const TouchListener> listener;
  };
  using Callback = std::function<void(const Touch&)> TouchListener::*;

  std::vector<Node*> ShownNodesTopFirst() const;
  void Notify(const Claim& claim, Callback callback) const;
  void EndTouch(Callback callback);
  void FocusNextBox();

  Director& director_;
  Touch touch_;
  std::vector<Claim> claims_;
  NodeRef<EditBox> focus_;
  Signal<> backKey_;
};

}  // namespace engine
