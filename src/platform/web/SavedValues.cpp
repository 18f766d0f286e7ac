// What the page (and its tests) can ask the running game: the store's values, as one
// JSON object of key to number or text, to show that a reload kept them.
#include <emscripten/emscripten.h>

#include <nlohmann/json.hpp>
#include <string>
#include <variant>

#include "platform/store/Prefs.h"

extern "C" EMSCRIPTEN_KEEPALIVE const char* veltrax_saved_values() {
  static std::string text;
  nlohmann::json values = nlohmann::json::object();
  for (const platform::PrefEntry& entry : platform::Prefs::Current().Entries())
    std::visit([&](const auto& v) { values[entry.key] = v; }, entry.value);
  text = values.dump();
  return text.c_str();
}
