import faulthandler
import hashlib
import os
import struct
import subprocess
import sys
import threading
import time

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
    bare = plain.to_bytes()
    # The bare body starts with the BK-tree node count.
    assert struct.unpack_from("<Q", bare)[0] == plain.len() == 4
    copy = EntityResolver.from_bytes(bare)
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


BUILD_TWO_RESOLVERS = """
from korrimel import EntityResolver
values = [f"Company {i} Holdings" for i in range(300)] + ["Paris", "paris", "P.A.R. Lyon"]
resolvers = [
    EntityResolver(values, {"Paris": ["City of Light", "PAR"], "Company 7 Holdings": ["C7H"]}),
    EntityResolver.from_records([{"value": v, "p": 0.5} for v in values], prior_key="p"),
]
digests = [hashlib.sha256(r.to_bytes()).hexdigest() for r in resolvers]
"""


def test_snapshot_bytes_are_reproducible():
    scope = {"hashlib": hashlib}
    exec(BUILD_TWO_RESOLVERS, scope)
    for resolver in scope["resolvers"]:
        data = resolver.to_bytes()
        assert EntityResolver.from_bytes(data).to_bytes() == data
    # Another process hashes texts under another seed, so its maps iterate in another order.
    script = "import hashlib\n" + BUILD_TWO_RESOLVERS + "print(' '.join(digests))"
    other = subprocess.run([sys.executable, "-c", script], capture_output=True, text=True, check=True)
    assert other.stdout.split() == scope["digests"]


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


def text(value):
    data = value.encode()
    return struct.pack("<Q", len(data)) + data


def header(version, count, table=None, field=None):
    def optional(value):
        return b"\0" if value is None else b"\1" + text(value)

    return struct.pack("<I", version) + optional(table) + optional(field) + struct.pack("<Q", count)


def prior_bytes(value, score):
    return text(value) + struct.pack("<d", score) + b"\0\0"


def stored_priors(resolver, same_pipeline_without_priors):
    """The (value, score) pairs of a version 2 snapshot, found after the pipeline body."""
    data = resolver.to_bytes()
    assert struct.unpack_from("<I", data)[0] == 2
    pos = 14 + len(same_pipeline_without_priors.to_bytes())
    (count,) = struct.unpack_from("<Q", data, pos)
    pos += 8
    priors = []
    for _ in range(count):
        (length,) = struct.unpack_from("<Q", data, pos)
        value = data[pos + 8:pos + 8 + length].decode()
        (score,) = struct.unpack_from("<d", data, pos + 8 + length)
        assert data[pos + 16 + length:pos + 18 + length] == b"\0\0"  # no validity years
        priors.append((value, score))
        pos += 18 + length
    assert data[pos:] == struct.pack("<Q", 0)  # no alias evidence
    return priors


def test_versioned_snapshots_without_priors_are_written_back_bare(plain):
    body = plain.to_bytes()
    for data in (header(1, 4) + body, header(2, 4) + body + struct.pack("<QQ", 0, 0)):
        loaded = EntityResolver.from_bytes(data)
        assert answers(loaded) == answers(plain)
        assert len(loaded.to_bytes()) == len(body)


def test_versioned_snapshot_drops_table_field_count_and_evidence(plain):
    body = plain.to_bytes()
    evidence = struct.pack("<Q", 1) + text("Paris") + text("PX") + text("f") + struct.pack("<Q", 3) + b"\0\0"
    data = header(2, 99, "cities", "name") + body + struct.pack("<Q", 1) + prior_bytes("Paris", 0.5) + evidence
    loaded = EntityResolver.from_bytes(data)
    written = loaded.to_bytes()
    assert written[:14] == header(2, plain.len())
    assert stored_priors(loaded, plain) == [("Paris", 0.5)]
    assert answers(loaded) == answers(EntityResolver.from_bytes(written))


