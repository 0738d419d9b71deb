// Sign-ins, the monthly activities and invitations.
#include <algorithm>

#include "server/Lists.h"
#include "server/handlers/Handlers.h"

namespace server {
namespace {

using qz::ActConditionType;
using qz::ErrorCode;
using qz::RequestID;

// The reward goes by the number of sign-ins so far, not by the date, so a missed day only delays
// the next one. Someone with 3 sign-ins gets the reward of day 4. Once the table has no further
// day, the answer is the same as for a second sign-in today.
ErrorCode NewSignIn(const Call& call, const war::NoBody&) {
  const Calendar& calendar = call.game.calendar;
  Player player = call.Edit();
  const int day = player.User().sign_day() + 1;
  const qz::ItemAmount* reward = call.Tables().activities.GetSignInfo(day);
  if (!reward || calendar.Today() <= calendar.DayOf(player.record.sign_time())) {
    return ErrorCode::RECEIVED_ALREADY;
  }
  player.User().set_sign_day(day);
  player.record.set_sign_time(calendar.Now());
  player.Grant({*reward});
  player.Count(Deed::SignIn);
  return ErrorCode::SUCCESS;
}

war::GetSignMonthResponse GetMonthSignList(const Call& call, const war::NoBody&) {
  war::GetSignMonthResponse response;
  for (const auto& [day, reward] : call.game.content.monthSignIn) {
    // The table can go beyond the month: a reward for day 31 is left out in a month of 30 days.
    if (day <= call.game.calendar.DaysInMonth()) response.add_item(qz::MakeItemStr({reward}));
  }
  return response;
}

// A missed day is signed for diamonds, so that a new player cannot take the whole month at once.
constexpr int kMakeUpPrice = 30;

// Signs for today or, when that is done, for a day of the month that was missed.
ErrorCode MonthSignIn(const Call& call, const war::NoBody&) {
  const Calendar& calendar = call.game.calendar;
  Player player = call.Edit();
  war::UserProto& user = player.User();
  const bool signedToday = calendar.Today() <= calendar.DayOf(user.signmonthdate());
  const int count = user.sign_month() + 1;
  const qz::ItemAmount* reward = qz::FindIn(call.game.content.monthSignIn, count);
  // `count` is how many days would be signed after this. Today's free signing is held only to the
  // length of the month, while a paid one may not pass today's date. On the 10th with 4 days
  // signed, the first call gives reward 5 for free, the next five cost 30 diamonds each, and then
  // 11 is over 10 and refused.
  if (!reward || count > (signedToday ? calendar.DayOfMonth() : calendar.DaysInMonth())) {
    return ErrorCode::RECEIVED_ALREADY;
  }
  if (signedToday) {
    // Paid before the count moves, so a refused payment leaves the month as it was.
    const ErrorCode payment = player.Pay({{qz::ItemID::Diamond, kMakeUpPrice}});
    if (payment != ErrorCode::SUCCESS) return payment;
  }
  user.set_sign_month(count);
  user.set_signmonthdate(calendar.Now());
  player.Grant({*reward});
  player.Count(Deed::SignIn);
  return ErrorCode::SUCCESS;
}

// A step is known by its activity and its number together, as step numbers start again at 1 in
// each activity.
bool IsClaimed(const PlayerRecord& record, int activityId, int stepId) {
  return std::ranges::any_of(record.this_month().claimed_steps(), [=](const auto& claim) {
    return claim.type() == activityId && claim.id() == stepId;
  });
}

// How far the player has come, in the unit of the step's target. A condition without a case gives
// 0, which falls short of every target above 0.
int Attained(const PlayerRecord& record, ActConditionType condition) {
  switch (condition) {
    case ActConditionType::Rank:
      return std::max(record.single_stats().max_star(), record.double_stats().max_star());
    case ActConditionType::Arena:
      return CountIn(record.progress(), qz::ToInt(Deed::BestArenaRun));
    case ActConditionType::Consume: {
      int spent = 0;
      // The amounts are subtracted, so entries of -30 and -20 add up to 50 spent.
      for (const war::ItemLoggerProto& entry : record.this_month().spending()) spent -= entry.num();
      return spent;
    }
  }
  return 0;
}

void ListSteps(const PlayerRecord& record, const ActivityInfo& info, war::ActivityProto& activity) {
  for (const auto& [target, award] : info.steps) {
    war::ActivityStepProto& step = *activity.add_activityproto();
    // The new step is already counted, so the first gets 1. Claims are stored under this number
    // and GetActivityAward looks the step up by it, so changing the order of an activity's steps
    // would move claims already made this month to other steps.
    step.set_id(activity.activityproto_size());
    for (const qz::ItemAmount& item : award) step.add_award(qz::MakeItemStr({item}));
    war::ActivityConditionProto& condition = *step.add_conditions();
    condition.set_id(qz::ToInt(info.condition));
    condition.set_value(target);
    step.set_result(IsClaimed(record, info.id, step.id()));
  }
}

// The game tells an activity's kind from its condition, so no `type` is sent.
war::GetActivityResponse GetActivityList(const Call& call, const war::NoBody&) {
  war::GetActivityResponse response;
  for (const auto& [id, info] : call.game.content.activities) {
    war::ActivityProto& activity = *response.add_activityproto();
    activity.set_id(id);
    activity.set_name(info.name);
    activity.set_icon(std::to_string(info.icon));
    activity.set_desc(info.desc);
    activity.set_start_time(call.game.calendar.MonthStart());
    activity.set_end_time(call.game.calendar.MonthEnd());
    ListSteps(call.Record(), info, activity);
  }
  return response;
}

war::ActivityOverListResponse GetActivityOverList(const Call& call, const war::NoBody&) {
  war::ActivityOverListResponse response;
  *response.mutable_over() = call.Record().this_month().claimed_steps();
  return response;
}

ErrorCode GetActivityAward(const Call& call, const war::GetActivityAwardRequest& request) {
  const ActivityInfo* activity = qz::FindIn(call.game.content.activities, request.type());
  const auto* step = activity ? qz::AtPosition(activity->steps, request.id()) : nullptr;
  Player player = call.Edit();
  // `step` is null whenever `activity` is, so this test also guards the uses of `activity` below.
  // Reaching the target exactly is enough.
  if (!step || Attained(player.record, activity->condition) < step->target) return ErrorCode::FAIL;
  if (IsClaimed(player.record, activity->id, request.id())) return ErrorCode::RECEIVED_ALREADY;

  war::ActivityOverProto& claim = *player.record.mutable_this_month()->add_claimed_steps();
  claim.set_type(activity->id);
  claim.set_id(request.id());
  claim.set_ctime(call.game.calendar.Now());
  player.Grant(step->award);
  return ErrorCode::SUCCESS;
}

// The guest gets the first reward of the table, the inviter the next one that is due.
ErrorCode InviteFriend(const Call& call, const war::GetInviteWardRequest& request) {
  if (call.Record().user().invite() != 0) return ErrorCode::RECEIVED_ALREADY;
  if (request.invited() == call.player) return ErrorCode::INVITE_SELF;
  if (!call.game.players.Exists(request.invited())) return ErrorCode::INVITE_ID_INVALID;
  const auto& rewards = call.Tables().activities.GetInviteInfos();

  Player guest = call.Edit();
  guest.User().set_invite(request.invited());
  if (!rewards.empty()) {
    guest.AddMail("邀请奖励", "欢迎加入！这是给你的见面礼。", {rewards.begin()->second});
  }

  Player inviter = call.game.Edit(request.invited());
  const int count = inviter.User().invited_num() + 1;
  // The inviter's number grows only when the table has a reward for it. With rewards for 1 to 5,
  // the sixth guest finds none: the number stays at 5, no mail goes to the inviter, and the
  // request still succeeds. The keys must therefore run without a gap, or the rewards stop at it.
  if (const qz::ItemAmount* reward = qz::FindIn(rewards, count)) {
    inviter.User().set_invited_num(count);
    inviter.AddMail("邀请奖励", guest.User().name() + "接受了你的邀请，请领取奖励。", {*reward});
  }
  return ErrorCode::SUCCESS;
}

}  // namespace

void AddActivityRoutes(Router& router) {
  router.Add<RequestID::NewSignIn>(NewSignIn);
  router.Add<RequestID::GetMonthSignList>(GetMonthSignList);
  router.Add<RequestID::MonthSignIn>(MonthSignIn);
  router.Add<RequestID::GetActivityList>(GetActivityList);
  router.Add<RequestID::GetActivityOverList>(GetActivityOverList);
  router.Add<RequestID::GetActivityAward>(GetActivityAward);
  router.Add<RequestID::InviteFriend>(InviteFriend);
}

}  // namespace server
