#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <array>

namespace engine {
namespace {

spdlog::level::level_enum ToSpdlog(LogLevel level) {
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

bool SetLogFile(const std::filesystem::path& file) {
  try {
    auto sink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(file, /*truncate=*/true);
    Logger().sinks() = {Logger().sinks().front(), std::move(sink)};
    Logger().flush_on(spdlog::level::info);
    return true;
  } catch (const spdlog::spdlog_ex& error) {
    LogWarning("cannot write the log to {}: {}", file.string(), error.what());
    return false;
  }
}

void WriteLog(LogLevel level, fmt::string_view format, fmt::format_args args) {
  if (!Logger().should_log(ToSpdlog(level))) return;
  const std::string line = fmt::vformat(format, args);
  Logger().log(ToSpdlog(level), spdlog::string_view_t(line));
}

}  // namespace engine
