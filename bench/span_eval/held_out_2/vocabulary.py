"""The vocabularies of the held-out-2 catalogs, typed by hand: city agencies, wards,
permit types, facilities and contractors (public services); fuels, grid operators, utilities and power
plants (energy); ports with UN/LOCODEs, carriers with SCACs, vessels, container types and trading
partners (logistics); branches, authors, books, genres and publishers (library). Person names come
from makers.py."""

# code; name
AGENCIES = """
DOB;Department of Buildings
DOT;Department of Transportation
PARKS;Department of Parks and Recreation
FIRE;Fire Department
POLICE;Police Department
WATER;Water and Sewer Department
HEALTH;Department of Public Health
SAN;Department of Sanitation
HPD;Department of Housing Preservation and Development
PLAN;City Planning Department
CLERK;Office of the City Clerk
ART;Office of Arts and Culture
LIB;Public Library
311;Customer Service Center
DSS;Department of Social Services
ELECT;Board of Elections
"""

# Wards 1 to 15 in order: the neighborhood each covers.
WARD_NEIGHBORHOODS = ["Downtown", "Riverside", "Old Town", "Hillcrest", "Northgate", "Eastside", "Mill District",
                      "Harbor View", "Lincoln Heights", "Fairview", "Oak Hill", "Southside", "Union Square",
                      "West End", "University Park"]

STREETS = ["Main Street", "Oak Avenue", "Market Street", "Park Avenue", "Water Street", "Church Street",
           "Elm Street", "1st Avenue", "2nd Avenue", "3rd Avenue", "Broadway", "River Road", "Mill Road",
           "Spring Street", "Center Street", "Union Street", "Lincoln Avenue", "Washington Street", "Harbor Drive",
           "College Avenue", "Court Street", "State Street", "Maple Avenue", "5th Street", "Highway 9"]

# code; name; agency code
PERMIT_TYPES = """
BLDG;Building Permit;DOB
ELEC;Electrical Permit;DOB
PLUMB;Plumbing Permit;DOB
DEMO;Demolition Permit;DOB
FENCE;Fence Permit;DOB
SIGN;Sign Permit;DOB
POOL;Swimming Pool Permit;DOB
ROW;Right-of-Way Permit;DOT
CURB;Curb Cut Permit;DOT
RPP;Residential Parking Permit;DOT
BLOCK;Block Party Permit;DOT
EVENT;Special Event Permit;PARKS
TREE;Tree Removal Permit;PARKS
FOOD;Food Vendor License;HEALTH
DOG;Dog License;HEALTH
BURN;Open Burning Permit;FIRE
ALARM;Fire Alarm Permit;FIRE
FILM;Film Permit;ART
RENT;Rental Registration;HPD
LIQ;Liquor License;CLERK
"""
PERMIT_STATUSES = ["Issued"] * 4 + ["Pending", "Under Review", "Approved", "Denied", "Expired", "Withdrawn",
                                    "Revoked"]

CONTRACTORS = ["Main Street Builders", "Riverside Electric", "Oak Hill Plumbing", "Apex Roofing", "City Fence Co.",
               "Harbor Demolition", "Green Tree Service", "Lincoln Signs", "Union Construction",
               "Bright Spark Electric", "Blue Wave Pools", "Old Town Restoration", "Summit General Contractors",
               "Northgate Builders", "Park Avenue Design", "Fire Safety Systems", "Ward Brothers Construction",
               "A1 Electric", "Keystone Masonry", "Eastside Home Repair"]

# complaint type; agency code
COMPLAINTS = """
Pothole;DOT
Street Light Out;DOT
Traffic Signal;DOT
Blocked Driveway;POLICE
Noise;POLICE
Abandoned Vehicle;POLICE
Graffiti;SAN
Missed Collection;SAN
Illegal Dumping;SAN
Snow Removal;SAN
Dead Animal;SAN
Water Leak;WATER
Sewer Backup;WATER
Tree Down;PARKS
Rodents;HEALTH
Heat and Hot Water;HPD
Sidewalk Repair;DOT
"""
REQUEST_STATUSES = ["Open", "Assigned", "In Progress", "Closed", "Closed", "Closed", "Closed", "Duplicate",
                    "Cancelled"]
REQUEST_CHANNELS = ["Phone", "Phone", "Mobile App", "Web", "Walk-in", "Email", "Social Media"]
PRIORITIES = ["Low", "Normal", "Normal", "Normal", "High", "Emergency"]

