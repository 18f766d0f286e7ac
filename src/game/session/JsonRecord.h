#pragma once
// Reading small JSON records the way the game's documents are written: a member that is
// absent keeps the record's default, a member of the wrong type is an error (thrown as
// nlohmann::json::exception, which the callers report and replace with a default).
#include <string_view>

#include <nlohmann/json.hpp>

namespace game::json_record {

// Parses a whole document; throws nlohmann::json::parse_error on malformed text.
inline nlohmann::json Parse(std::string_view text) { return nlohmann::json::parse(text); }

template <class T>
void Read(const nlohmann::json& j, const char* name, T& out) {
  auto it = j.find(name);
  if (it != j.end() && !it->is_null()) out = it->template get<T>();
}

// Throws unless the value is an object (a record).
inline const nlohmann::json& RequireObject(const nlohmann::json& j) {
  if (!j.is_object()) throw nlohmann::json::type_error::create(302, "record expected", &j);
  return j;
}

}  // namespace game::json_record
