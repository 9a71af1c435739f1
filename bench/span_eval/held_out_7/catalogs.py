"""The four catalogs of the held-out-7 group, kinds no other group covers, written with their texts
and gold before resolve_anywhere was run on them. Every text is a message of 25 to 60 words (an
e-mail, a note, a ticket, a review); about half name no value while using in their ordinary sense
words the catalogs store as statuses, payment methods, job titles, team codes and rooms or units
that are numbers, with counts ("40 boxes"), clipped words and place names.

The group is split: print_shop and solar_installer may be read to choose a rule; self_storage and
driving_school choose nothing and are read only for their figures once a rule is set.

- print_shop: customers (businesses, a parish council, clubs), products (Business Cards, Roller
  Banner), machines in rooms mixing numbers and names ('17', 'Finishing Room'), staff by job title
  (Designer, Finisher, Driver) and team code (DTP, PRESS, FIN), orders 'ORD-40112' with statuses
  (Awaiting Proof, Proof Sent, Ready, Collected, On Hold) paid by Card, Cash, Invoice or BACS.
- solar_installer: customers in towns, kit (panels, inverters, batteries named with numbers:
  'Sunvale 420'), store bays mixing numbers and names ('12', 'Yard'), staff by job title (Surveyor,
  Installer, Electrician) and team (SURV, INST, ELEC, SALES), jobs 'SJ-2291' with statuses (Survey
  Booked, Quote Sent, Scaffold Up, Installed, Snagging) and roofs (Slate, Tile, Flat), payments.
- self_storage: sites, units mixing codes and numbers ('A14', '112', 'Locker 6') of sizes (Small,
  Large, Parking) and statuses (Available, Occupied, Overlocked), tenants paying by Direct Debit,
  Card or Cash, leases 'LSE-7301' (Active, Ending, Arrears) with cover (Basic Cover, Own Insurance),
  staff by job title (Store Manager, Relief).
- driving_school: instructors by grade and area, cars with gearboxes (Manual, Automatic), pupils
  (Active, Paused, Passed), test centres, lessons 'LSN-5520' of types (Standard, Motorway, Mock
  Test, Refresher) and statuses (Booked, Done, No Show) paid by Cash, Card or Block Booking.

The named rows are the same for every seed, so the hand-written texts can name them; the rows
about them (orders, jobs, leases, lessons) are drawn from the seed, their numbering fixed."""
import random

from makers import Catalog, RowEntity, day, filler_people, numbered, rows, titled_staff


PRINT_CUSTOMERS = """Halverson Bakery;Business
Tillbrook Parish Council;Council
Quennell Yoga;Business
Ravensgill Running Club;Club
Dunmore Lettings;Business
Marchetti Wedding;Private
Saint Oswin Primary;School"""
PRODUCTS = """Business Cards;Stationery
Letterheads;Stationery
Tri-Fold Leaflet;Marketing
Roller Banner;Large Format
Saddle Stitched Booklet;Binding
Vinyl Stickers;Marketing
Canvas Print;Large Format
Wedding Stationery;Stationery"""
MACHINES = """Indigo;Main Floor
Big Heidelberg;Main Floor
Plotter;17
Guillotine;Finishing Room
Laminator;Finishing Room
Folder;Mezzanine
Risograph;17"""
PRINT_STAFF = """Gideon;Blakemore;Designer;DTP
Perpetua;Ansell;Print Operator;PRESS
Hamish;Delacroix-Reed;Finisher;FIN
Yolanda;Strickett;Counter Assistant;FRONT
Ambrose;Tiernan;Driver;FRONT
Clemency;Vosper;Studio Manager;DTP"""
PRINT_TITLES = ["Print Operator", "Print Operator", "Finisher", "Designer", "Counter Assistant", "Driver"]
PRINT_TEAM = {"Print Operator": "PRESS", "Finisher": "FIN", "Designer": "DTP", "Counter Assistant": "FRONT",
              "Driver": "FRONT"}
ORDER_STATUSES = ["Awaiting Proof", "Proof Sent", "Approved", "Printing", "Ready", "Ready", "Collected",
                  "Collected", "On Hold", "Cancelled"]
PRINT_PAYMENTS = ["Card", "Card", "Cash", "Invoice", "BACS", "PayPal"]


