#include "korrimel/core/scoring/abstention.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "korrimel/core/normalize/qualifier.h"
#include "korrimel/core/scoring/mismatch_guards.h"
#include "korrimel/core/similarity/damerau_levenshtein.h"
#include "korrimel/core/similarity/levenshtein.h"
#include "korrimel/core/unicode.h"
#include "scoring/weak_evidence_words.h"
#include "similarity/details/bit_count.h"
#include "similarity/details/kernels.h"
#include "similarity/details/scalars.h"

namespace korrimel::core {
namespace {

// Where each byte length starts in WEAK_EVIDENCE_WORDS (which is grouped by length), so a token is
// compared only with the words of its own length.
constexpr std::size_t LONGEST_WEAK_WORD = 13;

constexpr std::array<std::size_t, LONGEST_WEAK_WORD + 2> weak_word_offsets() {
  std::array<std::size_t, LONGEST_WEAK_WORD + 2> offsets{};
  std::size_t i = 0;
  for (std::size_t length = 0; length <= LONGEST_WEAK_WORD + 1; ++length) {
    while (i < WEAK_EVIDENCE_WORDS.size() && WEAK_EVIDENCE_WORDS[i].size() < length) ++i;
    offsets[length] = i;
  }
  return offsets;
}

constexpr auto WEAK_WORD_OFFSETS = weak_word_offsets();

// Per byte length, the first bytes of its weak words (bit c % 64): most tokens differ from every
// weak word of their length in the first byte, and are passed over without a comparison.
constexpr std::array<std::uint64_t, LONGEST_WEAK_WORD + 1> weak_word_first_bytes() {
  std::array<std::uint64_t, LONGEST_WEAK_WORD + 1> masks{};
  for (std::string_view word : WEAK_EVIDENCE_WORDS) {
    masks[word.size()] |= std::uint64_t(1) << (static_cast<unsigned char>(word[0]) % 64);
  }
  return masks;
}

constexpr auto WEAK_WORD_FIRST_BYTES = weak_word_first_bytes();

constexpr bool weak_words_grouped_by_length() {
  for (std::size_t i = 1; i < WEAK_EVIDENCE_WORDS.size(); ++i) {
    if (WEAK_EVIDENCE_WORDS[i - 1].size() > WEAK_EVIDENCE_WORDS[i].size()) return false;
  }
  return WEAK_EVIDENCE_WORDS.back().size() == LONGEST_WEAK_WORD;
}
static_assert(weak_words_grouped_by_length());

bool is_numeric_token(std::string_view token) {
  // Most tokens are words: the first byte settles them without a call per byte.
  return !token.empty() && is_ascii_digit(token.front()) &&
         std::all_of(token.begin() + 1, token.end(), [](char c) { return is_ascii_digit(c); });
}

// One token (of at least 4 bytes) begins the other.
bool prefix_joined(std::string_view x, std::string_view y) {
  const std::string_view shorter = x.size() <= y.size() ? x : y;
  const std::string_view longer = x.size() <= y.size() ? y : x;
  return shorter.size() >= 4 && longer.starts_with(shorter);
}

// damerau_levenshtein_similarity(a, b) >= threshold, given their Levenshtein distance. The
// Damerau-Levenshtein distance lies between half the Levenshtein distance (Levenshtein spells a
// transposition with at most one edit more than it costs) and the whole, and the similarity falls
// as the distance grows, so the cheaper Levenshtein distance mostly decides alone.
bool damerau_similarity_reaches(std::u32string_view a, std::u32string_view b,
                                std::size_t levenshtein, double threshold) {
  const std::size_t longer = std::max(a.size(), b.size());
  auto similarity = [&](std::size_t distance) {
    return longer == 0 ? 1.0 : 1.0 - static_cast<double>(distance) / static_cast<double>(longer);
  };
  if (similarity(levenshtein) >= threshold) return true;
  if (!(similarity((levenshtein + 1) / 2) >= threshold)) return false;
  return similarity(detail::damerau_with_levenshtein(a, b, levenshtein)) >= threshold;
}

// Bit c % 64 of every scalar c of the text. Scalars: a u32string_view, or Utf8Scalars for a text
// not decoded yet.
template <typename Scalars>
std::uint64_t character_bits(const Scalars& scalars) {
  std::uint64_t bits = 0;
  for (char32_t c : scalars) bits |= std::uint64_t(1) << (c % 64);
  return bits;
}

// character_bits of a text not decoded yet: an ASCII byte is its own scalar, and only a text with
// other bytes is decoded.
std::uint64_t text_character_bits(std::string_view text) {
  std::uint64_t bits = 0;
  unsigned char bytes = 0;
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    bytes |= byte;
    bits |= std::uint64_t(1) << (byte % 64);
  }
  return bytes < 0x80 ? bits : character_bits(detail::Utf8Scalars(text));
}

// A lower bound of the Damerau-Levenshtein distance of two texts from their character_bits: every
// character of one text that the other lacks takes an edit of its own (a transposition only moves
// characters; every other edit adds or removes one), and each bit that one text sets and the
// other does not stands for at least one such character.
std::size_t missing_characters(std::uint64_t a, std::uint64_t b) {
  return std::max(detail::bits_set(a & ~b), detail::bits_set(b & ~a));
}

// The first four bytes of a token, zero-padded. Equal tokens have equal heads, and so do tokens
// one of which begins the other with at least 4 bytes (prefix_joined): a pair whose heads differ
// is neither, and is not compared byte by byte.
std::uint32_t head_of(std::string_view token) {
  std::uint32_t head = 0;
  if (token.size() >= sizeof head) {
    std::memcpy(&head, token.data(), sizeof head);
    return head;
  }
  for (std::size_t i = 0; i < token.size(); ++i) {
    head |= std::uint32_t(static_cast<unsigned char>(token[i])) << (8 * i);
  }
  return head;
}

bool tokens_meet(std::string_view x, std::string_view y, double threshold) {
  if (x == y) return true;
  if (prefix_joined(x, y)) return true;
  return std::max(x.size(), y.size()) >= 4 &&
         detail::on_scalars(x, y, [&](std::u32string_view a, std::u32string_view b) {
           return damerau_similarity_reaches(a, b, levenshtein_distance(a, b), threshold);
         });
}

bool is_meaningful_token(std::string_view token) {
  return !is_numeric_token(token) && !is_filler_token(token) && !is_weak_evidence_word(token);
}

// The text's tokens of meaningful_match, their lengths and (once needed) their character bits and
// scalars, in buffers of the thread.
struct MatchScratch {
  struct Other {
    std::string_view text;
    std::size_t length;
    std::uint32_t head = head_of(text);
    bool decoded = false;
    bool characters_known = false;
    std::uint64_t characters = 0;
  };
  std::vector<Other> others;
  std::vector<std::u32string> scalars;
};

// Not inlined: the caller then holds a plain reference, where an inlined thread-local access in a
// shared library may be looked up again (a call each time) inside every loop that reads it.
[[gnu::noinline]] MatchScratch& match_scratch() {
  thread_local MatchScratch scratch;
  return scratch;
}

}  // namespace

