"""The four catalogs of the held-out-6 group, kinds no other group covers, written with their texts
and gold before resolve_anywhere was run on them. Every text is a message of 30 to 70 words (an
e-mail, a note, a ticket, a review); half name no value while using in their ordinary sense words
and phrases the catalogs store as statuses, payment methods, job titles, team codes and rooms.

The group is split: theatre and bike_share may be read to choose a rule; catering and marina choose
nothing and are read only for their figures once a rule is set.

- theatre: stages and rooms mixing numbers and names ('Studio 2', '214'), shows, performances with
  statuses (On Sale, Sold Out, Postponed), bookings paid by Cash, Credit Card or Gift Voucher with
  statuses (Confirmed, On Hold, Refunded), staff by job title (Stage Manager, Usher) and team code
  (FOH, TECH, BOX, OPS), patrons.
- bike_share: stations with codes, bikes 'B-3021' of models (Classic, E-Bike, Cargo) and statuses
  (In Service, Needs Repair, Missing), plans (Day Pass, Monthly, Student), payment methods (Apple
  Pay, Direct Debit), repairs 'REP-4410' of issues (Flat Tire, Brakes) and statuses (Open, In
  Progress, Waiting for Parts), staff by job title (Mechanic, Supervisor) and team (OPS, FLEET, CS).
- catering: clients, venues, menus, dietary labels (Vegan, Gluten Free), events with statuses
  (Tentative, Deposit Paid, Completed), invoices paid by Invoice, Card, Bank Transfer or Cheque,
  staff by job title (Head Chef, Server, Kitchen Porter), kitchens ('Pastry Room', '112').
- marina: berths mixing numbers and names ('A12', '114', 'Visitor Pontoon'), boats named with
  ordinary words (Patience, Liberty, Second Wind), owners, services (Haul Out, Antifouling, Winter
  Storage), jobs with statuses (Booked, Waiting on Parts, Invoiced), payments, staff by job title
  (Harbour Master, Dock Hand) and team code (YARD, DOCK, ENG).

The named rows are the same for every seed, so the hand-written texts can name them; the rows
about them (bookings, rides, jobs) are drawn from the seed, their numbering fixed."""
import random

from makers import FIRST_NAMES, LAST_NAMES, Catalog, RowEntity, day, filler_people, numbered, rows, titled_staff


STAGES = """Main House;Stage
Studio 2;Studio
The Attic;Studio
214;Rehearsal Room
318;Rehearsal Room
Ferris Room;Meeting Room
105;Dressing Room
Cellar Bar;Bar"""
SHOWS = """The Glass Orchard;Drama
Midwinter Lanterns;Musical
A Kettle of Crows;Comedy
Salt and Ember;Drama
Pennywhistle;Family
The Tallyman's Daughter;Drama
Sixpenny Opera;Musical
Lark Rising;Dance"""
THEATRE_STAFF = """Ottoline;Pargeter;Stage Manager;TECH
Barnaby;Quenneville;Lighting Designer;TECH
Ines;Maravilla;Box Office Assistant;BOX
Tobiah;Wrenfield;Front of House Manager;FOH
Cosima;Ardeley;Usher;FOH
Lazlo;Demetriou;Technical Director;TECH
Henrike;Solway;Producer;OPS
Fintan;Ackerly;Wardrobe Supervisor;WARD"""
THEATRE_TITLES = ["Usher", "Usher", "Box Office Assistant", "Bar Staff", "Stage Hand", "Technician", "Cleaner"]
TITLE_TEAM = {"Usher": "FOH", "Box Office Assistant": "BOX", "Bar Staff": "FOH", "Stage Hand": "TECH",
              "Technician": "TECH", "Cleaner": "OPS"}
PERFORMANCE_STATUSES = ["On Sale", "On Sale", "Sold Out", "Postponed", "Cancelled"]
BOOKING_STATUSES = ["Confirmed", "Confirmed", "Confirmed", "On Hold", "Refunded", "Pending"]
PAYMENT_METHODS = ["Credit Card", "Credit Card", "Cash", "Gift Voucher", "Bank Transfer", "Pay Later"]
PATRONS = """Marisela;Thornquist
Augustin;Pelletier-Rowe
Wynne;Oyelaran
Dashiell;Korhonen"""


