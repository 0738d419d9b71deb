// The one rule for the names that players give, checked alike by the game as they are typed and by
// the server that keeps them: account names and the names that others see.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qz {

// A name as it is kept and compared: in composed form (NFC), without white space at its ends, and
// with each run of white space inside it one space, so that two names that look alike are one.
// Empty when there was nothing but white space. Nothing when it is not well-formed UTF-8, or holds
// what cannot be seen or would disturb the text around it: control and format characters (but the
// joiner between two emoji), other invisible ones, private or unassigned code points, line breaks,
// a mark with no letter before it, or more than kMostMarks marks on one letter; nothing too when
// no character of it can be seen. Emoji, CJK and letters with their accents are welcome.
std::optional<std::string> TidyName(std::string_view typed);

// Marks that may stack on one character: enough for Vietnamese, Thai or the Indic scripts.
inline constexpr int kMostMarks = 3;

}  // namespace qz
