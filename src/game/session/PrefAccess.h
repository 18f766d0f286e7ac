#pragma once
// The store encodings shared by the session facades: integers, floats and strings as
// themselves, booleans as 1/0 that read true only for 1. An absent boolean reads its
// default; one stored as another kind (a float, a string) reads false, like any value
// other than 1.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/store/Prefs.h"

namespace game::prefs {

inline int32_t Int(std::string_view key, int32_t fallback) { return platform::Prefs::Current().GetInt(key, fallback); }
inline void SetInt(std::string_view key, int32_t v) { platform::Prefs::Current().SetInt(key, v); }
inline float Float(std::string_view key, float fallback) { return platform::Prefs::Current().GetFloat(key, fallback); }
inline void SetFloat(std::string_view key, float v) { platform::Prefs::Current().SetFloat(key, v); }
inline std::string String(std::string_view key, std::string_view fallback) {
  return platform::Prefs::Current().GetString(key, fallback);
}
inline void SetString(std::string_view key, std::string_view v) { platform::Prefs::Current().SetString(key, v); }
inline bool Bool(std::string_view key, bool fallback) {
  const platform::PrefStore& store = platform::Prefs::Current();
  if (!store.HasKey(key)) return fallback;
  return store.GetInt(key, 0) == 1;
}
inline void SetBool(std::string_view key, bool v) { SetInt(key, v ? 1 : 0); }

}  // namespace game::prefs
