/*
 * Runs HTTP GETs on curl's multi interface, driven by whichever thread calls Poll. Get builds a
 * Request and adds its easy handle to the multi handle; Poll lets curl move data, turns each
 * finished transfer into an HttpResult and then runs the callbacks. A request that cannot start
 * goes to a second list and is reported by the next Poll, so Get itself never calls back. Each
 * Request stays at one heap address while it moves between lists, because curl holds raw pointers
 * into it during the transfer.
 */
#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <exception>
#include <mutex>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/Http.h"

namespace dusk {
namespace {

struct Request {
  CURL* easy = nullptr;
  HttpCallback done;
  std::string body;
  char error[CURL_ERROR_SIZE] = {};
  /// Set when the request failed before reaching the network; delivered at the next Poll.
  std::string refusal;
};

// Curl may call this many times for one response, a piece at a time. Returning anything but the
// full byte count would make it abort the transfer with a write error.
size_t AppendBody(char* data, size_t size, size_t count, void* request) {
  static_cast<Request*>(request)->body.append(data, size * count);
  return size * count;
}

bool SpeaksHttp(const std::string& url) {
  auto startsWith = [&](const char* scheme) {
    size_t n = std::char_traits<char>::length(scheme);
    if (url.size() <= n) return false;
    for (size_t i = 0; i < n; ++i)
      if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    return true;
  };
  return startsWith("http://") || startsWith("https://");
}

class CurlHttp final : public Http {
 public:
  CurlHttp() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi_ = curl_multi_init();
  }

  ~CurlHttp() override {
    // Easy handles have to be removed and freed before the multi handle they belong to.
    CancelAll();
    curl_multi_cleanup(multi_);
  }

  void Get(const std::string& url, double timeoutSeconds, HttpCallback done) override {
    auto request = std::make_unique<Request>();
    request->done = std::move(done);
    if (!SpeaksHttp(url)) {
      request->refusal = "only http and https addresses are fetched: \"" + url + "\"";
      refused_.push_back(std::move(request));
      return;
    }
    CURL* easy = request->easy = curl_easy_init();
    // Curl takes a time-out of 0 as no limit, so zero and negative values are raised to one
    // millisecond; 2.5 seconds becomes 2500.
    long timeoutMs = std::lround(std::max(timeoutSeconds, 0.001) * 1000.0);
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // SpeaksHttp sees only the first address, so redirects need their own limit to the same two
    // schemes.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);  // time-outs without signals, which the game does not own
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Duskline");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, request.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, request->error);
    CURLMcode added = curl_multi_add_handle(multi_, easy);
    if (added != CURLM_OK) {
      request->refusal = curl_multi_strerror(added);
      // The multi handle did not take it, so it is freed without being removed first; running_
      // holds only handles that were added.
      curl_easy_cleanup(easy);
      request->easy = nullptr;
      refused_.push_back(std::move(request));
      return;
    }
    running_.push_back(std::move(request));
  }

  void Poll() override {
    std::vector<std::pair<std::unique_ptr<Request>, HttpResult>> finished;
    for (auto& request : refused_) {
      HttpResult result;
      result.error = request->refusal;
      finished.emplace_back(std::move(request), std::move(result));
    }
    refused_.clear();

    int stillRunning = 0;
    curl_multi_perform(multi_, &stillRunning);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
      if (message->msg != CURLMSG_DONE) continue;
      std::unique_ptr<Request> request = Take(message->easy_handle);
      // The message does not survive the removal of its handle, so the result code is passed by
      // value before Finish removes it.
      HttpResult result = Finish(*request, message->data.result);
      finished.emplace_back(std::move(request), std::move(result));
    }
    // Callbacks run last, so that one starting a new request or cancelling all finds the lists in order.
    for (auto& [request, result] : finished) {
      // The finished requests have already left the lists, so an exception that got out here would
      // lose the callbacks still to run.
      try {
        request->done(result);
      } catch (const std::exception& e) {
        log::Exception("an HTTP completion failed: {}", e.what());
      }
    }
  }

  void CancelAll() override {
    for (auto& request : running_) {
      curl_multi_remove_handle(multi_, request->easy);
      curl_easy_cleanup(request->easy);
    }
    running_.clear();
    // Refused requests hold no easy handle, so dropping them is enough.
    refused_.clear();
  }

  size_t Pending() const override { return running_.size() + refused_.size(); }

 private:
  std::unique_ptr<Request> Take(CURL* easy) {
    for (auto it = running_.begin(); it != running_.end(); ++it) {
      if ((*it)->easy != easy) continue;
      std::unique_ptr<Request> request = std::move(*it);
      running_.erase(it);
      return request;
    }
    return nullptr;
  }

  /// The outcome of a finished transfer; releases its handle.
  HttpResult Finish(Request& request, CURLcode code) {
    HttpResult result;
    // Any HTTP status counts as answered: a 404 still ends in CURLE_OK, and the caller tells it
    // apart by the status.
    result.answered = code == CURLE_OK;
    result.timedOut = code == CURLE_OPERATION_TIMEDOUT;
    if (result.answered) {
      long status = 0;
      curl_easy_getinfo(request.easy, CURLINFO_RESPONSE_CODE, &status);
      result.status = static_cast<int>(status);
      result.body = std::move(request.body);
    } else {
      // The buffer's text is more specific than the general one for the code, but curl may leave
      // it empty.
      result.error = request.error[0] ? request.error : curl_easy_strerror(code);
    }
    curl_multi_remove_handle(multi_, request.easy);
    curl_easy_cleanup(request.easy);
    request.easy = nullptr;
    return result;
  }

  CURLM* multi_ = nullptr;
  std::vector<std::unique_ptr<Request>> running_;  ///< In the order they were started.
  std::vector<std::unique_ptr<Request>> refused_;  ///< Failed before the network; reported at the next Poll.
};

}  // namespace

std::unique_ptr<Http> Http::Create() { return std::make_unique<CurlHttp>(); }

}  // namespace dusk
