<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="sk">
<context>
    <name>ServiceControl</name>
    <message>
        <source>Správa služieb nie je na tomto počítači dostupná (systemctl sa nenašiel).</source>
        <translation>Die Dienstverwaltung ist auf diesem Rechner nicht verfügbar (systemctl nicht gefunden).</translation>
    </message>
    <message>
        <source>Príkaz správy služieb neodpovedal včas.</source>
        <translation>Der Befehl der Dienstverwaltung hat nicht rechtzeitig geantwortet.</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>toggle</source>
        <translation>umschalten</translation>
    </message>
</context>
<context>
    <name>SplashScreenWidget</name>
    <message>
        <source>Evidencia dochádzky</source>
        <translation>Zeiterfassung</translation>
    </message>
</context>
<context>
    <name>TarvoWindow</name>
    <message>
        <source>Domov</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Mesačný prehľad</source>
        <translation>Monatsübersicht</translation>
    </message>
    <message>
        <source>Plánovanie zmien</source>
        <translation>Schichtplanung</translation>
    </message>
    <message>
        <source>Záznamy priechodov</source>
        <translation>Durchgangsprotokoll</translation>
    </message>
    <message>
        <source>Uzávierka</source>
        <translation>Monatsabschluss</translation>
    </message>
    <message>
        <source>Časové zóny</source>
        <translation>Zeitzonen</translation>
    </message>
    <message>
        <source>Priradenie časových zón</source>
        <translation>Zeitzonenzuordnung</translation>
    </message>
    <message>
        <source>Prehľady</source>
        <translation>Übersichten</translation>
    </message>
    <message>
        <source>Zamestnanci</source>
        <translation>Mitarbeiter</translation>
    </message>
    <message>
        <source>Administrátori</source>
        <translation>Administratoren</translation>
    </message>
    <message>
        <source>Prerušenia</source>
        <translation>Unterbrechungen</translation>
    </message>
    <message>
        <source>Skupiny a zmeny</source>
        <translation>Gruppen und Schichten</translation>
    </message>
    <message>
        <source>Terminály</source>
        <translation>Terminals</translation>
    </message>
    <message>
        <source>Pobočky (staré)</source>
        <translation>Filialen (alt)</translation>
    </message>
    <message>
        <source>Sviatky</source>
        <translation>Feiertage</translation>
    </message>
    <message>
        <source>Fondy</source>
        <translation>Zeitkonten</translation>
    </message>
    <message>
        <source>Pobočky</source>
        <translation>Filialen</translation>
    </message>
    <message>
        <source>Nastavenia</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Podpora a informácie</source>
        <translation>Support und Informationen</translation>
    </message>
    <message>
        <source>Režim prevádzky programu Tarvo</source>
        <translation>Betriebsmodus von Tarvo</translation>
    </message>
    <message>
        <source>Aktuálne prihlásený používateľ (administrátor)</source>
        <translation>Angemeldeter Benutzer (Administrator)</translation>
    </message>
    <message>
        <source>Ukončiť</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Predvolený vzhľad</source>
        <translation>Standarddarstellung</translation>
    </message>
    <message>
        <source>Vzhľad Tarvo</source>
        <translation>Tarvo-Darstellung</translation>
    </message>
    <message>
        <source>Tmavooranžový vzhľad</source>
        <translation>Dunkelorange Darstellung</translation>
    </message>
    <message>
        <source>Slovensky</source>
        <translation>Slowakisch</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Zobraziť/skryť menu</source>
        <translation>Menü ein-/ausblenden</translation>
    </message>
    <message>
        <source>Systém</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Dochádzka</source>
        <translation>Anwesenheit</translation>
    </message>
    <message>
        <source>Prístupový systém</source>
        <translation>Zutrittssystem</translation>
    </message>
    <message>
        <source>Zoznamy</source>
        <translation>Listen</translation>
    </message>
    <message>
        <source>Pomoc</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Overujem konfiguráciu..</source>
        <translation>Konfiguration wird geprüft..</translation>
    </message>
    <message>
        <source>Databázový driver sa nepodarilo nainicializovať, skontrolujte inštaláciu programu!</source>
        <translation>Der Datenbanktreiber konnte nicht initialisiert werden, prüfen Sie die Installation!</translation>
    </message>
    <message>
        <source>Pripojenie k datábáze TARVODB (server : databáza)</source>
        <translation>Verbindung zur Datenbank TARVODB (Server : Datenbank)</translation>
    </message>
    <message>
        <source>Prebieha aktualizácia databázy, alebo je zapnutý režim údržby servera - program bude ukončený!

