/*
 * Reads the context_values argument one item at a time. A dict goes through the catalog library's
 * context-dict reader, which is given a key-lookup callback. A tuple of three or four elements,
 * each a str or None, is copied straight into a ContextItem. Anything else raises ValueError
 * naming the item's index. Each item is passed to accept before the next one is read.
 */
#include "dataset_catalog/context_values_arg.h"

#include <array>
#include <optional>

#include "common/errors.h"
#include "common/iterate.h"
#include "common/lookup.h"
#include "common/values.h"
#include "korrimel/catalog/resolve/context_dict.h"

namespace korrimel::python {
namespace {

using catalog::ContextItem;

// Index 2 gives "context_values[2]", the prefix of every message about one item.
std::string item_label(std::uint64_t index) {
  return "context_values[" + std::to_string(index) + "]";
}

// A dict through the library's reading of context dicts; false with the exception set.
bool read_dict_item(PyObject* dict, std::uint64_t index, ContextItem& item) {
  using catalog::ContextDictEntry;
  return catalog::read_context_dict(
      [&](std::string_view key, catalog::ContextDictPart part) -> std::optional<ContextDictEntry> {
        PyRef value;
        // Failed keeps the exception look_up set; Missing gives a default entry, so what an absent
        // key means is left to read_context_dict.
        switch (look_up(dict, key.data(), value)) {
          case Lookup::Failed:
            return std::nullopt;
          case Lookup::Missing:
            return ContextDictEntry{};
          case Lookup::Found:
            break;
        }
        if (value.get() == Py_None) return ContextDictEntry{ContextDictEntry::Kind::Null, {}};
        auto text = value_to_string(value.get());
        if (!text) {
          // The conversion's own exception is only kept as a summary, replaced by one ValueError
          // naming the item and the part.
          raise_value_error(item_label(index) + " " +
                            std::string(catalog::context_dict_part_name(part)) +
                            " value is invalid: " + take_exception_summary());
          return std::nullopt;
        }
        return ContextDictEntry{ContextDictEntry::Kind::Text, std::move(*text)};
      },
      item);
}

// A tuple of `size` elements, each a str or None, into the first `size` members of the item;
// false (nothing set) when it is not one.
bool read_tuple_item(PyObject* tuple, Py_ssize_t size, ContextItem& item) {
  // A size mismatch returns false with no exception set, so the caller can try the other size.
  if (PyTuple_GET_SIZE(tuple) != size) return false;
  // Four slots serve both sizes: with size 3, parts[3] stays empty and resets the item's
  // semantic_type, and None elements stay empty too.
  std::array<std::optional<std::string>, 4> parts;
  for (Py_ssize_t i = 0; i < size; ++i) {
    PyObject* element = PyTuple_GET_ITEM(tuple, i);
    if (element == Py_None) continue;
    if (!PyUnicode_Check(element)) return false;
    Py_ssize_t length = 0;
    const char* data = PyUnicode_AsUTF8AndSize(element, &length);
    if (data == nullptr) {
      // The encoding error is dropped because the caller raises its own ValueError about the
      // item's shape.
      clear_python_error();
      return false;
    }
    parts[std::size_t(i)] = std::string(data, std::size_t(length));
  }
  // Members are assigned only after every element has been read, so a false return leaves the item
  // untouched.
  item.table = std::move(parts[0]);
  item.field = std::move(parts[1]);
  item.value = std::move(parts[2]);
  item.semantic_type = std::move(parts[3]);
  return true;
}

}  // namespace

bool read_context_values(
    PyObject* context_values,
    const std::function<catalog::CatalogResult<void>(std::uint64_t, catalog::ContextItem)>&
        accept) {
  return for_each_item(
      context_values,
      "context_values must be an iterable of candidate dicts, context dicts, or tuples",
      [&](PyObject* o, std::size_t index) {
        ContextItem item;
        if (PyDict_Check(o)) {
          if (!read_dict_item(o, index, item)) return false;
        } else if (!PyTuple_Check(o) ||
                   !(read_tuple_item(o, 4, item) || read_tuple_item(o, 3, item))) {
          raise_value_error(item_label(index) +
                            " must be a dict, (table, field, value), or (table, field, value, "
                            "semantic_type)");
          return false;
        }
        if (auto accepted = accept(index, std::move(item)); !accepted) {
          catalog_error_to_value_error(accepted.error());
          return false;
        }
        return true;
      });
}

}  // namespace korrimel::python
