/*
 * Checks friend actions against the player's own data and sends those that pass. Apply, Agree and
 * Delete share one request and differ in the change and the list they name; Duel opens the screen
 * for a friendly battle instead.
 */
#include "client/screens/social/FriendActions.h"

#include "client/app/ModuleControl.h"
#include "client/app/Services.h"
#include "client/player/UserDataManager.h"
#include "client/ui/toolkit/Toast.h"
#include "protocol/pb/FriendProto.pb.h"

namespace client::friends {
namespace {

using qz::ErrorCode;
using qz::FriendChange;
using qz::FriendType;

bool IsListFull() {
  // A list exactly at the limit is already full.
  return std::ssize(g_User->GetFriendData(FriendType::Mine)) >= qz::Rules().MAX_FRIEND_NUM;
}

void Send(const FriendCall& call) {
  war::AddFriendRequest request;
  request.set_fid(call.fid);
  request.set_type(qz::ToInt(call.type));
  // The request takes only the type and the id, so the whole call goes along beside it.
  g_Net->Send<qz::RequestID::AddFriend>(request, call);
}

}  // namespace

void Apply(const std::string& fid) {
  if (IsListFull()) return qz::alertErrorMsg(ErrorCode::MY_FRIEND_MAX);
  if (fid == g_User->GetUId()) return qz::alertErrorMsg(ErrorCode::INVALID_FRIEND);
  Send({FriendChange::Apply, FriendType::Recommend, fid});
}

void Agree(const std::string& fid) {
  if (IsListFull()) return qz::alert(qz::w("a00085"));
  Send({FriendChange::Agree, FriendType::Apply, fid});
}

void Delete(FriendType list, const std::string& fid) { Send({FriendChange::Delete, list, fid}); }

void Duel(const std::string& fid) {
  const FriendData* entry = g_User->GetFriendForId(fid);
  if (!entry) return qz::alert(qz::w("a00086"));
  if (entry->status == qz::FriendStatus::OffLine)
    return qz::alertErrorMsg(ErrorCode::FRIEND_OFFLINE);
  // Offline has its own message above; whatever else is not online counts as busy.
  if (entry->status != qz::FriendStatus::OnLine) return qz::alertErrorMsg(ErrorCode::FRIEND_BUSY);
  g_MC->OpenModule(screen::BattleFriendReady{.bSend = true, .fid = fid});
}

}  // namespace client::friends
