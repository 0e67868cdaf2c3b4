-- ZODerira database: the fixed rows of a new installation, run after the creation script.
-- The management user BEHEER gets no password here: the program stores its hash when it creates the database,
-- and a NULL password matches no typed password.

-- View groups, by the ID the view screen dispatches on.
INSERT INTO Sys_Menugroepen (ID, NL, UK, DL, FR, IT) VALUES (1, 'Dag', 'Day', 'Tag', 'Jour', 'Giorno');
INSERT INTO Sys_Menugroepen (ID, NL, UK, DL, FR, IT) VALUES (2, 'Week', 'Week', 'Woche', 'Semaine', 'Settimana');
INSERT INTO Sys_Menugroepen (ID, NL, UK, DL, FR, IT) VALUES (3, 'Maand', 'Month', 'Monat', 'Mois', 'Mese');
INSERT INTO Sys_Menugroepen (ID, NL, UK, DL, FR, IT) VALUES (4, 'Kwartaal', 'Quarter', 'Quartal', 'Trimestre', 'Trimestre');
INSERT INTO Sys_Menugroepen (ID, NL, UK, DL, FR, IT) VALUES (5, 'Jaar', 'Year', 'Jahr', 'Année', 'Anno');

-- Day selections: AantalDagenTerug counts days back in the day group, weeks back in the week group
-- and years back in the month, quarter and year groups, always from the period chosen on screen.
INSERT INTO Sys_DagSelectie (ID, Menu, AantalDagenTerug, NL, UK, DL, FR, IT) VALUES (1, 1, 0, 'Vandaag', 'Today', 'Heute', 'Aujourd''hui', 'Oggi');
INSERT INTO Sys_DagSelectie (ID, Menu, AantalDagenTerug, NL, UK, DL, FR, IT) VALUES (2, 1, 1, 'Gisteren', 'Yesterday', 'Gestern', 'Hier', 'Ieri');
INSERT INTO Sys_DagSelectie (ID, Menu, AantalDagenTerug, NL, UK, DL, FR, IT) VALUES (3, 1, 2, 'Eergisteren', 'Day before yesterday', 'Vorgestern', 'Avant-hier', 'Altro ieri');
INSERT INTO Sys_DagSelectie (ID, Menu, AantalDagenTerug, NL, UK, DL, FR, IT) VALUES (4, 1, 3, '3 dagen terug', '3 days back', 'Vor 3 Tagen', 'Il y a 3 jours', '3 giorni fa');
INSERT INTO Sys_DagSelectie (ID, Menu, AantalDagenTerug, NL, UK, DL, FR, IT) VALUES (5, 1, 4, '4 dagen terug', '4 days back', 'Vor 4 Tagen', 'Il y a 4 jours', '4 giorni fa');
INSERT INTO Sys_DagSelectie (ID, Menu, AantalDagenTerug, NL, UK, DL, FR, IT) VALUES (6, 1, 5, '5 dagen terug', '5 days back', 'Vor 5 Tagen', 'Il y a 5 jours', '5 giorni fa');
INSERT INTO Sys_DagSelectie (ID, Menu, AantalDagenTerug, NL, UK, DL, FR, IT) VALUES (7, 1, 6, '6 dagen terug', '6 days back', 'Vor 6 Tagen', 'Il y a 6 jours', '6 giorni fa');
INSERT INTO Sys_DagSelectie (ID, Menu, AantalDagenTerug, NL, UK, DL, FR, IT) VALUES (8, 1, 7, 'Een week terug', 'A week back', 'Vor einer Woche', 'Il y a une semaine', 'Una settimana fa');
INSERT INTO Sys_DagSelectie (ID, Menu, AantalDagenTerug, NL, UK, DL, FR, IT) VALUES (9, 1, 14, 'Twee weken terug', 'Two weeks back', 'Vor zwei Wochen', 'Il y a deux semaines', 'Due settimane fa');
INSERT INTO Sys_DagSelectie (ID, Menu, AantalDagenTerug, NL, UK, DL, FR, IT) VALUES (10, 1, 21, 'Drie weken terug', 'Three weeks back', 'Vor drei Wochen', 'Il y a trois semaines', 'Tre settimane fa');
INSERT INTO Sys_DagSelectie (ID, Menu, AantalDagenTerug, NL, UK, DL, FR, IT) VALUES (11, 1, 28, 'Vier weken terug', 'Four weeks back', 'Vor vier Wochen', 'Il y a quatre semaines', 'Quattro settimane fa');
-- 364 days back lands on the same weekday a year earlier.
INSERT INTO Sys_DagSelectie (ID, Menu, AantalDagenTerug, NL, UK, DL, FR, IT) VALUES (12, 1, 364, 'Een jaar terug (zelfde weekdag)', 'A year back (same weekday)', 'Vor einem Jahr (gleicher Wochentag)', 'Il y a un an (même jour)', 'Un anno fa (stesso giorno)');
INSERT INTO Sys_DagSelectie (ID, Menu, AantalDagenTerug, NL, UK, DL, FR, IT) VALUES (13, 2, 0, 'Deze week', 'This week', 'Diese Woche', 'Cette semaine', 'Questa settimana');
INSERT INTO Sys_DagSelectie (ID, Menu, AantalDagenTerug, NL, UK, DL, FR, IT) VALUES (14, 2, 1, 'Vorige week', 'Last week', 'Letzte Woche', 'La semaine dernière', 'La settimana scorsa');
INSERT INTO Sys_DagSelectie (ID, Menu, AantalDagenTerug, NL, UK, DL, FR, IT) VALUES (15, 2, 2, 'Twee weken terug', 'Two weeks back', 'Vor zwei Wochen', 'Il y a deux semaines', 'Due settimane fa');
INSERT INTO Sys_DagSelectie (ID, Menu, AantalDagenTerug, NL, UK, DL, FR, IT) VALUES (16, 2, 3, 'Drie weken terug', 'Three weeks back', 'Vor drei Wochen', 'Il y a trois semaines', 'Tre settimane fa');
INSERT INTO Sys_DagSelectie (ID, Menu, AantalDagenTerug, NL, UK, DL, FR, IT) VALUES (17, 2, 4, 'Vier weken terug', 'Four weeks back', 'Vor vier Wochen', 'Il y a quatre semaines', 'Quattro settimane fa');
INSERT INTO Sys_DagSelectie (ID, Menu, AantalDagenTerug, NL, UK, DL, FR, IT) VALUES (18, 2, 52, 'Een jaar terug', 'A year back', 'Vor einem Jahr', 'Il y a un an', 'Un anno fa');
INSERT INTO Sys_DagSelectie (ID, Menu, AantalDagenTerug, NL, UK, DL, FR, IT) VALUES (19, 3, 0, 'Dit jaar', 'This year', 'Dieses Jahr', 'Cette année', 'Quest''anno');
INSERT INTO Sys_DagSelectie (ID, Menu, AantalDagenTerug, NL, UK, DL, FR, IT) VALUES (20, 3, 1, 'Vorig jaar', 'Last year', 'Letztes Jahr', 'L''année dernière', 'L''anno scorso');
INSERT INTO Sys_DagSelectie (ID, Menu, AantalDagenTerug, NL, UK, DL, FR, IT) VALUES (21, 3, 2, 'Twee jaar terug', 'Two years back', 'Vor zwei Jahren', 'Il y a deux ans', 'Due anni fa');
INSERT INTO Sys_DagSelectie (ID, Menu, AantalDagenTerug, NL, UK, DL, FR, IT) VALUES (22, 4, 0, 'Dit jaar', 'This year', 'Dieses Jahr', 'Cette année', 'Quest''anno');
INSERT INTO Sys_DagSelectie (ID, Menu, AantalDagenTerug, NL, UK, DL, FR, IT) VALUES (23, 4, 1, 'Vorig jaar', 'Last year', 'Letztes Jahr', 'L''année dernière', 'L''anno scorso');
INSERT INTO Sys_DagSelectie (ID, Menu, AantalDagenTerug, NL, UK, DL, FR, IT) VALUES (24, 4, 2, 'Twee jaar terug', 'Two years back', 'Vor zwei Jahren', 'Il y a deux ans', 'Due anni fa');
INSERT INTO Sys_DagSelectie (ID, Menu, AantalDagenTerug, NL, UK, DL, FR, IT) VALUES (25, 5, 0, 'Dit jaar', 'This year', 'Dieses Jahr', 'Cette année', 'Quest''anno');
INSERT INTO Sys_DagSelectie (ID, Menu, AantalDagenTerug, NL, UK, DL, FR, IT) VALUES (26, 5, 1, 'Vorig jaar', 'Last year', 'Letztes Jahr', 'L''année dernière', 'L''anno scorso');
INSERT INTO Sys_DagSelectie (ID, Menu, AantalDagenTerug, NL, UK, DL, FR, IT) VALUES (27, 5, 2, 'Twee jaar terug', 'Two years back', 'Vor zwei Jahren', 'Il y a deux ans', 'Due anni fa');

