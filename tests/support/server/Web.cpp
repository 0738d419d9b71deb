/*
 * Splits a URL into host and path, makes one blocking request with a client of its own, and
 * reduces the result to a status and a body.
 */
#include "support/server/Web.h"

#include <httplib.h>

#include <nlohmann/json.hpp>

namespace test {
namespace {

template <typename Request>
WebAnswer Fetch(const std::string& url, Request request, const std::string& source = {}) {
  // The search starts behind the scheme, whose own slashes would match first. The URL needs a
  // path, if only "/", or the substr below throws.
  const std::size_t pathStart = url.find('/', std::string_view("http://").size());
  httplib::Client client(url.substr(0, pathStart));
  if (!source.empty()) client.set_interface(source);  // an address where no interface has the name
  const httplib::Result result = request(client, url.substr(pathStart));
  return result ? WebAnswer{result->status, result->body} : WebAnswer{};
}

}  // namespace

std::string WebAnswer::Field(const std::string& name) const {
  const nlohmann::json field = nlohmann::json::parse(body).at(name);
  // A dumped string would keep its quotes, so strings are taken out as they are. A missing field
  // or a body that is not JSON throws.
  return field.is_string() ? field.get<std::string>() : field.dump();
}

WebAnswer WebGet(const std::string& url) {
  return Fetch(url, [](auto& client, const std::string& path) { return client.Get(path); });
}

WebAnswer WebPost(const std::string& url, const std::multimap<std::string, std::string>& form,
                  const std::string& source) {
  return Fetch(
      url, [&](auto& client, const std::string& path) { return client.Post(path, form); }, source);
}

}  // namespace test
