"""The templated questions of the four held-out-4 catalogs (pharmacy, music, manufacturing,
markets), written before resolve_anywhere was ever run on them: phrasings whose {slots} a seeded
draw fills with catalog values, questions that name no value, the short names and other words
people use for stored values, and each catalog's slots. question_set.py draws them after the other
groups', so their questions do not change; hand_written.txt holds the hand-written ones."""
from makers import short

from .vocabulary import ORDER_STATUS_WORDS, PRESCRIBERS, RX_STATUS_WORDS, UNSTORED_BRANDS, WORK_ORDER_WORDS

TEMPLATES = {
    "pharmacy": """
which drugs treat {condition}?
{drug} prescriptions for {condition}
{drug} {strength} {form}
NDC for {drug} {strength}
what is NDC {ndc}?
who makes {drug}?
{brand} prescriptions filled at {pharmacy}
is {brand} the same as {drug}?
{brand_short} refills this month
prescriptions written by {prescriber}
{prescriber_dr} prescriptions for {drug}
{specialty} prescribers in {city}
status of {rx_number}
who wrote {rx_number}?
{rx_status} prescriptions at {pharmacy}
{status_word} scripts for {drug}
{drug_class} prescriptions paid by {payer}
{condition} patients on {drug} and {drug2}
{form}s made by {labeler}
{pharmacy_kind} pharmacies in {city}
{icd_code} diagnoses this year
{body_system} conditions treated with {drug_class}s
{payer} claims at {pharmacy} for {condition}
compare {drug} and {drug2} refills
""",
    "music": """
albums by {artist}
who recorded {album}?
songs on {album}
which album is {song} on?
{artist} songs on {platform}
streams of {song} in {market}
{song} by {artist}
what label released {album}?
{label} albums from the 80s
{genre} albums on {label}
{artist} {genre} records
artists from {hometown}
{artist_country} bands on {label}
ISRC {isrc}
which song has ISRC {isrc}?
{album_short} tracklist
{artist_short} albums
{song_short} streams on {platform}
{artist} vs {artist2} monthly streams
{album} and {album2} sales
{parent_company} labels
{platform} streams in {month}
{kind} artists in {genre}
subgenres of {genre}
""",
    "manufacturing": """
defects on {line} last week
{defect_code} defects on {line}
{defect} reported on {shift} shift
{shift} shift scrap on {line}
which machines are on {line}?
{machine_status} machines at {plant}
status of {machine_tag}
{machine_tag} downtime this month
{maker} {model} machines
{model} downtime for {reason}
{machine_kind}s on {line} and {line2}
parts from {supplier}
who supplies {part_number}?
{part_number} defects
{part} parts made of {material}
{material} parts from {supplier_city} suppliers
status of {wo_number}
which line ran {wo_number}?
{wo_status} work orders for {part_number}
{wo_word} work orders on {line}
{defect_category} defects at {plant_code}
{operator} defects on {shift} shift
{badge} shift assignment
{line_short} {defect_code} count
{plant_short} downtime by {reason}
{process} lines at {plant}
""",
    "markets": """
{ticker} orders today
{company} stock orders
ticker for {company}
ISIN of {company}
which company has ISIN {isin}?
{company_short} orders by {holder}
{ticker} and {ticker2} fills
{order_status} orders for {ticker}
{status_word} {side} orders on {company_short}
{order_type} orders in {ticker}
{tif} {order_type} orders
{side} orders placed through {broker}
accounts at {broker}
{holder} positions
{account_type} accounts held by {holder}
status of order {order_id}
what was {order_id}?
orders on account {account_number}
{sector} stocks listed on {exchange}
companies listed on {exchange_code}
{exchange_code} stocks in {currency_code}
{mic} listings
{currency} accounts
{sector} names in {currency}
{company} vs {company2} volume
""",
}

