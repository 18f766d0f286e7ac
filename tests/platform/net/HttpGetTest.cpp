#include "platform/net/HttpGet.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/MainThreadDispatcher.h"
#include "support/ConfigServer.h"

namespace platform {
namespace {

using testing_support::ConfigServer;
using Outcome = HttpResult::Outcome;

constexpr HttpGet::Limits kShort{500, 1500, 1 << 20};

// Starts a GET and runs the main-thread queue once the worker is done, as the next frame would.
std::optional<HttpResult> GetAndDeliver(const std::string& url, HttpGet::Limits limits = kShort) {
  std::optional<HttpResult> got;
  auto get = HttpGet::Start(url, limits, [&](HttpResult r) { got = std::move(r); });
  get->Wait();
  EXPECT_FALSE(got) << "the result waits for the main thread";
  engine::MainThreadDispatcher::Drain();
  return got;
}

TEST(HttpGetTest, EachServerBehaviourEndsInItsOutcome) {
  const std::string doc = R"({"entries": {"a": "1"}})";
  struct Case {
    ConfigServer::Mode mode;
    Outcome outcome;
    long status;
  };
  const Case cases[] = {
      {ConfigServer::Mode::Ok, Outcome::Ok, 200},
      {ConfigServer::Mode::NotFound, Outcome::Failed, 404},
      {ConfigServer::Mode::Hang, Outcome::TimedOut, 0},
      {ConfigServer::Mode::Garbage, Outcome::Ok, 200},  // any body is a body to HTTP
      {ConfigServer::Mode::Cut, Outcome::Failed, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    ConfigServer server(c.mode, doc);
    std::optional<HttpResult> r = GetAndDeliver(server.url());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->outcome, c.outcome) << r->error;
    EXPECT_EQ(r->status, c.status);
    EXPECT_EQ(server.requests(), 1);
    if (c.mode == ConfigServer::Mode::Ok) {
      EXPECT_EQ(r->body, doc);
    }
    if (c.outcome != Outcome::Ok) {
      EXPECT_TRUE(r->body.empty()) << "a failed transfer hands over no partial body";
      EXPECT_FALSE(r->error.empty());
    }
  }
}

TEST(HttpGetTest, RefusesOtherSchemesAndOversizedAnswersWithoutAPartialBody) {
  for (const char* url : {"ftp://127.0.0.1/config.json", "file:///etc/passwd", "", "127.0.0.1/config.json"}) {
    SCOPED_TRACE(url);
    std::optional<HttpResult> r = GetAndDeliver(url);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->outcome, Outcome::Failed);
  }
  ConfigServer server(ConfigServer::Mode::Ok, std::string(4096, ' ') + "{}");
  std::optional<HttpResult> r = GetAndDeliver(server.url(), {500, 1500, 1024});
  ASSERT_TRUE(r);
  EXPECT_EQ(r->outcome, Outcome::Failed);
  EXPECT_TRUE(r->body.empty());
}

TEST(HttpGetTest, ACancelledOrDestroyedRequestNeverCallsBack) {
  ConfigServer server(ConfigServer::Mode::Hang);
  int calls = 0;
  auto cancelled = HttpGet::Start(server.url(), {500, 60000, 1 << 20}, [&](HttpResult) { ++calls; });
  auto dropped = HttpGet::Start(server.url(), {500, 60000, 1 << 20}, [&](HttpResult) { ++calls; });
  cancelled->Cancel();
  server.Release();
  cancelled->Wait();
  dropped.reset();  // stops and joins, well before its minute-long time-out
  engine::MainThreadDispatcher::Drain();
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace platform
