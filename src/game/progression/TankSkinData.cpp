/*
 * Parses the skin tables' JSON into TankSkinData records and keeps one shared copy for the
 * program. Data runs from Shared through ListFromJson to ReadTankSkins for a tank and ReadSkin for
 * a skin. A malformed entry throws through all of these levels, so one bad skin discards the whole
 * list rather than leaving a gap that would shift the tank or skin indices after it. Shared alone
 * catches the error and puts a plain table in its place.
 */
#include "game/progression/TankSkinData.h"

#include "engine/CrashReporter.h"
#include "game/progression/TankTableJson.h"
#include "platform/json/Json.h"
#include "platform/resources/Resources.h"

namespace game {

namespace {
using platform::Json;
using platform::json::Optional;
using tank_table::ReadRotationZ;
using tank_table::ReadVec;

TankSkins ReadSkin(const Json& s) {
  if (!s.is_object()) throw platform::JsonError("skin entry is not an object");
  TankSkins k;
  k.ShopIcon = Optional<std::string>(s, "ShopIcon", "");
  if (const Json* pos = platform::json::Find(s, "specialMissileCannonPos")) {
    k.specialMissileCannonPos =
        platform::json::ReadList(*pos, [](const Json& v) { return tank_table::VecValue(v, "specialMissileCannonPos"); });
  }
  k.Cost = Optional<int32_t>(s, "Cost", 0);
  // Zero is the lowest valid price and marks a free skin, so a cost of -5 rejects the table here.
  if (k.Cost < 0) throw platform::JsonError("skin cost is negative");
  struct Part {
    const char* sprite;
    const char* position;
    const char* rotation;
    const char* scale;
    const char* order;
    std::string* outSprite;
    engine::Vec2* outPosition;
    float* outRotation;
    engine::Vec2* outScale;
    int32_t* outOrder;
  };
  // Each row ties the JSON member names of one part to the fields of k that receive them, so the
  // loop below handles all four parts alike. The names must match the table's spelling exactly,
  // including its mixed case ("HatchPosition" but "hatchOrder"). The pointers aim into the local k
  // and are good only inside this call.
  const Part parts[] = {
      {"TankBody", "bodyPosition", "bodyRotation", "bodyScale", "bodyOrder", &k.TankBody, &k.bodyPosition,
       &k.bodyRotation, &k.bodyScale, &k.bodyOrder},
      {"Tracks", "trackPosition", "trackRotation", "trackScale", "trackOrder", &k.Tracks, &k.trackPosition,
       &k.trackRotation, &k.trackScale, &k.trackOrder},
      {"Turette", "turettePosition", "turetteRotation", "turetteScale", "turetteOrder", &k.Turette,
       &k.turettePosition, &k.turetteRotation, &k.turetteScale, &k.turetteOrder},
      {"TankHatch", "HatchPosition", "HatchRotation", "HatchScale", "hatchOrder", &k.TankHatch, &k.HatchPosition,
       &k.HatchRotation, &k.HatchScale, &k.hatchOrder},
  };
  // Missing members fall back to the struct's own defaults. Scale falls back to {1, 1}, because a
  // zero scale would shrink the part to nothing.
  for (const Part& p : parts) {
    *p.outSprite = Optional<std::string>(s, p.sprite, "");
    *p.outPosition = ReadVec(s, p.position, {});
    *p.outRotation = ReadRotationZ(s, p.rotation);
    *p.outScale = ReadVec(s, p.scale, {1, 1});
    *p.outOrder = Optional<int32_t>(s, p.order, 0);
  }
  k.ShadowPos = ReadVec(s, "ShadowPos", {});
  return k;
}

TankSkinData ReadTankSkins(const Json& t) {
  if (!t.is_object()) throw platform::JsonError("skin table entry is not an object");
  TankSkinData d;
  d.ParentTankIndex = Optional<int32_t>(t, "ParentTankIndex", 0);
  const Json* skins = platform::json::Find(t, "Skins");
  if (!skins) throw platform::JsonError("skin table has no \"Skins\"");
  d.Skins = platform::json::ReadList(*skins, ReadSkin);
  // Guarantees that Skins[0] exists for each parsed tank.
  if (d.Skins.empty()) throw platform::JsonError("a tank has no skins");
  return d;
}
}  // namespace

std::vector<TankSkinData> TankSkinData::ListFromJson(std::string_view text) {
  const Json doc = platform::json::Parse(text);
  // Accepts either an object holding "tankSkins" or the bare list as the whole document.
  const Json* list = doc.is_object() ? platform::json::Find(doc, "tankSkins") : &doc;
  if (!list) throw platform::JsonError("skin tables have no \"tankSkins\"");
  return platform::json::ReadList(*list, ReadTankSkins);
}

std::shared_ptr<const std::vector<TankSkinData>> TankSkinData::Shared() {
  // The static is initialised once, even with several threads calling, and its result stays until
  // the program ends. That includes the fallback: a failed load is not tried again.
  static std::shared_ptr<const std::vector<TankSkinData>> tables = [] {
    try {
      return std::make_shared<const std::vector<TankSkinData>>(
          ListFromJson(platform::Resources::LoadText("TankSkins")));
    } catch (const std::exception& e) {
      engine::CrashReporter::RecordException("TankSkins", e);
      TankSkinData plain;
      // One default skin keeps the rule that a tank has at least one: free, unit scales and empty
      // sprite names.
      plain.Skins.emplace_back();
      return std::make_shared<const std::vector<TankSkinData>>(std::vector<TankSkinData>{plain});
    }
  }();
  return tables;
}

}  // namespace game
