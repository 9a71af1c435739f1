/*
 * One column becomes a FieldProfile in a fixed order. The source is asked for the row census, and
 * distinct values are sampled only when should_sample allows. tally_sample makes one pass over
 * those values, and field_stats turns the tally and the census into FieldStats. The semantic
 * typing rules then give the type and the eligibility. The tally runs every test of VALUE_TESTS,
 * is_code_like_value among them, on each non-blank value, and it groups values by fold and by
 * token_signature to count collisions.
 */
#include "profile/profiling.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "korrimel/core/hash.h"
#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/unicode.h"
#include "profile/field_names.h"
#include "profile/long_values.h"
#include "profile/semantic_typing.h"
#include "profile/value_kinds.h"
#include "text/ascii_case.h"

namespace korrimel::catalog {
namespace {

constexpr std::size_t MAX_CODE_CHARS = 32;
// Compared with the byte length, not the character count.
constexpr std::size_t SHORT_CODE_BYTES = 9;
constexpr std::size_t MIN_SIGNATURE_WORDS = 2;
constexpr std::size_t MAX_SIGNATURE_WORDS = 8;

// Parts of a declared type that make a column's values worth sampling.
constexpr std::array<std::string_view, 6> SAMPLED_DATA_TYPE_PARTS = {
    "char", "text", "clob", "string", "enum", "uuid",
};

// Caps at the maximum instead of wrapping: max - 1 plus 5 gives max.
std::uint64_t saturating_add(std::uint64_t a, std::uint64_t b) {
  return b > std::numeric_limits<std::uint64_t>::max() - a
             ? std::numeric_limits<std::uint64_t>::max()
             : a + b;
}

// A zero denominator gives 0.0 instead of dividing by zero.
double ratio(std::uint64_t numerator, std::uint64_t denominator) {
  return denominator == 0 ? 0.0 : static_cast<double>(numerator) / static_cast<double>(denominator);
}

bool should_sample(const ColumnInfo& column, std::string_view lt, std::string_view ln) {
  // Keys, booleans and temporals are excluded before the type is looked at, so a text primary key
  // is never sampled.
  if (column.is_primary_key || is_boolean_column(lt, ln) || is_temporal_column(lt, ln))
    return false;
  // The lowered type is matched by substring, so "varchar(40)" and "tinytext" both qualify. An
  // empty type, or a code, location or entity field name, qualifies any other type.
  for (std::string_view part : SAMPLED_DATA_TYPE_PARTS)
    if (lt.find(part) != std::string_view::npos) return true;
  return lt.empty() || is_code_field_name(ln) || is_location_field_name(ln) ||
         is_entity_field_name(ln);
}

// A sample of nothing: for columns left unsampled and for tolerated sampling failures.
ValueSample empty_sample(std::size_t sample_limit) {
  ValueSample sample;
  // Set to a known 0 instead of left absent. For an unsampled column with a census,
  // uniqueness_ratio therefore becomes 0.0, and high_cardinality compares 0.
  sample.total_distinct_values = 0;
  sample.sample_limit = sample_limit;
  return sample;
}

// Groups of distinct members that share one key: how many groups have two or more members,
// how many members those groups hold together, and the largest of them.
struct CollisionFigures {
  std::uint64_t count = 0;
  std::uint64_t value_count = 0;
  std::uint64_t max_size = 0;
};

CollisionFigures collisions_of(const core::HashMap<std::string, std::uint64_t>& group_sizes) {
  CollisionFigures figures;
  for (const auto& [key, size] : group_sizes) {
    // Sizes {3, 1, 2} give count 2, value_count 5 and max_size 3.
    if (size < 2) continue;
    ++figures.count;
    figures.value_count = saturating_add(figures.value_count, size);
    figures.max_size = std::max(figures.max_size, size);
  }
  return figures;
}

// The counters of one pass over the non-blank sampled values.
struct SampleTally {
  std::uint64_t non_blank = 0;
  std::uint64_t blank = 0;
  std::uint64_t row_sum = 0;
  std::uint64_t max_count = 0;
  std::uint64_t singletons = 0;
  LengthTally length;
  std::uint64_t min_chars = std::numeric_limits<std::uint64_t>::max();
  std::uint64_t max_chars = 0;
  // One counter per value test, in the order of VALUE_TESTS.
  std::array<std::uint64_t, 9> like{};
  CollisionFigures normalized;
  CollisionFigures signature;
};

using ValueTest = bool (*)(std::string_view);
// The order fixes which like[] slot each test fills, and field_stats reads the slots by index 0 to
// 8, so both must change together.
constexpr std::array<ValueTest, 9> VALUE_TESTS = {
    is_boolean_like,  is_numeric_like, is_temporal_like, is_code_like_value,  is_identifier_like,
    is_location_like, is_entity_like,  is_person_like,   is_named_thing_like,
};

SampleTally tally_sample(const std::vector<ValueCount>& values) {
  SampleTally tally;
  // Each distinct trimmed value joins its fold's group once, and each distinct fold joins its
  // signature's group once; sizes are all the collision figures need.
  core::HashSet<std::string_view> seen_trimmed;
  core::HashMap<std::string, std::uint64_t> fold_group_sizes;
  core::HashMap<std::string, std::uint64_t> signature_group_sizes;
  seen_trimmed.reserve(values.size());
  fold_group_sizes.reserve(values.size());

  for (const ValueCount& entry : values) {
    // Blank values are counted apart and kept out of every ratio's denominator.
    const std::string_view t = core::trim_white_space(entry.value);
    if (t.empty()) {
      ++tally.blank;
      continue;
    }
    ++tally.non_blank;
    tally.row_sum = saturating_add(tally.row_sum, entry.count);
    tally.max_count = std::max(tally.max_count, entry.count);
    if (entry.count == 1) ++tally.singletons;

    // Length is counted in Unicode scalars, not bytes.
    const std::uint64_t chars = core::scalar_count(t);
    std::string folded = core::fold(t);
    tally.length.add(chars, folded);
    tally.min_chars = std::min(tally.min_chars, chars);
    tally.max_chars = std::max(tally.max_chars, chars);

    // The tests see the trimmed text, not the fold, so letter case still counts for them.
    for (std::size_t i = 0; i < VALUE_TESTS.size(); ++i)
      if (VALUE_TESTS[i](t)) ++tally.like[i];

    // Values that trim alike, such as "Acme" and " Acme ", join a fold group only once, so a value
    // never collides with itself. The views in seen_trimmed point into values, which outlives the
    // loop.
    if (folded.empty() || !seen_trimmed.insert(t).second) continue;
    auto [group, new_fold] = fold_group_sizes.try_emplace(std::move(folded), 0);
    ++group->second;
    // Only the first arrival of a fold reaches the signature map, so each distinct fold counts
    // once there. For example, the folds "bank of america" and "the america bank of" both yield
    // "america bank of", which makes a group of 2.
    if (!new_fold) continue;
    if (auto signature = token_signature(group->first))
      ++signature_group_sizes[std::move(*signature)];
  }
  if (tally.non_blank == 0) tally.min_chars = 0;
  tally.normalized = collisions_of(fold_group_sizes);
  tally.signature = collisions_of(signature_group_sizes);
  return tally;
}

FieldStats field_stats(const ValueSample& sample, const std::optional<FieldCounts>& counts,
                       const SampleTally& tally, const CatalogBuildConfig& config) {
  FieldStats stats;
  const std::uint64_t n = tally.non_blank;
  stats.sampled_distinct_values = sample.sampled_distinct_values;
  stats.total_distinct_values = sample.total_distinct_values;
  stats.sampled_value_row_count = tally.row_sum;
  if (n > 0) {
    stats.max_value_count = tally.max_count;
    // Counts {5, 1, 1} plus three blanks give n 3, row_sum 7, max_value_frequency 5/7 and a
    // singleton ratio of 2/3. With n 0, both stay at their defaults.
    if (tally.row_sum > 0) stats.max_value_frequency = ratio(tally.max_count, tally.row_sum);
    stats.singleton_value_ratio = ratio(tally.singletons, n);
  }
  if (counts) {
    stats.row_count = counts->row_count;
    stats.null_count = counts->null_count;
    stats.empty_row_count = counts->empty_count;
    stats.non_empty_row_count = counts->non_empty_count;
    if (counts->row_count > 0) {
      stats.null_rate = ratio(counts->null_count, counts->row_count);
      stats.empty_rate = ratio(counts->empty_count, counts->row_count);
    }
    // The ratio is capped, so 120 distinct values over 100 non-empty rows report 1.0.
    if (sample.total_distinct_values && counts->non_empty_count > 0)
      stats.uniqueness_ratio =
          std::min(1.0, ratio(*sample.total_distinct_values, counts->non_empty_count));
  }
  stats.truncated = sample.truncated;
  // Uses the source's distinct total when it is known, and the sampled count otherwise.
  stats.high_cardinality = sample.total_distinct_values.value_or(sample.sampled_distinct_values) >=
                           config.high_cardinality_threshold;
  const ValueLength mean = tally.length.mean();
  stats.avg_chars = mean.chars;
  stats.min_chars = tally.min_chars;
  stats.max_chars = tally.max_chars;
  stats.avg_tokens = mean.words;
  // Every like ratio shares the denominator n, so with no non-blank values all of them are 0.0.
  stats.boolean_like_ratio = ratio(tally.like[0], n);
  stats.numeric_like_ratio = ratio(tally.like[1], n);
  stats.temporal_like_ratio = ratio(tally.like[2], n);
  stats.code_like_ratio = ratio(tally.like[3], n);
  stats.identifier_like_ratio = ratio(tally.like[4], n);
  stats.location_like_ratio = ratio(tally.like[5], n);
  stats.entity_like_ratio = ratio(tally.like[6], n);
  stats.person_like_ratio = ratio(tally.like[7], n);
  stats.named_thing_like_ratio = ratio(tally.like[8], n);
  stats.normalized_collision_count = tally.normalized.count;
  stats.normalized_collision_value_count = tally.normalized.value_count;
  stats.max_normalized_collision_size = tally.normalized.max_size;
  stats.token_signature_collision_count = tally.signature.count;
  stats.token_signature_collision_value_count = tally.signature.value_count;
  stats.max_token_signature_collision_size = tally.signature.max_size;
  stats.empty_value_count = tally.blank;
  return stats;
}

}  // namespace

CatalogResult<FieldProfile> profile_field(const CatalogSource& source, std::string_view table,
                                          ColumnInfo column,
                                          std::span<const ForeignKeyInfo> foreign_keys,
                                          std::span<const TableSchema> catalog,
                                          const CatalogBuildConfig& config) {
  // Looked up before column.name is moved out below; doing it later would compare against a
  // moved-from name.
  const auto key = std::find_if(foreign_keys.begin(), foreign_keys.end(),
                                [&](const ForeignKeyInfo& fk) { return fk.column == column.name; });

  std::optional<FieldCounts> counts;
  if (auto census = source.field_counts(table, column.name)) {
    counts = *census;
  } else if (!config.continue_on_sample_error || census.error().is_unreadable_source()) {
    return std::unexpected(std::move(census.error()));
  }

  const std::string lt = ascii_lowered(column.data_type);
  const std::string ln = ascii_lowered(column.name);
  const std::size_t sample_limit = static_cast<std::size_t>(config.sample_limit);

  std::optional<std::string> sample_error;
  ValueSample sample = empty_sample(sample_limit);
  if (should_sample(column, lt, ln)) {
    if (auto taken = sample_value_counts(source, table, column.name, sample_limit)) {
      sample = std::move(*taken);
    } else if (!config.continue_on_sample_error || taken.error().is_unreadable_source()) {
      return std::unexpected(std::move(taken.error()));
    } else {
      // Only the message is kept, and field_eligibility later turns it into the sole reason the
      // field is ineligible.
      sample_error = taken.error().message();
    }
  }

  const SampleTally tally = tally_sample(sample.values);
  FieldProfile profile;
  profile.stats = field_stats(sample, counts, tally, config);
  // The primary key is tested first, so such a column is Primary even when it also refers to an
  // integer key.
  const ColumnKey column_key = column.is_primary_key ? ColumnKey::Primary
                               : refers_to_integer_key(column, foreign_keys, catalog)
                                   ? ColumnKey::IntegerReference
                                   : ColumnKey::None;
  profile.semantic_type =
      classify_semantic_type(column_key, lt, ln, profile.stats, sample.values, config);
  profile.eligibility = field_eligibility(profile.semantic_type, column.is_primary_key,
                                          profile.stats, sample_error, config);

  profile.table = std::string(table);
  profile.name = std::move(column.name);
  profile.data_type = std::move(column.data_type);
  profile.is_nullable = column.is_nullable;
  profile.is_primary_key = column.is_primary_key;
  profile.is_foreign_key = key != foreign_keys.end();
  if (profile.is_foreign_key)
    profile.foreign_key_ref = FieldForeignKeyRef{key->referenced_table, key->referenced_column};
  profile.coverage = ValueSampleCoverage{sample.sample_limit, sample.sampled_distinct_values,
                                         sample.total_distinct_values, sample.truncated};
  // The values are moved only after tally_sample and classify_semantic_type have read them, and
  // sample_error only after field_eligibility has read it.
  profile.value_counts = std::move(sample.values);
  profile.sample_error = std::move(sample_error);
  return profile;
}

bool is_code_like_value(std::string_view value) {
  const std::string_view t = core::trim_white_space(value);
  if (t.empty()) return false;
  bool digit = false;
  bool separator = false;
  bool letter = false;
  bool lower_ascii = false;
  std::size_t chars = 0;
  for (std::size_t i = 0; i < t.size();) {
    const char32_t c = core::next_scalar(t, i);
    // Counts scalars, so a 33rd character rejects the value at once.
    if (++chars > MAX_CODE_CHARS) return false;
    if (c < 0x80) {
      const char b = static_cast<char>(c);
      if (core::is_ascii_digit(b)) digit = true;
      if (CODE_SEPARATORS.find(b) != std::string_view::npos) separator = true;
      if (core::is_ascii_alpha(b)) letter = true;
      if (b >= 'a' && b <= 'z') lower_ascii = true;
    } else if (core::is_alphabetic(c)) {
      letter = true;
    }
  }
  // Without letters, or with any ASCII lower case, a separator and a digit are both needed: "2024"
  // fails and "a-12" passes.
  if (!letter || lower_ascii) return separator && digit;
  // "CALIFORNIA" has no digit and 10 bytes, so it fails, while "CALIFORNIA1" passes. A non-ASCII
  // letter counts as a letter but never as lower case.
  return digit || t.size() < SHORT_CODE_BYTES;
}

std::optional<std::string> token_signature(std::string_view folded) {
  std::vector<std::string_view> words;
  for (std::string_view word : core::split_white_space(folded)) {
    // Only the exact word "the" is dropped, and the check comes before the size limit, so "the"
    // never counts toward the 8.
    if (word == "the") continue;
    // A ninth kept word returns none at once.
    if (words.size() == MAX_SIGNATURE_WORDS) return std::nullopt;
    words.push_back(word);
  }
  if (words.size() < MIN_SIGNATURE_WORDS) return std::nullopt;
  // "the bank of america" keeps bank, of and america, which sort to "america bank of".
  std::sort(words.begin(), words.end());
  std::string signature;
  for (std::string_view word : words) {
    if (!signature.empty()) signature += ' ';
    signature += word;
  }
  return signature;
}

}  // namespace korrimel::catalog
