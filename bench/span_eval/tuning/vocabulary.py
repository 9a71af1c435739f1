"""The vocabularies of the tuning catalogs, typed by hand: countries with their ISO codes,
capitals and continents, world cities, US states, currencies, airports, airlines, and the word lists
that the catalog script draws companies, products and jobs from."""

# alpha-2, alpha-3, name; capital; continent
COUNTRIES = """
AF AFG Afghanistan;Kabul;Asia
AL ALB Albania;Tirana;Europe
DZ DZA Algeria;Algiers;Africa
AD AND Andorra;Andorra la Vella;Europe
AO AGO Angola;Luanda;Africa
AR ARG Argentina;Buenos Aires;South America
AM ARM Armenia;Yerevan;Asia
AU AUS Australia;Canberra;Oceania
AT AUT Austria;Vienna;Europe
AZ AZE Azerbaijan;Baku;Asia
BS BHS Bahamas;Nassau;North America
BH BHR Bahrain;Manama;Asia
BD BGD Bangladesh;Dhaka;Asia
BB BRB Barbados;Bridgetown;North America
BY BLR Belarus;Minsk;Europe
BE BEL Belgium;Brussels;Europe
BZ BLZ Belize;Belmopan;North America
BJ BEN Benin;Porto-Novo;Africa
BT BTN Bhutan;Thimphu;Asia
BO BOL Bolivia;Sucre;South America
BA BIH Bosnia and Herzegovina;Sarajevo;Europe
BW BWA Botswana;Gaborone;Africa
BR BRA Brazil;Brasilia;South America
BN BRN Brunei;Bandar Seri Begawan;Asia
BG BGR Bulgaria;Sofia;Europe
BF BFA Burkina Faso;Ouagadougou;Africa
BI BDI Burundi;Gitega;Africa
KH KHM Cambodia;Phnom Penh;Asia
CM CMR Cameroon;Yaounde;Africa
CA CAN Canada;Ottawa;North America
CV CPV Cape Verde;Praia;Africa
CF CAF Central African Republic;Bangui;Africa
TD TCD Chad;N'Djamena;Africa
CL CHL Chile;Santiago;South America
CN CHN China;Beijing;Asia
CO COL Colombia;Bogota;South America
KM COM Comoros;Moroni;Africa
CG COG Republic of the Congo;Brazzaville;Africa
CD COD Democratic Republic of the Congo;Kinshasa;Africa
CR CRI Costa Rica;San Jose;North America
CI CIV Ivory Coast;Yamoussoukro;Africa
HR HRV Croatia;Zagreb;Europe
CU CUB Cuba;Havana;North America
CY CYP Cyprus;Nicosia;Europe
CZ CZE Czech Republic;Prague;Europe
DK DNK Denmark;Copenhagen;Europe
DJ DJI Djibouti;Djibouti City;Africa
DM DMA Dominica;Roseau;North America
DO DOM Dominican Republic;Santo Domingo;North America
EC ECU Ecuador;Quito;South America
EG EGY Egypt;Cairo;Africa
SV SLV El Salvador;San Salvador;North America
GQ GNQ Equatorial Guinea;Malabo;Africa
ER ERI Eritrea;Asmara;Africa
EE EST Estonia;Tallinn;Europe
SZ SWZ Eswatini;Mbabane;Africa
ET ETH Ethiopia;Addis Ababa;Africa
FJ FJI Fiji;Suva;Oceania
FI FIN Finland;Helsinki;Europe
FR FRA France;Paris;Europe
GA GAB Gabon;Libreville;Africa
GM GMB Gambia;Banjul;Africa
GE GEO Georgia;Tbilisi;Asia
DE DEU Germany;Berlin;Europe
GH GHA Ghana;Accra;Africa
GR GRC Greece;Athens;Europe
GD GRD Grenada;St. George's;North America
GT GTM Guatemala;Guatemala City;North America
GN GIN Guinea;Conakry;Africa
GW GNB Guinea-Bissau;Bissau;Africa
GY GUY Guyana;Georgetown;South America
HT HTI Haiti;Port-au-Prince;North America
HN HND Honduras;Tegucigalpa;North America
HU HUN Hungary;Budapest;Europe
IS ISL Iceland;Reykjavik;Europe
IN IND India;New Delhi;Asia
ID IDN Indonesia;Jakarta;Asia
IR IRN Iran;Tehran;Asia
IQ IRQ Iraq;Baghdad;Asia
IE IRL Ireland;Dublin;Europe
IL ISR Israel;Jerusalem;Asia
IT ITA Italy;Rome;Europe
JM JAM Jamaica;Kingston;North America
JP JPN Japan;Tokyo;Asia
JO JOR Jordan;Amman;Asia
KZ KAZ Kazakhstan;Astana;Asia
KE KEN Kenya;Nairobi;Africa
KI KIR Kiribati;Tarawa;Oceania
KW KWT Kuwait;Kuwait City;Asia
KG KGZ Kyrgyzstan;Bishkek;Asia
LA LAO Laos;Vientiane;Asia
LV LVA Latvia;Riga;Europe
LB LBN Lebanon;Beirut;Asia
LS LSO Lesotho;Maseru;Africa
LR LBR Liberia;Monrovia;Africa
LY LBY Libya;Tripoli;Africa
LI LIE Liechtenstein;Vaduz;Europe
LT LTU Lithuania;Vilnius;Europe
LU LUX Luxembourg;Luxembourg City;Europe
MG MDG Madagascar;Antananarivo;Africa
MW MWI Malawi;Lilongwe;Africa
MY MYS Malaysia;Kuala Lumpur;Asia
MV MDV Maldives;Male;Asia
ML MLI Mali;Bamako;Africa
MT MLT Malta;Valletta;Europe
MH MHL Marshall Islands;Majuro;Oceania
MR MRT Mauritania;Nouakchott;Africa
MU MUS Mauritius;Port Louis;Africa
MX MEX Mexico;Mexico City;North America
FM FSM Micronesia;Palikir;Oceania
MD MDA Moldova;Chisinau;Europe
MC MCO Monaco;Monaco;Europe
MN MNG Mongolia;Ulaanbaatar;Asia
ME MNE Montenegro;Podgorica;Europe
MA MAR Morocco;Rabat;Africa
MZ MOZ Mozambique;Maputo;Africa
MM MMR Myanmar;Naypyidaw;Asia
NA NAM Namibia;Windhoek;Africa
NR NRU Nauru;Yaren;Oceania
NP NPL Nepal;Kathmandu;Asia
NL NLD Netherlands;Amsterdam;Europe
NZ NZL New Zealand;Wellington;Oceania
NI NIC Nicaragua;Managua;North America
NE NER Niger;Niamey;Africa
NG NGA Nigeria;Abuja;Africa
KP PRK North Korea;Pyongyang;Asia
MK MKD North Macedonia;Skopje;Europe
NO NOR Norway;Oslo;Europe
OM OMN Oman;Muscat;Asia
PK PAK Pakistan;Islamabad;Asia
PW PLW Palau;Ngerulmud;Oceania
PA PAN Panama;Panama City;North America
PG PNG Papua New Guinea;Port Moresby;Oceania
PY PRY Paraguay;Asuncion;South America
PE PER Peru;Lima;South America
PH PHL Philippines;Manila;Asia
PL POL Poland;Warsaw;Europe
PT PRT Portugal;Lisbon;Europe
QA QAT Qatar;Doha;Asia
RO ROU Romania;Bucharest;Europe
RU RUS Russia;Moscow;Europe
RW RWA Rwanda;Kigali;Africa
KN KNA Saint Kitts and Nevis;Basseterre;North America
LC LCA Saint Lucia;Castries;North America
WS WSM Samoa;Apia;Oceania
SM SMR San Marino;San Marino;Europe
SA SAU Saudi Arabia;Riyadh;Asia
SN SEN Senegal;Dakar;Africa
RS SRB Serbia;Belgrade;Europe
SC SYC Seychelles;Victoria;Africa
SL SLE Sierra Leone;Freetown;Africa
SG SGP Singapore;Singapore;Asia
SK SVK Slovakia;Bratislava;Europe
SI SVN Slovenia;Ljubljana;Europe
SB SLB Solomon Islands;Honiara;Oceania
SO SOM Somalia;Mogadishu;Africa
ZA ZAF South Africa;Pretoria;Africa
KR KOR South Korea;Seoul;Asia
SS SSD South Sudan;Juba;Africa
ES ESP Spain;Madrid;Europe
LK LKA Sri Lanka;Colombo;Asia
SD SDN Sudan;Khartoum;Africa
SR SUR Suriname;Paramaribo;South America
SE SWE Sweden;Stockholm;Europe
CH CHE Switzerland;Bern;Europe
SY SYR Syria;Damascus;Asia
TW TWN Taiwan;Taipei;Asia
TJ TJK Tajikistan;Dushanbe;Asia
TZ TZA Tanzania;Dodoma;Africa
TH THA Thailand;Bangkok;Asia
TL TLS East Timor;Dili;Asia
TG TGO Togo;Lome;Africa
TO TON Tonga;Nuku'alofa;Oceania
TT TTO Trinidad and Tobago;Port of Spain;North America
TN TUN Tunisia;Tunis;Africa
TR TUR Turkey;Ankara;Asia
TM TKM Turkmenistan;Ashgabat;Asia
TV TUV Tuvalu;Funafuti;Oceania
UG UGA Uganda;Kampala;Africa
UA UKR Ukraine;Kyiv;Europe
AE ARE United Arab Emirates;Abu Dhabi;Asia
GB GBR United Kingdom;London;Europe
US USA United States;Washington;North America
UY URY Uruguay;Montevideo;South America
UZ UZB Uzbekistan;Tashkent;Asia
VU VUT Vanuatu;Port Vila;Oceania
VE VEN Venezuela;Caracas;South America
VN VNM Vietnam;Hanoi;Asia
YE YEM Yemen;Sanaa;Asia
ZM ZMB Zambia;Lusaka;Africa
ZW ZWE Zimbabwe;Harare;Africa
"""

