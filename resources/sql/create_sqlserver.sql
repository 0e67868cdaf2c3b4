-- ZODerira database, Microsoft SQL Server: all tables, indexes and stored queries.

-- Locations. Comport, MinGrens, TimeOffset, Logo and BackupFolder are present from the start,
-- so the checks that add them to older databases find nothing to do.
-- No index or default on AantalSensorSets, AnalyseSensors, Code, File_Ext,
-- Lokatie_In_File or Plaats_In_File: a newer program version ALTERs them.
CREATE TABLE LOKATIE (
    ID int NOT NULL PRIMARY KEY,
    Code nvarchar(10),
    Naam nvarchar(100),
    Lokatie nvarchar(100),
    Adres nvarchar(100),
    Postcode nvarchar(20),
    Plaats nvarchar(100),
    Contactpersoon nvarchar(100),
    Telefoon nvarchar(30),
    Fax nvarchar(30),
    Email nvarchar(100),
    Telefoonnummerlogger nvarchar(30),
    WW nvarchar(255),
    Verbinding nvarchar(1),
    Comport nvarchar(1),
    IPnumber nvarchar(50),
    Portnumber nvarchar(10),
    SubPath nvarchar(255),
    File_Ext nvarchar(10),
    BackupFolder nvarchar(100),
    Lokatie_In_File nvarchar(100),
    Plaats_In_File nvarchar(100),
    AantalSensorSets nvarchar(3),
    MinGrens nvarchar(10),
    Geblokkeerd nvarchar(1),
    Selecteren nvarchar(1),
    AutoStart nvarchar(1),
    Tijdsturen nvarchar(1),
    RemoteDelete nvarchar(1),
    Email1 nvarchar(100),
    Email2 nvarchar(100),
    EmailState1 int,
    EmailState2 int,
    Analyse int,
    AutoAnalyse int,
    AutoBalanceren int,
    AutoCorrectie int,
    Ctmarge nvarchar(10),
    QFmarge nvarchar(10),
    AWeken nvarchar(10),
    AnalyseSensors nvarchar(512),
    TimeOffset int,
    Logo nvarchar(max),
    DatumGewijzigd datetime
);

CREATE TABLE SENSORNAAM (
    ID int NOT NULL PRIMARY KEY,
    Lokatie_ID int,
    Sensornummer int,
    Sensornaam nvarchar(50),
    Van nvarchar(50),
    Naar nvarchar(50),
    DatumGewijzigd datetime
);

CREATE TABLE ZONES (
    ID int NOT NULL PRIMARY KEY,
    Lokatie_ID int,
    ZoneNaam nvarchar(50),
    DatumGewijzigd datetime
);

CREATE TABLE ZONEITEMS (
    ID int NOT NULL PRIMARY KEY,
    Zone_ID int,
    SensorNaam_ID int,
    SensorStatus int,
    DatumGewijzigd datetime
);

-- Count tables: readers address the sensor columns by position, so the leading columns stay first.
CREATE TABLE LOGHEADER (
    ID int NOT NULL PRIMARY KEY,
    Lokatie_ID int,
    Datum datetime,
    Dag int,
    Maand int,
    JaarOrg int,
    Week int,
    Jaar int,
    Dagvdweek int,
    DatumGewijzigd datetime
);

CREATE TABLE LOGREGEL (
    ID int NOT NULL PRIMARY KEY,
    LOGHEADER_ID int,
    Tijd nvarchar(5),
    Cor_Tijd nvarchar(5),
    DatumGewijzigd datetime,
    SENSOR01 int,
    SENSOR02 int,
    SENSOR03 int,
    SENSOR04 int,
    SENSOR05 int,
    SENSOR06 int,
    SENSOR07 int,
    SENSOR08 int,
    SENSOR09 int,
    SENSOR10 int,
    SENSOR11 int,
    SENSOR12 int,
    SENSOR13 int,
    SENSOR14 int,
    SENSOR15 int,
    SENSOR16 int,
    SENSOR17 int,
    SENSOR18 int,
    SENSOR19 int,
    SENSOR20 int,
    SENSOR21 int,
    SENSOR22 int,
    SENSOR23 int,
    SENSOR24 int,
    SENSOR25 int,
    SENSOR26 int,
    SENSOR27 int,
    SENSOR28 int,
    SENSOR29 int,
    SENSOR30 int,
    SENSOR31 int,
    SENSOR32 int,
    SENSOR33 int,
    SENSOR34 int,
    SENSOR35 int,
    SENSOR36 int,
    SENSOR37 int,
    SENSOR38 int,
    SENSOR39 int,
    SENSOR40 int,
    SENSOR41 int,
    SENSOR42 int,
    SENSOR43 int,
    SENSOR44 int,
    SENSOR45 int,
    SENSOR46 int,
    SENSOR47 int,
    SENSOR48 int,
    SENSOR49 int,
    SENSOR50 int,
    SENSOR51 int,
    SENSOR52 int,
    SENSOR53 int,
    SENSOR54 int,
    SENSOR55 int,
    SENSOR56 int,
    SENSOR57 int,
    SENSOR58 int,
    SENSOR59 int,
    SENSOR60 int,
    SENSOR61 int,
    SENSOR62 int,
    SENSOR63 int,
    SENSOR64 int,
    SENSOR65 int
);

