// The app's native side on a phone: static methods of `NativeUtils` on Android, class methods of
// `IOSPlatformUtil` on iOS. A desktop has none.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace client {

enum class DevicePlatform { Desktop, Android, IOS };

// Called back on the game's thread, with a text where the method has something to tell.
using NativeCallback = std::function<void(const std::string& text)>;

struct NativeArgument {
  std::string name;  // iOS passes arguments by name, Android by position
  std::variant<double, bool, std::string, NativeCallback> value;
};

struct NativeCall {
  std::string method;
  std::vector<NativeArgument> arguments;
  std::string signature;  // Android only: the method's JNI type signature
};

class NativeShell {
 public:
  virtual ~NativeShell() = default;

  virtual DevicePlatform GetDevicePlatform() const = 0;
  // The result as text ("true" or "false" for a flag, empty for none); nothing when the call fails.
  virtual std::optional<std::string> Call(const NativeCall& call) = 0;
};

}  // namespace client
