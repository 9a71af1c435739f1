"""The vocabularies of the held-out-1 catalogs, typed by hand: school districts,
schools, subjects and courses (education); neighborhoods, agencies, buildings, streets and listing
types (real estate); makes, models, dealers and lenders (automotive); cuisines, restaurants and their
menus (restaurants). Person names come from makers.py."""

# name; code; city; state
DISTRICTS = """
Boston Public Schools;BPS;Boston;MA
Springfield Public Schools;SPS;Springfield;MA
Worcester Public Schools;WPS;Worcester;MA
Cambridge Public Schools;CPSD;Cambridge;MA
New York City Department of Education;NYCDOE;New York;NY
Chicago Public Schools;CPS;Chicago;IL
Lincoln Public Schools;LPS;Lincoln;NE
Omaha Public Schools;OPS;Omaha;NE
Denver Public Schools;DPS;Denver;CO
Austin Independent School District;AISD;Austin;TX
Houston Independent School District;HISD;Houston;TX
Dallas Independent School District;DISD;Dallas;TX
Los Angeles Unified School District;LAUSD;Los Angeles;CA
San Diego Unified School District;SDUSD;San Diego;CA
Fairfax County Public Schools;FCPS;Fairfax;VA
Montgomery County Public Schools;MCPS;Rockville;MD
Miami-Dade County Public Schools;MDCPS;Miami;FL
Seattle Public Schools;SEAPS;Seattle;WA
Portland Public Schools;PPS;Portland;OR
Madison Metropolitan School District;MMSD;Madison;WI
Columbus City Schools;CCS;Columbus;OH
Cleveland Metropolitan School District;CMSD;Cleveland;OH
Atlanta Public Schools;APS;Atlanta;GA
School District of Philadelphia;SDP;Philadelphia;PA
Salt Lake City School District;SLCSD;Salt Lake City;UT
Franklin Special School District;FSSD;Franklin;TN
Jefferson County Public Schools;JCPS;Louisville;KY
Albuquerque Public Schools;ABQPS;Albuquerque;NM
Providence Public School District;PPSD;Providence;RI
Hartford Public Schools;HPS;Hartford;CT
"""

# name; district code; level; type; city when not the district's
SCHOOLS = """
Boston Latin School;BPS;High;Exam
Boston Latin Academy;BPS;High;Exam
John D. O'Bryant School of Mathematics and Science;BPS;High;Exam
Boston Arts Academy;BPS;High;Magnet
Madison Park Technical Vocational High School;BPS;High;Magnet
Charlestown High School;BPS;High;Public
East Boston High School;BPS;High;Public
Brighton High School;BPS;High;Public
Josiah Quincy Elementary School;BPS;Elementary;Public
Eliot K-8 Innovation School;BPS;K-8;Public
Mission Hill K-8 School;BPS;K-8;Public
Boston Collegiate Charter School;BPS;K-12;Charter
PS 1 Alfred E. Smith;NYCDOE;Elementary;Public;New York
PS 11 Purvis J. Behan;NYCDOE;Elementary;Public;Brooklyn
PS 118;NYCDOE;Elementary;Public;Queens
PS 321 William Penn;NYCDOE;Elementary;Public;Brooklyn
MS 51 William Alexander;NYCDOE;Middle;Public;Brooklyn
IS 318 Eugenio Maria de Hostos;NYCDOE;Middle;Public;Brooklyn
Stuyvesant High School;NYCDOE;High;Exam;New York
Bronx High School of Science;NYCDOE;High;Exam;Bronx
Brooklyn Technical High School;NYCDOE;High;Exam;Brooklyn
Brooklyn Latin School;NYCDOE;High;Exam;Brooklyn
Townsend Harris High School;NYCDOE;High;Exam;Queens
Fiorello H. LaGuardia High School;NYCDOE;High;Magnet;New York
Frank Sinatra School of the Arts;NYCDOE;High;Magnet;Queens
Franklin Delano Roosevelt High School;NYCDOE;High;Public;Brooklyn
Success Academy Harlem 1;NYCDOE;Elementary;Charter;New York
Success Academy Harlem 2;NYCDOE;Elementary;Charter;New York
KIPP Academy Charter School;NYCDOE;Middle;Charter;Bronx
Walter Payton College Preparatory High School;CPS;High;Magnet
Whitney M. Young Magnet High School;CPS;High;Magnet
Lane Tech College Prep High School;CPS;High;Magnet
Northside College Preparatory High School;CPS;High;Magnet
Jones College Prep;CPS;High;Magnet
Lincoln Park High School;CPS;High;Public
Hyde Park Academy High School;CPS;High;Public
Lincoln Elementary School;CPS;Elementary;Public
Roosevelt High School;LAUSD;High;Public
John Marshall High School;LAUSD;High;Public
Hollywood High School;LAUSD;High;Public
Venice High School;LAUSD;High;Public
Grover Cleveland High School;LAUSD;High;Magnet
Eagle Rock High School;LAUSD;High;Public
Austin High School;AISD;High;Public
Anderson High School;AISD;High;Public
LBJ Early College High School;AISD;High;Magnet
Liberal Arts and Science Academy;AISD;High;Magnet
Bellaire High School;HISD;High;Public
Lamar High School;HISD;High;Public
Carnegie Vanguard High School;HISD;High;Magnet
DeBakey High School for Health Professions;HISD;High;Magnet
Booker T. Washington High School for the Performing and Visual Arts;DISD;High;Magnet
Woodrow Wilson High School;DISD;High;Public
Skyline High School;DISD;High;Public
East High School;DPS;High;Public
George Washington High School;DPS;High;Public
South High School;DPS;High;Public
North High School;DPS;High;Public
Denver School of the Arts;DPS;K-12;Magnet
DSST Stapleton High School;DPS;High;Charter
Garfield High School;SEAPS;High;Public
Roosevelt High School;SEAPS;High;Public
Ballard High School;SEAPS;High;Public
Franklin High School;SEAPS;High;Public
Nathan Hale High School;SEAPS;High;Public
Lincoln High School;PPS;High;Public
Grant High School;PPS;High;Public
Cleveland High School;PPS;High;Public
Jefferson High School;PPS;High;Magnet
Roosevelt High School;PPS;High;Public
Lincoln High School;LPS;High;Public
Lincoln East High School;LPS;High;Public
Lincoln Southeast High School;LPS;High;Public
Lincoln North Star High School;LPS;High;Public
Lincoln Southwest High School;LPS;High;Public
Omaha Central High School;OPS;High;Public
Omaha North High School;OPS;High;Magnet
Omaha Burke High School;OPS;High;Public
Omaha Benson High School;OPS;High;Magnet
West High School;MMSD;High;Public
East High School;MMSD;High;Public
Memorial High School;MMSD;High;Public
La Follette High School;MMSD;High;Public
Midtown High School;APS;High;Public
North Atlanta High School;APS;High;Public
Booker T. Washington High School;APS;High;Public
Maynard H. Jackson High School;APS;High;Public
Miami Palmetto Senior High School;MDCPS;High;Public
Coral Gables Senior High School;MDCPS;High;Public
Design and Architecture Senior High School;MDCPS;High;Magnet
Miami Beach Senior High School;MDCPS;High;Public;Miami Beach
MAST Academy;MDCPS;High;Magnet
Thomas Jefferson High School for Science and Technology;FCPS;High;Magnet;Alexandria
Langley High School;FCPS;High;Public;McLean
McLean High School;FCPS;High;Public;McLean
Oakton High School;FCPS;High;Public;Vienna
Montgomery Blair High School;MCPS;High;Magnet;Silver Spring
Walt Whitman High School;MCPS;High;Public;Bethesda
Richard Montgomery High School;MCPS;High;Public
Winston Churchill High School;MCPS;High;Public;Potomac
Central High School;SDP;High;Magnet
Masterman School;SDP;K-12;Magnet
Science Leadership Academy;SDP;High;Magnet
Northeast High School;SDP;High;Public
Girard Academic Music Program;SDP;K-12;Magnet
Columbus Alternative High School;CCS;High;Alternative
Fort Hayes Arts and Academic High School;CCS;High;Magnet
Walnut Ridge High School;CCS;High;Public
John Hay High School;CMSD;High;Public
Cleveland School of the Arts;CMSD;High;Magnet
Lincoln-West High School;CMSD;High;Public
West High School;SLCSD;High;Public
East High School;SLCSD;High;Public
Highland High School;SLCSD;High;Public
Franklin Elementary School;FSSD;Elementary;Public
Liberty Elementary School;FSSD;Elementary;Public
Freedom Middle School;FSSD;Middle;Public
Poplar Grove School;FSSD;K-8;Public
duPont Manual High School;JCPS;High;Magnet
Louisville Male High School;JCPS;High;Public
Ballard High School;JCPS;High;Public
Atherton High School;JCPS;High;Public
Albuquerque High School;ABQPS;High;Public
La Cueva High School;ABQPS;High;Public
Sandia High School;ABQPS;High;Public
Eldorado High School;ABQPS;High;Public
Classical High School;PPSD;High;Exam
Hope High School;PPSD;High;Public
Central High School;PPSD;High;Public
Hartford Public High School;HPS;High;Public
Bulkeley High School;HPS;High;Public
Capital Preparatory Magnet School;HPS;K-12;Magnet
Springfield Central High School;SPS;High;Public
Lincoln Elementary School;SPS;Elementary;Public
Forest Park Middle School;SPS;Middle;Public
Springfield High School of Science and Technology;SPS;High;Magnet
Worcester Technical High School;WPS;High;Magnet
Doherty Memorial High School;WPS;High;Public
South High Community School;WPS;High;Public
Burncoat High School;WPS;High;Public
Cambridge Rindge and Latin School;CPSD;High;Public
Amigos School;CPSD;K-8;Public
King Open School;CPSD;K-8;Public
Graham and Parks School;CPSD;K-8;Public
La Jolla High School;SDUSD;High;Public
Point Loma High School;SDUSD;High;Public
Mission Bay High School;SDUSD;High;Public
San Diego High School;SDUSD;High;Public
"""

