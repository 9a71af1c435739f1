/*
 * Makes the element-by-element copy of a candidate list that candidate.h declares.
 */
#include "index/candidate.h"

namespace korrimel::core {

std::vector<Candidate> clone_candidates(const std::vector<Candidate>& candidates) {
  // Returning the const reference by value copies each value and alias.
  return candidates;
}

}  // namespace korrimel::core
