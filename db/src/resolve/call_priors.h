// The priors in force of a catalog call, field by field. A field's priors are its stored priors
// followed by the call's, under the call's years and margins; a call where some selected field has
// any prior fails with the settings' error. The table of the call's own priors is built once for
// all fields and overlays each field's ready table of its stored priors, as the later priors of a
// list override earlier ones. Everything is derived up front, so the fields' threads only read it.
#pragma once

#include <cstddef>
#include <span>

#include "korrimel/catalog/error.h"
#include "korrimel/catalog/resolve/catalog_resolve.h"
#include "korrimel/core/pipeline/priors_in_force.h"
#include "resolve/catalog_resolve_index.h"
#include "resolve/stored_prior_tables.h"

namespace korrimel::catalog {

// The call's side of the priors of the `selected` fields: none when no selected field has any
// prior (stored or the call's), and then the settings go untested; else the checked settings with
// the table of the call's own priors trailing (none when the call brings none).
CatalogResult<core::PriorsInForce> call_priors_in_force(const CatalogResolveOptions& options,
                                                        const CatalogResolveIndex& index,
                                                        std::span<const std::size_t> selected);

// The field's priors in force given the call's side: none when neither has a prior; else the call's
// settings, the table of the field's stored priors in the call's window leading and the call's
// table trailing. Borrows the call's table: `call` must outlive the result.
core::PriorsInForce field_priors_in_force(const core::PriorsInForce& call,
                                          const StoredPriorTables& stored);

}  // namespace korrimel::catalog
