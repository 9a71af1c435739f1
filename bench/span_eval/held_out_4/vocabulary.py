"""The vocabularies of the four held-out-4 catalogs, typed by hand: drugs, products, conditions,
prescribers and pharmacies (pharmacy); artists, albums, songs, genres and labels (music); plants,
lines, machines, suppliers, parts, shifts and defect codes (manufacturing); exchanges, currencies,
sectors, companies, brokers and account holders (markets). Other person names come from makers.py."""

# ---------------------------------------------------------------- pharmacy
# name; ICD-10 code; body system
CONDITIONS = """
Depression;F32.9;Mental Health
Anxiety;F41.1;Mental Health
Bipolar Disorder;F31.9;Mental Health
Insomnia;G47.00;Mental Health
Stroke;I63.9;Cardiovascular
Hypertension;I10;Cardiovascular
Heart Failure;I50.9;Cardiovascular
Angina;I20.9;Cardiovascular
Atrial Fibrillation;I48.91;Cardiovascular
High Cholesterol;E78.5;Cardiovascular
Type 2 Diabetes;E11.9;Endocrine
Hypothyroidism;E03.9;Endocrine
Gout;M10.9;Musculoskeletal
Arthritis;M19.90;Musculoskeletal
Back Pain;M54.5;Musculoskeletal
Pain;R52;General
Shingles;B02.9;Infection
Cold Sores;B00.1;Infection
Strep Throat;J02.0;Infection
Urinary Tract Infection;N39.0;Infection
Pneumonia;J18.9;Infection
Asthma;J45.909;Respiratory
COPD;J44.9;Respiratory
Allergies;J30.9;Respiratory
Migraine;G43.909;Neurological
Epilepsy;G40.909;Neurological
Heartburn;K21.9;Digestive
Acne;L70.0;Skin
Psoriasis;L40.0;Skin
Kidney Stones;N20.0;Renal
"""

# generic name; brand name stored beside it (blank: nobody stores one); class; condition
DRUGS = """
Sertraline;Zoloft;SSRI;Depression
Fluoxetine;Prozac;SSRI;Depression
Escitalopram;Lexapro;SSRI;Anxiety
Bupropion;Wellbutrin;Antidepressant;Depression
Buspirone;;Anxiolytic;Anxiety
Lithium Carbonate;;Mood Stabilizer;Bipolar Disorder
Lamotrigine;Lamictal;Anticonvulsant;Epilepsy
Zolpidem;Ambien;Sedative;Insomnia
Trazodone;;Antidepressant;Insomnia
Clopidogrel;Plavix;Antiplatelet;Stroke
Aspirin;;Antiplatelet;Stroke
Aspirin and Dipyridamole;Aggrenox;Antiplatelet;Stroke
Alteplase;Activase;Thrombolytic;Stroke
Lisinopril;;ACE Inhibitor;Hypertension
Amlodipine;Norvasc;Calcium Channel Blocker;Hypertension
Amlodipine and Benazepril;Lotrel;Calcium Channel Blocker;Hypertension
Losartan;;Angiotensin Receptor Blocker;Hypertension
Metoprolol;Lopressor;Beta Blocker;Hypertension
Furosemide;Lasix;Diuretic;Heart Failure
Spironolactone;;Diuretic;Heart Failure
Nitroglycerin;Nitrostat;Nitrate;Angina
Apixaban;Eliquis;Anticoagulant;Atrial Fibrillation
Warfarin;Coumadin;Anticoagulant;Atrial Fibrillation
Atorvastatin;;Statin;High Cholesterol
Rosuvastatin;Crestor;Statin;High Cholesterol
Metformin;;Biguanide;Type 2 Diabetes
Semaglutide;Ozempic;GLP-1 Agonist;Type 2 Diabetes
Insulin Glargine;Lantus;Insulin;Type 2 Diabetes
Levothyroxine;Synthroid;Thyroid Hormone;Hypothyroidism
Allopurinol;Zyloprim;Xanthine Oxidase Inhibitor;Gout
Colchicine;Colcrys;Anti-gout;Gout
Ibuprofen;;NSAID;Pain
Naproxen;Aleve;NSAID;Arthritis
Celecoxib;Celebrex;NSAID;Arthritis
Acetaminophen;Tylenol;Analgesic;Pain
Cyclobenzaprine;;Muscle Relaxant;Back Pain
Oxycodone;;Opioid;Pain
Valacyclovir;Valtrex;Antiviral;Shingles
Acyclovir;Zovirax;Antiviral;Cold Sores
Amoxicillin;;Penicillin;Strep Throat
Amoxicillin and Clavulanate;Augmentin;Penicillin;Pneumonia
Azithromycin;Zithromax;Macrolide;Pneumonia
Nitrofurantoin;Macrobid;Antibiotic;Urinary Tract Infection
Ciprofloxacin;Cipro;Fluoroquinolone;Urinary Tract Infection
Albuterol;ProAir;Bronchodilator;Asthma
Fluticasone and Salmeterol;Advair;Inhaled Steroid;Asthma
Tiotropium;Spiriva;Bronchodilator;COPD
Montelukast;Singulair;Leukotriene Antagonist;Allergies
Cetirizine;Zyrtec;Antihistamine;Allergies
Sumatriptan;Imitrex;Triptan;Migraine
Topiramate;Topamax;Anticonvulsant;Migraine
Levetiracetam;Keppra;Anticonvulsant;Epilepsy
Omeprazole;Prilosec;Proton Pump Inhibitor;Heartburn
Famotidine;Pepcid;H2 Blocker;Heartburn
Isotretinoin;;Retinoid;Acne
Tretinoin;Retin-A;Retinoid;Acne
Adalimumab;Humira;Biologic;Psoriasis
Tamsulosin;Flomax;Alpha Blocker;Kidney Stones
"""
# Brand names people say that no column stores: the generic they mean.
UNSTORED_BRANDS = {"Lipitor": "Atorvastatin", "Advil": "Ibuprofen", "Motrin": "Ibuprofen", "Zestril": "Lisinopril",
                   "Cozaar": "Losartan", "Glucophage": "Metformin", "Desyrel": "Trazodone", "Buspar": "Buspirone",
                   "Flexeril": "Cyclobenzaprine", "Amoxil": "Amoxicillin", "Aldactone": "Spironolactone",
                   "OxyContin": "Oxycodone", "Accutane": "Isotretinoin"}