# The heads of the neighbourhood elementary and middle schools drawn for every district.
SCHOOL_HEADS = """Washington;Jefferson;Madison;Adams;Jackson;Hamilton;Lakeside;Riverside;Oak Grove;Maple;
Hillcrest;Sunset;Meadowbrook;Brookside;Valley View;Mountain View;Highland Park;Fairview;Greenwood;
Martin Luther King Jr.;Cesar Chavez;Harriet Tubman;Frederick Douglass;Sally Ride;Thurgood Marshall;
Rosa Parks;Amelia Earhart;Mark Twain;Pine Hill;Cedar Ridge;Willow Creek;Evergreen""".replace("\n", "").split(";")
SCHOOL_LEVEL_NAMES = {"Elementary": "Elementary School", "Middle": "Middle School"}
SCHOOL_RATINGS = ["A", "A", "B", "B", "B", "C", "C", "D", "F", "Not Rated"]

# code; name
SUBJECTS = """
MATH;Mathematics ENG;English SCI;Science HIS;History ART;Art MUS;Music PE;Physical Education
CS;Computer Science LANG;World Languages HLTH;Health Education
"""

# code; title; subject code; credits
COURSES = """
MATH101;Algebra I;MATH;1
MATH102;Algebra II;MATH;1
MATH110;Geometry;MATH;1
MATH201;Pre-Calculus;MATH;1
MATH301;AP Calculus AB;MATH;1
MATH302;AP Calculus BC;MATH;1
STAT;AP Statistics;MATH;1
ENG9;English 9;ENG;1
ENG10;English 10;ENG;1
ENG11;English 11;ENG;1
ENG12;English 12;ENG;1
APLIT;AP English Literature;ENG;1
APLANG;AP English Language;ENG;1
WRIT;Creative Writing;ENG;0.5
PRESS;Journalism;ENG;0.5
SPEECH;Speech and Debate;ENG;0.5
BIO;Biology;SCI;1
APBIO;AP Biology;SCI;1
CHEM;Chemistry;SCI;1
APCHEM;AP Chemistry;SCI;1
PHYS;Physics;SCI;1
EARTH;Earth Science;SCI;1
ENVS;Environmental Science;SCI;1
WHIST;World History;HIS;1
USHIST;US History;HIS;1
APUSH;AP US History;HIS;1
GOV;Government;HIS;0.5
ECON;Economics;HIS;0.5
PSYCH;Psychology;HIS;0.5
ART1;Art I;ART;0.5
ART2;Art II;ART;0.5
CERAM;Ceramics;ART;0.5
PHOTO;Photography;ART;0.5
DRAMA;Drama;ART;0.5
BAND;Concert Band;MUS;1
JAZZ;Jazz Band;MUS;0.5
CHOIR;Concert Choir;MUS;1
ORCH;Orchestra;MUS;1
PE9;Physical Education 9;PE;0.5
GYM;Weight Training;PE;0.5
HEALTH;Health;HLTH;0.5
CSP;AP Computer Science Principles;CS;1
CSA;AP Computer Science A;CS;1
WEB;Web Design;CS;0.5
SPAN1;Spanish I;LANG;1
SPAN2;Spanish II;LANG;1
SPAN3;Spanish III;LANG;1
FREN1;French I;LANG;1
FREN2;French II;LANG;1
CHIN1;Mandarin Chinese I;LANG;1
LATIN;Latin I;LANG;1
"""

