-- ZODerira database, PostgreSQL: all tables, indexes and stored queries.

-- Locations. Comport, MinGrens, TimeOffset, Logo and BackupFolder are present from the start,
-- so the checks that add them to older databases find nothing to do.
-- ANALYSE is a reserved word here: the column is made quoted in lower case, so a
-- select * still reads it as analyse, but statements that name it must write "analyse".
CREATE TABLE LOKATIE (
    ID integer NOT NULL PRIMARY KEY,
    Code varchar(10),
    Naam varchar(100),
    Lokatie varchar(100),
    Adres varchar(100),
    Postcode varchar(20),
    Plaats varchar(100),
    Contactpersoon varchar(100),
    Telefoon varchar(30),
    Fax varchar(30),
    Email varchar(100),
    Telefoonnummerlogger varchar(30),
    WW varchar(255),
    Verbinding varchar(1),
    Comport varchar(1),
    IPnumber varchar(50),
    Portnumber varchar(10),
    SubPath varchar(255),
    File_Ext varchar(10),
    BackupFolder varchar(100),
    Lokatie_In_File varchar(100),
    Plaats_In_File varchar(100),
    AantalSensorSets varchar(3),
    MinGrens varchar(10),
    Geblokkeerd varchar(1),
    Selecteren varchar(1),
    AutoStart varchar(1),
    Tijdsturen varchar(1),
    RemoteDelete varchar(1),
    Email1 varchar(100),
    Email2 varchar(100),
    EmailState1 integer,
    EmailState2 integer,
    "analyse" integer,
    AutoAnalyse integer,
    AutoBalanceren integer,
    AutoCorrectie integer,
    Ctmarge varchar(10),
    QFmarge varchar(10),
    AWeken varchar(10),
    AnalyseSensors text,
    TimeOffset integer,
    Logo text,
    DatumGewijzigd timestamp
);

CREATE TABLE SENSORNAAM (
    ID integer NOT NULL PRIMARY KEY,
    Lokatie_ID integer,
    Sensornummer integer,
    Sensornaam varchar(50),
    Van varchar(50),
    Naar varchar(50),
    DatumGewijzigd timestamp
);

CREATE TABLE ZONES (
    ID integer NOT NULL PRIMARY KEY,
    Lokatie_ID integer,
    ZoneNaam varchar(50),
    DatumGewijzigd timestamp
);

CREATE TABLE ZONEITEMS (
    ID integer NOT NULL PRIMARY KEY,
    Zone_ID integer,
    SensorNaam_ID integer,
    SensorStatus integer,
    DatumGewijzigd timestamp
);

-- Count tables: readers address the sensor columns by position, so the leading columns stay first.
CREATE TABLE LOGHEADER (
    ID integer NOT NULL PRIMARY KEY,
    Lokatie_ID integer,
    Datum date,
    Dag integer,
    Maand integer,
    JaarOrg integer,
    Week integer,
    Jaar integer,
    Dagvdweek integer,
    DatumGewijzigd timestamp
);

