// Ties a director to the open window: turns its events into input, and paces the frames.
#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <optional>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Picture.h"

union SDL_Event;
struct SDL_Keysym;
struct SDL_WindowEvent;

namespace engine {

class Device;
class Director;

class Desktop {
 public:
  Desktop(Director& director, Device& device);

  // The window shows the picture as its icon a few frames later.
  void SetIcon(const Picture& picture);
  // Called once, just after the first frame has been shown.
  void OnFirstPicture(std::function<void()> listener);
  static void SetClipboardText(const std::string& text);

  // Reads the events, steps by the real time that has passed, draws, and waits for the next frame.
  void RunFrame();

 private:
  using Clock = std::chrono::steady_clock;

  void ShowIconOnceRead();
  void WaitForNextFrame(bool shownOnRefresh);
  void Handle(const SDL_Event& event);
  void HandleWindow(const SDL_WindowEvent& event);
  void HandleKey(const SDL_Keysym& key, bool repeated);
  void FollowKeyboardFocus();
  // Between the window's coordinates, in which the mouse is reported, and the scene's.
  Affine SceneToWindow() const;
  Vec2 ToScene(int x, int y) const;

  Director& director_;
  Device& device_;
  Clock::time_point frameStart_ = Clock::now();
  Clock::time_point nextFrame_ = frameStart_;
  Vec2 pointer_;
  std::optional<Rect> textInputArea_;
  std::function<void()> firstPicture_;
  Picture icon_;
  std::future<std::optional<Bitmap>> iconPage_;
};

}  // namespace engine
