/*
 * Turns the JSON text of a tank upgrade offer into a plain settings struct, with absent members
 * read as false or 0.
 */
#include "game/session/UpgradeTankPopupData.h"

#include "platform/json/Json.h"

namespace game {

UpgradeTankPopupData UpgradeTankPopupData::FromJson(std::string_view text) {
  using platform::json::Optional;
  const platform::Json doc = platform::json::Parse(text);
  // Valid JSON may also be a list or a bare number, so the shape is tested before members are
  // read.
  if (!doc.is_object()) throw platform::JsonError("tank upgrade offer is not an object");
  UpgradeTankPopupData d;
  d.showAfterComplete = Optional<bool>(doc, "showAfterComplete", false);
  d.showAfterLost = Optional<bool>(doc, "showAfterLost", false);
  d.levelToShow = Optional<int32_t>(doc, "levelToShow", 0);
  d.failureCount = Optional<int32_t>(doc, "failureCount", 0);
  return d;
}

}  // namespace game
