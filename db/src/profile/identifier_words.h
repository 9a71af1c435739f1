// The words and the compact form of a name under normalize_identifier, as the field-name and
// field-role tests read them. The key is computed once per test.
#pragma once

#include <string>
#include <string_view>

#include "korrimel/core/normalize/identifier.h"

namespace korrimel::catalog {

class IdentifierWords {
 public:
  explicit IdentifierWords(std::string_view name) : key_(core::normalize_identifier(name)) {}

  // Calls visit(word) for each word in order until it returns true; true when one did.
  template <class Visit>
  bool any(Visit&& visit) const {
    std::string_view rest = key_;
    while (!rest.empty()) {
      std::size_t space = rest.find(' ');
      std::string_view word = rest.substr(0, space);
      if (!word.empty() && visit(word)) return true;
      if (space == std::string_view::npos) break;
      rest.remove_prefix(space + 1);
    }
    return false;
  }

  // The last word; empty when the name has none.
  std::string_view last() const {
    std::string_view key = key_;
    while (!key.empty() && key.back() == ' ') key.remove_suffix(1);
    std::size_t space = key.rfind(' ');
    return space == std::string_view::npos ? key : key.substr(space + 1);
  }

  // Some word equals first and the word right after it equals second.
  bool has_adjacent(std::string_view first, std::string_view second) const {
    std::string_view previous;
    return any([&](std::string_view word) {
      bool hit = previous == first && word == second;
      previous = word;
      return hit;
    });
  }

  // The key with every space removed (doing_business_as gives doingbusinessas).
  std::string compact() const {
    std::string out;
    out.reserve(key_.size());
    for (char c : key_)
      if (c != ' ') out.push_back(c);
    return out;
  }

 private:
  std::string key_;
};

}  // namespace korrimel::catalog