# name; kind; agency code; ward
FACILITIES = """
City Hall;Office;CLERK;1
Municipal Building;Office;DOB;1
Central Library;Library;LIB;1
Riverside Library;Library;LIB;2
Oak Hill Library;Library;LIB;11
Eastside Library;Library;LIB;6
Fire Station 1;Fire Station;FIRE;1
Fire Station 7;Fire Station;FIRE;7
Fire Station 12;Fire Station;FIRE;12
Fire Station 17;Fire Station;FIRE;3
Police Precinct 1;Police Station;POLICE;1
Police Precinct 4;Police Station;POLICE;5
Police Precinct 14;Police Station;POLICE;14
Riverside Park;Park;PARKS;2
Lincoln Park;Park;PARKS;9
Union Square Park;Park;PARKS;13
Memorial Park;Park;PARKS;4
Mill Pond Park;Park;PARKS;7
Harbor View Pier;Park;PARKS;8
Lincoln Recreation Center;Recreation Center;PARKS;9
Eastside Community Center;Recreation Center;DSS;6
Westside Pool;Pool;PARKS;14
Transfer Station 3;Sanitation Yard;SAN;10
North Water Treatment Plant;Treatment Plant;WATER;5
South Water Treatment Plant;Treatment Plant;WATER;12
Health Center 2;Clinic;HEALTH;12
Animal Shelter;Shelter;HEALTH;10
Senior Center;Senior Center;DSS;3
Elections Warehouse;Warehouse;ELECT;15
"""

# code; name; category
FUELS = """
NG;Natural Gas;Fossil
BIT;Bituminous Coal;Fossil
SUB;Subbituminous Coal;Fossil
LIG;Lignite;Fossil
DFO;Distillate Fuel Oil;Fossil
NUC;Nuclear;Nuclear
WAT;Hydroelectric;Renewable
SUN;Solar;Renewable
WND;Wind;Renewable
GEO;Geothermal;Renewable
WDS;Wood;Renewable
LFG;Landfill Gas;Renewable
MWH;Battery Storage;Storage
PS;Pumped Storage;Storage
"""

# code; name; region
OPERATORS = """
CISO;California ISO;West
ERCO;ERCOT;Texas
PJM;PJM Interconnection;Mid-Atlantic
MISO;Midcontinent ISO;Midwest
NYIS;New York ISO;Northeast
ISNE;ISO New England;Northeast
SWPP;Southwest Power Pool;Central
BPAT;Bonneville Power Administration;Northwest
TVA;Tennessee Valley Authority;Southeast
DUK;Duke Energy Carolinas;Southeast
FPL;Florida Power & Light;Southeast
SOCO;Southern Company Services;Southeast
AZPS;Arizona Public Service;Southwest
PACE;PacifiCorp East;Northwest
PSCO;Public Service Company of Colorado;West
"""

