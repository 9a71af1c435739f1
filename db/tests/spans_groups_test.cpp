#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "korrimel/core/unicode.h"
#include "spans/span_groups.h"
#include "text_rules.h"

namespace korrimel::catalog {
namespace {

std::vector<SpanGroup> groups_of(std::string_view folded, std::uint64_t max_span_tokens) {
  const std::vector<std::string_view> tokens = core::split_white_space(folded);
  return span_groups(tokens, max_span_tokens);
}

TEST(SpanGroups, OrderOfGroups) {
  struct Case {
    std::string_view text;
    std::uint64_t max_span_tokens;
    std::vector<SpanGroup> groups;
  };
  const Case cases[] = {
      // The trimmed span first, then the plain ones without the repeat.
      {"customer acme corp",
       6,
       {{2, {"acme corp"}},
        {3, {"customer acme corp"}},
        {2, {"customer acme"}},
        {1, {"customer", "acme", "corp"}}}},
      // A repeated word is tried once.
      {"acme acme", 6, {{2, {"acme acme"}}, {1, {"acme"}}}},
      // One word, a longest span beyond the text, and the largest count a caller may pass.
      {"acme", 6, {{1, {"acme"}}}},
      {"acme", std::numeric_limits<std::uint64_t>::max(), {{1, {"acme"}}}},
      {"a b c",
       std::numeric_limits<std::uint64_t>::max(),
       {{3, {"a b c"}}, {2, {"a b", "b c"}}, {1, {"a", "b", "c"}}}},
      // One word at most: single words only, no trimming.
      {"customer acme corp", 1, {{1, {"customer", "acme", "corp"}}}},
      {"", 6, {}},
      {"acme", 0, {}},
      // Trimmed groups by decreasing word count; plurals ("teams", "categories") are generic.
      {"teams zeta one categories x",
       6,
       {{4, {"zeta one categories x"}},
        {2, {"zeta one"}},
        {5, {"teams zeta one categories x"}},
        {4, {"teams zeta one categories"}},
        {3, {"teams zeta one", "zeta one categories", "one categories x"}},
        {2, {"teams zeta", "one categories", "categories x"}},
        {1, {"teams", "zeta", "one", "categories", "x"}}}},
      // A trimmed group is sorted by bytes, not by position.
      {"site zeta x alpha city",
       3,
       {{2, {"x alpha", "zeta x"}},
        {3, {"site zeta x", "zeta x alpha", "x alpha city"}},
        {2, {"site zeta", "alpha city"}},
        {1, {"site", "zeta", "x", "alpha", "city"}}}},
  };
  for (const Case& c : cases) EXPECT_EQ(groups_of(c.text, c.max_span_tokens), c.groups) << c.text;
}

TEST(SpanGroups, TrimsStopAtIgnoredWordsAndKeepTwoWords) {
  // 'team of the city' would leave 'of the': not produced; the plain spans remain.
  const std::vector<SpanGroup> team = groups_of("team of the city", 4);
  ASSERT_FALSE(team.empty());
  EXPECT_EQ(team.front(), (SpanGroup{4, {"team of the city"}}));
  // A span of generic nouns only keeps its last two words (the leading trim stops there).
  const std::vector<SpanGroup> nouns = groups_of("team city site", 3);
  ASSERT_FALSE(nouns.empty());
  EXPECT_EQ(nouns.front(), (SpanGroup{2, {"city site"}}));
  // Spans of two words are never trimmed.
  EXPECT_EQ(groups_of("team acme", 6).front(), (SpanGroup{2, {"team acme"}}));
}

TEST(SpanGroups, GenericEdgeTokensBySuffixCuts) {
  for (std::string_view yes : {"team", "teams", "statuses", "categories", "companies", "boxes"})
    EXPECT_EQ(is_generic_edge_token(yes), yes != "boxes") << yes;
  for (std::string_view no : {"acme", "teamss", "tea", ""}) EXPECT_FALSE(is_generic_edge_token(no));
}

}  // namespace
}  // namespace korrimel::catalog
