"""The questions of span_questions.py: hand-written phrasings per catalog whose {slots} a seeded draw
fills with catalog values, hand-written questions that name no value, and the questions of
span_questions_hand.txt (the tuned four catalogs), span_questions_hand_heldout.txt (the held-out
four), span_questions_hand_fresh.txt (the fresh four) and span_questions_hand_newkinds.txt (the
new-kinds four), written out in full with their gold values. The held-out catalogs' phrasings are in
span_question_set_heldout.py, the fresh ones' in span_question_set_fresh.py, the new-kinds ones' in
span_question_set_newkinds.py.

A slot's gold item is the value it was filled with, as (table, field, value); any other field of the
same catalog that stores the same text (a city named Singapore beside the country) is an equally
right reading of it. Questions are written the way people type them: most as written, some all in
lower case, a few in capitals, some with one letter wrong in a value's name, and some with a code
in lower case inside a text that is not ("customers in tx")."""
import random
import re
from dataclasses import dataclass
from pathlib import Path

import span_question_set_fresh as fresh
import span_question_set_heldout as heldout
import span_question_set_newkinds as newkinds
from span_catalogs import fold

TEMPLATES = {
    "geography": """
What is the capital of {country}?
How many people live in {city}?
List all cities in {country} with more than 1 million inhabitants
Which continent is {country} in?
show the population of {capital}
Which countries in {continent} have a population over 50 million?
What's the ISO code for {country}?
Which country has the alpha-2 code {alpha2}?
country name for {alpha3}
Compare the population of {country} and {country2}
Is {city} bigger than {city2}?
Which country is {city} in?
how many cities do we have for {country}
List the capitals of all countries in {continent}
Show me cities with country code {alpha2}
What is the three letter code of {country}?
population of {country}, {country2} and {country3}
Which is the largest city in {country}?
I'm looking for cities in {country} that are not the capital
Does {country} have any city larger than {city}?
Get all countries whose capital is {capital}
{city} population
Show every city in {continent} sorted by population
what country uses the code {alpha3}
Tell me about {capital} and its country
How many countries are there in {continent}?
cities of {country_alias}
Total population of {continent} excluding {country}
which capital has the smaller population, {capital} or {capital2}?
Give me the alpha-3 codes for {country} and {country2}
hey, what's the biggest city in {country}?
{country} vs {country2} population
cities in {country} pls
Is {capital} the capital of {country}?
which cities in {country} have over 2 million residents
Show the countries with codes {alpha3} and {alpha3_2}
List the {continent} countries with their capitals
What's the population of {city} compared to {capital}?
I need the alpha2 code of {country}
Which continent does {alpha2} belong to?
where is {city}
can you list all countries in {continent} and {continent2}
""",
    "retail": """
How many customers do we have in {state}?
List customers located in {state_code}
Total order amount for customers paying in {currency_code}
Which customers pay in {currency}?
Show all orders placed by {company}
What did {company} buy last year?
How many {segment} customers are in {state}?
Average order value for {tier} customers
List the top 5 products in the {category} category
How many units of {product} were sold in 2024?
Which orders from {company} are {status}?
Revenue from {product} in {state}
Which state is {company} based in?
Orders from {uscity} paid by {payment}
How much revenue did we make in {currency_code} and {currency_code2}?
list all customers from {state} or {state2}
price of the {product}
What is product {sku}?
How many orders went out by {ship_mode}?
Total sales in the {region} region
Count {segment} accounts per state
orders from {uscity}, {state_code}
Show customers in {state} who pay in {currency}
Which {tier} customers are located in {uscity}?
What is the most popular product among {segment} customers?
Has {company} ever ordered a {product}?
Revenue by month for {category} products in {state}
{state} customers
Orders paid with {payment} in the last month
List all {status} orders for {product}
hey can you pull all orders from {state} customers
{company} orders this year
Which customers in {uscity} are {segment}?
What's the total we billed {company} in {currency_code}?
list products under {category} priced above 100
How many orders of {product} came from {state_code}?
show me all {tier} accounts
orders by {segment} customers paid in {currency}
Is {sku} still in stock?
average quantity per order for {product}
How many {status} orders do we have in {state}?
Which customers in {state} use {payment}?
""",
    "hr": """
How many employees work in {department}?
List everyone in {dept_code}
What is the average salary in the {department} department?
Who works at the {office} office?
How many {title}s do we have?
What is {person}'s job title?
Show the salary of {person}
Which department does {person} belong to?
List all {employment} employees in {office}
Employees with the last name {last}
find employees named {first}
How many people in {dept_code} were hired after 2020?
Average salary of a {title} in {office_country}
Who is the head of {department}?
Headcount of {department} and {department2}
Which offices are in {office_country}?
List {employment} staff in the {office_region} region
When was {person} hired?
email address of {person}
How many employees in {office} work in {department}?
Show {title} salaries across offices
Which floor is {department} on?
Who are the {title}s in {office}?
total payroll for {dept_code} and {dept_code2}
Does anyone named {last} work in {office}?
Employees who moved from {office} to {office2}
What's the salary range for a {title}?
Count {employment} employees by department
{person} manager
average tenure in {department} at the {office} office
who's in {department}
list {office} employees hired in 2023
how much does {person} earn
Show all {title}s hired since 2019
employees in {office} or {office2}
Which {department} employees are {employment}?
Which office is {person} in?
Who reports to {person}?
How many {employment} workers are in {office_country}?
{dept_code} headcount
find {first} from {department}
average salary of {dept_code} staff in {office}
""",
    "travel": """
How many flights depart from {airport_code}?
flights from {airport_code} to {airport_code2}
Which airlines fly to {city}?
Show all {airline} flights
{airline_short} flights out of {airport_short}
List {status} flights from {city}
What airline has the code {airline_code}?
Which airports are in {country}?
{aircraft} flights operated by {airline_code}
What is the name of the airport with code {airport_code}?
List the {alliance} members
Flights from {city} to {city2} next week
How many flights does {airline} operate from {airport_short}?
Which city is {airport_short} in?
show me all flights into {airport}
what aircraft does {airline} use
How many flights used the {aircraft}?
Average number of flights per day from {city}
Does {airline_short} fly to {city}?
{status} flights on Monday
Which {alliance} airlines fly from {airport_code}?
list airports in {city}
flights between {city} and {city2} operated by {airline}
What's the IATA code of {airport}?
Show flights from {country} to {country2}
Which airlines are based in {country}?
Number of {airline_short} departures from {city} in March
How many routes does {airline_code} fly?
Any flights from {airport_short} to {airport_short2}?
Busiest route out of {city}
what flights leave {city} for {city2} tomorrow
Show me {airline_code} flights from {airport_code}
all flights landing at {airport_short}
How many flights go from {city} to {city2} each week?
Does {airline} still fly the {aircraft}?
list all {status} {airline} flights
which airline flies most often into {airport_code}
Number of flights per airline from {country}
{airline_short} departures from {airport_code}
Which airports does {alliance} serve in {country}?
Where does {airline_code} fly from {city}?
flight count between {airport_code} and {airport_code2} by month
""",
}

