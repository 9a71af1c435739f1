/*
 * Guards that flag two texts as naming different things: digit runs with nothing in common,
 * qualifier-number pairs that differ, alphanumeric codes one text has and the other lacks, and a
 * negation marker in one text only. Each guard asks whether what `a` states is missing from `b`,
 * so swapping the arguments can change the answer. Digit runs are compared without leading zeros,
 * so "007" and "7" agree. Helpers hand back views into the input, which must outlive them.
 */
#include "korrimel/core/scoring/mismatch_guards.h"

#include <algorithm>

#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/normalize/qualifier.h"
#include "korrimel/core/unicode.h"
#include "scoring/negation_markers.h"
#include "scoring/triple_stop_words.h"

namespace korrimel::core {
namespace {

// Digits without their leading zeros, "0" for all zeros; the input is a non-empty digit run.
std::string_view strip_leading_zeros(std::string_view digits) {
  // "0420" gives "420"; "000" has no non-zero digit, so the last "0" is kept.
  std::size_t first = digits.find_first_not_of('0');
  return first == std::string_view::npos ? digits.substr(digits.size() - 1) : digits.substr(first);
}

// An empty string is neither all digits nor all letters.
bool all_ascii_digits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), is_ascii_digit);
}

bool all_ascii_letters(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), is_ascii_alpha);
}

// The maximal runs of ASCII digits, as views into the text.
std::vector<std::string_view> digit_run_views(std::string_view text) {
  std::vector<std::string_view> runs;
  std::size_t i = 0;
  while (i < text.size()) {
    if (!is_ascii_digit(text[i])) {
      ++i;
      continue;
    }
    std::size_t start = i;
    while (i < text.size() && is_ascii_digit(text[i])) ++i;
    runs.push_back(text.substr(start, i - start));
  }
  return runs;
}

// The digit runs of the text without their leading zeros.
std::vector<std::string_view> canonical_digit_runs(std::string_view text) {
  std::vector<std::string_view> runs = digit_run_views(text);
  for (std::string_view& run : runs) run = strip_leading_zeros(run);
  return runs;
}

bool contains(const std::vector<std::string_view>& list, std::string_view item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

template <std::size_t N>
bool is_one_of(const std::array<std::string_view, N>& table, std::string_view token) {
  return std::find(table.begin(), table.end(), token) != table.end();
}

}  // namespace

// Owning copies of the runs, leading zeros kept.
std::vector<std::string> digit_runs(std::string_view text) {
  std::vector<std::string> runs;
  for (std::string_view run : digit_run_views(text)) runs.emplace_back(run);
  return runs;
}

// True only when both texts have digits and none of a's runs appears in b: "Suite 4" against
// "Suite 5" is true, "Route 66" against "Route 066" is false. A text without digits never triggers
// it.
bool numeric_mismatch_guard(std::string_view a, std::string_view b) {
  const std::vector<std::string_view> ra = canonical_digit_runs(a);
  if (ra.empty()) return false;
  const std::vector<std::string_view> rb = canonical_digit_runs(b);
  if (rb.empty()) return false;
  for (std::string_view x : ra) {
    if (contains(rb, x)) return false;
  }
  return true;
}

// If a has pairs, b needs every one of them and must then also pass the digit test; if a has none,
// only the digit test applies.
bool qualifier_mismatch_guard(std::string_view a, std::string_view b) {
  const std::vector<QualifierNumberPair> pa = qualifier_number_pairs(a);
  if (pa.empty()) return numeric_mismatch_guard(a, b);
  const std::vector<QualifierNumberPair> pb = qualifier_number_pairs(b);
  if (pb.empty()) return true;
  for (const QualifierNumberPair& pair : pa) {
    if (std::find(pb.begin(), pb.end(), pair) == pb.end()) return true;
  }
  return numeric_mismatch_guard(a, b);
}

// True only when both texts pair one qualifier with different numbers; a pair present on one side
// only is no conflict.
bool qualifier_number_conflict(std::string_view a, std::string_view b) {
  const std::vector<QualifierNumberPair> pa = qualifier_number_pairs(a);
  if (pa.empty()) return false;
  const std::vector<QualifierNumberPair> pb = qualifier_number_pairs(b);
  for (const QualifierNumberPair& y : pb) {
    for (const QualifierNumberPair& x : pa) {
      if (x.qualifier == y.qualifier && x.number != y.number) return true;
    }
  }
  return false;
}

// b must be one token that is itself a qualifier, and a must pair that qualifier with some number.
bool pins_qualifier_number(std::string_view a, std::string_view b) {
  const std::vector<std::string_view> tokens = split_white_space(b);
  if (tokens.size() != 1) return false;
  const auto qualifier = canonical_qualifier(tokens.front());
  if (!qualifier) return false;
  for (const QualifierNumberPair& pair : qualifier_number_pairs(a)) {
    if (pair.qualifier == *qualifier) return true;
  }
  return false;
}

