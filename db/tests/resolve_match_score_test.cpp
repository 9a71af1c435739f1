/*
 * Tests the query-word helpers and score_query_against_value. TermByTerm states each expected
 * score as a hand-derived sum of MATCH_SCORE_WEIGHTS terms, with raw_score 0 and empty boosts.
 * literal_score restates the whole scoring rule from the raw texts, and the randomized test
 * demands exact double equality with it. Because of that, literal_score must add its terms in the
 * same order the real score adds them.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/normalize/identifier.h"
#include "korrimel/core/unicode.h"
#include "resolve/agreement.h"
#include "resolve/match_score.h"
#include "resolve/query_words.h"
#include "resolve/ranking_weights.h"

namespace korrimel::catalog {
namespace {

using ST = SemanticType;

// Expectations are built from the weights, so they stay valid when a weight's value changes.
constexpr MatchScoreWeights W = MATCH_SCORE_WEIGHTS;
// The length term of one word, and the overlap terms of a text whose words all start the value's.
constexpr double WORD = W.length_per_word;
// Every value word is found, giving an overlap ratio of 1, and the first words share every
// character, giving a prefix ratio of 1.
constexpr double FULL_OVERLAP = W.overlap_words + W.overlap_prefix;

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
  // "the", "co" and "inc" are dropped as non-content words; "acme" and "holdings" remain.
  EXPECT_EQ(content_words("the acme co inc holdings"),
            (std::vector<std::string_view>{"acme", "holdings"}));
  // "id" and "bu" are too short once the "s" is gone.
  EXPECT_EQ(meaningful_tokens("customers ids orders bus"),
            (std::vector<std::string_view>{"customer", "order"}));
  const std::array<std::string_view, 3> words{"quality", "", "élan"};
  // The empty word adds nothing, and "élan" adds its first scalar "é", not its first byte.
  EXPECT_EQ(initials(words), "qé");
  const std::array<std::string_view, 1> team{"team"}, teams{"teams"};
  // Singular and plural match in both directions, but only by one trailing "s": "teamss" does not
  // match "team".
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
  // Only a near but unequal word earns similarity. An exactly matching text earns nothing here,
  // and so do "prk" and a text that is missing a word.
  EXPECT_EQ(fuzzy_word_similarity("river prk", "River Park"), 0.0);
  EXPECT_EQ(fuzzy_word_similarity("river", "River Park"), 0.0);
  EXPECT_EQ(fuzzy_word_similarity("river park", "River Park"), 0.0);  // no near word
}

// matched is the span of the query that hit the value; context is the wider query text around it.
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

// raw_score is 0 throughout; the expectations add the terms the case earns.
TEST(ScoreQueryAgainstValue, TermByTerm) {
  // A worked case, "alias NY" (a Location): the text is a short code, so the alias term is
  // alias_short_code. The folded text "ny" equals the folded alias, so no alias word term applies.
  // The overlap compares "ny" with the value words "new" and "york": no word is found, and the
  // first words share one scalar of max(2, 3), which gives overlap_prefix/3. In "split", the
  // 1-word span sits in a 3-word context under the field "industry", so two thirds of the slope
  // plus the base is subtracted.
  const ScoreCase cases[] = {
      // The folded value equals the unfolded text; one word; the overlap in full.
      {"canonical exact", "Acme", std::nullopt, ST::Category, "t", "f", "acme", "acme",
       W.canonical_exact + WORD + FULL_OVERLAP},
      {"canonical unfolded text", "Acme", std::nullopt, ST::Category, "t", "f", "Acme", "Acme",
       WORD + FULL_OVERLAP},
      {"upper-case entity", "QRE", std::nullopt, ST::EntityName, "t", "f", "QRE", "QRE",
       W.upper_case_token + WORD + FULL_OVERLAP},
      {"lower-case entity", "QRE", std::nullopt, ST::EntityName, "t", "f", "qre", "qre",
       W.canonical_exact + WORD + FULL_OVERLAP},
      {"overlap half", "Acme Corp", std::nullopt, ST::Category, "t", "f", "acme", "acme",
       WORD + W.overlap_words / 2 + W.overlap_prefix},
      {"nine words", "zz", std::nullopt, ST::Category, "t", "f", "a b c d e f g h i",
       "a b c d e f g h i", WORD * static_cast<double>(W.length_word_cap)},
      // Alias: the short upper-case text gains; the first words share one letter of three.
      {"alias NY", "New York", "NY", ST::Location, "t", "f", "NY", "NY",
       -W.alias_discount + W.alias_short_code + WORD + W.overlap_prefix / 3},
      {"alias ny", "New York", "NY", ST::Location, "t", "f", "ny", "ny",
       -W.alias_discount + WORD + W.overlap_prefix / 3},
      {"alias NY iso", "New York", "NY", ST::Location, "t", "f", "NY iso", "NY iso",
       -W.alias_discount + W.alias_short_code - W.alias_code_mention + 2 * WORD +
           W.overlap_prefix / 3},
      {"alias NY code", "New York", "NY", ST::Location, "t", "f", "NY code", "NY code",
       -W.alias_discount + W.alias_other_text - W.alias_code_mention + 2 * WORD +
           W.overlap_prefix / 3},
      // Initials of a longer alias spelled as the text.
      {"alias initials", "Q Rail", "quality rail exports", ST::Category, "t", "f", "qre", "qre",
       -W.alias_discount + W.alias_initials + WORD + W.overlap_prefix / 3},
      {"alias partial", "Zed", "acme global holdings trust", ST::Category, "t", "f",
       "acme holdings", "acme holdings", -W.alias_discount + W.alias_partial_words + 2 * WORD},
      {"alias complete", "Zed", "acme holdings", ST::Category, "t", "f", "acme holdings inc",
       "acme holdings inc", -W.alias_discount + 3 * WORD},
      // Name-field term.
      {"customer name", "zz", std::nullopt, ST::EntityName, "customers", "customer_name", "q", "q",
       W.name_field_table_token + WORD},
      {"title field", "zz", std::nullopt, ST::EntityName, "books", "title", "q", "q",
       W.name_field_generic + WORD},
      // Alias-like fields.
      {"aka field", "zz", std::nullopt, ST::EntityName, "t", "aka_name", "q", "q",
       W.alias_field + WORD},
      {"aka named", "zz", std::nullopt, ST::EntityName, "t", "aka_name", "q", "q aka", WORD},
      {"nickname", "zz", std::nullopt, ST::Location, "t", "nickname", "q", "q",
       W.alias_field + WORD},
      // Category split between a short span and a longer context: two of three words left out.
      {"split", "Retail", std::nullopt, ST::Category, "companies", "industry", "retail",
       "acme retail holdings",
       W.canonical_exact + WORD + FULL_OVERLAP -
           (2.0 / 3.0 * W.category_split_slope + W.category_split_base)},
      {"split named", "Retail", std::nullopt, ST::Category, "companies", "industry", "retail",
       "acme retail industry", W.canonical_exact + WORD + FULL_OVERLAP},
  };
  for (const ScoreCase& c : cases) {
    core::ScoredCandidate candidate;
    candidate.name = std::string(c.value);
    if (c.alias) candidate.matched_alias = std::string(*c.alias);
    const FieldKeys field(c.table, c.field, c.type);
    const CallText text(c.matched, c.context);
    // Empty boosts add nothing, so each expected sum holds only the terms earned from the texts
    // and the field.
    EXPECT_NEAR(score_query_against_value(candidate, field, {}, text), c.expected, 1e-9) << c.name;
  }
}

TEST(ScoreQueryAgainstValue, AddsRawScoreFuzzyTermAndBoosts) {
  core::ScoredCandidate candidate;
  candidate.name = "River Park";
  candidate.raw_score = 2.0;
  const FieldKeys field("t", "f", ST::Category);
  const CallText text("river parkk", "river parkk");
  // One of two words found, the first words sharing all five characters.
  const double plain = 2.0 + 2 * WORD + (W.overlap_words / 2 + W.overlap_prefix) +
                       fuzzy_word_similarity("river parkk", "River Park");
  EXPECT_NEAR(score_query_against_value(candidate, field, {}, text), plain, 1e-9);
  // The four boosts are added as they are: 1 + 2 + 3 + 4 = 10 on top of the plain score.
  EXPECT_NEAR(score_query_against_value(candidate, field, {1.0, 2.0, 3.0, 4.0}, text), plain + 10.0,
              1e-9);
}

std::vector<std::string_view> words_of(std::string_view text) {
  return core::split_white_space(text);
}

// Compares whole words exactly, with no folding and no matching by prefix.
bool has_word(std::string_view text, std::initializer_list<std::string_view> list) {
  for (std::string_view w : words_of(text))
    for (std::string_view l : list)
      if (w == l) return true;
  return false;
}

// Counts leading scalars that are equal, not bytes. next_scalar advances both indexes inside the
// condition, and the result is in the same unit as scalar_count below.
std::size_t shared_start(std::string_view a, std::string_view b) {
  std::size_t i = 0, j = 0, n = 0;
  while (i < a.size() && j < b.size() && core::next_scalar(a, i) == core::next_scalar(b, j)) ++n;
  return n;
}

// The score as the behaviour is defined, every term from the raw texts and the weights, added in
// the order the score adds them.
double literal_score(const core::ScoredCandidate& c, ST type, std::string_view table,
                     std::string_view field, std::string_view m, std::string_view x,
                     const EvidenceBoosts& boosts) {
  const std::string t = core::normalize_identifier(table), f = core::normalize_identifier(field);
  const std::string fm = core::fold(m), fx = core::fold(x), fv = core::fold(c.name);
  double b = c.raw_score;
  if (!c.matched_alias) {
    // The folded value is compared with the unfolded matched text, so "Acme" matched as "Acme"
    // misses while "acme" hits.
    if (fv == m) b = b + W.canonical_exact;
    // Requires an EntityName with the folded text written as an upper-case token in both the
    // context and the value: "QRE" earns it, "qre" does not.
    if (type == ST::EntityName && !fm.empty() && has_upper_case_token(x, fm) &&
        has_upper_case_token(c.name, fm))
      b = b + W.upper_case_token;
  } else {
    // y scores the shape of the text for EntityName and Location fields; z scores the words of the
    // folded text against the folded alias.
    double y = 0.0, z = 0.0;
    if (type == ST::EntityName || type == ST::Location) {
      y = looks_like_short_code(m) ? W.alias_short_code : W.alias_other_text;
      const bool lower =
          std::any_of(x.begin(), x.end(), [](char ch) { return ch >= 'a' && ch <= 'z'; });
      const bool upper =
          std::any_of(x.begin(), x.end(), [](char ch) { return ch >= 'A' && ch <= 'Z'; });
      // A short code written only in lower case, with a context that folds to the text itself,
      // loses the short-code gain: "ny" earns nothing, "NY" does.
      if (fx == m && looks_like_short_code(m) && lower && !upper) y = y - W.alias_short_code;
      if (mentions_code_word(x)) y = y - W.alias_code_mention;
    }
    const std::string qa = fm, aa = core::fold(*c.matched_alias);
    if (!qa.empty() && !aa.empty() && qa != aa) {
      const auto q = content_words(qa), w = content_words(aa);
      if (!q.empty() && !w.empty()) {
        const std::size_t n = q.size(), k = w.size();
        std::size_t found = 0;
        for (std::string_view word : w) found += std::find(q.begin(), q.end(), word) != q.end();
        std::string joined;
        for (std::string_view word : q) joined += word;
        // Initials apply when no alias word is found, the alias has at least two words, and the
        // text's words joined equal the alias initials: "qre" matches "quality rail exports".
        if (found == 0 && k >= 2) z = n <= k && initials(w) == joined ? W.alias_initials : 0.0;
        // Partial applies when some alias words are found but not all, and the text has fewer
        // words: "acme holdings" finds two of four. "acme holdings inc" folds to two content words
        // that both match "acme holdings", so it earns nothing.
        if (found > 0 && found < k) z = n < k ? W.alias_partial_words : 0.0;
      }
    }
    // The discount applies to every alias match, whatever y and z came to.
    b = (b - W.alias_discount) + y + z;
  }
  // Length counts the whitespace words of the unfolded matched text, up to length_word_cap: nine
  // words count as the cap.
  const double l =
      W.length_per_word * static_cast<double>(std::min(words_of(m).size(), W.length_word_cap));
  double o = 0.0;
  const auto qw = article_free_tokens(fm), vw = article_free_tokens(fv);
  if (!qw.empty() && !vw.empty()) {
    std::size_t found = 0;
    for (std::string_view word : vw) found += std::find(qw.begin(), qw.end(), word) != qw.end();
    // The prefix ratio divides the shared leading scalars by the longer of the two first words, in
    // scalars.
    const std::size_t h = std::max(core::scalar_count(qw[0]), core::scalar_count(vw[0]));
    o = (static_cast<double>(found) / static_cast<double>(vw.size())) * W.overlap_words +
        (h == 0 ? 0.0
                : static_cast<double>(shared_start(qw[0], vw[0])) / static_cast<double>(h) *
                      W.overlap_prefix);
  }
  // The fuzzy term takes the better of the matched text and the whole context.
  const double fuzzy = std::max(fuzzy_word_similarity(m, c.name), fuzzy_word_similarity(x, c.name));
  double name = 0.0;
  if (type == ST::EntityName) {
    // A field word must equal a meaningful token of the table. In the "customer name" case,
    // "customer" from "customers" matches a word of the field.
    for (std::string_view token : meaningful_tokens(t))
      for (std::string_view word : words_of(f))
        if (token == word) name = W.name_field_table_token;
    // The generic name term applies only when the table-token term did not.
    if (name == 0.0 && (f == "title" || f == "label" || f == "name")) name = W.name_field_generic;
  }
  double alias_field = 0.0;
  if (type == ST::EntityName || type == ST::Location || type == ST::Category) {
    // With spaces removed, a multi-word field name can be compared against the joined entries of
    // the list.
    std::string compact = f;
    std::erase(compact, ' ');
    const bool alias_like =
        has_word(compact, {"aka", "fka", "dba", "alias", "aliases", "oldname", "nickname",
                           "tradename", "legalname", "shortname", "priorname", "commonname",
                           "formername", "legacyname", "alsoknownas", "displayname", "previousname",
                           "preferredname", "doingbusinessas"}) ||
        mentions_alias_word(f);
    // The alias-field term is withheld when the context names the field or uses an alias word, as
    // in "q aka".
    if (alias_like && !(mentions_name(fx, f) || mentions_alias_word(fx)))
      alias_field = W.alias_field;
  }
  double split = 0.0;
  if (type == ST::Category) {
    const std::size_t a = words_of(fx).size(), bm = words_of(fm).size();
    const bool qualifier = has_word(f, {"type", "tier", "class", "group", "family", "sector",
                                        "segment", "category", "industry", "division"});
    // The penalty needs a qualifier word in the field, a matched span of one or two words shorter
    // than a context of at least two, and a context that names neither the field nor the table.
    if (a >= 2 && bm >= 1 && bm < 3 && bm < a && qualifier && !mentions_name(fx, f) &&
        !mentions_name(fx, t))
      split = 0.0 - ((static_cast<double>(a) - static_cast<double>(bm)) / static_cast<double>(a) *
                         W.category_split_slope +
                     W.category_split_base);
  }
  // The terms are summed in this fixed order so that the exact comparison in the randomized test
  // holds.
  return b + l + o + fuzzy + name + alias_field + split + boosts.preferred_target +
         boosts.context_values + boosts.query_cues + boosts.alias_evidence;
}

// The fixed seed 106 makes the 4000 rounds reproducible. Code and Numeric types earn none of the
// type-gated terms, so the common terms are checked on their own as well.
TEST(ScoreQueryAgainstValue, MatchesTheTermsAskedOneByOne) {
  std::mt19937 random(106);
  const std::string_view values[] = {"Acme Corp",        "QRE", "New York", "River Park", "Retail",
                                     "The Acme Company", "Zed"};
  const std::string_view aliases[] = {
      "NY",   "quality rail exports", "acme global holdings trust", "acme holdings",
      "ACME", "river parkk"};
  const std::string_view texts[] = {"acme",        "Acme",
                                    "QRE",         "qre",
                                    "NY",          "ny",
                                    "NY iso",      "NY code",
                                    "river parkk", "acme holdings",
                                    "retail",      "new york",
                                    "the acme co", "a b c d e f g h i"};
  const std::string_view before[] = {"",     "",          "buy ", "acme ", "industry of ",
                                     "aka ", "the code ", "QRE "};
  const std::pair<std::string_view, std::string_view> fields[] = {{"customers", "customer_name"},
                                                                  {"books", "title"},
                                                                  {"t", "aka_name"},
                                                                  {"t", "nickname"},
                                                                  {"companies", "industry"},
                                                                  {"Products", "Product Tier"},
                                                                  {"t", "f"}};
  const ST types[] = {ST::EntityName, ST::Location, ST::Category, ST::Code, ST::Numeric};
  auto pick = [&](auto& items) -> const auto& {
    return items[std::uniform_int_distribution<std::size_t>(0, std::size(items) - 1)(random)];
  };
  for (int round = 0; round < 4000; ++round) {
    core::ScoredCandidate candidate;
    candidate.name = std::string(pick(values));
    if (random() % 2) candidate.matched_alias = std::string(pick(aliases));
    candidate.raw_score = std::uniform_real_distribution<double>(0.0, 3.0)(random);
    const auto& [table, field] = pick(fields);
    const ST type = pick(types);
    const std::string matched(pick(texts));
    // In two rounds of three the context gets a lead-in. The empty lead-ins still leave the
    // context equal to the matched text.
    const std::string context = random() % 3 ? std::string(pick(before)) + matched : matched;
    const CallText text(matched, context);
    // Distinct powers of two make each boost visible in the sum exactly.
    const EvidenceBoosts boosts{0.5, 0.25, 0.125, 0.0625};
    ASSERT_EQ(score_query_against_value(candidate, FieldKeys(table, field, type), boosts, text),
              literal_score(candidate, type, table, field, matched, context, boosts))
        << round << ": " << candidate.name << " | " << matched << " | " << context << " | "
        << field;
  }
}

}  // namespace
}  // namespace korrimel::catalog
