// Person name forms and the "generated_person_alias" generator: the short and reordered forms in
// which people write a personal name (reading order when stored surname first, first and last
// name without middle names, the surname alone, the initial with the surname), derived from the
// name parts of person_name.h. All functions are pure and may be called from any thread.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "aliases/generated_alias.h"
#include "aliases/generators/surname_stopwords.h"
#include "aliases/sampled_folds.h"
#include "korrimel/catalog/models/records.h"

namespace korrimel::catalog {

// The alias forms of one value, in the order they were accepted, each with its fold; no two
// forms of one value fold alike. Owned by the caller, for one value at a time.
struct AliasFormList {
  std::vector<std::string> forms;
  std::vector<std::string> folds;  // folds[i] is the fold of forms[i]
};

// Appends the form trimmed of white space unless its fold is empty, equals the value's fold, has
// fewer than two characters, or is the fold of a form already in the list.
void push_alias_form(AliasFormList& list, std::string_view value_fold, std::string form);

// Pushes, in this order: all parts joined; the first and last part (three or more parts); the
// last part alone (its fold of three or more characters and no surname stopword); the capital
// initial of the first part's first letter, ". " and the last part (its fold of two or more).
void push_person_name_forms(AliasFormList& list, std::string_view value_fold,
                            std::span<const std::string> parts);

// The person forms of a value; empty when it is no personal name.
std::vector<std::string> person_name_forms(std::string_view value);

// The person forms of every value, kept where they name one value alone: the plain variant of
// the ambiguity rule, count 1.
std::vector<GeneratedAlias> generate_person_aliases(const SampledFolds& field);
std::vector<GeneratedAlias> generate_person_aliases(std::span<const ValueCount> values);

}  // namespace korrimel::catalog
