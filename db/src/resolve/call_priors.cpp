#include "resolve/call_priors.h"

#include "korrimel/core/pipeline/prior_context.h"

namespace korrimel::catalog {

CatalogCallPriors::CatalogCallPriors(const CatalogResolveOptions& options, bool any_stored)
    : call_any_(options.priors && !options.priors->empty()) {
  if (!any_stored && !call_any_) return;  // then the settings go untested
  settings_ = core::build_prior_context(
      {}, {options.context_year, options.context_start_year, options.context_end_year,
           options.raw_score_margin, options.max_raw_score_boost});
  if (!*settings_) return;
  window_ = core::year_window(**settings_);
  if (call_any_) call_table_.emplace(*options.priors, window_);
}

CatalogResult<std::optional<core::PreparedPriors>> CatalogCallPriors::for_field(
    const StoredPriorTables& stored, std::optional<core::PriorTable>& spare) const {
  if (!stored.any() && !call_any_) return std::nullopt;
  if (!*settings_) return refuse_argument(core::setting_error_text(settings_->error()));
  const core::PriorContext& settings = **settings_;
  return core::PreparedPriors{settings.raw_score_margin, settings.max_raw_score_boost,
                              stored.any() ? &stored.table(window_, spare) : nullptr,
                              call_any_ ? &*call_table_ : nullptr};
}

}  // namespace korrimel::catalog
