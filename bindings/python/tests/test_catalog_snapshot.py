import os
import resource
import signal
import struct

import pytest

import korrimel
from conftest import catalog_snapshot, make_sqlite
from korrimel import DatasetCatalog, EntityResolver

COUNTS = ("table_count", "field_count", "resolver_field_count", "indexed_value_count",
          "persisted_value_count", "estimated_memory_bytes")


def counts(catalog):
    return {name: getattr(catalog, name)() for name in COUNTS}


def test_class_has_no_constructor_and_a_read_only_path(empty_snapshot):
    assert korrimel.__all__[:3] == ["__version__", "EntityResolver", "DatasetCatalog"]
    with pytest.raises(TypeError, match="^No constructor defined for DatasetCatalog$"):
        DatasetCatalog()
    with pytest.raises(TypeError):
        type("Sub", (DatasetCatalog,), {})
    catalog = DatasetCatalog.from_bytes(empty_snapshot)
    with pytest.raises(AttributeError):
        catalog.database_path = "x"
    assert DatasetCatalog.from_bytes.__text_signature__ == "(data)"
    assert DatasetCatalog.save.__text_signature__ == "($self, path)"
    with pytest.raises(TypeError):
        catalog.table_count(1)


def test_empty_catalog_round_trips_through_bytes_and_files(empty_snapshot, tmp_path):
    catalog = DatasetCatalog.from_bytes(empty_snapshot)
    assert counts(catalog) == dict.fromkeys(COUNTS, 0) | {"estimated_memory_bytes": 200}
    assert catalog.database_path is None
    data = catalog.to_bytes()
    assert type(data) is bytes and DatasetCatalog.from_bytes(data).to_bytes() == data

    class Data(bytes):
        pass

    assert counts(DatasetCatalog.from_bytes(Data(data))) == counts(catalog)
    for save, load in [("save", "load"), ("to_file", "from_file")]:
        target = tmp_path / f"{save}.bin"
        assert getattr(catalog, save)(target) is None
        assert target.read_bytes() == data
        assert getattr(DatasetCatalog, load)(str(target)).to_bytes() == data


@pytest.mark.parametrize(
    ("data", "message"),
    [
        (b"", "^serialization error: "),
        (catalog_snapshot(version=2), "^schema error: unsupported dataset catalog snapshot version 2$"),
        (catalog_snapshot()[:4] + struct.pack("<Q", 2) + b"{]" + struct.pack("<Q", 0), "^json error: "),
    ],
)
def test_bad_bytes_are_value_errors(data, message):
    with pytest.raises(ValueError, match=message):
        DatasetCatalog.from_bytes(data)


def test_from_bytes_takes_only_bytes(empty_snapshot):
    for wrong in (bytearray(empty_snapshot), memoryview(empty_snapshot), None, "x"):
        with pytest.raises(TypeError, match="^argument 'data': "):
            DatasetCatalog.from_bytes(wrong)
    with pytest.raises(TypeError, match="missing 1 required positional argument: 'data'"):
        DatasetCatalog.from_bytes()


def with_names(record, table, field):
    """A versioned resolver record (written with no names) given a table and a field name."""
    def name(text):
        return b"\0" if text is None else b"\1" + struct.pack("<Q", len(text.encode())) + text.encode()
    assert record[4:6] == b"\0\0"
    return record[:4] + name(table) + name(field) + record[6:]


def field_json(table, name):
    return {
        "table": table, "name": name, "data_type": "TEXT", "is_nullable": True, "is_primary_key": False,
        "is_foreign_key": False, "foreign_key_ref": None, "semantic_type": "EntityName",
        "eligibility": {"resolvable": True, "score": 0.9, "reasons": []},
        "stats": {"sampled_distinct_values": 2, "sampled_value_row_count": 2, "truncated": False,
                  "high_cardinality": False, "avg_chars": 5.0, "min_chars": 4, "max_chars": 6,
                  "avg_tokens": 1.0, "code_like_ratio": 0.0, "empty_value_count": 0},
        "coverage": {"sample_limit": 1000, "sampled_distinct_values": 2, "total_distinct_values": 2,
                     "truncated": False},
        "value_counts": [{"value": "Paris", "count": 1}, {"value": "Lyon", "count": 1}],
    }


@pytest.fixture
def resolver_record():
    resolver = EntityResolver.from_records([{"value": "Paris", "p": 0.5}, {"value": "Lyon"}], prior_key="p")
    return resolver.to_bytes()


