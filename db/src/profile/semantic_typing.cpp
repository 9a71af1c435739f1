/*
 * Two rule chains run over a profiled column. classify_semantic_type tries key, name, type and
 * value-ratio tests in a fixed order and returns the first match, so moving a rule changes which
 * type wins. field_eligibility then takes that type and applies the hard rejections first. The
 * four resolvable types gain a fixed score and reasons, and every other type is ineligible with
 * one reason. push_quality_reasons adds warnings to a resolvable verdict without changing whether
 * it is resolvable.
 */
#include "profile/semantic_typing.h"

#include "profile/eligibility_reasons.h"
#include "profile/field_names.h"
#include "profile/long_values.h"

namespace korrimel::catalog {
namespace {

// Fixed figures of the rules; they are not settings.
constexpr double ALL_VALUES = 1.0;  // every non-blank sampled value passed the test
constexpr std::uint64_t BOOLEAN_DISTINCT_BOUND = 3;   // a boolean column has fewer totals than this
constexpr std::uint64_t VALUE_RULE_MIN_DISTINCT = 2;  // value-shape rules need this many values
// These are the scores that each resolvable type's verdict carries.
constexpr double ENTITY_NAME_SCORE = 0.9;
constexpr double LOCATION_SCORE = 0.88;
constexpr double CATEGORY_SCORE = 0.78;
constexpr double CODE_SCORE = 0.86;
// The top value holds at least this share of the sampled rows.
constexpr double DOMINANT_FREQUENCY = 0.8;
// A column is sparse only with at least 10 rows and at most 20% of them non-empty.
constexpr std::uint64_t SPARSE_MIN_ROWS = 10;
constexpr double SPARSE_NON_EMPTY_SHARE = 0.2;

// Must stay in step with the switch in field_eligibility, which marks exactly these four types
// resolvable.
bool is_resolvable_type(SemanticType type) {
  return type == SemanticType::EntityName || type == SemanticType::Location ||
         type == SemanticType::Category || type == SemanticType::Code;
}

// Only a reason is set; score and resolvable keep the defaults of FieldEligibility.
FieldEligibility ineligible(std::string reason) {
  FieldEligibility verdict;
  verdict.reasons.push_back(std::move(reason));
  return verdict;
}

}  // namespace

SemanticType classify_semantic_type(ColumnKey key, std::string_view lt, std::string_view ln,
                                    const FieldStats& stats, std::span<const ValueCount> values,
                                    const CatalogBuildConfig& config) {
  const std::uint64_t d = stats.sampled_distinct_values;
  // An integer reference is a key whatever its name says: physician_id holds "sic" of a code
  // name, yet its values are row numbers as its sibling patient_id's are.
  if (key != ColumnKey::None) return SemanticType::Identifier;
  if (is_boolean_column(lt, ln)) return SemanticType::Boolean;
  // Every sampled value is boolean-like, and the known distinct total is 1 or 2; an absent total
  // never qualifies.
  if (d >= 1 && stats.boolean_like_ratio >= ALL_VALUES && stats.total_distinct_values &&
      *stats.total_distinct_values < BOOLEAN_DISTINCT_BOUND)
    return SemanticType::Boolean;
  if (is_temporal_column(lt, ln)) return SemanticType::Temporal;
  // Identifier names and ratios come before code names, so a column that matches both is an
  // Identifier.
  if (is_identifier_field_name(ln)) return SemanticType::Identifier;
  if (stats.identifier_like_ratio >= config.identifier_like_ratio_threshold)
    return SemanticType::Identifier;
  if (is_code_field_name(ln)) return SemanticType::Code;
  // Two distinct values are needed, so one repeated value does not fix the type.
  if (d >= VALUE_RULE_MIN_DISTINCT && stats.temporal_like_ratio >= ALL_VALUES)
    return SemanticType::Temporal;
  if (d >= VALUE_RULE_MIN_DISTINCT && stats.numeric_like_ratio >= ALL_VALUES)
    return SemanticType::Numeric;
  if (is_location_field_name(ln)) return SemanticType::Location;
  // Unlike the value rules around it, the code-like ratio needs no minimum of distinct values.
  if (stats.code_like_ratio >= config.code_like_ratio_threshold) return SemanticType::Code;
  if (is_numeric_data_type(lt)) return SemanticType::Numeric;
  if (d >= VALUE_RULE_MIN_DISTINCT &&
      stats.location_like_ratio >= config.location_like_ratio_threshold)
    return SemanticType::Location;
  if (is_long_text_field_name(ln)) return SemanticType::LongText;
  if (has_long_text_values(stats, values, config)) return SemanticType::LongText;
  if (is_category_field_name(ln)) return SemanticType::Category;
  if (is_entity_field_name(ln)) return SemanticType::EntityName;
  // Reached only after every name rule, so an unsampled column with an entity or category name
  // still gets that type.
  if (d == 0) return SemanticType::Unknown;
  if (d >= VALUE_RULE_MIN_DISTINCT &&
      (stats.entity_like_ratio >= config.entity_like_ratio_threshold ||
       stats.person_like_ratio >= config.person_like_ratio_threshold ||
       stats.named_thing_like_ratio >= config.named_thing_like_ratio_threshold))
    return SemanticType::EntityName;
  // With no stronger sign, few distinct values make a Category and many make an EntityName: with a
  // threshold of 20, 12 distinct values give Category.
  if (d <= config.category_distinct_threshold) return SemanticType::Category;
  return SemanticType::EntityName;
}

FieldEligibility field_eligibility(SemanticType semantic_type, bool is_primary_key,
                                   const FieldStats& stats,
                                   std::optional<std::string_view> sample_error,
                                   const CatalogBuildConfig& config) {
  const std::uint64_t d = stats.sampled_distinct_values;
  // A failed sample outranks every other reason, even for a primary key.
  if (sample_error) {
    std::string reason(REASON_SAMPLE_ERROR_PREFIX);
    reason += *sample_error;
    return ineligible(std::move(reason));
  }
  if (is_primary_key) return ineligible(std::string(REASON_PRIMARY_KEY));
  // Compares the optional with 1, so an absent total never counts as constant.
  if (stats.total_distinct_values == 1u) return ineligible(std::string(REASON_CONSTANT_VALUE));
  // Only the four resolvable types need min_distinct_values; the switch rejects the others anyway.
  if (is_resolvable_type(semantic_type) && d < config.min_distinct_values)
    return ineligible(std::string(REASON_TOO_FEW_DISTINCT_VALUES));

  FieldEligibility verdict;
  auto& reasons = verdict.reasons;
  // Value-shape reasons are added only with at least two sampled distinct values, which matches
  // the value rules of classify_semantic_type.
  const bool judged_by_values = d >= VALUE_RULE_MIN_DISTINCT;
  switch (semantic_type) {
    case SemanticType::EntityName:
      reasons.emplace_back(REASON_ENTITY_NAME_LIKE);
      if (judged_by_values) {
        if (stats.entity_like_ratio >= config.entity_like_ratio_threshold)
          reasons.emplace_back(REASON_ENTITY_VALUE_LIKE);
        if (stats.person_like_ratio >= config.person_like_ratio_threshold)
          reasons.emplace_back(REASON_PERSON_VALUE_LIKE);
        if (stats.named_thing_like_ratio >= config.named_thing_like_ratio_threshold)
          reasons.emplace_back(REASON_NAMED_THING_VALUE_LIKE);
      }
      if (stats.high_cardinality) reasons.emplace_back(REASON_HIGH_CARDINALITY);
      push_quality_reasons(reasons, stats);
      verdict.score = ENTITY_NAME_SCORE;
      break;
    case SemanticType::Location:
      reasons.emplace_back(REASON_LOCATION_LIKE);
      if (judged_by_values && stats.location_like_ratio >= config.location_like_ratio_threshold)
        reasons.emplace_back(REASON_LOCATION_VALUE_LIKE);
      if (stats.high_cardinality) reasons.emplace_back(REASON_HIGH_CARDINALITY);
      push_quality_reasons(reasons, stats);
      verdict.score = LOCATION_SCORE;
      break;
    case SemanticType::Category:
      // Category gets no high-cardinality reason, unlike the other three resolvable types.
      reasons.emplace_back(REASON_CATEGORICAL_VALUE_LIKE);
      push_quality_reasons(reasons, stats);
      verdict.score = CATEGORY_SCORE;
      break;
    case SemanticType::Code:
      reasons.emplace_back(REASON_CODE_LIKE);
      if (stats.high_cardinality) reasons.emplace_back(REASON_HIGH_CARDINALITY);
      push_quality_reasons(reasons, stats);
      verdict.score = CODE_SCORE;
      break;
    case SemanticType::Identifier:
      return ineligible(std::string(REASON_IDENTIFIER_LIKE));
    case SemanticType::Numeric:
      return ineligible(std::string(REASON_NUMERIC_TYPE));
    case SemanticType::Temporal:
      return ineligible(std::string(REASON_TEMPORAL_TYPE));
    case SemanticType::Boolean:
      return ineligible(std::string(REASON_BOOLEAN_TYPE));
    case SemanticType::LongText:
      return ineligible(std::string(REASON_LONG_TEXT_LIKE));
    case SemanticType::Unknown:
      return ineligible(std::string(REASON_UNKNOWN_OR_UNPROFILED));
  }
  // Reached only by the four types that break from the switch.
  verdict.resolvable = true;
  return verdict;
}

void push_quality_reasons(std::vector<std::string>& reasons, const FieldStats& stats) {
  if (stats.normalized_collision_count > 0)
    reasons.emplace_back(REASON_NORMALIZED_VALUE_COLLISIONS);
  if (stats.token_signature_collision_count > 0)
    reasons.emplace_back(REASON_TOKEN_SIGNATURE_COLLISIONS);
  // Skipped when the sample was truncated; max_value_frequency is computed over sampled rows only.
  if (!stats.truncated && stats.sampled_distinct_values >= VALUE_RULE_MIN_DISTINCT &&
      stats.max_value_frequency && *stats.max_value_frequency >= DOMINANT_FREQUENCY)
    reasons.emplace_back(REASON_DOMINANT_VALUE);
  if (stats.row_count && stats.non_empty_row_count) {
    const std::uint64_t rows = *stats.row_count;
    const std::uint64_t non_empty = *stats.non_empty_row_count;
    // 50 rows with 8 non-empty give 0.16 and count as sparse. A column with no non-empty row, or
    // with every row filled, never does.
    if (rows >= SPARSE_MIN_ROWS && non_empty > 0 && non_empty < rows &&
        static_cast<double>(non_empty) / static_cast<double>(rows) <= SPARSE_NON_EMPTY_SHARE)
      reasons.emplace_back(REASON_SPARSE_VALUES);
  }
}

}  // namespace korrimel::catalog
