/*
 * Plays what surrounds a battle: friends, presence, chat, leaderboards, queues, arena runs, duels
 * and teams. Social adds bob to the client ann and the account that come with MenuGame, and
 * Friends starts with the two already befriended. Most steps act through one client and check both
 * the answer and the push that reaches the other. Pushes pile up until taken, so some tests empty
 * them first.
 */
#include "server/Game.h"
#include "support/server/FullDisk.h"
#include "support/server/MenuGame.h"

namespace test {
namespace {

using qz::FriendChange;
using qz::FriendStatus;
using qz::RoomType;

// Builds the field in protobuf text form. Friends are addressed by the account's uid text, whereas
// teams and profiles use its number.
std::string Fid(const Account& account) { return fmt::format("fid: '{}'", account.uid); }

std::string Change(const Account& account, FriendChange change) {
  return fmt::format("{} type: {}", Fid(account), qz::ToInt(change));
}

class Social : public MenuGame {
 protected:
  // Must stand before the bot, which is built from it. The server belongs to the base class and so
  // exists already.
  Account bobAccount = server.CreatePlayer("bob");
  Bot bob{server, bobAccount};
};

class Friends : public Social {
 protected:
  // Sets the friendship up on the server, without the asking and accepting that the Social tests
  // go through.
  Friends() { server.MakeFriends(account, bobAccount); }

