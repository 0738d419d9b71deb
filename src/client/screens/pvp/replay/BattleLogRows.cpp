/*
 * Builds the rows of the battle log, with one overload for 1v1 and one for 2v2. Both fill a panel
 * per player through ShowPlayer and then leave the times, the watch button and the result to
 * ShowSummary. The result stays hidden until the replay is in the cache; up to then the row shows
 * when the battle took place.
 */
#include "client/screens/pvp/replay/BattleLogRows.h"

#include <algorithm>

#include "client/screens/pvp/Modes.h"
#include "client/screens/pvp/replay/ReplayCache.h"
#include "client/ui/Toolkit.h"
#include "protocol/pb/RankProto.pb.h"
#include "rules/BattleRecord.h"
#include "rules/GameTables.h"
#include "rules/Players.h"

namespace client {
namespace {

constexpr int kFirstStand = 1;

// Borrows its strings from the log message, so it must not outlive that message.
struct LoggedPlayer {
  const std::string& name;
  int image;
  int star;
  int rank;
  const std::string& roles;
};

// Ids from kFirstUnitId on are soldiers, lower ones are heroes. The hero goes to Image_0 and the
// soldiers to Image_1 onwards, the largest number first.
void ShowArmy(Node& side, const std::string& roles) {
  const qz::ActorInfoManager& actors = qz::Tables().actors;
  std::vector<qz::RecordUnit> units;
  for (const auto& [id, unit] : qz::ParserRecord(roles)) {
    if (id >= qz::kFirstUnitId) {
      // A soldier that the tables do not know is left out here, because its head is read without a
      // check below.
      if (actors.GetSoldierInfo(id)) units.push_back(unit);
    } else if (const qz::ActorInfo* hero = actors.GetHeroInfo(id)) {
      side.Find<Sprite>("Image_0").SetPicture(qz::Png(hero->head));
    }
  }
  // Sorting comes before the cut, so that the smallest groups are the ones dropped. Equal numbers
  // keep their order.
  std::ranges::stable_sort(units, std::greater{}, &qz::RecordUnit::num);
  if (units.size() > qz::kUnitSlots) units.resize(qz::kUnitSlots);
  for (int place = 0; const qz::RecordUnit& unit : units) {
    auto& cell = side.Find<Sprite>(fmt::format("Image_{}", ++place));
    cell.SetPicture(qz::Png(actors.GetSoldierInfo(unit.id)->head));
    qz::AddLVImage(cell, unit.level);
  }
}

void ShowPlayer(Node& side, const LoggedPlayer& player, qz::BattleKind kind) {
  side.Find<Sprite>("Image_head").SetPicture(qz::GetPortrait(player.image));
  side.Find<Label>("Text_name").SetText(player.name);
  // A 2v2 player's stars stand under the badge, as in the team room.
  side.Find("Node_rank")
      .AddChild(kind == qz::BattleKind::Double
                    ? CreateCentredRankIcon(player.star, ListedPlace(player.rank), kind)
                    : CreateRowRankIcon(player.star, player.rank, kind));
  ShowArmy(side, player.roles);
}

std::string FormatMoment(qz::TimeStamp time) {
  const qz::Date date = qz::LocalTimeZone().ToDate(time);
  return fmt::format("{}  {:02}:{:02}", qz::timeStampToStr(time, qz::LocalTimeZone()), date.hour,
                     date.minute);
}

void RevealResult(Node& row, std::optional<bool> leftWon) {
  row.Find("Text_historical_time").SetVisible(false);
  row.Find("Text_see").SetVisible(true);
  // With no known winner the row still changes to Text_see, but neither side is marked.
  if (!leftWon) return;
  // Only the loser's picture is replaced; the winner's side keeps the one from the layout.
  auto& left = row.Find<Sprite>("Image_win_left");
  auto& right = row.Find<Sprite>("Image_win_right");
  (*leftWon ? right : left).SetPicture(qz::WordPicture("shibai_icon.png"));
  left.SetVisible(true);
  right.SetVisible(true);
}

template <class Log>
void ShowSummary(Node& row, const Log& log, std::optional<bool> leftWon) {
  row.Find<Label>("Text_time").SetText(qz::GetStrForTime(log.e_time() - log.c_time()));
  row.Find<Label>("Text_historical_time").SetText(FormatMoment(log.e_time()));
  // The path is copied, since the tap may come when the log message is gone.
  qz::BtnAddTouch(row.Find<Button>("Button_watch"),
                  [path = log.path()] { g_MC->OpenModule(screen::PrepareVideo{path}); });
  if (IsReplayCached(log.path())) RevealResult(row, leftWon);
}

}  // namespace

Owned<Widget> MakeBattleLogRow(const war::BattleLogProto& log) {
  Owned<Widget> row = LoadLayout("VideoSynopsisItem");
  ShowPlayer(row->Find("Image_bg_me"),
             {log.u_name(), log.u_image(), log.u_star(), log.u_rank(), log.u_roles()},
             qz::BattleKind::Single);
  ShowPlayer(row->Find("Image_bg_enemy"),
             {log.o_name(), log.o_image(), log.o_star(), log.o_rank(), log.o_roles()},
             qz::BattleKind::Single);
  // A result other than Win counts as a win for the right side.
  ShowSummary(*row, log, qz::Is(log.result(), qz::GameState::Win));
  return row;
}

Owned<Widget> MakeBattleLogRow(const war::DoubleArenaPathProto& log) {
  Owned<Widget> row = LoadLayout("VideoSynopsisItem_0");
  std::optional<bool> leftWon;
  for (const war::DoubleBattleLogProto& player : log.doublebattlelog()) {
    // The stand picks the panel by name, so one that is not a player's has to be skipped.
    if (!qz::IsPlayerId(player.stand())) continue;
    ShowPlayer(row->Find(fmt::format("Image_bg_{}", player.stand())),
               {player.name(), player.image(), player.star(), player.rank(), player.roles()},
               qz::BattleKind::Double);
    if (player.stand() == kFirstStand) {
      // Stand 1 speaks for the left side. If it is missing from the log, leftWon stays empty and
      // no winner is shown.
      leftWon = qz::Is(player.result(), qz::GameState::Win);
    }
  }
  ShowSummary(*row, log, leftWon);
  return row;
}

}  // namespace client
