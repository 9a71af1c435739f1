// The methods of DatasetCatalog defined in the files beside the class, with the parameters their
// signatures are written from. The class's one method table (dataset_catalog.cpp) lists them.
#pragma once

#include "common/py_ref.h"

#include <span>

#include "common/args.h"
#include "common/method_table.h"

namespace korrimel::python {

// The builders (dataset_catalog_build.cpp), static methods and module functions alike.
FastcallMethod catalog_from_sqlite, catalog_from_csv, catalog_from_records;
extern const std::span<const Param> SQLITE_BUILDER_PARAMS, CSV_BUILDER_PARAMS,
    RECORDS_BUILDER_PARAMS;

// The snapshot methods (dataset_catalog_snapshot.cpp); their parameters are the shared ones of
// common/snapshot_methods.h.
FastcallMethod catalog_from_bytes, catalog_load, catalog_from_file, catalog_save, catalog_to_file;
NoArgsMethod catalog_to_bytes;

// The resolve family (catalog_resolve.cpp).
FastcallMethod catalog_resolve, catalog_resolve_response, catalog_resolve_many,
    catalog_resolve_many_response;
extern const std::span<const Param> RESOLVE_TEXT_PARAMS, RESOLVE_TEXTS_PARAMS;

// The resolve_anywhere family (catalog_resolve_anywhere.cpp).
FastcallMethod catalog_resolve_anywhere, catalog_resolve_anywhere_response,
    catalog_resolve_anywhere_many, catalog_resolve_anywhere_many_response;
extern const std::span<const Param> ANYWHERE_TEXT_PARAMS, ANYWHERE_TEXTS_PARAMS;

// The inspection methods (catalog_inspect.cpp).
FastcallMethod catalog_field, catalog_table, catalog_fields, catalog_tables, catalog_table_fields,
    catalog_eligible_fields, catalog_to_dict, catalog_field_values, catalog_field_values_response;
NoArgsMethod catalog_summary;
extern const std::span<const Param> FIELD_PARAMS, TABLE_PARAMS, FIELDS_PARAMS, TABLES_PARAMS,
    TABLE_FIELDS_PARAMS, INCLUDE_VALUES_PARAMS, FIELD_VALUES_PARAMS, FIELD_VALUES_RESPONSE_PARAMS;

}  // namespace korrimel::python
