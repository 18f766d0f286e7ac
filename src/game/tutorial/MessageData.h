#pragma once
#include <functional>
#include <string>

namespace game {

// One line the tutorial character says: typed out, kept on screen for `timer` seconds,
// then `completeAction` (may be empty) runs.
struct MessageData {
  std::string message;
  float timer = 0;
  std::function<void()> completeAction;
};

}  // namespace game
