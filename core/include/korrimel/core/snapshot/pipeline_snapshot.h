// The resolver snapshot: the versioned record MappingPipelineSnapshot (a pipeline with the names of
// the catalog table and column it indexes, its value count, priors and alias evidence) and the
// bare form (the pipeline body alone). doc/resolver_snapshot_format.md describes the bytes.
//
// Writers compute the exact size first and allocate once; readers take untrusted bytes, copy only
// texts and lists, and ignore anything after the last element they read. Readers refuse a text
// that is not UTF-8, so writers refuse to write one: a Serialization error "cannot write a string
// that is not valid utf8: {fault}", and no bytes. All functions are pure
// and may run concurrently; a writer never builds or touches the pipeline's variant index.
#pragma once

#include <cstdint>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "korrimel/core/error.h"
#include "korrimel/core/pipeline/pipeline.h"
#include "korrimel/core/pipeline/request.h"

namespace korrimel::core {

// One alias of one canonical value with where it came from: `source_field` is an alias kind
// string, "metadata", or the column it was mined from.
struct AliasEvidence {
  std::string value;
  std::string alias;
  std::string source_field;
  std::uint64_t count = 0;
  std::optional<std::int32_t> valid_from_year;
  std::optional<std::int32_t> valid_to_year;

  friend bool operator==(const AliasEvidence&, const AliasEvidence&) = default;
};

// Layout versions: 1 stores the record up to the pipeline; 2 adds the priors and alias evidence.
inline constexpr std::uint32_t SNAPSHOT_VERSION_1 = 1;
inline constexpr std::uint32_t SNAPSHOT_VERSION_2 = 2;

struct MappingPipelineSnapshot {
  std::uint32_t version = SNAPSHOT_VERSION_2;  // written back as read
  std::optional<std::string> table;            // absent for an EntityResolver
  std::optional<std::string> field;
  std::uint64_t value_count = 0;  // the pipeline's BK-tree node count, as its writer stored it
  MappingPipeline pipeline;
  std::vector<ValuePrior> priors;
  std::vector<AliasEvidence> alias_evidence;
};

// The record in its one written layout: all seven elements, the record's own version first.
CoreResult<std::string> encode_pipeline_snapshot(const MappingPipelineSnapshot& record);

// Reads a version 1 or 2 record. A version-2 record whose alias evidence does not read (an older
// writer stopped after the priors, or the list is damaged) comes back with none. Any other version
// is a Pipeline error "unsupported mapping pipeline snapshot version {v}". Once `stop` is
// requested the read ends with a Stopped error between the pipeline's sections (its index
// structures, and every 65,536 values).
CoreResult<MappingPipelineSnapshot> decode_pipeline_snapshot(std::string_view bytes,
                                                             const std::stop_token& stop = {});

// The bare form: the pipeline body alone. Read it back with decode_pipeline_body.
CoreResult<std::string> encode_bare_snapshot(const MappingPipeline& pipeline);

}  // namespace korrimel::core
