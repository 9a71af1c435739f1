// The spans that the search of a longer text tries, in the order it tries them: the spans whose
// generic schema nouns were trimmed off the edges ('customer acme corp' -> 'acme corp'), longest
// first, then every run of consecutive words, longest first. A span text is tried once, where it
// is first produced. Pure; never fails.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korrimel::catalog {

// Spans of one word count, in the order they are resolved.
struct SpanGroup {
  std::size_t word_count = 0;
  std::vector<std::string> spans;  // tokens joined with single spaces

  friend bool operator==(const SpanGroup&, const SpanGroup&) = default;
};

// A generic schema noun, or one once its final "s", "es" or "ies" (read as "y") is cut off.
bool is_generic_edge_token(std::string_view token);

// m: the longest span, the smaller of the token count and `max_span_tokens`.
std::size_t longest_span(std::size_t token_count, std::uint64_t max_span_tokens);

// The trimmed groups: word counts m - 1 down to 2, each sorted by bytes without repeats, empty
// ones left out.
std::vector<SpanGroup> trimmed_span_groups(std::span<const std::string_view> tokens,
                                           std::uint64_t max_span_tokens);

// The plain spans of `length` words by start position, without repeats and without the texts of
// the trimmed groups (only a group of the same word count can hold the same text). Built one
// length at a time, so a search that stops early never builds the shorter ones.
SpanGroup plain_span_group(std::span<const std::string_view> tokens, std::size_t length,
                           const std::vector<SpanGroup>& trimmed);

}  // namespace korrimel::catalog
