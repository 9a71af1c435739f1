// Writing the catalog record as compact JSON: keys in declared order, no white space.
#include <cmath>
#include <type_traits>
#include <variant>

#include "json/catalog_json.h"
#include "json/json_text.h"
#include "korrimel/catalog/models/field_stats_members.h"
#include "korrimel/core/unicode.h"

namespace korrimel::catalog {
namespace {

// Appends JSON to `out` as it goes. Problems are only recorded, and writing continues, so a single
// pass finds the first non-finite number and the first bad text.
class Writer {
 public:
  std::string out;
  // The first plain double found non-finite, as "struct X field `y`"; such a value would be
  // written as null and make the text unreadable.
  std::string non_finite_field;
  // The first text found not to be UTF-8, as "`key`: {fault}"; the reader refuses such bytes.
  std::string invalid_text;

  // open and close track whether a comma is due. close leaves first_ false, so the enclosing
  // object puts a comma before its next key.
  void open() {
    out += '{';
    first_ = true;
  }
  void close() {
    out += '}';
    first_ = false;
  }

  void key(std::string_view name) {
    if (!first_) out += ',';
    first_ = false;
    json_text::append_string(out, name);
    out += ':';
  }

  void put(std::string_view name, std::string_view text) {
    key(name);
    string(name, text);
  }
  // A string value, or an element of the list under `name`.
  void string(std::string_view name, std::string_view text) {
    if (invalid_text.empty()) {
      if (const auto fault = core::find_utf8_fault(text))
        invalid_text = "`" + std::string(name) + "`: " + core::utf8_fault_text(*fault);
    }
    json_text::append_string(out, text);
  }
  // Without this overload a string literal would convert to bool and pick the bool overload
  // instead of the string_view one.
  void put(std::string_view name, const char* text) { put(name, std::string_view(text)); }
  void put(std::string_view name, bool flag) {
    key(name);
    out += flag ? "true" : "false";
  }
  void put(std::string_view name, std::uint64_t number) {
    key(name);
    out += std::to_string(number);
  }
  void put(std::string_view name, std::int32_t year) {
    key(name);
    out += std::to_string(year);
  }
  // `record` and `name` only build the message. For example, a NaN score gives "struct
  // FieldEligibility field `score`".
  void put_double(std::string_view record, std::string_view name, double number) {
    if (!std::isfinite(number) && non_finite_field.empty()) {
      non_finite_field = "struct " + std::string(record) + " field `" + std::string(name) + "`";
    }
    key(name);
    json_text::append_number(out, number);
  }
  // An optional value left out entirely when absent.
  template <typename T>
  void put_if(std::string_view name, const std::optional<T>& value) {
    if (!value) return;
    if constexpr (std::is_same_v<T, double>) {
      key(name);
      json_text::append_number(out, *value);
    } else {
      put(name, *value);
    }
  }
  // An optional count written as null when absent.
  void put_or_null(std::string_view name, const std::optional<std::uint64_t>& value) {
    if (value) {
      put(name, *value);
    } else {
      key(name);
      out += "null";
    }
  }

  // Elements are written without keys, with commas placed here. first_ is left false so the object
  // continues with a comma after the list.
  template <typename T, typename WriteElement>
  void put_list(std::string_view name, const std::vector<T>& list, WriteElement write_element) {
    key(name);
    out += '[';
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (i > 0) out += ',';
      write_element(list[i]);
    }
    out += ']';
    first_ = false;
  }

