// Typing of CSV and record columns: the cell tests, the per-column tally and the type word a tally
// gives. A cell is tested after trimming; a cell may pass several tests ('1' is an integer, a real
// and a boolean), and a column takes a type only when every non-empty cell passes that type's test.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace korrimel::catalog {

// The type words a CSV or records column can take.
inline constexpr std::string_view COLUMN_TYPE_BOOLEAN = "BOOLEAN";
inline constexpr std::string_view COLUMN_TYPE_DATE = "DATE";
inline constexpr std::string_view COLUMN_TYPE_INTEGER = "INTEGER";
inline constexpr std::string_view COLUMN_TYPE_REAL = "REAL";
inline constexpr std::string_view COLUMN_TYPE_TEXT = "TEXT";

// The texts a boolean cell may hold once its ASCII letters are lowered.
inline constexpr std::array<std::string_view, 8> BOOLEAN_CELL_WORDS{"0",  "1",   "y",    "n",
                                                                    "no", "yes", "true", "false"};

// The cell tests take a trimmed, non-empty text.
// An optional sign and ASCII digits, within the signed 64-bit range ('007' holds).
bool is_integer_cell(std::string_view text);
// A decimal floating-point text ('1e5', '.5', '5.') whose value is finite ('inf', 'NaN', '1e400'
// fail).
bool is_real_cell(std::string_view text);
// One of BOOLEAN_CELL_WORDS, ASCII letters compared without case.
bool is_boolean_cell(std::string_view text);
// Eight ASCII digits, year-month-day with '-' or '/', or month/day/year with a four-digit year.
// Month and day ranges are not checked; a time part makes the cell no date.
bool is_date_cell(std::string_view text);
// Exactly three parts split at `separator`: 4 ASCII digits, then 1-2, then 1-2.
bool is_ymd_digits(std::string_view text, char separator);

// The counts behind one column's type.
struct ColumnTypeTally {
  std::uint64_t non_empty = 0;
  std::uint64_t integer = 0;
  std::uint64_t real = 0;
  std::uint64_t boolean = 0;
  std::uint64_t date = 0;

  // Counts one cell, trimmed here; an empty cell counts nowhere.
  void add_cell(std::string_view cell);
};

// The first type whose cells make up all non-empty cells, in the order BOOLEAN, DATE, INTEGER,
// REAL; TEXT when there are none or no type covers them all.
std::string_view column_type_from_tally(const ColumnTypeTally& tally);

}  // namespace korrimel::catalog
