/*
 * Encodes an indexed catalog into one byte frame and decodes it back. The frame holds a
 * little-endian u32 format version, a u64 JSON length with the catalog JSON, and a u64 resolver
 * count, followed by each resolver as a u64 length and its bytes. Decoding first splits the frame
 * with FrameReader, borrowing every piece from the input. It then checks the version, parses the
 * JSON and decodes each resolver, ending on the first failure or stop request.
 */
#include "korrimel/catalog/snapshot/catalog_snapshot.h"

#include <algorithm>
#include <cstring>

#include "json/catalog_json.h"
#include "korrimel/core/unicode.h"

namespace korrimel::catalog {
namespace {

// Declared counts and lengths are untrusted: at most this many entry slots are reserved
// before the entries are actually read.
constexpr std::uint64_t MAX_RESERVED_ENTRIES = 43'690;

constexpr std::string_view UNEXPECTED_END = "io error: unexpected end of file";

template <typename T>
void put_le(std::vector<std::uint8_t>& out, T value) {
  for (std::size_t k = 0; k < sizeof(T); ++k) {
    // Lowest byte first, so a u32 of 0x01020304 is written as 04 03 02 01.
    out.push_back(static_cast<std::uint8_t>(value >> (8 * k)));
  }
}

// Reads fixed-width little-endian integers and byte runs front to back; every length is
// compared with what remains, never added to a position first.
class FrameReader {
 public:
  explicit FrameReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::size_t remaining() const { return bytes_.size() - offset_; }

  template <typename T>
  bool read_le(T& out) {
    if (remaining() < sizeof(T)) return false;
    out = 0;
    // Walks from the highest byte down, shifting earlier bytes up: the bytes 01 02 read as a u16
    // give 0x02, then 0x0201.
    for (std::size_t k = sizeof(T); k-- > 0;) {
      out = static_cast<T>((out << 8) | bytes_[offset_ + k]);
    }
    offset_ += sizeof(T);
    return true;
  }

