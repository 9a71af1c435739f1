"""EntityResolver from Python: construction, exact and fuzzy resolve, resolve_many, snapshots and
memory over a synthetic vocabulary (2-5 word names with legal suffixes, codes, years, aliases,
~1% repeated texts), and fuzzy queries per second from 1 and 4 Python threads sharing one resolver.

Side by side in the same run, for the same fuzzy queries (one or two edits) on the same names:
resolve_many of 1,000 of them against a Python loop of resolve, and a symspellpy lookup
(SymSpell(max_dictionary_edit_distance=2), every name one dictionary term with its count,
lookup(query, Verbosity.CLOSEST, max_edit_distance=2)). A multi-word name is one term, as a user
would look up a whole name; lookup_compound would split the query into words, which no single
name is made of. Names keep their case on both sides. Both report how often their first answer is
the intended name.

Run (`make bench-python` makes bench/.venv with rapidfuzz and symspellpy and runs this):
  PYTHONPATH=build/bench/bindings/python bench/.venv/bin/python bench/resolver_bench.py [N] [--million]
N is the number of names (100,000 by default); --million is N = 1,000,000."""
import argparse
import gc
import json
import os
import random
import statistics
import subprocess
import sys
import tempfile
import threading
import time

import korrimel
from symspellpy import SymSpell, Verbosity

SYLLABLES = ["ka", "lo", "mer", "vin", "sa", "tor", "de", "bri", "ul", "fen", "ga", "ro", "nis",
             "pa", "qua", "zel", "ben", "cor", "dal", "mi", "str", "on", "wes", "ix"]
COMMON = ["Global", "International", "Trading", "Holdings", "Group", "Services", "Systems", "National"]
SUFFIXES = ["Inc", "LLC", "Ltd", "GmbH", "Corp", "PLC", "Co"]


def vocabulary(n, rng):
    def word():
        return "".join(rng.choice(SYLLABLES) for _ in range(rng.randint(2, 4))).capitalize()

    values, aliases = [], {}
    for i in range(n):
        if i > 100 and rng.random() < 0.01:
            values.append(values[rng.randrange(i)])
            continue
        words = [rng.choice(COMMON) if rng.random() < 0.125 else word() for _ in range(rng.randint(2, 5))]
        roll = rng.randrange(10)
        if roll == 0:
            words.append(f"{rng.choice('ABCDEFGHIJ')}{rng.choice('KLMNOPQRST')}-{rng.randint(1000, 9999)}")
        elif roll == 1:
            words.append(str(rng.randint(1950, 2024)))
        words.append(rng.choice(SUFFIXES))
        name = " ".join(words)
        values.append(name)
        if rng.random() < 0.2:
            aliases[name] = [f"{word()} {word()}"]
    return values, aliases


def typo(text, rng):
    chars = list(text)
    for _ in range(rng.randint(1, 2)):
        at = rng.randrange(1, len(chars) - 1)
        op = rng.randrange(3)
        if op == 0:
            chars[at] = rng.choice("abcdefghijklmnopqrstuvwxyz")
        elif op == 1:
            del chars[at]
        else:
            chars.insert(at, rng.choice("abcdefghijklmnopqrstuvwxyz"))
    return "".join(chars)


