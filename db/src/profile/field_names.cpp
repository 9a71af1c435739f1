/*
 * Classifies column names and declared data types against the word tables of its header. Each test
 * reads a name in one of four ways: substring, normalized words through IdentifierWords, compact
 * form, or exact match. The name tests are combined by the profiling and role code. It also holds
 * three value checks: a year-month-day date, a person-name suffix, and at least two characters
 * after folding.
 */
#include "profile/field_names.h"

#include <span>

#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/unicode.h"
#include "profile/identifier_words.h"
#include "text/unsigned_text.h"
#include "text/word_set.h"

namespace korrimel::catalog {
namespace {

// Word tables looked up by whole word are wrapped in WordSets built at compile time.
constexpr WordSet ENTITY_NOUN_SET{ENTITY_NOUNS};
constexpr WordSet LOCATION_FIELD_NAME_WORD_SET{LOCATION_FIELD_NAME_WORDS};
constexpr WordSet IDENTIFIER_NAME_WORD_SET{IDENTIFIER_NAME_WORDS};
constexpr WordSet ALIAS_COLUMN_COMPACT_NAME_SET{ALIAS_COLUMN_COMPACT_NAMES};
constexpr WordSet ALIAS_COLUMN_WORD_SET{ALIAS_COLUMN_WORDS};
constexpr WordSet PERSON_NAME_SUFFIX_SET{PERSON_NAME_SUFFIXES};

// Tables read by substring must pass is_checked_word_table, or the build fails.
static_assert(is_checked_word_table(CODE_FIELD_NAME_PARTS));
static_assert(is_checked_word_table(ENTITY_FIELD_NAME_PARTS));
static_assert(is_checked_word_table(CATEGORY_FIELD_NAME_PARTS));
static_assert(is_checked_word_table(LONG_TEXT_FIELD_NAME_PARTS));
static_assert(is_checked_word_table(NUMERIC_DATA_TYPE_PARTS));

bool ends_with_any_of(std::string_view text, std::span<const std::string_view> endings) {
  for (std::string_view ending : endings)
    if (text.ends_with(ending)) return true;
  return false;
}

}  // namespace

bool is_code_field_name(std::string_view name) {
  // A field is a code field when a code part appears anywhere in its name. A trailing word
  // "number" also counts, as in "order_number", though "number_of_items" does not.
  return contains_any_of(name, CODE_FIELD_NAME_PARTS) || IdentifierWords(name).last() == "number";
}

bool is_entity_field_name(std::string_view name) {
  return contains_any_of(name, ENTITY_FIELD_NAME_PARTS) || has_entity_noun(name);
}

bool has_entity_noun(std::string_view name) {
  return IdentifierWords(name).any([](std::string_view w) { return ENTITY_NOUN_SET.contains(w); });
}

bool is_location_field_name(std::string_view name) {
  return IdentifierWords(name).any(
      [](std::string_view w) { return LOCATION_FIELD_NAME_WORD_SET.contains(w); });
}

bool is_category_field_name(std::string_view name) {
  return contains_any_of(name, CATEGORY_FIELD_NAME_PARTS);
}

bool is_long_text_field_name(std::string_view name) {
  // The last word names what the column holds: 'body_style' holds styles, 'message_type' types.
  while (!name.empty() && std::string_view("_- .").find(name.back()) != std::string_view::npos)
    name.remove_suffix(1);
  const std::size_t cut = name.find_last_of("_- .");
  // Only the last word is searched: "body_style" looks in "style" and is not long text.
  return contains_any_of(cut == std::string_view::npos ? name : name.substr(cut + 1),
                         LONG_TEXT_FIELD_NAME_PARTS);
}

bool is_identifier_field_name(std::string_view name) {
  IdentifierWords words(name);
  if (words.any([](std::string_view w) { return IDENTIFIER_NAME_WORD_SET.contains(w); }))
    return true;
  // These two-word forms count even though neither word is on the list.
  if (words.has_adjacent("e", "mail") || words.has_adjacent("social", "security")) return true;
  // Code names are ruled out before the raw-name tests. "country_code_id" contains "code", so it
  // is not an identifier unless an identifier word matched above.
  if (is_code_field_name(name)) return false;
  // The whole raw name as a token ("id", "uuid"), or a raw ending such as "customer_id".
  if (is_identifier_token(name) || ends_with_any_of(name, IDENTIFIER_NAME_SUFFIXES)) return true;
  // The last normalized word is tried as a token, which catches forms such as "customer pk".
  return is_identifier_token(words.last());
}

bool is_identifier_token(std::string_view word) { return is_one_of(word, IDENTIFIER_TOKENS); }

bool is_code_token(std::string_view word) { return is_one_of(word, CODE_TOKENS); }

bool is_alias_column_name(std::string_view name) {
  IdentifierWords words(name);
  // The compact form catches multiword names like "doing_business_as"; single alias words such as
  // "alt_name" are then caught word by word.
  if (ALIAS_COLUMN_COMPACT_NAME_SET.contains(words.compact())) return true;
  return words.any([](std::string_view w) { return ALIAS_COLUMN_WORD_SET.contains(w); });
}

bool is_boolean_column(std::string_view data_type, std::string_view name) {
  // The type test is a case-sensitive substring, and the name tests are on the raw name.
  if (data_type.find("bool") != std::string_view::npos) return true;
  if (is_one_of(name, BOOLEAN_COLUMN_NAMES)) return true;
  for (std::string_view prefix : BOOLEAN_COLUMN_NAME_PREFIXES)
    if (name.starts_with(prefix)) return true;
  return false;
}

bool is_temporal_column(std::string_view data_type, std::string_view name) {
  return contains_any_of(data_type, TEMPORAL_DATA_TYPE_PARTS) ||
         ends_with_any_of(name, TEMPORAL_COLUMN_NAME_SUFFIXES) ||
         is_one_of(name, TEMPORAL_COLUMN_NAMES);
}

bool is_numeric_data_type(std::string_view data_type) {
  return contains_any_of(data_type, NUMERIC_DATA_TYPE_PARTS);
}

// Example with '-': "2024-03-15" has separators at 4 and 7, giving 2024, 3 and 15, so it passes.
// "2024-3-5" also passes, because month and day have no fixed width.
bool is_ymd_date(std::string_view text, char separator) {
  std::size_t first = text.find(separator);
  if (first == std::string_view::npos) return false;
  std::size_t second = text.find(separator, first + 1);
  if (second == std::string_view::npos) return false;
  // A third separator means more than three parts.
  if (text.find(separator, second + 1) != std::string_view::npos) return false;
  std::string_view year_text = text.substr(0, first);
  if (year_text.size() != 4) return false;
  auto year = read_unsigned_decimal(year_text, 0xFFFF);
  auto month = read_unsigned_decimal(text.substr(first + 1, second - first - 1), 0xFF);
  auto day = read_unsigned_decimal(text.substr(second + 1), 0xFF);
  if (!year || !month || !day) return false;
  return *year >= 1800 && *year <= 2199 && *month >= 1 && *month <= 12 && *day >= 1 && *day <= 31;
}

bool is_person_name_suffix(std::string_view word) { return PERSON_NAME_SUFFIX_SET.contains(word); }

bool has_min_normalized_chars(std::string_view text) {
  // The count is in Unicode scalar values of the folded text, not in bytes.
  return core::scalar_count(core::fold(text)) >= 2;
}

}  // namespace korrimel::catalog
