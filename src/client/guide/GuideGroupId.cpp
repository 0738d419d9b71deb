/*
 * Converts ids between text and whole tenths, refusing a text that tenths cannot hold exactly.
 */
#include "client/guide/GuideGroupId.h"

#include <cmath>

#include "rules/Text.h"

namespace client {

std::optional<GuideGroupId> GuideGroupId::Parse(std::string_view text) {
  constexpr double kLargest = 1e6;
  const std::optional<double> number = qz::ToNumber(text);
  if (!number || *number < 0 || *number > kLargest) return std::nullopt;

  const double tenths = std::round(*number * kBase);
  // 2.2 gives 22 tenths and divides back to 2.2; 2.25 rounds to 23 tenths, which is 2.3, and is
  // refused.
  if (tenths / kBase != *number) return std::nullopt;
  return GuideGroupId(0, static_cast<int>(tenths));
}

std::string GuideGroupId::ToString() const {
  const std::string whole = std::to_string(GetWholePart());
  const int tenth = tenths_ % kBase;
  return tenth == 0 ? whole : whole + "." + std::to_string(tenth);
}

}  // namespace client
