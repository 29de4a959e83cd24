<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="sk">
<context>
    <name>AdminsModel</name>
    <message>
        <source>blokovaný</source>
        <translation>gesperrt</translation>
    </message>
    <message>
        <source>len zobraziť</source>
        <translation>nur anzeigen</translation>
    </message>
    <message>
        <source>plný</source>
        <translation>voll</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Meno</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Heslo</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Prístup</source>
        <translation>Zugriff</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Token</translation>
    </message>
    <message>
        <source>bez hesla</source>
        <translation>ohne Passwort</translation>
    </message>
</context>
<context>
    <name>AdminsPeopleModel</name>
    <message>
        <source>Osobné číslo zamestnanca</source>
        <translation>Personalnummer des Mitarbeiters</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Zamestnanec</source>
        <translation>Mitarbeiter</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Schvaľovať žiadanky a dostávať e-mailové upozornenia o nich pre daného zamestnanca</source>
        <translation>Anträge dieses Mitarbeiters genehmigen und E-Mail-Benachrichtigungen dazu erhalten</translation>
    </message>
    <message>
        <source>Žiadanky</source>
        <translation>Anträge</translation>
    </message>
</context>
<context>
    <name>BranchesAdminsModel</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Číselné označenie strediska</source>
        <translation>Nummer der Kostenstelle</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Bezeichnung</translation>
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
        <translation>Login:</translation>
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
    <message>
        <source>99000</source>
        <translation>99000</translation>
    </message>
