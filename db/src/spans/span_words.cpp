#include "spans/span_words.h"

#include "spans/clitic_words.h"
#include "spans/function_word_spans.h"
#include "spans/quantity_numbers.h"

namespace korrimel::catalog {

SpanWords::SpanWords(std::string_view text)
    : whole_(text), written_(written_words(text, whole_.words)) {
  const std::span<const std::string_view> words = tokens();
  capitals_ = tokens_in_capitals(text, words.size(), written_);
  silent_ = silent_function_words(words, capitals_);
  const std::vector<bool> quantities = quantity_numbers(words, written_);
  clitics_ = clitic_tokens(words, written_);
  for (std::size_t i = 0; i < words.size(); ++i)
    silent_[i] = silent_[i] || quantities[i] || clitics_[i];
  reach_ = ordinary_word_reach(text, words, written_);
}

}  // namespace korrimel::catalog
