"""Values named in questions as people type them: DatasetCatalog.resolve_anywhere beside a RapidFuzz
span matcher, on the SQLite catalogs of every group of groups.py and their 1800+ questions
(question_set.py: templates filled from the catalogs and questions written out in full; mixed case,
all lower case, a typo in a value, partial names, codes, one to four values or none), each with its
gold (table, field, value) set.

The external groups (external_sets.py) are the question sets written by other hands, read where
they are kept (--span-sets, by default ../shared/span_sets beside the checkout) with their gold
unchanged and graded as their README says: a hit is right when its (table, field, value) is in a
mention's accept or entity; found counts mentions; the first hits are read with the duplicates of
one triple removed.

The groups are reported apart (held-out groups first, then the external ones) and together, each
titled with what its figures mean: "chose nothing" for the groups no rule was tuned on and no
confidence fitted on (groups.KEPT_APART), "rules read on" for a group kept apart from the
fit whose misses a rule was written from (RULES_READ_ON), "confidence fitted on" for the others; their roles and kinds of
catalog are listed by --help and in groups.py: the tuning group, the catalogs resolve_anywhere's
rules were tuned on, and the held-out groups, whose questions and gold were written before
resolve_anywhere was run on them and which nobody tuned on.

Matchers, side by side on the same questions:
- resolve_anywhere with default arguments, on catalogs built by korrimel.index_sqlite;
- RapidFuzz: every span of up to 6 words of the folded text (korrimel.normalize) against the folded
  distinct values of the same catalogs' TEXT columns, fuzz.ratio >= 90, confidence ratio / 100,
  one-word spans skipped when they are English stop words ("rapidfuzz") or never
  ("rapidfuzz-plain").

A hit is right when its (table, field, value) is in the question's gold set or names the same
entity (the identifying fields of one row and the columns that refer to them, makers.py).
Figures per matcher, per group of catalogs and per catalog:
- found: value questions whose every gold value (or its entity) is among the hits;
- top hit right: value questions whose first hit is right;
- wrong in first 3: hits among the first 3 that are not right, per question (every question);
- no-value confident: questions naming no value that get a hit with confidence >= 0.9;
- confident hits right: hits with confidence >= 0.9 that are right;
- number phrases kept: found when " over 100k", " in the 2nd quarter" or " in the last 24h" is
  appended to every value question, as a share of the plain found;
- found by kind of mention: a value misspelt, a partial name or alias no column stores, a code or
  abbreviation, a value beside a number written as a quantity ("over 70", "top 10"); and the
  no-value questions with such a quantity that get a hit >= 0.9;
- p50 latency of one question;
- by confidence tier (1.0; 0.9 to 1.0; 0.75; the others above 0.5; 0.5; below 0.5, the tiers the
  confidences resolve_anywhere returns fall into): the hits returned, the share of them that are
  right, and the hits among the first 3 that are wrong;
- multi-value probe (travel): "{airline} flights to {city}" and "flights to {city}", share whose
  city is found.
- of a set that marks its long texts (e-mails, notes, reviews; category "long"), its messages
  apart: found, top hit right, wrong in first 3, no-value confident and confident hits right.

Run (`make bench-venv` makes bench/.venv with rapidfuzz):
  PYTHONPATH=build/release/bindings/python bench/.venv/bin/python bench/span_eval/span_questions.py
Options: --seed N (catalog rows and questions), --per-template N (questions per phrasing),
--probes N (questions of the multi-value probe), --catalogs LIST (comma-separated catalog names or
group names, "held-out" for every held-out group, "all" for every catalog, the default),
--catalog-dir DIR (keep the SQLite files), --show-misses [MATCHER] (every question a matcher gets
wrong, with its first hits and what went wrong; MATCHER is korrimel, rapidfuzz or rapidfuzz-plain,
korrimel by default)."""
import argparse
import statistics
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import korrimel  # noqa: E402
from rapidfuzz import fuzz, process  # noqa: E402

import external_sets  # noqa: E402
import groups  # noqa: E402
import question_set  # noqa: E402
from makers import fold, write_all  # noqa: E402

