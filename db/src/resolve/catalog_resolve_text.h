// The catalog resolve driver over the texts of one call, folded and split once (CallText): the
// library's own, behind resolve_arguments.h and the span search. catalog_resolve.h holds its
// settings and what it does.
#pragma once

#include <vector>

#include "korrimel/catalog/error.h"
#include "korrimel/catalog/resolve/candidate.h"
#include "korrimel/catalog/resolve/catalog.h"
#include "korrimel/catalog/resolve/catalog_resolve.h"
#include "korrimel/catalog/resolve/resolve_context.h"
#include "resolve/call_text.h"

namespace korrimel::catalog {

// The ranked candidates for the matched text of `text`, at most top_n: each selected field
// resolves the matched text, and its candidates are checked against both texts. InvalidArgument
// errors: check_top_n first, then the prior settings' error when some selected field has any
// prior (stored or the call's).
CatalogResult<std::vector<CatalogCandidate>> catalog_resolve(const Catalog& catalog,
                                                             const CallText& text,
                                                             const CatalogResolveOptions& options,
                                                             const ResolveContext& context);

// As above with the fields the call prepared from `options` beforehand, for a call of many texts.
CatalogResult<std::vector<CatalogCandidate>> catalog_resolve(const Catalog& catalog,
                                                             const CallText& text,
                                                             const CatalogResolveOptions& options,
                                                             const ResolveContext& context,
                                                             const PreparedFields& fields);

}  // namespace korrimel::catalog
