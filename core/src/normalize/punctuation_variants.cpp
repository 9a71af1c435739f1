/*
 * Produces the run-together, spelled-out and collapsed-initials rewrites of a name. Each joining
 * rewrite first scans the bytes for one that could start a member of its set, then decodes the
 * text to scalars, drops the members flanked by alphanumerics and folds the result. It returns
 * none when nothing was dropped or the fold is empty. The joined-punctuation rewrite also returns
 * none when the fold of the unchanged text has a code key.
 */
#include "normalize/punctuation_variants.h"

#include <algorithm>
#include <vector>

#include "korrimel/core/normalize/code_key.h"
#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/unicode.h"

namespace korrimel::core {
namespace {

// The bytes that may start a member of a set: its ASCII members and the UTF-8 lead bytes of the
// others (U+02BC: 0xCA; U+2010-U+2019 and U+2212: 0xE2). A text without any of them has nothing to
// join, which a table lookup per byte tells cheaply.
using LeadBytes = std::array<bool, 256>;

constexpr LeadBytes make_lead_bytes(std::string_view ascii_members) {
  LeadBytes bytes{};
  for (char c : ascii_members) bytes[static_cast<unsigned char>(c)] = true;
  bytes[0xCA] = true;
  bytes[0xE2] = true;
  return bytes;
}

constexpr LeadBytes APOSTROPHE_LEAD_BYTES = make_lead_bytes("'`");
constexpr LeadBytes PUNCTUATION_LEAD_BYTES = make_lead_bytes("'`&-./");

// Only a quick reject: 0xE2 also leads many characters outside the sets, so a true result still
// needs the exact test in join_between_alphanumerics.
bool may_hold_member(std::string_view text, const LeadBytes& lead_bytes) {
  for (unsigned char byte : text)
    if (lead_bytes[byte]) return true;
  return false;
}

template <std::size_t N>
bool is_member(const std::array<char32_t, N>& set, char32_t c) {
  return std::find(set.begin(), set.end(), c) != set.end();
}

// The text without every member that has an alphanumeric character on both sides, judged in
// the unchanged text; none when no character was removed.
template <std::size_t N>
std::optional<std::string> join_between_alphanumerics(std::string_view text,
                                                      const std::array<char32_t, N>& set) {
  const std::u32string chars = to_scalars(text);
  std::string out;
  out.reserve(text.size());
  bool removed = false;
  for (std::size_t i = 0; i < chars.size(); ++i) {
    const char32_t c = chars[i];
    // Neighbours are read from chars, not from out, so in 'a-b-c' both hyphens see letters on both
    // sides and are removed, giving 'abc'; the first and last characters are never removed.
    if (i > 0 && i + 1 < chars.size() && is_member(set, c) && is_alphanumeric(chars[i - 1]) &&
        is_alphanumeric(chars[i + 1])) {
      removed = true;
      continue;
    }
    append_utf8(out, c);
  }
  if (!removed) return std::nullopt;
  return out;
}

std::optional<std::string> non_empty_fold(std::string_view text) {
  std::string folded = fold(text);
  if (folded.empty()) return std::nullopt;
  return folded;
}

}  // namespace

std::optional<std::string> joined_apostrophe_variant(std::string_view text) {
  if (!may_hold_member(text, APOSTROPHE_LEAD_BYTES)) return std::nullopt;
  const auto joined = join_between_alphanumerics(text, JOINED_APOSTROPHE_CHARS);
  if (!joined) return std::nullopt;
  return non_empty_fold(*joined);
}

std::optional<std::string> joined_punctuation_variant(std::string_view text) {
  if (!may_hold_member(text, PUNCTUATION_LEAD_BYTES)) return std::nullopt;
  const auto joined = join_between_alphanumerics(text, JOINED_PUNCTUATION_CHARS);
  if (!joined) return std::nullopt;
  // Checked only after the join has removed something, so the extra fold is paid only by texts
  // that would otherwise yield a variant.
  const std::string folded_input = fold(text);
  if (alphanumeric_code_key(folded_input) || code_key(folded_input)) return std::nullopt;
  return non_empty_fold(*joined);
}

std::optional<std::string> joined_punctuation_variant_given_fold(std::string_view text,
                                                                 std::string_view folded) {
  if (!may_hold_member(text, PUNCTUATION_LEAD_BYTES)) return std::nullopt;
  // The fold is already at hand here, so the code-key test runs before the join and a code-like
  // text skips the decoding altogether.
  if (alphanumeric_code_key(folded) || code_key(folded)) return std::nullopt;
  const auto joined = join_between_alphanumerics(text, JOINED_PUNCTUATION_CHARS);
  if (!joined) return std::nullopt;
  return non_empty_fold(*joined);
}

std::optional<std::string> ampersand_variant(std::string_view text) {
  if (text.find('&') == std::string_view::npos) return std::nullopt;
  std::string spelled;
  spelled.reserve(text.size() + 8);
  // Byte by byte is enough: '&' is ASCII and never occurs inside a multibyte UTF-8 sequence, so
  // 'R&D' becomes 'R and D' before the fold.
  for (char c : text) {
    if (c == '&')
      spelled += " and ";
    else
      spelled.push_back(c);
  }
  return fold(spelled);
}

std::optional<std::string> collapse_leading_letters(std::string_view text) {
  constexpr std::size_t MAX_JOINED_LETTERS = 4;
  const std::vector<std::string_view> words = split_white_space(text);
  if (words.size() < 3) return std::nullopt;
  std::size_t k = 0;
  // Counts at most four leading one-letter words: for 'a b c d e f', k stops at 4 and the result
  // is 'abcd e f'.
  while (k < MAX_JOINED_LETTERS && k < words.size() && words[k].size() == 1 &&
         is_ascii_alpha(words[k][0]))
    ++k;
  // At least two letters must join and at least one other word must follow; 'x y' already fails
  // the size check, and 'x y z' fails here because k equals the word count.
  if (k < 2 || k == words.size()) return std::nullopt;
  std::string out;
  for (std::size_t i = 0; i < k; ++i) out += words[i];
  for (std::size_t i = k; i < words.size(); ++i) {
    out.push_back(' ');
    out += words[i];
  }
  return out;
}

}  // namespace korrimel::core