</context>
<context>
    <name>DBHelper</name>
    <message>
        <source>neuznané</source>
        <translation>nicht anerkannt</translation>
    </message>
    <message>
        <source>zaokrúhlenie</source>
        <translation>Rundung</translation>
    </message>
    <message>
        <source>penalizácia</source>
        <translation>Abzug</translation>
    </message>
    <message>
        <source>posun</source>
        <translation>Verschiebung</translation>
    </message>
    <message>
        <source>POH = Pohotovosť</source>
        <translation>POH = Bereitschaft</translation>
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
    <name>DialogAdmin</name>
    <message>
        <source>Upraviť administrátora</source>
        <translation>Administrator bearbeiten</translation>
    </message>
    <message>
        <source>Prihlasovacie meno:</source>
        <translation>Anmeldename:</translation>
    </message>
    <message>
        <source>minimálne 4 znaky</source>
        <translation>mindestens 4 Zeichen</translation>
    </message>
    <message>
        <source>Celé meno:</source>
        <translation>Vollständiger Name:</translation>
    </message>
    <message>
        <source>Meno a priezvisko</source>
        <translation>Vor- und Nachname</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>povinné pole!</source>
        <translation>Pflichtfeld!</translation>
    </message>
    <message>
        <source>bez hesla</source>
        <translation>ohne Passwort</translation>
    </message>
    <message>
        <source>Heslo:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Prístup:</source>
        <translation>Zugriff:</translation>
    </message>
    <message>
        <source>blokovaný</source>
        <translation>gesperrt</translation>
    </message>
    <message>
        <source>len zobraziť</source>
        <translation>nur anzeigen</translation>
    </message>
    <message>
        <source>plný</source>
        <translation>voll</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Osobné číslo:</source>
        <translation>Personalnummer:</translation>
    </message>
    <message>
        <source>Osobné číslo administrátora, ktoré má ako zamestnanec (ID zamestnanca)</source>
        <translation>Personalnummer des Administrators als Mitarbeiter (Mitarbeiter-ID)</translation>
    </message>
    <message>
        <source>API token:</source>
        <translation>API-Token:</translation>
    </message>
    <message>
        <source>Zobraziť / skryť API token</source>
        <translation>API-Token anzeigen / verbergen</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Vygenerovať nový API token</source>
        <translation>Neues API-Token erzeugen</translation>
    </message>
    <message>
        <source>Oprávnenia:</source>
        <translation>Berechtigungen:</translation>
    </message>
    <message>
        <source>DOMOV</source>
        <translation>START</translation>
    </message>
    <message>
        <source>DOCHÁDZKA</source>
        <translation>ANWESENHEIT</translation>
    </message>
    <message>
        <source>Úroveň uzatvárania dochádzky</source>
        <translation>Stufe des Anwesenheitsabschlusses</translation>
    </message>
    <message>
        <source>žiadne</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>kontrola</source>
        <translation>Prüfung</translation>
    </message>
    <message>
        <source>schválenie</source>
        <translation>Genehmigung</translation>
    </message>
    <message>
        <source>zamknutie</source>
        <translation>Sperre</translation>
    </message>
    <message>
        <source>PRÍSTUPOVÝ SYSTÉM - časové zóny</source>
        <translation>ZUTRITTSSYSTEM - Zeitzonen</translation>
    </message>
    <message>
        <source>STRAVA</source>
        <translation>VERPFLEGUNG</translation>
    </message>
    <message>
        <source>PREHĽADY</source>
        <translation>ÜBERSICHTEN</translation>
    </message>
    <message>
        <source>ZOZNAMY</source>
        <translation>LISTEN</translation>
    </message>
    <message>
        <source>NASTAVENIA</source>
        <translation>EINSTELLUNGEN</translation>
    </message>
    <message>
        <source>PODPORA + INFO</source>
        <translation>SUPPORT + INFO</translation>
    </message>
    <message>
        <source>Začíname</source>
        <translation>Erste Schritte</translation>
    </message>
    <message>
        <source>Zmazať</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation>Schließt das Fenster, ohne die Änderungen zu speichern</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation>Speichert die Änderungen und schließt das Fenster</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Upraviť informácie</source>
        <translation>Angaben bearbeiten</translation>
    </message>
    <message>
        <source>uložený (skrytý)</source>
        <translation>gespeichert (verborgen)</translation>
    </message>
    <message>
        <source>Obnoviť</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Pridať admina</source>
        <translation>Administrator hinzufügen</translation>
    </message>
    <message>
        <source>Naozaj vygenerovať nový API token?</source>
        <translation>Wirklich ein neues API-Token erzeugen?</translation>
    </message>
    <message>
        <source>Token si zapíšte - po uložení sa už nedá zobraziť.</source>
        <translation>Notieren Sie das Token - nach dem Speichern kann es nicht mehr angezeigt werden.</translation>
    </message>
    <message>
        <source>Na túto zmenu nemáte oprávnenie.</source>
        <translation>Sie sind für diese Änderung nicht berechtigt.</translation>
    </message>
    <message>
        <source>Zadajte platnú e-mailovú adresu!</source>
        <translation>Geben Sie eine gültige E-Mail-Adresse ein!</translation>
    </message>
    <message>
        <source>Administrátor s rovnakým prihlasovacím menom, e-mailovou adresou, alebo API tokenom už existuje - tieto údaje musia byť jedinečné!</source>
        <translation>Ein Administrator mit demselben Anmeldenamen, derselben E-Mail-Adresse oder demselben API-Token existiert bereits - diese Angaben müssen eindeutig sein!</translation>
    </message>
    <message>
        <source>Nepodarilo sa zapísať údaje do databázy!
%1</source>
        <translation>Die Daten konnten nicht in die Datenbank geschrieben werden!