# name; plant code; owner; operator code; state; primary fuel code; capacity in MW; first year online
PLANTS = """
Palo Verde;6008;Arizona Public Service;AZPS;AZ;NUC;3937;1986
Grand Coulee;6163;Bureau of Reclamation;BPAT;WA;WAT;6809;1942
Vogtle;649;Georgia Power;SOCO;GA;NUC;4536;1987
Browns Ferry;46;Tennessee Valley Authority;TVA;AL;NUC;3775;1974
Diablo Canyon;6099;Pacific Gas and Electric;CISO;CA;NUC;2240;1985
Comanche Peak;6145;Vistra;ERCO;TX;NUC;2430;1990
Comanche;470;Xcel Energy;PSCO;CO;SUB;1410;1973
South Texas Project;6251;NRG Energy;ERCO;TX;NUC;2560;1988
Oconee;3265;Duke Energy;DUK;SC;NUC;2554;1973
Peach Bottom;3166;Constellation Energy;PJM;PA;NUC;2770;1974
Limerick;6105;Constellation Energy;PJM;PA;NUC;2317;1986
Susquehanna;6103;Talen Energy;PJM;PA;NUC;2520;1983
Calvert Cliffs;6011;Constellation Energy;PJM;MD;NUC;1790;1975
Millstone;566;Dominion Energy;ISNE;CT;NUC;2100;1970
Seabrook;6115;NextEra Energy;ISNE;NH;NUC;1250;1990
Nine Mile Point;2589;Constellation Energy;NYIS;NY;NUC;1920;1969
Fermi 2;1729;DTE Energy;MISO;MI;NUC;1170;1988
Columbia Generating Station;371;Energy Northwest;BPAT;WA;NUC;1207;1984
V C Summer;6127;Dominion Energy;DUK;SC;NUC;973;1984
Turkey Point;3251;Florida Power & Light;FPL;FL;NUC;3800;1967
St. Lucie;6045;Florida Power & Light;FPL;FL;NUC;2000;1976
Martin;6043;Florida Power & Light;FPL;FL;NG;3700;1980
West County Energy Center;56407;Florida Power & Light;FPL;FL;NG;3750;2009
Scherer;6257;Georgia Power;SOCO;GA;SUB;3520;1982
Bowen;703;Georgia Power;SOCO;GA;BIT;3160;1971
Gibson;6113;Duke Energy;MISO;IN;BIT;3340;1976
Monroe;1733;DTE Energy;MISO;MI;BIT;3280;1971
Cumberland;3399;Tennessee Valley Authority;TVA;TN;BIT;2470;1973
Labadie;2103;Ameren Missouri;MISO;MO;SUB;2389;1970
Independence;6641;Entergy;MISO;AR;SUB;1700;1983
White Bluff;6009;Entergy;MISO;AR;SUB;1660;1980
Martin Lake;6146;Vistra;ERCO;TX;LIG;2250;1977
W A Parish;3470;NRG Energy;ERCO;TX;SUB;3650;1958
Intermountain;6481;Los Angeles Department of Water and Power;PACE;UT;BIT;1800;1986
Four Corners;2442;Arizona Public Service;AZPS;NM;SUB;1540;1963
Colstrip;6076;Talen Energy;BPAT;MT;SUB;1480;1975
Jim Bridger;8066;PacifiCorp;PACE;WY;SUB;2110;1974
Cholla;113;Arizona Public Service;AZPS;AZ;BIT;1020;1962
Springerville;8223;Tucson Electric Power;AZPS;AZ;SUB;1620;1985
Hoover Dam;154;Bureau of Reclamation;AZPS;NV;WAT;2080;1936
Chief Joseph;3991;U.S. Army Corps of Engineers;BPAT;WA;WAT;2620;1955
Robert Moses Niagara;2693;New York Power Authority;NYIS;NY;WAT;2675;1961
Bath County;7213;Dominion Energy;PJM;VA;PS;3003;1985
Ludington;1880;Consumers Energy;MISO;MI;PS;2172;1973
Topaz Solar Farm;57695;Berkshire Hathaway Energy;CISO;CA;SUN;550;2014
Solar Star;57736;Berkshire Hathaway Energy;CISO;CA;SUN;579;2015
Desert Sunlight;57983;NextEra Energy;CISO;CA;SUN;550;2015
Copper Mountain Solar 3;58318;Sempra;CISO;NV;SUN;255;2015
Mount Signal Solar;57965;Invenergy;CISO;CA;SUN;794;2014
Alta Wind Energy Center;56976;Brookfield Renewable;CISO;CA;WND;1550;2011
Roscoe Wind Farm;56580;RWE Renewables;ERCO;TX;WND;781;2009
Horse Hollow;56291;NextEra Energy;ERCO;TX;WND;735;2006
Shepherds Flat;57375;Avangrid Renewables;BPAT;OR;WND;845;2012
Los Vientos;58401;Duke Energy;ERCO;TX;WND;912;2013
Traverse Wind Energy Center;64588;American Electric Power;SWPP;OK;WND;998;2022
The Geysers;286;Calpine;CISO;CA;GEO;725;1960
Moss Landing;260;Vistra;CISO;CA;NG;1020;1950
Moss Landing Energy Storage;64365;Vistra;CISO;CA;MWH;750;2020
Gateway Energy Storage;63718;LS Power;CISO;CA;MWH;250;2020
Big Bend;645;Tampa Electric;FPL;FL;NG;1700;1970
Crystal River;628;Duke Energy;DUK;FL;NG;1640;1966
Brunswick;6014;Duke Energy;DUK;NC;NUC;1870;1975
Harris;6015;Duke Energy;DUK;NC;NUC;964;1987
Wolf Creek;210;Evergy;SWPP;KS;NUC;1200;1985
Callaway;6153;Ameren Missouri;MISO;MO;NUC;1236;1984
Prairie Island;1925;Xcel Energy;MISO;MN;NUC;1100;1973
Quad Cities;880;Constellation Energy;PJM;IL;NUC;1880;1972
Byron;6023;Constellation Energy;PJM;IL;NUC;2347;1985
Braidwood;6022;Constellation Energy;PJM;IL;NUC;2386;1987
LaSalle;6026;Constellation Energy;PJM;IL;NUC;2320;1984
Clinton;204;Constellation Energy;MISO;IL;NUC;1062;1987
Salem;2410;PSEG;PJM;NJ;NUC;2332;1977
Hope Creek;6118;PSEG;PJM;NJ;NUC;1172;1986
Sherco;6090;Xcel Energy;MISO;MN;SUB;2200;1976
Cherokee;469;Xcel Energy;PSCO;CO;NG;700;1957
Kincaid;876;Vistra;PJM;IL;SUB;1108;1967
Ravenswood;2500;LS Power;NYIS;NY;NG;2480;1963
Mystic;1588;Constellation Energy;ISNE;MA;NG;2000;1943
"""
# Owners that are not investor-owned utilities.
OWNERSHIP = {"Federal": {"Bureau of Reclamation", "Tennessee Valley Authority", "U.S. Army Corps of Engineers"},
             "Public Power": {"Los Angeles Department of Water and Power", "New York Power Authority",
                              "Energy Northwest"},
             "Independent Power Producer": {"Vistra", "NRG Energy", "Constellation Energy", "Talen Energy", "Calpine",
                                            "Invenergy", "LS Power", "Brookfield Renewable", "RWE Renewables",
                                            "Avangrid Renewables", "NextEra Energy"}}
