// The variant index derives a name's keys through fast paths: a name prepared once for all its
// generators, quick rejects, and key functions without per-token lists. Each must give exactly
// what the plain functions give, for names of every kind.
#include "normalize/prepared_name.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "korrimel/core/normalize/code_key.h"
#include "korrimel/core/normalize/embedded_alias.h"
#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/normalize/qualifier.h"
#include "korrimel/core/scoring/code_tokens.h"
#include "korrimel/core/unicode.h"
#include "normalize/legal_form.h"
#include "normalize/punctuation_variants.h"

namespace korrimel::core {
namespace {

// Punctuation, legal forms (trailing, stacked, punctuated, alone), accents, digits and codes,
// apostrophes, parentheses, alias markers, qualifiers, white space of every kind, empty and
// one-character texts, non-Latin scripts.
const std::vector<std::string> NAMES{
    "",
    " ",
    "a",
    "&",
    "(",
    "\xC3\xA9",
    "Acme Ltd",
    "Acme Inc.",
    "The Acme Company Limited",
    "acme ltd ltd",
    "Ltd",
    "Inc Co",
    "Foo A/S",
    "Foo  a.\xC5\x9F.",
    "Bar S.p.A.",
    "Tech s.a. de c.v.",
    "Widgets Pty Ltd",
    "Gesellschaft mit beschr\xC3\xA4nkter Haftung",
    "M\xC3\xBCller & S\xC3\xB6hne GmbH",
    "Caf\xC3\xA9 de l'\xC3\x89toile SARL",
    "O'Brien's Bakery Ltd",
    "O\xE2\x80\x99Neill Co",
    "Smith-Jones Holdings plc",
    "R&D Partners LLC",
    "AT&T Corp",
    "Alpha/Beta Plc",
    "Unit No. 0042 Inc",
    "AB-1234 Trading 1999 Corp",
    "route 66 a12b a12b 2024",
    "x1y2 ab12 12ab 1234 00420",
    "Northern Railways (NR)",
    "Acme (UK) (Holdings) Ltd",
    "Unbalanced (paren Ltd",
    "Bar Ltd d/b/a Baz Shop",
    "Foo aka Bar Inc",
    "Smith-Jones a.k.a. SJ Co",
    "J K L Corp formerly Jkl Industries Ltd",
    "The Alpha Group doing business as Beta Ltd",
    "aka dba fka",
    "Foo aka Bar",
    "x d b a y",
    "a d f",
    "Type II Diabetes Phase-2",
    "tier1 stage three classes iv",
    "the hague",
    "The Bank of the West",
    "one two three four five six seven eight",
    "one two three four five six seven eight nine",
    "tab\tseparated\xC2\xA0no-break\xE3\x80\x80ideographic",
    "\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0 (Moscow)",
    "\xD0\x9E\xD0\x9E\xD0\x9E \xD0\xA0\xD0\xBE\xD0\xBC\xD0\xB0\xD1\x88\xD0\xBA\xD0\xB0 Ltd",
    "\xCE\x9F\xCF\x85\xCF\x81\xCE\xB1\xCE\xBD\xCF\x8C\xCF\x82 AE",
    "\xE6\x9D\xB1\xE4\xBA\xAC\xE9\x9B\xBB\xE5\x8A\x9B "
    "\xE6\xA0\xAA\xE5\xBC\x8F\xE4\xBC\x9A\xE7\xA4\xBE",
    "\xD8\xB4\xD8\xB1\xD9\x83\xD8\xA9 (Company) Co",
    "\xC7\xBE Ltd",
};

TEST(PreparedNameTest, HoldsWhatThePlainFunctionsGive) {
  for (const std::string& name : NAMES) {
    SCOPED_TRACE(name);
    const PreparedName prepared = prepare_name(name);
    EXPECT_EQ(prepared.name, name);
    EXPECT_EQ(prepared.folded, fold(name));
    EXPECT_EQ(prepared.joined_apostrophe, joined_apostrophe_variant(name));
    EXPECT_EQ(prepared.joined_punctuation, joined_punctuation_variant(name));
    EXPECT_EQ(prepared.ampersand, ampersand_variant(name));
  }
}

TEST(PreparedNameTest, GeneratorsGiveWhatThePlainGeneratorsGive) {
  for (const std::string& name : NAMES) {
    SCOPED_TRACE(name);
    const PreparedName prepared = prepare_name(name);
    EXPECT_EQ(legal_form_variants(prepared), legal_form_variants(name));
    EXPECT_EQ(alias_marker_variants(prepared), alias_marker_variants(name));
    EXPECT_EQ(joined_punctuation_variant_given_fold(name, fold(name)),
              joined_punctuation_variant(name));
  }
}

// The key functions as first written: a list of every word, then the rules one after another.
std::optional<std::string> step_by_step_value_tokens(std::string_view text) {
  std::vector<std::string_view> tokens;
  for (std::string_view token : split_white_space(text))
    if (token != "the") tokens.push_back(token);
  if (tokens.size() < 2 || tokens.size() > 8) return std::nullopt;
  for (std::string_view token : tokens) {
    if (scalar_count(token) < 2) return std::nullopt;
    if (std::any_of(token.begin(), token.end(), is_ascii_digit)) return std::nullopt;
  }
  std::sort(tokens.begin(), tokens.end());
  std::string key;
  for (std::string_view token : tokens) {
    if (!key.empty()) key += ' ';
    key += token;
  }
  return key;
}

std::vector<std::string> step_by_step_code_like_tokens(std::string_view text) {
  std::vector<std::string> tokens;
  for (std::string_view token : split_white_space(text))
    if (is_code_like_token(token)) tokens.emplace_back(token);
  std::sort(tokens.begin(), tokens.end());
  tokens.erase(std::unique(tokens.begin(), tokens.end()), tokens.end());
  return tokens;
}

// Own keys are derived from folded texts, but the functions take any text alike.
TEST(PreparedNameTest, KeyFunctionsGiveTheStepByStepKeys) {
  for (const std::string& name : NAMES) {
    for (const std::string& text : {name, fold(name)}) {
      SCOPED_TRACE(text);
      EXPECT_EQ(value_tokens(text), step_by_step_value_tokens(text));
      EXPECT_EQ(code_like_tokens(text), step_by_step_code_like_tokens(text));
    }
  }
}

}  // namespace
}  // namespace korrimel::core
