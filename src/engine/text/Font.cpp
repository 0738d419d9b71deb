/*
 * Reports a character that a font lacks, both as itself and as a code point of at least four
 * hexadecimal digits, as in "é" (U+00E9).
 */
#include "engine/text/Font.h"

#include <fmt/format.h>

#include "engine/core/Problems.h"
#include "engine/core/Utf8.h"

namespace engine {

void Font::ReportMissing(char32_t character, std::string_view font) {
  ReportProblem(ProblemKind::MissingGlyph,
                fmt::format("\"{}\" (U+{:04X}) in {}", EncodeUtf8({&character, 1}),
                            static_cast<unsigned>(character), font));
}

}  // namespace engine
