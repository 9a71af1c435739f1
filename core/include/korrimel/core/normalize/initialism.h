// Initialisms and acronyms of names, so that 'GVF' can meet 'Green Valley Farms' and 'K and M'
// reads as one acronym. All functions are pure and total; they lowercase and keep alphanumerics
// themselves, so they take any text, folded or not, and their results are never folded.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korrimel::core {

// Trailing company and legal-form words that take no part in an initialism.
inline constexpr std::array<std::string_view, 23> INITIALISM_SUFFIX_WORDS = {
    "ag",   "bv",   "co",      "cv",      "kg",       "lp",          "nv",          "sa",
    "se",   "inc",  "llc",     "ltd",     "plc",      "sab",         "sas",         "spa",
    "corp", "gmbh", "company", "limited", "holdings", "corporation", "incorporated"};

// The white-space separated pieces of `text`, each reduced to its alphanumeric characters and
// lowercased character by character (no context rules); pieces left empty are dropped.
std::vector<std::string> split_initialism_words(std::string_view text);

// The split words less leading articles ("a", "an", "the") and then less trailing suffix words.
std::vector<std::string> initialism_tokens(std::string_view text);

// The first character (scalar value) of each non-empty word, in order.
std::string first_letters(std::span<const std::string> words);

// initialism_tokens without the connective "and" when at least two short words (under four
// characters) remain without it; otherwise the tokens unchanged.
std::vector<std::string> initialism_words(std::string_view text);

// The acronym a text is written as ('U.N.O.', 'U N O', 'K and M'): 2 to 12 characters, or none.
std::optional<std::string> acronym_form(std::string_view text);

// The longest acronym key, in bytes.
inline constexpr std::size_t MAX_ACRONYM_KEY_BYTES = 12;

// The acronym keys of a query (2 to MAX_ACRONYM_KEY_BYTES bytes each), distinct and sorted by
// bytes.
std::vector<std::string> acronym_keys(std::string_view text);

// The longest initialism variant, in characters. Queries look variants up by acronym keys of at
// most 12 bytes, so no lookup ever meets a longer one; the cap sits far above that and above any
// real initialism, and keeps what one text of n words costs to O(n) instead of O(n^2).
inline constexpr std::size_t MAX_INITIALISM_VARIANT_LENGTH = 64;

// The prefixes, from two characters up to MAX_INITIALISM_VARIANT_LENGTH, of the first letters of
// the initialism tokens; sorted by bytes, which is also by length. "and" is kept here.
std::vector<std::string> initialism_variants(std::string_view text);

// True when an acronym key of `acronym` is an initialism variant of `name`. Directional.
bool initialism_similarity(std::string_view acronym, std::string_view name);

// True when one of `keys` (whole-character strings, such as acronym keys) is an initialism
// variant of `name`: the same as finding it in initialism_variants(name), without listing them.
bool has_initialism_variant(std::span<const std::string> keys, std::string_view name);

// The first characters of the initialism tokens of `text`, whose prefixes are its initialism
// variants.
std::string initialism_token_letters(std::string_view text);

// has_initialism_variant given initialism_token_letters of the name instead of the name. Keys of
// at most `letters.size()` bytes may be asked of letters cut after any byte: a cut copy keeping
// MAX_ACRONYM_KEY_BYTES bytes answers every acronym key as the whole letters would.
bool letters_have_initialism_variant(std::span<const std::string> keys, std::string_view letters);

// 2 for byte-equal texts; else 1 when the acronym form of `first` is an initialism variant of
// `second`; else 0.
std::uint8_t initialism_relation(std::string_view first, std::string_view second);

}  // namespace korrimel::core
