/*
 * Drives frames from one state object that owns the device, the services, the timers and the
 * scene. Step advances the clocks first, then changes the scene and last destroys removed nodes,
 * so code that runs inside a node never has that node deleted under it. Drawing is separate from
 * stepping and maps the scene to pixels through the viewport. A list of live directors tells which
 * one is current and whether a node's director still exists.
 */
#include "engine/scene/Director.h"

#include <malloc.h>

#include <algorithm>
#include <cassert>
#include <utility>

#include "engine/animation/ParticleManager.h"
#include "engine/animation/SkeletonManager.h"
#include "engine/core/Log.h"
#include "engine/core/Signal.h"
#include "engine/files/Package.h"
#include "engine/input/Input.h"
#include "engine/layout/LayoutLibrary.h"
#include "engine/platform/Desktop.h"
#include "engine/render/Device.h"
#include "engine/render/PictureCache.h"
#include "engine/render/Renderer.h"
#include "engine/scene/NodeAccess.h"
#include "engine/text/FontCache.h"

namespace engine {
namespace {

// Pictures decode into large buffers that live only until their textures are made. Once the first
// is freed glibc would raise its threshold for mapping such blocks, later ones would come from the
// heap instead, and battle after battle would leave it in pieces: a fixed threshold gives each
// back to the system whole. Fixing it also fixes the threshold above which free memory at the top
// of the heap goes back to the system, and at its default a frame's batches would hand pages back
// and fault them in again every frame; a few frames' worth stays instead.
void KeepLargeBlocksApart() {
#ifdef __GLIBC__
  constexpr int kLargeBlock = 128 * 1024;
  constexpr int kKeptAtTop = 32 * 1024 * 1024;
  // The static runs this once per process, however many directors are made. The second threshold
  // is set only if the first was accepted.
  static const bool fixed =
      mallopt(M_MMAP_THRESHOLD, kLargeBlock) != 0 && mallopt(M_TRIM_THRESHOLD, kKeptAtTop) != 0;
  (void)fixed;
#endif
}

// The current one is the last.
std::vector<Director*>& LiveDirectors() {
  static std::vector<Director*> directors;
  return directors;
}

}  // namespace

// The order of the members matters: each is built from earlier ones, the renderer from the device
// and the pictures from the package and the renderer. Destruction runs backwards, so the scenes
// and removed nodes go before the services they may use.
struct Director::State {
  State(Director& director, DirectorConfig given)
      : config(std::move(given)),
        package(config.resourceFolder),
        device(config.title, config.windowSize, config.offscreen),
        renderer(device),
        pictures(package, renderer),
        skeletons(package, pictures),
        particles(package, pictures),
        fonts(package, pictures),
        layouts(package),
        input(director) {}

  Viewport Fit(Size frame) const {
    return Viewport::Resolve(
        frame, config.designSize,
        config.choosePolicy ? config.choosePolicy(frame) : ResolutionPolicy::NoBorder);
  }

  // Every change of viewport goes through here, so that the fonts' scale cannot fall behind the
  // one used for drawing.
  void SetViewport(const Viewport& fitted) {
    viewport = fitted;
    fonts.SetScreenScale(viewport.scale);
  }

  DirectorConfig config;
  Package package;
  Device device;
  Renderer renderer;
  PictureCache pictures;
  SkeletonManager skeletons;
  ParticleManager particles;
  FontCache fonts;
  LayoutLibrary layouts;
  Input input;
  Viewport viewport;

  Scheduler gameTimers;
  Scheduler realTimers;
  Signal<> sceneResized;
  double realTime = 0;
  double timeScale = 1;
  bool paused = false;
  bool inBackground = false;
  bool quitting = false;
  Signal<> background;
  Signal<> foreground;
  Signal<> firstPicture;

