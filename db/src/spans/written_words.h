// The words of a text as written, one for each token of its fold: what the letter case of a token
// says is read from them. Pure.
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace korrimel::catalog {

struct WrittenToken {
  std::string_view word;  // the written word the token was folded from, a view into the text
  bool opens_sentence;    // the word opens the text or follows one that ends a sentence
};

// One per token, in order: folding the text's written words one by one gives the tokens. Empty
// when it does not, so no token can be traced to its written word.
std::vector<WrittenToken> written_tokens(std::string_view text,
                                         std::span<const std::string_view> tokens);

}  // namespace korrimel::catalog
