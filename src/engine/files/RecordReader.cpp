/*
 * Reads text with one record a line and tabs between fields. Next moves to a line and takes its
 * first field as the kind; Text and Number then consume the rest from left to right.
 */
#include "engine/files/RecordReader.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <utility>

#include "engine/core/Problems.h"

namespace engine {
namespace {

std::string_view TakeUntil(std::string_view& text, char separator) {
  const std::string_view taken = text.substr(0, text.find(separator));
  // The last piece has no separator after it, so the step is capped at what is left.
  text.remove_prefix(std::min(taken.size() + 1, text.size()));
  return taken;
}

}  // namespace

RecordReader::RecordReader(std::string_view fileName, std::string_view text)
    : fileName_(fileName), rest_(text) {}

bool RecordReader::Next() {
  do {
    if (rest_.empty()) return false;
    fields_ = TakeUntil(rest_, '\n');
    // Blank lines are skipped but counted, which keeps reported line numbers true.
    ++line_;
  } while (fields_.empty());
  sound_ = true;
  kind_ = Text();
  return true;
}

std::string_view RecordReader::Text() {
  if (fields_.empty()) Reject();
  return TakeUntil(fields_, '\t');
}

double RecordReader::Number() {
  const std::string_view field = Text();
  const char* end = field.data() + field.size();
  double number = 0;
  const auto result = std::from_chars(field.data(), end, number);
  // Refuses leftovers such as "12px", and also "inf" and "nan", which from_chars accepts.
  if (result.ec == std::errc() && result.ptr == end && std::isfinite(number)) return number;
  Reject();
  return 0;
}

void RecordReader::Reject() {
  // Only the first fault in a line is reported, until Next sets the flag again.
  if (!std::exchange(sound_, false)) return;
  ReportProblem(ProblemKind::BrokenFile, fmt::format("{}, line {}", fileName_, line_));
}

}  // namespace engine