TERMS = ["Fall 2023", "Spring 2024", "Summer 2024", "Fall 2024", "Spring 2025"]
LETTER_GRADES = ["A", "A", "A-", "B+", "B", "B", "B-", "C+", "C", "C", "D", "F", "P", "I", "W"]
STUDENT_STATUSES = ["Active"] * 12 + ["Graduated", "Withdrawn", "Transferred", "Suspended"]

# name; city; zip
NEIGHBORHOODS = """
Back Bay;Boston;02116 Beacon Hill;Boston;02108 South End;Boston;02118 South Boston;Boston;02127
North End;Boston;02113 Jamaica Plain;Boston;02130 Charlestown;Boston;02129 Dorchester;Boston;02125
East Boston;Boston;02128 Fenway;Boston;02215 Seaport;Boston;02210 West End;Boston;02114 Downtown;Boston;02111
Lincoln Park;Chicago;60614 Wicker Park;Chicago;60622 Lakeview;Chicago;60657 Logan Square;Chicago;60647
Hyde Park;Chicago;60615 Gold Coast;Chicago;60610 River North;Chicago;60654 West Loop;Chicago;60607
Pilsen;Chicago;60608 Old Town;Chicago;60610
Downtown;Austin;78701 Zilker;Austin;78704 Hyde Park;Austin;78751 Mueller;Austin;78723
East Austin;Austin;78702 Travis Heights;Austin;78704 Clarksville;Austin;78703 Tarrytown;Austin;78703
Capitol Hill;Seattle;98102 Ballard;Seattle;98107 Fremont;Seattle;98103 Queen Anne;Seattle;98109
Green Lake;Seattle;98115 Wallingford;Seattle;98103 Belltown;Seattle;98121 Downtown;Seattle;98101
LoDo;Denver;80202 Capitol Hill;Denver;80203 Highlands;Denver;80211 Cherry Creek;Denver;80206
Washington Park;Denver;80209 Five Points;Denver;80205 RiNo;Denver;80205
Brickell;Miami;33131 Coconut Grove;Miami;33133 Little Havana;Miami;33135 Wynwood;Miami;33127
Coral Gables;Miami;33134 Edgewater;Miami;33137 Downtown;Miami;33132 Little Haiti;Miami;33137
"""
CITY_STATES = {"Boston": "MA", "Chicago": "IL", "Austin": "TX", "Seattle": "WA", "Denver": "CO", "Miami": "FL"}

# Streets per city; several cities have a Main Street, a Park Avenue or a Washington Street.
STREETS = {
    "Boston": ["Main Street", "Commonwealth Avenue", "Beacon Street", "Boylston Street", "Washington Street",
               "Tremont Street", "Marlborough Street", "Newbury Street", "Dorchester Avenue", "Park Drive",
               "Harbor Way", "Summer Street"],
    "Chicago": ["Lake Shore Drive", "Michigan Avenue", "Clark Street", "State Street", "Halsted Street",
                "Division Street", "Milwaukee Avenue", "Fullerton Avenue", "Wells Street", "Randolph Street",
                "Main Street"],
    "Austin": ["Congress Avenue", "South Congress Avenue", "Lamar Boulevard", "Rainey Street", "Cesar Chavez Street",
               "Barton Springs Road", "Guadalupe Street", "Main Street", "Duval Street", "Red River Street"],
    "Seattle": ["Pike Street", "Pine Street", "1st Avenue", "2nd Avenue", "Queen Anne Avenue", "Market Street",
                "Leary Way", "Stone Way", "Broadway", "Eastlake Avenue"],
    "Denver": ["Colfax Avenue", "Larimer Street", "Blake Street", "Broadway", "17th Street", "Tennyson Street",
               "Downing Street", "Washington Street", "Speer Boulevard", "Park Avenue"],
    "Miami": ["Brickell Avenue", "Biscayne Boulevard", "Ocean Drive", "Collins Avenue", "Calle Ocho",
              "Coral Way", "Main Highway", "Miracle Mile", "NE 2nd Avenue", "Park Avenue"],
}

# code; name
LISTING_TYPES = """
SFR;Single Family MF;Multi-Family CONDO;Condo TH;Townhouse COOP;Co-op LOFT;Loft LAND;Land
MOB;Mobile Home COMM;Commercial
"""
LISTING_STATUSES = ["Active"] * 6 + ["Pending", "Sold", "Sold", "Sold", "Withdrawn", "Expired", "Coming Soon",
                                     "Under Contract"]
OFFER_STATUSES = ["Accepted", "Rejected", "Countered", "Withdrawn", "Pending"]

AGENCIES = """Summit Realty;Summit Realty Group;Harbor Point Realty;Keystone Properties;
Compass Point Real Estate;Blue Door Realty;Cityside Realty;Urban Nest Realty;Lakefront Realty;Red Brick Realty;
Open Door Realty;First Choice Realty;Main Street Realty;Park Avenue Properties;Beacon Realty;
Back Bay Realty Group;Lincoln Park Homes;Capitol Hill Properties;Cherry Creek Realty;Brickell Luxury Homes;
Coastal Living Realty;Evergreen Real Estate;Mile High Realty;Lone Star Realty;Sunshine State Realty;
Emerald City Realty;Windy City Homes;Key Realty;Cornerstone Real Estate;Landmark Properties;Gateway Realty;
Pinnacle Real Estate Group;Northstar Realty;Anchor Realty;Horizon Homes;Metro Realty;Metro Realty Partners;
Home Team Realty;Redfield Realty;Greenleaf Homes""".replace("\n", "").split(";")

