// Builds trees of controls from the JSON files of Layout/ (see docs/layouts.md).
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Problems.h"
#include "engine/text/TextStyle.h"
#include "engine/widget/Widget.h"

namespace engine {

// Builds "Layout/<name>.json". A missing or broken file is reported and gives an empty widget.
// Give the root another size, and whatever is placed relative to it follows.
Owned<Widget> LoadLayout(std::string_view name);

// A new copy of a control of a layout, with all that is in it, as the file describes it; changes
// made since are not copied. The copy is visible even if the original, a template, is hidden.
Owned<Widget> CloneLayout(const Node& original);

// Sets what turns the "key" of a layout into the player's language.
void SetLayoutTranslator(std::function<std::string(std::string_view key)> translator);

// A text style of styles.json, for labels made in code: `Add<Label>(name, StyleOf("text.title"))`.
TextStyle StyleOf(std::string_view style);

// A control made of a style alone: `MakeStyled<Button>("button.gold")`. A style of another type is
// reported, and gives a plain control.
Owned<Widget> MakeStyledWidget(std::string_view style);
template <class T>
Owned<T> MakeStyled(std::string_view style) {
  Owned<Widget> widget = MakeStyledWidget(style);
  if (dynamic_cast<T*>(widget.get())) return Owned<T>(static_cast<T*>(widget.release()));
  ReportProblem(ProblemKind::MissingStyle, std::string(style) + " of the type asked for");
  return Make<T>();
}

}  // namespace engine
