"""English and German texts of tarvo/codebooks: Slovak source -> (English, German)."""

T = {
    "identifikačné číslo sviatku":
        ("identification number of the holiday",
         "Identifikationsnummer des Feiertags"),
    "Dátum:":
        ("Date:",
         "Datum:"),
    "Dátum, na ktorý deň sviatok pripadá":
        ("Date on which the holiday falls",
         "Datum, auf das der Feiertag fällt"),
    "Názov nového sviatku":
        ("Name of the new holiday",
         "Name des neuen Feiertags"),
    "Medzinárodný názov:":
        ("International name:",
         "Internationaler Name:"),
    "Lokálny, interný názov, vyplňte iba v prípade potreby":
        ("Local, internal name; fill in only if needed",
         "Lokaler, interner Name; nur bei Bedarf ausfüllen"),
    "Voľný deň:":
        ("Day off:",
         "Freier Tag:"),
    "Zaškrtnite, ak počas sviatku nikto nepracuje; ak sa pracuje, nechajte nezaškrtnuté.":
        ("Check if nobody works on the holiday; if work goes on, leave unchecked.",
         "Ankreuzen, wenn am Feiertag niemand arbeitet; wird gearbeitet, nicht ankreuzen."),
    "Región":
        ("Region",
         "Region"),
    "Sviatok je už použitý (%1x) vo vypočítanej dochádzke, zmena dátumu sviatku neovplyvní vypočítané dni v dochádzke bez dodatočného prepočtu!\n\nNaozaj si prajete zmeniť dátum sviatku?":
        ("The holiday is already used (%1x) in the calculated attendance; changing its date does not affect the calculated days of the attendance without a recalculation!\n\nDo you really want to change the date of the holiday?",
         "Der Feiertag wird bereits (%1x) in der berechneten Anwesenheit verwendet; eine Änderung seines Datums wirkt sich ohne Neuberechnung nicht auf die berechneten Tage der Anwesenheit aus!\n\nMöchten Sie das Datum des Feiertags wirklich ändern?"),
    "Nieje možné vytvoriť dva sviatky s rovnakým dátumom vrámci jedného regiónu!":
        ("Two holidays with the same date cannot be created within one region!",
         "Innerhalb einer Region können keine zwei Feiertage mit demselben Datum angelegt werden!"),
    "Nieje možné vytvoriť dva sviatky s rovnakým dátumom!":
        ("Two holidays with the same date cannot be created!",
         "Es können keine zwei Feiertage mit demselben Datum angelegt werden!"),
    "Nepodarilo sa zapísať údaje do databázy!":
        ("The data could not be written to the database!",
         "Die Daten konnten nicht in die Datenbank geschrieben werden!"),
    "Zmazať sviatok":
        ("Delete holiday",
         "Feiertag löschen"),
    "Naozaj si prejete zmazať sviatok '%1'?\nTáto operácia je nevratná!":
        ("Do you really want to delete the holiday '%1'?\nThis cannot be undone!",
         "Möchten Sie den Feiertag '%1' wirklich löschen?\nDieser Vorgang kann nicht rückgängig gemacht werden!"),
    "Zmazanie sviatku":
        ("Deleting a holiday",
         "Löschen eines Feiertags"),
    "Sviatok bol zmazaný":
        ("The holiday has been deleted",
         "Der Feiertag wurde gelöscht"),
    "Sviatok nemôže byť zmazaný, pretože je už použitý":
        ("The holiday cannot be deleted because it is already in use",
         "Der Feiertag kann nicht gelöscht werden, weil er bereits verwendet wird"),
    "Sviatok sa nepodarilo zmazať!":
        ("The holiday could not be deleted!",
         "Der Feiertag konnte nicht gelöscht werden!"),
    "Prerušenie":
        ("Interruption",
         "Unterbrechung"),
    "Skratka:":
        ("Abbreviation:",
         "Kürzel:"),
    "Štart:":
        ("Start:",
         "Start:"),
    "text začiatku časového úseku":
        ("text of the start of the period",
         "Text für den Beginn des Zeitabschnitts"),
    "Stop:":
        ("Stop:",
         "Stopp:"),
    "text konca časového úseku":
        ("text of the end of the period",
         "Text für das Ende des Zeitabschnitts"),
    "Farba:":
        ("Colour:",
         "Farbe:"),
    "Farba prerušenia v grafe detailu dňa, zobrazená v hexadecimálnom tvare.":
        ("Colour of the interruption in the day detail chart, shown in hexadecimal form.",
         "Farbe der Unterbrechung im Diagramm des Tagesdetails, hexadezimal dargestellt."),
    "Váha (poradie v zozname):":
        ("Weight (order in the list):",
         "Gewicht (Reihenfolge in der Liste):"),
    "Poradie prerušení v zozname terminálu: najzápornejšia hodnota prvá, najvyššia kladná posledná.":
        ("Order of the interruptions in the terminal list: the most negative value first, the highest positive last.",
         "Reihenfolge der Unterbrechungen in der Terminalliste: der negativste Wert zuerst, der höchste positive zuletzt."),
    "Celodenné prerušenie trvá:":
        ("An all-day interruption lasts:",
         "Eine ganztägige Unterbrechung dauert:"),
    "podľa pracovného fondu (denný / referenčný)":
        ("by the working fund (daily / reference)",
         "nach dem Arbeitssoll (täglich / Referenz)"),
    "podľa pracovnej doby":
        ("by the working hours",
         "nach der Arbeitszeit"),
    "podľla denného fondu (ignorovať referenčný)":
        ("by the daily fund (ignore the reference fund)",
         "nach dem Tagessoll (Referenzsoll ignorieren)"),
    "Automatický príchod:":
        ("Automatic arrival:",
         "Automatisches Kommen:"),
    "nepočítať automaticky":
        ("do not count automatically",
         "nicht automatisch berechnen"),
    "do začiatku pracovnej doby":
        ("up to the start of working hours",
         "bis zum Beginn der Arbeitszeit"),
    "Automatický odchod:":
        ("Automatic departure:",
         "Automatisches Gehen:"),
    "do konca pracovnej doby":
        ("up to the end of working hours",
         "bis zum Ende der Arbeitszeit"),
    "aby sedelo saldo":
        ("so that the balance fits",
         "damit der Saldo stimmt"),
    "Zaokrúhlenie trvania:":
        ("Rounding of the duration:",
         "Rundung der Dauer:"),
    "Limit dĺžky za deň:":
        ("Length limit per day:",
         "Längenlimit pro Tag:"),
    "H:mm":
        ("H:mm",
         "H:mm"),
    "Ak dĺžka časových úsekov typu (sumárne za deň) prekročí limit, deň bude označený na kontrolu. Nulová hodnota znamená bez limitu.":
        ("If the length of the periods of this type (summed per day) exceeds the limit, the day is marked for checking. Zero means no limit.",
         "Überschreitet die Länge der Zeitabschnitte dieses Typs (pro Tag summiert) das Limit, wird der Tag zur Prüfung markiert. Null bedeutet kein Limit."),
    "Dodatočné spracovanie prerušenia":
        ("Post-processing of the interruption",
         "Nachbearbeitung der Unterbrechung"),
    "ako práca":
        ("as work",
         "als Arbeit"),
    "Prerušenie sa správa presne ako práca.":
        ("The interruption behaves exactly like work.",
         "Die Unterbrechung verhält sich genau wie Arbeit."),
    "počítať do pracovného času":
        ("count into working time",
         "in die Arbeitszeit einrechnen"),
    "Všetky hodiny ohraničené týmto prerušením sa počítajú do pracovného času (práca, služobná cesta); nezaškrtnuté sa nepočítajú (obed, dovolenka, lekár).":
        ("All hours bounded by this interruption are counted into working time (work, business trip); unchecked they are not counted (lunch, leave, doctor).",
         "Alle von dieser Unterbrechung begrenzten Stunden werden in die Arbeitszeit eingerechnet (Arbeit, Dienstreise); nicht angekreuzt werden sie nicht eingerechnet (Mittag, Urlaub, Arzt)."),
    "nárok na obed":
        ("entitled to lunch",
         "Anspruch auf Mittagessen"),
    "Počas prerušenia má zamestnanec nárok na obed.":
        ("During the interruption the employee is entitled to lunch.",
         "Während der Unterbrechung hat der Mitarbeiter Anspruch auf Mittagessen."),
    "nárok na stravné":
        ("entitled to meal allowance",
         "Anspruch auf Verpflegung"),
    "Počas prerušenia má zamestnanec nárok na stravné podľa podrobných nastavení skupiny a nastavenia stravného v zmene.":
        ("During the interruption the employee is entitled to a meal allowance according to the detailed group settings and the meal allowance setting of the shift.",
         "Während der Unterbrechung hat der Mitarbeiter Anspruch auf Verpflegung gemäß den detaillierten Gruppeneinstellungen und der Verpflegungseinstellung der Schicht."),
    "ignorovať nastavenie stravného v zmene":
        ("ignore the meal allowance setting of the shift",
         "Verpflegungseinstellung der Schicht ignorieren"),
    "Nastavenie stravného v zmene sa ignoruje: nárok vznikne aj tam, kde ho zmena nepovoľuje.":
        ("The meal allowance setting of the shift is ignored: the entitlement arises even where the shift does not allow it.",
         "Die Verpflegungseinstellung der Schicht wird ignoriert: der Anspruch entsteht auch dort, wo die Schicht ihn nicht erlaubt."),
    "pokračuje cez víkend":
        ("continues over the weekend",
         "läuft über das Wochenende weiter"),
    "Prerušenie pokračuje aj cez víkend.":
        ("The interruption also continues over the weekend.",
         "Die Unterbrechung läuft auch über das Wochenende weiter."),
    "nahrádza saldo":
        ("replaces the balance",
         "ersetzt den Saldo"),
    "Zamestnanec nepracuje, ale hodiny sa nepočítajú ako chýbajúce, takže nevznikne záporné saldo (dovolenka, lekár).":
        ("The employee does not work, but the hours are not counted as missing, so no negative balance arises (leave, doctor).",
         "Der Mitarbeiter arbeitet nicht, aber die Stunden werden nicht als fehlend gezählt, sodass kein negativer Saldo entsteht (Urlaub, Arzt)."),
    "flexibilný čas":
        ("flexible time",
         "flexible Zeit"),
    "prítomný na pracovisku":
        ("present at the workplace",
         "am Arbeitsplatz anwesend"),
    "Počas prerušenia je zamestnanec vedený ako prítomný na pracovisku":
        ("During the interruption the employee is recorded as present at the workplace",
         "Während der Unterbrechung wird der Mitarbeiter als am Arbeitsplatz anwesend geführt"),
    "ignorovať v dochádzke":
        ("ignore in attendance",
         "in der Anwesenheit ignorieren"),
    "Prerušenie sa používa len na evidovanie prístupov, ostatné atribúty sa ignorujú":
        ("The interruption is used only for recording accesses; the other attributes are ignored",
         "Die Unterbrechung dient nur der Erfassung von Zutritten, die übrigen Attribute werden ignoriert"),
    "ignorovať prítomnosť":
        ("ignore presence",
         "Anwesenheit ignorieren"),
    "Ak je atribút aktívny, tak toto prerušenie bude ignorované v zozname prítomných zamestnancov":
        ("When the attribute is active, this interruption is ignored in the list of present employees",
         "Ist das Attribut aktiv, wird diese Unterbrechung in der Liste der anwesenden Mitarbeiter ignoriert"),
    "povolené v žiadankách":
        ("allowed in requests",
         "in Anträgen erlaubt"),
    "Prerušenie si zamestnanci môžu žiadať v žiadankách.":
        ("Employees can ask for the interruption in requests.",
         "Die Mitarbeiter können die Unterbrechung in Anträgen beantragen."),
    "typ:":
        ("type:",
         "Typ:"),
    "prerušenie (zapísanie do dochádzky)":
        ("interruption (entered into the attendance)",
         "Unterbrechung (Eintrag in die Anwesenheit)"),
    "informovanie o neprítomnosti":
        ("notice of absence",
         "Abwesenheitsmeldung"),
    "dĺžka:":
        ("length:",
         "Länge:"),
    "pol dňa":
        ("half a day",
         "halber Tag"),
    "časový rozsah (od HH:MM do HH:MM)":
        ("time range (from HH:MM to HH:MM)",
         "Zeitraum (von HH:MM bis HH:MM)"),
    "neuznať v pohyblivom čase":
        ("do not approve in flexible time",
         "in der Gleitzeit nicht anerkennen"),
    "Ak je atribút aktívny, tak bude neuznaný časový úsek prerušenia počas pohyblivej pracovnej doby (uzná sa iba v prípade pevnej pracovnej doby)":
        ("When the attribute is active, the period of the interruption during flexible working hours is not approved (it is approved only during fixed working hours)",
         "Ist das Attribut aktiv, wird der Zeitabschnitt der Unterbrechung während der Gleitzeit nicht anerkannt (nur während der festen Arbeitszeit)"),
    "pokračuje v nasledujúcich dňoch":
        ("continues on the following days",
         "läuft an den folgenden Tagen weiter"),
    "Ak zamestnanec nezaznamená koniec prerušenia, pokračuje v nasledujúcich pracovných dňoch (lekár, PN, dovolenka, služobná cesta); nezaškrtnuté, nedokončený deň zostane označený na kontrolu. Pokračovanie potrebuje aj automatický odchod „aby sedelo saldo“ alebo „do konca pracovnej doby“.":
        ("If the employee does not record the end of the interruption, it continues on the following working days (doctor, sick leave, leave, business trip); unchecked, the unfinished day stays marked for checking. Continuing also needs the automatic departure “so that the balance fits” or “up to the end of working hours”.",
         "Erfasst der Mitarbeiter das Ende der Unterbrechung nicht, läuft sie an den folgenden Arbeitstagen weiter (Arzt, Krankenstand, Urlaub, Dienstreise); nicht angekreuzt bleibt der unvollständige Tag zur Prüfung markiert. Das Weiterlaufen erfordert auch das automatische Gehen „damit der Saldo stimmt“ oder „bis zum Ende der Arbeitszeit“."),
    "nepokračovať pri neskorom príchode do:":
        ("do not continue on a late arrival up to:",
         "bei verspätetem Kommen nicht fortsetzen bis:"),
    "Prerušenie nebude pokračovať nasledujúci deň, ak je meškanie oproti pevnej pracovnej dobe do nastaveného počtu minút":
        ("The interruption does not continue the next day if the delay against the fixed working hours is within the set number of minutes",
         "Die Unterbrechung wird am nächsten Tag nicht fortgesetzt, wenn die Verspätung gegenüber der festen Arbeitszeit innerhalb der eingestellten Minuten liegt"),
    "Zamknuté":
        ("Locked",
         "Gesperrt"),
    "Základné prerušenie: jeho atribúty silne ovplyvňujú výpočet dochádzky.":
        ("Basic interruption: its attributes strongly affect the attendance calculation.",
         "Grundunterbrechung: ihre Attribute beeinflussen die Anwesenheitsberechnung stark."),
    "Upraviť prerušenie":
        ("Edit interruption",
         "Unterbrechung bearbeiten"),
    "Prerušenie sa nepodarilo načítať z databázy!":
        ("The interruption could not be loaded from the database!",
         "Die Unterbrechung konnte nicht aus der Datenbank geladen werden!"),
    "Prerušenie nie je možné pridať - rovnaké prerušenie už existuje!\n(ID, aj skratka musia byť jedinečné)":
        ("The interruption cannot be added - the same interruption already exists!\n(both the ID and the abbreviation must be unique)",
         "Die Unterbrechung kann nicht hinzugefügt werden - dieselbe Unterbrechung existiert bereits!\n(ID und Kürzel müssen eindeutig sein)"),
    "ID prerušenia musí byť číslo od 1 do 999.":
        ("The interruption ID must be a number from 1 to 999.",
         "Die ID der Unterbrechung muss eine Zahl von 1 bis 999 sein."),
    "Zmazanie prerušenia":
        ("Deleting an interruption",
         "Löschen einer Unterbrechung"),
    "Prerušenie bolo zmazané":
        ("The interruption has been deleted",
         "Die Unterbrechung wurde gelöscht"),
    "Prerušenie nemôže byť zmazané, pretože je už použité":
        ("The interruption cannot be deleted because it is already in use",
         "Die Unterbrechung kann nicht gelöscht werden, weil sie bereits verwendet wird"),
    "Prerušenie nemôže byť zmazané, pretože sa naň odkazujú žiadanky, fondy alebo pravidlá dodatočného spracovania.":
        ("The interruption cannot be deleted because requests, funds or post-processing rules refer to it.",
         "Die Unterbrechung kann nicht gelöscht werden, weil Anträge, Zeitkonten oder Nachbearbeitungsregeln auf sie verweisen."),
    "Dodatočné spracovanie prerušenia [%1]":
        ("Post-processing of the interruption [%1]",
         "Nachbearbeitung der Unterbrechung [%1]"),
    "Dodatočné spracovanie prerušení":
        ("Post-processing of interruptions",
         "Nachbearbeitung von Unterbrechungen"),
    "Podmienky použitia":
        ("Conditions of use",
         "Anwendungsbedingungen"),
    "Voľný deň":
        ("Day off",
         "Freier Tag"),
    "Čas ":
        ("Time ",
         "Zeit "),
    "je:":
        ("is:",
         "ist:"),
    " Uznať ":
        (" Approve ",
         " Anerkennen "),
    "Dĺžka trvania prerušenia:":
        ("Duration of the interruption:",
         "Dauer der Unterbrechung:"),
    "Relatívne od prístupu zapíše dĺžku prerušenia v zadanej dĺžke":
        ("Writes the interruption with the given length, relative to the access",
         "Schreibt die Unterbrechung in der angegebenen Länge relativ zum Zutritt"),
    "Pokračovať prerušením:":
        ("Continue with the interruption:",
         "Mit der Unterbrechung fortsetzen:"),
    "Upraviť dodatočné spracovanie":
        ("Edit post-processing",
         "Nachbearbeitung bearbeiten"),
    "Pridať dodatočné spracovanie":
        ("Add post-processing",
         "Nachbearbeitung hinzufügen"),
    "Dodatočné spracovanie nebolo upravené!":
        ("The post-processing was not changed!",
         "Die Nachbearbeitung wurde nicht geändert!"),
    "Dodatočné spracovanie nebolo vytvorené!":
        ("The post-processing was not created!",
         "Die Nachbearbeitung wurde nicht angelegt!"),
    "Zmazať dodatočné spracovanie":
        ("Delete post-processing",
         "Nachbearbeitung löschen"),
    "Naozaj si prajete zmazať dodatočné spracovanie?":
        ("Do you really want to delete the post-processing?",
         "Möchten Sie die Nachbearbeitung wirklich löschen?"),
    "Dodatočné spracovanie nebolo zmazané!":
        ("The post-processing was not deleted!",
         "Die Nachbearbeitung wurde nicht gelöscht!"),
    "Regióny":
        ("Regions",
         "Regionen"),
    "Nový región":
        ("New region",
         "Neue Region"),
    "Región so zadaným názvom už existuje!\nNázov regiónu musí byť jedinečný!":
        ("A region with this name already exists!\nThe region name must be unique!",
         "Eine Region mit diesem Namen existiert bereits!\nDer Name der Region muss eindeutig sein!"),
    "Nový región sa nepodarilo vytvoriť!":
        ("The new region could not be created!",
         "Die neue Region konnte nicht angelegt werden!"),
    "Upraviť región":
        ("Edit region",
         "Region bearbeiten"),
    "Región sa nepodarilo upraviť!":
        ("The region could not be changed!",
         "Die Region konnte nicht geändert werden!"),
    "Zmazať región":
        ("Delete region",
         "Region löschen"),
    "Naozaj si prejete zmazať región '%1'?\nTáto operácia je nevratná!":
        ("Do you really want to delete the region '%1'?\nThis cannot be undone!",
         "Möchten Sie die Region '%1' wirklich löschen?\nDieser Vorgang kann nicht rückgängig gemacht werden!"),
    "Región je použitý a nemôže byť zmazaný!":
        ("The region is in use and cannot be deleted!",
         "Die Region wird verwendet und kann nicht gelöscht werden!"),
    "Región sa nepodarilo zmazať!":
        ("The region could not be deleted!",
         "Die Region konnte nicht gelöscht werden!"),
    "Pridať sviatok":
        ("Add holiday",
         "Feiertag hinzufügen"),
    "Regióny..":
        ("Regions..",
         "Regionen.."),
    "Spravovať regióny":
        ("Manage regions",
         "Regionen verwalten"),
    "Upraviť sviatok":
        ("Edit holiday",
         "Feiertag bearbeiten"),
    "RESET":
        ("RESET",
         "RESET"),
    "Vrátiť nastavenia základných prerušení do pôvodného stavu (výrobné nastavenia)":
        ("Return the settings of the basic interruptions to their original state (factory settings)",
         "Einstellungen der Grundunterbrechungen auf den Ausgangszustand zurücksetzen (Werkseinstellungen)"),
    "Kopírovať":
        ("Copy",
         "Kopieren"),
    "Pridať prerušenie":
        ("Add interruption",
         "Unterbrechung hinzufügen"),
    "QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }":
        ("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }",
         "QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"),
    "   Nastavené dodatočné spracovanie   ":
        ("   Post-processing set   ",
         "   Nachbearbeitung eingestellt   "),
    "Na tomto prerušení je zadané dodatočné spracovanie pohotovosti":
        ("Post-processing of standby is set on this interruption",
         "Für diese Unterbrechung ist eine Nachbearbeitung der Bereitschaft eingestellt"),
    "background-color: #ffaa00;":
        ("background-color: #ffaa00;",
         "background-color: #ffaa00;"),
    "<html><head/><body><p>Ak dĺžka časových úsekov (sumárne za deň) prekročí stanovený limit, deň bude označený na kontrolu.</p><p>Nulová hodnota znamená bez limitu.</p></body></html>":
        ("<html><head/><body><p>If the length of the periods (summed per day) exceeds the set limit, the day is marked for checking.</p><p>Zero means no limit.</p></body></html>",
         "<html><head/><body><p>Überschreitet die Länge der Zeitabschnitte (pro Tag summiert) das festgelegte Limit, wird der Tag zur Prüfung markiert.</p><p>Null bedeutet kein Limit.</p></body></html>"),
    "typ: ":
        ("type: ",
         "Typ: "),
    "dĺžka: ":
        ("length: ",
         "Länge: "),
    "0":
        ("0",
         "0"),
    "podľa denného fondu (ignorovať referenčný)":
        ("by the daily fund (ignore the reference fund)",
         "nach dem Tagessoll (Referenzsoll ignorieren)"),
    "Kopírovať prerušenie":
        ("Copy interruption",
         "Unterbrechung kopieren"),
    "Reset základných prerušení":
        ("Reset basic interruptions",
         "Grundunterbrechungen zurücksetzen"),
    "Naozaj si prajete vrátiť nastavenia základných prerušení do pôvodného stavu?\n\nTáto operácia je nevratná!\nPo vykonaní tejto operácie bude prepočítaná dochádzka všetkých zamestnancov.":
        ("Do you really want to return the settings of the basic interruptions to their original state?\n\nThis cannot be undone!\nAfterwards the attendance of all employees will be recalculated.",
         "Möchten Sie die Einstellungen der Grundunterbrechungen wirklich auf den Ausgangszustand zurücksetzen?\n\nDieser Vorgang kann nicht rückgängig gemacht werden!\nDanach wird die Anwesenheit aller Mitarbeiter neu berechnet."),
    "Základné prerušenia boli vrátené do predvolených nastavení":
        ("The basic interruptions were returned to the default settings",
         "Die Grundunterbrechungen wurden auf die Standardeinstellungen zurückgesetzt"),
    "Reset prerušení do predvolených nastavení zlyhal!":
        ("Resetting the interruptions to the default settings failed!",
         "Das Zurücksetzen der Unterbrechungen auf die Standardeinstellungen ist fehlgeschlagen!"),
    "Typ dňa:":
        ("Day type:",
         "Tagesart:"),
    "Čas vypočítaného prerušenia je:":
        ("The time of the calculated interruption is:",
         "Die Zeit der berechneten Unterbrechung ist:"),
    "Vykonať zmenu":
        ("Make the change",
         "Änderung durchführen"),
    "Uznať:":
        ("Approve:",
         "Anerkennen:"),
    "voľno":
        ("day off",
         "frei"),
    "pracovný deň":
        ("working day",
         "Arbeitstag"),
    "pevnú dĺžku":
        ("fixed length",
         "feste Länge"),
    "a pokračovať prerušením":
        ("and continue with the interruption",
         "und mit der Unterbrechung fortsetzen"),
    "Čas %1 je:":
        ("Time %1 is:",
         "Zeit %1 ist:"),
    "Dátum":
        ("Date",
         "Datum"),
    "Medzinárodný názov":
        ("International name",
         "Internationaler Name"),
    "Skratka":
        ("Abbreviation",
         "Kürzel"),
    "Predvolené prerušenia krajiny „%1“ nie sú k dispozícii.":
        ("The default interruptions of the country “%1” are not available.",
         "Die Standardunterbrechungen des Landes „%1“ sind nicht verfügbar."),
    "Niektoré základné prerušenia sa nepodarilo obnoviť.":
        ("Some basic interruptions could not be restored.",
         "Einige Grundunterbrechungen konnten nicht wiederhergestellt werden."),
    "Skratku %1 už používa iné prerušenie. Zmeňte ju a opakujte reset.":
        ("The abbreviation %1 is already used by another interruption. Change it and repeat the reset.",
         "Das Kürzel %1 wird bereits von einer anderen Unterbrechung verwendet. Ändern Sie es und wiederholen Sie das Zurücksetzen."),
    "Nepodarilo sa zapísať zmeny pre terminály.":
        ("The changes for the terminals could not be written.",
         "Die Änderungen für die Terminals konnten nicht geschrieben werden."),
    "vypočítaného prerušenia":
        ("of the calculated interruption",
         "der berechneten Unterbrechung"),
    "prístupu":
        ("of the access",
         "des Zutritts"),
    "fixný čas":
        ("fixed time",
         "feste Zeit"),
    "pevná dĺžka":
        ("fixed length",
         "feste Länge"),
    "Čas začiatku, aj konca vypočítaného prerušenia môže byť v tolerancii +- 1 hod.":
        ("Both the start and the end time of the calculated interruption may be within a tolerance of +- 1 hour.",
         "Beginn- und Endzeit der berechneten Unterbrechung dürfen in einer Toleranz von +- 1 Std. liegen."),
    "Pravidlo sa aktivuje pri prístupe typu odchod v nastavenom časovom intervale od-do":
        ("The rule is activated by an access of the departure type within the set time interval from-to",
         "Die Regel wird durch einen Zutritt vom Typ Gehen im eingestellten Zeitintervall von-bis ausgelöst"),
}