-- Reserved profile groups. Users of groups 1 and 2 keep every menu entry.
INSERT INTO Profielgroep (Profiel_Groep_ID, Groepnaam, Omschrijving) VALUES ('1', 'BEHEER', 'Beheer');
INSERT INTO Profielgroep (Profiel_Groep_ID, Groepnaam, Omschrijving) VALUES ('2', 'SUPERVISOR', 'Supervisor');

INSERT INTO Login (ID, Naam, Functie, Wachtwoord, Profiel, Blokkeer) VALUES ('BEHEER', 'Beheerder', 'Beheer', NULL, '1', '0');

-- Main-window menu entries that rights can be granted for, by control name, in menu order.
-- Every control named mnu... belongs here with captions: one added later without an NL caption
-- would be disabled for restricted groups and never offered to grant.
INSERT INTO Profiel_Items (PROFIEL_ITEM_ID, Profiel_Items, NL, UK, DL, FR, IT, Volgnummer) VALUES ('1', 'mnuOverzicht', 'Overzichten', 'Views', 'Übersichten', 'Aperçus', 'Viste', 10);
INSERT INTO Profiel_Items (PROFIEL_ITEM_ID, Profiel_Items, NL, UK, DL, FR, IT, Volgnummer) VALUES ('2', 'mnuConfiguratie', 'Configuratie', 'Configuration', 'Konfiguration', 'Configuration', 'Configurazione', 20);
INSERT INTO Profiel_Items (PROFIEL_ITEM_ID, Profiel_Items, NL, UK, DL, FR, IT, Volgnummer) VALUES ('3', 'mnuLokaties', 'Lokatie/Sensor definities', 'Location/Sensor definitions', 'Standort/Sensor Definitionen', 'Définitions lieu/capteur', 'Definizioni posizione/sensore', 30);
INSERT INTO Profiel_Items (PROFIEL_ITEM_ID, Profiel_Items, NL, UK, DL, FR, IT, Volgnummer) VALUES ('4', 'mnuOverzichtDefinitie', 'Menu definities', 'Menu definitions', 'Menü Definitionen', 'Définitions de menu', 'Definizioni menu', 40);
INSERT INTO Profiel_Items (PROFIEL_ITEM_ID, Profiel_Items, NL, UK, DL, FR, IT, Volgnummer) VALUES ('5', 'mnuZones', 'Zone definities', 'Zone definitions', 'Zonen Definitionen', 'Définitions de zone', 'Definizioni zona', 50);
INSERT INTO Profiel_Items (PROFIEL_ITEM_ID, Profiel_Items, NL, UK, DL, FR, IT, Volgnummer) VALUES ('6', 'mnuImportDF', 'Import DF files', 'Import DF files', 'DF-Dateien importieren', 'Importer fichiers DF', 'Importa file DF', 60);
INSERT INTO Profiel_Items (PROFIEL_ITEM_ID, Profiel_Items, NL, UK, DL, FR, IT, Volgnummer) VALUES ('7', 'mnuNaarLokatie', 'Naar lokatie', 'To location', 'Zum Standort', 'Vers le lieu', 'Verso posizione', 70);
INSERT INTO Profiel_Items (PROFIEL_ITEM_ID, Profiel_Items, NL, UK, DL, FR, IT, Volgnummer) VALUES ('8', 'mnuSessionLogging', 'Sessie logging', 'Session logging', 'Sitzungsprotokoll', 'Journal de session', 'Registro sessioni', 80);
INSERT INTO Profiel_Items (PROFIEL_ITEM_ID, Profiel_Items, NL, UK, DL, FR, IT, Volgnummer) VALUES ('9', 'mnuConnectPlus', 'Virodiv Udez', 'Virodiv Udez', 'Virodiv Udez', 'Virodiv Udez', 'Virodiv Udez', 90);
INSERT INTO Profiel_Items (PROFIEL_ITEM_ID, Profiel_Items, NL, UK, DL, FR, IT, Volgnummer) VALUES ('10', 'mnuQec', 'Qec', 'Qec', 'Qec', 'Qec', 'Qec', 100);
INSERT INTO Profiel_Items (PROFIEL_ITEM_ID, Profiel_Items, NL, UK, DL, FR, IT, Volgnummer) VALUES ('11', 'mnuAnalyse', 'Analyse', 'Analysis', 'Analyse', 'Analyse', 'Analisi', 110);
INSERT INTO Profiel_Items (PROFIEL_ITEM_ID, Profiel_Items, NL, UK, DL, FR, IT, Volgnummer) VALUES ('12', 'mnuConversie', 'Conversie', 'Conversion', 'Konversion', 'Conversion', 'Conversione', 120);
INSERT INTO Profiel_Items (PROFIEL_ITEM_ID, Profiel_Items, NL, UK, DL, FR, IT, Volgnummer) VALUES ('13', 'mnuInvoerenKopers', 'Invoer bonnen', 'Enter receipts', 'Kassenbons eingeben', 'Saisie des tickets', 'Inserimento scontrini', 130);
INSERT INTO Profiel_Items (PROFIEL_ITEM_ID, Profiel_Items, NL, UK, DL, FR, IT, Volgnummer) VALUES ('14', 'mnuSysteemInstellingen', 'Systeeminstellingen', 'System settings', 'Systemeinstellungen', 'Paramètres système', 'Impostazioni di sistema', 140);
INSERT INTO Profiel_Items (PROFIEL_ITEM_ID, Profiel_Items, NL, UK, DL, FR, IT, Volgnummer) VALUES ('15', 'mnuGebruikers', 'Gebruikers', 'Users', 'Benutzer', 'Utilisateurs', 'Utenti', 150);
INSERT INTO Profiel_Items (PROFIEL_ITEM_ID, Profiel_Items, NL, UK, DL, FR, IT, Volgnummer) VALUES ('16', 'mnuProfielgroepen', 'Profielgroepen', 'Profile groups', 'Profilgruppen', 'Groupes de profils', 'Gruppi di profili', 160);
INSERT INTO Profiel_Items (PROFIEL_ITEM_ID, Profiel_Items, NL, UK, DL, FR, IT, Volgnummer) VALUES ('17', 'mnuProfielItems', 'Profielen', 'Profiles', 'Profile', 'Profils', 'Profili', 170);
INSERT INTO Profiel_Items (PROFIEL_ITEM_ID, Profiel_Items, NL, UK, DL, FR, IT, Volgnummer) VALUES ('18', 'mnuErrorLog', 'Error log', 'Error log', 'Fehlerprotokoll', 'Journal des erreurs', 'Registro errori', 180);
INSERT INTO Profiel_Items (PROFIEL_ITEM_ID, Profiel_Items, NL, UK, DL, FR, IT, Volgnummer) VALUES ('19', 'mnuDatabaseKiezen', 'Database kiezen', 'Choose database', 'Datenbank wählen', 'Choisir la base de données', 'Scegli database', 190);
INSERT INTO Profiel_Items (PROFIEL_ITEM_ID, Profiel_Items, NL, UK, DL, FR, IT, Volgnummer) VALUES ('20', 'mnuDataVerplaatsen', 'Data verplaatsen', 'Move data', 'Daten verschieben', 'Déplacer les données', 'Sposta dati', 200);
INSERT INTO Profiel_Items (PROFIEL_ITEM_ID, Profiel_Items, NL, UK, DL, FR, IT, Volgnummer) VALUES ('21', 'mnuRecalculate', 'Dagtotalen herberekenen', 'Recalculate day totals', 'Tagessummen neu berechnen', 'Recalculer les totaux journaliers', 'Ricalcola totali giornalieri', 210);
INSERT INTO Profiel_Items (PROFIEL_ITEM_ID, Profiel_Items, NL, UK, DL, FR, IT, Volgnummer) VALUES ('22', 'mnuPrinterSetup', 'Printers instellen', 'Setup printers', 'Drucker einrichten', 'Configurer les imprimantes', 'Imposta stampanti', 220);
INSERT INTO Profiel_Items (PROFIEL_ITEM_ID, Profiel_Items, NL, UK, DL, FR, IT, Volgnummer) VALUES ('23', 'mnuPrintenBatch', 'Batch printen', 'Print batch', 'Stapeldruck', 'Impression par lot', 'Stampa in serie', 230);
INSERT INTO Profiel_Items (PROFIEL_ITEM_ID, Profiel_Items, NL, UK, DL, FR, IT, Volgnummer) VALUES ('24', 'mnuAfsluiten', 'Afsluiten', 'Exit', 'Beenden', 'Quitter', 'Esci', 240);
INSERT INTO Profiel_Items (PROFIEL_ITEM_ID, Profiel_Items, NL, UK, DL, FR, IT, Volgnummer) VALUES ('25', 'mnuBewerken', 'Bewerken', 'Edit', 'Bearbeiten', 'Édition', 'Modifica', 250);
INSERT INTO Profiel_Items (PROFIEL_ITEM_ID, Profiel_Items, NL, UK, DL, FR, IT, Volgnummer) VALUES ('26', 'mnuWindows', 'Vensters', 'Windows', 'Fenster', 'Fenêtres', 'Finestre', 260);
INSERT INTO Profiel_Items (PROFIEL_ITEM_ID, Profiel_Items, NL, UK, DL, FR, IT, Volgnummer) VALUES ('27', 'mnuHelp', 'Help', 'Help', 'Hilfe', 'Aide', 'Aiuto', 270);
INSERT INTO Profiel_Items (PROFIEL_ITEM_ID, Profiel_Items, NL, UK, DL, FR, IT, Volgnummer) VALUES ('28', 'mnuAbout', 'Over', 'About', 'Über', 'À propos', 'Informazioni', 280);