bool spells_initialism(std::string_view query) {
  // Read on every span a call tries: the tokens are counted in place, not listed.
  std::size_t count = 0;
  std::string_view first;
  bool all_single = true;
  for_each_white_space_word(query, [&](std::string_view token) {
    if (is_numeric_token(token) || is_filler_token(token)) return;
    if (count++ == 0) first = token;
    all_single = all_single && token.size() == 1;
  });
  if (count == 1) return first.size() >= 2 && first.size() <= 12 && !is_weak_evidence_word(first);
  return count >= 2 && all_single;
}

bool is_weak_evidence_word(std::string_view token) {
  if (token.empty() || token.size() > LONGEST_WEAK_WORD) return false;
  const unsigned first_byte = static_cast<unsigned char>(token[0]) % 64;
  if ((WEAK_WORD_FIRST_BYTES[token.size()] >> first_byte & 1) == 0) return false;
  const auto first = WEAK_EVIDENCE_WORDS.begin() + WEAK_WORD_OFFSETS[token.size()];
  const auto last = WEAK_EVIDENCE_WORDS.begin() + WEAK_WORD_OFFSETS[token.size() + 1];
  return std::find(first, last, token) != last;
}

bool is_filler_token(std::string_view token) {
  if (token.size() < 4 || !is_ascii_alpha(token.front())) return false;
  return std::all_of(token.begin(), token.end(), [&](char c) { return c == token.front(); });
}

