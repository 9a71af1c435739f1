#include "korrimel/core/snapshot/resolver_snapshot.h"

#include <utility>

#include "korrimel/core/pipeline/prior_context.h"
#include "pipeline/clone.h"
#include "snapshot/pipeline_body.h"

namespace korrimel::core {

CoreResult<std::string> encode_resolver_snapshot(const PipelineState& pipeline,
                                                 const PriorContext* priors) {
  if (priors == nullptr) return encode_bare_snapshot(pipeline);
  MappingPipelineSnapshot record;
  record.version = SNAPSHOT_VERSION_2;
  record.value_count = pipeline.value_count();
  record.pipeline = MappingPipeline(clone_mapping_pipeline(pipeline));
  record.priors = priors->priors;
  return encode_pipeline_snapshot(record);
}

CoreResult<std::string> encode_resolver_snapshot(const MappingPipeline& pipeline,
                                                 const PriorContext* priors) {
  return encode_resolver_snapshot(PipelineStateAccess::state(pipeline), priors);
}

CoreResult<std::string> encode_resolver_snapshot(const ResolverSnapshot& resolver) {
  return encode_resolver_snapshot(resolver.pipeline, resolver.priors ? &*resolver.priors : nullptr);
}

CoreResult<ResolverSnapshot> decode_resolver_snapshot(std::string_view bytes,
                                                      const std::stop_token& stop) {
  ResolverSnapshot snapshot;
  ByteReader record_reader(bytes);
  auto record = read_pipeline_snapshot(record_reader, stop);
  if (record) {
    snapshot.pipeline = std::move(record->pipeline);
    snapshot.priors = prior_context_from_priors(std::move(record->priors));
    return snapshot;
  }
  if (record.error().kind() == CoreError::Kind::Stopped) return std::unexpected(record.error());
  ByteReader reader(bytes);
  auto body = decode_pipeline_body(reader, stop);
  if (!body) {
    // The bare reader's failure, unless the record reader read further and was refused for what
    // it read rather than for want of bytes: then the bytes are a record, and its failure names
    // their fault (a refused setting, say) where the bare reader's would describe a misread
    // header. Bytes of one form read as the other mostly end in a length past the end.
    if (record_reader.position() > reader.position() && !is_short_input(record.error()))
      return std::unexpected(record.error());
    return std::unexpected(std::move(body.error()));
  }
  snapshot.pipeline = MappingPipeline(std::move(*body));
  return snapshot;
}

}  // namespace korrimel::core
