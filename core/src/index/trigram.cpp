#include "korrimel/core/index/trigram.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <stdexcept>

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
    icu::UnicodeString work =
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    work.toLower(icu::Locale::getRoot());
    work.toUTF8String(out);
  }
  out += "  ";
  return out;
}

// Per-thread dense counters indexed by term id, kept all-zero between searches.
struct SearchScratch {
  std::vector<std::uint32_t> shared;
  std::vector<std::uint32_t> touched;
};

class ScratchLease {
 public:
  explicit ScratchLease(std::size_t terms) : scratch_(instance()) {
    if (scratch_.shared.size() < terms) scratch_.shared.resize(terms, 0);
  }
  ~ScratchLease() {
    for (std::uint32_t id : scratch_.touched) scratch_.shared[id] = 0;
    scratch_.touched.clear();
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

std::vector<std::pair<std::uint32_t, double>> trigram_search(const TrigramIndex& index,
                                                            std::string_view query,
                                                            double minimum) {
  const std::vector<ByteTrigram> keys = byte_trigrams(query);
  const std::size_t term_count = index.terms.size();
  ScratchLease lease(term_count);
  SearchScratch& scratch = lease.get();
  for (ByteTrigram key : keys) {
    auto it = index.postings.find(key);
    if (it == index.postings.end()) continue;
    for (std::uint32_t id : it->second) {
      if (id >= term_count) {
        throw std::logic_error("trigram posting id " + std::to_string(id) +
                               " is not below the term count " + std::to_string(term_count));
      }
      if (scratch.shared[id]++ == 0) scratch.touched.push_back(id);
    }
  }

  const double nq = static_cast<double>(keys.size());
  std::vector<std::pair<std::uint32_t, double>> kept;
  for (std::uint32_t id : scratch.touched) {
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
