// Blocking requests to a server's web service.
#pragma once

#include <map>
#include <string>

namespace test {

struct WebAnswer {
  // A top-level field of a JSON answer; a number or a list comes as its JSON text.
  std::string Field(const std::string& name) const;

  int status = 0;  // 0 when no answer came
  std::string body;
};

WebAnswer WebGet(const std::string& url);
// From `source`, a loopback address, when one is given.
WebAnswer WebPost(const std::string& url, const std::multimap<std::string, std::string>& form = {},
                  const std::string& source = {});

}  // namespace test