def theatre(rng):
    fixed = random.Random("theatre")
    stages = numbered(rows(STAGES))
    shows = numbered(rows(SHOWS))
    staff = titled_staff(fixed, rows(THEATRE_STAFF), 40, THEATRE_TITLES, TITLE_TEAM)
    staff = numbered(staff)
    patrons = list(rows(PATRONS)) + filler_people(fixed, 150)
    patrons = [(i + 1, first, last, f"PT-{8800 + i}") for i, (first, last) in enumerate(patrons)]
    performances = [(i + 1, f"PRF-{3300 + i}", fixed.choice(shows)[0], fixed.choice(stages[:3])[0],
                     fixed.choice(PERFORMANCE_STATUSES), day(fixed, [2025, 2026])) for i in range(120)]
    bookings = [(i + 1, f"TKT-{58100 + i}", rng.choice(performances)[0], rng.choice(patrons)[0],
                 rng.randint(1, 6), rng.choice(PAYMENT_METHODS), rng.choice(BOOKING_STATUSES)) for i in range(700)]
    return Catalog("theatre", {
        "stages": (["id INTEGER PRIMARY KEY", "name TEXT", "kind TEXT"], stages),
        "shows": (["id INTEGER PRIMARY KEY", "title TEXT", "genre TEXT"], shows),
        "staff": (["id INTEGER PRIMARY KEY", "first_name TEXT", "last_name TEXT", "job_title TEXT", "team TEXT"],
                  staff),
        "patrons": (["id INTEGER PRIMARY KEY", "first_name TEXT", "last_name TEXT", "patron_number TEXT"], patrons),
        "performances": (["id INTEGER PRIMARY KEY", "code TEXT", "show_id INTEGER", "stage_id INTEGER",
                          "status TEXT", "starts_on TEXT"], performances),
        "bookings": (["id INTEGER PRIMARY KEY", "reference TEXT", "performance_id INTEGER", "patron_id INTEGER",
                      "seats INTEGER", "payment_method TEXT", "status TEXT"], bookings),
    }, [RowEntity("stages", ("name",)), RowEntity("shows", ("title",)), RowEntity("patrons", ("patron_number",)),
        RowEntity("performances", ("code",)), RowEntity("bookings", ("reference",))])


STATIONS = """Quayside;QSD;Harbour
Tannery Yard;TNY;Old Town
Canal Basin;CNB;Harbour
Hartfield Green;HFG;Hartfield
Market Cross;MKX;Old Town
Ropewalk;RPW;Harbour
Brindle Hill;BDH;Hartfield
University Library;ULB;Campus
Station Approach;STA;Old Town
Pinfold Lane;PFL;Campus"""
BIKE_MODELS = ["Classic", "Classic", "Classic", "E-Bike", "E-Bike", "Cargo"]
BIKE_STATUSES = ["In Service", "In Service", "In Service", "Needs Repair", "Missing", "Retired"]
PLANS = """Day Pass;DAY
Monthly;MON
Annual;ANN
Student;STU
Pay As You Go;PAYG"""
BIKE_PAYMENTS = ["Credit Card", "Apple Pay", "Direct Debit", "Direct Debit", "Voucher"]
RIDERS = """Peregrine;Halloway;Annual;Direct Debit
Zuleika;Brannagh;Student;Apple Pay
Ignatius;Morrow-Vance;Monthly;Credit Card
Saffi;Tollemache;Pay As You Go;Voucher"""
ISSUES = ["Flat Tire", "Brakes", "Chain", "Battery", "Lights", "Saddle", "Gears", "Lock"]
REPAIR_STATUSES = ["Open", "In Progress", "Waiting for Parts", "Closed", "Closed"]
BIKE_STAFF = """Evander;Ruskin;Mechanic;FLEET
Philomena;Garroway;Operations Manager;OPS
Tancredi;Obi;Rebalancing Driver;OPS
Liesel;Ambrose-Kay;Customer Support;CS
Rhodri;Veitch;Supervisor;FLEET"""
BIKE_TITLES = ["Mechanic", "Mechanic", "Rebalancing Driver", "Customer Support", "Supervisor"]
BIKE_TEAM = {"Mechanic": "FLEET", "Rebalancing Driver": "OPS", "Customer Support": "CS", "Supervisor": "FLEET"}
DEPOTS = """Wharf Road;Harbour
Unit 12;Hartfield
7;Campus"""