PLANT_STATUSES = ["Operating"] * 9 + ["Standby", "Retired"]
UNIT_STATUSES = ["Operating"] * 6 + ["Standby", "Retired", "Planned", "Under Construction", "Out of Service"]
OUTAGE_CAUSES = ["Planned Maintenance", "Planned Maintenance", "Forced Outage", "Refueling", "Storm Damage",
                 "Transmission Constraint", "Fuel Supply", "Cooling Water Temperature", "Economic Curtailment"]
PRIME_MOVERS = {"NG": ["CT", "CA", "GT", "ST"], "BIT": ["ST"], "SUB": ["ST"], "LIG": ["ST"], "DFO": ["IC", "GT"],
                "NUC": ["ST"], "WAT": ["HY"], "SUN": ["PV"], "WND": ["WT"], "GEO": ["ST"], "WDS": ["ST"],
                "LFG": ["IC"], "MWH": ["BA"], "PS": ["PS"]}

# UN/LOCODE; name; country; region
PORTS = """
NLRTM;Rotterdam;Netherlands;Europe
BEANR;Antwerp;Belgium;Europe
DEHAM;Hamburg;Germany;Europe
DEBRV;Bremerhaven;Germany;Europe
GBFXT;Felixstowe;United Kingdom;Europe
GBSOU;Southampton;United Kingdom;Europe
FRLEH;Le Havre;France;Europe
ESVLC;Valencia;Spain;Europe
ESALG;Algeciras;Spain;Europe
ESCAR;Cartagena;Spain;Europe
ITGOA;Genoa;Italy;Europe
GRPIR;Piraeus;Greece;Europe
CNSHA;Shanghai;China;Asia
CNNGB;Ningbo;China;Asia
CNYTN;Yantian;China;Asia
CNTAO;Qingdao;China;Asia
SGSIN;Singapore;Singapore;Asia
HKHKG;Hong Kong;Hong Kong;Asia
KRPUS;Busan;South Korea;Asia
TWKHH;Kaohsiung;Taiwan;Asia
JPTYO;Tokyo;Japan;Asia
JPYOK;Yokohama;Japan;Asia
MYPKG;Port Klang;Malaysia;Asia
VNSGN;Ho Chi Minh City;Vietnam;Asia
INNSA;Nhava Sheva;India;Asia
LKCMB;Colombo;Sri Lanka;Asia
AEJEA;Jebel Ali;United Arab Emirates;Middle East
EGPSD;Port Said;Egypt;Africa
ZADUR;Durban;South Africa;Africa
USLAX;Los Angeles;United States;North America
USLGB;Long Beach;United States;North America
USOAK;Oakland;United States;North America
USSEA;Seattle;United States;North America
USTIW;Tacoma;United States;North America
USNYC;New York;United States;North America
USSAV;Savannah;United States;North America
USCHS;Charleston;United States;North America
USHOU;Houston;United States;North America
USMIA;Miami;United States;North America
USBAL;Baltimore;United States;North America
CAVAN;Vancouver;Canada;North America
CAPRR;Prince Rupert;Canada;North America
MXZLO;Manzanillo;Mexico;North America
PABLB;Balboa;Panama;Central America
BRSSZ;Santos;Brazil;South America
COCTG;Cartagena;Colombia;South America
AUMEL;Melbourne;Australia;Oceania
NZAKL;Auckland;New Zealand;Oceania
"""