CREATE TABLE LOGREGELRUW (
    ID int NOT NULL PRIMARY KEY,
    LOGHEADER_ID int,
    Tijd nvarchar(5),
    Cor_Tijd nvarchar(5),
    DatumGewijzigd datetime,
    SENSOR01 int,
    SENSOR02 int,
    SENSOR03 int,
    SENSOR04 int,
    SENSOR05 int,
    SENSOR06 int,
    SENSOR07 int,
    SENSOR08 int,
    SENSOR09 int,
    SENSOR10 int,
    SENSOR11 int,
    SENSOR12 int,
    SENSOR13 int,
    SENSOR14 int,
    SENSOR15 int,
    SENSOR16 int,
    SENSOR17 int,
    SENSOR18 int,
    SENSOR19 int,
    SENSOR20 int,
    SENSOR21 int,
    SENSOR22 int,
    SENSOR23 int,
    SENSOR24 int,
    SENSOR25 int,
    SENSOR26 int,
    SENSOR27 int,
    SENSOR28 int,
    SENSOR29 int,
    SENSOR30 int,
    SENSOR31 int,
    SENSOR32 int,
    SENSOR33 int,
    SENSOR34 int,
    SENSOR35 int,
    SENSOR36 int,
    SENSOR37 int,
    SENSOR38 int,
    SENSOR39 int,
    SENSOR40 int,
    SENSOR41 int,
    SENSOR42 int,
    SENSOR43 int,
    SENSOR44 int,
    SENSOR45 int,
    SENSOR46 int,
    SENSOR47 int,
    SENSOR48 int,
    SENSOR49 int,
    SENSOR50 int,
    SENSOR51 int,
    SENSOR52 int,
    SENSOR53 int,
    SENSOR54 int,
    SENSOR55 int,
    SENSOR56 int,
    SENSOR57 int,
    SENSOR58 int,
    SENSOR59 int,
    SENSOR60 int,
    SENSOR61 int,
    SENSOR62 int,
    SENSOR63 int,
    SENSOR64 int,
    SENSOR65 int
);

CREATE TABLE LOGREGELTOTAL (
    LOGHEADER_ID int NOT NULL PRIMARY KEY,
    SENSOR01 int,
    SENSOR02 int,
    SENSOR03 int,
    SENSOR04 int,
    SENSOR05 int,
    SENSOR06 int,
    SENSOR07 int,
    SENSOR08 int,
    SENSOR09 int,
    SENSOR10 int,
    SENSOR11 int,
    SENSOR12 int,
    SENSOR13 int,
    SENSOR14 int,
    SENSOR15 int,
    SENSOR16 int,
    SENSOR17 int,
    SENSOR18 int,
    SENSOR19 int,
    SENSOR20 int,
    SENSOR21 int,
    SENSOR22 int,
    SENSOR23 int,
    SENSOR24 int,
    SENSOR25 int,
    SENSOR26 int,
    SENSOR27 int,
    SENSOR28 int,
    SENSOR29 int,
    SENSOR30 int,
    SENSOR31 int,
    SENSOR32 int,
    SENSOR33 int,
    SENSOR34 int,
    SENSOR35 int,
    SENSOR36 int,
    SENSOR37 int,
    SENSOR38 int,
    SENSOR39 int,
    SENSOR40 int,
    SENSOR41 int,
    SENSOR42 int,
    SENSOR43 int,
    SENSOR44 int,
    SENSOR45 int,
    SENSOR46 int,
    SENSOR47 int,
    SENSOR48 int,
    SENSOR49 int,
    SENSOR50 int,
    SENSOR51 int,
    SENSOR52 int,
    SENSOR53 int,
    SENSOR54 int,
    SENSOR55 int,
    SENSOR56 int,
    SENSOR57 int,
    SENSOR58 int,
    SENSOR59 int,
    SENSOR60 int,
    SENSOR61 int,
    SENSOR62 int,
    SENSOR63 int,
    SENSOR64 int,
    SENSOR65 int
);

