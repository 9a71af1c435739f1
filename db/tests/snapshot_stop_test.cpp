/*
 * Checks cancellation across every reader of catalog and resolver snapshots. Each reader is
 * wrapped in a closure that returns either its error or its result re-encoded as a string, so
 * outcomes of different types compare alike. Each reader then runs three times: with a token
 * already stopped, with a live token and with a default token. The first run must fail with
 * exactly Stopped, and the other two must succeed with equal results.
 */
#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <stop_token>
#include <string>
#include <vector>

#include "csv_test_files.h"
#include "korrimel/catalog/input/resolver_rows.h"
#include "korrimel/catalog/resolve/catalog.h"
#include "korrimel/catalog/snapshot/catalog_snapshot.h"
#include "korrimel/catalog/snapshot/catalog_snapshot_file.h"
#include "korrimel/catalog/snapshot/resolver_snapshot_file.h"
#include "runtime_fixtures.h"
#include "snapshot/snapshot_file.h"

namespace korrimel::catalog {
namespace {

std::string catalog_bytes() {
  std::vector<FieldResolverRecord> resolvers;
  // Two text fields with two values each give a small catalog that still holds resolvers and
  // profiles to decode.
  resolvers.push_back(testing::resolver_record("t", "city", {"Paris", "Lyon"}));
  resolvers.push_back(testing::resolver_record("t", "name", {"Acme", "Globex"}));
  const IndexedCatalog catalog = testing::indexed_catalog(
      {testing::table_profile("t", {testing::field_profile("t", "city", {"Paris", "Lyon"}),
                                    testing::field_profile("t", "name", {"Acme", "Globex"})})},
      std::move(resolvers));
  // The bytes are copied into a std::string so that every reader's outcome shares one result type.
  const std::vector<std::uint8_t> bytes = encode_catalog_snapshot(catalog).value();
  return std::string(bytes.begin(), bytes.end());
}

std::string resolver_bytes() {
  // Builds a resolver from the values Paris and Lyon, with no aliases.
  auto built = build_resolver({pair_values_with_aliases({"Paris", "Lyon"}, {}), std::nullopt}, {});
  EXPECT_TRUE(built);
  return core::encode_resolver_snapshot(*built).value();
}

std::span<const std::uint8_t> as_span(const std::string& bytes) {
  // Views the string's bytes in place, so the span is valid only while the string lives; the test
  // holds both strings for its whole run.
  return {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()};
}

// A read's outcome as bytes, so that two reads can be compared: the error, or what `encode`
// writes of the result.
template <typename T, typename Encode>
CatalogResult<std::string> outcome(const CatalogResult<T>& read, Encode encode) {
  // Errors pass through unchanged, so a stopped read compares equal to CatalogError::stopped().
  if (!read) return std::unexpected(read.error());
  return encode(*read);
}

std::string catalog_text(const IndexedCatalog& catalog) {
  const std::vector<std::uint8_t> bytes = encode_catalog_snapshot(catalog).value();
  return std::string(bytes.begin(), bytes.end());
}

// A Catalog is compared by encoding its stored catalog, the same form taken by the result of
// decode_catalog_snapshot.
std::string assembled_text(const Catalog& catalog) { return catalog_text(catalog.stored()); }

std::string resolver_text(const core::ResolverSnapshot& resolver) {
  return core::encode_resolver_snapshot(resolver).value();
}

// Every reader of snapshot bytes and files, given a stop already requested, ends with Stopped and
// nothing else; given a token never stopped, it reads as it does without one.
TEST(SnapshotStop, EveryReaderEndsWithStopped) {
  const std::string catalog = catalog_bytes(), resolver = resolver_bytes();
  const testing::ScratchFile catalog_file(catalog, "c.bin"), resolver_file(resolver, "r.bin");
  const struct {
    const char* name;
    std::function<CatalogResult<std::string>(const std::stop_token&)> read;
  } readers[] = {
      {"decode_catalog_snapshot",
       [&](const std::stop_token& stop) {
         return outcome(decode_catalog_snapshot(as_span(catalog), stop), catalog_text);
       }},
      {"Catalog::from_snapshot",
       [&](const std::stop_token& stop) {
         return outcome(Catalog::from_snapshot(as_span(catalog), stop), assembled_text);
       }},
      {"read_catalog_snapshot_file",
       [&](const std::stop_token& stop) {
         return outcome(read_catalog_snapshot_file(catalog_file.path(), "c.bin", stop),
                        catalog_text);
       }},
      {"Catalog::from_snapshot_file",
       [&](const std::stop_token& stop) {
         return outcome(Catalog::from_snapshot_file(catalog_file.path(), "c.bin", stop),
                        assembled_text);
       }},
      {"read_resolver_snapshot_file",
       [&](const std::stop_token& stop) {
         return outcome(read_resolver_snapshot_file(resolver_file.path(), "r.bin", stop),
                        resolver_text);
       }},
      {"read_whole_file",
       [&](const std::stop_token& stop) { return read_whole_file(resolver_file.path(), stop); }},
  };
  std::stop_source stopped;
  // The stop is requested before any read, so each reader meets it at its first check.
  stopped.request_stop();
  const std::stop_source live;
  for (const auto& reader : readers) {
    SCOPED_TRACE(reader.name);
    EXPECT_EQ(reader.read(stopped.get_token()).error(), CatalogError::stopped());
    const CatalogResult<std::string> read = reader.read(live.get_token());
    ASSERT_TRUE(read) << read.error().message();
    // A default token has no stop state; matching the live run shows that passing a token changes
    // nothing when no stop comes.
    EXPECT_EQ(read, reader.read(std::stop_token()));
  }
}

}  // namespace
}  // namespace korrimel::catalog
