/*
 * Celebrates the star level of a hero or skill, then closes itself. The icon shrinks into place,
 * BuildStars lights the stars one after another, and the last goes to AwardStar, which also sets
 * the timer that calls onClose_ and closes the dialog.
 */
#include "client/screens/collection/common/CommonEvoDlg.h"

#include "client/ui/Toolkit.h"
#include "engine/animation/ParticleManager.h"
#include "rules/GameTables.h"

namespace client {
namespace {

constexpr const char* kLitStar = "UI/icon/star_big.png";
constexpr double kIconStartScale = 3;
constexpr double kIconScale = 1.2;
constexpr double kIconSeconds = 0.35;
constexpr double kStarSeconds = 0.2;
constexpr double kStarStartScale = 0.1;
constexpr double kAwardSeconds = 0.7;
constexpr double kLingerSeconds = 1.8;

void GrowStar(Sprite& slot) {
  // The overlay grows over the slot, the slot takes the lit picture, and only then does the
  // overlay go, so the star doesn't drop out for a moment.
  qz::AddRelaPos(slot, Make<Sprite>(kLitStar, slot.GetSize()))
      .SetScale(kStarStartScale)
      .Run(Sequence(ScaleTo(kStarSeconds, 1), Call([&slot] { slot.SetPicture(kLitStar); }),
                    RemoveSelf()));
}

}  // namespace

Starred::Starred(const qz::HeroData& hero) : name(hero.name), star(hero.star) {
  if (const auto* row = qz::Tables().actors.GetHeroInfo(hero.hid)) icon = qz::Png(row->head);
}

Starred::Starred(const qz::SkillData& skill)
    : icon(qz::Png(skill.skillInfo.icon)), name(skill.skillInfo.name), star(skill.star) {}

void CommonEvoDlg::onCreate() {
  LoadUI("CommonEvoLayer");
  qz::CreateUIEffect(Find("Node_light"), qz::UIEffect("UI_jinhuachenggong_01"), {.loop = true});
  Find("Node_particles").AddChild(ParticleManager::CreateParticle("Effect/shexian_01.plist"));
  Find<Sprite>("Image_icon").SetPicture(subject_.icon);
  Find<Label>("Text_name").SetText(subject_.name);
}

void CommonEvoDlg::onEnter() {
  BaseDlg::onEnter();
  Find("Image_icon")
      .SetScale(kIconStartScale)
      .Run(Sequence(Ease(ScaleTo(kIconSeconds, kIconScale), ease::BackOut),
                    Call([this] { BuildStars(); })));
}

void CommonEvoDlg::BuildStars() {
  Find("Panel_stars").SetVisible(true);
  // At least one star is kept, since AwardStar is what sets the closing timer: with none the loop
  // would not run and that timer would not start.
  const int newest = std::clamp(subject_.star, 1, qz::kMaxStar);
  for (int star = 1; star <= newest; ++star) {
    auto& slot = Find<Sprite>(fmt::format("Image_star{}", star));
    // For 3 stars, growth starts at 0.2 and 0.4 seconds and the award at 0.6; the last slot is lit
    // at 1.3 and the dialog closes at 3.1.
    After(star * kStarSeconds,
          [this, &slot, isNew = star == newest] { isNew ? AwardStar(slot) : GrowStar(slot); });
  }
}

void CommonEvoDlg::AwardStar(Sprite& slot) {
  qz::CreateUIEffect(slot, qz::UIEffect("UI_jiesuanxing_01"));
  After(kAwardSeconds, [this, &slot] {
    qz::CreateUIEffect(Find("Image_icon"), qz::UIEffect("UI_iconxishou_01"));
    slot.SetPicture(kLitStar);
  });
  After(kAwardSeconds + kLingerSeconds, [this] {
    if (onClose_) onClose_();
    close();
  });
}

}  // namespace client
