// What the web service answers, apart from HTTP: a form comes in, JSON text goes out.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "server/Settings.h"
#include "server/web/GiftCodes.h"
#include "server/web/PasswordThrottle.h"

namespace server {

class Game;

// Runs work on the game as one transaction, from any thread. False when it could not be saved.
using GameAccess = std::function<bool(const std::function<void(Game&)>&)>;

class Servlets {
 public:
  struct Throttled {};

  struct Form {
    std::multimap<std::string, std::string> fields;
    std::string host;    // the address at which the caller reached this machine
    std::string caller;  // the caller's own address

    std::string Get(const std::string& name) const;
  };

  Servlets(const Settings& settings, int gamePort, GameAccess access);

  // These throw Failure when the game cannot save, and Throttled when a caller or a user name has
  // tried too many passwords of late.
  std::string Register(const Form& form) const;
  std::string LogIn(const Form& form) const;
  std::string ListServers(const Form& form) const;
  std::string Version(const Form& form) const;
  std::string ValidateDevice(const Form& form) const;
  std::string RedeemGiftCode(const Form& form) const;

 private:
  void WithGame(const std::function<void(Game&)>& work) const;
  void Admit(const Form& form, const std::string& username) const;
  // The account service's answer to a password login or a registration.
  std::string Grant(const std::optional<std::string>& id) const;

  const Settings& settings_;
  const int gamePort_;
  const GameAccess access_;
  const GiftCodes giftCodes_;
  mutable PasswordThrottle throttle_;
};

}  // namespace server
