/*
 * Loads everything the server reads from the resource folder, and throws Failure rather than start
 * with a gap. The shared tables come first, since the battle content, the constants and the debris
 * list are drawn from them; the server's own two tables then go through a separate source, whose
 * problems are checked at the end.
 */
#include "server/Content.h"

#include "battle/Content.h"

#include <fmt/format.h>

#include <set>

#include "rules/Text.h"
#include "rules/tables/TableSource.h"
#include "server/Failure.h"

namespace server {
namespace {

// `targets` are joined by "#", and their `awards` by ";".
ActivityInfo ReadActivity(const qz::CsvRow& row) {
  ActivityInfo activity{.id = row.Int("id"),
                        .name = row.Text("name"),
                        .icon = row.Int("icon"),
                        .desc = row.Text("desc"),
                        .condition = row.Enum<qz::ActConditionType>("condition")};
  const std::vector<int> targets = row.Ints("targets");
  const std::string awardCell = row.Text("awards");
  // The parts are views into `awardCell`, which therefore has to stay a named variable until the
  // loop is done.
  const std::vector<std::string_view> awards = qz::Split(awardCell, ';');
  // The loop below indexes both lists by one step, so they must be equally long: three targets
  // with two awards are refused here.
  if (targets.size() != awards.size()) {
    throw Failure(fmt::format("activity.csv:{}: every target needs one award", row.LineNumber()));
  }
  for (std::size_t step = 0; step < targets.size(); ++step) {
    activity.steps.push_back({targets[step], qz::ParserItemStr(awards[step])});
  }
  return activity;
}

// The set drops repeated ids and puts the cards in rising order of item id. An id without an item
// row is skipped.
std::vector<qz::ItemInfo> FindDebris(const qz::GameTables& tables) {
  std::set<int> ids;
  for (const auto& [id, hero] : tables.actors.GetHeroInfo()) ids.insert(hero.unlock.itemId);
  for (const auto& [id, skill] : tables.skills.GetHeroSkillInfo()) {
    ids.insert(skill.unlock_cost.itemId);
  }
  std::vector<qz::ItemInfo> debris;
  for (const int id : ids) {
    if (const qz::ItemInfo* item = tables.items.GetItemInfo(id)) debris.push_back(*item);
  }
  return debris;
}

}  // namespace

Content Content::Load(const std::filesystem::path& resourceFolder) {
  const auto tables = qz::GameTables::Load(resourceFolder);
  // One hero that must exist stands for the whole folder, and is looked for before anything else
  // is loaded.
  if (!tables->actors.GetHeroInfo(kStartingHero)) {
    throw Failure(fmt::format("{} does not hold the game's tables", resourceFolder.string()));
  }

  qz::TableSource source(
      [&](const std::string& file) { return qz::ReadWholeFile(resourceFolder / "Config" / file); });
  const auto readReward = [](const qz::CsvRow& row) {
    return qz::ParseFirstItem(row.Text("reward"));
  };
  Content content{.tables = tables,
                  .battle = battle::Content::Load(resourceFolder, tables),
                  .constants = tables->common.GetConstants(),
                  .monthSignIn = source.ReadTable("month_sign.csv", readReward),
                  .activities = source.ReadTable("activity.csv", ReadActivity),
                  .debris = FindDebris(*tables)};
  // Both tables have been read by now, so this covers the two; only the first problem is named in
  // the message.
  if (!source.Problems().empty()) throw Failure(source.Problems().front().Describe());
  return content;
}

}  // namespace server
