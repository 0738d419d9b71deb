/*
 * Decides which step a hero or skill can take next, prices it from the tables, and writes the
 * price into layouts. Both GetStepCost overloads find the table row, ask NextStep for the step and
 * leave the choice of cost to CostOf. The display functions take that cost and read the wallet at
 * each call, so they must be called again when the player's items change.
 */
#include "client/screens/collection/common/StepCost.h"

#include "client/player/UserDataManager.h"
#include "client/screens/collection/common/Display.h"
#include "client/ui/Toolkit.h"
#include "client/ui/widgets/TapIcons.h"
#include "rules/GameTables.h"

namespace client {
namespace {

constexpr double kFullBar = 100;

// For an exchange the star costs serve only to name the debris, and debrisStar says which star's
// entry to read: kMaxStar - 1 for heroes, 1 for skills. Only the item id is copied from it, so the
// amounts keep their defaults. A star without an entry gives an empty cost.
qz::ItemCost CostOf(Step step, int star, const qz::ItemCost& unlock,
                    const std::vector<qz::ItemCost>& starCosts, int debrisStar) {
  if (step == Step::Unlock) return unlock;
  const qz::ItemCost* cost = qz::FindStarCost(starCosts, step == Step::StarUp ? star : debrisStar);
  if (!cost) return {};
  return step == Step::StarUp ? *cost : qz::ItemCost{.itemId = cost->itemId};
}

void ShowCostLine(Node& line, qz::ItemAmount price, std::string text, bool framed) {
  ShowIcon(line.Find("Node_icon"), Make<TouchIcon>(price.itemId, framed));
  line.Find<Label>("Text_num")
      .SetText(std::move(text))
      .SetColor(g_User->CanAfford(price) ? qz::WHITE : qz::RED);
}

}  // namespace

Step NextStep(int recordId, int star) {
  // Tested before the star, so a hero or skill that is not owned asks for its unlock whatever star
  // it carries.
  if (recordId == 0) return Step::Unlock;
  return star < qz::kMaxStar ? Step::StarUp : Step::Exchange;
}

std::string GetStepTitle(Step step) {
  if (step == Step::Unlock) return qz::w("a00107");
  return qz::w(step == Step::StarUp ? "a00109" : "a00266");
}

qz::ItemCost GetStepCost(const qz::HeroData& hero) {
  const qz::ActorInfo* row = qz::Tables().actors.GetHeroInfo(hero.hid);
  if (!row) return {};
  return CostOf(NextStep(hero.id, hero.star), hero.star, row->unlock, row->star_cost,
                qz::kMaxStar - 1);
}

qz::ItemCost GetStepCost(const qz::SkillData& skill) {
  const qz::HeroSkillInfo* row = qz::Tables().skills.GetHeroSkillInfo(skill.skill_id);
  if (!row) return {};
  return CostOf(NextStep(skill.id, skill.star), skill.star, row->unlock_cost, row->star_cost, 1);
}

bool HasDebrisFor(const qz::ItemCost& cost) { return g_User->GetItemNum(cost.itemId) >= cost.num; }

std::string DescribeDebris(const qz::ItemCost& cost) {
  return fmt::format("{}/{}", g_User->GetItemNum(cost.itemId), cost.num);
}

void ShowDebris(Node& bar, const qz::ItemCost& cost) {
  bar.Find<Sprite>("Image_item").SetPicture(qz::GetItemIcon(cost.itemId));
  bar.Find<Label>("Text_num").SetText(DescribeDebris(cost));
  bar.Find<ProgressBar>("LoadingBar")
      .SetPicture(HasDebrisFor(cost) ? "UI/kit/bar_green.png" : "UI/kit/bar_blue.png");
  // 3 held of 10 gives 30. A cost that needs nothing skips the division and shows a full bar, as
  // at the top star.
  bar.Find<ProgressBar>("LoadingBar")
      .SetPercent(cost.num > 0 ? kFullBar * g_User->GetItemNum(cost.itemId) / cost.num : kFullBar);
}

void ShowCostLines(Node& lines, const qz::ItemCost& cost, const std::string& goldPrefix,
                   bool framed) {
  ShowCostLine(lines.Find("Line_item"), {cost.itemId, cost.num}, DescribeDebris(cost), framed);
  // With the prefix "x", a price of 500 reads "x500".
  ShowCostLine(lines.Find("Line_gold"), {qz::ItemID::Gold, cost.gold},
               goldPrefix + std::to_string(cost.gold), framed);
}

}  // namespace client
