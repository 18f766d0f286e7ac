#include "platform/device/UrlCheck.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(UrlCheck, AcceptsOnlyPlainWebAddresses) {
  struct Case {
    std::string url;
    bool accepted;
  };
  const Case cases[] = {
      {"https://example.com", true},
      {"http://example.com/privacy?lang=en#top", true},
      {"HTTPS://Example.COM/Path", true},
      {"https://example.com:8443/x", true},
      {"http://192.168.1.10/", true},
      {"https://[2001:db8::1]:443/", true},
      {"https://sub-domain.example.co.uk/a%20b", true},
      {"", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"data:text/html,hi", false},
      {"ftp://example.com", false},
      {"mailto:someone@example.com", false},
      {"example.com", false},
      {"https://", false},
      {"https:///path", false},
      {"https:example.com", false},
      {"http:\\\\example.com", false},
      {"https://user:pass@example.com/", false},  // a name before the host hides the real host
      {"https://example.com:/", false},
      {"https://example.com:99999/", false},
      {"https://example.com:80a/", false},
      {"https://.example.com/", false},
      {"https://[::1/", false},
      {"https://[:]/", false},
      {"https://[]/", false},
      {"https://[1.2.3.4]/", false},
      {"https://[::1]x/", false},
      {"http://[::ffff:192.168.1.10]:8080/", true},
      {"https://example..com/", false},
      {"https://example.com./", false},
      {"https://example-.com/", false},
      {"https://a.-b.com/", false},
      {"https://" + std::string(64, 'a') + ".com/", false},
      {"https://" + std::string(63, 'a') + ".com/", true},
      {"http://999.1.1.1/", false},
      {"http://1.2.3/", false},
      {"http://1.2.3.4:80/", true},
      {"https://exa mple.com", false},
      {"https://example.com/\npath", false},
      {std::string("https://example.com/\0x", 22), false},
      {"https://example.com/\x7f", false},
      {"https://ex\xc3\xa4mple.com", false},
      {"https://example.com/\"onload", false},
      {"https://example.com/<script>", false},
      {" https://example.com", false},
      {"https://example.com/" + std::string(2100, 'a'), false},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::IsWebUrl(c.url), c.accepted) << platform::LoggableUrl(c.url);
}

TEST(UrlCheck, LoggableUrlHasNoControlCharactersAndIsShort) {
  const std::string logged = platform::LoggableUrl("javascript:\n\ralert(1)\x1b[2J" + std::string(500, 'x'));
  for (char c : logged) EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20 || c == 0x7F);
  EXPECT_LT(logged.size(), 210u);
  EXPECT_EQ(logged.substr(0, 13), "javascript:??");
}

}  // namespace
