#include "spans/written_words.h"

#include <string>

#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/unicode.h"

namespace korrimel::catalog {

std::optional<std::vector<WrittenWord>> written_words(std::string_view text,
                                                      std::span<const std::string_view> tokens) {
  std::vector<WrittenWord> words;
  std::size_t next = 0;
  bool traced = true;
  core::for_each_white_space_word(text, [&](std::string_view word) {
    if (!traced) return;
    WrittenWord written{word, next, 0};
    const std::string folded = core::fold(word);
    core::for_each_white_space_word(folded, [&](std::string_view token) {
      traced = traced && next < tokens.size() && tokens[next] == token;
      ++next;
      ++written.token_count;
    });
    words.push_back(written);
  });
  if (!traced || next != tokens.size()) return std::nullopt;
  return words;
}

}  // namespace korrimel::catalog
