#include "server/web/Servlets.h"

#include <nlohmann/json.hpp>

#include "protocol/Form.h"
#include "protocol/PulibcFunc.h"
#include "rules/Names.h"
#include "server/Failure.h"
#include "server/Game.h"
#include "server/Text.h"
#include "server/web/Passwords.h"

namespace server {
namespace {

using nlohmann::json;

constexpr int kServerId = 1;
constexpr int kOpen = 0;  // as against under maintenance
constexpr std::size_t kMaxUsername = 18;
constexpr std::size_t kMinPassword = 6;
constexpr std::size_t kMaxPassword = 12;

std::string Dump(const json& answer) {
  return answer.dump(-1, ' ', false, json::error_handler_t::replace);
}

// An empty id is a refusal.
std::string IdAnswer(const std::string& id) { return Dump({{"id", id}}); }

PasswordThrottle::Clock::time_point Now() { return PasswordThrottle::Clock::now(); }

std::string StateAnswer(qz::ErrorCode state) { return Dump({{"state", qz::ToInt(state)}}); }

}  // namespace

std::string Servlets::Form::Get(const std::string& name) const {
  const auto found = fields.find(name);
  return found == fields.end() ? "" : found->second;
}

Servlets::Servlets(const Settings& settings, int gamePort, GameAccess access)
    : settings_(settings),
      gamePort_(gamePort),
      access_(std::move(access)),
      giftCodes_(settings.giftCodeFile) {}

void Servlets::WithGame(const std::function<void(Game&)>& work) const {
  if (!access_(work)) throw Failure("a web request could not be saved");
}

void Servlets::Admit(const Form& form, const std::string& username) const {
  if (!throttle_.Admit(form.caller, username, Now())) throw Throttled();
}

// A login hands out the key that signs the account's joins, which the game keeps like a password.
std::string Servlets::Grant(const std::optional<std::string>& id) const {
  if (!id) return IdAnswer("");
  std::string key;
  WithGame([&](Game& game) { key = game.accounts.JoinKey(*id); });
  return Dump({{"id", *id}, {"key", key}});
}

std::string Servlets::Register(const Form& form) const {
  const std::optional<std::string> tidied = qz::TidyName(form.Get("username"));
  const std::string username = tidied.value_or("");
  const std::string password = form.Get("pwd");
  if (!IsPlainLine(username, kMaxUsername) || password.size() < kMinPassword ||
      password.size() > kMaxPassword) {
    return IdAnswer("");
  }
  if (!throttle_.AdmitSignUp(form.caller, Now())) throw Throttled();
  const std::optional<std::string> hash = HashPassword(password, settings_.cheapPasswords);
  if (!hash) throw Failure("no memory to hash a password");
  std::optional<std::string> id;
  WithGame([&](Game& game) { id = game.accounts.Add(username, *hash); });
  // The player can do something about a taken name, so it is told apart from a bad form.
  return id ? Grant(id) : StateAnswer(qz::ErrorCode::ACCOUNT_TAKEN);
}

// A name is found as it is kept, or as it was typed, for an account made before names were tidied.
std::string Servlets::LogIn(const Form& form) const {
  const std::string typed = form.Get("username");
  const std::string username = qz::TidyName(typed).value_or(typed);
  Admit(form, username);
  std::vector<std::string> names = {username};
  if (typed != username) names.push_back(typed);
  std::vector<AccountStore::Credentials> accounts;
  WithGame([&](Game& game) {
    for (const std::string& name : names) {
      if (auto account = game.accounts.Find(name)) accounts.push_back(std::move(*account));
    }
  });
  const auto known = std::ranges::find_if(accounts, [&](const AccountStore::Credentials& account) {
    return VerifyPassword(form.Get("pwd"), account.passwordHash);
  });
  const bool found = known != accounts.end();
  throttle_.Record(form.caller, username, found, Now());
  return Grant(found ? std::optional(known->id) : std::nullopt);
}

std::string Servlets::ListServers(const Form& form) const {
  std::int64_t now = 0;
  WithGame([&](Game& game) { now = game.calendar.Now(); });
  const std::string notice = protocol::UrlEncode(settings_.notice);
  const json server = {{"id", kServerId},   {"name", settings_.name}, {"ip", form.host},
                       {"port", gamePort_}, {"open", kOpen},          {"content", notice}};
  return Dump({{"servers", json::array({server})}, {"time", now}, {"notice", notice}});
}

std::string Servlets::Version(const Form&) const { return Dump({{"version", qz::APP_VERSION}}); }

// Nothing here depends on the device, so its code is not kept.
std::string Servlets::ValidateDevice(const Form&) const {
  return StateAnswer(qz::ErrorCode::SUCCESS);
}

std::string Servlets::RedeemGiftCode(const Form& form) const {
  qz::ErrorCode state = qz::ErrorCode::FAIL;
  const std::string account = form.Get("uid");
  const std::string text =
      protocol::RedeemCodeText(form.Get("invitationId"), account, form.Get("serverId"));
  WithGame([&](Game& game) {
    // Only the owner's game holds the account's key; without it, anyone could spend another's
    // first use of a code.
    if (!game.accounts.IsSignedBy(account, text, form.Get("sign"))) {
      state = qz::ErrorCode::VERIFY_ABNORMAL;
    } else if (const std::optional<int> id = game.players.FindByAccount(account)) {
      state = giftCodes_.Redeem(form.Get("invitationId"), game.Edit(*id), game.calendar.Now());
    }
  });
  return StateAnswer(state);
}

}  // namespace server
