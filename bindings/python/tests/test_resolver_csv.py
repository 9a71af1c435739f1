import pytest

from korrimel import EntityResolver


@pytest.fixture
def write(tmp_path):
    def make(text, name="data.csv"):
        path = tmp_path / name
        path.write_bytes(text.encode("utf-8") if isinstance(text, str) else text)
        return path

    return make


def test_headers_found_trimmed_and_case_sensitive(write):
    path = write(" Name ,Aliases\nParis,Paname\n")
    assert EntityResolver.from_csv(path, "Name").len() == 1
    assert EntityResolver.from_csv(str(path), " Name ").len() == 1
    with pytest.raises(ValueError) as info:
        EntityResolver.from_csv(path, "name")
    assert str(info.value) == (
        f"value_column 'name' was not found in CSV '{path}'; available columns:  Name , Aliases"
    )


def test_headerless_files(write):
    path = write("Paris,x\nLyon,y\n")
    assert EntityResolver.from_csv(path, "column_1", has_headers=False).len() == 2
    with pytest.raises(ValueError) as info:
        EntityResolver.from_csv(path, "A", has_headers=False)
    assert str(info.value).endswith("available columns: column_1, column_2")
    empty = write("", "empty.csv")
    with pytest.raises(ValueError) as info:
        EntityResolver.from_csv(empty, "A", has_headers=False)
    assert str(info.value) == f"headerless CSV '{empty}' requires at least one data row to infer columns"


def test_rows_aliases_priors_and_frequencies(write):
    path = write("v;a;p;f\nParis;NYC| New York ||NYC;;3\n  ;bad;abc;zz\nparis;;;4\nLyon;;;1\n")
    resolver = EntityResolver.from_csv(path, "v", "a", delimiter="auto", prior_column="p", frequency_column="  ")
    assert resolver.len() == 3
    resolver = EntityResolver.from_csv(path, "v", "a", delimiter=";", frequency_column="f")
    assert resolver.len() == 3


@pytest.mark.parametrize(
    "text,kwargs,message",
    [
        ("v,p\nx,1.5\n", {"prior_column": "p"}, "prior score must be between 0.0 and 1.0"),
        ("v,p\nx,abc\n", {"prior_column": "p"}, "numeric prior/frequency value must parse as a number"),
        ("v,p\nx,-1\n", {"prior_column": "p"},
         "numeric prior/frequency value must be a finite non-negative number"),
        ("v\n \n", {}, "CSV '{path}' did not contain any non-empty values in column 'v'"),
        ("v,w\nx\n", {}, "failed to read row from CSV '{path}': "),
        ("v\nx\n", {"prior_column": "p", "frequency_column": "f"},
         "provide either a prior score key/column or a frequency key/column, not both"),
        ("v\nx\n", {"delimiter": "§"}, "delimiter must be exactly one UTF-8 byte"),
        ("v\nx\n", {"delimiter": ""}, "delimiter must be exactly one UTF-8 byte"),
        ("v\nx\n", {"min_trigram_similarity": 3.0}, "min_trigram_similarity must be between 0.0 and 1.0"),
    ],
)
def test_errors(write, text, kwargs, message):
    path = write(text)
    with pytest.raises(ValueError) as info:
        EntityResolver.from_csv(path, "v", **kwargs)
    expected = message.replace("{path}", str(path))
    if expected.endswith(": "):
        assert str(info.value).startswith(expected)
    else:
        assert str(info.value) == expected


def test_file_and_argument_errors(tmp_path):
    missing = tmp_path / "missing.csv"
    with pytest.raises(ValueError) as info:
        EntityResolver.from_csv(missing, "v")
    assert str(info.value) == f"failed to open CSV '{missing}': No such file or directory (os error 2)"
    with pytest.raises(ValueError) as info:
        EntityResolver.from_csv(missing, "v", delimiter=" auto ")
    assert str(info.value) == f"io error: failed to open CSV '{missing}': No such file or directory (os error 2)"
    with pytest.raises(ValueError) as info:
        EntityResolver.from_csv(missing, "  ")
    assert str(info.value) == "value_column must not be empty"
    with pytest.raises(TypeError) as info:
        EntityResolver.from_csv(b"x.csv", "v")
    assert str(info.value).startswith("argument 'path': ")
    with pytest.raises(TypeError) as info:
        EntityResolver.from_csv(missing, "v", alias_separator=None)
    assert str(info.value).startswith("argument 'alias_separator': ")


def alias_names(resolver, query):
    return [(c["name"], c.get("matched_alias")) for c in resolver.resolve(query)]


def test_alias_cells_are_split_and_cleaned(write):
    path = write('v,a\nParis,"NYC| New York ||NYC"\nLyon,  \n')
    resolver = EntityResolver.from_csv(path, "v", "a")
    assert alias_names(resolver, "NYC") == [("Paris", "nyc")]
    assert alias_names(resolver, "New York") == [("Paris", "new york")]
    # An empty separator takes the whole cell as one alias.
    whole = EntityResolver.from_csv(path, "v", "a", "")
    assert alias_names(whole, "NYC| New York ||NYC") == [("Paris", "nyc new york nyc")]


