// Building result dicts with interned key strings made once per process. Every value handed in is
// a new reference that the builder consumes, on success and on failure alike.
#pragma once

#include "common/py_ref.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

#include "common/name_table.h"

namespace korrimel::python {

// A key string made on first use. Every caller holds the interpreter lock, and that lock is what
// keeps two threads from making one key twice; a Key shared across calls needs nothing more.
class Key {
 public:
  explicit constexpr Key(const char* text) : text_(text) {}
  // Borrowed; null with an exception set when the host cannot make the string.
  PyObject* get() {
    if (object_ == nullptr) object_ = PyUnicode_InternFromString(text_);
    return object_;
  }

 private:
  const char* text_;
  PyObject* object_ = nullptr;  // kept for the life of the process
};

// The keys of one dict, or of one run of keys that several dicts share, made from `Texts` (a
// constexpr array of std::string_view: the key texts in the order the dicts show them), each
// after an optional prefix. A key is named by its text in the table, `keys["raw_score"]`, looked up
// as the code compiles, so a text the table lacks does not compile; and a dict built from such runs
// is sized from their tables' sizes, never from a count kept by hand. Shared across calls as Key
// is.
template <const auto& Texts>
class KeyTable {
 public:
  static constexpr std::size_t SIZE = std::size(Texts);

  // The keys "{prefix}{text}".
  explicit KeyTable(std::string_view prefix = {})
      : texts_(with_prefix(prefix, std::make_index_sequence<SIZE>{})),
        keys_(make_keys(std::make_index_sequence<SIZE>{})) {}
  KeyTable(const KeyTable&) = delete;
  KeyTable& operator=(const KeyTable&) = delete;

  Key& operator[](NameIn<Texts> text) { return keys_[text.place]; }

 private:
  template <std::size_t... I>
  static std::array<std::string, SIZE> with_prefix(std::string_view prefix,
                                                   std::index_sequence<I...>) {
    return {(std::string(prefix) + std::string(Texts[I]))...};
  }
  template <std::size_t... I>
  std::array<Key, SIZE> make_keys(std::index_sequence<I...>) const {
    return {Key(texts_[I].c_str())...};
  }

  std::array<std::string, SIZE> texts_;  // each key points into its text
  std::array<Key, SIZE> keys_;
};

class DictBuilder {
 public:
  DictBuilder() : dict_(PyRef::steal(PyDict_New())) { ok_ = bool(dict_); }
  // Sized for `expected_keys` up front, for dicts with many keys (the catalog's candidate, field,
  // table and summary dicts, each sized from the key tables it is built from). A dict made empty
  // grows by doubling as it fills, rehashing every key each time: a candidate dict of about a
  // hundred keys would be rebuilt five times. The host has no public constructor that takes a
  // size; `_PyDict_NewPresized`, which its headers export, is the one CPython itself uses for
  // dicts whose size it knows.
  explicit DictBuilder(Py_ssize_t expected_keys)
      : dict_(PyRef::steal(_PyDict_NewPresized(expected_keys))) {
    ok_ = bool(dict_);
  }

  DictBuilder& set(Key& key, PyRef value) {
    if (!ok_) return *this;
    PyObject* k = key.get();
    if (k == nullptr || !value || PyDict_SetItem(dict_.get(), k, value.get()) < 0) ok_ = false;
    return *this;
  }
  DictBuilder& set(Key& key, double v) { return set(key, PyRef::steal(PyFloat_FromDouble(v))); }
  DictBuilder& set(Key& key, bool v) { return set(key, PyRef::borrow(v ? Py_True : Py_False)); }
  DictBuilder& set_int(Key& key, std::uint64_t v) {
    return set(key, PyRef::steal(PyLong_FromUnsignedLongLong(v)));
  }
  DictBuilder& set_str(Key& key, std::string_view v);
  DictBuilder& set_none(Key& key) { return set(key, PyRef::borrow(Py_None)); }

  // The dict, or null with the host's error set.
  PyRef finish() { return ok_ ? std::move(dict_) : PyRef(); }

 private:
  PyRef dict_;
  bool ok_ = false;
};

}  // namespace korrimel::python
