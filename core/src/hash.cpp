/*
 * Hashes bytes and 64-bit values with a keyed function in the shape of SipHash-1-3. Its key is
 * drawn once per process from the OS random source, so equal inputs hash equally within one
 * process, but a stored hash means nothing in another process.
 */
#include "korrimel/core/hash.h"

#include <sys/random.h>

#include <bit>
#include <cstring>
#include <random>

namespace korrimel::core {
namespace {

struct HashSeed {
  std::uint64_t k0;
  std::uint64_t k1;
};

HashSeed draw_seed() {
  HashSeed seed{};
  std::uint64_t words[2] = {0, 0};
  std::size_t filled = 0;
  auto* bytes = reinterpret_cast<unsigned char*>(words);
  while (filled < sizeof(words)) {
    ssize_t got = getrandom(bytes + filled, sizeof(words) - filled, 0);
    // Stops on any error or empty read; a short fill then falls back to random_device, which
    // overwrites both words.
    if (got <= 0) break;
    filled += std::size_t(got);
  }
  if (filled < sizeof(words)) {
    // getrandom is unavailable only on very old kernels; random_device reads the same source.
    std::random_device device;
    words[0] = (std::uint64_t(device()) << 32) ^ device();
    words[1] = (std::uint64_t(device()) << 32) ^ device();
  }
  seed.k0 = words[0];
  seed.k1 = words[1];
  return seed;
}

struct SipState {
  std::uint64_t v0, v1, v2, v3;

  explicit SipState(const HashSeed& seed)
      : v0(seed.k0 ^ 0x736f6d6570736575ULL),
        v1(seed.k1 ^ 0x646f72616e646f6dULL),
        v2(seed.k0 ^ 0x6c7967656e657261ULL),
        v3(seed.k1 ^ 0x7465646279746573ULL) {}

  void round() {
    v0 += v1;
    v1 = std::rotl(v1, 13);
    v1 ^= v0;
    v0 = std::rotl(v0, 32);
    v2 += v3;
    v3 = std::rotl(v3, 16);
    v3 ^= v2;
    v0 += v3;
    v3 = std::rotl(v3, 21);
    v3 ^= v0;
    v2 += v1;
    v1 = std::rotl(v1, 17);
    v1 ^= v2;
    v2 = std::rotl(v2, 32);
  }

  void absorb(std::uint64_t m) {
    v3 ^= m;
    round();
    v0 ^= m;
  }

  std::uint64_t finish() {
    v2 ^= 0xff;
    round();
    round();
    round();
    return v0 ^ v1 ^ v2 ^ v3;
  }
};

std::uint64_t load_le64(const unsigned char* p) {
  std::uint64_t m;
  std::memcpy(&m, p, 8);
  // Swapping on big-endian hosts makes words read as little-endian, so the same seed gives the
  // same hash on any host.
  if constexpr (std::endian::native == std::endian::big) m = std::byteswap(m);
  return m;
}

// The process-wide seed; drawn on first use, thread-safe.
const HashSeed& process_hash_seed() {
  static const HashSeed seed = draw_seed();
  return seed;
}

}  // namespace

std::uint64_t hash_bytes(std::string_view bytes) {
  SipState state(process_hash_seed());
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t n = bytes.size();
  // n rounded down to a multiple of 8: for 13 bytes, one word is absorbed and 5 bytes remain.
  const std::size_t whole = n & ~std::size_t(7);
  for (std::size_t i = 0; i < whole; i += 8) state.absorb(load_le64(p + i));
  // The last word holds the length's low byte on top and the leftover bytes below it, in order;
  // for 16 bytes only the length byte is set.
  std::uint64_t last = std::uint64_t(n & 0xff) << 56;
  for (std::size_t i = whole; i < n; ++i) last |= std::uint64_t(p[i]) << (8 * (i - whole));
  state.absorb(last);
  return state.finish();
}

// One word and no length word, so this differs from hash_bytes of the same 8 bytes.
std::uint64_t hash_u64(std::uint64_t value) {
  SipState state(process_hash_seed());
  state.absorb(value);
  return state.finish();
}

}  // namespace korrimel::core
