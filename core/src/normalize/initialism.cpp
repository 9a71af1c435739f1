#include "korrimel/core/normalize/initialism.h"

#include <unicode/ustring.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <array>

#include "korrimel/core/unicode.h"

namespace korrimel::core {
namespace {

constexpr std::size_t MIN_ACRONYM_LENGTH = 2;
constexpr std::size_t MAX_ACRONYM_LENGTH = MAX_ACRONYM_KEY_BYTES;
constexpr std::size_t SHORT_WORD_LIMIT = 4;  // words shorter than this read as acronym parts

constexpr std::array<std::string_view, 3> LEADING_ARTICLES = {"a", "an", "the"};
constexpr std::string_view CONNECTIVE = "and";

bool is_leading_article(std::string_view word) {
  return std::find(LEADING_ARTICLES.begin(), LEADING_ARTICLES.end(), word) !=
         LEADING_ARTICLES.end();
}

bool is_suffix_word(std::string_view word) {
  return std::find(INITIALISM_SUFFIX_WORDS.begin(), INITIALISM_SUFFIX_WORDS.end(), word) !=
         INITIALISM_SUFFIX_WORDS.end();
}

// Full lowercase of one character on its own: no Final_Sigma or other context, root locale.
void append_lowercase(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(ascii_lower(static_cast<char>(c)));
    return;
  }
  UChar source[2];
  int32_t source_length = 0;
  U16_APPEND_UNSAFE(source, source_length, static_cast<UChar32>(c));
  UChar lowered[8];
  UErrorCode status = U_ZERO_ERROR;
  int32_t length = u_strToLower(lowered, 8, source, source_length, "", &status);
  if (U_FAILURE(status)) {
    append_utf8(out, c);
    return;
  }
  for (int32_t i = 0; i < length;) {
    UChar32 scalar;
    U16_NEXT(lowered, i, length, scalar);
    append_utf8(out, static_cast<char32_t>(scalar));
  }
}

std::size_t first_scalar_bytes(std::string_view word) {
  std::size_t i = 0;
  next_scalar(word, i);
  return i;
}

// The split words of one text kept in a single buffer, with the token range that remains once
// leading articles and trailing suffix words are trimmed. Built once per call so the public
// functions share one pass over the text.
class InitialismText {
 public:
  explicit InitialismText(std::string_view text) {
    chars_.reserve(text.size());
    std::size_t word_start = 0;
    std::size_t word_scalars = 0;
    auto close_word = [&] {
      if (chars_.size() > word_start)
        add_span({word_start, chars_.size() - word_start, word_scalars});
      word_start = chars_.size();
      word_scalars = 0;
    };
    for (std::size_t i = 0; i < text.size();) {
      const auto byte = static_cast<unsigned char>(text[i]);
      if (byte < 0x80) {  // ASCII: one byte, one character, lowercase in place
        ++i;
        const char c = static_cast<char>(byte);
        if (is_ascii_alnum(c)) {
          chars_.push_back(ascii_lower(c));
          ++word_scalars;
        } else if (is_white_space(byte)) {
          close_word();
        }
        continue;
      }
      char32_t c = next_scalar(text, i);
      if (is_white_space(c)) {
        close_word();
      } else if (is_alphanumeric(c)) {
        std::size_t before = chars_.size();
        append_lowercase(chars_, c);
        word_scalars += scalar_count(std::string_view(chars_).substr(before));
      }
    }
    close_word();

    begin_ = 0;
    end_ = span_count_;
    while (begin_ < end_ && is_leading_article(word(begin_))) ++begin_;
    while (end_ > begin_ && is_suffix_word(word(end_ - 1))) --end_;
  }

  std::size_t size() const { return span_count_; }
  std::string_view word(std::size_t i) const {
    return std::string_view(chars_).substr(span(i).offset, span(i).bytes);
  }
  std::size_t scalars(std::size_t i) const { return span(i).scalars; }

  std::size_t token_begin() const { return begin_; }
  std::size_t token_end() const { return end_; }

  // Whether initialism_words leaves out the connective: only when two or more words remain
  // without it and all of them are short.
  bool drops_connective() const {
    std::size_t others = 0;
    for (std::size_t i = begin_; i < end_; ++i) {
      if (word(i) == CONNECTIVE) continue;
      if (scalars(i) >= SHORT_WORD_LIMIT) return false;
      ++others;
    }
    return others >= 2;
  }

  // Calls f(index) for each initialism word.
  template <typename F>
  void for_each_initialism_word(F&& f) const {
    bool skip_connective = drops_connective();
    for (std::size_t i = begin_; i < end_; ++i) {
      if (skip_connective && word(i) == CONNECTIVE) continue;
      f(i);
    }
  }

  std::vector<std::string> words(std::size_t begin, std::size_t end) const {
    std::vector<std::string> out;
    out.reserve(end - begin);
    for (std::size_t i = begin; i < end; ++i) out.emplace_back(word(i));
    return out;
  }

  // First letters of the tokens, the string whose prefixes are the initialism variants.
  std::string token_letters() const {
    std::string letters;
    for (std::size_t i = begin_; i < end_; ++i) {
      std::string_view w = word(i);
      letters.append(w.substr(0, first_scalar_bytes(w)));
    }
    return letters;
  }

