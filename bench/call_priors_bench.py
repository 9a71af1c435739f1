"""Batch calls with priors of their own: DatasetCatalog.resolve_many and resolve_anywhere_many, and
EntityResolver.resolve_many_response, each over the same texts with and without a list of call
priors, so that what a call spends on its priors shows as the difference. The catalog is the
records catalog of catalog_python_bench.py (index_records over 20,000 rows of 10 name columns with
5,000 distinct multi-word names each); the texts are 1,000 values, half with a one-letter typo, and
the sentences 100 of 20 words naming one value each. The priors are values drawn from every column
with scores between 0 and 1. Each figure is the best of --repeat runs, in milliseconds.

Run: PYTHONPATH=<build>/bindings/python python bench/call_priors_bench.py
     [--priors N ...] [--texts N] [--sentences N] [--repeat N]"""
import argparse
import random
import time

import korrimel

from catalog_names import catalog_columns, catalog_records, filler_words, typo


def best_of(repeat, fn):
    best = None
    for _ in range(repeat):
        start = time.perf_counter()
        fn()
        elapsed = time.perf_counter() - start
        best = elapsed if best is None else min(best, elapsed)
    return best * 1e3


def sentence(value, fillers, rng, words=20):
    around = [rng.choice(fillers) for _ in range(words - len(value.split()))]
    at = rng.randrange(len(around) + 1)
    return " ".join(around[:at] + [value] + around[at:])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--priors", type=int, nargs="*", default=[100, 10000], help="call prior counts")
    parser.add_argument("--texts", type=int, default=1000)
    parser.add_argument("--sentences", type=int, default=100)
    parser.add_argument("--repeat", type=int, default=5)
    args = parser.parse_args()
    rng = random.Random(17)
    columns = catalog_columns()
    values = [v for _, column in columns for v in column]
    catalog = korrimel.index_records(catalog_records(columns))
    resolver = korrimel.EntityResolver(sorted(set(values)))
    intended = [rng.choice(values) for _ in range(args.texts)]
    texts = [typo(v, rng) if i % 2 else v for i, v in enumerate(intended)]
    fillers = filler_words()
    sentences = [sentence(rng.choice(values), fillers, rng) for _ in range(args.sentences)]
    # The lazily built indexes of every field, before timing.
    catalog.resolve_many(texts)
    resolver.resolve_many(texts)
    calls = [
        (f"DatasetCatalog.resolve_many x{len(texts)}", catalog.resolve_many, texts),
        (f"DatasetCatalog.resolve_anywhere_many x{len(sentences)}", catalog.resolve_anywhere_many, sentences),
        (f"EntityResolver.resolve_many_response x{len(texts)}", resolver.resolve_many_response, texts),
    ]
    print(f"{len(values)} values; best of {args.repeat} runs, ms")
    for name, call, items in calls:
        figures = [f"no priors {best_of(args.repeat, lambda: call(items)):9.1f}"]
        for count in args.priors:
            priors = [(rng.choice(values), rng.random()) for _ in range(count)]
            figures.append(f"{count} priors {best_of(args.repeat, lambda: call(items, priors=priors)):9.1f}")
        print(f"{name:<44} " + " | ".join(figures))


if __name__ == "__main__":
    main()
