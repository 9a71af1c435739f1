// The codes of a candidate text that the phonetic, Soundex and initialism features compare with
// the query's: derived once per indexed value, so that a query meeting the value does not derive
// them again. Plain bytes, 26 per text.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "korrimel/core/normalize/initialism.h"

namespace korrimel::core {

struct CandidateCodes {
  // Each code is zero-padded; none of them contains a zero byte.
  std::array<char, 4> metaphone_primary{};    // of the text's last token
  std::array<char, 4> metaphone_alternate{};  // of the text's last token
  std::array<char, 4> soundex{};              // of the whole text
  // initialism_token_letters of the text, cut after MAX_ACRONYM_KEY_BYTES bytes.
  std::array<char, MAX_ACRONYM_KEY_BYTES> initialism_letters{};
  std::uint8_t initialism_letters_size = 0;
  bool has_token = false;  // the text has a token (else its phonetic feature is 0)

  // The codes of `text`.
  static CandidateCodes of(std::string_view text);

  friend bool operator==(const CandidateCodes&, const CandidateCodes&) = default;

  std::string_view primary() const { return view(metaphone_primary); }
  std::string_view alternate() const { return view(metaphone_alternate); }
  std::string_view soundex_code() const { return view(soundex); }
  std::string_view letters() const {
    return std::string_view(initialism_letters.data(), initialism_letters_size);
  }

 private:
  static std::string_view view(const std::array<char, 4>& code) {
    std::size_t size = 0;
    while (size < code.size() && code[size] != 0) ++size;
    return std::string_view(code.data(), size);
  }
};

}  // namespace korrimel::core
