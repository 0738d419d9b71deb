/*
 * Keeps one vector of entries per FriendType, filled by the server messages that the constructor
 * subscribes to. A full reply rebuilds the Mine and Apply lists, a change push edits them entry by
 * entry, and a status push alters one friend in place. Additions go through AppendFriend and
 * removals of one entry through TakeFriend; neither announces anything, so the message handlers
 * dispatch the events once their edits are done.
 */
#include "client/player/FriendLists.h"

#include <algorithm>

#include "client/app/Events.h"
#include "engine/core/Log.h"
#include "protocol/pb/FriendProto.pb.h"
#include "rules/Lookup.h"

namespace client {

using qz::FriendType;

FriendData FriendData::From(const war::FriendProto& proto) {
  return {.fid = proto.fid(),
          .id = proto.id(),
          .uname = proto.uname(),
          .image_id = proto.image_id(),
          .star = proto.star(),
          .rank = proto.rank(),
          .dstar = proto.dstar(),
          .drank = proto.drank(),
          .status = static_cast<qz::FriendStatus>(proto.status())};
}

FriendLists::FriendLists() {
  handlers_.Add<qz::RequestID::GetFriends>(this, &FriendLists::SendGetFriendsResponse);
  handlers_.Add<qz::RequestID::UpdateFriend>(this, &FriendLists::SendUpdateFriendRequest);
  handlers_.Add<qz::RequestID::UpdateStatus>(this, &FriendLists::SendUpdateStatusResponse);
}

const std::vector<FriendData>& FriendLists::GetFriendData(FriendType list) const {
  // A shared empty vector lets this const method return a reference for a list that has no map
  // entry yet, without creating one.
  static const std::vector<FriendData> kNobody;
  const auto* entries = qz::FindIn(lists_, list);
  return entries ? *entries : kNobody;
}

const FriendData* FriendLists::GetFriendForId(const std::string& fid) const {
  const std::vector<FriendData>& mine = GetFriendData(FriendType::Mine);
  const auto found = std::ranges::find(mine, fid, &FriendData::fid);
  // The pointer leads into the Mine vector, so it must not be kept across a later append, removal,
  // sort or reload.
  return found == mine.end() ? nullptr : &*found;
}

void FriendLists::AppendFriend(FriendType list, const FriendData& entry) {
  // No check for duplicates: an fid that is appended twice is stored twice.
  lists_[list].push_back(entry);
  if (list == FriendType::Mine) TakeFriend(FriendType::Recommend, entry.fid);
}

std::optional<FriendData> FriendLists::TakeFriend(FriendType list, const std::string& fid) {
  std::vector<FriendData>& entries = lists_[list];
  const auto found = std::ranges::find(entries, fid, &FriendData::fid);
  if (found == entries.end()) return std::nullopt;
  // Copied before the erase, which moves later entries into this place.
  const FriendData taken = *found;
  entries.erase(found);
  return taken;
}

void FriendLists::SetRecommended(const war::GetFriendsResponse& reply) {
  lists_[FriendType::Recommend].clear();
  for (const war::FriendProto& entry : reply.friendproto()) {
    AppendFriend(FriendType::Recommend, FriendData::From(entry));
  }
}

void FriendLists::SortFriends() {
  // The pair compares status by its enum value first and id second, so (1, 9) comes before (2, 3).
  std::ranges::stable_sort(lists_[FriendType::Mine], {}, [](const FriendData& entry) {
    return std::pair(entry.status, entry.id);
  });
}

void FriendLists::SendGetFriendsResponse(const war::GetFriendsResponse& reply) {
  // Recommend is not emptied here, but each friend appended to Mine still drops out of it.
  lists_[FriendType::Mine].clear();
  lists_[FriendType::Apply].clear();
  for (const war::FriendProto& entry : reply.friendproto()) {
    // Checked before the cast, so that a number outside the range from 0 to Apply does not become
    // a map key.
    if (entry.type() < 0 || entry.type() > qz::ToInt(FriendType::Apply)) {
      LogWarning("Skipped a friend of the unknown type {}", entry.type());
      continue;
    }
    AppendFriend(static_cast<FriendType>(entry.type()), FriendData::From(entry));
  }
  if (!GetFriendData(FriendType::Apply).empty()) SetFriendNews(true, true);
}

void FriendLists::SendUpdateFriendRequest(const war::GetFriendsResponse& push) {
  bool appended = false;
  for (const war::FriendProto& entry : push.friendproto()) {
    // In a push the type field holds a FriendChange, while in the full reply the same field holds
    // a FriendType.
    const auto change = static_cast<qz::FriendChange>(entry.type());
    if (change == qz::FriendChange::Apply || change == qz::FriendChange::Agree) {
      const auto list = change == qz::FriendChange::Apply ? FriendType::Apply : FriendType::Mine;
      AppendFriend(list, FriendData::From(entry));
      appended = true;
    } else if (change == qz::FriendChange::Delete) {
      TakeFriend(FriendType::Mine, entry.fid());
    }
  }
  // One event covers the whole push, however many entries it holds.
  SetFriendNews(appended, true);
}

void FriendLists::SetFriendNews(bool news, bool listsChanged) {
  // Stored before the event, so that a listener asking HasFriendNews gets the new value.
  news_ = news;
  qz::dispatchEvent(qz::UPDATE_FRIEND{.show = listsChanged, .RP = news});
}

void FriendLists::SendUpdateStatusResponse(const war::FriendStatusResponse& push) {
  std::vector<FriendData>& mine = lists_[FriendType::Mine];
  const auto found = std::ranges::find(mine, push.fid(), &FriendData::fid);
  // A status for somebody outside Mine is dropped without an event.
  if (found == mine.end()) return;
  found->status = static_cast<qz::FriendStatus>(push.status());
  qz::dispatchEvent(qz::UPDATE_FRIEND_STATUS{});
}

}  // namespace client
