/*
 * Builds the method records handed to the host. Each record's doc starts with a text signature, so
 * the host can read the callable's signature from it.
 */
#include "common/method_table.h"

namespace korrimel::python {

std::string text_signature(std::string_view name, bool bound, std::span<const Param> params) {
  std::string out(name);
  out += '(';
  bool first = true;
  auto next = [&] {
    if (!first) out += ", ";
    first = false;
  };
  if (bound) {
    next();
    out += "$self";
  }
  bool starred = false;
  for (const Param& p : params) {
    // The "*" goes in only once, before the first keyword-only parameter. For example, name
    // "score", bound, with a required a and a keyword-only b defaulting to 5, gives "score($self,
    // a, *, b=5)".
    if (p.keyword_only && !starred) {
      next();
      out += '*';
      starred = true;
    }
    next();
    out += p.name;
    if (!p.required) out += '=' + default_text(p.shown);
  }
  out += ")\n--\n\n";
  return out;
}

MethodTable::MethodTable(std::span<const Method> methods, MethodOwner owner) {
  // Every doc is written before any record points at one: the vector does not move them after.
  docs_.reserve(methods.size());
  for (const Method& m : methods) {
    const bool bound = owner == MethodOwner::Class && (m.flags & METH_STATIC) == 0;
    std::string doc = text_signature(m.name, bound, m.params);
    if (m.doc != nullptr) doc += render_doc(*m.doc, m.params);
    docs_.push_back(std::move(doc));
  }
  defs_.reserve(methods.size() + 1);
  for (std::size_t i = 0; i < methods.size(); ++i)
    defs_.push_back({methods[i].name, methods[i].function, methods[i].flags, docs_[i].c_str()});
  // A record of all nulls ends the table, as the host reads records until it finds one with no
  // name.
  defs_.push_back({nullptr, nullptr, 0, nullptr});
}

}  // namespace korrimel::python
