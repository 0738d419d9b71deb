/*
 * Pairs the tags of the ready, arena, team, rank and replay screens with their layer classes in
 * the given table. Callers open a screen by its tag, as ArenaLayer does with BattleArenaReady, and
 * need not include the layer's header.
 */
#include "client/app/ScreenTable.h"
#include "client/screens/pvp/arena/ArenaLayer.h"
#include "client/screens/pvp/match/BattleArenaReadyLayer.h"
#include "client/screens/pvp/match/BattleFriendReadyLayer.h"
#include "client/screens/pvp/match/BattleReadyLayer.h"
#include "client/screens/pvp/match/BattleTeamReadyLayer.h"
#include "client/screens/pvp/rank/RankDlg.h"
#include "client/screens/pvp/rank/RankEffectLayer.h"
#include "client/screens/pvp/rank/RankResetLayer.h"
#include "client/screens/pvp/rank/RankUpLayer.h"
#include "client/screens/pvp/replay/PrepareVideoLayer.h"
#include "client/screens/pvp/replay/VideoRecommendLayer.h"
#include "client/screens/pvp/team/TeamInviteLayer.h"
#include "client/screens/pvp/team/TeamReadyLayer.h"

namespace client {

void AddPvpScreens(ScreenTable& table) {
  // Each kind of match has its own ready screen, so the opener's choice of tag decides which layer
  // appears.
  table.Add<screen::BattleReady, BattleReadyLayer>();
  table.Add<screen::BattleArenaReady, BattleArenaReadyLayer>();
  table.Add<screen::BattleFriendReady, BattleFriendReadyLayer>();
  table.Add<screen::BattleTeamReady, BattleTeamReadyLayer>();
  table.Add<screen::Arena, ArenaLayer>();
  table.Add<screen::TeamReadyRoom, TeamReadyLayer>();
  table.Add<screen::TeamInvite, TeamInviteLayer>();
  table.Add<screen::Rank, RankDlg>();
  table.Add<screen::RankEffect, RankEffectLayer>();
  table.Add<screen::RankReset, RankResetLayer>();
  table.Add<screen::RankUp, RankUpLayer>();
  // The tag and the layer differ in name here: Video leads to the recommendations, PrepareVideo to
  // its own layer.
  table.Add<screen::Video, VideoRecommendLayer>();
  table.Add<screen::PrepareVideo, PrepareVideoLayer>();
}

}  // namespace client
