/*
 * Runs an Updater behind a dialog and turns its callbacks into text, a bar and the next step.
 * onCreate loads the layout before it schedules the start, because the callbacks look up the label
 * and the slider by name. The updater is a member, so it goes with the dialog, and its callbacks
 * can use `this`.
 */
#include "client/dormant/update/UpdateLayer.h"

#include "client/app/App.h"
#include "client/ui/Toolkit.h"

namespace client {
namespace {

constexpr double kStartSeconds = 0.1;

}  // namespace

UpdateLayer::UpdateLayer(std::function<void()> showLoginLayer)
    : BaseDlg({}, Backdrop::Picture),
      updater_({.progress = [this](double percent) { ShowProgress(percent); },
                .upToDate =
                    [this, showLoginLayer = std::move(showLoginLayer)] {
                      showLoginLayer();
                      close();
                    },
                .installed = [] { App::Get().Restart(); },
                .failed =
                    [this](Launcher::UpdateRetType code) {
                      ShowText(fmt::format("更新失败,errorcode:{}", qz::ToInt(code)));
                    }}) {}

void UpdateLayer::onCreate() {
  LoadUI("dormant/UpdateLayer", qz::UIPosHorizontal::Right, qz::UIPosVertical::Bottom);
  After(kStartSeconds, [this] {
    ShowText("检查更新中...");
    updater_.Start();
  });
}

void UpdateLayer::ShowText(std::string text) {
  Find<Label>("Label_progress").SetText(std::move(text));
}

void UpdateLayer::ShowProgress(double percent) {
  Find<ProgressBar>("Slider").SetPercent(percent);
  // The cast cuts off the fraction: 99.9 shows as 99%, and 100% appears only when the progress is
  // full.
  ShowText(fmt::format("正在更新...{}%", static_cast<int>(percent)));
}

}  // namespace client
