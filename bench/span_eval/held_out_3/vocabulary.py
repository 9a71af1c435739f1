"""The vocabularies of the four held-out-3 catalogs, typed by hand: teams, services,
repositories, container images and incident titles (devops); courts, judges, law firms, attorneys and
case captions (courts); perils, catastrophe events, adjusters and policyholders (claims); venues,
teams and players (sports). Other person names come from makers.py."""

# ---------------------------------------------------------------- devops
# name; slack channel
DEVOPS_TEAMS = """
Platform;#team-platform
Payments;#team-payments
Search;#team-search
Identity;#team-identity
Data;#team-data
Mobile;#team-mobile
Growth;#team-growth
Checkout;#team-checkout
Observability;#team-o11y
Infrastructure;#team-infra
"""

# name; team; kind; tier; language; status
SERVICES = """
gateway;Platform;API;Tier 1;Go;Active
gateway-v2;Platform;API;Tier 1;Go;Incubating
nginx;Infrastructure;Proxy;Tier 1;C;Active
payments;Payments;API;Tier 1;Java;Active
ledger;Payments;API;Tier 1;Java;Active
billing;Payments;Worker;Tier 2;Java;Active
fraud-check;Payments;API;Tier 1;Python;Active
checkout;Checkout;API;Tier 1;Kotlin;Active
checkout-web;Checkout;Frontend;Tier 1;TypeScript;Active
cart;Checkout;API;Tier 2;Kotlin;Active
pricing;Checkout;API;Tier 2;Kotlin;Active
search;Search;API;Tier 1;Java;Active
search-v2;Search;API;Tier 1;Rust;Incubating
search-indexer;Search;Worker;Tier 2;Java;Active
recommendations;Search;API;Tier 3;Python;Active
auth;Identity;API;Tier 1;Go;Active
user-profile;Identity;API;Tier 2;Go;Active
sessions;Identity;API;Tier 1;Go;Active
notifications;Growth;Worker;Tier 2;Node.js;Active
mailer;Growth;Worker;Tier 3;Node.js;Deprecated
feature-flags;Platform;API;Tier 2;Go;Active
scheduler;Platform;Worker;Tier 2;Go;Active
webhooks;Platform;Worker;Tier 2;Go;Active
image-resizer;Mobile;Worker;Tier 3;Rust;Active
mobile-bff;Mobile;API;Tier 2;TypeScript;Active
reports;Data;Worker;Tier 3;Python;Active
etl;Data;Worker;Tier 3;Python;Active
metrics;Observability;API;Tier 2;Go;Active
alertmanager;Observability;API;Tier 2;Go;Active
postgres;Infrastructure;Datastore;Tier 1;C;Active
redis;Infrastructure;Datastore;Tier 1;C;Active
kafka;Infrastructure;Datastore;Tier 1;Java;Active
elasticsearch;Search;Datastore;Tier 1;Java;Active
legacy-admin;Platform;Frontend;Tier 3;PHP;Deprecated
inventory;Checkout;API;Tier 2;Kotlin;Active
shipping;Checkout;API;Tier 2;Kotlin;Active
"""

# full name; team; visibility; default branch; language
REPOSITORIES = """
acme/gateway;Platform;Internal;main;Go
acme/gateway-v2;Platform;Internal;main;Go
acme/payments;Payments;Private;main;Java
acme/ledger;Payments;Private;main;Java
acme/billing;Payments;Private;master;Java
acme/fraud-check;Payments;Private;main;Python
acme/checkout;Checkout;Internal;main;Kotlin
acme/checkout-web;Checkout;Internal;main;TypeScript
acme/search;Search;Internal;main;Java
acme/search-v2;Search;Internal;main;Rust
acme/recommendations;Search;Internal;develop;Python
acme/auth;Identity;Private;main;Go
acme/user-profile;Identity;Internal;main;Go
acme/notifications;Growth;Internal;main;TypeScript
acme/mailer;Growth;Internal;master;TypeScript
acme/feature-flags;Platform;Public;main;Go
acme/scheduler;Platform;Internal;main;Go
acme/mobile-ios;Mobile;Internal;develop;Swift
acme/mobile-android;Mobile;Internal;develop;Kotlin
acme/mobile-bff;Mobile;Internal;main;TypeScript
acme/data-pipelines;Data;Internal;main;Python
acme/reports;Data;Internal;main;Python
acme/infra-terraform;Infrastructure;Private;main;HCL
acme/helm-charts;Infrastructure;Internal;main;YAML
acme/k8s-manifests;Infrastructure;Private;main;YAML
acme/observability;Observability;Internal;main;Go
acme/docs;Platform;Public;main;Markdown
acme/design-system;Checkout;Public;main;TypeScript
acme-labs/search-experiments;Search;Private;main;Python
acme-labs/payments-sandbox;Payments;Private;main;Java
"""

