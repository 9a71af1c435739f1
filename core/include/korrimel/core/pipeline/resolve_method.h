// The query methods of a resolver, and which of them answer with its stored priors. They differ
// in how many queries they take, what they answer with and which priors apply; the priors are the
// engine's rule: a plain batch answers without any priors, every other method with the stored
// ones (followed by the call's, where the method takes some).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "korrimel/core/pipeline/prior_context.h"

namespace korrimel::core {

enum class ResolveMethod : std::uint8_t {
  Resolve,
  ResolveMany,
  ResolveResponse,
  ResolveManyResponse,
  ResolveWithPriors,
  ResolveAnchorToken,
  ResolveAnchorTokenResponse,
};
inline constexpr std::size_t RESOLVE_METHOD_COUNT = 7;

// The stored priors `method` answers with: `stored` when there are some and the method applies
// them, else null. Borrowed from `stored`.
const PriorContext* stored_priors_for(ResolveMethod method,
                                      const std::optional<PriorContext>& stored);

}  // namespace korrimel::core