  Owned<Scene> scene;
  Owned<Scene> nextScene;
  std::vector<std::unique_ptr<Node>> removedNodes;
};

Director::Director(DirectorConfig config)
    : state_(std::make_unique<State>(*this, std::move(config))) {
  KeepLargeBlocksApart();
  MakeCurrent();
  state_->SetViewport(state_->Fit(state_->config.windowSize));
}

Director::~Director() {
  // Taken before EndScene, which makes this director current. With A and B live and B current,
  // destroying A turns the list into B, A; B is then made current again and A erased. If this one
  // was current itself, the one before it in the list takes over.
  Director* current = TryGet();
  EndScene();
  // Callbacks may still hold nodes, whose destructors may use the director.
  state_->gameTimers = {};
  state_->realTimers = {};
  // This director must still be in the live list here, or nodes dropped by these destructors would
  // be deleted on the spot instead of joining the queue.
  DestroyRemovedNodes();
  current->MakeCurrent();
  std::erase(LiveDirectors(), this);
}

Director& Director::Get() {
  assert(TryGet() && "nodes need a director");
  return *TryGet();
}

Director* Director::TryGet() { return LiveDirectors().empty() ? nullptr : LiveDirectors().back(); }

void Director::MakeCurrent() {
  // Erased first, so that a director stands in the list once and a single erase in the destructor
  // removes it.
  std::erase(LiveDirectors(), this);
  LiveDirectors().push_back(this);
}

bool Director::Run() {
  // Opening the device takes a while: meanwhile the pages of the first frame are read.
  if (!state_->device.IsOpen()) state_->renderer.ReadAhead([this] { DrawFrame(); });
  if (!state_->device.Open()) return false;
  state_->device.MakeLevelsHere(true);
  Desktop desktop(*this, state_->device);
  // What the first picture need not wait for comes after it.
  desktop.OnFirstPicture([this, &desktop] {
    LogInfo("the first picture is shown");
    state_->device.MakeLevelsHere(false);
    state_->device.PrepareLevels();
    if (!state_->config.icon.empty()) {
      if (const PictureRef icon = GetPictures().Get(state_->config.icon)) desktop.SetIcon(*icon);
    }
    state_->firstPicture.Emit();
  });
  while (!state_->quitting) desktop.RunFrame();
  return true;
}

void Director::GiveBackFreeMemory() {
  // A software rasteriser frees what it drew the last frames with only once it has finished them.
  state_->device.Finish();
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

void Director::Quit() { state_->quitting = true; }
bool Director::IsQuitting() const { return state_->quitting; }

void Director::Step(double seconds) {
  MakeCurrent();
  state_->realTime += seconds;
  state_->realTimers.Advance(seconds);
  // With a time scale of 2, a frame of 0.016 seconds advances the game by 0.032 and the real
  // timers by 0.016. Pause and background skip game time altogether, so per-frame callbacks on it
  // do not run either.
  if (!state_->paused && !state_->inBackground) AdvanceGameTime(seconds * state_->timeScale);
  // Waits until the timers and the tree have advanced, so that a scene replaced from one of its
  // own callbacks is not taken apart during the walk.
  SwitchScene();
  DestroyRemovedNodes();
}

void Director::AdvanceGameTime(double seconds) {
  state_->gameTimers.Advance(seconds);
  // Read after the timers have run, because a timer that sets the very first scene starts it at
  // once, and that scene then advances in this same frame.
  if (state_->scene) NodeAccess::AdvanceTree(*state_->scene, seconds);
}

void Director::DrawFrame() {
  const Viewport& viewport = state_->viewport;
  const Paint paint{viewport.SceneToPixels()};
  const Rect area = paint.transform.Bounds({{}, viewport.sceneSize});
  state_->renderer.DrawFrame(viewport.framePixels, area, [&] {
    if (state_->scene) NodeAccess::DrawTree(*state_->scene, state_->renderer, paint);
  });
}

void Director::SetNextScene(Owned<Scene> scene) {
  // A scene that was already waiting is dropped here without ever having been entered.
  state_->nextScene = std::move(scene);
  if (!state_->scene) SwitchScene();
}

void Director::SwitchScene() {
  if (!state_->nextScene) return;
  state_->input.CancelTouch();
  // The old scene is still the running one while it exits, and may yet ask for another.
  if (state_->scene) NodeAccess::Exit(*state_->scene);
  // A request made during Exit has replaced nextScene by now, so the latest one is taken. The move
  // also empties nextScene before Enter: a request from the new scene's onEnter therefore waits
  // for the next switch instead of being lost.
  state_->scene = std::move(state_->nextScene);
  NodeAccess::Enter(*state_->scene);
}

Scene* Director::GetRunningScene() const { return state_->scene.get(); }
bool Director::IsSceneSwitchPending() const { return state_->nextScene != nullptr; }

void Director::EndScene() {
  MakeCurrent();
  if (state_->scene) NodeAccess::Exit(*state_->scene);
  // Cleared after Exit, so that a scene requested while the old one exits is dropped as well.
  state_->nextScene.reset();
  state_->scene.reset();
  DestroyRemovedNodes();
}

void Director::DestroyLater(Director* director, Node* node) {
  std::unique_ptr<Node> removed(node);
  // The director may be gone, so its pointer is only compared until it is found in the list. If it
  // is not found, as with null, `removed` deletes the node on return.
  if (std::ranges::find(LiveDirectors(), director) != LiveDirectors().end()) {
    director->state_->removedNodes.push_back(std::move(removed));
  }
}

void Director::DestroyRemovedNodes() {
  // A destructor may drop further nodes.
  while (!state_->removedNodes.empty()) std::exchange(state_->removedNodes, {}).clear();
}

Size Director::GetSceneSize() const { return state_->viewport.sceneSize; }
Size Director::GetDesignSize() const { return state_->config.designSize; }
const Viewport& Director::GetViewport() const { return state_->viewport; }

void Director::SetFrameSize(Size pixels) {
  // An empty frame is ignored and the last viewport stays in use.
  if (pixels.IsEmpty() || pixels == state_->viewport.framePixels) return;
  const Size before = GetSceneSize();
  state_->SetViewport(state_->Fit(pixels));
  // The viewport, and with it the scale, is already up to date. With the scene size unchanged,
  // nothing needs a new layout.
  if (GetSceneSize() == before) return;
  // The waiting scene is resized too, since it may have been laid out for the old size.
  for (Scene* scene : {state_->scene.get(), state_->nextScene.get()}) {
    if (scene) scene->SetSize(GetSceneSize());
  }
  state_->sceneResized.Emit();
}

Token Director::OnSceneResize(std::function<void()> callback) {
  return state_->sceneResized.Connect(std::move(callback));
}

// Fits the same frame again, which SetFrameSize would refuse as unchanged. It neither resizes the
// scenes nor calls the resize listeners.
void Director::AdaptSceneSize() { state_->SetViewport(state_->Fit(state_->viewport.framePixels)); }

Token Director::After(double seconds, std::function<void()> callback) {
  return state_->gameTimers.After(seconds, std::move(callback));
}

Token Director::Every(double seconds, std::function<void()> callback) {
  return state_->gameTimers.Every(seconds, std::move(callback));
}

Token Director::EveryFrame(std::function<void(double)> callback) {
  return state_->gameTimers.EveryFrame(std::move(callback));
}

Scheduler& Director::GetRealTimers() { return state_->realTimers; }
double Director::GetRealTime() const { return state_->realTime; }
void Director::Pause() { state_->paused = true; }
void Director::Resume() { state_->paused = false; }
bool Director::IsPaused() const { return state_->paused; }
// A negative scale becomes 0. Unlike Pause, a scale of 0 still advances the timers and the tree,
// by zero seconds.
void Director::SetTimeScale(double scale) { state_->timeScale = std::max(0.0, scale); }
double Director::GetTimeScale() const { return state_->timeScale; }

Token Director::OnBackground(std::function<void()> listener) {
  return state_->background.Connect(std::move(listener));
}

Token Director::OnForeground(std::function<void()> listener) {
  return state_->foreground.Connect(std::move(listener));
}

void Director::SetInBackground(bool inBackground) {
  // exchange gives the old value, so a repeated report does not reach the listeners twice. They
  // already see the new state when they are called.
  if (std::exchange(state_->inBackground, inBackground) == inBackground) return;
  MakeCurrent();
  state_->input.CancelTouch();
  (inBackground ? state_->background : state_->foreground).Emit();
}

Token Director::AfterFirstPicture(std::function<void()> listener) {
  return state_->firstPicture.Connect(std::move(listener));
}

bool Director::IsInBackground() const { return state_->inBackground; }

Token Director::OnBackKey(std::function<void()> listener) {
  return state_->input.OnBackKey(std::move(listener));
}

void Director::SetClipboardText(const std::string& text) {
  if (state_->device.IsOpen()) Desktop::SetClipboardText(text);
}

std::optional<Bitmap> Director::CaptureScreen() {
  return state_->device.Capture(state_->viewport.framePixels, [this] { DrawFrame(); });
}

bool Director::SaveScreenshot(const std::filesystem::path& file) {
  const auto bitmap = CaptureScreen();
  return bitmap && bitmap->SavePng(file);
}

bool Director::RenderToPng(Node& node, const std::filesystem::path& file) {
  const Size pixels{std::round(node.GetWidth()), std::round(node.GetHeight())};
  // The inverse undoes the node's own placement, so that its box fills the picture wherever the
  // node stands. The size is rounded to whole pixels: a width of 99.6 gives 100.
  const Paint paint{Viewport{pixels, pixels}.SceneToPixels() * node.GetTransform().Inverse()};
  Renderer& renderer = state_->renderer;
  const auto bitmap = state_->device.Capture(pixels, [&] {
    renderer.DrawFrame(pixels, {{}, pixels}, [&] { NodeAccess::DrawTree(node, renderer, paint); });
  });
  return bitmap && bitmap->SavePng(file);
}

Package& Director::GetPackage() { return state_->package; }
PictureCache& Director::GetPictures() { return state_->pictures; }
SkeletonManager& Director::GetSkeletons() { return state_->skeletons; }
ParticleManager& Director::GetParticles() { return state_->particles; }
FontCache& Director::GetFonts() { return state_->fonts; }
LayoutLibrary& Director::GetLayouts() { return state_->layouts; }
Input& Director::GetInput() { return state_->input; }
Renderer& Director::GetRenderer() { return state_->renderer; }

Size SceneSize() { return Director::Get().GetSceneSize(); }

}  // namespace engine
