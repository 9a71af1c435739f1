// The synthetic company names of the resolver benchmarks (2-5 words of syllables or common
// words, a legal suffix, some codes, years and aliases, ~1% repeated texts) and query sets drawn
// from them, with one pipeline per vocabulary size built on first use.
#pragma once

#include <algorithm>
#include <chrono>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "korrimel/core/pipeline/resolve.h"
#include "pipeline/variant_index.h"

namespace korrimel::core::bench {

using Clock = std::chrono::steady_clock;

// Each of the 24 syllables starts with a lowercase ASCII letter, so the word generator can
// capitalise a word by subtracting 32 from its first byte.
inline constexpr const char* SYLLABLES[] = {"ka",  "lo",  "mer", "vin", "sa",  "tor", "de",  "bri",
                                            "ul",  "fen", "ga",  "ro",  "nis", "pa",  "qua", "zel",
                                            "ben", "cor", "dal", "mi",  "str", "on",  "wes", "ix"};
// Any word of a name except the suffix is taken from here with a chance of 1 in 8; every
// common-word query also opens with one of these.
inline constexpr const char* COMMON_WORDS[] = {"Global", "International", "Trading", "Holdings",
                                               "Group",  "Services",      "Systems", "National"};
// The last word of every generated name comes from here unless the one-in-three draw has already
// forced "Inc".
inline constexpr const char* SUFFIXES[] = {"Inc", "LLC", "Ltd", "GmbH", "Corp", "PLC", "Co"};

// Each of the five query lists gets exactly 2000 texts, drawn after all entries exist.
struct Vocabulary {
  std::vector<PipelineEntry> entries;
  std::vector<std::string> exact_queries;
  std::vector<std::string> variant_queries;
  std::vector<std::string> fuzzy_queries;
  std::vector<std::string> common_word_queries;
  std::vector<std::string> abstaining_queries;
};

// Edits land only at positions 1 to size-2 and are skipped when they touch a space, so a skipped
// edit still counts and the text may come back unchanged; texts of 4 or fewer bytes are never
// edited. A deletion shortens the text before the second edit picks its position.
inline std::string typo(std::string text, std::mt19937& random) {
  // One or two edits on letters: substitution, deletion or transposition.
  const int edits = 1 + int(random() % 2);
  for (int e = 0; e < edits && text.size() > 4; ++e) {
    std::size_t at = 1 + random() % (text.size() - 2);
    if (text[at] == ' ' || text[at - 1] == ' ' || text[at + 1] == ' ') continue;
    switch (random() % 3) {
      case 0:
        text[at] = char('a' + random() % 26);
        break;
      case 1:
        text.erase(at, 1);
        break;
      default:
        std::swap(text[at], text[at + 1]);
        break;
    }
  }
  return text;
}

inline Vocabulary make_vocabulary(std::size_t count) {
  // A fixed seed makes each count give the same vocabulary on every run, and since entry i's draws
  // do not depend on count, a smaller vocabulary's entries are a prefix of a larger one's.
  std::mt19937 random(20261214);
  auto word = [&] {
    std::string w;
    // 2 to 4 syllables per word.
    const int syllables = 2 + int(random() % 3);
    for (int s = 0; s < syllables; ++s) w += SYLLABLES[random() % std::size(SYLLABLES)];
    w[0] = char(w[0] - 32);
    return w;
  };
  Vocabulary v;
  v.entries.reserve(count);
  // Holds only names whose suffix was forced to "Inc"; names that drew "Inc" from SUFFIXES are not
  // listed.
  std::vector<std::string> with_inc;
  for (std::size_t i = 0; i < count; ++i) {
    // entries holds exactly i items here, so the index picks any earlier entry, aliases included,
    // and only once more than 101 exist.
    if (i > 100 && random() % 100 == 0) {  // ~1% repeated texts
      v.entries.push_back(v.entries[random() % i]);
      continue;
    }
    std::string name;
    // words counts the suffix, so 1 to 4 name words come before it.
    const int words = 2 + int(random() % 4);
    for (int w = 0; w < words - 1; ++w) {
      if (!name.empty()) name += ' ';
      name += (random() % 8 == 0) ? COMMON_WORDS[random() % std::size(COMMON_WORDS)] : word();
    }
    // One in ten names gets a code such as "KB-4821" (two capitals, a dash, 1000 to 9999), one in
    // ten a year from 1950 to 2024.
    const unsigned roll = random() % 10;
    if (roll == 0) {
      name += " " + std::string(1, char('A' + random() % 26)) + char('A' + random() % 26) + "-" +
              std::to_string(1000 + random() % 9000);
    } else if (roll == 1) {
      name += " " + std::to_string(1950 + random() % 75);
    }
    const bool inc = random() % 3 == 0;
    name += " ";
    name += inc ? "Inc" : SUFFIXES[random() % std::size(SUFFIXES)];
    if (inc) with_inc.push_back(name);
    std::vector<std::string> aliases;
    if (random() % 5 == 0) aliases.push_back(word() + " " + word());
    v.entries.push_back({name, std::move(aliases)});
  }
  for (int q = 0; q < 2000; ++q) {
    const std::string& value = v.entries[random() % v.entries.size()].value;
    v.exact_queries.push_back(value);
    v.fuzzy_queries.push_back(typo(value, random));
    // Drops the trailing "Inc" (3 bytes) and appends the long form, e.g. "Kalo Vin Inc" becomes
    // "Kalo Vin Incorporated".
    std::string inc = with_inc[random() % with_inc.size()];
    v.variant_queries.push_back(inc.substr(0, inc.size() - 3) + "Incorporated");
    // The first word of another name, misspelled, after a common word; that first word may itself
    // be a common word.
    const std::string other = v.entries[random() % v.entries.size()].value;
    v.common_word_queries.push_back(std::string(COMMON_WORDS[random() % std::size(COMMON_WORDS)]) +
                                    " " + typo(other.substr(0, other.find(' ')), random));
    // Letters the names never use, no digits: nothing but the fuzzy search can answer, and the
    // guards refuse whatever it finds.
    std::string nonsense;
    // Two 5-letter words, separated by one space.
    for (int w = 0; w < 2; ++w) {
      if (w) nonsense += ' ';
      for (int c = 0; c < 5; ++c) nonsense += "hjkqwxyz"[random() % 8];
    }
    v.abstaining_queries.push_back(nonsense);
  }
  return v;
}

inline const Vocabulary& vocabulary(std::size_t count) {
  // std::map nodes do not move, so references handed out stay valid when later counts are added.
  static std::map<std::size_t, Vocabulary> cache;
  auto found = cache.find(count);
  if (found == cache.end()) found = cache.emplace(count, make_vocabulary(count)).first;
  return found->second;
}

inline const MappingPipeline& pipeline(std::size_t count) {
  static std::map<std::size_t, MappingPipeline> cache;
  auto found = cache.find(count);
  if (found == cache.end()) {
    found = cache
                .emplace(count, build_mapping_pipeline(vocabulary(count).entries,
                                                       *check_pipeline_settings({})))
                .first;
    // The variant index is built here, once per count, so every later caller gets a pipeline that
    // already has it.
    ensure_variant_index(PipelineStateAccess::state(found->second));
  }
  return found->second;
}

inline double seconds_since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace korrimel::core::bench
