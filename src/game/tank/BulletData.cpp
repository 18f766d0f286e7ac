/*
 * Parses the per-tank bullet table from JSON and serves its rows by tank index. FromJson checks
 * the document's shape and passes each row to ReadRow, which starts from BulletState's defaults
 * and overrides them member by member. Shared runs that path once on the built-in text and keeps
 * the result; a failure there becomes a one-row table of defaults, while a direct FromJson call
 * lets the exception out.
 */
#include "game/tank/BulletData.h"

#include <string>

#include "engine/CrashReporter.h"
#include "game/progression/TankTableJson.h"
#include "platform/json/Json.h"
#include "platform/resources/Resources.h"

namespace game {

namespace {
using platform::Json;
using platform::json::Optional;

float Positive(const Json& row, std::string_view name, float fallback) {
  const float v = Optional<float>(row, name, fallback);
  // The negated comparison also rejects NaN, which a test for v <= 0 would let through.
  if (!(v > 0)) throw platform::JsonError("bullet row member \"" + std::string(name) + "\" is not positive");
  return v;
}

BulletState ReadRow(const Json& row) {
  if (!row.is_object()) throw platform::JsonError("bullet row is not an object");
  BulletState s;
  s.spriteScale = tank_table::ReadVec(row, "spriteScale", s.spriteScale);
  s.yPosSprite = tank_table::Bounded(Optional<float>(row, "yPosSprite", s.yPosSprite), tank_table::kMaxGeometry,
                                     "yPosSprite");
  // A box that is present must give all four numbers; leaving it out keeps the default size and
  // offset.
  if (const Json* box = platform::json::Find(row, "colliderOffsetAndSize")) {
    if (!box->is_array() || box->size() != 4) throw platform::JsonError("colliderOffsetAndSize is not a 4-vector");
    for (size_t i = 0; i < 4; ++i) {
      auto v = platform::json::As<float>(box->at(i));
      if (!v) throw platform::JsonError("colliderOffsetAndSize has a non-number component");
      s.colliderOffsetAndSize[i] = tank_table::Bounded(*v, tank_table::kMaxGeometry, "colliderOffsetAndSize");
    }
  }
  s.bulletIcon = Optional<std::string>(row, "bulletIcon", s.bulletIcon);
  // The speed becomes the bullet's velocity and the spacing its place in the spread.
  s.speed = tank_table::Bounded(Positive(row, "speed", s.speed), tank_table::kMaxSpeed, "speed");
  s.delayTime = Positive(row, "delayTime", s.delayTime);
  s.bulletSpaceing =
      tank_table::Bounded(Positive(row, "bulletSpaceing", s.bulletSpaceing), tank_table::kMaxGeometry, "bulletSpaceing");
  return s;
}
}  // namespace

const BulletState& BulletData::For(int k) const {
  // Static because a reference is returned, so the default row has to outlive the call.
  static const BulletState fallback;
  if (bulletStates.empty()) return fallback;
  // The sign is tested before the cast to an unsigned type. With three rows, index 2 reads the
  // last row, while 3 and -1 both read the first.
  if (k < 0 || static_cast<size_t>(k) >= bulletStates.size()) return bulletStates.front();
  return bulletStates[static_cast<size_t>(k)];
}

BulletData BulletData::FromJson(std::string_view text) {
  const Json doc = platform::json::Parse(text);
  if (!doc.is_object()) throw platform::JsonError("bullet table is not an object");
  const Json* rows = platform::json::Find(doc, "bulletStates");
  if (!rows) throw platform::JsonError("bullet table has no \"bulletStates\"");
  BulletData data;
  data.bulletStates = platform::json::ReadList(*rows, ReadRow);
  if (data.bulletStates.empty()) throw platform::JsonError("bullet table is empty");
  return data;
}

std::shared_ptr<const BulletData> BulletData::Shared() {
  // The initialiser runs once, even if several threads arrive together; later calls share the same
  // table.
  static std::shared_ptr<const BulletData> table = [] {
    try {
      return std::make_shared<const BulletData>(FromJson(platform::Resources::LoadText("BulletData")));
    } catch (const std::exception& e) {
      engine::CrashReporter::RecordException("BulletData", e);
      BulletData fallback;
      // One default row keeps the fallback non-empty, a rule FromJson enforces for parsed tables.
      fallback.bulletStates.emplace_back();
      return std::make_shared<const BulletData>(std::move(fallback));
    }
  }();
  return table;
}

}  // namespace game