// Shape: optional ASCII letters, at least one digit, then at least one letter. "ab012cd" gives
// {"ab", "12", "cd"} and "12mm" gives {"", "12", "mm"}; "ab12" (no trailing letters) and "a1b2"
// give nothing.
std::optional<AlphanumericTriple> token_alphanumeric_triple(std::string_view token) {
  std::size_t i = 0;
  const std::size_t n = token.size();
  while (i < n && is_ascii_alpha(token[i])) ++i;
  const std::size_t digits_start = i;
  while (i < n && is_ascii_digit(token[i])) ++i;
  const std::size_t letters_start = i;
  while (i < n && is_ascii_alpha(token[i])) ++i;
  // Anything left over (another digit, a non-ASCII byte, punctuation) breaks the shape.
  if (i != n || letters_start == digits_start || letters_start == n) return std::nullopt;
  return AlphanumericTriple{
      std::string(token.substr(0, digits_start)),
      std::string(strip_leading_zeros(token.substr(digits_start, letters_start - digits_start))),
      std::string(token.substr(letters_start))};
}

std::vector<AlphanumericTriple> alphanumeric_triples(std::string_view text) {
  const std::vector<std::string_view> tokens = split_white_space(text);
  std::vector<AlphanumericTriple> triples;
  for (std::string_view token : tokens) {
    if (auto triple = token_alphanumeric_triple(token)) triples.push_back(std::move(*triple));
  }
  // Spaced codes: a number followed by a short unit word, with up to three letter words before.
  for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
    const std::string_view next = tokens[i + 1];
    if (!all_ascii_digits(tokens[i]) || next.size() > 4 || !all_ascii_letters(next)) continue;
    std::size_t first = i;
    while (first > 0 && i - first < 3) {
      const std::string_view before = tokens[first - 1];
      if (!all_ascii_letters(before) || is_one_of(TRIPLE_STOP_WORDS, before)) break;
      --first;
    }
    if (first == i) continue;
    std::string letters;
    for (std::size_t k = first; k < i; ++k) letters += tokens[k];
    triples.push_back(AlphanumericTriple{
        std::move(letters), std::string(strip_leading_zeros(tokens[i])), std::string(next)});
  }
  return triples;
}

// Only tokens made entirely of ASCII letters; "10mm" and "café" are left out.
std::vector<std::string> letter_tokens(std::string_view text) {
  std::vector<std::string> letters;
  for (std::string_view token : split_white_space(text)) {
    if (all_ascii_letters(token)) letters.emplace_back(token);
  }
  return letters;
}

// A triple of a with no equal in b still passes if b has its digits and each non-empty letter part
// is a whole letter word of b, or a prefix (before) or suffix (after) of b's letter words joined
// in order. So {"ab", "12", "cd"} passes against "ab 12 xcd", where "cd" ends "abxcd".
bool alphanumeric_mismatch_guard(std::string_view a, std::string_view b) {
  const std::vector<AlphanumericTriple> triples_a = alphanumeric_triples(a);
  if (triples_a.empty()) return false;
  const std::vector<AlphanumericTriple> triples_b = alphanumeric_triples(b);
  const std::vector<std::string_view> digits_b = canonical_digit_runs(b);
  const std::vector<std::string> letters_b = letter_tokens(b);
  std::string joined_b;
  for (const std::string& word : letters_b) joined_b += word;
  auto is_letter_word = [&](const std::string& letters) {
    return std::find(letters_b.begin(), letters_b.end(), letters) != letters_b.end();
  };

  for (const AlphanumericTriple& x : triples_a) {
    if (std::find(triples_b.begin(), triples_b.end(), x) != triples_b.end()) continue;
    if (digits_b.empty() || !contains(digits_b, x.digits)) return true;
    if (!x.letters_before.empty() && !is_letter_word(x.letters_before) &&
        !std::string_view(joined_b).starts_with(x.letters_before)) {
      return true;
    }
    if (!x.letters_after.empty() && !is_letter_word(x.letters_after) &&
        !std::string_view(joined_b).ends_with(x.letters_after)) {
      return true;
    }
  }
  return false;
}

// Tokens are matched exactly, so the text must already be folded; a phrase's length is 2 when its
// third slot is empty, and a phrase running past the last token is skipped.
bool has_negation_marker(std::string_view text) {
  const std::vector<std::string_view> tokens = split_white_space(text);
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (is_one_of(NEGATION_MARKER_WORDS, tokens[i])) return true;
    for (const auto& phrase : NEGATION_MARKER_PHRASES) {
      const std::size_t length = phrase[2].empty() ? 2 : 3;
      if (i + length > tokens.size()) continue;
      if (std::equal(phrase.begin(), phrase.begin() + length, tokens.begin() + i)) return true;
    }
  }
  return false;
}

// True only when a carries a marker and b does not.
bool negation_guard(std::string_view a, std::string_view b) {
  if (!has_negation_marker(fold(a))) return false;
  return !has_negation_marker(fold(b));
}

}  // namespace korrimel::core
