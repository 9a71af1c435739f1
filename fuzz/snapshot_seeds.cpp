// Writes valid resolver snapshots (bare bodies and version 1 and 2 records) as a starting corpus
// for the snapshot fuzz target.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "korrimel/core/pipeline/pipeline.h"
#include "korrimel/core/snapshot/pipeline_snapshot.h"

using namespace korrimel::core;

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <directory>\n", argv[0]);
    return 2;
  }
  const std::string directory = argv[1];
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
  int written = 0;
  auto save = [&](const std::string& bytes) {
    std::ofstream(directory + "/seed-" + std::to_string(written++), std::ios::binary) << bytes;
  };
  for (const auto& entries : vocabularies) {
    PipelineSettings settings;
    settings.min_raw_score = written % 2 == 0 ? std::optional<double>(0.1) : std::nullopt;
    MappingPipelineSnapshot record;
    record.pipeline = build_mapping_pipeline(entries, settings);
    record.value_count = record.pipeline.value_count();
    save(*encode_bare_snapshot(record.pipeline));
    record.table = "places";
    record.field = "name";
    record.priors = {{"New York", 0.5, 1990, std::nullopt}};
    record.alias_evidence = {{"New York", "NYC", "metadata", 2, std::nullopt, 2020}};
    save(*encode_pipeline_snapshot(record));
    record.version = 1;
    save(*encode_pipeline_snapshot(record));
  }
  std::printf("%d seeds written to %s\n", written, directory.c_str());
  return 0;
}
