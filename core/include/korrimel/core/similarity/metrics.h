// String distances over Unicode scalar values and the twelve similarity features that describe a
// query against one candidate text. Callers pass folded texts, the query side first; nothing here
// folds or lowercases.
//
// One query is usually compared with many candidates, so the query side can be prepared once:
// FeatureScorer (all twelve features), CachedLevenshtein and CachedLcs hold the query's pattern
// bit-vectors and derived keys. The free functions give exactly the same numbers.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "korrimel/core/hash.h"
#include "korrimel/core/similarity/metric_names.h"

namespace korrimel::core {

// Twelve values in [0, 1], in the fixed metric order of METRIC_NAMES.
struct FeatureVector {
  double exact = 0.0;
  double levenshtein = 0.0;
  double jaro_winkler = 0.0;
  double token_overlap = 0.0;
  double trigram = 0.0;
  double phonetic = 0.0;
  double soundex = 0.0;
  double initialism = 0.0;
  double damerau_levenshtein = 0.0;
  double lcs_ratio = 0.0;
  double ngram_cosine = 0.0;
  double prefix_suffix = 0.0;

  std::array<double, METRIC_COUNT> values() const {
    return {exact,   levenshtein, jaro_winkler,        token_overlap, trigram,      phonetic,
            soundex, initialism,  damerau_levenshtein, lcs_ratio,     ngram_cosine, prefix_suffix};
  }
  friend bool operator==(const FeatureVector&, const FeatureVector&) = default;
};

// ---- Distances (counts of Unicode scalar values) ----

// Unit-cost insertion, deletion and substitution.
std::size_t levenshtein_distance(std::string_view a, std::string_view b);
// Unrestricted Damerau-Levenshtein: adjacent transpositions too, substrings may be edited again.
std::size_t damerau_levenshtein_distance(std::string_view a, std::string_view b);
// Longest common subsequence (not necessarily contiguous).
std::size_t lcs_length(std::string_view a, std::string_view b);
// Jaro-Winkler with window floor(max/2) - 1, prefix scale 0.1, prefix up to 4, boost above 0.7.
double jaro_winkler_similarity(std::string_view a, std::string_view b);

// The same over decoded scalar sequences.
std::size_t levenshtein_distance(std::u32string_view a, std::u32string_view b);
std::size_t damerau_levenshtein_distance(std::u32string_view a, std::u32string_view b);
std::size_t lcs_length(std::u32string_view a, std::u32string_view b);
double jaro_winkler_similarity(std::u32string_view a, std::u32string_view b);

// ---- The twelve metrics ----

double levenshtein_similarity(std::string_view a, std::string_view b);
double damerau_levenshtein_similarity(std::string_view a, std::string_view b);
double token_overlap_similarity(std::string_view a, std::string_view b);
double trigram_similarity(std::string_view a, std::string_view b);
double phonetic_similarity(std::string_view a, std::string_view b);
double soundex_similarity(std::string_view a, std::string_view b);
double lcs_ratio_similarity(std::string_view a, std::string_view b);
double ngram_cosine_similarity(std::string_view a, std::string_view b);
double prefix_suffix_similarity(std::string_view a, std::string_view b);

// A window of three consecutive scalar values, packed exactly (21 bits each).
using CharTrigram = std::uint64_t;
constexpr CharTrigram pack_char_trigram(char32_t a, char32_t b, char32_t c) {
  return (std::uint64_t(a) << 42) | (std::uint64_t(b) << 21) | std::uint64_t(c);
}

HashSet<CharTrigram> char_trigram_set(std::string_view text);
HashMap<CharTrigram, double> char_trigram_counts(std::string_view text);

// All twelve metrics of a (query side) against b.
FeatureVector similarity_features(std::string_view a, std::string_view b);

// ---- Query-side objects: prepared once, applied to many candidates ----

// Bit-vectors of a pattern: for each 64-scalar block and each scalar value, the positions where
// the pattern holds it.
class PatternBits {
 public:
  PatternBits() = default;
  explicit PatternBits(std::u32string_view pattern);

