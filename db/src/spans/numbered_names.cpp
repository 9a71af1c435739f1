#include "spans/numbered_names.h"

#include <algorithm>
#include <span>
#include <string>

#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/unicode.h"
#include "resolve/agreement.h"
#include "resolve/context_text.h"
#include "spans/span_evidence.h"
#include "text/currency_codes.h"

namespace korrimel::catalog {
namespace {

// The number of dotted parts of a written decimal, or 0 where the word is none.
std::size_t decimal_parts(std::string_view word) {
  while (!word.empty() && std::string_view("([\"'").find(word.front()) != std::string_view::npos)
    word.remove_prefix(1);
  while (!word.empty() &&
         std::string_view(")]\"'.,;:!?").find(word.back()) != std::string_view::npos)
    word.remove_suffix(1);
  word = without_currency_sign(word);
  std::vector<std::size_t> digits{0};
  for (const char c : word) {
    if (c == '.')
      digits.push_back(0);
    else if (core::is_ascii_digit(c))
      ++digits.back();
    else
      return 0;
  }
  if (digits.size() < 2 || std::ranges::find(digits, 0U) != digits.end()) return 0;
  // A date writes a part of four digits after the first ("12.03.2024"); a version does not.
  if (digits.size() > 2 &&
      std::any_of(digits.begin() + 1, digits.end(), [](std::size_t n) { return n > 3; }))
    return 0;
  return digits.size();
}

}  // namespace

bool holds_decimal(std::string_view value_folded, std::span<const std::string_view> decimal) {
  const std::vector<std::string_view> words = core::split_white_space(value_folded);
  return !places_of(words, decimal).empty();
}

void name_values_holding_the_number(std::string_view span,
                                    std::vector<CatalogCandidate>& candidates) {
  const std::vector<std::string_view> words = article_free_tokens(span);
  if (words.size() < 2 || !std::ranges::all_of(words.back(), core::is_ascii_digit)) return;
  const std::span<const std::string_view> name(words.data(), words.size() - 1);
  enum class Holds { Other, Number, NameOnly };
  std::vector<Holds> holds(candidates.size(), Holds::Other);
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    const std::string value = core::fold(candidates[i].value());
    if (opens_longer_value(words, value))
      holds[i] = Holds::Number;
    else if (std::ranges::equal(article_free_tokens(value), name))
      holds[i] = Holds::NameOnly;
  }
  if (std::ranges::find(holds, Holds::Number) == holds.end()) return;
  // The span writes the value's opening words, not all of them: as sure as any partial hit, even
  // where the span's resolution found it unsure (the number leaves it close to its siblings).
  const double opened = span_evidence_rule(SpanEvidence::Partial).confidence_cap;
  std::vector<CatalogCandidate> kept;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    if (holds[i] == Holds::NameOnly) continue;
    if (holds[i] == Holds::Number)
      candidates[i].scored.confidence = std::max(candidates[i].scored.confidence, opened);
    kept.push_back(std::move(candidates[i]));
  }
  candidates = std::move(kept);
}

namespace {

// The runs of letters and of digits a piece of a code is written in, in order ("B12": a letter
// run then a digit run).
std::string code_piece_shape(std::string_view piece) {
  std::string shape;
  for (const char c : piece) {
    const char kind = core::is_ascii_digit(c) ? '9' : 'A';
    if (shape.empty() || shape.back() != kind) shape.push_back(kind);
  }
  return shape;
}

// Every piece between the joints is written alike ("Q7/Q8", "B12-B14"): a list or a range of
// like values, each named by itself, not one code.
bool joins_like_pieces(std::string_view word) {
  constexpr std::string_view joints = "-./";
  const std::size_t cut = word.find_first_of(joints);
  const std::string first = code_piece_shape(word.substr(0, cut));
  for (std::size_t at = cut; at != std::string_view::npos;) {
    const std::size_t next = word.find_first_of(joints, at + 1);
    if (code_piece_shape(
            word.substr(at + 1, next == std::string_view::npos ? next : next - at - 1)) != first)
      return false;
    at = next;
  }
  return true;
}

// The word, closing marks aside, is runs of capitals and digits joined by hyphens, full stops or
// slashes, with a letter and a digit among them, its pieces not all written alike.
bool is_written_code(std::string_view word) {
  while (!word.empty() &&
         std::string_view(".,;:!?)]'\"").find(word.back()) != std::string_view::npos)
    word.remove_suffix(1);
  while (!word.empty() && std::string_view("(['\"").find(word.front()) != std::string_view::npos)
    word.remove_prefix(1);
  bool letter = false, digit = false, joined = false;
  char before = '-';
  for (const char c : word) {
    const bool joint = c == '-' || c == '.' || c == '/';
    if (joint && (before == '-' || before == '.' || before == '/')) return false;
    if (!joint && !core::is_ascii_digit(c) && !(c >= 'A' && c <= 'Z')) return false;
    letter = letter || (c >= 'A' && c <= 'Z');
    digit = digit || core::is_ascii_digit(c);
    joined = joined || joint;
    before = c;
  }
  return letter && digit && joined && before != '-' && before != '/' && !joins_like_pieces(word);
}

}  // namespace

std::vector<WrittenDecimal> written_codes(const WrittenWords& words) {
  std::vector<WrittenDecimal> codes;
  if (!words) return codes;
  for (const WrittenWord& word : *words)
    if (word.token_count > 1 && is_written_code(word.text))
      codes.push_back({word.first_token, word.first_token + word.token_count});
  return codes;
}

std::vector<WrittenDecimal> written_decimals(const WrittenWords& words) {
  std::vector<WrittenDecimal> decimals;
  if (!words) return decimals;
  for (const WrittenWord& word : *words)
    if (const std::size_t parts = decimal_parts(word.text); parts > 0 && parts == word.token_count)
      decimals.push_back({word.first_token, word.first_token + word.token_count});
  return decimals;
}

void drop_pieces_of_decimals(std::vector<CatalogCandidate>& hits,
                             std::span<const std::string_view> tokens,
                             std::span<const WrittenDecimal> decimals,
                             std::vector<bool>& numbering) {
  if (decimals.empty()) return;
  numbering.resize(decimals.size(), false);
  std::erase_if(hits, [&](const CatalogCandidate& hit) {
    const std::vector<std::string_view> words = core::split_white_space(hit.matched_text);
    const std::vector<std::size_t> places = places_of(tokens, words);
    const std::string value = core::fold(hit.value());
    std::vector<std::size_t> opened;  // the decimals the hit's words run into from a name
    const bool piece_everywhere =
        !places.empty() && std::ranges::all_of(places, [&](std::size_t at) {
          bool piece = false;
          for (std::size_t d = 0; d < decimals.size(); ++d) {
            const WrittenDecimal& decimal = decimals[d];
            if (decimal.first >= at + words.size() || at >= decimal.end ||
                holds_decimal(value, tokens.subspan(decimal.first, decimal.end - decimal.first)))
              continue;
            piece = true;
            // A name, then the part of the decimal its value writes ('velmor 4').
            const std::size_t read_to = std::min(decimal.end, at + words.size());
            if (at < decimal.first &&
                holds_decimal(value, tokens.subspan(decimal.first, read_to - decimal.first)))
              opened.push_back(d);
          }
          return piece;
        });
    if (piece_everywhere)
      for (const std::size_t d : opened) numbering[d] = true;
    return piece_everywhere;
  });
}

}  // namespace korrimel::catalog
