import os

import pytest

from korrimel import DatasetCatalog, EntityResolver, index_csv, index_sqlite
from conftest import catalog_snapshot

NUL = "file name contained an unexpected NUL byte"
SNAPSHOT_READ = f"failed to read resolver snapshot 'a\0b': {NUL}"
SNAPSHOT_WRITE = f"failed to write resolver snapshot 'a\0b': {NUL}"

# Every method that takes a file path, with the message it refuses a path holding a NUL byte with:
# the method's own message form, the same words where the system's error text would stand.
NUL_PATH_CASES = [
    ("EntityResolver.load", lambda p: EntityResolver.load(p), SNAPSHOT_READ),
    ("EntityResolver.from_file", lambda p: EntityResolver.from_file(p), SNAPSHOT_READ),
    ("EntityResolver.save", lambda p: EntityResolver(["x"]).save(p), SNAPSHOT_WRITE),
    ("EntityResolver.to_file", lambda p: EntityResolver(["x"]).to_file(p), SNAPSHOT_WRITE),
    ("EntityResolver.from_csv", lambda p: EntityResolver.from_csv(p, "v"), f"failed to open CSV 'a\0b': {NUL}"),
    ("EntityResolver.from_csv auto", lambda p: EntityResolver.from_csv(p, "v", delimiter="auto"),
     f"io error: failed to open CSV 'a\0b': {NUL}"),
    ("DatasetCatalog.load", lambda p: DatasetCatalog.load(p), SNAPSHOT_READ),
    ("DatasetCatalog.from_file", lambda p: DatasetCatalog.from_file(p), SNAPSHOT_READ),
    ("DatasetCatalog.save", lambda p: DatasetCatalog.from_bytes(catalog_snapshot()).save(p), SNAPSHOT_WRITE),
    ("DatasetCatalog.to_file", lambda p: DatasetCatalog.from_bytes(catalog_snapshot()).to_file(p), SNAPSHOT_WRITE),
    ("DatasetCatalog.from_sqlite", lambda p: DatasetCatalog.from_sqlite(p), f"connection error: {NUL}"),
    ("index_sqlite", lambda p: index_sqlite(p), f"connection error: {NUL}"),
    ("DatasetCatalog.from_csv", lambda p: DatasetCatalog.from_csv(p), f"csv error: failed to open CSV 'a\0b': {NUL}"),
    ("index_csv", lambda p: index_csv(p), f"csv error: failed to open CSV 'a\0b': {NUL}"),
    ("index_csv auto", lambda p: index_csv(p, delimiter="auto"), f"io error: failed to open CSV 'a\0b': {NUL}"),
]


# Every CSV entry point, with the message form it names a file it cannot open in.
CSV_OPEN_CASES = [
    ("EntityResolver.from_csv", lambda p: EntityResolver.from_csv(p, "v"), "failed to open CSV '{}': {}"),
    ("EntityResolver.from_csv auto", lambda p: EntityResolver.from_csv(p, "v", delimiter="auto"),
     "io error: failed to open CSV '{}': {}"),
    ("DatasetCatalog.from_csv", lambda p: DatasetCatalog.from_csv(p), "csv error: failed to open CSV '{}': {}"),
    ("index_csv", lambda p: index_csv(p), "csv error: failed to open CSV '{}': {}"),
    ("index_csv auto", lambda p: index_csv(p, delimiter="auto"), "io error: failed to open CSV '{}': {}"),
]
UNOPENABLE_PATHS = [
    ("missing.csv", "No such file or directory (os error 2)"),
    ("no/such/dir.csv", "No such file or directory (os error 2)"),
    ("file/below.csv", "Not a directory (os error 20)"),
]


@pytest.mark.parametrize("call, form", [c[1:] for c in CSV_OPEN_CASES], ids=[c[0] for c in CSV_OPEN_CASES])
@pytest.mark.parametrize("name, system_text", UNOPENABLE_PATHS, ids=[p[0] for p in UNOPENABLE_PATHS])
def test_a_csv_file_that_cannot_be_opened_is_named(tmp_path, call, form, name, system_text):
    (tmp_path / "file").write_text("v\nx\n")
    path = tmp_path / name
    with pytest.raises(ValueError) as info:
        call(path)
    assert str(info.value) == form.format(path, system_text)


@pytest.mark.parametrize("call, message", [c[1:] for c in NUL_PATH_CASES], ids=[c[0] for c in NUL_PATH_CASES])
def test_a_path_holding_a_nul_byte_is_refused_before_any_file_is_touched(tmp_path, monkeypatch, call, message):
    monkeypatch.chdir(tmp_path)
    # The file the system would see if the path were cut at the NUL byte.
    (tmp_path / "a").write_bytes(b"v\nx\n")
    with pytest.raises(ValueError) as info:
        call("a\0b")
    assert str(info.value) == message
    assert os.listdir(tmp_path) == ["a"] and (tmp_path / "a").read_bytes() == b"v\nx\n"