# Cities that are not capitals: name; alpha-2 of their country.
CITIES = """
New York;US Los Angeles;US Chicago;US Houston;US Phoenix;US Philadelphia;US San Antonio;US San Diego;US
Dallas;US San Jose;US Austin;US Jacksonville;US San Francisco;US Columbus;US Seattle;US Denver;US
Boston;US Detroit;US Nashville;US Portland;US Las Vegas;US Memphis;US Baltimore;US Milwaukee;US
Atlanta;US Miami;US Minneapolis;US New Orleans;US Cleveland;US Pittsburgh;US Salt Lake City;US
Kansas City;US St. Louis;US Tampa;US Orlando;US Charlotte;US Honolulu;US Anchorage;US
Toronto;CA Montreal;CA Vancouver;CA Calgary;CA Edmonton;CA Winnipeg;CA Quebec City;CA Halifax;CA
Guadalajara;MX Monterrey;MX Cancun;MX Tijuana;MX Puebla;MX
Sao Paulo;BR Rio de Janeiro;BR Salvador;BR Recife;BR Porto Alegre;BR Belo Horizonte;BR Manaus;BR
Cordoba;AR Rosario;AR Mendoza;AR Valparaiso;CL Medellin;CO Cali;CO Cartagena;CO Guayaquil;EC
Arequipa;PE Cusco;PE Maracaibo;VE Santa Cruz;BO
Manchester;GB Birmingham;GB Liverpool;GB Leeds;GB Glasgow;GB Edinburgh;GB Bristol;GB Cardiff;GB
Belfast;GB Cork;IE Lyon;FR Marseille;FR Toulouse;FR Nice;FR Bordeaux;FR Lille;FR Nantes;FR
Strasbourg;FR Hamburg;DE Munich;DE Cologne;DE Frankfurt;DE Stuttgart;DE Dusseldorf;DE Leipzig;DE
Dresden;DE Hanover;DE Nuremberg;DE Barcelona;ES Valencia;ES Seville;ES Bilbao;ES Malaga;ES
Zaragoza;ES Milan;IT Naples;IT Turin;IT Florence;IT Venice;IT Bologna;IT Palermo;IT Genoa;IT
Porto;PT Rotterdam;NL Utrecht;NL The Hague;NL Antwerp;BE Ghent;BE Zurich;CH Geneva;CH Basel;CH
Salzburg;AT Graz;AT Krakow;PL Gdansk;PL Wroclaw;PL Brno;CZ Gothenburg;SE Malmo;SE Bergen;NO
Aarhus;DK Tampere;FI Thessaloniki;GR Istanbul;TR Izmir;TR Antalya;TR Saint Petersburg;RU
Novosibirsk;RU Yekaterinburg;RU Kazan;RU Kharkiv;UA Odesa;UA Lviv;UA Cluj-Napoca;RO Varna;BG
Split;HR Dubrovnik;HR
Shanghai;CN Guangzhou;CN Shenzhen;CN Chengdu;CN Wuhan;CN Xi'an;CN Hangzhou;CN Nanjing;CN
Tianjin;CN Chongqing;CN Hong Kong;CN Osaka;JP Kyoto;JP Yokohama;JP Nagoya;JP Sapporo;JP Fukuoka;JP
Kobe;JP Busan;KR Incheon;KR Mumbai;IN Bangalore;IN Chennai;IN Kolkata;IN Hyderabad;IN Pune;IN
Ahmedabad;IN Jaipur;IN Karachi;PK Lahore;PK Chittagong;BD Surabaya;ID Bandung;ID Bali;ID
Ho Chi Minh City;VN Da Nang;VN Chiang Mai;TH Phuket;TH Cebu;PH Davao;PH Penang;MY
Kaohsiung;TW Almaty;KZ Samarkand;UZ Dubai;AE Sharjah;AE Jeddah;SA Mecca;SA Tel Aviv;IL
Haifa;IL Isfahan;IR Mashhad;IR Basra;IQ Aleppo;SY
Alexandria;EG Giza;EG Casablanca;MA Marrakesh;MA Fez;MA Tangier;MA Lagos;NG Kano;NG Ibadan;NG
Kumasi;GH Mombasa;KE Dar es Salaam;TZ Zanzibar;TZ Johannesburg;ZA Cape Town;ZA Durban;ZA
Port Elizabeth;ZA Lubumbashi;CD Douala;CM Abidjan;CI Bulawayo;ZW Benghazi;LY Sfax;TN Oran;DZ
Sydney;AU Melbourne;AU Brisbane;AU Perth;AU Adelaide;AU Gold Coast;AU Darwin;AU Hobart;AU
Auckland;NZ Christchurch;NZ Queenstown;NZ
"""

