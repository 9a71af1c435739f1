// Which column of a table may lend its texts as aliases to another column's values: an entity
// name takes its code column, a column of its other names and its web or e-mail column; a code
// takes the name column it is the code of. Both alias assembly sides ask this, each adding its
// own limits (the catalog side wants small complete samples, the resolver side skips the field by
// name). Pure.
#pragma once

#include "korrimel/catalog/models/records.h"

namespace korrimel::catalog {

// Whether `partner` (resolvable, or a web or e-mail column) lends aliases to `value_field`.
bool is_alias_partner(const FieldProfile& value_field, const FieldProfile& partner,
                      const CatalogBuildConfig& config);

}  // namespace korrimel::catalog
