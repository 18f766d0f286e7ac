#pragma once
// A fresh process, a headless world with the whole menu layer built (home screen open),
// and helpers to press the back key and step frames through the platform input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/World.h"
#include "game/menus/MenuController.h"
#include "game/menus/MenuScreens.h"
#include "game/session/RcPrefData.h"
#include "platform/input/Input.h"
#include "support/FreshGame.h"

namespace menustest {

class MenusTest : public testing_support::FreshGameTest {
 protected:
  void SetUp() override {
    game::RcPrefData::SetTutorialEnabled(false);
    sink_ = engine::Log::AddSink([this](engine::LogLevel level, const std::string& line) {
      if (level >= engine::LogLevel::Warning) warnings.emplace_back(line);
    });
  }
  void TearDown() override { engine::Log::RemoveSink(sink_); }

  game::MenuController* BuildMenus() {
    controller = game::MenuScreens::Build(world);
    Frame();
    return controller;
  }
  void Frame(float dt = 1.0f / 60.0f) {
    platform::Input::BeginFrame();
    world.Step(dt);
    platform::Input::EndFrame();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  void Back() {
    platform::Input::InjectBack();
    Frame();
  }
  bool Logged(const std::string& part) const {
    for (const std::string& w : warnings)
      if (w.find(part) != std::string::npos) return true;
    return false;
  }

  engine::World world;
  game::MenuController* controller = nullptr;
  std::vector<std::string> warnings;

 private:
  int sink_ = 0;
};

}  // namespace menustest