# generic; form; strength; labeler (every product of a drug, one a line)
PRODUCTS = """
Sertraline;Tablet;25 mg;Greenstone
Sertraline;Tablet;50 mg;Greenstone
Sertraline;Tablet;100 mg;Aurobindo
Fluoxetine;Capsule;20 mg;Teva
Fluoxetine;Capsule;40 mg;Teva
Escitalopram;Tablet;10 mg;Camber
Bupropion;Extended-Release Tablet;150 mg;Actavis
Bupropion;Extended-Release Tablet;300 mg;Actavis
Buspirone;Tablet;10 mg;Teva
Lithium Carbonate;Capsule;300 mg;Glenmark
Lamotrigine;Tablet;100 mg;Taro
Zolpidem;Tablet;10 mg;Torrent
Trazodone;Tablet;50 mg;Accord
Clopidogrel;Tablet;75 mg;Dr. Reddy's
Aspirin;Chewable Tablet;81 mg;Bayer
Aspirin;Tablet;325 mg;Bayer
Aspirin and Dipyridamole;Extended-Release Capsule;25 mg/200 mg;Boehringer Ingelheim
Alteplase;Injection;100 mg;Genentech
Lisinopril;Tablet;10 mg;Lupin
Lisinopril;Tablet;20 mg;Lupin
Amlodipine;Tablet;5 mg;Pfizer
Amlodipine;Tablet;10 mg;Pfizer
Amlodipine and Benazepril;Capsule;5 mg/20 mg;Sandoz
Losartan;Tablet;50 mg;Zydus
Metoprolol;Tablet;25 mg;Mylan
Metoprolol;Tablet;50 mg;Mylan
Furosemide;Tablet;40 mg;Solco
Furosemide;Injection;10 mg/mL;Hikma
Spironolactone;Tablet;25 mg;Amneal
Nitroglycerin;Sublingual Tablet;0.4 mg;Pfizer
Apixaban;Tablet;5 mg;Bristol-Myers Squibb
Warfarin;Tablet;5 mg;Taro
Atorvastatin;Tablet;20 mg;Greenstone
Atorvastatin;Tablet;40 mg;Greenstone
Rosuvastatin;Tablet;10 mg;AstraZeneca
Metformin;Tablet;500 mg;Granules
Metformin;Tablet;1000 mg;Granules
Metformin;Extended-Release Tablet;500 mg;Sun Pharma
Semaglutide;Injection;1 mg/0.75 mL;Novo Nordisk
Insulin Glargine;Injection;100 units/mL;Sanofi
Levothyroxine;Tablet;50 mcg;Mylan
Levothyroxine;Tablet;100 mcg;Mylan
Allopurinol;Tablet;100 mg;Accord
Allopurinol;Tablet;300 mg;Accord
Colchicine;Tablet;0.6 mg;Takeda
Ibuprofen;Tablet;800 mg;Amneal
Ibuprofen;Oral Suspension;100 mg/5 mL;Perrigo
Naproxen;Tablet;500 mg;Glenmark
Celecoxib;Capsule;200 mg;Pfizer
Acetaminophen;Tablet;500 mg;Johnson & Johnson
Cyclobenzaprine;Tablet;10 mg;Amneal
Oxycodone;Tablet;5 mg;Rhodes
Valacyclovir;Tablet;1 g;Aurobindo
Acyclovir;Cream;5%;Mylan
Acyclovir;Tablet;400 mg;Apotex
Amoxicillin;Capsule;500 mg;Aurobindo
Amoxicillin;Oral Suspension;400 mg/5 mL;Sandoz
Amoxicillin and Clavulanate;Tablet;875 mg/125 mg;Sandoz
Azithromycin;Tablet;250 mg;Pfizer
Nitrofurantoin;Capsule;100 mg;Alvogen
Ciprofloxacin;Tablet;500 mg;Bayer
Albuterol;Inhaler;90 mcg;Teva
Fluticasone and Salmeterol;Inhaler;250 mcg/50 mcg;GlaxoSmithKline
Tiotropium;Inhaler;18 mcg;Boehringer Ingelheim
Montelukast;Tablet;10 mg;Merck
Cetirizine;Tablet;10 mg;Perrigo
Sumatriptan;Tablet;50 mg;Aurobindo
Topiramate;Tablet;25 mg;Zydus
Levetiracetam;Tablet;500 mg;Lupin
Omeprazole;Delayed-Release Capsule;20 mg;Dr. Reddy's
Famotidine;Tablet;20 mg;Teva
Isotretinoin;Capsule;40 mg;Mylan
Tretinoin;Cream;0.05%;Bausch
Adalimumab;Injection;40 mg/0.8 mL;AbbVie
Tamsulosin;Capsule;0.4 mg;Sandoz
"""