NO_VALUE = {
    "pharmacy": """
How many prescriptions were filled last month?
which pharmacy fills the most scripts
average refills per prescription
list the 10 most prescribed drugs
how many prescribers wrote more than 50 scripts
which prescriber writes the most opioids
show every drug and its class
prescriptions with a quantity over 90
who pays for most prescriptions
how many generics do we stock
which conditions have no drug on file
average days supply by payer
list pharmacies with no prescriptions this year
what share of scripts are picked up late
""",
    "music": """
How many streams did we get last month?
which artist has the most albums
average song length by album
list the 10 most streamed songs
how many albums were released in the 70s
which label has the most artists
show every album and its release year
songs longer than 8 minutes
which platform grew fastest this year
how many artists are solo acts
which market streams the most
list albums with more than 10 tracks
what was the best month for streams
which songs have no streams at all
""",
    "manufacturing": """
How many defects were logged last week?
which line has the most downtime
average scrap rate per shift
list the 10 machines with the most breakdowns
how many work orders are past due
which supplier sends the most parts
show every line and its plant
downtime events over 4 hours
what is our first pass yield
how many operators work each shift
which plant has the highest defect rate
list parts with a unit cost over 100
who logged the most defects
total downtime minutes by month
""",
    "markets": """
How many orders were placed yesterday?
which stock traded the most shares
average order size by broker
list the 10 largest orders this year
how many accounts have no orders
which broker has the most accounts
show every company and its ticker
orders over 500 shares
what is the fill rate by order type
how many companies are in each sector
which exchange lists the most companies
list accounts with more than 20 orders
which customer trades most often
total volume per month
""",
}

# Names people use that no column stores as such: the value they mean.
ALBUM_SHORT = {"Help": "Help!", "Meet the Beatles": "Meet the Beatles!", "Toto 4": "Toto IV",
               "Chicago XVII": "Chicago 17", "Big Pink": "Music from Big Pink",
               "Selling England": "Selling England by the Pound", "Night at the Opera": "A Night at the Opera",
               "Queen 2": "Queen II", "Garbage 2.0": "Version 2.0", "Hotel Cali": "Hotel California",
               "America's Greatest Hits": "History: America's Greatest Hits", "Eagles greatest hits":
                   "Their Greatest Hits 1971-1975", "Sell Out": "The Who Sell Out"}
ARTIST_SHORT = {"Bowie": "David Bowie", "Joni": "Joni Mitchell", "T-Swift": "Taylor Swift", "Swift": "Taylor Swift",
                "Dua": "Dua Lipa", "Beatles": "The Beatles", "the Eagles": "Eagles"}
SONG_SHORT = {"Don't Stop Believing": "Don't Stop Believin'", "Carry On": "Carry On Wayward Son",
              "Teenage Wasteland": "Baba O'Riley", "Hey Soul Sister": "Hey, Soul Sister",
              "Bo Rhap": "Bohemian Rhapsody", "Baba O Riley": "Baba O'Riley",
              "Dixie Down": "The Night They Drove Old Dixie Down"}
LINE_SHORT = {f"L{n}": f"Line {n}" for n in (1, 4, 7, 10, 12)} | {"line seven": "Line 7", "line three": "Line 3",
                                                                  "line eleven": "Line 11"}
PLANT_SHORT = {"the Toledo plant": "Toledo Stamping", "Dayton plant": "Dayton Works",
               "Spring Hill": "Spring Hill Assembly", "Greenville": "Greenville Molding"}
COMPANY_SHORT = {"Coca-Cola": "The Coca-Cola Company", "Lowe's": "Lowe's Companies",
                 "Allstate": "The Allstate Corporation", "Ford": "Ford Motor Company",
                 "Caterpillar": "Caterpillar Inc.", "Progressive": "The Progressive Corporation",
                 "Target": "Target Corporation", "Apple": "Apple Inc.", "Visa": "Visa Inc.", "Toyota": "Toyota Motor",
                 "Sony": "Sony Group", "Tencent": "Tencent Holdings",
                 "Cheesecake Factory": "The Cheesecake Factory", "Six Flags": "Six Flags Entertainment",
                 "AT&T": "AT&T Inc.", "US Steel": "United States Steel", "Harley": "Harley-Davidson",
                 "Molson Coors": "Molson Coors Beverage", "Southwest": "Southwest Airlines", "Shell": "Shell plc",
                 "Dow": "Dow Inc.", "Southern Co": "The Southern Company", "Agilent": "Agilent Technologies",
                 "Brinker": "Brinker International"}
SHORT_SLOTS = {"brand_short", "status_word", "album_short", "artist_short", "song_short", "wo_word", "line_short",
               "plant_short", "company_short"}
CODE_SLOTS = {"ndc", "icd_code", "rx_number", "isrc", "market", "month", "machine_tag", "model",
              "part_number", "wo_number", "defect_code", "badge", "plant_code", "ticker", "isin", "order_id",
              "account_number", "exchange_code", "mic", "currency_code", "tif"}


