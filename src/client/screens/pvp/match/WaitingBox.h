// The box in which the player waits for others, or answers a friend: two portraits and a clock.
#pragma once

#include <string>

#include "client/ui/BaseDlg.h"
#include "rules/enums/BattleEnums.h"

namespace client {

class WaitingBox : public BaseDlg {
 protected:
  WaitingBox(qz::UIModule id, qz::RoomType mode) : BaseDlg(id), mode_(mode) {}

  void onCreate() override;
  void onEnter() override;
  // The game is leaving the screen.
  virtual void OnBackground() = 0;

  qz::RoomType GetMode() const { return mode_; }
  // Puts a friend in the place of the unknown opponent.
  void ShowFriend(const std::string& fid);
  // Turns the box into a question, with "Button_cancel" and "Button_confirm". The friend's name
  // goes where the sentence has "%s".
  void ShowInvitation(const std::string& sentence, const std::string& fid);

 private:
  void StartClock();

  qz::RoomType mode_;
};

}  // namespace client
