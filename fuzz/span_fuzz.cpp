// Feeds arbitrary texts to the span search over small catalogs built from the same bytes, with
// identifier columns beside a named column. The search must read nothing out of bounds, keep its
// confidences in [0, 1], find an id only where the text writes it whole (its lookup key), and
// answer the same from the catalog reloaded from its snapshot.
//
// The input, split at newlines: the text first, then one value a line, whose first byte picks its
// column (see COLUMNS) and whose rest is the value.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "korrimel/catalog/models/indexed_catalog.h"
#include "korrimel/catalog/resolve/catalog.h"
#include "korrimel/catalog/snapshot/catalog_snapshot.h"
#include "korrimel/catalog/spans/span_search.h"
#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/pipeline/pipeline.h"
#include "korrimel/core/unicode.h"
#include "runtime/identifier_values.h"
#include "spans/catalog_resolve_anywhere.h"

namespace {

using namespace korrimel::catalog;

void require(bool condition) {
  if (!condition) __builtin_trap();
}

struct Column {
  std::string_view table;
  std::string_view name;
  std::string_view data_type;
  SemanticType type;
};

// Two identifier columns whose values are looked up, one declared as integers whose values are
// not, and a named column with a resolver.
constexpr std::array<Column, 4> COLUMNS = {{
    {"tickets", "ticket_id", "TEXT", SemanticType::Identifier},
    {"orders", "order_no", "TEXT", SemanticType::Identifier},
    {"orders", "customer_id", "INTEGER", SemanticType::Identifier},
    {"tickets", "title", "TEXT", SemanticType::EntityName},
}};
constexpr std::size_t MOST_VALUES = 32;  // per column, so that one input stays quick
constexpr std::size_t LONGEST_TEXT = 512;

FieldProfile field_of(const Column& column, const std::vector<std::string>& values) {
  FieldProfile field;
  field.table = column.table;
  field.name = column.name;
  field.data_type = column.data_type;
  field.semantic_type = column.type;
  field.eligibility.resolvable = column.type != SemanticType::Identifier;
  for (const std::string& value : values) field.value_counts.push_back({value, 1});
  field.coverage = {1000, field.value_counts.size(), field.value_counts.size(), false};
  return field;
}

IndexedCatalog catalog_of(const std::array<std::vector<std::string>, 4>& values) {
  IndexedCatalog stored;
  for (std::string_view table : {"tickets", "orders"}) {
    TableProfile profile;
    profile.name = table;
    for (std::size_t c = 0; c < COLUMNS.size(); ++c)
      if (COLUMNS[c].table == table) profile.fields.push_back(field_of(COLUMNS[c], values[c]));
    stored.catalog.tables.push_back(std::move(profile));
  }
  const Column& named = COLUMNS.back();
  if (!values.back().empty()) {
    std::vector<korrimel::core::PipelineEntry> entries;
    for (const std::string& value : values.back()) entries.push_back({value, {}});
    FieldResolverRecord record;
    record.table = named.table;
    record.field = named.name;
    record.pipeline = korrimel::core::build_mapping_pipeline(std::move(entries), {});
    record.value_count = record.pipeline.value_count();
    stored.field_resolvers.push_back(std::move(record));
  }
  return stored;
}

using Answer = std::vector<std::tuple<std::string, std::string, std::string, double>>;

Answer searched(const Catalog& catalog, std::string_view text) {
  SpanSearchOptions options;
  options.resolve.top_n = 10;
  auto hits = catalog_resolve_anywhere(catalog, text, options, {});
  require(hits.has_value());
  require(hits->size() <= 10);
  const std::string folded = korrimel::core::fold(text);
  Answer answer;
  for (const CatalogCandidate& hit : *hits) {
    require(hit.scored.confidence >= 0.0 && hit.scored.confidence <= 1.0);
    if (hit.semantic_type == SemanticType::Identifier) {
      require(identifier_lookup_key(hit.matched_text) ==
              identifier_lookup_key(korrimel::core::fold(hit.value())));
      require(folded.find(hit.matched_text) != std::string::npos);
    }
    answer.emplace_back(hit.table, hit.field, hit.value(), hit.scored.confidence);
  }
  return answer;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  // The library is handed valid UTF-8 by every reader; other bytes are not its input here.
  if (!korrimel::core::is_valid_utf8(input)) return 0;
  std::string_view text = input.substr(0, input.find('\n'));
  if (text.size() > LONGEST_TEXT) return 0;
  std::array<std::vector<std::string>, 4> values;
  std::string_view rest = text.size() < input.size() ? input.substr(text.size() + 1) : "";
  while (!rest.empty()) {
    const std::string_view line = rest.substr(0, rest.find('\n'));
    rest.remove_prefix(std::min(rest.size(), line.size() + 1));
    // The byte that picks the column may cut a character short: such a value is no text.
    if (line.size() < 2 || !korrimel::core::is_valid_utf8(line.substr(1))) continue;
    std::vector<std::string>& column = values[static_cast<unsigned char>(line[0]) % COLUMNS.size()];
    // A profile holds each value once.
    if (column.size() < MOST_VALUES && std::ranges::find(column, line.substr(1)) == column.end())
      column.emplace_back(line.substr(1));
  }
  IndexedCatalog stored = catalog_of(values);
  auto bytes = encode_catalog_snapshot(stored);
  auto built = Catalog::assemble(std::move(stored), std::nullopt);
  if (!built) return 0;
  const Answer answer = searched(*built, text);
  // A value the snapshot cannot hold leaves nothing to compare.
  if (!bytes) return 0;
  auto reloaded = Catalog::from_snapshot(*bytes);
  require(reloaded.has_value());
  require(searched(*reloaded, text) == answer);
  return 0;
}
