/*
 * Splits a person-like value into name parts. Words are cut at white space and trimmed of ends
 * that are not letters or digits, a leading honorific and trailing suffixes are removed, and the
 * result must pass are_valid_person_name_parts. Each public entry first requires is_person_like,
 * and parse_person_name tries the surname-first reading before the plain one.
 */
#include "aliases/generators/person_name.h"

#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/unicode.h"
#include "profile/field_names.h"
#include "profile/value_kinds.h"
#include "profile/value_word_lists.h"

namespace korrimel::catalog {
namespace {

// Drops one leading honorific and every trailing suffix, both judged on the folded word.
void drop_honorific_and_suffixes(std::vector<std::string>& words) {
  // Only the first word is tested as an honorific, so a second honorific stays; suffixes are
  // popped repeatedly, so "Jr. III" both go.
  if (!words.empty() && is_honorific(core::fold(words.front()))) words.erase(words.begin());
  while (!words.empty() && is_person_name_suffix(core::fold(words.back()))) words.pop_back();
}

}  // namespace

std::optional<std::string> trim_non_alphanumeric(std::string_view text) {
  std::size_t begin = 0;
  // next_scalar moves next past the scalar it reads, so begin advances one whole scalar at a time.
  while (begin < text.size()) {
    std::size_t next = begin;
    if (core::is_alphanumeric(core::next_scalar(text, next))) break;
    begin = next;
  }
  std::size_t end = begin;
  // end is set just past each letter or digit, so it ends up after the last one while inner
  // punctuation stays: "(Ada-M.)" keeps "Ada-M".
  for (std::size_t i = begin; i < text.size();)
    if (core::is_alphanumeric(core::next_scalar(text, i))) end = i;
  std::string_view kept = core::trim_white_space(text.substr(begin, end - begin));
  // With no letter or digit, begin reaches the end of the text and the kept view is empty.
  if (kept.empty()) return std::nullopt;
  return std::string(kept);
}

std::vector<std::string> collect_stripped_words(std::string_view text) {
  std::vector<std::string> words;
  core::for_each_white_space_word(text, [&](std::string_view word) {
    if (auto stripped = trim_non_alphanumeric(word)) words.push_back(std::move(*stripped));
  });
  return words;
}

bool are_valid_person_name_parts(std::span<const std::string> parts) {
  // Fewer than two parts cannot hold both a given name and a surname; more than four are refused
  // too.
  if (parts.size() < 2 || parts.size() > 4) return false;
  for (const std::string& part : parts) {
    const std::string folded = core::fold(part);
    bool any_word = false;
    bool refused = false;
    // A part is split again at white space because a surname taken from before a comma may hold
    // several words, such as "van der Berg".
    core::for_each_white_space_word(folded, [&](std::string_view word) {
      any_word = true;
      // Organization tokens shorter than two bytes are ignored, so an initial such as "M" passes.
      if (is_business_word(word) || (word.size() >= 2 && is_organization_token(word)))
        refused = true;
    });
    // A part that folds to white space alone counts as holding no word.
    if (!any_word || refused) return false;
  }
  return true;
}

namespace {

// The two forms for a value already known to be person-like.
std::optional<std::vector<std::string>> plain_form_parts(std::string_view value) {
  std::vector<std::string> words = collect_stripped_words(value);
  drop_honorific_and_suffixes(words);
  if (!are_valid_person_name_parts(words)) return std::nullopt;
  return words;
}

std::optional<std::vector<std::string>> comma_form_parts(std::string_view value) {
  // The first comma splits; any second comma after it refuses this form.
  const std::size_t comma = value.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  const std::string_view after = value.substr(comma + 1);
  if (after.find(',') != std::string_view::npos) return std::nullopt;
  auto surname = trim_non_alphanumeric(value.substr(0, comma));
  if (!surname) return std::nullopt;
  std::vector<std::string> parts = collect_stripped_words(after);
  // Honorifics and suffixes are looked for only among the given words; the text before the comma
  // is kept whole.
  drop_honorific_and_suffixes(parts);
  // The surname goes last, after the given names, the same order as the plain form.
  parts.push_back(std::move(*surname));
  if (!are_valid_person_name_parts(parts)) return std::nullopt;
  return parts;
}

}  // namespace

std::optional<std::vector<std::string>> person_name_parts(std::string_view value) {
  if (!is_person_like(value)) return std::nullopt;
  return plain_form_parts(value);
}

std::optional<std::vector<std::string>> parse_surname_comma_given(std::string_view value) {
  if (!is_person_like(value)) return std::nullopt;
  return comma_form_parts(value);
}

std::optional<std::vector<std::string>> parse_person_name(std::string_view value) {
  if (!is_person_like(value)) return std::nullopt;
  // The plain reading treats a comma as punctuation that word trimming removes, so it still
  // applies when the comma form is refused.
  if (auto parts = comma_form_parts(value)) return parts;
  return plain_form_parts(value);
}

}  // namespace korrimel::catalog
