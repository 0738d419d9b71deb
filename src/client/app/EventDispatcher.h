// The synchronous event bus. An event is a small struct (see Events.h); its type is its name.
//
// A dispatch walks the live list of listeners by position. So a listener added meanwhile is called
// in the same dispatch, and one that removes itself or an earlier one makes the next miss it. The
// order of the tutorial's steps depends on this.
#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "client/app/Prelude.h"

namespace client {

// A function that takes the event, or nothing.
template <class F, class Event>
concept ListenerOf = std::invocable<F&, const Event&> || std::invocable<F&>;

class EventDispatcher {
 public:
  static EventDispatcher& GetInstance();

  // The listener is removed with the token.
  template <class Event, ListenerOf<Event> F>
  Token AddEventListener(F listener) {
    return Add(&kName<Event>, [listener = std::move(listener)](const void* event) mutable {
      if constexpr (std::invocable<F&>) {
        listener();
      } else {
        listener(*static_cast<const Event*>(event));
      }
    });
  }

  template <class Event>
  void DispatchEvent(const Event& event) {
    Dispatch(&kName<Event>, &event);
  }

  // A dispatch in progress still reaches the rest of the old list.
  template <class Event>
  void RemoveAllEventListenersForEvent() {
    lists_->erase(&kName<Event>);
  }
  void RemoveAllEventListeners() { lists_->clear(); }

 private:
  using EventListener = std::function<void(const void* event)>;
  using List = std::vector<std::shared_ptr<EventListener>>;

  // Only its address matters: one for each type of event.
  template <class Event>
  static constexpr char kName = 0;

  Token Add(const char* name, EventListener listener);
  void Dispatch(const char* name, const void* event);

  // A token removes its listener from the list that its name has when it is cancelled; a list
  // already dropped is left as it is, so a dispatch that walks it still reaches all of it.
  using Lists = std::map<const char*, std::shared_ptr<List>>;
  std::shared_ptr<Lists> lists_ = std::make_shared<Lists>();
};

// Lets a kind of node listen to events until it leaves the screen.
template <class NodeType>
class Listening : public NodeType {
 public:
  using NodeType::NodeType;

  template <class Event, ListenerOf<Event> F>
  void AddCustomEvent(F listener) {
    this->Hold(EventDispatcher::GetInstance().AddEventListener<Event>(std::move(listener)));
  }
};

}  // namespace client

namespace qz {

// `qz::dispatchEvent(qz::HERO_UPDATE{.bEvo = true})`
template <class Event>
void dispatchEvent(const Event& event) {
  client::EventDispatcher::GetInstance().DispatchEvent(event);
}

}  // namespace qz
