// The arena's reward chests, the quick chat of battles, and the constants that the tables set.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "rules/Constants.h"
#include "rules/enums/BattleEnums.h"

namespace qz {

class TableSource;

// The chest for an arena run that ends with `minWins` to `maxWins` wins.
struct ArenaInfo {
  std::string name;  // a picture, without ".png"
  int item_id = 0;
  int minWins = 0;
  int maxWins = 0;
};

struct FightChatInfo {
  ChatType type = ChatType::Face;
  std::string file;  // a face's picture without ".png", or a phrase's text
  int sound = 0;
};

class CommonInfoManager {
 public:
  explicit CommonInfoManager(TableSource& source);

  const std::vector<ArenaInfo>& GetArenaInfo() const { return arenaTiers_; }
  // Null when no tier covers that many wins.
  const ArenaInfo* GetArenaInfoByWins(int wins) const;

  std::span<const FightChatInfo> GetFightChatInfo(ChatType type) const;
  // The position, from 1, is what a chat command carries; null when there is none.
  const FightChatInfo* GetFightChatInfo(ChatType type, int position) const;

  // The built-in constants with those of constant.csv over them: what a server hands out.
  const Constants& GetConstants() const { return constants_; }
  // Takes one entry of a constant list; false for an unknown key or a value that is no number.
  static bool InitConstant(Constants& constants, std::string_view key, std::string_view value);

 private:
  void LoadArenaTiers(TableSource& source);
  void LoadChat(TableSource& source);
  void LoadConstants(TableSource& source);

  std::vector<ArenaInfo> arenaTiers_;
  std::array<std::vector<FightChatInfo>, 2> chatGroups_;
  Constants constants_;
};

}  // namespace qz
