// The text of a countdown that may run for hours.
#pragma once

#include <fmt/format.h>

#include "rules/Calendar.h"

namespace qz {

// "01:12:05"; the hours may pass 23.
inline std::string GetStrForHours(TimeStamp seconds) {
  return fmt::format("{:02}:{:02}:{:02}", seconds / kSecondsPerHour,
                     seconds % kSecondsPerHour / kSecondsPerMinute, seconds % kSecondsPerMinute);
}

}  // namespace qz
