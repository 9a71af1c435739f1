// SchemaRecognizer: the in-memory model of a catalog's tables and fields that every catalog object
// carries beside its stored records. It resolves table names as callers write them (normalized
// names and unambiguous singular/plural variants of names ending in a suffix word such as
// "detail"), keeps every field's foreign-key reference for the join-path search, and counts the
// sampled values of resolvable fields whose fold is not empty.
//
// It owns every table, field and text it holds. It is filled once while a catalog object is
// assembled (build, then coverage, then resolver checks) and only read afterwards, by any number
// of threads.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "korrimel/catalog/models/field_resolver.h"
#include "korrimel/catalog/models/records.h"
#include "korrimel/core/error.h"
#include "korrimel/core/hash.h"
#include "runtime/exact_field_index.h"

namespace korrimel::catalog {

struct SchemaField {
  std::string name;  // as stored in the catalog, byte for byte
  std::string data_type;
  std::vector<std::string> sample_values;  // the sampled values of a resolvable field, else none
  std::string normalized_name;             // normalize_identifier of the name
  std::vector<std::string> name_tokens;    // the words of normalized_name
  std::optional<std::pair<std::string, std::string>> foreign_key;  // (table, column)
  bool is_nullable = false;
  bool is_primary_key = false;
  bool is_foreign_key = false;
};

struct SchemaTable {
  std::string name;  // as stored in the catalog, byte for byte
  std::vector<SchemaField> fields;
  std::string normalized_name;
  std::vector<std::string> name_tokens;
};

// One sample value whose fold is not empty, by position.
struct IndexedValue {
  std::uint64_t table_index = 0;
  std::uint64_t field_index = 0;
  std::uint64_t value_position = 0;  // position in the field's sample_values
};

// The last words that mark a table name as a stem plus a kind of table.
inline constexpr std::string_view TABLE_SUFFIX_WORDS[] = {"detail", "header", "master", "catalog"};

// The variants a normalized table name is also known by: the fold of the stem before a suffix
// word, and for a one-word stem its plural ("y" becomes "ies", a final "s" has none, else "s").
std::vector<std::string> table_name_variants(std::string_view normalized_name);

class SchemaRecognizer {
 public:
  // Takes the tables over. A normalized name maps to the last table holding it; a variant
  // produced by exactly one table maps to it unless that key is already a normalized name.
  explicit SchemaRecognizer(std::vector<SchemaTable> tables);

  const std::vector<SchemaTable>& tables() const { return tables_; }

  // The table stored under exactly `key`, or null.
  const SchemaTable* find_table_by_key(std::string_view key) const;
  // The stored name of the table a caller's name denotes: the table of exactly that name among
  // tables whose names normalize alike, else by normalized key (the later of such tables), else
  // the first table whose name equals it ignoring ASCII case; none otherwise. Borrowed from the
  // recognizer.
  std::optional<std::string_view> resolve_table_name(std::string_view name) const;

  // Coverage of the field named exactly `field` in the first table named exactly `table`; a
  // later attach replaces an earlier one. Pipeline error when there is no such field.
  core::CoreResult<void> attach_sample_coverage(std::string_view table, std::string_view field,
                                                ValueSampleCoverage coverage);
  const ValueSampleCoverage* sample_coverage(std::uint64_t table_index,
                                             std::uint64_t field_index) const;

  // Checks that a stored resolver names a field of the schema (table first, then field, both
  // byte for byte). Nothing of the resolver is kept: the catalog object queries its stored
  // records, so a second copy here would only cost memory.
  core::CoreResult<void> register_field_pipeline(const FieldResolverRecord& record) const;

  const std::vector<IndexedValue>& indexed_values() const { return indexed_values_; }
  std::uint64_t indexed_value_count() const { return indexed_values_.size(); }

 private:
  // The first table named exactly `table` and, in it, the first field named exactly `field`.
  std::optional<std::pair<std::uint64_t, std::uint64_t>> find_field_exact(
      std::string_view table, std::string_view field) const;

  std::vector<SchemaTable> tables_;
  ExactFieldIndex exact_fields_;
  core::HashMap<std::string, std::uint64_t> table_name_index_;
  // Tables whose normalized names some other table shares, by exact name; mostly empty.
  core::HashMap<std::string, std::uint64_t> look_alike_tables_;
  std::vector<IndexedValue> indexed_values_;
  std::map<std::pair<std::uint64_t, std::uint64_t>, ValueSampleCoverage> field_coverage_;
};

}  // namespace korrimel::catalog
