/*
 * Takes over the library's handling of an accepted socket, to bound the time and load that a
 * caller can cost. Enter counts the socket against its address, a DeadlineStream serves one
 * request, and Leave uncounts it before the socket is closed. The stream's waits go through Await,
 * which polls in short slices and gives up at its time limit or once stopping_ is set. Streams
 * hold that flag by reference, so the server must outlive them.
 */
#include "server/web/GuardedHttp.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>

#include "rules/Log.h"

namespace server {
namespace {

using Time = std::chrono::steady_clock;
using std::chrono::milliseconds;

// How often a wait looks whether the server is stopping.
constexpr milliseconds kWaitSlice{100};
constexpr std::size_t kBufferSize = 4096;

std::pair<std::string, int> AddressOf(const sockaddr_storage& address) {
  std::array<char, INET6_ADDRSTRLEN> text{};
  if (address.ss_family == AF_INET6) {
    const auto& ip6 = reinterpret_cast<const sockaddr_in6&>(address);
    inet_ntop(AF_INET6, &ip6.sin6_addr, text.data(), text.size());
    return {text.data(), ntohs(ip6.sin6_port)};
  }
  const auto& ip4 = reinterpret_cast<const sockaddr_in&>(address);
  inet_ntop(AF_INET, &ip4.sin_addr, text.data(), text.size());
  return {text.data(), ntohs(ip4.sin_port)};
}

// Ask is getpeername or getsockname, which share a signature; when it fails, the result is an
// empty address and port 0.
template <auto Ask>
std::pair<std::string, int> EndOf(int socket) {
  sockaddr_storage address{};
  socklen_t size = sizeof address;
  if (Ask(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0) return {};
  return AddressOf(address);
}

// The request's bytes, read against one deadline for the whole of it, however they trickle in.
class DeadlineStream final : public httplib::Stream {
 public:
  DeadlineStream(int socket, const std::atomic<bool>& stopping)
      : socket_(socket), stopping_(stopping), deadline_(Time::now() + HttpLimits::kRequestTime) {}

  // Buffered bytes count as readable at once, since poll would not report what recv has already
  // taken from the socket.
  bool is_readable() const override { return start_ < end_ || Await(POLLIN, deadline_); }
  bool is_writable() const override { return Await(POLLOUT, Time::now() + HttpLimits::kWriteWait); }

  ssize_t read(char* bytes, size_t size) override {
    // Refills only once the buffer is used up, so no unread byte is overwritten. With 300 bytes
    // received and 100 asked for, start_ moves to 100 and the other 200 need no recv.
    if (start_ == end_) {
      if (!Await(POLLIN, deadline_)) return -1;
      const ssize_t got = recv(socket_, buffer_.data(), buffer_.size(), 0);
      if (got <= 0) return got;
      start_ = 0;
      end_ = static_cast<std::size_t>(got);
    }
    const std::size_t taken = std::min(size, end_ - start_);
    std::copy_n(buffer_.data() + start_, taken, bytes);
    start_ += taken;
    return static_cast<ssize_t>(taken);
  }

  ssize_t write(const char* bytes, size_t size) override {
    if (!is_writable()) return -1;
    // With MSG_NOSIGNAL, sending to a caller that has gone returns an error instead of raising
    // SIGPIPE, which by default ends the process.
    return send(socket_, bytes, size, MSG_NOSIGNAL);
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    std::tie(ip, port) = EndOf<getpeername>(socket_);
  }
  void get_local_ip_and_port(std::string& ip, int& port) const override {
    std::tie(ip, port) = EndOf<getsockname>(socket_);
  }
  socket_t socket() const override { return socket_; }

 private:
  bool Await(short event, Time::time_point until) const {
    pollfd ready{.fd = socket_, .events = event, .revents = 0};
    for (Time::time_point now = Time::now(); now < until && !stopping_; now = Time::now()) {
      // Rounds up, because a remaining 0.4 ms cut to 0 would make poll return at once and the loop
      // spin until the deadline.
      const auto slice = std::min(std::chrono::ceil<milliseconds>(until - now), kWaitSlice);
      const int found = poll(&ready, 1, static_cast<int>(slice.count()));
      if (found != 0) return found > 0;
    }
    return false;
  }

  const int socket_;
  const std::atomic<bool>& stopping_;
  const Time::time_point deadline_;
  std::array<char, kBufferSize> buffer_{};
  std::size_t start_ = 0;
  std::size_t end_ = 0;
};

}  // namespace

GuardedHttp::GuardedHttp() {
  new_task_queue = [] { return new httplib::ThreadPool(HttpLimits::kWorkers); };
  set_keep_alive_max_count(1);  // an idle connection would tie up a worker
}

void GuardedHttp::Stop() {
  // Set first, so that waits in progress give up within a slice while the library stops.
  stopping_ = true;
  stop();
}

bool GuardedHttp::process_and_close_socket(socket_t socket) {
  const std::string address = EndOf<getpeername>(socket).first;
  bool served = false;
  if (Enter(address)) {
    DeadlineStream stream(socket, stopping_);
    bool closed = false;
    served = process_request(stream, true, closed, [](httplib::Request&) {});
    Leave(address);
  }
  shutdown(socket, SHUT_RDWR);
  close(socket);
  return served;
}

bool GuardedHttp::Enter(const std::string& address) {
  const std::scoped_lock lock(mutex_);
  int& count = inService_[address];
  // A new address starts at 0, so its fifth simultaneous request finds 4 and is turned away.
  if (count >= HttpLimits::kRequestsPerAddress) {
    qz::LogDebug("refused a web request: its address has {} in service", count);
    return false;
  }
  ++count;
  return true;
}

void GuardedHttp::Leave(const std::string& address) {
  const std::scoped_lock lock(mutex_);
  // Erasing at 0 keeps entries only for addresses with a request in service.
  if (--inService_.at(address) == 0) inService_.erase(address);
}

}  // namespace server
