// Typed reading of a control's properties. An absent one gives nothing; so does a malformed one,
// which is also reported.
#pragma once

#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/layout/LayoutSource.h"
#include "engine/scene/Placement.h"

namespace engine {

class LayoutLibrary;

class Properties {
 public:
  using LengthPair = std::pair<Length, Length>;

  Properties(const LayoutSource& source, const LayoutLibrary& library)
      : source_(source), library_(library) {}

  std::optional<bool> GetFlag(std::string_view name);
  std::optional<double> GetNumber(std::string_view name);
  std::optional<int> GetInteger(std::string_view name);
  std::optional<std::string> GetString(std::string_view name);
  // The translation of the property `keyName`, else the property `name` as it stands.
  std::optional<std::string> GetWording(std::string_view name, std::string_view keyName);
  std::optional<Color> GetColor(std::string_view name);
  // A single number stands for all of these values.
  std::optional<Vec2> GetPoint(std::string_view name);
  std::optional<Insets> GetInsets(std::string_view name);
  std::optional<Vec2> GetAnchor(std::string_view name);
  std::optional<Length> GetLength(std::string_view name);
  std::optional<LengthPair> GetLengthPair(std::string_view name);
  // The enumerator whose number is the word's place in the list.
  template <class Enum>
  std::optional<Enum> GetChoice(std::string_view name,
                                std::initializer_list<std::string_view> words) {
    const auto index = GetWordIndex(name, words);
    return index ? std::optional(static_cast<Enum>(*index)) : std::nullopt;
  }

  void Complain(std::string_view what) const;
  // Complains of the control's own properties that nothing has asked for.
  void ComplainOfUnread() const;

 private:
  template <class Parse>
  auto Read(std::string_view name, std::string_view expected, const Parse& parse);
  std::optional<int> GetWordIndex(std::string_view name,
                                  std::initializer_list<std::string_view> words);

  const LayoutSource& source_;
  const LayoutLibrary& library_;
  std::set<std::string_view> read_;
};

}  // namespace engine
