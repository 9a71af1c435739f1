#include "spans/long_value_spans.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "korrimel/core/unicode.h"

namespace korrimel::catalog {
namespace {

CatalogCandidate hit(std::string value, std::string matched,
                     std::optional<std::string> alias = {}) {
  CatalogCandidate c;
  c.scored.name = std::move(value);
  c.scored.matched_alias = std::move(alias);
  c.matched_text = std::move(matched);
  return c;
}

TEST(LongValueSpans, APartOfAValueLongerThanAnySpanGivesTheRunAsLongAsTheValue) {
  const std::string school = "Springfield High School of Science and Technology";  // 7 words
  struct Case {
    std::string_view text;  // folded
    std::vector<CatalogCandidate> hits;
    std::vector<SpanGroup> groups;
  };
  const Case cases[] = {
      // The part opens the value, or stands inside it: the run holds it where the value does.
      {"gpa at springfield high school of science and technology",
       {hit(school, "springfield high school of science")},
       {{7, {"springfield high school of science and technology"}}}},
      {"gpa at springfield high school of science and technolgy",
       {hit(school, "high school of science and")},
       {{7, {"springfield high school of science and technolgy"}}}},
      // Through the alias matched, whatever the value.
      {"the springfield high school of science and technology",
       {hit("SHSST", "springfield high school",
            "Springfield High School of Science and Technology")},
       {{7, {"springfield high school of science and technology"}}}},
      // Each place the part stands, and one run however many hits give it.
      {"springfield high school of science vs springfield high school of science and technology",
       {hit(school, "springfield high school of science"), hit(school, "science and technology")},
       {{7,
         {"springfield high school of science and technology",
          "springfield high school of science vs springfield"}}}},
      // Longer values first.
      {"springfield high school of the arts and performing media and springfield high school of "
       "science and technology",
       {hit(school, "springfield high school of science"),
        hit("Springfield High School of the Arts and Performing Media", "school of the arts")},
       {{9, {"springfield high school of the arts and performing media"}},
        {7, {"springfield high school of science and technology"}}}},
      // No run: the value is no longer than a span, the run would not fit in the text, the part is
      // no run of the value's words (a typo, another order), or no part at all.
      {"springfield high school", {hit("Springfield High School", "springfield high")}, {}},
      {"at springfield high school of science",
       {hit(school, "springfield high school of science")},
       {}},
      {"springfield high schol of science and technology",
       {hit(school, "springfield high schol")},
       {}},
      {"science springfield high", {hit(school, "science springfield")}, {}},
      {"technology", {hit(school, "")}, {}},
  };
  for (const Case& c : cases) {
    const std::vector<std::string_view> tokens = core::split_white_space(c.text);
    EXPECT_EQ(long_value_span_groups(c.hits, tokens, 6), c.groups) << c.text;
  }
  // A longer reach of spans leaves the value to them.
  const std::vector<std::string_view> tokens =
      core::split_white_space("gpa at springfield high school of science and technology");
  const std::vector<CatalogCandidate> part{hit(school, "springfield high school")};
  EXPECT_TRUE(long_value_span_groups(part, tokens, 7).empty());
}

}  // namespace
}  // namespace korrimel::catalog
