#include "spans/part_readings.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "aliases/mining/person_name_field.h"
#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/unicode.h"
#include "resolve/agreement.h"
#include "spans/hit_reading.h"
#include "spans/span_confidence.h"
#include "spans/span_evidence.h"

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

std::vector<bool> readings_below_whole_values(const std::vector<CatalogCandidate>& hits,
                                              double people_share) {
  std::vector<bool> below(hits.size(), false);
  // The sure hits that write their values whole decide, wherever they stand in the list; most
  // lists have none, and then no hit's words are split.
  std::vector<std::size_t> whole;
  std::vector<std::string> values(hits.size());  // folded; the word lists point into them
  std::vector<std::vector<std::string_view>> value_words(hits.size()), words(hits.size());
  for (std::size_t i = 0; i < hits.size(); ++i) {
    values[i] = core::fold(hits[i].value());
    value_words[i] = core::split_white_space(values[i]);
    words[i] = core::split_white_space(hits[i].matched_text);
    if (hits[i].scored.confidence >= CONFIDENT_SPAN_HIT && value_words[i] == words[i])
      whole.push_back(i);
  }
  if (whole.empty()) return below;
  const auto holds_all = [](const std::vector<std::string_view>& in,
                            const std::vector<std::string_view>& of) {
    return std::ranges::all_of(
        of, [&](std::string_view w) { return std::ranges::find(in, w) != in.end(); });
  };
  // Whether the sure whole value `j` makes the reading `i` of another value weaker: over the same
  // words, unless sure itself; over some of its words, if a guess that writes no value whole and
  // reads no longer name holding them all.
  const auto outread = [&](std::size_t j, std::size_t i) {
    if (values[j] == values[i]) return false;
    if (hits[j].matched_text == hits[i].matched_text) return true;
    const bool shares = std::ranges::any_of(words[i], [&](std::string_view w) {
      return std::ranges::find(words[j], w) != words[j].end();
    });
    return shares && hits[i].scored.confidence < RETURNED_CONFIDENCE_FLOOR &&
           value_words[i] != words[i] && !holds_all(words[i], words[j]);
  };
  for (std::size_t i = 0; i < hits.size(); ++i) {
    if (hits[i].scored.confidence >= CONFIDENT_SPAN_HIT) continue;
    // People and parts of their names are left out, and so is a hit through an alias its words
    // name whole.
    if (hits[i].stats.person_like_ratio >= people_share ||
        names_personal_name_part(hits[i].field) ||
        (hits[i].matched_by_alias() &&
         article_free_tokens(matched_name(hits[i])) == article_free_tokens(hits[i].matched_text)))
      continue;
    below[i] = std::ranges::any_of(whole, [&](std::size_t j) { return outread(j, i); });
  }
  return below;
}

}  // namespace korrimel::catalog
