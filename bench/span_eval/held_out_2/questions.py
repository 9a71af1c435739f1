"""The held-out-2 group's questions (public_services, energy, logistics, library), written with their
gold before resolve_anywhere was run on these catalogs: phrasings whose {slots} a seeded draw fills
with catalog values, questions that name no value, the short names people use for long values, and
each catalog's slots. hand_written.txt holds the questions written out in full."""
from makers import short

TEMPLATES = {
    "public_services": """
How many {permit_type}s were filed in {ward}?
{permit_status} permits on {street}
Which agency handles {complaint} complaints?
List all {complaint} requests in {neighborhood}
{complaint} reports from {ward} submitted via {channel}
Who is the director of the {agency}?
Show {permit_code} permits in {ward}
{agency_code} service requests this month
status of permit {permit_number}
look up request {request_number}
permits pulled by {contractor}
{contractor} {permit_type} applications
Where is {facility}?
Which ward is {facility} in?
list every {facility_kind} in {neighborhood}
Who represents {ward} on the council?
which ward does {council_member} represent
{priority} priority {complaint} requests
average days to close {complaint} tickets in {ward}
{request_status} requests for the {agency}
How much does a {permit_type} cost?
fee for {permit_code}
{agency_short} requests in {neighborhood}
{permit_short} applications on {street}
{facility} and {facility2} addresses
compare {complaint} counts in {neighborhood} and {neighborhood2}
{complaint} requests on {street} still {request_status}
facilities run by {agency_code}
""",
    "energy": """
What is the capacity of {plant}?
net generation at {plant} in 2024
Which plants does {utility} own?
List {fuel} plants in {state_code}
{fuel_code} capacity by state
Which plants are in the {operator} footprint?
plants reporting to {operator_code}
{fuel} generation in the {region}
outages at {plant} caused by {cause}
How many {cause} outages were there in 2024?
{plant_status} plants owned by {utility}
who owns {plant}?
what is plant {plant_code}?
EIA plant id {plant_code} generation
{plant_short} output last year
{unit_status} units at {plant}
{fuel_category} capacity in {operator}
compare {plant} and {plant2} generation
total {fuel} capacity for {utility}
{ownership} utilities with {fuel} plants
monthly generation for {plant} in {period}
{fuel} and {fuel2} share of generation in {state_code}
which fuel is {fuel_code}?
{prime_mover} units at {plant}
when did {plant} come online?
{utility} {fuel} plants
list {plant_status} {fuel} plants
""",
    "logistics": """
vessels arriving at {port} this week
How many containers moved from {port} to {port2}?
{carrier} sailings out of {locode}
Which vessels does {carrier} operate?
where is the {vessel} now?
voyages of {vessel} in 2025
vessel with IMO {imo}
{scac} bookings to {port}
track container {container_number}
status of booking {booking}
{container} boxes shipped by {partner}
{commodity} shipments to {port}
{iso_type} containers on the {vessel}
shipments for {partner} with status {shipment_status}
{alliance} carriers calling at {port}
ports in {port_country}
{region} ports served by {carrier}
{flag} flagged vessels
{incoterm} shipments of {commodity}
{voyage_status} voyages from {locode}
voyage {voyage_number} of the {vessel}
{carrier_short} vessels from {port} to {port2}
{container_short} containers of {commodity}
{category} containers for {partner}
list every {role} in {port_country}
who is {scac}?
compare transit times {port} to {port2} with {carrier}
""",
    "library": """
Is {book} on the shelf at {branch}?
How many copies of {book} do we have?
books by {author}
{author_short} novels at {branch_short}
Which branch has {book} in {format}?
{genre} titles borrowed this month
list {genre_code} books at {branch}
who wrote {book}?
{book} by {author}
ISBN {isbn}
what book has ISBN {isbn}?
{copy_status} copies at {branch}
{format} copies of {book}
books published by {publisher}
{publisher} {genre} titles
authors from {author_country}
{patron}'s loans
overdue items for card {card_number}
{patron_type} patrons at {branch}
{patron_status} cards at {branch_code}
{branch_code} circulation in 2024
where is call number {call_number}
status of copy {barcode}
compare loans of {book} and {book2}
{author} and {author2} books in {format}
{genre} books by {author}
who manages {branch}?
""",
}

