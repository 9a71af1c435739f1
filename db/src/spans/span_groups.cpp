#include "korrimel/catalog/spans/span_groups.h"

#include <algorithm>
#include <unordered_set>

#include "korrimel/catalog/resolve/context_evidence.h"

namespace korrimel::catalog {
namespace {

std::string join_tokens(std::span<const std::string_view> tokens) {
  std::string text;
  for (std::string_view token : tokens) {
    if (!text.empty()) text += ' ';
    text += token;
  }
  return text;
}

// The trimmed text of tokens[start, start + length), or nothing when no edge token was dropped
// or the new edges are ignored query words. `generic` flags each token of the text.
std::optional<std::vector<std::string_view>> trimmed_span(std::span<const std::string_view> tokens,
                                                          const std::vector<bool>& generic,
                                                          std::size_t start, std::size_t length) {
  std::size_t first = start;
  std::size_t end = start + length;
  while (first - start < length - 2 && generic[first]) ++first;
  if (end - first >= 3)
    while (end - first > 2 && generic[end - 1]) --end;
  if (first == start && end == start + length) return std::nullopt;
  if (is_ignored_query_word(tokens[first]) || is_ignored_query_word(tokens[end - 1]))
    return std::nullopt;
  return std::vector<std::string_view>(tokens.begin() + first, tokens.begin() + end);
}

}  // namespace

bool is_generic_edge_token(std::string_view token) {
  if (is_generic_schema_noun(token)) return true;
  if (token.ends_with('s') && is_generic_schema_noun(token.substr(0, token.size() - 1)))
    return true;
  if (token.ends_with("es") && is_generic_schema_noun(token.substr(0, token.size() - 2)))
    return true;
  return token.ends_with("ies") &&
         is_generic_schema_noun(std::string(token.substr(0, token.size() - 3)) + "y");
}

std::vector<SpanGroup> span_groups(std::span<const std::string_view> tokens,
                                   std::uint64_t max_span_tokens) {
  const std::size_t n = tokens.size();
  // Bounded by the text, whatever the caller asked for.
  const std::size_t m = max_span_tokens < n ? static_cast<std::size_t>(max_span_tokens) : n;
  std::vector<SpanGroup> groups;
  std::unordered_set<std::string> seen;
  const auto keep_unseen = [&](SpanGroup group) {
    std::erase_if(group.spans, [&](const std::string& span) { return !seen.insert(span).second; });
    if (!group.spans.empty()) groups.push_back(std::move(group));
  };

  if (m >= 3) {
    std::vector<bool> generic(n);
    for (std::size_t i = 0; i < n; ++i) generic[i] = is_generic_edge_token(tokens[i]);
    // buckets[w] holds the trimmed spans of w words, 2 <= w <= m - 1.
    std::vector<std::vector<std::string>> buckets(m);
    for (std::size_t length = m; length >= 3; --length)
      for (std::size_t start = 0; start + length <= n; ++start)
        if (auto kept = trimmed_span(tokens, generic, start, length))
          buckets[kept->size()].push_back(join_tokens(*kept));
    for (std::size_t count = m - 1; count >= 2; --count) {
      std::vector<std::string>& bucket = buckets[count];
      std::ranges::sort(bucket);
      bucket.erase(std::unique(bucket.begin(), bucket.end()), bucket.end());
      keep_unseen({count, std::move(bucket)});
    }
  }
  for (std::size_t length = m; length >= 1; --length) {
    SpanGroup group{length, {}};
    for (std::size_t start = 0; start + length <= n; ++start)
      group.spans.push_back(join_tokens(tokens.subspan(start, length)));
    keep_unseen(std::move(group));
  }
  return groups;
}

}  // namespace korrimel::catalog
