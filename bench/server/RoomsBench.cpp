// How punctual the turns of many rooms are, as their players see them, and what the server weighs.
#include <benchmark/benchmark.h>
#include <poll.h>
#include <sys/resource.h>

#include <algorithm>
#include <deque>
#include <future>
#include <thread>

#include "protocol/pb/UserProto.pb.h"
#include "support/server/Bot.h"
#include "support/server/ServerProcess.h"

namespace {

using namespace std::chrono_literals;
using Time = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr auto kPlayTime = 20s;
constexpr auto kTurnLength = 250ms;
constexpr int kTurnsPerReport = 4;
constexpr int kTurnsPerPurchase = 12;
constexpr std::size_t kReaders = 4;

struct Player {
  Player(const test::ServerProcess& server, const test::Account& account)
      : bot(server.GamePort(), server.SignKey()) {
    bot.Join(account);
  }

  test::Bot bot;
  Time::time_point start;  // when its room's last player said it was ready
};

void AllowManySockets() {
  rlimit limit{};
  getrlimit(RLIMIT_NOFILE, &limit);
  limit.rlim_cur = limit.rlim_max;
  setrlimit(RLIMIT_NOFILE, &limit);
}

// Plays as a busy game does, and notes how late each turn came. A turn had arrived by `seen`.
void Serve(Player& player, Time::time_point seen, std::vector<double>& lateness) {
  for (const war::BattleResponse& turn : player.bot.Take<qz::RequestID::GameLogic>()) {
    lateness.push_back(Milliseconds(seen - player.start - turn.id() * kTurnLength).count());
    if (turn.id() % kTurnsPerReport == 0) {
      player.bot.Command(qz::command::KillMonster{10, 2, turn.id(), turn.id()});
    }
    if (turn.id() % kTurnsPerPurchase == 0) player.bot.Command(qz::command::AddUnit{100, 1000, 1});
  }
}

// Reads the turns of every `kReaders`-th player, from `first` on, until `end`. A turn counts as
// arrived when the poll that found it returned, so the time spent on the players ahead of it in
// the same poll is not charged to the server.
std::vector<double> Watch(std::deque<Player>& players, std::size_t first, Time::time_point end) {
  std::vector<Player*> watched;
  std::vector<pollfd> sockets;
  for (std::size_t seat = first; seat < players.size(); seat += kReaders) {
    watched.push_back(&players[seat]);
    sockets.push_back({.fd = players[seat].bot.Socket(), .events = POLLIN});
  }
  std::vector<double> lateness;
  while (Time::now() < end) {
    poll(sockets.data(), sockets.size(), kTurnLength.count());
    const Time::time_point seen = Time::now();
    for (std::size_t index = 0; index < watched.size(); ++index) {
      if (sockets[index].revents != 0) Serve(*watched[index], seen, lateness);
    }
  }
  return lateness;
}

// The rooms start evenly over `spread`. With none, all their turns fall due in one burst. The
// players are read by several threads, as they would be by as many devices, so that reading a
// burst on one of them does not make its turns look late.
std::vector<double> Play(std::deque<Player>& players, Milliseconds spread) {
  const Time::time_point first = Time::now();
  for (std::size_t seat = 0; seat < players.size(); ++seat) {
    std::this_thread::sleep_until(first + spread * seat / players.size());
    players[seat].start = players[seat - seat % 2].start = Time::now();
    players[seat].bot.Ready();
  }

  const Time::time_point end = Time::now() + kPlayTime;
  std::vector<std::future<std::vector<double>>> readers;
  for (std::size_t reader = 0; reader < kReaders; ++reader) {
    readers.push_back(std::async(std::launch::async, Watch, std::ref(players), reader, end));
  }
  std::vector<double> lateness;
  for (auto& reader : readers) std::ranges::copy(reader.get(), std::back_inserter(lateness));
  std::ranges::sort(lateness);
  return lateness;
}

void Rooms(benchmark::State& state) {
  AllowManySockets();
  test::TestServer setup;
  std::vector<test::Account> accounts;
  for (int number = 0; number < 2 * state.range(0); ++number) {
    accounts.push_back(setup.CreatePlayer(std::to_string(number)));
  }
  setup.Stop();

  const test::ServerProcess server(setup.DataFolder());
  std::deque<Player> players;
  for (const test::Account& account : accounts) players.emplace_back(server, account);
  for (Player& player : players) player.bot.StartMatch(qz::RoomType::Single);
  for (Player& player : players) player.bot.AwaitMatch();

  std::vector<double> lateness;
  for (auto _ : state) lateness = Play(players, Milliseconds(state.range(1)));
  if (lateness.empty()) return state.SkipWithError("no turn arrived");

  state.counters["turns"] = static_cast<double>(lateness.size());
  state.counters["median_late_ms"] = lateness[lateness.size() / 2];
  state.counters["p99_late_ms"] = lateness[lateness.size() * 99 / 100];
  state.counters["worst_late_ms"] = lateness.back();
  state.counters["server_peak_MB"] = server.PeakMegabytes();
}

BENCHMARK(Rooms)
    ->ArgNames({"rooms", "spread_ms"})
    ->Args({500, 240})
    ->Args({500, 0})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace
