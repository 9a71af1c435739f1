// EntityResolver.from_records: every record is read first (value, aliases, prior, frequency) into
// the catalog library's row builder, then the library builds the resolver, so a bad record is
// reported before a bad setting.
#include <array>
#include <optional>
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

// The arguments other than the records, in their order, then the keys checked: a bad argument is
// reported before a bad key name. False with an exception set.
bool read_records_settings(Arguments<from_records_params>& given,
                           catalog::ResolverRecordsSettings& settings,
                           core::PipelineSettingsInput& options) {
  catalog::ResolverFieldNames& keys = settings.keys;
  if (!read_or_default(given["value_key"], keys.value, to_text)) return false;
  // aliases_key=None reads no aliases, unlike leaving the default.
  if (given["aliases_key"].object != nullptr) {
    keys.aliases.reset();
    if (!read_optional_text(given["aliases_key"], keys.aliases)) return false;
  }
  if (!read_unless_none(given["alias_separator"], settings.alias_separator, to_text) ||
      !read_optional_text(given["prior_key"], keys.prior) ||
      !read_optional_text(given["frequency_key"], keys.frequency))
    return false;
  if (!convert_build_settings(given.part<BUILD_SETTING_PARAMS>(), options)) return false;
  auto checked = catalog::check_resolver_field_names(std::move(keys), "value_key");
  if (!checked) {
    catalog_error_to_value_error(checked.error());
    return false;
  }
  keys = std::move(*checked);
  return true;
}

// The object of a key asked for, none for a key not asked for; false with an exception set.
bool key_object(const std::optional<std::string>& name, PyRef& out) {
  if (!name) return true;
  out = make_str(*name);
  return static_cast<bool>(out);
}

// Reads records one at a time into the rows: a bare string is a value without aliases; a
// dict-like record gives its value, aliases, prior and frequency under the keys asked for.
class RecordReader {
 public:
  RecordReader(const catalog::ResolverRecordsSettings& settings, catalog::ResolverRowsBuilder& rows)
      : names_(settings.keys), separator_(settings.alias_separator), rows_(rows) {}

  // The Python objects of the keys, made once for the whole walk; false with an exception set.
  bool make_keys() {
    value_key_ = make_str(names_.value);
    return value_key_ && key_object(names_.aliases, aliases_key_) &&
           key_object(names_.prior, prior_key_) && key_object(names_.frequency, frequency_key_);
  }

  // False with an exception set.
  bool read(PyObject* item, std::size_t index) {
    if (PyUnicode_Check(item)) {
      auto text = value_to_string(item);
      if (!text) return false;
      rows_.add_entry(std::move(*text), {});
      return true;
    }
    std::optional<std::string> value = read_value(item, index);
    if (!value) return false;
    std::vector<std::string> aliases;
    if (!read_aliases(item, index, aliases) || !read_prior(item, index, *value) ||
        !read_frequency(item, index, *value))
      return false;
    rows_.add_entry(std::move(*value), aliases);
    return true;
  }

 private:
  std::optional<std::string> read_value(PyObject* item, std::size_t index) {
    const std::string& key = names_.value;
    PyRef raw_value;
    switch (look_up(item, value_key_.get(), raw_value)) {
      case Lookup::Missing:
        raise_value_error(record_message(index, " is missing value_key ", key, ""));
        return std::nullopt;
      case Lookup::Failed:
        clear_python_error();
        raise_value_error("record " + std::to_string(index) +
                          " must be dict-like or a canonical value string");
        return std::nullopt;
      case Lookup::Found:
        break;
    }
    auto value = value_to_string(raw_value.get());
    if (!value) {
      raise_value_error(
          record_message(index, " value_key ", key,
                         " could not be converted to string: " + take_exception_summary()));
    }
    return value;
  }

  bool read_aliases(PyObject* item, std::size_t index, std::vector<std::string>& aliases) {
    if (!names_.aliases) return true;
    PyRef raw_aliases;
    const Lookup found = look_up(item, aliases_key_.get(), raw_aliases);
    if (found != Lookup::Found) return found == Lookup::Missing;  // Failed leaves its error set
    auto parsed = parse_record_aliases(raw_aliases.get(), separator_);
    if (!parsed) {
      raise_value_error(record_message(index, " aliases_key ", *names_.aliases,
                                       " is invalid: " + take_exception_summary()));
      return false;
    }
    aliases = std::move(*parsed);
    return true;
  }

  bool read_prior(PyObject* item, std::size_t index, const std::string& value) {
    if (!names_.prior) return true;
    std::optional<double> score;
    if (!record_numeric_value(item, prior_key_.get(), *names_.prior, index, score)) return false;
    if (!score) return true;
    if (auto added = rows_.add_prior_score(value, *score); !added) {
      catalog_error_to_value_error(added.error());
      return false;
    }
    return true;
  }

  bool read_frequency(PyObject* item, std::size_t index, const std::string& value) {
    if (!names_.frequency) return true;
    std::optional<double> frequency;
    if (!record_numeric_value(item, frequency_key_.get(), *names_.frequency, index, frequency))
      return false;
    if (frequency) rows_.add_frequency(value, *frequency);
    return true;
  }

  const catalog::ResolverFieldNames& names_;
  const std::string& separator_;
  catalog::ResolverRowsBuilder& rows_;
  PyRef value_key_;
  PyRef aliases_key_;
  PyRef prior_key_;
  PyRef frequency_key_;
};

}  // namespace

constexpr std::span<const Param> FROM_RECORDS_PARAMS = from_records_params;

PyObject* resolver_from_records(PyObject*, PyObject* const* args, Py_ssize_t nargs,
                                PyObject* kwnames) {
  return guarded_call([&]() -> PyObject* {
    Arguments<from_records_params> given;
    if (!given.extract("EntityResolver.from_records()", args, nargs, kwnames)) return nullptr;
    catalog::ResolverRecordsSettings settings;
    core::PipelineSettingsInput options;
    if (!read_records_settings(given, settings, options)) return nullptr;
    PyRef iterator =
        iterate(given["records"].object,
                "records must be an iterable of dict-like objects or canonical value strings");
    if (!iterator) return nullptr;
    catalog::ResolverRowsBuilder rows;
    RecordReader reader(settings, rows);
    if (!reader.make_keys()) return nullptr;
    if (!for_each_left(iterator.get(),
                       [&](PyObject* item, std::size_t index) { return reader.read(item, index); }))
      return nullptr;

    // Built without the interpreter lock, where a signal handler can stop it: every record is
    // converted already.
    return wrap_resolver_build(interruptible_build([&](std::stop_token stop) {
      return catalog::build_resolver(std::move(rows), options, std::move(stop));
    }));
  });
}

}  // namespace korrimel::python
