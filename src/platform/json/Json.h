#pragma once
// Small JSON helpers shared by the whole game, over nlohmann-json. Documents keep their
// member order (ordered_json), so what we write reads back and compares byte for byte.
//
//   platform::Json doc = json::Parse(text);                      // throws JsonError
//   int lvl = json::Required<int32_t>(doc, "level");              // throws when missing/wrong
//   bool on = json::Optional<bool>(doc, "showAfterLost", false, json::Case::Insensitive);
//   auto rows = json::ReadList(doc["bombs"], [](const Json& r) { return Band{...}; });
//   std::string out = json::WriteIndented(doc, 2, "\r\n");
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/json/JsonError.h"

namespace platform {

using Json = nlohmann::ordered_json;

namespace json {

enum class Case { Exact, Insensitive };

// Containers nest at most this deep. Our documents use a handful of levels; a deeper
// one is broken or hostile, and the copy, compare and write of a nlohmann value
// recurse once per level.
inline constexpr int kMaxDepth = 64;

// Parses a whole document; trailing garbage, a NUL byte anywhere and nesting deeper
// than kMaxDepth are errors.
Json Parse(std::string_view text);

// True when both texts are equal ignoring ASCII case (member names, enumeration names).
bool SameIgnoringCase(std::string_view a, std::string_view b);

// The member `name` of `object`, or null when absent. Throws when `object` is not an
// object. With Case::Insensitive the first member whose name matches ignoring ASCII
// case is returned.
const Json* Find(const Json& object, std::string_view name, Case c = Case::Exact);

// Converts one value with a type and range check; nullopt when it does not fit.
// Integers accept whole numbers in range (3 and 3.0, not 3.5 or 3e10); floats accept any
// finite number; bool only true/false; string only strings.
template <class T>
std::optional<T> As(const Json& value);

template <>
std::optional<int32_t> As<int32_t>(const Json& value);
template <>
std::optional<int64_t> As<int64_t>(const Json& value);
template <>
std::optional<float> As<float>(const Json& value);
template <>
std::optional<double> As<double>(const Json& value);
template <>
std::optional<bool> As<bool>(const Json& value);
template <>
std::optional<std::string> As<std::string>(const Json& value);

// A member that must be present with the right type; throws JsonError naming it.
template <class T>
T Required(const Json& object, std::string_view name, Case c = Case::Exact) {
  const Json* m = Find(object, name, c);
  if (!m) throw JsonError("missing member \"" + std::string(name) + "\"");
  auto v = As<T>(*m);
  if (!v) throw JsonError("member \"" + std::string(name) + "\" has the wrong type");
  return *v;
}

// A member that may be absent (or null): then `fallback`. A present value of the wrong
// type still throws, because it means the document is not what we think.
template <class T>
T Optional(const Json& object, std::string_view name, T fallback, Case c = Case::Exact) {
  const Json* m = Find(object, name, c);
  if (!m || m->is_null()) return fallback;
  auto v = As<T>(*m);
  if (!v) throw JsonError("member \"" + std::string(name) + "\" has the wrong type");
  return *v;
}

// Reads every element of an array with `read` (which may throw JsonError itself).
template <class F>
auto ReadList(const Json& array, F&& read) -> std::vector<decltype(read(array))> {
  if (!array.is_array()) throw JsonError("expected a list");
  std::vector<decltype(read(array))> out;
  out.reserve(array.size());
  for (const Json& item : array) out.push_back(read(item));
  return out;
}

// Compact text: no spaces, members in their order.
std::string WriteCompact(const Json& doc);
// Indented text with the given line break ("\n" or "\r\n") and no final line break.
std::string WriteIndented(const Json& doc, int indent, std::string_view newline);

}  // namespace json
}  // namespace platform
