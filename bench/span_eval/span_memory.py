"""Peak memory of resolve_anywhere as its text grows: whether a call holds memory per word read or
only per hit kept.

The catalog is span_cost.py's sales database with one more table, tickets, whose numbers
('TCK-104387') make an identifier column. Each measure runs in a fresh process that loads the
catalog from its saved bytes, builds its text, then resets the process's peak resident memory
(/proc/self/clear_refs) and makes the call: printed is the peak during the call less the resident
memory before it, that is the memory the call held above the loaded catalog and its text.

The texts:
- prose: span_cost.py's prose (sentences naming customers, contacts, products, cities, states
  and order statuses among ordinary words) at each length of --words;
- ids: the same prose with a ticket number after every fourth word, at the lengths of --id-words;
- lower: the prose in small letters, at the lengths of --lower-words (none by default): a text whose
  case says nothing, so that its ordinary words that values hold are guesses;
- lists: at the lengths of --list-words (none by default), a text naming an element of a list
  column in most of its words, on a catalog of its own (LIST_ROWS remedies whose ingredients
  column holds three to five made-up names each), built from records in the measuring process:
  a text whose words are hits rather than prose;
- many: resolve_anywhere_many of --many texts of 30 words of prose. Its answers are Python lists
  the call returns, so printed beside the peak is what the answers alone hold once the call is
  over, and what the same answers hold when made one text at a time.

Run:
  PYTHONPATH=build/release/bindings/python bench/.venv/bin/python bench/span_eval/span_memory.py
      [--words 32000,100000,1000000] [--id-words 100000] [--lower-words N,...]
      [--list-words N,...] [--many 10000] [--threads N]"""
import argparse
import os
import random
import resource
import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

SEED = 50
TICKETS = 20000


def ticket(n):
    return f"TCK-{100000 + n}"


def build(path):
    import korrimel
    from makers import write_all
    from span_cost import catalog

    sales = catalog(random.Random(SEED))
    sales.tables["tickets"] = (["number TEXT PRIMARY KEY", "subject TEXT"],
                               [(ticket(n), f"request {n}") for n in range(TICKETS)])
    with tempfile.TemporaryDirectory() as scratch:
        indexed = korrimel.index_sqlite(str(write_all({"sales": sales}, scratch)["sales"]))
    indexed.save(path)


def kilobytes(field):
    with open("/proc/self/status") as status:
        for line in status:
            if line.startswith(field + ":"):
                return int(line.split()[1])
    raise RuntimeError(f"no {field} in /proc/self/status")


def reset_peak():
    """Makes the peak resident memory the present one; False where the kernel does not let it."""
    try:
        with open("/proc/self/clear_refs", "w") as clear:
            clear.write("5")
        return True
    except OSError:
        return False


def prose(words, seed):
    from span_cost import catalog, text

    sales = catalog(random.Random(SEED))
    return text(sales, words, random.Random(f"{seed}-{words}"))


