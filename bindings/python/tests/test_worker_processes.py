"""The worker-process example: answers resolved from snapshot bytes in other processes equal the
parent's own."""
import pathlib
import sys
import warnings

import pytest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[3] / "examples"))
import worker_processes  # noqa: E402


# fork copies a parent that may have resolver worker threads; spawn starts clean.
@pytest.mark.parametrize("start_method", ["spawn", "fork"])
def test_workers_answer_like_the_parent(start_method):
    catalog, resolver = worker_processes.small_catalog(), worker_processes.small_resolver()
    texts = worker_processes.TEXTS
    expected = [(catalog.resolve(text), resolver.resolve(text)) for text in texts]
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", DeprecationWarning)
        answers = worker_processes.resolve_in_workers(catalog, resolver, texts,
                                                      start_method=start_method)
    assert answers == expected
    assert any(found for found, _ in answers) and any(named for _, named in answers)