CREATE TABLE LOGREGEL (
    ID integer NOT NULL PRIMARY KEY,
    LOGHEADER_ID integer,
    Tijd varchar(5),
    Cor_Tijd varchar(5),
    DatumGewijzigd timestamp,
    SENSOR01 integer,
    SENSOR02 integer,
    SENSOR03 integer,
    SENSOR04 integer,
    SENSOR05 integer,
    SENSOR06 integer,
    SENSOR07 integer,
    SENSOR08 integer,
    SENSOR09 integer,
    SENSOR10 integer,
    SENSOR11 integer,
    SENSOR12 integer,
    SENSOR13 integer,
    SENSOR14 integer,
    SENSOR15 integer,
    SENSOR16 integer,
    SENSOR17 integer,
    SENSOR18 integer,
    SENSOR19 integer,
    SENSOR20 integer,
    SENSOR21 integer,
    SENSOR22 integer,
    SENSOR23 integer,
    SENSOR24 integer,
    SENSOR25 integer,
    SENSOR26 integer,
    SENSOR27 integer,
    SENSOR28 integer,
    SENSOR29 integer,
    SENSOR30 integer,
    SENSOR31 integer,
    SENSOR32 integer,
    SENSOR33 integer,
    SENSOR34 integer,
    SENSOR35 integer,
    SENSOR36 integer,
    SENSOR37 integer,
    SENSOR38 integer,
    SENSOR39 integer,
    SENSOR40 integer,
    SENSOR41 integer,
    SENSOR42 integer,
    SENSOR43 integer,
    SENSOR44 integer,
    SENSOR45 integer,
    SENSOR46 integer,
    SENSOR47 integer,
    SENSOR48 integer,
    SENSOR49 integer,
    SENSOR50 integer,
    SENSOR51 integer,
    SENSOR52 integer,
    SENSOR53 integer,
    SENSOR54 integer,
    SENSOR55 integer,
    SENSOR56 integer,
    SENSOR57 integer,
    SENSOR58 integer,
    SENSOR59 integer,
    SENSOR60 integer,
    SENSOR61 integer,
    SENSOR62 integer,
    SENSOR63 integer,
    SENSOR64 integer,
    SENSOR65 integer
);

CREATE TABLE LOGREGELRUW (
    ID integer NOT NULL PRIMARY KEY,
    LOGHEADER_ID integer,
    Tijd varchar(5),
    Cor_Tijd varchar(5),
    DatumGewijzigd timestamp,
    SENSOR01 integer,
    SENSOR02 integer,
    SENSOR03 integer,
    SENSOR04 integer,
    SENSOR05 integer,
    SENSOR06 integer,
    SENSOR07 integer,
    SENSOR08 integer,
    SENSOR09 integer,
    SENSOR10 integer,
    SENSOR11 integer,
    SENSOR12 integer,
    SENSOR13 integer,
    SENSOR14 integer,
    SENSOR15 integer,
    SENSOR16 integer,
    SENSOR17 integer,
    SENSOR18 integer,
    SENSOR19 integer,
    SENSOR20 integer,
    SENSOR21 integer,
    SENSOR22 integer,
    SENSOR23 integer,
    SENSOR24 integer,
    SENSOR25 integer,
    SENSOR26 integer,
    SENSOR27 integer,
    SENSOR28 integer,
    SENSOR29 integer,
    SENSOR30 integer,
    SENSOR31 integer,
    SENSOR32 integer,
    SENSOR33 integer,
    SENSOR34 integer,
    SENSOR35 integer,
    SENSOR36 integer,
    SENSOR37 integer,
    SENSOR38 integer,
    SENSOR39 integer,
    SENSOR40 integer,
    SENSOR41 integer,
    SENSOR42 integer,
    SENSOR43 integer,
    SENSOR44 integer,
    SENSOR45 integer,
    SENSOR46 integer,
    SENSOR47 integer,
    SENSOR48 integer,
    SENSOR49 integer,
    SENSOR50 integer,
    SENSOR51 integer,
    SENSOR52 integer,
    SENSOR53 integer,
    SENSOR54 integer,
    SENSOR55 integer,
    SENSOR56 integer,
    SENSOR57 integer,
    SENSOR58 integer,
    SENSOR59 integer,
    SENSOR60 integer,
    SENSOR61 integer,
    SENSOR62 integer,
    SENSOR63 integer,
    SENSOR64 integer,
    SENSOR65 integer
);

