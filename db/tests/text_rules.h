// The tests' own forms of some library rules: over a whole text, where the search and the resolve
// driver read a text's written words or its CallText once and hand them to every rule; every span
// group at once, where the search builds the groups one length at a time; and the confidence cap
// of a guess as one figure. Each is the library's own rule, only called another way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "korrimel/catalog/models/semantic_type.h"
#include "resolve/agreement.h"
#include "resolve/call_text.h"
#include "spans/clitic_words.h"
#include "spans/function_word_spans.h"
#include "spans/ordinary_word_spans.h"
#include "spans/quantity_numbers.h"
#include "spans/span_evidence.h"
#include "spans/span_groups.h"
#include "spans/span_hit_rules.h"
#include "spans/written_words.h"

namespace korrimel::catalog {

// The confidence a span hit is given at most when it matches its span only in part.
inline constexpr double PARTIAL_SPAN_MATCH_CONFIDENCE =
    span_evidence_rule(SpanEvidence::Partial).confidence_cap;

// The confidence a guess on an ordinary word is given at most.
inline constexpr double ORDINARY_WORD_GUESS_CONFIDENCE =
    span_evidence_rule(SpanEvidence::Guess).confidence_cap;

inline void drop_unwritten_marks(std::vector<CatalogCandidate>& hits, std::string_view text,
                                 std::span<const std::string_view> tokens) {
  drop_unwritten_marks(hits, tokens, written_words(text, tokens));
}

inline std::vector<bool> clitic_tokens(std::string_view text,
                                       std::span<const std::string_view> tokens) {
  return clitic_tokens(tokens, written_words(text, tokens));
}

inline std::vector<WordReach> ordinary_word_reach(std::string_view text,
                                                  std::span<const std::string_view> tokens) {
  return ordinary_word_reach(text, tokens, written_words(text, tokens));
}

inline std::vector<bool> caseless_words(std::string_view text,
                                        std::span<const std::string_view> tokens) {
  return caseless_words(reach_by_case(text, tokens, written_words(text, tokens)));
}

inline std::vector<bool> joined_capitals(std::string_view text,
                                         std::span<const std::string_view> tokens) {
  return joined_capitals(text, tokens, written_words(text, tokens));
}

inline std::vector<bool> tokens_in_capitals(std::string_view text,
                                            std::span<const std::string_view> tokens) {
  return tokens_in_capitals(text, tokens.size(), written_words(text, tokens));
}

inline std::vector<bool> silent_function_words(std::string_view text,
                                               std::span<const std::string_view> tokens) {
  return silent_function_words(tokens, tokens_in_capitals(text, tokens));
}

inline std::vector<bool> quantity_numbers(std::string_view text,
                                          std::span<const std::string_view> tokens) {
  return quantity_numbers(tokens, written_words(text, tokens));
}

inline bool numbers_disagree(std::string_view matched_text, std::string_view context_text,
                             std::string_view value, std::optional<std::string_view> matched_alias,
                             SemanticType semantic_type,
                             std::optional<std::string_view> field_name) {
  const CallText text(matched_text, context_text);
  return numbers_disagree(text, value, matched_alias, semantic_type, field_name);
}

// The matched text is the context text too: only the matched text counts.
inline bool tokens_disagree(std::string_view matched_text, std::string_view value,
                            SemanticType semantic_type, std::optional<std::string_view> field_name,
                            std::optional<std::string_view> matched_alias) {
  const CallText text(matched_text, matched_text);
  return tokens_disagree(text, value, semantic_type, field_name, matched_alias);
}

// Every group in search order: the trimmed groups, then the plain groups of lengths m down to 1,
// empty ones left out.
inline std::vector<SpanGroup> span_groups(std::span<const std::string_view> tokens,
                                          std::uint64_t max_span_tokens) {
  const std::vector<SpanGroup> trimmed = trimmed_span_groups(tokens, max_span_tokens);
  std::vector<SpanGroup> groups = trimmed;
  for (std::size_t length = longest_span(tokens.size(), max_span_tokens); length >= 1; --length) {
    SpanGroup group = plain_span_group(tokens, length, trimmed);
    if (!group.spans.empty()) groups.push_back(std::move(group));
  }
  return groups;
}

}  // namespace korrimel::catalog
