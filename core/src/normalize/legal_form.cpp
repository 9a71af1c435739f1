#include "korrimel/core/normalize/legal_form.h"

#include <algorithm>
#include <optional>

#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/normalize/punctuation_variants.h"
#include "korrimel/core/unicode.h"
#include "normalize/variant_words.h"

namespace korrimel::core {
namespace {

using variant_words::VariantSet;
using variant_words::Words;

// Index of the first form of each group, and one past the last form of the last group.
constexpr std::array<std::size_t, LEGAL_FORM_GROUP_COUNT + 1> GROUP_STARTS = [] {
  std::array<std::size_t, LEGAL_FORM_GROUP_COUNT + 1> starts{};
  std::size_t group = 0;
  for (std::size_t i = 0; i < LEGAL_FORM_GROUPS.size(); ++i)
    while (group <= LEGAL_FORM_GROUPS[i].group) starts[group++] = i;
  starts[LEGAL_FORM_GROUP_COUNT] = LEGAL_FORM_GROUPS.size();
  return starts;
}();

struct ProductContext {
  const Words& words;
  std::size_t stem_length;
  std::string_view folded;
  VariantSet& set;
  std::size_t combinations = 0;
};

void emit_token_variant(const Words& words, std::size_t from, std::size_t to,
                        const std::vector<std::string_view>& form_words, std::string_view folded,
                        VariantSet& set) {
  if (from >= to) return;
  std::string variant = variant_words::join_words(words, from, to);
  for (std::string_view form : form_words) {
    variant.push_back(' ');
    variant += form;
  }
  if (variant != folded) set.insert(std::move(variant));
}

void expand_legal_form_product(const std::vector<std::size_t>& matched, std::size_t depth,
                               std::vector<std::string_view>& chosen, ProductContext& context) {
  if (context.combinations >= LEGAL_FORM_COMBINATION_LIMIT) return;
  if (depth == matched.size()) {
    ++context.combinations;
    emit_token_variant(context.words, 0, context.stem_length, chosen, context.folded, context.set);
    if (context.words.front() == "the")
      emit_token_variant(context.words, 1, context.stem_length, chosen, context.folded, context.set);
    return;
  }
  const std::size_t group = matched[depth];
  for (std::size_t f = GROUP_STARTS[group]; f < GROUP_STARTS[group + 1]; ++f) {
    chosen.push_back(LEGAL_FORM_GROUPS[f].words);
    expand_legal_form_product(matched, depth + 1, chosen, context);
    chosen.pop_back();
  }
}

// The longest form (the earliest among equally long ones) that the words before `end` end in.
std::optional<std::size_t> longest_trailing_form(const Words& words, std::size_t end) {
  std::optional<std::size_t> best;
  std::size_t best_length = 0;
  for (std::size_t f = 0; f < LEGAL_FORM_GROUPS.size(); ++f) {
    const std::string_view form = LEGAL_FORM_GROUPS[f].words;
    // Compare the last word first: it rejects almost every form at once.
    const std::size_t last_space = form.rfind(' ');
    const std::string_view last_word =
        last_space == std::string_view::npos ? form : form.substr(last_space + 1);
    if (words[end - 1] != last_word) continue;
    const std::size_t length = variant_words::phrase_word_count(form);
    if (length > end || length <= best_length) continue;
    if (!variant_words::words_match_phrase(words, end - length, form)) continue;
    best = f;
    best_length = length;
  }
  return best;
}

void legal_form_group_variants(std::string_view folded, VariantSet& set) {
  const Words words = split_white_space(folded);
  std::size_t end = words.size();
  std::vector<std::size_t> matched;
  while (end > 0) {
    const auto form = longest_trailing_form(words, end);
    if (!form) break;
    matched.push_back(LEGAL_FORM_GROUPS[*form].group);
    end -= variant_words::phrase_word_count(LEGAL_FORM_GROUPS[*form].words);
  }
  if (matched.empty() || end == 0) return;
  std::reverse(matched.begin(), matched.end());
  std::vector<std::string_view> chosen;
  ProductContext context{words, end, folded, set};
  expand_legal_form_product(matched, 0, chosen, context);
}

// The text without White_Space at its end.
std::string_view trim_end_white_space(std::string_view text) {
  std::size_t end = 0;
  for (std::size_t i = 0; i < text.size();) {
    const char32_t c = next_scalar(text, i);
    if (!is_white_space(c)) end = i;
  }
  return text.substr(0, end);
}

// The character that ends just before byte position `pos` (a character boundary above 0).
char32_t scalar_before(std::string_view text, std::size_t pos) {
  std::size_t start = pos - 1;
  while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
  return next_scalar(text, start);
}

bool ends_with_ascii_case_insensitive(std::string_view text, std::string_view suffix) {
  if (suffix.size() > text.size()) return false;
  const std::string_view tail = text.substr(text.size() - suffix.size());
  for (std::size_t i = 0; i < suffix.size(); ++i)
    if (ascii_lower(tail[i]) != ascii_lower(suffix[i])) return false;
  return true;
}

// Byte position where the first qualifying raw form of the row starts, if any: the form must
// end the text and be the whole text or follow white space.
std::optional<std::size_t> punctuated_form_start(std::string_view trimmed,
                                                 const PunctuatedLegalForm& row) {
  for (std::string_view raw : row.raw_forms) {
    if (!ends_with_ascii_case_insensitive(trimmed, raw)) continue;
    const std::size_t start = trimmed.size() - raw.size();
    // Every raw form starts with an ASCII letter, so `start` is a character boundary.
    if (start == 0 || is_white_space(scalar_before(trimmed, start))) return start;
  }
  return std::nullopt;
}

void punctuated_legal_form_variants(std::string_view name, std::string_view folded,
                                    VariantSet& set) {
  const std::string_view trimmed = trim_end_white_space(name);
  for (const auto& row : PUNCTUATED_LEGAL_FORMS) {
    const auto start = punctuated_form_start(trimmed, row);
    if (!start) continue;
    const std::string stem = fold(trimmed.substr(0, *start));
    if (stem.empty()) continue;
    const Words stem_words = split_white_space(stem);
    const bool drop_the = stem_words.size() >= 2 && stem_words.front() == "the";
    for (std::string_view replacement : row.replacements) {
      for (std::size_t from = 0; from <= (drop_the ? 1u : 0u); ++from) {
        std::string variant = variant_words::join_words(stem_words, from, stem_words.size());
        variant.push_back(' ');
        variant += replacement;
        if (variant != folded) set.insert(std::move(variant));
      }
    }
  }
}

}  // namespace

std::vector<std::string> legal_form_variants(std::string_view name) {
  const std::string folded = fold(name);
  VariantSet set;
  legal_form_group_variants(folded, set);
  punctuated_legal_form_variants(name, folded, set);
  // Only the legal-form variants of these rewrites are kept, not the rewrites themselves.
  for (auto variant : {joined_apostrophe_variant(name), joined_punctuation_variant(name),
                       ampersand_variant(name)})
    if (variant) legal_form_group_variants(*variant, set);
  return std::move(set).take_sorted(folded);
}

}  // namespace korrimel::core
