// Other names carried inside a value: after alias markers ('Bar Ltd d/b/a Baz Shop',
// 'Foo aka Bar') and in parentheses ('Northern Railways (NR)'). The catalog records what
// embedded_alias_variants returns as the value's embedded aliases.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korrimel::core {

// Marker word sequences in the order they are tried at each word position. The spaced letter
// forms meet 'd/b/a', 'D.B.A.' and 'a.k.a.' once folded.
inline constexpr std::array<std::string_view, 13> ALIAS_MARKERS{"doing business as",
                                                                "also known as",
                                                                "formerly known as",
                                                                "previously known as",
                                                                "trading as",
                                                                "d b a",
                                                                "f k a",
                                                                "a k a",
                                                                "dba",
                                                                "fka",
                                                                "aka",
                                                                "formerly",
                                                                "previously"};

// Words that do not count as a name on one side of a marker ("a" is a filler word).
inline constexpr std::array<std::string_view, 13> ALIAS_MARKER_WORDS{
    "d",     "f",     "k",       "as",       "aka",      "dba",       "fka",
    "doing", "known", "trading", "business", "formerly", "previously"};

// Words that do not count as a name on their own.
inline constexpr std::array<std::string_view, 16> COMPANY_FILLER_WORDS{
    "a",   "co",  "sa",   "se",    "and",     "inc",     "ltd",         "llc",
    "plc", "the", "corp", "group", "company", "limited", "corporation", "incorporated"};

bool is_company_filler_word(std::string_view word);

// A side of an alias marker names something: some word is neither a filler nor a marker word,
// and a text of one word has a digit, three or more characters, or a non-ASCII character.
bool is_meaningful_alias_side(std::string_view text);

// As is_meaningful_alias_side, but marker words count as names.
bool is_meaningful_variant(std::string_view text);

// The sides of every alias marker of the text, with their legal-form variants.
std::vector<std::string> alias_marker_variants(std::string_view text);

// The text outside top-level parentheses (trimmed, when not empty) followed by each non-empty
// trimmed parenthesised part, raw. None for no parentheses, unbalanced ones, or only empty ones.
std::optional<std::vector<std::string>> parenthetical_parts(std::string_view text);

// The folded parts of the text with their joined, ampersand and legal-form variants.
std::vector<std::string> parenthetical_variants(std::string_view text);

// parenthetical_variants and alias_marker_variants together.
std::vector<std::string> embedded_alias_variants(std::string_view text);

// Each list above holds distinct folded strings in ascending byte order, never the fold of the
// text itself.

}  // namespace korrimel::core
