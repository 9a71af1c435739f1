#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "korrimel/catalog/resolve/ranking.h"
#include "korrimel/catalog/spans/span_search.h"
#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/unicode.h"
#include "resolve_evidence_fixture.h"
#include "span_search_fixture.h"
#include "spans/ordinary_word_spans.h"
#include "spans/span_hit_rules.h"
#include "spans/written_words.h"
#include "text_rules.h"

namespace korrimel::catalog {
namespace {

using ST = SemanticType;
using Candidates = std::vector<CatalogCandidate>;

TEST(WrittenWords, EachTokenKeepsTheWordItWasFoldedFrom) {
  // Folded: sales ok rock n roll at joe s now.
  const std::string_view text = "Sales? ok. Rock-n-Roll at \"Joe's.\" Now";
  const std::string folded = core::fold(text);
  const std::vector<std::string_view> tokens = core::split_white_space(folded);
  const std::optional<std::vector<WrittenWord>> words = written_words(text, tokens);
  ASSERT_TRUE(words);
  std::vector<std::string> seen;
  for (const WrittenWord* w : word_of_each_token(*words, tokens.size()))
    seen.push_back(std::string(w->text) + (w->opens_sentence ? " ^" : ""));
  EXPECT_EQ(seen,
            (std::vector<std::string>{"Sales? ^", "ok. ^", "Rock-n-Roll ^", "Rock-n-Roll ^",
                                      "Rock-n-Roll ^", "at", "\"Joe's.\"", "\"Joe's.\"", "Now ^"}));
  // Tokens that do not come from the text trace to nothing.
  const std::vector<std::string_view> other{"sales", "data"};
  EXPECT_FALSE(written_words("sales figures", other));
  EXPECT_FALSE(written_words("sales", other));
  EXPECT_FALSE(written_words("sales data more", other));
}

TEST(OrdinaryWords, TheReachOfAWordFollowsHowItIsWritten) {
  using enum WordReach;
  struct Case {
    std::string_view text;
    std::vector<WordReach> reach;  // per token
  };
  const Case cases[] = {
      // Tarnbury is written with a capital: a word in small letters is the word it spells.
      {"show me the data for Tarnbury", {Named, Named, Named, Named, Named, Full}},
      {"cheapest Delta flights", {Named, Full, Named}},
      {"flights on DELTA from tarnbury", {Named, Named, Full, Named, Full}},
      // A capital that opens a sentence says nothing of a name, nor of the other words.
      {"Delta flights to Tarnbury", {Guess, Named, Named, Full}},
      {"Show me the data", {Guess, Guess, Guess, Guess}},
      {"Done. Show data for Tarnbury", {Guess, Guess, Named, Named, Full}},
      // 'I' is written with a capital by rule.
      {"I need the data", {Full, Guess, Guess, Guess}},
      // Small letters only, or capitals only: the case says nothing.
      {"show me the data for tarnbury", {Guess, Guess, Guess, Guess, Guess, Full}},
      {"SHOW ME THE DATA FOR TARNBURY", {Guess, Guess, Guess, Guess, Guess, Full}},
      // A text of one word is taken as it stands.
      {"data", {Full}},
      {"", {}},
  };
  for (const Case& c : cases) {
    const std::string folded = core::fold(c.text);
    const std::vector<std::string_view> tokens = core::split_white_space(folded);
    EXPECT_EQ(ordinary_word_reach(c.text, tokens), c.reach) << c.text;
  }
  // A token that cannot be traced to its written word is read as a guess.
  const std::vector<std::string_view> untraced{"sales", "tarnbury"};
  EXPECT_EQ(ordinary_word_reach("Sales in Tarnbury", untraced), (std::vector{Guess, Full}));
}

TEST(OrdinaryWords, InProseSmallLettersSayNothingOfAName) {
  const auto caseless = [](std::string_view text) {
    const std::string folded = core::fold(text);
    const std::vector<std::string_view> tokens = core::split_white_space(folded);
    const std::vector<bool> flags = caseless_words(text, tokens);
    std::string marks;
    for (const bool flag : flags) marks += flag ? '?' : '.';
    return marks;
  };
  // A question that writes a name with a capital: its words in small letters are written as
  // words, and name what they name; a capital opening it says nothing.
  EXPECT_EQ(caseless("Show the carpool riders from Oslo"), "?.....");
  // Prose: the words in small letters say nothing either, words the list lacks included.
  const std::string prose =
      "Morning Jo, the carpool from Oslo leaves at eight now, so anyone who wants a seat should "
      "message Per before the end of the day. See you there";
  const std::string marks = caseless(prose);
  ASSERT_EQ(marks.size(), 28u);
  EXPECT_EQ(marks.substr(0, 6), "?.???.");  // Morning Jo the carpool from Oslo
  EXPECT_EQ(marks.substr(17, 2), "?.");     // message Per
}

CatalogCandidate hit(std::string value, std::string matched, double ranking_score,
                     std::optional<std::string> alias = {}) {
  CatalogCandidate c;
  c.table = "t";
  c.field = "f";
  c.scored.name = std::move(value);
  c.scored.matched_alias = std::move(alias);
  c.scored.confidence = 0.5;
  c.scored.raw_score = ranking_score;
  c.ranking_score = ranking_score;
  c.matched_text = std::move(matched);
  return c;
}

std::vector<std::string> listed(const Candidates& hits) {
  std::vector<std::string> out;
  for (const CatalogCandidate& c : hits) out.push_back(c.value() + " @" + c.matched_text);
  return out;
}

TEST(OrdinaryWords, NamedAsWrittenMeansTheValueTheAliasOrTheirPlural) {
  EXPECT_TRUE(names_as_written(hit("Sales", "sales", 1)));
  EXPECT_TRUE(names_as_written(hit("Drama", "dramas", 1)));
  EXPECT_TRUE(names_as_written(hit("Lease", "leases", 1)));
  EXPECT_TRUE(names_as_written(hit("Box", "boxes", 1)));
  EXPECT_FALSE(names_as_written(hit("Leas", "lease", 1)));
  EXPECT_TRUE(names_as_written(hit("Skip Permit", "skip permits", 1)));
  EXPECT_TRUE(names_as_written(hit("Delta Skyways", "delta", 1, "Delta")));
  EXPECT_TRUE(names_as_written(hit("Delta Skyways", "deltas", 1, "Delta")));
  EXPECT_FALSE(names_as_written(hit("Salek", "sales", 1)));
  EXPECT_FALSE(names_as_written(hit("Data Archive", "data", 1)));
  EXPECT_FALSE(names_as_written(hit("Country", "count", 1)));
}

TEST(OrdinaryWords, GuessesComeAfterEveryHitAndOutsideTheirAmbiguityMargin) {
  // The hits as the final ranking leaves them, the exact one last with a low score.
  Candidates ranked{hit("Salek Heights", "salek heights", 6.0), hit("Tarnbury", "tarnbury", 3.0)};
  Candidates guesses{hit("Datia", "data", 4.8), hit("Showgirls", "show", 9.0),
                     hit("Tarnbury", "tarnbry", 2.0),    // a value already found
                     hit("Tarnburia", "tarnbury", 1.0),  // a word an exact hit names
                     hit("Tarnbury Salek Line", "salek heights tarnbury", 1.0)};  // all named
  append_guesses(ranked, std::move(guesses), 10);
  EXPECT_EQ(listed(ranked),
            (std::vector<std::string>{"Salek Heights @salek heights", "Tarnbury @tarnbury",
                                      "Showgirls @show", "Datia @data"}));
  // Lowered alike, below the last hit by more than the margin, so the order is the scores'.
  EXPECT_GT(3.0 - ranked[2].ranking_score, CATALOG_AMBIGUITY_MARGIN);
  EXPECT_DOUBLE_EQ(ranked[2].ranking_score - ranked[3].ranking_score, 9.0 - 4.8);
  // Word-for-word hits lead whatever their scores: the guesses stay below the lowest of them all.
  Candidates led{hit("Tarnbury", "tarnbury", 3.0), hit("Salek Heights", "salek heights", 6.0)};
  append_guesses(led, {hit("Datia", "data", 4.8)}, 10);
  ASSERT_EQ(led.size(), 3u);
  EXPECT_GT(3.0 - led[2].ranking_score, CATALOG_AMBIGUITY_MARGIN);
  EXPECT_FALSE(annotate_catalog_ambiguity(led).within_margin[2]);
  // The cut to top_n holds, and guesses alone keep their scores.
  Candidates full{hit("Tarnbury", "tarnbury", 3.0)};
  append_guesses(full, {hit("Datia", "data", 4.8)}, 1);
  EXPECT_EQ(listed(full), (std::vector<std::string>{"Tarnbury @tarnbury"}));
  Candidates none;
  append_guesses(none, {hit("Datia", "data", 4.8), hit("Showgirls", "show", 9.0)}, 10);
  EXPECT_EQ(listed(none), (std::vector<std::string>{"Showgirls @show", "Datia @data"}));
  EXPECT_EQ(none[0].ranking_score, 9.0);
}

TEST(OrdinaryWords, AMistypedOrdinaryWordInALongerSpanIsAGuessToo) {
  // 'sales data' is 'Salek Datia' word for word if a typo counts; resting on ordinary words that
  // are only taken for mistyped ones, it is as much a guess as each word alone.
  const CatalogCandidate typo = hit("Salek Datia", "sales data", 9.0);
  ASSERT_TRUE(names_word_for_word(typo));
  const auto kept = [](std::string_view text, CatalogCandidate c) {
    const std::string folded = core::fold(text);
    const std::vector<std::string_view> tokens = core::split_white_space(folded);
    c.scored.confidence = 1.0;
    Candidates hits{std::move(c)}, guesses;
    OrdinaryWordSpans(tokens, ordinary_word_reach(text, tokens))
        .keep_within_reach("sales data", hits, guesses);
    return std::pair{listed(hits), guesses};
  };
  const auto [small_hits, small_guesses] = kept("sales data for tarnbury", typo);
  EXPECT_TRUE(small_hits.empty());
  ASSERT_EQ(small_guesses.size(), 1u);
  EXPECT_LE(small_guesses[0].scored.confidence, ORDINARY_WORD_GUESS_CONFIDENCE);
  const auto [named_hits, named_guesses] = kept("sales data for Tarnbury", typo);
  EXPECT_TRUE(named_hits.empty());
  EXPECT_TRUE(named_guesses.empty());
  // Written as the value's words, it is kept.
  EXPECT_EQ(kept("sales data for tarnbury", hit("Sales Data", "sales data", 9.0)).first,
            (std::vector<std::string>{"Sales Data @sales data"}));
}

// Places, departments, airlines, airports, films, genres and request types; some values are
// ordinary words or resemble them.
class OrdinaryWordSpanSearch : public ::testing::Test {
 protected:
  static Catalog make_catalog() {
    using testing::typed_field;
    const std::vector<std::string> cities{"Datia", "Salek", "Sumber", "Tarnbury", "Liverstow"};
    const std::vector<std::string> departments{"Sales", "Engineering", "Data Archive",
                                               "Head of Lettings"};
    const std::vector<std::string> airlines{"Delta Skyways", "Corvane Airways"};
    const std::vector<std::string> airports{"London Heathrow Airport", "Brecon Airport"};
    const std::vector<std::string> films{"Showgirls", "Tin Lantern"};
    const std::vector<std::string> genres{"Drama", "Comedy"};
    const std::vector<std::string> request_types{"Noise Complaint", "Skip Permit", "Road Sign"};
    std::vector<TableProfile> tables{
        testing::table_profile("cities", {typed_field("cities", "city", cities, ST::Location)}),
        testing::table_profile("departments", {typed_field("departments", "department_name",
                                                           departments, ST::Category)}),
        testing::table_profile("airlines",
                               {typed_field("airlines", "airline_name", airlines, ST::EntityName)}),
        testing::table_profile("airports",
                               {typed_field("airports", "airport_name", airports, ST::Location)}),
        testing::table_profile("films", {typed_field("films", "title", films, ST::EntityName),
                                         typed_field("films", "genre", genres, ST::Category)}),
        testing::table_profile(
            "requests", {typed_field("requests", "request_type", request_types, ST::Category)}),
    };
    std::vector<FieldResolverRecord> resolvers;
    resolvers.push_back(testing::resolver_record("cities", "city", cities));
    resolvers.push_back(testing::resolver_record("departments", "department_name", departments));
    resolvers.push_back(testing::resolver_record("airlines", "airline_name", airlines));
    resolvers.push_back(testing::resolver_record("airports", "airport_name", airports));
    resolvers.push_back(testing::resolver_record("films", "title", films));
    resolvers.push_back(testing::resolver_record("films", "genre", genres));
    resolvers.push_back(testing::resolver_record("requests", "request_type", request_types));
    return testing::assembled_catalog(
        testing::indexed_catalog(std::move(tables), std::move(resolvers)));
  }

