// The arguments of a catalog resolve call that name places in the catalog: the target table and
// field, semantic-type words, the preferred target and the context values, checked against the
// catalog and turned into the ResolveContext the context evidence reads. Every name is compared
// by its normalize_identifier key, unless it spells one of several look-alikes exactly (see
// CallerName). Errors are InvalidArgument errors.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "korrimel/catalog/error.h"
#include "korrimel/catalog/models/records.h"
#include "korrimel/catalog/models/semantic_type.h"
#include "korrimel/catalog/resolve/caller_name.h"

namespace korrimel::catalog {

// One known fact of the call: a table, field, value or type the caller already holds.
struct ContextValue {
  std::optional<std::string> table_key;  // normalize_identifier form; never empty
  std::optional<std::string> field_key;  // normalize_identifier form; never empty
  std::optional<std::string> value;      // folded; never empty
  std::optional<SemanticType> semantic_type;
  // The names as the caller wrote them, beside each key; absent with the key.
  std::optional<std::string> table_spelling{};
  std::optional<std::string> field_spelling{};

  std::optional<CallerName> table() const;
  std::optional<CallerName> field() const;

  friend bool operator==(const ContextValue&, const ContextValue&) = default;
};

struct ResolveContext {
  std::vector<ContextValue> context_values;  // in the caller's order
  std::optional<std::string> preferred_table_key;
  std::optional<std::string> preferred_field_key;
  std::optional<SemanticType> preferred_semantic_type;
  // The preferred names as the caller wrote them, beside each key; absent with the key.
  std::optional<std::string> preferred_table_spelling{};
  std::optional<std::string> preferred_field_spelling{};

  std::optional<CallerName> preferred_table() const;
  std::optional<CallerName> preferred_field() const;

  friend bool operator==(const ResolveContext&, const ResolveContext&) = default;
};

// One item of context_values as the caller gave it, its texts already read. A dict fills the
// members from its keys (trimmed; empty ones absent), with `path` only when table or field was
// missing; a tuple fills table, field, value and, with four members, semantic_type, untrimmed.
struct ContextItem {
  std::optional<std::string> table{};
  std::optional<std::string> field{};
  std::optional<std::string> path{};  // "table.field", split at the last "."
  std::optional<std::string> value{};
  std::optional<std::string> semantic_type{};  // a semantic-type word
};

// The normalized keys and look-alikes (see CallerName) of every table and field of a catalog
// record, made once per catalog object so that name lookups compare keys instead of normalizing
// stored names per call. Borrows the record, which must outlive it and not change; read-only,
// shareable between threads.
class CatalogNames {
 public:
  explicit CatalogNames(const CatalogProfile& catalog);
  CatalogNames(const CatalogNames&) = delete;
  CatalogNames& operator=(const CatalogNames&) = delete;

  // The first table the name picks.
  const TableProfile* find_table(CallerName table) const;
  // Over all tables in order, the first field whose own `table` member the table name picks and
  // whose name the field name picks.
  const FieldProfile* find_field(CallerName table, CallerName field) const;
  // The number of fields, over all tables, that the name picks, counting no further than
  // `limit`; `first` receives the first of them.
  std::uint64_t fields_named(CallerName field, std::uint64_t limit,
                             const FieldProfile** first) const;
  // The same lookups for names as a caller wrote them.
  const TableProfile* find_table(std::string_view table) const;
  const FieldProfile* find_field(std::string_view table, std::string_view field) const;

  // The look-alikes of the stored table `table` and of its stored field `field`; empty for
  // names the catalog lacks.
  struct LookAlikes {
    std::span<const std::string> table;
    std::span<const std::string> field;
  };
  LookAlikes look_alikes_of(std::string_view table, std::string_view field) const;

 private:
  struct TableNames {
    const TableProfile* table;
    std::string key;
    std::vector<std::string> look_alikes;
  };
  struct FieldNames {
    const FieldProfile* field;
    std::string table_key;  // of the field's own `table` member
    std::string name_key;
    std::size_t table;  // position in tables_ of the table that holds the field
    std::vector<std::string> look_alikes;
  };
  bool picks_table(CallerName table, const FieldNames& field) const;

  std::vector<TableNames> tables_;
  std::vector<FieldNames> fields_;  // tables in order, fields in order
  // Table name, a NUL byte, field name: position in fields_. Filled only when the catalog has
  // look-alikes; without any, look_alikes_of answers empty lists at once.
  std::unordered_map<std::string, std::size_t> field_positions_;
};

// Table and field given as a caller wrote them: the table must exist, the field must exist in it
// and be resolvable; a field alone must exist in some table.
CatalogResult<void> check_resolve_target(const CatalogNames& names,
                                         std::optional<std::string_view> table,
                                         std::optional<std::string_view> field);

// The type a word names ("Entity Name", "loc", "cd" ...); "unknown {label} '{word}'" otherwise.
CatalogResult<SemanticType> parse_semantic_type(std::string_view word, std::string_view label);

// Keys, spellings and folded value of the given parts, each absent when absent or empty.
ContextValue new_context_value(std::optional<std::string_view> table,
                               std::optional<std::string_view> field,
                               std::optional<std::string_view> value,
                               std::optional<SemanticType> semantic_type);

// Why item `index` was refused; context_item_error words it.
struct ContextItemError {
  enum class Kind : std::uint8_t {
    TypeWord,  // the item's type word was refused: `error` is parse_semantic_type's
    Target,    // the catalog refused the table or field the item names: the check's error
    NoTarget,  // the item names no table, field or semantic type; no `error`
  };
  Kind kind;
  std::uint64_t index = 0;
  std::optional<CatalogError> error;
};

// The error shown for a refused item: the type word's error as it is, a refused target after
// "context_values[i] is invalid: ", and "context_values[i] must include at least one of table,
// field, or semantic_type" for an item that names none.
CatalogError context_item_error(ContextItemError refused);

// The context value of item `index`: path split, type word parsed, names checked against the
// catalog, and the type looked up in the catalog when the item gives none.
std::expected<ContextValue, ContextItemError> context_value_from_item(const CatalogNames& names,
                                                                      std::uint64_t index,
                                                                      const ContextItem& item);

// The whole parse of a call's preferred target and context values, items in order; the first
// failure ends it. A refused target reads "context_values[i] is invalid: " and the target's error.
CatalogResult<ResolveContext> parse_context_values(
    const CatalogNames& names, std::optional<std::string_view> preferred_table,
    std::optional<std::string_view> preferred_field,
    std::optional<std::string_view> preferred_semantic_type,
    const std::vector<ContextItem>& context_values);

}  // namespace korrimel::catalog
