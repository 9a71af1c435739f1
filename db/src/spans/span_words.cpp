#include "spans/span_words.h"

#include <utility>

#include "spans/clitic_words.h"
#include "spans/function_word_spans.h"
#include "spans/quantity_numbers.h"

namespace korrimel::catalog {

SpanWords::SpanWords(std::string_view text)
    : whole_(text), written_(written_words(text, whole_.words)) {
  const std::span<const std::string_view> words = tokens();
  silent_ = silent_function_words(text, words, written_);
  const std::vector<bool> quantities = quantity_numbers(words, written_);
  clitics_ = clitic_tokens(words, written_);
  for (std::size_t i = 0; i < words.size(); ++i)
    silent_[i] = silent_[i] || quantities[i] || clitics_[i];
  std::vector<WordReach> by_case = reach_by_case(text, words, written_);
  caseless_ = caseless_words(by_case);
  reach_ = ordinary_word_reach(words, std::move(by_case));
}

}  // namespace korrimel::catalog
