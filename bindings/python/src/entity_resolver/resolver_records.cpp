// EntityResolver.from_records: every record is read first (value, aliases, prior, frequency) into
// the catalog library's row builder, then the library builds the resolver, so a bad record is
// reported before a bad setting.
#include <array>
#include <stop_token>
#include <string>
#include <utility>
#include <vector>

#include "common/errors.h"
#include "common/interruptible.h"
#include "common/iterate.h"
#include "common/lookup.h"
#include "common/values.h"
#include "entity_resolver/entity_resolver.h"
#include "korrimel/catalog/input/priors.h"
#include "korrimel/catalog/input/resolver_rows.h"

namespace korrimel::python {
namespace {

constexpr auto from_records_params =
    join_params(std::to_array<Param>({
                    {"records", true},
                    defaulted("value_key", shows(catalog::DEFAULT_RECORD_VALUE_KEY)),
                    defaulted("aliases_key", shows(catalog::DEFAULT_RECORD_ALIASES_KEY)),
                    defaulted("alias_separator"),
                    defaulted("prior_key"),
                    defaulted("frequency_key"),
                }),
                BUILD_SETTING_PARAMS);

std::string record_message(std::size_t index, std::string_view middle, std::string_view key,
                           std::string_view tail) {
  return "record " + std::to_string(index) + std::string(middle) + "'" + std::string(key) + "'" +
         std::string(tail);
}

// The number under a key: nullopt result means no number; false return means an exception is set.
bool record_numeric_value(PyObject* item, PyObject* key, std::string_view key_text,
                          std::size_t index, std::optional<double>& out) {
  PyRef value;
  switch (look_up(item, key, value)) {
    case Lookup::Missing:
      return true;
    case Lookup::Failed:
      return false;
    case Lookup::Found:
      break;
  }
  if (value.get() == Py_None) return true;
  std::string inner;
  if (PyUnicode_Check(value.get())) {
    Py_ssize_t size = 0;
    const char* data = PyUnicode_AsUTF8AndSize(value.get(), &size);
    if (data == nullptr) return false;
    auto parsed = catalog::parse_numeric_text(std::string_view(data, std::size_t(size)));
    if (parsed) {
      out = *parsed;
      return true;
    }
    inner = parsed.error().detail();
  } else {
    double number = call_python(PyFloat_AsDouble, value.get());
    if (number == -1.0 && PyErr_Occurred()) {
      clear_python_error();
      inner = "numeric prior/frequency value must be a number or string";
    } else if (auto checked = catalog::check_numeric_value(number)) {
      out = *checked;
      return true;
    } else {
      inner = checked.error().detail();
    }
  }
  raise_value_error(record_message(index, " key ", key_text, " is invalid: ValueError: " + inner));
  return false;
}

}  // namespace

constexpr std::span<const Param> FROM_RECORDS_PARAMS = from_records_params;

PyObject* resolver_from_records(PyObject*, PyObject* const* args, Py_ssize_t nargs,
                                PyObject* kwnames) {
  return guarded_call([&]() -> PyObject* {
    Arguments<from_records_params> given;
    if (!given.extract("EntityResolver.from_records()", args, nargs, kwnames)) return nullptr;
    PyObject* records = given["records"].object;
    catalog::ResolverRecordsSettings settings;
    catalog::ResolverFieldNames& keys = settings.keys;
    if (!read_or_default(given["value_key"], keys.value, to_text)) return nullptr;
    // aliases_key=None reads no aliases, unlike leaving the default.
    if (given["aliases_key"].object != nullptr) {
      keys.aliases.reset();
      if (!read_optional_text(given["aliases_key"], keys.aliases)) return nullptr;
    }
    if (!read_unless_none(given["alias_separator"], settings.alias_separator, to_text) ||
        !read_optional_text(given["prior_key"], keys.prior) ||
        !read_optional_text(given["frequency_key"], keys.frequency))
      return nullptr;
    core::PipelineSettingsInput options;
    if (!convert_build_settings(given.part<BUILD_SETTING_PARAMS>(), options)) return nullptr;

    auto checked = catalog::check_resolver_field_names(std::move(keys), "value_key");
    if (!checked) return catalog_error_to_value_error(checked.error());
    const std::string& value_key = checked->value;
    const std::optional<std::string>& aliases_key = checked->aliases;
    const std::optional<std::string>& prior_key = checked->prior;
    const std::optional<std::string>& frequency_key = checked->frequency;

    PyRef iterator = iterate(
        records, "records must be an iterable of dict-like objects or canonical value strings");
    if (!iterator) return nullptr;
    PyRef value_key_obj = make_str(value_key);
    PyRef aliases_key_obj = aliases_key ? make_str(*aliases_key) : PyRef();
    PyRef prior_key_obj = prior_key ? make_str(*prior_key) : PyRef();
    PyRef frequency_key_obj = frequency_key ? make_str(*frequency_key) : PyRef();
    if (!value_key_obj || (aliases_key && !aliases_key_obj) || (prior_key && !prior_key_obj) ||
        (frequency_key && !frequency_key_obj))
      return nullptr;

    catalog::ResolverRowsBuilder rows;
    const bool read = for_each_left(iterator.get(), [&](PyObject* item, std::size_t index) {
      if (PyUnicode_Check(item)) {
        auto text = value_to_string(item);
        if (!text) return false;
        rows.add_entry(std::move(*text), {});
        return true;
      }
      PyRef raw_value;
      switch (look_up(item, value_key_obj.get(), raw_value)) {
        case Lookup::Missing:
          raise_value_error(record_message(index, " is missing value_key ", value_key, ""));
          return false;
        case Lookup::Failed:
          clear_python_error();
          raise_value_error("record " + std::to_string(index) +
                            " must be dict-like or a canonical value string");
          return false;
        case Lookup::Found:
          break;
      }
      auto value = value_to_string(raw_value.get());
      if (!value) {
        raise_value_error(
            record_message(index, " value_key ", value_key,
                           " could not be converted to string: " + take_exception_summary()));
        return false;
      }
      std::vector<std::string> aliases;
      if (aliases_key) {
        PyRef raw_aliases;
        switch (look_up(item, aliases_key_obj.get(), raw_aliases)) {
          case Lookup::Missing:
            break;
          case Lookup::Failed:
            return false;
          case Lookup::Found: {
            auto parsed = parse_record_aliases(raw_aliases.get(), settings.alias_separator);
            if (!parsed) {
              raise_value_error(record_message(index, " aliases_key ", *aliases_key,
                                               " is invalid: " + take_exception_summary()));
              return false;
            }
            aliases = std::move(*parsed);
          }
        }
      }
      if (prior_key) {
        std::optional<double> score;
        if (!record_numeric_value(item, prior_key_obj.get(), *prior_key, index, score))
          return false;
        if (score) {
          if (auto added = rows.add_prior_score(*value, *score); !added) {
            catalog_error_to_value_error(added.error());
            return false;
          }
        }
      }
      if (frequency_key) {
        std::optional<double> frequency;
        if (!record_numeric_value(item, frequency_key_obj.get(), *frequency_key, index, frequency))
          return false;
        if (frequency) rows.add_frequency(*value, *frequency);
      }
      rows.add_entry(std::move(*value), aliases);
      return true;
    });
    if (!read) return nullptr;

    // Built without the interpreter lock, where a signal handler can stop it: every record is
    // converted already.
    return wrap_resolver_build(interruptible_build([&](std::stop_token stop) {
      return catalog::build_resolver(std::move(rows).finish(), options, std::move(stop));
    }));
  });
}

}  // namespace korrimel::python
