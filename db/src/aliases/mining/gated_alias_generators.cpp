/*
 * Runs the generated alias kinds for one field, each behind its gate, folding the sampled values
 * once into SampledFolds and handing every generator's result to the visitor together with its
 * kind string. Gates combine the field's resolvability and semantic type with checks that read the
 * values themselves. A field with a list separator gets list-element aliases and any other field
 * gets delimiter aliases, never both. The visits happen in a fixed sequence, and `order` only
 * swaps the two location name kinds, so the order in which aliases reach the visitor follows from
 * this function.
 */
#include "aliases/mining/gated_alias_generators.h"

#include <initializer_list>
#include <optional>

#include "aliases/alias_kinds.h"
#include "aliases/generators/article_aliases.h"
#include "aliases/generators/delimiter_aliases.h"
#include "aliases/generators/inflection_aliases.h"
#include "aliases/generators/initialism_aliases.h"
#include "aliases/generators/location_abbreviation_aliases.h"
#include "aliases/generators/location_code_aliases.h"
#include "aliases/generators/location_demonym_aliases.h"
#include "aliases/generators/location_prefix_aliases.h"
#include "aliases/generators/nickname_aliases.h"
#include "aliases/generators/organization_aliases.h"
#include "aliases/generators/person_aliases.h"
#include "aliases/generators/qualifier_aliases.h"
#include "aliases/generators/spelling_variants.h"
#include "aliases/generators/status_synonyms.h"
#include "aliases/mining/person_name_field.h"
#include "aliases/mining/value_likeness_gates.h"
#include "aliases/sampled_folds.h"
#include "profile/field_roles.h"
#include "profile/list_columns.h"

namespace korrimel::catalog {
namespace {

// True only for a resolvable field whose semantic type is one of `types`. Inside
// run_gated_alias_generators the resolvable test always passes, because that function returns
// early for unresolvable fields.
bool has_type(const FieldProfile& field, std::initializer_list<SemanticType> types) {
  if (!field.eligibility.resolvable) return false;
  for (SemanticType type : types) {
    if (field.semantic_type == type) return true;
  }
  return false;
}

}  // namespace

void run_gated_alias_generators(const FieldProfile& field, std::span<const ValueCount> values,
                                GeneratedKindOrder order, const GeneratedKindVisitor& visit) {
  using enum SemanticType;
  // Returning before folding means an unresolvable field is never folded and visits no kind at
  // all, not even the list-element or delimiter kind.
  if (!field.eligibility.resolvable) return;  // every gate asks for it
  // The folds of the values, made once for every generator of the field.
  const SampledFolds folds(values);
  // A list column's cells are cut at its list separator into names of their values; elsewhere a
  // value is cut at its delimiters into pieces.
  const std::optional<std::string_view> separator = list_separator(values);
  // The same optional separator is passed on to the spelling variant generator below; for a field
  // that is not a list column it is empty.
  if (separator) {
    visit(alias_kind::LIST_ELEMENT, generate_list_element_aliases(folds, *separator));
  } else {
    visit(alias_kind::DELIMITER, generate_delimiter_aliases(folds));
  }
  if (has_type(field, {EntityName, Location, Category})) {
    visit(alias_kind::SPELLING_VARIANT, generate_spelling_variant_aliases(folds, separator));
  }
  if (is_status_field(field)) visit(alias_kind::STATUS, generate_status_aliases(folds));
  if (has_type(field, {EntityName, Location})) {
    visit(alias_kind::QUALIFIER, generate_qualifier_aliases(folds, field.semantic_type));
  }
  if (has_type(field, {Location})) {
    visit(alias_kind::LOCATION_PREFIX, generate_location_prefix_aliases(folds));
    // Both branches visit the same two kinds and differ only in which comes first.
    if (order == GeneratedKindOrder::CatalogSide) {
      visit(alias_kind::LOCATION_DEMONYM, generate_location_demonym_aliases(folds));
      visit(alias_kind::LOCATION_NAME_ABBREVIATION,
            generate_location_name_abbreviation_aliases(folds));
    } else {
      visit(alias_kind::LOCATION_NAME_ABBREVIATION,
            generate_location_name_abbreviation_aliases(folds));
      visit(alias_kind::LOCATION_DEMONYM, generate_location_demonym_aliases(folds));
    }
  }
  // The mode decides both whether the kind runs and how its generator works. No has_type check
  // applies here, so the gate rests entirely on location_code_mode.
  if (const LocationCodeMode mode = location_code_mode(field); mode != LocationCodeMode::None) {
    visit(alias_kind::LOCATION_CODE, generate_location_code_aliases(folds, mode));
  }
  // Unlike has_type, these gates also read `values`, so two fields of the same semantic type can
  // differ here.
  if (is_entity_value_field(field, values)) {
    visit(alias_kind::ORGANIZATION, generate_organization_aliases(folds));
  }
  if (has_type(field, {EntityName})) visit(alias_kind::ARTICLE, generate_article_aliases(folds));
  if (is_named_thing_value_field(field, values)) {
    visit(alias_kind::INFLECTION, generate_inflection_aliases(folds));
  }
  if (has_type(field, {EntityName})) {
    visit(alias_kind::INITIALISM, generate_initialism_aliases(folds));
  }
  // One reading of the person gates serves both person kinds: values shaped like personal
  // names, in a field of people's names.
  if (is_person_value_field(field, values) && is_person_name_field(field, values)) {
    visit(alias_kind::PERSON, generate_person_aliases(folds));
    visit(alias_kind::PERSON_NICKNAME, generate_person_nickname_aliases(folds));
  }
}

}  // namespace korrimel::catalog
