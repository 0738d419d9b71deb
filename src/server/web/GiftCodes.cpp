/*
 * Loads gift codes from a JSON object keyed by code, then redeems them against a player's record.
 * The constructor checks each reward, so one that names no item stops the loading instead of
 * surfacing at a redemption. Redeem only reads gifts_; which codes a player has used is kept in
 * that player's own record.
 */
#include "server/web/GiftCodes.h"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "server/Failure.h"
#include "server/Lists.h"
#include "server/player/Player.h"

namespace server {

GiftCodes::GiftCodes(const std::filesystem::path& file) {
  std::ifstream stream(file);
  if (!stream) return;
  try {
    const nlohmann::json codes = nlohmann::json::parse(stream);
    for (const auto& [code, entry] : codes.items()) {
      Gift& gift = gifts_[code];
      entry.at("reward").get_to(gift.reward);
      if (entry.contains("expires")) gift.expires = entry["expires"].get<std::int64_t>();
      if (qz::ParserItemStr(gift.reward).empty()) {
        throw Failure(
            fmt::format("{}: the reward \"{}\" names no item", file.string(), gift.reward));
      }
    }
  } catch (const nlohmann::json::exception& error) {
    throw Failure(fmt::format("{}: {}", file.string(), error.what()));
  }
}

qz::ErrorCode GiftCodes::Redeem(const std::string& code, Player player, std::int64_t now) const {
  const auto found = gifts_.find(code);
  if (found == gifts_.end()) return qz::ErrorCode::CODE_INVALID;
  const Gift& gift = found->second;
  if (Contains(player.record.redeemed_codes(), code)) return qz::ErrorCode::CODE_REDEEMED;
  // The last moment still counts: with expires 1000, a claim at 1000 passes and one at 1001 fails.
  // A code already used reports that even after it has expired.
  if (gift.expires && now > *gift.expires) return qz::ErrorCode::CODE_EXPIRED;

  player.record.add_redeemed_codes(code);
  player.AddMail("礼包兑换", "兑换成功，请领取你的礼包。", qz::ParserItemStr(gift.reward));
  return qz::ErrorCode::SUCCESS;
}

}  // namespace server
