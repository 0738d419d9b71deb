/*
 * Turns the rows of the actor, level, shop and race tables into structs while the manager is
 * built; afterwards they are only looked up. Kings, heroes, monsters and units share one reader,
 * in which a column that a table lacks gives its default. Units take a second pass, because an
 * evolution tree can be checked only once all units are loaded.
 */
#include "rules/tables/ActorInfoManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "rules/EvolutionTree.h"
#include "rules/Text.h"
#include "rules/tables/LanguageManager.h"
#include "rules/tables/TableSource.h"

namespace qz {
namespace {

constexpr std::pair<std::string_view, Property> kStatColumns[] = {
    {"hp", Property::HP},
    {"attack", Property::Atk},
    {"def", Property::Def},
    {"move_speed", Property::Speed},
    {"attack_speed", Property::AtkSp},
    {"crit_rate", Property::Crit},
    {"dodge_rate", Property::Dodge},
};
constexpr double kBaseHitPercent = 100;
constexpr const char* kUnitTable = "role_detail.csv";

// A stat is a number, or in a text column "value#ratio".
void MakeProperties(const CsvRow& row, ActorInfo& actor) {
  // No column in kStatColumns feeds the hit rate, so each actor starts from the same value.
  actor.property[Property::Hit] = kBaseHitPercent;
  for (const auto& [column, property] : kStatColumns) {
    // The pieces are views into this string, so it has to stay in a variable that outlives them.
    const std::string cell = row.Text(column);
    const auto pieces = Split(cell, '#');
    actor.property[property] = ToNumber(pieces[0]).value_or(0);
    // In a text column "120#15" gives 120 at level 1 and a growth of 15, and "120" alone a growth
    // of 0. In a number column the stat gets no growth entry at all.
    if (row.IsTextColumn(column)) {
      actor.growth[property] = pieces.size() > 1 ? ToNumber(pieces[1]).value_or(0) : 0;
    }
  }
}

std::optional<Size> ReadModel(const CsvRow& row) {
  const std::vector<double> sides = SplitNumbers(row.Text("model"));
  // With fewer than two sides the actor has no body size, which differs from a size of zero. Sides
  // after the second are ignored.
  if (sides.size() < 2) return std::nullopt;
  return Size{sides[0], sides[1]};
}

// The four actor tables differ only in the columns that they leave out.
ActorInfo ReadActor(const CsvRow& row, const LanguageManager& texts) {
  // Designated initialisers must follow the order in which ActorInfo declares its fields, so a new
  // field has to be added at the matching place. The stats are left out here and filled in by
  // MakeProperties.
  ActorInfo actor{
      .id = row.Int("id"),
      .name = texts.getBy(row.Text("name")),
      .desc = texts.getBy(row.Text("desc")),
      .head = row.Text("head"),
      .image = row.Text("image"),
      .ani_type = row.Enum("ani_type", AniType::Skeleton),
      .scale = row.Number("scale", 1),
      .model = ReadModel(row),
      .career = row.Enum("career", CareerType::Non),
      .view = row.Number("view"),
      .normal_sound = row.Int("normal_sound"),
      .move_rate = row.Number("move_rate", 1),
      .atk_rate = row.Number("atk_rate", 1),
      .skill = row.Ints("skill"),
      .rate = row.Int("rate"),
      .cost = row.Int("cost"),
      .quality = row.Int("quality"),
      .born_skill = row.Int("born_skill"),
      .unlock = ParseItemCost(row.Text("unlock")),
      .star_cost = ParseItemCosts(row.Text("star_cost")),
      .ro_desc = texts.getBy(row.Text("ro_desc")),
      .profile = texts.getBy(row.Text("profile")),
      .next_id = row.Ints("next_id"),
      .monster_type = row.Enum("monster_type", MonsterType::Normal),
      .resource = row.Int("resource"),
  };
  MakeProperties(row, actor);
  return actor;
}

KingLevelInfo ReadKingLevel(const CsvRow& row) {
  return {.id = row.Int("id"),
          .attack = row.Number("attack"),
          .hp = row.Number("hp"),
          .recovery_hp = row.Number("recovery_hp"),
          .cost = row.Int("cost"),
          .gold = row.Int("gold")};
}

HeroLevelInfo ReadHeroLevel(const CsvRow& row) {
  return {.id = row.Int("id"),
          .attack = row.Number("attack"),
          .def = row.Number("def"),
          .hp = row.Number("hp"),
          .cost = row.Int("cost")};
}

MonBuyInfo ReadOffer(const CsvRow& row) {
  return {.id = row.Int("id"),
          .cost = row.Int("cost"),
          .gold = row.Int("gold"),
          .cd = row.Number("cd"),
          .type = row.Int("type")};
}

RaceInfo ReadRace(const CsvRow& row) {
  // Unlike an actor's name, a race's name is kept as the table has it and is not looked up in the
  // texts.
  RaceInfo race{.id = row.Int("id"),
                .name = row.Text("name"),
                .image = row.Text("image"),
                .image_name = row.Text("image_name")};
  // The columns count from 1 and the array from 0, so soldier_1 goes into soldier[0].
  for (int slot = 1; slot <= kUnitSlots; ++slot) {
    race.soldier[slot - 1] = row.Int(fmt::format("soldier_{}", slot));
  }
  return race;
}

// A unit whose tree does not fit the unit screen loses its evolutions.
void RejectOversizedTrees(TableSource& source, std::map<int, ActorInfo>& units) {
  // Ids are gathered first and the lists cleared afterwards, so that each tree is judged on the
  // full data. With 1 evolving into 2 and 2 into 1, both are rejected; clearing 1 at once would
  // let 2 pass.
  std::vector<int> rejected;
  for (const auto& [id, unit] : units) {
    if (!SearchTree(units, id)) rejected.push_back(id);
  }
  if (rejected.empty()) return;
  // The rows are read again because a report needs the row that it is about, and ActorInfo does
  // not keep it.
  for (const CsvRow& row : source.ReadRows(kUnitTable)) {
    if (std::ranges::find(rejected, row.Int("id")) == rejected.end()) continue;
    source.Report(kUnitTable, row, "has an evolution tree with a cycle, or too large to show");
    units.at(row.Int("id")).next_id.clear();
  }
}

}  // namespace

ActorInfoManager::ActorInfoManager(TableSource& source, const LanguageManager& texts) {
  const auto readActor = [&texts](const CsvRow& row) { return ReadActor(row, texts); };
  kings_ = source.ReadTable("king.csv", readActor);
  kingLevels_ = source.ReadTable("king_levelup.csv", ReadKingLevel);
  heroes_ = source.ReadTable("hero.csv", readActor);
  heroLevels_ = source.ReadTable("hero_levelup.csv", ReadHeroLevel);
  monsters_ = source.ReadTable("monster.csv", readActor);
  // The offers go into a vector because their order gives the shop positions; a map would sort
  // them by key.
  for (const CsvRow& row : source.ReadKeyedRows("monster_buy.csv")) {
    offers_.push_back(ReadOffer(row));
  }
  soldiers_ = source.ReadTable(kUnitTable, readActor);
  RejectOversizedTrees(source, soldiers_);
  races_ = source.ReadTable("race.csv", ReadRace);
}

const MonBuyInfo* ActorInfoManager::GetMonBuyInfoByMonId(int monsterId) const {
  const auto found = std::ranges::find(offers_, monsterId, &MonBuyInfo::id);
  // The pointer leads into offers_, which does not change after construction, so it stays valid as
  // long as the manager does.
  return found == offers_.end() ? nullptr : &*found;
}

}  // namespace qz