NO_VALUE = {
    "public_services": """
How many permits were filed last year?
Which ward has the most service requests?
average days to close a request
list the 10 slowest permits to issue
How many requests came in this week?
which contractors pulled more than 50 permits
show every agency and its director
what's the total fee revenue for 2024
Which wards have a population over 40000?
how many facilities does each agency run
requests that took over 30 days to close
who are the council members
list permit types with a fee above 100
which streets get the most complaints
""",
    "energy": """
What is the total installed capacity?
Which plant generated the most power in 2024?
list the 10 largest plants by capacity
how many plants came online after 2010
average capacity factor per state
Which operator has the most plants?
outages longer than 30 days
plants with more than 3000 MW
What was the peak monthly generation?
how many generating units are there
which utility owns the most capacity
show generation by month for last summer
which states have no plants in the table
how much capacity was lost to outages this year
""",
    "logistics": """
How many shipments are moving right now?
Which port has the most departures?
list the 10 largest vessels by TEU
average container weight per commodity
how many voyages ran late last month
which carrier moved the most containers
shipments heavier than 20000 kg
which vessels were built before 2010
show me every port and its country
how many bookings did we take this week
What's the busiest trade lane?
which partners ship the most boxes
list voyages with more than 100 containers
how many containers are stuck at customs
""",
    "library": """
How many books are in the collection?
which branch has the most copies
list the 10 most borrowed titles
average number of renewals per loan
how many patrons have overdue fines
which authors have more than 3 books
books published before 1900
how many loans were made last month
What is the total of unpaid fines?
show every branch with its manager
which titles have no copies at all
patrons with over 20 loans this year
how many items were returned late
which genre is borrowed most by teens
""",
}

# Names people use that no column stores as such: the value they mean.
AGENCY_SHORT = {"Parks Department": "Department of Parks and Recreation",
                "Sanitation": "Department of Sanitation", "Public Health": "Department of Public Health",
                "Housing Preservation": "Department of Housing Preservation and Development",
                "City Clerk": "Office of the City Clerk", "Buildings Department": "Department of Buildings",
                "Transportation Department": "Department of Transportation", "Elections Board": "Board of Elections",
                "Social Services": "Department of Social Services", "Water Department": "Water and Sewer Department",
                "Arts and Culture": "Office of Arts and Culture", "Planning Department": "City Planning Department"}
PERMIT_SHORT = {"parking permit": "Residential Parking Permit", "pool permit": "Swimming Pool Permit",
                "block party": "Block Party Permit", "curb cut": "Curb Cut Permit",
                "right of way": "Right-of-Way Permit", "burn permit": "Open Burning Permit",
                "event permit": "Special Event Permit", "tree permit": "Tree Removal Permit",
                "food vendor": "Food Vendor License", "rental registrations": "Rental Registration"}
PLANT_SHORT = {"Geysers": "The Geysers", "Grand Coulee Dam": "Grand Coulee", "STP": "South Texas Project",
               "Parish": "W A Parish", "Topaz": "Topaz Solar Farm", "Roscoe": "Roscoe Wind Farm",
               "Alta Wind": "Alta Wind Energy Center", "Niagara": "Robert Moses Niagara", "VC Summer": "V C Summer",
               "Diablo": "Diablo Canyon", "Bridger": "Jim Bridger", "Hoover": "Hoover Dam",
               "Traverse": "Traverse Wind Energy Center", "Fermi": "Fermi 2", "Coulee": "Grand Coulee",
               "Moss Landing battery": "Moss Landing Energy Storage", "West County": "West County Energy Center"}
CARRIER_SHORT = {"Hapag": "Hapag-Lloyd", "COSCO": "COSCO Shipping", "Wan Hai": "Wan Hai Lines",
                 "PIL": "Pacific International Lines", "CMA": "CMA CGM", "Hamburg Sud": "Hamburg Süd",
                 "Maersk Line": "Maersk", "Evergreen Line": "Evergreen", "Yang Ming Marine": "Yang Ming"}
CONTAINER_SHORT = {"40HC": "40ft High Cube", "20GP": "20ft Dry", "40GP": "40ft Dry", "40' high cube": "40ft High Cube",
                   "20ft reefers": "20ft Reefer", "45HC": "45ft High Cube", "40 ft flat rack": "40ft Flat Rack",
                   "20' open top": "20ft Open Top", "40RH": "40ft High Cube Reefer"}
AUTHOR_SHORT = {"Morrison": "Toni Morrison", "Orwell": "George Orwell", "Austen": "Jane Austen",
                "Christie": "Agatha Christie", "Rowling": "J.K. Rowling", "Octavia Butler": "Octavia E. Butler",
                "Le Guin": "Ursula K. Le Guin", "Ishiguro": "Kazuo Ishiguro", "Adichie": "Chimamanda Ngozi Adichie",
                "Murakami": "Haruki Murakami", "Garcia Marquez": "Gabriel García Márquez",
                "Whitehead": "Colson Whitehead", "Jemisin": "N. K. Jemisin", "Gaiman": "Neil Gaiman",
                "Pratchett": "Terry Pratchett", "Atwood": "Margaret Atwood", "Hemingway": "Ernest Hemingway",
                "Fitzgerald": "F. Scott Fitzgerald", "Vonnegut": "Kurt Vonnegut", "Bradbury": "Ray Bradbury"}