def test_stored_resolvers_must_name_a_catalog_field(resolver_record):
    tables = [{"name": "places", "fields": [field_json("places", "city")]}]
    good = DatasetCatalog.from_bytes(catalog_snapshot(tables, [with_names(resolver_record, "places", "city")]))
    assert counts(good) == {"table_count": 1, "field_count": 1, "resolver_field_count": 1,
                            "indexed_value_count": 2, "persisted_value_count": 2,
                            "estimated_memory_bytes": good.estimated_memory_bytes()}
    again = DatasetCatalog.from_bytes(good.to_bytes())
    assert counts(again) == counts(good) and again.to_bytes() == good.to_bytes()

    prefix = "^schema error: pipeline error: "
    cases = [
        ((None, None), "mapping pipeline snapshot is missing table metadata$"),
        (("places", None), "mapping pipeline snapshot is missing column metadata$"),
        (("Places", "city"), "mapping pipeline snapshot field Places.city is not present in schema$"),
    ]
    for (table, field), message in cases:
        data = catalog_snapshot(tables, [with_names(resolver_record, table, field)])
        with pytest.raises(ValueError, match=prefix + message):
            DatasetCatalog.from_bytes(data)
    moved = [{"name": "places", "fields": [field_json("elsewhere", "city")]}]
    with pytest.raises(ValueError, match=prefix + "sample coverage field elsewhere.city is not present in schema$"):
        DatasetCatalog.from_bytes(catalog_snapshot(moved))


def test_snapshot_file_failures(tmp_path, monkeypatch, empty_snapshot):
    monkeypatch.chdir(tmp_path)
    with pytest.raises(ValueError) as info:
        DatasetCatalog.load("missing.bin")
    assert str(info.value) == "failed to read resolver snapshot 'missing.bin': No such file or directory (os error 2)"
    with pytest.raises(ValueError) as info:
        DatasetCatalog.from_file(tmp_path)
    assert str(info.value) == f"failed to read resolver snapshot '{tmp_path}': Is a directory (os error 21)"
    for load in (DatasetCatalog.load, DatasetCatalog.from_file):
        # /dev/zero never ends: read whole, it would fill memory.
        with pytest.raises(ValueError) as info:
            load("/dev/zero")
        assert str(info.value) == ("failed to read resolver snapshot '/dev/zero': "
                                   "is a device, not a regular file or pipe")
    with pytest.raises(TypeError, match="^argument 'path': "):
        DatasetCatalog.load(b"x.bin")

    catalog = DatasetCatalog.from_bytes(empty_snapshot)
    for save in (catalog.save, catalog.to_file):
        with pytest.raises(ValueError, match="^failed to write resolver snapshot 'no/such/dir.bin': No such file"):
            save("no/such/dir.bin")
        with pytest.raises(TypeError, match="^argument 'path': "):
            save(None)
    assert os.listdir(tmp_path) == []


def test_failed_write_keeps_the_old_file(tmp_path, resolver_record):
    tables = [{"name": "places", "fields": [field_json("places", "city")]}]
    big = DatasetCatalog.from_bytes(catalog_snapshot(tables, [with_names(resolver_record, "places", "city")]))
    target = tmp_path / "c.bin"
    DatasetCatalog.from_bytes(catalog_snapshot()).save(target)
    old = target.read_bytes()
    # A file size limit refuses the write for any user, root included.
    limits = resource.getrlimit(resource.RLIMIT_FSIZE)
    handler = signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
    resource.setrlimit(resource.RLIMIT_FSIZE, (len(old) + 1, limits[1]))
    try:
        with pytest.raises(ValueError) as info:
            big.save(target)
    finally:
        resource.setrlimit(resource.RLIMIT_FSIZE, limits)
        signal.signal(signal.SIGXFSZ, handler)
    assert str(info.value) == f"failed to write resolver snapshot '{target}': File too large (os error 27)"
    assert target.read_bytes() == old and os.listdir(tmp_path) == ["c.bin"]


LOAD_UNDER_A_MEMORY_LIMIT = """
import resource, sys
from korrimel import DatasetCatalog, EntityResolver
resource.setrlimit(resource.RLIMIT_AS, (2 << 30, 2 << 30))
for load in (DatasetCatalog.load, EntityResolver.load):
    try:
        load(sys.argv[1])
    except ValueError as error:
        print(error)
"""


@pytest.mark.skipif("libasan" in os.environ.get("LD_PRELOAD", ""),
                    reason="the sanitizer runtime needs more address space than the limit leaves")
