/*
 * Out-of-line ByteReader reads that check what they decode. A bool or an option tag must be the
 * byte 0 or 1, and a mode must be a u32 below 3. A text is a u64 length within the input, followed
 * by valid UTF-8. Each optional read takes a tag first and reads the value only when the tag is 1.
 */
#include "snapshot/codec.h"

#include "korrimel/core/unicode.h"

namespace korrimel::core {

std::optional<std::string> utf8_error(std::string_view bytes) {
  if (auto fault = find_utf8_fault(bytes)) return utf8_fault_text(*fault);
  return std::nullopt;
}

CoreResult<bool> ByteReader::boolean() {
  KORRIMEL_TRY(b, u8());
  // A byte of 2 fails here rather than reading as true.
  if (b > 1)
    return failure("invalid u8 while decoding bool, expected 0 or 1, found " + std::to_string(b));
  return b == 1;
}

CoreResult<bool> ByteReader::tag() {
  KORRIMEL_TRY(b, u8());
  if (b > 1) return failure("tag for enum is not valid, found " + std::to_string(b));
  return b == 1;
}

CoreResult<std::uint32_t> ByteReader::mode() {
  KORRIMEL_TRY(v, u32());
  if (v >= 3)
    return failure("invalid value: integer `" + std::to_string(v) +
                   "`, expected variant index 0 <= i < 3");
  return v;
}

CoreResult<std::string_view> ByteReader::text_view() {
  KORRIMEL_TRY(len, u64());
  // A length past the end is reported without the end-of-file wording.
  if (len > remaining()) return failure("io error: ");
  std::string_view bytes = input_.substr(pos_, static_cast<std::size_t>(len));
  // Validation runs before pos_ moves, so after a UTF-8 failure the position stays just past the
  // length.
  if (auto err = utf8_error(bytes)) return failure("string is not valid utf8: " + *err);
  pos_ += static_cast<std::size_t>(len);
  return bytes;
}

CoreResult<std::string> ByteReader::text() {
  KORRIMEL_TRY(bytes, text_view());
  // Copies the bytes out of the view, which points into the input.
  return std::string(bytes);
}

CoreResult<std::optional<std::string>> ByteReader::optional_text() {
  KORRIMEL_TRY(present, tag());
  // A 0 tag yields nullopt and consumes only the tag byte.
  if (!present) return std::optional<std::string>{};
  KORRIMEL_TRY(s, text());
  return std::optional<std::string>(std::move(s));
}

CoreResult<std::optional<std::int32_t>> ByteReader::optional_i32() {
  KORRIMEL_TRY(present, tag());
  if (!present) return std::optional<std::int32_t>{};
  KORRIMEL_TRY(v, i32());
  return std::optional<std::int32_t>(v);
}

CoreResult<std::optional<double>> ByteReader::optional_f64() {
  KORRIMEL_TRY(present, tag());
  if (!present) return std::optional<double>{};
  KORRIMEL_TRY(v, f64());
  return std::optional<double>(v);
}

}  // namespace korrimel::core
