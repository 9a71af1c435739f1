"""The question sets written by other hands (span_sets/README.md beside them): sets of SQLite
catalogs and questions, read where they are kept, never copied here, and graded as their README
says. They sit outside the seeded stream of groups.py, so adding them changes no other group's
questions.

Where they are kept: --span-sets DIR, else shared/span_sets beside the checkout or beside a folder
that holds it (a worktree kept in a folder of its own). Each set is a group of role "external"; its
catalogs are named "<n>-<db>" (e1-world), since their names repeat those of other groups. Their SQLite files are restored from the dumps by the sets' own restore.py
into a scratch folder.

A hit is right when its (table, field, value) is in a mention's `accept` or `entity`, values
compared after folding case and spaces; found counts mentions, and the first hits are read with the
duplicates of one triple removed."""
import json
import sqlite3
import subprocess
import sys
from dataclasses import dataclass
from pathlib import Path

from makers import fold

ROOT = Path(__file__).resolve().parents[2]
DEFAULT_DIR = next((folder / "shared" / "span_sets" for folder in ROOT.parents
                    if (folder / "shared" / "span_sets").is_dir()), ROOT.parent / "shared" / "span_sets")

# The kinds of mention the sets tag, as the benchmark's kinds of mention (question_set.KINDS).
KIND_OF_MENTION = {"typo": "typo", "partial": "partial", "alias": "partial", "code": "code"}


@dataclass(frozen=True)
class ExternalGroup:
    name: str  # external-1 ..
    folder: Path
    role: str = "external"

    @property
    def prefix(self):
        return "e" + self.name.rsplit("-", 1)[1]

    @property
    def databases(self):
        return sorted(p.name.removesuffix(".sql.gz") for p in (self.folder / "db").glob("*.sql.gz"))

    @property
    def catalogs(self):
        return [f"{self.prefix}-{db}" for db in self.databases]

    @property
    def description(self):
        return f"written by other hands: {', '.join(self.databases)} ({self.folder})"


def groups_in(directory):
    """The external groups kept in `directory`, or none when it holds none."""
    directory = Path(directory)
    if not directory.is_dir():
        return []
    return [ExternalGroup(p.name, p) for p in sorted(directory.iterdir())
            if p.is_dir() and (p / "questions.jsonl").is_file()]


class SqliteValues:
    """What the RapidFuzz matcher and the grader read of a catalog, from its SQLite file: the
    distinct values of its TEXT columns; the sets' gold names its entities itself."""

    def __init__(self, path):
        self.path = path

    def text_values(self):
        out = set()
        with sqlite3.connect(self.path) as con:
            for (table,) in con.execute("SELECT name FROM sqlite_master WHERE type = 'table'"):
                for _, column, kind, *_ in con.execute(f'PRAGMA table_info("{table}")'):
                    if kind.upper() == "TEXT":
                        out.update((table, column, v) for (v,) in
                                   con.execute(f'SELECT DISTINCT "{column}" FROM "{table}"') if v)
        return sorted(out)

    def entity_keys(self):
        return {}


def restore(groups, scratch):
    """{catalog name: SQLite path} of the groups, restored under `scratch` by the sets' restore.py."""
    if not groups:
        return {}
    restorer = groups[0].folder.parent / "restore.py"
    subprocess.run([sys.executable, str(restorer), str(scratch)], check=True, stdout=subprocess.DEVNULL)
    return {f"{g.prefix}-{db}": Path(scratch) / g.name / "db" / f"{db}.db" for g in groups for db in g.databases}


def questions(groups, question_type):
    """The groups' questions as `question_type` (question_set.Question): one gold item per mention,
    its accept and entity triples; style "external", tags the kinds of its mentions, a message when
    its categories hold "long"."""
    out = []
    for group in groups:
        for line in (group.folder / "questions.jsonl").read_text().splitlines():
            q = json.loads(line)
            gold = [tuple(tuple(t) for t in m["accept"] + m["entity"]) for m in q["mentions"]]
            tags = frozenset(KIND_OF_MENTION[m["kind"]] for m in q["mentions"] if m["kind"] in KIND_OF_MENTION)
            out.append(question_type(f"{group.prefix}-{q['db']}", q["text"], gold, "external", tags=tags,
                                     ident=f"{group.name}/{q['id']}", message="long" in q.get("categories", ())))
    return out


def distinct(hits):
    """The hits with the duplicates of one (table, field, folded value) removed."""
    seen, out = set(), []
    for hit in hits:
        key = (hit["table"], hit["field"], fold(hit["value"]))
        if key not in seen:
            seen.add(key)
            out.append(hit)
    return out
