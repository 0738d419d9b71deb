// How punctual the turns of many rooms are, as their players see them, and what the server weighs;
// and whether players still log in and play on time while a crowd of callers misbehaves.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <poll.h>
#include <sys/resource.h>

#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <deque>
#include <future>
#include <limits>
#include <optional>
#include <thread>

#include "protocol/Frame.h"
#include "protocol/pb/UserProto.pb.h"
#include "support/server/Bot.h"
#include "support/server/Caller.h"
#include "support/server/ServerProcess.h"
#include "support/server/Web.h"

namespace {

using namespace std::chrono_literals;
using Time = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr auto kPlayTime = 20s;
constexpr auto kTurnLength = 250ms;
constexpr int kTurnsPerReport = 4;
constexpr int kTurnsPerPurchase = 12;
constexpr std::size_t kReaders = 4;
// One room in this many ends while the others play, on a turn of its own between these two, and
// has its battle ruled on.
constexpr std::int64_t kRoomsPerEnding = 10;
constexpr int kFirstEndingTurn = 8;
constexpr int kEndingTurns = 64;

struct Player {
  Player(const test::ServerProcess& server, const test::Account& account)
      : bot(server.GamePort(), server.SignKey()) {
    bot.Join(account);
  }

  test::Bot bot;
  Time::time_point start;           // when its room's last player said it was ready
  std::optional<int> reportedTurn;  // on which it reports that it has won
};

void AllowManySockets() {
  rlimit limit{};
  getrlimit(RLIMIT_NOFILE, &limit);
  limit.rlim_cur = limit.rlim_max;
  setrlimit(RLIMIT_NOFILE, &limit);
}

// How late the turns came, in milliseconds, sorted: as the kernel stamped their arrival at the
// player's socket, and as the reader that found them saw them.
struct Lateness {
  std::vector<double> arrived;
  std::vector<double> read;
  int verdicts = 0;  // of the battles that ended
};

// Each player's socket stamps what arrives on it.
void StampArrivals(const Player& player) {
  const int yes = 1;
  setsockopt(player.bot.Socket(), SOL_SOCKET, SO_TIMESTAMPNS, &yes, sizeof yes);
}

// When the newest of the bytes waiting on the socket arrived, on the clock of `now`: a reader
// that a busy machine keeps from its players does not charge its own delay to the server.
std::optional<Time::time_point> ArrivalOf(int socket, Time::time_point now) {
  static thread_local std::array<char, protocol::kMaxShort> bytes;
  std::array<char, CMSG_SPACE(sizeof(timespec))> control{};
  iovec buffer{.iov_base = bytes.data(), .iov_len = bytes.size()};
  msghdr message{};
  message.msg_iov = &buffer;
  message.msg_iovlen = 1;
  message.msg_control = control.data();
  message.msg_controllen = control.size();
  if (recvmsg(socket, &message, MSG_PEEK | MSG_DONTWAIT) <= 0) return std::nullopt;
  for (cmsghdr* part = CMSG_FIRSTHDR(&message); part; part = CMSG_NXTHDR(&message, part)) {
    if (part->cmsg_level != SOL_SOCKET || part->cmsg_type != SCM_TIMESTAMPNS) continue;
    timespec stamp{};
    std::memcpy(&stamp, CMSG_DATA(part), sizeof stamp);
    const auto arrived = std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::seconds(stamp.tv_sec) + std::chrono::nanoseconds(stamp.tv_nsec)));
    return now - (std::chrono::system_clock::now() - arrived);
  }
  return std::nullopt;
}

// Plays as a busy game does, and notes how late each turn came. A turn had reached the socket by
// `arrived` and was read by `seen`.
void Serve(Player& player, Time::time_point arrived, Time::time_point seen, Lateness& lateness) {
  for (const war::BattleResponse& turn : player.bot.Take<qz::RequestID::GameLogic>()) {
    const Time::time_point due = player.start + turn.id() * kTurnLength;
    lateness.arrived.push_back(Milliseconds(arrived - due).count());
    lateness.read.push_back(Milliseconds(seen - due).count());
    if (turn.id() % kTurnsPerReport == 0) {
      player.bot.Command(qz::command::KillMonster{10, 2, turn.id(), turn.id()});
    }
    if (turn.id() % kTurnsPerPurchase == 0) player.bot.Command(qz::command::AddUnit{100, 1000, 1});
    if (turn.id() == player.reportedTurn) player.bot.ReportResult(true, turn.id());
  }
  lateness.verdicts += static_cast<int>(player.bot.Take<qz::RequestID::GameResult>().size());
}

