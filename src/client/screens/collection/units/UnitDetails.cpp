#include "client/screens/collection/units/UnitDetails.h"

#include <cmath>

#include "client/ui/Toolkit.h"
#include "rules/GameTables.h"

namespace client {
namespace {

using qz::Property;

constexpr int kSkillSlots = 3;

void ShowStats(Node& stats, const qz::ActorInfo& unit, int level) {
  const Color grown = level > 1 ? qz::GREEN : qz::YELLOW;
  stats.Find<Label>("Text_1").SetText(DescribeStat(unit, Property::HP)).SetColor(grown);
  stats.Find<Label>("Text_2").SetText(DescribeStat(unit, Property::Atk)).SetColor(grown);
  stats.Find<Label>("Text_3").SetText(DescribeStat(unit, Property::Def));
  stats.Find<Label>("Text_4").SetText(
      qz::GetPropertyStr(Property::Speed, unit.property[Property::Speed]));
  stats.Find<Label>("Text_5").SetText(
      qz::GetPropertyStr(Property::AtkSp, unit.property[Property::AtkSp]));
}

std::vector<const qz::SkillInfo*> SpecialSkillsOf(const qz::ActorInfo& unit) {
  std::vector<const qz::SkillInfo*> skills;
  for (const int id : unit.skill) {
    const qz::SkillInfo* skill = qz::Tables().skills.GetInfo(id);
    if (!skill) {
      LogWarning("The unit {} has the unknown skill {}", unit.id, id);
    } else if (skill->type != qz::SkillType::Normal) {
      skills.push_back(skill);
    }
  }
  return skills;
}

// A press longer than this is a hold, and lifting it takes the tip away; after a shorter one, a
// click, the tip stays until the next touch, so that a mouse can read it too.
constexpr double kHoldSeconds = 0.3;
constexpr std::string_view kHoldTimer = "hold";

// The tip hangs from the slot's place in the details panel, by the anchor the place has.
void ShowTip(Node& tip, const qz::SkillInfo& skill, int slot) {
  qz::AddHighlighted(tip.Find<RichText>("Text_desc").Clear(), skill.desc, qz::WHITE, qz::YELLOW);
  const Node& place = tip.GetParent()->Find(fmt::format("Node_tip{}", slot));
  tip.SetAnchor(place.GetAnchor()).SetPosition(place.GetPosition());
  tip.SetVisible(true);
}

void ShowSkill(Widget& slot, int number, Node& tip, const qz::SkillInfo* skill) {
  slot.Find<Label>("Text_skill").SetText(skill ? skill->name : "无");
  slot.Find<Sprite>("Image_skill").SetPicture(skill ? qz::Png(skill->icon) : "UI/camp/X.png");
  slot.Find("Image_info").SetVisible(skill != nullptr);
  auto held = std::make_shared<bool>(false);
  slot.OnPress([&slot, number, &tip, skill, held](PressPhase phase, const Touch&) {
    if (!skill || phase == PressPhase::Moved) return;
    if (phase == PressPhase::Began) {
      ShowTip(tip, *skill, number);
      *held = false;
      slot.After(
          kHoldSeconds, [held] { *held = true; }, kHoldTimer);
      return;
    }
    slot.CancelTimer(kHoldTimer);
    if (phase == PressPhase::Cancelled || *held) tip.SetVisible(false);
  });
}

// A tip that a click left up goes with the next touch, wherever it lands.
void HideTipOnNextTouch(Node& tip) {
  tip.SetTouchListener({.began =
                            [&tip](const Touch&) {
                              tip.SetVisible(false);
                              return false;
                            },
                        .swallow = false});
}

}  // namespace

std::string DescribeStat(const qz::ActorInfo& unit, Property property) {
  return qz::GetPropValue(property, std::floor(unit.property[property]));
}

void ShowUnitDetails(Node& panel, const qz::ActorInfo& unit, int level) {
  ShowStats(panel.Find("Top/Item"), unit, level);
  const std::vector<const qz::SkillInfo*> skills = SpecialSkillsOf(unit);
  HideTipOnNextTouch(panel.Find("Image_tip"));
  for (int slot = 1; slot <= kSkillSlots; ++slot) {
    const auto* skill = qz::AtPosition(skills, slot);
    ShowSkill(panel.Find<Widget>(fmt::format("jineng_Item{}", slot)), slot, panel.Find("Image_tip"),
              skill ? *skill : nullptr);
  }
}

}  // namespace client
