#include "rules/UntrustedJson.h"

#include <nlohmann/json.hpp>

namespace qz {
namespace {

using nlohmann::json;

// Walks the text without keeping it, and stops at the first container past the limit.
class DepthCheck final : public nlohmann::json_sax<json> {
 public:
  explicit DepthCheck(int maxDepth) : maxDepth_(maxDepth) {}

  bool null() override { return true; }
  bool boolean(bool /*value*/) override { return true; }
  bool number_integer(number_integer_t /*value*/) override { return true; }
  bool number_unsigned(number_unsigned_t /*value*/) override { return true; }
  bool number_float(number_float_t /*value*/, const string_t& /*text*/) override { return true; }
  bool string(string_t& /*value*/) override { return true; }
  bool binary(binary_t& /*value*/) override { return true; }
  bool start_object(std::size_t /*elements*/) override { return Enter(); }
  bool key(string_t& /*value*/) override { return true; }
  bool end_object() override { return Leave(); }
  bool start_array(std::size_t /*elements*/) override { return Enter(); }
  bool end_array() override { return Leave(); }
  bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                   const nlohmann::detail::exception& /*error*/) override {
    return false;
  }

 private:
  bool Enter() { return ++depth_ <= maxDepth_; }
  bool Leave() {
    --depth_;
    return true;
  }

  int maxDepth_;
  int depth_ = 0;
};

}  // namespace

bool ParseUntrustedJson(std::string_view text, json& out, const JsonLimits& limits) {
  out = json::value_t::discarded;
  if (text.size() > limits.maxBytes) return false;
  DepthCheck check(limits.maxDepth);
  if (!json::sax_parse(text, &check, json::input_format_t::json, /*strict=*/true)) return false;
  out = json::parse(text, nullptr, /*allow_exceptions=*/false);
  return !out.is_discarded();
}

}  // namespace qz
