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

// The lowest threshold of the selected fields whose gate asks for a meeting token: the keys made
// at it are every other field's keys and more, since a lower threshold lets more tokens meet.
double lowest_threshold(const std::vector<ResolverField>& fields,
                        std::span<const std::size_t> selected) {
  double lowest = 1.0;
  for (const std::size_t i : selected) {
    const double threshold = meeting_threshold(fields[i]);
    if (threshold == threshold) lowest = std::min(lowest, threshold);
  }
  return lowest;
}

std::vector<std::size_t> every_field(std::size_t count) {
  std::vector<std::size_t> all(count);
  for (std::size_t i = 0; i < count; ++i) all[i] = i;
  return all;
}

}  // namespace

FuzzyFieldReach::FuzzyFieldReach(const std::vector<ResolverField>& fields)
    : FuzzyFieldReach(fields, every_field(fields.size())) {}

FuzzyFieldReach::FuzzyFieldReach(const std::vector<ResolverField>& fields,
                                 std::span<const std::size_t> selected)
    : field_count_(fields.size()),
      selected_(selected.begin(), selected.end()),
      keys_(lowest_threshold(fields, selected)),
      thresholds_(fields.size(), NAN),
      table_(fields.size()),
      token_keys_(fields.size()),
      token_fields_(fields.size()) {
  always_ = table_.no_fields();
  core::HashMap<std::string_view, std::uint32_t> numbers;  // of the distinct tokens
  for (const std::size_t i : selected_) {
    const core::MappingPipeline& pipeline = *fields[i].pipeline;
    const double threshold = meeting_threshold(fields[i]);
    thresholds_[i] = threshold;
    // A threshold the keys cannot bound lets tokens meet however far apart.
    if (threshold != threshold || !keys_.bounded() || !(threshold >= 0.0)) {
      FieldSetTable::set(always_, i);
      continue;
    }
    table_.begin_field();
    token_fields_.begin_field();
    // The texts stay in the pipeline, so their words can be held as views.
    pipeline.visit_reported_texts([&](std::string_view text) {
      table_.file(core::TokenMeetingKeys::whole_text(text), i);
      // Each beginning of the text's initialism letters that an acronym key may be.
      const std::string letters = core::initialism_token_letters(text);
      for (std::size_t n = 2; n <= std::min(letters.size(), core::MAX_ACRONYM_KEY_BYTES); ++n)
        table_.file(core::TokenMeetingKeys::initialism_letters(letters.substr(0, n)), i);
      for (const std::string_view token : core::meaningful_tokens(text)) {
        const auto [at, fresh] =
            numbers.try_emplace(token, static_cast<std::uint32_t>(tokens_.size()));
        if (fresh) tokens_.push_back(token);
        token_fields_.file(std::uint64_t(at->second) + 1, i);
      }
    });
  }
  numbers = {};  // freed before the keys are filed, which hold the most
  table_.finish();
  token_fields_.finish();
  // Fields share many of their words (columns copied from one another, words common to a kind
  // of value): each distinct word is keyed once, under the fields holding it.
  std::vector<std::uint64_t> keys;
  for (std::uint32_t number = 0; number < tokens_.size(); ++number) {
    token_keys(tokens_[number], keys);
    const Fields& holding =
        token_fields_.fields_at(token_fields_.slot_of(std::uint64_t(number) + 1));
    for (const std::uint64_t key : keys) token_keys_.file_set(key, holding);
  }
  token_keys_.finish();
  list_tokens_by_key();
}

void FuzzyFieldReach::token_keys(std::string_view token, std::vector<std::uint64_t>& keys) const {
  keys.clear();
  keys_.stored(token, keys);
  std::ranges::sort(keys);
  keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
}

void FuzzyFieldReach::list_tokens_by_key() {
  // A key that many tokens share is short and common: testing each of them would cost more than
  // the fuzzy stages it could spare.
  constexpr std::uint32_t MOST_LISTED = 32;
  const std::size_t slots = token_keys_.slot_count();
  // Each token filed each of its keys once, so a slot's filings are its tokens.
  std::vector<std::uint8_t> counts = token_keys_.take_filings();
  counts.resize(slots, 0);
  const auto listed = [&](std::size_t slot) { return counts[slot] <= MOST_LISTED; };
  // tokens_from_[slot + 1] starts as where the slot's tokens begin and moves past each one
  // listed, ending where they end, which is where the next slot's begin.
  tokens_from_.assign(slots + 1, 0);
  std::uint32_t from = 0;
  for (std::size_t slot = 0; slot < slots; ++slot) {
    tokens_from_[slot + 1] = from;
    if (listed(slot)) from += counts[slot];
  }
  key_tokens_.resize(from);
  std::vector<std::uint64_t> keys;
  for (std::uint32_t number = 0; number < tokens_.size(); ++number) {
    token_keys(tokens_[number], keys);
    for (const std::uint64_t key : keys) {
      const std::size_t slot = token_keys_.slot_of(key);
      if (listed(slot)) key_tokens_[tokens_from_[slot + 1]++] = number;
    }
  }
}

void FuzzyFieldReach::add_initialism(std::string_view key, Fields& fields) const {
  // Texts are filed under their letters' beginnings up to the longest key only.
  if (key.size() > core::MAX_ACRONYM_KEY_BYTES) {
    for (const std::size_t i : selected_) FieldSetTable::set(fields, i);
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

void FuzzyFieldReach::add_met(std::string_view token, std::string_view other, const Fields& holding,
                              Fields& fields) const {
  // Most fields share a threshold: the tokens are compared once per threshold.
  double tested = NAN;
  bool meets = false;
  for (std::size_t i = 0; i < field_count_; ++i) {
    if (!holds(holding, i) || holds(fields, i)) continue;
    if (thresholds_[i] != tested) {
      tested = thresholds_[i];
      meets = core::meaningful_token_match(token, other, tested);
    }
    if (meets) FieldSetTable::set(fields, i);
  }
}

void FuzzyFieldReach::add_token(std::string_view token, Fields& fields) const {
  if (!keys_.bounded()) return;
  std::vector<std::uint64_t> keys;
  keys_.query(token, keys);
  core::HashSet<std::uint32_t> tested;
  for (const std::uint64_t key : keys) {
    const std::size_t slot = token_keys_.slot_of(key);
    if (slot == SIZE_MAX) continue;
    if (tokens_from_[slot] == tokens_from_[slot + 1]) {
      token_keys_.add(key, fields);
      continue;
    }
    for (std::uint32_t n = tokens_from_[slot]; n < tokens_from_[slot + 1]; ++n) {
      const std::uint32_t number = key_tokens_[n];
      if (!tested.insert(number).second) continue;
      const Fields& holding =
          token_fields_.fields_at(token_fields_.slot_of(std::uint64_t(number) + 1));
      add_met(token, tokens_[number], holding, fields);
    }
  }
}

std::uint64_t FuzzyFieldReach::heap_bytes() const {
  return table_.heap_bytes() + token_keys_.heap_bytes() + token_fields_.heap_bytes() +
         always_.capacity() * sizeof(std::uint64_t) +
         (tokens_from_.capacity() + key_tokens_.capacity()) * sizeof(std::uint32_t) +
         tokens_.capacity() * sizeof(std::string_view) + thresholds_.capacity() * sizeof(double) +
         selected_.capacity() * sizeof(std::size_t);
}

}  // namespace korrimel::catalog