BRANCH_SHORT = {"Eastside": "Eastside Branch", "Central": "Central Library", "MLK": "Martin Luther King Jr. Branch",
                "Chinatown": "Chinatown Branch", "the Mission branch": "Mission Branch",
                "North Beach": "North Beach Branch", "Riverside": "Riverside Branch", "Bayview": "Bayview Branch",
                "West Portal": "West Portal Branch", "the main library": "Central Library",
                "Oak Park": "Oak Park Branch", "Golden Gate Valley": "Golden Gate Valley Branch"}
SHORT_SLOTS = {"agency_short", "permit_short", "plant_short", "carrier_short", "container_short", "author_short",
               "branch_short"}
CODE_SLOTS = {"agency_code", "permit_code", "permit_number", "request_number", "plant_code", "fuel_code",
              "operator_code", "state_code", "prime_mover", "period", "locode", "scac", "imo", "iso_type",
              "container_number", "booking", "incoterm", "voyage_number", "genre_code", "branch_code", "isbn",
              "card_number", "call_number", "barcode"}


def public_services(catalog):
    m = catalog.mentions
    return {"agency": m("agencies", "name"), "agency_code": m("agencies", "code"),
            "agency_short": short("agencies", "name", AGENCY_SHORT), "director": m("agencies", "director"),
            "ward": m("wards", "name"), "neighborhood": m("wards", "neighborhood"),
            "council_member": m("wards", "council_member"), "permit_type": m("permit_types", "name"),
            "permit_code": m("permit_types", "code"), "permit_short": short("permit_types", "name", PERMIT_SHORT),
            "permit_status": m("permits", "status"), "permit_number": m("permits", "permit_number"),
            "contractor": m("contractors", "name"), "facility": m("facilities", "name"),
            "facility_kind": m("facilities", "kind"), "street": m("permits", "street"),
            "complaint": m("service_requests", "complaint_type"), "channel": m("service_requests", "channel"),
            "priority": m("service_requests", "priority"), "request_status": m("service_requests", "status"),
            "request_number": m("service_requests", "request_number")}


def energy(catalog):
    m = catalog.mentions
    return {"plant": m("plants", "name"), "plant_code": m("plants", "plant_code"),
            "plant_short": short("plants", "name", PLANT_SHORT), "fuel": m("fuel_types", "name"),
            "fuel_code": m("fuel_types", "code"), "fuel_category": m("fuel_types", "category"),
            "operator": m("grid_operators", "name"), "operator_code": m("grid_operators", "code"),
            "region": m("grid_operators", "region"), "utility": m("utilities", "name"),
            "ownership": m("utilities", "ownership"), "state_code": m("plants", "state_code"),
            "plant_status": m("plants", "status"), "unit_status": m("generators", "status"),
            "cause": m("outages", "cause"), "prime_mover": m("generators", "prime_mover"),
            "period": m("monthly_generation", "period")}


def logistics(catalog):
    m = catalog.mentions
    return {"port": m("ports", "name"), "locode": m("ports", "locode"), "port_country": m("ports", "country"),
            "region": m("ports", "region"), "carrier": m("carriers", "name"), "scac": m("carriers", "scac"),
            "carrier_short": short("carriers", "name", CARRIER_SHORT),
            "alliance": m("carriers", "alliance", exclude={"Independent"}), "vessel": m("vessels", "name"),
            "imo": m("vessels", "imo"), "flag": m("vessels", "flag"), "container": m("container_types", "name"),
            "container_short": short("container_types", "name", CONTAINER_SHORT),
            "iso_type": m("container_types", "iso_code"), "category": m("container_types", "category"),
            "partner": m("partners", "name"), "role": m("partners", "role"), "commodity": m("shipments", "commodity"),
            "voyage_number": m("voyages", "voyage_number"), "voyage_status": m("voyages", "status"),
            "shipment_status": m("shipments", "status"), "incoterm": m("shipments", "incoterm"),
            "booking": m("shipments", "booking_number"), "container_number": m("shipments", "container_number")}


def library(catalog):
    m = catalog.mentions
    return {"book": m("books", "title"), "author": m("authors", "name"),
            "author_short": short("authors", "name", AUTHOR_SHORT), "author_country": m("authors", "country"),
            "genre": m("genres", "name"), "genre_code": m("genres", "code"), "branch": m("branches", "name"),
            "branch_code": m("branches", "code"), "branch_short": short("branches", "name", BRANCH_SHORT),
            "publisher": m("books", "publisher"), "isbn": m("books", "isbn"), "format": m("copies", "format"),
            "copy_status": m("copies", "status"), "call_number": m("copies", "call_number"),
            "barcode": m("copies", "barcode"), "patron": catalog.people("patrons"),
            "patron_type": m("patrons", "patron_type"), "patron_status": m("patrons", "status"),
            "card_number": m("patrons", "card_number")}


SLOTS = {"public_services": public_services, "energy": energy, "logistics": logistics, "library": library}
