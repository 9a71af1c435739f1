import os
import struct

import pytest

from korrimel import EntityResolver

QUERIES = ["Pariss", "NYC", "lyon", "zzzz", "Big Aple"]


def answers(resolver):
    return [resolver.resolve_response(q, include_explanations=True) for q in QUERIES]


@pytest.fixture
def plain():
    return EntityResolver(["Paris", "paris", "", "Lyon", "New York City"], {"New York City": ["NYC", "Big Apple"]})


@pytest.fixture
def with_priors():
    return EntityResolver.from_records(
        [{"value": "Paris", "p": 0.5}, {"value": "Lyon", "p": 0.2}, {"value": "New York City"}], prior_key="p"
    )


def test_forms_and_round_trip(plain, with_priors):
    legacy = plain.to_bytes()
    # The bare body starts with the BK-tree node count.
    assert struct.unpack_from("<Q", legacy)[0] == plain.len() == 4
    copy = EntityResolver.from_bytes(legacy)
    assert copy.len() == plain.len() and copy.config() == plain.config()
    assert answers(copy) == answers(plain)

    versioned = with_priors.to_bytes()
    version, table_tag, field_tag = struct.unpack_from("<IBB", versioned)
    assert (version, table_tag, field_tag) == (2, 0, 0)
    assert struct.unpack_from("<Q", versioned, 6)[0] == with_priors.len()
    loaded = EntityResolver.from_bytes(versioned + b"trailing bytes are ignored")
    assert answers(loaded) == answers(with_priors)
    assert loaded.resolve("Paris") == with_priors.resolve("Paris")
    # Stored priors survive: the reloaded resolver writes the versioned form again.
    assert struct.unpack_from("<I", loaded.to_bytes())[0] == 2


def test_empty_resolver_round_trip():
    empty = EntityResolver(["", "!!"])
    assert empty.len() == 0 and empty.is_empty()
    data = empty.to_bytes()
    assert len(data) == 330 and data[:4] == b"\0\0\0\0"
    assert EntityResolver.from_bytes(data).is_empty()
    assert empty.estimated_memory_bytes() == 1529


@pytest.mark.parametrize("data", [b"", b"\x01\x02\x03", b"\x09\x00\x00\x00" + b"\x00" * 20])
def test_undecodable_bytes(data):
    with pytest.raises(ValueError) as info:
        EntityResolver.from_bytes(data)
    assert str(info.value).startswith("serialization error: ")


def test_from_bytes_refuses_other_buffers():
    for data in (bytearray(b"x"), memoryview(b"x"), "x"):
        with pytest.raises(TypeError) as info:
            EntityResolver.from_bytes(data)
        assert str(info.value).startswith("argument 'data': ")


def test_files(tmp_path, plain, with_priors):
    path = tmp_path / "r.bin"
    plain.save(path)
    assert EntityResolver.load(path).len() == plain.len()
    with_priors.to_file(str(path))
    assert answers(EntityResolver.from_file(path)) == answers(with_priors)
    assert os.listdir(tmp_path) == ["r.bin"]

    missing = tmp_path / "missing.bin"
    with pytest.raises(ValueError) as info:
        EntityResolver.load(missing)
    assert str(info.value) == f"failed to read resolver snapshot '{missing}': No such file or directory (os error 2)"
    target = tmp_path / "no-dir" / "r.bin"
    with pytest.raises(ValueError) as info:
        plain.save(target)
    assert str(info.value) == f"failed to write resolver snapshot '{target}': No such file or directory (os error 2)"
    with pytest.raises(ValueError) as info:
        plain.save("bad\0name")
    assert str(info.value) == "failed to write resolver snapshot 'bad\0name': file name contained an unexpected NUL byte"
    with pytest.raises(TypeError) as info:
        EntityResolver.load(b"r.bin")
    assert str(info.value).startswith("argument 'path': ")


def test_failed_save_keeps_the_existing_file(tmp_path, plain):
    path = tmp_path / "r.bin"
    plain.save(path)
    before = path.read_bytes()
    os.chmod(tmp_path, 0o500)
    try:
        if os.access(tmp_path, os.W_OK):
            pytest.skip("running with privileges that ignore directory permissions")
        with pytest.raises(ValueError):
            EntityResolver(["other"]).save(path)
    finally:
        os.chmod(tmp_path, 0o700)
    assert path.read_bytes() == before


def test_memory_estimate_grows_with_values():
    small = EntityResolver(["a"]).estimated_memory_bytes()
    large = EntityResolver([f"value {i}" for i in range(500)]).estimated_memory_bytes()
    assert 1529 < small < large