# first name; last name; specialty; city (the prescribers named by hand)
PRESCRIBERS = """
Rebecca;Hale;Family Medicine;Portland
Martin;Moss;Psychiatry;Portland
Andrew;Rich;Cardiology;Salem
Helen;Stone;Urology;Eugene
Victor;Bush;Neurology;Portland
Karen;Love;Dermatology;Bend
Oscar;Price;Rheumatology;Salem
Naomi;Gold;Internal Medicine;Eugene
Samuel;Frost;Family Medicine;Bend
Irene;Lamb;Pediatrics;Portland
Daniel;Payne;Pain Medicine;Medford
Grace;Hope;Psychiatry;Eugene
Luis;Cross;Emergency Medicine;Portland
Julia;Sharp;Neurology;Salem
Thomas;Hale;Cardiology;Medford
"""
SPECIALTIES = ["Family Medicine", "Internal Medicine", "Cardiology", "Psychiatry", "Neurology", "Dermatology",
               "Pediatrics", "Endocrinology", "Emergency Medicine", "Urology"]
CITIES = ["Portland", "Salem", "Eugene", "Bend", "Medford", "Corvallis"]

# name; city; kind
PHARMACIES = """
Hale Family Pharmacy;Portland;Independent
Stone Creek Pharmacy;Eugene;Independent
Moss Avenue Drug;Portland;Independent
Salem Health Outpatient Pharmacy;Salem;Hospital
Bend Apothecary;Bend;Independent
Corvallis Compounding;Corvallis;Compounding
Medford Rx;Medford;Independent
Lloyd Center Pharmacy;Portland;Chain
Rose City Pharmacy;Portland;Independent
Kennedy Drug;Salem;Independent
Walgreens #4412;Eugene;Chain
CVS Pharmacy #2231;Portland;Chain
Fred Meyer Pharmacy;Bend;Chain
Express Scripts Mail Order;Portland;Mail Order
Providence Specialty Pharmacy;Portland;Specialty
Riverside Pharmacy;Medford;Independent
"""
RX_STATUSES = ["Filled"] * 6 + ["Picked Up"] * 4 + ["New", "On Hold", "Ready for Pickup", "Transferred", "Cancelled",
                                                    "Partially Filled", "Expired", "Refill Too Soon"]
# Words people use for a status no column stores: the status they mean.
RX_STATUS_WORDS = {"dispensed": "Filled", "canceled": "Cancelled", "held": "On Hold",
                   "waiting for pickup": "Ready for Pickup", "partial fill": "Partially Filled",
                   "collected": "Picked Up"}
