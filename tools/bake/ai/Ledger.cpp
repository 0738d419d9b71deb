/*
 * Keeps a running account of coins, wood, power and income while a build order is replayed.
 * Opponent calls it before recording an action, so a refused purchase throws and leaves no action.
 * FinishWave is what moves time on: it pays out the wave and starts the next.
 */
#include "bake/ai/Ledger.h"

#include <fmt/format.h>

#include "bake/ai/Require.h"

namespace bake {
namespace {

// Seconds from the end of a preparation until the last body has faded, in a quick wave.
constexpr double kShortestFight = 26;

}  // namespace

Ledger::Ledger(const Catalogue& catalogue)
    : catalogue_(catalogue),
      rules_(catalogue.constants()),
      coins_(rules_.INIT_COIN),
      wood_(rules_.INIT_WOOD),
      farmers_(rules_.INIT_FARMER),
      tech_(rules_.INIT_TECH) {}

void Ledger::FinishWave() {
  const auto* plan = qz::AtPosition(catalogue_.missions().GetTroopInfo(), wave_);
  Require(plan != nullptr, "the waves end before this one");
  // Without a monster row the bounty is 0; half of an odd sum is rounded down, so 5 monsters worth
  // 3 coins pay 7.
  const qz::ActorInfo* monster = catalogue_.actors().GetMonsterInfo(plan->monster_id);
  // A monster that is left to the King pays only half.
  const int bounty = monster ? plan->monster_num * monster->resource / 2 : 0;
  coins_ += plan->reward + bounty + income_;
  // With 4 farmers, tech 2, a ratio of 0.1 and a shortest wave of 56 seconds, this adds 44.8; the
  // fraction is kept.
  wood_ += farmers_ * tech_ * rules_.WOOD_RATIO * ShortestWave();
  sentThisWave_.clear();
  ++wave_;
}

void Ledger::BuyTroops(int coins) {
  Pay(coins, 0);
  power_ += coins;
}

void Ledger::RequirePower(int power) const {
  Require(power_ >= power, fmt::format("needs {} power but has {}", power, power_));
}

void Ledger::HireFarmer() {
  Require(farmers_ < rules_.MAX_FARMER, "the farm is full");
  RequirePower(rules_.FARMER_POWER);
  Pay(rules_.FARMER_COIN, 0);
  ++farmers_;
}

void Ledger::RaiseTech() {
  const qz::TechInfo* next = catalogue_.missions().GetTechInfo(tech_ + 1);
  Require(next != nullptr, "tech is at its highest level");
  RequirePower(next->power);
  Pay(next->gold, next->wood);
  ++tech_;
}

void Ledger::RaiseKing(qz::Property property) {
  const qz::KingLevelInfo* level = catalogue_.actors().GetKingLevelInfo();
  // Each property has its own count, from 0.
  Require(level && ++kingLevels_[property] <= rules_.KING_MAX_LEVEL,
          "the King is at his highest level");
  Pay(0, level->cost);
  income_ += level->gold;
}

void Ledger::Send(const qz::MonBuyInfo& offer) {
  const int wavesBegun = wave_ - 1;
  Require(offer.type == qz::MonBuyInfo::kCommon || wavesBegun >= rules_.BUY_SUPER_MONSTER_WAVE,
          "is not on sale yet");
  // Counts the earlier sends: with a cool-down of 20 and a shortest wave of 56, the third passes
  // at 40 and the fourth fails at 60.
  Require(sentThisWave_[offer.id]++ * offer.cd < ShortestWave(),
          "its cool-down does not allow so many in one wave");
  Pay(0, offer.cost);
  income_ += offer.gold;
}

void Ledger::Pay(int coins, int wood) {
  // Both prices are checked before either is taken, so a refusal changes neither.
  Require(coins <= coins_, fmt::format("costs {} coins but {} are left", coins, coins_));
  Require(wood <= wood_, fmt::format("costs {} wood but {} is left", wood, wood_));
  coins_ -= coins;
  wood_ -= wood;
}

double Ledger::ShortestWave() const { return rules_.PREPARE_TIME + kShortestFight; }

}  // namespace bake
