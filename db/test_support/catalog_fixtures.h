// Catalog records and JSON texts shared by the catalog model tests and the catalog fuzz seeds.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "korrimel/catalog/models/records.h"

namespace korrimel::catalog::testing {

// The builders' default settings, exactly as written.
inline constexpr std::string_view DEFAULT_CONFIG_JSON =
    R"({"sample_limit":1000,"resolver_sample_limit":25000,"min_distinct_values":1,)"
    R"("category_distinct_threshold":64,"high_cardinality_threshold":10000,"max_avg_tokens":8.0,)"
    R"("max_avg_chars":80.0,"code_like_ratio_threshold":0.6,"identifier_like_ratio_threshold":0.8,)"
    R"("location_like_ratio_threshold":0.8,"entity_like_ratio_threshold":0.6,)"
    R"("person_like_ratio_threshold":0.8,"named_thing_like_ratio_threshold":0.75,)"
    R"("alias_mining_distinct_threshold":256,"continue_on_sample_error":true})";

// A stats object holding only the required keys and a few optional ones.
inline constexpr std::string_view STATS_JSON =
    R"({"sampled_distinct_values":2,"total_distinct_values":2,"sampled_value_row_count":5,)"
    R"("max_value_count":3,"max_value_frequency":0.6,"row_count":5,"truncated":false,)"
    R"("high_cardinality":false,"avg_chars":4.5,"min_chars":3,"max_chars":6,"avg_tokens":1.0,)"
    R"("code_like_ratio":0.0,"empty_value_count":0})";

// A coverage object that agrees with STATS_JSON: 2 distinct values sampled of 2, as the two
// default value_counts entries hold.
inline constexpr std::string_view COVERAGE_JSON =
    R"({"sample_limit":1000,"sampled_distinct_values":2,"total_distinct_values":2,"truncated":false})";

// Replaces only the first occurrence of from; text without it comes back unchanged, so
// replaced("a,a", "a", "b") gives "b,a".
inline std::string replaced(std::string_view text, std::string_view from, std::string_view to) {
  std::string out(text);
  const std::size_t at = out.find(from);
  if (at != std::string::npos) out.replace(at, from.size(), to);
  return out;
}

using KeyOverride = std::pair<std::string_view, std::optional<std::string>>;

// A field profile object: the standard keys with `overrides` applied in order (a new value, or
// std::nullopt to drop the key); keys not among the standard ones are appended.
inline std::string field_json(std::initializer_list<KeyOverride> overrides) {
  // A vector rather than a map keeps the standard keys in this order in the output.
  std::vector<std::pair<std::string, std::string>> keys = {
      {"table", R"("t")"},
      {"name", R"("n")"},
      {"data_type", R"("TEXT")"},
      {"is_nullable", "true"},
      {"is_primary_key", "false"},
      {"is_foreign_key", "false"},
      {"foreign_key_ref", "null"},
      {"semantic_type", R"("Code")"},
      {"eligibility", R"({"resolvable":true,"score":0.5,"reasons":["a"]})"},
      {"stats", std::string(STATS_JSON)},
      {"coverage", std::string(COVERAGE_JSON)},
      {"value_counts", R"([{"value":"x","count":3},{"value":"yy","count":2}])"},
  };
  // Overrides apply in order, each to the result so far, so a key that is dropped and then set
  // again is appended at the end.
  for (const auto& [key, value] : overrides) {
    auto it = keys.begin();
    while (it != keys.end() && it->first != key) ++it;
    if (it == keys.end()) {
      // Dropping a key that is not present does nothing.
      if (value) keys.emplace_back(std::string(key), *value);
    } else if (value) {
      it->second = *value;
    } else {
      keys.erase(it);
    }
  }
  // Values go in verbatim, so an override must already be JSON text; a string needs its own
  // quotes, as the default "t" has.
  std::string out = "{";
  for (const auto& [key, value] : keys) {
    // A comma precedes every key but the first, since out holds more than "{" only after one key
    // is written.
    if (out.size() > 1) out += ',';
    out += '"' + key + "\":" + value;
  }
  return out + "}";
}

// A catalog of one table "t" holding one field, with the default settings.
inline std::string catalog_with_field(std::initializer_list<KeyOverride> overrides) {
  // The table is named "t", as the default field's table key is, so overriding that key makes the
  // two disagree.
  return R"({"tables":[{"name":"t","fields":[)" + field_json(overrides) + R"(]}],"config":)" +
         std::string(DEFAULT_CONFIG_JSON) + "}";
}

// No tables, so only the config object is in play.
inline std::string catalog_with_config(std::string_view config) {
  return R"({"tables":[],"config":)" + std::string(config) + "}";
}

// A field that was profiled but not sampled (a primary key, say).
inline FieldProfile unsampled_field(std::string table, std::string name) {
  FieldProfile f;
  f.table = std::move(table);
  f.name = std::move(name);
  f.data_type = "INTEGER";
  f.is_primary_key = true;
  f.semantic_type = SemanticType::Identifier;
  // Not resolvable, a score of 0 and the single reason primary_key.
  f.eligibility = {false, 0.0, {"primary_key"}};
  // Four rows, none null or empty, yet no distinct values counted.
  f.stats.total_distinct_values = 0;
  f.stats.row_count = 4;
  f.stats.null_count = 0;
  f.stats.empty_row_count = 0;
  f.stats.non_empty_row_count = 4;
  f.stats.null_rate = 0.0;
  f.stats.empty_rate = 0.0;
  f.coverage = {1000, 0, 0, false};
  return f;
}

// A catalog that exercises every field of every record: present and absent optionals,
// aliases with and without years, a foreign key, a tolerated sample error, awkward texts and
// doubles whose digits are easy to get wrong.
inline CatalogProfile rich_catalog() {
  CatalogProfile catalog;

  FieldProfile country;
  country.table = "countries";
  country.name = "name";
  country.data_type = "TEXT";
  country.is_nullable = true;
  country.semantic_type = SemanticType::Location;
  country.eligibility = {true, 1.0 / 3.0, {"location_name", "alias_collisions"}};
  FieldStats& s = country.stats;
  s.sampled_distinct_values = 3;
  s.total_distinct_values = 3;
  s.sampled_value_row_count = 7;
  s.max_value_count = 4;
  s.max_value_frequency = 4.0 / 7.0;
  s.singleton_value_ratio = 0.1;
  s.row_count = 9;
  s.null_count = 1;
  s.empty_row_count = 1;
  s.non_empty_row_count = 7;
  s.null_rate = 1.0 / 9.0;
  s.empty_rate = 1e-6;
  s.uniqueness_ratio = 1.0;
  s.truncated = true;
  s.high_cardinality = false;
  s.avg_chars = 12.5;
  s.min_chars = 1;
  // Extremes in the stats: the largest 64-bit unsigned value, then below it the smallest positive
  // subnormal double, the largest finite double and negative zero.
  s.max_chars = 18446744073709551615ULL;
  s.avg_tokens = 1e16;
  s.boolean_like_ratio = 5e-324;
  s.numeric_like_ratio = 1.7976931348623157e308;
  s.temporal_like_ratio = -0.0;
  s.code_like_ratio = 0.00001;
  s.identifier_like_ratio = 1000000000000000.0;
  s.location_like_ratio = 0.8;
  s.entity_like_ratio = 1.5e-7;
  s.person_like_ratio = 0.75;
  s.named_thing_like_ratio = 123456.789;
  s.normalized_collision_count = 1;
  s.normalized_collision_value_count = 2;
  s.max_normalized_collision_size = 2;
  s.token_signature_collision_count = 3;
  s.token_signature_collision_value_count = 4;
  s.max_token_signature_collision_size = 5;
  s.alias_collision_count = 6;
  s.alias_collision_value_count = 7;
  s.max_alias_collision_size = 8;
  s.empty_value_count = 1;
  country.coverage = {1000, 3, 3, true};
  // The second value mixes quotes, a backslash, a tab and escaped bytes; the third is spaces only.
  country.value_counts = {{"Côte d'Ivoire", 4}, {"say \"hi\"\\\t\x01/\x7f", 2}, {"  ", 1}};
  // The two optional members of the aliases run through absent, -5 and both ends of the 32-bit int
  // range, and the spaces-only value gets an empty alias list.
  country.value_aliases = {
      {"Côte d'Ivoire",
       {{"Ivory Coast", "location_exonym", 3, std::nullopt, std::nullopt},
        {"CI", "metadata", 1, -5, 2147483647},
        {"RCI", "code", 2, std::nullopt, -2147483647 - 1}}},
      {"  ", {}},
  };

  // Reuses the unsampled builder, then turns the primary key into a foreign key to cities.id.
  FieldProfile capital = unsampled_field("countries", "capital_id");
  capital.is_primary_key = false;
  capital.is_foreign_key = true;
  capital.foreign_key_ref = FieldForeignKeyRef{"cities", "id"};

  FieldProfile broken = unsampled_field("cities", "notes");
  broken.is_primary_key = false;
  broken.semantic_type = SemanticType::Unknown;
  // The reason embeds the same text as sample_error, the tolerated error this catalog records.
  broken.eligibility = {false, 0.0, {"sample_error:query error: disk I/O error"}};
  // Resetting these leaves those optional stats absent, unlike the zeros that unsampled_field
  // sets.
  broken.stats.row_count.reset();
  broken.stats.null_count.reset();
  broken.stats.null_rate.reset();
  broken.sample_error = "query error: disk I/O error";

  FieldProfile city_name;
  city_name.table = "cities";
  city_name.name = "name";
  city_name.semantic_type = SemanticType::EntityName;
  city_name.eligibility = {true, 0.9, {}};
  city_name.stats.sampled_distinct_values = 1;
  // No distinct total, so this field has a sample whose total is unknown.
  city_name.coverage = {1000, 1, std::nullopt, false};
  city_name.value_counts = {{"Abidjan", 1}};

  catalog.tables.push_back({"countries", {country, capital}});
  // countries has two fields, cities three and empty none, so a table without fields is covered
  // too.
  catalog.tables.push_back({"cities", {unsampled_field("cities", "id"), broken, city_name}});
  catalog.tables.push_back({"empty", {}});
  // These settings differ from DEFAULT_CONFIG_JSON, including a resolver sample limit of 0 and
  // continue_on_sample_error switched off.
  catalog.config.sample_limit = 7;
  catalog.config.resolver_sample_limit = 0;
  catalog.config.max_avg_tokens = 0.1;
  catalog.config.continue_on_sample_error = false;
  return catalog;
}

}  // namespace korrimel::catalog::testing
