/*
 * Replays one opponent's decisions and builds the two messages of its action file: who the player
 * is and what it does in each wave. Setup comes first, then Prepare opens a wave and the decisions
 * that follow are recorded in it. A decision is checked here and charged to the Ledger, and
 * becomes an action only if both accept it. tiles_ remembers who stands where, and nothing leaves
 * a tile again.
 */
#include "bake/ai/Opponent.h"

#include <algorithm>

#include "bake/ai/Require.h"

namespace bake {
namespace {

// The first action leaves time for the last wave's pay to arrive.
constexpr int kFirstTurn = 8;
constexpr int kTurnsPerAction = 2;
constexpr int kTiles = 30;  // of a player on every map
constexpr int kPassiveLevel = 5;
constexpr int kTopLevel = 10;

}  // namespace

Opponent::Opponent(const Catalogue& catalogue) : catalogue_(catalogue), ledger_(catalogue) {}

void Opponent::SetUnitLevel(int level) {
  // Build copies the level into each unit's record, so a later change would miss units already
  // built.
  Require(actions_.aioperationproto().empty(), "must come before the waves");
  Require(level >= 1 && level <= catalogue_.constants().ROLE_MAX_LEVEL, "is not a unit's level");
  unitLevel_ = level;
}

void Opponent::SetHero(const qz::ActorInfo& hero, int star) {
  Require(hero_ == nullptr, "there is a hero already");
  Require(star >= 1 && star <= qz::kMaxStar, "no hero has so many stars");
  hero_ = &hero;
  war::HeroProto& record = *player_.add_heroproto();
  record.set_id(1);
  record.set_hid(hero.id);
  // Must be set before LearnSkill, which copies the hero's stars to the skill.
  record.set_star(star);
  record.set_halo_skill(LearnSkill(hero.born_skill));
}

void Opponent::EquipSkill(const qz::HeroSkillInfo& skill) {
  Require(hero_ != nullptr, "there is no hero");
  Require(skill.type != qz::HeroSkillType::Halo, "a hero keeps its own aura");
  war::HeroProto& record = *player_.mutable_heroproto(0);
  if (skill.type == qz::HeroSkillType::Passive) {
    record.set_passive_skill(LearnSkill(skill.id));
  } else {
    record.set_active_skill(LearnSkill(skill.id));
  }
}

void Opponent::Prepare(int wave) {
  // The number of entries is the wave prepared last. Going from wave 1 to 3 finishes two waves in
  // the ledger and adds two entries, one of them left empty, so that wave n stays at index n - 1.
  Require(wave > actions_.aioperationproto_size(), "waves must rise");
  while (ledger_.wave() < wave) ledger_.FinishWave();
  while (actions_.aioperationproto_size() < wave) actions_.add_aioperationproto();
}

void Opponent::Field(const qz::ActorInfo& unit, int tile) {
  const auto forms = catalogue_.Lineage(unit);
  if (!tiles_.contains(tile)) {
    Build(*forms.front(), tile);
  } else {
    Require(tiles_[tile] != &unit, "stands there already");
  }
  // A unit of another branch, or one already past `unit`, is not in the lineage and is refused.
  auto form = std::ranges::find(forms, tiles_[tile]);
  Require(form != forms.end(), tiles_[tile]->name + " stands there and cannot evolve into it");
  for (auto next = form + 1; next != forms.end(); form = next++) {
    const std::vector<int>& branches = (*form)->next_id;
    // Branches count from 1: with next_id {12, 15}, evolving into 15 is branch 2.
    const auto branch = std::ranges::find(branches, (*next)->id) - branches.begin() + 1;
    ledger_.BuyTroops((*next)->cost);
    Record(qz::CommandType::UpUnit, {tile, static_cast<int>(branch)});
  }
  tiles_[tile] = &unit;
}

void Opponent::CallHero(int tile) {
  Require(hero_ != nullptr && heroLevel_ == 0, "there is no hero to call");
  Occupy(tile, *hero_);
  // Checked before paying, so the hero's own price does not help to reach the power.
  ledger_.RequirePower(catalogue_.constants().ADD_HERO_POWER);
  ledger_.BuyTroops(hero_->cost);
  heroLevel_ = 1;
  Record(qz::CommandType::HeroBuild, {tile});
  Record(qz::CommandType::AddHero, {hero_->id});
}

void Opponent::RaiseHero() {
  const auto* step = heroLevel_ > 0 ? catalogue_.actors().GetHeroLevelInfo(hero_->id) : nullptr;
  Require(step && heroLevel_ < kTopLevel, "there is no hero that can rise");
  ++heroLevel_;
  if (heroLevel_ == kPassiveLevel) ledger_.RequirePower(catalogue_.constants().HERO_FIVE_POWER);
  if (heroLevel_ == kTopLevel) ledger_.RequirePower(catalogue_.constants().HERO_TEN_POWER);
  ledger_.BuyTroops(step->cost);
  Record(qz::CommandType::UpHero);
}

void Opponent::HireFarmer() {
  ledger_.HireFarmer();
  Record(qz::CommandType::BuyFarmer);
}

void Opponent::RaiseTech() {
  ledger_.RaiseTech();
  Record(qz::CommandType::UpTech);
}

void Opponent::RaiseKing(qz::Property property) {
  ledger_.RaiseKing(property);
  Record(qz::CommandType::UpKing, {qz::ToInt(property)});
}

void Opponent::Send(const qz::MonBuyInfo& offer) {
  ledger_.Send(offer);
  Record(qz::CommandType::BuyMonster, {offer.id});
}

void Opponent::Build(const qz::ActorInfo& unit, int tile) {
  Occupy(tile, unit);
  ledger_.BuyTroops(unit.cost);
  Record(qz::CommandType::AddUnit, {unit.id, tile});
  // The player's record lists a unit once, however many are built.
  const auto isThisUnit = [&](const war::RoleProto& role) { return role.role_id() == unit.id; };
  if (std::ranges::any_of(player_.roleproto(), isThisUnit)) return;
  war::RoleProto& role = *player_.add_roleproto();
  role.set_role_id(unit.id);
  role.set_level(unitLevel_);
}

void Opponent::Occupy(int tile, const qz::ActorInfo& actor) {
  Require(tile >= 1 && tile <= kTiles, "there is no such tile");
  Require(tiles_.emplace(tile, &actor).second, "the tile is taken");
}

// Gives the skill the hero's stars, and answers its record id.
int Opponent::LearnSkill(int skillId) {
  war::SkillProto& record = *player_.add_skillproto();
  // The size after adding, so ids run from 1.
  record.set_id(player_.skillproto_size());
  record.set_skill_id(skillId);
  record.set_star(player_.heroproto(0).star());
  record.set_isequipped(1);
  return record.id();
}

void Opponent::Record(qz::CommandType type, std::initializer_list<int> values) {
  // Prepare must have added this wave's entry.
  war::AIOperationProto& wave = *actions_.mutable_aioperationproto(ledger_.wave() - 1);
  const int turn = kFirstTurn + wave.actionproto_size() * kTurnsPerAction;
  // Actions fall on turns 8, 10, 12 and so on. With turns of 0.5 seconds and a preparation of 20,
  // turn 36 passes at 19 and turn 38 fails at 20.
  Require((turn + kTurnsPerAction) * qz::TurnLength < catalogue_.constants().PREPARE_TIME,
          "the preparation is over by then");
  war::ActionProto& action = *wave.add_actionproto();
  action.set_type(qz::ToInt(type));
  action.set_turnid(turn);
  action.mutable_data()->Add(values.begin(), values.end());
}

}  // namespace bake
