"""SQLite builds beside a writer in another process, and the texts of databases that cannot be
opened."""
import sqlite3
import subprocess
import sys

import pytest

from korrimel import DatasetCatalog, index_sqlite

# Two versions of one table that differ in row count and in every value.
VERSIONS = {
    "a": "DELETE FROM places; WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n"
         " WHERE i < 3999) INSERT INTO places SELECT 'Alder ' || (i % 40), 'North ' || (i % 8) FROM n;",
    "b": "DELETE FROM places; WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n"
         " WHERE i < 1499) INSERT INTO places SELECT 'Birch ' || (i % 15), 'South ' || (i % 5) FROM n;",
}

# Commits version b, a, b, ... each in one transaction until the stop file appears, then prints
# how many commits it made. The pause lets readers in between, as a writer that does other work.
WRITER = """
import itertools, os, sqlite3, sys, time
path, stop, versions = sys.argv[1], sys.argv[2], sys.argv[3:]
db = sqlite3.connect(path, isolation_level=None, timeout=10)
commits = 0
for version in itertools.cycle(versions):
    if os.path.exists(stop):
        break
    db.executescript("BEGIN IMMEDIATE;" + version + "COMMIT;")
    commits += 1
    if commits == 1:
        print("writing", flush=True)
    time.sleep(0.005)
print(commits, flush=True)
"""


def places_db(path, journal_mode, version):
    db = sqlite3.connect(path, isolation_level=None)
    db.execute(f"PRAGMA journal_mode={journal_mode}")
    db.executescript("CREATE TABLE places (city TEXT, country TEXT);" + VERSIONS[version])
    db.close()


@pytest.mark.parametrize(("journal_mode", "target"), [
    ("wal", "{}"),
    ("wal", "file:{}?mode=ro"),
    ("delete", "file:{}?mode=ro"),
], ids=["WAL file", "WAL file through a read-only URI", "rollback-journal file through a read-only URI"])
def test_builds_beside_a_swapping_writer_each_give_the_catalog_of_one_version(tmp_path, journal_mode,
                                                                              target):
    alone = {}
    for version in VERSIONS:
        places_db(tmp_path / f"{version}.db", "delete", version)
        alone[index_sqlite(tmp_path / f"{version}.db").to_bytes()] = version
    assert len(alone) == 2
    path = tmp_path / "places.db"
    places_db(path, journal_mode, "a")
    stop = tmp_path / "stop"
    writer = subprocess.Popen([sys.executable, "-c", WRITER, str(path), str(stop), VERSIONS["b"],
                               VERSIONS["a"]], stdout=subprocess.PIPE, text=True)
    try:
        assert writer.stdout.readline() == "writing\n"
        seen = [alone.get(index_sqlite(target.format(path)).to_bytes(), "a mix")
                for _ in range(8)]
    finally:
        stop.touch()
        commits = int(writer.communicate(timeout=30)[0])
    assert "a mix" not in seen, seen
    assert commits >= 4, "the writer hardly ran beside the builds"


def test_databases_that_cannot_be_opened_say_why_and_name_the_path(tmp_path):
    (tmp_path / "notes.db").write_bytes(b"z" * 4096)
    cases = [
        (str(tmp_path / "notes.db"), "file is not a database"),
        (str(tmp_path), "unable to open database file: Is a directory (os error 21)"),
        (str(tmp_path / "missing" / "x.db"),
         "unable to open database file: No such file or directory (os error 2)"),
        ("/dev/null", "is a device, not a regular file"),
    ]
    for path, detail in cases:
        for build in (index_sqlite, DatasetCatalog.from_sqlite):
            with pytest.raises(ValueError) as info:
                build(path)
            assert str(info.value) == f"connection error: cannot open SQLite database '{path}': {detail}"