# The English stop-word list of NLTK's corpus, as commonly used with it.
STOP_WORDS = frozenset("""i me my myself we our ours ourselves you you're you've you'll you'd your yours
yourself yourselves he him his himself she she's her hers herself it it's its itself they them their theirs
themselves what which who whom this that that'll these those am is are was were be been being have has had
having do does did doing a an the and but if or because as until while of at by for with about against
between into through during before after above below to from up down in out on off over under again further
then once here there when where why how all any both each few more most other some such no nor not only own
same so than too very s t can will just don don't should should've now d ll m o re ve y ain aren aren't
couldn couldn't didn didn't doesn doesn't hadn hadn't hasn hasn't haven haven't isn isn't ma mightn mightn't
mustn mustn't needn needn't shan shan't shouldn shouldn't wasn wasn't weren weren't won won't wouldn
wouldn't""".split())
NUMBER_PHRASES = [" over 100k", " in the 2nd quarter", " in the last 24h"]
TOP_N = 10
CONFIDENT = 0.9
# Confidence tiers: (label, test). resolve_anywhere gives 1.0 to a value named word for word, 0.75
# to a partial or derived reading, 0.5 to a guess; the few other values are scaled scores.
TIERS = [("1.0", lambda c: c == 1.0), ("[.9,1)", lambda c: CONFIDENT <= c < 1.0), ("0.75", lambda c: c == 0.75),
         ("(.5,.9)", lambda c: 0.5 < c < CONFIDENT and c != 0.75), ("0.5", lambda c: c == 0.5),
         ("<0.5", lambda c: c < 0.5)]


def tier(confidence):
    return next(label for label, test in TIERS if test(confidence))


def rapidfuzz_matcher(catalog, stop_words):
    """Every span of up to 6 words against the folded text values; the best ratio per value."""
    values = {}
    for table, field, value in catalog.text_values():
        values.setdefault(korrimel.normalize(value), []).append((table, field, value))
    choices = list(values)

    def match(text):
        words = korrimel.normalize(text).split()
        best = {}
        for start in range(len(words)):
            for end in range(start + 1, min(start + 6, len(words)) + 1):
                if end - start == 1 and words[start] in stop_words:
                    continue
                span = " ".join(words[start:end])
                for choice, score, _ in process.extract(span, choices, scorer=fuzz.ratio, score_cutoff=90,
                                                        limit=None):
                    for hit in values[choice]:
                        if score / 100 > best.get(hit, (0,))[0]:
                            best[hit] = (score / 100, end - start, span)
        ranked = sorted(best.items(), key=lambda item: (-item[1][0], -item[1][1]))
        return [{"table": t, "field": f, "value": v, "confidence": c, "matched_text": s}
                for (t, f, v), (c, _, s) in ranked[:TOP_N]]

    return match


class Grader:
    """Right and found, with the entity equivalence of one catalog."""

    def __init__(self, catalog):
        self.entities = catalog.entity_keys()

    def keys(self, table, field, value):
        key = (table, field, fold(value))
        return {key} | self.entities.get(key, set())

    def matches(self, hit, item):
        keys = self.keys(hit["table"], hit["field"], hit["value"])
        return any(keys & self.keys(*triple) for triple in item)

    def right(self, hit, gold):
        return any(self.matches(hit, item) for item in gold)

    def found(self, hits, gold):
        return all(any(self.matches(hit, item) for hit in hits) for item in gold)

    def found_count(self, hits, gold):
        """(gold items found, gold items)."""
        return sum(any(self.matches(hit, item) for hit in hits) for item in gold), len(gold)


class Tally:
    def __init__(self, also=None):
        self.also = also  # another Tally every figure is added to as well
        self.counts = {}

    def add(self, name, good, total=1):
        have = self.counts.setdefault(name, [0, 0])
        have[0] += good
        have[1] += total
        if self.also:
            self.also.add(name, good, total)

    def share(self, name):
        good, total = self.counts.get(name, (0, 0))
        return f"{100 * good / total:5.1f}% ({good}/{total})" if total else "-"

    def ratio(self, name):
        good, total = self.counts.get(name, (0, 0))
        return good / total if total else 0.0


def timed(match, text):
    start = time.perf_counter()
    hits = match(text)
    return hits, time.perf_counter() - start


