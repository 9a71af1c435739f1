/*
 * Turns a FieldResolverRecord into bytes and back, using the core pipeline-snapshot encoder and
 * decoder. The catalog's types stay as byte vectors and spans, and the core's text form is kept on
 * the other side.
 */
#include "korrimel/catalog/models/field_resolver.h"

#include <string_view>

namespace korrimel::catalog {

core::CoreResult<std::vector<std::uint8_t>> encode_field_resolver(
    const FieldResolverRecord& record) {
  auto bytes = core::encode_pipeline_snapshot(record);
  if (!bytes) return std::unexpected(std::move(bytes.error()));
  // The snapshot is copied byte by byte into a fresh vector, so the caller owns the result apart
  // from the encoder's buffer.
  return std::vector<std::uint8_t>(bytes->begin(), bytes->end());
}

core::CoreResult<FieldResolverRecord> decode_field_resolver(std::span<const std::uint8_t> bytes,
                                                            const std::stop_token& stop) {
  // The bytes are viewed as characters in place, without a copy; the stop token lets the decoder
  // abandon a long decode.
  return core::decode_pipeline_snapshot(
      std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), stop);
}

}  // namespace korrimel::catalog
