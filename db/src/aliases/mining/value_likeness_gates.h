// The three gates that decide whether a field's values read as personal names, as names of
// products and other named things, or as organization names, and so whether the person,
// inflection and organization alias generators run for it.
//
// A gate holds for a resolvable EntityName field when profiling already marked it with the
// gate's reason, or when the gate's value test holds for a fixed share of its non-blank values.
// The shares do not depend on the build settings. Pure functions of their arguments.
#pragma once

#include <span>

#include "korrimel/catalog/models/records.h"

namespace korrimel::catalog {

// Share 0.8 of values that read as personal names; reason "person_value_like".
bool is_person_value_field(const FieldProfile& field, std::span<const ValueCount> values);

// Share 0.75 of values that read as named things; reason "named_thing_value_like".
bool is_named_thing_value_field(const FieldProfile& field, std::span<const ValueCount> values);

// Share 0.6 of values that read as organization names; reason "entity_value_like".
bool is_entity_value_field(const FieldProfile& field, std::span<const ValueCount> values);

}  // namespace korrimel::catalog