CREATE TABLE LOGREGELTOTAL (
    LOGHEADER_ID integer NOT NULL PRIMARY KEY,
    SENSOR01 integer,
    SENSOR02 integer,
    SENSOR03 integer,
    SENSOR04 integer,
    SENSOR05 integer,
    SENSOR06 integer,
    SENSOR07 integer,
    SENSOR08 integer,
    SENSOR09 integer,
    SENSOR10 integer,
    SENSOR11 integer,
    SENSOR12 integer,
    SENSOR13 integer,
    SENSOR14 integer,
    SENSOR15 integer,
    SENSOR16 integer,
    SENSOR17 integer,
    SENSOR18 integer,
    SENSOR19 integer,
    SENSOR20 integer,
    SENSOR21 integer,
    SENSOR22 integer,
    SENSOR23 integer,
    SENSOR24 integer,
    SENSOR25 integer,
    SENSOR26 integer,
    SENSOR27 integer,
    SENSOR28 integer,
    SENSOR29 integer,
    SENSOR30 integer,
    SENSOR31 integer,
    SENSOR32 integer,
    SENSOR33 integer,
    SENSOR34 integer,
    SENSOR35 integer,
    SENSOR36 integer,
    SENSOR37 integer,
    SENSOR38 integer,
    SENSOR39 integer,
    SENSOR40 integer,
    SENSOR41 integer,
    SENSOR42 integer,
    SENSOR43 integer,
    SENSOR44 integer,
    SENSOR45 integer,
    SENSOR46 integer,
    SENSOR47 integer,
    SENSOR48 integer,
    SENSOR49 integer,
    SENSOR50 integer,
    SENSOR51 integer,
    SENSOR52 integer,
    SENSOR53 integer,
    SENSOR54 integer,
    SENSOR55 integer,
    SENSOR56 integer,
    SENSOR57 integer,
    SENSOR58 integer,
    SENSOR59 integer,
    SENSOR60 integer,
    SENSOR61 integer,
    SENSOR62 integer,
    SENSOR63 integer,
    SENSOR64 integer,
    SENSOR65 integer
);

CREATE TABLE LOGREGELCORRECTION (
    LOGHEADER_ID integer NOT NULL PRIMARY KEY,
    SENSOR01 integer,
    SENSOR02 integer,
    SENSOR03 integer,
    SENSOR04 integer,
    SENSOR05 integer,
    SENSOR06 integer,
    SENSOR07 integer,
    SENSOR08 integer,
    SENSOR09 integer,
    SENSOR10 integer,
    SENSOR11 integer,
    SENSOR12 integer,
    SENSOR13 integer,
    SENSOR14 integer,
    SENSOR15 integer,
    SENSOR16 integer,
    SENSOR17 integer,
    SENSOR18 integer,
    SENSOR19 integer,
    SENSOR20 integer,
    SENSOR21 integer,
    SENSOR22 integer,
    SENSOR23 integer,
    SENSOR24 integer,
    SENSOR25 integer,
    SENSOR26 integer,
    SENSOR27 integer,
    SENSOR28 integer,
    SENSOR29 integer,
    SENSOR30 integer,
    SENSOR31 integer,
    SENSOR32 integer,
    SENSOR33 integer,
    SENSOR34 integer,
    SENSOR35 integer,
    SENSOR36 integer,
    SENSOR37 integer,
    SENSOR38 integer,
    SENSOR39 integer,
    SENSOR40 integer,
    SENSOR41 integer,
    SENSOR42 integer,
    SENSOR43 integer,
    SENSOR44 integer,
    SENSOR45 integer,
    SENSOR46 integer,
    SENSOR47 integer,
    SENSOR48 integer,
    SENSOR49 integer,
    SENSOR50 integer,
    SENSOR51 integer,
    SENSOR52 integer,
    SENSOR53 integer,
    SENSOR54 integer,
    SENSOR55 integer,
    SENSOR56 integer,
    SENSOR57 integer,
    SENSOR58 integer,
    SENSOR59 integer,
    SENSOR60 integer,
    SENSOR61 integer,
    SENSOR62 integer,
    SENSOR63 integer,
    SENSOR64 integer,
    SENSOR65 integer
);