%1</translation>
    </message>
    <message>
        <source>Nepodarilo sa zapísať údaje na server!</source>
        <translation>Die Daten konnten nicht auf den Server geschrieben werden!</translation>
    </message>
    <message>
        <source>Obnoviť administrátora</source>
        <translation>Administrator wiederherstellen</translation>
    </message>
    <message>
        <source>Zmazať administrátora</source>
        <translation>Administrator löschen</translation>
    </message>
    <message>
        <source>Naozaj si prajete obnoviť administrátora?</source>
        <translation>Möchten Sie den Administrator wirklich wiederherstellen?</translation>
    </message>
    <message>
        <source>Naozaj si prajete zmazať administrátora?</source>
        <translation>Möchten Sie den Administrator wirklich löschen?</translation>
    </message>
    <message>
        <source>Obnovenie administrátora zlyhalo!</source>
        <translation>Wiederherstellen des Administrators fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Zmazanie administrátora zlyhalo!</source>
        <translation>Löschen des Administrators fehlgeschlagen!</translation>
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
        <translation>Schließt das Fenster, ohne die Änderungen zu speichern</translation>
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
    <name>DialogLogin</name>
    <message>
        <source>Prihlásenie do programu</source>
        <translation>Anmeldung</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Prihlasovacie meno:</source>
        <translation>Anmeldename:</translation>
    </message>
    <message>
        <source>Heslo:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>V prípade že si nepamätáte svoje heslo, použite túto funkciu a systém vám vygeneruje nové</source>
        <translation>Wenn Sie Ihr Passwort vergessen haben, erzeugt Ihnen das System hiermit ein neues</translation>
    </message>
    <message>
        <source>Obnoviť zabudnuté heslo?</source>
        <translation>Passwort vergessen?</translation>
    </message>
    <message>
        <source>Nabudúce prihlásiť automaticky</source>
        <translation>Nächstes Mal automatisch anmelden</translation>
    </message>
    <message>
        <source>Prihlásiť</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Prihlásenie do Tarvo</source>
        <translation>Anmeldung bei Tarvo</translation>
    </message>
    <message>
        <source>Nastavte heslo hlavného administrátora</source>
        <translation>Passwort des Hauptadministrators festlegen</translation>
    </message>
    <message>
        <source>Prihlasovacie údaje sa nepodarilo overiť!</source>
        <translation>Die Anmeldedaten konnten nicht geprüft werden!</translation>
    </message>
    <message>
        <source>Nesprávne prihlasovacie údaje!</source>
        <translation>Falsche Anmeldedaten!</translation>
    </message>
    <message>
        <source>Administrátor '%1' má blokovaný prístup!</source>
        <translation>Der Zugang von Administrator '%1' ist gesperrt!</translation>
    </message>
    <message>
        <source>Hlavný administrátor musí mať nastavené heslo - bez neho sa nie je možné prihlásiť.</source>
        <translation>Der Hauptadministrator muss ein Passwort haben - ohne Passwort ist keine Anmeldung möglich.</translation>
    </message>
    <message>
        <source>Obnova hesla</source>
        <translation>Passwort erneuern</translation>
    </message>
    <message>
        <source>Prihlasovacie meno (login):</source>
        <translation>Anmeldename (Login):</translation>
    </message>
    <message>
        <source>Ak prihlasovacie meno existuje a má zadanú e-mailovú adresu, nové heslo bolo vygenerované a odoslané na túto adresu.</source>
        <translation>Wenn der Anmeldename existiert und eine E-Mail-Adresse hat, wurde ein neues Passwort erzeugt und an diese Adresse gesendet.</translation>
    </message>
</context>
<context>
    <name>DialogPass</name>
    <message>
        <source>Zmena hesla</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>Staré heslo:</source>
        <translation>Altes Passwort:</translation>
    </message>
    <message>
        <source>V prípade že nemáte momentálne heslo nastavené, nechajte túto kolonku prázdnu.</source>
        <translation>Wenn Sie derzeit kein Passwort haben, lassen Sie dieses Feld leer.</translation>
    </message>
    <message>
        <source>Napíšte súčasné heslo</source>
        <translation>Geben Sie Ihr aktuelles Passwort ein</translation>
    </message>
    <message>
        <source>napíšte súčastné heslo</source>
        <translation>aktuelles Passwort</translation>
    </message>
    <message>
        <source>Nové heslo:</source>
        <translation>Neues Passwort:</translation>
    </message>
    <message>
        <source>Napíšte nové heslo</source>
        <translation>Geben Sie das neue Passwort ein</translation>
    </message>
    <message>
        <source>napíšte nové heslo</source>
        <translation>neues Passwort</translation>
    </message>
    <message>
        <source>Pre potvrdenie nového hesla ho znova napíšte</source>
        <translation>Geben Sie das neue Passwort zur Bestätigung erneut ein</translation>
    </message>
    <message>
        <source>zopakujte nové heslo</source>
        <translation>neues Passwort wiederholen</translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation>Schließt das Fenster, ohne die Änderungen zu speichern</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation>Speichert die Änderungen und schließt das Fenster</translation>
    </message>
    <message>
        <source>Potvrdiť</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Tarvo - zmena hesla</source>
        <translation>Tarvo - Passwort ändern</translation>
    </message>
    <message>
        <source>Program beží v núdzovom režime - zmeny nie je možné uložiť.</source>
        <translation>Tarvo läuft im Notbetrieb - Änderungen können nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Heslo bolo zmenené</source>
        <translation>Das Passwort wurde geändert</translation>
    </message>
    <message>
        <source>Heslo sa nepodarilo zmeniť!
