// Feeds arbitrary bytes to both resolver snapshot readers (the versioned record and the bare
// body). Whatever loads must write back to exactly its computed size, load again, and answer
// queries of every shape through every query entry without reading out of bounds; estimating
// and copying it must work too. The queries come from the loaded texts themselves, so that a
// damaged structure is walked by the searches and scorers, not only read.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "korrimel/core/pipeline/memory_estimate.h"
#include "korrimel/core/pipeline/prior_context.h"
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

// Texts no stored text needs to hold: empty, one letter, codes, digits, a numbered name.
constexpr std::string_view FIXED_QUERIES[] = {"", "a", "x100", "new york 42", "9001", "book iii"};

// The text without its last byte when that byte is ASCII, so the query stays UTF-8.
std::string shortened(std::string_view text) {
  if (text.empty() || static_cast<unsigned char>(text.back()) >= 0x80) return std::string(text);
  return std::string(text.substr(0, text.size() - 1));
}

// Queries that reach the stored texts by each stage: the text itself (exact stage), one edit
// away (fuzzy stage), with a qualifier number behind it (variant and token stages) and its first
// word alone (token and anchor stages).
void add_queries_near(std::string_view text, std::vector<std::string>& queries) {
  queries.emplace_back(text);
  queries.push_back(std::string(text) + "x");
  queries.push_back(shortened(text));
  queries.push_back(std::string(text) + " iii");
  queries.emplace_back(text.substr(0, text.find(' ')));
}

std::vector<std::string> queries_for(const PipelineState& pipeline) {
  std::vector<std::string> queries(std::begin(FIXED_QUERIES), std::end(FIXED_QUERIES));
  const auto& terms = pipeline.index.bk_tree.terms;
  for (std::size_t i = 0; i < terms.size() && i < 3; ++i) add_queries_near(terms[i], queries);
  const auto& aliases = pipeline.index.aliases.terms;
  if (!aliases.empty()) add_queries_near(aliases[0], queries);
  for (const auto& [folded, texts] : pipeline.values) {
    add_queries_near(folded, queries);
    break;
  }
  return queries;
}

// `priors` are the record's stored priors as a resolver loading it holds them, or null.
void exercise(const PipelineState& pipeline, const PriorContext* priors = nullptr) {
  // top_n 1 and 2 cut below most candidate lists, where the ranking may leave candidates unscored.
  for (const std::size_t top_n : {1, 2, 5}) {
    const ResolveOptions options{.top_n = top_n, .stored_priors = priors};
    ResolveOptions explained = options;
    explained.include_explanations = true;
    for (const std::string& query : queries_for(pipeline)) {
      resolve_query(pipeline, query, top_n == 5 ? explained : options);
      resolve_exact(pipeline, query, options);
      resolve_code_tokens(pipeline, query, options);
      resolve_anchor_token_query(pipeline, query, options);
    }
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
    const std::optional<PriorContext> priors = prior_context_from_priors(record->priors);
    exercise(PipelineStateAccess::state(record->pipeline), priors ? &*priors : nullptr);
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