def with_ids(words, seed):
    rng = random.Random(f"ids-{seed}-{words}")
    plain = prose(words - words // 5, seed).split()
    out = []
    for i, word in enumerate(plain):
        out.append(word)
        if i % 4 == 3:
            out.append(ticket(rng.randrange(TICKETS)))
    return " ".join(out[:words])


LIST_ROWS = 2000
LIST_SYLLABLES = ["vor", "qua", "lim", "dex", "zan", "tor", "bel", "mik", "sul", "fen", "gro", "pax"]


def list_catalog():
    """The remedies and their ingredients: each cell lists three to five of 3,000 made-up names."""
    import korrimel

    rng = random.Random(f"lists-{SEED}")
    elements = sorted({"".join(rng.choice(LIST_SYLLABLES) for _ in range(3)).capitalize()
                       + rng.choice(["", " Root", " Salt", " Leaf"]) for _ in range(3000)})
    records = [{"remedy": f"Remedy {n}", "ingredients": "; ".join(rng.sample(elements, rng.randint(3, 5)))}
               for n in range(LIST_ROWS)]
    return korrimel.index_records(records, table_name="remedies"), elements


def naming_elements(words, elements):
    """A text of `words` words, sentences of three list elements among a few plain words."""
    rng = random.Random(f"list-text-{words}")
    out = []
    while len(out) < words:
        a, b, c = rng.sample(elements, 3)
        out += f"mix {a} with {b} and {c}.".split()
    return " ".join(out[:words])


def measure(path, kind, words, count):
    """Runs in the child: prints the call's peak above the loaded catalog, and for `many` what its
    answers hold, in MB."""
    import gc

    import korrimel

    indexed = korrimel.DatasetCatalog.load(path)
    if kind == "lists":
        indexed, elements = list_catalog()
        text = naming_elements(words, elements)
        call = lambda: indexed.resolve_anywhere(text)  # noqa: E731
    elif kind == "many":
        rng = random.Random(f"many-{words}")
        long = prose(words * count, SEED).split()
        texts = [" ".join(long[i * words:(i + 1) * words]) for i in range(count)]
        del long
        call = lambda: indexed.resolve_anywhere_many(texts)  # noqa: E731
    else:
        text = with_ids(words, SEED) if kind == "ids" else prose(words, SEED)
        text = text.lower() if kind == "lower" else text
        call = lambda: indexed.resolve_anywhere(text)  # noqa: E731
    indexed.resolve_anywhere("warm up the call once")
    gc.collect()
    before = kilobytes("VmRSS")
    if not reset_peak():
        before = resource.getrusage(resource.RUSAGE_SELF).ru_maxrss
    answers = call()
    peak = kilobytes("VmHWM") - before
    cells = [peak / 1024]
    if kind == "many":
        hits = sum(len(a) for a in answers)
        held = kilobytes("VmRSS") - before
        del answers
        gc.collect()
        one_by_one = [indexed.resolve_anywhere(t) for t in texts]
        alone = kilobytes("VmRSS") - before
        del one_by_one
        cells += [held / 1024, alone / 1024, hits]
    print(" ".join(f"{c:.1f}" for c in cells), flush=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--words", default="32000,100000,1000000", help="prose lengths in words")
    parser.add_argument("--id-words", default="100000", help="lengths of the text dense with ids")
    parser.add_argument("--lower-words", default="", help="lengths of the prose in small letters")
    parser.add_argument("--list-words", default="", help="lengths of the text naming list elements")
    parser.add_argument("--many", type=int, default=10000, help="texts of 30 words in one _many call (0: none)")
    parser.add_argument("--threads", help="KORRIMEL_NUM_THREADS for the calls (the default when not given)")
    parser.add_argument("--build", help=argparse.SUPPRESS)
    parser.add_argument("--child", nargs=4, help=argparse.SUPPRESS)
    args = parser.parse_args()
    if args.threads:
        os.environ["KORRIMEL_NUM_THREADS"] = args.threads
    if args.build:
        build(args.build)
        return
    if args.child:
        path, kind, words, count = args.child
        measure(path, kind, int(words), int(count))
        return
    runs = [("prose", int(w), 1) for w in args.words.split(",") if w]
    runs += [("ids", int(w), 1) for w in args.id_words.split(",") if w]
    runs += [("lower", int(w), 1) for w in args.lower_words.split(",") if w]
    runs += [("lists", int(w), 1) for w in args.list_words.split(",") if w]
    if args.many:
        runs.append(("many", 30, args.many))
    with tempfile.TemporaryDirectory() as scratch:
        path = str(Path(scratch) / "sales.kcat")
        # Built in a process of its own, so that its peak weighs on no measure.
        subprocess.run([sys.executable, __file__, "--build", path], check=True)
        print(f"catalog: span_cost.py's sales catalog and {TICKETS} tickets; "
              f"KORRIMEL_NUM_THREADS={os.environ.get('KORRIMEL_NUM_THREADS', 'default')}")
        print(f"{'text':>6}{'words':>10}{'texts':>7}{'peak MB':>10}   (many: answers held MB, "
              "the same answers made one by one MB, hits)")
        for kind, words, count in runs:
            out = subprocess.run([sys.executable, __file__, "--child", path, kind, str(words), str(count)],
                                 check=True, capture_output=True, text=True).stdout.split()
            rest = "   " + " ".join(out[1:]) if len(out) > 1 else ""
            print(f"{kind:>6}{words:>10}{count:>7}{float(out[0]):>10.1f}{rest}", flush=True)


if __name__ == "__main__":
    main()
