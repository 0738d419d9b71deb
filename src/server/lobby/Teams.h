// 2v2 teams: a leader, and one friend who was invited. A team lasts until its battle is found, and
// is put back as it was when the work that changed it is undone.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "rules/enums/ErrorCode.h"

namespace server {

class Game;

class Teams {
 public:
  explicit Teams(Game& game) : game_(game) {}

  // The new team's id. The leader leaves any team first.
  int Create(int leader);
  void Invite(int leader, int guest);
  qz::ErrorCode Join(int player, int teamId);
  // Tells the partner, and ends the team's search. The team ends with its leader.
  void Quit(int player);
  // Ends the player's team without a word.
  void Disband(int player);

  // Leader first; empty for a player without a team.
  std::vector<int> MembersWith(int player) const;

 private:
  struct Team {
    std::vector<int> members;
    std::set<int> invited;
  };

  void Admit(int player, int teamId);
  void Release(int player);
  void Keep();

  Game& game_;
  std::map<int, Team> teams_;
  std::map<int, int> teamOf_;
  int lastId_ = 0;
  std::uint64_t kept_ = 0;
};

}  // namespace server
