#include "server/net/Listener.h"

#include <fmt/format.h>

#include <array>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <deque>
#include <set>
#include <utility>
#include <vector>

#include "protocol/FrameReader.h"
#include "rules/Log.h"
#include "server/Failure.h"

namespace server {
namespace {

using asio::ip::tcp;

constexpr std::size_t kChunkSize = 16 * 1024;
// A client that floods gets no more than this before the others and the turn clock have had theirs.
constexpr int kFramesPerRound = 4;
// More than the longest battle's history: only a client that has stopped reading gets here.
constexpr std::size_t kMaxUnsent = 4 * 1024 * 1024;

}  // namespace

struct Listener::State {
  using Connections = std::vector<std::shared_ptr<Connection>>;

  explicit State(PeerObserver& observer) : observer(observer) {}

  void AwaitCallers();
  void AcceptCallers();

  PeerObserver& observer;
  asio::io_context io;
  tcp::acceptor acceptor{io};
  bool callersWaiting = false;
  std::set<std::shared_ptr<Connection>> open;
  Connections readable;
  Connections drained;  // were full, and take output again
  Connections written;
};

class Listener::Connection final : public Peer, public std::enable_shared_from_this<Connection> {
 public:
  Connection(State& state, tcp::socket socket) : state_(state), socket_(std::move(socket)) {
    asio::error_code ignored;
    socket_.non_blocking(true, ignored);
    socket_.set_option(tcp::no_delay(true), ignored);
    socket_.set_option(tcp::socket::keep_alive(true), ignored);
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

  void Flush() {
    flushRequested_ = false;
    if (!socket_.is_open()) return;
    asio::error_code error;
    unsent_.erase(0, socket_.write_some(asio::buffer(unsent_), error));
    if (closing_ || (error && error != asio::error::would_block)) return End();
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
    std::ranges::move(*frames, std::back_inserter(received_));
  }

  void RequestFlush() {
    if (!std::exchange(flushRequested_, true)) state_.written.push_back(shared_from_this());
  }

  void End() {
    closing_ = true;
    asio::error_code ignored;
    socket_.close(ignored);
    state_.observer.OnClosed(*this);
    state_.open.erase(shared_from_this());
  }

  State& state_;
  tcp::socket socket_;
  protocol::FrameReader reader_{protocol::FrameReader::Delivery::AtOnce};
  std::deque<protocol::Frame> received_;
  std::string unsent_;
  bool flushRequested_ = false;
  bool full_ = false;
  bool closing_ = false;
};

void Listener::State::AwaitCallers() {
  callersWaiting = false;
  acceptor.async_wait(tcp::acceptor::wait_read,
                      [this](const asio::error_code&) { callersWaiting = true; });
}

void Listener::State::AcceptCallers() {
  asio::error_code error;
  for (tcp::socket socket = acceptor.accept(error); !error; socket = acceptor.accept(error)) {
    const auto connection = std::make_shared<Connection>(*this, std::move(socket));
    open.insert(connection);
    observer.OnOpened(*connection);
    readable.push_back(connection);
  }
  AwaitCallers();
}

Listener::Listener(const std::string& address, int port, PeerObserver& observer)
    : state_(std::make_unique<State>(observer)) {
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

void Listener::Wait(Millis limit) {
  if (state_->readable.empty()) state_->io.run_one_for(limit);
}

bool Listener::Receive() {
  // The context stops whenever nothing is awaited, as when all that was awaited has just happened.
  state_->io.poll();
  state_->io.restart();
  const bool busy = state_->callersWaiting || !state_->readable.empty() || !state_->drained.empty();
  if (state_->callersWaiting) state_->AcceptCallers();
  for (const auto& connection : std::exchange(state_->drained, {})) connection->OnDrained();
  for (const auto& connection : std::exchange(state_->readable, {})) connection->Receive();
  return busy;
}

void Listener::Flush() {
  // Ending one connection may write to others.
  while (!state_->written.empty()) {
    for (const auto& connection : std::exchange(state_->written, {})) connection->Flush();
  }
}

}  // namespace server
