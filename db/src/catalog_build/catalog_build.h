// The catalog build: the one entry through which a catalog is built from any CatalogSource. It
// profiles every table (each column, its partner-column pairs and its aliases), then builds one
// resolver for every resolvable field that has sampled values, and returns the IndexedCatalog.
//
// The source is borrowed for the call only and used one operation at a time on the caller's
// thread; nothing in the result refers to it. The first error ends the build with no partial
// result; the failures that continue_on_sample_error absorbs never reach the caller as errors.
// It never absorbs an error saying that the source itself cannot be read (a malformed or changed
// CSV file, a damaged database): that failure would strike every column alike, and the catalog
// would hold no values from a source that has rows.
//
// A build given a stop token ends soon after a stop is requested (within one source operation,
// or within a few thousand rows of a source that stops its walks on the same token) with a
// Stopped error, whatever the failures it would have absorbed.
#pragma once

#include <stop_token>

#include "catalog_build/build_diagnostics.h"
#include "korrimel/catalog/error.h"
#include "korrimel/catalog/models/indexed_catalog.h"
#include "korrimel/catalog/models/records.h"
#include "source/catalog_source.h"

namespace korrimel::catalog {

// Every table of `source` in its listed order, then the field resolvers in eligible-field order;
// format version 1. `config` ends in the catalog record unchanged, alias entries included.
CatalogResult<IndexedCatalog> build_catalog(const CatalogSource& source, CatalogBuildConfig config,
                                            std::stop_token stop = {});

// The same build; the source failures the resolver stage dropped are added to `diagnostics`.
CatalogResult<IndexedCatalog> build_catalog(const CatalogSource& source, CatalogBuildConfig config,
                                            CatalogBuildDiagnostics& diagnostics,
                                            std::stop_token stop = {});

// The first stage alone: every table profiled, in the source's order, under the name
// table_columns reports for it; the record holds `config`. Every table's columns and foreign
// keys are read before the first table is profiled.
CatalogResult<CatalogProfile> profile_tables(const CatalogSource& source,
                                             CatalogBuildConfig config);

}  // namespace korrimel::catalog
