/*
 * Loads ranks, portraits and two lists of name parts, and answers from them without changing them.
 * Chance enters only through the caller's Draw, so the same draws give the same name.
 */
#include "rules/tables/CommanderInfoManager.h"

#include <fmt/format.h>

#include "rules/tables/TableSource.h"

namespace qz {
namespace {

constexpr int kDefaultPortrait = 1;

// The tables from which a name's first and second part are drawn.
constexpr std::array<std::array<int, 2>, 4> kNamePatterns{{{0, 1}, {1, 0}, {0, 0}, {1, 1}}};

RankInfo ReadRank(const CsvRow& row) {
  return {.id = row.Int("id"),
          .star = row.Int("star"),
          .name = row.Text("name"),
          .font = row.Text("font"),
          .image = row.Text("image"),
          .big_image = row.Text("big_image"),
          .new_star = row.Int("new_star"),
          .reward = ParseFirstItem(row.Text("reward"))};
}

PortraitInfo ReadPortrait(const CsvRow& row) {
  return {.id = row.Int("id"),
          .file = row.Text("file"),
          .unlock = Goal::Parse(row.Text("unlock")),
          .unlock_prompt = row.Text("unlock_prompt")};
}

}  // namespace

CommanderInfoManager::CommanderInfoManager(TableSource& source)
    : ranks_(source.ReadTable("rank.csv", ReadRank)),
      portraits_(source.ReadTable("portrait.csv", ReadPortrait)) {
  // The file numbers count from 1 and the tables in kNamePatterns from 0: name_1.csv is table 0.
  for (size_t table = 0; table < nameParts_.size(); ++table) {
    for (const CsvRow& row :
         source.ReadKeyedRows(fmt::format("name_{}.csv", table + 1), "length")) {
      nameParts_[table].push_back({row.Text("name"), row.Int("length")});
    }
  }
}

RankStanding CommanderInfoManager::GetRankInfoByStar(int stars) const {
  if (ranks_.empty()) return {};
  const RankInfo* rank = &ranks_.begin()->second;
  // The walk goes by id and stops at the first rank that needs more stars than the player has, so
  // the table's star counts must rise with the ids.
  for (const auto& [id, next] : ranks_) {
    if (next.star > stars) {
      // A rank may need 0 stars, and a remainder by 0 is undefined, hence the separate case. For
      // ranks at 4 and 9 stars, between is 9 - 4 - 1 = 4.
      return {.rank = rank,
              .within = rank->star == 0 ? stars : stars % rank->star,
              .between = next.star - rank->star - 1};
    }
    rank = &next;
  }
  return {.rank = rank, .top = true};
}

const PortraitInfo* CommanderInfoManager::GetPortraitInfo(int id) const {
  // The result is null only if the default portrait is itself absent from the table.
  return FindIn(portraits_, portraits_.contains(id) ? id : kDefaultPortrait);
}

std::string CommanderInfoManager::GetRandomName(const Draw& draw, int maxLength) const {
  std::string name;
  int room = maxLength;
  // Draw counts from 1, hence the - 1 here and below. A pattern may name one table twice, and then
  // the same part can come up twice.
  for (const int table : kNamePatterns.at(draw(kNamePatterns.size()) - 1)) {
    std::vector<const NamePart*> fitting;
    for (const NamePart& part : nameParts_[table]) {
      if (part.length <= room) fitting.push_back(&part);
    }
    // With maxLength 10, a first part of length 6 leaves room for 4. If nothing fits even at the
    // first draw, the name is empty.
    if (fitting.empty()) break;
    const NamePart& part = *fitting.at(draw(static_cast<int>(fitting.size())) - 1);
    name += part.name;
    room -= part.length;
  }
  return name;
}

}  // namespace qz
