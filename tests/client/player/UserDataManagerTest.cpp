/*
 * Plays the server's side of the link by hand and checks the record of the player that the game
 * builds from it. A test joins, pushes messages in text form, and reads the outcome from g_User,
 * from the counted events and from the prompts. Several messages mean one thing as a bare push and
 * another as the answer to a request, so where a test sends a request and receives it before
 * pushing, that order is part of what is tested.
 */
#include "client/app/Services.h"
#include "client/player/CheckUtils.h"
#include "protocol/pb/HeroProto.pb.h"
#include "protocol/pb/SkillProto.pb.h"
#include "support/client/LinkTest.h"

namespace client {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

class Player : public test::LinkTest {
 protected:
  // The prices here are what the tests reckon with. 20002 is gold and 20003 diamonds; "|" joins
  // items that are all needed, while ";" parts prices of which one is enough. Skill 2010 thus
  // takes 1000 gold and ten of item 4001, but unit 1006 takes 5000 gold or 50 diamonds.
  Player() {
    UseTables({
        {"hero.csv",
         "id,hp,unlock,star_cost\nint,char,char,char\n110,100#10,20002#9000,20002#50\n"},
        {"skill.csv", "id\nint\n2010\n2018\n"},
        {"skill_hero.csv",
         "id,type,quality,unlock_cost\nint,int,int,char\n"
         "2010,3,3,20002#1000|4001#10\n2018,3,3,20002#9000\n"},
        {"role.csv",
         "id,next_unlock,unlock\nint,int,char\n"
         "1000,0,\n1003,1006,20003#1\n1006,1000,20002#5000;20003#50\n"},
        {"race.csv", "id,soldier_1,soldier_2,soldier_3\nint,int,int,int\n1,1000,1003,1006\n"},
        {"portrait.csv", "id,unlock\nint,char\n1,1#0\n2,1#12\n"},
    });
  }

  void Own(int itemId, int count) {
    Push(Id::GetItemList, fmt::format("itemProto {{ item_id: {} num: {} }}", itemId, count));
  }

  // Plays one whole round trip. The reply carries a state but no id, so the game can tell which
  // record gains the star only from the request it sent before.
  template <Id Message>
  void StarUp(int recordId, int state) {
    protocol::Request<Message> request;
    request.set_id(recordId);
    g_Net->Send<Message>(request);
    Receive(Message);
    Push(Message, fmt::format("state: {}", state));
  }

