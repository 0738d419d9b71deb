// The one selected object of a battle: an actor, or a button of the interface. It belongs to the
// local seat and never affects the fight.
#pragma once

#include "rules/Point.h"

namespace battle {

class FocusNode {
 public:
  virtual ~FocusNode() = default;

  virtual void ActiveFocus() = 0;
  virtual void InactiveFocus() = 0;
  // A tap on the map while this has the focus.
  virtual void DoFocus(qz::Point screenPoint) = 0;
};

class Focus {
 public:
  // Null clears the focus.
  void SetFocusNode(FocusNode* node);
  FocusNode* GetFocusNode() const { return focusNode_; }
  // For a node that is being destroyed: drops it without calling it.
  void Forget(const FocusNode& node);

  // Counted: every false needs its true.
  void SetActorCanTouch(bool can) { iActorCanTouch_ += can ? 1 : -1; }
  bool GetActorCanTouch() const { return iActorCanTouch_ >= 0; }

 private:
  FocusNode* focusNode_ = nullptr;
  int iActorCanTouch_ = 0;
};

}  // namespace battle
