/*
 * Compiles a list into byte patterns once, then screens texts against them by backtracking.
 * Compile turns an entry into atoms with repeat bounds, Find tries one start after another, and
 * MatchEnd calls itself for the atoms that follow. The patterns do not change after construction;
 * both screening methods only read them.
 */
#include "rules/WordFilter.h"

#include <algorithm>
#include <limits>

#include "rules/Text.h"

namespace qz {

WordFilter::WordFilter(std::string_view list) {
  for (const std::string_view entry : Split(list, ';')) {
    Pattern pattern = Compile(entry);
    // An entry without atoms, as after a closing ";", is dropped.
    if (!pattern.empty()) patterns_.push_back(std::move(pattern));
  }
}

bool WordFilter::CheckSensitive(std::string_view text) const {
  return std::ranges::any_of(
      patterns_, [text](const Pattern& pattern) { return Find(pattern, text, 0).has_value(); });
}

std::string WordFilter::ReplaceSensitive(std::string_view text) const {
  std::string result(text);
  // Each pattern searches what the earlier ones left, so the order of the list can change the
  // result.
  for (const Pattern& pattern : patterns_) {
    size_t from = 0;
    // Both ends move out over continuation bytes, so a match inside a character takes all of it,
    // but the start never moves back before `from`.
    while (auto match = Find(pattern, result, from)) {
      while (match->begin > from && IsUtf8Continuation(result[match->begin])) --match->begin;
      while (match->end < result.size() && IsUtf8Continuation(result[match->end])) ++match->end;
      result.replace(match->begin, match->end - match->begin, 1, '*');
      // Going on behind the new "*" keeps a pattern such as "." from matching it again without
      // end.
      from = match->begin + 1;
    }
  }
  return result;
}

WordFilter::Pattern WordFilter::Compile(std::string_view entry) {
  constexpr std::string_view kIgnored = "()\r\n";
  constexpr std::string_view kRepeatMarks = "*+-?";
  Pattern pattern;
  bool mayRepeat = false;
  for (const char byte : entry) {
    if (kIgnored.find(byte) != std::string_view::npos) continue;
    // A mark with no plain byte just before it is a literal, so back() never meets an empty
    // pattern: "a**" is a run of "a", then one "*".
    const bool repeats = mayRepeat && kRepeatMarks.find(byte) != std::string_view::npos;
    if (repeats) {
      Atom& atom = pattern.back();
      atom.minCount = byte == '+' ? 1 : 0;
      atom.maxCount = byte == '?' ? 1 : std::numeric_limits<size_t>::max();
      atom.greedy = byte != '-';
    } else {
      pattern.push_back({byte == '.' ? std::nullopt : std::optional(byte)});
    }
    mayRepeat = !repeats;
  }
  return pattern;
}

std::optional<size_t> WordFilter::MatchEnd(const Pattern& pattern, size_t first,
                                           std::string_view text, size_t at) {
  if (first == pattern.size()) return at;
  const Atom& atom = pattern[first];
  size_t most = 0;
  while (most < atom.maxCount && at + most < text.size() &&
         (!atom.byte || *atom.byte == text[at + most])) {
    ++most;
  }
  // Greedy atoms give bytes back one at a time: "a*ab" on "aab" first takes both "a", fails, then
  // takes one and ends at 3. With fewer than minCount bytes the loop does not run.
  for (size_t tried = 0; atom.minCount + tried <= most; ++tried) {
    const size_t count = atom.greedy ? most - tried : atom.minCount + tried;
    if (const auto end = MatchEnd(pattern, first + 1, text, at + count)) return end;
  }
  return std::nullopt;
}

std::optional<WordFilter::Range> WordFilter::Find(const Pattern& pattern, std::string_view text,
                                                  size_t from) {
  for (size_t begin = from; begin < text.size(); ++begin) {
    const auto end = MatchEnd(pattern, 0, text, begin);
    // "a*" also matches no bytes at all; such a match is passed over.
    if (end && *end > begin) return Range{begin, *end};
  }
  return std::nullopt;
}

}  // namespace qz
