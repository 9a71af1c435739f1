// The abstention gate: decides whether a scored fuzzy, token or code candidate carries enough
// evidence to be reported. It trusts exact agreement and initialisms, refuses candidates whose
// numbers, qualifiers or codes disagree with the query, and otherwise demands that a meaningful
// word of the query meet a meaningful word of the candidate. Pure; all on the caller's thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "korrimel/core/config/settings.h"
#include "korrimel/core/similarity/feature_vector.h"
#include "korrimel/core/similarity/levenshtein.h"

namespace korrimel::core {

// True keeps the candidate. `query` is the folded query, `text` the candidate's matched text (its
// alias when it is reported under one, else its value), `features` those behind its score.
bool passes_abstention(std::string_view query, std::string_view text, const FeatureVector& features,
                       bool has_alias, const AbstentionParams& params);

// One meaningful token of a text by its place: its first byte, its bytes and its scalar values.
struct MeaningfulToken {
  std::uint16_t begin = 0;
  std::uint16_t bytes = 0;
  std::uint16_t scalars = 0;
};

// The meaningful tokens of `text` by place, when it has at most `limit` of them and every place
// fits 16 bits; none otherwise.
std::optional<std::vector<MeaningfulToken>> meaningful_token_places(std::string_view text,
                                                                    std::size_t limit);

// passes_abstention with the query side prepared once: its meaningful tokens with their lengths,
// whether it spells an initialism, and whether it carries numbers, qualifier numbers or codes at
// all (the guards are skipped when it carries none, since they could not fire). passes() gives
// exactly what passes_abstention(query, ...) gives. Immutable; keeps a copy of the query.
class AbstentionGate {
 public:
  AbstentionGate(std::string_view query, const AbstentionParams& params);
  AbstentionGate(const AbstentionGate&) = delete;
  AbstentionGate& operator=(const AbstentionGate&) = delete;

  // `tokens`, when given, are meaningful_token_places of `text`, which it then need not find.
  bool passes(std::string_view text, const FeatureVector& features, bool has_alias,
              std::optional<std::span<const MeaningfulToken>> tokens = std::nullopt) const;
  // passes() reads the initialism feature only for a query that spells an initialism.
  bool reads_initialism() const { return params_.enabled && spells_initialism_; }

 private:
  struct Token {
    std::string_view text;
    std::size_t length;      // in scalar values
    std::uint32_t head;      // its first four bytes, zero-padded
    std::u32string scalars;  // decoded
    CachedLevenshtein levenshtein;
    std::uint64_t characters;  // bit c % 64 of every scalar c
  };
  // meaningful_token_match(query, text) with the text's tokens given or, when absent, found.
  bool meaningful_match(std::string_view text,
                        std::optional<std::span<const MeaningfulToken>> tokens) const;

  std::string query_;
  AbstentionParams params_;
  std::vector<Token> tokens_;  // meaningful tokens of the query
  bool spells_initialism_ = false;
  bool has_numbers_ = false;  // ASCII digits or qualifier numbers
  bool has_codes_ = false;
};

// Some meaningful token of a meets one of b: equal, one a prefix (of at least 4 bytes) of the
// other, or (the longer of at least 4 bytes) Damerau-Levenshtein similar at the threshold.
bool meaningful_token_match(std::string_view a, std::string_view b, double threshold);

// The tokens of the text that are not numeric, filler or weak-evidence words, in text order.
std::vector<std::string_view> meaningful_tokens(std::string_view text);

// The initialism shape the gate trusts: the folded query, without numbers and fillers, is one
// plausible acronym word, or a run of single letters ('i b m').
bool spells_initialism(std::string_view query);

// Byte-equal to one of WEAK_EVIDENCE_WORDS.
bool is_weak_evidence_word(std::string_view token);

// At least 4 bytes, all ASCII letters, all the same byte ('xxxx', 'ZZZZZ').
bool is_filler_token(std::string_view token);

}  // namespace korrimel::core