PAYERS = ["Medicare Part D", "Medicaid", "Blue Cross", "Aetna", "Cigna", "UnitedHealthcare", "Cash", "Kaiser"]

# ---------------------------------------------------------------- music
# name; parent genre (blank: none)
GENRES = """
Rock;
Progressive Rock;Rock
Hard Rock;Rock
Soft Rock;Rock
Alternative;Rock
Pop;
Soul;
R&B;Soul
Hip Hop;
Country;
Folk;
Americana;Folk
Electronic;
Indie;Rock
"""

# name; parent company
LABELS = """
Columbia;Sony Music
Epic;Sony Music
Atlantic;Warner Music
Elektra;Warner Music
Capitol;Universal Music
Island;Universal Music
Republic;Universal Music
Geffen;Universal Music
Apple;Apple Corps
Parlophone;Warner Music
Virgin;Universal Music
Big Machine;Big Machine Label Group
XL Recordings;Beggars Group
Charisma;Virgin
Kirshner;CBS
Sub Pop;Sub Pop
Motown;Universal Music
"""

# name; kind; hometown; country; formed year
ARTISTS = """
Yes;Band;London;United Kingdom;1968
Heart;Band;Seattle;United States;1973
Journey;Band;San Francisco;United States;1973
Genesis;Band;Godalming;United Kingdom;1967
The Band;Band;Toronto;Canada;1967
Train;Band;San Francisco;United States;1993
Chicago;Band;Chicago;United States;1967
Boston;Band;Boston;United States;1976
Kansas;Band;Topeka;United States;1973
America;Band;London;United Kingdom;1970
Europe;Band;Stockholm;Sweden;1979
Live;Band;York;United States;1984
Queen;Band;London;United Kingdom;1970
Toto;Band;Los Angeles;United States;1977
Eagles;Band;Los Angeles;United States;1971
Low;Band;Duluth;United States;1993
Spoon;Band;Austin;United States;1993
Garbage;Band;Madison;United States;1993
The Beatles;Band;Liverpool;United Kingdom;1960
The Who;Band;London;United Kingdom;1964
Taylor Swift;Solo;Reading;United States;2004
Adele;Solo;London;United Kingdom;2006
Prince;Solo;Minneapolis;United States;1976
Future;Solo;Atlanta;United States;2010
Common;Solo;Chicago;United States;1992
Dua Lipa;Solo;London;United Kingdom;2015
David Bowie;Solo;London;United Kingdom;1962
Joni Mitchell;Solo;Saskatoon;Canada;1964
Sting;Solo;Wallsend;United Kingdom;1977
Beck;Solo;Los Angeles;United States;1988
"""

