#include "korrimel/core/index/trigram.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>

#include "korrimel/core/unicode.h"

namespace korrimel::core {
namespace {

// Full Unicode lowercase of the whole text, Final_Sigma included, framed by two spaces.
std::string framed_lowercase(std::string_view text) {
  std::string out = "  ";
  if (is_ascii(text)) {
    out.reserve(text.size() + 4);
    for (char c : text) out.push_back(ascii_lower(c));
  } else {
    icu::UnicodeString work = icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    work.toLower(icu::Locale::getRoot());
    work.toUTF8String(out);
  }
  out += "  ";
  return out;
}

// Per-thread dense counters indexed by term id, kept all-zero between searches.
struct SearchScratch {
  std::vector<std::uint32_t> shared;
  // The ids counted so far are the first touched_count entries; the buffer has room for every
  // term plus one, so the counting loop appends without a branch.
  std::vector<std::uint32_t> touched;
  std::size_t touched_count = 0;
};

class ScratchLease {
 public:
  explicit ScratchLease(std::size_t terms) : scratch_(instance()) {
    if (scratch_.shared.size() < terms) scratch_.shared.resize(terms, 0);
    if (scratch_.touched.size() < terms + 1) scratch_.touched.resize(terms + 1);
  }
  ~ScratchLease() {
    // Scattered stores cost more than one sweep once a fair share of all terms was counted.
    if (scratch_.touched_count * 8 > scratch_.shared.size()) {
      std::fill(scratch_.shared.begin(), scratch_.shared.end(), 0);
    } else {
      for (std::size_t i = 0; i < scratch_.touched_count; ++i) {
        scratch_.shared[scratch_.touched[i]] = 0;
      }
    }
    scratch_.touched_count = 0;
  }
  ScratchLease(const ScratchLease&) = delete;
  ScratchLease& operator=(const ScratchLease&) = delete;
  SearchScratch& get() { return scratch_; }

 private:
  static SearchScratch& instance() {
    thread_local SearchScratch scratch;
    return scratch;
  }
  SearchScratch& scratch_;
};

}  // namespace

TrigramIndex new_trigram_index() { return {}; }

std::vector<ByteTrigram> byte_trigrams(std::string_view text) {
  const std::string framed = framed_lowercase(text);
  std::vector<ByteTrigram> keys;
  keys.reserve(framed.size() - 2);
  for (std::size_t i = 0; i + 2 < framed.size(); ++i) {
    keys.push_back(trigram_key(static_cast<unsigned char>(framed[i]),
                               static_cast<unsigned char>(framed[i + 1]),
                               static_cast<unsigned char>(framed[i + 2])));
  }
  std::sort(keys.begin(), keys.end());
  keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
  return keys;
}

std::uint32_t trigram_insert(TrigramIndex& index, std::string text) {
  const auto id = static_cast<std::uint32_t>(index.terms.size());
  const std::vector<ByteTrigram> keys = byte_trigrams(text);
  index.terms.push_back(std::move(text));
  index.counts.push_back(keys.size());
  for (ByteTrigram key : keys) index.postings[key].push_back(id);
  return id;
}

namespace {

// Adds one to the count of every id of the list.
void count_list(const std::vector<std::uint32_t>& ids, std::size_t term_count,
                SearchScratch& scratch) {
  // Plain pointers and a branch-free append keep the hot loop in registers.
  std::uint32_t* const shared = scratch.shared.data();
  std::uint32_t* const touched = scratch.touched.data();
  std::size_t count = scratch.touched_count;
  for (std::uint32_t id : ids) {
    if (id >= term_count) continue;  // only a damaged snapshot holds one
    touched[count] = id;
    count += shared[id]++ == 0;
  }
  scratch.touched_count = count;
}

// Counts every posting of the query's trigrams.
void count_all(const TrigramIndex& index, const std::vector<ByteTrigram>& keys,
               SearchScratch& scratch) {
  const std::size_t term_count = index.terms.size();
  for (ByteTrigram key : keys) {
    auto it = index.postings.find(key);
    if (it == index.postings.end()) continue;
    count_list(it->second, term_count, scratch);
  }
}

}  // namespace

std::vector<std::pair<std::uint32_t, double>> trigram_search(const TrigramIndex& index,
                                                             std::string_view query,
                                                             double minimum) {
  const std::vector<ByteTrigram> keys = byte_trigrams(query);
  ScratchLease lease(index.terms.size());
  SearchScratch& scratch = lease.get();
  count_all(index, keys, scratch);

  const double nq = static_cast<double>(keys.size());
  std::vector<std::pair<std::uint32_t, double>> kept;
  for (std::size_t k = 0; k < scratch.touched_count; ++k) {
    const std::uint32_t id = scratch.touched[k];
    const double shared = static_cast<double>(scratch.shared[id]);
    const double nt = id < index.counts.size()
                          ? static_cast<double>(index.counts[id])
                          : static_cast<double>(byte_trigrams(index.terms[id]).size());
    const double union_size = nt + nq - shared;
    if (union_size == 0.0) continue;
    const double similarity = shared / union_size;
    if (similarity >= minimum) kept.emplace_back(id, similarity);
  }
  std::sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) {
    if (a.second != b.second) return a.second > b.second;
    return a.first < b.first;
  });
  return kept;
}

}  // namespace korrimel::core
