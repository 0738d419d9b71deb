/*
 * Formats lines with fmt and passes them to one spdlog logger that writes to stderr.
 */
#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <array>

namespace engine {
namespace {

spdlog::level::level_enum ToSpdlog(LogLevel level) {
  // Indexed by the value of LogLevel, so both lists must keep the same order.
  constexpr std::array kLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                               spdlog::level::err, spdlog::level::off};
  return kLevels[static_cast<std::size_t>(level)];
}

spdlog::logger& Logger() {
  static spdlog::logger logger("game", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
  return logger;
}

}  // namespace

void SetLogLevel(LogLevel level) { Logger().set_level(ToSpdlog(level)); }

void WriteLog(LogLevel level, fmt::string_view format, fmt::format_args args) {
  // A dropped line costs no formatting.
  if (!Logger().should_log(ToSpdlog(level))) return;
  const std::string line = fmt::vformat(format, args);
  // Passed as finished text, so braces in it are not read as a format again.
  Logger().log(ToSpdlog(level), spdlog::string_view_t(line));
}

}  // namespace engine