# title; artist; year; label; genre
ALBUMS = """
Fragile;Yes;1971;Atlantic;Progressive Rock
Close to the Edge;Yes;1972;Atlantic;Progressive Rock
90125;Yes;1983;Atlantic;Progressive Rock
Yes;Yes;1969;Atlantic;Progressive Rock
Drama;Yes;1980;Atlantic;Progressive Rock
Dreamboat Annie;Heart;1975;Capitol;Hard Rock
Little Queen;Heart;1977;Epic;Hard Rock
Heart;Heart;1985;Capitol;Hard Rock
Bad Animals;Heart;1987;Capitol;Hard Rock
Journey;Journey;1975;Columbia;Rock
Escape;Journey;1981;Columbia;Rock
Frontiers;Journey;1983;Columbia;Rock
Infinity;Journey;1978;Columbia;Rock
Genesis;Genesis;1983;Charisma;Progressive Rock
Invisible Touch;Genesis;1986;Atlantic;Progressive Rock
Selling England by the Pound;Genesis;1973;Charisma;Progressive Rock
The Band;The Band;1969;Capitol;Americana
Music from Big Pink;The Band;1968;Capitol;Americana
Drops of Jupiter;Train;2001;Columbia;Pop
Save Me, San Francisco;Train;2009;Columbia;Pop
Chicago Transit Authority;Chicago;1969;Columbia;Rock
Chicago 17;Chicago;1984;Epic;Soft Rock
Boston;Boston;1976;Epic;Hard Rock
Don't Look Back;Boston;1978;Epic;Hard Rock
Leftoverture;Kansas;1976;Kirshner;Progressive Rock
Point of Know Return;Kansas;1977;Kirshner;Progressive Rock
Kansas;Kansas;1974;Kirshner;Progressive Rock
Homecoming;America;1972;Warner Music;Soft Rock
History: America's Greatest Hits;America;1975;Warner Music;Soft Rock
The Final Countdown;Europe;1986;Epic;Hard Rock
Throwing Copper;Live;1994;Geffen;Alternative
Queen II;Queen;1974;Elektra;Hard Rock
A Night at the Opera;Queen;1975;Elektra;Hard Rock
Greatest Hits;Queen;1981;Elektra;Rock
Toto IV;Toto;1982;Columbia;Soft Rock
Hotel California;Eagles;1976;Asylum;Soft Rock
Their Greatest Hits 1971-1975;Eagles;1976;Asylum;Soft Rock
Things We Lost in the Fire;Low;2001;Kranky;Indie
Kill the Moonlight;Spoon;2002;Merge;Indie
Garbage;Garbage;1995;Almo;Alternative
Version 2.0;Garbage;1998;Almo;Alternative
Help!;The Beatles;1965;Parlophone;Rock
Abbey Road;The Beatles;1969;Apple;Rock
Let It Be;The Beatles;1970;Apple;Rock
Meet the Beatles!;The Beatles;1964;Capitol;Rock
Who's Next;The Who;1971;Decca;Hard Rock
The Who Sell Out;The Who;1967;Track;Rock
1989;Taylor Swift;2014;Big Machine;Pop
Red;Taylor Swift;2012;Big Machine;Country
Lover;Taylor Swift;2019;Republic;Pop
Folklore;Taylor Swift;2020;Republic;Indie
Midnights;Taylor Swift;2022;Republic;Pop
19;Adele;2008;XL Recordings;Soul
21;Adele;2011;XL Recordings;Soul
25;Adele;2015;XL Recordings;Soul
30;Adele;2021;Columbia;Soul
Purple Rain;Prince;1984;Warner Music;R&B
1999;Prince;1982;Warner Music;R&B
Future;Future;2017;Epic;Hip Hop
Be;Common;2005;Geffen;Hip Hop
Future Nostalgia;Dua Lipa;2020;Warner Music;Pop
Low;David Bowie;1977;RCA;Rock
Heroes;David Bowie;1977;RCA;Rock
Blue;Joni Mitchell;1971;Reprise;Folk
Court and Spark;Joni Mitchell;1974;Asylum;Folk
Nothing Like the Sun;Sting;1987;A&M;Pop
Odelay;Beck;1996;Geffen;Alternative
Sea Change;Beck;2002;Geffen;Alternative
"""
# Labels an album above names that LABELS does not list: they get a row of their own.
OTHER_LABELS = {"Warner Music": "Warner Music", "Asylum": "Warner Music", "Kranky": "Kranky", "Merge": "Merge",
                "Almo": "Universal Music", "Decca": "Universal Music", "Track": "Polydor", "RCA": "Sony Music",
                "Reprise": "Warner Music", "A&M": "Universal Music"}

