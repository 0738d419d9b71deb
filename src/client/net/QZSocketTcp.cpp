#include "client/net/QZSocketTcp.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <future>
#include <thread>

#include "client/app/Services.h"
#include "engine/core/Log.h"

namespace client {
namespace {

using asio::ip::tcp;
using Address = std::optional<asio::ip::address>;

constexpr size_t kReadSize = 16 * 1024;
// A peer that never stops sending must not keep a poll from returning: the frames read so far
// are handled before the next part is read.
constexpr size_t kMostReadPerPoll = 256 * 1024;

// Blocks. IPv6 is chosen whenever the name has such an address.
Address LookUp(const std::string& host) {
  asio::io_context context;
  asio::error_code error;
  Address chosen;
  for (const auto& entry : tcp::resolver(context).resolve(host, "", error)) {
    if (entry.endpoint().address().is_v6()) return entry.endpoint().address();
    if (!chosen) chosen = entry.endpoint().address();
  }
  return chosen;
}

// A name is looked up on a thread that nobody joins, so that giving up never waits for it.
std::future<Address> StartLookUp(const std::string& host) {
  std::promise<Address> promise;
  std::future<Address> address = promise.get_future();
  asio::error_code notLiteral;
  const auto literal = asio::ip::make_address(host, notLiteral);
  if (notLiteral) {
    std::thread([host, result = std::move(promise)]() mutable {
      result.set_value(LookUp(host));
    }).detach();
  } else {
    promise.set_value(literal);
  }
  return address;
}

}  // namespace

// The operating system's side of the connection.
class QZSocketTcp::Stream {
 public:
  Stream(const std::string& host, int port) : port_(port), lookUp_(StartLookUp(host)) {}

  // Takes the attempt one step further, starting over after a refusal. True once it is open.
  bool TryToOpen() {
    if (lookUp_.valid() && lookUp_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
      address_ = lookUp_.get();
    }
    if (address_ && !socket_.is_open()) StartConnecting();
    context_.restart();
    context_.poll();
    return open_;
  }

  void Write(std::string_view bytes) {
    unwritten_ += bytes;
    asio::error_code error;
    while (open_ && !unwritten_.empty() && !error) {
      unwritten_.erase(0, socket_.write_some(asio::buffer(unwritten_), error));
    }
    // What the peer sent before it went away can still be read.
    writeFailed_ = writeFailed_ || IsFatal(error);
  }

  // What is ready, up to a poll's share.
  std::string Read() {
    std::string bytes;
    std::array<char, kReadSize> buffer;
    asio::error_code error;
    while (open_ && !error && bytes.size() < kMostReadPerPoll) {
      bytes.append(buffer.data(), socket_.read_some(asio::buffer(buffer), error));
    }
    if (IsFatal(error) || writeFailed_) Close();
    return bytes;
  }

  void Close() {
    open_ = false;
    asio::error_code ignored;
    socket_.close(ignored);
  }

  bool IsOpen() const { return open_; }

 private:
  static bool IsFatal(asio::error_code error) { return error && error != asio::error::would_block; }

  void StartConnecting() {
    socket_.async_connect(tcp::endpoint(*address_, port_), [this](asio::error_code error) {
      if (!error) socket_.non_blocking(true, error);
      // Commands are small and must leave at once.
      if (!error) socket_.set_option(tcp::no_delay(true), error);
      open_ = !error;
      if (error) Close();
    });
  }

  int port_;
  std::future<Address> lookUp_;
  Address address_;
  asio::io_context context_;
  tcp::socket socket_{context_};
  bool open_ = false;
  bool writeFailed_ = false;
  std::string unwritten_;
};

QZSocketTcp::QZSocketTcp(std::string host, int port, Callback callback)
    : host_(std::move(host)), port_(port), callback_(std::move(callback)) {
  if (host_.empty() || port_ == 0) LogWarning("A socket needs a host and a port");
}

QZSocketTcp::~QZSocketTcp() = default;

void QZSocketTcp::connect() {
  if (state_ != State::Idle) {
    LogError("The socket is connecting or connected already");
    return;
  }
  state_ = State::Connecting;
  connectingTime_ = 0;
  stream_ = std::make_unique<Stream>(host_, port_);
  stream_->TryToOpen();
  poll_ = qz::scheduleUpdateGlobal([this](double seconds) { Poll(seconds); });
  Report(Event::Connecting);
}

double QZSocketTcp::getTime() { return qz::Now(); }

void QZSocketTcp::send(std::string_view bytes) {
  if (state_ == State::Connected) {
    stream_->Write(bytes);
  } else {
    LogError("Dropped {} bytes: the socket is not connected", bytes.size());
  }
}

void QZSocketTcp::close() {
  if (state_ == State::Connecting) {
    LogError("The socket is still connecting and cannot close");
  } else if (state_ == State::Connected) {
    stream_->Close();
  }
}

// A poll makes one report at most, as its last step: the owner may destroy the socket in it.
void QZSocketTcp::Poll(double seconds) {
  if (state_ == State::Connecting) {
    PollAttempt(seconds);
  } else {
    PollStream();
  }
}

void QZSocketTcp::PollAttempt(double seconds) {
  connectingTime_ += seconds;
  if (stream_->TryToOpen()) {
    state_ = State::Connected;
    Report(Event::Connected);
  } else if (connectingTime_ >= CONNECT_TIMEOUT) {
    Stop();
    Report(Event::Failed);
  }
}

void QZSocketTcp::PollStream() {
  stream_->Write({});
  const std::string bytes = stream_->Read();
  if (!bytes.empty()) {
    Report(Event::Data, bytes);
  } else if (!stream_->IsOpen()) {
    Stop();
    Report(Event::Closed);
  }
}

void QZSocketTcp::Stop() {
  state_ = State::Idle;
  stream_.reset();
  poll_.Cancel();
}

void QZSocketTcp::Report(Event event, std::string_view bytes) {
  const Callback callback = callback_;  // outlives the socket
  callback(event, bytes);
}

}  // namespace client
