/*
 * Parses the JSON tank table and keeps one copy of it for the whole process. FromJson checks the
 * outer shape and passes each entry to ReadTank, which throws on a bad one. Shared catches the
 * error, so one bad tank replaces the whole table with the fallback.
 */
#include "game/progression/TankDataScriptable.h"

#include "engine/CrashReporter.h"
#include "platform/json/Json.h"
#include "platform/resources/Resources.h"

namespace game {

namespace {
using platform::Json;
using platform::json::Optional;

// Starts from the defaults of TankProperties, which the speed and damage fields pass on as their
// own fallback values.
TankProperties ReadTank(const Json& t) {
  if (!t.is_object()) throw platform::JsonError("tank entry is not an object");
  TankProperties p;
  p.Speed = Optional<float>(t, "Speed", p.Speed);
  p.BulletSpeed = Optional<float>(t, "BulletSpeed", p.BulletSpeed);
  p.BulletDamageMultiply = Optional<int32_t>(t, "BulletDamageMultiply", p.BulletDamageMultiply);
  p.UpgradeLevel = Optional<int32_t>(t, "UpgradeLevel", 0);
  p.UnlockLevel = Optional<int32_t>(t, "UnlockLevel", 0);
  p.name = Optional<std::string>(t, "name", "");
  p.Available = Optional<bool>(t, "Available", true);
  p.IsFree = Optional<bool>(t, "IsFree", false);
  if (const Json* texts = platform::json::Find(t, "upgradeTexts")) {
    auto list = platform::json::ReadList(*texts, [](const Json& s) {
      auto v = platform::json::As<std::string>(s);
      if (!v) throw platform::JsonError("upgrade text is not a string");
      return *v;
    });
    // Stops at the shorter side: surplus texts are dropped, and slots without a text keep their
    // default.
    for (size_t i = 0; i < p.upgradeTexts.size() && i < list.size(); ++i) p.upgradeTexts[i] = list[i];
  }
  if (const Json* powers = platform::json::Find(t, "SpecialPowerups")) {
    p.SpecialPowerups = platform::json::ReadList(*powers, [](const Json& s) {
      auto v = platform::json::As<int32_t>(s);
      // Checked before the cast, with FRAGMENTBULLETS as the upper bound: 8 passes, 9 throws. A
      // power added after it in the enum is rejected until this bound moves.
      if (!v || *v < 0 || *v > static_cast<int32_t>(game::SpecialPowerups::FRAGMENTBULLETS))
        throw platform::JsonError("special powerup out of range");
      return static_cast<game::SpecialPowerups>(*v);
    });
  }
  p.shopIcon = Optional<std::string>(t, "shopIcon", "");
  // A zero or negative multiplier would divide the shot interval by zero.
  if (!(p.BulletSpeed > 0)) throw platform::JsonError("tank \"" + p.name + "\" has a fire-rate multiplier <= 0");
  return p;
}
}  // namespace

TankDataScriptable TankDataScriptable::FromJson(std::string_view text) {
  const Json doc = platform::json::Parse(text);
  if (!doc.is_object()) throw platform::JsonError("tank table is not an object");
  const Json* tanks = platform::json::Find(doc, "Tanks");
  if (!tanks) throw platform::JsonError("tank table has no \"Tanks\"");
  TankDataScriptable table;
  table.Tanks = platform::json::ReadList(*tanks, ReadTank);
  if (table.Tanks.empty()) throw platform::JsonError("tank table is empty");
  return table;
}

std::shared_ptr<TankDataScriptable> TankDataScriptable::Shared() {
  // The initialiser runs once, on the first call. The fallback is kept the same way, so a failed
  // load is not tried again during the process.
  static std::shared_ptr<TankDataScriptable> table = [] {
    try {
      return std::make_shared<TankDataScriptable>(FromJson(platform::Resources::LoadText("TankData")));
    } catch (const std::exception& e) {
      engine::CrashReporter::RecordException("TankData", e);
      auto fallback = std::make_shared<TankDataScriptable>();
      TankProperties basic;
      basic.name = "Tank";
      // Being free, this tank is marked as owned when a TankItem is set up with it.
      basic.IsFree = true;
      fallback->Tanks.push_back(basic);
      return fallback;
    }
  }();
  return table;
}

}  // namespace game
