/*
 * Shows a loading frame for half a second, clears managers and resources meanwhile, and then runs
 * the login or the main menu. The constructor builds the picture and notes the target, onEnter
 * does the clearing and sets the timers, and RunNextScene makes the change.
 */
#include "client/screens/login/ClearScene.h"

#include "client/ui/LoadingTips.h"
#include "client/ui/Toolkit.h"

namespace client {
namespace {

constexpr double kFadeInSeconds = 0.5;
constexpr double kTipSeconds = 0.3;
constexpr double kStaySeconds = 0.5;
constexpr Vec2 kCaptionPlace{890, 35};
constexpr double kCaptionScale = 0.7;

}  // namespace

ClearScene::ClearScene(const screen::Clear& request)
    : toLogin_(request.nextSceneType == qz::SceneType::Login) {
  uiRoot = &AddLoadingFrame(*this);
  qz::SetAutoScale(*uiRoot, qz::UIPosHorizontal::Center, qz::UIPosVertical::Bottom);
  Find("Image_headBg1").SetVisible(false);
  Find("Image_headBg2").SetVisible(false);

  Node& tipBg = Find("TipBg");
  Node& caption =
      tipBg.GetParent()->AddChild(qz::CreateBMF("Loading", "Fonts/Loading.fnt", kCaptionScale));
  caption.SetAnchor(anchor::kLeft).SetPosition(kCaptionPlace);
  // The tip text appears at 0.3 seconds, while its background is still fading in until 0.5.
  tipBg.Run(
      Parallel(FadeIn(kFadeInSeconds), Sequence(Delay(kTipSeconds), CallWith(ShowRandomTip))));
}

// The scene left still holds its pictures until the end of this frame; they are freed in the next,
// before the next scene's are read.
void ClearScene::onEnter() {
  After(kStaySeconds, [this] { RunNextScene(); });
  GameControl::ClearValueForType(toLogin_ ? qz::GameControlType::Login
                                          : qz::GameControlType::SwichScene);
  After(0, GameControl::ClearRes);
}

void ClearScene::RunNextScene() {
  GameSceneBase* next =
      toLogin_ ? g_MC->RunScene(screen::Login{}) : g_MC->RunScene(screen::MainMenu{});
  // The module is moved out, so it can be handed on only once; without a next scene it stays here.
  if (next) next->SetEnterModule(std::move(enterModule));
}

}  // namespace client
