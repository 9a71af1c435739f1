// The catalog record as compact JSON text: the form a dataset catalog snapshot stores it in.
//
// The writer emits every record as an object with its keys in declared order, no white space,
// and doubles as their shortest round-trip digits. The reader accepts each record as an object
// or as an array of its field values, skips unknown keys, fills defaulted keys, and reports the
// first failure as "<message> at line L column C".
#pragma once

#include <string>
#include <string_view>

#include "korrimel/catalog/error.h"
#include "korrimel/catalog/models/records.h"

namespace korrimel::catalog {

// The JSON text of `catalog`, byte for byte stable. Fails (kind Json) only when a plain double
// field holds NaN or an infinity (JSON would have to write null there, which no reader accepts),
// or when a text is not UTF-8, which the reader refuses too: "cannot write a string that is not
// valid UTF-8 at `{key}`: {fault}" for the first such text.
CatalogResult<std::string> write_catalog_json(const CatalogProfile& catalog);

// One catalog record from UTF-8 JSON text with nothing but white space around it. Failures are
// of kind Json. The config comes back without alias entries (they are never written).
CatalogResult<CatalogProfile> read_catalog_json(std::string_view text);

}  // namespace korrimel::catalog
