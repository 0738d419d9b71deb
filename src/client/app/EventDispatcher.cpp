#include "client/app/EventDispatcher.h"

namespace client {

Token EventDispatcher::Add(const char* name, EventListener listener) {
  std::shared_ptr<List>& list = lists_[name];
  if (!list) list = std::make_shared<List>();
  list->push_back(std::make_shared<EventListener>(std::move(listener)));

  return Token([owner = std::weak_ptr(list), entry = std::weak_ptr(list->back())] {
    if (const auto listeners = owner.lock()) std::erase(*listeners, entry.lock());
  });
}

void EventDispatcher::Dispatch(const char* name, const void* event) {
  const auto found = lists_.find(name);
  if (found == lists_.end()) return;

  // The copies keep the list and the running listener alive, whatever that listener removes.
  const std::shared_ptr<List> list = found->second;
  for (std::size_t position = 0; position < list->size(); ++position) {
    const std::shared_ptr<EventListener> listener = (*list)[position];
    (*listener)(event);
  }
}

}  // namespace client
