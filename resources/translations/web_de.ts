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
        <source>Bol dosiahnutý limit neplatných pokusov o prihlásenie - prístup je blokovaný na %1min!, </source>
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
        <source>Heslo bolo úspešne zmenené, pri nasledujúcom prihlásení použite nové heslo</source>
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
        <source>Stav žiadanky nie je možné zmeniť vo formulári!</source>
        <translation>Der Status eines Antrags kann im Formular nicht geändert werden!</translation>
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
        <source>Potvrdiť</source>
        <comment>request</comment>
        <translation>Genehmigen</translation>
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
        <source>prihlásenie</source>
        <translation>Anmeldung</translation>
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
        <source>Bol dosiahnutý denný limit zápisov - skúste to znova neskôr!</source>
        <translation>Das Tageslimit der Einträge ist erreicht - versuchen Sie es später erneut!</translation>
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
        <source>Databáza nie je dostupná</source>
        <translation>Die Datenbank ist nicht erreichbar</translation>
    </message>
    <message>
        <source>Databáza nie je dostupná, skúste to znova.</source>
        <translation>Die Datenbank ist nicht erreichbar, versuchen Sie es erneut.</translation>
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
        <source>Zobraziť sekundy</source>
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
        <translation>Abzug</translation>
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
    <message>
        <source> - zostatok: %1</source>
        <translation> - Saldo: %1</translation>
    </message>
    <message>
        <source>%1 žiadanku #%2</source>
        <translation>Antrag #%2: %1</translation>
    </message>
    <message>
        <source>%1 žiadanku</source>
        <translation>Antrag: %1</translation>
    </message>
    <message>
        <source>&apos;Dátum - do&apos; nemôže byť menší ako &apos;Dátum - od&apos;!</source>
        <translation>&apos;Datum - bis&apos; darf nicht vor &apos;Datum - von&apos; liegen!</translation>
    </message>
    <message>
        <source>&apos;Dátum - od&apos; nemôže byť zadaný do minulosti!</source>
        <translation>&apos;Datum - von&apos; darf nicht in der Vergangenheit liegen!</translation>
    </message>
    <message>
        <source>- všetci -</source>
        <translation>- alle -</translation>
    </message>
    <message>
        <source>- všetky -</source>
        <translation>- alle -</translation>
    </message>
    <message>
        <source>Bez denného fondu v zmene je možné vytvoriť žiadanku len na časový rozsah
(celodenné, ani poldenné prerušenie nie je možné vypočítať bez denného fondu)!</source>
        <translation>Ohne Tagessoll in der Schicht kann ein Antrag nur für einen Zeitraum gestellt werden
