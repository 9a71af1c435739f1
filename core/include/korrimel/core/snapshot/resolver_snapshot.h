// The snapshot of one stand-alone resolver (EntityResolver): its pipeline and its stored priors.
// Without priors it is written in the bare form (the pipeline body alone); with them as a
// version-2 record holding the priors. Reading tries the record first, then the bare body.
// doc/resolver_snapshot_format.md describes both forms.
#pragma once

#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

#include "korrimel/core/error.h"
#include "korrimel/core/pipeline/pipeline.h"
#include "korrimel/core/pipeline/request.h"

namespace korrimel::core {

struct ResolverSnapshot {
  MappingPipeline pipeline;
  std::optional<PriorContext> priors;  // absent when none were stored
};

// `priors` may be null. The pipeline is only read.
CoreResult<std::string> encode_resolver_snapshot(const MappingPipeline& pipeline,
                                                 const PriorContext* priors);
CoreResult<std::string> encode_resolver_snapshot(const ResolverSnapshot& resolver);

// The record's pipeline and priors (none for an empty list), or else the bare body; when neither
// reads, the bare reader's error. `stop` as decode_pipeline_snapshot takes it.
CoreResult<ResolverSnapshot> decode_resolver_snapshot(std::string_view bytes,
                                                      const std::stop_token& stop = {});

}  // namespace korrimel::core
