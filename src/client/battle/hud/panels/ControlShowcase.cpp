/*
 * Plays a timed introduction of one control over a dimmed stage. ShowcaseControl moves the control
 * from its parent to the stage, Present shows it off with two temporary decorations, and then it
 * flies home, wobbles and is handed back to its parent. Two clocks run side by side, the mask's
 * timer and the control's sequence, so their constants have to be changed together.
 */
#include "client/battle/hud/panels/ControlShowcase.h"

#include "client/ui/MaskLayer.h"
#include "client/ui/Toolkit.h"

namespace client {
namespace {

constexpr int kRestingZ = 1;
constexpr int kMaskZ = 10;
constexpr int kControlZ = 11;
// Matches the control's sequence: 0.2 growing, 0.5 looking, 0.5 moving aside, 0.3 + 2 for the text
// and 0.5 flying home make 4 seconds. The mask thus clears as the control arrives.
constexpr double kMaskSeconds = 4;
constexpr double kGrowSeconds = 0.2;
constexpr double kLookSeconds = 0.5;
constexpr double kMoveSeconds = 0.5;
constexpr double kFadeSeconds = 0.3;
constexpr double kReadSeconds = 2;
constexpr Vec2 kMakeRoom{-130, 0};
constexpr double kCalloutGap = 140;  // from the control's edge to the middle of the text

// A glow and an animation, clear until Reveal.
Node& AddDecoration(Node& control, Vec2 position, double glowWidth, std::string_view animation) {
  Node& decoration = control.AddAt<Node>(position).SetZOrder(-1).SetOpacity(0);
  decoration.Add<Sprite>("UI/battle/redBg.png").SetScale(glowWidth, 0.5);
  decoration.Add<SkeletonUnit>(qz::UIEffect(animation)).SetName("Animation");
  return decoration;
}

// Expects a node from AddDecoration: the cast relies on the child named "Animation" being a
// SkeletonUnit.
Action Reveal(Node& decoration) {
  return Call([&decoration] {
    static_cast<SkeletonUnit&>(decoration.Find("Animation")).PlayAni("animation", false);
    decoration.Run(FadeIn(kFadeSeconds));
  });
}

// Shows the control off where it stands, and leaves it undecorated again.
Action Present(Node& control, std::string text) {
  // The decorations are children of the control, so this is in its own coordinates, and they grow
  // and move along with it.
  const Vec2 beside = control.GetSize().At(anchor::kRight) + Vec2{kCalloutGap, 0};
  Node& halo = AddDecoration(control, control.GetSize().Center(), 1, "UI_xinshouyindao_01");
  Node& callout = AddDecoration(control, beside, 1.7, "UI_xinshouyindao_02");
  Label& label = callout.AddChild(MakeStyled<Label>("text.hudCallout"));
  label.SetText(std::move(text)).SetScale(0).SetPosition(0, 0);

  return Sequence(Reveal(halo), Ease(ScaleTo(kGrowSeconds, 1), ease::BackOut), Delay(kLookSeconds),
                  MoveBy(kMoveSeconds, kMakeRoom), Reveal(callout),
                  Call([&label] { label.Run(Ease(ScaleTo(kFadeSeconds, 1), ease::BackOut)); }),
                  Delay(kFadeSeconds + kReadSeconds), Call([&halo, &callout] {
                    halo.RemoveFromParent();
                    callout.RemoveFromParent();
                  }));
}

Action Settle() { return Sequence(ScaleTo(0.1, 1.2), ScaleTo(0.1, 0.8), ScaleTo(0.05, 1)); }

}  // namespace

// The control needs a parent, and that parent must outlive the sequence. `onDone` runs after 4
// seconds, while the control is still a child of the stage: settling takes another 0.25 seconds
// before it goes home. It ends with scale 1 and kRestingZ, whatever it had before.
void ShowcaseControl(Node& stage, Node& control, std::string text, std::function<void()> onDone) {
  Node& mask = stage.AddChild(Make<MaskLayer>(), kMaskZ);
  mask.After(kMaskSeconds, [&mask, onDone = std::move(onDone)] {
    mask.RemoveFromParent();
    onDone();
  });

  // Parent and position are read before the move to the stage, because both change with it.
  Node& home = *control.GetParent();
  const Vec2 place = control.GetPosition();
  control.Reparent(stage);
  control.SetScale(0).SetZOrder(kControlZ).SetVisible(true).SetPosition(stage.GetSize().Center());
  control.Run(Sequence(Present(control, std::move(text)),
                       MoveTo(kMoveSeconds, stage.ToLocal(home.ToWorld(place))), Settle(),
                       Call([&control, &home, place] {
                         control.Reparent(home);
                         control.SetPosition(place).SetZOrder(kRestingZ);
                       })));
}

}  // namespace client
