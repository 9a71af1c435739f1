// Writes valid resolver snapshots (bare bodies and version 1 and 2 records) as a starting corpus
// for the snapshot fuzz target.
#include <string>
#include <vector>

#include "korrimel/core/pipeline/pipeline.h"
#include "korrimel/core/snapshot/pipeline_snapshot.h"
#include "seed_files.h"
#include "snapshot/codec.h"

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
  // A one-value body cut after its folded value and joined to an empty body's values count and
  // settings: the value stays indexed but lists no value text, so a query finds a candidate with
  // no name to rank. The reader refuses it.
  const std::string one = *encode_bare_snapshot(build_mapping_pipeline({{"Quire", {}}}, {}));
  const std::string empty = *encode_bare_snapshot(build_mapping_pipeline({}, {}));
  ByteWriter folded;
  folded.text("quire");
  // The last copy of the folded value is the values map key; the indexes hold it before.
  const std::size_t list_at = one.rfind(folded.bytes()) + folded.size();
  const std::size_t values_at = empty.size() - 182 - 8;  // the empty values map, then the settings
  seeds.save(one.substr(0, list_at) + empty.substr(values_at));
  return seeds.close();
}
