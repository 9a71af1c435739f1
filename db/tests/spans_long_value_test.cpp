#include "spans/long_value_spans.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/unicode.h"
#include "resolve_evidence_fixture.h"
#include "runtime_fixtures.h"
#include "span_search_fixture.h"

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
      // A part that writes a word of the value mistyped is a run of its words too: where the
      // spans are long, it may be the only part found.
      {"springfield high schol of science and technology",
       {hit(school, "springfield high schol")},
       {{7, {"springfield high schol of science and technology"}}}},
      {"gpa at springfeild high school of sceince and technology",
       {hit(school, "springfeild high school of sceince")},
       {{7, {"springfeild high school of sceince and technology"}}}},
      // No run: the value is no longer than a span, the run would not fit in the text, the part is
      // no run of the value's words (another order, a word no typo of the value's), the run around
      // it does not write the value word for word, or no part at all.
      {"springfield high school", {hit("Springfield High School", "springfield high")}, {}},
      {"at springfield high school of science",
       {hit(school, "springfield high school of science")},
       {}},
      {"science springfield high", {hit(school, "science springfield")}, {}},
      {"springfield low school of science and technology",
       {hit(school, "springfield low school")},
       {}},
      {"springfield high schol of science and tech", {hit(school, "springfield high schol")}, {}},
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

// A value written whole is looked up at the runs of the word counts values have above the longest
// span, wherever it stands and whatever the hits: the runs that write one are searched, once each.
TEST(LongValueSpans, ARunThatWritesAValueWholeIsSearchedWhateverTheHits) {
  const std::set<std::string> listed{"vu schmitt", "ord 2025 00353", "saint anne of the lakes",
                                     "lakes"};
  const std::vector<std::size_t> word_counts{1, 2, 3, 5};
  struct Case {
    std::string_view text;  // folded
    std::uint64_t max_span_tokens;
    std::vector<SpanGroup> groups;
  };
  const Case cases[] = {
      {"the vu schmitt with", 1, {{2, {"vu schmitt"}}}},
      {"show ord 2025 00353 and vu schmitt", 2, {{3, {"ord 2025 00353"}}}},
      {"show ord 2025 00353 and vu schmitt", 1, {{3, {"ord 2025 00353"}}, {2, {"vu schmitt"}}}},
      // Written twice: one run.
      {"vu schmitt met vu schmitt at saint anne of the lakes",
       1,
       {{5, {"saint anne of the lakes"}}, {2, {"vu schmitt"}}}},
      // Spans reach the value: left to them.
      {"the vu schmitt with", 2, {}},
      // A run that writes no value whole: a part, a typo, another order, or nothing.
      {"ord 2025 00354 and vu schmit", 1, {}},
      {"schmitt vu and saint anne of the lake", 1, {}},
      {"", 1, {}},
  };
  for (const Case& c : cases) {
    const std::vector<std::string_view> tokens = core::split_white_space(c.text);
    std::vector<std::size_t> looked_up;
    const WholeValues whole{word_counts, [&](std::string_view folded) {
                              looked_up.push_back(core::split_white_space(folded).size());
                              return listed.contains(std::string(folded));
                            }};
    EXPECT_EQ(long_value_span_groups({}, tokens, c.max_span_tokens, &whole), c.groups) << c.text;
    // Only at the word counts values have, above the longest span.
    for (const std::size_t n : looked_up) {
      EXPECT_GT(n, c.max_span_tokens) << c.text;
      EXPECT_TRUE(std::ranges::binary_search(word_counts, n)) << c.text;
    }
  }
  // Beside the runs around the parts hits name, without repeats.
  const std::vector<std::string_view> tokens =
      core::split_white_space("we met vu schmitt at saint anne of the lakes");
  const WholeValues whole{
      word_counts, [&](std::string_view folded) { return listed.contains(std::string(folded)); }};
  const std::vector<CatalogCandidate> part{hit("Saint Anne of the Lakes", "saint anne")};
  EXPECT_EQ(long_value_span_groups(part, tokens, 1, &whole),
            (std::vector<SpanGroup>{{5, {"saint anne of the lakes"}}, {2, {"vu schmitt"}}}));
}