# SCAC; name; country; alliance; container prefix
CARRIERS = """
MAEU;Maersk;Denmark;Gemini Cooperation;MSKU
HLCU;Hapag-Lloyd;Germany;Gemini Cooperation;HLXU
MSCU;MSC;Switzerland;Independent;MSCU
CMDU;CMA CGM;France;Ocean Alliance;CMAU
COSU;COSCO Shipping;China;Ocean Alliance;CSNU
OOLU;OOCL;Hong Kong;Ocean Alliance;OOLU
EGLV;Evergreen;Taiwan;Ocean Alliance;EGHU
ONEY;Ocean Network Express;Japan;THE Alliance;ONEU
YMLU;Yang Ming;Taiwan;THE Alliance;YMLU
HDMU;HMM;South Korea;THE Alliance;HDMU
ZIMU;ZIM;Israel;Independent;ZIMU
MATS;Matson;United States;Independent;MATU
WHLC;Wan Hai Lines;Taiwan;Independent;WHSU
PCIU;Pacific International Lines;Singapore;Independent;PCIU
SUDU;Hamburg Süd;Germany;Independent;SUDU
CAMN;Crowley;United States;Independent;CMCU
SMLM;SM Line;South Korea;Independent;SMCU
"""

# IMO number; name; carrier SCAC; flag; TEU capacity; year built
VESSELS = """
9811000;Ever Given;EGLV;Panama;20124;2018
9893890;Ever Ace;EGLV;Panama;23992;2021
9850551;Ever Alot;EGLV;Singapore;24004;2022
9839430;MSC Gulsun;MSCU;Panama;23756;2019
9930038;MSC Irina;MSCU;Liberia;24346;2023
9934735;MSC Loreto;MSCU;Liberia;24346;2023
9778791;Madrid Maersk;MAEU;Denmark;20568;2017
9632179;Maersk Mc-Kinney Moller;MAEU;Denmark;18270;2013
9936795;Laura Maersk;MAEU;Denmark;2136;2023
9863297;HMM Algeciras;HDMU;Panama;23964;2020
9863302;HMM Oslo;HDMU;Panama;23820;2020
9839131;CMA CGM Jacques Saade;CMDU;France;23000;2020
9454436;CMA CGM Marco Polo;CMDU;United Kingdom;16020;2012
9795610;COSCO Shipping Universe;COSU;Hong Kong;21237;2018
9776171;OOCL Hong Kong;OOLU;Hong Kong;21413;2017
9806043;ONE Innovation;ONEY;Panama;24136;2023
9741413;ONE Apus;ONEY;Japan;14052;2019
9773167;YM Wellness;YMLU;Liberia;14220;2019
9757187;Hamburg Express;HLCU;Germany;19870;2019
9229075;Berlin Express;HLCU;Germany;7506;2003
9708679;Al Zubara;HLCU;Malta;18800;2015
9931953;Zim Sammy Ofer;ZIMU;Liberia;15000;2023
9345415;ZIM Kingston;ZIMU;Malta;4253;2008
9677571;Matsonia;MATS;United States;3600;2020
9795622;Manukai;MATS;United States;2600;2003
9706372;Kaimana Hila;MATS;United States;3600;2018
9630028;Santos Express;HLCU;Liberia;9800;2010
9707194;Wan Hai 625;WHLC;Singapore;13100;2022
9714422;Kota Pahlawan;PCIU;Singapore;11923;2017
9389605;SM Long Beach;SMLM;Marshall Islands;6655;2009
9803376;Crowley Taino;CAMN;United States;2400;2018
9357949;Cap San Nicolas;SUDU;Liberia;9814;2013
"""

# ISO 6346 size-type code; name; category
CONTAINER_TYPES = """
22G1;20ft Dry;Dry
42G1;40ft Dry;Dry
45G1;40ft High Cube;Dry
L5G1;45ft High Cube;Dry
22R1;20ft Reefer;Reefer
45R1;40ft High Cube Reefer;Reefer
22U1;20ft Open Top;Open Top
42U1;40ft Open Top;Open Top
42P1;40ft Flat Rack;Flat Rack
22T1;20ft Tank;Tank
"""