  std::optional<std::string> acronym_form() const {
    std::size_t count = 0;
    std::size_t total_scalars = 0;
    bool has_single_letter = false;
    bool has_long_word = false;
    for_each_initialism_word([&](std::size_t i) {
      ++count;
      total_scalars += scalars(i);
      has_single_letter = has_single_letter || scalars(i) == 1;
      has_long_word = has_long_word || scalars(i) >= SHORT_WORD_LIMIT;
    });
    if (count == 0) return std::nullopt;
    if (count >= 2 && (!has_single_letter || has_long_word)) return std::nullopt;
    if (total_scalars < MIN_ACRONYM_LENGTH || total_scalars > MAX_ACRONYM_LENGTH)
      return std::nullopt;
    std::string joined;
    for_each_initialism_word([&](std::size_t i) { joined.append(word(i)); });
    return joined;
  }

  std::vector<std::string> acronym_keys() const {
    std::string joined;
    std::string letters;
    std::size_t count = 0;
    for_each_initialism_word([&](std::size_t i) {
      ++count;
      std::string_view w = word(i);
      joined.append(w);
      letters.append(w.substr(0, first_scalar_bytes(w)));
    });
    auto fits = [](const std::string& key) {
      return key.size() >= MIN_ACRONYM_LENGTH && key.size() <= MAX_ACRONYM_LENGTH;
    };
    std::vector<std::string> keys;
    if (count == 0) return keys;
    if (fits(joined)) keys.push_back(std::move(joined));
    // One word gives only itself: its first letter alone is no key, even where its bytes fit.
    if (count >= 2 && fits(letters) && (keys.empty() || keys.front() != letters)) {
      keys.push_back(std::move(letters));
    }
    std::sort(keys.begin(), keys.end());
    return keys;
  }

 private:
  struct Span {
    std::size_t offset;
    std::size_t bytes;
    std::size_t scalars;
  };

  // Names have a handful of words: their spans stay in place, and only a longer text lists them
  // on the heap (every span then, in order).
  static constexpr std::size_t INLINE_SPANS = 8;

  const Span& span(std::size_t i) const {
    return span_count_ <= INLINE_SPANS ? inline_spans_[i] : more_spans_[i];
  }
  void add_span(const Span& span) {
    if (span_count_ < INLINE_SPANS) {
      inline_spans_[span_count_++] = span;
      return;
    }
    if (span_count_ == INLINE_SPANS) more_spans_.assign(inline_spans_.begin(), inline_spans_.end());
    more_spans_.push_back(span);
    ++span_count_;
  }

  std::string chars_;
  std::array<Span, INLINE_SPANS> inline_spans_;
  std::vector<Span> more_spans_;
  std::size_t span_count_ = 0;
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
};

// Whether `candidate` is one of the initialism variants of a name whose token letters are
// `letters`: a prefix of them, two to MAX_INITIALISM_VARIANT_LENGTH characters long. Both are
// whole-character strings, so a byte prefix ends on a character boundary.
bool is_initialism_variant(std::string_view candidate, std::string_view letters) {
  if (candidate.size() > letters.size() || !letters.starts_with(candidate)) return false;
  const std::size_t length = scalar_count(candidate);
  return length >= MIN_ACRONYM_LENGTH && length <= MAX_INITIALISM_VARIANT_LENGTH;
}

}  // namespace

std::vector<std::string> split_initialism_words(std::string_view text) {
  InitialismText parsed(text);
  return parsed.words(0, parsed.size());
}

std::vector<std::string> initialism_tokens(std::string_view text) {
  InitialismText parsed(text);
  return parsed.words(parsed.token_begin(), parsed.token_end());
}

std::string first_letters(std::span<const std::string> words) {
  std::string letters;
  for (const std::string& w : words) {
    if (!w.empty()) letters.append(w, 0, first_scalar_bytes(w));
  }
  return letters;
}

std::vector<std::string> initialism_words(std::string_view text) {
  InitialismText parsed(text);
  std::vector<std::string> out;
  parsed.for_each_initialism_word([&](std::size_t i) { out.emplace_back(parsed.word(i)); });
  return out;
}

std::optional<std::string> acronym_form(std::string_view text) {
  return InitialismText(text).acronym_form();
}

std::vector<std::string> acronym_keys(std::string_view text) {
  return InitialismText(text).acronym_keys();
}

std::vector<std::string> initialism_variants(std::string_view text) {
  std::string letters = InitialismText(text).token_letters();
  std::vector<std::string> variants;
  // Prefixes of one string are distinct, and shorter prefixes sort first by bytes.
  std::size_t i = 0;
  std::size_t count = 0;
  while (i < letters.size() && count < MAX_INITIALISM_VARIANT_LENGTH) {
    next_scalar(letters, i);
    if (++count >= MIN_ACRONYM_LENGTH) variants.push_back(letters.substr(0, i));
  }
  return variants;
}

bool initialism_similarity(std::string_view acronym, std::string_view name) {
  return has_initialism_variant(acronym_keys(acronym), name);
}

bool has_initialism_variant(std::span<const std::string> keys, std::string_view name) {
  if (keys.empty()) return false;
  // A variant takes the first characters of two words or more: an ASCII name without white space
  // is one word at most, so it has none, and is not split to find out.
  if (std::none_of(name.begin(), name.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x80 || is_white_space(byte);
      }))
    return false;
  return letters_have_initialism_variant(keys, InitialismText(name).token_letters());
}

std::string initialism_token_letters(std::string_view text) {
  return InitialismText(text).token_letters();
}

bool letters_have_initialism_variant(std::span<const std::string> keys, std::string_view letters) {
  return std::any_of(keys.begin(), keys.end(),
                     [&](const std::string& key) { return is_initialism_variant(key, letters); });
}

std::uint8_t initialism_relation(std::string_view first, std::string_view second) {
  if (first == second) return 2;
  std::optional<std::string> form = acronym_form(first);
  if (!form) return 0;
  return is_initialism_variant(*form, InitialismText(second).token_letters()) ? 1 : 0;
}

}  // namespace korrimel::core