# code; name; region
STATES = """
AL;Alabama;South AK;Alaska;West AZ;Arizona;West AR;Arkansas;South CA;California;West
CO;Colorado;West CT;Connecticut;Northeast DE;Delaware;South FL;Florida;South GA;Georgia;South
HI;Hawaii;West ID;Idaho;West IL;Illinois;Midwest IN;Indiana;Midwest IA;Iowa;Midwest
KS;Kansas;Midwest KY;Kentucky;South LA;Louisiana;South ME;Maine;Northeast MD;Maryland;South
MA;Massachusetts;Northeast MI;Michigan;Midwest MN;Minnesota;Midwest MS;Mississippi;South
MO;Missouri;Midwest MT;Montana;West NE;Nebraska;Midwest NV;Nevada;West NH;New Hampshire;Northeast
NJ;New Jersey;Northeast NM;New Mexico;West NY;New York;Northeast NC;North Carolina;South
ND;North Dakota;Midwest OH;Ohio;Midwest OK;Oklahoma;South OR;Oregon;West PA;Pennsylvania;Northeast
RI;Rhode Island;Northeast SC;South Carolina;South SD;South Dakota;Midwest TN;Tennessee;South
TX;Texas;South UT;Utah;West VT;Vermont;Northeast VA;Virginia;South WA;Washington;West
WV;West Virginia;South WI;Wisconsin;Midwest WY;Wyoming;West DC;District of Columbia;South
"""

