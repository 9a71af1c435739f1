#include "korrimel/core/normalize/embedded_alias.h"

#include <algorithm>

#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/unicode.h"
#include "normalize/legal_form.h"
#include "normalize/prepared_name.h"
#include "normalize/punctuation_variants.h"
#include "normalize/variant_words.h"

namespace korrimel::core {
namespace {

using variant_words::VariantSet;
using variant_words::Words;

template <std::size_t N>
bool contains(const std::array<std::string_view, N>& table, std::string_view word) {
  return std::find(table.begin(), table.end(), word) != table.end();
}

bool has_ascii_digit(std::string_view word) {
  return std::any_of(word.begin(), word.end(), [](char c) { return is_ascii_digit(c); });
}

// Shared by both meaningfulness tests: `is_significant` decides which words count as names.
template <class IsSignificant>
bool is_meaningful(std::string_view text, IsSignificant is_significant) {
  const Words words = split_white_space(text);
  if (std::none_of(words.begin(), words.end(), is_significant)) return false;
  if (words.size() != 1) return true;
  // ASCII words have as many characters as bytes; any non-ASCII word passes anyway.
  const std::string_view word = words.front();
  return has_ascii_digit(word) || word.size() >= 3 || !is_ascii(word);
}

// Offers a candidate and its collapsed leading letters ('j k l corp' also gives 'jkl corp').
template <class IsMeaningful>
void add_candidate(const std::string& candidate, std::string_view folded_input, VariantSet& set,
                   IsMeaningful is_meaningful_text) {
  if (candidate == folded_input || !is_meaningful_text(candidate)) return;
  set.insert(candidate);
  if (auto collapsed = collapse_leading_letters(candidate);
      collapsed && *collapsed != folded_input && is_meaningful_text(*collapsed))
    set.insert(std::move(*collapsed));
}

void add_alias_marker_candidate(const std::string& candidate, std::string_view folded_input,
                                VariantSet& set) {
  add_candidate(candidate, folded_input, set,
                [](std::string_view text) { return is_meaningful_alias_side(text); });
}

void add_name_variant_candidate(const std::string& candidate, std::string_view folded_input,
                                VariantSet& set) {
  add_candidate(candidate, folded_input, set,
                [](std::string_view text) { return is_meaningful_variant(text); });
}

// The side words[from, to), and also without a leading "the", with their legal-form variants.
void alias_marker_side_variants(const Words& words, std::size_t from, std::size_t to,
                                std::string_view folded_input, VariantSet& set) {
  if (from >= to || to > words.size()) return;
  const std::size_t last_start = (words[from] == "the" && from + 1 < to) ? from + 1 : from;
  for (std::size_t start = from; start <= last_start; ++start) {
    const std::string side = variant_words::join_words(words, start, to);
    add_alias_marker_candidate(side, folded_input, set);
    for (const std::string& variant : legal_form_variants(side))
      add_alias_marker_candidate(variant, folded_input, set);
  }
}

// The word count and the first word of each marker; the first word rejects almost every marker
// at once.
constexpr std::array<std::size_t, ALIAS_MARKERS.size()> MARKER_WORD_COUNTS = [] {
  std::array<std::size_t, ALIAS_MARKERS.size()> counts{};
  for (std::size_t m = 0; m < ALIAS_MARKERS.size(); ++m)
    counts[m] = variant_words::phrase_word_count(ALIAS_MARKERS[m]);
  return counts;
}();

constexpr std::array<std::string_view, ALIAS_MARKERS.size()> MARKER_FIRST_WORDS = [] {
  std::array<std::string_view, ALIAS_MARKERS.size()> first_words{};
  for (std::size_t m = 0; m < ALIAS_MARKERS.size(); ++m)
    first_words[m] = ALIAS_MARKERS[m].substr(0, ALIAS_MARKERS[m].find(' '));
  return first_words;
}();

// Length in words of the first marker that starts at word i, or 0.
std::size_t marker_length_at(const Words& words, std::size_t i) {
  for (std::size_t m = 0; m < ALIAS_MARKERS.size(); ++m) {
    const std::size_t length = MARKER_WORD_COUNTS[m];
    if (words[i] == MARKER_FIRST_WORDS[m] && i + length <= words.size() &&
        variant_words::words_match_phrase(words, i, ALIAS_MARKERS[m]))
      return length;
  }
  return 0;
}

// The bytes a marker's first word starts with.
constexpr std::array<bool, 256> MARKER_FIRST_BYTES = [] {
  std::array<bool, 256> bytes{};
  for (std::string_view word : MARKER_FIRST_WORDS)
    bytes[static_cast<unsigned char>(word[0])] = true;
  return bytes;
}();

// Whether a folded text (words apart by single spaces) has three words or more and a word that
// starts some marker: every other text has no marker variants, and needs no word list.
bool may_hold_marker(std::string_view folded) {
  std::size_t words = 0;
  bool first_word = false;
  std::size_t start = 0;
  while (start < folded.size()) {
    std::size_t end = folded.find(' ', start);
    if (end == std::string_view::npos) end = folded.size();
    ++words;
    const std::string_view word = folded.substr(start, end - start);
    if (!first_word && !word.empty() && MARKER_FIRST_BYTES[static_cast<unsigned char>(word[0])])
      first_word = std::find(MARKER_FIRST_WORDS.begin(), MARKER_FIRST_WORDS.end(), word) !=
                   MARKER_FIRST_WORDS.end();
    start = end + 1;
  }
  return words >= 3 && first_word;
}

std::vector<std::string> alias_marker_variants_of_fold(const std::string& folded_input) {
  const Words words = split_white_space(folded_input);
  if (words.size() < 3) return {};
  VariantSet set;
  // Every marker occurrence splits the whole word list again, markers inside markers included.
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::size_t length = marker_length_at(words, i);
    if (length == 0) continue;
    alias_marker_side_variants(words, 0, i, folded_input, set);
    alias_marker_side_variants(words, i + length, words.size(), folded_input, set);
  }
  return std::move(set).take_sorted(folded_input);
}

}  // namespace

