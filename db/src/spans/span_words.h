// SpanWords: the word table of one span search, made once per text and then only read: the
// text folded and split (its tokens, the context of every span), the written word of each token
// (its case), and per token what the rules ask of it: a word in capitals, a function word that
// names nothing where it stands, a number written as a quantity, the ending after an apostrophe,
// how far an ordinary English word reaches and whether its case says nothing
// (ordinary_word_spans.h); and the decimals and codes the text writes (numbered_names.h).
//
// The views point into the object's own strings and the caller's text, which must outlive it; it
// can be neither copied nor moved. Any thread may read it.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "resolve/context_text.h"
#include "spans/numbered_names.h"
#include "spans/ordinary_word_spans.h"
#include "spans/written_words.h"

namespace korrimel::catalog {

class SpanWords {
 public:
  explicit SpanWords(std::string_view text);
  SpanWords(const SpanWords&) = delete;
  SpanWords& operator=(const SpanWords&) = delete;

  // The caller's text as given.
  std::string_view text() const { return whole_.text; }
  // The whole text folded and split once: the context text of every span.
  const ContextText& whole() const { return whole_; }
  // The words of the folded text.
  std::span<const std::string_view> tokens() const { return whole_.words; }
  const WrittenWords& written() const { return written_; }

  // Per token: names no value where it stands (a function word, a quantity, a clitic).
  const std::vector<bool>& silent() const { return silent_; }
  // Per token: written in capitals in a text with small letters ('IT', 'CAT').
  const std::vector<bool>& capitals() const { return capitals_; }
  // Per token: the 's of "kumar's", the 't of "haven't".
  const std::vector<bool>& clitics() const { return clitics_; }
  // Per token: how far it reaches as an ordinary English word.
  const std::vector<WordReach>& reach() const { return reach_; }
  // Per token: its case says nothing of whether it names a value (caseless_words).
  const std::vector<bool>& caseless() const { return caseless_; }
  // Per token: written with a capital as one name with the next token (joined_capitals).
  const std::vector<bool>& joined_capitals() const { return joined_capitals_; }
  // The decimals the text writes, each the run of tokens it folds to ('7 1' of "7.1").
  const std::vector<WrittenDecimal>& decimals() const { return decimals_; }
  // The codes the text writes as one word, each the run of tokens it folds to ('tk 5173' of
  // "TK-5173").
  const std::vector<WrittenDecimal>& codes() const { return codes_; }

  // The span (folded words joined by spaces) stands in the text, and at every place it stands
  // some word of it is flagged (`flags` holds one flag per token).
  bool flagged_at_every_place(std::string_view span, const std::vector<bool>& flags) const;

 private:
  ContextText whole_;
  WrittenWords written_;
  std::vector<bool> capitals_;
  std::vector<bool> silent_;
  std::vector<bool> clitics_;
  std::vector<WordReach> reach_;
  std::vector<bool> caseless_;
  std::vector<bool> joined_capitals_;
  std::vector<WrittenDecimal> decimals_;
  std::vector<WrittenDecimal> codes_;
};

}  // namespace korrimel::catalog
