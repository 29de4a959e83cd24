#!/usr/bin/env python3
"""Fills the English and German translation files from the table below and the
translations_<area>.py modules beside this file (each holds a table T of the same form).

Run after lupdate has refreshed the .ts files from every folder of tarvo/:
    cmake --build build --target update_translations
    python3 resources/translations/fill_translations.py
"""
import importlib
import os
import sys
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))

# Slovak source -> (English, German)
T = {
    "Program Tarvo sa nepodarilo spustiť": ("Tarvo could not be started", "Tarvo konnte nicht gestartet werden"),
    "Ukončiť": ("Quit", "Beenden"),
    "Správa služieb nie je na tomto počítači dostupná (systemctl sa nenašiel).":
        ("Service control is not available on this computer (systemctl not found).",
         "Die Dienstverwaltung ist auf diesem Rechner nicht verfügbar (systemctl nicht gefunden)."),
    "Príkaz správy služieb neodpovedal včas.": ("The service control command did not answer in time.",
                                                 "Der Befehl der Dienstverwaltung hat nicht rechtzeitig geantwortet."),
    "toggle": ("toggle", "umschalten"),
    "Evidencia dochádzky": ("Time and attendance", "Zeiterfassung"),
    "Domov": ("Home", "Start"),
    "Mesačný prehľad": ("Monthly overview", "Monatsübersicht"),
    "Plánovanie zmien": ("Shift planning", "Schichtplanung"),
    "Záznamy priechodov": ("Passage records", "Durchgangsprotokoll"),
    "Uzávierka": ("Month closure", "Monatsabschluss"),
    "Časové zóny": ("Time zones", "Zeitzonen"),
    "Priradenie časových zón": ("Time-zone assignment", "Zeitzonenzuordnung"),
    "Prehľady": ("Overviews", "Übersichten"),
    "Zamestnanci": ("Employees", "Mitarbeiter"),
    "Administrátori": ("Administrators", "Administratoren"),
    "Prerušenia": ("Interruptions", "Unterbrechungen"),
    "Skupiny a zmeny": ("Groups and shifts", "Gruppen und Schichten"),
    "Terminály": ("Terminals", "Terminals"),
    "Pobočky (staré)": ("Branches (old)", "Filialen (alt)"),
    "Sviatky": ("Holidays", "Feiertage"),
    "Fondy": ("Funds", "Zeitkonten"),
    "Pobočky": ("Branches", "Filialen"),
    "Nastavenia": ("Settings", "Einstellungen"),
    "Podpora a informácie": ("Support and info", "Support und Info"),
    "Režim prevádzky programu Tarvo": ("Operating mode of Tarvo", "Betriebsmodus von Tarvo"),
    "Aktuálne prihlásený používateľ (administrátor)": ("Logged-in user (administrator)",
                                                      "Angemeldeter Benutzer (Administrator)"),
    "Predvolený vzhľad": ("Default look", "Standarddarstellung"),
    "Vzhľad Tarvo": ("Tarvo look", "Tarvo-Darstellung"),
    "Tmavooranžový vzhľad": ("Dark orange look", "Dunkelorange Darstellung"),
    "Slovensky": ("Slovak", "Slowakisch"),
    "English": ("English", "Englisch"),
    "Deutsch": ("German", "Deutsch"),
    "Zobraziť/skryť menu": ("Show/hide menu", "Menü ein-/ausblenden"),
    "Systém": ("System", "System"),
    "Dochádzka": ("Attendance", "Anwesenheit"),
    "Prístupový systém": ("Access system", "Zutrittssystem"),
    "Zoznamy": ("Lists", "Listen"),
    "Pomoc": ("Help", "Hilfe"),
    "Overujem konfiguráciu..": ("Checking the configuration..", "Konfiguration wird geprüft.."),
    "Databázový driver sa nepodarilo nainicializovať, skontrolujte inštaláciu programu!":
        ("The database driver could not be initialised, check the installation!",
         "Der Datenbanktreiber konnte nicht initialisiert werden, prüfen Sie die Installation!"),
    "Pripojenie k datábáze TARVODB (server : databáza)": ("Connection to the TARVODB database (server : database)",
                                                         "Verbindung zur Datenbank TARVODB (Server : Datenbank)"),
    "Prebieha aktualizácia databázy, alebo je zapnutý režim údržby servera - program bude ukončený!":
        ("The database is being updated or the server is in maintenance mode - the program will end!",
         "Die Datenbank wird aktualisiert oder der Server ist im Wartungsmodus - das Programm wird beendet!"),
    "Prebieha aktualizácia databázy, alebo je zapnutý režim údržby servera - program bude ukončený!\n\n"
    "Chvíľu počkajte a potom spustiťe Tarvo znova.\n"
    "Ak tento stav pretrváva dlhší čas, kontaktujte správcu dochádzkového servera%1":
        ("The database is being updated or the server is in maintenance mode - the program will end!\n\n"
         "Wait a while and then start Tarvo again.\nIf this lasts longer, contact the administrator of the attendance server%1",
         "Die Datenbank wird aktualisiert oder der Server ist im Wartungsmodus - das Programm wird beendet!\n\n"
         "Warten Sie eine Weile und starten Sie Tarvo dann erneut.\n"
         "Dauert dieser Zustand länger, wenden Sie sich an den Verwalter des Zeiterfassungsservers%1"),
    "Prihlásenie nebolo úspešné - program sa ukončí!": ("Login failed - the program will end!",
                                                       "Anmeldung fehlgeschlagen - das Programm wird beendet!"),
    "Prihlásenie úspešné, prihlásený: %1": ("Login successful, logged in: %1", "Anmeldung erfolgreich, angemeldet: %1"),
    "núdzový režim!": ("emergency mode!", "Notbetrieb!"),
    "Pripájam sa k databáze, čakajte..": ("Connecting to the database, please wait..",
                                          "Verbindung zur Datenbank wird hergestellt, bitte warten.."),
    "Nepodarilo sa pripojiť k databáze, SQL chyba: %1": ("Could not connect to the database, SQL error: %1",
                                                        "Keine Verbindung zur Datenbank, SQL-Fehler: %1"),
    "Pripojenie k databáze prebehlo úspešne": ("Connected to the database", "Mit der Datenbank verbunden"),
    "Nepodarilo sa pripojiť k databáze (host: %1, port: %3)!\nProblém: \n%2":
        ("Could not connect to the database (host: %1, port: %3)!\nProblem: \n%2",
         "Keine Verbindung zur Datenbank (Host: %1, Port: %3)!\nProblem: \n%2"),
    "Nepodarilo sa pripojiť k databáze - bol dosiahnutý maximálny limit spojení k serveru!":
        ("Could not connect to the database - the server's connection limit has been reached!",
         "Keine Verbindung zur Datenbank - die maximale Anzahl der Verbindungen zum Server ist erreicht!"),
    "Nepodarilo sa pripojiť k databáze!\nPopis problému: \n%1!":
        ("Could not connect to the database!\nProblem: \n%1!", "Keine Verbindung zur Datenbank!\nProblem: \n%1!"),
    "Pokúsiť sa o pripojenie znova?": ("Try to connect again?", "Erneut verbinden?"),
    "Databáza je zastaralá - nie je možné spustiť Tarvo v. %1 nad databázou v. %2!":
        ("The database is outdated - Tarvo %1 cannot run on database version %2!",
         "Die Datenbank ist veraltet - Tarvo %1 kann nicht mit der Datenbankversion %2 laufen!"),
    "Databáza je nekonzistentná!": ("The database is inconsistent!", "Die Datenbank ist inkonsistent!"),
    "Databáza je zastaralá (potrebná verzia databázy %1)!": ("The database is outdated (database version %1 is needed)!",
                                                            "Die Datenbank ist veraltet (benötigt wird Version %1)!"),
    "Databáza nie je konzistentná!": ("The database is not consistent!", "Die Datenbank ist nicht konsistent!"),
    "Nepodarilo sa overiť časovú zónu!": ("The time zone could not be verified!", "Die Zeitzone konnte nicht geprüft werden!"),
    "Čas na vašom počítači sa príliš líši od času na serveri!<br />\nSkontrolujte nastavenia času (časová zóna musí byť rovnaká)":
        ("The time on your computer differs too much from the server's!<br />\nCheck the time settings (the time zone must be the same)",
         "Die Uhrzeit Ihres Rechners weicht zu stark von der des Servers ab!<br />\nPrüfen Sie die Zeiteinstellungen (die Zeitzone muss gleich sein)"),
    "Databáza je určená k novšej verzii programu Tarvo (%1)!": ("The database belongs to a newer version of Tarvo (%1)!",
                                                               "Die Datenbank gehört zu einer neueren Tarvo-Version (%1)!"),
    "<b>Nie je zaručená správna funkčnosť Tarvo a preto je odporúčané program ukončiť!</b><br /><br />"
    "<b>Ukončiť program Tarvo?</b><ul><li>Stlačením \"Áno\" sa program zatvorí</li>"
    "<li>Stlačením \"Nie\" sa spustí v núdzovom režime</li></ul>":
        ("<b>Tarvo may not work correctly, so ending the program is recommended!</b><br /><br />"
         "<b>End Tarvo?</b><ul><li>\"Yes\" closes the program</li><li>\"No\" starts it in emergency mode</li></ul>",
         "<b>Die korrekte Funktion von Tarvo ist nicht gewährleistet, daher wird empfohlen, das Programm zu beenden!</b><br /><br />"
         "<b>Tarvo beenden?</b><ul><li>\"Ja\" schließt das Programm</li><li>\"Nein\" startet es im Notbetrieb</li></ul>"),
    "Tarvo - problém s databázou": ("Tarvo - database problem", "Tarvo - Datenbankproblem"),
    "Vytváram databázovú schému..": ("Creating the database schema..", "Datenbankschema wird angelegt.."),
    "Databázové migrácie sa nepodarilo aplikovať!": ("The database migrations could not be applied!",
                                                    "Die Datenbankmigrationen konnten nicht angewendet werden!"),
    "Databázové migrácie (%1) boli aplikované": ("Database migrations (%1) applied", "Datenbankmigrationen (%1) angewendet"),
    "Aplikujem databázové migrácie (%1)..": ("Applying database migrations (%1)..", "Datenbankmigrationen (%1) werden angewendet.."),
    "Spúšťa sa inicializácia služieb": ("Setting up the services", "Dienste werden eingerichtet"),
    "Na zobrazenie tohto modulu nemáte dostatočné oprávnenia!": ("You are not allowed to open this module!",
                                                                 "Sie haben keine Berechtigung für dieses Modul!"),
    "Kalvet plugin sa nepodarilo načítať - funkcionalita spojená s výpočtom dochádzky a fondami nebude dostupná!":
        ("The Kalvet plug-in could not be loaded - attendance calculation and funds will not be available!",
         "Das Kalvet-Plug-in konnte nicht geladen werden - Anwesenheitsberechnung und Zeitkonten sind nicht verfügbar!"),
    "Prepočítavam dochádzku, prosím čakajte...": ("Recalculating attendance, please wait...",
                                                 "Anwesenheit wird neu berechnet, bitte warten..."),
    "Prepočítavam dochádzku, prosím čakajte... (zamestnancov:  %1)": ("Recalculating attendance, please wait... (employees:  %1)",
                                                                     "Anwesenheit wird neu berechnet, bitte warten... (Mitarbeiter:  %1)"),
    "Prepočítavam dochádzku (%1/%2), prosím čakajte...": ("Recalculating attendance (%1/%2), please wait...",
                                                         "Anwesenheit wird neu berechnet (%1/%2), bitte warten..."),
    "Dochádzka bola prepočítaná": ("Attendance recalculated", "Anwesenheit neu berechnet"),
    "Dochádzku sa nepodarilo prepočítať - čas na pripojenie k dochádzkovému serveru vypršal!":
        ("Attendance could not be recalculated - the connection to the attendance server timed out!",
         "Anwesenheit konnte nicht berechnet werden - Zeitüberschreitung bei der Verbindung zum Zeiterfassungsserver!"),
    "Dochádzku sa nepodarilo prepočítať - pri komunikácii s dochádzkovým serverom došlo k chybe (%1)!":
        ("Attendance could not be recalculated - communication with the attendance server failed (%1)!",
         "Anwesenheit konnte nicht berechnet werden - Fehler bei der Kommunikation mit dem Zeiterfassungsserver (%1)!"),
    "Stav služby Virto: nezámy": ("Virto service: unknown", "Dienst Virto: unbekannt"),
    "Stav služby Virto: manuálne zastavená od %1": ("Virto service: stopped by hand since %1", "Dienst Virto: manuell angehalten seit %1"),
    "Stav služby Virto: neaktívna (posledná aktivita %1)": ("Virto service: inactive (last activity %1)",
                                                           "Dienst Virto: inaktiv (letzte Aktivität %1)"),
    "Stav služby Virto: aktívna (posledná aktivita %1)": ("Virto service: active (last activity %1)",
                                                         "Dienst Virto: aktiv (letzte Aktivität %1)"),
    "Spojenie s databázou bolo úspešne obnovené": ("The database connection has been restored",
                                                  "Die Datenbankverbindung wurde wiederhergestellt"),
    "Chyba spojenia s databázovým serverom [%1]: %2": ("Database server connection error [%1]: %2",
                                                      "Verbindungsfehler zum Datenbankserver [%1]: %2"),
    "Spojenie s databázovým serverom bolo stratené!": ("The connection to the database server was lost!",
                                                      "Die Verbindung zum Datenbankserver wurde unterbrochen!"),
    "Tarvo - spojenie s databázou stratené": ("Tarvo - database connection lost", "Tarvo - Datenbankverbindung unterbrochen"),
    "Spojenie s databázou bolo stratené, mám sa pokúsiť obnoviť spojenie?":
        ("The database connection was lost, should I try to restore it?",
         "Die Datenbankverbindung wurde unterbrochen, soll sie wiederhergestellt werden?"),
    "Obnovujem spojenie s databázou..": ("Restoring the database connection..", "Datenbankverbindung wird wiederhergestellt.."),
    "Spojenie s databázou sa nepodarilo obnoviť!": ("The database connection could not be restored!",
                                                   "Die Datenbankverbindung konnte nicht wiederhergestellt werden!"),
    "Spojenie s databázou sa nepodarilo obnoviť!\n\nMám sa znova pokúsiť obnoviť spojenie?":
        ("The database connection could not be restored!\n\nShould I try again?",
         "Die Datenbankverbindung konnte nicht wiederhergestellt werden!\n\nErneut versuchen?"),
    "Tarvo - ovládač databázy zlyhal": ("Tarvo - database driver failed", "Tarvo - Datenbanktreiber ausgefallen"),
    "<p>Data nemôžu byť zobrazené, pretože zlyhal ovládač databázy - tento problém sa dá vyriešiť pravdepodobne len "
    "preinštalovaním programu Tarvo!</p><p><b>Ukončit Tarvo?</b></p>":
        ("<p>Data cannot be shown because the database driver failed - reinstalling Tarvo is probably the only remedy!</p>"
         "<p><b>End Tarvo?</b></p>",
         "<p>Daten können nicht angezeigt werden, da der Datenbanktreiber ausgefallen ist - vermutlich hilft nur eine "
         "Neuinstallation von Tarvo!</p><p><b>Tarvo beenden?</b></p>"),
    "Neočakávaná chyba pripojenia k databázovému serveru - aplikácia Tarvo bude ukončená!":
        ("Unexpected database server connection error - Tarvo will end!",
         "Unerwarteter Verbindungsfehler zum Datenbankserver - Tarvo wird beendet!"),
    "Tento modul nie je v tejto verzii programu Tarvo dostupný.": ("This module is not available in this version of Tarvo.",
                                                                   "Dieses Modul ist in dieser Tarvo-Version nicht verfügbar."),
    # The login, password and administrator dialogs, the information screen, the home cards.
    "blokovaný": ("blocked", "gesperrt"),
    "len zobraziť": ("view only", "nur anzeigen"),
    "plný": ("full", "voll"),
    "ID": ("ID", "ID"),
    "Login": ("Login", "Login"),
    "Meno": ("Name", "Name"),
    "E-mail": ("E-mail", "E-Mail"),
    "Heslo": ("Password", "Passwort"),
    "Prístup": ("Access", "Zugriff"),
    "Token": ("Token", "Token"),
    "bez hesla": ("no password", "ohne Passwort"),
    "Osobné číslo zamestnanca": ("Employee's personal number", "Personalnummer des Mitarbeiters"),
    "Zamestnanec": ("Employee", "Mitarbeiter"),
    "Skupina": ("Group", "Gruppe"),
    "Schvaľovať žiadanky a dostávať e-mailové upozornenia o nich pre daného zamestnanca":
        ("Approve requests of this employee and receive e-mail notices about them",
         "Anträge dieses Mitarbeiters genehmigen und E-Mail-Benachrichtigungen dazu erhalten"),
    "Žiadanky": ("Requests", "Anträge"),
    "Číselné označenie strediska": ("Number of the cost centre", "Nummer der Kostenstelle"),
    "Názov": ("Name", "Bezeichnung"),
    "99000": ("99000", "99000"),
    "neuznané": ("not accepted", "nicht anerkannt"),
    "zaokrúhlenie": ("rounding", "Rundung"),
    "penalizácia": ("penalty", "Abzug"),
    "posun": ("shift", "Verschiebung"),
    "POH = Pohotovosť": ("POH = On call", "POH = Bereitschaft"),
    "Upraviť administrátora": ("Edit administrator", "Administrator bearbeiten"),
    "Prihlasovacie meno:": ("Login name:", "Anmeldename:"),
    "minimálne 4 znaky": ("at least 4 characters", "mindestens 4 Zeichen"),
    "Celé meno:": ("Full name:", "Vollständiger Name:"),
    "Meno a priezvisko": ("First and last name", "Vor- und Nachname"),
    "E-mail:": ("E-mail:", "E-Mail:"),
    "povinné pole!": ("required field!", "Pflichtfeld!"),
    "Heslo:": ("Password:", "Passwort:"),
    "Prístup:": ("Access:", "Zugriff:"),
    "?": ("?", "?"),
    "Osobné číslo:": ("Personal number:", "Personalnummer:"),
    "Osobné číslo administrátora, ktoré má ako zamestnanec (ID zamestnanca)":
        ("The administrator's personal number as an employee (employee ID)",
         "Personalnummer des Administrators als Mitarbeiter (Mitarbeiter-ID)"),
    "API token:": ("API token:", "API-Token:"),
    "Zobraziť / skryť API token": ("Show / hide the API token", "API-Token anzeigen / verbergen"),
    "...": ("...", "..."),
    "Vygenerovať nový API token": ("Generate a new API token", "Neues API-Token erzeugen"),
    "Oprávnenia:": ("Permissions:", "Berechtigungen:"),
    "DOMOV": ("HOME", "START"),
    "DOCHÁDZKA": ("ATTENDANCE", "ANWESENHEIT"),
    "Úroveň uzatvárania dochádzky": ("Attendance closure level", "Stufe des Anwesenheitsabschlusses"),
    "žiadne": ("none", "keine"),
    "kontrola": ("check", "Prüfung"),
    "schválenie": ("approval", "Genehmigung"),
    "zamknutie": ("lock", "Sperre"),
    "PRÍSTUPOVÝ SYSTÉM - časové zóny": ("ACCESS SYSTEM - time zones", "ZUTRITTSSYSTEM - Zeitzonen"),
    "STRAVA": ("CATERING", "VERPFLEGUNG"),
    "PREHĽADY": ("OVERVIEWS", "ÜBERSICHTEN"),
    "ZOZNAMY": ("LISTS", "LISTEN"),
    "NASTAVENIA": ("SETTINGS", "EINSTELLUNGEN"),
    "PODPORA + INFO": ("SUPPORT + INFO", "SUPPORT + INFO"),
    "Začíname": ("Getting started", "Erste Schritte"),
    "Zmazať": ("Delete", "Löschen"),
    "Zavrie okno bez uloženia zmien": ("Closes the window without saving the changes",
                                       "Schließt das Fenster, ohne die Änderungen zu speichern"),
    "Zrušiť": ("Cancel", "Abbrechen"),
    "Uloží zmeny a zavrie okno": ("Saves the changes and closes the window",
                                  "Speichert die Änderungen und schließt das Fenster"),
    "Uložiť": ("Save", "Speichern"),
    "Upraviť informácie": ("Edit information", "Angaben bearbeiten"),
    "uložený (skrytý)": ("saved (hidden)", "gespeichert (verborgen)"),
    "Obnoviť": ("Restore", "Wiederherstellen"),
    "Pridať admina": ("Add administrator", "Administrator hinzufügen"),
    "Naozaj vygenerovať nový API token?": ("Really generate a new API token?", "Wirklich ein neues API-Token erzeugen?"),
    "Token si zapíšte - po uložení sa už nedá zobraziť.": ("Write the token down - once saved it cannot be shown again.",
        "Notieren Sie das Token - nach dem Speichern kann es nicht mehr angezeigt werden."),
    "Na túto zmenu nemáte oprávnenie.": ("You are not allowed to make this change.",
                                          "Sie sind für diese Änderung nicht berechtigt."),
    "Zadajte platnú e-mailovú adresu!": ("Enter a valid e-mail address!", "Geben Sie eine gültige E-Mail-Adresse ein!"),
    "Administrátor s rovnakým prihlasovacím menom, e-mailovou adresou, alebo API tokenom už existuje - tieto údaje musia byť jedinečné!":
        ("An administrator with the same login name, e-mail address or API token already exists - these must be unique!",
         "Ein Administrator mit demselben Anmeldenamen, derselben E-Mail-Adresse oder demselben API-Token existiert bereits - diese Angaben müssen eindeutig sein!"),
    "Nepodarilo sa zapísať údaje do databázy!\n%1": ("The data could not be written to the database!\n%1",
                                                      "Die Daten konnten nicht in die Datenbank geschrieben werden!\n%1"),
    "Nepodarilo sa zapísať údaje na server!": ("The data could not be written to the server!",
                                                "Die Daten konnten nicht auf den Server geschrieben werden!"),
    "Obnoviť administrátora": ("Restore administrator", "Administrator wiederherstellen"),
    "Zmazať administrátora": ("Delete administrator", "Administrator löschen"),
    "Naozaj si prajete obnoviť administrátora?": ("Do you really want to restore the administrator?",
                                                   "Möchten Sie den Administrator wirklich wiederherstellen?"),
    "Naozaj si prajete zmazať administrátora?": ("Do you really want to delete the administrator?",
                                                  "Möchten Sie den Administrator wirklich löschen?"),
    "Obnovenie administrátora zlyhalo!": ("Restoring the administrator failed!", "Wiederherstellen des Administrators fehlgeschlagen!"),
    "Zmazanie administrátora zlyhalo!": ("Deleting the administrator failed!", "Löschen des Administrators fehlgeschlagen!"),
    "Prihlásenie do programu": ("Log in", "Anmeldung"),
    "V prípade že si nepamätáte svoje heslo, použite túto funkciu a systém vám vygeneruje nové":
        ("If you do not remember your password, use this and the system will generate a new one",
         "Wenn Sie Ihr Passwort vergessen haben, erzeugt Ihnen das System hiermit ein neues"),
    "Obnoviť zabudnuté heslo?": ("Forgotten password?", "Passwort vergessen?"),
    "Nabudúce prihlásiť automaticky": ("Log in automatically next time", "Nächstes Mal automatisch anmelden"),
    "Prihlásiť": ("Log in", "Anmelden"),
    "Prihlásenie do Tarvo": ("Tarvo login", "Anmeldung bei Tarvo"),
    "Nastavte heslo hlavného administrátora": ("Set the main administrator's password", "Passwort des Hauptadministrators festlegen"),
    "Prihlasovacie údaje sa nepodarilo overiť!": ("The login could not be verified!", "Die Anmeldedaten konnten nicht geprüft werden!"),
    "Nesprávne prihlasovacie údaje!": ("Wrong login or password!", "Falsche Anmeldedaten!"),
    "Administrátor '%1' má blokovaný prístup!": ("Administrator '%1' is blocked!", "Der Zugang von Administrator '%1' ist gesperrt!"),
    "Hlavný administrátor musí mať nastavené heslo - bez neho sa nie je možné prihlásiť.":
        ("The main administrator must have a password - without one nobody can log in.",
         "Der Hauptadministrator muss ein Passwort haben - ohne Passwort ist keine Anmeldung möglich."),
    "Obnova hesla": ("Password renewal", "Passwort erneuern"),
    "Prihlasovacie meno (login):": ("Login name:", "Anmeldename (Login):"),
    "Ak prihlasovacie meno existuje a má zadanú e-mailovú adresu, nové heslo bolo vygenerované a odoslané na túto adresu.":
        ("If the login name exists and has an e-mail address, a new password was generated and sent to that address.",
         "Wenn der Anmeldename existiert und eine E-Mail-Adresse hat, wurde ein neues Passwort erzeugt und an diese Adresse gesendet."),
    "Zmena hesla": ("Change password", "Passwort ändern"),
    "Staré heslo:": ("Old password:", "Altes Passwort:"),
    "V prípade že nemáte momentálne heslo nastavené, nechajte túto kolonku prázdnu.":
        ("If you have no password at the moment, leave this field empty.",
         "Wenn Sie derzeit kein Passwort haben, lassen Sie dieses Feld leer."),
    "Napíšte súčasné heslo": ("Type your current password", "Geben Sie Ihr aktuelles Passwort ein"),
    "napíšte súčastné heslo": ("current password", "aktuelles Passwort"),
    "Nové heslo:": ("New password:", "Neues Passwort:"),
    "Napíšte nové heslo": ("Type the new password", "Geben Sie das neue Passwort ein"),
    "napíšte nové heslo": ("new password", "neues Passwort"),
    "Pre potvrdenie nového hesla ho znova napíšte": ("Type the new password again to confirm it",
                                                     "Geben Sie das neue Passwort zur Bestätigung erneut ein"),
    "zopakujte nové heslo": ("repeat the new password", "neues Passwort wiederholen"),
    "Potvrdiť": ("Confirm", "Bestätigen"),
    "Tarvo - zmena hesla": ("Tarvo - change password", "Tarvo - Passwort ändern"),
    "Program beží v núdzovom režime - zmeny nie je možné uložiť.": ("Tarvo runs in emergency mode - changes cannot be saved.",
        "Tarvo läuft im Notbetrieb - Änderungen können nicht gespeichert werden."),
    "Heslo bolo zmenené": ("The password was changed", "Das Passwort wurde geändert"),
    "Heslo sa nepodarilo zmeniť!\n(Pravdepodobne zle zadané staré heslo)": ("The password could not be changed!\n(Probably a wrong old password)",
        "Das Passwort konnte nicht geändert werden!\n(Wahrscheinlich falsches altes Passwort)"),
    "wizard": ("wizard", "Assistent"),
    "Po kliknutí na pokračovať sa...": ("After you click continue...", "Nach einem Klick auf Weiter..."),
    "Varovanie": ("Warning", "Warnung"),
    "zamestnanec": ("employee", "Arbeitnehmer"),
    "brigádnik": ("temporary worker", "Aushilfe"),
    "agentúrny zamestnanec": ("agency worker", "Leiharbeitnehmer"),
    "dohodár": ("contract worker", "Werkvertragsnehmer"),
    "Dohoda o brigádnickej práci študenta": ("Student work agreement", "Vereinbarung über studentische Aushilfsarbeit"),
    "Dohoda o pracovnej činnosti": ("Work activity agreement", "Vereinbarung über Arbeitstätigkeit"),
    "Dohoda o vykonaní práce": ("Agreement to perform work", "Vereinbarung über die Ausführung einer Arbeit"),
    "SZČO": ("self-employed", "Selbständig"),
    "       Filter": ("       Filter", "       Filter"),
    "Hľadať: login / meno": ("Search: login / name", "Suchen: Login / Name"),
    "login / meno": ("login / name", "Login / Name"),
    "Zobraziť aktívnych zamestnancov (vrátane zamestnancov v mimoevidenčnom stave)":
        ("Show active employees (including employees on leave of absence)",
         "Aktive Mitarbeiter anzeigen (auch ruhende Arbeitsverhältnisse)"),
    "Aktívni": ("Active", "Aktiv"),
    "Zobraziť zmazaných zamestnancov": ("Show deleted employees", "Gelöschte Mitarbeiter anzeigen"),
    "Zmazaní": ("Deleted", "Gelöscht"),
    "<html><body><p><b>Poznámka:</b><br/>Prvý administrátor v zozname (ID: 1) je hlavý administrátor, t.j. vždy má plné oprávnenia.</p><p>Vytvárať a upravovať administrátorov dochádzky (tiež prideľovať im zamestnancov a strediská) je dovolené len hlavnému administrátorovi.</p></body></html>":
        ("<html><body><p><b>Note:</b><br/>The first administrator of the list (ID: 1) is the main administrator and always has full permissions.</p><p>Only the main administrator may create and edit attendance administrators (and assign employees and cost centres to them).</p></body></html>",
         "<html><body><p><b>Hinweis:</b><br/>Der erste Administrator der Liste (ID: 1) ist der Hauptadministrator und hat immer volle Berechtigungen.</p><p>Nur der Hauptadministrator darf Administratoren anlegen und bearbeiten (und ihnen Mitarbeiter und Kostenstellen zuordnen).</p></body></html>"),
    "Info": ("Info", "Info"),
    "ID:": ("ID:", "ID:"),
    "Login:": ("Login:", "Login:"),
    "Meno:": ("Name:", "Name:"),
    "Osobné číslo": ("Personal number", "Personalnummer"),
    "schválnie": ("approval", "Genehmigung"),
    "Priradení zamestnanci": ("Assigned employees", "Zugeordnete Mitarbeiter"),
    "Filter: ID / Meno / Skupina / pamId": ("Filter: ID / name / group / pamId", "Filter: ID / Name / Gruppe / pamId"),
    "Nepriradení:": ("Not assigned:", "Nicht zugeordnet:"),
    "Priradiť všetko": ("Assign all", "Alle zuordnen"),
    "Priradiť označené": ("Assign selected", "Markierte zuordnen"),
    "Zrušiť označené": ("Remove selected", "Markierte entfernen"),
    "Zrušiť všetko": ("Remove all", "Alle entfernen"),
    "Priradení:": ("Assigned:", "Zugeordnet:"),
    "povoliť / zrušiť žiadanky všekým priradeným zamestnancom": ("allow / withdraw requests for all assigned employees",
        "Anträge für alle zugeordneten Mitarbeiter erlauben / entziehen"),
    "všetky žiadanky": ("all requests", "alle Anträge"),
    "Priradené strediská": ("Assigned cost centres", "Zugeordnete Kostenstellen"),
    "Nepriradené strediská k adminovi:": ("Cost centres not assigned to the administrator:", "Dem Administrator nicht zugeordnete Kostenstellen:"),
    "Priradené strediská k adminovi:": ("Cost centres assigned to the administrator:", "Dem Administrator zugeordnete Kostenstellen:"),
    "Upraviť": ("Edit", "Bearbeiten"),
    "- všetky -": ("- all -", "- alle -"),
    "nastaviť žiadanky všetým prradeným zamestnancom": ("set requests for all assigned employees",
        "Anträge für alle zugeordneten Mitarbeiter festlegen"),
    "Naozaj si prajete %1 žiadanky všetkým priradeným zamestnancom?": ("Do you really want to %1 requests for all assigned employees?",
        "Möchten Sie Anträge wirklich für alle zugeordneten Mitarbeiter %1?"),
    "povoliť": ("allow", "erlauben"),
    "zrušiť": ("withdraw", "entziehen"),
    "Priradenie zamestnanca k adminovi zlyhalo": ("Assigning the employee to the administrator failed",
        "Zuordnung des Mitarbeiters zum Administrator fehlgeschlagen"),
    "Zmazanie zamestnanca zlyhalo": ("Removing the employee failed", "Entfernen des Mitarbeiters fehlgeschlagen"),
    "Priradenie zamestnancov k adminovi zlyhalo": ("Assigning the employees to the administrator failed",
        "Zuordnung der Mitarbeiter zum Administrator fehlgeschlagen"),
    "Zmazanie zamestnancov zlyhalo": ("Removing the employees failed", "Entfernen der Mitarbeiter fehlgeschlagen"),
    "Priradenie strediska k adminovi zlyhalo": ("Assigning the cost centre to the administrator failed",
        "Zuordnung der Kostenstelle zum Administrator fehlgeschlagen"),
    "Zrušenie strediska zlyhalo": ("Removing the cost centre failed", "Entfernen der Kostenstelle fehlgeschlagen"),
    "QListWidget{background-color: transparent;}": ("QListWidget{background-color: transparent;}", "QListWidget{background-color: transparent;}"),
    "informácie": ("information", "Informationen"),
    "podrobné návody": ("detailed guides", "ausführliche Anleitungen"),
    "Spustiť klienta vzdialenej podpory": ("Start the remote support client", "Fernwartungsprogramm starten"),
    "Spustiť klienta vzdialenej podpory - aplikácia ktorá umožní pripojiť sa technikovi podpory a vyriešiť problém":
        ("Start the remote support client - a program that lets a support technician connect and solve the problem",
         "Fernwartungsprogramm starten - damit kann sich ein Support-Techniker verbinden und das Problem lösen"),
    "Spustiť vzdialenú podporu": ("Start remote support", "Fernwartung starten"),
    "Vytvoriť tiket (odoslať požiadavku)": ("Create a ticket (send a request)", "Ticket erstellen (Anfrage senden)"),
    "Administrátorský účet": ("Administrator account", "Administratorkonto"),
    "Aktuálne prihlásený administrátor": ("Administrator logged in", "Angemeldeter Administrator"),
    "Meno a priezvisko:": ("First and last name:", "Vor- und Nachname:"),
    "Automatické prihlásenie": ("Automatic login", "Automatische Anmeldung"),
    "Zmeniť údaje": ("Change details", "Angaben ändern"),
    "Zmeniť heslo": ("Change password", "Passwort ändern"),
    "Odhlásiť": ("Log out", "Abmelden"),
    "Informácie o programe": ("About the program", "Über das Programm"),
    "Tarvo": ("Tarvo", "Tarvo"),
    "Program na správu dochádzky, prístupov a stravy zamestnancov.": ("Time and attendance, access control and catering for employees.",
        "Programm für Anwesenheit, Zutritt und Verpflegung der Mitarbeiter."),
    "kliknutím na verziu sa otvorí internetová stránka s popisom zmien vo verziách": ("click the version to open the web page describing the changes of each version",
        "ein Klick auf die Version öffnet die Webseite mit den Änderungen der Versionen"),
    "Verzie súčastí": ("Component versions", "Versionen der Komponenten"),
    "background: transparent;": ("background: transparent;", "background: transparent;"),
    "Verzia TARVODB: ": ("TARVODB version: ", "TARVODB-Version: "),
    "Dátový adresár:": ("Data folder:", "Datenverzeichnis:"),
    "Skontrolovať aktualizácie": ("Check for updates", "Nach Aktualisierungen suchen"),
    "Návody na používanie dochádzkového systému": ("Guides to the attendance system", "Anleitungen zum Anwesenheitssystem"),
    "<p>Podrobné návody nájdete na stránke podpory: <a href=\"https://podpora.zelvano.sk/navody\">podpora.zelvano.sk/navody</a> (prihlásenie, zamestnanci, dochádzka, uzávierka mesiaca, nastavenia).</p>":
        ("<p>Detailed guides are on the support site: <a href=\"https://podpora.zelvano.sk/navody\">podpora.zelvano.sk/navody</a> (login, employees, attendance, month closure, settings).</p>",
         "<p>Ausführliche Anleitungen finden Sie auf der Support-Seite: <a href=\"https://podpora.zelvano.sk/navody\">podpora.zelvano.sk/navody</a> (Anmeldung, Mitarbeiter, Anwesenheit, Monatsabschluss, Einstellungen).</p>"),
    "Zobraziť licencie tretích strán..": ("Show third-party licences..", "Lizenzen Dritter anzeigen.."),
    "Kliknutím zobrazíte priečinok '%1' v ktorom sú licencie tretích strán (viď. Licenčné podmienky - III. kapitola, odsek 2.)":
        ("Click to open the folder '%1' with the third-party licences (see the licence terms, chapter III, section 2)",
         "Klicken Sie, um den Ordner '%1' mit den Lizenzen Dritter zu öffnen (siehe Lizenzbedingungen, Kapitel III, Absatz 2)"),
    "Verzia: %1": ("Version: %1", "Version: %1"),
    "Kliknutím zobrazíte priečinok '%1' v ktorom sú dáda aplikácie": ("Click to open the folder '%1' with the program's data",
        "Klicken Sie, um den Ordner '%1' mit den Programmdaten zu öffnen"),
    "Tarvo - kontrola aktualizácií": ("Tarvo - update check", "Tarvo - Aktualisierungsprüfung"),
    "Vaša verzia Tarvo je aktuálna": ("Your Tarvo is up to date", "Ihre Tarvo-Version ist aktuell"),
    "Aktualizácie sa nepodarilo skontrolovať!": ("The updates could not be checked!", "Die Aktualisierungen konnten nicht geprüft werden!"),
    "Spustenie vzdialenej podpory": ("Remote support", "Fernwartung"),
    "Klienta vzdialenej podpory sa nepodarilo spustiť!": ("The remote support client could not be started!",
        "Das Fernwartungsprogramm konnte nicht gestartet werden!"),
    " - automatický import %1": (" - automatic import %1", " - automatischer Import %1"),
    "<anonym>": ("<anonym>", "<anonym>"),
    "dochádzka je zablokovaná voči úpravám z dôvodu uzavretia dochádzky v nasledujúcich mesiacoch":
        ("the attendance cannot be changed because later months are closed",
         "die Anwesenheit ist gesperrt, weil spätere Monate abgeschlossen sind"),
    "Zmena %1 [%5 [%2 - %3] %6]  %4": ("Shift %1 [%5 [%2 - %3] %6]  %4", "Schicht %1 [%5 [%2 - %3] %6]  %4"),
    "Migrácia: %1": ("Migration: %1", "Migration: %1"),
    "Spúšťa sa migrácia dát zo staršej verzie Tarvo (%1)": ("Migrating the data of an older Tarvo (%1)",
        "Die Daten einer älteren Tarvo-Version (%1) werden übernommen"),
    "Inicializácia služieb: %1": ("Setting up the services: %1", "Einrichtung der Dienste: %1"),
    "aktívnych zamestnancov v evidencii": ("active employees on record", "aktive Mitarbeiter erfasst"),
    "pracovných skupín": ("work groups", "Arbeitsgruppen"),
    "účtov s prístupom do programu": ("accounts with access to the program", "Konten mit Zugang zum Programm"),
    "neznámy": ("unknown", "unbekannt"),
    "zastavená": ("stopped", "angehalten"),
    "neaktívna": ("inactive", "inaktiv"),
    "aktívna": ("active", "aktiv"),
    "Služba Virto": ("Virto service", "Dienst Virto"),
    "Prepočet dochádzky": ("Attendance calculation", "Anwesenheitsberechnung"),
    "zapnutý": ("on", "ein"),
    "vypnutý": ("off", "aus"),
    "každých %1 s na pozadí": ("every %1 s in the background", "alle %1 s im Hintergrund"),
    "výpočtový modul nie je načítaný": ("the calculation module is not loaded", "das Berechnungsmodul ist nicht geladen"),
    "Databáza": ("Database", "Datenbank"),
    "%1, schéma %2": ("%1, schema %2", "%1, Schema %2"),
    "Dobrý deň, %1": ("Hello, %1", "Guten Tag, %1"),
}