# image; registry; team or blank; latest tag
IMAGES = """
library/nginx;docker.io;;1.27.2
library/redis;docker.io;;7.4.1
library/postgres;docker.io;;16.4
library/python;docker.io;;3.12-slim
library/node;docker.io;;20-alpine
library/golang;docker.io;;1.23
library/alpine;docker.io;;3.20
bitnami/kafka;docker.io;;3.8.0
bitnami/redis;docker.io;;7.4.1
bitnami/elasticsearch;docker.io;;8.15.2
grafana/grafana;docker.io;;11.2.0
prom/prometheus;docker.io;;2.54.1
prom/alertmanager;docker.io;;0.27.0
acme/gateway;registry.acme.io;Platform;4.18.0
acme/gateway-v2;registry.acme.io;Platform;0.9.3
acme/payments;registry.acme.io;Payments;2.14.1
acme/ledger;registry.acme.io;Payments;1.8.0
acme/billing;registry.acme.io;Payments;3.2.7
acme/fraud-check;registry.acme.io;Payments;1.3.0
acme/checkout;registry.acme.io;Checkout;5.0.2
acme/checkout-web;registry.acme.io;Checkout;5.0.2
acme/cart;registry.acme.io;Checkout;2.1.0
acme/pricing;registry.acme.io;Checkout;1.12.4
acme/search;registry.acme.io;Search;7.3.0
acme/search-v2;registry.acme.io;Search;0.4.1
acme/search-indexer;registry.acme.io;Search;7.3.0
acme/recommendations;registry.acme.io;Search;2.0.0
acme/auth;registry.acme.io;Identity;3.9.2
acme/user-profile;registry.acme.io;Identity;1.6.0
acme/sessions;registry.acme.io;Identity;2.2.2
acme/notifications;registry.acme.io;Growth;4.4.0
acme/mailer;registry.acme.io;Growth;1.0.9
acme/feature-flags;ghcr.io;Platform;0.21.0
acme/scheduler;registry.acme.io;Platform;1.5.1
acme/webhooks;registry.acme.io;Platform;2.7.0
acme/image-resizer;registry.acme.io;Mobile;0.8.0
acme/mobile-bff;registry.acme.io;Mobile;3.1.1
acme/reports;registry.acme.io;Data;1.1.0
acme/etl;registry.acme.io;Data;2.3.5
acme/metrics;registry.acme.io;Observability;1.9.0
acme/legacy-admin;registry.acme.io;Platform;0.3.7
acme/inventory;registry.acme.io;Checkout;2.6.0
acme/shipping;registry.acme.io;Checkout;1.4.2
"""
# The image a service runs, where it is not acme/<service>.
SERVICE_IMAGES = {"nginx": "library/nginx", "postgres": "library/postgres", "redis": "bitnami/redis",
                  "kafka": "bitnami/kafka", "elasticsearch": "bitnami/elasticsearch",
                  "alertmanager": "prom/alertmanager"}

ENVIRONMENTS = ["production", "production", "staging", "staging", "dev", "sandbox"]
REGIONS = ["us-east-1", "us-east-1", "us-west-2", "eu-west-1", "eu-central-1", "ap-southeast-2"]
DEPLOY_STATUSES = ["Succeeded"] * 6 + ["Failed", "Rolled Back", "In Progress", "Cancelled"]
INCIDENT_STATUSES = ["Resolved"] * 4 + ["Closed"] * 3 + ["Open", "Investigating", "Mitigated", "Monitoring"]
SEVERITIES = ["SEV1", "SEV2", "SEV2", "SEV3", "SEV3", "SEV3", "SEV4", "SEV4"]
ROOT_CAUSES = ["Bad Deploy", "Bad Deploy", "Config Change", "Capacity", "Dependency Failure", "Certificate Expiry",
               "DNS", "Hardware", "Network Partition", "Memory Leak", "Unknown"]