 private:
  bool first_ = true;
};

void write(Writer& w, const FieldForeignKeyRef& ref) {
  w.open();
  w.put("referenced_table", ref.referenced_table);
  w.put("referenced_column", ref.referenced_column);
  w.close();
}

void write(Writer& w, const FieldEligibility& eligibility) {
  w.open();
  w.put("resolvable", eligibility.resolvable);
  w.put_double("FieldEligibility", "score", eligibility.score);
  w.put_list("reasons", eligibility.reasons,
             [&](const std::string& reason) { w.string("reasons", reason); });
  w.close();
}

void write(Writer& w, const FieldStats& s) {
  w.open();
  // Walks the same member table as the reader, so the object's key order matches the array order
  // the reader expects.
  for (const FieldStatsMember& row : FIELD_STATS_MEMBERS) {
    std::visit(
        [&]<typename T>(T FieldStats::* member) {
          const T& value = s.*member;
          if constexpr (std::is_same_v<T, double>) {
            w.put_double("FieldStats", row.name, value);
          } else if constexpr (std::is_same_v<T, std::optional<std::uint64_t>>) {
            // NullIfAbsent counts keep their key with null, while other optional counts disappear
            // when absent; the reader treats both as optional.
            if (row.presence == StatPresence::NullIfAbsent) {
              w.put_or_null(row.name, value);
            } else {
              w.put_if(row.name, value);
            }
          } else if constexpr (std::is_same_v<T, std::optional<double>>) {
            w.put_if(row.name, value);
          } else {
            w.put(row.name, value);
          }
        },
        row.member);
  }
  w.close();
}

void write(Writer& w, const ValueSampleCoverage& c) {
  w.open();
  w.put("sample_limit", c.sample_limit);
  w.put("sampled_distinct_values", c.sampled_distinct_values);
  w.put_or_null("total_distinct_values", c.total_distinct_values);
  w.put("truncated", c.truncated);
  w.close();
}

void write(Writer& w, const ValueCount& v) {
  w.open();
  w.put("value", v.value);
  w.put("count", v.count);
  w.close();
}

void write(Writer& w, const FieldAlias& a) {
  w.open();
  w.put("alias", a.alias);
  w.put("source_field", a.source_field);
  w.put("count", a.count);
  w.put_if("valid_from_year", a.valid_from_year);
  w.put_if("valid_to_year", a.valid_to_year);
  w.close();
}

void write(Writer& w, const FieldValueAliases& v) {
  w.open();
  w.put("value", v.value);
  w.put_list("aliases", v.aliases, [&](const FieldAlias& a) { write(w, a); });
  w.close();
}

void write(Writer& w, const FieldProfile& f) {
  w.open();
  w.put("table", f.table);
  w.put("name", f.name);
  w.put("data_type", f.data_type);
  w.put("is_nullable", f.is_nullable);
  w.put("is_primary_key", f.is_primary_key);
  w.put("is_foreign_key", f.is_foreign_key);
  // The foreign key reference is always written, as an object or as null.
  w.key("foreign_key_ref");
  if (f.foreign_key_ref) {
    write(w, *f.foreign_key_ref);
  } else {
    w.out += "null";
  }
  // Written as the plain name string, which is one of the two forms the SemanticType reader
  // accepts.
  w.put("semantic_type", semantic_type_name(f.semantic_type));
  w.key("eligibility");
  write(w, f.eligibility);
  w.key("stats");
  write(w, f.stats);
  w.key("coverage");
  write(w, f.coverage);
  w.put_list("value_counts", f.value_counts, [&](const ValueCount& v) { write(w, v); });
  // An empty alias list is left out; the reader's defaulted rule for this key restores it as
  // empty.
  if (!f.value_aliases.empty()) {
    w.put_list("value_aliases", f.value_aliases, [&](const FieldValueAliases& v) { write(w, v); });
  }
  w.put_if("sample_error", f.sample_error);
  w.close();
}

void write(Writer& w, const TableProfile& t) {
  w.open();
  w.put("name", t.name);
  w.put_list("fields", t.fields, [&](const FieldProfile& f) { write(w, f); });
  w.close();
}

void write(Writer& w, const CatalogBuildConfig& c) {
  // The lambda tags every threshold with the record name for the non-finite message. For example,
  // a NaN max_avg_tokens gives "cannot write a non-finite number in struct CatalogBuildConfig
  // field `max_avg_tokens`".
  auto threshold = [&](std::string_view name, double value) {
    w.put_double("CatalogBuildConfig", name, value);
  };
  w.open();
  w.put("sample_limit", c.sample_limit);
  w.put("resolver_sample_limit", c.resolver_sample_limit);
  w.put("min_distinct_values", c.min_distinct_values);
  w.put("category_distinct_threshold", c.category_distinct_threshold);
  w.put("high_cardinality_threshold", c.high_cardinality_threshold);
  threshold("max_avg_tokens", c.max_avg_tokens);
  threshold("max_avg_chars", c.max_avg_chars);
  threshold("code_like_ratio_threshold", c.code_like_ratio_threshold);
  threshold("identifier_like_ratio_threshold", c.identifier_like_ratio_threshold);
  threshold("location_like_ratio_threshold", c.location_like_ratio_threshold);
  threshold("entity_like_ratio_threshold", c.entity_like_ratio_threshold);
  threshold("person_like_ratio_threshold", c.person_like_ratio_threshold);
  threshold("named_thing_like_ratio_threshold", c.named_thing_like_ratio_threshold);
  w.put("alias_mining_distinct_threshold", c.alias_mining_distinct_threshold);
  w.put("continue_on_sample_error", c.continue_on_sample_error);
  w.close();
}

}  // namespace

CatalogResult<std::string> write_catalog_json(const CatalogProfile& catalog) {
  Writer w;
  w.open();
  w.put_list("tables", catalog.tables, [&](const TableProfile& t) { write(w, t); });
  w.key("config");
  write(w, catalog.config);
  w.close();
  // The non-finite fault is reported before the UTF-8 fault when both occur. On either fault the
  // text already built is discarded.
  if (!w.non_finite_field.empty()) {
    return std::unexpected(
        CatalogError::json("cannot write a non-finite number in " + w.non_finite_field));
  }
  if (!w.invalid_text.empty()) {
    return std::unexpected(
        CatalogError::json("cannot write a string that is not valid UTF-8 at " + w.invalid_text));
  }
  return std::move(w.out);
}

}  // namespace korrimel::catalog
