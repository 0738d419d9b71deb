/*
 * Fills panels with an actor's table data and builds the fading card that shows it.
 * MakeActorInfoTip loads the layout, lets ShowActorInfo write the texts and the career icon, then
 * stands a figure in it. The other functions also work alone on any panel or holder that has the
 * nodes they look up by name. Nothing is kept between calls.
 */
#include "client/battle/hud/panels/ActorInfoTip.h"

#include <algorithm>

#include "client/battle/view/AnimationComponent.h"
#include "client/ui/Toolkit.h"
#include "rules/GameTables.h"

namespace client {
namespace {

constexpr double kTipFigureScale = 0.5;
constexpr double kFadeSeconds = 0.3;

// Joins the names with commas, as in "A,B"; the first gets no comma because the string is still
// empty. Without a single special skill the text "a00016" stands in, so the label is not left
// blank.
std::string GetSkillStr(std::span<const int> skillIds) {
  std::string names;
  for (const qz::SkillInfo* skill : GetSpecialSkills(skillIds)) {
    names += (names.empty() ? "" : ",") + skill->name;
  }
  return names.empty() ? qz::w("a00016") : names;
}

}  // namespace

// Keeps the order of the ids, and repeats if there are any. The pointers lead to rows of the game
// tables, which the caller does not own.
std::vector<const qz::SkillInfo*> GetSpecialSkills(std::span<const int> skillIds) {
  std::vector<const qz::SkillInfo*> skills;
  for (const int id : skillIds) {
    const qz::SkillInfo* skill = qz::Tables().skills.GetInfo(id);
    if (skill && skill->type != qz::SkillType::Normal) skills.push_back(skill);
  }
  return skills;
}

// The old icon goes first, so repeated calls on one panel do not pile icons up. If no icon is made
// for the career, the holder stays empty.
void ShowCareer(Node& panel, qz::CareerType career) {
  Node& holder = panel.Find("Node_career");
  holder.RemoveAllChildren();
  if (auto icon = qz::CreateCareerIcon(career)) holder.AddChild(std::move(icon));
}

void ShowActorInfo(Node& panel, const qz::ActorInfo& info) {
  using enum qz::Property;
  // The cast cuts off the fraction: 12.9 shows as 12. Attack speed is therefore not shown this way
  // but through GetPropertyStr.
  const auto ShowStat = [&](std::string_view label, qz::Property property) {
    panel.Find<Label>(label).SetNumber(static_cast<long long>(info.property[property]));
  };
  panel.Find<Label>("Text_name").SetText(info.name);
  panel.Find<Label>("Text_skill").SetText(GetSkillStr(info.skill));
  ShowStat("Text_atk", Atk);
  ShowStat("Text_hp", HP);
  ShowStat("Text_def", Def);
  panel.Find<Label>("Text_asp").SetText(qz::GetPropertyStr(AtkSp, info.property[AtkSp]));
  ShowCareer(panel, info.career);
}

void AddStandingFigure(Node& holder, const qz::ActorInfo& info, double scale) {
  AnimationComponent& figure = holder.AddChild(MakeAnimationComponent(info.ani_type, info.image));
  // With a model, the factor is capped by the holder's height: for a holder 100 high and a model
  // of 250, a wished 0.5 becomes 0.4. The row's own scale is multiplied in afterwards. Without a
  // model there is no cap.
  if (info.model) scale = std::min(scale, holder.GetHeight() / info.model->height);
  figure.SetScale(info.scale * scale).SetPosition(holder.GetWidth() / 2, 0);
  figure.PlayAnimation("stand");
}

Owned<Node> MakeActorInfoTip(const qz::ActorInfo& info) {
  Owned<Node> tip = LoadLayout("ActorInfoUI");
  ShowActorInfo(*tip, info);
  AddStandingFigure(tip->Find("Node_figure"), info, kTipFigureScale);
  tip->Find("Image_bg").SetOpacity(0).Run(FadeIn(kFadeSeconds));
  return tip;
}

}  // namespace client