def test_stored_priors_from_records(tmp_path):
    values = [{"value": "Paris", "f": 100}, {"value": "Lyon", "f": 10}, {"value": "Nice", "f": 1}]
    resolver = EntityResolver.from_records(values, frequency_key="f")
    same = EntityResolver.from_records(values)
    assert stored_priors(resolver, same) == [("Paris", 1.0), ("Lyon", 0.5)]
    # Frequencies of one folded value are summed under the first text met.
    values = [{"value": "Paris", "f": 3}, {"value": "paris", "f": "5"}]
    assert stored_priors(EntityResolver.from_records(values, frequency_key="f"),
                         EntityResolver.from_records(values)) == [("Paris", 1.0)]
    # Explicit priors keep record order, repeats included; a loaded copy keeps them.
    values = [{"value": "Lyon", "p": "0.4"}, {"value": "Paris", "p": 0}, {"value": "Lyon", "p": 1}]
    resolver = EntityResolver.from_records(values, prior_key="p")
    same = EntityResolver.from_records(values)
    expected = [("Lyon", 0.4), ("Paris", 0.0), ("Lyon", 1.0)]
    assert stored_priors(resolver, same) == expected
    path = tmp_path / "r.bin"
    resolver.save(path)
    assert stored_priors(EntityResolver.load(path), same) == expected


@pytest.mark.parametrize(
    "records,kwargs",
    [
        ([{"value": "Paris", "f": 1}, {"value": "Lyon", "f": 0.5}], {"frequency_key": "f"}),
        ([{"value": "Paris"}, {"value": "Lyon", "p": None}], {"prior_key": "p"}),
        ([{"value": "Paris", "p": "  "}], {"prior_key": "p"}),
    ],
)
def test_no_stored_priors_gives_the_bare_form(records, kwargs):
    resolver = EntityResolver.from_records(records, **kwargs)
    assert len(resolver.to_bytes()) == len(EntityResolver.from_records(records).to_bytes())
    assert struct.unpack_from("<Q", resolver.to_bytes())[0] == resolver.len()


class BytesPath:
    def __fspath__(self):
        return b"r.bin"


def test_more_file_errors(tmp_path, plain):
    with pytest.raises(ValueError) as info:
        EntityResolver.load(tmp_path)
    assert str(info.value) == f"failed to read resolver snapshot '{tmp_path}': Is a directory (os error 21)"
    with pytest.raises(ValueError) as info:
        plain.save(tmp_path)
    assert str(info.value) == f"failed to write resolver snapshot '{tmp_path}': Is a directory (os error 21)"
    for call in (lambda: EntityResolver.load(BytesPath()), lambda: plain.to_file(5)):
        with pytest.raises(TypeError) as info:
            call()
        assert str(info.value).startswith("argument 'path': ")
    # An undecodable file name is shown with replacement characters.
    missing = tmp_path / "m\udcff.bin"
    with pytest.raises(ValueError) as info:
        EntityResolver.load(missing)
    assert str(info.value) == (
        f"failed to read resolver snapshot '{tmp_path}/m\ufffd.bin': No such file or directory (os error 2)"
    )
    assert os.listdir(tmp_path) == []


def keep_running(steps=100):
    """Sleeps in small steps: waking needs the interpreter lock, so this hangs if another thread
    holds it."""
    for _ in range(steps):
        time.sleep(0.001)


@pytest.mark.parametrize("read, payload", [
    (EntityResolver.load, None),
    (EntityResolver.from_file, None),
    (lambda path: EntityResolver.from_csv(path, "value"), b"value\nParis\nLyon\nNew York City\n"),
])
def test_a_thread_waiting_on_a_pipe_leaves_the_others_running(tmp_path, plain, read, payload):
    payload = payload or plain.to_bytes()
    pipe = tmp_path / "pipe"
    os.mkfifo(pipe)
    loaded = []
    reader = threading.Thread(target=lambda: loaded.append(read(pipe)))
    # A reader holding the lock would hang the whole run: end it instead.
    faulthandler.dump_traceback_later(120, exit=True)
    try:
        reader.start()
        keep_running()  # meanwhile the reader waits in open() for a writer
        assert reader.is_alive()
        with open(pipe, "wb", buffering=0) as writer:
            writer.write(payload[:5])
            keep_running()  # now it waits in read() for the rest
            assert reader.is_alive()
            writer.write(payload[5:])
        reader.join()
    finally:
        faulthandler.cancel_dump_traceback_later()
    [resolver] = loaded
    assert resolver.resolve("Paris")[0]["name"] == "Paris"


@pytest.mark.parametrize("read", [
    EntityResolver.load,
    lambda path: EntityResolver.from_csv(path, "value"),
])
def test_devices_are_refused_instead_of_read_without_end(read):
    # /dev/zero never ends: read whole, it would fill memory, so a device is refused unread.
    with pytest.raises(ValueError) as info:
        read("/dev/zero")
    assert str(info.value).endswith("'/dev/zero': is a device, not a regular file or pipe")


