/*
 * Fills nodes of loaded layouts with figures, icons, plates and effects, and keeps no state
 * between calls. ShowFigure, ShowIcon and ShowSkillDesc empty their holder first, so a screen can
 * call them again whenever its data changes. AddUsableHint removes nothing, which suits an icon
 * that has just been built.
 */
#include "client/screens/collection/common/Display.h"

#include "client/ui/Toolkit.h"

namespace client {
namespace {

constexpr double kHintWidth = 100;
constexpr double kDescFontSize = 20;

std::string CareerPlate(qz::CareerType career) {
  // The picture's number is the career's value plus one: value 0 takes xiaobing_dikuang_1.png.
  return fmt::format("UI/camp/xiaobing_dikuang_{}.png", qz::ToInt(career) + 1);
}

void FillNamePlate(Sprite& plate, const qz::ActorInfo& actor) {
  plate.Find<Sprite>("Image_icon").SetPicture(qz::RATING_ICON(qz::Rating{actor.rate}));
  plate.Find<Label>("Text_name").SetText(actor.name);
}

}  // namespace

AnimationComponent& ShowFigure(Node& stand, const qz::ActorInfo& actor) {
  stand.RemoveAllChildren();
  auto& figure = stand.AddChild(MakeAnimationComponent(actor.ani_type, actor.image));
  figure.SetOriScale(actor.scale);
  figure.PlayAnimation("stand");
  return figure;
}

void ShowIcon(Node& holder, Owned<Sprite> icon) {
  holder.RemoveAllChildren();
  // The width is a divisor below, so a picture without one is dropped and the holder stays empty.
  if (!icon || icon->GetWidth() == 0) return;
  // One factor serves both axes, which keeps the proportions: an icon 50 wide in a holder 100 wide
  // is doubled.
  icon->SetScale(holder.GetWidth() / icon->GetWidth()).SetName("Icon");
  qz::AddRelaPos(holder, std::move(icon));
}

void ShowNamePlate(Sprite& plate, const qz::ActorInfo& actor) {
  plate.SetPicture(CareerPlate(actor.career));
  FillNamePlate(plate, actor);
}

void ShowHeroNamePlate(Sprite& plate, const qz::ActorInfo& hero) {
  using qz::CareerType;
  if (hero.career == CareerType::Caster || hero.career == CareerType::Archer) {
    plate.SetPicture(CareerPlate(hero.career));
  }
  FillNamePlate(plate, hero);
}

void ShowSkillDesc(Node& box, int skillId, int star) {
  box.RemoveAllChildren();
  qz::AddRelaPos(box, qz::GetSkillDescLabel(skillId, star, box.GetSize(), kDescFontSize))
      .SetName("Text_desc");
}

void TintByOwnership(Node& node, bool owned) {
  node.SetColor(owned ? qz::WHITE : qz::BTN_PRESSED_COLOR);
}

void ShowReadyMarker(Node& button, bool ready) {
  if (!ready) return qz::ShowRP(button, false);
  auto arrow = Make<SkeletonUnit>(qz::UIEffect("UI_shengjitishi_02"));
  arrow->PlayAni("animation", true);
  qz::ShowRP(button, true, anchor::kCenter, std::move(arrow));
}

void AddUsableHint(Node& icon, int opacity) {
  // The effect grows with the icon: a width of 150 gives a scale of 1.5.
  qz::CreateUIEffect(icon, qz::UIEffect("UI_tishikeyong_02"),
                     {.scale = icon.GetWidth() / kHintWidth, .opacity = opacity, .loop = true})
      .SetName("Hint");
}

}  // namespace client
