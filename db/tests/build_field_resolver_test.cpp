/*
 * Tests that build one field resolver record from a field profile and alias evidence, then check
 * its frequency and dated priors, the fuzzy-search settings picked by semantic type, the indexed
 * values and aliases, and the size limit. Each test makes a profile with field_of, builds it with
 * build, and compares the record's fields or queries its pipeline through core::resolve_query. The
 * expected priors fold values case- and punctuation-insensitively, sum their counts per fold and
 * score a fold as log(sum) / log(largest sum).
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "catalog_build/field_resolver_build.h"
#include "korrimel/core/pipeline/resolve.h"

namespace korrimel::catalog {
namespace {

using core::AliasEvidence;
using core::ValuePrior;

// Every profile is resolvable and names table "Companies" and field "Legal Name"; the size-limit
// error message repeats both names.
FieldProfile field_of(SemanticType type, std::vector<ValueCount> values = {}) {
  FieldProfile field;
  field.table = "Companies";
  field.name = "Legal Name";
  field.semantic_type = type;
  field.eligibility.resolvable = true;
  field.value_counts = std::move(values);
  return field;
}

// Passes the profile's own value_counts as the values to index. A failed build is only recorded as
// a test failure, and an empty record is returned so the caller's later size checks fail instead
// of crashing; the error() message is streamed only when the expectation fails, so a successful
// build never reads it.
FieldResolverRecord build(const FieldProfile& field, std::vector<AliasEvidence> evidence = {}) {
  auto record = build_field_resolver_with_evidence(field, field.value_counts, std::move(evidence));
  EXPECT_TRUE(record.has_value()) << record.error().message();
  return record ? std::move(*record) : FieldResolverRecord{};
}

// Count defaults to 1 and both trailing optional members are left empty, so only value, alias and
// source vary between tests.
AliasEvidence evidence(std::string value, std::string alias, std::string source = "metadata",
                       std::uint64_t count = 1) {
  return {std::move(value), std::move(alias), std::move(source), count, std::nullopt, std::nullopt};
}

ValuePrior prior(std::string value, double score, std::optional<std::int32_t> from = std::nullopt,
                 std::optional<std::int32_t> to = std::nullopt) {
  return {std::move(value), score, from, to};
}

TEST(FieldResolverBuild, FrequencyPriorsPerFoldedValue) {
  struct Case {
    const char* name;
    std::vector<ValueCount> values;
    std::vector<ValuePrior> priors;
  };
  // Worked scores: "Acme" 3 and "ACME" 2 fold together to sum 5, the only fold, so 5 is also the
  // largest and the score is 1.0 under the first text. Zenith 100, alpha 10 and Mid 1 give log 10
  // / log 100 = 0.5 for alpha, 1.0 for Zenith and log 1 = 0 for Mid, which yields no prior. Priors
  // come in folded order, so "alpha" precedes "zenith". A count of 1 everywhere scores 0
  // throughout, so no priors.
  const Case cases[] = {
      {"one fold, first text keeps the sum", {{"Acme", 3}, {"ACME", 2}}, {prior("Acme", 1.0)}},
      {"every value once gives none", {{"Acme", 1}, {"Globex", 1}}, {}},
      {"log scale in folded order; a single row gets none",
       {{"Zenith", 100}, {"alpha", 10}, {"Mid", 1}},
       {prior("alpha", 0.5), prior("Zenith", 1.0)}},
      {"a zero count adds nothing and keeps no text",
       {{"acme", 0}, {"Acme", 10}, {"Beta", 100}},
       {prior("Acme", 0.5), prior("Beta", 1.0)}},
      {"values folding to nothing are ignored", {{"...", 50}, {"Acme", 5}}, {prior("Acme", 1.0)}},
      {"no values", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const FieldResolverRecord record = build(field_of(SemanticType::EntityName, c.values));
    ASSERT_EQ(record.priors.size(), c.priors.size());
    for (std::size_t i = 0; i < c.priors.size(); ++i) {
      EXPECT_EQ(record.priors[i].value, c.priors[i].value);
      EXPECT_DOUBLE_EQ(record.priors[i].score, c.priors[i].score);
      // Frequency priors never carry a year range.
      EXPECT_FALSE(record.priors[i].valid_from_year || record.priors[i].valid_to_year);
    }
  }
}

TEST(FieldResolverBuild, DatedPriorsReplaceFrequencyPriorsOfTheirValue) {
  // "Acme Corp" 100 and "acme corp." 5 fold to one value with sum 105, which is the largest sum.
  FieldProfile field =
      field_of(SemanticType::EntityName, {{"Acme Corp", 100}, {"acme corp.", 5}, {"Globex", 10}});
  auto alias = [](const char* text, std::optional<std::int32_t> from,
                  std::optional<std::int32_t> to) {
    return FieldAlias{text, "metadata", 1, from, to};
  };
  // "ACME CORP" appears in two entries; its ranges are gathered from both. The two aliases dated
  // from 2001 give a single prior, and aliases with neither year ("Acme Inc", "Globex Ltd") give
  // none. That is why Globex keeps its frequency prior.
  field.value_aliases = {
      {"ACME CORP",
       {alias("Acme", 2001, std::nullopt), alias("Acme Co", 2001, std::nullopt),
        alias("Acme Inc", std::nullopt, std::nullopt)}},
      {"Globex", {alias("Globex Ltd", std::nullopt, std::nullopt)}},
      {"ACME CORP", {alias("Acme Works", 1990, 2000), alias("Acme Old", std::nullopt, 1989)}},
  };
  // Expected order: the surviving frequency priors come first, then one dated prior per distinct
  // range in the order the ranges first appear. Every dated prior scores 1.0 under the alias
  // entry's own text.
  const FieldResolverRecord record = build(field);
  // The frequency prior of "acme corp" (sum 105) goes; Globex keeps its own, scored against 105.
  const std::vector<ValuePrior> expected = {
      prior("Globex", std::log(10.0) / std::log(105.0)),
      prior("ACME CORP", 1.0, 2001, std::nullopt),
      prior("ACME CORP", 1.0, 1990, 2000),
      prior("ACME CORP", 1.0, std::nullopt, 1989),
  };
  ASSERT_EQ(record.priors.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(record.priors[i].value, expected[i].value) << i;
    EXPECT_DOUBLE_EQ(record.priors[i].score, expected[i].score) << i;
    EXPECT_EQ(record.priors[i].valid_from_year, expected[i].valid_from_year) << i;
    EXPECT_EQ(record.priors[i].valid_to_year, expected[i].valid_to_year) << i;
  }
}

TEST(FieldResolverBuild, SettingsFollowTheSemanticType) {
  struct Case {
    SemanticType type;
    std::uint32_t max_edit_distance;
    double min_trigram_similarity;
  };
  // Code is the strictest (edit distance 1, trigram 0.45), Category is looser (2, 0.25), and every
  // other listed type shares 3 and 0.15.
  const Case cases[] = {
      {SemanticType::Code, 1, 0.45},       {SemanticType::Category, 2, 0.25},
      {SemanticType::EntityName, 3, 0.15}, {SemanticType::Location, 3, 0.15},
      {SemanticType::Identifier, 3, 0.15}, {SemanticType::Unknown, 3, 0.15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(semantic_type_name(c.type));
    const FieldResolverRecord record = build(field_of(c.type, {{"Alpha", 2}}));
    const core::PipelineSettings settings = record.pipeline.settings();
    EXPECT_EQ(settings.query.max_edit_distance, c.max_edit_distance);
    EXPECT_DOUBLE_EQ(settings.query.min_trigram_similarity, c.min_trigram_similarity);
    // The candidate cap, minimum raw score and abstention parameters are the same for every type.
    EXPECT_EQ(settings.query.max_candidates, 100u);
    EXPECT_EQ(settings.min_raw_score, 0.01);
    EXPECT_EQ(settings.abstention, (core::AbstentionParams{true, true, true, 0.8}));
  }
}

// "Acme" and "ACME" fold to "acme", so the record indexes two values but one fold, and "--" folds
// to nothing and is dropped.
TEST(FieldResolverBuild, RecordNamesTheFieldAndCountsIndexedValues) {
  // Values differing only in case each get a node and stay listed under their common fold;
  // a value of punctuation only is not indexed.
  FieldProfile field = field_of(SemanticType::EntityName, {{"Acme", 3}, {"ACME", 2}, {"--", 7}});
  std::vector<AliasEvidence> given = {evidence("Acme", "Acme Holdings"), evidence("--", "x y")};
  const FieldResolverRecord record = build(field, given);
  EXPECT_EQ(record.version, 2u);
  EXPECT_EQ(record.table, "Companies");
  EXPECT_EQ(record.field, "Legal Name");
  EXPECT_EQ(record.value_count, 2u);
  EXPECT_EQ(record.pipeline.value_count(), 2u);
  EXPECT_EQ(record.pipeline.folded_value_count(), 1u);
  EXPECT_TRUE(record.pipeline.lists_folded("acme"));
  // Sorted by bytes, uppercase 'C' orders before lowercase 'c', so "ACME" precedes "Acme".
  EXPECT_EQ(core::sorted_values(record.pipeline), (std::vector<std::string>{"ACME", "Acme"}));
  EXPECT_EQ(record.alias_evidence, given);  // stored unchanged, unusable items included
  // Both nodes of "acme" carry the alias.
  EXPECT_EQ(record.pipeline.alias_count(), 2u);
}

TEST(FieldResolverBuild, EachValueIndexesEachAliasFoldOnce) {
  FieldProfile field =
      field_of(SemanticType::EntityName, {{"International Business Machines", 4}, {"Globex", 2}});
  // Expected result: six evidence items, three indexed aliases. The second item repeats both the
  // value fold and the alias fold of the first after trimming and case folding, "I" is a single
  // letter, and "Initech" is not among the field's values.
  const std::vector<AliasEvidence> given = {
      evidence("International Business Machines", "  IBM  ", "generated_initialism"),
      evidence("international business machines", "ibm", "metadata"),  // same folds: skipped
      evidence("International Business Machines", "I", "metadata"),    // one letter: skipped
      evidence("International Business Machines", "Big Blue", "nick"),
      evidence("Globex", "IBM", "partner"),             // another value may share the alias
      evidence("Initech", "Initech Corp", "metadata"),  // not a value of the field
  };
  const FieldResolverRecord record = build(field, given);
  // "ibm" and "big blue" for the first value, "ibm" for Globex.
  EXPECT_EQ(record.pipeline.alias_count(), 3u);
  EXPECT_EQ(record.alias_evidence.size(), given.size());
  // Both values carry the "ibm" alias, so the test keeps only candidates matched through it and
  // sorts their names, because their relative rank is not asserted.
  const core::ResolveResponse by_initials =
      core::resolve_query(record.pipeline, "IBM", {.top_n = 3});
  std::vector<std::string> named;
  for (const auto& candidate : by_initials.candidates) {
    if (candidate.matched_alias == "ibm") named.push_back(candidate.name);
  }
  std::ranges::sort(named);
  EXPECT_EQ(named, (std::vector<std::string>{"Globex", "International Business Machines"}));

  // "Big Blue" belongs to one value only, so that value must rank first and report the folded
  // alias it matched.
  const core::ResolveResponse response =
      core::resolve_query(record.pipeline, "Big Blue", {.top_n = 3});
  ASSERT_FALSE(response.candidates.empty());
  EXPECT_EQ(response.candidates.front().name, "International Business Machines");
  EXPECT_EQ(response.candidates.front().matched_alias, "big blue");
}

TEST(FieldResolverBuild, NoUsableValuesGivesAnEmptyResolverWithDatedPriorsOnly) {
  // Both values fold to nothing, so nothing is indexed and the evidence for "?!" finds no value to
  // attach to.
  FieldProfile field = field_of(SemanticType::Category, {{"  ", 9}, {"?!", 4}});
  field.value_aliases = {{"  ", {FieldAlias{"blank", "metadata", 1, 2020, 2021}}}};
  const FieldResolverRecord record = build(field, {evidence("?!", "question")});
  EXPECT_EQ(record.value_count, 0u);
  EXPECT_EQ(record.pipeline.folded_value_count(), 0u);
  EXPECT_EQ(record.pipeline.alias_count(), 0u);
  // The dated prior survives even though its value is not indexed, keeping the original "  " text
  // and score 1.0.
  ASSERT_EQ(record.priors.size(), 1u);
  EXPECT_EQ(record.priors[0], prior("  ", 1.0, 2020, 2021));
}

TEST(FieldResolverBuild, SizeLimitIsAClearErrorNotAWrap) {
  const FieldProfile field = field_of(SemanticType::EntityName);
  // The limit itself is accepted.
  EXPECT_TRUE(check_field_resolver_size(field, MAX_FIELD_RESOLVER_VALUES).has_value());
  // One value over the limit is refused with an error, not accepted with a count that wrapped.
  auto refused = check_field_resolver_size(field, MAX_FIELD_RESOLVER_VALUES + 1);
  ASSERT_FALSE(refused.has_value());
  // The count is printed as 4294967296, not wrapped to zero, beside the limit 4294967295.
  EXPECT_EQ(refused.error().message(),
            "schema error: field \"Legal Name\" of table \"Companies\" has 4294967296 values to "
            "index; a field resolver holds at most 4294967295");
}

}  // namespace
}  // namespace korrimel::catalog