def test_header_names_are_taken_as_read(write):
    # Repeated headers are not renamed here: the first match wins.
    path = write(b"\xef\xbb\xbfa,a,a_2\nx,y,z\n")
    assert EntityResolver.from_csv(path, "a").resolve("x")[0]["name"] == "x"
    assert EntityResolver.from_csv(path, "a_2").resolve("z")[0]["name"] == "z"
    with pytest.raises(ValueError) as info:
        EntityResolver.from_csv(path, "b")
    assert str(info.value).endswith("available columns: a, a, a_2")


def test_columns_are_looked_up_in_order(write):
    path = write("v,a\nx,y\n")
    with pytest.raises(ValueError) as info:
        EntityResolver.from_csv(path, "v", "zz", prior_column="p")
    assert str(info.value) == f"aliases_column 'zz' was not found in CSV '{path}'; available columns: v, a"
    with pytest.raises(ValueError) as info:
        EntityResolver.from_csv(path, "v", " ", prior_column=" a ", frequency_column="f ")
    assert str(info.value) == (
        "provide either a prior score key/column or a frequency key/column, not both")
    with pytest.raises(ValueError) as info:
        EntityResolver.from_csv(path, "v", prior_column="a ")
    assert str(info.value) == "numeric prior/frequency value must parse as a number"


@pytest.mark.parametrize(
    "data,kwargs,message",
    [
        (b"v,w\nx,\xff\n", {}, "failed to read row from CSV '{path}': CSV parse error: record 2 "),
        (b"v\xff,w\nx,y\n", {}, "failed to read headers from CSV '{path}': CSV parse error: record 1 "),
        (b"x\xff,w\n", {"has_headers": False}, "failed to read first row from CSV '{path}': CSV parse error: "),
        (b"x,y\nz\n", {"has_headers": False}, "failed to read row from CSV '{path}': CSV error: record 2 "),
    ],
)
def test_read_errors_name_the_step(write, data, kwargs, message):
    path = write(data)
    with pytest.raises(ValueError) as info:
        EntityResolver.from_csv(path, "column_1" if kwargs else "v", **kwargs)
    assert str(info.value).startswith(message.replace("{path}", str(path)))


def test_prior_and_frequency_columns_give_stored_priors(write):
    def stored(path, **kwargs):
        with_priors = EntityResolver.from_csv(path, "v", **kwargs).to_bytes()
        plain = EntityResolver.from_csv(path, "v").to_bytes()
        return len(with_priors) != len(plain)

    assert not stored(write("v,p\nx,\ny, \n"), prior_column="p")
    assert not stored(write("v,f\nx,1\ny,0.5\n"), frequency_column="f")
    assert stored(write("v,f\nx,3\nX,4\n"), frequency_column="f")
    assert stored(write("v,p\nx,0\n"), prior_column="p")


def test_more_argument_errors(write):
    path = write("v\nx\n")
    for kwargs, prefix in [
        ({"has_headers": None}, "argument 'has_headers': "),
        ({"delimiter": None}, "argument 'delimiter': "),
        ({"aliases_column": 5}, "argument 'aliases_column': "),
        ({"max_edit_distance": "2"}, "argument 'max_edit_distance': "),
    ]:
        with pytest.raises(TypeError) as info:
            EntityResolver.from_csv(path, "v", **kwargs)
        assert str(info.value).startswith(prefix)
    with pytest.raises(TypeError) as info:
        EntityResolver.from_csv(path, None)
    assert str(info.value).startswith("argument 'value_column': ")


# An input without a single record, whether a file or a pipe whose writer closed without writing,
# is said to be empty rather than lacking the value column among no columns at all.
@pytest.mark.parametrize("source", ["empty file", "blank lines", "silent pipe"])
@pytest.mark.parametrize("delimiter", [",", "auto"])
def test_an_empty_input_is_said_to_be_empty(write, fed_fifo, source, delimiter):
    if source == "silent pipe":
        path = fed_fifo(b"")
    else:
        path = write("" if source == "empty file" else "\n\r\n\n")
    with pytest.raises(ValueError) as info:
        EntityResolver.from_csv(path, "name", aliases_column="alt", delimiter=delimiter)
    assert str(info.value) == f"CSV '{path}' holds no header row: the input is empty"


def test_auto_delimiter_reads_a_pipe_once(fed_fifo):
    pipe = fed_fifo(b"name;alt\nParis;Paname\nLyon;\n")
    resolver = EntityResolver.from_csv(pipe, "name", aliases_column="alt", delimiter="auto")
    assert resolver.len() == 2
    assert resolver.resolve("Paname")[0]["name"] == "Paris"
