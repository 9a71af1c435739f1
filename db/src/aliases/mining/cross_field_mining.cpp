/*
 * Mines aliases for a Code field from the names its partner column places beside each code. Each
 * row's alias cell is split into parts. Each part is expanded into vocabulary forms chosen by the
 * partner's semantic type. Each folded form is keyed in an ordered map, one candidate per form. A
 * form seen again with the same folded code adds that row's count. A form seen with another code,
 * or equal to one of the code field's own values, is marked ambiguous. Draining the map in key
 * order then drops every ambiguous candidate.
 */
#include "aliases/mining/cross_field_mining.h"

#include <map>
#include <string>
#include <unordered_set>
#include <utility>

#include "aliases/alias_text_checks.h"
#include "aliases/generators/organization_aliases.h"
#include "aliases/generators/status_synonyms.h"
#include "aliases/mining/alias_evidence.h"
#include "aliases/vocabulary/country_vocabulary.h"
#include "aliases/vocabulary/state_province_forms.h"
#include "korrimel/core/normalize/fold.h"
#include "profile/field_roles.h"

namespace korrimel::catalog {
namespace {

// Value and alias keep the raw texts of the first row that yielded the form; later rows only add
// counts.
struct MinedCandidate {
  std::string folded_value;  // of the row that first yielded the form
  std::string value;
  std::string alias;
  std::uint64_t count = 0;
  // Never cleared once set, so any conflict drops the form whatever later rows say.
  bool ambiguous = false;
};

using MinedCandidateMap = std::map<std::string, MinedCandidate>;

// The vocabulary forms of one partner name, in the order the partner's type gives them.
std::vector<std::string> partner_name_forms(const FieldProfile& partner, std::string_view name) {
  std::vector<std::string> forms;
  // Partners of other types, or a Category that is not a status field, yield no forms and so mine
  // nothing.
  switch (partner.semantic_type) {
    case SemanticType::EntityName:
      forms = organization_name_forms(name);
      break;
    case SemanticType::Location:
      for (std::string_view exonym : country_exonyms(name)) forms.emplace_back(exonym);
      for (std::string_view form : state_province_forms(name)) forms.emplace_back(form);
      for (std::string& demonym : country_demonyms(name)) forms.push_back(std::move(demonym));
      break;
    case SemanticType::Category:
      if (is_status_field(partner)) {
        for (std::string_view synonym : status_synonyms(name)) forms.emplace_back(synonym);
      }
      break;
    default:
      break;
  }
  return forms;
}

// Consumes the map in key order, keeping the entries no conflict marked.
std::vector<GeneratedAlias> keep_unambiguous_mined_aliases(MinedCandidateMap map) {
  std::vector<GeneratedAlias> out;
  while (!map.empty()) {
    // extract moves each node out of the map, so the texts are moved, not copied, into the result.
    MinedCandidate candidate = std::move(map.extract(map.begin()).mapped());
    if (candidate.ambiguous) continue;
    out.push_back(
        GeneratedAlias{std::move(candidate.value), std::move(candidate.alias), candidate.count});
  }
  return out;
}

}  // namespace

std::vector<GeneratedAlias> mine_cross_field_aliases(const FieldProfile& value_field,
                                                     const FieldProfile& partner_field,
                                                     std::span<const AliasPairCount> rows) {
  if (value_field.semantic_type != SemanticType::Code) return {};
  // A form whose fold equals one of these is marked ambiguous when first seen and so is never
  // kept.
  std::unordered_set<std::string> own_values;
  for (const ValueCount& entry : value_field.value_counts) {
    if (std::string folded = core::fold(entry.value); !folded.empty()) {
      own_values.insert(std::move(folded));
    }
  }

  MinedCandidateMap candidates;
  for (const AliasPairCount& row : rows) {
    const std::string folded_value = core::fold(row.value);
    if (folded_value.empty()) continue;
    for (const std::string& part : split_multi_value(row.alias)) {
      for (std::string& form : partner_name_forms(partner_field, part)) {
        std::string folded_form = core::fold(form);
        // A form folding to its own row's code is skipped without marking it, so it cannot spoil
        // the form.
        if (folded_form.empty() || folded_form == folded_value) continue;
        const bool is_own_value = own_values.contains(folded_form);
        const auto found = candidates.find(folded_form);
        if (found == candidates.end()) {
          candidates.emplace(
              std::move(folded_form),
              MinedCandidate{folded_value, row.value, std::move(form), row.count, is_own_value});
        } else if (found->second.folded_value == folded_value && !is_own_value) {
          // The same form for the same code again: the counts add, saturating.
          found->second.count = saturating_count_add(found->second.count, row.count);
        } else {
          // Rows (X, A) and (Y, A) yielding the same form F give F two codes, so F is dropped.
          found->second.ambiguous = true;
        }
      }
    }
  }
  return keep_unambiguous_mined_aliases(std::move(candidates));
}

}  // namespace korrimel::catalog
