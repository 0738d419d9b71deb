// The baked content that the game ships, and the means to check what its tables refer to.
#pragma once

#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "rules/GameTables.h"
#include "rules/tables/CSVLoader.h"

namespace test {

using Names = std::set<std::string>;
// Takes the references out of a table's cell.
using Pick = std::function<std::vector<std::string>(const std::string& cell)>;

const qz::GameTables& ShippedTables();
// Such as "hero" for Config/hero.csv.
std::vector<qz::CsvRow> ShippedRows(const std::string& table);
Names ShippedIds(const std::string& table);
// Field `field` of every record of one kind in a baked file of tab-separated records.
Names BakedFields(const std::string& resource, std::string_view kind, int field = 1);

// The King, the heroes, the units and the monsters.
std::vector<const qz::ActorInfo*> ShippedActors();
// Every row of the skill table, and the hero skills at each of their further stars.
std::vector<qz::SkillInfo> ShippedSkills();
// The figure's clips that a skill plays.
std::vector<std::string> ClipsOf(const qz::SkillInfo& skill);

// Every match of `pattern`'s first group in a text.
Pick Matches(const std::string& pattern);
// The whole cell with `suffix` after it.
Pick Whole(const std::string& suffix = "");
// Every number but 0, which stands for none.
Pick Numbers();

struct Column {
  const char* table;
  const char* name;
};

// Fails, naming file and line, for each reference in the columns that `known` does not hold.
void ExpectKnown(std::initializer_list<Column> columns, const Pick& pick, const Names& known);
// The same for files of the checkout, or all below a folder.
void ExpectKnownInFiles(std::initializer_list<const char*> places, const Pick& pick,
                        const Names& known);

}  // namespace test
