"""The records catalog of the catalog benchmarks, drawn from catalog_names.txt (which says how):
10 name columns of 5,000 distinct multi-word names, the same names as catalog_names.h draws for the
C++ benchmarks. Also the ordinary words of request sentences and a one-letter typo."""
import os
import random
import re

MASK = (1 << 64) - 1
VALUES_PER_COLUMN = 5000


class SplitMix64:
    def __init__(self, seed):
        self.state = seed & MASK

    def next(self):
        self.state = (self.state + 0x9E3779B97F4A7C15) & MASK
        z = self.state
        z = ((z ^ (z >> 30)) * 0xBF58476D1CE4E5B9) & MASK
        z = ((z ^ (z >> 27)) * 0x94D049BB133111EB) & MASK
        return z ^ (z >> 31)

    def below(self, n):
        return self.next() % n


def read_name_table(path=os.path.join(os.path.dirname(os.path.abspath(__file__)), "catalog_names.txt")):
    """(columns as [(name, [template])], lists as {name: [word]}) in file order."""
    columns, lists = [], {}
    for line in open(path, encoding="utf-8"):
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        kind, rest = line.split(" ", 1)
        name, body = rest.split(":", 1)
        if kind == "column":
            columns.append((name, [t.strip() for t in body.split("|")]))
        else:
            lists.setdefault(name, []).extend(body.split())
    return columns, lists


PLACEHOLDER = re.compile(r"\{(\w+)\}")


def column_values(column, templates, lists, count=VALUES_PER_COLUMN):
    rng = SplitMix64(1000 + column)
    seen, values = set(), []
    while len(values) < count:
        template = templates[rng.below(len(templates))]
        value = PLACEHOLDER.sub(lambda m: (words := lists[m.group(1)])[rng.below(len(words))], template)
        if value not in seen:
            seen.add(value)
            values.append(value)
    return values


def catalog_columns(count=VALUES_PER_COLUMN):
    """[(column name, [distinct values])], 10 columns."""
    columns, lists = read_name_table()
    return [(name, column_values(c, templates, lists, count)) for c, (name, templates) in enumerate(columns)]


def catalog_records(columns):
    """The rows of the records catalog over catalog_columns(): each value on 4 rows of its column,
    the rows of every column in their own shuffled order."""
    rng = random.Random(5)
    orders = []
    for _, values in columns:
        rows = values * 4
        rng.shuffle(rows)
        orders.append(rows)
    return [{name: orders[c][i] for c, (name, _) in enumerate(columns)} for i in range(len(orders[0]))]


def filler_words():
    return read_name_table()[1]["filler"]


def typo(text, rng):
    """One letter of a word of four letters or more replaced by another, never a word's first; the
    text itself if it has no such word."""
    spots = [m.start() + i for m in re.finditer(r"[A-Za-z]{4,}", text) for i in range(1, len(m.group()))]
    if not spots:
        return text
    at = rng.choice(spots)
    letter = rng.choice([c for c in "abcdefghijklmnopqrstuvwxyz" if c != text[at].lower()])
    return text[:at] + letter + text[at + 1:]
