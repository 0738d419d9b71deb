// The message table: binds every id to its request and response types, so that a wrong pairing
// does not compile. The types are only declared here; include the .pb.h of those you use.
#pragma once

#include <type_traits>

#include "protocol/RequestID.h"

// ROW(id, request, response). NoBody marks a direction that carries no body or is never used.
#define TC_MESSAGE_TABLE(ROW)                                                     \
  ROW(JoinGame, UserLoginRequest, UserLoginResponse)                              \
  ROW(GetUserData, GetUserRequest, GetUserResponse)                               \
  ROW(ChangeImageId, ChangeImageIdRequest, ChangeImageIdResponse)                 \
  ROW(ChangeName, ChangeNameRequest, ChangeNameResponse)                          \
  ROW(Heartbeat, NoBody, HeartbeatResponse)                                       \
  ROW(NewSignIn, NoBody, SignResponse)                                            \
  ROW(GuideUpdate, GuideRequest, GuideResponse)                                   \
  ROW(MonthSignIn, NoBody, SignMonthResponse)                                     \
  ROW(GetMonthSignList, NoBody, GetSignMonthResponse)                             \
  ROW(BattleReset, NoBody, ArenaResetResponse)                                    \
  ROW(CreateTeam, NoBody, CreateTeamResponse)                                     \
  ROW(JoinTeam, JoinTeamRequest, JoinTeamResponse)                                \
  ROW(InviteTeam, InviteTeamRequest, InviteTeamResponse)                          \
  ROW(QuitTeam, NoBody, ExitTeamResponse)                                         \
  ROW(KickTeam, KickTeamRequest, NoBody)                                          \
  ROW(StartMatch, StartMatchRequest, StartMatchResponse)                          \
  ROW(RefreshUnit, GetRoelsRequest, GetRolesResponse)                             \
  ROW(CancelMatch, FinishMatchRequest, FinishMatchResponse)                       \
  ROW(SelLogs, NoBody, SelLogsResponse)                                           \
  ROW(SelDoubleLogs, SelDoubleLogsRequest, SelDoubleLogsResponse)                 \
  ROW(GetMission, NoBody, SelMissionsResponse)                                    \
  ROW(GameMissionResult, GameOverRequest, GameOverResponse)                       \
  ROW(PVEStateUpdate, ModifyUserStatusRequest, ModifyUserStatusResponse)          \
  ROW(VideoRecommend, GetVideoRequest, SelLogsResponse)                           \
  ROW(GameReconnect, NoBody, ReconnectedResponse)                                 \
  ROW(ReportResult, ResultRequest, NoBody)                                        \
  ROW(MatchSuccess, NoBody, MatchSuccessResponse)                                 \
  ROW(GameReady, ReadyRequest, NoBody)                                            \
  ROW(GameResult, BattleResultRequest, BattleResultResponse)                      \
  ROW(GameLogic, BattleRequest, BattleResponse)                                   \
  ROW(GetHeroList, NoBody, GetHerosResponse)                                      \
  ROW(HeroEquipSkill, EquipSkillRequest, EquipSkillResponse)                      \
  ROW(HeroEvo, UpgradeHeroStarRequest, UpgradeHeroStarResponse)                   \
  ROW(HeroUnlock, SyntheticHeroRequest, SyntheticHeroResponse)                    \
  ROW(GetItemList, NoBody, GetItemsResponse)                                      \
  ROW(GetUnitList, NoBody, SelRoleProtosResponse)                                 \
  ROW(UnitUnlock, SyntheticRoleRequest, SyntheticRoleResponse)                    \
  ROW(GetFriends, NoBody, GetFriendsResponse)                                     \
  ROW(AddFriend, AddFriendRequest, AddFriendResponse)                             \
  ROW(MessageCount, NoBody, MessageCountResponse)                                 \
  ROW(SendMessage, sendMessageRequest, NoBody)                                    \
  ROW(GetChatWithFriend, getChatWithFriendRequest, GetChatResponse)               \
  ROW(SearchFriend, searchFriendRequest, GetFriendsResponse)                      \
  ROW(GetRecommand, getRecommandFriendsRequest, GetFriendsResponse)               \
  ROW(UpdateFriend, NoBody, GetFriendsResponse)                                   \
  ROW(UpdateStatus, NoBody, FriendStatusResponse)                                 \
  ROW(FriendFight, FriendBattleRequest, FriendBattleResponse)                     \
  ROW(FriendFightReply, FriendBattleResultRequest, FriendBattleResultResponse)    \
  ROW(FriendFightPush, NoBody, FriendBattleAnswerResponse)                        \
  ROW(FriendFightReplyPush, NoBody, FriendBattleResultAnswerResponse)             \
  ROW(GetMail, NoBody, GetMailResponse)                                           \
  ROW(ReceiveMail, GetMailAwardRequest, GetMailAwardResponse)                     \
  ROW(ReceiveAllMail, NoBody, GetAllMailAwardResponse)                            \
  ROW(GetStore, GetStoreRequest, GetStoreResponse)                                \
  ROW(BuyStore, BuyItemRequest, BuyItemResponse)                                  \
  ROW(ExchangeDebris, ExchangeItemRequest, ExchangeItemResponse)                  \
  ROW(GetSkills, NoBody, GetSkillsResponse)                                       \
  ROW(SkillEvo, UpgradeSkillRequest, UpgradeSkillResponse)                        \
  ROW(SkillUnlock, SyntheticSkillRequest, SyntheticSkillResponse)                 \
  ROW(GetAchievements, NoBody, GetAchievementsResponse)                           \
  ROW(RewardAchievement, GetAchievementAwardRequest, GetAchievementAwardResponse) \
  ROW(GetTaskList, NoBody, GetTasksResponse)                                      \
  ROW(TaskReward, GetTaskAwardRequest, GetTaskAwardResponse)                      \
  ROW(TaskFinished, TaskFinishedRequest, TaskFinishedResponse)                    \
  ROW(GetBoxList, NoBody, GetBoxsResponse)                                        \
  ROW(OpenBox, OpenBoxRequest, OpenBoxResponse)                                   \
  ROW(ReceiveBox, GetBoxItemRequest, GetBoxItemResponse)                          \
  ROW(StoreOpenBox, ShopBoxOpenRequest, ShopBoxOpenResponse)                      \
  ROW(GetRankList, GetRankListRequest, GetRankListResponse)                       \
  ROW(GetMyRank, GetMyRankRequest, GetMyRankResponse)                             \
  ROW(BuyTicketx, JoinArenaRequest, JoinArenaResponse)                            \
  ROW(GetRandomArms, NoBody, RandomRoleResponse)                                  \
  ROW(ChoiceArms, SelectRoleReqeust, SelectRoleResponse)                          \
  ROW(GetArenaData, NoBody, PayArenaResponse)                                     \
  ROW(GetArenaAward, NoBody, GetAwardResponse)                                    \
  ROW(GetBattleData, GetArenaRequest, GetArenaResponse)                           \
  ROW(GetMapSkinList, NoBody, GetMapSkinResponse)                                 \
  ROW(UseMapSkin, UseMapSkinRequest, UseMapSkinResponse)                          \
  ROW(WatchAdvertis, NoBody, AdvertisResponse)                                    \
  ROW(GetConstant, NoBody, GetConstantResponse)                                   \
  ROW(GetActivityList, NoBody, GetActivityResponse)                               \
  ROW(GetActivityAward, GetActivityAwardRequest, GetActivityAwardResponse)        \
  ROW(GetActivityOverList, NoBody, ActivityOverListResponse)                      \
  ROW(InviteFriend, GetInviteWardRequest, GetInviteWardResponse)                  \
  ROW(BeKicked, NoBody, NoBody)                                                   \
  ROW(NeedUpdate, NoBody, NoBody)