std::vector<std::string_view> meaningful_tokens(std::string_view text) {
  std::vector<std::string_view> tokens;
  for_each_white_space_word(text, [&](std::string_view token) {
    if (is_meaningful_token(token)) tokens.push_back(token);
  });
  return tokens;
}

bool meaningful_token_match(std::string_view a, std::string_view b, double threshold) {
  const std::vector<std::string_view> tokens_a = meaningful_tokens(a);
  if (tokens_a.empty()) return false;
  const std::vector<std::string_view> tokens_b = meaningful_tokens(b);
  for (std::string_view x : tokens_a) {
    for (std::string_view y : tokens_b) {
      if (tokens_meet(x, y, threshold)) return true;
    }
  }
  return false;
}

AbstentionGate::AbstentionGate(std::string_view query, const AbstentionParams& params)
    : query_(query), params_(params) {
  for (std::string_view token : meaningful_tokens(query_)) {
    std::u32string scalars;
    detail::decode_scalars(token, scalars);
    CachedLevenshtein levenshtein(std::u32string_view{scalars});
    const std::uint64_t characters = character_bits(scalars);
    tokens_.push_back(Token{token, scalar_count(token), head_of(token), std::move(scalars),
                            std::move(levenshtein), characters});
  }
  spells_initialism_ = spells_initialism(query_);
  has_numbers_ = std::any_of(query_.begin(), query_.end(), is_ascii_digit) ||
                 !qualifier_number_pairs(query_).empty();
  has_codes_ = !alphanumeric_triples(query_).empty();
}

std::optional<std::vector<MeaningfulToken>> meaningful_token_places(std::string_view text,
                                                                    std::size_t limit) {
  constexpr std::size_t MAX_PLACE = 0xFFFF;
  if (text.size() > MAX_PLACE) return std::nullopt;
  std::vector<MeaningfulToken> tokens;
  bool fits = true;
  for_each_white_space_word(text, [&](std::string_view token) {
    if (!fits || !is_meaningful_token(token)) return;
    if (tokens.size() == limit) {
      fits = false;
      return;
    }
    tokens.push_back(MeaningfulToken{static_cast<std::uint16_t>(token.data() - text.data()),
                                     static_cast<std::uint16_t>(token.size()),
                                     static_cast<std::uint16_t>(scalar_count(token))});
  });
  if (!fits) return std::nullopt;
  return tokens;
}

