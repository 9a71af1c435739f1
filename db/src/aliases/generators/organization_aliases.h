// Shorter forms of organization names ('The Harlow Widget Company, Inc.' -> 'The Harlow Widget',
// 'Harlow Widget', 'Widget') and the generator that offers them as aliases of a field's values
// where they name one value alone. Everything here is a pure function of its arguments.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "aliases/generated_alias.h"
#include "aliases/sampled_folds.h"
#include "korrimel/catalog/models/records.h"

namespace korrimel::catalog {

// The accepted forms of one organization name and the folds already taken; one per name.
struct OrganizationForms {
  std::vector<std::string> forms;  // trimmed, spelled as in the name, in order of acceptance
  std::vector<std::string> folds;  // the fold of each form, same order
};

// Organization words of a name: its white-space words stripped of " ' ( ) , . : ; [ ] at both
// ends, without words that fold to nothing or to "and". Views into `name`.
std::vector<std::string_view> organization_words(std::string_view name);

// The words without trailing legal suffixes (and, with also_keywords, organization keywords);
// the first word always stays.
std::vector<std::string_view> strip_trailing_legal_words(std::span<const std::string_view> words,
                                                         bool also_keywords);

// Adds the trimmed candidate when its fold differs from value_fold, has at least three
// alphanumeric characters, is not only generic organization words, is not a three-character
// word without a capital ('nhm'), and repeats no earlier form.
void offer_organization_alias(OrganizationForms& accepted, std::string_view value_fold,
                              std::string candidate);

// Offers the words joined by spaces, then, when the first folds to "the", the rest joined.
void offer_joined_organization_form(OrganizationForms& accepted, std::string_view value_fold,
                                    std::span<const std::string_view> words);

// Up to five forms: without legal suffixes, the same without "the", also without organization
// keywords, that without "the", and the last distinctive word. Empty unless the name looks like
// an organization and has two organization words or more.
std::vector<std::string> organization_name_forms(std::string_view name);

// The organization forms of every value, kept where they name one value alone: the
// prefix-and-word variant of the ambiguity rule, count 1.
std::vector<GeneratedAlias> generate_organization_aliases(const SampledFolds& field);
std::vector<GeneratedAlias> generate_organization_aliases(std::span<const ValueCount> values);

}  // namespace korrimel::catalog
