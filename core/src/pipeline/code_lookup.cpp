/*
 * Sizes the candidate budget and looks up candidates in a variant index by a query's code key or
 * code-like tokens. The token lookup sorts and deduplicates each token's list, then intersects the
 * lists by merge, starting from the shortest. Its outcome tells whether the query had no tokens,
 * matched nothing, matched more than the budget, or found candidates. The key lookup answers none
 * in every case but a found, in-budget list.
 */
#include "pipeline/code_lookup.h"

#include <algorithm>
#include <limits>

#include "korrimel/core/normalize/code_key.h"
#include "korrimel/core/scoring/code_tokens.h"

namespace korrimel::core {

std::uint64_t candidate_budget(std::uint64_t top_n, std::uint64_t max_candidates) {
  // Example: top_n 5 and max_candidates 0 give m = 5 and a budget of 32; top_n 10 and
  // max_candidates 50 give 200.
  const std::uint64_t m = std::max<std::uint64_t>({1, top_n, max_candidates});
  // Above this bound, 4 * m would overflow 64 bits, so the budget becomes unlimited.
  if (m > (std::uint64_t(1) << 62) - 1) return std::numeric_limits<std::uint64_t>::max();
  return std::max<std::uint64_t>(32, 4 * m);
}

CodeTokenLookup lookup_code_tokens(const VariantIndex& index, std::string_view query,
                                   std::uint64_t budget, bool with_canonical_digits) {
  return lookup_by_code_tokens(index, code_like_tokens(query), budget, with_canonical_digits);
}

CodeTokenLookup lookup_by_code_tokens(const VariantIndex& index,
                                      std::span<const std::string> tokens, std::uint64_t budget,
                                      bool with_canonical_digits) {
  using Outcome = CodeTokenLookup::Outcome;
  if (tokens.empty()) return {Outcome::NoCodeTokens, {}};

  std::vector<std::vector<Candidate>> lists;
  lists.reserve(tokens.size());
  for (const std::string& token : tokens) {
    std::vector<Candidate> list = sorted_variant_candidates(index.code_token_map, token);
    if (with_canonical_digits) {
      if (auto digits = canonical_digits(token)) {
        std::vector<Candidate> more =
            sorted_variant_candidates(index.canonical_digits_map, *digits);
        list.insert(list.end(), std::make_move_iterator(more.begin()),
                    std::make_move_iterator(more.end()));
      }
    }
    // A token's own list and its canonical-digits list can share candidates, so the merged list is
    // sorted and deduplicated.
    sort_unique_candidates(list);
    // One token with no candidates empties the intersection, so the lookup stops without reading
    // the remaining tokens.
    if (list.empty()) return {Outcome::NoMatch, {}};
    lists.push_back(std::move(list));
  }
  // Starting from the shortest list keeps each merge small; the stable sort keeps token order
  // among lists of equal size.
  std::stable_sort(lists.begin(), lists.end(),
                   [](const auto& a, const auto& b) { return a.size() < b.size(); });

  // Every list is in candidate order, so intersecting by merge keeps the result's order and
  // costs what the lists cost.
  std::vector<Candidate> shared = std::move(lists.front());
  for (std::size_t i = 1; i < lists.size() && !shared.empty(); ++i) {
    std::vector<Candidate> kept;
    std::set_intersection(std::make_move_iterator(shared.begin()),
                          std::make_move_iterator(shared.end()), lists[i].begin(), lists[i].end(),
                          std::back_inserter(kept));
    shared = std::move(kept);
  }
  sort_unique_candidates(shared);
  if (shared.empty()) return {Outcome::NoMatch, {}};
  // The budget is checked only on the intersection, so single token lists may be longer than the
  // budget.
  if (shared.size() > budget) return {Outcome::OverBudget, {}};
  return {Outcome::Found, std::move(shared)};
}

std::optional<std::vector<Candidate>> lookup_code_key(const VariantIndex& index,
                                                      std::string_view query,
                                                      std::uint64_t budget) {
  return lookup_by_code_key(index, code_key(query), budget);
}

std::optional<std::vector<Candidate>> lookup_by_code_key(const VariantIndex& index,
                                                         const std::optional<std::string>& key,
                                                         std::uint64_t budget) {
  if (!key) return std::nullopt;
  const VariantList stored = index.code_key_map.find(*key);
  // An over-budget list is treated the same as no list, and the caller's stage is skipped.
  if (stored.empty() || stored.size() > budget) return std::nullopt;
  return stored.candidates();
}

}  // namespace korrimel::core
