// The base of the game's scenes: a counted pause, listeners that end with the scene, the pump that
// drives triggers and the link, and the reconnect overlay.
#pragma once

#include <optional>

#include "client/app/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "rules/enums/InterfaceEnums.h"

namespace client {

class WaitingConnectLayer;

class GameSceneBase : public Listening<Scene> {
 public:
  explicit GameSceneBase(qz::SceneType type = qz::SceneType::Non) : type_(type) {}

  // The running scene; null when it is of another class.
  static GameSceneBase* GetRunning();

  qz::SceneType GetType() const { return type_; }
  // True raises the pause counter and false lowers it, but never below 0.
  void SetPause(bool pause);
  bool IsPause() const { return pauses_ > 0; }
  // Only noted, until the scene leaves: it is the director that scales time.
  void SetTimeScale(double scale) { timeScale = scale; }

  Node* GetUIRoot() const { return uiRoot; }
  // A screen for the scene to open as it enters.
  void SetEnterModule(std::function<void()> open) { enterModule = std::move(open); }

  // Blocks all input, unseen.
  void CreateForgroundMask();
  void RemoveForgroundMask() { foregroundMask_.Remove(); }

 protected:
  // A scene that stands between two others replaces both steps; the rest call them.
  void onEnter() override;
  void onExit() override;
  // Every display frame, paused or not. An override calls it first.
  virtual void Update(double dt) { UpdateSystem(dt); }

  // Has Update called from now on; part of the base's enter step.
  void StartUpdates();

  double timeScale = 1;
  Node* uiRoot = nullptr;
  std::function<void()> enterModule;

 private:
  void UpdateSystem(double dt);
  void ShowReconnect(int attempt);

  qz::SceneType type_;
  int pauses_ = 0;
  NodeRef<WaitingConnectLayer> reconnectOverlay_;
  NodeRef<> foregroundMask_;
};

}  // namespace client