# name; neighborhood; city; floors
BUILDINGS = """
Millennium Tower;Downtown;Boston;60
Pier 4;Seaport;Boston;9
One Dalton;Back Bay;Boston;61
The Clarendon;Back Bay;Boston;33
Harbor Towers;Seaport;Boston;40
Avalon North Station;West End;Boston;38
The Lucas;South End;Boston;8
Lake Point Tower;Gold Coast;Chicago;70
Marina City;River North;Chicago;65
Aqua;River North;Chicago;82
The Legacy;Gold Coast;Chicago;72
Park Tower;Gold Coast;Chicago;67
Lincoln Park 2520;Lincoln Park;Chicago;40
Wicker Park Lofts;Wicker Park;Chicago;6
Tower 2;Downtown;Austin;22
The Austonian;Downtown;Austin;56
The Independent;Downtown;Austin;58
Seaholm Residences;Downtown;Austin;30
Rainey Street Lofts;Downtown;Austin;12
The Shore;Downtown;Austin;23
Spring;Downtown;Austin;42
Mueller Row;Mueller;Austin;5
Insignia;Belltown;Seattle;41
Escala;Downtown;Seattle;31
The Emerald;Downtown;Seattle;40
Queen Anne Lofts;Queen Anne;Seattle;7
Ballard Landing;Ballard;Seattle;6
Union Station Lofts;LoDo;Denver;8
The Spire;LoDo;Denver;42
Riverfront Park;LoDo;Denver;14
The Commons;LoDo;Denver;10
Cherry Creek Tower;Cherry Creek;Denver;15
The Heights;Highlands;Denver;5
One Thousand Museum;Downtown;Miami;62
Icon Brickell Tower 1;Brickell;Miami;58
Icon Brickell Tower 2;Brickell;Miami;58
Icon Brickell Tower 3;Brickell;Miami;50
Brickell Flatiron;Brickell;Miami;64
Four Seasons Residences;Brickell;Miami;70
Park Grove;Coconut Grove;Miami;20
Paramount Miami Worldcenter;Downtown;Miami;60
Biscayne Beach;Edgewater;Miami;51
Aria on the Bay;Edgewater;Miami;53
"""

# name; code; country; parent company
MAKES = """
Toyota;TOY;Japan;Toyota Motor Corporation
Lexus;LEX;Japan;Toyota Motor Corporation
Ford;FORD;United States;Ford Motor Company
Lincoln;LINC;United States;Ford Motor Company
Honda;HON;Japan;Honda Motor Co.
Acura;ACUR;Japan;Honda Motor Co.
Chevrolet;CHEV;United States;General Motors
GMC;GMC;United States;General Motors
Buick;BUIC;United States;General Motors
Cadillac;CAD;United States;General Motors
Nissan;NISS;Japan;Nissan Motor
Infiniti;INFI;Japan;Nissan Motor
Jeep;JEEP;United States;Stellantis
Ram;RAM;United States;Stellantis
Dodge;DODG;United States;Stellantis
Chrysler;CHRY;United States;Stellantis
Fiat;FIAT;Italy;Stellantis
Alfa Romeo;ALFA;Italy;Stellantis
Hyundai;HYUN;South Korea;Hyundai Motor Group
Kia;KIA;South Korea;Hyundai Motor Group
Genesis;GEN;South Korea;Hyundai Motor Group
Volkswagen;VW;Germany;Volkswagen Group
Audi;AUDI;Germany;Volkswagen Group
Porsche;POR;Germany;Volkswagen Group
BMW;BMW;Germany;BMW Group
Mini;MINI;United Kingdom;BMW Group
Mercedes-Benz;MB;Germany;Mercedes-Benz Group
Subaru;SUB;Japan;Subaru Corporation
Mazda;MAZ;Japan;Mazda Motor Corporation
Mitsubishi;MIT;Japan;Mitsubishi Motors
Tesla;TSLA;United States;Tesla
Volvo;VOL;Sweden;Geely
Polestar;PS;Sweden;Geely
Land Rover;LR;United Kingdom;Tata Motors
Jaguar;JAG;United Kingdom;Tata Motors
Rivian;RIV;United States;Rivian
"""

