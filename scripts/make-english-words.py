#!/usr/bin/env python3
"""Writes db/src/text/english_word_list.h, the ordinary English words of the library, from SCOWL
(Kevin Atkinson's Spell Checker Oriented Word Lists, as Debian's package scowl ships them in
/usr/share/dict/scowl), whose licence and whose sources up to the size used are public domain or
permissive; NOTICE holds their notices.

SCOWL sorts English words into size levels by how common they are: size 10 holds the thousand
most common words, 20 the next frequency classes, 35 (the level SCOWL calls small) the words of
nearly every one of twelve dictionaries with their inflections, and so on up to 95. A level's
lists hold the words new at that level; the words up to a size are the lists of every level up to
it. The words kept are those of the "english", "american" and "british" lists up to SIZE that are
two or more ASCII letters; the lists write proper names apart ("upper", "proper-names"), so
names of people, places, months and brands ('london', 'john', 'june', 'google') are not among
them. Rerun after a change of SIZE or of the source; the header is written whole and needs no
formatting.

    apt-get install scowl
    python3 scripts/make-english-words.py
"""

import argparse
import re
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
HEADER = ROOT / "db" / "src" / "text" / "english_word_list.h"
SCOWL = Path("/usr/share/dict/scowl")
LEVELS = [10, 20, 35, 40, 50, 55, 60, 70, 80, 95]
SPELLINGS = ["english", "american", "british"]
# Size 35 holds everyday and business vocabulary with its inflections, the words questions are made
# of ('belong', 'airports', 'comedies'). Size 20 lacks many plurals of common words. Sizes 40
# (4,902 words more) and 50 (23,196 more) were measured on the span benchmark's groups: each lost
# values found there (words a catalog also stores as values, such as 'espresso'), as from 50 on
# the lists take in rare and technical words, more of which are also names, which the list would
# keep from being found when typed in part or misspelt. The everyday clipped forms those sizes
# would bring ('promo', 'demo') are a table of their own instead (db/src/text/clipped_words.h).
SIZE = 35
WORD = re.compile(r"[a-z]{2,}")
WIDTH = 100  # the column limit of .clang-format


def scowl_words(directory, size):
    words = set()
    for level in (n for n in LEVELS if n <= size):
        for spelling in SPELLINGS:
            path = directory / f"{spelling}-words.{level}"
            if not path.exists():
                continue
            # SCOWL's lists are Latin-1; the words kept are ASCII.
            with open(path, encoding="latin-1") as f:
                words.update(w for w in (line.strip() for line in f) if WORD.fullmatch(w))
    if not words:
        raise SystemExit(f"{directory}: no SCOWL word lists (apt-get install scowl)")
    return words


def literal_lines(text, indent):
    """The text as adjacent string literals, each line within the column limit."""
    room = WIDTH - len(indent) - 3  # the quotes and a comma or a closing brace
    return [f'{indent}"{text[i:i + room]}"' for i in range(0, len(text), room)] or [f'{indent}""']


def header(words, size):
    longest = max(map(len, words))
    by_length = [sorted(w for w in words if len(w) == n) for n in range(longest + 1)]
    lines = [
        "// Written by scripts/make-english-words.py; do not edit. The ordinary words of English:",
        f"// the words of two or more ASCII letters of SCOWL's lists up to size {size} (Kevin",
        "// Atkinson; the english, american and british lists of Debian's scowl 2020.12.07), which",
        "// keep names apart. Sources and notices: NOTICE. SCOWL's notice: Copyright 2000-2011 by",
        "// Kevin Atkinson. Permission to use, copy, modify, distribute and sell these word lists,",
        "// the associated scripts, the output created from the scripts, and its documentation for",
        "// any purpose is hereby granted without fee, provided that the above copyright notice",
        "// appears in all copies and that both that copyright notice and this permission notice",
        "// appear in supporting documentation. Kevin Atkinson makes no representations about the",
        '// suitability of this array for any purpose. It is provided "as is" without express or',
        "// implied warranty.",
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
    parser.add_argument("--scowl", type=Path, default=SCOWL, help="SCOWL's final/ word lists")
    parser.add_argument("--size", type=int, choices=LEVELS, default=SIZE, help="SCOWL size level")
    args = parser.parse_args()
    words = scowl_words(args.scowl, args.size)
    HEADER.write_text(header(words, args.size), encoding="utf-8")
    print(f"{HEADER.relative_to(ROOT)}: {len(words)} words")


if __name__ == "__main__":
    main()
