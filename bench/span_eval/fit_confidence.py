"""Fits the confidence of resolve_anywhere's hits: the share of right hits among the hits of the
same facts, measured on the benchmark's groups and the external sets, and writes it byte for byte
into the library's table, db/src/spans/span_confidence_table.h.

Steps:
1. Every question of the fitted groups (span_questions.py's own groups at its default seed and
   phrasings, and the external sets of --span-sets) goes to the reader program
   korrimel_span_hit_facts (bench/span_eval/span_hit_facts.cpp, built by `make bench-configure`
   and `cmake --build build/bench --target korrimel_span_hit_facts`), which runs the search with
   default arguments on each catalog built as index_sqlite builds it, the fitted table left out
   (--unfitted), and writes each hit's facts.
2. Each hit is graded as span_questions.py grades it.
3. A measured table: the hits are counted per cell of their facts, at LEVELS from every fact down
   to the evidence row alone; a cell's share right is smoothed toward its coarser cell's share by
   SMOOTHING hits' worth of it (the root: every hit's share). A hit's confidence is the share of
   the finest cell that holds at least MIN_HITS hits. A share below FLOOR is not returned.
4. Leave one group out: for each fitted group, SMOOTHING is chosen among SMOOTHINGS by the log
   loss of the other groups, each left out in turn, the table is fitted on those other groups and
   the left-out group's figures are printed, as resolve_anywhere would give them with that table.
   The group kept apart (--apart, held-out-4 by default) is never fitted on; its figures are
   printed with the table fitted on every other group.
5. The table fitted on every fitted group, SMOOTHING chosen by their leave-one-group-out log loss,
   is written to the library's header (--write), unless --dry-run.

Run after every change of the span search's rules, from the checkout:
  PYTHONPATH=build/release/bindings/python bench/.venv/bin/python bench/span_eval/fit_confidence.py
and rebuild. Options: --span-sets DIR, --program PATH, --apart GROUP, --check N (compare N
questions' hits of the reader with DatasetCatalog.resolve_anywhere of the Python module on
PYTHONPATH), --dry-run, --capped HITS (also print each group left out with the table applied as a
cap only: a hit keeps its place and its row's confidence unless a cell of at least HITS hits
measured fewer right; nothing is removed)."""
import argparse
import json
import math
import subprocess
import sys
import tempfile
import textwrap
from collections import defaultdict
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import external_sets  # noqa: E402
import groups  # noqa: E402
import question_set  # noqa: E402
from makers import write_all  # noqa: E402
from span_questions import Grader  # noqa: E402

ROOT = Path(__file__).resolve().parents[2]
TABLE = ROOT / "db" / "src" / "spans" / "span_confidence_table.h"
PROGRAM = ROOT / "build" / "bench" / "bench" / "korrimel_span_hit_facts"
SEED, PER_TEMPLATE, TOP_N, CONFIDENT = 35, 2, 10, 0.9

# The cells' facts, finest first; each level's facts hold the next one's.
LEVELS = [
    ["evidence", "guess", "doubted", "prior", "written_as_stored", "ordinary_words", "words_exact",
     "plural_of_ordinary", "rivals", "alias", "below_zero", "schema_word_written", "role", "words"],
    ["evidence", "guess", "doubted", "prior", "written_as_stored", "ordinary_words", "words_exact",
     "plural_of_ordinary", "rivals", "alias", "below_zero", "schema_word_written"],
    ["evidence", "guess", "doubted", "prior", "written_as_stored", "words_exact", "below_zero"],
    ["evidence", "guess", "doubted", "prior"],
    ["evidence", "guess"],
]
MIN_HITS = 3
SMOOTHINGS = [2, 5, 10, 20, 50]
# A kind of hit right less than one time in ten is not returned.
FLOOR = 0.1


# ---------------------------------------------------------------- questions and their hits

class Graded:
    """One question: its group, its gold, how it is graded, and its hits as the reader gave them."""

    def __init__(self, ident, group, catalog, text, gold, external, grader):
        self.ident, self.group, self.catalog, self.text, self.gold = ident, group, catalog, text, gold
        self.external, self.grader = external, grader
        self.hits = []  # dicts: table, field, value, matched, confidence, facts, right


