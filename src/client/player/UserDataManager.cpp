/*
 * Joins the player to the game and keeps the joined state. JoinGame and the session's rejoin both
 * go through SendJoin, which signs the request; OnJoinGame sorts the replies, lets RetryJoin
 * repeat a refused rejoin, and has StoreJoinReply fill the bases before JOIN_GAME is announced.
 * The key from the login stays in joinKey_ for later rejoins until ClearValue drops it. The
 * server's constants arrive by a push of their own and go into the shared qz::Rules().
 */
#include "client/player/UserDataManager.h"

#include "client/app/App.h"
#include "client/app/Events.h"
#include "client/app/Services.h"
#include "client/net/Servlets.h"
#include "client/player/Replies.h"
#include "engine/core/Log.h"
#include "protocol/PulibcFunc.h"
#include "protocol/pb/MessageProto.pb.h"
#include "protocol/pb/UserProto.pb.h"
#include "rules/tables/CommonInfoManager.h"

namespace client {

// Each base is handed the earlier bases that it depends on.
UserDataManager::UserDataManager()
    : GameControl(qz::GameControlType::Login),
      PlayerProfile(static_cast<ServerClock&>(*this)),
      Inventory(static_cast<ServerClock&>(*this)),
      ChestSlots(*this, *this),
      BattleRecords(static_cast<PlayerProfile&>(*this)),
      Conversations(static_cast<FriendLists&>(*this)),
      ListCache(static_cast<ServerClock&>(*this)) {
  handlers_.Add<qz::RequestID::JoinGame>(this, &UserDataManager::OnJoinGame);
  handlers_.Add<qz::RequestID::GetConstant>(this, &UserDataManager::GetConstantResponse);
  // Until the login has set didGetAllData_, a lost link is not joined again. A rejoin signs with
  // the key that JoinGame stored, so it needs no new login.
  g_Net->SetSession({.canRejoin = [this] { return didGetAllData_; },
                     .rejoin = [this] { SendJoin(GetUId(), /*isLogin=*/false); }});
}

UserDataManager& UserDataManager::GetInstance() { return *App::Get().user; }

void UserDataManager::JoinGame(const std::string& account, const std::string& key) {
  joinKey_ = key;
  SendJoin(account, /*isLogin=*/true);
}

std::optional<SubmitUserData> UserDataManager::GetSubmitUserData() const {
  if (!HasUserData() || !server_) return std::nullopt;
  return SubmitUserData{.roleId = GetUId(),
                        .roleName = GetNickname(),
                        .roleCTime = createTime_,
                        .zoneId = server_->id,
                        .zoneName = server_->name};
}

bool UserDataManager::IsAchieveReached(int aid) const {
  const AchievementData* achievement = GetAchievements(aid);
  // An unknown achievement counts as not reached; every state but Incomplete counts as reached.
  return achievement && achievement->receive != qz::AchieveState::Incomplete;
}

// The times of the last joins stay, so that a login right after a logout still gets a later time
// than the join before it. The constants' flag stays as well.
void UserDataManager::ClearValue(qz::GameControlType /*level*/) {
  didJoinGame_ = false;
  didGetAllData_ = false;
  status_ = qz::BattleState::Idle;
  server_.reset();
  joinKey_.clear();
  retriedJoin_ = false;
  // A retry that still waits for the server's time would otherwise send a join after the logout,
  // signed with the emptied key.
  relearning_.Cancel();
  PlayerProfile::Reset();
  Army::Reset();
  Inventory::Reset();
  ChestSlots::Reset();
  Milestones::Reset();
  BattleRecords::Reset();
  FriendLists::Reset();
  Invitations::Reset();
  Conversations::Reset();
  Mailbox::Reset();
  ListCache::Reset();
}

std::string UserDataManager::SignWithAccountKey(std::string_view text) const {
  return protocol::PulibcFunc(joinKey_).GetSignStr(text);
}

void UserDataManager::SendJoin(const std::string& account, bool isLogin) {
  war::UserLoginRequest request;
  request.set_islogin(isLogin ? 1 : 0);
  request.set_uid(account);
  // Each join is at least one second later than the last: with 500 sent before and the clock still
  // at 500, this one says 501; with the clock at 510, it says 510.
  lastJoinTime_ = std::max(GetLearnedServerTime(), lastJoinTime_ + 1);
  request.set_now(lastJoinTime_);
  // The signature covers the time, so it is made after set_now and from the request's own value.
  request.set_sign(protocol::PulibcFunc(joinKey_).GetSignStr(
      protocol::JoinGameText(request.now(), account, isLogin)));
  g_Net->Send<qz::RequestID::JoinGame>(request);
}

void UserDataManager::OnJoinGame(const war::UserLoginResponse& reply,
                                 const war::UserLoginRequest* sent) {
  if (!sent) {
    LogWarning("Ignored the reply to a join that was not sent");
    return;
  }
  if (qz::Is(reply.state(), qz::ErrorCode::VERIFY_ABNORMAL)) {
    // A refused join is not taken, so the next need not pass its time, which may be far ahead.
    lastJoinTime_ = lastTakenJoinTime_;
    if (RetryJoin(*sent)) return;
  }
  if (!CheckSuccess(reply.state())) return;
  // The join was taken, so a later refusal may be retried once again.
  retriedJoin_ = false;
  // Comes before the check for a record: a join taken without one has used up its time all the
  // same.
  lastTakenJoinTime_ = std::max(lastTakenJoinTime_, sent->now());
  if (!reply.has_userproto()) {
    Prompts::GetInstance().Alert(qz::w("a00116"), /*isError=*/true);
    return;
  }
  // The record must be stored before the lines below, which ask for battle data by its id, and
  // before the event, whose listeners read it.
  StoreJoinReply(reply);
  // The request decides, not the reply. A login still has to fetch its initial data, while a
  // rejoin already has it and only starts the heartbeat.
  if (sent->islogin()) {
    RequestBattleData(GetUserData().id);
  } else {
    g_Net->StartHeartbeat();
  }
  qz::dispatchEvent(qz::JOIN_GAME{});
}

// The server refuses a join whose time strays far from its clock with the same code as one that is
// wrongly signed; for a clock that the game has lost track of since the login, as while the device
// slept, the second try will do. A login has just learned the time.
bool UserDataManager::RetryJoin(const war::UserLoginRequest& sent) {
  // The flag is raised only for a rejoin, since a login returns before the exchange. A second
  // refusal finds it raised, returns false, and its error is shown.
  if (sent.islogin() != 0 || std::exchange(retriedJoin_, true)) return false;
  // The request is captured by value, because the answer comes after the reply's handler has
  // returned. If the list carries no time, the join is still repeated, with the clock as it was.
  relearning_ = servlets::GetServers([this, sent](const servlets::ServerList& list) {
    if (list.time) SetServerTime(*list.time);
    SendJoin(sent.uid(), sent.islogin() != 0);
  });
  return true;
}

void UserDataManager::StoreJoinReply(const war::UserLoginResponse& reply) {
  SetUserData(reply.userproto());
  TakeSpendingLog(reply.userproto());
  SetStatus(static_cast<qz::BattleState>(reply.status()));
  if (reply.has_system_time()) SetServerTime(reply.system_time());
  SetCreateTime(reply.c_time());
  // The flag is still false only on the first join since ClearValue, so a rejoin leaves the online
  // award's time alone; it is raised below for that reason.
  if (!didJoinGame_) UpdateOnlineAwardTime();
  SetSignInDay(reply.sign_day());
  if (reply.has_sign_time()) SetSignInTime(reply.sign_time());
  SetSignInMonth(reply.userproto().sign_month());
  didJoinGame_ = true;
}

void UserDataManager::GetConstantResponse(const war::GetConstantResponse& push) {
  for (const war::ConstantProto& constant : push.constants()) {
    // A constant that is not accepted is logged and skipped, and the rest still apply. The flag
    // below is set either way.
    if (!qz::CommonInfoManager::InitConstant(qz::Rules(), constant.key(), constant.value())) {
      LogWarning("Ignored the server's constant {} = \"{}\"", constant.key(), constant.value());
    }
  }
  didInitConstant_ = true;
}

}  // namespace client