# make code: model;body style;fuel type ...
MODELS = """
TOY: Camry;Sedan;Gasoline Corolla;Sedan;Gasoline Corolla Cross;SUV;Gasoline RAV4;SUV;Gasoline
RAV4 Prime;SUV;Plug-in Hybrid Highlander;SUV;Gasoline Tacoma;Pickup;Gasoline Tundra;Pickup;Gasoline
4Runner;SUV;Gasoline Prius;Hatchback;Hybrid Sienna;Minivan;Hybrid bZ4X;SUV;Electric Sequoia;SUV;Hybrid
LEX: RX 350;SUV;Gasoline NX 350h;SUV;Hybrid ES 350;Sedan;Gasoline IS 300;Sedan;Gasoline GX 550;SUV;Gasoline
FORD: F-150;Pickup;Gasoline F-150 Lightning;Pickup;Electric F-250;Pickup;Diesel Ranger;Pickup;Gasoline
Maverick;Pickup;Hybrid Explorer;SUV;Gasoline Escape;SUV;Gasoline Edge;SUV;Gasoline Bronco;SUV;Gasoline
Bronco Sport;SUV;Gasoline Mustang;Coupe;Gasoline Mustang Mach-E;SUV;Electric Expedition;SUV;Gasoline
Transit;Van;Gasoline
LINC: Navigator;SUV;Gasoline Aviator;SUV;Gasoline Corsair;SUV;Gasoline Nautilus;SUV;Gasoline
HON: Civic;Sedan;Gasoline Accord;Sedan;Hybrid CR-V;SUV;Gasoline HR-V;SUV;Gasoline Pilot;SUV;Gasoline
Odyssey;Minivan;Gasoline Ridgeline;Pickup;Gasoline Passport;SUV;Gasoline
ACUR: MDX;SUV;Gasoline RDX;SUV;Gasoline Integra;Sedan;Gasoline TLX;Sedan;Gasoline
CHEV: Silverado 1500;Pickup;Gasoline Silverado 2500HD;Pickup;Diesel Equinox;SUV;Gasoline Tahoe;SUV;Gasoline
Suburban;SUV;Gasoline Traverse;SUV;Gasoline Malibu;Sedan;Gasoline Bolt EV;Hatchback;Electric
Corvette;Coupe;Gasoline Colorado;Pickup;Gasoline Trax;SUV;Gasoline Blazer EV;SUV;Electric
GMC: Sierra 1500;Pickup;Gasoline Yukon;SUV;Gasoline Acadia;SUV;Gasoline Terrain;SUV;Gasoline Canyon;Pickup;Gasoline
Hummer EV;Pickup;Electric
BUIC: Enclave;SUV;Gasoline Encore GX;SUV;Gasoline Envision;SUV;Gasoline
CAD: Escalade;SUV;Gasoline XT5;SUV;Gasoline CT5;Sedan;Gasoline Lyriq;SUV;Electric
NISS: Altima;Sedan;Gasoline Sentra;Sedan;Gasoline Rogue;SUV;Gasoline Pathfinder;SUV;Gasoline Frontier;Pickup;Gasoline
Leaf;Hatchback;Electric Kicks;SUV;Gasoline Ariya;SUV;Electric
INFI: QX50;SUV;Gasoline QX60;SUV;Gasoline Q50;Sedan;Gasoline
JEEP: Wrangler;SUV;Gasoline Wrangler 4xe;SUV;Plug-in Hybrid Grand Cherokee;SUV;Gasoline Cherokee;SUV;Gasoline
Compass;SUV;Gasoline Gladiator;Pickup;Gasoline Renegade;SUV;Gasoline
RAM: 1500;Pickup;Gasoline 2500;Pickup;Diesel ProMaster;Van;Gasoline
DODG: Charger;Sedan;Gasoline Challenger;Coupe;Gasoline Durango;SUV;Gasoline Hornet;SUV;Gasoline
CHRY: Pacifica;Minivan;Plug-in Hybrid 300;Sedan;Gasoline
FIAT: 500e;Hatchback;Electric
ALFA: Giulia;Sedan;Gasoline Stelvio;SUV;Gasoline Tonale;SUV;Plug-in Hybrid
HYUN: Elantra;Sedan;Gasoline Sonata;Sedan;Hybrid Tucson;SUV;Gasoline Santa Fe;SUV;Gasoline Palisade;SUV;Gasoline
Kona;SUV;Gasoline Ioniq 5;SUV;Electric Ioniq 6;Sedan;Electric Santa Cruz;Pickup;Gasoline
KIA: Forte;Sedan;Gasoline K5;Sedan;Gasoline Sportage;SUV;Hybrid Sorento;SUV;Gasoline Telluride;SUV;Gasoline
Soul;Hatchback;Gasoline Seltos;SUV;Gasoline EV6;SUV;Electric EV9;SUV;Electric Carnival;Minivan;Gasoline
GEN: G70;Sedan;Gasoline G80;Sedan;Gasoline GV70;SUV;Gasoline GV80;SUV;Gasoline
VW: Jetta;Sedan;Gasoline Golf GTI;Hatchback;Gasoline Tiguan;SUV;Gasoline Atlas;SUV;Gasoline
Atlas Cross Sport;SUV;Gasoline Taos;SUV;Gasoline ID.4;SUV;Electric
AUDI: A4;Sedan;Gasoline A6;Sedan;Gasoline Q3;SUV;Gasoline Q5;SUV;Gasoline Q7;SUV;Gasoline Q8 e-tron;SUV;Electric
POR: 911;Coupe;Gasoline Cayenne;SUV;Gasoline Macan;SUV;Gasoline Taycan;Sedan;Electric Panamera;Sedan;Gasoline
BMW: 3 Series;Sedan;Gasoline 5 Series;Sedan;Gasoline X1;SUV;Gasoline X3;SUV;Gasoline X5;SUV;Gasoline
X7;SUV;Gasoline i4;Sedan;Electric iX;SUV;Electric M3;Sedan;Gasoline
MINI: Cooper;Hatchback;Gasoline Countryman;SUV;Gasoline
MB: C-Class;Sedan;Gasoline E-Class;Sedan;Gasoline GLC;SUV;Gasoline GLE;SUV;Gasoline EQE;Sedan;Electric
Sprinter;Van;Diesel
SUB: Outback;Wagon;Gasoline Forester;SUV;Gasoline Crosstrek;SUV;Gasoline Impreza;Hatchback;Gasoline
Ascent;SUV;Gasoline WRX;Sedan;Gasoline Solterra;SUV;Electric
MAZ: Mazda3;Hatchback;Gasoline CX-30;SUV;Gasoline CX-5;SUV;Gasoline CX-50;SUV;Gasoline CX-90;SUV;Plug-in Hybrid
MX-5 Miata;Convertible;Gasoline
MIT: Outlander;SUV;Plug-in Hybrid Eclipse Cross;SUV;Gasoline Mirage;Hatchback;Gasoline
TSLA: Model 3;Sedan;Electric Model Y;SUV;Electric Model S;Sedan;Electric Model X;SUV;Electric Cybertruck;Pickup;Electric
VOL: XC40;SUV;Gasoline XC60;SUV;Plug-in Hybrid XC90;SUV;Plug-in Hybrid S60;Sedan;Gasoline EX30;SUV;Electric
PS: Polestar 2;Sedan;Electric Polestar 3;SUV;Electric
LR: Range Rover;SUV;Gasoline Range Rover Sport;SUV;Gasoline Defender;SUV;Gasoline Discovery;SUV;Gasoline
JAG: F-Pace;SUV;Gasoline I-Pace;SUV;Electric
RIV: R1T;Pickup;Electric R1S;SUV;Electric
"""
TRIMS = ["Base", "Base", "Sport", "Limited", "Premium", "Touring", "Platinum", "SE", "LE", "XLE", "EX", "LX",
         "XLT", "Lariat", "SR5", "Preferred"]
COLORS = ["Black", "White", "White", "Silver", "Gray", "Red", "Blue", "Green", "Brown", "Orange",
          "Midnight Blue", "Pearl White"]
VEHICLE_CONDITIONS = ["New", "New", "Used", "Used", "Certified Pre-Owned"]
VEHICLE_STATUSES = ["In Stock", "In Stock", "In Stock", "Sold", "Sold", "In Transit", "On Hold"]
PAYMENT_TYPES = ["Cash", "Finance", "Finance", "Lease"]
# The first three characters of a VIN per make code.
VIN_PREFIXES = {"TOY": "4T1", "LEX": "2T2", "FORD": "1FT", "LINC": "5LM", "HON": "1HG", "ACUR": "5J8",
                "CHEV": "1GC", "GMC": "1GT", "BUIC": "KL4", "CAD": "1GY", "NISS": "1N4", "INFI": "JN1",
                "JEEP": "1C4", "RAM": "1C6", "DODG": "2C3", "CHRY": "2C4", "FIAT": "3C3", "ALFA": "ZAR",
                "HYUN": "5NP", "KIA": "5XY", "GEN": "KMU", "VW": "3VW", "AUDI": "WA1", "POR": "WP0",
                "BMW": "WBA", "MINI": "WMW", "MB": "W1K", "SUB": "4S4", "MAZ": "JM1", "MIT": "JA4",
                "TSLA": "5YJ", "VOL": "YV4", "PS": "LPS", "LR": "SAL", "JAG": "SAD", "RIV": "7FC"}

