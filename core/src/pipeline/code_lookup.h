// Exact lookups of codes in a pipeline's VariantIndex: the values carrying every code-like token
// of a query, and the values sharing its code key. Lists come in candidate order without repeats
// and are refused whole, never cut, when longer than the caller's budget.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "index/candidate.h"
#include "pipeline/variant_index.h"

namespace korrimel::core {

// The longest candidate list a stage accepts: max(32, 4 * max(1, top_n, max_candidates)),
// saturating at the largest 64-bit count.
std::uint64_t candidate_budget(std::uint64_t top_n, std::uint64_t max_candidates);

struct CodeTokenLookup {
  enum class Outcome {
    Found,         // candidates shared by all code-like tokens: never empty, within the budget
    NoCodeTokens,  // the query has no code-like token
    NoMatch,       // a token has no candidate, or no candidate is shared by all of them
    OverBudget,    // more shared candidates than the budget
  };
  Outcome outcome = Outcome::NoCodeTokens;
  std::vector<Candidate> candidates;  // filled only when Found
};

// `query` is folded. With `with_canonical_digits`, an all-digit token also finds the values
// filed under its canonical digits ('00420' finds '0420').
CodeTokenLookup lookup_code_tokens(const VariantIndex& index, std::string_view query,
                                   std::uint64_t budget, bool with_canonical_digits);
// The same given the query's code_like_tokens.
CodeTokenLookup lookup_by_code_tokens(const VariantIndex& index,
                                      std::span<const std::string> tokens, std::uint64_t budget,
                                      bool with_canonical_digits);

// The candidates filed under the code key of the folded query; none without a key, for an
// unknown key, or for a list longer than the budget.
std::optional<std::vector<Candidate>> lookup_code_key(const VariantIndex& index,
                                                      std::string_view query, std::uint64_t budget);
// The same given the query's code_key.
std::optional<std::vector<Candidate>> lookup_by_code_key(const VariantIndex& index,
                                                         const std::optional<std::string>& key,
                                                         std::uint64_t budget);

}  // namespace korrimel::core
