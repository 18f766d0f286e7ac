#pragma once
// The run in progress, kept as a compact JSON record under "SAVED_STATE":
// {"level":3,"health":2,"score":120,"scoreEarnedByBoss":0}. The level field is the
// player's level progress; it exists nowhere else.
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

struct SavedState {
  int32_t level = 1;
  int32_t health = 0;
  int32_t score = 0;
  int32_t scoreEarnedByBoss = 0;

  // A fresh run: level 1, score 0, boss score 0 and the given health.
  static SavedState Fresh(int32_t health);
  // Reads a stored record. "" means no run saved (a fresh run, nothing reported).
  // Anything else that is not a readable record is reported to the crash reporter and
  // read as far as it goes: each member that is missing or of the wrong type takes its
  // fresh-run value, the rest is kept, and a level below 1 reads as 1 (also reported).
  // Never throws.
  static SavedState FromJson(std::string_view text, int32_t freshHealth);
  // The compact record, members in the order above.
  std::string ToJson() const;

  // Through the store: GameData::SavedState(), with GameData::Health() as fresh health.
  static SavedState Load();
  void Save() const;
  // Clears the record (the restart confirmation); the next Load is a fresh run.
  static void Clear();

  bool operator==(const SavedState&) const = default;
};

}  // namespace game
