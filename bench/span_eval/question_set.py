"""The questions of span_questions.py, drawn the same way for every group (groups.py): each group's
hand-written phrasings per catalog (its questions.py), whose {slots} a seeded draw fills with catalog
values, its hand-written questions that name no value, and its questions written out in full with
their gold values (its hand_written.txt).

A slot's gold item is the value it was filled with, as (table, field, value); any other field of the
same catalog that stores the same text (a city named Singapore beside the country) is an equally
right reading of it. Questions are written the way people type them: most as written, some all in
lower case, a few in capitals, some with one letter wrong in a value's name, and some with a code
in lower case inside a text that is not ("customers in tx")."""
import random
import re
from dataclasses import dataclass

import groups
from makers import fold

# The kinds of mention a question can be tagged with: a value misspelt, a partial name, short name
# or alias no column stores, a code or abbreviation, a number written as a quantity ("over 70").
KINDS = ("typo", "partial", "code", "quantity")
# A number written as a quantity, in the questions that carry no tags.
QUANTITY = re.compile(r"\b(?:over|under|above|below|more than|less than|fewer than|at least|top|between)\s+\d"
                      r"|\b\d[\d,.]*\s*(?:k|m|%|million|dollars|miles|bed|bedrooms?|years?|days?|floors|seats"
                      r"|people)\b")


@dataclass
class Question:
    catalog: str
    text: str
    # One tuple of equally right (table, field, value) triples per value the question names; a
    # person's name is two values, the first and the last name.
    gold: list
    style: str  # "as written", "lower case", "capitals", "typo", "code in lower case" or "hand-written"
    slots: tuple = ()  # the kinds of value it names: "country", "airline_short" ...
    tags: frozenset = frozenset()  # of KINDS, for a hand-written or external question
    ident: str = ""  # an external question's set and id
    message: bool = False  # a question its set marks as a long text (an e-mail, a note, a review)

    @property
    def kinds(self):
        """Of KINDS: the tags of a hand-written or external question, or what the style, the slots and the text
        say of the others."""
        if self.style == "hand-written":
            return set(self.tags)
        if self.style == "external":
            return set(self.tags) | ({"quantity"} if QUANTITY.search(self.text.lower()) else set())
        found = {"quantity"} if QUANTITY.search(self.text.lower()) else set()
        found |= {"typo"} if self.style == "typo" else set()
        own = groups.group_of(self.catalog).questions
        found |= {"partial"} if set(self.slots) & own.SHORT_SLOTS else set()
        found |= {"code"} if set(self.slots) & own.CODE_SLOTS else set()
        return found


def typo(mention, rng):
    """One letter of a word of five letters or more dropped, doubled, swapped or replaced; None when
    the mention has no such word."""
    words = mention.split(" ")
    spots = [w for w, word in enumerate(words) if len(word) >= 5 and word.isalpha()]
    if not spots:
        return None
    w = rng.choice(spots)
    word = words[w]
    at = rng.randrange(1, len(word) - 1)
    edit = rng.randrange(4)
    if edit == 0:
        word = word[:at] + word[at + 1:]
    elif edit == 1:
        word = word[:at] + word[at] + word[at:]
    elif edit == 2 and word[at] != word[at + 1]:
        word = word[:at] + word[at + 1] + word[at] + word[at + 2:]
    else:
        word = word[:at] + rng.choice([c for c in "aeioulnrst" if c != word[at].lower()]) + word[at + 1:]
    words[w] = word
    return " ".join(words)


