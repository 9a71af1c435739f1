"""A column is long text by its name only when the name's last word says so: 'body_style' holds
styles, 'notes' holds notes."""

import pytest

from conftest import make_sqlite
from korrimel import index_sqlite


@pytest.fixture(scope="module")
def vehicles(tmp_path_factory):
    path = tmp_path_factory.mktemp("long_text_names") / "vehicles.db"
    styles = ["SUV", "Sedan", "Pickup", "Minivan", "Convertible"]
    make_sqlite(path, "CREATE TABLE vehicles (id INTEGER PRIMARY KEY, model TEXT, body_style TEXT, message_type TEXT, "
               "notes TEXT)", [
        ("INSERT INTO vehicles (model, body_style, message_type, notes) VALUES (?, ?, ?, ?)",
         [(f"Model {i}", styles[i % 5], ["Recall", "Notice"][i % 2], "ok") for i in range(20)])])
    return index_sqlite(path)


@pytest.mark.parametrize(("field", "semantic_type"), [
    ("body_style", "category"), ("message_type", "category"), ("notes", "long_text"),
])
def test_the_last_word_of_the_name_types_the_column(vehicles, field, semantic_type):
    assert vehicles.field("vehicles", field)["semantic_type"] == semantic_type


def test_values_of_a_column_named_for_its_head_word_are_found(vehicles):
    found = vehicles.resolve_anywhere("how many Convertible vehicles are there")
    assert ("body_style", "Convertible") in [(c["field"], c["value"]) for c in found]
