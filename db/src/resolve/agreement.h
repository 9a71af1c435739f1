// Agreement checks: tests that drop a field resolver's candidate whose value plainly contradicts
// the text it was found for ('Apollo 13' for 'Apollo 13 B', '7' for the code '007', 'Acme' for
// 'Acme Corp'). A true result means drop. Pure functions; every text is folded before use.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "korrimel/catalog/models/semantic_type.h"
#include "resolve/call_text.h"
#include "resolve/query_words.h"

namespace korrimel::catalog {

// The maximal runs of ASCII digits, in text order, as views into the text.
std::vector<std::string_view> digit_groups(std::string_view text);

// "a", "an" or "the".
bool is_article(std::string_view word);

// The words without every "a", "an" and "the", in order, as views into the text.
std::vector<std::string_view> article_free_tokens(std::string_view text);

// The value's words, articles aside, open with every one of `words`, in order, and run on past
// them: 'ironvale 3' opens 'Ironvale 3: Ash Road'. The value is folded.
bool opens_longer_value(std::span<const std::string_view> words, std::string_view value_folded);

// Article-free words of at least three characters (or one of the short significant tokens) that
// are not agreement stop words.
std::vector<std::string_view> significant_tokens(std::string_view text);

// Equal, a prefix of one another, a long shared prefix, or one edit in a long enough word.
bool tokens_near_match(std::string_view a, std::string_view b);

// The edit rule of tokens_near_match for texts that differ: 1 - Damerau-Levenshtein distance /
// longer length >= 0.8, lengths in scalars.
bool edits_within_a_fifth(std::string_view a, std::string_view b);

// A token of three or more characters near-matches some entry of primary, else of secondary; a
// shorter one must equal an entry of primary, or be a Roman numeral whose number an entry of
// primary writes in digits ('ii' and '2').
bool token_matches_any(std::string_view token, const std::vector<std::string_view>& primary,
                       const std::vector<std::string_view>& secondary);

// Numbers, qualifier numbers and letter-digit codes of the texts that the value contradicts.
bool numbers_disagree(const CallText& text, std::string_view value,
                      std::optional<std::string_view> matched_alias, SemanticType semantic_type,
                      std::optional<std::string_view> field_name);
bool numbers_disagree(const CallText& text, FoldedValue value,
                      std::optional<std::string_view> matched_alias, SemanticType semantic_type,
                      std::optional<std::string_view> field_name);

// A significant word of the matched text that neither the value nor the matched alias accounts
// for, once another of its words has anchored the candidate. Only the matched text counts: a span
// found inside a longer text is not refuted by the words around it.
bool tokens_disagree(const CallText& text, std::string_view value, SemanticType semantic_type,
                     std::optional<std::string_view> field_name,
                     std::optional<std::string_view> matched_alias);
bool tokens_disagree(const CallText& text, FoldedValue value, SemanticType semantic_type,
                     std::optional<std::string_view> field_name,
                     std::optional<std::string_view> matched_alias);
// The same given the words of the field's normalized name (none for no name), as a field keeps
// them made once: the check runs for every candidate of every span.
bool tokens_disagree(const CallText& text, FoldedValue value, SemanticType semantic_type,
                     std::span<const std::string> field_words,
                     std::optional<std::string_view> matched_alias);

// The negation guard with the context side prepared: a negation marker stands before the value
// where the context names it (its words, or the matched alias's, running on up to the matched
// text), and the value holds none.
bool negation_disagrees(const CallText& text, std::string_view value,
                        std::optional<std::string_view> matched_alias);
bool negation_disagrees(const CallText& text, FoldedValue value,
                        std::optional<std::string_view> matched_alias);

}  // namespace korrimel::catalog
