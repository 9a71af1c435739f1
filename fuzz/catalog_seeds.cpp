// Writes valid catalog JSON texts and catalog snapshots (with and without stored resolvers) as a
// starting corpus for the catalog fuzz target.
#include <string>
#include <utility>
#include <vector>

#include "catalog_fixtures.h"
#include "json/catalog_json.h"
#include "korrimel/catalog/snapshot/catalog_snapshot.h"
#include "korrimel/core/pipeline/pipeline.h"
#include "seed_files.h"

using namespace korrimel::catalog;

namespace {

// Builds a stored resolver for one field of the table from the given values and aliases, using
// default pipeline settings and one prior for Paris.
FieldResolverRecord resolver(std::string table, std::string field,
                             std::vector<korrimel::core::PipelineEntry> entries) {
  FieldResolverRecord record;
  record.pipeline = korrimel::core::build_mapping_pipeline(entries, {});
  // Taken from the built pipeline rather than counted from the entries, so the record's count
  // agrees with what the pipeline holds.
  record.value_count = record.pipeline.value_count();
  record.table = std::move(table);
  record.field = std::move(field);
  record.priors = {{"Paris", 0.5, 1990, std::nullopt}};
  return record;
}

}  // namespace

int main(int argc, char** argv) {
  SeedFiles seeds;
  if (!seeds.open(argc, argv)) return 2;
  seeds.save(std::string(testing::catalog_with_field({})));
  seeds.save(*write_catalog_json(CatalogProfile{}));
  seeds.save(*write_catalog_json(testing::rich_catalog()));

  // The first snapshot seed has a default catalog and no stored resolvers.
  IndexedCatalog indexed;
  seeds.save(*encode_catalog_snapshot(indexed));
  indexed.catalog = testing::rich_catalog();
  // Two resolvers on the same table, with and without aliases, give the decoder more than one
  // resolver record to walk.
  indexed.field_resolvers.push_back(resolver(
      "cities", "name", {{"Paris", {"City of Light"}}, {"Lyon", {}}, {"New York", {"NYC"}}}));
  indexed.field_resolvers.push_back(resolver("cities", "code", {{"PAR", {}}, {"LYS", {}}}));
  seeds.save(*encode_catalog_snapshot(indexed));

  // Prints how many seeds were written and returns 0 as the exit code.
  return seeds.close();
}
