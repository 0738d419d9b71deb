// Players' ranks and portraits, and random names for them. Pictures are named without ".png".
#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "rules/Items.h"
#include "rules/Lookup.h"
#include "rules/tables/Goal.h"

namespace qz {

class TableSource;

struct RankInfo {
  int id = 0;
  int star = 0;  // needed for it
  std::string name;
  std::string font;  // under "Fonts/rank/", without ".fnt"
  std::string image;
  std::string big_image;
  int new_star = 0;   // what a season reset leaves a player of this rank
  ItemAmount reward;  // at the end of a season
};

// Where a count of stars puts a player. At the top rank both counts are 0.
struct RankStanding {
  const RankInfo* rank = nullptr;  // null only when the table is empty
  int within = 0;                  // stars gained in this rank
  int between = 0;                 // stars that it holds
  bool top = false;
};

struct PortraitInfo {
  int id = 0;
  std::string file;
  Goal unlock;  // its count is the best star count needed
  std::string unlock_prompt;
};

class CommanderInfoManager {
 public:
  // Gives a whole number from 1 to `count`.
  using Draw = std::function<int(int count)>;

  explicit CommanderInfoManager(TableSource& source);

  // Null for an unknown id.
  const RankInfo* GetRankInfo(int id) const { return FindIn(ranks_, id); }
  const std::map<int, RankInfo>& GetRankInfo() const { return ranks_; }
  RankStanding GetRankInfoByStar(int stars) const;

  // Portrait 1 stands in for an unknown one.
  const PortraitInfo* GetPortraitInfo(int id) const;
  const std::map<int, PortraitInfo>& GetAllPortraitInfo() const { return portraits_; }

  // Two name parts, or one when no second fits into `maxLength` characters.
  std::string GetRandomName(const Draw& draw, int maxLength) const;

 private:
  struct NamePart {
    std::string name;
    int length = 0;
  };

  std::map<int, RankInfo> ranks_;
  std::map<int, PortraitInfo> portraits_;
  std::array<std::vector<NamePart>, 2> nameParts_;
};

}  // namespace qz
