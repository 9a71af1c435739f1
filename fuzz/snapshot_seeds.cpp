// Writes valid resolver snapshots (bare bodies and version 1 and 2 records) as a starting corpus
// for the snapshot fuzz target.
#include <string>
#include <vector>

#include "korrimel/core/pipeline/pipeline.h"
#include "korrimel/core/snapshot/pipeline_snapshot.h"
#include "seed_files.h"

using namespace korrimel::core;

int main(int argc, char** argv) {
  SeedFiles seeds;
  if (!seeds.open(argc, argv)) return 2;
  const std::vector<std::vector<PipelineEntry>> vocabularies = {
      {},
      {{"New York", {"NYC"}}},
      {{"Green Valley Farms", {"GVF"}}, {"ACME-42", {"A-42"}}},
      {{"São Paulo", {"Sampa"}},
       {"ISO 9001", {}},
       {"Model X100 Pro", {"X-100"}},
       {"Rupert Smith & Sons Ltd.", {"RSS"}},
       {"new york", {}},
       {"New York", {"Big Apple"}}},
  };
  for (const auto& entries : vocabularies) {
    PipelineSettings settings;
    settings.min_raw_score = seeds.written() % 2 == 0 ? std::optional<double>(0.1) : std::nullopt;
    MappingPipelineSnapshot record;
    record.pipeline = build_mapping_pipeline(entries, settings);
    record.value_count = record.pipeline.value_count();
    seeds.save(*encode_bare_snapshot(record.pipeline));
    record.table = "places";
    record.field = "name";
    record.priors = {{"New York", 0.5, 1990, std::nullopt}};
    record.alias_evidence = {{"New York", "NYC", "metadata", 2, std::nullopt, 2020}};
    seeds.save(*encode_pipeline_snapshot(record));
    record.version = 1;
    seeds.save(*encode_pipeline_snapshot(record));
  }
  return seeds.close();
}
