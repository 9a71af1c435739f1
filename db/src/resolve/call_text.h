// CallText: the texts of one catalog resolution, folded and split once per call. A resolution
// compares the matched text and the context text with every candidate of every field; what
// depends on those two texts alone is derived here once and then only read. The context side is
// a ContextText, owned for a single resolution or shared by the spans of one search; the
// context_* members are views of it.
//
// The views point into the object's own strings and into the ContextText, so it can be neither
// copied nor moved; build it in place and keep it (and a shared ContextText) alive for the call.
// Read-only after construction; any thread may read it.
#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "korrimel/core/normalize/qualifier.h"
#include "resolve/context_text.h"

namespace korrimel::catalog {

// The part of the context text whose numbers, qualifier numbers and letter-digit codes a
// candidate is checked against: views into the CallText that holds it.
struct NumberContext {
  std::string_view folded;
  std::span<const std::string_view> digit_groups;
  std::span<const core::QualifierNumberPair> qualifier_pairs;
  bool has_code_parts = false;
};

class CallText {
 private:
  // Set when the context text was given as a string; declared first so that the views below can
  // point into it.
  std::unique_ptr<const ContextText> owned_context_;

 public:
  // Both texts must outlive the object: the unfolded forms are kept as views.
  CallText(std::string_view matched, std::string_view context);
  // Shares a context derived once; it must outlive the object.
  CallText(std::string_view matched, const ContextText& context);
  CallText(const CallText&) = delete;
  CallText& operator=(const CallText&) = delete;

  const ContextText& whole_context;
  std::string_view matched;  // as the caller gave it
  std::string_view context;  // as the caller gave it
  std::string matched_folded;
  const std::string& context_folded;
  std::vector<std::string_view> matched_words;  // words of matched_folded
  const std::vector<std::string_view>& context_words;
  std::vector<std::string_view> matched_article_free;
  const std::vector<std::string_view>& context_article_free;
  std::vector<std::string_view> matched_significant;
  std::vector<std::string_view> matched_digit_groups;
  const std::vector<std::string_view>& context_digit_groups;
  std::vector<core::QualifierNumberPair> matched_qualifier_pairs;
  const std::vector<core::QualifierNumberPair>& context_qualifier_pairs;
  bool context_has_code_parts;  // a letter-digit code such as 'b12' or 'box 5 kg'

  std::size_t matched_raw_word_count = 0;  // words of the unfolded matched text
  // A negation marker stands in the matched text or negates it within its clause where it
  // stands in the context text (negated_clause.h); in the context text, where the matched text is
  // all of it or stands nowhere in it. Whatever the value: negated_through also reads the words of
  // the value.
  bool context_negated;
  bool context_mentions_code;  // a code word (sku, ticker ...) stands in it
  // One or two words holding a digit or fewer than six characters besides the space.
  bool matched_is_short = false;
  bool matched_has_digit = false;
  // Where the numbers that may contradict a value stand: the matched text with one word on each
  // side, for each place it stands in the context text (a number elsewhere in a sentence says
  // nothing about a value named elsewhere); the whole context when the matched text is the whole
  // context or does not stand in it word for word.
  std::vector<NumberContext> number_contexts;

  // context_negated, or a marker negates within its clause the value's own words that run on
  // from the matched text on either side, the run no longer than `reach` words: the span 'pet'
  // of 'Oakmere Pet Clinic' is negated in 'fake oakmere pet clinic' and in 'oakmere pet clinic
  // does not exist' as the whole name is.
  bool negated_through(std::span<const std::string_view> value_words, std::size_t reach) const;

 private:
  CallText(std::string_view matched, std::unique_ptr<const ContextText>&& owned);
  CallText(std::string_view matched, const ContextText& context,
           std::unique_ptr<const ContextText>&& owned);

  // The words around one place of the matched text, folded and split like a context text.
  struct Window {
    explicit Window(std::string words);
    std::string folded;
    std::vector<std::string_view> digit_groups;
    std::vector<core::QualifierNumberPair> qualifier_pairs;
    bool has_code_parts = false;
  };
  std::deque<Window> windows_;  // grows in place: number_contexts point into it
  // Where the matched words stand in the context; read only where it holds a number or a negation
  // marker.
  std::vector<std::size_t> matched_places_;
};

}  // namespace korrimel::catalog
