// The names, codes and file helpers of the hot update.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "client/app/Prelude.h"
#include "client/dormant/update/FileList.h"
#include "engine/scene/Scene.h"

namespace client::Launcher {

using Path = std::filesystem::path;

inline constexpr const char* fListName = "flist.upd";
// Worn by a download until it is installed.
inline constexpr const char* updateFilePostfix = ".upd";
// A list's signature lies beside it, in hexadecimal.
inline constexpr const char* kSignaturePostfix = ".sig";

enum class UpdateRetType { SUCCESSED = 0, NETWORK_ERROR = 1, MD5_ERROR = 2, OTHER_ERROR = 3 };
// What a download fetches.
enum class RequestType { LAUNCHER = 0, FLIST = 1, RES = 2 };

// "android" or "ios"; a Linux desktop is "unknown".
std::string_view platform();
// "iphone" or "ipad" on iOS, where a tablet's screen is the squarer; "unknown" elsewhere.
std::string_view model();
// The app's version from the native side; 1 where it does not say.
int getAppVersionCode();

// The scene's size in design units, and its centre.
struct Screen {
  Size size;
  double width = 0;
  double height = 0;
  double cx = 0;
  double cy = 0;
};
Screen screen();

// Where the update server and the writable folder are: settings.
const std::string& server();
const Path& writablePath();

// Takes over from the running scene, or starts as the first.
void runWithScene(Owned<Scene> scene);

// Two upper-case digits a byte.
std::string hex(std::string_view data);

bool fileExists(const Path& path);
std::optional<std::string> readFile(const Path& path);
bool writefile(const Path& path, std::string_view data);
// With all that is in it; a symbolic link is removed, not followed.
void removePath(const Path& path);
bool mkDir(const Path& path);

// Whether the publisher's key, a setting, has signed the data.
bool IsSigned(std::string_view data, std::string_view signature);
// Nothing unless the file and its signature are there and agree.
std::optional<FileList> doFile(const Path& path);

// The MD5 digest of the data's `hex` text, not of its bytes.
std::string fileDataMd5(std::string_view data);
std::optional<std::string> fileMd5(const Path& path);
bool checkFileDataWithMd5(std::string_view data, std::string_view code);
bool checkFileWithMd5(const Path& path, std::string_view code);

}  // namespace client::Launcher
