/*
 * Runs requests side by side on one libcurl multi handle. Send wraps a request in a Transfer and
 * files it in the pool under its easy handle; Poll, called on the global update, moves all
 * transfers forward and finishes those that libcurl reports as done. A transfer leaves the pool
 * either there or when its token is dropped, and its destructor then detaches it from the multi
 * handle.
 */
#include "client/net/HttpClient.h"

#include <curl/curl.h>

#include "client/app/App.h"
#include "client/app/Services.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr double kMillisecondsPerSecond = 1000;

}  // namespace

// One request, which is under way for as long as this object lives.
class HttpClient::Transfer {
 public:
  Transfer(CURLM* multi, const HttpRequest& request, Callback callback)
      : multi_(multi),
        url_(request.url),
        maxBytes_(request.maxBytes),
        onProgress_(request.onProgress),
        callback_(std::move(callback)) {
    CURL* handle = GetHandle();
    curl_easy_setopt(handle, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // Abandoning a request must not wait for its name look-up.
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
    // A timeout of 10 becomes 10000. It must be at least 0.001, since smaller values are cut to 0,
    // which libcurl takes as no limit.
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS,
                     static_cast<long>(request.timeout * kMillisecondsPerSecond));
    // Refused at once when the length is announced, and while it arrives when it is not.
    curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes_));
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
    // libcurl makes its own copy of the form, because the request may be gone before the transfer
    // ends.
    if (request.form) curl_easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, request.form->c_str());
    curl_multi_add_handle(multi_, handle);
  }
  // libcurl wants a handle detached before it is cleaned up; handle_ does the clean-up just after
  // this body.
  ~Transfer() { curl_multi_remove_handle(multi_, GetHandle()); }

  CURL* GetHandle() const { return handle_.get(); }

  void Finish(CURLcode result) {
    // Covers failures of the transfer only, and drops any part of the body that came in. A status
    // such as 404 counts as a result and reaches the callback with its body.
    if (result != CURLE_OK) {
      LogWarning("No answer from {}: {}", url_, curl_easy_strerror(result));
      callback_({});
      return;
    }
    long status = 0;
    curl_easy_getinfo(GetHandle(), CURLINFO_RESPONSE_CODE, &status);
    callback_({static_cast<int>(status), std::move(body_)});
  }

 private:
  static size_t Receive(char* bytes, size_t size, size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    // The body never exceeds maxBytes_, so the subtraction cannot wrap. With a limit of 100 and 90
    // bytes held, 10 more fit and 11 do not.
    if (size * count > transfer.maxBytes_ - transfer.body_.size()) {
      LogWarning("The answer from {} is longer than {} bytes", transfer.url_, transfer.maxBytes_);
      return 0;  // fails the transfer
    }
    transfer.body_.append(bytes, size * count);
    if (transfer.onProgress_) transfer.onProgress_(transfer.body_.size());
    return size * count;
  }

  CURLM* multi_;
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle_{curl_easy_init(), curl_easy_cleanup};
  std::string url_;
  std::string body_;
  std::size_t maxBytes_;
  std::function<void(size_t)> onProgress_;
  Callback callback_;
};

struct HttpClient::Pool {
  // Must stay above transfers: members are destroyed in reverse order, and each Transfer still
  // needs the multi handle in its destructor.
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(),
                                                              curl_multi_cleanup};
  std::map<CURL*, std::shared_ptr<Transfer>> transfers;
};

HttpClient::HttpClient() {
  // Static, so a client built again after a restart does not repeat the global set-up.
  [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
  pool_ = std::make_shared<Pool>();
  poll_ = qz::scheduleUpdateGlobal([this](double /*seconds*/) { Poll(); });
}

HttpClient::~HttpClient() = default;

HttpClient& HttpClient::GetInstance() { return *App::Get().http; }

Token HttpClient::Send(const HttpRequest& request, Callback callback) {
  const auto transfer =
      std::make_shared<Transfer>(pool_->multi.get(), request, std::move(callback));
  pool_->transfers[transfer->GetHandle()] = transfer;
  // Weak pointers make a late token harmless: after the transfer has ended it erases nothing, even
  // if a newer transfer has been given the same handle address.
  return Token([weakPool = std::weak_ptr(pool_), weakTransfer = std::weak_ptr(transfer)] {
    const auto pool = weakPool.lock();
    const auto underWay = weakTransfer.lock();
    if (pool && underWay) pool->transfers.erase(underWay->GetHandle());
  });
}

void HttpClient::Poll() {
  if (pool_->transfers.empty()) return;
  int remaining = 0;
  curl_multi_perform(pool_->multi.get(), &remaining);
  // A transfer that a callback abandons takes its message with it.
  while (const CURLMsg* message = curl_multi_info_read(pool_->multi.get(), &remaining)) {
    // Taken out of the map first, so the callback may send or abandon requests while this node
    // keeps the transfer alive until Finish returns.
    const auto finished = pool_->transfers.extract(message->easy_handle);
    if (finished) finished.mapped()->Finish(message->data.result);
  }
}

}  // namespace client
