// The game's door to the device's native side: `pu->GetNetworkStrength()`. Without a native side,
// and when a call fails, each operation has a default. A callback is dropped with its token.
#pragma once

#include <functional>
#include <memory>

#include "client/app/Global.h"
#include "client/app/NativeShell.h"
#include "client/app/Prelude.h"
#include "rules/enums/SocialEnums.h"

namespace client {

class PlatformUtils {
 public:
  static constexpr int kFullSignal = 4;

  // The shell may be null.
  explicit PlatformUtils(std::shared_ptr<NativeShell> shell) : shell_(std::move(shell)) {}
  static PlatformUtils& GetInstance();

  DevicePlatform GetDevicePlatform() const;

  // Sets the logout callback, once.
  void Init();
  // Has a logout of the platform's account log the player out.
  void SetLogoutCallback();
  // Has changes of the network announced as UPDATE_NET.
  void SetNetworkCallback();

  // The platform's login, whose account id is empty when nobody logged in. Where there is none,
  // `showOwnForm` is called at once.
  Token ShowLoginDlg(NativeCallback onAccount, const std::function<void()>& showOwnForm);
  // Whether the login offers the social app's button.
  bool isWXAppInstalled();
  // Whether the social app is there to share with.
  bool IsWXAppInstalled();

  void ShowExitDlg();
  // Tells the native side who plays.
  void SubmitData();

  // The id of the channel through which the game was installed.
  const std::string& GetPlatform();
  // The device's advertising id; known on iOS only.
  std::string GetUniqCode();
  // From 0 to kFullSignal.
  int GetNetworkStrength();
  // 1 where the native side does not say.
  int getAppVersionCode();

  // Shares the picture two seconds later, whatever becomes of the token.
  Token Share(qz::ShareType type, const std::string& file, std::function<void()> onShared);
  void Share(qz::ShareType type, const std::string& file);
  bool HasAd(const std::string& type);
  Token ShowVideoAd(std::function<void()> onWatched);
  void OpenStore();

 private:
  enum class Result { None, Flag, Integer, Text };

  std::optional<std::string> Call(const std::string& method,
                                  std::vector<NativeArgument> arguments = {},
                                  Result result = Result::None);
  bool Ask(const std::string& method, std::vector<NativeArgument> arguments = {});
  void ShareNow(qz::ShareType type, const std::string& file, const NativeCallback& onShared);
  void SendUserData(const std::string& method);
  bool IsOn(DevicePlatform platform) const { return GetDevicePlatform() == platform; }

  std::shared_ptr<NativeShell> shell_;
  bool initialized_ = false;
  std::optional<std::string> channel_;
};

inline constexpr Global<PlatformUtils> pu;

}  // namespace client