# title; album (the songs of each album named by hand)
SONGS = """
Roundabout;Fragile
Long Distance Runaround;Fragile
Close to the Edge;Close to the Edge
And You and I;Close to the Edge
Owner of a Lonely Heart;90125
Changes;90125
Survival;Yes
Magic Man;Dreamboat Annie
Crazy on You;Dreamboat Annie
Barracuda;Little Queen
These Dreams;Heart
Alone;Bad Animals
Wheel in the Sky;Infinity
Don't Stop Believin';Escape
Open Arms;Escape
Separate Ways;Frontiers
Faithfully;Frontiers
Mama;Genesis
That's All;Genesis
Invisible Touch;Invisible Touch
Land of Confusion;Invisible Touch
Firth of Fifth;Selling England by the Pound
The Weight;Music from Big Pink
Up on Cripple Creek;The Band
The Night They Drove Old Dixie Down;The Band
Drops of Jupiter;Drops of Jupiter
Hey, Soul Sister;Save Me, San Francisco
Save Me, San Francisco;Save Me, San Francisco
25 or 6 to 4;Chicago Transit Authority
Beginnings;Chicago Transit Authority
Hard Habit to Break;Chicago 17
You're the Inspiration;Chicago 17
More Than a Feeling;Boston
Peace of Mind;Boston
Don't Look Back;Don't Look Back
Carry On Wayward Son;Leftoverture
Dust in the Wind;Point of Know Return
Ventura Highway;Homecoming
A Horse with No Name;History: America's Greatest Hits
Sister Golden Hair;History: America's Greatest Hits
The Final Countdown;The Final Countdown
Carrie;The Final Countdown
Lightning Crashes;Throwing Copper
I Alone;Throwing Copper
Seven Seas of Rhye;Queen II
Bohemian Rhapsody;A Night at the Opera
Love of My Life;A Night at the Opera
Killer Queen;Greatest Hits
Another One Bites the Dust;Greatest Hits
Africa;Toto IV
Rosanna;Toto IV
Hold the Line;Toto IV
Hotel California;Hotel California
New Kid in Town;Hotel California
Take It Easy;Their Greatest Hits 1971-1975
Desperado;Their Greatest Hits 1971-1975
Sunflower;Things We Lost in the Fire
The Way We Get By;Kill the Moonlight
Stupid Girl;Garbage
Queer;Garbage
Push It;Version 2.0
Help!;Help!
Yesterday;Help!
Ticket to Ride;Help!
Come Together;Abbey Road
Something;Abbey Road
Here Comes the Sun;Abbey Road
Let It Be;Let It Be
Get Back;Let It Be
Across the Universe;Let It Be
All My Loving;Meet the Beatles!
Baba O'Riley;Who's Next
Won't Get Fooled Again;Who's Next
I Can See for Miles;The Who Sell Out
Shake It Off;1989
Blank Space;1989
Style;1989
Welcome to New York;1989
All Too Well;Red
Red;Red
Lover;Lover
Cardigan;Folklore
Anti-Hero;Midnights
Chasing Pavements;19
Hometown Glory;19
Rolling in the Deep;21
Someone Like You;21
Set Fire to the Rain;21
Hello;25
When We Were Young;25
Easy on Me;30
Purple Rain;Purple Rain
When Doves Cry;Purple Rain
1999;1999
Little Red Corvette;1999
Mask Off;Future
The Food;Be
Levitating;Future Nostalgia
Don't Start Now;Future Nostalgia
Physical;Future Nostalgia
Sound and Vision;Low
Heroes;Heroes
A Case of You;Blue
River;Blue
Help Me;Court and Spark
Fragile;Nothing Like the Sun
Englishman in New York;Nothing Like the Sun
Where It's At;Odelay
Devils Haircut;Odelay
Lost Cause;Sea Change
"""
PLATFORMS = ["Spotify", "Spotify", "Apple Music", "YouTube", "Amazon Music", "Tidal", "Deezer"]
MARKETS = ["US", "GB", "CA", "DE", "JP", "BR", "AU", "SE"]
STREAM_MONTHS = [f"2024-{m:02}" for m in range(1, 13)] + [f"2025-{m:02}" for m in range(1, 7)]

# ---------------------------------------------------------------- manufacturing
# code; name; city; state
PLANTS = """
DYT;Dayton Works;Dayton;OH
TOL;Toledo Stamping;Toledo;OH
SPR;Spring Hill Assembly;Spring Hill;TN
GRN;Greenville Molding;Greenville;SC
"""
# line; plant code; process
LINES = """
Line 1;DYT;Stamping
Line 2;DYT;Stamping
Line 3;DYT;Welding
Line 4;TOL;Stamping
Line 5;TOL;Machining
Line 6;TOL;Paint
Line 7;SPR;Assembly
Line 8;SPR;Assembly
Line 9;SPR;Paint
Line 10;GRN;Molding
Line 11;GRN;Molding
Line 12;GRN;Assembly
"""
# maker; model; kind (the machines each line holds are drawn from these)
MACHINE_MODELS = """
Haas;VF-2;CNC Mill
Haas;ST-20;CNC Lathe
Mazak;QTN-200;CNC Lathe
Okuma;LB3000;CNC Lathe
Amada;HG-1303;Press Brake
Aida;NC1-2000;Stamping Press
Schuler;MSP-400;Stamping Press
Fanuc;R-2000iC;Welding Robot
ABB;IRB 6700;Welding Robot
KUKA;KR 210;Handling Robot
Lincoln;Power Wave S500;Welder
Engel;Victory 200;Injection Molder
Arburg;Allrounder 570;Injection Molder
Durr;EcoRP E133;Paint Robot
Atlas Copco;Tensor ST;Nutrunner
Zeiss;Contura;CMM
"""
LINE_MACHINE_KINDS = {"Stamping": ["Stamping Press", "Press Brake", "Handling Robot"],
                      "Welding": ["Welding Robot", "Welder", "Handling Robot"],
                      "Machining": ["CNC Mill", "CNC Lathe", "CMM"], "Paint": ["Paint Robot", "Handling Robot"],
                      "Assembly": ["Nutrunner", "Handling Robot", "CMM"],
                      "Molding": ["Injection Molder", "Handling Robot"]}
MACHINE_STATUSES = ["Running"] * 6 + ["Idle", "Down", "Maintenance", "Setup"]

