// EntityResolver.from_records: every record is read first (value, aliases, prior, frequency),
// then the same build as the constructor runs, so a bad record is reported before a bad setting.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "entity_resolver.h"
#include "errors.h"
#include "korrimel/catalog/input/alias_text.h"
#include "korrimel/catalog/input/priors.h"
#include "korrimel/core/pipeline/prior_context.h"
#include "korrimel/core/unicode.h"
#include "values.h"

namespace korrimel::python {
namespace {

// Six named parameters followed by the shared build settings, which `convert_build_settings` reads
// from `given + 6`.
constexpr std::array<Param, 14> from_records_params{{
    {"records", true},
    {"value_key"},
    {"aliases_key"},
    {"alias_separator"},
    {"prior_key"},
    {"frequency_key"},
    KORRIMEL_BUILD_SETTING_PARAMS,
}};
constexpr Signature from_records_sig{"EntityResolver.from_records()", from_records_params};

// Example: (3, " key ", "prior", " is invalid: x") gives "record 3 key 'prior' is invalid: x".
std::string record_message(std::size_t index, std::string_view middle, std::string_view key,
                           std::string_view tail) {
  return "record " + std::to_string(index) + std::string(middle) + "'" + std::string(key) + "'" +
         std::string(tail);
}

// Optional text argument whose default is None; an empty result after trimming counts as absent.
bool optional_trimmed_key(PyObject* o, const char* name, std::optional<std::string>& out) {
  if (is_absent(o)) return true;
  auto text = to_text(o, name);
  if (!text) return false;
  std::string_view trimmed = core::trim_white_space(*text);
  if (!trimmed.empty()) out = std::string(trimmed);
  return true;
}

// Three outcomes so that a missing key can be told apart from a lookup that raised something else.
enum class Lookup { Found, Missing, Failed };

// item[key]: Missing on KeyError (cleared), Failed with any other exception left set.
Lookup subscript(PyObject* item, PyObject* key, PyRef& out) {
  // `out` owns the new reference on success and is empty otherwise.
  out = PyRef::steal(PyObject_GetItem(item, key));
  if (out) return Lookup::Found;
  if (PyErr_ExceptionMatches(PyExc_KeyError)) {
    PyErr_Clear();
    return Lookup::Missing;
  }
  // Other errors, such as a TypeError from an item that cannot be subscripted, stay set for the
  // caller.
  return Lookup::Failed;
}

// The number under a key: nullopt result means no number; false return means an exception is set.
bool record_numeric_value(PyObject* item, PyObject* key, std::string_view key_text,
                          std::size_t index, std::optional<double>& out) {
  PyRef value;
  switch (subscript(item, key, value)) {
    case Lookup::Missing:
      return true;
    case Lookup::Failed:
      return false;
    case Lookup::Found:
      break;
  }
  // A None value counts as absent, the same as a missing key.
  if (value.get() == Py_None) return true;
  std::string inner;
  // Strings are parsed by the same text parser as CSV cells; a parse failure keeps only its
  // message for the combined error below.
  if (PyUnicode_Check(value.get())) {
    Py_ssize_t size = 0;
    const char* data = PyUnicode_AsUTF8AndSize(value.get(), &size);
    // A string that cannot be encoded leaves its exception set.
    if (data == nullptr) return false;
    auto parsed = catalog::parse_numeric_text(std::string_view(data, std::size_t(size)));
    if (parsed) {
      // The parser's result is optional, so a string that gives no number leaves `out` empty and
      // still succeeds.
      out = *parsed;
      return true;
    }
    inner = parsed.error();
  } else {
    // Anything else goes through float conversion. A -1.0 together with a pending error means the
    // conversion failed, and that error is replaced by a fixed message.
    double number = PyFloat_AsDouble(value.get());
    if (number == -1.0 && PyErr_Occurred()) {
      PyErr_Clear();
      inner = "numeric prior/frequency value must be a number or string";
    } else if (auto checked = catalog::check_numeric_value(number)) {
      out = *checked;
      return true;
    } else {
      inner = checked.error();
    }
  }
  // Example: "record 2 key 'prior' is invalid: ValueError: " followed by the parser's or checker's
  // message.
  raise_value_error(record_message(index, " key ", key_text, " is invalid: ValueError: " + inner));
  return false;
}

}  // namespace

PyObject* resolver_from_records(PyObject*, PyObject* const* args, Py_ssize_t nargs,
                                PyObject* kwnames) {
  return guarded_call([&]() -> PyObject* {
    PyObject* given[from_records_params.size()];
    if (!extract_fastcall(from_records_sig, args, nargs, kwnames, given)) return nullptr;
    PyObject* records = given[0];
    // `value_key` defaults to "value" and `aliases_key` to "aliases". Passing `aliases_key` first
    // clears the default, so None or a blank key turns alias lookup off.
    std::string value_key_raw = "value";
    if (given[1] != nullptr) {
      auto t = to_text(given[1], "value_key");
      if (!t) return nullptr;
      value_key_raw = std::string(*t);
    }
    std::optional<std::string> aliases_key = std::string("aliases");
    if (given[2] != nullptr) {
      aliases_key.reset();
      if (!optional_trimmed_key(given[2], "aliases_key", aliases_key)) return nullptr;
    }
    // The separator stays empty unless one is given, and it is handed to `parse_record_aliases` as
    // is.
    std::string separator;
    if (!is_absent(given[3])) {
      auto t = to_text(given[3], "alias_separator");
      if (!t) return nullptr;
      separator = std::string(*t);
    }
    std::optional<std::string> prior_key, frequency_key;
    if (!optional_trimmed_key(given[4], "prior_key", prior_key)) return nullptr;
    if (!optional_trimmed_key(given[5], "frequency_key", frequency_key)) return nullptr;
    core::PipelineSettingsInput options;
    if (!convert_build_settings(given + 6, options)) return nullptr;

    // `value_key` is trimmed and checked only after every argument has converted.
    std::string value_key(core::trim_white_space(value_key_raw));
    if (value_key.empty()) return raise_value_error("value_key must not be empty");
    if (prior_key && frequency_key)
      return raise_value_error(
          "provide either a prior score key/column or a frequency key/column, not both");

    PyRef iterator = PyRef::steal(PyObject_GetIter(records));
    // The TypeError from a non-iterable is cleared and replaced by this ValueError.
    if (!iterator) {
      PyErr_Clear();
      return raise_value_error(
          "records must be an iterable of dict-like objects or canonical value strings");
    }
    // The key strings are made once and reused for every record.
    PyRef value_key_obj = make_str(value_key);
    PyRef aliases_key_obj = aliases_key ? make_str(*aliases_key) : PyRef();
    PyRef prior_key_obj = prior_key ? make_str(*prior_key) : PyRef();
    PyRef frequency_key_obj = frequency_key ? make_str(*frequency_key) : PyRef();
    if (!value_key_obj || (aliases_key && !aliases_key_obj) || (prior_key && !prior_key_obj) ||
        (frequency_key && !frequency_key_obj))
      return nullptr;

    std::vector<core::PipelineEntry> entries;
    std::vector<core::ValuePrior> explicit_priors;
    std::vector<std::pair<std::string, double>> frequencies;
    std::size_t index = 0;
    // `index` counts every item from 0, plain strings included, and appears in error messages.
    for (;; ++index) {
      PyRef item = PyRef::steal(PyIter_Next(iterator.get()));
      if (!item) {
        // A null from `PyIter_Next` without an error means the iterator is exhausted; with an
        // error, that error propagates.
        if (PyErr_Occurred()) return nullptr;
        break;
      }
      // A str item is itself the canonical value, with no aliases, prior or frequency.
      if (PyUnicode_Check(item.get())) {
        auto text = value_to_string(item.get());
        if (!text) return nullptr;
        entries.push_back({std::move(*text), {}});
        continue;
      }
      PyRef raw_value;
      switch (subscript(item.get(), value_key_obj.get(), raw_value)) {
        case Lookup::Missing:
          return raise_value_error(record_message(index, " is missing value_key ", value_key, ""));
        // Any lookup error other than KeyError is replaced by this generic message, for example an
        // int item or a raising `__getitem__`.
        case Lookup::Failed:
          PyErr_Clear();
          return raise_value_error("record " + std::to_string(index) +
                                   " must be dict-like or a canonical value string");
        case Lookup::Found:
          break;
      }
      auto value = value_to_string(raw_value.get());
      if (!value)
        return raise_value_error(
            record_message(index, " value_key ", value_key,
                           " could not be converted to string: " + take_exception_summary()));
      std::vector<std::string> aliases;
      if (aliases_key) {
        PyRef raw_aliases;
        switch (subscript(item.get(), aliases_key_obj.get(), raw_aliases)) {
          case Lookup::Missing:
            // A missing aliases key means no aliases; unlike the value lookup, any other lookup
            // error propagates unchanged.
            break;
          case Lookup::Failed:
            return nullptr;
          case Lookup::Found: {
            auto parsed = parse_record_aliases(raw_aliases.get(), separator);
            if (!parsed)
              return raise_value_error(record_message(index, " aliases_key ", *aliases_key,
                                                      " is invalid: " + take_exception_summary()));
            aliases = std::move(*parsed);
          }
        }
      }
      if (prior_key) {
        std::optional<double> score;
        if (!record_numeric_value(item.get(), prior_key_obj.get(), *prior_key, index, score))
          return nullptr;
        if (score) {
          // Only the upper bound is checked here; for example, 1.2 is rejected.
          if (*score > 1.0) return raise_value_error(core::unit_interval_message("prior score"));
          // `*value` is copied here because it is moved into the entry at the end of the loop
          // body.
          explicit_priors.push_back({*value, *score, std::nullopt, std::nullopt});
        }
      }
      if (frequency_key) {
        std::optional<double> frequency;
        if (!record_numeric_value(item.get(), frequency_key_obj.get(), *frequency_key, index,
                                  frequency))
          return nullptr;
        if (frequency) frequencies.emplace_back(*value, *frequency);
      }
      entries.push_back({std::move(*value), catalog::clean_alias_list(aliases)});
    }

    // Explicit prior scores win; otherwise priors are derived from the frequencies, which may be
    // an empty list.
    std::vector<core::ValuePrior> priors = explicit_priors.empty()
                                               ? catalog::priors_from_frequencies(frequencies)
                                               : std::move(explicit_priors);
    auto payload = build_entity_resolver(
        std::move(entries), core::prior_context_from_priors(std::move(priors)), options);
    // An empty payload means the build failed, and null is returned.
    if (!payload) return nullptr;
    return wrap_entity_resolver(std::move(payload));
  });
}

}  // namespace korrimel::python
