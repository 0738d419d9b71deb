/*
 * Resolves the variables of nested scopes and derives shades from the colours among them.
 * Substitute replaces each var( call by way of Evaluate, which asks Find for the value. Results
 * are not scanned again, so Substitute relies on Define to store values that are already resolved.
 */
#include "bake/art/Palette.h"

#include <stdexcept>

#include "bake/core/Text.h"
#include "bake/image/Color.h"

namespace bake {
namespace {

struct Shade {
  std::string_view suffix;
  std::string_view towards;
  double share;
};

// Light is warm, and shadows lean to the colour of the outlines.
constexpr Shade kShades[] = {
    {"-light", "#fffbe8", 0.32},
    {"-pale", "#fffbe8", 0.65},
    {"-dark", "#2b1d3e", 0.28},
    {"-deep", "#2b1d3e", 0.55},
};

constexpr std::string_view kCall = "var(";

// `inside` is the index just past an opening bracket. In var(--a, var(--b)) it is 4; the inner
// pair lifts depth to 2 and back, and the result is 17.
std::size_t ClosingBracket(std::string_view text, std::size_t inside) {
  for (int depth = 1; inside < text.size(); ++inside) {
    depth += (text[inside] == '(') - (text[inside] == ')');
    if (depth == 0) return inside;
  }
  throw std::invalid_argument("var( is not closed");
}

}  // namespace

Declarations ParseDeclarations(std::string_view style) {
  Declarations declarations;
  for (const auto& piece : Split(style, ";")) {
    if (auto declaration = Cut(piece, ':')) declarations.push_back(std::move(*declaration));
  }
  return declarations;
}

void Palette::Define(const Declarations& declarations) {
  for (const auto& [name, value] : declarations) {
    // Resolved before it is stored, so in a new scope --gold:var(--gold) takes the outer value.
    if (IsVariable(name)) values_.insert_or_assign(name, Substitute(value));
  }
}

std::string Palette::Substitute(std::string_view text) const {
  std::string result;
  for (auto call = text.find(kCall); call != std::string_view::npos; call = text.find(kCall)) {
    const std::size_t start = call + kCall.size();
    const std::size_t end = ClosingBracket(text, start);
    result += text.substr(0, call);
    result += Evaluate(text.substr(start, end - start));
    text.remove_prefix(end + 1);
  }
  return result += text;
}

std::string Palette::Evaluate(std::string_view arguments) const {
  const auto withFallback = Cut(arguments, ',');
  const std::string name = withFallback ? withFallback->first : std::string(Trim(arguments));
  if (auto value = Find(name)) return *value;
  // A fallback is resolved only when it is needed, so an unset variable inside an unused one does
  // not throw.
  if (withFallback) return Substitute(withFallback->second);
  throw std::invalid_argument("the variable " + name + " is not set");
}

// Shades of this scope come before outer values: setting --gold here also hides an outer
// --gold-dark. The base must itself be stored in the scope, so --gold-dark-light is derived only
// where --gold-dark was set.
std::optional<std::string> Palette::Find(const std::string& name) const {
  if (const auto own = values_.find(name); own != values_.end()) return own->second;
  for (const Shade& shade : kShades) {
    if (!name.ends_with(shade.suffix)) continue;
    const auto base = values_.find(name.substr(0, name.size() - shade.suffix.size()));
    if (base == values_.end()) continue;
    if (base->second == "none") return base->second;
    return Color::Parse(base->second).MixedWith(Color::Parse(shade.towards), shade.share).ToHex();
  }
  return outer_ ? outer_->Find(name) : std::nullopt;
}

}  // namespace bake
