// Which class shows each request of Screens.h. It lets any screen open any other without knowing
// it.
#pragma once

#include <functional>
#include <map>
#include <typeindex>

#include "client/app/Prelude.h"
#include "engine/scene/Node.h"

namespace client {

class ScreenTable {
 public:
  // `View` is made from the request or, when it takes none, from nothing.
  template <class Request, class View>
  void Add() {
    Add<Request>([]([[maybe_unused]] const Request& request) -> Owned<Node> {
      if constexpr (std::is_constructible_v<View, const Request&>) {
        return Make<View>(request);
      } else {
        return Make<View>();
      }
    });
  }

  // For a request whose data chooses the class; the factory may refuse with null.
  template <class Request>
  void Add(std::function<Owned<Node>(const Request&)> factory) {
    factories_[typeid(Request)] = [factory = std::move(factory)](const void* request) {
      return factory(*static_cast<const Request*>(request));
    };
  }

  // Null when the request has no class, which is logged.
  template <class Request>
  Owned<Node> Build(const Request& request) const {
    return Build(typeid(Request), &request);
  }
  Owned<Node> Build(std::type_index type, const void* request) const;

 private:
  std::map<std::type_index, std::function<Owned<Node>(const void*)>> factories_;
};

// Every screen of the game; see client/screens/AllScreens.cpp.
ScreenTable AllScreens();

}  // namespace client
