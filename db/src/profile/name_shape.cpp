/*
 * Letter-case shape tests on text as written: words come from a whitespace cursor with punctuation
 * trimmed from their ends, and each word is then judged on its own. has_person_name_shape sets
 * aside one leading honorific and any trailing suffixes, folding only to look those up, and then
 * needs two to four name words. is_title_case_phrase buffers up to six words and needs each one to
 * pass is_title_case_word, which splits hyphen and slash compounds and recurses on each piece.
 */
#include "profile/name_shape.h"

#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/unicode.h"
#include "profile/field_names.h"
#include "profile/value_kinds.h"
#include "profile/value_word_lists.h"
#include "profile/word_list.h"
#include "text/word_set.h"

namespace korrimel::catalog {
namespace {

// Removes characters of the set from both ends until the first and last are outside it.
std::string_view strip_chars(std::string_view word, std::string_view set) {
  std::size_t begin = word.find_first_not_of(set);
  if (begin == std::string_view::npos) return {};
  return word.substr(begin, word.find_last_not_of(set) - begin + 1);
}

// Returns a substring of the cursor's word. A word made only of set characters, such as a lone
// ",", is consumed and skipped, so one call may advance the cursor several words.
std::optional<std::string_view> next_word_stripped_of(core::WhiteSpaceWords& words,
                                                      std::string_view set) {
  while (auto word = words.next()) {
    std::string_view stripped = strip_chars(*word, set);
    if (!stripped.empty()) return stripped;
  }
  return std::nullopt;
}

bool all_non_ascii(std::string_view text) {
  for (char c : text)
    if (static_cast<unsigned char>(c) < 0x80) return false;
  return true;
}

// One word of a personal name: its first letter a capital and no capital after it; or a short
// word of a script without letter case.
bool is_name_word(std::string_view word) {
  // Only apostrophes, hyphens and dots at the ends go; an inner one stays, so "O'Varn" is read as
  // one word with a second capital and fails.
  std::string_view s = strip_chars(word, "'-.");
  if (s.empty()) return false;
  // If every byte is at or above 0x80 and there are fewer than 4 scalars, the word passes with no
  // case check.
  if (all_non_ascii(s) && core::scalar_count(s) < 4) return true;
  std::size_t i = 0;
  bool seen_letter = false;
  while (i < s.size()) {
    char32_t c = core::next_scalar(s, i);
    if (!seen_letter) {
      // Marks before the first letter are passed over; next_scalar has already advanced i.
      if (!is_value_letter(c)) continue;
      if (!core::is_uppercase(c)) return false;
      seen_letter = true;
    } else if (core::is_uppercase(c)) {
      return false;
    }
  }
  return seen_letter;
}

}  // namespace

std::optional<std::string_view> next_name_word(core::WhiteSpaceWords& words) {
  return next_word_stripped_of(words, ",.");
}

std::optional<std::string_view> next_stripped_word(core::WhiteSpaceWords& words) {
  return next_word_stripped_of(words, ",.:;");
}

bool has_person_name_shape(std::string_view text) {
  WordList all;
  core::WhiteSpaceWords cursor(text);
  while (auto word = next_name_word(cursor)) all.push_back(*word);
  std::span<const std::string_view> words = all.words();
  if (words.empty()) return false;
  // Only the first word is tested as an honorific, while suffixes are dropped from the end one
  // after another, so several trailing suffixes all go.
  if (is_honorific(core::fold(words.front()))) words = words.subspan(1);
  while (!words.empty() && is_person_name_suffix(core::fold(words.back())))
    words = words.first(words.size() - 1);
  if (words.size() < 2 || words.size() > 4) return false;
  for (std::string_view word : words)
    if (!is_name_word(word)) return false;
  return true;
}

bool is_title_case_phrase(std::string_view text) {
  std::array<std::string_view, 6> buffer;
  std::size_t count = 0;
  core::WhiteSpaceWords cursor(text);
  while (auto word = next_stripped_word(cursor)) {
    // A seventh word rejects the text without reading the rest.
    if (count == buffer.size()) return false;
    buffer[count++] = *word;
  }
  if (count < 2) return false;
  for (std::size_t i = 0; i < count; ++i)
    if (!is_title_case_word(buffer[i])) return false;
  return true;
}

bool is_title_case_word(std::string_view word) {
  std::string_view s = strip_chars(word, "'().");
  if (s.empty()) return false;
  if (is_one_of(core::fold(s), TITLE_CASE_CONNECTORS)) return true;
  // The recursive call judges each piece whole. Empty pieces from "A--B" or a trailing "/" are
  // skipped, and the loop ends when start passes the end after the last piece.
  if (s.find_first_of("-/") != std::string_view::npos) {
    std::size_t start = 0;
    while (start <= s.size()) {
      std::size_t cut = s.find_first_of("-/", start);
      if (cut == std::string_view::npos) cut = s.size();
      std::string_view piece = s.substr(start, cut - start);
      if (!piece.empty() && !is_title_case_word(piece)) return false;
      start = cut + 1;
    }
    return true;
  }
  std::size_t letters = 0;
  std::size_t upper = 0;
  bool first_upper = false;
  for (std::size_t i = 0; i < s.size();) {
    char32_t c = core::next_scalar(s, i);
    if (!is_value_letter(c)) continue;
    bool is_upper = core::is_uppercase(c);
    if (letters == 0) first_upper = is_upper;
    ++letters;
    upper += is_upper;
  }
  if (letters == 0) return has_ascii_digit(s);
  if (upper == letters) return true;
  // "Widget" has 6 letters and 1 capital and passes; "MacBookPro" has 3 capitals in 10 letters and
  // fails; "AbCdE" has 3 in 5 and passes.
  if (first_upper) return upper < 3 || letters < 6;
  return false;
}

std::size_t count_uppercase_chars(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size();) count += core::is_uppercase(core::next_scalar(text, i));
  return count;
}

}  // namespace korrimel::catalog
