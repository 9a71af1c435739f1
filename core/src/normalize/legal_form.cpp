#include "normalize/legal_form.h"

#include <algorithm>
#include <optional>

#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/unicode.h"
#include "normalize/prepared_name.h"
#include "normalize/punctuation_variants.h"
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

// The word count and the last word of each form; the last word rejects almost every form at once.
constexpr std::array<std::size_t, LEGAL_FORM_GROUPS.size()> FORM_WORD_COUNTS = [] {
  std::array<std::size_t, LEGAL_FORM_GROUPS.size()> counts{};
  for (std::size_t f = 0; f < LEGAL_FORM_GROUPS.size(); ++f)
    counts[f] = variant_words::phrase_word_count(LEGAL_FORM_GROUPS[f].words);
  return counts;
}();

constexpr std::array<std::string_view, LEGAL_FORM_GROUPS.size()> FORM_LAST_WORDS = [] {
  std::array<std::string_view, LEGAL_FORM_GROUPS.size()> last_words{};
  for (std::size_t f = 0; f < LEGAL_FORM_GROUPS.size(); ++f) {
    const std::string_view form = LEGAL_FORM_GROUPS[f].words;
    const std::size_t last_space = form.rfind(' ');
    last_words[f] = last_space == std::string_view::npos ? form : form.substr(last_space + 1);
  }
  return last_words;
}();

struct ProductContext {
  const Words& words;
  std::size_t stem_length;
  std::string_view folded;
  VariantSet& set;
};

void emit_token_variant(const Words& words, std::size_t from, std::size_t to,
                        const std::vector<std::string_view>& form_words, std::string_view folded,
                        VariantSet& set) {
  if (from >= to) return;
  // The words are views into one folded text, whose words are apart by single spaces: the stem
  // words joined are the bytes from the first to the end of the last.
  const char* const stem_begin = words[from].data();
  const std::string_view stem(stem_begin, words[to - 1].data() + words[to - 1].size() - stem_begin);
  std::size_t size = stem.size();
  for (std::string_view form : form_words) size += 1 + form.size();
  std::string variant;
  variant.reserve(size);
  variant += stem;
  for (std::string_view form : form_words) {
    variant.push_back(' ');
    variant += form;
  }
  if (variant != folded) set.insert(std::move(variant));
}

// Every combination of the forms of the matched groups, the last group turning fastest, each
// after the full stem and after the stem without a leading "the". An odometer rather than a
// recursion: a degenerate name matches as many groups as it has legal-form words.
void expand_legal_form_product(const std::vector<std::size_t>& matched, ProductContext& context) {
  std::vector<std::size_t> form_of(matched.size());
  for (std::size_t d = 0; d < matched.size(); ++d) form_of[d] = GROUP_STARTS[matched[d]];
  std::vector<std::string_view> chosen(matched.size());
  for (std::size_t combination = 0; combination < LEGAL_FORM_COMBINATION_LIMIT; ++combination) {
    for (std::size_t d = 0; d < matched.size(); ++d)
      chosen[d] = LEGAL_FORM_GROUPS[form_of[d]].words;
    emit_token_variant(context.words, 0, context.stem_length, chosen, context.folded, context.set);
    if (context.words.front() == "the")
      emit_token_variant(context.words, 1, context.stem_length, chosen, context.folded,
                         context.set);
    // Advance the last group's form, carrying into the groups before it.
    std::size_t d = matched.size();
    while (true) {
      --d;
      if (++form_of[d] < GROUP_STARTS[matched[d] + 1]) break;
      form_of[d] = GROUP_STARTS[matched[d]];
      if (d == 0) return;
    }
  }
}

// The longest form (the earliest among equally long ones) that the words before `end` end in.
// The forms in ascending order grouped by the first byte of their last word, and where each
// byte's forms start: a word is compared with the few forms whose last word starts like it.
struct FormsByLastByte {
  std::array<std::uint8_t, LEGAL_FORM_GROUPS.size()> forms{};
  std::array<std::uint8_t, 257> starts{};
};

constexpr FormsByLastByte FORMS_BY_LAST_BYTE = [] {
  FormsByLastByte table;
  std::size_t next = 0;
  for (std::size_t byte = 0; byte < 256; ++byte) {
    table.starts[byte] = static_cast<std::uint8_t>(next);
    for (std::size_t f = 0; f < LEGAL_FORM_GROUPS.size(); ++f)
      if (static_cast<unsigned char>(FORM_LAST_WORDS[f][0]) == byte)
        table.forms[next++] = static_cast<std::uint8_t>(f);
  }
  table.starts[256] = static_cast<std::uint8_t>(next);
  return table;
}();

// The forms whose last word is `word`, each of them in ascending order, by calling visit(f).
template <typename Visit>
void for_each_form_ending_in(std::string_view word, Visit&& visit) {
  if (word.empty()) return;
  const auto byte = static_cast<unsigned char>(word[0]);
  for (std::size_t i = FORMS_BY_LAST_BYTE.starts[byte]; i < FORMS_BY_LAST_BYTE.starts[byte + 1];
       ++i) {
    const std::size_t f = FORMS_BY_LAST_BYTE.forms[i];
    if (FORM_LAST_WORDS[f] == word) visit(f);
  }
}

