// The player's friends, the recommended players and the applications, on three tabs.
#pragma once

#include <set>
#include <string>

#include "client/ui/BaseDlg.h"
#include "rules/enums/SocialEnums.h"

namespace war {
class GetFriendsResponse;
}

namespace client {

class SideTabs;
struct FriendCall;
struct FriendData;

class FriendLayer final : public BaseDlg {
 public:
  FriendLayer() : BaseDlg(qz::UIModule::Friend, Backdrop::Picture) {}

  // Asks for the friends and the applications anew.
  static void RequestFriends();

 private:
  void onCreate() override;
  void onEnter() override;
  void onExit() override;

  Node& GetPanel(qz::FriendType type) const;
  void ShowPanel(qz::FriendType type);
  void Rebuild(qz::FriendType type);
  void WireRow(Node& row, qz::FriendType type, const FriendData& entry);
  void SlideOut(qz::FriendType type, const std::string& fid);
  void ShowCount();

  void OnListsChanged();
  void OnAddFriend(int state, const FriendCall* call);
  void OnPlayersFound(const war::GetFriendsResponse& reply);

  SideTabs* tabs_ = nullptr;
  std::set<qz::FriendType> shownBefore_;
};

}  // namespace client
