#include "app/NumberText.h"

#include <charconv>
#include <cmath>

namespace app {

bool ParseInt(const std::string& s, int64_t& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

bool ParseDouble(const std::string& s, double& out) {
  // Fixed notation only: "0x10" or "1e1" in a script is a typo, not 16 or 10 seconds.
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out, std::chars_format::fixed);
  return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}

}  // namespace app