Chvíľu počkajte a potom spustiťe Tarvo znova.
Ak tento stav pretrváva dlhší čas, kontaktujte správcu dochádzkového servera%1</source>
        <translation>Die Datenbank wird aktualisiert oder der Server ist im Wartungsmodus - das Programm wird beendet!

Warten Sie eine Weile und starten Sie Tarvo dann erneut.
Dauert dieser Zustand länger, wenden Sie sich an den Verwalter des Zeiterfassungsservers%1</translation>
    </message>
    <message>
        <source>Prihlásenie nebolo úspešné - program sa ukončí!</source>
        <translation>Anmeldung fehlgeschlagen - das Programm wird beendet!</translation>
    </message>
    <message>
        <source>Prihlásenie úspešné, prihlásený: %1</source>
        <translation>Anmeldung erfolgreich, angemeldet: %1</translation>
    </message>
    <message>
        <source>núdzový režim!</source>
        <translation>Notbetrieb!</translation>
    </message>
    <message>
        <source>Spustenie vzdialenej podpory</source>
        <translation>Fernwartung</translation>
    </message>
    <message>
        <source>Klienta vzdialenej podpory sa nepodarilo spustiť!</source>
        <translation>Der Fernwartungsclient konnte nicht gestartet werden!</translation>
    </message>
    <message>
        <source>Pripájam sa k databáze, čakajte..</source>
        <translation>Verbindung zur Datenbank wird hergestellt, bitte warten..</translation>
    </message>
    <message>
        <source>Nepodarilo sa pripojiť k databáze, SQL chyba: %1</source>
        <translation>Keine Verbindung zur Datenbank, SQL-Fehler: %1</translation>
    </message>
    <message>
        <source>Pripojenie k databáze prebehlo úspešne</source>
        <translation>Mit der Datenbank verbunden</translation>
    </message>
    <message>
        <source>Nepodarilo sa pripojiť k databáze (host: %1, port: %3)!
Problém: 
%2</source>
        <translation>Keine Verbindung zur Datenbank (Host: %1, Port: %3)!
Problem: 
%2</translation>
    </message>
    <message>
        <source>Nepodarilo sa pripojiť k databáze - bol dosiahnutý maximálny limit spojení k serveru!</source>
        <translation>Keine Verbindung zur Datenbank - die maximale Anzahl der Verbindungen zum Server ist erreicht!</translation>
    </message>
    <message>
        <source>Nepodarilo sa pripojiť k databáze!
Popis problému: 
%1!</source>
        <translation>Keine Verbindung zur Datenbank!
Problem: 
%1!</translation>
    </message>
    <message>
        <source>Pokúsiť sa o pripojenie znova?</source>
        <translation>Erneut verbinden?</translation>
    </message>
    <message>
        <source>Databáza je zastaralá - nie je možné spustiť Tarvo v. %1 nad databázou v. %2!</source>
        <translation>Die Datenbank ist veraltet - Tarvo %1 kann nicht mit der Datenbankversion %2 laufen!</translation>
    </message>
    <message>
        <source>Databáza je nekonzistentná!</source>
        <translation>Die Datenbank ist inkonsistent!</translation>
    </message>
    <message>
        <source>Databáza je zastaralá (potrebná verzia databázy %1)!</source>
        <translation>Die Datenbank ist veraltet (benötigt wird Version %1)!</translation>
    </message>
    <message>
        <source>Databáza nie je konzistentná!</source>
        <translation>Die Datenbank ist nicht konsistent!</translation>
    </message>
    <message>
        <source>Nepodarilo sa overiť časovú zónu!</source>
        <translation>Die Zeitzone konnte nicht geprüft werden!</translation>
    </message>
    <message>
        <source>Čas na vašom počítači sa príliš líši od času na serveri!&lt;br /&gt;
