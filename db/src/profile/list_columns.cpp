/*
 * Decides whether a column lists names. For each separator, list_separator counts the non-blank
 * values that list_cell_elements splits into several name-like elements, then keeps the separator
 * that splits the most. Each piece is trimmed, has its quotes and brackets stripped by
 * strip_edges, and must pass is_name_like_element.
 */
#include "profile/list_columns.h"

#include <cstddef>

#include "korrimel/core/unicode.h"
#include "profile/value_kinds.h"

namespace korrimel::catalog {
namespace {

constexpr std::size_t MAX_ELEMENT_WORDS = 4;
constexpr std::size_t MIN_ELEMENT_ALPHANUMERICS = 3;
constexpr std::size_t MIN_LIST_CELLS = 2;
// Quotes and brackets around an element ('["a", "b"]') are no part of it.
constexpr std::string_view ELEMENT_EDGES = "\"'()[]";

// Strips any run of quote and bracket characters from both ends. '["a"' gives 'a'; a piece made
// only of these characters becomes empty and is skipped as blank.
std::string_view strip_edges(std::string_view text) {
  const std::size_t first = text.find_first_not_of(ELEMENT_EDGES);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(ELEMENT_EDGES) - first + 1);
}

// A list element that reads as a name or a tag: a few words beginning with a letter, enough
// letters or digits to say something, and no number, date or yes-or-no.
bool is_name_like_element(std::string_view element) {
  std::size_t at = 0;
  // The first scalar must be a letter, so a piece like '-x' fails before any counting.
  if (element.empty() || !core::is_alphabetic(core::next_scalar(element, at))) return false;
  // A piece of more than four white-space words reads as a phrase, not a name.
  if (core::count_white_space_words(element, MAX_ELEMENT_WORDS + 1) > MAX_ELEMENT_WORDS)
    return false;
  std::size_t alphanumerics = 0;
  // The scan stops once three letters or digits are seen; 'A1' has only two and fails.
  for (std::size_t i = 0; i < element.size() && alphanumerics < MIN_ELEMENT_ALPHANUMERICS;)
    alphanumerics += core::is_alphanumeric(core::next_scalar(element, i)) ? 1 : 0;
  return alphanumerics >= MIN_ELEMENT_ALPHANUMERICS && !is_numeric_like(element) &&
         !is_temporal_like(element) && !is_boolean_like(element);
}

}  // namespace

std::size_t list_cell_elements(std::string_view cell, std::string_view separator) {
  std::size_t elements = 0;
  // Using <= lets a trailing separator yield one last, empty piece that is skipped. For 'a;b',
  // from moves 0, 2, then 4, which ends the loop.
  for (std::size_t from = 0; from <= cell.size();) {
    std::size_t end = cell.find(separator, from);
    if (end == std::string_view::npos) end = cell.size();
    const std::string_view element =
        core::trim_white_space(strip_edges(core::trim_white_space(cell.substr(from, end - from))));
    from = end + separator.size();
    if (element.empty()) continue;
    // The ninth element, or any piece that does not read as a name, makes the whole cell no list:
    // one bad piece rejects it.
    if (++elements > MAX_LIST_ELEMENTS || !is_name_like_element(element)) return 0;
  }
  // A single name-like piece is no list, so a cell without the separator gives 0.
  return elements >= 2 ? elements : 0;
}

std::optional<std::string_view> list_separator(std::span<const ValueCount> values) {
  // One tally per separator; a single cell may count under several separators.
  std::array<std::size_t, LIST_SEPARATORS.size()> list_cells{};
  std::size_t cells = 0;
  for (const ValueCount& entry : values) {
    const std::string_view cell = core::trim_white_space(entry.value);
    if (cell.empty()) continue;
    ++cells;
    // The find test skips the split when the separator is absent, since such a cell would be one
    // element and give 0 anyway.
    for (std::size_t s = 0; s < LIST_SEPARATORS.size(); ++s)
      if (cell.find(LIST_SEPARATORS[s]) != std::string_view::npos &&
          list_cell_elements(cell, LIST_SEPARATORS[s]) > 0)
        ++list_cells[s];
  }
  std::optional<std::string_view> best;
  std::size_t best_cells = 0;
  for (std::size_t s = 0; s < LIST_SEPARATORS.size(); ++s) {
    // The strict > keeps the earlier separator on a tie, so ';' beats ',' when their counts are
    // equal.
    if (list_cells[s] > best_cells) {
      best = LIST_SEPARATORS[s];
      best_cells = list_cells[s];
    }
  }
  // Each entry counts once, whatever its row count. At least two list cells and more than half the
  // non-blank entries are needed: 3 of 6 fails (6 <= 6), 4 of 6 passes.
  if (best_cells < MIN_LIST_CELLS || 2 * best_cells <= cells) return std::nullopt;
  return best;
}

}  // namespace korrimel::catalog
