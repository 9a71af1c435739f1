// The dataset catalog snapshot: the bytes a catalog is saved as (format in
// doc/catalog_snapshot_format.md). Little-endian fixed-width integers, no magic or checksum:
//   u32 format version (1) | u64 J | J bytes of catalog JSON | u64 N | N x (u64 L | L bytes)
// Each of the N entries is one field resolver in the resolver engine's versioned form.
//
// Decoding treats the input as untrusted: the whole frame is read and bounds-checked before
// anything is parsed, and no declared count or length alone makes it reserve much storage.
#pragma once

#include <cstdint>
#include <span>
#include <stop_token>
#include <string_view>
#include <vector>

#include "korrimel/catalog/error.h"
#include "korrimel/catalog/models/indexed_catalog.h"

namespace korrimel::catalog {

// The snapshot bytes, in one buffer of exactly the final size. Fails with the Schema kind when
// a resolver cannot be encoded (the resolver's error text, a text that is not UTF-8 among them),
// or with the Json kind when a plain double of the record is not finite or a text of it is not
// UTF-8. So every snapshot it writes is one decoding can read.
CatalogResult<std::vector<std::uint8_t>> encode_catalog_snapshot(const IndexedCatalog& catalog);

// The catalog held by `bytes`. Steps and failure kinds, in order: the frame (Serialization),
// the format version (Schema), the JSON (Json), each resolver entry (Schema, with the
// resolver reader's own text). Bytes after the last entry are ignored. Once `stop` is requested
// the read ends with a Stopped error between two steps or within one resolver's sections.
CatalogResult<IndexedCatalog> decode_catalog_snapshot(std::span<const std::uint8_t> bytes,
                                                      const std::stop_token& stop = {});

// The frame alone, with views into the input: what decoding checks before any parsing.
struct CatalogSnapshotFrame {
  std::uint32_t format_version = 0;
  std::string_view catalog_json;  // checked to be valid UTF-8
  std::vector<std::span<const std::uint8_t>> field_resolvers;
};
CatalogResult<CatalogSnapshotFrame> read_catalog_snapshot_frame(
    std::span<const std::uint8_t> bytes);

}  // namespace korrimel::catalog