  std::size_t length() const { return length_; }
  std::size_t blocks() const { return blocks_; }
  std::uint64_t get(std::size_t block, char32_t c) const {
    if (c < 128) return ascii_[c * blocks_ + block];
    return get_other(block, c);
  }

 private:
  std::uint64_t get_other(std::size_t block, char32_t c) const;

  std::size_t length_ = 0;
  std::size_t blocks_ = 0;
  std::vector<std::uint64_t> ascii_;       // 128 rows of `blocks_` words
  std::vector<char32_t> other_chars_;      // sorted non-ASCII scalars of the pattern
  std::vector<std::uint64_t> other_bits_;  // one row of `blocks_` words per entry above
};

// Levenshtein distance from a fixed query to any number of texts (Myers/Hyyrö bit-parallel, one
// word for queries up to 64 scalars, blockwise beyond). Immutable after construction.
class CachedLevenshtein {
 public:
  explicit CachedLevenshtein(std::string_view query);
  explicit CachedLevenshtein(std::u32string_view query);
  std::size_t distance(std::string_view text) const;
  std::size_t distance(std::u32string_view text) const;
  // The distance when it is at most `bound`, else some value above `bound` (the computation
  // stops once the distance provably exceeds it). `text_length` is the number of scalars that
  // `text` decodes to; `ascii` says whether every byte of it is ASCII.
  std::size_t distance_within(std::string_view text, std::size_t text_length, bool ascii,
                              std::size_t bound) const;
  std::size_t query_length() const { return bits_.length(); }

 private:
  PatternBits bits_;
};

// Longest common subsequence of a fixed query with any number of texts (bit-parallel).
class CachedLcs {
 public:
  explicit CachedLcs(std::u32string_view query) : bits_(query) {}
  std::size_t length(std::u32string_view text) const;

 private:
  PatternBits bits_;
};

// Everything the twelve features need from the query, computed once. features(b) equals
// similarity_features(query, b) bit for bit. Immutable after construction; safe to share.
class FeatureScorer {
 public:
  explicit FeatureScorer(std::string_view query);

  FeatureVector features(std::string_view candidate) const;
  const std::string& query() const { return query_; }

  // Single metrics of the query against a candidate, as in features().
  double token_overlap(std::string_view candidate) const;
  double trigram(std::string_view candidate) const;
  double ngram_cosine(std::string_view candidate) const;
  double phonetic(std::string_view candidate) const;
  double soundex(std::string_view candidate) const;
  double initialism(std::string_view candidate) const;
  double prefix_suffix(std::string_view candidate) const;

 private:
  struct Span {
    std::uint32_t begin;
    std::uint32_t size;
  };
  struct Other {
    std::string_view text;
    std::u32string_view scalars;
  };
  struct TrigramAgreement {
    double jaccard;
    double cosine;
  };
  std::string_view span(Span s) const { return std::string_view(query_).substr(s.begin, s.size); }
  Other decode(std::string_view candidate) const;
  double token_overlap_of(Other b) const;
  TrigramAgreement trigrams_of(Other b) const;
  double prefix_suffix_of(Other b) const;

  std::string query_;
  std::u32string scalars_;
  PatternBits bits_;
  std::vector<Span> distinct_tokens_;  // sorted bytewise, no repeats
  bool has_tokens_ = false;
  Span first_token_{};
  Span last_token_{};
  std::vector<std::pair<CharTrigram, std::uint32_t>> trigram_counts_;  // sorted by trigram
  std::uint64_t trigram_square_sum_ = 0;
  std::string metaphone_primary_;
  std::string metaphone_alternate_;
  std::string soundex_;
  std::vector<std::string> acronym_keys_;
};

}  // namespace korrimel::core