// A long value written whole with typos is named whole at every longest span, where its spans find
// it only through its mistyped words and a shorter value is written exactly inside it.
TEST(LongValueSpans, TheSearchNamesALongValueMistypedWholeWhateverTheLongestSpan) {
  using testing::typed_field;
  const std::string long_title =
      "Practicum in Alpine Hydrology and Glacier Mass Balance with Survey Techniques for "
      "Doctoral Candidates";  // 14 words
  const std::vector<std::string> titles{
      long_title,         "Survey Techniques",   "Alpine Botany",
      "Glacier Studies",  "Doctoral Colloquium", "Hydrology Primer",
      "Mass Spectrometry"};
  std::vector<FieldResolverRecord> resolvers;
  resolvers.push_back(testing::resolver_record("courses", "title", titles));
  const Catalog catalog = testing::assembled_catalog(testing::indexed_catalog(
      {testing::table_profile("courses",
                              {typed_field("courses", "title", titles, SemanticType::EntityName)})},
      std::move(resolvers)));
  const std::string_view texts[] = {
      // Two words mistyped, one of them in the part a span of six words finds first.
      "who grades Practicum in Alpine Hydrolgy and Glacier Mass Balance with Survey Techniques "
      "for Doctoral Candiates",
      "who grades practicum in alpine hydrolgy and glacier mass balence with survey techniques for "
      "doctoral candidates",
  };
  for (const std::string_view text : texts)
    for (const std::uint64_t longest : {1u, 2u, 6u, 8u, 12u, 13u}) {
      SpanSearchOptions options;
      options.resolve.top_n = 10;
      options.max_span_tokens = longest;
      const auto hits = testing::search_by_rules(catalog, text, options);
      ASSERT_TRUE(hits) << text;
      ASSERT_FALSE(hits->empty()) << text << " / " << longest;
      const CatalogCandidate& top = hits->front();
      EXPECT_EQ(top.value(), long_title) << text << " / " << longest;
      EXPECT_EQ(core::split_white_space(top.matched_text).size(), 14u) << text << " / " << longest;
      EXPECT_GE(top.scored.confidence, 0.9) << text << " / " << longest;
      // Its piece, written exactly inside it, is no value of its own here.
      EXPECT_TRUE(std::ranges::none_of(*hits,
                                       [](const CatalogCandidate& h) {
                                         return h.value() == "Survey Techniques" &&
                                                h.scored.confidence >= 0.9;
                                       }))
          << text << " / " << longest;
    }
}

// The search, whatever its longest span, names a value written whole as itself, with nothing above
// it: an order number of three words, a name of two among a crowd of values sharing either word,
// at whatever longest span. The other values of its words come after it, less sure.
TEST(LongValueSpans, TheSearchNamesAValueWrittenWholeWhateverTheLongestSpan) {
  using testing::typed_field;
  std::vector<std::string> orders;
  for (int i = 0; i < 600; ++i) {
    char number[32];
    std::snprintf(number, sizeof number, "ORD-%d-%05d", 2020 + i % 6, i);
    orders.emplace_back(number);
  }
  // Vu Schmitt among a crowd of first names with either word: the one-word spans' hits cannot hold
  // them all.
  std::vector<std::string> people{"Schmitt", "Vu Schmitt"};
  for (const char* a : {"Ka", "Lo", "Mi", "Ra", "Te", "Su", "No", "Be", "Di", "Fa"})
    for (const char* b : {"bo", "ren", "lin", "tas", "mer", "dul", "vik", "sa"}) {
      people.push_back(std::string(a) + b + " Schmitt");
      people.push_back("Vu " + std::string(a) + b);
    }
  std::vector<FieldResolverRecord> resolvers;
  resolvers.push_back(testing::resolver_record("orders", "order_number", orders));
  resolvers.push_back(testing::resolver_record("people", "name", people));
  const Catalog catalog = testing::assembled_catalog(testing::indexed_catalog(
      {testing::table_profile("orders",
                              {typed_field("orders", "order_number", orders, SemanticType::Code)}),
       testing::table_profile("people",
                              {typed_field("people", "name", people, SemanticType::EntityName)})},
      std::move(resolvers)));
  struct Case {
    std::string_view text;
    std::string value;
    std::string matched;
  };
  const Case cases[] = {
      {"show ORD-2025-00353", "ORD-2025-00353", "ord 2025 00353"},
      {"is ORD-2025-00353 shipped yet", "ORD-2025-00353", "ord 2025 00353"},
      {"the Vu Schmitt with", "Vu Schmitt", "vu schmitt"},
      {"ask Vu Schmitt about ORD-2021-00007", "Vu Schmitt", "vu schmitt"},
  };
  for (const Case& c : cases)
    for (const std::uint64_t longest : {1u, 2u, 3u, 6u}) {
      SpanSearchOptions options;
      options.resolve.top_n = 10;
      options.max_span_tokens = longest;
      const auto hits = testing::search_by_rules(catalog, c.text, options);
      ASSERT_TRUE(hits) << c.text;
      const auto named = std::ranges::find_if(
          *hits, [&](const CatalogCandidate& h) { return h.value() == c.value; });
      ASSERT_NE(named, hits->end()) << c.text << " / " << longest;
      EXPECT_EQ(named->matched_text, c.matched) << c.text << " / " << longest;
      EXPECT_GE(named->scored.confidence, 0.9) << c.text << " / " << longest;
      // Nothing that shares only some of its words or digits stands above it.
      for (auto other = hits->begin(); other != named; ++other)
        EXPECT_NE(other->field, named->field)
            << c.text << " / " << longest << ": " << other->value() << " first";
      for (auto other = std::next(named); other != hits->end(); ++other) {
        if (other->field != named->field) continue;
        EXPECT_LT(other->scored.confidence, named->scored.confidence)
            << c.text << " / " << longest << ": " << other->value();
      }
    }
}

}  // namespace
}  // namespace korrimel::catalog
