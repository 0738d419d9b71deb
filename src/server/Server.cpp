#include "server/Server.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sodium.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <optional>

#include "server/Failure.h"
#include "server/Game.h"
#include "server/Gateway.h"
#include "server/Text.h"
#include "server/net/Listener.h"
#include "server/web/WebService.h"

namespace server {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kKeyBytes = 32;
// How late the server may notice a stop signal, or a push that a web request has caused.
constexpr Millis kLongestSleep{100};

Settings Prepare(Settings settings) {
  if (sodium_init() < 0) throw Failure("cannot start the cryptography library");
  std::error_code error;
  fs::create_directories(settings.dataFolder, error);
  if (error) {
    throw Failure(fmt::format("cannot make {}: {}", settings.dataFolder.string(), error.message()));
  }
  // It holds the accounts and the signing key: its owner's alone, even when it was there before.
  fs::permissions(settings.dataFolder, fs::perms::owner_all, error);
  if (settings.signKeyFile.empty()) settings.signKeyFile = settings.dataFolder / "sign.key";
  if (settings.giftCodeFile.empty()) {
    settings.giftCodeFile = settings.dataFolder / "gift-codes.json";
  }
  return settings;
}

// The key is its owner's alone from its first byte, and so is one that an older server made.
std::string ReadOrMakeKey(const fs::path& file) {
  if (const int made = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
      made >= 0) {
    const std::string key = RandomHex(kKeyBytes) + '\n';
    const bool written = ::write(made, key.data(), key.size()) == static_cast<ssize_t>(key.size());
    ::close(made);
    if (!written) {
      std::error_code error;
      fs::remove(file, error);
      throw Failure(fmt::format("cannot write a signing key to {}", file.string()));
    }
  }
  std::error_code error;
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, error);
  const std::optional<std::string> key = protocol::ReadSignKey(file);
  if (!key) throw Failure(fmt::format("cannot read a signing key from {}", file.string()));
  return *key;
}

}  // namespace

std::string WebUrl(const std::string& address, int port) {
  const bool isIpv6 = address.find(':') != std::string::npos;
  return fmt::format("http://{}:{}/war/", isIpv6 ? "[" + address + "]" : address, port);
}

struct Server::Parts {
  Parts(Settings given, const Content& content, const Clock& clock)
      : settings(Prepare(std::move(given))),
        game(settings, content, clock, ReadOrMakeKey(settings.signKeyFile)),
        listener(
            settings.address, settings.gamePort, gateway, clock,
            [this](const auto& work) { WithGame(work); },
            settings.ioThreads > 0 ? settings.ioThreads : settings.steppedLoops,
            settings.ioThreads > 0),
        web(settings, listener.Port(), game.ReplayFolder(),
            [this](const auto& work) { return Transact(work); }) {
    game.referees.SetWake([this] { woken.notify_one(); });
  }

  // From any thread. Wakes the game's thread when the work has brought its next job forward.
  void WithGame(const std::function<void()>& work) {
    std::unique_lock lock(mutex);
    work();
    const std::optional<Millis> next = game.scheduler.NextTime();
    const bool sooner = wakeAt && next && *next < *wakeAt;
    lock.unlock();
    if (sooner) woken.notify_one();
  }

  bool Transact(const std::function<void(Game&)>& work) {
    bool saved = false;
    WithGame([&] { saved = game.Transact([&] { work(game); }); });
    return saved;
  }

  // Runs what falls due until `stop`, while the port's own threads serve the connections.
  void RunGame(const std::atomic<bool>& stop) {
    listener.Start();
    std::unique_lock lock(mutex);
    while (!stop) {
      game.Update();
      const Millis now = game.scheduler.Now();
      wakeAt =
          std::min(game.scheduler.NextTime().value_or(now + kLongestSleep), now + kLongestSleep);
      woken.wait_for(lock, std::max(*wakeAt - now, Millis::zero()));
      wakeAt.reset();
    }
    lock.unlock();
    listener.Stop();
  }

  const Settings settings;
  std::mutex mutex;  // over the game, which the connections' output needs to be written
  std::condition_variable woken;
  std::optional<Millis> wakeAt;  // while the game's thread sleeps, when it wakes by itself
  Game game;
  Gateway gateway{game};
  Listener listener;
  WebService web;
};

Server::Server(Settings settings, const Content& content, const Clock& clock)
    : parts_(std::make_unique<Parts>(std::move(settings), content, clock)) {}

Server::~Server() {
  parts_->WithGame([this] { parts_->game.settlements.OnStop(); });
}

int Server::GamePort() const { return parts_->listener.Port(); }

int Server::WebPort() const { return parts_->web.Port(); }

bool Server::Poll() {
  bool updated = false;
  parts_->WithGame([&] { updated = parts_->game.Update(); });
  // The turns go out first, then the requests are served.
  const bool received = parts_->settings.ioThreads == 0 && parts_->listener.Poll();
  // A stepped server waits for its referees, so that a step ends with their rulings to hand back.
  if (parts_->settings.ioThreads == 0) parts_->game.referees.AwaitIdle();
  return updated || received || parts_->game.referees.HasRulings();
}

void Server::RunUntil(const std::atomic<bool>& stop) {
  if (parts_->settings.ioThreads > 0) return parts_->RunGame(stop);
  const auto timeToNextJob = [this] {
    const std::scoped_lock lock(parts_->mutex);
    const Scheduler& scheduler = parts_->game.scheduler;
    const std::optional<Millis> next =
        std::min(scheduler.NextTime(), parts_->listener.NextTime(),
                 [](auto one, auto other) { return one && (!other || *one < *other); });
    return next ? *next - scheduler.Now() : kLongestSleep;
  };
  while (!stop) {
    Poll();
    parts_->listener.Wait(std::clamp(timeToNextJob(), Millis::zero(), kLongestSleep));
  }
}

bool Server::Transact(const std::function<void(Game&)>& work) { return parts_->Transact(work); }

}  // namespace server
