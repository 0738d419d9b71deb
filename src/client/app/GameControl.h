// The base of the long-lived managers. Moving between the game's phases resets them in stages, in
// place of making them anew.
#pragma once

#include "rules/enums/InterfaceEnums.h"

namespace client {

class GameControl {
 public:
  // Enters the app's registry, and leaves it on destruction.
  explicit GameControl(qz::GameControlType type);
  virtual ~GameControl();
  GameControl(const GameControl&) = delete;
  GameControl& operator=(const GameControl&) = delete;

  qz::GameControlType GetType() const { return type_; }
  virtual void ClearValue(qz::GameControlType /*level*/) {}

  // Resets every manager of this level or a higher one, newest first, then the native side.
  static void ClearValueForType(qz::GameControlType level);
  // Resets every manager, oldest first, and empties the registry.
  static void DestroyAllControl();
  // Frees the pictures that nothing shows, and all sounds, and gives the memory back. Called after
  // a staged reset, which has let go of the animations that held some of those pictures.
  static void ClearRes();
  // Leaves for the login by way of the clear scene.
  static void Logout();

 private:
  qz::GameControlType type_;
};

}  // namespace client
