// ExactFieldIndex: finds a field by its table's and its own name, byte for byte, in constant time
// per lookup, so that matching every resolver to its field stays linear in the number of fields.
// Like a scan in order, it answers the first table of a name and, in it, the first field of a name.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "korrimel/core/hash.h"

namespace korrimel::catalog {

class ExactFieldIndex {
 public:
  // Tables are numbered in the order they are added; a field belongs to the last added table.
  void add_table(std::string_view name) {
    tables_.try_emplace(std::string(name), fields_.size());
    fields_.emplace_back();
    field_counts_.push_back(0);
  }
  void add_field(std::string_view name) {
    fields_.back().try_emplace(std::string(name), field_counts_.back()++);
  }

  // (table index, field index), or none.
  std::optional<std::pair<std::uint64_t, std::uint64_t>> find(std::string_view table,
                                                              std::string_view field) const {
    const auto t = tables_.find(table);
    if (t == tables_.end()) return std::nullopt;
    const auto f = fields_[t->second].find(field);
    if (f == fields_[t->second].end()) return std::nullopt;
    return std::pair<std::uint64_t, std::uint64_t>(t->second, f->second);
  }

 private:
  core::HashMap<std::string, std::uint64_t> tables_;
  std::vector<core::HashMap<std::string, std::uint64_t>> fields_;
  std::vector<std::uint64_t> field_counts_;
};

}  // namespace korrimel::catalog