# code; name
CURRENCIES = """
USD;US Dollar EUR;Euro GBP;Pound Sterling JPY;Japanese Yen CHF;Swiss Franc CAD;Canadian Dollar
AUD;Australian Dollar NZD;New Zealand Dollar CNY;Chinese Yuan HKD;Hong Kong Dollar
SGD;Singapore Dollar INR;Indian Rupee KRW;South Korean Won MXN;Mexican Peso BRL;Brazilian Real
ARS;Argentine Peso CLP;Chilean Peso COP;Colombian Peso PEN;Peruvian Sol ZAR;South African Rand
SEK;Swedish Krona NOK;Norwegian Krone DKK;Danish Krone PLN;Polish Zloty CZK;Czech Koruna
HUF;Hungarian Forint RON;Romanian Leu TRY;Turkish Lira RUB;Russian Ruble ILS;Israeli New Shekel
AED;UAE Dirham SAR;Saudi Riyal QAR;Qatari Riyal EGP;Egyptian Pound NGN;Nigerian Naira
KES;Kenyan Shilling MAD;Moroccan Dirham THB;Thai Baht IDR;Indonesian Rupiah MYR;Malaysian Ringgit
PHP;Philippine Peso VND;Vietnamese Dong TWD;New Taiwan Dollar PKR;Pakistani Rupee
BDT;Bangladeshi Taka ISK;Icelandic Krona
"""

