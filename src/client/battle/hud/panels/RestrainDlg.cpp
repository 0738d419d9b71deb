/*
 * Zooms the chart open and shut around the life of the dialog. Entering pauses a running battle
 * scene and leaving resumes it, while closing is put off until the chart has shrunk.
 */
#include "client/battle/hud/panels/RestrainDlg.h"

#include "client/ui/GameSceneBase.h"
#include "client/ui/Toolkit.h"

namespace client {
namespace {

constexpr double kFoldedScale = 0.01;
constexpr double kZoomSeconds = 0.3;

}  // namespace

void RestrainDlg::onCreate() {
  chart_ = &LoadUI("RestrainDlg").Find("Image_chart").SetScale(kFoldedScale);
}

void RestrainDlg::onEnter() {
  BaseDlg::onEnter();
  GameSceneBase* scene = GameSceneBase::GetRunning();
  if (scene && scene->GetType() == qz::SceneType::Battle) {
    scene->SetPause(true);
    // Remembered only if paused here, so onExit leaves other scenes alone.
    pausedScene_ = scene;
  }
  chart_->Run(Sequence(Ease(ScaleTo(kZoomSeconds, 1), ease::BackOut),
                       Call([this] { CloseOnTouchOutside(*chart_); })));
}

void RestrainDlg::onExit() {
  BaseDlg::onExit();
  if (pausedScene_) pausedScene_->SetPause(false);
}

void RestrainDlg::close() {
  // Further calls during the shrinking do nothing, so the animation does not start over.
  if (std::exchange(shrinking_, true)) return;
  // Stops an opening zoom that may still run, along with its pending touch handler.
  chart_->StopAllActions();
  chart_->Run(
      Sequence(Ease(ScaleTo(kZoomSeconds, 0), ease::BackIn), Call([this] { BaseDlg::close(); })));
}

}  // namespace client
