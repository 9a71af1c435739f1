/*
 * run_gated_alias_generators takes a field, its value counts, a kind order and a visitor, and
 * returns without visiting any kind.
 */
#include "korrimel/catalog/build/gated_alias_generators.h"

#include "korrimel/catalog/aliases/alias_kinds.h"
#include "korrimel/catalog/build/value_likeness_gates.h"
#include "korrimel/catalog/profile/field_roles.h"

namespace korrimel::catalog {
void run_gated_alias_generators(const FieldProfile&, std::span<const ValueCount>,
                                GeneratedKindOrder, const GeneratedKindVisitor&) {}

}  // namespace korrimel::catalog
