// A callable's docstring in the numpydoc layout of the scientific Python libraries, written once
// beside the method table that lists the callable. `__doc__`, `help()` and the type stub (written
// by scripts/write-stub.py from `__doc__`) all read it, so none of them can drift from another.
//
// The types are written as Python annotations (`str | None`, `list[CatalogCandidate]`): the
// reader of `help()` sees the names the type stub declares, and the stub takes them as they are.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "common/args.h"

namespace korrimel::python {

// A value a text states that the code keeps elsewhere (what None stands for, say): the text holds
// "{}" where it goes, and the value is read from the code's own constant and written as a
// signature writes a default, so the text cannot drift from the code.
using StatedValue = std::optional<ParamDefault>;

// Whether `text` holds the place "{}" exactly when there is a value to write in it.
consteval bool places_its_value(const char* text, const StatedValue& value) {
  std::size_t places = 0;
  for (std::string_view rest = text == nullptr ? "" : text; rest.size() >= 2; rest.remove_prefix(1))
    if (rest.starts_with("{}")) ++places;
  return places == (value ? 1 : 0);
}

// One parameter's entry: "name : type, default X" then the text, indented and wrapped. The default
// is the one the parameter table shows, so it is never written here.
struct ParamDoc {
  const char* name;
  const char* type;
  const char* text;
  StatedValue value;

  // A text and its value that do not match (a "{}" without a value, or a value without its place)
  // do not compile.
  consteval ParamDoc(const char* param_name, const char* param_type, const char* param_text,
                     StatedValue stated = {})
      : name(param_name), type(param_type), text(param_text), value(stated) {
    if (!places_its_value(text, value)) throw "the text and its stated value do not match";
  }
};

// A "Returns" or "Raises" entry: the type on its own line, then the text, indented and wrapped.
struct DocItem {
  const char* type;
  const char* text;
  StatedValue value;

  consteval DocItem(const char* item_type, const char* item_text, StatedValue stated = {})
      : type(item_type), text(item_text), value(stated) {
    if (!places_its_value(text, value)) throw "the text and its stated value do not match";
  }
};

struct Doc {
  const char* summary;  // one line, a sentence ending in a full stop
  // Paragraphs after the summary, separated by blank lines; each is wrapped.
  const char* details = nullptr;
  // Looked up by name for each parameter of the callable, in signature order: `params` first,
  // then `shared` (the entries a family of callables has in common).
  std::span<const ParamDoc> params = {};
  std::span<const ParamDoc> shared = {};
  // Absent for a callable that returns None.
  DocItem returns = {nullptr, nullptr};
  std::span<const DocItem> raises = {};
  // Doctest lines as they are shown, each ending in a newline.
  const char* examples = nullptr;
};

// What a parameter's default shows after '=' in a text signature and after "default" in a
// docstring: None, True, 5, 0.75, "value".
std::string default_text(const ParamDefault& shown);

// The docstring of a callable with the parameters `params`, without the text signature.
std::string render_doc(const Doc& doc, std::span<const Param> params);

}  // namespace korrimel::python
