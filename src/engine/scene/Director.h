// Runs the window, the clock and the scene. It holds all of the engine's state, and outlives its
// nodes.
//
// A frame is: input, real-time timers, game-time timers, the nodes' actions and timers, the change
// of scene, the destruction of removed nodes, drawing.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Scheduler.h"
#include "engine/core/Signal.h"
#include "engine/core/Token.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Viewport.h"

namespace engine {

class Bitmap;
class FontCache;
class Input;
class LayoutLibrary;
class Package;
class ParticleManager;
class PictureCache;
class SkeletonManager;

struct DirectorConfig {
  std::string title;
  std::string icon;  // the window's: a PNG file of the package, or empty
  std::filesystem::path resourceFolder;
  Size windowSize{1280, 720};
  Size designSize{1136, 640};
  // Chooses the policy for a window of this size; NoBorder when not given.
  std::function<ResolutionPolicy(Size frame)> choosePolicy;
  // No window is shown, and graphics start only when something is first drawn.
  bool offscreen = false;
};

class Director {
 public:
  explicit Director(DirectorConfig config);
  ~Director();
  Director(const Director&) = delete;
  Director& operator=(const Director&) = delete;

  // The current director, to which new nodes belong. A game has one; a test may have several, and
  // each becomes current when it is made, steps, or is told to.
  static Director& Get();
  static Director* TryGet();
  void MakeCurrent();

  // ---- The loop ----

  // Opens the window and runs frames on the real clock until Quit. False, with the reason logged,
  // when there can be no window.
  bool Run();
  void Quit();
  bool IsQuitting() const;
  // Runs one frame of that length without drawing it. Tests call this in place of Run.
  void Step(double seconds);
  // Draws the running scene. Until graphics have started, the batches are only counted.
  void DrawFrame();

  // ---- Scenes ----

  // The scene takes over at the end of the frame, or at once when none is running. Of several
  // given in one frame the last wins.
  template <class T>
  T& ReplaceScene(Owned<T> scene) {
    T& next = *scene;
    SetNextScene(std::move(scene));
    return next;
  }
  // Null before the first scene.
  Scene* GetRunningScene() const;
  // Whether another scene is to replace the running one at the end of this frame.
  bool IsSceneSwitchPending() const;
  // Ends the running scene and destroys all removed nodes now; for shutting down, outside a frame.
  void EndScene();

  // In design units, for the window's present shape.
  Size GetSceneSize() const;
  Size GetDesignSize() const;
  const Viewport& GetViewport() const;
  // The window's new size in pixels. The scene takes the shape that the policy gives that frame at
  // once, and the listeners of OnSceneResize lay themselves out again.
  void SetFrameSize(Size pixels);
  // Called after the scene size changed while a scene ran.
  Token OnSceneResize(std::function<void()> callback);

  // ---- Time ----

  // Global timers on game time, which pauses and scales like the nodes' actions and timers.
  Token After(double seconds, std::function<void()> callback);
  Token Every(double seconds, std::function<void()> callback);
  Token EveryFrame(std::function<void(double seconds)> callback);
  // Timers that ignore pause and time scale and go on in the background: for the network.
  Scheduler& GetRealTimers();
  // The summed length of all frames so far, in seconds; under a test it is virtual.
  double GetRealTime() const;

  // Stops game time. Drawing and input go on.
  void Pause();
  void Resume();
  bool IsPaused() const;
  void SetTimeScale(double scale);
  double GetTimeScale() const;

  // ---- The desktop ----

  // The window was minimised, or restored. Game time stands still in between.
  Token OnBackground(std::function<void()> listener);
  Token OnForeground(std::function<void()> listener);
  void SetInBackground(bool inBackground);
  bool IsInBackground() const;
  // Run has shown its first picture in the window. What a player need not see or hear at once, such
  // as the sound card, waits for this.
  Token AfterFirstPicture(std::function<void()> listener);
  // Escape was pressed.
  Token OnBackKey(std::function<void()> listener);
  void SetClipboardText(const std::string& text);

  // ---- Pictures of the screen. Files are PNG without alpha; false when one cannot be written.
  // ----

  std::optional<Bitmap> CaptureScreen();
  bool SaveScreenshot(const std::filesystem::path& file);
  // Draws the node's box, one pixel a unit. It need not be in the scene.
  bool RenderToPng(Node& node, const std::filesystem::path& file);

  // Hands the heap's free memory back to the system: for a change of scene, once the last one's
  // pictures and sounds have been let go. In a frame it stays at hand, for the next frame's use.
  void GiveBackFreeMemory();

  // ---- Services ----

  Package& GetPackage();
  PictureCache& GetPictures();
  SkeletonManager& GetSkeletons();
  ParticleManager& GetParticles();
  FontCache& GetFonts();
  LayoutLibrary& GetLayouts();
  Input& GetInput();
  Renderer& GetRenderer();

 private:
  friend class Scene;
  friend struct NodeDeleter;
  struct State;

  void SetNextScene(Owned<Scene> scene);
  void SwitchScene();
  void AdaptSceneSize();
  void AdvanceGameTime(double seconds);
  // At once when the director is gone.
  static void DestroyLater(Director* director, Node* node);
  void DestroyRemovedNodes();

  std::unique_ptr<State> state_;
};

// Short for the director's GetSceneSize.
Size SceneSize();

}  // namespace engine
