#!/usr/bin/env python3
"""Writes db/src/text/english_word_list.h, the ordinary English words of the library, from two
published word lists:

- the English word-frequency list of wordfreq 3.1.1 (PyPI; code Apache-2.0, data CC BY-SA 4.0):
  the file wordfreq/data/large_en.msgpack.gz inside its wheel, whose words are listed from the
  most frequent down, in buckets of one centibel of frequency;
- SCOWL's size-50 lists as Debian ships them (packages wamerican and wbritish; Kevin Atkinson's
  licence, which allows any use with its notice): /usr/share/dict/american-english and
  /usr/share/dict/british-english, which write proper names with a capital.

The words kept are the first COUNT entries of the frequency list (in its order, the order of
wordfreq's own top_n_list) that are two or more ASCII letters, less those that neither SCOWL list
writes in lower case: names of people, places, months and brands ('london', 'john', 'june',
'google') are not ordinary words. Rerun after a change of COUNT or of a source; the header is
written whole and needs no formatting.

    pip download --no-deps wordfreq==3.1.1 && unzip wordfreq-3.1.1-py3-none-any.whl
    apt-get install wamerican wbritish && pip install msgpack
    python3 scripts/make-english-words.py wordfreq/data/large_en.msgpack.gz
"""

import argparse
import gzip
import re
from pathlib import Path

import msgpack

ROOT = Path(__file__).resolve().parent.parent
HEADER = ROOT / "db" / "src" / "text" / "english_word_list.h"
DICTIONARIES = ["/usr/share/dict/american-english", "/usr/share/dict/british-english"]
# The 20,000 most frequent words reach down to about two occurrences per million words: everyday
# and business vocabulary, the words questions are made of ('belong', 'airports', 'comedies').
# Further down the words grow rare or technical and more of them are also names ('muscat',
# 'liege', 'macron'), which the list would keep from being found when typed in part or misspelt.
COUNT = 20000
WORD = re.compile(r"[a-z]{2,}")
WIDTH = 100  # the column limit of .clang-format


def frequent_words(path, count):
    with gzip.open(path, "rb") as f:
        buckets = msgpack.load(f, raw=False)
    if not isinstance(buckets[0], dict) or buckets[0].get("format") != "cB":
        raise SystemExit(f"{path}: not a wordfreq cBpack file")
    words = []
    for bucket in buckets[1:]:
        for word in bucket:
            if WORD.fullmatch(word):
                words.append(word)
                if len(words) == count:
                    return words
    return words


def lower_case_words(paths):
    words = set()
    for path in paths:
        with open(path, encoding="utf-8") as f:
            words.update(line.strip() for line in f if WORD.fullmatch(line.strip()))
    return words


def literal_lines(text, indent):
    """The text as adjacent string literals, each line within the column limit."""
    room = WIDTH - len(indent) - 3  # the quotes and a comma or a closing brace
    return [f'{indent}"{text[i:i + room]}"' for i in range(0, len(text), room)] or [f'{indent}""']


def header(words):
    longest = max(map(len, words))
    by_length = [sorted(w for w in words if len(w) == n) for n in range(longest + 1)]
    lines = [
        "// Written by scripts/make-english-words.py; do not edit. The ordinary words of English:",
        f"// the {COUNT} most frequent entries of two or more ASCII letters of the English list of",
        "// wordfreq 3.1.1 (Robyn Speer; data CC BY-SA 4.0, from Wikipedia, OpenSubtitles 2018 and",
        "// SUBTLEX, news, Google Books Ngrams, web text, Twitter and Reddit), less the words that",
        "// SCOWL (Kevin Atkinson; the lists of Debian's wamerican and wbritish 2020.12.07) writes only",
        "// with a capital, which are names. SCOWL's notice: Copyright 2000-2011 by Kevin Atkinson.",
        "// Permission to use, copy, modify, distribute and sell these word lists, the associated",
        "// scripts, the output created from the scripts, and its documentation for any purpose is",
        "// hereby granted without fee, provided that the above copyright notice appears in all copies",
        "// and that both that copyright notice and this permission notice appear in supporting",
        "// documentation. Kevin Atkinson makes no representations about the suitability of this array",
        '// for any purpose. It is provided "as is" without express or implied warranty.',
        "#pragma once",
        "",
        "#include <array>",
        "#include <cstddef>",
        "#include <string_view>",
        "",
        "namespace korrimel::catalog {",
        "",
        f"inline constexpr std::size_t ENGLISH_WORD_COUNT = {len(words)};",
        "",
        "// Entry n: the words of n letters in byte order, written one after another.",
        f"inline constexpr std::array<std::string_view, {longest + 1}> ENGLISH_WORDS_BY_LENGTH = {{",
    ]
    for n, bucket in enumerate(by_length):
        lines.append(f"    // length {n}: {len(bucket)} words")
        entry = literal_lines("".join(bucket), "    ")
        entry[-1] += "," if n < longest else "};"
        lines.extend(entry)
    lines += ["", "}  // namespace korrimel::catalog", ""]
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("wordfreq_en", help="wordfreq's large_en.msgpack.gz")
    parser.add_argument("--dictionary", action="append", help="a SCOWL word list (repeatable)")
    args = parser.parse_args()
    known = lower_case_words(args.dictionary or DICTIONARIES)
    words = [w for w in frequent_words(args.wordfreq_en, COUNT) if w in known]
    HEADER.write_text(header(words), encoding="utf-8")
    print(f"{HEADER.relative_to(ROOT)}: {len(words)} words")


if __name__ == "__main__":
    main()
