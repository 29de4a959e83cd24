<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="sk">
<context>
    <name>WebWorker</name>
    <message>
        <source>Aktuálne heslo</source>
        <translation>Aktuelles Passwort</translation>
    </message>
    <message>
        <source>Bol dosiahnutý limit neplatných pokusov o prihlásenie - prístup je blokovaný na %1min!</source>
        <translation>Zu viele fehlgeschlagene Anmeldeversuche - der Zugang ist für %1 Min. gesperrt!</translation>
    </message>
    <message>
        <source>Celkom</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Celkové saldo</source>
        <translation>Gesamtsaldo</translation>
    </message>
    <message>
        <source>Chyba %1</source>
        <translation>Fehler %1</translation>
    </message>
    <message>
        <source>Chyba inicializácie kamery:</source>
        <translation>Die Kamera konnte nicht gestartet werden:</translation>
    </message>
    <message>
        <source>Detail dňa</source>
        <translation>Tagesdetail</translation>
    </message>
    <message>
        <source>Deň</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Dochádzka</source>
        <translation>Anwesenheit</translation>
    </message>
    <message>
        <source>Dochádzka zamestnancov</source>
        <translation>Anwesenheit der Mitarbeiter</translation>
    </message>
    <message>
        <source>Fond pracovného času</source>
        <translation>Arbeitszeitfonds</translation>
    </message>
    <message>
        <source>Formulár nie je platný, načítajte stránku znova.</source>
        <translation>Das Formular ist ungültig, bitte laden Sie die Seite neu.</translation>
    </message>
    <message>
        <source>Geolokácia - zemepisné súradnice (kliknutím sa zobrazí poloha na Google mape)</source>
        <translation>Geolokalisierung - Koordinaten (Klick zeigt die Position auf Google Maps)</translation>
    </message>
    <message>
        <source>Heslo</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Heslo bolo úspešne zmenené, prihláste sa novým heslom.</source>
        <translation>Das Passwort wurde geändert, melden Sie sich mit dem neuen Passwort an.</translation>
    </message>
    <message>
        <source>Heslo nebolo zmenené!</source>
        <translation>Das Passwort wurde nicht geändert!</translation>
    </message>
    <message>
        <source>Heslo sa nepodarilo overiť!</source>
        <translation>Das Passwort konnte nicht überprüft werden!</translation>
    </message>
    <message>
        <source>Hlavná stránka</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Jazyk</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Kontrola zapísaného prístupu</source>
        <translation>Kontrolle der erfassten Buchung</translation>
    </message>
    <message>
        <source>Mesačný prehľad dochádzky</source>
        <translation>Monatsübersicht der Anwesenheit</translation>
    </message>
    <message>
        <source>Mesačný súhrn</source>
        <translation>Monatszusammenfassung</translation>
    </message>
    <message>
        <source>Mesiac</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Mesiac ešte nebol prepočítaný.</source>
        <translation>Der Monat wurde noch nicht berechnet.</translation>
    </message>
    <message>
        <source>Mimo pracovný pomer!</source>
        <translation>Außerhalb des Arbeitsverhältnisses!</translation>
    </message>
    <message>
        <source>Na zobrazenie stránky nemáte dostatočné oprávnenia!</source>
        <translation>Sie sind nicht berechtigt, diese Seite anzuzeigen!</translation>
    </message>
    <message>
        <source>Na zobrazenie tejto stránky nemáte dostatočné oprávnenia!</source>
        <translation>Sie sind nicht berechtigt, diese Seite anzuzeigen!</translation>
    </message>
    <message>
        <source>Nastavenia</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Nastavenia boli zmenené</source>
        <translation>Die Einstellungen wurden geändert</translation>
    </message>
    <message>
        <source>Nastavenie jazyka sa nepodarilo uložiť!</source>
        <translation>Die Sprache konnte nicht gespeichert werden!</translation>
    </message>
    <message>
        <source>Neoprávnený prístup</source>
        <translation>Unberechtigter Zugriff</translation>
    </message>
    <message>
        <source>Neplatná požiadavka!</source>
        <translation>Ungültige Anfrage!</translation>
    </message>
    <message>
        <source>Neplatné prerušenie!</source>
        <translation>Ungültige Unterbrechung!</translation>
    </message>
    <message>
        <source>Neplatný deň!</source>
        <translation>Ungültiger Tag!</translation>
    </message>
    <message>
        <source>Neplatný prístup!</source>
        <translation>Ungültige Buchung!</translation>
    </message>
    <message>
        <source>Neplatný typ prístupu!</source>
        <translation>Ungültige Buchungsrichtung!</translation>
    </message>
    <message>
        <source>Nepodarilo sa pripojiť k databáze!</source>
        <translation>Keine Verbindung zur Datenbank!</translation>
    </message>
    <message>
        <source>Nepodarilo sa zistiť ID terminálu!</source>
        <translation>Das Terminal wurde nicht gefunden!</translation>
    </message>
    <message>
        <source>Nešpecifikovaná chyba!</source>
        <translation>Unbekannter Fehler!</translation>
    </message>
    <message>
        <source>Nové heslo</source>
        <translation>Neues Passwort</translation>
    </message>
    <message>
        <source>Nové heslo musí mať aspoň 6 znakov!</source>
        <translation>Das neue Passwort muss mindestens 6 Zeichen haben!</translation>
    </message>
    <message>
        <source>Nové heslá sa nezhodujú!</source>
        <translation>Die neuen Passwörter stimmen nicht überein!</translation>
    </message>
    <message>
        <source>Nočná</source>
        <translation>Nacht</translation>
    </message>
    <message>
        <source>Nočná práca</source>
        <translation>Nachtarbeit</translation>
    </message>
    <message>
        <source>Obed</source>
        <translation>Mittag</translation>
    </message>
    <message>
        <source>Obnoviť</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Od</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>Odchod</source>
        <translation>Gehen</translation>
    </message>
    <message>
        <source>Odhlásenie</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Odhlásiť</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Odprac.</source>
        <translation>Gearb.</translation>
    </message>
    <message>
        <source>Odpracované</source>
        <translation>Gearbeitet</translation>
    </message>
    <message>
        <source>Osobné číslo zamestnanca / e-mail správcu</source>
        <translation>Personalnummer / E-Mail des Administrators</translation>
    </message>
    <message>
        <source>Plán</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Plán dochádzky</source>
        <translation>Anwesenheitsplan</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Potvrdiť</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Požadovaná stránka '%1' nebola nájdená!</source>
        <translation>Die Seite '%1' wurde nicht gefunden!</translation>
    </message>
    <message>
        <source>Požadovaná stránka nebola nájdená!</source>
        <translation>Die Seite wurde nicht gefunden!</translation>
    </message>
    <message>
        <source>Pracovné dni</source>
        <translation>Arbeitstage</translation>
    </message>
    <message>
        <source>Pre vstup do dochádzkového systému sa vyžaduje prihlásenie</source>
        <translation>Melden Sie sich an, um das Zeiterfassungssystem zu nutzen</translation>
    </message>
    <message>
        <source>Prerušenia</source>
        <translation>Unterbrechungen</translation>
    </message>
    <message>
        <source>Prerušenie</source>
        <translation>Unterbrechung</translation>
    </message>
    <message>
        <source>Prezeranie</source>
        <translation>Ansehen</translation>
    </message>
    <message>
        <source>Prezeranie dochádzky</source>
        <translation>Anwesenheit ansehen</translation>
    </message>
    <message>
        <source>Prihlasovacie údaje sú nesprávne!</source>
        <translation>Die Anmeldedaten sind falsch!</translation>
    </message>
    <message>
        <source>Prihlásenie</source>
        <translation>Anmeldung</translation>
    </message>
    <message>
        <source>Prihlásenie vypršalo, prihláste sa znova.</source>
        <translation>Die Anmeldung ist abgelaufen, bitte melden Sie sich erneut an.</translation>
    </message>
    <message>
        <source>Prihlásený</source>
        <translation>Angemeldet</translation>
    </message>
    <message>
        <source>Prihlásiť</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Príchod</source>
        <translation>Kommen</translation>
    </message>
    <message>
        <source>Prístup bol zmazaný</source>
        <translation>Die Buchung wurde gelöscht</translation>
    </message>
    <message>
        <source>Prístup odmietnutý</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>Prístup sa nepodarilo zapísať!</source>
        <translation>Die Buchung konnte nicht gespeichert werden!</translation>
    </message>
    <message>
        <source>Prístup sa nepodarilo zmazať!</source>
        <translation>Die Buchung konnte nicht gelöscht werden!</translation>
    </message>
    <message>
        <source>Prístup správcu bol zablokovaný.</source>
        <translation>Der Zugang des Administrators wurde gesperrt.</translation>
    </message>
    <message>
        <source>Prístupy</source>
        <translation>Buchungen</translation>
    </message>
    <message>
        <source>Rozdiel</source>
        <translation>Differenz</translation>
    </message>
    <message>
        <source>Rozdiel oproti dennému fondu (denné saldo)</source>
        <translation>Differenz zum Tagesfonds (Tagessaldo)</translation>
    </message>
    <message>
        <source>Ručne</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>SL</source>
        <translation>EM</translation>
    </message>
    <message>
        <source>Saldo</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Saldo mesiaca</source>
        <translation>Monatssaldo</translation>
    </message>
    <message>
        <source>Smer</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>Späť na mesačný prehľad</source>
        <translation>Zurück zur Monatsübersicht</translation>
    </message>
    <message>
        <source>Staré heslo nieje správne!</source>
        <translation>Das alte Passwort ist falsch!</translation>
    </message>
    <message>
        <source>Stiahnúť ako PDF..</source>
        <translation>Als PDF herunterladen..</translation>
    </message>
    <message>
        <source>Strava</source>
        <translation>Verpflegung</translation>
    </message>
    <message>
        <source>Stravné lístky</source>
        <translation>Essensmarken</translation>
    </message>
    <message>
        <source>Stránka je vo výstavbe!</source>
        <translation>Die Seite ist im Aufbau!</translation>
    </message>
    <message>
        <source>Stránka neexistuje!</source>
        <translation>Die Seite existiert nicht!</translation>
    </message>
    <message>
        <source>Terminál Tarvo Web nemá priradené žiadne prerušenia - informujte o tomto probléme vášho správcu dochádzky</source>
        <translation>Dem Terminal Tarvo Web sind keine Unterbrechungen zugeordnet - informieren Sie Ihren Administrator</translation>
    </message>
    <message>
        <source>Trvanie</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Verzia</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Vyberte prerušenie</source>
        <translation>Wählen Sie eine Unterbrechung</translation>
    </message>
    <message>
        <source>Vyberte si z ponuky požadovanú akciu</source>
        <translation>Wählen Sie eine Aktion aus dem Menü</translation>
    </message>
    <message>
        <source>Všetky 3 údaje sú povinné!</source>
        <translation>Alle 3 Felder sind erforderlich!</translation>
    </message>
    <message>
        <source>Zamestnanec</source>
        <translation>Mitarbeiter</translation>
    </message>
    <message>
        <source>Zamestnanec %1 nemá povolený zápis dochádzky cez Tarvo Web!</source>
        <translation>Mitarbeiter %1 darf nicht über Tarvo Web buchen!</translation>
    </message>
    <message>
        <source>Zapísať odchod</source>
        <translation>Gehen buchen</translation>
    </message>
    <message>
        <source>Zapísať príchod</source>
        <translation>Kommen buchen</translation>
    </message>
    <message>
        <source>Zapíšte prístup</source>
        <translation>Buchung erfassen</translation>
    </message>
    <message>
        <source>Zemepisná poloha</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Zmazanie prístupu</source>
        <translation>Löschen einer Buchung</translation>
    </message>
    <message>
        <source>Zmazať</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Zmena</source>
        <translation>Schicht</translation>
    </message>
    <message>
        <source>Zmena hesla</source>
        <translation>Passwortänderung</translation>
    </message>
    <message>
        <source>Zmeniť heslo</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>Zobrazovať sekundy</source>
        <translation>Sekunden anzeigen</translation>
    </message>
    <message>
        <source>Zopakovať heslo</source>
        <translation>Passwort wiederholen</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Zápis</source>
        <translation>Erfassen</translation>
    </message>
    <message>
        <source>Zápis dochádzky</source>
        <translation>Zeiterfassung</translation>
    </message>
    <message>
        <source>deň vyžaduje kontrolu</source>
        <translation>Tag muss geprüft werden</translation>
    </message>
    <message>
        <source>nedokončený deň</source>
        <translation>unvollständiger Tag</translation>
    </message>
    <message>
        <source>nepreopočítaný deň</source>
        <translation>nicht neu berechneter Tag</translation>
    </message>
    <message>
        <source>neuznané</source>
        <translation>nicht anerkannt</translation>
    </message>
    <message>
        <source>nie</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>odchod</source>
        <translation>Gehen</translation>
    </message>
    <message>
        <source>penalizácia</source>
        <translation>Strafe</translation>
    </message>
    <message>
        <source>posun</source>
        <translation>Verschiebung</translation>
    </message>
    <message>
        <source>príchod</source>
        <translation>Kommen</translation>
    </message>
    <message>
        <source>ručne upravený deň</source>
        <translation>manuell bearbeiteter Tag</translation>
    </message>
    <message>
        <source>skontrolovaný deň</source>
        <translation>geprüfter Tag</translation>
    </message>
    <message>
        <source>stravných lístkov</source>
        <translation>Essensmarken</translation>
    </message>
    <message>
        <source>sviatok</source>
        <translation>Feiertag</translation>
    </message>
    <message>
        <source>uzamknutý deň</source>
        <translation>gesperrter Tag</translation>
    </message>
    <message>
        <source>voľný deň</source>
        <translation>freier Tag</translation>
    </message>
    <message>
        <source>zaokrúhlenie</source>
        <translation>Rundung</translation>
    </message>
    <message>
        <source>áno</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>Čas</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Ďalší zápis</source>
        <translation>Nächste Buchung</translation>
    </message>
    <message>
        <source>Žiadanky</source>
        <translation>Anträge</translation>
    </message>
</context>
</TS>
