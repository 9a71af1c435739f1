// The words of one value, held inline for the common short case: a value test allocates only
// when a value has more words than a name or a title could.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace korrimel::catalog {

class WordList {
 public:
  void push_back(std::string_view word) {
    if (size_ < INLINE) {
      inline_[size_] = word;
    } else {
      if (spill_.empty()) spill_.assign(inline_.begin(), inline_.end());
      spill_.push_back(word);
    }
    ++size_;
  }

  std::size_t size() const { return size_; }

  std::span<const std::string_view> words() const {
    if (size_ <= INLINE) return {inline_.data(), size_};
    return spill_;
  }

 private:
  static constexpr std::size_t INLINE = 8;
  std::array<std::string_view, INLINE> inline_{};
  std::vector<std::string_view> spill_;
  std::size_t size_ = 0;
};

}  // namespace korrimel::catalog
