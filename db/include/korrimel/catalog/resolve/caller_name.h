// CallerName: a table or field name as a caller gave it, and the rule by which it picks stored
// names. Stored names of one scope that normalize_identifier maps to one key are look-alikes
// ("Foo Bar", foo_bar and "FOO-BAR"); the tables of a catalog form one scope, the fields of each
// table another. A stored name equal to the caller's spelling byte for byte is picked alone, so
// each look-alike stays reachable by its own name; otherwise every stored name with the caller's
// key is picked, so a catalog without look-alikes answers any spelling by its key alone.
//
// A view: the texts it points at must outlive it.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korrimel::catalog {

struct CallerName {
  std::string_view key;                      // normalize_identifier of the spelling
  std::optional<std::string_view> spelling;  // as written; absent when only the key is known

  // The spelling when known, else the key: what a further lookup by name is given.
  std::string_view text() const { return spelling.value_or(key); }

  // Whether it picks the stored name `stored`, whose key is `stored_key` and whose look-alikes
  // are the other stored names of its scope with that key.
  bool picks(std::string_view stored, std::string_view stored_key,
             std::span<const std::string> look_alikes) const;
};

// For each name of one scope, in order, the other names there with the same key, in scope order;
// `keys[i]` is the key of `names[i]`. Mostly empty lists.
std::vector<std::vector<std::string>> look_alikes_within(std::span<const std::string_view> names,
                                                         std::span<const std::string> keys);

}  // namespace korrimel::catalog
