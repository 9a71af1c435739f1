#include "spans/copies_across_columns.h"

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "korrimel/core/normalize/fold.h"
#include "spans/key_hits.h"
#include "spans/span_confidence.h"
#include "spans/span_doubts.h"
#include "spans/span_evidence.h"

namespace korrimel::catalog {
namespace {

using Hits = std::vector<CatalogCandidate>;

// How far the text picks the hit's column among its copies `at`: below every other where the hit
// copies a key whose own hit is among them, else the number of its table and field the text names.
int picked(const Hits& hits, std::size_t hit, const std::vector<std::size_t>& at,
           const HitColumns& columns, const CatalogProfile& catalog) {
  const FieldProfile* key = key_copied_by(catalog, hits[hit]);
  if (key != nullptr && std::ranges::any_of(at, [&](std::size_t i) {
        return hits[i].table == key->table && hits[i].field == key->name;
      }))
    return -1;
  return columns.named_parts(hits[hit]);
}

// Of the copies `at` (places in `hits`, in list order), those the text picks: the most picked
// where it picks some more than others, else the first.
std::vector<std::size_t> picked_copies(const Hits& hits, const std::vector<std::size_t>& at,
                                       const HitColumns& columns, const CatalogProfile& catalog) {
  std::vector<int> score;
  for (const std::size_t i : at) score.push_back(picked(hits, i, at, columns, catalog));
  const int most = std::ranges::max(score);
  std::vector<std::size_t> kept;
  for (std::size_t k = 0; k < at.size(); ++k)
    if (score[k] == most) kept.push_back(at[k]);
  if (kept.size() == at.size()) kept.resize(1);
  return kept;
}

}  // namespace

void doubt_unpicked_columns(Hits& hits, std::size_t count, const HitColumns& columns,
                            const CatalogProfile& catalog, const SharedValueColumnsGetter& shared) {
  count = std::min(count, hits.size());
  std::map<std::pair<std::string_view, std::string>, std::vector<std::size_t>> copies;
  for (std::size_t i = 0; i < count; ++i)
    if (hits[i].scored.confidence >= CONFIDENT_SPAN_HIT && leads_by_evidence(hits[i]))
      copies[{hits[i].matched_text, core::fold(hits[i].value())}].push_back(i);
  std::vector<std::size_t> doubt;
  for (const auto& [reading, at] : copies) {
    const auto other_column = [&](std::size_t i) {
      return hits[i].table != hits[at[0]].table || hits[i].field != hits[at[0]].field;
    };
    if (std::ranges::none_of(at, other_column)) continue;
    const std::vector<std::size_t> kept = picked_copies(hits, at, columns, catalog);
    for (const std::size_t i : at) {
      const bool kin = std::ranges::any_of(kept, [&](std::size_t k) {
        return i == k || shared().shared_share(hits[i].table, hits[i].field, hits[k].table,
                                               hits[k].field) >= KIN_COLUMN_SHARE;
      });
      if (!kin) doubt.push_back(i);
    }
  }
  for (const std::size_t i : doubt) lower_for_doubt(hits[i], SpanDoubt::UnpickedColumn);
}

}  // namespace korrimel::catalog
