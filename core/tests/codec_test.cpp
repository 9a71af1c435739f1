/*
 * Tests the snapshot byte codec. utf8_error gives exact messages for standard invalid UTF-8 cases,
 * and a ByteWriter's output read back by a ByteReader must return every field kind unchanged. The
 * reader's exact error messages are checked for short input, out-of-range values and invalid text.
 */
#include "snapshot/codec.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace korrimel::core {
namespace {

// The reported length is the count of bytes accepted before the failing byte, at least 1: a
// three-byte form broken at its third byte reports 2, and a surrogate or overlong lead reports 1.
// A sequence cut off by the end of the text is reported as incomplete.
TEST(Utf8ErrorTest, StandardValidationTexts) {
  struct Case {
    std::string bytes;
    const char* error;  // nullptr when valid
  } cases[] = {
      {"abc", nullptr},
      {"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", nullptr},
      {"a\xFF", "invalid utf-8 sequence of 1 bytes from index 1"},
      {"\xC0\x80", "invalid utf-8 sequence of 1 bytes from index 0"},
      {"\x80", "invalid utf-8 sequence of 1 bytes from index 0"},
      {"ab\xE2\x28\xA1", "invalid utf-8 sequence of 1 bytes from index 2"},
      {"\xE2\x82\x28", "invalid utf-8 sequence of 2 bytes from index 0"},
      {"\xF0\x9F\x98\x28", "invalid utf-8 sequence of 3 bytes from index 0"},
      {"\xED\xA0\x80", "invalid utf-8 sequence of 1 bytes from index 0"},  // surrogate
      {"\xE0\x80\x80", "invalid utf-8 sequence of 1 bytes from index 0"},  // overlong
      {"xy\xE2\x82", "incomplete utf-8 byte sequence from index 2"},
      {"\xF0", "incomplete utf-8 byte sequence from index 0"},
      {"\xF5\x80", "invalid utf-8 sequence of 1 bytes from index 0"},
  };
  for (const auto& c : cases) {
    auto err = utf8_error(c.bytes);
    if (c.error == nullptr) {
      // gtest streams `*err` only when the check fails, and that happens only when err holds a
      // value.
      EXPECT_FALSE(err.has_value()) << *err;
    } else {
      ASSERT_TRUE(err.has_value()) << c.error;
      EXPECT_EQ(*err, c.error);
    }
  }
}

// The doubles are compared as bit patterns, so -0.0, the infinities and the NaN payload must come
// back exactly; plain equality would count -0.0 as 0.0 and fail on NaN.
TEST(ByteCodecTest, RoundTripKeepsBitPatterns) {
  const double values[] = {0.0,
                           -0.0,
                           1.5,
                           std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity(),
                           std::bit_cast<double>(std::uint64_t{0x7FF8000000000123})};
  ByteWriter w;
  w.u32(0xDEADBEEF);
  w.i32(-2);
  w.u64(1ull << 40);
  for (double v : values) w.f64(v);
  w.boolean(true);
  w.text("h\xC3\xA9");
  w.optional_text(std::nullopt);
  w.optional_i32(2024);
  w.optional_f64(0.25);
  std::string bytes = w.take();
  // The u32 is laid out least significant byte first.
  EXPECT_EQ(bytes.substr(0, 4), std::string("\xEF\xBE\xAD\xDE", 4));

  ByteReader r(bytes);
  EXPECT_EQ(*r.u32(), 0xDEADBEEFu);
  EXPECT_EQ(*r.i32(), -2);
  EXPECT_EQ(*r.u64(), 1ull << 40);
  for (double v : values)
    EXPECT_EQ(std::bit_cast<std::uint64_t>(*r.f64()), std::bit_cast<std::uint64_t>(v));
  EXPECT_TRUE(*r.boolean());
  EXPECT_EQ(*r.text(), "h\xC3\xA9");
  EXPECT_EQ(*r.optional_text(), std::nullopt);
  EXPECT_EQ(*r.optional_i32(), 2024);
  EXPECT_EQ(*r.optional_f64(), 0.25);
  // Zero remaining bytes confirms the reader consumed exactly what was written.
  EXPECT_EQ(r.remaining(), 0u);
}

TEST(ByteCodecTest, FailureTexts) {
  auto message = [](auto result) { return result.error().message(); };
  EXPECT_EQ(message(ByteReader(std::string_view("\x01\x02\x03", 3)).u32()),
            "serialization error: io error: unexpected end of file");
  EXPECT_EQ(message(ByteReader(std::string_view("\x02", 1)).boolean()),
            "serialization error: invalid u8 while decoding bool, expected 0 or 1, found 2");
  EXPECT_EQ(message(ByteReader(std::string_view("\x07", 1)).tag()),
            "serialization error: tag for enum is not valid, found 7");
  // mode reads a four-byte integer and accepts only 0 to 2.
  EXPECT_EQ(message(ByteReader(std::string_view("\x03\0\0\0", 4)).mode()),
            "serialization error: invalid value: integer `3`, expected variant index 0 <= i < 3");
  // A text longer than the rest; also a huge length that must not overflow.
  EXPECT_EQ(message(ByteReader(std::string_view("\x05\0\0\0\0\0\0\0ab", 10)).text()),
            "serialization error: io error: ");
  EXPECT_EQ(message(ByteReader(std::string_view("\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF", 8)).text()),
            "serialization error: io error: ");
  // A length of 2 reads 'a' and then an invalid byte, which is reported at index 1 of the text,
  // not of the buffer.
  EXPECT_EQ(message(ByteReader(std::string_view("\x02\0\0\0\0\0\0\0a\xFF", 10)).text()),
            "serialization error: string is not valid utf8: invalid utf-8 sequence of 1 bytes from "
            "index 1");
  // bounded_reserve caps a reservation whatever the requested count: 2^20 / 4 gives 262144
  // elements for a four-byte type.
  EXPECT_EQ(ByteReader::bounded_reserve<std::uint32_t>(~0ull), (1u << 20) / 4);
}

}  // namespace
}  // namespace korrimel::core