  // Ann leads.
  void FormTeam() {
    // Works only while neither player is in a team. Bob learns the team's number from the
    // invitation, and the answer to his joining lists the leader first.
    ann.Ask<CreateTeam>();
    ann.Send<InviteTeam>(fmt::format("uid: '{}'", bobAccount.uid));
    const int team = bob.Await<InviteTeam>().team_id();
    EXPECT_THAT(bob.Ask<JoinTeam>(fmt::format("team_id: {}", team)).uid(),
                ElementsAre(account.number, bobAccount.number));
  }
};

TEST_F(Social, AFriendIsFoundAskedAcceptedAndDropped) {
  // As a name is kept: without the spaces around it, which an input method may leave.
  for (const std::string& text :
       {std::string("bo"), std::string("BOB"), std::to_string(bobAccount.number),
        std::string(" bo\u3000"), " " + std::to_string(bobAccount.number)}) {
    EXPECT_EQ(ann.Ask<SearchFriend>("fid: '" + text + "'").friendproto().at(0).fid(),
              bobAccount.uid);
  }
  // A percent sign is a wildcard in an SQL LIKE. It must be taken as a plain character, or it
  // would match every player.
  EXPECT_THAT(ann.Ask<SearchFriend>("fid: '%'").friendproto(), IsEmpty());
  EXPECT_THAT(ann.Ask<GetRecommand>().friendproto(), SizeIs(1));
  // Nobody can befriend himself, and nobody can accept an application that was never made.
  ExpectRefused<AddFriend>(Change(account, FriendChange::Apply), ErrorCode::INVALID_FRIEND);
  ExpectRefused<AddFriend>(Change(bobAccount, FriendChange::Agree), ErrorCode::NO_FRIEND);

  // The second tap succeeds as well but sends bob nothing more, so he sees one application.
  for (int tap = 0; tap < 2; ++tap) ExpectDone<AddFriend>(Change(bobAccount, FriendChange::Apply));
  EXPECT_THAT(bob.Take<UpdateFriend>(), SizeIs(1));
  EXPECT_THAT(ann.Ask<GetRecommand>().friendproto(), IsEmpty()) << "Bob has been asked";
  EXPECT_THAT(bob.Ask<GetRecommand>().friendproto(), IsEmpty()) << "Ann has asked";
  EXPECT_EQ(bob.Order<AddFriend>(Change(account, FriendChange::Agree)), ErrorCode::SUCCESS);
  EXPECT_THAT(bob.Take<UpdateFriend>(), IsEmpty()) << "his screen has moved the entry itself";
  EXPECT_TRUE(qz::Is(ann.Await<UpdateFriend>().friendproto().at(0).type(), FriendChange::Agree));
  EXPECT_TRUE(qz::Is(ann.Ask<GetFriends>().friendproto().at(0).type(), qz::FriendType::Mine));
  ExpectRefused<AddFriend>(Change(bobAccount, FriendChange::Apply), ErrorCode::REPEAT_FRIEND);

  // One side is enough to end the friendship: bob is told, and his own list is empty too.
  ExpectDone<AddFriend>(Change(bobAccount, FriendChange::Delete));
  EXPECT_TRUE(qz::Is(bob.Await<UpdateFriend>().friendproto().at(0).type(), FriendChange::Delete));
  EXPECT_THAT(bob.Ask<GetFriends>().friendproto(), IsEmpty());
}

TEST_F(Social, CrossedApplicationsLeaveNoneBehindOnEitherScreen) {
  // Both apply before bob accepts. Ann's list must then hold one entry, the friend, without her or
  // his application left beside it.
  ExpectDone<AddFriend>(Change(bobAccount, FriendChange::Apply));
  bob.Order<AddFriend>(Change(account, FriendChange::Apply));
  bob.Order<AddFriend>(Change(account, FriendChange::Agree));
  EXPECT_THAT(ann.Await<GetFriends>().friendproto(), SizeIs(1));
}

TEST_F(Social, LeaderboardsListThoseWhoHavePlayedByTheirStars) {
  // Has no stars and no battles, so the board keeps to two entries.
  server.CreatePlayer("idle");
  server.SetStars(account, 3);
  server.SetStars(bobAccount, 9);
  const war::GetRankListResponse board = ann.Ask<GetRankList>("type: 1");
  ASSERT_EQ(board.rankproto_size(), 2);
  EXPECT_EQ(board.rankproto(0).nickname(), "bob");
  // With 3 stars against bob's 9 ann is second. On the other board she has not played, and rank 0
  // says so.
  EXPECT_EQ(ann.Ask<GetMyRank>("type: 1").rank(), 2);
  EXPECT_EQ(ann.Ask<GetMyRank>("type: 2").rank(), 0);
  const auto profile = ann.Ask<GetBattleData>(fmt::format("uid: {}", bobAccount.number));
  EXPECT_EQ(profile.arenaprotos().at(0).rank(), 1);
}

TEST_F(Social, AQueueIsLeftByCancellingOrByLeaving) {
  ExpectRefused<StartMatch>("type: 1 sign: 'forged'", ErrorCode::VERIFY_ABNORMAL);
  // A mirror battle cannot be asked for; the server itself chooses it for a player left alone.
  EXPECT_EQ(ann.StartMatch(RoomType::Mirror), ErrorCode::FAIL);
  ann.StartMatch(RoomType::Single);
  EXPECT_EQ(ann.StartMatch(RoomType::Single), ErrorCode::MATCHED);
  ExpectDone<CancelMatch>();
  // Had ann's cancelled entry stayed in the queue, bob would be matched with her now. His new link
  // then takes him out of the queue too, so he joins as idle.
  bob.StartMatch(RoomType::Single);
  bob.Connect();
  server.Advance(10s);
  EXPECT_THAT(ann.Take<MatchSuccess>(), IsEmpty());
  EXPECT_TRUE(qz::Is(bob.Join(bobAccount).status(), qz::BattleState::Idle));
}

TEST_F(Social, AnArenaRunGoesFromTicketThroughDraftAndBattleToItsChest) {
  ExpectRefused<BuyTicketx>("type: 2", ErrorCode::WARGOLD_NOT_ENOUGH);
  // Gold is granted for two tickets, so the second purchase is refused because a run is already
  // open and not for lack of gold.
  Grant({{WarGold, 2 * constants.ARENA_WAR_NUM}});
  ExpectDone<BuyTicketx>("type: 2");
  EXPECT_THAT(ann.TakeIds(), Contains(GetArenaData));
  ExpectRefused<BuyTicketx>("type: 2", ErrorCode::RECEIVED_ALREADY);
  // Without a completed draft there is neither a unit to choose nor a battle to queue for.
  ExpectRefused<ChoiceArms>("index: 3", ErrorCode::FAIL);
  EXPECT_EQ(ann.StartMatch(RoomType::Arena), ErrorCode::FAIL);

  std::vector<int> lineup;
  for (int pick = 0; pick < qz::kUnitSlots; ++pick) {
    const war::RandomRoleResponse offer = ann.Ask<GetRandomArms>();
    ASSERT_THAT(offer.role_id(), SizeIs(3));
    // Index 2 is the last of the three units on offer. The picks are remembered, because the match
    // must show them in the same order.
    lineup.push_back(offer.role_id(2));
    ExpectDone<ChoiceArms>("index: 2");
  }
  EXPECT_THAT(ann.TakeIds(), IsEmpty());
  // All slots are filled, so there is no offer left to choose from.
  ExpectRefused<ChoiceArms>("index: 0", ErrorCode::FAIL);

  // Puts bob at four wins and two losses. That is why his entry in the match shows 4 + 2 = 6
  // battles, and why this defeat ends his run.
  server.SetArenaRun(bobAccount, 4, 2);
  for (Bot* bot : {&ann, &bob}) bot->StartMatch(RoomType::Arena);
  for (Bot* bot : {&ann, &bob}) bot->AwaitMatch();
  for (Bot* bot : {&ann, &bob}) bot->Ready();
  EXPECT_EQ(ann.Match().arenaprotos(0).roleproto().at(5).role_id(), lineup[5]);
  EXPECT_EQ(ann.Match().arenaprotos(1).num(), 6);
  // The chest cannot be claimed while a battle of the run is being fought.
  ExpectRefused<GetArenaAward>("", ErrorCode::IN_BATTLE);
  bob.Surrender();
  server.Advance(250ms);
  ann.ReportResult(true);
  EXPECT_EQ(ann.Ask<GetArenaData>().payarena().max_win(), 1);
  EXPECT_EQ(ann.Ask<SelLogs>().battlelog(0).room_type(), qz::ToInt(RoomType::Arena));
  // Arena battles leave the single statistics alone.
  EXPECT_EQ(Record().single_stats().num(), 0);
  EXPECT_EQ(bob.StartMatch(RoomType::Arena), ErrorCode::FAIL) << "that was his third loss";

  EXPECT_THAT(ann.Ask<GetArenaAward>().itemproto(), Not(IsEmpty()));
  ExpectRefused<GetArenaAward>("", ErrorCode::RECEIVED_ALREADY);
}

TEST_F(Friends, SeeEachOtherComeGoAndPlay) {
  bob.Order<PVEStateUpdate>("status: 2");
  // The new link ends the old one, which ann sees as OffLine; the join then brings OnLine.
  // Together with the Busy before it, this gives the three updates in order.
  bob.Connect();
  bob.Join(bobAccount);
  std::vector<FriendStatus> seen;
  for (const auto& update : ann.Take<UpdateStatus>()) {
    seen.push_back(static_cast<FriendStatus>(update.status()));
  }
  EXPECT_THAT(seen, ElementsAre(FriendStatus::Busy, FriendStatus::OffLine, FriendStatus::OnLine));
}

TEST_F(Friends, AFriendInATeamRoomIsSeenThereAndIsBusyForDuels) {
  // Clears earlier updates, so that the one awaited below comes from the team.
  bob.Take<UpdateStatus>();
  ann.Ask<CreateTeam>();
  EXPECT_TRUE(qz::Is(bob.Await<UpdateStatus>().status(), FriendStatus::InTeam));
  EXPECT_EQ(bob.Order<FriendFight>(Fid(account)), ErrorCode::FRIEND_BUSY);
}

TEST_F(Friends, ChatWaitsForTheOfflineAndIsHandedOverOnce) {
  Bot stranger(server, server.CreatePlayer("eve"));
  // Eve is no friend of bob's, so her message is dropped. The count of 1 further down is ann's
  // message alone.
  stranger.Send<SendMessage>(Fid(bobAccount) + " messages: 'spam'");
  // Connected but not joined, bob counts as offline, and ann's message has to be kept for him.
  bob.Connect();
  ann.Send<SendMessage>(Fid(bobAccount) + " messages: '你好'");
  bob.Join(bobAccount);
  EXPECT_EQ(bob.Await<MessageCount>().count(), 1);
  const war::ChatMessageProto message = bob.Ask<GetChatWithFriend>().messages().at(0);
  EXPECT_EQ(message.messages(), "你好");
  EXPECT_EQ(message.fid(), account.uid);
  // Reading the messages uses them up.
  EXPECT_THAT(bob.Ask<GetChatWithFriend>().messages(), IsEmpty());
}

TEST_F(Friends, ADuelStartsWhenAcceptedAndPutsNothingAtStake) {
  ExpectDone<FriendFight>(Fid(bobAccount));
  EXPECT_EQ(bob.Await<FriendFightPush>().fid(), account.uid);
  // The challenger cannot accept her own challenge.
  ExpectRefused<FriendFightReply>("result: 1", ErrorCode::E_4002);
  // A double tap on accept is answered with success both times and must not disturb the room made
  // by the first.
  for (int tap = 0; tap < 2; ++tap) {
    EXPECT_EQ(bob.Order<FriendFightReply>("result: 1"), ErrorCode::SUCCESS);
  }
  for (Bot* bot : {&ann, &bob}) EXPECT_TRUE(qz::Is(bot->AwaitMatch().type(), RoomType::Friend));
  for (Bot* bot : {&ann, &bob}) bot->Ready();
  ann.ReportResult(true);
  EXPECT_THAT(bob.Take<GameResult>(), SizeIs(1));
  EXPECT_EQ(Record().single_stats().num(), 0);
}

// The room cannot be saved: the duel is as it was, and ends as ever when the challenger's link,
// which was to hear of the room, is cut.
TEST_F(Friends, ADuelAcceptedOnAFullDiskIsUndoneWithItsRoom) {
  ExpectDone<FriendFight>(Fid(bobAccount));
  bob.Await<FriendFightPush>();
  // The disk fills up after the challenge, so that the failure strikes while the accepted duel is
  // creating its room.
  FullDisk::Fill();
  EXPECT_EQ(bob.Order<FriendFightReply>("result: 1"), ErrorCode::FAIL);
  FullDisk::Free();
  EXPECT_TRUE(ann.IsClosed());
  // Closing ann's link ends the duel as any leaving does, and bob is told with result 0.
  EXPECT_EQ(bob.Await<FriendFightReplyPush>().result(), 0);
  server.WithGame([&](server::Game& game) {
    // Looks at the server's own state: bob must be neither in a room nor marked busy, or he could
    // start nothing else.
    EXPECT_FALSE(game.rooms.IsPlaying(bobAccount.number));
    EXPECT_EQ(game.presence.StatusOf(bobAccount.number), qz::FriendStatus::OnLine);
  });
}

TEST_F(Friends, ADuelIsOffWhenRefusedOrWhenTheFriendLeaves) {
  ExpectDone<FriendFight>(Fid(bobAccount));
  bob.Order<FriendFightReply>("result: 0");
  EXPECT_EQ(ann.Await<FriendFightReplyPush>().result(), 0);

  // Status 2 makes bob busy and status 0 makes him available again, without which the next
  // challenge would be refused as well.
  bob.Order<PVEStateUpdate>("status: 2");
  ExpectRefused<FriendFight>(Fid(bobAccount), ErrorCode::FRIEND_BUSY);
  bob.Order<PVEStateUpdate>("status: 0");
  ExpectDone<FriendFight>(Fid(bobAccount));
  // Leaving counts as a refusal, so ann does not wait for an answer that cannot come.
  bob.Disconnect();
  EXPECT_EQ(ann.Await<FriendFightReplyPush>().result(), 0);
  ExpectRefused<FriendFight>(Fid(bobAccount), ErrorCode::FRIEND_OFFLINE);
}

TEST_F(Friends, ATeamSharesASideAgainstTwoLonePlayers) {
  FormTeam();
  // The leader hears that bob joined, but her own invitation is not echoed to her.
  EXPECT_THAT(ann.TakeIds(), testing::AllOf(Contains(JoinTeam), Not(Contains(InviteTeam))));
  Bot cat(server, server.CreatePlayer("cat"));
  Bot dan(server, server.CreatePlayer("dan"));
  // Nobody invited cat, so knowing a team number is not enough to get in.
  EXPECT_EQ(cat.Order<JoinTeam>("team_id: 1"), ErrorCode::E_4002);
  // Bob cannot queue by himself while in the team. Ann queues for both, and he learns of it
  // through a push.
  EXPECT_EQ(bob.StartMatch(RoomType::Double), ErrorCode::IN_TEAM);

  for (Bot* bot : {&cat, &ann, &dan}) bot->StartMatch(RoomType::Double);
  EXPECT_EQ(bob.Await<StartMatch>().state(), 2);
  int seat = 0;
  // Seats alternate between the sides: ann and bob get 1 and 3, cat and dan get 2 and 4, although
  // cat queued before ann.
  for (Bot* bot : {&ann, &cat, &bob, &dan}) {
    bot->AwaitMatch();
    EXPECT_EQ(bot->Seat(), ++seat);
    bot->Ready();
  }
  EXPECT_THAT(bob.Take<QuitTeam>(), IsEmpty());

  // Dan's defeat is a win for seats 1 and 3, so bob gains a star without reporting anything.
  dan.ReportResult(false);
  EXPECT_EQ(server.Record(bobAccount).double_stats().star(), 1);
  // A double battle is logged with one entry for each of its four players and stays out of the
  // single logs.
  EXPECT_THAT(cat.Ask<SelDoubleLogs>("type: 1").doublearenapath().at(0).doublebattlelog(),
              SizeIs(4));
  EXPECT_THAT(cat.Ask<SelLogs>().battlelog(), IsEmpty());
}

TEST_F(Friends, APartnerIsToldOfACancelAndOfALeaving) {
  FormTeam();
  ann.StartMatch(RoomType::Double);
  // The partner may cancel what the leader started, and the leader is told.
  bob.Order<CancelMatch>();
  EXPECT_TRUE(qz::IsSuccess(ann.Await<CancelMatch>().state()));

  // Shows that the cancel really emptied the queue, as a second start would otherwise be refused.
  // Bob then leaves the team while it is queued.
  EXPECT_EQ(ann.StartMatch(RoomType::Double), ErrorCode::SUCCESS);
  EXPECT_EQ(bob.Ask<QuitTeam>().uid(), bobAccount.number);
  EXPECT_EQ(ann.Await<QuitTeam>().uid(), bobAccount.number);

  FormTeam();
  // When the leader's link goes the team is gone for bob too, so he can queue alone again.
  ann.Disconnect();
  EXPECT_EQ(bob.Await<QuitTeam>().uid(), account.number);
  bob.TakeIds();
  EXPECT_EQ(bob.StartMatch(RoomType::Single), ErrorCode::SUCCESS);
}

}  // namespace
}  // namespace test
