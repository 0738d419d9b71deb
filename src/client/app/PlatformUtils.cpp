/*
 * Turns the game's requests into calls on the native shell and its text answers into values, with
 * a default where there is no shell or no usable answer. Requests go through Call, which adds the
 * type signature that Android needs. Callbacks that belong to a caller are wrapped by Guard first,
 * and the caller gets the token that switches them off. Without a shell, the login, sharing and
 * video operations run their callback at once, so the game's flow goes on.
 */
#include "client/app/PlatformUtils.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "client/app/App.h"
#include "client/app/Events.h"
#include "client/app/Services.h"
#include "client/player/UserDataManager.h"
#include "engine/core/Log.h"
#include "rules/Text.h"

namespace client {
namespace {

constexpr double kShareDelay = 2;

constexpr std::string_view kJniText = "Ljava/lang/String;";
// In the order of NativeArgument's alternatives; a callback travels as an integer handle.
constexpr std::string_view kJniArguments[] = {"F", "Z", kJniText, "I"};
// In the order of PlatformUtils::Result.
constexpr std::string_view kJniResults[] = {"V", "Z", "I", kJniText};

// The native side may keep a callback for longer than its owner lives.
struct GuardedCallback {
  NativeCallback callback;
  Token token;
};

// The wrapper and the token share one slot that holds the callback. Cancelling the token empties
// the slot, so a later call from the native side finds nothing to run, even though it still holds
// the wrapper.
GuardedCallback Guard(NativeCallback callback) {
  const auto slot = std::make_shared<NativeCallback>(std::move(callback));
  GuardedCallback guarded;
  guarded.callback = [slot](const std::string& text) {
    // The callback is copied before it runs, because it may cancel its own token; that empties the
    // slot, and would otherwise destroy the function while it is running.
    if (const NativeCallback wanted = *slot) wanted(text);
  };
  guarded.token = Token([slot] { *slot = nullptr; });
  return guarded;
}

GuardedCallback Guard(std::function<void()> callback) {
  return Guard([callback = std::move(callback)](const std::string& /*text*/) { callback(); });
}

// Android takes a record as one JSON text, iOS as named arguments.
std::vector<NativeArgument> ToArguments(const nlohmann::json& record, DevicePlatform platform) {
  if (platform == DevicePlatform::Android) {
    // Invalid UTF-8, which a player's name might contain, is replaced; the default error handler
    // would throw.
    return {{"json", record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)}};
  }
  std::vector<NativeArgument> arguments;
  for (const auto& [name, value] : record.items()) {
    // A value that is not a number must be a text: get<std::string>() throws for a flag, a null or
    // a nested record.
    if (value.is_number()) {
      arguments.push_back({name, value.get<double>()});
    } else {
      arguments.push_back({name, value.get<std::string>()});
    }
  }
  return arguments;
}

}  // namespace

PlatformUtils& PlatformUtils::GetInstance() { return *App::Get().platform; }

DevicePlatform PlatformUtils::GetDevicePlatform() const {
  return shell_ ? shell_->GetDevicePlatform() : DevicePlatform::Desktop;
}

void PlatformUtils::Init() {
  // The flag is set before the call, so a second Init does nothing even if the first call failed.
  if (!std::exchange(initialized_, true)) SetLogoutCallback();
}

void PlatformUtils::SetLogoutCallback() {
  const NativeCallback logOut = [](const std::string& /*text*/) {
    g_Net->Close();
    GameControl::Logout();
  };
  Call("setLogoutCallback", {{"callback", logOut}});
}

void PlatformUtils::SetNetworkCallback() {
  const NativeCallback announce = [](const std::string& text) {
    // A text that is not a number is announced as type 0.
    qz::dispatchEvent(qz::UPDATE_NET{qz::ToInteger(text).value_or(0)});
  };
  if (IsOn(DevicePlatform::Android)) Call("setNetworkCallback", {{"callback", announce}});
}

Token PlatformUtils::ShowLoginDlg(NativeCallback onAccount,
                                  const std::function<void()>& showOwnForm) {
  if (!shell_) {
    showOwnForm();
    return {};
  }
  GuardedCallback guarded = Guard(std::move(onAccount));
  Call("showLoginDlg", {{"callback", guarded.callback}});
  // A member of a local object is not moved implicitly on return, hence the explicit move.
  return std::move(guarded.token);
}

bool PlatformUtils::isWXAppInstalled() {
  // Android counts as having the app without being asked. Without a shell the answer is false,
  // unlike in IsWXAppInstalled, where it is true.
  return IsOn(DevicePlatform::Android) || Ask("isWXAppInstalled");
}

bool PlatformUtils::IsWXAppInstalled() { return !shell_ || Ask("isWXAppInstalled"); }

