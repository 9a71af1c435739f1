/*
 * Tests the column classifier, the eligibility verdict and the quality reasons of semantic typing,
 * each driven by a table of cases run against a default CatalogBuildConfig. Every case builds its
 * FieldStats from a fresh object through a shape callback, so only the fields a case sets differ
 * from the defaults. Many classifier cases differ from a neighbour in one input, which shows which
 * rule fires first. Eligibility cases compare the whole verdict, score and ordered reason list,
 * and quality cases check only what gets appended after a reason already present.
 */
#include "profile/semantic_typing.h"

#include <gtest/gtest.h>

#include <functional>

namespace korrimel::catalog {
namespace {

using Reasons = std::vector<std::string>;

// Statistics of a sampled text field with `d` distinct values, all known.
FieldStats sampled(std::uint64_t d) {
  FieldStats stats;
  stats.sampled_distinct_values = d;
  // A total equal to the sample marks the sample as complete; cases that reset the total model an
  // unknown total.
  stats.total_distinct_values = d;
  return stats;
}

// One set of classifier inputs with its expected type; name labels the failure message and shape
// fills the statistics.
struct TypeCase {
  const char* name;
  ColumnKey key;
  std::string_view lt;
  std::string_view ln;
  std::function<void(FieldStats&)> shape;
  SemanticType expected;
};

TEST(ClassifySemanticTypeTest, TheFirstRuleThatHoldsWins) {
  // Leaves the statistics at their defaults, as for a column never sampled.
  const auto none = [](FieldStats&) {};
  const auto two_values = [](FieldStats& s) { s = sampled(2); };
  // Two sampled values with a chosen boolean-like ratio, and a total distinct count set apart from
  // the sample; for example, a total of 3 turns a Y/N-looking sample into Category.
  const auto flag_like = [](double ratio, std::uint64_t total) {
    return [=](FieldStats& s) {
      s = sampled(2);
      s.boolean_like_ratio = ratio;
      s.total_distinct_values = total;
    };
  };
  // Samples d values and sets one chosen double field through a pointer to member, so this one
  // helper covers each *_like_ratio and also the avg_chars and avg_tokens averages.
  const auto ratio_of = [](std::uint64_t d, double FieldStats::* ratio, double value) {
    return [=](FieldStats& s) {
      s = sampled(d);
      s.*ratio = value;
    };
  };
  // Threshold pairs fix where each boundary sits and whether it is inclusive: an identifier ratio
  // of 0.8 is Identifier but 0.79 is not, an average of 80.5 characters is LongText but 80.0 is
  // not, and 64 distinct values stay Category while 65 become EntityName.
  const TypeCase cases[] = {
      {"primary key, even named like a flag", ColumnKey::Primary, "integer", "is_active", none,
       SemanticType::Identifier},
      {"integer reference named like a code", ColumnKey::IntegerReference, "integer",
       "physician_id", two_values, SemanticType::Identifier},
      {"the same name without a reference", ColumnKey::None, "integer", "physician_id", two_values,
       SemanticType::Code},
      {"boolean name", ColumnKey::None, "integer", "is_active", none, SemanticType::Boolean},
      {"boolean type", ColumnKey::None, "boolean", "shipped", none, SemanticType::Boolean},
      {"Y and N values", ColumnKey::None, "text", "flag", flag_like(1.0, 2), SemanticType::Boolean},
      {"three boolean-like totals", ColumnKey::None, "text", "flag", flag_like(1.0, 3),
       SemanticType::Category},
      {"boolean values with total unknown", ColumnKey::None, "text", "flag",
       [&](FieldStats& s) {
         // Same Y/N sample with the total made unknown; without a known total of two the boolean
         // rule does not fire, and the column falls through to Category.
         flag_like(1.0, 2)(s);
         s.total_distinct_values.reset();
       },
       SemanticType::Category},
      {"temporal name, never sampled", ColumnKey::None, "integer", "year", none,
       SemanticType::Temporal},
      {"temporal type", ColumnKey::None, "datetime", "placed", none, SemanticType::Temporal},
      {"identifier name", ColumnKey::None, "text", "customer_id", two_values,
       SemanticType::Identifier},
      {"identifier values at the threshold", ColumnKey::None, "text", "handle",
       ratio_of(2, &FieldStats::identifier_like_ratio, 0.8), SemanticType::Identifier},
      {"identifier values below the threshold", ColumnKey::None, "text", "handle",
       ratio_of(2, &FieldStats::identifier_like_ratio, 0.79), SemanticType::Category},
      {"code name", ColumnKey::None, "text", "zip_code", two_values, SemanticType::Code},
      {"code name before category name", ColumnKey::None, "text", "state_code", two_values,
       SemanticType::Code},
      {"all values temporal", ColumnKey::None, "text", "shipped",
       ratio_of(2, &FieldStats::temporal_like_ratio, 1.0), SemanticType::Temporal},
      {"one temporal value is not enough", ColumnKey::None, "text", "shipped",
       ratio_of(1, &FieldStats::temporal_like_ratio, 1.0), SemanticType::Category},
      {"all values numeric", ColumnKey::None, "text", "reading",
       ratio_of(2, &FieldStats::numeric_like_ratio, 1.0), SemanticType::Numeric},
      {"location name", ColumnKey::None, "text", "city", two_values, SemanticType::Location},
      {"code-shaped values, one is enough", ColumnKey::None, "text", "stage",
       ratio_of(1, &FieldStats::code_like_ratio, 1.0), SemanticType::Code},
      {"numeric type", ColumnKey::None, "real", "price", none, SemanticType::Numeric},
      {"integer amount", ColumnKey::None, "integer", "amount", none, SemanticType::Numeric},
      {"location values", ColumnKey::None, "text", "place",
       ratio_of(2, &FieldStats::location_like_ratio, 0.8), SemanticType::Location},
      {"long-text name", ColumnKey::None, "text", "description", two_values,
       SemanticType::LongText},
      {"long values", ColumnKey::None, "text", "remark", ratio_of(1, &FieldStats::avg_chars, 80.5),
       SemanticType::LongText},
      {"values at the length limit", ColumnKey::None, "text", "remark",
       ratio_of(1, &FieldStats::avg_chars, 80.0), SemanticType::Category},
      {"many words", ColumnKey::None, "text", "remark", ratio_of(1, &FieldStats::avg_tokens, 8.5),
       SemanticType::LongText},
      {"category name without values", ColumnKey::None, "blob", "category", none,
       SemanticType::Category},
      {"entity name with one value", ColumnKey::None, "text", "customer_name",
       ratio_of(1, &FieldStats::entity_like_ratio, 1.0), SemanticType::EntityName},
      {"nothing sampled", ColumnKey::None, "blob", "payload", none, SemanticType::Unknown},
      {"entity values", ColumnKey::None, "text", "holder",
       ratio_of(2, &FieldStats::entity_like_ratio, 0.6), SemanticType::EntityName},
      {"person values", ColumnKey::None, "text", "holder",
       ratio_of(2, &FieldStats::person_like_ratio, 0.8), SemanticType::EntityName},
      {"named-thing values", ColumnKey::None, "text", "holder",
       ratio_of(2, &FieldStats::named_thing_like_ratio, 0.75), SemanticType::EntityName},
      {"one entity value is not enough", ColumnKey::None, "text", "holder",
       ratio_of(1, &FieldStats::entity_like_ratio, 1.0), SemanticType::Category},
      {"small closed set", ColumnKey::None, "text", "holder",
       [](FieldStats& s) { s = sampled(64); }, SemanticType::Category},
      {"open set", ColumnKey::None, "text", "holder", [](FieldStats& s) { s = sampled(65); },
       SemanticType::EntityName},
  };
  // A sample whose middle value is long: the mean length decides alone, as the cases shape it.
  const std::vector<ValueCount> long_sample = {
      {"the pump failed twice in the cold and nobody came to look at it for a week", 1}};
  // The default config holds the thresholds these cases are tuned to; changing a default can move
  // several cases across a boundary.
  const CatalogBuildConfig config;
  for (const auto& c : cases) {
    FieldStats stats;
    // A fresh FieldStats per case keeps one case's shape from leaking into the next.
    c.shape(stats);
    EXPECT_EQ(classify_semantic_type(c.key, c.lt, c.ln, stats, long_sample, config), c.expected)
        << c.name;
  }
}

// One set of eligibility inputs; sample_error, when present, is the text of a failed value query.
struct EligibilityCase {
  const char* name;
  SemanticType type;
  bool is_primary_key;
  std::function<void(FieldStats&)> shape;
  std::optional<std::string_view> sample_error;
  FieldEligibility expected;
};

TEST(FieldEligibilityTest, VerdictsScoresAndReasonsInOrder) {
  const auto two_values = [](FieldStats& s) { s = sampled(2); };
  // Three sampled values, with every value-kind ratio at or above its threshold and high
  // cardinality set. Each type's case then shows which of these signals its reasons pick up:
  // Category picks none of them, and Code picks only high_cardinality.
  const auto all_value_kinds = [](FieldStats& s) {
    s = sampled(3);
    s.entity_like_ratio = 0.6;
    s.person_like_ratio = 0.8;
    s.named_thing_like_ratio = 0.75;
    s.location_like_ratio = 0.8;
    s.high_cardinality = true;
  };
  // A sample error comes first, even on a primary key. The distinct-value guards apply to
  // resolvable types only, so Unknown with nothing sampled reports unknown_or_unprofiled. Among
  // these cases only EntityName, Location, Category and Code are resolvable, scored 0.9, 0.88,
  // 0.78 and 0.86.
  const EligibilityCase cases[] = {
      {"sample error whatever the type",
       SemanticType::Category,
       true,
       two_values,
       "query error: x",
       {false, 0.0, {"sample_error:query error: x"}}},
      {"primary key",
       SemanticType::Identifier,
       true,
       two_values,
       std::nullopt,
       {false, 0.0, {"primary_key"}}},
      {"constant",
       SemanticType::Category,
       false,
       [](FieldStats& s) { s = sampled(1); },
       std::nullopt,
       {false, 0.0, {"constant_value"}}},
      {"nothing sampled",
       SemanticType::Category,
       false,
       [](FieldStats& s) { s = sampled(0); },
       std::nullopt,
       {false, 0.0, {"too_few_distinct_values"}}},
      {"nothing sampled, not resolvable anyway",
       SemanticType::Unknown,
       false,
       [](FieldStats& s) { s = sampled(0); },
       std::nullopt,
       {false, 0.0, {"unknown_or_unprofiled"}}},
      {"entity with every value kind",
       SemanticType::EntityName,
       false,
       all_value_kinds,
       std::nullopt,
       {true,
        0.9,
        {"entity_name_like", "entity_value_like", "person_value_like", "named_thing_value_like",
         "high_cardinality"}}},
      {"entity with one sampled value",
       SemanticType::EntityName,
       false,
       [&](FieldStats& s) {
         all_value_kinds(s);
         // With one sampled value and no known total, the value-kind reasons drop out but
         // high_cardinality stays. The column is also not judged constant, unlike the constant
         // case, where the total is known to be one.
         s.sampled_distinct_values = 1;
         s.total_distinct_values.reset();
       },
       std::nullopt,
       {true, 0.9, {"entity_name_like", "high_cardinality"}}},
      {"location",
       SemanticType::Location,
       false,
       all_value_kinds,
       std::nullopt,
       {true, 0.88, {"location_like", "location_value_like", "high_cardinality"}}},
      {"category",
       SemanticType::Category,
       false,
       all_value_kinds,
       std::nullopt,
       {true, 0.78, {"categorical_value_like"}}},
      {"code",
       SemanticType::Code,
       false,
       all_value_kinds,
       std::nullopt,
       {true, 0.86, {"code_like", "high_cardinality"}}},
      {"identifier",
       SemanticType::Identifier,
       false,
       two_values,
       std::nullopt,
       {false, 0.0, {"identifier_like"}}},
      {"numeric",
       SemanticType::Numeric,
       false,
       two_values,
       std::nullopt,
       {false, 0.0, {"numeric_type"}}},
      {"temporal",
       SemanticType::Temporal,
       false,
       two_values,
       std::nullopt,
       {false, 0.0, {"temporal_type"}}},
      {"boolean",
       SemanticType::Boolean,
       false,
       two_values,
       std::nullopt,
       {false, 0.0, {"boolean_type"}}},
      {"long text",
       SemanticType::LongText,
       false,
       two_values,
       std::nullopt,
       {false, 0.0, {"long_text_like"}}},
  };
  const CatalogBuildConfig config;
  for (const auto& c : cases) {
    FieldStats stats;
    c.shape(stats);
    EXPECT_EQ(field_eligibility(c.type, c.is_primary_key, stats, c.sample_error, config),
              c.expected)
        << c.name;
  }
}

TEST(FieldEligibilityTest, MinDistinctValuesGuardsOnlyTheResolvableTypes) {
  CatalogBuildConfig config;
  // Raising the floor to three makes a two-value Code column fail the guard, while a Numeric
  // column still reports only its type reason.
  config.min_distinct_values = 3;
  const FieldStats stats = sampled(2);
  EXPECT_EQ(field_eligibility(SemanticType::Code, false, stats, std::nullopt, config).reasons,
            Reasons{"too_few_distinct_values"});
  EXPECT_EQ(field_eligibility(SemanticType::Numeric, false, stats, std::nullopt, config).reasons,
            Reasons{"numeric_type"});
}

struct QualityCase {
  const char* name;
  std::function<void(FieldStats&)> shape;
  Reasons expected;
};

TEST(PushQualityReasonsTest, AppendsEachReasonWhoseConditionHolds) {
  // Sets the row census: the total rows and the rows holding a non-empty value.
  const auto rows = [](std::uint64_t total, std::uint64_t non_empty) {
    return [=](FieldStats& s) {
      s.row_count = total;
      s.non_empty_row_count = non_empty;
    };
  };
  // A dominant value needs a max frequency of at least 0.8, an untruncated sample and at least two
  // sampled values. Sparse needs at least ten rows, at least one non-empty row and a low filled
  // share: 2 of 10 and 2 of 12 count as sparse, while 5 of 20 does not. Without a row count there
  // is no sparse verdict.
  const QualityCase cases[] = {
      {"clean", [](FieldStats&) {}, {}},
      {"all four",
       [&](FieldStats& s) {
         s.normalized_collision_count = 1;
         s.token_signature_collision_count = 2;
         s.max_value_frequency = 0.8;
         rows(10, 2)(s);
       },
       {"normalized_value_collisions", "token_signature_collisions", "dominant_value",
        "sparse_values"}},
      {"dominant value needs an untruncated sample",
       [](FieldStats& s) {
         s.max_value_frequency = 0.9;
         s.truncated = true;
       },
       {}},
      {"dominant value needs two values",
       [](FieldStats& s) {
         s.max_value_frequency = 1.0;
         s.sampled_distinct_values = 1;
       },
       {}},
      {"below the dominant share", [](FieldStats& s) { s.max_value_frequency = 0.79; }, {}},
      {"sparse: 2 of 12 rows", rows(12, 2), {"sparse_values"}},
      {"too few rows to be sparse", rows(9, 1), {}},
      {"no value at all is not sparse", rows(20, 0), {}},
      {"every row filled", rows(20, 20), {}},
      {"above the sparse share", rows(20, 5), {}},
      {"no census", [](FieldStats& s) { s.non_empty_row_count = 1; }, {}},
  };
  for (const auto& c : cases) {
    // Each case starts from two sampled values, so the single-value guard blocks the dominant rule
    // only where a case sets it.
    FieldStats stats = sampled(2);
    c.shape(stats);
    // A reason already in the list shows that the function appends in a fixed order and keeps what
    // was there.
    Reasons reasons = {"first"};
    push_quality_reasons(reasons, stats);
    Reasons expected = {"first"};
    expected.insert(expected.end(), c.expected.begin(), c.expected.end());
    EXPECT_EQ(reasons, expected) << c.name;
  }
}

}  // namespace
}  // namespace korrimel::catalog
