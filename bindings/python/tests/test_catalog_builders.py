import contextlib
import itertools
import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import threading

import pytest

import korrimel
from conftest import catalog_json, field_of, make_sqlite
from korrimel import DatasetCatalog, index_csv, index_records, index_sqlite

PEOPLE = [
    {"name": "Ada Lovelace", "city": "London", "code": "AL1"},
    {"name": "Alan Turing", "city": "Manchester", "code": "AT2"},
    {"name": "Grace Hopper", "city": "New York", "code": "GH3"},
]


class Boom:
    def __str__(self):
        raise RuntimeError("boom")


def raising_records():
    yield {"a": 1}
    raise LookupError("iteration failed")


@pytest.mark.parametrize(
    ("records", "kwargs", "error", "message"),
    [
        ([], {}, ValueError, "records must contain at least one dict record"),
        ([{}], {}, ValueError, "records must contain at least one column"),
        ([{"a": 1}, 2], {}, ValueError, "record 1 must be a dict"),
        ("ab", {}, ValueError, "record 0 must be a dict"),
        (5, {}, ValueError, "records must be an iterable of dict records"),
        (None, {}, ValueError, "records must not be None"),
        ([{" a": 1, "a": 2}], {}, ValueError, "record 0 has duplicate column 'a' after normalization"),
        ([{"City": 1, "city": 2}], {"normalize_names": True}, ValueError,
         "record 0 has duplicate column 'city' after normalization"),
        ([{None: 1}], {}, ValueError, "record 0 has invalid column key: ValueError: value must not be None"),
        ([{"a": 1}, {Boom(): 1}], {}, ValueError, "record 1 has invalid column key: RuntimeError: boom"),
        ([{"  ": 1}], {}, ValueError, "record 0 has an empty column name"),
        ([{" -- ": 1}], {"normalize_names": True}, ValueError, "record 0 column '--' normalizes to an empty name"),
        ([{"a": Boom()}], {}, RuntimeError, "boom"),
        # Bytes are no text: refused, not stored as their repr, in a cell as in a key.
        ([{"city": "Lyon"}, {"city": b"Par\xffis"}], {}, ValueError,
         "record 1 column 'city' could not be converted to string: ValueError: bytes is not text; "
         "decode it to str first"),
        ([{" City ": bytearray(b"Paris")}], {}, ValueError,
         "record 0 column 'City' could not be converted to string: ValueError: bytearray is not text; "
         "decode it to str first"),
        ([{"city": memoryview(b"Paris")}], {}, ValueError,
         "record 0 column 'city' could not be converted to string: ValueError: memoryview is not text; "
         "decode it to str first"),
        ([{b"city": "Paris"}], {}, ValueError,
         "record 0 has invalid column key: ValueError: bytes is not text; decode it to str first"),
        (raising_records, {}, LookupError, "iteration failed"),
        # The limits come before the records, and the alias entries before the limits.
        (None, {"sample_limit": 0}, ValueError, "sample_limit must be greater than 0"),
        (None, {"resolver_sample_limit": 0}, ValueError, "resolver_sample_limit must be greater than 0"),
        (None, {"sample_limit": 0, "aliases": 5}, ValueError,
         "aliases must be an iterable of dicts with table, column, canonical, and aliases"),
    ],
)
def test_records_builder_checks_in_order(records, kwargs, error, message):
    for build in (index_records, DatasetCatalog.from_records):
        with pytest.raises(error) as info:
            build(records() if callable(records) else records, **kwargs)
        assert str(info.value) == message


