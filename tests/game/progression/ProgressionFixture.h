/*
 * Runs progression code in a stepped world and records its side effects as plain strings that
 * tests can compare or count. Toasts arrive through a toast sink, analytics and daily task lines
 * are cut out of the log, and game events reach a listener component living in the same world.
 * Set-up installs the sinks before it creates the managers, so output from their creation is
 * caught too. Tests then advance time frame by frame and clear the lists themselves between cases.
 */
#pragma once
// A fresh game with a session (GameManager on the shipped tank tables), the ads
// manager with its stand-in ads, the analytics handler, and the toasts and
// analytics events of the case collected in order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/World.h"
#include "game/ads/AdsManager.h"
#include "game/analytics/FirebaseEventHandler.h"
#include "game/session/EventHandler.h"
#include "game/session/GameManager.h"
#include "game/session/Utils.h"
#include "platform/input/Input.h"
#include "platform/resources/Resources.h"
#include "support/FreshGame.h"

namespace progressiontest {

// The events the progression screens raise, in order ("TankChanged 2",
// "UpdateStars 5").
class EventLog : public engine::Behaviour {
 public:
  std::vector<std::string> heard;
  // Matches from the start of the entry only, so "TankChanged" counts a change to any skin. A
  // number at the end is a prefix too: "UpdateStars 5" also counts "UpdateStars 50".
  int Count(const std::string& prefix) const {
    int n = 0;
    for (const std::string& h : heard) n += h.rfind(prefix, 0) == 0;
    return n;
  }
  void OnEnable() override {
    game::EventHandler::TankChanged.Subscribe(this, &EventLog::TankChanged);
    game::EventHandler::TankBought.Subscribe(this, &EventLog::TankBought);
    game::EventHandler::UpdateStars.Subscribe(this, &EventLog::Stars);
    game::EventHandler::PauseAction.Subscribe(this, &EventLog::Pause);
  }
  // Mirrors OnEnable exactly; the events are static, so a subscription left behind could outlast
  // this object.
  void OnDisable() override {
    game::EventHandler::TankChanged.Unsubscribe(this, &EventLog::TankChanged);
    game::EventHandler::TankBought.Unsubscribe(this, &EventLog::TankBought);
    game::EventHandler::UpdateStars.Unsubscribe(this, &EventLog::Stars);
    game::EventHandler::PauseAction.Unsubscribe(this, &EventLog::Pause);
  }

 private:
  void TankChanged(int32_t skin) { heard.push_back("TankChanged " + std::to_string(skin)); }
  void TankBought() { heard.emplace_back("TankBought"); }
  void Stars(int32_t stars) { heard.push_back("UpdateStars " + std::to_string(stars)); }
  void Pause(bool paused) { heard.push_back(std::string("PauseAction ") + (paused ? "true" : "false")); }
};

class ProgressionTest : public testing_support::FreshGameTest {
 protected:
  void SetUp() override {
    platform::Resources::SetAssetsFolder(VELTRAX_ASSETS);
    sink_ = engine::Log::AddSink([this](engine::LogLevel, const std::string& line) {
      // Whatever the logger puts before the marker is dropped along with it. The marker is 11
      // characters long and the task one below 21, so the offsets must change with the texts.
      if (const auto at = line.find("analytics: "); at != std::string::npos) analytics.push_back(line.substr(at + 11));
      if (const auto at = line.find("daily task progress: "); at != std::string::npos)
        tasks.push_back(line.substr(at + 21));
    });
    game::Utils::SetToastSink([this](std::string_view m, float) { toasts.emplace_back(m); });
    world.Assemble([&] {
      gm = world.CreateGameObject("GameManager")->AddComponent<game::GameManager>();
      ads = world.CreateGameObject("AdsManager")->AddComponent<game::AdsManager>();
      world.CreateGameObject("Analytics")->AddComponent<game::FirebaseEventHandler>();
      events = world.CreateGameObject("EventLog")->AddComponent<EventLog>();
    });
    // Has to follow the assembly, which is where the ads pointer gets its value.
    ads->InitializeAdNetworkHandler();
  }
  // Both sinks capture this fixture, so they must be gone before it is destroyed or a later toast
  // or log line would call into a dead object.
  void TearDown() override {
    game::Utils::SetToastSink({});
    engine::Log::RemoveSink(sink_);
  }

  void Frame(float dt = 1.0f / 60.0f) {
    platform::Input::BeginFrame();
    world.Step(dt);
    platform::Input::EndFrame();
  }
  void Run(float seconds) {
    // A part of a frame counts as a whole one: Run(0.02f) steps two frames.
    for (float t = 0; t < seconds; t += 1.0f / 60.0f) Frame();
  }
  // How many analytics events start with `prefix` ("stars_by_ad
  // ad_reward_amount=100").
  int Sent(const std::string& prefix) const {
    int n = 0;
    for (const std::string& a : analytics) n += a.rfind(prefix, 0) == 0;
    return n;
  }

  engine::World world;
  game::GameManager* gm = nullptr;
  game::AdsManager* ads = nullptr;
  EventLog* events = nullptr;
  std::vector<std::string> toasts, analytics, tasks;

 private:
  // Handle from AddSink, kept because RemoveSink needs it in TearDown.
  int sink_ = 0;
};

}  // namespace progressiontest
