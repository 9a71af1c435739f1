// Catalog: one catalog to resolve against, complete when made. It owns the assembled catalog
// (RuntimeCatalog: the stored profile and field resolvers, the schema recognizer, one
// ResolverField per stored resolver) and the resolve index derived from it once
// (CatalogResolveIndex: names, keys, join paths, prior tables). The builders and the snapshot
// loaders return one; every resolve, span search and value listing takes one.
//
// Its face is what a user of the library asks of a catalog: its storable form, its name lookups,
// its figures and the path it was built from. The two parts are declared only here; their
// definitions are the library's own (db/src), read by its resolve and span code.
//
// The index borrows the assembled catalog, so both sit on the heap and never move: a Catalog
// moves by handing its parts over and is never copied. Nothing in it changes once made apart
// from the index's own locked memos, so any number of threads may read one Catalog at once. A
// moved-from Catalog may only be destroyed or assigned to.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stop_token>
#include <string>
#include <string_view>

#include "korrimel/catalog/error.h"
#include "korrimel/catalog/models/indexed_catalog.h"
#include "korrimel/catalog/resolve/resolve_context.h"

namespace korrimel::catalog {

class RuntimeCatalog;
class CatalogResolveIndex;

class Catalog {
 public:
  // Assembles `stored` and derives its resolve index; `database_path` is the text of the source
  // file, if any. Fails as RuntimeCatalog::assemble does.
  static CatalogResult<Catalog> assemble(IndexedCatalog stored,
                                         std::optional<std::string> database_path);
  // The catalog a snapshot holds (decode_catalog_snapshot, then assemble); no database path, as
  // a snapshot stores none. Once `stop` is requested the read ends with a Stopped error as
  // decode_catalog_snapshot ends, or before the assembly.
  static CatalogResult<Catalog> from_snapshot(std::span<const std::uint8_t> bytes,
                                              const std::stop_token& stop = {});
  // The same from a snapshot file (read_catalog_snapshot_file).
  static CatalogResult<Catalog> from_snapshot_file(std::string_view path,
                                                   std::string_view display_path,
                                                   const std::stop_token& stop = {});

  Catalog(Catalog&& other) noexcept;
  Catalog& operator=(Catalog&& other) noexcept;
  Catalog(const Catalog&) = delete;
  Catalog& operator=(const Catalog&) = delete;
  ~Catalog();

  // The storable form: what a snapshot of this catalog holds.
  const IndexedCatalog& stored() const;
  // The normalized names of every table and field, for lookups by the names a caller writes.
  const CatalogNames& names() const;
  // The text of the database or CSV file the catalog was built from; none from records or a
  // snapshot.
  const std::optional<std::string>& database_path() const;

  // The figures of the catalog as assembled.
  std::uint64_t table_count() const;
  std::uint64_t field_count() const;  // over all tables
  std::uint64_t resolver_field_count() const;
  std::uint64_t indexed_value_count() const;
  // The sum of the stored resolvers' value counts, saturating.
  std::uint64_t persisted_value_count() const;
  // The memory estimate of the stored catalog, taken at assembly.
  std::uint64_t estimated_memory_bytes() const;

 private:
  // The library's own code reaches the two parts through it (resolve/catalog_access.h under
  // db/src); no one else.
  friend struct CatalogAccess;

  explicit Catalog(std::unique_ptr<const RuntimeCatalog> runtime);

  // Declared in this order so the index, which borrows the runtime part, goes first.
  std::unique_ptr<const RuntimeCatalog> runtime_;
  std::unique_ptr<const CatalogResolveIndex> resolve_index_;
};

}  // namespace korrimel::catalog
