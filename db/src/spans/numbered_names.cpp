#include "spans/numbered_names.h"

#include <algorithm>
#include <span>
#include <string>

#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/unicode.h"
#include "resolve/agreement.h"
#include "spans/span_evidence.h"

namespace korrimel::catalog {

void name_values_holding_the_number(std::string_view span,
                                    std::vector<CatalogCandidate>& candidates) {
  const std::vector<std::string_view> words = article_free_tokens(span);
  if (words.size() < 2 || !std::ranges::all_of(words.back(), core::is_ascii_digit)) return;
  const std::span<const std::string_view> name(words.data(), words.size() - 1);
  enum class Holds { Other, Number, NameOnly };
  std::vector<Holds> holds(candidates.size(), Holds::Other);
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    const std::string value = core::fold(candidates[i].value());
    if (opens_longer_value(words, value))
      holds[i] = Holds::Number;
    else if (std::ranges::equal(article_free_tokens(value), name))
      holds[i] = Holds::NameOnly;
  }
  if (std::ranges::find(holds, Holds::Number) == holds.end()) return;
  // The span writes the value's opening words, not all of them: as sure as any partial hit, even
  // where the span's resolution found it unsure (the number leaves it close to its siblings).
  const double opened = span_evidence_rule(SpanEvidence::Partial).confidence_cap;
  std::vector<CatalogCandidate> kept;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    if (holds[i] == Holds::NameOnly) continue;
    if (holds[i] == Holds::Number)
      candidates[i].scored.confidence = std::max(candidates[i].scored.confidence, opened);
    kept.push_back(std::move(candidates[i]));
  }
  candidates = std::move(kept);
}

}  // namespace korrimel::catalog
