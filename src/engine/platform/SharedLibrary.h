// A library that the game loads only once it needs it, and keeps to the end: one that a player may
// never use need not slow every start.
#pragma once

#include <SDL_loadso.h>

#include <string>

#include "engine/core/Log.h"

namespace engine {

class SharedLibrary {
 public:
  // By its file name, such as "libz.so.1". Not being there is logged.
  explicit SharedLibrary(const char* file) : handle_(SDL_LoadObject(file)) {
    if (!handle_) LogInfo("cannot load {}: {}", file, SDL_GetError());
  }
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  // Sets `function` to the library's function of that name; false, and logged, when it has none.
  template <class Function>
  bool Find(const char* name, Function& function) const {
    function = handle_ ? reinterpret_cast<Function>(SDL_LoadFunction(handle_, name)) : nullptr;
    if (handle_ && !function) LogInfo("no {} in a library: {}", name, SDL_GetError());
    return function != nullptr;
  }

 private:
  void* handle_;
};

}  // namespace engine
