// The partner-column stage of table profiling: for chosen pairs of a value field and a partner
// field (a name beside its code column, its alias column or its web address column; a code beside
// the name it codes), the rows the two columns share give the value field's values their
// partner's texts and the names mined from them as persisted aliases.
//
// Only fields whose whole distinct-value space fits in a small sample take part in pairs, so the
// pair queries stay bounded. Runs on the caller's thread, one source operation at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "korrimel/catalog/error.h"
#include "korrimel/catalog/models/records.h"
#include "source/catalog_source.h"

namespace korrimel::catalog {

// The most rows asked of alias_pairs per pair: 4 times the sample limit, at most 10000, and 1 for
// a sample limit of 0.
std::size_t alias_pair_limit(std::uint64_t sample_limit);

// A value field and its partner, as positions in the table's field list.
struct PartnerPair {
  std::size_t value_field = 0;
  std::size_t partner_field = 0;

  friend bool operator==(const PartnerPair&, const PartnerPair&) = default;
};

// The pairs whose rows are mined, value field major and partner minor, both in column order.
std::vector<PartnerPair> choose_partner_pairs(std::span<const FieldProfile> fields,
                                              const CatalogBuildConfig& config);

// Queries the rows of every chosen pair and adds their aliases to the value fields. A failed
// query is the result's error, or with config.continue_on_sample_error the value field's reason
// "alias_sample_error:{partner column}:{error}" when the source itself can still be read.
CatalogResult<void> add_partner_pair_aliases(const CatalogSource& source, std::string_view table,
                                             std::vector<FieldProfile>& fields,
                                             const CatalogBuildConfig& config);

}  // namespace korrimel::catalog