def grade(question, match, grader, tally, latencies):
    """Adds one question's figures to the tally; returns what went wrong with it. An external
    question is graded as its set's README says: per mention found, the first hits read with the
    duplicates of one triple removed."""
    external = question.style == "external"
    hits, seconds = timed(match, question.text)
    latencies.append(seconds)
    right = [grader.right(hit, question.gold) for hit in hits]
    first = external_sets.distinct(hits) if external else hits
    first_right = [grader.right(hit, question.gold) for hit in first[:3]]
    wrong3 = first_right.count(False)
    tally.add("wrong in first 3", wrong3)
    confident = [r for hit, r in zip(hits, right) if hit["confidence"] >= CONFIDENT]
    for at, (hit, r) in enumerate(zip(hits, right)):
        label = tier(hit["confidence"])
        tally.add(f"tier {label}", r)
        if at < 3:
            tally.add(f"tier {label} wrong in first 3", not r)
    tally.add("confident hits right", sum(confident), len(confident))
    problems = [f"{wrong3} wrong in first 3"] if wrong3 else []
    kinds = question.kinds
    if not question.gold:
        tally.add("no-value confident", bool(confident))
        if "quantity" in kinds:
            tally.add("no-value confident, quantity", bool(confident))
        return hits, right, problems + (["confident hit"] if confident else [])
    found = grader.found(hits, question.gold)
    found_items = grader.found_count(hits, question.gold) if external else (int(found), 1)
    top = bool(first_right) and first_right[0]
    tally.add("found", *found_items)
    tally.add("top hit right", top)
    tally.add(f"found, {question.style}", found)
    tally.add(f"found, {question.catalog}", *found_items)
    if len(question.gold) > 1:
        tally.add("found, two or more values", found)
    for kind in kinds:
        tally.add(f"found, kind {kind}", found)
    problems += ([] if found else ["not found"]) + ([] if top or not hits else ["top hit wrong"])
    lost = []
    for phrase in NUMBER_PHRASES:
        kept = grader.found(match(question.text + phrase), question.gold)
        tally.add(f"found +'{phrase.strip()}'", kept)
        tally.add("number phrases", kept)
        lost += [phrase.strip()] if found and not kept else []
    return hits, right, problems + ([f"lost with {' / '.join(lost)} appended"] if lost else [])


def messages_of(catalog):
    """The key of a catalog's messages among the tallies of evaluate()."""
    return f"{catalog} messages"


def evaluate(matchers, graders, questions, probes):
    """{matcher: {catalog: (Tally, latencies, misses)}}; a miss is (question, hits, right, problems). The
    questions a set marks as messages are tallied again apart, under messages_of(catalog), without
    latencies or misses."""
    results = {}
    for name, match_in in matchers.items():
        per_catalog = {}
        for question in questions:
            tally, latencies, misses = per_catalog.setdefault(question.catalog, (Tally(), [], []))
            if question.message:
                # The catalog's messages tally forwards every figure to the catalog's own.
                tally = per_catalog.setdefault(messages_of(question.catalog), (Tally(also=tally), [], []))[0]
            hits, right, problems = grade(question, match_in[question.catalog], graders[question.catalog], tally,
                                          latencies)
            if problems:
                misses.append((question, hits, right, problems))
        if probes:
            grader, match = graders["travel"], match_in["travel"]
            tally, _, misses = per_catalog.setdefault("travel", (Tally(), [], []))
            for with_airline, alone in probes:
                for label, question in (("airline flights to city", with_airline), ("flights to city", alone)):
                    hits = match(question.text)
                    found = grader.found(hits, question.gold)
                    tally.add(label, found)
                    if not found:
                        misses.append((question, hits, [grader.right(hit, question.gold) for hit in hits],
                                       ["city not found"]))
        results[name] = per_catalog
    return results


def merged(per_catalog, names):
    """(Tally, latencies) of several catalogs together."""
    tally, latencies = Tally(), []
    for name in names:
        if name in per_catalog:
            part, times, _ = per_catalog[name]
            for key, (good, total) in part.counts.items():
                tally.add(key, good, total)
            latencies += times
    return tally, latencies


