/*
 * Decides from a field's name words, its table's name and its sampled values whether the field
 * holds people's names. Most word-set lookups also try a singular form, so plural names such as
 * 'owners' match. is_person_name_field tries the field's name first and falls back to counting
 * parsed personal names whose last word is no English word. is_column_of_people adds the
 * value-shape gate and lets a firm word veto only that value-based fallback.
 */
#include "aliases/mining/person_name_field.h"

#include <optional>
#include <string>
#include <vector>

#include "aliases/generators/person_name.h"
#include "aliases/mining/value_likeness_gates.h"
#include "korrimel/core/normalize/fold.h"
#include "profile/identifier_words.h"
#include "text/english_words.h"
#include "text/singular_form.h"
#include "text/word_set.h"

namespace korrimel::catalog {
namespace {

constexpr WordSet PERSON_ROLE_WORD_SET{PERSON_ROLE_WORDS};
constexpr WordSet PERSON_NAME_PART_WORD_SET{PERSON_NAME_PART_WORDS};
constexpr WordSet BARE_NAME_FIELD_WORD_SET{BARE_NAME_FIELD_WORDS};
constexpr WordSet FIRM_FIELD_WORD_SET{FIRM_FIELD_WORDS};

// Tries the word as it stands first, then singular_form's result when there is one.
template <std::size_t N>
bool in_set(std::string_view word, const WordSet<N>& set) {
  if (set.contains(word)) return true;
  const std::optional<std::string> singular = singular_form(word);
  return singular && set.contains(*singular);
}

// Applied to an already folded word, so the dictionary and the singular form see lower-case text.
bool is_ordinary_word(std::string_view folded) {
  if (is_english_word(folded)) return true;
  const std::optional<std::string> singular = singular_form(folded);
  return singular && is_english_word(*singular);
}

}  // namespace

bool names_personal_name_part(std::string_view field_name) {
  const IdentifierWords words(field_name);
  bool part = false, whole = false, name = false;
  // For words 'first' and 'name', part and name are set, which gives true. 'surname' alone sets
  // part and whole. 'first' without 'name' gives false. The set test here uses no singular form.
  words.any([&](std::string_view w) {
    if (PERSON_NAME_PART_WORD_SET.contains(w)) {
      part = true;
      // The words that hold 'name' themselves ('surname', 'firstname').
      whole = whole || w.ends_with("name");
    }
    name = name || w == "name";
    // Returning false keeps any() from stopping early, so every word is seen.
    return false;
  });
  return part && (whole || name);
}

bool has_person_name_field_name(const FieldProfile& field) {
  const IdentifierWords field_words(field.name);
  if (field_words.any([](std::string_view w) {
        return in_set(w, PERSON_ROLE_WORD_SET) || in_set(w, PERSON_NAME_PART_WORD_SET);
      }))
    return true;
  // Bare means every word of the field's name is one of the bare name words. These are matched
  // exactly, without singular forms.
  const bool bare =
      !field_words.any([](std::string_view w) { return !BARE_NAME_FIELD_WORD_SET.contains(w); });
  // The table's words, unlike the field's, are matched only against role words, with the singular
  // tried ('customers' matches 'customer').
  return bare && IdentifierWords(field.table).any([](std::string_view w) {
    return in_set(w, PERSON_ROLE_WORD_SET);
  });
}

bool is_person_name_field(const FieldProfile& field, std::span<const ValueCount> values) {
  if (has_person_name_field_name(field)) return true;
  std::size_t names = 0;
  std::size_t surname_like = 0;
  for (const ValueCount& entry : values) {
    const std::optional<std::vector<std::string>> parts = parse_person_name(entry.value);
    if (!parts) continue;
    ++names;
    // A surname of several words (the comma form) counts by its last word.
    const std::string last = core::fold(parts->back());
    const std::size_t space = last.rfind(' ');
    // Only the last space-separated word of the folded last part is tested; a last part folding to
    // 'de la cruz' tests 'cruz'.
    if (!is_ordinary_word(space == std::string::npos ? last : last.substr(space + 1)))
      ++surname_like;
  }
  // Out of 10 parsed names, 5 surname-like ones give true (5 >= 0.5 * 10) and 4 give false. With
  // no parsed names the result is false.
  return names > 0 &&
         static_cast<double>(surname_like) >= SURNAME_LIKE_SHARE * static_cast<double>(names);
}

bool names_firms(std::string_view field_name) {
  return IdentifierWords(field_name).any([](std::string_view w) {
    return in_set(w, FIRM_FIELD_WORD_SET);
  });
}

bool is_column_of_people(const FieldProfile& field, std::span<const ValueCount> values) {
  if (!is_person_value_field(field, values)) return false;
  // A name that names people wins even if it also holds a firm word ('supplier_contact'). The firm
  // veto applies only to the value-based fallback.
  return has_person_name_field_name(field) ||
         (!names_firms(field.name) && is_person_name_field(field, values));
}

}  // namespace korrimel::catalog
