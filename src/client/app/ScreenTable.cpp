/*
 * Finds the factory filed under a request's type and hands it the untyped pointer, which that
 * factory casts back.
 */
#include "client/app/ScreenTable.h"

#include "engine/core/Log.h"

namespace client {

Owned<Node> ScreenTable::Build(std::type_index type, const void* request) const {
  const auto found = factories_.find(type);
  if (found == factories_.end()) {
    LogWarning("no screen shows {}", type.name());
    return nullptr;
  }
  return found->second(request);
}

}  // namespace client