namespace war {
// NOLINTBEGIN(bugprone-macro-parentheses): the arguments are class names
#define TC_DECLARE_TYPES(id, request, response) \
  class request;                                \
  class response;
// NOLINTEND(bugprone-macro-parentheses)
TC_MESSAGE_TABLE(TC_DECLARE_TYPES)
#undef TC_DECLARE_TYPES
}  // namespace war

namespace protocol {

// Declared without a body on purpose of the lookup: only ids with a row in the table get a
// specialisation, so naming Request or Response for another id does not compile, instead of
// yielding some default type. Giving this template a body would weaken that check. The id is a
// template argument and must be a constant known at compile time; code that holds an id only at
// run time has to branch to such constants first. A specialisation must also be declared before
// the first use that needs it, so the table is expanded in this header and not left to its users.
template <qz::RequestID Id>
struct MessageTypes;

// Makes one specialisation from a row: JoinTeam becomes MessageTypes<qz::RequestID::JoinTeam>,
// with war::JoinTeamRequest as Request and war::JoinTeamResponse as Response. The first column
// must therefore be an enumerator of qz::RequestID, and the other two bare class names, as the
// macro adds the namespace itself. An id may have only one row, since a second would define the
// same specialisation again and not compile; two enumerators of equal value would clash in the
// same way. A message type may recur freely: GetFriendsResponse answers GetFriends, SearchFriend,
// GetRecommand and UpdateFriend.
#define TC_BIND_TYPES(id, request, response) \
  template <>                                \
  struct MessageTypes<qz::RequestID::id> {   \
    using Request = war::request;            \
    using Response = war::response;          \
  };
// The second pass over the same rows. The first, in namespace war, declared the classes, and has
// to come earlier because the aliases made here name them. Since both passes read one table, a new
// row brings its declarations and its binding together. An alias may name a class that is only
// declared, which is why no generated header is needed until a message is created, filled or
// parsed. In the table each row but the last ends in a backslash; without it the macro would stop
// at that row. TC_MESSAGE_TABLE stays defined, so other code can expand it with a macro of its
// own.
TC_MESSAGE_TABLE(TC_BIND_TYPES)
#undef TC_BIND_TYPES

// What the client sends under an id.
template <qz::RequestID Id>
using Request = typename MessageTypes<Id>::Request;

// What the server answers or pushes under an id.
template <qz::RequestID Id>
using Response = typename MessageTypes<Id>::Response;

// Compares types only, so it works on classes that are merely declared. For Heartbeat it is false
// for the request and true for the response; for KickTeam it is the other way round, and for
// BeKicked it is false for both. False does not tell a message sent without a body from a
// direction that is not used, as the table marks both with NoBody. A message type that happens to
// have no fields still counts as having a body. Pass the plain type, as Request and Response give
// it: a const or reference form of NoBody is a different type and would yield true.
template <typename Message>
inline constexpr bool kHasBody = !std::is_same_v<Message, war::NoBody>;

}  // namespace protocol
