// A callable's docstring in the numpydoc layout of the scientific Python libraries, written once
// beside the method table that lists the callable. `__doc__`, `help()` and the type stub (written
// by scripts/write-stub.py from `__doc__`) all read it, so none of them can drift from another.
//
// The types are written as Python annotations (`str | None`, `list[CatalogCandidate]`): the
// reader of `help()` sees the names the type stub declares, and the stub takes them as they are.
#pragma once

#include <span>
#include <string>

#include "common/args.h"

namespace korrimel::python {

// One parameter's entry: "name : type, default X" then the text, indented and wrapped. The default
// is the one the parameter table shows, so it is never written here.
struct ParamDoc {
  const char* name;
  const char* type;
  const char* text;
};

// A "Returns" or "Raises" entry: the type on its own line, then the text, indented and wrapped.
struct DocItem {
  const char* type;
  const char* text;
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