(ganztägige und halbtägige Unterbrechungen lassen sich ohne Tagessoll nicht berechnen)!</translation>
    </message>
    <message>
        <source>Detail žiadanky</source>
        <translation>Antragsdetail</translation>
    </message>
    <message>
        <source>Dátum od - do</source>
        <translation>Datum von - bis</translation>
    </message>
    <message>
        <source>Dôvod žiadosti - text sa odošle nadriadenému</source>
        <translation>Begründung - der Text geht an den Vorgesetzten</translation>
    </message>
    <message>
        <source>E-mailové adresy</source>
        <translation>E-Mail-Adressen</translation>
    </message>
    <message>
        <source>Kedy</source>
        <translation>Wann</translation>
    </message>
    <message>
        <source>Možnosti</source>
        <translation>Möglichkeiten</translation>
    </message>
    <message>
        <source>Na zobrazenie stránky nemáte dostatočné oprávnenia</source>
        <translation>Sie haben keine ausreichenden Rechte für diese Seite</translation>
    </message>
    <message>
        <source>Na zobrazenie stránky nemáte oprávnenia!</source>
        <translation>Sie haben keine Rechte für diese Seite!</translation>
    </message>
    <message>
        <source>Neplatný dátum alebo čas!</source>
        <translation>Ungültiges Datum oder ungültige Uhrzeit!</translation>
    </message>
    <message>
        <source>Nová</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Potvrdená</source>
        <translation>Genehmigt</translation>
    </message>
    <message>
        <source>Požadovaná stránka nebola nájdená</source>
        <translation>Die angeforderte Seite wurde nicht gefunden</translation>
    </message>
    <message>
        <source>Pridať žiadanku</source>
        <translation>Antrag hinzufügen</translation>
    </message>
    <message>
        <source>Späť</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Stav</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Stornovaná</source>
        <translation>Storniert</translation>
    </message>
    <message>
        <source>Stornovať</source>
        <translation>Stornieren</translation>
    </message>
    <message>
        <source>Stránka nebola nájdená!</source>
        <translation>Seite nicht gefunden!</translation>
    </message>
    <message>
        <source>Text žiadosti</source>
        <translation>Antragstext</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Upraviť žiadanku</source>
        <translation>Antrag bearbeiten</translation>
    </message>
    <message>
        <source>Upraviť</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Uzavrel</source>
        <translation>Abgeschlossen von</translation>
    </message>
    <message>
        <source>Uzavrieť</source>
        <translation>Abschließen</translation>
    </message>
    <message>
        <source>Vyjadrenie</source>
        <translation>Stellungnahme</translation>
    </message>
    <message>
        <source>Vytvoriť</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Zamietnutá</source>
        <translation>Abgelehnt</translation>
    </message>
    <message>
        <source>Zamietnuť</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>Zoznam žiadaniek</source>
        <translation>Antragsliste</translation>
    </message>
    <message>
        <source>celý deň</source>
        <translation>ganzer Tag</translation>
    </message>
    <message>
        <source>druhá polovica</source>
        <translation>zweite Hälfte</translation>
    </message>
    <message>
        <source>fond</source>
        <translation>Soll</translation>
    </message>
    <message>
        <source>overenie záporného stavu fondu zlyhalo</source>
        <translation>die Prüfung eines negativen Saldos ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>pol dňa</source>
        <translation>halber Tag</translation>
    </message>
    <message>
        <source>potvrdená</source>
        <translation>genehmigt</translation>
    </message>
    <message>
        <source>potvrdiť</source>
        <translation>genehmigen</translation>
    </message>
    <message>
        <source>prvá polovica</source>
        <translation>erste Hälfte</translation>
    </message>
    <message>
        <source>stav fondu nemôže byť záporný!</source>
        <translation>der Saldo darf nicht negativ sein!</translation>
    </message>
    <message>
        <source>stav fondu nemôže byť záporný</source>
        <translation>der Saldo darf nicht negativ sein</translation>
    </message>
    <message>
        <source>stornovaná</source>
        <translation>storniert</translation>
    </message>
    <message>
        <source>stornovať</source>
        <translation>stornieren</translation>
    </message>
    <message>
        <source>zamietnutá</source>
        <translation>abgelehnt</translation>
    </message>
    <message>
        <source>zamietnuť</source>
        <translation>ablehnen</translation>
    </message>
    <message>
        <source>Čas od - do</source>
        <translation>Zeit von - bis</translation>
    </message>
    <message>
        <source>Časový úsek</source>
        <translation>Zeitabschnitt</translation>
    </message>
    <message>
        <source>Časť zmeny</source>
        <translation>Teil der Schicht</translation>
    </message>
    <message>
        <source>časový rozsah</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>Žiadanka bola %1</source>
        <translation>Der Antrag wurde %1</translation>
    </message>
    <message>
        <source>Žiadanka bola aktualizovaná</source>
        <translation>Der Antrag wurde aktualisiert</translation>
    </message>
    <message>
        <source>Žiadanka bola vytvorená</source>
        <translation>Der Antrag wurde erstellt</translation>
    </message>
    <message>
        <source>Žiadanka je už uzavretá</source>
        <translation>Der Antrag ist bereits abgeschlossen</translation>
    </message>
    <message>
        <source>Žiadanka nebola zmenená</source>
        <translation>Der Antrag wurde nicht geändert</translation>
    </message>
    <message>
        <source>Žiadanku sa nepodarilo %1 (už je uzavretá)!</source>
        <translation>Der Antrag konnte nicht %1 werden (er ist bereits abgeschlossen)!</translation>
    </message>
    <message>
        <source>Žiadanku sa nepodarilo %1</source>
        <translation>Antrag: %1 fehlgeschlagen</translation>
    </message>
    <message>
        <source>Žiadanku sa nepodarilo aktualizovať</source>
        <translation>Der Antrag konnte nicht aktualisiert werden</translation>
    </message>
    <message>
        <source>Žiadanku sa nepodarilo načítať z databázy!</source>
        <translation>Der Antrag konnte nicht aus der Datenbank gelesen werden!</translation>
    </message>
    <message>
        <source>Žiadanku sa nepodarilo vytvoriť</source>
        <translation>Der Antrag konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Do</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Vytvorené</source>
        <translation>Erstellt</translation>
    </message>
    <message>
        <source>Poznámka</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Uzavreté</source>
        <translation>Abgeschlossen</translation>
    </message>
    <message>
        <source>nová</source>
        <translation>neu</translation>
    </message>
    <message>
        <source>prerušenie</source>
        <translation>Unterbrechung</translation>
    </message>
    <message>
        <source>info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>časový úsek</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>Žiadanku nieje možné dodatočne stornovať, ak už prebieha, alebo prebehla v minulosti.</source>
        <translation>Ein Antrag kann nicht mehr storniert werden, wenn er begonnen hat oder in der Vergangenheit liegt.</translation>
    </message>
    <message>
        <source>Dochádzka v časovom rozsahu žiadanky je uzavretá</source>
        <translation>Die Anwesenheit im Zeitraum des Antrags ist abgeschlossen</translation>
    </message>
    <message>
        <source>Zlyhal zápis do databázy</source>
        <translation>Das Schreiben in die Datenbank ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>Zlyhalo overenie zápisu do databázy</source>
        <translation>Die Prüfung des Datenbankeintrags ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>Celodenné prerušenie nemôže byť vytvorené - stav fondu nemôže byť záporný (počet zamestnancov u ktorých by sa fond dostal do záporných čísel: %1)!</source>
        <translation>Die ganztägige Unterbrechung kann nicht erstellt werden - der Saldo darf nicht negativ sein (Mitarbeiter mit negativem Saldo: %1)!</translation>
    </message>
    <message>
        <source>Naozaj si prejete označené dni naplánovať ako voľné</source>
        <translation>Möchten Sie die markierten Tage wirklich als frei planen</translation>
    </message>
    <message>
        <source>Naozaj si prejete v označených dňoch naplánovať zmenu &lt;/br&gt;%1</source>
        <translation>Möchten Sie an den markierten Tagen wirklich die Schicht planen &lt;/br&gt;%1</translation>
    </message>
    <message>
        <source>Naozaj si prejete zmazať plán v označených dňoch</source>
        <translation>Möchten Sie den Plan der markierten Tage wirklich löschen</translation>
    </message>
    <message>
        <source>Naplánovanie prerušenia zlyhalo!</source>
        <translation>Die Planung der Unterbrechung ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Naplánovanie zmeny zlyhalo!</source>
        <translation>Die Planung der Schicht ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Naplánovať prerušenie</source>
        <translation>Unterbrechung planen</translation>
    </message>
    <message>
        <source>Naplánovať voľný deň</source>
        <translation>Freien Tag planen</translation>
    </message>
    <message>
        <source>Naplánovať zmenu</source>
        <translation>Schicht planen</translation>
    </message>
    <message>
        <source>Plán bol zmazaný</source>
        <translation>Der Plan wurde gelöscht</translation>
    </message>
    <message>
        <source>Plánované voľno bolo zapísané</source>
        <translation>Die geplanten freien Tage wurden gespeichert</translation>
    </message>
    <message>
        <source>Plánovať</source>
        <translation>Planen</translation>
    </message>
    <message>
        <source>Prerušenie bolo naplánované</source>
        <translation>Die Unterbrechung wurde geplant</translation>
    </message>
    <message>
        <source>Prerušenie nebolo vytvorené - je potrebné oň požiadať cez žiadankový systém!</source>
        <translation>Die Unterbrechung wurde nicht erstellt - sie muss über das Antragssystem beantragt werden!</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Zapísať</source>
        <translation>Eintragen</translation>
    </message>
    <message>
        <source>Zmazanie plánu zlyhalo!</source>
        <translation>Das Löschen des Plans ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Zmazať plán</source>
        <translation>Plan löschen</translation>
    </message>
    <message>
        <source>Zmena %1 (%2 - %3)</source>
        <translation>Schicht %1 (%2 - %3)</translation>
    </message>
    <message>
        <source>Zmena bola naplánovaná</source>
        <translation>Die Schicht wurde geplant</translation>
    </message>
    <message>
        <source>Zápis plánovaného voľna zlyhal!</source>
        <translation>Das Speichern der geplanten freien Tage ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>zmazať plán</source>
        <translation>Plan löschen</translation>
    </message>
    <message>
        <source>zmenu</source>
        <translation>Schicht</translation>
    </message>
    <message>
        <source>Stredisko</source>
        <translation>Kostenstelle</translation>
    </message>
    <message>
        <source>Sekcie</source>
        <translation>Sektionen</translation>
    </message>
    <message>
        <source>Typ PP</source>
        <translation>Vertrag</translation>
    </message>
    <message>
        <source>R. fond</source>
        <translation>Ref.-Soll</translation>
    </message>
    <message>
        <source>Fond</source>
        <translation>Soll</translation>
    </message>
    <message>
        <source>Sviatok</source>
        <translation>Feiertag</translation>
    </message>
    <message>
        <source>Denný fond</source>
        <translation>Tagessoll</translation>
    </message>
    <message>
        <source>dochádzka je zablokovaná voči úpravám z dôvodu uzavretia dochádzky v nasledujúcich mesiacoch</source>
        <translation>die Anwesenheit ist gegen Änderungen gesperrt, weil die Anwesenheit der folgenden Monate abgeschlossen ist</translation>
    </message>
    <message>
        <source>Povolené sekcie na základe priradených atribútov k zamestnancovi a priradených atribútov k sekciám na stredisku</source>
        <translation>Zulässige Sektionen nach den Attributen des Mitarbeiters und der Sektionen der Kostenstelle</translation>
    </message>
    <message>
        <source>Typ pracovného pomeru</source>
        <translation>Art des Arbeitsverhältnisses</translation>
    </message>
    <message>
        <source>Referenčný fond (referenčný denný fond definovaný v skupine vynásobený počtom dní pre plánovanie)</source>
        <translation>Referenzsoll (das Referenz-Tagessoll der Gruppe mal die Anzahl der zu planenden Tage)</translation>
    </message>
    <message>
        <source>Súčet denných fondov v mesiaci</source>
        <translation>Summe der Tagessolls des Monats</translation>
    </message>
    <message>
        <source>Súčet plánovaných denných fondov v mesiaci</source>
        <translation>Summe der geplanten Tagessolls des Monats</translation>
    </message>
    <message>
        <source>Rozdiel plánu a fondu</source>
        <translation>Differenz zwischen Plan und Soll</translation>
    </message>
    <message>
        <source>nenaplánovaný deň</source>
        <translation>ungeplanter Tag</translation>
    </message>
    <message>
        <source>neukončený deň</source>
        <translation>unvollständiger Tag</translation>
    </message>
    <message>
        <source>neprepočítaný deň</source>
        <translation>nicht neu berechneter Tag</translation>
    </message>
    <message>
        <source>mimo pracovný pomer</source>
        <translation>außerhalb des Arbeitsverhältnisses</translation>
    </message>
    <message>
        <source>Chyba v plánovaní</source>
        <translation>Planungsfehler</translation>
    </message>
    <message>
        <source>mimoevidenčný stav</source>
        <translation>außer Evidenz</translation>
    </message>
    <message>
        <source>Na zmazanie tohto prerušenia nemáte dostatočné oprávnenia!</source>
        <translation>Sie dürfen diese Unterbrechung nicht löschen!</translation>
    </message>
    <message>
        <source>Na zmazanie tohto prístupu nemáte dostatočné oprávnenia!</source>
        <translation>Sie dürfen diese Buchung nicht löschen!</translation>
    </message>
    <message>
        <source>Na úpravu tohto prerušenia nemáte dostatočné oprávnenia!</source>
        <translation>Sie dürfen diese Unterbrechung nicht ändern!</translation>
    </message>
    <message>
        <source>Na úpravu tohto prístupu nemáte dostatočné oprávnenia!</source>
        <translation>Sie dürfen diese Buchung nicht ändern!</translation>
    </message>
    <message>
        <source>Naozaj si prajete odstrániť prerušenie &apos;%1&apos; ?</source>
        <translation>Möchten Sie die Unterbrechung &apos;%1&apos; wirklich entfernen ?</translation>
    </message>
    <message>
        <source>Naozaj si prajete odstrániť prístup &apos;%1&apos; ?</source>
        <translation>Möchten Sie die Buchung &apos;%1&apos; wirklich entfernen ?</translation>
    </message>
    <message>
        <source>Načítanie prerušenia zlyhalo!</source>
        <translation>Die Unterbrechung konnte nicht gelesen werden!</translation>
    </message>
    <message>
        <source>Neplatné ID prerušenia!</source>
        <translation>Ungültige Unterbrechungs-ID!</translation>
    </message>
    <message>
        <source>Neplatné ID prístupu!</source>
        <translation>Ungültige Buchungs-ID!</translation>
    </message>
    <message>
        <source>Nepodarilo sa vypočítať dĺžku celodenného prerušenia</source>
        <translation>Die Dauer der ganztägigen Unterbrechung konnte nicht berechnet werden</translation>
    </message>
    <message>
        <source>Prerušenie bolo aktualizované</source>
        <translation>Die Unterbrechung wurde aktualisiert</translation>
    </message>
    <message>
        <source>Prerušenie bolo vytvorené</source>
        <translation>Die Unterbrechung wurde erstellt</translation>
    </message>
    <message>
        <source>Prerušenie bolo zmazané</source>
        <translation>Die Unterbrechung wurde gelöscht</translation>
    </message>
    <message>
        <source>Prerušenie nemôže byť zmazané - neplatné ID zamestnanca!</source>
        <translation>Die Unterbrechung kann nicht gelöscht werden - ungültige Mitarbeiter-ID!</translation>
    </message>
    <message>
        <source>Prerušenie sa nepodarilo aktualizovať</source>
        <translation>Die Unterbrechung konnte nicht aktualisiert werden</translation>
    </message>
    <message>
        <source>Prerušenie sa nepodarilo vytvoriť</source>
        <translation>Die Unterbrechung konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>Prerušenie sa nepodarilo zmazať</source>
        <translation>Die Unterbrechung konnte nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Pridať celodenné prerušenie</source>
        <translation>Ganztägige Unterbrechung hinzufügen</translation>
    </message>
    <message>
        <source>Pridať prerušenie</source>
        <translation>Unterbrechung hinzufügen</translation>
    </message>
    <message>
        <source>Pridať prístup</source>
        <translation>Buchung hinzufügen</translation>
    </message>
    <message>
        <source>Prístup bol aktualizovaný</source>
        <translation>Die Buchung wurde aktualisiert</translation>
    </message>
    <message>
        <source>Prístup bol vytvorený</source>
        <translation>Die Buchung wurde erstellt</translation>
    </message>
    <message>
        <source>Prístup nemôže byť zmazaný - neplatné ID zamestnanca!</source>
        <translation>Die Buchung kann nicht gelöscht werden - ungültige Mitarbeiter-ID!</translation>
    </message>
    <message>
        <source>Prístup sa nepodarilo aktualizovať</source>
        <translation>Die Buchung konnte nicht aktualisiert werden</translation>
    </message>
    <message>
        <source>Prístup sa nepodarilo vytvoriť</source>
        <translation>Die Buchung konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>Prístup sa nepodarilo zmazať</source>
        <translation>Die Buchung konnte nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Upraviť prerušenie</source>
        <translation>Unterbrechung bearbeiten</translation>
    </message>
    <message>
        <source>Upraviť prístup</source>
        <translation>Buchung bearbeiten</translation>
    </message>
    <message>
        <source>Zmazať prerušenie?</source>
        <translation>Unterbrechung löschen?</translation>
    </message>
    <message>
        <source>Zmazať prístup?</source>
        <translation>Buchung löschen?</translation>
    </message>
    <message>
        <source>Zápis prerušenia zlyhal - neplatné ID zamestnanca!</source>
        <translation>Speichern der Unterbrechung fehlgeschlagen - ungültige Mitarbeiter-ID!</translation>
    </message>
    <message>
        <source>Zápis prístupu zlyhal - neplatné ID zamestnanca!</source>
        <translation>Speichern der Buchung fehlgeschlagen - ungültige Mitarbeiter-ID!</translation>
    </message>
    <message>
        <source>Čas (od - do)</source>
        <translation>Zeit (von - bis)</translation>
    </message>
    <message>
        <source>Referenčný fond</source>
        <translation>Referenzsoll</translation>
    </message>
    <message>
        <source>Pracovných dní</source>
        <translation>Arbeitstage</translation>
    </message>
    <message>
        <source>Sviatkov</source>
        <translation>Feiertage</translation>
    </message>
    <message>
        <source>Dní pre plánovanie</source>
        <translation>Tage zur Planung</translation>
    </message>
    <message>
        <source>Naplánovaných pracovných dní</source>
        <translation>Geplante Arbeitstage</translation>
    </message>
    <message>
        <source>POH</source>
        <extracomment>Pohotovosť</extracomment>
        <translation>Ber.</translation>
    </message>
    <message>
        <source>P V</source>
        <extracomment>plán, voľno</extracomment>
        <translation>P F</translation>
    </message>
    <message>
        <source>Dochádzkovú kartu sa nepodarilo vytvoriť!</source>
        <translation>Die Anwesenheitskarte konnte nicht erstellt werden!</translation>
    </message>
    <message>
        <source>- bez strediska -</source>
        <translation>- ohne Kostenstelle -</translation>
    </message>
    <message>
        <source>Objednávanie stravy: %1 - %2</source>
        <translation>Essensbestellung: %1 - %2</translation>
    </message>
    <message>
        <source>Neplatné množstvo jedla %1!</source>
        <translation>Ungültige Menge des Essens %1!</translation>
    </message>
    <message>
        <source>Nepodarilo sa skontrolovať limit pre jedlo %1!</source>
        <translation>Das Limit des Essens %1 konnte nicht geprüft werden!</translation>
    </message>
    <message>
        <source>Jedlo &lt;i&gt;%1&lt;/i&gt; nemôže byť objednané (vyčerpaný limit)!</source>
        <translation>Das Essen &lt;i&gt;%1&lt;/i&gt; kann nicht bestellt werden (Limit erreicht)!</translation>
    </message>
    <message>
        <source>Jedlo &lt;i&gt;%1&lt;/i&gt; nemôže byť objednané v požadovanom množstve!

