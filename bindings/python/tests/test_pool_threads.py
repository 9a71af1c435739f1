"""The worker pool changes no answer: every resolve method of both classes gives exactly the same
results, errors included, with KORRIMEL_NUM_THREADS=1 (no worker thread) and =4. The pool is sized
once per process, so each setting runs in its own interpreter; a forked child gets a pool of its
own."""
import os
import pickle
import random
import subprocess
import sys
import warnings

import korrimel
from korrimel import EntityResolver
from test_catalog_threads import answers as catalog_answers
from test_catalog_threads import shop, texts_of
from test_resolver_threads import answers as resolver_answers
from test_resolver_threads import queries_of, vocabulary

TESTS = os.path.dirname(os.path.abspath(__file__))


def outcome(call):
    """What a call gives back, or its exception's type and text."""
    try:
        return call()
    except Exception as e:  # noqa: BLE001 - compared as data
        return (type(e).__name__, str(e))


def every_answer():
    """Every resolve method of both classes, on a resolver and a catalog big enough that the
    queries of a batch, the fields of a resolution and the spans of a group are split up."""
    rng = random.Random(29)
    values, aliases = vocabulary(rng)
    queries = queries_of(values, rng)
    resolver = EntityResolver.from_records(
        [{"value": v, "aliases": aliases.get(v, []), "p": rng.random()} for v in values], prior_key="p")
    out = resolver_answers(resolver, queries)
    out.append(resolver.resolve_many_response(queries, priors=[(values[3], 0.8)], context_year=1999))
    out.append(outcome(lambda: resolver.resolve_many_response(queries, priors=[(values[3], 0.8)],
                                                              raw_score_margin=-1.0)))

    catalog, fields = shop(rng, scale=4)
    texts = texts_of(fields, rng)[:90]
    out += catalog_answers(catalog, fields, texts)
    out.append(catalog.resolve_anywhere_many(texts[:30], table="orders", max_span_tokens=3, top_n=7))
    # The stored priors fail the margin: the first text fails, and so does every span search.
    for method in ("resolve_many", "resolve_many_response", "resolve_anywhere_many"):
        out.append(outcome(lambda m=method: getattr(catalog, m)(["", *texts[:20]], raw_score_margin=-1.0)))
    out.append(outcome(lambda: catalog.resolve_anywhere(texts[5], max_raw_score_boost=-1.0)))
    return out


def dump():
    sys.stdout.buffer.write(pickle.dumps(every_answer()))


def answers_with_threads(threads):
    # The child imports this module, and the same korrimel as this process.
    path = os.pathsep.join([TESTS, os.path.dirname(os.path.abspath(korrimel.__file__))])
    env = dict(os.environ, KORRIMEL_NUM_THREADS=str(threads), PYTHONPATH=path)
    run = subprocess.run([sys.executable, "-c", "import test_pool_threads as t; t.dump()"], env=env,
                         capture_output=True, check=False)
    assert run.returncode == 0, run.stderr.decode()
    return pickle.loads(run.stdout)


def test_answers_are_the_same_with_and_without_worker_threads():
    alone = answers_with_threads(1)
    assert alone == answers_with_threads(4)
    errors = [a for a in alone if isinstance(a, tuple)]
    assert len(errors) == 5 and all(kind == "ValueError" for kind, _ in errors)
    assert alone[-2] == ("ValueError", "raw_score_margin must be a finite non-negative number")


def test_a_forked_child_resolves_on_a_pool_of_its_own():
    rng = random.Random(3)
    values, aliases = vocabulary(rng)
    resolver = EntityResolver(values, aliases)
    queries = queries_of(values, rng)
    expected = resolver.resolve_many(queries)  # the parent's pool is running now
    read, write = os.pipe()
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", DeprecationWarning)  # the pool's threads: not Python's
        pid = os.fork()
    if pid == 0:
        code = 1
        try:
            os.close(read)
            with os.fdopen(write, "wb") as out:
                out.write(pickle.dumps(resolver.resolve_many(queries)))
            code = 0
        finally:
            os._exit(code)
    os.close(write)
    with os.fdopen(read, "rb") as source:
        got = source.read()
    _, status = os.waitpid(pid, 0)
    assert status == 0
    assert pickle.loads(got) == expected
