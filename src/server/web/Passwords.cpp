/*
 * Hashes passwords with libsodium into self-contained strings: each holds its salt and cost
 * settings, so VerifyPassword needs nothing else and accepts hashes made at either cost.
 */
#include "server/web/Passwords.h"

#include <sodium.h>

namespace server {

std::optional<std::string> HashPassword(std::string_view password, bool cheap) {
  char hash[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str_alg(hash, password.data(), password.size(),
                            cheap ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE,
                            cheap ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE,
                            crypto_pwhash_ALG_ARGON2ID13) != 0) {
    return std::nullopt;
  }
  // The hash is null-terminated, so it converts to a string without a length.
  return hash;
}

bool VerifyPassword(std::string_view password, const std::string& hash) {
  return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace server