# name; franchise make code (empty for independents); city; state
DEALERS = """
Sunrise Toyota;TOY;Orlando;FL Toyota of Boston;TOY;Boston;MA Austin Toyota;TOY;Austin;TX
Lakeside Toyota;TOY;Chicago;IL Toyota of Seattle;TOY;Seattle;WA Mile High Toyota;TOY;Denver;CO
Lexus of Austin;LEX;Austin;TX Lexus of Chicago;LEX;Chicago;IL
Summit Ford;FORD;Denver;CO Ford of Springfield;FORD;Springfield;IL Lone Star Ford;FORD;Dallas;TX
Ford Country;FORD;Houston;TX Bayside Ford;FORD;Miami;FL Ford of Boston;FORD;Boston;MA
Lincoln of Omaha;LINC;Omaha;NE Capital Lincoln;LINC;Lincoln;NE
Boston Honda;HON;Boston;MA Honda of Seattle;HON;Seattle;WA Honda Cars of Houston;HON;Houston;TX
Sunset Honda;HON;Los Angeles;CA Acura of Denver;ACUR;Denver;CO
Summit Chevrolet;CHEV;Denver;CO Chevrolet of Austin;CHEV;Austin;TX Heartland Chevrolet;CHEV;Omaha;NE
Lakeside Chevrolet;CHEV;Chicago;IL Riverside Chevrolet;CHEV;Phoenix;AZ Buick GMC of Miami;GMC;Miami;FL
Prairie Buick GMC;BUIC;Lincoln;NE Cadillac of Dallas;CAD;Dallas;TX Cadillac of Beverly Hills;CAD;Los Angeles;CA
Nissan of Phoenix;NISS;Phoenix;AZ Bay State Nissan;NISS;Boston;MA Infiniti of Seattle;INFI;Seattle;WA
Liberty Jeep;JEEP;Philadelphia;PA Jeep Ram of Denver;JEEP;Denver;CO Ram Truck Center;RAM;Houston;TX
Dodge Chrysler Jeep of Austin;DODG;Austin;TX Motor City Chrysler;CHRY;Detroit;MI Fiat of Miami;FIAT;Miami;FL
Alfa Romeo of Chicago;ALFA;Chicago;IL Hyundai of Orlando;HYUN;Orlando;FL Sunrise Hyundai;HYUN;Phoenix;AZ
Kia of Seattle;KIA;Seattle;WA Kia Country;KIA;Atlanta;GA Genesis of Atlanta;GEN;Atlanta;GA
Volkswagen of Boston;VW;Boston;MA Evergreen Volkswagen;VW;Seattle;WA Audi Denver;AUDI;Denver;CO
Audi Chicago;AUDI;Chicago;IL Porsche of Miami;POR;Miami;FL Prestige BMW;BMW;Philadelphia;PA
BMW of Austin;BMW;Austin;TX Mini of Boston;MINI;Boston;MA Mercedes-Benz of Houston;MB;Houston;TX
Mercedes-Benz of Atlanta;MB;Atlanta;GA Subaru of Denver;SUB;Denver;CO Mountain Subaru;SUB;Salt Lake City;UT
Mazda of Atlanta;MAZ;Atlanta;GA Mitsubishi of Phoenix;MIT;Phoenix;AZ Tesla Boston;TSLA;Boston;MA
Tesla Austin;TSLA;Austin;TX Tesla Miami;TSLA;Miami;FL Volvo Cars Seattle;VOL;Seattle;WA
Polestar Denver;PS;Denver;CO Land Rover Houston;LR;Houston;TX Jaguar Land Rover Atlanta;JAG;Atlanta;GA
Rivian Seattle;RIV;Seattle;WA
CarMax Orlando;;Orlando;FL Lakeside Auto Sales;;Chicago;IL Liberty Motors;;Philadelphia;PA
Premier Auto Group;;Dallas;TX Golden Gate Motors;;San Francisco;CA Eagle Auto Mall;;Atlanta;GA
Discount Auto Sales;;Houston;TX Sunrise Used Cars;;Phoenix;AZ Main Street Motors;;Omaha;NE
Pioneer Auto;;Denver;CO Prairie Motors;;Lincoln;NE Harbor Auto;;Boston;MA
"""

LENDERS = ["Toyota Motor Credit", "Ford Credit", "Honda Financial Services", "GM Financial",
           "BMW Financial Services", "Mercedes-Benz Financial Services", "Hyundai Motor Finance", "Ally Financial",
           "Capital One Auto Finance", "Chase Auto", "Wells Fargo Auto", "Bank of America", "Navy Federal Credit Union",
           "Tesla Finance"]

# code; name
CUISINES = """
AMER;American ITAL;Italian MEX;Mexican CHIN;Chinese JPN;Japanese THAI;Thai IND;Indian FREN;French GRK;Greek
MED;Mediterranean BBQ;Barbecue VEGN;Vegan SEA;Seafood PIZZA;Pizza BURG;Burgers CAFE;Cafe KOR;Korean
VIET;Vietnamese SPAN;Spanish DELI;Deli BAKE;Bakery SUSHI;Sushi STEAK;Steakhouse SOUL;Soul Food
TEX;Tex-Mex ETH;Ethiopian LEB;Lebanese CARIB;Caribbean DINER;Diner
"""