Skontrolujte nastavenia času (časová zóna musí byť rovnaká)</source>
        <translation>Die Uhrzeit Ihres Rechners weicht zu stark von der des Servers ab!&lt;br /&gt;
Prüfen Sie die Zeiteinstellungen (die Zeitzone muss gleich sein)</translation>
    </message>
    <message>
        <source>Databáza je určená k novšej verzii programu Tarvo (%1)!</source>
        <translation>Die Datenbank gehört zu einer neueren Tarvo-Version (%1)!</translation>
    </message>
    <message>
        <source>&lt;b&gt;Nie je zaručená správna funkčnosť Tarvo a preto je odporúčané program ukončiť!&lt;/b&gt;&lt;br /&gt;&lt;br /&gt;&lt;b&gt;Ukončiť program Tarvo?&lt;/b&gt;&lt;ul&gt;&lt;li&gt;Stlačením "Áno" sa program zatvorí&lt;/li&gt;&lt;li&gt;Stlačením "Nie" sa spustí v núdzovom režime&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;b&gt;Die korrekte Funktion von Tarvo ist nicht gewährleistet, daher wird empfohlen, das Programm zu beenden!&lt;/b&gt;&lt;br /&gt;&lt;br /&gt;&lt;b&gt;Tarvo beenden?&lt;/b&gt;&lt;ul&gt;&lt;li&gt;"Ja" schließt das Programm&lt;/li&gt;&lt;li&gt;"Nein" startet es im Notbetrieb&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Tarvo - problém s databázou</source>
        <translation>Tarvo - Datenbankproblem</translation>
    </message>
    <message>
        <source>Vytváram databázovú schému..</source>
        <translation>Datenbankschema wird angelegt..</translation>
    </message>
    <message>
        <source>Databázové migrácie sa nepodarilo aplikovať!</source>
        <translation>Die Datenbankmigrationen konnten nicht angewendet werden!</translation>
    </message>
    <message>
        <source>Databázové migrácie (%1) boli aplikované</source>
        <translation>Datenbankmigrationen (%1) angewendet</translation>
    </message>
    <message>
        <source>Aplikujem databázové migrácie (%1)..</source>
        <translation>Datenbankmigrationen (%1) werden angewendet..</translation>
    </message>
    <message>
        <source>Spúšťa sa inicializácia služieb</source>
        <translation>Dienste werden eingerichtet</translation>
    </message>
    <message>
        <source>Na zobrazenie tohto modulu nemáte dostatočné oprávnenia!</source>
        <translation>Sie haben keine Berechtigung für dieses Modul!</translation>
    </message>
    <message>
        <source>Kalvet plugin sa nepodarilo načítať - funkcionalita spojená s výpočtom dochádzky a fondami nebude dostupná!</source>
        <translation>Das Kalvet-Plug-in konnte nicht geladen werden - Anwesenheitsberechnung und Zeitkonten sind nicht verfügbar!</translation>
    </message>
    <message>
        <source>Prepočítavam dochádzku, prosím čakajte...</source>
        <translation>Anwesenheit wird neu berechnet, bitte warten...</translation>
    </message>
    <message>
        <source>Prepočítavam dochádzku, prosím čakajte... (zamestnancov:  %1)</source>
        <translation>Anwesenheit wird neu berechnet, bitte warten... (Mitarbeiter:  %1)</translation>
    </message>
    <message>
        <source>Prepočítavam dochádzku (%1/%2), prosím čakajte...</source>
        <translation>Anwesenheit wird neu berechnet (%1/%2), bitte warten...</translation>
    </message>
    <message>
        <source>Dochádzka bola prepočítaná</source>
        <translation>Anwesenheit neu berechnet</translation>
    </message>
    <message>
        <source>Dochádzku sa nepodarilo prepočítať - čas na pripojenie k dochádzkovému serveru vypršal!</source>
        <translation>Anwesenheit konnte nicht berechnet werden - Zeitüberschreitung bei der Verbindung zum Zeiterfassungsserver!</translation>
    </message>
    <message>
        <source>Dochádzku sa nepodarilo prepočítať - pri komunikácii s dochádzkovým serverom došlo k chybe (%1)!</source>
        <translation>Anwesenheit konnte nicht berechnet werden - Fehler bei der Kommunikation mit dem Zeiterfassungsserver (%1)!</translation>
    </message>
    <message>
        <source>Stav služby Virto: nezámy</source>
        <translation>Dienst Virto: unbekannt</translation>
    </message>
    <message>
        <source>Stav služby Virto: manuálne zastavená od %1</source>
        <translation>Dienst Virto: manuell angehalten seit %1</translation>
    </message>
    <message>
        <source>Stav služby Virto: neaktívna (posledná aktivita %1)</source>
        <translation>Dienst Virto: inaktiv (letzte Aktivität %1)</translation>
    </message>
    <message>
        <source>Stav služby Virto: aktívna (posledná aktivita %1)</source>
        <translation>Dienst Virto: aktiv (letzte Aktivität %1)</translation>
    </message>
    <message>
        <source>Spojenie s databázou bolo úspešne obnovené</source>
        <translation>Die Datenbankverbindung wurde wiederhergestellt</translation>
    </message>
    <message>
        <source>Prebieha aktualizácia databázy, alebo je zapnutý režim údržby servera - program bude ukončený!</source>
        <translation>Die Datenbank wird aktualisiert oder der Server ist im Wartungsmodus - das Programm wird beendet!</translation>
    </message>
    <message>
        <source>Chyba spojenia s databázovým serverom [%1]: %2</source>
        <translation>Verbindungsfehler zum Datenbankserver [%1]: %2</translation>
    </message>
    <message>
        <source>Spojenie s databázovým serverom bolo stratené!</source>
        <translation>Die Verbindung zum Datenbankserver wurde unterbrochen!</translation>
    </message>
    <message>
        <source>Tarvo - spojenie s databázou stratené</source>
        <translation>Tarvo - Datenbankverbindung unterbrochen</translation>
    </message>
    <message>
        <source>Spojenie s databázou bolo stratené, mám sa pokúsiť obnoviť spojenie?</source>
        <translation>Die Datenbankverbindung wurde unterbrochen, soll sie wiederhergestellt werden?</translation>
    </message>
    <message>
        <source>Obnovujem spojenie s databázou..</source>
        <translation>Datenbankverbindung wird wiederhergestellt..</translation>
    </message>
    <message>
        <source>Spojenie s databázou sa nepodarilo obnoviť!</source>
        <translation>Die Datenbankverbindung konnte nicht wiederhergestellt werden!</translation>
    </message>
    <message>
        <source>Spojenie s databázou sa nepodarilo obnoviť!

