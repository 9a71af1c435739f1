/*
 * Pins the shape of the fixed word tables used by the alias generators: nickname groups, location
 * type words, mailbox and host words, surname stopwords and common mail host domains. Exact sizes
 * and counts are asserted, so any edit to a table must update this test as well.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <span>

#include "aliases/generators/common_mail_host_domains.h"
#include "aliases/generators/location_type_words.h"
#include "aliases/generators/mailbox_host_words.h"
#include "aliases/generators/nickname_groups.h"
#include "aliases/generators/surname_stopwords.h"
#include "korrimel/core/normalize/fold.h"

namespace korrimel::catalog {
namespace {

// True only for non-empty strings made entirely of a to z.
bool is_lower_ascii_word(std::string_view word) {
  return !word.empty() && std::ranges::all_of(word, [](char c) { return c >= 'a' && c <= 'z'; });
}

// Groups are fixed-size arrays padded with empty strings, and slot 0 holds the formal name.
TEST(AliasWordTablesTest, NicknameGroupsShape) {
  std::map<std::size_t, std::size_t> groups_by_size;
  std::map<std::string_view, std::size_t> groups_by_name;
  std::size_t entries = 0;
  for (const NicknameGroup& group : NICKNAME_GROUPS) {
    std::size_t size = 0;
    std::set<std::string_view> in_group;
    for (std::string_view name : group) {
      if (name.empty()) continue;
      ++size;
      EXPECT_TRUE(is_lower_ascii_word(name)) << name;
      EXPECT_GE(name.size(), 3u) << name;
      EXPECT_LE(name.size(), 11u) << name;
      EXPECT_TRUE(in_group.insert(name).second) << "repeated in its group: " << name;
      ++groups_by_name[name];
    }
    // Used slots come first, so a group never has a gap.
    EXPECT_TRUE(std::ranges::all_of(group.begin() + size, group.end(),
                                    [](std::string_view s) { return s.empty(); }));
    ++groups_by_size[size];
    entries += size;
  }
  EXPECT_EQ(NICKNAME_GROUPS.size(), 23u);
  EXPECT_EQ(entries, 63u);
  EXPECT_EQ(groups_by_size, (std::map<std::size_t, std::size_t>{{2, 9}, {3, 11}, {4, 3}}));
  EXPECT_EQ(groups_by_name.size(), 60u);
  // No name may appear in more than two groups, and exactly "jeff", "kate" and "steve" appear in
  // two.
  std::vector<std::string_view> in_two;
  for (const auto& [name, groups] : groups_by_name) {
    EXPECT_LE(groups, 2u) << name;
    if (groups == 2) in_two.push_back(name);
  }
  EXPECT_EQ(in_two, (std::vector<std::string_view>{"jeff", "kate", "steve"}));
  // A formal name is nobody's familiar form.
  for (const NicknameGroup& group : NICKNAME_GROUPS)
    for (const NicknameGroup& other : NICKNAME_GROUPS)
      EXPECT_EQ(std::ranges::find(other.begin() + 1, other.end(), group[0]), other.end())
          << group[0];
}

TEST(AliasWordTablesTest, WordListsAreFoldedAndDistinct) {
  auto check = [](std::span<const std::string_view> words, std::size_t expected_size) {
    EXPECT_EQ(words.size(), expected_size);
    std::set<std::string_view> distinct(words.begin(), words.end());
    EXPECT_EQ(distinct.size(), words.size());
    // Folding must leave each word unchanged, so the tables hold already folded text that lookups
    // can compare against directly.
    for (std::string_view word : words) EXPECT_EQ(core::fold(word), word);
  };
  check(LOCATION_TYPE_WORDS, 18);
  check(MAILBOX_HOST_WORDS, 31);
  check(SURNAME_STOPWORDS, 6);
}

TEST(AliasWordTablesTest, CommonMailHostDomains) {
  EXPECT_EQ(COMMON_MAIL_HOST_DOMAINS.size(), 25u);
  std::set<std::string_view> distinct(COMMON_MAIL_HOST_DOMAINS.begin(),
                                      COMMON_MAIL_HOST_DOMAINS.end());
  EXPECT_EQ(distinct.size(), 25u);
  // Each domain needs an inner dot and no uppercase ASCII letters.
  for (std::string_view domain : COMMON_MAIL_HOST_DOMAINS) {
    EXPECT_NE(domain.find('.'), std::string_view::npos) << domain;
    EXPECT_FALSE(domain.starts_with('.') || domain.ends_with('.')) << domain;
    EXPECT_TRUE(std::ranges::none_of(domain, [](char c) { return c >= 'A' && c <= 'Z'; }))
        << domain;
  }
}

}  // namespace
}  // namespace korrimel::catalog
