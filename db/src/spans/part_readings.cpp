#include "spans/part_readings.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/unicode.h"
#include "resolve/agreement.h"
#include "spans/hit_reading.h"

namespace korrimel::catalog {
namespace {

// The one matched word of a hit that reads it as a part of a longer value; empty otherwise.
struct PartReading {
  std::string_view word;
  double confidence = 0.0;
};

}  // namespace

std::vector<bool> weaker_part_readings(const std::vector<CatalogCandidate>& hits,
                                       double people_share) {
  std::vector<PartReading> parts(hits.size());
  std::vector<std::string> values(hits.size());  // folded; the value words point into them
  for (std::size_t i = 0; i < hits.size(); ++i) {
    const CatalogCandidate& hit = hits[i];
    if (hit.stats.person_like_ratio >= people_share) continue;
    const std::vector<std::string_view> words = core::split_white_space(hit.matched_text);
    if (words.size() != 1) continue;
    // An alias the word names whole names its value whole.
    if (hit.matched_by_alias() &&
        article_free_tokens(matched_name(hit)) == std::vector<std::string_view>{words[0]})
      continue;
    values[i] = core::fold(hit.value());
    const std::vector<std::string_view> value_words = article_free_tokens(values[i]);
    if (value_words.size() > 1 && std::ranges::find(value_words, words[0]) != value_words.end())
      parts[i] = {words[0], hit.scored.confidence};
  }
  std::vector<bool> weaker(hits.size(), false);
  for (std::size_t i = 0; i < hits.size(); ++i) {
    if (parts[i].word.empty()) continue;
    for (std::size_t j = 0; j < hits.size() && !weaker[i]; ++j)
      weaker[i] = j != i && parts[j].word == parts[i].word &&
                  parts[j].confidence > parts[i].confidence && hits[j].table == hits[i].table &&
                  hits[j].field == hits[i].field;
  }
  return weaker;
}

}  // namespace korrimel::catalog
