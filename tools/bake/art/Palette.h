// The variables of the art ("--gold"), with the shades that each colour brings.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bake {

// The "name: value" pairs of a style, in order.
using Declarations = std::vector<std::pair<std::string, std::string>>;

Declarations ParseDeclarations(std::string_view style);
inline bool IsVariable(std::string_view name) { return name.starts_with("--"); }

// One scope of variables. Unknown variables throw std::invalid_argument.
class Palette {
 public:
  explicit Palette(const Palette* outer = nullptr) : outer_(outer) {}

  // Takes the variables among the declarations; each may use those before it.
  void Define(const Declarations& declarations);

  // `text` with every var(--name) and var(--name, fallback) replaced.
  std::string Substitute(std::string_view text) const;

 private:
  std::optional<std::string> Find(const std::string& name) const;
  std::string Evaluate(std::string_view arguments) const;

  const Palette* outer_;
  std::map<std::string, std::string> values_;
};

}  // namespace bake
