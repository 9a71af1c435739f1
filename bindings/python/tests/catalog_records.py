"""Hand-made catalog snapshots: every figure of a field chosen by the test."""
import struct

from conftest import catalog_snapshot
from korrimel import DatasetCatalog, EntityResolver


def stored_resolver(table, field, values):
    """A stored field resolver over `values`, in the versioned form that names its field."""
    records = [{"value": v, "p": 1.0} for v in values]
    data = EntityResolver.from_records(records, prior_key="p").to_bytes()
    assert data[4:6] == b"\0\0"  # written with no names

    def name(text):
        return b"\1" + struct.pack("<Q", len(text.encode())) + text.encode()
    return data[:4] + name(table) + name(field) + data[6:]


def field_record(table, name, *, resolvable=True, semantic_type="EntityName", total=None, sampled=2,
                 truncated=False, high_cardinality=False, values=(), value_aliases=(), reasons=(),
                 sample_error=None, foreign_key=None):
    coverage = {"sample_limit": 1000, "sampled_distinct_values": sampled, "truncated": truncated}
    if total is not None:
        coverage["total_distinct_values"] = total
    record = {
        "table": table, "name": name, "data_type": "TEXT", "is_nullable": True, "is_primary_key": False,
        "is_foreign_key": foreign_key is not None, "foreign_key_ref": None, "semantic_type": semantic_type,
        "eligibility": {"resolvable": resolvable, "score": 0.8 if resolvable else 0.0, "reasons": list(reasons)},
        "stats": {"sampled_distinct_values": sampled, "sampled_value_row_count": 7, "row_count": 9,
                  "null_rate": 0.25, "truncated": truncated, "high_cardinality": high_cardinality,
                  "avg_chars": 5.5, "min_chars": 4, "max_chars": 7, "avg_tokens": 1.0, "code_like_ratio": 0.5,
                  "empty_value_count": 1},
        "coverage": coverage,
        "value_counts": [{"value": v, "count": c} for v, c in values],
        "value_aliases": [{"value": v, "aliases": list(a)} for v, a in value_aliases],
    }
    if foreign_key is not None:
        record["foreign_key_ref"] = {"referenced_table": foreign_key[0], "referenced_column": foreign_key[1]}
    if sample_error is not None:
        record["sample_error"] = sample_error
    return record


def catalog_from(tables, resolvers=()):
    """A catalog object from table records ((name, [field records])) and stored resolvers."""
    data = catalog_snapshot([{"name": name, "fields": fields} for name, fields in tables],
                            [stored_resolver(*r) for r in resolvers])
    return DatasetCatalog.from_bytes(data)