@pytest.mark.parametrize(
    ("kwargs", "error", "message"),
    [
        ({"table_name": None}, TypeError, "^argument 'table_name': "),
        ({"normalize_names": 1}, TypeError, "^argument 'normalize_names': "),
        ({"sample_limit": None}, TypeError, "^argument 'sample_limit': "),
        # A negative count fails its conversion with the interpreter's OverflowError, however large.
        ({"sample_limit": -1}, OverflowError, "^(?!.*sample_limit)"),
        ({"resolver_sample_limit": -2 ** 70}, OverflowError, "^(?!.*resolver_sample_limit)"),
        ({"exact_distinct_limit": -1}, OverflowError, "^(?!.*exact_distinct_limit)"),
        ({"exact_distinct_limit": 2 ** 64}, OverflowError, None),
        ({"sample_limit": 0, "exact_distinct_limit": "x"}, TypeError, "^argument 'exact_distinct_limit': "),
        ({"unknown": 1}, TypeError, r"^index_records\(\) got an unexpected keyword argument 'unknown'$"),
    ],
)
def test_records_builder_conversions_come_first(kwargs, error, message):
    with pytest.raises(error, match=message):
        index_records(None, **kwargs)


def test_builder_extraction_errors_name_the_entry():
    with pytest.raises(TypeError, match=r"^index_records\(\) missing 1 required positional argument: 'records'$"):
        index_records()
    with pytest.raises(TypeError, match=r"^DatasetCatalog\.from_sqlite\(\) takes 1 positional argument"):
        DatasetCatalog.from_sqlite("a.db", 5)
    assert index_csv.__text_signature__.startswith("(path, *, table_name=None, delimiter=\",\"")
    assert DatasetCatalog.from_records.__text_signature__ == index_records.__text_signature__
    assert korrimel.__all__ == ["__version__", "EntityResolver", "DatasetCatalog", "index_sqlite",
                                "index_csv", "index_records", "normalize"]


def test_records_build_shapes_one_table():
    catalog = index_records([{"x": None}, {"y": "v"}], table_name="  ")
    record = catalog_json(catalog)
    assert [t["name"] for t in record["tables"]] == ["records"]
    fields = record["tables"][0]["fields"]
    assert [f["name"] for f in fields] == ["x", "y"]
    assert all(f["is_nullable"] for f in fields)
    assert catalog.database_path is None
    assert (catalog.table_count(), catalog.field_count()) == (1, 2)
    assert record["config"]["resolver_sample_limit"] == 25000

    normalized = index_records([{"Cust NM": "Acme", " zip ": 1}], table_name="Cust Orders", normalize_names=True,
                               resolver_sample_limit=None, sample_limit=7)
    record = catalog_json(normalized)
    assert record["tables"][0]["name"] == "customer_orders"
    assert [f["name"] for f in record["tables"][0]["fields"]] == ["customer_name", "zip"]
    assert record["config"]["sample_limit"] == 7


def test_records_build_round_trips_through_its_snapshot(tmp_path):
    catalog = DatasetCatalog.from_records(PEOPLE * 2, exact_distinct_limit=0)
    assert catalog.resolver_field_count() > 0 and catalog.indexed_value_count() > 0
    data = catalog.to_bytes()
    again = DatasetCatalog.from_bytes(data)
    # The memory estimate counts reserved room, which a decoded resolver sizes anew.
    names = ("table_count", "field_count", "resolver_field_count", "indexed_value_count",
             "persisted_value_count")
    assert [getattr(again, n)() for n in names] == [getattr(catalog, n)() for n in names]
    assert catalog_json(again) == catalog_json(catalog)
    assert again.to_bytes() == data
    catalog.save(tmp_path / "c.bin")
    loaded = DatasetCatalog.load(tmp_path / "c.bin")
    assert [getattr(loaded, n)() for n in names + ("estimated_memory_bytes",)] == [
        getattr(again, n)() for n in names + ("estimated_memory_bytes",)]


@pytest.fixture
def shop_db(tmp_path):
    path = tmp_path / "shop.db"
    make_sqlite(path, """
        CREATE TABLE customers (id INTEGER PRIMARY KEY, name TEXT, country TEXT);
        CREATE TABLE orders (id INTEGER PRIMARY KEY, customer_id INTEGER REFERENCES customers(id), status TEXT);
    """, [
        ("INSERT INTO customers VALUES (?, ?, ?)",
         [(1, "Acme Corporation", "France"), (2, "Globex Inc", "Germany"), (3, "Initech", "France")]),
        ("INSERT INTO orders VALUES (?, ?, ?)",
         [(1, 1, "shipped"), (2, 2, "pending"), (3, 1, "shipped"), (4, 3, "cancelled")])])
    return path


