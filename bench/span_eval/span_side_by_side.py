"""CPU per word of resolve_anywhere beside the simplest span matcher a user could write instead, in one
run on one thread: whether the search costs more than a brute-force scan of the same values.

The matcher, written here: every span of up to 6 words of the folded text (korrimel.normalize), a
one-word span skipped when it is an English stop word (span_questions.STOP_WORDS), all of them
scored at once by `process.cdist(spans, values, scorer=fuzz.ratio, score_cutoff=90, workers=1)`
against the folded distinct values of the catalog's TEXT columns, the values and spans of each hit
read back. Its values are folded once per catalog, as a catalog is loaded once.

The texts, per group of groups.py (seed 35, as span_questions.py draws them) and per question set
written by other hands (external_sets.py), questions and messages apart: a message is a text the
set tags "long" (external-6), or in a group of groups.py a text of 25 words or more (held-out-5's).
Then the cost per word as the text grows: the texts of each external-6 catalog joined into texts of
about 250 and 2,000 words; and two catalogs of other shapes beside prose: span_cost.py's schools,
whose five long values run past any span, under sentences that write them, and a catalog of 50
TEXT fields (FIELDS tables of five columns each) under span_cost.py's prose.

Each call is timed by the process's CPU time (time.process_time, every thread), KORRIMEL_NUM_THREADS
set to 1 before korrimel is imported; --repeats calls per text, the least counts. Printed per row:
texts, words, ms/word of each, and korrimel's cost as a multiple of the matcher's.

Run (needs rapidfuzz and numpy, as `make bench-venv` installs them):
  PYTHONPATH=build/release/bindings/python bench/.venv/bin/python bench/span_eval/span_side_by_side.py
      [--repeats 1] [--only GROUP,...] [--no-growth] [--span-sets DIR]"""
import argparse
import json
import os
import random
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

# A message: what the sets written by other hands tag "long", a text of 25 words or more.
MESSAGE_WORDS = 25
LONGEST_SPAN = 6
CUTOFF = 90
GROWTH_WORDS = (250, 2000)
FIELDS = 50
FIELD_ROWS = 400


class Matcher:
    """The brute-force span matcher over one catalog's folded TEXT values."""

    def __init__(self, korrimel, text_values, stop_words):
        self.normalize = korrimel.normalize
        self.stop_words = stop_words
        by_fold = {}
        for table, field, value in text_values:
            by_fold.setdefault(self.normalize(value), []).append((table, field, value))
        self.values = list(by_fold)
        self.hits_of = [by_fold[v] for v in self.values]

    def __call__(self, text):
        from rapidfuzz import fuzz, process

        words = self.normalize(text).split()
        spans = []
        for start in range(len(words)):
            for end in range(start + 1, min(start + LONGEST_SPAN, len(words)) + 1):
                if end - start == 1 and words[start] in self.stop_words:
                    continue
                spans.append(" ".join(words[start:end]))
        if not spans or not self.values:
            return []
        scores = process.cdist(spans, self.values, scorer=fuzz.ratio, score_cutoff=CUTOFF, workers=1)
        rows, columns = scores.nonzero()
        return [(spans[r], self.hits_of[c], float(scores[r, c])) for r, c in zip(rows, columns)]


def cpu_ms(call, text, repeats):
    best = None
    for _ in range(repeats):
        start = time.process_time()
        call(text)
        spent = time.process_time() - start
        best = spent if best is None else min(best, spent)
    return 1000 * best


def measure(rows, repeats):
    """(texts, words, korrimel ms/word, matcher ms/word) of (korrimel call, matcher, text) rows."""
    words = ours = theirs = 0
    for call, matcher, text in rows:
        words += len(text.split())
        ours += cpu_ms(call, text, repeats)
        theirs += cpu_ms(matcher, text, repeats)
    return len(rows), words, ours / max(words, 1), theirs / max(words, 1)


def print_header():
    print(f"{'texts':<44}{'n':>6}{'words':>8}{'korrimel ms/word':>18}{'matcher ms/word':>17}{'ratio':>7}")


def print_row(label, figures):
    n, words, ours, theirs = figures
    ratio = ours / theirs if theirs else float("inf")
    print(f"{label:<44}{n:>6}{words:>8}{ours:>18.3f}{theirs:>17.3f}{ratio:>7.2f}", flush=True)


def external_texts(group):
    """(catalog, text, is a message) of an external set, as written."""
    out = []
    for line in (group.folder / "questions.jsonl").read_text().splitlines():
        q = json.loads(line)
        out.append((f"{group.prefix}-{q['db']}", q["text"], "long" in q.get("categories", ())))
    return out


def joined(texts, words):
    """The texts joined, in order and round again, into texts of about `words` words each."""
    out, current = [], []
    pool = [t.split() for t in texts]
    at = 0
    while len(out) < 3:
        current += pool[at % len(pool)]
        at += 1
        if len(current) >= words:
            out.append(" ".join(current))
            current = []
    return out