// Reads the turns of every `kReaders`-th player, from `first` on, until `end`. A turn counts as
// read when the poll that found it returned, so the time spent on the players ahead of it in the
// same poll is not charged to the server.
Lateness Watch(std::deque<Player>& players, std::size_t first, Time::time_point end) {
  std::vector<Player*> watched;
  std::vector<pollfd> sockets;
  for (std::size_t seat = first; seat < players.size(); seat += kReaders) {
    watched.push_back(&players[seat]);
    sockets.push_back({.fd = players[seat].bot.Socket(), .events = POLLIN});
  }
  Lateness lateness;
  while (Time::now() < end) {
    poll(sockets.data(), sockets.size(), kTurnLength.count());
    const Time::time_point seen = Time::now();
    for (std::size_t index = 0; index < watched.size(); ++index) {
      if (sockets[index].revents == 0) continue;
      const auto arrived = ArrivalOf(sockets[index].fd, Time::now());
      Serve(*watched[index], arrived.value_or(seen), seen, lateness);
    }
  }
  return lateness;
}

// The rooms start evenly over `spread`. With none, all their turns fall due in one burst. The
// players are read by several threads, as they would be by as many devices, so that reading a
// burst on one of them does not make its turns look late.
Lateness Play(std::deque<Player>& players, Milliseconds spread) {
  for (const Player& player : players) StampArrivals(player);
  const Time::time_point first = Time::now();
  for (std::size_t seat = 0; seat < players.size(); ++seat) {
    std::this_thread::sleep_until(first + spread * seat / players.size());
    players[seat].start = players[seat - seat % 2].start = Time::now();
    players[seat].bot.Ready();
  }

  const Time::time_point end = Time::now() + kPlayTime;
  std::vector<std::future<Lateness>> readers;
  for (std::size_t reader = 0; reader < kReaders; ++reader) {
    readers.push_back(std::async(std::launch::async, Watch, std::ref(players), reader, end));
  }
  Lateness lateness;
  for (auto& reader : readers) {
    const Lateness some = reader.get();
    std::ranges::copy(some.arrived, std::back_inserter(lateness.arrived));
    std::ranges::copy(some.read, std::back_inserter(lateness.read));
    lateness.verdicts += some.verdicts;
  }
  std::ranges::sort(lateness.arrived);
  std::ranges::sort(lateness.read);
  return lateness;
}

// The players of `rooms` rooms, joined and matched, and `others` accounts more.
struct Battles {
  Battles(std::int64_t rooms, int others) {
    for (int number = 0; number < 2 * rooms + others; ++number) {
      accounts.push_back(setup.CreatePlayer(std::to_string(number)));
    }
    setup.Stop();
    server.emplace(setup.DataFolder());
    for (std::int64_t seat = 0; seat < 2 * rooms; ++seat) {
      players.emplace_back(*server, accounts[static_cast<std::size_t>(seat)]);
    }
    for (Player& player : players) player.bot.StartMatch(qz::RoomType::Single);
    for (Player& player : players) player.bot.AwaitMatch();
    for (std::int64_t room = 0; room < rooms; room += kRoomsPerEnding) {
      players[static_cast<std::size_t>(2 * room)].reportedTurn =
          kFirstEndingTurn + static_cast<int>(room / kRoomsPerEnding % kEndingTurns);
    }
    accounts.erase(accounts.begin(), accounts.begin() + 2 * rooms);
  }

  test::TestServer setup;               // its folder is the server's
  std::vector<test::Account> accounts;  // those not in a battle
  std::optional<test::ServerProcess> server;
  std::deque<Player> players;
};

// The server's processor time is given for the play alone, and with the joins and matches before
// it.
struct Cost {
  double playSeconds = 0;
  double allSeconds = 0;
};

double Percentile(const std::vector<double>& sorted, std::size_t percent) {
  return sorted[sorted.size() * percent / 100];
}

void Report(benchmark::State& state, const Lateness& lateness, double peakMegabytes, Cost cost) {
  state.counters["turns"] = static_cast<double>(lateness.arrived.size());
  state.counters["server_cpu_s"] = cost.playSeconds;
  state.counters["server_cpu_all_s"] = cost.allSeconds;
  state.counters["median_late_ms"] = Percentile(lateness.arrived, 50);
  state.counters["p99_late_ms"] = Percentile(lateness.arrived, 99);
  state.counters["worst_late_ms"] = lateness.arrived.back();
  state.counters["p99_read_late_ms"] = Percentile(lateness.read, 99);
  state.counters["verdicts"] = lateness.verdicts;
  state.counters["server_peak_MB"] = peakMegabytes;
}

