// The words of a text as written, each with the tokens it folds to, so that a rule over the
// folded tokens can read how a word was written: its letter case, whether it opens a sentence, a
// '%' or a '$' that folding drops. Pure.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace korrimel::catalog {

struct WrittenWord {
  std::string_view text;        // a view of the text, between runs of white space
  std::size_t first_token = 0;  // its tokens are tokens[first_token, first_token + token_count)
  std::size_t token_count = 0;  // none for a word that folds away ('%', '-')
  bool opens_sentence = false;  // it opens the text or follows a word that ends a sentence
};

// The written words of `text` in order, when folding them one by one gives `tokens` (the words of
// the folded text); none when it does not, so no token can be traced to its written word.
// The written words of a text, or none when its tokens cannot be traced to them.
using WrittenWords = std::optional<std::vector<WrittenWord>>;

std::optional<std::vector<WrittenWord>> written_words(std::string_view text,
                                                      std::span<const std::string_view> tokens);

// The written word of each token, in token order: `words` as written_words gives them for
// `token_count` tokens.
std::vector<const WrittenWord*> word_of_each_token(const std::vector<WrittenWord>& words,
                                                   std::size_t token_count);

}  // namespace korrimel::catalog
