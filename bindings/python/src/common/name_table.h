// Constexpr tables read by name at compile time: a callable's parameters, a dict's keys. A name
// written in the code is looked up in its table as the code compiles, so a misspelt name, or one
// the table lacks, does not compile, and reordering a table cannot make the code read another
// entry.
#pragma once

#include <cstddef>
#include <string_view>

namespace korrimel::python {

// The name of an entry of a table of texts; a table of records has its own overload beside the
// record (Param's in args.h).
constexpr std::string_view name_of(std::string_view text) { return text; }

// Whether `table` has an entry named `name`.
template <typename Table>
consteval bool has_name(const Table& table, std::string_view name) {
  for (const auto& entry : table)
    if (name_of(entry) == name) return true;
  return false;
}

// The place of the entry named `name` in `table`. Evaluated only while compiling, where a name the
// table lacks is not a constant expression, so the code naming it does not compile.
template <typename Table>
consteval std::size_t place_of(const Table& table, std::string_view name) {
  std::size_t place = 0;
  for (const auto& entry : table) {
    if (name_of(entry) == name) return place;
    ++place;
  }
  throw "the table has no entry of this name";
}

// A name written in the code, looked up in `Table` (a constexpr table of static storage) as the
// code compiles: what a table read by name takes for its index.
template <const auto& Table>
struct NameIn {
  std::size_t place;
  consteval NameIn(const char* name) : place(place_of(Table, name)) {}
};

}  // namespace korrimel::python
