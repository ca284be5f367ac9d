#pragma once
// Asynchronous HTTP GET, driven from the frame: Poll does the network work that is ready and returns at once, and
// the completions run inside it, on the thread that polls. No thread ever waits on the network for the frame.
// Only http and https are spoken; https certificates and host names are checked.

#include <functional>
#include <memory>
#include <string>

namespace dusk {

struct HttpResult {
  bool answered = false;  ///< A response came back; `status` says which. False for every network failure.
  bool timedOut = false;  ///< Not answered within the request's time-out.
  int status = 0;         ///< HTTP status code when answered.
  std::string body;       ///< The response body as it came, whatever the status.
  std::string error;      ///< What went wrong when not answered.

  bool Succeeded() const { return answered && status >= 200 && status < 300; }
};

using HttpCallback = std::function<void(const HttpResult&)>;

class Http {
 public:
  static std::unique_ptr<Http> Create();
  /// Cancels what is still running, without calling back.
  virtual ~Http() = default;

  /// Starts a GET. `done` runs exactly once, in a later Poll, unless the request is cancelled. An address that is not
  /// http or https fails there without anything being sent.
  virtual void Get(const std::string& url, double timeoutSeconds, HttpCallback done) = 0;
  /// Advances every request and runs the callbacks of those that finished. Call once a frame.
  virtual void Poll() = 0;
  /// Drops every running request; their callbacks never run (used on quit).
  virtual void CancelAll() = 0;
  /// Requests started and not yet called back or cancelled.
  virtual size_t Pending() const = 0;
};

}  // namespace dusk
