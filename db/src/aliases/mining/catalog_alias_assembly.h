// The aliases a catalog persists for the values of one table's resolvable fields, gathered after
// the partner-column pairs: names embedded in each value, the generated kinds behind their gates,
// the caller's alias entries, and the exonyms and state and province forms of location values.
// Then the derived aliases that are one word of the catalog's schema are dropped, and last, every
// field's alias collisions (one alias naming several values) are counted.
//
// Works in place on the table's field list on the caller's thread; never fails: what cannot be
// used is skipped without a word.
#pragma once

#include <span>

#include "korrimel/catalog/models/records.h"
#include "profile/schema_words.h"

namespace korrimel::catalog {

// Adds the aliases to every field's value_aliases, in this order: embedded and generated kinds,
// caller entries (config.alias_entries matched to a resolvable field by normalized table and
// column names), the location tail; then drops every alias but the caller's that `words` holds
// (the partner-column aliases already there included) and writes each field's collision figures.
void assemble_catalog_aliases(std::span<FieldProfile> fields, const CatalogBuildConfig& config,
                              const SchemaWords& words);

// Writes the alias collision figures of the field's value_aliases into its stats, and appends the
// reason "alias_collisions" once when an alias names two values or more.
void measure_alias_collisions(FieldProfile& field);

}  // namespace korrimel::catalog