CREATE TABLE LOGREGELCORRECTION (
    LOGHEADER_ID int NOT NULL PRIMARY KEY,
    SENSOR01 int,
    SENSOR02 int,
    SENSOR03 int,
    SENSOR04 int,
    SENSOR05 int,
    SENSOR06 int,
    SENSOR07 int,
    SENSOR08 int,
    SENSOR09 int,
    SENSOR10 int,
    SENSOR11 int,
    SENSOR12 int,
    SENSOR13 int,
    SENSOR14 int,
    SENSOR15 int,
    SENSOR16 int,
    SENSOR17 int,
    SENSOR18 int,
    SENSOR19 int,
    SENSOR20 int,
    SENSOR21 int,
    SENSOR22 int,
    SENSOR23 int,
    SENSOR24 int,
    SENSOR25 int,
    SENSOR26 int,
    SENSOR27 int,
    SENSOR28 int,
    SENSOR29 int,
    SENSOR30 int,
    SENSOR31 int,
    SENSOR32 int,
    SENSOR33 int,
    SENSOR34 int,
    SENSOR35 int,
    SENSOR36 int,
    SENSOR37 int,
    SENSOR38 int,
    SENSOR39 int,
    SENSOR40 int,
    SENSOR41 int,
    SENSOR42 int,
    SENSOR43 int,
    SENSOR44 int,
    SENSOR45 int,
    SENSOR46 int,
    SENSOR47 int,
    SENSOR48 int,
    SENSOR49 int,
    SENSOR50 int,
    SENSOR51 int,
    SENSOR52 int,
    SENSOR53 int,
    SENSOR54 int,
    SENSOR55 int,
    SENSOR56 int,
    SENSOR57 int,
    SENSOR58 int,
    SENSOR59 int,
    SENSOR60 int,
    SENSOR61 int,
    SENSOR62 int,
    SENSOR63 int,
    SENSOR64 int,
    SENSOR65 int
);

CREATE TABLE LOGHISTORY (
    ID int NOT NULL PRIMARY KEY,
    Locatie_ID int,
    DVDW int,
    Datum datetime,
    DatumGewijzigd datetime,
    SENSOR01 decimal(5,3),
    SENSOR02 decimal(5,3),
    SENSOR03 decimal(5,3),
    SENSOR04 decimal(5,3),
    SENSOR05 decimal(5,3),
    SENSOR06 decimal(5,3),
    SENSOR07 decimal(5,3),
    SENSOR08 decimal(5,3),
    SENSOR09 decimal(5,3),
    SENSOR10 decimal(5,3),
    SENSOR11 decimal(5,3),
    SENSOR12 decimal(5,3),
    SENSOR13 decimal(5,3),
    SENSOR14 decimal(5,3),
    SENSOR15 decimal(5,3),
    SENSOR16 decimal(5,3),
    SENSOR17 decimal(5,3),
    SENSOR18 decimal(5,3),
    SENSOR19 decimal(5,3),
    SENSOR20 decimal(5,3),
    SENSOR21 decimal(5,3),
    SENSOR22 decimal(5,3),
    SENSOR23 decimal(5,3),
    SENSOR24 decimal(5,3),
    SENSOR25 decimal(5,3),
    SENSOR26 decimal(5,3),
    SENSOR27 decimal(5,3),
    SENSOR28 decimal(5,3),
    SENSOR29 decimal(5,3),
    SENSOR30 decimal(5,3),
    SENSOR31 decimal(5,3),
    SENSOR32 decimal(5,3),
    SENSOR33 decimal(5,3),
    SENSOR34 decimal(5,3),
    SENSOR35 decimal(5,3),
    SENSOR36 decimal(5,3),
    SENSOR37 decimal(5,3),
    SENSOR38 decimal(5,3),
    SENSOR39 decimal(5,3),
    SENSOR40 decimal(5,3),
    SENSOR41 decimal(5,3),
    SENSOR42 decimal(5,3),
    SENSOR43 decimal(5,3),
    SENSOR44 decimal(5,3),
    SENSOR45 decimal(5,3),
    SENSOR46 decimal(5,3),
    SENSOR47 decimal(5,3),
    SENSOR48 decimal(5,3),
    SENSOR49 decimal(5,3),
    SENSOR50 decimal(5,3),
    SENSOR51 decimal(5,3),
    SENSOR52 decimal(5,3),
    SENSOR53 decimal(5,3),
    SENSOR54 decimal(5,3),
    SENSOR55 decimal(5,3),
    SENSOR56 decimal(5,3),
    SENSOR57 decimal(5,3),
    SENSOR58 decimal(5,3),
    SENSOR59 decimal(5,3),
    SENSOR60 decimal(5,3),
    SENSOR61 decimal(5,3),
    SENSOR62 decimal(5,3),
    SENSOR63 decimal(5,3),
    SENSOR64 decimal(5,3),
    SENSOR65 decimal(5,3)
);