def test_sqlite_build_keeps_foreign_keys_and_the_path(shop_db):
    for build in (index_sqlite, DatasetCatalog.from_sqlite):
        catalog = build(shop_db)
        assert catalog.database_path == str(shop_db)
        assert catalog.table_count() == 2
        customer_id = field_of(catalog, "orders", "customer_id")
        assert customer_id["is_foreign_key"]
        assert customer_id["foreign_key_ref"] == {"referenced_table": "customers", "referenced_column": "id"}
        assert field_of(catalog, "customers", "id")["is_primary_key"]
        again = DatasetCatalog.from_bytes(catalog.to_bytes())
        assert again.database_path is None
        assert again.resolver_field_count() == catalog.resolver_field_count()
        assert again.persisted_value_count() == catalog.persisted_value_count()


def test_sqlite_build_of_a_missing_file_creates_an_empty_database(tmp_path):
    path = tmp_path / "new.db"
    catalog = index_sqlite(str(path))
    assert path.exists() and catalog.table_count() == 0 and catalog.database_path == str(path)


# Another process holding a transaction open on a database until the block ends.
@contextlib.contextmanager
def writer_holding(path, sql):
    code = ("import sqlite3, sys\n"
            "db = sqlite3.connect(sys.argv[1], isolation_level=None)\n"
            "db.executescript(sys.argv[2])\n"
            "print('held', flush=True)\n"
            "sys.stdin.read()\n")
    writer = subprocess.Popen([sys.executable, "-c", code, str(path), sql], stdin=subprocess.PIPE,
                              stdout=subprocess.PIPE, text=True)
    try:
        assert writer.stdout.readline() == "held\n"
        yield
    finally:
        writer.communicate("")


PENDING_ORDER = "INSERT INTO orders VALUES (5, 2, 'returned');"


@pytest.mark.parametrize(("target", "writer", "journal_mode"), [
    ("file:{}?mode=ro", None, "delete"),
    ("file:{}?immutable=1", None, "delete"),
    ("{}", "BEGIN IMMEDIATE;" + PENDING_ORDER, "delete"),
    ("{}", "PRAGMA journal_mode=WAL; BEGIN EXCLUSIVE;" + PENDING_ORDER, "wal"),
], ids=["read-only URI", "immutable URI", "writer holding BEGIN IMMEDIATE",
        "writer holding an exclusive lock on a WAL file"])
def test_a_database_that_cannot_be_switched_to_wal_is_read_as_it_is(shop_db, tmp_path, target, writer,
                                                                     journal_mode):
    copy = tmp_path / "copy.db"
    shutil.copy(shop_db, copy)
    expected = index_sqlite(copy).to_bytes()
    with writer_holding(shop_db, writer) if writer else contextlib.nullcontext():
        for build in (index_sqlite, DatasetCatalog.from_sqlite):
            catalog = build(target.format(shop_db))
            assert catalog.to_bytes() == expected
            assert catalog.database_path == target.format(shop_db)
    db = sqlite3.connect(shop_db)
    assert db.execute("PRAGMA journal_mode").fetchone() == (journal_mode,)
    assert db.execute("SELECT count(*) FROM orders").fetchone() == (4,)
    db.close()


NOBODY = 65534


# The child imports korrimel, then (as root) becomes nobody, evaluates the expression and writes
# the bytes it gives, or the error's repr with exit code 1. A fresh interpreter rather than a fork:
# the test process runs threads, which a forked child would not have.
ORDINARY_USER_CHILD = f"""
import os, sys
import korrimel
try:
    if os.geteuid() == 0:
        os.setgroups([])
        os.setgid({NOBODY})
        os.setuid({NOBODY})
    data, code = eval(sys.argv[1], {{"korrimel": korrimel}}), 0
except BaseException as error:
    data, code = repr(error).encode(), 1
sys.stdout.buffer.write(data)
sys.stdout.flush()
os._exit(code)
"""


