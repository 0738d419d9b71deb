#include "rules/Chests.h"
#include "server/Dice.h"
#include "server/Lists.h"
#include "server/player/ChestDraw.h"
#include "support/server/MenuGame.h"

namespace test {
namespace {

using Rewards = MenuGame;

TEST(Chests, HoldWhatTheirPreviewPromisesInAtMostTenStacks) {
  const server::Content& content = ServerContent();
  server::Dice dice(1);
  for (const qz::ChestInfo& chest : qz::GetChestInfos()) {
    const auto items = server::DrawChest(chest, content.debris, dice);
    std::map<int, int> cards;  // by quality
    for (const auto& [itemId, num] : items) {
      if (const auto* range = server::FindBy(chest.item, &qz::ChestContent::id, itemId)) {
        EXPECT_THAT(num, testing::AllOf(testing::Ge(range->min), testing::Le(range->max)));
      } else {
        cards[std::max(content.tables->items.GetItemInfo(itemId)->quality, 3)] += num;
      }
    }
    EXPECT_LE(items.size(), 10u);
    EXPECT_EQ(cards[5], chest.gold.value_or(0));
    EXPECT_EQ(cards[4], chest.purple.value_or(0));
    EXPECT_EQ(cards[3] + cards[4] + cards[5], chest.total);
  }
}

TEST_F(Rewards, ChestsOpenOneAtATimeByWaitingAdvertsOrDiamonds) {
  for (int slot = 0; slot < 2; ++slot) server.GrantChest(account, 40003);  // two hours each
  ExpectRefused<ReceiveBox>("id: 1", ErrorCode::FAIL);
  ExpectDone<OpenBox>("id: 1");
  ExpectRefused<OpenBox>("id: 2", ErrorCode::FAIL);
  ExpectRefused<ReceiveBox>("id: 1", ErrorCode::DIAMOND_NOT_ENOUGH);

  ann.Send<WatchAdvertis>();
  EXPECT_THAT(ann.TakeIds(), ElementsAre(WatchAdvertis, GetUserData));
  server.SkipTime(1h);
  Grant({{Diamond, 10}});
  ExpectDone<ReceiveBox>("id: 1");
  EXPECT_EQ(Owned(Diamond), 7) << "a diamond for each ten of the thirty minutes left";
  ExpectRefused<ReceiveBox>("id: 1", ErrorCode::FAIL);

  ExpectDone<OpenBox>("id: 2");
  server.SkipTime(2h);
  const int gold = Owned(Gold);
  const war::ItemProto doubled = ann.Ask<ReceiveBox>("id: 2 double: 1").itemproto().at(0);
  EXPECT_GE(doubled.num(), 400);
  EXPECT_EQ(Owned(Gold), gold + doubled.num());
  EXPECT_EQ(Owned(Diamond), 7);
}

TEST_F(Rewards, AdvertsAndLimitedGoodsRunOutAndReturnWithTheDay) {
  Grant({{Gold, 100'000}, {WarGold, 100'000}});
  const war::GetStoreResponse shelf = ann.Ask<GetStore>("store_id: 1");
  ASSERT_EQ(shelf.storeitem_size(), 6);
  const war::StoreItemProto& offer = shelf.storeitem(0);
  const qz::StoreCommodity& commodity = *tables.store.GetCommodityInfo(offer.item_id());
  const std::string purchase = fmt::format("store_id: 1 id: {}", commodity.id);
  ExpectRefused<BuyStore>(fmt::format("store_id: 3 id: {}", commodity.id),
                          ErrorCode::STORE_NOT_ENOUGH);
  for (int count = 0; count < offer.max_num(); ++count) ExpectDone<BuyStore>(purchase);
  ExpectRefused<BuyStore>(purchase, ErrorCode::STORE_NOT_ENOUGH);
  EXPECT_EQ(Owned(commodity.item), offer.max_num() * commodity.quantity);
  EXPECT_EQ(Owned(commodity.consume_type), 100'000 - offer.max_num() * commodity.price);

  while (Record().user().advertis() > 0) ExpectDone<WatchAdvertis>();
  ExpectRefused<WatchAdvertis>("", ErrorCode::CHANCE_NOT_ENOUGH);

  server.SkipTime(12h);
  EXPECT_THAT(ann.TakeIds(), Contains(NeedUpdate));
  ExpectDone<WatchAdvertis>();
  const war::GetStoreResponse tomorrow = ann.Ask<GetStore>("store_id: 1");
  for (const war::StoreItemProto& entry : tomorrow.storeitem()) EXPECT_EQ(entry.item_num(), 0);
}

TEST_F(Rewards, AStoreChestIsPaidForAndOpenedAtOnce) {
  const qz::StoreCommodity& chest = *tables.store.GetCommodityOfItem(40000);
  const std::string purchase = fmt::format("box_id: {}", chest.id);
  ExpectRefused<StoreOpenBox>(purchase, ErrorCode::DIAMOND_NOT_ENOUGH);
  Grant({{Diamond, chest.price}});
  const war::ShopBoxOpenResponse opened = ann.Ask<StoreOpenBox>(purchase);
  ASSERT_GT(opened.itemproto_size(), 2);
  for (const war::ItemProto& item : opened.itemproto())
    EXPECT_EQ(Owned(item.item_id()), item.num());
  EXPECT_EQ(Owned(Diamond) + Owned(40000), 0);
}

TEST_F(Rewards, TheFirstTutorialBattleCompletesItsAchievementAndGivesOneChest) {
  account = server.CreateAccount("newcomer");
  ann.Connect();
  ann.Join(account);
  ExpectRefused<RewardAchievement>("aid: 139", ErrorCode::FAIL);
  ExpectRefused<GuideUpdate>("type: 107", ErrorCode::FAIL);

  ann.Send<GuideUpdate>("type: 101");
  const std::vector<qz::RequestID> ids = ann.TakeIds();
  EXPECT_THAT(std::span(ids).first(2), ElementsAre(GetAchievements, GuideUpdate));
  ExpectDone<GuideUpdate>("type: 101");
  EXPECT_EQ(Record().boxes(0).item_id(), 40007);
  EXPECT_EQ(Record().boxes(1).item_id(), 0);

  ExpectDone<RewardAchievement>("aid: 139");
  const qz::ItemAmount award = tables.achievements.GetInfo(139)->award.front();
  EXPECT_EQ(Owned(award.itemId), award.num);
  ExpectRefused<RewardAchievement>("aid: 139", ErrorCode::RECEIVED_ALREADY);
  ExpectRefused<RewardAchievement>("aid: 145", ErrorCode::FAIL);
  ExpectDone<GuideUpdate>("type: 106");
  ExpectDone<RewardAchievement>("aid: 145");
}

TEST_F(Rewards, AMissionPaysItsFirstClearIfItIsSignedAndOpen) {
  const auto report = [&](int id) {
    return fmt::format("mission_id: {} sign: '{}'", id,
                       ann.Signer().GetSignStr(protocol::GameMissionResultText(account.uid, id)));
  };
  ExpectRefused<GameMissionResult>("mission_id: 101 sign: 'forged'", ErrorCode::VERIFY_ABNORMAL);
  ExpectRefused<GameMissionResult>(report(102), ErrorCode::PRE_MISSION_LOCKED);
  ExpectDone<GameMissionResult>(report(101));
  EXPECT_EQ(ann.Await<GetUnitList>().roleprotos_size(),
            std::ssize(tables.missions.GetMissionInfo(101)->units));
  EXPECT_GT(Owned(Gold), 0);
  EXPECT_EQ(Owned(qz::ItemID::Exp), 0);
  EXPECT_THAT(ann.Ask<GetMission>().mission_id(), ElementsAre(101));
  ExpectRefused<GameMissionResult>(report(101), ErrorCode::RECEIVED_ALREADY);
}

TEST_F(Rewards, TheWinBoxTakesFiveWinsOfOneDay) {
  for (int win = 0; win < 4; ++win) WinRankedBattle();
  ExpectRefused<TaskReward>("task_id: 100", ErrorCode::FAIL);
  WinRankedBattle();
  EXPECT_GT(ann.Ask<TaskReward>("task_id: 100").itemproto_size(), 1);
  ExpectRefused<TaskReward>("task_id: 100", ErrorCode::RECEIVED_ALREADY);

  server.SkipTime(24h);
  ann.TakeIds();
  const war::GetTasksResponse tasks = ann.Ask<GetTaskList>();
  for (const war::TaskProto& task : tasks.taskproto()) {
    EXPECT_TRUE(qz::Is(task.receive(), qz::TaskState::UnReceive));
  }
}

TEST_F(Rewards, TheSevenDaySignInPaysOnceADayForSevenDays) {
  for (int day = 1; day <= 7; ++day) {
    const qz::ItemAmount reward = *tables.activities.GetSignInfo(day);
    const int before = Owned(reward.itemId);
    ExpectDone<NewSignIn>();
    EXPECT_EQ(Owned(reward.itemId), before + reward.num);
    ExpectRefused<NewSignIn>("", ErrorCode::RECEIVED_ALREADY);
    server.SkipTime(24h);
  }
  ExpectRefused<NewSignIn>("", ErrorCode::RECEIVED_ALREADY);
}

// Today's sign-in is free; a missed day of the month costs diamonds, so that a new player cannot
// take the whole month at once.
TEST_F(Rewards, TheMonthSignInMakesUpForMissedDaysForDiamondsAndStartsAgainEachMonth) {
  constexpr int kMakeUpPrice = 30;
  EXPECT_EQ(ann.Ask<GetMonthSignList>().item_size(), 31);
  ExpectDone<MonthSignIn>();
  ExpectRefused<MonthSignIn>("", ErrorCode::DIAMOND_NOT_ENOUGH);
  Grant({{Diamond, 9 * kMakeUpPrice}});
  for (int day = 2; day <= 10; ++day) {
    const int diamonds = Owned(Diamond);
    const qz::ItemAmount reward = ServerContent().monthSignIn.at(day);
    ExpectDone<MonthSignIn>();
    EXPECT_EQ(Owned(Diamond), diamonds - kMakeUpPrice + (reward.itemId == Diamond ? reward.num : 0))
        << day;
  }
  ExpectRefused<MonthSignIn>("", ErrorCode::RECEIVED_ALREADY);
  EXPECT_EQ(Record().user().signmonthdate(), server.Now());

  server.SkipTime(22 * 24h);  // to 1 April
  EXPECT_EQ(ann.Ask<GetMonthSignList>().item_size(), 30);
  ExpectDone<MonthSignIn>();
  ExpectRefused<MonthSignIn>("", ErrorCode::RECEIVED_ALREADY);
}

TEST_F(Rewards, AnActivityStepIsClaimedOnceItsConditionHolds) {
  ExpectRefused<GetActivityAward>("type: 3 id: 1", ErrorCode::FAIL);
  Grant({{Diamond, 188}});
  ExpectDone<ChangeName>("name: 'anne'");
  ExpectDone<GetActivityAward>("type: 3 id: 1");
  ExpectRefused<GetActivityAward>("type: 3 id: 1", ErrorCode::RECEIVED_ALREADY);
  ExpectRefused<GetActivityAward>("type: 3 id: 2", ErrorCode::FAIL);

  const war::ActivityProto activity = ann.Ask<GetActivityList>().activityproto().at(2);
  EXPECT_EQ(activity.end_time() + 1 - activity.start_time(), 31 * qz::kSecondsPerDay);
  EXPECT_EQ(activity.activityproto(0).result(), 1);
  EXPECT_EQ(ann.Ask<GetActivityOverList>().over_size(), 1);
  EXPECT_EQ(ann.Join(account).userproto().itemloggerprotos().at(0).num(), -188);
}

TEST_F(Rewards, OnlyNewMailIsPushedAndAnAttachmentIsPaidOnce) {
  server.SendMail(account, "one", "a b", {{Gold, 5}});
  const war::MailProto first = ann.Await<GetMail>().mailproto().at(0);
  EXPECT_EQ(first.content(), "a+b");
  server.SendMail(account, "two", "", {{Gold, 7}});
  EXPECT_EQ(ann.Await<GetMail>().mailproto_size(), 1);

  ExpectRefused<ReceiveMail>(fmt::format("id: {} type: 0", first.id()), ErrorCode::FAIL);
  ExpectDone<ReceiveMail>(fmt::format("id: {} type: 1", first.id()));
  ExpectRefused<ReceiveMail>(fmt::format("id: {} type: 1", first.id()),
                             ErrorCode::RECEIVED_ALREADY);
  ExpectDone<ReceiveAllMail>();
  EXPECT_THAT(ann.TakeIds(), ElementsAre(GetItemList));
  ExpectRefused<ReceiveAllMail>("", ErrorCode::RECEIVED_ALREADY);
  EXPECT_EQ(Owned(Gold), 12);
}

TEST_F(Rewards, AnInvitationIsEnteredOnceAndMailsBothSides) {
  const Account inviter = server.CreatePlayer("bob");
  const std::string entry = fmt::format("invited: {}", inviter.number);
  ExpectRefused<InviteFriend>(fmt::format("invited: {}", account.number), ErrorCode::INVITE_SELF);
  ExpectRefused<InviteFriend>("invited: 5", ErrorCode::INVITE_ID_INVALID);
  ExpectDone<InviteFriend>(entry);
  ExpectRefused<InviteFriend>(entry, ErrorCode::RECEIVED_ALREADY);
  EXPECT_EQ(Record().mails_size(), 1);
  EXPECT_EQ(server.Record(inviter).mails_size(), 1);
  EXPECT_EQ(server.Record(inviter).user().invited_num(), 1);
}

TEST_F(Rewards, ANewSeasonLowersTheStarsAndPaysTheRankWhenTheGameAsks) {
  server.SetStars(account, 36);
  ExpectRefused<BattleReset>("", ErrorCode::RECEIVED_ALREADY);
  ann.Connect();
  server.SkipTime(30 * 24h);
  EXPECT_EQ(ann.Join(account).userproto().reset(), 1);
  EXPECT_EQ(Record().single_stats().star(), 36);

  ExpectDone<BattleReset>();
  const qz::RankInfo& rank = *tables.commanders.GetRankInfoByStar(36).rank;
  EXPECT_EQ(Record().single_stats().star(), rank.new_star);
  EXPECT_EQ(Record().single_stats().max_star(), 36);
  EXPECT_GE(Owned(rank.reward.itemId), rank.reward.num);
  ExpectRefused<BattleReset>("", ErrorCode::RECEIVED_ALREADY);
}

}  // namespace
}  // namespace test
