// The base of the dialogs that unlock a hero, a skill or a unit, which then flies to its place in
// the screen below.
#pragma once

#include "client/ui/BaseDlg.h"

namespace client {

class UnlockDlg : public BaseDlg {
 protected:
  // `iconPos` is where the flight ends, in the world.
  UnlockDlg(qz::UIModule id, Vec2 iconPos) : BaseDlg(id), iconPos_(iconPos) {}

  // The layout has "Image_bg", and in it "Node_subject" at the middle of what is unlocked.
  void LoadPanel(std::string_view layout);
  virtual void PlayUnlockAnim();
  // Where, in the panel's parent, the trail sets off and the flash plays: by default both at the
  // middle of what is unlocked.
  virtual Vec2 GetTrailStart() const;
  virtual Vec2 GetFlashPoint() const { return GetTrailStart(); }
  // The flight has ended, and the dialog is about to close.
  virtual void Announce() = 0;

  bool canClick = true;  // while false, a touch outside does not close the dialog

 private:
  Vec2 iconPos_;
};

}  // namespace client
