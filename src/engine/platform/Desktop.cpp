#include "engine/platform/Desktop.h"

#include <SDL.h>

#include <cmath>
#include <map>
#include <thread>
#include <utility>

#include "engine/core/Problems.h"
#include "engine/input/Input.h"
#include "engine/render/Device.h"
#include "engine/render/Picture.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/widget/EditBox.h"

namespace engine {
namespace {

// A longer stall is not made up for: animations would jump.
constexpr double kLongestFrameSeconds = 0.25;
// The game counts frames here and there, so it runs at about 60 a second on any display.
constexpr std::chrono::microseconds kFramePeriod{16'667};
// A display that refreshes this often or less sets the pace itself, by making each frame wait to be
// shown; one that refreshes faster is held back to the game's rate.
constexpr int kFastestPacingDisplay = 61;
// Showing a frame that took longer means that the display made it wait for its refresh.
constexpr std::chrono::microseconds kDisplayWait{1'000};

std::optional<Key> ToKey(SDL_Keycode code) {
  static const std::map<SDL_Keycode, Key> kKeys{
      {SDLK_ESCAPE, Key::Back},    {SDLK_AC_BACK, Key::Back}, {SDLK_RETURN, Key::Enter},
      {SDLK_KP_ENTER, Key::Enter}, {SDLK_TAB, Key::Tab},      {SDLK_BACKSPACE, Key::Backspace},
      {SDLK_DELETE, Key::Delete},  {SDLK_LEFT, Key::Left},    {SDLK_RIGHT, Key::Right},
      {SDLK_HOME, Key::Home},      {SDLK_END, Key::End}};
  const auto found = kKeys.find(code);
  if (found == kKeys.end()) return std::nullopt;
  return found->second;
}

// Takes over a text that SDL has allocated.
std::string TakeText(char* text) {
  const std::unique_ptr<char, decltype(&SDL_free)> owned(text, SDL_free);
  return text ? text : "";
}

}  // namespace

Desktop::Desktop(Director& director, Device& device) : director_(director), device_(device) {
  SDL_StopTextInput();
}

// The page is read on another thread: the window goes without an icon for a few frames rather than
// keep its first picture waiting.
void Desktop::SetIcon(const Picture& picture) {
  const auto* texture = dynamic_cast<const FileTexture*>(picture.texture.get());
  if (!texture) return ReportProblem(ProblemKind::BrokenFile, picture.name);
  icon_ = picture;
  iconPage_ = std::async(std::launch::async, Bitmap::Load, texture->GetFile());
}

void Desktop::ShowIconOnceRead() {
  using namespace std::chrono_literals;
  if (!iconPage_.valid() || iconPage_.wait_for(0s) != std::future_status::ready) return;
  std::optional<Bitmap> page = iconPage_.get();
  if (!page) return ReportProblem(ProblemKind::BrokenFile, icon_.name);

  // The surface is a window onto the picture's part of its atlas page.
  const auto texels = [](double share, int whole) {
    return static_cast<int>(std::lround(share * whole));
  };
  const int left = texels(icon_.uvLow.x, page->GetWidth());
  const int top = texels(icon_.uvHigh.y, page->GetHeight());
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(
      &page->At(left, top), texels(icon_.uvHigh.x, page->GetWidth()) - left,
      texels(icon_.uvLow.y, page->GetHeight()) - top, 0, page->GetPitch(), SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(device_.GetWindow(), icon);
  SDL_FreeSurface(icon);
}

void Desktop::OnFirstPicture(std::function<void()> listener) {
  firstPicture_ = std::move(listener);
}

void Desktop::SetClipboardText(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

void Desktop::RunFrame() {
  const Clock::time_point previous = std::exchange(frameStart_, Clock::now());
  const std::chrono::duration<double> elapsed = frameStart_ - previous;

  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
  ShowIconOnceRead();
  director_.SetFrameSize(device_.GetOutputPixels());
  director_.Step(std::min(elapsed.count(), kLongestFrameSeconds));
  FollowKeyboardFocus();
  bool shownOnRefresh = false;
  if (!director_.IsInBackground()) {
    director_.DrawFrame();
    const Clock::time_point presenting = Clock::now();
    device_.Present();
    if (firstPicture_) std::exchange(firstPicture_, nullptr)();
    shownOnRefresh =
        device_.WaitsForRefresh(kFastestPacingDisplay) && Clock::now() - presenting >= kDisplayWait;
  }
  WaitForNextFrame(shownOnRefresh);
}

// Frames are due at a steady rate, so that one that ran late is made up by the next rather than
// pushing every later one back. A frame that waited for the display's refresh is on time already,
// and sleeping on top of that would only risk missing the next refresh.
void Desktop::WaitForNextFrame(bool shownOnRefresh) {
  const Clock::time_point now = Clock::now();
  nextFrame_ += kFramePeriod;
  if (shownOnRefresh || nextFrame_ < now) {
    nextFrame_ = now;
    return;
  }
  std::this_thread::sleep_until(nextFrame_);
}

void Desktop::Handle(const SDL_Event& event) {
  Input& input = director_.GetInput();
  switch (event.type) {
    case SDL_QUIT:
      return director_.Quit();
    case SDL_WINDOWEVENT:
      return HandleWindow(event.window);
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return input.TouchDown(ToScene(event.button.x, event.button.y));
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return input.TouchUp(ToScene(event.button.x, event.button.y));
    case SDL_MOUSEMOTION:
      pointer_ = ToScene(event.motion.x, event.motion.y);
      return input.TouchMove(pointer_);
    case SDL_MOUSEWHEEL:
      return input.TurnWheel(pointer_, event.wheel.preciseY - event.wheel.preciseX);
    case SDL_KEYDOWN:
      return HandleKey(event.key.keysym, event.key.repeat != 0);
    case SDL_TEXTINPUT:
      return input.TypeText(event.text.text);
    case SDL_TEXTEDITING:
      return input.ComposeText(event.edit.text);
    case SDL_TEXTEDITING_EXT:
      return input.ComposeText(TakeText(event.editExt.text));
    default:
      return;
  }
}

void Desktop::HandleWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
      return director_.SetInBackground(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return director_.SetInBackground(false);
    // Not the background: two windows side by side must be able to play each other.
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return director_.GetInput().CancelTouch();
    default:
      return;
  }
}

void Desktop::HandleKey(const SDL_Keysym& key, bool repeated) {
  Input& input = director_.GetInput();
  if (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) {
    return input.TypeText(TakeText(SDL_GetClipboardText()));
  }
  if (key.sym == SDLK_a && (key.mod & KMOD_CTRL)) return input.PressKey(Key::SelectAll);
  const auto known = ToKey(key.sym);
  // Holding Escape must not close one screen after another.
  if (known && !(repeated && known == Key::Back)) input.PressKey(*known);
}

// The input method is on only while a box has the keyboard, with its window beside that box.
void Desktop::FollowKeyboardFocus() {
  std::optional<Rect> area;
  if (const EditBox* box = director_.GetInput().GetFocus()) {
    area = SceneToWindow().Bounds(box->GetWorldBox());
  }
  const std::optional<Rect> previous = std::exchange(textInputArea_, area);
  if (previous == area) return;
  if (!area) return SDL_StopTextInput();
  if (!previous) SDL_StartTextInput();
  const SDL_Rect rect{static_cast<int>(area->origin.x), static_cast<int>(area->origin.y),
                      static_cast<int>(area->size.width), static_cast<int>(area->size.height)};
  SDL_SetTextInputRect(&rect);
}

Affine Desktop::SceneToWindow() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(device_.GetWindow(), &width, &height);
  const Viewport& viewport = director_.GetViewport();
  const Size pixels = viewport.framePixels;
  return Affine::Scaling({width / pixels.width, height / pixels.height}) * viewport.SceneToPixels();
}

Vec2 Desktop::ToScene(int x, int y) const { return SceneToWindow().Inverse().Apply({x, y}); }

}  // namespace engine
