#include "korrimel/core/normalize/fold.h"

#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/unistr.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <array>

#include "korrimel/core/unicode.h"
#include "normalize/fold_tables.h"

namespace korrimel::core {
namespace {

bool in_combining_mark_ranges(UChar32 c) {
  if (c < 0x0300 || c > 0xFE2F) return false;
  const auto& table = fold_tables::COMBINING_MARK_RANGES;
  auto it =
      std::upper_bound(table.begin(), table.end(), static_cast<char32_t>(c),
                       [](char32_t v, const fold_tables::CodeRange& r) { return v < r.first; });
  if (it == table.begin()) return false;
  --it;
  return static_cast<char32_t>(c) <= it->last;
}

std::string_view special_latin_replacement(char32_t c) {
  for (const auto& entry : fold_tables::SPECIAL_LATIN_LETTERS)
    if (entry.letter == c) return entry.replacement;
  return {};
}

// Steps 3 and 4 over a sequence of scalars, appending UTF-8 to out.
class TailSteps {
 public:
  TailSteps(const FoldOptions& options, std::string& out) : options_(options), out_(out) {}

  void push(char32_t c) {
    bool space = is_white_space(c);
    if (!space && options_.punctuation_to_space && !is_alphanumeric(c)) {
      c = U' ';
      space = true;
    }
    if (!options_.collapse_whitespace) {
      append_utf8(out_, c);
      return;
    }
    if (space) {
      pending_space_ = !out_.empty();
      return;
    }
    if (pending_space_) out_.push_back(' ');
    pending_space_ = false;
    append_utf8(out_, c);
  }

 private:
  const FoldOptions& options_;
  std::string& out_;
  bool pending_space_ = false;
};

// Byte classes of the ASCII fast path with all options on: 0 = becomes a separator,
// otherwise the lowercased byte itself.
constexpr std::array<char, 128> make_ascii_fold_table() {
  std::array<char, 128> table{};
  for (int c = 0; c < 128; ++c) {
    char ch = static_cast<char>(c);
    table[c] = is_ascii_alnum(ch) ? ascii_lower(ch) : '\0';
  }
  return table;
}
constexpr std::array<char, 128> ASCII_FOLD = make_ascii_fold_table();

std::string fold_ascii_all(std::string_view text) {
  std::string out;
  out.resize(text.size());
  char* dst = out.data();
  char* const begin = dst;
  bool pending_space = false;
  for (char ch : text) {
    char folded = ASCII_FOLD[static_cast<unsigned char>(ch)];
    if (folded == '\0') {
      pending_space = dst != begin;
      continue;
    }
    if (pending_space) *dst++ = ' ';
    pending_space = false;
    *dst++ = folded;
  }
  out.resize(static_cast<std::size_t>(dst - begin));
  return out;
}

// Pure ASCII needs no decomposition, no special letters and only ASCII case mapping.
std::string fold_ascii(const FoldOptions& options, std::string_view text) {
  if (options.strip_diacritics && options.lowercase && options.punctuation_to_space &&
      options.collapse_whitespace)
    return fold_ascii_all(text);
  std::string out;
  out.reserve(text.size());
  bool pending_space = false;
  for (char ch : text) {
    if (options.lowercase) ch = ascii_lower(ch);
    bool space = ch == ' ' || (ch >= '\t' && ch <= '\r');
    if (!space && options.punctuation_to_space && !is_ascii_alnum(ch)) {
      ch = ' ';
      space = true;
    }
    if (!options.collapse_whitespace) {
      out.push_back(ch);
      continue;
    }
    if (space) {
      pending_space = !out.empty();
      continue;
    }
    if (pending_space) out.push_back(' ');
    pending_space = false;
    out.push_back(ch);
  }
  return out;
}

icu::UnicodeString strip_diacritics(std::string_view text) {
  icu::UnicodeString replaced;
  replaced.getBuffer(static_cast<int32_t>(text.size()));
  replaced.releaseBuffer(0);
  std::size_t i = 0;
  while (i < text.size()) {
    char32_t c = next_scalar(text, i);
    std::string_view replacement = special_latin_replacement(c);
    if (!replacement.empty()) {
      for (char r : replacement) replaced.append(static_cast<char16_t>(r));
    } else {
      replaced.append(static_cast<UChar32>(c));
    }
  }
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfkd = icu::Normalizer2::getNFKDInstance(status);
  const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
  if (U_FAILURE(status)) return replaced;  // ICU data missing: nothing sensible to do but keep text
  icu::UnicodeString decomposed = nfkd->normalize(replaced, status);
  icu::UnicodeString kept;
  for (int32_t k = 0; k < decomposed.length();) {
    UChar32 c = decomposed.char32At(k);
    k += U16_LENGTH(c);
    if (!in_combining_mark_ranges(c)) kept.append(c);
  }
  icu::UnicodeString composed = nfc->normalize(kept, status);
  return U_FAILURE(status) ? kept : composed;
}

// Steps 1 and 2 of one character, through ICU.
icu::UnicodeString strip_and_lower(std::string_view text) {
  icu::UnicodeString work = strip_diacritics(text);
  work.toLower(icu::Locale::getRoot());
  return work;
}

// Below U+0250 (Latin-1 and Latin Extended-A/B) steps 1 and 2 act on each character alone: the
// decompositions there only add marks that step 1 drops, so nothing is left for composition to
// join across characters, and no case rule looks at neighbours. Their results are computed once
// through the same ICU steps and looked up afterwards.
constexpr char32_t LATIN_TABLE_END = 0x250;

struct LatinFoldTable {
  std::array<std::u32string, LATIN_TABLE_END> steps_1_2;
  LatinFoldTable() {
    for (char32_t c = 0; c < LATIN_TABLE_END; ++c) {
      std::string one;
      append_utf8(one, c);
      icu::UnicodeString folded = strip_and_lower(one);
      for (int32_t k = 0; k < folded.length();) {
        UChar32 u = folded.char32At(k);
        k += U16_LENGTH(u);
        steps_1_2[c].push_back(static_cast<char32_t>(u));
      }
    }
  }
};

const LatinFoldTable& latin_fold_table() {
  // Never destroyed: a worker may still fold text while the process exits.
  static const LatinFoldTable& table = *new LatinFoldTable;
  return table;
}

bool all_below_latin_table_end(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    if (next_scalar(text, i) >= LATIN_TABLE_END) return false;
  }
  return true;
}

}  // namespace

std::string fold_text(const FoldOptions& options, std::string_view text) {
  if (is_ascii(text)) return fold_ascii(options, text);

  if (options.strip_diacritics && options.lowercase && all_below_latin_table_end(text)) {
    const LatinFoldTable& table = latin_fold_table();
    std::string out;
    out.reserve(text.size());
    TailSteps tail(options, out);
    for (std::size_t i = 0; i < text.size();) {
      for (char32_t c : table.steps_1_2[next_scalar(text, i)]) tail.push(c);
    }
    return out;
  }

  icu::UnicodeString work;
  if (options.strip_diacritics) {
    work = strip_diacritics(text);
  } else {
    work = icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
  }
  if (options.lowercase) work.toLower(icu::Locale::getRoot());

  std::string out;
  out.reserve(text.size() + 8);
  TailSteps tail(options, out);
  for (int32_t k = 0; k < work.length();) {
    UChar32 c = work.char32At(k);
    k += U16_LENGTH(c);
    tail.push(static_cast<char32_t>(c));
  }
  return out;
}

}  // namespace korrimel::core
