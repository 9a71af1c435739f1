/*
 * Turns one value into its person alias forms. parse_person_name yields the name parts, and
 * push_person_name_forms builds the joined, first-and-last, surname and initial forms from them.
 * push_alias_form keeps a form only if its fold is new, differs from the value's fold and has two
 * or more characters. generate_person_aliases runs this for every value with a non-empty fold and
 * offers each kept form with its fold to AliasCandidates, which returns only forms naming one
 * value alone.
 */
#include "aliases/generators/person_aliases.h"

#include <unicode/uchar.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

#include <algorithm>

#include "aliases/alias_candidate_map.h"
#include "aliases/generators/person_name.h"
#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/unicode.h"
#include "text/word_set.h"

namespace korrimel::catalog {
namespace {

constexpr WordSet SURNAME_STOPWORD_SET{SURNAME_STOPWORDS};

// The full upper-case mapping of one character, which may be several characters ("ß" gives
// "SS").
void append_upper_case(std::string& out, char32_t c) {
  // ASCII needs no ICU call; the single byte is upper-cased directly.
  if (c < 0x80) {
    out.push_back(core::ascii_upper(static_cast<char>(c)));
    return;
  }
  UChar source[2];
  int32_t source_length = 0;
  // The scalar is written as one or two UTF-16 units, the input u_strToUpper takes.
  U16_APPEND_UNSAFE(source, source_length, static_cast<UChar32>(c));
  UChar upper[16];
  UErrorCode status = U_ZERO_ERROR;
  // The empty locale string asks for the root mapping, not a language-specific one.
  const int32_t upper_length = u_strToUpper(upper, 16, source, source_length, "", &status);
  // On any ICU error, including a result longer than the 16-unit buffer, the character is kept as
  // written.
  if (U_FAILURE(status)) {
    core::append_utf8(out, c);
    return;
  }
  for (int32_t i = 0; i < upper_length;) {
    UChar32 mapped;
    U16_NEXT(upper, i, upper_length, mapped);
    core::append_utf8(out, static_cast<char32_t>(mapped));
  }
}

// "A. Lovelace" from "ada" and "Lovelace"; nothing when the first part holds no letter.
std::optional<std::string> initial_form(std::string_view first, std::string_view last) {
  for (std::size_t i = 0; i < first.size();) {
    const char32_t c = core::next_scalar(first, i);
    // Leading characters that are not letters are skipped, so "'ada" still gives "A.".
    if (!core::is_alphabetic(c)) continue;
    std::string form;
    append_upper_case(form, c);
    form += ". ";
    form += last;
    return form;
  }
  return std::nullopt;
}

}  // namespace

void push_alias_form(AliasFormList& list, std::string_view value_fold, std::string form) {
  std::string_view trimmed = core::trim_white_space(form);
  // Folding the trimmed text keeps surrounding white space out of every check below.
  std::string folded = core::fold(trimmed);
  // At least two characters after folding, counted on the fold already at hand.
  if (folded.empty() || folded == value_fold || core::scalar_count(folded) < 2) return;
  // A linear search is enough: push_person_name_forms offers at most four forms per value.
  if (std::find(list.folds.begin(), list.folds.end(), folded) != list.folds.end()) return;
  // Only a form that lost white space is replaced by its trimmed copy; otherwise the string is
  // moved in as given.
  if (trimmed.size() != form.size()) form = std::string(trimmed);
  list.forms.push_back(std::move(form));
  list.folds.push_back(std::move(folded));
}

void push_person_name_forms(AliasFormList& list, std::string_view value_fold,
                            std::span<const std::string> parts) {
  if (parts.empty()) return;
  const std::string& first = parts.front();
  const std::string& last = parts.back();

  std::string joined;
  for (const std::string& part : parts) {
    if (!joined.empty()) joined += ' ';
    joined += part;
  }
  push_alias_form(list, value_fold, std::move(joined));
  // "Ada Maria Lovelace" also gives "Ada Lovelace"; with two parts this form would equal the
  // joined one.
  if (parts.size() >= 3) push_alias_form(list, value_fold, first + ' ' + last);

  // Lengths count characters of the fold, not bytes: a two-character surname such as "Li" gives
  // only "A. Li", not "Li" alone.
  const std::string last_fold = core::fold(last);
  const std::size_t last_length = core::scalar_count(last_fold);
  if (last_length >= 3 && !SURNAME_STOPWORD_SET.contains(last_fold))
    push_alias_form(list, value_fold, last);
  if (last_length >= 2)
    if (auto form = initial_form(first, last)) push_alias_form(list, value_fold, std::move(*form));
}

std::vector<std::string> person_name_forms(std::string_view value) {
  auto parts = parse_person_name(value);
  if (!parts) return {};
  AliasFormList list;
  push_person_name_forms(list, core::fold(value), *parts);
  return std::move(list.forms);
}

std::vector<GeneratedAlias> generate_person_aliases(const SampledFolds& field) {
  AliasCandidates candidates(field, ConflictVariant::Plain);
  for (std::size_t i = 0; i < field.size(); ++i) {
    // A value that folds to nothing is skipped before any parsing.
    if (field.fold(i).empty()) continue;
    auto parts = parse_person_name(field.value(i).value);
    if (!parts) continue;
    AliasFormList list;
    push_person_name_forms(list, field.fold(i), *parts);
    for (std::size_t k = 0; k < list.forms.size(); ++k)
      candidates.offer_folded(i, std::move(list.forms[k]), list.folds[k]);
  }
  // Called once every value has offered its forms, consuming the candidates.
  return std::move(candidates).keep_unambiguous();
}

std::vector<GeneratedAlias> generate_person_aliases(std::span<const ValueCount> values) {
  // Builds the sampled folds from the raw counts and defers to the overload above.
  return generate_person_aliases(SampledFolds(values));
}

}  // namespace korrimel::catalog