-- Sales receipts and week remarks.
CREATE TABLE VerkoopBonnen (
    ID int NOT NULL PRIMARY KEY,
    Lokatie_ID int,
    Jaar int,
    Week int,
    Tijd nvarchar(5),
    D1 int,
    D2 int,
    D3 int,
    D4 int,
    D5 int,
    D6 int,
    D7 int,
    DatumGewijzigd datetime
);

CREATE TABLE WEEKOPMERKING (
    ID int NOT NULL PRIMARY KEY,
    Lokatie_ID int,
    Jaar int,
    Week int,
    Opmerking nvarchar(255)
);

-- View menus.
CREATE TABLE Sys_Menugroepen (
    ID int NOT NULL PRIMARY KEY,
    NL nvarchar(50),
    UK nvarchar(50),
    DL nvarchar(50),
    FR nvarchar(50),
    IT nvarchar(50)
);

CREATE TABLE SYS_MENUITEMS (
    ID int NOT NULL PRIMARY KEY,
    Groep_ID int,
    Omschrijving nvarchar(50),
    Icoon int,
    Starttijd nvarchar(5),
    Eindtijd nvarchar(5),
    Gebruiker nvarchar(50),
    Profiel nvarchar(10),
    DatumGewijzigd datetime
);

CREATE TABLE SYS_SUBMENUITEMS (
    ID int NOT NULL PRIMARY KEY,
    Sys_MenuGroepen_ID int,
    Lokatie_ID int,
    Zone_ID int,
    DagSelectie_ID int,
    DatumGewijzigd datetime
);

CREATE TABLE Sys_DagSelectie (
    ID int NOT NULL PRIMARY KEY,
    Menu int,
    AantalDagenTerug int,
    NL nvarchar(50),
    UK nvarchar(50),
    DL nvarchar(50),
    FR nvarchar(50),
    IT nvarchar(50)
);

-- Users and rights.
CREATE TABLE Login (
    ID nvarchar(50) NOT NULL PRIMARY KEY,
    Naam nvarchar(50),
    Functie nvarchar(50),
    Wachtwoord nvarchar(255),
    Profiel nvarchar(10),
    Blokkeer nvarchar(1)
);

CREATE TABLE Profielgroep (
    Profiel_Groep_ID nvarchar(10) NOT NULL PRIMARY KEY,
    Groepnaam nvarchar(50),
    Omschrijving nvarchar(50)
);

CREATE TABLE Profiel_Items (
    PROFIEL_ITEM_ID nvarchar(10) NOT NULL PRIMARY KEY,
    Profiel_Items nvarchar(50),
    NL nvarchar(100),
    UK nvarchar(100),
    DL nvarchar(100),
    FR nvarchar(100),
    IT nvarchar(100),
    Volgnummer int
);

CREATE TABLE Profielen (
    Profiel_ID nvarchar(10) NOT NULL PRIMARY KEY,
    ProfielGroep nvarchar(10),
    Item nvarchar(10)
);

CREATE TABLE LokatieProfiel (
    ID int NOT NULL PRIMARY KEY,
    Profiel_Groep_ID nvarchar(10),
    Lokatie_ID int,
    sRead nvarchar(1),
    sWrite nvarchar(1)
);

-- System tables.
CREATE TABLE Systeemgegevens (
    ID int NOT NULL PRIMARY KEY,
    Type_Gegeven nvarchar(50),
    Instelling nvarchar(4000)
);

CREATE TABLE Volgnummers (
    Naam nvarchar(50) NOT NULL PRIMARY KEY,
    Volgnummer int,
    LaatstGebruikt datetime
);

CREATE TABLE Error_Meldingen (
    Error_ID int NOT NULL PRIMARY KEY,
    Meldnummer int,
    Meldtekst nvarchar(4000),
    Module1 nvarchar(100),
    Datum datetime,
    Tijd nvarchar(5)
);

-- Kept for the start-up check, which creates it when missing.
CREATE TABLE ERRORLOG (
    ID int NOT NULL CONSTRAINT PK_ERRORLOG PRIMARY KEY,
    DATETIME datetime NULL,
    PRIORITY int NULL CONSTRAINT DF_ERRORLOG_PRIORITY DEFAULT (0),
    DESCRIPTION varchar(255) NULL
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
SELECT DISTINCT DATEADD(day, DATEDIFF(day, 0, Datum), 0) AS Datum
FROM Error_Meldingen;

-- Datum1 is the day as the number yyyymmdd, compared with an unquoted number.
CREATE VIEW Q_Error_Lijst AS
SELECT Datum, Tijd, Meldnummer, Meldtekst, Module1, Error_ID,
       CAST(CONVERT(char(8), Datum, 112) AS int) AS Datum1
FROM Error_Meldingen;