# name; country code; role
PARTNERS = """
Blue Ocean Imports;US;Consignee
Nordic Furniture AB;SE;Shipper
Hamburg Coffee Roasters;DE;Consignee
Seattle Fish Company;US;Shipper
Santos Coffee Exporters;BR;Shipper
Rotterdam Flower Auction;NL;Shipper
Shenzhen Electronics Ltd;CN;Shipper
Ningbo Textile Group;CN;Shipper
Busan Auto Parts;KR;Shipper
Global Freight Forwarding;US;Forwarder
Atlas Logistics;US;Forwarder
Oak Furniture Direct;GB;Consignee
Long Beach Cold Storage;US;Consignee
Valencia Orange Growers;ES;Shipper
Le Havre Wine Traders;FR;Shipper
Colombo Tea Estates;LK;Shipper
Durban Sugar Mills;ZA;Shipper
Kaohsiung Steel Corp;TW;Shipper
Saigon Garments;VN;Shipper
Mumbai Pharma Exports;IN;Shipper
Jebel Ali Trading;AE;Forwarder
Genoa Marble Works;IT;Shipper
Piraeus Olive Oil Co.;GR;Shipper
Vancouver Lumber;CA;Shipper
Houston Chemical Supply;US;Consignee
Savannah Home Goods;US;Consignee
Charleston Tire Distributors;US;Consignee
Oakland Produce Market;US;Consignee
Manzanillo Avocado Export;MX;Shipper
Klang Palm Oil Berhad;MY;Shipper
Yokohama Machinery;JP;Shipper
Tokyo Toys;JP;Shipper
Sunrise Apparel;US;Consignee
Evergreen Garden Supply;US;Consignee
One World Imports;US;Consignee
Midwest Grocers Cooperative;US;Consignee
"""
COMMODITIES = ["Electronics", "Furniture", "Frozen Fish", "Auto Parts", "Coffee", "Apparel", "Wine", "Bananas",
               "Steel Coils", "Toys", "Machinery", "Plastics", "Paper", "Tea", "Sugar", "Avocados", "Lumber",
               "Tires", "Pharmaceuticals", "Olive Oil", "Marble", "Chemicals", "Scrap Metal", "Empty"]
VOYAGE_STATUSES = ["Scheduled", "Departed", "At Sea", "At Sea", "Arrived", "Arrived", "Delayed", "Cancelled"]
SHIPMENT_STATUSES = ["Booked", "Gated In", "Loaded", "In Transit", "In Transit", "Discharged", "Delivered",
                     "Delivered", "On Hold", "Customs Hold"]
INCOTERMS = ["FOB", "FOB", "CIF", "EXW", "DAP", "DDP", "FCA", "CFR"]

# code; name
BRANCHES = """
CEN;Central Library
EAST;Eastside Branch
RIV;Riverside Branch
OAK;Oak Park Branch
LIN;Lincoln Branch
CHI;Chinatown Branch
MIS;Mission Branch
NB;North Beach Branch
PARK;Park Branch
OV;Ocean View Branch
BAY;Bayview Branch
EXC;Excelsior Branch
GG;Golden Gate Valley Branch
WP;West Portal Branch
MAR;Marina Branch
KING;Martin Luther King Jr. Branch
"""

# code; name
GENRES = """
FIC;Fiction
CLS;Classics
MYS;Mystery
THR;Thriller
SF;Science Fiction
FAN;Fantasy
ROM;Romance
HOR;Horror
YA;Young Adult
KIDS;Children's
BIO;Biography
MEM;Memoir
HIS;History
SCI;Science
SELF;Self-Help
TRUE;True Crime
GN;Graphic Novels
POE;Poetry
"""

