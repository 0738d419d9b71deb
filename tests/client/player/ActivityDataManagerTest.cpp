/*
 * Checks which activities the player sees, which of them carry a red point and how a reward is
 * claimed. Server messages pushed over the link fill the manager, and the tests then ask it
 * through GetActivityData and CheckRP. The answers also depend on the clock and the login, so
 * moving now or clearing the login changes them without a new message. A claim goes out as a
 * request and counts only once the server replies with state 1.
 */
#include "client/player/ActivityDataManager.h"

#include "client/player/StoreDataManager.h"
#include "support/client/LinkTest.h"

namespace client {
namespace {

using qz::ActType;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

class Activities : public test::LinkTest {
 protected:
  // Asks the manager anew on each call, so two calls may differ when only the clock has moved.
  std::vector<ActType> GetKinds() const {
    std::vector<ActType> kinds;
    for (const ActivityRecord& row : activities.GetActivityData(ActivityTab::Events)) {
      kinds.push_back(row.type);
    }
    return kinds;
  }

  ActivityDataManager& activities = ActivityDataManager::GetInstance();
};

TEST_F(Activities, TheServersRowsFollowTheBuiltInOnesWhileTheyRun) {
  Join();
  const std::string list = fmt::format(R"(
      activityProto {{ id: 1 type: 1 start_time: 1 end_time: {}
        activityProto {{ id: 1 conditions {{ id: 1 value: 300 }} }}
        activityProto {{ id: 2 }}
        activityProto {{ id: 3 conditions {{ id: 2 value: 100 }} }} }}
      activityProto {{ id: 2 type: 10004 activityProto {{ conditions {{ id: 1 value: 9 }} }} }}
      activityProto {{ id: 3 type: 9 activityProto {{ conditions {{ id: 1 value: 0 }} }} }})",
                                       kStart + 5);
  Push(Id::GetActivityList, list);
  // The same list again must replace the rows and not double them.
  Push(Id::GetActivityList, list);

  using enum ActType;
  EXPECT_THAT(GetKinds(), ElementsAre(Notice, Redeem, Invite, NewSignIn, Arena, SoldierBag, Fund));
  // Row 4 is activity 1. Its step 3 asks for 100 and comes before step 1, which asks for 300; step
  // 2 has no condition and stands last.
  EXPECT_THAT(activities.GetActivityData(ActivityTab::Events).at(4).items,
              ElementsAre(Field(&ActivityItem::id, 3), Field(&ActivityItem::id, 1),
                          Field(&ActivityItem::id, 2)));
  EXPECT_THAT(activities.CheckRP(), ElementsAre(4, 1)) << "both sign-ins, and not the fund";

  // One second past the end time of activity 1, kStart + 5, so its row goes without word from the
  // server.
  now += 6;
  EXPECT_THAT(GetKinds(), testing::Not(testing::Contains(Arena)));
  GameControl::ClearValueForType(qz::GameControlType::Login);
  // The sign-in row goes with the login, while the first three stay.
  EXPECT_THAT(GetKinds(), ElementsAre(Notice, Redeem, Invite));
}

TEST_F(Activities, AStepHasARedPointFromMeetingItsConditionUntilItIsClaimed) {
  Join();
  g_User->SetSignInDay(7);
  Push(Id::GetActivityList, R"(activityProto { id: 12
      activityProto { id: 3 conditions { id: 2 value: 2 } }
      activityProto { id: 4 conditions { id: 2 value: 5 } award: '20002#70' } })");
  Push(Id::GetActivityOverList, "over { type: 12 id: 3 }");
  // Four wins meet step 3, which asks for 2 but is already claimed, and fall short of step 4,
  // which asks for 5. Neither gives a red point.
  Push(Id::GetArenaData, "payArena { max_win: 4 }");
  EXPECT_THAT(activities.CheckRP(ActivityTab::Events), IsEmpty());
  Push(Id::GetArenaData, "payArena { max_win: 5 }");

  // State 0 refuses the claim, so the red point is still there for the second round. State 1
  // grants it and shows the 70 items of the award.
  for (const char* reply : {"state: 0", "state: 1"}) {
    EXPECT_THAT(activities.CheckRP(ActivityTab::Events), ElementsAre(4));
    activities.GetActivityAwardRequest(12, 4);
    EXPECT_EQ(Receive(Id::GetActivityAward), "type: 12 id: 4");
    Push(Id::GetActivityAward, reply);
  }
  EXPECT_THAT(prompts.Take(), ElementsAre("error 0", "items 20002#70"));
  EXPECT_THAT(activities.CheckRP(ActivityTab::Events), IsEmpty());
}

TEST_F(Activities, AGiftPackWhoseStepHasNoConditionCanBeClaimed) {
  Join();
  Push(Id::GetActivityList,
       "activityProto { id: 20 type: 10001 activityProto { id: 1 award: '20002#70' } }");
  const ActivityRecord pack = activities.GetActivityData(ActivityTab::Events).back();
  EXPECT_EQ(pack.type, ActType::SoldierBag);
  ASSERT_EQ(pack.items.size(), 1u);
  EXPECT_EQ(pack.items[0].award, (std::vector<qz::ItemAmount>{{20002, 70}}));
  // CheckCondition is false where a step has no condition, so its result alone must not decide
  // whether a pack can be claimed.
  EXPECT_FALSE(ActivityDataManager::CheckCondition(pack.items[0].condition, pack.period));

  activities.GetActivityAwardRequest(20, 1);
  EXPECT_EQ(Receive(Id::GetActivityAward), "type: 20 id: 1");
  Push(Id::GetActivityAward, "state: 1");
  EXPECT_TRUE(activities.IsRewardReceived(20, 1));
  EXPECT_THAT(prompts.Take(), IsEmpty()) << "a gift pack shows no reward pop-up";
}

TEST_F(Activities, SigningInAndVisitingTheStoreAreDueAgainTheNextDay) {
  Join("sign_month: 2");
  StoreDataManager& store = StoreDataManager::GetInstance();
  EXPECT_THAT(activities.CheckRP(), ElementsAre(1)) << "no time is known of the last sign-in";
  g_User->UpdateSignInTime(SignIn::Month);
  store.UpdateOpenStoreDate();
  // Marks the free draw as just used; otherwise the store would keep a red point after the visit.
  store.SetLastFreeDraw(qz::LotteryType::GoldOne, kStart);
  EXPECT_THAT(activities.CheckRP(), IsEmpty());
  EXPECT_THAT(store.CheckRP(), IsEmpty());

  // Twelve hours bring back all three points, so none of them waits for a full 24 hours since the
  // last time.
  now += 12 * qz::kSecondsPerHour;
  EXPECT_THAT(activities.CheckRP(), ElementsAre(1));
  EXPECT_THAT(store.CheckRP(),
              ElementsAre(StoreDataManager::kUnvisited, StoreDataManager::kFreeDraw));
}

}  // namespace
}  // namespace client
