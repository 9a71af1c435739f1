/*
 * Builds a Catalog from an indexed catalog or from snapshot bytes or a snapshot file, pairing a
 * runtime catalog with a resolve index that borrows it. Every count, name and path getter forwards
 * to one of those two parts. A snapshot read passes decode errors through, checks the stop token
 * once the decode is done, and assembles with no database path.
 */
#include "korrimel/catalog/resolve/catalog.h"

#include <utility>

#include "korrimel/catalog/snapshot/catalog_snapshot.h"
#include "korrimel/catalog/snapshot/catalog_snapshot_file.h"
#include "resolve/catalog_resolve_index.h"
#include "runtime/runtime_catalog.h"

namespace korrimel::catalog {
namespace {

// A snapshot read, assembled without a database path (a snapshot stores none) unless a stop came
// first.
CatalogResult<Catalog> assemble_read(CatalogResult<IndexedCatalog> stored,
                                     const std::stop_token& stop) {
  if (!stored) return std::unexpected(std::move(stored.error()));
  // A stop requested after a successful decode still wins, and the catalog is not assembled.
  if (stop.stop_requested()) return std::unexpected(CatalogError::stopped());
  return Catalog::assemble(std::move(*stored), std::nullopt);
}

}  // namespace

// The index reads *runtime_ here, so runtime_ must already hold the runtime catalog.
Catalog::Catalog(std::unique_ptr<const RuntimeCatalog> runtime)
    : runtime_(std::move(runtime)),
      resolve_index_(std::make_unique<const CatalogResolveIndex>(*runtime_)) {}

// A move keeps the index valid: the index refers to the runtime object itself, not to the pointer,
// and that object stays where it is as the pointer moves.
Catalog::Catalog(Catalog&& other) noexcept = default;
Catalog::~Catalog() = default;

Catalog& Catalog::operator=(Catalog&& other) noexcept {
  // The old index borrows the old runtime part: it goes first.
  resolve_index_.reset();
  // With the old index gone, the old runtime can be freed here; the index taken from other still
  // borrows the runtime that now comes with it.
  runtime_ = std::move(other.runtime_);
  resolve_index_ = std::move(other.resolve_index_);
  return *this;
}

const IndexedCatalog& Catalog::stored() const { return runtime_->indexed_catalog(); }
const CatalogNames& Catalog::names() const { return resolve_index_->names(); }
const std::optional<std::string>& Catalog::database_path() const {
  return runtime_->database_path();
}

std::uint64_t Catalog::table_count() const { return runtime_->table_count(); }
std::uint64_t Catalog::field_count() const { return runtime_->field_count(); }
std::uint64_t Catalog::resolver_field_count() const { return runtime_->resolver_field_count(); }
std::uint64_t Catalog::indexed_value_count() const { return runtime_->indexed_value_count(); }
std::uint64_t Catalog::persisted_value_count() const { return runtime_->persisted_value_count(); }
std::uint64_t Catalog::estimated_memory_bytes() const { return runtime_->estimated_memory_bytes(); }

CatalogResult<Catalog> Catalog::assemble(IndexedCatalog stored,
                                         std::optional<std::string> database_path) {
  // A failure to assemble the runtime part passes through unchanged, and no index is built.
  auto runtime = RuntimeCatalog::assemble(std::move(stored), std::move(database_path));
  if (!runtime) return std::unexpected(std::move(runtime.error()));
  return Catalog(std::move(*runtime));
}

CatalogResult<Catalog> Catalog::from_snapshot(std::span<const std::uint8_t> bytes,
                                              const std::stop_token& stop) {
  return assemble_read(decode_catalog_snapshot(bytes, stop), stop);
}

CatalogResult<Catalog> Catalog::from_snapshot_file(std::string_view path,
                                                   std::string_view display_path,
                                                   const std::stop_token& stop) {
  return assemble_read(read_catalog_snapshot_file(path, display_path, stop), stop);
}

}  // namespace korrimel::catalog
