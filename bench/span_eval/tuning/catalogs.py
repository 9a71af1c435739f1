"""The tuning group's catalogs, generated from vocabulary.py and a seed: geography (countries with
ISO alpha-2 and alpha-3 codes, world cities, capitals), retail (US states, currencies, customers whose
state and currency codes most rows share, generated company names, products with SKUs, orders), hr
(departments with short codes, offices, job titles, employees with person names) and travel (airports
and airlines with IATA codes, flights whose numbers start with an airline code)."""
from makers import FIRST_NAMES, LAST_NAMES, Catalog, RowEntity, parse

from . import vocabulary as vocab

US_CITIES = {"New York": "NY", "Los Angeles": "CA", "Chicago": "IL", "Houston": "TX", "Phoenix": "AZ",
             "Philadelphia": "PA", "San Antonio": "TX", "San Diego": "CA", "Dallas": "TX", "San Jose": "CA",
             "Austin": "TX", "Jacksonville": "FL", "San Francisco": "CA", "Columbus": "OH", "Seattle": "WA",
             "Denver": "CO", "Boston": "MA", "Detroit": "MI", "Nashville": "TN", "Portland": "OR",
             "Las Vegas": "NV", "Memphis": "TN", "Baltimore": "MD", "Milwaukee": "WI", "Atlanta": "GA",
             "Miami": "FL", "Minneapolis": "MN", "New Orleans": "LA", "Cleveland": "OH", "Pittsburgh": "PA",
             "Salt Lake City": "UT", "Kansas City": "MO", "St. Louis": "MO", "Tampa": "FL", "Orlando": "FL",
             "Charlotte": "NC", "Honolulu": "HI", "Anchorage": "AK", "Indianapolis": "IN", "Boise": "ID",
             "Albuquerque": "NM", "Omaha": "NE", "Des Moines": "IA", "Louisville": "KY", "Richmond": "VA",
             "Hartford": "CT", "Providence": "RI", "Burlington": "VT", "Fort Wayne": "IN", "Bloomington": "IN",
             "Colorado Springs": "CO", "Boulder": "CO", "Tucson": "AZ", "Sacramento": "CA", "Spokane": "WA"}
# Most customers pay in dollars, so one code is shared by most rows.
CUSTOMER_CURRENCIES = ["USD"] * 14 + ["CAD", "CAD", "MXN", "EUR", "EUR", "GBP", "JPY", "AUD", "CHF", "INR"]

COUNTRIES = [(a2, a3, name, capital, continent) for a2, a3, name, capital, continent in
             parse(r"([A-Z]{2}) ([A-Z]{3}) (.+?);(.+?);(Asia|Europe|Africa|Oceania|North America|South America)"
                   r"(?= |$)", vocab.COUNTRIES)]
CITIES = parse(r"(.+?);([A-Z]{2})(?= |$)", vocab.CITIES)
STATES = parse(r"([A-Z]{2});(.+?);(Northeast|Midwest|South|West)(?= |$)", vocab.STATES)
CURRENCIES = parse(r"([A-Z]{3});(.+?)(?= [A-Z]{3};|$)", vocab.CURRENCIES)
AIRPORTS = [tuple(line.split(";")) for line in vocab.AIRPORTS.strip().splitlines()]
AIRLINES = [tuple(line.split(";")) for line in vocab.AIRLINES.strip().splitlines()]
DEPARTMENTS = parse(r"([A-Z]{2,3});(.+?);(\d)", vocab.DEPARTMENTS)
JOB_TITLES = parse(r"(.+?);([A-Z]{2,3})(?= |$)", vocab.JOB_TITLES)
OFFICES = parse(r"(.+?);(.+?);(Americas|EMEA|APAC)(?= |$)", vocab.OFFICES)
PRODUCTS = parse(r"(.+?);(Furniture|Office Supplies|Technology|Appliances|Safety|Shipping)(?= |$)",
                 vocab.PRODUCTS)


def geography(rng):
    countries = [(i + 1, name, a2, a3, capital, continent, rng.randint(50, 150000) * 1000)
                 for i, (a2, a3, name, capital, continent) in enumerate(COUNTRIES)]
    places = [(capital, a2, 1) for a2, _, _, capital, _ in COUNTRIES] + [(name, a2, 0) for name, a2 in CITIES]
    cities = [(i + 1, name, a2, rng.randint(100, 20000) * 1000, capital)
              for i, (name, a2, capital) in enumerate(places)]
    return Catalog("geography", {
        "countries": (["id INTEGER PRIMARY KEY", "name TEXT", "alpha2 TEXT", "alpha3 TEXT", "capital TEXT",
                       "continent TEXT", "population INTEGER"], countries),
        "cities": (["id INTEGER PRIMARY KEY", "name TEXT", "country_code TEXT", "population INTEGER",
                    "is_capital INTEGER"], cities),
    }, [RowEntity("countries", ("name", "alpha2", "alpha3"), {("cities", "country_code"): "alpha2"}),
        RowEntity("cities", ("name",), {("countries", "capital"): "name"})])


def company_names(count, rng):
    names = set()
    while len(names) < count:
        suffix = rng.choice(vocab.COMPANY_SUFFIXES)
        name = f"{rng.choice(vocab.COMPANY_HEADS)} {rng.choice(vocab.COMPANY_TRADES)}"
        names.add(f"{name} {suffix}".strip())
    return sorted(names)


