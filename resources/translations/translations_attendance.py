"""English and German texts of tarvo/attendance: Slovak source -> (English, German)."""

T = {
    "Do":
        ("To",
         "Bis"),
    "Trvanie":
        ("Duration",
         "Dauer"),
    "Poznámka":
        ("Note",
         "Notiz"),
    "POH":
        ("Stby",
         "Ber."),
    "Príchod":
        ("Arrival",
         "Kommen"),
    "Odchod":
        ("Departure",
         "Gehen"),
    "Celkom":
        ("Total",
         "Gesamt"),
    "Odprac.":
        ("Worked",
         "Gearb."),
    "Nočná":
        ("Night",
         "Nacht"),
    "SL":
        ("SL",
         "SL"),
    "Obed":
        ("Lunch",
         "Mittag"),
    "Rozdiel":
        ("Difference",
         "Differenz"),
    "Saldo":
        ("Balance",
         "Saldo"),
    "Preplatené":
        ("Paid out",
         "Ausbezahlt"),
    "Zrušené":
        ("Cancelled",
         "Gestrichen"),
    "Príplatok":
        ("Bonus",
         "Zuschlag"),
    "Stravovacie lístky (poukážky / gastro lístky), alebo finančný príspevok na stravovanie":
        ("Meal vouchers (vouchers / gastro tickets) or a cash meal allowance",
         "Essensgutscheine (Gutscheine / Gastro-Gutscheine) oder ein Geldzuschuss zur Verpflegung"),
    "Rozdiel oproti dennému fondu (denné saldo)":
        ("Difference from the daily fund (daily balance)",
         "Abweichung vom Tagessoll (Tagessaldo)"),
    "Konto pracovného času":
        ("Working time account",
         "Arbeitszeitkonto"),
    "Preplatený nadčas":
        ("Overtime paid out",
         "Ausbezahlte Überstunden"),
    "Zrušený nadčas":
        ("Overtime cancelled",
         "Gestrichene Überstunden"),
    "mimo pracovný pomer":
        ("outside employment",
         "außerhalb des Arbeitsverhältnisses"),
    "Denný fond: %1":
        ("Daily fund: %1",
         "Tagessoll: %1"),
    "Sviatok: %1":
        ("Holiday: %1",
         "Feiertag: %1"),
    "Okrem zobrazenej hodnoty %1 (ktorá bola doplnená, aby bol splnený denný fond) je odpočítaná aj hodnota %2":
        ("Besides the value shown, %1 (which was added to meet the daily fund), the value %2 is also deducted",
         "Neben dem angezeigten Wert %1 (der ergänzt wurde, um das Tagessoll zu erfüllen) wird auch der Wert %2 abgezogen"),
    "zmena %1":
        ("shift %1",
         "Schicht %1"),
    "vlastný čas":
        ("custom time",
         "eigene Zeit"),
    "deň":
        ("day",
         "Tag"),
    "plán":
        ("plan",
         "Plan"),
    "pohotovosť (%1 - %2)":
        ("standby (%1 - %2)",
         "Bereitschaft (%1 - %2)"),
    "Manuálna úprava":
        ("Manual change",
         "Manuelle Änderung"),
    "pohyblivý pracovný čas (%1 - %2)":
        ("flexible working hours (%1 - %2)",
         "Gleitzeit (%1 - %2)"),
    "pevný pracovný čas (%1 - %2)":
        ("fixed working hours (%1 - %2)",
         "feste Arbeitszeit (%1 - %2)"),
    ", automatická prestávka %1 po odpracovaní %2":
        (", automatic break %1 after working %2",
         ", automatische Pause %1 nach %2 Arbeitszeit"),
    "prestávka (%1 - %2)":
        ("break (%1 - %2)",
         "Pause (%1 - %2)"),
    "%4. %3 (%1 - %2)":
        ("%4. %3 (%1 - %2)",
         "%4. %3 (%1 - %2)"),
    "%4. %1 %2 %3":
        ("%4. %1 %2 %3",
         "%4. %1 %2 %3"),
    "Uznať časový úsek":
        ("Approve period",
         "Zeitabschnitt anerkennen"),
    "Uznať ako:":
        ("Approve as:",
         "Anerkennen als:"),
    "Poznámka k časovému úseku":
        ("Note on the period",
         "Notiz zum Zeitabschnitt"),
    "Poznámka ku dňu":
        ("Note on the day",
         "Notiz zum Tag"),
    "Napíšte dôvod zásahu do dochádzky":
        ("Write the reason for changing the attendance",
         "Geben Sie den Grund für den Eingriff in die Anwesenheit an"),
    "Pridať celodenné prerušenie":
        ("Add all-day interruption",
         "Ganztägige Unterbrechung hinzufügen"),
    "add":
        ("add",
         "hinzufügen"),
    "Zostatok fondu:":
        ("Fund balance:",
         "Kontostand:"),
    "ZOstatok fondu k 31.12. aktuálneho roku":
        ("Fund balance as of 31 Dec of the current year",
         "Kontostand zum 31.12. des laufenden Jahres"),
    "Detail dňa":
        ("Day detail",
         "Tagesdetail"),
    "<":
        ("<",
         "<"),
    "Predošlý deň":
        ("Previous day",
         "Vorheriger Tag"),
    ">":
        (">",
         ">"),
    "Ďalší deň":
        ("Next day",
         "Nächster Tag"),
    "Denný fond:":
        ("Daily fund:",
         "Tagessoll:"),
    "Potvrdiť manuálne úpravy":
        ("Confirm manual changes",
         "Manuelle Änderungen bestätigen"),
    "aktívne zaokrúhľovanie":
        ("rounding active",
         "Rundung aktiv"),
    "výsledné hodnoty môžu byť zaokrúhlené podľa nastavení v skupine":
        ("the resulting values may be rounded according to the group settings",
         "die Ergebniswerte können nach den Gruppeneinstellungen gerundet sein"),
    "Prepočítať":
        ("Recalculate",
         "Neu berechnen"),
    "Vynútiť prepočet dochádzky od aktuálneho dňa":
        ("Force a recalculation of the attendance from the current day",
         "Neuberechnung der Anwesenheit ab dem aktuellen Tag erzwingen"),
    "Prístupy z terminálov":
        ("Accesses from terminals",
         "Zutritte von Terminals"),
    "Pridať prístup":
        ("Add access",
         "Zutritt hinzufügen"),
    "Vypočítané prerušenia":
        ("Calculated interruptions",
         "Berechnete Unterbrechungen"),
    "uznať":
        ("approve",
         "anerkennen"),
    "Uznať neuznaný pracovný úsek":
        ("Approve a not-approved work period",
         "Nicht anerkannten Arbeitsabschnitt anerkennen"),
    "Sumárne za deň":
        ("Day summary",
         "Tagessumme"),
    "Celodenné prerušenie":
        ("All-day interruption",
         "Ganztägige Unterbrechung"),
    "Označiť ako skontrolované":
        ("Mark as checked",
         "Als geprüft markieren"),
    "Vlastná zmena":
        ("Custom shift",
         "Eigene Schicht"),
    "Naplánovať zmenu s vlastným časom (uživateľsky definovaná zmena)":
        ("Plan a shift with a custom time (user-defined shift)",
         "Schicht mit eigener Zeit planen (benutzerdefinierte Schicht)"),
    "Graf zobraziť vycentrovaný na":
        ("Centre the chart on",
         "Diagramm zentrieren auf"),
    "Stred dňa":
        ("Middle of the day",
         "Tagesmitte"),
    "Stred odrobenej zmeny":
        ("Middle of the worked shift",
         "Mitte der gearbeiteten Schicht"),
    "Upraviť nastavenia skupiny '%1'":
        ("Edit the settings of group '%1'",
         "Einstellungen der Gruppe '%1' bearbeiten"),
    "Upraviť nastavenia skupiny":
        ("Edit group settings",
         "Gruppeneinstellungen bearbeiten"),
    "Detail dňa: %1 - %2 (skupina '%3')":
        ("Day detail: %1 - %2 (group '%3')",
         "Tagesdetail: %1 - %2 (Gruppe '%3')"),
    "Chyba pri zápise poznámky":
        ("Error writing the note",
         "Fehler beim Schreiben der Notiz"),
    "Vložiť prístup":
        ("Insert access",
         "Zutritt einfügen"),
    "Upraviť prístup":
        ("Edit access",
         "Zutritt bearbeiten"),
    "Časový úsek nieje možné uznať, pretože by sa prekročil limit odpracovaného času (%1 hod)!":
        ("The period cannot be approved because the limit of worked time (%1 hrs) would be exceeded!",
         "Der Zeitabschnitt kann nicht anerkannt werden, weil das Limit der Arbeitszeit (%1 Std.) überschritten würde!"),
    "Dôvod uznania":
        ("Reason for approval",
         "Grund der Anerkennung"),
    "Zapíšte dôvod uznania časového úseku do poznámky":
        ("Write the reason for approving the period in the note",
         "Tragen Sie den Grund für die Anerkennung des Zeitabschnitts in die Notiz ein"),
    "Pre uznanie časového úseku je povinné zapísať dôvod uznania!":
        ("A reason must be written to approve the period!",
         "Zur Anerkennung des Zeitabschnitts muss ein Grund angegeben werden!"),
    "Zapíšte dôvod manuálnych úprav do poznámky":
        ("Write the reason for the manual changes in the note",
         "Tragen Sie den Grund für die manuellen Änderungen in die Notiz ein"),
    "Pre potvrdenie manuálnych úprav je povinné zapísať dôvod!":
        ("A reason must be written to confirm manual changes!",
         "Zur Bestätigung manueller Änderungen muss ein Grund angegeben werden!"),
    "Nepodarilo sa vypočítať dĺžku celodenného prerušenia":
        ("The length of the all-day interruption could not be calculated",
         "Die Länge der ganztägigen Unterbrechung konnte nicht berechnet werden"),
    "Celodenné prerušenie nemôže byť vytvorené - stav fondu nemôže byť záporný!":
        ("The all-day interruption cannot be created - the fund balance cannot be negative!",
         "Die ganztägige Unterbrechung kann nicht angelegt werden - der Kontostand darf nicht negativ sein!"),
    "Overenie záporného stavu fondu zlyhalo - prerušenie nebolo vytvorené!":
        ("Checking for a negative fund balance failed - the interruption was not created!",
         "Die Prüfung auf negativen Kontostand ist fehlgeschlagen - die Unterbrechung wurde nicht angelegt!"),
    "Chyba pri zápise":
        ("Write error",
         "Schreibfehler"),
    "Vložiť prístup - %1":
        ("Insert access - %1",
         "Zutritt einfügen - %1"),
    "Manuálne nastavenie zmeny":
        ("Manual shift setting",
         "Manuelle Schichteinstellung"),
    "Prajete si nastaviť zmenu %1?":
        ("Do you want to set shift %1?",
         "Möchten Sie die Schicht %1 einstellen?"),
    "Žiadanka: %1 %2 - %3":
        ("Request: %1 %2 - %3",
         "Antrag: %1 %2 - %3"),
    " (schválil %1 %2)":
        (" (approved by %1 %2)",
         " (genehmigt von %1 %2)"),
    "čas - od":
        ("time - from",
         "Zeit - von"),
    "Manuálne pridaný časový úsek obchádza automatické rozpoznanie zmeny a veľkú časť výpočtu dochádzky. Použite ho len v krajnom prípade, keď pridanie alebo úprava prístupu alebo celodenného prerušenia nedá želaný výsledok.":
        ("A manually added period bypasses the automatic shift recognition and a large part of the attendance calculation. Use it only as a last resort, when adding or editing an access or an all-day interruption does not give the desired result.",
         "Ein manuell hinzugefügter Zeitabschnitt umgeht die automatische Schichterkennung und einen großen Teil der Anwesenheitsberechnung. Verwenden Sie ihn nur im Notfall, wenn das Hinzufügen oder Bearbeiten eines Zutritts oder einer ganztägigen Unterbrechung nicht das gewünschte Ergebnis bringt."),
    "color: rgb(170, 0, 0);":
        ("color: rgb(170, 0, 0);",
         "color: rgb(170, 0, 0);"),
    "Nevratne zmaže záznam z databázy":
        ("Deletes the record from the database irreversibly",
         "Löscht den Eintrag unwiderruflich aus der Datenbank"),
    "Prerušenie nemôže byť pridané - stav fondu nemôže byť záporný!":
        ("The interruption cannot be added - the fund balance cannot be negative!",
         "Die Unterbrechung kann nicht hinzugefügt werden - der Kontostand darf nicht negativ sein!"),
    "Overenie záporného stavu fondu zlyhalo - prerušenie nemože byť pridané!":
        ("Checking for a negative fund balance failed - the interruption cannot be added!",
         "Die Prüfung auf negativen Kontostand ist fehlgeschlagen - die Unterbrechung kann nicht hinzugefügt werden!"),
    "Chyba pri zápise do DB":
        ("Error writing to the DB",
         "Fehler beim Schreiben in die DB"),
    "Duplicitný záznam - zápis zlyhal!":
        ("Duplicate record - writing failed!",
         "Doppelter Eintrag - Schreiben fehlgeschlagen!"),
    "Zamestnanec:":
        ("Employee:",
         "Mitarbeiter:"),
    "typ":
        ("type",
         "Typ"),
    "Prerušenie nemôže byť upravené - stav fondu nemôže byť záporný!":
        ("The interruption cannot be changed - the fund balance cannot be negative!",
         "Die Unterbrechung kann nicht geändert werden - der Kontostand darf nicht negativ sein!"),
    "Overenie záporného stavu fondu zlyhalo - prerušenie nemože byť upravené!":
        ("Checking for a negative fund balance failed - the interruption cannot be changed!",
         "Die Prüfung auf negativen Kontostand ist fehlgeschlagen - die Unterbrechung kann nicht geändert werden!"),
    "prístup":
        ("access",
         "Zutritt"),
    "prerušenie":
        ("interruption",
         "Unterbrechung"),
    "Nieje možné zapísať %1 %2 zamestnancovi %3!":
        ("%1 %2 cannot be written for employee %3!",
         "%1 %2 kann für den Mitarbeiter %3 nicht eingetragen werden!"),
    "(%1 je povolené zapísať len cez žiadanky)":
        ("(%1 may be entered only through requests)",
         "(%1 darf nur über Anträge eingetragen werden)"),
    "Zmazať %1":
        ("Delete %1",
         "%1 löschen"),
    "Naozaj si prajete odstrániť %1?":
        ("Do you really want to remove %1?",
         "Möchten Sie %1 wirklich entfernen?"),
    "Chyba pri mazaní":
        ("Error while deleting",
         "Fehler beim Löschen"),
    "Čas môžete v prípade potreby upraviť prepísaním, rolovaním na myši, alebo šípkami hore a dole.":
        ("If needed, you can change the time by typing over it, with the mouse wheel, or with the up and down arrows.",
         "Bei Bedarf können Sie die Zeit durch Überschreiben, mit dem Mausrad oder mit den Pfeiltasten nach oben und unten ändern."),
    "Neexistujúci čas":
        ("Non-existent time",
         "Nicht existierende Zeit"),
    "Zvolili ste čas kde prebieha posun času, prerušenie bude posunuté o hodinu dopredu.":
        ("You chose a time at which the clock changes; the interruption will be moved one hour forward.",
         "Sie haben eine Zeit während der Zeitumstellung gewählt; die Unterbrechung wird um eine Stunde nach vorne verschoben."),
    "Zdvojený čas":
        ("Doubled time",
         "Doppelte Zeit"),
    "V tomto čase sa prekrýva zimný a letný čas, želáte si zapísať čas ako letný (starý) alebo zimný (nový)?":
        ("Winter and summer time overlap at this time; do you want to write the time as summer (old) or winter (new) time?",
         "Zu dieser Zeit überschneiden sich Winter- und Sommerzeit; möchten Sie die Zeit als Sommerzeit (alt) oder Winterzeit (neu) eintragen?"),
    "Definovať vlastný čas zmeny":
        ("Define a custom shift time",
         "Eigene Schichtzeit festlegen"),
    "Pohyblivý pracovný čas":
        ("Flexible working hours",
         "Gleitzeit"),
    "V prípade že denný fond necháte nulový, deň sa bude správať ako keby bol voľný - t.j. odpracovaný čas pôjde do nadčasu":
        ("If you leave the daily fund at zero, the day behaves as a day off - i.e. the worked time goes to overtime",
         "Wenn Sie das Tagessoll auf null lassen, verhält sich der Tag wie ein freier Tag - d. h. die Arbeitszeit geht in die Überstunden"),
    "UPOZORNENIE: nulový denný fond = voľný deň":
        ("WARNING: zero daily fund = day off",
         "ACHTUNG: Tagessoll null = freier Tag"),
    "Nastavenie vlastnej zmeny":
        ("Custom shift setting",
         "Einstellung der eigenen Schicht"),
    "Maximálna povolená hodnota denného fondu je %1 !":
        ("The maximum allowed daily fund is %1 !",
         "Das maximal zulässige Tagessoll ist %1 !"),
    "Nastavenia vlastnej zmeny":
        ("Custom shift settings",
         "Einstellungen der eigenen Schicht"),
    "Skratka vlastnej (uživateľsky definovanej) zmeny:":
        ("Abbreviation of the custom (user-defined) shift:",
         "Kürzel der eigenen (benutzerdefinierten) Schicht:"),
    "UD":
        ("UD",
         "UD"),
    "Automatické predvyplnenie dĺžky prestávky pri vytváraní vlastnej zmeny":
        ("Automatic prefill of the break length when creating a custom shift",
         "Automatisches Vorausfüllen der Pausenlänge beim Anlegen einer eigenen Schicht"),
    "Prestávku (obed) predvyplniť automaticky na":
        ("Prefill the break (lunch) automatically with",
         "Pause (Mittag) automatisch vorausfüllen mit"),
    "HH:mm":
        ("HH:mm",
         "HH:mm"),
    "hod. práce, ak je denný fond min.":
        ("hrs of work, if the daily fund is at least",
         "Std. Arbeit, wenn das Tagessoll mindestens"),
    "hod.":
        ("hrs",
         "Std."),
    "<html><body><p>Ak je políčko označené, do porovnávania bude vstupovať hodnota fondu znížená o dĺžku prestávky, v opačnom prípade sa fond zníži až po porovnaní a nastavení prestávky.</p><p><b>PRÍKLAD:</b></p><p>Nastavenia sú predvolené: prestávka <b>00:30</b> a minimálny fond <b>6:15</b></p><p>V dialogu pre UD je zadaný pevný príchod <b>06:00</b> a pevný odchod <b>12:30</b><br/>Možný výsledok:</p><ol><li><b>políčko nieje označené:</b> denný fond = <b>6:00</b> a dĺžka prestávky <b>00:30</b></li><li><b>políčko je označené:</b> denný fond = <b>6:30</b> a dĺžka prestávky = <b>00:00</b></li></ol></body></html>":
        ("<html><body><p>When the box is checked, the fund reduced by the break length enters the comparison; otherwise the fund is reduced only after the comparison and the setting of the break.</p><p><b>EXAMPLE:</b></p><p>The default settings are: break <b>00:30</b> and minimum fund <b>6:15</b></p><p>In the UD dialog a fixed arrival of <b>06:00</b> and a fixed departure of <b>12:30</b> are entered<br/>Possible result:</p><ol><li><b>box not checked:</b> daily fund = <b>6:00</b> and break length <b>00:30</b></li><li><b>box checked:</b> daily fund = <b>6:30</b> and break length = <b>00:00</b></li></ol></body></html>",
         "<html><body><p>Ist das Feld angekreuzt, geht das um die Pausenlänge verringerte Soll in den Vergleich ein, andernfalls wird das Soll erst nach dem Vergleich und dem Einstellen der Pause verringert.</p><p><b>BEISPIEL:</b></p><p>Die Einstellungen sind voreingestellt: Pause <b>00:30</b> und Mindestsoll <b>6:15</b></p><p>Im Dialog für UD sind festes Kommen <b>06:00</b> und festes Gehen <b>12:30</b> eingegeben<br/>Mögliches Ergebnis:</p><ol><li><b>Feld nicht angekreuzt:</b> Tagessoll = <b>6:00</b> und Pausenlänge <b>00:30</b></li><li><b>Feld angekreuzt:</b> Tagessoll = <b>6:30</b> und Pausenlänge = <b>00:00</b></li></ol></body></html>"),
    "Porovnávať s fondom zníženým o dĺžku prestávky (ak je splnená podmienka)":
        ("Compare with the fund reduced by the break length (if the condition is met)",
         "Mit dem um die Pausenlänge verringerten Soll vergleichen (wenn die Bedingung erfüllt ist)"),
    "Automatický odpočet obeda / prestávky pri výpočte dochádzky":
        ("Automatic deduction of lunch / break in the attendance calculation",
         "Automatischer Abzug von Mittag / Pause bei der Anwesenheitsberechnung"),
    "Prestávku (obed) automaticky odpočítať po":
        ("Deduct the break (lunch) automatically after",
         "Pause (Mittag) automatisch abziehen nach"),
    "Maximálna hodnota denného fondu:":
        ("Maximum daily fund:",
         "Maximales Tagessoll:"),
    "Nastavenia sa nepodarilo uložiť do databázy!":
        ("The settings could not be saved to the database!",
         "Die Einstellungen konnten nicht in der Datenbank gespeichert werden!"),
    "Pridať cyklus":
        ("Add cycle",
         "Zyklus hinzufügen"),
    "Popis":
        ("Description",
         "Beschreibung"),
    "Dni cyklu":
        ("Days of the cycle",
         "Tage des Zyklus"),
    "zmenu":
        ("shift",
         "Schicht"),
    "Upraviť cyklus":
        ("Edit cycle",
         "Zyklus bearbeiten"),
    "Naplánovať cyklus":
        ("Plan a cycle",
         "Zyklus planen"),
    "Označte želaný cyklus, deň ktorým má začať opakovanie cyklu (štandardne sa volí prvý deň) a dátum dokedy si želáte naplánovať cyklus":
        ("Select the desired cycle, the day with which the repetition of the cycle should start (normally the first day) and the date until which you want to plan the cycle",
         "Markieren Sie den gewünschten Zyklus, den Tag, mit dem die Wiederholung des Zyklus beginnen soll (standardmäßig der erste Tag), und das Datum, bis zu dem der Zyklus geplant werden soll"),
    "skratka / názov / počet dní / popis":
        ("abbreviation / name / number of days / description",
         "Kürzel / Name / Anzahl der Tage / Beschreibung"),
    "Správa cyklov":
        ("Cycle management",
         "Zyklusverwaltung"),
    "upraviť":
        ("edit",
         "bearbeiten"),
    "duplikovať":
        ("duplicate",
         "duplizieren"),
    "zmazať":
        ("delete",
         "löschen"),
    "Popis cyklu":
        ("Cycle description",
         "Zyklusbeschreibung"),
    "Koncový dátum:":
        ("End date:",
         "Enddatum:"),
    "Vyberte dátum dokedy si želáte naplánovať cyklus":
        ("Choose the date until which you want to plan the cycle",
         "Wählen Sie das Datum, bis zu dem der Zyklus geplant werden soll"),
    "Zapísať":
        ("Write",
         "Eintragen"),
    "skratka":
        ("abbreviation",
         "Kürzel"),
    "názov":
        ("name",
         "Name"),
    "počet dní":
        ("number of days",
         "Anzahl der Tage"),
    "Zápis cyklu do databázy zlyhal!":
        ("Writing the cycle to the database failed!",
         "Das Schreiben des Zyklus in die Datenbank ist fehlgeschlagen!"),
    "Naozaj si prajete odstrániť cyklus '[%2] %1'?\n\nTáto operácia je nevratná!":
        ("Do you really want to remove the cycle '[%2] %1'?\n\nThis cannot be undone!",
         "Möchten Sie den Zyklus '[%2] %1' wirklich entfernen?\n\nDieser Vorgang kann nicht rückgängig gemacht werden!"),
    "Zmazanie cyklu z databázy zlyhalo!":
        ("Deleting the cycle from the database failed!",
         "Das Löschen des Zyklus aus der Datenbank ist fehlgeschlagen!"),
    "Vytvoriť príchody a odchody":
        ("Create arrivals and departures",
         "Kommen und Gehen anlegen"),
    "Prerušenie:":
        ("Interruption:",
         "Unterbrechung:"),
    "Hromadný zápis prístupov":
        ("Bulk entry of accesses",
         "Sammeleintrag von Zutritten"),
    "Predošlý mesiac":
        ("Previous month",
         "Vorheriger Monat"),
    "Ďalší mesiac":
        ("Next month",
         "Nächster Monat"),
    "Typ":
        ("Type",
         "Typ"),
    "Zavrie okno bez zapísania prerušení":
        ("Closes the window without writing the interruptions",
         "Schließt das Fenster, ohne die Unterbrechungen einzutragen"),
    "Zapíše prerušenie označeným zamestnancom do označených dní":
        ("Writes the interruption for the selected employees on the selected days",
         "Trägt die Unterbrechung für die markierten Mitarbeiter an den markierten Tagen ein"),
    "Naozaj si prajete zapísať prerušenie '%1' označeným zamestancom (%2) v označené dni (%3)?":
        ("Do you really want to write the interruption '%1' for the selected employees (%2) on the selected days (%3)?",
         "Möchten Sie die Unterbrechung '%1' wirklich für die markierten Mitarbeiter (%2) an den markierten Tagen (%3) eintragen?"),
    "Príprava zápisu do databázy zlyhala!":
        ("Preparing the database write failed!",
         "Die Vorbereitung des Schreibens in die Datenbank ist fehlgeschlagen!"),
    "Do uzavretých dní sa nezapisuje (%1).":
        ("Closed days are not written to (%1).",
         "In abgeschlossene Tage wird nicht eingetragen (%1)."),
    "Pri zápise prístupov sa vyskytli chyby (%1)!":
        ("Errors occurred while writing the accesses (%1)!",
         "Beim Eintragen der Zutritte sind Fehler aufgetreten (%1)!"),
    "Označeným zamestnancom je možné zapisovať prístup %1 len cez žiadanky!":
        ("The access %1 can be written for the selected employees only through requests!",
         "Der Zutritt %1 kann für die markierten Mitarbeiter nur über Anträge eingetragen werden!"),
    "Zápis prístupov (%1) bol úspešne dokončený":
        ("Writing the accesses (%1) finished successfully",
         "Das Eintragen der Zutritte (%1) wurde erfolgreich abgeschlossen"),
    "Zápis prístupov (%1) bol dokončený, avšak nie všetkým zamestnancom.\nNasledovným zamestnancom je možné zapisovať prístup %2 len cez žiadanky: %3":
        ("Writing the accesses (%1) finished, but not for all employees.\nThe access %2 can be written for the following employees only through requests: %3",
         "Das Eintragen der Zutritte (%1) wurde abgeschlossen, aber nicht für alle Mitarbeiter.\nFür folgende Mitarbeiter kann der Zutritt %2 nur über Anträge eingetragen werden: %3"),
    "Upraviť poznámku":
        ("Edit note",
         "Notiz bearbeiten"),
    "Text:":
        ("Text:",
         "Text:"),
    "background: white;":
        ("background: white;",
         "background: white;"),
    "Správa nadčasu":
        ("Overtime management",
         "Überstundenverwaltung"),
    "Stav":
        ("Status",
         "Status"),
    "background: #eaeaea; border: 1px solid gray;":
        ("background: #eaeaea; border: 1px solid gray;",
         "background: #eaeaea; border: 1px solid gray;"),
    "=":
        ("=",
         "="),
    "+":
        ("+",
         "+"),
    "Prenesené":
        ("Carried over",
         "Übertragen"),
    "Hodnota sa zapíše do stĺpca saldo":
        ("The value is written to the balance column",
         "Der Wert wird in die Spalte Saldo geschrieben"),
    "Poznámka k úprave nadčasu:":
        ("Note on the overtime change:",
         "Notiz zur Überstundenänderung:"),
    "Nastavenie exportu plánovania":
        ("Planning export settings",
         "Einstellungen des Planungsexports"),
    "Výber stĺpcov":
        ("Column selection",
         "Spaltenauswahl"),
    "Fond":
        ("Fund",
         "Zeitkonto"),
    "Plán":
        ("Plan",
         "Plan"),
    "Tel. číslo":
        ("Phone no.",
         "Telefonnr."),
    "dni mesiaca":
        ("days of the month",
         "Tage des Monats"),
    "Exportovať do":
        ("Export to",
         "Exportieren nach"),
    "Exportovať plánovanie do súboru XLS":
        ("Export the planning to an XLS file",
         "Planung in eine XLS-Datei exportieren"),
    "XLS (*.xls);;Všetky súbory (*)":
        ("XLS (*.xls);;All files (*)",
         "XLS (*.xls);;Alle Dateien (*)"),
    "Pohotovosť":
        ("Standby",
         "Bereitschaft"),
    "Začiatok:":
        ("Start:",
         "Beginn:"),
    "Koniec:":
        ("End:",
         "Ende:"),
    "Trvanie:":
        ("Duration:",
         "Dauer:"),
    "Trvanie sa vypočíta zo zadaných časov":
        ("The duration is calculated from the times entered",
         "Die Dauer wird aus den eingegebenen Zeiten berechnet"),
    "Nastavenia kontroly plánovania":
        ("Planning check settings",
         "Einstellungen der Planungsprüfung"),
    "Režim kontroly:":
        ("Check mode:",
         "Prüfmodus:"),
    "bez kontroly":
        ("no check",
         "keine Prüfung"),
    "Informačný":
        ("Informative",
         "Informativ"),
    "Striktný":
        ("Strict",
         "Streng"),
    "Nastavenie zobrazenia dát v režime kontroly":
        ("Data display settings in check mode",
         "Datenanzeige im Prüfmodus"),
    "Počet dní z predošlého mesiaca:":
        ("Days from the previous month:",
         "Tage aus dem vorherigen Monat:"),
    "Počet dní z nasledujúceho mesiaca:":
        ("Days from the next month:",
         "Tage aus dem nächsten Monat:"),
    "Nastavenie limitov kontroly":
        ("Check limits",
         "Prüfgrenzen"),
    "Počet dní nepretržitého odpočinku v týždni:":
        ("Days of uninterrupted rest in a week:",
         "Tage ununterbrochener Ruhe pro Woche:"),
    "Počet hodín prestávky medzi zmenami:":
        ("Hours of rest between shifts:",
         "Ruhestunden zwischen Schichten:"),
    "kontrola prestávky podľa:":
        ("check the rest by:",
         "Ruhezeit prüfen nach:"),
    "pevnej pracovnej doby":
        ("fixed working hours",
         "fester Arbeitszeit"),
    "pohyblivej pracovnej doby":
        ("flexible working hours",
         "Gleitzeit"),
    "Počet dní nepretržitého odpočinku vrámci týždňa (maximálne %1 za sebov idúcich pracovných dní)":
        ("Days of uninterrupted rest within a week (at most %1 consecutive working days)",
         "Tage ununterbrochener Ruhe innerhalb einer Woche (höchstens %1 aufeinanderfolgende Arbeitstage)"),
    "Počet dní nepretržitého odpočinku vrámci týždňa (kontrola deaktivovaná)":
        ("Days of uninterrupted rest within a week (check switched off)",
         "Tage ununterbrochener Ruhe innerhalb einer Woche (Prüfung ausgeschaltet)"),
    "Nastavenia zobrazenia":
        ("Display settings",
         "Anzeigeeinstellungen"),
    "Zobrazenie stĺpcov":
        ("Column display",
         "Spaltenanzeige"),
    "Ref. Fond":
        ("Ref. fund",
         "Ref.-Soll"),
    "Režim zobrazenia dní:":
        ("Day display mode:",
         "Tagesanzeige:"),
    "kompaktný":
        ("compact",
         "kompakt"),
    "časový interval":
        ("time interval",
         "Zeitintervall"),
    "graf":
        ("chart",
         "Diagramm"),
    "Filter - vybrať zamestnanca":
        ("Filter - choose employee",
         "Filter - Mitarbeiter auswählen"),
    "Mesiac":
        ("Month",
         "Monat"),
    "Tlačiť":
        ("Print",
         "Drucken"),
    "????":
        ("????",
         "????"),
    "Mesačný prehľad zamestnanca s vypočítanou dochádzkou.":
        ("Monthly overview of the employee with the calculated attendance.",
         "Monatsübersicht des Mitarbeiters mit berechneter Anwesenheit."),
    "Legenda":
        ("Legend",
         "Legende"),
    "Týždenný pracovný fond:":
        ("Weekly working fund:",
         "Wöchentliches Arbeitssoll:"),
    "Mesačný pracovný fond:":
        ("Monthly working fund:",
         "Monatliches Arbeitssoll:"),
    "Stravných lístkov:":
        ("Meal vouchers:",
         "Essensgutscheine:"),
    "Pracovných dní:":
        ("Working days:",
         "Arbeitstage:"),
    "Sviatkov:":
        ("Holidays:",
         "Feiertage:"),
    "Referenčné (zmluvné) hodnoty":
        ("Reference (contractual) values",
         "Referenzwerte (vertraglich)"),
    "Plánované saldo:":
        ("Planned balance:",
         "Geplanter Saldo:"),
    "Konto pracovného času (KPČ)":
        ("Working time account (WTA)",
         "Arbeitszeitkonto (AZK)"),
    "Aktuálny stav:":
        ("Current state:",
         "Aktueller Stand:"),
    "Stav KPČ účtu k aktuálnemu dátumu":
        ("State of the WTA account at the current date",
         "Stand des AZK zum aktuellen Datum"),
    "Odpracovaný čas celkom:":
        ("Total worked time:",
         "Arbeitszeit gesamt:"),
    "Sumárne podľa dní":
        ("Summary by days",
         "Summen nach Tagen"),
    "Sumár času prerušení:":
        ("Total time of interruptions:",
         "Gesamtzeit der Unterbrechungen:"),
    "Sumárne podľa prerušení":
        ("Summary by interruptions",
         "Summen nach Unterbrechungen"),
    "Prehľad pohotovosti":
        ("Standby overview",
         "Bereitschaftsübersicht"),
    "Prehľad fondov":
        ("Fund overview",
         "Zeitkontenübersicht"),
    "Verzia Kalvet (algoritmu výpočtu dochádzky), ktorou bola vypočítaná dochádzka aktuálny mesiac":
        ("Version of Kalvet (the attendance calculation algorithm) that calculated the attendance of the current month",
         "Version von Kalvet (Algorithmus der Anwesenheitsberechnung), mit der die Anwesenheit des aktuellen Monats berechnet wurde"),
    "color: silver; font-size: 8pt;":
        ("color: silver; font-size: 8pt;",
         "color: silver; font-size: 8pt;"),
    "Hromadný zápis":
        ("Bulk entry",
         "Sammeleintrag"),
    "Prepočítať dochádzku od tohto dňa":
        ("Recalculate the attendance from this day",
         "Anwesenheit ab diesem Tag neu berechnen"),
    "na tlačiarni":
        ("on the printer",
         "auf dem Drucker"),
    "do PDF":
        ("to PDF",
         "als PDF"),
    "limit  nadčasov":
        ("overtime  limit",
         "Überstunden-Limit"),
    "limit nadčasov":
        ("overtime limit",
         "Überstunden-Limit"),
    "Tlačiť prerušenia":
        ("Print interruptions",
         "Unterbrechungen drucken"),
    "Tlačiť poznámku":
        ("Print note",
         "Notiz drucken"),
    "Po":
        ("Mo",
         "Mo"),
    "Ut":
        ("Tu",
         "Di"),
    "St":
        ("We",
         "Mi"),
    "Št":
        ("Th",
         "Do"),
    "Pi":
        ("Fr",
         "Fr"),
    "So":
        ("Sa",
         "Sa"),
    "Ne":
        ("Su",
         "So"),
    "súkromne odrátané":
        ("deducted as private",
         "privat abgezogen"),
    "odpracované dni / hodiny":
        ("worked days / hours",
         "gearbeitete Tage / Stunden"),
    "sviatok":
        ("holiday",
         "Feiertag"),
    "odpracované hod. + SV":
        ("worked hrs + H",
         "gearbeitete Std. + FT"),
    "dovolenka":
        ("leave",
         "Urlaub"),
    "lekár":
        ("doctor",
         "Arzt"),
    "odpracované hodiny + SV + D + L":
        ("worked hours + H + L + D",
         "gearbeitete Stunden + FT + U + A"),
    "predpísané prac. hodiny + SV":
        ("prescribed working hours + H",
         "vorgeschriebene Arbeitsstunden + FT"),
    "hodiny nadčas:":
        ("overtime hours:",
         "Überstunden:"),
    "Pracovné dni":
        ("Working days",
         "Arbeitstage"),
    "Soboty":
        ("Saturdays",
         "Samstage"),
    "Nedele":
        ("Sundays",
         "Sonntage"),
    "Odpracované sviatky":
        ("Worked holidays",
         "Gearbeitete Feiertage"),
    "Prenesené saldo z minulého mesiaca":
        ("Balance carried over from last month",
         "Übertragener Saldo aus dem Vormonat"),
    "Aktuálne":
        ("Current",
         "Aktuell"),
    "Saldo ku včerajšiemu dňu / na konci mesiaca":
        ("Balance as of yesterday / at the end of the month",
         "Saldo zum gestrigen Tag / am Monatsende"),
    "Celkové":
        ("Overall",
         "Gesamt"),
    "Vypočítané mesačné saldo na základe nastavení (do tl. zostáv a exportov)":
        ("Monthly balance calculated from the settings (for print reports and exports)",
         "Aus den Einstellungen berechneter Monatssaldo (für Druckberichte und Exporte)"),
    "Prenos":
        ("Carry-over",
         "Übertrag"),
    "Prenos z predošlého mesiaca (Stav v mesiaci - Rozdiel)":
        ("Carry-over from the previous month (State in month - Difference)",
         "Übertrag aus dem Vormonat (Stand im Monat - Differenz)"),
    "Plnenie":
        ("Credit",
         "Aufbau"),
    "Plnenie KPČ tento mesiac (súčet kladných hodnôt KPČ v dňoch)":
        ("WTA credit this month (sum of the positive WTA values of the days)",
         "AZK-Aufbau in diesem Monat (Summe der positiven AZK-Werte der Tage)"),
    "Čerpanie":
        ("Usage",
         "Abbau"),
    "Čerpanie KPČ tento mesiac (absolútna hodnota súčtu záporných hodnôt KPČ v dňoch)":
        ("WTA usage this month (absolute value of the sum of the negative WTA values of the days)",
         "AZK-Abbau in diesem Monat (Absolutwert der Summe der negativen AZK-Werte der Tage)"),
    "Rozdielová hodnota (Plnenie - Čerpanie), ktorá sa zapíše na KPČ účet za tento mesiac":
        ("Difference (Credit - Usage) written to the WTA account for this month",
         "Differenzwert (Aufbau - Abbau), der für diesen Monat auf das AZK gebucht wird"),
    "Stav v mesiaci":
        ("State in month",
         "Stand im Monat"),
    "Stav KPČ účtu na konci aktuálneho mesiaca":
        ("State of the WTA account at the end of the current month",
         "Stand des AZK am Ende des aktuellen Monats"),
    "Odpracovaná (aktívna časť)":
        ("Worked (active part)",
         "Gearbeitet (aktiver Teil)"),
    "Neodpracovaná (neaktívna časť)":
        ("Not worked (inactive part)",
         "Nicht gearbeitet (inaktiver Teil)"),
    "Spolu":
        ("Total",
         "Summe"),
    "Hodnota":
        ("Value",
         "Wert"),
    "Prepočítať od začiatku mesiaca":
        ("Recalculate from the start of the month",
         "Ab Monatsbeginn neu berechnen"),
    "Nastaviť ako voľný deň":
        ("Set as day off",
         "Als freien Tag setzen"),
    "Nastaviť":
        ("Set",
         "Setzen"),
    "Odobrať":
        ("Remove",
         "Entfernen"),
    "Správa nadčasu..":
        ("Overtime management..",
         "Überstundenverwaltung.."),
    "Doplniť odpracované z KPČ":
        ("Fill worked time from the WTA",
         "Arbeitszeit aus dem AZK ergänzen"),
    "Doplniť chýbajúci odpracovaný čas z konta pracovného času (KPČ)":
        ("Fill missing worked time from the working time account (WTA)",
         "Fehlende Arbeitszeit aus dem Arbeitszeitkonto (AZK) ergänzen"),
    "Ukončiť trvanie prerušenia":
        ("End the interruption",
         "Unterbrechung beenden"),
    "Zrušiť manuálne úpravy":
        ("Cancel manual changes",
         "Manuelle Änderungen aufheben"),
    "Resetnúť nadčasy":
        ("Reset overtime",
         "Überstunden zurücksetzen"),
    "Vynuluje stĺpce KPČ, Preplatené a Zrušené na označených dňoch":
        ("Resets the columns WTA, Paid out and Cancelled on the selected days",
         "Setzt die Spalten AZK, Ausbezahlt und Gestrichen an den markierten Tagen auf null"),
    "Vymazať poznámku":
        ("Delete note",
         "Notiz löschen"),
    "Neukončený deň":
        ("Unfinished day",
         "Unvollständiger Tag"),
    "Skontrolované":
        ("Checked",
         "Geprüft"),
    "Voľno":
        ("Day off",
         "Frei"),
    "Neprepočítaný deň":
        ("Day not recalculated",
         "Nicht neu berechneter Tag"),
    "Označený deň":
        ("Selected day",
         "Markierter Tag"),
    "Nepodarilo sa načítať mesačné výsledky dochádzky z databázy!":
        ("The monthly attendance results could not be loaded from the database!",
         "Die monatlichen Anwesenheitsergebnisse konnten nicht aus der Datenbank geladen werden!"),
    "Kalvet ver. %1 | dochádzka prepočítaná: %2":
        ("Kalvet ver. %1 | attendance recalculated: %2",
         "Kalvet Ver. %1 | Anwesenheit neu berechnet: %2"),
    "Mesačné výsledky dochádzky nie sú zapísané v databáze!":
        ("The monthly attendance results are not written in the database!",
         "Die monatlichen Anwesenheitsergebnisse sind nicht in der Datenbank gespeichert!"),
    "Mesačné výsledky dochádzky nie sú zapísané v databáze,\nmám vygenerovať mesačné výsledky z dennej dochádzky?":
        ("The monthly attendance results are not written in the database,\nshall I generate the monthly results from the daily attendance?",
         "Die monatlichen Anwesenheitsergebnisse sind nicht in der Datenbank gespeichert,\nsollen die Monatsergebnisse aus der täglichen Anwesenheit erzeugt werden?"),
    "Mesačné výsledky dochádzky boli vygenerované":
        ("The monthly attendance results were generated",
         "Die monatlichen Anwesenheitsergebnisse wurden erzeugt"),
    "Vygenerovanie mesačných výsledkov z dennej dochádzky zlyhalo!":
        ("Generating the monthly results from the daily attendance failed!",
         "Das Erzeugen der Monatsergebnisse aus der täglichen Anwesenheit ist fehlgeschlagen!"),
    "Označené dni (%1) budú nastavené ako voľné, t.j. budú mať nulový fond, naozaj si to prajete ?":
        ("The selected days (%1) will be set as days off, i.e. they will have a zero fund; do you really want this ?",
         "Die markierten Tage (%1) werden als frei gesetzt, d. h. sie haben ein Soll von null; möchten Sie das wirklich ?"),
    "Na označených dňoch (%1) bude nastavený plán podľa zmeny %2, naozaj si to prajete ?":
        ("The plan of shift %2 will be set on the selected days (%1); do you really want this ?",
         "An den markierten Tagen (%1) wird der Plan nach Schicht %2 gesetzt; möchten Sie das wirklich ?"),
    "Naozaj si prajete ukončiť trvanie prerušenia '%1' na aktuálnom dni?":
        ("Do you really want to end the interruption '%1' on the current day?",
         "Möchten Sie die Unterbrechung '%1' am aktuellen Tag wirklich beenden?"),
    "Prerušenie sa nepodarilo ukončiť!":
        ("The interruption could not be ended!",
         "Die Unterbrechung konnte nicht beendet werden!"),
    "Označeným dňom (%1) bude nastavená pohotovosť (%2 - %3 = %4),\nnaozaj si to prajete?":
        ("Standby (%2 - %3 = %4) will be set on the selected days (%1),\ndo you really want this?",
         "An den markierten Tagen (%1) wird Bereitschaft gesetzt (%2 - %3 = %4),\nmöchten Sie das wirklich?"),
    "Nastavenie pohotovosti označeným dňom zlyhalo!":
        ("Setting standby on the selected days failed!",
         "Das Setzen der Bereitschaft an den markierten Tagen ist fehlgeschlagen!"),
    "Označeným dňom (%1) bude odobraté nastavenie pohotovosti, naozaj si to prajete?":
        ("The standby setting will be removed from the selected days (%1); do you really want this?",
         "Von den markierten Tagen (%1) wird die Bereitschaft entfernt; möchten Sie das wirklich?"),
    "Odobratie pohotovosti označeným dňom zlyhalo!":
        ("Removing standby from the selected days failed!",
         "Das Entfernen der Bereitschaft von den markierten Tagen ist fehlgeschlagen!"),
    "Označené dni nie sú manuálne upravené.":
        ("The selected days have no manual changes.",
         "Die markierten Tage sind nicht manuell geändert."),
    "Na označených dňoch (%1) budú nenávratne zrušené všetky manuálne úpravy (prístupy, vypočítané prerušenia, denný sumár aj plán) a dni sa automaticky prepočítajú, naozaj si to prajete?":
        ("All manual changes (accesses, calculated interruptions, day summary and plan) on the selected days (%1) will be cancelled for good and the days recalculated automatically; do you really want this?",
         "An den markierten Tagen (%1) werden alle manuellen Änderungen (Zutritte, berechnete Unterbrechungen, Tagessumme und Plan) unwiderruflich aufgehoben und die Tage automatisch neu berechnet; möchten Sie das wirklich?"),
    "Zlyhal zápis do databázy!":
        ("Writing to the database failed!",
         "Das Schreiben in die Datenbank ist fehlgeschlagen!"),
    "Zlyhal zápis do databázy prerušení!":
        ("Writing the interruptions to the database failed!",
         "Das Schreiben der Unterbrechungen in die Datenbank ist fehlgeschlagen!"),
    "Zlyhalo zmazanie plánu!":
        ("Deleting the plan failed!",
         "Das Löschen des Plans ist fehlgeschlagen!"),
    "Zmazať poznámku":
        ("Delete note",
         "Notiz löschen"),
    "Na označených dňoch (%1) bude vymazaná poznámka, naozaj si to prajete?":
        ("The note will be deleted on the selected days (%1); do you really want this?",
         "An den markierten Tagen (%1) wird die Notiz gelöscht; möchten Sie das wirklich?"),
    "Vymazaných poznámkok: %1":
        ("Notes deleted: %1",
         "Gelöschte Notizen: %1"),
    "Označené dni nie sú v stave 'odporúčaná kontrola'.":
        ("The selected days are not in the state 'recommended check'.",
         "Die markierten Tage sind nicht im Zustand 'empfohlene Prüfung'."),
    "Označené dni v stave 'odporúčaná kontrola' (%1) budú nastavené ako 'skontrolované', naozaj si to prajete?":
        ("The selected days in the state 'recommended check' (%1) will be set as 'checked'; do you really want this?",
         "Die markierten Tage im Zustand 'empfohlene Prüfung' (%1) werden als 'geprüft' gesetzt; möchten Sie das wirklich?"),
    "Operácia zlyhala!":
        ("The operation failed!",
         "Der Vorgang ist fehlgeschlagen!"),
    "Zápis do databázy zlyhal!":
        ("Writing to the database failed!",
         "Das Schreiben in die Datenbank ist fehlgeschlagen!"),
    "Exportovať zostavu do súboru XLS":
        ("Export the report to an XLS file",
         "Bericht in eine XLS-Datei exportieren"),
    "Tarvo  - Export dochádzky":
        ("Tarvo  - Attendance export",
         "Tarvo  - Anwesenheitsexport"),
    "Export dochádzky  nie je možné vytvoriť. \nNie je určený pracovný fond.":
        ("The attendance export cannot be created. \nNo working fund is set.",
         "Der Anwesenheitsexport kann nicht erstellt werden. \nEs ist kein Arbeitssoll festgelegt."),
    "Tarvo - Export dochádzky":
        ("Tarvo - Attendance export",
         "Tarvo - Anwesenheitsexport"),
    "Zápis do súboru \"%1\" XLS zlyhal! \nSkontrolujte, či súbor nie je používaný inou aplikáciou.":
        ("Writing to the XLS file \"%1\" failed! \nCheck that the file is not used by another application.",
         "Das Schreiben in die XLS-Datei \"%1\" ist fehlgeschlagen! \nPrüfen Sie, ob die Datei von einer anderen Anwendung verwendet wird."),
    "Export mesačnej dochádzky prebehol úspešne. \n ":
        ("The monthly attendance export was successful. \n ",
         "Der Export der monatlichen Anwesenheit war erfolgreich. \n "),
    "Na označených dňoch (%1) budú vynulované stĺpce KPČ, Preplatené a Zrušené, naozaj si to prajete?":
        ("The columns WTA, Paid out and Cancelled will be reset on the selected days (%1); do you really want this?",
         "An den markierten Tagen (%1) werden die Spalten AZK, Ausbezahlt und Gestrichen auf null gesetzt; möchten Sie das wirklich?"),
    "Na označených dňoch nie je potrebné doplniť odpracované":
        ("No worked time needs to be filled on the selected days",
         "An den markierten Tagen muss keine Arbeitszeit ergänzt werden"),
    "V označených dňoch (%1) bude doplnené odpracované z KPČ, naozaj si to prajete?":
        ("Worked time will be filled from the WTA on the selected days (%1); do you really want this?",
         "An den markierten Tagen (%1) wird die Arbeitszeit aus dem AZK ergänzt; möchten Sie das wirklich?"),
    "Nič nebolo zapísané do databázy!":
        ("Nothing was written to the database!",
         "Es wurde nichts in die Datenbank geschrieben!"),
    "Nepodarilo sa zistiť atribúty prerušenia":
        ("The attributes of the interruption could not be determined",
         "Die Attribute der Unterbrechung konnten nicht ermittelt werden"),
    "Celodenné prerušenie bolo nastavené (počet dní: %1)":
        ("The all-day interruption was set (number of days: %1)",
         "Die ganztägige Unterbrechung wurde gesetzt (Anzahl der Tage: %1)"),
    "Filter mesiaca":
        ("Month filter",
         "Monatsfilter"),
    "10 / 2016":
        ("10 / 2016",
         "10 / 2016"),
    "Filter sekcie":
        ("Section filter",
         "Bereichsfilter"),
    "Filtrovať podľa zaradenia":
        ("Filter by position",
         "Nach Position filtern"),
    "Resetovať filter":
        ("Reset filter",
         "Filter zurücksetzen"),
    "XLS":
        ("XLS",
         "XLS"),
    "<html><head/><body><p>Nastavenie exportu plánovania</p></body></html>":
        ("<html><head/><body><p>Planning export settings</p></body></html>",
         "<html><head/><body><p>Einstellungen des Planungsexports</p></body></html>"),
    "Zobrazenie":
        ("View",
         "Ansicht"),
    "Obnoviť data v tabuľke (klávesová skratka F5)":
        ("Refresh the data in the table (shortcut F5)",
         "Daten in der Tabelle aktualisieren (Tastenkürzel F5)"),
    "Nastavenie zobrazenia plánovania":
        ("Planning display settings",
         "Anzeigeeinstellungen der Planung"),
    "Plánovať":
        ("Plan",
         "Planen"),
    "Výber skupiny pre plánovanie":
        ("Choose the group for planning",
         "Auswahl der Gruppe für die Planung"),
    "<html><head/><body><p>Plánovanie zmien je umožnené len v prípade, keď je vybraná jedna skupina</p></body></html>":
        ("<html><head/><body><p>Shift planning is possible only when one group is selected</p></body></html>",
         "<html><head/><body><p>Die Schichtplanung ist nur möglich, wenn eine Gruppe ausgewählt ist</p></body></html>"),
    " prerušenie":
        (" interruption",
         " Unterbrechung"),
    "Plánovanie prerušení je umožnené len v prípade, keď je vybraná jedna skupina":
        ("Planning interruptions is possible only when one group is selected",
         "Die Planung von Unterbrechungen ist nur möglich, wenn eine Gruppe ausgewählt ist"),
    "voľný deň":
        ("day off",
         "freier Tag"),
    "cyklus":
        ("cycle",
         "Zyklus"),
    "Plánovanie cyklov je umožnené len v prípade, keď je vybraná jedna skupina":
        ("Planning cycles is possible only when one group is selected",
         "Die Planung von Zyklen ist nur möglich, wenn eine Gruppe ausgewählt ist"),
    "sekciu":
        ("section",
         "Bereich"),
    "<html><head/><body><p>Plánovanie sekcií je možné len v prípade, ak má deň naplánovanú zmenu a zamestnanec má povolené sekcie (stĺpec Sekcie nieje prázdny)</p></body></html>":
        ("<html><head/><body><p>Sections can be planned only when the day has a planned shift and the employee has sections allowed (the Sections column is not empty)</p></body></html>",
         "<html><head/><body><p>Bereiche können nur geplant werden, wenn für den Tag eine Schicht geplant ist und der Mitarbeiter erlaubte Bereiche hat (die Spalte Bereiche ist nicht leer)</p></body></html>"),
    "Zmazať plán":
        ("Delete plan",
         "Plan löschen"),
    "Kontrola":
        ("Check",
         "Prüfung"),
    "Nastavenie kontroly plánovania":
        ("Planning check settings",
         "Einstellungen der Planungsprüfung"),
    "Legenda sekcií":
        ("Section legend",
         "Bereichslegende"),
    "- akákoľvek -":
        ("- any -",
         "- beliebig -"),
    "Prepočítať od aktuálneho dňa":
        ("Recalculate from the current day",
         "Ab dem aktuellen Tag neu berechnen"),
    "Naplánovať zmenu":
        ("Plan a shift",
         "Schicht planen"),
    "Naplánovať prerušenie":
        ("Plan an interruption",
         "Unterbrechung planen"),
    "Nastaviť voľný deň":
        ("Set a day off",
         "Freien Tag setzen"),
    "Označiť všetky neukončené dni":
        ("Select all unfinished days",
         "Alle unvollständigen Tage markieren"),
    "Odznačiť dni":
        ("Unselect days",
         "Markierung der Tage aufheben"),
    "Informačný režim kontroly":
        ("Informative check mode",
         "Informativer Prüfmodus"),
    "Striktný režim kontroly":
        ("Strict check mode",
         "Strenger Prüfmodus"),
    "V operácii nieje možné pokračovať - dochádzka bola prepočítaná a bolo zrušené označenie dní!\n\nSkontrolujte aktuálnosť údajov.":
        ("The operation cannot continue - the attendance was recalculated and the selection of days was cleared!\n\nCheck that the data are up to date.",
         "Der Vorgang kann nicht fortgesetzt werden - die Anwesenheit wurde neu berechnet und die Markierung der Tage aufgehoben!\n\nPrüfen Sie die Aktualität der Daten."),
    "Nepodarilo sa inicializovať prepočet!":
        ("The recalculation could not be initialised!",
         "Die Neuberechnung konnte nicht initialisiert werden!"),
    "Naplánovanie zmeny zlyhalo (neplatný záznam zmeny)!":
        ("Planning the shift failed (invalid shift record)!",
         "Die Planung der Schicht ist fehlgeschlagen (ungültiger Schichteintrag)!"),
    "Naplánovanie zmeny zlyhalo!":
        ("Planning the shift failed!",
         "Die Planung der Schicht ist fehlgeschlagen!"),
    "Zmena %1 bola naplánovaná na %2 / %3 dňoch":
        ("Shift %1 was planned on %2 / %3 days",
         "Schicht %1 wurde an %2 / %3 Tagen geplant"),
    "Zmena %1 bola naplánovaná na všetkých (%2) dňoch":
        ("Shift %1 was planned on all (%2) days",
         "Schicht %1 wurde an allen (%2) Tagen geplant"),
    "Označené dni (%1) budú nastavené na voľné, naozaj si to prajete ?":
        ("The selected days (%1) will be set as days off; do you really want this ?",
         "Die markierten Tage (%1) werden als frei gesetzt; möchten Sie das wirklich ?"),
    "Nastavenie voľných dní zlyhalo!":
        ("Setting the days off failed!",
         "Das Setzen der freien Tage ist fehlgeschlagen!"),
    "%2 / %3 dni boli nastavené ako voľné":
        ("%2 / %3 days were set as days off",
         "%2 / %3 Tage wurden als frei gesetzt"),
    "Všetky dni (%2) boli nastavené na voľné":
        ("All days (%2) were set as days off",
         "Alle Tage (%2) wurden als frei gesetzt"),
    "Vlastný čas":
        ("Custom time",
         "Eigene Zeit"),
    "Nastavenie vlastného času zlyhalo!":
        ("Setting the custom time failed!",
         "Das Setzen der eigenen Zeit ist fehlgeschlagen!"),
    "%2 / %3 dni boli nastavené na vlastný čas":
        ("%2 / %3 days were set to the custom time",
         "%2 / %3 Tage wurden auf die eigene Zeit gesetzt"),
    "Všetky dni (%2) boli nastavené na vlastný čas":
        ("All days (%2) were set to the custom time",
         "Alle Tage (%2) wurden auf die eigene Zeit gesetzt"),
    "Nastaviť celodenné prerušenie":
        ("Set all-day interruption",
         "Ganztägige Unterbrechung setzen"),
    "Označeným dňom (%1) bude nastavené celodenné prerušenie, naozaj si to prajete ?":
        ("An all-day interruption will be set on the selected days (%1); do you really want this ?",
         "An den markierten Tagen (%1) wird eine ganztägige Unterbrechung gesetzt; möchten Sie das wirklich ?"),
    "Nepodarilo sa zistiť atribúty prerušenia!":
        ("The attributes of the interruption could not be determined!",
         "Die Attribute der Unterbrechung konnten nicht ermittelt werden!"),
    "Celodenné prerušenie nemôže byť vytvorené - stav fondu nemôže byť záporný u zamestnancov (%1): %2!":
        ("The all-day interruption cannot be created - the fund balance cannot be negative for the employees (%1): %2!",
         "Die ganztägige Unterbrechung kann nicht angelegt werden - der Kontostand darf bei den Mitarbeitern (%1) nicht negativ sein: %2!"),
    "Celodenné prerušenie bolo nastavené len u zamestnancov, ktorí nemajú povinné žiadanky. Počet preskočených zamestnancov: %1":
        ("The all-day interruption was set only for employees without mandatory requests. Employees skipped: %1",
         "Die ganztägige Unterbrechung wurde nur bei Mitarbeitern ohne Pflichtanträge gesetzt. Übersprungene Mitarbeiter: %1"),
    "Celodenné prerušenie bolo nastavené":
        ("The all-day interruption was set",
         "Die ganztägige Unterbrechung wurde gesetzt"),
    "Celodenné prerušenie nebolo nastavené (označení zamestnanci majú povinné žiadanky). ":
        ("The all-day interruption was not set (the selected employees have mandatory requests). ",
         "Die ganztägige Unterbrechung wurde nicht gesetzt (die markierten Mitarbeiter haben Pflichtanträge). "),
    "Celodenné prerušenie nebolo nastavené!":
        ("The all-day interruption was not set!",
         "Die ganztägige Unterbrechung wurde nicht gesetzt!"),
    "Naozaj si prajete naplánovať cyklus '%1' (%2) od %5. dňa pre označených zamestnancov (%3) do dátumu %4?":
        ("Do you really want to plan the cycle '%1' (%2) from day %5 for the selected employees (%3) up to the date %4?",
         "Möchten Sie den Zyklus '%1' (%2) ab dem %5. Tag für die markierten Mitarbeiter (%3) wirklich bis zum Datum %4 planen?"),
    "Cyklus bol naplánovaný %1 / %2 zamestnancom":
        ("The cycle was planned for %1 / %2 employees",
         "Der Zyklus wurde für %1 / %2 Mitarbeiter geplant"),
    "Cyklus bol naplánovaný všetkým (%1) zamestnancom":
        ("The cycle was planned for all (%1) employees",
         "Der Zyklus wurde für alle (%1) Mitarbeiter geplant"),
    "Naplánovanie cyklu zlyhalo!":
        ("Planning the cycle failed!",
         "Die Planung des Zyklus ist fehlgeschlagen!"),
    "V označených dňoch (%1) bude zmazaný plán, naozaj si to prajete ?":
        ("The plan will be deleted on the selected days (%1); do you really want this ?",
         "An den markierten Tagen (%1) wird der Plan gelöscht; möchten Sie das wirklich ?"),
    "Plány boli zmazané":
        ("The plans were deleted",
         "Die Pläne wurden gelöscht"),
    "Plán nebol zmazaný!\n\nV označených dňoch nieje vytvorený plán (plánovaná zmena /  plánované voľno / celodenné prerušenie),prípadne označené dni už nieje možné plánovať.":
        ("The plan was not deleted!\n\nThe selected days have no plan (planned shift /  planned day off / all-day interruption), or the selected days can no longer be planned.",
         "Der Plan wurde nicht gelöscht!\n\nAn den markierten Tagen gibt es keinen Plan (geplante Schicht /  geplanter freier Tag / ganztägige Unterbrechung), oder die markierten Tage können nicht mehr geplant werden."),
    "Zmazanie plánu zlyhalo!":
        ("Deleting the plan failed!",
         "Das Löschen des Plans ist fehlgeschlagen!"),
    "Nastaviť sekciu":
        ("Set section",
         "Bereich setzen"),
    "Sekcia nebola nastavená!":
        ("The section was not set!",
         "Der Bereich wurde nicht gesetzt!"),
    "Plán dochádzky":
        ("Attendance plan",
         "Anwesenheitsplan"),
    "Plán dochádzky bol vytvorený. ":
        ("The attendance plan was created. ",
         "Der Anwesenheitsplan wurde erstellt. "),
    "Zápis do súboru \"%1\" zlyhal! \nSkontrolujte, či súbor xls nie je používaný inou aplikáciou.":
        ("Writing to the file \"%1\" failed! \nCheck that the xls file is not used by another application.",
         "Das Schreiben in die Datei \"%1\" ist fehlgeschlagen! \nPrüfen Sie, ob die xls-Datei von einer anderen Anwendung verwendet wird."),
    "Celkový čas":
        ("Total time",
         "Gesamtzeit"),
    "bez plánu":
        ("no plan",
         "ohne Plan"),
    "Nedodržaný odpočinok":
        ("Rest not kept",
         "Ruhezeit nicht eingehalten"),
    "Nedodržaná prestávka medzi zmenami":
        ("Break between shifts not kept",
         "Pause zwischen Schichten nicht eingehalten"),
    "Ž":
        ("R",
         "A"),
    "nenaplánovaný deň":
        ("day not planned",
         "nicht geplanter Tag"),
    "neukončený deň":
        ("unfinished day",
         "unvollständiger Tag"),
    "neprepočítaný deň":
        ("day not recalculated",
         "nicht neu berechneter Tag"),
    "Chyba v plánovaní":
        ("Planning error",
         "Planungsfehler"),
    "mimoevidenčný stav":
        ("off-record status",
         "außerhalb des Personalstands"),
    "sekundy":
        ("seconds",
         "Sekunden"),
    "hodiny":
        ("hours",
         "Stunden"),
    "dni":
        ("days",
         "Tage"),
    "Zostatok fondu %1 k %2 [%3]":
        ("Fund balance %1 as of %2 [%3]",
         "Kontostand %1 zum %2 [%3]"),
    "Povolené sekcie na základe priradených atribútov k zamestnancovi a priradených atribútov k sekciám na stredisku":
        ("Sections allowed by the attributes assigned to the employee and the attributes assigned to the sections at the cost centre",
         "Erlaubte Bereiche anhand der dem Mitarbeiter zugeordneten Attribute und der den Bereichen der Kostenstelle zugeordneten Attribute"),
    "R. fond":
        ("Ref. fund",
         "Ref.-Soll"),
    "Referenčný fond (referenčný denný fond definovaný v skupine vynásobený počtom dní pre plánovanie)":
        ("Reference fund (the reference daily fund defined in the group times the number of days for planning)",
         "Referenzsoll (das in der Gruppe festgelegte tägliche Referenzsoll multipliziert mit der Anzahl der Planungstage)"),
    "Súčet denných fondov v mesiaci":
        ("Sum of the daily funds in the month",
         "Summe der Tagessolls im Monat"),
    "Súčet plánovaných denných fondov v mesiaci":
        ("Sum of the planned daily funds in the month",
         "Summe der geplanten Tagessolls im Monat"),
    "Rozdiel plánu a fondu":
        ("Difference between plan and fund",
         "Differenz zwischen Plan und Soll"),
    "ID: %1":
        ("ID: %1",
         "ID: %1"),
    "Referenčný fond: <b>%1</b><br />Pracovných dní: <b>%2</b><br />Sviatkov: <b>%3</b><br />Dní pre plánovanie: <b>%4</b>":
        ("Reference fund: <b>%1</b><br />Working days: <b>%2</b><br />Holidays: <b>%3</b><br />Days for planning: <b>%4</b>",
         "Referenzsoll: <b>%1</b><br />Arbeitstage: <b>%2</b><br />Feiertage: <b>%3</b><br />Planungstage: <b>%4</b>"),
    "Pracovných dní: <b>%1</b><br />Sviatkov: <b>%2</b><br />Dní pre plánovanie: <b>%3</b> ":
        ("Working days: <b>%1</b><br />Holidays: <b>%2</b><br />Days for planning: <b>%3</b> ",
         "Arbeitstage: <b>%1</b><br />Feiertage: <b>%2</b><br />Planungstage: <b>%3</b> "),
    "Naplánovaných pracovných dní: %1":
        ("Planned working days: %1",
         "Geplante Arbeitstage: %1"),
    "<b>[%1] %2</b><br />Stredisko: <b>%3</b><br />Skupina: <b>%4</b><br />Referenčný fond: <b>%5</b><br />Fond: <b>%6</b><br />Plán: <b>%7</b><br />Rozdiel: <b>%8</b>":
        ("<b>[%1] %2</b><br />Cost centre: <b>%3</b><br />Group: <b>%4</b><br />Reference fund: <b>%5</b><br />Fund: <b>%6</b><br />Plan: <b>%7</b><br />Difference: <b>%8</b>",
         "<b>[%1] %2</b><br />Kostenstelle: <b>%3</b><br />Gruppe: <b>%4</b><br />Referenzsoll: <b>%5</b><br />Soll: <b>%6</b><br />Plan: <b>%7</b><br />Differenz: <b>%8</b>"),
    "Denný fond spolu:  ":
        ("Daily fund total:  ",
         "Tagessoll gesamt:  "),
    "???":
        ("???",
         "???"),
    # The attendance card's document title and program line.
    "Mesačný prehľad dochádzky – %1":
        ("Monthly attendance overview – %1",
         "Monatliche Anwesenheitsübersicht – %1"),
    "Tarvo – evidencia dochádzky a prístupov":
        ("Tarvo – time and attendance and access control",
         "Tarvo – Zeiterfassung und Zutrittskontrolle"),
    "Prepočet dochádzky s limitom nadčasov sa nepodaril, zostava nebola vytvorená!":
        ("The attendance recalculation with the overtime limit failed, the report was not created!",
         "Die Neuberechnung der Anwesenheit mit Überstundenlimit ist fehlgeschlagen, der Bericht wurde nicht erstellt!"),
}
