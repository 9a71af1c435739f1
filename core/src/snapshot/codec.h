// The binary record codec of the snapshot formats: little-endian, fixed width, no names or tags
// beyond option tags. Texts and lists carry a u64 length; f64 values travel as their bit pattern.
// The reader treats its input as untrusted: every length is checked against the bytes left and a
// declared count never reserves more than 1 MiB of elements ahead of the data.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "korrimel/core/error.h"
#include "korrimel/core/hash.h"

namespace korrimel::core {

// The standard UTF-8 validation error of a text, or nullopt when it is valid:
// "invalid utf-8 sequence of {n} bytes from index {i}" / "incomplete utf-8 byte sequence from
// index {i}".
std::optional<std::string> utf8_error(std::string_view bytes);

// Writes the record; it never fails itself. A text that is not UTF-8 is written as given, and the
// first such text's fault is kept: the reader refuses those bytes, so a writer that hands its
// bytes out checks invalid_text() first.
class ByteWriter {
 public:
  explicit ByteWriter(std::size_t exact_size = 0) { bytes_.reserve(exact_size); }

  void u8(std::uint8_t v) { bytes_.push_back(static_cast<char>(v)); }
  void boolean(bool v) { u8(v ? 1 : 0); }
  void u32(std::uint32_t v) { little_endian(v); }
  void i32(std::int32_t v) { little_endian(static_cast<std::uint32_t>(v)); }
  void u64(std::uint64_t v) { little_endian(v); }
  void f64(double v) { little_endian(std::bit_cast<std::uint64_t>(v)); }
  void text(std::string_view s) {
    if (!invalid_text_) invalid_text_ = utf8_error(s);
    u64(s.size());
    bytes_.append(s);
  }
  void raw(std::string_view s) { bytes_.append(s); }
  void optional_text(const std::optional<std::string>& s) {
    u8(s ? 1 : 0);
    if (s) text(*s);
  }
  void optional_i32(const std::optional<std::int32_t>& v) {
    u8(v ? 1 : 0);
    if (v) i32(*v);
  }
  void optional_f64(const std::optional<double>& v) {
    u8(v ? 1 : 0);
    if (v) f64(*v);
  }

  std::size_t size() const { return bytes_.size(); }
  std::string take() { return std::move(bytes_); }
  const std::string& bytes() const { return bytes_; }
  // The fault of the first text written that is not UTF-8, if any.
  const std::optional<std::string>& invalid_text() const { return invalid_text_; }

 private:
  template <typename T>
  void little_endian(T v) {
    char buf[sizeof(T)];
    for (std::size_t i = 0; i < sizeof(T); ++i) buf[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    bytes_.append(buf, sizeof(T));
  }
  std::string bytes_;
  std::optional<std::string> invalid_text_;
};

// Failure details, shown after "serialization error: ".
inline constexpr std::string_view UNEXPECTED_EOF = "io error: unexpected end of file";

// Whether a read failed for want of bytes: an element, a count or a text length past the end.
// Both of those details begin "io error: ".
inline bool is_short_input(const CoreError& error) {
  return error.kind() == CoreError::Kind::Serialization && error.detail().starts_with("io error: ");
}

class ByteReader {
 public:
  explicit ByteReader(std::string_view input) : input_(input) {}

  std::size_t position() const { return pos_; }
  std::size_t remaining() const { return input_.size() - pos_; }

  CoreResult<std::uint8_t> u8() {
    if (remaining() < 1) return eof();
    return static_cast<std::uint8_t>(input_[pos_++]);
  }
  CoreResult<bool> boolean();
  CoreResult<std::uint32_t> u32() { return little_endian<std::uint32_t>(); }
  CoreResult<std::int32_t> i32() {
    auto v = little_endian<std::uint32_t>();
    if (!v) return std::unexpected(v.error());
    return static_cast<std::int32_t>(*v);
  }
  CoreResult<std::uint64_t> u64() { return little_endian<std::uint64_t>(); }
  CoreResult<double> f64() {
    auto v = little_endian<std::uint64_t>();
    if (!v) return std::unexpected(v.error());
    return std::bit_cast<double>(*v);
  }
  // Option tag: 0 absent, 1 present.
  CoreResult<bool> tag();
  // Three-valued mode stored as u32 0..2.
  CoreResult<std::uint32_t> mode();
  // text() without the copy: a view into the input.
  CoreResult<std::string_view> text_view();
  CoreResult<std::string> text();
  CoreResult<std::string_view> raw(std::size_t n) {
    if (n > remaining()) return eof();
    std::string_view out = input_.substr(pos_, n);
    pos_ += n;
    return out;
  }
  CoreResult<std::optional<std::string>> optional_text();
  CoreResult<std::optional<std::int32_t>> optional_i32();
  CoreResult<std::optional<double>> optional_f64();

