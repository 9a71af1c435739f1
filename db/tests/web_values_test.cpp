/*
 * Runs table-driven checks on domain_of_web_value and host_of_url. Each case gives the input text
 * and the lowercased host expected from an e-mail address, a web address or a bare host, or no
 * result.
 */
#include "profile/web_values.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace korrimel::catalog {
namespace {

struct WebCase {
  const char* text;
  // A case with a null domain expects no result, and expected() turns that into std::nullopt.
  const char* domain;  // nullptr: none
};

std::optional<std::string> expected(const WebCase& c) {
  if (c.domain == nullptr) return std::nullopt;
  return std::string(c.domain);
}

TEST(DomainOfWebValueTest, Table) {
  // The cases show these rules. An e-mail address yields the host after its last '@', with
  // brackets and a trailing dot stripped. Hosts without a dot, dotted numbers and addresses with
  // user info are rejected. Scheme, port, path, query and fragment are dropped, and leading "www"
  // labels are stripped. A bare host followed by a path is rejected. The top-level label must be 2
  // to 24 letters. Other labels may not start or end with '-', be empty or hold '_'.
  const WebCase cases[] = {
      // E-mail addresses: the host after the last '@'.
      {"jo@Example.COM", "example.com"},
      {"<jo@example.com>", "example.com"},
      {"(jo@example.com)", "example.com"},
      {"jo@example.com.", "example.com"},
      {"mailto:jo@example.com", "example.com"},
      {"a@b@example.org", "example.org"},
      {"jo@", nullptr},
      {"jo@localhost", nullptr},
      {"https://user@example.com/path", nullptr},
      // Web addresses with a scheme or a leading www label.
      {"HTTPS://WWW.Example.COM/Path?q=1", "example.com"},
      {"https://example.com:8080", "example.com"},
      {"http://example.com#frag", "example.com"},
      {"ftp://files.example.org/pub", "files.example.org"},
      {"www.example.com/about", "example.com"},
      {"WWW.www.example.com", "example.com"},
      {"https://", nullptr},
      {"https:///path", nullptr},
      {"http://www.www.", nullptr},
      {"https://192.168.0.1/x", nullptr},
      // Bare hosts.
      {"Example.com", "example.com"},
      {"  [sub.example.co.uk]  ", "sub.example.co.uk"},
      {"example.com/about", nullptr},
      {"localhost", nullptr},
      {"example.c", nullptr},
      {"example.abcdefghijklmnopqrstuvwxy", nullptr},
      {"example.abcdefghijklmnopqrstuvwx", "example.abcdefghijklmnopqrstuvwx"},
      {"example.c0m", nullptr},
      {"10.0.0.1", nullptr},
      {"10.0.0.256", nullptr},
      {"-bad.example.com", nullptr},
      {"bad-.example.com", nullptr},
      {".example.com", nullptr},
      {"example..com", nullptr},
      {"ex_ample.com", nullptr},
      {"back\\slash.com", nullptr},
      {"a-b.example.com", "a-b.example.com"},
      // Several words never name one domain.
      {"Jo Smith jo@example.com", nullptr},
      {"( example.com )", "example.com"},
      {"", nullptr},
      {"   ", nullptr},
      {"\"\"", nullptr},
  };
  for (const auto& c : cases) EXPECT_EQ(domain_of_web_value(c.text), expected(c)) << c.text;
}

TEST(HostOfUrlTest, Table) {
  const WebCase cases[] = {
      {"Example.COM", "example.com"},
      {"www.example.com...", "example.com"},
      {"www.www.example.com", "example.com"},
      {"www.", nullptr},
      {"www.www.", nullptr},
      {"www.com", nullptr},
      {"wwwexample.com", "wwwexample.com"},
      {"'example.com'", "example.com"},
      {"1.2.3.4", nullptr},
      {"001.2.3.+4", nullptr},
      {"1.2.3.4.com", "1.2.3.4.com"},
      {"ex ample.com", nullptr},
      {"ex\xC3\xA4mple.com", nullptr},
      {"a.bc", "a.bc"},
  };
  for (const auto& c : cases) EXPECT_EQ(host_of_url(c.text), expected(c)) << c.text;
  // A 63-character label is accepted and a 64-character one is refused.
  std::string longest(63, 'a');
  EXPECT_EQ(host_of_url(longest + ".com"), longest + ".com");
  EXPECT_EQ(host_of_url(longest + "a.com"), std::nullopt);
}

}  // namespace
}  // namespace korrimel::catalog
