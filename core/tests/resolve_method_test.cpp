/*
 * Checks that stored_priors_for hands back the stored priors for every ResolveMethod except
 * ResolveMany, and null whenever none are stored.
 */
#include "korrimel/core/pipeline/resolve_method.h"

#include <gtest/gtest.h>

namespace korrimel::core {
namespace {

TEST(ResolveMethod, EveryMethodButThePlainBatchAnswersWithTheStoredPriors) {
  const std::optional<PriorContext> stored = PriorContext{};
  const std::optional<PriorContext> none;
  // Covers every enumerator by casting 0 through RESOLVE_METHOD_COUNT − 1.
  for (std::size_t i = 0; i < RESOLVE_METHOD_COUNT; ++i) {
    const auto method = static_cast<ResolveMethod>(i);
    SCOPED_TRACE(i);
    // The result must point into the given optional itself, not to a copy.
    EXPECT_EQ(stored_priors_for(method, stored),
              method == ResolveMethod::ResolveMany ? nullptr : &*stored);
    EXPECT_EQ(stored_priors_for(method, none), nullptr);
  }
}

}  // namespace
}  // namespace korrimel::core
