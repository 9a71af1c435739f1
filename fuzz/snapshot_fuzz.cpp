// Feeds arbitrary bytes to both resolver snapshot readers (the versioned record and the bare
// body). Whatever loads must write back to exactly its computed size, load again, and answer
// every query entry without reading out of bounds; estimating and copying it must work too.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "korrimel/core/pipeline/memory_estimate.h"
#include "korrimel/core/pipeline/resolve.h"
#include "korrimel/core/snapshot/pipeline_snapshot.h"
#include "pipeline/cascade.h"
#include "pipeline/clone.h"
#include "pipeline/index_memory.h"
#include "snapshot/pipeline_body.h"

namespace {

using namespace korrimel::core;

void require(bool condition) {
  if (!condition) __builtin_trap();
}

// A few queries that reach stored texts, so the searches walk the loaded structures.
std::vector<std::string> queries_for(const PipelineState& pipeline) {
  std::vector<std::string> queries = {"", "a", "x100", "new york 42", "9001"};
  const auto& terms = pipeline.index.bk_tree.terms;
  for (std::size_t i = 0; i < terms.size() && i < 3; ++i)
    queries.push_back(std::string(terms[i]) + "x");
  const auto& aliases = pipeline.index.aliases.terms;
  if (!aliases.empty()) queries.emplace_back(aliases[0]);
  for (const auto& [folded, texts] : pipeline.values) {
    queries.emplace_back(folded);
    break;
  }
  return queries;
}

void exercise(const PipelineState& pipeline) {
  for (const std::string& query : queries_for(pipeline)) {
    resolve_query(pipeline, query, {.top_n = 5, .include_explanations = true});
    resolve_exact(pipeline, query, {.top_n = 5});
    resolve_code_tokens(pipeline, query, {.top_n = 5});
    resolve_anchor_token_query(pipeline, query, {.top_n = 5});
  }
  (void)estimate_pipeline_memory(pipeline);
  const PipelineState copy = clone_mapping_pipeline(pipeline);
  require(estimate_pipeline_memory(copy) > 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  if (auto record = decode_pipeline_snapshot(bytes)) {
    auto written = encode_pipeline_snapshot(*record);
    require(written.has_value());
    auto again = decode_pipeline_snapshot(*written);
    require(again.has_value() && again->version == record->version);
    require(again->priors.size() == record->priors.size());
    require(again->alias_evidence.size() == record->alias_evidence.size());
    exercise(PipelineStateAccess::state(record->pipeline));
  }

  ByteReader reader(bytes);
  if (auto pipeline = decode_pipeline_body(reader)) {
    require(reader.position() <= size);
    auto written = encode_bare_snapshot(*pipeline);
    require(written.has_value() && written->size() == pipeline_body_encoded_size(*pipeline));
    ByteReader again(*written);
    require(decode_pipeline_body(again).has_value() && again.position() == written->size());
    exercise(*pipeline);
  }
  return 0;
}
