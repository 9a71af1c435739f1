// The row a textual id names. An order number such as 'SO-2024-0117' is the key of one table
// (orders.order_no) and is copied into the tables that refer to it (shipments.order_no,
// invoices.order_no); written whole, it names the order first. A key column keeps no sampled
// values when it is a primary key, so the search finds only the copies; the foreign keys the
// catalog read say which key each copy refers to. Pure.
#pragma once

#include <vector>

#include "korrimel/catalog/models/records.h"
#include "korrimel/catalog/resolve/candidate.h"

namespace korrimel::catalog {

// The column whose key the hit's value copies, if the hit is such a copy (below), written whole;
// otherwise none.
const FieldProfile* key_copied_by(const CatalogProfile& catalog, const CatalogCandidate& hit);

// Puts before the first hit of each copy of a key the hit of the key's own column, with the same
// value and confidence: moved from later in the list where the search found it too, made from the
// copy where it did not. A copy is a hit written whole, of a value of digits with letters or
// separators, on a column whose foreign key refers to a column of the catalog that identifies its
// rows (a primary key, or a column with as many distinct values as rows that hold one).
void put_keys_before_copies(const CatalogProfile& catalog, std::vector<CatalogCandidate>& hits);

}  // namespace korrimel::catalog