// meaningful_token_match(query, text, threshold) over the prepared tokens. A pair whose lengths
// or characters alone keep the similarity below the threshold is not measured: the distance is at
// least the lengths' difference and at least missing_characters of the pair.
bool AbstentionGate::meaningful_match(
    std::string_view text, std::optional<std::span<const MeaningfulToken>> tokens) const {
  if (tokens_.empty()) return false;
  const double threshold = params_.min_fuzzy_token_similarity;
  MatchScratch& scratch = match_scratch();
  std::vector<MatchScratch::Other>& others = scratch.others;
  std::vector<std::u32string>& scalars = scratch.scalars;
  using Other = MatchScratch::Other;
  others.clear();
  if (tokens) {
    for (const MeaningfulToken& token : *tokens) {
      others.push_back(Other{text.substr(token.begin, token.bytes), token.scalars});
    }
  } else {
    for_each_white_space_word(text, [&](std::string_view token) {
      if (is_meaningful_token(token)) others.push_back(Other{token, scalar_count(token)});
    });
  }
  if (scalars.size() < others.size()) scalars.resize(others.size());
  auto decoded = [&](std::size_t i) -> std::u32string_view {
    Other& y = others[i];
    if (!y.decoded) {
      detail::decode_scalars(y.text, scalars[i]);
      y.decoded = true;
    }
    return scalars[i];
  };
  // Read once: the flags stored into an Other may alias the vector's own pointers, which the loop
  // would otherwise read again for every pair.
  Other* const other = others.data();
  const std::size_t other_count = others.size();
  for (const Token& x : tokens_) {
    for (std::size_t i = 0; i < other_count; ++i) {
      Other& y = other[i];
      if (x.head == y.head && (x.text == y.text || prefix_joined(x.text, y.text))) return true;
      const std::size_t longer = std::max(x.length, y.length);
      // 1 - distance / longer >= threshold. A distance half an edit or more from the product
      // below is on the same side of it whatever the rounding; one nearer is divided out.
      const double slack = (1.0 - threshold) * static_cast<double>(longer);
      auto may_reach = [&](std::size_t distance) {
        const double edits = static_cast<double>(distance);
        if (edits <= slack - 0.5) return true;
        if (edits >= slack + 0.5) return false;
        return 1.0 - edits / static_cast<double>(longer) >= threshold;
      };
      if (!may_reach(longer - std::min(x.length, y.length))) continue;
      if (std::max(x.text.size(), y.text.size()) < 4) continue;
      if (!y.characters_known) {
        y.characters = text_character_bits(y.text);
        y.characters_known = true;
      }
      if (!may_reach(missing_characters(x.characters, y.characters))) continue;
      const std::u32string_view b = decoded(i);
      if (damerau_similarity_reaches(x.scalars, b, x.levenshtein.distance(b), threshold)) {
        return true;
      }
    }
  }
  return false;
}

bool AbstentionGate::passes(std::string_view text, const FeatureVector& features, bool has_alias,
                            std::optional<std::span<const MeaningfulToken>> tokens) const {
  if (!params_.enabled || features.exact >= 1.0) return true;
  if (query_ == text) return true;
  if (has_alias && meaningful_match(text, tokens)) return true;
  if (features.initialism >= 1.0 && spells_initialism_) return true;
  if (params_.reject_numeric_mismatch) {
    // A query without numbers or qualifier numbers has nothing for this guard to disagree on.
    if (has_numbers_ && qualifier_mismatch_guard(query_, text)) return false;
    if (has_codes_ && alphanumeric_mismatch_guard(query_, text)) return false;
  }
  if (params_.require_meaningful_token_evidence) return meaningful_match(text, tokens);
  return true;
}

bool passes_abstention(std::string_view query, std::string_view text, const FeatureVector& features,
                       bool has_alias, const AbstentionParams& params) {
  if (!params.enabled || features.exact >= 1.0) return true;
  if (query == text) return true;
  if (has_alias && meaningful_token_match(query, text, params.min_fuzzy_token_similarity)) {
    return true;
  }
  if (features.initialism >= 1.0 && spells_initialism(query)) return true;
  if (params.reject_numeric_mismatch) {
    if (qualifier_mismatch_guard(query, text)) return false;
    if (alphanumeric_mismatch_guard(query, text)) return false;
  }
  if (params.require_meaningful_token_evidence) {
    return meaningful_token_match(query, text, params.min_fuzzy_token_similarity);
  }
  return true;
}

}  // namespace korrimel::core
