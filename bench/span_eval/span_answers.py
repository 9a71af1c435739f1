"""Every answer resolve_anywhere gives on a fixed set of texts, written one line per call, so that two
builds can be compared answer for answer (cmp or diff of the two files): a change meant to leave the
answers alone leaves the files byte-identical.

The texts:
- every question of question_set.py (seed 35) on its catalog of groups.py, at top_n 50 and at
  max_span_tokens 3;
- per catalog, all its questions joined into one long text, as written and in small letters;
- on span_memory.py's catalog (span_cost.py's sales catalog and its tickets): prose of 1,500 and
  6,000 words, in small letters and in capitals, the same prose dense with ticket numbers, and 200
  texts of 30 words through resolve_anywhere_many.

Each line is the repr of (label, the text's SHA-1 prefix, the candidate dicts).

Run:
  PYTHONPATH=build/release/bindings/python bench/.venv/bin/python bench/span_eval/span_answers.py OUT
      [--only questions|long]"""
import argparse
import hashlib
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import groups  # noqa: E402
import question_set  # noqa: E402
import span_memory  # noqa: E402
from makers import write_all  # noqa: E402


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("out", help="the file the answers are written to")
    parser.add_argument("--only", choices=["questions", "long"], help="one of the two sets of texts")
    args = parser.parse_args()
    import korrimel

    with open(args.out, "w") as out:
        def write(label, text, answer):
            out.write(repr((label, hashlib.sha1(text.encode()).hexdigest()[:12], answer)) + "\n")

        with tempfile.TemporaryDirectory() as scratch:
            if args.only in (None, "questions"):
                every = groups.catalogs(35)
                questions = question_set.questions(every, 35, 2)
                paths = write_all(every, scratch)
                indexed = {name: korrimel.index_sqlite(str(path)) for name, path in paths.items()}
                for q in questions:
                    catalog = indexed[q.catalog]
                    write(q.catalog, q.text, catalog.resolve_anywhere(q.text, top_n=50))
                    write(q.catalog + "/3", q.text, catalog.resolve_anywhere(q.text, max_span_tokens=3))
                for name, catalog in indexed.items():
                    text = " ".join(q.text for q in questions if q.catalog == name)
                    write(name + "/joined", text, catalog.resolve_anywhere(text, top_n=50))
                    write(name + "/joined-lower", text, catalog.resolve_anywhere(text.lower(), top_n=50))
            if args.only in (None, "long"):
                path = str(Path(scratch) / "sales.kcat")
                span_memory.build(path)
                catalog = korrimel.DatasetCatalog.load(path)
                for words in (1500, 6000):
                    text = span_memory.prose(words, 7)
                    write("prose", text, catalog.resolve_anywhere(text, top_n=50))
                    write("lower", text, catalog.resolve_anywhere(text.lower(), top_n=50))
                    write("upper3", text, catalog.resolve_anywhere(text.upper(), top_n=50, max_span_tokens=3))
                    text = span_memory.with_ids(words, 7)
                    write("ids", text, catalog.resolve_anywhere(text, top_n=50))
                    write("ids-lower", text, catalog.resolve_anywhere(text.lower(), top_n=50))
                many = [span_memory.prose(30, seed) for seed in range(200)]
                for text, answer in zip(many, catalog.resolve_anywhere_many(many, top_n=50)):
                    write("many", text, answer)


if __name__ == "__main__":
    main()
