// Candidate: a lookup candidate of the variant index and the code lookups, a folded value with
// the text it was filed under.
#pragma once

#include <compare>
#include <optional>
#include <string>
#include <vector>

namespace korrimel::core {

struct Candidate {
  std::string value;                 // a folded value: a key of the pipeline's `values`
  std::optional<std::string> alias;  // the text it was filed under; absent for its own keys

  friend bool operator==(const Candidate&, const Candidate&) = default;
  // Candidate order: value ascending by bytes, an absent alias before a present one, then alias
  // ascending by bytes.
  friend std::strong_ordering operator<=>(const Candidate&, const Candidate&) = default;
};

// A plain element-by-element copy.
std::vector<Candidate> clone_candidates(const std::vector<Candidate>& candidates);

}  // namespace korrimel::core
