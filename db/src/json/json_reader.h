// A pull reader over JSON text for typed records. It follows the order in which a typed
// reader consumes the text, so that every failure carries the message and the position
// (line from 1, column in bytes) at which that reader would stop.
//
// Positions: a syntax error found by looking at the next byte points at that byte; an error
// about a value that was read (a wrong type, a missing field) points just past what was read.
// The latter are raised "unplaced" and placed when the enclosing value ends.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korrimel::catalog {

class JsonReader {
 public:
  explicit JsonReader(std::string_view text) : text_(text) {}

  // A number as its text spelled it: an unsigned or negative integer, or a float.
  struct Number {
    enum class Kind : std::uint8_t { Unsigned, Signed, Float };
    Kind kind = Kind::Unsigned;
    std::uint64_t u = 0;
    std::int64_t i = 0;
    double f = 0.0;
  };

  enum class Next : std::uint8_t { Item, End, Failed };

  bool failed() const { return error_.has_value(); }
  // "<message> at line L column C".
  std::string error_text() const;

  // Skips white space; the next byte, or nothing at the end of the text.
  std::optional<char> skip_white_space();
  void eat() { ++index_; }

  // Failure at the byte just consumed (placed at the current index), at the next byte, or
  // unplaced until `place_error`. Only the first failure is kept.
  bool fail_here(std::string message);
  bool fail_at_next(std::string message);
  bool fail_unplaced(std::string message);
  void place_error();

  // The literal's remaining bytes ("ull" after 'n').
  bool parse_literal(std::string_view rest);
  // A string's contents, after its opening quote was eaten; unescaped and checked as UTF-8.
  bool parse_string(std::string& out);
  // A number starting at the current byte ('-' already eaten when `positive` is false).
  bool parse_number(bool positive, Number& out);
  // Skips one value of any shape and depth without recursion.
  bool skip_value();

  // The failure for a value of the wrong kind: reads the value found to name it, then fails
  // with "invalid type: <found>, expected <expected>".
  bool fail_invalid_type(std::string_view expected);

  // Object and array steps. `first` tracks whether an element was already read.
  Next next_key(bool& first, std::string& key);
  Next next_element(bool& first);
  bool parse_colon();
  // Closing bracket or brace of a value that was read; records a failure only when none is
  // recorded yet, so an earlier failure keeps its message.
  void end_object();
  void end_array();
  // After the top-level value: only white space may follow.
  bool end_of_text();

 private:
  struct Error {
    std::string message;
    bool placed = false;
    std::size_t line = 0;
    std::size_t column = 0;
  };

  void place(Error& error, std::size_t index) const;
  bool fail_at(std::string message, std::size_t index);
  bool ignore_string();
  bool decode_hex_escape(std::uint16_t& out);
  bool parse_escape(std::string& out);
  bool skip_number();
  // One step inside an array or object: the closing byte, or a comma and the next item.
  Next next_item(bool& first, char close, std::string_view eof_text, std::string_view comma_text);

  std::string_view text_;
  std::size_t index_ = 0;
  std::optional<Error> error_;
};

// How a float found in place of another value is named: our own number layout.
std::string describe_float(double value);
// How a string found in place of another value is named: quoted, with control characters,
// quotes and backslashes escaped.
std::string describe_string(std::string_view text);

}  // namespace korrimel::catalog
