// Values longer than the longest span a search tries ('springfield high school of science and
// technology' has seven words where six at most are tried): a span finds such a value only by a
// part of it. Two kinds of runs of the text, as long as such a value, are searched besides: where
// a hit names a run of a long value's words, the run around that part where it writes the value,
// so that the value written whole, or mistyped word for word, is named whole; and every run that
// writes a value whole as it folds, whatever the spans found, so that a value written whole is
// never lost to shorter values that crowd its parts out of the hits. Pure.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "korrimel/catalog/resolve/candidate.h"
#include "spans/span_groups.h"

namespace korrimel::catalog {

// The values a text may write whole: the numbers of words they are written in (ascending), and
// whether a folded text is one of them.
struct WholeValues {
  std::span<const std::size_t> word_counts;
  std::function<bool(std::string_view folded)> lists;
};

// For each hit whose value, or the alias it was matched through, has more words than
// `max_span_tokens` and whose matched text is a run of those words, typos aside (a span that
// writes a mistyped word of the value is often the only part found where the spans are long):
// the run of `tokens` as long as
// the value, with the matched text where it stands in the value (at each place, where it stands
// more than once), at each place the matched text stands in `tokens` and the run fits, kept where
// it writes that value or alias word for word (writes_word_for_word). Checked against the value
// here rather than resolved through the catalog, a place costs a few word comparisons, so a text
// pays for a long value by the places its parts stand, not by the value's length at each. Then,
// with `whole`, every run of `tokens` of a word count in `whole.word_counts` above
// `max_span_tokens` that `whole.lists`: a lookup per place and word count, not a resolution.
// Grouped by word count, longest first, each group sorted, without repeats.
std::vector<SpanGroup> long_value_span_groups(std::span<const CatalogCandidate> hits,
                                              std::span<const std::string_view> tokens,
                                              std::uint64_t max_span_tokens,
                                              const WholeValues* whole = nullptr);

}  // namespace korrimel::catalog
