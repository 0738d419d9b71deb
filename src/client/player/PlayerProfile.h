// The player record: name, portrait and the counters of signing in. A logout empties it, so the
// next login starts with no trace of the last player.
#pragma once

#include <string>

#include "client/player/ServerClock.h"
#include "client/player/Subscriptions.h"

namespace war {
class UserProto;
}

namespace client {

struct UserData {
  int id = 0;        // the player's number; 0 before the first join
  std::string uid;   // the account
  std::string name;  // empty until chosen
  int image_id = 0;
  int sign_day = 0;
  int sign_month = 0;
  int advertis = 0;   // video adverts left today
  int pay_arena = 0;  // 1 while an arena ticket is held
  int reset = 0;      // 1 while a season reset is due
  int invite = 0;     // the inviter's number; 0 for none
  int invited_num = 0;
  std::optional<qz::TimeStamp> signInTime;     // of the last seven-day sign-in
  std::optional<qz::TimeStamp> signMonthDate;  // of the last month sign-in
  int resignTime = 0;                          // days of this month that were missed
};

enum class SignIn { SevenDay, Month };

class PlayerProfile {
 public:
  explicit PlayerProfile(const ServerClock& clock);

  const UserData& GetUserData() const { return record_; }
  bool HasUserData() const { return hasRecord_; }
  const std::string& GetUId() const { return record_.uid; }
  // Takes the fields that are set, and announces USERDATA_UPDATE.
  void UpdateUserData(const war::UserProto& fields);

  // A placeholder until the player has chosen one.
  std::string GetNickname() const;
  bool HasNickname() const { return !record_.name.empty(); }
  // Announces UPDATE_NAME.
  void UpdateNickname(const std::string& name);

  int GetPortrait() const { return record_.image_id; }
  // Announces PORTRAIT_UPDATE.
  void SetPortrait(int id);

  void SetPayArena(bool holdsTicket) { record_.pay_arena = holdsTicket ? 1 : 0; }
  int GetWatchAdvertisTime() const { return record_.advertis; }
  void SetWatchAdvertisTime(int count) { record_.advertis = count; }

  int GetSignInDay(SignIn kind = SignIn::SevenDay) const;
  void SetSignInDay(int count) { record_.sign_day = count; }
  // Also works out the days that were missed.
  void SetSignInMonth(int count);
  // Counts one more; the seven-day count stops at 7.
  void UpdateSignInDay(SignIn kind);
  int GetResignDay() const { return record_.resignTime; }
  void SetResignDay(int days) { record_.resignTime = days; }

  std::optional<qz::TimeStamp> GetSignInTime(SignIn kind) const;
  void SetSignInTime(qz::TimeStamp time) { record_.signInTime = time; }
  // Stamps it with the server's time.
  void UpdateSignInTime(SignIn kind);
  // Whether today's sign-in of that kind is still to be made.
  bool CanSignIn(SignIn kind) const;

  // Whence the time online counts for the next reward: the join, or the last such claim.
  qz::TimeStamp GetOnlineAwardTime() const { return onlineAwardTime_; }
  void UpdateOnlineAwardTime() { onlineAwardTime_ = clock_.GetServerTime(); }

 protected:
  void SetUserData(const war::UserProto& record);
  void Reset();

 private:
  void Merge(const war::UserProto& fields);
  void GetUserResponse(const war::GetUserResponse& push);

  const ServerClock& clock_;
  UserData record_;
  bool hasRecord_ = false;
  qz::TimeStamp onlineAwardTime_ = 0;
  Subscriptions handlers_;
};

}  // namespace client