def in_ordinary_user_process(expression):
    """Evaluates the expression (korrimel in scope) in a new process that file permissions bind (as
    root it first becomes nobody); returns its exit code and the bytes the expression gave, or the
    child's error text."""
    env = dict(os.environ, PYTHONPATH=os.pathsep.join(
        [os.path.dirname(korrimel.__file__), os.environ.get("PYTHONPATH", "")]))
    child = subprocess.run([sys.executable, "-c", ORDINARY_USER_CHILD, expression], env=env,
                           stdout=subprocess.PIPE, check=False)
    return child.returncode, child.stdout


@pytest.mark.parametrize(("dir_mode", "file_mode", "journal_mode"),
                         [(0o755, 0o444, "delete"), (0o555, 0o644, "delete"), (0o555, 0o644, "wal")],
                         ids=["read-only file", "read-only directory", "wal file in a read-only directory"])
def test_a_read_only_file_or_directory_is_read_as_it_is_or_says_why_not(shop_db, tmp_path, dir_mode,
                                                                        file_mode, journal_mode):
    copy = tmp_path / "copy.db"
    shutil.copy(shop_db, copy)
    expected = index_sqlite(copy).to_bytes()
    # A folder an ordinary user can reach: pytest's own are private to their owner.
    top = tempfile.mkdtemp()
    folder = os.path.join(top, "data")
    path = os.path.join(folder, "shop.db")
    try:
        os.chmod(top, 0o755)
        os.mkdir(folder)
        shutil.copy(shop_db, path)
        db = sqlite3.connect(path)
        assert db.execute(f"PRAGMA journal_mode={journal_mode}").fetchone() == (journal_mode,)
        db.close()
        if os.geteuid() == 0:
            os.chown(folder, NOBODY, NOBODY)
            os.chown(path, NOBODY, NOBODY)
        os.chmod(path, file_mode)
        os.chmod(folder, dir_mode)
        code, data = in_ordinary_user_process(f"korrimel.index_sqlite({path!r}).to_bytes()")
        if journal_mode == "wal":
            # SQLite reads a WAL file through -wal and -shm files it must create beside it.
            assert code == 1
            assert data.decode() == repr(ValueError(
                f"connection error: cannot open SQLite database '{path}': attempt to write a readonly "
                "database (the database is in WAL mode, which SQLite reads through -wal and -shm files "
                "beside it; they cannot be created in its folder, and reading it needs write access to "
                "that folder)"))
        else:
            assert code == 0, data
            assert data == expected
        assert os.listdir(folder) == ["shop.db"]
    finally:
        os.chmod(folder, 0o755)
        shutil.rmtree(top)


def test_a_damaged_database_fails_the_build(tmp_path):
    # Every column would fail alike: a catalog without values is no answer for a table with rows.
    path = tmp_path / "people.db"
    db = sqlite3.connect(path)
    db.execute("CREATE TABLE people (name TEXT, city TEXT)")
    db.executemany("INSERT INTO people VALUES (?, ?)",
                   [(f"Person {i} Smith", f"City {i % 40}") for i in range(2000)])
    db.commit()
    page = db.execute("PRAGMA page_size").fetchone()[0]
    db.close()
    data = bytearray(path.read_bytes())
    data[2 * page:] = b"\xff" * (len(data) - 2 * page)
    path.write_bytes(bytes(data))
    with pytest.raises(ValueError, match="^query error: database disk image is malformed$"):
        index_sqlite(path)


@pytest.mark.parametrize("line", [2, 1002])
def test_a_malformed_csv_record_fails_the_build_wherever_it_lies(tmp_path, line):
    rows = [f"Person {i},Lyon" for i in range(1100)]
    rows[line - 2] = "x,y,z"
    path = tmp_path / "people.csv"
    path.write_text("name,city\n" + "\n".join(rows) + "\n")
    with pytest.raises(ValueError, match=rf"^csv error: CSV error: record {line} \(line: {line}, "
                                         r"byte: \d+\): found record with 3 fields, but the previous "
                                         r"record has 2 fields$"):
        index_csv(path)