# name; cuisine code ...: the restaurants written out in full; more are drawn from RESTAURANT_PATTERNS.
RESTAURANTS = """
Joe's Pizza;PIZZA Joe's Pizza;PIZZA Joe's Pizza;PIZZA Joe's Stone Crab;SEA Golden Dragon;CHIN
Golden Dragon Express;CHIN Golden Dragon Palace;CHIN Taj Mahal;IND Taj Mahal Express;IND Thai Basil;THAI
Thai Basil Kitchen;THAI Pho 88;VIET Pho Saigon;VIET Route 66 Diner;DINER Pier 39 Grill;SEA Station 8;AMER
The 21 Club;AMER Table 12;AMER Kitchen 24;AMER Seven Stars Bistro;FREN Cafe 1894;CAFE Studio 54 Cafe;CAFE
The Rusty Spoon;AMER The Hungry Fox;AMER The Golden Fork;AMER The Kitchen;AMER The Local;AMER
The Garden;VEGN The Green Table;VEGN Salt and Pepper;AMER Fork and Knife;AMER Bread and Butter;BAKE
Mama Rosa's Trattoria;ITAL Trattoria Roma;ITAL Roma;ITAL Little Italy Pizzeria;PIZZA Bella Napoli;ITAL
Osteria Mozza;ITAL La Taqueria;MEX Taqueria El Sol;MEX El Sol;MEX Casa Jalisco;MEX Chipotle Grill;MEX
Sakura Sushi;SUSHI Sushi Nakazawa;SUSHI Nobu;JPN Ramen Ya;JPN Ippudo;JPN Seoul Garden;KOR Kang Ho Dong;KOR
Athens Taverna;GRK Olive Tree;MED Cedars of Lebanon;LEB Habesha;ETH Blue Nile;ETH Island Spice;CARIB
Smoke House BBQ;BBQ Franklin Barbecue;BBQ Terry Black's Barbecue;BBQ Blue Smoke;BBQ Five Guys;BURG
Shake Shack;BURG In-N-Out Burger;BURG Burger Joint;BURG Sweet Home Cafe;SOUL Sylvia's;SOUL Tex Mex Cantina;TEX
Chuy's;TEX The Capital Grille;STEAK Morton's The Steakhouse;STEAK Gibsons Bar and Steakhouse;STEAK
Katz's Delicatessen;DELI Carnegie Deli;DELI Tartine Bakery;BAKE Flour Bakery;BAKE Le Bernardin;SEA
Legal Sea Foods;SEA Oyster Bar;SEA Boqueria;SPAN Jaleo;SPAN Toro;SPAN Bistro du Midi;FREN Le Coq;FREN
Chez Panisse;AMER Blue Hill;AMER Alinea;AMER Girl and the Goat;AMER Lincoln;AMER Boston Chowder House;SEA
Main Street Diner;DINER Downtown Diner;DINER Sunrise Diner;DINER Happy Garden;CHIN Panda Garden;CHIN
"""
# Patterns the other restaurants are drawn from, per cuisine code; {x} takes a word of RESTAURANT_WORDS.
RESTAURANT_PATTERNS = {
    "AMER": ["The {x} Kitchen", "{x} Tavern", "{x} Grill"], "ITAL": ["Trattoria {x}", "{x} Ristorante"],
    "MEX": ["Taqueria {x}", "{x} Cantina"], "CHIN": ["{x} Wok", "{x} Noodle House"], "JPN": ["{x} Izakaya"],
    "THAI": ["{x} Thai"], "IND": ["{x} Curry House"], "FREN": ["Bistro {x}", "Brasserie {x}"],
    "GRK": ["{x} Taverna"], "MED": ["{x} Mezze"], "BBQ": ["{x} Smokehouse"], "SEA": ["{x} Oyster House"],
    "PIZZA": ["{x} Pizza"], "BURG": ["{x} Burgers"], "CAFE": ["{x} Cafe", "Cafe {x}"], "KOR": ["{x} BBQ House"],
    "VIET": ["Pho {x}"], "DELI": ["{x} Deli"], "BAKE": ["{x} Bakery"], "SUSHI": ["{x} Sushi"],
    "STEAK": ["{x} Chophouse"], "DINER": ["{x} Diner"], "VEGN": ["{x} Greens"],
}
RESTAURANT_WORDS = """Copper;Harbor;Maple;Lantern;Willow;Juniper;Anchor;Ember;Hearth;Magnolia;Saffron;Sparrow;
Orchard;Granite;Meridian;Beacon;Crescent;Bluebird;Cardinal;Fox;Oak;River;Stone;Ivy;Laurel;Birch;Cedar;Coral;
Driftwood;Fig;Lemon;Mint;Pepper;Sage;Thyme;Olive;Honey;Cobalt;Scarlet;Amber;Ruby;Jade;Pearl;Onyx;Silver;
Golden;Lucky;Happy;Royal;Grand;Little;Urban;Rustic;Sunny;Northern;Southern;Eastern;Western""".replace(
    "\n", "").split(";")
RESTAURANT_CITIES = {"Boston": ["Back Bay", "North End", "South End", "Seaport", "Fenway"],
                     "New York": ["Midtown", "SoHo", "Harlem", "Chelsea", "Chinatown", "Little Italy"],
                     "Chicago": ["River North", "West Loop", "Lincoln Park", "Wicker Park"],
                     "Austin": ["Downtown", "South Congress", "East Austin"],
                     "San Francisco": ["Mission", "North Beach", "Chinatown", "Castro"],
                     "Miami": ["Brickell", "Wynwood", "Little Havana", "South Beach"],
                     "New Orleans": ["French Quarter", "Garden District", "Marigny"],
                     "Seattle": ["Capitol Hill", "Ballard", "Pike Place"]}
RESTAURANT_STREETS = {"Boston": ["Main Street", "Hanover Street", "Newbury Street", "Boylston Street", "Water Street"],
                      "New York": ["Broadway", "Park Avenue", "Canal Street", "Elm Street", "Mott Street"],
                      "Chicago": ["Clark Street", "Halsted Street", "Randolph Street", "Broadway", "Division Street"],
                      "Austin": ["Main Street", "Congress Avenue", "Lamar Boulevard", "Rainey Street", "6th Street"],
                      "San Francisco": ["Mission Street", "Market Street", "Valencia Street", "Columbus Avenue",
                                        "Castro Street"],
                      "Miami": ["Ocean Drive", "Collins Avenue", "Calle Ocho", "Biscayne Boulevard", "Main Street"],
                      "New Orleans": ["Bourbon Street", "Canal Street", "Magazine Street", "Frenchmen Street"],
                      "Seattle": ["Pike Street", "Pine Street", "Broadway", "Market Street", "Main Street"]}
PRICE_RANGES = ["$", "$$", "$$", "$$$", "$$$$"]
RESTAURANT_STATUSES = ["OPEN"] * 8 + ["CLOSED", "TEMPORARILY CLOSED", "COMING SOON"]
HEALTH_GRADES = ["A"] * 6 + ["B", "B", "C", "Pending"]

