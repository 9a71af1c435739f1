// The storage kit on its own, over the folded texts of the 100k synthetic names of resolve_bench:
// a TextArena holding them with an OpenIndex over it, looked up by text (a hit and a miss per
// iteration, cycling through the names), and beside it the same texts in a
// std::unordered_map<std::string, std::uint32_t>. "bytes_per_text" is what each holds per text,
// its blocks counted as the memory estimate counts them.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "korrimel/core/hash.h"
#include "korrimel/core/normalize/fold.h"
#include "resolve_vocabulary.h"
#include "storage/open_index.h"
#include "storage/text_arena.h"

namespace {

using namespace korrimel::core;
using namespace korrimel::core::bench;

constexpr std::size_t VALUES = 100000;

// A heap block: the request and an 8-byte header, rounded up to 16, at least 32.
std::uint64_t heap_block(std::uint64_t bytes) {
  return std::max<std::uint64_t>(32, (bytes + 23) / 16 * 16);
}

// The distinct folded names, and each with a letter added (texts the index does not hold).
struct Texts {
  std::vector<std::string> held;
  std::vector<std::string> absent;
};

const Texts& texts() {
  static const Texts texts = [] {
    Texts out;
    std::unordered_map<std::string, bool> seen;
    for (const PipelineEntry& entry : vocabulary(VALUES).entries) {
      std::string folded = fold(entry.value);
      if (!seen.emplace(folded, true).second) continue;
      out.absent.push_back(folded + "q");
      out.held.push_back(std::move(folded));
    }
    return out;
  }();
  return texts;
}

struct ArenaIndex {
  TextArena arena;
  OpenIndex index;

  std::size_t find(std::string_view text) const {
    return index.find(hash_bytes(text), arena.size(),
                      [&](std::size_t number) { return arena[number] == text; });
  }
};

const ArenaIndex& arena_index() {
  static const ArenaIndex built = [] {
    ArenaIndex out;
    for (const std::string& text : texts().held) {
      out.index.insert(static_cast<std::uint32_t>(out.arena.size()), hash_bytes(text),
                       [&](std::size_t number) { return hash_bytes(out.arena[number]); });
      out.arena.add(text);
    }
    out.arena.shrink_to_fit();
    out.index.shrink_to_fit();
    return out;
  }();
  return built;
}

template <typename Find>
void run_lookups(benchmark::State& state, std::uint64_t bytes, Find find) {
  const Texts& all = texts();
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(find(all.held[next]));
    benchmark::DoNotOptimize(find(all.absent[next]));
    next = next + 1 == all.held.size() ? 0 : next + 1;
  }
  state.counters["bytes_per_text"] = double(bytes) / double(all.held.size());
}

void BM_ArenaWithOpenIndex(benchmark::State& state) {
  const ArenaIndex& built = arena_index();
  const std::uint64_t bytes =
      built.arena.heap_bytes(heap_block) + built.index.heap_bytes(heap_block);
  run_lookups(state, bytes, [&](const std::string& text) { return built.find(text); });
}

void BM_UnorderedMapPeer(benchmark::State& state) {
  static const std::unordered_map<std::string, std::uint32_t> map = [] {
    std::unordered_map<std::string, std::uint32_t> out;
    for (const std::string& text : texts().held) {
      out.emplace(text, static_cast<std::uint32_t>(out.size()));
    }
    return out;
  }();
  // Per node: link, text, number and cached hash; a text past 15 bytes has a block of its own.
  std::uint64_t bytes = heap_block(8 * map.bucket_count());
  for (const auto& [text, number] : map) {
    bytes += heap_block(8 + sizeof(std::string) + 8 + 8);
    if (text.capacity() > 15) bytes += heap_block(text.capacity() + 1);
  }
  run_lookups(state, bytes, [&](const std::string& text) { return map.find(text) != map.end(); });
}

BENCHMARK(BM_ArenaWithOpenIndex);
BENCHMARK(BM_UnorderedMapPeer);

}  // namespace
