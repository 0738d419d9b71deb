// The ids of the socket messages. A reply carries the id of its request.
#pragma once

#include <cstdint>

namespace qz {

enum class RequestID : std::uint16_t {
  // The player
  JoinGame = 101,
  GetUserData = 102,
  ChangeImageId = 103,
  ChangeName = 104,
  Heartbeat = 105,
  NewSignIn = 106,
  GuideUpdate = 107,
  MonthSignIn = 109,
  GetMonthSignList = 110,
  BattleReset = 111,

  // Teams, matchmaking and battles
  CreateTeam = 201,
  JoinTeam = 202,
  InviteTeam = 203,
  QuitTeam = 204,
  KickTeam = 205,
  StartMatch = 206,
  RefreshUnit = 207,
  CancelMatch = 208,
  SelLogs = 210,
  SelDoubleLogs = 211,
  GetMission = 289,
  GameMissionResult = 290,
  PVEStateUpdate = 291,
  VideoRecommend = 292,
  GameReconnect = 294,
  ReportResult = 295,  // reserved
  MatchSuccess = 296,
  GameReady = 297,
  GameResult = 298,
  GameLogic = 299,  // commands up, turns down

  // Heroes, items and units
  GetHeroList = 301,
  HeroEquipSkill = 302,
  HeroEvo = 303,
  HeroUnlock = 304,
  GetItemList = 401,
  GetUnitList = 501,
  UnitUnlock = 502,

  // Friends, chat and duels
  GetFriends = 601,
  AddFriend = 602,
  MessageCount = 603,
  SendMessage = 604,
  GetChatWithFriend = 605,
  SearchFriend = 606,
  GetRecommand = 607,
  UpdateFriend = 608,
  UpdateStatus = 609,
  FriendFight = 610,
  FriendFightReply = 611,
  FriendFightPush = 612,
  FriendFightReplyPush = 613,

  // Mail and the store
  GetMail = 701,
  ReceiveMail = 702,
  ReceiveAllMail = 703,
  GetStore = 801,
  BuyStore = 802,
  ExchangeDebris = 803,

  // Skills, achievements and tasks
  GetSkills = 901,
  SkillEvo = 902,
  SkillUnlock = 903,
  GetAchievements = 1001,
  RewardAchievement = 1003,
  GetTaskList = 1101,
  TaskReward = 1102,
  TaskFinished = 1103,  // reserved

  // Chests
  GetBoxList = 1201,
  OpenBox = 1202,
  ReceiveBox = 1203,
  StoreOpenBox = 1204,

  // Leaderboards, the arena and map skins
  GetRankList = 1301,
  GetMyRank = 1302,
  BuyTicketx = 1401,
  GetRandomArms = 1402,
  ChoiceArms = 1403,
  GetArenaData = 1404,
  GetArenaAward = 1405,
  GetBattleData = 1406,
  GetMapSkinList = 1407,
  UseMapSkin = 1408,

  // Adverts, constants and activities
  WatchAdvertis = 2001,
  GetConstant = 2002,
  GetActivityList = 2003,
  GetActivityAward = 2004,
  GetActivityOverList = 2005,
  InviteFriend = 2006,

  // Pushes without a body
  BeKicked = 9001,    // the account has joined elsewhere
  NeedUpdate = 9002,  // a new day has begun
};

}  // namespace qz