# name; city; country
SUPPLIERS = """
Hale Precision;Cincinnati;United States
Morgan Castings;Birmingham;United Kingdom
Toledo Steel Supply;Toledo;United States
Great Lakes Fasteners;Detroit;United States
Carter & Sons Tooling;Akron;United States
Pittsburgh Alloys;Pittsburgh;United States
Stone Polymers;Charlotte;United States
Akron Rubber Works;Akron;United States
Bishop Metal Finishing;Dayton;United States
Nagoya Seiko;Nagoya;Japan
Monterrey Forge;Monterrey;Mexico
Baker Wire & Cable;Indianapolis;United States
Dayton Spring Co;Dayton;United States
Rich Plastics;Greenville;United States
"""
# description; material (parts: several part numbers per description)
PART_KINDS = """
Door Hinge;Steel
Hood Bracket;Steel
Mounting Bracket;Aluminum
Seat Frame;Steel
Bumper Cover;Polypropylene
Dash Panel;ABS
Fuel Tank Strap;Steel
Wheel Hub;Cast Iron
Gasket;Rubber
O-Ring;Rubber
Hex Bolt;Steel
Spring Clip;Spring Steel
Wiring Harness;Copper
Fender;Steel
Tailgate Latch;Zinc
Heat Shield;Aluminum
Grille;ABS
Cup Holder;Polypropylene
"""
# code; description; category
DEFECT_CODES = """
BURR;Burr on trimmed edge;Cosmetic
CRACK;Crack in part;Structural
DENT;Dent;Cosmetic
WARP;Warped part;Dimensional
SCRATCH;Surface scratch;Cosmetic
SPLIT;Split in drawn part;Structural
VOID;Void in molding;Structural
FLASH;Flash on parting line;Cosmetic
SHORT;Short shot;Dimensional
SINK;Sink mark;Cosmetic
RUN;Paint run;Cosmetic
ORANGE;Orange peel finish;Cosmetic
POROSITY;Weld porosity;Structural
SPATTER;Weld spatter;Cosmetic
MISSING;Missing component;Assembly
LOOSE;Loose fastener;Assembly
"""
# name; starts; ends
SHIFTS = """
Day;06:00;14:00
Swing;14:00;22:00
Night;22:00;06:00
Weekend;06:00;18:00
"""
# operators named by hand: first; last (trade surnames)
OPERATORS = """
Jim;Turner
Bob;Mason
Wade;Carpenter
Ann;Fuller
Rosa;Miller
Dave;Smith
Lena;Cooper
Hank;Porter
Tina;Weaver
Carl;Booker
Nora;Chandler
Eli;Fisher
"""
WORK_ORDER_STATUSES = ["Complete"] * 5 + ["Released", "In Progress", "In Progress", "On Hold", "Closed", "Cancelled"]
WORK_ORDER_WORDS = {"done": "Complete", "finished": "Complete", "paused": "On Hold",
                    "canceled": "Cancelled", "open": "Released"}
DOWNTIME_REASONS = ["Changeover", "Breakdown", "No Material", "Quality Hold", "Planned Maintenance", "No Operator",
                    "Tooling"]

