#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "korrimel/core/normalize/code_key.h"
#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/normalize/identifier.h"
#include "korrimel/core/scoring/mismatch_guards.h"
#include "korrimel/core/similarity/damerau_levenshtein.h"
#include "korrimel/core/unicode.h"
#include "resolve/agreement.h"
#include "text_rules.h"

namespace korrimel::catalog {
namespace {

using ST = SemanticType;

struct AgreementCase {
  std::string_view matched;
  std::string_view context;
  std::string_view value;
  std::optional<std::string_view> alias;  // the alias the value was matched through
  ST type;
  std::optional<std::string_view> field;
  bool numbers_drop;
};

TEST(NumbersDisagree, KeepsAndDropsByNumbersCodesAndQualifiers) {
  const AgreementCase cases[] = {
      {"Apollo 13 B", "Apollo 13 B", "Apollo 13", std::nullopt, ST::EntityName, "name", true},
      {"Apollo 13 B", "Apollo 13 B", "Apollo 13 B", std::nullopt, ST::EntityName, "name", false},
      {"007", "007", "7", std::nullopt, ST::Code, "code", true},
      {"7", "7", "7", std::nullopt, ST::Code, "code", false},
      {"0007", "0007", "007", std::nullopt, ST::Code, "code", true},
      // Leading zeros only matter in codes.
      {"007", "007", "7", std::nullopt, ST::EntityName, "name", false},
      {"tier 2", "tier 2", "Tier", std::nullopt, ST::Category, "status", true},
      {"tier 2", "tier 2", "Tier 2", std::nullopt, ST::Category, "tier", false},
      // The context pins a qualifier number that a qualifier field's bare value lacks.
      {"tier", "customers in tier 2", "Tier", std::nullopt, ST::Category, "tier", true},
      {"tier", "customers in tier 2", "Tier", std::nullopt, ST::Category, "status", false},
      {"type 2", "type 2", "Type 3", std::nullopt, ST::Category, "kind", true},
      // A short alias match skips the context comparisons, not the matched-text one.
      {"ny", "ny 9", "New York 10", "NY", ST::Location, "state", false},
      {"ny", "ny 9", "New York 10", std::nullopt, ST::Location, "state", true},
      {"ny 5", "ny 5", "New York 6", "NY", ST::Location, "state", true},
      {"route 66", "route 66", "Route 66", std::nullopt, ST::EntityName, "name", false},
      {"route 66", "route 66", "Route 67", std::nullopt, ST::EntityName, "name", true},
      {"acme", "acme", "Acme", std::nullopt, ST::EntityName, std::nullopt, false},
      // A number elsewhere in a sentence says nothing about a value named elsewhere ...
      {"france", "France 100k", "France", std::nullopt, ST::Location, "country", false},
      {"france", "sales in France over 100k", "France", std::nullopt, ST::Location, "country",
       false},
      {"osaka", "shipped to Osaka in the 2nd quarter", "Osaka", std::nullopt, ST::Location, "city",
       false},
      {"ny", "ny route 9", "New York 10", std::nullopt, ST::Location, "state", false},
      {"tier", "tier gold for 2 years", "Tier", std::nullopt, ST::Category, "tier", false},
      {"7", "not 007 but code 7", "7", std::nullopt, ST::Code, "code", false},
      // ... while one written against it still does, at any of its places.
      {"windows", "windows 11 laptops", "Windows 10", std::nullopt, ST::EntityName, "name", true},
      {"apollo", "the Apollo 13 B mission", "Apollo 12", std::nullopt, ST::EntityName, "name",
       true},
      // A value that is the span owns the span's numbers: the next word makes no code of them.
      {"apollo 13", "the Apollo 13 B mission", "Apollo 13", std::nullopt, ST::EntityName, "name",
       false},
      {"toy story 3", "Toy Story 3 revenue worldwide", "Toy Story 3", std::nullopt, ST::EntityName,
       "title", false},
      {"pg 13", "movies rated pg 13 in the 90s", "PG-13", std::nullopt, ST::Category, "rating",
       false},
      // So does a value the span writes through its alias, whatever word follows ...
      {"varrows keep 3", "Varrows Keep 3 cat", "Varrow's Keep 3", "varrows keep 3", ST::EntityName,
       "title", false},
      {"varrows keep 3", "Varrows Keep 3 on Mac", "Varrow's Keep 3", "Varrows Keep 3",
       ST::EntityName, "title", false},
      // ... but not a shorter value whose alias is only part of the span.
      {"varrows keep 3", "Varrows Keep 3 cat", "Varrow's Keep", "varrows keep", ST::EntityName,
       "franchise", true},
      {"varrows keep 3", "Varrows Keep 3 cat", "Varrow's Keep 3", std::nullopt, ST::EntityName,
       "title", true},
      {"toy story", "Toy Story 3 revenue worldwide", "Toy Story 2", std::nullopt, ST::EntityName,
       "title", true},
      // So does a longer value that opens with the name and the number the span writes, whatever
      // short word follows; the bare name does not, nor a value of one word and a number.
      {"ironvale 3", "is Ironvale 3 any good", "Ironvale 3: Ash Road", std::nullopt, ST::EntityName,
       "title", false},
      {"the ironvale 3", "The Ironvale 3 was fun", "Ironvale 3: Ash Road", std::nullopt,
       ST::EntityName, "title", false},
      {"ironvale 3", "is Ironvale 3 any good", "Ironvale", std::nullopt, ST::EntityName, "title",
       true},
      {"ironvale 3", "is Ironvale 3 any good", "Ironvale Ash 3", std::nullopt, ST::EntityName,
       "title", true},
      {"3", "the box 3 kg", "3 Rivers Lodge", std::nullopt, ST::EntityName, "name", true},
      {"007", "order code 007 today", "7", std::nullopt, ST::Code, "code", true},
      {"tier", "gold tier and tier 2", "Tier", std::nullopt, ST::Category, "tier", true},
      {"type", "diabetes type 2 only", "Type 3", std::nullopt, ST::Category, "kind", true},
  };
  for (const AgreementCase& c : cases) {
    EXPECT_EQ(numbers_disagree(c.matched, c.context, c.value, c.alias, c.type, c.field),
              c.numbers_drop)
        << c.matched << " | " << c.context << " | " << c.value;
  }
}

// The context words that the numbers of a candidate found for the matched text are read from:
// the matched text with a word on each side, at each place it stands; else the whole context.
std::vector<std::string> literal_number_windows(const std::string& m, const std::string& f) {
  const std::vector<std::string_view> mw = core::split_white_space(m);
  const std::vector<std::string_view> fw = core::split_white_space(f);
  std::vector<std::string> windows;
  for (std::size_t i = 0; !mw.empty() && i + mw.size() <= fw.size(); ++i) {
    if (!std::equal(mw.begin(), mw.end(), fw.begin() + static_cast<std::ptrdiff_t>(i))) continue;
    const std::size_t first = i == 0 ? 0 : i - 1;
    const std::size_t end = std::min(fw.size(), i + mw.size() + 1);
    std::string window;
    for (std::size_t k = first; k < end; ++k) window += (k > first ? " " : "") + std::string(fw[k]);
    windows.push_back(window);
  }
  if (windows.empty()) windows.push_back(f);
  return windows;
}

// The rules step by step over the public guards, every guard asked every time.
bool literal_numbers_disagree(std::string_view matched_text, std::string_view context_text,
                              std::string_view value, std::optional<std::string_view> alias,
                              ST type, std::optional<std::string_view> field) {
  const std::string m = core::fold(matched_text), f = core::fold(context_text),
                    v = core::fold(value);
  const std::vector<std::string_view> words = core::split_white_space(m);
  std::string joined;
  for (std::string_view w : words) joined += w;
  const auto has_digit = [](std::string_view s) {
    return std::any_of(s.begin(), s.end(), core::is_ascii_digit);
  };
  const bool short_alias = alias && (words.size() == 1 || words.size() == 2) &&
                           (has_digit(m) || core::scalar_count(joined) < 6);
  if (core::qualifier_mismatch_guard(m, v)) return true;
  for (const std::string& w : literal_number_windows(m, f)) {
    // The numbers of a span that is the value, or the alias it was matched through, or that
    // opens it with two words or more, are the value's, whatever word follows them.
    const auto owns = [&](const std::string& named) {
      std::vector<std::string_view> span_words, named_words;
      for (std::string_view word : words)
        if (!is_article(word)) span_words.push_back(word);
      for (std::string_view word : core::split_white_space(named))
        if (!is_article(word)) named_words.push_back(word);
      return named == m || (span_words.size() >= 2 && named_words.size() > span_words.size() &&
                            std::equal(span_words.begin(), span_words.end(), named_words.begin()));
    };
    const bool is_value = owns(v) || (alias && owns(core::fold(*alias)));
    const bool codes = has_digit(m) ? !is_value : has_digit(v);
    if (!short_alias &&
        ((codes && core::alphanumeric_mismatch_guard(w, v)) || core::numeric_mismatch_guard(w, v)))
      return true;
    if (type == ST::Code) {
      const auto gf = digit_groups(w), gv = digit_groups(v);
      for (std::string_view g : gf) {
        if (gv.empty() || g.size() < 2 || g[0] != '0') continue;
        if (std::find(gv.begin(), gv.end(), g) != gv.end()) continue;
        for (std::string_view o : gv)
          if (core::canonical_digits(o) == core::canonical_digits(g)) return true;
      }
    }
    if (core::qualifier_number_conflict(w, v)) return true;
    if (type == ST::Category && field) {
      bool category_word = false;
      const std::string field_key = core::normalize_identifier(*field);
      for (std::string_view fw : core::split_white_space(field_key))
        category_word = category_word || fw == "type" || fw == "tier" || fw == "class" ||
                        fw == "group" || fw == "family" || fw == "sector" || fw == "segment" ||
                        fw == "category" || fw == "industry" || fw == "division";
      if (category_word && core::pins_qualifier_number(w, v)) return true;
    }
  }
  return false;
}

TEST(NumbersDisagree, MatchesTheRulesAskedOneByOne) {
  const std::string_view texts[] = {
      "tier 2",   "tier",  "Type II diabetes", "apollo 13 b",      "007",      "0007 part",
      "ab12cd",   "box 5", "box 5 kg",         "big red box 5 kg", "route 66", "acme",
      "NY",       "ny 5",  "stage three",      "class-1",          "",         "version 2 of 3",
      "sku 00042"};
  const std::string_view values[] = {"Tier",     "Tier 2",    "Type 2",       "Apollo 13",
                                     "7",        "007",       "AB12CD",       "Box 5 KG",
                                     "Route 66", "Acme",      "New York 10",  "Stage 3",
                                     "42",       "Version 2", "Box 5 Deluxe", "The Route 66 Diner"};
  const std::optional<std::string_view> fields[] = {std::nullopt, "tier", "status"};
  for (std::string_view matched : texts)
    for (std::string_view context :
         {matched, std::string_view("customers in tier 2 box 5 kg"),
          std::string_view("apollo 13 b in tier 2 version 2 of 3 for 100k"),
          std::string_view("acme 007 ab12cd acme route 66 stage three"),
          std::string_view("the box 5 kit on route 66 now")})
      for (std::string_view value : values)
        for (ST type : {ST::Code, ST::Category, ST::EntityName})
          for (const std::optional<std::string_view> alias :
               {std::optional<std::string_view>(), std::optional(matched),
                std::optional<std::string_view>("New York")})
            for (const auto& field : fields)
              ASSERT_EQ(numbers_disagree(matched, context, value, alias, type, field),
                        literal_numbers_disagree(matched, context, value, alias, type, field))
                  << matched << " | " << context << " | " << value;
}

struct TokensCase {
  std::string_view matched;
  std::string_view value;
  ST type;
  std::optional<std::string_view> field;
  std::optional<std::string_view> alias;
  bool drop;
};

TEST(TokensDisagree, EverySignificantMatchedWordNeedsAMatch) {
  const TokensCase cases[] = {
      {"Acme Corp", "Acme", ST::EntityName, "name", std::nullopt, true},
      {"Acme Corp", "ACME Corporation", ST::EntityName, "name", std::nullopt, false},
      // One significant word never drops.
      {"zeta", "Acme", ST::EntityName, "name", std::nullopt, false},
      {"show the list", "Acme", ST::EntityName, "name", std::nullopt, false},
      {"acme customer", "Acme", ST::EntityName, "name", std::nullopt, false},
      {"boston city", "Boston", ST::Location, "place", std::nullopt, false},
      {"boston city", "Boston", ST::EntityName, "name", std::nullopt, true},
      {"rovers team", "Rovers", ST::Category, "Team Name", std::nullopt, false},
      // Without an anchor the check stays silent.
      {"zeta omega", "Acme", ST::EntityName, "name", std::nullopt, false},
      // The matched alias accounts for words too.
      {"big blue", "IBM", ST::EntityName, "name", "Big Blue", false},
      {"big blue box", "IBM", ST::EntityName, "name", "Big Blue", true},
      {"", "Acme", ST::EntityName, "name", std::nullopt, false},
      {"acme corp", "--", ST::EntityName, "name", std::nullopt, false},
      // Short significant words must match exactly: 'fc' is not near 'fcb'.
      {"rovers fc", "Rovers FCB", ST::EntityName, "club", std::nullopt, true},
      {"rovers fc", "Rovers FC", ST::EntityName, "club", std::nullopt, false},
      // ... or spell the same number as a word of the value: a name's number written the other
      // way ('Soyuz 2' matched through its alias 'soyuz ii').
      {"soyuz ii", "Soyuz 2", ST::EntityName, "name", "soyuz ii", false},
      {"corvane iv", "Corvane 4", ST::EntityName, "name", std::nullopt, false},
      {"corvane iv", "Corvane 5", ST::EntityName, "name", std::nullopt, true},
      {"corvane iv", "Corvane Four", ST::EntityName, "name", std::nullopt, true},
      {"rovers fc", "Rovers 4", ST::EntityName, "club", std::nullopt, true},
  };
  for (const TokensCase& c : cases) {
    EXPECT_EQ(tokens_disagree(c.matched, c.value, c.type, c.field, c.alias), c.drop)
        << c.matched << " | " << c.value;
  }
}

// Made-up words, none near another nor opening another: 'aaaahhhh', 'bbbbhhhh', .. 'aaaaiiii'.
std::string distinct_word(std::size_t i) {
  return std::string(4, char('a' + i % 26)) + std::string(4, char('h' + i / 26));
}

std::string words_from(std::size_t first, std::size_t count) {
  std::string text;
  for (std::size_t i = first; i < first + count; ++i)
    text += (text.empty() ? "" : " ") + distinct_word(i);
  return text;
}

// The value's and alias's words and the span's verdicts are kept in place up to a few and on the
// heap beyond: a word or verdict past the turn counts as one before it.
TEST(TokensDisagree, LongValuesAndSpansCountEveryWord) {
  struct Case {
    std::string matched;
    std::string value;
    std::optional<std::string> alias;
    bool drop;
  };
  std::vector<Case> cases;
  for (const std::size_t n : {15u, 16u, 17u, 18u}) {
    // The value's last word anchors or answers the span's second word.
    const std::string last = distinct_word(n - 1), beyond = distinct_word(n);
    cases.push_back({distinct_word(0) + " " + last, words_from(0, n), std::nullopt, false});
    cases.push_back({distinct_word(0) + " " + beyond, words_from(0, n), std::nullopt, true});
    cases.push_back({last + " " + beyond, words_from(0, n), std::nullopt, true});
    // Articles between the words take no place.
    cases.push_back(
        {distinct_word(0) + " " + last, "the " + words_from(0, n) + " the", std::nullopt, false});
    // The alias's words alike.
    cases.push_back({distinct_word(0) + " " + last, "Qwyx", words_from(0, n), false});
    cases.push_back({distinct_word(0) + " " + beyond, "Qwyx", words_from(0, n), true});
  }
  for (const std::size_t n : {31u, 32u, 33u, 34u}) {
    // Each of the span's words is judged: the last one too.
    cases.push_back({words_from(0, n), words_from(0, n), std::nullopt, false});
    cases.push_back({words_from(0, n), words_from(0, n - 1), std::nullopt, true});
    cases.push_back({words_from(0, n), words_from(1, n - 1), std::nullopt, true});
  }
  for (const Case& c : cases) {
    const std::optional<std::string_view> alias =
        c.alias ? std::optional<std::string_view>(*c.alias) : std::nullopt;
    EXPECT_EQ(tokens_disagree(c.matched, c.value, ST::EntityName, "name", alias), c.drop)
        << c.matched << " | " << c.value << " | " << c.alias.value_or("-");
  }
}

// A word of the field's name is the field's, not the value's: the name as written and the words a
// field keeps of its normalized name drop and keep alike, whatever the separators.
TEST(TokensDisagree, FieldNameWordsCountTheSameGivenTheNameOrItsWords) {
  struct Case {
    std::optional<std::string_view> field;
    bool drop;
  };
  const Case cases[] = {
      {"trail_head", false}, {"Trail Head", false}, {"TrailHead", true},
      {"head", true},        {"route", true},       {std::nullopt, true},
  };
  const CallText text("ostrel trail head", "ostrel trail head");
  const std::string value = core::fold("Ostrel");
  for (const Case& c : cases) {
    const std::string key = c.field ? core::normalize_identifier(*c.field) : "";
    std::vector<std::string> words;
    for (const std::string_view w : core::split_white_space(key)) words.emplace_back(w);
    const std::string name(c.field.value_or("-"));
    EXPECT_EQ(tokens_disagree(text, FoldedValue{value}, ST::Location, c.field, std::nullopt),
              c.drop)
        << name;
    EXPECT_EQ(tokens_disagree(text, FoldedValue{value}, ST::Location, words, std::nullopt), c.drop)
        << name;
  }
}

// A span found inside a longer text answers for its own words only; the words around it are the
// other names and the ordinary words of the sentence.
TEST(TokensDisagree, WordsAroundTheSpanDoNotCount) {
  struct Case {
    std::string_view span, text, value;
    bool drop;
  };
  const Case cases[] = {
      {"paris", "Paris Germany", "Paris", false},
      {"germany", "I live in Germany", "Germany", false},
      {"acme corp", "Acme Corp and Globex", "Acme Corp", false},
      {"globex", "Acme Corp and Globex", "Globex", false},
      {"huangshi", "today Huangshi weekly please", "Huangshi", false},
      {"mali", "summary please Mali", "Mali", false},
      // The span's own words still have to agree with the value.
      {"acme corp", "Acme Corp and Globex", "Acme", true},
      {"huangshi weekly", "today Huangshi weekly please", "Huangshi", true},
  };
  for (const Case& c : cases) {
    const CallText text(c.span, c.text);
    EXPECT_EQ(tokens_disagree(text, c.value, ST::Location, "place", std::nullopt), c.drop)
        << c.span << " | " << c.text << " | " << c.value;
  }
}

TEST(TokensNearMatch, PrefixEditAndNumberRules) {
  struct Case {
    std::string_view a, b;
    bool near;
  };
  const Case cases[] = {
      {"route", "routes", true},     {"colour", "color", true},  {"cat", "bat", false},
      {"caper", "paper", true},      {"12345", "22345", false},  {"12345", "12346", true},
      {"corp", "corporation", true}, {"abcd", "abce", true},     {"abcd", "abxd", false},
      {"straße", "strasse", false},  {"zürich", "zurich", true},
  };
  for (const Case& c : cases) EXPECT_EQ(tokens_near_match(c.a, c.b), c.near) << c.a << " ~ " << c.b;
}

// The edit rule as written plainly, one full distance per pair.
bool within_a_fifth_by_distance(std::string_view a, std::string_view b) {
  const double longer = static_cast<double>(std::max(core::scalar_count(a), core::scalar_count(b)));
  return 1.0 - static_cast<double>(core::damerau_levenshtein_distance(a, b)) / longer >= 0.8;
}

// Words of a few letters (one of them two bytes) and digits, so that near pairs are common, and
// pairs made by one or two edits of the first word: swaps, insertions, deletions, substitutions.
TEST(TokensNearMatch, EditRuleMatchesTheFullDistanceOnRandomPairs) {
  const std::vector<std::string> letters{"a", "b", "c", "e", "r", "1", "é"};
  std::mt19937 rng(20261216);
  const auto pick = [&](std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng);
  };
  const auto word = [&](std::size_t length) {
    std::string w;  // the two-byte letter, last, drawn seldom: most words stay ASCII
    for (std::size_t i = 0; i < length; ++i) w += letters[pick(letters.size() - (pick(4) != 0))];
    return w;
  };
  const auto edit = [&](std::string w) {
    if (w.empty() || !core::is_ascii(w)) return w + letters[pick(letters.size())];
    const std::size_t at = pick(w.size());
    switch (pick(4)) {
      case 0:
        if (at + 1 < w.size()) std::swap(w[at], w[at + 1]);
        break;
      case 1:
        w.insert(at, letters[pick(letters.size() - 1)]);
        break;
      case 2:
        w.erase(at, 1);
        break;
      default:
        w[at] = letters[pick(letters.size() - 1)][0];
    }
    return w;
  };
  for (int round = 0; round < 20000; ++round) {
    const std::string a = word(1 + pick(14));
    std::string b;
    switch (pick(3)) {
      case 0:
        b = word(1 + pick(14));
        break;
      case 1:
        b = edit(a);
        break;
      default:
        b = edit(edit(a));
    }
    if (a == b) continue;
    EXPECT_EQ(edits_within_a_fifth(a, b), within_a_fifth_by_distance(a, b)) << a << " ~ " << b;
    EXPECT_EQ(edits_within_a_fifth(b, a), within_a_fifth_by_distance(b, a)) << b << " ~ " << a;
  }
}

TEST(TokenWords, DigitGroupsArticlesAndSignificance) {
  EXPECT_EQ(digit_groups("ab12cd 003 x٣4"), (std::vector<std::string_view>{"12", "003", "4"}));
  EXPECT_EQ(article_free_tokens("the a an apple an"), (std::vector<std::string_view>{"apple"}));
  EXPECT_EQ(significant_tokens("the acme fc of ii customers xy"),
            (std::vector<std::string_view>{"acme", "fc", "ii"}));
  std::vector<std::string_view> primary{"fc"}, secondary{"fcs"};
  EXPECT_TRUE(token_matches_any("fc", primary, secondary));
  EXPECT_FALSE(token_matches_any("fc", secondary, primary));
}

TEST(CallText, DerivedOncePerCall) {
  const CallText text("  Ny-5 ", "Find the SKU of Tier 2: not real");
  EXPECT_EQ(text.matched_folded, "ny 5");
  EXPECT_EQ(text.matched_raw_word_count, 1u);  // unfolded: one word
  EXPECT_TRUE(text.matched_is_short);
  EXPECT_EQ(text.matched_digit_groups, (std::vector<std::string_view>{"5"}));
  EXPECT_EQ(text.context_qualifier_pairs.size(), 1u);
  EXPECT_TRUE(text.context_negated);
  EXPECT_TRUE(text.context_mentions_code);
  EXPECT_TRUE(text.context_has_code_parts);  // "tier 2 not" reads as a spaced code
  EXPECT_FALSE(CallText("new york", "box 5 kg").matched_is_short);
  EXPECT_FALSE(CallText("nyc", "the box of 5").context_has_code_parts);
}

TEST(NegationDisagrees, NegatedContextAgainstPlainValue) {
  const CallText negated("acme", "not a real acme");
  EXPECT_TRUE(negation_disagrees(negated, "Acme", std::nullopt));
  EXPECT_FALSE(negation_disagrees(negated, "Unknown Acme", std::nullopt));
  const CallText plain("acme", "acme");
  EXPECT_FALSE(negation_disagrees(plain, "Acme", std::nullopt));
}

TEST(NegationDisagrees, AMarkerNegatesTheValueItStandsBeforeNotAValueNamedElsewhere) {
  struct Case {
    std::string_view matched, context, value;
    std::optional<std::string_view> alias;
    bool negated;
  };
  const Case cases[] = {
      // The whole context, or a matched text that stands nowhere in it: the context says.
      {"fake acme", "fake acme", "Acme", std::nullopt, true},
      {"acme", "fake acme corp", "Acme Corp", std::nullopt, true},
      {"acme corp", "fake acme", "Acme Corp", std::nullopt, true},
      // A marker word or phrase ending right before the matched text, or inside it.
      {"acme corp", "orders of fake acme corp", "Acme Corp", std::nullopt, true},
      {"acme corp", "orders of not a real acme corp", "Acme Corp", std::nullopt, true},
      {"acme corp", "no such acme corp", "Acme Corp", std::nullopt, true},
      {"unknown acme", "orders of unknown acme", "Acme", std::nullopt, true},
      // Or right before the value's words that lead up to a span inside the value.
      {"pet", "fake oakmere pet clinic", "Oakmere Pet Clinic", std::nullopt, true},
      {"animal", "fake harwick valley animal hospital", "Harwick Valley Animal Hospital",
       std::nullopt, true},
      {"municipal court annex", "not a real dunmore municipal court annex",
       "Dunmore Municipal Court Annex", std::nullopt, true},
      {"street surgery", "bogus brindle street surgery invoices", "Brindle Street Surgery",
       std::nullopt, true},
      {"nkemelu", "fake evander nkemelu", "Evander Nkemelu", std::nullopt, true},
      // The words of the alias the value was matched through lead up to the span as well.
      {"pet", "fake oak pet clinic", "Oakmere Pet Clinic", "Oak Pet Clinic", true},
      {"pet", "fake oak pet clinic", "Oakmere Pet Clinic", std::nullopt, false},
      // No longer than the value: a marker further back negates something else.
      {"clinic", "fake pet pet clinic", "Oakmere Pet Clinic", std::nullopt, true},
      {"clinic", "fake pet pet pet clinic", "Oakmere Pet Clinic", std::nullopt, false},
      // Elsewhere in the text: the value is named as itself.
      {"wexley", "missing copies at wexley", "Wexley Branch", std::nullopt, false},
      {"acme corp", "acme corp orders are missing", "Acme Corp", std::nullopt, false},
      {"acme", "not a real order of acme", "Acme", std::nullopt, false},
      {"pet clinic", "fake acme oakmere pet clinic", "Oakmere Pet Clinic", std::nullopt, false},
      {"acme", "acme", "Acme", std::nullopt, false},
  };
  for (const Case& c : cases) {
    const CallText text(c.matched, c.context);
    EXPECT_EQ(negation_disagrees(text, c.value, c.alias), c.negated)
        << c.matched << " in " << c.context << " for " << c.value;
  }
  // Where the matched text stands more than once, one negated place is enough.
  EXPECT_TRUE(negation_disagrees(CallText("acme", "acme and fake acme"), "Acme", std::nullopt));
  EXPECT_TRUE(negation_disagrees(CallText("pet", "oakmere pet and fake oakmere pet clinic"),
                                 "Oakmere Pet Clinic", std::nullopt));
}

TEST(NegationDisagrees, AMarkerNegatesTheValueWithinItsClauseBeforeOrAfterIt) {
  struct Case {
    std::string_view matched, context, value;
    bool negated;
  };
  const Case cases[] = {
      // After the value: a marker phrase, a denial with an apostrophe, or a linking verb and a
      // marker that says what the value is.
      {"acme corp", "Acme Corp is not a real company", "Acme Corp", true},
      {"acme corp", "Acme Corp does not exist", "Acme Corp", true},
      {"acme corp", "Acme Corp doesn't exist", "Acme Corp", true},
      {"acme corp", "Acme Corp isn't real", "Acme Corp", true},
      {"acme corp", "Acme Corp wasn't a real firm", "Acme Corp", true},
      {"acme corp", "Acme Corp is fake", "Acme Corp", true},
      {"acme corp", "Acme Corp is fake, says the audit", "Acme Corp", true},
      {"acme corp", "Acme Corp is a bogus vendor", "Acme Corp", true},
      {"acme corp", "Acme Corp not a real company", "Acme Corp", true},
      // Before it, through a word that names it.
      {"pine valley clinic", "no such clinic as Pine Valley Clinic", "Pine Valley Clinic", true},
      {"acme", "a fake firm called Acme", "Acme", true},
      {"acme", "a fake shell company named Acme", "Acme", true},
      // Through the value's words on either side of a span inside it, or a span holding more.
      {"pet", "Oakmere Pet Clinic does not exist", "Oakmere Pet Clinic", true},
      {"acme corp is", "Acme Corp is not a real company", "Acme Corp", true},
      {"as pine valley", "no such clinic as Pine Valley Clinic", "Pine Valley Clinic", true},
      // A marker that says something of other words, or stands in another clause.
      {"acme corp", "Acme Corp is missing invoices", "Acme Corp", false},
      {"acme corp", "Acme Corp fake invoices", "Acme Corp", false},
      {"oakmere pet clinic", "fake invoices of Oakmere Pet Clinic", "Oakmere Pet Clinic", false},
      {"acme corp", "Acme Corp orders are missing", "Acme Corp", false},
      {"acme corp", "Acme Corp's fake invoices", "Acme Corp", false},
      {"acme corp", "Acme Corp, Beta Ltd is not a real company", "Acme Corp", false},
      {"acme corp", "Acme Corp and Beta Ltd: which is bogus", "Acme Corp", false},
      {"acme corp", "Acme Corp is real but Beta Ltd is fake", "Acme Corp", false},
      {"acme corp", "invoices that are fake. Acme Corp pays them", "Acme Corp", false},
      {"acme corp", "invoices that are fake; Acme Corp pays", "Acme Corp", false},
      {"acme corp", "the fake ones, Acme Corp", "Acme Corp", false},
      {"acme", "fake orders from the vendor named Acme", "Acme", false},
      {"acme corp", "Acme Corp is", "Acme Corp", false},
  };
  for (const Case& c : cases) {
    const CallText text(c.matched, c.context);
    EXPECT_EQ(negation_disagrees(text, c.value, std::nullopt), c.negated)
        << c.matched << " in " << c.context << " for " << c.value;
  }
}

}  // namespace
}  // namespace korrimel::catalog
