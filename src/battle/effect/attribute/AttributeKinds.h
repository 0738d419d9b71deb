// The table of attribute kinds: the name of each in the effect tables, and its class.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "battle/effect/attribute/AttributeBase.h"

namespace battle {

// Null for a code that has no kind.
std::unique_ptr<AttributeBase> MakeAttribute(EffectBase& effect, const AttributeInfo& record);

std::optional<qz::AttributeType> FindAttributeType(std::string_view name);

}  // namespace battle
