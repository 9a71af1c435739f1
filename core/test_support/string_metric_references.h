// Plain dynamic programmes of the string metrics, written from their definitions over decoded
// scalars with no shortcut: the references the bit-parallel and affix-stripping kernels are checked
// against, by the tests on random texts and by the kernels' fuzz target on the fuzzer's texts.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace korrimel::core::reference {

// Only one row of the edit table is kept. Before row[j] is overwritten it holds the cell above,
// and diagonal carries the previous above value, which is d[i-1][j-1]. row[0] = i is the cost of
// deleting the first i scalars.
inline std::size_t levenshtein(const std::u32string& a, const std::u32string& b) {
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      std::size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

// Row and column zero stay at the value-initialised 0, the common-subsequence length against an
// empty text. The full table holds (|a|+1)(|b|+1) entries.
inline std::size_t lcs(const std::u32string& a, const std::u32string& b) {
  std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
  for (std::size_t i = 1; i <= a.size(); ++i) {
    for (std::size_t j = 1; j <= b.size(); ++j) {
      d[i][j] = a[i - 1] == b[j - 1] ? d[i - 1][j - 1] + 1 : std::max(d[i - 1][j], d[i][j - 1]);
    }
  }
  return d[a.size()][b.size()];
}

// Lowrance-Wagner on the whole texts, no affix stripping.
inline std::size_t damerau_levenshtein(const std::u32string& a, const std::u32string& b) {
  const std::size_t n = a.size();
  const std::size_t m = b.size();
  // inf = n + m is larger than any real distance, so the sentinel row and column never win a
  // minimum. The table is shifted by one so that index 0 can hold them.
  const std::size_t inf = n + m;
  std::vector<std::vector<std::size_t>> d(n + 2, std::vector<std::size_t>(m + 2));
  d[0][0] = inf;
  for (std::size_t i = 0; i <= n; ++i) {
    d[i + 1][0] = inf;
    d[i + 1][1] = i;
  }
  for (std::size_t j = 0; j <= m; ++j) {
    d[0][j + 1] = inf;
    d[1][j + 1] = j;
  }
  // last_row maps each scalar of a to the last 1-based row where it occurred. da returns 0, the
  // sentinel row, for a scalar not seen yet.
  std::vector<std::pair<char32_t, std::size_t>> last_row;
  auto da = [&](char32_t c) -> std::size_t {
    for (auto& [ch, row] : last_row) {
      if (ch == c) return row;
    }
    return 0;
  };
  for (std::size_t i = 1; i <= n; ++i) {
    // db is the last column in this row whose scalar equalled a[i-1]. Together with k it locates
    // the earlier transposable pair, and the last term of the minimum pays for the transposition
    // plus the scalars deleted and inserted between them. For example, 'ab' against 'ba' gives 1.
    std::size_t db = 0;
    for (std::size_t j = 1; j <= m; ++j) {
      std::size_t k = da(b[j - 1]);
      std::size_t l = db;
      std::size_t cost = 1;
      if (a[i - 1] == b[j - 1]) {
        cost = 0;
        db = j;
      }
      d[i + 1][j + 1] = std::min({d[i][j] + cost, d[i + 1][j] + 1, d[i][j + 1] + 1,
                                  d[k][l] + (i - k - 1) + 1 + (j - l - 1)});
    }
    // The row is recorded only after the whole row is filled, so da in row i sees occurrences in
    // earlier rows only. Each scalar appears at most once in last_row.
    bool found = false;
    for (auto& [ch, row] : last_row) {
      if (ch == a[i - 1]) {
        row = i;
        found = true;
      }
    }
    if (!found) last_row.emplace_back(a[i - 1], i);
  }
  return d[n + 1][m + 1];
}

// Jaro-Winkler by the letter of its definition.
inline double jaro_winkler(const std::u32string& a, const std::u32string& b) {
  if (a.empty() && b.empty()) return 1.0;
  if (a.empty() || b.empty()) return 0.0;
  // Matches may lie up to max(|a|,|b|)/2 - 1 apart, clamped at 0. Each scalar of a takes the first
  // free equal scalar of b inside its window.
  const long w = std::max<long>(0, long(std::max(a.size(), b.size()) / 2) - 1);
  std::vector<bool> am(a.size()), bm(b.size());
  std::size_t m = 0;
  for (long i = 0; i < long(a.size()); ++i) {
    for (long j = std::max(0L, i - w); j < std::min(long(b.size()), i + w + 1); ++j) {
      if (!bm[j] && a[i] == b[j]) {
        am[i] = bm[j] = true;
        ++m;
        break;
      }
    }
  }
  if (m == 0) return 0.0;
  std::u32string ma, mb;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (am[i]) ma += a[i];
  for (std::size_t j = 0; j < b.size(); ++j)
    if (bm[j]) mb += b[j];
  std::size_t differ = 0;
  for (std::size_t k = 0; k < m; ++k) differ += ma[k] != mb[k];
  // t is half the number of matched scalars that are out of order. For example, 'martha' against
  // 'marhta' gives m = 6 and t = 1, so Jaro is (1 + 1 + 5/6)/3 ≈ 0.944. The shared prefix 'mar' (l
  // = 3, at most 4) lifts it by 0.3 × 0.056 to ≈ 0.961. The boost applies only above 0.7.
  const std::size_t t = differ / 2;
  const double md = double(m);
  double s = (md / double(a.size()) + md / double(b.size()) + double(m - t) / md) / 3.0;
  if (s > 0.7) {
    std::size_t l = 0;
    while (l < 4 && l < a.size() && l < b.size() && a[l] == b[l]) ++l;
    s = s + 0.1 * double(l) * (1.0 - s);
  }
  return s;
}

}  // namespace korrimel::core::reference