def gather(span_sets, scratch):
    """The questions of every group ({group name: [Graded]}) and the (id, path, text) lines."""
    every = groups.catalogs(SEED)
    paths = write_all(every, Path(scratch) / "own")
    graders = {name: Grader(c) for name, c in every.items()}
    out = defaultdict(list)
    for n, q in enumerate(question_set.questions(every, SEED, PER_TEMPLATE)):
        group = groups.group_of(q.catalog).name
        out[group].append(Graded(f"{q.catalog}/{n}", group, paths[q.catalog], q.text, q.gold, False,
                                 graders[q.catalog]))
    external = external_sets.groups_in(span_sets)
    restored = external_sets.restore(external, Path(scratch) / "external")
    for q in external_sets.questions(external, question_set.Question):
        group = q.ident.split("/")[0]
        out[group].append(Graded(q.ident, group, restored[q.catalog], q.text, q.gold, True,
                                 Grader(external_sets.SqliteValues(restored[q.catalog]))))
    return out


def read_hits(program, questions, scratch, unfitted):
    """Runs the reader over the questions; fills their hits; returns the key layout."""
    lines = Path(scratch) / "questions.tsv"
    by_id = {}
    with lines.open("w") as out:
        for q in questions:
            by_id[q.ident] = q
            q.hits = []
            out.write(f"{q.ident}\t{q.catalog}\t{' '.join(q.text.split())}\n")
    result = Path(scratch) / "hits.jsonl"
    subprocess.run([str(program), str(lines), str(result)] + (["--unfitted"] if unfitted else []), check=True)
    layout = None
    for line in result.read_text().splitlines():
        record = json.loads(line)
        if "layout" in record:
            layout = record["layout"]
            continue
        q = by_id[record["id"]]
        record["right"] = q.grader.right(record, q.gold)
        q.hits.append(record)
    return layout


# ---------------------------------------------------------------- the table

def mask(layout, names):
    out = 0
    for name in names:
        shift, width = layout[name]
        out |= ((1 << width) - 1) << shift
    return out


class Table:
    """The measured table fitted on some questions' hits (the first TOP_N of each, as unfitted)."""

    def __init__(self, layout, questions, smoothing, min_hits=MIN_HITS):
        self.masks = [mask(layout, names) for names in LEVELS]
        counts = [defaultdict(lambda: [0, 0]) for _ in LEVELS]
        right = total = 0
        for q in questions:
            for hit in q.hits[:TOP_N]:
                key = hit["facts"]["key"]
                for level, m in enumerate(self.masks):
                    cell = counts[level][key & m]
                    cell[0] += hit["right"]
                    cell[1] += 1
                right += hit["right"]
                total += 1
        self.root = (right + 1) / (total + 2)
        self.cells = {}  # (level, key) -> (share, hits)
        # Coarsest first: each cell is smoothed toward the coarser cell that holds it.
        for level in reversed(range(len(LEVELS))):
            for key, (good, hits) in counts[level].items():
                parent = self.root if level == len(LEVELS) - 1 else \
                    self.cells.get((level + 1, key & self.masks[level + 1]), (self.root, 0))[0]
                share = (good + smoothing * parent) / (hits + smoothing)
                if hits >= min_hits:
                    self.cells[(level, key)] = (share, hits)

    def share(self, key, unfitted):
        for level, m in enumerate(self.masks):
            cell = self.cells.get((level, key & m))
            if cell:
                return cell[0]
        return unfitted


def rounded(share):
    """Three decimals; a share measured on hits is never written as certain."""
    return min(round(share, 3), 0.999)


def apply(table, hits):
    """The hits as the search returns them with the table: each its fitted confidence, those below
    FLOOR removed, over the same words ordered by confidence, cut to TOP_N."""
    fitted = [dict(hit, confidence=rounded(table.share(hit["facts"]["key"], hit["confidence"]))) for hit in hits]
    kept = [hit for hit in fitted if hit["confidence"] >= FLOOR]
    places = defaultdict(list)
    for at, hit in enumerate(kept):
        places[hit["matched"]].append(at)
    order = [None] * len(kept)
    for at in places.values():
        ranked = sorted(at, key=lambda k: -kept[k]["confidence"])
        for slot, k in zip(at, ranked):
            order[slot] = kept[k]
    return order[:TOP_N]


def capped(table, hits):
    """The hits with the table applied as a cap only: each keeps its place and is never raised
    above its row's confidence, nor removed."""
    return [dict(hit, confidence=min(hit["confidence"], rounded(table.share(hit["facts"]["key"], 1.0))))
            for hit in hits][:TOP_N]


def log_loss(table, questions):
    loss = count = 0
    for q in questions:
        for hit in q.hits[:TOP_N]:
            p = min(max(table.share(hit["facts"]["key"], 0.5), 1e-3), 1 - 1e-3)
            loss -= math.log(p if hit["right"] else 1 - p)
            count += 1
    return loss / max(count, 1)


def chosen_smoothing(layout, by_group, names):
    """The smoothing of least log loss over the named groups, each left out in turn."""
    def loss(smoothing):
        return sum(log_loss(Table(layout, [q for other in names if other != g for q in by_group[other]],
                                  smoothing), by_group[g]) for g in names)
    return min(SMOOTHINGS, key=loss)


# ---------------------------------------------------------------- figures

def figures(questions, table=None, applied=apply):
    """The headline figures of span_questions.py over the questions, with the hits as `applied`
    gives them with the table (as read when no table)."""
    t = defaultdict(lambda: [0, 0])

    def add(name, good, total=1):
        t[name][0] += good
        t[name][1] += total

    for q in questions:
        hits = applied(table, q.hits) if table else q.hits[:TOP_N]
        first = external_sets.distinct(hits) if q.external else hits
        first_right = [q.grader.right(hit, q.gold) for hit in first[:3]]
        add("wrong3", first_right.count(False))
        confident = [hit["right"] for hit in hits if hit["confidence"] >= CONFIDENT]
        add("conf ok", sum(confident), len(confident))
        for hit in hits:
            c = hit["confidence"]
            band = ">=.9" if c >= CONFIDENT else ".5-.9" if c >= 0.5 else "<.5"
            add(f"tier {band}", hit["right"])
        if not q.gold:
            add("noval.9", bool(confident))
            continue
        found = [any(q.grader.matches(hit, item) for hit in hits) for item in q.gold]
        add("found", sum(found), len(found)) if q.external else add("found", all(found))
        add("top", bool(first_right) and first_right[0])
    return t


def show(title, t):
    def pct(name):
        good, total = t.get(name, (0, 0))
        return f"{100 * good / total:5.1f}%" if total else "    -"
    wrong = t.get("wrong3", (0, 1))
    tiers = "  ".join(f"{band} {pct('tier ' + band)} of {t.get('tier ' + band, (0, 0))[1]}"
                      for band in (">=.9", ".5-.9", "<.5"))
    print(f"  {title:34} found {pct('found')}  top {pct('top')}  wrong3 {wrong[0] / max(wrong[1], 1):.2f}  "
          f"noval.9 {pct('noval.9')}  conf ok {pct('conf ok')}   | {tiers}")


# ---------------------------------------------------------------- the header

def comment(text):
    return "\n".join("// " + line for line in textwrap.wrap(text, 97))


def header(table, fitted_on, smoothing, hits, evidence_mask):
    """The table as the library's header, laid out as clang-format lays it out."""
    levels = "\n".join(f"    0x{m:08x}u,  // {n}" for n, m in enumerate(table.masks))
    cells = sorted(table.cells.items())
    # A trailing comment keeps one cell a line; clang-format aligns the comments of a block.
    codes = [f"    {{{level}, 0x{key:08x}u, {rounded(share):.3f}, {count}}},"
             for (level, key), (share, count) in cells]
    width = max(map(len, codes), default=0)
    rows = "\n".join(f"{code.ljust(width)}  // evidence {key & evidence_mask}"
                     for code, ((_, key), _) in zip(codes, cells))
    about = comment(f"Written by bench/span_eval/fit_confidence.py; do not edit by hand, rerun the script. "
                    f"Fitted on {', '.join(fitted_on)}: {hits} hits, a cell's share smoothed toward its "
                    f"coarser cell's by {smoothing} hits of it, cells of at least {MIN_HITS} hits. A cell's "
                    f"share is the share of right hits among the hits of its facts.")
    masks = comment("The masks of the levels, finest first: " +
                    "; ".join(f"{n}: {', '.join(names)}" for n, names in enumerate(LEVELS)) + ".")
    return f"""{about}
#pragma once

#include <array>
#include <cstdint>

namespace korrimel::catalog {{

// One cell: the hits whose facts, masked by the level's mask, are `key`.
struct SpanConfidenceCell {{
  std::uint8_t level;
  std::uint32_t key;
  double share;  // right, smoothed toward the coarser cell
  std::uint32_t hits;
}};

{masks}
inline constexpr std::array<std::uint32_t, {len(LEVELS)}> SPAN_CONFIDENCE_LEVELS = {{
{levels}
}};
// A hit fitted below this share is not returned.
inline constexpr double SPAN_CONFIDENCE_FLOOR = {FLOOR};
// Sorted by level, then key.
inline constexpr std::array<SpanConfidenceCell, {len(cells)}> SPAN_CONFIDENCE_CELLS = {{{{
{rows}
}}}};

}}  // namespace korrimel::catalog
"""


def check(program, questions, scratch, count):
    """The reader's hits (the table applied) beside the Python module's on `count` questions."""
    import korrimel
    sample = questions[::max(1, len(questions) // count)][:count]
    read_hits(program, sample, scratch, unfitted=False)
    catalogs, differ = {}, 0
    for q in sample:
        catalog = catalogs.setdefault(q.catalog, korrimel.index_sqlite(str(q.catalog)))
        python = [(h["table"], h["field"], h["value"], round(h["confidence"], 6)) for h in catalog.resolve_anywhere(q.text)]
        reader = [(h["table"], h["field"], h["value"], round(h["confidence"], 6)) for h in q.hits]
        if python != reader:
            differ += 1
            print(f"differs: {q.ident} {q.text!r}\n  python {python[:3]}\n  reader {reader[:3]}")
    print(f"check: {len(sample) - differ} of {len(sample)} questions answered alike by the reader and the module")
    return differ == 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--span-sets", default=str(external_sets.DEFAULT_DIR))
    parser.add_argument("--program", default=str(PROGRAM))
    parser.add_argument("--apart", default="held-out-4", help="the group nothing is fitted on")
    parser.add_argument("--check", type=int, default=0, metavar="N")
    parser.add_argument("--dry-run", action="store_true")
    parser.add_argument("--capped", type=int, default=0, metavar="HITS",
                        help="also print each group left out with the table as a cap only (capped()), "
                             "from unsmoothed cells of at least HITS hits")
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as scratch:
        by_group = gather(args.span_sets, scratch)
        if args.check and not check(args.program, [q for qs in by_group.values() for q in qs], scratch, args.check):
            sys.exit(1)
        everything = [q for qs in by_group.values() for q in qs]
        layout = read_hits(args.program, everything, scratch, unfitted=True)
    fitted = [g for g in by_group if g != args.apart]
    print(f"groups fitted on: {', '.join(fitted)}; kept apart: {args.apart}")
    print("\n== as the evidence rows leave them (no table)")
    for g in by_group:
        show(g, figures(by_group[g]))
    print("\n== leave one group out: each fitted group with the table fitted on the others")
    for g in fitted:
        rest = [other for other in fitted if other != g]
        smoothing = chosen_smoothing(layout, by_group, rest)
        table = Table(layout, [q for other in rest for q in by_group[other]], smoothing)
        show(f"{g} (smoothing {smoothing})", figures(by_group[g], table))
    if args.capped:
        print(f"\n== leave one group out, the table as a cap only: cells of at least {args.capped} hits, "
              f"unsmoothed ({args.apart}: fitted on every other group)")
        for g in by_group:
            rest = [other for other in fitted if other != g]
            table = Table(layout, [q for other in rest for q in by_group[other]], 0, args.capped)
            show(g, figures(by_group[g], table, capped))
    smoothing = chosen_smoothing(layout, by_group, fitted)
    table = Table(layout, [q for g in fitted for q in by_group[g]], smoothing)
    print(f"\n== the table fitted on every fitted group (smoothing {smoothing})")
    show(f"{args.apart} (never fitted on)", figures(by_group[args.apart], table))
    for g in fitted:
        show(f"{g} (fitted on)", figures(by_group[g], table))
    hits = sum(len(q.hits[:TOP_N]) for g in fitted for q in by_group[g])
    text = header(table, fitted, smoothing, hits, mask(layout, ["evidence"]))
    if args.dry_run:
        print(f"\n(dry run: {TABLE.relative_to(ROOT)} left as it is; {len(table.cells)} cells)")
    else:
        TABLE.write_text(text)
        print(f"\nwrote {TABLE.relative_to(ROOT)}: {len(table.cells)} cells; rebuild to use it")


if __name__ == "__main__":
    main()
