#include "server/net/Listener.h"

#include <fmt/format.h>
#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <atomic>
#include <cerrno>
#include <deque>
#include <list>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include "protocol/FrameReader.h"
#include "rules/Log.h"
#include "server/Failure.h"
#include "server/Scheduler.h"

namespace server {
namespace {

using asio::ip::tcp;

constexpr std::size_t kChunkSize = 16 * 1024;
// A client that floods gets no more than this before the others and the turn clock have had theirs.
constexpr int kFramesPerRound = 4;
// More than the longest battle's history: only a client that has stopped reading gets here.
constexpr std::size_t kMaxUnsent = 4 * 1024 * 1024;
// How late a loop with threads notices that it is to stop.
constexpr Millis kLongestSleep{100};

bool IsShortOfResources(const asio::error_code& error) {
  constexpr int kShortages[] = {EMFILE, ENFILE, ENOBUFS, ENOMEM};
  return std::ranges::find(kShortages, error.value()) != std::end(kShortages);
}

// Descriptors are given out lowest first, so all below a new connection's are taken: it tells
// how few files the process has left, whatever else holds them.
bool EntersFileReserve(tcp::socket& socket) {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return false;
  const auto descriptor = static_cast<rlim_t>(socket.native_handle());
  return descriptor + ConnectionLimits::kFileReserve >= limit.rlim_cur;
}

}  // namespace

// One event loop and the connections that it serves. Only its own thread touches it, but for
// what is posted to its context.
struct Listener::Loop {
  using Connections = std::vector<std::shared_ptr<Connection>>;

  Loop(State& state, const Clock& clock) : state(state), timers(clock) {}

  // False when there was nothing to do.
  bool Round();
  // Runs what has happened and what was posted. False when nothing had.
  bool Drain();
  void Receive();
  void Run();

  // From any thread: the connection's output is to be sent. A burst of turns for many of its
  // connections wakes the loop once.
  void RequestFlush(std::shared_ptr<Connection> connection);
  void FlushRequested();

  std::mutex flushMutex;  // over these
  Connections toFlush;

  State& state;
  asio::io_context io;
  Scheduler timers;
  std::set<std::shared_ptr<Connection>> open;
  Connections readable;
  std::thread thread;
};

struct Listener::State {
  using Strangers = std::list<Connection*>;

  State(PeerObserver& observer, GameHold hold) : observer(observer), hold(std::move(hold)) {}

  // On the first loop, which holds the port.
  void AwaitCallers();
  void AcceptCallers();
  void Accept(tcp::socket socket, Loop& loop);
  void MakeRoomFor(const asio::ip::address& address);
  void ShedForFiles(std::string_view why);

  // These need the game.
  Strangers::iterator Enlist(Connection& connection, const asio::ip::address& address);
  void Dismiss(Strangers::iterator place, const asio::ip::address& address);

  Loop& First() { return *loops.front(); }

  PeerObserver& observer;
  const GameHold hold;
  std::vector<std::unique_ptr<Loop>> loops;
  bool threaded = false;
  std::atomic<bool> stopping = false;
  std::size_t nextLoop = 0;  // that takes the next caller

  std::optional<tcp::acceptor> acceptor;
  bool callersWaiting = false;
  bool shortOfFiles = false;  // since the port last took all who waited
  // With the game held.
  Strangers strangers;  // oldest first
  std::map<asio::ip::address, std::size_t> strangersAt;
};

class Listener::Connection final : public Peer, public std::enable_shared_from_this<Connection> {
 public:
  Connection(Loop& loop, tcp::socket socket, const asio::ip::address& address)
      : loop_(loop), state_(loop.state), socket_(std::move(socket)), address_(address) {
    asio::error_code ignored;
    socket_.non_blocking(true, ignored);
    socket_.set_option(tcp::no_delay(true), ignored);
    socket_.set_option(tcp::socket::keep_alive(true), ignored);
    place_ = state_.Enlist(*this, address_);
  }

  const asio::ip::address& Address() const { return address_; }

  void Admit() override {
    if (place_) state_.Dismiss(*std::exchange(place_, std::nullopt), address_);
  }

