// How punctual the turns of many rooms are, as their players see them, and what the server weighs.
#include <benchmark/benchmark.h>
#include <poll.h>
#include <sys/resource.h>

#include <algorithm>
#include <deque>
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

// Plays as a busy game does, and notes how late each turn came.
void Serve(Player& player, std::vector<double>& lateness) {
  for (const war::BattleResponse& turn : player.bot.Take<qz::RequestID::GameLogic>()) {
    lateness.push_back(Milliseconds(Time::now() - player.start - turn.id() * kTurnLength).count());
    if (turn.id() % kTurnsPerReport == 0) {
      player.bot.Command(qz::command::KillMonster{10, 2, turn.id(), turn.id()});
    }
    if (turn.id() % kTurnsPerPurchase == 0) player.bot.Command(qz::command::AddUnit{100, 1000, 1});
  }
}

// The rooms start evenly over `spread`. With none, all their turns fall due in one burst, and the
// time that this one thread takes to read them counts as lateness too.
std::vector<double> Play(std::deque<Player>& players, Milliseconds spread) {
  std::vector<pollfd> sockets;
  const Time::time_point first = Time::now();
  for (std::size_t seat = 0; seat < players.size(); ++seat) {
    std::this_thread::sleep_until(first + spread * seat / players.size());
    players[seat].start = players[seat - seat % 2].start = Time::now();
    players[seat].bot.Ready();
    sockets.push_back({.fd = players[seat].bot.Socket(), .events = POLLIN});
  }

  std::vector<double> lateness;
  for (const Time::time_point end = Time::now() + kPlayTime; Time::now() < end;) {
    poll(sockets.data(), sockets.size(), kTurnLength.count());
    for (std::size_t seat = 0; seat < players.size(); ++seat) {
      if (sockets[seat].revents != 0) Serve(players[seat], lateness);
    }
  }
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
