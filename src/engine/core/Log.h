// The log, with fmt-style arguments: engine::LogInfo("joined room {}", id).
#pragma once

#include <fmt/format.h>

namespace engine {

// Runs from least to most severe, and ToSpdlog uses the values as indices. Off is meant as a
// threshold that lets no line of the other levels through.
enum class LogLevel { Debug, Info, Warning, Error, Off };

// Lines below the level are dropped; Info at first.
void SetLogLevel(LogLevel level);
void WriteLog(LogLevel level, fmt::string_view format, fmt::format_args args);

// The format string is checked against the argument types at compile time. The packed arguments
// only refer to the caller's values, which WriteLog has finished with when it returns.
template <class... Args>
void LogDebug(fmt::format_string<const Args&...> format, const Args&... args) {
  WriteLog(LogLevel::Debug, format, fmt::make_format_args(args...));
}
template <class... Args>
void LogInfo(fmt::format_string<const Args&...> format, const Args&... args) {
  WriteLog(LogLevel::Info, format, fmt::make_format_args(args...));
}
template <class... Args>
void LogWarning(fmt::format_string<const Args&...> format, const Args&... args) {
  WriteLog(LogLevel::Warning, format, fmt::make_format_args(args...));
}
template <class... Args>
void LogError(fmt::format_string<const Args&...> format, const Args&... args) {
  WriteLog(LogLevel::Error, format, fmt::make_format_args(args...));
}

}  // namespace engine