NO_VALUE = {
    "geography": """
How many countries are in the table?
Which country has the largest population?
List the ten most populous cities
What is the average population of a capital city?
show all countries sorted by name
Which cities have more than 10 million people?
how many cities are capitals
Count the cities per country
What is the total population of all countries?
Which continent has the most countries?
list every country code
Which countries have only one city listed?
What's the smallest country by population?
Show me the 5 biggest capitals
give me every continent and its number of countries
what data do you have on cities
hi, which countries have the most cities?
list all capitals alphabetically
""",
    "retail": """
How many customers do we have?
What is the total revenue for 2024?
Show me the top 10 customers by order amount
What is the average order quantity?
List all products with a unit price above 500
Which customer placed the most orders?
How many orders were placed each month?
what's our best selling product
Show the number of customers per state
Which products have never been ordered?
List order ids with an amount greater than 1000
how many distinct currencies do our customers use
Average unit price per product category
Give me all orders from last week
Which state has the most customers?
can you show me last month's orders
which customers haven't ordered anything this year?
what's the revenue per region
""",
    "hr": """
How many employees do we have?
What is the average salary?
Who was hired most recently?
List employees hired before 2010
Which department has the highest average salary?
Show the number of employees per office
What is the total payroll?
how many job titles are there
List all departments and their floors
Who earns more than 200000?
Which office has the fewest people?
give me employees without an email
show headcount by hire year
What is the median salary per department?
who are the 5 longest serving employees
who joined the company this year
how many people work here
list everyone earning under 40k
""",
    "travel": """
How many flights are there in total?
Which airport has the most departures?
List all airlines and their alliances
What is the most common aircraft type?
Show flights departing after 6 pm
How many airports do we have?
Which airline operates the most flights?
list every route with more than 20 flights
which countries have more than three airports
What share of flights left on time?
Show me the busiest day of the year
Average flights per airline
Give me the flight numbers for next Monday
which airports have no departures
how many airlines are not in any alliance
which flights were the longest
what's on the departures board
how many different aircraft types do we fly
""",
}