# IATA; name; city; country
AIRPORTS = """
ATL;Hartsfield-Jackson Atlanta International Airport;Atlanta;United States
LAX;Los Angeles International Airport;Los Angeles;United States
ORD;O'Hare International Airport;Chicago;United States
MDW;Midway International Airport;Chicago;United States
DFW;Dallas/Fort Worth International Airport;Dallas;United States
DEN;Denver International Airport;Denver;United States
JFK;John F. Kennedy International Airport;New York;United States
LGA;LaGuardia Airport;New York;United States
EWR;Newark Liberty International Airport;Newark;United States
SFO;San Francisco International Airport;San Francisco;United States
SEA;Seattle-Tacoma International Airport;Seattle;United States
LAS;Harry Reid International Airport;Las Vegas;United States
MCO;Orlando International Airport;Orlando;United States
MIA;Miami International Airport;Miami;United States
BOS;Logan International Airport;Boston;United States
PHX;Phoenix Sky Harbor International Airport;Phoenix;United States
IAH;George Bush Intercontinental Airport;Houston;United States
MSP;Minneapolis-Saint Paul International Airport;Minneapolis;United States
DTW;Detroit Metropolitan Airport;Detroit;United States
PHL;Philadelphia International Airport;Philadelphia;United States
SAN;San Diego International Airport;San Diego;United States
IAD;Washington Dulles International Airport;Washington;United States
DCA;Ronald Reagan Washington National Airport;Washington;United States
HNL;Daniel K. Inouye International Airport;Honolulu;United States
ANC;Ted Stevens Anchorage International Airport;Anchorage;United States
SLC;Salt Lake City International Airport;Salt Lake City;United States
BNA;Nashville International Airport;Nashville;United States
AUS;Austin-Bergstrom International Airport;Austin;United States
YYZ;Toronto Pearson International Airport;Toronto;Canada
YVR;Vancouver International Airport;Vancouver;Canada
YUL;Montreal-Trudeau International Airport;Montreal;Canada
YYC;Calgary International Airport;Calgary;Canada
MEX;Mexico City International Airport;Mexico City;Mexico
CUN;Cancun International Airport;Cancun;Mexico
GRU;Sao Paulo-Guarulhos International Airport;Sao Paulo;Brazil
GIG;Rio de Janeiro-Galeao International Airport;Rio de Janeiro;Brazil
EZE;Ministro Pistarini International Airport;Buenos Aires;Argentina
SCL;Arturo Merino Benitez International Airport;Santiago;Chile
BOG;El Dorado International Airport;Bogota;Colombia
LIM;Jorge Chavez International Airport;Lima;Peru
LHR;Heathrow Airport;London;United Kingdom
LGW;Gatwick Airport;London;United Kingdom
STN;Stansted Airport;London;United Kingdom
MAN;Manchester Airport;Manchester;United Kingdom
EDI;Edinburgh Airport;Edinburgh;United Kingdom
DUB;Dublin Airport;Dublin;Ireland
CDG;Charles de Gaulle Airport;Paris;France
ORY;Orly Airport;Paris;France
NCE;Nice Cote d'Azur Airport;Nice;France
LYS;Lyon-Saint Exupery Airport;Lyon;France
FRA;Frankfurt Airport;Frankfurt;Germany
MUC;Munich Airport;Munich;Germany
BER;Berlin Brandenburg Airport;Berlin;Germany
HAM;Hamburg Airport;Hamburg;Germany
AMS;Amsterdam Airport Schiphol;Amsterdam;Netherlands
BRU;Brussels Airport;Brussels;Belgium
ZRH;Zurich Airport;Zurich;Switzerland
GVA;Geneva Airport;Geneva;Switzerland
VIE;Vienna International Airport;Vienna;Austria
MAD;Adolfo Suarez Madrid-Barajas Airport;Madrid;Spain
BCN;Josep Tarradellas Barcelona-El Prat Airport;Barcelona;Spain
PMI;Palma de Mallorca Airport;Palma;Spain
LIS;Humberto Delgado Airport;Lisbon;Portugal
FCO;Leonardo da Vinci-Fiumicino Airport;Rome;Italy
MXP;Milan Malpensa Airport;Milan;Italy
VCE;Venice Marco Polo Airport;Venice;Italy
CPH;Copenhagen Airport;Copenhagen;Denmark
ARN;Stockholm Arlanda Airport;Stockholm;Sweden
OSL;Oslo Airport Gardermoen;Oslo;Norway
HEL;Helsinki-Vantaa Airport;Helsinki;Finland
KEF;Keflavik International Airport;Reykjavik;Iceland
WAW;Warsaw Chopin Airport;Warsaw;Poland
PRG;Vaclav Havel Airport Prague;Prague;Czech Republic
BUD;Budapest Ferenc Liszt International Airport;Budapest;Hungary
ATH;Athens International Airport;Athens;Greece
IST;Istanbul Airport;Istanbul;Turkey
DXB;Dubai International Airport;Dubai;United Arab Emirates
AUH;Abu Dhabi International Airport;Abu Dhabi;United Arab Emirates
DOH;Hamad International Airport;Doha;Qatar
TLV;Ben Gurion Airport;Tel Aviv;Israel
CAI;Cairo International Airport;Cairo;Egypt
JNB;O. R. Tambo International Airport;Johannesburg;South Africa
CPT;Cape Town International Airport;Cape Town;South Africa
NBO;Jomo Kenyatta International Airport;Nairobi;Kenya
ADD;Addis Ababa Bole International Airport;Addis Ababa;Ethiopia
LOS;Murtala Muhammed International Airport;Lagos;Nigeria
CMN;Mohammed V International Airport;Casablanca;Morocco
DEL;Indira Gandhi International Airport;Delhi;India
BOM;Chhatrapati Shivaji Maharaj International Airport;Mumbai;India
BLR;Kempegowda International Airport;Bangalore;India
SIN;Singapore Changi Airport;Singapore;Singapore
KUL;Kuala Lumpur International Airport;Kuala Lumpur;Malaysia
BKK;Suvarnabhumi Airport;Bangkok;Thailand
CGK;Soekarno-Hatta International Airport;Jakarta;Indonesia
DPS;Ngurah Rai International Airport;Denpasar;Indonesia
MNL;Ninoy Aquino International Airport;Manila;Philippines
HKG;Hong Kong International Airport;Hong Kong;China
PEK;Beijing Capital International Airport;Beijing;China
PVG;Shanghai Pudong International Airport;Shanghai;China
CAN;Guangzhou Baiyun International Airport;Guangzhou;China
TPE;Taiwan Taoyuan International Airport;Taipei;Taiwan
ICN;Incheon International Airport;Seoul;South Korea
NRT;Narita International Airport;Tokyo;Japan
HND;Haneda Airport;Tokyo;Japan
KIX;Kansai International Airport;Osaka;Japan
SYD;Sydney Kingsford Smith Airport;Sydney;Australia
MEL;Melbourne Airport;Melbourne;Australia
BNE;Brisbane Airport;Brisbane;Australia
PER;Perth Airport;Perth;Australia
AKL;Auckland Airport;Auckland;New Zealand
"""

