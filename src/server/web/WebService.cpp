#include "server/web/WebService.h"

#include <fmt/format.h>
#include <httplib.h>

#include <condition_variable>
#include <future>
#include <mutex>

#include "rules/Log.h"
#include "server/Failure.h"
#include "server/web/GuardedHttp.h"

namespace server {
namespace {

constexpr std::size_t kMaxRequestSize = 4096;
constexpr int kNotFound = 404;
constexpr int kTooManyRequests = 429;
constexpr int kServerError = 500;
constexpr int kBusy = 503;

using Servlet = std::string (Servlets::*)(const Servlets::Form&) const;
struct Route {
  const char* name;
  Servlet servlet;
  bool hashes = false;  // a password
};
constexpr Route kServlets[] = {
    {"AddUserServlet", &Servlets::Register, true},
    {"UserServlet", &Servlets::LogIn, true},
    {"GetServers", &Servlets::ListServers},
    {"VersionServlet", &Servlets::Version},
    {"ValidateIdfa", &Servlets::ValidateDevice},
    {"GetInvitationServelt", &Servlets::RedeemGiftCode},
};

// Hashing a password is slow and takes 64 MB on purpose. Only a few hash at once, and those that
// hash or wait for it hold only a few of the workers, so the other servlets always answer.
class PasswordLane {
 public:
  static constexpr int kHashers = 2;
  static constexpr int kInLane = 16;

  struct Leaver {
    void operator()(PasswordLane* lane) const { lane->Leave(); }
  };
  // Leaves the lane when it ends.
  using Pass = std::unique_ptr<PasswordLane, Leaver>;

  // Waits for a turn to hash. None when the lane is full: the request is to be refused at once.
  Pass Enter() {
    std::unique_lock lock(mutex_);
    if (inLane_ >= kInLane) return nullptr;
    ++inLane_;
    turn_.wait(lock, [this] { return hashing_ < kHashers; });
    ++hashing_;
    return Pass(this);
  }

 private:
  void Leave() {
    {
      const std::scoped_lock lock(mutex_);
      --hashing_;
      --inLane_;
    }
    turn_.notify_one();
  }

  std::mutex mutex_;
  std::condition_variable turn_;
  int inLane_ = 0;
  int hashing_ = 0;
};

// The address listened on or, when that is every address, the one the caller has used.
std::string HostOf(const httplib::Request& request, const std::string& address) {
  const std::string host = request.get_header_value("Host");
  if (host.empty() || (address != "0.0.0.0" && address != "::")) return address;
  return host.starts_with('[') ? host.substr(1, host.find(']') - 1)
                               : host.substr(0, host.find(':'));
}

// The library's default would let a second server share the port unnoticed.
void AllowQuickRestart(socket_t socket) {
  const int yes = 1;
  setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

// The library would wait for a body that such a request never sends.
bool IsPostWithoutBody(const httplib::Request& request) {
  return request.method == "POST" && !request.has_header("Content-Length") &&
         !request.has_header("Transfer-Encoding");
}

}  // namespace

struct WebService::State {
  void Configure();
  void Bind();
  void ServeServlet(const httplib::Request& request, httplib::Response& response) const;
  void ServeReplay(const httplib::Request& request, httplib::Response& response) const;

  const Settings& settings;
  const std::filesystem::path replayFolder;
  const Servlets servlets;
  mutable PasswordLane passwords;
  GuardedHttp http;
  int port = 0;
  std::future<bool> serving;
};

void WebService::State::Configure() {
  using Routing = httplib::Server::HandlerResponse;
  http.set_socket_options(AllowQuickRestart);
  http.set_tcp_nodelay(true);
  http.set_payload_max_length(kMaxRequestSize);

  http.Post("/war/.*", std::bind_front(&State::ServeServlet, this));
  http.set_pre_routing_handler([this](const auto& request, auto& response) {
    if (!IsPostWithoutBody(request)) return Routing::Unhandled;
    ServeServlet(request, response);
    return Routing::Handled;
  });
  // The pattern admits plain file names only, so no path leads out of the folder.
  http.Get(R"(/war/battle/([0-9a-f-]{1,64}\.replay))", std::bind_front(&State::ServeReplay, this));
}

void WebService::State::Bind() {
  port = settings.webPort;
  if (port == 0) {
    port = http.bind_to_any_port(settings.address);
  } else if (!http.bind_to_port(settings.address, port)) {
    port = -1;
  }
  if (port < 0) {
    throw Failure(fmt::format("cannot listen for web requests on {} port {}: {}", settings.address,
                              settings.webPort, std::generic_category().message(errno)));
  }
}

void WebService::State::ServeServlet(const httplib::Request& request,
                                     httplib::Response& response) const {
  for (const auto& [name, servlet, hashes] : kServlets) {
    if (request.path != fmt::format("/war/{}", name)) continue;
    const PasswordLane::Pass pass = hashes ? passwords.Enter() : nullptr;
    if (hashes && !pass) {
      response.status = kBusy;
      return;
    }
    try {
      const Servlets::Form form{request.params, HostOf(request, settings.address),
                                request.remote_addr};
      response.set_content((servlets.*servlet)(form), "application/json");
    } catch (const Servlets::Throttled&) {
      response.status = kTooManyRequests;
    } catch (const Failure& failure) {
      qz::LogError("{}: {}", name, failure.what());
      response.status = kServerError;
    }
    return;
  }
  response.status = kNotFound;
}

void WebService::State::ServeReplay(const httplib::Request& request,
                                    httplib::Response& response) const {
  std::ifstream file(replayFolder / request.matches[1].str(), std::ios::binary);
  if (!file) {
    response.status = kNotFound;
    return;
  }
  response.set_content(std::string(std::istreambuf_iterator<char>(file), {}),
                       "application/octet-stream");
}

WebService::WebService(const Settings& settings, int gamePort, std::filesystem::path replayFolder,
                       GameAccess access)
    : state_(new State{settings, std::move(replayFolder),
                       Servlets(settings, gamePort, std::move(access))}) {
  state_->Configure();
  state_->Bind();
  state_->serving =
      std::async(std::launch::async, [this] { return state_->http.listen_after_bind(); });
}

WebService::~WebService() {
  // A stop that comes before the serving has begun would be missed.
  while (!state_->http.is_running() &&
         state_->serving.wait_for(std::chrono::milliseconds(1)) == std::future_status::timeout) {
  }
  state_->http.Stop();
  state_->serving.wait();
}

int WebService::Port() const { return state_->port; }

}  // namespace server
