/*
 * Reads the automatic fire-rate upgrade settings from a JSON object; an absent member reads 0, so
 * a document without upgradeAtLevel leaves the upgrade off.
 */
#include "game/session/AutoUpgradeData.h"

#include "platform/json/Json.h"

namespace game {

AutoUpgradeData AutoUpgradeData::FromJson(std::string_view text) {
  using platform::json::Optional;
  const platform::Json doc = platform::json::Parse(text);
  if (!doc.is_object()) throw platform::JsonError("auto upgrade document is not an object");
  AutoUpgradeData d;
  d.upgradeAtLevel = Optional<int32_t>(doc, "upgradeAtLevel", 0);
  d.bulletLevelsToUpgrade = Optional<int32_t>(doc, "bulletLevelsToUpgrade", 0);
  return d;
}

}  // namespace game