Mám sa znova pokúsiť obnoviť spojenie?</source>
        <translation>Die Datenbankverbindung konnte nicht wiederhergestellt werden!

Erneut versuchen?</translation>
    </message>
    <message>
        <source>Tarvo - ovládač databázy zlyhal</source>
        <translation>Tarvo - Datenbanktreiber ausgefallen</translation>
    </message>
    <message>
        <source>&lt;p&gt;Data nemôžu byť zobrazené, pretože zlyhal ovládač databázy - tento problém sa dá vyriešiť pravdepodobne len preinštalovaním programu Tarvo!&lt;/p&gt;&lt;p&gt;&lt;b&gt;Ukončit Tarvo?&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Daten können nicht angezeigt werden, da der Datenbanktreiber ausgefallen ist - vermutlich hilft nur eine Neuinstallation von Tarvo!&lt;/p&gt;&lt;p&gt;&lt;b&gt;Tarvo beenden?&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Neočakávaná chyba pripojenia k databázovému serveru - aplikácia Tarvo bude ukončená!</source>
        <translation>Unerwarteter Verbindungsfehler zum Datenbankserver - Tarvo wird beendet!</translation>
    </message>
    <message>
        <source>Kontrolujem dostupnosť aktualizácií..</source>
        <translation>Verfügbare Aktualisierungen werden gesucht..</translation>
    </message>
    <message>
        <source>Dostupné aktualizácie sa nepodarilo skontrolovať!</source>
        <translation>Verfügbare Aktualisierungen konnten nicht geprüft werden!</translation>
    </message>
    <message>
        <source>Našli sa dostupné aktualizácie (%1)</source>
        <translation>Verfügbare Aktualisierungen gefunden (%1)</translation>
    </message>
    <message>
        <source>Používate aktuálnu verziu programu</source>
        <translation>Sie verwenden die aktuelle Programmversion</translation>
    </message>
    <message>
        <source>Tarvo - aktualizácia</source>
        <translation>Tarvo - Aktualisierung</translation>
    </message>
    <message>
        <source>Aktualizáciu sa nepodarilo spustiť!

