/*
 * JsonReader walks a view of the text with one byte index and keeps at most one error, and only
 * the first failure is stored. Callers drive it step by step: skip_white_space peeks at the next
 * byte, eat consumes it, and the parse_* methods read a literal, string or number. Arrays and
 * objects go through next_element or next_key, then parse_colon, then end_array or end_object, and
 * end_of_text checks what follows the top-level value. Every step returns false or Next::Failed
 * after recording a failure. Line and column are computed from the text only when an error is
 * placed. skip_value and fail_invalid_type build on the same steps to skip or name a value.
 */
#include "json/json_reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "json/json_text.h"
#include "korrimel/core/unicode.h"

namespace korrimel::catalog {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Returns -1 for a byte that is not a hex digit, so the caller can tell a bad digit from the digit
// 0.
int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Names a number for "invalid type" messages; floats go through describe_float so they read in the
// same layout the writer uses.
std::string describe_number(const JsonReader::Number& n) {
  switch (n.kind) {
    case JsonReader::Number::Kind::Unsigned:
      return "integer `" + std::to_string(n.u) + "`";
    case JsonReader::Number::Kind::Signed:
      return "integer `" + std::to_string(n.i) + "`";
    case JsonReader::Number::Kind::Float:
      return "floating point `" + describe_float(n.f) + "`";
  }
  return {};
}

// The number of an integer text (no fraction, no exponent) of the given sign and magnitude:
// "-0" and integers below the signed range are floats.
JsonReader::Number integer_number(bool positive, std::uint64_t significand) {
  using Kind = JsonReader::Number::Kind;
  // A positive integer always fits, because parse_number only calls here when the significand did
  // not overflow uint64.
  if (positive) return {Kind::Unsigned, significand, 0, 0.0};
  // A negative zero cannot be a signed integer, and magnitudes above 2^63 do not fit int64;
  // exactly 2^63 still fits. For example, "-9223372036854775809" has significand 2^63+1 and
  // becomes the float -9223372036854775809.0.
  if (significand == 0 || significand > (std::uint64_t{1} << 63)) {
    return {Kind::Float, 0, 0, -static_cast<double>(significand)};
  }
  // Negating in unsigned arithmetic, then converting, gives the negative value: significand 5
  // gives -5, and 2^63 gives the int64 minimum.
  return {Kind::Signed, 0, static_cast<std::int64_t>(0 - significand), 0.0};
}

// For an unsigned number text beyond a double's range: whether it is too large (rather than too
// small), from the decimal magnitude of its first significant digit and its exponent.
bool too_large_for_double(std::string_view number) {
  const std::size_t e_pos = number.find_first_of("eE");
  const std::string_view mantissa = number.substr(0, e_pos);
  long long exponent = 0;
  if (e_pos != std::string_view::npos) {
    std::string_view exp_text = number.substr(e_pos + 1);
    const bool negative_exp = !exp_text.empty() && exp_text.front() == '-';
    if (!exp_text.empty() && (exp_text.front() == '-' || exp_text.front() == '+')) {
      exp_text.remove_prefix(1);
    }
    for (char c : exp_text) {
      // Clamping at 1e9 keeps a long run of exponent digits from overflowing long long, and 1e9 is
      // still far beyond any double exponent.
      exponent = std::min<long long>(exponent * 10 + (c - '0'), 1'000'000'000);
    }
    if (negative_exp) exponent = -exponent;
  }
  // Without a '.', the point is taken as the end of the mantissa, so the whole mantissa counts as
  // integer digits.
  const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
  const std::size_t first_significant = mantissa.find_first_not_of("0.");
  // A mantissa with no nonzero digit is zero, which is never too large.
  if (first_significant == std::string_view::npos) return false;
  // The value is 0.d... times 10^(magnitude + exponent). For "123.4e5", point 3 and first digit 0
  // give magnitude 3, and 3 + 5 > 0 means too large. For "0.001e-400", first digit 4 and point 1
  // give magnitude -2, and -402 means too small.
  const long long magnitude = first_significant < point
                                  ? static_cast<long long>(point - first_significant)
                                  : -static_cast<long long>(first_significant - point - 1);
  return magnitude + exponent > 0;
}

}  // namespace

std::string describe_float(double value) {
  std::string out;
  json_text::append_number(out, value);
  return out;
}

std::string describe_string(std::string_view text) {
  std::string out;
  json_text::append_string(out, text, json_text::StringQuoting::Message);
  return out;
}

// With no failure recorded, the text is empty.
std::string JsonReader::error_text() const {
  if (!error_) return {};
  return error_->message + " at line " + std::to_string(error_->line) + " column " +
         std::to_string(error_->column);
}

// The column is the byte offset of `index` from the start of its line. fail_here places at the
// index after the consumed byte, so the column is the 1-based column of that byte. For "a\nbc" at
// index 3: line_start is 2, the line is 1 + 1 = 2, and the column is 1.
void JsonReader::place(Error& error, std::size_t index) const {
  const std::string_view before = text_.substr(0, index);
  const std::size_t last_newline = before.rfind('\n');
  const std::size_t line_start = last_newline == std::string_view::npos ? 0 : last_newline + 1;
  // Counting only up to line_start includes the newline found by rfind, so the count is the number
  // of line breaks before this line.
  error.line =
      1 + static_cast<std::size_t>(std::count(before.begin(), before.begin() + line_start, '\n'));
  error.column = index - line_start;
  error.placed = true;
}

// A later failure only returns false. This keeps the first, root message when callers fail in turn
// as the failure propagates up.
bool JsonReader::fail_at(std::string message, std::size_t index) {
  if (!error_) {
    Error error{std::move(message)};
    place(error, index);
    error_ = std::move(error);
  }
  return false;
}

bool JsonReader::fail_here(std::string message) { return fail_at(std::move(message), index_); }

bool JsonReader::fail_at_next(std::string message) {
  // The clamp makes a failure at the end of the text point one past the last byte, never further.
  return fail_at(std::move(message), std::min(index_ + 1, text_.size()));
}

// The position is filled in later by place_error, at whatever index the reader has reached then.
bool JsonReader::fail_unplaced(std::string message) {
  if (!error_) error_ = Error{std::move(message)};
  return false;
}

void JsonReader::place_error() {
  // An already placed error keeps its position; only an unplaced one takes the current index.
  if (error_ && !error_->placed) place(*error_, index_);
}

// Only the four JSON white space bytes are skipped, and the returned byte is not consumed.
std::optional<char> JsonReader::skip_white_space() {
  while (index_ < text_.size()) {
    const char c = text_[index_];
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return c;
    ++index_;
  }
  return std::nullopt;
}

bool JsonReader::parse_literal(std::string_view rest) {
  for (char expected : rest) {
    if (index_ >= text_.size()) return fail_here("EOF while parsing a value");
    // The byte is consumed before the comparison, so the failure points at the mismatched byte.
    if (text_[index_++] != expected) return fail_here("expected ident");
  }
  return true;
}

bool JsonReader::decode_hex_escape(std::uint16_t& out) {
  // With fewer than four bytes left, the index moves to the end so the failure is reported at the
  // end of the text.
  if (text_.size() - index_ < 4) {
    index_ = text_.size();
    return fail_here("EOF while parsing a string");
  }
  int value = 0;
  bool valid = true;
  // All four bytes are read even after a bad digit, so the "invalid escape" failure lands after
  // the whole escape; std::max keeps the sum from going negative.
  for (int k = 0; k < 4; ++k) {
    const int digit = hex_value(text_[index_ + k]);
    valid = valid && digit >= 0;
    value = value * 16 + std::max(digit, 0);
  }
  index_ += 4;
  if (!valid) return fail_here("invalid escape");
  out = static_cast<std::uint16_t>(value);
  return true;
}

bool JsonReader::parse_escape(std::string& out) {
  if (index_ >= text_.size()) return fail_here("EOF while parsing a string");
  switch (text_[index_++]) {
    case '"':
      out += '"';
      return true;
    case '\\':
      out += '\\';
      return true;
    case '/':
      out += '/';
      return true;
    case 'b':
      out += '\b';
      return true;
    case 'f':
      out += '\f';
      return true;
    case 'n':
      out += '\n';
      return true;
    case 'r':
      out += '\r';
      return true;
    case 't':
      out += '\t';
      return true;
    case 'u':
      break;
    default:
      return fail_here("invalid escape");
  }
  std::uint16_t unit = 0;
  if (!decode_hex_escape(unit)) return false;
  // A trailing surrogate is rejected when it stands alone, with no leading one before it.
  if (unit >= 0xDC00 && unit <= 0xDFFF) return fail_here("lone leading surrogate in hex escape");
  // A code unit outside the surrogate range is a whole scalar and is appended as UTF-8 at once.
  if (unit < 0xD800 || unit > 0xDBFF) {
    core::append_utf8(out, unit);
    return true;
  }
  // A leading surrogate must be followed by an escaped trailing one.
  for (char expected : {'\\', 'u'}) {
    if (index_ >= text_.size()) return fail_here("EOF while parsing a string");
    if (text_[index_++] != expected) return fail_here("unexpected end of hex escape");
  }
  std::uint16_t trailing = 0;
  if (!decode_hex_escape(trailing)) return false;
  // The second escape must be a trailing surrogate, or the pair is rejected.
  if (trailing < 0xDC00 || trailing > 0xDFFF) {
    return fail_here("lone leading surrogate in hex escape");
  }
  const char32_t scalar =
      0x10000 + ((static_cast<char32_t>(unit - 0xD800) << 10) | (trailing - 0xDC00));
  core::append_utf8(out, scalar);
  return true;
}

// Runs of plain bytes are copied in one append each, and escapes are decoded into `out` between
// runs.
bool JsonReader::parse_string(std::string& out) {
  out.clear();
  std::size_t start = index_;
  while (true) {
    while (index_ < text_.size()) {
      const auto byte = static_cast<unsigned char>(text_[index_]);
      // The scan stops at the closing quote, at a backslash, or at a raw control byte, which JSON
      // forbids inside strings.
      if (byte == '"' || byte == '\\' || byte < 0x20) break;
      ++index_;
    }
    if (index_ >= text_.size()) return fail_here("EOF while parsing a string");
    const char c = text_[index_];
    out.append(text_.substr(start, index_ - start));
    // The stopping byte is consumed first, so a control-character failure points at it.
    ++index_;
    if (c == '"') break;
    if (c != '\\') {
      return fail_here("control character (\\u0000-\\u001F) found while parsing a string");
    }
    if (!parse_escape(out)) return false;
    start = index_;
  }
  // The raw bytes copied from the text are checked as UTF-8 only here, once the whole string is
  // unescaped, so this failure points past the closing quote.
  if (core::find_utf8_fault(out)) return fail_here("invalid unicode code point");
  return true;
}

bool JsonReader::ignore_string() {
  while (true) {
    while (index_ < text_.size()) {
      const auto byte = static_cast<unsigned char>(text_[index_]);
      if (byte == '"' || byte == '\\' || byte < 0x20) break;
      ++index_;
    }
    if (index_ >= text_.size()) return fail_here("EOF while parsing a string");
    const char c = text_[index_];
    if (c == '"') {
      ++index_;
      return true;
    }
    if (c != '\\') {
      return fail_here("control character (\\u0000-\\u001F) found while parsing a string");
    }
    ++index_;
    if (index_ >= text_.size()) return fail_here("EOF while parsing a string");
    switch (text_[index_++]) {
      case '"':
      case '\\':
      case '/':
      case 'b':
      case 'f':
      case 'n':
      case 'r':
      case 't':
        break;
      case 'u': {
        std::uint16_t unused = 0;
        if (!decode_hex_escape(unused)) return false;
        break;
      }
      default:
        return fail_here("invalid escape");
    }
  }
}

bool JsonReader::parse_number(bool positive, Number& out) {
  // For a negative number, start backs up over the eaten '-', so from_chars sees the sign.
  const std::size_t start = positive ? index_ : index_ - 1;
  if (index_ >= text_.size()) return fail_here("EOF while parsing a value");
  const char first = text_[index_++];
  std::uint64_t significand = 0;
  bool integer_overflow = false;
  if (first == '0') {
    // A leading zero followed by another digit is rejected, pointing at that digit.
    if (index_ < text_.size() && is_digit(text_[index_])) return fail_at_next("invalid number");
  } else if (first >= '1' && first <= '9') {
    significand = static_cast<std::uint64_t>(first - '0');
    while (index_ < text_.size() && is_digit(text_[index_])) {
      const auto digit = static_cast<std::uint64_t>(text_[index_] - '0');
      // This holds exactly when significand * 10 + digit would exceed the uint64 maximum. After an
      // overflow, later digits are still consumed but not added, and the text is then read as a
      // float. For example, 18446744073709551616 becomes 1.8446744073709552e19.
      if (significand > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) {
        integer_overflow = true;
      } else {
        significand = significand * 10 + digit;
      }
      ++index_;
    }
  } else {
    return fail_here("invalid number");
  }

  bool is_float = integer_overflow;
  if (index_ < text_.size() && text_[index_] == '.') {
    ++index_;
    const std::size_t digits_start = index_;
    while (index_ < text_.size() && is_digit(text_[index_])) ++index_;
    // A '.' must be followed by at least one digit; the message differs when the text ends right
    // after it.
    if (index_ == digits_start) {
      return fail_at_next(index_ < text_.size() ? "invalid number" : "EOF while parsing a value");
    }
    is_float = true;
  }
  if (index_ < text_.size() && (text_[index_] == 'e' || text_[index_] == 'E')) {
    ++index_;
    if (index_ < text_.size() && (text_[index_] == '+' || text_[index_] == '-')) ++index_;
    // After 'e' and an optional sign, at least one digit must follow.
    if (index_ >= text_.size()) return fail_here("EOF while parsing a value");
    if (!is_digit(text_[index_++])) return fail_here("invalid number");
    while (index_ < text_.size() && is_digit(text_[index_])) ++index_;
    is_float = true;
  }

  // Only an integer text whose significand did not overflow stays an integer.
  if (!is_float) {
    out = integer_number(positive, significand);
    return true;
  }

  // The nearest double to the decimal text, converted exactly.
  const char* begin = text_.data() + start;
  const char* end = text_.data() + index_;
  double value = 0.0;
  const auto result = std::from_chars(begin, end, value);
  // from_chars reports out of range both for overflow and for underflow.
  if (result.ec == std::errc::result_out_of_range) {
    // Too large gives an error; too small is a zero of the sign written.
    std::string_view number(begin, static_cast<std::size_t>(end - begin));
    // too_large_for_double expects unsigned text, so the '-' is dropped.
    if (!positive) number.remove_prefix(1);
    if (too_large_for_double(number)) return fail_here("number out of range");
    value = positive ? 0.0 : -0.0;
  } else if (result.ec != std::errc() || result.ptr != end) {
    return fail_here("invalid number");
  }
  out = {Number::Kind::Float, 0, 0, value};
  return true;
}

// Called at the first digit; for a negative number, skip_value has already eaten the '-'.
bool JsonReader::skip_number() {
  // Same grammar as parse_number, but any magnitude is fine: the value is dropped.
  if (index_ >= text_.size()) return fail_at_next("invalid number");
  const char first = text_[index_];
  if (first == '0') {
    ++index_;
    if (index_ < text_.size() && is_digit(text_[index_])) return fail_at_next("invalid number");
  } else if (first >= '1' && first <= '9') {
    ++index_;
    while (index_ < text_.size() && is_digit(text_[index_])) ++index_;
  } else {
    // The bad byte is consumed so that fail_here points at it.
    ++index_;
    return fail_here("invalid number");
  }
  if (index_ < text_.size() && text_[index_] == '.') {
    ++index_;
    const std::size_t digits_start = index_;
    while (index_ < text_.size() && is_digit(text_[index_])) ++index_;
    if (index_ == digits_start) return fail_at_next("invalid number");
  }
  if (index_ < text_.size() && (text_[index_] == 'e' || text_[index_] == 'E')) {
    ++index_;
    if (index_ < text_.size() && (text_[index_] == '+' || text_[index_] == '-')) ++index_;
    if (index_ >= text_.size()) return fail_here("invalid number");
    if (!is_digit(text_[index_++])) return fail_here("invalid number");
    while (index_ < text_.size() && is_digit(text_[index_])) ++index_;
  }
  return true;
}

bool JsonReader::skip_value() {
  // Open brackets and braces are kept on our own stack (one byte per level, so hostile
  // nesting costs memory in proportion to the input, never call-stack depth).
  std::vector<char> open;
  // `enclosing` is the container the value being read belongs to, and `open` holds the containers
  // around it. For "[[1]]", the inner '[' pushes the outer one onto `open`. After 1, each ']'
  // closes `current` and pops the next outer container, until `open` is empty.
  std::optional<char> enclosing;
  while (true) {
    const std::optional<char> peek = skip_white_space();
    // The text ended where a value must start.
    if (!peek) return fail_at_next("EOF while parsing a value");
    std::optional<char> frame;
    switch (*peek) {
      case 'n':
        eat();
        if (!parse_literal("ull")) return false;
        break;
      case 't':
        eat();
        if (!parse_literal("rue")) return false;
        break;
      case 'f':
        eat();
        if (!parse_literal("alse")) return false;
        break;
      case '-':
        eat();
        if (!skip_number()) return false;
        break;
      case '"':
        eat();
        if (!ignore_string()) return false;
        break;
      case '[':
      case '{':
        // Entering a new container saves the one we are inside, so it can be resumed once the new
        // one closes.
        if (enclosing) open.push_back(*enclosing);
        enclosing.reset();
        eat();
        frame = *peek;
        break;
      default:
        // Any other byte must start a number.
        if (!is_digit(*peek)) return fail_at_next("expected value");
        if (!skip_number()) return false;
    }

    // After an opening bracket, a comma is not accepted, so "[,1]" goes on to read ',' as a value
    // and fails with "expected value".
    bool accept_comma = false;
    char current = 0;
    if (frame) {
      current = *frame;
    } else if (enclosing) {
      current = *enclosing;
      enclosing.reset();
      accept_comma = true;
    } else if (!open.empty()) {
      current = open.back();
      open.pop_back();
      accept_comma = true;
    } else {
      // A top-level scalar ends the walk at once.
      return true;
    }

    // Close as many containers as end here.
    while (true) {
      const std::optional<char> next = skip_white_space();
      if (!next) {
        return fail_at_next(current == '[' ? "EOF while parsing a list"
                                           : "EOF while parsing an object");
      }
      if (*next == ',' && accept_comma) {
        eat();
        break;
      }
      const bool closes = (*next == ']' && current == '[') || (*next == '}' && current == '{');
      if (!closes) {
        if (accept_comma) {
          // After an element, only a comma or the matching close may follow.
          return fail_at_next(current == '[' ? "expected `,` or `]`" : "expected `,` or `}`");
        }
        // Right after an opening bracket, a byte that does not close it starts the first element
        // or key.
        break;
      }
      eat();
      if (open.empty()) return true;
      current = open.back();
      open.pop_back();
      accept_comma = true;
    }

    // Each object member starts with a string key and a colon; the key is only scanned, not
    // decoded.
    if (current == '{') {
      const std::optional<char> key = skip_white_space();
      if (!key) return fail_at_next("EOF while parsing an object");
      if (*key != '"') return fail_at_next("key must be a string");
      eat();
      if (!ignore_string() || !parse_colon()) return false;
    }
    enclosing = current;
  }
}

bool JsonReader::fail_invalid_type(std::string_view expected) {
  std::string found;
  // At the end of the text, '\0' falls to the default case and fails with "expected value".
  const char peek = index_ < text_.size() ? text_[index_] : '\0';
  switch (peek) {
    case 'n':
      eat();
      if (!parse_literal("ull")) return false;
      found = "null";
      break;
    case 't':
      eat();
      if (!parse_literal("rue")) return false;
      found = "boolean `true`";
      break;
    case 'f':
      eat();
      if (!parse_literal("alse")) return false;
      found = "boolean `false`";
      break;
    case '"': {
      eat();
      std::string text;
      if (!parse_string(text)) return false;
      found = "string " + describe_string(text);
      break;
    }
    // Containers are named without being read, so the error is placed before the bracket.
    case '[':
      found = "sequence";
      break;
    case '{':
      found = "map";
      break;
    default: {
      const bool negative = peek == '-';
      if (!negative && !is_digit(peek)) return fail_at_next("expected value");
      if (negative) eat();
      Number number;
      if (!parse_number(!negative, number)) return false;
      found = describe_number(number);
    }
  }
  // The message is recorded unplaced and then placed at the current index, just past a scalar that
  // was read. A failure from reading the value itself is kept instead.
  fail_unplaced("invalid type: " + found + ", expected " + std::string(expected));
  place_error();
  return false;
}

// The closing byte is not consumed on End; end_object or end_array eats it.
JsonReader::Next JsonReader::next_item(bool& first, char close, std::string_view eof_text,
                                       std::string_view comma_text) {
  std::optional<char> peek = skip_white_space();
  if (!peek) {
    fail_at_next(std::string(eof_text));
    return Next::Failed;
  }
  // A close right after the opening bracket, or right after an element, ends the container.
  if (*peek == close) return Next::End;
  // A comma is only valid after an element, so "[,1]" fails with comma_text.
  if (*peek == ',' && !first) {
    eat();
    peek = skip_white_space();
  } else if (first) {
    first = false;
  } else {
    fail_at_next(std::string(comma_text));
    return Next::Failed;
  }
  if (!peek) {
    fail_at_next("EOF while parsing a value");
    return Next::Failed;
  }
  // For "[1,]", the close right after the comma is reported as a trailing comma.
  if (*peek == close) {
    fail_at_next("trailing comma");
    return Next::Failed;
  }
  // On Item, the first byte of the item has been peeked but not consumed.
  return Next::Item;
}

JsonReader::Next JsonReader::next_key(bool& first, std::string& key) {
  const Next next = next_item(first, '}', "EOF while parsing an object", "expected `,` or `}`");
  if (next != Next::Item) return next;
  // next_item has just seen a byte here, so the peek is never empty.
  if (skip_white_space() != '"') {
    fail_at_next("key must be a string");
    return Next::Failed;
  }
  eat();
  return parse_string(key) ? Next::Item : Next::Failed;
}

JsonReader::Next JsonReader::next_element(bool& first) {
  return next_item(first, ']', "EOF while parsing a list", "expected `,` or `]`");
}

bool JsonReader::parse_colon() {
  const std::optional<char> peek = skip_white_space();
  if (!peek) return fail_at_next("EOF while parsing an object");
  if (*peek != ':') return fail_at_next("expected `:`");
  eat();
  return true;
}

// Eats the '}' when it is next; the other branches cover callers that stopped reading before the
// close.
void JsonReader::end_object() {
  const std::optional<char> peek = skip_white_space();
  if (peek == '}') {
    eat();
  } else if (peek == ',') {
    fail_at_next("trailing comma");
  } else if (peek) {
    fail_at_next("trailing characters");
  } else {
    fail_at_next("EOF while parsing an object");
  }
}

void JsonReader::end_array() {
  const std::optional<char> peek = skip_white_space();
  if (peek == ']') {
    eat();
  } else if (peek == ',') {
    // Unlike end_object, the comma is eaten and the byte after it decides the message: ']' means a
    // trailing comma, and anything else means trailing characters.
    eat();
    fail_at_next(skip_white_space() == ']' ? "trailing comma" : "trailing characters");
  } else if (peek) {
    fail_at_next("trailing characters");
  } else {
    fail_at_next("EOF while parsing a list");
  }
}

bool JsonReader::end_of_text() {
  // Any byte other than white space after the top-level value fails.
  if (skip_white_space()) return fail_at_next("trailing characters");
  return true;
}

}  // namespace korrimel::catalog
