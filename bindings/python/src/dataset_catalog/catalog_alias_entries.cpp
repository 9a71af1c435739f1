/*
 * Parses the catalog's aliases argument. An absent argument gives no entries; otherwise each item
 * of an iterable must be a dict, read into a CatalogAliasEntry. Each entry needs the text keys
 * table, column and canonical and an aliases value, and may have year bounds. Every failure
 * becomes a ValueError that starts with "catalog alias entry N", where N is the item's index. The
 * underlying exception is folded into that message by `take_exception_summary`.
 */
#include "dataset_catalog/catalog_alias_entries.h"

#include <string>

#include "common/args.h"
#include "common/errors.h"
#include "common/iterate.h"
#include "common/lookup.h"
#include "common/values.h"
#include "korrimel/catalog/input/alias_text.h"

namespace korrimel::python {
namespace {

std::string entry_prefix(std::size_t index) {
  return "catalog alias entry " + std::to_string(index);
}

// entry[key], which the entry must have; false with the error set.
bool required_key(PyObject* entry, const char* key, std::size_t index, PyRef& out) {
  return look_up_required_in_dict(
      entry, key, out, [&] { return entry_prefix(index) + " is missing '" + key + "'"; });
}

std::optional<std::string> read_alias_entry_text(PyObject* entry, const char* key,
                                                 std::size_t index) {
  PyRef value;
  if (!required_key(entry, key, index, value)) return std::nullopt;
  auto text = value_to_string(value.get());
  // The conversion error is replaced by a ValueError naming the entry and key. For example, None
  // under 'table' in item 2 gives "catalog alias entry 2 key 'table' is invalid: ValueError: value
  // must not be None".
  if (!text)
    raise_value_error(entry_prefix(index) + " key '" + key +
                      "' is invalid: " + take_exception_summary());
  return text;
}

// False with an exception set on failure; `out` stays empty for an absent key or None.
bool read_alias_entry_year(PyObject* entry, const char* key, std::size_t index,
                           std::optional<std::int32_t>& out) {
  PyRef value;
  switch (look_up_in_dict(entry, key, value)) {
    case Lookup::Failed:
      return false;
    case Lookup::Missing:
      return true;
    case Lookup::Found:
      break;
  }
  // An explicit None is treated like a missing key, so both leave the year bound unset.
  if (value.get() == Py_None) return true;
  auto year = to_year(value.get());
  if (!year) {
    raise_value_error(entry_prefix(index) + " key '" + key +
                      "' must be an integer or None: " + take_exception_summary());
    return false;
  }
  out = *year;
  return true;
}

// One entry; nullopt with an exception set on failure.
std::optional<catalog::CatalogAliasEntry> parse_entry(PyObject* item, std::size_t index) {
  if (!PyDict_Check(item)) {
    raise_value_error(entry_prefix(index) +
                      " must be a dict with table, column, canonical, and aliases");
    return std::nullopt;
  }
  catalog::CatalogAliasEntry entry;
  // The two arrays pair each required text key with its field. Reading stops at the first key that
  // fails, so later keys are not checked.
  std::string* texts[] = {&entry.table, &entry.column, &entry.canonical};
  const char* keys[] = {"table", "column", "canonical"};
  for (int k = 0; k < 3; ++k) {
    auto text = read_alias_entry_text(item, keys[k], index);
    if (!text) return std::nullopt;
    *texts[k] = std::move(*text);
  }
  PyRef raw_aliases;
  if (!required_key(item, "aliases", index, raw_aliases)) return std::nullopt;
  auto aliases = parse_record_aliases(raw_aliases.get(), "");
  // A TypeError from iteration and a ValueError from one item are both rewrapped into a single
  // ValueError naming the entry.
  if (!aliases) {
    raise_value_error(entry_prefix(index) + " aliases are invalid: " + take_exception_summary());
    return std::nullopt;
  }
  // Years are read after the aliases, so an entry with both bad aliases and a bad year reports the
  // aliases.
  if (!read_alias_entry_year(item, "valid_from_year", index, entry.valid_from_year) ||
      !read_alias_entry_year(item, "valid_to_year", index, entry.valid_to_year))
    return std::nullopt;
  // Aliases are cleaned only after every key of the entry has been read successfully.
  entry.aliases = catalog::clean_alias_list(*aliases);
  return entry;
}

}  // namespace

std::optional<std::vector<catalog::CatalogAliasEntry>> parse_catalog_alias_entries(
    PyObject* aliases) {
  std::vector<catalog::CatalogAliasEntry> entries;
  // An absent argument, as `is_absent` judges it, gives an empty list rather than an error.
  if (is_absent(aliases)) return entries;
  const bool parsed = for_each_item(
      aliases, "aliases must be an iterable of dicts with table, column, canonical, and aliases",
      [&](PyObject* item, std::size_t index) {
        auto entry = parse_entry(item, index);
        // Returning false stops the iteration at the first bad entry with its ValueError set, and
        // the whole parse then returns nullopt.
        if (entry) entries.push_back(std::move(*entry));
        return entry.has_value();
      });
  if (!parsed) return std::nullopt;
  return entries;
}

}  // namespace korrimel::python
