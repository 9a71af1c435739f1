// The words of a catalog's schema as the span search reads a text's words: the words of every
// resolver field's table and field names, in either number (plural_readings). A text's word that
// is one of them, in either number, names a part of the schema where it stands, not a value.
// Made once with the catalog, then only read; any thread may read it.
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

namespace korrimel::catalog {

class SpanSchemaWords {
 public:
  SpanSchemaWords() = default;

  // Adds a word of a table or field name, with its readings in the other number.
  void add(std::string_view word);

  // The word, or one of its readings, is one of the added words or one of their readings.
  bool holds(std::string_view word) const;

 private:
  std::unordered_set<std::string> words_;
};

}  // namespace korrimel::catalog
