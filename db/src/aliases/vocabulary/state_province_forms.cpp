/*
 * Maps folded state and province text to rows of a static forms table. A place's code keys select
 * the run of its names, and its name keys select the run of its code row and extra forms.
 */
#include "aliases/vocabulary/state_province_forms.h"

#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/unicode.h"

namespace korrimel::catalog {
namespace {

constexpr FoldedKeyIndex<129> STATE_PROVINCE_KEYS{[] {
  std::array<FoldedKey, 129> keys{};
  std::array<std::string_view, STATE_PROVINCE_FORMS.size()> rows{};
  std::size_t row_count = 0;
  std::size_t key_count = 0;
  for (const auto& place : STATE_PROVINCE_PLACES) {
    // The local row table is filled in the same order as STATE_PROVINCE_FORMS, so each run points
    // at the matching rows there.
    append_keys(keys, key_count, place.code_keys, append_rows(rows, row_count, place.names));
    append_keys(keys, key_count, place.name_keys, append_rows(rows, row_count, place.forms));
  }
  require_filled(key_count, keys.size());
  return keys;
}()};

bool is_code_shaped(std::string_view row) {
  std::size_t letters = 0;
  for (char c : row) {
    if (!core::is_ascii_alpha(c)) continue;
    // Any lower-case ASCII letter ends the test at once. "Calif." fails at its 'a', while "PEI"
    // counts three capitals and passes.
    if (c >= 'a' && c <= 'z') return false;
    ++letters;
  }
  return letters == 2 || letters == 3;
}

}  // namespace

std::span<const std::string_view> state_province_forms_of_folded(std::string_view folded) {
  auto run = STATE_PROVINCE_KEYS.find(folded);
  if (!run) return {};
  return rows_of(STATE_PROVINCE_FORMS, *run);
}

std::span<const std::string_view> state_province_forms(std::string_view text) {
  return state_province_forms_of_folded(core::fold(text));
}

// Every row passed, including the one returned, is consumed, so repeated calls walk the span.
// Example: the fold "california" selects "CA", "Calif." and "Calif"; the first call skips "CA" and
// returns "Calif.".
std::optional<std::string> next_state_province_name(std::span<const std::string_view>& rows) {
  while (!rows.empty()) {
    std::string_view row = rows.front();
    rows = rows.subspan(1);
    if (!is_code_shaped(row)) return std::string(row);
  }
  return std::nullopt;
}

}  // namespace korrimel::catalog