# IATA; name; country; alliance
AIRLINES = """
AA;American Airlines;United States;oneworld
DL;Delta Air Lines;United States;SkyTeam
UA;United Airlines;United States;Star Alliance
WN;Southwest Airlines;United States;None
B6;JetBlue Airways;United States;None
AS;Alaska Airlines;United States;oneworld
NK;Spirit Airlines;United States;None
F9;Frontier Airlines;United States;None
HA;Hawaiian Airlines;United States;None
AC;Air Canada;Canada;Star Alliance
WS;WestJet;Canada;None
AM;Aeromexico;Mexico;SkyTeam
LA;LATAM Airlines;Chile;None
AV;Avianca;Colombia;Star Alliance
BA;British Airways;United Kingdom;oneworld
VS;Virgin Atlantic;United Kingdom;SkyTeam
U2;easyJet;United Kingdom;None
FR;Ryanair;Ireland;None
EI;Aer Lingus;Ireland;None
AF;Air France;France;SkyTeam
KL;KLM Royal Dutch Airlines;Netherlands;SkyTeam
LH;Lufthansa;Germany;Star Alliance
LX;Swiss International Air Lines;Switzerland;Star Alliance
OS;Austrian Airlines;Austria;Star Alliance
IB;Iberia;Spain;oneworld
VY;Vueling;Spain;None
TP;TAP Air Portugal;Portugal;Star Alliance
AZ;ITA Airways;Italy;SkyTeam
SK;Scandinavian Airlines;Sweden;SkyTeam
AY;Finnair;Finland;oneworld
LO;LOT Polish Airlines;Poland;Star Alliance
TK;Turkish Airlines;Turkey;Star Alliance
EK;Emirates;United Arab Emirates;None
EY;Etihad Airways;United Arab Emirates;None
QR;Qatar Airways;Qatar;oneworld
LY;El Al;Israel;None
MS;EgyptAir;Egypt;Star Alliance
ET;Ethiopian Airlines;Ethiopia;Star Alliance
KQ;Kenya Airways;Kenya;SkyTeam
SA;South African Airways;South Africa;Star Alliance
AI;Air India;India;Star Alliance
SQ;Singapore Airlines;Singapore;Star Alliance
MH;Malaysia Airlines;Malaysia;oneworld
TG;Thai Airways;Thailand;Star Alliance
GA;Garuda Indonesia;Indonesia;SkyTeam
PR;Philippine Airlines;Philippines;None
CX;Cathay Pacific;China;oneworld
CA;Air China;China;Star Alliance
MU;China Eastern Airlines;China;SkyTeam
CZ;China Southern Airlines;China;None
KE;Korean Air;South Korea;SkyTeam
NH;All Nippon Airways;Japan;Star Alliance
JL;Japan Airlines;Japan;oneworld
QF;Qantas;Australia;oneworld
VA;Virgin Australia;Australia;None
NZ;Air New Zealand;New Zealand;Star Alliance
"""

