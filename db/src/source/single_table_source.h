// SingleTableSource: the part shared by the sources that hold exactly one table (a CSV file,
// Python records). It answers the schema operations from the listing it is given (no keys, no
// foreign keys) and writes the four counting operations once over a walk of the rows that each
// source supplies. Wrong table or column names are Schema errors naming the source's kind.
//
// `Source` is the derived source (CRTP), so that its row walk is inlined into every operation:
// it provides `template <typename Visit> CatalogResult<void> walk_rows(std::span<const
// std::size_t> positions, Visit&& visit) const`, which hands `visit` the trimmed cells of each
// row at `positions` (indexes into column_names(), at most MAX_WALK_COLUMNS) as RowCells until
// it returns false or the rows end. The member definitions are instantiated beside each source.
//
// Owns its table name, column names and listing and never changes them; one thread at a time.
// Once the stop token it was given reports a stop, every walk of the rows ends within a few
// thousand rows with a Stopped error.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "korrimel/catalog/error.h"
#include "korrimel/core/hash.h"
#include "source/catalog_source.h"

namespace korrimel::catalog {

template <typename Source>
class SingleTableSource : public CatalogSource {
 public:
  const std::string& table_name() const { return listing_.first; }
  // The token a build stops the walks by; none (the default) never stops them.
  void stop_walks_on(std::stop_token stop) { stop_ = std::move(stop); }

  // These five read no rows.
  CatalogResult<std::vector<std::string>> list_tables() const final;
  CatalogResult<TableColumns> table_columns(std::string_view table) const final;
  // A wrong table is an error; an absent column is false.
  CatalogResult<bool> has_column(std::string_view table, std::string_view column) const final;
  CatalogResult<std::vector<std::string>> primary_key_columns(std::string_view table) const final;
  CatalogResult<std::vector<ForeignKeyInfo>> foreign_keys(std::string_view table) const final;

  CatalogResult<std::vector<std::string>> sample_values(std::string_view table,
                                                        std::string_view column,
                                                        std::size_t limit) const final;
  // The first `limit` distinct values in row order, counted over every row (not the `limit`
  // most frequent ones).
  CatalogResult<std::vector<ValueCount>> value_counts(std::string_view table,
                                                      std::string_view column,
                                                      std::size_t limit) const final;
  // Stops walking, answering none, once a new value would pass exact_distinct_limit.
  CatalogResult<std::optional<std::uint64_t>> distinct_count(std::string_view table,
                                                             std::string_view column) const final;
  // Always present: no rows give four zeros.
  CatalogResult<std::optional<FieldCounts>> field_counts(std::string_view table,
                                                         std::string_view column) const final;
  // The first `limit` distinct pairs met; once they are held, the first row with another pair
  // ends the walk.
  CatalogResult<std::vector<AliasPairCount>> alias_pairs(std::string_view table,
                                                         std::string_view value_column,
                                                         std::string_view alias_column,
                                                         std::size_t limit) const final;

 protected:
  // The cells of one row at the positions asked for, trimmed of Unicode White_Space; nullopt
  // for a null cell. A walk asks for at most MAX_WALK_COLUMNS positions.
  using RowCells = std::span<const std::optional<std::string_view>>;
  static constexpr std::size_t MAX_WALK_COLUMNS = 2;

  // `kind` names the source in error texts ("CSV", "records") and must be a literal.
  // `column_names` are the names columns are looked up by, in position order; `columns` is the
  // listing table_columns answers with. `exact_distinct_limit` bounds distinct_count, absent
  // meaning no bound.
  SingleTableSource(std::string_view kind, std::string table_name,
                    std::vector<std::string> column_names, std::vector<ColumnInfo> columns,
                    std::optional<std::uint64_t> exact_distinct_limit);

  const std::vector<std::string>& column_names() const { return column_names_; }
  // Whether a walk should end now with a Stopped error; asked once per row, it asks the token
  // once every STOP_CHECK_ROWS rows, the first row included.
  class StopCheck {
   public:
    explicit StopCheck(const std::stop_token& stop) : stop_(stop) {}
    bool operator()() { return (rows_++ % STOP_CHECK_ROWS) == 0 && stop_.stop_requested(); }

   private:
    static constexpr std::size_t STOP_CHECK_ROWS = 1024;
    const std::stop_token& stop_;
    std::size_t rows_ = 0;
  };
  StopCheck stop_check() const { return StopCheck(stop_); }
  std::optional<std::uint64_t> exact_distinct_limit() const { return exact_distinct_limit_; }

  // One column's counts by a walk of its cells, at a position column_position gave. A source may
  // declare its own of the same name and signature, which the operations then call instead.
  CatalogResult<std::vector<ValueCount>> column_value_counts(std::size_t position,
                                                             std::size_t limit) const;
  CatalogResult<std::optional<std::uint64_t>> column_distinct_count(std::size_t position) const;
  CatalogResult<FieldCounts> column_field_counts(std::size_t position) const;

 private:
  CatalogResult<void> check_table(std::string_view table) const;
  // The table check, then the position of the first column name equal to `column`.
  CatalogResult<std::size_t> column_position(std::string_view table, std::string_view column) const;
  std::optional<std::size_t> find_column(std::string_view column) const;
  // One walk of the column at `position`, feeding `tally` its cells until it needs no more.
  template <typename Tally>
  CatalogResult<typename Tally::Answer> tally_column(std::size_t position, Tally tally) const;
  template <typename Visit>
  CatalogResult<void> walk(std::span<const std::size_t> positions, Visit&& visit) const {
    StopCheck stop = stop_check();
    bool stopped = false;
    auto walked = static_cast<const Source&>(*this).walk_rows(positions, [&](RowCells cells) {
      if (stop()) {
        stopped = true;
        return false;
      }
      return visit(cells);
    });
    if (stopped) return std::unexpected(CatalogError::stopped());
    return walked;
  }

  std::string_view kind_;
  std::vector<std::string> column_names_;
  // Each name's first position: a build asks for every column, so a scan per lookup would make
  // wide tables quadratic.
  core::HashMap<std::string, std::size_t> first_position_;
  TableColumns listing_;  // the table name and its columns
  std::optional<std::uint64_t> exact_distinct_limit_;
  std::stop_token stop_;
};

}  // namespace korrimel::catalog
