// The game's tables as build orders see them: whatever can be bought, by its English name.
#pragma once

#include <string_view>
#include <vector>

#include "bake/core/Files.h"
#include "rules/tables/ActorInfoManager.h"
#include "rules/tables/CommonInfoManager.h"
#include "rules/tables/LanguageManager.h"
#include "rules/tables/MissionInfoManager.h"
#include "rules/tables/SkillInfoManager.h"
#include "rules/tables/TableSource.h"

namespace bake {

class Catalogue {
 public:
  explicit Catalogue(const fs::path& content);

  // These throw std::invalid_argument for a name that no row has.
  const qz::ActorInfo& Unit(std::string_view name) const;
  const qz::ActorInfo& Hero(std::string_view name) const;
  const qz::HeroSkillInfo& HeroSkill(std::string_view name) const;
  const qz::MonBuyInfo& Offer(std::string_view name) const;

  // The forms that a unit goes through, from the one that is built to the unit itself.
  std::vector<const qz::ActorInfo*> Lineage(const qz::ActorInfo& unit) const;

  const qz::ActorInfoManager& actors() const { return actors_; }
  const qz::MissionInfoManager& missions() const { return missions_; }
  const qz::Constants& constants() const { return common_.GetConstants(); }

 private:
  qz::TableSource source_;
  qz::LanguageManager texts_;
  qz::ActorInfoManager actors_;
  qz::SkillInfoManager skills_;
  qz::MissionInfoManager missions_;
  qz::CommonInfoManager common_;
};

}  // namespace bake
