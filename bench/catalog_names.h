// The records catalog of the catalog benchmarks, drawn from catalog_names.txt (which says how):
// 10 name columns of 5,000 distinct multi-word names, the same names that catalog_names.py draws
// for the Python benchmark, so that the figures of both sides are of one catalog. Also the
// ordinary words of request sentences and a one-letter typo.
#pragma once

#include <cctype>
#include <cstdint>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace korrimel::bench {

inline constexpr std::size_t VALUES_PER_COLUMN = 5000;

class SplitMix64 {
 public:
  explicit SplitMix64(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  std::size_t below(std::size_t n) { return static_cast<std::size_t>(next() % n); }

 private:
  std::uint64_t state_;
};

struct NameTable {
  std::vector<std::pair<std::string, std::vector<std::string>>> columns;  // name, templates
  std::map<std::string, std::vector<std::string>> lists;
};

inline std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

inline NameTable read_name_table() {
  std::ifstream in(KORRIMEL_BENCH_DIR "/catalog_names.txt");
  if (!in) throw std::runtime_error("cannot read " KORRIMEL_BENCH_DIR "/catalog_names.txt");
  NameTable table;
  for (std::string line; std::getline(in, line);) {
    line = trimmed(line);
    if (line.empty() || line[0] == '#') continue;
    const auto space = line.find(' ');
    const auto colon = line.find(':');
    const std::string name = line.substr(space + 1, colon - space - 1);
    std::istringstream body(line.substr(colon + 1));
    if (line.starts_with("column ")) {
      std::vector<std::string> templates;
      for (std::string t; std::getline(body, t, '|');) templates.push_back(trimmed(t));
      table.columns.emplace_back(name, std::move(templates));
    } else {
      for (std::string word; body >> word;) table.lists[name].push_back(word);
    }
  }
  return table;
}

struct NameColumn {
  std::string name;
  std::vector<std::string> values;  // distinct, in the order drawn
};

// Each {list} of the template replaced by a word of that list, from left to right.
inline std::string fill(const std::string& pattern, const NameTable& table, SplitMix64& random) {
  std::string out;
  for (std::size_t at = 0; at < pattern.size();) {
    const auto open = pattern.find('{', at);
    if (open == std::string::npos) {
      out += pattern.substr(at);
      break;
    }
    const auto close = pattern.find('}', open);
    const std::vector<std::string>& words =
        table.lists.at(pattern.substr(open + 1, close - open - 1));
    out += pattern.substr(at, open - at) + words[random.below(words.size())];
    at = close + 1;
  }
  return out;
}

inline std::vector<NameColumn> catalog_columns(std::size_t count = VALUES_PER_COLUMN) {
  const NameTable table = read_name_table();
  std::vector<NameColumn> columns;
  for (std::size_t c = 0; c < table.columns.size(); ++c) {
    const auto& [name, templates] = table.columns[c];
    SplitMix64 random(1000 + c);
    NameColumn column{name, {}};
    std::unordered_set<std::string> seen;
    while (column.values.size() < count) {
      std::string value = fill(templates[random.below(templates.size())], table, random);
      if (seen.insert(value).second) column.values.push_back(std::move(value));
    }
    columns.push_back(std::move(column));
  }
  return columns;
}

inline std::vector<std::string> filler_words() { return read_name_table().lists.at("filler"); }

// One letter of a word of four letters or more replaced by another, never a word's first; the
// text itself if it has no such word.
inline std::string typo(std::string text, std::mt19937& random) {
  std::vector<std::size_t> spots;
  for (std::size_t start = 0, end; start < text.size(); start = end + 1) {
    end = start;
    while (end < text.size() && std::isalpha(static_cast<unsigned char>(text[end]))) ++end;
    if (end - start >= 4)
      for (std::size_t i = start + 1; i < end; ++i) spots.push_back(i);
  }
  if (spots.empty()) return text;
  const std::size_t at = spots[random() % spots.size()];
  const char old = char(std::tolower(static_cast<unsigned char>(text[at])));
  char letter = old;
  while (letter == old) letter = char('a' + random() % 26);
  text[at] = letter;
  return text;
}

}  // namespace korrimel::bench
