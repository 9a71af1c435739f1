/*
 * Borrows the UTF-8 text of Python strs, holding a reference to each so the views outlive any
 * Python code that runs meanwhile.
 */
#include "common/held_text.h"

#include "common/args.h"

namespace korrimel::python {

std::optional<HeldText> HeldText::take(PyObject* o, const char* name) {
  if (!PyUnicode_Check(o)) {
    raise_not_convertible(o, "str", name);
    return std::nullopt;
  }
  // Taken before encoding, so the str, which caches its UTF-8 buffer, outlives the returned view.
  PyRef owner = PyRef::borrow(o);
  Py_ssize_t size = 0;
  const char* data = PyUnicode_AsUTF8AndSize(o, &size);
  if (data == nullptr) return std::nullopt;  // UnicodeEncodeError passes unchanged
  return HeldText(std::move(owner), std::string_view(data, std::size_t(size)));
}

bool HeldTexts::append(PyObject* o, const char* name) {
  auto text = HeldText::take(o, name);
  if (!text) return false;
  texts_.push_back(std::move(*text));
  return true;
}

}  // namespace korrimel::python