void PlatformUtils::ShowExitDlg() {
  if (IsOn(DevicePlatform::Android)) SendUserData("showExitDlg");
}

void PlatformUtils::SubmitData() { SendUserData("submitUserData"); }

const std::string& PlatformUtils::GetPlatform() {
  // The first answer is kept for good, including the channel from the settings when the call gave
  // none.
  if (!channel_)
    channel_ = Call("getPlatform", {}, Result::Text).value_or(qz::GetSettings().channel);
  return *channel_;
}

std::string PlatformUtils::GetUniqCode() {
  return IsOn(DevicePlatform::IOS) ? Call("getUniqCode", {}, Result::Text).value_or("") : "";
}

int PlatformUtils::GetNetworkStrength() {
  const std::string answer = Call("getNetworkStrength", {}, Result::Text).value_or("");
  // Answers outside the range are pulled in, so "7" gives 4 and "-1" gives 0. A missing or
  // unreadable answer counts as full signal.
  return std::clamp(qz::ToInteger(answer).value_or(kFullSignal), 0, kFullSignal);
}

int PlatformUtils::getAppVersionCode() {
  return qz::ToInteger(Call("getAppVersionCode", {}, Result::Integer).value_or("")).value_or(1);
}

Token PlatformUtils::Share(qz::ShareType type, const std::string& file,
                           std::function<void()> onShared) {
  GuardedCallback guarded = Guard(std::move(onShared));
  const auto share = std::bind_front(&PlatformUtils::ShareNow, this, type, file, guarded.callback);
  // The timer is released from its own token, so cancelling the returned one silences `onShared`
  // but does not stop the sharing. The timer holds `this`, so this object must still exist when it
  // fires.
  qz::performWithDelayGlobal(share, kShareDelay).Release();
  return std::move(guarded.token);
}

void PlatformUtils::Share(qz::ShareType type, const std::string& file) {
  Share(type, file, [file] { LogInfo("Shared {}", file); }).Release();
}

bool PlatformUtils::HasAd(const std::string& type) {
  // Without a shell a video counts as available, which matches ShowVideoAd calling `onWatched` at
  // once there.
  return type == "video" && (!shell_ || Ask("hasAd", {{"adType", type}}));
}

Token PlatformUtils::ShowVideoAd(std::function<void()> onWatched) {
  if (!shell_) {
    onWatched();
    return {};
  }
  GuardedCallback guarded = Guard(std::move(onWatched));
  Call("showVideoAd", {{"callback", guarded.callback}});
  return std::move(guarded.token);
}

void PlatformUtils::OpenStore() {
  if (!Call("openStore")) LogInfo("There is no store page to open");
}

std::optional<std::string> PlatformUtils::Call(const std::string& method,
                                               std::vector<NativeArgument> arguments,
                                               Result result) {
  if (!shell_) return std::nullopt;
  NativeCall call{method, std::move(arguments)};
  if (IsOn(DevicePlatform::Android)) {
    std::string types;
    // The signature lists the argument types in order, then the result. For hasAd, one text and a
    // Flag result give "(Ljava/lang/String;)Z"; for showLoginDlg, one callback and no result give
    // "(I)V". The order of the arguments therefore matters on Android.
    for (const NativeArgument& argument : call.arguments)
      types += kJniArguments[argument.value.index()];
    call.signature = fmt::format("({}){}", types, kJniResults[qz::ToInt(result)]);
  }
  return shell_->Call(call);
}

bool PlatformUtils::Ask(const std::string& method, std::vector<NativeArgument> arguments) {
  // A failed call and any answer other than "true" both count as no.
  return Call(method, std::move(arguments), Result::Flag) == "true";
}

void PlatformUtils::ShareNow(qz::ShareType type, const std::string& file,
                             const NativeCallback& onShared) {
  if (!shell_) {
    onShared("");
    return;
  }
  auto arguments = ToArguments({{"type", qz::ToInt(type)}, {"file", file}}, GetDevicePlatform());
  // The callback follows the record, so on Android it is the second argument, after the JSON text.
  arguments.push_back({"callback", onShared});
  Call("share", std::move(arguments));
}

void PlatformUtils::SendUserData(const std::string& method) {
  const std::optional<SubmitUserData> player = g_User->GetSubmitUserData();
  // With no player data the native method is not called at all, and that includes showExitDlg.
  if (!player) return;
  const nlohmann::json record{{"roleId", player->roleId},       {"roleName", player->roleName},
                              {"roleLevel", player->roleLevel}, {"roleCTime", player->roleCTime},
                              {"zoneId", player->zoneId},       {"zoneName", player->zoneName}};
  Call(method, ToArguments(record, GetDevicePlatform()));
}

}  // namespace client