# Titles an on-call engineer types; {service} is the service the incident is filed against.
INCIDENT_TITLES = ["{service} latency spike", "{service} 5xx errors", "{service} pods crash looping",
                   "{service} degraded after deploy", "elevated error rate on {service}", "{service} down",
                   "{service} high memory usage", "timeouts calling {service}", "{service} queue backlog",
                   "{service} certificate expired", "disk full on {service}", "{service} slow responses"]

# ---------------------------------------------------------------- courts
# code; name; county; level
COURTS = """
KCSC;King County Superior Court;King;Superior
PCSC;Pierce County Superior Court;Pierce;Superior
SNSC;Snohomish County Superior Court;Snohomish;Superior
SPSC;Spokane County Superior Court;Spokane;Superior
THSC;Thurston County Superior Court;Thurston;Superior
KCDC;King County District Court;King;District
SMC;Seattle Municipal Court;King;Municipal
TMC;Tacoma Municipal Court;Pierce;Municipal
COA1;Court of Appeals Division I;King;Appellate
COA2;Court of Appeals Division II;Pierce;Appellate
WASC;Washington Supreme Court;Thurston;Supreme
WDWA;U.S. District Court Western District of Washington;King;Federal
"""

# name; court code; title; status
JUDGES = """
Margaret King;KCSC;Judge;Active
Thomas Bishop;KCSC;Judge;Active
Alice Young;KCSC;Presiding Judge;Active
Harold Judge;KCSC;Judge;Senior
Ellen Page;KCSC;Commissioner;Active
Robert Marshall;PCSC;Judge;Active
Diane Hope;PCSC;Judge;Active
Samuel Rich;PCSC;Judge;Retired
Grace Strong;SNSC;Judge;Active
Peter Fox;SNSC;Judge;Active
Linda Wolf;SPSC;Judge;Active
Karen Stone;SPSC;Judge;Active
David Little;THSC;Judge;Active
Nancy Moody;THSC;Judge;Active
James Best;KCDC;Judge;Active
Maria Justice;KCDC;Judge;Active
Carl Major;SMC;Judge;Active
Laura Prince;SMC;Magistrate;Active
Mark Knight;TMC;Judge;Active
Susan Dean;COA1;Judge;Active
Frank Church;COA1;Chief Judge;Active
Priya Raman;COA2;Judge;Active
Hector Alvarez;COA2;Judge;Active
Mei Chen;WASC;Justice;Active
Jerome Washington;WASC;Chief Justice;Active
Olga Petrova;WASC;Justice;Active
Brian Chancellor;WDWA;District Judge;Active
Emily Sterling;WDWA;District Judge;Active
John Duke;WDWA;Magistrate Judge;Active
Ruth Law;WDWA;Senior Judge;Senior
"""

# name; city
LAW_FIRMS = """
Bishop & Young LLP;Seattle
King Stone Partners;Seattle
Little & Strong PLLC;Tacoma
Carter Hale Law Group;Seattle
Perkins Marsh LLP;Bellevue
Harbor Law;Tacoma
Summit Legal;Spokane
Cascade Justice Center;Seattle
Rainier Trial Lawyers;Tacoma
Evergreen Family Law;Olympia
Northwest Defense Group;Seattle
Green & White LLP;Spokane
King County Prosecutor;Seattle
Pierce County Prosecutor;Tacoma
Public Defender Association;Seattle
Legal Aid Society;Seattle
Attorney General of Washington;Olympia
Park Avenue Legal;Everett
"""

