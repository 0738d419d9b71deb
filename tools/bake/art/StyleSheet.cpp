/*
 * Sorts the rules of a sheet into palette, classRules and plainRules. Comments are removed first,
 * since a brace inside one would cut a rule; then each selector of a rule is judged alone, and a
 * rule for a single class is split by declaration. Repeated calls of Add append, and the order of
 * the rules decides which one wins later.
 */
#include "bake/art/StyleSheet.h"

#include <fmt/format.h>

#include <algorithm>

#include "bake/core/Text.h"

namespace bake {
namespace {

std::string WithoutComments(std::string_view css) {
  std::string text(css);
  for (auto start = text.find("/*"); start != std::string::npos; start = text.find("/*", start)) {
    // A comment that is not closed runs to the end of the text.
    const auto end = text.find("*/", start);
    text.erase(start, end == std::string::npos ? end : end + 2 - start);
  }
  return text;
}

bool IsOneClass(const std::string& selector) {
  return selector.starts_with('.') && selector.find_first_of(" .>:[+~#", 1) == std::string::npos;
}

// References are renamed picture by picture, so rules that hold them cannot stay plain either.
bool NeedsElement(const Declarations::value_type& declaration) {
  const auto& [name, value] = declaration;
  return IsVariable(name) || value.find("var(") != std::string::npos ||
         value.find("url(") != std::string::npos;
}

// From .coin{fill:var(--gold);stroke:red} the fill becomes a class rule for coin, and
// .coin{stroke:red;} a plain rule.
void AddClassRule(StyleSheet& sheet, const std::string& selector,
                  const Declarations& declarations) {
  Declarations forElements;
  std::string plain;
  for (const auto& declaration : declarations) {
    if (NeedsElement(declaration)) {
      forElements.push_back(declaration);
    } else {
      plain += fmt::format("{}:{};", declaration.first, declaration.second);
    }
  }
  if (!forElements.empty()) sheet.classRules.push_back({selector.substr(1), forElements});
  if (!plain.empty()) sheet.plainRules += fmt::format("{}{{{}}}", selector, plain);
}

}  // namespace

void StyleSheet::Add(std::string_view css) {
  for (const auto& rule : Split(WithoutComments(css), "}")) {
    const auto halves = Cut(rule, '{');
    if (!halves) continue;
    const Declarations declarations = ParseDeclarations(halves->second);
    for (const auto& selector : Split(halves->first, ",")) {
      if (selector == ":root") {
        palette.insert(palette.end(), declarations.begin(), declarations.end());
      } else if (IsOneClass(selector)) {
        AddClassRule(*this, selector, declarations);
      } else {
        // A var( may remain in here. Flattener::Run fills it in from the palette the drawing
        // starts with, not from that of an element.
        plainRules += fmt::format("{}{{{}}}", selector, halves->second);
      }
    }
  }
}

}  // namespace bake
