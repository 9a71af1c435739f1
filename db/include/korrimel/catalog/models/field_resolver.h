// One stored field resolver of a catalog, and what the catalog snapshot and the memory
// estimate need of it.
//
// A catalog stores each field resolver in the resolver engine's versioned snapshot form. For
// now a stored resolver is kept as exactly those encoded bytes (a little-endian u32 layout
// version first, then the table and field names, the value count, the pipeline body, priors
// and alias evidence). The three functions below are the only places that look inside it, so
// switching to the engine's decoded snapshot record changes this header and its source only.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "korrimel/core/error.h"

namespace korrimel::catalog {

struct FieldResolverRecord {
  std::vector<std::uint8_t> snapshot;  // one resolver in the versioned resolver snapshot form

  friend bool operator==(const FieldResolverRecord&, const FieldResolverRecord&) = default;
};

// The record's bytes in the versioned resolver snapshot form.
core::CoreResult<std::vector<std::uint8_t>> encode_field_resolver(
    const FieldResolverRecord& record);

// One record from bytes in the versioned resolver snapshot form. Fewer than 4 bytes fail with
// the Serialization kind ("io error: unexpected end of file"); a layout version other than 1 or
// 2 with the Pipeline kind ("unsupported mapping pipeline snapshot version N").
core::CoreResult<FieldResolverRecord> decode_field_resolver(std::span<const std::uint8_t> bytes);

// The fixed charge of the catalog memory estimate for each stored resolver.
inline constexpr std::uint64_t kStoredResolverMemoryCharge = 2008;

// The memory estimate's figure for one stored resolver. Until the decoded record is connected
// this is the fixed charge alone; `resolver_snapshot_memory` below is the full figure.
std::uint64_t estimate_field_resolver_memory(const FieldResolverRecord& record);

// The full figure for a decoded resolver snapshot record `s` (optional `table` and `field`
// texts, `priors` with a `value` text each, `alias_evidence` with `value`, `alias` and
// `source_field` texts, and a `pipeline`): the fixed charge, the reserved bytes of the names,
// 48 per reserved prior slot and 96 per reserved alias-evidence slot plus the reserved bytes of
// their texts, and the pipeline's own estimate.
template <typename Snapshot, typename PipelineEstimate>
std::uint64_t resolver_snapshot_memory(const Snapshot& s, PipelineEstimate&& estimate_pipeline) {
  std::uint64_t total = kStoredResolverMemoryCharge;
  if (s.table) total += s.table->capacity();
  if (s.field) total += s.field->capacity();
  total += 48 * static_cast<std::uint64_t>(s.priors.capacity());
  for (const auto& prior : s.priors) total += prior.value.capacity();
  total += 96 * static_cast<std::uint64_t>(s.alias_evidence.capacity());
  for (const auto& evidence : s.alias_evidence) {
    total += evidence.value.capacity() + evidence.alias.capacity() +
             evidence.source_field.capacity();
  }
  return total + static_cast<std::uint64_t>(estimate_pipeline(s.pipeline));
}

}  // namespace korrimel::catalog