def bike_share(rng):
    fixed = random.Random("bike_share")
    stations = [(i + 1, name, code, area, fixed.randint(12, 40)) for i, (name, code, area) in enumerate(rows(STATIONS))]
    depots = numbered(rows(DEPOTS))
    bikes = [(i + 1, f"B-{3000 + i}", fixed.choice(BIKE_MODELS), fixed.choice(stations)[0],
              fixed.choice(BIKE_STATUSES)) for i in range(200)]
    plans = numbered(rows(PLANS))
    plan_id = {p[1]: p[0] for p in plans}
    riders = list(rows(RIDERS)) + [(first, last, fixed.choice(plans)[1], fixed.choice(BIKE_PAYMENTS))
                                   for first, last in filler_people(fixed, 160)]
    riders = [(i + 1, first, last, plan_id[plan], payment) for i, (first, last, plan, payment) in enumerate(riders)]
    staff = titled_staff(fixed, rows(BIKE_STAFF), 25, BIKE_TITLES, BIKE_TEAM)
    staff = [(i + 1, *person, fixed.choice(depots)[0]) for i, person in enumerate(staff)]
    repairs = [(i + 1, f"REP-{4400 + i}", rng.choice(bikes)[0], rng.choice(ISSUES), rng.choice(REPAIR_STATUSES),
                rng.choice(staff)[0], day(rng, [2025, 2026])) for i in range(500)]
    rides = [(i + 1, rng.choice(riders)[0], rng.choice(bikes)[0], rng.choice(stations)[0], rng.choice(stations)[0],
              rng.randint(3, 95)) for i in range(900)]
    return Catalog("bike_share", {
        "stations": (["id INTEGER PRIMARY KEY", "name TEXT", "code TEXT", "area TEXT", "docks INTEGER"], stations),
        "depots": (["id INTEGER PRIMARY KEY", "name TEXT", "area TEXT"], depots),
        "bikes": (["id INTEGER PRIMARY KEY", "bike_number TEXT", "model TEXT", "station_id INTEGER", "status TEXT"],
                  bikes),
        "plans": (["id INTEGER PRIMARY KEY", "name TEXT", "code TEXT"], plans),
        "riders": (["id INTEGER PRIMARY KEY", "first_name TEXT", "last_name TEXT", "plan_id INTEGER",
                    "payment_method TEXT"], riders),
        "staff": (["id INTEGER PRIMARY KEY", "first_name TEXT", "last_name TEXT", "job_title TEXT", "team TEXT",
                   "depot_id INTEGER"], staff),
        "repairs": (["id INTEGER PRIMARY KEY", "number TEXT", "bike_id INTEGER", "issue TEXT", "status TEXT",
                     "staff_id INTEGER", "opened_on TEXT"], repairs),
        "rides": (["id INTEGER PRIMARY KEY", "rider_id INTEGER", "bike_id INTEGER", "from_station INTEGER",
                   "to_station INTEGER", "minutes INTEGER"], rides),
    }, [RowEntity("stations", ("name", "code")), RowEntity("depots", ("name",)), RowEntity("bikes", ("bike_number",)),
        RowEntity("plans", ("name", "code")), RowEntity("repairs", ("number",))])


