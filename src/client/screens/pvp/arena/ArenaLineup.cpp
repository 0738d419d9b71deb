/*
 * Drives a row of platforms in a panel, where number 0 holds the unit being looked at and the
 * others the lineup. Every figure goes through UpdataFigureForIndex, which clears the platform
 * before it fills it, so an unknown id serves to empty one. Animations run as actions on the
 * nodes, and the calls return before these end. FlyPreviewTo only moves a spark: the picked figure
 * appears on its platform once the caller updates the lineup.
 */
#include "client/screens/pvp/arena/ArenaLineup.h"

#include "client/ui/Toolkit.h"
#include "engine/animation/ParticleManager.h"
#include "engine/animation/ParticleSystem.h"
#include "rules/GameTables.h"

namespace client {
namespace {

constexpr int kPreview = 0;
constexpr int kNobody = 0;
constexpr int kPickSound = 69;
constexpr double kFigureScale = 0.8;

constexpr double kPlatformGapSeconds = 0.2;
constexpr double kPlatformSeconds = 0.2;
constexpr double kArrowSeconds = 0.5;
constexpr double kArrowRise = 15;

constexpr Vec2 kChestHeight{0, 50};  // of a figure
constexpr double kFlashScale = 1.5;
constexpr double kTakeOffSeconds = 0.3;
constexpr double kCurveSeconds = 0.5;
constexpr double kLandingSeconds = 0.2;
constexpr Vec2 kArcHeight{0, 130};
constexpr Vec2 kArcReach{90, 0};

void Flash(Node& platform) {
  qz::CreateUIEffect(platform, qz::UIEffect("UI_iconxishou_01"),
                     {.pos = kChestHeight, .scale = kFlashScale});
}

// Up to a peak between the two, and down again.
Action Arc(Vec2 from, Vec2 to) {
  // The two curves meet at the peak with control points 90 to its left and right at the same
  // height, so the path is level there and has no kink. From (0, 0) to (200, 100) the peak is
  // (100, 230).
  const Vec2 peak = Vec2{(from.x + to.x) / 2, to.y} + kArcHeight;
  return Sequence(BezierTo(kCurveSeconds, from + kArcHeight, peak - kArcReach, peak),
                  BezierTo(kCurveSeconds, peak + kArcReach, to + kArcHeight, to));
}

}  // namespace

ArenaLineup::ArenaLineup(Node& panel) : panel_(panel) {
  const auto bounce = [](double rise) {
    return Ease(MoveBy(kArrowSeconds, {0, rise}), ease::SineInOut);
  };
  for (int index = 1; index <= qz::kUnitSlots; ++index) {
    GetPlatform(index)
        .Find("Image_arrow")
        .Run(Forever(Sequence(bounce(kArrowRise), bounce(-kArrowRise))));
  }
}

Node& ArenaLineup::GetPlatform(int index) const {
  return panel_.Find(fmt::format("Node_{}", index));
}

void ArenaLineup::RaisePlatforms() {
  UpdataFigureForIndex(kPreview, kNobody);
  const Action rise =
      Parallel(Ease(ScaleTo(kPlatformSeconds, 1), ease::BackOut), FadeIn(kPlatformSeconds));
  for (int index = 0; index <= qz::kUnitSlots; ++index) {
    Node& platform = GetPlatform(index);
    // A rise cut short by a second call, or a hide still pending from PutPreviewAway, must not go
    // on beside the new one.
    platform.StopAllActions();
    platform.SetVisible(true).SetScale(0).SetOpacity(0);
    // Number 0 starts at once, number 6 after 6 * 0.2 = 1.2 seconds, and it stands at 1.4.
    platform.Run(Sequence(Delay(index * kPlatformGapSeconds), rise));
  }
}

void ArenaLineup::UpdataAllFigures(std::span<const int> unitIds) {
  bool followsFigure = true;
  for (int index = 0; const int unitId : unitIds) {
    UpdataFigureForIndex(++index, unitId);
    // Ids {12, 9, 0, 0, 0, 0} put the arrow on platform 3 alone, since the later empty ones follow
    // an empty one. With six zeros it is on platform 1, as followsFigure starts true.
    GetPlatform(index).Find("Image_arrow").SetVisible(unitId == kNobody && followsFigure);
    followsFigure = unitId != kNobody;
  }
}

void ArenaLineup::Preview(int unitId) { UpdataFigureForIndex(kPreview, unitId); }

void ArenaLineup::PutPreviewAway() {
  GetPlatform(kPreview).Run(Sequence(ScaleTo(kPlatformSeconds, 0), Hide()));
}

void ArenaLineup::UpdataFigureForIndex(int index, int unitId) {
  const qz::ActorInfo* unit = qz::Tables().actors.GetSoldierInfo(unitId);
  Node& shown = GetPlatform(index).Find("Panel_unit").SetVisible(unit != nullptr);
  Node& figure = shown.Find("Node_figure");
  figure.RemoveAllChildren();
  if (!unit) return;

  figure.Add<SkeletonUnit>(unit->image).PlayAni("stand", true).SetScale(unit->scale * kFigureScale);
  shown.Find<Label>("Text_name").SetText(unit->name);
  shown.Find<Label>("Text_cost").SetNumber(unit->cost);
  shown.Find<Sprite>("Image_career").SetPicture(qz::CAREER_ICON(unit->career));
  qz::BtnAddTouch(shown.Find<Button>("Button_info"),
                  [unitId] { g_MC->OpenModule(screen::Unit{unitId}); });
}

void ArenaLineup::FlyPreviewTo(int position, std::function<void()> onLanded) {
  Node& start = GetPlatform(kPreview);
  Node& goal = GetPlatform(position);
  G_SoundUtil->PlaySound(kPickSound);
  Flash(start);
  UpdataFigureForIndex(kPreview, kNobody);

  auto& spark = panel_.AddChild(ParticleManager::CreateParticle("Effect/tuowei_06.plist"));
  spark.SetPosition(start.GetPosition() + kChestHeight);
  // onLanded runs 0.3 + 2 * 0.5 + 0.2 + 0.2 = 1.7 seconds after the start, just before the spark
  // removes itself.
  spark.Run(Sequence(Delay(kTakeOffSeconds),
                     Arc(spark.GetPosition(), goal.GetPosition() + kChestHeight),
                     Delay(kLandingSeconds), Call([&goal] { Flash(goal); }), Delay(kLandingSeconds),
                     Call(std::move(onLanded)), RemoveSelf()));
}

}  // namespace client
