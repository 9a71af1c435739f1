#include "korrimel/catalog/models/field_resolver.h"

#include <string>

namespace korrimel::catalog {

core::CoreResult<std::vector<std::uint8_t>> encode_field_resolver(
    const FieldResolverRecord& record) {
  return record.snapshot;
}

core::CoreResult<FieldResolverRecord> decode_field_resolver(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < 4) {
    return std::unexpected(core::CoreError::serialization("io error: unexpected end of file"));
  }
  const std::uint32_t version = static_cast<std::uint32_t>(bytes[0]) |
                                static_cast<std::uint32_t>(bytes[1]) << 8 |
                                static_cast<std::uint32_t>(bytes[2]) << 16 |
                                static_cast<std::uint32_t>(bytes[3]) << 24;
  if (version != 1 && version != 2) {
    return std::unexpected(core::CoreError::pipeline(
        "unsupported mapping pipeline snapshot version " + std::to_string(version)));
  }
  return FieldResolverRecord{std::vector<std::uint8_t>(bytes.begin(), bytes.end())};
}

std::uint64_t estimate_field_resolver_memory(const FieldResolverRecord&) {
  return kStoredResolverMemoryCharge;
}

}  // namespace korrimel::catalog
