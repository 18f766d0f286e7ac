#pragma once
// The level bomb data: level bands in increasing order of maxLev. Member names are
// matched without regard to case.
//
//   auto data = BombDataFromJson::Load(RcPrefData::BombNumberJson());
//
// Load never fails: a stored document that is empty uses the built-in "BombNumber"
// resource; one that does not parse or does not pass the checks below is reported to
// the crash reporter and the resource is used instead.
//
// Checks (a document that fails any of them is rejected as a whole, because a band
// that is half right makes levels that are silently wrong):
// - at least one band and at most kMaxBands; maxLev strictly increasing and >= 1;
// - minNumOfBomb from 0 to kMaxBatch; numberOfBombsFactor finite, from 0 to
//   kMaxBatchFactor;
// - exactly four `bombs`; every fraction finite and from 0 to its bound
//   (bombPercent <= 1, hit-point fractions <= kMaxHealthFraction, min <= max);
//   delayTime finite, from 0 to kMaxDelay; bombName, when present, 0..3 or a name
//   in any case (it is informative: the entry's position is the category);
// - every band yields at least one meteor at the first level it serves, so a level
//   can always be completed.
#include <string_view>
#include <vector>

#include "game/session/BombDataObject.h"

namespace game {

struct BombDataFromJson {
  static constexpr int kMaxBands = 1000;
  static constexpr int kMaxBatch = 200;
  static constexpr float kMaxBatchFactor = 20.0f;
  static constexpr float kMaxHealthFraction = 100.0f;
  static constexpr float kMaxDelay = 30.0f;

  std::vector<BombDataObject> bombDataLevels;

  // Parses and checks a document; throws platform::JsonError naming the fault.
  static BombDataFromJson Parse(std::string_view text);
  // The built-in "BombNumber" resource. Should it be missing or broken (a damaged
  // install), that is reported and a single gentle band keeps the game playable.
  static BombDataFromJson Builtin();
  // The document in use: `stored` when it is usable, else the built-in one.
  static BombDataFromJson Load(std::string_view stored);
};

}  // namespace game