std::optional<std::size_t> longest_trailing_form(const Words& words, std::size_t end) {
  std::optional<std::size_t> best;
  std::size_t best_length = 0;
  for_each_form_ending_in(words[end - 1], [&](std::size_t f) {
    const std::size_t length = FORM_WORD_COUNTS[f];
    if (length > end || length <= best_length) return;
    if (!variant_words::words_match_phrase(words, end - length, LEGAL_FORM_GROUPS[f].words)) return;
    best = f;
    best_length = length;
  });
  return best;
}

// The words of a folded text, which are apart by single spaces.
Words folded_words(std::string_view folded) {
  Words words;
  if (folded.empty()) return words;
  words.reserve(static_cast<std::size_t>(std::count(folded.begin(), folded.end(), ' ')) + 1);
  std::size_t start = 0;
  while (true) {
    const std::size_t end = folded.find(' ', start);
    if (end == std::string_view::npos) break;
    words.push_back(folded.substr(start, end - start));
    start = end + 1;
  }
  words.push_back(folded.substr(start));
  return words;
}

// `folded` is a folded text: the fold of a name, or of a rewrite of it.
void legal_form_group_variants(std::string_view folded, VariantSet& set) {
  const Words words = folded_words(folded);
  std::size_t end = words.size();
  std::vector<std::size_t> matched;
  while (end > 0) {
    const auto form = longest_trailing_form(words, end);
    if (!form) break;
    matched.push_back(LEGAL_FORM_GROUPS[*form].group);
    end -= FORM_WORD_COUNTS[*form];
  }
  if (matched.empty() || end == 0) return;
  std::reverse(matched.begin(), matched.end());
  ProductContext context{words, end, folded, set};
  expand_legal_form_product(matched, context);
}

// Whether the last word of a folded text (words apart by single spaces) is the last word of some
// form: a text whose last word is none has no trailing form, and needs no word list.
bool may_end_in_form(std::string_view folded) {
  const std::size_t last_space = folded.rfind(' ');
  const std::string_view last =
      last_space == std::string_view::npos ? folded : folded.substr(last_space + 1);
  bool found = false;
  for_each_form_ending_in(last, [&found](std::size_t) { found = true; });
  return found;
}

// The text without White_Space at its end. Trailing ASCII white space goes at once; only a
// non-ASCII last character needs the text decoded from the start.
std::string_view trim_end_white_space(std::string_view text) {
  std::size_t end = text.size();
  const auto is_ascii_byte = [&text](std::size_t i) {
    return static_cast<unsigned char>(text[i]) < 0x80;
  };
  while (end > 0 && is_ascii_byte(end - 1) && is_white_space(static_cast<char32_t>(text[end - 1])))
    --end;
  if (end == 0 || is_ascii_byte(end - 1)) return text.substr(0, end);
  const std::string_view rest = text.substr(0, end);
  end = 0;
  for (std::size_t i = 0; i < rest.size();) {
    const char32_t c = next_scalar(rest, i);
    if (!is_white_space(c)) end = i;
  }
  return rest.substr(0, end);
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

// Every punctuated form holds a '.' or a '/' among its last three bytes, which case does not
// change: a name without one there ends in none of them.
constexpr std::size_t MARK_WINDOW = 3;
constexpr bool has_mark_near_end(std::string_view text) {
  const std::size_t from = text.size() > MARK_WINDOW ? text.size() - MARK_WINDOW : 0;
  return text.find_first_of("./", from) != std::string_view::npos;
}
static_assert(std::ranges::all_of(PUNCTUATED_LEGAL_FORMS, [](const PunctuatedLegalForm& row) {
  return std::ranges::all_of(row.raw_forms, has_mark_near_end);
}));

void punctuated_legal_form_variants(std::string_view name, std::string_view folded,
                                    VariantSet& set) {
  const std::string_view trimmed = trim_end_white_space(name);
  if (!has_mark_near_end(trimmed)) return;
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
  for (auto variant :
       {joined_apostrophe_variant(name), joined_punctuation_variant(name), ampersand_variant(name)})
    if (variant) legal_form_group_variants(*variant, set);
  return std::move(set).take_sorted(folded);
}

std::vector<std::string> legal_form_variants(const PreparedName& name) {
  VariantSet set;
  // The fold and the rewrites are folded texts, which the quick reject reads.
  if (may_end_in_form(name.folded)) legal_form_group_variants(name.folded, set);
  punctuated_legal_form_variants(name.name, name.folded, set);
  for (const auto* variant : {&name.joined_apostrophe, &name.joined_punctuation, &name.ampersand})
    if (*variant && may_end_in_form(**variant)) legal_form_group_variants(**variant, set);
  return std::move(set).take_sorted(name.folded);
}

}  // namespace korrimel::core
