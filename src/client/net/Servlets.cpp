/*
 * Turns typed calls into form fields for QZHttpRequest, and the JSON answers back into structs.
 * Each public function goes through Call with a lambda that reads the record and then runs the
 * caller's callback. The token travels back to the caller, who must keep it for as long as the
 * answer is wanted; ValidateIdfa alone returns none.
 */
#include "client/net/Servlets.h"

#include <nlohmann/json.hpp>

#include "client/app/Prompts.h"
#include "client/app/Services.h"
#include "client/net/JsonFields.h"
#include "client/net/QZHttpRequest.h"
#include "rules/Constants.h"

namespace client::servlets {
namespace {

using nlohmann::json;

Token Call(const std::string& servlet, const protocol::Form& parameters,
           QZHttpRequest::Callback callback, std::function<void()> onRefused = {}) {
  return QZHttpRequest::getInstance().SendNoProto(servlet, parameters, std::move(callback),
                                                  std::move(onRefused));
}

// A missing number reads as 0 and a fraction is cut off, so 2.9 gives 2.
int GetInt(const json& record, const char* key) {
  return static_cast<int>(FindNumber(record, key).value_or(0));
}

// An empty id is passed on like any other, so the caller has to test it before using the grant.
Token CallWithAccount(const std::string& servlet, const std::string& userName,
                      const std::string& password, AccountCallback callback) {
  return Call(servlet, {{"username", userName}, {"pwd", password}},
              [callback = std::move(callback)](const json& answer) {
                callback({.id = GetText(answer, "id"), .key = GetText(answer, "key")});
              });
}

// A record without "open" reads as 0, which IsUnderMaintenance takes for a running server.
ServerInfo ReadServer(const json& record) {
  return {.id = GetInt(record, "id"),
          .name = GetText(record, "name"),
          .ip = GetText(record, "ip"),
          .port = GetInt(record, "port"),
          .open = GetInt(record, "open"),
          .content = GetText(record, "content")};
}

ServerList ReadServerList(const json& answer) {
  ServerList list{.time = FindNumber(answer, "time"), .notice = GetText(answer, "notice")};
  const auto servers = answer.find("servers");
  // The callback still gets the time and the notice, with no servers.
  if (servers == answer.end() || !servers->is_array()) return list;
  for (const json& entry : *servers) {
    // Other entries are skipped: an array of an object, a 5 and another object gives two servers.
    if (entry.is_object()) list.servers.push_back(ReadServer(entry));
  }
  return list;
}

}  // namespace

Token LogIn(const std::string& userName, const std::string& password, AccountCallback callback) {
  return CallWithAccount("UserServlet", userName, password, std::move(callback));
}

Token AddUser(const std::string& userName, const std::string& password, AccountCallback callback) {
  return CallWithAccount("AddUserServlet", userName, password, std::move(callback));
}

Token GetServers(std::function<void(const ServerList&)> callback) {
  return Call(
      "GetServers", {{"version", std::to_string(qz::APP_VERSION)}},
      [callback = std::move(callback)](const json& answer) { callback(ReadServerList(answer)); });
}

Token GetVersion(std::function<void(int)> callback) {
  return Call("VersionServlet", {}, [callback = std::move(callback)](const json& answer) {
    // GetInt would turn a missing version into 0, which the caller could not tell from a real one,
    // so the callback is not run.
    if (!FindNumber(answer, "version")) {
      return Prompts::GetInstance().Alert(qz::w("a00053"), /*isError=*/true);
    }
    callback(GetInt(answer, "version"));
  });
}

// onRefused answers a refused state only. A failed transfer leads to the resend box instead and
// runs neither callback.
Token RedeemCode(const std::string& code, const std::string& account, int serverId,
                 std::function<void()> callback, std::function<void()> onRefused) {
  return Call(
      "GetInvitationServelt",
      {{"invitationId", code}, {"uid", account}, {"serverId", std::to_string(serverId)}},
      [callback = std::move(callback)](const json& /*answer*/) { callback(); },
      std::move(onRefused));
}

void ValidateIdfa(const std::string& deviceCode) {
  // Without a callback the answer is not delivered, so a refusal shows no error text, but a failed
  // transfer still offers the resend box.
  Call("ValidateIdfa", {{"idfa", deviceCode}}, nullptr).Release();
}

}  // namespace client::servlets
