/*
 * Plays a whole battle by spending the purse between waves and then letting each wave run. Every
 * round goes in a fixed order, farm, hero, army, monsters, so an earlier step has first claim on
 * the coins. Steps that cost coins ask CanAfford, send their command through the game, then book
 * the price with Pay, because the budget is worked out from what was paid so far. soldiers_ and
 * spent_ mirror the army and must change with each AddUnit or UpUnit sent.
 */
#include "content/Commander.h"

#include <algorithm>

#include "content/Shipped.h"

namespace test {
namespace {

namespace command = qz::command;
using qz::CareerType;

// From the middle of each column outwards.
const std::vector kFrontTiles = {3, 2, 4, 1, 5, 8, 7, 9, 6, 10, 13, 12, 14};
// The two lists share no tile and together cover 1 to 25, so front and back units never compete
// for a place.
const std::vector kBackTiles = {18, 17, 19, 23, 22, 24, 16, 20, 21, 25, 11, 15};

bool Counters(CareerType attacker, CareerType target) {
  return (attacker == CareerType::Saber && target == CareerType::Archer) ||
         (attacker == CareerType::Archer && target == CareerType::Caster) ||
         (attacker == CareerType::Caster && target == CareerType::Saber);
}

const qz::ActorInfo& Unit(int id) { return ShippedTables().actors.GetSoldierInfos().at(id); }

}  // namespace

void Commander::Play() {
  const battle::WaveClock& waves = game_.battle().waves;
  const bool hasEnemy = waves.GetPlayingWorlds().size() > 1;
  while (!game_.IsOver() && waves.GetCurWave() < waves.GetWaveCount()) {
    if (hasEnemy) TendFarm();
    // Raising is tried before calling, so a hero called in this round is first raised in the next
    // one.
    if (heroLevel_ > 0) RaiseHero();
    if (heroLevel_ == 0 && !soldiers_.empty()) CallHero();
    BuildArmy();
    if (hasEnemy && waves.GetCurWave() % taste_.patience == 0) SendMonsters();
    game_.FightWave();
  }
}

void Commander::TendFarm() {
  const qz::Constants& rules = game_.battle().constants;
  const battle::PlayerBattleData& purse = game_.purse();
  const qz::TechInfo* tech = ShippedTables().missions.GetTechInfo(purse.techLvl + 1);
  // At tech level 1 this takes a third farmer. If the upgrade is out of reach, a farmer is tried
  // instead, so at most one of the two is bought per wave.
  if (tech && purse.farmNum > 2 * purse.techLvl && CanAfford(tech->gold, tech->power) &&
      purse.woodNum >= tech->wood) {
    game_.Do(command::UpTech{});
    Pay(tech->gold);
  } else if (purse.farmNum < rules.MAX_FARMER && CanAfford(rules.FARMER_COIN, rules.FARMER_POWER)) {
    game_.Do(command::BuyFarmer{});
    Pay(rules.FARMER_COIN);
  }
}

void Commander::CallHero() {
  const qz::ActorInfo& hero = *ShippedTables().actors.GetHeroInfo(kFirstHero);
  const auto tile = FreeTile(hero.career);
  if (!tile || !CanAfford(hero.cost, game_.battle().constants.ADD_HERO_POWER)) return;
  // AddHero carries no tile, so the place has to be built first.
  game_.Do(command::HeroBuild{*tile});
  game_.Do(command::AddHero{hero.cost, hero.id});
  Pay(hero.cost);
  heroLevel_ = 1;
}

void Commander::RaiseHero() {
  constexpr int kLastFreeLevel = 4;
  constexpr int kLastLevel = 9;  // the tenth only adds a skill, and a new account has none
  const int cost = ShippedTables().actors.GetHeroLevelInfo(kFirstHero)->cost;
  // Steps up to level 4 need no power; from level 4 on each needs HERO_FIVE_POWER.
  const int power = heroLevel_ < kLastFreeLevel ? 0 : game_.battle().constants.HERO_FIVE_POWER;
  if (heroLevel_ == kLastLevel || !CanAfford(cost, power)) return;
  game_.Do(command::UpHero{cost});
  Pay(cost);
  ++heroLevel_;
}

void Commander::BuildArmy() {
  std::vector<int> order = game_.offer();
  do {
    // Sorted anew after each purchase, because the coins just spent push that unit back. any_of
    // stops at the first success, and the loop ends once no unit can be strengthened.
    std::ranges::stable_sort(order, {}, [this](int id) { return Priority(id); });
  } while (std::ranges::any_of(order, [this](int id) { return Strengthen(id); }));
}

// Adds a copy of the unit while there are few, and otherwise evolves the youngest.
bool Commander::Strengthen(int baseId) {
  std::multimap<int, int> growing;  // tiles by level
  for (const auto& [tile, soldier] : soldiers_) {
    // Soldiers in their last form are left out, so they do not count as copies and make room for
    // new ones.
    if (soldier.baseId == baseId && !soldier.form->next_id.empty())
      growing.emplace(soldier.level, tile);
  }
  if (std::ssize(growing) < taste_.copies && FreeTile(Unit(baseId).career))
    return Build(Unit(baseId));
  return !growing.empty() && Evolve(growing.begin()->second);
}

bool Commander::Build(const qz::ActorInfo& unit) {
  if (!CanAfford(unit.cost)) return false;
  // Strengthen has already made sure that a tile is free.
  const int tile = *FreeTile(unit.career);
  game_.Do(command::AddUnit{unit.cost, unit.id, tile});
  soldiers_.emplace(tile, Soldier{unit.id, &unit});
  spent_[unit.id] += unit.cost;
  Pay(unit.cost);
  return true;
}

bool Commander::Evolve(int tile) {
  Soldier& soldier = soldiers_.at(tile);
  // Branches count from 1. A taste of 2 falls back to 1 where next_id holds a single entry; the
  // list must not be empty, which Strengthen ensures.
  const int branch = std::min<int>(taste_.branch, soldier.form->next_id.size());
  const qz::ActorInfo& next = Unit(soldier.form->next_id[branch - 1]);
  if (!CanAfford(next.cost)) return false;
  // The command carries the level before the step; the increment takes effect afterwards.
  game_.Do(command::UpUnit{next.cost, tile, soldier.level++, branch});
  soldier.form = &next;
  spent_[soldier.baseId] += next.cost;
  Pay(next.cost);
  return true;
}

// One of each kind that it can pay for, the dearest first.
void Commander::SendMonsters() {
  const battle::GameDataManager& battle = game_.battle();
  const bool sellsElites = battle.waves.GetCurWave() >= battle.constants.BUY_SUPER_MONSTER_WAVE;
  const auto& offers = ShippedTables().actors.GetMonBuyInfo();
  for (auto offer = offers.rbegin(); offer != offers.rend(); ++offer) {
    const bool isOnSale = sellsElites || offer->type == qz::MonBuyInfo::kCommon;
    if (isOnSale && game_.purse().woodNum >= offer->cost) game_.Do(command::BuyMonster{offer->id});
  }
}

bool Commander::CanAfford(int coins, int power) const {
  const int owned = game_.purse().coinNum;
  // With spending 0.5, 60 coins paid and 100 owned, 0.5 * 160 - 60 leaves 20 to spend now.
  const double allowed = taste_.spending * (coinsPaid_ + owned) - coinsPaid_;
  return owned >= coins && allowed >= coins && game_.purse().iTotalPower >= power;
}

// The lower, the sooner it gets coins.
double Commander::Priority(int baseId) const {
  const battle::WaveClock& waves = game_.battle().waves;
  const int monster = waves.GetMonsterPlan(waves.GetCurWave() + 1)->monster_id;
  const CareerType career = Unit(baseId).career;
  double share = career == CareerType::Saber ? 1.5 : 1;
  if (Counters(career, ShippedTables().actors.GetMonsterInfo(monster)->career))
    share *= taste_.counter;
  const int* spent = qz::FindIn(spent_, baseId);
  // A Saber costing 100 with 200 already spent scores 300 / 1.5 = 200; if it also counters the
  // wave at a taste of 2, 300 / 3 = 100.
  return (Unit(baseId).cost + (spent ? *spent : 0)) / share;
}

std::optional<int> Commander::FreeTile(CareerType career) const {
  const battle::GameDataManager& battle = game_.battle();
  for (const int tile : career == CareerType::Saber ? kFrontTiles : kBackTiles) {
    // The map is asked, not soldiers_, which knows nothing of the hero's place.
    if (battle.gameMap.CheckPosCanTroop(*battle.room.playerId, tile).IsFree()) return tile;
  }
  return std::nullopt;
}

}  // namespace test
