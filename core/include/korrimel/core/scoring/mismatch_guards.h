// Mismatch guards: small predicates over two texts, the query side first, that detect
// disagreement in numbers, qualifier numbers, letter-and-digit codes and negation. A true result
// means the texts disagree (except pins_qualifier_number and has_negation_marker, which answer
// their own question). All take folded text and compare bytes, except negation_guard, which
// folds both texts itself. Pure; none fails.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korrimel::core {

// A code written as letters, digits, letters: 'ab007cd' is ("ab", "7", "cd"). The digits are
// without leading zeros; the letters as written.
struct AlphanumericTriple {
  std::string letters_before;
  std::string digits;
  std::string letters_after;

  friend bool operator==(const AlphanumericTriple&, const AlphanumericTriple&) = default;
};

// The maximal runs of ASCII digits anywhere in the text, as written ('ab12cd3' -> "12", "3").
std::vector<std::string> digit_runs(std::string_view text);

// Both texts carry numbers and no number of one equals a number of the other (leading zeros
// aside).
bool numeric_mismatch_guard(std::string_view a, std::string_view b);

// A qualifier-number pair of a is missing from b, or the numbers disagree.
bool qualifier_mismatch_guard(std::string_view a, std::string_view b);

// Both texts name the same qualifier with different numbers.
bool qualifier_number_conflict(std::string_view a, std::string_view b);

// b is a single qualifier word whose qualifier a pairs with a number.
bool pins_qualifier_number(std::string_view a, std::string_view b);

// Letters, then digits, then at least one letter, nothing else: the token's triple.
std::optional<AlphanumericTriple> token_alphanumeric_triple(std::string_view token);

// The triples of single tokens, then those of spaced codes ('big red box 5 kg').
std::vector<AlphanumericTriple> alphanumeric_triples(std::string_view text);

// The tokens made only of ASCII letters, in order.
std::vector<std::string> letter_tokens(std::string_view text);

// Some code of a (as triples) has no counterpart in b's codes, numbers and letter words.
bool alphanumeric_mismatch_guard(std::string_view a, std::string_view b);

// A negation marker word, or a two- or three-token negation phrase, stands in the text.
bool has_negation_marker(std::string_view text);

// The fold of a is negated and the fold of b is not.
bool negation_guard(std::string_view a, std::string_view b);

}  // namespace korrimel::core
