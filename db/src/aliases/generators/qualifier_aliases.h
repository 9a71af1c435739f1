// Qualifier aliases: a name stored with a tail that tells a stage, edition or environment apart
// ('Widget [Beta]', 'Widget - prod', 'Widget v2', 'Widget 2nd Edition') offers the bare name; with
// the Location flag, a place stored with its region ('Springfield, Illinois') offers the place.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "aliases/generated_alias.h"
#include "aliases/sampled_folds.h"
#include "korrimel/catalog/models/records.h"

namespace korrimel::catalog {

// Folded words that may form a qualifier after " - " or ":".
inline constexpr std::array<std::string_view, 31> RELEASE_QUALIFIER_WORDS = {
    "qa",         "dev",         "new",          "old",      "uat",      "beta",     "prod",
    "test",       "draft",       "trial",        "active",   "legacy",   "public",   "current",
    "edition",    "preview",     "private",      "release",  "retired",  "sandbox",  "staging",
    "version",    "archived",    "external",     "inactive", "internal", "obsolete", "deprecated",
    "production", "development", "experimental",
};

// Revision words standing before a version number ('Version 2') and after one ('3 Release').
inline constexpr std::array<std::string_view, 5> LEADING_REVISION_WORDS = {
    "rev", "revision", "edition", "release", "version"};
inline constexpr std::array<std::string_view, 4> TRAILING_REVISION_WORDS = {"rev", "revision",
                                                                            "edition", "release"};

// The candidates of one value and their folds, at most two; one per value.
struct QualifierCandidates {
  std::vector<std::string> texts;
  std::vector<std::string> folds;
};

// Appends the candidate unless it folds to nothing or to the value, is too short or not a usable
// alias text, or repeats an earlier candidate of the value.
void push_qualifier_alias(QualifierCandidates& candidates, std::string_view value_fold,
                          std::string candidate);

// The value's name without its qualifier tail (and, in a field of `SemanticType::Location`,
// without a region after the last comma), kept where it names one value alone: the
// prefix-and-word variant, count 1.
std::vector<GeneratedAlias> generate_qualifier_aliases(const SampledFolds& field,
                                                       SemanticType type);
std::vector<GeneratedAlias> generate_qualifier_aliases(std::span<const ValueCount> values,
                                                       SemanticType type);

}  // namespace korrimel::catalog
