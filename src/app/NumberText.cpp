#include "app/NumberText.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace app {

bool ParseInt(const std::string& s, int64_t& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

bool ParseDouble(const std::string& s, double& out) {
  // Fixed notation only: "0x10" or "1e1" in a script is a typo, not 16 or 10 seconds.
  // The form is checked here and the digits converted by strtod, as the browser
  // build's C++ library has no from_chars for reals.
  size_t digits = 0;
  bool point = false;
  for (size_t i = s.size() > 0 && s[0] == '-' ? 1 : 0; i < s.size(); ++i) {
    if (std::isdigit(static_cast<unsigned char>(s[i]))) ++digits;
    else if (s[i] == '.' && !point) point = true;
    else return false;
  }
  if (digits == 0) return false;
  errno = 0;
  const double d = std::strtod(s.c_str(), nullptr);
  if (errno == ERANGE || !std::isfinite(d)) return false;
  out = d;
  return true;
}

}  // namespace app