void Rooms(benchmark::State& state) {
  AllowManySockets();
  Battles battles(state.range(0), 0);
  const double cpuBefore = battles.server->CpuSeconds();
  Lateness lateness;
  for (auto _ : state) lateness = Play(battles.players, Milliseconds(state.range(1)));
  if (lateness.arrived.empty()) return state.SkipWithError("no turn arrived");
  const double cpuAfter = battles.server->CpuSeconds();
  Report(state, lateness, battles.server->PeakMegabytes(),
         {.playSeconds = cpuAfter - cpuBefore, .allSeconds = cpuAfter});
}

BENCHMARK(Rooms)
    ->ArgNames({"rooms", "spread_ms"})
    ->Args({500, 240})
    ->Args({500, 0})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

// The goal for 2,000 rooms, whether their starts are spread over a turn or fall on the same
// millisecond: a 99th percentile of 5 ms. Noisy on a shared machine, so each runs several times,
// and prints the least, the median and the most.
constexpr double kGoalP99Milliseconds = 5;

void ManyRooms(benchmark::State& state) {
  Rooms(state);
  state.counters["goal_p99_ms"] = kGoalP99Milliseconds;
}

BENCHMARK(ManyRooms)
    ->ArgNames({"rooms", "spread_ms"})
    ->Args({2000, 240})
    ->Args({2000, 0})
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly()
    ->ComputeStatistics("min",
                        [](const std::vector<double>& runs) { return std::ranges::min(runs); })
    ->ComputeStatistics("max",
                        [](const std::vector<double>& runs) { return std::ranges::max(runs); })
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

// The crowd of the siege: from addresses of their own, so that they meet the limits of the whole
// port as well as those of one address.
constexpr int kIdleCallers = 1000;
constexpr int kIdleAddresses = 20;
constexpr int kTricklers = 20;       // on the game port, in a frame that never ends
constexpr int kSlowWebCallers = 40;  // one byte at a time
constexpr int kCrowdAddresses = 10;
constexpr auto kTrickleGap = 250ms;
constexpr int kLoginAccounts = 20;
constexpr auto kLoginGap = 250ms;
constexpr auto kClientPatience = 10s;  // the game gives up on a login after this

int PortOf(const std::string& url) { return std::stoi(url.substr(url.rfind(':') + 1)); }

// Callers that stay, and send a byte of `trickle` now and then without ever finishing; each one
// that is cut off is replaced.
class Crowd {
 public:
  struct Shape {
    int count;
    int firstAddress;  // of 127.0.0.x
    int addresses;
    std::string opening;
    std::string trickle;
  };

  Crowd(int port, Shape shape) : port_(port), shape_(std::move(shape)) {
    for (int caller = 0; caller < shape_.count; ++caller) callers_.push_back(Call(caller));
  }

  void Step() {
    for (std::size_t caller = 0; caller < callers_.size(); ++caller) {
      if (callers_[caller]->IsClosed()) {
        callers_[caller] = Call(static_cast<int>(caller));
        ++replaced_;
      }
      if (!shape_.trickle.empty()) callers_[caller]->Send(shape_.trickle);
    }
  }

  int Replaced() const { return replaced_; }

 private:
  std::unique_ptr<test::Caller> Call(int caller) const {
    auto call = std::make_unique<test::Caller>(
        port_, fmt::format("127.0.0.{}", shape_.firstAddress + caller % shape_.addresses));
    if (!shape_.opening.empty()) call->Send(shape_.opening);
    return call;
  }

  int port_;
  Shape shape_;
  std::vector<std::unique_ptr<test::Caller>> callers_;
  int replaced_ = 0;
};

// Presses on the crowds every `kTrickleGap` while it lives.
class Pressure {
 public:
  explicit Pressure(std::vector<Crowd*> crowds)
      : thread_([crowds = std::move(crowds)](const std::stop_token& stop) {
          while (!stop.stop_requested()) {
            for (Crowd* crowd : crowds) crowd->Step();
            std::this_thread::sleep_for(kTrickleGap);
          }
        }) {}

 private:
  std::jthread thread_;
};

// Logs players in through the web service and the game port, one after another, until `end`.
std::vector<double> LogIn(const test::ServerProcess& server,
                          const std::vector<test::Account>& accounts, Time::time_point end) {
  std::vector<double> waits;
  for (std::size_t count = 0; Time::now() < end; ++count) {
    const test::Account& account = accounts[count % accounts.size()];
    const Time::time_point start = Time::now();
    // Each from a machine of its own, as players are: one address may not try passwords this often.
    const test::WebAnswer login =
        test::WebPost(server.WebUrl() + "UserServlet",
                      {{"username", account.username}, {"pwd", account.password}},
                      fmt::format("127.0.3.{}", 1 + count % accounts.size()));
    bool joined = false;
    if (login.status == 200) {
      test::Bot bot(server.GamePort(), server.SignKey());
      joined = qz::IsSuccess(bot.Join(account).state());
    }
    const Milliseconds wait = Time::now() - start;
    waits.push_back(joined ? wait.count() : std::numeric_limits<double>::infinity());
    std::this_thread::sleep_until(start + kLoginGap);
  }
  std::ranges::sort(waits);
  return waits;
}

