// Code-suffix word tests: whether a span of a text is a bare number that may stand for a coded
// catalog value ('sku 12345' for 'SKU-12345'), which words around it say what it is, and how
// strongly those words point at one field's value. Pure functions over plain texts; none fails.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korrimel::catalog {

// Three or more ASCII digits and nothing else ('123', '0042'; not '12', '12a', '1 234').
bool is_numeric_code(std::string_view text);

// The words around every occurrence of the folded code among the folded text's words (five
// before, three after), without the context stop words, each once, in order of first appearance.
// Empty when the folded code is no numeric code.
std::vector<std::string> code_suffix_context(std::string_view text, std::string_view code);

// The same over words already folded and split; the result views point into `words`.
std::vector<std::string_view> code_suffix_context_words(std::span<const std::string_view> words,
                                                        std::string_view folded_code);

// The names of the field a candidate value comes from, as the score compares them.
struct CodeSuffixFieldNames {
  std::span<const std::string> table_words;  // words of the normalized table name
  std::string_view field_key;                // the normalized field name, one text
  std::span<const std::string> field_words;  // words of field_key
};

// The bonus (2.0 to 5.0) for a value stored with a hyphen, a letter and a digit whose last number
// word is the code, when the context words name its field, table or kind; none otherwise.
std::optional<double> code_suffix_score(std::string_view code, std::string_view value,
                                        std::string_view value_folded,
                                        const CodeSuffixFieldNames& names,
                                        std::span<const std::string_view> context_words);

}  // namespace korrimel::catalog
