#include "dataset_catalog/catalog_alias_entries.h"

#include <climits>
#include <string>

#include "common/args.h"
#include "common/errors.h"
#include "common/values.h"
#include "korrimel/catalog/input/alias_text.h"

namespace korrimel::python {
namespace {

std::string entry_prefix(std::size_t index) {
  return "catalog alias entry " + std::to_string(index);
}

enum class Lookup { Found, Missing, Failed };

// entry[key] by dict lookup; Failed leaves the lookup's own error set.
Lookup look_up(PyObject* entry, const char* key, PyRef& out) {
  PyObject* value = nullptr;
  int found = PyDict_GetItemStringRef(entry, key, &value);
  out = PyRef::steal(value);
  return found < 0 ? Lookup::Failed : found == 0 ? Lookup::Missing : Lookup::Found;
}

std::optional<std::string> read_alias_entry_text(PyObject* entry, const char* key,
                                                 std::size_t index) {
  PyRef value;
  switch (look_up(entry, key, value)) {
    case Lookup::Failed:
      return std::nullopt;
    case Lookup::Missing:
      raise_value_error(entry_prefix(index) + " is missing '" + key + "'");
      return std::nullopt;
    case Lookup::Found:
      break;
  }
  auto text = value_to_string(value.get());
  if (!text)
    raise_value_error(entry_prefix(index) + " key '" + key +
                      "' is invalid: " + take_exception_summary());
  return text;
}

// False with an exception set on failure; `out` stays empty for an absent key or None.
bool read_alias_entry_year(PyObject* entry, const char* key, std::size_t index,
                           std::optional<std::int32_t>& out) {
  PyRef value;
  switch (look_up(entry, key, value)) {
    case Lookup::Failed:
      return false;
    case Lookup::Missing:
      return true;
    case Lookup::Found:
      break;
  }
  if (value.get() == Py_None) return true;
  PyRef number = PyRef::steal(PyNumber_Index(value.get()));
  long long year = number ? PyLong_AsLongLong(number.get()) : -1;
  if (number && !(year == -1 && PyErr_Occurred()) && (year < INT32_MIN || year > INT32_MAX))
    PyErr_SetString(PyExc_OverflowError, "out of range integral type conversion attempted");
  if (PyErr_Occurred()) {
    raise_value_error(entry_prefix(index) + " key '" + key +
                      "' must be an integer or None: " + take_exception_summary());
    return false;
  }
  out = static_cast<std::int32_t>(year);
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
  std::string* texts[] = {&entry.table, &entry.column, &entry.canonical};
  const char* keys[] = {"table", "column", "canonical"};
  for (int k = 0; k < 3; ++k) {
    auto text = read_alias_entry_text(item, keys[k], index);
    if (!text) return std::nullopt;
    *texts[k] = std::move(*text);
  }
  PyRef raw_aliases;
  switch (look_up(item, "aliases", raw_aliases)) {
    case Lookup::Failed:
      return std::nullopt;
    case Lookup::Missing:
      raise_value_error(entry_prefix(index) + " is missing 'aliases'");
      return std::nullopt;
    case Lookup::Found:
      break;
  }
  auto aliases = parse_record_aliases(raw_aliases.get(), "");
  if (!aliases) {
    raise_value_error(entry_prefix(index) + " aliases are invalid: " + take_exception_summary());
    return std::nullopt;
  }
  if (!read_alias_entry_year(item, "valid_from_year", index, entry.valid_from_year) ||
      !read_alias_entry_year(item, "valid_to_year", index, entry.valid_to_year))
    return std::nullopt;
  entry.aliases = catalog::clean_alias_list(*aliases);
  return entry;
}

}  // namespace

std::optional<std::vector<catalog::CatalogAliasEntry>> parse_catalog_alias_entries(
    PyObject* aliases) {
  std::vector<catalog::CatalogAliasEntry> entries;
  if (is_absent(aliases)) return entries;
  PyRef iterator = PyRef::steal(PyObject_GetIter(aliases));
  if (!iterator) {
    PyErr_Clear();
    raise_value_error(
        "aliases must be an iterable of dicts with table, column, canonical, and aliases");
    return std::nullopt;
  }
  for (std::size_t index = 0;; ++index) {
    PyRef item = PyRef::steal(PyIter_Next(iterator.get()));
    if (!item) {
      if (PyErr_Occurred()) return std::nullopt;
      break;
    }
    auto entry = parse_entry(item.get(), index);
    if (!entry) return std::nullopt;
    entries.push_back(std::move(*entry));
  }
  return entries;
}

}  // namespace korrimel::python
