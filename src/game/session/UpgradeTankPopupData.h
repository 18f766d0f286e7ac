#pragma once
// When to offer the special tank upgrade instead of the level-complete or revive screen.
#include <string_view>

namespace game {

struct UpgradeTankPopupData {
  bool showAfterComplete = false;
  bool showAfterLost = false;
  int levelToShow = 0;
  int failureCount = 0;

  static UpgradeTankPopupData FromJson(std::string_view text);  // throws on malformed text
};

}  // namespace game