Objednateľné množstvo: %2</source>
        <translation>Das Essen &lt;i&gt;%1&lt;/i&gt; kann nicht in der gewünschten Menge bestellt werden!

Bestellbare Menge: %2</translation>
    </message>
    <message>
        <source>Zmeny úspešne uložené.</source>
        <translation>Änderungen gespeichert.</translation>
    </message>
    <message>
        <source>Jedlo &lt;i&gt;%1&lt;/i&gt; nebolo uložené: čas na jeho objednanie už uplynul!</source>
        <translation>Das Essen &lt;i&gt;%1&lt;/i&gt; wurde nicht gespeichert: die Bestellfrist ist abgelaufen!</translation>
    </message>
    <message>
        <source>Máte len právo na čítanie: objednávky stravy nemôžete meniť!</source>
        <translation>Sie haben nur Lesezugriff: Sie können keine Essensbestellungen ändern!</translation>
    </message>
    <message>
        <source>Na zobrazenie tohto modulu nemáte dostatočné oprávnenia!</source>
        <translation>Sie haben keine ausreichenden Berechtigungen, um dieses Modul anzuzeigen!</translation>
    </message>
    <message>
        <source>Objednávky tohto zamestnanca nespravujete.</source>
        <translation>Sie verwalten die Bestellungen dieses Mitarbeiters nicht.</translation>
    </message>
    <message>
        <source>Objednávka nebola uložená, nič sa nezmenilo.</source>
        <translation>Die Bestellung wurde nicht gespeichert, nichts wurde geändert.</translation>
    </message>
    <message>
        <source>Nepodarilo sa skontrolovať objednávku!</source>
        <translation>Die Bestellung konnte nicht geprüft werden!</translation>
    </message>
    <message>
        <source>Objednávka nebola uložená: zápis do databázy zlyhal!</source>
        <translation>Die Bestellung wurde nicht gespeichert: das Schreiben in die Datenbank ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Jedlo č. %1 nie je v ponuke!</source>
        <translation>Das Essen Nr. %1 ist nicht im Angebot!</translation>
    </message>
    <message>
        <source>Jedlo &lt;i&gt;%1&lt;/i&gt; nie je v zverejnenej ponuke!</source>
        <translation>Das Essen &lt;i&gt;%1&lt;/i&gt; ist nicht im veröffentlichten Angebot!</translation>
    </message>
    <message>
        <source>Jedlo &lt;i&gt;%1&lt;/i&gt; nie je v ponuke strediska zamestnanca!</source>
        <translation>Das Essen &lt;i&gt;%1&lt;/i&gt; ist nicht im Angebot der Kostenstelle des Mitarbeiters!</translation>
    </message>
    <message>
        <source>Jedlo &lt;i&gt;%1&lt;/i&gt; je len informatívne, nedá sa objednať!</source>
        <translation>Das Essen &lt;i&gt;%1&lt;/i&gt; dient nur zur Information und kann nicht bestellt werden!</translation>
    </message>
    <message>
        <source>Jedlo &lt;i&gt;%1&lt;/i&gt; možno objednať najviac v počte 1!</source>
        <translation>Das Essen &lt;i&gt;%1&lt;/i&gt; kann höchstens einmal bestellt werden!</translation>
    </message>
    <message>
        <source>Jedlo &lt;i&gt;%1&lt;/i&gt; nemôže byť objednané: jedlo typu %2 je už objednané!</source>
        <translation>Das Essen &lt;i&gt;%1&lt;/i&gt; kann nicht bestellt werden: ein Essen der Art %2 ist bereits bestellt!</translation>
    </message>
    <message>
        <source>Nastavenia neboli uložené: neplatná hodnota zobrazenia sekúnd!</source>
        <translation>Die Einstellungen wurden nicht gespeichert: ungültiger Wert für die Anzeige der Sekunden!</translation>
    </message>
    <message>
        <source>Jedlo &lt;i&gt;%1&lt;/i&gt; nebolo uložené: zápis do databázy zlyhal!</source>
        <translation>Das Essen &lt;i&gt;%1&lt;/i&gt; wurde nicht gespeichert: das Schreiben in die Datenbank ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Zavrieť</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Typ: </source>
        <translation>Art: </translation>
    </message>
    <message>
        <source>Popis: </source>
        <translation>Beschreibung: </translation>
    </message>
    <message>
        <source>Dodávateľ: </source>
        <translation>Lieferant: </translation>
    </message>
    <message>
        <source>Možnosť objednávať do %1 - %2. dňa. </source>
        <translation>Bestellung bis %1, %2 Tag(e) vorher. </translation>
    </message>
    <message>
        <source>Alergény: </source>
        <translation>Allergene: </translation>
    </message>
    <message>
        <source>Cena: </source>
        <translation>Preis: </translation>
    </message>
    <message>
        <source>Predchádzajúci deň</source>
        <translation>Vorheriger Tag</translation>
    </message>
    <message>
        <source>Nasledujúci deň</source>
        <translation>Nächster Tag</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Počet</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Potvrdiť zmeny</source>
        <translation>Änderungen bestätigen</translation>
    </message>
    <message>
        <source>Nie je vybraný zamestnanec!</source>
        <translation>Kein Mitarbeiter ausgewählt!</translation>
    </message>
    <message>
        <source>Aktuálne</source>
        <translation>Aktuell</translation>
    </message>
    <message>
        <source>Aktuálny stav: %1</source>
        <translation>Aktueller Stand: %1</translation>
    </message>
    <message>
        <source>Celkové</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Celodenné prerušenie</source>
        <translation>Ganztägige Unterbrechung</translation>
    </message>
    <message>
        <source>Jednotka</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Konto pracovného času (KPČ)</source>
        <translation>Arbeitszeitkonto (AZK)</translation>
    </message>
    <message>
        <source>Manuálna úprava</source>
        <translation>Manuelle Änderung</translation>
    </message>
    <message>
        <source>Mesačný pracovný fond:</source>
        <translation>Monatliche Sollarbeitszeit:</translation>
    </message>
    <message>
        <source>Neprepočítaný deň</source>
        <translation>Nicht neu berechneter Tag</translation>
    </message>
    <message>
        <source>Neprítomní zamestnanci (%1)</source>
        <translation>Abwesende Mitarbeiter (%1)</translation>
    </message>
    <message>
        <source>Neukončený deň</source>
        <translation>Nicht abgeschlossener Tag</translation>
    </message>
    <message>
        <source>Odporúčaná kontrola</source>
        <translation>Prüfung empfohlen</translation>
    </message>
    <message>
        <source>Odpracovaný čas celkom</source>
        <translation>Gearbeitete Zeit insgesamt</translation>
    </message>
    <message>
        <source>Označený deň</source>
        <translation>Markierter Tag</translation>
    </message>
    <message>
        <source>Plnenie KPČ tento mesiac (súčet kladných hodnôt KPČ v dňoch)</source>
        <translation>AZK-Aufbau diesen Monat (Summe der positiven AZK-Tageswerte)</translation>
    </message>
    <message>
        <source>Plánované saldo:</source>
        <translation>Geplanter Saldo:</translation>
    </message>
    <message>
        <source>Pracovných dní: %1</source>
        <translation>Arbeitstage: %1</translation>
    </message>
    <message>
        <source>Prenesené</source>
        <translation>Übertrag</translation>
    </message>
    <message>
        <source>Prenesené saldo z minulého mesiaca</source>
        <translation>Saldo aus dem Vormonat übertragen</translation>
    </message>
    <message>
        <source>Prenos z predošlého mesiaca (Stav v mesiaci - Rozdiel)</source>
        <translation>Übertrag aus dem Vormonat (Stand im Monat - Differenz)</translation>
    </message>
    <message>
        <source>Prístup</source>
        <translation>Buchung</translation>
    </message>
    <message>
        <source>Prístupy z terminálov</source>
        <translation>Buchungen von Terminals</translation>
    </message>
    <message>
        <source>Prítomní zamestnanci %1 / %2</source>
        <translation>Anwesende Mitarbeiter %1 / %2</translation>
    </message>
    <message>
        <source>Prítomní zamestnanci (%1)</source>
        <translation>Anwesende Mitarbeiter (%1)</translation>
    </message>
    <message>
        <source>Referenčný mesačný pracovný fond:</source>
        <translation>Monatliche Referenz-Sollarbeitszeit:</translation>
    </message>
    <message>
        <source>Referenčný týždenný pracovný fond:</source>
        <translation>Wöchentliche Referenz-Sollarbeitszeit:</translation>
    </message>
    <message>
        <source>Rozdielová hodnota (Plnenie - Čerpanie), ktorá sa zapíše na KPČ účet za tento mesiac</source>
        <translation>Differenz (Aufbau - Abbau), die für diesen Monat auf das AZK gebucht wird</translation>
    </message>
    <message>
        <source>Saldo ku včerajšiemu dňu / na konci mesiaca</source>
        <translation>Saldo bis gestern / am Monatsende</translation>
    </message>
    <message>
        <source>Skontrolované</source>
        <translation>Geprüft</translation>
    </message>
    <message>
        <source>Skupina:</source>
        <translation>Gruppe:</translation>
    </message>
    <message>
        <source>Stav KPČ účtu na konci aktuálneho mesiaca</source>
        <translation>AZK-Stand am Ende dieses Monats</translation>
    </message>
    <message>
        <source>Stav v mesiaci</source>
        <translation>Stand im Monat</translation>
    </message>
    <message>
        <source>Stravných lístkov:</source>
        <translation>Essensmarken:</translation>
    </message>
    <message>
        <source>Sumár času prerušení:</source>
        <translation>Unterbrechungen insgesamt:</translation>
    </message>
    <message>
        <source>Sumárne za deň</source>
        <translation>Tagessummen</translation>
    </message>
    <message>
        <source>Sviatkov: %1</source>
        <translation>Feiertage: %1</translation>
    </message>
    <message>
        <source>Týždenný pracovný fond:</source>
        <translation>Wöchentliche Sollarbeitszeit:</translation>
    </message>
    <message>
        <source>Vložil</source>
        <translation>Erfasst von</translation>
    </message>
    <message>
        <source>Voľno</source>
        <translation>Frei</translation>
    </message>
    <message>
        <source>Vypočítané mesačné saldo na základe nastavení (do tl. zostáv a exportov)</source>
        <translation>Aus den Einstellungen berechneter Monatssaldo (für Berichte und Exporte)</translation>
    </message>
    <message>
        <source>Vypočítané prerušenia</source>
        <translation>Berechnete Unterbrechungen</translation>
    </message>
    <message>
        <source>Čerpanie KPČ tento mesiac (absolútna hodnota súčtu záporných hodnôt KPČ v dňoch)</source>
        <translation>AZK-Abbau diesen Monat (Betrag der Summe der negativen AZK-Tageswerte)</translation>
    </message>
    <message>
        <source>Ž</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Celkový čas</source>
        <translation>Gesamtzeit</translation>
    </message>
    <message>
        <source>Hodnota</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Nedele</source>
        <translation>Sonntage</translation>
    </message>
    <message>
        <source>Neodpracovaná</source>
        <translation>Nicht gearbeitet</translation>
    </message>
    <message>
        <source>Odpracovaná</source>
        <translation>Gearbeitet</translation>
    </message>
    <message>
        <source>Odpracované sviatky</source>
        <translation>Gearbeitete Feiertage</translation>
    </message>
    <message>
        <source>Plnenie</source>
        <translation>Aufbau</translation>
    </message>
    <message>
        <source>Pohotovosť</source>
        <translation>Bereitschaft</translation>
    </message>
    <message>
        <source>Prenos</source>
        <translation>Übertrag</translation>
    </message>
    <message>
        <source>Preplatené</source>
        <translation>Ausbezahlt</translation>
    </message>
    <message>
        <source>Soboty</source>
        <translation>Samstage</translation>
    </message>
    <message>
        <source>Spolu</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Sviatky</source>
        <translation>Feiertage</translation>
    </message>
    <message>
        <source>Zrušené</source>
        <translation>Gestrichen</translation>
    </message>
    <message>
        <source>Čerpanie</source>
        <translation>Abbau</translation>
    </message>
    <message>
        <source>zmazať prerušenie</source>
        <translation>Unterbrechung löschen</translation>
    </message>
    <message>
        <source>Neimplementovaná entita!</source>
        <translation>Nicht implementiert!</translation>
    </message>
    <message>
        <source>Jazyk sa nepodarilo zmeniť na %1!</source>
        <translation>Die Sprache konnte nicht auf %1 umgestellt werden!</translation>
    </message>
    <message>
        <source>Slovenský</source>
        <translation>Slowakisch</translation>
    </message>
    <message>
        <source>Anglický</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>Nemecký</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Zmazať prístup</source>
        <translation>Buchung löschen</translation>
    </message>
    <message>
        <source>dni</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>hodiny</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>sekundy</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Toto prerušenie je možné požadovať len na celé dni, ktoré bez denného fondu v zmene nie je možné vypočítať.</source>
        <translation>Diese Unterbrechung kann nur für ganze Tage beantragt werden, die sich ohne Tagessoll in der Schicht nicht berechnen lassen.</translation>
    </message>
    <message>
        <source>Zvolené prerušenie nie je možné požadovať žiadankou!</source>
        <translation>Die gewählte Unterbrechung kann nicht beantragt werden!</translation>
    </message>
    <message>
        <source>Zvolené prerušenie nie je možné požadovať na tento časový úsek!</source>
        <translation>Die gewählte Unterbrechung kann für diesen Zeitabschnitt nicht beantragt werden!</translation>
    </message>
    <message>
        <source>&apos;Čas - do&apos; musí byť neskôr ako &apos;Čas - od&apos;!</source>
        <translation>&apos;Zeit - bis&apos; muss später als &apos;Zeit - von&apos; sein!</translation>
    </message>
    <message>
        <source>Na tento čas už existuje žiadanka na rovnaké prerušenie (#%1)!</source>
        <translation>Für diese Zeit gibt es bereits einen Antrag auf dieselbe Unterbrechung (#%1)!</translation>
    </message>
    <message>
        <source>Vo zvolených dňoch je sviatok - celodenná žiadanka by nič nezapísala!</source>
        <translation>Die gewählten Tage sind Feiertage - ein ganztägiger Antrag würde nichts eintragen!</translation>
    </message>
    <message>
        <source>Tabuľka pokračuje vpravo - posuňte ju do strany</source>
        <translation>Die Tabelle geht rechts weiter - seitlich verschieben</translation>
    </message>
    <message>
        <source>Deň %1 je uzamknutý, prístup nie je možné zapísať!

Prístup zapíšte po odomknutí dochádzky v uzávierke.</source>
        <translation>Der Tag %1 ist gesperrt, der Zutritt kann nicht geschrieben werden!

Schreiben Sie den Zutritt, nachdem die Anwesenheit im Anwesenheitsabschluss entsperrt wurde.</translation>
    </message>
    <message>
        <source>Deň %1 je uzamknutý, prerušenie nie je možné zapísať!

Prerušenie zapíšte po odomknutí dochádzky v uzávierke.</source>
        <translation>Der Tag %1 ist gesperrt, die Unterbrechung kann nicht geschrieben werden!

Schreiben Sie die Unterbrechung, nachdem die Anwesenheit im Anwesenheitsabschluss entsperrt wurde.</translation>
    </message>
    <message>
        <source>Deň %1 je uzamknutý, plán nie je možné zapísať!

Plán zapíšte po odomknutí dochádzky v uzávierke.</source>
        <translation>Der Tag %1 ist gesperrt, der Plan kann nicht geschrieben werden!

Schreiben Sie den Plan, nachdem die Anwesenheit im Anwesenheitsabschluss entsperrt wurde.</translation>
    </message>
    <message>
        <source>Zápis zlyhal!</source>
        <translation>Das Schreiben ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Neplatný typ prerušenia!</source>
        <translation>Ungültige Unterbrechungsart!</translation>
    </message>
    <message>
        <source>Prístup medzitým zmenil alebo zmazal iný používateľ!</source>
        <translation>Die Buchung wurde inzwischen von einem anderen Benutzer geändert oder gelöscht!</translation>
    </message>
    <message>
        <source>Čas od a čas do sa nesmú rovnať!</source>
        <translation>Beginn und Ende dürfen nicht gleich sein!</translation>
    </message>
    <message>
        <source>Tento prístup už je zapísaný.</source>
        <translation>Dieser Durchgang ist bereits erfasst.</translation>
    </message>
    <message>
        <source>Zmena %1 nepatrí do skupiny zamestnanca!</source>
        <translation>Die Schicht %1 gehört nicht zur Gruppe des Mitarbeiters!</translation>
    </message>
    <message>
        <source>Skupina neexistuje!</source>
        <translation>Die Gruppe existiert nicht!</translation>
    </message>
    <message>
        <source>Zmena %1 nepatrí do skupiny %2!</source>
        <translation>Die Schicht %1 gehört nicht zur Gruppe %2!</translation>
    </message>
    <message>
        <source>Zamestnanec %1 nepatrí do skupiny %2!</source>
        <translation>Der Mitarbeiter %1 gehört nicht zur Gruppe %2!</translation>
    </message>
    <message>
        <source>Označené dni patria zamestnancovi, ktorého nespravujete!</source>
        <translation>Die markierten Tage gehören einem Mitarbeiter, den Sie nicht verwalten!</translation>
    </message>
    <message>
        <source>Text žiadanky je príliš dlhý (najviac %1 bajtov)!</source>
        <translation>Der Text des Antrags ist zu lang (höchstens %1 Bytes)!</translation>
    </message>
    <message>
        <source>Celodenná žiadanka môže trvať najviac %1 dní!</source>
        <translation>Ein ganztägiger Antrag kann höchstens %1 Tage dauern!</translation>
    </message>
    <message>
        <source>Vo dňoch žiadanky nie je fond (voľný deň alebo sviatok) - potvrdenie by nič nezapísalo!</source>
        <translation>Die Tage des Antrags haben keinen Fonds (freier Tag oder Feiertag) - die Genehmigung würde nichts eintragen!</translation>
    </message>
    <message>
        <source>Vo zvolených dňoch nie je fond (voľný deň) - žiadanka by nič nezapísala!</source>
        <translation>Die gewählten Tage haben keinen Fonds (freier Tag) - der Antrag würde nichts eintragen!</translation>
    </message>
    <message>
        <source>Deň %1 je uzamknutý, žiadanku nie je možné zmeniť!</source>
        <translation>Der Tag %1 ist gesperrt, der Antrag kann nicht geändert werden!</translation>
    </message>
    <message>
        <source>Žiadanku nieje možné %1 bez vyjadrenia!</source>
        <translation>Der Antrag lässt sich ohne Stellungnahme nicht %1!</translation>
    </message>
    <message>
        <source>Pole &apos;%1&apos; obsahuje neplatný znak (NUL), nič nebolo uložené!</source>
        <translation>Das Feld &apos;%1&apos; enthält ein ungültiges Zeichen (NUL), nichts wurde gespeichert!</translation>
    </message>
    <message>
        <source>Heslo nemôže byť prázdne!</source>
        <translation>Das Passwort darf nicht leer sein!</translation>
    </message>
    <message>
        <source>Nové heslo musí mať aspoň 4 znaky!</source>
        <translation>Das neue Passwort muss mindestens 4 Zeichen haben!</translation>
    </message>
    <message>
        <source>Nové heslo musí byť iné ako staré!</source>
        <translation>Das neue Passwort muss sich vom alten unterscheiden!</translation>
    </message>
    <message>
        <source>Neznáma akcia plánu - nič nebolo zapísané!</source>
        <translation>Unbekannte Planaktion - nichts wurde gespeichert!</translation>
    </message>
    <message>
        <source>Prístup nie je váš zápis cez Tarvo Web, alebo už bol zmazaný!</source>
        <translation>Die Buchung ist keine Ihrer Buchungen über Tarvo Web oder wurde bereits gelöscht!</translation>
    </message>
    <message>
        <source>Deň nie je začiatkom dňa (polnoc)!</source>
        <translation>Der Tag ist kein Tagesbeginn (Mitternacht)!</translation>
    </message>
    <message>
        <source>Typ prístupu musí byť príchod alebo odchod!</source>
        <translation>Die Buchungsart muss Kommen oder Gehen sein!</translation>
    </message>
    <message>
        <source>Čas &apos;%1&apos; nie je čas dňa (hh:mm)!</source>
        <translation>Die Zeit &apos;%1&apos; ist keine Tageszeit (hh:mm)!</translation>
    </message>
    <message>
        <source>&apos;Čas - do&apos; nemôže byť skôr ako &apos;Čas - od&apos;!</source>
        <translation>&apos;Zeit - bis&apos; darf nicht vor &apos;Zeit - von&apos; liegen!</translation>
    </message>
    <message>
        <source>prekrýva sa so záznamom %1!</source>
        <translation>es überschneidet sich mit dem Eintrag %1!</translation>
    </message>
    <message>
        <source>Tarvo Web - dochádzkový systém</source>
        <translation>Tarvo Web - Zeiterfassung</translation>
    </message>
    <message>
        <source>PV</source>
        <translation>PF</translation>
    </message>
    <message>
        <source>Deň %1 je sviatok - celodenné prerušenie by nič nezapísalo!</source>
        <translation>Der Tag %1 ist ein Feiertag - die ganztägige Unterbrechung würde nichts eintragen!</translation>
    </message>
    <message>
        <source>Deň %1 je voľný deň - celodenné prerušenie by nič nezapísalo!</source>
        <translation>Der Tag %1 ist ein freier Tag - die ganztägige Unterbrechung würde nichts eintragen!</translation>
    </message>
</context>
<context>
    <name>AttenCard</name>
    <message>
        <source>Pracovné dni</source>
        <translation>Arbeitstage</translation>
    </message>
    <message>
        <source>Nočná</source>
        <translation>Nacht</translation>
    </message>
    <message>
        <source>Soboty</source>
        <translation>Samstage</translation>
    </message>
    <message>
        <source>Nedele</source>
        <translation>Sonntage</translation>
    </message>
    <message>
        <source>Sviatky</source>
        <translation>Feiertage</translation>
    </message>
    <message>
        <source>Odpracované sviatky</source>
        <translation>Gearbeitete Feiertage</translation>
    </message>
    <message>
        <source>Obed</source>
        <translation>Mittag</translation>
    </message>
    <message>
        <source>Príplatkový čas</source>
        <translation>Zuschlagszeit</translation>
    </message>
    <message>
        <source>Prenos</source>
        <translation>Übertrag</translation>
    </message>
    <message>
        <source>Plnenie</source>
        <translation>Aufbau</translation>
    </message>
    <message>
        <source>Čerpanie</source>
        <translation>Abbau</translation>
    </message>
    <message>
        <source>Rozdiel</source>
        <translation>Differenz</translation>
    </message>
    <message>
        <source>Rozdiel</source>
        <comment>column caption</comment>
        <translation>Differenz</translation>
    </message>
    <message>
        <source>Stav %1</source>
        <translation>Stand %1</translation>
    </message>
    <message>
        <source>Stav</source>
        <translation>Stand</translation>
    </message>
    <message>
        <source>Odpracovaná</source>
        <translation>Gearbeitet</translation>
    </message>
    <message>
        <source>Neodpracovaná</source>
        <translation>Nicht gearbeitet</translation>
    </message>
    <message>
        <source>Spolu</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Poznámka</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Prerušenia</source>
        <translation>Unterbrechungen</translation>
    </message>
    <message>
        <source>KPČ</source>
        <translation>AZK</translation>
    </message>
    <message>
        <source>Pohotovosť</source>
        <translation>Bereitschaft</translation>
    </message>
    <message>
        <source>Mesačný prehľad dochádzky - dochádzková karta</source>
        <translation>Monatliche Anwesenheitsübersicht - Anwesenheitskarte</translation>
    </message>
    <message>
        <source>Mesiac</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Celkom odpracované</source>
        <translation>Gesamt gearbeitet</translation>
    </message>
    <message>
        <source>Deň</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Príchod</source>
        <translation>Kommen</translation>
    </message>
    <message>
        <source>Odchod</source>
        <translation>Gehen</translation>
    </message>
    <message>
        <source>Odchod</source>
        <comment>column caption</comment>
        <translation>Gehen</translation>
    </message>
    <message>
        <source>Celkom</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Práca</source>
        <translation>Arbeit</translation>
    </message>
    <message>
        <source>SL</source>
        <translation>SL</translation>
    </message>
    <message>
        <source>Saldo</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Prenášané saldo</source>
        <translation>Saldo für den Folgemonat</translation>
    </message>
    <message>
        <source>Stravných lístkov</source>
        <translation>Essensgutscheine</translation>
    </message>
    <message>
        <source>Prerušenie</source>
        <translation>Unterbrechung</translation>
    </message>
    <message>
        <source>Celkový čas</source>
        <translation>Gesamtzeit</translation>
    </message>
    <message>
        <source>Odpracovaný čas</source>
        <translation>Arbeitszeit</translation>
    </message>
    <message>
        <source>Týždenný fond</source>
        <translation>Wochensoll</translation>
    </message>
    <message>
        <source>Mesačný fond</source>
        <translation>Monatssoll</translation>
    </message>
    <message>
        <source>Zamestnanec</source>
        <translation>Mitarbeiter</translation>
    </message>
    <message>
        <source>Nadriadený</source>
        <translation>Vorgesetzter</translation>
    </message>
    <message>
        <source>Vytlačené</source>
        <translation>Gedruckt</translation>
    </message>
    <message>
        <source>Strana</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Tarvo – evidencia dochádzky a prístupov</source>
        <translation>Tarvo – Zeiterfassung und Zutrittskontrolle</translation>
    </message>
    <message>
        <source>Referenčný týždenný fond</source>
        <translation>Wöchentliches Referenzsoll</translation>
    </message>
    <message>
        <source>Referenčný mesačný fond</source>
        <translation>Monatliches Referenzsoll</translation>
    </message>
    <message>
        <source>Plánované saldo</source>
        <translation>Geplanter Saldo</translation>
    </message>
    <message>
        <source>Pracovných dní</source>
        <translation>Arbeitstage</translation>
    </message>
    <message>
        <source>Sviatkov</source>
        <translation>Feiertage</translation>
    </message>
    <message>
        <source>Hodnota</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Preplatené</source>
        <translation>Ausbezahlt</translation>
    </message>
    <message>
        <source>Zrušené</source>
        <translation>Gestrichen</translation>
    </message>
    <message>
        <source>Mesačný prehľad dochádzky – %1</source>
        <translation>Monatliche Anwesenheitsübersicht – %1</translation>
    </message>
    <message>
        <source>Zm.</source>
        <extracomment>Zmena</extracomment>
        <translation>Sch.</translation>
    </message>
    <message>
        <source>Fondy</source>
        <translation>Zeitkonten</translation>
    </message>
    <message>
        <source>Zostatok</source>
        <translation>Stand</translation>
    </message>
    <message>
        <source>dni</source>
        <translation>Tage</translation>
    </message>
</context>
<context>
    <name>RequestsRepository</name>
    <message>
        <source>vytvorená</source>
        <translation>angelegt</translation>
    </message>
    <message>
        <source>upravená</source>
        <translation>geändert</translation>
    </message>
    <message>
        <source>potvrdená</source>
        <translation>genehmigt</translation>
    </message>
    <message>
        <source>zamietnutá</source>
        <translation>abgelehnt</translation>
    </message>
    <message>
        <source>stornovaná</source>
        <translation>storniert</translation>
    </message>
    <message>
        <source>V dochádzkovom systéme bola %1 žiadanka</source>
        <translation>Im Anwesenheitssystem wurde ein Antrag %1</translation>
    </message>
    <message>
        <source>Dobrý deň,
Žiadanka bola %1 administrátorom %2
Zamestnanec: %3<byte value="xd" />
Prerušenie: %4
Dátum: %5 - %6
Poznámka:
%7

</source>
        <translation>Guten Tag,
der Antrag wurde von Administrator %2 %1
Mitarbeiter: %3<byte value="xd" />
Unterbrechung: %4
Datum: %5 - %6
Notiz:
%7

</translation>
    </message>
    <message>
        <source>Vyjadrenie:
%1

</source>
        <translation>Stellungnahme:
%1

</translation>
    </message>
    <message>
        <source>Detail žiadanky: %1<byte value="xd" />
</source>
        <translation>Antragsdetail: %1<byte value="xd" />
</translation>
    </message>
    <message>
        <source>Dobrý deň,<byte value="xd" />
v dochádzkovom systéme bola %1 nasledujúca žiadanka:<byte value="xd" />
Zamestnanec: %2<byte value="xd" />
Prerušenie: %3<byte value="xd" />
Dátum: %4 - %5<byte value="xd" />
Poznámka:<byte value="xd" />
%6<byte value="xd" />
<byte value="xd" />
Detail žiadanky: %7</source>
        <translation>Guten Tag,<byte value="xd" />
im Anwesenheitssystem wurde folgender Antrag %1:<byte value="xd" />
Mitarbeiter: %2<byte value="xd" />
Unterbrechung: %3<byte value="xd" />
Datum: %4 - %5<byte value="xd" />
Notiz:<byte value="xd" />
%6<byte value="xd" />
<byte value="xd" />
Antragsdetail: %7</translation>
    </message>
    <message>
        <source>Žiadanku môže potvrdiť alebo zamietnuť len administrátor!</source>
        <translation>Nur ein Administrator kann einen Antrag genehmigen oder ablehnen!</translation>
    </message>
    <message>
        <source>Zlyhalo overenie oprávnení - žiadanka nebola zmenená!</source>
        <translation>Die Prüfung der Rechte ist fehlgeschlagen - der Antrag wurde nicht geändert!</translation>
    </message>
    <message>
        <source>Administrátor nemá prístup - žiadanka nebola zmenená!</source>
        <translation>Der Administrator hat keinen Zugang - der Antrag wurde nicht geändert!</translation>
    </message>
    <message>
        <source>Máte len právo na čítanie: o žiadankách nemôžete rozhodovať!</source>
        <translation>Sie haben nur Leserechte: Sie können über Anträge nicht entscheiden!</translation>
    </message>
    <message>
        <source>Žiadanky tohto zamestnanca nespravujete: chýba právo na žiadanky zamestnanca!</source>
        <translation>Sie verwalten die Anträge dieses Mitarbeiters nicht: das Recht auf seine Anträge fehlt!</translation>
    </message>
</context>
<context>
    <name>AttendanceSqlModel</name>
    <message>
        <source>mimo pracovný pomer</source>
        <translation>außerhalb des Arbeitsverhältnisses</translation>
    </message>
    <message>
        <source>POH</source>
        <translation>Ber.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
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
</context>
</TS>