# ---------------------------------------------------------------- markets
# code; name; currency
CURRENCIES = """
USD;US Dollar
EUR;Euro
GBP;Pound Sterling
JPY;Japanese Yen
CAD;Canadian Dollar
CHF;Swiss Franc
HKD;Hong Kong Dollar
AUD;Australian Dollar
"""
# code; MIC; name; country; currency
EXCHANGES = """
NYSE;XNYS;New York Stock Exchange;United States;USD
NASDAQ;XNAS;Nasdaq Stock Market;United States;USD
LSE;XLON;London Stock Exchange;United Kingdom;GBP
XETRA;XETR;Deutsche Boerse Xetra;Germany;EUR
EPA;XPAR;Euronext Paris;France;EUR
TSE;XTKS;Tokyo Stock Exchange;Japan;JPY
TSX;XTSE;Toronto Stock Exchange;Canada;CAD
SIX;XSWX;SIX Swiss Exchange;Switzerland;CHF
HKEX;XHKG;Hong Kong Stock Exchange;Hong Kong;HKD
ASX;XASX;Australian Securities Exchange;Australia;AUD
"""
SECTORS = """
Information Technology
Health Care
Financials
Energy
Industrials
Materials
Utilities
Real Estate
Consumer Staples
Consumer Discretionary
Communication Services
"""
# ticker; name; exchange; sector; country code
COMPANIES = """
CAT;Caterpillar Inc.;NYSE;Industrials;US
KO;The Coca-Cola Company;NYSE;Consumer Staples;US
F;Ford Motor Company;NYSE;Consumer Discretionary;US
LOW;Lowe's Companies;NYSE;Consumer Discretionary;US
FUN;Six Flags Entertainment;NYSE;Consumer Discretionary;US
ALL;The Allstate Corporation;NYSE;Financials;US
NOW;ServiceNow;NYSE;Information Technology;US
T;AT&T Inc.;NYSE;Communication Services;US
A;Agilent Technologies;NYSE;Health Care;US
ON;ON Semiconductor;NASDAQ;Information Technology;US
IT;Gartner;NYSE;Information Technology;US
KEY;KeyCorp;NYSE;Financials;US
HAS;Hasbro;NASDAQ;Consumer Discretionary;US
CAKE;The Cheesecake Factory;NASDAQ;Consumer Discretionary;US
EAT;Brinker International;NYSE;Consumer Discretionary;US
LUV;Southwest Airlines;NYSE;Industrials;US
BEN;Franklin Resources;NYSE;Financials;US
MAIN;Main Street Capital;NYSE;Financials;US
FAST;Fastenal;NASDAQ;Industrials;US
WELL;Welltower;NYSE;Real Estate;US
SO;The Southern Company;NYSE;Utilities;US
D;Dominion Energy;NYSE;Utilities;US
V;Visa Inc.;NYSE;Financials;US
MA;Mastercard;NYSE;Financials;US
TGT;Target Corporation;NYSE;Consumer Staples;US
PGR;The Progressive Corporation;NYSE;Financials;US
GE;General Electric;NYSE;Industrials;US
GM;General Motors;NYSE;Consumer Discretionary;US
GIS;General Mills;NYSE;Consumer Staples;US
GD;General Dynamics;NYSE;Industrials;US
AAPL;Apple Inc.;NASDAQ;Information Technology;US
MSFT;Microsoft;NASDAQ;Information Technology;US
AMZN;Amazon.com;NASDAQ;Consumer Discretionary;US
TSLA;Tesla;NASDAQ;Consumer Discretionary;US
DOW;Dow Inc.;NYSE;Materials;US
X;United States Steel;NYSE;Materials;US
TAP;Molson Coors Beverage;NYSE;Consumer Staples;US
HOG;Harley-Davidson;NYSE;Consumer Discretionary;US
SHEL;Shell plc;LSE;Energy;GB
BP;BP p.l.c.;LSE;Energy;GB
NEXT;Next plc;LSE;Consumer Discretionary;GB
SAP;SAP SE;XETRA;Information Technology;DE
SIE;Siemens;XETRA;Industrials;DE
MC;LVMH;EPA;Consumer Discretionary;FR
AIR;Airbus;EPA;Industrials;FR
7203;Toyota Motor;TSE;Consumer Discretionary;JP
6758;Sony Group;TSE;Consumer Discretionary;JP
SHOP;Shopify;TSX;Information Technology;CA
RY;Royal Bank of Canada;TSX;Financials;CA
NESN;Nestle;SIX;Consumer Staples;CH
0700;Tencent Holdings;HKEX;Communication Services;HK
BHP;BHP Group;ASX;Materials;AU
"""
# name; headquarters city
BROKERS = """
Charles Schwab;Westlake
Edward Jones;St. Louis
Morgan Stanley;New York
Raymond James;St. Petersburg
Fidelity;Boston
Interactive Brokers;Greenwich
Robinhood;Menlo Park
Vanguard;Malvern
"""
# account holders named by hand: first; last (surnames that are market words)
HOLDERS = """
Walter;Price
Diane;Banks
Ray;Bull
Margo;Cash
Peter;Rich
Sandra;Gold
Neil;Silver
Holly;Sterling
Frank;Stock
Ruth;Fairchild
Owen;Bond
Kate;Powers
"""
ACCOUNT_TYPES = ["Individual", "Individual", "Joint", "IRA", "Roth IRA", "Margin", "Trust", "401(k)"]
SIDES = ["Buy", "Buy", "Sell", "Sell", "Sell Short", "Buy to Cover"]
ORDER_TYPES = ["Market", "Market", "Limit", "Limit", "Stop", "Stop Limit", "Trailing Stop"]
ORDER_STATUSES = ["Filled"] * 6 + ["Partially Filled", "Open", "Open", "Cancelled", "Rejected", "Expired"]
ORDER_STATUS_WORDS = {"executed": "Filled", "canceled": "Cancelled", "working": "Open",
                      "partial fill": "Partially Filled",
                      "declined": "Rejected"}
TIME_IN_FORCE = ["Day", "Day", "GTC", "IOC", "FOK"]
