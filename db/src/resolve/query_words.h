// Word tests over query texts, values and field names shared by the match score, the context
// evidence and the ranking of catalog resolution. Pure functions; none fails. "Words" are the
// pieces of a text between runs of Unicode white space; characters are Unicode scalar values.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korrimel::catalog {

// A value already folded, for the checks and scores of one candidate to share one fold of it.
struct FoldedValue {
  std::string_view text;
};

class WordTally;

// The words without the company stop words.
std::vector<std::string_view> content_words(std::string_view text);

// Each word without one final "s", kept when at least three characters remain.
std::vector<std::string_view> meaningful_tokens(std::string_view text);

// The first character of each non-empty word, concatenated.
std::string initials(std::span<const std::string_view> words);

// One or two words carrying a separator character, an ASCII digit, or fewer than six characters.
bool looks_like_short_code(std::string_view text);

// Some word of the folded text is a code mention word (sku, ticker, code ...).
bool mentions_code_word(std::string_view text);

// Some word of the text itself (not folded) is an alias word (aka, former, nickname ...).
bool mentions_alias_word(std::string_view text);

// The word equals a list word, or one of the two is the other followed by "s".
bool word_matches_list(std::string_view word, std::span<const std::string_view> list);

// Some word of first, or failing that of second, satisfies word_matches_list.
bool any_word_matches(std::string_view first, std::string_view second,
                      std::span<const std::string_view> list);

// The name is the text, stands in it, or all its words of three or more characters do.
bool mentions_name(std::string_view text, std::string_view name);

// Some word of the unfolded text is written in 2 to 8 upper-case ASCII letters (other characters
// aside) and folds to the key.
bool has_upper_case_token(std::string_view text, std::string_view key);
// The folds of the words that has_upper_case_token looks for, sorted, without repeats: the text
// has such a word folding to a key exactly when the key is among them.
std::vector<std::string> upper_case_tokens(std::string_view text);

// Word-by-word similarity of a text of two or more words to a value, in [0, 0.4]: 0.4 times the
// average best similarity of the text's words when one is exact, one is near and the average is
// at least 0.75; 0.0 otherwise. `text_words` are the article-free words of the folded text.
double fuzzy_word_similarity(std::span<const std::string_view> text_words, std::string_view value);
double fuzzy_word_similarity(std::string_view text, std::string_view value);
// The same, for a long text compared with many values: `tally` counts `text_words`, and a value
// whose words cannot reach the least average is answered from it alone.
double fuzzy_word_similarity(std::span<const std::string_view> text_words, const WordTally& tally,
                             std::string_view value);
// Both with the value folded: `value` is remembered in the tally as the value it folds.
double fuzzy_word_similarity(std::span<const std::string_view> text_words, FoldedValue value);
double fuzzy_word_similarity(std::span<const std::string_view> text_words, const WordTally& tally,
                             std::string_view value, FoldedValue value_folded);

}  // namespace korrimel::catalog
