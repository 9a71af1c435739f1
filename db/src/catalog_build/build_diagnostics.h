// What a catalog build let pass without failing: the source failures that the resolver stage
// dropped under continue_on_sample_error. Such a failure leaves no trace in the catalog (the stored
// record stays what profiling produced), so this record is the only place a caller can see it.
//
// Filled by one build on the building thread; owned by the caller, who reads it afterwards.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "korrimel/catalog/error.h"

namespace korrimel::catalog {

// One source failure that the resolver stage passed over.
struct DroppedSourceFailure {
  enum class Step : std::uint8_t {
    Resample,        // re-reading a truncated field's values for its resolver
    PartnerAliases,  // reading a partner column's alias pairs for a field's resolver
  };
  Step step = Step::Resample;
  std::string table;
  std::string field;
  std::string partner;  // the partner column for PartnerAliases; empty for Resample
  CatalogError error;

  friend bool operator==(const DroppedSourceFailure&, const DroppedSourceFailure&) = default;
};

// What one build reports beside its result. The caller owns it and may reuse it across builds:
// a build only appends.
struct CatalogBuildDiagnostics {
  // In the order the build met them.
  std::vector<DroppedSourceFailure> dropped_source_failures;

  std::uint64_t count(DroppedSourceFailure::Step step) const {
    std::uint64_t n = 0;
    for (const auto& failure : dropped_source_failures) n += failure.step == step ? 1 : 0;
    return n;
  }
};

}  // namespace korrimel::catalog
