<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="sk">
<context>
    <name>AbsencesPerDay</name>
    <message>
        <source>Neprítomnosť po dňoch %1</source>
        <translation>Abwesenheit nach Tagen %1</translation>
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
        <source>dátum</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>dôvod neprítomnosti</source>
        <translation>Abwesenheitsgrund</translation>
    </message>
    <message>
        <source>počet hodín</source>
        <translation>Anzahl der Stunden</translation>
    </message>
</context>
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
    <name>AttenDataSqlModel</name>
    <message>
        <source>Prerušenie</source>
        <translation>Unterbrechung</translation>
    </message>
    <message>
        <source>Od</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>Do</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Trvanie</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Poznámka</source>
        <translation>Notiz</translation>
    </message>
</context>
<context>
    <name>AttenSheet</name>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Počet neodpracovaných dní</source>
        <translation>Anzahl nicht gearbeiteter Tage</translation>
    </message>
    <message>
        <source>Počet neodpracovaných hodín</source>
        <translation>Anzahl nicht gearbeiteter Stunden</translation>
    </message>
    <message>
        <source>Počet neod. dní</source>
        <translation>Nicht gearb. Tage</translation>
    </message>
    <message>
        <source>Počet neod. hodín</source>
        <translation>Nicht gearb. Stunden</translation>
    </message>
    <message>
        <source>Tarvo - Evidencia dochádzky</source>
        <translation>Tarvo - Anwesenheitsnachweis</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Prepl. nadčas</source>
        <translation>Ausbez. Überstunden</translation>
    </message>
    <message>
        <source>Saldo</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>SL</source>
        <translation>SL</translation>
    </message>
    <message>
        <source>Počet nadčas hodín</source>
        <translation>Überstunden</translation>
    </message>
    <message>
        <source>Odprac. hod. CELKOM</source>
        <translation>Gearb. Std. GESAMT</translation>
    </message>
</context>
<context>
    <name>AttendanceSqlModel</name>
    <message>
        <source>POH</source>
        <translation>Ber.</translation>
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
        <source>Celkom</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Odprac.</source>
        <translation>Gearb.</translation>
    </message>
    <message>
        <source>Zmena</source>
        <translation>Schicht</translation>
    </message>
    <message>
        <source>Nočná</source>
        <translation>Nacht</translation>
    </message>
    <message>
        <source>SL</source>
        <translation>SL</translation>
    </message>
    <message>
        <source>Obed</source>
        <translation>Mittag</translation>
    </message>
    <message>
        <source>Rozdiel</source>
        <translation>Differenz</translation>
    </message>
    <message>
        <source>Saldo</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>KPČ</source>
        <translation>AZK</translation>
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
        <source>Prerušenia</source>
        <translation>Unterbrechungen</translation>
    </message>
    <message>
        <source>Príplatok</source>
        <translation>Zuschlag</translation>
    </message>
    <message>
        <source>Poznámka</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Stravovacie lístky (poukážky / gastro lístky), alebo finančný príspevok na stravovanie</source>
        <translation>Essensgutscheine (Gutscheine / Gastro-Gutscheine) oder ein Geldzuschuss zur Verpflegung</translation>
    </message>
    <message>
        <source>Rozdiel oproti dennému fondu (denné saldo)</source>
        <translation>Abweichung vom Tagessoll (Tagessaldo)</translation>
    </message>
    <message>
        <source>Konto pracovného času</source>
        <translation>Arbeitszeitkonto</translation>
    </message>
    <message>
        <source>Preplatený nadčas</source>
        <translation>Ausbezahlte Überstunden</translation>
    </message>
    <message>
        <source>Zrušený nadčas</source>
        <translation>Gestrichene Überstunden</translation>
    </message>
    <message>
        <source>Príplatkový čas</source>
        <translation>Zuschlagszeit</translation>
    </message>
    <message>
        <source>mimo pracovný pomer</source>
        <translation>außerhalb des Arbeitsverhältnisses</translation>
    </message>
    <message>
        <source>dochádzka je zablokovaná voči úpravám z dôvodu uzavretia dochádzky v nasledujúcich mesiacoch</source>
        <translation>die Anwesenheit ist gesperrt, weil spätere Monate abgeschlossen sind</translation>
    </message>
    <message>
        <source>Denný fond: %1</source>
        <translation>Tagessoll: %1</translation>
    </message>
    <message>
        <source>Sviatok: %1</source>
        <translation>Feiertag: %1</translation>
    </message>
    <message>
        <source>Okrem zobrazenej hodnoty %1 (ktorá bola doplnená, aby bol splnený denný fond) je odpočítaná aj hodnota %2</source>
        <translation>Neben dem angezeigten Wert %1 (der ergänzt wurde, um das Tagessoll zu erfüllen) wird auch der Wert %2 abgezogen</translation>
    </message>
</context>
<context>
    <name>BrAdmModel</name>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Meno</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>BraPeModel</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Meno</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>BraTermModel</name>
    <message>
        <source>Terminál</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Stredisko</source>
        <translation>Kostenstelle</translation>
    </message>
</context>
<context>
    <name>BranchGroupFilterWidget</name>
    <message>
        <source>- všetky -</source>
        <translation>- alle -</translation>
    </message>
    <message>
        <source>Filter strediska</source>
        <translation>Kostenstellenfilter</translation>
    </message>
    <message>
        <source>Stredisko</source>
        <translation>Kostenstelle</translation>
    </message>
    <message>
        <source>Filter skupiny</source>
        <translation>Gruppenfilter</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Gruppe</translation>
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
    <name>CheckboxDelegate</name>
    <message>
        <source>Áno</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nie</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>ClosureSqlModel</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Meno a priezvisko</source>
        <translation>Vor- und Nachname</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Stav</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Ref. fond</source>
        <translation>Ref.-Soll</translation>
    </message>
    <message>
        <source>Referenčný mesačný fond</source>
        <translation>Monatliches Referenzsoll</translation>
    </message>
    <message>
        <source>Pracovný fond</source>
        <translation>Arbeitssoll</translation>
    </message>
    <message>
        <source>Naplánovaný / vypočítaný mesačný fond</source>
        <translation>Geplantes / berechnetes Monatssoll</translation>
    </message>
    <message>
        <source>Odpracované</source>
        <translation>Gearbeitet</translation>
    </message>
    <message>
        <source>SL</source>
        <translation>SL</translation>
    </message>
    <message>
        <source>Stravovacie lístky (poukážky / gastro lístky), alebo finančný príspevok na stravovanie</source>
        <translation>Essensgutscheine (Gutscheine / Gastro-Gutscheine) oder ein Geldzuschuss zur Verpflegung</translation>
    </message>
    <message>
        <source>Rozdiel</source>
        <translation>Differenz</translation>
    </message>
    <message>
        <source>Saldo</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Preplatené</source>
        <translation>Ausbezahlt</translation>
    </message>
    <message>
        <source>Preplatený nadčas</source>
        <translation>Ausbezahlte Überstunden</translation>
    </message>
    <message>
        <source>Zrušené</source>
        <translation>Gestrichen</translation>
    </message>
    <message>
        <source>Zrušený nadčas</source>
        <translation>Gestrichene Überstunden</translation>
    </message>
    <message>
        <source>Stav dochádzky</source>
        <translation>Anwesenheitsstatus</translation>
    </message>
    <message>
        <source>Zmenil</source>
        <translation>Geändert von</translation>
    </message>
    <message>
        <source>Kto naposledy zmenil stav, alebo vynuloval saldo</source>
        <translation>Wer zuletzt den Status geändert oder den Saldo genullt hat</translation>
    </message>
    <message>
        <source>Posledná zmena</source>
        <translation>Letzte Änderung</translation>
    </message>
    <message>
        <source>otvorené</source>
        <translation>offen</translation>
    </message>
    <message>
        <source>skontrolované</source>
        <translation>geprüft</translation>
    </message>
    <message>
        <source>schválené</source>
        <translation>genehmigt</translation>
    </message>
    <message>
        <source>zamknuté</source>
        <translation>gesperrt</translation>
    </message>
    <message>
        <source>blokovaná</source>
        <translation>blockiert</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>neuzavreté dni (%1)</source>
        <translation>nicht abgeschlossene Tage (%1)</translation>
    </message>
    <message>
        <source>záporné saldo</source>
        <translation>negativer Saldo</translation>
    </message>
    <message>
        <source>prekročený fond o %1</source>
        <translation>Soll um %1 überschritten</translation>
    </message>
    <message>
        <source>odporúčaná kontrola (%1)</source>
        <translation>empfohlene Prüfung (%1)</translation>
    </message>
    <message>
        <source>prekročený limit</source>
        <translation>Limit überschritten</translation>
    </message>
</context>
<context>
    <name>ClosureStateChanger</name>
    <message>
        <source>Dochádzku nieje možné otvoriť u tých zamestnancov, ktorí majú zamknutú dochádzku v nasledujúcich mesiacoch (%1).

Dochádzku je potrebné otvárať postupne od posledného uzavretého mesiaca.</source>
        <translation>Die Anwesenheit kann bei Mitarbeitern, deren Anwesenheit in späteren Monaten gesperrt ist, nicht geöffnet werden (%1).

Die Anwesenheit muss schrittweise ab dem letzten abgeschlossenen Monat geöffnet werden.</translation>
    </message>
    <message>
        <source>Označeným zamestnancom nie je možné stav dochádzky zmeniť na %1!</source>
        <translation>Der Anwesenheitsstatus der markierten Mitarbeiter kann nicht auf %1 geändert werden!</translation>
    </message>
    <message>
        <source>Označeným zamestnancom (%1) bude stav dochádzky zmenený na %2, naozaj si to prajete?</source>
        <translation>Der Anwesenheitsstatus der markierten Mitarbeiter (%1) wird auf %2 geändert; möchten Sie das wirklich?</translation>
    </message>
    <message>
        <source>Mesiac sa ešte neskončil: zamknú sa aj dni, ktoré ešte neprebehli (%1, do %2).</source>
        <translation>Der Monat ist noch nicht zu Ende: auch die noch kommenden Tage werden gesperrt (%1, bis %2).</translation>
    </message>
    <message>
        <source>Zmena stavu dochádzky na %1 nieje možná u zamestnancov (neprepočítaná dochádzka):
%2</source>
        <translation>Der Anwesenheitsstatus kann bei diesen Mitarbeitern nicht auf %1 geändert werden (Anwesenheit nicht neu berechnet):
%2</translation>
    </message>
    <message>
        <source>Zlyhal zápis do databázy!</source>
        <translation>Das Schreiben in die Datenbank ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Všetky staršie mesiace, ktoré neboli doteraz uzavreté sú zablokované voči úpravám.</source>
        <translation>Alle früheren Monate, die bisher nicht abgeschlossen wurden, sind für Änderungen blockiert.</translation>
    </message>
    <message>
        <source>Pri zmene stavu dochádzky na %1 sa vyskytol problém (počet ovplyvnených riadkov v databáze je %2/%3)!</source>
        <translation>Beim Ändern des Anwesenheitsstatus auf %1 ist ein Problem aufgetreten (betroffene Zeilen in der Datenbank: %2/%3)!</translation>
    </message>
    <message>
        <source>Pri zmene stavu dochádzky na %1 sa vyskytol problém!</source>
        <translation>Beim Ändern des Anwesenheitsstatus auf %1 ist ein Problem aufgetreten!</translation>
    </message>
</context>
<context>
    <name>ClosureStates</name>
    <message>
        <source>otvorené</source>
        <translation>offen</translation>
    </message>
    <message>
        <source>skontrolované</source>
        <translation>geprüft</translation>
    </message>
    <message>
        <source>schválené</source>
        <translation>genehmigt</translation>
    </message>
    <message>
        <source>zamknuté</source>
        <translation>gesperrt</translation>
    </message>
    <message>
        <source>blokované</source>
        <translation>blockiert</translation>
    </message>
</context>
<context>
    <name>ComboModelBranches</name>
    <message>
        <source>- žiadne -</source>
        <translation>- keine -</translation>
    </message>
</context>
<context>
    <name>ComboModelGroups</name>
    <message>
        <source>- všetky -</source>
        <translation>- alle -</translation>
    </message>
    <message>
        <source>- žiadna -</source>
        <translation>- keine -</translation>
    </message>
</context>
<context>
    <name>ComboModelInters</name>
    <message>
        <source>- všetky -</source>
        <translation>- alle -</translation>
    </message>
</context>
<context>
    <name>ComboModelPeople</name>
    <message>
        <source>- všetci -</source>
        <translation>- alle -</translation>
    </message>
    <message>
        <source>áno</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>nie</source>
        <translation>nein</translation>
    </message>
</context>
<context>
    <name>ComboModelShifts</name>
    <message>
        <source>UD</source>
        <translation>UD</translation>
    </message>
    <message>
        <source>P%1.</source>
        <translation>P%1.</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1  %2 fond %3</source>
        <translation>%1  %2 Soll %3</translation>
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
        <translation>Anmeldung...</translation>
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
        <translation>Ihr Konto wird vorbereitet, bitte warten...</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>99000</source>
        <translation>99000</translation>
    </message>
    <message>
        <source>zobraziť heslo</source>
        <translation>Passwort anzeigen</translation>
    </message>
</context>
<context>
    <name>CycleDaysModel</name>
    <message>
        <source>voľno</source>
        <translation>frei</translation>
    </message>
    <message>
        <source>zmena %1</source>
        <translation>Schicht %1</translation>
    </message>
    <message>
        <source>vlastný čas</source>
        <translation>eigene Zeit</translation>
    </message>
    <message>
        <source>deň</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>plán</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>čas</source>
        <translation>Zeit</translation>
    </message>
</context>
<context>
    <name>CycleItemsModel</name>
    <message>
        <source>deň</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>plán</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>čas</source>
        <translation>Zeit</translation>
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
        <source>Pohotovosť</source>
        <translation>Bereitschaft</translation>
    </message>
</context>
<context>
    <name>DBUpdater</name>
    <message>
        <source>Všetky aktualizácie boli aplikované</source>
        <translation>Alle Aktualisierungen wurden angewendet</translation>
    </message>
</context>
<context>
    <name>DWHelp</name>
    <message>
        <source>Context HELP</source>
        <translation>Kontexthilfe</translation>
    </message>
    <message>
        <source>Context HELP: %1</source>
        <translation>Kontexthilfe: %1</translation>
    </message>
    <message>
        <source>Pre tento komponent nieje definovaný kontextový help</source>
        <translation>Für diese Komponente ist keine Kontexthilfe definiert</translation>
    </message>
</context>
<context>
    <name>DailyChart</name>
    <message>
        <source>pohotovosť (%1 - %2)</source>
        <translation>Bereitschaft (%1 - %2)</translation>
    </message>
    <message>
        <source>Manuálna úprava</source>
        <translation>Manuelle Änderung</translation>
    </message>
    <message>
        <source>pohyblivý pracovný čas (%1 - %2)</source>
        <translation>Gleitzeit (%1 - %2)</translation>
    </message>
    <message>
        <source>pevný pracovný čas (%1 - %2)</source>
        <translation>feste Arbeitszeit (%1 - %2)</translation>
    </message>
    <message>
        <source>, automatická prestávka %1 po odpracovaní %2</source>
        <translation>, automatische Pause %1 nach %2 Arbeitszeit</translation>
    </message>
    <message>
        <source>prestávka (%1 - %2)</source>
        <translation>Pause (%1 - %2)</translation>
    </message>
    <message>
        <source>%4. %3 (%1 - %2)</source>
        <translation>%4. %3 (%1 - %2)</translation>
    </message>
    <message>
        <source>%4. %1 %2 %3</source>
        <translation>%4. %1 %2 %3</translation>
    </message>
    <message>
        <source>príchod</source>
        <translation>Kommen</translation>
    </message>
    <message>
        <source>odchod</source>
        <translation>Gehen</translation>
    </message>
</context>
<context>
    <name>DataLoadWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Načítať údaje</source>
        <translation>Daten laden</translation>
    </message>
</context>
<context>
    <name>DayIssuesModel</name>
    <message>
        <source>Deň</source>
        <translation>Tag</translation>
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
        <source>Zmena</source>
        <translation>Schicht</translation>
    </message>
    <message>
        <source>Rozdiel</source>
        <translation>Differenz</translation>
    </message>
    <message>
        <source>Poznámka</source>
        <translation>Notiz</translation>
    </message>
</context>
<context>
    <name>DepartsModel</name>
    <message>
        <source>- akékoľvek -</source>
        <translation>- beliebig -</translation>
    </message>
    <message>
        <source>- žiadne -</source>
        <translation>- keine -</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Bezeichnung</translation>
    </message>
</context>
<context>
    <name>DeprecatedPamExportsExec</name>
    <message>
        <source>Našli sa odpracované hodiny v inej zmene ako 1-3, export pre PERM3 by bol neplatný!  
Prekontrolujte prosím nastavenia a dochádzku. 
Zamestnanec ID: %1, nezaradených odpr. hodín: %2</source>
        <translation>Es wurden gearbeitete Stunden in einer anderen Schicht als 1-3 gefunden; der PERM3-Export wäre ungültig!  
Bitte prüfen Sie die Einstellungen und die Anwesenheit. 
Mitarbeiter-ID: %1, nicht zugeordnete Arbeitsstunden: %2</translation>
    </message>
    <message>
        <source>Tarvo PaM Export PERM3 - predčasné ukončenie exportu</source>
        <translation>Tarvo Lohnabrechnungs-Export PERM3 - Export vorzeitig beendet</translation>
    </message>
    <message>
        <source>Výstupný súbor sa nepodarilo otvoriť pre zápis!</source>
        <translation>Die Ausgabedatei konnte nicht zum Schreiben geöffnet werden!</translation>
    </message>
    <message>
        <source>Hodnotu &quot;%1&quot; (%2) nie je možné zapísať do súboru, pretože je dlhšia ako jej pole (%3 znakov). 
Export bol zastavený, súbor nebol zapísaný.</source>
        <translation>Der Wert &quot;%1&quot; (%2) kann nicht in die Datei geschrieben werden, weil er länger als sein Feld ist (%3 Zeichen). 
Der Export wurde angehalten; es wurde keine Datei geschrieben.</translation>
    </message>
    <message>
        <source>Tarvo PaM Export</source>
        <translation>Tarvo Lohnabrechnungs-Export</translation>
    </message>
    <message>
        <source>Prerušiť</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Exportujem %1...</source>
        <translation>Exportiere %1...</translation>
    </message>
    <message>
        <source>Výstupný súbor sa nepodarilo otvoriť pre zápis! 
Uistite sa, či nie je otvorený v inom programe.</source>
        <translation>Die Ausgabedatei konnte nicht zum Schreiben geöffnet werden! 
Stellen Sie sicher, dass sie nicht in einem anderen Programm geöffnet ist.</translation>
    </message>
    <message>
        <source>Export neprebehol, pretože zoznam ľudí je prázdny!  
Všetci požadovaní ľudia boli možno vyradení z dôvodu neuzavretých dní.   
Prekontrolujte prosím nastavenia a spustite export znovu.</source>
        <translation>Der Export wurde nicht ausgeführt, weil die Personenliste leer ist!  
Alle gewünschten Personen wurden möglicherweise wegen nicht abgeschlossener Tage ausgeschlossen.   
Bitte prüfen Sie die Einstellungen und starten Sie den Export erneut.</translation>
    </message>
    <message>
        <source>Export prebehol úspešne. 
Počet zapísaných záznamov: %1</source>
        <translation>Der Export wurde erfolgreich abgeschlossen. 
Anzahl geschriebener Datensätze: %1</translation>
    </message>
    <message>
        <source>Zoznam ľudí sa nepodarilo načítať z databázy. Export neprebehol.</source>
        <translation>Die Personenliste konnte nicht aus der Datenbank gelesen werden. Der Export wurde nicht ausgeführt.</translation>
    </message>
    <message>
        <source>Hodnotu &quot;%1&quot; (%2) nie je možné zapísať do súboru, pretože obsahuje oddeľovač. 
Export bol zastavený, súbor nebol zapísaný.</source>
        <translation>Der Wert &quot;%1&quot; (%2) kann nicht in die Datei geschrieben werden, weil er das Trennzeichen enthält. 
Der Export wurde angehalten; es wurde keine Datei geschrieben.</translation>
    </message>
    <message>
        <source>Export bol prerušený po %1 ľuďoch. 
Súbor nebol zapísaný.</source>
        <translation>Der Export wurde nach %1 Personen abgebrochen. 
Es wurde keine Datei geschrieben.</translation>
    </message>
    <message>
        <source>Súbor %1 už v tomto behu zapísal %2, preto nebol prepísaný. 
Nastavte tomuto exportu iný priečinok.</source>
        <translation>Die Datei %1 wurde in diesem Lauf bereits von %2 geschrieben und daher nicht ersetzt. 
Legen Sie für diesen Export einen anderen Ordner fest.</translation>
    </message>
    <message>
        <source>Neprítomnosti pre %1 sa nepodarilo načítať z databázy. 
Export bol zastavený, súbor nebol zapísaný.</source>
        <translation>Die Abwesenheiten von %1 konnten nicht aus der Datenbank gelesen werden. 
Der Export wurde angehalten; es wurde keine Datei geschrieben.</translation>
    </message>
    <message>
        <source>Pre %1 nie je v nastaveniach exportu nastavený kód &quot;%2&quot;, neprítomnosť by sa zapísala bez kódu. 
Export bol zastavený, súbor nebol zapísaný.</source>
        <translation>Für %1 ist in den Exporteinstellungen kein Code &quot;%2&quot; festgelegt; die Abwesenheit würde ohne Code geschrieben. 
Der Export wurde angehalten; es wurde keine Datei geschrieben.</translation>
    </message>
    <message>
        <source>Znaky, ktoré kódová stránka Windows-1250 nepozná, boli nahradené znakom &quot;?&quot; (%1).</source>
        <translation>Zeichen, die die Codepage Windows-1250 nicht kennt, wurden durch &quot;?&quot; ersetzt (%1).</translation>
    </message>
    <message>
        <source>V nastavení PAM nie je aktivovaný ani jeden export. 
Zaškrtnite políčko &quot;Aktívny&quot; vo formulári želaného PAM.</source>
        <translation>In den Lohnabrechnungs-Einstellungen ist kein Export aktiviert. 
Aktivieren Sie das Feld &quot;Aktiv&quot; im Formular der gewünschten Lohnabrechnung.</translation>
    </message>
    <message>
        <source>Nebudú sa exportovať ľudia, ktorí nemajú uzavreté všetky dni! 
Počet ľudí vynechaných z exportu = %1 %2</source>
        <translation>Personen, deren Tage nicht alle abgeschlossen sind, werden nicht exportiert! 
Anzahl der vom Export ausgeschlossenen Personen = %1 %2</translation>
    </message>
    <message>
        <source>Nastavenia PAM %1 sú aktivované, ale nie sú priradení ľudia, ktorí majú byť exportovaní. 

Kliknite na príslušné tlačidlo PAM a na karte &quot;Priradení zamestnanci&quot; pridajte zamestnancov,  alebo deaktivujte export odškrtnutím políčka &quot;Aktívny&quot; vo formulári želaného PAM.</source>
        <translation>Die Lohnabrechnungs-Einstellungen %1 sind aktiviert, aber es sind keine zu exportierenden Personen zugeordnet. 

Klicken Sie auf die betreffende Lohnabrechnungs-Schaltfläche und fügen Sie auf der Registerkarte &quot;Zugeordnete Mitarbeiter&quot; Mitarbeiter hinzu,  oder deaktivieren Sie den Export, indem Sie das Feld &quot;Aktiv&quot; im Formular der gewünschten Lohnabrechnung abwählen.</translation>
    </message>
    <message>
        <source>Tento vstavaný export zatiaľ nie je k dispozícii. Použite export cez zásuvný modul.</source>
        <translation>Dieser eingebaute Export ist noch nicht verfügbar. Verwenden Sie den Export über das Plug-in.</translation>
    </message>
    <message>
        <source>Export prebehol úspešne.</source>
        <translation>Der Export wurde erfolgreich abgeschlossen.</translation>
    </message>
    <message>
        <source>Kódy, ktoré nemôžu byť názvom XML prvku, boli vynechané: %1</source>
        <translation>Codes, die nicht Name eines XML-Elements sein können, wurden ausgelassen: %1</translation>
    </message>
    <message>
        <source>Export neprebehol, pretože zoznam ľudí je prázdny!  
Všetci požadovaní ľudia boli možno vyradení z dôvodu neuzavretých dní.   
Alebo neexistujú záznamy o dochádzke pre nikoho z vybraných.</source>
        <translation>Der Export wurde nicht ausgeführt, weil die Personenliste leer ist!  
Alle gewünschten Personen wurden möglicherweise wegen nicht abgeschlossener Tage ausgelassen.   
Oder es gibt für keine der ausgewählten Personen Anwesenheitsdaten.</translation>
    </message>
    <message>
        <source>Export prebehol úspešne. 
Počet zapísaných xml súborov: %1</source>
        <translation>Der Export wurde erfolgreich ausgeführt. 
Anzahl der geschriebenen XML-Dateien: %1</translation>
    </message>
    <message>
        <source>Súbor sa nepodarilo zapísať pre: %1</source>
        <translation>Die Datei konnte nicht geschrieben werden für: %1</translation>
    </message>
    <message>
        <source>Záporný denný rozdiel (Absencia)</source>
        <translation>Negative Tagesdifferenz (Abwesenheit)</translation>
    </message>
    <message>
        <source>Práca v sobotu</source>
        <translation>Arbeit am Samstag</translation>
    </message>
    <message>
        <source>Práca v nedeľu</source>
        <translation>Arbeit am Sonntag</translation>
    </message>
    <message>
        <source>Práca v noci</source>
        <translation>Nachtarbeit</translation>
    </message>
    <message>
        <source>Kladný denný rozdiel (Nadčas 25%)</source>
        <translation>Positive Tagesdifferenz (Überstunden 25%)</translation>
    </message>
    <message>
        <source>Kladný denný rozdiel (Nadčas 0-100%)</source>
        <translation>Positive Tagesdifferenz (Überstunden 0-100%)</translation>
    </message>
    <message>
        <source>Práca vo sviatok</source>
        <translation>Arbeit an einem Feiertag</translation>
    </message>
    <message>
        <source>Práca na II. zmene</source>
        <translation>Arbeit in der 2. Schicht</translation>
    </message>
    <message>
        <source>Pohotovosť</source>
        <translation>Bereitschaft</translation>
    </message>
    <message>
        <source>Tarvo - Export stravných lístkov</source>
        <translation>Tarvo - Export der Essensmarken</translation>
    </message>
    <message>
        <source>Export stravných lístkov do XLS prebehol úspešne. 
 </source>
        <translation>Die Essensmarken wurden erfolgreich nach XLS exportiert. 
 </translation>
    </message>
    <message>
        <source>Zápis do súboru &quot;%1&quot; zlyhal! 
Skontrolujte, či súbor nie je používaný inou aplikáciou.</source>
        <translation>Das Schreiben der Datei &quot;%1&quot; ist fehlgeschlagen! 
Prüfen Sie, ob die Datei nicht von einer anderen Anwendung verwendet wird.</translation>
    </message>
    <message>
        <source>Tarvo export - stravné lístky</source>
        <translation>Tarvo-Export - Essensmarken</translation>
    </message>
    <message>
        <source>Stravné - počet dní</source>
        <translation>Verpflegung - Anzahl Tage</translation>
    </message>
    <message>
        <source>Divízia</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Osobné číslo</source>
        <translation>Personalnummer</translation>
    </message>
    <message>
        <source>Priezvisko meno</source>
        <translation>Nachname Vorname</translation>
    </message>
    <message>
        <source>CELKOM</source>
        <translation>GESAMT</translation>
    </message>
    <message>
        <source>Tarvo - Export dochádzky</source>
        <translation>Tarvo - Anwesenheitsexport</translation>
    </message>
    <message>
        <source>Export dochádzky do XLS prebehol úspešne. 
 </source>
        <translation>Die Anwesenheit wurde erfolgreich nach XLS exportiert. 
 </translation>
    </message>
    <message>
        <source>Január</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>Február</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>Marec</source>
        <translation>März</translation>
    </message>
    <message>
        <source>Apríľ</source>
        <translation>April</translation>
    </message>
    <message>
        <source>Máj</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Jún</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>Júl</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>Október</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
    <message>
        <source>Sviatok</source>
        <translation>Feiertag</translation>
    </message>
    <message>
        <source>Meno</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>LEGENDA</source>
        <translation>LEGENDE</translation>
    </message>
    <message>
        <source>odpracovaný deň</source>
        <translation>gearbeiteter Tag</translation>
    </message>
    <message>
        <source>dovolenka</source>
        <translation>Urlaub</translation>
    </message>
    <message>
        <source>dovolenka pol dňa</source>
        <translation>halber Urlaubstag</translation>
    </message>
    <message>
        <source>PN-ka</source>
        <translation>Krankenstand</translation>
    </message>
    <message>
        <source>OČR-ka</source>
        <translation>Pflege eines Angehörigen</translation>
    </message>
    <message>
        <source>návšteva lekára</source>
        <translation>Arztbesuch</translation>
    </message>
    <message>
        <source>návšteva lekára 2,5 hod.</source>
        <translation>Arztbesuch 2,5 Std.</translation>
    </message>
    <message>
        <source>návšteva lekára - sprievod</source>
        <translation>Arztbesuch - Begleitung</translation>
    </message>
    <message>
        <source>návšteva lekára - sprievod 3 hod.</source>
        <translation>Arztbesuch - Begleitung 3 Std.</translation>
    </message>
    <message>
        <source>platené voľno</source>
        <translation>bezahlte Freistellung</translation>
    </message>
    <message>
        <source>neplatené voľno</source>
        <translation>unbezahlte Freistellung</translation>
    </message>
    <message>
        <source>služobná cesta</source>
        <translation>Dienstreise</translation>
    </message>
    <message>
        <source>absencia</source>
        <translation>Abwesenheit</translation>
    </message>
</context>
<context>
    <name>DialogAcceptUnrecognized</name>
    <message>
        <source>Uznať časový úsek</source>
        <translation>Zeitabschnitt anerkennen</translation>
    </message>
    <message>
        <source>Uznať ako:</source>
        <translation>Anerkennen als:</translation>
    </message>
    <message>
        <source>Poznámka k časovému úseku</source>
        <translation>Notiz zum Zeitabschnitt</translation>
    </message>
    <message>
        <source>Poznámka ku dňu</source>
        <translation>Notiz zum Tag</translation>
    </message>
    <message>
        <source>Napíšte dôvod zásahu do dochádzky</source>
        <translation>Geben Sie den Grund für den Eingriff in die Anwesenheit an</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation>Schließt das Fenster, ohne die Änderungen zu speichern</translation>
    </message>
    <message>
        <source>Potvrdiť</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation>Speichert die Änderungen und schließt das Fenster</translation>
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
    <message>
        <source>Odstráni uložený API token (zmena sa zapíše tlačidlom Uložiť)</source>
        <translation>Entfernt das gespeicherte API-Token (die Änderung wird mit der Schaltfläche Speichern geschrieben)</translation>
    </message>
    <message>
        <source>Odstrániť token</source>
        <translation>Token entfernen</translation>
    </message>
    <message>
        <source>(token bude odstránený po uložení)</source>
        <translation>(das Token wird beim Speichern entfernt)</translation>
    </message>
</context>
<context>
    <name>DialogAllDayInter</name>
    <message>
        <source>Pridať celodenné prerušenie</source>
        <translation>Ganztägige Unterbrechung hinzufügen</translation>
    </message>
    <message>
        <source>add</source>
        <translation>hinzufügen</translation>
    </message>
    <message>
        <source>Prerušenie</source>
        <translation>Unterbrechung</translation>
    </message>
    <message>
        <source>Zmena</source>
        <translation>Schicht</translation>
    </message>
    <message>
        <source>Zostatok fondu:</source>
        <translation>Kontostand:</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>ZOstatok fondu k 31.12. aktuálneho roku</source>
        <translation>Kontostand zum 31.12. des laufenden Jahres</translation>
    </message>
    <message>
        <source>Poznámka</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Napíšte dôvod zásahu do dochádzky</source>
        <translation>Geben Sie den Grund für den Eingriff in die Anwesenheit an</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation>Schließt das Fenster, ohne die Änderungen zu speichern</translation>
    </message>
    <message>
        <source>Potvrdiť</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation>Speichert die Änderungen und schließt das Fenster</translation>
    </message>
</context>
<context>
    <name>DialogAnnualOvertime</name>
    <message>
        <source>Ročný report nadčasov</source>
        <translation>Jährlicher Überstundenbericht</translation>
    </message>
    <message>
        <source>       Filter</source>
        <translation>       Filter</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>2000</source>
        <translation>2000</translation>
    </message>
    <message>
        <source>2016</source>
        <translation>2016</translation>
    </message>
    <message>
        <source>Formát času</source>
        <translation>Zeitformat</translation>
    </message>
    <message>
        <source>text (hh:mm)</source>
        <translation>Text (hh:mm)</translation>
    </message>
    <message>
        <source>numericky desatinné (napr. 7.5)</source>
        <translation>Dezimalzahl (z. B. 7.5)</translation>
    </message>
    <message>
        <source>Výstupný priečinok a názov súboru</source>
        <translation>Ausgabeordner und Dateiname</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Vytvoriť report</source>
        <translation>Bericht erstellen</translation>
    </message>
    <message>
        <source>Január</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>Február</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>Marec</source>
        <translation>März</translation>
    </message>
    <message>
        <source>Apríl</source>
        <translation>April</translation>
    </message>
    <message>
        <source>Máj</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Jún</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>Júl</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>Október</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
    <message>
        <source>OS.CISLO</source>
        <translation>PERSONALNR</translation>
    </message>
    <message>
        <source>MENO</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>SKUPINA</source>
        <translation>GRUPPE</translation>
    </message>
    <message>
        <source>CELKOM</source>
        <translation>GESAMT</translation>
    </message>
    <message>
        <source>mimo PP</source>
        <translation>außer AV</translation>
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
        <source>RocnyReportNadcasov_%1</source>
        <translation>JahresberichtUeberstunden_%1</translation>
    </message>
</context>
<context>
    <name>DialogAnnualWork</name>
    <message>
        <source>Ročný report odpracovaných hodín</source>
        <translation>Jahresbericht der gearbeiteten Stunden</translation>
    </message>
    <message>
        <source>       Filter</source>
        <translation>       Filter</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>2000</source>
        <translation>2000</translation>
    </message>
    <message>
        <source>2016</source>
        <translation>2016</translation>
    </message>
    <message>
        <source>Formát času</source>
        <translation>Zeitformat</translation>
    </message>
    <message>
        <source>text (hh:mm)</source>
        <translation>Text (hh:mm)</translation>
    </message>
    <message>
        <source>numericky desatinné (napr. 7.5)</source>
        <translation>Dezimalzahl (z. B. 7.5)</translation>
    </message>
    <message>
        <source>Výstupný priečinok a názov súboru</source>
        <translation>Ausgabeordner und Dateiname</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Vytvoriť report</source>
        <translation>Bericht erstellen</translation>
    </message>
    <message>
        <source>Január</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>Február</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>Marec</source>
        <translation>März</translation>
    </message>
    <message>
        <source>Apríl</source>
        <translation>April</translation>
    </message>
    <message>
        <source>Máj</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Jún</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>Júl</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>Október</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
    <message>
        <source>OS.CISLO</source>
        <translation>PERSONALNR</translation>
    </message>
    <message>
        <source>MENO</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>SKUPINA</source>
        <translation>GRUPPE</translation>
    </message>
    <message>
        <source>CELKOM</source>
        <translation>GESAMT</translation>
    </message>
    <message>
        <source>mimo PP</source>
        <translation>außer AV</translation>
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
        <source>RocnyReportOdprHod_%1</source>
        <translation>JahresberichtArbeitsstunden_%1</translation>
    </message>
</context>
<context>
    <name>DialogAttSheet</name>
    <message>
        <source>Nastavenie tlače a exportu</source>
        <translation>Druck- und Exporteinstellungen</translation>
    </message>
    <message>
        <source>Nastavenie tlače a exportu evidencie</source>
        <translation>Druck- und Exporteinstellungen des Nachweises</translation>
    </message>
    <message>
        <source>  Výber prerušení pre sekciu "Počet neodpracovaných dní"  </source>
        <translation>  Auswahl der Unterbrechungen für den Abschnitt "Anzahl nicht gearbeiteter Tage"  </translation>
    </message>
    <message>
        <source>Nepriradené:</source>
        <translation>Nicht zugeordnet:</translation>
    </message>
    <message>
        <source>Priradené:</source>
        <translation>Zugeordnet:</translation>
    </message>
    <message>
        <source>S (Sviatok)</source>
        <translation>S (Feiertag)</translation>
    </message>
    <message>
        <source>background-color: rgb(207, 207, 207);</source>
        <translation>background-color: rgb(207, 207, 207);</translation>
    </message>
    <message>
        <source>A (Absencia)</source>
        <translation>A (Abwesenheit)</translation>
    </message>
    <message>
        <source>&lt;p&gt;Vybraných prerušení do exportu musí byť 6. Je možné ich zameniť za požadované.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Für den Export müssen genau 6 Unterbrechungen ausgewählt sein. Sie können gegen die gewünschten ausgetauscht werden.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>  Ďalšie nastavenia  </source>
        <translation>  Weitere Einstellungen  </translation>
    </message>
    <message>
        <source>Zobrazovať "A" pri absencii</source>
        <translation>Bei Abwesenheit "A" anzeigen</translation>
    </message>
    <message>
        <source>Len odpracované bez prerušení</source>
        <translation>Nur Arbeitszeit ohne Unterbrechungen</translation>
    </message>
    <message>
        <source>Formát času</source>
        <translation>Zeitformat</translation>
    </message>
    <message>
        <source>hh:mm (napr. 08:30)</source>
        <translation>hh:mm (z. B. 08:30)</translation>
    </message>
    <message>
        <source>dekadicky (napr. 8.5)</source>
        <translation>dezimal (z. B. 8.5)</translation>
    </message>
    <message>
        <source>Prepočet na dni </source>
        <translation>Umrechnung in Tage </translation>
    </message>
    <message>
        <source>použiť denný fond:</source>
        <translation>Tagessoll verwenden:</translation>
    </message>
    <message>
        <source>99:99</source>
        <translation>99:99</translation>
    </message>
    <message>
        <source>07:30</source>
        <translation>07:30</translation>
    </message>
    <message>
        <source>Sviatky vždy v dňoch</source>
        <translation>Feiertage immer in Tagen</translation>
    </message>
    <message>
        <source>&lt;p&gt;Ak nie je povolené &amp;quot;použiť denný fond&amp;quot;, nebude možné prepočítať sviatky na hodiny.  Táto voľba vynúti výpis sviatkov v dňoch &lt;/p&gt;</source>
        <translation>&lt;p&gt;Ist &amp;quot;Tagessoll verwenden&amp;quot; nicht erlaubt, können Feiertage nicht in Stunden umgerechnet werden.  Diese Option erzwingt die Ausgabe der Feiertage in Tagen &lt;/p&gt;</translation>
    </message>
    <message>
        <source>Počet neodp. dní  (stl. AL až AT)</source>
        <translation>Nicht gearb. Tage  (Sp. AL bis AT)</translation>
    </message>
    <message>
        <source>v dňoch</source>
        <translation>in Tagen</translation>
    </message>
    <message>
        <source>v hodinách</source>
        <translation>in Stunden</translation>
    </message>
    <message>
        <source>(Ovplyvňuje XLS aj tlač)</source>
        <translation>(Wirkt auf XLS und Druck)</translation>
    </message>
    <message>
        <source>Nezobrazovať prerušenia "Obed"</source>
        <translation>Unterbrechungen "Mittag" nicht anzeigen</translation>
    </message>
    <message>
        <source>XLS špeciálne voľby</source>
        <translation>XLS-Sonderoptionen</translation>
    </message>
    <message>
        <source>Rozdeliť odpracované a nadčasy</source>
        <translation>Arbeitszeit und Überstunden trennen</translation>
    </message>
    <message>
        <source>Exportovať preplatené nadčasy</source>
        <translation>Ausbezahlte Überstunden exportieren</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style="color:#aa0000;"&gt;Závislé na povolenej &lt;/span&gt;&lt;span style="color:#aa0000; font-weight:600;"&gt;Rozšírenej správe nadčasov&lt;/span&gt;&lt;span style="color:#aa0000;"&gt;. &lt;/span&gt;&lt;span style="font-size:7pt; font-style:italic;"&gt;(Menu-&amp;gt;Nastavenia-&amp;gt;Program-&amp;gt;Rozšírená správa nadčasov)&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style="font-size:7pt; font-style:italic;"&gt;Zobrazí pri dňoch prepl. nadčasy &amp;quot;&lt;/span&gt;&lt;span style="font-size:7pt; font-style:italic; font-weight:600;"&gt;NCAS&lt;/span&gt;&lt;span style="font-size:7pt; font-style:italic;"&gt;&amp;quot; a súčet v stĺpci &amp;quot;Prepl. nadčas&amp;quot;, namiesto stĺpca Saldo.&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style="color:#aa0000;"&gt;Abhängig von der aktivierten &lt;/span&gt;&lt;span style="color:#aa0000; font-weight:600;"&gt;Erweiterten Überstundenverwaltung&lt;/span&gt;&lt;span style="color:#aa0000;"&gt;. &lt;/span&gt;&lt;span style="font-size:7pt; font-style:italic;"&gt;(Menü-&amp;gt;Einstellungen-&amp;gt;Programm-&amp;gt;Erweiterte Überstundenverwaltung)&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style="font-size:7pt; font-style:italic;"&gt;Zeigt an den Tagen ausbezahlte Überstunden &amp;quot;&lt;/span&gt;&lt;span style="font-size:7pt; font-style:italic; font-weight:600;"&gt;NCAS&lt;/span&gt;&lt;span style="font-size:7pt; font-style:italic;"&gt;&amp;quot; und die Summe in der Spalte &amp;quot;Ausbez. Überstunden&amp;quot; statt der Spalte Saldo.&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Skratka</source>
        <translation>Kürzel</translation>
    </message>
    <message>
        <source>Denný fond musí byť čas v tvare hh:mm väčší ako 00:00 (napr. 07:30).</source>
        <translation>Das Tagessoll muss eine Zeit hh:mm über 00:00 sein (z. B. 07:30).</translation>
    </message>
</context>
<context>
    <name>DialogAtten</name>
    <message>
        <source>Detail dňa</source>
        <translation>Tagesdetail</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Predošlý deň</source>
        <translation>Vorheriger Tag</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Ďalší deň</source>
        <translation>Nächster Tag</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Denný fond:</source>
        <translation>Tagessoll:</translation>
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
        <source>Potvrdiť manuálne úpravy</source>
        <translation>Manuelle Änderungen bestätigen</translation>
    </message>
    <message>
        <source>aktívne zaokrúhľovanie</source>
        <translation>Rundung aktiv</translation>
    </message>
    <message>
        <source>výsledné hodnoty môžu byť zaokrúhlené podľa nastavení v skupine</source>
        <translation>die Ergebniswerte können nach den Gruppeneinstellungen gerundet sein</translation>
    </message>
    <message>
        <source>Prepočítať</source>
        <translation>Neu berechnen</translation>
    </message>
    <message>
        <source>Vynútiť prepočet dochádzky od aktuálneho dňa</source>
        <translation>Neuberechnung der Anwesenheit ab dem aktuellen Tag erzwingen</translation>
    </message>
    <message>
        <source>Prístupy z terminálov</source>
        <translation>Zutritte von Terminals</translation>
    </message>
    <message>
        <source>Pridať prístup</source>
        <translation>Zutritt hinzufügen</translation>
    </message>
    <message>
        <source>Zmeniť</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Vypočítané prerušenia</source>
        <translation>Berechnete Unterbrechungen</translation>
    </message>
    <message>
        <source>Pridať</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>uznať</source>
        <translation>anerkennen</translation>
    </message>
    <message>
        <source>Uznať neuznaný pracovný úsek</source>
        <translation>Nicht anerkannten Arbeitsabschnitt anerkennen</translation>
    </message>
    <message>
        <source>Sumárne za deň</source>
        <translation>Tagessumme</translation>
    </message>
    <message>
        <source>Celodenné prerušenie</source>
        <translation>Ganztägige Unterbrechung</translation>
    </message>
    <message>
        <source>Žiadanky</source>
        <translation>Anträge</translation>
    </message>
    <message>
        <source>Poznámka</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Upraviť</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Označiť ako skontrolované</source>
        <translation>Als geprüft markieren</translation>
    </message>
    <message>
        <source>Zmena</source>
        <translation>Schicht</translation>
    </message>
    <message>
        <source>Vlastná zmena</source>
        <translation>Eigene Schicht</translation>
    </message>
    <message>
        <source>Naplánovať zmenu s vlastným časom (uživateľsky definovaná zmena)</source>
        <translation>Schicht mit eigener Zeit planen (benutzerdefinierte Schicht)</translation>
    </message>
    <message>
        <source>Graf zobraziť vycentrovaný na</source>
        <translation>Diagramm zentrieren auf</translation>
    </message>
    <message>
        <source>Stred dňa</source>
        <translation>Tagesmitte</translation>
    </message>
    <message>
        <source>Stred odrobenej zmeny</source>
        <translation>Mitte der gearbeiteten Schicht</translation>
    </message>
    <message>
        <source>Upraviť nastavenia skupiny '%1'</source>
        <translation>Einstellungen der Gruppe '%1' bearbeiten</translation>
    </message>
    <message>
        <source>Upraviť nastavenia skupiny</source>
        <translation>Gruppeneinstellungen bearbeiten</translation>
    </message>
    <message>
        <source>Detail dňa: %1 - %2 (skupina '%3')</source>
        <translation>Tagesdetail: %1 - %2 (Gruppe '%3')</translation>
    </message>
    <message>
        <source>&lt; bez skupiny &gt;</source>
        <translation>&lt; ohne Gruppe &gt;</translation>
    </message>
    <message>
        <source>Upraviť skupinu</source>
        <translation>Gruppe bearbeiten</translation>
    </message>
    <message>
        <source>Chyba pri zápise poznámky</source>
        <translation>Fehler beim Schreiben der Notiz</translation>
    </message>
    <message>
        <source>Vložiť prístup</source>
        <translation>Zutritt einfügen</translation>
    </message>
    <message>
        <source>Upraviť prístup</source>
        <translation>Zutritt bearbeiten</translation>
    </message>
    <message>
        <source>Upraviť prerušenie</source>
        <translation>Unterbrechung bearbeiten</translation>
    </message>
    <message>
        <source>Uznať časový úsek</source>
        <translation>Zeitabschnitt anerkennen</translation>
    </message>
    <message>
        <source>Časový úsek nieje možné uznať, pretože by sa prekročil limit odpracovaného času (%1 hod)!</source>
        <translation>Der Zeitabschnitt kann nicht anerkannt werden, weil das Limit der Arbeitszeit (%1 Std.) überschritten würde!</translation>
    </message>
    <message>
        <source>Dôvod uznania</source>
        <translation>Grund der Anerkennung</translation>
    </message>
    <message>
        <source>Zapíšte dôvod uznania časového úseku do poznámky</source>
        <translation>Tragen Sie den Grund für die Anerkennung des Zeitabschnitts in die Notiz ein</translation>
    </message>
    <message>
        <source>Pre uznanie časového úseku je povinné zapísať dôvod uznania!</source>
        <translation>Zur Anerkennung des Zeitabschnitts muss ein Grund angegeben werden!</translation>
    </message>
    <message>
        <source>Zapíšte dôvod manuálnych úprav do poznámky</source>
        <translation>Tragen Sie den Grund für die manuellen Änderungen in die Notiz ein</translation>
    </message>
    <message>
        <source>Pre potvrdenie manuálnych úprav je povinné zapísať dôvod!</source>
        <translation>Zur Bestätigung manueller Änderungen muss ein Grund angegeben werden!</translation>
    </message>
    <message>
        <source>Nepodarilo sa vypočítať dĺžku celodenného prerušenia</source>
        <translation>Die Länge der ganztägigen Unterbrechung konnte nicht berechnet werden</translation>
    </message>
    <message>
        <source>Deň %1 je voľný deň - celodenné prerušenie by nič nezapísalo!</source>
        <translation>Der Tag %1 ist ein freier Tag - die ganztägige Unterbrechung würde nichts eintragen!</translation>
    </message>
    <message>
        <source>Deň už má prerušenia - celodenné prerušenie sa zapisuje na deň bez nich.</source>
        <translation>Der Tag hat bereits Unterbrechungen - eine ganztägige Unterbrechung wird an einem Tag ohne sie eingetragen.</translation>
    </message>
    <message>
        <source>Celodenné prerušenie nemôže byť vytvorené - stav fondu nemôže byť záporný!</source>
        <translation>Die ganztägige Unterbrechung kann nicht angelegt werden - der Kontostand darf nicht negativ sein!</translation>
    </message>
    <message>
        <source>Overenie záporného stavu fondu zlyhalo - prerušenie nebolo vytvorené!</source>
        <translation>Die Prüfung auf negativen Kontostand ist fehlgeschlagen - die Unterbrechung wurde nicht angelegt!</translation>
    </message>
    <message>
        <source>Chyba pri zápise</source>
        <translation>Schreibfehler</translation>
    </message>
    <message>
        <source>Vložiť prístup - %1</source>
        <translation>Zutritt einfügen - %1</translation>
    </message>
    <message>
        <source>Zmena %1 [%5 [%2 - %3] %6]  %4</source>
        <translation>Schicht %1 [%5 [%2 - %3] %6]  %4</translation>
    </message>
    <message>
        <source>Manuálne nastavenie zmeny</source>
        <translation>Manuelle Schichteinstellung</translation>
    </message>
    <message>
        <source>Prajete si nastaviť zmenu %1?</source>
        <translation>Möchten Sie die Schicht %1 einstellen?</translation>
    </message>
    <message>
        <source>Žiadanka: %1 %2 - %3</source>
        <translation>Antrag: %1 %2 - %3</translation>
    </message>
    <message>
        <source> (schválil %1 %2)</source>
        <translation> (genehmigt von %1 %2)</translation>
    </message>
    <message>
        <source>Zamietnuť</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>Stornovať</source>
        <translation>Stornieren</translation>
    </message>
    <message>
        <source>Deň patrí do mesiaca, ktorý je v uzávierke v stave „%1“: jeho dochádzku nie je možné upraviť. Na opravu nastavte mesiac zamestnanca v Uzávierke späť do stavu „%2“.</source>
        <translation>Der Tag gehört zu einem Monat, der im Monatsabschluss den Status &quot;%1&quot; hat: seine Anwesenheit kann nicht geändert werden. Zur Korrektur setzen Sie den Monat des Mitarbeiters im Monatsabschluss auf &quot;%2&quot; zurück.</translation>
    </message>
</context>
<context>
    <name>DialogAttenDBDovrak</name>
    <message>
        <source>Nastavenia sa nepodarilo uložiť do databázy!</source>
        <translation>Die Einstellungen konnten nicht in der Datenbank gespeichert werden!</translation>
    </message>
    <message>
        <source>Export pre mzdy</source>
        <translation>Export für die Lohnabrechnung</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Predošlý mesiac</source>
        <translation>Vorheriger Monat</translation>
    </message>
    <message>
        <source>01 / 2016</source>
        <translation>01 / 2016</translation>
    </message>
    <message>
        <source>Ďalší mesiac</source>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <source>       Filter</source>
        <translation>       Filter</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Dvojklik na prerušenie v tabuľke &amp;quot;Všetky&amp;quot; alebo tlačidlo &amp;quot;-&amp;gt;&amp;quot; pridá vybrané prerušenie medzi &amp;quot;Priradené&amp;quot;. &lt;/p&gt;&lt;p&gt;a) Ak je v tabuľke &amp;quot;Priradené&amp;quot; vybraný riadok, bude nahradený&lt;/p&gt;&lt;p&gt;b) Ak nie je v tabuľke &amp;quot;Priradené&amp;quot; nič vybrané a je priradených menej ako 11 prerušení, bude nový riadok pridaný na koniec.&lt;/p&gt;&lt;p&gt;Zrušiť výber v obidvoch tabuľkách je možné klávesovou skratkou &lt;span style=" font-weight:600;"&gt;Ctrl+Medzerník&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Tlačidlo &amp;quot;&amp;lt;-&amp;quot; zmaže vybrané prerušenie v tabuľke &amp;quot;Priradené&amp;quot;.&lt;/p&gt;&lt;p&gt;Uloženie prázdnej tabuľky &amp;quot;Priradené&amp;quot; obnoví predvolené nastavenie prerušení, názvov a kódov.&lt;/p&gt;&lt;p&gt;Dvojklik na položku nadpisu alebo kódu v tabuľke &amp;quot;Priradené&amp;quot; umožní editáciu položky.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ein Doppelklick auf eine Unterbrechung in der Tabelle &amp;quot;Alle&amp;quot; oder die Schaltfläche &amp;quot;-&amp;gt;&amp;quot; fügt die gewählte Unterbrechung zu &amp;quot;Zugeordnet&amp;quot; hinzu. &lt;/p&gt;&lt;p&gt;a) Ist in &amp;quot;Zugeordnet&amp;quot; eine Zeile gewählt, wird sie ersetzt&lt;/p&gt;&lt;p&gt;b) Ist in &amp;quot;Zugeordnet&amp;quot; nichts gewählt und sind weniger als 11 Unterbrechungen zugeordnet, wird eine neue Zeile angehängt.&lt;/p&gt;&lt;p&gt;Die Auswahl beider Tabellen wird mit &lt;span style=" font-weight:600;"&gt;Strg+Leertaste&lt;/span&gt; aufgehoben&lt;/p&gt;&lt;p&gt;Die Schaltfläche &amp;quot;&amp;lt;-&amp;quot; entfernt die in &amp;quot;Zugeordnet&amp;quot; gewählte Unterbrechung.&lt;/p&gt;&lt;p&gt;Das Speichern einer leeren Tabelle &amp;quot;Zugeordnet&amp;quot; stellt die vorgegebenen Unterbrechungen, Überschriften und Codes wieder her.&lt;/p&gt;&lt;p&gt;Ein Doppelklick auf eine Überschrift oder einen Code in &amp;quot;Zugeordnet&amp;quot; bearbeitet ihn.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>  Výber prerušení  pre XLS stĺpce E, K - T</source>
        <translation>  Unterbrechungen für die XLS-Spalten E, K - T</translation>
    </message>
    <message>
        <source>Všetky:</source>
        <translation>Alle:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Pridá skratku označeného prerušenia z tabuľky &amp;quot;Všetky&amp;quot;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Fügt das Kürzel der in der Tabelle &amp;quot;Alle&amp;quot; gewählten Unterbrechung hinzu&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Odstráni poslednú skratku.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Entfernt das letzte Kürzel.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Priradené:</source>
        <translation>Zugeordnet:</translation>
    </message>
    <message>
        <source>Skratky neprítomností, ktoré znižujú Dochádzkovú odmenu (stĺpec W):</source>
        <translation>Kürzel der Abwesenheiten, die die Anwesenheitsprämie senken (Spalte W):</translation>
    </message>
    <message>
        <source>Neospravedlnená Absencia (nuluje Kv. odmenu):</source>
        <translation>Unentschuldigte Abwesenheit (streicht die Quartalsprämie):</translation>
    </message>
    <message>
        <source>Nárok na " Príspevok na dopravu" a" Kvartálnu odmenu za dochádzku":</source>
        <translation>Anspruch auf den „Fahrtkostenzuschuss“ und die „Quartalsprämie für Anwesenheit“:</translation>
    </message>
    <message>
        <source>Zaradenie:</source>
        <translation>Position:</translation>
    </message>
    <message>
        <source>Kvartálna odmena:</source>
        <translation>Quartalsprämie:</translation>
    </message>
    <message>
        <source>Za deň neprítomnosti počítať neprítomnosť od</source>
        <translation>Als Abwesenheitstag zählen ab einer Abwesenheit von</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;100% znamená neprítomnosť rovnú fondu, teda celodennú. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;100% bedeutet eine Abwesenheit gleich dem Fonds, also ganztägig. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>% denného fondu</source>
        <translation>% des Tagesfonds</translation>
    </message>
    <message>
        <source>Nárok na Príspevok na dopravu</source>
        <translation>Anspruch auf Fahrtkostenzuschuss</translation>
    </message>
    <message>
        <source>Minimálny odpr. čas pre vznik nároku:</source>
        <translation>Mindestarbeitszeit für den Anspruch:</translation>
    </message>
    <message>
        <source>poldeň (predvolené 4h)</source>
        <translation>halber Tag (Vorgabe 4 h)</translation>
    </message>
    <message>
        <source>iné</source>
        <translation>andere</translation>
    </message>
    <message>
        <source>Minimálny  čas [h:mm]:</source>
        <translation>Mindestzeit [h:mm]:</translation>
    </message>
    <message>
        <source>h:mm</source>
        <translation>h:mm</translation>
    </message>
    <message>
        <source>H:mm</source>
        <translation>H:mm</translation>
    </message>
    <message>
        <source>Výška odmeny [€] </source>
        <translation>Höhe des Zuschusses [€] </translation>
    </message>
    <message>
        <source>Výstupný priečinok a názov súboru:</source>
        <translation>Ausgabeordner und Dateiname:</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Vytvoriť export (a uložiť nast.)</source>
        <translation>Export erstellen (und Einst. speichern)</translation>
    </message>
    <message>
        <source>-všetky-</source>
        <translation>-alle-</translation>
    </message>
    <message>
        <source>Skratka</source>
        <translation>Kürzel</translation>
    </message>
    <message>
        <source>Nadpis stĺpca (v XLS)</source>
        <translation>Spaltenüberschrift (in XLS)</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Priezvisko</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Meno</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Exportovať zostavu do súboru XLS/X</source>
        <translation>Bericht in eine XLS/X-Datei exportieren</translation>
    </message>
    <message>
        <source>XLSX (*.xls *.xlsx);;Všetky súbory (*)</source>
        <translation>XLSX (*.xls *.xlsx);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Nadpis ani kód stĺpca nesmie obsahovať čiarku: "%1"</source>
        <translation>Eine Spaltenüberschrift oder ein Code darf kein Komma enthalten: "%1"</translation>
    </message>
</context>
<context>
    <name>DialogAttenData</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Prerušenie</source>
        <translation>Unterbrechung</translation>
    </message>
    <message>
        <source>čas - od</source>
        <translation>Zeit - von</translation>
    </message>
    <message>
        <source>99:99</source>
        <translation>99:99</translation>
    </message>
    <message>
        <source>00:00</source>
        <translation>00:00</translation>
    </message>
    <message>
        <source>do</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>Manuálne pridaný časový úsek obchádza automatické rozpoznanie zmeny a veľkú časť výpočtu dochádzky. Použite ho len v krajnom prípade, keď pridanie alebo úprava prístupu alebo celodenného prerušenia nedá želaný výsledok.</source>
        <translation>Ein manuell hinzugefügter Zeitabschnitt umgeht die automatische Schichterkennung und einen großen Teil der Anwesenheitsberechnung. Verwenden Sie ihn nur im Notfall, wenn das Hinzufügen oder Bearbeiten eines Zutritts oder einer ganztägigen Unterbrechung nicht das gewünschte Ergebnis bringt.</translation>
    </message>
    <message>
        <source>color: rgb(170, 0, 0);</source>
        <translation>color: rgb(170, 0, 0);</translation>
    </message>
    <message>
        <source>Poznámka</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Napíšte dôvod zásahu do dochádzky</source>
        <translation>Geben Sie den Grund für den Eingriff in die Anwesenheit an</translation>
    </message>
    <message>
        <source>Zmazať</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Nevratne zmaže záznam z databázy</source>
        <translation>Löscht den Eintrag unwiderruflich aus der Datenbank</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation>Schließt das Fenster, ohne die Änderungen zu speichern</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation>Speichert die Änderungen und schließt das Fenster</translation>
    </message>
    <message>
        <source>Pridať prerušenie</source>
        <translation>Unterbrechung hinzufügen</translation>
    </message>
    <message>
        <source>Prerušenie nemôže byť pridané - stav fondu nemôže byť záporný!</source>
        <translation>Die Unterbrechung kann nicht hinzugefügt werden - der Kontostand darf nicht negativ sein!</translation>
    </message>
    <message>
        <source>Overenie záporného stavu fondu zlyhalo - prerušenie nemože byť pridané!</source>
        <translation>Die Prüfung auf negativen Kontostand ist fehlgeschlagen - die Unterbrechung kann nicht hinzugefügt werden!</translation>
    </message>
    <message>
        <source>Chyba pri zápise do DB</source>
        <translation>Fehler beim Schreiben in die DB</translation>
    </message>
    <message>
        <source>Duplicitný záznam - zápis zlyhal!</source>
        <translation>Doppelter Eintrag - Schreiben fehlgeschlagen!</translation>
    </message>
</context>
<context>
    <name>DialogAttenEditEnt</name>
    <message>
        <source>Pridať prístup</source>
        <translation>Zutritt hinzufügen</translation>
    </message>
    <message>
        <source>Zamestnanec:</source>
        <translation>Mitarbeiter:</translation>
    </message>
    <message>
        <source>Dátum:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Prerušenie</source>
        <translation>Unterbrechung</translation>
    </message>
    <message>
        <source>typ</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>odchod</source>
        <translation>Gehen</translation>
    </message>
    <message>
        <source>príchod</source>
        <translation>Kommen</translation>
    </message>
    <message>
        <source>čas</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>99:99</source>
        <translation>99:99</translation>
    </message>
    <message>
        <source>00:00</source>
        <translation>00:00</translation>
    </message>
    <message>
        <source>Poznámka k časovému úseku</source>
        <translation>Notiz zum Zeitabschnitt</translation>
    </message>
    <message>
        <source>Poznámka ku dňu</source>
        <translation>Notiz zum Tag</translation>
    </message>
    <message>
        <source>Napíšte dôvod zásahu do dochádzky</source>
        <translation>Geben Sie den Grund für den Eingriff in die Anwesenheit an</translation>
    </message>
    <message>
        <source>Zmazať</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Nevratne zmaže záznam z databázy</source>
        <translation>Löscht den Eintrag unwiderruflich aus der Datenbank</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation>Schließt das Fenster, ohne die Änderungen zu speichern</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation>Speichert die Änderungen und schließt das Fenster</translation>
    </message>
    <message>
        <source>neuznané</source>
        <translation>nicht anerkannt</translation>
    </message>
    <message>
        <source>zaokrúhlenie</source>
        <translation>Rundung</translation>
    </message>
    <message>
        <source>Prerušenie nemôže byť upravené - stav fondu nemôže byť záporný!</source>
        <translation>Die Unterbrechung kann nicht geändert werden - der Kontostand darf nicht negativ sein!</translation>
    </message>
    <message>
        <source>Overenie záporného stavu fondu zlyhalo - prerušenie nemože byť upravené!</source>
        <translation>Die Prüfung auf negativen Kontostand ist fehlgeschlagen - die Unterbrechung kann nicht geändert werden!</translation>
    </message>
    <message>
        <source>Chyba pri zápise do DB</source>
        <translation>Fehler beim Schreiben in die DB</translation>
    </message>
    <message>
        <source>prístup</source>
        <translation>Zutritt</translation>
    </message>
    <message>
        <source>prerušenie</source>
        <translation>Unterbrechung</translation>
    </message>
    <message>
        <source>Nieje možné zapísať %1 %2 zamestnancovi %3!</source>
        <translation>%1 %2 kann für den Mitarbeiter %3 nicht eingetragen werden!</translation>
    </message>
    <message>
        <source>(%1 je povolené zapísať len cez žiadanky)</source>
        <translation>(%1 darf nur über Anträge eingetragen werden)</translation>
    </message>
    <message>
        <source>Zmazať %1</source>
        <translation>%1 löschen</translation>
    </message>
    <message>
        <source>Naozaj si prajete odstrániť %1?</source>
        <translation>Möchten Sie %1 wirklich entfernen?</translation>
    </message>
    <message>
        <source>Chyba pri mazaní</source>
        <translation>Fehler beim Löschen</translation>
    </message>
    <message>
        <source>Deň %1 je uzamknutý, prístup nie je možné zapísať!

Prístup zapíšte po odomknutí dochádzky v uzávierke.</source>
        <translation>Der Tag %1 ist gesperrt, der Zutritt kann nicht geschrieben werden!

Schreiben Sie den Zutritt, nachdem die Anwesenheit im Anwesenheitsabschluss entsperrt wurde.</translation>
    </message>
    <message>
        <source>Nepodarilo sa overiť, či je deň %1 uzamknutý, prístup nebol zapísaný!</source>
        <translation>Es konnte nicht geprüft werden, ob der Tag %1 gesperrt ist, der Zutritt wurde nicht geschrieben!</translation>
    </message>
</context>
<context>
    <name>DialogAttenEditEntDnd</name>
    <message>
        <source>Upraviť prístup</source>
        <translation>Zutritt bearbeiten</translation>
    </message>
    <message>
        <source>99:99</source>
        <translation>99:99</translation>
    </message>
    <message>
        <source>00:00</source>
        <translation>00:00</translation>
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
        <source>Čas môžete v prípade potreby upraviť prepísaním, rolovaním na myši, alebo šípkami hore a dole.</source>
        <translation>Bei Bedarf können Sie die Zeit durch Überschreiben, mit dem Mausrad oder mit den Pfeiltasten nach oben und unten ändern.</translation>
    </message>
    <message>
        <source>Poznámka</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Napíšte dôvod zásahu do dochádzky</source>
        <translation>Geben Sie den Grund für den Eingriff in die Anwesenheit an</translation>
    </message>
    <message>
        <source>Neexistujúci čas</source>
        <translation>Nicht existierende Zeit</translation>
    </message>
    <message>
        <source>Zvolili ste čas kde prebieha posun času, prerušenie bude posunuté o hodinu dopredu.</source>
        <translation>Sie haben eine Zeit während der Zeitumstellung gewählt; die Unterbrechung wird um eine Stunde nach vorne verschoben.</translation>
    </message>
    <message>
        <source>Zdvojený čas</source>
        <translation>Doppelte Zeit</translation>
    </message>
    <message>
        <source>V tomto čase sa prekrýva zimný a letný čas, želáte si zapísať čas ako letný (starý) alebo zimný (nový)?</source>
        <translation>Zu dieser Zeit überschneiden sich Winter- und Sommerzeit; möchten Sie die Zeit als Sommerzeit (alt) oder Winterzeit (neu) eintragen?</translation>
    </message>
    <message>
        <source>Chyba pri zápise do DB</source>
        <translation>Fehler beim Schreiben in die DB</translation>
    </message>
    <message>
        <source>Letný</source>
        <translation>Sommerzeit</translation>
    </message>
    <message>
        <source>Zimný</source>
        <translation>Winterzeit</translation>
    </message>
</context>
<context>
    <name>DialogAttribute</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>názov atribútu (min. 3 znaky)</source>
        <translation>Attributname (mind. 3 Zeichen)</translation>
    </message>
    <message>
        <source>Popis / poznámka</source>
        <translation>Beschreibung / Notiz</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation>Schließt das Fenster, ohne die Änderungen zu speichern</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation>Speichert die Änderungen und schließt das Fenster</translation>
    </message>
    <message>
        <source>Upraviť atribút</source>
        <translation>Attribut bearbeiten</translation>
    </message>
    <message>
        <source>Vytvoriť atribút</source>
        <translation>Attribut anlegen</translation>
    </message>
</context>
<context>
    <name>DialogBranch</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Názov:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Číselné označenie strediska</source>
        <translation>Nummer der Kostenstelle</translation>
    </message>
    <message>
        <source>Nadradená skupina:</source>
        <translation>Übergeordnete Gruppe:</translation>
    </message>
    <message>
        <source>- žiadna -</source>
        <translation>- keine -</translation>
    </message>
    <message>
        <source>Pracovná doba</source>
        <translation>Arbeitszeit</translation>
    </message>
    <message>
        <source>Pondelok</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>od</source>
        <translation>von</translation>
    </message>
    <message>
        <source>99:99</source>
        <translation>99:99</translation>
    </message>
    <message>
        <source>00:00</source>
        <translation>00:00</translation>
    </message>
    <message>
        <source>do</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>zatvorené</source>
        <translation>geschlossen</translation>
    </message>
    <message>
        <source>Utorok</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Streda</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Štvrtok</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Piatok</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Sobota</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Nedeľa</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Adresa</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Popis / poznámka</source>
        <translation>Beschreibung / Notiz</translation>
    </message>
    <message>
        <source>Sekcie a atribúty</source>
        <translation>Bereiche und Attribute</translation>
    </message>
    <message>
        <source>Povinné žiadanky</source>
        <translation>Pflichtanträge</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Aktivovaním tejto funkcie  nebude umožnené zamestnancom, ktorí majú toto stredisko nastavené ako domovské, zapisovať vrámci úpravy dochádzky celodenné prerušenia a vlastné časove úseky prerušení s nastaveným príznakom &amp;quot;povolené v žiadankach&amp;quot;. O také prerušenia bude nutné požiadať cez žiadankový systém.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ist diese Funktion aktiviert, können Mitarbeiter, deren Stammkostenstelle diese ist, bei der Bearbeitung der Anwesenheit keine ganztägigen Unterbrechungen und keine eigenen Unterbrechungszeiträume mit dem Merkmal "in Anträgen erlaubt" eintragen. Solche Unterbrechungen müssen über das Antragssystem beantragt werden.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Zmazať</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation>Schließt das Fenster, ohne die Änderungen zu speichern</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation>Speichert die Änderungen und schließt das Fenster</translation>
    </message>
    <message>
        <source>Pridať stredisko</source>
        <translation>Kostenstelle hinzufügen</translation>
    </message>
    <message>
        <source>Upraviť stredisko '%1'</source>
        <translation>Kostenstelle '%1' bearbeiten</translation>
    </message>
    <message>
        <source>Stredisko nemá priradené sekcie.
Pred konfiguráciou sekcií a atributov je potrebné priradiť k stredisku požadované sekcie na záložke 'Priradené sekcie'</source>
        <translation>Der Kostenstelle sind keine Bereiche zugeordnet.
Vor der Konfiguration von Bereichen und Attributen müssen der Kostenstelle auf der Registerkarte 'Zugeordnete Bereiche' die benötigten Bereiche zugeordnet werden</translation>
    </message>
</context>
<context>
    <name>DialogCSRSubject</name>
    <message>
        <source>Vygenerovať  CSR (Certificate Signing Request)</source>
        <translation>CSR  erzeugen (Certificate Signing Request)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Vyplnte údaje potrebné pre vygenerovanie CSR (Certificate Signing Request), ktorý vyžaduje certifikačná autorita na vytvorenie SSL certifikátu.&lt;/p&gt;&lt;p&gt;Pole CN je povinné, ostatné údaje je potrebné vyplniť podľa toho, ako to vyžaduje konkrétna certifikačná autorita, ktorá vystaví certifikát. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Geben Sie die Angaben ein, die zum Erzeugen des CSR (Certificate Signing Request) nötig sind, den die Zertifizierungsstelle zum Ausstellen des SSL-Zertifikats verlangt.&lt;/p&gt;&lt;p&gt;Das Feld CN ist Pflicht; die übrigen Angaben füllen Sie so aus, wie es die jeweilige Zertifizierungsstelle verlangt, die das Zertifikat ausstellt. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>CN - Common Name (FQDN / URL):</source>
        <translation>CN - Common Name (FQDN / URL):</translation>
    </message>
    <message>
        <source>doména - FQDN (FUlly Qualified Domain Name) pre zisťovanie adresy servera prostredníctvom DNS </source>
        <translation>Domäne - FQDN (Fully Qualified Domain Name) zur Ermittlung der Serveradresse über DNS </translation>
    </message>
    <message>
        <source>dochadzka.firma.sk</source>
        <translation>dochadzka.firma.sk</translation>
    </message>
    <message>
        <source>C - Country:</source>
        <translation>C - Land:</translation>
    </message>
    <message>
        <source>Dvojznakový kód krajiny podľa ISO štandardu (krajina kde je firma registrovaná)</source>
        <translation>Zweistelliger Ländercode nach ISO (Land, in dem das Unternehmen registriert ist)</translation>
    </message>
    <message>
        <source>SK</source>
        <translation>SK</translation>
    </message>
    <message>
        <source>ST - State or Province:</source>
        <translation>ST - Bundesland oder Provinz:</translation>
    </message>
    <message>
        <source>Provincia / kraj v ktorej sa organizácia nachádza</source>
        <translation>Bundesland / Region, in der sich die Organisation befindet</translation>
    </message>
    <message>
        <source>L - City / Locality:</source>
        <translation>L - Ort:</translation>
    </message>
    <message>
        <source>Mesto - miesto sídla organizácie podľa oficiálnej registrácie. Nepoužívajte skratky, ale celý názov</source>
        <translation>Stadt - Sitz der Organisation laut offizieller Registrierung. Keine Abkürzungen, sondern den vollen Namen verwenden</translation>
    </message>
    <message>
        <source>O - Organization:</source>
        <translation>O - Organisation:</translation>
    </message>
    <message>
        <source>Oficiálny názov organizácie</source>
        <translation>Offizieller Name der Organisation</translation>
    </message>
    <message>
        <source>OU - Organization Unit</source>
        <translation>OU - Organisationseinheit</translation>
    </message>
    <message>
        <source>Organizačná jednotka / oddelenie</source>
        <translation>Organisationseinheit / Abteilung</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>E-mailová adresa správcu servera</source>
        <translation>E-Mail-Adresse des Serververwalters</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Potvrdiť</source>
        <translation>Bestätigen</translation>
    </message>
</context>
<context>
    <name>DialogCardReader</name>
    <message>
        <source>Zaregistrovať kartu</source>
        <translation>Karte registrieren</translation>
    </message>
    <message>
        <source>Načítajte kód priložením karty k čítačke</source>
        <translation>Lesen Sie den Code ein, indem Sie die Karte an das Lesegerät halten</translation>
    </message>
    <message>
        <source>Natívny kód z čítačky:</source>
        <translation>Nativer Code vom Lesegerät:</translation>
    </message>
    <message>
        <source>Kód pre zapísanie do databázy:</source>
        <translation>Code für die Datenbank:</translation>
    </message>
    <message>
        <source>Režim kompatibility (CV Reader)</source>
        <translation>Kompatibilitätsmodus (CV Reader)</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation>Schließt das Fenster, ohne die Änderungen zu speichern</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation>Speichert die Änderungen und schließt das Fenster</translation>
    </message>
    <message>
        <source>Aktívne orezávanie kódu na %1 znakov %2</source>
        <translation>Code wird auf %1 Zeichen gekürzt %2</translation>
    </message>
    <message>
        <source>sprava</source>
        <translation>von rechts</translation>
    </message>
    <message>
        <source>zľava</source>
        <translation>von links</translation>
    </message>
    <message>
        <source>Kartu sa nepodarilo zaregistrovať, pretože je priradená inému človeku!</source>
        <translation>Die Karte konnte nicht registriert werden, weil sie einer anderen Person zugeordnet ist!</translation>
    </message>
    <message>
        <source>Pri registrácii karty sa vyskytol problém!</source>
        <translation>Beim Registrieren der Karte ist ein Problem aufgetreten!</translation>
    </message>
</context>
<context>
    <name>DialogCloseRequest</name>
    <message>
        <source>Uzatvorenie žiadanky</source>
        <translation>Abschluss des Antrags</translation>
    </message>
    <message>
        <source>Vyjadrenie:</source>
        <translation>Stellungnahme:</translation>
    </message>
    <message>
        <source>Zoznam e-mailových adries na ktoré bude poslaná informácia o uzavretí žiadanky</source>
        <translation>Liste der E-Mail-Adressen, die über den Abschluss des Antrags informiert werden</translation>
    </message>
    <message>
        <source>e-mailové adresy:</source>
        <translation>E-Mail-Adressen:</translation>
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
        <source>Potvrdiť</source>
        <comment>request</comment>
        <translation>Genehmigen</translation>
    </message>
    <message>
        <source>%1 žiadanku</source>
        <translation>Antrag: %1</translation>
    </message>
    <message>
        <source>Zamietnuť</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>Stornovať</source>
        <translation>Stornieren</translation>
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
        <source>potvrdená</source>
        <translation>genehmigt</translation>
    </message>
</context>
<context>
    <name>DialogClovek</name>
    <message>
        <source>Dochádzka sa vypočíta od %1: pracovné dni do %2 bez príchodov budú mať chýbajúci fond (záporné saldo).</source>
        <translation>Die Anwesenheit wird ab %1 berechnet: Arbeitstage bis %2 ohne Kommen fehlen im Soll (negativer Saldo).</translation>
    </message>
    <message>
        <source>Pracovný pomer začína %1: zoznam aktívnych zamestnancov ukáže tento záznam od toho dňa, dovtedy je medzi neaktívnymi.</source>
        <translation>Das Arbeitsverhältnis beginnt am %1: Die Liste der aktiven Mitarbeitenden zeigt diesen Eintrag ab diesem Tag, bis dahin steht der Eintrag bei den inaktiven.</translation>
    </message>
    <message>
        <source>Plán priradenia skupín sa zapína v Nastaveniach: „Skupina pre výpočet dochádzky podľa:“ – „plán priradenia“.</source>
        <translation>Der Gruppenplan wird in den Einstellungen eingeschaltet: „Gruppe für die Anwesenheitsberechnung nach:“ – „Zuordnungsplan“.</translation>
    </message>
    <message>
        <source>Plán priradenia skupín sa dá upraviť po uložení zamestnanca.</source>
        <translation>Der Gruppenplan kann bearbeitet werden, sobald der Mitarbeiter gespeichert ist.</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Hlavné</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Osobné číslo zamestnanca</source>
        <translation>Personalnummer des Mitarbeiters</translation>
    </message>
    <message>
        <source>PaM ID:</source>
        <translation>Lohn-ID:</translation>
    </message>
    <message>
        <source>Ak necháte toto pole prázdne, tak sa použije pre exporty ID namiesto PaM ID</source>
        <translation>Wenn Sie dieses Feld leer lassen, wird für Exporte die ID statt der Lohn-ID verwendet</translation>
    </message>
    <message>
        <source>Osobné číslo zamestnanca pre exporty do PaM</source>
        <translation>Personalnummer des Mitarbeiters für Exporte an die Lohnabrechnung</translation>
    </message>
    <message>
        <source>Meno</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Titul pred menom</source>
        <translation>Titel vor dem Namen</translation>
    </message>
    <message>
        <source>Priezvisko</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Titul za menom</source>
        <translation>Titel nach dem Namen</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Skupina pre výpočet dochádzky</source>
        <translation>Gruppe für die Anwesenheitsberechnung</translation>
    </message>
    <message>
        <source>Typ pracovného pomeru</source>
        <translation>Beschäftigungsart</translation>
    </message>
    <message>
        <source>Typ pracovného pomeru (typ zamestnania)</source>
        <translation>Art des Arbeitsverhältnisses (Beschäftigungsart)</translation>
    </message>
    <message>
        <source>Zaradenie</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Informatívna položka  - môže to byť aj funkcia, divízia, prípadne oddelenie (ak skupiny nekorešpondujú s oddeleniami) </source>
        <translation>Informative Angabe - kann auch eine Funktion, Sparte oder Abteilung sein (wenn die Gruppen nicht den Abteilungen entsprechen) </translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Číselník zaradení</source>
        <translation>Verzeichnis der Positionen</translation>
    </message>
    <message>
        <source>Domovské stredisko</source>
        <translation>Stammkostenstelle</translation>
    </message>
    <message>
        <source>Hlavné (domovské) stredisko pre zamestnanca</source>
        <translation>Haupt-(Stamm-)Kostenstelle des Mitarbeiters</translation>
    </message>
    <message>
        <source>Zamestnanecký pomer</source>
        <translation>Arbeitsverhältnis</translation>
    </message>
    <message>
        <source>Zamestnaný od</source>
        <translation>Beschäftigt ab</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Zamestnaný do</source>
        <translation>Beschäftigt bis</translation>
    </message>
    <message>
        <source>Neurčito</source>
        <translation>Unbefristet</translation>
    </message>
    <message>
        <source>Zamestnaný na neurčitú dobu</source>
        <translation>Unbefristet beschäftigt</translation>
    </message>
    <message>
        <source>Mimoevidenčný stav</source>
        <translation>Außerhalb des Personalstands</translation>
    </message>
    <message>
        <source>Zamestnanec je dlhodobo mimo evidenčný stav (napr. materská dovolenka)</source>
        <translation>Der Mitarbeiter ist langfristig außerhalb des Personalstands (z. B. Mutterschutz)</translation>
    </message>
    <message>
        <source>od</source>
        <translation>von</translation>
    </message>
    <message>
        <source>do</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>dôvod</source>
        <translation>Grund</translation>
    </message>
    <message>
        <source>Dôvod prečo je zamestnanec mimo evidenčný stav (napr. materská dovolenka, rodičovská...)</source>
        <translation>Grund, warum der Mitarbeiter außerhalb des Personalstands ist (z. B. Mutterschutz, Elternzeit...)</translation>
    </message>
    <message>
        <source>napr. materská dovolenka</source>
        <translation>z. B. Mutterschutz</translation>
    </message>
    <message>
        <source>Kontaktné údaje</source>
        <translation>Kontaktdaten</translation>
    </message>
    <message>
        <source>telefónne číslo</source>
        <translation>Telefonnummer</translation>
    </message>
    <message>
        <source>e-mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>e-mailová adresa</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Karta</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>kód čipovej karty pre evidenciu dochádzky</source>
        <translation>Chipkartencode für die Zeiterfassung</translation>
    </message>
    <message>
        <source>Registrovať</source>
        <translation>Registrieren</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Heslo</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>heslo pre prístup cez WEB rozhranie</source>
        <translation>Passwort für den Zugang über die WEB-Oberfläche</translation>
    </message>
    <message>
        <source>Vygenerovať nové</source>
        <translation>Neu erzeugen</translation>
    </message>
    <message>
        <source>Poslať heslo e-mailom</source>
        <translation>Passwort per E-Mail senden</translation>
    </message>
    <message>
        <source>Stravné formou</source>
        <translation>Essenszuschuss als</translation>
    </message>
    <message>
        <source>Stravovacej poukážky (stravný lístok - SL)</source>
        <translation>Essensgutscheine (Essensmarke - SL)</translation>
    </message>
    <message>
        <source>Finančného príspevku</source>
        <translation>Geldzuschuss</translation>
    </message>
    <message>
        <source>Kalendár:</source>
        <translation>Kalender:</translation>
    </message>
    <message>
        <source>ID kalendára (Lumera HR)</source>
        <translation>Kalender-ID (Lumera HR)</translation>
    </message>
    <message>
        <source>Admin terminálu</source>
        <translation>Terminal-Admin</translation>
    </message>
    <message>
        <source>Povolený prístup (prechod dverami)</source>
        <translation>Zutritt erlaubt (Durchgang durch Türen)</translation>
    </message>
    <message>
        <source>Upozorniť na chýbajúci záznam</source>
        <translation>Auf fehlenden Eintrag hinweisen</translation>
    </message>
    <message>
        <source>Možný dodatočný zápis</source>
        <translation>Nachträglicher Eintrag möglich</translation>
    </message>
    <message>
        <source>Poznámka:</source>
        <translation>Notiz:</translation>
    </message>
    <message>
        <source>Priradenia</source>
        <translation>Zuordnungen</translation>
    </message>
    <message>
        <source>Strediská:</source>
        <translation>Kostenstellen:</translation>
    </message>
    <message>
        <source>Terminály:</source>
        <translation>Terminals:</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>Filter:</translation>
    </message>
    <message>
        <source>Atribúty:</source>
        <translation>Attribute:</translation>
    </message>
    <message>
        <source>Administrátori:</source>
        <translation>Administratoren:</translation>
    </message>
    <message>
        <source>Plán priradenia skupín</source>
        <translation>Plan der Gruppenzuordnung</translation>
    </message>
    <message>
        <source>Pridať</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Zmeniť</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Odstrániť</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Zmazať</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Zmaže človeka (nebude sa zobrazovať v zozname)</source>
        <translation>Löscht die Person (wird in der Liste nicht mehr angezeigt)</translation>
    </message>
    <message>
        <source>Vzorové fotky</source>
        <translation>Musterfotos</translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation>Schließt das Fenster, ohne die Änderungen zu speichern</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation>Speichert die Änderungen und schließt das Fenster</translation>
    </message>
    <message>
        <source>&lt; bez skupiny &gt;</source>
        <translation>&lt; ohne Gruppe &gt;</translation>
    </message>
    <message>
        <source>Upraviť zamestnanca</source>
        <translation>Mitarbeiter bearbeiten</translation>
    </message>
    <message>
        <source>Obnoviť</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Obnoví zmazaného človeka</source>
        <translation>Stellt die gelöschte Person wieder her</translation>
    </message>
    <message>
        <source>Pridať zamestnanca</source>
        <translation>Mitarbeiter hinzufügen</translation>
    </message>
    <message>
        <source>Skupina sa nastavuje automaticky podľa plánu priradenia (viď. záložku 'plán priradenia skupín')</source>
        <translation>Die Gruppe wird automatisch nach dem Zuordnungsplan gesetzt (siehe Registerkarte 'Plan der Gruppenzuordnung')</translation>
    </message>
    <message>
        <source>Zatvoriť</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Nemáte oprávnenie na zmenu zamestnancov.</source>
        <translation>Sie haben keine Berechtigung, Mitarbeiter zu ändern.</translation>
    </message>
    <message>
        <source>Napíšte dôvod mimoevidenčného stavu zamestnanca!</source>
        <translation>Geben Sie den Grund an, warum der Mitarbeiter außerhalb des Personalstands ist!</translation>
    </message>
    <message>
        <source>E-mailová adresa '%1' nie je platná!
Uveďte platnú e-mailovú adresu!</source>
        <translation>Die E-Mail-Adresse '%1' ist ungültig!
Geben Sie eine gültige E-Mail-Adresse an!</translation>
    </message>
    <message>
        <source>Nepodarilo sa overiť kartu v databáze!</source>
        <translation>Die Karte konnte in der Datenbank nicht geprüft werden!</translation>
    </message>
    <message>
        <source>Kartu sa nepodarilo zaregistrovať, pretože je priradená inému človeku!</source>
        <translation>Die Karte konnte nicht registriert werden, weil sie einer anderen Person zugeordnet ist!</translation>
    </message>
    <message>
        <source>Zamestnanec má zapísané fondy pred nastaveným začiatkom pracovného pomeru, ak zmeníte začiatok pracovného pomeru, fondy budú vymazané!

Naozaj si prajete posunúť začiatok pracovného pomeru a vymazať údaje o fondoch pred týmto dátumom?</source>
        <translation>Der Mitarbeiter hat Zeitkonten vor dem eingestellten Beginn des Arbeitsverhältnisses; wenn Sie den Beginn ändern, werden diese Zeitkonten gelöscht!

Möchten Sie den Beginn des Arbeitsverhältnisses wirklich verschieben und die Zeitkontodaten vor diesem Datum löschen?</translation>
    </message>
    <message>
        <source>fondy</source>
        <translation>Zeitkonten</translation>
    </message>
    <message>
        <source>administrátori</source>
        <translation>Administratoren</translation>
    </message>
    <message>
        <source>Nepodarilo sa uložiť zamestnanca - človek s rovnakým ID už existuje!</source>
        <translation>Der Mitarbeiter konnte nicht gespeichert werden - eine Person mit derselben ID existiert bereits!</translation>
    </message>
    <message>
        <source>Nepodarilo sa uložiť zamestnanca do databázy!</source>
        <translation>Der Mitarbeiter konnte nicht in der Datenbank gespeichert werden!</translation>
    </message>
    <message>
        <source>Nepodarilo sa uložiť zamestnanca do databázy! (%1)</source>
        <translation>Der Mitarbeiter konnte nicht in der Datenbank gespeichert werden! (%1)</translation>
    </message>
    <message>
        <source>terminály</source>
        <translation>Terminals</translation>
    </message>
    <message>
        <source>strediská</source>
        <translation>Kostenstellen</translation>
    </message>
    <message>
        <source>atribúty</source>
        <translation>Attribute</translation>
    </message>
    <message>
        <source>Tarvo - zmazať zamestnanca %1?</source>
        <translation>Tarvo - Mitarbeiter %1 löschen?</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Zmazaním zamestnanca znemožníte prehliadanie jeho dochádzky, prístupov atď..&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Zmazaním zamestnanca sa neodstránia jeho data z databázy, len budú &lt;a href="%2"&gt;anonymizované&lt;/a&gt;.&lt;br/&gt;Z tohto dôvodu ostane ID %1 obsadené - nebude možné ho priradiť inému zamestnancovi!&lt;/p&gt;&lt;p&gt;&lt;b&gt;Naozaj si to prajete?&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Durch das Löschen des Mitarbeiters können seine Anwesenheit, Zutritte usw. nicht mehr eingesehen werden..&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Das Löschen entfernt seine Daten nicht aus der Datenbank, sie werden nur &lt;a href="%2"&gt;anonymisiert&lt;/a&gt;.&lt;br/&gt;Deshalb bleibt die ID %1 belegt - sie kann keinem anderen Mitarbeiter zugeordnet werden!&lt;/p&gt;&lt;p&gt;&lt;b&gt;Möchten Sie das wirklich?&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Zamestnanca sa nepodarilo zmazať!</source>
        <translation>Der Mitarbeiter konnte nicht gelöscht werden!</translation>
    </message>
    <message>
        <source>Zamestnanec bol zmazaný.</source>
        <translation>Der Mitarbeiter wurde gelöscht.</translation>
    </message>
    <message>
        <source>Tarvo - obnoviť zmazaného zamestnanca %1?</source>
        <translation>Tarvo - gelöschten Mitarbeiter %1 wiederherstellen?</translation>
    </message>
    <message>
        <source>Naozaj si prajete obnoviť zmazaného zamestnanca?</source>
        <translation>Möchten Sie den gelöschten Mitarbeiter wirklich wiederherstellen?</translation>
    </message>
    <message>
        <source>Zamestnanca sa nepodarilo obnoviť!</source>
        <translation>Der Mitarbeiter konnte nicht wiederhergestellt werden!</translation>
    </message>
    <message>
        <source>Zamestnanec bol obnovený.</source>
        <translation>Der Mitarbeiter wurde wiederhergestellt.</translation>
    </message>
    <message>
        <source>Plán nebol vytvorený!</source>
        <translation>Der Plan wurde nicht angelegt!</translation>
    </message>
    <message>
        <source>Zmazať aktuálny záznam</source>
        <translation>Aktuellen Eintrag löschen</translation>
    </message>
    <message>
        <source>naozaj si prajete zmazať aktuálny plán?</source>
        <translation>möchten Sie den aktuellen Plan wirklich löschen?</translation>
    </message>
    <message>
        <source>Plán nebol zmazaný!</source>
        <translation>Der Plan wurde nicht gelöscht!</translation>
    </message>
    <message>
        <source>Plán nebol zmenený!</source>
        <translation>Der Plan wurde nicht geändert!</translation>
    </message>
    <message>
        <source>Jedinečné číslo, pod ktorým je zamestnanec evidovaný v programe. Nový zamestnanec dostane nasledujúce voľné číslo, ktoré je možné prepísať.</source>
        <translation>Die eindeutige Nummer, unter der der Mitarbeiter im Programm geführt wird. Ein neuer Mitarbeiter erhält die nächste freie Nummer, die überschrieben werden kann.</translation>
    </message>
    <message>
        <source>Osobné číslo zamestnanca pre exporty do programu PaM (personalistika a mzdy). Ak je pole prázdne, pre exporty sa použije ID.</source>
        <translation>Die Personalnummer des Mitarbeiters für Exporte in das Personal- und Lohnprogramm. Ist das Feld leer, verwenden die Exporte die ID.</translation>
    </message>
    <message>
        <source>Vyberte jednu z existujúcich skupín, podľa ktorej nastavení sa počíta dochádzka zamestnanca.</source>
        <translation>Wählen Sie eine der vorhandenen Gruppen; die Anwesenheit des Mitarbeiters wird nach ihren Einstellungen berechnet.</translation>
    </message>
    <message>
        <source>Vyberte typ pracovného pomeru, napr. zamestnanec alebo brigádnik.</source>
        <translation>Wählen Sie die Art des Arbeitsverhältnisses, zum Beispiel Angestellter oder Aushilfe.</translation>
    </message>
    <message>
        <source>Prvý deň zamestnaneckého pomeru. Pre nového zamestnanca je prednastavený dnešný deň.</source>
        <translation>Der erste Tag des Arbeitsverhältnisses; bei einem neuen Mitarbeiter ist der heutige Tag voreingestellt.</translation>
    </message>
    <message>
        <source>Zamestnanecký pomer je predvolene na neurčito. Ak chcete nastaviť jeho koniec, zrušte označenie „Neurčito“ a zadajte posledný deň.</source>
        <translation>Das Arbeitsverhältnis ist standardmäßig unbefristet. Um sein Ende festzulegen, entfernen Sie das Häkchen bei &quot;Neurčito&quot; und geben Sie den letzten Tag ein.</translation>
    </message>
    <message>
        <source>Telefónne číslo zamestnanca.</source>
        <translation>Die Telefonnummer des Mitarbeiters.</translation>
    </message>
    <message>
        <source>E-mailová adresa zamestnanca.</source>
        <translation>Die E-Mail-Adresse des Mitarbeiters.</translation>
    </message>
    <message>
        <source>Číslo karty, ktorou sa zamestnanec prihlasuje na čítačke.</source>
        <translation>Die Nummer der Karte, mit der sich der Mitarbeiter am Lesegerät anmeldet.</translation>
    </message>
    <message>
        <source>Heslo, ktorým sa zamestnanec prihlasuje do webovej služby, aby si z ľubovoľného počítača prezeral vlastnú dochádzku. Ak pole necháte prázdne, zamestnanec nemá prístup na web.</source>
        <translation>Das Passwort, mit dem sich der Mitarbeiter beim Webdienst anmeldet, um von jedem Computer aus die eigene Anwesenheit zu sehen. Bleibt es leer, hat der Mitarbeiter keinen Webzugang.</translation>
    </message>
    <message>
        <source>Ak je označené, zamestnanec môže prechádzať dverami, pri ktorých sú terminály. Systém porovnáva dnešný dátum s koncom zamestnaneckého pomeru: po jeho skončení zamestnanec prístup nemá a označenie sa automaticky zruší.</source>
        <translation>Wenn angehakt, darf der Mitarbeiter die Türen passieren, an denen Terminals stehen. Das System vergleicht das heutige Datum mit dem Ende des Arbeitsverhältnisses: Nach dessen Ende hat der Mitarbeiter keinen Zutritt und das Häkchen wird automatisch entfernt.</translation>
    </message>
    <message>
        <source>Skupina „%1“ bude platiť pre všetky neuzamknuté dni zamestnanca od %2: dochádzka dní od %2 do %3 sa prepočíta podľa nej a ich plán zmien sa prepíše.</source>
        <translation>Die Gruppe „%1“ gilt für alle nicht gesperrten Tage des Mitarbeiters ab %2: die Anwesenheit der Tage vom %2 bis %3 wird nach ihr neu berechnet und ihr Schichtplan überschrieben.</translation>
    </message>
    <message>
        <source>Ak má nová skupina platiť až od %1, naplánujte ju v záložke „Plán priradenia skupín“ (plán priradenia skupín sa zapína v nastaveniach programu).</source>
        <translation>Soll die neue Gruppe erst ab %1 gelten, planen Sie sie auf der Registerkarte „Plan der Gruppenzuordnung“ (der Plan der Gruppenzuordnung wird in den Programmeinstellungen eingeschaltet).</translation>
    </message>
    <message>
        <source>Zmeniť skupinu od %1?</source>
        <translation>Die Gruppe ab %1 ändern?</translation>
    </message>
</context>
<context>
    <name>DialogColorGroups</name>
    <message>
        <source>Paleta farieb</source>
        <translation>Farbpalette</translation>
    </message>
    <message>
        <source>Zmena farebnej palety sa prejaví na všetkých termináloch,
ktoré túto funkciu podporujú!</source>
        <translation>Eine Änderung der Farbpalette wirkt sich auf alle Terminals aus,
die diese Funktion unterstützen!</translation>
    </message>
    <message>
        <source>Pridať</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Zmaže farebnú skupinu</source>
        <translation>Löscht die Farbgruppe</translation>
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
        <source>Zmazať farebnú skupinu</source>
        <translation>Farbgruppe löschen</translation>
    </message>
    <message>
        <source>Naozaj si prajete zmazať farebnú skupinu?</source>
        <translation>Möchten Sie die Farbgruppe wirklich löschen?</translation>
    </message>
    <message>
        <source>Zmeniť farbu</source>
        <translation>Farbe ändern</translation>
    </message>
    <message>
        <source>Pridať farbu</source>
        <translation>Farbe hinzufügen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;Zmena farebnej palety sa prejaví na všetkých termináloch, &lt;br/&gt;ktoré túto funkciu podporujú!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;Eine Änderung der Farbpalette gilt für alle Terminals, &lt;br/&gt;die diese Funktion unterstützen!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
    <name>DialogCustomShift</name>
    <message>
        <source>Definovať vlastný čas zmeny</source>
        <translation>Eigene Schichtzeit festlegen</translation>
    </message>
    <message>
        <source>Pohyblivý pracovný čas</source>
        <translation>Gleitzeit</translation>
    </message>
    <message>
        <source>V prípade že denný fond necháte nulový, deň sa bude správať ako keby bol voľný - t.j. odpracovaný čas pôjde do nadčasu</source>
        <translation>Wenn Sie das Tagessoll auf null lassen, verhält sich der Tag wie ein freier Tag - d. h. die Arbeitszeit geht in die Überstunden</translation>
    </message>
    <message>
        <source>UPOZORNENIE: nulový denný fond = voľný deň</source>
        <translation>ACHTUNG: Tagessoll null = freier Tag</translation>
    </message>
    <message>
        <source>Nastavenie vlastnej zmeny</source>
        <translation>Einstellung der eigenen Schicht</translation>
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
        <source>Maximálna povolená hodnota denného fondu je %1 !</source>
        <translation>Das maximal zulässige Tagessoll ist %1 !</translation>
    </message>
</context>
<context>
    <name>DialogCustomShiftOptions</name>
    <message>
        <source>Nastavenia vlastnej zmeny</source>
        <translation>Einstellungen der eigenen Schicht</translation>
    </message>
    <message>
        <source>Skratka vlastnej (uživateľsky definovanej) zmeny:</source>
        <translation>Kürzel der eigenen (benutzerdefinierten) Schicht:</translation>
    </message>
    <message>
        <source>UD</source>
        <translation>UD</translation>
    </message>
    <message>
        <source>Automatické predvyplnenie dĺžky prestávky pri vytváraní vlastnej zmeny</source>
        <translation>Automatisches Vorausfüllen der Pausenlänge beim Anlegen einer eigenen Schicht</translation>
    </message>
    <message>
        <source>Prestávku (obed) predvyplniť automaticky na</source>
        <translation>Pause (Mittag) automatisch vorausfüllen mit</translation>
    </message>
    <message>
        <source>HH:mm</source>
        <translation>HH:mm</translation>
    </message>
    <message>
        <source>hod. práce, ak je denný fond min.</source>
        <translation>Std. Arbeit, wenn das Tagessoll mindestens</translation>
    </message>
    <message>
        <source>hod.</source>
        <translation>Std.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Ak je políčko označené, do porovnávania bude vstupovať hodnota fondu znížená o dĺžku prestávky, v opačnom prípade sa fond zníži až po porovnaní a nastavení prestávky.&lt;/p&gt;&lt;p&gt;&lt;b&gt;PRÍKLAD:&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Nastavenia sú predvolené: prestávka &lt;b&gt;00:30&lt;/b&gt; a minimálny fond &lt;b&gt;6:15&lt;/b&gt;&lt;/p&gt;&lt;p&gt;V dialogu pre UD je zadaný pevný príchod &lt;b&gt;06:00&lt;/b&gt; a pevný odchod &lt;b&gt;12:30&lt;/b&gt;&lt;br/&gt;Možný výsledok:&lt;/p&gt;&lt;ol&gt;&lt;li&gt;&lt;b&gt;políčko nieje označené:&lt;/b&gt; denný fond = &lt;b&gt;6:00&lt;/b&gt; a dĺžka prestávky &lt;b&gt;00:30&lt;/b&gt;&lt;/li&gt;&lt;li&gt;&lt;b&gt;políčko je označené:&lt;/b&gt; denný fond = &lt;b&gt;6:30&lt;/b&gt; a dĺžka prestávky = &lt;b&gt;00:00&lt;/b&gt;&lt;/li&gt;&lt;/ol&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Ist das Feld angekreuzt, geht das um die Pausenlänge verringerte Soll in den Vergleich ein, andernfalls wird das Soll erst nach dem Vergleich und dem Einstellen der Pause verringert.&lt;/p&gt;&lt;p&gt;&lt;b&gt;BEISPIEL:&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Die Einstellungen sind voreingestellt: Pause &lt;b&gt;00:30&lt;/b&gt; und Mindestsoll &lt;b&gt;6:15&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Im Dialog für UD sind festes Kommen &lt;b&gt;06:00&lt;/b&gt; und festes Gehen &lt;b&gt;12:30&lt;/b&gt; eingegeben&lt;br/&gt;Mögliches Ergebnis:&lt;/p&gt;&lt;ol&gt;&lt;li&gt;&lt;b&gt;Feld nicht angekreuzt:&lt;/b&gt; Tagessoll = &lt;b&gt;6:00&lt;/b&gt; und Pausenlänge &lt;b&gt;00:30&lt;/b&gt;&lt;/li&gt;&lt;li&gt;&lt;b&gt;Feld angekreuzt:&lt;/b&gt; Tagessoll = &lt;b&gt;6:30&lt;/b&gt; und Pausenlänge = &lt;b&gt;00:00&lt;/b&gt;&lt;/li&gt;&lt;/ol&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Porovnávať s fondom zníženým o dĺžku prestávky (ak je splnená podmienka)</source>
        <translation>Mit dem um die Pausenlänge verringerten Soll vergleichen (wenn die Bedingung erfüllt ist)</translation>
    </message>
    <message>
        <source>Automatický odpočet obeda / prestávky pri výpočte dochádzky</source>
        <translation>Automatischer Abzug von Mittag / Pause bei der Anwesenheitsberechnung</translation>
    </message>
    <message>
        <source>Prestávku (obed) automaticky odpočítať po</source>
        <translation>Pause (Mittag) automatisch abziehen nach</translation>
    </message>
    <message>
        <source>Maximálna hodnota denného fondu:</source>
        <translation>Maximales Tagessoll:</translation>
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
        <source>Nastavenia sa nepodarilo uložiť do databázy!</source>
        <translation>Die Einstellungen konnten nicht in der Datenbank gespeichert werden!</translation>
    </message>
</context>
<context>
    <name>DialogCycle</name>
    <message>
        <source>Pridať cyklus</source>
        <translation>Zyklus hinzufügen</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Skratka</source>
        <translation>Kürzel</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Dni cyklu</source>
        <translation>Tage des Zyklus</translation>
    </message>
    <message>
        <source>Pridať</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>zmenu</source>
        <translation>Schicht</translation>
    </message>
    <message>
        <source>voľno</source>
        <translation>frei</translation>
    </message>
    <message>
        <source>vlastný čas</source>
        <translation>eigene Zeit</translation>
    </message>
    <message>
        <source>Zmazať</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Potvrdiť</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Upraviť cyklus</source>
        <translation>Zyklus bearbeiten</translation>
    </message>
    <message>
        <source>Detail cyklu</source>
        <translation>Zyklusdetail</translation>
    </message>
    <message>
        <source>Plánovanie zmien je umožnené len v prípade, keď je vybraná jedna skupina vo filtri </source>
        <translation>Schichten können nur geplant werden, wenn im Filter eine Gruppe gewählt ist </translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation>Schließt das Fenster ohne die Änderungen zu speichern</translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation>Speichert die Änderungen und schließt das Fenster</translation>
    </message>
</context>
<context>
    <name>DialogCyclePlan</name>
    <message>
        <source>Naplánovať cyklus</source>
        <translation>Zyklus planen</translation>
    </message>
    <message>
        <source>Označte želaný cyklus, deň ktorým má začať opakovanie cyklu (štandardne sa volí prvý deň) a dátum dokedy si želáte naplánovať cyklus</source>
        <translation>Markieren Sie den gewünschten Zyklus, den Tag, mit dem die Wiederholung des Zyklus beginnen soll (standardmäßig der erste Tag), und das Datum, bis zu dem der Zyklus geplant werden soll</translation>
    </message>
    <message>
        <source>       Filter</source>
        <translation>       Filter</translation>
    </message>
    <message>
        <source>skratka / názov / počet dní / popis</source>
        <translation>Kürzel / Name / Anzahl der Tage / Beschreibung</translation>
    </message>
    <message>
        <source>Správa cyklov</source>
        <translation>Zyklusverwaltung</translation>
    </message>
    <message>
        <source>pridať</source>
        <translation>hinzufügen</translation>
    </message>
    <message>
        <source>upraviť</source>
        <translation>bearbeiten</translation>
    </message>
    <message>
        <source>duplikovať</source>
        <translation>duplizieren</translation>
    </message>
    <message>
        <source>zmazať</source>
        <translation>löschen</translation>
    </message>
    <message>
        <source>Popis cyklu</source>
        <translation>Zyklusbeschreibung</translation>
    </message>
    <message>
        <source>Koncový dátum:</source>
        <translation>Enddatum:</translation>
    </message>
    <message>
        <source>Vyberte dátum dokedy si želáte naplánovať cyklus</source>
        <translation>Wählen Sie das Datum, bis zu dem der Zyklus geplant werden soll</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Zapísať</source>
        <translation>Eintragen</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>skratka</source>
        <translation>Kürzel</translation>
    </message>
    <message>
        <source>názov</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>počet dní</source>
        <translation>Anzahl der Tage</translation>
    </message>
    <message>
        <source>Zápis cyklu do databázy zlyhal!</source>
        <translation>Das Schreiben des Zyklus in die Datenbank ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Naozaj si prajete odstrániť cyklus '[%2] %1'?

Táto operácia je nevratná!</source>
        <translation>Möchten Sie den Zyklus '[%2] %1' wirklich entfernen?

Dieser Vorgang kann nicht rückgängig gemacht werden!</translation>
    </message>
    <message>
        <source>Zmazanie cyklu z databázy zlyhalo!</source>
        <translation>Das Löschen des Zyklus aus der Datenbank ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation>Schließt das Fenster ohne die Änderungen zu speichern</translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation>Speichert die Änderungen und schließt das Fenster</translation>
    </message>
</context>
<context>
    <name>DialogDailyAtten</name>
    <message>
        <source>Denný report dochádzky</source>
        <translation>Täglicher Anwesenheitsbericht</translation>
    </message>
    <message>
        <source>       Filter</source>
        <translation>       Filter</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Predošlý mesiac</source>
        <translation>Vorheriger Monat</translation>
    </message>
    <message>
        <source>06 / 2016</source>
        <translation>06 / 2016</translation>
    </message>
    <message>
        <source>Ďalší mesiac</source>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <source>Formát času</source>
        <translation>Zeitformat</translation>
    </message>
    <message>
        <source>text (hh:mm)</source>
        <translation>Text (hh:mm)</translation>
    </message>
    <message>
        <source>numericky desatinné (napr. 7.5)</source>
        <translation>Dezimalzahl (z. B. 7.5)</translation>
    </message>
    <message>
        <source>Zobraziť prerušenia</source>
        <translation>Unterbrechungen anzeigen</translation>
    </message>
    <message>
        <source>Zobraziť "-" pri Neodpracovanom čase</source>
        <translation>"-" bei nicht gearbeiteter Zeit anzeigen</translation>
    </message>
    <message>
        <source>Použiť domovské stredisko</source>
        <translation>Stammfiliale verwenden</translation>
    </message>
    <message>
        <source>Výstupný priečinok a názov súboru</source>
        <translation>Ausgabeordner und Dateiname</translation>
    </message>
    <message>
        <source>Automatické generovanie a posielanie e-mailom (modul Scrivo)</source>
        <translation>Automatische Erstellung und Versand per E-Mail (Modul Scrivo)</translation>
    </message>
    <message>
        <source>Zostava bude vygenerovaná pre všetkých aktívnych zamestnancov každý deň.</source>
        <translation>Der Bericht wird jeden Tag für alle aktiven Mitarbeiter erstellt.</translation>
    </message>
    <message>
        <source>povoliť automatické generovanie</source>
        <translation>automatische Erstellung zulassen</translation>
    </message>
    <message>
        <source>Generovať v čase:</source>
        <translation>Erstellen um:</translation>
    </message>
    <message>
        <source>Odoslať e-mailom na adresy:</source>
        <translation>Per E-Mail senden an:</translation>
    </message>
    <message>
        <source>uložiť nastavenia</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <source>Naposledy automaticky vygenerované:</source>
        <translation>Zuletzt automatisch erstellt:</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Vytvoriť report</source>
        <translation>Bericht erstellen</translation>
    </message>
    <message>
        <source>OSCISLO</source>
        <translation>PERSONALNR</translation>
    </message>
    <message>
        <source>MENO</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>SKUPINA</source>
        <translation>GRUPPE</translation>
    </message>
    <message>
        <source>ZARADENIE</source>
        <translation>ABTEILUNG</translation>
    </message>
    <message>
        <source>STREDISKO</source>
        <translation>FILIALE</translation>
    </message>
    <message>
        <source>DEN</source>
        <translation>TAG</translation>
    </message>
    <message>
        <source>ODPRACOVANY CAS</source>
        <translation>GEARBEITETE ZEIT</translation>
    </message>
    <message>
        <source>NEODPRACOVANY CAS</source>
        <translation>NICHT GEARBEITETE ZEIT</translation>
    </message>
    <message>
        <source>NADCAS</source>
        <translation>ÜBERSTUNDEN</translation>
    </message>
    <message>
        <source>NEUZNANY CAS</source>
        <translation>NICHT ANERKANNTE ZEIT</translation>
    </message>
    <message>
        <source>ZAOKRUHLENIE</source>
        <translation>RUNDUNG</translation>
    </message>
    <message>
        <source>POSUN</source>
        <translation>VERSCHIEBUNG</translation>
    </message>
    <message>
        <source>PENALIZACIA</source>
        <translation>STRAFZEIT</translation>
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
        <source>Zaradenie</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Stredisko</source>
        <translation>Kostenstelle</translation>
    </message>
    <message>
        <source>Nastavenia automatického generovania reportu sa nepodarilo uložiť!</source>
        <translation>Die Einstellungen des automatischen Berichts konnten nicht gespeichert werden!</translation>
    </message>
    <message>
        <source>Nastavenia automatického generovania reportu boli uložené</source>
        <translation>Die Einstellungen des automatischen Berichts wurden gespeichert</translation>
    </message>
    <message>
        <source>Denný report dochádzky bol vytvorený. </source>
        <translation>Der tägliche Anwesenheitsbericht wurde erstellt. </translation>
    </message>
    <message>
        <source>PRERUSENIA</source>
        <translation>UNTERBRECHUNGEN</translation>
    </message>
    <message>
        <source>DennyReport_%1</source>
        <translation>Tagesbericht_%1</translation>
    </message>
</context>
<context>
    <name>DialogDailyAtten2m</name>
    <message>
        <source>Denný report dochádzky pre 2 mesiace</source>
        <translation>Täglicher Anwesenheitsbericht für 2 Monate</translation>
    </message>
    <message>
        <source>       Filter</source>
        <translation>       Filter</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Predošlý mesiac</source>
        <translation>Vorheriger Monat</translation>
    </message>
    <message>
        <source>01 / 2016</source>
        <translation>01 / 2016</translation>
    </message>
    <message>
        <source>02 / 2016</source>
        <translation>02 / 2016</translation>
    </message>
    <message>
        <source>Ďalší mesiac</source>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <source>Formát času</source>
        <translation>Zeitformat</translation>
    </message>
    <message>
        <source>text (hh:mm)</source>
        <translation>Text (hh:mm)</translation>
    </message>
    <message>
        <source>numericky desatinné (napr. 7.5)</source>
        <translation>Dezimalzahl (z. B. 7.5)</translation>
    </message>
    <message>
        <source>Zobraziť prerušenia</source>
        <translation>Unterbrechungen anzeigen</translation>
    </message>
    <message>
        <source>Zobraziť "-" pri Neodpracovanom čase</source>
        <translation>"-" bei nicht gearbeiteter Zeit anzeigen</translation>
    </message>
    <message>
        <source>Výstupný priečinok a názov súboru</source>
        <translation>Ausgabeordner und Dateiname</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Vytvoriť report</source>
        <translation>Bericht erstellen</translation>
    </message>
    <message>
        <source>OSCISLO</source>
        <translation>PERSONALNR</translation>
    </message>
    <message>
        <source>MENO</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>SKUPINA</source>
        <translation>GRUPPE</translation>
    </message>
    <message>
        <source>DEN</source>
        <translation>TAG</translation>
    </message>
    <message>
        <source>ODPRACOVANY CAS</source>
        <translation>GEARBEITETE ZEIT</translation>
    </message>
    <message>
        <source>NEODPRACOVANY CAS</source>
        <translation>NICHT GEARBEITETE ZEIT</translation>
    </message>
    <message>
        <source>NADCAS</source>
        <translation>ÜBERSTUNDEN</translation>
    </message>
    <message>
        <source>NEUZNANY CAS</source>
        <translation>NICHT ANERKANNTE ZEIT</translation>
    </message>
    <message>
        <source>ZAOKRUHLENIE</source>
        <translation>RUNDUNG</translation>
    </message>
    <message>
        <source>POSUN</source>
        <translation>VERSCHIEBUNG</translation>
    </message>
    <message>
        <source>PENALIZACIA</source>
        <translation>STRAFZEIT</translation>
    </message>
    <message>
        <source>NOCNA</source>
        <translation>NACHT</translation>
    </message>
    <message>
        <source>SOBOTA</source>
        <translation>SAMSTAG</translation>
    </message>
    <message>
        <source>NEDELA</source>
        <translation>SONNTAG</translation>
    </message>
    <message>
        <source>SVIATOK</source>
        <translation>FEIERTAG</translation>
    </message>
    <message>
        <source>ODPR. SVIATOK</source>
        <translation>FEIERTAG GEARB.</translation>
    </message>
    <message>
        <source>PRIPLATKOVY CAS</source>
        <translation>ZUSCHLAGSZEIT</translation>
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
        <source>Denný report dochádzky bol vytvorený. </source>
        <translation>Der tägliche Anwesenheitsbericht wurde erstellt. </translation>
    </message>
    <message>
        <source>PRERUSENIA</source>
        <translation>UNTERBRECHUNGEN</translation>
    </message>
    <message>
        <source>DennyReport2m_%1</source>
        <translation>Tagesbericht2M_%1</translation>
    </message>
</context>
<context>
    <name>DialogDailyOvertime</name>
    <message>
        <source>Denný report nadčasov</source>
        <translation>Täglicher Überstundenbericht</translation>
    </message>
    <message>
        <source>       Filter</source>
        <translation>       Filter</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Predošlý mesiac</source>
        <translation>Vorheriger Monat</translation>
    </message>
    <message>
        <source>01 / 2016</source>
        <translation>01 / 2016</translation>
    </message>
    <message>
        <source>Ďalší mesiac</source>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <source>Formát času</source>
        <translation>Zeitformat</translation>
    </message>
    <message>
        <source>text (hh:mm)</source>
        <translation>Text (hh:mm)</translation>
    </message>
    <message>
        <source>numericky desatinné (napr. 7.5)</source>
        <translation>Dezimalzahl (z. B. 7.5)</translation>
    </message>
    <message>
        <source>Použiť špeciálne prerušenie pre Nadčas</source>
        <translation>Eine besondere Unterbrechung für Überstunden verwenden</translation>
    </message>
    <message>
        <source>Vyberte prerušenie pre nadčas: </source>
        <translation>Unterbrechung für Überstunden wählen: </translation>
    </message>
    <message>
        <source>Výstupný priečinok a názov súboru</source>
        <translation>Ausgabeordner und Dateiname</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Vytvoriť report</source>
        <translation>Bericht erstellen</translation>
    </message>
    <message>
        <source>OS.ČÍSLO</source>
        <translation>PERSONALNR</translation>
    </message>
    <message>
        <source>MENO</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>SKUPINA</source>
        <translation>GRUPPE</translation>
    </message>
    <message>
        <source>DEŇ</source>
        <translation>TAG</translation>
    </message>
    <message>
        <source>NADČAS</source>
        <translation>ÜBERSTUNDEN</translation>
    </message>
    <message>
        <source>OD</source>
        <translation>VON</translation>
    </message>
    <message>
        <source>DO</source>
        <translation>BIS</translation>
    </message>
    <message>
        <source>POZNÁMKA</source>
        <translation>NOTIZ</translation>
    </message>
    <message>
        <source>Denný report nadčasových hodín</source>
        <translation>Täglicher Bericht der Überstunden</translation>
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
        <source>DennyReportNadcasov_%1</source>
        <translation>TagesberichtUeberstunden_%1</translation>
    </message>
</context>
<context>
    <name>DialogDailyOvertimePdf</name>
    <message>
        <source>Denný report nadčasových hodín</source>
        <translation>Täglicher Bericht der Überstunden</translation>
    </message>
    <message>
        <source>       Filter</source>
        <translation>       Filter</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Predošlý mesiac</source>
        <translation>Vorheriger Monat</translation>
    </message>
    <message>
        <source>01 / 2016</source>
        <translation>01 / 2016</translation>
    </message>
    <message>
        <source>Ďalší mesiac</source>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <source>Vyberte prerušenie pre nadčas: </source>
        <translation>Unterbrechung für Überstunden wählen: </translation>
    </message>
    <message>
        <source>Vyberte výstupný priečinok</source>
        <translation>Ausgabeordner wählen</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Vytvoriť report</source>
        <translation>Bericht erstellen</translation>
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
        <source>Vyberte cestu k súborom</source>
        <translation>Ordner der Dateien wählen</translation>
    </message>
</context>
<context>
    <name>DialogDeparts</name>
    <message>
        <source>Zaradenia</source>
        <translation>Positionen</translation>
    </message>
    <message>
        <source>Pridať</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Zmazať</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Zatvoriť</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Pridať zaradenie:</source>
        <translation>Position hinzufügen:</translation>
    </message>
    <message>
        <source>Nepodarilo sa vytvoriť nové zaradenie!</source>
        <translation>Die neue Position konnte nicht angelegt werden!</translation>
    </message>
    <message>
        <source>Zaradenie s rovnakým názvom už existuje v databáze!</source>
        <translation>Eine Position mit demselben Namen existiert bereits in der Datenbank!</translation>
    </message>
    <message>
        <source>Naozaj si prajete zmazať zaradenie '%1'?</source>
        <translation>Möchten Sie die Position '%1' wirklich löschen?</translation>
    </message>
    <message>
        <source>Zaradenie sa nepodarilo zmazať!</source>
        <translation>Die Position konnte nicht gelöscht werden!</translation>
    </message>
    <message>
        <source>Opraviť zaradenie:</source>
        <translation>Position korrigieren:</translation>
    </message>
    <message>
        <source>Zaradenie sa nepodarilo opraviť!</source>
        <translation>Die Position konnte nicht korrigiert werden!</translation>
    </message>
</context>
<context>
    <name>DialogEditAtten</name>
    <message>
        <source>Vytvoriť príchody a odchody</source>
        <translation>Kommen und Gehen anlegen</translation>
    </message>
    <message>
        <source>Prerušenie:</source>
        <translation>Unterbrechung:</translation>
    </message>
    <message>
        <source>Prerušenie</source>
        <translation>Unterbrechung</translation>
    </message>
    <message>
        <source>Zapísať</source>
        <translation>Eintragen</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>DialogEnroll</name>
    <message>
        <source>Vzorové fotky</source>
        <translation>Musterfotos</translation>
    </message>
    <message>
        <source>Fotky z prerušení a zapísané fotky v zozname vzorových:</source>
        <translation>Fotos aus Unterbrechungen und gespeicherte Musterfotos:</translation>
    </message>
    <message>
        <source>Legenda farieb</source>
        <translation>Farblegende</translation>
    </message>
    <message>
        <source>Označená fotka:</source>
        <translation>Markiertes Foto:</translation>
    </message>
    <message>
        <source>(označte fotografiu v zozname)</source>
        <translation>(markieren Sie ein Foto in der Liste)</translation>
    </message>
    <message>
        <source>Vyradiť fotku</source>
        <translation>Foto verwerfen</translation>
    </message>
    <message>
        <source>Vyradí označenú fotku zo zoznamu vzorových fotiek</source>
        <translation>Entfernt das markierte Foto aus der Liste der Musterfotos</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Poznámka:&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Tlačidlá „Uložiť“ a „Uložiť a zavrieť“ pridajú fotky bez farby pozadia medzi vzorové fotky a fotky označené „vyradiť“ (červené pozadie) zo vzorových fotiek odstránia, prípadne ich nepridajú, ak pred označením farbu pozadia nemali.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Hinweis:&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Die Schaltflächen „Speichern“ und „Speichern und schließen“ fügen die Fotos ohne Hintergrundfarbe zu den Musterfotos hinzu und entfernen die als „verwerfen“ markierten Fotos (roter Hintergrund) aus den Musterfotos bzw. fügen sie nicht hinzu, wenn sie vor der Markierung keine Hintergrundfarbe hatten.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation>Schließt das Fenster, ohne die Änderungen zu speichern</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Uloží zmeny do databázy</source>
        <translation>Speichert die Änderungen in der Datenbank</translation>
    </message>
    <message>
        <source>Uložiť a zavrieť</source>
        <translation>Speichern und schließen</translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation>Speichert die Änderungen und schließt das Fenster</translation>
    </message>
    <message>
        <source>Fotky z prerušení a zapísané fotky v zozname vzorových (%1):</source>
        <translation>Fotos aus Unterbrechungen und gespeicherte Musterfotos (%1):</translation>
    </message>
    <message>
        <source>Vzorové fotky sa nepodarilo uložiť!</source>
        <translation>Die Musterfotos konnten nicht gespeichert werden!</translation>
    </message>
</context>
<context>
    <name>DialogFund</name>
    <message>
        <source>Fond</source>
        <translation>Zeitkonto</translation>
    </message>
    <message>
        <source>Prerušenie:</source>
        <translation>Unterbrechung:</translation>
    </message>
    <message>
        <source>Jednotka:</source>
        <translation>Einheit:</translation>
    </message>
    <message>
        <source>sekundy (KPČ)</source>
        <translation>Sekunden (AZK)</translation>
    </message>
    <message>
        <source>hodiny</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>dni</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Typ:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>dekrementálny</source>
        <translation>dekrementell</translation>
    </message>
    <message>
        <source>inkrementálny</source>
        <translation>inkrementell</translation>
    </message>
    <message>
        <source>ročné nulovanie</source>
        <translation>jährliche Nullstellung</translation>
    </message>
    <message>
        <source>Automaticky sa doplní pohyb tak, aby k 1.1. bol stav fondu nula</source>
        <translation>Es wird automatisch eine Buchung ergänzt, damit der Kontostand zum 1.1. null ist</translation>
    </message>
    <message>
        <source>Info o zostatku</source>
        <translation>Info zum Restbestand</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Aktivovaním tejto funkcie sa bude zobrazovať stav fondu ku koncu roka  pri vytvorení celodenného prerušenia, vytvorení žiadanky a v plánovaní dochádzky. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ist diese Funktion aktiviert, wird der Kontostand zum Jahresende  beim Anlegen einer ganztägigen Unterbrechung, beim Anlegen eines Antrags und in der Anwesenheitsplanung angezeigt. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Iba kladné stavy</source>
        <translation>Nur positive Stände</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Aktivovaním tejto funkcie sa nepovolí záporný stav fondu na konci roka - systém neumožní potvrdiť žiadanku, alebo zapísať prerušenie, ak by sa stav fondu dostal do záporných čísel.&lt;/p&gt;&lt;p&gt;V prípade, že už fond dosiahol záporné čísla, po aktivovaní tejto funkcie sa záporný stav fondu zvýrazní červenou farbou. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ist diese Funktion aktiviert, ist ein negativer Kontostand zum Jahresende nicht erlaubt - das System lässt keine Bestätigung eines Antrags und keinen Eintrag einer Unterbrechung zu, wenn der Kontostand negativ würde.&lt;/p&gt;&lt;p&gt;Ist das Zeitkonto bereits negativ, wird der negative Stand nach dem Aktivieren dieser Funktion rot hervorgehoben. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Zmazať</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Nevratne zmaže záznam z databázy</source>
        <translation>Löscht den Eintrag unwiderruflich aus der Datenbank</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation>Schließt das Fenster, ohne die Änderungen zu speichern</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation>Speichert die Änderungen und schließt das Fenster</translation>
    </message>
    <message>
        <source>Upraviť fond</source>
        <translation>Zeitkonto bearbeiten</translation>
    </message>
    <message>
        <source>Vytvoriť fond</source>
        <translation>Zeitkonto anlegen</translation>
    </message>
    <message>
        <source>Zmazať fond</source>
        <translation>Zeitkonto löschen</translation>
    </message>
    <message>
        <source>Naozaj si prajete odstrániť fond '%1'?

Odstránia sa všetky data súvisiace s týmto fondom!
Táto operácia je nevratná!</source>
        <translation>Möchten Sie das Zeitkonto '%1' wirklich entfernen?

Alle zu diesem Zeitkonto gehörenden Daten werden entfernt!
Dieser Vorgang kann nicht rückgängig gemacht werden!</translation>
    </message>
    <message>
        <source>Fond '%1' bol odstránený</source>
        <translation>Das Zeitkonto '%1' wurde entfernt</translation>
    </message>
    <message>
        <source>Fond '%1' sa nepodarilo odstrániť!</source>
        <translation>Das Zeitkonto '%1' konnte nicht entfernt werden!</translation>
    </message>
</context>
<context>
    <name>DialogFundMove</name>
    <message>
        <source>Pohyb fondu</source>
        <translation>Zeitkontobuchung</translation>
    </message>
    <message>
        <source>Nevybraní:</source>
        <translation>Nicht ausgewählt:</translation>
    </message>
    <message>
        <source>Vybraní:</source>
        <translation>Ausgewählt:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Priradiť všetko</source>
        <translation>Alle zuordnen</translation>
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
        <source>Zamestnanec:</source>
        <translation>Mitarbeiter:</translation>
    </message>
    <message>
        <source>Filtrovať podľa človeka</source>
        <translation>Nach Person filtern</translation>
    </message>
    <message>
        <source>Fond:</source>
        <translation>Zeitkonto:</translation>
    </message>
    <message>
        <source>Deň:</source>
        <translation>Tag:</translation>
    </message>
    <message>
        <source>Hodnota:</source>
        <translation>Wert:</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation>Schließt das Fenster, ohne die Änderungen zu speichern</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation>Speichert die Änderungen und schließt das Fenster</translation>
    </message>
    <message>
        <source>Vytvoriť pohyb</source>
        <translation>Buchung anlegen</translation>
    </message>
    <message>
        <source>Upraviť pohyb</source>
        <translation>Buchung bearbeiten</translation>
    </message>
    <message>
        <source>Detail pohybu</source>
        <translation>Buchungsdetail</translation>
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
        <source>Skupina</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>hodín</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>dní</source>
        <translation>Tage</translation>
    </message>
</context>
<context>
    <name>DialogGroup</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Názov: </source>
        <translation>Name: </translation>
    </message>
    <message>
        <source>Názov novej skupiny.</source>
        <translation>Name der neuen Gruppe.</translation>
    </message>
    <message>
        <source>Automatická evidencia</source>
        <translation>Automatische Erfassung</translation>
    </message>
    <message>
        <source>Automatické počítanie dochádzky</source>
        <translation>Automatische Anwesenheitsberechnung</translation>
    </message>
    <message>
        <source>Dochádzka sa počíta automaticky na základe nastavení skupiny.</source>
        <translation>Die Anwesenheit wird automatisch anhand der Gruppeneinstellungen berechnet.</translation>
    </message>
    <message>
        <source>Región:</source>
        <translation>Region:</translation>
    </message>
    <message>
        <source>Región pre určenie sviatkov</source>
        <translation>Region zur Bestimmung der Feiertage</translation>
    </message>
    <message>
        <source>Nadradená skupina:</source>
        <translation>Übergeordnete Gruppe:</translation>
    </message>
    <message>
        <source>- žiadna -</source>
        <translation>- keine -</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Nadradené skupiny</source>
        <translation>Übergeordnete Gruppen</translation>
    </message>
    <message>
        <source>pohyblivý pracovný čas</source>
        <translation>Gleitzeit</translation>
    </message>
    <message>
        <source>Používa sa najmä pre administratívnych pracovníkov bez pevného pracovného času; ak je zaškrtnuté, tabuľka zmien zobrazí stĺpce pohyblivého príchodu a odchodu.</source>
        <translation>Wird vor allem für Verwaltungspersonal ohne feste Arbeitszeit verwendet; wenn angekreuzt, zeigt die Schichttabelle die Spalten für gleitendes Kommen und Gehen.</translation>
    </message>
    <message>
        <source>nerovnomerne rozvrhnutý pracovný čas</source>
        <translation>ungleichmäßig verteilte Arbeitszeit</translation>
    </message>
    <message>
        <source>Nastavenie ovplyvňuje počítanie naplánovanej zmeny počas sviatku.</source>
        <translation>Diese Einstellung beeinflusst die Berechnung einer geplanten Schicht an einem Feiertag.</translation>
    </message>
    <message>
        <source>ohraničený čas prestávky</source>
        <translation>begrenzte Pausenzeit</translation>
    </message>
    <message>
        <source>Zaškrtnite, ak musí byť prestávka čerpaná v presnom časovom okne; nechajte nezaškrtnuté, ak môže zamestnanec čerpať prestávku kedykoľvek.</source>
        <translation>Ankreuzen, wenn die Pause in einem genauen Zeitfenster genommen werden muss; nicht ankreuzen, wenn der Mitarbeiter die Pause jederzeit nehmen kann.</translation>
    </message>
    <message>
        <source>Počet zmien</source>
        <translation>Anzahl der Schichten</translation>
    </message>
    <message>
        <source>Zvoľte počet zmien.</source>
        <translation>Wählen Sie die Anzahl der Schichten.</translation>
    </message>
    <message>
        <source>bez zmien</source>
        <translation>ohne Schichten</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>Zvoľte, či zamestnanci skupiny pracujú každý deň rovnako, alebo s voľbou "každý deň iný" v každý deň inak.</source>
        <translation>Wählen Sie, ob die Mitarbeiter der Gruppe jeden Tag gleich arbeiten oder mit der Option "jeden Tag anders" an jedem Tag anders.</translation>
    </message>
    <message>
        <source>rovnaký pracovný čas</source>
        <translation>gleiche Arbeitszeit</translation>
    </message>
    <message>
        <source>každý deň iný</source>
        <translation>jeden Tag anders</translation>
    </message>
    <message>
        <source>Voľné dni</source>
        <translation>Freie Tage</translation>
    </message>
    <message>
        <source>Referenčný fond</source>
        <translation>Referenzsoll</translation>
    </message>
    <message>
        <source>použiť </source>
        <translation>verwenden </translation>
    </message>
    <message>
        <source>Pri rovnomerne rozvrhnutom pracovnom čase je pracovný čas zamestnanca rozvrhnutý do týždňa rovnako (najviac 40 hodín týždenne). Referenčný fond je zmluvný fond (napr. 37:30 týždenne, t.j. 7:30 na pracovný deň), ktorý mesačný prehľad porovnáva s naplánovanými zmenami; rozdiel je plánované saldo, ktoré je možné preniesť do ďalšieho mesiaca, preplatiť cez export do PaM alebo zrušiť. Pri referenčnom fonde sa v skupine neoznačuje žiadny voľný deň, dni voľna sa označia v mesačnom prehľade.</source>
        <translation>Bei gleichmäßig verteilter Arbeitszeit ist die Arbeitszeit des Mitarbeiters gleichmäßig auf die Woche verteilt (höchstens 40 Stunden pro Woche). Das Referenzsoll ist das vertragliche Soll (z. B. 37:30 pro Woche, d. h. 7:30 pro Arbeitstag), das die Monatsübersicht mit den geplanten Schichten vergleicht; die Differenz ist der geplante Saldo, der in den nächsten Monat übertragen, über den Export an die Lohnabrechnung ausbezahlt oder gestrichen werden kann. Beim Referenzsoll wird in der Gruppe kein freier Tag markiert; die freien Tage werden in der Monatsübersicht markiert.</translation>
    </message>
    <message>
        <source>99:99</source>
        <translation>99:99</translation>
    </message>
    <message>
        <source>00:00</source>
        <translation>00:00</translation>
    </message>
    <message>
        <source>Počet hodín, ktorý sa počíta ako referenčný fond na každý pracovný deň.</source>
        <translation>Anzahl der Stunden, die für jeden Arbeitstag als Referenzsoll gezählt werden.</translation>
    </message>
    <message>
        <source>hodín / pracovný deň</source>
        <translation>Stunden / Arbeitstag</translation>
    </message>
    <message>
        <source>použiť pre výpočet celodenných prerušení</source>
        <translation>für die Berechnung ganztägiger Unterbrechungen verwenden</translation>
    </message>
    <message>
        <source>Posun</source>
        <translation>Verschiebung</translation>
    </message>
    <message>
        <source>príchod</source>
        <translation>Kommen</translation>
    </message>
    <message>
        <source>min.</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>odchod</source>
        <translation>Gehen</translation>
    </message>
    <message>
        <source>Penalizácia</source>
        <translation>Strafzeit</translation>
    </message>
    <message>
        <source>Penalizácia neskorého príchodu:</source>
        <translation>Strafzeit bei verspätetem Kommen:</translation>
    </message>
    <message>
        <source>Hodnota sa pripočíta k príchodu, ak zamestnanec príde po pevnom začiatku pracovného času.</source>
        <translation>Der Wert wird zum Kommen addiert, wenn der Mitarbeiter nach dem festen Arbeitsbeginn kommt.</translation>
    </message>
    <message>
        <source>Pokuta za nezapísanú prestávku</source>
        <translation>Strafzeit für eine nicht erfasste Pause</translation>
    </message>
    <message>
        <source>Ak zamestnanec nezaznamená na termináli odchod na prestávku (obed) a návrat z nej, odpočíta sa od odpracovaného času toľko minút.</source>
        <translation>Wenn der Mitarbeiter den Beginn und das Ende der Pause (Mittag) nicht am Terminal erfasst, werden so viele Minuten von der Arbeitszeit abgezogen.</translation>
    </message>
    <message>
        <source>Zaokrúhľovanie</source>
        <translation>Rundung</translation>
    </message>
    <message>
        <source>Príchod je možné zaokrúhliť na 1, 5, 15 alebo 30 minút, na hodinu, alebo vôbec; pri zapnutom zaokrúhľovaní mesačný prehľad zobrazí žltý trojuholník s upozornením na zaokrúhlené časy.</source>
        <translation>Das Kommen kann auf 1, 5, 15 oder 30 Minuten, auf eine Stunde oder gar nicht gerundet werden; bei eingeschalteter Rundung zeigt die Monatsübersicht ein gelbes Dreieck als Hinweis auf gerundete Zeiten.</translation>
    </message>
    <message>
        <source>bez zaokrúhľovania</source>
        <translation>keine Rundung</translation>
    </message>
    <message>
        <source>minúta</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>5 minút</source>
        <translation>5 Minuten</translation>
    </message>
    <message>
        <source>15 minút</source>
        <translation>15 Minuten</translation>
    </message>
    <message>
        <source>30 minút</source>
        <translation>30 Minuten</translation>
    </message>
    <message>
        <source>hodina</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>To isté pre odchod.</source>
        <translation>Dasselbe für das Gehen.</translation>
    </message>
    <message>
        <source>odpracovaný čas</source>
        <translation>Arbeitszeit</translation>
    </message>
    <message>
        <source>Zaokrúhľovanie odpracovaného času (celý deň).</source>
        <translation>Rundung der Arbeitszeit (ganzer Tag).</translation>
    </message>
    <message>
        <source>To isté pre odpracovaný čas.</source>
        <translation>Dasselbe für die Arbeitszeit.</translation>
    </message>
    <message>
        <source>Prestávka (obed)</source>
        <translation>Pause (Mittag)</translation>
    </message>
    <message>
        <source>započítať</source>
        <translation>anrechnen</translation>
    </message>
    <message>
        <source>"fixný" vždy odpočíta dĺžku prestávky zmeny, čas nad ňu označí ako neuznaný a plnú dĺžku odpočíta aj po kratšej prestávke; "skutočný" odpočíta len kratšiu skutočnú prestávku (pri dĺžke prestávky 30 minút a skutočnej prestávke 20 minút "fixný" odpočíta 30 minút a "skutočný" 20).</source>
        <translation>"fest" zieht immer die Pausenlänge der Schicht ab, markiert die Zeit darüber als nicht anerkannt und zieht auch nach einer kürzeren Pause die volle Länge ab; "tatsächlich" zieht nur die kürzere tatsächliche Pause ab (bei einer Pausenlänge von 30 Minuten und einer tatsächlichen Pause von 20 Minuten zieht "fest" 30 Minuten und "tatsächlich" 20 ab).</translation>
    </message>
    <message>
        <source>skutočný</source>
        <translation>tatsächlich</translation>
    </message>
    <message>
        <source>fixný</source>
        <translation>fest</translation>
    </message>
    <message>
        <source>čas</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>2. prestávka automaticky</source>
        <translation>2. Pause automatisch</translation>
    </message>
    <message>
        <source>Nezaškrtnuté: druhá prestávka sa automaticky neodpočíta; zaškrtnuté s vyplneným počtom hodín: po toľkých odpracovaných hodinách sa zapíše druhá prestávka dĺžky prestávky zmeny.</source>
        <translation>Nicht angekreuzt: die zweite Pause wird nicht automatisch abgezogen; angekreuzt mit Stundenzahl: nach so vielen Arbeitsstunden wird eine zweite Pause in der Pausenlänge der Schicht eingetragen.</translation>
    </message>
    <message>
        <source>po</source>
        <translation>nach</translation>
    </message>
    <message>
        <source>Počet hodín, po ktorých sa odpočíta druhá prestávka.</source>
        <translation>Anzahl der Stunden, nach denen die zweite Pause abgezogen wird.</translation>
    </message>
    <message>
        <source>hod. - odpočítať</source>
        <translation>Std. - abziehen</translation>
    </message>
    <message>
        <source>Dĺžka druhej prestávky; 0 znamená dĺžku prestávky zmeny.</source>
        <translation>Länge der zweiten Pause; 0 bedeutet die Pausenlänge der Schicht.</translation>
    </message>
    <message>
        <source>Stravné</source>
        <translation>Verpflegung</translation>
    </message>
    <message>
        <source>Nárok na stravné: po odpracovaní</source>
        <translation>Anspruch auf Verpflegung: ab einer Arbeitszeit von</translation>
    </message>
    <message>
        <source>Nárok vzniká od nastaveného času vrátane.</source>
        <translation>Der Anspruch entsteht ab der eingestellten Zeit, diese eingeschlossen.</translation>
    </message>
    <message>
        <source>H:mm:ss</source>
        <translation>H:mm:ss</translation>
    </message>
    <message>
        <source>Čas v tvare H:MM:SS</source>
        <translation>Zeit in der Form H:MM:SS</translation>
    </message>
    <message>
        <source>pridať</source>
        <translation>hinzufügen</translation>
    </message>
    <message>
        <source>Počet stravných jednotiek, na ktoré vznikne nárok po odpracovaní zadaného času.</source>
        <translation>Anzahl der Verpflegungseinheiten, auf die nach der angegebenen Arbeitszeit Anspruch besteht.</translation>
    </message>
    <message>
        <source>[stravné jednotky]</source>
        <translation>[Verpflegungseinheiten]</translation>
    </message>
    <message>
        <source>Stravná jednotka môže byť poukážka alebo finančný príspevok podľa želania zamestnanca; typ exportovaný do PaM sa nastavuje v karte zamestnanca.</source>
        <translation>Eine Verpflegungseinheit kann nach Wunsch des Mitarbeiters ein Gutschein oder ein Geldzuschuss sein; die an die Lohnabrechnung exportierte Art wird in der Mitarbeiterkarte eingestellt.</translation>
    </message>
    <message>
        <source>Nárok na ďalše stravné: po odpracovaní</source>
        <translation>Anspruch auf weitere Verpflegung: ab einer Arbeitszeit von</translation>
    </message>
    <message>
        <source>Nepočítať cez víkend</source>
        <translation>Am Wochenende nicht berechnen</translation>
    </message>
    <message>
        <source>Vždy počítať cez voľné dni (víkendy, sviatky)</source>
        <translation>An freien Tagen immer berechnen (Wochenenden, Feiertage)</translation>
    </message>
    <message>
        <source>Ak je zaškrtnuté, stravné sa počíta vo voľných dňoch bez ohľadu na nastavenie stravného v zmene.</source>
        <translation>Wenn angekreuzt, wird die Verpflegung an freien Tagen unabhängig von der Verpflegungseinstellung der Schicht berechnet.</translation>
    </message>
    <message>
        <source>Nadčas (saldo)</source>
        <translation>Überstunden (Saldo)</translation>
    </message>
    <message>
        <source>Nulovať:</source>
        <translation>Nullen:</translation>
    </message>
    <message>
        <source>denný</source>
        <translation>täglich</translation>
    </message>
    <message>
        <source>Hodiny odpracované nad pracovný fond sú nadčas; ak je zaškrtnuté, hodiny odpracované nad fond dňa sa v danom dni nulujú.</source>
        <translation>Über das Arbeitssoll hinaus gearbeitete Stunden sind Überstunden; wenn angekreuzt, werden die über das Tagessoll gearbeiteten Stunden an diesem Tag genullt.</translation>
    </message>
    <message>
        <source>týždenný</source>
        <translation>wöchentlich</translation>
    </message>
    <message>
        <source>"zakázané": skutočné saldo sa prenáša do ďalšieho týždňa; "len kladný": nuluje sa len kladný nadčas, záporné hodiny sa prenášajú do ďalšieho týždňa; "všetko": záporné aj kladné hodiny sa nulujú.</source>
        <translation>"verboten": der tatsächliche Saldo wird in die nächste Woche übertragen; "nur positive": nur positive Überstunden werden genullt, negative Stunden werden in die nächste Woche übertragen; "alle": negative wie positive Stunden werden genullt.</translation>
    </message>
    <message>
        <source>zakázané</source>
        <translation>verboten</translation>
    </message>
    <message>
        <source>len kladný</source>
        <translation>nur positive</translation>
    </message>
    <message>
        <source>všetko</source>
        <translation>alle</translation>
    </message>
    <message>
        <source>mesačný</source>
        <translation>monatlich</translation>
    </message>
    <message>
        <source>Tie isté tri možnosti, s prenosom do ďalšieho mesiaca.</source>
        <translation>Dieselben drei Optionen, mit Übertrag in den nächsten Monat.</translation>
    </message>
    <message>
        <source>kvartálny</source>
        <translation>vierteljährlich</translation>
    </message>
    <message>
        <source>ročný</source>
        <translation>jährlich</translation>
    </message>
    <message>
        <source>Neuznať</source>
        <translation>Nicht anerkennen</translation>
    </message>
    <message>
        <source>menší denný ako</source>
        <translation>täglich weniger als</translation>
    </message>
    <message>
        <source>prvých</source>
        <translation>erste</translation>
    </message>
    <message>
        <source>Nadčas menší ako hodnota sa nuluje.</source>
        <translation>Überstunden unter dem Wert werden genullt.</translation>
    </message>
    <message>
        <source>v dni</source>
        <translation>pro Tag</translation>
    </message>
    <message>
        <source>v týždni</source>
        <translation>pro Woche</translation>
    </message>
    <message>
        <source>a zvyšok (rozdiel)</source>
        <translation>und den Rest (Differenz)</translation>
    </message>
    <message>
        <source>preniesť</source>
        <translation>übertragen</translation>
    </message>
    <message>
        <source>preplatiť</source>
        <translation>auszahlen</translation>
    </message>
    <message>
        <source>Neuznať väčší denný ako</source>
        <translation>Täglich nicht mehr anerkennen als</translation>
    </message>
    <message>
        <source>Nadčas väčší ako hodnota sa skráti na hodnotu.</source>
        <translation>Überstunden über dem Wert werden auf den Wert gekürzt.</translation>
    </message>
    <message>
        <source>Nočná práca</source>
        <translation>Nachtarbeit</translation>
    </message>
    <message>
        <source>Nočná práca sa započíta v dni, v ktorom začala, v dni, v ktorom skončila, alebo sa rozdelí podľa skutočných časov do oboch dní; tak ju zobrazuje mesačný prehľad aj detail dňa.</source>
        <translation>Nachtarbeit wird an dem Tag angerechnet, an dem sie begann, an dem sie endete, oder nach den tatsächlichen Zeiten auf beide Tage aufgeteilt; so zeigen sie auch die Monatsübersicht und das Tagesdetail.</translation>
    </message>
    <message>
        <source>v dni keď bola začatá</source>
        <translation>am Tag des Beginns</translation>
    </message>
    <message>
        <source>v dni keď bola dokončená</source>
        <translation>am Tag des Endes</translation>
    </message>
    <message>
        <source>skutočné rozdelenie</source>
        <translation>tatsächliche Aufteilung</translation>
    </message>
    <message>
        <source>Odpočítať prestávku</source>
        <translation>Pause abziehen</translation>
    </message>
    <message>
        <source>Nechajte zaškrtnuté, ak má zamestnanec počas nočnej práce nárok na prestávku a prestávka sa odpočítava automaticky.</source>
        <translation>Angekreuzt lassen, wenn der Mitarbeiter während der Nachtarbeit Anspruch auf eine Pause hat und die Pause automatisch abgezogen wird.</translation>
    </message>
    <message>
        <source>Nastavenie počítania nočnej zmeny:</source>
        <translation>Einstellung der Nachtschichtberechnung:</translation>
    </message>
    <message>
        <source>Spôsob počítania nočnej práce v zmenách.</source>
        <translation>Art der Berechnung der Nachtarbeit in Schichten.</translation>
    </message>
    <message>
        <source>"bez obmedzenia" počíta nočnú prácu v akejkoľvek zmene odpracovanej v čase od - do; "nepočítať v prvej zmene" ju nepočíta v Zmene 1; "počítať len v nočnej zmene" ju počíta len v zmene, ktorá najlepšie zodpovedá času nočnej práce.</source>
        <translation>"ohne Einschränkung" rechnet Nachtarbeit in jeder Schicht an, die in der Zeit von - bis gearbeitet wurde; "nicht in der ersten Schicht" rechnet sie in Schicht 1 nicht an; "nur in der Nachtschicht" rechnet sie nur in der Schicht an, die der Nachtarbeitszeit am besten entspricht.</translation>
    </message>
    <message>
        <source>bez obmedzenia</source>
        <translation>ohne Einschränkung</translation>
    </message>
    <message>
        <source>nepočítať v prvej zmene</source>
        <translation>nicht in der ersten Schicht</translation>
    </message>
    <message>
        <source>počítať len v nočnej zmene</source>
        <translation>nur in der Nachtschicht</translation>
    </message>
    <message>
        <source>počítať od</source>
        <translation>anrechnen von</translation>
    </message>
    <message>
        <source>Časové okno, v ktorom trvá nočná zmena.</source>
        <translation>Zeitfenster, in dem die Nachtschicht dauert.</translation>
    </message>
    <message>
        <source>do</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>Ignorovať posun času</source>
        <translation>Zeitverschiebung ignorieren</translation>
    </message>
    <message>
        <source>odpracovaný čas presunúť do nasledujúceho dňa</source>
        <translation>Arbeitszeit in den nächsten Tag verschieben</translation>
    </message>
    <message>
        <source>Ak je zaškrtnuté, nočné hodiny sa presunú do riadku nasledujúceho dňa (mesačný prehľad a detail dňa).</source>
        <translation>Wenn angekreuzt, werden die Nachtstunden in die Zeile des nächsten Tages verschoben (Monatsübersicht und Tagesdetail).</translation>
    </message>
    <message>
        <source>Sviatok</source>
        <translation>Feiertag</translation>
    </message>
    <message>
        <source>Sviatok cez týždeň započítať do pracovného fondu</source>
        <translation>Feiertag unter der Woche in das Arbeitssoll einrechnen</translation>
    </message>
    <message>
        <source>Ak je zaškrtnuté, hodiny sviatkov v pracovné dni sa započítajú do pracovného fondu.</source>
        <translation>Wenn angekreuzt, werden die Stunden von Feiertagen an Arbeitstagen in das Arbeitssoll eingerechnet.</translation>
    </message>
    <message>
        <source>Sviatok cez týždeň ako pracovný deň</source>
        <translation>Feiertag unter der Woche als Arbeitstag</translation>
    </message>
    <message>
        <source>príplatok za odpracovaný sviatok</source>
        <translation>Zuschlag für gearbeiteten Feiertag</translation>
    </message>
    <message>
        <source>Sviatok cez víkend započítať do pracovného fondu</source>
        <translation>Feiertag am Wochenende in das Arbeitssoll einrechnen</translation>
    </message>
    <message>
        <source>Ak je zaškrtnuté, hodiny sviatkov cez víkend sa započítajú do pracovného fondu.</source>
        <translation>Wenn angekreuzt, werden die Stunden von Feiertagen am Wochenende in das Arbeitssoll eingerechnet.</translation>
    </message>
    <message>
        <source>Sviatky bez náhrady mzdy</source>
        <translation>Feiertage ohne Lohnersatz</translation>
    </message>
    <message>
        <source>Ak je zaškrtnuté, zamestnanec nemá náhradu mzdy za sviatky v mesiaci; mesačný prehľad potom v riadku "Sviatky" ukáže 0 hodín a v riadku "Odpracované sviatky" skutočne odpracované hodiny.</source>
        <translation>Wenn angekreuzt, erhält der Mitarbeiter keinen Lohnersatz für die Feiertage im Monat; die Monatsübersicht zeigt dann in der Zeile "Feiertage" 0 Stunden und in der Zeile "Gearbeitete Feiertage" die tatsächlich gearbeiteten Stunden.</translation>
    </message>
    <message>
        <source>Dovolenka</source>
        <translation>Urlaub</translation>
    </message>
    <message>
        <source>Minimálne čerpanie</source>
        <translation>Mindestinanspruchnahme</translation>
    </message>
    <message>
        <source>celý deň</source>
        <translation>ganzer Tag</translation>
    </message>
    <message>
        <source>1/2 dňa</source>
        <translation>1/2 Tag</translation>
    </message>
    <message>
        <source>povoliť zvýšené čerpanie (napr. 1,5 dňa)</source>
        <translation>erhöhte Inanspruchnahme erlauben (z. B. 1,5 Tage)</translation>
    </message>
    <message>
        <source>Funkcia je aktívna len pri zapnutom referenčnom fonde.</source>
        <translation>Die Funktion ist nur bei eingeschaltetem Referenzsoll aktiv.</translation>
    </message>
    <message>
        <source>Zvyšok (rozdiel)</source>
        <translation>Rest (Differenz)</translation>
    </message>
    <message>
        <source>prepadne (nulový)</source>
        <translation>verfällt (null)</translation>
    </message>
    <message>
        <source>akceptovať len kladný</source>
        <translation>nur positiven akzeptieren</translation>
    </message>
    <message>
        <source>akceptovať kladný aj záporný</source>
        <translation>positiven und negativen akzeptieren</translation>
    </message>
    <message>
        <source>Odporúčaná kontrola</source>
        <translation>Empfohlene Prüfung</translation>
    </message>
    <message>
        <source>Rozdiel oproti dennému fondu je menej ako</source>
        <translation>Abweichung vom Tagessoll ist kleiner als</translation>
    </message>
    <message>
        <source>Absencia</source>
        <translation>Abwesenheit</translation>
    </message>
    <message>
        <source>Deň sa označí na kontrolu (oranžovo), ak odpracovaný čas zaostane za fondom dňa o viac ako hodnota (pri 1:00 a fonde 7:30 dni pod 6:30).</source>
        <translation>Der Tag wird zur Prüfung markiert (orange), wenn die Arbeitszeit das Tagessoll um mehr als den Wert unterschreitet (bei 1:00 und einem Soll von 7:30 Tage unter 6:30).</translation>
    </message>
    <message>
        <source>alebo viac ako</source>
        <translation>oder größer als</translation>
    </message>
    <message>
        <source>Nadčas</source>
        <translation>Überstunden</translation>
    </message>
    <message>
        <source>Deň sa označí na kontrolu (oranžovo), ak odpracovaný čas prekročí fond dňa o viac ako hodnota (pri 1:00 a fonde 7:30 dni nad 8:30).</source>
        <translation>Der Tag wird zur Prüfung markiert (orange), wenn die Arbeitszeit das Tagessoll um mehr als den Wert überschreitet (bei 1:00 und einem Soll von 7:30 Tage über 8:30).</translation>
    </message>
    <message>
        <source>Neuznané je viac ako</source>
        <translation>Nicht anerkannt ist mehr als</translation>
    </message>
    <message>
        <source>Deň sa označí na kontrolu (oranžovo), ak jeho neuznaný čas prekročí hodnotu.</source>
        <translation>Der Tag wird zur Prüfung markiert (orange), wenn seine nicht anerkannte Zeit den Wert überschreitet.</translation>
    </message>
    <message>
        <source>Odpracovaný čas</source>
        <translation>Arbeitszeit</translation>
    </message>
    <message>
        <source>v dni keď bol časový úsek  začatý</source>
        <translation>am Tag, an dem der Zeitabschnitt  begann</translation>
    </message>
    <message>
        <source>v dni keď bol časový úsek dokončený</source>
        <translation>am Tag, an dem der Zeitabschnitt endete</translation>
    </message>
    <message>
        <source>Príplatkový čas</source>
        <translation>Zuschlagszeit</translation>
    </message>
    <message>
        <source>Počítanie príplatku</source>
        <translation>Zuschlagsberechnung</translation>
    </message>
    <message>
        <source>od</source>
        <translation>von</translation>
    </message>
    <message>
        <source>Odpočítať 1. prestávku</source>
        <translation>1. Pause abziehen</translation>
    </message>
    <message>
        <source>Odpočítať 1. prestávku od príplatkového času</source>
        <translation>1. Pause von der Zuschlagszeit abziehen</translation>
    </message>
    <message>
        <source>Odpočítať 2. prestávku</source>
        <translation>2. Pause abziehen</translation>
    </message>
    <message>
        <source>Odpočítať 2. prestávku od príplatkového času</source>
        <translation>2. Pause von der Zuschlagszeit abziehen</translation>
    </message>
    <message>
        <source>KPČ</source>
        <translation>AZK</translation>
    </message>
    <message>
        <source>povoliť</source>
        <translation>erlauben</translation>
    </message>
    <message>
        <source>limit</source>
        <translation>Limit</translation>
    </message>
    <message>
        <source>9999:99</source>
        <translation>9999:99</translation>
    </message>
    <message>
        <source>0000:00</source>
        <translation>0000:00</translation>
    </message>
    <message>
        <source>po naplnení limitu</source>
        <translation>bei Erreichen des Limits</translation>
    </message>
    <message>
        <source>zrušiť</source>
        <translation>entziehen</translation>
    </message>
    <message>
        <source>Lumera HR</source>
        <translation>Lumera HR</translation>
    </message>
    <message>
        <source>Číslo kalendára:</source>
        <translation>Kalendernummer:</translation>
    </message>
    <message>
        <source>Číslo kalendára, ktorý sa pri importe zamestnanca spojí s touto skupinou.</source>
        <translation>Nummer des Kalenders, der beim Import eines Mitarbeiters mit dieser Gruppe verknüpft wird.</translation>
    </message>
    <message>
        <source>Harmonogram:</source>
        <translation>Dienstplan:</translation>
    </message>
    <message>
        <source>Kód alebo kódy harmonogramu, podľa ktorých sa zamestnanec importovaný z IFS spáruje s touto skupinou; viac kódov sa oddeľuje čiarkou (napr. "SK1,SK2").</source>
        <translation>Dienstplancode(s), nach dem/denen ein aus IFS importierter Mitarbeiter dieser Gruppe zugeordnet wird; mehrere Codes werden durch Kommas getrennt (z. B. "SK1,SK2").</translation>
    </message>
    <message>
        <source>Zmazať</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation>Schließt das Fenster, ohne die Änderungen zu speichern</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation>Speichert die Änderungen und schließt das Fenster</translation>
    </message>
    <message>
        <source>Skupinu sa nepodarilo načítať z databázy, zmeny nie je možné uložiť.
%1</source>
        <translation>Die Gruppe konnte nicht aus der Datenbank geladen werden, die Änderungen können nicht gespeichert werden.
%1</translation>
    </message>
    <message>
        <source>IFS</source>
        <translation>IFS</translation>
    </message>
    <message>
        <source>Kód organizačnej jednotky</source>
        <translation>Code der Organisationseinheit</translation>
    </message>
    <message>
        <source>Kód organizačnej jednotky pre napárovanie zamestnanca so skupinou pri importe z IFS</source>
        <translation>Code der Organisationseinheit zur Zuordnung eines Mitarbeiters zur Gruppe beim Import aus IFS</translation>
    </message>
    <message>
        <source> - kópia</source>
        <translation> - Kopie</translation>
    </message>
    <message>
        <source>Nepodarilo sa zapísať údaje do databázy!
%1</source>
        <translation>Die Daten konnten nicht in die Datenbank geschrieben werden!
%1</translation>
    </message>
    <message>
        <source>Zmazanie skupiny</source>
        <translation>Gruppe löschen</translation>
    </message>
    <message>
        <source>Nieje možné zmazať skupinu ku ktorej sú priradení zamestnanci (%1)!</source>
        <translation>Eine Gruppe, der Mitarbeiter zugeordnet sind, kann nicht gelöscht werden (%1)!</translation>
    </message>
    <message>
        <source>Naozaj si prajete zmazať skupinu?
Táto operácia je nevratná!</source>
        <translation>Möchten Sie die Gruppe wirklich löschen?
Dieser Vorgang kann nicht rückgängig gemacht werden!</translation>
    </message>
    <message>
        <source>Pri mazaní skupiny sa vyskytla chyba!
Pravdepodobne bola skupina použitá pre výpočet dochádzky.</source>
        <translation>Beim Löschen der Gruppe ist ein Fehler aufgetreten!
Die Gruppe wurde wahrscheinlich für die Anwesenheitsberechnung verwendet.</translation>
    </message>
    <message>
        <source>Zatvoriť</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Nadčas je kladný rozdiel oproti fondu pracovného času dňa.</source>
        <translation>Überstunden sind die positive Differenz zum Arbeitszeitfonds des Tages.</translation>
    </message>
    <message>
        <source>Konto Pracovného Času</source>
        <translation>Arbeitszeitkonto</translation>
    </message>
</context>
<context>
    <name>DialogGroupsPlan</name>
    <message>
        <source>Plán priradenia</source>
        <translation>Zuordnungsplan</translation>
    </message>
    <message>
        <source>Od:</source>
        <translation>Von:</translation>
    </message>
    <message>
        <source>M / yyyy</source>
        <translation>M / yyyy</translation>
    </message>
    <message>
        <source>Skupina:</source>
        <translation>Gruppe:</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation>Schließt das Fenster, ohne die Änderungen zu speichern</translation>
    </message>
    <message>
        <source>Potvrdiť</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation>Speichert die Änderungen und schließt das Fenster</translation>
    </message>
    <message>
        <source>Upraviť plán</source>
        <translation>Plan bearbeiten</translation>
    </message>
    <message>
        <source>Pridať plán</source>
        <translation>Plan hinzufügen</translation>
    </message>
</context>
<context>
    <name>DialogHoliday</name>
    <message>
        <source>Sviatok</source>
        <translation>Feiertag</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>identifikačné číslo sviatku</source>
        <translation>Identifikationsnummer des Feiertags</translation>
    </message>
    <message>
        <source>Dátum:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Dátum, na ktorý deň sviatok pripadá</source>
        <translation>Datum, auf das der Feiertag fällt</translation>
    </message>
    <message>
        <source>Názov:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Názov nového sviatku</source>
        <translation>Name des neuen Feiertags</translation>
    </message>
    <message>
        <source>Medzinárodný názov:</source>
        <translation>Internationaler Name:</translation>
    </message>
    <message>
        <source>Lokálny, interný názov, vyplňte iba v prípade potreby</source>
        <translation>Lokaler, interner Name; nur bei Bedarf ausfüllen</translation>
    </message>
    <message>
        <source>Voľný deň:</source>
        <translation>Freier Tag:</translation>
    </message>
    <message>
        <source>Zaškrtnite, ak počas sviatku nikto nepracuje; ak sa pracuje, nechajte nezaškrtnuté.</source>
        <translation>Ankreuzen, wenn am Feiertag niemand arbeitet; wird gearbeitet, nicht ankreuzen.</translation>
    </message>
    <message>
        <source>Región</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Zmazať</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation>Schließt das Fenster, ohne die Änderungen zu speichern</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation>Speichert die Änderungen und schließt das Fenster</translation>
    </message>
    <message>
        <source>Sviatok je už použitý (%1x) vo vypočítanej dochádzke, zmena dátumu sviatku neovplyvní vypočítané dni v dochádzke bez dodatočného prepočtu!

Naozaj si prajete zmeniť dátum sviatku?</source>
        <translation>Der Feiertag wird bereits (%1x) in der berechneten Anwesenheit verwendet; eine Änderung seines Datums wirkt sich ohne Neuberechnung nicht auf die berechneten Tage der Anwesenheit aus!

Möchten Sie das Datum des Feiertags wirklich ändern?</translation>
    </message>
    <message>
        <source>Nieje možné vytvoriť dva sviatky s rovnakým dátumom vrámci jedného regiónu!</source>
        <translation>Innerhalb einer Region können keine zwei Feiertage mit demselben Datum angelegt werden!</translation>
    </message>
    <message>
        <source>Nieje možné vytvoriť dva sviatky s rovnakým dátumom!</source>
        <translation>Es können keine zwei Feiertage mit demselben Datum angelegt werden!</translation>
    </message>
    <message>
        <source>Nepodarilo sa zapísať údaje do databázy!</source>
        <translation>Die Daten konnten nicht in die Datenbank geschrieben werden!</translation>
    </message>
    <message>
        <source>Zmazať sviatok</source>
        <translation>Feiertag löschen</translation>
    </message>
    <message>
        <source>Naozaj si prejete zmazať sviatok '%1'?
Táto operácia je nevratná!</source>
        <translation>Möchten Sie den Feiertag '%1' wirklich löschen?
Dieser Vorgang kann nicht rückgängig gemacht werden!</translation>
    </message>
    <message>
        <source>Zmazanie sviatku</source>
        <translation>Löschen eines Feiertags</translation>
    </message>
    <message>
        <source>Sviatok bol zmazaný</source>
        <translation>Der Feiertag wurde gelöscht</translation>
    </message>
    <message>
        <source>Sviatok nemôže byť zmazaný, pretože je už použitý</source>
        <translation>Der Feiertag kann nicht gelöscht werden, weil er bereits verwendet wird</translation>
    </message>
    <message>
        <source>Sviatok sa nepodarilo zmazať!</source>
        <translation>Der Feiertag konnte nicht gelöscht werden!</translation>
    </message>
</context>
<context>
    <name>DialogImpPeopleLastWarning</name>
    <message>
        <source>Potvrdiť prepísanie existujúcich zamestnancov</source>
        <translation>Überschreiben vorhandener Mitarbeiter bestätigen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body style="background: white;"&gt;&lt;p style="color:#aa0000; font-size:14px;"&gt;&lt;b&gt;Úpravou zamestnancov s existujúcim ID spôsobíte zmeny v dochádzke! &lt;/b&gt;&lt;/p&gt;&lt;p style="color:#aa0000; font-size:14px;"&gt;Na základe zmien uskutočnených pri existujúcich ID zamestnancov (podfarbených žltou) sa automaticky zmenia údaje v dochádzke! (Napríklad prepísaním mena zamestnanca pri existujúcom ID spôsobíte, že sa toto meno zmení aj spätne do existujúcej dochádzky.)&lt;/p&gt;&lt;p style="color:#aa0000; font-size:14px;"&gt;Pre potvrdenie importu, napíšte &amp;quot;IMPORT&amp;quot;:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body style="background: white;"&gt;&lt;p style="color:#aa0000; font-size:14px;"&gt;&lt;b&gt;Das Ändern von Mitarbeitern mit vorhandener ID verändert die Anwesenheit! &lt;/b&gt;&lt;/p&gt;&lt;p style="color:#aa0000; font-size:14px;"&gt;Änderungen an vorhandenen Mitarbeiter-IDs (gelb hinterlegt) ändern automatisch die Anwesenheitsdaten! (Wird z. B. der Name eines Mitarbeiters bei einer vorhandenen ID überschrieben, ändert sich dieser Name auch rückwirkend in der vorhandenen Anwesenheit.)&lt;/p&gt;&lt;p style="color:#aa0000; font-size:14px;"&gt;Zur Bestätigung des Imports geben Sie &amp;quot;IMPORT&amp;quot; ein:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Potvrdiť</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin:0 0 8px 0;&quot;&gt;&lt;span style=&quot;font-family:&apos;helvetica neue&apos;, helvetica, arial, sans-serif; font-size:14px; color:#aa0000; background-color:#ffffff;&quot;&gt;Úpravou zamestnancov s existujúcim ID spôsobíte zmeny v dochádzke!&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin:0 0 8px 0;&quot;&gt;&lt;span style=&quot;font-family:&apos;helvetica neue&apos;, helvetica, arial, sans-serif; font-size:14px; color:#aa0000; background-color:#ffffff;&quot;&gt;Na základe zmien uskutočnených pri existujúcich ID zamestnancov (podfarbených žltou) sa automaticky zmenia údaje v dochádzke! (Napríklad prepísaním mena zamestnanca pri existujúcom ID spôsobíte, že sa toto meno zmení aj spätne do existujúcej dochádzky.)&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin:0 0 8px 0;&quot;&gt;&lt;span style=&quot;font-family:&apos;helvetica neue&apos;, helvetica, arial, sans-serif; font-size:14px; color:#aa0000; background-color:#ffffff;&quot;&gt;Pre potvrdenie importu, napíšte &amp;quot;IMPORT&amp;quot;:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin:0 0 8px 0;&quot;&gt;&lt;span style=&quot;font-family:&apos;helvetica neue&apos;, helvetica, arial, sans-serif; font-size:14px; color:#aa0000; background-color:#ffffff;&quot;&gt;Das Ändern von Mitarbeitern mit vorhandener ID verändert die Anwesenheit!&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin:0 0 8px 0;&quot;&gt;&lt;span style=&quot;font-family:&apos;helvetica neue&apos;, helvetica, arial, sans-serif; font-size:14px; color:#aa0000; background-color:#ffffff;&quot;&gt;Änderungen an vorhandenen Mitarbeiter-IDs (gelb hinterlegt) ändern automatisch die Anwesenheitsdaten! (Wird z. B. der Name eines Mitarbeiters bei einer vorhandenen ID überschrieben, ändert sich dieser Name auch rückwirkend in der vorhandenen Anwesenheit.)&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin:0 0 8px 0;&quot;&gt;&lt;span style=&quot;font-family:&apos;helvetica neue&apos;, helvetica, arial, sans-serif; font-size:14px; color:#aa0000; background-color:#ffffff;&quot;&gt;Zur Bestätigung des Imports geben Sie &amp;quot;IMPORT&amp;quot; ein:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>DialogImportPeople</name>
    <message>
        <source>add</source>
        <translation>add</translation>
    </message>
    <message>
        <source>Import zamestnancov</source>
        <translation>Mitarbeiterimport</translation>
    </message>
    <message>
        <source>Nové skupiny:</source>
        <translation>Neue Gruppen:</translation>
    </message>
    <message>
        <source>Nové strediská:</source>
        <translation>Neue Kostenstellen:</translation>
    </message>
    <message>
        <source>Nové zaradenia:</source>
        <translation>Neue Positionen:</translation>
    </message>
    <message>
        <source>Zamestnanci pre import</source>
        <translation>Zu importierende Mitarbeiter</translation>
    </message>
    <message>
        <source>Info:</source>
        <translation>Info:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Úpravy označených zamestnancov</source>
        <translation>Änderungen der markierten Mitarbeiter</translation>
    </message>
    <message>
        <source>Začiatok pracovného pomeru</source>
        <translation>Beginn des Arbeitsverhältnisses</translation>
    </message>
    <message>
        <source>Nastaviť dátum: </source>
        <translation>Datum: </translation>
    </message>
    <message>
        <source>dd.MM.yyyy</source>
        <translation>dd.MM.yyyy</translation>
    </message>
    <message>
        <source>Potvrdiť</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Koniec pracovného pomeru</source>
        <translation>Ende des Arbeitsverhältnisses</translation>
    </message>
    <message>
        <source>neurčito</source>
        <translation>unbefristet</translation>
    </message>
    <message>
        <source>Nastaviť skupinu</source>
        <translation>Gruppe setzen</translation>
    </message>
    <message>
        <source>Nastaviť stredisko</source>
        <translation>Kostenstelle setzen</translation>
    </message>
    <message>
        <source>Nastaviť zaradenie</source>
        <translation>Position setzen</translation>
    </message>
    <message>
        <source>Nastaviť typ PP</source>
        <translation>Beschäftigungsart setzen</translation>
    </message>
    <message>
        <source>Nastaviť typ Stravnej jednotky</source>
        <translation>Art des Essenszuschusses setzen</translation>
    </message>
    <message>
        <source>Stravné lístky (SL)</source>
        <translation>Essensgutscheine (SL)</translation>
    </message>
    <message>
        <source>Finančný príspevok (FP)</source>
        <translation>Geldzuschuss (FP)</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Importovať</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Označený riadok</source>
        <translation>Markierte Zeile</translation>
    </message>
    <message>
        <source>Upravená položka</source>
        <translation>Geänderte Angabe</translation>
    </message>
    <message>
        <source>Už existujúce ID</source>
        <translation>Bereits vorhandene ID</translation>
    </message>
    <message>
        <source>ID zamestnancov zvýraznené žltou farbou už v zozname zamestnancov existujú! Ak upravíte položky pri existujúcich ID, spôsobí to zmeny v dochádzke. Neprepisujte riadky pri existujúcich zamestnancoch pokiaľ to nie je nevyhnutné!</source>
        <translation>Die gelb hervorgehobenen Mitarbeiter-IDs existieren bereits in der Mitarbeiterliste! Änderungen bei vorhandenen IDs verändern die Anwesenheit. Überschreiben Sie die Zeilen vorhandener Mitarbeiter nur, wenn es unbedingt nötig ist!</translation>
    </message>
    <message>
        <source>Nepodarilo sa vytvoriť: %1</source>
        <translation>Konnte nicht angelegt werden: %1</translation>
    </message>
    <message>
        <source>Zamestnanci s ID: %1 nie sú vám priradení, ich údaje neboli zmenené.</source>
        <translation>Mitarbeiter mit ID: %1 sind Ihnen nicht zugeordnet, ihre Daten wurden nicht geändert.</translation>
    </message>
    <message>
        <source>Titul</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Meno</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Priezvisko</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Titul za</source>
        <translation>Titel nachgestellt</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>ID karty</source>
        <translation>Karten-ID</translation>
    </message>
    <message>
        <source>Stredisko</source>
        <translation>Kostenstelle</translation>
    </message>
    <message>
        <source>Zaradenie</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Typ PP</source>
        <translation>Beschäftigungsart</translation>
    </message>
    <message>
        <source>Zam. Od</source>
        <translation>Besch. ab</translation>
    </message>
    <message>
        <source>Zam. Do</source>
        <translation>Besch. bis</translation>
    </message>
    <message>
        <source>Telefón</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Heslo</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Typ Stravnej jedn.</source>
        <translation>Art der Essenseinheit</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Dvojklikom upravíte jednu bunku, poľami nižšie zmeníte naraz všetky označené riadky.&lt;/p&gt;&lt;p&gt;Kliknutím na hlavičku stĺpca sa riadky preusporiadajú (napr. podľa skupiny alebo strediska).&lt;/p&gt;&lt;p&gt;Riadky označíte so stlačeným Ctrl alebo Shift, všetky naraz cez Ctrl+A alebo ľavý horný roh tabuľky.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ein Doppelklick bearbeitet eine einzelne Zelle; die Felder unten ändern alle markierten Zeilen auf einmal.&lt;/p&gt;&lt;p&gt;Ein Klick auf eine Spaltenüberschrift sortiert die Zeilen neu (zum Beispiel nach Gruppe oder Kostenstelle).&lt;/p&gt;&lt;p&gt;Zeilen markieren Sie bei gedrückter Strg- oder Umschalttaste, alle auf einmal mit Strg+A oder über die linke obere Ecke der Tabelle.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>add</source>
        <translation>add</translation>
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
    <name>DialogMasterGroups</name>
    <message>
        <source>Nadradené skupiny</source>
        <translation>Übergeordnete Gruppen</translation>
    </message>
    <message>
        <source>Pridať</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Zmazať</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Upraviť</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Názov:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Pridať nadradenú skupinu</source>
        <translation>Übergeordnete Gruppe hinzufügen</translation>
    </message>
    <message>
        <source>Pri vytváraní nadradenej skupiny sa vyskytla chyba!</source>
        <translation>Beim Anlegen der übergeordneten Gruppe ist ein Fehler aufgetreten!</translation>
    </message>
    <message>
        <source>Nadradená skupina s rovnakým názvom už existuje!</source>
        <translation>Eine übergeordnete Gruppe mit demselben Namen existiert bereits!</translation>
    </message>
    <message>
        <source>Názov nadradenej skupiny môže mať najviac %1 znakov!</source>
        <translation>Der Name der übergeordneten Gruppe darf höchstens %1 Zeichen haben!</translation>
    </message>
    <message>
        <source>Upraviť nadradenú skupinu</source>
        <translation>Übergeordnete Gruppe bearbeiten</translation>
    </message>
    <message>
        <source>Nadradená skupina nebola upravená!</source>
        <translation>Die übergeordnete Gruppe wurde nicht geändert!</translation>
    </message>
    <message>
        <source>Zmazať nadradenú skupinu</source>
        <translation>Übergeordnete Gruppe löschen</translation>
    </message>
    <message>
        <source>Naozaj si prajete zmazať nadradenú skupinu?
Táto operácia je nevratná!</source>
        <translation>Möchten Sie die übergeordnete Gruppe wirklich löschen?
Dieser Vorgang kann nicht rückgängig gemacht werden!</translation>
    </message>
    <message>
        <source>Nadradená skupina nebola zmazaná!</source>
        <translation>Die übergeordnete Gruppe wurde nicht gelöscht!</translation>
    </message>
</context>
<context>
    <name>DialogMonthlyAtten</name>
    <message>
        <source>Mesačný report dochádzky</source>
        <translation>Monatlicher Anwesenheitsbericht</translation>
    </message>
    <message>
        <source>       Filter</source>
        <translation>       Filter</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Predošlý mesiac</source>
        <translation>Vorheriger Monat</translation>
    </message>
    <message>
        <source>01 / 2016</source>
        <translation>01 / 2016</translation>
    </message>
    <message>
        <source>Ďalší mesiac</source>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <source>Výstupný priečinok a názov súboru</source>
        <translation>Ausgabeordner und Dateiname</translation>
    </message>
    <message>
        <source>Automatické generovanie a posielanie e-mailom (modul Scrivo)</source>
        <translation>Automatische Erstellung und Versand per E-Mail (Modul Scrivo)</translation>
    </message>
    <message>
        <source>Zostava bude vygenerovaná pre všetkých aktívnych zamestnancov každý deň.</source>
        <translation>Der Bericht wird jeden Tag für alle aktiven Mitarbeiter erstellt.</translation>
    </message>
    <message>
        <source>povoliť automatické generovanie</source>
        <translation>automatische Erstellung zulassen</translation>
    </message>
    <message>
        <source>Generovať v čase:</source>
        <translation>Erstellen um:</translation>
    </message>
    <message>
        <source>Odoslať e-mailom na adresy:</source>
        <translation>Per E-Mail senden an:</translation>
    </message>
    <message>
        <source>uložiť nastavenia</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <source>Naposledy automaticky vygenerované:</source>
        <translation>Zuletzt automatisch erstellt:</translation>
    </message>
    <message>
        <source>   Výber ďalších prerušení (okrem: D, L, §, NV, PN, OCR, ktoré sa exportujú vždy)</source>
        <translation>   Weitere Unterbrechungen (außer D, L, §, NV, PN, OCR, die immer exportiert werden)</translation>
    </message>
    <message>
        <source>Nepriradené:</source>
        <translation>Nicht zugeordnet:</translation>
    </message>
    <message>
        <source>Priradené:</source>
        <translation>Zugeordnet:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Dvojklik na prerušenie v tabuľke &amp;quot;Nepriradené&amp;quot; alebo tlačidlo &lt;span style=" font-weight:600;"&gt;&amp;quot;-&amp;gt;&amp;quot;&lt;/span&gt; pridá vybrané prerušenie medzi &amp;quot;Priradené&amp;quot;. Dvojklik alebo tlačidlo &lt;span style=" font-weight:600;"&gt;&amp;quot;&amp;lt;-&amp;quot;&lt;/span&gt; v tabuľke &amp;quot;Priradené&amp;quot; vybrané  prerušenie zmaže.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ein Doppelklick auf eine Unterbrechung in der Tabelle &amp;quot;Nicht zugeordnet&amp;quot; oder die Schaltfläche &lt;span style=" font-weight:600;"&gt;&amp;quot;-&amp;gt;&amp;quot;&lt;/span&gt; fügt die gewählte Unterbrechung zu &amp;quot;Zugeordnet&amp;quot; hinzu. Ein Doppelklick oder die Schaltfläche &lt;span style=" font-weight:600;"&gt;&amp;quot;&amp;lt;-&amp;quot;&lt;/span&gt; in der Tabelle &amp;quot;Zugeordnet&amp;quot; entfernt die gewählte  Unterbrechung.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Vytvoriť report</source>
        <translation>Bericht erstellen</translation>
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
        <source>Nastavenia automatického generovania reportu sa nepodarilo uložiť!</source>
        <translation>Die Einstellungen des automatischen Berichts konnten nicht gespeichert werden!</translation>
    </message>
    <message>
        <source>Nastavenia automatického generovania reportu boli uložené</source>
        <translation>Die Einstellungen des automatischen Berichts wurden gespeichert</translation>
    </message>
    <message>
        <source>Skratka</source>
        <translation>Kürzel</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Priezvisko a meno</source>
        <translation>Nachname und Name</translation>
    </message>
    <message>
        <source>Plánovaný mesačný fond</source>
        <translation>Geplanter Monatsfonds</translation>
    </message>
    <message>
        <source>Dovolenka</source>
        <translation>Urlaub</translation>
    </message>
    <message>
        <source>Lekár</source>
        <translation>Arzt</translation>
    </message>
    <message>
        <source>PN</source>
        <translation>PN</translation>
    </message>
    <message>
        <source>Paragraf</source>
        <translation>Paragraph</translation>
    </message>
    <message>
        <source>OČR</source>
        <translation>Pflege von Angehörigen</translation>
    </message>
    <message>
        <source>NV</source>
        <translation>NV</translation>
    </message>
    <message>
        <source>Nadčas</source>
        <translation>Überstunden</translation>
    </message>
    <message>
        <source>Skutočne odpracované hodiny</source>
        <translation>Tatsächlich gearbeitete Stunden</translation>
    </message>
    <message>
        <source>Rozdiel</source>
        <translation>Differenz</translation>
    </message>
    <message>
        <source>Odpracované hodiny v %</source>
        <translation>Gearbeitete Stunden in %</translation>
    </message>
    <message>
        <source>Navrhnuté prémie</source>
        <translation>Vorgeschlagene Prämie</translation>
    </message>
    <message>
        <source>Výsledné prémie</source>
        <translation>Ergebende Prämie</translation>
    </message>
    <message>
        <source>Sviatok</source>
        <translation>Feiertag</translation>
    </message>
    <message>
        <source>Odpracovaný sviatok</source>
        <translation>Gearbeiteter Feiertag</translation>
    </message>
    <message>
        <source>Príplatkový čas</source>
        <translation>Zuschlagszeit</translation>
    </message>
    <message>
        <source>Sobota</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Nedeľa</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Nočná</source>
        <translation>Nacht</translation>
    </message>
    <message>
        <source>MesReportDochadzky_%1</source>
        <translation>MonatsberichtAnwesenheit_%1</translation>
    </message>
</context>
<context>
    <name>DialogMonthlyKPC</name>
    <message>
        <source>Mesačný report KPČ</source>
        <translation>Monatsbericht Arbeitszeitkonto</translation>
    </message>
    <message>
        <source>       Filter</source>
        <translation>       Filter</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Predošlý mesiac</source>
        <translation>Vorheriger Monat</translation>
    </message>
    <message>
        <source>01 / 2016</source>
        <translation>01 / 2016</translation>
    </message>
    <message>
        <source>Ďalší mesiac</source>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <source>Formát času</source>
        <translation>Zeitformat</translation>
    </message>
    <message>
        <source>text (hh:mm)</source>
        <translation>Text (hh:mm)</translation>
    </message>
    <message>
        <source>numericky desatinné (napr. 7.5)</source>
        <translation>Dezimalzahl (z. B. 7.5)</translation>
    </message>
    <message>
        <source>Výstupný priečinok a názov súboru</source>
        <translation>Ausgabeordner und Dateiname</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Vytvoriť report</source>
        <translation>Bericht erstellen</translation>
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
        <source>OS.CISLO</source>
        <translation>PERSONALNR</translation>
    </message>
    <message>
        <source>MENO</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>SKUPINA</source>
        <translation>GRUPPE</translation>
    </message>
    <message>
        <source>PRENOS</source>
        <translation>ÜBERTRAG</translation>
    </message>
    <message>
        <source>PLNENIE</source>
        <translation>ZUGANG</translation>
    </message>
    <message>
        <source>ČERPANIE</source>
        <translation>ENTNAHME</translation>
    </message>
    <message>
        <source>ROZDIEL</source>
        <translation>DIFFERENZ</translation>
    </message>
    <message>
        <source>STAV V MESIACI</source>
        <translation>STAND IM MONAT</translation>
    </message>
    <message>
        <source>MesacnyReportKPC_%1</source>
        <translation>MonatsberichtAZK_%1</translation>
    </message>
</context>
<context>
    <name>DialogMonthlyOvertime</name>
    <message>
        <source>Mesačný report nadčasov</source>
        <translation>Monatlicher Überstundenbericht</translation>
    </message>
    <message>
        <source>       Filter</source>
        <translation>       Filter</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Predošlý mesiac</source>
        <translation>Vorheriger Monat</translation>
    </message>
    <message>
        <source>01 / 2016</source>
        <translation>01 / 2016</translation>
    </message>
    <message>
        <source>Ďalší mesiac</source>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <source>Formát času</source>
        <translation>Zeitformat</translation>
    </message>
    <message>
        <source>text (hh:mm)</source>
        <translation>Text (hh:mm)</translation>
    </message>
    <message>
        <source>numericky desatinné (napr. 7.5)</source>
        <translation>Dezimalzahl (z. B. 7.5)</translation>
    </message>
    <message>
        <source>Výstupný priečinok a názov súboru</source>
        <translation>Ausgabeordner und Dateiname</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Vytvoriť report</source>
        <translation>Bericht erstellen</translation>
    </message>
    <message>
        <source>Mesačný report nadčasových hodín</source>
        <translation>Monatsbericht der Überstunden</translation>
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
        <source>OS.CISLO</source>
        <translation>PERSONALNR</translation>
    </message>
    <message>
        <source>MENO</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>SKUPINA</source>
        <translation>GRUPPE</translation>
    </message>
    <message>
        <source>SALDO (NADCAS)</source>
        <translation>SALDO (ÜBERSTUNDEN)</translation>
    </message>
    <message>
        <source>PREPL. NADCAS</source>
        <translation>AUSGEZ. ÜBERSTUNDEN</translation>
    </message>
    <message>
        <source>ZRUSENY NADCAS</source>
        <translation>GESTRICHENE ÜBERSTUNDEN</translation>
    </message>
    <message>
        <source>MesacnyReportNadcasov_%1</source>
        <translation>MonatsberichtUeberstunden_%1</translation>
    </message>
</context>
<context>
    <name>DialogMultipleAddEntrance</name>
    <message>
        <source>Hromadný zápis prístupov</source>
        <translation>Sammeleintrag von Zutritten</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Predošlý mesiac</source>
        <translation>Vorheriger Monat</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Ďalší mesiac</source>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <source>Prerušenie</source>
        <translation>Unterbrechung</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>odchod</source>
        <translation>Gehen</translation>
    </message>
    <message>
        <source>príchod</source>
        <translation>Kommen</translation>
    </message>
    <message>
        <source>čas</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>99:99</source>
        <translation>99:99</translation>
    </message>
    <message>
        <source>00:00</source>
        <translation>00:00</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Zavrie okno bez zapísania prerušení</source>
        <translation>Schließt das Fenster, ohne die Unterbrechungen einzutragen</translation>
    </message>
    <message>
        <source>Zapísať</source>
        <translation>Eintragen</translation>
    </message>
    <message>
        <source>Zapíše prerušenie označeným zamestnancom do označených dní</source>
        <translation>Trägt die Unterbrechung für die markierten Mitarbeiter an den markierten Tagen ein</translation>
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
        <source>Naozaj si prajete zapísať prerušenie '%1' označeným zamestancom (%2) v označené dni (%3)?</source>
        <translation>Möchten Sie die Unterbrechung '%1' wirklich für die markierten Mitarbeiter (%2) an den markierten Tagen (%3) eintragen?</translation>
    </message>
    <message>
        <source>Príprava zápisu do databázy zlyhala!</source>
        <translation>Die Vorbereitung des Schreibens in die Datenbank ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Do uzavretých dní sa nezapisuje (%1).</source>
        <translation>In abgeschlossene Tage wird nicht eingetragen (%1).</translation>
    </message>
    <message>
        <source>Pri zápise prístupov sa vyskytli chyby (%1)!</source>
        <translation>Beim Eintragen der Zutritte sind Fehler aufgetreten (%1)!</translation>
    </message>
    <message>
        <source>Označeným zamestnancom je možné zapisovať prístup %1 len cez žiadanky!</source>
        <translation>Der Zutritt %1 kann für die markierten Mitarbeiter nur über Anträge eingetragen werden!</translation>
    </message>
    <message>
        <source>Zápis prístupov (%1) bol úspešne dokončený</source>
        <translation>Das Eintragen der Zutritte (%1) wurde erfolgreich abgeschlossen</translation>
    </message>
    <message>
        <source>Zápis prístupov (%1) bol dokončený, avšak nie všetkým zamestnancom.
Nasledovným zamestnancom je možné zapisovať prístup %2 len cez žiadanky: %3</source>
        <translation>Das Eintragen der Zutritte (%1) wurde abgeschlossen, aber nicht für alle Mitarbeiter.
Für folgende Mitarbeiter kann der Zutritt %2 nur über Anträge eingetragen werden: %3</translation>
    </message>
</context>
<context>
    <name>DialogNote</name>
    <message>
        <source>Upraviť poznámku</source>
        <translation>Notiz bearbeiten</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>background: white;</source>
        <translation>background: white;</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation>Schließt das Fenster, ohne die Änderungen zu speichern</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation>Speichert die Änderungen und schließt das Fenster</translation>
    </message>
</context>
<context>
    <name>DialogOvertime</name>
    <message>
        <source>Správa nadčasu</source>
        <translation>Überstundenverwaltung</translation>
    </message>
    <message>
        <source>Stav</source>
        <translation>Stand</translation>
    </message>
    <message>
        <source>background: #eaeaea; border: 1px solid gray;</source>
        <translation>background: #eaeaea; border: 1px solid gray;</translation>
    </message>
    <message>
        <source>=</source>
        <translation>=</translation>
    </message>
    <message>
        <source>KPČ</source>
        <translation>AZK</translation>
    </message>
    <message>
        <source>Konto pracovného času</source>
        <translation>Arbeitszeitkonto</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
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
        <source>Prenesené</source>
        <translation>Übertragen</translation>
    </message>
    <message>
        <source>Hodnota sa zapíše do stĺpca saldo</source>
        <translation>Der Wert wird in die Spalte Saldo geschrieben</translation>
    </message>
    <message>
        <source>Poznámka k úprave nadčasu:</source>
        <translation>Notiz zur Überstundenänderung:</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation>Schließt das Fenster, ohne die Änderungen zu speichern</translation>
    </message>
    <message>
        <source>Potvrdiť</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation>Speichert die Änderungen und schließt das Fenster</translation>
    </message>
</context>
<context>
    <name>DialogPamSettings</name>
    <message>
        <source>Nastavenia exportu do PaM</source>
        <translation>Einstellungen des Exports an die Lohnabrechnung</translation>
    </message>
    <message>
        <source>Nastavenia</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Priradení zamestnanci</source>
        <translation>Zugeordnete Mitarbeiter</translation>
    </message>
    <message>
        <source>       Filter</source>
        <translation>       Filter</translation>
    </message>
    <message>
        <source>Skupina:</source>
        <translation>Gruppe:</translation>
    </message>
    <message>
        <source>- všetky -</source>
        <translation>- alle -</translation>
    </message>
    <message>
        <source>Nepriradení:</source>
        <translation>Nicht zugeordnet:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Priradení:</source>
        <translation>Zugeordnet:</translation>
    </message>
    <message>
        <source>Aktívny</source>
        <translation>Aktiv</translation>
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
        <source>otvorená</source>
        <translation>offen</translation>
    </message>
    <message>
        <source>skontrolovaná</source>
        <translation>geprüft</translation>
    </message>
    <message>
        <source>schválená</source>
        <translation>genehmigt</translation>
    </message>
    <message>
        <source>zamknutá</source>
        <translation>gesperrt</translation>
    </message>
    <message>
        <source>Priradenie ID prerušení:</source>
        <translation>Zuordnung der Unterbrechungs-IDs:</translation>
    </message>
    <message>
        <source>Prevodná tabuľka odchýliek:</source>
        <translation>Umsetzungstabelle der Abweichungen:</translation>
    </message>
    <message>
        <source>Priečinok pre Export:</source>
        <translation>Exportordner:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Položky, ktoré &lt;span style=" font-weight:600;"&gt;nemajú&lt;/span&gt; priradený kód, nebudú exportované.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Angaben, denen &lt;span style=" font-weight:600;"&gt;kein&lt;/span&gt; Code zugeordnet ist, werden nicht exportiert.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Exportovať tiež stravné lístky do súboru "stravne.xls"</source>
        <translation>Essensgutscheine auch in die Datei "stravne.xls" exportieren</translation>
    </message>
    <message>
        <source> Export do XLS </source>
        <translation> Export als XLS </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Špecifický export do EXCEL XLS.&lt;/p&gt;&lt;p&gt;Prerušenia bez prideleného kódu (prázdne) budú&lt;span style=" font-weight:600;"&gt; ignorované&lt;/span&gt;. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Spezieller Export nach EXCEL XLS.&lt;/p&gt;&lt;p&gt;Unterbrechungen ohne zugeordneten Code (leer) werden&lt;span style=" font-weight:600;"&gt; ignoriert&lt;/span&gt;. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Povoliť</source>
        <translation>Erlauben</translation>
    </message>
    <message>
        <source>Povoliť aj  CSV export</source>
        <translation>Auch CSV-Export erlauben</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Položky, ktoré &lt;span style=" font-weight:600;"&gt;nemajú&lt;/span&gt; priradený žiadny kód, nebudú exportované.&lt;/p&gt;&lt;p&gt;Kód obsahuje 3 položky (var,odmdr,neodr), ktoré sú oddelené čiarkou &amp;quot;,&amp;quot; &lt;span style=" font-weight:600;"&gt;bez medzier&lt;/span&gt;.&lt;/p&gt;&lt;p&gt;Pri nemocenských neprít. je na pozícii kódu &amp;quot;neodr&amp;quot; kód &amp;quot;prndr&amp;quot; - to je však ošetrené v programe, tu sa zadáva ako 3. v poradí.&lt;/p&gt;&lt;p&gt;Potrebné hodnoty týchto kódov sú uvedené v číselníkoch PAM VEMA.&lt;/p&gt;&lt;p&gt;Oddeľovací znak čiarka musí byť aj v prípade, ak sa položka neuvádza, napr. 4,,95 &lt;/p&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Pre neprítomnosti hodnota &amp;quot;var&amp;quot; (podľa číselníka &amp;quot;cvarzad &amp;quot;) : &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;2&lt;/span&gt; - exportuje sa ako celodenná/viacdenná zadaním intervalu dní&lt;/p&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;3&lt;/span&gt; - exportuje sa každý deň zadaním dňa &amp;quot;zac&amp;quot; a uvedením hodín v stĺpci &amp;quot;hodiny&amp;quot;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;4&lt;/span&gt; - špeciálne&lt;span style=" font-weight:600;"&gt; len Dovolenka&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;7&lt;/span&gt; - Nemocenské neprítomnosti&lt;/p&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Odchýlka&lt;/span&gt; (doplnené prerušenie) &lt;span style=" font-weight:600;"&gt;označená kódom 1,X,&lt;/span&gt;  sa bude &lt;span style=" font-weight:600;"&gt;exportovať ako príplatok&lt;/span&gt; (podobne ako nadčas)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Angaben, denen &lt;span style=" font-weight:600;"&gt;kein&lt;/span&gt; Code zugeordnet ist, werden nicht exportiert.&lt;/p&gt;&lt;p&gt;Der Code besteht aus 3 Angaben (var,odmdr,neodr), die durch ein Komma &amp;quot;,&amp;quot; &lt;span style=" font-weight:600;"&gt;ohne Leerzeichen&lt;/span&gt; getrennt sind.&lt;/p&gt;&lt;p&gt;Bei krankheitsbedingten Abwesenheiten steht an der Stelle des Codes &amp;quot;neodr&amp;quot; der Code &amp;quot;prndr&amp;quot; - das behandelt das Programm; hier wird er als 3. Angabe eingegeben.&lt;/p&gt;&lt;p&gt;Die benötigten Werte dieser Codes stehen in den Verzeichnissen von PAM VEMA.&lt;/p&gt;&lt;p&gt;Das trennende Komma muss auch stehen, wenn eine Angabe fehlt, z. B. 4,,95 &lt;/p&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Für Abwesenheiten der Wert &amp;quot;var&amp;quot; (nach dem Verzeichnis &amp;quot;cvarzad&amp;quot;): &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;2&lt;/span&gt; - wird als ganztägige/mehrtägige Abwesenheit mit einem Intervall von Tagen exportiert&lt;/p&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;3&lt;/span&gt; - wird für jeden Tag mit dem Tag &amp;quot;zac&amp;quot; und den Stunden in der Spalte &amp;quot;hodiny&amp;quot; exportiert&lt;/p&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;4&lt;/span&gt; - speziell,&lt;span style=" font-weight:600;"&gt; nur Urlaub&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;7&lt;/span&gt; - Krankheitsbedingte Abwesenheiten&lt;/p&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Eine Abweichung&lt;/span&gt; (ergänzte Unterbrechung) &lt;span style=" font-weight:600;"&gt;mit dem Code 1,X,&lt;/span&gt; wird &lt;span style=" font-weight:600;"&gt;als Zuschlag exportiert&lt;/span&gt; (ähnlich wie Überstunden)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Vlastné prerušenia</source>
        <translation>Eigene Unterbrechungen</translation>
    </message>
    <message>
        <source>Do zoznamu prerušení je možné doplniť: (Menu: Zoznamy -&gt; Prerušenia -&gt; Pridať prerušenie)</source>
        <translation>Die Liste der Unterbrechungen kann ergänzt werden: (Menü: Listen -&gt; Unterbrechungen -&gt; Unterbrechung hinzufügen)</translation>
    </message>
    <message>
        <source>Neprítomnosť</source>
        <translation>Abwesenheit</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Neospravedlnená Absencia</source>
        <translation>Unentschuldigte Abwesenheit</translation>
    </message>
    <message>
        <source>Nepracovný úraz</source>
        <translation>Freizeitunfall</translation>
    </message>
    <message>
        <source>Pracovný úraz</source>
        <translation>Arbeitsunfall</translation>
    </message>
    <message>
        <source>a ďalšie neprítomnosti s kódom 3,,X - kde "X" je kód podľa číselníka Vema</source>
        <translation>und weitere Abwesenheiten mit dem Code 3,,X - wobei "X" der Code nach dem Vema-Verzeichnis ist</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hodnoty sa priradia ako Zaradenie v editácii Zamestnancov.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Die Werte werden bei der Bearbeitung der Mitarbeiter als Position zugeordnet.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Východzia hodnota "cicin" :</source>
        <translation>Standardwert "cicin":</translation>
    </message>
    <message>
        <source>(Ak nie je priradené "Zaradenie")</source>
        <translation>(Wenn keine "Position" zugeordnet ist)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Položky, ktoré &lt;span style=" font-weight:600;"&gt;nemajú&lt;/span&gt; priradený kód, nebudú exportované.&lt;/p&gt;&lt;p&gt;Pre &lt;span style=" font-weight:600;"&gt;správne hodnoty PN a OČR&lt;/span&gt; je nutné  pri týchto prerušeniach aktivovať voľbu &amp;quot;&lt;span style=" font-weight:600;"&gt;pokračuje cez víkend&lt;/span&gt;&amp;quot; v nastavení prerušenia.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Angaben, denen &lt;span style=" font-weight:600;"&gt;kein&lt;/span&gt; Code zugeordnet ist, werden nicht exportiert.&lt;/p&gt;&lt;p&gt;Für &lt;span style=" font-weight:600;"&gt;korrekte Werte bei Krankenstand und Pflege von Angehörigen&lt;/span&gt; muss in den Einstellungen dieser Unterbrechungen die Option &amp;quot;&lt;span style=" font-weight:600;"&gt;läuft über das Wochenende weiter&lt;/span&gt;&amp;quot; aktiviert sein.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Úroveň uzamknutia dochádzky</source>
        <translation>Sperrstufe der Anwesenheit</translation>
    </message>
    <message>
        <source>Alternatívne kódy pre celodenné alebo viacdenné odchýlky:</source>
        <translation>Alternative Codes für ganztägige oder mehrtägige Abweichungen:</translation>
    </message>
    <message>
        <source>Neúplné pracovné dni exportovať v tvare x.5, nie výpočtom (delené fondom). </source>
        <translation>Unvollständige Arbeitstage als x.5 exportieren, nicht als Stunden/Soll. </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ak je zaškrtnuté, bude napr. 2.1 aj 2.9 exportovať ako 2.5&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Wenn angekreuzt, werden z. B. sowohl 2.1 als auch 2.9 als 2.5 exportiert&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Sumarizovať rovnaké časové zložky</source>
        <translation>Gleiche Zeitbestandteile zusammenfassen</translation>
    </message>
    <message>
        <source>Alternatívne kódy:</source>
        <translation>Alternative Codes:</translation>
    </message>
    <message>
        <source>Alternatívny kód</source>
        <translation>Alternativer Code</translation>
    </message>
    <message>
        <source>Tarvo - Nastavenie exportu</source>
        <translation>Tarvo - Exporteinstellungen</translation>
    </message>
    <message>
        <source>Nepodarilo sa načítať tabuľku prerušení!</source>
        <translation>Die Tabelle der Unterbrechungen konnte nicht geladen werden!</translation>
    </message>
    <message>
        <source>Program beží v núdzovom režime - zmeny nie je možné uložiť.</source>
        <translation>Tarvo läuft im Notbetrieb - Änderungen können nicht gespeichert werden.</translation>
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
        <source>Záporné denné saldo (Absencia)</source>
        <translation>Negatives Tagessaldo (Abwesenheit)</translation>
    </message>
    <message>
        <source>Práca v sobotu</source>
        <translation>Arbeit am Samstag</translation>
    </message>
    <message>
        <source>Práca v nedeľu</source>
        <translation>Arbeit am Sonntag</translation>
    </message>
    <message>
        <source>Práca v noci</source>
        <translation>Nachtarbeit</translation>
    </message>
    <message>
        <source>Nadčas 25%</source>
        <translation>Überstunden 25%</translation>
    </message>
    <message>
        <source>Nadčas 0-100% (vikendy)</source>
        <translation>Überstunden 0-100% (Wochenenden)</translation>
    </message>
    <message>
        <source>Práca vo sviatok</source>
        <translation>Arbeit an einem Feiertag</translation>
    </message>
    <message>
        <source>Práca na II. zmene</source>
        <translation>Arbeit in der 2. Schicht</translation>
    </message>
    <message>
        <source>Pohotovosť</source>
        <translation>Bereitschaft</translation>
    </message>
    <message>
        <source>Záporné saldo (Absencia)</source>
        <translation>Negatives Saldo (Abwesenheit)</translation>
    </message>
    <message>
        <source>Nočné - hodiny</source>
        <translation>Nacht - Stunden</translation>
    </message>
    <message>
        <source>Nadčasové hodiny</source>
        <translation>Überstunden</translation>
    </message>
    <message>
        <source>Platené sviatky - hodiny</source>
        <translation>Bezahlte Feiertage - Stunden</translation>
    </message>
    <message>
        <source>Odpracované sviatky - hodiny</source>
        <translation>Gearbeitete Feiertage - Stunden</translation>
    </message>
    <message>
        <source>Príplatky za zmeny - hodiny</source>
        <translation>Schichtzuschläge - Stunden</translation>
    </message>
    <message>
        <source>Nadčas 50%</source>
        <translation>Überstunden 50%</translation>
    </message>
    <message>
        <source>Sviatok</source>
        <translation>Feiertag</translation>
    </message>
    <message>
        <source>Práca na 2. zmene</source>
        <translation>Arbeit in der 2. Schicht</translation>
    </message>
    <message>
        <source>Odpracovaný sviatok</source>
        <translation>Gearbeiteter Feiertag</translation>
    </message>
    <message>
        <source>Odpracovaný čas</source>
        <translation>Arbeitszeit</translation>
    </message>
    <message>
        <source>Stravné lístky</source>
        <translation>Essensgutscheine</translation>
    </message>
    <message>
        <source>Náhrada za sviatok</source>
        <translation>Feiertagsvergütung</translation>
    </message>
    <message>
        <source>PN pokračujúca</source>
        <translation>Fortgesetzter Krankenstand</translation>
    </message>
    <message>
        <source>OČR pokračujúca</source>
        <translation>Fortgesetzte Pflege von Angehörigen</translation>
    </message>
    <message>
        <source>Absencia</source>
        <translation>Abwesenheit</translation>
    </message>
    <message>
        <source>Pohotovosť na prac.</source>
        <translation>Bereitschaft am Arbeitsplatz</translation>
    </message>
    <message>
        <source>Pohotovosť mimo prac.</source>
        <translation>Bereitschaft außerhalb des Arbeitsplatzes</translation>
    </message>
    <message>
        <source>Mzda za nadčas</source>
        <translation>Überstundenlohn</translation>
    </message>
    <message>
        <source>Príplatok za nadčas</source>
        <translation>Überstundenzuschlag</translation>
    </message>
    <message>
        <source>Poobednajší príplatok</source>
        <translation>Nachmittagszuschlag</translation>
    </message>
    <message>
        <source>Pracovná pohotovosť (aktívna)</source>
        <translation>Arbeitsbereitschaft (aktiv)</translation>
    </message>
    <message>
        <source>Nadčas</source>
        <translation>Überstunden</translation>
    </message>
    <message>
        <source>Dovolenka</source>
        <translation>Urlaub</translation>
    </message>
    <message>
        <source>Prekážka na str. pracovníka</source>
        <translation>Arbeitsverhinderung seitens des Mitarbeiters</translation>
    </message>
    <message>
        <source>Prekážka na str. organizácie</source>
        <translation>Arbeitsverhinderung seitens der Organisation</translation>
    </message>
    <message>
        <source>Náhradné voľno</source>
        <translation>Zeitausgleich</translation>
    </message>
    <message>
        <source>Prestoj</source>
        <translation>Stillstand</translation>
    </message>
    <message>
        <source>Neplatené voľno s ZP</source>
        <translation>Unbezahlter Urlaub mit Krankenversicherung</translation>
    </message>
    <message>
        <source>Neospravedlnená absencia</source>
        <translation>Unentschuldigte Abwesenheit</translation>
    </message>
    <message>
        <source>Neplatené voľno bez ZP</source>
        <translation>Unbezahlter Urlaub ohne Krankenversicherung</translation>
    </message>
    <message>
        <source>Nemoc, úraz</source>
        <translation>Krankheit, Unfall</translation>
    </message>
    <message>
        <source>OČR</source>
        <translation>Pflege von Angehörigen</translation>
    </message>
    <message>
        <source>Materská dovolenka</source>
        <translation>Mutterschutz</translation>
    </message>
    <message>
        <source>Ďalšia materská dovolenka</source>
        <translation>Weiterer Mutterschutz</translation>
    </message>
    <message>
        <source>Zvýhodnenie za sobotu 25%</source>
        <translation>Samstagszuschlag 25%</translation>
    </message>
    <message>
        <source>Zvýhodnenie za nedeľu 50%</source>
        <translation>Sonntagszuschlag 50%</translation>
    </message>
    <message>
        <source>Nočný príplatok 30%</source>
        <translation>Nachtzuschlag 30%</translation>
    </message>
    <message>
        <source>Stravenky</source>
        <translation>Essensgutscheine</translation>
    </message>
    <message>
        <source>Neakt. pohotovosť - prac.deň</source>
        <translation>Inakt. Bereitschaft - Arbeitstag</translation>
    </message>
    <message>
        <source>Neakt. pohotovosť - neprac.deň</source>
        <translation>Inakt. Bereitschaft - arbeitsfreier Tag</translation>
    </message>
    <message>
        <source>Dovolenka dni od-do</source>
        <translation>Urlaubstage von-bis</translation>
    </message>
    <message>
        <source>Lekár dni od-do</source>
        <translation>Arzttage von-bis</translation>
    </message>
    <message>
        <source>Lekár doprovod dni od-do</source>
        <translation>Arztbegleitung Tage von-bis</translation>
    </message>
    <message>
        <source>Náhradné voľno nepl. dni od-do</source>
        <translation>Unbezahlter Zeitausgleich Tage von-bis</translation>
    </message>
    <message>
        <source>PN 50%</source>
        <translation>Krankenstand 50%</translation>
    </message>
    <message>
        <source>OČR nad 10 dní</source>
        <translation>Pflege von Angehörigen über 10 Tage</translation>
    </message>
    <message>
        <source>Taloma kód</source>
        <translation>Taloma-Code</translation>
    </message>
    <message>
        <source>Nastavenie exportu  Taloma zlyhalo!</source>
        <translation>Die Einrichtung des Taloma-Exports ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Tessal kód</source>
        <translation>Tessal-Code</translation>
    </message>
    <message>
        <source>Nastavenie exportu Tessal zlyhalo!</source>
        <translation>Die Einrichtung des Tessal-Exports ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>PARVI kód</source>
        <translation>PARVI-Code</translation>
    </message>
    <message>
        <source>Nastavenie exportu PARVI zlyhalo!</source>
        <translation>Die Einrichtung des PARVI-Exports ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>HOUR Human kód</source>
        <translation>HOUR Human-Code</translation>
    </message>
    <message>
        <source>Nastavenie exportu HOUR zlyhalo!</source>
        <translation>Die Einrichtung des HOUR-Exports ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>KLEMTA kód</source>
        <translation>KLEMTA-Code</translation>
    </message>
    <message>
        <source>Nastavenie exportu KLEMTA zlyhalo!</source>
        <translation>Die Einrichtung des KLEMTA-Exports ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Krotel kód</source>
        <translation>Krotel-Code</translation>
    </message>
    <message>
        <source>Nastavenie exportu Krotel zlyhalo!</source>
        <translation>Die Einrichtung des Krotel-Exports ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Money kód</source>
        <translation>Money-Code</translation>
    </message>
    <message>
        <source>Nastavenie exportu Money zlyhalo!</source>
        <translation>Die Einrichtung des Money-Exports ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>VEMA: var,odmdr,neodr kód</source>
        <translation>VEMA: var,odmdr,neodr-Code</translation>
    </message>
    <message>
        <source>Nastavenie exportu Vema zlyhalo!</source>
        <translation>Die Einrichtung des Vema-Exports ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>ABRA kód</source>
        <translation>ABRA-Code</translation>
    </message>
    <message>
        <source>Nastavenie exportu Abra zlyhalo!</source>
        <translation>Die Einrichtung des Abra-Exports ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>CORA GEO kód</source>
        <translation>CORA GEO-Code</translation>
    </message>
    <message>
        <source>Nastavenie exportu Cora zlyhalo!</source>
        <translation>Die Einrichtung des Cora-Exports ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>ZUDIV Software kód</source>
        <translation>ZUDIV Software-Code</translation>
    </message>
    <message>
        <source>Nastavenie exportu ZUDIV Software  zlyhalo!</source>
        <translation>Die Einrichtung des ZUDIV Software-Exports ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>KETLO Software kód</source>
        <translation>KETLO Software-Code</translation>
    </message>
    <message>
        <source>Nastavenie exportu KETLO Software zlyhalo!</source>
        <translation>Die Einrichtung des KETLO Software-Exports ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>KODAS-KIS kód</source>
        <translation>KODAS-KIS-Code</translation>
    </message>
    <message>
        <source>Nastavenie exportu KODAS-KIS  zlyhalo!</source>
        <translation>Die Einrichtung des KODAS-KIS-Exports ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Varnel kód</source>
        <translation>Varnel-Code</translation>
    </message>
    <message>
        <source>Nastavenie exportu Varnel  zlyhalo!</source>
        <translation>Die Einrichtung des Varnel-Exports ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>REROZ kód</source>
        <translation>REROZ-Code</translation>
    </message>
    <message>
        <source>Nastavenie exportu REROZ  zlyhalo!</source>
        <translation>Die Einrichtung des REROZ-Exports ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Nastavenie exportu txt sumár  zlyhalo!</source>
        <translation>Die Einrichtung des Exports der txt-Zusammenfassung ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>OPTIMALsoft kód</source>
        <translation>OPTIMALsoft-Code</translation>
    </message>
    <message>
        <source>Nastavenie exportu OPTIMALsoft zlyhalo!</source>
        <translation>Die Einrichtung des OPTIMALsoft-Exports ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>SAP kód</source>
        <translation>SAP-Code</translation>
    </message>
    <message>
        <source>Nastavenie exportu SAP zlyhalo!</source>
        <translation>Die Einrichtung des SAP-Exports ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>OPTIMALsoft kód 2</source>
        <translation>OPTIMALsoft-Code 2</translation>
    </message>
    <message>
        <source>Nastavenie exportu OPTIMALsoft2 zlyhalo!</source>
        <translation>Die Einrichtung des OPTIMALsoft2-Exports ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>OPTIMALsoft kód 3</source>
        <translation>OPTIMALsoft-Code 3</translation>
    </message>
    <message>
        <source>Nastavenie exportu OPTIMALsoft3 zlyhalo!</source>
        <translation>Die Einrichtung des OPTIMALsoft3-Exports ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Lumera kód</source>
        <translation>Lumera-Code</translation>
    </message>
    <message>
        <source>Nastavenie exportu Lumera zlyhalo!</source>
        <translation>Die Einrichtung des Lumera-Exports ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>VOZOR kód</source>
        <translation>VOZOR-Code</translation>
    </message>
    <message>
        <source>Nastavenie exportu VOZOR zlyhalo!</source>
        <translation>Die Einrichtung des VOZOR-Exports ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>ULVET kód</source>
        <translation>ULVET-Code</translation>
    </message>
    <message>
        <source>Nastavenie exportu ULVET zlyhalo!</source>
        <translation>Die Einrichtung des ULVET-Exports ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>PROLMY kód</source>
        <translation>PROLMY-Code</translation>
    </message>
    <message>
        <source>Nastavenie exportu PROLMY zlyhalo!</source>
        <translation>Die Einrichtung des PROLMY-Exports ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>SPIN kód</source>
        <translation>SPIN-Code</translation>
    </message>
    <message>
        <source>Nastavenie exportu SPIN zlyhalo!</source>
        <translation>Die Einrichtung des SPIN-Exports ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>ID prísl. prerušenia</source>
        <translation>ID der zugehörigen Unterbrechung</translation>
    </message>
    <message>
        <source>Nastavenie exportu PERM3 zlyhalo!</source>
        <translation>Die Einrichtung des PERM3-Exports ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>VESSLA kód</source>
        <translation>VESSLA-Code</translation>
    </message>
    <message>
        <source>Nastavenie exportu  VESSLA zlyhalo!</source>
        <translation>Die Einrichtung des VESSLA-Exports ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>ELALL kód</source>
        <translation>ELALL-Code</translation>
    </message>
    <message>
        <source>Nastavenie exportu  ELALL zlyhalo!</source>
        <translation>Die Einrichtung des ELALL-Exports ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>DATACENTRUM kód</source>
        <translation>DATACENTRUM-Code</translation>
    </message>
    <message>
        <source>Nastavenie exportu  DATACENTRUM zlyhalo!</source>
        <translation>Die Einrichtung des DATACENTRUM-Exports ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>NUGGET kód</source>
        <translation>NUGGET-Code</translation>
    </message>
    <message>
        <source>Nastavenie exportu  NUGGET zlyhalo!</source>
        <translation>Die Einrichtung des NUGGET-Exports ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>KLEMTA W kód</source>
        <translation>KLEMTA W-Code</translation>
    </message>
    <message>
        <source>Nastavenie exportu  KLEMTA W zlyhalo!</source>
        <translation>Die Einrichtung des KLEMTA W-Exports ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>IFS kód</source>
        <translation>IFS-Code</translation>
    </message>
    <message>
        <source>Nastavenie exportu  IFS zlyhalo!</source>
        <translation>Die Einrichtung des IFS-Exports ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Sotrak kód</source>
        <translation>Sotrak-Code</translation>
    </message>
    <message>
        <source>Nastavenie exportu  Sotrak zlyhalo!</source>
        <translation>Die Einrichtung des Sotrak-Exports ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>QI kód</source>
        <translation>QI-Code</translation>
    </message>
    <message>
        <source>Nastavenie exportu  QI zlyhalo!</source>
        <translation>Die Einrichtung des QI-Exports ist fehlgeschlagen!</translation>
    </message>
</context>
<context>
    <name>DialogPamSettingsNew</name>
    <message>
        <source>Nastavenia exportu do PaM</source>
        <translation>Einstellungen des Exports an die Lohnabrechnung</translation>
    </message>
    <message>
        <source>Hlavné nastavenia</source>
        <translation>Haupteinstellungen</translation>
    </message>
    <message>
        <source>Aktívny</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Názov:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Zadajte názov exportu (zobrazovať sa bude len v tabuľke definovaných exportov)</source>
        <translation>Geben Sie den Namen des Exports ein (wird nur in der Tabelle der definierten Exporte angezeigt)</translation>
    </message>
    <message>
        <source>Priečinok pre Export:</source>
        <translation>Exportordner:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Prevodné tabuľky odchýliek:</source>
        <translation>Umsetzungstabellen der Abweichungen:</translation>
    </message>
    <message>
        <source>Vypočítané časové úseky na základe prerušení</source>
        <translation>Aus Unterbrechungen berechnete Zeitabschnitte</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Položky, ktoré &lt;span style=" font-weight:600;"&gt;nemajú&lt;/span&gt; priradený kód, nebudú exportované.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Angaben, denen &lt;span style=" font-weight:600;"&gt;kein&lt;/span&gt; Code zugeordnet ist, werden nicht exportiert.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Uživateľské poznámky k nastaveniam:</source>
        <translation>Benutzernotizen zu den Einstellungen:</translation>
    </message>
    <message>
        <source>Špeciálne nastavenia</source>
        <translation>Sondereinstellungen</translation>
    </message>
    <message>
        <source>Priradení zamestnanci</source>
        <translation>Zugeordnete Mitarbeiter</translation>
    </message>
    <message>
        <source>Exportovať všetkých zamestnancov</source>
        <translation>Alle Mitarbeiter exportieren</translation>
    </message>
    <message>
        <source>všetci zamestnanci</source>
        <translation>alle Mitarbeiter</translation>
    </message>
    <message>
        <source>Exportovaní budú automaticky všetci zamestnanci, ktorí splnia podmienky pre export</source>
        <translation>Alle Mitarbeiter, die die Bedingungen für den Export erfüllen, werden automatisch exportiert</translation>
    </message>
    <message>
        <source>       Filter</source>
        <translation>       Filter</translation>
    </message>
    <message>
        <source>Skupina:</source>
        <translation>Gruppe:</translation>
    </message>
    <message>
        <source>- všetky -</source>
        <translation>- alle -</translation>
    </message>
    <message>
        <source>Zaradenie:</source>
        <translation>Position:</translation>
    </message>
    <message>
        <source>Nepriradení:</source>
        <translation>Nicht zugeordnet:</translation>
    </message>
    <message>
        <source>Priradení:</source>
        <translation>Zugeordnet:</translation>
    </message>
    <message>
        <source>Zmazať</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vráti pôvodné, tzv. &amp;quot;továrenské&amp;quot; nastavenia pluginu.&lt;/p&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Pozor, niektoré priradené kódy položiek nemusia byť aktuálne,&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;všetky užívateľské zmeny v nastavení sa zmažú!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Stellt die ursprünglichen, sogenannten &amp;quot;Werkseinstellungen&amp;quot; des Plug-ins wieder her.&lt;/p&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Achtung, einige zugeordnete Codes sind möglicherweise nicht aktuell,&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;alle Änderungen des Benutzers an den Einstellungen werden gelöscht!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Obnoviť pôvodné nastavenia</source>
        <translation>Ursprüngliche Einstellungen wiederherstellen</translation>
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
        <source>Toto pole vám slúži na</source>
        <translation>Dieses Feld dient zum</translation>
    </message>
    <message>
        <source>zapísanie poznámok o nastaveniach, napríklad dôvod zmeny kódu a podobne.</source>
        <translation>Notieren von Anmerkungen zu den Einstellungen, z. B. den Grund einer Codeänderung u. Ä.</translation>
    </message>
    <message>
        <source>Upraviť nastavenia exportu do PaM</source>
        <translation>Einstellungen des Exports an die Lohnabrechnung bearbeiten</translation>
    </message>
    <message>
        <source>Pridať nastavenia exportu do PaM</source>
        <translation>Einstellungen eines Exports an die Lohnabrechnung hinzufügen</translation>
    </message>
    <message>
        <source>%1 kód</source>
        <translation>%1-Code</translation>
    </message>
    <message>
        <source>Tarvo - Nastavenie exportu</source>
        <translation>Tarvo - Exporteinstellungen</translation>
    </message>
    <message>
        <source>Nepodarilo sa načítať tabuľku prerušení!</source>
        <translation>Die Tabelle der Unterbrechungen konnte nicht geladen werden!</translation>
    </message>
    <message>
        <source>Vyberte adresár pre export</source>
        <translation>Wählen Sie den Ordner für den Export</translation>
    </message>
    <message>
        <source>Zmazaním nenávratne stratíte nastavenia exportu, ak chcete export dočasne prestať používať, stačí ho deaktivovať.
Naozaj si prajete nenávratne zmazať nastavenia exportu?</source>
        <translation>Durch das Löschen gehen die Exporteinstellungen unwiderruflich verloren; wenn Sie den Export vorübergehend nicht verwenden möchten, genügt es, ihn zu deaktivieren.
Möchten Sie die Exporteinstellungen wirklich unwiderruflich löschen?</translation>
    </message>
    <message>
        <source>Zmazaním nenávratne stratíte nastavenia exportu, naozaj si prajete nastavenia zmazať?</source>
        <translation>Durch das Löschen gehen die Exporteinstellungen unwiderruflich verloren; möchten Sie die Einstellungen wirklich löschen?</translation>
    </message>
    <message>
        <source>Vráti všetky pôvodné (výrobné) nastavenia exportu. Pozor, niektoré predvolené priradené kódy položiek potom nemusia byť aktuálne,všetky užívateľské zmeny v nastavení sa zmažú! 

Naozaj si prajete nenávratne zmazať užívateľské nastavenia exportu a obnoviť pôvodné nastavenia?</source>
        <translation>Stellt alle ursprünglichen (Werks-)Einstellungen des Exports wieder her. Achtung, einige standardmäßig zugeordnete Codes sind dann möglicherweise nicht aktuell, alle Änderungen des Benutzers an den Einstellungen werden gelöscht! 

Möchten Sie die Benutzereinstellungen des Exports wirklich unwiderruflich löschen und die ursprünglichen Einstellungen wiederherstellen?</translation>
    </message>
    <message>
        <source>Pôvodné nastavenia budú obnovené po znovu-otvorení (</source>
        <translation>Die ursprünglichen Einstellungen werden nach dem erneuten Öffnen wiederhergestellt (</translation>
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
    <name>DialogPeopleFilter</name>
    <message>
        <source>Vybrať zamestnanca</source>
        <translation>Mitarbeiter auswählen</translation>
    </message>
    <message>
        <source>       Filter</source>
        <translation>       Filter</translation>
    </message>
    <message>
        <source>Hľadať: ID / meno a priezvisko</source>
        <translation>Suche: ID / Vorname und Nachname</translation>
    </message>
    <message>
        <source>Hľadať: ID / meno a priezvisko / skupina / karta</source>
        <translation>Suche: ID / Vorname und Nachname / Gruppe / Karte</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation>Schließt das Fenster, ohne die Änderungen zu speichern</translation>
    </message>
    <message>
        <source>Potvrdiť</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation>Speichert die Änderungen und schließt das Fenster</translation>
    </message>
    <message>
        <source>Meno</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>pamId</source>
        <translation>pamId</translation>
    </message>
</context>
<context>
    <name>DialogPlanExpSetting</name>
    <message>
        <source>Nastavenie exportu plánovania</source>
        <translation>Einstellungen des Planungsexports</translation>
    </message>
    <message>
        <source>Výber stĺpcov</source>
        <translation>Spaltenauswahl</translation>
    </message>
    <message>
        <source>Zamestnanec</source>
        <translation>Mitarbeiter</translation>
    </message>
    <message>
        <source>Stredisko</source>
        <translation>Kostenstelle</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Typ PP</source>
        <translation>Beschäftigungsart</translation>
    </message>
    <message>
        <source>Typ pracovného pomeru</source>
        <translation>Beschäftigungsart</translation>
    </message>
    <message>
        <source>Referenčný fond</source>
        <translation>Referenzsoll</translation>
    </message>
    <message>
        <source>Fond</source>
        <translation>Soll</translation>
    </message>
    <message>
        <source>Plán</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Rozdiel</source>
        <translation>Differenz</translation>
    </message>
    <message>
        <source>Zaradenie</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Tel. číslo</source>
        <translation>Telefonnr.</translation>
    </message>
    <message>
        <source>dni mesiaca</source>
        <translation>Tage des Monats</translation>
    </message>
    <message>
        <source>Exportovať do</source>
        <translation>Exportieren nach</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Exportovať plánovanie do súboru XLS</source>
        <translation>Planung in eine XLS-Datei exportieren</translation>
    </message>
    <message>
        <source>XLS (*.xls);;Všetky súbory (*)</source>
        <translation>XLS (*.xls);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>DialogPrerus</name>
    <message>
        <source>Prerušenie</source>
        <translation>Unterbrechung</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Názov:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Skratka:</source>
        <translation>Kürzel:</translation>
    </message>
    <message>
        <source>Štart:</source>
        <translation>Start:</translation>
    </message>
    <message>
        <source>text začiatku časového úseku</source>
        <translation>Text für den Beginn des Zeitabschnitts</translation>
    </message>
    <message>
        <source>príchod</source>
        <translation>Kommen</translation>
    </message>
    <message>
        <source>Stop:</source>
        <translation>Stopp:</translation>
    </message>
    <message>
        <source>text konca časového úseku</source>
        <translation>Text für das Ende des Zeitabschnitts</translation>
    </message>
    <message>
        <source>odchod</source>
        <translation>Gehen</translation>
    </message>
    <message>
        <source>Farba:</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Farba prerušenia v grafe detailu dňa, zobrazená v hexadecimálnom tvare.</source>
        <translation>Farbe der Unterbrechung im Diagramm des Tagesdetails, hexadezimal dargestellt.</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Váha (poradie v zozname):</source>
        <translation>Gewicht (Reihenfolge in der Liste):</translation>
    </message>
    <message>
        <source>Poradie prerušení v zozname terminálu: najzápornejšia hodnota prvá, najvyššia kladná posledná.</source>
        <translation>Reihenfolge der Unterbrechungen in der Terminalliste: der negativste Wert zuerst, der höchste positive zuletzt.</translation>
    </message>
    <message>
        <source>Celodenné prerušenie trvá:</source>
        <translation>Eine ganztägige Unterbrechung dauert:</translation>
    </message>
    <message>
        <source>podľa pracovného fondu (denný / referenčný)</source>
        <translation>nach dem Arbeitssoll (täglich / Referenz)</translation>
    </message>
    <message>
        <source>podľa pracovnej doby</source>
        <translation>nach der Arbeitszeit</translation>
    </message>
    <message>
        <source>podľla denného fondu (ignorovať referenčný)</source>
        <translation>nach dem Tagessoll (Referenzsoll ignorieren)</translation>
    </message>
    <message>
        <source>Automatický príchod:</source>
        <translation>Automatisches Kommen:</translation>
    </message>
    <message>
        <source>nepočítať automaticky</source>
        <translation>nicht automatisch berechnen</translation>
    </message>
    <message>
        <source>do začiatku pracovnej doby</source>
        <translation>bis zum Beginn der Arbeitszeit</translation>
    </message>
    <message>
        <source>Automatický odchod:</source>
        <translation>Automatisches Gehen:</translation>
    </message>
    <message>
        <source>do konca pracovnej doby</source>
        <translation>bis zum Ende der Arbeitszeit</translation>
    </message>
    <message>
        <source>aby sedelo saldo</source>
        <translation>damit der Saldo stimmt</translation>
    </message>
    <message>
        <source>Zaokrúhlenie trvania:</source>
        <translation>Rundung der Dauer:</translation>
    </message>
    <message>
        <source>bez zaokrúhľovania</source>
        <translation>keine Rundung</translation>
    </message>
    <message>
        <source>minúta</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>5 minút</source>
        <translation>5 Minuten</translation>
    </message>
    <message>
        <source>15 minút</source>
        <translation>15 Minuten</translation>
    </message>
    <message>
        <source>30 minút</source>
        <translation>30 Minuten</translation>
    </message>
    <message>
        <source>hodina</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>Limit dĺžky za deň:</source>
        <translation>Längenlimit pro Tag:</translation>
    </message>
    <message>
        <source>H:mm</source>
        <translation>H:mm</translation>
    </message>
    <message>
        <source>Ak dĺžka časových úsekov typu (sumárne za deň) prekročí limit, deň bude označený na kontrolu. Nulová hodnota znamená bez limitu.</source>
        <translation>Überschreitet die Länge der Zeitabschnitte dieses Typs (pro Tag summiert) das Limit, wird der Tag zur Prüfung markiert. Null bedeutet kein Limit.</translation>
    </message>
    <message>
        <source>Terminály:</source>
        <translation>Terminals:</translation>
    </message>
    <message>
        <source>background: transparent;</source>
        <translation>background: transparent;</translation>
    </message>
    <message>
        <source>Dodatočné spracovanie prerušenia</source>
        <translation>Nachbearbeitung der Unterbrechung</translation>
    </message>
    <message>
        <source>Atribúty:</source>
        <translation>Attribute:</translation>
    </message>
    <message>
        <source>ako práca</source>
        <translation>als Arbeit</translation>
    </message>
    <message>
        <source>Prerušenie sa správa presne ako práca.</source>
        <translation>Die Unterbrechung verhält sich genau wie Arbeit.</translation>
    </message>
    <message>
        <source>počítať do pracovného času</source>
        <translation>in die Arbeitszeit einrechnen</translation>
    </message>
    <message>
        <source>Všetky hodiny ohraničené týmto prerušením sa počítajú do pracovného času (práca, služobná cesta); nezaškrtnuté sa nepočítajú (obed, dovolenka, lekár).</source>
        <translation>Alle von dieser Unterbrechung begrenzten Stunden werden in die Arbeitszeit eingerechnet (Arbeit, Dienstreise); nicht angekreuzt werden sie nicht eingerechnet (Mittag, Urlaub, Arzt).</translation>
    </message>
    <message>
        <source>nárok na obed</source>
        <translation>Anspruch auf Mittagessen</translation>
    </message>
    <message>
        <source>Počas prerušenia má zamestnanec nárok na obed.</source>
        <translation>Während der Unterbrechung hat der Mitarbeiter Anspruch auf Mittagessen.</translation>
    </message>
    <message>
        <source>nárok na stravné</source>
        <translation>Anspruch auf Verpflegung</translation>
    </message>
    <message>
        <source>Počas prerušenia má zamestnanec nárok na stravné podľa podrobných nastavení skupiny a nastavenia stravného v zmene.</source>
        <translation>Während der Unterbrechung hat der Mitarbeiter Anspruch auf Verpflegung gemäß den detaillierten Gruppeneinstellungen und der Verpflegungseinstellung der Schicht.</translation>
    </message>
    <message>
        <source>ignorovať nastavenie stravného v zmene</source>
        <translation>Verpflegungseinstellung der Schicht ignorieren</translation>
    </message>
    <message>
        <source>Nastavenie stravného v zmene sa ignoruje: nárok vznikne aj tam, kde ho zmena nepovoľuje.</source>
        <translation>Die Verpflegungseinstellung der Schicht wird ignoriert: der Anspruch entsteht auch dort, wo die Schicht ihn nicht erlaubt.</translation>
    </message>
    <message>
        <source>pokračuje cez víkend</source>
        <translation>läuft über das Wochenende weiter</translation>
    </message>
    <message>
        <source>Prerušenie pokračuje aj cez víkend.</source>
        <translation>Die Unterbrechung läuft auch über das Wochenende weiter.</translation>
    </message>
    <message>
        <source>nahrádza saldo</source>
        <translation>ersetzt den Saldo</translation>
    </message>
    <message>
        <source>Zamestnanec nepracuje, ale hodiny sa nepočítajú ako chýbajúce, takže nevznikne záporné saldo (dovolenka, lekár).</source>
        <translation>Der Mitarbeiter arbeitet nicht, aber die Stunden werden nicht als fehlend gezählt, sodass kein negativer Saldo entsteht (Urlaub, Arzt).</translation>
    </message>
    <message>
        <source>flexibilný čas</source>
        <translation>flexible Zeit</translation>
    </message>
    <message>
        <source>prítomný na pracovisku</source>
        <translation>am Arbeitsplatz anwesend</translation>
    </message>
    <message>
        <source>Počas prerušenia je zamestnanec vedený ako prítomný na pracovisku</source>
        <translation>Während der Unterbrechung wird der Mitarbeiter als am Arbeitsplatz anwesend geführt</translation>
    </message>
    <message>
        <source>ignorovať v dochádzke</source>
        <translation>in der Anwesenheit ignorieren</translation>
    </message>
    <message>
        <source>Prerušenie sa používa len na evidovanie prístupov, ostatné atribúty sa ignorujú</source>
        <translation>Die Unterbrechung dient nur der Erfassung von Zutritten, die übrigen Attribute werden ignoriert</translation>
    </message>
    <message>
        <source>ignorovať prítomnosť</source>
        <translation>Anwesenheit ignorieren</translation>
    </message>
    <message>
        <source>Ak je atribút aktívny, tak toto prerušenie bude ignorované v zozname prítomných zamestnancov</source>
        <translation>Ist das Attribut aktiv, wird diese Unterbrechung in der Liste der anwesenden Mitarbeiter ignoriert</translation>
    </message>
    <message>
        <source>povolené v žiadankách</source>
        <translation>in Anträgen erlaubt</translation>
    </message>
    <message>
        <source>Prerušenie si zamestnanci môžu žiadať v žiadankách.</source>
        <translation>Die Mitarbeiter können die Unterbrechung in Anträgen beantragen.</translation>
    </message>
    <message>
        <source>typ:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>prerušenie (zapísanie do dochádzky)</source>
        <translation>Unterbrechung (Eintrag in die Anwesenheit)</translation>
    </message>
    <message>
        <source>informovanie o neprítomnosti</source>
        <translation>Abwesenheitsmeldung</translation>
    </message>
    <message>
        <source>dĺžka:</source>
        <translation>Länge:</translation>
    </message>
    <message>
        <source>celý deň</source>
        <translation>ganzer Tag</translation>
    </message>
    <message>
        <source>pol dňa</source>
        <translation>halber Tag</translation>
    </message>
    <message>
        <source>časový rozsah (od HH:MM do HH:MM)</source>
        <translation>Zeitraum (von HH:MM bis HH:MM)</translation>
    </message>
    <message>
        <source>neuznať v pohyblivom čase</source>
        <translation>in der Gleitzeit nicht anerkennen</translation>
    </message>
    <message>
        <source>Ak je atribút aktívny, tak bude neuznaný časový úsek prerušenia počas pohyblivej pracovnej doby (uzná sa iba v prípade pevnej pracovnej doby)</source>
        <translation>Ist das Attribut aktiv, wird der Zeitabschnitt der Unterbrechung während der Gleitzeit nicht anerkannt (nur während der festen Arbeitszeit)</translation>
    </message>
    <message>
        <source>pokračuje v nasledujúcich dňoch</source>
        <translation>läuft an den folgenden Tagen weiter</translation>
    </message>
    <message>
        <source>Ak zamestnanec nezaznamená koniec prerušenia, pokračuje v nasledujúcich pracovných dňoch (lekár, PN, dovolenka, služobná cesta); nezaškrtnuté, nedokončený deň zostane označený na kontrolu. Pokračovanie potrebuje aj automatický odchod „aby sedelo saldo“ alebo „do konca pracovnej doby“.</source>
        <translation>Erfasst der Mitarbeiter das Ende der Unterbrechung nicht, läuft sie an den folgenden Arbeitstagen weiter (Arzt, Krankenstand, Urlaub, Dienstreise); nicht angekreuzt bleibt der unvollständige Tag zur Prüfung markiert. Das Weiterlaufen erfordert auch das automatische Gehen „damit der Saldo stimmt“ oder „bis zum Ende der Arbeitszeit“.</translation>
    </message>
    <message>
        <source>nepokračovať pri neskorom príchode do:</source>
        <translation>bei verspätetem Kommen nicht fortsetzen bis:</translation>
    </message>
    <message>
        <source>Prerušenie nebude pokračovať nasledujúci deň, ak je meškanie oproti pevnej pracovnej dobe do nastaveného počtu minút</source>
        <translation>Die Unterbrechung wird am nächsten Tag nicht fortgesetzt, wenn die Verspätung gegenüber der festen Arbeitszeit innerhalb der eingestellten Minuten liegt</translation>
    </message>
    <message>
        <source>min.</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Zamknuté</source>
        <translation>Gesperrt</translation>
    </message>
    <message>
        <source>Základné prerušenie: jeho atribúty silne ovplyvňujú výpočet dochádzky.</source>
        <translation>Grundunterbrechung: ihre Attribute beeinflussen die Anwesenheitsberechnung stark.</translation>
    </message>
    <message>
        <source>Zmazať</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation>Schließt das Fenster, ohne die Änderungen zu speichern</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation>Speichert die Änderungen und schließt das Fenster</translation>
    </message>
    <message>
        <source>Upraviť prerušenie</source>
        <translation>Unterbrechung bearbeiten</translation>
    </message>
    <message>
        <source>Prerušenie sa nepodarilo načítať z databázy!</source>
        <translation>Die Unterbrechung konnte nicht aus der Datenbank geladen werden!</translation>
    </message>
    <message>
        <source> - kópia</source>
        <translation> - Kopie</translation>
    </message>
    <message>
        <source>Prerušenie nie je možné pridať - rovnaké prerušenie už existuje!
(ID, aj skratka musia byť jedinečné)</source>
        <translation>Die Unterbrechung kann nicht hinzugefügt werden - dieselbe Unterbrechung existiert bereits!
(ID und Kürzel müssen eindeutig sein)</translation>
    </message>
    <message>
        <source>ID prerušenia musí byť číslo od 1 do 999.</source>
        <translation>Die ID der Unterbrechung muss eine Zahl von 1 bis 999 sein.</translation>
    </message>
    <message>
        <source>Nepodarilo sa zapísať údaje do databázy!</source>
        <translation>Die Daten konnten nicht in die Datenbank geschrieben werden!</translation>
    </message>
    <message>
        <source>Zmazanie prerušenia</source>
        <translation>Löschen einer Unterbrechung</translation>
    </message>
    <message>
        <source>Prerušenie bolo zmazané</source>
        <translation>Die Unterbrechung wurde gelöscht</translation>
    </message>
    <message>
        <source>Prerušenie nemôže byť zmazané, pretože je už použité</source>
        <translation>Die Unterbrechung kann nicht gelöscht werden, weil sie bereits verwendet wird</translation>
    </message>
    <message>
        <source>Prerušenie nemôže byť zmazané, pretože sa naň odkazujú žiadanky, fondy alebo pravidlá dodatočného spracovania.</source>
        <translation>Die Unterbrechung kann nicht gelöscht werden, weil Anträge, Zeitkonten oder Nachbearbeitungsregeln auf sie verweisen.</translation>
    </message>
    <message>
        <source>Vybrať farbu</source>
        <translation>Farbe wählen</translation>
    </message>
    <message>
        <source>Dodatočné spracovanie prerušenia [%1]</source>
        <translation>Nachbearbeitung der Unterbrechung [%1]</translation>
    </message>
</context>
<context>
    <name>DialogReadPP</name>
    <message>
        <source>Dodatočné spracovanie prerušení</source>
        <translation>Nachbearbeitung von Unterbrechungen</translation>
    </message>
    <message>
        <source>Názov: </source>
        <translation>Name: </translation>
    </message>
    <message>
        <source>Podmienky použitia</source>
        <translation>Anwendungsbedingungen</translation>
    </message>
    <message>
        <source>Voľný deň</source>
        <translation>Freier Tag</translation>
    </message>
    <message>
        <source>Čas </source>
        <translation>Zeit </translation>
    </message>
    <message>
        <source>je:</source>
        <translation>ist:</translation>
    </message>
    <message>
        <source>od</source>
        <translation>von</translation>
    </message>
    <message>
        <source>99:99</source>
        <translation>99:99</translation>
    </message>
    <message>
        <source>00:00</source>
        <translation>00:00</translation>
    </message>
    <message>
        <source>do</source>
        <translation>bis</translation>
    </message>
    <message>
        <source> Uznať </source>
        <translation> Anerkennen </translation>
    </message>
    <message>
        <source>Dĺžka trvania prerušenia:</source>
        <translation>Dauer der Unterbrechung:</translation>
    </message>
    <message>
        <source>Relatívne od prístupu zapíše dĺžku prerušenia v zadanej dĺžke</source>
        <translation>Schreibt die Unterbrechung in der angegebenen Länge relativ zum Zutritt</translation>
    </message>
    <message>
        <source>Pokračovať prerušením:</source>
        <translation>Mit der Unterbrechung fortsetzen:</translation>
    </message>
    <message>
        <source>Zmazať</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation>Schließt das Fenster, ohne die Änderungen zu speichern</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation>Speichert die Änderungen und schließt das Fenster</translation>
    </message>
    <message>
        <source>- žiadne -</source>
        <translation>- keine -</translation>
    </message>
    <message>
        <source>Upraviť dodatočné spracovanie</source>
        <translation>Nachbearbeitung bearbeiten</translation>
    </message>
    <message>
        <source>Pridať dodatočné spracovanie</source>
        <translation>Nachbearbeitung hinzufügen</translation>
    </message>
    <message>
        <source>Dodatočné spracovanie nebolo upravené!</source>
        <translation>Die Nachbearbeitung wurde nicht geändert!</translation>
    </message>
    <message>
        <source>Dodatočné spracovanie nebolo vytvorené!</source>
        <translation>Die Nachbearbeitung wurde nicht angelegt!</translation>
    </message>
    <message>
        <source>Zmazať dodatočné spracovanie</source>
        <translation>Nachbearbeitung löschen</translation>
    </message>
    <message>
        <source>Naozaj si prajete zmazať dodatočné spracovanie?</source>
        <translation>Möchten Sie die Nachbearbeitung wirklich löschen?</translation>
    </message>
    <message>
        <source>Dodatočné spracovanie nebolo zmazané!</source>
        <translation>Die Nachbearbeitung wurde nicht gelöscht!</translation>
    </message>
</context>
<context>
    <name>DialogReadiness</name>
    <message>
        <source>Pohotovosť</source>
        <translation>Bereitschaft</translation>
    </message>
    <message>
        <source>Začiatok:</source>
        <translation>Beginn:</translation>
    </message>
    <message>
        <source>99:99</source>
        <translation>99:99</translation>
    </message>
    <message>
        <source>00:00</source>
        <translation>00:00</translation>
    </message>
    <message>
        <source>Koniec:</source>
        <translation>Ende:</translation>
    </message>
    <message>
        <source>Trvanie:</source>
        <translation>Dauer:</translation>
    </message>
    <message>
        <source>Trvanie sa vypočíta zo zadaných časov</source>
        <translation>Die Dauer wird aus den eingegebenen Zeiten berechnet</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation>Schließt das Fenster, ohne die Änderungen zu speichern</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation>Speichert die Änderungen und schließt das Fenster</translation>
    </message>
</context>
<context>
    <name>DialogRealOperation</name>
    <message>
        <source>Nastaviť začiatok ostrej prevádzky</source>
        <translation>Beginn des Echtbetriebs festlegen</translation>
    </message>
    <message>
        <source>Nastavenie začiatku ostrej prevádzky zmaže vypočítanú dochádzku aj všetky prístupy z terminálov do tohto dátumu!

Táto operácia je nevratná!</source>
        <translation>Das Festlegen des Beginns des Echtbetriebs löscht die berechnete Anwesenheit und alle Zutritte von Terminals bis zu diesem Datum!

Dieser Vorgang kann nicht rückgängig gemacht werden!</translation>
    </message>
    <message>
        <source>Začiatok ostrej prevádzky nastaviť od:</source>
        <translation>Echtbetrieb beginnen ab:</translation>
    </message>
    <message>
        <source>Pre potvrdenie zmazania dát, napíšte "GYUQDW VWGF":</source>
        <translation>Zur Bestätigung des Löschens der Daten geben Sie "GYUQDW VWGF" ein:</translation>
    </message>
    <message>
        <source>GYUQDW VWGF</source>
        <translation>GYUQDW VWGF</translation>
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
</context>
<context>
    <name>DialogRegions</name>
    <message>
        <source>Regióny</source>
        <translation>Regionen</translation>
    </message>
    <message>
        <source>Pridať</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Upraviť</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Zmazať</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Nový región</source>
        <translation>Neue Region</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Región so zadaným názvom už existuje!
Názov regiónu musí byť jedinečný!</source>
        <translation>Eine Region mit diesem Namen existiert bereits!
Der Name der Region muss eindeutig sein!</translation>
    </message>
    <message>
        <source>Nový región sa nepodarilo vytvoriť!</source>
        <translation>Die neue Region konnte nicht angelegt werden!</translation>
    </message>
    <message>
        <source>Upraviť región</source>
        <translation>Region bearbeiten</translation>
    </message>
    <message>
        <source>Región sa nepodarilo upraviť!</source>
        <translation>Die Region konnte nicht geändert werden!</translation>
    </message>
    <message>
        <source>Zmazať región</source>
        <translation>Region löschen</translation>
    </message>
    <message>
        <source>Naozaj si prejete zmazať región '%1'?
Táto operácia je nevratná!</source>
        <translation>Möchten Sie die Region '%1' wirklich löschen?
Dieser Vorgang kann nicht rückgängig gemacht werden!</translation>
    </message>
    <message>
        <source>Región je použitý a nemôže byť zmazaný!</source>
        <translation>Die Region wird verwendet und kann nicht gelöscht werden!</translation>
    </message>
    <message>
        <source>Región sa nepodarilo zmazať!</source>
        <translation>Die Region konnte nicht gelöscht werden!</translation>
    </message>
</context>
<context>
    <name>DialogRequest</name>
    <message>
        <source>Vytvoriť žiadanku</source>
        <translation>Antrag anlegen</translation>
    </message>
    <message>
        <source>add</source>
        <translation>hinzufügen</translation>
    </message>
    <message>
        <source>Stav</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Filtrovať podľa stavu</source>
        <translation>Nach Status filtern</translation>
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
        <source>Zamietnutá</source>
        <translation>Abgelehnt</translation>
    </message>
    <message>
        <source>Stornovaná</source>
        <translation>Storniert</translation>
    </message>
    <message>
        <source>Zamestnanec</source>
        <translation>Mitarbeiter</translation>
    </message>
    <message>
        <source>Prerušenie</source>
        <translation>Unterbrechung</translation>
    </message>
    <message>
        <source>Časový úsek</source>
        <translation>Zeitabschnitt</translation>
    </message>
    <message>
        <source>Dátum od - do</source>
        <translation>Datum von - bis</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Deň</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Zmena</source>
        <translation>Schicht</translation>
    </message>
    <message>
        <source>Časť zmeny</source>
        <translation>Teil der Schicht</translation>
    </message>
    <message>
        <source>prvá polovica</source>
        <translation>erste Hälfte</translation>
    </message>
    <message>
        <source>druhá polovica</source>
        <translation>zweite Hälfte</translation>
    </message>
    <message>
        <source>Čas od-do</source>
        <translation>Zeit von-bis</translation>
    </message>
    <message>
        <source>Poznámka</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Zostatok fondu:</source>
        <translation>Kontostand:</translation>
    </message>
    <message>
        <source>ZOstatok fondu k 31.12. aktuálneho roku</source>
        <translation>Kontostand zum 31.12. des laufenden Jahres</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Uzavrel</source>
        <translation>Abgeschlossen von</translation>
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
        <source>Vytvoriť</source>
        <translation>Anlegen</translation>
    </message>
    <message>
        <source>celý deň</source>
        <translation>ganzer Tag</translation>
    </message>
    <message>
        <source>pol dňa</source>
        <translation>halber Tag</translation>
    </message>
    <message>
        <source>časový úsek</source>
        <translation>Zeitabschnitt</translation>
    </message>
    <message>
        <source>Upraviť žiadanku</source>
        <translation>Antrag bearbeiten</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Detail žiadanky</source>
        <translation>Antragsdetail</translation>
    </message>
    <message>
        <source>Zavrieť</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Kedy</source>
        <translation>Wann</translation>
    </message>
    <message>
        <source>'Zamestnanec', 'Prerušenie' a 'Dátum' sú povinné údaje!</source>
        <translation>'Mitarbeiter', 'Unterbrechung' und 'Datum' sind Pflichtangaben!</translation>
    </message>
    <message>
        <source>'Dátum - do' nemôže byť menší ako 'Dátum - od'!</source>
        <translation>'Datum - bis' darf nicht vor 'Datum - von' liegen!</translation>
    </message>
    <message>
        <source>bez fondu</source>
        <translation>kein Zeitkonto</translation>
    </message>
    <message>
        <source>Zamestnanec nemá v tento deň zmenu, pol dňa sa nedá určiť.</source>
        <translation>Der Mitarbeiter hat an diesem Tag keine Schicht, der halbe Tag lässt sich nicht bestimmen.</translation>
    </message>
    <message>
        <source>%1 – %2: %3 zmeny %4 – %5 (typ prerušenia: „Celodenné prerušenie trvá“ podľa pracovnej doby).</source>
        <translation>%1 – %2: %3 der Schicht %4 – %5 (Unterbrechungstyp: „Eine ganztägige Unterbrechung dauert“ nach der Arbeitszeit).</translation>
    </message>
    <message>
        <source>referenčného fondu skupiny</source>
        <translation>dem Referenzfonds der Gruppe</translation>
    </message>
    <message>
        <source>denného fondu zmeny</source>
        <translation>dem Tagesfonds der Schicht</translation>
    </message>
    <message>
        <source>%1 – %2: %3 z celodenného prerušenia %4 – %5, ktoré trvá %6 podľa %7 a leží v strede zmeny %8 – %9 (typ prerušenia: „Celodenné prerušenie trvá“).</source>
        <translation>%1 – %2: %3 der ganztägigen Unterbrechung %4 – %5, die %6 nach %7 dauert und in der Mitte der Schicht %8 – %9 liegt (Unterbrechungstyp: „Eine ganztägige Unterbrechung dauert“).</translation>
    </message>
    <message>
        <source>„%1“ nie je pre toto prerušenie v žiadankách povolené: v nastaveniach Prerušenia má pri „povolené v žiadankách“ dĺžku „%2“.</source>
        <translation>„%1“ ist für diese Unterbrechung in Anträgen nicht erlaubt: in den Einstellungen Unterbrechungen hat sie bei „in Anträgen erlaubt“ die Länge „%2“.</translation>
    </message>
    <message>
        <source>Dĺžky, ktoré si možno žiadať, určuje pri type prerušenia nastavenie „povolené v žiadankách“ – „dĺžka:“ (Nastavenia → Prerušenia).</source>
        <translation>Welche Längen beantragt werden können, legt beim Unterbrechungstyp die Einstellung „in Anträgen erlaubt“ – „Länge:“ fest (Einstellungen → Unterbrechungen).</translation>
    </message>
    <message>
        <source>nezobrazuje sa</source>
        <translation>wird nicht angezeigt</translation>
    </message>
    <message>
        <source>Fond tohto prerušenia nemá zaškrtnuté „Info o zostatku“ (okno Fondy): jeho zostatok sa preto nezobrazuje.</source>
        <translation>Beim Zeitkonto dieser Unterbrechung ist „Info zum Restbestand“ nicht angehakt (Fenster Zeitkonten), daher wird sein Stand nicht angezeigt.</translation>
    </message>
    <message>
        <source>Zamestnanec nemá pre toto prerušenie fond.</source>
        <translation>Der Mitarbeiter hat für diese Unterbrechung kein Zeitkonto.</translation>
    </message>
</context>
<context>
    <name>DialogSection</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>názov sekcie (min. 3 znaky)</source>
        <translation>Bereichsname (mind. 3 Zeichen)</translation>
    </message>
    <message>
        <source>Popis / poznámka</source>
        <translation>Beschreibung / Notiz</translation>
    </message>
    <message>
        <source>Farba</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Vybrať farbu</source>
        <translation>Farbe wählen</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation>Schließt das Fenster, ohne die Änderungen zu speichern</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation>Speichert die Änderungen und schließt das Fenster</translation>
    </message>
    <message>
        <source>Upraviť sekciu</source>
        <translation>Bereich bearbeiten</translation>
    </message>
    <message>
        <source>Vytvoriť sekciu</source>
        <translation>Bereich anlegen</translation>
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
        <source>Po kliknutí na pokračovať sa...</source>
        <translation>Nach einem Klick auf Weiter...</translation>
    </message>
    <message>
        <source>Varovanie</source>
        <translation>Warnung</translation>
    </message>
</context>
<context>
    <name>DialogSendTestEmail</name>
    <message>
        <source>Poslať testovací e-mail</source>
        <translation>Test-E-Mail senden</translation>
    </message>
    <message>
        <source>Testovací e-mail bude vytvorený v tabuľke e-mailov a bude odoslaný prostredníctvom Virto služby do 10 sekúnd od vytvorenia.</source>
        <translation>Die Test-E-Mail wird in der E-Mail-Tabelle angelegt und vom Dienst Virto innerhalb von 10 Sekunden gesendet.</translation>
    </message>
    <message>
        <source>Odosielateľ</source>
        <translation>Absender</translation>
    </message>
    <message>
        <source>Príjemca</source>
        <translation>Empfänger</translation>
    </message>
    <message>
        <source>Predmet</source>
        <translation>Betreff</translation>
    </message>
    <message>
        <source>Testovací e-mail</source>
        <translation>Test-E-Mail</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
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
        <source>E-mail nebol vytvorený!</source>
        <translation>Die E-Mail wurde nicht angelegt!</translation>
    </message>
    <message>
        <source>E-mail bol zaradený do fronty na odoslanie pod ID %1</source>
        <translation>Die E-Mail wurde unter der ID %1 in die Warteschlange gestellt</translation>
    </message>
</context>
<context>
    <name>DialogSettingsPlanCheck</name>
    <message>
        <source>Nastavenia kontroly plánovania</source>
        <translation>Einstellungen der Planungsprüfung</translation>
    </message>
    <message>
        <source>Režim kontroly:</source>
        <translation>Prüfmodus:</translation>
    </message>
    <message>
        <source>bez kontroly</source>
        <translation>keine Prüfung</translation>
    </message>
    <message>
        <source>Informačný</source>
        <translation>Informativ</translation>
    </message>
    <message>
        <source>Striktný</source>
        <translation>Streng</translation>
    </message>
    <message>
        <source>Nastavenie zobrazenia dát v režime kontroly</source>
        <translation>Datenanzeige im Prüfmodus</translation>
    </message>
    <message>
        <source>Počet dní z predošlého mesiaca:</source>
        <translation>Tage aus dem vorherigen Monat:</translation>
    </message>
    <message>
        <source>Počet dní z nasledujúceho mesiaca:</source>
        <translation>Tage aus dem nächsten Monat:</translation>
    </message>
    <message>
        <source>Nastavenie limitov kontroly</source>
        <translation>Prüfgrenzen</translation>
    </message>
    <message>
        <source>Počet dní nepretržitého odpočinku v týždni:</source>
        <translation>Tage ununterbrochener Ruhe pro Woche:</translation>
    </message>
    <message>
        <source>Počet hodín prestávky medzi zmenami:</source>
        <translation>Ruhestunden zwischen Schichten:</translation>
    </message>
    <message>
        <source>kontrola prestávky podľa:</source>
        <translation>Ruhezeit prüfen nach:</translation>
    </message>
    <message>
        <source>pevnej pracovnej doby</source>
        <translation>fester Arbeitszeit</translation>
    </message>
    <message>
        <source>pohyblivej pracovnej doby</source>
        <translation>Gleitzeit</translation>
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
        <source>Počet dní nepretržitého odpočinku vrámci týždňa (maximálne %1 za sebov idúcich pracovných dní)</source>
        <translation>Tage ununterbrochener Ruhe innerhalb einer Woche (höchstens %1 aufeinanderfolgende Arbeitstage)</translation>
    </message>
    <message>
        <source>Počet dní nepretržitého odpočinku vrámci týždňa (kontrola deaktivovaná)</source>
        <translation>Tage ununterbrochener Ruhe innerhalb einer Woche (Prüfung ausgeschaltet)</translation>
    </message>
</context>
<context>
    <name>DialogSettingsPlanView</name>
    <message>
        <source>Nastavenia zobrazenia</source>
        <translation>Anzeigeeinstellungen</translation>
    </message>
    <message>
        <source>Zobrazenie stĺpcov</source>
        <translation>Spaltenanzeige</translation>
    </message>
    <message>
        <source>Stredisko</source>
        <translation>Kostenstelle</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Sekcie</source>
        <translation>Bereiche</translation>
    </message>
    <message>
        <source>Typ PP</source>
        <translation>Beschäftigungsart</translation>
    </message>
    <message>
        <source>Typ pracovného pomeru</source>
        <translation>Beschäftigungsart</translation>
    </message>
    <message>
        <source>Ref. Fond</source>
        <translation>Ref.-Soll</translation>
    </message>
    <message>
        <source>Referenčný fond</source>
        <translation>Referenzsoll</translation>
    </message>
    <message>
        <source>Fond</source>
        <translation>Soll</translation>
    </message>
    <message>
        <source>Plán</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Rozdiel</source>
        <translation>Differenz</translation>
    </message>
    <message>
        <source>Režim zobrazenia dní:</source>
        <translation>Tagesanzeige:</translation>
    </message>
    <message>
        <source>kompaktný</source>
        <translation>kompakt</translation>
    </message>
    <message>
        <source>časový interval</source>
        <translation>Zeitintervall</translation>
    </message>
    <message>
        <source>graf</source>
        <translation>Diagramm</translation>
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
</context>
<context>
    <name>DialogSumInt</name>
    <message>
        <source>Nastavenie sumáru podľa prerušení</source>
        <translation>Einstellungen der Unterbrechungssumme</translation>
    </message>
    <message>
        <source>Nastavenie sumáru prerušení</source>
        <translation>Einstellungen der Unterbrechungssumme</translation>
    </message>
    <message>
        <source>  Výber prerušení </source>
        <translation>  Auswahl der Unterbrechungen </translation>
    </message>
    <message>
        <source>Nepriradené:</source>
        <translation>Nicht zugeordnet:</translation>
    </message>
    <message>
        <source>Priradené:</source>
        <translation>Zugeordnet:</translation>
    </message>
    <message>
        <source>Exportovať aj odpracovaný čas</source>
        <translation>Auch die Arbeitszeit exportieren</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Dvojklik na prerušenie v tabuľke &amp;quot;Nepriradené&amp;quot; alebo tlačidlo &lt;span style=" font-weight:600;"&gt;&amp;quot;-&amp;gt;&amp;quot;&lt;/span&gt; pridá vybrané prerušenie medzi &amp;quot;Priradené&amp;quot;. Dvojklik alebo tlačidlo &lt;span style=" font-weight:600;"&gt;&amp;quot;&amp;lt;-&amp;quot;&lt;/span&gt; v tabuľke &amp;quot;Priradené&amp;quot; vybrané  prerušenie zmaže.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ein Doppelklick auf eine Unterbrechung in der Tabelle &amp;quot;Nicht zugeordnet&amp;quot; oder die Schaltfläche &lt;span style=" font-weight:600;"&gt;&amp;quot;-&amp;gt;&amp;quot;&lt;/span&gt; fügt die gewählte Unterbrechung zu &amp;quot;Zugeordnet&amp;quot; hinzu. Ein Doppelklick oder die Schaltfläche &lt;span style=" font-weight:600;"&gt;&amp;quot;&amp;lt;-&amp;quot;&lt;/span&gt; in der Tabelle &amp;quot;Zugeordnet&amp;quot; entfernt die gewählte  Unterbrechung.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>DialogSumRepMN</name>
    <message>
        <source>Nastavenie sumárneho reportu mzdových nárokov</source>
        <translation>Einstellungen des Summenberichts der Lohnansprüche</translation>
    </message>
    <message>
        <source>  Výber prerušení  pre  Prehľad čas. a mzd. zložiek</source>
        <translation>  Auswahl der Unterbrechungen  für die Übersicht der Zeit- und Lohnbestandteile</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Dvojklik na prerušenie v tabuľke &amp;quot;Nepriradené&amp;quot; alebo tlačidlo &amp;quot;-&amp;gt;&amp;quot; pridá vybrané  prerušenie medzi &amp;quot;Priradené&amp;quot;. &lt;/p&gt;&lt;p&gt;Dvojklik alebo tlačidlo &amp;quot;&amp;lt;-&amp;quot; v tabuľke &amp;quot;Priradené&amp;quot;  vybrané prerušenie zmaže.&lt;/p&gt;&lt;p&gt; Uloženie prázdnej tabuľky &amp;quot;Priradené&amp;quot; obnoví default výber prerušení (potrebné znovu uložiť).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ein Doppelklick auf eine Unterbrechung in der Tabelle &amp;quot;Nicht zugeordnet&amp;quot; oder die Schaltfläche &amp;quot;-&amp;gt;&amp;quot; fügt die gewählte  Unterbrechung zu &amp;quot;Zugeordnet&amp;quot; hinzu. &lt;/p&gt;&lt;p&gt;Ein Doppelklick oder die Schaltfläche &amp;quot;&amp;lt;-&amp;quot; in der Tabelle &amp;quot;Zugeordnet&amp;quot;  entfernt die gewählte Unterbrechung.&lt;/p&gt;&lt;p&gt; Das Speichern einer leeren Tabelle &amp;quot;Zugeordnet&amp;quot; stellt die Standardauswahl der Unterbrechungen wieder her (muss erneut gespeichert werden).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Nepriradené:</source>
        <translation>Nicht zugeordnet:</translation>
    </message>
    <message>
        <source>Priradené:</source>
        <translation>Zugeordnet:</translation>
    </message>
    <message>
        <source>Všeobecné nastavenia</source>
        <translation>Allgemeine Einstellungen</translation>
    </message>
    <message>
        <source>Priečinok pre uloženie XLS reportu</source>
        <translation>Ordner zum Speichern des XLS-Berichts</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Sumarizovať podľa:</source>
        <translation>Zusammenfassen nach:</translation>
    </message>
    <message>
        <source>Stredísk</source>
        <translation>Kostenstellen</translation>
    </message>
    <message>
        <source>Nadradenej skupiny</source>
        <translation>Übergeordneter Gruppe</translation>
    </message>
    <message>
        <source>ID pluginu Lumera pre TPP</source>
        <translation>Lumera-Plug-in-ID für TPP</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;ID z Nastavenia -&amp;gt; Exporty do PaM&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;ID aus Einstellungen -&amp;gt; Lohnexporte&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>ID pluginu Lumera pre DPČ...</source>
        <translation>Lumera-Plug-in-ID für DPČ...</translation>
    </message>
    <message>
        <source>ID prerušenia DPČ</source>
        <translation>Unterbrechungs-ID DPČ</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Číslo riadku v tabuľke &amp;quot;Nepriradené&amp;quot; vľavo&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Zeilennummer in der Tabelle &amp;quot;Nicht zugeordnet&amp;quot; links&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>ID prerušenia DBPš</source>
        <translation>Unterbrechungs-ID DBPš</translation>
    </message>
    <message>
        <source>ID prerušenia DoVP</source>
        <translation>Unterbrechungs-ID DoVP</translation>
    </message>
    <message>
        <source>Formát údajov:</source>
        <translation>Datenformat:</translation>
    </message>
    <message>
        <source>Ako čas (hh:mm)</source>
        <translation>Als Zeit (hh:mm)</translation>
    </message>
    <message>
        <source>Dekadicky (napr. 7.5)</source>
        <translation>Dezimal (z. B. 7.5)</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>DialogTZAssign</name>
    <message>
        <source>Priradiť časovú zónu k zamestnancom a terminálu</source>
        <translation>Zeitzone Mitarbeitern und einem Terminal zuordnen</translation>
    </message>
    <message>
        <source>Zóny</source>
        <translation>Zonen</translation>
    </message>
    <message>
        <source>Zamestnanci</source>
        <translation>Mitarbeiter</translation>
    </message>
    <message>
        <source>Terminály</source>
        <translation>Terminals</translation>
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
        <source>Zamestnanec</source>
        <translation>Mitarbeiter</translation>
    </message>
    <message>
        <source>Prístup</source>
        <translation>Zugriff</translation>
    </message>
    <message>
        <source>Zamestnanec má / nemá povolený prístup</source>
        <translation>Der Mitarbeiter hat / hat keinen Zutritt</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Terminál</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Záznamy sa nepodarilo zapísať do databázy!</source>
        <translation>Die Einträge konnten nicht in die Datenbank geschrieben werden!</translation>
    </message>
    <message>
        <source>Bolo zapísaných %1 / %2 záznamov!</source>
        <translation>%1 / %2 Einträge wurden geschrieben!</translation>
    </message>
</context>
<context>
    <name>DialogTimezone</name>
    <message>
        <source>Názov:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Čas:</source>
        <translation>Zeit:</translation>
    </message>
    <message>
        <source>od</source>
        <translation>von</translation>
    </message>
    <message>
        <source>HH:mm</source>
        <translation>HH:mm</translation>
    </message>
    <message>
        <source>do</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>00:00 = 24:00 (polnoc nasledujúceho dňa)</source>
        <translation>00:00 = 24:00 (Mitternacht des nächsten Tages)</translation>
    </message>
    <message>
        <source>Dni:</source>
        <translation>Tage:</translation>
    </message>
    <message>
        <source>Aktívna</source>
        <translation>Aktiv</translation>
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
        <source>Upraviť časovú zónu</source>
        <translation>Zeitzone bearbeiten</translation>
    </message>
    <message>
        <source>Pridať časovú zónu</source>
        <translation>Zeitzone hinzufügen</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
</context>
<context>
    <name>DialogTxtSumar</name>
    <message>
        <source>Txt Sumár</source>
        <translation>Textzusammenfassung</translation>
    </message>
    <message>
        <source>       Filter</source>
        <translation>       Filter</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Predošlý mesiac</source>
        <translation>Vorheriger Monat</translation>
    </message>
    <message>
        <source>01 / 2016</source>
        <translation>01 / 2016</translation>
    </message>
    <message>
        <source>Ďalší mesiac</source>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <source>Výstupný priečinok a názov súboru</source>
        <translation>Ausgabeordner und Dateiname</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Exportovať</source>
        <translation>Exportieren</translation>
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
        <source>Exportovať zostavu do súboru TXT</source>
        <translation>Bericht in eine TXT-Datei exportieren</translation>
    </message>
    <message>
        <source>TXT (*.txt);;Všetky súbory (*)</source>
        <translation>TXT (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Exportujem txt sumár...</source>
        <translation>Textzusammenfassung wird exportiert...</translation>
    </message>
    <message>
        <source>Prerušiť</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Tarvo PaM Export txt Sumár</source>
        <translation>Tarvo Lohnexport Textzusammenfassung</translation>
    </message>
    <message>
        <source>Nebudú sa exportovať ľudia, ktorí nemajú uzavreté všetky dni! 
Počet ľudí vynechaných z exportu = %1 %2</source>
        <translation>Personen, deren Tage nicht alle abgeschlossen sind, werden nicht exportiert! 
Anzahl der vom Export ausgeschlossenen Personen = %1 %2</translation>
    </message>
    <message>
        <source>Tarvo PaM Export txt sumár</source>
        <translation>Tarvo Lohnexport Textzusammenfassung</translation>
    </message>
    <message>
        <source>Výstupný súbor sa nepodarilo otvoriť pre zápis! 
Uistite sa, či nie je otvorený v inom programe.</source>
        <translation>Die Ausgabedatei konnte nicht zum Schreiben geöffnet werden! 
Stellen Sie sicher, dass sie nicht in einem anderen Programm geöffnet ist.</translation>
    </message>
    <message>
        <source>Export neprebehol, pretože zoznam ľudí je prázdny!  
Všetci požadovaní ľudia boli možno vyradení z dôvodu neuzavretých dní.   
Prekontrolujte prosím nastavenia a spustite export znovu.</source>
        <translation>Der Export wurde nicht ausgeführt, weil die Personenliste leer ist!  
Alle gewünschten Personen wurden möglicherweise wegen nicht abgeschlossener Tage ausgeschlossen.   
Bitte prüfen Sie die Einstellungen und starten Sie den Export erneut.</translation>
    </message>
    <message>
        <source>Export prebehol úspešne. 
Počet zapísaných záznamov: %1</source>
        <translation>Der Export wurde erfolgreich abgeschlossen. 
Anzahl geschriebener Datensätze: %1</translation>
    </message>
    <message>
        <source>sumar_%1</source>
        <translation>Zusammenfassung_%1</translation>
    </message>
</context>
<context>
    <name>DialogWizard</name>
    <message>
        <source>Sprievodca spustením Tarvo</source>
        <translation>Tarvo-Einrichtungsassistent</translation>
    </message>
    <message>
        <source>Lokalizácia</source>
        <translation>Lokalisierung</translation>
    </message>
    <message>
        <source>Integrovaný server</source>
        <translation>Integrierter Server</translation>
    </message>
    <message>
        <source>Automatické nájdenie servera</source>
        <translation>Automatische Serversuche</translation>
    </message>
    <message>
        <source>Databáza</source>
        <translation>Datenbank</translation>
    </message>
    <message>
        <source>QWidget#page_noserver {
background-image: url(:/images/wizard/database.png);
background-repeat: no-repeat;
background-position: top right;
background-origin: content;
padding: 5px;
}</source>
        <translation>QWidget#page_noserver {
background-image: url(:/images/wizard/database.png);
background-repeat: no-repeat;
background-position: top right;
background-origin: content;
padding: 5px;
}</translation>
    </message>
    <message>
        <source>Akým jazykom má s vami Tarvo komunikovať?</source>
        <translation>In welcher Sprache soll Tarvo mit Ihnen kommunizieren?</translation>
    </message>
    <message>
        <source>English (EN)</source>
        <translation>English (EN)</translation>
    </message>
    <message>
        <source>Slovenský (SK)</source>
        <translation>Slovenský (SK)</translation>
    </message>
    <message>
        <source>Deutsch (DE)</source>
        <translation>Deutsch (DE)</translation>
    </message>
    <message>
        <source>V akom štáte sa bude Tarvo používať?</source>
        <translation>In welchem Land wird Tarvo verwendet?</translation>
    </message>
    <message>
        <source>Slovensko</source>
        <translation>Slowakei</translation>
    </message>
    <message>
        <source>Čína</source>
        <translation>China</translation>
    </message>
    <message>
        <source>Štát ovplyvňuje inicializačné nastavenia Tarvo (napr. zoznam sviatkov).</source>
        <translation>Das Land beeinflusst die Anfangseinstellungen von Tarvo (z. B. die Liste der Feiertage).</translation>
    </message>
    <message>
        <source>Použiť</source>
        <translation>Verwenden</translation>
    </message>
    <message>
        <source>Databázová služba nainštalovaná</source>
        <translation>Datenbankdienst installiert</translation>
    </message>
    <message>
        <source>Datábázová služba spustená</source>
        <translation>Datenbankdienst gestartet</translation>
    </message>
    <message>
        <source>Virto služba nainštalovaná</source>
        <translation>Dienst Virto installiert</translation>
    </message>
    <message>
        <source>Virto služba spustená</source>
        <translation>Dienst Virto gestartet</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Vyplnte údaje pre pripojenie k databáze</source>
        <translation>Geben Sie die Datenbankverbindung ein</translation>
    </message>
    <message>
        <source>IP adresa, alebo doména počítača na ktorom je databáza</source>
        <translation>IP-Adresse oder Domäne des Rechners mit der Datenbank</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>99900</source>
        <translation>99900</translation>
    </message>
    <message>
        <source>Databázový používateľ</source>
        <translation>Datenbankbenutzer</translation>
    </message>
    <message>
        <source>Login:</source>
        <translation>Login:</translation>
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
        <source>Názov</source>
        <translation>Bezeichnung</translation>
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
        <source>Databáza je inicializovaná</source>
        <translation>Die Datenbank ist initialisiert</translation>
    </message>
    <message>
        <source>Verzia databázy je správna</source>
        <translation>Die Datenbankversion ist korrekt</translation>
    </message>
    <message>
        <source>Server nájdený</source>
        <translation>Server gefunden</translation>
    </message>
    <message>
        <source>Konfigurácia korektná</source>
        <translation>Konfiguration korrekt</translation>
    </message>
    <message>
        <source>Hľadám server v lokálnej sieti..</source>
        <translation>Server wird im lokalen Netzwerk gesucht...</translation>
    </message>
    <message>
        <source>QWidget#page_done {
background-image: url(:/images/wizard/ok.png);
background-repeat: no-repeat;
background-position: top right;
background-origin: content;
padding: 5px;
}</source>
        <translation>QWidget#page_done {
background-image: url(:/images/wizard/ok.png);
background-repeat: no-repeat;
background-position: top right;
background-origin: content;
padding: 5px;
}</translation>
    </message>
    <message>
        <source>Hotovo</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;Sprievodca dokončil konfiguráciu Tarvo, &lt;br/&gt;pokračujte stlačením tlačidla &amp;quot;Hotovo&amp;quot;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;Der Assistent hat die Konfiguration von Tarvo abgeschlossen, &lt;br/&gt;fahren Sie mit &amp;quot;Fertig&amp;quot; fort&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>QWidget#page_update {
background-image: url(:/images/wizard/database.png);
background-repeat: no-repeat;
background-position: top right;
background-origin: content;
padding: 5px;
}</source>
        <translation>QWidget#page_update {
background-image: url(:/images/wizard/database.png);
background-repeat: no-repeat;
background-position: top right;
background-origin: content;
padding: 5px;
}</translation>
    </message>
    <message>
        <source>Automatická aktualizácia databázy</source>
        <translation>Automatische Datenbankaktualisierung</translation>
    </message>
    <message>
        <source>Vytváram zoznam aktualizácií</source>
        <translation>Liste der Aktualisierungen wird erstellt</translation>
    </message>
    <message>
        <source>sťahujem aktualizácie zo servera</source>
        <translation>Aktualisierungen werden vom Server geladen</translation>
    </message>
    <message>
        <source>zastavujem Virto službu</source>
        <translation>Dienst Virto wird angehalten</translation>
    </message>
    <message>
        <source>kontrolujem aktívne pripojenia k databáze</source>
        <translation>aktive Verbindungen zur Datenbank werden geprüft</translation>
    </message>
    <message>
        <source>zálohujem databázu</source>
        <translation>Datenbank wird gesichert</translation>
    </message>
    <message>
        <source>aplikujem aktualizácie</source>
        <translation>Aktualisierungen werden angewendet</translation>
    </message>
    <message>
        <source>spúšťam Virto službu</source>
        <translation>Dienst Virto wird gestartet</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Sprievodca je pripravený na aktualizáciu databázy.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Pre úspešnú aktualizáciu je potrebné pripojenie k internetu. &lt;/p&gt;&lt;p&gt;Pred aktualizáciou je potrebné ukončiť všetky pripojenia k databáze - ukončiť všetky inštancie programu Tarvo.&lt;/p&gt;&lt;p&gt;Aktualizáciu zahájite kliknutím na tlačidlo &amp;quot;Pokračovať&amp;quot;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Der Assistent ist bereit, die Datenbank zu aktualisieren.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Für eine erfolgreiche Aktualisierung ist eine Internetverbindung nötig. &lt;/p&gt;&lt;p&gt;Vor der Aktualisierung müssen alle Verbindungen zur Datenbank beendet werden - beenden Sie alle Instanzen von Tarvo.&lt;/p&gt;&lt;p&gt;Starten Sie die Aktualisierung mit einem Klick auf &amp;quot;Weiter&amp;quot;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Pokračovať</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Ignorovať</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>QWidget#page_account {
background-image: url(:/images/sidebar/admins2.png);
background-repeat: no-repeat;
background-position: top right;
background-origin: content;
padding: 5px;
}</source>
        <translation>QWidget#page_account {
background-image: url(:/images/sidebar/admins2.png);
background-repeat: no-repeat;
background-position: top right;
background-origin: content;
padding: 5px;
}</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>zobraziť heslo</source>
        <translation>Passwort anzeigen</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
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
        <source>Podpora</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Integrovaný server je nainštalovaný a spustený.</source>
        <translation>Der integrierte Server ist installiert und gestartet.</translation>
    </message>
    <message>
        <source>Integrovaný server nie je na tomto počítači nainštalovaný. Zadajte pripojenie k databáze na inom počítači.</source>
        <translation>Der integrierte Server ist auf diesem Rechner nicht installiert. Geben Sie eine Verbindung zu einer Datenbank auf einem anderen Rechner an.</translation>
    </message>
    <message>
        <source>Pripojenie k databáze je v poriadku.</source>
        <translation>Die Datenbankverbindung ist in Ordnung.</translation>
    </message>
    <message>
        <source>Pripojenie k databáze zlyhalo: %1</source>
        <translation>Die Datenbankverbindung ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Pripojenie k databáze zlyhalo, nastavenia neboli uložené: %1</source>
        <translation>Die Datenbankverbindung ist fehlgeschlagen, die Einstellungen wurden nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>Nastavenia pripojenia boli uložené.</source>
        <translation>Die Verbindungseinstellungen wurden gespeichert.</translation>
    </message>
    <message>
        <source>K databáze sa nepodarilo pripojiť.</source>
        <translation>Die Verbindung zur Datenbank konnte nicht hergestellt werden.</translation>
    </message>
    <message>
        <source>Databáza nie je inicializovaná.</source>
        <translation>Die Datenbank ist nicht initialisiert.</translation>
    </message>
    <message>
        <source>Databáza je pripravená.</source>
        <translation>Die Datenbank ist bereit.</translation>
    </message>
    <message>
        <source>Databáza bola vytvorená.</source>
        <translation>Die Datenbank wurde angelegt.</translation>
    </message>
    <message>
        <source>Databázu sa nepodarilo vytvoriť: %1</source>
        <translation>Die Datenbank konnte nicht angelegt werden: %1</translation>
    </message>
    <message>
        <source>Verzia databázy: %1, požadovaná verzia: %2</source>
        <translation>Datenbankversion: %1, erforderliche Version: %2</translation>
    </message>
    <message>
        <source>Prebieha aktualizácia databázy...</source>
        <translation>Die Datenbank wird aktualisiert...</translation>
    </message>
    <message>
        <source>Integrovaný server sa nepodarilo pripraviť:</source>
        <translation>Der integrierte Server konnte nicht vorbereitet werden:</translation>
    </message>
    <message>
        <source>Inštalujem databázovú službu...</source>
        <translation>Datenbankdienst wird installiert...</translation>
    </message>
    <message>
        <source>Databázovú službu sa nepodarilo nainštalovať: %1</source>
        <translation>Der Datenbankdienst konnte nicht installiert werden: %1</translation>
    </message>
    <message>
        <source>Databázová služba bola nainštalovaná na porte %1.</source>
        <translation>Der Datenbankdienst wurde auf Port %1 installiert.</translation>
    </message>
    <message>
        <source>Spúšťam databázovú službu...</source>
        <translation>Datenbankdienst wird gestartet...</translation>
    </message>
    <message>
        <source>Databázovú službu sa nepodarilo spustiť.</source>
        <translation>Der Datenbankdienst konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Inštalujem Virto službu...</source>
        <translation>Dienst Virto wird installiert...</translation>
    </message>
    <message>
        <source>Virto službu sa nepodarilo nainštalovať: %1</source>
        <translation>Der Dienst Virto konnte nicht installiert werden: %1</translation>
    </message>
    <message>
        <source>Virto služba bola nainštalovaná na porte %1.</source>
        <translation>Der Dienst Virto wurde auf Port %1 installiert.</translation>
    </message>
    <message>
        <source>Spúšťam Virto službu...</source>
        <translation>Dienst Virto wird gestartet...</translation>
    </message>
    <message>
        <source>Virto službu sa nepodarilo spustiť.</source>
        <translation>Der Dienst Virto konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Port Virto služby sa v SSL Gateway nepodarilo zmeniť: %1</source>
        <translation>Der Port des Dienstes Virto konnte im SSL Gateway nicht geändert werden: %1</translation>
    </message>
    <message>
        <source>Server nájdený: %1:%2</source>
        <translation>Server gefunden: %1:%2</translation>
    </message>
    <message>
        <source>Server sa v lokálnej sieti nenašiel.</source>
        <translation>Der Server wurde im lokalen Netzwerk nicht gefunden.</translation>
    </message>
    <message>
        <source>Pripojenie je OK, ale databázová schéma neexistuje!</source>
        <translation>Die Verbindung ist in Ordnung, aber das Datenbankschema existiert nicht!</translation>
    </message>
    <message>
        <source>Databáza '%1' nie je inicializovaná. Vytvoriť novú databázu?</source>
        <translation>Die Datenbank '%1' ist nicht initialisiert. Neue Datenbank anlegen?</translation>
    </message>
    <message>
        <source>Neplatný názov databázy '%1'.</source>
        <translation>Ungültiger Datenbankname '%1'.</translation>
    </message>
    <message>
        <source>Váš účet sa pripravuje, prihláste sa prosím o chvíľu znova.</source>
        <translation>Ihr Konto wird vorbereitet, bitte melden Sie sich in Kürze erneut an.</translation>
    </message>
</context>
<context>
    <name>EmailsModel</name>
    <message>
        <source>nový</source>
        <translation>neu</translation>
    </message>
    <message>
        <source>odoslaný</source>
        <translation>gesendet</translation>
    </message>
    <message>
        <source>odmietnutý</source>
        <translation>abgewiesen</translation>
    </message>
    <message>
        <source>chyba doručenia</source>
        <translation>Zustellfehler</translation>
    </message>
    <message>
        <source>neplatný záznam</source>
        <translation>ungültiger Eintrag</translation>
    </message>
    <message>
        <source>vo fronte</source>
        <translation>in der Warteschlange</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Vytvorený</source>
        <translation>Angelegt</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Stav</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Odosieľateľ</source>
        <translation>Absender</translation>
    </message>
    <message>
        <source>Príjemca</source>
        <translation>Empfänger</translation>
    </message>
    <message>
        <source>Predmet</source>
        <translation>Betreff</translation>
    </message>
    <message>
        <source>Odoslané</source>
        <translation>Gesendet</translation>
    </message>
    <message>
        <source>Dokončené</source>
        <translation>Abgeschlossen</translation>
    </message>
    <message>
        <source>Administrátor</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>Zamestnanec</source>
        <translation>Mitarbeiter</translation>
    </message>
    <message>
        <source>Počet odoslaní mailu</source>
        <translation>Anzahl der Sendungen</translation>
    </message>
    <message>
        <source>žiadanky</source>
        <translation>Anträge</translation>
    </message>
    <message>
        <source>test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>strava</source>
        <translation>Verpflegung</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
</context>
<context>
    <name>EmployeeStatement</name>
    <message>
        <source>Tarvo - Výkaz MN</source>
        <translation>Tarvo - Nachweis der Lohnansprüche</translation>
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
    <name>EnrollPeopleModel</name>
    <message>
        <source>nieje vzorová</source>
        <translation>kein Muster</translation>
    </message>
    <message>
        <source>vzorová, čaká na spracovanie</source>
        <translation>Muster, wartet auf Verarbeitung</translation>
    </message>
    <message>
        <source>vzorová, pripravená</source>
        <translation>Muster, bereit</translation>
    </message>
    <message>
        <source>vyradiť</source>
        <translation>verwerfen</translation>
    </message>
</context>
<context>
    <name>EntranceSqlModel</name>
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
        <source>Čas</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Prerušenie</source>
        <translation>Unterbrechung</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Vložil</source>
        <translation>Eingetragen von</translation>
    </message>
    <message>
        <source>Vytvorené</source>
        <translation>Angelegt</translation>
    </message>
    <message>
        <source>Fotka</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Poznámka</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>GEO</source>
        <translation>GEO</translation>
    </message>
    <message>
        <source>Geolokácia - zemepisná poloha</source>
        <translation>Geolokalisierung - geografische Position</translation>
    </message>
    <message>
        <source>odchod</source>
        <translation>Gehen</translation>
    </message>
    <message>
        <source>ukončenie</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>príchod</source>
        <translation>Kommen</translation>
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
    <name>FormAttributes</name>
    <message>
        <source>Atribúty</source>
        <translation>Attribute</translation>
    </message>
    <message>
        <source>Poznámka / popis</source>
        <translation>Notiz / Beschreibung</translation>
    </message>
    <message>
        <source>Pridať</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Upraviť</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Zmazať</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Zatvoriť</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Atribút</source>
        <translation>Attribut</translation>
    </message>
    <message>
        <source>Atribút sa nepodarilo zapísať do databázy!</source>
        <translation>Das Attribut konnte nicht in die Datenbank geschrieben werden!</translation>
    </message>
    <message>
        <source>Zmazať atribút</source>
        <translation>Attribut löschen</translation>
    </message>
    <message>
        <source>Naozaj si prajete zmazať atribút '%1'?</source>
        <translation>Möchten Sie das Attribut '%1' wirklich löschen?</translation>
    </message>
    <message>
        <source>Atribút sa nepodarilo zmazať!</source>
        <translation>Das Attribut konnte nicht gelöscht werden!</translation>
    </message>
</context>
<context>
    <name>FormBranches</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Názov strediska</source>
        <translation>Name der Kostenstelle</translation>
    </message>
    <message>
        <source>Číselné označenie strediska</source>
        <translation>Nummer der Kostenstelle</translation>
    </message>
    <message>
        <source>Hlavné</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Nadradená skupina:</source>
        <translation>Übergeordnete Gruppe:</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Pracovná doba</source>
        <translation>Arbeitszeit</translation>
    </message>
    <message>
        <source>Pondelok</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>od</source>
        <translation>von</translation>
    </message>
    <message>
        <source> do</source>
        <translation> bis</translation>
    </message>
    <message>
        <source>Utorok</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Streda</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Štvrtok</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Piatok</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Sobota</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Nedeľa</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Adresa</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Popis / poznámka</source>
        <translation>Beschreibung / Notiz</translation>
    </message>
    <message>
        <source>Sekcie</source>
        <translation>Bereiche</translation>
    </message>
    <message>
        <source>Povinné žiadanky:</source>
        <translation>Pflichtanträge:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Aktivovaním tejto funkcie  nebude umožnené zamestnancom, ktorí majú toto stredisko nastavené ako domovské, zapisovať vrámci úpravy dochádzky celodenné prerušenia a vlastné časove úseky prerušení s nastaveným príznakom &amp;quot;povolené v žiadankach&amp;quot;. O také prerušenia bude nutné požiadať cez žiadankový systém.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ist diese Funktion aktiviert, können Mitarbeiter, deren Stammkostenstelle diese ist, bei der Bearbeitung der Anwesenheit keine ganztägigen Unterbrechungen und keine eigenen Unterbrechungszeiträume mit dem Merkmal "in Anträgen erlaubt" eintragen. Solche Unterbrechungen müssen über das Antragssystem beantragt werden.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Priradení zamestnanci</source>
        <translation>Zugeordnete Mitarbeiter</translation>
    </message>
    <message>
        <source>Filter: ID / Meno / pamId</source>
        <translation>Filter: ID / Name / pamId</translation>
    </message>
    <message>
        <source>Nepriradení:</source>
        <translation>Nicht zugeordnet:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Priradiť všetkých</source>
        <translation>Alle zuordnen</translation>
    </message>
    <message>
        <source>Priradiť označených</source>
        <translation>Markierte zuordnen</translation>
    </message>
    <message>
        <source>Zrušiť označených</source>
        <translation>Markierte entfernen</translation>
    </message>
    <message>
        <source>Zrušiť všetkých</source>
        <translation>Alle entfernen</translation>
    </message>
    <message>
        <source>Priradení:</source>
        <translation>Zugeordnet:</translation>
    </message>
    <message>
        <source>Priradené terminály</source>
        <translation>Zugeordnete Terminals</translation>
    </message>
    <message>
        <source>Nepriradené:</source>
        <translation>Nicht zugeordnet:</translation>
    </message>
    <message>
        <source>Priradiť všetko</source>
        <translation>Alle zuordnen</translation>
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
        <source>Priradené:</source>
        <translation>Zugeordnet:</translation>
    </message>
    <message>
        <source>Priradení administrátori</source>
        <translation>Zugeordnete Administratoren</translation>
    </message>
    <message>
        <source>Priradené sekcie</source>
        <translation>Zugeordnete Bereiche</translation>
    </message>
    <message>
        <source>Pridať</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Zmazať</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Spravovať sekcie</source>
        <translation>Bereiche verwalten</translation>
    </message>
    <message>
        <source>Spravovať atribúty</source>
        <translation>Attribute verwalten</translation>
    </message>
    <message>
        <source>Upraviť</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Tarvo  - strediská</source>
        <translation>Tarvo  - Kostenstellen</translation>
    </message>
    <message>
        <source>áno</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>nie</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>Priradení zamestnanci (%1)</source>
        <translation>Zugeordnete Mitarbeiter (%1)</translation>
    </message>
    <message>
        <source>Priradené terminály (%1)</source>
        <translation>Zugeordnete Terminals (%1)</translation>
    </message>
    <message>
        <source>Priradení administrátori (%1)</source>
        <translation>Zugeordnete Administratoren (%1)</translation>
    </message>
    <message>
        <source>Priradené sekcie (%1)</source>
        <translation>Zugeordnete Bereiche (%1)</translation>
    </message>
    <message>
        <source>Priradenie zamestnanca(ov) k stredisku zlyhalo!</source>
        <translation>Die Zuordnung der Mitarbeiter zur Kostenstelle ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Prajete si odobrať zamestnanca(ov) aj z terminálov a administrátorov priradených k tomuto stredisku?</source>
        <translation>Möchten Sie die Mitarbeiter auch von den Terminals und Administratoren entfernen, die dieser Kostenstelle zugeordnet sind?</translation>
    </message>
    <message>
        <source>Odobratie zamestnanca(ov) zo strediska zlyhalo!</source>
        <translation>Das Entfernen der Mitarbeiter aus der Kostenstelle ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Odobranie zamestnanca(ov)z terminálov a administrátorov priradených k tomuto stredisku nebolo úspešné!
Skontrolujte stav priradenia manuálne.</source>
        <translation>Das Entfernen der Mitarbeiter von den Terminals und Administratoren dieser Kostenstelle ist fehlgeschlagen!
Es wurde nichts geändert; prüfen Sie die Zuordnungen von Hand.</translation>
    </message>
    <message>
        <source>Odobranie zamestnanca(ov) nebolo úspešné!
Skontrolujte stav priradenia manuálne.</source>
        <translation>Das Entfernen der Mitarbeiter ist fehlgeschlagen!
Es wurde nichts geändert; prüfen Sie die Zuordnungen von Hand.</translation>
    </message>
    <message>
        <source>Priradenie terminálu(ov) k stredisku zlyhalo!</source>
        <translation>Die Zuordnung der Terminals zur Kostenstelle ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Prajete si odobrať  z terminálu(ov) zamestnanca(ov) priradených k stredisku?</source>
        <translation>Möchten Sie  die der Kostenstelle zugeordneten Mitarbeiter von den Terminals entfernen?</translation>
    </message>
    <message>
        <source>Odobratie terminálu(ov) zo strediska zlyhalo!</source>
        <translation>Das Entfernen der Terminals aus der Kostenstelle ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Priradenie administrátora(ov) k stredisku zlyhalo!</source>
        <translation>Die Zuordnung der Administratoren zur Kostenstelle ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Prajete si odobrať  z administrátora(ov) zamestnanca(ov) priradených k stredisku?</source>
        <translation>Möchten Sie  die der Kostenstelle zugeordneten Mitarbeiter von den Administratoren entfernen?</translation>
    </message>
    <message>
        <source>Odobratie administrátora(ov) zo strediska zlyhalo!</source>
        <translation>Das Entfernen der Administratoren aus der Kostenstelle ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Priradenie sekcie(í) k stredisku zlyhalo!</source>
        <translation>Die Zuordnung der Bereiche zur Kostenstelle ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>odobratie sekcie(í) zo strediska zlyhalo!</source>
        <translation>das Entfernen der Bereiche aus der Kostenstelle ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Zápis strediska do databázy zlyhal.</source>
        <translation>Das Schreiben der Kostenstelle in die Datenbank ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Zápis strediska do databázy zlyhal!</source>
        <translation>Das Schreiben der Kostenstelle in die Datenbank ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Zápis atribútov zlyhal!</source>
        <translation>Das Schreiben der Attribute ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Zrušenie atribútov zlyhalo!</source>
        <translation>Das Entfernen der Attribute ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Zamestnanci (%1)</source>
        <translation>Mitarbeiter (%1)</translation>
    </message>
    <message>
        <source>Terminály (%1)</source>
        <translation>Terminals (%1)</translation>
    </message>
    <message>
        <source>Administrátori (%1)</source>
        <translation>Administratoren (%1)</translation>
    </message>
    <message>
        <source>Sekcie (%1)</source>
        <translation>Bereiche (%1)</translation>
    </message>
    <message>
        <source>Zamestnanci</source>
        <translation>Mitarbeiter</translation>
    </message>
    <message>
        <source>Terminály</source>
        <translation>Terminals</translation>
    </message>
    <message>
        <source>Administrátori</source>
        <translation>Administratoren</translation>
    </message>
</context>
<context>
    <name>FormDashboard</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>? neuzavretých / ? na kontrolu</source>
        <translation>? nicht abgeschlossen / ? zur Prüfung</translation>
    </message>
    <message>
        <source>obnoviť data</source>
        <translation>Daten aktualisieren</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>       Filter</source>
        <translation>       Filter</translation>
    </message>
    <message>
        <source>Absencia (?)</source>
        <translation>Abwesenheit (?)</translation>
    </message>
    <message>
        <source>Chýba príchod/odchod (?)</source>
        <translation>Buchung fehlt (?)</translation>
    </message>
    <message>
        <source>Na kontrolu (?)</source>
        <translation>Zur Prüfung (?)</translation>
    </message>
    <message>
        <source>Zrušiť filter</source>
        <translation>Filter aufheben</translation>
    </message>
    <message>
        <source>Kliknutím na toto tlačidlo sa uvedie filter do predvoleného stavu</source>
        <translation>Ein Klick auf diese Schaltfläche setzt den Filter auf den Standard zurück</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Terminály</source>
        <translation>Terminals</translation>
    </message>
    <message>
        <source>QGroupBox {margin-bottom: 10px}</source>
        <translation>QGroupBox {margin-bottom: 10px}</translation>
    </message>
    <message>
        <source>QListView{
background-color: transparent;
}</source>
        <translation>QListView{
background-color: transparent;
}</translation>
    </message>
    <message>
        <source>Posledné prístupy</source>
        <translation>Letzte Zutritte</translation>
    </message>
    <message>
        <source>Zamestnanec</source>
        <translation>Mitarbeiter</translation>
    </message>
    <message>
        <source>Filtrovať podľa zamestnanca</source>
        <translation>Nach Mitarbeiter filtern</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Prerušenie</source>
        <translation>Unterbrechung</translation>
    </message>
    <message>
        <source>Filtrovať podľa prerušenia</source>
        <translation>Nach Unterbrechung filtern</translation>
    </message>
    <message>
        <source>Prítomní zamestnanci</source>
        <translation>Anwesende Mitarbeiter</translation>
    </message>
    <message>
        <source>Rozšírené</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Tlačiť</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>na tlačiarni</source>
        <translation>auf dem Drucker</translation>
    </message>
    <message>
        <source>do PDF</source>
        <translation>als PDF</translation>
    </message>
    <message>
        <source>XLS</source>
        <translation>XLS</translation>
    </message>
    <message>
        <source>- všetky -</source>
        <translation>- alle -</translation>
    </message>
    <message>
        <source>Označiť ako skontrolované</source>
        <translation>Als geprüft markieren</translation>
    </message>
    <message>
        <source>Detail dňa</source>
        <translation>Tagesdetail</translation>
    </message>
    <message>
        <source>Na úpravu dochádzky zamestnanca %1 nemáte dostatočné oprávnenie!</source>
        <translation>Sie haben keine ausreichende Berechtigung, die Anwesenheit des Mitarbeiters %1 zu bearbeiten!</translation>
    </message>
    <message>
        <source>%1 neuzavretých / %2 na kontrolu</source>
        <translation>%1 nicht abgeschlossen / %2 zur Prüfung</translation>
    </message>
    <message>
        <source>Absencia (%1)</source>
        <translation>Abwesenheit (%1)</translation>
    </message>
    <message>
        <source>Chýba príchod/odchod (%1)</source>
        <translation>Buchung fehlt (%1)</translation>
    </message>
    <message>
        <source>Na kontrolu (%1)</source>
        <translation>Zur Prüfung (%1)</translation>
    </message>
    <message>
        <source>Označené dni nie sú v stave 'odporúčaná kontrola'.</source>
        <translation>Die markierten Tage sind nicht im Zustand 'empfohlene Prüfung'.</translation>
    </message>
    <message>
        <source>Nie je možné pokračovať pre internú chybu (chýba AttenMonthCalculator)!</source>
        <translation>Wegen eines internen Fehlers kann nicht fortgefahren werden (AttenMonthCalculator fehlt)!</translation>
    </message>
    <message>
        <source>Označené dni v stave 'odporúčaná kontrola' (%1) budú nastavené ako 'skontrolované', naozaj si to prajete?</source>
        <translation>Die markierten Tage im Zustand 'empfohlene Prüfung' (%1) werden als 'geprüft' gesetzt; möchten Sie das wirklich?</translation>
    </message>
    <message>
        <source>Operácia zlyhala!</source>
        <translation>Der Vorgang ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Prítomní zamestnanci (%1 / %2)</source>
        <translation>Anwesende Mitarbeiter (%1 / %2)</translation>
    </message>
    <message>
        <source>Posledné prístupy (%1)</source>
        <translation>Letzte Zutritte (%1)</translation>
    </message>
    <message>
        <source>Terminály (%1 / %2 online)</source>
        <translation>Terminals (%1 / %2 online)</translation>
    </message>
    <message>
        <source>Terminály (%1/%2)</source>
        <translation>Terminals (%1/%2)</translation>
    </message>
    <message>
        <source>Prístupy (%1)</source>
        <translation>Zutritte (%1)</translation>
    </message>
    <message>
        <source>Prítomní (%1/%2)</source>
        <translation>Anwesend (%1/%2)</translation>
    </message>
</context>
<context>
    <name>FormDochMesPrehlad</name>
    <message>
        <source>Ďalší mesiac sa zobrazí, keď začne, alebo skôr po nastavení Nastavenia → Program → „Vytvoriť dni dopredu pre“.</source>
        <translation>Der nächste Monat wird angezeigt, sobald er beginnt, oder früher nach der Einstellung Einstellungen → Programm → „Tage im Voraus anlegen für“.</translation>
    </message>
    <message>
        <source>Zodpovedný vedúci</source>
        <translation>Verantwortlicher Leiter</translation>
    </message>
    <message>
        <source>Vypracoval</source>
        <translation>Erstellt von</translation>
    </message>
    <message>
        <source>obedy odrátané</source>
        <translation>Mittagspausen abgezogen</translation>
    </message>
    <message>
        <source>Sumárna položka</source>
        <translation>Summenposten</translation>
    </message>
    <message>
        <source>spolu hodín:</source>
        <translation>Stunden gesamt:</translation>
    </message>
    <message>
        <source>spolu dní:</source>
        <translation>Tage gesamt:</translation>
    </message>
    <message>
        <source>hod.+SV</source>
        <translation>Std.+FT</translation>
    </message>
    <message>
        <source>spolu/mes</source>
        <translation>gesamt/Monat</translation>
    </message>
    <message>
        <source>Prac.dní+SV</source>
        <translation>Arbeitstage+FT</translation>
    </message>
    <message>
        <source>Prac.dní</source>
        <translation>Arbeitstage</translation>
    </message>
    <message>
        <source>spolu</source>
        <translation>gesamt</translation>
    </message>
    <message>
        <source>Lekár doprovod</source>
        <translation>Arzt (Begleitung)</translation>
    </message>
    <message>
        <source>Súkr.</source>
        <translation>Priv.</translation>
    </message>
    <message>
        <source>Súčet</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Účel</source>
        <translation>Zweck</translation>
    </message>
    <message>
        <source>Prac. dni</source>
        <translation>Arbeitstage</translation>
    </message>
    <message>
        <source>LD</source>
        <translation>LD</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>SV</source>
        <translation>FT</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>MESIAC:</source>
        <translation>MONAT:</translation>
    </message>
    <message>
        <source>hodiny</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>dni</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>do</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>od</source>
        <translation>von</translation>
    </message>
    <message>
        <source>počet dní</source>
        <translation>Anzahl der Tage</translation>
    </message>
    <message>
        <source>Lekár</source>
        <translation>Arzt</translation>
    </message>
    <message>
        <source>Dovolenka</source>
        <translation>Urlaub</translation>
    </message>
    <message>
        <source>Prerušenie</source>
        <translation>Unterbrechung</translation>
    </message>
    <message>
        <source>Pracovná doba</source>
        <translation>Arbeitszeit</translation>
    </message>
    <message>
        <source>SVIATOK</source>
        <translation>FEIERTAG</translation>
    </message>
    <message>
        <source>Dochádzka</source>
        <translation>Anwesenheit</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>       Filter</source>
        <translation>       Filter</translation>
    </message>
    <message>
        <source>Zamestnanec</source>
        <translation>Mitarbeiter</translation>
    </message>
    <message>
        <source>Filter - vybrať zamestnanca</source>
        <translation>Filter - Mitarbeiter auswählen</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Predošlý mesiac</source>
        <translation>Vorheriger Monat</translation>
    </message>
    <message>
        <source>Mesiac</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Ďalší mesiac</source>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Tlačiť</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Upraviť zamestnanca</source>
        <translation>Mitarbeiter bearbeiten</translation>
    </message>
    <message>
        <source>????</source>
        <translation>????</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>skupina</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>aktívne zaokrúhľovanie</source>
        <translation>Rundung aktiv</translation>
    </message>
    <message>
        <source>výsledné hodnoty môžu byť zaokrúhlené podľa nastavení v skupine</source>
        <translation>die Ergebniswerte können nach den Gruppeneinstellungen gerundet sein</translation>
    </message>
    <message>
        <source>Upraviť nastavenia skupiny</source>
        <translation>Gruppeneinstellungen bearbeiten</translation>
    </message>
    <message>
        <source>Mesačný prehľad zamestnanca s vypočítanou dochádzkou.</source>
        <translation>Monatsübersicht des Mitarbeiters mit berechneter Anwesenheit.</translation>
    </message>
    <message>
        <source>Legenda</source>
        <translation>Legende</translation>
    </message>
    <message>
        <source>background: white;</source>
        <translation>background: white;</translation>
    </message>
    <message>
        <source>Týždenný pracovný fond:</source>
        <translation>Wöchentliches Arbeitssoll:</translation>
    </message>
    <message>
        <source>Mesačný pracovný fond:</source>
        <translation>Monatliches Arbeitssoll:</translation>
    </message>
    <message>
        <source>Stravných lístkov:</source>
        <translation>Essensgutscheine:</translation>
    </message>
    <message>
        <source>Pracovných dní:</source>
        <translation>Arbeitstage:</translation>
    </message>
    <message>
        <source>Sviatkov:</source>
        <translation>Feiertage:</translation>
    </message>
    <message>
        <source>Referenčné (zmluvné) hodnoty</source>
        <translation>Referenzwerte (vertraglich)</translation>
    </message>
    <message>
        <source>Plánované saldo:</source>
        <translation>Geplanter Saldo:</translation>
    </message>
    <message>
        <source>Konto pracovného času (KPČ)</source>
        <translation>Arbeitszeitkonto (AZK)</translation>
    </message>
    <message>
        <source>Aktuálny stav:</source>
        <translation>Aktueller Stand:</translation>
    </message>
    <message>
        <source>Stav KPČ účtu k aktuálnemu dátumu</source>
        <translation>Stand des AZK zum aktuellen Datum</translation>
    </message>
    <message>
        <source>00:00</source>
        <translation>00:00</translation>
    </message>
    <message>
        <source>Odpracovaný čas celkom:</source>
        <translation>Arbeitszeit gesamt:</translation>
    </message>
    <message>
        <source>Sumárne podľa dní</source>
        <translation>Summen nach Tagen</translation>
    </message>
    <message>
        <source>Sumár času prerušení:</source>
        <translation>Gesamtzeit der Unterbrechungen:</translation>
    </message>
    <message>
        <source>Sumárne podľa prerušení</source>
        <translation>Summen nach Unterbrechungen</translation>
    </message>
    <message>
        <source>Prehľad pohotovosti</source>
        <translation>Bereitschaftsübersicht</translation>
    </message>
    <message>
        <source>Prehľad fondov</source>
        <translation>Zeitkontenübersicht</translation>
    </message>
    <message>
        <source>Verzia Kalvet (algoritmu výpočtu dochádzky), ktorou bola vypočítaná dochádzka aktuálny mesiac</source>
        <translation>Version von Kalvet (Algorithmus der Anwesenheitsberechnung), mit der die Anwesenheit des aktuellen Monats berechnet wurde</translation>
    </message>
    <message>
        <source>color: silver; font-size: 8pt;</source>
        <translation>color: silver; font-size: 8pt;</translation>
    </message>
    <message>
        <source>Hromadný zápis</source>
        <translation>Sammeleintrag</translation>
    </message>
    <message>
        <source>Detail dňa</source>
        <translation>Tagesdetail</translation>
    </message>
    <message>
        <source>Prepočítať dochádzku od tohto dňa</source>
        <translation>Anwesenheit ab diesem Tag neu berechnen</translation>
    </message>
    <message>
        <source>na tlačiarni</source>
        <translation>auf dem Drucker</translation>
    </message>
    <message>
        <source>do PDF</source>
        <translation>als PDF</translation>
    </message>
    <message>
        <source>limit  nadčasov</source>
        <translation>Überstunden-Limit</translation>
    </message>
    <message>
        <source>limit nadčasov</source>
        <translation>Überstunden-Limit</translation>
    </message>
    <message>
        <source>Tlačiť prerušenia</source>
        <translation>Unterbrechungen drucken</translation>
    </message>
    <message>
        <source>Tlačiť poznámku</source>
        <translation>Notiz drucken</translation>
    </message>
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
        <source>Celkom</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Prenesené</source>
        <translation>Übertragen</translation>
    </message>
    <message>
        <source>Prenesené saldo z minulého mesiaca</source>
        <translation>Übertragener Saldo aus dem Vormonat</translation>
    </message>
    <message>
        <source>Aktuálne</source>
        <translation>Aktuell</translation>
    </message>
    <message>
        <source>Saldo ku včerajšiemu dňu / na konci mesiaca</source>
        <translation>Saldo zum gestrigen Tag / am Monatsende</translation>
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
        <source>Celkové</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Vypočítané mesačné saldo na základe nastavení (do tl. zostáv a exportov)</source>
        <translation>Aus den Einstellungen berechneter Monatssaldo (für Berichte und Exporte)</translation>
    </message>
    <message>
        <source>Prenos</source>
        <translation>Übertrag</translation>
    </message>
    <message>
        <source>Prenos z predošlého mesiaca (Stav v mesiaci - Rozdiel)</source>
        <translation>Übertrag aus dem Vormonat (Stand im Monat - Differenz)</translation>
    </message>
    <message>
        <source>Plnenie</source>
        <translation>Aufbau</translation>
    </message>
    <message>
        <source>Plnenie KPČ tento mesiac (súčet kladných hodnôt KPČ v dňoch)</source>
        <translation>AZK-Aufbau in diesem Monat (Summe der positiven AZK-Werte der Tage)</translation>
    </message>
    <message>
        <source>Čerpanie</source>
        <translation>Abbau</translation>
    </message>
    <message>
        <source>Čerpanie KPČ tento mesiac (absolútna hodnota súčtu záporných hodnôt KPČ v dňoch)</source>
        <translation>AZK-Abbau in diesem Monat (Absolutwert der Summe der negativen AZK-Werte der Tage)</translation>
    </message>
    <message>
        <source>Rozdiel</source>
        <translation>Differenz</translation>
    </message>
    <message>
        <source>Rozdielová hodnota (Plnenie - Čerpanie), ktorá sa zapíše na KPČ účet za tento mesiac</source>
        <translation>Differenzwert (Aufbau - Abbau), der für diesen Monat auf das AZK gebucht wird</translation>
    </message>
    <message>
        <source>Stav v mesiaci</source>
        <translation>Stand im Monat</translation>
    </message>
    <message>
        <source>Stav KPČ účtu na konci aktuálneho mesiaca</source>
        <translation>Stand des AZK am Ende des aktuellen Monats</translation>
    </message>
    <message>
        <source>Odpracovaná (aktívna časť)</source>
        <translation>Gearbeitet (aktiver Teil)</translation>
    </message>
    <message>
        <source>Neodpracovaná (neaktívna časť)</source>
        <translation>Nicht gearbeitet (inaktiver Teil)</translation>
    </message>
    <message>
        <source>Spolu</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Pohotovosť</source>
        <translation>Bereitschaft</translation>
    </message>
    <message>
        <source>Hodnota</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Prepočítať od začiatku mesiaca</source>
        <translation>Ab Monatsbeginn neu berechnen</translation>
    </message>
    <message>
        <source>Označiť ako skontrolované</source>
        <translation>Als geprüft markieren</translation>
    </message>
    <message>
        <source>Nastaviť ako voľný deň</source>
        <translation>Als freien Tag setzen</translation>
    </message>
    <message>
        <source>Zmena</source>
        <translation>Schicht</translation>
    </message>
    <message>
        <source>Nastaviť</source>
        <translation>Setzen</translation>
    </message>
    <message>
        <source>Odobrať</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Správa nadčasu..</source>
        <translation>Überstundenverwaltung...</translation>
    </message>
    <message>
        <source>Doplniť odpracované z KPČ</source>
        <translation>Arbeitszeit aus dem AZK ergänzen</translation>
    </message>
    <message>
        <source>Doplniť chýbajúci odpracovaný čas z konta pracovného času (KPČ)</source>
        <translation>Fehlende Arbeitszeit aus dem Arbeitszeitkonto (AZK) ergänzen</translation>
    </message>
    <message>
        <source>Ukončiť trvanie prerušenia</source>
        <translation>Unterbrechung beenden</translation>
    </message>
    <message>
        <source>Zrušiť manuálne úpravy</source>
        <translation>Manuelle Änderungen aufheben</translation>
    </message>
    <message>
        <source>Resetnúť nadčasy</source>
        <translation>Überstunden zurücksetzen</translation>
    </message>
    <message>
        <source>Vynuluje stĺpce KPČ, Preplatené a Zrušené na označených dňoch</source>
        <translation>Setzt die Spalten AZK, Ausbezahlt und Gestrichen an den markierten Tagen auf null</translation>
    </message>
    <message>
        <source>Vymazať poznámku</source>
        <translation>Notiz löschen</translation>
    </message>
    <message>
        <source>Neukončený deň</source>
        <translation>Unvollständiger Tag</translation>
    </message>
    <message>
        <source>Odporúčaná kontrola</source>
        <translation>Empfohlene Prüfung</translation>
    </message>
    <message>
        <source>Skontrolované</source>
        <translation>Geprüft</translation>
    </message>
    <message>
        <source>Voľno</source>
        <translation>Frei</translation>
    </message>
    <message>
        <source>Sviatok</source>
        <translation>Feiertag</translation>
    </message>
    <message>
        <source>Manuálna úprava</source>
        <translation>Manuelle Änderung</translation>
    </message>
    <message>
        <source>Neprepočítaný deň</source>
        <translation>Nicht neu berechneter Tag</translation>
    </message>
    <message>
        <source>Označený deň</source>
        <translation>Markierter Tag</translation>
    </message>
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
        <source>Nepodarilo sa načítať mesačné výsledky dochádzky z databázy!</source>
        <translation>Die monatlichen Anwesenheitsergebnisse konnten nicht aus der Datenbank geladen werden!</translation>
    </message>
    <message>
        <source>Kalvet ver. %1 | dochádzka prepočítaná: %2</source>
        <translation>Kalvet Ver. %1 | Anwesenheit neu berechnet: %2</translation>
    </message>
    <message>
        <source>Mesačné výsledky dochádzky nie sú zapísané v databáze!</source>
        <translation>Die monatlichen Anwesenheitsergebnisse sind nicht in der Datenbank gespeichert!</translation>
    </message>
    <message>
        <source>Mesačné výsledky dochádzky nie sú zapísané v databáze,
mám vygenerovať mesačné výsledky z dennej dochádzky?</source>
        <translation>Die monatlichen Anwesenheitsergebnisse sind nicht in der Datenbank gespeichert,
sollen die Monatsergebnisse aus der täglichen Anwesenheit erzeugt werden?</translation>
    </message>
    <message>
        <source>Mesačné výsledky dochádzky boli vygenerované</source>
        <translation>Die monatlichen Anwesenheitsergebnisse wurden erzeugt</translation>
    </message>
    <message>
        <source>Vygenerovanie mesačných výsledkov z dennej dochádzky zlyhalo!</source>
        <translation>Das Erzeugen der Monatsergebnisse aus der täglichen Anwesenheit ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Označené dni (%1) budú nastavené ako voľné, t.j. budú mať nulový fond, naozaj si to prajete ?</source>
        <translation>Die markierten Tage (%1) werden als frei gesetzt, d. h. sie haben ein Soll von null; möchten Sie das wirklich ?</translation>
    </message>
    <message>
        <source>Manuálne nastavenie zmeny</source>
        <translation>Manuelle Schichteinstellung</translation>
    </message>
    <message>
        <source>Na označených dňoch (%1) bude nastavený plán podľa zmeny %2, naozaj si to prajete ?</source>
        <translation>An den markierten Tagen (%1) wird der Plan nach Schicht %2 gesetzt; möchten Sie das wirklich ?</translation>
    </message>
    <message>
        <source>Naozaj si prajete ukončiť trvanie prerušenia '%1' na aktuálnom dni?</source>
        <translation>Möchten Sie die Unterbrechung '%1' am aktuellen Tag wirklich beenden?</translation>
    </message>
    <message>
        <source>Prerušenie sa nepodarilo ukončiť!</source>
        <translation>Die Unterbrechung konnte nicht beendet werden!</translation>
    </message>
    <message>
        <source>Označeným dňom (%1) bude nastavená pohotovosť (%2 - %3 = %4),
naozaj si to prajete?</source>
        <translation>An den markierten Tagen (%1) wird Bereitschaft gesetzt (%2 - %3 = %4),
möchten Sie das wirklich?</translation>
    </message>
    <message>
        <source>Nastavenie pohotovosti označeným dňom zlyhalo!</source>
        <translation>Das Setzen der Bereitschaft an den markierten Tagen ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Označeným dňom (%1) bude odobraté nastavenie pohotovosti, naozaj si to prajete?</source>
        <translation>Von den markierten Tagen (%1) wird die Bereitschaft entfernt; möchten Sie das wirklich?</translation>
    </message>
    <message>
        <source>Odobratie pohotovosti označeným dňom zlyhalo!</source>
        <translation>Das Entfernen der Bereitschaft von den markierten Tagen ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Označené dni nie sú manuálne upravené.</source>
        <translation>Die markierten Tage sind nicht manuell geändert.</translation>
    </message>
    <message>
        <source>Na označených dňoch (%1) budú nenávratne zrušené všetky manuálne úpravy (prístupy, vypočítané prerušenia, denný sumár aj plán) a dni sa automaticky prepočítajú, naozaj si to prajete?</source>
        <translation>An den markierten Tagen (%1) werden alle manuellen Änderungen (Zutritte, berechnete Unterbrechungen, Tagessumme und Plan) unwiderruflich aufgehoben und die Tage automatisch neu berechnet; möchten Sie das wirklich?</translation>
    </message>
    <message>
        <source>Zlyhal zápis do databázy!</source>
        <translation>Das Schreiben in die Datenbank ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Zlyhal zápis do databázy prerušení!</source>
        <translation>Das Schreiben der Unterbrechungen in die Datenbank ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Zlyhalo zmazanie plánu!</source>
        <translation>Das Löschen des Plans ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Zmazať poznámku</source>
        <translation>Notiz löschen</translation>
    </message>
    <message>
        <source>Na označených dňoch (%1) bude vymazaná poznámka, naozaj si to prajete?</source>
        <translation>An den markierten Tagen (%1) wird die Notiz gelöscht; möchten Sie das wirklich?</translation>
    </message>
    <message>
        <source>Vymazaných poznámkok: %1</source>
        <translation>Gelöschte Notizen: %1</translation>
    </message>
    <message>
        <source>Označené dni nie sú v stave 'odporúčaná kontrola'.</source>
        <translation>Die markierten Tage sind nicht im Zustand 'empfohlene Prüfung'.</translation>
    </message>
    <message>
        <source>Označené dni v stave 'odporúčaná kontrola' (%1) budú nastavené ako 'skontrolované', naozaj si to prajete?</source>
        <translation>Die markierten Tage im Zustand 'empfohlene Prüfung' (%1) werden als 'geprüft' gesetzt; möchten Sie das wirklich?</translation>
    </message>
    <message>
        <source>Operácia zlyhala!</source>
        <translation>Der Vorgang ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Príprava zápisu do databázy zlyhala!</source>
        <translation>Die Vorbereitung des Schreibens in die Datenbank ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Zápis do databázy zlyhal!</source>
        <translation>Das Schreiben in die Datenbank ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Exportovať zostavu do súboru XLS</source>
        <translation>Bericht in eine XLS-Datei exportieren</translation>
    </message>
    <message>
        <source>XLS (*.xls);;Všetky súbory (*)</source>
        <translation>XLS (*.xls);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Tarvo  - Export dochádzky</source>
        <translation>Tarvo  - Anwesenheitsexport</translation>
    </message>
    <message>
        <source>Export dochádzky  nie je možné vytvoriť. 
Nie je určený pracovný fond.</source>
        <translation>Der Anwesenheitsexport kann nicht erstellt werden. 
Es ist kein Arbeitssoll festgelegt.</translation>
    </message>
    <message>
        <source>Tarvo - Export dochádzky</source>
        <translation>Tarvo - Anwesenheitsexport</translation>
    </message>
    <message>
        <source>Zápis do súboru "%1" XLS zlyhal! 
Skontrolujte, či súbor nie je používaný inou aplikáciou.</source>
        <translation>Das Schreiben in die XLS-Datei "%1" ist fehlgeschlagen! 
Prüfen Sie, ob die Datei von einer anderen Anwendung verwendet wird.</translation>
    </message>
    <message>
        <source>Export mesačnej dochádzky prebehol úspešne. 
 </source>
        <translation>Der Export der monatlichen Anwesenheit war erfolgreich. 
 </translation>
    </message>
    <message>
        <source>Po</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Ut</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>St</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Št</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>So</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>Ne</source>
        <translation>So</translation>
    </message>
    <message>
        <source>súkromne odrátané</source>
        <translation>privat abgezogen</translation>
    </message>
    <message>
        <source>odpracované dni / hodiny</source>
        <translation>gearbeitete Solltage / Stunden</translation>
    </message>
    <message>
        <source>sviatok</source>
        <translation>Feiertag</translation>
    </message>
    <message>
        <source>odpracované hod. + SV</source>
        <translation>gearbeitete Std. + FT</translation>
    </message>
    <message>
        <source>dovolenka</source>
        <translation>Urlaub</translation>
    </message>
    <message>
        <source>lekár</source>
        <translation>Arzt</translation>
    </message>
    <message>
        <source>odpracované hodiny + SV + D + L</source>
        <translation>gearbeitete Stunden + FT + D + L</translation>
    </message>
    <message>
        <source>predpísané prac. hodiny + SV</source>
        <translation>vorgeschriebene Arbeitsstunden + FT</translation>
    </message>
    <message>
        <source>hodiny nadčas:</source>
        <translation>Überstunden:</translation>
    </message>
    <message>
        <source>Nastaviť celodenné prerušenie</source>
        <translation>Ganztägige Unterbrechung setzen</translation>
    </message>
    <message>
        <source>Vlastná zmena</source>
        <translation>Eigene Schicht</translation>
    </message>
    <message>
        <source>Naplánovať zmenu s vlastným časom (uživateľsky definovaná zmena)</source>
        <translation>Schicht mit eigener Zeit planen (benutzerdefinierte Schicht)</translation>
    </message>
    <message>
        <source>Upraviť skupinu</source>
        <translation>Gruppe bearbeiten</translation>
    </message>
    <message>
        <source>Na označených dňoch (%1) budú vynulované stĺpce KPČ, Preplatené a Zrušené, naozaj si to prajete?</source>
        <translation>An den markierten Tagen (%1) werden die Spalten AZK, Ausbezahlt und Gestrichen auf null gesetzt; möchten Sie das wirklich?</translation>
    </message>
    <message>
        <source>Správa nadčasu</source>
        <translation>Überstundenverwaltung</translation>
    </message>
    <message>
        <source>Na označených dňoch nie je potrebné doplniť odpracované</source>
        <translation>An den markierten Tagen muss keine Arbeitszeit ergänzt werden</translation>
    </message>
    <message>
        <source>V označených dňoch (%1) bude doplnené odpracované z KPČ, naozaj si to prajete?</source>
        <translation>An den markierten Tagen (%1) wird die Arbeitszeit aus dem AZK ergänzt; möchten Sie das wirklich?</translation>
    </message>
    <message>
        <source>Nič nebolo zapísané do databázy!</source>
        <translation>Es wurde nichts in die Datenbank geschrieben!</translation>
    </message>
    <message>
        <source>Označeným dňom (%1) bude nastavené celodenné prerušenie, naozaj si to prajete ?</source>
        <translation>An den markierten Tagen (%1) wird eine ganztägige Unterbrechung gesetzt; möchten Sie das wirklich ?</translation>
    </message>
    <message>
        <source>Nepodarilo sa zistiť atribúty prerušenia</source>
        <translation>Die Attribute der Unterbrechung konnten nicht ermittelt werden</translation>
    </message>
    <message>
        <source>Celodenné prerušenie</source>
        <translation>Ganztägige Unterbrechung</translation>
    </message>
    <message>
        <source>Celodenné prerušenie nemôže byť vytvorené - stav fondu nemôže byť záporný!</source>
        <translation>Die ganztägige Unterbrechung kann nicht angelegt werden - der Kontostand darf nicht negativ sein!</translation>
    </message>
    <message>
        <source>Overenie záporného stavu fondu zlyhalo - prerušenie nebolo vytvorené!</source>
        <translation>Die Prüfung auf negativen Kontostand ist fehlgeschlagen - die Unterbrechung wurde nicht angelegt!</translation>
    </message>
    <message>
        <source>Celodenné prerušenie bolo nastavené (počet dní: %1)</source>
        <translation>Die ganztägige Unterbrechung wurde gesetzt (Anzahl der Tage: %1)</translation>
    </message>
    <message>
        <source>Vynechané voľné dni: %1</source>
        <translation>Übersprungene freie Tage: %1</translation>
    </message>
    <message>
        <source>Celodenné prerušenie nebolo nastavené!</source>
        <translation>Die ganztägige Unterbrechung wurde nicht gesetzt!</translation>
    </message>
    <message>
        <source>Tlač</source>
        <translation>Druck</translation>
    </message>
    <message>
        <source>Vytlačiť zostavu do súboru</source>
        <translation>Bericht in eine Datei drucken</translation>
    </message>
    <message>
        <source>PDF (*.pdf);;Všetky súbory (*)</source>
        <translation>PDF (*.pdf);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Tlačová zostava nebola nájdená!</source>
        <translation>Der Druckbericht wurde nicht gefunden!</translation>
    </message>
    <message>
        <source>Vytvorenie tlačovej zostavy zlyhalo!</source>
        <translation>Das Erstellen des Druckberichts ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Prepočet dochádzky s limitom nadčasov sa nepodaril, zostava nebola vytvorená!</source>
        <translation>Die Neuberechnung der Anwesenheit mit Überstundenlimit ist fehlgeschlagen, der Bericht wurde nicht erstellt!</translation>
    </message>
    <message>
        <source>nie je vybraný žiadny zamestnanec</source>
        <translation>kein Mitarbeiter ausgewählt</translation>
    </message>
    <message>
        <source>&lt; bez skupiny &gt;</source>
        <translation>&lt; ohne Gruppe &gt;</translation>
    </message>
    <message>
        <source>Sviatky mesiaca vo voľných dňoch, aj v sobotu a nedeľu; export mesačnej dochádzky a evidencia dochádzky počítajú len sviatky v pracovných dňoch skupiny</source>
        <translation>Feiertage des Monats an freien Tagen, auch an Samstagen und Sonntagen; der Export der Monatsanwesenheit und die Zeiterfassung zählen nur die Feiertage an Arbeitstagen der Gruppe</translation>
    </message>
    <message>
        <source>dochadzka</source>
        <extracomment>file name of the monthly export, without its month and extension</extracomment>
        <translation>Anwesenheit</translation>
    </message>
    <message>
        <source>Máte len právo na čítanie: dochádzku nemôžete upravovať.</source>
        <translation>Sie haben nur Leserechte: Sie können die Anwesenheit nicht ändern.</translation>
    </message>
    <message>
        <source>Program beží v núdzovom režime - zmeny nie je možné uložiť.</source>
        <translation>Tarvo läuft im Notbetrieb - Änderungen können nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Deň je uzamknutý v uzávierke: zmeny nie sú možné.</source>
        <translation>Der Tag ist durch den Monatsabschluss gesperrt: Änderungen sind nicht möglich.</translation>
    </message>
    <message>
        <source>Deň %1 je sviatok - celodenné prerušenie by nič nezapísalo!</source>
        <translation>Der Tag %1 ist ein Feiertag - die ganztägige Unterbrechung würde nichts eintragen!</translation>
    </message>
</context>
<context>
    <name>FormDochPlan</name>
    <message>
        <source>Ďalšie mesiace nie je možné plánovať: dni dochádzky sa dopredu nevytvárajú (Nastavenia → Program → „Vytvoriť dni dopredu pre“: žiadny).</source>
        <translation>Spätere Monate können nicht geplant werden: Anwesenheitstage werden nicht im Voraus angelegt (Einstellungen → Programm → „Tage im Voraus anlegen für“: keinen).</translation>
    </message>
    <message>
        <source>Plánovanie doch.</source>
        <translation>Anwesenheitsplanung</translation>
    </message>
    <message>
        <source>Telefón</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Zaradenie</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>XLS (*.xls);;XLSX (*.xlsx);;Všetky súbory (*)</source>
        <translation>XLS (*.xls);;XLSX (*.xlsx);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Exportovať plánovanie do súboru XLS</source>
        <translation>Planung in eine XLS-Datei exportieren</translation>
    </message>
    <message>
        <source>       Filter</source>
        <translation>       Filter</translation>
    </message>
    <message>
        <source>Mesiac</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Filter mesiaca</source>
        <translation>Monatsfilter</translation>
    </message>
    <message>
        <source>10 / 2016</source>
        <translation>10 / 2016</translation>
    </message>
    <message>
        <source>Stredisko</source>
        <translation>Kostenstelle</translation>
    </message>
    <message>
        <source>Filter strediska</source>
        <translation>Kostenstellenfilter</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Filter skupiny</source>
        <translation>Gruppenfilter</translation>
    </message>
    <message>
        <source>Sekcie</source>
        <translation>Bereiche</translation>
    </message>
    <message>
        <source>Filter sekcie</source>
        <translation>Bereichsfilter</translation>
    </message>
    <message>
        <source>Filtrovať podľa zaradenia</source>
        <translation>Nach Position filtern</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Resetovať filter</source>
        <translation>Filter zurücksetzen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>XLS</source>
        <translation>XLS</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Nastavenie exportu plánovania&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Einstellungen des Planungsexports&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Zobrazenie</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Obnoviť data v tabuľke (klávesová skratka F5)</source>
        <translation>Daten in der Tabelle aktualisieren (Tastenkürzel F5)</translation>
    </message>
    <message>
        <source>Nastavenie zobrazenia plánovania</source>
        <translation>Anzeigeeinstellungen der Planung</translation>
    </message>
    <message>
        <source>Plánovať</source>
        <translation>Planen</translation>
    </message>
    <message>
        <source>Výber skupiny pre plánovanie</source>
        <translation>Auswahl der Gruppe für die Planung</translation>
    </message>
    <message>
        <source>zmenu</source>
        <translation>Schicht</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Plánovanie zmien je umožnené len v prípade, keď je vybraná jedna skupina&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Die Schichtplanung ist nur möglich, wenn eine Gruppe ausgewählt ist&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source> prerušenie</source>
        <translation> Unterbrechung</translation>
    </message>
    <message>
        <source>Plánovanie prerušení je umožnené len v prípade, keď je vybraná jedna skupina</source>
        <translation>Die Planung von Unterbrechungen ist nur möglich, wenn eine Gruppe ausgewählt ist</translation>
    </message>
    <message>
        <source>voľný deň</source>
        <translation>freier Tag</translation>
    </message>
    <message>
        <source>cyklus</source>
        <translation>Zyklus</translation>
    </message>
    <message>
        <source>Plánovanie cyklov je umožnené len v prípade, keď je vybraná jedna skupina</source>
        <translation>Die Planung von Zyklen ist nur möglich, wenn eine Gruppe ausgewählt ist</translation>
    </message>
    <message>
        <source>vlastný čas</source>
        <translation>eigene Zeit</translation>
    </message>
    <message>
        <source>sekciu</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Plánovanie sekcií je možné len v prípade, ak má deň naplánovanú zmenu a zamestnanec má povolené sekcie (stĺpec Sekcie nieje prázdny)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Bereiche können nur geplant werden, wenn für den Tag eine Schicht geplant ist und der Mitarbeiter erlaubte Bereiche hat (die Spalte Bereiche ist nicht leer)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Zmazať plán</source>
        <translation>Plan löschen</translation>
    </message>
    <message>
        <source>Kontrola</source>
        <translation>Prüfung</translation>
    </message>
    <message>
        <source>Nastavenie kontroly plánovania</source>
        <translation>Einstellungen der Planungsprüfung</translation>
    </message>
    <message>
        <source>Legenda sekcií</source>
        <translation>Bereichslegende</translation>
    </message>
    <message>
        <source>Legenda farieb</source>
        <translation>Farblegende</translation>
    </message>
    <message>
        <source>- všetky -</source>
        <translation>- alle -</translation>
    </message>
    <message>
        <source>- akákoľvek -</source>
        <translation>- beliebig -</translation>
    </message>
    <message>
        <source>Prepočítať od aktuálneho dňa</source>
        <translation>Ab dem aktuellen Tag neu berechnen</translation>
    </message>
    <message>
        <source>Naplánovať zmenu</source>
        <translation>Schicht planen</translation>
    </message>
    <message>
        <source>Naplánovať prerušenie</source>
        <translation>Unterbrechung planen</translation>
    </message>
    <message>
        <source>Nastaviť voľný deň</source>
        <translation>Freien Tag setzen</translation>
    </message>
    <message>
        <source>Označiť všetky neukončené dni</source>
        <translation>Alle unvollständigen Tage markieren</translation>
    </message>
    <message>
        <source>Odznačiť dni</source>
        <translation>Markierung der Tage aufheben</translation>
    </message>
    <message>
        <source>Informačný režim kontroly</source>
        <translation>Informativer Prüfmodus</translation>
    </message>
    <message>
        <source>Striktný režim kontroly</source>
        <translation>Strenger Prüfmodus</translation>
    </message>
    <message>
        <source>V operácii nieje možné pokračovať - dochádzka bola prepočítaná a bolo zrušené označenie dní!

Skontrolujte aktuálnosť údajov.</source>
        <translation>Der Vorgang kann nicht fortgesetzt werden - die Anwesenheit wurde neu berechnet und die Markierung der Tage aufgehoben!

Prüfen Sie die Aktualität der Daten.</translation>
    </message>
    <message>
        <source>Nepodarilo sa inicializovať prepočet!</source>
        <translation>Die Neuberechnung konnte nicht initialisiert werden!</translation>
    </message>
    <message>
        <source>Naplánovanie zmeny zlyhalo (neplatný záznam zmeny)!</source>
        <translation>Die Planung der Schicht ist fehlgeschlagen (ungültiger Schichteintrag)!</translation>
    </message>
    <message>
        <source>Na označených dňoch (%1) bude nastavený plán podľa zmeny %2, naozaj si to prajete ?</source>
        <translation>An den markierten Tagen (%1) wird der Plan nach Schicht %2 gesetzt; möchten Sie das wirklich ?</translation>
    </message>
    <message>
        <source>Naplánovanie zmeny zlyhalo!</source>
        <translation>Die Planung der Schicht ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Zmena %1 bola naplánovaná na %2 / %3 dňoch</source>
        <translation>Schicht %1 wurde an %2 / %3 Tagen geplant</translation>
    </message>
    <message>
        <source>Zmena %1 bola naplánovaná na všetkých (%2) dňoch</source>
        <translation>Schicht %1 wurde an allen (%2) Tagen geplant</translation>
    </message>
    <message>
        <source>Označené dni (%1) budú nastavené na voľné, naozaj si to prajete ?</source>
        <translation>Die markierten Tage (%1) werden als frei gesetzt; möchten Sie das wirklich ?</translation>
    </message>
    <message>
        <source>Nastavenie voľných dní zlyhalo!</source>
        <translation>Das Setzen der freien Tage ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>%2 / %3 dni boli nastavené ako voľné</source>
        <translation>%2 / %3 Tage wurden als frei gesetzt</translation>
    </message>
    <message>
        <source>Všetky dni (%2) boli nastavené na voľné</source>
        <translation>Alle Tage (%2) wurden als frei gesetzt</translation>
    </message>
    <message>
        <source>Vlastný čas</source>
        <translation>Eigene Zeit</translation>
    </message>
    <message>
        <source>Nastavenie vlastného času zlyhalo!</source>
        <translation>Das Setzen der eigenen Zeit ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>%2 / %3 dni boli nastavené na vlastný čas</source>
        <translation>%2 / %3 Tage wurden auf die eigene Zeit gesetzt</translation>
    </message>
    <message>
        <source>Všetky dni (%2) boli nastavené na vlastný čas</source>
        <translation>Alle Tage (%2) wurden auf die eigene Zeit gesetzt</translation>
    </message>
    <message>
        <source>Nastaviť celodenné prerušenie</source>
        <translation>Ganztägige Unterbrechung setzen</translation>
    </message>
    <message>
        <source>Označeným dňom (%1) bude nastavené celodenné prerušenie, naozaj si to prajete ?</source>
        <translation>An den markierten Tagen (%1) wird eine ganztägige Unterbrechung gesetzt; möchten Sie das wirklich ?</translation>
    </message>
    <message>
        <source>Nepodarilo sa zistiť atribúty prerušenia!</source>
        <translation>Die Attribute der Unterbrechung konnten nicht ermittelt werden!</translation>
    </message>
    <message>
        <source>Celodenné prerušenie</source>
        <translation>Ganztägige Unterbrechung</translation>
    </message>
    <message>
        <source>Overenie záporného stavu fondu zlyhalo - prerušenie nebolo vytvorené!</source>
        <translation>Die Prüfung auf negativen Kontostand ist fehlgeschlagen - die Unterbrechung wurde nicht angelegt!</translation>
    </message>
    <message>
        <source>Celodenné prerušenie nemôže byť vytvorené - stav fondu nemôže byť záporný u zamestnancov (%1): %2!</source>
        <translation>Die ganztägige Unterbrechung kann nicht angelegt werden - der Kontostand darf bei den Mitarbeitern (%1) nicht negativ sein: %2!</translation>
    </message>
    <message>
        <source>Celodenné prerušenie bolo nastavené len u zamestnancov, ktorí nemajú povinné žiadanky. Počet preskočených zamestnancov: %1</source>
        <translation>Die ganztägige Unterbrechung wurde nur bei Mitarbeitern ohne Pflichtanträge gesetzt. Übersprungene Mitarbeiter: %1</translation>
    </message>
    <message>
        <source>Celodenné prerušenie bolo nastavené</source>
        <translation>Die ganztägige Unterbrechung wurde gesetzt</translation>
    </message>
    <message>
        <source>Celodenné prerušenie nebolo nastavené (označení zamestnanci majú povinné žiadanky). </source>
        <translation>Die ganztägige Unterbrechung wurde nicht gesetzt (die markierten Mitarbeiter haben Pflichtanträge). </translation>
    </message>
    <message>
        <source>Celodenné prerušenie nebolo nastavené!</source>
        <translation>Die ganztägige Unterbrechung wurde nicht gesetzt!</translation>
    </message>
    <message>
        <source>Naplánovať cyklus</source>
        <translation>Zyklus planen</translation>
    </message>
    <message>
        <source>Naozaj si prajete naplánovať cyklus '%1' (%2) od %5. dňa pre označených zamestnancov (%3) do dátumu %4?</source>
        <translation>Möchten Sie den Zyklus '%1' (%2) ab dem %5. Tag für die markierten Mitarbeiter (%3) wirklich bis zum Datum %4 planen?</translation>
    </message>
    <message>
        <source>Cyklus bol naplánovaný %1 / %2 zamestnancom</source>
        <translation>Der Zyklus wurde für %1 / %2 Mitarbeiter geplant</translation>
    </message>
    <message>
        <source>Cyklus bol naplánovaný všetkým (%1) zamestnancom</source>
        <translation>Der Zyklus wurde für alle (%1) Mitarbeiter geplant</translation>
    </message>
    <message>
        <source>Naplánovanie cyklu zlyhalo!</source>
        <translation>Die Planung des Zyklus ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>V označených dňoch (%1) bude zmazaný plán, naozaj si to prajete ?</source>
        <translation>An den markierten Tagen (%1) wird der Plan gelöscht; möchten Sie das wirklich ?</translation>
    </message>
    <message>
        <source>Plány boli zmazané</source>
        <translation>Die Pläne wurden gelöscht</translation>
    </message>
    <message>
        <source>Plán nebol zmazaný!

V označených dňoch nieje vytvorený plán (plánovaná zmena /  plánované voľno / celodenné prerušenie),prípadne označené dni už nieje možné plánovať.</source>
        <translation>Der Plan wurde nicht gelöscht!

An den markierten Tagen gibt es keinen Plan (geplante Schicht /  geplanter freier Tag / ganztägige Unterbrechung), oder die markierten Tage können nicht mehr geplant werden.</translation>
    </message>
    <message>
        <source>Zmazanie plánu zlyhalo!</source>
        <translation>Das Löschen des Plans ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Nastaviť sekciu</source>
        <translation>Bereich setzen</translation>
    </message>
    <message>
        <source>Sekcia nebola nastavená!</source>
        <translation>Der Bereich wurde nicht gesetzt!</translation>
    </message>
    <message>
        <source>Plán dochádzky</source>
        <translation>Anwesenheitsplan</translation>
    </message>
    <message>
        <source>Plán dochádzky bol vytvorený. </source>
        <translation>Der Anwesenheitsplan wurde erstellt. </translation>
    </message>
    <message>
        <source>Zápis do súboru "%1" zlyhal! 
Skontrolujte, či súbor xls nie je používaný inou aplikáciou.</source>
        <translation>Das Schreiben in die Datei "%1" ist fehlgeschlagen! 
Prüfen Sie, ob die xls-Datei von einer anderen Anwendung verwendet wird.</translation>
    </message>
</context>
<context>
    <name>FormDochPristupy</name>
    <message>
        <source>Prístupy</source>
        <translation>Zutritte</translation>
    </message>
    <message>
        <source>Filtrovať podľa človeka</source>
        <translation>Nach Person filtern</translation>
    </message>
    <message>
        <source>Filter - vybrať zamestnanca</source>
        <translation>Filter - Mitarbeiter auswählen</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Filtrovať podľa dátumu - od</source>
        <translation>Nach Datum filtern - von</translation>
    </message>
    <message>
        <source>Filtrovať podľa dátumu - do</source>
        <translation>Nach Datum filtern - bis</translation>
    </message>
    <message>
        <source>Filter prerušenia</source>
        <translation>Unterbrechungsfilter</translation>
    </message>
    <message>
        <source>Filter typu prerušenia</source>
        <translation>Filter nach Unterbrechungstyp</translation>
    </message>
    <message>
        <source>- všetko -</source>
        <translation>- alle -</translation>
    </message>
    <message>
        <source>Odchod</source>
        <translation>Gehen</translation>
    </message>
    <message>
        <source>Príchod</source>
        <translation>Kommen</translation>
    </message>
    <message>
        <source>Filter terminálu</source>
        <translation>Terminalfilter</translation>
    </message>
    <message>
        <source>Filter fotky</source>
        <translation>Fotofilter</translation>
    </message>
    <message>
        <source>- všetky -</source>
        <translation>- alle -</translation>
    </message>
    <message>
        <source>---   bez fotky</source>
        <translation>---   ohne Foto</translation>
    </message>
    <message>
        <source> ?    neoverené</source>
        <translation> ?    nicht geprüft</translation>
    </message>
    <message>
        <source>chybná fotka</source>
        <translation>fehlerhaftes Foto</translation>
    </message>
    <message>
        <source>v poriadku</source>
        <translation>in Ordnung</translation>
    </message>
    <message>
        <source>Resetovať filter</source>
        <translation>Filter zurücksetzen</translation>
    </message>
    <message>
        <source>Zemepisná poloha:</source>
        <translation>Geografische Position:</translation>
    </message>
    <message>
        <source>kliknutím sa zobrazí poloha na Google mape (otvorí sa v internetovom prehliadači)</source>
        <translation>ein Klick zeigt die Position auf einer Google-Karte (öffnet sich im Webbrowser)</translation>
    </message>
    <message>
        <source>Pridať</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Hromadný zápis</source>
        <translation>Sammeleintrag</translation>
    </message>
    <message>
        <source>Import prístupov zo záloh (z fotiek)</source>
        <translation>Zutritte aus Sicherungen importieren (aus Fotos)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Import prístupov z fotiek</source>
        <translation>Zutritte aus Fotos importieren</translation>
    </message>
    <message>
        <source>Import z textového súboru</source>
        <translation>Import aus einer Textdatei</translation>
    </message>
    <message>
        <source>Vytlačiť na tlačiarni</source>
        <translation>Auf dem Drucker drucken</translation>
    </message>
    <message>
        <source>Vytvoriť PDF</source>
        <translation>PDF erstellen</translation>
    </message>
    <message>
        <source>Exportovať do XLS</source>
        <translation>Als XLS exportieren</translation>
    </message>
    <message>
        <source>Zmeniť stav fotky</source>
        <translation>Fotostatus ändern</translation>
    </message>
    <message>
        <source>neoverené</source>
        <translation>nicht geprüft</translation>
    </message>
    <message>
        <source>Upraviť poznámku</source>
        <translation>Notiz bearbeiten</translation>
    </message>
    <message>
        <source>Stav fotky sa nepodarilo zmeniť!</source>
        <translation>Der Fotostatus konnte nicht geändert werden!</translation>
    </message>
    <message>
        <source>Zmeniť stav fotky na 'neoverené'</source>
        <translation>Fotostatus auf 'nicht geprüft' ändern</translation>
    </message>
    <message>
        <source>Zmeniť stav fotky na 'chybná fotka'</source>
        <translation>Fotostatus auf 'fehlerhaftes Foto' ändern</translation>
    </message>
    <message>
        <source>Zmeniť stav fotky na 'v poriadku'</source>
        <translation>Fotostatus auf 'in Ordnung' ändern</translation>
    </message>
    <message>
        <source>Úprava poznámky</source>
        <translation>Notiz bearbeiten</translation>
    </message>
    <message>
        <source>Poznámka:</source>
        <translation>Notiz:</translation>
    </message>
    <message>
        <source>Poznámku sa nepodarilo upraviť!</source>
        <translation>Die Notiz konnte nicht geändert werden!</translation>
    </message>
    <message>
        <source>Vložiť prístup</source>
        <translation>Zutritt einfügen</translation>
    </message>
    <message>
        <source>odchod</source>
        <translation>Gehen</translation>
    </message>
    <message>
        <source>ukončenie</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>príchod</source>
        <translation>Kommen</translation>
    </message>
    <message>
        <source>Prehľad prístupov</source>
        <translation>Zutrittsübersicht</translation>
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
        <source>Čas</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Prerušenie</source>
        <translation>Unterbrechung</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Vložil</source>
        <translation>Eingetragen von</translation>
    </message>
    <message>
        <source>Vytvorené</source>
        <translation>Angelegt</translation>
    </message>
    <message>
        <source>Poznámka</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Podpis</source>
        <translation>Unterschrift</translation>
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
        <source>Tlač</source>
        <translation>Druck</translation>
    </message>
    <message>
        <source>Tlačová zostava nebola nájdená!</source>
        <translation>Der Druckbericht wurde nicht gefunden!</translation>
    </message>
    <message>
        <source>Vytlačiť zostavu do súboru</source>
        <translation>Bericht in eine Datei drucken</translation>
    </message>
    <message>
        <source>PDF (*.pdf);;Všetky súbory (*)</source>
        <translation>PDF (*.pdf);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Pripravujem data pre tlačovú zostavu..</source>
        <translation>Daten für den Druckbericht werden vorbereitet...</translation>
    </message>
    <message>
        <source>Vytváram tlačovú zostavu..</source>
        <translation>Druckbericht wird erstellt...</translation>
    </message>
    <message>
        <source>Zobrazujem tlačovú zostavu..</source>
        <translation>Druckbericht wird angezeigt...</translation>
    </message>
    <message>
        <source>Vytvorenie tlačovej zostavy zlyhalo!</source>
        <translation>Das Erstellen des Druckberichts ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Exportovať prístupy do súboru</source>
        <translation>Zutritte in eine Datei exportieren</translation>
    </message>
    <message>
        <source>XLS (*.xls);;Všetky súbory (*)</source>
        <translation>XLS (*.xls);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Tarvo export prístupov</source>
        <translation>Tarvo Zutrittsexport</translation>
    </message>
    <message>
        <source>PamID</source>
        <translation>PamID</translation>
    </message>
    <message>
        <source>Zaradenie</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Tarvo - Export prístupov</source>
        <translation>Tarvo - Zutrittsexport</translation>
    </message>
    <message>
        <source>Export prístupov do XLS prebehol úspešne. 
 </source>
        <translation>Der Export der Zutritte als XLS war erfolgreich. 
 </translation>
    </message>
    <message>
        <source>Zápis do súboru "%1" zlyhal! 
Skontrolujte, či súbor nie je používaný inou aplikáciou.</source>
        <translation>Das Schreiben in die Datei "%1" ist fehlgeschlagen! 
Prüfen Sie, ob die Datei von einer anderen Anwendung verwendet wird.</translation>
    </message>
    <message>
        <source>Importujem prístupy</source>
        <translation>Zutritte werden importiert</translation>
    </message>
    <message>
        <source>prerušiť import</source>
        <translation>Import abbrechen</translation>
    </message>
    <message>
        <source>Vyberte adresár s fotkami pre import prístupov</source>
        <translation>Wählen Sie den Ordner mit Fotos für den Zutrittsimport</translation>
    </message>
    <message>
        <source>Import prístupov</source>
        <translation>Zutrittsimport</translation>
    </message>
    <message>
        <source>Adresár '%1' neobsahuje žiadne zálohy prerušení!
(Názvy fotiek musia byť vo formáte 'RRRRMMDDHHMMSS-XXXXXXXX-Y-Z-.jpg')</source>
        <translation>Der Ordner '%1' enthält keine Sicherungen von Unterbrechungen!
(Die Fotonamen müssen die Form 'JJJJMMTTHHMMSS-XXXXXXXX-Y-Z-.jpg' haben)</translation>
    </message>
    <message>
        <source>Všetky prístupy (%1) boli úspešne naimportované</source>
        <translation>Alle Zutritte (%1) wurden erfolgreich importiert</translation>
    </message>
    <message>
        <source>Naiportovaných %1 z %2 prístupov.

Zoznam nenaimportovaných:
%3</source>
        <translation>%1 von %2 Zutritten wurden importiert.

Liste der nicht importierten:
%3</translation>
    </message>
    <message>
        <source>Otvoriť súbor pre import</source>
        <translation>Datei für den Import öffnen</translation>
    </message>
    <message>
        <source>Textové súbory (*.log *.txt);;Všetky súbory (*.*)</source>
        <translation>Textdateien (*.log *.txt);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Import prerušení</source>
        <translation>Import von Unterbrechungen</translation>
    </message>
    <message>
        <source>Súbor '%1' sa nepodarilo otvoriť!</source>
        <translation>Die Datei '%1' konnte nicht geöffnet werden!</translation>
    </message>
    <message>
        <source>Súbor '%1' neobsahuje žiadne prístupy!
(Data musia byť vo formáte 'RRRRMMDDHHMMSS-XXXXXXXX-Y-Z-')</source>
        <translation>Die Datei '%1' enthält keine Zutritte!
(Die Daten müssen die Form 'JJJJMMTTHHMMSS-XXXXXXXX-Y-Z-' haben)</translation>
    </message>
    <message>
        <source>Naiportovaných %1 z %2 prístupov.

Zobraziť zoznam nenaimportovaných?</source>
        <translation>%1 von %2 Zutritten wurden importiert.

Liste der nicht importierten anzeigen?</translation>
    </message>
    <message>
        <source>Nenaimportované záznamy:</source>
        <translation>Nicht importierte Einträge:</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>       Filter</source>
        <translation>       Filter</translation>
    </message>
    <message>
        <source>Časový interval</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>prerušenie</source>
        <translation>Unterbrechung</translation>
    </message>
    <message>
        <source>Terminál</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>fotka</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Neuznať</source>
        <translation>Nicht anerkennen</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>- všetci -</source>
        <translation>- alle -</translation>
    </message>
</context>
<context>
    <name>FormDochUzavierka</name>
    <message>
        <source>žiadny mesiac</source>
        <translation>kein Monat</translation>
    </message>
    <message>
        <source>Uzávierka ponúka mesiace od prvého dňa dochádzky po aktuálny mesiac. Mesiac, ktorý ešte nezačal, sa tu zobrazí od jeho prvého dňa.</source>
        <translation>Der Abschluss bietet die Monate vom ersten Anwesenheitstag bis zum aktuellen Monat an. Ein Monat, der noch nicht begonnen hat, erscheint hier ab seinem ersten Tag.</translation>
    </message>
    <message>
        <source>Pri zmene stavu dochádzky na %1 sa vyskytol problém!</source>
        <translation>Beim Ändern des Anwesenheitsstatus auf %1 ist ein Problem aufgetreten!</translation>
    </message>
    <message>
        <source>Pri zmene stavu dochádzky na %1 sa vyskytol problém (počet ovplyvnených riadkov v databáze je %2/%3)!</source>
        <translation>Beim Ändern des Anwesenheitsstatus auf %1 ist ein Problem aufgetreten (betroffene Zeilen in der Datenbank: %2/%3)!</translation>
    </message>
    <message>
        <source>Všetky staršie mesiace, ktoré neboli doteraz uzavreté sú zablokované voči úpravám.</source>
        <translation>Alle früheren Monate, die bisher nicht abgeschlossen wurden, sind für Änderungen blockiert.</translation>
    </message>
    <message>
        <source>Zlyhal zápis do databázy!</source>
        <translation>Das Schreiben in die Datenbank ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Zmena stavu dochádzky na %1 nieje možná u zamestnancov (neprepočítaná dochádzka):
%2</source>
        <translation>Der Anwesenheitsstatus kann bei diesen Mitarbeitern nicht auf %1 geändert werden (Anwesenheit nicht neu berechnet):
%2</translation>
    </message>
    <message>
        <source>Označeným zamestnancom (%1) bude stav dochádzky zmenený na %2, naozaj si to prajete?</source>
        <translation>Der Anwesenheitsstatus der markierten Mitarbeiter (%1) wird auf %2 geändert; möchten Sie das wirklich?</translation>
    </message>
    <message>
        <source>Označeným zamestnancom nie je možné stav dochádzky zmeniť na %1!</source>
        <translation>Der Anwesenheitsstatus der markierten Mitarbeiter kann nicht auf %1 geändert werden!</translation>
    </message>
    <message>
        <source>Dochádzku nieje možné otvoriť u tých zamestnancov, ktorí majú zamknutú dochádzku v nasledujúcich mesiacoch (%1).

Dochádzku je potrebné otvárať postupne od posledného uzavretého mesiaca.</source>
        <translation>Die Anwesenheit kann bei Mitarbeitern, deren Anwesenheit in späteren Monaten gesperrt ist, nicht geöffnet werden (%1).

Die Anwesenheit muss schrittweise ab dem letzten abgeschlossenen Monat geöffnet werden.</translation>
    </message>
    <message>
        <source>blokované</source>
        <translation>blockiert</translation>
    </message>
    <message>
        <source>zamknuté</source>
        <translation>gesperrt</translation>
    </message>
    <message>
        <source>schválené</source>
        <translation>genehmigt</translation>
    </message>
    <message>
        <source>skontrolované</source>
        <translation>geprüft</translation>
    </message>
    <message>
        <source>otvorené</source>
        <translation>offen</translation>
    </message>
    <message>
        <source>dôvod neprítomnosti</source>
        <translation>Abwesenheitsgrund</translation>
    </message>
    <message>
        <source>Neprítomnosť po dňoch %1</source>
        <translation>Abwesenheit nach Tagen %1</translation>
    </message>
    <message>
        <source>Tarvo - Výkaz MN</source>
        <translation>Tarvo - Nachweis der Lohnansprüche</translation>
    </message>
    <message>
        <source>Podpis vedúceho pracovníka</source>
        <translation>Unterschrift des Vorgesetzten</translation>
    </message>
    <message>
        <source>Podpis pracovníka</source>
        <translation>Unterschrift des Mitarbeiters</translation>
    </message>
    <message>
        <source>do</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>od</source>
        <translation>von</translation>
    </message>
    <message>
        <source>druh</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Prevod do nasl. mes.</source>
        <translation>Übertrag in den Folgemonat</translation>
    </message>
    <message>
        <source>Celkom:</source>
        <translation>Gesamt:</translation>
    </message>
    <message>
        <source>čiastka</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>hodiny</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Druh</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>prevod z min. mesiaca</source>
        <translation>Übertrag aus dem Vormonat</translation>
    </message>
    <message>
        <source>počet hodín</source>
        <translation>Anzahl der Stunden</translation>
    </message>
    <message>
        <source>odchod</source>
        <translation>Gehen</translation>
    </message>
    <message>
        <source>príchod</source>
        <translation>Kommen</translation>
    </message>
    <message>
        <source>dátum</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>neaktívna časť pracovnej pohotovosti</source>
        <translation>inaktiver Teil der Arbeitsbereitschaft</translation>
    </message>
    <message>
        <source>práca nadčas - aktívna časť pracovnej pohotovosti</source>
        <translation>Überstundenarbeit - aktiver Teil der Arbeitsbereitschaft</translation>
    </message>
    <message>
        <source>nočná práca</source>
        <translation>Nachtarbeit</translation>
    </message>
    <message>
        <source>sťažený výkon práce</source>
        <translation>Erschwerniszuschlag</translation>
    </message>
    <message>
        <source>mzdové zvýhod nenie</source>
        <translation>Lohnzuschlag</translation>
    </message>
    <message>
        <source>Osobné číslo:</source>
        <translation>Personalnummer:</translation>
    </message>
    <message>
        <source>Norma hodín v mesiaci:</source>
        <translation>Sollstunden im Monat:</translation>
    </message>
    <message>
        <source>Týždenný fond pracovnej doby:</source>
        <translation>Wöchentliche Sollarbeitszeit:</translation>
    </message>
    <message>
        <source>Funkcia:</source>
        <translation>Funktion:</translation>
    </message>
    <message>
        <source>Titul:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Meno:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Priezvisko:</source>
        <translation>Nachname:</translation>
    </message>
    <message>
        <source>Pracovisko:</source>
        <translation>Arbeitsplatz:</translation>
    </message>
    <message>
        <source>Výkaz mzdových nárokov</source>
        <translation>Nachweis der Lohnansprüche</translation>
    </message>
    <message>
        <source>Skratky: </source>
        <translation>Kürzel: </translation>
    </message>
    <message>
        <source>Tarvo - Mesačný sumár podľa prerušení</source>
        <translation>Tarvo - Monatszusammenfassung nach Unterbrechungen</translation>
    </message>
    <message>
        <source>Odprac. čas</source>
        <translation>Gearb. Zeit</translation>
    </message>
    <message>
        <source>Schvaľovateľ</source>
        <translation>Genehmigender</translation>
    </message>
    <message>
        <source>Príkaz zamestnávateľa na prácu nadčas v zmysle §97 ZP</source>
        <translation>Anordnung des Arbeitgebers zur Mehrarbeit gemäß §97 des Arbeitsgesetzbuchs</translation>
    </message>
    <message>
        <source>Schválené nadčasy</source>
        <translation>Genehmigte Überstunden</translation>
    </message>
    <message>
        <source>Meno a Priezvisko</source>
        <translation>Vor- und Nachname</translation>
    </message>
    <message>
        <source>- vyberte -</source>
        <translation>- auswählen -</translation>
    </message>
    <message>
        <source>Odprac. hod. CELKOM</source>
        <translation>Gearb. Std. GESAMT</translation>
    </message>
    <message>
        <source>Počet nadčas hodín</source>
        <translation>Überstunden</translation>
    </message>
    <message>
        <source>Saldo</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Prepl. nadčas</source>
        <translation>Ausbez. Überstunden</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Tarvo - Evidencia dochádzky</source>
        <translation>Tarvo - Anwesenheitsnachweis</translation>
    </message>
    <message>
        <source>Počet neod. hodín</source>
        <translation>Nicht gearb. Std.</translation>
    </message>
    <message>
        <source>Počet neod. dní</source>
        <translation>Nicht gearb. Tage</translation>
    </message>
    <message>
        <source>Počet neodpracovaných hodín</source>
        <translation>Anzahl nicht gearbeiteter Stunden</translation>
    </message>
    <message>
        <source>Počet neodpracovaných dní</source>
        <translation>Anzahl nicht gearbeiteter Tage</translation>
    </message>
    <message>
        <source>Stravné jednotky za mesiac: </source>
        <translation>Verpflegungseinheiten für den Monat: </translation>
    </message>
    <message>
        <source>Tarvo - Export stravných lístkov</source>
        <translation>Tarvo - Export der Essensmarken</translation>
    </message>
    <message>
        <source>príspevok</source>
        <translation>Zuschuss</translation>
    </message>
    <message>
        <source>SL</source>
        <translation>SL</translation>
    </message>
    <message>
        <source>Náhrada za sviatok</source>
        <translation>Feiertagsvergütung</translation>
    </message>
    <message>
        <source>Nadčas</source>
        <translation>Überstunden</translation>
    </message>
    <message>
        <source>Práca nedele</source>
        <translation>Arbeit an Sonntagen</translation>
    </message>
    <message>
        <source>Práca soboty</source>
        <translation>Arbeit an Samstagen</translation>
    </message>
    <message>
        <source>%1 - Prehľad čas. a mzd. zložiek</source>
        <translation>%1 - Übersicht der Zeit- und Lohnbestandteile</translation>
    </message>
    <message>
        <source>Súčet za stredisko:</source>
        <translation>Summe für die Kostenstelle:</translation>
    </message>
    <message>
        <source>Pripravujem data pre Výkaz mzdových nárokov (zamestnanec %1/%2 | hárok %3/%4) ...</source>
        <translation>Daten für den Nachweis der Lohnansprüche werden vorbereitet (Mitarbeiter %1/%2 | Blatt %3/%4) ...</translation>
    </message>
    <message>
        <source>Poznámky - podpis</source>
        <translation>Notizen - Unterschrift</translation>
    </message>
    <message>
        <source>Odpr. sviatky</source>
        <translation>Gearb. Feiertage</translation>
    </message>
    <message>
        <source>Odpr. celkom</source>
        <translation>Gearb. gesamt</translation>
    </message>
    <message>
        <source>Výkaz mzdových nárokov za stredisko</source>
        <translation>Nachweis der Lohnansprüche je Kostenstelle</translation>
    </message>
    <message>
        <source>%1 - Výkaz MN za stredisko</source>
        <translation>%1 - Nachweis der Lohnansprüche je Kostenstelle</translation>
    </message>
    <message>
        <source>Vytváram súbor XLS</source>
        <translation>XLS-Datei wird erstellt</translation>
    </message>
    <message>
        <source>Pripravujem data pre Prehľad časových a mzdových zložiek (zamestnanec %1/%2 ...</source>
        <translation>Daten für die Übersicht der Zeit- und Lohnbestandteile werden vorbereitet (Mitarbeiter %1/%2 ...</translation>
    </message>
    <message>
        <source>Odpr. sviatky %1</source>
        <translation>Gearb. Feiertage %1</translation>
    </message>
    <message>
        <source>Náhrada za sviatok %1</source>
        <translation>Feiertagsvergütung %1</translation>
    </message>
    <message>
        <source>Príplatok za sviatok %1</source>
        <translation>Feiertagszuschlag %1</translation>
    </message>
    <message>
        <source>Nadčas %1</source>
        <translation>Überstunden %1</translation>
    </message>
    <message>
        <source>Práca nedele %1</source>
        <translation>Arbeit an Sonntagen %1</translation>
    </message>
    <message>
        <source>Práca soboty %1</source>
        <translation>Arbeit an Samstagen %1</translation>
    </message>
    <message>
        <source>Prehľad časových a mzdových zložiek</source>
        <translation>Übersicht der Zeit- und Lohnbestandteile</translation>
    </message>
    <message>
        <source>Tarvo - Prehľad čas. a mzd. zložiek</source>
        <translation>Tarvo - Übersicht der Zeit- und Lohnbestandteile</translation>
    </message>
    <message>
        <source>Súčet za %1:</source>
        <translation>Summe für %1:</translation>
    </message>
    <message>
        <source>Pripravujem data pre Výkaz mzdových nárokov (zamestnanec %1/%2 ...</source>
        <translation>Daten für den Nachweis der Lohnansprüche werden vorbereitet (Mitarbeiter %1/%2 ...</translation>
    </message>
    <message>
        <source>Stravné lístky</source>
        <translation>Essensgutscheine</translation>
    </message>
    <message>
        <source>Preplatené do miezd %1</source>
        <translation>Mit dem Lohn ausbezahlt %1</translation>
    </message>
    <message>
        <source>Saldo preplatené / zrušené</source>
        <translation>Saldo ausbezahlt / gestrichen</translation>
    </message>
    <message>
        <source>Odpr. celkom %1</source>
        <translation>Gearb. gesamt %1</translation>
    </message>
    <message>
        <source>Práca v noci</source>
        <translation>Nachtarbeit</translation>
    </message>
    <message>
        <source>Celkom</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Os. číslo</source>
        <translation>Pers.-Nr.</translation>
    </message>
    <message>
        <source>za mesiac:</source>
        <translation>für den Monat:</translation>
    </message>
    <message>
        <source>Výkaz mzdových nárokov za %1</source>
        <translation>Nachweis der Lohnansprüche für %1</translation>
    </message>
    <message>
        <source>Nadradená skupina:</source>
        <translation>Übergeordnete Gruppe:</translation>
    </message>
    <message>
        <source>Stredisko:</source>
        <translation>Kostenstelle:</translation>
    </message>
    <message>
        <source>nadradenú skupinu</source>
        <translation>übergeordnete Gruppe</translation>
    </message>
    <message>
        <source>stredisko</source>
        <translation>Kostenstelle</translation>
    </message>
    <message>
        <source> do súboru &apos;%1&apos;</source>
        <translation> in die Datei '%1'</translation>
    </message>
    <message>
        <source> (zamestnancov: %1)</source>
        <translation> (Mitarbeiter: %1)</translation>
    </message>
    <message>
        <source>Export bol úspešne dokončený.
Vyexportovaných bolo %1 záznamov</source>
        <translation>Der Export wurde erfolgreich abgeschlossen.
Es wurden %1 Einträge exportiert</translation>
    </message>
    <message>
        <source>Nič nebolo vyexportované!</source>
        <translation>Es wurde nichts exportiert!</translation>
    </message>
    <message>
        <source>Vykonanie exportu zlyhalo!
%1</source>
        <translation>Der Export ist fehlgeschlagen!
%1</translation>
    </message>
    <message>
        <source>Export do PaM &apos;%1&apos;</source>
        <translation>Export an die Lohnabrechnung '%1'</translation>
    </message>
    <message>
        <source>Plugin  &apos;%1&apos; nieje validný - nieje možné vykonať export!</source>
        <translation>Das Plug-in  '%1' ist ungültig - der Export kann nicht durchgeführt werden!</translation>
    </message>
    <message>
        <source>Export nemôže pokračovať - nenašiel sa ani jeden aktívny export!

Skontrolujte definované exporty v nastaveniach (Nastavenia -&gt; Exporty do PaM)</source>
        <translation>Der Export kann nicht fortgesetzt werden - es wurde kein aktiver Export gefunden!

Prüfen Sie die definierten Exporte in den Einstellungen (Einstellungen -&gt; Lohnexporte)</translation>
    </message>
    <message>
        <source>Nenašiel sa ani jeden exportný plugin, export nemôže pokračovať!</source>
        <translation>Es wurde kein Export-Plug-in gefunden, der Export kann nicht fortgesetzt werden!</translation>
    </message>
    <message>
        <source>Tento modul nie je v tejto verzii programu Tarvo dostupný.</source>
        <translation>Dieses Modul ist in dieser Tarvo-Version nicht verfügbar.</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>       Filter</source>
        <translation>       Filter</translation>
    </message>
    <message>
        <source>Mesiac</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Filter mesiaca</source>
        <translation>Monatsfilter</translation>
    </message>
    <message>
        <source>Filtrovať podľa zaradenia</source>
        <translation>Nach Position filtern</translation>
    </message>
    <message>
        <source>Invertovať filtrer zaradenia (všetko okrem vybraného)</source>
        <translation>Positionsfilter umkehren (alles außer der Auswahl)</translation>
    </message>
    <message>
        <source>invertovať</source>
        <translation>umkehren</translation>
    </message>
    <message>
        <source>stav</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Filter podľa stavu</source>
        <translation>Nach Status filtern</translation>
    </message>
    <message>
        <source>všetko</source>
        <translation>alle</translation>
    </message>
    <message>
        <source>len otvorené</source>
        <translation>nur offene</translation>
    </message>
    <message>
        <source>len skontrolované</source>
        <translation>nur geprüfte</translation>
    </message>
    <message>
        <source>len schválené</source>
        <translation>nur genehmigte</translation>
    </message>
    <message>
        <source>len zamknuté</source>
        <translation>nur gesperrte</translation>
    </message>
    <message>
        <source>uzavreté (iné ako otvorené)</source>
        <translation>abgeschlossen (nicht offen)</translation>
    </message>
    <message>
        <source>Resetovať filter</source>
        <translation>Filter zurücksetzen</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Legenda</source>
        <translation>Legende</translation>
    </message>
    <message>
        <source>Stav dochádzky</source>
        <translation>Anwesenheitsstatus</translation>
    </message>
    <message>
        <source>otvorená</source>
        <translation>offen</translation>
    </message>
    <message>
        <source>skontrolovaná</source>
        <translation>geprüft</translation>
    </message>
    <message>
        <source>schválená</source>
        <translation>genehmigt</translation>
    </message>
    <message>
        <source>zamknutá</source>
        <translation>gesperrt</translation>
    </message>
    <message>
        <source>Nastaviť</source>
        <translation>Setzen</translation>
    </message>
    <message>
        <source>označiť ako skontrolované</source>
        <translation>als geprüft markieren</translation>
    </message>
    <message>
        <source>uzavrieť dochádzku</source>
        <translation>Anwesenheit abschließen</translation>
    </message>
    <message>
        <source>otvoriť dochádzku</source>
        <translation>Anwesenheit öffnen</translation>
    </message>
    <message>
        <source>vynulovať saldo</source>
        <translation>Saldo nullen</translation>
    </message>
    <message>
        <source>tlač dochádzkových listov</source>
        <translation>Anwesenheitsblätter drucken</translation>
    </message>
    <message>
        <source>Nastavenia zobrazenia</source>
        <translation>Anzeigeeinstellungen</translation>
    </message>
    <message>
        <source>Limit rozdielu ( + / - )</source>
        <translation>Differenzlimit ( + / - )</translation>
    </message>
    <message>
        <source>99:99</source>
        <translation>99:99</translation>
    </message>
    <message>
        <source>00:00</source>
        <translation>00:00</translation>
    </message>
    <message>
        <source>HH:MM</source>
        <translation>HH:MM</translation>
    </message>
    <message>
        <source>Ak je rozdiel viac ako nastavená hodnota (nadčas), alebo je záporná hodnota (absencia) viac ako nastavený limit, tak sa zvýrazní riadok fialovou farbou</source>
        <translation>Ist die Differenz größer als der eingestellte Wert (Überstunden) oder ein negativer Wert (Abwesenheit) größer als das eingestellte Limit, wird die Zeile violett hervorgehoben</translation>
    </message>
    <message>
        <source>export do PaM</source>
        <translation>Export an die Lohnabrechnung</translation>
    </message>
    <message>
        <source>tlač stravných jednotiek</source>
        <translation>Verpflegungseinheiten drucken</translation>
    </message>
    <message>
        <source>špeciálne zostavy</source>
        <translation>Sonderberichte</translation>
    </message>
    <message>
        <source>sumárny report MN</source>
        <translation>Summenbericht Lohnansprüche</translation>
    </message>
    <message>
        <source>Sumárny report mzdových nárokov za stredisko, alebo nadradenú skupinu</source>
        <translation>Summenbericht der Lohnansprüche für eine Kostenstelle oder eine übergeordnete Gruppe</translation>
    </message>
    <message>
        <source>Nastavenia sumárneho reportu mzdových nárokov</source>
        <translation>Einstellungen des Summenberichts der Lohnansprüche</translation>
    </message>
    <message>
        <source>sumár prerušení</source>
        <translation>Unterbrechungssumme</translation>
    </message>
    <message>
        <source>evidencia dochádzky</source>
        <translation>Anwesenheitsnachweis</translation>
    </message>
    <message>
        <source>na tlačiarni</source>
        <translation>auf dem Drucker</translation>
    </message>
    <message>
        <source>do PDF</source>
        <translation>als PDF</translation>
    </message>
    <message>
        <source>do XLS</source>
        <translation>als XLS</translation>
    </message>
    <message>
        <source>limit nadčasov</source>
        <translation>Überstunden-Limit</translation>
    </message>
    <message>
        <source>Tlačiť prerušenia</source>
        <translation>Unterbrechungen drucken</translation>
    </message>
    <message>
        <source>Tlačiť poznámku</source>
        <translation>Notiz drucken</translation>
    </message>
    <message>
        <source>Spolu</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Zamestnanec</source>
        <translation>Mitarbeiter</translation>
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
        <source>Neuzavreté dni / záporné saldo</source>
        <translation>Nicht abgeschlossene Tage / negativer Saldo</translation>
    </message>
    <message>
        <source>Neuzavreté dni</source>
        <translation>Nicht abgeschlossene Tage</translation>
    </message>
    <message>
        <source>Odporúčaná kontrola</source>
        <translation>Empfohlene Prüfung</translation>
    </message>
    <message>
        <source>Prekročený limit</source>
        <translation>Limit überschritten</translation>
    </message>
    <message>
        <source>Označený riadok</source>
        <translation>Markierte Zeile</translation>
    </message>
    <message>
        <source>01 - Neprítomnosť zamestnancov po dňoch (XLS/XLSX)</source>
        <translation>01 - Abwesenheit der Mitarbeiter nach Tagen (XLS/XLSX)</translation>
    </message>
    <message>
        <source>02 - Výkaz mzdových nárokov (XLS/XLSX) - za zamestnanca</source>
        <translation>02 - Nachweis der Lohnansprüche (XLS/XLSX) - je Mitarbeiter</translation>
    </message>
    <message>
        <source>03 - Výkaz mzdových nárokov (XLS/XLSX) - za stredisko</source>
        <translation>03 - Nachweis der Lohnansprüche (XLS/XLSX) - je Kostenstelle</translation>
    </message>
    <message>
        <source>04 - Denný report dochádzky (XLS/XLSX)</source>
        <translation>04 - Täglicher Anwesenheitsbericht (XLS/XLSX)</translation>
    </message>
    <message>
        <source>05 - Denný report dochádzky 2 mes. (XLS/XLSX)</source>
        <translation>05 - Täglicher Anwesenheitsbericht 2 Monate (XLS/XLSX)</translation>
    </message>
    <message>
        <source>06 - Ročný report odpracovaných hodín (XLS/XLSX)</source>
        <translation>06 - Jahresbericht der Arbeitsstunden (XLS/XLSX)</translation>
    </message>
    <message>
        <source>07 - Ročný report nadčasov (XLS/XLSX)</source>
        <translation>07 - Jahresbericht der Überstunden (XLS/XLSX)</translation>
    </message>
    <message>
        <source>08 - Mesačný report nadčasov (XLS/XLSX)</source>
        <translation>08 - Monatsbericht der Überstunden (XLS/XLSX)</translation>
    </message>
    <message>
        <source>09 - Denný report nadčasov (XLS/XLSX)</source>
        <translation>09 - Täglicher Überstundenbericht (XLS/XLSX)</translation>
    </message>
    <message>
        <source>10 - Denný report nadčasov (PDF)</source>
        <translation>10 - Täglicher Überstundenbericht (PDF)</translation>
    </message>
    <message>
        <source>11 - Mesačný report dochádzky (XLS/XLSX)</source>
        <translation>11 - Monatlicher Anwesenheitsbericht (XLS/XLSX)</translation>
    </message>
    <message>
        <source>12 - Mesačný report KPČ (XLS/XLSX)</source>
        <translation>12 - Monatlicher AZK-Bericht (XLS/XLSX)</translation>
    </message>
    <message>
        <source>13 - Export pre mzdy (XLS/XLSX)</source>
        <translation>13 - Export für die Lohnabrechnung (XLS/XLSX)</translation>
    </message>
    <message>
        <source>14 - Txt Sumár (TXT)</source>
        <translation>14 - Txt-Zusammenfassung (TXT)</translation>
    </message>
    <message>
        <source>Na túto operáciu nemáte oprávnenie.</source>
        <translation>Für diesen Vorgang haben Sie keine Berechtigung.</translation>
    </message>
    <message>
        <source>Tarvo - %1</source>
        <translation>Tarvo - %1</translation>
    </message>
    <message>
        <source>Označeným zamestnancom nie je možné vynulovať saldo!</source>
        <translation>Der Saldo der markierten Mitarbeiter kann nicht genullt werden!</translation>
    </message>
    <message>
        <source>Naozaj si prajete vynulovať saldo zamestnancovi %1?</source>
        <translation>Möchten Sie den Saldo des Mitarbeiters %1 wirklich nullen?</translation>
    </message>
    <message>
        <source>Naozaj si prajete vynulovať saldo %1 zamestnancom?

%2</source>
        <translation>Möchten Sie den Saldo von %1 Mitarbeitern wirklich nullen?

%2</translation>
    </message>
    <message>
        <source>Naozaj si prajete vynulovať saldo %1 zamestnancom?</source>
        <translation>Möchten Sie den Saldo von %1 Mitarbeitern wirklich nullen?</translation>
    </message>
    <message>
        <source>Prepočítanie mesačných výsledkov zlyhalo!</source>
        <translation>Die Neuberechnung der Monatsergebnisse ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Táto funkcia nie je v tejto verzii dostupná.</source>
        <translation>Diese Funktion ist in dieser Version nicht verfügbar.</translation>
    </message>
    <message>
        <source>Sumár prerušení</source>
        <translation>Unterbrechungssumme</translation>
    </message>
    <message>
        <source>Tlač</source>
        <translation>Druck</translation>
    </message>
    <message>
        <source>Tarvo</source>
        <translation>Tarvo</translation>
    </message>
    <message>
        <source>Interná chyba!</source>
        <translation>Interner Fehler!</translation>
    </message>
    <message>
        <source>Export do PaM</source>
        <translation>Export an die Lohnabrechnung</translation>
    </message>
    <message>
        <source>%1 - zadajte názov súboru pre export</source>
        <translation>%1 - Dateinamen für den Export eingeben</translation>
    </message>
    <message>
        <source>XLS (*.xls *.xlsx);;Všetky súbory (*)</source>
        <translation>XLS (*.xls *.xlsx);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Neplatné meno súboru!</source>
        <translation>Ungültiger Dateiname!</translation>
    </message>
    <message>
        <source>Načítanie údajov z databázy zlyhalo!</source>
        <translation>Das Laden der Daten aus der Datenbank ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Export '%1' zlyhal! 
Skontrolujte, či súbor '%2' nie je používaný inou aplikáciou.</source>
        <translation>Der Export '%1' ist fehlgeschlagen! 
Prüfen Sie, ob die Datei '%2' von einer anderen Anwendung verwendet wird.</translation>
    </message>
    <message>
        <source>Export '%1' prebehol úspešne, vyexportovaných záznamov: %2. 
 </source>
        <translation>Der Export '%1' war erfolgreich, exportierte Einträge: %2. 
 </translation>
    </message>
    <message>
        <source>Tarvo - Export mesačného sumáru</source>
        <translation>Tarvo - Export der Monatszusammenfassung</translation>
    </message>
    <message>
        <source>Export mesačného sumáru prebehol úspešne. 
%1</source>
        <translation>Der Export der Monatszusammenfassung war erfolgreich. 
%1</translation>
    </message>
    <message>
        <source>Zápis do súboru "%1" XLS zlyhal! 
Skontrolujte, či súbor nie je používaný inou aplikáciou.</source>
        <translation>Das Schreiben in die XLS-Datei "%1" ist fehlgeschlagen! 
Prüfen Sie, ob die Datei von einer anderen Anwendung verwendet wird.</translation>
    </message>
    <message>
        <source>Exportovať zostavu do súboru XLS/XLSX</source>
        <translation>Bericht in eine XLS/XLSX-Datei exportieren</translation>
    </message>
    <message>
        <source>Vytlačiť zostavu do súboru</source>
        <translation>Bericht in eine Datei drucken</translation>
    </message>
    <message>
        <source>PDF (*.pdf);;Všetky súbory (*)</source>
        <translation>PDF (*.pdf);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Pripravujem data pre tlačovú zostavu..</source>
        <translation>Daten für den Druckbericht werden vorbereitet...</translation>
    </message>
    <message>
        <source>Tlačová zostava nebola nájdená!</source>
        <translation>Der Druckbericht wurde nicht gefunden!</translation>
    </message>
    <message>
        <source>Vytváram tlačovú zostavu..</source>
        <translation>Druckbericht wird erstellt...</translation>
    </message>
    <message>
        <source>Zobrazujem tlačovú zostavu..</source>
        <translation>Druckbericht wird angezeigt...</translation>
    </message>
    <message>
        <source>Vytvorenie tlačovej zostavy zlyhalo!</source>
        <translation>Das Erstellen des Druckberichts ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Tarvo - Export stravných jednotiek</source>
        <translation>Tarvo - Export der Verpflegungseinheiten</translation>
    </message>
    <message>
        <source>Export stravných jednotiek prebehol úspešne. 
%1</source>
        <translation>Der Export der Verpflegungseinheiten war erfolgreich. 
%1</translation>
    </message>
    <message>
        <source>Vytlačiť zostavy do súboru</source>
        <translation>Berichte in eine Datei drucken</translation>
    </message>
    <message>
        <source>Vytváram tlačovú zostavu, čakajte prosím...</source>
        <translation>Druckbericht wird erstellt, bitte warten...</translation>
    </message>
    <message>
        <source>Vytváram PDF (krok %1/2, strana %2), čakajte prosím...</source>
        <translation>PDF wird erstellt (Schritt %1/2, Seite %2), bitte warten...</translation>
    </message>
    <message>
        <source>Vytváram PDF (strana %1), čakajte prosím...</source>
        <translation>PDF wird erstellt (Seite %1), bitte warten...</translation>
    </message>
    <message>
        <source>Vytváram tlačovú zostavu (krok %1/2, strana %2), čakajte prosím..
 Po dokončení sa zobrazí náhľad.</source>
        <translation>Druckbericht wird erstellt (Schritt %1/2, Seite %2), bitte warten..
 Nach Abschluss wird die Vorschau angezeigt.</translation>
    </message>
    <message>
        <source>Maximálny počet zamestnancov pre vygenerovanie tlačovej zostavy je 1000, označte menej zamestnancov!</source>
        <translation>Ein Druckbericht kann für höchstens 1000 Mitarbeiter erzeugt werden; markieren Sie weniger Mitarbeiter!</translation>
    </message>
    <message>
        <source>Vytvorenie tlačovej zostavy pre viac ako 200 zamestnancov naraz môže trvať dlho a program Tarvo môže byť nestabilný pre nedostatok systémových zdrojov!


Naozaj chcete pokračovať?</source>
        <translation>Das Erstellen eines Druckberichts für mehr als 200 Mitarbeiter auf einmal kann lange dauern, und Tarvo kann wegen fehlender Systemressourcen instabil werden!


Möchten Sie wirklich fortfahren?</translation>
    </message>
    <message>
        <source>zrušiť</source>
        <translation>entziehen</translation>
    </message>
    <message>
        <source>Pripravujem data pre tlačovú zostavu (zamestnanec %1/%2) ...</source>
        <translation>Daten für den Druckbericht werden vorbereitet (Mitarbeiter %1/%2) ...</translation>
    </message>
    <message>
        <source>Vytváranie tlačovej zostavy bolo prerušené</source>
        <translation>Das Erstellen des Druckberichts wurde abgebrochen</translation>
    </message>
    <message>
        <source>Vytváram PDF, čakajte prosím...</source>
        <translation>PDF wird erstellt, bitte warten...</translation>
    </message>
    <message>
        <source>Vytváram tlačovú zostavu, čakajte prosím na zobrazenie náhľadu...</source>
        <translation>Druckbericht wird erstellt, bitte warten Sie auf die Vorschau...</translation>
    </message>
    <message>
        <source>Vygenerovanie tlačovej zostavy zlyhalo!</source>
        <translation>Das Erzeugen des Druckberichts ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Obdobie</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>Mesačný sumár podľa prerušení</source>
        <translation>Monatszusammenfassung nach Unterbrechungen</translation>
    </message>
    <message>
        <source>Spracoval</source>
        <translation>Bearbeitet von</translation>
    </message>
    <message>
        <source>Schválil</source>
        <translation>Genehmigt von</translation>
    </message>
    <message>
        <source>Stravné jednotky za mesiac</source>
        <translation>Verpflegungseinheiten für den Monat</translation>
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
        <source>Počet</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Typ SJ</source>
        <translation>Art der VE</translation>
    </message>
    <message>
        <source>Podpis</source>
        <translation>Unterschrift</translation>
    </message>
    <message>
        <source>Evidencia dochádzky</source>
        <translation>Zeiterfassung</translation>
    </message>
    <message>
        <source>Deň mesiaca</source>
        <translation>Tag des Monats</translation>
    </message>
    <message>
        <source>Počet odprac. hodín</source>
        <translation>Gearb. Stunden</translation>
    </message>
    <message>
        <source>Počet odprac. dní</source>
        <translation>Gearb. Solltage</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Report do PDF</source>
        <translation>Bericht als PDF</translation>
    </message>
    <message>
        <source>Vytváram PDF súbory Denný report nadčasov.</source>
        <translation>PDF-Dateien Täglicher Überstundenbericht werden erstellt.</translation>
    </message>
    <message>
        <source>Prerušiť</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Pripravujem data pre tlačovú zostavu...</source>
        <translation>Daten für den Druckbericht werden vorbereitet...</translation>
    </message>
    <message>
        <source>Pripravujem data pre tlačové zostavy...</source>
        <translation>Daten für die Druckberichte werden vorbereitet...</translation>
    </message>
    <message>
        <source>Vytváram tlačovú zostavu %1 ...</source>
        <translation>Druckbericht %1 wird erstellt ...</translation>
    </message>
    <message>
        <source>Vytvorenie tlačovej zostavy %1 zlyhalo! [loadReport]</source>
        <translation>Das Erstellen des Druckberichts %1 ist fehlgeschlagen! [loadReport]</translation>
    </message>
    <message>
        <source>Report %1 bol vytvorený</source>
        <translation>Bericht %1 wurde erstellt</translation>
    </message>
    <message>
        <source>Vybrané prerušenie sa nenachádza v mesačnom prehľade zamestnanca s ID %1. Nie je možné vytvoriť report.</source>
        <translation>Die gewählte Unterbrechung ist in der Monatsübersicht des Mitarbeiters mit der ID %1 nicht vorhanden. Der Bericht kann nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Vybrané prerušenie sa nenachádza v mesačnom prehľade zamestnancov s ID %1. Nie je možné vytvoriť reporty.</source>
        <translation>Die gewählte Unterbrechung ist in der Monatsübersicht der Mitarbeiter mit den IDs %1 nicht vorhanden. Die Berichte können nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Zápis do súboru "%1" zlyhal! 
Skontrolujte, či súbor nie je používaný inou aplikáciou.</source>
        <translation>Das Schreiben in die Datei "%1" ist fehlgeschlagen! 
Prüfen Sie, ob die Datei von einer anderen Anwendung verwendet wird.</translation>
    </message>
    <message>
        <source>Vytvorenie vybraných reportov prebehlo, počet súborov: %1</source>
        <translation>Die gewählten Berichte wurden erstellt, Anzahl der Dateien: %1</translation>
    </message>
    <message>
        <source>Tarvo - Výkaz mzdových nárokov</source>
        <translation>Tarvo - Nachweis der Lohnansprüche</translation>
    </message>
    <message>
        <source>Vybrali ste viac zamestnancov (%1), čo znamená vytvorenie zošitu XLS s počtom hárkov %1. 


Naozaj chcete pokračovať?</source>
        <translation>Sie haben mehrere Mitarbeiter gewählt (%1), d. h. es wird eine XLS-Arbeitsmappe mit %1 Blättern erstellt. 


Möchten Sie wirklich fortfahren?</translation>
    </message>
    <message>
        <source>Pripravujem data pre Výkaz mzdových nárokov (zamestnanec %1/%2) ...</source>
        <translation>Daten für den Nachweis der Lohnansprüche werden vorbereitet (Mitarbeiter %1/%2) ...</translation>
    </message>
    <message>
        <source>Vytváram súbor XLS, počet hárkov: %1</source>
        <translation>XLS-Datei wird erstellt, Anzahl der Blätter: %1</translation>
    </message>
    <message>
        <source>Tarvo - Export evidencie</source>
        <translation>Tarvo - Export des Nachweises</translation>
    </message>
    <message>
        <source>Niektorí zamestnanci nemajú určený žiadny fond, preto nebolo možné prepočítať údaje na dni. 
V takomto prípade sú hodnoty v dňoch nulové.</source>
        <translation>Einige Mitarbeiter haben kein Soll festgelegt, daher konnten die Daten nicht in Tage umgerechnet werden. 
In diesem Fall sind die Werte in Tagen null.</translation>
    </message>
    <message>
        <source>Export evidencie prebehol úspešne. 
%1</source>
        <translation>Der Export des Nachweises war erfolgreich. 
%1</translation>
    </message>
    <message>
        <source>Tarvo - Sumárny report MN</source>
        <translation>Tarvo - Summenbericht Lohnansprüche</translation>
    </message>
    <message>
        <source>XLSX (*.xls *.xlsx);;Všetky súbory (*)</source>
        <translation>XLSX (*.xls *.xlsx);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Tlač a export do PDF zatiaľ nie sú implementované. 
Zvoľte prosím export do XLS. </source>
        <translation>Druck und Export als PDF sind noch nicht implementiert. 
Bitte wählen Sie den Export als XLS. </translation>
    </message>
    <message>
        <source>Tarvo - Výkaz MN za stredisko</source>
        <translation>Tarvo - Nachweis der Lohnansprüche je Kostenstelle</translation>
    </message>
    <message>
        <source>Tarvo  - Výkaz mzdových nárokov za stredisko</source>
        <translation>Tarvo  - Nachweis der Lohnansprüche je Kostenstelle</translation>
    </message>
    <message>
        <source>Nie sú vytvorené žiadne strediská! 
Export nie je možné vytvoriť.</source>
        <translation>Es sind keine Kostenstellen angelegt! 
Der Export kann nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Tarvo - Výkaz mzdových nárokov za stredisko</source>
        <translation>Tarvo - Nachweis der Lohnansprüche je Kostenstelle</translation>
    </message>
    <message>
        <source>Nikto nebol označený! 
Označte prosím jedného alebo viacerích (Ctrl/Shift) pre export.</source>
        <translation>Niemand ist markiert! 
Bitte markieren Sie einen oder mehrere (Strg/Umschalt) für den Export.</translation>
    </message>
    <message>
        <source>Súbor %1 bol vytvorený.</source>
        <translation>Die Datei %1 wurde erstellt.</translation>
    </message>
    <message>
        <source>Zápis do súboru "%1" XLS zlyhal! 
Skontrolujte, či súbor nie je používaný inou aplikáciou a skúste znovu.</source>
        <translation>Das Schreiben in die XLS-Datei "%1" ist fehlgeschlagen! 
Prüfen Sie, ob die Datei von einer anderen Anwendung verwendet wird, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Prepočet dochádzky s limitom nadčasov sa nepodaril, zostava nebola vytvorená!</source>
        <translation>Die Neuberechnung der Anwesenheit mit Überstundenlimit ist fehlgeschlagen, der Bericht wurde nicht erstellt!</translation>
    </message>
    <message>
        <source>Vytvára sa %1 hárkov ...</source>
        <translation>%1 Blätter werden erstellt ...</translation>
    </message>
    <message>
        <source>Nastavenia sumáru prerušení</source>
        <translation>Einstellungen der Unterbrechungssumme</translation>
    </message>
    <message>
        <source>Nastavenia tlače a exportu evidencie dochádzky</source>
        <translation>Druck- und Exporteinstellungen des Anwesenheitsnachweises</translation>
    </message>
    <message>
        <source>Nikto nebol označený! 
Označte prosím jedného alebo viacerých zamestnancov (Ctrl/Shift) pre tlač.</source>
        <translation>Niemand ist markiert! 
Bitte markieren Sie einen oder mehrere Mitarbeiter (Strg/Umschalt) zum Drucken.</translation>
    </message>
    <message>
        <source>neuzavreté dni: %1 z %2</source>
        <translation>nicht abgeschlossene Tage: %1 von %2</translation>
    </message>
    <message>
        <source>na tento stav nemáte oprávnenie</source>
        <translation>für diesen Status fehlt Ihnen die Berechtigung</translation>
    </message>
    <message>
        <source>jej stav môže zmeniť len administrátor s vyšším oprávnením</source>
        <translation>nur ein Administrator mit höherer Berechtigung kann den Status ändern</translation>
    </message>
    <message>
        <source>už má tento stav</source>
        <translation>hat diesen Status bereits</translation>
    </message>
    <message>
        <source>záporné saldo</source>
        <translation>negativer Saldo</translation>
    </message>
    <message>
        <source>odpracované nad referenčný fond</source>
        <translation>über den Referenzfonds gearbeitet</translation>
    </message>
    <message>
        <source>… a ďalší (%1)</source>
        <translation>… und %1 weitere</translation>
    </message>
    <message>
        <source>EvidenciaDochadzky_%1</source>
        <translation>Anwesenheitsnachweis_%1</translation>
    </message>
    <message>
        <source>SumarPreruseni_%1</source>
        <translation>Unterbrechungsuebersicht_%1</translation>
    </message>
    <message>
        <source>VykazMN-stredisko_%1</source>
        <translation>Lohnansprueche-Uebersicht_%1</translation>
    </message>
    <message>
        <source>VykazMNstredisko_%1</source>
        <translation>Lohnansprueche-Kostenstelle_%1</translation>
    </message>
    <message>
        <source>DennyReportNadcasov_ID-%1</source>
        <translation>Ueberstundenbericht_ID-%1</translation>
    </message>
    <message>
        <source>Skratky:</source>
        <translation>Kürzel:</translation>
    </message>
    <message>
        <source>pondelok</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>utorok</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>streda</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>štvrtok</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>piatok</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>sobota</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>nedeľa</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>%1 (prítomnosť vrátane prestávok)</source>
        <translation>%1 (Anwesenheit einschließlich Pausen)</translation>
    </message>
    <message>
        <source>zamestnancov</source>
        <translation>Mitarbeiter</translation>
    </message>
    <message>
        <source>SJ</source>
        <translation>VE</translation>
    </message>
    <message>
        <source>StravneJednotky_%1</source>
        <translation>Verpflegungseinheiten_%1</translation>
    </message>
    <message>
        <source>VykazMNzam_%1</source>
        <translation>Lohnanspruchsnachweis_%1</translation>
    </message>
    <message>
        <source>NepritomnostPoDnoch_%1</source>
        <translation>AbwesenheitenProTag_%1</translation>
    </message>
    <message>
        <source>Označeným zamestnancom (%1 z %2) bude stav dochádzky zmenený na %3, naozaj si to prajete?</source>
        <translation>Der Anwesenheitsstatus von %1 der %2 markierten Mitarbeiter wird auf %3 geändert; möchten Sie das wirklich?</translation>
    </message>
    <message>
        <source>Bez zmeny ostanú (%1):</source>
        <translation>Unverändert bleiben (%1):</translation>
    </message>
    <message>
        <source>Chýba právo na uzávierku dochádzky (oprávnenie administrátora).</source>
        <translation>Das Recht auf den Monatsabschluss fehlt (Berechtigung des Administrators).</translation>
    </message>
    <message>
        <source>Máte len právo na čítanie: uzávierku nemôžete meniť.</source>
        <translation>Sie haben nur Leserechte: Sie können den Abschluss nicht ändern.</translation>
    </message>
    <message>
        <source>Program beží v núdzovom režime - zmeny nie je možné uložiť.</source>
        <translation>Tarvo läuft im Notbetrieb - Änderungen können nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>FormFunds</name>
    <message>
        <source>Fondy</source>
        <translation>Zeitkonten</translation>
    </message>
    <message>
        <source>Pridať fond</source>
        <translation>Zeitkonto hinzufügen</translation>
    </message>
    <message>
        <source>Upraviť</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Prerušenie:</source>
        <translation>Unterbrechung:</translation>
    </message>
    <message>
        <source>Jednotka:</source>
        <translation>Einheit:</translation>
    </message>
    <message>
        <source>Typ:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Ročné nulovanie:</source>
        <translation>Jährliche Nullstellung:</translation>
    </message>
    <message>
        <source>Info o zostatku:</source>
        <translation>Info zum Restbestand:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Aktivovaním tejto funkcie sa bude zobrazovať stav fondu ku koncu roka  pri vytvorení celodenného prerušenia, vytvorení žiadanky a v plánovaní dochádzky. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ist diese Funktion aktiviert, wird der Kontostand zum Jahresende  beim Anlegen einer ganztägigen Unterbrechung, beim Anlegen eines Antrags und in der Anwesenheitsplanung angezeigt. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Iba kladné stavy</source>
        <translation>Nur positive Stände</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Aktivovaním tejto funkcie sa nepovolí záporný stav fondu na konci roka - systém neumožní potvrdiť žiadanku, alebo zapísať prerušenie, ak by sa stav fondu dostal do záporných čísel.&lt;/p&gt;&lt;p&gt;V prípade, že už fond dosiahol záporné čísla, po aktivovaní tejto funkcie sa záporný stav fondu zvýrazní červenou farbou. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ist diese Funktion aktiviert, ist ein negativer Kontostand zum Jahresende nicht erlaubt - das System lässt keine Bestätigung eines Antrags und keinen Eintrag einer Unterbrechung zu, wenn der Kontostand negativ würde.&lt;/p&gt;&lt;p&gt;Ist das Zeitkonto bereits negativ, wird der negative Stand nach dem Aktivieren dieser Funktion rot hervorgehoben. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Upozornenie: Pre každé prerušenie môže existovať len jeden fond!</source>
        <translation>Hinweis: für jede Unterbrechung kann es nur ein Zeitkonto geben!</translation>
    </message>
    <message>
        <source>Fond sa nepodarilo pridať!</source>
        <translation>Das Zeitkonto konnte nicht hinzugefügt werden!</translation>
    </message>
    <message>
        <source>Fond sa nepodarilo upraviť!</source>
        <translation>Das Zeitkonto konnte nicht geändert werden!</translation>
    </message>
</context>
<context>
    <name>FormGroups</name>
    <message>
        <source>zakázané</source>
        <translation>verboten</translation>
    </message>
    <message>
        <source>len kladný</source>
        <translation>nur positive</translation>
    </message>
    <message>
        <source>všetko</source>
        <translation>alle</translation>
    </message>
    <message>
        <source>IFS</source>
        <translation>IFS</translation>
    </message>
    <message>
        <source>Kód organizačnej jednotky</source>
        <translation>Code der Organisationseinheit</translation>
    </message>
    <message>
        <source>Kód organizačnej jednotky pre napárovanie zamestnanca so skupinou pri importe z IFS</source>
        <translation>Code der Organisationseinheit zur Zuordnung eines Mitarbeiters zur Gruppe beim Import aus IFS</translation>
    </message>
    <message>
        <source>Aktívnych zamestnancov: %1</source>
        <translation>Aktive Mitarbeiter: %1</translation>
    </message>
    <message>
        <source>bez zmien</source>
        <translation>ohne Schichten</translation>
    </message>
    <message>
        <source>rovnaký pracovný čas</source>
        <translation>gleiche Arbeitszeit</translation>
    </message>
    <message>
        <source>každý deň iný</source>
        <translation>jeden Tag anders</translation>
    </message>
    <message>
        <source>fixný</source>
        <translation>fest</translation>
    </message>
    <message>
        <source>skutočný</source>
        <translation>tatsächlich</translation>
    </message>
    <message>
        <source>v dni keď bola začatá</source>
        <translation>am Tag des Beginns</translation>
    </message>
    <message>
        <source>v dni keď bola dokončená</source>
        <translation>am Tag des Endes</translation>
    </message>
    <message>
        <source>skutočné rozdelenie</source>
        <translation>tatsächliche Aufteilung</translation>
    </message>
    <message>
        <source>bez obmedzenia</source>
        <translation>ohne Einschränkung</translation>
    </message>
    <message>
        <source>nepočítať v prvej zmene</source>
        <translation>nicht in der ersten Schicht</translation>
    </message>
    <message>
        <source>počítať len v nočnej zmene</source>
        <translation>nur in der Nachtschicht</translation>
    </message>
    <message>
        <source>celý deň</source>
        <translation>ganzer Tag</translation>
    </message>
    <message>
        <source>1/2 dňa</source>
        <translation>1/2 Tag</translation>
    </message>
    <message>
        <source>1 hodina</source>
        <translation>1 Stunde</translation>
    </message>
    <message>
        <source>prepadne (nulový)</source>
        <translation>verfällt (null)</translation>
    </message>
    <message>
        <source>akceptovať len kladný</source>
        <translation>nur positiven akzeptieren</translation>
    </message>
    <message>
        <source>akceptovať kladný aj záporný</source>
        <translation>positiven und negativen akzeptieren</translation>
    </message>
    <message>
        <source>v dni keď bol časový úsek začatý</source>
        <translation>am Tag, an dem der Zeitabschnitt begann</translation>
    </message>
    <message>
        <source>v dni keď bol časový úsek dokončený</source>
        <translation>am Tag, an dem der Zeitabschnitt endete</translation>
    </message>
    <message>
        <source>preniesť</source>
        <translation>übertragen</translation>
    </message>
    <message>
        <source>zrušiť</source>
        <translation>entziehen</translation>
    </message>
    <message>
        <source>preplatiť</source>
        <translation>auszahlen</translation>
    </message>
    <message>
        <source>menší denný ako</source>
        <translation>täglich weniger als</translation>
    </message>
    <message>
        <source>prvých</source>
        <translation>erste</translation>
    </message>
    <message>
        <source>v dni</source>
        <translation>pro Tag</translation>
    </message>
    <message>
        <source>v týždni</source>
        <translation>pro Woche</translation>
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
        <source>Aktuálna skupina</source>
        <translation>Aktuelle Gruppe</translation>
    </message>
    <message>
        <source>Priradenie človeka do skupiny</source>
        <translation>Zuordnung einer Person zu einer Gruppe</translation>
    </message>
    <message>
        <source>Tarvo - vyradiť zamestnanca zo skupiny</source>
        <translation>Tarvo - Mitarbeiter aus Gruppe entfernen</translation>
    </message>
    <message>
        <source>Naozaj si prajete vyradiť zamestnanca (%2) zo skupiny %1 ?

(nebude mať žiadnu skupinu priradenú)</source>
        <translation>Möchten Sie den Mitarbeiter (%2) wirklich aus der Gruppe %1 entfernen?

(ihm wird keine Gruppe zugeordnet sein)</translation>
    </message>
    <message>
        <source>Naozaj si prajete vyradiť %2 zamestnancov zo skupiny %1 ?

(nebudú mať žiadnu skupinu priradenú)</source>
        <translation>Möchten Sie %2 Mitarbeiter wirklich aus der Gruppe %1 entfernen?

(ihnen wird keine Gruppe zugeordnet sein)</translation>
    </message>
    <message>
        <source>Odobratie človeka zo skupiny</source>
        <translation>Entfernen einer Person aus einer Gruppe</translation>
    </message>
    <message>
        <source>Pridať skupinu</source>
        <translation>Gruppe hinzufügen</translation>
    </message>
    <message>
        <source>Upraviť skupinu</source>
        <translation>Gruppe bearbeiten</translation>
    </message>
    <message>
        <source>Kopírovať skupinu</source>
        <translation>Gruppe kopieren</translation>
    </message>
</context>
<context>
    <name>FormHolidays</name>
    <message>
        <source>Sviatky</source>
        <translation>Feiertage</translation>
    </message>
    <message>
        <source>Pridať sviatok</source>
        <translation>Feiertag hinzufügen</translation>
    </message>
    <message>
        <source>Regióny..</source>
        <translation>Regionen...</translation>
    </message>
    <message>
        <source>Spravovať regióny</source>
        <translation>Regionen verwalten</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Dátum:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Názov:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Medzinárodný názov:</source>
        <translation>Internationaler Name:</translation>
    </message>
    <message>
        <source>Voľný deň:</source>
        <translation>Freier Tag:</translation>
    </message>
    <message>
        <source>Región:</source>
        <translation>Region:</translation>
    </message>
    <message>
        <source>Upraviť</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Upraviť sviatok</source>
        <translation>Feiertag bearbeiten</translation>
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
        <source>&lt;p&gt;Podrobné návody nájdete na stránke podpory &lt;a href="https://podpora.zelvano.sk/navody"&gt;podpora.zelvano.sk/navody&lt;/a&gt;. Hlavné kategórie návodov:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;a href="https://podpora.zelvano.sk/navody/prihlasenie"&gt;Prihlásenie a administrátori&lt;/a&gt;&lt;/li&gt;&lt;li&gt;&lt;a href="https://podpora.zelvano.sk/navody/zamestnanci"&gt;Zamestnanci&lt;/a&gt;&lt;/li&gt;&lt;li&gt;&lt;a href="https://podpora.zelvano.sk/navody/dochadzka"&gt;Dochádzka&lt;/a&gt;&lt;/li&gt;&lt;li&gt;&lt;a href="https://podpora.zelvano.sk/navody/uzavierka"&gt;Uzávierka mesiaca&lt;/a&gt;&lt;/li&gt;&lt;li&gt;&lt;a href="https://podpora.zelvano.sk/navody/nastavenia"&gt;Nastavenia&lt;/a&gt;&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;Ausführliche Anleitungen finden Sie auf der Support-Seite &lt;a href="https://podpora.zelvano.sk/navody"&gt;podpora.zelvano.sk/navody&lt;/a&gt;. Hauptkategorien der Anleitungen:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;a href="https://podpora.zelvano.sk/navody/prihlasenie"&gt;Anmeldung und Administratoren&lt;/a&gt;&lt;/li&gt;&lt;li&gt;&lt;a href="https://podpora.zelvano.sk/navody/zamestnanci"&gt;Mitarbeiter&lt;/a&gt;&lt;/li&gt;&lt;li&gt;&lt;a href="https://podpora.zelvano.sk/navody/dochadzka"&gt;Anwesenheit&lt;/a&gt;&lt;/li&gt;&lt;li&gt;&lt;a href="https://podpora.zelvano.sk/navody/uzavierka"&gt;Monatsabschluss&lt;/a&gt;&lt;/li&gt;&lt;li&gt;&lt;a href="https://podpora.zelvano.sk/navody/nastavenia"&gt;Einstellungen&lt;/a&gt;&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Zobraziť licencie tretích strán..</source>
        <translation>Lizenzen Dritter anzeigen...</translation>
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
    <name>FormLudia</name>
    <message>
        <source>ID</source>
        <comment>workbook header</comment>
        <translation>ID</translation>
    </message>
    <message>
        <source>PamID</source>
        <comment>workbook header</comment>
        <translation>PamID</translation>
    </message>
    <message>
        <source>Titul</source>
        <comment>workbook header</comment>
        <translation>Titul</translation>
    </message>
    <message>
        <source>Meno</source>
        <comment>workbook header</comment>
        <translation>Meno</translation>
    </message>
    <message>
        <source>Priezvisko</source>
        <comment>workbook header</comment>
        <translation>Priezvisko</translation>
    </message>
    <message>
        <source>Titul za</source>
        <comment>workbook header</comment>
        <translation>Titul za</translation>
    </message>
    <message>
        <source>Skupina</source>
        <comment>workbook header</comment>
        <translation>Skupina</translation>
    </message>
    <message>
        <source>ID karty</source>
        <comment>workbook header</comment>
        <translation>ID karty</translation>
    </message>
    <message>
        <source>Stredisko</source>
        <comment>workbook header</comment>
        <translation>Stredisko</translation>
    </message>
    <message>
        <source>Zaradenie</source>
        <comment>workbook header</comment>
        <translation>Zaradenie</translation>
    </message>
    <message>
        <source>Typ PP</source>
        <comment>workbook header</comment>
        <translation>Typ PP</translation>
    </message>
    <message>
        <source>Zam. Od</source>
        <comment>workbook header</comment>
        <translation>Zam. Od</translation>
    </message>
    <message>
        <source>Zam. Do</source>
        <comment>workbook header</comment>
        <translation>Zam. Do</translation>
    </message>
    <message>
        <source>Telefón</source>
        <comment>workbook header</comment>
        <translation>Telefón</translation>
    </message>
    <message>
        <source>Email</source>
        <comment>workbook header</comment>
        <translation>Email</translation>
    </message>
    <message>
        <source>Heslo</source>
        <comment>workbook header</comment>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Typ SJ</source>
        <comment>workbook header</comment>
        <translation>Typ SJ</translation>
    </message>
    <message>
        <source>Dátum &quot;Zam. od&quot; na riadku: %1 nie je vyplnený alebo je neplatný. Použil sa aktuálny dátum.</source>
        <translation>Das Datum &quot;Besch. ab&quot; in Zeile %1 ist leer oder ungültig. Das heutige Datum wurde verwendet.</translation>
    </message>
    <message>
        <source>neplatný dátum</source>
        <translation>ungültiges Datum</translation>
    </message>
    <message>
        <source>Typ PP</source>
        <translation>Beschäftigungsart</translation>
    </message>
    <message>
        <source>číslo</source>
        <translation>Zahl</translation>
    </message>
    <message>
        <source>ID,PamID,Titul,Meno,Priezvisko,Titul za,Skupina,ID karty,Stredisko,Zaradenie,Typ PP,Zam. Od,Zam. Do,Telefón,Email,Heslo,Typ SJ</source>
        <translation>ID,PamID,Titul,Meno,Priezvisko,Titul za,Skupina,ID karty,Stredisko,Zaradenie,Typ PP,Zam. Od,Zam. Do,Telefón,Email,Heslo,Typ SJ</translation>
    </message>
    <message>
        <source>QR karty</source>
        <translation>QR-Karten</translation>
    </message>
    <message>
        <source>Zamestnanci</source>
        <translation>Mitarbeiter</translation>
    </message>
    <message>
        <source>       Filter</source>
        <translation>       Filter</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hľadať: ID /priezvisko a meno/ skupina / karta / zaradenie / pamId&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Suche: ID / Nachname und Vorname / Gruppe / Karte / Position / pamId&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>ID /priezvisko a meno/ skupina / karta / zaradenie / pamId</source>
        <translation>ID / Nachname und Vorname / Gruppe / Karte / Position / pamId</translation>
    </message>
    <message>
        <source>Aktívni</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Zobraziť aktívnych zamestnancov (vrátane zamestnancov v mimoevidenčnom stave)</source>
        <translation>Aktive Mitarbeiter anzeigen (auch ruhende Arbeitsverhältnisse)</translation>
    </message>
    <message>
        <source>Neaktívni</source>
        <translation>Inaktive</translation>
    </message>
    <message>
        <source>Zobraziť neaktívnych zamestnancov (mimo zamestnanecký pomer - právny vzťah)</source>
        <translation>Inaktive Mitarbeiter anzeigen (außerhalb des Arbeitsverhältnisses - Rechtsverhältnis)</translation>
    </message>
    <message>
        <source>Zmazaní</source>
        <translation>Gelöscht</translation>
    </message>
    <message>
        <source>Zobraziť zmazaných zamestnancov</source>
        <translation>Gelöschte Mitarbeiter anzeigen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Prvý riadok je ignorovaný (možný popis stĺpcov)&lt;/p&gt;&lt;p&gt;Položky v stĺpcoch sú v poradí:&lt;/p&gt;&lt;p&gt;PID, pamId, titiul, meno, priezvisko, titul2, skupina, ID karty, Stredisko, Zaradenie, Typ PP, Zam. od, Zam. do, Telefón, Email, Heslo&lt;/p&gt;&lt;p&gt;&lt;b&gt;Dátumy (Zam. od, Zam. do) musia byť textové bunky v tvare "d. m. rrrr", bez úvodných núl.&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Die erste Zeile wird ignoriert (mögliche Spaltenbeschriftung)&lt;/p&gt;&lt;p&gt;Die Angaben in den Spalten sind in dieser Reihenfolge:&lt;/p&gt;&lt;p&gt;PID, pamId, Titel, Vorname, Nachname, Titel2, Gruppe, Karten-ID, Kostenstelle, Position, Beschäftigungsart, beschäftigt ab, beschäftigt bis, Telefon, E-Mail, Passwort&lt;/p&gt;&lt;p&gt;&lt;b&gt;Die Daten (beschäftigt ab, beschäftigt bis) müssen Textzellen in der Form "d. m. jjjj" ohne führende Nullen sein.&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;počet zamestnancov: aktívnych ( z toho &lt;span style=" color:#ff00ff;"&gt;mimoevidenčný stav&lt;/span&gt;) | &lt;span style=" color:#ff0000;"&gt;neaktívnych&lt;/span&gt; / všetkých&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Anzahl der Mitarbeiter: aktive ( davon &lt;span style=" color:#ff00ff;"&gt;außerhalb des Personalstands&lt;/span&gt;) | &lt;span style=" color:#ff0000;"&gt;inaktive&lt;/span&gt; / alle&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Pridať zamestnanca</source>
        <translation>Mitarbeiter hinzufügen</translation>
    </message>
    <message>
        <source>Hlavné</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>PaM ID</source>
        <translation>Lohn-ID</translation>
    </message>
    <message>
        <source>Skupina:</source>
        <translation>Gruppe:</translation>
    </message>
    <message>
        <source>Prac. pomer:</source>
        <translation>Beschäftigungsart:</translation>
    </message>
    <message>
        <source>Zaradenie:</source>
        <translation>Position:</translation>
    </message>
    <message>
        <source>Domovské stredisko:</source>
        <translation>Stammkostenstelle:</translation>
    </message>
    <message>
        <source>Zamestnanecký pomer:</source>
        <translation>Arbeitsverhältnis:</translation>
    </message>
    <message>
        <source>Mimoevidenčný stav:</source>
        <translation>Außerhalb des Personalstands:</translation>
    </message>
    <message>
        <source>Karta:</source>
        <translation>Karte:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Registrovať</source>
        <translation>Registrieren</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>telefón:</source>
        <translation>Telefon:</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>Kalendár:</source>
        <translation>Kalender:</translation>
    </message>
    <message>
        <source>ID kalendára (Lumera HR)</source>
        <translation>Kalender-ID (Lumera HR)</translation>
    </message>
    <message>
        <source>Heslo:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Vygenerovať nové</source>
        <translation>Neu erzeugen</translation>
    </message>
    <message>
        <source>Poslať heslo e-mailom</source>
        <translation>Passwort per E-Mail senden</translation>
    </message>
    <message>
        <source>Stravné formou:</source>
        <translation>Essenszuschuss als:</translation>
    </message>
    <message>
        <source>QR kód zamestnanca</source>
        <translation>QR-Code des Mitarbeiters</translation>
    </message>
    <message>
        <source>Vytlačiť QR štítok</source>
        <translation>QR-Etikett drucken</translation>
    </message>
    <message>
        <source>QR štítok</source>
        <translation>QR-Etikett</translation>
    </message>
    <message>
        <source>Uložiť QR kód do súboru</source>
        <translation>QR-Code in Datei speichern</translation>
    </message>
    <message>
        <source>Admin terminálu</source>
        <translation>Terminal-Admin</translation>
    </message>
    <message>
        <source>Povolený prístup (prechod dverami)</source>
        <translation>Zutritt erlaubt (Durchgang durch Türen)</translation>
    </message>
    <message>
        <source>Upozorniť na chýbajúci záznam</source>
        <translation>Auf fehlenden Eintrag hinweisen</translation>
    </message>
    <message>
        <source>Možný dodatočný zápis</source>
        <translation>Nachträglicher Eintrag möglich</translation>
    </message>
    <message>
        <source>Poznámka:</source>
        <translation>Notiz:</translation>
    </message>
    <message>
        <source>Priradenia</source>
        <translation>Zuordnungen</translation>
    </message>
    <message>
        <source>Strediská:</source>
        <translation>Kostenstellen:</translation>
    </message>
    <message>
        <source>Terminály:</source>
        <translation>Terminals:</translation>
    </message>
    <message>
        <source>Atribúty:</source>
        <translation>Attribute:</translation>
    </message>
    <message>
        <source>Administrátori:</source>
        <translation>Administratoren:</translation>
    </message>
    <message>
        <source>Tlač QR štítkov</source>
        <translation>QR-Etiketten drucken</translation>
    </message>
    <message>
        <source>Vytlačiť QR štítky pre všetkých zobrazených zamestnancov</source>
        <translation>QR-Etiketten für alle angezeigten Mitarbeiter drucken</translation>
    </message>
    <message>
        <source>Upraviť</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Zoznam zamestnancov</source>
        <translation>Mitarbeiterliste</translation>
    </message>
    <message>
        <source>QR kódy</source>
        <translation>QR-Codes</translation>
    </message>
    <message>
        <source>Stravovacej poukážky (stravný lístok - SL)</source>
        <translation>Essensgutscheine (Essensmarke - SL)</translation>
    </message>
    <message>
        <source>Finančného príspevku</source>
        <translation>Geldzuschuss</translation>
    </message>
    <message>
        <source>neurčito</source>
        <translation>unbefristet</translation>
    </message>
    <message>
        <source>Vytvorené %1 (%2)</source>
        <translation>Angelegt %1 (%2)</translation>
    </message>
    <message>
        <source>Naposledy upravené %1 (%2)</source>
        <translation>Zuletzt geändert %1 (%2)</translation>
    </message>
    <message>
        <source>Zrušenie karty</source>
        <translation>Karte sperren</translation>
    </message>
    <message>
        <source>Naozaj si prajete zrušiť kartu?
Táto operácia je nevratná!</source>
        <translation>Möchten Sie die Karte wirklich sperren?
Dieser Vorgang kann nicht rückgängig gemacht werden!</translation>
    </message>
    <message>
        <source>Pri rušení karty sa vyskytol problém!</source>
        <translation>Beim Sperren der Karte ist ein Problem aufgetreten!</translation>
    </message>
    <message>
        <source>konvertovanie hesiel</source>
        <translation>Passwörter werden konvertiert</translation>
    </message>
    <message>
        <source>Pri konverzii hesiel sa vyskytol problém, nič nebolo skonvertované!</source>
        <translation>Bei der Konvertierung der Passwörter ist ein Problem aufgetreten, es wurde nichts konvertiert!</translation>
    </message>
    <message>
        <source>Konverzia hesiel nieje potrebná.</source>
        <translation>Eine Konvertierung der Passwörter ist nicht nötig.</translation>
    </message>
    <message>
        <source>Konverzia hesiel je dokončená, skonvertovaných záznamov: %1</source>
        <translation>Die Konvertierung der Passwörter ist abgeschlossen, konvertierte Einträge: %1</translation>
    </message>
    <message>
        <source>Súbor XLS pre export</source>
        <translation>XLS-Datei für den Export</translation>
    </message>
    <message>
        <source>Súbory Excel 97-2003 (*.xls *.xlsx)</source>
        <translation>Excel 97-2003-Dateien (*.xls *.xlsx)</translation>
    </message>
    <message>
        <source>Export zamestnancov</source>
        <translation>Mitarbeiterexport</translation>
    </message>
    <message>
        <source>Zlyhalo načítanie dát z databázy!

SQL chyba: %1</source>
        <translation>Das Laden der Daten aus der Datenbank ist fehlgeschlagen!

SQL-Fehler: %1</translation>
    </message>
    <message>
        <source>Tarvo - Export Zamestnanci</source>
        <translation>Tarvo - Export Mitarbeiter</translation>
    </message>
    <message>
        <source>Export sa nepodarilo uložiť do súboru!</source>
        <translation>Der Export konnte nicht in der Datei gespeichert werden!</translation>
    </message>
    <message>
        <source>Tarvo - Export zamestnancov</source>
        <translation>Tarvo - Mitarbeiterexport</translation>
    </message>
    <message>
        <source>Export zamestnancov zlyhal!</source>
        <translation>Der Mitarbeiterexport ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Export prebehol úspešne. 
 Počet zapísaných záznamov: %1</source>
        <translation>Der Export war erfolgreich. 
 Geschriebene Einträge: %1</translation>
    </message>
    <message>
        <source>Tarvo - Import zamestnancov</source>
        <translation>Tarvo - Mitarbeiterimport</translation>
    </message>
    <message>
        <source>Súbor XLS/XLSX pre import</source>
        <translation>XLS/XLSX-Datei für den Import</translation>
    </message>
    <message>
        <source>Súbory Excel XLS(*.xls *.xlsx)</source>
        <translation>Excel-XLS-Dateien(*.xls *.xlsx)</translation>
    </message>
    <message>
        <source>XLS súbor pre import sa nepodarilo načítať!</source>
        <translation>Die XLS-Datei für den Import konnte nicht gelesen werden!</translation>
    </message>
    <message>
        <source>Import zamestnancov</source>
        <translation>Mitarbeiterimport</translation>
    </message>
    <message>
        <source>Importovaný súbor nemá správny formát. 
Nezhodný stĺpec: %1 (očakáva sa: %2)</source>
        <translation>Die importierte Datei hat nicht das richtige Format. 
Abweichende Spalte: %1 (erwartet: %2)</translation>
    </message>
    <message>
        <source>ID %1 sa v importnom súbore opakuje, import nebol vykonaný.</source>
        <translation>Die ID %1 kommt in der Importdatei mehrfach vor, der Import wurde nicht durchgeführt.</translation>
    </message>
    <message>
        <source>Import existujúceho zamestnanca!</source>
        <translation>Import eines vorhandenen Mitarbeiters!</translation>
    </message>
    <message>
        <source>Zamestnanec s ID: %1 v dochádzke už existuje, jeho údaje budú prepísané. 
V importnej tabuľke bude toto ID zvýraznené (žltou).

Ak nechcete prepísať údaje s existujúcim ID, zrušte import a upravte importný súbor.</source>
        <translation>Der Mitarbeiter mit ID: %1 existiert bereits in der Anwesenheit, seine Daten werden überschrieben. 
In der Importtabelle wird diese ID (gelb) hervorgehoben.

Wenn Sie die Daten einer vorhandenen ID nicht überschreiben möchten, brechen Sie den Import ab und bearbeiten Sie die Importdatei.</translation>
    </message>
    <message>
        <source>Import existujúcich zamestnancov!</source>
        <translation>Import vorhandener Mitarbeiter!</translation>
    </message>
    <message>
        <source>Zamestnanci s ID: %1 v dochádzke už existujú, ich údaje budú prepísané. 
V importnej tabuľke budú tieto ID zvýraznené (žltou).

Ak nechcete prepísať údaje s existujúcim ID, zrušte import a upravte importný súbor.</source>
        <translation>Die Mitarbeiter mit ID: %1 existieren bereits in der Anwesenheit, ihre Daten werden überschrieben. 
In der Importtabelle werden diese IDs (gelb) hervorgehoben.

Wenn Sie die Daten vorhandener IDs nicht überschreiben möchten, brechen Sie den Import ab und bearbeiten Sie die Importdatei.</translation>
    </message>
    <message>
        <source>Automatické ID (%1): %2</source>
        <translation>Automatische ID (%1): %2</translation>
    </message>
    <message>
        <source>Import prebehol úspešne. 
Počet importovaných zamestnancov: %1 

%2</source>
        <translation>Der Import war erfolgreich. 
Importierte Mitarbeiter: %1 

%2</translation>
    </message>
    <message>
        <source>Import prebehol čiastočne. 
Počet importovaných záznamov: %1 z %2 načítaných 

%3</source>
        <translation>Der Import war teilweise erfolgreich. 
Importierte Einträge: %1 von %2 gelesenen 

%3</translation>
    </message>
    <message>
        <source>Import zamestnancov zlyhal! 
Počet načítaných záznamov: %1</source>
        <translation>Der Mitarbeiterimport ist fehlgeschlagen! 
Gelesene Einträge: %1</translation>
    </message>
    <message>
        <source>príchod</source>
        <translation>Kommen</translation>
    </message>
    <message>
        <source>odchod</source>
        <translation>Gehen</translation>
    </message>
    <message>
        <source>PNG obrázky (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>QR kód bol uložený do súboru %1</source>
        <translation>Der QR-Code wurde in der Datei %1 gespeichert</translation>
    </message>
    <message>
        <source>QR kód sa nepodarilo uložiť!</source>
        <translation>Der QR-Code konnte nicht gespeichert werden!</translation>
    </message>
    <message>
        <source>Vyberte umiestnenie pre export QR kódov</source>
        <translation>Wählen Sie den Speicherort für den Export der QR-Codes</translation>
    </message>
    <message>
        <source>Exportujem QR kódy...</source>
        <translation>QR-Codes werden exportiert...</translation>
    </message>
    <message>
        <source>Prerušiť</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Export QR kódov</source>
        <translation>Export der QR-Codes</translation>
    </message>
    <message>
        <source>Export dokončený, bolo vygenerovaných %1 QR kódov</source>
        <translation>Export abgeschlossen, %1 QR-Codes wurden erzeugt</translation>
    </message>
    <message>
        <source>Export dokončený, bolo vygenerovaných %1 QR kódov, %2 sa nepodarilo uložiť.</source>
        <translation>Export abgeschlossen, %1 QR-Codes wurden erzeugt, %2 konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Tlačová zostava nebola nájdená!</source>
        <translation>Der Druckbericht wurde nicht gefunden!</translation>
    </message>
    <message>
        <source>nie je vybraný žiadny zamestnanec</source>
        <translation>kein Mitarbeiter ausgewählt</translation>
    </message>
</context>
<context>
    <name>FormOptions</name>
    <message>
        <source>Nastavenia</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Nastavenia databázy</source>
        <translation>Datenbankeinstellungen</translation>
    </message>
    <message>
        <source>Dochádzkový server</source>
        <translation>Zeiterfassungsserver</translation>
    </message>
    <message>
        <source>Exporty do PaM</source>
        <translation>Lohnexporte</translation>
    </message>
    <message>
        <source>Odosielanie e-mailov</source>
        <translation>E-Mail-Versand</translation>
    </message>
    <message>
        <source>Jazyk rozhrania</source>
        <translation>Sprache der Oberfläche</translation>
    </message>
    <message>
        <source>English (EN)</source>
        <translation>English (EN)</translation>
    </message>
    <message>
        <source>Slovenský (SK)</source>
        <translation>Slovenský (SK)</translation>
    </message>
    <message>
        <source>Deutsch (DE)</source>
        <translation>Deutsch (DE)</translation>
    </message>
    <message>
        <source>Formát času</source>
        <translation>Zeitformat</translation>
    </message>
    <message>
        <source>Čas zobraziť s presnosťou na:</source>
        <translation>Zeit anzeigen auf:</translation>
    </message>
    <message>
        <source>minúty (HH:MM)</source>
        <translation>Minuten genau (HH:MM)</translation>
    </message>
    <message>
        <source>sekundy (HH:MM:SS)</source>
        <translation>Sekunden genau (HH:MM:SS)</translation>
    </message>
    <message>
        <source>Domovská stránka</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Aktívne panely</source>
        <translation>Aktive Bereiche</translation>
    </message>
    <message>
        <source>Dni na riešenie</source>
        <translation>Tage zur Bearbeitung</translation>
    </message>
    <message>
        <source>Žiadanky</source>
        <translation>Anträge</translation>
    </message>
    <message>
        <source>Terminály</source>
        <translation>Terminals</translation>
    </message>
    <message>
        <source>Prístupy</source>
        <translation>Zutritte</translation>
    </message>
    <message>
        <source>Prítomnosť</source>
        <translation>Anwesenheit</translation>
    </message>
    <message>
        <source>Automatické obnovovanie:</source>
        <translation>Automatische Aktualisierung:</translation>
    </message>
    <message>
        <source>neobnovovať automaticky</source>
        <translation>nicht automatisch aktualisieren</translation>
    </message>
    <message>
        <source>každých 5 sekúnd</source>
        <translation>alle 5 Sekunden</translation>
    </message>
    <message>
        <source>každých 10 sekúnd</source>
        <translation>alle 10 Sekunden</translation>
    </message>
    <message>
        <source>každých 30 sekúnd</source>
        <translation>alle 30 Sekunden</translation>
    </message>
    <message>
        <source>každú minútu</source>
        <translation>jede Minute</translation>
    </message>
    <message>
        <source>každých 5 minút</source>
        <translation>alle 5 Minuten</translation>
    </message>
    <message>
        <source>Automatické obnovovanie dní na riešenie:</source>
        <translation>Automatische Aktualisierung der zu bearbeitenden Tage:</translation>
    </message>
    <message>
        <source>každých 15 minút</source>
        <translation>alle 15 Minuten</translation>
    </message>
    <message>
        <source>Ignorovať dni na riešenie do:</source>
        <translation>Zu bearbeitende Tage ignorieren bis:</translation>
    </message>
    <message>
        <source>povoliť rozšírenú prítomnosť zamestnancov</source>
        <translation>erweiterte Anwesenheit der Mitarbeiter erlauben</translation>
    </message>
    <message>
        <source>Detail dňa</source>
        <translation>Tagesdetail</translation>
    </message>
    <message>
        <source>Graf zobraziť vycentrovaný na:</source>
        <translation>Diagramm zentrieren auf:</translation>
    </message>
    <message>
        <source>stred dňa</source>
        <translation>Tagesmitte</translation>
    </message>
    <message>
        <source>stred odrobenej zmeny</source>
        <translation>Mitte der gearbeiteten Schicht</translation>
    </message>
    <message>
        <source>Automatický prepočet po zmene:</source>
        <translation>Automatische Neuberechnung nach einer Änderung:</translation>
    </message>
    <message>
        <source>okamžite</source>
        <translation>sofort</translation>
    </message>
    <message>
        <source>15 sekúnd</source>
        <translation>15 Sekunden</translation>
    </message>
    <message>
        <source>1 minúta</source>
        <translation>1 Minute</translation>
    </message>
    <message>
        <source>Povinná poznámka pri manuálnej úprave</source>
        <translation>Notiz bei manueller Änderung erforderlich</translation>
    </message>
    <message>
        <source>Limit pre uznanie časového úseku:</source>
        <translation>Limit für die Anerkennung eines Zeitabschnitts:</translation>
    </message>
    <message>
        <source>Testovacia / ostrá prevádzka</source>
        <translation>Test- / Echtbetrieb</translation>
    </message>
    <message>
        <source>Ostrá prevádzka od:</source>
        <translation>Echtbetrieb ab:</translation>
    </message>
    <message>
        <source>Nastaviť</source>
        <translation>Setzen</translation>
    </message>
    <message>
        <source>Nastaviť začiatok ostrej prevádzky</source>
        <translation>Beginn des Echtbetriebs festlegen</translation>
    </message>
    <message>
        <source>Uzávierka dochádzky</source>
        <translation>Anwesenheitsabschluss</translation>
    </message>
    <message>
        <source>hromadné nulovanie záporného salda</source>
        <translation>Sammelnullung des negativen Saldos</translation>
    </message>
    <message>
        <source>V uzávierke povoliť hromadne vynulovať aj záporné saldo (inak len kladné)</source>
        <translation>Im Abschluss auch die Sammelnullung negativer Salden erlauben (sonst nur positiver)</translation>
    </message>
    <message>
        <source>Kontinuálne uzatváranie (blokovanie dochádzky)</source>
        <translation>Fortlaufender Abschluss (Sperre der Anwesenheit)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;V prípade že je táto funkcia aktivovaná,  dochádzka bude musieť byť uzatvorená kontinuálne - t.j. nebude môcť byť otvorený mesiac(e) medzi uzavretými.&lt;/p&gt;&lt;p&gt;Budú aplikované tieto pravidlá:&lt;/p&gt;&lt;ol&gt;&lt;li&gt;po uzavretí mesiaca sa skontrolujú staršie mesiace a ak existuje neuzavretý mesiac starší ako práve uzatváraný, dochádzka v tento mesiac(e) bude označená ako blokovaná (ikonou &lt;img src=":/images/blocked.png"/&gt;) a nebude možné ju upravovať.&lt;/li&gt;&lt;li&gt;mesiace bude umožnené otvárať len postupne od najstarších &lt;/li&gt;&lt;/ol&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Ist diese Funktion aktiviert, muss die Anwesenheit fortlaufend abgeschlossen werden - d. h. zwischen abgeschlossenen Monaten darf kein Monat offen sein.&lt;/p&gt;&lt;p&gt;Es gelten diese Regeln:&lt;/p&gt;&lt;ol&gt;&lt;li&gt;nach dem Abschluss eines Monats werden die früheren Monate geprüft, und gibt es einen nicht abgeschlossenen Monat, der älter ist als der gerade abgeschlossene, wird die Anwesenheit in diesem Monat (diesen Monaten) als blockiert markiert (mit dem Symbol &lt;img src=":/images/blocked.png"/&gt;) und kann nicht bearbeitet werden.&lt;/li&gt;&lt;li&gt;Monate können nur schrittweise ab dem ältesten geöffnet werden &lt;/li&gt;&lt;/ol&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Neumožniť uzavrieť dochádzku s:</source>
        <translation>Abschluss der Anwesenheit nicht erlauben bei:</translation>
    </message>
    <message>
        <source>absenciou (záporným saldom)</source>
        <translation>Abwesenheit (negativem Saldo)</translation>
    </message>
    <message>
        <source>Neumožniť uzavrieť mesiac pri ktorom nebol splnený mesačný fond (záporná hodnota salda)</source>
        <translation>Abschluss eines Monats nicht erlauben, in dem das Monatssoll nicht erfüllt wurde (negativer Saldo)</translation>
    </message>
    <message>
        <source>prekročeným fondom</source>
        <translation>überschrittenem Soll</translation>
    </message>
    <message>
        <source>Neumožniť uzavrieť mesiac pri ktorom (naplánovaný) mesačný fond  prekročil hodnotu referenčného mesačného fondu</source>
        <translation>Abschluss eines Monats nicht erlauben, in dem das (geplante) Monatssoll  das monatliche Referenzsoll überschritten hat</translation>
    </message>
    <message>
        <source>odporúčanou kontrolou</source>
        <translation>empfohlener Prüfung</translation>
    </message>
    <message>
        <source>Neumožniť uzavrieť mesiac pri ktorom sú dni s odporúčanou kontrolou - oranžové</source>
        <translation>Abschluss eines Monats nicht erlauben, der Tage mit empfohlener Prüfung hat - orange</translation>
    </message>
    <message>
        <source>Tlačové zostavy</source>
        <translation>Druckberichte</translation>
    </message>
    <message>
        <source>Exporty do XLS</source>
        <translation>Exporte als XLS</translation>
    </message>
    <message>
        <source>Používať XLSX</source>
        <translation>XLSX verwenden</translation>
    </message>
    <message>
        <source>Denné maximum podľa:</source>
        <translation>Tagesmaximum nach:</translation>
    </message>
    <message>
        <source>Pevná pracovná doba</source>
        <translation>Feste Arbeitszeit</translation>
    </message>
    <message>
        <source>mesačný limit nadčasu:</source>
        <translation>monatliches Überstundenlimit:</translation>
    </message>
    <message>
        <source>999:99</source>
        <translation>999:99</translation>
    </message>
    <message>
        <source>V evidencii dochádzky zobraziť:</source>
        <translation>Im Anwesenheitsnachweis anzeigen:</translation>
    </message>
    <message>
        <source>Pohotovosť</source>
        <translation>Bereitschaft</translation>
    </message>
    <message>
        <source>KPČ</source>
        <translation>AZK</translation>
    </message>
    <message>
        <source>Konto pracovného času</source>
        <translation>Arbeitszeitkonto</translation>
    </message>
    <message>
        <source>Tlačová zostava "limit nadčasov"</source>
        <translation>Druckbericht "Überstunden-Limit"</translation>
    </message>
    <message>
        <source>nezobrazovať pomocné prerušenia</source>
        <translation>Hilfsunterbrechungen nicht anzeigen</translation>
    </message>
    <message>
        <source>Ak je toto nastavenie aktívne,  tak sa v mesačnom prehľade v stĺpci 'Prerušenia' nebudú zobrazovať pomocné prerušenia (neuznané, zaokrúhlenie, penalizácia a posun)</source>
        <translation>Ist diese Einstellung aktiv, zeigt die Monatsübersicht in der Spalte 'Unterbrechungen' keine Hilfsunterbrechungen (nicht anerkannt, Rundung, Strafzeit und Verschiebung)</translation>
    </message>
    <message>
        <source>zobrazovať len naplánované dni</source>
        <translation>nur geplante Tage anzeigen</translation>
    </message>
    <message>
        <source>dni kedy bola zmena určená automaticky odignoruje</source>
        <translation>ignoriert die Tage, an denen die Schicht automatisch bestimmt wurde</translation>
    </message>
    <message>
        <source>Výkaz MN za stredisko</source>
        <translation>Nachweis der Lohnansprüche je Kostenstelle</translation>
    </message>
    <message>
        <source>Veľkosť písma v bunkách</source>
        <translation>Schriftgröße in Zellen</translation>
    </message>
    <message>
        <source>Dochádzková karta:</source>
        <translation>Anwesenheitskarte:</translation>
    </message>
    <message>
        <source>V hlavičke zobraziť stredisko namiesto názvu organizácie</source>
        <translation>In der Kopfzeile die Kostenstelle statt des Organisationsnamens anzeigen</translation>
    </message>
    <message>
        <source>Databázová prípojka pre Tarvo</source>
        <translation>Datenbankverbindung für Tarvo</translation>
    </message>
    <message>
        <source>Táto sekcia je určená pre IT odborníkov, neodporúčame robiť žiadne zmeny ak ste si nie istý čo to znamená!</source>
        <translation>Dieser Abschnitt ist für IT-Fachleute bestimmt; wir empfehlen, nichts zu ändern, wenn Sie nicht sicher sind, was es bedeutet!</translation>
    </message>
    <message>
        <source>IP adresa, alebo doména počítača na ktorom je databáza</source>
        <translation>IP-Adresse oder Domäne des Rechners mit der Datenbank</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>99900</source>
        <translation>99900</translation>
    </message>
    <message>
        <source>Databázový používateľ</source>
        <translation>Datenbankbenutzer</translation>
    </message>
    <message>
        <source>Login:</source>
        <translation>Login:</translation>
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
        <source>Schéma:</source>
        <translation>Schema:</translation>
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
        <source>Server path:</source>
        <translation>Serverpfad:</translation>
    </message>
    <message>
        <source>TARVODB (Database service for Tarvo)</source>
        <translation>TARVODB (Datenbankdienst für Tarvo)</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Obnoviť</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Service name:</source>
        <translation>Dienstname:</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installieren</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Deinstallieren</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>zobraziť podrobnosti</source>
        <translation>Details anzeigen</translation>
    </message>
    <message>
        <source>prebiehajúca aktualizácia databázy, alebo aktívny režim údržby servera</source>
        <translation>Datenbankaktualisierung läuft oder Wartungsmodus des Servers aktiv</translation>
    </message>
    <message>
        <source>Ak je príznak aktívny, Tarvo klientom nebude umožnené spustiť program</source>
        <translation>Ist das Merkmal aktiv, können Tarvo-Clients das Programm nicht starten</translation>
    </message>
    <message>
        <source>Virto (Tarvo Helper Service)</source>
        <translation>Virto (Hilfsdienst von Tarvo)</translation>
    </message>
    <message>
        <source>Povoliť automatickú aktualizáciu</source>
        <translation>Automatische Aktualisierung erlauben</translation>
    </message>
    <message>
        <source>Zobrazovať priebeh aktualizácie</source>
        <translation>Fortschritt der Aktualisierung anzeigen</translation>
    </message>
    <message>
        <source>ovládať SSL proxy</source>
        <translation>SSL-Proxy steuern</translation>
    </message>
    <message>
        <source>Pri štarte HTTP servera v Virto sa automaticky spustí SSl proxy (nginx) a pri zastavení Virto služby sa zastaví aj SSL Proxy (nginx)</source>
        <translation>Beim Start des HTTP-Servers in Virto wird der SSL-Proxy (nginx) automatisch gestartet, und beim Anhalten des Dienstes Virto wird auch der SSL-Proxy (nginx) angehalten</translation>
    </message>
    <message>
        <source>SSL gateway for HTTP server in Virto (nginx)</source>
        <translation>SSL-Gateway für den HTTP-Server in Virto (nginx)</translation>
    </message>
    <message>
        <source>Vygenerovať CSR</source>
        <translation>CSR erzeugen</translation>
    </message>
    <message>
        <source>Vygenerovať CSR (Certificate Signing Request) pre získanie certifikátu od certifikačnej autority (napr. digicert)</source>
        <translation>CSR (Certificate Signing Request) erzeugen, um ein Zertifikat von einer Zertifizierungsstelle (z. B. digicert) zu erhalten</translation>
    </message>
    <message>
        <source>HTTP port pre synchronizáciu:</source>
        <translation>HTTP-Port für die Synchronisierung:</translation>
    </message>
    <message>
        <source>change port</source>
        <translation>Port ändern</translation>
    </message>
    <message>
        <source>HTTPS (SSL) port pre Tarvo Web:</source>
        <translation>HTTPS-(SSL-)Port für Tarvo Web:</translation>
    </message>
    <message>
        <source>povoliť presmerovanie HTTP -&gt; HTTPS</source>
        <translation>Umleitung HTTP -&gt; HTTPS erlauben</translation>
    </message>
    <message>
        <source>Povolí / zakáže presmerovanie požiadaviek z HTTP portu na HTTPS port pre Tarvo Web</source>
        <translation>Erlaubt / verbietet die Umleitung von Anfragen vom HTTP-Port auf den HTTPS-Port für Tarvo Web</translation>
    </message>
    <message>
        <source>Záloha a obnova databázy</source>
        <translation>Sicherung und Wiederherstellung der Datenbank</translation>
    </message>
    <message>
        <source>Zálohy ukladať do:</source>
        <translation>Sicherungen speichern in:</translation>
    </message>
    <message>
        <source>Vybrať umiestnenie záloh</source>
        <translation>Speicherort der Sicherungen wählen</translation>
    </message>
    <message>
        <source>Posledná manuálna záloha:</source>
        <translation>Letzte manuelle Sicherung:</translation>
    </message>
    <message>
        <source>Zálohovať</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>Automatické zálohovanie (modul Backup)</source>
        <translation>Automatische Sicherung (Modul Backup)</translation>
    </message>
    <message>
        <source>Dni:</source>
        <translation>Tage:</translation>
    </message>
    <message>
        <source>Čas:</source>
        <translation>Zeit:</translation>
    </message>
    <message>
        <source>99:99</source>
        <translation>99:99</translation>
    </message>
    <message>
        <source>Obmedzenie počtu záloh:</source>
        <translation>Begrenzung der Anzahl der Sicherungen:</translation>
    </message>
    <message>
        <source>nemazať automaticky</source>
        <translation>nicht automatisch löschen</translation>
    </message>
    <message>
        <source>automaticky vymazať staršie ako</source>
        <translation>automatisch löschen, wenn älter als</translation>
    </message>
    <message>
        <source>mazať od najstaršej zálohy a udržiavať počet</source>
        <translation>ab der ältesten Sicherung löschen und die Anzahl halten bei</translation>
    </message>
    <message>
        <source>Posledná automatická záloha:</source>
        <translation>Letzte automatische Sicherung:</translation>
    </message>
    <message>
        <source>Údržba databázy</source>
        <translation>Datenbankwartung</translation>
    </message>
    <message>
        <source>mazať fotky z prístupov staršie ako:</source>
        <translation>Zutrittsfotos löschen, die älter sind als:</translation>
    </message>
    <message>
        <source>dní</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Anonymizácia  je úprava osobných údajov do takej formy, aby ich nebolo možné priradiť dotknutej osobe, ktorej sa týkajú.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Anonymisierung  ist die Veränderung personenbezogener Daten in eine Form, in der sie der betroffenen Person nicht mehr zugeordnet werden können.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Anonymizácia zamestnancov a administrátorov po</source>
        <translation>Mitarbeiter und Administratoren anonymisieren nach</translation>
    </message>
    <message>
        <source>dňoch od ukončenia pracovného pomeru, alebo zmazania</source>
        <translation>Tagen ab Ende des Arbeitsverhältnisses oder Löschung</translation>
    </message>
    <message>
        <source>Zmazanie anonymov po</source>
        <translation>Anonyme Einträge löschen nach</translation>
    </message>
    <message>
        <source>dňoch od anonymizácie</source>
        <translation>Tagen ab der Anonymisierung</translation>
    </message>
    <message>
        <source>Exportné mostíky:</source>
        <translation>Exportbrücken:</translation>
    </message>
    <message>
        <source>Definované exporty:</source>
        <translation>Definierte Exporte:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Upozornenie: &lt;/span&gt;Exportné súbory vo formáte &lt;span style=" font-weight:600;"&gt;CSV &lt;/span&gt;&lt;span style=" font-style:italic;"&gt;(položky oddelené čiarkou alebo iným znakom)&lt;/span&gt; sa nesmú editovať v iných programoch &lt;span style=" font-style:italic;"&gt;(napr. MS Excel a pod.)&lt;/span&gt; , pretože tým dochádza k narušeniu štruktúry súboru. Program PaM potom môže takýto súbor importovať chybne.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Hinweis: &lt;/span&gt;Exportdateien im Format &lt;span style=" font-weight:600;"&gt;CSV &lt;/span&gt;&lt;span style=" font-style:italic;"&gt;(durch Komma oder ein anderes Zeichen getrennte Angaben)&lt;/span&gt; dürfen nicht in anderen Programmen bearbeitet werden &lt;span style=" font-style:italic;"&gt;(z. B. MS Excel u. a.)&lt;/span&gt; , weil dadurch die Struktur der Datei beschädigt wird. Das Programm Lohnabrechnung kann eine solche Datei dann fehlerhaft importieren.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Pridať export</source>
        <translation>Export hinzufügen</translation>
    </message>
    <message>
        <source>Skopírovať</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Vytvorí kópiu exportu</source>
        <translation>Erstellt eine Kopie des Exports</translation>
    </message>
    <message>
        <source>Upraviť export</source>
        <translation>Export bearbeiten</translation>
    </message>
    <message>
        <source>Hlavná e-mailová adresa:</source>
        <translation>Haupt-E-Mail-Adresse:</translation>
    </message>
    <message>
        <source>E-maily odosielať cez:</source>
        <translation>E-Mails senden über:</translation>
    </message>
    <message>
        <source>službu Mailing</source>
        <translation>den Dienst Mailing</translation>
    </message>
    <message>
        <source>SMTP Server</source>
        <translation>SMTP-Server</translation>
    </message>
    <message>
        <source>Zmena nastavenia sa prejaví do 15 min., resp. po reštartovaní Virto služby</source>
        <translation>Die Änderung wird innerhalb von 15 Min. bzw. nach einem Neustart des Dienstes Virto wirksam</translation>
    </message>
    <message>
        <source>Odoslať testovací e-mail ..</source>
        <translation>Test-E-Mail senden...</translation>
    </message>
    <message>
        <source>Nastavenia servera pre odosielanie pošty (SMTP)</source>
        <translation>Einstellungen des Servers für den Mailversand (SMTP)</translation>
    </message>
    <message>
        <source>Používateľ:</source>
        <translation>Benutzer:</translation>
    </message>
    <message>
        <source>Typ pripojenia:</source>
        <translation>Verbindungsart:</translation>
    </message>
    <message>
        <source>nezabezpečené</source>
        <translation>ungesichert</translation>
    </message>
    <message>
        <source>zabezpečené (SSL)</source>
        <translation>gesichert (SSL)</translation>
    </message>
    <message>
        <source>zabezpečené (TLS)</source>
        <translation>gesichert (TLS)</translation>
    </message>
    <message>
        <source>Metóda autentifikácie</source>
        <translation>Authentifizierungsmethode</translation>
    </message>
    <message>
        <source>plain</source>
        <translation>plain</translation>
    </message>
    <message>
        <source>login</source>
        <translation>login</translation>
    </message>
    <message>
        <source>Použit "Reply To"</source>
        <translation>"Reply To" verwenden</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Aktivovaním tejto funkcie bude odosielateľ emailov poslaných cez SMTP server vždy hlavná emailová adresa a odosielateľ z databázy (viď. prehľady emailov) pôjde do kolonky &amp;quot;Reply To&amp;quot; (Odpoveď na) v odoslanom maili.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ist diese Funktion aktiviert, ist der Absender der über den SMTP-Server gesendeten E-Mails immer die Haupt-E-Mail-Adresse, und der Absender aus der Datenbank (siehe E-Mail-Übersichten) kommt in das Feld &amp;quot;Reply To&amp;quot; (Antwort an) der gesendeten Mail.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Uložiť nastavenia SMTP</source>
        <translation>SMTP-Einstellungen speichern</translation>
    </message>
    <message>
        <source>Hlavná e-mailová adresa sa používa ako e-mail odosielateľa (napr. v potvrdzujúcich e-mailoch žiadaniek), keď nieje možné získať adresu inak (napr. z karty zamestnanca). V prípade že adresu nevyplníte, použije sa adresa </source>
        <translation>Die Haupt-E-Mail-Adresse wird als Absenderadresse verwendet (z. B. in Bestätigungs-E-Mails zu Anträgen), wenn die Adresse nicht anders ermittelt werden kann (z. B. aus der Mitarbeiterkarte). Wenn Sie die Adresse nicht ausfüllen, wird folgende Adresse verwendet: </translation>
    </message>
    <message>
        <source>(nezmenené)</source>
        <translation>(unverändert)</translation>
    </message>
    <message>
        <source>Tarvo - overenie databázovej prípojky</source>
        <translation>Tarvo - Prüfung der Datenbankverbindung</translation>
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
        <source>Tarvo - uloženie nastavení</source>
        <translation>Tarvo - Speichern der Einstellungen</translation>
    </message>
    <message>
        <source>Port musí byť číslo od 0 do 65535.</source>
        <translation>Der Port muss eine Zahl von 0 bis 65535 sein.</translation>
    </message>
    <message>
        <source>Nastavenia boli uložené
Zmena databázovej prípojky sa prejaví po reštarte Tarvo.

Reštartovať teraz?</source>
        <translation>Die Einstellungen wurden gespeichert
Die Änderung der Datenbankverbindung wird nach einem Neustart von Tarvo wirksam.

Jetzt neu starten?</translation>
    </message>
    <message>
        <source>Zastavil: [%1] %2 %3</source>
        <translation>Angehalten von: [%1] %2 %3</translation>
    </message>
    <message>
        <source>SSL Gateway (nginx) sa nepodarilo spustiť!

%1</source>
        <translation>Das SSL Gateway (nginx) konnte nicht gestartet werden!

%1</translation>
    </message>
    <message>
        <source> bolo zmenené, reštartovať SSL Gateway (nginx)?</source>
        <translation> wurde geändert, SSL Gateway (nginx) neu starten?</translation>
    </message>
    <message>
        <source> bol zmenený, reštartovať SSL Gateway (nginx)?</source>
        <translation> wurde geändert, SSL Gateway (nginx) neu starten?</translation>
    </message>
    <message>
        <source>SSL Gateway (nginx) odmietol novú konfiguráciu:

%1</source>
        <translation>Das SSL Gateway (nginx) hat die neue Konfiguration abgelehnt:

%1</translation>
    </message>
    <message>
        <source>Port musí byť číslo od 1 do 65534.</source>
        <translation>Der Port muss eine Zahl von 1 bis 65534 sein.</translation>
    </message>
    <message>
        <source>Nový HTTP port pre nginx</source>
        <translation>Neuer HTTP-Port für nginx</translation>
    </message>
    <message>
        <source>zadajte nový port pre nezabezpečenú komunikáciu</source>
        <translation>geben Sie den neuen Port für die ungesicherte Kommunikation ein</translation>
    </message>
    <message>
        <source>Nastavenie nového portu zlyhalo!</source>
        <translation>Das Festlegen des neuen Ports ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Nový HTTPS port pre nginx</source>
        <translation>Neuer HTTPS-Port für nginx</translation>
    </message>
    <message>
        <source>zadajte nový port pre zabezpečenú komunikáciu</source>
        <translation>geben Sie den neuen Port für die gesicherte Kommunikation ein</translation>
    </message>
    <message>
        <source>Nastavenie presmerovania</source>
        <translation>Einstellung der Umleitung</translation>
    </message>
    <message>
        <source>Nastavenie presmerovania zlyhalo!</source>
        <translation>Das Einstellen der Umleitung ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Privátny kľúč '%1' už existuje. Nahradiť ho novým kľúčom?</source>
        <translation>Der private Schlüssel '%1' existiert bereits. Durch einen neuen Schlüssel ersetzen?</translation>
    </message>
    <message>
        <source>CSR bol vygenerovaný a zapísanný do súboru '%1', privátny kľúč bol zapísaný do súboru '%2'</source>
        <translation>Der CSR wurde erzeugt und in die Datei '%1' geschrieben, der private Schlüssel wurde in die Datei '%2' geschrieben</translation>
    </message>
    <message>
        <source>CSR sa nepodarilo vygenerovať!</source>
        <translation>Der CSR konnte nicht erzeugt werden!</translation>
    </message>
    <message>
        <source>Zálohovať databázu</source>
        <translation>Datenbank sichern</translation>
    </message>
    <message>
        <source>Pred zmazaním testovacích dát sa odporúča vykonať zálohu databázy!</source>
        <translation>Vor dem Löschen der Testdaten wird eine Sicherung der Datenbank empfohlen!</translation>
    </message>
    <message>
        <source>Pred zmazaním testovacích dát sa odporúča vykonať zálohu databázy.
Prajete si vykonať zálohu?</source>
        <translation>Vor dem Löschen der Testdaten wird eine Sicherung der Datenbank empfohlen.
Möchten Sie eine Sicherung erstellen?</translation>
    </message>
    <message>
        <source>Zmazanie testovacích dát</source>
        <translation>Löschen der Testdaten</translation>
    </message>
    <message>
        <source>Mazanie testovacích dát môže trvať niekoľko minút, pričom program Tarvo môže prestať reagovať. Neukončujte program Tarvo počas procesu mazania testovacích dát, ale počkajte na oznámenie o ukončení mazania!</source>
        <translation>Das Löschen der Testdaten kann einige Minuten dauern, und Tarvo reagiert dabei möglicherweise nicht. Beenden Sie Tarvo während des Löschens der Testdaten nicht, sondern warten Sie auf die Meldung über das Ende des Löschens!</translation>
    </message>
    <message>
        <source>Začiatok ostrej prevádzky sa nepodarilo uložiť!</source>
        <translation>Der Beginn des Echtbetriebs konnte nicht gespeichert werden!</translation>
    </message>
    <message>
        <source>Testovacie dáta boli zmazané, ostrá prevádzka je nastavená od %1</source>
        <translation>Die Testdaten wurden gelöscht, der Echtbetrieb ist ab %1 eingestellt</translation>
    </message>
    <message>
        <source>Zmazanie testovacích dát zlyhalo!</source>
        <translation>Das Löschen der Testdaten ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Database service</source>
        <translation>Datenbankdienst</translation>
    </message>
    <message>
        <source>Database service successfully installed on port %1</source>
        <translation>Datenbankdienst erfolgreich auf Port %1 installiert</translation>
    </message>
    <message>
        <source>Database service not installed!</source>
        <translation>Datenbankdienst nicht installiert!</translation>
    </message>
    <message>
        <source>Proxy service</source>
        <translation>Proxydienst</translation>
    </message>
    <message>
        <source>Proxy service successfully installed on port %1</source>
        <translation>Proxydienst erfolgreich auf Port %1 installiert</translation>
    </message>
    <message>
        <source>Proxy service not installed!</source>
        <translation>Proxydienst nicht installiert!</translation>
    </message>
    <message>
        <source>Zálohovať do súboru</source>
        <translation>In eine Datei sichern</translation>
    </message>
    <message>
        <source>SQL skripty (*.sql)</source>
        <translation>SQL-Skripte (*.sql)</translation>
    </message>
    <message>
        <source>Záloha databázy</source>
        <translation>Datenbanksicherung</translation>
    </message>
    <message>
        <source>Záloha databázy bola uložená do súboru:

%1</source>
        <translation>Die Datenbanksicherung wurde in der Datei gespeichert:

%1</translation>
    </message>
    <message>
        <source>Zálohovanie databázy skončilo s chybou:

%1</source>
        <translation>Die Datenbanksicherung endete mit einem Fehler:

%1</translation>
    </message>
    <message>
        <source>Obnoviť databázu zo zálohy</source>
        <translation>Datenbank aus einer Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>Pred obnovením databázy zo zálohy sa dôrazne odporúča vykonať zálohu aktuálnej databázy.
Prajete si vykonať zálohu?</source>
        <translation>Vor der Wiederherstellung der Datenbank aus einer Sicherung wird dringend eine Sicherung der aktuellen Datenbank empfohlen.
Möchten Sie eine Sicherung erstellen?</translation>
    </message>
    <message>
        <source>Obnoviť databázu zo súboru</source>
        <translation>Datenbank aus einer Datei wiederherstellen</translation>
    </message>
    <message>
        <source>Naozaj si prajete obnoviť databázu zo súboru '%1'?

Aktuálna databáza bude zmazaná a bude nahradená údajmi zo súboru!</source>
        <translation>Möchten Sie die Datenbank wirklich aus der Datei '%1' wiederherstellen?

Die aktuelle Datenbank wird gelöscht und durch die Daten aus der Datei ersetzt!</translation>
    </message>
    <message>
        <source>Program '%1' sa nenašiel.</source>
        <translation>Das Programm '%1' wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Súbor '%1' sa nedá čítať.</source>
        <translation>Die Datei '%1' kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Súbor '%1' je prázdny.</source>
        <translation>Die Datei '%1' ist leer.</translation>
    </message>
    <message>
        <source>Súbor '%1' obnovuje inú databázu (%2).</source>
        <translation>Die Datei '%1' stellt eine andere Datenbank wieder her (%2).</translation>
    </message>
    <message>
        <source>Súbor '%1' nevytvoril v databáze žiadnu tabuľku.</source>
        <translation>Die Datei '%1' hat in der Datenbank keine Tabelle angelegt.</translation>
    </message>
    <message>
        <source>Databáza nie je pripojená.</source>
        <translation>Die Datenbank ist nicht verbunden.</translation>
    </message>
    <message>
        <source>Obnova databázy zlyhala!

Chybová hláška:%1</source>
        <translation>Die Wiederherstellung der Datenbank ist fehlgeschlagen!

Fehlermeldung:%1</translation>
    </message>
    <message>
        <source>Databázu sa nepodarilo pripraviť na obnovu.</source>
        <translation>Die Datenbank konnte nicht für die Wiederherstellung vorbereitet werden.</translation>
    </message>
    <message>
        <source>Obnova databázy bola úspešná.

Po kliknutí na OK sa aplikácia Tarvo automaticky reštartuje a skontroluje stav databázy..</source>
        <translation>Die Datenbank wurde erfolgreich wiederhergestellt.

Nach einem Klick auf OK startet Tarvo automatisch neu und prüft den Zustand der Datenbank..</translation>
    </message>
    <message>
        <source>Obnoviť databázu z poslednej zálohy</source>
        <translation>Datenbank aus der letzten Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>Mám sa pokúsiť obnoviť databázu z poslednej zálohy '%1'?</source>
        <translation>Soll versucht werden, die Datenbank aus der letzten Sicherung '%1' wiederherzustellen?</translation>
    </message>
    <message>
        <source>záloh</source>
        <translation>Sicherungen</translation>
    </message>
    <message>
        <source>Nastavenia SMTP servera boli uložené.

Zmeny sa prejavia do 1 min.
Reštartovaním Virto služby sa zmeny aplikujú okamžite.</source>
        <translation>Die Einstellungen des SMTP-Servers wurden gespeichert.

Die Änderungen werden innerhalb von 1 Min. wirksam.
Ein Neustart des Dienstes Virto wendet sie sofort an.</translation>
    </message>
    <message>
        <source>Nastavenia SMTP servera sa nepodarilo uložiť do databázy!</source>
        <translation>Die Einstellungen des SMTP-Servers konnten nicht in der Datenbank gespeichert werden!</translation>
    </message>
    <message>
        <source>Zamestnanci</source>
        <translation>Mitarbeiter</translation>
    </message>
    <message>
        <source>Registrácia kariet</source>
        <translation>Kartenregistrierung</translation>
    </message>
    <message>
        <source>Režim kompatibility (CV Reader)</source>
        <translation>Kompatibilitätsmodus (CV Reader)</translation>
    </message>
    <message>
        <source>Orezať kód karty na</source>
        <translation>Kartencode kürzen auf</translation>
    </message>
    <message>
        <source>Kód karty bude po načítaní z čítačky a konvertovaní do šestnáctkovej (hexa) sústavy orezaný na stanovený počet znakov. Hodnota 0 znamená, že orezávanie je vypnuté</source>
        <translation>Der Kartencode wird nach dem Lesen vom Lesegerät und der Umwandlung ins Hexadezimalsystem auf die festgelegte Zeichenzahl gekürzt. Der Wert 0 bedeutet, dass das Kürzen ausgeschaltet ist</translation>
    </message>
    <message>
        <source>znakov </source>
        <translation>Zeichen </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Orezanie zľava znamená, že bude odstránených toľko znakov kódu z ľavej strany, aby ostal stanovený počet znakov (&lt;span style=" font-family:'Courier New';"&gt;napr. z 1E186FD pri počte znakov 6 spravi E186FD&lt;/span&gt;)&lt;/p&gt;&lt;p&gt;Orezanie zprava znamená, že bude odstránených toľko znakov kódu z pravej strany, aby ostal stanovený počet znakov (&lt;span style=" font-family:'Courier New';"&gt;napr. z 1E186FD pri počte znakov 6 spravi 1E186F&lt;/span&gt;)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Kürzen von links bedeutet, dass so viele Zeichen von der linken Seite des Codes entfernt werden, dass die festgelegte Zeichenzahl bleibt (&lt;span style=" font-family:'Courier New';"&gt;z. B. wird aus 1E186FD bei 6 Zeichen E186FD&lt;/span&gt;)&lt;/p&gt;&lt;p&gt;Kürzen von rechts bedeutet, dass so viele Zeichen von der rechten Seite des Codes entfernt werden, dass die festgelegte Zeichenzahl bleibt (&lt;span style=" font-family:'Courier New';"&gt;z. B. wird aus 1E186FD bei 6 Zeichen 1E186F&lt;/span&gt;)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>zľava</source>
        <translation>von links</translation>
    </message>
    <message>
        <source>sprava</source>
        <translation>von rechts</translation>
    </message>
    <message>
        <source>Automatické priradenie ku všetkým strediskám a terminálom (všetci všade)</source>
        <translation>Automatische Zuordnung zu allen Kostenstellen und Terminals (alle überall)</translation>
    </message>
    <message>
        <source>Aktivácia tejto funkcie spôsobí, že noví zamestnanci budú automaticky priradení ku všetkým strediskám a všetkým terminálom</source>
        <translation>Ist diese Funktion aktiviert, werden neue Mitarbeiter automatisch allen Kostenstellen und allen Terminals zugeordnet</translation>
    </message>
    <message>
        <source>Tarvo Web</source>
        <translation>Tarvo Web</translation>
    </message>
    <message>
        <source>Povoliť prihlásenie bez hesla</source>
        <translation>Anmeldung ohne Passwort erlauben</translation>
    </message>
    <message>
        <source>Povoliť vytváranie žiadaniek do minulosti</source>
        <translation>Anträge für die Vergangenheit erlauben</translation>
    </message>
    <message>
        <source>Generovanie QR kódov</source>
        <translation>Erzeugung von QR-Codes</translation>
    </message>
    <message>
        <source>Automaticky určiť (preferovať kód karty)</source>
        <translation>Automatisch bestimmen (Kartencode bevorzugen)</translation>
    </message>
    <message>
        <source>Z údajov o zamestnancovi (ID, meno, priezvisko, karta)</source>
        <translation>Aus den Mitarbeiterdaten (ID, Vorname, Nachname, Karte)</translation>
    </message>
    <message>
        <source>Z údajov o zamestnancovi (ID, PamID) + príchod a odchod</source>
        <translation>Aus den Mitarbeiterdaten (ID, PamID) + Kommen und Gehen</translation>
    </message>
    <message>
        <source>Režim automatickej kontroly fotiek</source>
        <translation>Modus der automatischen Fotoprüfung</translation>
    </message>
    <message>
        <source>Bez kontroly (manuálna kontrola)</source>
        <translation>Keine Prüfung (manuelle Prüfung)</translation>
    </message>
    <message>
        <source>Detekcia</source>
        <translation>Erkennung</translation>
    </message>
    <message>
        <source>Overenie</source>
        <translation>Verifizierung</translation>
    </message>
    <message>
        <source>Dochádzka</source>
        <translation>Anwesenheit</translation>
    </message>
    <message>
        <source>prepočítať dochádzku všetkým zamestnancom</source>
        <translation>Anwesenheit aller Mitarbeiter neu berechnen</translation>
    </message>
    <message>
        <source> zmena nastavení sa prejaví len po prepočítaní dochádzky </source>
        <translation> eine Änderung der Einstellungen wird erst nach der Neuberechnung der Anwesenheit wirksam </translation>
    </message>
    <message>
        <source>Zobrazovať počet časových úsekov</source>
        <translation>Anzahl der Zeitabschnitte anzeigen</translation>
    </message>
    <message>
        <source>V prípade že je táto možnosť povolená sa budú v stĺpci "Prerušenia" časové úseky zobrazovať vo formáte   [XXX HH:MM-Nx] namiesto [XXX HH:MM]</source>
        <translation>Ist diese Option aktiviert, werden die Zeitabschnitte in der Spalte "Unterbrechungen" in der Form   [XXX HH:MM-Nx] statt [XXX HH:MM] angezeigt</translation>
    </message>
    <message>
        <source>Vytvoriť dni dopredu pre</source>
        <translation>Tage im Voraus anlegen für</translation>
    </message>
    <message>
        <source>Upozornenie: nastavenie tejto hodnoty na viac mesiacov môže spôsobiť spomalenie prepočítavania dochádzky</source>
        <translation>Hinweis: ein Wert von mehreren Monaten kann die Neuberechnung der Anwesenheit verlangsamen</translation>
    </message>
    <message>
        <source>žiadny</source>
        <translation>keinen</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>11</source>
        <translation>11</translation>
    </message>
    <message>
        <source>12</source>
        <translation>12</translation>
    </message>
    <message>
        <source>[kalendárny mesiac]</source>
        <translation>[Kalendermonat]</translation>
    </message>
    <message>
        <source>Povoliť dodatočné spracovanie prerušení</source>
        <translation>Nachbearbeitung von Unterbrechungen erlauben</translation>
    </message>
    <message>
        <source>Pre určenie zmeny použiť pohyblivý čas</source>
        <translation>Gleitzeit zur Bestimmung der Schicht verwenden</translation>
    </message>
    <message>
        <source>Označiť manuálne úpravy prístupov v mesačnom prehľade značkou 'M'</source>
        <translation>Manuelle Änderungen von Zutritten in der Monatsübersicht mit 'M' kennzeichnen</translation>
    </message>
    <message>
        <source>Po pridaní, alebo úprave prístupu bude celý deň označený  ako manuálne upravený  ('M')</source>
        <translation>Nach dem Hinzufügen oder Ändern eines Zutritts wird der ganze Tag  als manuell geändert  markiert ('M')</translation>
    </message>
    <message>
        <source>V mesačnom prehľade nezobrazovať pomocné prerušenia</source>
        <translation>Hilfsunterbrechungen in der Monatsübersicht nicht anzeigen</translation>
    </message>
    <message>
        <source>Skupina pre výpočet dochádzky podľa:</source>
        <translation>Gruppe für die Anwesenheitsberechnung nach:</translation>
    </message>
    <message>
        <source>základné priradenie</source>
        <translation>Grundzuordnung</translation>
    </message>
    <message>
        <source>plán priradenia</source>
        <translation>Zuordnungsplan</translation>
    </message>
    <message>
        <source>Mesačné saldo počítať na základe:</source>
        <translation>Monatssaldo berechnen aus:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Mesačné saldo bude vypočítané na základe:&lt;/p&gt;&lt;ol&gt;&lt;li&gt;&lt;span style=" font-weight:700;"&gt;plánovaného salda&lt;/span&gt; - celkové saldo bude súčet aktuálneho a plánovaného salda&lt;/li&gt;&lt;li&gt;&lt;span style=" font-weight:700;"&gt;odpracovaného času&lt;/span&gt; - celkové saldo bude rozdiel celkového odpracovaného času a mesačného fondu &lt;/li&gt;&lt;li&gt;&lt;span style=" font-weight:700;"&gt;odpracovaného času (referenčný mesačný fond)&lt;/span&gt; - celkové saldo bude rozdiel celkového odpracovaného času a referenčného mesačného fondu &lt;/li&gt;&lt;/ol&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Der Monatssaldo wird berechnet aus:&lt;/p&gt;&lt;ol&gt;&lt;li&gt;&lt;span style=" font-weight:700;"&gt;dem geplanten Saldo&lt;/span&gt; - der Gesamtsaldo ist die Summe aus aktuellem und geplantem Saldo&lt;/li&gt;&lt;li&gt;&lt;span style=" font-weight:700;"&gt;der Arbeitszeit&lt;/span&gt; - der Gesamtsaldo ist die Differenz zwischen der gesamten Arbeitszeit und dem Monatssoll &lt;/li&gt;&lt;li&gt;&lt;span style=" font-weight:700;"&gt;der Arbeitszeit (monatliches Referenzsoll)&lt;/span&gt; - der Gesamtsaldo ist die Differenz zwischen der gesamten Arbeitszeit und dem monatlichen Referenzsoll &lt;/li&gt;&lt;/ol&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>plánovaného salda</source>
        <translation>dem geplanten Saldo</translation>
    </message>
    <message>
        <source>odpracovaného času</source>
        <translation>der Arbeitszeit</translation>
    </message>
    <message>
        <source>odpracovaného času (referenčný mesačný fond)</source>
        <translation>der Arbeitszeit (monatliches Referenzsoll)</translation>
    </message>
    <message>
        <source>reálneho salda v posledný deň mesiaca</source>
        <translation>dem tatsächlichen Saldo am letzten Tag des Monats</translation>
    </message>
    <message>
        <source>Zobrazovať časový úsek obeda v stĺpci Prerušenia</source>
        <translation>Mittagspause als Zeitabschnitt in der Spalte Unterbrechungen anzeigen</translation>
    </message>
    <message>
        <source>V stĺpci Prerušenia sa zobrazí namiesto dĺžky obednej prestávky časový úsek od - do (napr.  namiesto [O 00:30] bude  [O 11:30 - 12:00] )</source>
        <translation>Die Spalte Unterbrechungen zeigt statt der Länge der Mittagspause den Zeitabschnitt von - bis (z. B.  statt [O 00:30] wird  [O 11:30 - 12:00] angezeigt )</translation>
    </message>
    <message>
        <source>Vytvárať časové úseky obeda pri automatickom odpočítavaní prestávky</source>
        <translation>Zeitabschnitte für das Mittagessen beim automatischen Pausenabzug anlegen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;V prípade že je táto funkcia aktivovaná a v skupine nastavené automatické odpočítavanie prestávky, vytvorí sa časový úsek (vypočítané prerušenie) pre prestávku (obed).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ist diese Funktion aktiviert und in der Gruppe der automatische Pausenabzug eingestellt, wird für die Pause (Mittag) ein Zeitabschnitt (berechnete Unterbrechung) angelegt.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Rozšírená správa nadčasov</source>
        <translation>Erweiterte Überstundenverwaltung</translation>
    </message>
    <message>
        <source>Zobraziť príplatkový čas v dňoch</source>
        <translation>Zuschlagszeit in Tagen anzeigen</translation>
    </message>
    <message>
        <source>Povoliť konto pracovného času (KPČ)</source>
        <translation>Arbeitszeitkonto (AZK) erlauben</translation>
    </message>
    <message>
        <source>Zobraziť pohotovosť</source>
        <translation>Bereitschaft anzeigen</translation>
    </message>
    <message>
        <source>Zobraziť pohotovosť v mesačnom prehľade</source>
        <translation>Bereitschaft in der Monatsübersicht anzeigen</translation>
    </message>
    <message>
        <source>Povoliť regióny pre sviatky</source>
        <translation>Regionen für Feiertage erlauben</translation>
    </message>
    <message>
        <source>Pripojenie k serveru z lokálnej siete LAN, alebo internetu</source>
        <translation>Verbindung zum Server aus dem lokalen LAN oder dem Internet</translation>
    </message>
    <message>
        <source>Dochádzkový server (IP / host / doménové meno):</source>
        <translation>Zeiterfassungsserver (IP / Host / Domänenname):</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vonkajšia IP adresa servera (prípadne doménové meno, alebo hostname) dostupná vrámci LAN / WAN siete, alebo internetu&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Externe IP-Adresse des Servers (bzw. Domänenname oder Hostname), erreichbar im LAN / WAN oder im Internet&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Vonkajšia IP adresa (prípadne doménové meno, alebo hostname) dostupná vrámci LAN / WAN siete</source>
        <translation>Externe IP-Adresse (bzw. Domänenname oder Hostname), erreichbar im LAN / WAN</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vonkajšia IP adresa (prípadne doménové meno, alebo hostname) dostupná vrámci LAN / WAN siete&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Externe IP-Adresse (bzw. Domänenname oder Hostname), erreichbar im LAN / WAN&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>zadajte IP adresu / doménové meno dochádzkového servera</source>
        <translation>geben Sie die IP-Adresse / den Domänennamen des Zeiterfassungsservers ein</translation>
    </message>
    <message>
        <source>TCP port (HTTP):</source>
        <translation>TCP port (HTTP):</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vonkajší port pre T-TARVO je potrebné nastaviť na rovnakú hodnotu ako je HTTP port pre synchronizáciu (SSL Proxy server), prípadne ako je port Virto služby.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Der externe Port für T-TARVO muss auf denselben Wert gesetzt werden wie der HTTP-Port für die Synchronisierung (SSL-Proxyserver) bzw. wie der Port des Dienstes Virto.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Vonkajší port (TCP)</source>
        <translation>Externer Port (TCP)</translation>
    </message>
    <message>
        <source>Tarvo používať v režime tenkého klienta (T-TARVO)</source>
        <translation>Tarvo im Thin-Client-Modus verwenden (T-TARVO)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;T-TARVO (Tarvo v režime tenkého klienta) neprepočítava dochádzku priamo, &lt;br/&gt;ale posiela požiadavky na prepočet dochádzky serveru.&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Pre spustenie Tarvo v režime tenkého klienta je potrebné zadať aj adresu a port dochádzkového servera (počítač, kde beží Virto služba)&lt;/p&gt;&lt;p&gt;Zmena nastavenia sa prejaví pri ďalšom spustení Tarvo.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;T-TARVO (Tarvo im Thin-Client-Modus) berechnet die Anwesenheit nicht selbst, &lt;br/&gt;sondern sendet Anfragen zur Neuberechnung an den Server.&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Um Tarvo im Thin-Client-Modus zu starten, müssen auch Adresse und Port des Zeiterfassungsservers (des Rechners, auf dem der Dienst Virto läuft) angegeben werden&lt;/p&gt;&lt;p&gt;Die Änderung wird beim nächsten Start von Tarvo wirksam.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>API kľúč:</source>
        <translation>API-Schlüssel:</translation>
    </message>
    <message>
        <source>API kľúč pre pripojenie tenkého klienta ku CLOUD-u</source>
        <translation>API-Schlüssel für die Verbindung des Thin Clients mit der CLOUD</translation>
    </message>
    <message>
        <source>Technický kontakt</source>
        <translation>Technischer Kontakt</translation>
    </message>
    <message>
        <source>Kontakt na človeka, ktorý spravuje dochádzkový server.</source>
        <translation>Kontakt der Person, die den Zeiterfassungsserver verwaltet.</translation>
    </message>
    <message>
        <source>Meno, e-mail, telefón, firma:</source>
        <translation>Name, E-Mail, Telefon, Firma:</translation>
    </message>
    <message>
        <source>Nový export</source>
        <translation>Neuer Export</translation>
    </message>
    <message>
        <source>Vyberte typ nového exportu</source>
        <translation>Wählen Sie die Art des neuen Exports</translation>
    </message>
    <message>
        <source>Cesta na serveri, kde beží Virto služba</source>
        <translation>Pfad auf dem Server, auf dem der Dienst Virto läuft</translation>
    </message>
    <message>
        <source>Prepočítať dochádzku</source>
        <translation>Anwesenheit neu berechnen</translation>
    </message>
    <message>
        <source>Zmena nastavenia sa prejaví až po prepočítaní dochádzky, prajete si prepočítať dochádzku teraz?</source>
        <translation>Die Änderung wird erst nach der Neuberechnung der Anwesenheit wirksam; möchten Sie die Anwesenheit jetzt neu berechnen?</translation>
    </message>
    <message>
        <source>Nový HTTP port pre Virto službu</source>
        <translation>Neuer HTTP-Port für den Dienst Virto</translation>
    </message>
    <message>
        <source>zadajte nový port pre HTTP komunikáciu s Virto službou</source>
        <translation>geben Sie den neuen Port für die HTTP-Kommunikation mit dem Dienst Virto ein</translation>
    </message>
    <message>
        <source> bol zmenený, reštartovať Virto?</source>
        <translation> wurde geändert, Virto neu starten?</translation>
    </message>
    <message>
        <source>Nastavenia sa nepodarilo uložiť!</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden!</translation>
    </message>
    <message>
        <source>Nastavenia exportu nebolo možné uložiť do databázy!</source>
        <translation>Die Exporteinstellungen konnten nicht in der Datenbank gespeichert werden!</translation>
    </message>
    <message>
        <source>Program beží v núdzovom režime - zmeny nie je možné uložiť.</source>
        <translation>Tarvo läuft im Notbetrieb - Änderungen können nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Nebol nájdený ani jeden exportný plugin - nieje možné vytvoriť nový export!</source>
        <translation>Es wurde kein Export-Plug-in gefunden - ein neuer Export kann nicht angelegt werden!</translation>
    </message>
    <message>
        <source>Plugin  '%1' nieje validný - nieje možné vytvoriť nový export!</source>
        <translation>Das Plug-in  '%1' ist ungültig - ein neuer Export kann nicht angelegt werden!</translation>
    </message>
    <message>
        <source>Nastavenia exportu nebolo možné zmazať z databázy!</source>
        <translation>Die Exporteinstellungen konnten nicht aus der Datenbank gelöscht werden!</translation>
    </message>
    <message>
        <source> - kópia</source>
        <translation> - Kopie</translation>
    </message>
    <message>
        <source>Skopírovať export</source>
        <translation>Export kopieren</translation>
    </message>
    <message>
        <source>Plugin  '%1' nebol nájdený - nieje možné urobiť kópiu exportu!</source>
        <translation>Das Plug-in  '%1' wurde nicht gefunden - der Export kann nicht kopiert werden!</translation>
    </message>
    <message>
        <source>Plugin  '%1' nebol nájdený - nieje možné upraviť export!</source>
        <translation>Das Plug-in  '%1' wurde nicht gefunden - der Export kann nicht bearbeitet werden!</translation>
    </message>
    <message>
        <source>Nastavenia programu</source>
        <translation>Programmeinstellungen</translation>
    </message>
    <message>
        <source>Nastavenia odosielania e-mailov</source>
        <translation>Einstellungen für den E-Mail-Versand</translation>
    </message>
    <message>
        <source> bol zmenený, reštartovať Virto službu?</source>
        <translation> wurde geändert, Virto-Dienst neu starten?</translation>
    </message>
    <message>
        <source> bolo zmenené, reštartovať Virto službu?</source>
        <translation> wurde geändert, Virto-Dienst neu starten?</translation>
    </message>
    <message>
        <source>Väčší nadčas ako nastavená hodnota bude orezaný na nastavenú hodnotu</source>
        <translation>Überstunden über dem eingestellten Wert werden auf diesen Wert gekürzt</translation>
    </message>
    <message>
        <source>Odstrániť kľúč</source>
        <translation>Schlüssel entfernen</translation>
    </message>
    <message>
        <source>Odstráni uložený API kľúč (zmena sa zapíše tlačidlom Uložiť)</source>
        <translation>Entfernt den gespeicherten API-Schlüssel (die Änderung wird mit der Schaltfläche Speichern geschrieben)</translation>
    </message>
    <message>
        <source>(kľúč bude odstránený po uložení)</source>
        <translation>(der Schlüssel wird beim Speichern entfernt)</translation>
    </message>
    <message>
        <source>Odstrániť heslo</source>
        <translation>Passwort entfernen</translation>
    </message>
    <message>
        <source>Odstráni uložené heslo (zmena sa zapíše tlačidlom Uložiť nastavenia SMTP)</source>
        <translation>Entfernt das gespeicherte Passwort (die Änderung wird mit der Schaltfläche SMTP-Einstellungen speichern geschrieben)</translation>
    </message>
    <message>
        <source>(heslo bude odstránené po uložení)</source>
        <translation>(das Passwort wird beim Speichern entfernt)</translation>
    </message>
</context>
<context>
    <name>FormOverview</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>       Filter</source>
        <translation>       Filter</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Filter skupiny</source>
        <translation>Gruppenfilter</translation>
    </message>
    <message>
        <source>Zamestnanec</source>
        <translation>Mitarbeiter</translation>
    </message>
    <message>
        <source>Filtrovať podľa človeka</source>
        <translation>Nach Person filtern</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Filter - vybrať zamestnanca</source>
        <translation>Filter - Mitarbeiter auswählen</translation>
    </message>
    <message>
        <source>Časový interval</source>
        <translation>Zeitintervall</translation>
    </message>
    <message>
        <source>Filtrovať podľa dátumu - od</source>
        <translation>Nach Datum filtern - von</translation>
    </message>
    <message>
        <source>Filtrovať podľa dátumu - do</source>
        <translation>Nach Datum filtern - bis</translation>
    </message>
    <message>
        <source>Mesiac</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Resetovať filter</source>
        <translation>Filter zurücksetzen</translation>
    </message>
    <message>
        <source>Fondy - pohyby</source>
        <translation>Zeitkonten - Buchungen</translation>
    </message>
    <message>
        <source>Saldo</source>
        <translation>Saldo</translation>
    </message>
</context>
<context>
    <name>FormOverviewEmails</name>
    <message>
        <source>E-maily</source>
        <translation>E-Mails</translation>
    </message>
    <message>
        <source>       Filter</source>
        <translation>       Filter</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Obnoviť data</source>
        <translation>Daten aktualisieren</translation>
    </message>
    <message>
        <source>Legenda</source>
        <translation>Legende</translation>
    </message>
    <message>
        <source>background: white; font-size: 8pt;</source>
        <translation>background: white; font-size: 8pt;</translation>
    </message>
    <message>
        <source>Telo e-mailu:</source>
        <translation>E-Mail-Text:</translation>
    </message>
    <message>
        <source>background: transparent;</source>
        <translation>background: transparent;</translation>
    </message>
    <message>
        <source>Prílohy:</source>
        <translation>Anhänge:</translation>
    </message>
    <message>
        <source>Odoslať znova</source>
        <translation>Erneut senden</translation>
    </message>
    <message>
        <source>E-mail sa znova nastaví pre odoslanie</source>
        <translation>Die E-Mail wird erneut zum Senden vorgemerkt</translation>
    </message>
    <message>
        <source>Vytvoriť testovací e-mail ..</source>
        <translation>Test-E-Mail erstellen...</translation>
    </message>
    <message>
        <source>Prílohy (%1):</source>
        <translation>Anhänge (%1):</translation>
    </message>
    <message>
        <source>Naozaj si prajete znova odoslať tento e-mail?
(bude zaradený do fronty na odoslanie)?</source>
        <translation>Möchten Sie diese E-Mail wirklich erneut senden?
(sie wird in die Warteschlange gestellt)?</translation>
    </message>
    <message>
        <source>E-mail na obnovenie hesla sa znova neodosiela.</source>
        <translation>Eine E-Mail zum Zurücksetzen des Passworts wird nicht erneut gesendet.</translation>
    </message>
    <message>
        <source>E-mail sa nepodarilo opätovne zaradiť do fronty na odoslanie!</source>
        <translation>Die E-Mail konnte nicht erneut in die Warteschlange gestellt werden!</translation>
    </message>
</context>
<context>
    <name>FormOverviewFunds</name>
    <message>
        <source>Fondy</source>
        <translation>Zeitkonten</translation>
    </message>
    <message>
        <source>       Filter</source>
        <translation>       Filter</translation>
    </message>
    <message>
        <source>Fond</source>
        <translation>Zeitkonto</translation>
    </message>
    <message>
        <source>Filter fondu</source>
        <translation>Zeitkontofilter</translation>
    </message>
    <message>
        <source>Resetovať filter</source>
        <translation>Filter zurücksetzen</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Pohyby fondov:</source>
        <translation>Zeitkontobuchungen:</translation>
    </message>
    <message>
        <source>Pre zobrazenie stavov fondov vyberte zamestnanca vo filtri, alebo kliknite na riadok v zozname pohybov.</source>
        <translation>Um die Kontostände zu sehen, wählen Sie im Filter einen Mitarbeiter oder klicken Sie auf eine Zeile in der Buchungsliste.</translation>
    </message>
    <message>
        <source>Stav fondov na konci mesiaca:</source>
        <translation>Kontostände am Monatsende:</translation>
    </message>
    <message>
        <source>predošlý mesiac</source>
        <translation>vorheriger Monat</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Stav fondov je zobrazený vždy ku koncu vybratého mesiaca (zmena dňa vrámci toho istého mesiaca sa neprejaví na zobarených údajoch)</source>
        <translation>Die Kontostände werden immer zum Ende des gewählten Monats angezeigt (eine Änderung des Tages innerhalb desselben Monats ändert die angezeigten Daten nicht)</translation>
    </message>
    <message>
        <source>M / yyyy</source>
        <translation>M / yyyy</translation>
    </message>
    <message>
        <source>nasledujúci mesiac</source>
        <translation>nächster Monat</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Prehľad fondov</source>
        <translation>Zeitkontenübersicht</translation>
    </message>
    <message>
        <source>Stav fondov k 31.12.:</source>
        <translation>Kontostände zum 31.12.:</translation>
    </message>
    <message>
        <source>Tlač prehľadu fondov</source>
        <translation>Zeitkontenübersicht drucken</translation>
    </message>
    <message>
        <source>prehľad fondov</source>
        <translation>Zeitkontenübersicht</translation>
    </message>
    <message>
        <source>export do XLS</source>
        <translation>Export als XLS</translation>
    </message>
    <message>
        <source>Pridať pohyb</source>
        <translation>Buchung hinzufügen</translation>
    </message>
    <message>
        <source>Pridať rovnaký pohyb viacerým zamestnancom naraz</source>
        <translation>Dieselbe Buchung mehreren Mitarbeitern gleichzeitig hinzufügen</translation>
    </message>
    <message>
        <source>Hromadný zápis</source>
        <translation>Sammeleintrag</translation>
    </message>
    <message>
        <source>Ročné nulovanie fondov</source>
        <translation>Jährliche Nullstellung der Zeitkonten</translation>
    </message>
    <message>
        <source>Vynulovať fondy</source>
        <translation>Zeitkonten nullen</translation>
    </message>
    <message>
        <source>Upraviť pohyb</source>
        <translation>Buchung bearbeiten</translation>
    </message>
    <message>
        <source>Stav fondov k 31.12.%1</source>
        <translation>Kontostände zum 31.12.%1</translation>
    </message>
    <message>
        <source>Pohyb sa nepodarilo pridať 
(v stanovený dátum je dochádzka uzavretá)!</source>
        <translation>Die Buchung konnte nicht hinzugefügt werden 
(die Anwesenheit ist zum angegebenen Datum abgeschlossen)!</translation>
    </message>
    <message>
        <source>Pohyb sa nepodarilo pridať!</source>
        <translation>Die Buchung konnte nicht hinzugefügt werden!</translation>
    </message>
    <message>
        <source>Pohyb sa nepodarilo pridať 
(v stanovený dátum je dochádzka je uzavretá)!</source>
        <translation>Die Buchung konnte nicht hinzugefügt werden 
(die Anwesenheit ist zum angegebenen Datum abgeschlossen)!</translation>
    </message>
    <message>
        <source>Pohyb sa nepodarilo pridať niekoľkým zamestnancom (%1) 
 - v stanovený dátum je dochádzka uzavretá!</source>
        <translation>Die Buchung konnte einigen Mitarbeitern (%1) nicht hinzugefügt werden 
 - die Anwesenheit ist zum angegebenen Datum abgeschlossen!</translation>
    </message>
    <message>
        <source>Pohyb nebol upravený!</source>
        <translation>Die Buchung wurde nicht geändert!</translation>
    </message>
    <message>
        <source>Naozaj si prajete vynulovať fondy (ktoré majú povolené ročné nulovanie) všetkým zamestnancom?</source>
        <translation>Möchten Sie die Zeitkonten (mit erlaubter jährlicher Nullstellung) aller Mitarbeiter wirklich nullen?</translation>
    </message>
    <message>
        <source>Nulovanie fondov dokončené - fondy boli vynulované u %1 zamestnancov</source>
        <translation>Nullstellung der Zeitkonten abgeschlossen - die Zeitkonten wurden bei %1 Mitarbeitern genullt</translation>
    </message>
    <message>
        <source>Tlač stavu fondov za mesiac %1.
Rozsah vytlačených dát je možné ovplyvniť filtorm na skupinu, zamestnanca a fond.

Stĺpec 'Nárok' ukazuje správnu hodnotu len v prípade, že bol nastavený nárok pridaním pohybu 1.1. daného roka!</source>
        <translation>Druck der Kontostände für den Monat %1.
Der Umfang der gedruckten Daten kann mit dem Filter nach Gruppe, Mitarbeiter und Zeitkonto eingeschränkt werden.

Die Spalte 'Anspruch' zeigt nur dann den richtigen Wert, wenn der Anspruch durch eine Buchung zum 1.1. des betreffenden Jahres festgelegt wurde!</translation>
    </message>
    <message>
        <source>Prepočítať stavy fondov</source>
        <translation>Kontostände neu berechnen</translation>
    </message>
    <message>
        <source>zamestnanca %1</source>
        <translation>des Mitarbeiters %1</translation>
    </message>
    <message>
        <source>všetkých zamestnancov</source>
        <translation>aller Mitarbeiter</translation>
    </message>
    <message>
        <source>fondu %1</source>
        <translation>des Zeitkontos %1</translation>
    </message>
    <message>
        <source>všetkých fondov</source>
        <translation>aller Zeitkonten</translation>
    </message>
    <message>
        <source>Prajete si prepočítať stavy  %1 od %2 pre %3?</source>
        <translation>Möchten Sie die Stände  %1 ab %2 für %3 neu berechnen?</translation>
    </message>
    <message>
        <source>Stavy fondov boli prepočítané</source>
        <translation>Die Kontostände wurden neu berechnet</translation>
    </message>
    <message>
        <source>Prepočítanie stavov fondov zlyhalo!</source>
        <translation>Die Neuberechnung der Kontostände ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Tlač</source>
        <translation>Druck</translation>
    </message>
    <message>
        <source>Tlačová zostava nebola nájdená!</source>
        <translation>Der Druckbericht wurde nicht gefunden!</translation>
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
        <source>Jedn.</source>
        <translation>Einh.</translation>
    </message>
    <message>
        <source>Prenos</source>
        <translation>Übertrag</translation>
    </message>
    <message>
        <source>Nárok</source>
        <translation>Anspruch</translation>
    </message>
    <message>
        <source>Stav</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Zostatok</source>
        <translation>Rest</translation>
    </message>
    <message>
        <source>Stav fondov</source>
        <translation>Kontostände</translation>
    </message>
    <message>
        <source>Strana</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Vytlačené</source>
        <translation>Gedruckt</translation>
    </message>
    <message>
        <source>Stav na konci</source>
        <translation>Stand am Ende</translation>
    </message>
    <message>
        <source>Zostatok k</source>
        <translation>Rest zum</translation>
    </message>
    <message>
        <source>Prenos z</source>
        <translation>Übertrag aus</translation>
    </message>
    <message>
        <source>Nárok na</source>
        <translation>Anspruch für</translation>
    </message>
    <message>
        <source>Vytlačiť zostavu do súboru</source>
        <translation>Bericht in eine Datei drucken</translation>
    </message>
    <message>
        <source>XLS (*.xls);;Všetky súbory (*)</source>
        <translation>XLS (*.xls);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Tarvo - Export stavu fondov</source>
        <translation>Tarvo - Export der Kontostände</translation>
    </message>
    <message>
        <source>Export stavu fondov prebehol úspešne. 
%1</source>
        <translation>Der Export der Kontostände war erfolgreich. 
%1</translation>
    </message>
    <message>
        <source>Zápis do súboru "%1" XLS zlyhal! 
Skontrolujte, či súbor nie je používaný inou aplikáciou.</source>
        <translation>Das Schreiben in die XLS-Datei "%1" ist fehlgeschlagen! 
Prüfen Sie, ob die Datei von einer anderen Anwendung verwendet wird.</translation>
    </message>
    <message>
        <source>Pohyby boli pridané, ale v zozname pohybov ich nevidno:</source>
        <translation>Die Buchungen wurden hinzugefügt, stehen aber nicht in der Buchungsliste:</translation>
    </message>
    <message>
        <source>Pohyb bol pridaný, ale v zozname pohybov ho nevidno:</source>
        <translation>Die Buchung wurde hinzugefügt, steht aber nicht in der Buchungsliste:</translation>
    </message>
    <message>
        <source>deň %1 leží mimo obdobia %2 - %3.</source>
        <translation>ihr Tag %1 liegt außerhalb des Zeitraums %2 - %3.</translation>
    </message>
    <message>
        <source>zoznam ukazuje iba fond %1.</source>
        <translation>die Liste zeigt nur das Zeitkonto %1.</translation>
    </message>
    <message>
        <source>zoznam je filtrovaný podľa zamestnanca alebo skupiny.</source>
        <translation>die Liste ist nach Mitarbeiter oder Gruppe gefiltert.</translation>
    </message>
</context>
<context>
    <name>FormOverviewRequests</name>
    <message>
        <source>Žiadanky</source>
        <translation>Anträge</translation>
    </message>
    <message>
        <source>       Filter</source>
        <translation>       Filter</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Filtrovať podľa stavu</source>
        <translation>Nach Status filtern</translation>
    </message>
    <message>
        <source>- všetky -</source>
        <translation>- alle -</translation>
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
        <source>Zamietnutá</source>
        <translation>Abgelehnt</translation>
    </message>
    <message>
        <source>Stornovaná</source>
        <translation>Storniert</translation>
    </message>
    <message>
        <source>Resetovať filter</source>
        <translation>Filter zurücksetzen</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Legenda</source>
        <translation>Legende</translation>
    </message>
    <message>
        <source>Vytvoriť</source>
        <translation>Anlegen</translation>
    </message>
    <message>
        <source>Upraviť</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Potvrdiť</source>
        <translation>Genehmigen</translation>
    </message>
    <message>
        <source>Zamietnuť</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>Stornovať</source>
        <translation>Stornieren</translation>
    </message>
    <message>
        <source>Vytvorenie žiadanky</source>
        <translation>Anlegen eines Antrags</translation>
    </message>
    <message>
        <source>Overenie záporného stavu fondu zlyhalo - žiadanka nebola vytvorená!</source>
        <translation>Die Prüfung auf negativen Kontostand ist fehlgeschlagen - der Antrag wurde nicht angelegt!</translation>
    </message>
    <message>
        <source>Žiadanka nemôže byť vytvorená - stav fondu nemôže byť záporný!</source>
        <translation>Der Antrag kann nicht angelegt werden - der Kontostand darf nicht negativ sein!</translation>
    </message>
    <message>
        <source>Úprava žiadanky</source>
        <translation>Bearbeiten eines Antrags</translation>
    </message>
    <message>
        <source>Overenie záporného stavu fondu zlyhalo - žiadanka nebola upravená!</source>
        <translation>Die Prüfung auf negativen Kontostand ist fehlgeschlagen - der Antrag wurde nicht geändert!</translation>
    </message>
    <message>
        <source>Žiadanka nemôže byť upravená - stav fondu nemôže byť záporný!</source>
        <translation>Der Antrag kann nicht geändert werden - der Kontostand darf nicht negativ sein!</translation>
    </message>
    <message>
        <source>Žiadanka bola vytvorená</source>
        <translation>Der Antrag wurde angelegt</translation>
    </message>
    <message>
        <source>Vytvorenie žaidanky zlyhalo!</source>
        <translation>Das Anlegen des Antrags ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Žiadanka nebola zmenená!</source>
        <translation>Der Antrag wurde nicht geändert!</translation>
    </message>
    <message>
        <source>XLS</source>
        <translation>XLS</translation>
    </message>
    <message>
        <source>Exportovať žiadanky do súboru XLS</source>
        <translation>Anträge in eine XLS-Datei exportieren</translation>
    </message>
    <message>
        <source>XLS (*.xls);;Všetky súbory (*)</source>
        <translation>XLS (*.xls);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Report bol vytvorený. </source>
        <translation>Der Bericht wurde erstellt. </translation>
    </message>
    <message>
        <source>Zápis do súboru "%1" zlyhal! 
Skontrolujte, či súbor xls nie je používaný inou aplikáciou.</source>
        <translation>Das Schreiben in die Datei "%1" ist fehlgeschlagen! 
Prüfen Sie, ob die xls-Datei von einer anderen Anwendung verwendet wird.</translation>
    </message>
    <message>
        <source>Zoznam ju nezobrazuje, lebo nezodpovedá jeho filtru (obdobie, stav alebo zamestnanec).</source>
        <translation>Die Liste zeigt ihn nicht an, da er nicht ihrem Filter entspricht (Zeitraum, Status oder Mitarbeiter).</translation>
    </message>
</context>
<context>
    <name>FormPobocky</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Pobočky</source>
        <translation>Filialen</translation>
    </message>
</context>
<context>
    <name>FormPrerusenia</name>
    <message>
        <source>Prerušenia</source>
        <translation>Unterbrechungen</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>RESET</translation>
    </message>
    <message>
        <source>Vrátiť nastavenia základných prerušení do pôvodného stavu (výrobné nastavenia)</source>
        <translation>Einstellungen der Grundunterbrechungen auf den Ausgangszustand zurücksetzen (Werkseinstellungen)</translation>
    </message>
    <message>
        <source>Kopírovať</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Pridať prerušenie</source>
        <translation>Unterbrechung hinzufügen</translation>
    </message>
    <message>
        <source>QScrollArea, QScrollArea &gt; QWidget &gt; QWidget { background: transparent; }</source>
        <translation>QScrollArea, QScrollArea &gt; QWidget &gt; QWidget { background: transparent; }</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>   Nastavené dodatočné spracovanie   </source>
        <translation>   Nachbearbeitung eingestellt   </translation>
    </message>
    <message>
        <source>Na tomto prerušení je zadané dodatočné spracovanie pohotovosti</source>
        <translation>Für diese Unterbrechung ist eine Nachbearbeitung der Bereitschaft eingestellt</translation>
    </message>
    <message>
        <source>background-color: #ffaa00;</source>
        <translation>background-color: #ffaa00;</translation>
    </message>
    <message>
        <source>Názov:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Skratka:</source>
        <translation>Kürzel:</translation>
    </message>
    <message>
        <source>Váha (poradie v zozname):</source>
        <translation>Gewicht (Reihenfolge in der Liste):</translation>
    </message>
    <message>
        <source>Štart:</source>
        <translation>Start:</translation>
    </message>
    <message>
        <source>Stop:</source>
        <translation>Stopp:</translation>
    </message>
    <message>
        <source>Farba:</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <source>Celodenné prerušenie trvá:</source>
        <translation>Eine ganztägige Unterbrechung dauert:</translation>
    </message>
    <message>
        <source>Automatický príchod:</source>
        <translation>Automatisches Kommen:</translation>
    </message>
    <message>
        <source>Automatický odchod:</source>
        <translation>Automatisches Gehen:</translation>
    </message>
    <message>
        <source>Zaokrúhlenie trvania:</source>
        <translation>Rundung der Dauer:</translation>
    </message>
    <message>
        <source>Limit dĺžky za deň:</source>
        <translation>Längenlimit pro Tag:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ak dĺžka časových úsekov (sumárne za deň) prekročí stanovený limit, deň bude označený na kontrolu.&lt;/p&gt;&lt;p&gt;Nulová hodnota znamená bez limitu.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Überschreitet die Länge der Zeitabschnitte (pro Tag summiert) das festgelegte Limit, wird der Tag zur Prüfung markiert.&lt;/p&gt;&lt;p&gt;Null bedeutet kein Limit.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Atribúty:</source>
        <translation>Attribute:</translation>
    </message>
    <message>
        <source>ako práca</source>
        <translation>als Arbeit</translation>
    </message>
    <message>
        <source>počítať do pracovného času</source>
        <translation>in die Arbeitszeit einrechnen</translation>
    </message>
    <message>
        <source>nárok na obed</source>
        <translation>Anspruch auf Mittagessen</translation>
    </message>
    <message>
        <source>nárok na stravné</source>
        <translation>Anspruch auf Verpflegung</translation>
    </message>
    <message>
        <source>ignorovať nastavenie stravného v zmene</source>
        <translation>Verpflegungseinstellung der Schicht ignorieren</translation>
    </message>
    <message>
        <source>pokračuje cez víkend</source>
        <translation>läuft über das Wochenende weiter</translation>
    </message>
    <message>
        <source>nahrádza saldo</source>
        <translation>ersetzt den Saldo</translation>
    </message>
    <message>
        <source>flexibilný čas</source>
        <translation>flexible Zeit</translation>
    </message>
    <message>
        <source>prítomný na pracovisku</source>
        <translation>am Arbeitsplatz anwesend</translation>
    </message>
    <message>
        <source>Počas prerušenia je zamestnanec vedený ako prítomný na pracovisku</source>
        <translation>Während der Unterbrechung wird der Mitarbeiter als am Arbeitsplatz anwesend geführt</translation>
    </message>
    <message>
        <source>ignorovať v dochádzke</source>
        <translation>in der Anwesenheit ignorieren</translation>
    </message>
    <message>
        <source>ignorovať prítomnosť</source>
        <translation>Anwesenheit ignorieren</translation>
    </message>
    <message>
        <source>Ak je atribút aktívny, tak toto prerušenie bude ignorované v zozname prítomných zamestnancov</source>
        <translation>Ist das Attribut aktiv, wird diese Unterbrechung in der Liste der anwesenden Mitarbeiter ignoriert</translation>
    </message>
    <message>
        <source>povolené v žiadankách</source>
        <translation>in Anträgen erlaubt</translation>
    </message>
    <message>
        <source>typ: </source>
        <translation>Typ: </translation>
    </message>
    <message>
        <source>prerušenie (zapísanie do dochádzky)</source>
        <translation>Unterbrechung (Eintrag in die Anwesenheit)</translation>
    </message>
    <message>
        <source>informovanie o neprítomnosti</source>
        <translation>Abwesenheitsmeldung</translation>
    </message>
    <message>
        <source>dĺžka: </source>
        <translation>Länge: </translation>
    </message>
    <message>
        <source>celý deň</source>
        <translation>ganzer Tag</translation>
    </message>
    <message>
        <source>pol dňa</source>
        <translation>halber Tag</translation>
    </message>
    <message>
        <source>časový rozsah (od HH:MM do HH:MM)</source>
        <translation>Zeitraum (von HH:MM bis HH:MM)</translation>
    </message>
    <message>
        <source>neuznať v pohyblivom čase</source>
        <translation>in der Gleitzeit nicht anerkennen</translation>
    </message>
    <message>
        <source>Ak je atribút aktívny, tak bude neuznaný časový úsek prerušenia počas pohyblivej pracovnej doby (uzná sa iba v prípade pevnej pracovnej doby)</source>
        <translation>Ist das Attribut aktiv, wird der Zeitabschnitt der Unterbrechung während der Gleitzeit nicht anerkannt (nur während der festen Arbeitszeit)</translation>
    </message>
    <message>
        <source>pokračuje v nasledujúcich dňoch</source>
        <translation>läuft an den folgenden Tagen weiter</translation>
    </message>
    <message>
        <source>nepokračovať pri neskorom príchode do:</source>
        <translation>bei verspätetem Kommen nicht fortsetzen bis:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>min.</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Zamknuté</source>
        <translation>Gesperrt</translation>
    </message>
    <message>
        <source>Terminály:</source>
        <translation>Terminals:</translation>
    </message>
    <message>
        <source>background: transparent;</source>
        <translation>background: transparent;</translation>
    </message>
    <message>
        <source>Upraviť</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>nepočítať automaticky</source>
        <translation>nicht automatisch berechnen</translation>
    </message>
    <message>
        <source>do začiatku pracovnej doby</source>
        <translation>bis zum Beginn der Arbeitszeit</translation>
    </message>
    <message>
        <source>do konca pracovnej doby</source>
        <translation>bis zum Ende der Arbeitszeit</translation>
    </message>
    <message>
        <source>aby sedelo saldo</source>
        <translation>damit der Saldo stimmt</translation>
    </message>
    <message>
        <source>podľa pracovného fondu (denný / referenčný)</source>
        <translation>nach dem Arbeitssoll (täglich / Referenz)</translation>
    </message>
    <message>
        <source>podľa pracovnej doby</source>
        <translation>nach der Arbeitszeit</translation>
    </message>
    <message>
        <source>podľa denného fondu (ignorovať referenčný)</source>
        <translation>nach dem Tagessoll (Referenzsoll ignorieren)</translation>
    </message>
    <message>
        <source>Kopírovať prerušenie</source>
        <translation>Unterbrechung kopieren</translation>
    </message>
    <message>
        <source>Upraviť prerušenie</source>
        <translation>Unterbrechung bearbeiten</translation>
    </message>
    <message>
        <source>Reset základných prerušení</source>
        <translation>Grundunterbrechungen zurücksetzen</translation>
    </message>
    <message>
        <source>Naozaj si prajete vrátiť nastavenia základných prerušení do pôvodného stavu?

Táto operácia je nevratná!
Po vykonaní tejto operácie bude prepočítaná dochádzka všetkých zamestnancov.</source>
        <translation>Möchten Sie die Einstellungen der Grundunterbrechungen wirklich auf den Ausgangszustand zurücksetzen?

Dieser Vorgang kann nicht rückgängig gemacht werden!
Danach wird die Anwesenheit aller Mitarbeiter neu berechnet.</translation>
    </message>
    <message>
        <source>Základné prerušenia boli vrátené do predvolených nastavení</source>
        <translation>Die Grundunterbrechungen wurden auf die Standardeinstellungen zurückgesetzt</translation>
    </message>
    <message>
        <source>Reset prerušení do predvolených nastavení zlyhal!</source>
        <translation>Das Zurücksetzen der Unterbrechungen auf die Standardeinstellungen ist fehlgeschlagen!</translation>
    </message>
</context>
<context>
    <name>FormPresenceDetail</name>
    <message>
        <source>Prítomnosť zamestnancov</source>
        <translation>Anwesenheit der Mitarbeiter</translation>
    </message>
    <message>
        <source>       Filter</source>
        <translation>       Filter</translation>
    </message>
    <message>
        <source>Resetovať filter</source>
        <translation>Filter zurücksetzen</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Prítomnosť:</source>
        <translation>Anwesenheit:</translation>
    </message>
    <message>
        <source>Filter skupiny</source>
        <translation>Gruppenfilter</translation>
    </message>
    <message>
        <source>Neprítomní</source>
        <translation>Abwesende</translation>
    </message>
    <message>
        <source>Prítomní</source>
        <translation>Anwesende</translation>
    </message>
    <message>
        <source>Zobraziť aj zamestnancov s ukončeným pracovným pomerom</source>
        <translation>Auch Mitarbeiter mit beendetem Arbeitsverhältnis anzeigen</translation>
    </message>
    <message>
        <source>Zobraziť aj neaktívnych zamestnancov</source>
        <translation>Auch inaktive Mitarbeiter anzeigen</translation>
    </message>
    <message>
        <source>Skupiny:</source>
        <translation>Gruppen:</translation>
    </message>
    <message>
        <source>Tlačiť</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>na tlačiarni</source>
        <translation>auf dem Drucker</translation>
    </message>
    <message>
        <source>do PDF</source>
        <translation>als PDF</translation>
    </message>
    <message>
        <source>XLS</source>
        <translation>XLS</translation>
    </message>
    <message>
        <source>- všetky -</source>
        <translation>- alle -</translation>
    </message>
</context>
<context>
    <name>FormReadPP</name>
    <message>
        <source>Dodatočné spracovanie prerušení</source>
        <translation>Nachbearbeitung von Unterbrechungen</translation>
    </message>
    <message>
        <source>Pridať</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Názov:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Podmienky použitia</source>
        <translation>Anwendungsbedingungen</translation>
    </message>
    <message>
        <source>Typ dňa:</source>
        <translation>Tagesart:</translation>
    </message>
    <message>
        <source>Čas vypočítaného prerušenia je:</source>
        <translation>Die Zeit der berechneten Unterbrechung ist:</translation>
    </message>
    <message>
        <source>od</source>
        <translation>von</translation>
    </message>
    <message>
        <source>do</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>Vykonať zmenu</source>
        <translation>Änderung durchführen</translation>
    </message>
    <message>
        <source>Uznať:</source>
        <translation>Anerkennen:</translation>
    </message>
    <message>
        <source>Upraviť</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>voľno</source>
        <translation>frei</translation>
    </message>
    <message>
        <source>pracovný deň</source>
        <translation>Arbeitstag</translation>
    </message>
    <message>
        <source>pevnú dĺžku</source>
        <translation>feste Länge</translation>
    </message>
    <message>
        <source>a pokračovať prerušením</source>
        <translation>und mit der Unterbrechung fortsetzen</translation>
    </message>
    <message>
        <source>Čas %1 je:</source>
        <translation>Zeit %1 ist:</translation>
    </message>
</context>
<context>
    <name>FormSections</name>
    <message>
        <source>Sekcie</source>
        <translation>Bereiche</translation>
    </message>
    <message>
        <source>Poznámka / popis</source>
        <translation>Notiz / Beschreibung</translation>
    </message>
    <message>
        <source>Pridať</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Upraviť</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Zmazať</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Zatvoriť</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Sekciu sa nepodarilo zapísať do databázy!</source>
        <translation>Der Bereich konnte nicht in die Datenbank geschrieben werden!</translation>
    </message>
    <message>
        <source>Zmazať sekciu</source>
        <translation>Bereich löschen</translation>
    </message>
    <message>
        <source>Naozaj si prajete zmazať sekciu '%1'?</source>
        <translation>Möchten Sie den Bereich '%1' wirklich löschen?</translation>
    </message>
    <message>
        <source>Sekciu sa nepodarilo zmazať!</source>
        <translation>Der Bereich konnte nicht gelöscht werden!</translation>
    </message>
</context>
<context>
    <name>FormSkupiny</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Počet aktívnych zamestnancov priradených do skupiny</source>
        <translation>Anzahl der aktiven Mitarbeiter in der Gruppe</translation>
    </message>
    <message>
        <source>Nastavenia</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>pružný pracovný čas</source>
        <translation>Gleitzeit</translation>
    </message>
    <message>
        <source>nastavenie ovplyvňuje počítanie naplánovanej zmeny počas sviatku</source>
        <translation>diese Einstellung beeinflusst die Berechnung einer geplanten Schicht an einem Feiertag</translation>
    </message>
    <message>
        <source>nerovnomerne rozvrhnutý pracovný čas</source>
        <translation>ungleichmäßig verteilte Arbeitszeit</translation>
    </message>
    <message>
        <source>ohraničený čas prestávky</source>
        <translation>begrenzte Pausenzeit</translation>
    </message>
    <message>
        <source>Počet zmien:</source>
        <translation>Anzahl der Schichten:</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Automatická evidencia</source>
        <translation>Automatische Erfassung</translation>
    </message>
    <message>
        <source>Automatické počítanie dochádzky</source>
        <translation>Automatische Anwesenheitsberechnung</translation>
    </message>
    <message>
        <source>Región:</source>
        <translation>Region:</translation>
    </message>
    <message>
        <source>Región pre určenie sviatkov</source>
        <translation>Region zur Bestimmung der Feiertage</translation>
    </message>
    <message>
        <source>Voľné dni</source>
        <translation>Freie Tage</translation>
    </message>
    <message>
        <source>Referenčný fond</source>
        <translation>Referenzsoll</translation>
    </message>
    <message>
        <source>použiť</source>
        <translation>verwenden</translation>
    </message>
    <message>
        <source>hodín / pracovný deň</source>
        <translation>Stunden / Arbeitstag</translation>
    </message>
    <message>
        <source>použiť pre výpočet celodenných prerušení</source>
        <translation>für die Berechnung ganztägiger Unterbrechungen verwenden</translation>
    </message>
    <message>
        <source>Posun</source>
        <translation>Verschiebung</translation>
    </message>
    <message>
        <source>príchod:</source>
        <translation>Kommen:</translation>
    </message>
    <message>
        <source>min.</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>odchod:</source>
        <translation>Gehen:</translation>
    </message>
    <message>
        <source>Penalizácia</source>
        <translation>Strafzeit</translation>
    </message>
    <message>
        <source>Penalizácia neskorého príchodu:</source>
        <translation>Strafzeit bei verspätetem Kommen:</translation>
    </message>
    <message>
        <source>Pokuta za nezapísanú prestávku</source>
        <translation>Strafzeit für eine nicht erfasste Pause</translation>
    </message>
    <message>
        <source>Zaokrúhľovanie</source>
        <translation>Rundung</translation>
    </message>
    <message>
        <source>odpracovaný čas:</source>
        <translation>Arbeitszeit:</translation>
    </message>
    <message>
        <source>Prestávka (obed)</source>
        <translation>Pause (Mittag)</translation>
    </message>
    <message>
        <source>započítať</source>
        <translation>anrechnen</translation>
    </message>
    <message>
        <source>čas</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>2. prestávka - nárok vznikne po:</source>
        <translation>2. Pause - Anspruch nach:</translation>
    </message>
    <message>
        <source>hod. - odpočítať</source>
        <translation>Std. - abziehen</translation>
    </message>
    <message>
        <source>Stravné</source>
        <translation>Verpflegung</translation>
    </message>
    <message>
        <source>počet hodín pre nárok na stravné:</source>
        <translation>Stunden für Verpflegungsanspruch:</translation>
    </message>
    <message>
        <source>stravných jednotiek:</source>
        <translation>Verpflegungseinheiten:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Stravná jednotka môže byť poukážka (stravný lístok / gastro lístok), alebo finančný príspevok v závislosti od želania zamestnanca &lt;br/&gt;(typ stravného, ktorý bude exportovaný do PaM  sa nastavuje sa v karte zamestnanca). &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eine Verpflegungseinheit kann je nach Wunsch des Mitarbeiters ein Gutschein (Essensmarke / Gastro-Gutschein) oder ein Geldzuschuss sein &lt;br/&gt;(die an die Lohnabrechnung exportierte Art wird in der Mitarbeiterkarte eingestellt). &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Nepočítať cez víkend</source>
        <translation>Am Wochenende nicht berechnen</translation>
    </message>
    <message>
        <source>počet hodín pre nárok na ďalšie stravné:</source>
        <translation>Stunden für weiteren Verpflegungsanspruch:</translation>
    </message>
    <message>
        <source>Vždy počítať cez voľné dni (víkendy, sviatky)</source>
        <translation>An freien Tagen immer berechnen (Wochenenden, Feiertage)</translation>
    </message>
    <message>
        <source>Nadčas (saldo)</source>
        <translation>Überstunden (Saldo)</translation>
    </message>
    <message>
        <source>Nulovať:</source>
        <translation>Nullen:</translation>
    </message>
    <message>
        <source>denný</source>
        <translation>täglich</translation>
    </message>
    <message>
        <source>týždenný</source>
        <translation>wöchentlich</translation>
    </message>
    <message>
        <source> mesačný</source>
        <translation> monatlich</translation>
    </message>
    <message>
        <source>kvartálny</source>
        <translation>vierteljährlich</translation>
    </message>
    <message>
        <source>ročný</source>
        <translation>jährlich</translation>
    </message>
    <message>
        <source>Neuznať </source>
        <translation>Nicht anerkennen </translation>
    </message>
    <message>
        <source>a zvyšok (rozdiel)</source>
        <translation>und den Rest (Differenz)</translation>
    </message>
    <message>
        <source>Neuznať väčší denný ako</source>
        <translation>Täglich nicht mehr anerkennen als</translation>
    </message>
    <message>
        <source>Nočná práca</source>
        <translation>Nachtarbeit</translation>
    </message>
    <message>
        <source>započítať:</source>
        <translation>anrechnen:</translation>
    </message>
    <message>
        <source>Odpočítať prestávku</source>
        <translation>Pause abziehen</translation>
    </message>
    <message>
        <source>Nastavenie počítania nočnej zmeny:</source>
        <translation>Einstellung der Nachtschichtberechnung:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Nastavenie "&lt;span style=" font-weight:600;"&gt;bez obmedzenia&lt;/span&gt;" bude počítať nočnú prácu v akejkoľvek zmene, ktorá bude odpracovaná v čase definovanom nastavením "počítať od - do". &lt;/p&gt;&lt;p&gt;"&lt;span style=" font-weight:600;"&gt;Nepočítať v prvej zmene&lt;/span&gt;" zamedzí počítanie nočnej v Zmene 1 (štandardne rannej zmene). Ak sú v skupine nastavené ďalšie zmeny, nočná práca v nich bude započítaná rovnakým spôsobom, ako v nastavení "bez obmedzenia". &lt;/p&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;"Počítať len v nočnej zmene&lt;/span&gt;" bude rátať nočnú prácu len v zmene, ktorá najlepšie korešponduje s nastavených časom nočnej práce ("počítať od - do").&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Die Einstellung "&lt;span style=" font-weight:600;"&gt;ohne Einschränkung&lt;/span&gt;" rechnet Nachtarbeit in jeder Schicht an, die in der mit "anrechnen von - bis" festgelegten Zeit gearbeitet wird. &lt;/p&gt;&lt;p&gt;"&lt;span style=" font-weight:600;"&gt;Nicht in der ersten Schicht&lt;/span&gt;" verhindert die Anrechnung der Nachtarbeit in Schicht 1 (normalerweise die Frühschicht). Sind in der Gruppe weitere Schichten eingestellt, wird die Nachtarbeit in ihnen wie bei "ohne Einschränkung" angerechnet. &lt;/p&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;"Nur in der Nachtschicht&lt;/span&gt;" rechnet Nachtarbeit nur in der Schicht an, die der eingestellten Nachtarbeitszeit ("anrechnen von - bis") am besten entspricht.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>počítať od</source>
        <translation>anrechnen von</translation>
    </message>
    <message>
        <source>do</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>Ignorovať posun času</source>
        <translation>Zeitverschiebung ignorieren</translation>
    </message>
    <message>
        <source>odpracovaný čas presunúť do nasledujúceho dňa</source>
        <translation>Arbeitszeit in den nächsten Tag verschieben</translation>
    </message>
    <message>
        <source>Sviatok</source>
        <translation>Feiertag</translation>
    </message>
    <message>
        <source>Sviatok cez týždeň započítať do pracovného fondu</source>
        <translation>Feiertag unter der Woche in das Arbeitssoll einrechnen</translation>
    </message>
    <message>
        <source>Sviatok cez týždeň ako pracovný deň</source>
        <translation>Feiertag unter der Woche als Arbeitstag</translation>
    </message>
    <message>
        <source>príplatok za odpracovaný sviatok</source>
        <translation>Zuschlag für gearbeiteten Feiertag</translation>
    </message>
    <message>
        <source>Sviatok cez víkend započítať do pracovného fondu</source>
        <translation>Feiertag am Wochenende in das Arbeitssoll einrechnen</translation>
    </message>
    <message>
        <source>Sviatky bez náhrady mzdy</source>
        <translation>Feiertage ohne Lohnersatz</translation>
    </message>
    <message>
        <source>Dovolenka</source>
        <translation>Urlaub</translation>
    </message>
    <message>
        <source>minimálne čerpanie:</source>
        <translation>Mindestinanspruchnahme:</translation>
    </message>
    <message>
        <source>povoliť zvýšené čerpanie (napr. 1,5 dňa)</source>
        <translation>erhöhte Inanspruchnahme erlauben (z. B. 1,5 Tage)</translation>
    </message>
    <message>
        <source>zvyšok (rozdiel):</source>
        <translation>Rest (Differenz):</translation>
    </message>
    <message>
        <source>Odporúčaná kontrola</source>
        <translation>Empfohlene Prüfung</translation>
    </message>
    <message>
        <source>Rozdiel oproti dennému fondu je menej ako</source>
        <translation>Abweichung vom Tagessoll ist kleiner als</translation>
    </message>
    <message>
        <source>alebo viac ako</source>
        <translation>oder größer als</translation>
    </message>
    <message>
        <source>Neuznané je viac ako</source>
        <translation>Nicht anerkannt ist mehr als</translation>
    </message>
    <message>
        <source>Odpracovaný čas</source>
        <translation>Arbeitszeit</translation>
    </message>
    <message>
        <source>Započítať</source>
        <translation>Anrechnen</translation>
    </message>
    <message>
        <source>Príplatkový čas</source>
        <translation>Zuschlagszeit</translation>
    </message>
    <message>
        <source>Počítanie príplatku - od</source>
        <translation>Zuschlagsberechnung - ab</translation>
    </message>
    <message>
        <source>Odpočítať 1. prestávku</source>
        <translation>1. Pause abziehen</translation>
    </message>
    <message>
        <source>Odpočítať 1. prestávku od príplatkového času</source>
        <translation>1. Pause von der Zuschlagszeit abziehen</translation>
    </message>
    <message>
        <source>Odpočítať 2. prestávku</source>
        <translation>2. Pause abziehen</translation>
    </message>
    <message>
        <source>Odpočítať 2. prestávku od príplatkového času</source>
        <translation>2. Pause von der Zuschlagszeit abziehen</translation>
    </message>
    <message>
        <source>KPČ</source>
        <translation>AZK</translation>
    </message>
    <message>
        <source>Konto Pracovného Času</source>
        <translation>Arbeitszeitkonto</translation>
    </message>
    <message>
        <source>povoliť</source>
        <translation>erlauben</translation>
    </message>
    <message>
        <source>limit</source>
        <translation>Limit</translation>
    </message>
    <message>
        <source>po naplnení limitu</source>
        <translation>bei Erreichen des Limits</translation>
    </message>
    <message>
        <source>Lumera HR</source>
        <translation>Lumera HR</translation>
    </message>
    <message>
        <source>Číslo kalendára:</source>
        <translation>Kalendernummer:</translation>
    </message>
    <message>
        <source>Harmonogram:</source>
        <translation>Dienstplan:</translation>
    </message>
    <message>
        <source>Priradení zamestnanci</source>
        <translation>Zugeordnete Mitarbeiter</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Skupina pre výpočet dochádzky sa určuje podľa plánu priradenia! &lt;/p&gt;&lt;p&gt;Základné priradenie zamestnancov k skupine bude mať vplyv len v prípade:&lt;/p&gt;&lt;ol style="margin-top: 0px; margin-bottom: 0px; margin-left: 0px; margin-right: 0px; -qt-list-indent: 1;"&gt;&lt;li style=" margin-top:12px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;ak nieje pre zamestnanca vytvorený plán priradenia skupiny pre aktuálny mesiac&lt;/li&gt;&lt;li style=" margin-top:0px; margin-bottom:12px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;po zmene nastavenia "Skupina pre výpočet dochádzky podľa" na "základné priradenie".&lt;/li&gt;&lt;/ol&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Die Gruppe für die Anwesenheitsberechnung wird nach dem Zuordnungsplan bestimmt! &lt;/p&gt;&lt;p&gt;Die Grundzuordnung der Mitarbeiter zur Gruppe wirkt sich nur aus:&lt;/p&gt;&lt;ol style="margin-top: 0px; margin-bottom: 0px; margin-left: 0px; margin-right: 0px; -qt-list-indent: 1;"&gt;&lt;li style=" margin-top:12px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;wenn für den Mitarbeiter für den aktuellen Monat kein Plan der Gruppenzuordnung existiert&lt;/li&gt;&lt;li style=" margin-top:0px; margin-bottom:12px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;nach Änderung der Einstellung "Gruppe für die Anwesenheitsberechnung nach" auf "Grundzuordnung".&lt;/li&gt;&lt;/ol&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>       Filter</source>
        <translation>       Filter</translation>
    </message>
    <message>
        <source>Pobočka:</source>
        <translation>Filiale:</translation>
    </message>
    <message>
        <source>- všetky -</source>
        <translation>- alle -</translation>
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
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Filter: ID / Meno  / pamId</source>
        <translation>Filter: ID / Name  / pamId</translation>
    </message>
    <message>
        <source>Priradení:</source>
        <translation>Zugeordnet:</translation>
    </message>
    <message>
        <source>Pridať skupinu</source>
        <translation>Gruppe hinzufügen</translation>
    </message>
    <message>
        <source>Skopírovať</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Vytvorí kópiu skupiny</source>
        <translation>Erstellt eine Kopie der Gruppe</translation>
    </message>
    <message>
        <source>Upraviť</source>
        <translation>Bearbeiten</translation>
    </message>
</context>
<context>
    <name>FormTZAssign</name>
    <message>
        <source>Priradenie časových zón</source>
        <translation>Zeitzonenzuordnung</translation>
    </message>
    <message>
        <source>       Filter</source>
        <translation>       Filter</translation>
    </message>
    <message>
        <source>časová zóna</source>
        <translation>Zeitzone</translation>
    </message>
    <message>
        <source>Zóna:</source>
        <translation>Zone:</translation>
    </message>
    <message>
        <source>Filter časovej zóny</source>
        <translation>Zeitzonenfilter</translation>
    </message>
    <message>
        <source>Zamestnanec</source>
        <translation>Mitarbeiter</translation>
    </message>
    <message>
        <source>Zamestnanec:</source>
        <translation>Mitarbeiter:</translation>
    </message>
    <message>
        <source>Filtrovať podľa človeka</source>
        <translation>Nach Person filtern</translation>
    </message>
    <message>
        <source>Filter - vybrať zamestnanca</source>
        <translation>Filter - Mitarbeiter auswählen</translation>
    </message>
    <message>
        <source>Terminál</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Terminál:</source>
        <translation>Terminal:</translation>
    </message>
    <message>
        <source>Filter terminálu</source>
        <translation>Terminalfilter</translation>
    </message>
    <message>
        <source>Resetovať filter</source>
        <translation>Filter zurücksetzen</translation>
    </message>
    <message>
        <source>Karta zamestnanca</source>
        <translation>Mitarbeiterkarte</translation>
    </message>
    <message>
        <source>Pridať</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Odstrániť</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>áno</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>nie</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>- všetky -</source>
        <translation>- alle -</translation>
    </message>
    <message>
        <source>Odstrániť záznamy</source>
        <translation>Einträge entfernen</translation>
    </message>
    <message>
        <source>Naozaj si prajete odstrániť označené záznamy (%1)?</source>
        <translation>Möchten Sie die markierten Einträge (%1) wirklich entfernen?</translation>
    </message>
    <message>
        <source>Záznamy sa nepodarilo odstrániť z databázy!</source>
        <translation>Die Einträge konnten nicht aus der Datenbank entfernt werden!</translation>
    </message>
    <message>
        <source>Bolo zmazaných %1 / %2 záznamov!</source>
        <translation>%1 / %2 Einträge wurden gelöscht!</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>- všetci -</source>
        <translation>- alle -</translation>
    </message>
</context>
<context>
    <name>FormTerms</name>
    <message>
        <source>Terminály</source>
        <translation>Terminals</translation>
    </message>
    <message>
        <source>Názov terminálu</source>
        <translation>Terminalname</translation>
    </message>
    <message>
        <source>ID terminálu</source>
        <translation>Terminal-ID</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>naposledy online:</source>
        <translation>zuletzt online:</translation>
    </message>
    <message>
        <source>Zamestnancov:</source>
        <translation>Mitarbeiter:</translation>
    </message>
    <message>
        <source>Záznamov dnes:</source>
        <translation>Einträge heute:</translation>
    </message>
    <message>
        <source>Otvorenie dverí:</source>
        <translation>Türöffnung:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Technické informácie&lt;/b&gt;</source>
        <translation>&lt;b&gt;Technische Informationen&lt;/b&gt;</translation>
    </message>
    <message>
        <source>MAC adresa:</source>
        <translation>MAC-Adresse:</translation>
    </message>
    <message>
        <source>IP adresa:</source>
        <translation>IP-Adresse:</translation>
    </message>
    <message>
        <source>Typ:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Verzia SW:</source>
        <translation>SW-Version:</translation>
    </message>
    <message>
        <source>Synchronizovať</source>
        <translation>Synchronisieren</translation>
    </message>
    <message>
        <source>Vynúti synchronizáciu všetkých položiek</source>
        <translation>Erzwingt die Synchronisierung aller Elemente</translation>
    </message>
    <message>
        <source>Plná synchronizácia</source>
        <translation>Vollständige Synchronisierung</translation>
    </message>
    <message>
        <source>Položiek pre synchronizáciu:</source>
        <translation>Zu synchronisierende Elemente:</translation>
    </message>
    <message>
        <source>Tarvo Web:</source>
        <translation>Tarvo Web:</translation>
    </message>
    <message>
        <source>Odkaz na Tarvo Web - kliknutím otvoríte Tarvo WEB v internetovom prehliadači</source>
        <translation>Link zu Tarvo Web - ein Klick öffnet Tarvo WEB im Webbrowser</translation>
    </message>
    <message>
        <source>Priradení zamestnanci</source>
        <translation>Zugeordnete Mitarbeiter</translation>
    </message>
    <message>
        <source>Nepriradení:</source>
        <translation>Nicht zugeordnet:</translation>
    </message>
    <message>
        <source>Priradení:</source>
        <translation>Zugeordnet:</translation>
    </message>
    <message>
        <source>Filter: ID / Meno / pamId</source>
        <translation>Filter: ID / Name / pamId</translation>
    </message>
    <message>
        <source>Priradiť všetko</source>
        <translation>Alle zuordnen</translation>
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
        <source>Priradené prerušenia</source>
        <translation>Zugeordnete Unterbrechungen</translation>
    </message>
    <message>
        <source>Nepriradené:</source>
        <translation>Nicht zugeordnet:</translation>
    </message>
    <message>
        <source>Priradené:</source>
        <translation>Zugeordnet:</translation>
    </message>
    <message>
        <source>Legenda:</source>
        <translation>Legende:</translation>
    </message>
    <message>
        <source>Legenda</source>
        <translation>Legende</translation>
    </message>
    <message>
        <source>Farebné skupiny</source>
        <translation>Farbgruppen</translation>
    </message>
    <message>
        <source>       Filter</source>
        <translation>       Filter</translation>
    </message>
    <message>
        <source>Správa farebných skupín</source>
        <translation>Farbgruppen verwalten</translation>
    </message>
    <message>
        <source>Paleta farieb</source>
        <translation>Farbpalette</translation>
    </message>
    <message>
        <source>Priradených zamestnancov môžete rozdeliť do farebných skupín</source>
        <translation>Sie können die zugeordneten Mitarbeiter in Farbgruppen aufteilen</translation>
    </message>
    <message>
        <source>Upraviť</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Terminál sa nebude zobrazovať v zozname</source>
        <translation>Das Terminal wird in der Liste nicht angezeigt</translation>
    </message>
    <message>
        <source>Zmazať</source>
        <translation>Löschen</translation>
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
        <source>pamId</source>
        <translation>pamId</translation>
    </message>
    <message>
        <source>Záznam pre terminál sa nepodarilo zapísať.</source>
        <translation>Der Eintrag für das Terminal konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Priradenie zamestnanca k terminálu zlyhalo</source>
        <translation>Die Zuordnung des Mitarbeiters zum Terminal ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>Zmazanie zamestnanca z terminálu zlyhalo</source>
        <translation>Das Entfernen des Mitarbeiters vom Terminal ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>Priradenie prerušenia k terminálu zlyhalo</source>
        <translation>Die Zuordnung der Unterbrechung zum Terminal ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>Zmazanie prerušení z terminálu zlyhalo</source>
        <translation>Das Entfernen der Unterbrechungen vom Terminal ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>Priradenie zamestnancov k terminálu zlyhalo</source>
        <translation>Die Zuordnung der Mitarbeiter zum Terminal ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>Zmazanie zamestnancov z terminálu zlyhalo</source>
        <translation>Das Entfernen der Mitarbeiter vom Terminal ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>Priradenie prerušení k terminálu zlyhalo</source>
        <translation>Die Zuordnung der Unterbrechungen zum Terminal ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>Zmazať terminál</source>
        <translation>Terminal löschen</translation>
    </message>
    <message>
        <source>Naozaj si prajete odstrániť terminál zo zoznamu?</source>
        <translation>Möchten Sie das Terminal wirklich aus der Liste entfernen?</translation>
    </message>
    <message>
        <source>Chyba pri mazaní</source>
        <translation>Fehler beim Löschen</translation>
    </message>
    <message>
        <source>Zmeniť farebnú skupinu</source>
        <translation>Farbgruppe ändern</translation>
    </message>
    <message>
        <source>Naozaj si prajete zmeniť farebnú skupinu označeným zamestnancom (%1) ?</source>
        <translation>Möchten Sie die Farbgruppe der markierten Mitarbeiter (%1) wirklich ändern?</translation>
    </message>
    <message>
        <source>Pri zmene farebnej skupiny sa vyskytol problém!</source>
        <translation>Beim Ändern der Farbgruppe ist ein Problem aufgetreten!</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Technické informácie</source>
        <translation>Technische Informationen</translation>
    </message>
</context>
<context>
    <name>FormTimezones</name>
    <message>
        <source>Časové zóny</source>
        <translation>Zeitzonen</translation>
    </message>
    <message>
        <source>Pridať</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Upraviť</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Čas:</source>
        <translation>Zeit:</translation>
    </message>
    <message>
        <source>Dni:</source>
        <translation>Tage:</translation>
    </message>
    <message>
        <source>Aktívna:</source>
        <translation>Aktiv:</translation>
    </message>
    <message>
        <source>Časovú zónu sa nepodarilo zapísať do databázy!</source>
        <translation>Die Zeitzone konnte nicht in die Datenbank geschrieben werden!</translation>
    </message>
    <message>
        <source>Časovú zónu sa nepodarilo pridať do databázy!</source>
        <translation>Die Zeitzone konnte nicht zur Datenbank hinzugefügt werden!</translation>
    </message>
</context>
<context>
    <name>FreeAndUsedIntersModel</name>
    <message>
        <source>povolené v žiadankach</source>
        <translation>in Anträgen erlaubt</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Prerušenie</source>
        <translation>Unterbrechung</translation>
    </message>
</context>
<context>
    <name>FundsModel</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Prerušenie</source>
        <translation>Unterbrechung</translation>
    </message>
    <message>
        <source>Jednotka</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Ročné nulovanie</source>
        <translation>Jährliche Nullstellung</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Iba kladné</source>
        <translation>Nur positiv</translation>
    </message>
    <message>
        <source>Informovať o zostatku fondu</source>
        <translation>Über den Kontostand informieren</translation>
    </message>
    <message>
        <source>Nedovoliť záporné stavy</source>
        <translation>Keine negativen Stände erlauben</translation>
    </message>
    <message>
        <source>sekundy (KPČ)</source>
        <translation>Sekunden (AZK)</translation>
    </message>
    <message>
        <source>hodiny</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>dni</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>inkrementálny</source>
        <translation>inkrementell</translation>
    </message>
    <message>
        <source>dekrementálny</source>
        <translation>dekrementell</translation>
    </message>
    <message>
        <source>áno</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>nie</source>
        <translation>nein</translation>
    </message>
</context>
<context>
    <name>FundsMoveModel</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Zamestnanec</source>
        <translation>Mitarbeiter</translation>
    </message>
    <message>
        <source>Deň</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Fond</source>
        <translation>Zeitkonto</translation>
    </message>
    <message>
        <source>Jednotka</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Hodnota</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>vypočítaný</source>
        <translation>berechnet</translation>
    </message>
    <message>
        <source>manuálny</source>
        <translation>manuell</translation>
    </message>
    <message>
        <source>ročné nulovanie</source>
        <translation>jährliche Nullstellung</translation>
    </message>
    <message>
        <source>korekcia</source>
        <translation>Korrektur</translation>
    </message>
    <message>
        <source>sekunda</source>
        <translation>Sekunde</translation>
    </message>
    <message>
        <source>hodina</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>deň</source>
        <translation>Tag</translation>
    </message>
</context>
<context>
    <name>FundsMoveWriter</name>
    <message>
        <source>Fondy nie sú dostupné!</source>
        <translation>Zeitkonten sind nicht verfügbar!</translation>
    </message>
    <message>
        <source>Deň je uzamknutý, pohyb fondu nie je možné pridať!</source>
        <translation>Der Tag ist gesperrt, die Zeitkontobuchung kann nicht hinzugefügt werden!</translation>
    </message>
    <message>
        <source>Pohyb fondu sa nepodarilo uložiť!</source>
        <translation>Die Zeitkontobuchung konnte nicht gespeichert werden!</translation>
    </message>
    <message>
        <source>Pohyb fondu nie je možné upraviť!</source>
        <translation>Die Zeitkontobuchung kann nicht geändert werden!</translation>
    </message>
    <message>
        <source>Deň je uzamknutý, pohyb fondu nie je možné upraviť!</source>
        <translation>Der Tag ist gesperrt, die Zeitkontobuchung kann nicht geändert werden!</translation>
    </message>
</context>
<context>
    <name>FundsStatusModel</name>
    <message>
        <source>Fond</source>
        <translation>Zeitkonto</translation>
    </message>
    <message>
        <source>Hodnota</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Jednotka</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>sekundy</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>hodiny</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>dni</source>
        <translation>Tage</translation>
    </message>
</context>
<context>
    <name>FundsStatusPrintModel</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Priezvisko</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Meno</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Fond</source>
        <translation>Zeitkonto</translation>
    </message>
    <message>
        <source>Jednotka</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Hodnota</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>sekundy</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>hodiny</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>dni</source>
        <translation>Tage</translation>
    </message>
</context>
<context>
    <name>GroupColorsPeopleModel</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Meno</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Gruppe</translation>
    </message>
</context>
<context>
    <name>GroupsPlanModel</name>
    <message>
        <source>Od</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Gruppe</translation>
    </message>
</context>
<context>
    <name>HolidaysModel</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Dátum</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Voľný deň</source>
        <translation>Freier Tag</translation>
    </message>
    <message>
        <source>Región</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Medzinárodný názov</source>
        <translation>Internationaler Name</translation>
    </message>
    <message>
        <source>áno</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>nie</source>
        <translation>nein</translation>
    </message>
</context>
<context>
    <name>InterSumModel</name>
    <message>
        <source>Prerušenie</source>
        <translation>Unterbrechung</translation>
    </message>
    <message>
        <source>Celkový čas</source>
        <translation>Gesamtzeit</translation>
    </message>
</context>
<context>
    <name>InterruptPicker</name>
    <message>
        <source>Skratka</source>
        <translation>Kürzel</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Bezeichnung</translation>
    </message>
</context>
<context>
    <name>IntersModel</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Skratka</source>
        <translation>Kürzel</translation>
    </message>
</context>
<context>
    <name>IntersRepository</name>
    <message>
        <source>Predvolené prerušenia krajiny „%1“ nie sú k dispozícii.</source>
        <translation>Die Standardunterbrechungen des Landes „%1“ sind nicht verfügbar.</translation>
    </message>
    <message>
        <source>Niektoré základné prerušenia sa nepodarilo obnoviť.</source>
        <translation>Einige Grundunterbrechungen konnten nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>Skratku %1 už používa iné prerušenie. Zmeňte ju a opakujte reset.</source>
        <translation>Das Kürzel %1 wird bereits von einer anderen Unterbrechung verwendet. Ändern Sie es und wiederholen Sie das Zurücksetzen.</translation>
    </message>
    <message>
        <source>Nepodarilo sa zapísať zmeny pre terminály.</source>
        <translation>Die Änderungen für die Terminals konnten nicht geschrieben werden.</translation>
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
    <name>MasterGroupsModel</name>
    <message>
        <source>- žiadna -</source>
        <translation>- keine -</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Bezeichnung</translation>
    </message>
</context>
<context>
    <name>OvertimeOrder</name>
    <message>
        <source>- vyberte -</source>
        <translation>- auswählen -</translation>
    </message>
    <message>
        <source>Meno a Priezvisko</source>
        <translation>Vor- und Nachname</translation>
    </message>
    <message>
        <source>Schválené nadčasy</source>
        <translation>Genehmigte Überstunden</translation>
    </message>
    <message>
        <source>Príkaz zamestnávateľa na prácu nadčas v zmysle §97 ZP</source>
        <translation>Anordnung des Arbeitgebers zur Mehrarbeit gemäß §97 des Arbeitsgesetzbuchs</translation>
    </message>
    <message>
        <source>Schvaľovateľ</source>
        <translation>Genehmigender</translation>
    </message>
    <message>
        <source>Vytlačené</source>
        <translation>Gedruckt</translation>
    </message>
    <message>
        <source>Strana</source>
        <translation>Seite</translation>
    </message>
</context>
<context>
    <name>OverviewWorkbooks</name>
    <message>
        <source>Tarvo - Export stavu fondov</source>
        <translation>Tarvo - Export der Kontostände</translation>
    </message>
    <message>
        <source>Stav fondov</source>
        <translation>Kontostände</translation>
    </message>
    <message>
        <source>Skupina:</source>
        <translation>Gruppe:</translation>
    </message>
    <message>
        <source>Prenos z:</source>
        <translation>Übertrag aus:</translation>
    </message>
    <message>
        <source>Nárok na:</source>
        <translation>Anspruch für:</translation>
    </message>
    <message>
        <source>Stav na konci:</source>
        <translation>Stand am Ende:</translation>
    </message>
    <message>
        <source>Zostatok k:</source>
        <translation>Rest zum:</translation>
    </message>
    <message>
        <source>Zamestnanec</source>
        <translation>Mitarbeiter</translation>
    </message>
    <message>
        <source>Fond</source>
        <translation>Zeitkonto</translation>
    </message>
    <message>
        <source>Jedn.</source>
        <translation>Einh.</translation>
    </message>
    <message>
        <source>Prenos</source>
        <translation>Übertrag</translation>
    </message>
    <message>
        <source>Nárok</source>
        <translation>Anspruch</translation>
    </message>
    <message>
        <source>Stav</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Zostatok</source>
        <translation>Rest</translation>
    </message>
    <message>
        <source>Planovanie doch.</source>
        <translation>Anwesenheitsplanung</translation>
    </message>
</context>
<context>
    <name>PamExportRun</name>
    <message>
        <source>Export do PaM</source>
        <translation>Export an die Lohnabrechnung</translation>
    </message>
    <message>
        <source>Nenašiel sa ani jeden exportný plugin, export nemôže pokračovať!</source>
        <translation>Es wurde kein Export-Plug-in gefunden, der Export kann nicht fortgesetzt werden!</translation>
    </message>
    <message>
        <source>Export nemôže pokračovať - nenašiel sa ani jeden aktívny export!

Skontrolujte definované exporty v nastaveniach (Nastavenia -&gt; Exporty do PaM)</source>
        <translation>Der Export kann nicht fortgesetzt werden - es wurde kein aktiver Export gefunden!

Prüfen Sie die definierten Exporte in den Einstellungen (Einstellungen -&gt; Lohnexporte)</translation>
    </message>
    <message>
        <source>Plugin  '%1' nieje validný - nieje možné vykonať export!</source>
        <translation>Das Plug-in  '%1' ist ungültig - der Export kann nicht durchgeführt werden!</translation>
    </message>
    <message>
        <source>Export do PaM '%1'</source>
        <translation>Export an die Lohnabrechnung '%1'</translation>
    </message>
    <message>
        <source>Vykonanie exportu zlyhalo!
%1</source>
        <translation>Der Export ist fehlgeschlagen!
%1</translation>
    </message>
    <message>
        <source>Nič nebolo vyexportované!</source>
        <translation>Es wurde nichts exportiert!</translation>
    </message>
    <message>
        <source>Export bol úspešne dokončený.
Vyexportovaných bolo %1 záznamov</source>
        <translation>Der Export wurde erfolgreich abgeschlossen.
Es wurden %1 Einträge exportiert</translation>
    </message>
    <message>
        <source> (zamestnancov: %1)</source>
        <translation> (Mitarbeiter: %1)</translation>
    </message>
    <message>
        <source> do súboru '%1'</source>
        <translation> in die Datei '%1'</translation>
    </message>
</context>
<context>
    <name>PamSettingsModel</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Aktívny</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Typ exportu</source>
        <translation>Exportart</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Bezeichnung</translation>
    </message>
</context>
<context>
    <name>PeopleImporter</name>
    <message>
        <source>skupina %1</source>
        <translation>Gruppe %1</translation>
    </message>
    <message>
        <source>stredisko %1</source>
        <translation>Kostenstelle %1</translation>
    </message>
    <message>
        <source>zaradenie %1</source>
        <translation>Position %1</translation>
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
    <name>PeopleSqlModel</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>PaM ID</source>
        <translation>Lohn-ID</translation>
    </message>
    <message>
        <source>Meno</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Typ PP</source>
        <translation>Beschäftigungsart</translation>
    </message>
    <message>
        <source>Karta</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Zaradenie</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>neurčito</source>
        <translation>unbefristet</translation>
    </message>
</context>
<context>
    <name>PeopleTypes</name>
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
    <name>PeopleWorkbook</name>
    <message>
        <source>ID,PamID,Titul,Meno,Priezvisko,Titul za,Skupina,ID karty,Stredisko,Zaradenie,Typ PP,Zam. Od,Zam. Do,Telefón,Email,Heslo,Typ SJ</source>
        <translation>ID,PamID,Titul,Meno,Priezvisko,Titul za,Skupina,ID karty,Stredisko,Zaradenie,Typ PP,Zam. Od,Zam. Do,Telefón,Email,Heslo,Typ SJ</translation>
    </message>
    <message>
        <source>neurčito</source>
        <translation>unbefristet</translation>
    </message>
    <message>
        <source>číslo</source>
        <translation>Zahl</translation>
    </message>
    <message>
        <source>Typ PP</source>
        <translation>Beschäftigungsart</translation>
    </message>
    <message>
        <source>neplatný dátum</source>
        <translation>ungültiges Datum</translation>
    </message>
</context>
<context>
    <name>PeopleWorkbook::ImportResult</name>
    <message>
        <source>Dátum "Zam. od" na riadku: %1 nie je vyplnený alebo je neplatný. Použil sa aktuálny dátum.</source>
        <translation>Das Datum "Zam. od" in Zeile %1 ist leer oder ungültig. Das aktuelle Datum wurde verwendet.</translation>
    </message>
</context>
<context>
    <name>PlanModel</name>
    <message>
        <source>Nedodržaný odpočinok</source>
        <translation>Ruhezeit nicht eingehalten</translation>
    </message>
    <message>
        <source>Nedodržaná prestávka medzi zmenami</source>
        <translation>Pause zwischen Schichten nicht eingehalten</translation>
    </message>
    <message>
        <source>Ž</source>
        <translation>A</translation>
    </message>
    <message>
        <source>voľný deň</source>
        <translation>freier Tag</translation>
    </message>
    <message>
        <source>Sviatok</source>
        <translation>Feiertag</translation>
    </message>
    <message>
        <source>nenaplánovaný deň</source>
        <translation>nicht geplanter Tag</translation>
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
        <translation>außerhalb des Personalstands</translation>
    </message>
    <message>
        <source>sekundy</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>hodiny</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>dni</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Zostatok fondu %1 k %2 [%3]</source>
        <translation>Kontostand %1 zum %2 [%3]</translation>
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
        <source>Stredisko</source>
        <translation>Kostenstelle</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Sekcie</source>
        <translation>Bereiche</translation>
    </message>
    <message>
        <source>Povolené sekcie na základe priradených atribútov k zamestnancovi a priradených atribútov k sekciám na stredisku</source>
        <translation>Erlaubte Bereiche anhand der dem Mitarbeiter zugeordneten Attribute und der den Bereichen der Kostenstelle zugeordneten Attribute</translation>
    </message>
    <message>
        <source>Typ PP</source>
        <translation>Beschäftigungsart</translation>
    </message>
    <message>
        <source>Typ pracovného pomeru</source>
        <translation>Beschäftigungsart</translation>
    </message>
    <message>
        <source>R. fond</source>
        <translation>Ref.-Soll</translation>
    </message>
    <message>
        <source>Referenčný fond (referenčný denný fond definovaný v skupine vynásobený počtom dní pre plánovanie)</source>
        <translation>Referenzsoll (das in der Gruppe festgelegte tägliche Referenzsoll multipliziert mit der Anzahl der Planungstage)</translation>
    </message>
    <message>
        <source>Fond</source>
        <translation>Soll</translation>
    </message>
    <message>
        <source>Súčet denných fondov v mesiaci</source>
        <translation>Summe der Tagessolls im Monat</translation>
    </message>
    <message>
        <source>Plán</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Súčet plánovaných denných fondov v mesiaci</source>
        <translation>Summe der geplanten Tagessolls im Monat</translation>
    </message>
    <message>
        <source>Rozdiel</source>
        <translation>Differenz</translation>
    </message>
    <message>
        <source>Rozdiel plánu a fondu</source>
        <translation>Differenz zwischen Plan und Soll</translation>
    </message>
    <message>
        <source>ID: %1</source>
        <translation>ID: %1</translation>
    </message>
    <message>
        <source>Referenčný fond: &lt;b&gt;%1&lt;/b&gt;&lt;br /&gt;Pracovných dní: &lt;b&gt;%2&lt;/b&gt;&lt;br /&gt;Sviatkov: &lt;b&gt;%3&lt;/b&gt;&lt;br /&gt;Dní pre plánovanie: &lt;b&gt;%4&lt;/b&gt;</source>
        <translation>Referenzsoll: &lt;b&gt;%1&lt;/b&gt;&lt;br /&gt;Arbeitstage: &lt;b&gt;%2&lt;/b&gt;&lt;br /&gt;Feiertage: &lt;b&gt;%3&lt;/b&gt;&lt;br /&gt;Planungstage: &lt;b&gt;%4&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Pracovných dní: &lt;b&gt;%1&lt;/b&gt;&lt;br /&gt;Sviatkov: &lt;b&gt;%2&lt;/b&gt;&lt;br /&gt;Dní pre plánovanie: &lt;b&gt;%3&lt;/b&gt; </source>
        <translation>Arbeitstage: &lt;b&gt;%1&lt;/b&gt;&lt;br /&gt;Feiertage: &lt;b&gt;%2&lt;/b&gt;&lt;br /&gt;Planungstage: &lt;b&gt;%3&lt;/b&gt; </translation>
    </message>
    <message>
        <source>Naplánovaných pracovných dní: %1</source>
        <translation>Geplante Arbeitstage: %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;[%1] %2&lt;/b&gt;&lt;br /&gt;Stredisko: &lt;b&gt;%3&lt;/b&gt;&lt;br /&gt;Skupina: &lt;b&gt;%4&lt;/b&gt;&lt;br /&gt;Referenčný fond: &lt;b&gt;%5&lt;/b&gt;&lt;br /&gt;Fond: &lt;b&gt;%6&lt;/b&gt;&lt;br /&gt;Plán: &lt;b&gt;%7&lt;/b&gt;&lt;br /&gt;Rozdiel: &lt;b&gt;%8&lt;/b&gt;</source>
        <translation>&lt;b&gt;[%1] %2&lt;/b&gt;&lt;br /&gt;Kostenstelle: &lt;b&gt;%3&lt;/b&gt;&lt;br /&gt;Gruppe: &lt;b&gt;%4&lt;/b&gt;&lt;br /&gt;Referenzsoll: &lt;b&gt;%5&lt;/b&gt;&lt;br /&gt;Soll: &lt;b&gt;%6&lt;/b&gt;&lt;br /&gt;Plan: &lt;b&gt;%7&lt;/b&gt;&lt;br /&gt;Differenz: &lt;b&gt;%8&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>PlanSumsModel</name>
    <message>
        <source>Denný fond spolu:  </source>
        <translation>Tagessoll gesamt:  </translation>
    </message>
</context>
<context>
    <name>PresentPeopleModel</name>
    <message>
        <source>Zamestnanec</source>
        <translation>Mitarbeiter</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Odchod</source>
        <translation>Gehen</translation>
    </message>
    <message>
        <source>Príchod</source>
        <translation>Kommen</translation>
    </message>
    <message>
        <source>príchod</source>
        <translation>Kommen</translation>
    </message>
    <message>
        <source>odchod</source>
        <translation>Gehen</translation>
    </message>
</context>
<context>
    <name>PrintPresence</name>
    <message>
        <source>Vytlačiť zostavu do súboru</source>
        <translation>Bericht in eine Datei drucken</translation>
    </message>
    <message>
        <source>PDF (*.pdf);;Všetky súbory (*)</source>
        <translation>PDF (*.pdf);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Tlač</source>
        <translation>Druck</translation>
    </message>
    <message>
        <source>Tlačová zostava nebola nájdená!</source>
        <translation>Der Druckbericht wurde nicht gefunden!</translation>
    </message>
    <message>
        <source>Zápis do súboru "%1" zlyhal!</source>
        <translation>Das Schreiben in die Datei "%1" ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Neprítomní zamestnanci</source>
        <translation>Abwesende Mitarbeiter</translation>
    </message>
    <message>
        <source>Prítomní zamestnanci na pracovisku</source>
        <translation>Am Arbeitsplatz anwesende Mitarbeiter</translation>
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
        <source>Odchod</source>
        <translation>Gehen</translation>
    </message>
    <message>
        <source>Príchod</source>
        <translation>Kommen</translation>
    </message>
    <message>
        <source>Nadriadený</source>
        <translation>Vorgesetzter</translation>
    </message>
    <message>
        <source>Strana</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Exportovať prítomnosť do súboru</source>
        <translation>Anwesenheit in eine Datei exportieren</translation>
    </message>
    <message>
        <source>XLS (*.xls *.xlsx);;Všetky súbory (*)</source>
        <translation>XLS (*.xls *.xlsx);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Tarvo - Export prítomnosti</source>
        <translation>Tarvo - Anwesenheitsexport</translation>
    </message>
    <message>
        <source>Export prítomnosti do XLS prebehol úspešne. 
 </source>
        <translation>Der Export der Anwesenheit als XLS war erfolgreich. 
 </translation>
    </message>
    <message>
        <source>Zápis do súboru "%1" zlyhal! 
Skontrolujte, či súbor nie je používaný inou aplikáciou.</source>
        <translation>Das Schreiben in die Datei "%1" ist fehlgeschlagen! 
Prüfen Sie, ob die Datei von einer anderen Anwendung verwendet wird.</translation>
    </message>
    <message>
        <source>Tarvo export prítomnosti</source>
        <translation>Tarvo Anwesenheitsexport</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>bez plánu</source>
        <translation>ohne Plan</translation>
    </message>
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
        <source>???</source>
        <translation>???</translation>
    </message>
    <message>
        <source>Ž</source>
        <translation>A</translation>
    </message>
    <message>
        <source>vypočítaného prerušenia</source>
        <translation>der berechneten Unterbrechung</translation>
    </message>
    <message>
        <source>prístupu</source>
        <translation>des Zutritts</translation>
    </message>
    <message>
        <source>fixný čas</source>
        <translation>feste Zeit</translation>
    </message>
    <message>
        <source>pevná dĺžka</source>
        <translation>feste Länge</translation>
    </message>
    <message>
        <source>Čas začiatku, aj konca vypočítaného prerušenia môže byť v tolerancii +- 1 hod.</source>
        <translation>Beginn- und Endzeit der berechneten Unterbrechung dürfen in einer Toleranz von +- 1 Std. liegen.</translation>
    </message>
    <message>
        <source>Pravidlo sa aktivuje pri prístupe typu odchod v nastavenom časovom intervale od-do</source>
        <translation>Die Regel wird durch einen Zutritt vom Typ Gehen im eingestellten Zeitintervall von-bis ausgelöst</translation>
    </message>
    <message>
        <source>Skupina %1 v databáze neexistuje.</source>
        <translation>Die Gruppe %1 existiert nicht in der Datenbank.</translation>
    </message>
</context>
<context>
    <name>RegionModel</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Bezeichnung</translation>
    </message>
</context>
<context>
    <name>ReportDialogs</name>
    <message>
        <source>Exportovať zostavu do súboru XLS</source>
        <translation>Bericht in eine XLS-Datei exportieren</translation>
    </message>
    <message>
        <source>XLS (*.xls *.xlsx);;Všetky súbory (*)</source>
        <translation>XLS (*.xls *.xlsx);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Neplatné meno súboru!</source>
        <translation>Ungültiger Dateiname!</translation>
    </message>
    <message>
        <source>Zápis do súboru "%1" zlyhal! 
Skontrolujte, či súbor xls nie je používaný inou aplikáciou.</source>
        <translation>Das Schreiben in die Datei "%1" ist fehlgeschlagen! 
Prüfen Sie, ob die xls-Datei von einer anderen Anwendung verwendet wird.</translation>
    </message>
    <message>
        <source>%1 bol vytvorený. </source>
        <translation>%1 wurde erstellt. </translation>
    </message>
</context>
<context>
    <name>RequestCloser</name>
    <message>
        <source>%1 žiadanku</source>
        <translation>Antrag: %1</translation>
    </message>
    <message>
        <source>Žiadanku nieje možné %1 - neplatný záznam!</source>
        <translation>Der Antrag lässt sich nicht %1 - ungültiger Eintrag!</translation>
    </message>
    <message>
        <source>Žiadanku nieje možné %1 - už je uzavretá!</source>
        <translation>Der Antrag lässt sich nicht %1 - er ist bereits abgeschlossen!</translation>
    </message>
    <message>
        <source>Naozaj si prajete %1 žiadanku?

Táto operácia je nevratná!</source>
        <translation>Möchten Sie den Antrag wirklich %1?

Dieser Vorgang kann nicht rückgängig gemacht werden!</translation>
    </message>
    <message>
        <source>Žiadanku nieje možné %1 bez vyjadrenia!</source>
        <translation>Der Antrag lässt sich ohne Stellungnahme nicht %1!</translation>
    </message>
    <message>
        <source>Potvrdenie žiadanky</source>
        <translation>Genehmigen eines Antrags</translation>
    </message>
    <message>
        <source>Overenie záporného stavu fondu zlyhalo - žiadanka nebola potvrdená!</source>
        <translation>Die Prüfung auf negativen Kontostand ist fehlgeschlagen - der Antrag wurde nicht genehmigt!</translation>
    </message>
    <message>
        <source>Žiadanka nemôže byť potvrdená  - stav fondu nemôže byť záporný!</source>
        <translation>Der Antrag kann nicht genehmigt werden  - der Kontostand darf nicht negativ sein!</translation>
    </message>
    <message>
        <source>Žiadanku sa nepodarilo %1!
%2</source>
        <translation>Der Antrag ließ sich nicht %1!
%2</translation>
    </message>
    <message>
        <source>Žiadanka bola %1.</source>
        <translation>Der Antrag wurde %1.</translation>
    </message>
    <message>
        <source>Žiadanku nieje možné %1 - deň %2 je uzamknutý!

Žiadanku uzavrite po odomknutí dochádzky v uzávierke.</source>
        <translation>Der Antrag lässt sich nicht %1 - der Tag %2 ist gesperrt!

Schließen Sie den Antrag nach dem Entsperren der Anwesenheit im Monatsabschluss ab.</translation>
    </message>
    <message>
        <source>Nepodarilo sa overiť, či sú dni žiadanky uzamknuté, žiadanka nebola zmenená!</source>
        <translation>Es konnte nicht geprüft werden, ob die Tage des Antrags gesperrt sind, der Antrag wurde nicht geändert!</translation>
    </message>
    <message>
        <source>Žiadanku nieje možné %1!

%2</source>
        <translation>Der Antrag lässt sich nicht %1!

%2</translation>
    </message>
</context>
<context>
    <name>RequestsModel</name>
    <message>
        <source>nová</source>
        <translation>neu</translation>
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
        <source>prerušenie</source>
        <translation>Unterbrechung</translation>
    </message>
    <message>
        <source>info</source>
        <translation>info</translation>
    </message>
    <message>
        <source>celý deň</source>
        <translation>ganzer Tag</translation>
    </message>
    <message>
        <source>pol dňa</source>
        <translation>halber Tag</translation>
    </message>
    <message>
        <source>časový úsek</source>
        <translation>Zeitabschnitt</translation>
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
        <source>Zamietnutá</source>
        <translation>Abgelehnt</translation>
    </message>
    <message>
        <source>Stornovaná</source>
        <translation>Storniert</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Zamestnanec</source>
        <translation>Mitarbeiter</translation>
    </message>
    <message>
        <source>Prerušenie</source>
        <translation>Unterbrechung</translation>
    </message>
    <message>
        <source>Od</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>Do</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Stav</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Vytvorené</source>
        <translation>Angelegt</translation>
    </message>
    <message>
        <source>Poznámka</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Uzavrel</source>
        <translation>Abgeschlossen von</translation>
    </message>
    <message>
        <source>Uzavreté</source>
        <translation>Abgeschlossen</translation>
    </message>
    <message>
        <source>Vyjadrenie</source>
        <translation>Stellungnahme</translation>
    </message>
</context>
<context>
    <name>RequestsRepository</name>
    <message>
        <source>Žiadanku nieje možné dodatočne stornovať, ak už prebieha, alebo prebehla v minulosti.</source>
        <translation>Ein Antrag kann nachträglich nicht storniert werden, wenn er bereits läuft oder in der Vergangenheit lag.</translation>
    </message>
    <message>
        <source>Zlyhal zápis do databázy</source>
        <translation>Das Schreiben in die Datenbank ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>Žiadanka je už uzavretá</source>
        <translation>Der Antrag ist bereits abgeschlossen</translation>
    </message>
    <message>
        <source>Zlyhalo overenie zápisu do databázy</source>
        <translation>Die Prüfung des Schreibens in die Datenbank ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>Dochádzka v časovom rozsahu žiadanky je uzavretá</source>
        <translation>Die Anwesenheit im Zeitraum des Antrags ist abgeschlossen</translation>
    </message>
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
        <source>Deň %1 je uzamknutý, žiadanku nie je možné zmeniť!

Žiadanku zmeňte po odomknutí dochádzky v uzávierke.</source>
        <translation>Der Tag %1 ist gesperrt, der Antrag kann nicht geändert werden!

Ändern Sie den Antrag nach dem Entsperren der Anwesenheit im Monatsabschluss.</translation>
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
        <source>Žiadanku sa nepodarilo načítať z databázy!</source>
        <translation>Der Antrag konnte nicht aus der Datenbank geladen werden!</translation>
    </message>
    <message>
        <source>Na tento čas už existuje žiadanka na rovnaké prerušenie (#%1)!</source>
        <translation>Für diese Zeit besteht bereits ein Antrag auf dieselbe Unterbrechung (#%1)!</translation>
    </message>
    <message>
        <source>Vo dňoch žiadanky nie je fond (voľný deň alebo sviatok) - potvrdenie by nič nezapísalo!</source>
        <translation>Die Tage des Antrags haben keinen Fonds (freier Tag oder Feiertag) - die Genehmigung würde nichts eintragen!</translation>
    </message>
    <message>
        <source>Deň %1 je sviatok - žiadanka by nič nezapísala!</source>
        <translation>Der Tag %1 ist ein Feiertag - der Antrag würde nichts eintragen!</translation>
    </message>
    <message>
        <source>Vo dňoch žiadanky nie je fond (voľný deň) - žiadanka by nič nezapísala!</source>
        <translation>Die Tage des Antrags haben keinen Fonds (freier Tag) - der Antrag würde nichts eintragen!</translation>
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
    <name>RptEngine</name>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>Save as HTML</source>
        <translation>Als HTML speichern</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>HTML Files (*.html)</source>
        <translation>HTML-Dateien (*.html)</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written.</source>
        <translation>Die Datei &quot;%1&quot; konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The file has been saved:
%1</source>
        <translation>Die Datei wurde gespeichert:
%1</translation>
    </message>
</context>
<context>
    <name>SecBranchModel</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Sekcia</source>
        <translation>Bereich</translation>
    </message>
</context>
<context>
    <name>SectionsModel</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Sekcia</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Farba</source>
        <translation>Farbe</translation>
    </message>
</context>
<context>
    <name>SectionsPlanModel</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Sekcia</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Farba</source>
        <translation>Farbe</translation>
    </message>
</context>
<context>
    <name>ShiftsModel</name>
    <message>
        <source>Pondelok</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Utorok</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Streda</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Štvrtok</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Piatok</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Sobota</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Nedeľa</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Zmena</source>
        <translation>Schicht</translation>
    </message>
    <message>
        <source>Deň</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Deň / zmena</source>
        <translation>Tag / Schicht</translation>
    </message>
    <message>
        <source>denný fond</source>
        <translation>Tagessoll</translation>
    </message>
    <message>
        <source>pohyblivý príchod</source>
        <translation>gleitendes Kommen</translation>
    </message>
    <message>
        <source>pevný príchod</source>
        <translation>festes Kommen</translation>
    </message>
    <message>
        <source>pevný odchod</source>
        <translation>festes Gehen</translation>
    </message>
    <message>
        <source>pohyblivý odchod</source>
        <translation>gleitendes Gehen</translation>
    </message>
    <message>
        <source>Dĺžka prestávky</source>
        <translation>Pausenlänge</translation>
    </message>
    <message>
        <source>Prestávka od</source>
        <translation>Pause von</translation>
    </message>
    <message>
        <source>Prestávka do</source>
        <translation>Pause bis</translation>
    </message>
    <message>
        <source>Automatický odpočet po [hod]</source>
        <translation>Automatischer Abzug nach [Std.]</translation>
    </message>
    <message>
        <source>Počítať stravné</source>
        <translation>Verpflegung berechnen</translation>
    </message>
    <message>
        <source>bez zmien</source>
        <translation>ohne Schichten</translation>
    </message>
    <message>
        <source>Zmena %1</source>
        <translation>Schicht %1</translation>
    </message>
    <message>
        <source>Áno</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nie</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Automatický odpočet prestávky po odpracovaní stanoveného počtu hodín</source>
        <translation>Automatischer Pausenabzug nach der festgelegten Anzahl Arbeitsstunden</translation>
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
        <source>Tarvo</source>
        <translation>Tarvo</translation>
    </message>
    <message>
        <source>QFrame#splash { border: 1px solid rgb(73,73,73); background-color: rgb(235,235,235); }</source>
        <translation>QFrame#splash { border: 1px solid rgb(73,73,73); background-color: rgb(235,235,235); }</translation>
    </message>
    <message>
        <source>QProgressBar { background-color: rgb(180,180,180); border: none; }
QProgressBar::chunk { background-color: rgb(87,204,51); }</source>
        <translation>QProgressBar { background-color: rgb(180,180,180); border: none; }
QProgressBar::chunk { background-color: rgb(87,204,51); }</translation>
    </message>
    <message>
        <source>QProgressBar { background-color: rgb(180,180,180); border: none; }
QProgressBar::chunk { background-color: rgb(0,150,211); }</source>
        <translation>QProgressBar { background-color: rgb(180,180,180); border: none; }
QProgressBar::chunk { background-color: rgb(0,150,211); }</translation>
    </message>
</context>
<context>
    <name>StatementSheet</name>
    <message>
        <source>Výkaz mzdových nárokov</source>
        <translation>Nachweis der Lohnansprüche</translation>
    </message>
    <message>
        <source>za mesiac:</source>
        <translation>für den Monat:</translation>
    </message>
    <message>
        <source>Pracovisko:</source>
        <translation>Arbeitsplatz:</translation>
    </message>
    <message>
        <source>Priezvisko:</source>
        <translation>Nachname:</translation>
    </message>
    <message>
        <source>Meno:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Titul:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Funkcia:</source>
        <translation>Funktion:</translation>
    </message>
    <message>
        <source>Týždenný fond pracovnej doby:</source>
        <translation>Wöchentliche Sollarbeitszeit:</translation>
    </message>
    <message>
        <source>Norma hodín v mesiaci:</source>
        <translation>Sollstunden im Monat:</translation>
    </message>
    <message>
        <source>Osobné číslo:</source>
        <translation>Personalnummer:</translation>
    </message>
    <message>
        <source>mzdové zvýhod nenie</source>
        <translation>Lohnzuschlag</translation>
    </message>
    <message>
        <source>sťažený výkon práce</source>
        <translation>Erschwerniszuschlag</translation>
    </message>
    <message>
        <source>nočná práca</source>
        <translation>Nachtarbeit</translation>
    </message>
    <message>
        <source>práca nadčas - aktívna časť pracovnej pohotovosti</source>
        <translation>Überstundenarbeit - aktiver Teil der Arbeitsbereitschaft</translation>
    </message>
    <message>
        <source>neaktívna časť pracovnej pohotovosti</source>
        <translation>inaktiver Teil der Arbeitsbereitschaft</translation>
    </message>
    <message>
        <source>dátum</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>príchod</source>
        <translation>Kommen</translation>
    </message>
    <message>
        <source>odchod</source>
        <translation>Gehen</translation>
    </message>
    <message>
        <source>počet hodín</source>
        <translation>Anzahl der Stunden</translation>
    </message>
    <message>
        <source>prevod z min. mesiaca</source>
        <translation>Übertrag aus dem Vormonat</translation>
    </message>
    <message>
        <source>Druh</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>hodiny</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>čiastka</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Celkom:</source>
        <translation>Gesamt:</translation>
    </message>
    <message>
        <source>Prevod do nasl. mes.</source>
        <translation>Übertrag in den Folgemonat</translation>
    </message>
    <message>
        <source>druh</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>od</source>
        <translation>von</translation>
    </message>
    <message>
        <source>do</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>Podpis pracovníka</source>
        <translation>Unterschrift des Mitarbeiters</translation>
    </message>
    <message>
        <source>Podpis vedúceho pracovníka</source>
        <translation>Unterschrift des Vorgesetzten</translation>
    </message>
</context>
<context>
    <name>StyleSheetEditor</name>
    <message>
        <source>Editor vzhľadu</source>
        <translation>Stil-Editor</translation>
    </message>
    <message>
        <source>&amp;Použiť</source>
        <translation>&amp;Anwenden</translation>
    </message>
</context>
<context>
    <name>SumInterrupts</name>
    <message>
        <source>Odprac. čas</source>
        <translation>Arbeitszeit</translation>
    </message>
    <message>
        <source>Tarvo - Mesačný sumár podľa prerušení</source>
        <translation>Tarvo - Monatszusammenfassung nach Unterbrechungen</translation>
    </message>
    <message>
        <source>Skratky: </source>
        <translation>Kürzel: </translation>
    </message>
</context>
<context>
    <name>SumRepMN</name>
    <message>
        <source>Pripravujem data pre Výkaz mzdových nárokov (zamestnanec %1/%2) ...</source>
        <translation>Daten für den Nachweis der Lohnansprüche werden vorbereitet (Mitarbeiter %1/%2) ...</translation>
    </message>
    <message>
        <source>stredisko</source>
        <translation>Kostenstelle</translation>
    </message>
    <message>
        <source>nadradenú skupinu</source>
        <translation>übergeordnete Gruppe</translation>
    </message>
    <message>
        <source>Stredisko:</source>
        <translation>Kostenstelle:</translation>
    </message>
    <message>
        <source>Nadradená skupina:</source>
        <translation>Übergeordnete Gruppe:</translation>
    </message>
    <message>
        <source>Tarvo - Sumárny report MN</source>
        <translation>Tarvo - Summenbericht Lohnansprüche</translation>
    </message>
    <message>
        <source>Výkaz mzdových nárokov za %1</source>
        <translation>Nachweis der Lohnansprüche für %1</translation>
    </message>
    <message>
        <source>za mesiac:</source>
        <translation>für den Monat:</translation>
    </message>
    <message>
        <source>Os. číslo</source>
        <translation>Pers.-Nr.</translation>
    </message>
    <message>
        <source>Zamestnanec</source>
        <translation>Mitarbeiter</translation>
    </message>
    <message>
        <source>Celkom</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Práca v noci</source>
        <translation>Nachtarbeit</translation>
    </message>
    <message>
        <source>Odpr. celkom %1</source>
        <translation>Gearb. gesamt %1</translation>
    </message>
    <message>
        <source>Saldo preplatené / zrušené</source>
        <translation>Saldo ausbezahlt / gestrichen</translation>
    </message>
    <message>
        <source>Preplatené do miezd %1</source>
        <translation>Mit dem Lohn ausbezahlt %1</translation>
    </message>
    <message>
        <source>Stravné lístky</source>
        <translation>Essensgutscheine</translation>
    </message>
    <message>
        <source>Pripravujem data pre Výkaz mzdových nárokov (zamestnanec %1/%2 ...</source>
        <translation>Daten für den Nachweis der Lohnansprüche werden vorbereitet (Mitarbeiter %1/%2 ...</translation>
    </message>
    <message>
        <source>Súčet za %1:</source>
        <translation>Summe für %1:</translation>
    </message>
    <message>
        <source>Tarvo - Prehľad čas. a mzd. zložiek</source>
        <translation>Tarvo - Übersicht der Zeit- und Lohnbestandteile</translation>
    </message>
    <message>
        <source>Prehľad časových a mzdových zložiek</source>
        <translation>Übersicht der Zeit- und Lohnbestandteile</translation>
    </message>
    <message>
        <source>Práca soboty %1</source>
        <translation>Arbeit an Samstagen %1</translation>
    </message>
    <message>
        <source>Práca nedele %1</source>
        <translation>Arbeit an Sonntagen %1</translation>
    </message>
    <message>
        <source>Nadčas %1</source>
        <translation>Überstunden %1</translation>
    </message>
    <message>
        <source>Príplatok za sviatok %1</source>
        <translation>Feiertagszuschlag %1</translation>
    </message>
    <message>
        <source>Náhrada za sviatok %1</source>
        <translation>Feiertagsvergütung %1</translation>
    </message>
    <message>
        <source>Odpr. sviatky %1</source>
        <translation>Gearb. Feiertage %1</translation>
    </message>
    <message>
        <source>Pripravujem data pre Prehľad časových a mzdových zložiek (zamestnanec %1/%2 ...</source>
        <translation>Daten für die Übersicht der Zeit- und Lohnbestandteile werden vorbereitet (Mitarbeiter %1/%2 ...</translation>
    </message>
    <message>
        <source>Vytváram súbor XLS</source>
        <translation>XLS-Datei wird erstellt</translation>
    </message>
</context>
<context>
    <name>SyncFlagsModel</name>
    <message>
        <source>prerušenia</source>
        <translation>Unterbrechungen</translation>
    </message>
    <message>
        <source>zamestnanci</source>
        <translation>Mitarbeiter</translation>
    </message>
    <message>
        <source>saldá</source>
        <translation>Salden</translation>
    </message>
    <message>
        <source>prítomnosť</source>
        <translation>Anwesenheit</translation>
    </message>
    <message>
        <source>fondy</source>
        <translation>Zeitkonten</translation>
    </message>
    <message>
        <source>žiadanky</source>
        <translation>Anträge</translation>
    </message>
    <message>
        <source>časové zóny</source>
        <translation>Zeitzonen</translation>
    </message>
    <message>
        <source>sviatky</source>
        <translation>Feiertage</translation>
    </message>
    <message>
        <source>farebné skupiny</source>
        <translation>Farbgruppen</translation>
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
    <name>TarvoMigrate</name>
    <message>
        <source>obnovujem nastavenia</source>
        <translation>Einstellungen werden wiederhergestellt</translation>
    </message>
    <message>
        <source>všetko je hotové</source>
        <translation>alles erledigt</translation>
    </message>
    <message>
        <source>Deaktivácia starých služieb (%1)</source>
        <translation>Alte Dienste werden deaktiviert (%1)</translation>
    </message>
    <message>
        <source>Inštalujem databázovú službu</source>
        <translation>Datenbankdienst wird installiert</translation>
    </message>
    <message>
        <source>Štarujem databázovú službu</source>
        <translation>Datenbankdienst wird gestartet</translation>
    </message>
    <message>
        <source>Inštalujem databázovú službu %1</source>
        <translation>Datenbankdienst %1 wird installiert</translation>
    </message>
    <message>
        <source>Kontrolujem službu Virto</source>
        <translation>Dienst Virto wird geprüft</translation>
    </message>
    <message>
        <source>Inštalujem službu %1</source>
        <translation>Dienst %1 wird installiert</translation>
    </message>
    <message>
        <source>Službu %1 sa nepodarilo nainštalovať!</source>
        <translation>Der Dienst %1 konnte nicht installiert werden!</translation>
    </message>
    <message>
        <source>Štarujem službu %1</source>
        <translation>Dienst %1 wird gestartet</translation>
    </message>
    <message>
        <source>Službu %1 sa nepodarilo naštartovať!</source>
        <translation>Der Dienst %1 konnte nicht gestartet werden!</translation>
    </message>
    <message>
        <source>Importujem predvolené prerušenia</source>
        <translation>Standard-Unterbrechungen werden importiert</translation>
    </message>
    <message>
        <source>Nepodarilo sa naimportovať predvolené prerušenia!</source>
        <translation>Die Standard-Unterbrechungen konnten nicht importiert werden!</translation>
    </message>
    <message>
        <source>Predvolené prerušenia boli vytvorené</source>
        <translation>Die Standard-Unterbrechungen wurden angelegt</translation>
    </message>
    <message>
        <source>Importujem predvolené údaje stravovacieho systému</source>
        <translation>Standarddaten des Verpflegungssystems werden importiert</translation>
    </message>
    <message>
        <source>Nepodarilo sa naimportovať predvolené údaje stravovacieho systému!</source>
        <translation>Die Standarddaten des Verpflegungssystems konnten nicht importiert werden!</translation>
    </message>
    <message>
        <source>Predvolené údaje stravovacieho systému boli vytvorené</source>
        <translation>Die Standarddaten des Verpflegungssystems wurden angelegt</translation>
    </message>
    <message>
        <source>Spúšťam migračný postproces %1/%2..</source>
        <translation>Migrations-Nachbearbeitung %1/%2 läuft...</translation>
    </message>
    <message>
        <source>Migračný postproces %1 zlyhal!</source>
        <translation>Migrations-Nachbearbeitung %1 ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Migračný postproces je dokončený, úspešne vykonaných úloh: %1</source>
        <translation>Die Migrations-Nachbearbeitung ist abgeschlossen, erfolgreich ausgeführte Aufgaben: %1</translation>
    </message>
    <message>
        <source>Kontrolujem databázovú službu</source>
        <translation>Datenbankdienst wird geprüft</translation>
    </message>
    <message>
        <source>Databázovú službu sa nepodarilo nainicializovať, migrácia je prerušená</source>
        <translation>Der Datenbankdienst konnte nicht initialisiert werden, die Migration wird abgebrochen</translation>
    </message>
    <message>
        <source>Kontrolujem databázu</source>
        <translation>Datenbank wird geprüft</translation>
    </message>
    <message>
        <source>Nepodarilo sa pripojiť k databázovému serveru!</source>
        <translation>Verbindung zum Datenbankserver fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Vytváram databázu</source>
        <translation>Datenbank wird angelegt</translation>
    </message>
    <message>
        <source>Nepodarilo sa aktivovať databázu, migrácia je prerušená!</source>
        <translation>Die Datenbank konnte nicht aktiviert werden, die Migration wird abgebrochen!</translation>
    </message>
    <message>
        <source>Vytváram štruktúru tabuliek</source>
        <translation>Tabellenstruktur wird angelegt</translation>
    </message>
    <message>
        <source>Nepodarilo sa vytvoriť štruktúru tabuliek, migrácia je prerušená!</source>
        <translation>Die Tabellenstruktur konnte nicht angelegt werden, die Migration wird abgebrochen!</translation>
    </message>
    <message>
        <source>Vytváram rutiny</source>
        <translation>Routinen werden angelegt</translation>
    </message>
    <message>
        <source>Nepodarilo sa vytvoriť rutiny, migrácia je prerušená!</source>
        <translation>Die Routinen konnten nicht angelegt werden, die Migration wird abgebrochen!</translation>
    </message>
    <message>
        <source>Vytváram databázové spúšťače</source>
        <translation>Datenbank-Trigger werden angelegt</translation>
    </message>
    <message>
        <source>Nepodarilo sa vytvoriť spúšťače, migrácia je prerušená!</source>
        <translation>Die Trigger konnten nicht angelegt werden, die Migration wird abgebrochen!</translation>
    </message>
    <message>
        <source>Databázové spúšťače boli vytvorené</source>
        <translation>Die Datenbank-Trigger wurden angelegt</translation>
    </message>
    <message>
        <source>Vytváram administrátorské prístupy</source>
        <translation>Administratorzugänge werden angelegt</translation>
    </message>
    <message>
        <source>Nepodarilo sa vytvoriť administrátorské prístupy, migrácia je prerušená!</source>
        <translation>Die Administratorzugänge konnten nicht angelegt werden, die Migration wird abgebrochen!</translation>
    </message>
    <message>
        <source>Administrátorské prístupy boli vytvorené</source>
        <translation>Die Administratorzugänge wurden angelegt</translation>
    </message>
    <message>
        <source>Spúšťam migračný postproces..</source>
        <translation>Migrations-Nachbearbeitung läuft...</translation>
    </message>
    <message>
        <source>Nepodarilo sa obnoviť spojenie s databázový serverom, migračný postproces je prerušený!</source>
        <translation>Die Verbindung zum Datenbankserver konnte nicht wiederhergestellt werden, die Migrations-Nachbearbeitung wird abgebrochen!</translation>
    </message>
    <message>
        <source>&lt;b&gt;Pokračovať v inicializácii čistej databázy?&lt;/b&gt;&lt;ul&gt;&lt;li&gt;Stlačením &quot;Áno&quot; bude Tarvo pokračovať bez importu dát zo staršej verzie&lt;/li&gt;&lt;li&gt;Stlačením &quot;Nie&quot; sa zastaví inicializácia Tarvo a po odstránení problému bude možné v migrácii dát pokračovať&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;b&gt;Mit der Initialisierung einer leeren Datenbank fortfahren?&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&quot;Ja&quot;: Tarvo fährt ohne Import der Daten der älteren Version fort&lt;/li&gt;&lt;li&gt;&quot;Nein&quot;: die Initialisierung von Tarvo wird angehalten; nach Behebung des Problems kann die Datenmigration fortgesetzt werden&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Tarvo - import dát zo staršej verzie programu</source>
        <translation>Tarvo - Import der Daten aus einer älteren Programmversion</translation>
    </message>
    <message>
        <source>Kontrolujem dostupnoť dát pre migráciu</source>
        <translation>Verfügbarkeit der Daten für die Migration wird geprüft</translation>
    </message>
    <message>
        <source>Nepodarilo sa naštartovať databázový server pre migráciu dát, migrácia dát je prerušená!</source>
        <translation>Der Datenbankserver für die Datenmigration konnte nicht gestartet werden, die Datenmigration wird abgebrochen!</translation>
    </message>
    <message>
        <source>Nepodarilo sa pripojiť k serveru pre migráciu dát, migrácia je prerušená!</source>
        <translation>Verbindung zum Server für die Datenmigration fehlgeschlagen, die Migration wird abgebrochen!</translation>
    </message>
    <message>
        <source>Nekompatibilné verzie databáz pre migráciu dát (%1 a %2), migrácia je prerušená!</source>
        <translation>Inkompatible Datenbankversionen für die Datenmigration (%1 und %2), die Migration wird abgebrochen!</translation>
    </message>
    <message>
        <source>Získavam data pre migráciu..</source>
        <translation>Daten für die Migration werden gelesen...</translation>
    </message>
    <message>
        <source>Nepodarilo sa získať data pre migráciu, migrácia je prerušená!</source>
        <translation>Die Daten für die Migration konnten nicht gelesen werden, die Migration wird abgebrochen!</translation>
    </message>
    <message>
        <source>Importujem data..</source>
        <translation>Daten werden importiert...</translation>
    </message>
    <message>
        <source>Nepodarilo sa naimportovať data!</source>
        <translation>Die Daten konnten nicht importiert werden!</translation>
    </message>
    <message>
        <source>Data boli úspešne naimportované</source>
        <translation>Die Daten wurden erfolgreich importiert</translation>
    </message>
</context>
<context>
    <name>TarvoWindow</name>
    <message>
        <source>Dni pracovného pokoja</source>
        <translation>Ruhetage</translation>
    </message>
    <message>
        <source>Podľa zákona č. 241/1993 Z. z. v znení konsolidačných balíčkov tieto dni nie sú dňami pracovného pokoja:

%1

Sviatkom ostávajú len uvedeným zamestnancom v uvedenom mesiaci, ktorý je pre nich v uzávierke uzavretý (skontrolovaný, schválený, zamknutý alebo blokovaný); ich dochádzka toho mesiaca sa neprepočítala. Pre ostatných zamestnancov sú to bežné dni a ich dochádzka sa prepočíta podľa zákona. Keď sa taký mesiac v uzávierke otvorí a prepočíta, deň bude bežným dňom aj pre nich.</source>
        <translation>Nach dem Gesetz Nr. 241/1993 Slg. in der Fassung der Konsolidierungspakete sind diese Tage keine Ruhetage:

%1

Sie bleiben nur für die genannten Mitarbeiter im angegebenen Monat Feiertage, den der Abschluss für sie abgeschlossen hat (geprüft, genehmigt, gesperrt oder blockiert); ihre Anwesenheit dieses Monats wurde nicht neu berechnet. Für alle anderen Mitarbeiter sind es gewöhnliche Tage, und ihre Anwesenheit wird nach dem Gesetz neu berechnet. Sobald ein solcher Monat im Abschluss geöffnet und neu berechnet wird, ist der Tag auch für sie ein gewöhnlicher Tag.</translation>
    </message>
    <message>
        <source>Tieto ručne upravené dni pripadli na zrušený deň pracovného pokoja. Ich fond a druh dňa sa teraz riadia kalendárom a ručne zadané hodnoty ostali, no niektoré z nich už nemusia platiť - skontrolujte ich:

%1</source>
        <translation>Diese von Hand bearbeiteten Tage fielen auf einen gestrichenen Ruhetag. Ihr Fonds und ihre Tagesart folgen jetzt dem Kalender, die von Hand eingegebenen Werte sind geblieben, einige davon stimmen aber womöglich nicht mehr - prüfen Sie sie:

%1</translation>
    </message>
    <message>
        <source>Príznak prebiehajúcej aktualizácie databázy ostal po prerušenej aktualizácii - žiadna aktualizácia neprebieha, príznak bol zrušený</source>
        <translation>Eine unterbrochene Aktualisierung hatte das Kennzeichen der Datenbankaktualisierung gesetzt gelassen - es läuft keine Aktualisierung, das Kennzeichen wurde gelöscht</translation>
    </message>
    <message>
        <source>Upraviť vzhľad</source>
        <translation>Stylesheet bearbeiten</translation>
    </message>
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
        <translation>Konfiguration wird geprüft...</translation>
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
        <translation>Verbindung zur Datenbank wird hergestellt, bitte warten...</translation>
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
        <translation>Datenbankschema wird angelegt...</translation>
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
        <translation>Datenbankmigrationen (%1) werden angewendet...</translation>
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
        <translation>Datenbankverbindung wird wiederhergestellt...</translation>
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
        <translation>Verfügbare Aktualisierungen werden gesucht...</translation>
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
    <message>
        <source>DOMOV</source>
        <translation>START</translation>
    </message>
    <message>
        <source>Mesačný prehľad dochádzky</source>
        <translation>Monatliche Anwesenheitsübersicht</translation>
    </message>
    <message>
        <source>Plánovanie</source>
        <translation>Planung</translation>
    </message>
    <message>
        <source>Plánovanie dochádzky</source>
        <translation>Anwesenheitsplanung</translation>
    </message>
    <message>
        <source>Prístupy</source>
        <translation>Durchgänge</translation>
    </message>
    <message>
        <source>Prístupy zamestnancov</source>
        <translation>Durchgänge der Mitarbeiter</translation>
    </message>
    <message>
        <source>Uzávierka dochádzky</source>
        <translation>Monatsabschluss der Anwesenheit</translation>
    </message>
    <message>
        <source>Priradenie zón</source>
        <translation>Zonenzuordnung</translation>
    </message>
    <message>
        <source>Priradenie časových zón k zamestnancom a terminálom</source>
        <translation>Zuordnung der Zeitzonen zu Mitarbeitern und Terminals</translation>
    </message>
    <message>
        <source>PREHĽADY</source>
        <translation>ÜBERSICHTEN</translation>
    </message>
    <message>
        <source>Skupiny</source>
        <translation>Gruppen</translation>
    </message>
    <message>
        <source>Zoznam terminálov</source>
        <translation>Liste der Terminals</translation>
    </message>
    <message>
        <source>Strediská</source>
        <translation>Kostenstellen</translation>
    </message>
    <message>
        <source>NASTAVENIA</source>
        <translation>EINSTELLUNGEN</translation>
    </message>
    <message>
        <source>PODPORA + INFO </source>
        <translation>SUPPORT + INFO </translation>
    </message>
    <message>
        <source>ZAČÍNAME</source>
        <translation>ERSTE SCHRITTE</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Tarvo</source>
        <translation>Tarvo</translation>
    </message>
    <message>
        <source>DarkOrange</source>
        <translation>Dunkelorange</translation>
    </message>
    <message>
        <source>Slovenský</source>
        <translation>Slowakisch</translation>
    </message>
    <message>
        <source>Anglicky</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>Nemecky</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Hide Menu</source>
        <translation>Menü ausblenden</translation>
    </message>
    <message>
        <source>Edit Style Sheet</source>
        <translation>Stylesheet bearbeiten</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Prístupový sys.</source>
        <translation>Zutrittssys.</translation>
    </message>
    <message>
        <source>Prístupový systém (riadenie prístupu zamestnancov do priestorov na základe časových zón)</source>
        <translation>Zutrittssystem (Zutritt der Mitarbeiter zu den Räumen nach Zeitzonen)</translation>
    </message>
    <message>
        <source>Vzhľad</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Jazyk</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>STRAVA</source>
        <translation>VERPFLEGUNG</translation>
    </message>
    <message>
        <source>Stravovací systém (objednávanie a vydávanie stravy)</source>
        <translation>Verpflegungssystem (Bestellung und Ausgabe von Mahlzeiten)</translation>
    </message>
    <message>
        <source>Prihlásenie zlyhalo!</source>
        <translation>Anmeldung fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Nemáte zadanú e-mailovú adresu - pre pokračovanie je potrebné zadať vašu e-mailovú adresu!</source>
        <translation>Sie haben keine E-Mail-Adresse angegeben - um fortzufahren, geben Sie Ihre E-Mail-Adresse ein!</translation>
    </message>
    <message>
        <source>Vaša e-mailová adresa nieje platná - pre pokračovanie je potrebné zadať korektnú e-mailovú adresu!</source>
        <translation>Ihre E-Mail-Adresse ist ungültig - um fortzufahren, geben Sie eine korrekte E-Mail-Adresse ein!</translation>
    </message>
</context>
<context>
    <name>TerminalDelegate</name>
    <message>
        <source>ID terminálu:</source>
        <translation>Terminal-ID:</translation>
    </message>
    <message>
        <source>Zamestnancov:</source>
        <translation>Mitarbeiter:</translation>
    </message>
    <message>
        <source>Naposledy online:</source>
        <translation>Zuletzt online:</translation>
    </message>
    <message>
        <source>IP adresa:</source>
        <translation>IP-Adresse:</translation>
    </message>
</context>
<context>
    <name>TermsOnlineModel</name>
    <message>
        <source>nikdy</source>
        <translation>nie</translation>
    </message>
</context>
<context>
    <name>TextHelpers</name>
    <message>
        <source>P V</source>
        <translation>P F</translation>
    </message>
</context>
<context>
    <name>TimeHelpers</name>
    <message>
        <source>minúta</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>5 minút</source>
        <translation>5 Minuten</translation>
    </message>
    <message>
        <source>15 minút</source>
        <translation>15 Minuten</translation>
    </message>
    <message>
        <source>30 minút</source>
        <translation>30 Minuten</translation>
    </message>
    <message>
        <source>hodina</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>bez zaokrúhľovania</source>
        <translation>keine Rundung</translation>
    </message>
</context>
<context>
    <name>TimezoneAssignModel</name>
    <message>
        <source>Časová zóna</source>
        <translation>Zeitzone</translation>
    </message>
    <message>
        <source>Zamestnanec</source>
        <translation>Mitarbeiter</translation>
    </message>
    <message>
        <source>Prístup</source>
        <translation>Zugriff</translation>
    </message>
    <message>
        <source>Zamestnanec má / nemá povolený prístup</source>
        <translation>Der Mitarbeiter hat / hat keinen Zutritt</translation>
    </message>
    <message>
        <source>Terminál</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>áno</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>nie</source>
        <translation>nein</translation>
    </message>
</context>
<context>
    <name>TimezoneModel</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Od</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>Do</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Dni</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>áno</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>nie</source>
        <translation>nein</translation>
    </message>
</context>
<context>
    <name>TreeGroupsModel</name>
    <message>
        <source>- žiadna -</source>
        <translation>- keine -</translation>
    </message>
    <message>
        <source>nadradená skupina</source>
        <translation>übergeordnete Gruppe</translation>
    </message>
    <message>
        <source>skupina</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
</context>
<context>
    <name>UiServices</name>
    <message>
        <source>Súbor bol uložený:
%1</source>
        <translation>Die Datei wurde gespeichert:
%1</translation>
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
    <name>Vouchers</name>
    <message>
        <source>SL</source>
        <translation>SL</translation>
    </message>
    <message>
        <source>príspevok</source>
        <translation>Zuschuss</translation>
    </message>
    <message>
        <source>Tarvo - Export stravných lístkov</source>
        <translation>Tarvo - Export der Essensgutscheine</translation>
    </message>
    <message>
        <source>Stravné jednotky za mesiac: </source>
        <translation>Verpflegungseinheiten für den Monat: </translation>
    </message>
    <message>
        <source>zamestnancov </source>
        <translation>Mitarbeiter </translation>
    </message>
    <message>
        <source>SJ </source>
        <translation>VE </translation>
    </message>
</context>
<context>
    <name>WageClaimsByBranch</name>
    <message>
        <source>%1 - Výkaz MN za stredisko</source>
        <translation>%1 - Nachweis der Lohnansprüche je Kostenstelle</translation>
    </message>
    <message>
        <source>Výkaz mzdových nárokov za stredisko</source>
        <translation>Nachweis der Lohnansprüche je Kostenstelle</translation>
    </message>
    <message>
        <source>za mesiac:</source>
        <translation>für den Monat:</translation>
    </message>
    <message>
        <source>Stredisko:</source>
        <translation>Kostenstelle:</translation>
    </message>
    <message>
        <source>Os. číslo</source>
        <translation>Pers.-Nr.</translation>
    </message>
    <message>
        <source>Zamestnanec</source>
        <translation>Mitarbeiter</translation>
    </message>
    <message>
        <source>Celkom</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Odpr. celkom</source>
        <translation>Gearb. gesamt</translation>
    </message>
    <message>
        <source>Odpr. sviatky</source>
        <translation>Gearb. Feiertage</translation>
    </message>
    <message>
        <source>Práca v noci</source>
        <translation>Nachtarbeit</translation>
    </message>
    <message>
        <source>Stravné lístky</source>
        <translation>Essensgutscheine</translation>
    </message>
    <message>
        <source>Poznámky - podpis</source>
        <translation>Notizen - Unterschrift</translation>
    </message>
    <message>
        <source>Pripravujem data pre Výkaz mzdových nárokov (zamestnanec %1/%2 | hárok %3/%4) ...</source>
        <translation>Daten für den Nachweis der Lohnansprüche werden vorbereitet (Mitarbeiter %1/%2 | Blatt %3/%4) ...</translation>
    </message>
    <message>
        <source>Súčet za stredisko:</source>
        <translation>Summe für die Kostenstelle:</translation>
    </message>
    <message>
        <source>%1 - Prehľad čas. a mzd. zložiek</source>
        <translation>%1 - Übersicht der Zeit- und Lohnbestandteile</translation>
    </message>
    <message>
        <source>Prehľad časových a mzdových zložiek</source>
        <translation>Übersicht der Zeit- und Lohnbestandteile</translation>
    </message>
    <message>
        <source>Práca soboty</source>
        <translation>Arbeit an Samstagen</translation>
    </message>
    <message>
        <source>Práca nedele</source>
        <translation>Arbeit an Sonntagen</translation>
    </message>
    <message>
        <source>Nadčas</source>
        <translation>Überstunden</translation>
    </message>
    <message>
        <source>Náhrada za sviatok</source>
        <translation>Feiertagsvergütung</translation>
    </message>
    <message>
        <source>Vytváram súbor XLS</source>
        <translation>XLS-Datei wird erstellt</translation>
    </message>
</context>
<context>
    <name>WizardUpdate</name>
    <message>
        <source>Zoznam aktualizácií sa nepodarilo získať: %1 (%2)</source>
        <translation>Die Liste der Aktualisierungen konnte nicht abgerufen werden: %1 (%2)</translation>
    </message>
    <message>
        <source>Aktualizácia '%1' nemá platnú adresu.</source>
        <translation>Die Aktualisierung '%1' hat keine gültige Adresse.</translation>
    </message>
    <message>
        <source>Aktualizácia '%1' nemá v zozname kontrolný súčet, nebude použitá.</source>
        <translation>Die Aktualisierung '%1' hat in der Liste keine Prüfsumme und wird nicht verwendet.</translation>
    </message>
    <message>
        <source>Databáza je aktuálna, nie je potrebná žiadna aktualizácia.</source>
        <translation>Die Datenbank ist aktuell, es ist keine Aktualisierung nötig.</translation>
    </message>
    <message>
        <source>Dočasný priečinok sa nepodarilo vytvoriť: %1</source>
        <translation>Der temporäre Ordner konnte nicht angelegt werden: %1</translation>
    </message>
    <message>
        <source>Aktualizáciu '%1' sa nepodarilo stiahnuť.</source>
        <translation>Die Aktualisierung '%1' konnte nicht heruntergeladen werden.</translation>
    </message>
    <message>
        <source>Aktualizáciu '%1' sa nepodarilo stiahnuť (chyba %2).</source>
        <translation>Die Aktualisierung '%1' konnte nicht heruntergeladen werden (Fehler %2).</translation>
    </message>
    <message>
        <source>Službu %1 sa nepodarilo zastaviť: %2</source>
        <translation>Der Dienst %1 konnte nicht angehalten werden: %2</translation>
    </message>
    <message>
        <source>Pripojenia k databáze sa nepodarilo overiť: %1</source>
        <translation>Die Verbindungen zur Datenbank konnten nicht geprüft werden: %1</translation>
    </message>
    <message>
        <source>K databáze sú pripojené ďalšie programy (%1). Ukončite všetky inštancie programu Tarvo.</source>
        <translation>Mit der Datenbank sind weitere Programme verbunden (%1). Beenden Sie alle Instanzen von Tarvo.</translation>
    </message>
    <message>
        <source>Zálohovanie databázy zlyhalo: %1</source>
        <translation>Die Sicherung der Datenbank ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Aktualizácia databázy zlyhala: %1</source>
        <translation>Die Aktualisierung der Datenbank ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Databáza bola aktualizovaná.</source>
        <translation>Die Datenbank wurde aktualisiert.</translation>
    </message>
    <message>
        <source>Službu %1 sa nepodarilo spustiť: %2</source>
        <translation>Der Dienst %1 konnte nicht gestartet werden: %2</translation>
    </message>
    <message>
        <source>Záloha databázy je uložená v súbore: %1</source>
        <translation>Die Sicherung der Datenbank ist in der Datei gespeichert: %1</translation>
    </message>
</context>
<context>
    <name>BuiltinWriter</name>
    <message>
        <source>Znaky, ktoré kódová stránka Windows-1250 nepozná, boli nahradené znakom &quot;?&quot; (%1).</source>
        <translation>Zeichen, die die Codepage Windows-1250 nicht kennt, wurden durch &quot;?&quot; ersetzt (%1).</translation>
    </message>
    <message>
        <source>Súbor %1 už v tomto behu zapísal %2, preto nebol prepísaný. 
Nastavte tomuto exportu iný priečinok.</source>
        <translation>Die Datei %1 wurde in diesem Lauf bereits von %2 geschrieben und daher nicht ersetzt. 
Legen Sie für diesen Export einen anderen Ordner fest.</translation>
    </message>
    <message>
        <source>Export bol prerušený po %1 ľuďoch. 
Súbor nebol zapísaný.</source>
        <translation>Der Export wurde nach %1 Personen abgebrochen. 
Es wurde keine Datei geschrieben.</translation>
    </message>
    <message>
        <source>Hodnotu &quot;%1&quot; (%2) nie je možné zapísať do súboru, pretože obsahuje oddeľovač. 
Export bol zastavený, súbor nebol zapísaný.</source>
        <translation>Der Wert &quot;%1&quot; (%2) kann nicht in die Datei geschrieben werden, weil er das Trennzeichen enthält. 
Der Export wurde angehalten; es wurde keine Datei geschrieben.</translation>
    </message>
    <message>
        <source>Hodnotu &quot;%1&quot; (%2) nie je možné zapísať do súboru, pretože je dlhšia ako jej pole (%3 znakov). 
Export bol zastavený, súbor nebol zapísaný.</source>
        <translation>Der Wert &quot;%1&quot; (%2) kann nicht in die Datei geschrieben werden, weil er länger als sein Feld ist (%3 Zeichen). 
Der Export wurde angehalten; es wurde keine Datei geschrieben.</translation>
    </message>
    <message>
        <source>Prerušiť</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Exportujem %1...</source>
        <translation>Exportiere %1...</translation>
    </message>
    <message>
        <source>Export prebehol úspešne. 
Počet zapísaných záznamov: %1</source>
        <translation>Der Export wurde erfolgreich abgeschlossen. 
Anzahl geschriebener Datensätze: %1</translation>
    </message>
    <message>
        <source>Export neprebehol, pretože zoznam ľudí je prázdny!  
Všetci požadovaní ľudia boli možno vyradení z dôvodu neuzavretých dní.   
Prekontrolujte prosím nastavenia a spustite export znovu.</source>
        <translation>Der Export wurde nicht ausgeführt, weil die Personenliste leer ist!  
Alle gewünschten Personen wurden möglicherweise wegen nicht abgeschlossener Tage ausgeschlossen.   
Bitte prüfen Sie die Einstellungen und starten Sie den Export erneut.</translation>
    </message>
    <message>
        <source>Zoznam ľudí sa nepodarilo načítať z databázy. Export neprebehol.</source>
        <translation>Die Personenliste konnte nicht aus der Datenbank gelesen werden. Der Export wurde nicht ausgeführt.</translation>
    </message>
    <message>
        <source>Výstupný súbor sa nepodarilo otvoriť pre zápis!</source>
        <translation>Die Ausgabedatei konnte nicht zum Schreiben geöffnet werden!</translation>
    </message>
    <message>
        <source>Výstupný súbor sa nepodarilo otvoriť pre zápis! 
Uistite sa, či nie je otvorený v inom programe.</source>
        <translation>Die Ausgabedatei konnte nicht zum Schreiben geöffnet werden! 
Stellen Sie sicher, dass sie nicht in einem anderen Programm geöffnet ist.</translation>
    </message>
    <message>
        <source>Tarvo PaM Export</source>
        <translation>Tarvo Lohnabrechnungs-Export</translation>
    </message>
    <message>
        <source>Zápis do súboru &quot;%1&quot; zlyhal! 
Skontrolujte, či súbor nie je používaný inou aplikáciou.</source>
        <translation>Das Schreiben in die Datei &quot;%1&quot; ist fehlgeschlagen! 
Prüfen Sie, ob die Datei nicht von einer anderen Anwendung verwendet wird.</translation>
    </message>
    <message>
        <source>Export stravných lístkov do XLS prebehol úspešne. 
 </source>
        <translation>Die Essensmarken wurden erfolgreich nach XLS exportiert. 
 </translation>
    </message>
    <message>
        <source>Tarvo - Export stravných lístkov</source>
        <translation>Tarvo - Export der Essensmarken</translation>
    </message>
</context>
<context>
    <name>HourExport</name>
    <message>
        <source>Zápis do súboru &quot;%1&quot; zlyhal! 
Skontrolujte, či súbor nie je používaný inou aplikáciou.</source>
        <translation>Das Schreiben in die Datei &quot;%1&quot; ist fehlgeschlagen! 
Prüfen Sie, ob die Datei nicht von einer anderen Anwendung verwendet wird.</translation>
    </message>
    <message>
        <source>Export dochádzky do XLS prebehol úspešne. 
 </source>
        <translation>Die Anwesenheit wurde erfolgreich nach XLS exportiert. 
 </translation>
    </message>
    <message>
        <source>Tarvo - Export dochádzky</source>
        <translation>Tarvo - Anwesenheitsexport</translation>
    </message>
    <message>
        <source>LEGENDA</source>
        <translation>LEGENDE</translation>
    </message>
    <message>
        <source>Meno</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Sviatok</source>
        <translation>Feiertag</translation>
    </message>
</context>
<context>
    <name>IfsExport::Writer</name>
    <message>
        <source>Súbor sa nepodarilo zapísať pre: %1</source>
        <translation>Die Datei konnte nicht geschrieben werden für: %1</translation>
    </message>
    <message>
        <source>Export prebehol úspešne. 
Počet zapísaných xml súborov: %1</source>
        <translation>Der Export wurde erfolgreich ausgeführt. 
Anzahl der geschriebenen XML-Dateien: %1</translation>
    </message>
</context>
<context>
    <name>LumeraExport::Writer</name>
    <message>
        <source>Export neprebehol, pretože zoznam ľudí je prázdny!  
Všetci požadovaní ľudia boli možno vyradení z dôvodu neuzavretých dní.   
Alebo neexistujú záznamy o dochádzke pre nikoho z vybraných.</source>
        <translation>Der Export wurde nicht ausgeführt, weil die Personenliste leer ist!  
Alle gewünschten Personen wurden möglicherweise wegen nicht abgeschlossener Tage ausgelassen.   
Oder es gibt für keine der ausgewählten Personen Anwesenheitsdaten.</translation>
    </message>
</context>
<context>
    <name>MoneyExport::Writer</name>
    <message>
        <source>Kódy, ktoré nemôžu byť názvom XML prvku, boli vynechané: %1</source>
        <translation>Codes, die nicht Name eines XML-Elements sein können, wurden ausgelassen: %1</translation>
    </message>
    <message>
        <source>Export prebehol úspešne.</source>
        <translation>Der Export wurde erfolgreich abgeschlossen.</translation>
    </message>
</context>
<context>
    <name>ParviExport</name>
    <message>
        <source>CELKOM</source>
        <translation>GESAMT</translation>
    </message>
    <message>
        <source>Priezvisko meno</source>
        <translation>Nachname Vorname</translation>
    </message>
    <message>
        <source>Osobné číslo</source>
        <translation>Personalnummer</translation>
    </message>
    <message>
        <source>Divízia</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Stravné - počet dní</source>
        <translation>Verpflegung - Anzahl Tage</translation>
    </message>
    <message>
        <source>Tarvo export - stravné lístky</source>
        <translation>Tarvo-Export - Essensmarken</translation>
    </message>
</context>
<context>
    <name>PermExport::Writer</name>
    <message>
        <source>Tarvo PaM Export PERM3 - predčasné ukončenie exportu</source>
        <translation>Tarvo Lohnabrechnungs-Export PERM3 - Export vorzeitig beendet</translation>
    </message>
    <message>
        <source>Našli sa odpracované hodiny v inej zmene ako 1-3, export pre PERM3 by bol neplatný!  
Prekontrolujte prosím nastavenia a dochádzku. 
Zamestnanec ID: %1, nezaradených odpr. hodín: %2</source>
        <translation>Es wurden gearbeitete Stunden in einer anderen Schicht als 1-3 gefunden; der PERM3-Export wäre ungültig!  
Bitte prüfen Sie die Einstellungen und die Anwesenheit. 
Mitarbeiter-ID: %1, nicht zugeordnete Arbeitsstunden: %2</translation>
    </message>
</context>
</TS>