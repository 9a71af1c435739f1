/*
 * Turns one field's values and alias evidence into a stored resolver record. build_field_resolver
 * gathers candidate evidence and drops schema-word matches, then
 * build_field_resolver_with_evidence calls resolver_entries, which folds every value once, checks
 * the indexed count against the limit, writes the priors into the record and pairs each value with
 * the alias texts of its fold before the mapping pipeline is built. Dated priors replace the
 * frequency prior of any value that folds like them. Every working container is an ordered map or
 * set, so output order follows folded text rather than hashing.
 */
#include "catalog_build/field_resolver_build.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>

#include "aliases/mining/alias_candidates.h"
#include "aliases/schema_word_aliases.h"
#include "korrimel/catalog/input/priors.h"
#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/pipeline/pipeline.h"
#include "korrimel/core/unicode.h"
#include "profile/field_names.h"

namespace korrimel::catalog {
namespace {

// The alias texts of one folded value: first text of each distinct alias fold, in evidence order.
struct ValueAliasTexts {
  // Trimmed alias texts, one per entry of `folds`, in the order their folds were first met.
  std::vector<std::string> texts;
  // Folds already kept; std::less<> lets lookups take a string_view without building a string.
  std::set<std::string, std::less<>> folds;
};

// Ordered by folded value so that nothing here depends on the process's hash seed.
using AliasTextsByValue = std::map<std::string, ValueAliasTexts, std::less<>>;

// A value whose fold is empty is skipped outright. Example: two items whose values fold alike and
// whose aliases fold alike keep only the first item's trimmed alias text.
AliasTextsByValue alias_texts_by_value(std::span<const core::AliasEvidence> evidence) {
  AliasTextsByValue by_value;
  for (const core::AliasEvidence& item : evidence) {
    std::string folded_value = core::fold(item.value);
    if (folded_value.empty()) continue;
    // operator[] creates the value's entry before the alias length check, so a value whose aliases
    // are all too short still gets an entry with no texts.
    ValueAliasTexts& texts = by_value[std::move(folded_value)];
    const std::string_view alias = core::trim_white_space(item.alias);
    if (!has_min_normalized_chars(alias)) continue;
    // A later alias with an already kept fold is dropped, so the first text of each fold wins.
    auto [_, inserted] = texts.folds.insert(core::fold(alias));
    if (inserted) texts.texts.emplace_back(alias);
  }
  return by_value;
}

// Score 1.0 for each distinct (value, years) among the stored aliases that carry a year.
std::vector<core::ValuePrior> dated_priors(const FieldProfile& field) {
  using Key =
      std::tuple<std::string_view, std::optional<std::int32_t>, std::optional<std::int32_t>>;
  // Keyed on the group's value text and both years: one value with two different year ranges gives
  // two priors, while a repeat of the same text and years collapses to one.
  std::set<Key> seen;
  std::vector<core::ValuePrior> priors;
  for (const FieldValueAliases& group : field.value_aliases) {
    for (const FieldAlias& alias : group.aliases) {
      // An alias with neither year carries no dating and gives no prior.
      if (!alias.valid_from_year && !alias.valid_to_year) continue;
      if (!seen.emplace(group.value, alias.valid_from_year, alias.valid_to_year).second) continue;
      priors.push_back({group.value, 1.0, alias.valid_from_year, alias.valid_to_year});
    }
  }
  return priors;
}

// Frequency priors in ascending folded order. `folded` holds fold(values[i]).
std::vector<core::ValuePrior> frequency_priors(std::span<const ValueCount> values,
                                               std::span<const std::string> folded) {
  struct Sum {
    std::string_view text;  // the first value met with this fold
    double total = 0.0;
  };
  // Keyed by views into `folded`, which outlives this map; ordered so the pairs come out in
  // ascending folded order.
  std::map<std::string_view, Sum> sums;
  for (std::size_t i = 0; i < values.size(); ++i) {
    // Values with a zero count or an empty fold add nothing to any sum.
    if (values[i].count == 0 || folded[i].empty()) continue;
    // try_emplace keeps the first value's text for a fold, and later values of that fold only add
    // to its total. Example: 'Foo' with count 3 and 'foo' with count 2, if they fold alike, give
    // one pair ('Foo', 5.0).
    auto [it, inserted] = sums.try_emplace(folded[i], Sum{values[i].value, 0.0});
    it->second.total += static_cast<double>(values[i].count);
  }
  // One pair per fold, in folded order: the shared rule keeps that order and the kept texts.
  std::vector<std::pair<std::string, double>> pairs;
  pairs.reserve(sums.size());
  for (const auto& [_, sum] : sums) pairs.emplace_back(std::string(sum.text), sum.total);
  return priors_from_frequencies(pairs);
}

std::vector<core::ValuePrior> resolver_priors(const FieldProfile& field,
                                              std::span<const ValueCount> values,
                                              std::span<const std::string> folded) {
  std::vector<core::ValuePrior> priors = frequency_priors(values, folded);
  std::vector<core::ValuePrior> dated = dated_priors(field);
  // Without dated priors the frequency priors stand in their folded order.
  if (dated.empty()) return priors;
  std::set<std::string, std::less<>> dated_folds;
  for (const core::ValuePrior& prior : dated) dated_folds.insert(core::fold(prior.value));
  // A frequency prior whose value folds like any dated prior's value is removed, and the dated
  // priors are appended after, so no value holds both kinds of score.
  std::erase_if(priors, [&](const core::ValuePrior& prior) {
    return dated_folds.contains(core::fold(prior.value));
  });
  priors.insert(priors.end(), std::make_move_iterator(dated.begin()),
                std::make_move_iterator(dated.end()));
  return priors;
}

// The pipeline entries of `values` with the alias texts of their folds; the priors go to `priors`.
// Fails only on the size check. The working maps die here, before the indexes are built.
CatalogResult<std::vector<core::PipelineEntry>> resolver_entries(
    const FieldProfile& field, std::span<const ValueCount> values,
    std::span<const core::AliasEvidence> evidence, std::vector<core::ValuePrior>& priors) {
  // folded[i] is fold(values[i]); computed once and reused for the size check, the priors and the
  // alias lookup.
  std::vector<std::string> folded;
  folded.reserve(values.size());
  std::uint64_t indexed = 0;
  for (const ValueCount& value : values) {
    folded.push_back(core::fold(value.value));
    if (!folded.back().empty()) ++indexed;
  }
  // The limit is checked before any alias map is built, and only values with a nonempty fold count
  // toward it.
  if (auto size = check_field_resolver_size(field, indexed); !size) {
    return std::unexpected(std::move(size.error()));
  }
  priors = resolver_priors(field, values, folded);

  const AliasTextsByValue alias_texts = alias_texts_by_value(evidence);
  std::vector<core::PipelineEntry> entries;
  entries.reserve(values.size());
  for (std::size_t i = 0; i < values.size(); ++i) {
    // Every value gets an entry here whatever its fold; only a value whose fold has evidence
    // receives alias texts, copied from the shared list.
    core::PipelineEntry entry{values[i].value, {}};
    if (auto it = alias_texts.find(folded[i]); it != alias_texts.end()) {
      entry.aliases = it->second.texts;
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

}  // namespace

// Any semantic type other than Code and Category maps to Other.
core::FieldSearchProfile field_search_profile(SemanticType type) {
  switch (type) {
    case SemanticType::Code:
      return core::FieldSearchProfile::Code;
    case SemanticType::Category:
      return core::FieldSearchProfile::Category;
    default:
      return core::FieldSearchProfile::Other;
  }
}

CatalogResult<void> check_field_resolver_size(const FieldProfile& field,
                                              std::uint64_t indexed_values) {
  // A count equal to MAX_FIELD_RESOLVER_VALUES passes; only a larger one is an error.
  if (indexed_values <= MAX_FIELD_RESOLVER_VALUES) return {};
  return std::unexpected(CatalogError::schema(
      "field \"" + field.name + "\" of table \"" + field.table + "\" has " +
      std::to_string(indexed_values) + " values to index; a field resolver holds at most " +
      std::to_string(MAX_FIELD_RESOLVER_VALUES)));
}

CatalogResult<FieldResolverRecord> build_field_resolver_with_evidence(
    const FieldProfile& field, std::span<const ValueCount> values,
    std::vector<core::AliasEvidence> evidence) {
  FieldResolverRecord record;
  // The priors are written straight into the record, which is discarded if the entries fail.
  auto entries = resolver_entries(field, values, evidence, record.priors);
  if (!entries) return std::unexpected(std::move(entries.error()));
  record.version = core::SNAPSHOT_VERSION_2;
  record.table = field.table;
  record.field = field.name;
  record.pipeline = core::build_mapping_pipeline(
      std::move(*entries),
      core::field_resolver_settings(field_search_profile(field.semantic_type)));
  // value_count is read back from the built pipeline rather than taken from `values`.
  record.value_count = record.pipeline.value_count();
  // Evidence is moved into the record only after resolver_entries has finished reading it through
  // its span.
  record.alias_evidence = std::move(evidence);
  return record;
}

CatalogResult<FieldResolverRecord> build_field_resolver(const FieldProfile& field,
                                                        std::span<const ValueCount> values,
                                                        const SchemaWords& words) {
  // Candidates are mined from the given values; those matching the schema words are then removed
  // before the record is built.
  std::vector<core::AliasEvidence> evidence = build_alias_candidates(field, values);
  drop_schema_word_evidence(evidence, words);
  return build_field_resolver_with_evidence(field, values, std::move(evidence));
}

}  // namespace korrimel::catalog
