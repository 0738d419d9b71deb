#include "client/screens/missions/DungeonLayer.h"

#include "client/guide/GuideArea.h"
#include "client/guide/GuideManager.h"
#include "client/guide/GuideStep.h"
#include "client/screens/missions/TrainingEntry.h"
#include "client/ui/Toolkit.h"
#include "client/ui/popups/InformationManager.h"
#include "rules/GameTables.h"

namespace client {
namespace {

constexpr TrainingEntry kEntries[] = {{139, 101, 0}, {140, 102, 1}, {141, 103, 2}, {145, {}, 3}};
constexpr double kStampStagger = 0.2;
constexpr double kRewardPollSeconds = 0.1;

Button& FindEntryButton(Node& layout, int number) {
  return layout.Find<Button>(fmt::format("Button_{}", number));
}

}  // namespace

void DungeonLayer::onCreate() {
  LoadUI("DungeonLayer", qz::UIPosHorizontal::Center, qz::UIPosVertical::Center, TopBar::Yes);
  DrawEntries();
  Hold(OnAchievementClaimed([this](int achievementId) { OnClaimed(achievementId); }));
}

void DungeonLayer::DidEnter() {
  for (int number = 1; const TrainingEntry& entry : kEntries) {
    qz::BtnAddTouch(FindEntryButton(*uiRoot, number++), [&entry] { entry.OnTapped(); });
  }
  AddCustomEvent<qz::CHECK_GUIDE>([this] { CheckGuide(); });
  CheckGuide();
}

void DungeonLayer::CheckGuide() {
  ShowClaims();
  if (InformationManager::GetInstance().IsShowingReward()) {
    After(
        kRewardPollSeconds, [this] { CheckGuide(); }, "guide");
    return;
  }
  BaseDlg::CheckGuide();
}

void DungeonLayer::DrawEntries() {
  for (int number = 1; const TrainingEntry& entry : kEntries) {
    Button& button = FindEntryButton(*uiRoot, number);
    Node& holder = button.Find("Panel");
    entry.ShowAward(holder, kStampStagger * number++);

    const bool locked = entry.GetState() == TrainingEntry::State::Forbidden;
    // The caption and the padlock stay bright.
    const Color tint = locked ? qz::BTN_PRESSED_COLOR : kWhite;
    button.SetDimmed(locked).SetCascadeColor(false).SetColor(tint);
    holder.SetColor(tint);
    button.Find("Image_lock").SetVisible(locked);
  }
  ShowClaims();
}

void DungeonLayer::ShowClaims() {
  const GuideTarget* pointed = g_Guide->GetPointedTarget(qz::UIModule::Dungeon);
  const Node* pointedAt = pointed ? qz::GetGuideTarget(*pointed, *uiRoot) : nullptr;
  for (int number = 1; const TrainingEntry& entry : kEntries) {
    Button& button = FindEntryButton(*uiRoot, number++);
    const bool waits = entry.GetState() == TrainingEntry::State::Complete;
    // The finger may point at the entry or at its claim's tag on it.
    const bool open = !pointed || (pointedAt && pointedAt->IsWithin(button));
    Node& claimLight = button.Find("Panel/Node_claim");
    claimLight.RemoveAllChildren();
    if (waits && open) {
      qz::CreateUIEffect(claimLight, qz::UIEffect("UI_shengjitishi_02"), {.loop = true});
    }
    // A claim that the guide's finger keeps from the touch waits out of sight, rather than offer
    // a tap that would be refused.
    button.Find("Image_claim").SetVisible(waits && open);
  }
}

void DungeonLayer::OnClaimed(int achievementId) {
  if (const qz::AchievementInfo* info = qz::Tables().achievements.GetInfo(achievementId)) {
    InformationManager::GetInstance().ShowInfoDlg(ItemReward{info->award});
  }
  DrawEntries();
  // A claim is the use of its entry; the guide's next pointer waits for its reward to go.
  qz::dispatchEvent(qz::GUIDE_FINISHED{qz::UIModule::Dungeon});
}

}  // namespace client