def print_shop(rng):
    fixed = random.Random("print_shop")
    customers = numbered(rows(PRINT_CUSTOMERS) + [(f"{first} {last}", "Private")
                                                  for first, last in filler_people(fixed, 60)])
    products = numbered(rows(PRODUCTS))
    machines = numbered(rows(MACHINES))
    staff = titled_staff(fixed, rows(PRINT_STAFF), 18, PRINT_TITLES, PRINT_TEAM)
    staff = numbered(staff)
    orders = [(i + 1, f"ORD-{40100 + i}", rng.choice(customers)[0], rng.choice(products)[0],
               rng.choice([50, 100, 250, 500, 1000, 2, 5]), rng.choice(machines)[0], rng.choice(staff)[0],
               rng.choice(ORDER_STATUSES), rng.choice(PRINT_PAYMENTS), day(rng, [2025, 2026])) for i in range(600)]
    return Catalog("print_shop", {
        "customers": (["id INTEGER PRIMARY KEY", "name TEXT", "kind TEXT"], customers),
        "products": (["id INTEGER PRIMARY KEY", "name TEXT", "category TEXT"], products),
        "machines": (["id INTEGER PRIMARY KEY", "name TEXT", "room TEXT"], machines),
        "staff": (["id INTEGER PRIMARY KEY", "first_name TEXT", "last_name TEXT", "job_title TEXT", "team TEXT"],
                  staff),
        "orders": (["id INTEGER PRIMARY KEY", "number TEXT", "customer_id INTEGER", "product_id INTEGER",
                    "quantity INTEGER", "machine_id INTEGER", "staff_id INTEGER", "status TEXT",
                    "payment_method TEXT", "due_on TEXT"], orders),
    }, [RowEntity("customers", ("name",)), RowEntity("products", ("name",)), RowEntity("machines", ("name",)),
        RowEntity("orders", ("number",))])


TOWNS = ["Alderbury", "Kestrel Heath", "Wickham Ford", "Bampton", "Sutton Ley", "Oakhanger", "Marlow Bottom"]
SOLAR_CUSTOMERS = """Rosalind;Featherstone;Alderbury
Cuthbert;Ollerenshaw;Kestrel Heath
Imogen;Balasubramanian;Wickham Ford
Florian;Dettweiler;Bampton
Nerys;Pengelly;Sutton Ley"""
KIT = """Sunvale 420;Panel
Brightcell Duo 380;Panel
Voltfield H5;Inverter
Voltfield H8;Inverter
Halo Battery 10;Battery
Halo Battery 5;Battery
Tigerstripe Optimiser;Optimiser
EV Charger 7;Charger"""
BAYS = """12;Racking
14;Racking
Yard;Outdoor
Container B;Container
Mezzanine;Racking
3;Battery Cage"""
SOLAR_STAFF = """Barnabas;Quayle;Surveyor;SURV
Ottavia;Marchbank;Installer;INST
Declan;Fairweather-Holt;Electrician;ELEC
Lucasta;Penrose;Sales Advisor;SALES
Torquil;Abernethy;Operations Manager;OFFICE
Winifred;Castellanos;Scaffolder;INST"""
SOLAR_TITLES = ["Installer", "Installer", "Installer", "Electrician", "Surveyor", "Sales Advisor", "Scaffolder"]
SOLAR_TEAM = {"Installer": "INST", "Electrician": "ELEC", "Surveyor": "SURV", "Sales Advisor": "SALES",
              "Scaffolder": "INST"}
JOB_STATUSES = ["Survey Booked", "Survey Done", "Quote Sent", "Accepted", "Scaffold Up", "Installed",
                "Installed", "Commissioned", "Snagging", "Cancelled"]
ROOFS = ["Slate", "Tile", "Tile", "Flat", "Metal", "Ground Mount"]
SOLAR_PAYMENTS = ["Bank Transfer", "Bank Transfer", "Card", "Finance", "Cheque"]
PAYMENT_STATUSES = ["Paid", "Paid", "Deposit Paid", "Overdue", "Refunded"]


