// The description of one control, with its styles and includes already merged in.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// A property's value; empty for JSON that no property takes.
struct LayoutValue {
  std::variant<std::monostate, bool, double, std::string, std::vector<LayoutValue>> data;

  template <class T>
  const T* As() const {
    return std::get_if<T>(&data);
  }
};

struct LayoutSource {
  std::string file;
  std::map<std::string, LayoutValue, std::less<>> properties;
  // Those written on the control itself, which its type must know. A style may carry others.
  std::vector<std::string> ownProperties;
  std::vector<std::shared_ptr<const LayoutSource>> children;

  // Empty when the property is absent or no text.
  std::string TextOf(std::string_view property) const {
    const auto found = properties.find(property);
    const auto* text = found != properties.end() ? found->second.As<std::string>() : nullptr;
    return text ? *text : "";
  }
};

}  // namespace engine
