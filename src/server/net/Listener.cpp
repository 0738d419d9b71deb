#include "server/net/Listener.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <cerrno>
#include <deque>
#include <list>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "protocol/FrameReader.h"
#include "rules/Log.h"
#include "server/Failure.h"
#include "server/Scheduler.h"
#include "server/net/Crew.h"

namespace server {
namespace {

using asio::ip::tcp;

constexpr std::size_t kChunkSize = 16 * 1024;
// A client that floods gets no more than this before the others and the turn clock have had theirs.
constexpr int kFramesPerRound = 4;
// More than the longest battle's history: only a client that has stopped reading gets here.
constexpr std::size_t kMaxUnsent = 4 * 1024 * 1024;

// Sending is most of the server's work when many turns fall due at once: a burst of this many
// connections is shared among threads.
constexpr std::size_t kSendersFrom = 64;
constexpr int kSenders = 3;  // besides the thread that polls

bool IsShortOfResources(const asio::error_code& error) {
  constexpr int kShortages[] = {EMFILE, ENFILE, ENOBUFS, ENOMEM};
  return std::ranges::find(kShortages, error.value()) != std::end(kShortages);
}

}  // namespace

struct Listener::State {
  using Connections = std::vector<std::shared_ptr<Connection>>;
  using Strangers = std::list<Connection*>;

  State(PeerObserver& observer, const Clock& clock) : observer(observer), timers(clock) {}

  void AwaitCallers();
  void AcceptCallers();
  void Accept(tcp::socket socket);
  void MakeRoomFor(const asio::ip::address& address);
  void RestAfter(const asio::error_code& error);

  Strangers::iterator Enlist(Connection& connection, const asio::ip::address& address);
  void Dismiss(Strangers::iterator place, const asio::ip::address& address);

