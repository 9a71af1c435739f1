// One stored field resolver of a catalog, and what the catalog snapshot and the memory estimate
// need of it. A stored resolver is the resolver engine's versioned snapshot record; the catalog
// snapshot holds each one encoded in that record's format.
#pragma once

#include <cstdint>
#include <span>
#include <stop_token>
#include <vector>

#include "korrimel/core/error.h"
#include "korrimel/core/pipeline/memory_estimate.h"
#include "korrimel/core/snapshot/pipeline_snapshot.h"

namespace korrimel::catalog {

using FieldResolverRecord = core::MappingPipelineSnapshot;

// The record's bytes in the versioned resolver snapshot form.
core::CoreResult<std::vector<std::uint8_t>> encode_field_resolver(
    const FieldResolverRecord& record);

// One record from bytes in the versioned resolver snapshot form (the versioned reader alone, with
// no fallback to the bare body); `stop` as core::decode_pipeline_snapshot takes it.
core::CoreResult<FieldResolverRecord> decode_field_resolver(std::span<const std::uint8_t> bytes,
                                                            const std::stop_token& stop = {});

// The fixed charge of the catalog memory estimate for each stored resolver.
inline constexpr std::uint64_t STORED_RESOLVER_MEMORY_CHARGE = 2008;

// The full figure for a resolver snapshot record `s` (optional `table` and `field` texts, `priors`
// with a `value` text each, `alias_evidence` with `value`, `alias` and `source_field` texts, and a
// `pipeline`): the fixed charge, the reserved bytes of the names, 48 per reserved prior slot and 96
// per reserved alias-evidence slot plus the reserved bytes of their texts, and the pipeline's own
// estimate. Heap capacity of a text counts; a text in its inline buffer counts its length.
template <typename Snapshot, typename PipelineEstimate>
std::uint64_t resolver_snapshot_memory(const Snapshot& s, PipelineEstimate&& estimate_pipeline) {
  auto text = [](const std::string& t) -> std::uint64_t {
    return t.capacity() > std::string().capacity() ? t.capacity() : t.size();
  };
  std::uint64_t total = STORED_RESOLVER_MEMORY_CHARGE;
  if (s.table) total += text(*s.table);
  if (s.field) total += text(*s.field);
  total += 48 * static_cast<std::uint64_t>(s.priors.capacity());
  for (const auto& prior : s.priors) total += text(prior.value);
  total += 96 * static_cast<std::uint64_t>(s.alias_evidence.capacity());
  for (const auto& evidence : s.alias_evidence)
    total += text(evidence.value) + text(evidence.alias) + text(evidence.source_field);
  return total + static_cast<std::uint64_t>(estimate_pipeline(s.pipeline));
}

inline std::uint64_t estimate_field_resolver_memory(const FieldResolverRecord& record) {
  return resolver_snapshot_memory(
      record, [](const core::MappingPipeline& p) { return core::estimate_pipeline_memory(p); });
}

}  // namespace korrimel::catalog
