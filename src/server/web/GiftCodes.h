// The gift codes of the settings file. Each is good once per player, and pays by mail.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "rules/enums/ErrorCode.h"

namespace server {

class Player;

class GiftCodes {
 public:
  // A missing file holds no codes; a malformed one throws Failure.
  explicit GiftCodes(const std::filesystem::path& file);

  qz::ErrorCode Redeem(const std::string& code, Player player, std::int64_t now) const;

 private:
  struct Gift {
    std::string reward;  // an item string
    std::optional<std::int64_t> expires;
  };

  std::map<std::string, Gift> gifts_;
};

}  // namespace server
