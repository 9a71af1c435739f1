#include "korrimel/catalog/resolve/call_text.h"

#include "korrimel/catalog/resolve/agreement.h"
#include "korrimel/catalog/resolve/query_words.h"
#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/scoring/mismatch_guards.h"
#include "korrimel/core/unicode.h"

namespace korrimel::catalog {
namespace {

bool has_ascii_digit(std::string_view text) {
  for (char c : text)
    if (core::is_ascii_digit(c)) return true;
  return false;
}

}  // namespace

CallText::CallText(std::string_view matched_text, std::string_view context_text)
    : matched(matched_text),
      context(context_text),
      matched_folded(core::fold(matched_text)),
      context_folded(core::fold(context_text)) {
  matched_words = core::split_white_space(matched_folded);
  context_words = core::split_white_space(context_folded);
  matched_article_free = article_free_tokens(matched_folded);
  context_article_free = article_free_tokens(context_folded);
  matched_significant = significant_tokens(matched_folded);
  context_significant = significant_tokens(context_folded);
  matched_digit_groups = digit_groups(matched_folded);
  context_digit_groups = digit_groups(context_folded);
  matched_qualifier_pairs = core::qualifier_number_pairs(matched_folded);
  context_qualifier_pairs = core::qualifier_number_pairs(context_folded);
  context_has_code_parts = !core::alphanumeric_triples(context_folded).empty();
  core::for_each_white_space_word(matched, [&](std::string_view) { ++matched_raw_word_count; });
  context_negated = core::has_negation_marker(context_folded);
  context_mentions_code = mentions_code_word(context);
  if (matched_words.size() == 1 || matched_words.size() == 2) {
    std::size_t joined_chars = 0;
    for (std::string_view word : matched_words) joined_chars += core::scalar_count(word);
    matched_is_short = has_ascii_digit(matched_folded) || joined_chars < 6;
  }
}

}  // namespace korrimel::catalog
