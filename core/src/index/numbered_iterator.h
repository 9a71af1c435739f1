// NumberedIterator: walks the items of a flat container by their number, handing out what the
// container's `Get` member makes of each (a view, an entry of views). The flat maps and lists hold
// their items back to back and make each item on demand, so they have no object to point at.
#pragma once

#include <cstddef>

namespace korrimel::core {

template <typename Container, typename Item, Item (Container::*Get)(std::size_t) const>
class NumberedIterator {
 public:
  using value_type = Item;
  using difference_type = std::ptrdiff_t;
  NumberedIterator() = default;
  NumberedIterator(const Container* container, std::size_t number)
      : container_(container), number_(number) {}
  Item operator*() const { return (container_->*Get)(number_); }
  NumberedIterator& operator++() {
    ++number_;
    return *this;
  }
  NumberedIterator operator++(int) {
    NumberedIterator before = *this;
    ++number_;
    return before;
  }
  friend bool operator==(const NumberedIterator&, const NumberedIterator&) = default;

 private:
  const Container* container_ = nullptr;
  std::size_t number_ = 0;
};

}  // namespace korrimel::core
