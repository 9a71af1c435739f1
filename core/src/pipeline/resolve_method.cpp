#include "korrimel/core/pipeline/resolve_method.h"

namespace korrimel::core {

const PriorContext* stored_priors_for(ResolveMethod method,
                                      const std::optional<PriorContext>& stored) {
  // A plain batch applies no priors at all, not even the stored ones.
  if (method == ResolveMethod::ResolveMany || !stored) return nullptr;
  return &*stored;
}

}  // namespace korrimel::core
