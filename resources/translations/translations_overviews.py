"""English and German texts of tarvo/overviews: Slovak source -> (English, German)."""

T = {
    "P%1.":
        ("P%1.",
         "P%1."),
    "%1.":
        ("%1.",
         "%1."),
    "%1  %2 fond %3":
        ("%1  %2 fund %3",
         "%1  %2 Soll %3"),
    "Uzatvorenie žiadanky":
        ("Closing the request",
         "Abschluss des Antrags"),
    "Vyjadrenie:":
        ("Statement:",
         "Stellungnahme:"),
    "Zoznam e-mailových adries na ktoré bude poslaná informácia o uzavretí žiadanky":
        ("List of e-mail addresses that will be informed that the request was closed",
         "Liste der E-Mail-Adressen, die über den Abschluss des Antrags informiert werden"),
    "e-mailové adresy:":
        ("e-mail addresses:",
         "E-Mail-Adressen:"),
    "%1 žiadanku":
        ("%1 request",
         "Antrag: %1"),
    "Zamietnuť":
        ("Reject",
         "Ablehnen"),
    "Stornovať":
        ("Cancel",
         "Stornieren"),
    "zamietnutá":
        ("rejected",
         "abgelehnt"),
    "stornovaná":
        ("cancelled",
         "storniert"),
    "potvrdená":
        ("confirmed",
         "bestätigt"),
    "Jednotka:":
        ("Unit:",
         "Einheit:"),
    "sekundy (KPČ)":
        ("seconds (WTA)",
         "Sekunden (AZK)"),
    "dekrementálny":
        ("decremental",
         "dekrementell"),
    "inkrementálny":
        ("incremental",
         "inkrementell"),
    "ročné nulovanie":
        ("yearly reset",
         "jährliche Nullstellung"),
    "Automaticky sa doplní pohyb tak, aby k 1.1. bol stav fondu nula":
        ("A movement is added automatically so that the fund balance is zero on 1 Jan",
         "Es wird automatisch eine Buchung ergänzt, damit der Kontostand zum 1.1. null ist"),
    "Info o zostatku":
        ("Balance info",
         "Info zum Restbestand"),
    "<html><head/><body><p>Aktivovaním tejto funkcie sa bude zobrazovať stav fondu ku koncu roka  pri vytvorení celodenného prerušenia, vytvorení žiadanky a v plánovaní dochádzky. </p></body></html>":
        ("<html><head/><body><p>When this function is on, the fund balance at the end of the year is shown  when an all-day interruption or a request is created and in the attendance planning. </p></body></html>",
         "<html><head/><body><p>Ist diese Funktion aktiviert, wird der Kontostand zum Jahresende  beim Anlegen einer ganztägigen Unterbrechung, beim Anlegen eines Antrags und in der Anwesenheitsplanung angezeigt. </p></body></html>"),
    "Iba kladné stavy":
        ("Positive balances only",
         "Nur positive Stände"),
    "<html><head/><body><p>Aktivovaním tejto funkcie sa nepovolí záporný stav fondu na konci roka - systém neumožní potvrdiť žiadanku, alebo zapísať prerušenie, ak by sa stav fondu dostal do záporných čísel.</p><p>V prípade, že už fond dosiahol záporné čísla, po aktivovaní tejto funkcie sa záporný stav fondu zvýrazní červenou farbou. </p></body></html>":
        ("<html><head/><body><p>When this function is on, a negative fund balance at the end of the year is not allowed - the system does not let you confirm a request or enter an interruption if the fund balance would become negative.</p><p>If the fund has already become negative, the negative balance is highlighted in red once this function is on. </p></body></html>",
         "<html><head/><body><p>Ist diese Funktion aktiviert, ist ein negativer Kontostand zum Jahresende nicht erlaubt - das System lässt keine Bestätigung eines Antrags und keinen Eintrag einer Unterbrechung zu, wenn der Kontostand negativ würde.</p><p>Ist das Zeitkonto bereits negativ, wird der negative Stand nach dem Aktivieren dieser Funktion rot hervorgehoben. </p></body></html>"),
    "Upraviť fond":
        ("Edit fund",
         "Zeitkonto bearbeiten"),
    "Vytvoriť fond":
        ("Create fund",
         "Zeitkonto anlegen"),
    "Zmazať fond":
        ("Delete fund",
         "Zeitkonto löschen"),
    "Naozaj si prajete odstrániť fond '%1'?\n\nOdstránia sa všetky data súvisiace s týmto fondom!\nTáto operácia je nevratná!":
        ("Do you really want to remove the fund '%1'?\n\nAll data related to this fund will be removed!\nThis cannot be undone!",
         "Möchten Sie das Zeitkonto '%1' wirklich entfernen?\n\nAlle zu diesem Zeitkonto gehörenden Daten werden entfernt!\nDieser Vorgang kann nicht rückgängig gemacht werden!"),
    "Fond '%1' bol odstránený":
        ("The fund '%1' was removed",
         "Das Zeitkonto '%1' wurde entfernt"),
    "Fond '%1' sa nepodarilo odstrániť!":
        ("The fund '%1' could not be removed!",
         "Das Zeitkonto '%1' konnte nicht entfernt werden!"),
    "Pohyb fondu":
        ("Fund movement",
         "Zeitkontobuchung"),
    "Nevybraní:":
        ("Not chosen:",
         "Nicht ausgewählt:"),
    "Vybraní:":
        ("Chosen:",
         "Ausgewählt:"),
    "Fond:":
        ("Fund:",
         "Zeitkonto:"),
    "Deň:":
        ("Day:",
         "Tag:"),
    "Hodnota:":
        ("Value:",
         "Wert:"),
    "Vytvoriť pohyb":
        ("Create movement",
         "Buchung anlegen"),
    "Upraviť pohyb":
        ("Edit movement",
         "Buchung bearbeiten"),
    "Detail pohybu":
        ("Movement detail",
         "Buchungsdetail"),
    "hodín":
        ("hours",
         "Stunden"),
    "dní":
        ("days",
         "Tage"),
    "Vytvoriť žiadanku":
        ("Create request",
         "Antrag anlegen"),
    "Filtrovať podľa stavu":
        ("Filter by state",
         "Nach Status filtern"),
    "Nová":
        ("New",
         "Neu"),
    "Potvrdená":
        ("Confirmed",
         "Bestätigt"),
    "Zamietnutá":
        ("Rejected",
         "Abgelehnt"),
    "Stornovaná":
        ("Cancelled",
         "Storniert"),
    "Časový úsek":
        ("Period",
         "Zeitabschnitt"),
    "Dátum od - do":
        ("Date from - to",
         "Datum von - bis"),
    "-":
        ("-",
         "-"),
    "Časť zmeny":
        ("Part of the shift",
         "Teil der Schicht"),
    "prvá polovica":
        ("first half",
         "erste Hälfte"),
    "druhá polovica":
        ("second half",
         "zweite Hälfte"),
    "Čas od-do":
        ("Time from-to",
         "Zeit von-bis"),
    "Uzavrel":
        ("Closed by",
         "Abgeschlossen von"),
    "Vytvoriť":
        ("Create",
         "Anlegen"),
    "časový úsek":
        ("period",
         "Zeitabschnitt"),
    "Upraviť žiadanku":
        ("Edit request",
         "Antrag bearbeiten"),
    "Detail žiadanky":
        ("Request detail",
         "Antragsdetail"),
    "Zavrieť":
        ("Close",
         "Schließen"),
    "Kedy":
        ("When",
         "Wann"),
    "'Zamestnanec', 'Prerušenie' a 'Dátum' sú povinné údaje!":
        ("'Employee', 'Interruption' and 'Date' are required!",
         "'Mitarbeiter', 'Unterbrechung' und 'Datum' sind Pflichtangaben!"),
    "'Dátum - do' nemôže byť menší ako 'Dátum - od'!":
        ("'Date - to' cannot be earlier than 'Date - from'!",
         "'Datum - bis' darf nicht vor 'Datum - von' liegen!"),
    "nový":
        ("new",
         "neu"),
    "odoslaný":
        ("sent",
         "gesendet"),
    "odmietnutý":
        ("refused",
         "abgewiesen"),
    "chyba doručenia":
        ("delivery error",
         "Zustellfehler"),
    "neplatný záznam":
        ("invalid record",
         "ungültiger Eintrag"),
    "vo fronte":
        ("queued",
         "in der Warteschlange"),
    "Vytvorený":
        ("Created",
         "Angelegt"),
    "Odosieľateľ":
        ("Sender",
         "Absender"),
    "Príjemca":
        ("Recipient",
         "Empfänger"),
    "Predmet":
        ("Subject",
         "Betreff"),
    "Odoslané":
        ("Sent",
         "Gesendet"),
    "Dokončené":
        ("Completed",
         "Abgeschlossen"),
    "Administrátor":
        ("Administrator",
         "Administrator"),
    "Počet odoslaní mailu":
        ("Times the mail was sent",
         "Anzahl der Sendungen"),
    "test":
        ("test",
         "Test"),
    "strava":
        ("meals",
         "Verpflegung"),
    "Pridať fond":
        ("Add fund",
         "Zeitkonto hinzufügen"),
    "Ročné nulovanie:":
        ("Yearly reset:",
         "Jährliche Nullstellung:"),
    "Info o zostatku:":
        ("Balance info:",
         "Info zum Restbestand:"),
    "Upozornenie: Pre každé prerušenie môže existovať len jeden fond!":
        ("Warning: there can be only one fund for each interruption!",
         "Hinweis: für jede Unterbrechung kann es nur ein Zeitkonto geben!"),
    "Fond sa nepodarilo pridať!":
        ("The fund could not be added!",
         "Das Zeitkonto konnte nicht hinzugefügt werden!"),
    "Fond sa nepodarilo upraviť!":
        ("The fund could not be changed!",
         "Das Zeitkonto konnte nicht geändert werden!"),
    "Časový interval":
        ("Time interval",
         "Zeitintervall"),
    "Fondy - pohyby":
        ("Funds - movements",
         "Zeitkonten - Buchungen"),
    "E-maily":
        ("E-mails",
         "E-Mails"),
    "Obnoviť data":
        ("Refresh data",
         "Daten aktualisieren"),
    "background: white; font-size: 8pt;":
        ("background: white; font-size: 8pt;",
         "background: white; font-size: 8pt;"),
    "Telo e-mailu:":
        ("E-mail body:",
         "E-Mail-Text:"),
    "Prílohy:":
        ("Attachments:",
         "Anhänge:"),
    "Odoslať znova":
        ("Send again",
         "Erneut senden"),
    "E-mail sa znova nastaví pre odoslanie":
        ("The e-mail is set to be sent again",
         "Die E-Mail wird erneut zum Senden vorgemerkt"),
    "Vytvoriť testovací e-mail ..":
        ("Create a test e-mail ..",
         "Test-E-Mail erstellen .."),
    "Prílohy (%1):":
        ("Attachments (%1):",
         "Anhänge (%1):"),
    "Naozaj si prajete znova odoslať tento e-mail?\n(bude zaradený do fronty na odoslanie)?":
        ("Do you really want to send this e-mail again?\n(it will be queued for sending)?",
         "Möchten Sie diese E-Mail wirklich erneut senden?\n(sie wird in die Warteschlange gestellt)?"),
    "E-mail na obnovenie hesla sa znova neodosiela.":
        ("A password reset e-mail is not sent again.",
         "Eine E-Mail zum Zurücksetzen des Passworts wird nicht erneut gesendet."),
    "E-mail sa nepodarilo opätovne zaradiť do fronty na odoslanie!":
        ("The e-mail could not be queued for sending again!",
         "Die E-Mail konnte nicht erneut in die Warteschlange gestellt werden!"),
    "Filter fondu":
        ("Fund filter",
         "Zeitkontofilter"),
    "Pohyby fondov:":
        ("Fund movements:",
         "Zeitkontobuchungen:"),
    "Pre zobrazenie stavov fondov vyberte zamestnanca vo filtri, alebo kliknite na riadok v zozname pohybov.":
        ("To see the fund balances, choose an employee in the filter or click a row in the list of movements.",
         "Um die Kontostände zu sehen, wählen Sie im Filter einen Mitarbeiter oder klicken Sie auf eine Zeile in der Buchungsliste."),
    "Stav fondov na konci mesiaca:":
        ("Fund balances at the end of the month:",
         "Kontostände am Monatsende:"),
    "predošlý mesiac":
        ("previous month",
         "vorheriger Monat"),
    "Stav fondov je zobrazený vždy ku koncu vybratého mesiaca (zmena dňa vrámci toho istého mesiaca sa neprejaví na zobarených údajoch)":
        ("The fund balances are always shown as of the end of the chosen month (changing the day within the same month does not change the data shown)",
         "Die Kontostände werden immer zum Ende des gewählten Monats angezeigt (eine Änderung des Tages innerhalb desselben Monats ändert die angezeigten Daten nicht)"),
    "nasledujúci mesiac":
        ("next month",
         "nächster Monat"),
    "Stav fondov k 31.12.:":
        ("Fund balances as of 31 Dec:",
         "Kontostände zum 31.12.:"),
    "Tlač prehľadu fondov":
        ("Print the fund overview",
         "Zeitkontenübersicht drucken"),
    "prehľad fondov":
        ("fund overview",
         "Zeitkontenübersicht"),
    "export do XLS":
        ("export to XLS",
         "Export als XLS"),
    "Pridať pohyb":
        ("Add movement",
         "Buchung hinzufügen"),
    "Pridať rovnaký pohyb viacerým zamestnancom naraz":
        ("Add the same movement to several employees at once",
         "Dieselbe Buchung mehreren Mitarbeitern gleichzeitig hinzufügen"),
    "Ročné nulovanie fondov":
        ("Yearly reset of funds",
         "Jährliche Nullstellung der Zeitkonten"),
    "Vynulovať fondy":
        ("Reset funds",
         "Zeitkonten nullen"),
    "Stav fondov k 31.12.%1":
        ("Fund balances as of 31 Dec %1",
         "Kontostände zum 31.12.%1"),
    "Pohyb sa nepodarilo pridať \n(v stanovený dátum je dochádzka uzavretá)!":
        ("The movement could not be added \n(the attendance is closed on the given date)!",
         "Die Buchung konnte nicht hinzugefügt werden \n(die Anwesenheit ist zum angegebenen Datum abgeschlossen)!"),
    "Pohyb sa nepodarilo pridať!":
        ("The movement could not be added!",
         "Die Buchung konnte nicht hinzugefügt werden!"),
    "Pohyb sa nepodarilo pridať \n(v stanovený dátum je dochádzka je uzavretá)!":
        ("The movement could not be added \n(the attendance is closed on the given date)!",
         "Die Buchung konnte nicht hinzugefügt werden \n(die Anwesenheit ist zum angegebenen Datum abgeschlossen)!"),
    "Pohyb sa nepodarilo pridať niekoľkým zamestnancom (%1) \n - v stanovený dátum je dochádzka uzavretá!":
        ("The movement could not be added for some employees (%1) \n - the attendance is closed on the given date!",
         "Die Buchung konnte einigen Mitarbeitern (%1) nicht hinzugefügt werden \n - die Anwesenheit ist zum angegebenen Datum abgeschlossen!"),
    "Pohyb nebol upravený!":
        ("The movement was not changed!",
         "Die Buchung wurde nicht geändert!"),
    "Naozaj si prajete vynulovať fondy (ktoré majú povolené ročné nulovanie) všetkým zamestnancom?":
        ("Do you really want to reset the funds (those with yearly reset allowed) of all employees?",
         "Möchten Sie die Zeitkonten (mit erlaubter jährlicher Nullstellung) aller Mitarbeiter wirklich nullen?"),
    "Nulovanie fondov dokončené - fondy boli vynulované u %1 zamestnancov":
        ("Resetting the funds finished - the funds were reset for %1 employees",
         "Nullstellung der Zeitkonten abgeschlossen - die Zeitkonten wurden bei %1 Mitarbeitern genullt"),
    "Tlač stavu fondov za mesiac %1.\nRozsah vytlačených dát je možné ovplyvniť filtorm na skupinu, zamestnanca a fond.\n\nStĺpec 'Nárok' ukazuje správnu hodnotu len v prípade, že bol nastavený nárok pridaním pohybu 1.1. daného roka!":
        ("Printing the fund balances for the month %1.\nThe range of printed data can be narrowed by the filter on group, employee and fund.\n\nThe column 'Entitlement' shows the right value only if the entitlement was set by adding a movement on 1 Jan of that year!",
         "Druck der Kontostände für den Monat %1.\nDer Umfang der gedruckten Daten kann mit dem Filter nach Gruppe, Mitarbeiter und Zeitkonto eingeschränkt werden.\n\nDie Spalte 'Anspruch' zeigt nur dann den richtigen Wert, wenn der Anspruch durch eine Buchung zum 1.1. des betreffenden Jahres festgelegt wurde!"),
    "Prepočítať stavy fondov":
        ("Recalculate fund balances",
         "Kontostände neu berechnen"),
    "zamestnanca %1":
        ("of employee %1",
         "des Mitarbeiters %1"),
    "všetkých zamestnancov":
        ("of all employees",
         "aller Mitarbeiter"),
    "fondu %1":
        ("of fund %1",
         "des Zeitkontos %1"),
    "všetkých fondov":
        ("of all funds",
         "aller Zeitkonten"),
    "Prajete si prepočítať stavy  %1 od %2 pre %3?":
        ("Do you want to recalculate the balances  %1 from %2 for %3?",
         "Möchten Sie die Stände  %1 ab %2 für %3 neu berechnen?"),
    "Stavy fondov boli prepočítané":
        ("The fund balances were recalculated",
         "Die Kontostände wurden neu berechnet"),
    "Prepočítanie stavov fondov zlyhalo!":
        ("Recalculating the fund balances failed!",
         "Die Neuberechnung der Kontostände ist fehlgeschlagen!"),
    "Jedn.":
        ("Unit",
         "Einh."),
    "Nárok":
        ("Entitlement",
         "Anspruch"),
    "Zostatok":
        ("Remaining",
         "Rest"),
    "Stav fondov":
        ("Fund balances",
         "Kontostände"),
    "Stav na konci":
        ("Balance at end",
         "Stand am Ende"),
    "Zostatok k":
        ("Remaining as of",
         "Rest zum"),
    "Prenos z":
        ("Carried from",
         "Übertrag aus"),
    "Nárok na":
        ("Entitlement for",
         "Anspruch für"),
    "Tarvo - Export stavu fondov":
        ("Tarvo - Fund balance export",
         "Tarvo - Export der Kontostände"),
    "Export stavu fondov prebehol úspešne. \n%1":
        ("The export of the fund balances was successful. \n%1",
         "Der Export der Kontostände war erfolgreich. \n%1"),
    "Vytvorenie žiadanky":
        ("Creating a request",
         "Anlegen eines Antrags"),
    "Overenie záporného stavu fondu zlyhalo - žiadanka nebola vytvorená!":
        ("Checking for a negative fund balance failed - the request was not created!",
         "Die Prüfung auf negativen Kontostand ist fehlgeschlagen - der Antrag wurde nicht angelegt!"),
    "Žiadanka nemôže byť vytvorená - stav fondu nemôže byť záporný!":
        ("The request cannot be created - the fund balance cannot be negative!",
         "Der Antrag kann nicht angelegt werden - der Kontostand darf nicht negativ sein!"),
    "Úprava žiadanky":
        ("Editing a request",
         "Bearbeiten eines Antrags"),
    "Overenie záporného stavu fondu zlyhalo - žiadanka nebola upravená!":
        ("Checking for a negative fund balance failed - the request was not changed!",
         "Die Prüfung auf negativen Kontostand ist fehlgeschlagen - der Antrag wurde nicht geändert!"),
    "Žiadanka nemôže byť upravená - stav fondu nemôže byť záporný!":
        ("The request cannot be changed - the fund balance cannot be negative!",
         "Der Antrag kann nicht geändert werden - der Kontostand darf nicht negativ sein!"),
    "Potvrdenie žiadanky":
        ("Confirming a request",
         "Bestätigen eines Antrags"),
    "Overenie záporného stavu fondu zlyhalo - žiadanka nebola potvrdená!":
        ("Checking for a negative fund balance failed - the request was not confirmed!",
         "Die Prüfung auf negativen Kontostand ist fehlgeschlagen - der Antrag wurde nicht bestätigt!"),
    "Žiadanka nemôže byť potvrdená  - stav fondu nemôže byť záporný!":
        ("The request cannot be confirmed  - the fund balance cannot be negative!",
         "Der Antrag kann nicht bestätigt werden  - der Kontostand darf nicht negativ sein!"),
    "Žiadanka bola vytvorená":
        ("The request was created",
         "Der Antrag wurde angelegt"),
    "Vytvorenie žaidanky zlyhalo!":
        ("Creating the request failed!",
         "Das Anlegen des Antrags ist fehlgeschlagen!"),
    "Žiadanka nebola zmenená!":
        ("The request was not changed!",
         "Der Antrag wurde nicht geändert!"),
    "Žiadanku nieje možné %1 - neplatný záznam!":
        ("It is not possible to %1 the request - invalid record!",
         "Der Antrag lässt sich nicht %1 - ungültiger Eintrag!"),
    "Žiadanku nieje možné %1 - už je uzavretá!":
        ("It is not possible to %1 the request - it is already closed!",
         "Der Antrag lässt sich nicht %1 - er ist bereits abgeschlossen!"),
    "Žiadanku nieje možné %1 bez vyjadrenia!":
        ("It is not possible to %1 the request without a statement!",
         "Der Antrag lässt sich ohne Stellungnahme nicht %1!"),
    "Naozaj si prajete %1 žiadanku?\n\nTáto operácia je nevratná!":
        ("Do you really want to %1 the request?\n\nThis cannot be undone!",
         "Möchten Sie den Antrag wirklich %1?\n\nDieser Vorgang kann nicht rückgängig gemacht werden!"),
    "Žiadanka bola %1.":
        ("The request was %1.",
         "Der Antrag wurde %1."),
    "Žiadanku sa nepodarilo %1!\n%2":
        ("Could not %1 the request!\n%2",
         "Der Antrag ließ sich nicht %1!\n%2"),
    "Exportovať žiadanky do súboru XLS":
        ("Export the requests to an XLS file",
         "Anträge in eine XLS-Datei exportieren"),
    "Report bol vytvorený. ":
        ("The report was created. ",
         "Der Bericht wurde erstellt. "),
    "Prítomnosť zamestnancov":
        ("Employee presence",
         "Anwesenheit der Mitarbeiter"),
    "Prítomnosť:":
        ("Presence:",
         "Anwesenheit:"),
    "Neprítomní":
        ("Absent",
         "Abwesende"),
    "Prítomní":
        ("Present",
         "Anwesende"),
    "Zobraziť aj zamestnancov s ukončeným pracovným pomerom":
        ("Also show employees whose employment has ended",
         "Auch Mitarbeiter mit beendetem Arbeitsverhältnis anzeigen"),
    "Zobraziť aj neaktívnych zamestnancov":
        ("Also show inactive employees",
         "Auch inaktive Mitarbeiter anzeigen"),
    "Skupiny:":
        ("Groups:",
         "Gruppen:"),
    "Jednotka":
        ("Unit",
         "Einheit"),
    "Ročné nulovanie":
        ("Yearly reset",
         "Jährliche Nullstellung"),
    "Iba kladné":
        ("Positive only",
         "Nur positiv"),
    "Informovať o zostatku fondu":
        ("Inform about the fund balance",
         "Über den Kontostand informieren"),
    "Nedovoliť záporné stavy":
        ("Do not allow negative balances",
         "Keine negativen Stände erlauben"),
    "vypočítaný":
        ("calculated",
         "berechnet"),
    "manuálny":
        ("manual",
         "manuell"),
    "korekcia":
        ("correction",
         "Korrektur"),
    "sekunda":
        ("second",
         "Sekunde"),
    "Fondy nie sú dostupné!":
        ("Funds are not available!",
         "Zeitkonten sind nicht verfügbar!"),
    "Deň je uzamknutý, pohyb fondu nie je možné pridať!":
        ("The day is locked, the fund movement cannot be added!",
         "Der Tag ist gesperrt, die Zeitkontobuchung kann nicht hinzugefügt werden!"),
    "Pohyb fondu sa nepodarilo uložiť!":
        ("The fund movement could not be saved!",
         "Die Zeitkontobuchung konnte nicht gespeichert werden!"),
    "Pohyb fondu nie je možné upraviť!":
        ("The fund movement cannot be changed!",
         "Die Zeitkontobuchung kann nicht geändert werden!"),
    "Deň je uzamknutý, pohyb fondu nie je možné upraviť!":
        ("The day is locked, the fund movement cannot be changed!",
         "Der Tag ist gesperrt, die Zeitkontobuchung kann nicht geändert werden!"),
    "Prenos z:":
        ("Carried from:",
         "Übertrag aus:"),
    "Nárok na:":
        ("Entitlement for:",
         "Anspruch für:"),
    "Stav na konci:":
        ("Balance at end:",
         "Stand am Ende:"),
    "Zostatok k:":
        ("Remaining as of:",
         "Rest zum:"),
    "Planovanie doch.":
        ("Attendance planning",
         "Anwesenheitsplanung"),
    "Zápis do súboru \"%1\" zlyhal!":
        ("Writing to the file \"%1\" failed!",
         "Das Schreiben in die Datei \"%1\" ist fehlgeschlagen!"),
    "Neprítomní zamestnanci":
        ("Absent employees",
         "Abwesende Mitarbeiter"),
    "Prítomní zamestnanci na pracovisku":
        ("Employees present at the workplace",
         "Am Arbeitsplatz anwesende Mitarbeiter"),
    "Exportovať prítomnosť do súboru":
        ("Export the presence to a file",
         "Anwesenheit in eine Datei exportieren"),
    "Tarvo - Export prítomnosti":
        ("Tarvo - Presence export",
         "Tarvo - Anwesenheitsexport"),
    "Export prítomnosti do XLS prebehol úspešne. \n ":
        ("The export of the presence to XLS was successful. \n ",
         "Der Export der Anwesenheit als XLS war erfolgreich. \n "),
    "Tarvo export prítomnosti":
        ("Tarvo presence export",
         "Tarvo Anwesenheitsexport"),
    "nová":
        ("new",
         "neu"),
    "info":
        ("info",
         "info"),
    "Uzavreté":
        ("Closed",
         "Abgeschlossen"),
    "Vyjadrenie":
        ("Statement",
         "Stellungnahme"),
    "Žiadanku nieje možné dodatočne stornovať, ak už prebieha, alebo prebehla v minulosti.":
        ("A request cannot be cancelled afterwards if it is in progress or already took place.",
         "Ein Antrag kann nachträglich nicht storniert werden, wenn er bereits läuft oder in der Vergangenheit lag."),
    "Zlyhal zápis do databázy":
        ("Writing to the database failed",
         "Das Schreiben in die Datenbank ist fehlgeschlagen"),
    "Žiadanka je už uzavretá":
        ("The request is already closed",
         "Der Antrag ist bereits abgeschlossen"),
    "Zlyhalo overenie zápisu do databázy":
        ("Checking the database write failed",
         "Die Prüfung des Schreibens in die Datenbank ist fehlgeschlagen"),
    "Dochádzka v časovom rozsahu žiadanky je uzavretá":
        ("The attendance in the time range of the request is closed",
         "Die Anwesenheit im Zeitraum des Antrags ist abgeschlossen"),
    "vytvorená":
        ("created",
         "angelegt"),
    "upravená":
        ("changed",
         "geändert"),
    "V dochádzkovom systéme bola %1 žiadanka":
        ("A request was %1 in the attendance system",
         "Im Anwesenheitssystem wurde ein Antrag %1"),
    "Dobrý deň,\nŽiadanka bola %1 administrátorom %2\nZamestnanec: %3":
        ("Hello,\nThe request was %1 by administrator %2\nEmployee: %3",
         "Guten Tag,\nder Antrag wurde von Administrator %2 %1\nMitarbeiter: %3"),
    "Vyjadrenie:\n%1\n\n":
        ("Statement:\n%1\n\n",
         "Stellungnahme:\n%1\n\n"),
    "Detail žiadanky: %1":
        ("Request detail: %1",
         "Antragsdetail: %1"),
    "Dobrý deň,":
        ("Hello,",
         "Guten Tag,"),
}