Je možné, že bola aplikácia spustená s menšimi, ako administrátorskými právami. Spustite Tarvo znovu s administrátorskými právami a pokus o aktualizáciu zopakujte.</source>
        <translation>Die Aktualisierung konnte nicht gestartet werden!

Möglicherweise wurde die Anwendung ohne Administratorrechte gestartet. Starten Sie Tarvo erneut mit Administratorrechten und wiederholen Sie die Aktualisierung.</translation>
    </message>
    <message>
        <source>Je dostupná novšia verzia:</source>
        <translation>Eine neuere Version ist verfügbar:</translation>
    </message>
    <message>
        <source>Sú dostupné novšie verzie:</source>
        <translation>Neuere Versionen sind verfügbar:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Prajete si spustiť aktualizáciu?&lt;/b&gt;</source>
        <translation>&lt;b&gt;Möchten Sie die Aktualisierung starten?&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Tarvo - dostupná aktualizácia</source>
        <translation>Tarvo - Aktualisierung verfügbar</translation>
    </message>
    <message>
        <source>Tarvo - dostupné aktualizácie</source>
        <translation>Tarvo - Aktualisierungen verfügbar</translation>
    </message>
</context>
<context>
    <name>UnavailablePanel</name>
    <message>
        <source>Tento modul nie je v tejto verzii programu Tarvo dostupný.</source>
        <translation>Dieses Modul ist in dieser Tarvo-Version nicht verfügbar.</translation>
    </message>
</context>
<context>
    <name>TarvoWindow</name>
    <message>
        <source>Stravovanie</source>
        <translation>Verpflegung</translation>
    </message>
    <message>
        <source>Stravovací systém</source>
        <translation>Verpflegungssystem</translation>
    </message>
    <message>
        <source>Nové sviatky pre import</source>
        <translation>Neue Feiertage zum Import</translation>
    </message>
    <message>
        <source>V databáze Tarvo sa nachádzajú sviatky do %1, je možné naimportovať sviatky na ďalšie obdobie.

Spustiť import sviatkov (%2)?</source>
        <translation>Die Tarvo-Datenbank enthält Feiertage bis %1; die Feiertage des nächsten Zeitraums können importiert werden.

