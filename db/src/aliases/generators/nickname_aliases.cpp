#include "aliases/generators/nickname_aliases.h"

#include <algorithm>
#include <optional>

#include "aliases/alias_candidate_map.h"
#include "aliases/generators/person_name.h"
#include "korrimel/core/hash.h"
#include "korrimel/core/normalize/fold.h"
#include "profile/value_word_lists.h"

namespace korrimel::catalog {
namespace {

// A folded given name of three or more letters a to z (the fold has no capitals).
bool is_ascii_letter_name(std::string_view name) {
  return name.size() >= 3 && std::ranges::all_of(name, [](char c) { return c >= 'a' && c <= 'z'; });
}

// Which value folds offer a folded person form: the one fold, or several (an empty view).
class PersonFormOwners {
 public:
  // The field must outlive the owners; the views point into its folds.
  void add(std::string form_fold, std::string_view value_fold) {
    auto [it, inserted] = owners_.try_emplace(std::move(form_fold), value_fold);
    if (!inserted && it->second != value_fold) it->second = {};
  }
  // Some value with a fold other than value_fold offers the form.
  bool owned_by_other(std::string_view form_fold, std::string_view value_fold) const {
    auto it = owners_.find(form_fold);
    return it != owners_.end() && it->second != value_fold;
  }

 private:
  core::HashMap<std::string, std::string_view> owners_;
};

}  // namespace

std::vector<std::string_view> nicknames_of(std::string_view given_name_fold) {
  std::vector<std::string_view> nicknames;
  if (given_name_fold.empty()) return nicknames;  // would match the unused slots
  for (const NicknameGroup& group : NICKNAME_GROUPS) {
    if (std::ranges::find(group, given_name_fold) == group.end()) continue;
    for (std::string_view name : group)
      if (!name.empty() && name != given_name_fold &&
          std::ranges::find(nicknames, name) == nicknames.end())
        nicknames.push_back(name);
  }
  return nicknames;
}

void nickname_forms(AliasFormList& list, std::string_view value_fold,
                    std::span<const std::string> parts) {
  if (parts.size() < 2) return;
  const std::string first = core::fold(parts.front());
  if (!is_ascii_letter_name(first) || is_business_word(first)) return;
  const std::vector<std::string_view> nicknames = nicknames_of(first);
  if (nicknames.empty()) return;

  std::vector<std::string> folded_parts;
  folded_parts.reserve(parts.size());
  for (const std::string& part : parts) {
    folded_parts.push_back(core::fold(part));
    if (folded_parts.back().empty()) return;
  }
  std::string middle;  // " middle parts", folded
  for (std::size_t i = 1; i + 1 < folded_parts.size(); ++i) middle += ' ' + folded_parts[i];
  const std::string& last = folded_parts.back();
  for (std::string_view nickname : nicknames) {
    if (!middle.empty())
      push_alias_form(list, value_fold, std::string(nickname) + middle + ' ' + last);
    push_alias_form(list, value_fold, std::string(nickname) + ' ' + last);
  }
}

std::vector<GeneratedAlias> generate_person_nickname_aliases(const SampledFolds& field) {
  // First pass: the owners of every person form, and each value's parts for the second pass.
  PersonFormOwners owners;
  std::vector<std::optional<std::vector<std::string>>> parts_of(field.size());
  for (std::size_t i = 0; i < field.size(); ++i) {
    const std::string& value_fold = field.fold(i);
    if (value_fold.empty()) continue;
    parts_of[i] = parse_person_name(field.value(i).value);
    if (!parts_of[i]) continue;
    AliasFormList forms;
    push_person_name_forms(forms, value_fold, *parts_of[i]);
    for (std::string& form_fold : forms.folds) owners.add(std::move(form_fold), value_fold);
  }

  AliasCandidateMap candidates;
  for (std::size_t i = 0; i < field.size(); ++i) {
    if (!parts_of[i]) continue;
    const std::string& value_fold = field.fold(i);
    AliasFormList forms;
    nickname_forms(forms, value_fold, *parts_of[i]);
    for (std::size_t k = 0; k < forms.forms.size(); ++k) {
      const std::string& form_fold = forms.folds[k];
      const bool conflict =
          field.contains(form_fold) || owners.owned_by_other(form_fold, value_fold);
      candidates.record(form_fold, value_fold, field.value(i).value, std::move(forms.forms[k]),
                        conflict);
    }
  }
  return keep_unambiguous_alias(std::move(candidates));
}

std::vector<GeneratedAlias> generate_person_nickname_aliases(std::span<const ValueCount> values) {
  return generate_person_nickname_aliases(SampledFolds(values));
}

}  // namespace korrimel::catalog
