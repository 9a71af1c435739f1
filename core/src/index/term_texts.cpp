#include "index/term_texts.h"

namespace korrimel::core {

void TermTexts::shrink_to_fit() {
  if (!texts_) return;
  if (texts_->capacity() > texts_->size()) texts_->shrink_to_fit();
  for (std::string& text : *texts_) {
    if (text.capacity() > text.size()) text.shrink_to_fit();
  }
}

void TermTexts::share_if_equal(const TermTexts& other) {
  if (other.texts_ != nullptr && !shares_with(other) && list() == other.list()) {
    texts_ = other.texts_;
  }
}

std::ostream& operator<<(std::ostream& out, const TermTexts& texts) {
  out << '[';
  for (std::size_t i = 0; i < texts.size(); ++i)
    out << (i == 0 ? "" : ", ") << '"' << texts[i] << '"';
  return out << ']';
}

const std::vector<std::string>& TermTexts::no_texts() {
  static const std::vector<std::string> none;
  return none;
}

}  // namespace korrimel::core