bool is_company_filler_word(std::string_view word) { return contains(COMPANY_FILLER_WORDS, word); }

bool is_meaningful_alias_side(std::string_view text) {
  return is_meaningful(text, [](std::string_view word) {
    return !is_company_filler_word(word) && !contains(ALIAS_MARKER_WORDS, word);
  });
}

bool is_meaningful_variant(std::string_view text) {
  return is_meaningful(text, [](std::string_view word) { return !is_company_filler_word(word); });
}

std::vector<std::string> alias_marker_variants(std::string_view text) {
  return alias_marker_variants_of_fold(fold(text));
}

std::vector<std::string> alias_marker_variants(const PreparedName& name) {
  if (!may_hold_marker(name.folded)) return {};
  return alias_marker_variants_of_fold(name.folded);
}

std::optional<std::vector<std::string>> parenthetical_parts(std::string_view text) {
  // Without an opening parenthesis there is never a part (an empty text included).
  if (text.find('(') == std::string_view::npos) return std::nullopt;
  std::size_t depth = 0;
  bool opened = false;
  std::string outside;
  std::string inner;
  std::vector<std::string> parts;
  // Parentheses are ASCII, so walking bytes keeps every other character whole.
  for (char c : text) {
    if (c == '(') {
      if (depth == 0) {
        opened = true;
        inner.clear();
      } else {
        inner.push_back(c);
      }
      ++depth;
    } else if (c == ')') {
      if (depth == 0) return std::nullopt;
      if (depth == 1) {
        const std::string_view trimmed = trim_white_space(inner);
        if (!trimmed.empty()) parts.emplace_back(trimmed);
        inner.clear();
      } else {
        inner.push_back(c);
      }
      --depth;
    } else {
      (depth > 0 ? inner : outside).push_back(c);
    }
  }
  if (depth != 0 || !opened || parts.empty()) return std::nullopt;
  const std::string_view trimmed_outside = trim_white_space(outside);
  if (!trimmed_outside.empty()) parts.emplace(parts.begin(), trimmed_outside);
  return parts;
}

std::vector<std::string> parenthetical_variants(std::string_view text) {
  const auto parts = parenthetical_parts(text);
  if (!parts) return {};
  const std::string folded_input = fold(text);
  VariantSet set;
  for (const std::string& part : *parts) {
    add_name_variant_candidate(fold(part), folded_input, set);
    for (auto variant : {joined_apostrophe_variant(part), joined_punctuation_variant(part),
                         ampersand_variant(part)})
      if (variant) add_name_variant_candidate(*variant, folded_input, set);
    for (const std::string& variant : legal_form_variants(part))
      add_name_variant_candidate(variant, folded_input, set);
  }
  return std::move(set).take_sorted(folded_input);
}

std::vector<std::string> embedded_alias_variants(std::string_view text) {
  std::vector<std::string> variants = parenthetical_variants(text);
  std::vector<std::string> marker_variants = alias_marker_variants(text);
  if (marker_variants.empty()) return variants;
  const std::size_t middle = variants.size();
  variants.insert(variants.end(), std::make_move_iterator(marker_variants.begin()),
                  std::make_move_iterator(marker_variants.end()));
  std::inplace_merge(variants.begin(), variants.begin() + static_cast<std::ptrdiff_t>(middle),
                     variants.end());
  variants.erase(std::unique(variants.begin(), variants.end()), variants.end());
  return variants;
}

}  // namespace korrimel::core
