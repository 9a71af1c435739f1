// The fuzzy candidate search: the last stage of the query cascade. It runs the BK-tree, trigram,
// phonetic, initialism and alias searches of a CompositeIndex, merges their hits per value id
// under the index's CandidateSourceMode, keeps one best alias per value, and returns the first
// `max_candidates` candidates in candidate order. It scores nothing; it only reads the index, so
// any number of searches may run on one index at once.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "index/composite_index.h"
#include "index/query_keys.h"
#include "korrimel/core/config/settings.h"

namespace korrimel::core {

// A candidate views its value in the index (a copy per candidate cost an allocation each), so it
// is read while the index lives.
struct FuzzyCandidate {
  std::string_view term;             // the folded value with this id, as the index holds it
  std::optional<std::string> alias;  // the best alias hit of this value, if any
  std::uint32_t value_id = 0;
  bool bk_tree_hit = false;
  bool trigram_hit = false;
  bool phonetic_hit = false;
  bool initialism_hit = false;
  bool alias_hit = false;

  friend bool operator==(const FuzzyCandidate&, const FuzzyCandidate&) = default;
};

// What candidate order reads of one candidate within one search: the query comparisons, the
// best alias's similarity, the trigram similarity and edit distance of its value, its hit count.
struct FuzzyOrderKey {
  bool term_is_query = false;
  bool alias_is_query = false;
  bool alias_hit = false;
  double alias_similarity = 0.0;             // 0 without an alias hit
  double trigram_similarity = 0.0;           // 0 when the trigram search did not find it
  std::uint32_t edit_distance = UINT32_MAX;  // the largest value when the BK-tree did not find it
  std::uint8_t hit_count = 0;                // sources that found it, 0 to 5
  std::uint32_t value_id = 0;
};

// Whether a goes before b: an exact term first, then an exact alias, alias hits, higher alias
// similarity, higher trigram similarity, smaller edit distance, more sources, smaller id.
// Two similarities of which either is NaN do not decide.
bool candidate_order(const FuzzyOrderKey& a, const FuzzyOrderKey& b);

// `query` is the folded query. At most params.max_candidates candidates, in candidate order.
std::vector<FuzzyCandidate> search_candidates(const CompositeIndex& index, std::string_view query,
                                              const QueryParams& params);
// The same for a query whose keys are made already (those of its fold).
std::vector<FuzzyCandidate> search_candidates(const CompositeIndex& index, const QueryKeys& query,
                                              const QueryParams& params);

}  // namespace korrimel::core
