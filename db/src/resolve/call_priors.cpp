/*
 * Builds the priors in force for a catalog call, then for each field. call_priors_in_force checks
 * the settings once and builds one table from the call's own priors. field_priors_in_force pairs
 * that table, borrowed, with the field's stored table in the call's year window. The call's result
 * must be built first and must outlive each field's result.
 */
#include "resolve/call_priors.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "korrimel/core/pipeline/prior_context.h"
#include "korrimel/core/pipeline/prior_table.h"

namespace korrimel::catalog {

CatalogResult<core::PriorsInForce> call_priors_in_force(const CatalogResolveOptions& options,
                                                        const CatalogResolveIndex& index,
                                                        std::span<const std::size_t> selected) {
  // False when the call passes no priors or an empty list.
  const bool call_any = options.priors && !options.priors->empty();
  const bool any_prior =
      !selected.empty() && (call_any || std::ranges::any_of(selected, [&](std::size_t i) {
                              return index.stored_priors(i).any();
                            }));
  // With nothing selected or no prior anywhere, the settings are never checked, so bad settings
  // fail only where a prior exists.
  if (!any_prior) return core::PriorsInForce{};
  auto checked = core::build_prior_context({}, options.prior_settings);
  if (!checked) return refuse_argument(core::setting_error_text(checked.error()));
  const core::PriorSettings& settings = checked->settings;
  std::shared_ptr<const core::PriorTable> call_table;
  if (call_any)
    call_table = std::make_shared<const core::PriorTable>(*options.priors, year_window(settings));
  // The leading slot stays null; field_priors_in_force fills it per field.
  return core::PriorsInForce(settings, nullptr, std::move(call_table));
}

core::PriorsInForce field_priors_in_force(const core::PriorsInForce& call,
                                          const StoredPriorTables& stored) {
  // Empty when the call has nothing, or when the field has no stored priors and the call has no
  // table of its own.
  if (!call.any() || (!stored.any() && !call.trailing())) return {};
  const core::PriorSettings& settings = call.settings();
  // Borrowed, so that the fields' threads copy the call's table without counting references.
  std::shared_ptr<const core::PriorTable> call_table =
      call.trailing() ? core::borrowed_prior_table(*call.trailing()) : nullptr;
  return core::PriorsInForce(settings,
                             stored.any() ? stored.table(core::year_window(settings)) : nullptr,
                             std::move(call_table));
}

}  // namespace korrimel::catalog
