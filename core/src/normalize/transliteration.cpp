/*
 * Builds the Latin spellings of text written with Cyrillic or Greek letters. A cheap byte scan
 * rejects most text first. The text is then split into parenthetical parts, or else taken whole.
 * Each part is transliterated letter by letter through dense index tables built at compile time.
 * The part's plain form and any respellings for the scripts it used are folded, filtered and
 * gathered into a VariantSet.
 */
#include "normalize/transliteration.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "korrimel/core/normalize/embedded_alias.h"
#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/unicode.h"
#include "normalize/variant_words.h"

namespace korrimel::core {
namespace {

// Dense lookup over the code point range of a table: the row index of each code point, or -1.
template <std::size_t N, char32_t First, char32_t Last>
constexpr std::array<std::int8_t, Last - First + 1> dense_index(
    const std::array<TransliterationRow, N>& rows) {
  // Every code point of the range starts unmapped (-1). Each row then writes its own index, which
  // fits int8_t since neither table has more than 74 rows.
  std::array<std::int8_t, Last - First + 1> index{};
  for (auto& entry : index) entry = -1;
  for (std::size_t i = 0; i < N; ++i) index[rows[i].letter - First] = static_cast<std::int8_t>(i);
  return index;
}

// These bounds are the first and last letters of each table, so every row's offset lands inside
// its index array.
constexpr char32_t CYRILLIC_FIRST = U'\u0401';
constexpr char32_t CYRILLIC_LAST = U'\u0491';
constexpr char32_t GREEK_FIRST = U'\u0386';
constexpr char32_t GREEK_LAST = U'\u03CE';

constexpr auto CYRILLIC_INDEX =
    dense_index<CYRILLIC_TRANSLITERATION.size(), CYRILLIC_FIRST, CYRILLIC_LAST>(
        CYRILLIC_TRANSLITERATION);
constexpr auto GREEK_INDEX =
    dense_index<GREEK_TRANSLITERATION.size(), GREEK_FIRST, GREEK_LAST>(GREEK_TRANSLITERATION);

// Every letter of both tables is encoded with one of the UTF-8 lead bytes 0xCE to 0xD2.
bool may_hold_table_letter(std::string_view text) {
  // Continuation bytes (0x80 to 0xBF) fall outside this range. Other letters with these lead bytes
  // only cost a full pass that finds no hit.
  for (unsigned char byte : text)
    if (byte >= 0xCE && byte <= 0xD2) return true;
  return false;
}

struct Transliteration {
  std::string text;
  bool cyrillic_hit = false;
  bool greek_hit = false;
};

// next_scalar advances i past one scalar. A table letter becomes its lowercase Latin string;
// anything else keeps its original bytes. For example, 'Хабаровск' gives 'khabarovsk' with
// cyrillic_hit set.
Transliteration transliterate(std::string_view part) {
  Transliteration result;
  result.text.reserve(part.size());
  for (std::size_t i = 0; i < part.size();) {
    const std::size_t start = i;
    const char32_t c = next_scalar(part, i);
    if (c >= CYRILLIC_FIRST && c <= CYRILLIC_LAST && CYRILLIC_INDEX[c - CYRILLIC_FIRST] >= 0) {
      result.text += CYRILLIC_TRANSLITERATION[CYRILLIC_INDEX[c - CYRILLIC_FIRST]].latin;
      result.cyrillic_hit = true;
    } else if (c >= GREEK_FIRST && c <= GREEK_LAST && GREEK_INDEX[c - GREEK_FIRST] >= 0) {
      result.text += GREEK_TRANSLITERATION[GREEK_INDEX[c - GREEK_FIRST]].latin;
      result.greek_hit = true;
    } else {
      result.text.append(part.substr(start, i - start));
    }
  }
  return result;
}

// Every occurrence replaced, left to right without overlap; none when the pattern is absent.
std::optional<std::string> replace_all(std::string_view text, std::string_view pattern,
                                       std::string_view replacement) {
  std::size_t found = text.find(pattern);
  // No copy is built when the pattern is absent, so the caller adds no duplicate candidate.
  if (found == std::string_view::npos) return std::nullopt;
  std::string out;
  std::size_t from = 0;
  while (found != std::string_view::npos) {
    out.append(text.substr(from, found - from));
    out.append(replacement);
    from = found + pattern.size();
    found = text.find(pattern, from);
  }
  out.append(text.substr(from));
  return out;
}

// A folded candidate is kept when it is more than a stray letter or two.
bool is_acceptable_transliteration(std::string_view folded) {
  const std::vector<std::string_view> words = split_white_space(folded);
  if (words.empty()) return false;
  // A lone word needs three scalars or a digit: 'ab' is dropped, 'a1' is kept. Among several
  // words, one word of two scalars is enough.
  if (words.size() == 1) {
    const std::string_view word = words.front();
    return scalar_count(word) >= 3 ||
           std::any_of(word.begin(), word.end(), [](char c) { return is_ascii_digit(c); });
  }
  return std::any_of(words.begin(), words.end(),
                     [](std::string_view word) { return scalar_count(word) >= 2; });
}

}  // namespace

std::vector<std::string> transliteration_variants(std::string_view text) {
  // Text with none of these lead bytes cannot reach a table letter.
  if (!may_hold_table_letter(text)) return {};
  const std::string folded_input = fold(text);
  std::vector<std::string> parts;
  // Each part from parenthetical_parts is transliterated on its own. Otherwise the trimmed text is
  // the only part, and blank text gives none.
  if (auto parenthetical = parenthetical_parts(text)) {
    parts = std::move(*parenthetical);
  } else if (const std::string_view trimmed = trim_white_space(text); !trimmed.empty()) {
    parts.emplace_back(trimmed);
  }
  variant_words::VariantSet results;
  for (const std::string& part : parts) {
    const Transliteration latin = transliterate(part);
    // A part without table letters contributes no candidates.
    if (!latin.cyrillic_hit && !latin.greek_hit) continue;
    std::vector<std::string> candidates{latin.text};
    // Each respelling is applied alone to the plain form, never chained. So 'khabarovsk' adds
    // 'habarovsk', but 'kh' and 'yo' rewrites never combine.
    for (const auto& row : TRANSLITERATION_RESPELLINGS) {
      const bool applies =
          row.script == TransliterationScript::Cyrillic ? latin.cyrillic_hit : latin.greek_hit;
      if (!applies) continue;
      if (auto respelled = replace_all(latin.text, row.pattern, row.replacement))
        candidates.push_back(std::move(*respelled));
    }
    for (const std::string& candidate : candidates) {
      std::string folded = fold(candidate);
      // A candidate whose fold equals the input's fold is not a new spelling.
      if (folded != folded_input && is_acceptable_transliteration(folded))
        results.insert(std::move(folded));
    }
  }
  // The candidates come back sorted by byte, with duplicates removed.
  return std::move(results).take_sorted(folded_input);
}

}  // namespace korrimel::core