# The figures of every scope: (label, tally key); a key of None is computed in cell().
HEADLINE = [("found", "found"), ("top hit right", "top hit right"),
            ("wrong in first 3 (per question)", "wrong in first 3"),
            ("no-value questions with a hit >= 0.9", "no-value confident"),
            ("hits >= 0.9 that are right", "confident hits right"),
            ("number phrases: share of found kept", "number phrases"),
            ("found, a value misspelt", "found, kind typo"),
            ("found, partial names and aliases", "found, kind partial"),
            ("found, codes and abbreviations", "found, kind code"),
            ("found, beside a quantity", "found, kind quantity"),
            ("no-value with a quantity, hit >= 0.9", "no-value confident, quantity"), ("p50 latency", "p50")]
# The figures read on a set's messages apart (a set marks its long texts).
MESSAGE_ROWS = HEADLINE[:5]
STYLES = ["as written", "lower case", "capitals", "typo", "code in lower case", "hand-written", "external"]


def cell(tally, latencies, key, counts=True):
    if key == "p50":
        return f"{1000 * statistics.median(latencies):.2f} ms" if latencies else "-"
    if key == "wrong in first 3":
        good, total = tally.counts.get(key, (0, 0))
        return f"{good / total:.2f}" if total else "-"
    if key == "number phrases" or key.startswith("found +"):
        plain = tally.ratio("found")
        kept = f"{100 * tally.ratio(key) / plain:.1f}%" if plain else "-"
        return f"{tally.share(key)} kept {kept}" if key.startswith("found +") else kept
    if not counts:
        good, total = tally.counts.get(key, (0, 0))
        return f"{100 * good / total:.1f}%" if total else "-"
    return tally.share(key)


def report_scope(results, title, names):
    """Every figure of a group of catalogs, one column per matcher."""
    matchers = list(results)
    scoped = {m: merged(results[m], names) for m in matchers}
    rows = list(HEADLINE)
    rows += [(f"  found, {s}", f"found, {s}") for s in STYLES]
    rows += [(f"  found, {c}", f"found, {c}") for c in names]
    rows += [("  found, two or more values", "found, two or more values")]
    rows += [(f"  found +'{p.strip()}'", f"found +'{p.strip()}'") for p in NUMBER_PHRASES]
    if "travel" in names and any(scoped[m][0].counts.get("flights to city") for m in matchers):
        rows += [("  '{airline} flights to {city}': city", "airline flights to city"),
                 ("  'flights to {city}': city", "flights to city")]
    width = 30
    print(f"\n== {title}\n{'':40}" + "".join(f"{m:>{width}}" for m in matchers))
    for label, key in rows:
        print(f"{label:40}" + "".join(f"{cell(*scoped[m], key):>{width}}" for m in matchers))
    messages = [messages_of(n) for n in names if messages_of(n) in results[matchers[0]]]
    if messages:
        apart = {m: merged(results[m], messages) for m in matchers}
        count = apart[matchers[0]][0].counts["wrong in first 3"][1]
        print(f"  its {count} messages apart:")
        for label, key in MESSAGE_ROWS:
            print(f"{'    ' + label:40}" + "".join(f"{cell(*apart[m], key):>{width}}" for m in matchers))


def report_catalogs(results, scopes, total=None):
    """The headline figures of every catalog and group, and of `total`'s catalogs together, one
    table per matcher."""
    columns = [("found", "found"), ("top", "top hit right"), ("wrong3", "wrong in first 3"),
               ("noval.9", "no-value confident"), ("conf ok", "confident hits right"),
               ("numbers", "number phrases"), ("typo", "found, kind typo"), ("partial", "found, kind partial"),
               ("codes", "found, kind code"), ("quant", "found, kind quantity"), ("p50", "p50")]
    def row(label, per_catalog, names):
        cells = (cell(*merged(per_catalog, names), key, counts=False) for _, key in columns)
        print(f"{label:16}" + "".join(f"{c.replace(' ms', 'ms'):>9}" for c in cells))

    for matcher, per_catalog in results.items():
        print(f"\n== per catalog: {matcher}\n{'':16}" + "".join(f"{c:>9}" for c, _ in columns))
        for title, names in scopes:
            for name in names:
                if name in per_catalog:
                    row(f"  {name}", per_catalog, [name])
            row(title, per_catalog, names)
            messages = [messages_of(n) for n in names if messages_of(n) in per_catalog]
            if messages:
                row("  its messages", per_catalog, messages)
        if total:
            row("all", per_catalog, total)