def solar_installer(rng):
    fixed = random.Random("solar_installer")
    customers = numbered(rows(SOLAR_CUSTOMERS) + [(first, last, fixed.choice(TOWNS))
                                                  for first, last in filler_people(fixed, 120)])
    bays = numbered(rows(BAYS))
    kit = [(i + 1, name, kind, fixed.choice(bays)[1]) for i, (name, kind) in enumerate(rows(KIT))]
    staff = titled_staff(fixed, rows(SOLAR_STAFF), 22, SOLAR_TITLES, SOLAR_TEAM)
    staff = numbered(staff)
    jobs = [(i + 1, f"SJ-{2200 + i}", rng.choice(customers)[0], rng.choice(kit[:2])[0], rng.randint(6, 24),
             rng.choice(ROOFS), rng.choice(staff)[0], rng.choice(JOB_STATUSES), day(rng, [2025, 2026]))
            for i in range(400)]
    payments = [(i + 1, f"PAY-{9100 + i}", job[0], rng.choice(SOLAR_PAYMENTS), rng.choice(PAYMENT_STATUSES))
                for i, job in enumerate(jobs)]
    return Catalog("solar_installer", {
        "customers": (["id INTEGER PRIMARY KEY", "first_name TEXT", "last_name TEXT", "town TEXT"], customers),
        "kit": (["id INTEGER PRIMARY KEY", "name TEXT", "kind TEXT", "bay TEXT"], kit),
        "bays": (["id INTEGER PRIMARY KEY", "name TEXT", "use TEXT"], bays),
        "staff": (["id INTEGER PRIMARY KEY", "first_name TEXT", "last_name TEXT", "job_title TEXT", "team TEXT"],
                  staff),
        "jobs": (["id INTEGER PRIMARY KEY", "number TEXT", "customer_id INTEGER", "panel_id INTEGER",
                  "panels INTEGER", "roof TEXT", "staff_id INTEGER", "status TEXT", "booked_on TEXT"], jobs),
        "payments": (["id INTEGER PRIMARY KEY", "reference TEXT", "job_id INTEGER", "method TEXT", "status TEXT"],
                     payments),
    }, [RowEntity("kit", ("name",)), RowEntity("bays", ("name",), {("kit", "bay"): "name"}),
        RowEntity("jobs", ("number",)), RowEntity("payments", ("reference",))])


SITES = """Millbrook;Millbrook
Harrowgate Road;Pellingford
Eastfield Park;Pellingford"""
UNIT_SIZES = ["Small", "Small", "Medium", "Medium", "Large", "Locker"]
UNIT_STATUSES = ["Occupied", "Occupied", "Occupied", "Available", "Reserved", "Overlocked", "Cleaning"]
STORAGE_TENANTS = """Leopold;Vantongeren;Direct Debit
Marguerite;Oduya;Card
Ptolemy;Hargreave;Cash
Isolde;Brackenbury;Standing Order"""
STORAGE_PAYMENTS = ["Direct Debit", "Direct Debit", "Card", "Card", "Cash", "Standing Order"]
LEASE_STATUSES = ["Active", "Active", "Active", "Ending", "Ended", "Arrears"]
COVERS = ["Basic Cover", "Basic Cover", "Full Cover", "Own Insurance"]
STORAGE_STAFF = """Cressida;Wolstenholme;Store Manager;1
Jago;Penberthy;Assistant Manager;2
Rosamund;Iheanacho;Relief;3
Lysander;Trott;Maintenance;1"""
STORAGE_TITLES = ["Customer Assistant", "Customer Assistant", "Relief", "Maintenance"]


def self_storage(rng):
    fixed = random.Random("self_storage")
    sites = numbered(rows(SITES))
    units = [(1, "A14", "Medium", 1, "Occupied"), (2, "112", "Large", 2, "Overlocked"),
             (3, "Locker 6", "Locker", 3, "Available"), (4, "Bay P3", "Parking", 1, "Reserved")]
    for block in "BCD":
        for number in range(1, 25):
            units.append((len(units) + 1, f"{block}{number:02}", fixed.choice(UNIT_SIZES), fixed.randint(1, 3),
                          fixed.choice(UNIT_STATUSES)))
    tenants = list(rows(STORAGE_TENANTS)) + [(first, last, fixed.choice(STORAGE_PAYMENTS))
                                             for first, last in filler_people(fixed, 140)]
    tenants = numbered(tenants)
    staff = list(rows(STORAGE_STAFF)) + [(first, last, fixed.choice(STORAGE_TITLES), str(fixed.randint(1, 3)))
                                         for first, last in filler_people(fixed, 12)]
    staff = [(i + 1, first, last, title, int(site)) for i, (first, last, title, site) in enumerate(staff)]
    leases = [(i + 1, f"LSE-{7300 + i}", rng.choice(units)[0], rng.choice(tenants)[0], rng.choice(LEASE_STATUSES),
               rng.choice(COVERS), rng.randint(18, 240), day(rng, [2024, 2025, 2026])) for i in range(450)]
    return Catalog("self_storage", {
        "sites": (["id INTEGER PRIMARY KEY", "name TEXT", "town TEXT"], sites),
        "units": (["id INTEGER PRIMARY KEY", "code TEXT", "size TEXT", "site_id INTEGER", "status TEXT"], units),
        "tenants": (["id INTEGER PRIMARY KEY", "first_name TEXT", "last_name TEXT", "payment_method TEXT"],
                    tenants),
        "staff": (["id INTEGER PRIMARY KEY", "first_name TEXT", "last_name TEXT", "job_title TEXT",
                   "site_id INTEGER"], staff),
        "leases": (["id INTEGER PRIMARY KEY", "number TEXT", "unit_id INTEGER", "tenant_id INTEGER", "status TEXT",
                    "cover TEXT", "monthly_rent INTEGER", "started_on TEXT"], leases),
    }, [RowEntity("sites", ("name",)), RowEntity("units", ("code",)), RowEntity("leases", ("number",))])


