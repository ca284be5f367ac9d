#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "TempFolder.h"
#include "engine/base/Files.h"
#include "engine/platform/Http.h"
#include "support/LoopbackHttpServer.h"

using namespace dusk;

namespace {

using TinyServer = dusk::test::LoopbackHttpServer;

/// A port nothing listens on: bound once to learn a free number, then closed.
int ClosedPort() {
  int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  EXPECT_EQ(bind(s, reinterpret_cast<sockaddr*>(&address), length), 0) << std::strerror(errno);
  EXPECT_EQ(getsockname(s, reinterpret_cast<sockaddr*>(&address), &length), 0) << std::strerror(errno);
  close(s);
  return ntohs(address.sin_port);
}

struct Outcome {
  int calls = 0;
  HttpResult result;
  std::thread::id thread;
  double seconds = 0;      ///< From the request to its callback.
  double longestPoll = 0;  ///< Seconds; the frame must never wait on the network.
};

/// Polls as a frame loop would, until the request calls back or `limit` seconds pass.
Outcome Fetch(Http& http, const std::string& url, double timeout, double limit = 5) {
  Outcome out;
  auto start = std::chrono::steady_clock::now();
  auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
  http.Get(url, timeout, [&](const HttpResult& r) {
    ++out.calls;
    out.result = r;
    out.thread = std::this_thread::get_id();
    out.seconds = elapsed();
  });
  while (out.calls == 0 && elapsed() < limit) {
    double before = elapsed();
    http.Poll();
    out.longestPoll = std::max(out.longestPoll, elapsed() - before);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  http.Poll();  // a second call must not come
  return out;
}

}  // namespace

TEST(Http, AnsweredRequestsGiveStatusAndBody) {
  const std::string big(300000, 'z');
  struct Case {
    int status;
    std::string body;
  };
  const Case cases[] = {{200, "{\"version\":3}"}, {404, "not here"}, {500, ""}, {200, big}};
  auto http = Http::Create();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    TinyServer server(c.status, c.body);
    Outcome out = Fetch(*http, server.Url(), 5);
    ASSERT_EQ(out.calls, 1);
    EXPECT_TRUE(out.result.answered);
    EXPECT_FALSE(out.result.timedOut);
    EXPECT_EQ(out.result.status, c.status);
    EXPECT_EQ(out.result.body, c.body);
    EXPECT_EQ(out.result.Succeeded(), c.status == 200);
    EXPECT_TRUE(out.result.error.empty()) << "a status is not a network error";
    EXPECT_EQ(out.thread, std::this_thread::get_id()) << "completions run on the polling thread";
  }
  EXPECT_EQ(http->Pending(), 0u);
}

TEST(Http, SilentServerTimesOutWithoutHoldingTheFrame) {
  TinyServer server(200, "", true);
  auto http = Http::Create();
  Outcome out = Fetch(*http, server.Url(), 0.3);
  ASSERT_EQ(out.calls, 1);
  EXPECT_FALSE(out.result.answered);
  EXPECT_TRUE(out.result.timedOut);
  EXPECT_FALSE(out.result.error.empty());
  EXPECT_GE(out.seconds, 0.29);
  EXPECT_LT(out.seconds, 2.0);
  EXPECT_LT(out.longestPoll, 0.05) << "Poll waited on the network";
  EXPECT_EQ(server.Requests(), 1);
}

TEST(Http, NetworkFailuresAreNotAnswers) {
  const std::pair<const char*, std::string> cases[] = {
      {"closed port", "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/config"},
      {"unknown scheme", "file:///etc/hostname"},
      {"empty address", ""},
  };
  auto http = Http::Create();
  for (const auto& [what, url] : cases) {
    SCOPED_TRACE(what);
    Outcome out = Fetch(*http, url, 2);
    ASSERT_EQ(out.calls, 1);
    EXPECT_FALSE(out.result.answered);
    EXPECT_FALSE(out.result.timedOut);
    EXPECT_EQ(out.result.status, 0);
    EXPECT_FALSE(out.result.error.empty());
    EXPECT_LT(out.seconds, 1.0);
  }
}

TEST(Http, CancelAllDropsRunningRequestsWithoutCallingBack) {
  TinyServer server(200, "", true);
  auto http = Http::Create();
  int calls = 0;
  http->Get(server.Url(), 5, [&](const HttpResult&) { ++calls; });
  http->Get("ftp://example.invalid/", 5, [&](const HttpResult&) { ++calls; });
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (server.Requests() == 0 && std::chrono::steady_clock::now() < until) http->Poll();
  ASSERT_EQ(server.Requests(), 1) << "the request was under way";
  EXPECT_EQ(http->Pending(), 1u) << "the refused one was reported by the first Poll";
  calls = 0;
  http->CancelAll();
  EXPECT_EQ(http->Pending(), 0u);
  for (int i = 0; i < 10; ++i) http->Poll();
  EXPECT_EQ(calls, 0);
}

