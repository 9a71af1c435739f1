/*
 * Tests build_resolver_field, which combines a stored FieldResolverRecord with a CatalogProfile
 * into one field's runtime view. The record must name both a table and a field. The profile is
 * then found by exact names and contributes type, coverage, stats, reasons, value counts and
 * aliases, while the pipeline is referenced rather than copied. Alias evidence on the record
 * replaces the profile's value aliases, and alias collisions are recounted from whichever evidence
 * is used.
 */
#include "runtime/resolver_field.h"

#include <gtest/gtest.h>

#include "runtime_fixtures.h"

namespace korrimel::catalog {
namespace {

using testing::field_profile;
using testing::resolver_record;
using testing::table_profile;

// Evidence with no validity years, so each case varies only value, alias, kind and count.
core::AliasEvidence evidence(std::string value, std::string alias, std::string kind,
                             std::uint64_t count) {
  return {std::move(value), std::move(alias), std::move(kind), count, std::nullopt, std::nullopt};
}

// The table takes the field's own table name, so a record naming both exactly finds this profile.
CatalogProfile catalog_with(FieldProfile field) {
  CatalogProfile catalog;
  catalog.tables.push_back(table_profile(field.table, {field}));
  return catalog;
}

TEST(BuildResolverField, RecordsWithoutBothNamesYieldNoEntry) {
  CatalogProfile catalog = catalog_with(field_profile("t", "f", {"x"}));
  // A missing table name or a missing field name each yields an empty result, whatever the catalog
  // holds.
  EXPECT_FALSE(build_resolver_field(resolver_record("t", std::nullopt, {"x"}), catalog));
  EXPECT_FALSE(build_resolver_field(resolver_record(std::nullopt, "f", {"x"}), catalog));
  EXPECT_TRUE(build_resolver_field(resolver_record("t", "f", {"x"}), catalog));
}

TEST(BuildResolverField, CopiesTheProfileFoundByExactNames) {
  FieldProfile profile = field_profile("Cust", "CTRY_CD", {"FR", "BE", "FR"});
  profile.value_counts[2].count = 7;  // a repeated text keeps its last count
  profile.semantic_type = SemanticType::Code;
  profile.coverage = {50, 2, 9, true};
  profile.stats.sampled_distinct_values = 111;  // the coverage's figures are the ones carried
  profile.stats.row_count = 12;
  profile.stats.null_rate = 0.25;
  profile.stats.code_like_ratio = 0.9;
  profile.stats.alias_collision_count = 4;  // recomputed, not copied
  profile.eligibility.reasons = {"code_like"};
  FieldResolverRecord record = resolver_record("Cust", "CTRY_CD", {"FR", "BE"});
  record.priors.push_back({"FR", 0.4, std::nullopt, std::nullopt});
  record.value_count = 41;

  auto field = build_resolver_field(record, catalog_with(profile));
  ASSERT_TRUE(field);
  EXPECT_EQ(field->semantic_type, SemanticType::Code);
  // Names come out normalized with abbreviations written out: "Cust" gives the token "customer",
  // and "CTRY_CD" gives the key "country code".
  EXPECT_EQ(field->table_tokens, (std::vector<std::string>{"customer"}));
  EXPECT_EQ(field->field_key, "country code");
  EXPECT_EQ(field->field_tokens, (std::vector<std::string>{"country", "code"}));
  EXPECT_EQ(field->coverage.sample_limit, 50u);
  EXPECT_EQ(field->coverage.sampled_distinct_values, 2u);
  EXPECT_EQ(field->coverage.total_distinct_values, 9u);
  EXPECT_TRUE(field->coverage.truncated);
  EXPECT_EQ(field->stats.sampled_distinct_values, 0u);
  EXPECT_EQ(field->stats.row_count, 12u);
  EXPECT_EQ(field->stats.null_rate, 0.25);
  EXPECT_EQ(field->stats.code_like_ratio, 0.9);
  EXPECT_EQ(field->stats.alias_collision_count, 0u);
  EXPECT_EQ(field->reasons, (std::vector<std::string>{"code_like"}));
  // One key per text: "FR" holds 7 from its later sample and "BE" holds 1.
  EXPECT_EQ(field->count_by_value,
            (core::HashMap<std::string, std::uint64_t>{{"FR", 7}, {"BE", 1}}));
  // The field points into `record`, so the record must outlive the built field.
  EXPECT_EQ(field->pipeline, &record.pipeline);
  ASSERT_TRUE(field->prior_context);
  EXPECT_EQ(field->prior_context->priors, record.priors);
  EXPECT_EQ(field->prior_context->settings.raw_score_margin, 0.5);
  EXPECT_EQ(field->prior_context->settings.max_raw_score_boost, 0.75);
  // The value count is the record's 41, not the pipeline's own count.
  EXPECT_EQ(field->value_count, 41u);
}

// "CUST" does not match "Cust", so nothing comes from the profile. The field is still built from
// the record, with default type, stats, coverage and reasons.
TEST(BuildResolverField, ANameDifferingInCaseFindsNoProfile) {
  FieldProfile profile = field_profile("Cust", "city", {"Paris"});
  profile.semantic_type = SemanticType::Location;
  profile.stats.row_count = 3;
  profile.value_aliases.push_back(
      {"Paris", {{"Paname", "metadata", 1, std::nullopt, std::nullopt}}});
  FieldResolverRecord record = resolver_record("CUST", "city", {"Paris"});
  record.value_count = 0;
  auto field = build_resolver_field(record, catalog_with(profile));
  ASSERT_TRUE(field);
  EXPECT_EQ(field->semantic_type, SemanticType::Unknown);
  EXPECT_EQ(field->stats.row_count, std::nullopt);
  EXPECT_EQ(field->coverage.sample_limit, 0u);
  EXPECT_TRUE(field->reasons.empty());
  EXPECT_TRUE(field->count_by_value.empty());
  // The profile's "Paname" alias is unused too, because no profile was found.
  EXPECT_TRUE(field->alias_evidence.empty());
  // The record carries no priors, so no prior context is made.
  EXPECT_FALSE(field->prior_context);
  EXPECT_EQ(field->pipeline, &record.pipeline);
  EXPECT_EQ(field->value_count, 0u);
}

TEST(BuildResolverField, StoredEvidenceReplacesTheValueAliasesAndIsSorted) {
  FieldProfile profile = field_profile("t", "f", {"Paris"});
  profile.value_aliases.push_back(
      {"Paris", {{"Lutece", "metadata", 9, std::nullopt, std::nullopt}}});
  FieldResolverRecord record = resolver_record("t", "f", {"Paris"});
  record.alias_evidence = {evidence("Paris", "PAR", "code", 1), evidence("paris", "par", "b", 5),
                           evidence("Paris", "Par.", "a", 5), evidence("--", "x y", "a", 1),
                           evidence("Paris", "!!", "a", 1)};
  // "--" folds to an empty value and "!!" to an empty alias, so both are dropped. The other three
  // all fold to ("paris", "par").
  auto field = build_resolver_field(record, catalog_with(profile));
  ASSERT_TRUE(field);
  ASSERT_EQ(field->alias_evidence.key_count(), 1u);
  auto list = field->alias_evidence.find("paris", "par");
  // Sorted: "Par." (count 5, field "a") first, then "par" (count 5, field "b"), then "PAR" (count
  // 1, field "code").
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].alias(), "Par.");
  EXPECT_EQ(list[1].alias(), "par");
  EXPECT_EQ(list[2].source_field(), "code");