def retail(rng):
    customers = []
    for i, company in enumerate(company_names(240, rng)):
        city = rng.choice(sorted(US_CITIES))
        customers.append((i + 1, company, rng.choice(vocab.SEGMENTS), rng.choice(vocab.TIERS), city,
                          US_CITIES[city], rng.choice(CUSTOMER_CURRENCIES)))
    prefixes = {"Furniture": "FUR", "Office Supplies": "OFF", "Technology": "TEC", "Appliances": "APL",
                "Safety": "SAF", "Shipping": "SHP"}
    products = [(i + 1, name, category, f"{prefixes[category]}-{1001 + i}", rng.randint(300, 150000) / 100)
                for i, (name, category) in enumerate(PRODUCTS)]
    orders = []
    for i in range(2000):
        customer = rng.choice(customers)
        product = rng.choice(products)
        quantity = rng.randint(1, 20)
        orders.append((i + 1, customer[0], product[0], f"2024-{rng.randint(1, 12):02}-{rng.randint(1, 28):02}",
                       rng.choice(vocab.ORDER_STATUSES), rng.choice(vocab.SHIP_MODES),
                       rng.choice(vocab.PAYMENT_METHODS), quantity, round(quantity * product[4], 2), customer[6]))
    return Catalog("retail", {
        "states": (["code TEXT PRIMARY KEY", "name TEXT", "region TEXT"], STATES),
        "currencies": (["code TEXT PRIMARY KEY", "name TEXT"], CURRENCIES),
        "customers": (["id INTEGER PRIMARY KEY", "company_name TEXT", "segment TEXT", "tier TEXT", "city TEXT",
                       "state_code TEXT", "currency_code TEXT"], customers),
        "products": (["id INTEGER PRIMARY KEY", "name TEXT", "category TEXT", "sku TEXT", "unit_price REAL"],
                     products),
        "orders": (["id INTEGER PRIMARY KEY", "customer_id INTEGER", "product_id INTEGER", "order_date TEXT",
                    "status TEXT", "ship_mode TEXT", "payment_method TEXT", "quantity INTEGER", "amount REAL",
                    "currency_code TEXT"], orders),
    }, [RowEntity("states", ("name", "code"), {("customers", "state_code"): "code"}),
        RowEntity("currencies", ("name", "code"), {("customers", "currency_code"): "code",
                                                   ("orders", "currency_code"): "code"}),
        RowEntity("products", ("name", "sku"))])


def hr(rng):
    offices = [(i + 1, city, country, region) for i, (city, country, region) in enumerate(OFFICES)]
    employees, emails = [], set()
    for i in range(320):
        first, last = rng.choice(FIRST_NAMES), rng.choice(LAST_NAMES)
        email = f"{first}.{last}".lower().replace("'", "")
        while email + "@example.com" in emails:
            email += str(rng.randint(0, 9))
        emails.add(email + "@example.com")
        title, department = rng.choice(JOB_TITLES)
        employees.append((i + 1, first, last, email + "@example.com", department, title,
                          rng.choice(offices)[1], rng.choice(vocab.EMPLOYMENT_TYPES),
                          f"{rng.randint(2008, 2024)}-{rng.randint(1, 12):02}-{rng.randint(1, 28):02}",
                          rng.randint(35, 220) * 1000))
    return Catalog("hr", {
        "departments": (["code TEXT PRIMARY KEY", "name TEXT", "floor INTEGER"], DEPARTMENTS),
        "offices": (["id INTEGER PRIMARY KEY", "city TEXT", "country TEXT", "region TEXT"], offices),
        "job_titles": (["title TEXT PRIMARY KEY", "department_code TEXT"], JOB_TITLES),
        "employees": (["id INTEGER PRIMARY KEY", "first_name TEXT", "last_name TEXT", "email TEXT",
                       "department_code TEXT", "job_title TEXT", "office_city TEXT", "employment_type TEXT",
                       "hire_date TEXT", "salary INTEGER"], employees),
    }, [RowEntity("departments", ("name", "code"), {("employees", "department_code"): "code",
                                                    ("job_titles", "department_code"): "code"}),
        RowEntity("offices", ("city",), {("employees", "office_city"): "city"}),
        RowEntity("job_titles", ("title",), {("employees", "job_title"): "title"})])


def travel(rng):
    flights = []
    for i in range(1500):
        code, _, _, _ = rng.choice(AIRLINES)
        origin, destination = rng.sample([a[0] for a in AIRPORTS], 2)
        flights.append((i + 1, f"{code}{rng.randint(10, 9999)}", code, origin, destination,
                        f"2024-{rng.randint(1, 12):02}-{rng.randint(1, 28):02}", rng.choice(vocab.FLIGHT_STATUSES),
                        rng.choice(vocab.AIRCRAFT)))
    return Catalog("travel", {
        "airports": (["iata TEXT PRIMARY KEY", "name TEXT", "city TEXT", "country TEXT"], AIRPORTS),
        "airlines": (["iata TEXT PRIMARY KEY", "name TEXT", "country TEXT", "alliance TEXT"], AIRLINES),
        "flights": (["id INTEGER PRIMARY KEY", "flight_number TEXT", "airline_code TEXT", "origin TEXT",
                     "destination TEXT", "departure_date TEXT", "status TEXT", "aircraft TEXT"], flights),
    }, [RowEntity("airports", ("iata", "name"), {("flights", "origin"): "iata", ("flights", "destination"): "iata"}),
        RowEntity("airlines", ("iata", "name"), {("flights", "airline_code"): "iata"})])


MAKERS = (geography, retail, hr, travel)