TEST(Http, ACallbackMayStartTheNextRequest) {
  TinyServer server(200, "again");
  auto http = Http::Create();
  std::vector<std::string> bodies;
  http->Get(server.Url(), 5, [&](const HttpResult& first) {
    bodies.push_back(first.body);
    http->Get(server.Url("/second"), 5, [&](const HttpResult& second) { bodies.push_back(second.body); });
  });
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (bodies.size() < 2 && std::chrono::steady_clock::now() < until) {
    http->Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_EQ(bodies, (std::vector<std::string>{"again", "again"}));
}

namespace {

// A self-signed certificate for 127.0.0.1 and its key, made for this test alone; no authority vouches for it.
constexpr const char* kTestKey = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQg3Kucgy5vs+9HRLyM
dphbxsUGPACF4Z1Vx/4YLOg9rhChRANCAAS+KPuOZTYmn9yeIgkYUEegWYXthBqv
Fn/hhJ5OnSawT6OaOe6+gp6WdNY95muj5ybNNqZ6ABv5mJn6t/Pz7GHV
-----END PRIVATE KEY-----
)";
constexpr const char* kTestCertificate = R"(-----BEGIN CERTIFICATE-----
MIIBfzCCASWgAwIBAgIULn2H6DU465wdsonSQT5PGjl/S1owCgYIKoZIzj0EAwIw
FDESMBAGA1UEAwwJMTI3LjAuMC4xMCAXDTI2MTIyOTAzMDkzOFoYDzIxMjYxMjA1
MDMwOTM4WjAUMRIwEAYDVQQDDAkxMjcuMC4wLjEwWTATBgcqhkjOPQIBBggqhkjO
PQMBBwNCAAS+KPuOZTYmn9yeIgkYUEegWYXthBqvFn/hhJ5OnSawT6OaOe6+gp6W
dNY95muj5ybNNqZ6ABv5mJn6t/Pz7GHVo1MwUTAdBgNVHQ4EFgQUORGEbvj+Fbb/
Xx1mZI1a65uqzQ0wHwYDVR0jBBgwFoAUORGEbvj+Fbb/Xx1mZI1a65uqzQ0wDwYD
VR0TAQH/BAUwAwEB/zAKBggqhkjOPQQDAgNIADBFAiEAhD60B1ID/uB9lXAfrsim
F1xGunjBuwuU7fTO+VlxgaUCIClvGbtyRhQkEOZcrUnvAshHTXhhk5cXYLTuKL2w
DIf0
-----END CERTIFICATE-----
)";
// A one-connection TLS server: prints its port, then how the handshake with the client went.
constexpr const char* kTlsServer = R"(import socket, ssl, sys
context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(sys.argv[1], sys.argv[2])
server = socket.socket()
server.bind(("127.0.0.1", 0))
server.listen(1)
server.settimeout(5)
print(server.getsockname()[1], flush=True)
client, _ = server.accept()
try:
    tls = context.wrap_socket(client, server_side=True)
    tls.sendall(b"HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok")
    print("served", flush=True)
except ssl.SSLError as e:
    print("refused: " + e.reason, flush=True)
)";

std::string ReadLine(std::FILE* f) {
  char line[256] = {};
  return std::fgets(line, sizeof line, f) ? std::string(line) : std::string();
}

}  // namespace

TEST(Http, AnUntrustedCertificateIsRefused) {
  dusk::test::TempFolder folder;
  ASSERT_TRUE(WriteFileAtomic(folder / "server.py", kTlsServer));
  ASSERT_TRUE(WriteFileAtomic(folder / "cert.pem", kTestCertificate));
  ASSERT_TRUE(WriteFileAtomic(folder / "key.pem", kTestKey));
  std::string command = "python3 " + (folder / "server.py") + " " + (folder / "cert.pem") + " " + (folder / "key.pem");
  std::FILE* server = popen(command.c_str(), "r");
  ASSERT_TRUE(server);
  int port = std::atoi(ReadLine(server).c_str());
  ASSERT_GT(port, 0) << "the TLS server did not start";

  auto http = Http::Create();
  Outcome out = Fetch(*http, "https://127.0.0.1:" + std::to_string(port) + "/config", 5);
  std::string handshake = ReadLine(server);
  pclose(server);
  ASSERT_EQ(out.calls, 1);
  EXPECT_FALSE(out.result.answered);
  EXPECT_NE(out.result.error.find("certificate"), std::string::npos) << out.result.error;
  EXPECT_EQ(handshake.rfind("refused:", 0), 0u) << "the client did not check the certificate: " << handshake;
}