TEMPLATES.update(heldout.TEMPLATES)
TEMPLATES.update(fresh.TEMPLATES)
NO_VALUE.update(heldout.NO_VALUE)
NO_VALUE.update(fresh.NO_VALUE)
TEMPLATES.update(newkinds.TEMPLATES)
NO_VALUE.update(newkinds.NO_VALUE)
HERE = Path(__file__).resolve().parent
HAND_WRITTEN = [HERE / "span_questions_hand.txt", HERE / "span_questions_hand_heldout.txt",
                HERE / "span_questions_hand_fresh.txt", HERE / "span_questions_hand_newkinds.txt"]
# Names people use that no catalog column stores: the value they mean.
COUNTRY_ALIASES = {"UK": "United Kingdom", "Britain": "United Kingdom", "UAE": "United Arab Emirates",
                   "America": "United States", "Holland": "Netherlands", "Czechia": "Czech Republic",
                   "Korea": "South Korea"}
AIRLINE_SHORT = {"American Airlines": "American", "Delta Air Lines": "Delta", "United Airlines": "United",
                 "Southwest Airlines": "Southwest", "JetBlue Airways": "JetBlue", "Spirit Airlines": "Spirit",
                 "KLM Royal Dutch Airlines": "KLM", "Swiss International Air Lines": "Swiss",
                 "Etihad Airways": "Etihad", "Cathay Pacific": "Cathay", "Turkish Airlines": "Turkish",
                 "Hawaiian Airlines": "Hawaiian", "Ethiopian Airlines": "Ethiopian", "Virgin Atlantic": "Virgin",
                 "Frontier Airlines": "Frontier", "Scandinavian Airlines": "SAS"}
AIRPORT_SHORT = {"Heathrow Airport": "Heathrow", "Gatwick Airport": "Gatwick", "Stansted Airport": "Stansted",
                 "O'Hare International Airport": "O'Hare", "LaGuardia Airport": "LaGuardia",
                 "Charles de Gaulle Airport": "Charles de Gaulle", "Orly Airport": "Orly",
                 "Amsterdam Airport Schiphol": "Schiphol", "Singapore Changi Airport": "Changi",
                 "Narita International Airport": "Narita", "Haneda Airport": "Haneda",
                 "Logan International Airport": "Logan", "Washington Dulles International Airport": "Dulles",
                 "Kansai International Airport": "Kansai", "Hamad International Airport": "Hamad",
                 "Suvarnabhumi Airport": "Suvarnabhumi", "Ben Gurion Airport": "Ben Gurion",
                 "Stockholm Arlanda Airport": "Arlanda"}
# Slots filled with a short name or alias that no column stores as such.
SHORT_SLOTS = ({"country_alias", "airline_short", "airport_short"} | heldout.SHORT_SLOTS | fresh.SHORT_SLOTS
               | newkinds.SHORT_SLOTS)
# Slots filled with codes: they keep their letters when a question gets a typo.
CODE_SLOTS = {"alpha2", "alpha3", "state_code", "currency_code", "sku", "dept_code", "airport_code",
              "airline_code"} | heldout.CODE_SLOTS | fresh.CODE_SLOTS | newkinds.CODE_SLOTS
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
    tags: frozenset = frozenset()  # of KINDS, for a hand-written question

    @property
    def kinds(self):
        """Of KINDS: the tags of a hand-written question, or what the style, the slots and the text
        say of the others."""
        if self.style == "hand-written":
            return set(self.tags)
        found = {"quantity"} if QUANTITY.search(self.text.lower()) else set()
        found |= {"typo"} if self.style == "typo" else set()
        found |= {"partial"} if set(self.slots) & SHORT_SLOTS else set()
        found |= {"code"} if set(self.slots) & CODE_SLOTS else set()
        return found


