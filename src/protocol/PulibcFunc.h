// Signs messages with the key that game and server share, and says what each message signs.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace protocol {

class PulibcFunc {
 public:
  explicit PulibcFunc(std::string key);

  // The `sign` field for a text: its HMAC-SHA-256 in hexadecimal.
  std::string GetSignStr(std::string_view text) const;

  // Takes the same time wherever the signatures differ.
  bool Verify(std::string_view text, std::string_view sign) const;

 private:
  std::string key_;
};

// The key is the file's first word. Nothing when the file is missing or blank.
std::optional<std::string> ReadSignKey(const std::filesystem::path& file);

std::string JoinGameText(std::int64_t now, std::string_view account, bool isLogin);
// `count` is the battles played in the mode, or the wins of the arena run.
std::string StartMatchText(std::string_view account, int count);
// `uids` are the players' numbers in seat order; computer opponents (0) are left out.
std::string GameResultText(int roomId, std::span<const int> uids, bool won);
std::string GameMissionResultText(std::string_view account, int missionId);
// What a gift code's redemption signs with the account's own key, as a join does.
std::string RedeemCodeText(std::string_view code, std::string_view account,
                           std::string_view serverId);

}  // namespace protocol
