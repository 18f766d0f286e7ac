/*
 * Decides whether text is an acceptable http or https address, and prepares text for the log.
 * IsWebUrl checks length and characters first, then the scheme, then cuts out the authority, whose
 * host and port are checked separately. Path, query and fragment get the character check alone.
 * LoggableUrl does not depend on any of this and takes arbitrary bytes.
 */
#include "platform/device/UrlCheck.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cctype>
#include <string>

namespace platform {
namespace {

constexpr size_t kMaxUrlLength = 2048;
constexpr size_t kMaxLoggedLength = 200;
constexpr size_t kMaxHostLength = 253;
constexpr size_t kMaxLabelLength = 63;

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
  // Five digits stop at 99999, so the sum cannot overflow. "00080" passes as 80, while "0" and
  // "65536" fail the range test.
  if (port.empty() || port.size() > 5) return false;
  unsigned value = 0;
  for (char c : port) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    value = value * 10 + static_cast<unsigned>(c - '0');
  }
  return value > 0 && value <= 65535;
}

// Dot-separated labels of letters, digits and inner hyphens; all digits is an IPv4
// address and must be a whole one.
bool ValidHostName(std::string_view host) {
  if (host.empty() || host.size() > kMaxHostLength) return false;
  // inet_pton wants four decimal parts, so "127.1" is refused here instead of passing as two
  // labels.
  if (host.find_first_not_of("0123456789.") == std::string_view::npos) {
    in_addr v4{};
    return inet_pton(AF_INET, std::string(host).c_str(), &v4) == 1;
  }
  // The <= makes a trailing dot count: in "a.com." start reaches 6, the size, and the empty label
  // there is refused. Without a trailing dot, start ends one past the size.
  for (size_t start = 0; start <= host.size();) {
    const size_t dot = std::min(host.find('.', start), host.size());
    const std::string_view label = host.substr(start, dot - start);
    if (label.empty() || label.size() > kMaxLabelLength || label.front() == '-' || label.back() == '-') return false;
    for (char c : label)
      if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-') return false;
    start = dot + 1;
  }
  return true;
}

bool ValidAuthority(std::string_view authority) {
  std::string_view rest;
  if (!authority.empty() && authority.front() == '[') {
    // "[::1]:8080" gives "::1" to inet_pton and leaves ":8080" as the rest.
    const size_t close = authority.find(']');
    if (close == std::string_view::npos) return false;
    in6_addr v6{};
    if (inet_pton(AF_INET6, std::string(authority.substr(1, close - 1)).c_str(), &v6) != 1) return false;
    rest = authority.substr(close + 1);
  } else {
    const size_t colon = authority.find(':');
    // A user name fails here or at the port: '@' is not a host character, and "user:pw@host"
    // leaves "pw@host" as its port.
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
  // The output is at most 203 bytes: 200 from the address and three dots that mark the cut.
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
