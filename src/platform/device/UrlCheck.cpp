#include "platform/device/UrlCheck.h"

#include <cctype>

namespace platform {
namespace {

constexpr size_t kMaxUrlLength = 2048;
constexpr size_t kMaxLoggedLength = 200;

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  return true;
}

// Printable ASCII, minus the characters an address never carries unencoded.
bool AllowedChar(char c) {
  const auto u = static_cast<unsigned char>(c);
  if (u <= 0x20 || u >= 0x7F) return false;
  return std::string_view("\"<>\\^`{|}").find(c) == std::string_view::npos;
}

bool ValidPort(std::string_view port) {
  if (port.empty() || port.size() > 5) return false;
  unsigned value = 0;
  for (char c : port) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    value = value * 10 + static_cast<unsigned>(c - '0');
  }
  return value > 0 && value <= 65535;
}

bool ValidHostName(std::string_view host) {
  if (host.empty() || host.front() == '.' || host.front() == '-') return false;
  for (char c : host)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-') return false;
  return true;
}

bool ValidAuthority(std::string_view authority) {
  std::string_view rest;
  if (!authority.empty() && authority.front() == '[') {
    const size_t close = authority.find(']');
    if (close == std::string_view::npos || close == 1) return false;
    for (char c : authority.substr(1, close - 1))
      if (!std::isxdigit(static_cast<unsigned char>(c)) && c != ':' && c != '.') return false;
    rest = authority.substr(close + 1);
  } else {
    const size_t colon = authority.find(':');
    if (!ValidHostName(authority.substr(0, colon))) return false;
    rest = colon == std::string_view::npos ? std::string_view() : authority.substr(colon);
  }
  if (rest.empty()) return true;
  return rest.front() == ':' && ValidPort(rest.substr(1));
}

}  // namespace

bool IsWebUrl(std::string_view url) {
  if (url.empty() || url.size() > kMaxUrlLength) return false;
  for (char c : url)
    if (!AllowedChar(c)) return false;
  size_t start = 0;
  if (StartsWithNoCase(url, "https://")) start = 8;
  else if (StartsWithNoCase(url, "http://")) start = 7;
  else return false;
  const std::string_view afterScheme = url.substr(start);
  const std::string_view authority = afterScheme.substr(0, afterScheme.find_first_of("/?#"));
  return ValidAuthority(authority);
}

std::string LoggableUrl(std::string_view url) {
  std::string out;
  const size_t n = url.size() < kMaxLoggedLength ? url.size() : kMaxLoggedLength;
  out.reserve(n + 3);
  for (size_t i = 0; i < n; ++i) {
    const auto u = static_cast<unsigned char>(url[i]);
    out += (u < 0x20 || u == 0x7F) ? '?' : url[i];
  }
  if (url.size() > n) out += "...";
  return out;
}

}  // namespace platform
