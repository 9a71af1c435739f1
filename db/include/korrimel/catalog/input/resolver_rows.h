// The vocabulary of a resolver as callers give it (CSV rows, Python records, values with an alias
// map) turned into pipeline entries and stored priors, and the resolver built from them. Errors
// are InvalidArgument errors.
#pragma once

#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "korrimel/catalog/error.h"
#include "korrimel/core/config/settings.h"
#include "korrimel/core/pipeline/pipeline.h"
#include "korrimel/core/pipeline/request.h"
#include "korrimel/core/snapshot/resolver_snapshot.h"

namespace korrimel::catalog {

// Entries in row order and the priors to store with them, none when there are none.
struct ResolverRows {
  std::vector<core::PipelineEntry> entries;
  std::optional<core::PriorContext> priors;
};

// The columns or keys a vocabulary is read from.
struct ResolverFieldNames {
  std::string value;
  std::optional<std::string> aliases;
  std::optional<std::string> prior;
  std::optional<std::string> frequency;
};

// How a resolver reads caller records (dicts or bare value strings): the keys it looks under,
// before check_resolver_field_names, and the alias text's separator (none: one alias per text).
// The default keys by name, for callers that show them: a settings record holds texts, so not
// every compiler can make one at compile time.
inline constexpr const char* DEFAULT_RECORD_VALUE_KEY = "value";
inline constexpr const char* DEFAULT_RECORD_ALIASES_KEY = "aliases";

struct ResolverRecordsSettings {
  // Default "value", "aliases", no prior key, no frequency key: the keys of a record read.
  ResolverFieldNames keys{.value = DEFAULT_RECORD_VALUE_KEY,
                          .aliases = DEFAULT_RECORD_ALIASES_KEY,
                          .prior = std::nullopt,
                          .frequency = std::nullopt};
  // Default empty: an aliases text is one alias; otherwise what separates the aliases in it.
  std::string alias_separator;
};

// Every name trimmed of White_Space, a blank optional name counting as absent. Fails with
// "{value_label} must not be empty" for a blank value name, then when both a prior and a
// frequency name remain.
CatalogResult<ResolverFieldNames> check_resolver_field_names(ResolverFieldNames names,
                                                             std::string_view value_label);

// Collects rows one at a time: per row first its prior score or frequency, then its entry.
class ResolverRowsBuilder {
 public:
  // A prior score of the row's value; fails unless it lies between 0 and 1.
  CatalogResult<void> add_prior_score(std::string_view value, double score);
  void add_frequency(std::string_view value, double frequency);
  // The aliases are cleaned (trimmed, empties and repeats dropped).
  void add_entry(std::string value, const std::vector<std::string>& aliases);

  bool empty() const { return rows_.entries.empty(); }

  // The entries, with the explicit prior scores, or when there are none the priors derived from
  // the frequencies; a Stopped error when `stop` asks to stop while they are derived.
  CatalogResult<ResolverRows> finish(const std::stop_token& stop = {}) &&;

 private:
  ResolverRows rows_;
  std::vector<core::ValuePrior> prior_scores_;
  std::vector<std::pair<std::string, double>> frequencies_;
};

// One entry per value in order; the first occurrence of a value takes its aliases from the map
// (a later pair for the same text replaces an earlier one); aliases of no value are ignored.
std::vector<core::PipelineEntry> pair_values_with_aliases(
    std::vector<std::string> values,
    std::vector<std::pair<std::string, std::vector<std::string>>> aliases);

// The settings checked (the first failure in their fixed order), then the pipeline built over the
// rows' entries, holding the rows' priors. Runs no caller code, so callers may run it on any
// thread. A build asked to stop through `stop` ends with a Stopped error.
CatalogResult<core::ResolverSnapshot> build_resolver(ResolverRows rows,
                                                     const core::PipelineSettingsInput& settings,
                                                     std::stop_token stop = {});
// The builder's rows finished, then build_resolver; `stop` reaches both.
CatalogResult<core::ResolverSnapshot> build_resolver(ResolverRowsBuilder rows,
                                                     const core::PipelineSettingsInput& settings,
                                                     std::stop_token stop = {});

}  // namespace korrimel::catalog