(Pravdepodobne zle zadané staré heslo)</source>
        <translation>Das Passwort konnte nicht geändert werden!
(Wahrscheinlich falsches altes Passwort)</translation>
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
    <message>
        <source>wizard</source>
        <translation>Assistent</translation>
    </message>
    <message>
        <source>Po kliknutí na pokračovať sa...</source>
        <translation>Nach einem Klick auf Weiter...</translation>
    </message>
    <message>
        <source>Varovanie</source>
        <translation>Warnung</translation>
    </message>
</context>
<context>
    <name>EmploymentType</name>
    <message>
        <source>zamestnanec</source>
        <translation>Arbeitnehmer</translation>
    </message>
    <message>
        <source>brigádnik</source>
        <translation>Aushilfe</translation>
    </message>
    <message>
        <source>agentúrny zamestnanec</source>
        <translation>Leiharbeitnehmer</translation>
    </message>
    <message>
        <source>dohodár</source>
        <translation>Werkvertragsnehmer</translation>
    </message>
    <message>
        <source>Dohoda o brigádnickej práci študenta</source>
        <translation>Vereinbarung über studentische Aushilfsarbeit</translation>
    </message>
    <message>
        <source>Dohoda o pracovnej činnosti</source>
        <translation>Vereinbarung über Arbeitstätigkeit</translation>
    </message>
    <message>
        <source>Dohoda o vykonaní práce</source>
        <translation>Vereinbarung über die Ausführung einer Arbeit</translation>
    </message>
    <message>
        <source>SZČO</source>
        <translation>Selbständig</translation>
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
    <name>FormAdmini</name>
    <message>
        <source>       Filter</source>
        <translation>       Filter</translation>
    </message>
    <message>
        <source>Hľadať: login / meno</source>
        <translation>Suchen: Login / Name</translation>
    </message>
    <message>
        <source>login / meno</source>
        <translation>Login / Name</translation>
    </message>
    <message>
        <source>Zobraziť aktívnych zamestnancov (vrátane zamestnancov v mimoevidenčnom stave)</source>
        <translation>Aktive Mitarbeiter anzeigen (auch ruhende Arbeitsverhältnisse)</translation>
    </message>
    <message>
        <source>Aktívni</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Zobraziť zmazaných zamestnancov</source>
        <translation>Gelöschte Mitarbeiter anzeigen</translation>
    </message>
    <message>
        <source>Zmazaní</source>
        <translation>Gelöscht</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Poznámka:&lt;/b&gt;&lt;br/&gt;Prvý administrátor v zozname (ID: 1) je hlavý administrátor, t.j. vždy má plné oprávnenia.&lt;/p&gt;&lt;p&gt;Vytvárať a upravovať administrátorov dochádzky (tiež prideľovať im zamestnancov a strediská) je dovolené len hlavnému administrátorovi.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Hinweis:&lt;/b&gt;&lt;br/&gt;Der erste Administrator der Liste (ID: 1) ist der Hauptadministrator und hat immer volle Berechtigungen.&lt;/p&gt;&lt;p&gt;Nur der Hauptadministrator darf Administratoren anlegen und bearbeiten (und ihnen Mitarbeiter und Kostenstellen zuordnen).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Login:</source>
        <translation>Login:</translation>
    </message>
    <message>
        <source>Meno:</source>
        <translation>Name:</translation>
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
        <source>Prístup:</source>
        <translation>Zugriff:</translation>
    </message>
    <message>
        <source>Osobné číslo</source>
        <translation>Personalnummer</translation>
    </message>
    <message>
        <source>Oprávnenia:</source>
        <translation>Berechtigungen:</translation>
    </message>
    <message>
        <source>DOMOV</source>
        <translation>START</translation>
    </message>
    <message>
        <source>DOCHÁDZKA</source>
        <translation>ANWESENHEIT</translation>
    </message>
    <message>
        <source>Úroveň uzatvárania dochádzky</source>
        <translation>Stufe des Anwesenheitsabschlusses</translation>
    </message>
    <message>
        <source>žiadne</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>kontrola</source>
        <translation>Prüfung</translation>
    </message>
    <message>
        <source>schválnie</source>
        <translation>Genehmigung</translation>
    </message>
    <message>
        <source>zamknutie</source>
        <translation>Sperre</translation>
    </message>
    <message>
        <source>PRÍSTUPOVÝ SYSTÉM - časové zóny</source>
        <translation>ZUTRITTSSYSTEM - Zeitzonen</translation>
    </message>
    <message>
        <source>STRAVA</source>
        <translation>VERPFLEGUNG</translation>
    </message>
    <message>
        <source>PREHĽADY</source>
        <translation>ÜBERSICHTEN</translation>
    </message>
    <message>
        <source>ZOZNAMY</source>
        <translation>LISTEN</translation>
    </message>
    <message>
        <source>NASTAVENIA</source>
        <translation>EINSTELLUNGEN</translation>
    </message>
    <message>
        <source>PODPORA + INFO</source>
        <translation>SUPPORT + INFO</translation>
    </message>
    <message>
        <source>Začíname</source>
        <translation>Erste Schritte</translation>
    </message>
    <message>
        <source>API token:</source>
        <translation>API-Token:</translation>
    </message>
    <message>
        <source>Priradení zamestnanci</source>
        <translation>Zugeordnete Mitarbeiter</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Filter: ID / Meno / Skupina / pamId</source>
        <translation>Filter: ID / Name / Gruppe / pamId</translation>
    </message>
    <message>
        <source>Nepriradení:</source>
        <translation>Nicht zugeordnet:</translation>
    </message>
    <message>
        <source>Priradiť všetko</source>
        <translation>Alle zuordnen</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Priradiť označené</source>
        <translation>Markierte zuordnen</translation>
    </message>
    <message>
        <source>Zrušiť označené</source>
        <translation>Markierte entfernen</translation>
    </message>
    <message>
        <source>Zrušiť všetko</source>
        <translation>Alle entfernen</translation>
    </message>
    <message>
        <source>Priradení:</source>
        <translation>Zugeordnet:</translation>
    </message>
    <message>
        <source>povoliť / zrušiť žiadanky všekým priradeným zamestnancom</source>
        <translation>Anträge für alle zugeordneten Mitarbeiter erlauben / entziehen</translation>
    </message>
    <message>
        <source>všetky žiadanky</source>
        <translation>alle Anträge</translation>
    </message>
    <message>
        <source>Priradené strediská</source>
        <translation>Zugeordnete Kostenstellen</translation>
    </message>
    <message>
        <source>Nepriradené strediská k adminovi:</source>
        <translation>Dem Administrator nicht zugeordnete Kostenstellen:</translation>
    </message>
    <message>
        <source>Priradené strediská k adminovi:</source>
        <translation>Dem Administrator zugeordnete Kostenstellen:</translation>
    </message>
    <message>
        <source>Pridať admina</source>
        <translation>Administrator hinzufügen</translation>
    </message>
    <message>
        <source>Upraviť</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>- všetky -</source>
        <translation>- alle -</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Meno</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Osobné číslo zamestnanca</source>
        <translation>Personalnummer des Mitarbeiters</translation>
    </message>
    <message>
        <source>Zamestnanec</source>
        <translation>Mitarbeiter</translation>
    </message>
    <message>
        <source>nastaviť žiadanky všetým prradeným zamestnancom</source>
        <translation>Anträge für alle zugeordneten Mitarbeiter festlegen</translation>
    </message>
    <message>
        <source>Naozaj si prajete %1 žiadanky všetkým priradeným zamestnancom?</source>
        <translation>Möchten Sie Anträge wirklich für alle zugeordneten Mitarbeiter %1?</translation>
    </message>
    <message>
        <source>povoliť</source>
        <translation>erlauben</translation>
    </message>
    <message>
        <source>zrušiť</source>
        <translation>entziehen</translation>
    </message>
    <message>
        <source>Priradenie zamestnanca k adminovi zlyhalo</source>
        <translation>Zuordnung des Mitarbeiters zum Administrator fehlgeschlagen</translation>
    </message>
    <message>
        <source>Zmazanie zamestnanca zlyhalo</source>
        <translation>Entfernen des Mitarbeiters fehlgeschlagen</translation>
    </message>
    <message>
        <source>Priradenie zamestnancov k adminovi zlyhalo</source>
        <translation>Zuordnung der Mitarbeiter zum Administrator fehlgeschlagen</translation>
    </message>
    <message>
        <source>Zmazanie zamestnancov zlyhalo</source>
        <translation>Entfernen der Mitarbeiter fehlgeschlagen</translation>
    </message>
    <message>
        <source>Priradenie strediska k adminovi zlyhalo</source>
        <translation>Zuordnung der Kostenstelle zum Administrator fehlgeschlagen</translation>
    </message>
    <message>
        <source>Zrušenie strediska zlyhalo</source>
        <translation>Entfernen der Kostenstelle fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>FormInfo</name>
    <message>
        <source>QListWidget{background-color: transparent;}</source>
        <translation>QListWidget{background-color: transparent;}</translation>
    </message>
    <message>
        <source>informácie</source>
        <translation>Informationen</translation>
    </message>
    <message>
        <source>podrobné návody</source>
        <translation>ausführliche Anleitungen</translation>
    </message>
    <message>
        <source>Spustiť klienta vzdialenej podpory</source>
        <translation>Fernwartungsprogramm starten</translation>
    </message>
    <message>
        <source>Spustiť klienta vzdialenej podpory - aplikácia ktorá umožní pripojiť sa technikovi podpory a vyriešiť problém</source>
        <translation>Fernwartungsprogramm starten - damit kann sich ein Support-Techniker verbinden und das Problem lösen</translation>
    </message>
    <message>
        <source>Spustiť vzdialenú podporu</source>
        <translation>Fernwartung starten</translation>
    </message>
    <message>
        <source>Vytvoriť tiket (odoslať požiadavku)</source>
        <translation>Ticket erstellen (Anfrage senden)</translation>
    </message>
    <message>
        <source>Administrátorský účet</source>
        <translation>Administratorkonto</translation>
    </message>
    <message>
        <source>Aktuálne prihlásený administrátor</source>
        <translation>Angemeldeter Administrator</translation>
    </message>
    <message>
        <source>Prihlasovacie meno:</source>
        <translation>Anmeldename:</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Meno a priezvisko:</source>
        <translation>Vor- und Nachname:</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>Automatické prihlásenie</source>
        <translation>Automatische Anmeldung</translation>
    </message>
    <message>
        <source>Zmeniť údaje</source>
        <translation>Angaben ändern</translation>
    </message>
    <message>
        <source>Zmeniť heslo</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>Odhlásiť</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Informácie o programe</source>
        <translation>Über das Programm</translation>
    </message>
    <message>
        <source>Tarvo</source>
        <translation>Tarvo</translation>
    </message>
    <message>
        <source>Program na správu dochádzky, prístupov a stravy zamestnancov.</source>
        <translation>Programm für Anwesenheit, Zutritt und Verpflegung der Mitarbeiter.</translation>
    </message>
    <message>
        <source>kliknutím na verziu sa otvorí internetová stránka s popisom zmien vo verziách</source>
        <translation>ein Klick auf die Version öffnet die Webseite mit den Änderungen der Versionen</translation>
    </message>
    <message>
        <source>Verzie súčastí</source>
        <translation>Versionen der Komponenten</translation>
    </message>
    <message>
        <source>background: transparent;</source>
        <translation>background: transparent;</translation>
    </message>
    <message>
        <source>Verzia TARVODB: </source>
        <translation>TARVODB-Version: </translation>
    </message>
    <message>
        <source>Dátový adresár:</source>
        <translation>Datenverzeichnis:</translation>
    </message>
    <message>
        <source>API token:</source>
        <translation>API-Token:</translation>
    </message>
    <message>
        <source>Zobraziť / skryť API token</source>
        <translation>API-Token anzeigen / verbergen</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Skontrolovať aktualizácie</source>
        <translation>Nach Aktualisierungen suchen</translation>
    </message>
    <message>
        <source>Návody na používanie dochádzkového systému</source>
        <translation>Anleitungen zum Anwesenheitssystem</translation>
    </message>
    <message>
        <source>&lt;p&gt;Podrobné návody nájdete na stránke podpory: &lt;a href="https://podpora.zelvano.sk/navody"&gt;podpora.zelvano.sk/navody&lt;/a&gt; (prihlásenie, zamestnanci, dochádzka, uzávierka mesiaca, nastavenia).&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ausführliche Anleitungen finden Sie auf der Support-Seite: &lt;a href="https://podpora.zelvano.sk/navody"&gt;podpora.zelvano.sk/navody&lt;/a&gt; (Anmeldung, Mitarbeiter, Anwesenheit, Monatsabschluss, Einstellungen).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Zobraziť licencie tretích strán..</source>
        <translation>Lizenzen Dritter anzeigen..</translation>
    </message>
    <message>
        <source>Kliknutím zobrazíte priečinok '%1' v ktorom sú licencie tretích strán (viď. Licenčné podmienky - III. kapitola, odsek 2.)</source>
        <translation>Klicken Sie, um den Ordner '%1' mit den Lizenzen Dritter zu öffnen (siehe Lizenzbedingungen, Kapitel III, Absatz 2)</translation>
    </message>
    <message>
        <source>Verzia: %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <source>Kliknutím zobrazíte priečinok '%1' v ktorom sú dáda aplikácie</source>
        <translation>Klicken Sie, um den Ordner '%1' mit den Programmdaten zu öffnen</translation>
    </message>
    <message>
        <source>Upraviť informácie</source>
        <translation>Angaben bearbeiten</translation>
    </message>
    <message>
        <source>Tarvo - kontrola aktualizácií</source>
        <translation>Tarvo - Aktualisierungsprüfung</translation>
    </message>
    <message>
        <source>Vaša verzia Tarvo je aktuálna</source>
        <translation>Ihre Tarvo-Version ist aktuell</translation>
    </message>
    <message>
        <source>Aktualizácie sa nepodarilo skontrolovať!</source>
        <translation>Die Aktualisierungen konnten nicht geprüft werden!</translation>
    </message>
    <message>
        <source>Spustenie vzdialenej podpory</source>
        <translation>Fernwartung</translation>
    </message>
    <message>
        <source>Klienta vzdialenej podpory sa nepodarilo spustiť!</source>
        <translation>Das Fernwartungsprogramm konnte nicht gestartet werden!</translation>
    </message>
