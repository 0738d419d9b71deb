// The encoding of HTML forms, in which servlet parameters, mails and notices travel.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace protocol {

using Form = std::vector<std::pair<std::string, std::string>>;

std::string UrlEncode(std::string_view text);
// A malformed escape is kept as it is.
std::string UrlDecode(std::string_view text);
// "key=value&key=value"
std::string EncodeForm(const Form& form);

}  // namespace protocol
