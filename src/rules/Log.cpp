/*
 * Passes log lines on to spdlog, whose process-wide level serves as the filter.
 */
#include "rules/Log.h"

#include <spdlog/spdlog.h>

namespace qz {
namespace {

spdlog::level::level_enum ToLibraryLevel(LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
      return spdlog::level::debug;
    case LogLevel::Info:
      return spdlog::level::info;
    case LogLevel::Warning:
      return spdlog::level::warn;
    case LogLevel::Error:
      break;
  }
  // Error arrives here by its break, as would a value outside the enum.
  return spdlog::level::err;
}

}  // namespace

void SetLogLevel(LogLevel level) { spdlog::set_level(ToLibraryLevel(level)); }

void WriteLog(LogLevel level, fmt::string_view format, fmt::format_args args) {
  // Tested first, so that a dropped line costs no formatting.
  if (spdlog::should_log(ToLibraryLevel(level))) {
    spdlog::log(ToLibraryLevel(level), fmt::vformat(format, args));
  }
}

}  // namespace qz