CLIENTS = """Ashdown Cartography;Corporate
Fenwick & Sorrel;Corporate
Pollard Rowing Club;Club
Maybury Primary School;School
Kestle Family;Private
Orrin Bridal;Private"""
VENUES = """Thistledown Barn;Client Site
Holloway Assembly Rooms;Hired Hall
Greyfriars Cloister;Hired Hall
Client Office;Client Site"""
MENUS = """Garden Buffet;Buffet
Harvest Supper;Plated
Canape Selection;Canapes
Working Lunch;Buffet
Winter Feast;Plated
Afternoon Tea;Buffet"""
DIETARY = ["Vegan", "Vegetarian", "Gluten Free", "Nut Free", "Halal", "Dairy Free"]
CATERING_STAFF = """Honora;Blackwood;Head Chef
Emrys;Castellane;Sous Chef
Dorotea;Fairbrass;Event Manager
Kit;Oyelowo;Kitchen Porter
Seraphina;Lindgren;Server
Mungo;Tresidder;Driver"""
CATERING_TITLES = ["Server", "Server", "Server", "Kitchen Porter", "Driver", "Chef de Partie"]
EVENT_STATUSES = ["Tentative", "Deposit Paid", "Confirmed", "Completed", "Completed", "Cancelled"]
INVOICE_METHODS = ["Invoice", "Card", "Bank Transfer", "Bank Transfer", "Cheque", "Cash"]
INVOICE_STATUSES = ["Paid", "Paid", "Overdue", "Sent", "Disputed"]
KITCHENS = """Pastry Room;Prep
Cold Store;Storage
112;Prep
Main Kitchen;Cooking
9;Storage"""


def catering(rng):
    fixed = random.Random("catering")
    clients = numbered(rows(CLIENTS))
    venues = numbered(rows(VENUES))
    menus = numbered(rows(MENUS))
    kitchens = numbered(rows(KITCHENS))
    staff = list(rows(CATERING_STAFF)) + [(first, last, fixed.choice(CATERING_TITLES))
                                          for first, last in filler_people(fixed, 45)]
    staff = numbered(staff)
    events = [(i + 1, f"EV-{2600 + i}", rng.choice(clients)[0], rng.choice(venues)[0], rng.choice(menus)[0],
               rng.choice(DIETARY), rng.randint(12, 240), rng.choice(EVENT_STATUSES), day(rng, [2025, 2026]))
              for i in range(300)]
    invoices = [(i + 1, f"INV-{71000 + i}", event[0], rng.choice(INVOICE_METHODS), rng.choice(INVOICE_STATUSES))
                for i, event in enumerate(events)]
    return Catalog("catering", {
        "clients": (["id INTEGER PRIMARY KEY", "name TEXT", "segment TEXT"], clients),
        "venues": (["id INTEGER PRIMARY KEY", "name TEXT", "kind TEXT"], venues),
        "menus": (["id INTEGER PRIMARY KEY", "name TEXT", "style TEXT"], menus),
        "kitchens": (["id INTEGER PRIMARY KEY", "name TEXT", "use TEXT"], kitchens),
        "staff": (["id INTEGER PRIMARY KEY", "first_name TEXT", "last_name TEXT", "job_title TEXT"], staff),
        "events": (["id INTEGER PRIMARY KEY", "number TEXT", "client_id INTEGER", "venue_id INTEGER",
                    "menu_id INTEGER", "dietary TEXT", "guests INTEGER", "status TEXT", "held_on TEXT"], events),
        "invoices": (["id INTEGER PRIMARY KEY", "number TEXT", "event_id INTEGER", "payment_method TEXT",
                      "status TEXT"], invoices),
    }, [RowEntity("clients", ("name",)), RowEntity("venues", ("name",)), RowEntity("menus", ("name",)),
        RowEntity("kitchens", ("name",)), RowEntity("events", ("number",)), RowEntity("invoices", ("number",))])


BERTHS = """A12;Pontoon A
A14;Pontoon A
114;Long Pontoon
116;Long Pontoon
Visitor Pontoon;Visitors
Fuel Berth;Service
Slipway;Service
C3;Pontoon C"""
BOATS = """Patience;Sailboat;Leontyne;Achterberg
Liberty;Motor Yacht;Caspian;Threlfall
Second Wind;Sailboat;Marigold;Esterhuizen
Kittiwake;Dinghy;Leontyne;Achterberg
Blue Heron;Narrowboat;Osric;Penhaligon
Morning Glory;Catamaran;Caspian;Threlfall
Sea Wren;Sailboat;Adaeze;Tolliver"""
BOAT_TYPES = ["Sailboat", "Motor Yacht", "Catamaran", "Dinghy", "Narrowboat", "RIB"]
BOAT_NAMES = ["Halcyon", "Osprey", "Merriweather", "Tern", "Dawn Treader", "Jubilee", "Spindrift", "Puffin",
              "Lady Anne", "Windrush", "Gannet", "Serenity"]
