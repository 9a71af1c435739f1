#include "spans/long_value_spans.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/unicode.h"
#include "resolve/context_text.h"
#include "spans/hit_reading.h"
#include "text/joined_words.h"

namespace korrimel::catalog {
namespace {

using Runs = std::map<std::size_t, std::set<std::string>, std::greater<>>;  // by word count

// Each run of `tokens` longer than `max_span_tokens` that writes one of `whole` as it folds, each
// run built word by word from its first and looked up at the word counts the values have.
void add_runs_written_whole(const WholeValues& whole, std::span<const std::string_view> tokens,
                            std::uint64_t max_span_tokens, Runs& runs) {
  const auto first_count = std::ranges::upper_bound(whole.word_counts, max_span_tokens);
  if (first_count == whole.word_counts.end()) return;
  for (std::size_t start = 0; start < tokens.size(); ++start) {
    std::string run;
    auto count = first_count;
    for (std::size_t length = 1;
         count != whole.word_counts.end() && start + length <= tokens.size(); ++length) {
      run.append(length > 1 ? " " : "").append(tokens[start + length - 1]);
      if (*count != length) continue;
      ++count;
      if (whole.lists(run)) runs[length].insert(run);
    }
  }
}

// The places at which `part` stands among the value's `words`, a word mistyped in either read as
// the word: a span finds a long value mistyped through the mistyped words too, and the run around
// them is checked whole below.
std::vector<std::size_t> places_typos_aside(std::span<const std::string_view> words,
                                            std::span<const std::string_view> part) {
  std::vector<std::size_t> places;
  if (part.empty()) return places;
  for (std::size_t at = 0; at + part.size() <= words.size(); ++at)
    if (std::ranges::equal(part, words.subspan(at, part.size()), same_word_typos_aside))
      places.push_back(at);
  return places;
}

}  // namespace

std::vector<SpanGroup> long_value_span_groups(std::span<const CatalogCandidate> hits,
                                              std::span<const std::string_view> tokens,
                                              std::uint64_t max_span_tokens,
                                              const WholeValues* whole) {
  Runs runs;
  for (const CatalogCandidate& hit : hits) {
    const std::vector<std::string_view> part = core::split_white_space(hit.matched_text);
    for (const std::string& named :
         {core::fold(hit.value()),
          hit.scored.matched_alias ? core::fold(*hit.scored.matched_alias) : std::string()}) {
      const std::vector<std::string_view> words = core::split_white_space(named);
      if (words.size() <= max_span_tokens) continue;
      const std::vector<std::size_t> offsets = places_typos_aside(words, part);
      for (const std::size_t place : offsets.empty() ? offsets : places_of(tokens, part))
        for (const std::size_t offset : offsets) {
          if (place < offset || place - offset + words.size() > tokens.size()) continue;
          const std::span<const std::string_view> run =
              tokens.subspan(place - offset, words.size());
          if (writes_word_for_word(run, words)) runs[words.size()].insert(joined_words(run));
        }
    }
  }
  if (whole != nullptr) add_runs_written_whole(*whole, tokens, max_span_tokens, runs);
  std::vector<SpanGroup> groups;
  for (auto& [word_count, spans] : runs)
    groups.push_back({word_count, std::vector<std::string>(spans.begin(), spans.end())});
  return groups;
}

}  // namespace korrimel::catalog
