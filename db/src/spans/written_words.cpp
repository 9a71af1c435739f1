/*
 * Traces each word of the raw text to the tokens that folding it alone gives, matched in order
 * against the given tokens. A word opens a sentence when the word before it ends in sentence
 * punctuation. word_of_each_token turns the result into one pointer per token.
 */
#include "spans/written_words.h"

#include <algorithm>
#include <string>

#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/unicode.h"

namespace korrimel::catalog {
namespace {

// The word ends in '.', '?' or '!', perhaps inside closing quotes or brackets.
bool ends_sentence(std::string_view word) {
  // Strips closing quotes and brackets, so `end.")` is checked as `end.`.
  while (!word.empty() && std::string_view("\"')]").find(word.back()) != std::string_view::npos)
    word.remove_suffix(1);
  return !word.empty() && std::string_view(".?!").find(word.back()) != std::string_view::npos;
}

}  // namespace

std::optional<std::vector<WrittenWord>> written_words(std::string_view text,
                                                      std::span<const std::string_view> tokens) {
  std::vector<WrittenWord> words;
  std::size_t next = 0;
  // opens starts true, so the first word opens the text.
  bool traced = true, opens = true;
  core::for_each_white_space_word(text, [&](std::string_view word) {
    // After the first mismatch the remaining words are skipped.
    if (!traced) return;
    WrittenWord written{word, next, 0, opens};
    const std::string folded = core::fold(word);
    core::for_each_white_space_word(folded, [&](std::string_view token) {
      // The bound check covers a word folding to more tokens than are left; next still advances,
      // so the count check below fails.
      traced = traced && next < tokens.size() && tokens[next] == token;
      ++next;
      ++written.token_count;
    });
    words.push_back(written);
    opens = ends_sentence(word);
  });
  // Fails on any differing token or when fewer tokens are traced than given.
  if (!traced || next != tokens.size()) return std::nullopt;
  return words;
}

std::vector<const WrittenWord*> word_of_each_token(const std::vector<WrittenWord>& words,
                                                   std::size_t token_count) {
  // The pointers point into `words`, which must outlive the result; a word that folds away fills
  // no slot.
  std::vector<const WrittenWord*> of_token(token_count, nullptr);
  for (const WrittenWord& word : words)
    std::fill_n(of_token.begin() + static_cast<std::ptrdiff_t>(word.first_token), word.token_count,
                &word);
  return of_token;
}

}  // namespace korrimel::catalog
