import json
import sqlite3
import struct

import pytest

# The builders' default settings, as a catalog snapshot stores them.
DEFAULT_CONFIG = {
    "sample_limit": 1000, "resolver_sample_limit": 25000, "min_distinct_values": 1,
    "category_distinct_threshold": 64, "high_cardinality_threshold": 10000, "max_avg_tokens": 8.0,
    "max_avg_chars": 80.0, "code_like_ratio_threshold": 0.6, "identifier_like_ratio_threshold": 0.8,
    "location_like_ratio_threshold": 0.8, "entity_like_ratio_threshold": 0.6,
    "person_like_ratio_threshold": 0.8, "named_thing_like_ratio_threshold": 0.75,
    "alias_mining_distinct_threshold": 256, "continue_on_sample_error": True,
}


def catalog_snapshot(tables=(), resolvers=(), version=1):
    """Catalog snapshot bytes: version, the catalog JSON, then each stored resolver's bytes."""
    text = json.dumps({"tables": list(tables), "config": DEFAULT_CONFIG}).encode()
    out = struct.pack("<IQ", version, len(text)) + text + struct.pack("<Q", len(resolvers))
    for blob in resolvers:
        out += struct.pack("<Q", len(blob)) + blob
    return out


def make_sqlite(path, schema, inserts=()):
    """Makes the SQLite database at `path`: runs the statements of `schema`, then each
    (statement, rows) of `inserts` over its rows, and commits. Returns `path`."""
    db = sqlite3.connect(path)
    try:
        db.executescript(schema)
        for statement, rows in inserts:
            db.executemany(statement, rows)
        db.commit()
    finally:
        db.close()
    return path


def call_resolve_family(catalog, method, text, *args, **kwargs):
    """A member of a DatasetCatalog resolve family (resolve..., resolve_anywhere...) by name, with one
    text and the other arguments as given: its candidate lists, one per text, whatever the member's
    result shape."""
    many = "_many" in method
    result = getattr(catalog, method)([text] if many else text, *args, **kwargs)
    results = result if many else [result]
    return [r["candidates"] for r in results] if method.endswith("_response") else results


@pytest.fixture
def empty_snapshot():
    return catalog_snapshot()


def confidence_of(catalog, text, value):
    """The highest confidence resolve_anywhere gives `value` in `text`, None where it is no hit."""
    found = [h["confidence"] for h in catalog.resolve_anywhere(text) if h["value"] == value]
    return max(found) if found else None


def catalog_json(catalog):
    """The catalog record a catalog's snapshot holds, read back from its JSON."""
    data = catalog.to_bytes()
    version, length = struct.unpack_from("<IQ", data)
    assert version == 1
    return json.loads(data[12:12 + length])


def field_of(catalog, table, name):
    record = catalog_json(catalog)
    return next(f for t in record["tables"] if t["name"] == table for f in t["fields"] if f["name"] == name)


@pytest.fixture
def fed_fifo(tmp_path):
    """A named pipe fed by a writer thread: the first reader to open it gets the bytes given, then
    end of file. Every later open meets a writer that closes at once, so code that opens the pipe a
    second time sees an empty input and fails instead of waiting forever for a writer."""
    import os
    import threading

    if not hasattr(os, "mkfifo"):
        pytest.skip("named pipes need a POSIX system")
    stop = threading.Event()
    feeders = []

    def make(data, name="pipe.csv"):
        path = tmp_path / name
        os.mkfifo(path)

        def feed():
            first = True
            while not stop.is_set():
                fd = os.open(path, os.O_WRONLY)
                try:
                    if first and not stop.is_set():
                        os.write(fd, data)  # smaller than a pipe's buffer: one write
                except BrokenPipeError:
                    pass
                finally:
                    os.close(fd)
                first = False

        thread = threading.Thread(target=feed, daemon=True)
        thread.start()
        feeders.append((path, thread))
        return path

    yield make
    stop.set()
    for path, thread in feeders:
        # The writer may be waiting in open() for a reader: give it one until it has left.
        while thread.is_alive():
            os.close(os.open(path, os.O_RDONLY | os.O_NONBLOCK))
            thread.join(0.01)
