#!/usr/bin/env python3
"""Fills the English and German translation files from the tables below.

Run after lupdate has refreshed the .ts files:
    lupdate -no-obsolete -locations none -source-language sk tarvo/shell -ts resources/translations/tarvo_XX.ts
    python3 resources/translations/fill_translations.py
"""
import os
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
    "Podpora a informácie": ("Support and information", "Support und Informationen"),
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
    "Spustenie vzdialenej podpory": ("Remote support", "Fernwartung"),
    "Klienta vzdialenej podpory sa nepodarilo spustiť!": ("The remote support client could not be started!",
                                                         "Der Fernwartungsclient konnte nicht gestartet werden!"),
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
}

missing = set()
for lang, index in (("en", 0), ("de", 1)):
    path = os.path.join(HERE, "tarvo_%s.ts" % lang)
    tree = ET.parse(path)
    for message in tree.getroot().iter("message"):
        source = message.find("source").text or ""
        translation = message.find("translation")
        if source in T:
            translation.text = T[source][index]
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