# The named cases: caption; case type; court code; judge; status
CAPTIONS = """
State v. King;Criminal;KCSC;Thomas Bishop;Pending
State v. Bishop;Criminal;PCSC;Robert Marshall;Dismissed
State v. Little;Criminal;THSC;Nancy Moody;Closed
State v. Young;Criminal;SNSC;Grace Strong;On Appeal
State v. Hope;Criminal;KCSC;Margaret King;Open
King v. Evergreen Logistics LLC;Civil;KCSC;Alice Young;Settled
Young v. Rainier Bank;Civil;KCSC;Margaret King;Open
Marshall v. Cascade Timber Co.;Civil;PCSC;Diane Hope;Open
Fox v. Fox;Family;SNSC;Peter Fox;Closed
In re Marriage of Stone;Family;SPSC;Linda Wolf;Open
In re Estate of Harold Page;Probate;KCSC;Ellen Page;Pending
In re Estate of Rose Church;Probate;THSC;David Little;Closed
Orchard Park HOA v. Wolf;Civil;SPSC;Karen Stone;Judgment Entered
City of Seattle v. Major;Criminal;SMC;Laura Prince;Closed
City of Tacoma v. Knight;Criminal;TMC;Mark Knight;Open
Apple v. Green Valley Farms;Civil;KCSC;Harold Judge;Settled
Bank of the West v. Strong;Civil;PCSC;Robert Marshall;Stayed
Judge v. Judge;Family;KCSC;Alice Young;Open
Best v. Best;Family;KCDC;James Best;Closed
Summit Roofing v. Church;Small Claims;KCDC;Maria Justice;Judgment Entered
Dean v. Seattle Public Schools;Civil;WDWA;Emily Sterling;Open
Washington v. Amazing Trucking Inc.;Civil;WDWA;Brian Chancellor;Pending
United States v. Duke;Criminal;WDWA;Emily Sterling;Open
United States v. Rich;Criminal;WDWA;John Duke;Closed
Puget Sound Energy v. Moody;Civil;THSC;Nancy Moody;Open
Harbor Marine v. Port of Tacoma;Civil;PCSC;Diane Hope;Settled
Hope v. State Farm;Civil;KCSC;Thomas Bishop;Dismissed
Prince v. Prince;Family;SMC;Carl Major;Closed
Stone v. King County;Civil;COA1;Susan Dean;On Appeal
King County v. Stone;Civil;KCSC;Margaret King;Closed
Church v. Church;Family;COA1;Frank Church;Open
State v. Chen;Criminal;WASC;Mei Chen;Pending
Alvarez v. Lowe's Home Centers;Civil;COA2;Hector Alvarez;Open
Petrova v. Raman;Civil;COA2;Priya Raman;Dismissed
In re Detention of Fox;Civil;SNSC;Grace Strong;Pending
Sterling Savings v. Law;Civil;WDWA;Ruth Law;Settled
"""
CASE_TYPE_PREFIXES = {"Civil": "CV", "Criminal": "CR", "Family": "FA", "Probate": "PR", "Small Claims": "SC",
                      "Unlawful Detainer": "UD"}
CASE_STATUSES = ["Open"] * 3 + ["Pending", "Pending", "Closed", "Closed", "Closed", "Dismissed", "Settled", "Stayed",
                                "On Appeal", "Judgment Entered"]
HEARING_TYPES = ["Arraignment", "Status Conference", "Motion Hearing", "Motion Hearing", "Trial", "Sentencing",
                 "Pretrial Conference", "Mediation", "Omnibus Hearing", "Settlement Conference"]
HEARING_OUTCOMES = ["Held"] * 5 + ["Continued", "Continued", "Vacated", "Stricken", "Scheduled"]
COURTROOMS = ["E-942", "E-854", "W-1060", "C-203", "1201", "Dept. 12", "Dept. 4", "Room 3B", "Room 5A",
              "Courtroom 14206"]
# Parties of the generated captions: companies beside people.
PARTY_COMPANIES = ["Evergreen Logistics LLC", "Rainier Bank", "Cascade Timber Co.", "Puget Sound Energy",
                   "Seattle Public Schools", "King County", "City of Seattle", "Port of Tacoma", "Green Valley Farms",
                   "Summit Roofing", "Harbor Marine", "Amazing Trucking Inc.", "Bank of the West", "State Farm"]

# ---------------------------------------------------------------- claims
# code; name; category
PERILS = """
FLOOD;Flood;Water
WATER;Water Damage;Water
FIRE;Fire;Fire
SMOKE;Smoke;Fire
WIND;Windstorm;Weather
HAIL;Hail;Weather
FREEZE;Freeze;Weather
SNOW;Snow Load;Weather
LIGHTNING;Lightning;Weather
DROUGHT;Drought;Weather
QUAKE;Earthquake;Earth Movement
THEFT;Theft;Crime
VANDAL;Vandalism;Crime
COLL;Collision;Auto
MOLD;Mold;Water
"""