CREATE TABLE LOGHISTORY (
    ID integer NOT NULL PRIMARY KEY,
    Locatie_ID integer,
    DVDW integer,
    Datum date,
    DatumGewijzigd timestamp,
    SENSOR01 numeric(5,3),
    SENSOR02 numeric(5,3),
    SENSOR03 numeric(5,3),
    SENSOR04 numeric(5,3),
    SENSOR05 numeric(5,3),
    SENSOR06 numeric(5,3),
    SENSOR07 numeric(5,3),
    SENSOR08 numeric(5,3),
    SENSOR09 numeric(5,3),
    SENSOR10 numeric(5,3),
    SENSOR11 numeric(5,3),
    SENSOR12 numeric(5,3),
    SENSOR13 numeric(5,3),
    SENSOR14 numeric(5,3),
    SENSOR15 numeric(5,3),
    SENSOR16 numeric(5,3),
    SENSOR17 numeric(5,3),
    SENSOR18 numeric(5,3),
    SENSOR19 numeric(5,3),
    SENSOR20 numeric(5,3),
    SENSOR21 numeric(5,3),
    SENSOR22 numeric(5,3),
    SENSOR23 numeric(5,3),
    SENSOR24 numeric(5,3),
    SENSOR25 numeric(5,3),
    SENSOR26 numeric(5,3),
    SENSOR27 numeric(5,3),
    SENSOR28 numeric(5,3),
    SENSOR29 numeric(5,3),
    SENSOR30 numeric(5,3),
    SENSOR31 numeric(5,3),
    SENSOR32 numeric(5,3),
    SENSOR33 numeric(5,3),
    SENSOR34 numeric(5,3),
    SENSOR35 numeric(5,3),
    SENSOR36 numeric(5,3),
    SENSOR37 numeric(5,3),
    SENSOR38 numeric(5,3),
    SENSOR39 numeric(5,3),
    SENSOR40 numeric(5,3),
    SENSOR41 numeric(5,3),
    SENSOR42 numeric(5,3),
    SENSOR43 numeric(5,3),
    SENSOR44 numeric(5,3),
    SENSOR45 numeric(5,3),
    SENSOR46 numeric(5,3),
    SENSOR47 numeric(5,3),
    SENSOR48 numeric(5,3),
    SENSOR49 numeric(5,3),
    SENSOR50 numeric(5,3),
    SENSOR51 numeric(5,3),
    SENSOR52 numeric(5,3),
    SENSOR53 numeric(5,3),
    SENSOR54 numeric(5,3),
    SENSOR55 numeric(5,3),
    SENSOR56 numeric(5,3),
    SENSOR57 numeric(5,3),
    SENSOR58 numeric(5,3),
    SENSOR59 numeric(5,3),
    SENSOR60 numeric(5,3),
    SENSOR61 numeric(5,3),
    SENSOR62 numeric(5,3),
    SENSOR63 numeric(5,3),
    SENSOR64 numeric(5,3),
    SENSOR65 numeric(5,3)
);

-- Sales receipts and week remarks.
CREATE TABLE VerkoopBonnen (
    ID integer NOT NULL PRIMARY KEY,
    Lokatie_ID integer,
    Jaar integer,
    Week integer,
    Tijd varchar(5),
    D1 integer,
    D2 integer,
    D3 integer,
    D4 integer,
    D5 integer,
    D6 integer,
    D7 integer,
    DatumGewijzigd timestamp
);

CREATE TABLE WEEKOPMERKING (
    ID integer NOT NULL PRIMARY KEY,
    Lokatie_ID integer,
    Jaar integer,
    Week integer,
    Opmerking varchar(255)
);

-- View menus.
CREATE TABLE Sys_Menugroepen (
    ID integer NOT NULL PRIMARY KEY,
    NL varchar(50),
    UK varchar(50),
    DL varchar(50),
    FR varchar(50),
    IT varchar(50)
);

CREATE TABLE SYS_MENUITEMS (
    ID integer NOT NULL PRIMARY KEY,
    Groep_ID integer,
    Omschrijving varchar(50),
    Icoon integer,
    Starttijd varchar(5),
    Eindtijd varchar(5),
    Gebruiker varchar(50),
    Profiel varchar(10),
    DatumGewijzigd timestamp
);

CREATE TABLE SYS_SUBMENUITEMS (
    ID integer NOT NULL PRIMARY KEY,
    Sys_MenuGroepen_ID integer,
    Lokatie_ID integer,
    Zone_ID integer,
    DagSelectie_ID integer,
    DatumGewijzigd timestamp
);

