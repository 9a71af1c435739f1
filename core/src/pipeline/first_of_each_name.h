// first_of_each_name: where each distinct name first stands in a list of names, found by one sort
// of the places rather than a set of the names, which would take an allocation a name. Pure.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace korrimel::core {

// The places (0 .. count - 1) whose name, `name_at(place)`, stands at no earlier place, ascending.
template <typename NameAt>
std::vector<std::uint32_t> first_of_each_name(std::size_t count, NameAt name_at) {
  std::vector<std::uint32_t> places(count);
  for (std::size_t i = 0; i < count; ++i) places[i] = std::uint32_t(i);
  // Sorted by name, then place: each name's first place leads its run.
  std::ranges::sort(places, {}, [&](std::uint32_t i) {
    return std::pair<std::string_view, std::uint32_t>(name_at(i), i);
  });
  std::size_t kept = 0;
  for (std::size_t k = 0; k < places.size(); ++k) {
    if (k == 0 || name_at(places[k]) != name_at(places[k - 1])) places[kept++] = places[k];
  }
  places.resize(kept);
  std::ranges::sort(places);
  return places;
}

}  // namespace korrimel::core
