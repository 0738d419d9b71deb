/*
 * Gives the game plain functions over the state that App holds and over the director's real-time
 * timers. Texts go through w(), from which FormatText takes its pattern. Clock readings start from
 * Now(), so a clock given in the settings also drives DeviceTime() and the seed of the dice.
 */
#include "client/app/Services.h"

#include <chrono>
#include <random>

#include "client/app/App.h"
#include "engine/core/Problems.h"
#include "engine/scene/Director.h"
#include "rules/GameTables.h"

namespace qz {

using client::App;

const client::Settings& GetSettings() { return App::Get().settings; }
const GameTables& Tables() { return *App::Get().tables; }
Constants& Rules() { return App::Get().constants; }
const protocol::PulibcFunc& Signer() { return *App::Get().signer; }

std::string w(std::string_view key) {
  const LanguageManager& texts = Tables().texts;
  // An empty key is looked up like the others but is not reported when absent.
  if (!key.empty() && !texts.GetTexts().contains(key)) {
    engine::ReportProblem(engine::ProblemKind::MissingText, key);
  }
  return texts.getBy(key);
}

std::string FormatText(std::string_view key, fmt::printf_args arguments) {
  std::string pattern = w(key);
  // A text whose placeholders do not match the arguments is reported and shown unfilled, so the
  // exception goes no further.
  try {
    return fmt::vsprintf(pattern, arguments);
  } catch (const fmt::format_error& error) {
    engine::ReportProblem(engine::ProblemKind::MissingText,
                          fmt::format("{} does not fit its values: {}", key, error.what()));
    return pattern;
  }
}

double Now() {
  if (const auto& clock = GetSettings().clock) return clock();
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

const TimeZone& LocalTimeZone() { return GetSettings().timeZone; }

TimeStamp DeviceTime() { return static_cast<TimeStamp>(Now()); }

engine::Token scheduleGlobal(std::function<void()> callback, double interval) {
  return engine::Director::Get().GetRealTimers().Every(interval, std::move(callback));
}

engine::Token scheduleUpdateGlobal(std::function<void(double)> callback) {
  return engine::Director::Get().GetRealTimers().EveryFrame(std::move(callback));
}

engine::Token performWithDelayGlobal(std::function<void()> callback, double delay) {
  return engine::Director::Get().GetRealTimers().After(delay, std::move(callback));
}

int MenuRandom(int low, int high) {
  // The distribution requires low <= high, so an empty or reversed range gives `low`:
  // MenuRandom(5, 3) is 5.
  return high <= low ? low : std::uniform_int_distribution(low, high)(App::Get().dice);
}

void SeedMenuRandom() { App::Get().dice.seed(static_cast<unsigned>(Now())); }

}  // namespace qz
