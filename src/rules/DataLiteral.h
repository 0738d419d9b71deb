// Nested data as text, such as {[1] = 4,["name"] = "Liv",}. It is parsed and never executed.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qz {

struct DataEntry;
// In the order written.
using DataTable = std::vector<DataEntry>;
// The first alternative is nil.
using DataValue = std::variant<std::monostate, bool, double, std::string, DataTable>;

struct DataEntry {
  bool operator==(const DataEntry&) const = default;

  DataValue key;
  DataValue value;
};

// Entries without a key are numbered from 1. Logs, and gives nothing, for any other text.
std::optional<DataTable> ToTable(std::string_view text);
// Texts are not escaped; a flag is written as nil, and an entry keyed by one is left out.
std::string ToString(const DataTable& table);

}  // namespace qz
