// A computer opponent in the making: takes its decisions one by one and records their actions.
#pragma once

#include <initializer_list>
#include <map>

#include "bake/ai/Ledger.h"
#include "protocol/pb/AIProto.pb.h"
#include "protocol/pb/BattleProto.pb.h"

namespace bake {

// A decision that a player could not take throws std::invalid_argument.
class Opponent {
 public:
  explicit Opponent(const Catalogue& catalogue);

  // Who it is; these come before the first wave.
  void SetUnitLevel(int level);
  void SetHero(const qz::ActorInfo& hero, int star);
  void EquipSkill(const qz::HeroSkillInfo& skill);

  // Moves on to the preparation of a later wave.
  void Prepare(int wave);
  // Builds and evolves, from whatever the tile holds, until it holds `unit`.
  void Field(const qz::ActorInfo& unit, int tile);
  void CallHero(int tile);
  void RaiseHero();
  void HireFarmer();
  void RaiseTech();
  void RaiseKing(qz::Property property);
  void Send(const qz::MonBuyInfo& offer);

  // The two messages of its action file.
  const war::BattleArenaProto& player() const { return player_; }
  const war::AILoginResponse& actions() const { return actions_; }

 private:
  void Build(const qz::ActorInfo& unit, int tile);
  void Occupy(int tile, const qz::ActorInfo& actor);
  int LearnSkill(int skillId);
  void Record(qz::CommandType type, std::initializer_list<int> values = {});

  const Catalogue& catalogue_;
  Ledger ledger_;
  war::BattleArenaProto player_;
  war::AILoginResponse actions_;
  int unitLevel_ = 1;
  const qz::ActorInfo* hero_ = nullptr;
  int heroLevel_ = 0;  // 0 until it is called
  std::map<int, const qz::ActorInfo*> tiles_;
};

}  // namespace bake
