// Context evidence: how well a candidate's table, field and type fit what the caller said around
// the text: the preferred target, the context values (both with foreign-key joins), and the
// words of the text itself (names, roles, type words, code words). Each function fills one
// evidence record of the candidate; none fails.
#pragma once

#include <string_view>
#include <vector>

#include "korrimel/catalog/resolve/candidate.h"
#include "korrimel/catalog/resolve/resolve_context.h"
#include "resolve/call_text.h"
#include "resolve/field_keys.h"
#include "resolve/join_paths.h"

namespace korrimel::catalog {

PreferredTargetEvidence match_preferred_target(const ResolveContext& context,
                                               const CatalogJoinPaths& joins,
                                               const FieldKeys& field);

// The part of the context-value evidence that depends on the field alone (every member but the
// exact value matches), so that it is found once per field; then the value's own part.
ContextValueEvidence match_context_targets(const std::vector<ContextValue>& values,
                                           const CatalogJoinPaths& joins, const FieldKeys& field);
void add_context_value_matches(ContextValueEvidence& evidence,
                               const std::vector<ContextValue>& values,
                               std::string_view value_folded);

// Both of the above; `value_folded` is the fold of the candidate's value.
ContextValueEvidence match_context_values(const std::vector<ContextValue>& values,
                                          const CatalogJoinPaths& joins, const FieldKeys& field,
                                          std::string_view value_folded);

// Reads the context text of the call: the whole input, not a span of it.
QueryContextEvidence match_query_role_cues(const CallText& text, const FieldKeys& field);

// A function or negation word that never counts as part of a mention.
bool is_ignored_query_word(std::string_view word);

}  // namespace korrimel::catalog
