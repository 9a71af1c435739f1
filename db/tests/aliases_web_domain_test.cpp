/*
 * Tests the web-domain alias generator and its helpers: taking the label before a recognised
 * public suffix, deciding whether a label is usable, spotting mailbox or host words and shared
 * mail or page hosts, and turning name/web-address pairs into aliases. Each generator case builds
 * a name profile from its sampled values, pairs it with the fixed website profile and a list of
 * (name, web value, count) pairs, and compares the exact alias list that comes back, order
 * included.
 */
#include "aliases/generators/web_domain_aliases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aliases_test_support.h"

namespace korrimel::catalog {
namespace {

using Aliases = std::vector<GeneratedAlias>;
using Pairs = std::vector<AliasPairCount>;

// Each given value is recorded with a count of 1, and values are moved out of the by-value vector.
FieldProfile field(std::string name, SemanticType type, std::vector<std::string> values = {}) {
  FieldProfile profile;
  profile.name = std::move(name);
  profile.semantic_type = type;
  for (std::string& value : values) profile.value_counts.push_back({std::move(value), 1});
  return profile;
}

// The sibling profile is named "website", typed Identifier and holds no values; the last test
// shows that a LongText type or an unrelated name yields no aliases.
const FieldProfile WEBSITE = field("website", SemanticType::Identifier);

// A label is only taken before a suffix the function recognises, so "harlow.xy.uk" gives "xy". A
// dotless host gives nullopt, while an empty label (".uk", "harlow..com") comes back as an empty
// string.
TEST(WebDomainAliasesTest, NameLabel) {
  struct Case {
    std::string_view domain;
    std::optional<std::string_view> label;
  } cases[] = {
      {"harlow.com", "harlow"},
      {"shop.harlow.com", "harlow"},
      {"harlow.co.uk", "harlow"},
      {"a.harlow.com.au", "harlow"},
      {"harlow.ac.jp", "harlow"},
      {"shop.harlow.de", "harlow"},
      {"harlow.xy.uk", "xy"},
      {"harlow.com.com", "com"},
      {"harlow.co.u2", "co"},
      {"co.uk", "co"},
      {"harlow", std::nullopt},
      {"", std::nullopt},
      {".uk", ""},
      {"harlow..com", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(registrable_domain_label(c.domain), c.label) << c.domain;
}

// Usable labels need 3 to 48 characters (the two long cases sit at 48 and 49), and must not be
// numeric, boolean, date-like, a host word or non-ASCII text; spaces and dots are allowed.
TEST(WebDomainAliasesTest, LabelAndHostTests) {
  struct Case {
    std::string_view text;
    bool usable;
  } cases[] = {
      {"harlow", true},
      {"abc", true},
      {"ab", false},
      {"a b c", true},
      {"2024", false},
      {"true", false},
      {"12.5", false},
      {"2024-01-02", false},
      {"support", false},
      {"no-reply", false},
      {"www", false},
      {std::string_view(), false},
      {"harlow.com", true},
      {"\u03b1\u03b2\u03b3", false},
      {"abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuv", true},    // 48
      {"abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvw", false},  // 49
  };
  for (const Case& c : cases) EXPECT_EQ(is_usable_domain_label(c.text), c.usable) << c.text;
  // Word matching is exact: case matters ("Support") and a longer word that starts with a listed
  // one ("noreplies") is rejected.
  for (std::string_view word : MAILBOX_HOST_WORDS) EXPECT_TRUE(is_mailbox_or_host_word(word));
  EXPECT_FALSE(is_mailbox_or_host_word("Support"));
  EXPECT_FALSE(is_mailbox_or_host_word("noreplies"));

  // A listed host matches itself or any subdomain of it, never a domain that only contains it as a
  // substring or adds labels after it.
  for (std::string_view domain : {"gmail.com", "eu.blogspot.com", "a.b.github.io"})
    EXPECT_TRUE(is_common_mail_host_domain(domain)) << domain;
  for (std::string_view domain : {"notgmail.com", "gmail.com.au", "github.io.harlow.com", ""})
    EXPECT_FALSE(is_common_mail_host_domain(domain)) << domain;
}

// Counts of pairs that reach the same alias are summed. A hyphenated label yields a spaced and a
// joined form beside the domain, and a label that is not usable still leaves the domain alias.
TEST(WebDomainAliasesTest, Generator) {
  struct Case {
    const char* name;
    std::vector<std::string> sampled;
    Pairs pairs;
    Aliases expected;
  } cases[] = {
      {"domain and both label forms",
       {"Harlow Group"},
       {{"Harlow Group", "https://www.harlow-widgets.com/about", 3}},
       {{"Harlow Group", "harlow widgets", 3},
        {"Harlow Group", "harlow-widgets.com", 3},
        {"Harlow Group", "harlowwidgets", 3}}},
      {"one label form without hyphens",
       {"Harlow Group"},
       {{"Harlow Group", "info@harlow.co.uk", 1}},
       {{"Harlow Group", "harlow", 1}, {"Harlow Group", "harlow.co.uk", 1}}},
      {"rows of one value at one domain add up",
       {"Harlow Group"},
       {{"Harlow Group", "ann@harlow.com", 2}, {"Harlow Group", "bob@harlow.com", 3}},
       {{"Harlow Group", "harlow", 5}, {"Harlow Group", "harlow.com", 5}}},
      {"webmail, page hosts and host-word labels say nothing",
       {"Harlow Group"},
       {{"Harlow Group", "ann@gmail.com", 1},
        {"Harlow Group", "https://harlow.blogspot.com", 1},
        {"Harlow Group", "https://support.com/harlow", 1},
        {"Harlow Group", "https://mail.example.org", 1},
        {"Harlow Group", "not a web address", 1},
        {"", "ann@harlow.com", 1}},
       {}},
      {"a listed name inside a label is no listed domain",
       {"Harlow Group"},
       {{"Harlow Group", "ann@notgmail.com", 1}},
       {{"Harlow Group", "notgmail", 1}, {"Harlow Group", "notgmail.com", 1}}},
      {"a label form that is no usable label; the domain stays",
       {"Harlow Group"},
       {{"Harlow Group", "https://2024.com", 1}, {"Harlow Group", "https://ab.org", 1}},
       {{"Harlow Group", "2024.com", 1}, {"Harlow Group", "ab.org", 1}}},
      {"a label equal to its value blocks it for every value",
       {"Acme Group"},
       {{"Harlow", "https://harlow.com", 1}, {"Acme Group", "https://harlow.org", 1}},
       {{"Harlow", "harlow.com", 1}, {"Acme Group", "harlow.org", 1}}},
      {"a label that begins another sampled value",
       {"Acme Group", "Harlow Widgets Ltd"},
       {{"Acme Group", "https://harlow.com", 1}},
       {{"Acme Group", "harlow.com", 1}}},
      {"a label inside another value is no conflict",
       {"Acme Group", "Big Harlow Ltd"},
       {{"Acme Group", "https://harlow.com", 1}},
       {{"Acme Group", "harlow", 1}, {"Acme Group", "harlow.com", 1}}},
      {"two values at one domain both lose it",
       {"Acme Group", "Harlow Group"},
       {{"Acme Group", "https://harlow.com", 1}, {"Harlow Group", "ann@harlow.com", 1}},
       {}},
      {"values that fold alike share",
       {"Acme Group"},
       {{"Acme Group", "https://acme-co.com", 1}, {"ACME group", "x@acme-co.com", 2}},
       {{"Acme Group", "acme co", 3},
        {"Acme Group", "acme-co.com", 3},
        {"Acme Group", "acmeco", 3}}},
  };
  for (const Case& c : cases) {
    // The profile is rebuilt for each case because label conflicts are checked against the sampled
    // values of the name field.
    const FieldProfile names = field("name", SemanticType::EntityName, c.sampled);
    EXPECT_EQ(generate_web_domain_aliases(names, WEBSITE, c.pairs), c.expected) << c.name;
  }
}

// The partner qualifies either by its name or by values that look like e-mail addresses, and the
// name field must be EntityName.
TEST(WebDomainAliasesTest, OnlyEntityNamesBesideAWebColumn) {
  const Pairs pairs = {{"Harlow Group", "https://harlow.com", 1}};
  const Aliases expected = {{"Harlow Group", "harlow", 1}, {"Harlow Group", "harlow.com", 1}};
  const FieldProfile names = field("name", SemanticType::EntityName, {"Harlow Group"});
  EXPECT_EQ(generate_web_domain_aliases(names, WEBSITE, pairs), expected);
  // A sibling known as web identity by its values rather than its name.
  EXPECT_EQ(generate_web_domain_aliases(
                names, field("contact", SemanticType::Identifier, {"ann@harlow.com"}), pairs),
            expected);
  EXPECT_EQ(generate_web_domain_aliases(field("name", SemanticType::Category, {"Harlow Group"}),
                                        WEBSITE, pairs),
            Aliases{});
  EXPECT_EQ(generate_web_domain_aliases(names, field("website", SemanticType::LongText), pairs),
            Aliases{});
  EXPECT_EQ(generate_web_domain_aliases(names, field("notes", SemanticType::Identifier), pairs),
            Aliases{});
}

}  // namespace
}  // namespace korrimel::catalog