# cat code; name; peril code; state; year
EVENTS = """
CAT-2001;Iowa Derecho;WIND;IA;2020
CAT-2002;Creek Fire;FIRE;CA;2020
CAT-2101;Winter Storm Uri;FREEZE;TX;2021
CAT-2102;Marshall Fire;FIRE;CO;2021
CAT-2103;Dixie Fire;FIRE;CA;2021
CAT-2104;Hurricane Ida;WIND;LA;2021
CAT-2201;Hurricane Ian;WIND;FL;2022
CAT-2202;Mill Creek Flood;FLOOD;WA;2022
CAT-2203;Yellowstone River Flood;FLOOD;MT;2022
CAT-2204;Winter Storm Elliott;FREEZE;NY;2022
CAT-2301;Pajaro River Flood;FLOOD;CA;2023
CAT-2302;Lahaina Fire;FIRE;HI;2023
CAT-2303;Denver Hail Storm;HAIL;CO;2023
CAT-2304;Spring Freeze;FREEZE;MI;2023
CAT-2305;Rolling Fork Tornado;WIND;MS;2023
CAT-2401;Smokehouse Creek Fire;FIRE;TX;2024
CAT-2402;Hurricane Helene;WIND;NC;2024
CAT-2403;Hurricane Milton;WIND;FL;2024
CAT-2404;Kern River Flood;FLOOD;CA;2024
CAT-2405;Easter Hail;HAIL;TX;2024
CAT-2406;Bear Creek Fire;FIRE;OR;2024
CAT-2407;Central Valley Drought;DROUGHT;CA;2024
CAT-2501;Palisades Fire;FIRE;CA;2025
CAT-2502;Eaton Fire;FIRE;CA;2025
CAT-2503;Ridgecrest Earthquake;QUAKE;CA;2025
"""

# name; region; license
ADJUSTERS = """
Jennifer Flood;West;ADJ-40122
Tom Frost;Midwest;ADJ-40187
Karen Waters;South;ADJ-40215
Mike Snow;Mountain;ADJ-40266
Lisa Banks;Northeast;ADJ-40301
Greg Hale;South;ADJ-40342
Ruth Winter;Midwest;ADJ-40388
Sam Rivers;West;ADJ-40410
Angela Marsh;Southeast;ADJ-40455
Dale Fields;Mountain;ADJ-40493
Priya Shah;West;ADJ-40517
Carlos Mendoza;South;ADJ-40562
Ann Rainey;Southeast;ADJ-40604
Kevin Brooks;Northeast;ADJ-40648
Olivia Stone;West;ADJ-40689
Wei Zhang;Midwest;ADJ-40731
"""

# name; kind; county; state
POLICYHOLDERS = """
Nguyen Orchards;Farm;Fresno County;CA
Sunny Acres;Farm;Kern County;CA
Miller Family Dairy;Farm;Tulare County;CA
High Plains Grain;Farm;Hall County;NE
Green Valley Vineyards;Farm;Sonoma County;CA
Golden Hill Almonds;Farm;Kern County;CA
River Bend Ranch;Farm;Yellowstone County;MT
Cedar Creek Farms;Farm;Story County;IA
Hall Brothers Cattle;Farm;Hall County;NE
Oak Ridge Orchards;Farm;Yakima County;WA
Blue Sky Berries;Farm;Skagit County;WA
Twin Oaks Nursery;Farm;Lake County;FL
Prairie Wind Farms;Farm;Story County;IA
Orange Grove Packing;Business;Orange County;FL
Lakeside Marina;Business;Lake County;FL
Main Street Bakery;Business;Boulder County;CO
Harbor Hardware;Business;Lee County;FL
Storm Roofing;Business;Harris County;TX
Hope Valley Feed;Business;Polk County;IA
Frost Bank Plaza;Business;Harris County;TX
Maui Surf Shop;Business;Maui County;HI
Pine Street Apartments;Business;Los Angeles County;CA
Altadena Community Church;Business;Los Angeles County;CA
Sunset Mobile Home Park;Business;Boulder County;CO
Mill Creek Brewing;Business;Whatcom County;WA
City of Paradise;Municipality;Butte County;CA
Town of Superior;Municipality;Boulder County;CO
Lake County School District;Municipality;Lake County;FL
"""
LINES = ["Homeowners"] * 4 + ["Farmowners", "Crop", "Commercial Property", "Auto", "Auto", "Flood", "Renters"]
POLICY_STATUSES = ["Active"] * 6 + ["Lapsed", "Cancelled", "Expired"]
CLAIM_STATUSES = ["Open", "Open", "Under Review", "Approved", "Paid", "Paid", "Paid", "Closed", "Closed", "Denied",
                  "Reopened", "In Litigation", "Subrogation"]
