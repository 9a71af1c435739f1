// The query entries of the resolver engine. `resolve_query` runs the cascade: the exact folded
// value, then the variant, token and code maps of the VariantIndex, then the fuzzy search, and
// ranks the candidates of the first stage that scores any. The narrow entries run one stage alone.
// Every entry reads the pipeline through a const reference (the variant index may be built once
// on the way), returns a fresh response and never fails.
#pragma once

#include <cstddef>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "korrimel/core/pipeline/pipeline.h"
#include "korrimel/core/pipeline/prior_context.h"
#include "korrimel/core/pipeline/priors_in_force.h"
#include "korrimel/core/pipeline/request.h"
#include "korrimel/core/pipeline/response.h"

namespace korrimel::core {

// Every entry answers with the priors ResolveOptions describes; call priors are merged with
// their settings unchecked (ResolveCall checks them once for a whole call).

// The cascade.
ResolveResponse resolve_query(const MappingPipeline& pipeline, std::string_view query,
                              const ResolveOptions& options = {});

// The exact stage alone, with the pipeline's weights and query settings: the empty response
// unless the folded query is a value scoring at least the minimum.
ResolveResponse resolve_exact(const MappingPipeline& pipeline, std::string_view query,
                              const ResolveOptions& options = {});

// The code-token stage alone, for a query of two or more words, with the pipeline's weights and
// query settings; its all-digit tokens also match by canonical digits. The empty response for any
// other outcome.
ResolveResponse resolve_code_tokens(const MappingPipeline& pipeline, std::string_view query,
                                    const ResolveOptions& options = {});

// A query of one code-like token, found through the code-token map or, for an all-digit query,
// its canonical digits; scored with the pipeline's settings, without minimum or abstention
// guards. Of the options only top_n and the priors apply.
ResolveResponse resolve_anchor_token_query(const MappingPipeline& pipeline, std::string_view query,
                                           const ResolveOptions& options = {});

// One resolve call over any number of queries: the options checked, the priors merged and their
// table built once, then each query answered as if asked alone. Borrows the pipeline and the
// options' stored priors and priors in force, which must outlive it; its answers only read, so
// threads may share it.
class ResolveCall {
 public:
  // Fails with the refused setting when the call's prior settings are invalid (see
  // merge_prior_context: a call without any priors checks nothing).
  static std::expected<ResolveCall, SettingError> prepare(const MappingPipeline& pipeline,
                                                          ResolveOptions options);

  // As resolve_query and resolve_anchor_token_query with the call's options.
  ResolveResponse resolve(std::string_view query) const;
  ResolveResponse resolve_anchor_token(std::string_view query) const;

  bool include_explanations() const { return options_.include_explanations.value_or(false); }

 private:
  ResolveCall(const PipelineState& pipeline, ResolveOptions options,
              std::optional<PriorContext> merged)
      : pipeline_(&pipeline), options_(std::move(options)), merged_(std::move(merged)) {}
  PriorsInForce priors() const;

  const PipelineState* pipeline_;
  ResolveOptions options_;
  std::optional<PriorContext> merged_;  // the merge, when the call brings priors
  // The priors of a context that has some, as the table ranking would otherwise build per query.
  std::optional<PriorsInForce> tabled_;
};

}  // namespace korrimel::core