  OrdinaryWordSpanSearch() : catalog_(make_catalog()) {}

  Candidates search(std::string_view text) {
    SpanSearchOptions options;
    options.resolve.top_n = 10;
    auto found = testing::search_by_rules(catalog_, text, options);
    EXPECT_TRUE(found) << found.error().message();
    return found ? std::move(*found) : Candidates{};
  }

  static const CatalogCandidate* find(const Candidates& found, std::string_view value) {
    const auto it =
        std::ranges::find_if(found, [&](const CatalogCandidate& c) { return c.value() == value; });
    return it == found.end() ? nullptr : &*it;
  }

  Catalog catalog_;
};

TEST_F(OrdinaryWordSpanSearch, AnOrdinaryWordIsNoMisspeltOrShortenedName) {
  struct Case {
    std::string_view text;
    std::vector<std::string_view> exact;    // found, confident
    std::vector<std::string_view> guessed;  // found at most at the guess confidence, after them
    std::vector<std::string_view> absent;
  };
  const Case cases[] = {
      // Written in small letters where names have capitals: only what the words name.
      {"show me the data for Tarnbury", {"Tarnbury"}, {}, {"Datia", "Data Archive", "Showgirls"}},
      {"total sales in Tarnbury", {"Sales", "Tarnbury"}, {}, {"Salek"}},
      {"what number of orders belong to Tarnbury", {"Tarnbury"}, {}, {"Sumber"}},
      {"live music in Tarnbury", {"Tarnbury"}, {}, {"Liverstow"}},
      // A value that is an ordinary word is still named; its plural too, but not surely (the
      // plural names the things in general as often).
      {"headcount of the sales department in Tarnbury", {"Sales"}, {}, {"Salek"}},
      {"how many dramas from Tarnbury", {"Tarnbury"}, {}, {}},
      // So is a value of several words with its last word in the plural.
      {"how many noise complaints came from Tarnbury", {"Noise Complaint", "Tarnbury"}, {}, {}},
      {"skip permits and road signs in Tarnbury", {"Skip Permit", "Road Sign", "Tarnbury"}, {}, {}},
      {"noise complaints in tarnbury", {"Noise Complaint", "Tarnbury"}, {}, {}},
      // Small letters only: the other hits are guesses; one that only looks like a word of its
      // value is right too seldom to be returned.
      {"show me the data for tarnbury", {"Tarnbury"}, {}, {"Datia", "Showgirls"}},
      {"total sales in tarnbury", {"Tarnbury"}, {}, {"Salek"}},
      // Opening the sentence, a capital says nothing either; 'delta' is a word of the name.
      {"Delta flights to Tarnbury", {"Tarnbury"}, {"Delta Skyways"}, {}},
  };
  for (const Case& c : cases) {
    const Candidates found = search(c.text);
    std::size_t last_exact = 0;
    for (std::string_view value : c.exact) {
      const CatalogCandidate* x = find(found, value);
      ASSERT_TRUE(x) << c.text << " lacks " << value;
      EXPECT_GE(x->scored.confidence, 0.9) << c.text << ": " << value;
      last_exact = std::max(last_exact, static_cast<std::size_t>(x - found.data()));
    }
    const CandidateAmbiguity ambiguity = annotate_catalog_ambiguity(found);
    for (std::string_view value : c.guessed) {
      const CatalogCandidate* x = find(found, value);
      ASSERT_TRUE(x) << c.text << " lacks " << value;
      // A mistyped name would be word for word ('data' for 'Datia'): a guess still never leads,
      // nor competes with the first hit.
      EXPECT_FALSE(ambiguity.within_margin[static_cast<std::size_t>(x - found.data())]) << c.text;
      EXPECT_LE(x->scored.confidence, ORDINARY_WORD_GUESS_CONFIDENCE) << c.text << ": " << value;
      EXPECT_GE(x->scored.confidence, RETURNED_CONFIDENCE_FLOOR) << c.text << ": " << value;
      EXPECT_GT(static_cast<std::size_t>(x - found.data()), last_exact) << c.text << ": " << value;
    }
    for (std::string_view value : c.absent)
      EXPECT_FALSE(find(found, value)) << c.text << ": " << value;
  }
  const Candidates dramas = search("how many dramas from Tarnbury");
  const CatalogCandidate* drama = find(dramas, "Drama");
  ASSERT_TRUE(drama);
  EXPECT_DOUBLE_EQ(drama->scored.confidence, 0.75);
}

TEST_F(OrdinaryWordSpanSearch, InProseOneOrdinaryWordAloneGuessesNoName) {
  // A message uses a great many ordinary words as words: one of them alone is no guess at a
  // name, while a question of a few words, or the name's other word beside it, still makes one.
  struct Case {
    std::string_view text;
    std::string_view value;
    bool guessed;
  };
  const Case cases[] = {
      {"hi all the road outside is being dug up again so please park round the back and use "
       "the side door until friday thanks",
       "Road Sign", false},
      {"we spent the weekend by the river delta and the trip back took hours but the hotel was "
       "fine and the food was good enough for all of us",
       "Delta Skyways", false},
      {"the new team wants the archive data by friday so please send what you have before the "
       "weekend and copy me in on anything that is late",
       "Data Archive", true},
      {"delta fares out of liverstow", "Delta Skyways", true},
      // A function word of the name beside the word is no other word of it.
      {"the head of the queue at the canteen was very long today so please bring a packed lunch "
       "tomorrow if you can manage it",
       "Head of Lettings", false},
      {"the lettings head wants the list of empty flats by friday so please send what you have "
       "before the weekend and copy me in",
       "Head of Lettings", true},
  };
  for (const Case& c : cases) {
    const Candidates found = search(c.text);
    const CatalogCandidate* x = find(found, c.value);
    EXPECT_EQ(x != nullptr, c.guessed) << c.text;
  }
}

TEST_F(OrdinaryWordSpanSearch, AWordWrittenAsANameIsSearchedAsAnyOther) {
  // Each word as a name inside a mixed-case text finds what it finds alone, confidence and all.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"cheapest Delta flights", "delta"},
      {"flights to Heathrow please", "heathrow"},
      {"who sells in Salek", "salek"},
      {"the Data team", "data"},
  };
  for (const auto& [text, word] : cases) {
    const Candidates alone = search(word);
    ASSERT_FALSE(alone.empty()) << word;
    const Candidates found = search(text);
    for (const CatalogCandidate& expected : alone) {
      const auto it = std::ranges::find_if(found, [&](const CatalogCandidate& c) {
        return c.value() == expected.value() && c.matched_text == word;
      });
      ASSERT_NE(it, found.end()) << text << " lacks " << expected.value();
      EXPECT_EQ(it->scored.confidence, expected.scored.confidence) << text;
    }
  }
  // 'heathrow' is no English word: found in part even in small letters.
  const Candidates found = search("flights to heathrow from Tarnbury");
  const CatalogCandidate* heathrow = find(found, "London Heathrow Airport");
  ASSERT_TRUE(heathrow);
  EXPECT_GT(heathrow->scored.confidence, ORDINARY_WORD_GUESS_CONFIDENCE);
}

}  // namespace
}  // namespace korrimel::catalog
