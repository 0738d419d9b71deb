// All that a run of the game is given from outside: by the command line, or by a test.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "client/app/Prelude.h"
#include "rules/Calendar.h"

namespace client {

inline constexpr const char* kApplicationName = "twincrowns";
// Below the writable folder: its files take the place of the packaged ones.
inline constexpr const char* kUpdateFolder = "upd";

class NativeShell;

struct Settings {
  // The account web service; servlet names and "battle/" are appended to it.
  std::string SERVER_URL = "http://127.0.0.1:8080/war/";
  std::string signKey;             // shared with the game server
  std::string channel = "tolvar";  // where the native side names none
  bool Debug_Tag = false;          // starts in a practice battle, with no login and no server
  bool Guide_Flag = true;          // the tutorial

  // Where updates come from, and their publisher's public Ed25519 key in hexadecimal.
  std::string updateServer = "http://127.0.0.1:8080/dlr/";
  std::string publisherKey;

  std::string profile = "default";
  std::filesystem::path resourceFolder;
  std::filesystem::path writableFolder;

  Size windowSize{1280, 720};
  // No window, no sound card and no desktop key ring.
  bool headless = false;
  // Null on a desktop.
  std::shared_ptr<NativeShell> nativeShell;

  // Seconds since the epoch; the system's clock when not given.
  std::function<double()> clock;
  qz::TimeZone timeZone;
};

}  // namespace client