CREATE TABLE Sys_DagSelectie (
    ID integer NOT NULL PRIMARY KEY,
    Menu integer,
    AantalDagenTerug integer,
    NL varchar(50),
    UK varchar(50),
    DL varchar(50),
    FR varchar(50),
    IT varchar(50)
);

-- Users and rights.
CREATE TABLE Login (
    ID varchar(50) NOT NULL PRIMARY KEY,
    Naam varchar(50),
    Functie varchar(50),
    Wachtwoord varchar(255),
    Profiel varchar(10),
    Blokkeer varchar(1)
);

CREATE TABLE Profielgroep (
    Profiel_Groep_ID varchar(10) NOT NULL PRIMARY KEY,
    Groepnaam varchar(50),
    Omschrijving varchar(50)
);

CREATE TABLE Profiel_Items (
    PROFIEL_ITEM_ID varchar(10) NOT NULL PRIMARY KEY,
    Profiel_Items varchar(50),
    NL varchar(100),
    UK varchar(100),
    DL varchar(100),
    FR varchar(100),
    IT varchar(100),
    Volgnummer integer
);

CREATE TABLE Profielen (
    Profiel_ID varchar(10) NOT NULL PRIMARY KEY,
    ProfielGroep varchar(10),
    Item varchar(10)
);

CREATE TABLE LokatieProfiel (
    ID integer NOT NULL PRIMARY KEY,
    Profiel_Groep_ID varchar(10),
    Lokatie_ID integer,
    sRead varchar(1),
    sWrite varchar(1)
);

-- System tables.
CREATE TABLE Systeemgegevens (
    ID integer NOT NULL PRIMARY KEY,
    Type_Gegeven varchar(50),
    Instelling text
);

CREATE TABLE Volgnummers (
    Naam varchar(50) NOT NULL PRIMARY KEY,
    Volgnummer integer,
    LaatstGebruikt timestamp
);

CREATE TABLE Error_Meldingen (
    Error_ID integer NOT NULL PRIMARY KEY,
    Meldnummer integer,
    Meldtekst text,
    Module1 varchar(100),
    Datum date,
    Tijd varchar(5)
);

-- Natural-key lookups. Writers look up before they insert, so a unique index only turns a slip
-- into an error: one header per location and day, one slot row per header and time.
CREATE UNIQUE INDEX UX_LOGHEADER_DAG ON LOGHEADER (Lokatie_ID, Datum);
CREATE UNIQUE INDEX UX_LOGREGEL_TIJD ON LOGREGEL (LOGHEADER_ID, Tijd);
CREATE INDEX IX_LOGREGELRUW_TIJD ON LOGREGELRUW (LOGHEADER_ID, Tijd);
CREATE UNIQUE INDEX UX_LOGHISTORY_DAG ON LOGHISTORY (Locatie_ID, Datum);
CREATE INDEX IX_SENSORNAAM_LOK ON SENSORNAAM (Lokatie_ID, Sensornummer);
CREATE INDEX IX_ZONES_LOK ON ZONES (Lokatie_ID);
CREATE UNIQUE INDEX UX_ZONEITEMS_SENSOR ON ZONEITEMS (Zone_ID, SensorNaam_ID);
CREATE INDEX IX_VERKOOPBON_WEEK ON VerkoopBonnen (Lokatie_ID, Jaar, Week);
CREATE UNIQUE INDEX UX_WEEKOPMERKING_WEEK ON WEEKOPMERKING (Lokatie_ID, Jaar, Week);
CREATE INDEX IX_MENUITEMS_GROEP ON SYS_MENUITEMS (Groep_ID);
CREATE INDEX JOidx ON SYS_MENUITEMS (Profiel);
CREATE INDEX IX_SUBMENUITEMS_ITEM ON SYS_SUBMENUITEMS (Sys_MenuGroepen_ID);
CREATE INDEX IX_PROFIELEN_GROEP ON Profielen (ProfielGroep, Item);
CREATE INDEX IX_LOKATIEPROFIEL_GROEP ON LokatieProfiel (Profiel_Groep_ID, Lokatie_ID);
CREATE UNIQUE INDEX UX_SYSTEEMGEGEVENS_KEY ON Systeemgegevens (Type_Gegeven);
CREATE INDEX IX_ERROR_DATUM ON Error_Meldingen (Datum);

