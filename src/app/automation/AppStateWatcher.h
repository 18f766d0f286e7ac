#pragma once
// A persistent object that hears the application's pause, focus and quit as every
// behaviour does, whatever delivered them (the window, a script, a replay), so the
// session can make the store durable and record the change.
#include <functional>

#include "engine/Behaviour.h"

namespace app {

class AppStateWatcher : public engine::Behaviour {
 public:
  std::function<void(bool paused)> onPause;
  std::function<void(bool focused)> onFocus;
  std::function<void()> onQuit;

  void OnApplicationPause(bool paused) override {
    if (onPause) onPause(paused);
  }
  void OnApplicationFocus(bool focused) override {
    if (onFocus) onFocus(focused);
  }
  void OnApplicationQuit() override {
    if (onQuit) onQuit();
  }
};

}  // namespace app
