// The game's tables, and the few that only the server reads.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "rules/GameTables.h"

namespace battle {
class Content;
}

namespace server {

// activity.csv: runs for a month, and starts afresh with the next.
struct ActivityInfo {
  struct Step {
    int target = 0;
    std::vector<qz::ItemAmount> award;
  };

  int id = 0;
  std::string name;
  int icon = 0;
  std::string desc;
  qz::ActConditionType condition{};
  std::vector<Step> steps;  // a step's id is its position, from 1
};

struct Content {
  // Throws Failure when the folder lacks what a new player needs.
  static Content Load(const std::filesystem::path& resourceFolder);

  std::shared_ptr<const qz::GameTables> tables;
  std::shared_ptr<const battle::Content> battle;  // the same tables, with what battles need besides
  qz::Constants constants;
  std::map<int, qz::ItemAmount> monthSignIn;  // by sign-in of the month
  std::map<int, ActivityInfo> activities;
  std::vector<qz::ItemInfo> debris;  // the items that unlock heroes and skills: a chest's cards
};

inline constexpr int kStartingHero = 110;

}  // namespace server
