/*
 * Hands each prompt to the part of the client that shows it: toasts, the message box, the spinner,
 * the reward and achievement queues, or the module control. It keeps no state of its own; even
 * whether a spinner is up is read from the running scene.
 */
#include "client/ui/ScreenPrompts.h"

#include "client/ui/Toolkit.h"
#include "client/ui/popups/InformationManager.h"
#include "client/ui/popups/MessageBoxDlg.h"
#include "client/ui/popups/WaitingDlg.h"
#include "engine/scene/Director.h"

namespace client {

void ScreenPrompts::Alert(const std::string& text, bool isError) { qz::alert(text, isError); }

void ScreenPrompts::AlertErrorMsg(int code) { qz::alertErrorMsg(code); }

void ScreenPrompts::ShowMessage(const std::string& text, std::function<void()> onConfirm,
                                bool pause) {
  MessageBoxDlg::Tell(text, std::move(onConfirm), pause);
}

// One spinner says all there is to say: a second would only darken the screen further.
bool ScreenPrompts::ShowWaiting(int zOrder) {
  const Node* scene = Director::Get().GetRunningScene();
  const auto isSpinner = [](const Node* child) { return dynamic_cast<const WaitingDlg*>(child); };
  // Looks at the scene's direct children only. False means that a spinner already stands, with its
  // own z-order, and that this call added none.
  if (scene && std::ranges::any_of(scene->GetChildren(), isSpinner)) return false;
  qz::popView(Make<WaitingDlg>(), zOrder);
  return true;
}

void ScreenPrompts::ShowItems(const std::vector<qz::ItemAmount>& items) {
  // Queued behind a reward already showing. One unknown item id makes the manager drop the whole
  // list.
  InformationManager::GetInstance().ShowInfoDlg(ItemReward{items});
}

void ScreenPrompts::ShowAchievement(int achievementId) {
  InformationManager::GetInstance().addAchievementText(achievementId);
}

void ScreenPrompts::ShowRankReset() { g_MC->PopUp(screen::RankReset{}); }

void ScreenPrompts::ReturnToLogin() { g_MC->RunScene(screen::Clear{qz::SceneType::Login}); }

}  // namespace client
