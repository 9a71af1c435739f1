/*
 * Checks first_of_each_name, which takes a count and a callback from index to name view, against a
 * reference scan that keeps each index whose name does not appear earlier. The lists cover empty
 * input, repeats, unsorted names, the empty string, and case, trailing-space and accent-encoding
 * differences, so names count as equal only when their bytes are.
 */
#include "pipeline/first_of_each_name.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace korrimel::core {
namespace {

// Where each name stands first, step by step: a scan that remembers the names it has seen.
std::vector<std::uint32_t> firsts_by_scan(const std::vector<std::string>& names) {
  std::vector<std::uint32_t> firsts;
  for (std::uint32_t i = 0; i < names.size(); ++i) {
    bool seen = false;
    // The inner loop stops at the first earlier match, so each index is checked against earlier
    // names until a match is found.
    for (std::uint32_t j = 0; j < i && !seen; ++j) seen = names[j] == names[i];
    if (!seen) firsts.push_back(i);
  }
  return firsts;
}

TEST(FirstOfEachName, KeepsEachNamesFirstPlaceInTheOrderOfTheList) {
  // For the fourth list the reference keeps 0, 1 and 3: "orla", "velm" and "brisk" first stand
  // there, and every later place repeats one of them.
  const std::vector<std::vector<std::string>> lists = {
      {},
      {"velm"},
      {"velm", "velm", "velm"},
      {"orla", "velm", "orla", "brisk", "velm", "brisk"},
      {"zed", "yarr", "xen", "yarr", "zed", "abel"},
      {"", "velm", "", "Velm", "velm "},
      {"a", "b", "c", "d", "e", "f", "g", "h", "i", "a", "j", "b", "k", "c"},
      {"né", "ne", "né", "ne\u0301", "ne"},
  };
  for (const std::vector<std::string>& names : lists) {
    const std::vector<std::uint32_t> firsts = first_of_each_name(
        names.size(), [&](std::uint32_t i) -> std::string_view { return names[i]; });
    EXPECT_EQ(firsts, firsts_by_scan(names)) << names.size();
  }
}

}  // namespace
}  // namespace korrimel::core