def report_tiers(results, scopes, total=None):
    """Per confidence tier, of every catalog and group and of `total`'s catalogs together: the hits
    returned, the share right, and the wrong hits among the first 3; one table per matcher."""
    def cells(tally):
        out = ""
        for label, _ in TIERS:
            good, count = tally.counts.get(f"tier {label}", (0, 0))
            wrong3 = tally.counts.get(f"tier {label} wrong in first 3", (0, 0))[0]
            out += f"  |{count:>6} {100 * good / count:5.1f}% {wrong3:>4}" if count else f"  |{'-':>6}{'':12}"
        return out.rstrip()

    for matcher, per_catalog in results.items():
        print(f"\n== by confidence tier: {matcher} (hits, share right, wrong among the first 3)\n{'':17}"
              + "".join(f"  |{label:^18}" for label, _ in TIERS).rstrip())
        for title, names in scopes:
            for name in names:
                if name in per_catalog:
                    print(f"  {name:15}" + cells(merged(per_catalog, [name])[0]))
            print(f"{title:17}" + cells(merged(per_catalog, names)[0]))
        if total:
            print(f"{'all':17}" + cells(merged(per_catalog, total)[0]))


def show_misses(per_catalog):
    for _, _, misses in per_catalog.values():
        for question, hits, right, problems in misses:
            gold = "; ".join(" | ".join(f"{t}.{f}={v}" for t, f, v in item[:2]) for item in question.gold) or "(none)"
            print(f"\n[{question.catalog}, {question.style}] {question.text}\n  {', '.join(problems)}; gold: {gold}")
            for at, hit in enumerate(hits[:3]):
                mark = "ok " if at < len(right) and right[at] else "-- "
                print(f"  {mark}{hit['confidence']:.2f} {hit['table']}.{hit['field']}={hit['value']!r}"
                      f" <- {hit.get('matched_text', '')!r}")


def report_order(external=()):
    """The groups as reported: the held-out ones first, in registration order, then the external
    ones, then the others."""
    rank = {"held-out": 0, "external": 1}
    return sorted([*groups.GROUPS, *external], key=lambda group: rank.get(group.role, 2))


def selected(text, external=()):
    """The catalog names of a --catalogs argument, in report order."""
    names = set()
    every = [*groups.GROUPS, *external]
    known = {group.name: group.catalogs for group in every}
    known["held-out"] = [n for group in groups.GROUPS if group.role == "held-out" for n in group.catalogs]
    known["external"] = [n for group in external for n in group.catalogs]
    known["all"] = [n for group in every for n in group.catalogs]
    for part in filter(None, (p.strip() for p in text.split(","))):
        if part not in known and part not in known["all"]:
            raise SystemExit(f"unknown catalog {part!r}: one of {', '.join(known['all'])}, or a group: "
                             f"{', '.join(known)}")
        names.update(known.get(part, [part]))
    if not names:
        raise SystemExit("no catalog named")
    return [n for group in report_order(external) for n in group.catalogs if n in names]


# Kept apart from the fit, but their misses were read to write a rule, so their figures after it are
# not those of unseen texts: held-out-5's long texts were reported before the prose rule was written;
# held-out-6's theatre and bike_share messages chose the phrase rule (its catering and marina did not:
# read them apart, --catalogs catering,marina); held-out-7's print_shop and solar_installer messages
# may choose a rule, its self_storage and driving_school may not (--catalogs self_storage,driving_school).
RULES_READ_ON = ["held-out-5", "held-out-6", "held-out-7"]


def use_of(group):
    """What a group's figures mean: whether the rules were tuned or the confidence fitted on it
    (groups.FITTED), or it chose nothing (groups.KEPT_APART)."""
    if group.name in RULES_READ_ON:
        return "rules read on"
    if group.name in groups.KEPT_APART:
        return "chose nothing"
    if group.name in groups.FITTED:
        return "rules tuned on, confidence fitted on" if group.role == "tuning" else "confidence fitted on"
    return "neither fitted on nor kept apart"


