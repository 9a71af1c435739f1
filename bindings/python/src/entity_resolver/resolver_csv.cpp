// EntityResolver.from_csv: the arguments converted, then one catalog library call reads the file
// and builds the resolver.
#include <array>
#include <optional>
#include <stop_token>
#include <string>

#include "common/errors.h"
#include "common/interruptible.h"
#include "entity_resolver/entity_resolver.h"
#include "korrimel/catalog/input/resolver_csv.h"

namespace korrimel::python {
namespace {

// path and value_column are required. The next five parameters may be omitted, and has_headers is
// keyword-only. The eight build settings follow. The defaults the signature shows come from the
// catalog's CSV constants.
constexpr auto from_csv_params = join_params(
    std::to_array<Param>({
        {"path", true},
        {"value_column", true},
        defaulted("aliases_column"),
        defaulted("alias_separator", shows(catalog::DEFAULT_RESOLVER_CSV_ALIAS_SEPARATOR)),
        defaulted("delimiter", shows(catalog::DEFAULT_RESOLVER_CSV_DELIMITER)),
        defaulted("prior_column"),
        defaulted("frequency_column"),
        keyword("has_headers", shows(catalog::DEFAULT_RESOLVER_CSV_HAS_HEADERS)),
    }),
    BUILD_SETTING_PARAMS);

}  // namespace

// The parameter list the header exports for the method table, which writes from_csv's signature
// from it.
constexpr std::span<const Param> FROM_CSV_PARAMS = from_csv_params;

PyObject* resolver_from_csv(PyObject*, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
  return guarded_call([&]() -> PyObject* {
    Arguments<from_csv_params> given;
    if (!given.extract("EntityResolver.from_csv()", args, nargs, kwnames)) return nullptr;
    // The path is converted into the bytes the library opens and a display form.
    auto path = convert(given["path"], to_path);
    if (!path) return nullptr;
    auto value_column = convert(given["value_column"], to_text);
    if (!value_column) return nullptr;
    catalog::ResolverCsvSettings settings;
    settings.columns.value = std::string(*value_column);
    // Read in signature order; the first failing conversion returns null with its exception set.
    // Omitted arguments keep the defaults of ResolverCsvSettings, and the optional columns stay
    // unset.
    if (!read_optional_text(given["aliases_column"], settings.columns.aliases) ||
        !read_or_default(given["alias_separator"], settings.alias_separator, to_text) ||
        !read_or_default(given["delimiter"], settings.delimiter, to_text) ||
        !read_optional_text(given["prior_column"], settings.columns.prior) ||
        !read_optional_text(given["frequency_column"], settings.columns.frequency) ||
        !read_or_default(given["has_headers"], settings.has_headers, to_flag))
      return nullptr;
    core::PipelineSettingsInput options;
    if (!convert_build_settings(given.part<BUILD_SETTING_PARAMS>(), options)) return nullptr;

    // Read and built without the interpreter lock: opening a pipe waits for its writer, and
    // neither step touches a Python object.
    return wrap_resolver_build(interruptible_build([&](std::stop_token stop) {
      return catalog::build_resolver_from_csv(path->bytes, path->display, settings, options,
                                              std::move(stop));
    }));
  });
}

}  // namespace korrimel::python
