// Decoding UTF-8 into scalar values for the distance kernels, with a per-thread scratch buffer so
// that scoring many candidates allocates nothing once the buffers have grown.
#pragma once

#include <string>
#include <string_view>

#include "korrimel/core/unicode.h"

namespace korrimel::core::detail {

inline void decode_scalars(std::string_view text, std::u32string& out) {
  out.resize(text.size());  // never fewer bytes than scalars
  std::size_t n = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    unsigned char byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) {
      out[n++] = byte;
      ++i;
    } else {
      out[n++] = next_scalar(text, i);
    }
  }
  out.resize(n);
}

// The scalars of a UTF-8 text as a range, decoded on the fly (no buffer).
class Utf8Scalars {
 public:
  class iterator {
   public:
    iterator(std::string_view s, std::size_t i) : s_(s), i_(i) { load(); }
    char32_t operator*() const { return c_; }
    iterator& operator++() {
      i_ = next_;
      load();
      return *this;
    }
    bool operator!=(const iterator& other) const { return i_ != other.i_; }

   private:
    void load() {
      if (i_ >= s_.size()) return;
      unsigned char byte = static_cast<unsigned char>(s_[i_]);
      if (byte < 0x80) {
        c_ = byte;
        next_ = i_ + 1;
      } else {
        next_ = i_;
        c_ = next_scalar(s_, next_);
      }
    }
    std::string_view s_;
    std::size_t i_;
    std::size_t next_ = 0;
    char32_t c_ = 0;
  };
  explicit Utf8Scalars(std::string_view text) : text_(text) {}
  iterator begin() const { return {text_, 0}; }
  iterator end() const { return {text_, text_.size()}; }

 private:
  std::string_view text_;
};

// The number of scalars decode_scalars yields (an ill-formed byte decodes to one U+FFFD), which
// scalar_count, counting lead bytes, does not give for ill-formed text.
inline std::size_t decoded_length(std::string_view text) {
  std::size_t length = 0;
  for ([[maybe_unused]] char32_t c : Utf8Scalars(text)) ++length;
  return length;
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
