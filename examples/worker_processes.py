"""Resolving in worker processes: neither class pickles, so ship the snapshot bytes.

`to_bytes()` once in the parent, `from_bytes()` once in each worker (a pool initializer), then every
task resolves against the worker's own copy. The same bytes serve a Dask or Spark cluster: broadcast
them and rebuild once per worker (examples/dask_partitions.py does it with Dask).
"""
import multiprocessing

import korrimel

# One copy per worker process, built once by the pool initializer.
_catalog = None
_resolver = None


def _load(catalog_bytes, resolver_bytes):
    global _catalog, _resolver
    _catalog = korrimel.DatasetCatalog.from_bytes(catalog_bytes)
    _resolver = korrimel.EntityResolver.from_bytes(resolver_bytes)


def _resolve(text):
    return _catalog.resolve(text), _resolver.resolve(text)


def resolve_in_workers(catalog, resolver, texts, processes=2, start_method="spawn"):
    """Each text's (catalog.resolve, resolver.resolve) answers, computed in worker processes."""
    context = multiprocessing.get_context(start_method)
    setup = (catalog.to_bytes(), resolver.to_bytes())
    with context.Pool(processes, initializer=_load, initargs=setup) as pool:
        return pool.map(_resolve, texts)


def small_catalog():
    return korrimel.index_records([
        {"country": "Germany", "city": "Berlin", "company": "Acme Corporation"},
        {"country": "France", "city": "Paris", "company": "Globex Incorporated"},
        {"country": "Japan", "city": "Osaka", "company": "Initech"},
        {"country": "Brazil", "city": "Recife", "company": "Umbrella Corporation"},
    ])


def small_resolver():
    return korrimel.EntityResolver(["International Business Machines", "New York City", "Marseille"],
                                   {"New York City": ["NYC", "Big Apple"]})


TEXTS = ["Germny", "Pariss", "Acme Corp", "Marsielle", "NYC", "IBM", "Zanzibar"]

if __name__ == "__main__":
    catalog, resolver = small_catalog(), small_resolver()
    for text, (found, named) in zip(TEXTS, resolve_in_workers(catalog, resolver, TEXTS)):
        value = f"{found[0]['path']} = {found[0]['value']!r}" if found else "nothing"
        name = named[0]["name"] if named else "nothing"
        print(f"{text!r:12} catalog: {value:40} resolver: {name}")
