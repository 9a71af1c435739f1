// Feeds arbitrary bytes to the two catalog readers that take untrusted input: the catalog JSON
// reader and the catalog snapshot reader. Whatever reads must write back and read again to an
// equal record; a decoded snapshot's resolvers must answer queries without reading out of
// bounds, and estimating its memory must work.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "json/catalog_json.h"
#include "korrimel/catalog/snapshot/catalog_snapshot.h"
#include "korrimel/core/pipeline/resolve.h"

namespace {

using namespace korrimel::catalog;

void require(bool condition) {
  if (!condition) __builtin_trap();
}

void check_json(std::string_view text) {
  auto catalog = read_catalog_json(text);
  if (!catalog) return;
  auto written = write_catalog_json(*catalog);
  // A number too large for a double reads as an infinity, which JSON cannot write back.
  if (!written) {
    require(written.error().kind() == CatalogError::Kind::Json);
    return;
  }
  auto again = read_catalog_json(*written);
  require(again.has_value() && *again == *catalog);
  auto rewritten = write_catalog_json(*again);
  require(rewritten.has_value() && *rewritten == *written);
}

void check_snapshot(std::span<const std::uint8_t> bytes) {
  auto indexed = decode_catalog_snapshot(bytes);
  if (!indexed) return;
  require(catalog_estimated_memory(*indexed) > 0);
  for (const FieldResolverRecord& resolver : indexed->field_resolvers) {
    for (std::string_view query : {"", "a", "new york", "x100"})
      korrimel::core::resolve_query(resolver.pipeline, query,
                                    {.top_n = 3, .include_explanations = true});
  }
  auto encoded = encode_catalog_snapshot(*indexed);
  if (!encoded) {
    require(encoded.error().kind() == CatalogError::Kind::Json ||
            encoded.error().kind() == CatalogError::Kind::Schema);
    return;
  }
  auto again = decode_catalog_snapshot(*encoded);
  require(again.has_value() && again->catalog == indexed->catalog &&
          again->field_resolvers.size() == indexed->field_resolvers.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  check_json(std::string_view(reinterpret_cast<const char*>(data), size));
  check_snapshot(std::span<const std::uint8_t>(data, size));
  return 0;
}