AIRCRAFT = ["Boeing 737-800", "Boeing 737 MAX 8", "Boeing 777-300ER", "Boeing 787-9", "Airbus A320neo",
            "Airbus A321", "Airbus A330-300", "Airbus A350-900", "Airbus A380", "Embraer E175"]
FLIGHT_STATUSES = ["Scheduled", "Boarding", "Departed", "Landed", "Delayed", "Cancelled", "Diverted"]

# code; name; floor
DEPARTMENTS = """
IT;Information Technology;4 HR;Human Resources;2 FIN;Finance;3 SLS;Sales;1 MKT;Marketing;1
LGL;Legal;3 OPS;Operations;2 RND;Research and Development;5 CS;Customer Support;1
PRC;Procurement;2 QA;Quality Assurance;5 ENG;Engineering;4 FAC;Facilities;0
"""

# title; department code
JOB_TITLES = """
Software Engineer;ENG Senior Software Engineer;ENG Data Scientist;RND Data Analyst;FIN
Product Manager;ENG Engineering Manager;ENG DevOps Engineer;IT Systems Administrator;IT
Help Desk Technician;IT Network Engineer;IT HR Generalist;HR Recruiter;HR Payroll Specialist;HR
Accountant;FIN Financial Analyst;FIN Controller;FIN Account Executive;SLS Sales Manager;SLS
Sales Representative;SLS Marketing Specialist;MKT Content Writer;MKT Brand Manager;MKT
Legal Counsel;LGL Paralegal;LGL Operations Manager;OPS Logistics Coordinator;OPS
Research Scientist;RND Lab Technician;RND Support Specialist;CS Customer Success Manager;CS
Buyer;PRC Procurement Officer;PRC QA Engineer;QA Test Analyst;QA Facilities Manager;FAC
Office Administrator;FAC
"""

