// Look-ups that answer with null where there is nothing.
#pragma once

#include <iterator>

namespace qz {

template <typename Map, typename Key>
auto* FindIn(Map& map, const Key& key) {
  const auto found = map.find(key);
  return found == map.end() ? nullptr : &found->second;
}

// Positions count from 1, as in tables and commands.
template <typename List>
auto* AtPosition(List& list, int position) {
  return position >= 1 && position <= std::ssize(list) ? &list[position - 1] : nullptr;
}

}  // namespace qz