  // The reply does not name the player it is about, so the request has to go out first for the
  // stars to be put down to playerId.
  void AnswerBattleData(int playerId, int bestStars) {
    g_User->RequestBattleData(playerId);
    Receive(Id::GetBattleData);
    Push(Id::GetBattleData, fmt::format("arenaProtos {{ type: 1 max_star: {} }}", bestStars));
  }
};

TEST_F(Player, AJoinSetsTheClockAndTheRecordWhichPushesThenAmend) {
  Connect();
  // Count gives a reference, so the later check reads the count as it stands then.
  const int& joins = Count<qz::JOIN_GAME>();
  // A record that comes before the join is dropped: the nickname is still the default one below.
  Push(Id::GetUserData, "userProto { name: 'early' }");
  // The first reply is a refusal, the second a success that brings no user record. Neither may
  // count as a join.
  for (const char* reply : {"state: 3011", "state: 1"}) {
    g_User->JoinGame("ann", "key");
    Receive(Id::JoinGame);
    Push(Id::JoinGame, reply);
  }
  EXPECT_THAT(prompts.Take(), ElementsAre("error 3011", "toast no record"));
  EXPECT_EQ(joins, 0);
  EXPECT_EQ(g_User->GetNickname(), "指挥官");

  Join("sign_month: 3 image_id: 2");
  Push(Id::GetUserData, "userProto { name: 'Ann' }");
  EXPECT_EQ(g_User->GetNickname(), "Ann");
  EXPECT_EQ(g_User->GetPortrait(), 2);
  EXPECT_EQ(g_User->GetResignDay(), 7);
  g_User->SetServerTime(500);
  Advance(2);
  EXPECT_EQ(g_User->GetServerTime(), 502);
}

TEST_F(Player, ALogoutForgetsThePlayerButNotTheServersClock) {
  Join();
  Own(qz::ItemID::Gold, 5);
  Push(Id::GetHeroList, "heroProtos { id: 1 hid: 110 }");
  Push(Id::GetMission, "mission_id: 101");
  // No time passes between this reading and the one after the logout, so the two can be compared
  // exactly.
  const qz::TimeStamp serverTime = g_User->GetServerTime();
  GameControl::ClearValueForType(qz::GameControlType::Login);

  EXPECT_EQ(g_User->GetUId(), "");
  EXPECT_FALSE(g_User->HasUserData());
  EXPECT_FALSE(g_User->HasNickname());
  EXPECT_EQ(g_User->GetServerTime(), serverTime);
  EXPECT_FALSE(g_User->DidGetAllData());
  EXPECT_EQ(g_User->GetItemNum(qz::ItemID::Gold), 0);
  EXPECT_THAT(g_User->GetHeroData(), IsEmpty());
  EXPECT_FALSE(g_User->GetMissionData(101));
}

TEST_F(Player, OnlyKnownNumbersOfTheConstantListAreTaken) {
  Join();
  EXPECT_FALSE(g_User->DidInitConstant());
  Push(Id::GetConstant,
       "constants { key: 'INIT_COIN' value: '300' } constants { key: 'INIT_WOOD' value: 'lots' }"
       "constants { key: 'SERVER_URL' value: '1' } constants { key: 'ARENA_CLOSE_TIME' value: '12' "
       "}");
  // The whole set is compared, so 'lots', which is no number, and SERVER_URL, which is no rule,
  // must have left every other constant at its default.
  EXPECT_EQ(qz::Rules(), (qz::Constants{.INIT_COIN = 300, .ARENA_CLOSE_TIME = 12}));
  EXPECT_FALSE(g_User->IsArenaOpen());
  EXPECT_TRUE(g_User->IsCoopOpen());
  GameControl::ClearValueForType(qz::GameControlType::Login);
  EXPECT_TRUE(g_User->DidInitConstant());
}

TEST_F(Player, HeroesAndSkillsGainStarsAndThoseWithoutARowAreSkipped) {
  Join();
  const int& updates = Count<qz::HERO_UPDATE>();
  Push(Id::GetHeroList);
  EXPECT_EQ(updates, 0);
  // Heroes 999 and skill 9 have no row in the tables, so one hero and one skill remain.
  Push(Id::GetHeroList, "heroProtos { id: 2 hid: 999 } heroProtos { id: 1 hid: 110 }");
  Push(Id::GetSkills,
       "skillProto { id: 6 skill_id: 9 } skillProto { id: 5 skill_id: 2010 star: 1 }");
  EXPECT_EQ(g_User->GetHeroData().size(), 1);
  EXPECT_EQ(g_User->GetSkillData().size(), 1);

  StarUp<Id::HeroEvo>(1, 1);
  StarUp<Id::HeroEvo>(1, 2002);
  // Record 2 was skipped above, so even a success for it changes nothing. The two updates are the
  // filled list and the first star.
  StarUp<Id::HeroEvo>(2, 1);
  StarUp<Id::SkillEvo>(5, 1);
  EXPECT_EQ(updates, 2);
  // The table's 100#10 gives 100 and 10 more for the star gained, so 110; had the refused try
  // counted too, it would be 120.
  EXPECT_EQ(g_User->GetHeroData(1)->property[qz::Property::HP], 110);
  EXPECT_EQ(g_User->GetSkillData(5)->star, 2);
  EXPECT_THAT(prompts.Take(), ElementsAre("error 2002"));

  g_User->EquipSkill(1, qz::HeroSkillType::Active, 5);
  EXPECT_FALSE(g_User->HaveIdleSkill(qz::HeroSkillType::Active));
  // Skill 5 is the only one owned; putting 0 in its place takes it off the hero and makes it idle
  // again.
  g_User->EquipSkill(1, qz::HeroSkillType::Active, 0);
  EXPECT_TRUE(g_User->HaveIdleSkill(qz::HeroSkillType::Active));
}

TEST_F(Player, DiamondsThatGoMissingCountAsSpent) {
  Join("itemLoggerProtos { num: -30 time: 100 } itemLoggerProtos { num: 500 time: 100 }");
  // The fall from 120 to 80 counts as 40 spent, and the rise to 150 as nothing. The log from the
  // join adds its 30 when the span starts at 0, which makes 70; its gain of 500 is left out.
  for (const int count : {120, 80, 150}) Own(qz::ItemID::Diamond, count);
  EXPECT_EQ(g_User->GetUserLog(qz::ItemID::Diamond, kStart, kStart), 40);
  EXPECT_EQ(g_User->GetUserLog(qz::ItemID::Diamond, 0, kStart), 70);
}

TEST_F(Player, AChestIsNewOnlyAfterTheFirstListAndAnAdvertHastensIt) {
  Join("advertis: 3");
  Push(Id::GetBoxList, "boxProto { position: 1 type: 1 item_id: 40003 } boxProto { position: 2 }");
  // Position 2 was empty in the first list, so the chest that now fills it is news, while the one
  // at position 1 was there from the start.
  Push(Id::GetBoxList, "boxProto { position: 2 type: 1 item_id: 40003 }");
  EXPECT_FALSE(g_User->GetBoxData(1)->bNew);
  EXPECT_TRUE(g_User->GetBoxData(2)->bNew);

  g_User->StartBox(2);
  EXPECT_FALSE(g_User->CheckCanStartBox());
  Push(Id::WatchAdvertis, "state: 1");
  EXPECT_EQ(g_User->GetBoxRemainingTime(2), 7200 - 1800);
  EXPECT_EQ(g_User->GetWatchAdvertisTime(), 2);

  // The place has to be emptied before the next list, so that the chest put there counts as new
  // again.
  g_User->EmptyBox(2);
  Push(Id::GetBoxList, "boxProto { position: 2 type: 1 item_id: 40004 }");
  EXPECT_TRUE(g_User->GetBoxData(2)->bNew);
}

TEST_F(Player, AnAchievementRaisesItsBannerOnceWhenItIsNews) {
  Join();
  Push(Id::GetAchievements,
       "achievementProto { aid: 1 receive: 0 } achievementProto { aid: 2 receive: -1 }");
  EXPECT_FALSE(g_User->IsAchieveReached(2));
  // The first round brings the news: 2 goes from -1 to 0, and 3 turns up already reached. The
  // second repeats the same state and must raise nothing.
  for (int repeat = 0; repeat < 2; ++repeat) {
    Push(Id::GetAchievements,
         "achievementProto { aid: 2 receive: 0 } achievementProto { aid: 3 receive: 0 }");
  }
  EXPECT_THAT(prompts.Take(), ElementsAre("achievement 2", "achievement 3"));
}

TEST_F(Player, TheTaskListCountsAsFetchedUntilANewDay) {
  Join();
  Push(Id::GetTaskList, "taskProto { task_id: 4 receive: 0 }");
  EXPECT_FALSE(g_User->DidInitTask());
  EXPECT_TRUE(qz::CheckUpTaskHighlight());
  // The list pushed above lights the red point but does not count as fetched. The answer to a
  // request does, even when it is empty.
  g_Net->Send<Id::GetTaskList>(TaskListCall{});
  Receive(Id::GetTaskList);
  Push(Id::GetTaskList);
  EXPECT_TRUE(g_User->DidInitTask());
  Push(Id::NeedUpdate);
  EXPECT_FALSE(g_User->DidInitTask());
}

TEST_F(Player, PushedMailsGoInFrontOfTheMailbox) {
  Join();
  Push(Id::GetMail, "mailProto { id: 9 }");
  g_Net->Send<Id::GetMail>(MailCall{});
  Receive(Id::GetMail);
  // The answer replaces what was pushed before it, so mail 9 is gone, and it keeps its own order.
  // Later pushes go in front one by one, which puts 4 before 3.
  Push(Id::GetMail, "mailProto { id: 1 } mailProto { id: 2 }");
  Push(Id::GetMail, "mailProto { id: 3 } mailProto { id: 4 }");
  const auto mail = [](int id) { return Field(&MailData::id, id); };
  EXPECT_THAT(g_User->GetMailsData(), ElementsAre(mail(4), mail(3), mail(1), mail(2)));
}

TEST_F(Player, FriendsFollowTheirPushesAndSoDoTheirConversations) {
  Join();
  const int& updates = Count<qz::UPDATE_FRIEND>();
  Push(Id::GetFriends,
       "friendProto { fid: 'bob' type: 1 status: 2 } friendProto { fid: 'x' type: 8 }");
  EXPECT_EQ(updates, 0);
  EXPECT_FALSE(g_User->AddConversation({.fid = "bob"}, false));
  EXPECT_TRUE(g_User->AddConversation({.fid = "eve"}, true));
  g_User->AddChatMessage("bob", {"ann", "hello"});
  // Eve's conversation has no message and goes; Bob's has one and stays, so it is the one at index
  // 0 from here on.
  g_User->DropEmptyConversations();

  Push(Id::UpdateStatus, "fid: 'bob' status: 0");
  EXPECT_EQ(g_User->GetDialog().at(0).partner.status, qz::FriendStatus::OnLine);
  Push(Id::UpdateFriend, "friendProto { fid: 'bob' type: 3 } friendProto { fid: 'cat' type: 1 }");
  EXPECT_EQ(updates, 1);
  EXPECT_THAT(g_User->GetFriendData(qz::FriendType::Mine), IsEmpty());
  EXPECT_THAT(g_User->GetFriendData(qz::FriendType::Apply),
              ElementsAre(Field(&FriendData::fid, "cat")));
  EXPECT_EQ(g_User->GetDialog().at(0).partner.status, qz::FriendStatus::NotFriend);
}

TEST_F(Player, ANewBestThatUnlocksAPortraitIsARankUp) {
  Join();
  const int& others = Count<qz::OTHER_BATTLE_UPDATE>();
  AnswerBattleData(7, 12);
  EXPECT_FALSE(g_User->GetMaxStar()) << "the first statistics are no news";
  // A lower best is taken over without a word, and the one for player 8 counts as another
  // player's. Player 7 therefore stands at 10 before the last answer.
  AnswerBattleData(7, 10);
  AnswerBattleData(8, 12);
  EXPECT_EQ(others, 1);
  EXPECT_FALSE(g_User->GetMaxStar());
  AnswerBattleData(7, 12);
  // From 10 to 12 stars, which reaches the 12 that portrait 2 asks for.
  EXPECT_EQ(g_User->GetMaxStar(), (RankUpInfo{10, 12, 2}));
}

TEST_F(Player, RedPointsMarkWhatCanBePaidFor) {
  Join();
  Own(4001, 10);
  Own(qz::ItemID::Gold, 999);
  EXPECT_FALSE(qz::CheckUpHeroAndSkillHighlight());
  Own(qz::ItemID::Gold, 1000);
  EXPECT_TRUE(qz::CheckUpSkillTypeHighlight(qz::HeroSkillType::Active));
  EXPECT_FALSE(qz::CheckUpSkillTypeHighlight(qz::HeroSkillType::Halo));

  Push(Id::GetHeroList, "heroProtos { id: 1 hid: 110 star: 1 }");
  EXPECT_TRUE(qz::CheckUpHeroHighlight(110));
  Push(Id::GetHeroList, "heroProtos { id: 1 hid: 110 star: 2 }");
  EXPECT_FALSE(qz::CheckUpHeroHighlight(110)) << "the table has no price for that star";

  Own(qz::ItemID::Diamond, 50);
  EXPECT_FALSE(qz::CheckUpUnitHighlight());
  g_User->AddUnitList({.role_id = 1000});
  // Unit 1006 follows 1000, which is now owned, and 50 diamonds pay for it although 1000 gold do
  // not. It is the race's third soldier, hence 3. Unit 1003 costs one diamond but follows 1006,
  // which is not owned yet.
  EXPECT_EQ(qz::CheckUpRaceHighlight(1), 3);
  EXPECT_FALSE(qz::CheckUpRaceHighlight(2));
}

}  // namespace
}  // namespace client