CREATE VIEW Q_ZONESENSOR AS
SELECT ZONEITEMS.Zone_ID, ZONEITEMS.SensorStatus, SENSORNAAM.Sensornummer AS SensorNummer,
       SENSORNAAM.Sensornaam, ZONEITEMS.ID, ZONEITEMS.SensorNaam_ID, SENSORNAAM.Lokatie_ID
FROM ZONEITEMS INNER JOIN SENSORNAAM ON ZONEITEMS.SensorNaam_ID = SENSORNAAM.ID;

-- Sums of sensors 1 to 64 only: the recalculation copies positions 1 to 64.
CREATE VIEW Q_Daytotal AS
SELECT LOGHEADER_ID,
       SUM(SENSOR01) AS SENSOR01,
       SUM(SENSOR02) AS SENSOR02,
       SUM(SENSOR03) AS SENSOR03,
       SUM(SENSOR04) AS SENSOR04,
       SUM(SENSOR05) AS SENSOR05,
       SUM(SENSOR06) AS SENSOR06,
       SUM(SENSOR07) AS SENSOR07,
       SUM(SENSOR08) AS SENSOR08,
       SUM(SENSOR09) AS SENSOR09,
       SUM(SENSOR10) AS SENSOR10,
       SUM(SENSOR11) AS SENSOR11,
       SUM(SENSOR12) AS SENSOR12,
       SUM(SENSOR13) AS SENSOR13,
       SUM(SENSOR14) AS SENSOR14,
       SUM(SENSOR15) AS SENSOR15,
       SUM(SENSOR16) AS SENSOR16,
       SUM(SENSOR17) AS SENSOR17,
       SUM(SENSOR18) AS SENSOR18,
       SUM(SENSOR19) AS SENSOR19,
       SUM(SENSOR20) AS SENSOR20,
       SUM(SENSOR21) AS SENSOR21,
       SUM(SENSOR22) AS SENSOR22,
       SUM(SENSOR23) AS SENSOR23,
       SUM(SENSOR24) AS SENSOR24,
       SUM(SENSOR25) AS SENSOR25,
       SUM(SENSOR26) AS SENSOR26,
       SUM(SENSOR27) AS SENSOR27,
       SUM(SENSOR28) AS SENSOR28,
       SUM(SENSOR29) AS SENSOR29,
       SUM(SENSOR30) AS SENSOR30,
       SUM(SENSOR31) AS SENSOR31,
       SUM(SENSOR32) AS SENSOR32,
       SUM(SENSOR33) AS SENSOR33,
       SUM(SENSOR34) AS SENSOR34,
       SUM(SENSOR35) AS SENSOR35,
       SUM(SENSOR36) AS SENSOR36,
       SUM(SENSOR37) AS SENSOR37,
       SUM(SENSOR38) AS SENSOR38,
       SUM(SENSOR39) AS SENSOR39,
       SUM(SENSOR40) AS SENSOR40,
       SUM(SENSOR41) AS SENSOR41,
       SUM(SENSOR42) AS SENSOR42,
       SUM(SENSOR43) AS SENSOR43,
       SUM(SENSOR44) AS SENSOR44,
       SUM(SENSOR45) AS SENSOR45,
       SUM(SENSOR46) AS SENSOR46,
       SUM(SENSOR47) AS SENSOR47,
       SUM(SENSOR48) AS SENSOR48,
       SUM(SENSOR49) AS SENSOR49,
       SUM(SENSOR50) AS SENSOR50,
       SUM(SENSOR51) AS SENSOR51,
       SUM(SENSOR52) AS SENSOR52,
       SUM(SENSOR53) AS SENSOR53,
       SUM(SENSOR54) AS SENSOR54,
       SUM(SENSOR55) AS SENSOR55,
       SUM(SENSOR56) AS SENSOR56,
       SUM(SENSOR57) AS SENSOR57,
       SUM(SENSOR58) AS SENSOR58,
       SUM(SENSOR59) AS SENSOR59,
       SUM(SENSOR60) AS SENSOR60,
       SUM(SENSOR61) AS SENSOR61,
       SUM(SENSOR62) AS SENSOR62,
       SUM(SENSOR63) AS SENSOR63,
       SUM(SENSOR64) AS SENSOR64
