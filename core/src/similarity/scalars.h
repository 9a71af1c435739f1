// Decoding UTF-8 into scalar values for the distance kernels, with a per-thread scratch buffer so
// that scoring many candidates allocates nothing once the buffers have grown.
#pragma once

#include <string>
#include <string_view>

#include "korrimel/core/unicode.h"

namespace korrimel::core::detail {

inline void decode_scalars(std::string_view text, std::u32string& out) {
  out.clear();
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    unsigned char byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) {
      out.push_back(byte);
      ++i;
    } else {
      out.push_back(next_scalar(text, i));
    }
  }
}

// Scratch buffers of the calling thread; kernels never call each other while holding one.
struct ScalarScratch {
  std::u32string first;
  std::u32string second;
};
inline ScalarScratch& scalar_scratch() {
  thread_local ScalarScratch scratch;
  return scratch;
}

// Runs fn over the decoded scalars of both texts.
template <typename Fn>
auto on_scalars(std::string_view a, std::string_view b, Fn&& fn) {
  ScalarScratch& scratch = scalar_scratch();
  decode_scalars(a, scratch.first);
  decode_scalars(b, scratch.second);
  return fn(std::u32string_view(scratch.first), std::u32string_view(scratch.second));
}

}  // namespace korrimel::core::detail
