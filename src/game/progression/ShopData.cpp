#include "game/progression/ShopData.h"

#include "platform/json/Json.h"

namespace game {

ShopData ShopData::FromJson(std::string_view text) {
  using platform::json::Optional;
  const platform::Json doc = platform::json::Parse(text);
  if (!doc.is_object()) throw platform::JsonError("shop document is not an object");
  ShopData d;
  d.defaultThemeID = Optional<int32_t>(doc, "defaultThemeID", 0);
  if (const platform::Json* list = platform::json::Find(doc, "themeData")) {
    d.themeData = platform::json::ReadList(*list, [](const platform::Json& t) {
      if (!t.is_object()) throw platform::JsonError("theme entry is not an object");
      ThemeData theme;
      theme.id = Optional<int32_t>(t, "id", 0);
      theme.name = Optional<std::string>(t, "name", "");
      theme.spriteName = Optional<std::string>(t, "spriteName", "");
      theme.coins = Optional<int32_t>(t, "coins", 0);
      theme.isFree = Optional<bool>(t, "isFree", false);
      theme.displayName = Optional<std::string>(t, "displayName", "");
      return theme;
    });
  }
  return d;
}

int ShopData::IndexOfTheme(int32_t id) const {
  for (size_t i = 0; i < themeData.size(); ++i)
    if (themeData[i].id == id) return static_cast<int>(i);
  return -1;
}

}  // namespace game
