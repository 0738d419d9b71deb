// What a sender leaves with a request for the handlers of its reply, by message id. Replies do not
// say what they answer, so the data is matched by id and order; a push of that id takes it too.
#pragma once

#include <string>

#include "protocol/MessageTable.h"
#include "rules/enums/SocialEnums.h"

namespace client {

struct NoCallerData {};

struct MailCall {
  bool bGetAll = true;  // the reply is the whole mailbox
};

struct TaskListCall {
  bool init = true;  // the reply is the whole list of the day
};

// The row of a list whose reward is claimed.
struct RewardCall {
  int taskId = 0;  // a task or an achievement
  int index = 0;
};

struct FriendCall {
  qz::FriendChange type{};
  qz::FriendType panelIndex{};  // the list that holds the entry
  std::string fid;
};

// Under these ids the request itself is the caller data, and is kept without being asked.
constexpr bool KeepsRequest(qz::RequestID id) {
  using enum qz::RequestID;
  for (const auto kept :
       {JoinGame,          ChangeName,   UnitUnlock,     BuyStore,     UseMapSkin,
        GetBattleData,     HeroEvo,      HeroEquipSkill, SkillEvo,     OpenBox,
        ReceiveBox,        GetRankList,  GetMyRank,      ReceiveMail,  GetActivityAward,
        GameMissionResult, InviteFriend, GetStore,       StoreOpenBox, ExchangeDebris}) {
    if (id == kept) return true;
  }
  return false;
}

template <qz::RequestID Id>
struct CallerDataOf : std::conditional<KeepsRequest(Id), protocol::Request<Id>, NoCallerData> {};

template <>
struct CallerDataOf<qz::RequestID::GetMail> : std::type_identity<MailCall> {};
template <>
struct CallerDataOf<qz::RequestID::GetTaskList> : std::type_identity<TaskListCall> {};
template <>
struct CallerDataOf<qz::RequestID::TaskReward> : std::type_identity<RewardCall> {};
template <>
struct CallerDataOf<qz::RequestID::RewardAchievement> : std::type_identity<RewardCall> {};
template <>
struct CallerDataOf<qz::RequestID::AddFriend> : std::type_identity<FriendCall> {};

template <qz::RequestID Id>
using CallerData = typename CallerDataOf<Id>::type;

}  // namespace client
