#pragma once
// One home-screen bottom button and the level that unlocks it.
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct BottomBtnJson {
  std::string optionName;  // "task", "tanks" or "themes"
  int enableLevel = 0;

  // The list document; throws on malformed text or wrong member types.
  static std::vector<BottomBtnJson> ListFromJson(std::string_view text);
  // The built-in list: "task", "tanks" and "themes", each unlocked from level 0.
  static std::vector<BottomBtnJson> Defaults();
};

}  // namespace game
