/*
 * Loads the arena tiers, the chat entries and the constants, each in its own step that fills its
 * own member. A row that cannot be used is reported to the source and skipped, and the remaining
 * rows still load.
 */
#include "rules/tables/CommonInfoManager.h"

#include "rules/Lookup.h"
#include "rules/Text.h"
#include "rules/tables/TableSource.h"

namespace qz {

CommonInfoManager::CommonInfoManager(TableSource& source) {
  LoadArenaTiers(source);
  LoadChat(source);
  LoadConstants(source);
}

const ArenaInfo* CommonInfoManager::GetArenaInfoByWins(int wins) const {
  for (const ArenaInfo& tier : arenaTiers_) {
    // Both ends belong to the tier, and where tiers overlap the first in the table is taken.
    if (wins >= tier.minWins && wins <= tier.maxWins) return &tier;
  }
  return nullptr;
}

std::span<const FightChatInfo> CommonInfoManager::GetFightChatInfo(ChatType type) const {
  // The type's number serves as a position from 1, so type 1 is the first group.
  const auto* group = AtPosition(chatGroups_, ToInt(type));
  if (!group) return {};
  return *group;
}

const FightChatInfo* CommonInfoManager::GetFightChatInfo(ChatType type, int position) const {
  const auto group = GetFightChatInfo(type);
  // The span is local, but the pointer leads to an entry in chatGroups_ and so lasts as long as
  // the manager.
  return AtPosition(group, position);
}

bool CommonInfoManager::InitConstant(Constants& constants, std::string_view key,
                                     std::string_view value) {
  const auto number = ToNumber(value);
  // A value that is not a number never gets to Set, so the constant keeps what it had.
  return number && constants.Set(key, *number);
}

void CommonInfoManager::LoadArenaTiers(TableSource& source) {
  const std::string file = "arena.csv";
  for (const CsvRow& row : source.ReadKeyedRows(file)) {
    const std::vector<int> wins = row.Ints("win");
    if (wins.empty()) {
      source.Report(file, row, "has no range of wins");
    } else {
      // "3#5" covers 3 to 5 wins. With a single number, front and back are the same element, so
      // "7" covers exactly 7.
      arenaTiers_.push_back({row.Text("name"), row.Int("id"), wins.front(), wins.back()});
    }
  }
}

void CommonInfoManager::LoadChat(TableSource& source) {
  const std::string file = "fight_chat.csv";
  for (const CsvRow& row : source.ReadRows(file)) {
    if (auto* group = AtPosition(chatGroups_, row.Int("type"))) {
      // Entries keep the order of their rows, and that order gives the positions that chat
      // commands carry; moving a row changes what a command shows.
      group->push_back({row.Enum<ChatType>("type"), row.Text("file"), row.Int("sound")});
    } else {
      source.Report(file, row, "has a type other than 1 or 2");
    }
  }
}

void CommonInfoManager::LoadConstants(TableSource& source) {
  const std::string file = "constant.csv";
  for (const CsvRow& row : source.ReadRows(file)) {
    if (!InitConstant(constants_, row.Text("key"), row.Text("value"))) {
      source.Report(file, row, "has an unknown key, or a value that is not a number");
    }
  }
}

}  // namespace qz
