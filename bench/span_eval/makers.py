"""What the catalogs and questions of every group share: the in-memory Catalog (tables, rows and the
entities its values name) and how it is written to SQLite, the folding that grading compares values
by, the person names that people-holding tables draw from, and the small makers several groups use.
Every group builds on this module and on nothing of another group.

Each catalog says which of its values name the same entity: the identifying fields of one row (a
country's name and its alpha-2 and alpha-3 codes, an airport's code and name) and the columns of
other tables that hold one of them (cities.country_code, flights.origin). A hit on any of them is as
right as a hit on the value a question names."""
import re
import sqlite3
from dataclasses import dataclass, field
from pathlib import Path

# Person names, typed by hand: employees, teachers, agents, patrons and the people of generated rows.
FIRST_NAMES = """James Mary Robert Patricia John Jennifer Michael Linda David Elizabeth William Barbara
Richard Susan Joseph Jessica Thomas Sarah Charles Karen Daniel Lisa Matthew Nancy Anthony Sandra Mark
Ashley Steven Emily Andrew Michelle Kevin Amanda Brian Melissa George Stephanie Timothy Rebecca Ryan
Laura Jacob Sharon Nicholas Cynthia Eric Kathleen Jonathan Amy Justin Angela Brandon Anna Samuel Olivia
Benjamin Emma Gregory Sophia Alexander Chloe Patrick Grace Raymond Hannah Jack Victoria Dennis Natalie
Tyler Julia Aaron Maria Jose Lucia Carlos Sofia Luis Elena Miguel Ana Javier Carmen Ahmed Fatima Omar
Aisha Wei Mei Hiroshi Yuki Kenji Sakura Raj Priya Arjun Ananya Vikram Deepa Ivan Olga Dmitri Anya
Lars Ingrid Sven Astrid Pierre Camille Luc Chloe Hans Greta Klaus Heidi Marco Giulia Luca Francesca
Kwame Amara Chinedu Ngozi Liam Siobhan Sean Niamh Mateo Valentina Diego Camila""".split()

LAST_NAMES = """Smith Johnson Williams Brown Jones Garcia Miller Davis Rodriguez Martinez Hernandez Lopez
Gonzalez Wilson Anderson Thomas Taylor Moore Jackson Martin Lee Perez Thompson White Harris Sanchez Clark
Ramirez Lewis Robinson Walker Young Allen King Wright Scott Torres Nguyen Hill Flores Green Adams Nelson
Baker Hall Rivera Campbell Mitchell Carter Roberts Patel Shah Kumar Singh Chen Wang Li Zhang Liu Tanaka
Suzuki Sato Watanabe Kim Park Choi Muller Schmidt Schneider Fischer Weber Dubois Moreau Laurent Rossi
Russo Ferrari Esposito Novak Kowalski Nowak Ivanov Petrov Johansson Andersson Nilsson Hansen Jensen
Okafor Mensah Mwangi Haddad Khan Ali Hassan Murphy Kelly Byrne O'Brien Fernandes Silva Santos Costa
Oliveira Cohen Levi Friedman Novakova Horvat""".split()


def parse(pattern, text):
    return [tuple(part.strip() for part in match) for match in re.findall(pattern, " ".join(text.split()))]


def rows(text):
    return [tuple(line.split(";")) for line in text.strip().splitlines()]


def each_then_any(rng, values, count):
    """`count` draws from `values` that hold every value at least once."""
    out = list(values) + [rng.choice(values) for _ in range(count - len(values))]
    rng.shuffle(out)
    return out


def short(table, field, names):
    """The (mention, gold) pairs of a question slot filled with short names: {short name: value}."""
    return [(mention, (table, field, value)) for mention, value in sorted(names.items())]


@dataclass(frozen=True)
class RowEntity:
    """Each row of `table` is one entity: its `fields` name it, and so do the `refs` columns of other
    tables that hold the row's value of a field: {(table, column): field}."""
    table: str
    fields: tuple
    refs: dict = field(default_factory=dict)


@dataclass
class Catalog:
    name: str
    # table -> (column declarations, rows)
    tables: dict
    entities: list

    def write(self, path):
        path.unlink(missing_ok=True)
        db = sqlite3.connect(path)
        for table, (columns, rows) in self.tables.items():
            db.execute(f"CREATE TABLE {table} ({', '.join(columns)})")
            db.executemany(f"INSERT INTO {table} VALUES ({', '.join('?' * len(columns))})", rows)
        db.commit()
        db.close()

    def column(self, table, name):
        columns, rows = self.tables[table]
        at = [c.split()[0] for c in columns].index(name)
        return [row[at] for row in rows]

    def mentions(self, table, name, exclude=()):
        """(mention, gold) of every distinct value of a column: the value as written, and its
        (table, field, value)."""
        return [(v, (table, name, v)) for v in sorted(set(self.column(table, name)) - {None}) if v not in exclude]

    def people(self, table):
        """A person's name as people type it, first and last, with the two values it names."""
        pairs = zip(self.column(table, "first_name"), self.column(table, "last_name"))
        return sorted({(f"{first} {last}", ((table, "first_name", first), (table, "last_name", last)))
                       for first, last in pairs})

    def text_values(self):
        """(table, field, value) of every distinct value of every TEXT column."""
        out = set()
        for table, (columns, rows) in self.tables.items():
            for at, column in enumerate(columns):
                name, kind = column.split()[:2]
                if kind == "TEXT":
                    out.update((table, name, row[at]) for row in rows if row[at])
        return sorted(out)

    def entity_keys(self):
        """(table, field, folded value) -> the keys of the entities that value names."""
        keys = {}
        for rule in self.entities:
            columns = [c.split()[0] for c in self.tables[rule.table][0]]
            for row in self.tables[rule.table][1]:
                key = (rule.table, row[columns.index(rule.fields[0])])
                for name in rule.fields:
                    keys.setdefault((rule.table, name, fold(row[columns.index(name)])), set()).add(key)
                for (table, name), own in rule.refs.items():
                    keys.setdefault((table, name, fold(row[columns.index(own)])), set()).add(key)
        return keys


def fold(value):
    return " ".join(str(value).casefold().split())


def person(rng):
    return f"{rng.choice(FIRST_NAMES)} {rng.choice(LAST_NAMES)}"


def numbered(items):
    """The rows with their ids, from 1 in list order."""
    return [(i + 1, *item) for i, item in enumerate(items)]


def filler_people(fixed, count):
    """count (first, last) name pairs drawn from the shared name lists."""
    return [(fixed.choice(FIRST_NAMES), fixed.choice(LAST_NAMES)) for _ in range(count)]


def titled_staff(fixed, named, count, titles, teams):
    """The named staff rows, then count filler people, each with a title drawn from titles and its team."""
    staff = list(named)
    for first, last in filler_people(fixed, count):
        title = fixed.choice(titles)
        staff.append((first, last, title, teams[title]))
    return staff


def day(rng, years):
    return f"{rng.choice(years)}-{rng.randint(1, 12):02}-{rng.randint(1, 28):02}"


def write_all(catalogs_by_name, directory):
    """Writes <directory>/<name>.db for every catalog and returns {name: path}."""
    directory = Path(directory)
    directory.mkdir(parents=True, exist_ok=True)
    paths = {}
    for name, catalog in catalogs_by_name.items():
        paths[name] = directory / f"{name}.db"
        catalog.write(paths[name])
    return paths
