#include "spans/span_groups.h"

#include <algorithm>
#include <unordered_set>

#include "profile/generic_words.h"
#include "resolve/context_evidence.h"
#include "text/joined_words.h"
#include "text/plural_readings.h"

namespace korrimel::catalog {
namespace {

// The trimmed text of tokens[start, start + length), or nothing when no edge token was dropped
// or the new edges are ignored query words. `generic` flags each token of the text.
std::optional<std::string> trimmed_span(std::span<const std::string_view> tokens,
                                        const std::vector<bool>& generic, std::size_t start,
                                        std::size_t length) {
  std::size_t first = start;
  std::size_t end = start + length;
  while (first - start < length - 2 && generic[first]) ++first;
  if (end - first >= 3)
    while (end - first > 2 && generic[end - 1]) --end;
  if (first == start && end == start + length) return std::nullopt;
  if (is_ignored_query_word(tokens[first]) || is_ignored_query_word(tokens[end - 1]))
    return std::nullopt;
  return joined_words(tokens.subspan(first, end - first));
}

}  // namespace

bool is_generic_edge_token(std::string_view token) {
  return any_plural_reading(token, is_generic_schema_noun);
}

std::size_t longest_span(std::size_t token_count, std::uint64_t max_span_tokens) {
  return max_span_tokens < token_count ? static_cast<std::size_t>(max_span_tokens) : token_count;
}

std::vector<SpanGroup> trimmed_span_groups(std::span<const std::string_view> tokens,
                                           std::uint64_t max_span_tokens) {
  const std::size_t n = tokens.size();
  const std::size_t m = longest_span(n, max_span_tokens);
  std::vector<SpanGroup> groups;
  if (m < 3) return groups;
  std::vector<bool> generic(n);
  for (std::size_t i = 0; i < n; ++i) generic[i] = is_generic_edge_token(tokens[i]);
  // buckets[w] holds the trimmed spans of w words, 2 <= w <= m - 1.
  std::vector<std::vector<std::string>> buckets(m);
  for (std::size_t length = m; length >= 3; --length)
    for (std::size_t start = 0; start + length <= n; ++start)
      if (auto kept = trimmed_span(tokens, generic, start, length)) {
        const std::size_t words = 1 + static_cast<std::size_t>(std::ranges::count(*kept, ' '));
        buckets[words].push_back(std::move(*kept));
      }
  // Texts of different word counts never meet, so each bucket needs only its own repeats removed.
  for (std::size_t count = m - 1; count >= 2; --count) {
    std::vector<std::string>& bucket = buckets[count];
    if (bucket.empty()) continue;
    std::ranges::sort(bucket);
    bucket.erase(std::unique(bucket.begin(), bucket.end()), bucket.end());
    groups.push_back({count, std::move(bucket)});
  }
  return groups;
}

SpanGroup plain_span_group(std::span<const std::string_view> tokens, std::size_t length,
                           const std::vector<SpanGroup>& trimmed) {
  SpanGroup group{length, {}};
  if (length == 0 || length > tokens.size()) return group;
  const auto same_count = std::ranges::find(trimmed, length, &SpanGroup::word_count);
  // Views into group.spans stay valid: the reservation covers every start.
  group.spans.reserve(tokens.size() - length + 1);
  std::unordered_set<std::string_view> seen;
  if (same_count != trimmed.end()) seen.insert(same_count->spans.begin(), same_count->spans.end());
  for (std::size_t start = 0; start + length <= tokens.size(); ++start) {
    std::string span = joined_words(tokens.subspan(start, length));
    if (seen.contains(span)) continue;
    group.spans.push_back(std::move(span));
    seen.insert(group.spans.back());
  }
  return group;
}

}  // namespace korrimel::catalog