  // Elements to reserve before a declared list of `count` elements arrives: never past 1 MiB.
  template <typename T>
  static std::size_t bounded_reserve(std::uint64_t count) {
    constexpr std::uint64_t cap = std::max<std::uint64_t>(1, (1u << 20) / sizeof(T));
    return static_cast<std::size_t>(std::min<std::uint64_t>(count, cap));
  }

  static std::unexpected<CoreError> failure(std::string detail) {
    return std::unexpected(CoreError::serialization(std::move(detail)));
  }
  static std::unexpected<CoreError> eof() { return failure(std::string(UNEXPECTED_EOF)); }

 private:
  template <typename T>
  CoreResult<T> little_endian() {
    if (remaining() < sizeof(T)) return eof();
    T v = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i)
      v |= static_cast<T>(static_cast<unsigned char>(input_[pos_ + i])) << (8 * i);
    pos_ += sizeof(T);
    return v;
  }

  std::string_view input_;
  std::size_t pos_ = 0;
};

// Propagates a CoreResult error out of the enclosing function (which returns a CoreResult).
#define KORRIMEL_TRY(var, expr)                                    \
  auto var##_result = (expr);                                      \
  if (!var##_result) return std::unexpected(var##_result.error()); \
  auto var = std::move(*var##_result)

// The entries of a map sorted by key, for writers: maps are written in key order so that equal
// maps give equal bytes in every process, whatever the hash seed. Readers take any order. Text
// keys compare as unsigned bytes; integer keys as numbers.
template <typename Map>
std::vector<const typename Map::value_type*> entries_by_key(const Map& map) {
  using Entry = typename Map::value_type;
  // Each entry is sorted with the first 8 bytes of its key packed big-endian beside it (the whole
  // key when it is an integer), so most comparisons never visit the map's nodes.
  struct Sortable {
    std::uint64_t head;
    const Entry* entry;
  };
  std::vector<Sortable> sortable;
  sortable.reserve(map.size());
  for (const Entry& entry : map) {
    std::uint64_t head = 0;
    if constexpr (std::is_integral_v<typename Map::key_type>) {
      head = static_cast<std::uint64_t>(entry.first);
    } else {
      const std::string_view key(entry.first);
      unsigned char bytes[8] = {};
      std::memcpy(bytes, key.data(), std::min<std::size_t>(key.size(), 8));
      for (unsigned char b : bytes) head = (head << 8) | b;
    }
    sortable.push_back({head, &entry});
  }
  std::sort(sortable.begin(), sortable.end(), [](const Sortable& a, const Sortable& b) {
    if (a.head != b.head) return a.head < b.head;
    return a.entry->first < b.entry->first;
  });
  std::vector<const Entry*> entries;
  entries.reserve(sortable.size());
  for (const Sortable& s : sortable) entries.push_back(s.entry);
  return entries;
}

// A map of `count` entries read in stream order; a repeated key keeps the later value. Room is
// reserved for at most 1 MiB of entries before they arrive.
template <typename K, typename V, typename ReadKey, typename ReadValue>
CoreResult<HashMap<K, V>> read_map(ByteReader& reader, ReadKey read_key, ReadValue read_value) {
  KORRIMEL_TRY(count, reader.u64());
  HashMap<K, V> map;
  map.reserve(ByteReader::bounded_reserve<std::pair<K, V>>(count));
  for (std::uint64_t i = 0; i < count; ++i) {
    KORRIMEL_TRY(key, read_key(reader));
    KORRIMEL_TRY(value, read_value(reader));
    map.insert_or_assign(std::move(key), std::move(value));
  }
  return map;
}

// A list of `count` elements read in order, with room for at most 1 MiB of them reserved ahead.
template <typename T, typename ReadItem>
CoreResult<std::vector<T>> read_list(ByteReader& reader, ReadItem read_item) {
  KORRIMEL_TRY(count, reader.u64());
  std::vector<T> items;
  items.reserve(ByteReader::bounded_reserve<T>(count));
  for (std::uint64_t i = 0; i < count; ++i) {
    KORRIMEL_TRY(item, read_item(reader));
    items.push_back(std::move(item));
  }
  return items;
}

}  // namespace korrimel::core
