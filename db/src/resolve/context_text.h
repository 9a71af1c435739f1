// ContextText: the context text of a resolution, folded and split once. A span search resolves
// many spans against one whole text, so what depends on that text alone is derived once per
// search and shared by the CallText of every span.
//
// The views point into the object's own string, so it can be neither copied nor moved; build it
// in place and keep it alive while any CallText reads it. Read-only after construction; any
// thread may read it.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "korrimel/core/normalize/qualifier.h"
#include "resolve/word_tally.h"

namespace korrimel::catalog {

class ContextText {
 public:
  // The text must outlive the object: the unfolded form is kept as a view.
  explicit ContextText(std::string_view text);
  ContextText(const ContextText&) = delete;
  ContextText& operator=(const ContextText&) = delete;

  std::string_view text;  // as the caller gave it
  std::string folded;
  std::vector<std::string_view> words;  // words of folded
  std::vector<std::string_view> article_free;
  WordTally article_free_tally;  // counts article_free
  std::vector<std::string_view> digit_groups;
  std::vector<core::QualifierNumberPair> qualifier_pairs;
  bool has_code_parts = false;  // a letter-digit code such as 'b12' or 'box 5 kg'
  // A negation marker, or a denial written with an apostrophe, stands in the text.
  bool negated = false;
  // Where negated, the clause breaks between its words (negated_clause.h); else empty.
  std::vector<bool> clause_breaks;
  bool mentions_code = false;  // a code word (sku, ticker ...) stands in it
  // The folds of its words written in capitals (has_upper_case_token), sorted.
  std::vector<std::string> upper_case_words;

  // places_of(words, run), found from the places of the run's rarest word rather than by reading
  // every word: a search asks it for each of its spans.
  std::vector<std::size_t> places(std::span<const std::string_view> run) const;

 private:
  std::vector<std::size_t> by_word_;  // indexes of words, sorted by word, then by place
};

// The positions, ascending, at which `run` stands word for word in `words`; none for an empty run.
std::vector<std::size_t> places_of(std::span<const std::string_view> words,
                                   std::span<const std::string_view> run);

}  // namespace korrimel::catalog
