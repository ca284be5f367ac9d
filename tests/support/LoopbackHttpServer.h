/*
 * Runs a small HTTP responder on its own thread, so a test can point a client at a real socket and
 * choose the reply. The constructor opens the port and starts the thread, which takes one
 * connection at a time, reads the request head, records its path and then answers or holds the
 * connection open. The test thread changes the reply and reads the paths under the same mutex the
 * server uses. The destructor stops and joins the thread before it closes the sockets.
 */
#pragma once
// A one-thread HTTP server on 127.0.0.1 for tests of what crosses the network.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace dusk::test {

/// Answers every request with one status and body, or, when silent, takes connections and never answers. Both
/// may change between requests; the paths asked for are kept.
class LoopbackHttpServer {
 public:
  explicit LoopbackHttpServer(int status = 200, std::string body = "{}", bool silent = false)
      : status_(status), body_(std::move(body)), silent_(silent) {
    // The port is left at zero, so the system picks a free one and getsockname reads it back;
    // servers can thus run side by side.
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(listener_, 8) != 0 ||
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
      ADD_FAILURE() << "no loopback port to listen on: " << std::strerror(errno);
    port_ = ntohs(address.sin_port);
    // Started last, once the listener and port are set, because the thread uses the listener at
    // once.
    thread_ = std::thread([this] { Serve(); });
  }
  ~LoopbackHttpServer() {
    stop_ = true;
    // Joined before the closes, since the loop uses both the listener and the held connections.
    thread_.join();
    for (int c : held_) close(c);
    close(listener_);
  }

  // Also ends silence for later requests; connections already held stay unanswered.
  void Answer(int status, std::string body) {
    std::lock_guard guard(lock_);
    status_ = status;
    body_ = std::move(body);
    silent_ = false;
  }
  void Silent() {
    std::lock_guard guard(lock_);
    silent_ = true;
  }
  std::string Address() const { return "http://127.0.0.1:" + std::to_string(port_); }
  std::string Url(const std::string& path = "/config") const { return Address() + path; }
  int Requests() const {
    std::lock_guard guard(lock_);
    return static_cast<int>(paths_.size());
  }
  std::vector<std::string> Paths() const {
    // Returns a copy, so the caller can go through it while the server appends.
    std::lock_guard guard(lock_);
    return paths_;
  }

 private:
  void Serve() {
    while (!stop_) {
      pollfd p{listener_, POLLIN, 0};
      // The 20 ms timeout brings an idle loop back to check the stop flag.
      if (poll(&p, 1, 20) <= 0) continue;
      int client = accept(listener_, nullptr, nullptr);
      if (client < 0) continue;
      std::string request;
      char buffer[4096];
      // The head may arrive in pieces, so the blank line is sought in everything received so far.
      while (request.find("\r\n\r\n") == std::string::npos) {
        ssize_t n = recv(client, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        request.append(buffer, static_cast<size_t>(n));
      }
      std::lock_guard guard(lock_);
      // For "GET /config HTTP/1.1" the path starts at 4 and the next space is at 11, giving the
      // seven characters "/config".
      size_t start = request.find(' ') + 1;
      paths_.push_back(request.substr(start, request.find(' ', start) - start));
      if (silent_) {
        // Kept open so the client waits for a reply instead of seeing the connection close.
        held_.push_back(client);
        continue;
      }
      std::string response = "HTTP/1.1 " + std::to_string(status_) +
                             " Status\r\nContent-Length: " + std::to_string(body_.size()) +
                             "\r\nConnection: close\r\n\r\n" + body_;
      // One send may take only part of the response, so the loop continues from what was sent.
      // MSG_NOSIGNAL turns a departed client into an error return instead of a signal that would
      // end the test process.
      for (size_t sent = 0; sent < response.size();) {
        ssize_t n = send(client, response.data() + sent, response.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) break;
        sent += static_cast<size_t>(n);
      }
      close(client);
    }
  }

  mutable std::mutex lock_;
  int status_ = 200;
  std::string body_ = "{}";
  bool silent_ = false;
  std::vector<std::string> paths_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::vector<int> held_;
  std::thread thread_;
};

}  // namespace dusk::test
