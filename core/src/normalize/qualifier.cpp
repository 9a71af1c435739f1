#include "korrimel/core/normalize/qualifier.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "korrimel/core/normalize/code_key.h"
#include "korrimel/core/unicode.h"

namespace korrimel::core {
namespace {

// The values 0 to 20 in digits, shared by the Roman numerals and the number words.
constexpr std::array<std::string_view, 21> SMALL_NUMBER_DIGITS{
    "0",  "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9", "10",
    "11", "12", "13", "14", "15", "16", "17", "18", "19", "20"};

// Longest Roman numeral or number word ("seventeen").
constexpr std::size_t MAX_NUMBER_SPELLING = 9;

template <std::size_t N>
std::optional<std::size_t> find_word(const std::array<std::string_view, N>& table,
                                     std::string_view word) {
  for (std::size_t i = 0; i < N; ++i)
    if (table[i] == word) return i;
  return std::nullopt;
}

// The canonical qualifier words, and the bytes any of them starts with.
constexpr auto CANONICAL_QUALIFIERS = [] {
  std::array<std::string_view, 9> words{};
  std::size_t n = 0;
  for (const auto& row : QUALIFIER_WORDS)
    if (row.word == row.canonical) words[n++] = row.word;
  return words;
}();
static_assert(std::ranges::all_of(CANONICAL_QUALIFIERS,
                                  [](std::string_view word) { return word.size() >= 4; }),
              "one entry per canonical qualifier word, each of four bytes or more");

constexpr auto QUALIFIER_FIRST_BYTES = [] {
  std::array<bool, 256> bytes{};
  for (std::string_view word : CANONICAL_QUALIFIERS)
    bytes[static_cast<unsigned char>(word[0])] = true;
  return bytes;
}();

constexpr auto ASCII_LETTER_BYTES = [] {
  std::array<bool, 256> bytes{};
  for (std::size_t b = 0; b < 128; ++b) bytes[b] = is_ascii_alpha(static_cast<char>(b));
  return bytes;
}();

// Every canonical word has four bytes or more; their first four, read as one number.
constexpr std::size_t PREFIX_BYTES = 4;

std::uint32_t prefix_of(const char* bytes) {
  std::uint32_t prefix;
  std::memcpy(&prefix, bytes, PREFIX_BYTES);
  return prefix;
}

const std::array<std::uint32_t, CANONICAL_QUALIFIERS.size()> QUALIFIER_PREFIXES = [] {
  std::array<std::uint32_t, CANONICAL_QUALIFIERS.size()> prefixes{};
  for (std::size_t w = 0; w < prefixes.size(); ++w)
    prefixes[w] = prefix_of(CANONICAL_QUALIFIERS[w].data());
  return prefixes;
}();

// Every qualifier word begins with its canonical form, and a token is only rewritten or paired
// beside a qualifier word or glued to one: a text that holds no canonical form has nothing to do.
// This spares the token split and the output for almost every value and query. Only a token's
// start matters, and a token starts the text or follows white space, whose last byte is never an
// ASCII letter: one pass looks at the bytes that start a word.
bool may_hold_qualifier(std::string_view text) {
  if (text.size() < PREFIX_BYTES) return false;
  // Whether a byte may start a qualifier word where it stands, read without a branch per byte:
  // most bytes follow a letter or cannot start one.
  bool after_letter = false;
  for (std::size_t i = 0; i + PREFIX_BYTES <= text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const bool may_start = QUALIFIER_FIRST_BYTES[byte] & !after_letter;
    after_letter = ASCII_LETTER_BYTES[byte];
    if (!may_start) continue;
    const std::uint32_t prefix = prefix_of(text.data() + i);
    for (std::size_t w = 0; w < QUALIFIER_PREFIXES.size(); ++w) {
      if (prefix == QUALIFIER_PREFIXES[w] && text.substr(i).starts_with(CANONICAL_QUALIFIERS[w]))
        return true;
    }
  }
  return false;
}

}  // namespace

std::optional<std::string_view> canonical_qualifier(std::string_view word) {
  if (word.size() < 4 || word.size() > 8) return std::nullopt;
  for (const auto& row : QUALIFIER_WORDS)
    if (row.word == word) return row.canonical;
  return std::nullopt;
}

std::optional<std::string> number_token_value(std::string_view token) {
  if (token.empty()) return std::nullopt;
  if (token.size() <= MAX_NUMBER_SPELLING) {
    // Lowercase into a local buffer: tokens are looked up for every value and query.
    std::array<char, MAX_NUMBER_SPELLING> buffer{};
    for (std::size_t i = 0; i < token.size(); ++i) buffer[i] = ascii_lower(token[i]);
    const std::string_view lowered(buffer.data(), token.size());
    if (auto roman = find_word(ROMAN_NUMERALS, lowered))
      return std::string(SMALL_NUMBER_DIGITS[*roman + 1]);
    if (auto digits = canonical_digits(lowered)) return digits;
    if (auto word = find_word(NUMBER_WORDS, lowered))
      return std::string(SMALL_NUMBER_DIGITS[*word]);
    return std::nullopt;
  }
  // Longer tokens can only be digit runs; lowercasing leaves digits as they are.
  return canonical_digits(token);
}

bool differ_only_in_number_forms(std::string_view a, std::string_view b) {
  WhiteSpaceWords a_words(a);
  WhiteSpaceWords b_words(b);
  bool differ = false;
  while (true) {
    const std::optional<std::string_view> x = a_words.next();
    const std::optional<std::string_view> y = b_words.next();
    if (!x || !y) return differ && !x && !y;
    if (*x == *y) continue;
    const std::optional<std::string> number = number_token_value(*x);
    if (!number || number != number_token_value(*y)) return false;
    differ = true;
  }
}

std::optional<QualifierNumberPair> split_glued_qualifier_number(std::string_view token) {
  // Qualifier words are ASCII of at most eight bytes, so a matching prefix always ends on a
  // character boundary within the first eight bytes.
  const std::size_t last_boundary = std::min<std::size_t>(token.size(), 9);
  for (std::size_t boundary = 1; boundary < last_boundary; ++boundary) {
    const auto qualifier = canonical_qualifier(token.substr(0, boundary));
    if (!qualifier) continue;
    if (auto digits = number_token_value(token.substr(boundary)))
      return QualifierNumberPair{std::string(*qualifier), std::move(*digits)};
  }
  return std::nullopt;
}

std::optional<std::string> canonicalize_qualifier_numbers(std::string_view text) {
  if (!may_hold_qualifier(text)) return std::nullopt;
  const std::vector<std::string_view> tokens = split_white_space(text);
  std::string out;
  bool rewritten = false;
  const auto emit = [&out](std::string_view piece) {
    if (!out.empty()) out.push_back(' ');
    out += piece;
  };
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const std::string_view token = tokens[i];
    // Only the previous token is consulted when it is a qualifier word, else only the next one.
    bool beside_qualifier = i > 0 && canonical_qualifier(tokens[i - 1]);
    if (!beside_qualifier)
      beside_qualifier = i + 1 < tokens.size() && canonical_qualifier(tokens[i + 1]);
    if (beside_qualifier) {
      if (auto digits = number_token_value(token)) {
        emit(*digits);
        rewritten = true;
        continue;
      }
    }
    if (auto glued = split_glued_qualifier_number(token)) {
      emit(glued->qualifier);
      emit(glued->number);
      rewritten = true;
      continue;
    }
    emit(token);
  }
  if (!rewritten) return std::nullopt;
  return out;
}

std::vector<QualifierNumberPair> qualifier_number_pairs(std::string_view text) {
  if (!may_hold_qualifier(text)) return {};
  const std::vector<std::string_view> tokens = split_white_space(text);
  std::vector<QualifierNumberPair> pairs;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (auto glued = split_glued_qualifier_number(tokens[i])) {
      pairs.push_back(std::move(*glued));
      continue;
    }
    std::optional<std::string_view> qualifier;
    if (i > 0) qualifier = canonical_qualifier(tokens[i - 1]);
    if (!qualifier && i + 1 < tokens.size()) qualifier = canonical_qualifier(tokens[i + 1]);
    if (!qualifier) continue;
    if (auto digits = number_token_value(tokens[i]))
      pairs.push_back(QualifierNumberPair{std::string(*qualifier), std::move(*digits)});
  }
  return pairs;
}

}  // namespace korrimel::core
