/*
 * Reads the shop's theme list from JSON and chooses which copy the game uses. Load tries the
 * cached remote text first, parses it with FromJson and checks its keys; a failure at either step
 * ends in the built-in resource. Parse errors and key clashes go to the crash reporter rather than
 * to Load's caller, who gets an empty document if the built-in copy fails too.
 */
#include "game/progression/ShopData.h"

#include <algorithm>
#include <string>

#include "engine/CrashReporter.h"
#include "game/progression/StoreKeyCheck.h"
#include "game/progression/TankDataScriptable.h"
#include "game/session/RcPrefData.h"
#include "platform/json/Json.h"
#include "platform/resources/Resources.h"

namespace game {

namespace {

// The remote keys that clash, when any.
std::vector<std::string> ClashingKeys(const ShopData& shop) {
  // Both key lists are joined before the search, so a theme that repeats a tank key is found as
  // well as two themes that share one.
  std::vector<std::string> keys = StoreKeyCheck::TankAndOfferKeys(TankDataScriptable::Shared()->Tanks,
                                                                  *TankSkinData::Shared(), StarOffers());
  const std::vector<std::string> themes = StoreKeyCheck::ThemeKeys(shop);
  keys.insert(keys.end(), themes.begin(), themes.end());
  return StoreKeyCheck::Repeated(std::move(keys));
}

ShopData Builtin() {
  try {
    return ShopData::FromJson(platform::Resources::LoadText("ShopData"));
  } catch (const std::exception& e) {
    engine::CrashReporter::RecordException("ShopData", e);
    return {};
  }
}

}  // namespace

ShopData ShopData::FromJson(std::string_view text) {
  using platform::json::Optional;
  const platform::Json doc = platform::json::Parse(text);
  if (!doc.is_object()) throw platform::JsonError("shop document is not an object");
  const platform::Json* list = platform::json::Find(doc, "themeData");
  if (!list) throw platform::JsonError("shop document has no \"themeData\"");
  ShopData d;
  d.defaultThemeID = Optional<int32_t>(doc, "defaultThemeID", 0);
  d.themeData = platform::json::ReadList(*list, [](const platform::Json& t) {
    if (!t.is_object()) throw platform::JsonError("theme entry is not an object");
    // Structural errors throw, while a missing member takes its default: an entry {} becomes theme
    // 0 with empty names, price 0 and not free.
    ThemeData theme;
    theme.id = Optional<int32_t>(t, "id", 0);
    theme.name = Optional<std::string>(t, "name", "");
    theme.spriteName = Optional<std::string>(t, "spriteName", "");
    theme.coins = std::max(0, Optional<int32_t>(t, "coins", 0));
    theme.isFree = Optional<bool>(t, "isFree", false);
    theme.displayName = Optional<std::string>(t, "displayName", "");
    return theme;
  });
  return d;
}

ShopData ShopData::Load() {
  const std::string remote = RcPrefData::ShopDataPrefs();
  if (remote.empty()) return Builtin();
  try {
    ShopData shop = FromJson(remote);
    const std::vector<std::string> clashes = ClashingKeys(shop);
    if (clashes.empty()) {
      // Set only after the key check, so a document from Builtin keeps the flag false.
      shop.fromRemote = true;
      return shop;
    }
    // The same cached copy is read at every opening of a theme screen.
    static std::string reported;
    // Compares the whole text, so a changed remote copy that clashes is reported again.
    if (reported != remote) {
      reported = remote;
      engine::CrashReporter::Record("ShopDataPrefs", "owned key \"" + clashes.front() + "\" is used elsewhere");
    }
  } catch (const std::exception& e) {
    engine::CrashReporter::RecordException("ShopDataPrefs", e);
  }
  return Builtin();
}

int ShopData::IndexOfTheme(int32_t id) const {
  // With duplicate ids, the first in display order wins.
  for (size_t i = 0; i < themeData.size(); ++i)
    if (themeData[i].id == id) return static_cast<int>(i);
  return -1;
}

}  // namespace game
