// fold_text: the one text normalization that every comparison in the system goes through.
// A "folded" text always means all four options on; snapshots store folded texts, so the result
// must never change for a given input.
#pragma once

#include <string>
#include <string_view>

namespace korrimel::core {

struct FoldOptions {
  bool strip_diacritics = true;      // special Latin letters, NFKD, drop combining marks, NFC
  bool lowercase = true;             // full Unicode lowercase (root locale, Final_Sigma)
  bool punctuation_to_space = true;  // neither alphanumeric nor White_Space becomes U+0020
  bool collapse_whitespace = true;   // White_Space runs become one U+0020, ends trimmed

  static constexpr FoldOptions all() { return {}; }
};

// Pure and infallible. Not idempotent: fold("Ǿ") is "ø", whose fold is "o".
std::string fold_text(const FoldOptions& options, std::string_view text);

// fold_text with all four options on.
inline std::string fold(std::string_view text) { return fold_text(FoldOptions::all(), text); }

}  // namespace korrimel::core