  record.alias_evidence.clear();  // without evidence the profile's aliases serve
  field = build_resolver_field(record, catalog_with(profile));
  ASSERT_TRUE(field);
  // The profile's "Lutece" entry keeps its count of 9.
  EXPECT_EQ(field->alias_evidence.find("paris", "lutece")[0].count(), 9u);
  EXPECT_TRUE(field->alias_evidence.find("paris", "par").empty());
}

TEST(BuildResolverField, RecountsAliasCollisionsOverFoldedValues) {
  FieldProfile profile = field_profile("t", "f", {"A"});
  profile.eligibility.reasons = {"entity_like"};
  FieldResolverRecord record = resolver_record("t", "f", {"A"});
  record.alias_evidence = {evidence("Acme Inc", "AC", "initialism", 1),
                           evidence("Apex Corp", "ac", "initialism", 1),
                           evidence("Acme Inc", "AC", "metadata", 1)};
  // "AC" and "ac" fold alike under two different values, which makes one collision of two values.
  // The second "Acme Inc"/"AC" entry adds an entry but no new value.
  auto field = build_resolver_field(record, catalog_with(profile));
  ASSERT_TRUE(field);
  EXPECT_EQ(field->stats.alias_collision_count, 1u);
  EXPECT_EQ(field->stats.alias_collision_value_count, 2u);
  EXPECT_EQ(field->stats.max_alias_collision_size, 2u);
  // The collision reason is appended after the stored reasons.
  EXPECT_EQ(field->reasons, (std::vector<std::string>{"entity_like", "alias_collisions"}));
  EXPECT_EQ(field->alias_evidence.find("acme inc", "ac").size(), 2u);

  // "Ac" folds to the same alias under a third value, so it is still one collision, now of size 3.
  record.alias_evidence.push_back(evidence("Arc Co", "Ac", "initialism", 1));
  field = build_resolver_field(record, catalog_with(profile));
  EXPECT_EQ(field->stats.alias_collision_count, 1u);
  EXPECT_EQ(field->stats.alias_collision_value_count, 3u);
  EXPECT_EQ(field->stats.max_alias_collision_size, 3u);

  // A stored reason stays although the recount finds no collision.
  profile.eligibility.reasons = {"alias_collisions"};
  profile.stats.alias_collision_count = 5;
  // Only "Acme Inc"/"AC" remains, so there is no collision, and the profile's stored count of 5 is
  // replaced by 0.
  record.alias_evidence.resize(1);
  field = build_resolver_field(record, catalog_with(profile));
  EXPECT_EQ(field->stats.alias_collision_count, 0u);
  EXPECT_EQ(field->reasons, (std::vector<std::string>{"alias_collisions"}));
}

}  // namespace
}  // namespace korrimel::catalog
