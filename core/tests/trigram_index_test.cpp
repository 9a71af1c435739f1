#include "index/trigram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <stdexcept>

#include "index/details/needed_share.h"
#include "trigram_plain_count.h"

namespace korrimel::core {
namespace {

using reference::plain_matches;
using reference::plain_shares;
using reference::PlainShare;

TrigramIndex index_of(std::initializer_list<const char*> terms) {
  TrigramIndex index = new_trigram_index();
  for (const char* t : terms) trigram_insert(index, t);
  return index;
}

TEST(ByteTrigrams, FramedLowercasedAndDistinct) {
  EXPECT_EQ(byte_trigrams("abc").size(), 5u);
  EXPECT_EQ(byte_trigrams(""), (std::vector<ByteTrigram>{trigram_key(' ', ' ', ' ')}));
  EXPECT_EQ(byte_trigrams("ABC"), byte_trigrams("abc"));
  EXPECT_EQ(byte_trigrams("\xC3\xA9").size(), 4u);  // two windows hold half of the character
  EXPECT_EQ(byte_trigrams("\xC3\x89"), byte_trigrams("\xC3\xA9"));  // full Unicode lowercase
  EXPECT_EQ(byte_trigrams("aaaa").size(), 5u);  // '  a', ' aa', 'aaa', 'aa ', 'a  '
  EXPECT_EQ(trigram_bytes(trigram_key(0xC3, 'a', 0xFF)),
            (std::array<unsigned char, 3>{0xC3, 'a', 0xFF}));
}

// The hits in id order: the search gives them in no defined order.
std::vector<std::pair<std::uint32_t, double>> by_id(
    std::vector<std::pair<std::uint32_t, double>> hits) {
  std::sort(hits.begin(), hits.end());
  return hits;
}

TEST(TrigramSearch, JaccardOfTheTrigramSets) {
  const TrigramIndex index = index_of({"abc", "abd", "xyz"});
  // 'xyz' shares nothing and is absent even with minimum 0
  EXPECT_EQ(by_id(trigram_search(index, "abc", 0.0)),
            (std::vector<std::pair<std::uint32_t, double>>{{0, 1.0}, {1, 0.25}}));
  EXPECT_EQ(trigram_search(index, "abc", 0.25).size(), 2u);  // inclusive
  EXPECT_EQ(trigram_search(index, "abc", 0.3).size(), 1u);
  EXPECT_EQ(trigram_search(index, "ABC", 1.0).front().first, 0u);
  EXPECT_TRUE(trigram_search(index, "abc", std::nan("")).empty());
  EXPECT_EQ(index.terms[0], "abc");
}

TEST(TrigramSearch, EmptyQueryAndRepeatedTerms) {
  const TrigramIndex index = index_of({"", "a b", "abc", "abc"});
  auto empty = trigram_search(index, "", 0.0);
  ASSERT_EQ(empty.size(), 1u);
  EXPECT_EQ(empty[0], (std::pair<std::uint32_t, double>{0, 1.0}));
  auto twice = trigram_search(index, "abc", 0.5);
  ASSERT_EQ(twice.size(), 2u);
  EXPECT_EQ(twice[0].second, twice[1].second);
}

TEST(TrigramSearch, CountsRebuiltOnTheSpotWhenMissing) {
  TrigramIndex index = index_of({"abc", "abd"});
  const auto full = by_id(trigram_search(index, "abd", 0.0));
  index.counts.resize(1);
  EXPECT_EQ(by_id(trigram_search(index, "abd", 0.0)), full);
}

// trigram_matches against the plain count (every term's set intersected with the query's) over
// random vocabularies whose common endings make a few posting lists long, at minimums that sit
// exactly on similarities the vocabulary reaches, and with and without a sharing floor.
TEST(TrigramMatches, SameAsThePlainCount) {
  std::mt19937 rng(3);
  const std::vector<std::string> pieces = {"a", "b", "c", "ab", "ca", "é", " ", " inc", " llc"};
  // The last vocabulary's texts of random letters give queries with more than 255 posting lists.
  for (int vocabulary = 0; vocabulary < 5; ++vocabulary) {
    TrigramIndex index;
    std::vector<std::string> terms;
    std::vector<std::vector<ByteTrigram>> term_sets;
    for (int i = 0; i < 400; ++i) {
      std::string s;
      for (int n = int(rng() % (4 + vocabulary * 3)); n > 0; --n)
        s += pieces[rng() % pieces.size()];
      if (vocabulary == 4) {
        for (int n = 0; n < 500; ++n) s += char('a' + rng() % 26);
      }
      if (rng() % 3 == 0) s += " inc";
      terms.push_back(s);
      term_sets.push_back(byte_trigrams(s));
      trigram_insert(index, s);
    }
    if (vocabulary == 3) index.counts.resize(100);  // sizes recomputed for the rest
    for (int q = 0; q < 40; ++q) {
      const std::string query = q % 2 ? terms[rng() % terms.size()] : terms[q] + "ab inc";
      const std::vector<ByteTrigram> qs = byte_trigrams(query);
      const std::vector<PlainShare> shares = plain_shares(term_sets, qs);
      const TrigramMatches all = plain_matches(shares, qs.size(), -1.0, 0);
      std::vector<double> minimums = {0.0, 0.3, 1.0 / 3.0, 0.5, 1.0, 1.5, -1.0, std::nan("")};
      for (int k = 0; k < 4 && !all.similar.empty(); ++k)
        minimums.push_back(all.similar[rng() % all.similar.size()].second);
      for (double minimum : minimums) {
        for (std::uint64_t floor : {std::uint64_t(0), std::uint64_t(1), std::uint64_t(3),
                                    std::uint64_t(qs.size() > 4 ? qs.size() - 4 : 1),
                                    std::uint64_t(qs.size()), std::uint64_t(qs.size() + 1)}) {
          const TrigramMatches plain = plain_matches(shares, qs.size(), minimum, floor);
          TrigramMatches found = trigram_matches(index, qs, minimum, floor);
          std::sort(found.sharing.begin(), found.sharing.end());
          ASSERT_EQ(by_id(found.similar), plain.similar) << query << " minimum " << minimum;
          ASSERT_EQ(found.sharing, plain.sharing) << query << " floor " << floor;
        }
      }
    }
  }
}

// trigram_matches on indexes with their long lists as bitmaps (trigram_rebuild_derived), against
// the plain count, bit for bit: vocabularies of few letters (many long lists, repeated trigrams
// as in 'aaaa', short and empty texts, repeated terms, non-ASCII bytes), queries from the
// vocabulary, edited or random, minimums on and next to the similarities the vocabulary
// reaches, and sharing floors. Vocabulary 7 gets more terms after the rebuild, one longer than
// all before, which leaves its derived data unused; the last has long texts, many past the 255
// trigrams a small count holds.
TEST(TrigramMatches, WithBitmapsSameAsThePlainCount) {
  std::mt19937 rng(29);
  const std::vector<std::string> pieces = {"a", "b", "aa", "ab", "ba", " ", "c", "\xC3\xA9", "x"};
  auto random_text = [&](int most) {
    std::string s;
    for (int n = int(rng() % (most + 1)); n > 0; --n) s += pieces[rng() % pieces.size()];
    return s;
  };
  // Up to 600 bytes of 12 letters and the space: up to 2197 distinct trigrams.
  auto long_text = [&] {
    std::string s(rng() % 601, ' ');
    for (char& c : s) c = "abcdefghijkl "[rng() % 13];
    return s;
  };
  std::size_t tested_by_bitmap = 0;
  std::size_t saturated = 0;
  for (int vocabulary = 0; vocabulary < 9; ++vocabulary) {
    const int term_count = 1 + int(rng() % 600);
    TrigramIndex index;
    std::vector<std::string> terms;
    std::vector<std::vector<ByteTrigram>> term_sets;
    auto insert = [&](const std::string& s) {
      terms.push_back(s);
      term_sets.push_back(byte_trigrams(s));
      trigram_insert(index, s);
    };
    for (int i = 0; i < term_count; ++i) {
      insert(i > 0 && rng() % 10 == 0 ? terms[rng() % terms.size()]
             : vocabulary == 8        ? long_text()
                                      : random_text(2 + vocabulary * 2));
    }
    trigram_rebuild_derived(index);
    for (const auto& [key, bits] : index.bitmaps.lists) {
      tested_by_bitmap += index.postings.at(key).size();
    }
    for (const auto& trigrams : term_sets) saturated += trigrams.size() >= 255;
    if (vocabulary == 7) {
      // One more past the largest count of the rebuild: the search must not read the tables
      // sized for it.
      for (const std::string& more : {std::string("ab ab"), std::string("aaaa"), std::string(""),
                                      long_text() + long_text()}) {
        insert(more);
      }
    }
    for (int q = 0; q < 60; ++q) {
      std::string query = terms[rng() % terms.size()];
      if (q % 3 == 1) query += random_text(2);
      if (q % 3 == 2) query = random_text(1 + q % 12);
      const std::vector<ByteTrigram> qs = byte_trigrams(query);
      const std::vector<PlainShare> shares = plain_shares(term_sets, qs);
      const TrigramMatches all = plain_matches(shares, qs.size(), -1.0, 0);
      std::vector<double> minimums = {0.0, 0.3, 1.0 / 3.0, 0.5, 1.0, 1.5, -1.0, std::nan("")};
      for (int k = 0; k < 4 && !all.similar.empty(); ++k) {
        const double reached = all.similar[rng() % all.similar.size()].second;
        minimums.insert(minimums.end(),
                        {reached, std::nextafter(reached, 2.0), std::nextafter(reached, -1.0)});
      }
      for (double minimum : minimums) {
        for (std::uint64_t floor : {std::uint64_t(0), std::uint64_t(1), std::uint64_t(2),
                                    std::uint64_t(qs.size() / 2), std::uint64_t(qs.size())}) {
          const TrigramMatches plain = plain_matches(shares, qs.size(), minimum, floor);
          TrigramMatches found = trigram_matches(index, qs, minimum, floor);
          std::sort(found.sharing.begin(), found.sharing.end());
          ASSERT_EQ(by_id(found.similar), plain.similar)
              << "vocabulary " << vocabulary << " query '" << query << "' minimum " << minimum;
          ASSERT_EQ(found.sharing, plain.sharing)
              << "vocabulary " << vocabulary << " query '" << query << "' floor " << floor;
        }
        ASSERT_EQ(by_id(trigram_search(index, query, minimum)),
                  plain_matches(shares, qs.size(), minimum, 0).similar);
      }
    }
  }
  EXPECT_GT(tested_by_bitmap, 10000u);  // many of the lists searched had bitmaps
  EXPECT_GT(saturated, 10u);
}

// Thousands of names of random words, whose queries (names, typos of names, single words) share
// trigrams with a few terms or with many: the candidates are put in order by sorting when few and
// through a bitmap when more, and only those that qualify are named while counting when the
// lists counted are long; each search leaves the scratch clean for the next, on the same thread,
// against the plain count. With long names some run past 255 trigrams, more than a term's small
// count holds; without, the search tables only the few counts the short names have.
TEST(TrigramMatches, FewAndManyCandidatesSameAsThePlainCount) {
  struct Vocabulary {
    int letters;  // of 26 words share few trigrams; of 5 most of theirs with many terms
    bool long_names;
  };
  for (const Vocabulary v :
       {Vocabulary{.letters = 26, .long_names = true}, Vocabulary{.letters = 5, .long_names = true},
        Vocabulary{.letters = 26, .long_names = false},
        Vocabulary{.letters = 5, .long_names = false}}) {
    const int letters = v.letters;
    std::mt19937 rng(41);
    auto word = [&] {
      std::string w;
      for (int n = 3 + int(rng() % 5); n > 0; --n) w += char('a' + rng() % letters);
      return w;
    };
    std::vector<std::string> words;
    for (int i = 0; i < 300; ++i) words.push_back(word());
    TrigramIndex index;
    std::vector<std::vector<ByteTrigram>> term_sets;
    std::vector<std::string> terms;
    for (int i = 0; i < 6000; ++i) {
      std::string name = words[rng() % words.size()];
      for (int n = v.long_names && i % 500 == 0 ? 60 : 1 + int(rng() % 3); n > 0; --n) {
        name += " " + word();
      }
      terms.push_back(name);
      term_sets.push_back(byte_trigrams(name));
      trigram_insert(index, name);
    }
    trigram_rebuild_derived(index);
    for (int q = 0; q < 90; ++q) {
      std::string query = terms[rng() % terms.size()];
      if (q % 3 == 1) query[1 + rng() % (query.size() - 2)] = char('a' + rng() % 26);
      if (q % 3 == 2) query = words[rng() % words.size()];
      const std::vector<ByteTrigram> qs = byte_trigrams(query);
      const std::vector<PlainShare> shares = plain_shares(term_sets, qs);
      for (double minimum : {0.1, 0.3, 0.6}) {
        for (std::uint64_t floor : {std::uint64_t(0), std::uint64_t(qs.size() / 2)}) {
          const TrigramMatches plain = plain_matches(shares, qs.size(), minimum, floor);
          TrigramMatches found = trigram_matches(index, qs, minimum, floor);
          std::sort(found.sharing.begin(), found.sharing.end());
          ASSERT_EQ(by_id(found.similar), plain.similar)
              << query << " minimum " << minimum << " letters " << letters;
          ASSERT_EQ(found.sharing, plain.sharing) << query << " floor " << floor;
        }
      }
    }
    if (!v.long_names) {
      EXPECT_LT(index.bitmaps.largest_small_count, 255);
    }
  }
}

// A bitmap takes at most half the room of the list it mirrors, and holds exactly the list's ids.
TEST(TrigramBitmaps, OnlyForListsAsLargeAsTheBitmap) {
  TrigramIndex index;
  for (int i = 0; i < 200; ++i) {
    const std::string mark = i < 16 ? " q" : i < 31 ? " r" : "";
    trigram_insert(index, (i % 3 == 0 ? "ab" : "xy") + mark);
  }
  trigram_rebuild_derived(index);
  EXPECT_EQ(index.bitmaps.term_count, 200u);
  // 200 terms: 4 words (32 bytes) per bitmap, so a list needs 16 ids (4 bytes each). ' q ' is in
  // 16 terms, ' r ' in 15.
  EXPECT_TRUE(index.bitmaps.lists.contains(trigram_key(' ', 'q', ' ')));
  EXPECT_FALSE(index.bitmaps.lists.contains(trigram_key(' ', 'r', ' ')));
  const std::vector<std::uint64_t>& bits = index.bitmaps.lists.at(trigram_key(' ', ' ', 'a'));
  ASSERT_EQ(bits.size(), 4u);
  for (std::uint32_t id = 0; id < 200; ++id) {
    EXPECT_EQ((bits[id / 64] >> (id % 64)) & 1, id % 3 == 0 ? 1u : 0u) << id;
  }
}

// The largest small count, which bounds the tables a search fills, is that of the longest term,
// saturated at 255, and 0 for an index without terms.
TEST(TrigramBitmaps, LargestSmallCountOfTheLongestTerm) {
  struct Case {
    std::vector<std::string> terms;
    std::uint8_t largest;
  };
  const std::vector<Case> cases = {
      {.terms = {}, .largest = 0},
      {.terms = {""}, .largest = 1},                   // '   '
      {.terms = {"abc", "ab", "abcd"}, .largest = 6},  // 'abcd' framed: 6 windows
      {.terms = {"aaaa", "ab"}, .largest = 5},         // repeated windows count once
      {.terms = {std::string(251, 'a') + "bcd", "ab"}, .largest = 8},
      {.terms = {std::string(300, ' '), "ab"}, .largest = 4},
  };
  for (const Case& c : cases) {
    TrigramIndex index;
    for (const std::string& term : c.terms) trigram_insert(index, term);
    trigram_rebuild_derived(index);
    EXPECT_EQ(index.bitmaps.largest_small_count, c.largest) << c.terms.size();
  }
  std::string letters;
  for (int i = 0; i < 300; ++i) letters += char('a' + i % 26) + std::string(1, char('a' + i / 26));
  TrigramIndex index;
  trigram_insert(index, letters);
  trigram_rebuild_derived(index);
  EXPECT_EQ(index.bitmaps.largest_small_count, 255);
}

// The least share to reach a minimum, tabled for the counts below any limit, is the one the
// bisection finds past it and the one a plain walk over every share finds, for queries of at
// least one trigram (as every text has).
TEST(NeededShare, TabledAndSearchedAlike) {
  for (std::uint64_t nq : {1u, 2u, 5u, 17u, 40u, 300u}) {
    for (double minimum : {0.0, 0.3, 1.0 / 3.0, 0.5, 0.8, 1.0, 1.5, -1.0, std::nan("")}) {
      const detail::NeededShare full(nq, minimum);
      for (std::size_t tabled :
           {std::size_t(0), std::size_t(1), std::size_t(9), std::size_t(256), std::size_t(400)}) {
        const detail::NeededShare part(nq, minimum, tabled);
        for (std::uint64_t nt = 0; nt < 320; ++nt) {
          std::uint64_t plain = detail::NeededShare::NEVER;
          for (std::uint64_t share = 0; share <= nt; ++share) {
            const double s = double(share);
            if (s / (double(nt) + double(nq) - s) >= minimum) {
              plain = share;
              break;
            }
          }
          ASSERT_EQ(part(nt), plain) << nq << " " << minimum << " " << tabled << " " << nt;
          ASSERT_EQ(full(nt), plain) << nq << " " << minimum << " " << nt;
        }
      }
    }
  }
}

// The derived lookup names every filed trigram's own list and its bitmap, and nothing for a
// trigram filed nowhere; it is built for the terms it saw, an index left unbuilt by a copy
// searches through the posting map, and both give the same matches.
TEST(TrigramLookup, FindsTheListsOfTheIndexItWasBuiltFor) {
  std::mt19937 rng(7);
  TrigramIndex index;
  for (int i = 0; i < 500; ++i) {
    std::string s;
    for (int n = 1 + int(rng() % 12); n > 0; --n) s += "abcdefg \xC3\xA9"[rng() % 10];
    trigram_insert(index, s);
  }
  EXPECT_FALSE(index.lookup.built_for(index.terms.size()));
  trigram_rebuild_derived(index);
  ASSERT_TRUE(index.lookup.built_for(index.terms.size()));
  std::size_t with_bits = 0;
  for (const auto& [key, ids] : index.postings) {
    const TrigramLookup::Lists found = index.lookup.find(key);
    ASSERT_EQ(found.ids, &ids);
    const auto bits = index.bitmaps.lists.find(key);
    EXPECT_EQ(found.bits, bits == index.bitmaps.lists.end() ? nullptr : &bits->second);
    with_bits += found.bits != nullptr;
  }
  EXPECT_GT(with_bits, 0u);
  for (int i = 0; i < 2000; ++i) {
    const ByteTrigram key = ByteTrigram(rng() % (1u << 24));
    if (!index.postings.contains(key)) {
      ASSERT_EQ(index.lookup.find(key).ids, nullptr) << key;
    }
  }

  const TrigramIndex copy = index;
  EXPECT_FALSE(copy.lookup.built_for(copy.terms.size()));
  TrigramIndex rebuilt = index;
  rebuilt.lookup.build(rebuilt.postings, rebuilt.bitmaps);
  ASSERT_TRUE(rebuilt.lookup.built_for(rebuilt.terms.size()));
  for (const auto& [key, ids] : rebuilt.postings) ASSERT_EQ(rebuilt.lookup.find(key).ids, &ids);
  for (int q = 0; q < 50; ++q) {
    const std::vector<ByteTrigram> qs = byte_trigrams(index.terms[rng() % index.terms.size()]);
    TrigramMatches a = trigram_matches(index, qs, 0.3, 2);
    TrigramMatches b = trigram_matches(copy, qs, 0.3, 2);
    std::sort(a.sharing.begin(), a.sharing.end());
    std::sort(b.sharing.begin(), b.sharing.end());
    ASSERT_EQ(by_id(a.similar), by_id(b.similar));
    ASSERT_EQ(a.sharing, b.sharing);
  }
  // A term added after the build leaves the lookup unused until the next one.
  trigram_insert(index, "abc");
  EXPECT_FALSE(index.lookup.built_for(index.terms.size()));
  EXPECT_EQ(by_id(trigram_search(index, "abc", 1.0)).back().first, index.terms.size() - 1);
}

// An index without trigrams takes no room for its lookup and finds nothing.
TEST(TrigramLookup, EmptyIndexHoldsNoBlock) {
  TrigramIndex index;
  trigram_rebuild_derived(index);
  EXPECT_TRUE(index.lookup.built_for(0));
  EXPECT_EQ(index.lookup.block_bytes(), 0u);
  EXPECT_EQ(index.lookup.find(trigram_key(' ', ' ', 'a')).ids, nullptr);
  EXPECT_TRUE(trigram_search(index, "abc", 0.0).empty());
}

// A posting id past the term count (only a damaged snapshot holds one) is skipped: the query
// neither throws nor reads outside the terms, and the next search starts clean.
TEST(TrigramSearch, DamagedPostingIsSkippedAndLeavesNoState) {
  TrigramIndex index = index_of({"abc"});
  index.postings[trigram_key(' ', ' ', 'a')].push_back(9);
  const std::vector<std::pair<std::uint32_t, double>> expected = {{0, 1.0}};
  EXPECT_EQ(trigram_search(index, "abc", 0.0), expected);
  const TrigramIndex healthy = index_of({"abc", "abd"});
  EXPECT_EQ(by_id(trigram_search(healthy, "abc", 0.0)),
            (std::vector<std::pair<std::uint32_t, double>>{{0, 1.0}, {1, 0.25}}));
}

}  // namespace
}  // namespace korrimel::core
