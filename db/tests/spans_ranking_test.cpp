#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "korrimel/catalog/resolve/ranking.h"
#include "korrimel/catalog/spans/span_search.h"
#include "korrimel/core/pipeline/pipeline.h"
#include "resolve_evidence_fixture.h"
#include "span_search_fixture.h"
#include "spans/ordinary_word_spans.h"
#include "spans/span_hit_rules.h"
#include "text_rules.h"

namespace korrimel::catalog {
namespace {

using ST = SemanticType;

// Artists (AC/DC with its alias 'acdc'), labels, album genres, movie titles and ratings, clubs.
class SpanRanking : public ::testing::Test {
 protected:
  static Catalog make_catalog() {
    using testing::typed_field;
    const std::vector<std::string> artists{"AC/DC", "Queen", "Drake", "Adele"};
    const std::vector<std::string> labels{"Top Dawg", "Def Jam", "Sub Pop"};
    const std::vector<std::string> genres{"Rock", "Hip Hop", "Jazz", "Country", "Rovers"};
    const std::vector<std::string> clubs{"Boston Rovers Club", "Leeds United"};
    const std::vector<std::string> titles{"Toy Story",        "Toy Story 3", "Apollo 13",
                                          "Schindler's List", "Showgirls",   "Heat"};
    const std::vector<std::string> ratings{"PG", "PG-13", "R", "G"};
    std::vector<TableProfile> tables{
        testing::table_profile("artists",
                               {typed_field("artists", "name", artists, ST::EntityName)}),
        testing::table_profile("labels",
                               {typed_field("labels", "label_name", labels, ST::EntityName)}),
        testing::table_profile("albums", {typed_field("albums", "genre", genres, ST::Category)}),
        testing::table_profile("movies", {typed_field("movies", "title", titles, ST::EntityName),
                                          typed_field("movies", "rating", ratings, ST::Code)}),
        testing::table_profile("clubs", {typed_field("clubs", "club_name", clubs, ST::EntityName)}),
    };
    std::vector<core::PipelineEntry> artist_entries;
    for (const std::string& artist : artists)
      artist_entries.push_back({artist, artist == "AC/DC" ? std::vector<std::string>{"acdc"}
                                                          : std::vector<std::string>{}});
    FieldResolverRecord artist = testing::resolver_record("artists", "name", {});
    artist.pipeline =
        core::build_mapping_pipeline(std::move(artist_entries), core::PipelineSettings{});
    artist.value_count = artist.pipeline.value_count();
    std::vector<FieldResolverRecord> resolvers;
    resolvers.push_back(std::move(artist));
    resolvers.push_back(testing::resolver_record("labels", "label_name", labels));
    resolvers.push_back(testing::resolver_record("albums", "genre", genres));
    resolvers.push_back(testing::resolver_record("movies", "title", titles));
    resolvers.push_back(testing::resolver_record("movies", "rating", ratings));
    resolvers.push_back(testing::resolver_record("clubs", "club_name", clubs));
    return testing::assembled_catalog(
        testing::indexed_catalog(std::move(tables), std::move(resolvers)));
  }

  SpanRanking() : catalog_(make_catalog()) {}

  std::vector<CatalogCandidate> search(std::string_view text) {
    return testing::search_anywhere(catalog_, text);
  }

  Catalog catalog_;
};

TEST_F(SpanRanking, AHitNamingItsSpanWordForWordRanksAboveGuessesAtOtherWords) {
  struct Case {
    std::string_view text, top;
    std::string_view other;  // an inexact hit on an ordinary word, when the writing leaves one
  };
  // The alias spells no word of its value, and the genre stands beside a longer name over other
  // words: neither falls below a guess from an ordinary word. In small letters beside a capital,
  // the ordinary word finds nothing it does not name ('top', 'show'); in a text all in small
  // letters its hit is a guess and comes last.
  const Case cases[] = {
      {"list albums of acdc", "AC/DC", "Schindler's List"},
      {"top 5 Hip Hop albums by revenue", "Hip Hop", ""},
      {"show me Rock albums", "Rock", ""},
      {"top 5 hip hop albums by revenue", "Hip Hop", "Top Dawg"},
  };
  for (const Case& c : cases) {
    const std::vector<CatalogCandidate> found = search(c.text);
    ASSERT_FALSE(found.empty()) << c.text;
    EXPECT_EQ(found.front().value(), c.top) << c.text;
    const auto first_guess = std::ranges::find_if_not(found, names_word_for_word);
    EXPECT_TRUE(std::all_of(first_guess, found.end(), [](const CatalogCandidate& hit) {
      return hit.scored.confidence <= PARTIAL_SPAN_MATCH_CONFIDENCE;
    })) << c.text;
    const auto other = std::ranges::find_if(
        found, [&](const CatalogCandidate& hit) { return hit.value() == c.other; });
    if (c.other.empty()) {
      EXPECT_EQ(first_guess, found.end()) << c.text;
    } else {
      ASSERT_NE(other, found.end()) << c.text;
      EXPECT_GE(other, first_guess) << c.text;
      EXPECT_LE(other->scored.confidence, ORDINARY_WORD_GUESS_CONFIDENCE) << c.text;
    }
  }
}

TEST_F(SpanRanking, ALongerNameOverTheSameWordsStaysAboveTheExactHit) {
  // 'rovers' names the genre exactly, and lies inside 'boston rovers', which names part of the
  // club: the club is the better reading of those words and keeps its place above the genre.
  const std::vector<CatalogCandidate> found = search("boston rovers tickets");
  std::vector<std::string> values;
  for (const CatalogCandidate& c : found) values.push_back(c.value() + " @" + c.matched_text);
  ASSERT_GE(values.size(), 2u);
  EXPECT_EQ(values[0], "Boston Rovers Club @boston rovers");
  EXPECT_EQ(values[1], "Rovers @rovers");
}

TEST_F(SpanRanking, AValueEndingInANumberKeepsIt) {
  struct Case {
    std::string_view text, value, matched;
  };
  const Case cases[] = {
      {"Toy Story 3 revenue worldwide", "Toy Story 3", "toy story 3"},
      {"Toy Story 3 in 2010", "Toy Story 3", "toy story 3"},
      {"Apollo 13 by year", "Apollo 13", "apollo 13"},
      {"movies rated pg 13 in the 90s", "PG-13", "pg 13"},
      // The shorter title is still found where no number follows it.
      {"Toy Story revenue worldwide", "Toy Story", "toy story"},
  };
  for (const Case& c : cases) {
    const std::vector<CatalogCandidate> found = search(c.text);
    ASSERT_FALSE(found.empty()) << c.text;
    EXPECT_EQ(found.front().value(), c.value) << c.text;
    EXPECT_EQ(found.front().matched_text, c.matched) << c.text;
  }
}

}  // namespace
}  // namespace korrimel::catalog
