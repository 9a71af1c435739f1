/*
 * Decides what one text value looks like. Each public test trims or folds the value and passes it
 * to an internal helper. The five simple kinds are tested independently. is_entity_like,
 * is_person_like and is_named_thing_like each build one ValueForms and run is_simple_kind, then
 * entity_shaped, person_shaped and named_thing_shaped in that order, so a richer test only accepts
 * a value that every earlier test rejected. Pieces cuts text at a separator into views for the
 * date, address and group tests. The word-sequence and counting helpers at the end work on folded
 * words and are declared for other callers too.
 */
#include "profile/value_kinds.h"

#include <string>

#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/unicode.h"
#include "profile/field_names.h"
#include "profile/generic_words.h"
#include "profile/location_terms.h"
#include "profile/name_shape.h"
#include "profile/word_list.h"
#include "text/ascii_case.h"
#include "text/decimal.h"
#include "text/unsigned_text.h"
#include "text/word_set.h"

namespace korrimel::catalog {
namespace {

// Built from BOOLEAN_LIKE_VALUES; lookups are byte-exact, so callers must pass folded text for
// "Yes" to match.
constexpr WordSet BOOLEAN_LIKE_VALUE_SET{BOOLEAN_LIKE_VALUES};

// Both letter cases are accepted because the UUID and colon-group tests see trimmed, unfolded
// text.
constexpr bool is_hex_digit(char c) {
  return core::is_ascii_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The trimmed value and its fold, computed once per test however many kinds it rules out.
struct ValueForms {
  // folded is made from trimmed, so trimmed must stay declared first, since members initialise in
  // declaration order; trimmed views the caller's string, so a ValueForms must not outlive it.
  explicit ValueForms(std::string_view value)
      : trimmed(core::trim_white_space(value)), folded(core::fold(trimmed)) {}
  std::string_view trimmed;
  std::string folded;
};

// The parts of a text cut at every separator, empty parts included.
class Pieces {
 public:
  Pieces(std::string_view text, char separator) : rest_(text), separator_(separator) {}
  // Yields parts until the one with no separator after it, then nothing: "a//b" on '/' gives "a",
  // "", "b"; "a/" gives "a" and ""; empty text gives one empty part, so callers still check each
  // part.
  std::optional<std::string_view> next() {
    if (done_) return std::nullopt;
    std::size_t at = rest_.find(separator_);
    std::string_view piece = rest_.substr(0, at);
    if (at == std::string_view::npos)
      done_ = true;
    else
      rest_.remove_prefix(at + 1);
    return piece;
  }

 private:
  std::string_view rest_;
  char separator_;
  bool done_ = false;
};

bool boolean_like_folded(std::string_view folded) {
  return BOOLEAN_LIKE_VALUE_SET.contains(folded);
}

bool numeric_like_trimmed(std::string_view t) {
  if (t.empty()) return false;
  // One enclosing pair of parentheses goes before the '%' and the currency sign, so "(12%)"
  // becomes "12%" and then "12".
  if (t.front() == '(' && t.size() >= 2 && t.back() == ')') t = t.substr(1, t.size() - 2);
  t = core::trim_white_space(t);
  if (t.ends_with('%')) t = core::trim_white_space(t.substr(0, t.size() - 1));
  for (std::string_view sign : CURRENCY_SIGNS) {
    if (t.starts_with(sign)) {
      t = core::trim_white_space(t.substr(sign.size()));
      break;
    }
  }
  // A value that was only signs, such as "$" or "(%)", ends up empty here and is rejected.
  if (t.empty()) return false;
  // Without a comma the view is parsed as it is, with no copy; otherwise every comma is dropped
  // wherever it stands, so "$1,234.50" is parsed as "1234.50".
  if (t.find(',') == std::string_view::npos) return parse_finite_decimal(t).has_value();
  std::string ungrouped;
  ungrouped.reserve(t.size());
  for (char c : t)
    if (c != ',') ungrouped.push_back(c);
  return parse_finite_decimal(ungrouped).has_value();
}

// month/day/year with a four-digit year; month and day are not checked against each other.
bool is_mdy_date(std::string_view text) {
  Pieces pieces(text, '/');
  auto month = pieces.next();
  auto day = pieces.next();
  auto year = pieces.next();
  // Exactly three parts are needed: a missing year or a fourth part fails, and a present year
  // means month and day were also read.
  if (!year || pieces.next()) return false;
  if (year->size() != 4 || !all_ascii_digits(*year)) return false;
  auto month_value = read_unsigned_decimal(*month, 12);
  auto day_value = read_unsigned_decimal(*day, 31);
  auto year_value = read_unsigned_decimal(*year, 9999);
  // Month 1 to 12, day 1 to 31 and a year from 1800 to 2199: "1/15/2020" passes, "13/01/2020" does
  // not.
  return month_value && *month_value >= 1 && day_value && *day_value >= 1 && *year_value >= 1800 &&
         *year_value <= 2199;
}

bool temporal_like_trimmed(std::string_view t) {
  if (t.empty()) return false;
  std::string_view date_part;
  // Only the date part is tested: the text before the first 'T', or else the first white-space
  // word, so "2020-01-15T10:30" and "01/15/2020 10:30" test "2020-01-15" and "01/15/2020".
  if (std::size_t at = t.find('T'); at != std::string_view::npos)
    date_part = t.substr(0, at);
  else
    date_part = core::WhiteSpaceWords(t).next().value_or(std::string_view{});
  return is_ymd_date(date_part, '-') || is_ymd_date(date_part, '/') || is_mdy_date(date_part);
}

// Something before the first '@', and a domain of non-empty labels of letters, digits and '-'.
bool is_email_address(std::string_view t) {
  std::size_t at = t.find('@');
  // The local part only has to be non-empty; no '@' or a leading '@' fails.
  if (at == std::string_view::npos || at == 0) return false;
  std::string_view domain = t.substr(at + 1);
  if (domain.find('.') == std::string_view::npos) return false;
  Pieces labels(domain, '.');
  while (auto label = labels.next()) {
    if (label->empty()) return false;
    for (char c : *label)
      if (!core::is_ascii_alnum(c) && c != '-') return false;
  }
  return true;
}

// Three groups of digits with a four-digit year first or last (2020-01-15, 01/15/2020).
bool is_date_shaped(std::string_view t) {
  char separator;
  // The first '-' decides the separator even when '/' also occurs, so "2020-01/15" splits into
  // "2020" and "01/15" and fails.
  if (t.find('-') != std::string_view::npos)
    separator = '-';
  else if (t.find('/') != std::string_view::npos)
    separator = '/';
  else
    return false;
  Pieces pieces(t, separator);
  std::size_t lengths[3];
  for (std::size_t& length : lengths) {
    auto piece = pieces.next();
    if (!piece || !all_ascii_digits(*piece)) return false;
    length = piece->size();
  }
  if (pieces.next()) return false;
  // "2020-1-5" and "01/15/2020" qualify; "15-01-20", with no four-digit part, does not.
  return (lengths[0] == 4 && lengths[1] <= 2 && lengths[2] <= 2) ||
         (lengths[0] <= 2 && lengths[1] <= 2 && lengths[2] == 4);
}

// Only digits and the listed punctuation are allowed. "+1 (555) 123-4567" has 11 digits and
// passes, and so does a bare seven-digit number, which is why a value can be both numeric-like and
// identifier-like.
bool is_phone_like(std::string_view t) {
  std::size_t digits = 0;
  for (char c : t) {
    if (core::is_ascii_digit(c))
      ++digits;
    else if (c != ' ' && c != '(' && c != ')' && c != '+' && c != '-' && c != '.' && c != '/')
      return false;
  }
  return digits >= 7 && digits <= 16;
}

bool is_dotted_quad(std::string_view t) {
  Pieces pieces(t, '.');
  for (int i = 0; i < 4; ++i) {
    auto piece = pieces.next();
    if (!piece || piece->empty() || !all_ascii_digits(*piece) ||
        !read_unsigned_decimal(*piece, 255))
      return false;
  }
  return !pieces.next();
}

bool is_colon_groups(std::string_view t) {
  // Only hex digits and ':' may occur and at least three groups must be non-empty, so "00:1a:2b"
  // passes while "a::b", with two, does not.
  if (t.find(':') == std::string_view::npos) return false;
  for (char c : t)
    if (!is_hex_digit(c) && c != ':') return false;
  Pieces pieces(t, ':');
  std::size_t non_empty = 0;
  while (auto piece = pieces.next()) non_empty += !piece->empty();
  return non_empty >= 3;
}

bool is_uuid(std::string_view t) {
  // Five hex groups of 8, 4, 4, 4 and 12 characters with nothing after them.
  constexpr std::size_t LENGTHS[] = {8, 4, 4, 4, 12};
  Pieces pieces(t, '-');
  for (std::size_t length : LENGTHS) {
    auto piece = pieces.next();
    if (!piece || piece->size() != length) return false;
    for (char c : *piece)
      if (!is_hex_digit(c)) return false;
  }
  return !pieces.next();
}

bool is_long_token(std::string_view t) {
  // Every allowed character is ASCII, so bytes count characters.
  if (t.size() < 24) return false;
  bool letter = false;
  bool digit = false;
  for (char c : t) {
    if (core::is_ascii_alpha(c))
      letter = true;
    else if (core::is_ascii_digit(c))
      digit = true;
    else if (c != '+' && c != '-' && c != '.' && c != '/' && c != '=' && c != '_')
      return false;
  }
  // Both a letter and a digit are needed, so a 30-letter word with no digit is not a token.
  return letter && digit;
}

bool identifier_like_trimmed(std::string_view t) {
  if (t.empty()) return false;
  if (is_email_address(t)) return true;
  for (std::string_view prefix : WEB_ADDRESS_PREFIXES)
    if (starts_with_ignoring_ascii_case(t, prefix)) return true;
  // A date such as "2020-01-15" has eight digits and only allowed punctuation, so without the
  // date-shape check it would read as a phone number.
  if (!is_date_shaped(t) && is_phone_like(t)) return true;
  return is_dotted_quad(t) || is_colon_groups(t) || is_uuid(t) || is_long_token(t);
}

// Identifier, boolean, numeric, temporal or location: the kinds every richer kind rules out.
bool is_simple_kind(const ValueForms& forms) {
  // The first kind that holds stops the rest; the order changes only the work done, not the
  // result.
  return identifier_like_trimmed(forms.trimmed) || boolean_like_folded(forms.folded) ||
         numeric_like_trimmed(forms.trimmed) || temporal_like_trimmed(forms.trimmed) ||
         is_location_like_term(forms.folded);
}

// The comparison is byte-exact and ordered: ("v", "b") does not match the pair ("b", "v").
template <std::size_t N>
bool is_pair_in(std::string_view first, std::string_view second,
                const std::array<WordPair, N>& pairs) {
  for (const WordPair& pair : pairs)
    if (pair.first == first && pair.second == second) return true;
  return false;
}

// The entity test once the simple kinds are ruled out.
bool entity_shaped(const ValueForms& forms) {
  // The walk keeps the previous two words, so a legal form the fold splits is still found: "Acme
  // B.V." folds to "acme b v" and the pair (b, v) at the third word is evidence, while "Acme Inc"
  // has the token "inc". A single word never qualifies, even when it is a token.
  core::WhiteSpaceWords words(forms.folded);
  std::string_view two_back;
  std::string_view one_back;
  std::size_t count = 0;
  bool evidence = false;
  while (auto word = words.next()) {
    ++count;
    if (is_organization_token(*word)) evidence = true;
    if (count >= 2 && is_pair_in(one_back, *word, SPLIT_LEGAL_FORMS)) evidence = true;
    if (count >= 3) {
      for (const WordTriple& triple : SPLIT_LEGAL_FORM_TRIPLES)
        if (triple.first == two_back && triple.second == one_back && triple.third == *word)
          evidence = true;
    }
    two_back = one_back;
    one_back = *word;
  }
  return count >= 2 && evidence;
}

// The person test once the simple kinds and the entity kind are ruled out.
bool person_shaped(std::string_view value, const ValueForms& forms) {
  // Any ASCII digit or more than 64 characters rules a person out before any words are collected.
  if (has_ascii_digit(value) || core::scalar_count(value) > 64) return false;
  WordList all;
  core::WhiteSpaceWords cursor(forms.folded);
  while (auto word = cursor.next()) all.push_back(*word);
  std::span<const std::string_view> words = all.words();
  if (words.empty()) return false;
  // Only one honorific is dropped, and only from the front; name suffixes are dropped from the
  // back as often as they occur.
  if (is_honorific(words.front())) words = words.subspan(1);
  while (!words.empty() && is_person_name_suffix(words.back()))
    words = words.first(words.size() - 1);
  // "Dr James Smith" folds to three words, loses "dr" and keeps two, which is within range.
  if (words.size() < 2 || words.size() > 4) return false;
  for (std::string_view word : words)
    if (is_business_word(word)) return false;
  if (any_organization_token(words)) return false;
  // Any one of three signs accepts: a common first name in the lead, as for "james smith"; the
  // name-shape test on the raw value; or words that are all short non-ASCII tokens.
  if (is_common_first_name(words.front())) return true;
  if (has_person_name_shape(value)) return true;
  return all_short_non_ascii_tokens(words);
}

// The named-thing test once every other kind is ruled out.
bool named_thing_shaped(const ValueForms& forms) {
  std::string_view t = forms.trimmed;
  std::size_t chars = core::scalar_count(t);
  // Text of 4 to 80 characters with at least three letters.
  if (chars < 4 || chars > 80 || count_letters(t) < 3) return false;
  std::array<std::string_view, 6> buffer;
  std::size_t count = 0;
  core::WhiteSpaceWords cursor(forms.folded);
  while (auto word = cursor.next()) {
    // Six words fit in the buffer; a seventh rejects the value without any allocation.
    if (count == buffer.size()) return false;
    buffer[count++] = *word;
  }
  if (count < 2) return false;
  std::span<const std::string_view> words(buffer.data(), count);
  for (std::string_view word : words)
    if (is_conjunction(word)) return false;
  if (all_generic_or_numeric_tokens(words)) return false;
  // A product noun or a product phrase pair is required.
  bool product = has_product_phrase_pair(words);
  for (std::string_view word : words) product = product || is_product_noun(word);
  if (!product) return false;
  bool model = false;
  // A model word such as "series" counts only alongside a numeric or roman token; a model skips
  // the content-token minimum and is accepted at the next step.
  if (any_model_word(words))
    for (std::string_view word : words) model = model || is_numeric_or_roman_token(word);
  if (!model && count_content_tokens(words) < 2) return false;
  // Without a model, a title-case phrase is enough; otherwise two product nouns, as in "cloud
  // backup", must carry the name.
  if (model || is_title_case_phrase(t)) return true;
  return count_product_nouns(words) >= 2;
}

}  // namespace

// Each wrapper prepares the form its helper expects: the boolean and location tests fold, and the
// other simple kinds trim.
bool is_boolean_like(std::string_view value) { return boolean_like_folded(core::fold(value)); }

bool is_numeric_like(std::string_view value) {
  return numeric_like_trimmed(core::trim_white_space(value));
}

bool is_temporal_like(std::string_view value) {
  return temporal_like_trimmed(core::trim_white_space(value));
}

bool is_identifier_like(std::string_view value) {
  return identifier_like_trimmed(core::trim_white_space(value));
}

bool is_location_like(std::string_view value) { return is_location_like_term(core::fold(value)); }

bool is_entity_like(std::string_view value) {
  ValueForms forms(value);
  return !is_simple_kind(forms) && entity_shaped(forms);
}

bool is_person_like(std::string_view value) {
  ValueForms forms(value);
  // Ruling out entities first means "James Smith Holdings" is decided by its organization token
  // and never reaches the person test.
  return !is_simple_kind(forms) && !entity_shaped(forms) && person_shaped(value, forms);
}

bool is_named_thing_like(std::string_view value) {
  ValueForms forms(value);
  // The named-thing test runs last, so a value that passes the person test is never a named thing.
  return !is_simple_kind(forms) && !entity_shaped(forms) && !person_shaped(value, forms) &&
         named_thing_shaped(forms);
}

bool is_value_letter(char32_t c) {
  // From 0x80 up, only Alphabetic characters at or above U+00AA count, so the Latin-1 controls and
  // signs U+0080 to U+00A9 never do.
  if (c < 0x80) return core::is_ascii_alpha(static_cast<char>(c));
  return c >= 0xAA && core::is_alphabetic(c);
}

bool all_short_non_ascii_tokens(std::span<const std::string_view> words) {
  for (std::string_view word : words) {
    std::size_t chars = core::scalar_count(word);
    // Characters are counted as scalars, but the ASCII check runs on bytes; every byte of a
    // multi-byte UTF-8 character is 0x80 or more, so any ASCII character fails the word.
    if (chars < 1 || chars > 3) return false;
    for (char c : word)
      if (static_cast<unsigned char>(c) < 0x80) return false;
  }
  return true;
}

bool all_generic_or_numeric_tokens(std::span<const std::string_view> words) {
  for (std::string_view word : words)
    if (!is_generic_category_word(word) && !is_numeric_or_roman_token(word)) return false;
  return true;
}

bool all_generic_qualifier_or_numeric_tokens(std::span<const std::string_view> words) {
  for (std::string_view word : words)
    if (!is_generic_or_qualifier_word(word) && !is_numeric_or_roman_token(word)) return false;
  return true;
}

// One-byte words never count.
bool any_organization_token(std::span<const std::string_view> words) {
  for (std::string_view word : words)
    if (word.size() >= 2 && is_organization_token(word)) return true;
  return false;
}

bool any_model_word(std::span<const std::string_view> words) {
  for (std::string_view word : words)
    if (is_one_of(word, MODEL_WORDS)) return true;
  return false;
}

bool has_product_phrase_pair(std::span<const std::string_view> words) {
  for (std::size_t i = 1; i < words.size(); ++i)
    if (is_pair_in(words[i - 1], words[i], PRODUCT_PHRASE_PAIRS)) return true;
  return false;
}

bool has_non_ascii_letter(std::string_view text) {
  // Digits, '-' and every byte of a non-ASCII character all count here; host_of_url relies on this
  // to keep the last host label to ASCII letters.
  for (char c : text)
    if (!core::is_ascii_alpha(c)) return true;
  return false;
}

bool has_ascii_digit(std::string_view text) {
  for (char c : text)
    if (core::is_ascii_digit(c)) return true;
  return false;
}

bool has_alphabetic_char(std::string_view text) {
  // next_scalar moves i past one decoded character, so the loop steps by character rather than by
  // byte.
  for (std::size_t i = 0; i < text.size();)
    if (is_value_letter(core::next_scalar(text, i))) return true;
  return false;
}

std::size_t count_content_tokens(std::span<const std::string_view> words) {
  std::size_t count = 0;
  for (std::string_view word : words) {
    if (core::scalar_count(word) < 2) continue;
    if (is_conjunction(word) || is_generic_category_word(word) || is_numeric_or_roman_token(word))
      continue;
    ++count;
  }
  return count;
}

std::size_t count_product_nouns(std::span<const std::string_view> words) {
  std::size_t count = 0;
  for (std::string_view word : words) count += is_product_noun(word);
  return count;
}

std::size_t count_letters(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size();) count += is_value_letter(core::next_scalar(text, i));
  return count;
}

}  // namespace korrimel::catalog
