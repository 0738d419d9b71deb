/*
 * Turns the loosely typed values of a control's description into flags, numbers, colours, points
 * and lengths. The free functions judge one value and stay silent on a misfit. The getters go
 * through Read, directly or by way of another getter, which looks the property up, notes that it
 * was asked for and reports a value that does not fit. ComplainOfUnread compares those notes with
 * what the control itself wrote, so it belongs after the last getter call.
 */
#include "engine/layout/Properties.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <map>

#include "engine/core/Problems.h"
#include "engine/layout/LayoutLibrary.h"

namespace engine {
namespace {

using Values = std::vector<LayoutValue>;

// Matches the held type exactly and converts nothing: the number 1 is no flag, and the text "5" is
// no number.
template <class T>
std::optional<T> ToPlain(const LayoutValue& value) {
  const T* plain = value.As<T>();
  return plain ? std::optional(*plain) : std::nullopt;
}

// Empty unless it is a list of numbers, or one number, which is repeated `count` times.
std::vector<double> ToNumbers(const LayoutValue& value, std::size_t count) {
  if (const auto* single = value.As<double>()) return std::vector(count, *single);
  std::vector<double> numbers;
  for (const LayoutValue& element : ToPlain<Values>(value).value_or(Values())) {
    // One wrong element spoils the whole list, so [1, "a"] comes back empty and fails the callers'
    // size checks.
    if (!element.As<double>()) return {};
    numbers.push_back(*element.As<double>());
  }
  return numbers;
}

// Cuts the fraction off towards zero, so 2.9 gives 2 and -2.9 gives -2. The clamp comes first
// because casting a double that int cannot hold is undefined.
int ToInteger(double number) {
  constexpr double kLimit = 1e9;
  return static_cast<int>(std::clamp(number, -kLimit, kLimit));
}

std::optional<Color> ToColor(const LayoutValue& value) {
  if (const auto* text = value.As<std::string>()) return Color::Parse(*text);
  // A count of 0 turns a lone number into an empty list, so 128 is refused as a colour.
  auto channels = ToNumbers(value, 0);
  if (channels.size() == 3) channels.push_back(kOpaque);
  if (channels.size() != 4) return std::nullopt;
  return Color{ToInteger(channels[0]), ToInteger(channels[1]), ToInteger(channels[2]),
               ToInteger(channels[3])};
}

std::optional<Vec2> ToPoint(const LayoutValue& value) {
  const auto numbers = ToNumbers(value, 2);
  if (numbers.size() != 2) return std::nullopt;
  return Vec2{numbers[0], numbers[1]};
}

std::optional<Insets> ToInsets(const LayoutValue& value) {
  const auto numbers = ToNumbers(value, 4);
  if (numbers.size() != 4) return std::nullopt;
  return Insets{numbers[0], numbers[1], numbers[2], numbers[3]};
}

std::optional<Vec2> ToAnchor(const LayoutValue& value) {
  using namespace anchor;
  static const std::map<std::string, Vec2> kAnchors{
      {"top-left", kTopLeft},        {"top", kTop},
      {"top-right", kTopRight},      {"left", kLeft},
      {"center", kCenter},           {"right", kRight},
      {"bottom-left", kBottomLeft},  {"bottom", kBottom},
      {"bottom-right", kBottomRight}};
  const auto* word = value.As<std::string>();
  // A word that is not in the table falls through to ToPoint, which finds no numbers in a text and
  // gives nothing.
  return word && kAnchors.contains(*word) ? kAnchors.at(*word) : ToPoint(value);
}

std::optional<double> ParseNumber(std::string_view text) {
  // from_chars takes a leading minus but no plus.
  if (text.starts_with('+')) text.remove_prefix(1);
  const char* end = text.data() + text.size();
  double number = 0;
  const auto result = std::from_chars(text.data(), end, number);
  // The text must be used up to its end, so "8px" fails. from_chars also reads "inf" and "nan",
  // which the last test refuses.
  if (result.ec != std::errc() || result.ptr != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

std::optional<Length> ToLength(const LayoutValue& value) {
  if (const auto* number = value.As<double>()) return Length{0, *number};
  std::string text = ToPlain<std::string>(value).value_or("");
  // "50% + 8" becomes "50%+8", which splits at the sign into 50 and +8 and gives Length{0.5, 8};
  // "50%" alone has an offset of 0. A text without the sign, such as "8", is refused.
  std::erase(text, ' ');
  const std::size_t sign = text.find('%');
  if (sign == std::string::npos) return std::nullopt;
  const auto percent = ParseNumber(text.substr(0, sign));
  const auto offset = sign + 1 == text.size() ? 0 : ParseNumber(text.substr(sign + 1));
  if (!percent || !offset) return std::nullopt;
  return Length{*percent / 100, *offset};
}

std::optional<Properties::LengthPair> ToLengthPair(const LayoutValue& value) {
  // Both lengths are the whole share with no offset. Unlike in ToPoint, a lone number is not
  // repeated.
  if (ToPlain<std::string>(value) == "fill") return Properties::LengthPair{{1, 0}, {1, 0}};
  const auto* pair = value.As<Values>();
  if (!pair || pair->size() != 2) return std::nullopt;
  const auto first = ToLength(pair->front());
  const auto second = ToLength(pair->back());
  if (!first || !second) return std::nullopt;
  return Properties::LengthPair{*first, *second};
}

}  // namespace

// The return type is deduced from the body, so this has to stand above the getters that call it.
// read_ keeps views, not copies: the text behind `name` must outlive this object, as a literal
// does.
template <class Parse>
auto Properties::Read(std::string_view name, std::string_view expected, const Parse& parse) {
  std::invoke_result_t<Parse, const LayoutValue&> result;
  // Noted even when the value is malformed, so that it is not reported again as a property the
  // type does not have.
  read_.insert(name);
  if (const auto found = source_.properties.find(name); found != source_.properties.end()) {
    result = parse(found->second);
    if (!result) Complain(fmt::format("\"{}\" must be {}", name, expected));
  }
  return result;
}

std::optional<bool> Properties::GetFlag(std::string_view name) {
  return Read(name, "true or false", ToPlain<bool>);
}

std::optional<double> Properties::GetNumber(std::string_view name) {
  return Read(name, "a number", ToPlain<double>);
}

std::optional<int> Properties::GetInteger(std::string_view name) {
  const auto number = GetNumber(name);
  return number ? std::optional(ToInteger(*number)) : std::nullopt;
}

std::optional<std::string> Properties::GetString(std::string_view name) {
  return Read(name, "a text", ToPlain<std::string>);
}

std::optional<std::string> Properties::GetWording(std::string_view name, std::string_view keyName) {
  const auto literal = GetString(name);
  // Both are read although the key wins, so that neither counts as unread and a malformed one is
  // reported.
  const auto key = GetString(keyName);
  return key ? library_.Translate(*key) : literal;
}

std::optional<Color> Properties::GetColor(std::string_view name) {
  return Read(name, "a colour", ToColor);
}

std::optional<Vec2> Properties::GetPoint(std::string_view name) {
  return Read(name, "a number or [x, y]", ToPoint);
}

std::optional<Insets> Properties::GetInsets(std::string_view name) {
  return Read(name, "a number or [left, top, right, bottom]", ToInsets);
}

std::optional<Vec2> Properties::GetAnchor(std::string_view name) {
  return Read(name, "[x, y] or a word such as \"top-left\"", ToAnchor);
}

std::optional<Length> Properties::GetLength(std::string_view name) {
  return Read(name, "a number or a share such as \"50%+8\"", ToLength);
}

std::optional<Properties::LengthPair> Properties::GetLengthPair(std::string_view name) {
  return Read(name, "two lengths", ToLengthPair);
}

std::optional<int> Properties::GetWordIndex(std::string_view name,
                                            std::initializer_list<std::string_view> words) {
  // With the words "left", "center", "right", the text "center" gives 1. GetChoice casts this to
  // an enumerator, so the words must stand in the enum's order.
  return Read(name, "one of its words", [&](const LayoutValue& value) -> std::optional<int> {
    const auto found = std::ranges::find(words, ToPlain<std::string>(value).value_or(""));
    if (found == words.end()) return std::nullopt;
    return static_cast<int>(found - words.begin());
  });
}

void Properties::Complain(std::string_view what) const {
  ReportProblem(ProblemKind::BrokenFile,
                fmt::format("{}, control \"{}\": {}", source_.file, source_.TextOf("name"), what));
}

void Properties::ComplainOfUnread() const {
  for (const std::string& name : source_.ownProperties) {
    if (!read_.contains(name)) Complain(fmt::format("its type has no property \"{}\"", name));
  }
}

}  // namespace engine
