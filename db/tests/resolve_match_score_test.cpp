#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "korrimel/catalog/resolve/match_score.h"
#include "korrimel/catalog/resolve/query_words.h"

namespace korrimel::catalog {
namespace {

using ST = SemanticType;

TEST(QueryWords, ShortCodesAndMentions) {
  struct Case {
    std::string_view text;
    bool short_code;
  };
  const Case cases[] = {{"NY", true},         {"NY iso", true},  {"NY code", false},
                        {"AB-CD EFGH", true}, {"route 9", true}, {"new york city", false},
                        {"acmeco", false},    {"", false},       {"a b c", false}};
  for (const Case& c : cases) EXPECT_EQ(looks_like_short_code(c.text), c.short_code) << c.text;
  EXPECT_TRUE(mentions_code_word("the ISO, please"));
  EXPECT_FALSE(mentions_code_word("codes"));
  EXPECT_TRUE(mentions_alias_word("acme aka"));
  EXPECT_FALSE(mentions_alias_word("Acme AKA"));  // not folded
}

TEST(QueryWords, WordListsAndInitials) {
  EXPECT_EQ(content_words("the acme co inc holdings"),
            (std::vector<std::string_view>{"acme", "holdings"}));
  // "id" and "bu" are too short once the "s" is gone.
  EXPECT_EQ(meaningful_tokens("customers ids orders bus"),
            (std::vector<std::string_view>{"customer", "order"}));
  const std::array<std::string_view, 3> words{"quality", "", "élan"};
  EXPECT_EQ(initials(words), "qé");
  const std::array<std::string_view, 1> team{"team"}, teams{"teams"};
  EXPECT_TRUE(word_matches_list("teams", team));
  EXPECT_TRUE(word_matches_list("team", teams));
  EXPECT_FALSE(word_matches_list("teamss", team));
  EXPECT_TRUE(any_word_matches("home side", "squad teams", team));
  EXPECT_FALSE(any_word_matches("home side", "squad", team));
}

TEST(QueryWords, MentionsNameAndUpperCaseTokens) {
  EXPECT_FALSE(mentions_name("anything", ""));
  EXPECT_TRUE(mentions_name("the customer name here", "customer name"));
  EXPECT_TRUE(mentions_name("name of the customer", "customer name"));
  EXPECT_FALSE(mentions_name("new york", "new york city"));
  EXPECT_TRUE(mentions_name("orders by id", "id order"));  // only the long word counts
  EXPECT_FALSE(mentions_name("orders", "id no"));
  EXPECT_TRUE(has_upper_case_token("buy QRE now", "qre"));
  EXPECT_TRUE(has_upper_case_token("Q.R.E.", "q r e"));
  EXPECT_FALSE(has_upper_case_token("qre", "qre"));
  EXPECT_FALSE(has_upper_case_token("ABCDEFGHI", "abcdefghi"));  // nine letters
}

TEST(QueryWords, FuzzyWordSimilarity) {
  EXPECT_NEAR(fuzzy_word_similarity("river parkk", "River Park"), 0.36, 1e-12);
  EXPECT_EQ(fuzzy_word_similarity("river prk", "River Park"), 0.0);
  EXPECT_EQ(fuzzy_word_similarity("river", "River Park"), 0.0);
  EXPECT_EQ(fuzzy_word_similarity("river park", "River Park"), 0.0);  // no near word
}

struct ScoreCase {
  std::string_view name;
  std::string_view value;
  std::optional<std::string_view> alias;
  ST type;
  std::string_view table;
  std::string_view field;
  std::string_view matched;
  std::string_view context;
  double expected;
};

// raw_score is 0 throughout; the expectations add the terms by hand.
TEST(ScoreQueryAgainstValue, TermByTerm) {
  const ScoreCase cases[] = {
      // +0.25 (folded value equals the unfolded text), L 0.03, O 0.25 + 0.12.
      {"canonical exact", "Acme", std::nullopt, ST::Category, "t", "f", "acme", "acme",
       0.25 + 0.03 + 0.37},
      {"canonical unfolded text", "Acme", std::nullopt, ST::Category, "t", "f", "Acme", "Acme",
       0.03 + 0.37},
      {"upper-case entity", "QRE", std::nullopt, ST::EntityName, "t", "f", "QRE", "QRE",
       1.5 + 0.03 + 0.37},
      {"lower-case entity", "QRE", std::nullopt, ST::EntityName, "t", "f", "qre", "qre",
       0.25 + 0.03 + 0.37},
      {"overlap half", "Acme Corp", std::nullopt, ST::Category, "t", "f", "acme", "acme",
       0.03 + 0.245},
      {"nine words", "zz", std::nullopt, ST::Category, "t", "f", "a b c d e f g h i",
       "a b c d e f g h i", 0.18},
      // Alias: Y 1.15 for a short upper-case text; O 0.04 from the shared first letter.
      {"alias NY", "New York", "NY", ST::Location, "t", "f", "NY", "NY", -0.1 + 1.15 + 0.03 + 0.04},
      {"alias ny", "New York", "NY", ST::Location, "t", "f", "ny", "ny", -0.1 + 0.03 + 0.04},
      {"alias NY iso", "New York", "NY", ST::Location, "t", "f", "NY iso", "NY iso",
       -0.1 + 1.15 - 0.7 + 0.06 + 0.04},
      {"alias NY code", "New York", "NY", ST::Location, "t", "f", "NY code", "NY code",
       -0.1 + 0.0 + 0.06 + 0.04},
      // Initials of a longer alias spelled as the text.
      {"alias initials", "Q Rail", "quality rail exports", ST::Category, "t", "f", "qre", "qre",
       -0.1 - 14.0 + 0.03 + 0.04},
      {"alias partial", "Zed", "acme global holdings trust", ST::Category, "t", "f",
       "acme holdings", "acme holdings", -0.1 - 0.45 + 0.06},
      {"alias complete", "Zed", "acme holdings", ST::Category, "t", "f", "acme holdings inc",
       "acme holdings inc", -0.1 + 0.09},
      // Name-field term.
      {"customer name", "zz", std::nullopt, ST::EntityName, "customers", "customer_name", "q", "q",
       0.18 + 0.03},
      {"title field", "zz", std::nullopt, ST::EntityName, "books", "title", "q", "q", 0.08 + 0.03},
      // Alias-like fields.
      {"aka field", "zz", std::nullopt, ST::EntityName, "t", "aka_name", "q", "q", -0.55 + 0.03},
      {"aka named", "zz", std::nullopt, ST::EntityName, "t", "aka_name", "q", "q aka", 0.03},
      {"nickname", "zz", std::nullopt, ST::Location, "t", "nickname", "q", "q", -0.55 + 0.03},
      // Category split between a short span and a longer context.
      {"split", "Retail", std::nullopt, ST::Category, "companies", "industry", "retail",
       "acme retail holdings", 0.25 + 0.03 + 0.37 - (2.0 / 3.0 * 8.0 + 8.0)},
      {"split named", "Retail", std::nullopt, ST::Category, "companies", "industry", "retail",
       "acme retail industry", 0.25 + 0.03 + 0.37},
  };
  for (const ScoreCase& c : cases) {
    core::ScoredCandidate candidate;
    candidate.name = std::string(c.value);
    if (c.alias) candidate.matched_alias = std::string(*c.alias);
    const FieldKeys field(c.table, c.field, c.type);
    const CallText text(c.matched, c.context);
    EXPECT_NEAR(score_query_against_value(candidate, field, {}, text), c.expected, 1e-9) << c.name;
  }
}

TEST(ScoreQueryAgainstValue, AddsRawScoreFuzzyTermAndBoosts) {
  core::ScoredCandidate candidate;
  candidate.name = "River Park";
  candidate.raw_score = 2.0;
  const FieldKeys field("t", "f", ST::Category);
  const CallText text("river parkk", "river parkk");
  // O: one of two words, first words share 5 of 5 characters.
  const double plain = 2.0 + 0.06 + (0.125 + 0.12) + 0.36;
  EXPECT_NEAR(score_query_against_value(candidate, field, {}, text), plain, 1e-9);
  EXPECT_NEAR(score_query_against_value(candidate, field, {1.0, 2.0, 3.0, 4.0}, text), plain + 10.0,
              1e-9);
}

}  // namespace
}  // namespace korrimel::catalog