# Menu items per cuisine code; every restaurant of the cuisine serves a seeded share of them.
MENUS = {
    "AMER": ["Cheeseburger", "Club Sandwich", "Caesar Salad", "Buffalo Wings", "Mac and Cheese", "Meatloaf",
             "Apple Pie", "Grilled Salmon", "French Fries", "Chicken Pot Pie"],
    "ITAL": ["Margherita Pizza", "Spaghetti Carbonara", "Lasagna", "Chicken Parmesan", "Tiramisu", "Risotto",
             "Fettuccine Alfredo", "Bruschetta", "Caesar Salad", "Penne Arrabbiata"],
    "MEX": ["Tacos al Pastor", "Carne Asada Burrito", "Chicken Quesadilla", "Guacamole", "Enchiladas", "Churros",
            "Fish Tacos", "Nachos", "Elote", "Tamales"],
    "CHIN": ["General Tso's Chicken", "Kung Pao Chicken", "Fried Rice", "Lo Mein", "Dumplings", "Peking Duck",
             "Hot and Sour Soup", "Spring Rolls", "Mapo Tofu", "Orange Chicken"],
    "JPN": ["Tonkotsu Ramen", "Chicken Katsu", "Miso Soup", "Gyoza", "Tempura", "Edamame", "Teriyaki Chicken"],
    "THAI": ["Pad Thai", "Green Curry", "Red Curry", "Tom Yum Soup", "Pad See Ew", "Mango Sticky Rice",
             "Massaman Curry", "Spring Rolls"],
    "IND": ["Chicken Tikka Masala", "Butter Chicken", "Palak Paneer", "Garlic Naan", "Samosa", "Lamb Vindaloo",
            "Chana Masala", "Mango Lassi", "Biryani"],
    "FREN": ["Coq au Vin", "French Onion Soup", "Steak Frites", "Creme Brulee", "Croque Monsieur", "Escargot",
             "Duck Confit", "Ratatouille"],
    "GRK": ["Gyro", "Moussaka", "Spanakopita", "Greek Salad", "Souvlaki", "Baklava"],
    "MED": ["Falafel", "Hummus", "Shawarma", "Tabbouleh", "Baba Ganoush", "Greek Salad"],
    "BBQ": ["Brisket", "Pulled Pork", "Baby Back Ribs", "Smoked Sausage", "Coleslaw", "Cornbread", "Mac and Cheese"],
    "VEGN": ["Impossible Burger", "Buddha Bowl", "Kale Salad", "Vegan Tacos", "Cauliflower Wings"],
    "SEA": ["Clam Chowder", "Lobster Roll", "Fish and Chips", "Grilled Salmon", "Shrimp Cocktail", "Oysters",
            "Crab Cakes", "Stone Crab Claws"],
    "PIZZA": ["Margherita Pizza", "Pepperoni Pizza", "Hawaiian Pizza", "Veggie Pizza", "Garlic Knots",
              "Caesar Salad", "White Pizza"],
    "BURG": ["Cheeseburger", "Double Cheeseburger", "Bacon Burger", "Veggie Burger", "French Fries",
             "Milkshake", "Onion Rings"],
    "CAFE": ["Avocado Toast", "Croissant", "Cappuccino", "Latte", "Blueberry Muffin", "Breakfast Burrito",
             "Iced Coffee"],
    "KOR": ["Bibimbap", "Bulgogi", "Kimchi Fried Rice", "Korean Fried Chicken", "Japchae", "Tteokbokki"],
    "VIET": ["Pho Bo", "Banh Mi", "Spring Rolls", "Bun Cha", "Vietnamese Iced Coffee"],
    "SPAN": ["Paella", "Patatas Bravas", "Gambas al Ajillo", "Tortilla Espanola", "Churros", "Sangria"],
    "DELI": ["Pastrami on Rye", "Reuben Sandwich", "Matzo Ball Soup", "Bagel with Lox", "Club Sandwich"],
    "BAKE": ["Croissant", "Sourdough Loaf", "Cinnamon Roll", "Blueberry Muffin", "Morning Bun", "Chocolate Cake"],
    "SUSHI": ["California Roll", "Spicy Tuna Roll", "Salmon Nigiri", "Dragon Roll", "Miso Soup", "Edamame",
              "Omakase"],
    "STEAK": ["Ribeye", "Filet Mignon", "New York Strip", "Porterhouse", "Creamed Spinach", "Wedge Salad",
              "Shrimp Cocktail"],
    "SOUL": ["Fried Chicken", "Collard Greens", "Mac and Cheese", "Cornbread", "Shrimp and Grits",
             "Chicken and Waffles", "Peach Cobbler"],
    "TEX": ["Fajitas", "Queso", "Chili con Carne", "Nachos", "Enchiladas", "Chimichanga"],
    "ETH": ["Doro Wat", "Injera", "Kitfo", "Tibs", "Shiro"],
    "LEB": ["Shawarma", "Hummus", "Tabbouleh", "Kibbeh", "Fattoush", "Baklava"],
    "CARIB": ["Jerk Chicken", "Oxtail Stew", "Rice and Peas", "Fried Plantains", "Curry Goat"],
    "DINER": ["Pancakes", "Cheeseburger", "Club Sandwich", "Milkshake", "Meatloaf", "Eggs Benedict",
              "Chicken and Waffles", "Apple Pie"],
}
MENU_CATEGORIES = {"Apple Pie": "Dessert", "Tiramisu": "Dessert", "Churros": "Dessert", "Mango Sticky Rice": "Dessert",
                   "Creme Brulee": "Dessert", "Baklava": "Dessert", "Peach Cobbler": "Dessert",
                   "Chocolate Cake": "Dessert", "Cappuccino": "Drink", "Latte": "Drink", "Milkshake": "Drink",
                   "Mango Lassi": "Drink", "Sangria": "Drink", "Iced Coffee": "Drink",
                   "Vietnamese Iced Coffee": "Drink", "French Fries": "Side", "Onion Rings": "Side",
                   "Garlic Naan": "Side", "Coleslaw": "Side", "Cornbread": "Side", "Collard Greens": "Side",
                   "Edamame": "Side", "Creamed Spinach": "Side", "Injera": "Side", "Rice and Peas": "Side",
                   "Fried Plantains": "Side", "Garlic Knots": "Side", "Elote": "Side", "Patatas Bravas": "Side",
                   "Guacamole": "Starter", "Bruschetta": "Starter", "Dumplings": "Starter", "Spring Rolls": "Starter",
                   "Samosa": "Starter", "Escargot": "Starter", "Hummus": "Starter", "Gyoza": "Starter",
                   "Shrimp Cocktail": "Starter", "Oysters": "Starter", "Buffalo Wings": "Starter",
                   "Miso Soup": "Starter", "Hot and Sour Soup": "Starter", "French Onion Soup": "Starter",
                   "Tom Yum Soup": "Starter", "Clam Chowder": "Starter", "Matzo Ball Soup": "Starter",
                   "Nachos": "Starter", "Queso": "Starter", "Cauliflower Wings": "Starter",
                   "Caesar Salad": "Salad", "Greek Salad": "Salad", "Kale Salad": "Salad", "Wedge Salad": "Salad",
                   "Tabbouleh": "Salad", "Fattoush": "Salad", "Croissant": "Breakfast", "Avocado Toast": "Breakfast",
                   "Blueberry Muffin": "Breakfast", "Pancakes": "Breakfast", "Eggs Benedict": "Breakfast",
                   "Bagel with Lox": "Breakfast", "Morning Bun": "Breakfast", "Cinnamon Roll": "Breakfast",
                   "Breakfast Burrito": "Breakfast"}
RESERVATION_STATUSES = ["Confirmed", "Confirmed", "Completed", "Completed", "Completed", "Seated", "Cancelled",
                        "No Show"]
RESERVATION_SOURCES = ["OpenTable", "OpenTable", "Phone", "Walk-in", "Website", "Resy"]
INSPECTION_RESULTS = ["Pass", "Pass", "Pass", "Pass with Conditions", "Fail", "Closed"]
VIOLATION_CODES = ["", "", "", "02B", "02G", "04L", "04M", "06C", "06D", "08A", "09C", "10B", "10F"]