def slots(catalog):
    """{slot: [(mention, gold)]} of one catalog; gold is a (table, field, value) triple, or a tuple of
    them when the mention names several values (a person's first and last name)."""
    if catalog.name in heldout.SLOTS:
        return heldout.SLOTS[catalog.name](catalog)
    if catalog.name in fresh.SLOTS:
        return fresh.SLOTS[catalog.name](catalog)
    if catalog.name in newkinds.SLOTS:
        return newkinds.SLOTS[catalog.name](catalog)
    m = catalog.mentions
    if catalog.name == "geography":
        cities = set(catalog.column("countries", "capital"))
        return {"country": m("countries", "name"), "alpha2": m("countries", "alpha2"),
                "alpha3": m("countries", "alpha3"), "city": m("cities", "name", exclude=cities),
                "capital": m("countries", "capital"), "continent": m("countries", "continent"),
                "country_alias": [(a, ("countries", "name", v)) for a, v in sorted(COUNTRY_ALIASES.items())]}
    if catalog.name == "retail":
        return {"state": m("states", "name"), "state_code": m("states", "code"),
                "currency": m("currencies", "name"), "currency_code": m("currencies", "code"),
                "company": m("customers", "company_name"), "segment": m("customers", "segment"),
                "tier": m("customers", "tier"), "uscity": m("customers", "city"),
                "product": m("products", "name"), "category": m("products", "category"),
                "sku": m("products", "sku"), "status": m("orders", "status"),
                "ship_mode": m("orders", "ship_mode"), "payment": m("orders", "payment_method"),
                "region": m("states", "region")}
    if catalog.name == "hr":
        return {"department": m("departments", "name"), "dept_code": m("departments", "code"),
                "office": m("offices", "city"), "office_country": m("offices", "country"),
                "office_region": m("offices", "region"), "title": m("job_titles", "title"),
                "first": m("employees", "first_name"), "last": m("employees", "last_name"),
                "person": catalog.people("employees"), "employment": m("employees", "employment_type")}
    return {"airport_code": m("airports", "iata"), "airport": m("airports", "name"),
            "airport_short": [(s, ("airports", "name", v)) for v, s in sorted(AIRPORT_SHORT.items())],
            "city": m("airports", "city"), "airline": m("airlines", "name"),
            "airline_short": [(s, ("airlines", "name", v)) for v, s in sorted(AIRLINE_SHORT.items())],
            "airline_code": m("airlines", "iata"),
            "alliance": m("airlines", "alliance", exclude={"None"}), "status": m("flights", "status"),
            "aircraft": m("flights", "aircraft"), "country": m("airports", "country")}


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
        self.slots = slots(catalog)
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
            choices = [n for n in names if picked[n][0] not in CODE_SLOTS]
            rng.shuffle(choices)
            for name in choices:
                slot, mention, triple = picked[name]
                misspelt = typo(mention, rng)
                if misspelt:
                    picked[name] = (slot, misspelt, triple)
                    break
            else:
                style = "as written"
        codes = [name for name in names if picked[name][0] in CODE_SLOTS]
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


def hand_written(catalogs, paths=HAND_WRITTEN):
    """The questions of the hand-written files whose catalog is among `catalogs`; a gold value the
    catalog does not hold, or an unknown tag, is an error."""
    makers = {name: QuestionMaker(catalog) for name, catalog in catalogs.items()}
    out = []
    for path in paths:
        for number, line in enumerate(path.read_text().splitlines(), 1):
            if not line.strip() or line.startswith("#"):
                continue
            name, text, gold_text, *tag_text = (part.strip() for part in line.split("|"))
            if name not in makers:
                continue
            tags = frozenset(filter(None, (t.strip() for t in "".join(tag_text).split(","))))
            if tags - set(KINDS):
                raise ValueError(f"{path.name}:{number}: unknown tags {sorted(tags - set(KINDS))}")
            gold = []
            for value in filter(None, (v.strip() for v in gold_text.split(";"))):
                path_text, _, value = value.partition("=")
                triple = (*path_text.split("."), value)
                if triple not in makers[name].same_text.get(fold(value), []):
                    raise ValueError(f"{path.name}:{number}: {name} holds no {path_text}={value!r}")
                gold.append(makers[name].gold_item(triple))
            out.append(Question(name, text, gold, "hand-written", tags=tags))
    return out


def questions(catalogs, seed, per_template=2):
    """Every template filled `per_template` times, every question that names no value, and the
    hand-written questions."""
    rng = random.Random(seed)
    out = []
    for name, catalog in catalogs.items():
        maker = QuestionMaker(catalog)
        for template in TEMPLATES[name].strip().splitlines():
            for _ in range(per_template):
                out.append(Question(name, *maker.fill(template, rng, draw_style(rng))))
        for text in NO_VALUE[name].strip().splitlines():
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