  // From whichever thread holds the game: the output waits here for the connection's own loop.
  void Write(std::string_view frames) override {
    if (closing_) return;
    bool tooMuch = false;
    {
      const std::scoped_lock lock(outputMutex_);
      pending_ += frames;
      tooMuch = pending_.size() + unsentSize_ > kMaxUnsent;
    }
    if (tooMuch) {
      qz::LogWarning("dropping a client that has stopped reading");
      return Close();
    }
    RequestFlush();
  }

  void Close() override {
    Admit();
    closing_ = true;
    RequestFlush();
  }

  // Joins its loop, on that loop's thread, unless it has ended already.
  void Open() {
    if (!socket_.is_open()) return;
    loop_.open.insert(shared_from_this());
    loop_.readable.push_back(shared_from_this());
  }

  // Reads, without the game, when no frame is left from before.
  void Read() {
    if (!received_.empty() || closing_) return;
    std::array<char, kChunkSize> chunk;
    asio::error_code error;
    const std::size_t size = socket_.read_some(asio::buffer(chunk), error);
    if (error == asio::error::would_block) return;
    auto frames = reader_.Feed({chunk.data(), size});
    if (!frames) qz::LogWarning("dropping a client whose stream is out of step");
    if (error || !frames) {
      failed_ = true;
      return;
    }
    if (!frames->empty() || !reader_.InFrame()) inFrame_ = false;
    std::ranges::move(*frames, std::back_inserter(received_));
    if (reader_.InFrame() && !std::exchange(inFrame_, true)) AwaitRestOfFrame();
  }

  bool HasWork() const { return failed_ || (!received_.empty() && !closing_); }

  // With the game held.
  void HandOn() {
    if (std::exchange(failed_, false)) return Close();
    for (int count = 0; count < kFramesPerRound && !received_.empty() && !closing_; ++count) {
      state_.observer.OnFrame(*this, received_.front());
      received_.pop_front();
    }
  }

  // On its own loop, without the game: many connections send at once.
  void Flush();

  void AfterRound() {
    if (closing_) return;
    if (!received_.empty()) return loop_.readable.push_back(shared_from_this());
    socket_.async_wait(tcp::socket::wait_read, [self = shared_from_this()](const auto&) {
      self->loop_.readable.push_back(self);
    });
  }

 private:
  void RequestFlush() {
    {
      const std::scoped_lock lock(outputMutex_);
      if (std::exchange(flushRequested_, true)) return;
    }
    loop_.RequestFlush(shared_from_this());
  }

  // A stream that never reaches the end of a frame would hold its connection for ever.
  void AwaitRestOfFrame() {
    loop_.timers.After(ConnectionLimits::kFrameTime,
                       [connection = weak_from_this(), frame = ++frameCount_] {
                         const auto self = connection.lock();
                         if (!self || !self->inFrame_ || self->frameCount_ != frame) return;
                         qz::LogWarning("dropping a client whose frame does not arrive");
                         self->state_.hold([&] { self->Close(); });
                       });
  }

  void End() {
    closing_ = true;
    asio::error_code ignored;
    socket_.close(ignored);
    state_.hold([this] {
      Admit();
      state_.observer.OnClosed(*this);
    });
    loop_.open.erase(shared_from_this());
  }

  Loop& loop_;
  State& state_;
  tcp::socket socket_;
  const asio::ip::address address_;
  std::optional<State::Strangers::iterator> place_;  // while it has not joined; with the game held
  std::atomic<bool> closing_ = false;

  // The loop's own.
  protocol::FrameReader reader_{protocol::FrameReader::Delivery::AtOnce};
  bool inFrame_ = false;  // its stream has ended inside a frame since that frame's deadline was set
  std::uint64_t frameCount_ = 0;
  std::deque<protocol::Frame> received_;
  bool failed_ = false;
  std::string unsent_;
  bool full_ = false;

