// The characters that a player sees as one: an emoji with its variation, skin tone, keycap or tags,
// emoji joined into one picture, a flag's two letters, a letter with its marks. Editing takes or
// leaves such a cluster whole.
#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

// Both take the index of a cluster's first character, or the text's end, and give another.
std::size_t NextClusterStart(std::u32string_view text, std::size_t start);
std::size_t PreviousClusterStart(std::u32string_view text, std::size_t start);

}  // namespace engine
