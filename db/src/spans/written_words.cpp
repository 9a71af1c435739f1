#include "spans/written_words.h"

#include <string>

#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/unicode.h"

namespace korrimel::catalog {
namespace {

// The word ends in '.', '?' or '!', perhaps inside closing quotes or brackets.
bool ends_sentence(std::string_view word) {
  while (!word.empty() && std::string_view("\"')]").find(word.back()) != std::string_view::npos)
    word.remove_suffix(1);
  return !word.empty() && std::string_view(".?!").find(word.back()) != std::string_view::npos;
}

}  // namespace

std::vector<WrittenToken> written_tokens(std::string_view text,
                                         std::span<const std::string_view> tokens) {
  std::vector<WrittenToken> written;
  written.reserve(tokens.size());
  bool traced = true, opens = true;
  core::for_each_white_space_word(text, [&](std::string_view word) {
    const std::string folded = core::fold(word);
    core::for_each_white_space_word(folded, [&](std::string_view token) {
      traced = traced && written.size() < tokens.size() && tokens[written.size()] == token;
      if (traced) written.push_back({word, opens});
    });
    opens = ends_sentence(word);
  });
  if (!traced || written.size() != tokens.size()) written.clear();
  return written;
}

}  // namespace korrimel::catalog
