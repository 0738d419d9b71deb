/*
 * Registers managers as they are constructed and resets those whose type is at or above a given
 * level, newest first, or all of them, oldest first.
 */
#include "client/app/GameControl.h"

#include "client/app/App.h"
#include "client/app/Prompts.h"
#include "client/app/SoundUtil.h"
#include "client/app/ZGameControl.h"
#include "engine/render/PictureCache.h"
#include "engine/scene/Director.h"

namespace client {

GameControl::GameControl(qz::GameControlType type) : type_(type) {
  App::Get().controls.push_back(this);
}

GameControl::~GameControl() { std::erase(App::Get().controls, this); }

void GameControl::ClearValueForType(qz::GameControlType level) {
  // A reset may destroy a younger manager, but never an older one.
  const std::vector<GameControl*>& controls = App::Get().controls;
  // The registry can shrink during a reset, so the index is checked again before each use.
  for (std::size_t index = controls.size(); index-- > 0;) {
    if (index < controls.size() && controls[index]->type_ >= level) {
      controls[index]->ClearValue(level);
    }
  }
  ZGameControl::ClearValueForType(level);
}

void GameControl::DestroyAllControl() {
  // The registry is emptied before the walk, so a manager made during a reset enters the new one
  // and is not visited here.
  for (GameControl* control : std::exchange(App::Get().controls, {})) {
    control->ClearValue(qz::GameControlType::ExitGame);
  }
}

void GameControl::ClearRes() {
  Director::Get().GetPictures().DropUnused();
  G_SoundUtil->UnloadAllSound();
  Director::Get().GiveBackFreeMemory();
}

void GameControl::Logout() { Prompts::GetInstance().ReturnToLogin(); }

}  // namespace client
