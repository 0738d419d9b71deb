#include "client/ui/popups/InformationManager.h"

#include "client/guide/layers/GuideSpeakLayer.h"
#include "client/ui/GameSceneBase.h"
#include "client/ui/Toolkit.h"
#include "client/ui/popups/AchievementToast.h"
#include "client/ui/popups/InformationDlg.h"
#include "engine/scene/Director.h"
#include "rules/GameTables.h"

namespace client {
namespace {

constexpr double kPowerUpSeconds = 1.5;
// How long the guide must have been silent before an achievement's banner comes up.
constexpr double kQuietSeconds = 0.5;

std::optional<InformationDlgData> Describe(const ItemReward& reward) {
  const auto isKnown = [](const qz::ItemAmount& item) {
    return qz::Tables().items.GetItemInfo(item.itemId) != nullptr;
  };
  if (!std::ranges::all_of(reward.items, isKnown)) return std::nullopt;
  return InformationDlgData{.title = "wenzi_huodewuping.png", .items = reward.items};
}

std::optional<InformationDlgData> Describe(const SkillReward& reward) {
  const qz::SkillInfo* skill = qz::Tables().skills.GetInfo(reward.id);
  if (!skill) return std::nullopt;
  return InformationDlgData{
      .title = "wenzi_huodejineng.png", .icon = qz::Png(skill->icon), .name = skill->name};
}

// A pop-up on a scene that only leads to another would be gone before it is read.
bool IsSceneLasting() {
  const GameSceneBase* scene = GameSceneBase::GetRunning();
  return scene && scene->GetType() != qz::SceneType::Non &&
         scene->GetType() != qz::SceneType::Other;
}

bool IsGuideSpeaking() {
  const Node* scene = Director::Get().GetRunningScene();
  const auto isSpeech = [](const Node* child) {
    return dynamic_cast<const GuideSpeakLayer*>(child) != nullptr;
  };
  return scene && std::ranges::any_of(scene->GetChildren(), isSpeech);
}

}  // namespace

InformationManager::InformationManager() : GameControl(qz::GameControlType::SwichScene) {}

void InformationManager::ClearValue(qz::GameControlType level) {
  if (level > qz::GameControlType::Login) return;
  rewards_.clear();
  achievements_.clear();
  quietTimer_.Cancel();
  heardQuiet_ = false;
}

void InformationManager::ShowInfoDlg(ShowInfoParams reward) {
  rewards_.push_back(std::move(reward));
  ShowNextReward();
}

void InformationManager::addAchievementText(int achievementId) {
  achievements_.push_back(achievementId);
  ShowNextAchievement();
}

void InformationManager::ShowOpenBox(std::vector<qz::ItemAmount> items) {
  g_MC->PopUp(screen::BoxReveal{std::move(items)});
}

void InformationManager::ShowTaskComplete() {
  const auto show = [] {
    if (Node* layer = g_MC->PopUp(screen::TaskComplete{})) {
      layer->SetName("TaskComplete").SetZOrder(qz::ZORDER::Info);
    }
  };
  const GameSceneBase* scene = GameSceneBase::GetRunning();
  if (scene && scene->GetChildByName("PowerUp")) {
    taskTimer_ = qz::performWithDelayGlobal(show, kPowerUpSeconds);
  } else {
    show();
  }
}

void InformationManager::OnShowDone(qz::ShowInfo kind) {
  if (kind == qz::ShowInfo::Achieve) {
    showingAchievement_ = false;
    ShowNextAchievement();
    return;
  }
  showingReward_ = false;
  // A pop-up that leaves with its scene hands over to the next scene.
  if (Director::Get().IsSceneSwitchPending()) {
    ShowRewardsSoon();
  } else {
    ShowNextReward();
  }
}

void InformationManager::ShowRewardsSoon() {
  // By the next frame a scene that is leaving has gone, and one that is entering is complete.
  rewardTimer_ = qz::performWithDelayGlobal([this] { ShowNextReward(); }, 0);
}

void InformationManager::ShowNextReward() {
  while (!showingReward_ && !rewards_.empty() && IsSceneLasting()) {
    auto data = std::visit([](const auto& reward) { return Describe(reward); }, rewards_.front());
    rewards_.pop_front();
    if (!data) continue;

    showingReward_ = true;
    G_SoundUtil->PlaySound(sound::kReward);
    qz::popView(Make<InformationDlg>(std::move(*data)));
  }
}

// The guide's speech dims the screen and holds the player's eye, and the banner would stand on
// its words: a banner comes up only once two looks a moment apart have found the guide silent, so
// that it comes neither over a speech, nor in the pause between two, nor just before one that
// follows what earned it, as the menu's tour follows the choice of mode.
bool InformationManager::IsGuideQuiet() {
  const bool quiet = !IsGuideSpeaking();
  if (quiet && heardQuiet_ && !quietTimer_) return true;
  heardQuiet_ = quiet;
  if (!quietTimer_) {
    quietTimer_ = qz::performWithDelayGlobal(
        [this] {
          quietTimer_.Release();
          ShowNextAchievement();
        },
        kQuietSeconds);
  }
  return false;
}

void InformationManager::ShowNextAchievement() {
  while (!showingAchievement_ && !achievements_.empty() && IsGuideQuiet()) {
    const qz::AchievementInfo* info = qz::Tables().achievements.GetInfo(achievements_.front());
    achievements_.pop_front();
    // One earned later is looked at afresh.
    if (achievements_.empty()) heardQuiet_ = false;
    if (!info) continue;

    showingAchievement_ = true;
    G_SoundUtil->PlaySound(sound::kAchievement);
    qz::popView(Make<AchievementToast>(qz::Png(info->image), info->name, info->descrip),
                qz::ZORDER::Info);
    achievementTimer_ = qz::performWithDelayGlobal([this] { OnShowDone(qz::ShowInfo::Achieve); },
                                                   AchievementToast::kSeconds);
  }
}

}  // namespace client
