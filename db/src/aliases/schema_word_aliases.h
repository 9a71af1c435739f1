// Both alias paths drop the derived aliases that are one schema word (profile/schema_words.h):
// such an alias names a table or a field, not the value it was derived from, and would answer
// every question that names that table or field. Whatever derived the alias (a generator, the
// value's embedded names, a partner column, cross-field mining), it goes; the caller's own alias
// entries are kept as given. The value itself, typed in full, still finds the value.
#pragma once

#include <vector>

#include "korrimel/catalog/models/records.h"
#include "korrimel/core/snapshot/pipeline_snapshot.h"
#include "profile/schema_words.h"

namespace korrimel::catalog {

// From the field's persisted alias lists; an entry left without aliases goes too.
void drop_schema_word_aliases(FieldProfile& field, const SchemaWords& words);

// From a resolver's alias evidence.
void drop_schema_word_evidence(std::vector<core::AliasEvidence>& evidence,
                               const SchemaWords& words);

}  // namespace korrimel::catalog
