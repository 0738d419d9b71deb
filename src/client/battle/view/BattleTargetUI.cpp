#include "client/battle/view/BattleTargetUI.h"

#include "client/battle/BattleSession.h"
#include "client/battle/scene/BattleSceneBase.h"
#include "client/ui/Toolkit.h"

namespace client {
namespace {

constexpr Vec2 kPlace{25, 500};
constexpr double kParkedX = -800;
constexpr double kSlide = 780;
constexpr double kSlideSeconds = 0.5;
constexpr double kGap = 8;

std::string TextOf(BattleTargetUI::Goal goal) {
  if (goal == BattleTargetUI::Goal::ProtectKing) return qz::w("a00221");
  return qz::w("a00222", qz::gdMng->waves.GetWaveCount());
}

}  // namespace

BattleTargetUI::BattleTargetUI(Goal goal) : row_(AddChild(LoadLayout("BattleTargetUI"))) {
  const double titleEnd = row_.Find("Text_title").GetBoundingBox().Right();
  Node& content = row_.Find<Label>("Text_content").SetText(TextOf(goal)).SetX(titleEnd + kGap);
  row_.SetSize({content.GetBoundingBox().Right() + 2 * kGap, row_.GetHeight()});
  row_.SetPosition(kParkedX, 0);
}

BattleTargetUI* BattleTargetUI::Show(Goal goal) {
  const BattleSceneBase* scene = BattleSceneBase::GetRunning();
  if (!scene || !scene->GetHud()) return nullptr;
  return &scene->GetHud()->GetTopPanel().AddAt<BattleTargetUI>(kPlace, goal);
}

void BattleTargetUI::Hide() {
  row_.Run(Ease(MoveBy(kSlideSeconds, {-kSlide, 0}), ease::BackIn));
  After(kSlideSeconds, [this] { RemoveFromParent(); });
}

void BattleTargetUI::onEnter() {
  row_.Run(Ease(MoveBy(kSlideSeconds, {kSlide, 0}), ease::BackOut));
}

}  // namespace client
