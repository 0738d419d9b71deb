/*
 * Reads the keys of a track and computes its value at a moment of the clip. ParseKeys leaves
 * values as text and has SpreadTimes fill in the missing times, which puts the keys in order, as
 * the search in Curve::At requires. At then finds the segment around the moment and follows its
 * easing or, without one, a spline whose slopes come from SlopeAtKey.
 */
#include "bake/rig/Curve.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "bake/core/Text.h"

namespace bake {
namespace {

// Outside the 0 to 1 that ParseKeys accepts, so no written time can equal it.
constexpr double kUntimed = -1;

// Runs past the target and returns: 0 at the start, 1.0875 at t = 0.5, 1 at the end.
double Back(double t) {
  constexpr double kOvershoot = 1.7;
  return 1 + (kOvershoot + 1) * std::pow(t - 1, 3) + kOvershoot * std::pow(t - 1, 2);
}

// A fall and two rebounds, each lower than the last.
double Bounce(double t) {
  constexpr double kQuarterTurns = 5;
  // Squared so that the fall speeds up. The cosine is zero, and the value 1, at phases 0.2, 0.6
  // and 1.
  const double phase = t * t;
  return 1 -
         std::abs(std::cos(phase * kQuarterTurns * std::numbers::pi / 2)) * std::pow(1 - phase, 2);
}

double Elastic(double t) {
  constexpr double kHalfTurns = 5;
  return 1 - std::cos(t * kHalfTurns * std::numbers::pi) * std::pow(1 - t, 3);
}

// A null easing selects the spline in Curve::At. "step" holds the old value until the next key's
// time is reached.
const std::map<std::string, Easing> kEasings = {
    {"smooth", nullptr},
    {"linear", [](double t) { return t; }},
    {"in", [](double t) { return std::pow(t, 2.5); }},
    {"out", [](double t) { return 1 - std::pow(1 - t, 2.5); }},
    {"inout", [](double t) { return (1 - std::cos(t * std::numbers::pi)) / 2; }},
    {"step", [](double) { return 0.0; }},
    {"back", Back},
    {"bounce", Bounce},
    {"elastic", Elastic},
};

void SpreadTimes(std::vector<Key>& keys) {
  if (keys.front().time == kUntimed) keys.front().time = 0;
  if (keys.back().time == kUntimed) keys.back().time = 1;
  for (std::size_t key = 1; key < keys.size(); ++key) {
    // The search ends at the latest at the last key, which has a time by now. Times 0, none, none,
    // 0.9 become 0, 0.3, 0.6, 0.9.
    std::size_t timed = key;
    while (keys[timed].time == kUntimed) ++timed;
    const double before = keys[key - 1].time;
    // Equal times pass and make the value jump.
    if (keys[timed].time < before) throw std::invalid_argument("the keys are out of order");
    if (timed > key) keys[key].time = before + (keys[timed].time - before) / (timed - key + 1);
  }
}

}  // namespace

Range Range::Parse(const std::string& text) {
  const auto ends = Cut(text, '~');
  Range range(ParseNumber(ends ? ends->first : text));
  if (ends) range.high = ParseNumber(ends->second);
  return range;
}

std::vector<Key> ParseKeys(Words words) {
  std::vector<Key> keys;
  // An easing holds for all keys after it until another is named: in "0 out 0.3:-80 in 0.5:60 0"
  // the last key is still reached with "in".
  Easing easing = nullptr;
  for (const std::string& word : words) {
    if (kEasings.contains(word)) {
      easing = kEasings.at(word);
    } else if (const auto timed = Cut(word, ':')) {
      const double time = ParseNumber(timed->first);
      if (time < 0 || time > 1) RejectWord(timed->first, "a share of the clip, from 0 to 1");
      keys.push_back({time, easing, timed->second});
    } else {
      keys.push_back({kUntimed, easing, word});
    }
  }
  if (keys.empty()) throw std::invalid_argument("a track needs keys");
  SpreadTimes(keys);
  return keys;
}

double Curve::At(double time, double chance, bool cyclic) const {
  // The first key later than `time`, so the segment's span is above zero even where keys share a
  // time. Before the first key and from the last one on, the end values hold.
  const std::size_t to = std::ranges::upper_bound(keys_, time, {}, &Key::time) - keys_.begin();
  if (to == 0) return values_.front().At(chance);
  if (to == keys_.size()) return values_.back().At(chance);

  const double span = keys_[to].time - keys_[to - 1].time;
  const double t = (time - keys_[to - 1].time) / span;
  const double start = values_[to - 1].At(chance), end = values_[to].At(chance);
  if (keys_[to].easing) return start + (end - start) * keys_[to].easing(t);

  // A cubic Hermite segment.
  const double leaving = SlopeAtKey(to - 1, chance, cyclic) * span;
  const double arriving = SlopeAtKey(to, chance, cyclic) * span;
  return start + (end - start) * t * t * (3 - 2 * t) +
         t * (1 - t) * (leaving * (1 - t) - arriving * t);
}

double Curve::SlopeOfSegment(std::size_t from, double chance) const {
  const double span = keys_[from + 1].time - keys_[from].time;
  // Two keys at one time have no slope; zero avoids the division.
  return span > 0 ? (values_[from + 1].At(chance) - values_[from].At(chance)) / span : 0;
}

// The harmonic mean of the slopes on either side, which never overshoots a key.
double Curve::SlopeAtKey(std::size_t key, double chance, bool cyclic) const {
  const std::size_t last = keys_.size() - 1;
  // At the ends of a closed curve, the last segment counts as the one before and the first as the
  // one after. Ends that do not meet are left and reached at rest.
  const bool closed = cyclic && values_.front().At(chance) == values_.back().At(chance);
  const bool atEnd = key == 0 || key == last;
  if (atEnd && !closed) return 0;
  const double before = SlopeOfSegment(atEnd ? last - 1 : key - 1, chance);
  const double after = SlopeOfSegment(atEnd ? 0 : key, chance);
  // Slopes 1 and 3 give 1.5. Where the direction turns or one side is flat, the slope is 0, so the
  // key stays the extreme.
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace bake
