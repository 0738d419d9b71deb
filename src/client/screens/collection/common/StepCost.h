// What the next step of a hero or a hero skill costs: its unlock, or its next star.
#pragma once

#include <string>

#include "client/app/Prelude.h"
#include "engine/scene/Node.h"
#include "rules/Items.h"
#include "rules/tables/HeroData.h"
#include "rules/tables/SkillInfo.h"

namespace client {

enum class Step { Unlock, StarUp, Exchange };

// A record of id 0 is not owned; one at the top star can only exchange its debris.
Step NextStep(int recordId, int star);
// The caption of the button that takes it.
std::string GetStepTitle(Step step);

// At the top star it names the debris and needs nothing.
qz::ItemCost GetStepCost(const qz::HeroData& hero);
qz::ItemCost GetStepCost(const qz::SkillData& skill);

bool HasDebrisFor(const qz::ItemCost& cost);
// "3/10": the debris held, and needed.
std::string DescribeDebris(const qz::ItemCost& cost);

// Fills a DebrisBar layout.
void ShowDebris(Node& bar, const qz::ItemCost& cost);

// Fills the two lines, "Line_item" and "Line_gold", of a cost: each red when the player is short.
void ShowCostLines(Node& lines, const qz::ItemCost& cost, const std::string& goldPrefix,
                   bool framed);

}  // namespace client
