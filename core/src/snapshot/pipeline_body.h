// The pipeline body: the byte form of one PipelineState, every field but the variant index, each
// index stored whole. It is the bare resolver snapshot by itself and the pipeline element of the
// versioned record (pipeline_snapshot.h).
//
// Each index structure has one writer, one reader and one size function, used wherever the
// structure occurs (the alias index reuses the BK-tree, trigram and initialism codecs). Writers
// put map entries in key order, so equal pipelines give equal bytes; readers insert entries in
// stream order into fresh maps, whatever that order, a repeated key keeping the later value. The
// trigram `counts` are not stored: readers derive them from the terms.
//
// The readers take untrusted bytes. Besides the codec's own checks they refuse, with a
// "serialization error: " naming the structure, the position and the count, what would make a
// query read out of bounds, walk a node twice or find a value it cannot report: a BK-tree child
// position that is not below the node count or not after its parent, a node with two parents, a
// trigram posting id not below the term count, and a values map entry that lists no value. They
// refuse settings a build refuses, with the build's own text ("min_trigram_similarity must be
// between 0.0 and 1.0"), and a weight or calibration value that is not finite. Ids that queries
// already skip (alias value ids, phonetic and initialism term ids, BK-tree value ids) are taken
// as stored.
#pragma once

#include <cstdint>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "index/bk_tree.h"
#include "index/initialism_index.h"
#include "index/term_id_map.h"
#include "index/trigram.h"
#include "korrimel/core/error.h"
#include "korrimel/core/pipeline/request.h"
#include "korrimel/core/snapshot/pipeline_snapshot.h"
#include "pipeline/pipeline_state.h"
#include "snapshot/codec.h"

namespace korrimel::core {

// The exact number of bytes encode_pipeline_body appends for this pipeline.
std::uint64_t pipeline_body_encoded_size(const PipelineState& pipeline);

// Appends the body. The caller sizes the writer with pipeline_body_encoded_size; a short buffer
// grows. Never builds or touches the variant index.
void encode_pipeline_body(const PipelineState& pipeline, ByteWriter& writer);

// Reads one body at the reader's position and leaves the reader just behind it. The pipeline comes
// back with an empty variant-index cell. On failure nothing read so far is kept. Once `stop` is
// requested the read ends with a Stopped error between two index structures or within 65,536
// values.
CoreResult<PipelineState> decode_pipeline_body(ByteReader& reader,
                                               const std::stop_token& stop = {});

// decode_pipeline_snapshot from the reader's position. On failure the reader is left where the
// failing element begins (or, for a check of a whole structure, just behind it), which tells how
// far the bytes read as a record.
CoreResult<MappingPipelineSnapshot> read_pipeline_snapshot(ByteReader& reader,
                                                           const std::stop_token& stop = {});

// encode_bare_snapshot and encode_resolver_snapshot over the state itself.
CoreResult<std::string> encode_bare_snapshot(const PipelineState& pipeline);
CoreResult<std::string> encode_resolver_snapshot(const PipelineState& pipeline,
                                                 const PriorContext* priors);

// The structure codecs, shared by the composite index and the alias index.
void write_term_id_map(ByteWriter& writer, const TermIdMap& map);
CoreResult<TermIdMap> read_term_id_map(ByteReader& reader);

// Encoded sizes of the shared shapes.
inline std::uint64_t text_encoded_size(std::string_view text) { return 8 + text.size(); }
inline std::uint64_t optional_text_encoded_size(const std::optional<std::string>& text) {
  return 1 + (text ? text_encoded_size(*text) : 0);
}

}  // namespace korrimel::core
