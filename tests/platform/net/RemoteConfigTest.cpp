#include "platform/net/RemoteConfig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/MainThreadDispatcher.h"
#include "platform/json/JsonError.h"
#include "support/ConfigServer.h"

namespace platform {
namespace {

using testing_support::ConfigServer;
using Value = RemoteConfig::Value;
using Status = RemoteConfig::LastFetchStatus;

TEST(RemoteConfigValueTest, TextConvertsToEachKindOrThrows) {
  struct Case {
    const char* text;
    std::optional<int64_t> whole;
    std::optional<double> number;
    std::optional<bool> flag;
  };
  const Case cases[] = {
      {"0", 0, 0.0, false},
      {"1", 1, 1.0, true},
      {"4294967298", 4294967298LL, 4294967298.0, std::nullopt},
      {"-7", -7, -7.0, std::nullopt},
      {"+7", 7, 7.0, std::nullopt},
      {"0.4", std::nullopt, 0.4, std::nullopt},
      {"1e3", std::nullopt, 1000.0, std::nullopt},
      {"true", std::nullopt, std::nullopt, true},
      {"FALSE", std::nullopt, std::nullopt, false},
      {"Yes", std::nullopt, std::nullopt, true},
      {"off", std::nullopt, std::nullopt, false},
      {"maybe", std::nullopt, std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt, std::nullopt},
      {" 1", std::nullopt, std::nullopt, std::nullopt},
      {"1 ", std::nullopt, std::nullopt, std::nullopt},
      {"99999999999999999999", std::nullopt, 1e20, std::nullopt},
      {"0x10", std::nullopt, std::nullopt, std::nullopt},
      {"-0X1p3", std::nullopt, std::nullopt, std::nullopt},
      {"1e999", std::nullopt, std::nullopt, std::nullopt},
      {"++1", std::nullopt, std::nullopt, std::nullopt},
      {"+ 1", std::nullopt, std::nullopt, std::nullopt},
      {"-1.5e-2", std::nullopt, -0.015, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const Value v{c.text};
    EXPECT_TRUE(v.present());
    EXPECT_EQ(v.StringValue(), c.text);
    if (c.whole) EXPECT_EQ(v.LongValue(), *c.whole);
    else EXPECT_THROW((void)v.LongValue(), RemoteConfig::ConversionError);
    if (c.number) EXPECT_DOUBLE_EQ(v.DoubleValue(), *c.number);
    else EXPECT_THROW((void)v.DoubleValue(), RemoteConfig::ConversionError);
    if (c.flag) EXPECT_EQ(v.BooleanValue(), *c.flag);
    else EXPECT_THROW((void)v.BooleanValue(), RemoteConfig::ConversionError);
  }
  // Spelled infinities and NaN read as doubles; whether they are usable is the caller's call.
  EXPECT_TRUE(std::isinf(Value("inf").DoubleValue()));
  EXPECT_TRUE(std::isnan(Value("nan").DoubleValue()));
  EXPECT_FALSE(Value().present());
}

TEST(RemoteConfigDocumentTest, OnlyTextEntriesOfAnEntriesObjectCount) {
  auto entries = RemoteConfig::ParseDocument(
      R"({"entries": {"a": "1", "b": 2, "c": true, "d": null, "e": "", "f": {"x": "y"}}, "other": 1})");
  EXPECT_EQ(entries, (decltype(entries){{"a", "1"}, {"e", ""}}));
  for (const char* bad : {"", "[]", "{}", R"({"entries": []})", R"({"entries": "a"})", "{\"entries\": {", "<html>"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(RemoteConfig::ParseDocument(bad), JsonError);
  }
}

class RemoteConfigFetchTest : public ::testing::Test {
 protected:
  RemoteConfigFetchTest() {
    config.SetLimits({500, 1500, 1 << 20});
    config.SetWaitForFetch(true);
  }
  // Fetches and returns `completed`, or nullopt when no completion came.
  std::optional<bool> Fetch(const std::string& url) {
    config.SetServerUrl(url);
    std::optional<bool> completed;
    config.FetchAsync([&](bool c) { completed = c; });
    EXPECT_FALSE(completed) << "completions run on the main thread's next drain";
    engine::MainThreadDispatcher::Drain();
    return completed;
  }
  void Activate() {
    bool done = false;
    config.ActivateAsync([&](bool) { done = true; });
    engine::MainThreadDispatcher::Drain();
    EXPECT_TRUE(done);
  }
  RemoteConfig config;
};

TEST_F(RemoteConfigFetchTest, ServerBehavioursSetTheFetchStatusAndNeverTheValues) {
  struct Case {
    ConfigServer::Mode mode;
    bool completed;
    Status status;
  };
  const Case cases[] = {
      {ConfigServer::Mode::NotFound, true, Status::Failure},
      {ConfigServer::Mode::Hang, false, Status::Failure},
      {ConfigServer::Mode::Garbage, true, Status::Failure},
      {ConfigServer::Mode::Cut, true, Status::Failure},
      {ConfigServer::Mode::Ok, true, Status::Success},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    ConfigServer server(c.mode, R"({"entries": {"k": "v"}})");
    EXPECT_EQ(Fetch(server.url()), c.completed);
    EXPECT_EQ(config.info().lastFetchStatus, c.status);
    Activate();
    EXPECT_EQ(config.GetValue("k").present(), c.status == Status::Success);
  }
  EXPECT_NE(config.info().fetchTime, 0);
  EXPECT_FALSE(config.GetValue("undefined").present());
}

TEST_F(RemoteConfigFetchTest, FetchedValuesAnswerOnlyOnceActivated) {
  ConfigServer server(ConfigServer::Mode::Ok, R"({"entries": {"k": "first"}})");
  ASSERT_EQ(Fetch(server.url()), true);
  EXPECT_FALSE(config.GetValue("k").present());
  Activate();
  EXPECT_EQ(config.GetValue("k").StringValue(), "first");
  server.SetDocument(R"({"entries": {"k": "second"}})");
  ASSERT_EQ(Fetch(server.url()), true);
  EXPECT_EQ(config.GetValue("k").StringValue(), "first");
  Activate();
  EXPECT_EQ(config.GetValue("k").StringValue(), "second");
  config.Reset();
  EXPECT_FALSE(config.GetValue("k").present());
  EXPECT_EQ(config.info().lastFetchStatus, Status::Pending);
}

}  // namespace
}  // namespace platform
