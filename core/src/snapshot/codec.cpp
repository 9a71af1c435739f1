#include "korrimel/core/snapshot/codec.h"

namespace korrimel::core {

std::optional<std::string> utf8_error(std::string_view bytes) {
  const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t n = bytes.size();
  std::size_t i = 0;
  while (i < n) {
    unsigned char b = s[i];
    if (b < 0x80) {
      ++i;
      continue;
    }
    std::size_t width;
    unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
    if (b >= 0xC2 && b <= 0xDF) {
      width = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
      width = 3;
      if (b == 0xE0) lo = 0xA0;
      if (b == 0xED) hi = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
      width = 4;
      if (b == 0xF0) lo = 0x90;
      if (b == 0xF4) hi = 0x8F;
    } else {
      return "invalid utf-8 sequence of 1 bytes from index " + std::to_string(i);
    }
    // Walk the continuation bytes; the error length is the number of bytes valid so far.
    for (std::size_t k = 1; k < width; ++k) {
      if (i + k >= n) return "incomplete utf-8 byte sequence from index " + std::to_string(i);
      unsigned char c = s[i + k];
      bool ok = k == 1 ? (c >= lo && c <= hi) : (c >= 0x80 && c <= 0xBF);
      if (!ok)
        return "invalid utf-8 sequence of " + std::to_string(k) + " bytes from index " +
               std::to_string(i);
    }
    i += width;
  }
  return std::nullopt;
}

CoreResult<bool> ByteReader::boolean() {
  KORRIMEL_TRY(b, u8());
  if (b > 1) return failure("invalid u8 while decoding bool, expected 0 or 1, found " + std::to_string(b));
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
    return failure("invalid value: integer `" + std::to_string(v) + "`, expected variant index 0 <= i < 3");
  return v;
}

CoreResult<std::string> ByteReader::text() {
  KORRIMEL_TRY(len, u64());
  // A length past the end is reported without the end-of-file wording.
  if (len > remaining()) return failure("io error: ");
  std::string_view bytes = input_.substr(pos_, static_cast<std::size_t>(len));
  if (auto err = utf8_error(bytes)) return failure("string is not valid utf8: " + *err);
  pos_ += static_cast<std::size_t>(len);
  return std::string(bytes);
}

CoreResult<std::optional<std::string>> ByteReader::optional_text() {
  KORRIMEL_TRY(present, tag());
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
