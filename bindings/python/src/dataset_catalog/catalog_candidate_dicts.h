// Ranked catalog candidates as Python values: the catalog candidate dict (95 keys, then the
// optional matched alias, prior boost, features and explanation), the response dict with its
// ambiguity summary. Both annotate the list's ambiguity once and convert candidates in rank order.
#pragma once

#include "common/py_ref.h"

#include <string_view>
#include <vector>

#include "korrimel/catalog/resolve/candidate.h"

namespace korrimel::python {

PyRef catalog_candidates_to_list(const std::vector<catalog::CatalogCandidate>& candidates,
                                 bool include_explanations);

// `query` is the text exactly as the caller passed it.
PyRef catalog_response_to_dict(std::string_view query,
                               const std::vector<catalog::CatalogCandidate>& candidates,
                               bool include_explanations);

}  // namespace korrimel::python
