/*
 * Supplies what a hero's panel shows differently from other actors': a hint, his battle level, and
 * skill icons tinted by whether that level has unlocked them.
 */
#include "client/battle/hud/panels/HeroDetailDlg.h"

#include <algorithm>

#include "battle/actor/Hero.h"
#include "client/ui/Toolkit.h"
#include "rules/Lookup.h"

namespace client {
namespace {

// The cast is unchecked, so this panel may only be given actors that are heroes.
int LevelOf(const battle::Actor& hero) { return static_cast<const battle::Hero&>(hero).GetLevel(); }

}  // namespace

HeroDetailDlg::HeroDetailDlg() {
  // The text marks its line breaks with '#'.
  std::string hint = qz::w("a00101");
  std::ranges::replace(hint, '#', '\n');
  Find<Label>("Text_hint").SetText(std::move(hint));
}

void HeroDetailDlg::ShowLevel(const battle::Actor& actor) {
  SetLevelText(std::to_string(LevelOf(actor)));
}

void HeroDetailDlg::ShowSkills(const battle::Actor& actor) {
  const qz::ActorInfo& hero = actor.GetData();
  // The first skill is there from the start, and each further kPassiveSkillLevel levels add one.
  // If that constant were 5, level 4 would give 1 and level 5 would give 2.
  const int learnt = LevelOf(actor) / battle::Hero::kPassiveSkillLevel + 1;
  // His list starts with the normal attack.
  for (int slot = 1; slot <= kSkillSlots && slot < std::ssize(hero.skill); ++slot) {
    const qz::SkillData* skill = qz::FindIn(hero.skillData, hero.skill[slot]);
    // A skill without data leaves its slot as it is, and the later ones keep their places.
    if (!skill) continue;
    Node& icon = ShowSkill(slot, skill->skillInfo, skill->star);
    icon.SetColor(slot <= learnt ? qz::WHITE : qz::BTN_PRESSED_COLOR);
  }
}

}  // namespace client
