// TermTexts: the texts of an index by term id. The BK-tree, trigram, phonetic and initialism
// indexes of a pipeline each number the same texts the same way, so once built (or read) they hold
// one list between them instead of a copy each: copies of a TermTexts share its list, and a write
// to a shared list copies it first, so no holder ever sees another's edit. A list is written only
// while its owner is built, by one thread; reading it from any number of threads is safe.
#pragma once

#include <cstddef>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace korrimel::core {

class TermTexts {
 public:
  TermTexts() = default;
  TermTexts(std::vector<std::string> texts)  // NOLINT: a plain list converts, as for assignment
      : texts_(std::make_shared<std::vector<std::string>>(std::move(texts))) {}

  const std::vector<std::string>& list() const { return texts_ ? *texts_ : no_texts(); }
  operator const std::vector<std::string>&() const { return list(); }  // NOLINT

  std::size_t size() const { return list().size(); }
  bool empty() const { return list().empty(); }
  std::size_t capacity() const { return list().capacity(); }
  const std::string& operator[](std::size_t id) const { return list()[id]; }
  auto begin() const { return list().begin(); }
  auto end() const { return list().end(); }

  // The list to write to, copied first when another holder shares it.
  std::vector<std::string>& edit() {
    if (!texts_) {
      texts_ = std::make_shared<std::vector<std::string>>();
    } else if (texts_.use_count() > 1) {
      texts_ = std::make_shared<std::vector<std::string>>(*texts_);
    }
    return *texts_;
  }
  void push_back(std::string text) { edit().push_back(std::move(text)); }
  void reserve(std::size_t count) { edit().reserve(count); }

  // Cuts the spare room of the list and of its texts in place, for every holder: their content
  // stays as it was.
  void shrink_to_fit();

  // Takes `other`'s list when both hold the same texts, dropping this one's own copy.
  void share_if_equal(const TermTexts& other);
  // Whether both hold one list.
  bool shares_with(const TermTexts& other) const {
    return texts_ != nullptr && texts_ == other.texts_;
  }

  friend bool operator==(const TermTexts& a, const TermTexts& b) { return a.list() == b.list(); }
  friend bool operator==(const TermTexts& a, const std::vector<std::string>& b) {
    return a.list() == b;
  }
  friend std::ostream& operator<<(std::ostream& out, const TermTexts& texts);

 private:
  static const std::vector<std::string>& no_texts();

  std::shared_ptr<std::vector<std::string>> texts_;
};

}  // namespace korrimel::core
