// The twelve similarity features of a query against candidate texts. Callers pass folded texts,
// the query side first; nothing here folds or lowercases.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "korrimel/core/similarity/char_trigrams.h"
#include "korrimel/core/similarity/feature_vector.h"
#include "korrimel/core/similarity/pattern_bits.h"

namespace korrimel::core {

// All twelve metrics of a (query side) against b.
FeatureVector similarity_features(std::string_view a, std::string_view b);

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
