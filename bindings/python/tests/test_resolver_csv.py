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
    with pytest.raises(ValueError) as info:
        EntityResolver.from_csv(empty, "A")
    assert str(info.value) == f"value_column 'A' was not found in CSV '{empty}'; available columns: "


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
    assert str(info.value) == "io error: No such file or directory (os error 2)"
    with pytest.raises(ValueError) as info:
        EntityResolver.from_csv(missing, "  ")
    assert str(info.value) == "value_column must not be empty"
    with pytest.raises(TypeError) as info:
        EntityResolver.from_csv(b"x.csv", "v")
    assert str(info.value).startswith("argument 'path': ")
    with pytest.raises(TypeError) as info:
        EntityResolver.from_csv(missing, "v", alias_separator=None)
    assert str(info.value).startswith("argument 'alias_separator': ")
