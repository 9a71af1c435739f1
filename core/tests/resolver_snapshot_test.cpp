#include "korrimel/core/snapshot/resolver_snapshot.h"

#include <gtest/gtest.h>

#include <optional>
#include <stop_token>
#include <string>

#include "korrimel/core/pipeline/prior_context.h"
#include "korrimel/core/snapshot/pipeline_snapshot.h"
#include "snapshot/pipeline_body.h"

namespace korrimel::core {
namespace {

MappingPipeline two_values() {
  return build_mapping_pipeline({{"Paris", {"Paname"}}, {"Lyon", {}}}, PipelineSettings{});
}

TEST(ResolverSnapshot, StoredPriorsChooseTheFormAndReadBack) {
  const MappingPipeline pipeline = two_values();
  auto bare = encode_resolver_snapshot(pipeline, nullptr);
  ASSERT_TRUE(bare);
  EXPECT_EQ(*bare, encode_bare_snapshot(pipeline).value());
  auto plain = decode_resolver_snapshot(*bare);
  ASSERT_TRUE(plain);
  EXPECT_FALSE(plain->priors);
  EXPECT_EQ(plain->pipeline.value_count(), 2u);

  const PriorContext priors = *prior_context_from_priors({{"Lyon", 0.5, 1990, std::nullopt}});
  auto versioned = encode_resolver_snapshot(pipeline, &priors);
  ASSERT_TRUE(versioned);
  auto record = decode_pipeline_snapshot(*versioned);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->version, SNAPSHOT_VERSION_2);
  EXPECT_FALSE(record->table || record->field);
  EXPECT_EQ(record->value_count, 2u);
  EXPECT_EQ(record->priors, priors.priors);
  auto back = decode_resolver_snapshot(*versioned);
  ASSERT_TRUE(back && back->priors);
  EXPECT_EQ(*back->priors, priors);
  EXPECT_EQ(back->pipeline.value_count(), 2u);

  // A stored context with an empty list reads back as none.
  const PriorContext empty;
  auto without = decode_resolver_snapshot(encode_resolver_snapshot(pipeline, &empty).value());
  ASSERT_TRUE(without);
  EXPECT_FALSE(without->priors);
}

// Bytes neither reader takes report the bare reader's failure, unless the record reader read
// further and was refused for what it read: then the record's fault is named rather than what
// its header would mean as a bare body.
TEST(ResolverSnapshot, UnreadableBytesReportTheFaultOfTheirForm) {
  const PriorContext priors =
      *prior_context_from_priors({{"Paris", 0.1, std::nullopt, std::nullopt}});
  const std::string versioned = encode_resolver_snapshot(two_values(), &priors).value();
  for (const std::string& bytes :
       {std::string(), std::string("\x01\x02\x03", 3), versioned.substr(0, versioned.size() / 2)}) {
    auto decoded = decode_resolver_snapshot(bytes);
    ASSERT_FALSE(decoded) << bytes.size();
    ByteReader reader(bytes);
    EXPECT_EQ(decoded.error(), decode_pipeline_body(reader).error()) << bytes.size();
  }

  MappingPipeline refused = two_values();
  PipelineStateAccess::state(refused).query.min_trigram_similarity = 3e281;
  for (const PriorContext* stored : {static_cast<const PriorContext*>(nullptr), &priors}) {
    auto named = decode_resolver_snapshot(encode_resolver_snapshot(refused, stored).value());
    ASSERT_FALSE(named);
    EXPECT_EQ(named.error().message(),
              "serialization error: min_trigram_similarity must be between 0.0 and 1.0");
  }
}

// A stop requested ends every read with Stopped, also where a failed record read would otherwise
// fall back to the bare body (the versioned bytes) and in the bare body read after the record
// read failed (the bare bytes); a token never stopped reads as no token does.
TEST(ResolverSnapshot, AStopEndsEveryReadWithStopped) {
  const PriorContext priors = *prior_context_from_priors({{"Lyon", 0.5, 1990, std::nullopt}});
  const std::string versioned = encode_resolver_snapshot(two_values(), &priors).value();
  const std::string bare = encode_bare_snapshot(two_values()).value();
  std::stop_source stopped;
  stopped.request_stop();
  const std::stop_source live;
  for (const std::string& bytes : {versioned, bare}) {
    EXPECT_EQ(decode_resolver_snapshot(bytes, stopped.get_token()).error(), CoreError::stopped());
    auto read = decode_resolver_snapshot(bytes, live.get_token());
    ASSERT_TRUE(read) << read.error().message();
    EXPECT_EQ(encode_resolver_snapshot(*read),
              encode_resolver_snapshot(*decode_resolver_snapshot(bytes)));
  }
  EXPECT_EQ(decode_pipeline_snapshot(versioned, stopped.get_token()).error(), CoreError::stopped());
}

}  // namespace
}  // namespace korrimel::core
