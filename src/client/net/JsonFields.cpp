/*
 * Brings text and number fields to one textual form, from which whole numbers are then parsed.
 */
#include "client/net/JsonFields.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace client {

std::string GetText(const nlohmann::json& record, const char* key) {
  const auto field = record.find(key);
  if (field == record.end()) return {};
  if (field->is_string()) return field->get<std::string>();
  return field->is_number() ? field->dump() : "";
}

std::optional<std::int64_t> FindNumber(const nlohmann::json& record, const char* key) {
  const std::string text = GetText(record, key);
  std::int64_t number = 0;
  // Parsing stops at the first character that does not fit, so 12.5 gives 12. Empty text and
  // numbers beyond 64 bits give nullopt.
  if (std::from_chars(text.data(), text.data() + text.size(), number).ec != std::errc{}) {
    return std::nullopt;
  }
  return number;
}

}  // namespace client
