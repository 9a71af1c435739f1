/*
 * Derives singular or plural variants of named things by inflecting their last word.
 * inflected_name checks that the value looks like a named thing, splits it into 2 to 6
 * edge-trimmed words and screens the folded last word. inflect_last_word then splits off any
 * punctuation tail. inflect_core applies English suffix rules, testing a lower-case copy but
 * cutting the original spelling, and the tail is reattached. generate_inflection_aliases offers
 * one result per value under the plain conflict variant.
 */
#include "aliases/generators/inflection_aliases.h"

#include "aliases/alias_candidate_map.h"
#include "aliases/alias_words.h"
#include "aliases/generators/organization_words.h"
#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/unicode.h"
#include "profile/generic_words.h"
#include "profile/value_kinds.h"
#include "profile/value_word_lists.h"
#include "text/word_set.h"

namespace korrimel::catalog {
namespace {

constexpr WordSet INFLECTION_EXCEPTION_SET{INFLECTION_EXCEPTIONS};

// The full stop is no edge: 'St.' keeps its dot.
constexpr std::string_view WORD_EDGES = "\"'(),:;[]";
constexpr std::size_t MIN_WORDS = 2;
constexpr std::size_t MAX_WORDS = 6;
constexpr std::size_t MIN_LETTERS = 3;

constexpr bool is_vowel(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u'; }

// Combining marks belong to the letter before them, not to a punctuation tail.
constexpr bool is_combining_mark(char32_t c) {
  // The ranges are the Unicode combining diacritical mark blocks, including the extended,
  // supplement, symbol and half-mark blocks.
  return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) ||
         (c >= 0x1DC0 && c <= 0x1DFF) || (c >= 0x20D0 && c <= 0x20FF) ||
         (c >= 0xFE20 && c <= 0xFE2F);
}

// Where the trailing run of characters that are neither alphanumeric nor combining marks starts.
std::size_t punctuation_tail_start(std::string_view word) {
  // Any alphanumeric or combining mark resets tail, so only the final run counts: "Widget.)" gives
  // 6, while "A.B" gives 3, meaning no tail.
  std::size_t tail = word.size();
  std::size_t i = 0;
  while (i < word.size()) {
    std::size_t at = i;
    char32_t c = core::next_scalar(word, i);
    if (core::is_alphanumeric(c) || is_combining_mark(c))
      tail = word.size();
    else if (tail == word.size())
      tail = at;
  }
  return tail;
}

bool is_ascii_letter_word(std::string_view folded) {
  // Size counts bytes, but since every byte must be an ASCII letter it equals the letter count.
  if (folded.size() < MIN_LETTERS) return false;
  for (char c : folded)
    if (!core::is_ascii_alpha(c)) return false;
  return true;
}

std::optional<std::string> inflect_core(std::string_view word) {
  // The lower-case copy is only used to test endings; cut slices the original word, so "BOXES"
  // becomes "BOX" and "WIDGET" becomes "WIDGETs".
  std::string lower(word);
  for (char& c : lower) c = core::ascii_lower(c);
  const std::string_view w = lower;
  const std::size_t n = word.size();
  auto cut = [&](std::size_t drop, std::string_view add) {
    return std::string(word.substr(0, n - drop)).append(add);
  };
  if (INFLECTION_EXCEPTION_SET.contains(w)) return std::nullopt;
  // The length guard leaves short words to later rules: "Cities" becomes "City", but "Ties" falls
  // through to the plain 's' rule and becomes "Tie".
  if (w.ends_with("ies") && n >= 5) return cut(3, "y");
  if (((w.ends_with("ches") || w.ends_with("shes")) && n >= 4) || w.ends_with("xes") ||
      w.ends_with("zes"))
    return cut(2, "");
  // Words like "Glass", "Campus" or "Analysis" are not plurals of an 's'-less form, so they get
  // nothing.
  if (w.ends_with("ss") || w.ends_with("us") || w.ends_with("is")) return std::nullopt;
  if (w.ends_with('s')) return cut(1, "");
  if (w.ends_with('x') || w.ends_with('z')) return cut(0, "es");
  // A vowel before the 'y' takes a plain 's' ("Day" to "Days"); otherwise the 'y' becomes "ies"
  // ("City" to "Cities").
  if (w.ends_with('y')) return n >= 2 && is_vowel(w[n - 2]) ? cut(0, "s") : cut(1, "ies");
  if (w.ends_with("ch") || w.ends_with("sh")) return cut(0, "es");
  return cut(0, "s");
}

}  // namespace

std::optional<std::string> inflect_last_word(std::string_view word) {
  std::size_t tail = punctuation_tail_start(word);
  // A tail at 0 means the word has no letter or digit, so there is nothing to inflect.
  if (tail == 0) return std::nullopt;
  std::optional<std::string> inflected = inflect_core(word.substr(0, tail));
  if (inflected) inflected->append(word.substr(tail));
  return inflected;
}

std::optional<std::string> inflected_name(std::string_view value) {
  if (!is_named_thing_like(value)) return std::nullopt;
  std::vector<std::string_view> words;
  bool too_many = false;
  core::for_each_white_space_word(value, [&](std::string_view word) {
    word = alias_words::trim_edges(word, WORD_EDGES);
    if (word.empty()) return;
    // Words beyond six are not stored; one more is enough to reject the value.
    if (words.size() == MAX_WORDS)
      too_many = true;
    else
      words.push_back(word);
  });
  if (too_many || words.size() < MIN_WORDS) return std::nullopt;

  std::string last = core::fold(words.back());
  if (!is_ascii_letter_word(last) || is_numeric_or_roman_token(last) ||
      is_generic_category_word(last) || is_legal_suffix(last) || is_organization_keyword(last))
    return std::nullopt;
  std::optional<std::string> inflected = inflect_last_word(words.back());
  if (!inflected) return std::nullopt;
  // The view now points into inflected, which lives until the function returns and so outlives the
  // join below.
  words.back() = *inflected;
  return std::string(core::trim_white_space(alias_words::join(words)));
}

std::vector<GeneratedAlias> generate_inflection_aliases(const SampledFolds& field) {
  return generate_one_alias_per_value(field, ConflictVariant::Plain,
                                      [](std::string_view value) { return inflected_name(value); });
}

std::vector<GeneratedAlias> generate_inflection_aliases(std::span<const ValueCount> values) {
  return generate_inflection_aliases(SampledFolds(values));
}

}  // namespace korrimel::catalog
