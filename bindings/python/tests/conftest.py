import json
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


def catalog_json(catalog):
    """The catalog record a catalog's snapshot holds, read back from its JSON."""
    data = catalog.to_bytes()
    version, length = struct.unpack_from("<IQ", data)
    assert version == 1
    return json.loads(data[12:12 + length])


def field_of(catalog, table, name):
    record = catalog_json(catalog)
    return next(f for t in record["tables"] if t["name"] == table for f in t["fields"] if f["name"] == name)