Import der Feiertage starten (%2)?</translation>
    </message>
    <message>
        <source>Import sviatkov</source>
        <translation>Feiertagsimport</translation>
    </message>
    <message>
        <source>Import sviatkov zlyhal!</source>
        <translation>Der Feiertagsimport ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Všetky sviatky boli naimportované</source>
        <translation>Alle Feiertage wurden importiert</translation>
    </message>
    <message>
        <source>Bolo naimportovaných %1 z %2 sviatkov!</source>
        <translation>%1 von %2 Feiertagen wurden importiert!</translation>
    </message>
    <message>
        <source>Po kliknutí na tlačidlo &apos;Odoslať&apos; sa dochádzkové data zamestnanca %1 za mesiac %2 odošlú na kontrolu technickej podpore.</source>
        <translation>Nach einem Klick auf &apos;Senden&apos; werden die Anwesenheitsdaten des Mitarbeiters %1 für %2 dem technischen Support zur Prüfung gesendet.</translation>
    </message>
    <message>
        <source>Po kliknutí na tlačidlo &apos;Odoslať&apos; sa odošle hlásenie o probléme pracovníkom technickej podpory.</source>
        <translation>Nach einem Klick auf &apos;Senden&apos; wird eine Problemmeldung an den technischen Support gesendet.</translation>
    </message>
    <message>
        <source>Technická podpora</source>
        <translation>Technischer Support</translation>
    </message>
    <message>
        <source>O programe</source>
        <translation>Über das Programm</translation>
    </message>
    <message>
        <source>O programe Tarvo</source>
        <translation>Über Tarvo</translation>
    </message>
    <message>
        <source>Program na spracovanie dochádzky zamestnancov.</source>
        <translation>Programm zur Verarbeitung der Anwesenheit von Mitarbeitern.</translation>
    </message>
    <message>
        <source>Verzia: %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <source>Ctrl+K</source>
        <translation>Ctrl+K</translation>
    </message>
</context>
<context>
    <name>DWHelp</name>
    <message>
        <source>Pomocník</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>DialogCountdown</name>
    <message>
        <source>Automatické vypnutie programu</source>
        <translation>Automatisches Beenden des Programms</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Na serveri prebieha aktualizácia databázy - program je potrebné ukončiť, &lt;br/&gt;aby aktualizácia mohla pokračovať!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Die Datenbank auf dem Server wird aktualisiert - das Programm muss beendet werden, &lt;br/&gt;damit die Aktualisierung fortgesetzt werden kann!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;V prípade že potrebujete uložiť rozpracované zmeny, kliknite na &amp;quot;Odložiť&amp;quot;&lt;br/&gt;a tým získate niekoľko sekúnd času navyše.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Wenn Sie offene Änderungen speichern müssen, klicken Sie auf &amp;quot;Aufschieben&amp;quot;&lt;br/&gt;und gewinnen so einige Sekunden.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation>Schließt das Fenster ohne Speichern der Änderungen</translation>
    </message>
    <message>
        <source>Odložiť</source>
        <translation>Aufschieben</translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation>Speichert die Änderungen und schließt das Fenster</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>OK ( %1 )</source>
        <translation>OK ( %1 )</translation>
    </message>
</context>
<context>
    <name>StyleSheetEditor</name>
    <message>
        <source>Style Editor</source>
        <translation>Stil-Editor</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Anwenden</translation>
    </message>
</context>
<context>
    <name>FailWidget</name>
    <message>
        <source>FailWidget</source>
        <translation>FailWidget</translation>
    </message>
    <message>
        <source>Po kliknutí sa zobrazí stránka s formulárom na odoslanie požiadavky technickej podpore</source>
        <translation>Öffnet die Seite mit dem Formular für eine Anfrage an den technischen Support</translation>
    </message>
    <message>
        <source>Technická podpora</source>
        <translation>Technischer Support</translation>
    </message>
