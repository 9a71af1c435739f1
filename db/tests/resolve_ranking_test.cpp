/*
 * Tests catalog candidate ranking: the sort order, dedup and cut, the leading candidates that go
 * before the rest, the five score penalties, and ambiguity annotation. Candidates are built from a
 * flat CandidateShape, and most penalty tests rank with penalties on and read one score back
 * through ranked_score. The literal_* helpers restate the penalty rules as plain nested loops over
 * the list. A seeded random test then checks that their result, ranked without penalties, matches
 * ranking with penalties on, in both order and exact score.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "korrimel/catalog/resolve/ranking.h"
#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/unicode.h"
#include "resolve/query_words.h"
#include "resolve/ranking_steps.h"
#include "resolve/ranking_weights.h"

namespace korrimel::catalog {
namespace {

using ST = SemanticType;

// Shorthand for the penalty amounts, so the expected scores below are sums of these named
// constants rather than bare numbers.
constexpr RankingPenalties P = RANKING_PENALTIES;

// A candidate's parts in one braced list: table, field, type, value, matched text, then an
// optional alias, the ranking score and the raw score, which default to none, 0.0 and 0.0.
struct CandidateShape {
  std::string table;
  std::string field;
  ST type;
  std::string value;
  std::string matched;
  std::optional<std::string> alias = std::nullopt;
  double score = 0.0;
  double raw = 0.0;
};

// The value goes into scored.name and the alias into scored.matched_alias; alias_evidence stays
// empty unless a test adds to it.
CatalogCandidate candidate(const CandidateShape& s) {
  CatalogCandidate c;
  c.table = s.table;
  c.field = s.field;
  c.semantic_type = s.type;
  c.scored.name = s.value;
  c.scored.matched_alias = s.alias;
  c.scored.raw_score = s.raw;
  c.matched_text = s.matched;
  c.ranking_score = s.score;
  return c;
}

std::vector<CatalogCandidate> candidates(const std::vector<CandidateShape>& shapes) {
  std::vector<CatalogCandidate> out;
  for (const CandidateShape& s : shapes) out.push_back(candidate(s));
  return out;
}

// The score a candidate ends with after ranking with penalties, found by value (and table).
double ranked_score(std::vector<CatalogCandidate> list, std::string_view value,
                    std::string_view table = {}) {
  // A top_n of 100 cuts nothing from these short lists. Scores default to 0.0, so in most cases
  // below the returned score is just the sum of the penalties that applied.
  rank_catalog_candidates(list, {.top_n = 100, .penalties = Penalties::Apply});
  // An empty table matches any table, so the first candidate with that value is read; the Indiana
  // cases pass a table because two candidates share the value.
  for (const CatalogCandidate& c : list)
    if (c.value() == value && (table.empty() || c.table == table)) return c.ranking_score;
  // ADD_FAILURE marks the test failed but lets it go on, so the caller still gets a score to
  // compare.
  ADD_FAILURE() << value << " not in the list";
  return 0.0;
}

TEST(RankingWordTests, FieldKindsAndOverlap) {
  EXPECT_TRUE(is_named_entity_field(ST::EntityName, "t", "customer_nm"));
  EXPECT_TRUE(is_named_entity_field(ST::EntityName, "teams", "team"));
  EXPECT_TRUE(is_named_entity_field(ST::EntityName, "customers", "customer"));
  EXPECT_FALSE(is_named_entity_field(ST::EntityName, "teams", "home_team"));  // attribute
  EXPECT_FALSE(is_named_entity_field(ST::Location, "t", "name"));
  EXPECT_FALSE(is_named_entity_field(ST::EntityName, "t", "descr"));
  EXPECT_TRUE(is_attribute_field_name("Home Team"));
  EXPECT_TRUE(query_names_field_kind("the rovers club", "home_team"));
  EXPECT_TRUE(query_names_field_kind("Team Name", "team_name"));
  EXPECT_FALSE(query_names_field_kind("the rovers", "team_name"));
  EXPECT_TRUE(query_names_target_kind("acme etf", "funds", "label"));
  EXPECT_FALSE(query_names_target_kind("acme etf", "stocks", "label"));
  // 'acme' matches as a word, and 'corp' as a prefix of 'corporation' that is at least 4 bytes
  // long; 'the' adds nothing, which gives 2.
  EXPECT_EQ(count_overlapping_words("the acme corp", "Acme Corporation Holdings"), 2u);
  EXPECT_EQ(count_overlapping_words("cor", "corporation"), 0u);  // prefix under 4 bytes
  EXPECT_EQ(count_overlapping_words("a the", "acme"), 0u);
}

TEST(RankCatalogCandidates, SortOrderDedupAndCut) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  std::vector<CatalogCandidate> list = candidates({
      {"b", "f", ST::Category, "x", "x", std::nullopt, 1.0, 0.0},
      {"a", "g", ST::Category, "x", "x", std::nullopt, 1.0, 0.0},
      {"a", "f", ST::Category, "y", "x", std::nullopt, 1.0, 0.0},
      {"a", "f", ST::Category, "x", "x", std::nullopt, 1.0, 0.0},
      {"a", "f", ST::Category, "x", "x", "alias", 0.5, 9.0},  // same triple, lower: dropped
      {"c", "f", ST::Category, "z", "x", std::nullopt, 1.0, 2.0},
      {"d", "f", ST::Category, "w", "x", std::nullopt, 3.0, 0.0},
      {"e", "f", ST::Category, "v", "x", std::nullopt, nan, 5.0},
  });
  // kept_from gets, for each candidate left after ranking, its index in the list as it was passed
  // in.
  std::vector<std::size_t> kept_from;
  rank_catalog_candidates(list, {.top_n = 100, .kept_from = &kept_from});
  std::vector<std::string> order;
  for (const CatalogCandidate& c : list) order.push_back(c.table + "." + c.field + "." + c.value());
  // NaN compares equal on the score, so the raw score places it.
  EXPECT_EQ(order, (std::vector<std::string>{"e.f.v", "d.f.w", "c.f.z", "a.f.x", "a.f.y", "a.g.x",
                                             "b.f.x"}));
  // Where each kept candidate stood in the list given; the lower 'a.f.x' (4) is not kept.
  EXPECT_EQ(kept_from, (std::vector<std::size_t>{7, 6, 5, 3, 2, 1, 0}));
  // The second call ranks the list already sorted above; a top_n of 2 leaves only its first two.
  rank_catalog_candidates(list, {.top_n = 2});
  EXPECT_EQ(list.size(), 2u);
  std::vector<CatalogCandidate> empty;
  // The largest top_n, with penalties on, still leaves an empty list empty.
  rank_catalog_candidates(
      empty, {.top_n = std::numeric_limits<std::uint64_t>::max(), .penalties = Penalties::Apply});
  EXPECT_TRUE(empty.empty());
}

// The test's leads predicate: the matched text equals the value byte for byte, with no folding, so
// 'x' over 'ex' does not lead.
bool matched_as_written(const CatalogCandidate& c) { return c.matched_text == c.value(); }

TEST(RankCatalogCandidates, LeadingCandidatesComeFirstBeforeTheDedupAndTheCut) {
  const std::vector<CatalogCandidate> list = candidates({
      {"a", "f", ST::Category, "x", "x", std::nullopt, 5.0},
      {"a", "f", ST::Category, "y", "why", std::nullopt, 9.0},
      {"a", "f", ST::Category, "x", "ex", std::nullopt, 8.0},
      {"b", "f", ST::Category, "z", "z", std::nullopt, 1.0},
  });
  // Writes each ranked candidate as value@matched so that both the order and which instance of a
  // value survived can be seen.
  const auto order = [](const std::vector<CatalogCandidate>& ranked) {
    std::vector<std::string> out;
    for (const CatalogCandidate& c : ranked) out.push_back(c.value() + "@" + c.matched_text);
    return out;
  };
  std::vector<CatalogCandidate> led = list;
  std::vector<std::size_t> kept_from;
  // 'x@x' (5.0) and 'z@z' (1.0) lead, so they come first in score order, ahead of 'y@why' at 9.0.
  // 'x@ex' at 8.0 is dropped even though it outscores the leading 'x', giving the indices 0, 3, 1.
  rank_catalog_candidates(led, {.top_n = 10, .leads = matched_as_written, .kept_from = &kept_from});
  // Each part in rank order; the leading instance of 'x' is the one kept.
  EXPECT_EQ(order(led), (std::vector<std::string>{"x@x", "z@z", "y@why"}));
  EXPECT_EQ(kept_from, (std::vector<std::size_t>{0, 3, 1}));
  led = list;
  // The cut applies after the leading candidates are placed first, so with a top_n of 2 only the
  // two leading ones remain.
  rank_catalog_candidates(led, {.top_n = 2, .leads = matched_as_written, .kept_from = &kept_from});
  EXPECT_EQ(order(led), (std::vector<std::string>{"x@x", "z@z"}));
  EXPECT_EQ(kept_from, (std::vector<std::size_t>{0, 3}));
  std::vector<CatalogCandidate> plain = list;
  // With no leads, plain score order keeps 'y@why' (9.0) and 'x@ex' (8.0); the lower 'x@x' is
  // dropped as a duplicate of 'x'.
  rank_catalog_candidates(plain, {.top_n = 2});
  EXPECT_EQ(order(plain), (std::vector<std::string>{"y@why", "x@ex"}));

  // Ranked above a leading candidate of another value over the same words, a candidate is the
  // better reading of them and leads too; of the same value (whatever its case) it does not, nor
  // does a weaker instance of a value that leads elsewhere.
  std::vector<CatalogCandidate> readings = candidates({
      {"t", "f", ST::Category, "plum", "plum tree", std::nullopt, 9.0},
      {"t", "f", ST::Category, "apple pie", "the apple", std::nullopt, 8.0},
      {"t", "f", ST::Category, "APPLE", "apple", std::nullopt, 7.0},
      {"t", "f", ST::Category, "pear", "pear tree", std::nullopt, 6.0},
      {"t", "f", ST::Category, "apple", "apple", std::nullopt, 3.0},
      {"t", "f", ST::Category, "pear", "pear", std::nullopt, 1.0},
      {"t", "f", ST::Category, "pear tree", "pear tree", std::nullopt, 0.5},
  });
  // The leading part is 'apple pie' (8.0, scored over 'apple' above the leading 'apple'), then
  // 'apple' (3.0), 'pear' (1.0) and 'pear tree' (0.5). 'plum' (9.0) and 'APPLE' (7.0) follow, and
  // 'pear' over 'pear tree' is gone because the 'pear' instance that leads is kept. 'APPLE'
  // survives the dedup, so the dedup tells the two cases apart, while leading does not.
  rank_catalog_candidates(readings, {.top_n = 10, .leads = matched_as_written});
  EXPECT_EQ(order(readings),
            (std::vector<std::string>{"apple pie@the apple", "apple@apple", "pear@pear",
                                      "pear tree@pear tree", "plum@plum tree", "APPLE@apple"}));
}

TEST(RankCatalogCandidates, PenaltiesOffLeaveScores) {
  std::vector<CatalogCandidate> list =
      candidates({{"t", "f", ST::Category, "Zeta", "qq", "qq", 1.0}});
  // Without Penalties::Apply, even an unevidenced alias keeps the score it came with.
  rank_catalog_candidates(list, {.top_n = 5});
  EXPECT_EQ(list[0].ranking_score, 1.0);
  rank_catalog_candidates(list, {.top_n = 5, .penalties = Penalties::Apply});
  EXPECT_EQ(list[0].ranking_score, 1.0 + P.unevidenced_alias);  // penalty 4, nothing shared
}

// Each case builds a small list that triggers one penalty rule (numbered 1 to 5 below) and checks
// the summed penalties on one candidate, since the base scores are zero.
TEST(RankCatalogCandidates, EachPenalty) {
  // 1: an alias match beside an exact code of the same table for the same text; the code
  // candidate's text names its kind ('etf' for a fund field).
  EXPECT_DOUBLE_EQ(
      ranked_score(
          candidates({{"funds", "name", ST::EntityName, "Vanguard 500", "ETF 500", "ETF 500"},
                      {"funds", "fund_code", ST::Code, "ETF 500", "etf 500"}}),
          "Vanguard 500"),
      P.alias_beside_exact_code);
  // Without that, no penalty 1; penalty 4 applies instead, mild for the shared '500'.
  EXPECT_DOUBLE_EQ(
      ranked_score(candidates({{"zz", "name", ST::EntityName, "Vanguard 500", "ETF 500", "ETF 500"},
                               {"zz", "sym", ST::Code, "ETF 500", "etf 500"}}),
                   "Vanguard 500"),
      P.unevidenced_alias_sharing_words);
  // 2 and 3: a longer entity span beside a short Location alias and an exact category word, over
  // the same words.
  const std::vector<CandidateShape> span_list = {
      {"clubs", "club_name", ST::EntityName, "Boston Rovers Club", "boston rovers"},
      {"places", "city", ST::Location, "Boston Town", "boston", "Boston"},
      {"places", "kind", ST::Category, "Rovers", "rovers"},
  };
  // The Location alias: penalty 2 and penalty 4 (mild for the shared word).
  EXPECT_DOUBLE_EQ(ranked_score(candidates(span_list), "Boston Town"),
                   P.short_location_alias_beside_longer_span + P.unevidenced_alias_sharing_words);
  // 'Rovers' is an exact category word over 'rovers', which lies within the span 'boston rovers',
  // so it takes the plain-value penalty.
  EXPECT_DOUBLE_EQ(ranked_score(candidates(span_list), "Rovers"), P.plain_value_beside_span);
  // The span candidate itself takes no penalty from the others.
  EXPECT_DOUBLE_EQ(ranked_score(candidates(span_list), "Boston Rovers Club"), 0.0);
  // An entity span over other words (another span of a searched text) weighs on neither.
  const std::vector<CandidateShape> apart = {
      {"clubs", "club_name", ST::EntityName, "Boston Rovers Club", "boston rovers"},
      {"places", "city", ST::Location, "Salem", "sal", "SAL"},
      {"genres", "genre", ST::Category, "Hip Hop", "hip hop"},
  };
  EXPECT_DOUBLE_EQ(ranked_score(candidates(apart), "Salem"),
                   P.unevidenced_alias);  // penalty 4 alone
  // 'hip hop' shares no word with 'boston rovers', so the category word keeps its zero score.
  EXPECT_DOUBLE_EQ(ranked_score(candidates(apart), "Hip Hop"), 0.0);
  // The longer name must hold a word of the text as a word: 'indiana' only begins 'indian', so
  // an exact 'Indiana' is not part of 'Indian Rupee' and keeps its score; beside 'Indiana
  // Pacers' it is part of the longer name.
  const std::vector<CandidateShape> indiana = {
      {"currencies", "currency_name", ST::EntityName, "Indian Rupee", "indiana", std::nullopt, 4.3},
      {"states", "state", ST::Location, "Indiana", "indiana", std::nullopt, 17.1},
      {"customers", "state", ST::Location, "Indiana", "indiana", std::nullopt, 17.1},
  };
  // 'Indian Rupee' has two words over the one-word 'indiana' but holds 'indiana' as no whole word,
  // so it is not a span and both 'Indiana' candidates keep 17.1.
  EXPECT_DOUBLE_EQ(ranked_score(candidates(indiana), "Indiana", "states"), 17.1);
  EXPECT_DOUBLE_EQ(ranked_score(candidates(indiana), "Indiana", "customers"), 17.1);
  std::vector<CandidateShape> pacers = indiana;
  pacers[0] = {"teams",      "team_name", ST::EntityName, "Indiana Pacers", "indiana",
               std::nullopt, 4.3};
  // 'Indiana Pacers' holds 'indiana' as a word, so it is a span over the same text and the exact
  // 'Indiana' loses the plain-value amount.
  EXPECT_DOUBLE_EQ(ranked_score(candidates(pacers), "Indiana", "states"),
                   17.1 + P.plain_value_beside_span);
  // Penalty 2 still holds for an alias whose own words are no part of the longer name.
  EXPECT_DOUBLE_EQ(
      ranked_score(
          candidates({{"teams", "team_name", ST::EntityName, "New York Yankees", "ny yankees"},
                      {"places", "state", ST::Location, "New York", "ny", "NY"}}),
          "New York"),
      P.short_location_alias_beside_longer_span + P.unevidenced_alias);
  // A Greek value is never an entity span.
  EXPECT_DOUBLE_EQ(ranked_score(candidates({{"clubs", "club_name", ST::EntityName,
                                             "Ολυμπιακός Rovers Club", "olympiakos rovers"},
                                            {"places", "kind", ST::Category, "Rovers", "rovers"}}),
                                "Rovers"),
                   0.0);
  // 4: evidence for the alias as written lifts it; a shared word makes it mild.
  std::vector<CatalogCandidate> evidenced =
      candidates({{"zz", "qq", ST::Category, "New York", "NYC", "nyc"}});
  // The evidence alias 'NYC' folds to the same text as the matched 'NYC', which lifts penalty 4
  // and leaves the score at 0.
  evidenced[0].alias_evidence.push_back({"NYC", "metadata", 3, {}, {}});
  EXPECT_DOUBLE_EQ(ranked_score(evidenced, "New York"), 0.0);
  EXPECT_DOUBLE_EQ(
      ranked_score(candidates({{"zz", "qq", ST::Category, "New York", "new york city", "nyc"}}),
                   "New York"),
      P.unevidenced_alias_sharing_words);
  // 5: a value that a named-entity field also holds, reached from another text, in a field
  // that is not one.
  EXPECT_DOUBLE_EQ(
      ranked_score(candidates({{"teams", "team_name", ST::EntityName, "Rovers", "rovers"},
                               {"games", "status", ST::Category, "Rovers", "rover"}}),
                   "Rovers", "games"),
      P.shared_value);
}

// Counts the words the text splits into on white space, without folding, so callers fold first
// where folding matters.
std::size_t words_of(std::string_view text) { return core::split_white_space(text).size(); }

// Every alphabetic character is an ASCII letter or lies in the Latin blocks.
bool literal_latin(std::string_view text) {
  // next_scalar moves i past one scalar on each turn; characters that are not alphabetic, such as
  // digits and spaces, are skipped.
  for (std::size_t i = 0; i < text.size();) {
    const char32_t c = core::next_scalar(text, i);
    if (!core::is_alphabetic(c)) continue;
    const bool ascii = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    // Besides ASCII letters, only 0xC0 to 0x24F and 0x1E00 to 0x1EFF pass, so a Greek name such as
    // the one in EachPenalty fails and is never a span.
    if (!ascii && !(c >= 0xC0 && c <= 0x24F) && !(c >= 0x1E00 && c <= 0x1EFF)) return false;
  }
  return true;
}

// Some word of the matched text is a word of the value, articles aside (not a prefix of one).
bool literal_shares_a_word(std::string_view matched, std::string_view value) {
  // Both texts are folded first, so case does not stop a word from being shared.
  const std::string m = core::fold(matched), v = core::fold(value);
  for (std::string_view a : core::split_white_space(m))
    for (std::string_view b : core::split_white_space(v))
      if (a == b && a != "a" && a != "an" && a != "the") return true;
  return false;
}

// A span sits in a named-entity field, is Latin, has more folded words than its matched text and
// shares a whole word with it. For example, 'Boston Rovers Club' (3 words) over 'boston rovers'
// (2) shares 'boston'.
bool literal_entity_span(const CatalogCandidate& c) {
  return is_named_entity_field(c.semantic_type, c.table, c.field) && literal_latin(c.value()) &&
         words_of(core::fold(c.value())) > words_of(c.matched_text) &&
         literal_shares_a_word(c.matched_text, c.value());
}

// Two texts are over the same words if they are equal, or if every content word of one is a word
// of the other. For example, 'boston' against 'boston rovers' passes, while two texts made only of
// articles pass only when equal.
bool literal_over_same_words(const std::string& a, const std::string& b) {
  const auto content = [](std::string_view text) {
    std::vector<std::string_view> words;
    for (std::string_view w : core::split_white_space(text))
      if (w != "a" && w != "an" && w != "the") words.push_back(w);
    return words;
  };
  const std::vector<std::string_view> x = content(a), y = content(b);
  const auto within = [](const std::vector<std::string_view>& some,
                         const std::vector<std::string_view>& all) {
    for (std::string_view w : some)
      if (std::find(all.begin(), all.end(), w) == all.end()) return false;
    return true;
  };
  return a == b || (!x.empty() && !y.empty() && (within(x, y) || within(y, x)));
}

// An exact code is a Code candidate, not reached by alias, whose folded value equals its folded
// matched text, and whose text names the target kind, such as 'etf 500' in a funds table.
bool literal_exact_code(const CatalogCandidate& c) {
  return c.semantic_type == ST::Code && !c.matched_by_alias() &&
         core::fold(c.value()) == core::fold(c.matched_text) &&
         query_names_target_kind(c.matched_text, c.table, c.field);
}

// The penalties as the behaviour is defined: flags over the whole list first, then for each
// candidate every penalty tested against every other candidate and added to the score one by one.
void literal_penalties(std::vector<CatalogCandidate>& list) {
  // The flags are fixed from the unchanged list before any score moves, so one candidate's penalty
  // never depends on another's.
  const std::size_t n = list.size();
  std::vector<bool> span(n), code(n), shared(n);
  for (std::size_t i = 0; i < n; ++i) {
    span[i] = literal_entity_span(list[i]);
    code[i] = literal_exact_code(list[i]);
  }
  // shared: another candidate has the same folded value and sits in a named-entity field; that
  // candidate's own field is checked, not this one's.
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < n; ++j)
      if (j != i && core::fold(list[j].value()) == core::fold(list[i].value()) &&
          is_named_entity_field(list[j].semantic_type, list[j].table, list[j].field))
        shared[i] = true;
  for (std::size_t i = 0; i < n; ++i) {
    CatalogCandidate& c = list[i];
    const std::string value = core::fold(c.value()), matched = core::fold(c.matched_text);
    const bool alias = c.matched_by_alias();
    // When the text itself names the field's kind, penalties 1, 2 and 3's alias tests are waived
    // below.
    const bool names_field = query_names_field_kind(c.matched_text, c.field);
    bool code_beside = false, longer_span = false, any_span = false;
    for (std::size_t j = 0; j < n; ++j) {
      if (j == i) continue;
      // Penalty 1 needs an exact code in the same table over the same folded text, as 'etf 500'
      // beside the alias 'ETF 500' in funds.
      code_beside = code_beside || (code[j] && list[j].table == c.table &&
                                    core::fold(list[j].matched_text) == matched);
      // An entity span counts over the same text, or when the words of one text, articles
      // aside, are all words of the other.
      if (!span[j] || !literal_over_same_words(matched, core::fold(list[j].matched_text))) continue;
      // longer_span compares unfolded word counts of the two matched texts, while any_span only
      // needs some span over the same words.
      longer_span = longer_span || words_of(list[j].matched_text) > words_of(c.matched_text);
      any_span = true;
    }
    // The rules are separate ifs, so one candidate can add several amounts, as 'Boston Town' adds
    // penalties 2 and 4.
    if (alias && c.semantic_type != ST::Code && !names_field && code_beside)
      c.ranking_score += P.alias_beside_exact_code;
    // Penalty 2 applies only to a Location alias of at most two words beside a span with more
    // words.
    if (longer_span && c.semantic_type == ST::Location && alias && words_of(c.matched_text) <= 2 &&
        !names_field)
      c.ranking_score += P.short_location_alias_beside_longer_span;
    // Penalty 3 applies to an exact, non-code value of at most two words that does not look like a
    // short code, and to a named entity only when its field is an attribute name.
    if (any_span && c.semantic_type != ST::Code && value == matched &&
        !looks_like_short_code(c.matched_text) && words_of(c.value()) <= 2 &&
        (c.semantic_type != ST::EntityName || is_attribute_field_name(c.field)))
      c.ranking_score += P.plain_value_beside_span;
    // Penalty 4: an alias match whose text does not name the target kind, unless some alias
    // evidence folds to the matched text. An empty matched text never counts as evidenced.
    if (alias && !query_names_target_kind(c.matched_text, c.table, c.field)) {
      bool evidenced = false;
      for (const FieldAlias& a : c.alias_evidence)
        evidenced = evidenced || (!matched.empty() && core::fold(a.alias) == matched);
      if (!evidenced)
        c.ranking_score += count_overlapping_words(c.matched_text, c.value()) >= 1
                               ? P.unevidenced_alias_sharing_words
                               : P.unevidenced_alias;
    }
    // Penalty 5 applies to a value held by a named-entity candidate elsewhere, reached from a
    // different text, in a field that is not one itself.
    if (shared[i] && matched != value && !is_named_entity_field(c.semantic_type, c.table, c.field))
      c.ranking_score += P.shared_value;
  }
}

TEST(RankCatalogCandidates, PenaltiesMatchTheRulesAskedOneByOne) {
  // A fixed seed makes the 3000 rounds the same on each run, so a failing round number can be
  // replayed.
  std::mt19937 random(108);
  // Lists that earn each penalty (as in EachPenalty above), mixed with candidates of random parts.
  const CandidateShape templates[] = {
      {"funds", "fund_code", ST::Code, "ETF 500", "etf 500"},
      {"funds", "name", ST::EntityName, "Vanguard 500", "ETF 500", "ETF 500"},
      {"clubs", "club_name", ST::EntityName, "Boston Rovers Club", "boston rovers"},
      {"places", "city", ST::Location, "Boston", "bos", "BOS"},
      {"places", "kind", ST::Category, "Rovers", "rovers"},
      {"teams", "team_name", ST::EntityName, "Rovers", "rovers"},
      {"games", "status", ST::Category, "Rovers", "rover"},
      {"zz", "qq", ST::Category, "New York", "new york city", "nyc"},
  };
  const std::string_view tables[] = {"teams", "places", "funds", "games", "clubs"};
  const std::string_view fields[] = {"team_name", "home_team", "city", "fund_code",
                                     "name",      "status",    "kind", "club_name"};
  const ST types[] = {ST::EntityName, ST::Location, ST::Category, ST::Code};
  const std::string_view values[] = {
      "Boston Rovers Club", "Rovers", "Boston",   "ETF 500", "Vanguard 500", "New York",
      "Ολυμπιακός Rovers",  "NY",     "Rovers FC"};
  const std::string_view texts[] = {
      "rovers", "boston rovers", "bos",           "etf 500", "ETF 500",
      "Rovers", "nyc",           "new york city", "NY",      ""};
  const std::string_view aliases[] = {"BOS", "nyc", "ETF 500", "Rovers", "Big Apple"};
  // Picks an element uniformly from a fixed array, by reference.
  auto pick = [&](auto& items) -> const auto& {
    return items[std::uniform_int_distribution<std::size_t>(0, std::size(items) - 1)(random)];
  };
  std::uniform_real_distribution<double> score(-3.0, 12.0);
  // Each round builds 1 to 7 candidates, mostly from the templates that earn penalties.
  for (int round = 0; round < 3000; ++round) {
    std::vector<CatalogCandidate> list;
    const int count = std::uniform_int_distribution<int>(1, 7)(random);
    for (int i = 0; i < count; ++i) {
      CandidateShape s = pick(templates);
      // About one candidate in three is replaced by random parts, and half of those get a random
      // alias.
      if (random() % 3 == 0) {
        s = {std::string(pick(tables)), std::string(pick(fields)), pick(types),
             std::string(pick(values)), std::string(pick(texts))};
        if (random() % 2) s.alias = std::string(pick(aliases));
      }
      s.score = score(random);
      // The raw scores are 0, 1 or 2, so ties on raw score are common and the tie-breaking order
      // is exercised.
      s.raw = static_cast<double>(random() % 3);
      CatalogCandidate c = candidate(s);
      // About one candidate in four gets alias evidence, which may or may not fold to its matched
      // text.
      if (random() % 4 == 0)
        c.alias_evidence.push_back({std::string(pick(aliases)), "x", 2, {}, {}});
      list.push_back(std::move(c));
    }
    // The expected list takes the literal penalties first and is then ranked with penalties off,
    // so only the penalty step can differ.
    std::vector<CatalogCandidate> expected = list;
    literal_penalties(expected);
    rank_catalog_candidates(expected, {.top_n = 100});
    rank_catalog_candidates(list, {.top_n = 100, .penalties = Penalties::Apply});
    ASSERT_EQ(list.size(), expected.size()) << round;
    for (std::size_t i = 0; i < list.size(); ++i) {
      ASSERT_EQ(list[i].table + "." + list[i].field + "=" + list[i].value(),
                expected[i].table + "." + expected[i].field + "=" + expected[i].value())
          << round << " at " << i;
      // Scores are compared with exact equality, so any difference in the summed penalties, even
      // one from adding them in another order, fails the round.
      ASSERT_EQ(list[i].ranking_score, expected[i].ranking_score) << round << " at " << i;
    }
  }
}

TEST(AnnotateCatalogAmbiguity, FlagsRanksAndKinds) {
  struct Case {
    std::string_view name;
    std::vector<CandidateShape> list;
    std::vector<bool> flags;
    std::vector<std::uint64_t> ranks;
    std::vector<std::string> kinds;
  };
  // The margin is 0.5 and a gap of exactly 0.5 counts as within it. Ranks run 1, 2, … over the
  // flagged candidates, and 0 marks one left out. Same-value candidates are flagged even 3.0
  // apart, and a score 3.0 above the top is not flagged.
  const Case cases[] = {
      {"one", {{"t", "f", ST::Category, "a", "a", {}, 2.0}}, {true}, {1}, {}},
      {"fields apart by the margin",
       {{"t", "f", ST::Category, "a", "a", {}, 2.0}, {"t", "g", ST::Category, "b", "a", {}, 1.5}},
       {true, true},
       {1, 2},
       {"field_role", "score_tie"}},
      {"same folded value",
       {{"t", "f", ST::Category, "Acme", "a", {}, 2.0},
        {"u", "f", ST::Category, "ACME", "a", {}, 1.5}},
       {true, true},
       {1, 2},
       {"field_role", "same_value", "score_tie"}},
      {"same field",
       {{"t", "f", ST::Category, "a", "a", {}, 2.0}, {"t", "f", ST::Category, "b", "a", {}, 1.9}},
       {true, true},
       {1, 2},
       {"score_tie"}},
      {"same value outside the margin",
       {{"t", "f", ST::Category, "Acme", "acme", {}, 5.0, 1.0},
        {"t", "g", ST::Category, "acme", "ACME", {}, 2.0, 1.4},
        {"t", "h", ST::Category, "zed", "acme", {}, 1.0, 1.0}},
       {true, true, false},
       {1, 2, 0},
       {"field_role", "same_value"}},
      // A list may rank a lower score first: only scores this close on either side compete.
      {"a higher score ranked below the top",
       {{"t", "f", ST::Category, "a", "a", {}, 2.0},
        {"t", "g", ST::Category, "b", "a", {}, 5.0},
        {"t", "h", ST::Category, "c", "a", {}, 2.4}},
       {true, false, true},
       {1, 0, 2},
       {"field_role", "score_tie"}},
  };
  for (const Case& c : cases) {
    // The candidates go in as built, with no ranking first, so the list order decides which
    // candidate counts as the top.
    const CandidateAmbiguity a = annotate_catalog_ambiguity(candidates(c.list));
    EXPECT_EQ(a.within_margin, c.flags) << c.name;
    EXPECT_EQ(a.ranks, c.ranks) << c.name;
    EXPECT_EQ(a.kinds, c.kinds) << c.name;
    // Every case here with more than one candidate is ambiguous, including the ones where some
    // candidates fall outside the margin.
    EXPECT_EQ(a.ambiguous, c.list.size() > 1) << c.name;
    // The top score is the first candidate's, not the highest: the case with 5.0 second still
    // reports 2.0.
    EXPECT_EQ(a.top_ranking_score, c.list.front().score) << c.name;
  }
  // An empty list gives a default-built annotation whose margin is 0.5.
  const CandidateAmbiguity none = annotate_catalog_ambiguity({});
  EXPECT_EQ(none, CandidateAmbiguity{});
  EXPECT_EQ(none.margin, 0.5);
}

TEST(AmbiguityReasons, NanTiesAndTheFallbackKind) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // A NaN score gives neither a score tie nor a field reason, so only the fallback kind is
  // reported.
  EXPECT_EQ(ambiguity_reasons({{"a", "t", "f", 2.0, true}, {"b", "t", "f", nan, true}}, 0.5),
            (std::vector<std::string>{"ambiguous_candidate_set"}));
  // With a margin of 1.0, the scores 2.0 and 1.0 tie at the boundary; with no table or field, no
  // field reason appears.
  EXPECT_EQ(ambiguity_reasons({{"a", {}, {}, 2.0, true}, {"b", {}, {}, 1.0, true}}, 1.0),
            (std::vector<std::string>{"score_tie"}));
  // The scores are 1.0 apart, outside the 0.5 margin, so there is no tie; the differing table
  // alone gives field_role.
  EXPECT_EQ(ambiguity_reasons({{"a", {}, {}, 2.0, true}, {"b", "t", {}, 1.0, true}}, 0.5),
            (std::vector<std::string>{"field_role"}));
  // Two entries of the same value and score, with the second entry's flag false, give no reason at
  // all.
  EXPECT_TRUE(
      ambiguity_reasons({{"a", {}, {}, 2.0, true}, {"a", {}, {}, 2.0, false}}, 0.5).empty());
}

}  // namespace
}  // namespace korrimel::catalog
