"""English and German texts of tarvo/settings: Slovak source -> (English, German)."""

T = {
    "Pripojenie k databáze":
        ("Database connection",
         "Datenbankverbindung"),
    "Vyplnte údaje pre pripojenie k databáze":
        ("Fill in the database connection",
         "Geben Sie die Datenbankverbindung ein"),
    "Server (host):":
        ("Server (host):",
         "Server (Host):"),
    "IP adresa, alebo doména počítača na ktorom je databáza":
        ("IP address or domain of the computer with the database",
         "IP-Adresse oder Domäne des Rechners mit der Datenbank"),
    "Port:":
        ("Port:",
         "Port:"),
    "Databázový používateľ":
        ("Database user",
         "Datenbankbenutzer"),
    "Názov databázy":
        ("Database name",
         "Datenbankname"),
    "Vyskúšať":
        ("Test",
         "Testen"),
    "Prihlásenie účtom":
        ("Log in with an account",
         "Mit Konto anmelden"),
    "Rozšírené nastavenia":
        ("Advanced settings",
         "Erweiterte Einstellungen"),
    "Pripojenie k databáze je OK":
        ("The database connection is OK",
         "Die Datenbankverbindung ist in Ordnung"),
    "Pripojenie je OK, ale databázová schéma neexistuje!":
        ("The connection is OK, but the database schema does not exist!",
         "Die Verbindung ist in Ordnung, aber das Datenbankschema existiert nicht!"),
    "Pripojenie k databáze zlyhalo!":
        ("The database connection failed!",
         "Die Datenbankverbindung ist fehlgeschlagen!"),
    "Prihlasujem..":
        ("Logging in..",
         "Anmeldung.."),
    "Chyba autorizácie - skontrolujte zadané údaje!":
        ("Authorisation error - check the data you entered!",
         "Autorisierungsfehler - überprüfen Sie die eingegebenen Daten!"),
    "Pri prihlasovaní sa vyskytol problém!\nSkúste to neskôr, alebo kontaktujte technickú podporu.":
        ("A problem occurred while logging in!\nTry again later or contact technical support.",
         "Bei der Anmeldung ist ein Problem aufgetreten!\nVersuchen Sie es später erneut oder wenden Sie sich an den technischen Support."),
    "Váš účet sa pripravuje, čakajte prosím..":
        ("Your account is being prepared, please wait..",
         "Ihr Konto wird vorbereitet, bitte warten.."),
    "Všetky aktualizácie boli aplikované":
        ("All updates have been applied",
         "Alle Aktualisierungen wurden angewendet"),
    "Vygenerovať  CSR (Certificate Signing Request)":
        ("Generate  CSR (Certificate Signing Request)",
         "CSR  erzeugen (Certificate Signing Request)"),
    "<html><body><p>Vyplnte údaje potrebné pre vygenerovanie CSR (Certificate Signing Request), ktorý vyžaduje certifikačná autorita na vytvorenie SSL certifikátu.</p><p>Pole CN je povinné, ostatné údaje je potrebné vyplniť podľa toho, ako to vyžaduje konkrétna certifikačná autorita, ktorá vystaví certifikát. </p></body></html>":
        ("<html><body><p>Fill in the details needed to generate the CSR (Certificate Signing Request) that the certification authority requires to create the SSL certificate.</p><p>The CN field is required; fill in the other details as the particular certification authority that issues the certificate requires. </p></body></html>",
         "<html><body><p>Geben Sie die Angaben ein, die zum Erzeugen des CSR (Certificate Signing Request) nötig sind, den die Zertifizierungsstelle zum Ausstellen des SSL-Zertifikats verlangt.</p><p>Das Feld CN ist Pflicht; die übrigen Angaben füllen Sie so aus, wie es die jeweilige Zertifizierungsstelle verlangt, die das Zertifikat ausstellt. </p></body></html>"),
    "CN - Common Name (FQDN / URL):":
        ("CN - Common Name (FQDN / URL):",
         "CN - Common Name (FQDN / URL):"),
    "doména - FQDN (FUlly Qualified Domain Name) pre zisťovanie adresy servera prostredníctvom DNS ":
        ("domain - FQDN (Fully Qualified Domain Name) for finding the server's address through DNS ",
         "Domäne - FQDN (Fully Qualified Domain Name) zur Ermittlung der Serveradresse über DNS "),
    "dochadzka.firma.sk":
        ("dochadzka.firma.sk",
         "dochadzka.firma.sk"),
    "C - Country:":
        ("C - Country:",
         "C - Country:"),
    "Dvojznakový kód krajiny podľa ISO štandardu (krajina kde je firma registrovaná)":
        ("Two-letter ISO country code (the country where the company is registered)",
         "Zweistelliger Ländercode nach ISO (Land, in dem das Unternehmen registriert ist)"),
    "SK":
        ("SK",
         "SK"),
    "ST - State or Province:":
        ("ST - State or Province:",
         "ST - State or Province:"),
    "Provincia / kraj v ktorej sa organizácia nachádza":
        ("Province / region in which the organisation is located",
         "Bundesland / Region, in der sich die Organisation befindet"),
    "L - City / Locality:":
        ("L - City / Locality:",
         "L - City / Locality:"),
    "Mesto - miesto sídla organizácie podľa oficiálnej registrácie. Nepoužívajte skratky, ale celý názov":
        ("City - the seat of the organisation according to its official registration. Do not use abbreviations but the full name",
         "Stadt - Sitz der Organisation laut offizieller Registrierung. Keine Abkürzungen, sondern den vollen Namen verwenden"),
    "O - Organization:":
        ("O - Organization:",
         "O - Organization:"),
    "Oficiálny názov organizácie":
        ("Official name of the organisation",
         "Offizieller Name der Organisation"),
    "OU - Organization Unit":
        ("OU - Organization Unit",
         "OU - Organization Unit"),
    "Organizačná jednotka / oddelenie":
        ("Organisational unit / department",
         "Organisationseinheit / Abteilung"),
    "Email:":
        ("E-mail:",
         "E-Mail:"),
    "E-mailová adresa správcu servera":
        ("E-mail address of the server administrator",
         "E-Mail-Adresse des Serververwalters"),
    "Nastaviť začiatok ostrej prevádzky":
        ("Set the start of live operation",
         "Beginn des Echtbetriebs festlegen"),
    "Nastavenie začiatku ostrej prevádzky zmaže vypočítanú dochádzku aj všetky prístupy z terminálov do tohto dátumu!\n\nTáto operácia je nevratná!":
        ("Setting the start of live operation deletes the calculated attendance and all accesses from terminals up to this date!\n\nThis cannot be undone!",
         "Das Festlegen des Beginns des Echtbetriebs löscht die berechnete Anwesenheit und alle Zutritte von Terminals bis zu diesem Datum!\n\nDieser Vorgang kann nicht rückgängig gemacht werden!"),
    "Začiatok ostrej prevádzky nastaviť od:":
        ("Start live operation from:",
         "Echtbetrieb beginnen ab:"),
    "Pre potvrdenie zmazania dát, napíšte \"GYUQDW VWGF\":":
        ("To confirm deleting the data, type \"GYUQDW VWGF\":",
         "Zur Bestätigung des Löschens der Daten geben Sie \"GYUQDW VWGF\" ein:"),
    "GYUQDW VWGF":
        ("GYUQDW VWGF",
         "GYUQDW VWGF"),
    "Odoslanie dát na kontrolu":
        ("Send data for checking",
         "Daten zur Prüfung senden"),
    "E-mail pre odpoveď:":
        ("E-mail for the answer:",
         "E-Mail für die Antwort:"),
    "Sem napíšte e-mailovú adresu na ktorú pošleme vyjadrenie":
        ("Type the e-mail address for our answer here",
         "Geben Sie hier die E-Mail-Adresse für unsere Antwort ein"),
    "Popis problému:":
        ("Problem description:",
         "Problembeschreibung:"),
    "Závažnosť:":
        ("Severity:",
         "Schweregrad:"),
    "Test":
        ("Test",
         "Test"),
    "Skontrolovať":
        ("Check",
         "Prüfen"),
    "Chyba":
        ("Error",
         "Fehler"),
    "Kritická chyba":
        ("Critical error",
         "Kritischer Fehler"),
    "Fatálna chyba":
        ("Fatal error",
         "Schwerer Fehler"),
    "Odoslať logy:":
        ("Send logs:",
         "Protokolle senden:"),
    "Žiadne":
        ("None",
         "Keine"),
    "Logy Tarvo od posledného spustenia":
        ("Tarvo logs since the last start",
         "Tarvo-Protokolle seit dem letzten Start"),
    "Logy Tarvo":
        ("Tarvo logs",
         "Tarvo-Protokolle"),
    "Všetky logy od posledného spustenia Tarvo":
        ("All logs since Tarvo's last start",
         "Alle Protokolle seit dem letzten Tarvo-Start"),
    "Všetky aktuálne logy (nerotované)":
        ("All current logs (not rotated)",
         "Alle aktuellen Protokolle (nicht rotiert)"),
    "Zostavujem data pre odoslanie":
        ("Building the data to send",
         "Daten werden zusammengestellt"),
    "Odosielam data na kontrolu":
        ("Sending the data for checking",
         "Daten werden zur Prüfung gesendet"),
    "Odoslať":
        ("Send",
         "Senden"),
    "Upozornenie":
        ("Warning",
         "Warnung"),
    "Zostavenie dát zlyhalo!":
        ("Building the data failed!",
         "Das Zusammenstellen der Daten ist fehlgeschlagen!"),
    "Odoslanie dát zlyhalo!":
        ("Sending the data failed!",
         "Das Senden der Daten ist fehlgeschlagen!"),
    "Data boli úspešne odoslané na kontrolu (Merko ID: %1)":
        ("The data were sent for checking (Merko ID: %1)",
         "Die Daten wurden zur Prüfung gesendet (Merko-ID: %1)"),
    "Poslať testovací e-mail":
        ("Send a test e-mail",
         "Test-E-Mail senden"),
    "Testovací e-mail bude vytvorený v tabuľke e-mailov a bude odoslaný prostredníctvom Virto služby do 10 sekúnd od vytvorenia.":
        ("The test e-mail will be created in the e-mail table and sent by the Virto service within 10 seconds.",
         "Die Test-E-Mail wird in der E-Mail-Tabelle angelegt und vom Dienst Virto innerhalb von 10 Sekunden gesendet."),
    "Odosielateľ":
        ("Sender",
         "Absender"),
    "Testovací e-mail":
        ("Test e-mail",
         "Test-E-Mail"),
    "Text":
        ("Text",
         "Text"),
    "E-mail nebol vytvorený!":
        ("The e-mail was not created!",
         "Die E-Mail wurde nicht angelegt!"),
    "E-mail bol zaradený do fronty na odoslanie pod ID %1":
        ("The e-mail was queued for sending under ID %1",
         "Die E-Mail wurde unter der ID %1 in die Warteschlange gestellt"),
    "Sprievodca spustením Tarvo":
        ("Tarvo start-up wizard",
         "Tarvo-Einrichtungsassistent"),
    "Lokalizácia":
        ("Localisation",
         "Lokalisierung"),
    "Integrovaný server":
        ("Integrated server",
         "Integrierter Server"),
    "Automatické nájdenie servera":
        ("Automatic server discovery",
         "Automatische Serversuche"),
    "QWidget#page_noserver {\nbackground-image: url(:/images/wizard/database.png);\nbackground-repeat: no-repeat;\nbackground-position: top right;\nbackground-origin: content;\npadding: 5px;\n}":
        ("QWidget#page_noserver {\nbackground-image: url(:/images/wizard/database.png);\nbackground-repeat: no-repeat;\nbackground-position: top right;\nbackground-origin: content;\npadding: 5px;\n}",
         "QWidget#page_noserver {\nbackground-image: url(:/images/wizard/database.png);\nbackground-repeat: no-repeat;\nbackground-position: top right;\nbackground-origin: content;\npadding: 5px;\n}"),
    "Akým jazykom má s vami Tarvo komunikovať?":
        ("Which language should Tarvo use with you?",
         "In welcher Sprache soll Tarvo mit Ihnen kommunizieren?"),
    "English (EN)":
        ("English (EN)",
         "English (EN)"),
    "Slovenský (SK)":
        ("Slovenský (SK)",
         "Slovenský (SK)"),
    "Deutsch (DE)":
        ("Deutsch (DE)",
         "Deutsch (DE)"),
    "V akom štáte sa bude Tarvo používať?":
        ("In which country will Tarvo be used?",
         "In welchem Land wird Tarvo verwendet?"),
    "Slovensko":
        ("Slovakia",
         "Slowakei"),
    "Čína":
        ("China",
         "China"),
    "Štát ovplyvňuje inicializačné nastavenia Tarvo (napr. zoznam sviatkov).":
        ("The country affects the initial settings of Tarvo (e.g. the list of holidays).",
         "Das Land beeinflusst die Anfangseinstellungen von Tarvo (z. B. die Liste der Feiertage)."),
    "Použiť":
        ("Use",
         "Verwenden"),
    "Databázová služba nainštalovaná":
        ("Database service installed",
         "Datenbankdienst installiert"),
    "Datábázová služba spustená":
        ("Database service running",
         "Datenbankdienst gestartet"),
    "Virto služba nainštalovaná":
        ("Virto service installed",
         "Dienst Virto installiert"),
    "Virto služba spustená":
        ("Virto service running",
         "Dienst Virto gestartet"),
    "Server:":
        ("Server:",
         "Server:"),
    "99900":
        ("99900",
         "99900"),
    "Databáza je inicializovaná":
        ("The database is initialised",
         "Die Datenbank ist initialisiert"),
    "Verzia databázy je správna":
        ("The database version is correct",
         "Die Datenbankversion ist korrekt"),
    "Server nájdený":
        ("Server found",
         "Server gefunden"),
    "Konfigurácia korektná":
        ("Configuration correct",
         "Konfiguration korrekt"),
    "Hľadám server v lokálnej sieti..":
        ("Searching for the server in the local network..",
         "Server wird im lokalen Netzwerk gesucht.."),
    "QWidget#page_done {\nbackground-image: url(:/images/wizard/ok.png);\nbackground-repeat: no-repeat;\nbackground-position: top right;\nbackground-origin: content;\npadding: 5px;\n}":
        ("QWidget#page_done {\nbackground-image: url(:/images/wizard/ok.png);\nbackground-repeat: no-repeat;\nbackground-position: top right;\nbackground-origin: content;\npadding: 5px;\n}",
         "QWidget#page_done {\nbackground-image: url(:/images/wizard/ok.png);\nbackground-repeat: no-repeat;\nbackground-position: top right;\nbackground-origin: content;\npadding: 5px;\n}"),
    "Hotovo":
        ("Done",
         "Fertig"),
    "<html><head/><body><p align=\"center\">Sprievodca dokončil konfiguráciu Tarvo, <br/>pokračujte stlačením tlačidla &quot;Hotovo&quot;</p></body></html>":
        ("<html><head/><body><p align=\"center\">The wizard has finished configuring Tarvo, <br/>continue by pressing &quot;Done&quot;</p></body></html>",
         "<html><head/><body><p align=\"center\">Der Assistent hat die Konfiguration von Tarvo abgeschlossen, <br/>fahren Sie mit &quot;Fertig&quot; fort</p></body></html>"),
    "QWidget#page_update {\nbackground-image: url(:/images/wizard/database.png);\nbackground-repeat: no-repeat;\nbackground-position: top right;\nbackground-origin: content;\npadding: 5px;\n}":
        ("QWidget#page_update {\nbackground-image: url(:/images/wizard/database.png);\nbackground-repeat: no-repeat;\nbackground-position: top right;\nbackground-origin: content;\npadding: 5px;\n}",
         "QWidget#page_update {\nbackground-image: url(:/images/wizard/database.png);\nbackground-repeat: no-repeat;\nbackground-position: top right;\nbackground-origin: content;\npadding: 5px;\n}"),
    "Automatická aktualizácia databázy":
        ("Automatic database update",
         "Automatische Datenbankaktualisierung"),
    "Vytváram zoznam aktualizácií":
        ("Building the list of updates",
         "Liste der Aktualisierungen wird erstellt"),
    "sťahujem aktualizácie zo servera":
        ("downloading updates from the server",
         "Aktualisierungen werden vom Server geladen"),
    "zastavujem Virto službu":
        ("stopping the Virto service",
         "Dienst Virto wird angehalten"),
    "kontrolujem aktívne pripojenia k databáze":
        ("checking active connections to the database",
         "aktive Verbindungen zur Datenbank werden geprüft"),
    "zálohujem databázu":
        ("backing up the database",
         "Datenbank wird gesichert"),
    "aplikujem aktualizácie":
        ("applying updates",
         "Aktualisierungen werden angewendet"),
    "spúšťam Virto službu":
        ("starting the Virto service",
         "Dienst Virto wird gestartet"),
    "<html><head/><body><p><span style=\" font-weight:600;\">Sprievodca je pripravený na aktualizáciu databázy.</span></p><p>Pre úspešnú aktualizáciu je potrebné pripojenie k internetu. </p><p>Pred aktualizáciou je potrebné ukončiť všetky pripojenia k databáze - ukončiť všetky inštancie programu Tarvo.</p><p>Aktualizáciu zahájite kliknutím na tlačidlo &quot;Pokračovať&quot;</p></body></html>":
        ("<html><head/><body><p><span style=\" font-weight:600;\">The wizard is ready to update the database.</span></p><p>A successful update needs an internet connection. </p><p>Before the update, all connections to the database must be ended - close all instances of Tarvo.</p><p>Start the update by clicking &quot;Continue&quot;</p></body></html>",
         "<html><head/><body><p><span style=\" font-weight:600;\">Der Assistent ist bereit, die Datenbank zu aktualisieren.</span></p><p>Für eine erfolgreiche Aktualisierung ist eine Internetverbindung nötig. </p><p>Vor der Aktualisierung müssen alle Verbindungen zur Datenbank beendet werden - beenden Sie alle Instanzen von Tarvo.</p><p>Starten Sie die Aktualisierung mit einem Klick auf &quot;Weiter&quot;</p></body></html>"),
    "Pokračovať":
        ("Continue",
         "Weiter"),
    "Ignorovať":
        ("Ignore",
         "Ignorieren"),
    "QWidget#page_account {\nbackground-image: url(:/images/sidebar/admins2.png);\nbackground-repeat: no-repeat;\nbackground-position: top right;\nbackground-origin: content;\npadding: 5px;\n}":
        ("QWidget#page_account {\nbackground-image: url(:/images/sidebar/admins2.png);\nbackground-repeat: no-repeat;\nbackground-position: top right;\nbackground-origin: content;\npadding: 5px;\n}",
         "QWidget#page_account {\nbackground-image: url(:/images/sidebar/admins2.png);\nbackground-repeat: no-repeat;\nbackground-position: top right;\nbackground-origin: content;\npadding: 5px;\n}"),
    "zobraziť heslo":
        ("show password",
         "Passwort anzeigen"),
    "Podpora":
        ("Support",
         "Support"),
    "Integrovaný server je nainštalovaný a spustený.":
        ("The integrated server is installed and running.",
         "Der integrierte Server ist installiert und gestartet."),
    "Integrovaný server nie je na tomto počítači nainštalovaný. Zadajte pripojenie k databáze na inom počítači.":
        ("The integrated server is not installed on this computer. Enter a connection to a database on another computer.",
         "Der integrierte Server ist auf diesem Rechner nicht installiert. Geben Sie eine Verbindung zu einer Datenbank auf einem anderen Rechner an."),
    "Integrovaný server nie je spustený. Spustite jeho služby v nastaveniach programu.":
        ("The integrated server is not running. Start its services in the program settings.",
         "Der integrierte Server ist nicht gestartet. Starten Sie seine Dienste in den Programmeinstellungen."),
    "Pripojenie k databáze je v poriadku.":
        ("The database connection is all right.",
         "Die Datenbankverbindung ist in Ordnung."),
    "Pripojenie k databáze zlyhalo: %1":
        ("The database connection failed: %1",
         "Die Datenbankverbindung ist fehlgeschlagen: %1"),
    "Pripojenie k databáze zlyhalo, nastavenia neboli uložené: %1":
        ("The database connection failed, the settings were not saved: %1",
         "Die Datenbankverbindung ist fehlgeschlagen, die Einstellungen wurden nicht gespeichert: %1"),
    "Nastavenia pripojenia boli uložené.":
        ("The connection settings were saved.",
         "Die Verbindungseinstellungen wurden gespeichert."),
    "K databáze sa nepodarilo pripojiť.":
        ("Could not connect to the database.",
         "Die Verbindung zur Datenbank konnte nicht hergestellt werden."),
    "Databáza nie je inicializovaná.":
        ("The database is not initialised.",
         "Die Datenbank ist nicht initialisiert."),
    "Databáza je pripravená.":
        ("The database is ready.",
         "Die Datenbank ist bereit."),
    "Databáza bola vytvorená.":
        ("The database was created.",
         "Die Datenbank wurde angelegt."),
    "Databázu sa nepodarilo vytvoriť: %1":
        ("The database could not be created: %1",
         "Die Datenbank konnte nicht angelegt werden: %1"),
    "Verzia databázy: %1, požadovaná verzia: %2":
        ("Database version: %1, required version: %2",
         "Datenbankversion: %1, erforderliche Version: %2"),
    "Prebieha aktualizácia databázy...":
        ("Updating the database...",
         "Die Datenbank wird aktualisiert..."),
    "Táto funkcia nie je v tejto verzii programu dostupná.":
        ("This function is not available in this version of the program.",
         "Diese Funktion ist in dieser Programmversion nicht verfügbar."),
    "Server nájdený: %1:%2":
        ("Server found: %1:%2",
         "Server gefunden: %1:%2"),
    "Server sa v lokálnej sieti nenašiel.":
        ("The server was not found in the local network.",
         "Der Server wurde im lokalen Netzwerk nicht gefunden."),
    "Databáza '%1' nie je inicializovaná. Vytvoriť novú databázu?":
        ("The database '%1' is not initialised. Create a new database?",
         "Die Datenbank '%1' ist nicht initialisiert. Neue Datenbank anlegen?"),
    "Neplatný názov databázy '%1'.":
        ("Invalid database name '%1'.",
         "Ungültiger Datenbankname '%1'."),
    "Váš účet sa pripravuje, prihláste sa prosím o chvíľu znova.":
        ("Your account is being prepared, please log in again in a moment.",
         "Ihr Konto wird vorbereitet, bitte melden Sie sich in Kürze erneut an."),
    "Program":
        ("Program",
         "Programm"),
    "Nastavenia databázy":
        ("Database settings",
         "Datenbankeinstellungen"),
    "Dochádzkový server":
        ("Attendance server",
         "Zeiterfassungsserver"),
    "Exporty do PaM":
        ("Exports to PaM",
         "Exporte nach PaM"),
    "Odosielanie e-mailov":
        ("Sending e-mails",
         "E-Mail-Versand"),
    "Jazyk rozhrania":
        ("Interface language",
         "Sprache der Oberfläche"),
    "Čas zobraziť s presnosťou na:":
        ("Show times to the:",
         "Zeit anzeigen auf:"),
    "minúty (HH:MM)":
        ("minute (HH:MM)",
         "Minuten genau (HH:MM)"),
    "sekundy (HH:MM:SS)":
        ("second (HH:MM:SS)",
         "Sekunden genau (HH:MM:SS)"),
    "Domovská stránka":
        ("Home page",
         "Startseite"),
    "Aktívne panely":
        ("Active panels",
         "Aktive Bereiche"),
    "Prítomnosť":
        ("Presence",
         "Anwesenheit"),
    "Automatické obnovovanie:":
        ("Automatic refresh:",
         "Automatische Aktualisierung:"),
    "neobnovovať automaticky":
        ("do not refresh automatically",
         "nicht automatisch aktualisieren"),
    "každých 5 sekúnd":
        ("every 5 seconds",
         "alle 5 Sekunden"),
    "každých 10 sekúnd":
        ("every 10 seconds",
         "alle 10 Sekunden"),
    "každých 30 sekúnd":
        ("every 30 seconds",
         "alle 30 Sekunden"),
    "každú minútu":
        ("every minute",
         "jede Minute"),
    "každých 5 minút":
        ("every 5 minutes",
         "alle 5 Minuten"),
    "Automatické obnovovanie dní na riešenie:":
        ("Automatic refresh of the days to resolve:",
         "Automatische Aktualisierung der zu bearbeitenden Tage:"),
    "každých 15 minút":
        ("every 15 minutes",
         "alle 15 Minuten"),
    "Ignorovať dni na riešenie do:":
        ("Ignore days to resolve up to:",
         "Zu bearbeitende Tage ignorieren bis:"),
    "povoliť rozšírenú prítomnosť zamestnancov":
        ("allow extended employee presence",
         "erweiterte Anwesenheit der Mitarbeiter erlauben"),
    "Graf zobraziť vycentrovaný na:":
        ("Centre the chart on:",
         "Diagramm zentrieren auf:"),
    "stred dňa":
        ("middle of the day",
         "Tagesmitte"),
    "stred odrobenej zmeny":
        ("middle of the worked shift",
         "Mitte der gearbeiteten Schicht"),
    "Automatický prepočet po zmene:":
        ("Automatic recalculation after a change:",
         "Automatische Neuberechnung nach einer Änderung:"),
    "okamžite":
        ("immediately",
         "sofort"),
    "15 sekúnd":
        ("15 seconds",
         "15 Sekunden"),
    "1 minúta":
        ("1 minute",
         "1 Minute"),
    "Povinná poznámka pri manuálnej úprave":
        ("Note required for a manual change",
         "Notiz bei manueller Änderung erforderlich"),
    "Limit pre uznanie časového úseku:":
        ("Limit for approving a period:",
         "Limit für die Anerkennung eines Zeitabschnitts:"),
    "Testovacia / ostrá prevádzka":
        ("Test / live operation",
         "Test- / Echtbetrieb"),
    "Ostrá prevádzka od:":
        ("Live operation from:",
         "Echtbetrieb ab:"),
    "Uzávierka dochádzky":
        ("Attendance closure",
         "Anwesenheitsabschluss"),
    "hromadné nulovanie záporného salda":
        ("bulk reset of negative balance",
         "Sammelnullung des negativen Saldos"),
    "V uzávierke povoliť hromadne vynulovať aj záporné saldo (inak len kladné)":
        ("Allow the closure to reset negative balances in bulk as well (otherwise only positive ones)",
         "Im Abschluss auch die Sammelnullung negativer Salden erlauben (sonst nur positiver)"),
    "Kontinuálne uzatváranie (blokovanie dochádzky)":
        ("Continuous closing (attendance blocking)",
         "Fortlaufender Abschluss (Sperre der Anwesenheit)"),
    "<html><body><p>V prípade že je táto funkcia aktivovaná,  dochádzka bude musieť byť uzatvorená kontinuálne - t.j. nebude môcť byť otvorený mesiac(e) medzi uzavretými.</p><p>Budú aplikované tieto pravidlá:</p><ol><li>po uzavretí mesiaca sa skontrolujú staršie mesiace a ak existuje neuzavretý mesiac starší ako práve uzatváraný, dochádzka v tento mesiac(e) bude označená ako blokovaná (ikonou <img src=\":/images/blocked.png\"/>) a nebude možné ju upravovať.</li><li>mesiace bude umožnené otvárať len postupne od najstarších </li></ol></body></html>":
        ("<html><body><p>When this function is on, the attendance must be closed continuously - i.e. no month(s) between closed months can be open.</p><p>These rules apply:</p><ol><li>when a month is closed, the earlier months are checked, and if a month older than the one being closed is not closed, the attendance of that month(s) is marked as blocked (with the icon <img src=\":/images/blocked.png\"/>) and cannot be edited.</li><li>months can be opened only step by step from the oldest </li></ol></body></html>",
         "<html><body><p>Ist diese Funktion aktiviert, muss die Anwesenheit fortlaufend abgeschlossen werden - d. h. zwischen abgeschlossenen Monaten darf kein Monat offen sein.</p><p>Es gelten diese Regeln:</p><ol><li>nach dem Abschluss eines Monats werden die früheren Monate geprüft, und gibt es einen nicht abgeschlossenen Monat, der älter ist als der gerade abgeschlossene, wird die Anwesenheit in diesem Monat (diesen Monaten) als blockiert markiert (mit dem Symbol <img src=\":/images/blocked.png\"/>) und kann nicht bearbeitet werden.</li><li>Monate können nur schrittweise ab dem ältesten geöffnet werden </li></ol></body></html>"),
    "Neumožniť uzavrieť dochádzku s:":
        ("Do not allow closing the attendance with:",
         "Abschluss der Anwesenheit nicht erlauben bei:"),
    "absenciou (záporným saldom)":
        ("absence (negative balance)",
         "Abwesenheit (negativem Saldo)"),
    "Neumožniť uzavrieť mesiac pri ktorom nebol splnený mesačný fond (záporná hodnota salda)":
        ("Do not allow closing a month in which the monthly fund was not met (negative balance)",
         "Abschluss eines Monats nicht erlauben, in dem das Monatssoll nicht erfüllt wurde (negativer Saldo)"),
    "prekročeným fondom":
        ("fund exceeded",
         "überschrittenem Soll"),
    "Neumožniť uzavrieť mesiac pri ktorom (naplánovaný) mesačný fond  prekročil hodnotu referenčného mesačného fondu":
        ("Do not allow closing a month in which the (planned) monthly fund  exceeded the reference monthly fund",
         "Abschluss eines Monats nicht erlauben, in dem das (geplante) Monatssoll  das monatliche Referenzsoll überschritten hat"),
    "odporúčanou kontrolou":
        ("recommended check",
         "empfohlener Prüfung"),
    "Neumožniť uzavrieť mesiac pri ktorom sú dni s odporúčanou kontrolou - oranžové":
        ("Do not allow closing a month that has days for recommended check - orange",
         "Abschluss eines Monats nicht erlauben, der Tage mit empfohlener Prüfung hat - orange"),
    "Tlačové zostavy":
        ("Print reports",
         "Druckberichte"),
    "Exporty do XLS":
        ("Exports to XLS",
         "Exporte als XLS"),
    "Používať XLSX":
        ("Use XLSX",
         "XLSX verwenden"),
    "Denné maximum podľa:":
        ("Daily maximum by:",
         "Tagesmaximum nach:"),
    "Pevná pracovná doba":
        ("Fixed working hours",
         "Feste Arbeitszeit"),
    "mesačný limit nadčasu:":
        ("monthly overtime limit:",
         "monatliches Überstundenlimit:"),
    "999:99":
        ("999:99",
         "999:99"),
    "V evidencii dochádzky zobraziť:":
        ("Show in the attendance record:",
         "Im Anwesenheitsnachweis anzeigen:"),
    "Tlačová zostava \"limit nadčasov\"":
        ("Print report \"overtime limit\"",
         "Druckbericht \"Überstunden-Limit\""),
    "nezobrazovať pomocné prerušenia":
        ("do not show auxiliary interruptions",
         "Hilfsunterbrechungen nicht anzeigen"),
    "Ak je toto nastavenie aktívne,  tak sa v mesačnom prehľade v stĺpci 'Prerušenia' nebudú zobrazovať pomocné prerušenia (neuznané, zaokrúhlenie, penalizácia a posun)":
        ("When this setting is on, the monthly overview does not show the auxiliary interruptions (not approved, rounding, penalty and offset) in the 'Interruptions' column",
         "Ist diese Einstellung aktiv, zeigt die Monatsübersicht in der Spalte 'Unterbrechungen' keine Hilfsunterbrechungen (nicht anerkannt, Rundung, Strafzeit und Verschiebung)"),
    "zobrazovať len naplánované dni":
        ("show only planned days",
         "nur geplante Tage anzeigen"),
    "dni kedy bola zmena určená automaticky odignoruje":
        ("ignores the days on which the shift was determined automatically",
         "ignoriert die Tage, an denen die Schicht automatisch bestimmt wurde"),
    "Výkaz MN za stredisko":
        ("Wage claims statement per cost centre",
         "Nachweis der Lohnansprüche je Kostenstelle"),
    "Veľkosť písma v bunkách":
        ("Font size in cells",
         "Schriftgröße in Zellen"),
    "Dochádzková karta:":
        ("Attendance card:",
         "Anwesenheitskarte:"),
    "V hlavičke zobraziť stredisko namiesto názvu organizácie":
        ("Show the cost centre instead of the organisation name in the header",
         "In der Kopfzeile die Kostenstelle statt des Organisationsnamens anzeigen"),
    "Táto časť nastavení nie je v tejto verzii programu dostupná.":
        ("This part of the settings is not available in this version of the program.",
         "Dieser Teil der Einstellungen ist in dieser Programmversion nicht verfügbar."),
    "Databázová prípojka pre Tarvo":
        ("Database connection for Tarvo",
         "Datenbankverbindung für Tarvo"),
    "Táto sekcia je určená pre IT odborníkov, neodporúčame robiť žiadne zmeny ak ste si nie istý čo to znamená!":
        ("This section is meant for IT specialists; we recommend not to change anything if you are not sure what it means!",
         "Dieser Abschnitt ist für IT-Fachleute bestimmt; wir empfehlen, nichts zu ändern, wenn Sie nicht sicher sind, was es bedeutet!"),
    "Schéma:":
        ("Schema:",
         "Schema:"),
    "Server path:":
        ("Server path:",
         "Server path:"),
    "TARVODB (Database service for Tarvo)":
        ("TARVODB (Database service for Tarvo)",
         "TARVODB (Database service for Tarvo)"),
    "Service name:":
        ("Service name:",
         "Service name:"),
    "Install":
        ("Install",
         "Installieren"),
    "Uninstall":
        ("Uninstall",
         "Deinstallieren"),
    "Start":
        ("Start",
         "Starten"),
    "Stop":
        ("Stop",
         "Stoppen"),
    "zobraziť podrobnosti":
        ("show details",
         "Details anzeigen"),
    "prebiehajúca aktualizácia databázy, alebo aktívny režim údržby servera":
        ("database update in progress or server maintenance mode on",
         "Datenbankaktualisierung läuft oder Wartungsmodus des Servers aktiv"),
    "Ak je príznak aktívny, Tarvo klientom nebude umožnené spustiť program":
        ("When the flag is on, Tarvo clients cannot start the program",
         "Ist das Merkmal aktiv, können Tarvo-Clients das Programm nicht starten"),
    "Virto (Tarvo Helper Service)":
        ("Virto (Tarvo Helper Service)",
         "Virto (Tarvo Helper Service)"),
    "Povoliť automatickú aktualizáciu":
        ("Allow automatic update",
         "Automatische Aktualisierung erlauben"),
    "Zobrazovať priebeh aktualizácie":
        ("Show the progress of the update",
         "Fortschritt der Aktualisierung anzeigen"),
    "ovládať SSL proxy":
        ("control the SSL proxy",
         "SSL-Proxy steuern"),
    "Pri štarte HTTP servera v Virto sa automaticky spustí SSl proxy (nginx) a pri zastavení Virto služby sa zastaví aj SSL Proxy (nginx)":
        ("When the HTTP server in Virto starts, the SSL proxy (nginx) starts automatically, and when the Virto service stops, the SSL proxy (nginx) stops too",
         "Beim Start des HTTP-Servers in Virto wird der SSL-Proxy (nginx) automatisch gestartet, und beim Anhalten des Dienstes Virto wird auch der SSL-Proxy (nginx) angehalten"),
    "SSL gateway for HTTP server in Virto (nginx)":
        ("SSL gateway for HTTP server in Virto (nginx)",
         "SSL gateway for HTTP server in Virto (nginx)"),
    "Vygenerovať CSR":
        ("Generate CSR",
         "CSR erzeugen"),
    "Vygenerovať CSR (Certificate Signing Request) pre získanie certifikátu od certifikačnej autority (napr. digicert)":
        ("Generate a CSR (Certificate Signing Request) to get a certificate from a certification authority (e.g. digicert)",
         "CSR (Certificate Signing Request) erzeugen, um ein Zertifikat von einer Zertifizierungsstelle (z. B. digicert) zu erhalten"),
    "HTTP port pre synchronizáciu:":
        ("HTTP port for synchronisation:",
         "HTTP-Port für die Synchronisierung:"),
    "change port":
        ("change port",
         "Port ändern"),
    "HTTPS (SSL) port pre Tarvo Web:":
        ("HTTPS (SSL) port for Tarvo Web:",
         "HTTPS-(SSL-)Port für Tarvo Web:"),
    "povoliť presmerovanie HTTP -> HTTPS":
        ("allow redirection HTTP -> HTTPS",
         "Umleitung HTTP -> HTTPS erlauben"),
    "Povolí / zakáže presmerovanie požiadaviek z HTTP portu na HTTPS port pre Tarvo Web":
        ("Allows / forbids redirecting requests from the HTTP port to the HTTPS port for Tarvo Web",
         "Erlaubt / verbietet die Umleitung von Anfragen vom HTTP-Port auf den HTTPS-Port für Tarvo Web"),
    "Záloha a obnova databázy":
        ("Database backup and restore",
         "Sicherung und Wiederherstellung der Datenbank"),
    "Zálohy ukladať do:":
        ("Save backups to:",
         "Sicherungen speichern in:"),
    "Vybrať umiestnenie záloh":
        ("Choose the backup location",
         "Speicherort der Sicherungen wählen"),
    "Posledná manuálna záloha:":
        ("Last manual backup:",
         "Letzte manuelle Sicherung:"),
    "Zálohovať":
        ("Back up",
         "Sichern"),
    "Automatické zálohovanie (modul Backup)":
        ("Automatic backup (Backup module)",
         "Automatische Sicherung (Modul Backup)"),
    "Obmedzenie počtu záloh:":
        ("Limit on the number of backups:",
         "Begrenzung der Anzahl der Sicherungen:"),
    "nemazať automaticky":
        ("do not delete automatically",
         "nicht automatisch löschen"),
    "automaticky vymazať staršie ako":
        ("automatically delete those older than",
         "automatisch löschen, wenn älter als"),
    "mazať od najstaršej zálohy a udržiavať počet":
        ("delete from the oldest backup and keep the number at",
         "ab der ältesten Sicherung löschen und die Anzahl halten bei"),
    "Posledná automatická záloha:":
        ("Last automatic backup:",
         "Letzte automatische Sicherung:"),
    "Údržba databázy":
        ("Database maintenance",
         "Datenbankwartung"),
    "mazať fotky z prístupov staršie ako:":
        ("delete access photos older than:",
         "Zutrittsfotos löschen, die älter sind als:"),
    "<html><head/><body><p>Anonymizácia  je úprava osobných údajov do takej formy, aby ich nebolo možné priradiť dotknutej osobe, ktorej sa týkajú.</p></body></html>":
        ("<html><head/><body><p>Anonymisation  is changing personal data into a form in which they cannot be attributed to the person they concern.</p></body></html>",
         "<html><head/><body><p>Anonymisierung  ist die Veränderung personenbezogener Daten in eine Form, in der sie der betroffenen Person nicht mehr zugeordnet werden können.</p></body></html>"),
    "Anonymizácia zamestnancov a administrátorov po":
        ("Anonymise employees and administrators after",
         "Mitarbeiter und Administratoren anonymisieren nach"),
    "dňoch od ukončenia pracovného pomeru, alebo zmazania":
        ("days from the end of employment or deletion",
         "Tagen ab Ende des Arbeitsverhältnisses oder Löschung"),
    "Zmazanie anonymov po":
        ("Delete anonymous records after",
         "Anonyme Einträge löschen nach"),
    "dňoch od anonymizácie":
        ("days from anonymisation",
         "Tagen ab der Anonymisierung"),
    "Exportné mostíky:":
        ("Export bridges:",
         "Exportbrücken:"),
    "Definované exporty:":
        ("Defined exports:",
         "Definierte Exporte:"),
    "<html><head/><body><p><span style=\" font-weight:600;\">Upozornenie: </span>Exportné súbory vo formáte <span style=\" font-weight:600;\">CSV </span><span style=\" font-style:italic;\">(položky oddelené čiarkou alebo iným znakom)</span> sa nesmú editovať v iných programoch <span style=\" font-style:italic;\">(napr. MS Excel a pod.)</span> , pretože tým dochádza k narušeniu štruktúry súboru. Program PaM potom môže takýto súbor importovať chybne.</p></body></html>":
        ("<html><head/><body><p><span style=\" font-weight:600;\">Warning: </span>Export files in <span style=\" font-weight:600;\">CSV </span><span style=\" font-style:italic;\">(items separated by commas or another character)</span> format must not be edited in other programs <span style=\" font-style:italic;\">(e.g. MS Excel etc.)</span> , because that breaks the structure of the file. The PaM program may then import such a file wrongly.</p></body></html>",
         "<html><head/><body><p><span style=\" font-weight:600;\">Hinweis: </span>Exportdateien im Format <span style=\" font-weight:600;\">CSV </span><span style=\" font-style:italic;\">(durch Komma oder ein anderes Zeichen getrennte Angaben)</span> dürfen nicht in anderen Programmen bearbeitet werden <span style=\" font-style:italic;\">(z. B. MS Excel u. a.)</span> , weil dadurch die Struktur der Datei beschädigt wird. Das Programm PaM kann eine solche Datei dann fehlerhaft importieren.</p></body></html>"),
    "Pridať export":
        ("Add export",
         "Export hinzufügen"),
    "Vytvorí kópiu exportu":
        ("Creates a copy of the export",
         "Erstellt eine Kopie des Exports"),
    "Upraviť export":
        ("Edit export",
         "Export bearbeiten"),
    "Hlavná e-mailová adresa:":
        ("Main e-mail address:",
         "Haupt-E-Mail-Adresse:"),
    "E-maily odosielať cez:":
        ("Send e-mails through:",
         "E-Mails senden über:"),
    "službu Mailing":
        ("the Mailing service",
         "den Dienst Mailing"),
    "SMTP Server":
        ("SMTP server",
         "SMTP-Server"),
    "Zmena nastavenia sa prejaví do 15 min., resp. po reštartovaní Virto služby":
        ("The change takes effect within 15 min., or after restarting the Virto service",
         "Die Änderung wird innerhalb von 15 Min. bzw. nach einem Neustart des Dienstes Virto wirksam"),
    "Odoslať testovací e-mail ..":
        ("Send a test e-mail ..",
         "Test-E-Mail senden .."),
    "Nastavenia servera pre odosielanie pošty (SMTP)":
        ("Settings of the server for sending mail (SMTP)",
         "Einstellungen des Servers für den Mailversand (SMTP)"),
    "Používateľ:":
        ("User:",
         "Benutzer:"),
    "Typ pripojenia:":
        ("Connection type:",
         "Verbindungsart:"),
    "nezabezpečené":
        ("unsecured",
         "ungesichert"),
    "zabezpečené (SSL)":
        ("secured (SSL)",
         "gesichert (SSL)"),
    "zabezpečené (TLS)":
        ("secured (TLS)",
         "gesichert (TLS)"),
    "Metóda autentifikácie":
        ("Authentication method",
         "Authentifizierungsmethode"),
    "plain":
        ("plain",
         "plain"),
    "login":
        ("login",
         "login"),
    "Použit \"Reply To\"":
        ("Use \"Reply To\"",
         "\"Reply To\" verwenden"),
    "<html><head/><body><p>Aktivovaním tejto funkcie bude odosielateľ emailov poslaných cez SMTP server vždy hlavná emailová adresa a odosielateľ z databázy (viď. prehľady emailov) pôjde do kolonky &quot;Reply To&quot; (Odpoveď na) v odoslanom maili.</p></body></html>":
        ("<html><head/><body><p>When this function is on, the sender of e-mails sent through the SMTP server is always the main e-mail address, and the sender from the database (see the e-mail overviews) goes into the &quot;Reply To&quot; field of the sent mail.</p></body></html>",
         "<html><head/><body><p>Ist diese Funktion aktiviert, ist der Absender der über den SMTP-Server gesendeten E-Mails immer die Haupt-E-Mail-Adresse, und der Absender aus der Datenbank (siehe E-Mail-Übersichten) kommt in das Feld &quot;Reply To&quot; (Antwort an) der gesendeten Mail.</p></body></html>"),
    "Uložiť nastavenia SMTP":
        ("Save SMTP settings",
         "SMTP-Einstellungen speichern"),
    "Hlavná e-mailová adresa sa používa ako e-mail odosielateľa (napr. v potvrdzujúcich e-mailoch žiadaniek), keď nieje možné získať adresu inak (napr. z karty zamestnanca). V prípade že adresu nevyplníte, použije sa adresa ":
        ("The main e-mail address is used as the sender's e-mail (e.g. in request confirmation e-mails) when the address cannot be obtained otherwise (e.g. from the employee's card). If you leave the address empty, the address used is ",
         "Die Haupt-E-Mail-Adresse wird als Absenderadresse verwendet (z. B. in Bestätigungs-E-Mails zu Anträgen), wenn die Adresse nicht anders ermittelt werden kann (z. B. aus der Mitarbeiterkarte). Wenn Sie die Adresse nicht ausfüllen, wird folgende Adresse verwendet: "),
    "(nezmenené)":
        ("(unchanged)",
         "(unverändert)"),
    "Aktívny":
        ("Active",
         "Aktiv"),
    "Typ exportu":
        ("Export type",
         "Exportart"),
    "Tarvo - overenie databázovej prípojky":
        ("Tarvo - database connection check",
         "Tarvo - Prüfung der Datenbankverbindung"),
    "Tarvo - uloženie nastavení":
        ("Tarvo - saving settings",
         "Tarvo - Speichern der Einstellungen"),
    "Port musí byť číslo od 0 do 65535.":
        ("The port must be a number from 0 to 65535.",
         "Der Port muss eine Zahl von 0 bis 65535 sein."),
    "Nastavenia boli uložené\nZmena databázovej prípojky sa prejaví po reštarte Tarvo.\n\nReštartovať teraz?":
        ("The settings were saved\nThe change of the database connection takes effect after Tarvo restarts.\n\nRestart now?",
         "Die Einstellungen wurden gespeichert\nDie Änderung der Datenbankverbindung wird nach einem Neustart von Tarvo wirksam.\n\nJetzt neu starten?"),
    "Zastavil: [%1] %2 %3":
        ("Stopped by: [%1] %2 %3",
         "Angehalten von: [%1] %2 %3"),
    "SSL Gateway (nginx) sa nepodarilo spustiť!\n\n%1":
        ("The SSL Gateway (nginx) could not be started!\n\n%1",
         "Das SSL Gateway (nginx) konnte nicht gestartet werden!\n\n%1"),
    " bolo zmenené, reštartovať SSL Gateway (nginx)?":
        (" was changed, restart the SSL Gateway (nginx)?",
         " wurde geändert, SSL Gateway (nginx) neu starten?"),
    " bol zmenený, reštartovať SSL Gateway (nginx)?":
        (" was changed, restart the SSL Gateway (nginx)?",
         " wurde geändert, SSL Gateway (nginx) neu starten?"),
    "SSL Gateway (nginx) odmietol novú konfiguráciu:\n\n%1":
        ("The SSL Gateway (nginx) refused the new configuration:\n\n%1",
         "Das SSL Gateway (nginx) hat die neue Konfiguration abgelehnt:\n\n%1"),
    "Port musí byť číslo od 1 do 65534.":
        ("The port must be a number from 1 to 65534.",
         "Der Port muss eine Zahl von 1 bis 65534 sein."),
    "Nový HTTP port pre nginx":
        ("New HTTP port for nginx",
         "Neuer HTTP-Port für nginx"),
    "zadajte nový port pre nezabezpečenú komunikáciu":
        ("enter the new port for unsecured communication",
         "geben Sie den neuen Port für die ungesicherte Kommunikation ein"),
    "Nastavenie nového portu zlyhalo!":
        ("Setting the new port failed!",
         "Das Festlegen des neuen Ports ist fehlgeschlagen!"),
    "Nový HTTPS port pre nginx":
        ("New HTTPS port for nginx",
         "Neuer HTTPS-Port für nginx"),
    "zadajte nový port pre zabezpečenú komunikáciu":
        ("enter the new port for secured communication",
         "geben Sie den neuen Port für die gesicherte Kommunikation ein"),
    "Nastavenie presmerovania":
        ("Redirection setting",
         "Einstellung der Umleitung"),
    "Nastavenie presmerovania zlyhalo!":
        ("Setting the redirection failed!",
         "Das Einstellen der Umleitung ist fehlgeschlagen!"),
    "Privátny kľúč '%1' už existuje. Nahradiť ho novým kľúčom?":
        ("The private key '%1' already exists. Replace it with a new key?",
         "Der private Schlüssel '%1' existiert bereits. Durch einen neuen Schlüssel ersetzen?"),
    "CSR bol vygenerovaný a zapísanný do súboru '%1', privátny kľúč bol zapísaný do súboru '%2'":
        ("The CSR was generated and written to the file '%1', the private key was written to the file '%2'",
         "Der CSR wurde erzeugt und in die Datei '%1' geschrieben, der private Schlüssel wurde in die Datei '%2' geschrieben"),
    "CSR sa nepodarilo vygenerovať!":
        ("The CSR could not be generated!",
         "Der CSR konnte nicht erzeugt werden!"),
    "Zálohovať databázu":
        ("Back up the database",
         "Datenbank sichern"),
    "Pred zmazaním testovacích dát sa odporúča vykonať zálohu databázy!":
        ("A database backup is recommended before deleting the test data!",
         "Vor dem Löschen der Testdaten wird eine Sicherung der Datenbank empfohlen!"),
    "Pred zmazaním testovacích dát sa odporúča vykonať zálohu databázy.\nPrajete si vykonať zálohu?":
        ("A database backup is recommended before deleting the test data.\nDo you want to make a backup?",
         "Vor dem Löschen der Testdaten wird eine Sicherung der Datenbank empfohlen.\nMöchten Sie eine Sicherung erstellen?"),
    "Zmazanie testovacích dát":
        ("Deleting the test data",
         "Löschen der Testdaten"),
    "Mazanie testovacích dát môže trvať niekoľko minút, pričom program Tarvo môže prestať reagovať. Neukončujte program Tarvo počas procesu mazania testovacích dát, ale počkajte na oznámenie o ukončení mazania!":
        ("Deleting the test data can take several minutes, and Tarvo may stop responding. Do not close Tarvo while the test data are being deleted; wait for the message that the deletion has finished!",
         "Das Löschen der Testdaten kann einige Minuten dauern, und Tarvo reagiert dabei möglicherweise nicht. Beenden Sie Tarvo während des Löschens der Testdaten nicht, sondern warten Sie auf die Meldung über das Ende des Löschens!"),
    "Začiatok ostrej prevádzky sa nepodarilo uložiť!":
        ("The start of live operation could not be saved!",
         "Der Beginn des Echtbetriebs konnte nicht gespeichert werden!"),
    "Testovacie dáta boli zmazané, ostrá prevádzka je nastavená od %1":
        ("The test data were deleted, live operation is set from %1",
         "Die Testdaten wurden gelöscht, der Echtbetrieb ist ab %1 eingestellt"),
    "Zmazanie testovacích dát zlyhalo!":
        ("Deleting the test data failed!",
         "Das Löschen der Testdaten ist fehlgeschlagen!"),
    "Database service":
        ("Database service",
         "Datenbankdienst"),
    "Database service successfully installed on port %1":
        ("Database service successfully installed on port %1",
         "Datenbankdienst erfolgreich auf Port %1 installiert"),
    "Database service not installed!":
        ("Database service not installed!",
         "Datenbankdienst nicht installiert!"),
    "Proxy service":
        ("Proxy service",
         "Proxydienst"),
    "Proxy service successfully installed on port %1":
        ("Proxy service successfully installed on port %1",
         "Proxydienst erfolgreich auf Port %1 installiert"),
    "Proxy service not installed!":
        ("Proxy service not installed!",
         "Proxydienst nicht installiert!"),
    "Zálohovať do súboru":
        ("Back up to a file",
         "In eine Datei sichern"),
    "SQL skripty (*.sql)":
        ("SQL scripts (*.sql)",
         "SQL-Skripte (*.sql)"),
    "Záloha databázy":
        ("Database backup",
         "Datenbanksicherung"),
    "Záloha databázy bola uložená do súboru:\n\n%1":
        ("The database backup was saved to the file:\n\n%1",
         "Die Datenbanksicherung wurde in der Datei gespeichert:\n\n%1"),
    "Zálohovanie databázy skončilo s chybou:\n\n%1":
        ("The database backup ended with an error:\n\n%1",
         "Die Datenbanksicherung endete mit einem Fehler:\n\n%1"),
    "Obnoviť databázu zo zálohy":
        ("Restore the database from a backup",
         "Datenbank aus einer Sicherung wiederherstellen"),
    "Pred obnovením databázy zo zálohy sa dôrazne odporúča vykonať zálohu aktuálnej databázy.\nPrajete si vykonať zálohu?":
        ("Before restoring the database from a backup, a backup of the current database is strongly recommended.\nDo you want to make a backup?",
         "Vor der Wiederherstellung der Datenbank aus einer Sicherung wird dringend eine Sicherung der aktuellen Datenbank empfohlen.\nMöchten Sie eine Sicherung erstellen?"),
    "Obnoviť databázu zo súboru":
        ("Restore the database from a file",
         "Datenbank aus einer Datei wiederherstellen"),
    "Naozaj si prajete obnoviť databázu zo súboru '%1'?\n\nAktuálna databáza bude zmazaná a bude nahradená údajmi zo súboru!":
        ("Do you really want to restore the database from the file '%1'?\n\nThe current database will be deleted and replaced by the data from the file!",
         "Möchten Sie die Datenbank wirklich aus der Datei '%1' wiederherstellen?\n\nDie aktuelle Datenbank wird gelöscht und durch die Daten aus der Datei ersetzt!"),
    "Program '%1' sa nenašiel.":
        ("The program '%1' was not found.",
         "Das Programm '%1' wurde nicht gefunden."),
    "Súbor '%1' sa nedá čítať.":
        ("The file '%1' cannot be read.",
         "Die Datei '%1' kann nicht gelesen werden."),
    "Databáza nie je pripojená.":
        ("The database is not connected.",
         "Die Datenbank ist nicht verbunden."),
    "Obnova databázy zlyhala!\n\nChybová hláška:%1":
        ("Restoring the database failed!\n\nError message:%1",
         "Die Wiederherstellung der Datenbank ist fehlgeschlagen!\n\nFehlermeldung:%1"),
    "Databázu sa nepodarilo pripraviť na obnovu.":
        ("The database could not be prepared for the restore.",
         "Die Datenbank konnte nicht für die Wiederherstellung vorbereitet werden."),
    "Obnova databázy bola úspešná.\n\nPo kliknutí na OK sa aplikácia Tarvo automaticky reštartuje a skontroluje stav databázy..":
        ("The database was restored successfully.\n\nAfter you click OK, Tarvo restarts automatically and checks the state of the database..",
         "Die Datenbank wurde erfolgreich wiederhergestellt.\n\nNach einem Klick auf OK startet Tarvo automatisch neu und prüft den Zustand der Datenbank.."),
    "Obnoviť databázu z poslednej zálohy":
        ("Restore the database from the last backup",
         "Datenbank aus der letzten Sicherung wiederherstellen"),
    "Mám sa pokúsiť obnoviť databázu z poslednej zálohy '%1'?":
        ("Shall I try to restore the database from the last backup '%1'?",
         "Soll versucht werden, die Datenbank aus der letzten Sicherung '%1' wiederherzustellen?"),
    "záloh":
        ("backups",
         "Sicherungen"),
    "Nastavenia SMTP servera boli uložené.\n\nZmeny sa prejavia do 1 min.\nReštartovaním Virto služby sa zmeny aplikujú okamžite.":
        ("The SMTP server settings were saved.\n\nThe changes take effect within 1 min.\nRestarting the Virto service applies them immediately.",
         "Die Einstellungen des SMTP-Servers wurden gespeichert.\n\nDie Änderungen werden innerhalb von 1 Min. wirksam.\nEin Neustart des Dienstes Virto wendet sie sofort an."),
    "Nastavenia SMTP servera sa nepodarilo uložiť do databázy!":
        ("The SMTP server settings could not be saved to the database!",
         "Die Einstellungen des SMTP-Servers konnten nicht in der Datenbank gespeichert werden!"),
    "Registrácia kariet":
        ("Card registration",
         "Kartenregistrierung"),
    "Orezať kód karty na":
        ("Trim the card code to",
         "Kartencode kürzen auf"),
    "Kód karty bude po načítaní z čítačky a konvertovaní do šestnáctkovej (hexa) sústavy orezaný na stanovený počet znakov. Hodnota 0 znamená, že orezávanie je vypnuté":
        ("After being read from the reader and converted to hexadecimal, the card code is trimmed to the set number of characters. The value 0 means trimming is off",
         "Der Kartencode wird nach dem Lesen vom Lesegerät und der Umwandlung ins Hexadezimalsystem auf die festgelegte Zeichenzahl gekürzt. Der Wert 0 bedeutet, dass das Kürzen ausgeschaltet ist"),
    "znakov ":
        ("characters ",
         "Zeichen "),
    "<html><head/><body><p>Orezanie zľava znamená, že bude odstránených toľko znakov kódu z ľavej strany, aby ostal stanovený počet znakov (<span style=\" font-family:'Courier New';\">napr. z 1E186FD pri počte znakov 6 spravi E186FD</span>)</p><p>Orezanie zprava znamená, že bude odstránených toľko znakov kódu z pravej strany, aby ostal stanovený počet znakov (<span style=\" font-family:'Courier New';\">napr. z 1E186FD pri počte znakov 6 spravi 1E186F</span>)</p></body></html>":
        ("<html><head/><body><p>Trimming from the left means that as many characters are removed from the left side of the code as needed to leave the set number of characters (<span style=\" font-family:'Courier New';\">e.g. 1E186FD with 6 characters gives E186FD</span>)</p><p>Trimming from the right means that as many characters are removed from the right side of the code as needed to leave the set number of characters (<span style=\" font-family:'Courier New';\">e.g. 1E186FD with 6 characters gives 1E186F</span>)</p></body></html>",
         "<html><head/><body><p>Kürzen von links bedeutet, dass so viele Zeichen von der linken Seite des Codes entfernt werden, dass die festgelegte Zeichenzahl bleibt (<span style=\" font-family:'Courier New';\">z. B. wird aus 1E186FD bei 6 Zeichen E186FD</span>)</p><p>Kürzen von rechts bedeutet, dass so viele Zeichen von der rechten Seite des Codes entfernt werden, dass die festgelegte Zeichenzahl bleibt (<span style=\" font-family:'Courier New';\">z. B. wird aus 1E186FD bei 6 Zeichen 1E186F</span>)</p></body></html>"),
    "Automatické priradenie ku všetkým strediskám a terminálom (všetci všade)":
        ("Automatic assignment to all cost centres and terminals (everybody everywhere)",
         "Automatische Zuordnung zu allen Kostenstellen und Terminals (alle überall)"),
    "Aktivácia tejto funkcie spôsobí, že noví zamestnanci budú automaticky priradení ku všetkým strediskám a všetkým terminálom":
        ("With this function on, new employees are automatically assigned to all cost centres and all terminals",
         "Ist diese Funktion aktiviert, werden neue Mitarbeiter automatisch allen Kostenstellen und allen Terminals zugeordnet"),
    "Tarvo Web":
        ("Tarvo Web",
         "Tarvo Web"),
    "Povoliť prihlásenie bez hesla":
        ("Allow login without a password",
         "Anmeldung ohne Passwort erlauben"),
    "Povoliť vytváranie žiadaniek do minulosti":
        ("Allow requests for the past",
         "Anträge für die Vergangenheit erlauben"),
    "Generovanie QR kódov":
        ("QR code generation",
         "Erzeugung von QR-Codes"),
    "Automaticky určiť (preferovať kód karty)":
        ("Determine automatically (prefer the card code)",
         "Automatisch bestimmen (Kartencode bevorzugen)"),
    "Z údajov o zamestnancovi (ID, meno, priezvisko, karta)":
        ("From the employee's data (ID, name, surname, card)",
         "Aus den Mitarbeiterdaten (ID, Vorname, Nachname, Karte)"),
    "Z údajov o zamestnancovi (ID, PamID) + príchod a odchod":
        ("From the employee's data (ID, PamID) + arrival and departure",
         "Aus den Mitarbeiterdaten (ID, PamID) + Kommen und Gehen"),
    "Režim automatickej kontroly fotiek":
        ("Automatic photo check mode",
         "Modus der automatischen Fotoprüfung"),
    "Bez kontroly (manuálna kontrola)":
        ("No check (manual check)",
         "Keine Prüfung (manuelle Prüfung)"),
    "Detekcia":
        ("Detection",
         "Erkennung"),
    "Overenie":
        ("Verification",
         "Verifizierung"),
    "prepočítať dochádzku všetkým zamestnancom":
        ("recalculate the attendance of all employees",
         "Anwesenheit aller Mitarbeiter neu berechnen"),
    " zmena nastavení sa prejaví len po prepočítaní dochádzky ":
        (" a change of the settings takes effect only after the attendance is recalculated ",
         " eine Änderung der Einstellungen wird erst nach der Neuberechnung der Anwesenheit wirksam "),
    "Zobrazovať počet časových úsekov":
        ("Show the number of periods",
         "Anzahl der Zeitabschnitte anzeigen"),
    "V prípade že je táto možnosť povolená sa budú v stĺpci \"Prerušenia\" časové úseky zobrazovať vo formáte   [XXX HH:MM-Nx] namiesto [XXX HH:MM]":
        ("When this option is on, the periods in the \"Interruptions\" column are shown in the form   [XXX HH:MM-Nx] instead of [XXX HH:MM]",
         "Ist diese Option aktiviert, werden die Zeitabschnitte in der Spalte \"Unterbrechungen\" in der Form   [XXX HH:MM-Nx] statt [XXX HH:MM] angezeigt"),
    "Vytvoriť dni dopredu pre":
        ("Create days ahead for",
         "Tage im Voraus anlegen für"),
    "Upozornenie: nastavenie tejto hodnoty na viac mesiacov môže spôsobiť spomalenie prepočítavania dochádzky":
        ("Warning: setting this value to more months may slow down the attendance recalculation",
         "Hinweis: ein Wert von mehreren Monaten kann die Neuberechnung der Anwesenheit verlangsamen"),
    "žiadny":
        ("none",
         "keinen"),
    "10":
        ("10",
         "10"),
    "11":
        ("11",
         "11"),
    "12":
        ("12",
         "12"),
    "[kalendárny mesiac]":
        ("[calendar month]",
         "[Kalendermonat]"),
    "Povoliť dodatočné spracovanie prerušení":
        ("Allow post-processing of interruptions",
         "Nachbearbeitung von Unterbrechungen erlauben"),
    "Pre určenie zmeny použiť pohyblivý čas":
        ("Use flexible time to determine the shift",
         "Gleitzeit zur Bestimmung der Schicht verwenden"),
    "Označiť manuálne úpravy prístupov v mesačnom prehľade značkou 'M'":
        ("Mark manual changes of accesses in the monthly overview with 'M'",
         "Manuelle Änderungen von Zutritten in der Monatsübersicht mit 'M' kennzeichnen"),
    "Po pridaní, alebo úprave prístupu bude celý deň označený  ako manuálne upravený  ('M')":
        ("After an access is added or changed, the whole day is marked  as manually changed  ('M')",
         "Nach dem Hinzufügen oder Ändern eines Zutritts wird der ganze Tag  als manuell geändert  markiert ('M')"),
    "V mesačnom prehľade nezobrazovať pomocné prerušenia":
        ("Do not show auxiliary interruptions in the monthly overview",
         "Hilfsunterbrechungen in der Monatsübersicht nicht anzeigen"),
    "Skupina pre výpočet dochádzky podľa:":
        ("Group for the attendance calculation by:",
         "Gruppe für die Anwesenheitsberechnung nach:"),
    "základné priradenie":
        ("basic assignment",
         "Grundzuordnung"),
    "plán priradenia":
        ("assignment plan",
         "Zuordnungsplan"),
    "Mesačné saldo počítať na základe:":
        ("Calculate the monthly balance from:",
         "Monatssaldo berechnen aus:"),
    "<html><head/><body><p>Mesačné saldo bude vypočítané na základe:</p><ol><li><span style=\" font-weight:700;\">plánovaného salda</span> - celkové saldo bude súčet aktuálneho a plánovaného salda</li><li><span style=\" font-weight:700;\">odpracovaného času</span> - celkové saldo bude rozdiel celkového odpracovaného času a mesačného fondu </li><li><span style=\" font-weight:700;\">odpracovaného času (referenčný mesačný fond)</span> - celkové saldo bude rozdiel celkového odpracovaného času a referenčného mesačného fondu </li></ol></body></html>":
        ("<html><head/><body><p>The monthly balance is calculated from:</p><ol><li><span style=\" font-weight:700;\">the planned balance</span> - the overall balance is the sum of the current and the planned balance</li><li><span style=\" font-weight:700;\">the worked time</span> - the overall balance is the difference between the total worked time and the monthly fund </li><li><span style=\" font-weight:700;\">the worked time (reference monthly fund)</span> - the overall balance is the difference between the total worked time and the reference monthly fund </li></ol></body></html>",
         "<html><head/><body><p>Der Monatssaldo wird berechnet aus:</p><ol><li><span style=\" font-weight:700;\">dem geplanten Saldo</span> - der Gesamtsaldo ist die Summe aus aktuellem und geplantem Saldo</li><li><span style=\" font-weight:700;\">der Arbeitszeit</span> - der Gesamtsaldo ist die Differenz zwischen der gesamten Arbeitszeit und dem Monatssoll </li><li><span style=\" font-weight:700;\">der Arbeitszeit (monatliches Referenzsoll)</span> - der Gesamtsaldo ist die Differenz zwischen der gesamten Arbeitszeit und dem monatlichen Referenzsoll </li></ol></body></html>"),
    "plánovaného salda":
        ("the planned balance",
         "dem geplanten Saldo"),
    "odpracovaného času":
        ("the worked time",
         "der Arbeitszeit"),
    "odpracovaného času (referenčný mesačný fond)":
        ("the worked time (reference monthly fund)",
         "der Arbeitszeit (monatliches Referenzsoll)"),
    "reálneho salda v posledný deň mesiaca":
        ("the real balance on the last day of the month",
         "dem tatsächlichen Saldo am letzten Tag des Monats"),
    "Zobrazovať časový úsek obeda v stĺpci Prerušenia":
        ("Show the lunch period in the Interruptions column",
         "Mittagspause als Zeitabschnitt in der Spalte Unterbrechungen anzeigen"),
    "V stĺpci Prerušenia sa zobrazí namiesto dĺžky obednej prestávky časový úsek od - do (napr.  namiesto [O 00:30] bude  [O 11:30 - 12:00] )":
        ("The Interruptions column shows the period from - to instead of the length of the lunch break (e.g.  instead of [O 00:30] it shows  [O 11:30 - 12:00] )",
         "Die Spalte Unterbrechungen zeigt statt der Länge der Mittagspause den Zeitabschnitt von - bis (z. B.  statt [O 00:30] wird  [O 11:30 - 12:00] angezeigt )"),
    "Vytvárať časové úseky obeda pri automatickom odpočítavaní prestávky":
        ("Create lunch periods when the break is deducted automatically",
         "Zeitabschnitte für das Mittagessen beim automatischen Pausenabzug anlegen"),
    "<html><head/><body><p>V prípade že je táto funkcia aktivovaná a v skupine nastavené automatické odpočítavanie prestávky, vytvorí sa časový úsek (vypočítané prerušenie) pre prestávku (obed).</p></body></html>":
        ("<html><head/><body><p>When this function is on and automatic break deduction is set in the group, a period (calculated interruption) is created for the break (lunch).</p></body></html>",
         "<html><head/><body><p>Ist diese Funktion aktiviert und in der Gruppe der automatische Pausenabzug eingestellt, wird für die Pause (Mittag) ein Zeitabschnitt (berechnete Unterbrechung) angelegt.</p></body></html>"),
    "Rozšírená správa nadčasov":
        ("Extended overtime management",
         "Erweiterte Überstundenverwaltung"),
    "Zobraziť príplatkový čas v dňoch":
        ("Show bonus time in days",
         "Zuschlagszeit in Tagen anzeigen"),
    "Povoliť konto pracovného času (KPČ)":
        ("Allow the working time account (WTA)",
         "Arbeitszeitkonto (AZK) erlauben"),
    "Zobraziť pohotovosť":
        ("Show standby",
         "Bereitschaft anzeigen"),
    "Zobraziť pohotovosť v mesačnom prehľade":
        ("Show standby in the monthly overview",
         "Bereitschaft in der Monatsübersicht anzeigen"),
    "Povoliť regióny pre sviatky":
        ("Allow regions for holidays",
         "Regionen für Feiertage erlauben"),
    "Pripojenie k serveru z lokálnej siete LAN, alebo internetu":
        ("Connection to the server from the local LAN network or the internet",
         "Verbindung zum Server aus dem lokalen LAN oder dem Internet"),
    "Dochádzkový server (IP / host / doménové meno):":
        ("Attendance server (IP / host / domain name):",
         "Zeiterfassungsserver (IP / Host / Domänenname):"),
    "<html><head/><body><p>Vonkajšia IP adresa servera (prípadne doménové meno, alebo hostname) dostupná vrámci LAN / WAN siete, alebo internetu</p></body></html>":
        ("<html><head/><body><p>External IP address of the server (or domain name, or host name) reachable within the LAN / WAN network or the internet</p></body></html>",
         "<html><head/><body><p>Externe IP-Adresse des Servers (bzw. Domänenname oder Hostname), erreichbar im LAN / WAN oder im Internet</p></body></html>"),
    "Vonkajšia IP adresa (prípadne doménové meno, alebo hostname) dostupná vrámci LAN / WAN siete":
        ("External IP address (or domain name, or host name) reachable within the LAN / WAN network",
         "Externe IP-Adresse (bzw. Domänenname oder Hostname), erreichbar im LAN / WAN"),
    "<html><head/><body><p>Vonkajšia IP adresa (prípadne doménové meno, alebo hostname) dostupná vrámci LAN / WAN siete</p></body></html>":
        ("<html><head/><body><p>External IP address (or domain name, or host name) reachable within the LAN / WAN network</p></body></html>",
         "<html><head/><body><p>Externe IP-Adresse (bzw. Domänenname oder Hostname), erreichbar im LAN / WAN</p></body></html>"),
    "zadajte IP adresu / doménové meno dochádzkového servera":
        ("enter the IP address / domain name of the attendance server",
         "geben Sie die IP-Adresse / den Domänennamen des Zeiterfassungsservers ein"),
    "TCP port (HTTP):":
        ("TCP port (HTTP):",
         "TCP port (HTTP):"),
    "<html><head/><body><p>Vonkajší port pre T-TARVO je potrebné nastaviť na rovnakú hodnotu ako je HTTP port pre synchronizáciu (SSL Proxy server), prípadne ako je port Virto služby.</p></body></html>":
        ("<html><head/><body><p>The external port for T-TARVO must be set to the same value as the HTTP port for synchronisation (SSL Proxy server), or as the port of the Virto service.</p></body></html>",
         "<html><head/><body><p>Der externe Port für T-TARVO muss auf denselben Wert gesetzt werden wie der HTTP-Port für die Synchronisierung (SSL-Proxyserver) bzw. wie der Port des Dienstes Virto.</p></body></html>"),
    "Vonkajší port (TCP)":
        ("External port (TCP)",
         "Externer Port (TCP)"),
    "Tarvo používať v režime tenkého klienta (T-TARVO)":
        ("Use Tarvo in thin-client mode (T-TARVO)",
         "Tarvo im Thin-Client-Modus verwenden (T-TARVO)"),
    "<html><head/><body><p>T-TARVO (Tarvo v režime tenkého klienta) neprepočítava dochádzku priamo, <br/>ale posiela požiadavky na prepočet dochádzky serveru.<br/></p><p>Pre spustenie Tarvo v režime tenkého klienta je potrebné zadať aj adresu a port dochádzkového servera (počítač, kde beží Virto služba)</p><p>Zmena nastavenia sa prejaví pri ďalšom spustení Tarvo.</p></body></html>":
        ("<html><head/><body><p>T-TARVO (Tarvo in thin-client mode) does not recalculate the attendance itself, <br/>but sends attendance recalculation requests to the server.<br/></p><p>To start Tarvo in thin-client mode, the address and port of the attendance server (the computer running the Virto service) must also be entered</p><p>The change takes effect the next time Tarvo starts.</p></body></html>",
         "<html><head/><body><p>T-TARVO (Tarvo im Thin-Client-Modus) berechnet die Anwesenheit nicht selbst, <br/>sondern sendet Anfragen zur Neuberechnung an den Server.<br/></p><p>Um Tarvo im Thin-Client-Modus zu starten, müssen auch Adresse und Port des Zeiterfassungsservers (des Rechners, auf dem der Dienst Virto läuft) angegeben werden</p><p>Die Änderung wird beim nächsten Start von Tarvo wirksam.</p></body></html>"),
    "API kľúč:":
        ("API key:",
         "API-Schlüssel:"),
    "API kľúč pre pripojenie tenkého klienta ku CLOUD-u":
        ("API key for connecting the thin client to the CLOUD",
         "API-Schlüssel für die Verbindung des Thin Clients mit der CLOUD"),
    "Technický kontakt":
        ("Technical contact",
         "Technischer Kontakt"),
    "Kontakt na človeka, ktorý spravuje dochádzkový server.":
        ("Contact of the person who administers the attendance server.",
         "Kontakt der Person, die den Zeiterfassungsserver verwaltet."),
    "Meno, e-mail, telefón, firma:":
        ("Name, e-mail, phone, company:",
         "Name, E-Mail, Telefon, Firma:"),
    "Cesta na serveri, kde beží Virto služba":
        ("Path on the server where the Virto service runs",
         "Pfad auf dem Server, auf dem der Dienst Virto läuft"),
    "Prepočítať dochádzku":
        ("Recalculate attendance",
         "Anwesenheit neu berechnen"),
    "Zmena nastavenia sa prejaví až po prepočítaní dochádzky, prajete si prepočítať dochádzku teraz?":
        ("The change takes effect only after the attendance is recalculated; do you want to recalculate the attendance now?",
         "Die Änderung wird erst nach der Neuberechnung der Anwesenheit wirksam; möchten Sie die Anwesenheit jetzt neu berechnen?"),
    "Nový HTTP port pre Virto službu":
        ("New HTTP port for the Virto service",
         "Neuer HTTP-Port für den Dienst Virto"),
    "zadajte nový port pre HTTP komunikáciu s Virto službou":
        ("enter the new port for HTTP communication with the Virto service",
         "geben Sie den neuen Port für die HTTP-Kommunikation mit dem Dienst Virto ein"),
    " bol zmenený, reštartovať Virto?":
        (" was changed, restart Virto?",
         " wurde geändert, Virto neu starten?"),
    "Nastavenia sa nepodarilo uložiť!":
        ("The settings could not be saved!",
         "Die Einstellungen konnten nicht gespeichert werden!"),
    "Nový export":
        ("New export",
         "Neuer Export"),
    "Vyberte typ nového exportu":
        ("Choose the type of the new export",
         "Wählen Sie die Art des neuen Exports"),
    "Nastavenia exportu nebolo možné uložiť do databázy!":
        ("The export settings could not be saved to the database!",
         "Die Exporteinstellungen konnten nicht in der Datenbank gespeichert werden!"),
    "Nebol nájdený ani jeden exportný plugin - nieje možné vytvoriť nový export!":
        ("No export plug-in was found - a new export cannot be created!",
         "Es wurde kein Export-Plug-in gefunden - ein neuer Export kann nicht angelegt werden!"),
    "Plugin  '%1' nieje validný - nieje možné vytvoriť nový export!":
        ("The plug-in  '%1' is not valid - a new export cannot be created!",
         "Das Plug-in  '%1' ist ungültig - ein neuer Export kann nicht angelegt werden!"),
    "Nastavenia exportu nebolo možné zmazať z databázy!":
        ("The export settings could not be deleted from the database!",
         "Die Exporteinstellungen konnten nicht aus der Datenbank gelöscht werden!"),
    "Skopírovať export":
        ("Copy export",
         "Export kopieren"),
    "Plugin  '%1' nebol nájdený - nieje možné urobiť kópiu exportu!":
        ("The plug-in  '%1' was not found - the export cannot be copied!",
         "Das Plug-in  '%1' wurde nicht gefunden - der Export kann nicht kopiert werden!"),
    "Plugin  '%1' nebol nájdený - nieje možné upraviť export!":
        ("The plug-in  '%1' was not found - the export cannot be edited!",
         "Das Plug-in  '%1' wurde nicht gefunden - der Export kann nicht bearbeitet werden!"),
    "Zoznam aktualizácií sa nepodarilo získať: %1 (%2)":
        ("The list of updates could not be obtained: %1 (%2)",
         "Die Liste der Aktualisierungen konnte nicht abgerufen werden: %1 (%2)"),
    "Aktualizácia '%1' nemá platnú adresu.":
        ("The update '%1' has no valid address.",
         "Die Aktualisierung '%1' hat keine gültige Adresse."),
    "Databáza je aktuálna, nie je potrebná žiadna aktualizácia.":
        ("The database is up to date, no update is needed.",
         "Die Datenbank ist aktuell, es ist keine Aktualisierung nötig."),
    "Dočasný priečinok sa nepodarilo vytvoriť: %1":
        ("The temporary folder could not be created: %1",
         "Der temporäre Ordner konnte nicht angelegt werden: %1"),
    "Aktualizáciu '%1' sa nepodarilo stiahnuť.":
        ("The update '%1' could not be downloaded.",
         "Die Aktualisierung '%1' konnte nicht heruntergeladen werden."),
    "Aktualizáciu '%1' sa nepodarilo stiahnuť (chyba %2).":
        ("The update '%1' could not be downloaded (error %2).",
         "Die Aktualisierung '%1' konnte nicht heruntergeladen werden (Fehler %2)."),
    "Službu %1 sa nepodarilo zastaviť: %2":
        ("The service %1 could not be stopped: %2",
         "Der Dienst %1 konnte nicht angehalten werden: %2"),
    "Pripojenia k databáze sa nepodarilo overiť: %1":
        ("The connections to the database could not be checked: %1",
         "Die Verbindungen zur Datenbank konnten nicht geprüft werden: %1"),
    "K databáze sú pripojené ďalšie programy (%1). Ukončite všetky inštancie programu Tarvo.":
        ("Other programs are connected to the database (%1). Close all instances of Tarvo.",
         "Mit der Datenbank sind weitere Programme verbunden (%1). Beenden Sie alle Instanzen von Tarvo."),
    "Zálohovanie databázy zlyhalo: %1":
        ("Backing up the database failed: %1",
         "Die Sicherung der Datenbank ist fehlgeschlagen: %1"),
    "Aktualizácia databázy zlyhala: %1":
        ("Updating the database failed: %1",
         "Die Aktualisierung der Datenbank ist fehlgeschlagen: %1"),
    "Databáza bola aktualizovaná.":
        ("The database was updated.",
         "Die Datenbank wurde aktualisiert."),
    "Službu %1 sa nepodarilo spustiť: %2":
        ("The service %1 could not be started: %2",
         "Der Dienst %1 konnte nicht gestartet werden: %2"),
    "Záloha databázy je uložená v súbore: %1":
        ("The backup of the database is saved in the file: %1",
         "Die Sicherung der Datenbank ist in der Datei gespeichert: %1"),
    "Integrovaný server sa nepodarilo pripraviť:":
        ("The integrated server could not be prepared:",
         "Der integrierte Server konnte nicht vorbereitet werden:"),
    "Inštalujem databázovú službu...":
        ("Installing the database service...",
         "Datenbankdienst wird installiert..."),
    "Databázovú službu sa nepodarilo nainštalovať: %1":
        ("The database service could not be installed: %1",
         "Der Datenbankdienst konnte nicht installiert werden: %1"),
    "Databázová služba bola nainštalovaná na porte %1.":
        ("The database service was installed on port %1.",
         "Der Datenbankdienst wurde auf Port %1 installiert."),
    "Spúšťam databázovú službu...":
        ("Starting the database service...",
         "Datenbankdienst wird gestartet..."),
    "Databázovú službu sa nepodarilo spustiť.":
        ("The database service could not be started.",
         "Der Datenbankdienst konnte nicht gestartet werden."),
    "Inštalujem Virto službu...":
        ("Installing the Virto service...",
         "Dienst Virto wird installiert..."),
    "Virto službu sa nepodarilo nainštalovať: %1":
        ("The Virto service could not be installed: %1",
         "Der Dienst Virto konnte nicht installiert werden: %1"),
    "Virto služba bola nainštalovaná na porte %1.":
        ("The Virto service was installed on port %1.",
         "Der Dienst Virto wurde auf Port %1 installiert."),
    "Spúšťam Virto službu...":
        ("Starting the Virto service...",
         "Dienst Virto wird gestartet..."),
    "Virto službu sa nepodarilo spustiť.":
        ("The Virto service could not be started.",
         "Der Dienst Virto konnte nicht gestartet werden."),
    "Port Virto služby sa v SSL Gateway nepodarilo zmeniť: %1":
        ("The port of the Virto service could not be changed in the SSL Gateway: %1",
         "Der Port des Dienstes Virto konnte im SSL Gateway nicht geändert werden: %1"),
    'Nastavenia programu':
        ('Program settings',
         'Programmeinstellungen'),
    'Nastavenia odosielania e-mailov':
        ('E-mail sending settings',
         'Einstellungen für den E-Mail-Versand'),
    'txt sumár':
        ('txt summary',
         'txt-Zusammenfassung'),
}
