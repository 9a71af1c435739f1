#include "korrimel/core/pipeline/values_map.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace korrimel::core {
namespace {

// Offsets are 32-bit: past that many bytes or values the map is out of room, like an allocation.
std::uint32_t offset(std::size_t value) {
  if (value > std::numeric_limits<std::uint32_t>::max()) {
    throw std::length_error("values map: more than 4 GiB of canonical values");
  }
  return static_cast<std::uint32_t>(value);
}

}  // namespace

bool operator==(const CanonicalTexts& a, const CanonicalTexts& b) {
  return std::ranges::equal(a, b);
}

bool operator==(const CanonicalTexts& a, const std::vector<std::string>& b) {
  return std::ranges::equal(a, b);
}

ValuesMap::ValuesMap(
    std::initializer_list<std::pair<std::string_view, std::vector<std::string>>> entries) {
  for (const auto& [folded, canonicals] : entries) assign(folded, canonicals);
  pack();
}

std::uint32_t ValuesMap::store(std::string_view canonical) {
  const std::uint32_t number = offset(text_ends_.size());
  texts_.append(canonical);
  text_ends_.push_back(offset(texts_.size()));
  return number;
}

void ValuesMap::add(std::string_view folded, std::string_view canonical) {
  lists_.append(folded, store(canonical));
}

void ValuesMap::assign(std::string_view folded, std::span<const std::string> canonicals) {
  std::vector<std::uint32_t> numbers;
  numbers.reserve(canonicals.size());
  for (const std::string& canonical : canonicals) numbers.push_back(store(canonical));
  lists_.assign(folded, numbers);
}

void ValuesMap::reserve(std::size_t values, std::size_t bytes) {
  texts_.reserve(bytes);
  text_ends_.reserve(values);
}

void ValuesMap::pack() {
  lists_.pack();
  texts_.shrink_to_fit();
  text_ends_.shrink_to_fit();
}

std::optional<CanonicalTexts> ValuesMap::find(std::string_view folded) const {
  const std::optional<TermIdMap::Ids> numbers = lists_.find(folded);
  if (!numbers) return std::nullopt;
  return CanonicalTexts(*this, *numbers);
}

bool operator==(const ValuesMap& a, const ValuesMap& b) {
  if (a.size() != b.size()) return false;
  for (const ValuesMap::Entry entry : a) {
    const std::optional<CanonicalTexts> other = b.find(entry.folded);
    if (!other || !(*other == entry.canonicals)) return false;
  }
  return true;
}

std::ostream& operator<<(std::ostream& out, const ValuesMap& map) {
  out << '{';
  for (const ValuesMap::Entry entry : map) {
    out << " \"" << entry.folded << "\": [";
    for (std::size_t i = 0; i < entry.canonicals.size(); ++i) {
      out << (i ? ", " : "") << '"' << entry.canonicals[i] << '"';
    }
    out << ']';
  }
  return out << " }";
}

}  // namespace korrimel::core
