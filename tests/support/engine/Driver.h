// Plays the game as a person would, without a window and on virtual time. Touches take the real
// path, so a control that is hidden, disabled or covered cannot be tapped. Whatever the driver
// cannot do fails the test, and so does every problem that the engine reports.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "support/engine/ProblemTrap.h"

namespace test {

// A window of 1136 x 640 that is never shown, on the baked content.
engine::DirectorConfig OffscreenConfig();

class Driver {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;

  // Drives whichever director is current at the time of each call, so it may be made before one.
  Driver() = default;
  // Drives this director, and makes it current at every call: for several games in one test.
  explicit Driver(engine::Director& director) : director_(&director) {}

  engine::Director& GetDirector() const;

  ProblemTrap& GetProblems() { return problems_; }

  // ---- Time. Nothing is drawn, so frames are cheap. ----

  void Step(int frames = 1);
  void Advance(double seconds);
  // Steps until the condition holds, for at most that much virtual time. False when it never did.
  [[nodiscard]] bool AdvanceUntil(const std::function<bool()>& condition, double seconds = 10);
  // The same for what another thread or process does: sleeps a little between frames, and the
  // limit is real time.
  [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, double realSeconds = 10);

  // ---- Finding. Of the shown nodes that match a path ("Panel_1/Button_buy"), the topmost. ----

  engine::Node* TryFindNode(std::string_view path) const;
  template <class T = engine::Node>
  T* TryFind(std::string_view path) const {
    return dynamic_cast<T*>(TryFindNode(path));
  }
  // Falls back on a hidden node; fails the test and gives a stand-in when there is none at all.
  template <class T = engine::Node>
  T& Find(std::string_view path) const {
    T* shown = TryFind<T>(path);
    return shown ? *shown : GetScene().Find<T>(path);
  }
  // The topmost shown node of a class, such as a dialog; null when there is none.
  template <class T>
  T* FindByType() const {
    for (engine::Node* node : GetShownNodes()) {
      if (T* match = dynamic_cast<T*>(node)) return match;
    }
    return nullptr;
  }
  bool IsShown(std::string_view path) const { return TryFindNode(path) != nullptr; }
  // Topmost first.
  std::vector<engine::Node*> GetShownNodes() const;
  engine::Scene& GetScene() const;

  // ---- Input. Each of these ends with one frame. ----

  // Taps the control's centre, having scrolled it into view. Fails the test unless the touch
  // reaches the control, something in it or something that it is in.
  void Tap(std::string_view path);
  void Tap(engine::Node& node);
  // Taps the topmost label that shows exactly this text, such as a button's caption.
  void TapText(std::string_view text);
  // Taps whatever is there; the way to show that a control does not react.
  void TapAt(engine::Vec2 position);
  void Drag(engine::Vec2 from, engine::Vec2 to, double seconds = 0.25);
  void TouchDown(engine::Vec2 position);
  void TouchMove(engine::Vec2 position);
  void TouchUp(engine::Vec2 position);
  void TurnWheel(engine::Vec2 position, double notches);
  // Types into the box that has the keyboard.
  void Type(std::string_view text);
  // Taps an edit box, clears it and types.
  void TypeInto(std::string_view path, std::string_view text);
  void PressKey(engine::Key key);
  void PressBack() { PressKey(engine::Key::Back); }

  // ---- Looking ----

  // The text of a label, rich text, edit box or button.
  std::string GetText(std::string_view path) const;
  // The texts of all shown labels and rich texts, in draw order.
  std::vector<std::string> GetVisibleTexts() const;
  // Whether any of them contains this.
  bool Shows(std::string_view text) const;
  // The shown texts that overflow their box, or are cut by the screen's edge or a clipping
  // ancestor (other than along the axis of a scroll view).
  std::vector<std::string> GetClippedTexts() const;
  // Draws the screen to build/shots/<name>.png.
  std::filesystem::path Screenshot(std::string_view name);
  // The shown tree, one node a line: for finding out why a test fails.
  std::string DumpTree() const;

 private:
  engine::Director* director_ = nullptr;
  ProblemTrap problems_;
};

}  // namespace test
