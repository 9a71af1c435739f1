// Field profiling: one column of one table becomes a FieldProfile. The column's row census is
// asked of the source, its distinct values are sampled when its name and type make them worth
// reading, every FieldStats figure is computed from the census and the sample, and the field gets
// its semantic type and eligibility verdict.
//
// The work of one column is one pass over at most `sample_limit` distinct values; row counts
// never multiply it. Every figure that cannot be computed is absent or 0.0, never NaN or infinite.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "korrimel/catalog/error.h"
#include "korrimel/catalog/models/records.h"
#include "profile/catalog_schema.h"
#include "source/catalog_source.h"

namespace korrimel::catalog {

// Separators that give a value the shape of a code ("US-CA", "A.12", "12/31").
inline constexpr std::string_view CODE_SEPARATORS = "#-./_";

// Profiles `column` of `table` (the name table_columns returned), whose foreign keys are
// `foreign_keys`; `catalog` holds every table of the catalog, which tells whether the column
// refers to an integer key (with it empty, none does). The only errors are those of
// the source's field_counts and of sample_value_counts, and only when
// config.continue_on_sample_error is false or the error says the source itself cannot be read;
// otherwise a failed census leaves the row figures absent and a failed sample becomes the
// profile's sample_error.
CatalogResult<FieldProfile> profile_field(const CatalogSource& source, std::string_view table,
                                          ColumnInfo column,
                                          std::span<const ForeignKeyInfo> foreign_keys,
                                          std::span<const TableSchema> catalog,
                                          const CatalogBuildConfig& config);

// The shape of a short code: trimmed, non-blank and at most 32 characters; then with letters of
// which none is ASCII lower case, a digit or fewer than 9 bytes suffice ("ABC", "NEW YORK",
// "CALIFORNIA1"); otherwise a separator and a digit are both needed ("a-12", "12/31").
bool is_code_like_value(std::string_view value);

// The words of a folded text other than "the", sorted bytewise and joined with one space, when
// 2 to 8 of them remain ("bank of america" and "america bank of" share one); none otherwise.
std::optional<std::string> token_signature(std::string_view folded);

}  // namespace korrimel::catalog