// Fails when a login took longer than the game waits for one.
void ReportLogins(benchmark::State& state, const std::vector<double>& logins) {
  state.counters["logins"] = static_cast<double>(logins.size());
  state.counters["median_login_ms"] = logins[logins.size() / 2];
  state.counters["worst_login_ms"] = logins.back();
  if (logins.back() <= Milliseconds(kClientPatience).count()) return;
  const auto late = std::ranges::count_if(
      logins, [](double wait) { return wait > Milliseconds(kClientPatience).count(); });
  const auto failed = std::ranges::count(logins, std::numeric_limits<double>::infinity());
  fmt::print(stderr, "{} of {} logins were late, {} of them failed; the median took {:.0f} ms\n",
             late, logins.size(), failed, logins[logins.size() / 2]);
  state.SkipWithError("a player could not log in within the game's patience");
}

// The rooms play while players log in all along, and both are reported: how late the turns came,
// and how long each login took. False when neither came.
bool PlayAndLogIn(benchmark::State& state, Battles& battles) {
  const test::ServerProcess& server = *battles.server;
  const double cpuBefore = server.CpuSeconds();
  Lateness lateness;
  std::vector<double> logins;
  for (auto _ : state) {
    auto loggingIn = std::async(std::launch::async, LogIn, std::cref(server),
                                std::cref(battles.accounts), Time::now() + kPlayTime);
    lateness = Play(battles.players, 240ms);
    logins = loggingIn.get();
  }
  if (lateness.arrived.empty() || logins.empty()) {
    state.SkipWithError("no turn or login came");
    return false;
  }
  const double cpuAfter = server.CpuSeconds();
  Report(state, lateness, server.PeakMegabytes(),
         {.playSeconds = cpuAfter - cpuBefore, .allSeconds = cpuAfter});
  ReportLogins(state, logins);
  return true;
}

// Rooms in battle while idle, trickling and slow callers press on both ports, and real players log
// in all along. Their login must stay within the game's patience, and the turns on time.
void Siege(benchmark::State& state) {
  AllowManySockets();
  Battles battles(state.range(0), kLoginAccounts);
  const test::ServerProcess& server = *battles.server;

  std::vector<test::Caller> idle;
  for (int caller = 0; caller < kIdleCallers; ++caller) {
    idle.emplace_back(server.GamePort(), fmt::format("127.0.1.{}", 1 + caller % kIdleAddresses));
  }
  std::string neverEnds;
  protocol::AppendShort(neverEnds, protocol::kMaxShort);
  Crowd game(server.GamePort(), {kTricklers, 2, kCrowdAddresses, neverEnds, "x"});
  Crowd web(PortOf(server.WebUrl()), {kSlowWebCallers, 2 + kCrowdAddresses, kCrowdAddresses,
                                      "POST /war/UserServlet HTTP/1.1\r\n", "x"});
  const Pressure pressure({&game, &web});
  if (!PlayAndLogIn(state, battles)) return;
  state.counters["slow_web_cut"] = web.Replaced();
  state.counters["tricklers_cut"] = game.Replaced();
}

BENCHMARK(Siege)
    ->ArgNames({"rooms"})
    ->Arg(200)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

// A server whose files run out: a few rooms in battle while a crowd that never joins holds more
// connections than the files allow, from many addresses, and comes back as soon as it is cut off.
// Players must still log in, as quickly as ever.
constexpr int kFileLimit = 256;
constexpr int kStarvingCallers = 600;
constexpr int kStarvingAddresses = 40;

void OutOfFiles(benchmark::State& state) {
  AllowManySockets();
  Battles battles(state.range(0), kLoginAccounts);
  battles.server->LimitFiles(kFileLimit);
  const test::ServerProcess& server = *battles.server;
  Crowd idle(server.GamePort(), {kStarvingCallers, 2, kStarvingAddresses, "", ""});
  const Pressure pressure({&idle});
  if (!PlayAndLogIn(state, battles)) return;
  state.counters["idle_cut"] = idle.Replaced();
}

BENCHMARK(OutOfFiles)
    ->ArgNames({"rooms"})
    ->Arg(20)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace
