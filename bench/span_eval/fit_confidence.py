"""Fits the confidence of resolve_anywhere's hits: the share of right hits among the hits of the
same facts, measured on the benchmark's groups and the external sets, and writes it byte for byte
into the library's table, db/src/spans/span_confidence_table.h.

Steps:
1. Every question of the groups (span_questions.py's own groups at its default seed and
   phrasings, and the external sets of --span-sets) goes to the reader program
   korrimel_span_hit_facts (bench/span_eval/span_hit_facts.cpp), which runs the search with
   default arguments on each catalog built as index_sqlite builds it, the fitted table left out
   (--unfitted), and writes each hit's facts in the order of the ranking.
2. Each hit is graded as span_questions.py grades it.
3. A measured table: the first TOP_N hits of the ranking are counted per cell of their facts, at
   LEVELS from every fact down to the evidence row alone; a cell's share right is smoothed toward
   its coarser cell's share by a smoothing of so many hits' worth of it (an evidence row's toward
   the confidence its rule gives its hits, so that a row the groups hold few hits of keeps near
   it). The share of the finest cell that holds at least a least count of hits caps the hit's
   confidence: a hit is never made surer than its evidence row allows, since a kind of hit measured
   surer on some catalogs than its row says was not on others. A cell of a later place in the
   ranking (ranked_place) is capped by the cell of the earlier place with the same other facts. A
   share below FLOOR is not returned. The search orders its hits by their confidence, hits as sure
   in the order of the ranking.
4. The smoothing and the least count are chosen among SMOOTHINGS and LEAST_HITS by the questions
   whose first hit is right, then by the Brier score of the confidences, as resolve_anywhere gives
   them with the table, over the fitted groups, each left out in turn.
5. Leave one group out: for each group of FITTED (groups.py), the smoothing and least count are chosen on the
   other groups alone, the table is fitted on them and the left-out group's figures are printed.
   The groups of KEPT_APART are never fitted on; their figures are printed with the table fitted
   on every group of FITTED.
6. The table fitted on every group of FITTED is written to the library's header, with the layout
   of the facts and the evidence rows it was fitted on (the library checks it at compile time)
   and the SHA-256 digest of what was read of each group, unless --dry-run.

The script writes nothing when a group of FITTED, or a group the current table was fitted on, is
missing (--span-sets not where the external sets are), or when it reads a group in neither list:
a table fitted on other groups than the last is a choice made here, never by what a folder holds.

Run after every change of the span search's rules, from the checkout, and rebuild:
  make bench-configure && cmake --build build/bench --target korrimel_span_hit_facts korrimel
  PYTHONPATH=build/bench/bindings/python bench/.venv/bin/python bench/span_eval/fit_confidence.py
Options: --span-sets DIR, --program PATH, --dry-run, --check N: on N questions, the reader's hits
beside DatasetCatalog.resolve_anywhere of the Python module on PYTHONPATH, and this script's
application of the table the library holds beside the reader's (run it after the rebuild).
"""
import argparse
import hashlib
import json
import re
import itertools
import subprocess
import sys
import tempfile
import textwrap
from collections import defaultdict
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import external_sets  # noqa: E402
import groups  # noqa: E402
from groups import FITTED, KEPT_APART  # noqa: E402
import question_set  # noqa: E402
from makers import write_all  # noqa: E402
from span_questions import Grader  # noqa: E402

ROOT = Path(__file__).resolve().parents[2]
TABLE = ROOT / "db" / "src" / "spans" / "span_confidence_table.h"
PROGRAM = ROOT / "build" / "bench" / "bench" / "korrimel_span_hit_facts"
SEED, PER_TEMPLATE, TOP_N, CONFIDENT = 35, 2, 10, 0.9

# The cells' facts, finest first; each level's facts hold the next one's. Every level reads where
# the ranking put the hit (its place, a piece of an earlier hit's words, or holding a shorter hit's):
# the search orders the hits by their fitted confidence, and without these facts that order put the
# right hit first less often than the ranking on most groups left out.
PLACE = ["ranked_place", "inside_an_earlier_span", "holds_a_shorter_span"]
LEVELS = [
    ["evidence", "guess", "doubted", "row_band", "written_as_stored", "ordinary_words", "words_as_written",
     "plural_of_ordinary", "alias", "below_zero", *PLACE],
    ["evidence", "guess", "doubted", "row_band", "written_as_stored", "words_as_written", "below_zero", *PLACE],
    ["evidence", "guess", "doubted", "row_band", *PLACE],
    ["evidence", "guess", *PLACE],
    # Every row its own cell, wherever the ranking put its hits: a hit no finer cell holds is still
    # measured, not left at its row's cap.
    ["evidence", "guess"],
]
LEAST_HITS = [3, 10, 20, 50, 100, 200]
SMOOTHINGS = [0, 5, 20, 50]
# A share below it is not returned. None is: the kinds measured right less than one time in ten
# (readings through abbreviations and one-word guesses) still hold the only reading of some
# values, 'st petersburg' for Saint Petersburg, 'SBF' for Sam Bankman-Fried, 'CS2' for
# Counter-Strike 2, and a floor of 0.1 lost 0.2 to 0.6 points of found on every group left out.
FLOOR = 0.0


# ---------------------------------------------------------------- questions and their hits

class Graded:
    """One question: its group, its gold, how it is graded, and its hits as the reader gave them."""

    def __init__(self, ident, group, catalog, text, gold, external, grader):
        self.ident, self.group, self.catalog, self.text, self.gold = ident, group, catalog, text, gold
        self.external, self.grader = external, grader
        self.hits = []  # dicts: table, field, value, matched, confidence, facts, right


def gather(span_sets, scratch):
    """The questions of every group ({group name: [Graded]}) and the digest of what was read of
    each group ({group name: SHA-256 hex}): its questions with their gold, and the files its
    catalogs come from (a group's folder of makers here, an external set's dumps)."""
    every = groups.catalogs(SEED)
    paths = write_all(every, Path(scratch) / "own")
    graders = {name: Grader(c) for name, c in every.items()}
    out = defaultdict(list)
    sources = {}
    for group in groups.GROUPS:
        sources[group.name] = sorted(p for p in group.folder.rglob("*") if p.is_file() and "__pycache__" not in p.parts)
    for n, q in enumerate(question_set.questions(every, SEED, PER_TEMPLATE)):
        group = groups.group_of(q.catalog).name
        out[group].append(Graded(f"{q.catalog}/{n}", group, paths[q.catalog], q.text, q.gold, False,
                                 graders[q.catalog]))
    external = external_sets.groups_in(span_sets)
    restored = external_sets.restore(external, Path(scratch) / "external")
    for group in external:
        sources[group.name] = sorted((group.folder / "db").glob("*.sql.gz"))
    for q in external_sets.questions(external, question_set.Question):
        group = q.ident.split("/")[0]
        out[group].append(Graded(q.ident, group, restored[q.catalog], q.text, q.gold, True,
                                 Grader(external_sets.SqliteValues(restored[q.catalog]))))
    digests = {}
    for group, questions in out.items():
        digest = hashlib.sha256()
        for q in questions:
            digest.update(repr((q.ident, q.text, q.gold)).encode() + b"\n")
        for path in sources.get(group, []):
            digest.update(path.name.encode() + b"\0" + path.read_bytes())
        digests[group] = digest.hexdigest()
    return out, digests


def read_hits(program, questions, scratch, unfitted):
    """Runs the reader over the questions; fills their hits (every hit the search keeps, in the
    order of the ranking when unfitted, of the fitted confidence otherwise); returns the layout."""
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
            layout = Layout(record["layout"], record["evidence"])
            continue
        q = by_id[record["id"]]
        record["right"] = q.grader.right(record, q.gold)
        q.hits.append(record)
    return layout


# ---------------------------------------------------------------- the table

class Layout:
    """The packed fact key as the reader lays it out: {fact: (shift, width)}, and the evidence
    rows' names in their order."""

    def __init__(self, facts, evidence):
        self.facts = {name: tuple(bits) for name, bits in facts.items()}
        self.evidence = list(evidence)


def mask(layout, names):
    out = 0
    for name in names:
        shift, width = layout.facts[name]
        out |= ((1 << width) - 1) << shift
    return out


class Cells:
    """Levels (masks, finest first) and cells ({(level, key): (share, hits)}), read as
    span_confidence.cpp reads them: the share of the finest cell that holds the key. A subclass
    sets masks, cells and floor."""

    # Too few list elements may be fitted for a cell of their own: span_confidence.cpp then reads one
    # as the derived alias it is, and so does this. (evidence shift, width, ListElement, DerivedAlias)
    element = None

    def finest(self, key):
        for level, m in enumerate(self.masks):
            cell = self.cells.get((level, key & m))
            if cell:
                return cell[0]
        return None

    def share(self, key, unfitted):
        found = self.finest(key)
        if found is None and self.element is not None:
            shift, width, element, derived = self.element
            bits = ((1 << width) - 1) << shift
            if (key & bits) >> shift == element:
                found = self.finest((key & ~bits) | (derived << shift))
        return unfitted if found is None else found


class Table(Cells):
    """The measured table fitted on some questions' hits (the first TOP_N of each, as unfitted)."""

    def __init__(self, layout, questions, smoothing, least_hits):
        self.masks = [mask(layout, names) for names in LEVELS]
        self.smoothing, self.least_hits, self.floor = smoothing, least_hits, FLOOR
        self.element = (*layout.facts["evidence"], layout.evidence.index("ListElement"),
                        layout.evidence.index("DerivedAlias"))
        counts = [defaultdict(lambda: [0, 0, 0.0]) for _ in LEVELS]
        for q in questions:
            for hit in q.hits[:TOP_N]:
                key = hit["facts"]["key"]
                for level, m in enumerate(self.masks):
                    cell = counts[level][key & m]
                    cell[0] += hit["right"]
                    cell[1] += 1
                    cell[2] += hit["confidence"]
        self.cells = {}  # (level, key) -> (share, hits)
        # Coarsest first: each cell is smoothed toward the coarser cell that holds it, and an
        # evidence row toward the confidence its rule gives its hits: a row the groups hold few hits
        # of (an alias the caller gave) is a reading of its own kind, not the average hit.
        for level in reversed(range(len(LEVELS))):
            for key, (good, hits, given) in counts[level].items():
                parent = given / hits if level == len(LEVELS) - 1 else \
                    self.cells.get((level + 1, key & self.masks[level + 1]), (given / hits, 0))[0]
                share = (good + smoothing * parent) / (hits + smoothing)
                if hits >= least_hits:
                    self.cells[(level, key)] = (share, hits)
        # A later place in the ranking is never surer than an earlier one of the same facts: where
        # a few hits measured it so, hits as sure keep the ranking's order rather than the noise's.
        shift, width = layout.facts["ranked_place"]
        for place in range(1, 1 << width):
            for (level, key), (share, hits) in list(self.cells.items()):
                if (key >> shift) & ((1 << width) - 1) == place:
                    earlier = self.cells.get((level, key - (1 << shift)))
                    if earlier and earlier[0] < share:
                        self.cells[(level, key)] = (earlier[0], hits)

class WrittenTable(Cells):
    """The table the library holds, read back from its header: its levels, cells and floor, and
    the groups it was fitted on ({name: digest}; names alone from a header that kept no digests)."""

    def __init__(self, text):
        def block(name):
            found = re.search(name + r" = \{+\n(.*?)\n\}+;", text, re.S)
            return found.group(1) if found else ""

        self.masks = [int(m, 16) for m in re.findall(r"0x([0-9a-f]+)u", block("SPAN_CONFIDENCE_LEVELS"))]
        self.cells = {(int(level), int(key, 16)): (float(share), int(hits)) for level, key, share, hits in
                      re.findall(r"\{(\d+), 0x([0-9a-f]+)u, ([0-9.]+), (\d+)\}", block("SPAN_CONFIDENCE_CELLS"))}
        evidence = re.search(r'\{"evidence", (\d+), (\d+)\}', block("SPAN_CONFIDENCE_FACTS"))
        rows = re.findall(r'"(\w+)",', block("SPAN_CONFIDENCE_EVIDENCE"))
        if evidence and "ListElement" in rows and "DerivedAlias" in rows:
            self.element = (int(evidence.group(1)), int(evidence.group(2)), rows.index("ListElement"),
                            rows.index("DerivedAlias"))
        floor = re.search(r"SPAN_CONFIDENCE_FLOOR = ([0-9.]+);", text)
        self.floor = float(floor.group(1)) if floor else FLOOR
        self.fitted_on = dict(re.findall(r'\{"([^"]+)", "([0-9a-f]*)"\}', block("SPAN_CONFIDENCE_FITTED_ON")))
        if not self.fitted_on:
            said = re.search(r"Fitted on (.*?):", " ".join(line.removeprefix("//").strip()
                                                            for line in text.splitlines() if line.startswith("//")))
            self.fitted_on = {name: "" for name in said.group(1).split(", ")} if said else {}

def rounded(share):
    """Three decimals; a share measured on hits is never written as certain."""
    return min(round(share, 3), 0.999)


def apply(table, hits):
    """The hits as the search returns them with the table (span_confidence.cpp): each its
    confidence capped by its cell's share, those below the floor removed, ordered by confidence
    (hits as sure in the order of the ranking), cut to TOP_N."""
    fitted = [dict(hit, confidence=min(hit["confidence"], rounded(table.share(hit["facts"]["key"], 1.0))))
              for hit in hits]
    kept = [hit for hit in fitted if hit["confidence"] >= table.floor]
    return sorted(kept, key=lambda hit: -hit["confidence"])[:TOP_N]


def brier(table, questions):
    """The mean squared distance between each returned hit's confidence and whether it is right."""
    loss = count = 0
    for q in questions:
        for hit in apply(table, q.hits):
            loss += (hit["confidence"] - hit["right"]) ** 2
            count += 1
    return loss / max(count, 1)


def chosen_table(layout, by_group, names):
    """The table fitted on the named groups, its smoothing and least count those that put a right
    hit first most often over them, each left out in turn, and among those the least Brier score:
    the hits are returned in the order of their confidence, so the choice orders them too."""
    def loss(choice):
        top = score = 0
        for g in names:
            table = Table(layout, [q for other in names if other != g for q in by_group[other]], *choice)
            top += figures(by_group[g], table)["top"][0]
            score += brier(table, by_group[g])
        return -top, score
    smoothing, least_hits = min(itertools.product(SMOOTHINGS, LEAST_HITS), key=loss)
    return Table(layout, [q for g in names for q in by_group[g]], smoothing, least_hits)


# ---------------------------------------------------------------- figures

def figures(questions, table=None):
    """The headline figures of span_questions.py over the questions, with the hits as the search
    returns them with the table (as read when no table)."""
    t = defaultdict(lambda: [0, 0])

    def add(name, good, total=1):
        t[name][0] += good
        t[name][1] += total

    for q in questions:
        hits = apply(table, q.hits) if table else q.hits[:TOP_N]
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


def header(table, layout, digests, hits):
    """The table as the library's header, laid out as clang-format lays it out."""
    levels = "\n".join(f"    0x{m:08x}u,  // {n}" for n, m in enumerate(table.masks))
    cells = sorted(table.cells.items())
    # A trailing comment keeps one cell a line; clang-format aligns the comments of a block.
    codes = [f"    {{{level}, 0x{key:08x}u, {rounded(share):.3f}, {count}}},"
             for (level, key), (share, count) in cells]
    width = max(map(len, codes), default=0)
    evidence_mask = mask(layout, ["evidence"])
    rows = "\n".join(f"{code.ljust(width)}  // {layout.evidence[key & evidence_mask]}"
                     for code, ((_, key), _) in zip(codes, cells))
    facts = "\n".join(f'    {{"{name}", {shift}, {width}}},' for name, (shift, width) in layout.facts.items())
    named_rows = [f'    "{name}",' for name in layout.evidence]
    evidence = "\n".join(f"{row.ljust(max(map(len, named_rows)))}  // {n}" for n, row in enumerate(named_rows))

    def named(names):
        return "\n".join(f'    {{"{name}", "{digests[name]}"}},' for name in names)

    apart = [g for g in KEPT_APART if g in digests]
    about = comment(f"Written by bench/span_eval/fit_confidence.py; do not edit by hand, rerun the script. "
                    f"Fitted on {', '.join(FITTED)}: {hits} hits, a cell's share smoothed toward its "
                    f"coarser cell's by {table.smoothing} hits of it, cells of at least {table.least_hits} "
                    f"hits. A cell's share is the share of right hits among the hits of its facts; it caps "
                    f"the confidence of a hit of those facts.")
    masks = comment("The masks of the levels, finest first: " +
                    "; ".join(f"{n}: {', '.join(names)}" for n, names in enumerate(LEVELS)) + ".")
    return f"""{about}
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace korrimel::catalog {{

// One cell: the hits whose facts, masked by the level's mask, are `key`.
struct SpanConfidenceCell {{
  std::uint8_t level;
  std::uint32_t key;
  double share;  // right, smoothed toward the coarser cell
  std::uint32_t hits;
}};

// One fact of the packed key as the table was fitted on it: its name and bits.
struct SpanFittedFact {{
  std::string_view name;
  std::uint8_t shift;
  std::uint8_t width;
}};

// A group of questions read by the fit, with the SHA-256 digest of what was read of it.
struct SpanFittedGroup {{
  std::string_view name;
  std::string_view sha256;
}};

// The layout of the facts the table was fitted on.
inline constexpr std::array<SpanFittedFact, {len(layout.facts)}> SPAN_CONFIDENCE_FACTS = {{{{
{facts}
}}}};
// The evidence rows the table was fitted on, by number.
inline constexpr std::array<std::string_view, {len(layout.evidence)}> SPAN_CONFIDENCE_EVIDENCE = {{
{evidence}
}};
// The groups fitted on.
inline constexpr std::array<SpanFittedGroup, {len(FITTED)}> SPAN_CONFIDENCE_FITTED_ON = {{{{
{named(FITTED)}
}}}};
// The groups read for their figures alone, never fitted on.
inline constexpr std::array<SpanFittedGroup, {len(apart)}> SPAN_CONFIDENCE_KEPT_APART = {{{{
{named(apart)}
}}}};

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


def same(hits, other):
    """The hits as (table, field, value, confidence), for comparing two answers."""
    return [(h["table"], h["field"], h["value"], round(h["confidence"], 6)) for h in hits][:TOP_N] == \
        [(h["table"], h["field"], h["value"], round(h["confidence"], 6)) for h in other][:TOP_N]


def check(program, questions, scratch, count):
    """On `count` questions: the reader's fitted hits beside the Python module's answer, and this
    script's application of the table the library holds (apply) to the reader's unfitted hits
    beside the reader's fitted hits. Tells whether all agree."""
    import korrimel
    sample = questions[::max(1, len(questions) // count)][:count]
    written = WrittenTable(TABLE.read_text())
    read_hits(program, sample, scratch, unfitted=True)
    unfitted = {q.ident: q.hits for q in sample}
    read_hits(program, sample, scratch, unfitted=False)
    catalogs, differ = {}, 0
    for q in sample:
        catalog = catalogs.setdefault(q.catalog, korrimel.index_sqlite(str(q.catalog)))
        python = catalog.resolve_anywhere(q.text)
        applied = apply(written, unfitted[q.ident])
        for name, other in (("python module", python), ("script's apply", applied)):
            if not same(other, q.hits):
                differ += 1
                print(f"differs: {q.ident} {q.text!r}\n  {name} {[(h['value'], h['confidence']) for h in other[:3]]}"
                      f"\n  reader {[(h['value'], h['confidence']) for h in q.hits[:3]]}")
    print(f"check: {len(sample)} questions, {differ} answers unlike the reader's "
          "(of the Python module and of this script's application of the written table)")
    return differ == 0


def refusals(by_group, written):
    """Why the table may not be written, one line each; none when it may."""
    read = set(by_group)
    out = [f"{g}: fitted on, but not read" for g in FITTED if g not in read]
    out += [f"{g}: the written table was fitted on it, but it was not read" for g in written.fitted_on
            if g not in read and g not in FITTED]
    out += [f"{g}: read, but neither in FITTED nor in KEPT_APART" for g in sorted(read - set(FITTED) - set(KEPT_APART))]
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--span-sets", default=str(external_sets.DEFAULT_DIR))
    parser.add_argument("--program", default=str(PROGRAM))
    parser.add_argument("--check", type=int, default=0, metavar="N")
    parser.add_argument("--dry-run", action="store_true")
    args = parser.parse_args()
    written = WrittenTable(TABLE.read_text())
    with tempfile.TemporaryDirectory() as scratch:
        by_group, digests = gather(args.span_sets, scratch)
        refused = refusals(by_group, written)
        if refused:
            sys.exit("not fitted, nothing written:\n  " + "\n  ".join(refused) +
                     f"\n(the external sets are read from {args.span_sets}: --span-sets DIR)")
        if args.check and not check(args.program, [q for qs in by_group.values() for q in qs], scratch, args.check):
            sys.exit(1)
        everything = [q for qs in by_group.values() for q in qs]
        layout = read_hits(args.program, everything, scratch, unfitted=True)
    apart = [g for g in KEPT_APART if g in by_group]
    print(f"groups fitted on: {', '.join(FITTED)}; kept apart (never fitted on): {', '.join(apart) or 'none'}"
          + "".join(f"; {g} not found" for g in KEPT_APART if g not in by_group))
    for g in FITTED:
        if g in written.fitted_on and written.fitted_on[g] and g in digests and written.fitted_on[g] != digests[g]:
            print(f"  {g}: changed since the written table was fitted")
    print("\n== as the evidence rows leave them (no table)")
    for g in [*apart, *FITTED]:
        show(f"{g} ({'kept apart' if g in apart else 'fitted on'})", figures(by_group[g]))
    print("\n== leave one group out: each fitted group with the table fitted on the others "
          "(smoothing, least count)")
    for g in FITTED:
        table = chosen_table(layout, by_group, [other for other in FITTED if other != g])
        show(f"{g} left out ({table.smoothing}, {table.least_hits})", figures(by_group[g], table))
    table = chosen_table(layout, by_group, FITTED)
    print(f"\n== the table fitted on every fitted group (smoothing {table.smoothing}, "
          f"cells of at least {table.least_hits} hits)")
    for g in apart:
        show(f"{g} (kept apart)", figures(by_group[g], table))
    for g in FITTED:
        show(f"{g} (fitted on)", figures(by_group[g], table))
    hits = sum(len(q.hits[:TOP_N]) for g in FITTED for q in by_group[g])
    text = header(table, layout, digests, hits)
    if args.dry_run:
        print(f"\n(dry run: {TABLE.relative_to(ROOT)} left as it is; {len(table.cells)} cells)")
    else:
        TABLE.write_text(text)
        print(f"\nwrote {TABLE.relative_to(ROOT)}: {len(table.cells)} cells; rebuild to use it")


if __name__ == "__main__":
    main()
