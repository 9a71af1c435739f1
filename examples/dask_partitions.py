"""Resolving a column of a Dask dataframe on a cluster of worker processes.

Neither class pickles, so the catalog travels as its snapshot bytes: scattered to every worker
once, rebuilt with `from_bytes` once per worker process (by the first partition that needs it),
then every partition resolves its texts there with `resolve_many`. A Spark job does the same with
a broadcast variable. Run it as a script to resolve a few texts on a local cluster of two workers.
"""
import threading

import dask.dataframe as dd
import pandas as pd
from dask.distributed import Client, LocalCluster, get_worker

import korrimel
from worker_processes import small_catalog


def worker_catalog(data, key):
    """This worker's catalog for the snapshot scattered under `key`: read from `data` by the first
    task that asks, then kept on the worker for every later task."""
    worker = get_worker()
    # dict.setdefault is atomic, so the worker's task threads share one lock and one table.
    lock = worker.__dict__.setdefault("korrimel_lock", threading.Lock())
    with lock:
        catalogs = worker.__dict__.setdefault("korrimel_catalogs", {})
        if key not in catalogs:
            catalogs[key] = korrimel.DatasetCatalog.from_bytes(data)
        return catalogs[key]


def best_matches(catalog, texts):
    """(path, value) of each text's best candidate, (None, None) when the catalog abstains."""
    return [(found[0]["path"], found[0]["value"]) if found else (None, None)
            for found in catalog.resolve_many(texts)]


def resolve_partition(part, data, key, column):
    matches = best_matches(worker_catalog(data, key), list(part[column]))
    # Object columns keep None for a text the catalog abstains on.
    return part.assign(path=pd.Series([path for path, _ in matches], index=part.index, dtype=object),
                       value=pd.Series([value for _, value in matches], index=part.index,
                                       dtype=object))


def resolve_column(client, catalog, frame, column):
    """`frame` with the best match of each text of `column` in two more columns, path and value,
    resolved on the client's workers."""
    # One copy of the bytes on every worker; each task gets them from its own worker's memory.
    data = client.scatter(catalog.to_bytes(), broadcast=True)
    meta = frame._meta.assign(path=pd.Series(dtype=object), value=pd.Series(dtype=object))
    return frame.map_partitions(resolve_partition, data, data.key, column, meta=meta)


TEXTS = ["Germny", "Pariss", "Acme Corp", "Osaka", "Globex Inc", "Recif", "Zanzibar", "Brasil"]


if __name__ == "__main__":
    texts = dd.from_pandas(pd.DataFrame({"text": TEXTS}), npartitions=4)
    with LocalCluster(n_workers=2, processes=True, threads_per_worker=2,
                      dashboard_address=None) as cluster, Client(cluster) as client:
        print(resolve_column(client, small_catalog(), texts, "text").compute().to_string(index=False))
