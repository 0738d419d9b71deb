/*
 * Loads the shipped tables and checks that what they refer to exists. A Pick takes the references
 * out of a text, and a set of names says which are known; ExpectKnown feeds it table cells, and
 * ExpectKnownInFiles feeds it lines of files. Both report through ExpectKnownInText. The parsed
 * tables are loaded once and shared by the callers, whereas ShippedRows reads its CSV file anew at
 * each call.
 */
#include "content/Shipped.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "rules/Text.h"
#include "support/Folders.h"

namespace test {
namespace fs = std::filesystem;
namespace {

// The failure is placed at the line of the table or source file, so that it leads to the faulty
// reference and not to this helper.
void ExpectKnownInText(const std::string& text, const std::string& file, int line, const Pick& pick,
                       const Names& known) {
  for (const std::string& reference : pick(text)) {
    if (!known.contains(reference)) ADD_FAILURE_AT(file.c_str(), line) << "unknown: " << reference;
  }
}

std::vector<fs::path> FilesAt(const fs::path& place) {
  if (!fs::is_directory(place)) return {place};
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(place)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  return files;
}

}  // namespace

const qz::GameTables& ShippedTables() {
  // Loaded at the first call and kept until the program ends, so references and pointers into the
  // tables stay good between tests.
  static const auto tables = qz::GameTables::Load(ResourceFolder());
  return *tables;
}

std::vector<qz::CsvRow> ShippedRows(const std::string& table) {
  auto rows = qz::CSVLoader::loadCSV(ResourceFolder() / "Config" / (table + ".csv"));
  // Without this check a loop over an empty table would pass with nothing tested.
  EXPECT_FALSE(rows.empty()) << table << ".csv has no rows";
  return rows;
}

Names ShippedIds(const std::string& table) {
  Names ids;
  for (const qz::CsvRow& row : ShippedRows(table)) ids.insert(row.Text("id"));
  return ids;
}

Names BakedFields(const std::string& resource, std::string_view kind, int field) {
  Names values;
  std::ifstream file(ResourceFolder() / resource);
  EXPECT_TRUE(file.is_open()) << resource << " was not baked";
  for (std::string line; std::getline(file, line);) {
    const auto fields = qz::Split(line, '\t');
    // Field 0 is the kind, so values count from 1. A record of the right kind that is too short
    // makes at() throw.
    if (fields.front() == kind) values.emplace(fields.at(field));
  }
  return values;
}

std::vector<const qz::ActorInfo*> ShippedActors() {
  const qz::ActorInfoManager& actors = ShippedTables().actors;
  // The pointers lead into the tables that ShippedTables keeps, so no row is copied.
  std::vector<const qz::ActorInfo*> rows{actors.GetKingInfo()};
  for (const auto* table :
       {&actors.GetHeroInfo(), &actors.GetSoldierInfos(), &actors.GetMonsterInfo()}) {
    for (const auto& [id, row] : *table) rows.push_back(&row);
  }
  return rows;
}

std::vector<qz::SkillInfo> ShippedSkills() {
  const qz::SkillInfoManager& skills = ShippedTables().skills;
  std::vector<qz::SkillInfo> rows;
  for (const auto& [id, row] : skills.GetInfos()) {
    rows.push_back(row);
    // The row itself is already in the list, so the count starts at 2. Skills without data for a
    // star add nothing. The info is copied because data lives for one pass of the loop.
    for (int star = 2; star <= qz::kMaxStar; ++star) {
      const auto data = skills.MakeSkillData(qz::SkillRecord{.skill_id = id, .star = star});
      if (data) rows.push_back(data->skillInfo);
    }
  }
  return rows;
}

std::vector<std::string> ClipsOf(const qz::SkillInfo& skill) {
  // Static, so that the expression is compiled once: "run;hit#2" gives run, hit and 2.
  static const Pick clips = Matches("([^#;]+)");
  return clips(skill.skill_name);
}

Pick Matches(const std::string& pattern) {
  // The closure owns the expression. The 1 asks for the first group, which the pattern must
  // therefore have.
  return [expression = std::regex(pattern)](const std::string& text) {
    return std::vector<std::string>(
        std::sregex_token_iterator(text.begin(), text.end(), expression, 1), {});
  };
}

Pick Whole(const std::string& suffix) {
  return [suffix](const std::string& cell) {
    return cell.empty() ? std::vector<std::string>{} : std::vector{cell + suffix};
  };
}

// The boundary keeps the search from starting inside a number: "10#0;205" gives 10 and 205, and
// the zero at the end of 10 is not taken alone.
Pick Numbers() { return Matches(R"(\b([1-9]\d*))"); }

void ExpectKnown(std::initializer_list<Column> columns, const Pick& pick, const Names& known) {
  for (const Column& column : columns) {
    SCOPED_TRACE(column.name);
    const std::string file = std::string(column.table) + ".csv";
    bool isFilled = false;
    for (const qz::CsvRow& row : ShippedRows(column.table)) {
      const std::string cell = row.Text(column.name);
      // One filled cell is enough. A column that is empty throughout fails, since it would
      // otherwise pass with nothing compared.
      isFilled |= !cell.empty();
      ExpectKnownInText(cell, file, row.LineNumber(), pick, known);
    }
    EXPECT_TRUE(isFilled) << file << " has nothing in this column";
  }
}

void ExpectKnownInFiles(std::initializer_list<const char*> places, const Pick& pick,
                        const Names& known) {
  for (const char* place : places) {
    for (const fs::path& path : FilesAt(SourceFolder() / place)) {
      std::ifstream file(path);
      int number = 0;
      for (std::string line; std::getline(file, line);) {
        // Counted up before use, so the first line of a file is 1.
        ExpectKnownInText(line, path.string(), ++number, pick, known);
      }
    }
  }
}

}  // namespace test