def rss_bytes():
    with open("/proc/self/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) * 1024
    raise RuntimeError("no VmRSS in /proc/self/status")


def measure_in_child(args):
    """Runs this script with `args` in a fresh interpreter and returns the JSON it prints."""
    out = subprocess.run([sys.executable, __file__, *args], check=True, capture_output=True, text=True)
    return json.loads(out.stdout)


def child_built(n):
    """RSS growth of building the resolver, the names already made."""
    values, aliases = vocabulary(n, random.Random(20261214))
    gc.collect()
    before = rss_bytes()
    resolver = korrimel.EntityResolver(values, aliases)
    grown = rss_bytes() - before
    return {"rss": grown, "estimate": resolver.estimated_memory_bytes(), "len": resolver.len()}


def child_loaded(path, query):
    """RSS growth of from_bytes (its input freed), its time, and the first resolve after it."""
    gc.collect()
    before = rss_bytes()
    with open(path, "rb") as f:
        data = f.read()
    start = time.perf_counter()
    resolver = korrimel.EntityResolver.from_bytes(data)
    load = time.perf_counter() - start
    del data
    gc.collect()
    grown = rss_bytes() - before
    estimate = resolver.estimated_memory_bytes()
    start = time.perf_counter()
    resolver.resolve(query)
    first = time.perf_counter() - start
    return {"rss": grown, "estimate": estimate, "len": resolver.len(), "from_bytes": load,
            "first_query": first, "rss_after_first": rss_bytes() - before,
            "estimate_after_first": resolver.estimated_memory_bytes()}


def percentiles(samples):
    samples = sorted(samples)
    return samples[len(samples) // 2], samples[int(len(samples) * 0.99)]


def queries_per_second(resolver, queries, threads):
    """Every thread resolves its share of the queries; all start together."""
    shares = [queries[i::threads] for i in range(threads)]
    barrier = threading.Barrier(threads + 1)

    def work(share):
        barrier.wait()
        for q in share:
            resolver.resolve(q)

    workers = [threading.Thread(target=work, args=(share,)) for share in shares]
    for w in workers:
        w.start()
    barrier.wait()
    start = time.perf_counter()
    for w in workers:
        w.join()
    return len(queries) / (time.perf_counter() - start)


def symspell_side(values, queries, intended):
    """Build seconds, lookup p50 in seconds, and first answers that are the intended name."""
    start = time.perf_counter()
    symspell = SymSpell(max_dictionary_edit_distance=2)
    for value in values:
        symspell.create_dictionary_entry(value, 1)
    build = time.perf_counter() - start
    times, hits = [], 0
    for q, v in zip(queries, intended):
        t = time.perf_counter()
        found = symspell.lookup(q, Verbosity.CLOSEST, max_edit_distance=2)
        times.append(time.perf_counter() - t)
        hits += bool(found) and found[0].term == v
    return build, percentiles(times)[0], hits


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("n", nargs="?", type=int, default=100_000, help="number of names")
    parser.add_argument("--million", action="store_true", help="1,000,000 names")
    parser.add_argument("--child-built", action="store_true", help=argparse.SUPPRESS)
    parser.add_argument("--child-loaded", nargs=2, metavar=("SNAPSHOT", "QUERY"), help=argparse.SUPPRESS)
    args = parser.parse_args()
    n = 1_000_000 if args.million else args.n
    if args.child_built or args.child_loaded:
        result = child_built(n) if args.child_built else child_loaded(*args.child_loaded)
        print(json.dumps(result))
        return
    rng = random.Random(20261214)
    values, aliases = vocabulary(n, rng)

    start = time.perf_counter()
    resolver = korrimel.EntityResolver(values, aliases)
    build = time.perf_counter() - start
    memory_built = resolver.estimated_memory_bytes()  # before the first query builds the variant index

    exact = [rng.choice(values) for _ in range(2000)]
    intended = [rng.choice(values) for _ in range(1000)]
    fuzzy = [typo(v, rng) for v in intended]
    resolver.resolve(fuzzy[0])  # builds the variant index once

    start = time.perf_counter()
    for q in exact:
        resolver.resolve(q)
    exact_per_call = (time.perf_counter() - start) / len(exact)
    exact_times = []
    for q in exact:
        t = time.perf_counter()
        resolver.resolve(q)
        exact_times.append(time.perf_counter() - t)
    exact_p50, exact_p99 = percentiles(exact_times)

    start = time.perf_counter()
    resolver.resolve_many(exact)
    many_per_query = (time.perf_counter() - start) / len(exact)

    fuzzy_times, fuzzy_hits = [], 0
    for q, v in zip(fuzzy, intended):
        t = time.perf_counter()
        found = resolver.resolve(q)
        fuzzy_times.append(time.perf_counter() - t)
        fuzzy_hits += bool(found) and found[0]["name"] == v
    fuzzy_p50, fuzzy_p99 = percentiles(fuzzy_times)

    start = time.perf_counter()
    looped = [resolver.resolve(q) for q in fuzzy]
    fuzzy_loop = time.perf_counter() - start
    start = time.perf_counter()
    many = resolver.resolve_many(fuzzy)
    fuzzy_many = time.perf_counter() - start
    symspell_build, symspell_p50, symspell_hits = symspell_side(values, fuzzy, intended)

    one_thread = queries_per_second(resolver, fuzzy, 1)
    four_threads = queries_per_second(resolver, fuzzy, 4)

    to_bytes_times = []
    for _ in range(5):
        t = time.perf_counter()
        data = resolver.to_bytes()
        to_bytes_times.append(time.perf_counter() - t)
    start = time.perf_counter()
    korrimel.EntityResolver.from_bytes(data)
    from_bytes = time.perf_counter() - start

    memory = resolver.estimated_memory_bytes()
    with tempfile.NamedTemporaryFile(suffix=".snapshot") as snapshot:
        snapshot.write(data)
        snapshot.flush()
        snapshot_size = len(data)
        del data
        built = measure_in_child([str(n), "--child-built"])
        loaded = measure_in_child([str(n), "--child-loaded", snapshot.name, fuzzy[0]])
    print(f"values: {n}  (indexed: {resolver.len()})")
    print(f"construction:          {build:8.3f} s")
    print(f"resolve exact hit:     {exact_per_call * 1e6:8.2f} us/call; "
          f"p50 {exact_p50 * 1e6:.2f} us, p99 {exact_p99 * 1e6:.2f} us")
    print(f"resolve_many exact:    {many_per_query * 1e6:8.2f} us/query")
    print(f"resolve fuzzy:   p50 {fuzzy_p50 * 1e3:8.3f} ms, p99 {fuzzy_p99 * 1e3:.3f} ms "
          f"(first answer intended {fuzzy_hits}/{len(fuzzy)})")
    print(f"symspellpy lookup: p50 {symspell_p50 * 1e3:8.3f} ms  (first answer intended {symspell_hits}/{len(fuzzy)}; "
          f"built in {symspell_build:.1f} s); korrimel p50 is {fuzzy_p50 / symspell_p50:.2f}x its time")
    print(f"resolve_many fuzzy x{len(fuzzy)}: {fuzzy_many * 1e3:8.1f} ms | loop of resolve {fuzzy_loop * 1e3:.1f} ms | "
          f"{fuzzy_loop / fuzzy_many:.2f}x  (same answers: {'yes' if many == looped else 'NO'})")
    print(f"fuzzy queries/s:       {one_thread:8.0f} on 1 thread, {four_threads:.0f} on 4 threads "
          f"({four_threads / one_thread:.2f}x; {os.cpu_count()} cores)")
    print(f"to_bytes size:         {snapshot_size / 1e6:8.1f} MB")
    print(f"to_bytes:              {statistics.median(to_bytes_times):8.3f} s      (median of 5)")
    print(f"from_bytes:            {from_bytes:8.3f} s")
    print(f"estimated memory:      {memory_built / resolver.len():8.0f} bytes/value as built, "
          f"{memory / resolver.len():.0f} with the variant index")
    print("fresh processes, bytes/value:  RSS growth  estimate  estimate/RSS")
    for label, m in [("built", built), ("from_bytes", loaded)]:
        print(f"  {label:<12}                 {m['rss'] / m['len']:8.0f}  {m['estimate'] / m['len']:8.0f}  "
              f"{m['estimate'] / m['rss']:8.2f}")
    print(f"  after the first query        {loaded['rss_after_first'] / loaded['len']:8.0f}  "
          f"{loaded['estimate_after_first'] / loaded['len']:8.0f}  "
          f"{loaded['estimate_after_first'] / loaded['rss_after_first']:8.2f}")
    print(f"from_bytes (fresh):    {loaded['from_bytes']:8.3f} s")
    print(f"first query after it:  {loaded['first_query'] * 1e3:8.1f} ms")


if __name__ == "__main__":
    main()
