/*
 * Turns level bomb data into checked bands and falls back in steps when a source is unusable. Load
 * tries the stored text, then Builtin tries the packaged resource, then EmergencyData supplies a
 * band made in code. The first two go through Parse, which reads top down (ReadBand, ReadBomb,
 * ReadBombName) and throws at the first fault, so no partly read document gets out. Load and
 * Builtin catch that exception and report it before falling back.
 */
#include "game/session/BombDataFromJson.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/CrashReporter.h"
#include "game/session/LevelBatch.h"
#include "platform/json/Json.h"
#include "platform/resources/Resources.h"

namespace game {
namespace {

using platform::Json;
using platform::JsonError;
namespace json = platform::json;
constexpr auto kAnyCase = json::Case::Insensitive;

// Despite its name it also reads the batch factor and the delay, with hi as the inclusive upper
// limit. The member is required; absence does not read as 0.
float BoundedFraction(const Json& o, std::string_view name, float hi) {
  const float v = json::Required<float>(o, name, kAnyCase);
  // As<float> already refuses NaN and infinities; the range is ours.
  if (!(v >= 0.0f && v <= hi)) throw JsonError("member \"" + std::string(name) + "\" is out of range");
  return v;
}

// An absent or null name takes the category of the entry's position. A number must be 0 to 3: 7 is
// read as an integer, finds no category and reaches the throw. A valid name that disagrees with
// the position is accepted as it stands.
BombName ReadBombName(const Json& o, BombName byPosition) {
  const Json* m = json::Find(o, "bombName", kAnyCase);
  if (!m || m->is_null()) return byPosition;
  if (auto i = json::As<int64_t>(*m)) {
    if (auto b = BombNameFromIndex(*i)) return *b;
  } else if (auto s = json::As<std::string>(*m)) {
    // Names are matched like member names, without regard to case ("small", "LARGE").
    for (int c = 0; c < kBombCategoryCount; ++c)
      if (json::SameIgnoringCase(BombNameText(static_cast<BombName>(c)), *s)) return static_cast<BombName>(c);
  }
  throw JsonError("member \"bombName\" is not a size category");
}

Bomb ReadBomb(const Json& o, BombName byPosition) {
  if (!o.is_object()) throw JsonError("a bomb entry is not an object");
  Bomb b;
  b.bombName = ReadBombName(o, byPosition);
  b.bombPercent = BoundedFraction(o, "bombPercent", 1.0f);
  b.minNumPercent = BoundedFraction(o, "minNumPercent", BombDataFromJson::kMaxHealthFraction);
  b.maxNumPercent = BoundedFraction(o, "maxNumPercent", BombDataFromJson::kMaxHealthFraction);
  if (b.minNumPercent > b.maxNumPercent) throw JsonError("minNumPercent is above maxNumPercent");
  b.delayTime = BoundedFraction(o, "delayTime", BombDataFromJson::kMaxDelay);
  return b;
}

BombDataObject ReadBand(const Json& o) {
  if (!o.is_object()) throw JsonError("a level band is not an object");
  BombDataObject band;
  band.maxLev = json::Required<int32_t>(o, "maxLev", kAnyCase);
  band.minNumOfBomb = json::Required<int32_t>(o, "minNumOfBomb", kAnyCase);
  if (band.minNumOfBomb < 0 || band.minNumOfBomb > BombDataFromJson::kMaxBatch)
    throw JsonError("minNumOfBomb is out of range");
  band.numberOfBombsFactor = BoundedFraction(o, "numberOfBombsFactor", BombDataFromJson::kMaxBatchFactor);

  const Json* bombs = json::Find(o, "bombs", kAnyCase);
  if (!bombs || !bombs->is_array()) throw JsonError("member \"bombs\" is missing or not a list");
  // The size is checked before the loop indexes the list, and the position in it becomes the
  // category, so the order must be small, medium, large, extra large.
  if (bombs->size() != kBombCategoryCount) throw JsonError("member \"bombs\" needs exactly four entries");
  for (int c = 0; c < kBombCategoryCount; ++c)
    band.bombs[static_cast<size_t>(c)] = ReadBomb((*bombs)[static_cast<size_t>(c)], static_cast<BombName>(c));
  return band;
}

// Used only when the built-in resource itself is unusable.
BombDataFromJson EmergencyData() {
  // Built directly, without Parse, so it depends on no file or text. The shares 0.6, 0.3, 0.1 and
  // 0 add up to 1, and the huge maxLev lets this one band serve every level below a million.
  BombDataObject band;
  band.maxLev = 1000000;
  band.minNumOfBomb = 5;
  band.numberOfBombsFactor = 0.3f;
  band.bombs = {Bomb{BombName::Small, 0.6f, 0.3f, 0.6f, 1.2f}, Bomb{BombName::Medium, 0.3f, 0.5f, 0.9f, 1.6f},
                Bomb{BombName::Large, 0.1f, 0.7f, 1.2f, 2.0f}, Bomb{BombName::ExtraLarge, 0.0f, 1.0f, 1.5f, 2.5f}};
  BombDataFromJson data;
  data.bombDataLevels.push_back(band);
  return data;
}

}  // namespace

BombDataFromJson BombDataFromJson::Parse(std::string_view text) {
  const Json doc = json::Parse(text);
  if (!doc.is_object()) throw JsonError("the level bomb data is not an object");
  const Json* levels = json::Find(doc, "bombDataLevels", kAnyCase);
  if (!levels || !levels->is_array()) throw JsonError("member \"bombDataLevels\" is missing or not a list");
  if (levels->empty() || levels->size() > static_cast<size_t>(kMaxBands))
    throw JsonError("member \"bombDataLevels\" has no bands or too many");
  BombDataFromJson data;
  data.bombDataLevels = json::ReadList(*levels, ReadBand);
  // Starting at 0 forces the first maxLev to be at least 1. With bands ending at 5 and 10, the
  // first is tested at level 1 and the second at level 5; a second band also ending at 5 would be
  // refused.
  int previous = 0;
  for (const BombDataObject& band : data.bombDataLevels) {
    if (band.maxLev <= previous) throw JsonError("level bands are not in increasing order of maxLev");
    // A band serves the levels from the previous band's maxLev on (the first from level
    // 1); its batch is smallest at its first level and only grows, so one meteor there
    // means one at every level it plays (the spawner's own arithmetic decides).
    const int firstLevel = std::max(previous, 1);
    if (LevelBatch::ForLevel(band, firstLevel).Total() == 0) throw JsonError("a level band would release no meteor");
    previous = band.maxLev;
  }
  return data;
}

// The catch covers both loading and parsing, so a resource that throws in either step leads to the
// emergency band.
BombDataFromJson BombDataFromJson::Builtin() {
  try {
    return Parse(platform::Resources::LoadText("BombNumber"));
  } catch (const std::exception& e) {
    engine::CrashReporter::RecordException("BombNumber resource", e);
    return EmergencyData();
  }
}

// Empty text counts as nothing stored and goes to the built-in data without a report; only text
// that fails Parse is recorded.
BombDataFromJson BombDataFromJson::Load(std::string_view stored) {
  if (stored.empty()) return Builtin();
  try {
    return Parse(stored);
  } catch (const std::exception& e) {
    engine::CrashReporter::RecordException("BombNumberJson", e);
    return Builtin();
  }
}

}  // namespace game