FROM LOGREGEL
GROUP BY LOGHEADER_ID;

-- Outer joins keep a series listed when its zone or day selection is gone.
CREATE VIEW Q_SubMenuItems AS
SELECT S.ID, S.Sys_MenuGroepen_ID, S.Lokatie_ID, L.Lokatie, S.Zone_ID, Z.ZoneNaam,
       S.DagSelectie_ID AS Dag_ID, D.AantalDagenTerug, D.NL, D.UK, D.DL, D.FR, D.IT
FROM SYS_SUBMENUITEMS S
     LEFT JOIN LOKATIE L ON L.ID = S.Lokatie_ID
     LEFT JOIN ZONES Z ON Z.ID = S.Zone_ID
     LEFT JOIN Sys_DagSelectie D ON D.ID = S.DagSelectie_ID;

CREATE VIEW Q_SensorPerLokatie AS
SELECT Lokatie_ID, Sensornummer, Sensornaam, Van, Naar, ID AS Kolom_ID
FROM SENSORNAAM;

-- Locations a profile group may read, in the column order of the location lookup.
CREATE VIEW Q_Lokatie AS
SELECT L.Naam, L.Lokatie, L.Code, L.Plaats, P.Profiel_Groep_ID AS Profiel, L.ID AS Kolom_ID
FROM LOKATIE L INNER JOIN LokatieProfiel P ON P.Lokatie_ID = L.ID
WHERE P.sRead = 'Y';

-- Every location with a rights row of the group, readable or not.
CREATE VIEW Q_ALLE_LOKATIES AS
SELECT L.ID, L.Code, L.Lokatie, P.Profiel_Groep_ID AS Profiel
FROM LOKATIE L INNER JOIN LokatieProfiel P ON P.Lokatie_ID = L.ID;

CREATE VIEW Q_Lokatie_Met_Data AS
SELECT L.ID, L.Code, L.Lokatie, COUNT(H.ID) AS Aantal
FROM LOKATIE L INNER JOIN LOGHEADER H ON H.Lokatie_ID = L.ID
GROUP BY L.ID, L.Code, L.Lokatie;

CREATE VIEW Q_Profiel AS
SELECT P.ProfielGroep AS Profiel_Groep_ID, I.PROFIEL_ITEM_ID, I.Profiel_Items,
       I.NL, I.UK, I.DL, I.FR, I.IT, I.Volgnummer, P.Profiel_ID
FROM Profielen P INNER JOIN Profiel_Items I ON I.PROFIEL_ITEM_ID = P.Item;

CREATE VIEW Q_LokatieProfiel AS
SELECT P.Profiel_Groep_ID, P.Lokatie_ID, L.Naam, P.sRead, P.sWrite, P.ID
FROM LokatieProfiel P INNER JOIN LOKATIE L ON L.ID = P.Lokatie_ID;

-- Kolom_ID is the key the lookup list hands back.
CREATE VIEW Q_ProfielGroepen AS
SELECT Groepnaam, Omschrijving, Profiel_Groep_ID, Profiel_Groep_ID AS Kolom_ID
FROM Profielgroep;

CREATE VIEW ZoekError AS
SELECT DISTINCT Datum AS Datum
FROM Error_Meldingen;

-- Datum1 is the day as the number yyyymmdd, compared with an unquoted number.
CREATE VIEW Q_Error_Lijst AS
SELECT Datum, Tijd, Meldnummer, Meldtekst, Module1, Error_ID,
       CAST(to_char(Datum, 'YYYYMMDD') AS integer) AS Datum1
FROM Error_Meldingen;
