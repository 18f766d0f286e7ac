#pragma once
// Which addresses may be handed to the system browser: http and https with a plain
// host name (dot-separated labels of letters, digits and inner hyphens), a whole IPv4
// address or a bracketed IPv6 address, and nothing that a launcher could read
// differently (control characters, spaces, non-ASCII bytes, user names before the host).
#include <string>
#include <string_view>

namespace platform {

bool IsWebUrl(std::string_view url);

// The address made safe to write in a log line: control characters replaced, cut
// to a readable length.
std::string LoggableUrl(std::string_view url);

}  // namespace platform
