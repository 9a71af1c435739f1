// The EntityResolver class: the core's resolver (a MappingPipeline with optional stored priors),
// complete when created and never changed afterwards.
#pragma once

#include "common/py_ref.h"

#include <array>
#include <optional>
#include <span>

#include "common/args.h"
#include "common/method_table.h"
#include "common/native_class.h"
#include "korrimel/catalog/error.h"
#include "korrimel/core/config/settings.h"
#include "korrimel/core/snapshot/resolver_snapshot.h"

namespace korrimel::python {

using ResolverObject = NativeObject<core::ResolverSnapshot>;
using ResolverBorrow = Borrow<core::ResolverSnapshot>;

// The class object, created once per process; null with an exception set on failure.
PyTypeObject* entity_resolver_type();
// A new object of `type` holding the built resolver, or the library's error raised as ValueError.
PyObject* wrap_entity_resolver(PyTypeObject* type,
                               catalog::CatalogResult<core::ResolverSnapshot> built);
PyObject* wrap_entity_resolver(catalog::CatalogResult<core::ResolverSnapshot> built);
// A build run by interruptible_build: nullopt when a signal handler's exception ended it.
using InterruptibleResolverBuild = std::optional<catalog::CatalogResult<core::ResolverSnapshot>>;
// The same for such a build; null with the handler's exception kept when it was interrupted.
PyObject* wrap_resolver_build(PyTypeObject* type, InterruptibleResolverBuild built);
PyObject* wrap_resolver_build(InterruptibleResolverBuild built);

// The eight keyword-only build settings, in signature order, shared by the constructor and the
// builders, which hand their reader the part of their arguments these name.
inline constexpr core::PipelineSettingsInput BUILD_SETTING_DEFAULTS{};
inline constexpr auto BUILD_SETTING_PARAMS = std::to_array<Param>({
    keyword("max_edit_distance"),
    keyword("min_trigram_similarity"),
    keyword("max_candidates"),
    keyword("min_raw_score"),
    keyword("abstention_enabled", shows(BUILD_SETTING_DEFAULTS.abstention_enabled)),
    keyword("require_meaningful_token_evidence",
            shows(BUILD_SETTING_DEFAULTS.require_meaningful_token_evidence)),
    keyword("reject_numeric_mismatch", shows(BUILD_SETTING_DEFAULTS.reject_numeric_mismatch)),
    keyword("min_fuzzy_token_similarity"),
});
bool convert_build_settings(const Arguments<BUILD_SETTING_PARAMS>& given,
                            core::PipelineSettingsInput& out);

// The methods defined in the files beside the class, with the parameters their signatures are
// written from; the class's one method table (entity_resolver.cpp) lists them.
// The builders (resolver_records.cpp, resolver_csv.cpp).
FastcallMethod resolver_from_records, resolver_from_csv;
extern const std::span<const Param> FROM_RECORDS_PARAMS, FROM_CSV_PARAMS;
// The snapshot methods (resolver_snapshot.cpp); their parameters are the shared ones of
// common/snapshot_methods.h.
FastcallMethod resolver_from_bytes, resolver_load, resolver_from_file, resolver_save,
    resolver_to_file;
NoArgsMethod resolver_to_bytes, resolver_estimated_memory_bytes;
// The resolve family (resolver_resolve.cpp): one body, told apart by each method's record.
FastcallMethod resolver_resolve, resolver_resolve_many, resolver_resolve_response,
    resolver_resolve_many_response, resolver_resolve_with_priors, resolver_resolve_anchor_token,
    resolver_resolve_anchor_token_response;
extern const std::span<const Param> RESOLVE_PARAMS, RESOLVE_MANY_PARAMS, RESOLVE_RESPONSE_PARAMS,
    RESOLVE_MANY_RESPONSE_PARAMS, RESOLVE_WITH_PRIORS_PARAMS, RESOLVE_ANCHOR_TOKEN_PARAMS,
    RESOLVE_ANCHOR_TOKEN_RESPONSE_PARAMS;

}  // namespace korrimel::python