</context>
<context>
    <name>MPT_004_ConvertSettingsOfPamExports</name>
    <message>
        <source> - automatický import %1</source>
        <translation> - automatischer Import %1</translation>
    </message>
</context>
<context>
    <name>PeopleRepository</name>
    <message>
        <source>&lt;anonym&gt;</source>
        <translation>&lt;anonym&gt;</translation>
    </message>
</context>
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
    <name>TarvoGlobals</name>
    <message>
        <source>dochádzka je zablokovaná voči úpravám z dôvodu uzavretia dochádzky v nasledujúcich mesiacoch</source>
        <translation>die Anwesenheit ist gesperrt, weil spätere Monate abgeschlossen sind</translation>
    </message>
</context>
<context>
    <name>TarvoHelper</name>
    <message>
        <source>Zmena %1 [%5 [%2 - %3] %6]  %4</source>
        <translation>Schicht %1 [%5 [%2 - %3] %6]  %4</translation>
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
        <translation>Support und Info</translation>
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
        <translation>Das Fernwartungsprogramm konnte nicht gestartet werden!</translation>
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
        <source>Po kliknutí na tlačidlo 'Odoslať' sa dochádzkové data zamestnanca %1 za mesiac %2 odošlú na kontrolu technickej podpore.</source>
        <translation>Nach einem Klick auf 'Senden' werden die Anwesenheitsdaten des Mitarbeiters %1 für %2 dem technischen Support zur Prüfung gesendet.</translation>
    </message>
    <message>
        <source>Po kliknutí na tlačidlo 'Odoslať' sa odošle hlásenie o probléme pracovníkom technickej podpory.</source>
        <translation>Nach einem Klick auf 'Senden' wird eine Problemmeldung an den technischen Support gesendet.</translation>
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
    <message>
        <source>Migrácia: %1</source>
        <translation>Migration: %1</translation>
    </message>
    <message>
        <source>Spúšťa sa migrácia dát zo staršej verzie Tarvo (%1)</source>
        <translation>Die Daten einer älteren Tarvo-Version (%1) werden übernommen</translation>
    </message>
    <message>
        <source>Inicializácia služieb: %1</source>
        <translation>Einrichtung der Dienste: %1</translation>
    </message>
    <message>
        <source>aktívnych zamestnancov v evidencii</source>
        <translation>aktive Mitarbeiter erfasst</translation>
    </message>
    <message>
        <source>pracovných skupín</source>
        <translation>Arbeitsgruppen</translation>
    </message>
    <message>
        <source>účtov s prístupom do programu</source>
        <translation>Konten mit Zugang zum Programm</translation>
    </message>
    <message>
        <source>neznámy</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>zastavená</source>
        <translation>angehalten</translation>
    </message>
    <message>
        <source>neaktívna</source>
        <translation>inaktiv</translation>
    </message>
    <message>
        <source>aktívna</source>
        <translation>aktiv</translation>
    </message>
    <message>
        <source>Služba Virto</source>
        <translation>Dienst Virto</translation>
    </message>
    <message>
        <source>Prepočet dochádzky</source>
        <translation>Anwesenheitsberechnung</translation>
    </message>
    <message>
        <source>zapnutý</source>
        <translation>ein</translation>
    </message>
    <message>
        <source>vypnutý</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>každých %1 s na pozadí</source>
        <translation>alle %1 s im Hintergrund</translation>
    </message>
    <message>
        <source>výpočtový modul nie je načítaný</source>
        <translation>das Berechnungsmodul ist nicht geladen</translation>
    </message>
    <message>
        <source>Databáza</source>
        <translation>Datenbank</translation>
    </message>
    <message>
        <source>%1, schéma %2</source>
        <translation>%1, Schema %2</translation>
    </message>
    <message>
        <source>Dobrý deň, %1</source>
        <translation>Guten Tag, %1</translation>
    </message>
</context>
<context>
    <name>UnavailablePanel</name>
    <message>
        <source>Tento modul nie je v tejto verzii programu Tarvo dostupný.</source>
        <translation>Dieses Modul ist in dieser Tarvo-Version nicht verfügbar.</translation>
    </message>
</context>
</TS>