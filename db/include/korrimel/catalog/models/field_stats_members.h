// FieldStats member by member, in declared order: the one list that the JSON writer and reader
// and the Python dicts walk, so a statistic is added in one place besides the record itself.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>
#include <variant>

#include "korrimel/catalog/models/records.h"

namespace korrimel::catalog {

using FieldStatsMemberPointer =
    std::variant<std::uint64_t FieldStats::*, std::optional<std::uint64_t> FieldStats::*,
                 double FieldStats::*, std::optional<double> FieldStats::*, bool FieldStats::*>;

// How a member stands in the JSON form.
enum class StatPresence : std::uint8_t {
  Required,         // always written; a reader needs the key
  Defaulted,        // always written; a reader takes the record's default when the key is missing
  OmittedIfAbsent,  // an optional left out when absent
  NullIfAbsent,     // an optional written as null when absent
};

// How an unsigned member is named in the JSON reader's messages.
enum class StatWidth : std::uint8_t { Usize, U64 };

struct FieldStatsMember {
  std::string_view name;
  FieldStatsMemberPointer member;
  StatPresence presence;
  StatWidth width = StatWidth::Usize;
};

namespace field_stats_members_detail {
using FS = FieldStats;
using enum StatPresence;
constexpr StatWidth U64_WIDTH = StatWidth::U64;

// Stands for any scalar member in a brace initializer; an optional member takes it through the
// optional's own converting constructor. Only ever named in unevaluated checks.
struct AnyScalar {
  template <typename T>
    requires(!std::is_class_v<T>)
  operator T() const;
};

// How many members an aggregate of scalars and optionals has: the longest brace initializer it
// accepts.
template <typename T, typename... Given>
constexpr std::size_t member_count() {
  if constexpr (requires { T{Given{}..., AnyScalar{}}; })
    return member_count<T, Given..., AnyScalar>();
  else
    return sizeof...(Given);
}
}  // namespace field_stats_members_detail

inline constexpr auto FIELD_STATS_MEMBERS = [] {
  using namespace field_stats_members_detail;
  return std::to_array<FieldStatsMember>({
      {"sampled_distinct_values", &FS::sampled_distinct_values, Required},
      {"total_distinct_values", &FS::total_distinct_values, NullIfAbsent, U64_WIDTH},
      {"sampled_value_row_count", &FS::sampled_value_row_count, Defaulted, U64_WIDTH},
      {"max_value_count", &FS::max_value_count, OmittedIfAbsent, U64_WIDTH},
      {"max_value_frequency", &FS::max_value_frequency, OmittedIfAbsent},
      {"singleton_value_ratio", &FS::singleton_value_ratio, OmittedIfAbsent},
      {"row_count", &FS::row_count, OmittedIfAbsent, U64_WIDTH},
      {"null_count", &FS::null_count, OmittedIfAbsent, U64_WIDTH},
      {"empty_row_count", &FS::empty_row_count, OmittedIfAbsent, U64_WIDTH},
      {"non_empty_row_count", &FS::non_empty_row_count, OmittedIfAbsent, U64_WIDTH},
      {"null_rate", &FS::null_rate, OmittedIfAbsent},
      {"empty_rate", &FS::empty_rate, OmittedIfAbsent},
      {"uniqueness_ratio", &FS::uniqueness_ratio, OmittedIfAbsent},
      {"truncated", &FS::truncated, Required},
      {"high_cardinality", &FS::high_cardinality, Required},
      {"avg_chars", &FS::avg_chars, Required},
      {"min_chars", &FS::min_chars, Required},
      {"max_chars", &FS::max_chars, Required},
      {"avg_tokens", &FS::avg_tokens, Required},
      {"boolean_like_ratio", &FS::boolean_like_ratio, Defaulted},
      {"numeric_like_ratio", &FS::numeric_like_ratio, Defaulted},
      {"temporal_like_ratio", &FS::temporal_like_ratio, Defaulted},
      {"code_like_ratio", &FS::code_like_ratio, Required},
      {"identifier_like_ratio", &FS::identifier_like_ratio, Defaulted},
      {"location_like_ratio", &FS::location_like_ratio, Defaulted},
      {"entity_like_ratio", &FS::entity_like_ratio, Defaulted},
      {"person_like_ratio", &FS::person_like_ratio, Defaulted},
      {"named_thing_like_ratio", &FS::named_thing_like_ratio, Defaulted},
      {"normalized_collision_count", &FS::normalized_collision_count, Defaulted},
      {"normalized_collision_value_count", &FS::normalized_collision_value_count, Defaulted},
      {"max_normalized_collision_size", &FS::max_normalized_collision_size, Defaulted},
      {"token_signature_collision_count", &FS::token_signature_collision_count, Defaulted},
      {"token_signature_collision_value_count", &FS::token_signature_collision_value_count,
       Defaulted},
      {"max_token_signature_collision_size", &FS::max_token_signature_collision_size, Defaulted},
      {"alias_collision_count", &FS::alias_collision_count, Defaulted},
      {"alias_collision_value_count", &FS::alias_collision_value_count, Defaulted},
      {"max_alias_collision_size", &FS::max_alias_collision_size, Defaulted},
      {"empty_value_count", &FS::empty_value_count, Required},
  });
}();

// The list names every member of FieldStats, each once: a statistic added to the record without
// a row here stops the build.
static_assert(FIELD_STATS_MEMBERS.size() == field_stats_members_detail::member_count<FieldStats>());
static_assert([] {
  for (std::size_t i = 0; i < FIELD_STATS_MEMBERS.size(); ++i)
    for (std::size_t j = 0; j < i; ++j)
      if (FIELD_STATS_MEMBERS[i].member == FIELD_STATS_MEMBERS[j].member) return false;
  return true;
}());

// One place of a catalog candidate's field statistics: a FieldStats member by its index in
// FIELD_STATS_MEMBERS, or the coverage's truncated flag.
struct CandidateStat {
  static constexpr std::size_t COVERAGE_TRUNCATED = FIELD_STATS_MEMBERS.size();
  std::size_t member;
};

// A candidate's field statistics in their shown order: the two distinct-value figures are left
// to the candidate's coverage, and the two flags (truncated taken from the coverage) stand right
// after the ratios.
inline constexpr auto CANDIDATE_STATS = [] {
  constexpr auto index_of = [](std::string_view name) {
    std::size_t i = 0;
    while (FIELD_STATS_MEMBERS[i].name != name) ++i;
    return i;
  };
  std::array<CandidateStat, FIELD_STATS_MEMBERS.size() - 2> order{};
  std::size_t out = 0;
  for (std::size_t i = 0; i < FIELD_STATS_MEMBERS.size(); ++i) {
    const std::string_view name = FIELD_STATS_MEMBERS[i].name;
    if (name == "sampled_distinct_values" || name == "total_distinct_values" ||
        name == "truncated" || name == "high_cardinality")
      continue;
    order[out++] = {i};
    if (name == "named_thing_like_ratio") {
      order[out++] = {CandidateStat::COVERAGE_TRUNCATED};
      order[out++] = {index_of("high_cardinality")};
    }
  }
  return order;
}();

}  // namespace korrimel::catalog
