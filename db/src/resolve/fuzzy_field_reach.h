// FuzzyFieldReach: which resolver fields of a catalog a span can get any fuzzy candidate from past
// the abstention gate. A fuzzy candidate passes the gate only where the span is the text it is
// reported under (a value or an alias), spells an initialism or an alias's acronym, or where a
// meaningful token of the span meets one of that text (abstention.h). Every field's texts are
// filed once, token by token, under keys (token_meeting_keys.h); a span's fields are then read
// from the keys of its own tokens, each looked up once for the whole catalog, and a field the span
// reaches none of needs no fuzzy stage: it would find nothing. The keys are a coarse filter, so
// the distinct tokens filed under a key are listed with it, and a span's token reaches a field
// only through a token of the field it meets at the field's own threshold, as the gate would
// read them; a key listing many tokens names its fields without that test. A field whose gate
// does not ask for a meeting token is reached by every span.
//
// Made from the fields' pipelines, for every field of a catalog or for some of them (a field left
// out is never reached): CatalogResolveIndex makes the catalog's at the first span search over
// every field, and one per field for searches over fewer, which then need not key the values of
// fields they do not read. Immutable once made, so any number of threads may read it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "korrimel/core/scoring/token_meeting_keys.h"
#include "resolve/field_set_table.h"
#include "runtime/resolver_field.h"

namespace korrimel::catalog {

class FuzzyFieldReach {
 public:
  // A set of resolver fields, bit i for the field at position i.
  using Fields = FieldSetTable::Fields;

  explicit FuzzyFieldReach(const std::vector<ResolverField>& fields);
  // Of the fields at the positions `selected`, ascending; its sets still number every field.
  FuzzyFieldReach(const std::vector<ResolverField>& fields, std::span<const std::size_t> selected);
  FuzzyFieldReach(const FuzzyFieldReach&) = delete;
  FuzzyFieldReach& operator=(const FuzzyFieldReach&) = delete;

  // The fields every span reaches: those whose gate needs no meeting token.
  const Fields& always() const { return always_; }
  // Adds to `fields` the fields that a span (folded, as the pipelines fold it) reaches whatever
  // its tokens: for a span that spells an initialism or an acronym, those holding a text whose
  // initialism letters it may begin; those holding the span as a whole text.
  void add_whole_span(std::string_view folded, Fields& fields) const;
  // Adds to `fields` the fields holding a token that the meaningful token `token` may meet.
  void add_token(std::string_view token, Fields& fields) const;

  // What it holds, for the figures of its cost.
  std::uint64_t key_count() const { return table_.key_count() + token_keys_.key_count(); }
  std::uint64_t heap_bytes() const;

  static bool holds(const Fields& fields, std::size_t field) {
    return FieldSetTable::holds(fields, field);
  }

 private:
  // Adds the fields holding a text whose initialism letters begin with `key`.
  void add_initialism(std::string_view key, Fields& fields) const;

  // The keys of each distinct token, each once.
  void token_keys(std::string_view token, std::vector<std::uint64_t>& keys) const;
  // Lists each distinct token under the slots of its keys in token_keys_.
  void list_tokens_by_key();
  // Adds to `fields` those of `holding` in which `token` meets `other`.
  void add_met(std::string_view token, std::string_view other, const Fields& holding,
               Fields& fields) const;

  std::size_t field_count_;
  std::vector<std::size_t> selected_;  // positions of the fields it holds, ascending
  core::TokenMeetingKeys keys_;
  Fields always_;
  std::vector<double>
      thresholds_;            // per field, at which its gate lets two tokens meet (NaN: never)
  FieldSetTable table_;       // the whole texts and their initialism letters
  FieldSetTable token_keys_;  // the keys of the tokens, naming the fields holding them
  // Per slot of token_keys_, its tokens are key_tokens_[tokens_from_[slot], tokens_from_[slot +
  // 1]); none where the key has more than a few, which then names its fields alone.
  std::vector<std::uint32_t> tokens_from_;
  std::vector<std::uint32_t> key_tokens_;
  std::vector<std::string_view> tokens_;  // each distinct token, by number; held by the pipelines
  FieldSetTable token_fields_;            // under 1 + a token's number, the fields holding it
};

}  // namespace korrimel::catalog
