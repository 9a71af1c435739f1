// The words that name a part of a catalog's schema rather than one of its values: the words of
// its table and field names, in either number, and the generic schema nouns (team, vendor,
// category ...), in either number. A derived alias that is one such word names no value: the
// "companies" cut from "Vellam's Companies, Inc." in a companies table would answer every question
// about companies, and so would the "album" of "The Album" in an albums table. A function word of
// a name (the "is" of is_capital, the "at" of created_at) names nothing, so "IS" stays an alias
// of Iceland beside an is_capital column.
//
// Built once per catalog, then only read; any thread may read it.
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

#include "korrimel/catalog/models/records.h"

namespace korrimel::catalog {

class SchemaWords {
 public:
  // Adds the words of a table or field name, split as the field-name tests split it
  // (normalize_identifier: '_', '-', '.' and spaces separate words, abbreviations written out),
  // but its function words.
  void add_name(std::string_view name);

  // Whether a folded text is one schema word: a word of an added name, the plural of one or its
  // singular, or a generic schema noun or its plural. A text of several words never is.
  bool holds(std::string_view folded) const;

 private:
  std::unordered_set<std::string> words_;  // each word of the names and its singular form
};

// The words of every table and field name of a profiled catalog.
SchemaWords catalog_schema_words(const CatalogProfile& catalog);

}  // namespace korrimel::catalog