# The texts of each area live in a module of their own beside this file.
AREAS = ("shell", "dashboard", "people", "organisation", "codebooks", "attendance", "closure", "access",
         "overviews", "settings", "payroll")
sys.dont_write_bytecode = True
sys.path.insert(0, HERE)
for area in AREAS:
    part = importlib.import_module("translations_" + area).T
    twice = T.keys() & part.keys()
    if twice:
        sys.exit("translations_%s.py repeats texts of the table: %s" % (area, sorted(twice)))
    T.update(part)

# Where one Slovak text needs different words by screen: (context, source) -> (English, German).
TC = {
    ("DialogPlanExpSetting", "Fond"): ("Fund", "Soll"),
    ("DialogSettingsPlanView", "Fond"): ("Fund", "Soll"),
    ("PlanModel", "Fond"): ("Fund", "Soll"),
    ("DialogOvertime", "Stav"): ("State", "Stand"),
}

missing = set()
for lang, index in (("en", 0), ("de", 1)):
    path = os.path.join(HERE, "tarvo_%s.ts" % lang)
    tree = ET.parse(path)
    for context in tree.getroot().iter("context"):
        name = context.find("name").text
        for message in context.iter("message"):
            source = message.find("source").text or ""
            translation = message.find("translation")
            texts = TC.get((name, source), T.get(source))
            if texts:
                translation.text = texts[index]
                translation.attrib.pop("type", None)
            else:
                missing.add(source)
    tree.write(path, encoding="utf-8", xml_declaration=True)
    with open(path, "r+", encoding="utf-8") as f:
        text = f.read().replace("<?xml version='1.0' encoding='utf-8'?>", '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>', 1)
        f.seek(0)
        f.write(text)
        f.truncate()
for m in sorted(missing):
    print("untranslated:", m)
