#include "resolve/fuzzy_field_reach.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "korrimel/core/hash.h"
#include "korrimel/core/normalize/initialism.h"
#include "korrimel/core/pipeline/pipeline.h"
#include "korrimel/core/scoring/abstention.h"

namespace korrimel::catalog {
namespace {

// The gate asks for a meeting token at this threshold, or never (not a number then).
double meeting_threshold(const ResolverField& field) {
  const core::AbstentionParams params = field.pipeline->settings().abstention;
  if (!params.enabled || !params.require_meaningful_token_evidence) return NAN;
  return params.min_fuzzy_token_similarity;
}

// The lowest threshold of the fields whose gate asks for a meeting token: the keys made at it
// are every other field's keys and more, since a lower threshold lets more tokens meet.
double lowest_threshold(const std::vector<ResolverField>& fields) {
  double lowest = 1.0;
  for (const ResolverField& field : fields) {
    const double threshold = meeting_threshold(field);
    if (threshold == threshold) lowest = std::min(lowest, threshold);
  }
  return lowest;
}

}  // namespace

FuzzyFieldReach::FuzzyFieldReach(const std::vector<ResolverField>& fields)
    : field_count_(fields.size()), keys_(lowest_threshold(fields)), table_(fields.size()) {
  always_ = table_.no_fields();
  std::vector<std::uint64_t> token_keys;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const core::MappingPipeline& pipeline = *fields[i].pipeline;
    const double threshold = meeting_threshold(fields[i]);
    // A threshold the keys cannot bound lets tokens meet however far apart.
    if (threshold != threshold || !keys_.bounded() || !(threshold >= 0.0)) {
      FieldSetTable::set(always_, i);
      continue;
    }
    table_.begin_field();
    // A field's values share most of their words: each distinct word is keyed once. The texts
    // stay in the pipeline, so their words can be held as views.
    core::HashSet<std::string_view> keyed;
    pipeline.visit_reported_texts([&](std::string_view text) {
      table_.file(core::TokenMeetingKeys::whole_text(text), i);
      // Each beginning of the text's initialism letters that an acronym key may be.
      const std::string letters = core::initialism_token_letters(text);
      for (std::size_t n = 2; n <= std::min(letters.size(), core::MAX_ACRONYM_KEY_BYTES); ++n)
        table_.file(core::TokenMeetingKeys::initialism_letters(letters.substr(0, n)), i);
      for (const std::string_view token : core::meaningful_tokens(text)) {
        if (!keyed.insert(token).second) continue;
        token_keys.clear();
        keys_.stored(token, token_keys);
        for (const std::uint64_t key : token_keys) table_.file(key, i);
      }
    });
  }
  table_.finish();
}

void FuzzyFieldReach::add_initialism(std::string_view key, Fields& fields) const {
  // Texts are filed under their letters' beginnings up to the longest key only.
  if (key.size() > core::MAX_ACRONYM_KEY_BYTES) {
    for (std::size_t i = 0; i < field_count_; ++i) FieldSetTable::set(fields, i);
    return;
  }
  table_.add(core::TokenMeetingKeys::initialism_letters(key), fields);
}

void FuzzyFieldReach::add_whole_span(std::string_view folded, Fields& fields) const {
  // The gate trusts a span that spells an initialism on its initialism feature alone, which a
  // text has where one of the span's acronym keys begins its initialism letters.
  if (core::spells_initialism(folded))
    for (const std::string& key : core::acronym_keys(folded)) add_initialism(key, fields);
  // A candidate reported under an alias passes when the span's acronym begins the alias's
  // initialism letters.
  if (const std::optional<std::string> form = core::acronym_form(folded))
    add_initialism(*form, fields);
  table_.add(core::TokenMeetingKeys::whole_text(folded), fields);
}

void FuzzyFieldReach::add_token(std::string_view token, Fields& fields) const {
  if (!keys_.bounded()) return;
  std::vector<std::uint64_t> token_keys;
  keys_.query(token, token_keys);
  for (const std::uint64_t key : token_keys) table_.add(key, fields);
}

std::uint64_t FuzzyFieldReach::heap_bytes() const {
  return table_.heap_bytes() + always_.capacity() * sizeof(std::uint64_t);
}

}  // namespace korrimel::catalog
