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

}  // namespace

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
          const std::string folded = core::fold(value.value);
          if (characters_besides_spaces(folded) >= IDENTIFIER_LEAST_CHARACTERS &&
              folded.size() <= std::numeric_limits<std::uint32_t>::max())
            visit(field, value, folded);
        }
      }
  };
  std::size_t count = 0, key_bytes = 0;
  each_value([&](const FieldProfile&, const ValueCount& value, const std::string& folded) {
    ++count;
    if (folded != value.value) key_bytes += folded.size();
  });
  entries_.reserve(count);
  if (key_bytes > 0) keys_ = std::make_unique_for_overwrite<char[]>(key_bytes);
  each_value([&](const FieldProfile& field, const ValueCount& value, const std::string& folded) {
    if (fields_.empty() || fields_.back() != &field) fields_.push_back(&field);
    const char* key = value.value.data();
    if (folded != value.value) {
      char* const stored = keys_.get() + key_bytes_;
      std::ranges::copy(folded, stored);
      key = stored;
      key_bytes_ += folded.size();
    }
    entries_.push_back({key, static_cast<std::uint32_t>(folded.size()),
                        static_cast<std::uint32_t>(fields_.size() - 1), &value});
    longest_key_words_ =
        std::max(longest_key_words_,
                 core::count_white_space_words(folded, std::numeric_limits<std::size_t>::max()));
  });
  // Entries of one fold keep the order they were made in: by column, then by sample.
  std::ranges::sort(entries_, [](const Entry& a, const Entry& b) {
    if (a.fold() != b.fold()) return a.fold() < b.fold();
    return a.field != b.field ? a.field < b.field : a.value < b.value;
  });
}

std::span<const IdentifierValues::Entry> IdentifierValues::find(std::string_view folded) const {
  const auto [first, last] = std::ranges::equal_range(entries_, folded, {}, &Entry::fold);
  return {first, last};
}

std::uint64_t IdentifierValues::estimated_memory_bytes() const {
  if (entries_.empty()) return 0;
  return key_bytes_ + entries_.capacity() * sizeof(Entry) +
         fields_.capacity() * sizeof(const FieldProfile*);
}

}  // namespace korrimel::catalog
