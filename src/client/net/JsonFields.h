// Reads the fields of a service's answer, which may write a number as text or a text as a number.
#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace client {

// Empty for a field that is absent, or neither text nor number.
std::string GetText(const nlohmann::json& record, const char* key);
std::optional<std::int64_t> FindNumber(const nlohmann::json& record, const char* key);

}  // namespace client