def many_fields_catalog(rng):
    """FIELDS TEXT fields: ten tables of five columns, each column drawing FIELD_ROWS values from
    company names, people's names, cities, products and the tuning vocabulary."""
    from makers import FIRST_NAMES, LAST_NAMES, Catalog
    from tuning import vocabulary as vocab
    from tuning.catalogs import PRODUCTS, US_CITIES, company_names

    companies = company_names(FIELD_ROWS, rng)
    pools = [companies, FIRST_NAMES, LAST_NAMES, sorted(US_CITIES), [p[0] for p in PRODUCTS],
             vocab.ORDER_STATUSES, vocab.SHIP_MODES, vocab.PAYMENT_METHODS, vocab.SEGMENTS, vocab.TIERS]
    tables = {}
    for t in range(FIELDS // 5):
        columns = ["id INTEGER PRIMARY KEY"] + [f"c{c} TEXT" for c in range(5)]
        chosen = [pools[(t + c) % len(pools)] for c in range(5)]
        rows = [(r + 1, *(rng.choice(pool) for pool in chosen)) for r in range(FIELD_ROWS)]
        tables[f"t{t}"] = (columns, rows)
    return Catalog("fields", tables, [])


def growth(korrimel, args, stop_words):
    """Cost per word as texts grow, and on catalogs of other shapes than the sets'."""
    import external_sets
    import span_cost
    from makers import write_all

    print("\ncost per word as the text grows and on catalogs of other shapes")
    print_header()
    sets = {g.name: g for g in external_sets.groups_in(args.span_sets)}
    if "external-6" in sets:
        group = sets["external-6"]
        with tempfile.TemporaryDirectory() as scratch:
            paths = external_sets.restore([group], scratch)
            texts = external_texts(group)
            for words in GROWTH_WORDS:
                rows = []
                for name, path in paths.items():
                    indexed = korrimel.index_sqlite(str(path))
                    matcher = Matcher(korrimel, external_sets.SqliteValues(path).text_values(), stop_words)
                    own = [t for c, t, _ in texts if c == name]
                    rows += [(indexed.resolve_anywhere, matcher, t) for t in joined(own, words)]
                print_row(f"external-6 joined, ~{words} words", measure(rows, args.repeats))

    def on(catalog, texts):
        with tempfile.TemporaryDirectory() as scratch:
            indexed = korrimel.index_sqlite(str(write_all({catalog.name: catalog}, scratch)[catalog.name]))
        matcher = Matcher(korrimel, catalog.text_values(), stop_words)
        return measure([(indexed.resolve_anywhere, matcher, t) for t in texts], args.repeats)

    schools = span_cost.schools_catalog(random.Random(50))
    for words in GROWTH_WORDS:
        written = [span_cost.long_value_text(schools, words, random.Random(f"50-{words}-{i}")) for i in range(2)]
        prose = [span_cost.long_value_text(schools, words, random.Random(f"50-{words}-{i}"), long=False)
                 for i in range(2)]
        print_row(f"long values written, {words} words", on(schools, written))
        print_row(f"  the same as prose, {words} words", on(schools, prose))
    sales = span_cost.catalog(random.Random(50))
    fields = many_fields_catalog(random.Random(50))
    for words in GROWTH_WORDS:
        texts = [span_cost.text(sales, words, random.Random(f"50-{words}-{i}")) for i in range(2)]
        print_row(f"{FIELDS} fields, prose of {words} words", on(fields, texts))
        print_row(f"  sales catalog, the same prose", on(sales, texts))


def main():
    import external_sets

    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--repeats", type=int, default=1, help="calls per text; the least CPU time counts")
    parser.add_argument("--only", help="comma-separated group names (tuning, held-out-1 .., external-1 ..)")
    parser.add_argument("--no-growth", action="store_true", help="leave out the growth and catalog-shape rows")
    parser.add_argument("--span-sets", default=str(external_sets.DEFAULT_DIR),
                        help="the folder of the question sets written by other hands (default: %(default)s)")
    args = parser.parse_args()
    if args.repeats < 1:
        parser.error("--repeats takes a positive whole number")
    os.environ["KORRIMEL_NUM_THREADS"] = "1"
    import korrimel

    import groups
    import question_set
    from makers import write_all
    from span_questions import STOP_WORDS

    only = set(args.only.split(",")) if args.only else None
    print(f"one thread; CPU time per call (least of {args.repeats}); matcher: fuzz.ratio >= {CUTOFF} over spans of "
          f"<= {LONGEST_SPAN} words by process.cdist, one-word stop words skipped")
    print_header()
    every = groups.catalogs(35)
    questions = question_set.questions(every, 35, 2)
    with tempfile.TemporaryDirectory() as scratch:
        for group in groups.GROUPS:
            if only and group.name not in only:
                continue
            paths = write_all({name: every[name] for name in group.catalogs}, scratch)
            rows = {False: [], True: []}
            for name in group.catalogs:
                indexed = korrimel.index_sqlite(str(paths[name]))
                matcher = Matcher(korrimel, every[name].text_values(), STOP_WORDS)
                for q in questions:
                    if q.catalog == name:
                        rows[len(q.text.split()) >= MESSAGE_WORDS].append((indexed.resolve_anywhere, matcher, q.text))
            report(group.name, rows, args.repeats)
        for group in external_sets.groups_in(args.span_sets):
            if only and group.name not in only:
                continue
            paths = external_sets.restore([group], Path(scratch) / "external")
            indexed = {name: korrimel.index_sqlite(str(path)) for name, path in paths.items()}
            matchers = {name: Matcher(korrimel, external_sets.SqliteValues(path).text_values(), STOP_WORDS)
                        for name, path in paths.items()}
            rows = {False: [], True: []}
            for name, text, message in external_texts(group):
                rows[message].append((indexed[name].resolve_anywhere, matchers[name], text))
            report(group.name, rows, args.repeats)
    if not args.no_growth:
        growth(korrimel, args, STOP_WORDS)


def report(name, rows, repeats):
    for message, label in ((False, "questions"), (True, "messages")):
        if rows[message]:
            print_row(f"{name}, {label}", measure(rows[message], repeats))


if __name__ == "__main__":
    main()