  bool read_bytes(std::uint64_t length, std::span<const std::uint8_t>& out) {
    // Compared against what remains before offset_ moves, so a huge declared length fails instead
    // of pushing the position past the end.
    if (length > remaining()) return false;
    out = bytes_.subspan(offset_, static_cast<std::size_t>(length));
    offset_ += static_cast<std::size_t>(length);
    return true;
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t offset_ = 0;
};

CatalogError frame_error(std::string_view detail) {
  return CatalogError::serialization(std::string(detail));
}

// Every resolver's bytes, in order; the first failure ends the run.
core::CoreResult<std::vector<std::vector<std::uint8_t>>> encode_field_resolvers(
    std::span<const FieldResolverRecord> resolvers) {
  std::vector<std::vector<std::uint8_t>> blobs;
  blobs.reserve(resolvers.size());
  for (const FieldResolverRecord& resolver : resolvers) {
    auto blob = encode_field_resolver(resolver);
    if (!blob) return std::unexpected(std::move(blob.error()));
    blobs.push_back(std::move(*blob));
  }
  return blobs;
}

core::CoreResult<std::vector<FieldResolverRecord>> decode_field_resolvers(
    std::span<const std::span<const std::uint8_t>> blobs, const std::stop_token& stop) {
  std::vector<FieldResolverRecord> resolvers;
  resolvers.reserve(blobs.size());
  for (std::span<const std::uint8_t> blob : blobs) {
    // Checked before each blob, so a stop request ends the run between resolvers.
    if (stop.stop_requested()) return std::unexpected(core::CoreError::stopped());
    auto resolver = decode_field_resolver(blob, stop);
    if (!resolver) return std::unexpected(std::move(resolver.error()));
    resolvers.push_back(std::move(*resolver));
  }
  return resolvers;
}

}  // namespace

CatalogResult<std::vector<std::uint8_t>> encode_catalog_snapshot(const IndexedCatalog& catalog) {
  // Resolvers are encoded before the JSON is written, so a resolver failure is reported even when
  // the JSON would also fail.
  auto blobs = encode_field_resolvers(catalog.field_resolvers);
  if (!blobs) return std::unexpected(CatalogError::from_core(blobs.error()));
  auto json = write_catalog_json(catalog.catalog);
  if (!json) return std::unexpected(std::move(json.error()));

  // The exact size, for one reserve: 4 for the version, 8 each for the JSON length and the count,
  // and 8 per blob plus its bytes; 10 bytes of JSON and one 5-byte blob give 43.
  std::size_t total = 4 + 8 + json->size() + 8;
  for (const auto& blob : *blobs) total += 8 + blob.size();
  std::vector<std::uint8_t> out;
  out.reserve(total);
  put_le<std::uint32_t>(out, catalog.format_version);
  put_le<std::uint64_t>(out, json->size());
  out.insert(out.end(), json->begin(), json->end());
  put_le<std::uint64_t>(out, blobs->size());
  for (const auto& blob : *blobs) {
    put_le<std::uint64_t>(out, blob.size());
    out.insert(out.end(), blob.begin(), blob.end());
  }
  return out;
}

CatalogResult<CatalogSnapshotFrame> read_catalog_snapshot_frame(
    std::span<const std::uint8_t> bytes) {
  FrameReader reader(bytes);
  CatalogSnapshotFrame frame;
  std::uint64_t json_length = 0;
  if (!reader.read_le(frame.format_version) || !reader.read_le(json_length)) {
    return std::unexpected(frame_error(UNEXPECTED_END));
  }
  std::span<const std::uint8_t> json;
  if (!reader.read_bytes(json_length, json)) return std::unexpected(frame_error("io error: "));
  // A view into the input bytes, like each resolver span below, so the frame is valid only while
  // those bytes live.
  frame.catalog_json = std::string_view(reinterpret_cast<const char*>(json.data()), json.size());
  if (auto fault = core::find_utf8_fault(frame.catalog_json)) {
    return std::unexpected(
        frame_error("string is not valid utf8: " + core::utf8_fault_text(*fault)));
  }
  std::uint64_t count = 0;
  if (!reader.read_le(count)) return std::unexpected(frame_error(UNEXPECTED_END));
  // The declared count comes from the input, so the reservation is capped; the vector still grows
  // past the cap as real entries are read.
  frame.field_resolvers.reserve(static_cast<std::size_t>(std::min(count, MAX_RESERVED_ENTRIES)));
  for (std::uint64_t i = 0; i < count; ++i) {
    std::uint64_t length = 0;
    std::span<const std::uint8_t> blob;
    // A count larger than the entries actually present fails here with an unexpected-end error.
    if (!reader.read_le(length) || !reader.read_bytes(length, blob)) {
      return std::unexpected(frame_error(UNEXPECTED_END));
    }
    frame.field_resolvers.push_back(blob);
  }
  return frame;
}

CatalogResult<IndexedCatalog> decode_catalog_snapshot(std::span<const std::uint8_t> bytes,
                                                      const std::stop_token& stop) {
  auto frame = read_catalog_snapshot_frame(bytes);
  if (!frame) return std::unexpected(std::move(frame.error()));
  // Checked before the JSON is parsed, so a frame of another version is rejected without reading
  // its catalog.
  if (frame->format_version != CATALOG_SNAPSHOT_FORMAT_VERSION) {
    return std::unexpected(CatalogError::schema("unsupported dataset catalog snapshot version " +
                                                std::to_string(frame->format_version)));
  }
  auto catalog = read_catalog_json(frame->catalog_json);
  if (!catalog) return std::unexpected(std::move(catalog.error()));
  auto resolvers = decode_field_resolvers(frame->field_resolvers, stop);
  if (!resolvers) return std::unexpected(CatalogError::from_core(resolvers.error()));
  // The result always carries the current format version, the only one accepted above.
  return IndexedCatalog{std::move(*catalog), std::move(*resolvers),
                        CATALOG_SNAPSHOT_FORMAT_VERSION};
}

}  // namespace korrimel::catalog