# Offsets of the settings from the start of the settings of a body with a minimum raw score: the
# query limits, the pipeline mode, thirteen weights, use_logistic, five calibration values,
# include_explanations, the minimum with its tag, three abstention flags and the token similarity.
SETTINGS_SIZE_WITH_MINIMUM = 190
REFUSED_SETTINGS = [
    (4, "<d", 3e281, "min_trigram_similarity must be between 0.0 and 1.0"),
    (4, "<d", float("nan"), "min_trigram_similarity must be between 0.0 and 1.0"),
    (12, "<Q", 0, "max_candidates must be greater than 0"),
    (171, "<d", -2.0, "min_raw_score must be a finite non-negative number"),
    (182, "<d", 1.25, "min_fuzzy_token_similarity must be between 0.0 and 1.0"),
    (24, "<d", float("inf"), "weight exact must be a finite number"),
    (24 + 8 * 12, "<d", float("nan"), "weight multi_bonus must be a finite number"),
    (129 + 8, "<d", float("-inf"), "calibration center must be a finite number"),
]


@pytest.fixture
def lanes():
    return EntityResolver(["Harbor Lane", "Quill Street", "Ostler Row"], min_raw_score=0.25)


def with_setting(body, offset, layout, value):
    data = bytearray(body)
    struct.pack_into(layout, data, len(body) - SETTINGS_SIZE_WITH_MINIMUM + offset, value)
    return bytes(data)


@pytest.mark.parametrize("offset, layout, value, message", REFUSED_SETTINGS)
def test_settings_a_build_refuses_are_refused_by_name(lanes, offset, layout, value, message):
    body = lanes.to_bytes()
    assert EntityResolver.from_bytes(with_setting(body, offset, layout, 0.5 if layout == "<d" else 7)).len() == 3
    damaged = with_setting(body, offset, layout, value)
    # Bare, and inside a record with priors: the record's fault is named, not what its header
    # would mean read as a bare body.
    record = header(2, 3) + damaged + struct.pack("<Q", 1) + prior_bytes("Quill Street", 0.5) + struct.pack("<Q", 0)
    for data in (damaged, record):
        with pytest.raises(ValueError) as info:
            EntityResolver.from_bytes(data)
        assert str(info.value) == "serialization error: " + message


def test_settings_at_the_edges_still_load(lanes):
    body = lanes.to_bytes()
    for offset, layout, value in [(4, "<d", 1.0), (4, "<d", -0.0), (12, "<Q", 1), (171, "<d", -0.0),
                                  (182, "<d", 0.0), (24, "<d", -3.5), (129, "<d", 1e300)]:
        loaded = EntityResolver.from_bytes(with_setting(body, offset, layout, value))
        loaded.resolve("harbr lane")
        assert loaded.to_bytes() == with_setting(body, offset, layout, value)


def spliced_without_values():
    """A one-value resolver's bytes up to the value list of its folded value, then an empty
    resolver's from its values count (0) on: the folded value stays indexed and lists no value."""
    data = EntityResolver(["Quire"]).to_bytes()
    entry = struct.pack("<Q", 1) + text("quire") + struct.pack("<Q", 1) + text("Quire")
    list_at = data.index(entry) + 8 + len(text("quire"))
    empty = EntityResolver([]).to_bytes()
    values_at = len(empty) - 182 - 8  # the empty values map, then the settings
    return data[:list_at] + empty[values_at:]


def test_a_folded_value_listing_no_value_is_refused():
    data = spliced_without_values()
    with pytest.raises(ValueError) as info:
        EntityResolver.from_bytes(data)
    assert str(info.value) == "serialization error: values map entry 0 lists no value (entry count 1)"


def test_spliced_snapshots_load_refused_or_answering():
    # Every cut of one resolver's bytes joined to another's tail at the same place: what loads
    # answers every query shape, what does not load is refused as ValueError.
    first = EntityResolver(["Quire"]).to_bytes()
    second = EntityResolver(["Quire Volume III", "Folio Press", "Q-12"], {"Folio Press": ["FP"]},
                            min_raw_score=0.1).to_bytes()
    loaded = 0
    for cut in range(len(first) + 1):
        for data in (first[:cut] + second[cut:], second[:cut] + first[cut:]):
            try:
                resolver = EntityResolver.from_bytes(data)
            except ValueError:
                continue
            loaded += 1
            for query in ("quire iii", "quire", "folio pres", "fp", "q-12", "12"):
                for top_n in (1, 5):
                    resolver.resolve(query, top_n=top_n)
                resolver.resolve_anchor_token(query)
    assert loaded > 0