class QuestionMaker:
    """Fills the templates of one catalog."""

    def __init__(self, catalog):
        self.catalog = catalog
        self.questions = groups.group_of(catalog.name).questions
        self.slots = self.questions.SLOTS[catalog.name](catalog)
        self.same_text = {}
        for table, name, value in catalog.text_values():
            self.same_text.setdefault(fold(value), []).append((table, name, value))

    def gold_item(self, triple):
        return tuple(sorted({triple, *self.same_text.get(fold(triple[2]), [])}))

    def fill(self, template, rng, style):
        """(text, gold, style, slots) of a template. The typo style misspells one of its non-code
        mentions (a template with none stays as written); some texts as written get their codes in
        lower case."""
        names = re.findall(r"\{(\w+)\}", template)
        picked, used = {}, set()
        for name in names:
            slot = name if name in self.slots else re.sub(r"_?\d+$", "", name)
            mention, triple = rng.choice([c for c in self.slots[slot] if c[1] not in used])
            used.add(triple)
            picked[name] = (slot, mention, triple)
        if style == "typo":
            choices = [n for n in names if picked[n][0] not in self.questions.CODE_SLOTS]
            rng.shuffle(choices)
            for name in choices:
                slot, mention, triple = picked[name]
                misspelt = typo(mention, rng)
                if misspelt:
                    picked[name] = (slot, misspelt, triple)
                    break
            else:
                style = "as written"
        codes = [name for name in names if picked[name][0] in self.questions.CODE_SLOTS]
        if style == "as written" and codes and rng.random() < 0.25:
            for name in codes:
                slot, mention, triple = picked[name]
                picked[name] = (slot, mention.lower(), triple)
            style = "code in lower case"
        gold = []
        for slot, mention, triple in picked.values():
            gold += [self.gold_item(t) for t in triple] if isinstance(triple[0], tuple) else [self.gold_item(triple)]
        text = template.format(**{n: mention for n, (_, mention, _) in picked.items()})
        if style == "lower case":
            text = text.lower()
        elif style == "capitals":
            text = text.upper()
        return text, gold, style, tuple(slot for slot, _, _ in picked.values())


def draw_style(rng):
    roll = rng.random()
    return "lower case" if roll < 0.28 else "capitals" if roll < 0.31 else "typo" if roll < 0.47 else "as written"


def hand_written(catalogs):
    """The questions of the hand-written files whose catalog is among `catalogs`; a gold value the
    catalog does not hold, or an unknown tag, is an error."""
    question_makers = {name: QuestionMaker(catalog) for name, catalog in catalogs.items()}
    out = []
    for group in groups.GROUPS:
        path = group.hand_written
        for number, line in enumerate(path.read_text().splitlines(), 1):
            where = f"{path.relative_to(groups.HERE)}:{number}"
            if not line.strip() or line.startswith("#"):
                continue
            name, text, gold_text, *tag_text = (part.strip() for part in line.split("|"))
            if name not in question_makers:
                continue
            tags = frozenset(filter(None, (t.strip() for t in "".join(tag_text).split(","))))
            if tags - set(KINDS):
                raise ValueError(f"{where}: unknown tags {sorted(tags - set(KINDS))}")
            gold = []
            for value in filter(None, (v.strip() for v in gold_text.split(";"))):
                path_text, _, value = value.partition("=")
                triple = (*path_text.split("."), value)
                if triple not in question_makers[name].same_text.get(fold(value), []):
                    raise ValueError(f"{where}: {name} holds no {path_text}={value!r}")
                gold.append(question_makers[name].gold_item(triple))
            out.append(Question(name, text, gold, "hand-written", tags=tags, message=group.messages))
    return out


def questions(catalogs, seed, per_template=2):
    """Every template filled `per_template` times, every question that names no value, and the
    hand-written questions."""
    rng = random.Random(seed)
    out = []
    for name, catalog in catalogs.items():
        maker = QuestionMaker(catalog)
        for template in maker.questions.TEMPLATES[name].strip().splitlines():
            for _ in range(per_template):
                out.append(Question(name, *maker.fill(template, rng, draw_style(rng))))
        for text in maker.questions.NO_VALUE[name].strip().splitlines():
            style = "lower case" if rng.random() < 0.28 else "as written"
            out.append(Question(name, text.lower() if style == "lower case" else text, [], style))
    return out + hand_written(catalogs)


def city_probes(travel, seed, count):
    """(Question "{airline} flights to {city}", Question "flights to {city}") pairs whose gold is the city
    alone: the multi-value probe asks whether the city survives the airline named before it."""
    rng = random.Random(f"{seed}-probes")
    maker = QuestionMaker(travel)
    airlines = sorted(set(travel.column("airlines", "name")))
    out = []
    for _ in range(count):
        city = rng.choice(maker.slots["city"])
        gold = [maker.gold_item(city[1])]
        out.append((Question("travel", f"{rng.choice(airlines)} flights to {city[0]}", gold, "probe"),
                    Question("travel", f"flights to {city[0]}", gold, "probe")))
    return out