# name; country; birth year
AUTHORS = """
Toni Morrison;United States;1931
George Orwell;United Kingdom;1903
Jane Austen;United Kingdom;1775
Mark Twain;United States;1835
Agatha Christie;United Kingdom;1890
Stephen King;United States;1947
J.K. Rowling;United Kingdom;1965
Octavia E. Butler;United States;1947
Ursula K. Le Guin;United States;1929
Kazuo Ishiguro;United Kingdom;1954
Chimamanda Ngozi Adichie;Nigeria;1977
Haruki Murakami;Japan;1949
Gabriel García Márquez;Colombia;1927
Zadie Smith;United Kingdom;1975
Colson Whitehead;United States;1969
Celeste Ng;United States;1980
Jhumpa Lahiri;United States;1967
N. K. Jemisin;United States;1972
Neil Gaiman;United Kingdom;1960
Terry Pratchett;United Kingdom;1948
Margaret Atwood;Canada;1939
Ernest Hemingway;United States;1899
F. Scott Fitzgerald;United States;1896
Louise Erdrich;United States;1954
Sally Rooney;Ireland;1991
Min Jin Lee;United States;1968
Ta-Nehisi Coates;United States;1975
Michelle Obama;United States;1964
Yuval Noah Harari;Israel;1976
Malcolm Gladwell;Canada;1963
Mary Shelley;United Kingdom;1797
Bram Stoker;Ireland;1847
Emily Brontë;United Kingdom;1818
Charlotte Brontë;United Kingdom;1816
Louisa May Alcott;United States;1832
Harper Lee;United States;1926
Lee Child;United Kingdom;1954
James Baldwin;United States;1924
James Patterson;United States;1947
Henry James;United States;1843
John Green;United States;1977
Rick Riordan;United States;1964
Ann Patchett;United States;1963
Tana French;Ireland;1973
Richard Powers;United States;1957
Frank Herbert;United States;1920
Andy Weir;United States;1972
Ray Bradbury;United States;1920
Joseph Heller;United States;1923
Kurt Vonnegut;United States;1922
Suzanne Collins;United States;1962
Alan Moore;United Kingdom;1953
Mary Oliver;United States;1935
Truman Capote;United States;1924
"""

