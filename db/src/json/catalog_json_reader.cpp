// Reading the catalog record from JSON. Each record is described by a table of its fields (name,
// whether the object form requires it, how to read its value); one generic routine reads any
// record in object or array form from that table.
#include <array>
#include <concepts>
#include <limits>
#include <span>
#include <string>
#include <utility>

#include "json/catalog_json.h"
#include "json/json_reader.h"
#include "korrimel/catalog/models/field_stats_members.h"

namespace korrimel::catalog {
namespace {

// What a missing object key means.
enum class Need : std::uint8_t { Required, Optional, Defaulted };

// How an unsigned field is named in messages: some counts are fixed 64-bit, the others are
// sized like a memory address.
enum class Width : std::uint8_t { U64, Usize };

// The width only names the type in error messages; both widths are read into the same 64-bit
// unsigned value.
std::string_view width_name(Width width) { return width == Width::U64 ? "u64" : "usize"; }

// One row per record field. read parses the field's value into the record, with the reader placed
// just after the key's colon in object form or at the element in array form. The row's position in
// its table is the field's position in the array form.
template <typename R>
struct FieldRule {
  std::string_view name;
  Need need;
  bool (*read)(JsonReader&, R&);
};

template <typename R>
struct RecordRules {
  // expected names the record in "invalid type" messages; length_text and array_required drive the
  // "invalid length" message of the array form.
  std::string_view expected;     // "struct X"
  std::string_view length_text;  // "struct X with N elements"
  std::size_t array_required;    // the array form needs at least this many elements
  std::span<const FieldRule<R>> fields;
};

// Declared ahead so the value readers can reach any record's table. The overload is chosen by the
// pointer type alone; no pointer is dereferenced.
const RecordRules<FieldForeignKeyRef>& rules_of(const FieldForeignKeyRef*);
const RecordRules<FieldEligibility>& rules_of(const FieldEligibility*);
const RecordRules<FieldStats>& rules_of(const FieldStats*);
const RecordRules<ValueSampleCoverage>& rules_of(const ValueSampleCoverage*);
const RecordRules<ValueCount>& rules_of(const ValueCount*);
const RecordRules<FieldAlias>& rules_of(const FieldAlias*);
const RecordRules<FieldValueAliases>& rules_of(const FieldValueAliases*);
const RecordRules<FieldProfile>& rules_of(const FieldProfile*);
const RecordRules<TableProfile>& rules_of(const TableProfile*);
const RecordRules<CatalogBuildConfig>& rules_of(const CatalogBuildConfig*);
const RecordRules<CatalogProfile>& rules_of(const CatalogProfile*);

// True only for types with a rules_of overload, which keeps the record reader from matching
// strings, numbers or containers.
template <typename R>
concept Record = requires(const R* r) { rules_of(r); };

// --- Values -------------------------------------------------------------------------------

bool read_value(JsonReader& r, std::string& out, Width) {
  // Each value reader records a failure in the reader and then calls place_error to attach the
  // position; the bool it returns is just !failed().
  const std::optional<char> peek = r.skip_white_space();
  if (!peek) return r.fail_at_next("EOF while parsing a value");
  if (*peek == '"') {
    r.eat();
    r.parse_string(out);
  } else {
    r.fail_invalid_type("a string");
  }
  r.place_error();
  return !r.failed();
}

// The first letter picks the value and parse_literal checks the rest. For example, "fals" sets out
// to false but then fails on the literal.
bool read_value(JsonReader& r, bool& out, Width) {
  const std::optional<char> peek = r.skip_white_space();
  if (!peek) return r.fail_at_next("EOF while parsing a value");
  if (*peek == 't' || *peek == 'f') {
    r.eat();
    out = *peek == 't';
    r.parse_literal(out ? "rue" : "alse");
  } else {
    r.fail_invalid_type("a boolean");
  }
  r.place_error();
  return !r.failed();
}

// Reads any JSON number; a value of another kind fails as "invalid type ..., expected <name>".
bool read_number(JsonReader& r, JsonReader::Number& out, std::string_view name) {
  // After consuming a leading minus the call passes false to parse_number; it passes true when the
  // number starts with a digit. Any other first character fails with the caller's type name.
  const std::optional<char> peek = r.skip_white_space();
  if (!peek) return r.fail_at_next("EOF while parsing a value");
  if (*peek == '-') {
    r.eat();
    return r.parse_number(false, out);
  }
  if (*peek >= '0' && *peek <= '9') return r.parse_number(true, out);
  r.fail_invalid_type(name);
  return false;
}

// Builds serde-style messages. A float becomes "invalid type: floating point `1.5`, expected u64",
// and an out-of-range integer becomes "invalid value: integer `-1`, expected u64".
bool fail_number(JsonReader& r, const JsonReader::Number& n, std::string_view name) {
  using Kind = JsonReader::Number::Kind;
  if (n.kind == Kind::Float) {
    r.fail_unplaced("invalid type: floating point `" + describe_float(n.f) + "`, expected " +
                    std::string(name));
  } else {
    const std::string number = n.kind == Kind::Signed ? std::to_string(n.i) : std::to_string(n.u);
    r.fail_unplaced("invalid value: integer `" + number + "`, expected " + std::string(name));
  }
  r.place_error();
  return false;
}

bool read_value(JsonReader& r, std::uint64_t& out, Width width) {
  JsonReader::Number n;
  if (!read_number(r, n, width_name(width))) return false;
  // Only the Unsigned kind is kept. A negative integer or a float fails, named as u64 or usize by
  // the field's width.
  if (n.kind != JsonReader::Number::Kind::Unsigned) return fail_number(r, n, width_name(width));
  out = n.u;
  return true;
}

bool read_value(JsonReader& r, std::int32_t& out, Width) {
  using Kind = JsonReader::Number::Kind;
  JsonReader::Number n;
  if (!read_number(r, n, "i32")) return false;
  constexpr auto MAX_VALUE = std::numeric_limits<std::int32_t>::max();
  constexpr auto MIN_VALUE = std::numeric_limits<std::int32_t>::min();
  // An Unsigned value is kept up to the i32 maximum and a Signed one down to the i32 minimum. For
  // example, 3000000000 fails as "invalid value: integer `3000000000`, expected i32".
  if (n.kind == Kind::Unsigned && n.u <= static_cast<std::uint64_t>(MAX_VALUE)) {
    out = static_cast<std::int32_t>(n.u);
  } else if (n.kind == Kind::Signed && n.i >= MIN_VALUE) {
    out = static_cast<std::int32_t>(n.i);
  } else {
    return fail_number(r, n, "i32");
  }
  return true;
}

bool read_value(JsonReader& r, double& out, Width) {
  using Kind = JsonReader::Number::Kind;
  JsonReader::Number n;
  if (!read_number(r, n, "f64")) return false;
  // Integers of either kind are accepted and converted, so 3 and 3.0 both read as 3.0.
  out = n.kind == Kind::Float    ? n.f
        : n.kind == Kind::Signed ? static_cast<double>(n.i)
                                 : static_cast<double>(n.u);
  return true;
}

// A variant name given as a JSON string.
bool read_variant_name(JsonReader& r, SemanticType& out) {
  // The name must parse as a SemanticType. Otherwise the parser's own detail becomes the message,
  // placed at the string.
  const std::optional<char> peek = r.skip_white_space();
  if (!peek) return r.fail_at_next("EOF while parsing a value");
  if (*peek == '"') {
    r.eat();
    std::string name;
    if (r.parse_string(name)) {
      auto parsed = parse_semantic_type_name(name);
      if (parsed) {
        out = *parsed;
      } else {
        r.fail_unplaced(parsed.error().detail());
      }
    }
  } else {
    r.fail_invalid_type("variant identifier");
  }
  r.place_error();
  return !r.failed();
}

// "Name" or {"Name":null}.
bool read_value(JsonReader& r, SemanticType& out, Width) {
  // Accepts the bare string or a one-key object whose value is null. The key goes through
  // read_variant_name, so an unknown name fails the same way in both forms.
  const std::optional<char> peek = r.skip_white_space();
  if (!peek) return r.fail_at_next("EOF while parsing a value");
  if (*peek == '"') return read_variant_name(r, out);
  if (*peek != '{') return r.fail_at_next("expected value");
  r.eat();
  if (!read_variant_name(r, out) || !r.parse_colon()) return false;
  const std::optional<char> unit = r.skip_white_space();
  if (!unit) return r.fail_at_next("EOF while parsing a value");
  // Only null is allowed as the variant's content; any other value fails as "invalid type ...,
  // expected unit".
  if (*unit == 'n') {
    r.eat();
    r.parse_literal("ull");
  } else {
    r.fail_invalid_type("unit");
  }
  r.place_error();
  if (r.failed()) return false;
  const std::optional<char> close = r.skip_white_space();
  // A second key or any other character before the closing brace fails as "expected value".
  if (close == '}') {
    r.eat();
    return true;
  }
  return r.fail_here(close ? "expected value" : "EOF while parsing an object");
}

// Declared ahead because records hold optionals and vectors of records, and those templates must
// reach this reader.
template <Record R>
bool read_value(JsonReader& r, R& out, Width);

// null is absent; anything else is read as the value itself.
template <typename T>
bool read_value(JsonReader& r, std::optional<T>& out, Width width) {
  // Only a leading 'n' is taken as null. Everything else, including a malformed value, goes to the
  // inner reader, and the optional is set only when that read succeeds.
  if (r.skip_white_space() == 'n') {
    r.eat();
    out.reset();
    return r.parse_literal("ull");
  }
  T value{};
  if (!read_value(r, value, width)) return false;
  out = std::move(value);
  return true;
}

template <typename T>
bool read_value(JsonReader& r, std::vector<T>& out, Width width) {
  // Elements are appended to `out` without clearing it first. Reading stops at the first failed
  // element, and end_array then runs against the failed state.
  const std::optional<char> peek = r.skip_white_space();
  if (!peek) return r.fail_at_next("EOF while parsing a value");
  if (*peek == '[') {
    r.eat();
    bool first = true;
    // The list grows only as elements arrive: no count is declared up front.
    while (true) {
      const JsonReader::Next next = r.next_element(first);
      if (next != JsonReader::Next::Item) break;
      T element{};
      if (!read_value(r, element, width)) break;
      out.push_back(std::move(element));
    }
    r.end_array();
  } else {
    r.fail_invalid_type("a sequence");
  }
  r.place_error();
  return !r.failed();
}

// --- Records ------------------------------------------------------------------------------

template <typename R>
bool read_object(JsonReader& r, R& out, const RecordRules<R>& rules) {
  // Keys may come in any order. seen marks each table row, so a repeated key fails with "duplicate
  // field `x`" even when the first value read fine.
  std::vector<bool> seen(rules.fields.size(), false);
  bool first = true;
  std::string key;
  while (true) {
    const JsonReader::Next next = r.next_key(first, key);
    if (next == JsonReader::Next::Failed) return false;
    if (next == JsonReader::Next::End) break;
    std::size_t i = 0;
    while (i < rules.fields.size() && rules.fields[i].name != key) ++i;
    // The lookup is a linear search of the table, which is short for every record here.
    if (i == rules.fields.size()) {
      // Unknown keys are skipped with their value, however deep.
      if (!r.parse_colon() || !r.skip_value()) return false;
      continue;
    }
    if (seen[i]) {
      return r.fail_unplaced("duplicate field `" + std::string(rules.fields[i].name) + "`");
    }
    seen[i] = true;
    if (!r.parse_colon() || !rules.fields[i].read(r, out)) return false;
  }
  // Missing optional and defaulted fields keep the record's initial values.
  for (std::size_t i = 0; i < rules.fields.size(); ++i) {
    // Required rows must appear. For example, an object FieldAlias without "count" fails as
    // "missing field `count`", while a missing valid_from_year stays at its initial value.
    if (!seen[i] && rules.fields[i].need == Need::Required) {
      return r.fail_unplaced("missing field `" + std::string(rules.fields[i].name) + "`");
    }
  }
  return true;
}

template <typename R>
bool read_array(JsonReader& r, R& out, const RecordRules<R>& rules) {
  // Fields are read positionally in table order. Elements past the table's end are not read here;
  // they are left to the caller's end_array.
  bool first = true;
  for (std::size_t i = 0; i < rules.fields.size(); ++i) {
    const JsonReader::Next next = r.next_element(first);
    if (next == JsonReader::Next::Failed) return false;
    if (next == JsonReader::Next::End) {
      // A shorter array is allowed down to array_required. For example, a FieldAlias array of 3
      // elements leaves both years unset, but 2 elements fail as "invalid length 2, expected
      // struct FieldAlias with 5 elements".
      if (i < rules.array_required) {
        return r.fail_unplaced("invalid length " + std::to_string(i) + ", expected " +
                               std::string(rules.length_text));
      }
      return true;
    }
    if (!rules.fields[i].read(r, out)) return false;
  }
  return true;
}

template <Record R>
bool read_value(JsonReader& r, R& out, Width) {
  // The null pointer only selects the rules_of overload for R.
  const RecordRules<R>& rules = rules_of(static_cast<const R*>(nullptr));
  const std::optional<char> peek = r.skip_white_space();
  if (!peek) return r.fail_at_next("EOF while parsing a value");
  if (*peek == '{') {
    r.eat();
    // The bool results of read_object and read_array are not used; failure is read back from
    // r.failed() after end_object or end_array and place_error.
    read_object(r, out, rules);
    r.end_object();
  } else if (*peek == '[') {
    r.eat();
    read_array(r, out, rules);
    r.end_array();
  } else {
    r.fail_invalid_type(rules.expected);
  }
  r.place_error();
  return !r.failed();
}

// --- Field tables -------------------------------------------------------------------------

template <typename M>
struct MemberOf;
// Recovers the owning class from a member-pointer type, so a field rule's record type follows from
// the member alone.
template <typename C, typename T>
struct MemberOf<T C::*> {
  using Class = C;
};

// One instantiation per member and width, so each rule holds a plain function pointer.
template <auto Member, Width W>
bool read_member(JsonReader& r, typename MemberOf<decltype(Member)>::Class& record) {
  return read_value(r, record.*Member, W);
}

// Most counts default to the usize width; fixed 64-bit counts pass U64_WIDTH, which changes only
// the type name in messages.
template <auto Member, Width W = Width::Usize>
constexpr FieldRule<typename MemberOf<decltype(Member)>::Class> field(std::string_view name,
                                                                      Need need) {
  return {name, need, &read_member<Member, W>};
}

constexpr Need REQ = Need::Required;
constexpr Need OPT = Need::Optional;
constexpr Need DEF = Need::Defaulted;
constexpr Width U64_WIDTH = Width::U64;

using FK = FieldForeignKeyRef;
// In each table, the order of rows is the array form's element order, and the Need value rules the
// object form.
constexpr FieldRule<FK> FOREIGN_KEY_FIELDS[] = {
    field<&FK::referenced_table>("referenced_table", REQ),
    field<&FK::referenced_column>("referenced_column", REQ),
};

using FE = FieldEligibility;
constexpr FieldRule<FE> ELIGIBILITY_FIELDS[] = {
    field<&FE::resolvable>("resolvable", REQ),
    field<&FE::score>("score", REQ),
    field<&FE::reasons>("reasons", REQ),
};

using FS = FieldStats;

template <std::size_t I>
bool read_stat(JsonReader& r, FS& stats) {
  // The row is a compile-time constant, so the variant's active member pointer is picked with
  // std::get at compile time and needs no visit.
  constexpr const FieldStatsMember& row = FIELD_STATS_MEMBERS[I];
  constexpr Width width = row.width == StatWidth::U64 ? Width::U64 : Width::Usize;
  return read_value(r, stats.*std::get<row.member.index()>(row.member), width);
}

// Both ways a writer can leave out an absent statistic read back as optional, so a stats object
// with such a key missing or null leaves it unset.
constexpr Need need_of(StatPresence presence) {
  switch (presence) {
    case StatPresence::Required:
      return Need::Required;
    case StatPresence::Defaulted:
      return Need::Defaulted;
    case StatPresence::OmittedIfAbsent:
    case StatPresence::NullIfAbsent:
      return Need::Optional;
  }
  // Reached only for a presence value outside the four listed.
  return Need::Required;
}

// One rule per FIELD_STATS_MEMBERS row, in the same order, so the array form follows the table
// that the writer also walks.
constexpr auto STATS_FIELDS = []<std::size_t... I>(std::index_sequence<I...>) {
  return std::array<FieldRule<FS>, sizeof...(I)>{FieldRule<FS>{
      FIELD_STATS_MEMBERS[I].name, need_of(FIELD_STATS_MEMBERS[I].presence), &read_stat<I>}...};
}(std::make_index_sequence<FIELD_STATS_MEMBERS.size()>{});

using VC = ValueSampleCoverage;
// total_distinct_values may be null or missing in object form; in array form all four elements are
// required.
constexpr FieldRule<VC> COVERAGE_FIELDS[] = {
    field<&VC::sample_limit>("sample_limit", REQ),
    field<&VC::sampled_distinct_values>("sampled_distinct_values", REQ),
    field<&VC::total_distinct_values, U64_WIDTH>("total_distinct_values", OPT),
    field<&VC::truncated>("truncated", REQ),
};

constexpr FieldRule<ValueCount> VALUE_COUNT_FIELDS[] = {
    field<&ValueCount::value>("value", REQ),
    field<&ValueCount::count, U64_WIDTH>("count", REQ),
};

using FA = FieldAlias;
// The two year fields are optional in object form and are also the two that a 3-element array form
// may leave out.
constexpr FieldRule<FA> ALIAS_FIELDS[] = {
    field<&FA::alias>("alias", REQ),
    field<&FA::source_field>("source_field", REQ),
    field<&FA::count, U64_WIDTH>("count", REQ),
    field<&FA::valid_from_year>("valid_from_year", OPT),
    field<&FA::valid_to_year>("valid_to_year", OPT),
};

using FVA = FieldValueAliases;
constexpr FieldRule<FVA> VALUE_ALIASES_FIELDS[] = {
    field<&FVA::value>("value", REQ),
    field<&FVA::aliases>("aliases", REQ),
};

using FP = FieldProfile;
// The last two rows, value_aliases and sample_error, are the ones that the 12-element minimum of
// the array form allows to be missing.
constexpr FieldRule<FP> PROFILE_FIELDS[] = {
    field<&FP::table>("table", REQ),
    field<&FP::name>("name", REQ),
    field<&FP::data_type>("data_type", REQ),
    field<&FP::is_nullable>("is_nullable", REQ),
    field<&FP::is_primary_key>("is_primary_key", REQ),
    field<&FP::is_foreign_key>("is_foreign_key", REQ),
    field<&FP::foreign_key_ref>("foreign_key_ref", OPT),
    field<&FP::semantic_type>("semantic_type", REQ),
    field<&FP::eligibility>("eligibility", REQ),
    field<&FP::stats>("stats", REQ),
    field<&FP::coverage>("coverage", REQ),
    field<&FP::value_counts>("value_counts", REQ),
    field<&FP::value_aliases>("value_aliases", DEF),
    field<&FP::sample_error>("sample_error", OPT),
};

constexpr FieldRule<TableProfile> TABLE_FIELDS[] = {
    field<&TableProfile::name>("name", REQ),
    field<&TableProfile::fields>("fields", REQ),
};

using CC = CatalogBuildConfig;
// The five defaulted thresholds and resolver_sample_limit keep their initial values when their
// keys are missing from an object, but the array form still demands all 15 elements.
constexpr FieldRule<CC> CONFIG_FIELDS[] = {
    field<&CC::sample_limit>("sample_limit", REQ),
    field<&CC::resolver_sample_limit>("resolver_sample_limit", DEF),
    field<&CC::min_distinct_values>("min_distinct_values", REQ),
    field<&CC::category_distinct_threshold>("category_distinct_threshold", REQ),
    field<&CC::high_cardinality_threshold, U64_WIDTH>("high_cardinality_threshold", REQ),
    field<&CC::max_avg_tokens>("max_avg_tokens", REQ),
    field<&CC::max_avg_chars>("max_avg_chars", REQ),
    field<&CC::code_like_ratio_threshold>("code_like_ratio_threshold", REQ),
    field<&CC::identifier_like_ratio_threshold>("identifier_like_ratio_threshold", DEF),
    field<&CC::location_like_ratio_threshold>("location_like_ratio_threshold", DEF),
    field<&CC::entity_like_ratio_threshold>("entity_like_ratio_threshold", DEF),
    field<&CC::person_like_ratio_threshold>("person_like_ratio_threshold", DEF),
    field<&CC::named_thing_like_ratio_threshold>("named_thing_like_ratio_threshold", DEF),
    field<&CC::alias_mining_distinct_threshold>("alias_mining_distinct_threshold", REQ),
    field<&CC::continue_on_sample_error>("continue_on_sample_error", REQ),
};

constexpr FieldRule<CatalogProfile> CATALOG_FIELDS[] = {
    field<&CatalogProfile::tables>("tables", REQ),
    field<&CatalogProfile::config>("config", REQ),
};

const RecordRules<FK>& rules_of(const FK*) {
  static const RecordRules<FK> rules{"struct FieldForeignKeyRef",
                                     "struct FieldForeignKeyRef with 2 elements", 2,
                                     FOREIGN_KEY_FIELDS};
  return rules;
}
const RecordRules<FE>& rules_of(const FE*) {
  static const RecordRules<FE> rules{
      "struct FieldEligibility", "struct FieldEligibility with 3 elements", 3, ELIGIBILITY_FIELDS};
  return rules;
}
// RecordRules holds a string_view, so the computed length text needs storage that lasts as long as
// the static rules.
const RecordRules<FS>& rules_of(const FS*) {
  // Never destroyed: a thread may still read JSON while the process exits.
  static const std::string& length_text = *new std::string(
      "struct FieldStats with " + std::to_string(STATS_FIELDS.size()) + " elements");
  static const RecordRules<FS> rules{"struct FieldStats", length_text, STATS_FIELDS.size(),
                                     STATS_FIELDS};
  return rules;
}
const RecordRules<VC>& rules_of(const VC*) {
  static const RecordRules<VC> rules{"struct ValueSampleCoverage",
                                     "struct ValueSampleCoverage with 4 elements", 4,
                                     COVERAGE_FIELDS};
  return rules;
}
const RecordRules<ValueCount>& rules_of(const ValueCount*) {
  static const RecordRules<ValueCount> rules{
      "struct ValueCount", "struct ValueCount with 2 elements", 2, VALUE_COUNT_FIELDS};
  return rules;
}
const RecordRules<FA>& rules_of(const FA*) {
  // Five elements are named in the message, but three suffice because the two years are optional.
  static const RecordRules<FA> rules{"struct FieldAlias", "struct FieldAlias with 5 elements", 3,
                                     ALIAS_FIELDS};
  return rules;
}
const RecordRules<FVA>& rules_of(const FVA*) {
  static const RecordRules<FVA> rules{"struct FieldValueAliases",
                                      "struct FieldValueAliases with 2 elements", 2,
                                      VALUE_ALIASES_FIELDS};
  return rules;
}
const RecordRules<FP>& rules_of(const FP*) {
  // Requires 12 of the 14 elements, matching the two trailing non-required rows of the table.
  static const RecordRules<FP> rules{"struct FieldProfile", "struct FieldProfile with 14 elements",
                                     12, PROFILE_FIELDS};
  return rules;
}
const RecordRules<TableProfile>& rules_of(const TableProfile*) {
  static const RecordRules<TableProfile> rules{
      "struct TableProfile", "struct TableProfile with 2 elements", 2, TABLE_FIELDS};
  return rules;
}
const RecordRules<CC>& rules_of(const CC*) {
  // The array form requires all 15 elements even though the object form defaults six keys.
  static const RecordRules<CC> rules{
      "struct CatalogBuildConfig", "struct CatalogBuildConfig with 15 elements", 15, CONFIG_FIELDS};
  return rules;
}
// The messages name the record as the snapshot format does (doc/catalog_snapshot_format.md), so
// they stay the same whatever the C++ type is called.
const RecordRules<CatalogProfile>& rules_of(const CatalogProfile*) {
  static const RecordRules<CatalogProfile> rules{
      "struct DatasetCatalog", "struct DatasetCatalog with 2 elements", 2, CATALOG_FIELDS};
  return rules;
}

}  // namespace

CatalogResult<CatalogProfile> read_catalog_json(std::string_view text) {
  JsonReader reader(text);
  CatalogProfile catalog;
  // end_of_text fails when anything other than white space follows the record, so trailing text is
  // refused with its position.
  if (!read_value(reader, catalog, Width::Usize) || !reader.end_of_text()) {
    return std::unexpected(CatalogError::json(reader.error_text()));
  }
  return catalog;
}

}  // namespace korrimel::catalog
