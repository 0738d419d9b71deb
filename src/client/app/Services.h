// The app's small services that everything uses: tables, texts, clock, timers and dice.
#pragma once

#include <fmt/printf.h>

#include <functional>
#include <string>
#include <string_view>

#include "client/app/Settings.h"
#include "rules/Constants.h"

namespace protocol {
class PulibcFunc;
}  // namespace protocol

namespace qz {

class GameTables;

const client::Settings& GetSettings();
const GameTables& Tables();
// The rule constants as the server last set them.
Constants& Rules();
const protocol::PulibcFunc& Signer();

// The text of a key. A missing key is reported, and shown as it is.
std::string w(std::string_view key);

std::string FormatText(std::string_view key, fmt::printf_args arguments);
// The text of a key with its %d and %s filled in.
template <class... Args>
requires(sizeof...(Args) > 0) std::string w(std::string_view key, const Args&... args) {
  return FormatText(key, fmt::make_printf_args(args...));
}

// The device's clock, in seconds since the epoch, and its time zone.
double Now();
const TimeZone& LocalTimeZone();
// The same clock in whole seconds.
TimeStamp DeviceTime();

// Timers that belong to no node: they outlast scenes, are never paused, and end with their token.
engine::Token scheduleGlobal(std::function<void()> callback, double interval);
engine::Token scheduleUpdateGlobal(std::function<void(double seconds)> callback);
engine::Token performWithDelayGlobal(std::function<void()> callback, double delay);

// A whole number from `low` to `high`, both included. Battles have a generator of their own.
int MenuRandom(int low, int high);
void SeedMenuRandom();

}  // namespace qz
