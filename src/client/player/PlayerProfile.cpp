/*
 * Keeps the player record and the rules for signing in. SetUserData starts from an empty record
 * and raises hasRecord_; until then server pushes are dropped, and afterwards they go through
 * UpdateUserData, which merges them and announces the change. Sign-in counts and sign-in times are
 * updated by separate calls, and CanSignIn reads both.
 */
#include "client/player/PlayerProfile.h"

#include "client/app/Events.h"
#include "engine/core/Log.h"
#include "protocol/pb/UserProto.pb.h"
#include "rules/tables/ActivityInfoManager.h"

namespace client {

PlayerProfile::PlayerProfile(const ServerClock& clock) : clock_(clock) {
  handlers_.Add<qz::RequestID::GetUserData>(this, &PlayerProfile::GetUserResponse);
}

void PlayerProfile::UpdateUserData(const war::UserProto& fields) {
  Merge(fields);
  qz::dispatchEvent(qz::USERDATA_UPDATE{});
}

std::string PlayerProfile::GetNickname() const { return HasNickname() ? record_.name : "指挥官"; }

void PlayerProfile::UpdateNickname(const std::string& name) {
  record_.name = name;
  qz::dispatchEvent(qz::UPDATE_NAME{});
}

void PlayerProfile::SetPortrait(int id) {
  record_.image_id = id;
  qz::dispatchEvent(qz::PORTRAIT_UPDATE{});
}

int PlayerProfile::GetSignInDay(SignIn kind) const {
  return kind == SignIn::Month ? record_.sign_month : record_.sign_day;
}

void PlayerProfile::SetSignInMonth(int count) {
  record_.sign_month = count;
  // The day of the month less the sign-ins: on the 10th, a count of 7 gives 3 missed days.
  record_.resignTime = qz::TimeToServerDate(clock_.GetServerTime()).day - count;
}

void PlayerProfile::UpdateSignInDay(SignIn kind) {
  if (kind == SignIn::Month) {
    // Goes through SetSignInMonth so that the missed days are worked out again with the new count.
    SetSignInMonth(record_.sign_month + 1);
  } else if (record_.sign_day < qz::kSignInDays) {
    ++record_.sign_day;
  }
}

std::optional<qz::TimeStamp> PlayerProfile::GetSignInTime(SignIn kind) const {
  return kind == SignIn::Month ? record_.signMonthDate : record_.signInTime;
}

// Leaves the count alone; UpdateSignInDay changes that.
void PlayerProfile::UpdateSignInTime(SignIn kind) {
  (kind == SignIn::Month ? record_.signMonthDate : record_.signInTime) = clock_.GetServerTime();
}

bool PlayerProfile::CanSignIn(SignIn kind) const {
  const int count = GetSignInDay(kind);
  // The seven-day series ends for good once its count is full, while the month has no such limit
  // here.
  if (kind == SignIn::SevenDay && count >= qz::kSignInDays) return false;
  // A count of 0 allows the sign-in without looking at the time.
  return count == 0 || clock_.IsNewDaySince(GetSignInTime(kind));
}

void PlayerProfile::SetUserData(const war::UserProto& record) {
  // Emptied first, because Merge leaves unset fields as they are and would keep values of the
  // earlier record. signInTime and resignTime are not filled by Merge, so they start afresh.
  record_ = {};
  hasRecord_ = true;
  Merge(record);
}

void PlayerProfile::Merge(const war::UserProto& fields) {
  // The presence checks tell an unset field from one set to 0: a message holding only image_id
  // changes nothing else, while a sign_day of 0 does reset that count.
  if (fields.has_id()) record_.id = fields.id();
  if (fields.has_uid()) record_.uid = fields.uid();
  if (fields.has_name()) record_.name = fields.name();
  if (fields.has_image_id()) record_.image_id = fields.image_id();
  if (fields.has_sign_day()) record_.sign_day = fields.sign_day();
  if (fields.has_sign_month()) record_.sign_month = fields.sign_month();
  if (fields.has_advertis()) record_.advertis = fields.advertis();
  if (fields.has_pay_arena()) record_.pay_arena = fields.pay_arena();
  if (fields.has_reset()) record_.reset = fields.reset();
  if (fields.has_invite()) record_.invite = fields.invite();
  if (fields.has_invited_num()) record_.invited_num = fields.invited_num();
  if (fields.has_signmonthdate()) record_.signMonthDate = fields.signmonthdate();
}

void PlayerProfile::GetUserResponse(const war::GetUserResponse& push) {
  if (hasRecord_) {
    UpdateUserData(push.userproto());
  } else {
    LogWarning("Ignored a player record that came before the join");
  }
}

void PlayerProfile::Reset() {
  record_ = {};
  hasRecord_ = false;
  onlineAwardTime_ = 0;
}

}  // namespace client
