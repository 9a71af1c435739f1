// The twelve similarity features of a query against candidate texts. Callers pass folded texts,
// the query side first; nothing here folds or lowercases.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "korrimel/core/similarity/candidate_codes.h"
#include "korrimel/core/similarity/char_trigrams.h"
#include "korrimel/core/similarity/details/pattern_bits.h"
#include "korrimel/core/similarity/feature_vector.h"

namespace korrimel::core {

// All twelve metrics of a (query side) against b.
FeatureVector similarity_features(std::string_view a, std::string_view b);

// The features of a candidate but the two dearest, Damerau-Levenshtein and the LCS ratio, with
// what bounds those two: the Levenshtein distance and both lengths (in scalar values).
struct PartialFeatures {
  FeatureVector features;  // damerau_levenshtein and lcs_ratio are left 0
  std::size_t levenshtein = 0;
  std::size_t query_length = 0;
  std::size_t candidate_length = 0;
};

// Feature-wise bounds of a feature vector: lower <= features <= upper.
struct FeatureBounds {
  FeatureVector lower;
  FeatureVector upper;
};

// What the two missing features of `partial` can be: the Damerau-Levenshtein distance lies
// between half the Levenshtein distance (a transposition is two Levenshtein edits) and the whole,
// the longest common subsequence between the longer length less that distance and half the
// lengths' sum less it.
FeatureBounds partial_feature_bounds(const PartialFeatures& partial);

// Everything the twelve features need from the query, computed once. features(b) equals
// similarity_features(query, b) bit for bit. Immutable after construction; safe to share.
class FeatureScorer {
 public:
  explicit FeatureScorer(std::string_view query);
  // The same given acronym_keys(query), made already for the query's index lookups.
  FeatureScorer(std::string_view query, std::vector<std::string> acronym_keys);

  FeatureVector features(std::string_view candidate) const;
  // features() in two steps: the ten cheap features first, then the other two of the same
  // candidate; complete(c, partial_features(c)) equals features(c) bit for bit.
  PartialFeatures partial_features(std::string_view candidate) const;
  // The same given the candidate's codes (CandidateCodes::of(candidate)), which it then need not
  // derive.
  PartialFeatures partial_features(std::string_view candidate, const CandidateCodes& codes) const;
  FeatureVector complete(std::string_view candidate, const PartialFeatures& partial) const;
  const std::string& query() const { return query_; }
  // acronym_keys(query()), which the query's index lookups read too.
  const std::vector<std::string>& acronym_keys() const { return acronym_keys_; }

  // Single metrics of the query against a candidate, as in features().
  double phonetic(std::string_view candidate) const;
  double soundex(std::string_view candidate) const;
  double initialism(std::string_view candidate) const;
  // The same given the candidate's codes.
  double phonetic(const CandidateCodes& codes) const;
  double soundex(const CandidateCodes& codes) const;
  double initialism(const CandidateCodes& codes) const;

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
  double phonetic_of(std::string_view primary, std::string_view alternate) const;
  PartialFeatures partial_of(Other b, const CandidateCodes* codes) const;
  FeatureVector complete_of(Other b, const PartialFeatures& partial) const;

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
