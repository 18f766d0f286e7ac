#pragma once
// A retention document read from its stored remote copy while that is set and reads,
// else from its built-in text resource. What does not read is reported under its name;
// when neither reads the result is empty.
#include <exception>
#include <string>
#include <string_view>

#include "engine/CrashReporter.h"
#include "platform/resources/Resources.h"

namespace game {

template <class List, class Parse>
List RemoteOrBuiltin(const std::string& remote, std::string_view remoteName, const char* builtinName, Parse parse) {
  if (!remote.empty()) {
    try {
      return parse(remote);
    } catch (const std::exception& e) {
      engine::CrashReporter::RecordException(remoteName, e);
    }
  }
  try {
    return parse(platform::Resources::LoadText(builtinName));
  } catch (const std::exception& e) {
    engine::CrashReporter::RecordException(builtinName, e);
    return {};
  }
}

}  // namespace game
