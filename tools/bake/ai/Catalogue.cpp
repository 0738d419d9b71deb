/*
 * Loads the game's tables and finds their rows by English name. The finders share Named, a linear
 * search that takes the first match and throws if there is none; each passes a function that tells
 * which row carries the name. What they return points into the managers' tables, so the Catalogue
 * must outlive it.
 */
#include "bake/ai/Catalogue.h"

#include <algorithm>

#include <stdexcept>

namespace bake {
namespace {

qz::TableSource::FileReader SourceTables(const fs::path& content) {
  // Captures the folder by value, so the reader stays valid after the constructor's argument is
  // gone.
  return [content](const std::string& file) {
    const auto table = qz::ReadWholeFile(content / "tables" / file);
    return table ? table : qz::ReadWholeFile(content / "texts" / file);
  };
}

template <typename Row>
const Row& RowOf(const Row& row) {
  return row;
}

// For tables keyed by id; being more specialised, it is chosen over the overload above for map
// entries.
template <typename Row>
const Row& RowOf(const std::pair<const int, Row>& keyed) {
  return keyed.second;
}

// `describe` gives the row that holds an entry's name, or null.
template <typename Entries, typename Describe>
const auto& Named(const Entries& entries, std::string_view name, const char* kind,
                  Describe describe) {
  for (const auto& entry : entries) {
    const auto* row = describe(RowOf(entry));
    if (row && row->name == name) return RowOf(entry);
  }
  throw std::invalid_argument("no " + std::string(kind) + " is called '" + std::string(name) + "'");
}

const qz::ActorInfo* Itself(const qz::ActorInfo& row) { return &row; }

}  // namespace

Catalogue::Catalogue(const fs::path& content)
    : source_(SourceTables(content)),
      texts_(source_, qz::Language::English),
      actors_(source_, texts_),
      skills_(source_, texts_),
      missions_(source_),
      common_(source_) {}

const qz::ActorInfo& Catalogue::Unit(std::string_view name) const {
  return Named(actors_.GetSoldierInfos(), name, "unit", Itself);
}

const qz::ActorInfo& Catalogue::Hero(std::string_view name) const {
  return Named(actors_.GetHeroInfo(), name, "hero", Itself);
}

const qz::HeroSkillInfo& Catalogue::HeroSkill(std::string_view name) const {
  return Named(skills_.GetHeroSkillInfo(), name, "hero skill",
               [this](const qz::HeroSkillInfo& skill) { return skills_.GetInfo(skill.id); });
}

const qz::MonBuyInfo& Catalogue::Offer(std::string_view name) const {
  return Named(actors_.GetMonBuyInfo(), name, "monster on sale",
               [this](const qz::MonBuyInfo& offer) { return actors_.GetMonsterInfo(offer.id); });
}

// Follows the parents back recursively: where A evolves into B and B into C, C gives A, B, C. With
// several parents the last one found wins. The evolutions must not form a ring, or the recursion
// would not end.
std::vector<const qz::ActorInfo*> Catalogue::Lineage(const qz::ActorInfo& unit) const {
  std::vector<const qz::ActorInfo*> forms;
  for (const auto& [id, parent] : actors_.GetSoldierInfos()) {
    if (std::ranges::count(parent.next_id, unit.id) > 0) forms = Lineage(parent);
  }
  forms.push_back(&unit);
  return forms;
}

}  // namespace bake