SERVICES = """Haul Out;Yard
Antifouling;Yard
Engine Service;Engineering
Winter Storage;Yard
Pump Out;Dock
Rigging Check;Yard
Mooring Renewal;Office"""
JOB_STATUSES = ["Booked", "Booked", "In Progress", "Waiting on Parts", "Done", "Invoiced"]
MARINA_PAYMENTS = ["Direct Debit", "Card", "Card", "Bank Transfer", "Cash"]
MARINA_STAFF = """Gwilym;Saltonstall;Harbour Master;DOCK
Ottilie;Fanshawe;Yard Foreman;YARD
Radomir;Pennock;Marine Engineer;ENG
Jessamy;Quarrie;Dock Hand;DOCK
Thaddeus;Lumb;Office Manager;OFFICE"""
MARINA_TITLES = ["Dock Hand", "Dock Hand", "Yard Hand", "Marine Engineer", "Receptionist"]
MARINA_TEAM = {"Dock Hand": "DOCK", "Yard Hand": "YARD", "Marine Engineer": "ENG", "Receptionist": "OFFICE"}


def marina(rng):
    fixed = random.Random("marina")
    berths = numbered(rows(BERTHS))
    berths += [(len(berths) + i + 1, f"{letter}{number}", f"Pontoon {letter}")
               for i, (letter, number) in enumerate((l, n) for l in "BD" for n in range(1, 21))]
    boats = list(rows(BOATS))
    owners = {}
    for _, _, first, last in boats:
        owners.setdefault((first, last), len(owners) + 1)
    for first, last in filler_people(fixed, 70):
        owners.setdefault((first, last), len(owners) + 1)
    owner_rows = [(number, first, last, fixed.choice(MARINA_PAYMENTS)) for (first, last), number in owners.items()]
    boat_rows = [(name, kind, owners[(first, last)]) for name, kind, first, last in boats]
    boat_rows += [(fixed.choice(BOAT_NAMES), fixed.choice(BOAT_TYPES), fixed.randint(1, len(owners)))
                  for _ in range(80)]
    boat_rows = [(i + 1, *boat, fixed.choice(berths)[0]) for i, boat in enumerate(boat_rows)]
    services = numbered(rows(SERVICES))
    staff = titled_staff(fixed, rows(MARINA_STAFF), 20, MARINA_TITLES, MARINA_TEAM)
    staff = numbered(staff)
    jobs = [(i + 1, f"JOB-{6100 + i}", rng.choice(boat_rows)[0], rng.choice(services)[0], rng.choice(staff)[0],
             rng.choice(JOB_STATUSES), day(rng, [2025, 2026])) for i in range(450)]
    return Catalog("marina", {
        "berths": (["id INTEGER PRIMARY KEY", "name TEXT", "pontoon TEXT"], berths),
        "owners": (["id INTEGER PRIMARY KEY", "first_name TEXT", "last_name TEXT", "payment_method TEXT"],
                   owner_rows),
        "boats": (["id INTEGER PRIMARY KEY", "name TEXT", "boat_type TEXT", "owner_id INTEGER", "berth_id INTEGER"],
                  boat_rows),
        "services": (["id INTEGER PRIMARY KEY", "name TEXT", "team TEXT"], services),
        "staff": (["id INTEGER PRIMARY KEY", "first_name TEXT", "last_name TEXT", "job_title TEXT", "team TEXT"],
                  staff),
        "jobs": (["id INTEGER PRIMARY KEY", "number TEXT", "boat_id INTEGER", "service_id INTEGER",
                  "staff_id INTEGER", "status TEXT", "due_on TEXT"], jobs),
    }, [RowEntity("berths", ("name",)), RowEntity("services", ("name",)), RowEntity("jobs", ("number",))])


MAKERS = (theatre, bike_share, catering, marina)
