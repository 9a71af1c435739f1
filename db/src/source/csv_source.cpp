#include "source/csv_source.h"

#include <array>
#include <utility>

#include "csv/reader.h"
#include "korrimel/core/unicode.h"
#include "source/single_table_source_impl.h"

namespace korrimel::catalog {
namespace {

// The trimmed cell at `index`, or nullopt when the record has no such field.
std::optional<std::string_view> cell(const CsvRecord& record, std::size_t index) {
  if (index >= record.size()) return std::nullopt;
  return core::trim_white_space(record[index]);
}

// Streams the data records of the file through `visit` until it returns false or the file ends.
// A read error is one of the file, not of a column: a malformed record or a failed read ends
// every pass that reaches it.
template <typename Visit>
CatalogResult<void> for_each_record(const std::shared_ptr<const CsvFile>& file, CsvLayout layout,
                                    Visit&& visit) {
  CsvReader reader = open_csv_reader(file, layout);
  CsvRecord record;
  while (true) {
    auto got = reader.read_record(record);
    if (!got) return std::unexpected(std::move(got.error()).as_unreadable_source());
    if (!*got || !visit(record)) return {};
  }
}

// Past this estimate of the memory held for columns read ahead, a pass drops its last columns;
// the asked column is always kept.
constexpr std::size_t READ_AHEAD_BUDGET_BYTES = std::size_t{64} << 20;

// The answers of passes for the columns after the asked ones, each handed out once.
template <typename A>
struct PendingAnswers {
  using Answer = A;
  std::optional<FileStamp> stamp;
  std::size_t limit = 0;
  std::vector<std::optional<A>> answers;  // by column position

  std::optional<A> take(const FileStamp& now, std::size_t position, std::size_t asked_limit) {
    if (stamp != now || limit != asked_limit || position >= answers.size() || !answers[position])
      return std::nullopt;
    return std::exchange(answers[position], std::nullopt);
  }

  // Keeps `later`, the answers for the columns from `first` on.
  void keep(const FileStamp& now, std::size_t asked_limit, std::size_t columns, std::size_t first,
            std::vector<A>& later) {
    if (stamp != now || limit != asked_limit) {
      stamp = now;
      limit = asked_limit;
      answers.assign(columns, std::nullopt);
    }
    for (std::size_t i = 0; i < later.size(); ++i) answers[first + i] = std::move(later[i]);
  }
};

}  // namespace

struct CsvCatalogSource::ReadAhead {
  PendingAnswers<FieldCounts> counts;
  PendingAnswers<std::vector<ValueCount>> values;
  PendingAnswers<std::optional<std::uint64_t>> distinct;
};

CsvCatalogSource::CsvCatalogSource(std::shared_ptr<const CsvFile> file, CsvLayout layout,
                                   CsvTable table,
                                   std::optional<std::uint64_t> exact_distinct_limit)
    : SingleTableSource<CsvCatalogSource>("CSV", std::move(table.name),
                                          std::move(table.header_names), std::move(table.columns),
                                          exact_distinct_limit),
      file_(std::move(file)),
      layout_(layout),
      read_ahead_(std::make_unique<ReadAhead>()) {}
CsvCatalogSource::CsvCatalogSource(CsvCatalogSource&&) = default;
CsvCatalogSource::~CsvCatalogSource() = default;

template <typename Pending, typename Tally>
CatalogResult<typename Pending::Answer> CsvCatalogSource::read_ahead(Pending& pending,
                                                                     std::size_t position,
                                                                     std::size_t limit,
                                                                     Tally&& tally) const {
  using Answer = typename Pending::Answer;
  const std::optional<FileStamp> stamp = file_->stamp();
  if (stamp) {
    if (auto kept = pending.take(*stamp, position, limit)) return std::move(*kept);
  }
  // Column `position` first, then the later columns while the budget allows.
  std::size_t kept = stamp ? column_names().size() - position : 1;
  std::vector<std::decay_t<Tally>> tallies(kept, tally);
  std::vector<char> done(kept, 0);
  std::size_t open = kept;
  std::size_t held = 0;
  StopCheck stop = stop_check();
  bool stopped = false;
  auto walked = for_each_record(file_, layout_, [&](const CsvRecord& record) {
    if (stop()) {
      stopped = true;
      return false;
    }
    for (std::size_t i = 0; i < kept; ++i) {
      if (done[i]) continue;
      const std::size_t before = tallies[i].held();
      if (tallies[i].add(cell(record, position + i))) {
        done[i] = 1;
        --open;
      }
      held = held - before + tallies[i].held();
    }
    while (held > READ_AHEAD_BUDGET_BYTES && kept > 1) {
      --kept;
      held -= tallies[kept].held();
      if (!done[kept]) --open;
      tallies.pop_back();
    }
    return open > 0;
  });
  if (stopped) return std::unexpected(CatalogError::stopped());
  if (!walked) {
    // An answer complete before the failing record stands, as it would have alone.
    if (!done[0]) return std::unexpected(std::move(walked.error()));
    kept = 1;
  }
  std::vector<Answer> later;
  later.reserve(kept - 1);
  for (std::size_t i = 1; i < kept; ++i) later.push_back(std::move(tallies[i]).finish());
  if (stamp && !later.empty())
    pending.keep(*stamp, limit, column_names().size(), position + 1, later);
  return std::move(tallies[0]).finish();
}

CatalogResult<std::vector<ValueCount>> CsvCatalogSource::column_value_counts(
    std::size_t position, std::size_t limit) const {
  return read_ahead(read_ahead_->values, position, limit, source_detail::ValuesTally(limit));
}

CatalogResult<std::optional<std::uint64_t>> CsvCatalogSource::column_distinct_count(
    std::size_t position) const {
  return read_ahead(read_ahead_->distinct, position, 0,
                    source_detail::DistinctTally(exact_distinct_limit()));
}

CatalogResult<FieldCounts> CsvCatalogSource::column_field_counts(std::size_t position) const {
  return read_ahead(read_ahead_->counts, position, 0, source_detail::CountsTally{});
}

std::vector<ColumnInfo> csv_column_infos(std::span<const std::string> header_names,
                                         std::span<const std::string_view> type_words) {
  std::vector<ColumnInfo> columns;
  columns.reserve(header_names.size());
  for (std::size_t i = 0; i < header_names.size(); ++i) {
    const std::string_view type = i < type_words.size() ? type_words[i] : std::string_view();
    columns.push_back({header_names[i], std::string(type), std::nullopt, true, false});
  }
  return columns;
}

template <typename Visit>
CatalogResult<void> CsvCatalogSource::walk_rows(std::span<const std::size_t> positions,
                                                Visit&& visit) const {
  std::array<std::optional<std::string_view>, MAX_WALK_COLUMNS> cells;
  const RowCells row(cells.data(), positions.size());
  return for_each_record(file_, layout_, [&](const CsvRecord& record) {
    for (std::size_t i = 0; i < positions.size(); ++i) cells[i] = cell(record, positions[i]);
    return visit(row);
  });
}

template class SingleTableSource<CsvCatalogSource>;

}  // namespace korrimel::catalog
