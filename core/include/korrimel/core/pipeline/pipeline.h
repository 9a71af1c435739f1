// MappingPipeline: the resolver engine object behind every resolver, the engine's one face. It
// holds the canonical values of one vocabulary with their aliases, indexed for lookup, and the
// settings that steer a query; `resolve.h` answers queries against it, `memory_estimate.h` weighs
// it and the snapshot codecs store it. How it is laid out (indexes, maps, allocators) stays with
// the engine's sources.
//
// A pipeline is complete when its builder (or the snapshot reader) returns and immutable
// afterwards; any number of threads may query one pipeline through a const reference. It is
// move-only; a pipeline moved from may only be assigned to or destroyed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "korrimel/core/config/settings.h"
#include "korrimel/core/error.h"

namespace korrimel::core {

// What a pipeline holds; defined with the engine's sources.
struct PipelineState;

class MappingPipeline {
 public:
  // An empty pipeline: no values, default settings.
  MappingPipeline();
  explicit MappingPipeline(PipelineState state);
  ~MappingPipeline();
  MappingPipeline(MappingPipeline&&) noexcept;
  MappingPipeline& operator=(MappingPipeline&&) noexcept;
  MappingPipeline(const MappingPipeline&) = delete;
  MappingPipeline& operator=(const MappingPipeline&) = delete;

  // The number of indexed values (kept entries, repeats included).
  std::size_t value_count() const;
  // The number of distinct folded values, each listed with its canonical values.
  std::size_t folded_value_count() const;
  // Whether `folded` (a fold() result) is one of the folded values.
  bool lists_folded(std::string_view folded) const;
  // The same given `hash`, hash_bytes(folded), for a fold asked of many pipelines.
  bool lists_folded(std::string_view folded, std::uint64_t hash) const;
  // The number of indexed aliases: each alias fold once per value it names.
  std::size_t alias_count() const;
  // The query, minimum and abstention settings the pipeline answers with.
  PipelineSettings settings() const;
  // Hands `visit` every text a fuzzy candidate may be reported under: each indexed value's folded
  // text and each folded alias, repeats included; the views live as long as the pipeline.
  void visit_reported_texts(const std::function<void(std::string_view)>& visit) const;

 private:
  // The engine's sources reach the state through it (pipeline/pipeline_state.h); no one else.
  friend struct PipelineStateAccess;

  std::unique_ptr<PipelineState> state_;
};

// One input value with its alias texts, as a builder received them.
struct PipelineEntry {
  std::string value;
  std::vector<std::string> aliases;
};

// The construction protocol both builders follow: fold each value (an empty fold drops the entry
// with its aliases), list it among the folded values, then insert every kept value into the
// BK-tree, trigram, phonetic and initialism indexes in this order and its aliases into the alias
// index. The settings are taken as given (check_pipeline_settings or field_resolver_settings made
// them); weights and calibration get their defaults, `mode` stays 0 and the index merges its hits
// by Union, and the variant index stays unbuilt.
MappingPipeline build_mapping_pipeline(std::vector<PipelineEntry> entries,
                                       const PipelineSettings& settings);

// The same build, which looks at `stop` every few thousand values and between its stages and,
// once asked to stop, ends with a Stopped error and keeps nothing.
CoreResult<MappingPipeline> build_mapping_pipeline(std::vector<PipelineEntry> entries,
                                                   const PipelineSettings& settings,
                                                   std::stop_token stop);

// Every canonical value of the pipeline once, ascending by bytes.
std::vector<std::string> sorted_values(const MappingPipeline& pipeline);

}  // namespace korrimel::core