def pharmacy(catalog):
    m = catalog.mentions
    doctors = sorted({last for _, last, _, _ in (r.split(";") for r in PRESCRIBERS.strip().splitlines())})
    return {"condition": m("conditions", "name"), "icd_code": m("conditions", "icd10_code"),
            "body_system": m("conditions", "body_system"), "drug": m("drugs", "generic_name"),
            "brand": m("drugs", "brand_name"), "brand_short": short("drugs", "generic_name", UNSTORED_BRANDS),
            "drug_class": m("drugs", "drug_class"), "form": m("products", "dosage_form"),
            "strength": m("products", "strength"), "ndc": m("products", "ndc"), "labeler": m("products", "labeler"),
            "prescriber": catalog.people("prescribers"),
            "prescriber_dr": [(f"Dr. {last}", ("prescribers", "last_name", last)) for last in doctors],
            "specialty": m("prescribers", "specialty"), "city": m("prescribers", "city"),
            "pharmacy": m("pharmacies", "name"), "pharmacy_kind": m("pharmacies", "kind"),
            "rx_number": m("prescriptions", "rx_number"), "rx_status": m("prescriptions", "status"),
            "status_word": short("prescriptions", "status", RX_STATUS_WORDS), "payer": m("prescriptions", "payer")}


def music(catalog):
    m = catalog.mentions
    return {"artist": m("artists", "name"), "artist_short": short("artists", "name", ARTIST_SHORT),
            "kind": m("artists", "kind"), "hometown": m("artists", "hometown"),
            "artist_country": m("artists", "country"),
            "album": m("albums", "title"), "album_short": short("albums", "title", ALBUM_SHORT),
            "song": m("songs", "title"), "song_short": short("songs", "title", SONG_SHORT), "isrc": m("songs", "isrc"),
            "genre": m("genres", "name"), "label": m("labels", "name"), "parent_company": m("labels", "parent_company"),
            "platform": m("streams", "platform"), "market": m("streams", "market"), "month": m("streams", "month")}


def manufacturing(catalog):
    m = catalog.mentions
    return {"plant": m("plants", "name"), "plant_code": m("plants", "code"),
            "plant_short": short("plants", "name", PLANT_SHORT), "line": m("lines", "name"),
            "line_short": short("lines", "name", LINE_SHORT), "process": m("lines", "process"),
            "machine_tag": m("machines", "asset_tag"), "maker": m("machines", "maker"), "model": m("machines", "model"),
            "machine_kind": m("machines", "kind"), "machine_status": m("machines", "status"),
            "supplier": m("suppliers", "name"), "supplier_city": m("suppliers", "city"),
            "part_number": m("parts", "part_number"), "part": m("parts", "description"),
            "material": m("parts", "material"), "shift": m("shifts", "name"), "operator": catalog.people("operators"),
            "badge": m("operators", "badge"), "defect_code": m("defect_codes", "code"),
            "defect": m("defect_codes", "description"), "defect_category": m("defect_codes", "category"),
            "wo_number": m("work_orders", "wo_number"), "wo_status": m("work_orders", "status"),
            "wo_word": short("work_orders", "status", WORK_ORDER_WORDS), "reason": m("downtime", "reason")}


def markets(catalog):
    m = catalog.mentions
    return {"ticker": m("companies", "ticker"), "company": m("companies", "name"),
            "company_short": short("companies", "name", COMPANY_SHORT), "isin": m("companies", "isin"),
            "exchange": m("exchanges", "name"), "exchange_code": m("exchanges", "code"), "mic": m("exchanges", "mic"),
            "currency": m("currencies", "name"), "currency_code": m("currencies", "code"),
            "sector": m("sectors", "name"), "broker": m("brokers", "name"), "holder": catalog.people("accounts"),
            "account_number": m("accounts", "account_number"), "account_type": m("accounts", "account_type"),
            "side": m("orders", "side"), "order_type": m("orders", "order_type"), "tif": m("orders", "time_in_force"),
            "order_status": m("orders", "status"), "status_word": short("orders", "status", ORDER_STATUS_WORDS),
            "order_id": m("orders", "order_id")}


SLOTS = {"pharmacy": pharmacy, "music": music, "manufacturing": manufacturing, "markets": markets}
