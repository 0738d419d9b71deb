/*
 * Draws one battle as a summary, and adds the details only while the row is open. SetOpen has
 * CreateDetails build them anew, which calls ShowSide for each player, and ShowArmy fills the
 * lists of heads in both parts. The height of the row follows the details, and battle_ is the
 * source for all that is shown.
 */
#include "client/screens/collection/profile/HistoryRow.h"

#include "client/screens/collection/common/Display.h"
#include "client/screens/pvp/Modes.h"
#include "client/ui/Toolkit.h"
#include "rules/GameTables.h"
#include "rules/Players.h"

namespace client {
namespace {

using qz::BattleKind;

// The summary leaves the levels out; the opened sides show them.
enum class Levels { Hidden, Shown };

std::string DescribeTime(qz::TimeStamp time) {
  const qz::Date date = qz::LocalTimeZone().ToDate(time);
  // The padding makes five past nine read 09:05.
  return fmt::format("{}  {:02}:{:02}", qz::timeStampToStr(time, qz::LocalTimeZone()), date.hour,
                     date.minute);
}

// The hero is number 0 and the units follow. A box without one stays empty.
void ShowArmy(ListView& heads, const std::string& prefix, const PastPlayer& player, Levels levels) {
  const qz::ActorInfoManager& actors = qz::Tables().actors;
  for (int number = 0; number <= qz::kUnitSlots; ++number) {
    // The box is added before the actor is looked up, so a short army still fills kUnitSlots + 1
    // places and the numbers in the names stay the positions.
    auto& box = heads.PushItem(LoadLayout("HistoryHead"));
    box.SetName(fmt::format("{}{}", prefix, number));
    const qz::RecordUnit* unit = qz::AtPosition(player.units, number);
    const qz::ActorInfo* actor = unit ? actors.GetSoldierInfo(unit->id) : nullptr;
    // Box 0 takes the hero, whatever the lookup among the units gave.
    if (number == 0) actor = actors.GetHeroInfo(player.hero);
    if (!actor) continue;
    box.Find<Sprite>("Image_head").SetPicture(qz::Png(actor->head));
    box.Find("Image_hero").SetVisible(number == 0);
    // A negative scale means that the list is mirrored, which AddLVImage is told along with the
    // level.
    if (unit && levels == Levels::Shown) qz::AddLVImage(box, unit->level, heads.GetScaleX() < 0);
  }
}

}  // namespace

HistoryRow::HistoryRow(PastBattle battle)
    : battle_(std::move(battle)), summary_(AddChild(LoadLayout("RoleDetailsDlg_1_1"), 1)) {
  SetSize(summary_.GetSize());
  // The layout's own pictures serve for a win, so only a loss replaces them.
  if (!battle_.won) {
    summary_.Find<Sprite>("Image_win").SetPicture("UI/historical_record/text_lose.png");
    summary_.Find<Sprite>("Image_row").SetPicture("UI/kit/row_enemy.png");
  }
  // This must read battle_, since the parameter has been moved from. selfIndex counts from 1, the
  // vector from 0.
  ShowArmy(summary_.Find<ListView>("List_army"), "Image_", battle_.players[battle_.selfIndex - 1],
           Levels::Hidden);
  summary_.Find<Label>("Text_historical_time").SetText(DescribeTime(battle_.e_time));
  summary_.Find<Label>("Text_type").SetText(std::string(qz::GetRoomTypeStr(battle_.room)));
}

void HistoryRow::SetOpen(bool open) {
  // The old details go first, so opening an open row replaces them instead of adding a second set.
  details_.Remove();
  if (open) details_ = AddChild(CreateDetails());
  const double below = details_ ? details_->GetHeight() : 0;
  // The details lie at the bottom and the summary is raised by their height: with 240 below and a
  // summary of 100, the summary sits at 240 and the row is 340 high.
  summary_.SetY(below);
  summary_.Find<Sprite>("Image_down")
      .SetPicture(open ? "UI/historical_record/up.png" : "UI/historical_record/down.png");
  SetSize({summary_.GetWidth(), summary_.GetHeight() + below});
}

Owned<Widget> HistoryRow::CreateDetails() const {
  const bool isSingle = battle_.type == BattleKind::Single;
  auto details = LoadLayout(isSingle ? "RoleDetailsDlg_1_2" : "RoleDetailsDlg_1_3");
  details->Find<Label>("Text_time")
      .SetText(qz::GetStrForTime(static_cast<double>(battle_.e_time - battle_.c_time)));
  qz::BtnAddTouch(details->Find<Button>("Button_watch"),
                  [path = battle_.path] { g_MC->OpenModule(screen::PrepareVideo{.path = path}); });
  for (int stand = 1; stand <= std::ssize(battle_.players); ++stand) {
    // In 1v1 the player's entry has been put first, so stand 1 can be called "me"; in doubles the
    // panels go by the number of the stand.
    const std::string tag = !isSingle ? std::to_string(stand) : stand == 1 ? "me" : "enemy";
    ShowSide(details->Find("Image_bg_" + tag), stand, tag);
  }
  return details;
}

void HistoryRow::ShowSide(Node& side, int stand, const std::string& tag) const {
  const PastPlayer& player = battle_.players[stand - 1];
  auto& name = side.Find<Label>("Text_name").SetText(player.name);
  if (battle_.type == BattleKind::Double) {
    name.SetColor(qz::GetPlayerNameColor(stand, battle_.selfIndex));
  }
  side.Find("Node_rank").AddChild(CreateCentredRankIcon(player.star, player.rank, battle_.type));
  // The tag keeps the names of the boxes apart: Image_me_0 and Image_enemy_0 here, Image_0 in the
  // summary.
  ShowArmy(side.Find<ListView>("List_army"), fmt::format("Image_{}_", tag), player, Levels::Shown);
}

}  // namespace client