  std::mutex outputMutex_;  // over these
  std::string pending_;
  std::size_t unsentSize_ = 0;
  bool flushRequested_ = false;
};

void Listener::Connection::Flush() {
  {
    const std::scoped_lock lock(outputMutex_);
    flushRequested_ = false;
    if (unsent_.empty()) {
      unsent_.swap(pending_);
    } else {
      unsent_ += pending_;
      pending_.clear();
    }
  }
  if (!socket_.is_open()) return;
  bool broken = false;
  if (!full_) {
    asio::error_code error;
    unsent_.erase(0, socket_.write_some(asio::buffer(unsent_), error));
    broken = error && error != asio::error::would_block;
  }
  {
    const std::scoped_lock lock(outputMutex_);
    unsentSize_ = unsent_.size();
  }
  if (closing_ || broken) return End();
  if (unsent_.empty() || full_) return;
  full_ = true;
  socket_.async_wait(tcp::socket::wait_write, [self = shared_from_this()](const auto&) {
    self->full_ = false;
    self->Flush();
  });
}

bool Listener::Loop::Round() {
  bool busy = Drain() || !readable.empty();
  while (const Scheduler::Due due = timers.TakeDue(timers.Now())) {
    due.job();
    busy = true;
  }
  if (this == &state.First() && state.callersWaiting) {
    busy = true;
    state.hold([this] { state.AcceptCallers(); });
  }
  Receive();
  // What the frames caused goes out in the same round.
  return Drain() || busy;
}

bool Listener::Loop::Drain() {
  // Without threads, the context stops whenever nothing is awaited, as when all that was awaited
  // has just happened.
  if (!state.threaded) io.restart();
  return io.poll() > 0;
}

// The sockets are read without the game, and the frames handed on with it held once for all.
void Listener::Loop::Receive() {
  if (readable.empty()) return;
  const Connections batch = std::exchange(readable, {});
  for (const auto& connection : batch) connection->Read();
  if (std::ranges::any_of(batch, &Connection::HasWork)) {
    state.hold([&] {
      for (const auto& connection : batch) connection->HandOn();
    });
  }
  for (const auto& connection : batch) connection->AfterRound();
}

void Listener::Loop::Run() {
  const auto work = asio::make_work_guard(io);
  while (!state.stopping) {
    if (readable.empty()) {
      const std::optional<Millis> next = timers.NextTime();
      io.run_one_for(next ? std::clamp(*next - timers.Now(), Millis::zero(), kLongestSleep)
                          : kLongestSleep);
    }
    Round();
  }
}

void Listener::Loop::RequestFlush(std::shared_ptr<Connection> connection) {
  bool first = false;
  {
    const std::scoped_lock lock(flushMutex);
    first = toFlush.empty();
    toFlush.push_back(std::move(connection));
  }
  if (first) asio::post(io, [this] { FlushRequested(); });
}

void Listener::Loop::FlushRequested() {
  Connections batch;
  {
    const std::scoped_lock lock(flushMutex);
    batch.swap(toFlush);
  }
  for (const auto& connection : batch) connection->Flush();
}

void Listener::State::AwaitCallers() {
  callersWaiting = false;
  acceptor->async_wait(tcp::acceptor::wait_read,
                       [this](const asio::error_code&) { callersWaiting = true; });
}

void Listener::State::AcceptCallers() {
  callersWaiting = false;
  for (std::size_t taken = 0; taken < ConnectionLimits::kCallersPerRound; ++taken) {
    Loop& loop = *loops[nextLoop];
    asio::error_code error;
    tcp::socket socket = acceptor->accept(loop.io, error);
    if (IsShortOfResources(error)) return ShedForFiles(error.message());
    if (error == asio::error::connection_aborted) continue;
    if (error) {  // none waiting
      shortOfFiles = false;
      return AwaitCallers();
    }
    if (!EntersFileReserve(socket)) {
      nextLoop = (nextLoop + 1) % loops.size();
      Accept(std::move(socket), loop);
    } else if (!strangers.empty()) {
      ShedForFiles("few files are left");
      nextLoop = (nextLoop + 1) % loops.size();
      return Accept(std::move(socket), loop);
    }
    // Else players hold every file but the reserve: the newcomer is closed at once, and tries
    // again.
  }
  // The rest are taken in the next round, once the loop has done its other work.
  asio::post(First().io, [this] { callersWaiting = true; });
}

void Listener::State::Accept(tcp::socket socket, Loop& loop) {
  asio::error_code error;
  const tcp::endpoint caller = socket.remote_endpoint(error);
  if (error) return;  // gone already
  MakeRoomFor(caller.address());
  const auto connection = std::make_shared<Connection>(loop, std::move(socket), caller.address());
  observer.OnOpened(*connection);
  asio::post(loop.io, [connection] { connection->Open(); });
}

// Whoever has waited longest without joining goes first, from the newcomer's own address if that
// has its fill.
void Listener::State::MakeRoomFor(const asio::ip::address& address) {
  const auto found = strangersAt.find(address);
  Connection* oldest = nullptr;
  if (found != strangersAt.end() && found->second >= ConnectionLimits::kStrangersPerAddress) {
    oldest = *std::ranges::find(strangers, address, &Connection::Address);
  } else if (strangers.size() >= ConnectionLimits::kStrangers) {
    oldest = strangers.front();
  }
  if (!oldest) return;
  qz::LogDebug("dropping a caller that has not joined, to make room for another");
  oldest->Close();
}

// A crowd that has not joined must not keep a player waiting behind it for files: enough of its
// oldest go at once to take in the next callers in a few rounds. The port rests meanwhile, since
// a port that stays ready while no connection can be taken would keep the thread spinning.
void Listener::State::ShedForFiles(std::string_view why) {
  constexpr std::size_t kShare = ConnectionLimits::kStrangersShedForFiles;
  const std::size_t count = (strangers.size() + kShare - 1) / kShare;
  if (!std::exchange(shortOfFiles, true)) {
    qz::LogWarning(
        "short of files for the game port ({}): dropping the oldest callers that have "
        "not joined",
        why);
  }
  for (std::size_t shed = 0; shed < count; ++shed) strangers.front()->Close();
  First().timers.After(ConnectionLimits::kAcceptPause, [this] { AwaitCallers(); });
}

Listener::State::Strangers::iterator Listener::State::Enlist(Connection& connection,
                                                             const asio::ip::address& address) {
  ++strangersAt[address];
  return strangers.insert(strangers.end(), &connection);
}

void Listener::State::Dismiss(Strangers::iterator place, const asio::ip::address& address) {
  strangers.erase(place);
  if (--strangersAt.at(address) == 0) strangersAt.erase(address);
}

Listener::Listener(const std::string& address, int port, PeerObserver& observer, const Clock& clock,
                   GameHold hold, int loops, bool threaded)
    : state_(std::make_unique<State>(observer, std::move(hold))) {
  state_->threaded = threaded;
  for (int loop = 0; loop < std::max(loops, 1); ++loop) {
    state_->loops.push_back(std::make_unique<Loop>(*state_, clock));
  }
  try {
    const tcp::endpoint endpoint(asio::ip::make_address(address), static_cast<std::uint16_t>(port));
    state_->acceptor.emplace(state_->First().io, endpoint);
    state_->acceptor->non_blocking(true);
  } catch (const asio::system_error& error) {
    throw Failure(fmt::format("cannot listen for games on {} port {}: {}", address, port,
                              error.code().message()));
  }
  state_->AwaitCallers();
}

Listener::~Listener() { Stop(); }

int Listener::Port() const { return state_->acceptor->local_endpoint().port(); }

std::optional<Millis> Listener::NextTime() const { return state_->First().timers.NextTime(); }

void Listener::Wait(Millis limit) {
  if (state_->First().readable.empty()) state_->First().io.run_one_for(limit);
}

bool Listener::Poll() {
  bool busy = false;
  for (const auto& loop : state_->loops) busy = loop->Round() || busy;
  return busy;
}

void Listener::Start() {
  if (!state_->threaded) return;
  state_->stopping = false;
  for (const auto& loop : state_->loops)
    loop->thread = std::thread([&loop = *loop] { loop.Run(); });
}

void Listener::Stop() {
  state_->stopping = true;
  for (const auto& loop : state_->loops) {
    loop->io.stop();
    if (loop->thread.joinable()) loop->thread.join();
  }
}

}  // namespace server
