// The player's friends, those who have applied, and those the server recommends.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "client/player/Subscriptions.h"

namespace war {
class FriendProto;
}

namespace client {

struct FriendData {
  static FriendData From(const war::FriendProto& proto);

  std::string fid;  // the account
  int id = 0;       // the player's number
  std::string uname;
  int image_id = 0;
  int star = 0;
  int rank = 0;
  int dstar = 0;  // in two against two
  int drank = 0;
  qz::FriendStatus status = qz::FriendStatus::NotFriend;
};

class FriendLists {
 public:
  FriendLists();

  const std::vector<FriendData>& GetFriendData(qz::FriendType list) const;
  // Null for somebody who is not a friend.
  const FriendData* GetFriendForId(const std::string& fid) const;

  // None of these announces UPDATE_FRIEND.
  // A new friend leaves the recommendations.
  void AppendFriend(qz::FriendType list, const FriendData& entry);
  // Removes the entry from the list, and gives it back when there was one.
  std::optional<FriendData> TakeFriend(qz::FriendType list, const std::string& fid);
  // Takes the answer to a search or to a request for recommendations.
  void SetRecommended(const war::GetFriendsResponse& reply);
  // Orders the player's friends by status, then by number.
  void SortFriends();

  // Whether friend news waits for the main menu's red point, also while no menu was there to see
  // it come. Setting it announces UPDATE_FRIEND.
  bool HasFriendNews() const { return news_; }
  void SetFriendNews(bool news, bool listsChanged = false);

 protected:
  void Reset() {
    lists_.clear();
    news_ = false;
  }

 private:
  void SendGetFriendsResponse(const war::GetFriendsResponse& reply);
  void SendUpdateFriendRequest(const war::GetFriendsResponse& push);
  void SendUpdateStatusResponse(const war::FriendStatusResponse& push);

  std::map<qz::FriendType, std::vector<FriendData>> lists_;
  bool news_ = false;
  Subscriptions handlers_;
};

}  // namespace client
