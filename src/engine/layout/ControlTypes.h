// The types of control that a layout may name, and the properties of each.
#pragma once

#include <string_view>

#include "engine/text/TextStyle.h"
#include "engine/widget/Widget.h"

namespace engine {

class Properties;

// Makes a control from the properties that are its type's own.
using ControlFactory = Owned<Widget> (*)(Properties&);

// Null for an unknown type.
ControlFactory FindControlType(std::string_view type);
// Whether the control is itself a text, so that its colour is the text's.
bool IsTextType(std::string_view type);
// The text properties of such a control.
TextStyle ReadTextStyle(Properties& properties);

}  // namespace engine