def epilog():
    return ("groups:\n" + "\n".join(f"  {group.name} ({group.role}): {group.description}" for group in groups.GROUPS)
            + "\n  external-1 .. (external): the sets of --span-sets, written by other hands")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0], epilog=epilog(),
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--seed", type=int, default=35)
    parser.add_argument("--per-template", type=int, default=2)
    parser.add_argument("--probes", type=int, default=200, help="questions of the multi-value probe")
    parser.add_argument("--catalogs", default="all",
                        help="comma-separated catalog or group names, held-out (every held-out group), external "
                             "(every external set) or all (the default)")
    parser.add_argument("--span-sets", default=str(external_sets.DEFAULT_DIR),
                        help="the folder of the question sets written by other hands (default: %(default)s); "
                             "their groups are left out when it is missing")
    parser.add_argument("--catalog-dir")
    parser.add_argument("--show-misses", nargs="?", const="korrimel",
                        choices=["korrimel", "rapidfuzz", "rapidfuzz-plain"])
    args = parser.parse_args()
    external = external_sets.groups_in(args.span_sets)
    args.catalogs = selected(args.catalogs, external)
    external = [g for g in external if set(g.catalogs) & set(args.catalogs)]

    # Every catalog's questions are drawn, in one order, whichever are run: a catalog's questions
    # do not depend on which others are selected. The external sets' questions are read as written.
    every = groups.catalogs(args.seed)
    questions = [q for q in question_set.questions(every, args.seed, args.per_template)
                 if q.catalog in args.catalogs]
    questions += [q for q in external_sets.questions(external, question_set.Question) if q.catalog in args.catalogs]
    catalogs = {name: every[name] for name in args.catalogs if name in every}
    probes = question_set.city_probes(every["travel"], args.seed, args.probes) if "travel" in catalogs else []
    with tempfile.TemporaryDirectory() as scratch:
        paths = write_all(catalogs, args.catalog_dir or scratch)
        restored = external_sets.restore(external, Path(args.catalog_dir or scratch) / "external")
        paths.update({name: path for name, path in restored.items() if name in args.catalogs})
        catalogs.update({name: external_sets.SqliteValues(path) for name, path in restored.items()
                         if name in args.catalogs})
        indexed = {name: korrimel.index_sqlite(str(path)) for name, path in paths.items()}
        matchers = {
            "korrimel": {name: (lambda text, c=c: c.resolve_anywhere(text)) for name, c in indexed.items()},
            "rapidfuzz": {name: rapidfuzz_matcher(c, STOP_WORDS) for name, c in catalogs.items()},
            "rapidfuzz-plain": {name: rapidfuzz_matcher(c, frozenset()) for name, c in catalogs.items()},
        }
        graders = {name: Grader(c) for name, c in catalogs.items()}
        results = evaluate(matchers, graders, questions, probes)
    print(f"seed {args.seed}; korrimel: resolve_anywhere, default arguments; rapidfuzz: ratio >= 90 over spans "
          f"<= 6 words, with a stop-word list; rapidfuzz-plain: without it")
    scopes = [(f"{group.name.replace('-', ' ')} [{use_of(group)}]", [n for n in group.catalogs if n in catalogs])
              for group in report_order(external)]
    scopes = [(title, names) for title, names in scopes if names]
    for title, names in scopes + ([("all catalogs", args.catalogs)] if len(scopes) > 1 else []):
        chosen = [q for q in questions if q.catalog in names]
        values = sum(1 for q in chosen if q.gold)
        hand = sum(1 for q in chosen if q.style == "hand-written")
        report_scope(results, f"{title} ({', '.join(names)}): {len(chosen)} questions, {values} naming values, "
                              f"{len(chosen) - values} none, {hand} hand-written", names)
    if "travel" in catalogs:
        print(f"\n(travel also runs {len(probes)} multi-value probes)")
    report_catalogs(results, scopes, args.catalogs if len(scopes) > 1 else None)
    report_tiers(results, scopes, args.catalogs if len(scopes) > 1 else None)
    if args.show_misses:
        show_misses(results[args.show_misses])


if __name__ == "__main__":
    main()
