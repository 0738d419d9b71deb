/*
 * Fills the profile page from a Career, which bundles the battle totals of both modes with a list
 * of units. A Career comes from the local user data or from a server reply, and
 * CreatePersonageDetails lays out either in the same way. The own page is that same page with
 * MakeEditable run over it afterwards, which adds touch handlers and the listeners that keep
 * portrait and name current.
 */
#include "client/screens/collection/profile/ProfilePage.h"

#include <algorithm>

#include "client/player/UserDataManager.h"
#include "client/screens/collection/common/Display.h"
#include "client/screens/pvp/Modes.h"
#include "client/ui/Toolkit.h"
#include "protocol/pb/ArenaProto.pb.h"
#include "rules/GameTables.h"

namespace client {
namespace {

using qz::BattleKind;

// The badge and the rank name are made as two separate nodes, so each is moved into its own
// holder.
void ShowBestRank(Node& holder, int stars, BattleKind kind) {
  auto [icon, name] = qz::CreateRankIcon2(stars, kind);
  holder.Find("Node_badge").AddChild(std::move(icon));
  holder.Find("Node_rank").AddChild(std::move(name));
}

// Battles and wins are summed over both modes, but a record is the larger of the two: a best
// attack of 300 in one mode and 500 in the other shows 500.
void ShowStatistics(Node& page, const Career& career) {
  const BattleData& single = career.battleData;
  const BattleData& team = career.battleData_double;
  const auto best = [&](int BattleData::*record) {
    return std::to_string(std::max(single.*record, team.*record));
  };
  // The order is the contract with the layout: entry 1 goes to Image_data_1 and so on. The fourth
  // entry has to keep its place, or the best attack would slide from box 5 into box 4.
  const std::string values[] = {std::to_string(single.num + team.num),
                                std::to_string(single.win + team.win),
                                fmt::format("{}%", career.GetWinRate()),
                                "",  // the best ranks are badges
                                best(&BattleData::max_attack),
                                best(&BattleData::max_gold),
                                best(&BattleData::max_crystal),
                                best(&BattleData::max_skill)};
  for (int box = 1; const std::string& value : values) {
    page.Find<Label>(fmt::format("Image_data_{}/Text_num", box++)).SetText(value);
  }
  ShowBestRank(page.Find("Node_bestSingle"), single.max_star, BattleKind::Single);
  ShowBestRank(page.Find("Node_bestDouble"), team.max_star, BattleKind::Double);
}

void ChangeForArms(Node& page, const std::vector<int>& unitIds) {
  // Slots count from 1 and ids from 0. Fewer ids than slots end the loop early, and the slots left
  // over stay as the layout has them.
  for (int slot = 1; slot <= std::min<int>(qz::kUnitSlots, unitIds.size()); ++slot) {
    const qz::ActorInfo* unit = qz::Tables().actors.GetSoldierInfo(unitIds[slot - 1]);
    // An id without a table row leaves its slot untouched; the later units do not move up.
    if (!unit) continue;
    auto head = Make<Sprite>(qz::Png(unit->head));
    qz::AddRelaPos(*head, Make<Sprite>(qz::CareerFrame(unit->career)));
    ShowIcon(page.Find(fmt::format("Image_arms_{}", slot)), std::move(head));
  }
}

void ShowRank(Node& holder, const BattleData& stats, BattleKind kind) {
  ShowIcon(holder, CreateCentredRankIcon(stats.star, stats.rank, kind));
}

void MakeEditable(Node& page) {
  auto& head = page.Find<Sprite>("head_image");
  head.OnPress([](PressPhase phase, const Touch&) {
    if (phase != PressPhase::Began) return;
    // The star count and the portrait are read at the moment of the touch, so the dialog starts
    // from the current values and not from those at page creation.
    g_MC->OpenModule(
        screen::PortraitDlg{.max_star = g_User->GetBattleData(BattleKind::Single).max_star,
                            .image_id = g_User->GetPortrait()});
  });
  page.Find("Image_change").SetVisible(true);
  auto& rename = page.Find<Button>("Button_rename");
  rename.SetVisible(true);
  qz::BtnAddTouch(rename, [] { g_MC->OpenModule(screen::Name{}); });

  // The handlers capture references to the page and its head, so they sit on a node added to that
  // page rather than on something that could outlive it.
  auto& updates = page.Add<Listening<Node>>();
  updates.AddCustomEvent<qz::PORTRAIT_UPDATE>(
      [&head] { head.SetPicture(qz::GetPortrait(g_User->GetPortrait())); });
  updates.AddCustomEvent<qz::UPDATE_NAME>(
      [&page] { page.Find<Label>("Panel_player/Text_name").SetText(g_User->GetNickname()); });
}

}  // namespace

Career Career::OfOwnPlayer() {
  Career career{g_User->GetBattleData(BattleKind::Single),
                g_User->GetBattleData(BattleKind::Double)};
  for (const auto& [id, unit] : g_User->GetUnitData()) career.units.push_back(unit);
  return career;
}

Career Career::From(const war::GetArenaResponse& reply) {
  // Entry 0 of the reply is the single mode and entry 1 the double mode. A reply with one entry
  // thus gives real single totals and an empty double record.
  const auto mode = [&reply](int index) {
    return index < reply.arenaprotos_size() ? BattleData::From(reply.arenaprotos(index))
                                            : BattleData{};
  };
  Career career{mode(0), mode(1)};
  for (const war::RoleProto& unit : reply.roleprotos()) {
    career.units.push_back({.role_id = unit.role_id(), .num = unit.num()});
  }
  return career;
}

int Career::GetWinRate() const {
  // The 64-bit factor widens the product, since wins * 100 would overflow an int beyond 21,474,836
  // wins. The division cuts off: 7 wins in 9 battles give 700 / 9 = 77. No battles give 0.
  constexpr std::int64_t kPercent = 100;
  const int battles = battleData.num + battleData_double.num;
  const int wins = battleData.win + battleData_double.win;
  return battles > 0 ? static_cast<int>(wins * kPercent / battles) : 0;
}

std::vector<int> Career::RoleSort() const {
  std::vector<UnitData> sorted = units;
  // The negated count puts the largest first, and equal counts fall back to the lower id, which
  // keeps the order stable between visits. Unit 5 built 3 times, unit 2 built 3 times and unit 9
  // built 7 times come out as 9, 2, 5.
  std::ranges::sort(sorted, {},
                    [](const UnitData& unit) { return std::pair(-unit.num, unit.role_id); });
  std::vector<int> ids;
  for (const UnitData& unit : sorted) {
    if (unit.num != 0) ids.push_back(unit.role_id);
  }
  return ids;
}

Owned<Widget> CreatePersonageDetails(const screen::RoleDetails::Player& player,
                                     const Career& career) {
  auto page = LoadLayout("RoleDetailsDlg_0");
  page->Find<Label>("Panel_player/Text_name").SetText(player.name);
  page->Find<Label>("Text_uid").SetText(fmt::format("ID：{}", player.id));
  page->Find<Sprite>("head_image").SetPicture(qz::GetPortrait(player.image_id));
  ShowRank(page->Find("Image_medal"), career.battleData, BattleKind::Single);
  ShowRank(page->Find("Image_double"), career.battleData_double, BattleKind::Double);
  ShowStatistics(*page, career);
  ChangeForArms(*page, career.RoleSort());
  return page;
}

Owned<Widget> CreateOwnPersonageDetails() {
  auto page = CreatePersonageDetails(
      {g_User->GetUserData().id, g_User->GetNickname(), g_User->GetPortrait()},
      Career::OfOwnPlayer());
  MakeEditable(*page);
  return page;
}

}  // namespace client
