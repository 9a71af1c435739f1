#include "runtime/identifier_values.h"

#include <algorithm>
#include <limits>

#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/unicode.h"

namespace korrimel::catalog {
namespace {

bool declared_integer(std::string_view data_type) {
  // SQLite's rule: a declared type holding "int" has integer affinity.
  std::string lowered(data_type);
  for (char& c : lowered) c = core::ascii_lower(c);
  return lowered.find("int") != std::string::npos;
}

std::size_t characters_besides_spaces(std::string_view folded) {
  std::size_t n = 0;
  core::for_each_white_space_word(folded,
                                  [&](std::string_view word) { n += core::scalar_count(word); });
  return n;
}

bool all_of_class(std::string_view word, bool (*in_class)(char)) {
  return !word.empty() && std::ranges::all_of(word, in_class);
}

bool is_letters(std::string_view word) { return all_of_class(word, core::is_ascii_alpha); }
bool is_digits(std::string_view word) { return all_of_class(word, core::is_ascii_digit); }

// A word of letters then digits ('iso9001'), which a text may write as two.
bool is_letters_then_digits(std::string_view word) {
  const std::size_t digits = word.find_first_of("0123456789");
  return digits != std::string_view::npos && digits > 0 && is_letters(word.substr(0, digits)) &&
         is_digits(word.substr(digits));
}

// The most words a text writes a key in: each word of letters then digits may be two.
std::size_t written_words_at_most(std::string_view key) {
  std::size_t n = 0;
  core::for_each_white_space_word(
      key, [&](std::string_view word) { n += is_letters_then_digits(word) ? 2 : 1; });
  return n;
}

}  // namespace

std::string identifier_lookup_key(std::string_view folded) {
  std::string key;
  key.reserve(folded.size());
  std::string_view last;  // the last word written, when it is still a whole word of its own
  core::for_each_white_space_word(folded, [&](std::string_view word) {
    const bool joined = is_letters(last) && is_digits(word);
    if (!key.empty() && !joined) key += ' ';
    key += word;
    last = joined ? std::string_view() : word;
  });
  return key;
}

bool has_identifier_values(const FieldProfile& field) {
  return field.semantic_type == SemanticType::Identifier && !declared_integer(field.data_type);
}

IdentifierValues::IdentifierValues(const CatalogProfile& catalog) {
  // Two passes over the values: the first sizes the key block, which the entries point into.
  const auto each_value = [&](auto&& visit) {
    for (const TableProfile& table : catalog.tables)
      for (const FieldProfile& field : table.fields) {
        if (!has_identifier_values(field)) continue;
        for (const ValueCount& value : field.value_counts) {
          const std::string key = identifier_lookup_key(core::fold(value.value));
          if (characters_besides_spaces(key) >= IDENTIFIER_LEAST_CHARACTERS &&
              key.size() <= std::numeric_limits<std::uint32_t>::max())
            visit(field, value, key);
        }
      }
  };
  std::size_t count = 0, key_bytes = 0;
  each_value([&](const FieldProfile&, const ValueCount& value, const std::string& key) {
    ++count;
    if (key != value.value) key_bytes += key.size();
  });
  entries_.reserve(count);
  if (key_bytes > 0) keys_ = std::make_unique_for_overwrite<char[]>(key_bytes);
  each_value([&](const FieldProfile& field, const ValueCount& value, const std::string& key) {
    if (fields_.empty() || fields_.back() != &field) fields_.push_back(&field);
    const char* key_text = value.value.data();
    if (key != value.value) {
      char* const stored = keys_.get() + key_bytes_;
      std::ranges::copy(key, stored);
      key_text = stored;
      key_bytes_ += key.size();
    }
    entries_.push_back({key_text, static_cast<std::uint32_t>(key.size()),
                        static_cast<std::uint32_t>(fields_.size() - 1), &value});
    longest_key_words_ = std::max(longest_key_words_, written_words_at_most(key));
  });
  // Entries of one key keep the order they were made in: by column, then by sample.
  std::ranges::sort(entries_, [](const Entry& a, const Entry& b) {
    if (a.key() != b.key()) return a.key() < b.key();
    return a.field != b.field ? a.field < b.field : a.value < b.value;
  });
}

std::span<const IdentifierValues::Entry> IdentifierValues::find(std::string_view folded) const {
  const auto [first, last] =
      std::ranges::equal_range(entries_, identifier_lookup_key(folded), {}, &Entry::key);
  return {first, last};
}

std::uint64_t IdentifierValues::estimated_memory_bytes() const {
  if (entries_.empty()) return 0;
  return key_bytes_ + entries_.capacity() * sizeof(Entry) +
         fields_.capacity() * sizeof(const FieldProfile*);
}

}  // namespace korrimel::catalog