# A file with a header row but no record at all has an empty header row: one table without
# columns. Without a header row there is no first record to name the columns by.
@pytest.mark.parametrize("content", [b"", b"\n\r\n", b"\xef\xbb\xbf"])
def test_a_csv_file_without_records(tmp_path, content):
    path = tmp_path / "empty.csv"
    path.write_bytes(content)
    for build in (index_csv, DatasetCatalog.from_csv):
        catalog = build(path)
        assert [(t["name"], t["field_count"]) for t in catalog.tables()] == [("empty", 0)]
        with pytest.raises(ValueError) as info:
            build(path, has_headers=False)
        assert str(info.value) == (
            f"schema error: headerless CSV '{path}' requires at least one data row to infer columns")


@contextlib.contextmanager
def repeated_in_a_thread(step):
    """Runs step() over and over in a thread of its own until the block ends."""
    stop = threading.Event()

    def repeat():
        while not stop.is_set():
            step()

    thread = threading.Thread(target=repeat)
    thread.start()
    try:
        yield
    finally:
        stop.set()
        thread.join()


def test_a_csv_file_rewritten_during_the_build_fails_it(tmp_path):
    # The build reads its file in several passes. While a writer keeps rewriting it in place, a
    # build gives the error, or the catalog of one version; never a mix.
    versions = ["name,city\n" + "".join(f"{tag}person {i},{tag}city {i % 50}\n" for i in range(20000))
                for tag in "ab"]
    expected = []
    for k, text in enumerate(versions):
        (tmp_path / f"v{k}.csv").write_text(text)
        record = index_csv(tmp_path / f"v{k}.csv", table_name="people").to_dict(include_values=True)
        del record["database_path"]
        expected.append(record)
    path = tmp_path / "people.csv"
    path.write_text(versions[0])
    written = itertools.cycle([text.encode() for text in reversed(versions)])

    # One write call per version: a buffered file writes in pieces, and a writer held between two
    # of them leaves a file of both versions that stays put for a whole build, which is then that
    # file's true catalog.
    def rewrite():
        fd = os.open(path, os.O_WRONLY)
        try:
            os.pwrite(fd, next(written), 0)
        finally:
            os.close(fd)

    with repeated_in_a_thread(rewrite):
        for _ in range(20):
            try:
                record = index_csv(path, table_name="people").to_dict(include_values=True)
            except ValueError as error:
                assert str(error) == (f"csv error: CSV '{path}' changed while it was read; a catalog build "
                                      "reads the file several times and needs it unchanged until the build "
                                      "ends")
                break
            del record["database_path"]
            assert record in expected
        else:
            pytest.fail("no build met the writer")


def test_a_csv_file_touched_during_the_build_gives_its_catalog(tmp_path):
    # A new modification time alone leaves the bytes as they were: every build gives the catalog.
    path = tmp_path / "people.csv"
    path.write_text("name,city\n" + "".join(f"person {i},city {i % 50}\n" for i in range(20000)))
    expected = index_csv(path).to_dict(include_values=True)
    with repeated_in_a_thread(lambda: os.utime(path)):
        for _ in range(5):
            assert index_csv(path).to_dict(include_values=True) == expected


# A kernel file reports a size that is not its length (0 for /proc, 4096 for /sys), so a build,
# which checks every pass against the size, cannot read it; nothing about it changed.
@pytest.mark.parametrize("path", ["/proc/self/status", "/proc/cpuinfo", "/proc/self/mounts",
                                  "/sys/devices/system/cpu/online"])
def test_a_file_whose_size_is_not_its_length_is_refused_saying_so(path):
    if not os.path.exists(path):
        pytest.skip(f"{path} does not exist here")
    size = os.stat(path).st_size
    with pytest.raises(ValueError) as raised:
        index_csv(path)
    assert str(raised.value) == (f"csv error: CSV '{path}' reports a size of {size} bytes that is "
                                 "not its length, as files of /proc and /sys do; a catalog build "
                                 "reads the file several times and checks every pass against that "
                                 "size, so it needs a file that reports its length")


