// The room of a 2v2 team: the leader invites a friend and starts the match, and either may leave.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "client/app/Screens.h"
#include "client/ui/BaseDlg.h"

namespace war {
class ExitTeamResponse;
class JoinTeamResponse;
}  // namespace war

namespace client {

struct FriendData;

class TeamReadyLayer final : public BaseDlg {
 public:
  explicit TeamReadyLayer(const screen::TeamReadyRoom& room)
      : BaseDlg(room.kId, Backdrop::Picture), room_(room) {}

 private:
  void onCreate() override;
  void onEnter() override;
  void setCloseBtn(Widget& button) override;
  void OnReturnPressed() override;

  struct Seated {
    std::string name;
    int portrait = 0;
    int star = 0;  // in two against two
    int rank = 0;
  };

  // Slots count from 1; the leader has the first.
  Node& ClearSlot(int slot);
  void ShowSelf(int slot);
  void ShowFriend(int slot, const FriendData* entry);
  void ShowPlayer(Node& place, const Seated& player);

  void ShowFriendList();
  void Invite(const std::string& fid);
  void SetInvited(const std::string& fid, bool invited);

  void OnJoinTeam(const war::JoinTeamResponse& reply);
  void OnQuitTeam(const war::ExitTeamResponse& reply);
  void OnStartMatch(int state);

  screen::TeamReadyRoom room_;
  bool isFull_ = false;
  bool friendsChanged_ = false;
  std::set<std::string> justInvited_;
  std::vector<int> members_;  // the numbers of those in the room, as the server last named them
};

}  // namespace client
