"""What numbered titles cost a catalog: a catalog of film titles of which most end in a number from 2
to 20 ('Varnel Hush 7', 'Orvick Dawn XIII'), beside the same titles without their numbers.

Printed per catalog: the snapshot's bytes, the loaded catalog's estimated_memory_bytes and the
resident memory a fresh process gains by loading it; then, on the numbered catalog, ms per word of
resolve_anywhere (median of --repeats calls, one thread) on three texts of --words words: prose of
ordinary sentences, sentences naming numbered titles as stored, and the same sentences naming them
in the other numeral form ('Varnel Hush VII', 'Orvick Dawn 13').

Run:
  PYTHONPATH=build/release/bindings/python bench/.venv/bin/python bench/span_eval/numbered_titles.py
      [--titles 3000] [--words 2000] [--repeats 3]"""
import argparse
import os
import random
import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from span_cost import median_ms  # noqa: E402

ROMAN = ["I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII", "XIII", "XIV", "XV",
         "XVI", "XVII", "XVIII", "XIX", "XX"]
ONSETS = ["b", "c", "d", "f", "g", "h", "k", "l", "m", "n", "p", "r", "s", "t", "v", "z", "br", "dr",
          "gr", "kr", "pl", "st", "tr", "sk"]
VOWELS = ["a", "e", "i", "o", "u", "ai", "ea", "ou"]
CODAS = ["", "n", "r", "l", "s", "th", "nd", "rk", "sh", "x"]
SENTENCES = """we watched {title} last night and the ending was not what anyone expected
my brother keeps saying {title} is better than the first one in the series
the cinema down the road shows {title} again this weekend at eight
has anyone here seen {title} or should we pick something else tonight""".splitlines()
PLAIN = """the meeting ran long and we did not get through the whole list of topics
next quarter the team wants to spend less time on manual checks and more on planning
everyone agreed that the weekly report should be shorter and easier to read
we still have to decide who will take over the accounts while the manager is away""".splitlines()


def word(rng):
    return "".join(rng.choice(ONSETS) + rng.choice(VOWELS) + rng.choice(CODAS)
                   for _ in range(rng.choice((2, 2, 3)))).capitalize()


def titles(count, seed=7):
    """(stem, number or None, numeral written in Roman capitals) for `count` distinct stems."""
    rng = random.Random(seed)
    stems = set()
    while len(stems) < count:
        stems.add(f"{word(rng)} {word(rng)}")
    out = []
    for stem in sorted(stems):
        number = rng.randrange(2, 21) if rng.random() < 0.8 else None
        out.append((stem, number, rng.random() < 0.5))
    return out


def written(stem, number, roman):
    if number is None:
        return stem
    return f"{stem} {ROMAN[number - 1] if roman else number}"


def text(entries, words, rng, other_form):
    out = []
    while len(out) < words:
        stem, number, roman = rng.choice([e for e in entries[:500] if e[1] is not None])
        out.extend(rng.choice(SENTENCES).format(
            title=written(stem, number, not roman if other_form else roman)).split())
    return " ".join(out[:words])


def prose(words, rng):
    out = []
    while len(out) < words:
        out.extend(rng.choice(PLAIN).split())
    return " ".join(out[:words])


def loaded_rss_kb(path):
    """Resident memory a fresh process gains by loading the snapshot at `path`, in KB."""
    child = ("import korrimel, sys\n"
             "def rss():\n"
             "    for line in open('/proc/self/status'):\n"
             "        if line.startswith('VmRSS:'): return int(line.split()[1])\n"
             "before = rss(); c = korrimel.DatasetCatalog.load(sys.argv[1]); print(rss() - before)\n")
    out = subprocess.run([sys.executable, "-c", child, str(path)], check=True, capture_output=True, text=True)
    return int(out.stdout.strip())


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--titles", type=int, default=3000, help="how many titles the catalog holds")
    parser.add_argument("--words", type=int, default=2000, help="words of each text")
    parser.add_argument("--repeats", type=int, default=3, help="calls per text; the median counts")
    args = parser.parse_args()
    os.environ.setdefault("KORRIMEL_NUM_THREADS", "1")
    import korrimel

    entries = titles(args.titles)
    with tempfile.TemporaryDirectory() as scratch:
        catalogs = {
            "numbered": [{"title": written(*e)} for e in entries],
            "without numbers": [{"title": e[0]} for e in entries],
        }
        numbered = None
        for name, rows in catalogs.items():
            catalog = korrimel.index_records(rows, table_name="films")
            path = Path(scratch) / f"{name.replace(' ', '_')}.kcat"
            catalog.save(str(path))
            print(f"{name}: {path.stat().st_size} snapshot bytes, "
                  f"{catalog.estimated_memory_bytes()} estimated memory bytes, "
                  f"{loaded_rss_kb(path)} KB resident on load")
            if numbered is None:
                numbered = catalog
        rng = random.Random(11)
        texts = {
            "prose": prose(args.words, rng),
            "titles as stored": text(entries, args.words, rng, other_form=False),
            "titles in the other numeral form": text(entries, args.words, rng, other_form=True),
        }
        for label, body in texts.items():
            ms = median_ms(lambda: numbered.resolve_anywhere(body), args.repeats)
            print(f"{label}: {ms / args.words:.3f} ms/word")


if __name__ == "__main__":
    main()