CROPS = ["Almonds", "Corn", "Soybeans", "Wheat", "Cherries", "Apples", "Grapes", "Oranges", "Hay", "Strawberries"]
HOME_COUNTIES = [("Fresno County", "CA"), ("Kern County", "CA"), ("Butte County", "CA"), ("Sonoma County", "CA"),
                 ("Los Angeles County", "CA"), ("Boulder County", "CO"), ("Lee County", "FL"), ("Orange County", "FL"),
                 ("Harris County", "TX"), ("Story County", "IA"), ("Polk County", "IA"), ("Linn County", "IA"),
                 ("Whatcom County", "WA"), ("Maui County", "HI"), ("Buncombe County", "NC"),
                 ("Yellowstone County", "MT"), ("Grant County", "WA"), ("Union County", "NC")]

# ---------------------------------------------------------------- sports
# name; city; capacity
VENUES = """
Kaseya Center;Miami;19600
Kia Center;Orlando;18846
Delta Center;Salt Lake City;18306
Paycom Center;Oklahoma City;18203
Chase Center;San Francisco;18064
Golden 1 Center;Sacramento;17608
Footprint Center;Phoenix;17071
Gainbridge Fieldhouse;Indianapolis;17274
Ball Arena;Denver;19520
TD Garden;Boston;19156
Madison Square Garden;New York;19812
United Center;Chicago;20917
Crypto.com Arena;Los Angeles;19079
Intuit Dome;Inglewood;18000
Target Center;Minneapolis;18978
Frost Bank Center;San Antonio;18418
Little Caesars Arena;Detroit;20332
Smoothie King Center;New Orleans;16867
Climate Pledge Arena;Seattle;17100
Mohegan Sun Arena;Uncasville;10000
Wintrust Arena;Chicago;10387
Michelob Ultra Arena;Las Vegas;12000
Barclays Center;Brooklyn;17732
Xcel Energy Center;Saint Paul;17954
Amalie Arena;Tampa;19092
T-Mobile Arena;Las Vegas;17500
Soldier Field;Chicago;61500
Lumen Field;Seattle;68740
Dignity Health Sports Park;Carson;27000
Q2 Stadium;Austin;20738
Lower.com Field;Columbus;20011
Allianz Field;Saint Paul;19400
"""

