#include "spans/long_value_spans.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "korrimel/core/normalize/fold.h"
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
      // Each place the part stands, kept where the run writes the value, and one run however many
      // hits give it.
      {"springfield high school of science vs springfield high school of science and technology",
       {hit(school, "springfield high school of science"), hit(school, "science and technology")},
       {{7, {"springfield high school of science and technology"}}}},
      {"springfield high school of science and technolgy vs springfield high school of science and "
       "tech",
       {hit(school, "springfield high school of science and")},
       {{7, {"springfield high school of science and technolgy"}}}},
      // Articles aside, as a hit's words are read word for word.
      {"gpa at a springfield high school of science and technology",
       {hit("The " + school, "springfield high school of science")},
       {{8, {"a springfield high school of science and technology"}}}},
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

// The runs searched are the places the value is written, whatever the places its part stands
// elsewhere in the text and in the value: a text pays for a long value by the places its parts
// were found, each checked word by word, not by a resolution of the value's length at each.
TEST(LongValueSpans, APartStandingAtManyPlacesGivesARunOnlyWhereTheValueIsWritten) {
  // 'acme school of' stands three times in the value.
  const std::string value =
      "Acme School of Arts and Acme School of Music and Acme School of Dance and Drama";
  const std::string whole = core::fold(value);
  const std::vector<CatalogCandidate> part{hit(value, "acme school of")};
  for (const int repeats : {1, 10, 100}) {
    std::string text;
    for (int i = 0; i < repeats; ++i) text += "acme school of cooking and acme school of art ";
    for (const bool written : {false, true}) {
      const std::string with = written ? text + "and " + whole + " and " + text : text;
      const std::vector<std::string_view> tokens = core::split_white_space(with);
      const std::vector<SpanGroup> groups = long_value_span_groups(part, tokens, 6);
      if (!written) {
        EXPECT_TRUE(groups.empty()) << repeats;
        continue;
      }
      ASSERT_EQ(groups.size(), 1u) << repeats;
      EXPECT_EQ(groups[0], (SpanGroup{16, {whole}})) << repeats;
    }
  }
}

}  // namespace
}  // namespace korrimel::catalog
