"""The Dask example: a dataframe column resolved in partitions on a local cluster of two worker
processes, from snapshot bytes scattered once, answers as the catalog does in this process."""
import pathlib
import sys

import pytest

pytest.importorskip("dask.dataframe")
pytest.importorskip("dask.distributed")

import dask.dataframe as dd  # noqa: E402
import pandas as pd  # noqa: E402
from dask.distributed import Client, LocalCluster  # noqa: E402

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[3] / "examples"))
import dask_partitions  # noqa: E402


@pytest.fixture(scope="module")
def client():
    with LocalCluster(n_workers=2, processes=True, threads_per_worker=2,
                      dashboard_address=None) as cluster, Client(cluster) as client:
        yield client


def test_partitions_resolve_like_one_process(client):
    catalog = dask_partitions.small_catalog()
    # More partitions than workers, so a worker resolves several with the catalog it read once.
    texts = dask_partitions.TEXTS * 3
    frame = dd.from_pandas(pd.DataFrame({"text": texts, "row": range(len(texts))}), npartitions=6)
    result = dask_partitions.resolve_column(client, catalog, frame, "text").compute()
    expected = dask_partitions.best_matches(catalog, texts)
    assert list(result["row"]) == list(range(len(texts)))
    assert list(zip(result["path"], result["value"])) == expected
    assert (None, None) in expected and ("records.country", "Germany") in expected
    # Every worker that resolved holds one catalog, read from the one scattered snapshot.
    held = client.run(lambda dask_worker: len(getattr(dask_worker, "korrimel_catalogs", {})))
    assert sorted(held.values()) in ([1, 1], [0, 1])