# name; abbreviation; league; conference; city; venue
SPORTS_TEAMS = """
Miami Heat;MIA;NBA;Eastern;Miami;Kaseya Center
Orlando Magic;ORL;NBA;Eastern;Orlando;Kia Center
Utah Jazz;UTA;NBA;Western;Salt Lake City;Delta Center
Oklahoma City Thunder;OKC;NBA;Western;Oklahoma City;Paycom Center
Golden State Warriors;GSW;NBA;Western;San Francisco;Chase Center
Sacramento Kings;SAC;NBA;Western;Sacramento;Golden 1 Center
Phoenix Suns;PHX;NBA;Western;Phoenix;Footprint Center
Indiana Pacers;IND;NBA;Eastern;Indianapolis;Gainbridge Fieldhouse
Denver Nuggets;DEN;NBA;Western;Denver;Ball Arena
Boston Celtics;BOS;NBA;Eastern;Boston;TD Garden
New York Knicks;NYK;NBA;Eastern;New York;Madison Square Garden
Chicago Bulls;CHI;NBA;Eastern;Chicago;United Center
Los Angeles Lakers;LAL;NBA;Western;Los Angeles;Crypto.com Arena
LA Clippers;LAC;NBA;Western;Inglewood;Intuit Dome
Minnesota Timberwolves;MIN;NBA;Western;Minneapolis;Target Center
San Antonio Spurs;SAS;NBA;Western;San Antonio;Frost Bank Center
Detroit Pistons;DET;NBA;Eastern;Detroit;Little Caesars Arena
New Orleans Pelicans;NOP;NBA;Western;New Orleans;Smoothie King Center
Brooklyn Nets;BKN;NBA;Eastern;Brooklyn;Barclays Center
Seattle Storm;SEA;WNBA;Western;Seattle;Climate Pledge Arena
Connecticut Sun;CON;WNBA;Eastern;Uncasville;Mohegan Sun Arena
Chicago Sky;CHI;WNBA;Eastern;Chicago;Wintrust Arena
Las Vegas Aces;LVA;WNBA;Western;Las Vegas;Michelob Ultra Arena
New York Liberty;NYL;WNBA;Eastern;Brooklyn;Barclays Center
Minnesota Lynx;MIN;WNBA;Western;Minneapolis;Target Center
Phoenix Mercury;PHX;WNBA;Western;Phoenix;Footprint Center
Indiana Fever;IND;WNBA;Eastern;Indianapolis;Gainbridge Fieldhouse
Los Angeles Sparks;LA;WNBA;Western;Los Angeles;Crypto.com Arena
Minnesota Wild;MIN;NHL;Western;Saint Paul;Xcel Energy Center
Tampa Bay Lightning;TBL;NHL;Eastern;Tampa;Amalie Arena
Los Angeles Kings;LAK;NHL;Western;Los Angeles;Crypto.com Arena
Vegas Golden Knights;VGK;NHL;Western;Las Vegas;T-Mobile Arena
Seattle Kraken;SEA;NHL;Western;Seattle;Climate Pledge Arena
Colorado Avalanche;COL;NHL;Western;Denver;Ball Arena
Boston Bruins;BOS;NHL;Eastern;Boston;TD Garden
Detroit Red Wings;DET;NHL;Eastern;Detroit;Little Caesars Arena
Chicago Fire FC;CHI;MLS;Eastern;Chicago;Soldier Field
Seattle Sounders FC;SEA;MLS;Western;Seattle;Lumen Field
LA Galaxy;LA;MLS;Western;Carson;Dignity Health Sports Park
Austin FC;ATX;MLS;Western;Austin;Q2 Stadium
Columbus Crew;CLB;MLS;Eastern;Columbus;Lower.com Field
Minnesota United FC;MIN;MLS;Western;Saint Paul;Allianz Field
"""
POSITIONS = {"NBA": ["G", "G", "F", "F", "C"], "WNBA": ["G", "G", "F", "F", "C"],
             "NHL": ["C", "LW", "RW", "D", "D", "G"], "MLS": ["GK", "DF", "DF", "MF", "MF", "FW"]}
# Players named by hand, each on the team named: first name; last name; team
NAMED_PLAYERS = """
Jalen;Young;Sacramento Kings
Marcus;King;Miami Heat
Devin;Little;Orlando Magic
Tyrese;Strong;Oklahoma City Thunder
Kevin;Love;Miami Heat
Jordan;Rice;Denver Nuggets
Aaliyah;Stone;Connecticut Sun
Brianna;Day;Chicago Sky
Chris;Lord;Los Angeles Kings
Sam;Knight;Vegas Golden Knights
Noah;Green;Boston Celtics
Alex;Fox;Sacramento Kings
Maya;Rivers;Seattle Storm
Luka;Page;Los Angeles Lakers
Ty;Bishop;Tampa Bay Lightning
Jamal;Price;Utah Jazz
Diego;Rose;Chicago Fire FC
Keisha;Hall;Las Vegas Aces
Mason;Bird;Seattle Sounders FC
Olivia;Wolf;Minnesota Lynx
Ethan;Frost;Colorado Avalanche
Zoe;Banks;New York Liberty
Andre;Hill;Indiana Pacers
Paul;Bell;Phoenix Suns
"""
PLAYER_STATUSES = ["Active"] * 8 + ["Injured Reserve", "Day-to-Day", "Suspended", "Out for Season"]
GAME_STATUSES = ["Final"] * 8 + ["Final/OT", "Postponed", "Scheduled", "Scheduled", "Cancelled"]
GAME_TYPES = ["Regular Season"] * 8 + ["Playoffs", "Preseason"]
SEASONS = ["2023-24", "2024-25"]
