// Searching and pruning the short lists that records are made of.
#pragma once

#include <algorithm>
#include <functional>

namespace server {

template <typename List, typename Value>
bool Contains(const List& list, const Value& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// The first element whose `key` is `value`, or null: FindBy(heroes, &war::HeroProto::hid, 110).
template <typename List, typename Key, typename Value>
auto* FindBy(List& list, Key key, const Value& value) {
  const auto found = std::find_if(list.begin(), list.end(), [&](const auto& element) {
    return std::invoke(key, element) == value;
  });
  return found == list.end() ? nullptr : &*found;
}

// Whether `value` was there to remove.
template <typename List, typename Value>
bool Erase(List& list, const Value& value) {
  const auto found = std::find(list.begin(), list.end(), value);
  if (found == list.end()) return false;
  list.erase(found);
  return true;
}

// The count under a key of a map, 0 when it has none.
template <typename Map>
int CountIn(const Map& counts, int key) {
  const auto found = counts.find(key);
  return found == counts.end() ? 0 : found->second;
}

}  // namespace server