-- Settings a new installation starts with. The numeric ones must hold a number or loading the
-- settings stops. Folders depend on the machine and are set by the program that creates the database.
INSERT INTO Systeemgegevens (ID, Type_Gegeven, Instelling) VALUES (1, 'VERSIONNR', '001000000');
INSERT INTO Systeemgegevens (ID, Type_Gegeven, Instelling) VALUES (2, 'SAVE_INTERVAL', '15');
INSERT INTO Systeemgegevens (ID, Type_Gegeven, Instelling) VALUES (3, 'DEFAULTSTARTTIME', '08:00');
INSERT INTO Systeemgegevens (ID, Type_Gegeven, Instelling) VALUES (4, 'DEFAULTSTOPTIME', '22:00');
INSERT INTO Systeemgegevens (ID, Type_Gegeven, Instelling) VALUES (5, 'NAMEDEFAULTZONE', 'Totaal');
INSERT INTO Systeemgegevens (ID, Type_Gegeven, Instelling) VALUES (6, 'LANGUAGE', 'NL');
INSERT INTO Systeemgegevens (ID, Type_Gegeven, Instelling) VALUES (7, 'COM-MODEM', '1');
INSERT INTO Systeemgegevens (ID, Type_Gegeven, Instelling) VALUES (8, 'COM-RS232', '1');
INSERT INTO Systeemgegevens (ID, Type_Gegeven, Instelling) VALUES (9, 'COUNTREPEAT', '2');
INSERT INTO Systeemgegevens (ID, Type_Gegeven, Instelling) VALUES (10, 'REDIAL', '4');
INSERT INTO Systeemgegevens (ID, Type_Gegeven, Instelling) VALUES (11, 'SENSORCOUNT', '64');
INSERT INTO Systeemgegevens (ID, Type_Gegeven, Instelling) VALUES (12, 'SPEAKERVOL', '0');
INSERT INTO Systeemgegevens (ID, Type_Gegeven, Instelling) VALUES (13, 'BLRESET', 'AT*nc9');
INSERT INTO Systeemgegevens (ID, Type_Gegeven, Instelling) VALUES (14, 'EERSTEDAGVDWEEK', '1');
INSERT INTO Systeemgegevens (ID, Type_Gegeven, Instelling) VALUES (15, 'AUTO_IMPORT', '0');
INSERT INTO Systeemgegevens (ID, Type_Gegeven, Instelling) VALUES (16, 'QVZFILE_DELETE', '0');
INSERT INTO Systeemgegevens (ID, Type_Gegeven, Instelling) VALUES (17, 'AUTOLOGON', '0');
INSERT INTO Systeemgegevens (ID, Type_Gegeven, Instelling) VALUES (18, 'CUSTOMREPORT', '0');

-- Next keys to hand out for the tables filled above.
INSERT INTO Volgnummers (Naam, Volgnummer) VALUES ('PROFGID', 3);
INSERT INTO Volgnummers (Naam, Volgnummer) VALUES ('PROFIID', 29);
INSERT INTO Volgnummers (Naam, Volgnummer) VALUES ('SYSTEEMGEGEVENS', 19);
