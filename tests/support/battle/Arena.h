// A battle for arranged fights: an open field, a few plain table rows, and no wave until a test
// asks for one.
//
//   test::Arena arena({.tables = {{"skill.csv", rowsOfItsOwn}}});
//   battle::Actor& archer = arena.AddSoldier({500, 500}, {.attack = 10, .skills = {2}});
//   battle::Actor& target = arena.AddMonster({700, 500}, {.hp = 50, .speed = 0});
//   ASSERT_TRUE(arena.RunUntil([&] { return target.IsDead(); }));
//
// An actor is destroyed when it has been swept: keep its tag to ask about it after that.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/GameDataManager.h"
#include "battle/actor/Actor.h"
#include "battle/actor/ActorManager.h"
#include "support/battle/BattleRecorder.h"

namespace test {

// The rows of the arena's own tables; ArenaTables.cpp has their numbers.
namespace row {
inline constexpr int kMelee = 1;  // skills: plain blows at 100 and at 300 pixels
inline constexpr int kRanged = 2;
inline constexpr int kRecruit = 1000;  // costs 100, and evolves into kVeteran for 50
inline constexpr int kVeteran = 1001;
inline constexpr int kHero = 110;
inline constexpr int kGrunt = 5001;  // worth 10 coins; on sale from the start
inline constexpr int kBrute = 5002;  // on sale from BUY_SUPER_MONSTER_WAVE
}  // namespace row

// By file name, as qz::GameTables::FromTexts takes them.
std::map<std::string, std::string> ArenaTables();

struct Fighter {
  double hp = 1000;
  double attack = 10;
  double defense = 0;
  double speed = 100;
  double interval = 1;  // seconds between attacks
  double crit = 0;
  double dodge = 0;
  double view = 400;
  qz::CareerType career = qz::CareerType::Non;
  qz::MonsterType rank = qz::MonsterType::Normal;
  qz::Size body{40, 60};
  std::vector<int> skills{row::kMelee};  // the normal attack last

  qz::ActorInfo ToInfo(int id = 1) const;
};

struct ArenaOptions {
  // By file name. Each replaces the arena's table of that name; effect tables ("EffectConfig.json")
  // and "animation.csv" go here too.
  std::map<std::string, std::string> tables;
  // In place of all of those, such as ShippedContent().
  const battle::Content* content = nullptr;

  battle::BattleInitParams room{
      .gameType = qz::GameType::NoNetwork, .selfWorld = qz::WorldType::Left, .playerId = 1};
  int players = 2;  // with the uids 1001, 1002 and so on
  bool kings = false;
  // With a plan the waves come, after kPrepareTime.
  qz::MonsterPlan plan;
};

// The field is 4000 x 1600. In each world: the King 200 pixels from its outer edge at y = 800,
// kTiles build tiles per player in a row 800 pixels from that edge, three spawn points at 1700.
class Arena {
 public:
  static constexpr int kTiles = 4;
  static constexpr double kPrepareTime = 2;

  explicit Arena(ArenaOptions options = {});
  ~Arena();

  battle::GameDataManager& battle() const { return *battle_; }
  battle::GameDataManager* operator->() const { return battle_.get(); }
  battle::ActorManager& world(qz::WorldType side = qz::WorldType::Left) const {
    return battle_->ActorMng(side);
  }

  // All of these enter the left world, and stay where they are put until they see an enemy.
  battle::Actor& AddSoldier(qz::Point at, const Fighter& fighter = {});
  battle::Actor& AddMonster(qz::Point at, const Fighter& fighter = {});
  // From `info`, or else from the row of `id`. Those of the defenders belong to player 1.
  battle::Actor& Add(qz::ActorType type, int id, qz::GroupType group, qz::Point at,
                     const qz::ActorInfo* info = nullptr);

  // Queues the command and runs the frame that carries it out.
  void Execute(int playerId, qz::BattleCommand::Data command);

  void RunFrames(int count = 1);
  void RunSeconds(double seconds);
  // False if it has not come true in that time.
  bool RunUntil(const std::function<bool()>& condition, double maxSeconds = 60);

  // How many numbers the action draws. Reseeds the generator.
  int CountDraws(const std::function<void()>& action);

  BattleRecorder recorder;

 private:
  std::shared_ptr<const battle::Content> content_;
  std::unique_ptr<battle::GameDataManager> battle_;
};

}  // namespace test
