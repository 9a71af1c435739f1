/*
 * Round-trips resolver snapshots through files and checks the exact error texts for paths that
 * cannot be read or written and for bytes that do not decode.
 */
#include "korrimel/catalog/snapshot/resolver_snapshot_file.h"

#include <gtest/gtest.h>

#include <string>

#include "csv_test_files.h"
#include "korrimel/catalog/input/resolver_rows.h"
#include "korrimel/core/pipeline/prior_context.h"

namespace korrimel::catalog {
namespace {

using testing::ScratchFile;

core::ResolverSnapshot two_cities(bool with_priors) {
  // build_resolver is given no priors; when asked, they are set on the built snapshot afterwards.
  auto built = build_resolver(
      {pair_values_with_aliases({"Paris", "Lyon"}, {{"Paris", {"Paname"}}}), std::nullopt}, {});
  EXPECT_TRUE(built);
  if (with_priors)
    built->priors = core::prior_context_from_priors({{"Paris", 0.5, std::nullopt, std::nullopt}});
  return std::move(*built);
}

TEST(ResolverSnapshotFileTest, WrittenFileReadsBackWithOrWithoutPriors) {
  for (bool with_priors : {false, true}) {
    const core::ResolverSnapshot resolver = two_cities(with_priors);
    // The empty scratch file only supplies a path, which the write overwrites.
    const ScratchFile file("", "r.bin");
    ASSERT_TRUE(write_resolver_snapshot_file(resolver, file.path(), "r.bin"));
    auto read = read_resolver_snapshot_file(file.path(), "r.bin");
    ASSERT_TRUE(read) << read.error().message();
    EXPECT_EQ(read->pipeline.value_count(), 2u);
    EXPECT_EQ(read->priors, resolver.priors);
    // Equal re-encodings show that the read snapshot matches the written one beyond its value
    // count and priors.
    EXPECT_EQ(core::encode_resolver_snapshot(*read), core::encode_resolver_snapshot(resolver));
  }
}

TEST(ResolverSnapshotFileTest, FailuresAreShownAsTheirWholeTexts) {
  // The directory does not exist, so both the read and the write fail at the path.
  const std::string missing = ::testing::TempDir() + "korrimel_no_such_dir/r.bin";
  auto unread = read_resolver_snapshot_file(missing, "shown.bin");
  ASSERT_FALSE(unread);
  EXPECT_EQ(unread.error(),
            CatalogError::invalid_argument("failed to read resolver snapshot 'shown.bin': No such "
                                           "file or directory (os error 2)"));
  auto unwritten = write_resolver_snapshot_file(two_cities(false), missing, "shown.bin");
  ASSERT_FALSE(unwritten);
  EXPECT_EQ(
      unwritten.error().message(),
      "failed to write resolver snapshot 'shown.bin': No such file or directory (os error 2)");

  // Bytes that are no snapshot keep the core's own text.
  const ScratchFile garbage("not a snapshot", "g.bin");
  auto undecoded = read_resolver_snapshot_file(garbage.path(), "g.bin");
  ASSERT_FALSE(undecoded);
  // The file reader passes on the core decoder's message unchanged.
  EXPECT_EQ(undecoded.error().message(),
            core::decode_resolver_snapshot("not a snapshot").error().message());
}

}  // namespace
}  // namespace korrimel::catalog
