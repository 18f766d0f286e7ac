#pragma once
// The medal prices of a tank's three special-upgrade levels, from the remote document
// {"_upgrade1Cost":..,"_upgrade2Cost":..,"_upgrade3Cost":..}. A field missing from the
// document makes that level free.
#include <array>
#include <cstdint>
#include <string_view>

namespace game {

struct UpgardeData {
  static constexpr std::array<int32_t, 3> kBuiltIn{250, 500, 750};

  int32_t _upgrade1Cost = 0;
  int32_t _upgrade2Cost = 0;
  int32_t _upgrade3Cost = 0;

  // Throws platform::JsonError on text that is not such a document.
  static UpgardeData FromJson(std::string_view text);

  // The prices to charge from the cached document: the built-in ones when it is empty
  // or unreadable (reported), and the built-in price of a level whose price is negative
  // (reported), which would otherwise pay medals.
  static std::array<int32_t, 3> Prices(std::string_view text);
};

}  // namespace game