</context>
<context>
    <name>DialogSendMerko</name>
    <message>
        <source>Odoslanie dát na kontrolu</source>
        <translation>Daten zur Prüfung senden</translation>
    </message>
    <message>
        <source>E-mail pre odpoveď:</source>
        <translation>E-Mail für die Antwort:</translation>
    </message>
    <message>
        <source>Sem napíšte e-mailovú adresu na ktorú pošleme vyjadrenie</source>
        <translation>Geben Sie hier die E-Mail-Adresse für unsere Antwort ein</translation>
    </message>
    <message>
        <source>Popis problému:</source>
        <translation>Problembeschreibung:</translation>
    </message>
    <message>
        <source>Rozšírené nastavenia</source>
        <translation>Erweiterte Einstellungen</translation>
    </message>
    <message>
        <source>Závažnosť:</source>
        <translation>Schweregrad:</translation>
    </message>
    <message>
        <source>Odoslať logy:</source>
        <translation>Protokolle senden:</translation>
    </message>
    <message>
        <source>Žiadne</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Logy Tarvo od posledného spustenia</source>
        <translation>Tarvo-Protokolle seit dem letzten Start</translation>
    </message>
    <message>
        <source>Logy Tarvo</source>
        <translation>Tarvo-Protokolle</translation>
    </message>
    <message>
        <source>Všetky logy od posledného spustenia Tarvo</source>
        <translation>Alle Protokolle seit dem letzten Tarvo-Start</translation>
    </message>
    <message>
        <source>Všetky aktuálne logy (nerotované)</source>
        <translation>Alle aktuellen Protokolle (nicht rotiert)</translation>
    </message>
    <message>
        <source>Zostavujem data pre odoslanie</source>
        <translation>Daten werden zusammengestellt</translation>
    </message>
    <message>
        <source>Odosielam data na kontrolu</source>
        <translation>Daten werden zur Prüfung gesendet</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Odoslať</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Skontrolovať</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Upozornenie</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Chyba</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Kritická chyba</source>
        <translation>Kritischer Fehler</translation>
    </message>
    <message>
        <source>Fatálna chyba</source>
        <translation>Schwerer Fehler</translation>
    </message>
    <message>
        <source>Zostavenie dát zlyhalo!</source>
        <translation>Das Zusammenstellen der Daten ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Odoslanie dát zlyhalo!</source>
        <translation>Das Senden der Daten ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Data boli úspešne odoslané na kontrolu (Merko ID: %1)</source>
        <translation>Die Daten wurden zur Prüfung gesendet (Merko-ID: %1)</translation>
    </message>
</context>
<context>
    <name>ConnectAccountWidget</name>
    <message>
        <source>Pripojenie k databáze</source>
        <translation>Datenbankverbindung</translation>
    </message>
    <message>
        <source>Vyplnte údaje pre pripojenie k databáze</source>
        <translation>Geben Sie die Datenbankverbindung ein</translation>
    </message>
    <message>
        <source>Server (host):</source>
        <translation>Server (Host):</translation>
    </message>
    <message>
        <source>IP adresa, alebo doména počítača na ktorom je databáza</source>
        <translation>IP-Adresse oder Domäne des Rechners mit der Datenbank</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Login:</source>
        <translation>Anmeldename:</translation>
    </message>
    <message>
        <source>Databázový používateľ</source>
        <translation>Datenbankbenutzer</translation>
    </message>
    <message>
        <source>Heslo:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Názov databázy</source>
        <translation>Datenbankname</translation>
    </message>
    <message>
        <source>Vyskúšať</source>
        <translation>Testen</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Prihlásenie účtom</source>
        <translation>Mit Konto anmelden</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>Heslo:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Prihlásiť</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Rozšírené nastavenia</source>
        <translation>Erweiterte Einstellungen</translation>
    </message>
    <message>
        <source>Pripojenie k databáze je OK</source>
        <translation>Die Datenbankverbindung ist in Ordnung</translation>
    </message>
    <message>
        <source>Pripojenie je OK, ale databázová schéma neexistuje!</source>
        <translation>Die Verbindung ist in Ordnung, aber das Datenbankschema existiert nicht!</translation>
    </message>
    <message>
        <source>Pripojenie k databáze zlyhalo!</source>
        <translation>Die Datenbankverbindung ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Prihlasujem..</source>
        <translation>Anmeldung..</translation>
    </message>
    <message>
        <source>Chyba autorizácie - skontrolujte zadané údaje!</source>
        <translation>Autorisierungsfehler - überprüfen Sie die eingegebenen Daten!</translation>
    </message>
    <message>
        <source>Pri prihlasovaní sa vyskytol problém!
Skúste to neskôr, alebo kontaktujte technickú podporu.</source>
        <translation>Bei der Anmeldung ist ein Problem aufgetreten!
Versuchen Sie es später erneut oder wenden Sie sich an den technischen Support.</translation>
    </message>
    <message>
        <source>Váš účet sa pripravuje, čakajte prosím..</source>
        <translation>Ihr Konto wird vorbereitet, bitte warten..</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Abbrechen</translation>
    </message>
</context>
</TS>