# city; country; region
OFFICES = """
New York;United States;Americas Chicago;United States;Americas Austin;United States;Americas
San Francisco;United States;Americas Toronto;Canada;Americas Sao Paulo;Brazil;Americas
London;United Kingdom;EMEA Dublin;Ireland;EMEA Berlin;Germany;EMEA Paris;France;EMEA
Madrid;Spain;EMEA Warsaw;Poland;EMEA Stockholm;Sweden;EMEA Tel Aviv;Israel;EMEA
Bangalore;India;APAC Singapore;Singapore;APAC Tokyo;Japan;APAC Sydney;Australia;APAC
"""

EMPLOYMENT_TYPES = ["Full-time", "Part-time", "Contractor", "Intern"]

# Words that generated company names are made of.
COMPANY_HEADS = """Acme;Apex;Summit;Pioneer;Liberty;Horizon;Evergreen;Redwood;Bluebird;Cardinal;Keystone;
Heartland;Prairie;Lakeshore;Harbor;Granite;Ironwood;Silverline;Golden Gate;Sunrise;Northstar;Maple;Cedar;
Riverbend;Hilltop;Oakridge;Brightwater;Stonebridge;Eagle;Falcon;Blue Ridge;Coastal;Frontier;Patriot;
Sierra;Magnolia;Bayou;Gulfstream;Canyon;Mesa;Cascade;Pinnacle;Trailhead;Lone Star;Buckeye;Hoosier;
Tidewater;Appalachian;Palmetto;Badger;Sooner;Empire;Bay State;Copper Valley;Willow Creek;
Ozark""".replace("\n", "").split(";")
COMPANY_TRADES = """Hardware;Supply;Logistics;Foods;Dental;Builders;Analytics;Outfitters;Printing;
Consulting;Electric;Plumbing;Bakery;Motors;Pharmacy;Software;Furniture;Realty;Landscaping;Medical Group;
Coffee Roasters;Brewing;Textiles;Marine;Solar;Health;Insurance;Paper Co;Tools;Labs;Media;Veterinary;
Accounting;Auto Parts;Farms;Design;Security;Cleaning;Catering;Fitness""".replace("\n", "").split(";")
COMPANY_SUFFIXES = ["Inc", "LLC", "Co", "Corp", "Group", "", "", "", ""]

SEGMENTS = ["Consumer", "Corporate", "Small Business", "Home Office", "Government", "Education"]
TIERS = ["Tier 1", "Tier 2", "Tier 3"]
ORDER_STATUSES = ["Pending", "Processing", "Shipped", "Delivered", "Returned", "Cancelled", "On Hold"]
SHIP_MODES = ["Standard Class", "Second Class", "First Class", "Same Day"]
PAYMENT_METHODS = ["Credit Card", "Wire Transfer", "PayPal", "Purchase Order", "Cash on Delivery"]

# name; category
PRODUCTS = """
Ergonomic Office Chair;Furniture Standing Desk;Furniture Bookcase;Furniture Filing Cabinet;Furniture
Conference Table;Furniture Bean Bag Chair;Furniture Desk Lamp;Furniture Whiteboard;Office Supplies
Copy Paper;Office Supplies Ballpoint Pens;Office Supplies Stapler;Office Supplies Sticky Notes;Office Supplies
Binder Clips;Office Supplies Envelopes;Office Supplies Label Maker;Office Supplies Paper Shredder;Office Supplies
Laptop Stand;Technology Wireless Mouse;Technology Mechanical Keyboard;Technology 27-inch Monitor;Technology
USB-C Hub;Technology Noise Cancelling Headphones;Technology Webcam;Technology Laser Printer;Technology
External Hard Drive;Technology Wi-Fi Router;Technology Smartphone;Technology Tablet;Technology
Docking Station;Technology Projector;Technology Coffee Maker;Appliances Microwave Oven;Appliances
Water Cooler;Appliances Mini Fridge;Appliances Air Purifier;Appliances Space Heater;Appliances
First Aid Kit;Safety Fire Extinguisher;Safety Safety Goggles;Safety Hard Hat;Safety
Packing Tape;Shipping Bubble Wrap;Shipping Cardboard Boxes;Shipping Pallet Jack;Shipping
"""
