// Texts lent out of Python str objects without a copy. A holder keeps a strong reference to every
// str whose UTF-8 buffer it lends, so its views stay valid for as long as the holder lives,
// whatever Python code runs in between (an argument's __index__ or __float__, a priors generator,
// a finalizer started by the collector) and whatever that code does to the list the strs came
// from. Whatever text the binding keeps while Python code may run is borrowed through these two
// types; elsewhere a text is copied or used up at once. Used with the interpreter lock held;
// moving a holder keeps its views valid, since they point into the strs.
#pragma once

#include "common/py_ref.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace korrimel::python {

class HeldText {
 public:
  // The text of a str (subclasses too); nullopt with the exception set when `o` is not a str
  // (TypeError relabelled for argument `name`) or cannot be encoded.
  static std::optional<HeldText> take(PyObject* o, const char* name);

  std::string_view view() const { return view_; }
  operator std::string_view() const { return view_; }

 private:
  HeldText(PyRef owner, std::string_view view) : owner_(std::move(owner)), view_(view) {}
  PyRef owner_;
  std::string_view view_;
};

class HeldTexts {
 public:
  // Appends the text of `o` as HeldText::take does; false with the exception set.
  bool append(PyObject* o, const char* name);
  void reserve(std::size_t n) { texts_.reserve(n); }

  std::size_t size() const { return texts_.size(); }
  std::string_view operator[](std::size_t i) const { return texts_[i].view(); }

 private:
  std::vector<HeldText> texts_;
};

}  // namespace korrimel::python
