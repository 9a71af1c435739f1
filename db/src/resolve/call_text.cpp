#include "resolve/call_text.h"

#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/unicode.h"
#include "resolve/agreement.h"

namespace korrimel::catalog {
namespace {

bool has_ascii_digit(std::string_view text) {
  for (char c : text)
    if (core::is_ascii_digit(c)) return true;
  return false;
}

}  // namespace

CallText::CallText(std::string_view matched_text, std::string_view context_text)
    : CallText(matched_text, std::make_unique<const ContextText>(context_text)) {}

CallText::CallText(std::string_view matched_text, const ContextText& shared)
    : CallText(matched_text, shared, nullptr) {}

CallText::CallText(std::string_view matched_text, std::unique_ptr<const ContextText>&& owned)
    : CallText(matched_text, *owned, std::move(owned)) {}

CallText::CallText(std::string_view matched_text, const ContextText& whole,
                   std::unique_ptr<const ContextText>&& owned)
    : owned_context_(std::move(owned)),
      whole_context(whole),
      matched(matched_text),
      context(whole.text),
      matched_folded(core::fold(matched_text)),
      context_folded(whole.folded),
      context_words(whole.words),
      context_article_free(whole.article_free),
      context_digit_groups(whole.digit_groups),
      context_qualifier_pairs(whole.qualifier_pairs),
      context_has_code_parts(whole.has_code_parts),
      context_negated(whole.negated),
      context_mentions_code(whole.mentions_code) {
  matched_words = core::split_white_space(matched_folded);
  matched_article_free = article_free_tokens(matched_folded);
  matched_significant = significant_tokens(matched_folded);
  matched_digit_groups = digit_groups(matched_folded);
  matched_qualifier_pairs = core::qualifier_number_pairs(matched_folded);
  core::for_each_white_space_word(matched, [&](std::string_view) { ++matched_raw_word_count; });
  if (matched_words.size() == 1 || matched_words.size() == 2) {
    std::size_t joined_chars = 0;
    for (std::string_view word : matched_words) joined_chars += core::scalar_count(word);
    matched_is_short = has_ascii_digit(matched_folded) || joined_chars < 6;
  }
}

}  // namespace korrimel::catalog
