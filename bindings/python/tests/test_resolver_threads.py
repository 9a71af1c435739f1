"""Resolve calls from several Python threads on one resolver, while another thread builds
resolvers and snapshots: every answer equals the one a single thread gets."""
import random
import threading

from korrimel import EntityResolver

SYLLABLES = ["ka", "lo", "mer", "vin", "sa", "tor", "dé", "bri", "ul", "fen", "ga", "ro"]
SUFFIXES = ["Inc", "LLC", "GmbH", "Co"]


def vocabulary(rng):
    def word():
        return "".join(rng.choice(SYLLABLES) for _ in range(rng.randint(2, 3))).capitalize()

    values, aliases = [], {}
    for _ in range(1500):
        name = " ".join(word() for _ in range(rng.randint(1, 3)))
        if rng.random() < 0.1:
            name += f" AB-{rng.randint(1000, 1100)}"
        name += " " + rng.choice(SUFFIXES)
        values.append(name)
        if rng.random() < 0.2:
            aliases[name] = [f"{word()} {word()}"]
    return values, aliases


def queries_of(values, rng):
    queries = []
    for _ in range(60):
        text = list(rng.choice(values))
        at = rng.randrange(1, len(text) - 1)
        text[at] = rng.choice("xyzq")
        queries += ["".join(text), rng.choice(values), "AB-1050", "zzqx vvv"]
    return queries


def answers(resolver, queries):
    """Every resolve method, in one list."""
    priors = [{"value": queries[1], "score": 0.9}]
    out = [resolver.resolve_many(queries, top_n=3), resolver.resolve_many_response(queries, include_explanations=True)]
    for q in queries[:40]:
        out.append(resolver.resolve(q))
        out.append(resolver.resolve_response(q, include_explanations=True, min_raw_score=0.1))
        out.append(resolver.resolve_with_priors(q, priors, context_year=2000))
        out.append(resolver.resolve_anchor_token(q))
        out.append(resolver.resolve_anchor_token_response(q))
    return out


def run_together(workers):
    """Starts every worker at once; re-raises the first failure."""
    barrier = threading.Barrier(len(workers))
    failures = []

    def wrap(work):
        barrier.wait()
        try:
            work()
        except BaseException as e:  # noqa: BLE001 - handed back to the test
            failures.append(e)

    threads = [threading.Thread(target=wrap, args=(w,)) for w in workers]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    if failures:
        raise failures[0]


def test_threads_resolving_while_another_builds_and_snapshots(tmp_path):
    rng = random.Random(25)
    values, aliases = vocabulary(rng)
    queries = queries_of(values, rng)
    expected = answers(EntityResolver(values, aliases), queries)

    # A fresh resolver: its lazily built indexes are first needed by several threads at once.
    shared = EntityResolver(values, aliases)
    seen = [None] * 4

    def resolving(slot):
        def work():
            seen[slot] = answers(shared, queries)

        return work

    def building():
        for round_ in range(3):
            built = EntityResolver(values, aliases)
            copy = EntityResolver.from_bytes(built.to_bytes())
            path = tmp_path / f"resolver-{round_}.bin"
            shared.save(path)
            loaded = EntityResolver.load(path)
            for resolver in (built, copy, loaded):
                assert resolver.resolve_many(queries[:20], top_n=3) == expected[0][:20]

    run_together([resolving(i) for i in range(4)] + [building])
    for got in seen:
        assert got == expected