# title; author; genre code; year; publisher
BOOKS = """
Beloved;Toni Morrison;FIC;1987;Knopf
Song of Solomon;Toni Morrison;FIC;1977;Knopf
The Bluest Eye;Toni Morrison;FIC;1970;Vintage
1984;George Orwell;CLS;1949;Penguin Books
Animal Farm;George Orwell;CLS;1945;Penguin Books
Pride and Prejudice;Jane Austen;CLS;1813;Penguin Books
Emma;Jane Austen;CLS;1815;Penguin Books
Persuasion;Jane Austen;CLS;1817;Vintage
Sense and Sensibility;Jane Austen;CLS;1811;Penguin Books
Adventures of Huckleberry Finn;Mark Twain;CLS;1884;Penguin Books
The Adventures of Tom Sawyer;Mark Twain;CLS;1876;Penguin Books
Murder on the Orient Express;Agatha Christie;MYS;1934;HarperCollins
And Then There Were None;Agatha Christie;MYS;1939;HarperCollins
It;Stephen King;HOR;1986;Scribner
The Shining;Stephen King;HOR;1977;Doubleday
Carrie;Stephen King;HOR;1974;Doubleday
Misery;Stephen King;HOR;1987;Scribner
Harry Potter and the Philosopher's Stone;J.K. Rowling;FAN;1997;Bloomsbury
Harry Potter and the Chamber of Secrets;J.K. Rowling;FAN;1998;Bloomsbury
Harry Potter and the Prisoner of Azkaban;J.K. Rowling;FAN;1999;Bloomsbury
Kindred;Octavia E. Butler;SF;1979;Doubleday
Parable of the Sower;Octavia E. Butler;SF;1993;Grand Central
A Wizard of Earthsea;Ursula K. Le Guin;FAN;1968;Ace Books
The Left Hand of Darkness;Ursula K. Le Guin;SF;1969;Ace Books
Never Let Me Go;Kazuo Ishiguro;FIC;2005;Knopf
The Remains of the Day;Kazuo Ishiguro;FIC;1989;Faber and Faber
Klara and the Sun;Kazuo Ishiguro;SF;2021;Knopf
Americanah;Chimamanda Ngozi Adichie;FIC;2013;Knopf
Half of a Yellow Sun;Chimamanda Ngozi Adichie;FIC;2006;Knopf
Norwegian Wood;Haruki Murakami;FIC;1987;Vintage
Kafka on the Shore;Haruki Murakami;FIC;2002;Vintage
1Q84;Haruki Murakami;FIC;2009;Knopf
One Hundred Years of Solitude;Gabriel García Márquez;CLS;1967;Harper & Row
White Teeth;Zadie Smith;FIC;2000;Penguin Books
The Underground Railroad;Colson Whitehead;FIC;2016;Doubleday
The Nickel Boys;Colson Whitehead;FIC;2019;Doubleday
Little Fires Everywhere;Celeste Ng;FIC;2017;Penguin Press
Everything I Never Told You;Celeste Ng;FIC;2014;Penguin Press
The Namesake;Jhumpa Lahiri;FIC;2003;Houghton Mifflin
Interpreter of Maladies;Jhumpa Lahiri;FIC;1999;Houghton Mifflin
The Fifth Season;N. K. Jemisin;FAN;2015;Orbit
American Gods;Neil Gaiman;FAN;2001;William Morrow
Coraline;Neil Gaiman;KIDS;2002;HarperCollins
Good Omens;Terry Pratchett;FAN;1990;Gollancz
Small Gods;Terry Pratchett;FAN;1992;Gollancz
Guards! Guards!;Terry Pratchett;FAN;1989;Gollancz
The Handmaid's Tale;Margaret Atwood;FIC;1985;McClelland & Stewart
The Testaments;Margaret Atwood;FIC;2019;McClelland & Stewart
The Old Man and the Sea;Ernest Hemingway;CLS;1952;Scribner
The Sun Also Rises;Ernest Hemingway;CLS;1926;Scribner
The Great Gatsby;F. Scott Fitzgerald;CLS;1925;Scribner
Tender Is the Night;F. Scott Fitzgerald;CLS;1934;Scribner
The Round House;Louise Erdrich;FIC;2012;Harper
Normal People;Sally Rooney;FIC;2018;Faber and Faber
Pachinko;Min Jin Lee;FIC;2017;Grand Central
Between the World and Me;Ta-Nehisi Coates;HIS;2015;Random House
Becoming;Michelle Obama;MEM;2018;Crown
Sapiens;Yuval Noah Harari;HIS;2011;Harper
Outliers;Malcolm Gladwell;SELF;2008;Little, Brown and Company
Frankenstein;Mary Shelley;HOR;1818;Penguin Books
Dracula;Bram Stoker;HOR;1897;Penguin Books
Wuthering Heights;Emily Brontë;CLS;1847;Penguin Books
Jane Eyre;Charlotte Brontë;CLS;1847;Penguin Books
Little Women;Louisa May Alcott;CLS;1868;Penguin Books
To Kill a Mockingbird;Harper Lee;CLS;1960;Harper
Killing Floor;Lee Child;THR;1997;Putnam
Go Tell It on the Mountain;James Baldwin;CLS;1953;Knopf
Along Came a Spider;James Patterson;THR;1993;Little, Brown and Company
The Turn of the Screw;Henry James;CLS;1898;Penguin Books
The Fault in Our Stars;John Green;YA;2012;Dutton
The Lightning Thief;Rick Riordan;YA;2005;Disney Hyperion
Bel Canto;Ann Patchett;FIC;2001;Harper
In the Woods;Tana French;MYS;2007;Viking
The Overstory;Richard Powers;FIC;2018;W. W. Norton
Dune;Frank Herbert;SF;1965;Ace Books
Dune Messiah;Frank Herbert;SF;1969;Ace Books
Children of Dune;Frank Herbert;SF;1976;Ace Books
The Martian;Andy Weir;SF;2011;Crown
Project Hail Mary;Andy Weir;SF;2021;Ballantine
Fahrenheit 451;Ray Bradbury;SF;1953;Ballantine
Catch-22;Joseph Heller;CLS;1961;Simon & Schuster
Slaughterhouse-Five;Kurt Vonnegut;CLS;1969;Dell
The Hunger Games;Suzanne Collins;YA;2008;Scholastic
Watchmen;Alan Moore;GN;1987;DC Comics
V for Vendetta;Alan Moore;GN;1988;DC Comics
Devotions;Mary Oliver;POE;2017;Penguin Press
In Cold Blood;Truman Capote;TRUE;1966;Random House
"""
COPY_FORMATS = ["Hardcover", "Paperback", "Paperback", "Large Print", "Audiobook CD", "E-book"]
COPY_STATUSES = ["Available"] * 5 + ["Checked Out"] * 4 + ["On Hold", "In Transit", "Lost", "Missing", "In Repair"]
PATRON_TYPES = ["Adult"] * 6 + ["Teen", "Child", "Child", "Senior", "Staff", "Educator"]
PATRON_STATUSES = ["Active"] * 8 + ["Expired", "Blocked"]
