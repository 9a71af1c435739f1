// Values longer than the longest span a search tries ('springfield high school of science and
// technology' has seven words where six at most are tried): a span finds such a value only by a
// part of it. Where a hit names a run of a long value's words, the run of the text as long as the
// value that would hold it around that part is searched too where it writes the value, so that
// the value written whole, or mistyped word for word, is named whole. Pure.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "korrimel/catalog/resolve/candidate.h"
#include "spans/span_groups.h"

namespace korrimel::catalog {

// For each hit whose value, or the alias it was matched through, has more words than
// `max_span_tokens` and whose matched text is a run of those words: the run of `tokens` as long as
// the value, with the matched text where it stands in the value (at each place, where it stands
// more than once), at each place the matched text stands in `tokens` and the run fits, kept where
// it writes that value or alias word for word (writes_word_for_word). Checked against the value
// here rather than resolved through the catalog, a place costs a few word comparisons, so a text
// pays for a long value by the places its parts stand, not by the value's length at each. Grouped
// by word count, longest first, each group sorted, without repeats.
std::vector<SpanGroup> long_value_span_groups(std::span<const CatalogCandidate> hits,
                                              std::span<const std::string_view> tokens,
                                              std::uint64_t max_span_tokens);

}  // namespace korrimel::catalog
