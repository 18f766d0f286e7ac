/*
 * Turns --set arguments into typed store entries in two phases: Parse checks the whole list and
 * gives back either every entry or one error, and Apply writes the entries to a store. The kind
 * comes from the argument, else from the game's own property table, else from the look of the
 * value. Parse touches no store, so a mistake in a later argument leaves nothing half written.
 */
#include "app/automation/StoreSeed.h"

#include <cctype>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <optional>

#include "game/session/PropertyKinds.h"

namespace app {
namespace {

using platform::PrefEntry;
using platform::PrefKind;

// The whole text must be consumed: "12a" and " 5" give nothing, nor does "+5", since from_chars
// takes no plus sign.
std::optional<int32_t> Int(const std::string& s) {
  int32_t v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
  return v;
}

std::optional<float> Float(const std::string& s) {
  // stod would skip leading blanks, so they are turned away first.
  if (s.empty() || std::isspace(static_cast<unsigned char>(s[0]))) return std::nullopt;
  try {
    size_t used = 0;
    const double d = std::stod(s, &used);
    // The range is checked while the number is still a double, because converting one beyond
    // FLT_MAX to float is undefined.
    if (used != s.size() || !std::isfinite(d) || std::fabs(d) > FLT_MAX) return std::nullopt;
    return static_cast<float>(d);
  } catch (...) {
    // stod throws on text that is no number and on values outside the range of a double.
    return std::nullopt;
  }
}

// Only a hint that a value may be a float: "level" passes too, and Float then rejects it.
bool LooksDecimal(const std::string& s) { return s.find_first_of(".eE") != std::string::npos; }

}  // namespace

StoreSeed::Parsed StoreSeed::Parse(const std::vector<std::string>& sets) {
  Parsed r;
  for (const std::string& set : sets) {
    // Drops the entries gathered so far, so an error never comes with a partial list.
    auto fail = [&](const std::string& what) {
      r.entries.clear();
      r.error = "--set '" + set + "': " + what;
      return r;
    };
    // The first '=' splits, so a value may hold more of them: "A=b=c" is key A with the value
    // "b=c".
    const size_t eq = set.find('=');
    if (eq == std::string::npos) return fail("expected KEY=VALUE or KEY:KIND=VALUE");
    std::string key = set.substr(0, eq), kind;
    const std::string value = set.substr(eq + 1);
    // The last colon splits off the kind, so a key with a colon of its own needs one named:
    // "A:B:int=5" is key "A:B".
    if (size_t colon = key.rfind(':'); colon != std::string::npos) {
      kind = key.substr(colon + 1);
      key.resize(colon);
    }
    if (key.empty()) return fail("the key is empty");
    std::optional<PrefKind> as;
    if (kind == "int") as = PrefKind::Int;
    else if (kind == "float") as = PrefKind::Float;
    else if (kind == "string") as = PrefKind::String;
    else if (!kind.empty()) return fail("unknown kind '" + kind + "' (int, float or string)");
    // A game property's key takes the kind the game reads it as ("BULLET=2" is the
    // float 2), unless the kind is named.
    if (!as) as = game::PropertyKinds::Of(key);
    PrefEntry e{key, PrefKind::String, value};
    // A named or known kind must fit or the parse fails; a guessed one just falls through to the
    // next guess and ends as a string.
    if (as == PrefKind::Int || (!as && Int(value))) {
      auto v = Int(value);
      if (!v) return fail("'" + value + "' is not a whole number from -2147483648 to 2147483647");
      e = {key, PrefKind::Int, *v};
    } else if (as == PrefKind::Float || (!as && LooksDecimal(value) && Float(value))) {
      auto v = Float(value);
      if (!v) return fail("'" + value + "' is not a finite number a float can hold");
      e = {key, PrefKind::Float, *v};
    }
    r.entries.push_back(std::move(e));
  }
  return r;
}

void StoreSeed::Apply(const std::vector<platform::PrefEntry>& entries, platform::PrefStore& store) {
  for (const PrefEntry& e : entries) {
    if (const auto* i = std::get_if<int32_t>(&e.value)) store.SetInt(e.key, *i);
    else if (const auto* f = std::get_if<float>(&e.value)) store.SetFloat(e.key, *f);
    else if (const auto* s = std::get_if<std::string>(&e.value)) store.SetString(e.key, *s);
  }
}

}  // namespace app