def test_a_file_larger_than_the_memory_limit_is_a_read_failure(tmp_path):
    import subprocess
    import sys

    huge = tmp_path / "huge.bin"
    with open(huge, "wb") as f:
        f.truncate(16 << 30)  # sparse: takes no disk space
    run = subprocess.run([sys.executable, "-c", LOAD_UNDER_A_MEMORY_LIMIT, str(huge)],
                         capture_output=True, text=True, timeout=120)
    expected = f"failed to read resolver snapshot '{huge}': Cannot allocate memory (os error 12)"
    assert (run.returncode, run.stdout.splitlines()) == (0, [expected, expected]), run.stderr


@pytest.mark.parametrize("load", [DatasetCatalog.load, DatasetCatalog.from_file])
def test_a_load_waiting_on_a_pipe_leaves_other_threads_running(tmp_path, empty_snapshot, load):
    import faulthandler
    import threading
    import time

    pipe = tmp_path / "pipe"
    os.mkfifo(pipe)
    loaded = []
    reader = threading.Thread(target=lambda: loaded.append(load(pipe)))
    faulthandler.dump_traceback_later(120, exit=True)  # a reader holding the lock hangs the run
    try:
        reader.start()
        for _ in range(100):  # waking from each sleep needs the interpreter lock
            time.sleep(0.001)
        assert reader.is_alive()
        with open(pipe, "wb") as writer:
            writer.write(empty_snapshot)
        reader.join()
    finally:
        faulthandler.cancel_dump_traceback_later()
    assert counts(loaded[0]) == counts(DatasetCatalog.from_bytes(empty_snapshot))


def round_trips(catalog):
    data = catalog.to_bytes()
    assert DatasetCatalog.from_bytes(data).to_bytes() == data


RECORDS = [{"city": c} for c in ("Paris", "Lyon", "Nice", "Lille")]
ALIAS_ENTRY = {"table": "records", "column": "city", "canonical": "Paris", "aliases": ["Lutece"]}


@pytest.mark.parametrize(
    ("build", "message"),
    [
        (lambda: DatasetCatalog.from_records(RECORDS + [{"city": "Lyo\udcffn"}]), "surrogates not allowed"),
        (lambda: DatasetCatalog.from_records(RECORDS + [{"ci\udcffty": "Lyon"}]),
         "^record 4 has invalid column key: UnicodeEncodeError: .*surrogates not allowed$"),
        (lambda: DatasetCatalog.from_records(RECORDS, table_name="re\ud800cords"), "surrogates not allowed"),
        (lambda: DatasetCatalog.from_records(RECORDS, aliases=[ALIAS_ENTRY | {"aliases": ["Lut\udcffece"]}]),
         "^catalog alias entry 0 aliases are invalid: UnicodeEncodeError: .*surrogates not allowed$"),
        (lambda: DatasetCatalog.from_records(RECORDS, aliases=[ALIAS_ENTRY | {"canonical": "Par\udcffis"}]),
         "^catalog alias entry 0 key 'canonical' is invalid: UnicodeEncodeError: .*surrogates not allowed$"),
    ],
)
def test_a_str_without_a_utf8_form_never_reaches_a_catalog(build, message):
    with pytest.raises(ValueError, match=message):
        build()


def test_bytes_that_are_not_utf8_never_reach_a_saved_catalog(tmp_path):
    """Every source refuses or replaces such bytes where it reads them, so what it builds saves
    and loads again."""
    bad_csv = tmp_path / "cities.csv"
    bad_csv.write_bytes(b"city\nParis\nLy\xffon\n")
    with pytest.raises(ValueError, match="^csv error: .*invalid utf-8"):
        DatasetCatalog.from_csv(bad_csv)

    # A file name is bytes: undecodable ones become U+FFFD in the table name taken from it.
    named = tmp_path / os.fsdecode(b"cit\xffies.csv")
    named.write_text("city\nParis\nLyon\n")
    catalog = DatasetCatalog.from_csv(named)
    assert [t["name"] for t in catalog.tables()] == ["cit\ufffdies"]
    round_trips(catalog)

    # A text cell that is not UTF-8 fails its column alone, and the catalog keeps none of it.
    db = tmp_path / "cities.db"
    make_sqlite(db, "CREATE TABLE cities (name TEXT, note TEXT);"
                    "INSERT INTO cities VALUES ('Paris', CAST(x'4cff' AS TEXT)), ('Lyon', 'ok');")
    catalog = DatasetCatalog.from_sqlite(db)
    assert catalog.field("cities", "note")["sample_error"] == "query error: invalid UTF-8"
    round_trips(catalog)