  PeerObserver& observer;
  Scheduler timers;
  asio::io_context io;
  tcp::acceptor acceptor{io};
  bool callersWaiting = false;
  bool outOfFiles = false;
  Strangers strangers;  // oldest first
  std::map<asio::ip::address, std::size_t> strangersAt;
  std::set<std::shared_ptr<Connection>> open;
  Connections readable;
  Connections drained;  // were full, and take output again
  Connections written;
  Crew senders{kSenders};
};

class Listener::Connection final : public Peer, public std::enable_shared_from_this<Connection> {
 public:
  Connection(State& state, tcp::socket socket, const asio::ip::address& address)
      : state_(state), socket_(std::move(socket)), address_(address) {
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

  void Write(std::string_view frames) override {
    if (closing_) return;
    unsent_ += frames;
    if (unsent_.size() > kMaxUnsent) {
      qz::LogWarning("dropping a client that has stopped reading");
      Close();
    }
    if (!full_) RequestFlush();
  }

  void Close() override {
    Admit();
    closing_ = true;
    RequestFlush();
  }

  void AwaitInput() { Await(tcp::socket::wait_read, &State::readable); }

  void Receive() {
    if (received_.empty() && !closing_) Read();
    for (int count = 0; count < kFramesPerRound && !received_.empty() && !closing_; ++count) {
      state_.observer.OnFrame(*this, received_.front());
      received_.pop_front();
    }
    if (closing_) return;
    if (received_.empty()) {
      AwaitInput();
    } else {
      state_.readable.push_back(shared_from_this());
    }
  }

  void OnDrained() {
    full_ = false;
    RequestFlush();
  }

  // Touches nothing but this connection's own socket and output, so that many may send at once.
  void Send() {
    flushRequested_ = false;
    if (!socket_.is_open()) return;
    asio::error_code error;
    unsent_.erase(0, socket_.write_some(asio::buffer(unsent_), error));
    broken_ = error && error != asio::error::would_block;
  }

  // What follows from the sending, for this connection and the others.
  void Settle() {
    if (!socket_.is_open()) return;
    if (closing_ || broken_) return End();
    if (unsent_.empty() || full_) return;
    full_ = true;
    Await(tcp::socket::wait_write, &State::drained);
  }

 private:
  void Await(tcp::socket::wait_type event, State::Connections State::*list) {
    socket_.async_wait(event, [self = shared_from_this(), list](const asio::error_code&) {
      (self->state_.*list).push_back(self);
    });
  }

  void Read() {
    std::array<char, kChunkSize> chunk;
    asio::error_code error;
    const std::size_t size = socket_.read_some(asio::buffer(chunk), error);
    if (error == asio::error::would_block) return;
    auto frames = reader_.Feed({chunk.data(), size});
    if (!frames) qz::LogWarning("dropping a client whose stream is out of step");
    if (error || !frames) return Close();
    if (!frames->empty() || !reader_.InFrame()) inFrame_ = false;
    std::ranges::move(*frames, std::back_inserter(received_));
    if (reader_.InFrame() && !std::exchange(inFrame_, true)) AwaitRestOfFrame();
  }

  // A stream that never reaches the end of a frame would hold its connection for ever.
  void AwaitRestOfFrame() {
    state_.timers.After(ConnectionLimits::kFrameTime,
                        [connection = weak_from_this(), frame = ++frameCount_] {
                          const auto self = connection.lock();
                          if (!self || !self->inFrame_ || self->frameCount_ != frame) return;
                          qz::LogWarning("dropping a client whose frame does not arrive");
                          self->Close();
                        });
  }

  void RequestFlush() {
    if (!std::exchange(flushRequested_, true)) state_.written.push_back(shared_from_this());
  }

  void End() {
    Admit();
    closing_ = true;
    asio::error_code ignored;
    socket_.close(ignored);
    state_.observer.OnClosed(*this);
    state_.open.erase(shared_from_this());
  }

  State& state_;
  tcp::socket socket_;
  const asio::ip::address address_;
  std::optional<State::Strangers::iterator> place_;  // while it has not joined
  protocol::FrameReader reader_{protocol::FrameReader::Delivery::AtOnce};
  bool inFrame_ = false;  // its stream has ended inside a frame since that frame's deadline was set
  std::uint64_t frameCount_ = 0;
  std::deque<protocol::Frame> received_;
  std::string unsent_;
  bool flushRequested_ = false;
  bool broken_ = false;
  bool full_ = false;
  bool closing_ = false;
};

void Listener::State::AwaitCallers() {
  callersWaiting = false;
  acceptor.async_wait(tcp::acceptor::wait_read,
                      [this](const asio::error_code&) { callersWaiting = true; });
}

void Listener::State::AcceptCallers() {
  callersWaiting = false;
  for (;;) {
    asio::error_code error;
    tcp::socket socket = acceptor.accept(error);
    if (IsShortOfResources(error)) return RestAfter(error);
    if (error == asio::error::connection_aborted) continue;
    if (error) break;  // none waiting
    Accept(std::move(socket));
  }
  AwaitCallers();
}

void Listener::State::Accept(tcp::socket socket) {
  asio::error_code error;
  const tcp::endpoint caller = socket.remote_endpoint(error);
  if (error) return;  // gone already
  outOfFiles = false;
  MakeRoomFor(caller.address());
  const auto connection = std::make_shared<Connection>(*this, std::move(socket), caller.address());
  open.insert(connection);
  observer.OnOpened(*connection);
  readable.push_back(connection);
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

// A port that stays ready while no connection can be taken would keep the thread spinning. The
// oldest stranger's file goes to the next caller.
void Listener::State::RestAfter(const asio::error_code& error) {
  if (!std::exchange(outOfFiles, true)) {
    qz::LogWarning("cannot take another connection for now: {}", error.message());
  }
  if (!strangers.empty()) strangers.front()->Close();
  timers.After(ConnectionLimits::kAcceptPause, [this] { AwaitCallers(); });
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

Listener::Listener(const std::string& address, int port, PeerObserver& observer, const Clock& clock)
    : state_(std::make_unique<State>(observer, clock)) {
  try {
    const tcp::endpoint endpoint(asio::ip::make_address(address), static_cast<std::uint16_t>(port));
    state_->acceptor = tcp::acceptor(state_->io, endpoint);
    state_->acceptor.non_blocking(true);
  } catch (const asio::system_error& error) {
    throw Failure(fmt::format("cannot listen for games on {} port {}: {}", address, port,
                              error.code().message()));
  }
  state_->AwaitCallers();
}

Listener::~Listener() = default;

int Listener::Port() const { return state_->acceptor.local_endpoint().port(); }

std::optional<Millis> Listener::NextTime() const { return state_->timers.NextTime(); }

void Listener::Wait(Millis limit) {
  if (state_->readable.empty()) state_->io.run_one_for(limit);
}

bool Listener::Receive() {
  // The context stops whenever nothing is awaited, as when all that was awaited has just happened.
  state_->io.poll();
  state_->io.restart();
  bool busy = state_->callersWaiting || !state_->readable.empty() || !state_->drained.empty();
  while (const Scheduler::Job job = state_->timers.TakeDue(state_->timers.Now())) {
    job();
    busy = true;
  }
  if (state_->callersWaiting) state_->AcceptCallers();
  for (const auto& connection : std::exchange(state_->drained, {})) connection->OnDrained();
  for (const auto& connection : std::exchange(state_->readable, {})) connection->Receive();
  return busy;
}

void Listener::Flush() {
  // Ending one connection may write to others.
  while (!state_->written.empty()) {
    const State::Connections batch = std::exchange(state_->written, {});
    if (batch.size() < kSendersFrom) {
      for (const auto& connection : batch) connection->Send();
    } else {
      state_->senders.ForEach(batch.size(), [&](std::size_t index) { batch[index]->Send(); });
    }
    for (const auto& connection : batch) connection->Settle();
  }
}

}  // namespace server
