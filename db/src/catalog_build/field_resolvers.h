// The field resolver stage of a catalog build: once every table is profiled, one resolver record
// per resolvable field that has sampled values, in eligible-field order. A field whose stored
// sample was cut short is read again up to the resolver limit, and an entity-name or code field
// whose sample was cut short or grew gathers its partner columns' aliases into a working copy
// that only its resolver sees.
//
// The catalog record is only read: the persisted profile of every field stays exactly what
// profiling produced. Runs on the caller's thread, one field and one source operation at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "aliases/mining/alias_partners.h"
#include "catalog_build/build_diagnostics.h"
#include "korrimel/catalog/error.h"
#include "korrimel/catalog/models/field_resolver.h"
#include "korrimel/catalog/models/records.h"
#include "source/catalog_source.h"

namespace korrimel::catalog {

// The most values a field resolver is built from (the larger of the two sample limits, not
// clamped) and the most partner rows asked for per partner column (1 when `values` is 0, else at
// most 50000). Held as sizes for the source calls: on a platform whose size_t is narrower than 64
// bits a larger limit saturates, which the sources read as "no limit".
struct ResolverSampleLimits {
  std::size_t values = 0;
  std::size_t alias_pairs = 1;

  friend bool operator==(const ResolverSampleLimits&, const ResolverSampleLimits&) = default;
};

inline constexpr std::size_t MAX_RESOLVER_ALIAS_PAIRS = 50000;

ResolverSampleLimits resolver_sample_limits(const CatalogBuildConfig& config);

// The values a field's resolver is built from, less the cells too long for their column
// (LengthOutliers). Only a field whose stored sample is truncated and smaller than the limit is
// sampled again; an empty or (under continue_on_sample_error) failed
// re-sampling leaves the stored values, the failure going to `diagnostics`. A source that cannot
// be read fails the call whatever the config says.
CatalogResult<std::vector<ValueCount>> resolver_values(const CatalogSource& source,
                                                       const FieldProfile& field,
                                                       const ResolverSampleLimits& limits,
                                                       const CatalogBuildConfig& config,
                                                       CatalogBuildDiagnostics& diagnostics);

// Whether the resolver stage gathers partner aliases for `working` (the field's working copy over
// its resolver values) whose stored sample held `stored_value_count` values: the sample was cut
// short or grew, and the field is a resolvable entity-name field or a code field named as one.
bool gathers_resolver_partner_aliases(const FieldProfile& working, std::size_t stored_value_count,
                                      const CatalogBuildConfig& config);

// The partners of `working` among the fields of its table, in column order: for an entity-name
// field its code columns, alias-named columns and web or e-mail columns; for a code field the
// name column it is the code of. The pointers borrow from `table`.
std::vector<const FieldProfile*> resolver_alias_partners(const TableProfile& table,
                                                         const FieldProfile& working,
                                                         const CatalogBuildConfig& config);
// The same from `index`, the AliasPartnerIndex of the table's fields, made once for many fields.
std::vector<const FieldProfile*> resolver_alias_partners(const TableProfile& table,
                                                         const AliasPartnerIndex& index,
                                                         const FieldProfile& working);

// Adds the aliases of the partners of `working` (resolver_alias_partners within the first table of
// `catalog` named like the field's table) to its value_aliases, when
// gathers_resolver_partner_aliases holds: each partner's alias cells split into names (not for a
// web or e-mail partner), then the names mined from them, then the web domains, all under the
// partner's column name. A failed alias_pairs query fails the call unless continue_on_sample_error
// is set and the source itself can be read; then that partner adds nothing and the failure goes
// to `diagnostics`.
CatalogResult<void> gather_resolver_partner_aliases(const CatalogSource& source,
                                                    const CatalogProfile& catalog,
                                                    FieldProfile& working,
                                                    std::size_t stored_value_count,
                                                    const ResolverSampleLimits& limits,
                                                    CatalogBuildDiagnostics& diagnostics);

// One resolver record per resolvable field of `catalog` with sampled values, in eligible-field
// order. The first source failure that continue_on_sample_error does not absorb, or a field too
// large for a resolver, fails the whole stage.
CatalogResult<std::vector<FieldResolverRecord>> build_field_resolvers(
    const CatalogProfile& catalog, const CatalogSource& source,
    CatalogBuildDiagnostics& diagnostics);

}  // namespace korrimel::catalog
