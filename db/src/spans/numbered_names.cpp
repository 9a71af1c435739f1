#include "spans/numbered_names.h"

#include <algorithm>
#include <span>
#include <string>

#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/unicode.h"
#include "resolve/agreement.h"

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
    const std::vector<std::string_view> value_words = article_free_tokens(value);
    if (value_words.size() > words.size() &&
        std::ranges::equal(words, std::span(value_words).first(words.size())))
      holds[i] = Holds::Number;
    else if (std::ranges::equal(value_words, name))
      holds[i] = Holds::NameOnly;
  }
  if (std::ranges::find(holds, Holds::Number) == holds.end()) return;
  double surest = 0.0;
  for (std::size_t i = 0; i < candidates.size(); ++i)
    if (holds[i] == Holds::NameOnly) surest = std::max(surest, candidates[i].scored.confidence);
  std::vector<CatalogCandidate> kept;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    if (holds[i] == Holds::NameOnly) continue;
    if (holds[i] == Holds::Number)
      candidates[i].scored.confidence = std::max(candidates[i].scored.confidence, surest);
    kept.push_back(std::move(candidates[i]));
  }
  candidates = std::move(kept);
}

}  // namespace korrimel::catalog
