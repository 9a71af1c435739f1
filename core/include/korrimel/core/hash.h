// Seeded hashing for every hash map and set of the core. The seed is drawn once per process from
// the operating system's entropy source, and strings are hashed with SipHash-1-3 under it, so
// crafted input cannot force worst-case collisions. Nothing may depend on iteration order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace korrimel::core {

// SipHash-1-3 of the bytes under the process seed.
std::uint64_t hash_bytes(std::string_view bytes);

// A keyed mix of one integer under the process seed (a SipHash-1-3 round over one word).
std::uint64_t hash_u64(std::uint64_t value);

// Transparent hasher: a map keyed by std::string can be searched with a std::string_view.
struct SeededHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::size_t(hash_bytes(s)); }
  std::size_t operator()(const std::string& s) const { return std::size_t(hash_bytes(s)); }
  std::size_t operator()(const char* s) const { return std::size_t(hash_bytes(s)); }
  std::size_t operator()(std::uint64_t v) const { return std::size_t(hash_u64(v)); }
  std::size_t operator()(std::uint32_t v) const { return std::size_t(hash_u64(v)); }
};

struct TransparentEqual {
  using is_transparent = void;
  template <typename A, typename B>
  bool operator()(const A& a, const B& b) const {
    return a == b;
  }
};

template <typename K, typename V>
using HashMap = std::unordered_map<K, V, SeededHash, TransparentEqual>;

template <typename K>
using HashSet = std::unordered_set<K, SeededHash, TransparentEqual>;

}  // namespace korrimel::core
