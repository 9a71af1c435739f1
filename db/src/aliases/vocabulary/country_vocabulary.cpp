/*
 * Answers country lookups from three key indexes built at compile time from the header tables:
 * other names, demonyms and codes. Text is folded, then the whole fold is looked up. A hit gives a
 * run of rows or a row index, which becomes a view into a static table, a copied demonym or a
 * country name.
 */
#include "aliases/vocabulary/country_vocabulary.h"

#include "aliases/vocabulary/country_code_names.h"
#include "aliases/vocabulary/country_demonyms.h"
#include "aliases/vocabulary/country_other_names.h"
#include "aliases/vocabulary/vocabulary_table.h"
#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/unicode.h"

namespace korrimel::catalog {
namespace {

constexpr FoldedKeyIndex<48> OTHER_NAME_KEYS{[] {
  std::array<FoldedKey, 48> keys{};
  // This scratch table is filled in the same group order as COUNTRY_OTHER_NAMES. That is how the
  // run each group's keys receive points at that group's rows in the shared table.
  std::array<std::string_view, COUNTRY_OTHER_NAMES.size()> rows{};
  std::size_t row_count = 0;
  std::size_t key_count = 0;
  for (const auto& group : COUNTRY_OTHER_NAME_GROUPS)
    append_keys(keys, key_count, group.keys, append_rows(rows, row_count, group.rows));
  require_filled(key_count, keys.size());
  return keys;
}()};

constexpr FoldedKeyIndex<77> DEMONYM_KEYS{[] {
  std::array<FoldedKey, 77> keys{};
  std::size_t key_count = 0;
  // Each demonym key maps to a one-row run at its country's index, so run->first is that country's
  // position in COUNTRY_DEMONYMS.
  for (std::size_t i = 0; i < COUNTRY_DEMONYM_KEYS.size(); ++i)
    append_keys(keys, key_count, COUNTRY_DEMONYM_KEYS[i].keys,
                RowRun{static_cast<std::uint16_t>(i), 1});
  require_filled(key_count, keys.size());
  return keys;
}()};

constexpr FoldedKeyIndex<51> COUNTRY_CODES{[] {
  std::array<FoldedKey, 51> keys{};
  std::size_t key_count = 0;
  for (std::size_t i = 0; i < COUNTRY_CODE_NAMES.size(); ++i)
    append_keys(keys, key_count, COUNTRY_CODE_NAMES[i].codes,
                RowRun{static_cast<std::uint16_t>(i), 1});
  require_filled(key_count, keys.size());
  return keys;
}()};

}  // namespace

std::span<const std::string_view> country_exonyms_of_folded(std::string_view folded) {
  // Example: "japan" selects the run holding "Nippon" and "Nihon".
  auto run = OTHER_NAME_KEYS.find(folded);
  if (!run) return {};
  return rows_of(COUNTRY_OTHER_NAMES, *run);
}

std::optional<std::string_view> country_demonym_of_folded(std::string_view folded) {
  auto run = DEMONYM_KEYS.find(folded);
  if (!run) return std::nullopt;
  return COUNTRY_DEMONYMS[run->first];
}

std::span<const std::string_view> country_exonyms(std::string_view text) {
  return country_exonyms_of_folded(core::fold(text));
}

std::vector<std::string> country_demonyms(std::string_view text) {
  auto demonym = country_demonym_of_folded(core::fold(text));
  if (!demonym) return {};
  return {std::string(*demonym)};
}

std::optional<std::string_view> country_code_name(std::string_view folded) {
  // The length is counted in scalars, not bytes. "u k" counts three and passes; a one-letter fold
  // or a four-letter word fails before any lookup.
  const std::size_t length = core::scalar_count(folded);
  if (length < 2 || length > 3) return std::nullopt;
  auto run = COUNTRY_CODES.find(folded);
  if (!run) return std::nullopt;
  return COUNTRY_CODE_NAMES[run->first].name;
}

}  // namespace korrimel::catalog
