// A sentence with one value that stands out in another colour.
#pragma once

#include <string_view>

#include "engine/text/RichText.h"

namespace client {

// Appends the text with the value in place of its "#", or after it when it has none.
inline void AddSentence(engine::RichText& line, std::string_view text, std::string_view value,
                        engine::Color plain, engine::Color highlight) {
  const std::size_t mark = text.find('#');
  line.AddText(text.substr(0, mark), plain).AddText(value, highlight);
  if (mark != std::string_view::npos) line.AddText(text.substr(mark + 1), plain);
}

}  // namespace client
