/*
 * Builds the texts to be signed and computes or checks their HMAC-SHA-256 under one key.
 * ReadSignKey can supply the key, a text function joins the fields, and GetSignStr or Verify takes
 * the result. Field order and number format shape the signature, so both ends must build the same
 * bytes.
 */
#include "protocol/PulibcFunc.h"

#include <fmt/format.h>
#include <sodium.h>

#include <array>
#include <fstream>

namespace protocol {
namespace {

const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

}  // namespace

PulibcFunc::PulibcFunc(std::string key) : key_(std::move(key)) {}

std::string PulibcFunc::GetSignStr(std::string_view text) const {
  crypto_auth_hmacsha256_state state;
  std::array<unsigned char, crypto_auth_hmacsha256_BYTES> digest{};
  crypto_auth_hmacsha256_init(&state, Bytes(key_), key_.size());
  crypto_auth_hmacsha256_update(&state, Bytes(text), text.size());
  crypto_auth_hmacsha256_final(&state, digest.data());
  // Each byte takes two digits, zero-padded, so 10 becomes 0a and the 32 bytes give 64 lower-case
  // digits.
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

bool PulibcFunc::Verify(std::string_view text, std::string_view sign) const {
  const std::string expected = GetSignStr(text);
  // The lengths must match first, since sodium_memcmp reads expected.size() bytes from both sides.
  return sign.size() == expected.size() &&
         sodium_memcmp(sign.data(), expected.data(), expected.size()) == 0;
}

std::optional<std::string> ReadSignKey(const std::filesystem::path& file) {
  std::string key;
  if (std::ifstream(file) >> key) return key;
  return std::nullopt;
}

std::string JoinGameText(std::int64_t now, std::string_view account, bool isLogin) {
  return fmt::format("{}{}{:d}", now, account, isLogin);
}

// Codes are typed by players, so the fields are kept apart.
std::string RedeemCodeText(std::string_view code, std::string_view account,
                           std::string_view serverId) {
  return fmt::format("{}\n{}\n{}", code, account, serverId);
}

std::string StartMatchText(std::string_view account, int count) {
  return fmt::format("{}{}", account, count);
}

// Room 7 with uids 12, 0, 34 and a win gives 712341; {:d} writes the bool as 1 or 0.
std::string GameResultText(int roomId, std::span<const int> uids, bool won) {
  std::string text = std::to_string(roomId);
  for (const int uid : uids) {
    if (uid != 0) text += std::to_string(uid);
  }
  return fmt::format("{}{:d}", text, won);
}

std::string GameMissionResultText(std::string_view account, int missionId) {
  return fmt::format("{}{}", account, missionId);
}

}  // namespace protocol
