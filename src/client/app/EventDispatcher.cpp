/*
 * Keeps one shared list of listeners for each event name, calls them in the order they were added,
 * and hands out tokens that each take a single listener off again.
 */
#include "client/app/EventDispatcher.h"

#include <algorithm>

namespace client {

Token EventDispatcher::Add(const char* name, EventListener listener) {
  std::shared_ptr<List>& list = (*lists_)[name];
  if (!list) list = std::make_shared<List>();
  list->push_back(std::make_shared<EventListener>(std::move(listener)));

  // Weak references let a token outlive the dispatcher, the list or the listener. If the name's
  // list was dropped and made anew, the old entry is not found there and nothing is erased.
  return Token([owner = std::weak_ptr(lists_), name, entry = std::weak_ptr(list->back())] {
    const auto lists = owner.lock();
    if (!lists) return;
    const auto found = lists->find(name);
    if (found == lists->end()) return;
    List& listeners = *found->second;
    if (const auto place = std::ranges::find(listeners, entry.lock()); place != listeners.end()) {
      listeners.erase(place);
    }
  });
}

void EventDispatcher::Dispatch(const char* name, const void* event) {
  const auto found = lists_->find(name);
  if (found == lists_->end()) return;

  // The copies keep the list and the running listener alive, whatever that listener removes.
  const std::shared_ptr<List> list = found->second;
  for (std::size_t position = 0; position < list->size(); ++position) {
    const std::shared_ptr<EventListener> listener = (*list)[position];
    (*listener)(event);
  }
}

}  // namespace client