AREAS = ["Brackwater", "Fenny Compton", "Hollins Cross", "Lower Tarrant", "Quarry Bank"]
INSTRUCTORS = """Evadne;Marchetti-Bloom;A;Brackwater
Horatio;Ekwueme;B;Hollins Cross
Philippa;Stonehouse;A;Quarry Bank
Kasimir;Leadbetter;A;Fenny Compton"""
CARS = """Corvan Sprite;Manual
Corvan Sprite;Automatic
Mistral Juno;Manual
Mistral Juno EV;Automatic"""
PUPIL_STATUSES = ["Active", "Active", "Active", "Paused", "Passed", "Left"]
PUPILS = """Theodora;Quixley;Active
Marcellus;Abiodun;Paused
Sunniva;Greatorex;Passed
Crispin;Vardakis;Active"""
CENTRES = """Harlow Mead;Brackwater
Pennington Road;Quarry Bank
Castle Street;Hollins Cross"""
LESSON_TYPES = ["Standard", "Standard", "Standard", "Motorway", "Mock Test", "Refresher", "Pass Plus"]
LESSON_STATUSES = ["Booked", "Booked", "Done", "Done", "Done", "Cancelled", "No Show"]
LESSON_PAYMENTS = ["Cash", "Card", "Card", "Block Booking", "Bank Transfer", "Gift Card"]


def driving_school(rng):
    fixed = random.Random("driving_school")
    instructors = list(rows(INSTRUCTORS)) + [(first, last, fixed.choice("AB"), fixed.choice(AREAS))
                                             for first, last in filler_people(fixed, 14)]
    models = rows(CARS)
    cars = [(i + 1, f"{fixed.choice(['KX', 'LM', 'RT', 'BV'])}{fixed.randint(16, 24)} "
             f"{fixed.choice('ABCDEFGH')}{fixed.choice('JKLMNP')}{fixed.choice('RSTUWY')}", *models[i % len(models)])
            for i in range(len(instructors))]
    instructors = [(i + 1, *person, cars[i][0]) for i, person in enumerate(instructors)]
    pupils = list(rows(PUPILS)) + [(first, last, fixed.choice(PUPIL_STATUSES))
                                   for first, last in filler_people(fixed, 180)]
    pupils = [(i + 1, first, last, status, fixed.choice(instructors)[0]) for i, (first, last, status)
              in enumerate(pupils)]
    centres = numbered(rows(CENTRES))
    lessons = [(i + 1, f"LSN-{5500 + i}", rng.choice(pupils)[0], rng.choice(instructors)[0],
                rng.choice(LESSON_TYPES), rng.choice(LESSON_STATUSES), rng.choice(LESSON_PAYMENTS),
                rng.choice([60, 90, 120]), day(rng, [2025, 2026])) for i in range(800)]
    tests = [(i + 1, rng.choice(pupils)[0], rng.choice(centres)[0], rng.choice(["Pass", "Fail", "Booked"]),
              rng.randint(0, 15), day(rng, [2025, 2026])) for i in range(150)]
    return Catalog("driving_school", {
        "instructors": (["id INTEGER PRIMARY KEY", "first_name TEXT", "last_name TEXT", "grade TEXT", "area TEXT",
                         "car_id INTEGER"], instructors),
        "cars": (["id INTEGER PRIMARY KEY", "plate TEXT", "model TEXT", "gearbox TEXT"], cars),
        "pupils": (["id INTEGER PRIMARY KEY", "first_name TEXT", "last_name TEXT", "status TEXT",
                    "instructor_id INTEGER"], pupils),
        "test_centres": (["id INTEGER PRIMARY KEY", "name TEXT", "area TEXT"], centres),
        "lessons": (["id INTEGER PRIMARY KEY", "number TEXT", "pupil_id INTEGER", "instructor_id INTEGER",
                     "lesson_type TEXT", "status TEXT", "payment_method TEXT", "minutes INTEGER", "held_on TEXT"],
                    lessons),
        "tests": (["id INTEGER PRIMARY KEY", "pupil_id INTEGER", "centre_id INTEGER", "result TEXT",
                   "faults INTEGER", "taken_on TEXT"], tests),
    }, [RowEntity("cars", ("plate",)), RowEntity("test_centres", ("name",)), RowEntity("lessons", ("number",))])


MAKERS = (print_shop, solar_installer, self_storage, driving_school)
