// The player's data as the server last sent it: `g_User->GetItemNum(qz::ItemID::Gold)`.
// Each of its bases keeps one topic, handles that topic's messages and announces the changes;
// this class adds joining the game. Pointers into it hold only until the next message: keep ids.
#pragma once

#include <string>
#include <string_view>

#include "client/player/Army.h"
#include "client/player/BattleRecords.h"
#include "client/player/ChestSlots.h"
#include "client/player/Conversations.h"
#include "client/player/FriendLists.h"
#include "client/player/Inventory.h"
#include "client/player/Invitations.h"
#include "client/player/ListCache.h"
#include "client/player/Mailbox.h"
#include "client/player/Milestones.h"
#include "client/player/PlayerProfile.h"
#include "client/player/ServerClock.h"
#include "rules/enums/BattleEnums.h"
#include "rules/tables/PlayerProgress.h"

namespace client {

// The player as the native side is told of them.
struct SubmitUserData {
  std::string roleId;
  std::string roleName;
  int roleLevel = 1;
  qz::TimeStamp roleCTime = 0;
  int zoneId = 0;
  std::string zoneName;
};

class UserDataManager final : public GameControl,
                              public qz::PlayerProgress,
                              public ServerClock,
                              public PlayerProfile,
                              public Army,
                              public Inventory,
                              public ChestSlots,
                              public Milestones,
                              public BattleRecords,
                              public FriendLists,
                              public Invitations,
                              public Conversations,
                              public Mailbox,
                              public ListCache {
 public:
  UserDataManager();
  static UserDataManager& GetInstance();

  // The answer is JOIN_GAME, followed by the events of the initial data. The key, which the
  // account service handed out at the login, signs this join and the rejoins after lost links.
  void JoinGame(const std::string& account, const std::string& key);
  bool DidJoinGame() const { return didJoinGame_; }
  // Signs a request of the account service with the account's own key, as the joins are signed.
  std::string SignWithAccountKey(std::string_view text) const;
  // Set by the login once the initial data is in; only then is a lost link joined again.
  bool DidGetAllData() const { return didGetAllData_; }
  void SetDidGetAllData() { didGetAllData_ = true; }
  // Whether the server's constants have arrived; they hold until the game ends, logouts included.
  bool DidInitConstant() const { return didInitConstant_; }

  qz::BattleState GetStatus() const { return status_; }
  void SetStatus(qz::BattleState status) { status_ = status; }
  const std::optional<ServerInfo>& GetServerData() const { return server_; }
  void SetServerData(const ServerInfo& server) { server_ = server; }
  void SetCreateTime(qz::TimeStamp time) { createTime_ = time; }
  // Needs a record and a chosen server.
  std::optional<SubmitUserData> GetSubmitUserData() const;

  bool IsMissionCleared(int missionId) const override { return GetMissionData(missionId); }
  bool OwnsUnit(int unitId) const override { return GetUnitData(unitId) != nullptr; }
  bool IsAchieveReached(int aid) const override;

  // Forgets all but the record and the clock.
  void ClearValue(qz::GameControlType level) override;

 private:
  void SendJoin(const std::string& account, bool isLogin);
  void OnJoinGame(const war::UserLoginResponse& reply, const war::UserLoginRequest* sent);
  // Learns the server's time again from the account service, and sends a refused rejoin once more.
  bool RetryJoin(const war::UserLoginRequest& sent);
  void StoreJoinReply(const war::UserLoginResponse& reply);
  void GetConstantResponse(const war::GetConstantResponse& push);

  bool didJoinGame_ = false;
  bool didGetAllData_ = false;
  bool didInitConstant_ = false;
  qz::BattleState status_ = qz::BattleState::Idle;
  std::optional<ServerInfo> server_;
  qz::TimeStamp createTime_ = 0;
  std::string joinKey_;  // a secret: never logged
  // The server takes each join once, so two within a second must differ in their time.
  qz::TimeStamp lastJoinTime_ = 0;
  qz::TimeStamp lastTakenJoinTime_ = 0;  // of the last join that the server took
  bool retriedJoin_ = false;             // since the last join that was taken
  Token relearning_;
  Subscriptions handlers_;
};

inline constexpr Global<UserDataManager> g_User;

}  // namespace client
