/*
 * Gives the hot update its view of the device, the settings and the disk. Trust in a list runs
 * through doFile, which reads the text and its signature, has IsSigned check them against the
 * publisher's key, and only then lets FileList parse. Files are matched by fileDataMd5, which both
 * check functions end in. The folder and removal helpers use error codes, so a failing file system
 * shows in the result or is ignored, and is not thrown.
 */
#include "client/dormant/update/Launcher.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <sodium.h>

#include <span>

#include "client/app/PlatformUtils.h"
#include "client/app/Services.h"
#include "engine/files/Package.h"
#include "engine/scene/Director.h"
#include "engine/storage/AtomicWrite.h"

namespace client::Launcher {
namespace {

// A tablet's screen is at most this much wider than high; a phone's is wider.
constexpr double kWidestTablet = 1.5;

// Borrows the data, which must outlive the span. Unsigned bytes keep values from 0x80 up from
// being formatted as negative numbers.
std::span<const unsigned char> BytesOf(std::string_view data) {
  return {reinterpret_cast<const unsigned char*>(data.data()), data.size()};
}

// Spaces and line ends are skipped, so a trailing newline does no harm. With no end pointer,
// sodium refuses text it can't read to the end, and the length check refuses text that is too
// short: a 32-byte key needs exactly 64 digits.
bool ReadHex(std::string_view text, std::span<unsigned char> bytes) {
  std::size_t length = 0;
  return sodium_hex2bin(bytes.data(), bytes.size(), text.data(), text.size(), " \r\n", &length,
                        nullptr) == 0 &&
         length == bytes.size();
}

}  // namespace

std::string_view platform() {
  const DevicePlatform device = pu->GetDevicePlatform();
  if (device == DevicePlatform::Desktop) return "unknown";
  return device == DevicePlatform::Android ? "android" : "ios";
}

std::string_view model() {
  if (pu->GetDevicePlatform() != DevicePlatform::IOS) return "unknown";
  const Size frame = Director::Get().GetViewport().framePixels;
  // Longer side over shorter, so orientation does not matter: 2048 by 1536 gives 1.33, a tablet,
  // and 1920 by 1080 gives 1.78, a phone.
  const double shape = std::max(frame.width, frame.height) / std::min(frame.width, frame.height);
  return shape <= kWidestTablet ? "ipad" : "iphone";
}

int getAppVersionCode() { return pu->getAppVersionCode(); }

Screen screen() {
  const Size size = SceneSize();
  return {.size = size,
          .width = size.width,
          .height = size.height,
          .cx = size.width / 2,
          .cy = size.height / 2};
}

const std::string& server() { return qz::GetSettings().updateServer; }

const Path& writablePath() { return qz::GetSettings().writableFolder; }

void runWithScene(Owned<Scene> scene) { Director::Get().ReplaceScene(std::move(scene)); }

std::string hex(std::string_view data) {
  return fmt::format("{:02X}", fmt::join(BytesOf(data), ""));
}

bool fileExists(const Path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

std::optional<std::string> readFile(const Path& path) { return ReadWholeFile(path); }

bool writefile(const Path& path, std::string_view data) { return WriteAtomically(path, data); }

void removePath(const Path& path) {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

bool mkDir(const Path& path) {
  std::error_code error;
  std::filesystem::create_directories(path, error);
  // The answer is whether a folder is there afterwards, so one that existed already counts as
  // success.
  return std::filesystem::is_directory(path, error);
}

bool IsSigned(std::string_view data, std::string_view signature) {
  std::array<unsigned char, crypto_sign_PUBLICKEYBYTES> key{};
  std::array<unsigned char, crypto_sign_BYTES> seal{};
  // sodium_init gives 1 when it has run before, hence the test for not negative. An unreadable key
  // or signature counts as not signed.
  return sodium_init() >= 0 && ReadHex(qz::GetSettings().publisherKey, key) &&
         ReadHex(signature, seal) &&
         crypto_sign_verify_detached(seal.data(), BytesOf(data).data(), data.size(), key.data()) ==
             0;
}

std::optional<FileList> doFile(const Path& path) {
  const auto text = readFile(path);
  // += appends without a separator: flist.upd becomes flist.upd.sig.
  const auto signature = readFile(Path(path) += kSignaturePostfix);
  return text && signature && IsSigned(*text, *signature) ? FileList::Parse(*text) : std::nullopt;
}

std::string fileDataMd5(std::string_view data) {
  // The byte 0x0a is digested as the two characters "0A", so the upper case of `hex` is part of
  // the code's definition. The digest itself comes out in lower case, and the checks compare it
  // exactly.
  const std::string text = hex(data);
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned length = 0;
  EVP_Digest(text.data(), text.size(), digest.data(), &length, EVP_md5(), nullptr);
  return fmt::format("{:02x}", fmt::join(std::span(digest).first(length), ""));
}

std::optional<std::string> fileMd5(const Path& path) {
  const auto data = readFile(path);
  return data ? std::optional(fileDataMd5(*data)) : std::nullopt;
}

bool checkFileDataWithMd5(std::string_view data, std::string_view code) {
  return !code.empty() && fileDataMd5(data) == code;
}

bool checkFileWithMd5(const Path& path, std::string_view code) {
  // An unreadable file has no digest, and so equals no code.
  return !code.empty() && fileMd5(path) == code;
}

}  // namespace client::Launcher
