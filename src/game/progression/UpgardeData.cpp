/*
 * Turns remote price text into three medal prices in two layers: a strict parse that throws, and a
 * wrapper that reports any standard exception and answers with the built-in prices. The strict
 * result may still hold negative prices, since only the wrapper filters them, so code that charges
 * medals should take its numbers from the wrapper.
 */
#include "game/progression/UpgardeData.h"

#include <exception>
#include <string>

#include "engine/CrashReporter.h"
#include "platform/json/Json.h"

namespace game {

UpgardeData UpgardeData::FromJson(std::string_view text) {
  using platform::json::Optional;
  const platform::Json doc = platform::json::Parse(text);
  if (!doc.is_object()) throw platform::JsonError("special upgrade prices are not an object");
  UpgardeData d;
  d._upgrade1Cost = Optional<int32_t>(doc, "_upgrade1Cost", 0);
  d._upgrade2Cost = Optional<int32_t>(doc, "_upgrade2Cost", 0);
  d._upgrade3Cost = Optional<int32_t>(doc, "_upgrade3Cost", 0);
  return d;
}

std::array<int32_t, 3> UpgardeData::Prices(std::string_view text) {
  if (text.empty()) return kBuiltIn;
  std::array<int32_t, 3> prices{};
  try {
    const UpgardeData d = FromJson(text);
    prices = {d._upgrade1Cost, d._upgrade2Cost, d._upgrade3Cost};
  } catch (const std::exception& e) {
    engine::CrashReporter::RecordException("SpecialUpgradeCosts", e);
    return kBuiltIn;
  }
  // Levels are repaired one by one: prices of 100, -5 and 0 come out as 100, 500 and 0, because
  // zero is a valid free level.
  for (size_t i = 0; i < prices.size(); ++i) {
    if (prices[i] >= 0) continue;
    engine::CrashReporter::Record("SpecialUpgradeCosts", "level " + std::to_string(i + 1) + " has the negative price " +
                                                             std::to_string(prices[i]) + "; the built-in price is used");
    prices[i] = kBuiltIn[i];
  }
  return prices;
}

}  // namespace game
