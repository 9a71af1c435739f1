// Random catalogs and texts over a small pool of words, for the tests that check the span search's
// shortcuts against the search written out step by step: values of one to four words, some
// mistyped, some with aliases, and fields whose gates differ in their settings.
#pragma once

#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "korrimel/catalog/resolve/catalog.h"
#include "korrimel/core/pipeline/pipeline.h"
#include "resolve_evidence_fixture.h"
#include "runtime/resolver_field.h"
#include "runtime_fixtures.h"

namespace korrimel::catalog::testing {

inline const std::vector<std::string>& random_words() {
  static const std::vector<std::string> words{
      "harbor",  "view",  "north",   "gate",   "mill",        "creek",         "stone",   "bridge",
      "saint",   "maren", "kestrel", "velora", "ostrander",   "quill",         "amber",   "lantern",
      "the",     "of",    "and",     "co",     "east",        "dalby",         "fenwick", "brae",
      "orchard", "ridge", "ivo",     "ltd",    "caf\xc3\xa9", "r\xc3\xa9gion", "a",       "b"};
  return words;
}

inline std::string random_word(std::mt19937& random) {
  const std::vector<std::string>& words = random_words();
  std::string word = words[std::uniform_int_distribution<std::size_t>(0, words.size() - 1)(random)];
  // Now and then one letter dropped, doubled or swapped, as people type.
  if (word.size() > 3 && std::uniform_int_distribution<int>(0, 5)(random) == 0) {
    const std::size_t at = std::uniform_int_distribution<std::size_t>(1, word.size() - 2)(random);
    if (static_cast<unsigned char>(word[at]) < 0x80 &&
        static_cast<unsigned char>(word[at + 1]) < 0x80) {
      switch (std::uniform_int_distribution<int>(0, 2)(random)) {
        case 0:
          word.erase(at, 1);
          break;
        case 1:
          word.insert(at, 1, word[at]);
          break;
        default:
          std::swap(word[at], word[at + 1]);
      }
    }
  }
  return word;
}

inline std::string random_words_text(std::mt19937& random, std::size_t least, std::size_t most) {
  const std::size_t count = std::uniform_int_distribution<std::size_t>(least, most)(random);
  std::string text;
  for (std::size_t i = 0; i < count; ++i) {
    if (i) text += ' ';
    std::string word = random_word(random);
    // One word in four capitalized, as names are written.
    if (std::uniform_int_distribution<int>(0, 3)(random) == 0 && word[0] >= 'a' && word[0] <= 'z')
      word[0] = static_cast<char>(word[0] - 'a' + 'A');
    text += word;
  }
  return text;
}

// A word of the crowded field: its stem and two letters ('velorqk'), so that many of them share
// the stem's keys.
inline std::string crowded_word(std::mt19937& random) {
  const auto letter = [&] {
    return static_cast<char>('a' + std::uniform_int_distribution<int>(0, 25)(random));
  };
  return std::string("velor") + letter() + letter();
}

// Whether a random catalog also holds a field of sixty words of one stem (crowded_word).
enum class CrowdedField { No, Yes };

// Two to five fields of three to twelve values each, a third of them with aliases; one field in
// four has a gate of other settings: a lower or higher threshold, no token test, or none at all.
inline Catalog random_catalog(std::mt19937& random, CrowdedField crowded = CrowdedField::No) {
  const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n)(random); };
  const int field_count = 2 + pick(3);
  std::vector<FieldProfile> profiles;
  std::vector<FieldResolverRecord> resolvers;
  for (int f = 0; f < field_count; ++f) {
    const std::string name = "field" + std::to_string(f);
    std::vector<std::string> values;
    std::vector<core::PipelineEntry> entries;
    const bool stems = crowded == CrowdedField::Yes && f == 0;
    const int value_count = stems ? 60 : 3 + pick(9);
    for (int v = 0; v < value_count; ++v) {
      std::string value = stems ? crowded_word(random) : random_words_text(random, 1, 4);
      std::vector<std::string> aliases;
      if (pick(2) == 0) aliases.push_back(random_words_text(random, 1, 3));
      if (pick(5) == 0) aliases.push_back(std::string(1, value[0]) + "x" + std::to_string(v));
      values.push_back(value);
      entries.push_back({std::move(value), std::move(aliases)});
    }
    core::PipelineSettings settings;
    switch (pick(7)) {
      case 0:
        settings.abstention.min_fuzzy_token_similarity = 0.6;
        break;
      case 1:
        settings.abstention.min_fuzzy_token_similarity = 0.95;
        break;
      case 2:
        settings.abstention.require_meaningful_token_evidence = false;
        break;
      case 3:
        settings.abstention.enabled = false;
        break;
      default:
        break;
    }
    profiles.push_back(typed_field("items", name, values, SemanticType::EntityName));
    FieldResolverRecord record;
    record.table = "items";
    record.field = name;
    record.pipeline = core::build_mapping_pipeline(std::move(entries), settings);
    record.value_count = record.pipeline.value_count();
    resolvers.push_back(std::move(record));
  }
  std::vector<TableProfile> tables{table_profile("items", std::move(profiles))};
  return assembled_catalog(indexed_catalog(std::move(tables), std::move(resolvers)));
}

// Every text a fuzzy candidate of the fields may be reported under, for spans made of them.
inline std::vector<std::string> reported_texts(const std::vector<ResolverField>& fields) {
  std::vector<std::string> texts;
  for (const ResolverField& field : fields)
    field.pipeline->visit_reported_texts([&](std::string_view text) { texts.emplace_back(text); });
  return texts;
}

// A span of one to six words of the pool.
inline std::string random_span(std::mt19937& random) { return random_words_text(random, 1, 6); }

}  // namespace korrimel::catalog::testing
