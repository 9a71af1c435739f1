// CatalogCallPriors: the call's side of every field's prior context. A field's context is its
// stored priors followed by the call's, with the call's years and margins; a field that has any
// prior fails with the settings' error. The table of the call's own priors is built once for all
// fields, and overlays the field's ready table of its stored priors, as the later priors of a list
// override earlier ones. Everything is derived up front, so the fields' threads only read it;
// borrows the call's options and owns what it builds.
#pragma once

#include <expected>
#include <optional>
#include <string>

#include "korrimel/catalog/error.h"
#include "korrimel/catalog/resolve/catalog_resolve.h"
#include "korrimel/catalog/resolve/stored_prior_tables.h"
#include "korrimel/core/pipeline/prior_table.h"
#include "korrimel/core/pipeline/request.h"

namespace korrimel::catalog {

class CatalogCallPriors {
 public:
  // `any_stored`: whether some selected field has stored priors.
  CatalogCallPriors(const CatalogResolveOptions& options, bool any_stored);
  CatalogCallPriors(const CatalogCallPriors&) = delete;
  CatalogCallPriors& operator=(const CatalogCallPriors&) = delete;

  // No priors for the field, or its prepared priors (borrowing `spare`), or the settings' error.
  CatalogResult<std::optional<core::PreparedPriors>> for_field(
      const StoredPriorTables& stored, std::optional<core::PriorTable>& spare) const;

 private:
  bool call_any_;
  std::optional<std::expected<core::PriorContext, core::SettingError>> settings_;  // with no priors
  std::optional<core::YearWindow> window_;
  std::optional<core::PriorTable> call_table_;
};

}  // namespace korrimel::catalog