@pytest.fixture
def people_csv(tmp_path):
    def write(delimiter, name="people.csv"):
        path = tmp_path / name
        lines = [delimiter.join(["Full Name", "Home City", "code"])]
        lines += [delimiter.join(row.values()) for row in PEOPLE]
        path.write_text("\n".join(lines) + "\n")
        return path
    return write


def test_csv_build_sniffs_or_takes_one_byte(people_csv):
    semicolons = people_csv(";")
    for delimiter in ("auto", " AUTO "):
        catalog = index_csv(semicolons, delimiter=delimiter, normalize_headers=True)
        record = catalog_json(catalog)
        assert record["tables"][0]["name"] == "people"
        assert [f["name"] for f in record["tables"][0]["fields"]] == ["full_name", "home_city", "code"]
        assert catalog.database_path == str(semicolons)
    tabs = index_csv(people_csv("\t", "tabs.csv"), delimiter="\t", table_name=" Staff List ", normalize_table_name=True)
    assert catalog_json(tabs)["tables"][0]["name"] == "staff_list"
    assert tabs.field_count() == 3
    with pytest.raises(ValueError, match="^delimiter must be exactly one UTF-8 byte$"):
        index_csv(semicolons, delimiter=";;")
    with pytest.raises(ValueError, match="^sample_limit must be greater than 0$"):
        DatasetCatalog.from_csv(semicolons, delimiter=";;", sample_limit=0)
    with pytest.raises(ValueError) as info:
        index_csv(semicolons.parent / "missing.csv", delimiter="auto")
    assert str(info.value) == (f"io error: failed to open CSV '{semicolons.parent / 'missing.csv'}': "
                               "No such file or directory (os error 2)")
    with pytest.raises(TypeError, match="^argument 'delimiter': "):
        index_csv(semicolons, delimiter=None)


def test_builds_and_snapshots_in_parallel_threads_agree(tmp_path):
    # Builds, loads and saves run without the interpreter lock; threads must not disturb each other.
    from concurrent.futures import ThreadPoolExecutor

    reference = index_records(PEOPLE * 3).to_bytes()

    def work(i):
        catalog = index_records(PEOPLE * 3)
        catalog.save(tmp_path / f"{i}.bin")
        return DatasetCatalog.load(tmp_path / f"{i}.bin").to_bytes()

    with ThreadPoolExecutor(4) as pool:
        assert list(pool.map(work, range(8))) == [reference] * 8


def test_catalog_without_resolvable_fields_saves_and_loads(tmp_path):
    catalog = index_records([{"n": "1"}, {"n": "2"}, {"n": "3"}])
    assert (catalog.field_count(), catalog.resolver_field_count(), catalog.indexed_value_count()) == (1, 0, 0)
    catalog.to_file(tmp_path / "numbers.bin")
    loaded = DatasetCatalog.from_file(tmp_path / "numbers.bin")
    assert (loaded.field_count(), loaded.resolver_field_count()) == (1, 0)
    assert loaded.to_bytes() == catalog.to_bytes()


@pytest.mark.parametrize("delimiter", [",", "auto"])
def test_csv_build_refuses_anything_but_a_regular_file_at_once(fed_fifo, tmp_path, delimiter):
    # The build reads its file in several passes. A FIFO without a writer must not block the open,
    # nor one with a writer be drained, nor a device be read to no end: each is refused by name.
    import os

    os.mkfifo(tmp_path / "silent.csv")
    cases = [(fed_fifo(b"name,city\nAda,London\n"), "a pipe or socket"),
             (tmp_path / "silent.csv", "a pipe or socket"),
             ("/dev/zero", "a device"),
             (tmp_path, "a directory")]
    for path, kind in cases:
        message = f"CSV '{path}' is {kind}; indexing reads the file more than once and needs a regular file"
        for build in (index_csv, DatasetCatalog.from_csv):
            with pytest.raises(ValueError) as info:
                build(path, delimiter=delimiter)
            assert str(info.value) == message
