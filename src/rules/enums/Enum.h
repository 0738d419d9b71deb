// Crossing between enumerations and the plain numbers of tables and messages.
#pragma once

#include <type_traits>

namespace qz {

template <typename Enum>
requires std::is_enum_v<Enum>
constexpr int ToInt(Enum value) { return static_cast<int>(value); }

// Whether a number from a table or a message stands for `member`.
template <typename Enum>
requires std::is_enum_v<Enum>
constexpr bool Is(int number, Enum member) { return number == ToInt(member); }

}  // namespace qz
