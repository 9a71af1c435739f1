/*
 * Prepares input for a value resolver. Column or key names are trimmed and checked.
 * ResolverRowsBuilder then gathers entries with cleaned aliases, plus either explicit prior scores
 * or raw frequencies, until the rvalue-qualified finish consumes it once and settles the priors.
 * The builder overload of build_resolver runs finish and then hands off to the ResolverRows
 * overload, which checks the pipeline settings before building the mapping pipeline. The same stop
 * token reaches both the prior derivation and the pipeline build.
 */
#include "korrimel/catalog/input/resolver_rows.h"

#include <stop_token>
#include <unordered_map>
#include <utility>

#include "korrimel/catalog/input/alias_text.h"
#include "korrimel/catalog/input/priors.h"
#include "korrimel/core/config/settings.h"
#include "korrimel/core/pipeline/prior_context.h"
#include "korrimel/core/unicode.h"

namespace korrimel::catalog {
namespace {

void trim_name(std::string& name) { name = std::string(core::trim_white_space(name)); }

// A name of only white space counts as not given. So a prior name of "  " next to a real frequency
// name passes the either-or check below.
void trim_optional_name(std::optional<std::string>& name) {
  if (!name) return;
  trim_name(*name);
  if (name->empty()) name.reset();
}

}  // namespace

CatalogResult<ResolverFieldNames> check_resolver_field_names(ResolverFieldNames names,
                                                             std::string_view value_label) {
  trim_name(names.value);
  trim_optional_name(names.aliases);
  trim_optional_name(names.prior);
  trim_optional_name(names.frequency);
  // Checks run on the trimmed names, so a value name of "  " is refused here as "<value_label>
  // must not be empty".
  if (names.value.empty()) return refuse_argument(std::string(value_label) + " must not be empty");
  if (names.prior && names.frequency)
    return refuse_argument(
        "provide either a prior score key/column or a frequency key/column, not both");
  return names;
}

CatalogResult<void> ResolverRowsBuilder::add_prior_score(std::string_view value, double score) {
  // Scores above 1.0 are refused with the shared unit-interval message. The two trailing fields of
  // the stored prior are left empty.
  if (score > 1.0) return refuse_argument(core::unit_interval_message("prior score"));
  prior_scores_.push_back({std::string(value), score, std::nullopt, std::nullopt});
  return {};
}

void ResolverRowsBuilder::add_frequency(std::string_view value, double frequency) {
  frequencies_.emplace_back(std::string(value), frequency);
}

void ResolverRowsBuilder::add_entry(std::string value, const std::vector<std::string>& aliases) {
  rows_.entries.push_back({std::move(value), clean_alias_list(aliases)});
}

CatalogResult<ResolverRows> ResolverRowsBuilder::finish(const std::stop_token& stop) && {
  // Explicit prior scores take precedence: frequencies become priors only when no score was added,
  // so a builder given both keeps the scores.
  std::vector<core::ValuePrior> priors = std::move(prior_scores_);
  if (priors.empty()) {
    auto derived = priors_from_frequencies(frequencies_, stop);
    // Any empty result from the derivation is reported as a stop, not as a data fault.
    if (!derived) return std::unexpected(CatalogError::stopped());
    priors = std::move(*derived);
  }
  rows_.priors = core::prior_context_from_priors(std::move(priors));
  return std::move(rows_);
}

std::vector<core::PipelineEntry> pair_values_with_aliases(
    std::vector<std::string> values,
    std::vector<std::pair<std::string, std::vector<std::string>>> aliases) {
  std::unordered_map<std::string, std::vector<std::string>> by_value;
  // insert_or_assign keeps the last list given for a value. Lists for values that are not in
  // `values` are dropped, and values with no list get none.
  for (auto& [value, list] : aliases) by_value.insert_or_assign(std::move(value), std::move(list));
  std::vector<core::PipelineEntry> entries;
  entries.reserve(values.size());
  for (std::string& value : values) {
    core::PipelineEntry entry;
    if (auto it = by_value.find(value); it != by_value.end()) {
      entry.aliases = std::move(it->second);
      // Erasing hands a list to the first occurrence of its value only. For example, values
      // ["a","a"] with aliases ("a",["x"]) give a:["x"] followed by a:[].
      by_value.erase(it);
    }
    entry.value = std::move(value);
    entries.push_back(std::move(entry));
  }
  return entries;
}

CatalogResult<core::ResolverSnapshot> build_resolver(ResolverRows rows,
                                                     const core::PipelineSettingsInput& settings,
                                                     std::stop_token stop) {
  auto checked = core::check_pipeline_settings(settings);
  // Settings are checked before any pipeline work, so bad settings are refused as argument faults
  // even when the rows are fine.
  if (!checked) return refuse_argument(core::setting_error_text(checked.error()));
  auto pipeline = core::build_mapping_pipeline(std::move(rows.entries), *checked, std::move(stop));
  if (!pipeline) return std::unexpected(CatalogError::from_core(pipeline.error()));
  return core::ResolverSnapshot{std::move(*pipeline), std::move(rows.priors)};
}

CatalogResult<core::ResolverSnapshot> build_resolver(ResolverRowsBuilder rows,
                                                     const core::PipelineSettingsInput& settings,
                                                     std::stop_token stop) {
  auto finished = std::move(rows).finish(stop);
  if (!finished) return std::unexpected(std::move(finished.error()));
  return build_resolver(std::move(*finished), settings, std::move(stop));
}

}  // namespace korrimel::catalog
