#pragma once
// Numbered-placeholder formatting: Format("Ad Loaded - Network: {0} Type: {1}", a, b).
// A placeholder without an argument stays as written; extra arguments are ignored.
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

std::string FormatArgs(std::string_view pattern, const std::vector<std::string>& args);

template <class T>
std::string ToText(const T& v) {
  if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    return std::string(std::string_view(v));
  } else if constexpr (std::is_same_v<T, bool>) {
    return v ? "True" : "False";
  } else {
    std::ostringstream os;
    os << v;
    return os.str();
  }
}

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  return FormatArgs(pattern, std::vector<std::string>{ToText(args)...});
}

}  // namespace engine
