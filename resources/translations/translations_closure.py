"""English and German texts of tarvo/closure: Slovak source -> (English, German)."""

T = {
    "Neprítomnosť po dňoch %1":
        ("Absence by days %1",
         "Abwesenheit nach Tagen %1"),
    "dátum":
        ("date",
         "Datum"),
    "dôvod neprítomnosti":
        ("reason for absence",
         "Abwesenheitsgrund"),
    "počet hodín":
        ("number of hours",
         "Anzahl der Stunden"),
    "Stav %1":
        ("State %1",
         "Stand %1"),
    "Odpracovaná":
        ("Worked",
         "Gearbeitet"),
    "Neodpracovaná":
        ("Not worked",
         "Nicht gearbeitet"),
    "A":
        ("A",
         "A"),
    "Počet neodpracovaných dní":
        ("Number of days not worked",
         "Anzahl nicht gearbeiteter Tage"),
    "Počet neodpracovaných hodín":
        ("Number of hours not worked",
         "Anzahl nicht gearbeiteter Stunden"),
    "Počet neod. dní":
        ("Days not worked",
         "Nicht gearb. Tage"),
    "Počet neod. hodín":
        ("Hours not worked",
         "Nicht gearb. Stunden"),
    "Tarvo - Evidencia dochádzky":
        ("Tarvo - Attendance record",
         "Tarvo - Anwesenheitsnachweis"),
    "Prepl. nadčas":
        ("Overtime paid",
         "Ausbez. Überstunden"),
    "Počet nadčas hodín":
        ("Overtime hours",
         "Überstunden"),
    "Odprac. hod. CELKOM":
        ("Worked hrs TOTAL",
         "Gearb. Std. GESAMT"),
    "Ref. fond":
        ("Ref. fund",
         "Ref.-Soll"),
    "Referenčný mesačný fond":
        ("Reference monthly fund",
         "Monatliches Referenzsoll"),
    "Pracovný fond":
        ("Working fund",
         "Arbeitssoll"),
    "Naplánovaný / vypočítaný mesačný fond":
        ("Planned / calculated monthly fund",
         "Geplantes / berechnetes Monatssoll"),
    "Odpracované":
        ("Worked",
         "Gearbeitet"),
    "Stav dochádzky":
        ("Attendance state",
         "Anwesenheitsstatus"),
    "Zmenil":
        ("Changed by",
         "Geändert von"),
    "Kto naposledy zmenil stav, alebo vynuloval saldo":
        ("Who last changed the state or reset the balance",
         "Wer zuletzt den Status geändert oder den Saldo genullt hat"),
    "Posledná zmena":
        ("Last change",
         "Letzte Änderung"),
    "otvorené":
        ("open",
         "offen"),
    "skontrolované":
        ("checked",
         "geprüft"),
    "schválené":
        ("approved",
         "genehmigt"),
    "zamknuté":
        ("locked",
         "gesperrt"),
    "blokovaná":
        ("blocked",
         "blockiert"),
    "neuzavreté dni (%1)":
        ("unclosed days (%1)",
         "nicht abgeschlossene Tage (%1)"),
    "záporné saldo":
        ("negative balance",
         "negativer Saldo"),
    "prekročený fond o %1":
        ("fund exceeded by %1",
         "Soll um %1 überschritten"),
    "odporúčaná kontrola (%1)":
        ("recommended check (%1)",
         "empfohlene Prüfung (%1)"),
    "prekročený limit":
        ("limit exceeded",
         "Limit überschritten"),
    "Dochádzku nieje možné otvoriť u tých zamestnancov, ktorí majú zamknutú dochádzku v nasledujúcich mesiacoch (%1).\n\nDochádzku je potrebné otvárať postupne od posledného uzavretého mesiaca.":
        ("The attendance cannot be opened for employees whose attendance is locked in later months (%1).\n\nThe attendance must be opened step by step from the last closed month.",
         "Die Anwesenheit kann bei Mitarbeitern, deren Anwesenheit in späteren Monaten gesperrt ist, nicht geöffnet werden (%1).\n\nDie Anwesenheit muss schrittweise ab dem letzten abgeschlossenen Monat geöffnet werden."),
    "Označeným zamestnancom nie je možné stav dochádzky zmeniť na %1!":
        ("The attendance state of the selected employees cannot be changed to %1!",
         "Der Anwesenheitsstatus der markierten Mitarbeiter kann nicht auf %1 geändert werden!"),
    "Označeným zamestnancom (%1) bude stav dochádzky zmenený na %2, naozaj si to prajete?":
        ("The attendance state of the selected employees (%1) will be changed to %2; do you really want this?",
         "Der Anwesenheitsstatus der markierten Mitarbeiter (%1) wird auf %2 geändert; möchten Sie das wirklich?"),
    "Zmena stavu dochádzky na %1 nieje možná u zamestnancov (neprepočítaná dochádzka):\n%2":
        ("The attendance state cannot be changed to %1 for these employees (attendance not recalculated):\n%2",
         "Der Anwesenheitsstatus kann bei diesen Mitarbeitern nicht auf %1 geändert werden (Anwesenheit nicht neu berechnet):\n%2"),
    "Všetky staršie mesiace, ktoré neboli doteraz uzavreté sú zablokované voči úpravám.":
        ("All earlier months that have not been closed so far are blocked against changes.",
         "Alle früheren Monate, die bisher nicht abgeschlossen wurden, sind für Änderungen blockiert."),
    "Pri zmene stavu dochádzky na %1 sa vyskytol problém (počet ovplyvnených riadkov v databáze je %2/%3)!":
        ("A problem occurred while changing the attendance state to %1 (rows affected in the database: %2/%3)!",
         "Beim Ändern des Anwesenheitsstatus auf %1 ist ein Problem aufgetreten (betroffene Zeilen in der Datenbank: %2/%3)!"),
    "Pri zmene stavu dochádzky na %1 sa vyskytol problém!":
        ("A problem occurred while changing the attendance state to %1!",
         "Beim Ändern des Anwesenheitsstatus auf %1 ist ein Problem aufgetreten!"),
    "blokované":
        ("blocked",
         "blockiert"),
    "Nastavenie tlače a exportu":
        ("Print and export settings",
         "Druck- und Exporteinstellungen"),
    "Nastavenie tlače a exportu evidencie":
        ("Print and export settings of the record",
         "Druck- und Exporteinstellungen des Nachweises"),
    "  Výber prerušení pre sekciu \"Počet neodpracovaných dní\"  ":
        ("  Choice of interruptions for the section \"Number of days not worked\"  ",
         "  Auswahl der Unterbrechungen für den Abschnitt \"Anzahl nicht gearbeiteter Tage\"  "),
    "S (Sviatok)":
        ("S (holiday)",
         "S (Feiertag)"),
    "background-color: rgb(207, 207, 207);":
        ("background-color: rgb(207, 207, 207);",
         "background-color: rgb(207, 207, 207);"),
    "A (Absencia)":
        ("A (absence)",
         "A (Abwesenheit)"),
    "<p>Vybraných prerušení do exportu musí byť 6. Je možné ich zameniť za požadované.</p>":
        ("<p>Exactly 6 interruptions must be chosen for the export. They can be replaced by the ones required.</p>",
         "<p>Für den Export müssen genau 6 Unterbrechungen ausgewählt sein. Sie können gegen die gewünschten ausgetauscht werden.</p>"),
    "  Ďalšie nastavenia  ":
        ("  Further settings  ",
         "  Weitere Einstellungen  "),
    "Zobrazovať \"A\" pri absencii":
        ("Show \"A\" for an absence",
         "Bei Abwesenheit \"A\" anzeigen"),
    "Len odpracované bez prerušení":
        ("Only worked time without interruptions",
         "Nur Arbeitszeit ohne Unterbrechungen"),
    "Formát času":
        ("Time format",
         "Zeitformat"),
    "hh:mm (napr. 08:30)":
        ("hh:mm (e.g. 08:30)",
         "hh:mm (z. B. 08:30)"),
    "dekadicky (napr. 8.5)":
        ("decimal (e.g. 8.5)",
         "dezimal (z. B. 8.5)"),
    "Prepočet na dni ":
        ("Conversion to days ",
         "Umrechnung in Tage "),
    "použiť denný fond:":
        ("use the daily fund:",
         "Tagessoll verwenden:"),
    "07:30":
        ("07:30",
         "07:30"),
    "Sviatky vždy v dňoch":
        ("Holidays always in days",
         "Feiertage immer in Tagen"),
    "<p>Ak nie je povolené &quot;použiť denný fond&quot;, nebude možné prepočítať sviatky na hodiny.  Táto voľba vynúti výpis sviatkov v dňoch </p>":
        ("<p>If &quot;use the daily fund&quot; is not allowed, holidays cannot be converted to hours.  This option forces holidays to be listed in days </p>",
         "<p>Ist &quot;Tagessoll verwenden&quot; nicht erlaubt, können Feiertage nicht in Stunden umgerechnet werden.  Diese Option erzwingt die Ausgabe der Feiertage in Tagen </p>"),
    "Počet neodp. dní  (stl. AL až AT)":
        ("Days not worked  (col. AL to AT)",
         "Nicht gearb. Tage  (Sp. AL bis AT)"),
    "v dňoch":
        ("in days",
         "in Tagen"),
    "v hodinách":
        ("in hours",
         "in Stunden"),
    "(Ovplyvňuje XLS aj tlač)":
        ("(Affects both XLS and print)",
         "(Wirkt auf XLS und Druck)"),
    "Nezobrazovať prerušenia \"Obed\"":
        ("Do not show \"Lunch\" interruptions",
         "Unterbrechungen \"Mittag\" nicht anzeigen"),
    "XLS špeciálne voľby":
        ("XLS special options",
         "XLS-Sonderoptionen"),
    "Rozdeliť odpracované a nadčasy":
        ("Split worked time and overtime",
         "Arbeitszeit und Überstunden trennen"),
    "Exportovať preplatené nadčasy":
        ("Export paid overtime",
         "Ausbezahlte Überstunden exportieren"),
    "<p><span style=\"color:#aa0000;\">Závislé na povolenej </span><span style=\"color:#aa0000; font-weight:600;\">Rozšírenej správe nadčasov</span><span style=\"color:#aa0000;\">. </span><span style=\"font-size:7pt; font-style:italic;\">(Menu-&gt;Nastavenia-&gt;Program-&gt;Rozšírená správa nadčasov)</span></p><p><span style=\"font-size:7pt; font-style:italic;\">Zobrazí pri dňoch prepl. nadčasy &quot;</span><span style=\"font-size:7pt; font-style:italic; font-weight:600;\">NCAS</span><span style=\"font-size:7pt; font-style:italic;\">&quot; a súčet v stĺpci &quot;Prepl. nadčas&quot;, namiesto stĺpca Saldo.</span></p>":
        ("<p><span style=\"color:#aa0000;\">Depends on the enabled </span><span style=\"color:#aa0000; font-weight:600;\">Extended overtime management</span><span style=\"color:#aa0000;\">. </span><span style=\"font-size:7pt; font-style:italic;\">(Menu-&gt;Settings-&gt;Program-&gt;Extended overtime management)</span></p><p><span style=\"font-size:7pt; font-style:italic;\">Shows paid overtime &quot;</span><span style=\"font-size:7pt; font-style:italic; font-weight:600;\">NCAS</span><span style=\"font-size:7pt; font-style:italic;\">&quot; at the days and the sum in the column &quot;Overtime paid&quot; instead of the Balance column.</span></p>",
         "<p><span style=\"color:#aa0000;\">Abhängig von der aktivierten </span><span style=\"color:#aa0000; font-weight:600;\">Erweiterten Überstundenverwaltung</span><span style=\"color:#aa0000;\">. </span><span style=\"font-size:7pt; font-style:italic;\">(Menü-&gt;Einstellungen-&gt;Programm-&gt;Erweiterte Überstundenverwaltung)</span></p><p><span style=\"font-size:7pt; font-style:italic;\">Zeigt an den Tagen ausbezahlte Überstunden &quot;</span><span style=\"font-size:7pt; font-style:italic; font-weight:600;\">NCAS</span><span style=\"font-size:7pt; font-style:italic;\">&quot; und die Summe in der Spalte &quot;Ausbez. Überstunden&quot; statt der Spalte Saldo.</span></p>"),
    "Nastavenie sumáru podľa prerušení":
        ("Interruption summary settings",
         "Einstellungen der Unterbrechungssumme"),
    "Nastavenie sumáru prerušení":
        ("Interruption summary settings",
         "Einstellungen der Unterbrechungssumme"),
    "  Výber prerušení ":
        ("  Choice of interruptions ",
         "  Auswahl der Unterbrechungen "),
    "Exportovať aj odpracovaný čas":
        ("Export the worked time as well",
         "Auch die Arbeitszeit exportieren"),
    "<html><head/><body><p>Dvojklik na prerušenie v tabuľke &quot;Nepriradené&quot; alebo tlačidlo <span style=\" font-weight:600;\">&quot;-&gt;&quot;</span> pridá vybrané prerušenie medzi &quot;Priradené&quot;. Dvojklik alebo tlačidlo <span style=\" font-weight:600;\">&quot;&lt;-&quot;</span> v tabuľke &quot;Priradené&quot; vybrané  prerušenie zmaže.</p></body></html>":
        ("<html><head/><body><p>A double click on an interruption in the table &quot;Not assigned&quot; or the button <span style=\" font-weight:600;\">&quot;-&gt;&quot;</span> adds the chosen interruption to &quot;Assigned&quot;. A double click or the button <span style=\" font-weight:600;\">&quot;&lt;-&quot;</span> in the table &quot;Assigned&quot; removes the chosen  interruption.</p></body></html>",
         "<html><head/><body><p>Ein Doppelklick auf eine Unterbrechung in der Tabelle &quot;Nicht zugeordnet&quot; oder die Schaltfläche <span style=\" font-weight:600;\">&quot;-&gt;&quot;</span> fügt die gewählte Unterbrechung zu &quot;Zugeordnet&quot; hinzu. Ein Doppelklick oder die Schaltfläche <span style=\" font-weight:600;\">&quot;&lt;-&quot;</span> in der Tabelle &quot;Zugeordnet&quot; entfernt die gewählte  Unterbrechung.</p></body></html>"),
    "Nastavenie sumárneho reportu mzdových nárokov":
        ("Settings of the wage claims summary report",
         "Einstellungen des Summenberichts der Lohnansprüche"),
    "  Výber prerušení  pre  Prehľad čas. a mzd. zložiek":
        ("  Choice of interruptions  for the Overview of time and wage components",
         "  Auswahl der Unterbrechungen  für die Übersicht der Zeit- und Lohnbestandteile"),
    "<html><head/><body><p>Dvojklik na prerušenie v tabuľke &quot;Nepriradené&quot; alebo tlačidlo &quot;-&gt;&quot; pridá vybrané  prerušenie medzi &quot;Priradené&quot;. </p><p>Dvojklik alebo tlačidlo &quot;&lt;-&quot; v tabuľke &quot;Priradené&quot;  vybrané prerušenie zmaže.</p><p> Uloženie prázdnej tabuľky &quot;Priradené&quot; obnoví default výber prerušení (potrebné znovu uložiť).</p></body></html>":
        ("<html><head/><body><p>A double click on an interruption in the table &quot;Not assigned&quot; or the button &quot;-&gt;&quot; adds the chosen  interruption to &quot;Assigned&quot;. </p><p>A double click or the button &quot;&lt;-&quot; in the table &quot;Assigned&quot;  removes the chosen interruption.</p><p> Saving an empty &quot;Assigned&quot; table restores the default choice of interruptions (it must be saved again).</p></body></html>",
         "<html><head/><body><p>Ein Doppelklick auf eine Unterbrechung in der Tabelle &quot;Nicht zugeordnet&quot; oder die Schaltfläche &quot;-&gt;&quot; fügt die gewählte  Unterbrechung zu &quot;Zugeordnet&quot; hinzu. </p><p>Ein Doppelklick oder die Schaltfläche &quot;&lt;-&quot; in der Tabelle &quot;Zugeordnet&quot;  entfernt die gewählte Unterbrechung.</p><p> Das Speichern einer leeren Tabelle &quot;Zugeordnet&quot; stellt die Standardauswahl der Unterbrechungen wieder her (muss erneut gespeichert werden).</p></body></html>"),
    "Všeobecné nastavenia":
        ("General settings",
         "Allgemeine Einstellungen"),
    "Priečinok pre uloženie XLS reportu":
        ("Folder for saving the XLS report",
         "Ordner zum Speichern des XLS-Berichts"),
    "Sumarizovať podľa:":
        ("Summarise by:",
         "Zusammenfassen nach:"),
    "Stredísk":
        ("Cost centres",
         "Kostenstellen"),
    "Nadradenej skupiny":
        ("Parent group",
         "Übergeordneter Gruppe"),
    "ID pluginu Lumera pre TPP":
        ("Lumera plug-in ID for TPP",
         "Lumera-Plug-in-ID für TPP"),
    "<html><head/><body><p>ID z Nastavenia -&gt; Exporty do PaM</p></body></html>":
        ("<html><head/><body><p>ID from Settings -&gt; Exports to PaM</p></body></html>",
         "<html><head/><body><p>ID aus Einstellungen -&gt; Exporte nach PaM</p></body></html>"),
    "ID pluginu Lumera pre DPČ...":
        ("Lumera plug-in ID for DPČ...",
         "Lumera-Plug-in-ID für DPČ..."),
    "ID prerušenia DPČ":
        ("DPČ interruption ID",
         "Unterbrechungs-ID DPČ"),
    "<html><head/><body><p>Číslo riadku v tabuľke &quot;Nepriradené&quot; vľavo</p></body></html>":
        ("<html><head/><body><p>Row number in the table &quot;Not assigned&quot; on the left</p></body></html>",
         "<html><head/><body><p>Zeilennummer in der Tabelle &quot;Nicht zugeordnet&quot; links</p></body></html>"),
    "ID prerušenia DBPš":
        ("DBPš interruption ID",
         "Unterbrechungs-ID DBPš"),
    "ID prerušenia DoVP":
        ("DoVP interruption ID",
         "Unterbrechungs-ID DoVP"),
    "Formát údajov:":
        ("Data format:",
         "Datenformat:"),
    "Ako čas (hh:mm)":
        ("As time (hh:mm)",
         "Als Zeit (hh:mm)"),
    "Dekadicky (napr. 7.5)":
        ("Decimal (e.g. 7.5)",
         "Dezimal (z. B. 7.5)"),
    "Tarvo - Výkaz MN":
        ("Tarvo - Wage claims statement",
         "Tarvo - Nachweis der Lohnansprüche"),
    "Invertovať filtrer zaradenia (všetko okrem vybraného)":
        ("Invert the position filter (everything except the chosen one)",
         "Positionsfilter umkehren (alles außer der Auswahl)"),
    "invertovať":
        ("invert",
         "umkehren"),
    "stav":
        ("state",
         "Status"),
    "Filter podľa stavu":
        ("Filter by state",
         "Nach Status filtern"),
    "len otvorené":
        ("open only",
         "nur offene"),
    "len skontrolované":
        ("checked only",
         "nur geprüfte"),
    "len schválené":
        ("approved only",
         "nur genehmigte"),
    "len zamknuté":
        ("locked only",
         "nur gesperrte"),
    "uzavreté (iné ako otvorené)":
        ("closed (other than open)",
         "abgeschlossen (nicht offen)"),
    "otvorená":
        ("open",
         "offen"),
    "skontrolovaná":
        ("checked",
         "geprüft"),
    "schválená":
        ("approved",
         "genehmigt"),
    "zamknutá":
        ("locked",
         "gesperrt"),
    "označiť ako skontrolované":
        ("mark as checked",
         "als geprüft markieren"),
    "uzavrieť dochádzku":
        ("close attendance",
         "Anwesenheit abschließen"),
    "otvoriť dochádzku":
        ("open attendance",
         "Anwesenheit öffnen"),
    "vynulovať saldo":
        ("reset balance",
         "Saldo nullen"),
    "tlač dochádzkových listov":
        ("print attendance sheets",
         "Anwesenheitsblätter drucken"),
    "Limit rozdielu ( + / - )":
        ("Difference limit ( + / - )",
         "Differenzlimit ( + / - )"),
    "HH:MM":
        ("HH:MM",
         "HH:MM"),
    "Ak je rozdiel viac ako nastavená hodnota (nadčas), alebo je záporná hodnota (absencia) viac ako nastavený limit, tak sa zvýrazní riadok fialovou farbou":
        ("If the difference is more than the set value (overtime), or a negative value (absence) is more than the set limit, the row is highlighted in purple",
         "Ist die Differenz größer als der eingestellte Wert (Überstunden) oder ein negativer Wert (Abwesenheit) größer als das eingestellte Limit, wird die Zeile violett hervorgehoben"),
    "export do PaM":
        ("export to PaM",
         "Export nach PaM"),
    "tlač stravných jednotiek":
        ("print meal units",
         "Verpflegungseinheiten drucken"),
    "špeciálne zostavy":
        ("special reports",
         "Sonderberichte"),
    "sumárny report MN":
        ("wage claims summary report",
         "Summenbericht Lohnansprüche"),
    "Sumárny report mzdových nárokov za stredisko, alebo nadradenú skupinu":
        ("Summary report of wage claims for a cost centre or a parent group",
         "Summenbericht der Lohnansprüche für eine Kostenstelle oder eine übergeordnete Gruppe"),
    "Nastavenia sumárneho reportu mzdových nárokov":
        ("Settings of the wage claims summary report",
         "Einstellungen des Summenberichts der Lohnansprüche"),
    "sumár prerušení":
        ("interruption summary",
         "Unterbrechungssumme"),
    "evidencia dochádzky":
        ("attendance record",
         "Anwesenheitsnachweis"),
    "do XLS":
        ("to XLS",
         "als XLS"),
    "Mesačný prehľad dochádzky - dochádzková karta":
        ("Monthly attendance overview - attendance card",
         "Monatliche Anwesenheitsübersicht - Anwesenheitskarte"),
    "Celkom odpracované":
        ("Total worked",
         "Gesamt gearbeitet"),
    "Práca":
        ("Work",
         "Arbeit"),
    "Prenášané saldo":
        ("Balance carried over",
         "Übertragener Saldo"),
    "Stravných lístkov":
        ("Meal vouchers",
         "Essensgutscheine"),
    "Týždenný fond":
        ("Weekly fund",
         "Wochensoll"),
    "Mesačný fond":
        ("Monthly fund",
         "Monatssoll"),
    "Nadriadený":
        ("Superior",
         "Vorgesetzter"),
    "Vytlačené":
        ("Printed",
         "Gedruckt"),
    "Strana":
        ("Page",
         "Seite"),
    "Referenčný týždenný fond":
        ("Reference weekly fund",
         "Wöchentliches Referenzsoll"),
    "Plánované saldo":
        ("Planned balance",
         "Geplanter Saldo"),
    "Pracovných dní":
        ("Working days",
         "Arbeitstage"),
    "Sviatkov":
        ("Holidays",
         "Feiertage"),
    "Zm.":
        ("Sh.",
         "Sch."),
    "Neuzavreté dni / záporné saldo":
        ("Unclosed days / negative balance",
         "Nicht abgeschlossene Tage / negativer Saldo"),
    "Neuzavreté dni":
        ("Unclosed days",
         "Nicht abgeschlossene Tage"),
    "Prekročený limit":
        ("Limit exceeded",
         "Limit überschritten"),
    "01 - Neprítomnosť zamestnancov po dňoch (XLS/XLSX)":
        ("01 - Employee absence by days (XLS/XLSX)",
         "01 - Abwesenheit der Mitarbeiter nach Tagen (XLS/XLSX)"),
    "02 - Výkaz mzdových nárokov (XLS/XLSX) - za zamestnanca":
        ("02 - Wage claims statement (XLS/XLSX) - per employee",
         "02 - Nachweis der Lohnansprüche (XLS/XLSX) - je Mitarbeiter"),
    "03 - Výkaz mzdových nárokov (XLS/XLSX) - za stredisko":
        ("03 - Wage claims statement (XLS/XLSX) - per cost centre",
         "03 - Nachweis der Lohnansprüche (XLS/XLSX) - je Kostenstelle"),
    "04 - Denný report dochádzky (XLS/XLSX)":
        ("04 - Daily attendance report (XLS/XLSX)",
         "04 - Täglicher Anwesenheitsbericht (XLS/XLSX)"),
    "05 - Denný report dochádzky 2 mes. (XLS/XLSX)":
        ("05 - Daily attendance report 2 months (XLS/XLSX)",
         "05 - Täglicher Anwesenheitsbericht 2 Monate (XLS/XLSX)"),
    "06 - Ročný report odpracovaných hodín (XLS/XLSX)":
        ("06 - Yearly report of worked hours (XLS/XLSX)",
         "06 - Jahresbericht der Arbeitsstunden (XLS/XLSX)"),
    "07 - Ročný report nadčasov (XLS/XLSX)":
        ("07 - Yearly overtime report (XLS/XLSX)",
         "07 - Jahresbericht der Überstunden (XLS/XLSX)"),
    "08 - Mesačný report nadčasov (XLS/XLSX)":
        ("08 - Monthly overtime report (XLS/XLSX)",
         "08 - Monatsbericht der Überstunden (XLS/XLSX)"),
    "09 - Denný report nadčasov (XLS/XLSX)":
        ("09 - Daily overtime report (XLS/XLSX)",
         "09 - Täglicher Überstundenbericht (XLS/XLSX)"),
    "10 - Denný report nadčasov (PDF)":
        ("10 - Daily overtime report (PDF)",
         "10 - Täglicher Überstundenbericht (PDF)"),
    "11 - Mesačný report dochádzky (XLS/XLSX)":
        ("11 - Monthly attendance report (XLS/XLSX)",
         "11 - Monatlicher Anwesenheitsbericht (XLS/XLSX)"),
    "12 - Mesačný report KPČ (XLS/XLSX)":
        ("12 - Monthly WTA report (XLS/XLSX)",
         "12 - Monatlicher AZK-Bericht (XLS/XLSX)"),
    "13 - Export pre mzdy (XLS/XLSX)":
        ("13 - Export for payroll (XLS/XLSX)",
         "13 - Export für die Lohnabrechnung (XLS/XLSX)"),
    "14 - Txt Sumár (TXT)":
        ("14 - Txt summary (TXT)",
         "14 - Txt-Zusammenfassung (TXT)"),
    "Na túto operáciu nemáte oprávnenie.":
        ("You are not allowed to do this.",
         "Für diesen Vorgang haben Sie keine Berechtigung."),
    "Tarvo - %1":
        ("Tarvo - %1",
         "Tarvo - %1"),
    "Označeným zamestnancom nie je možné vynulovať saldo!":
        ("The balance of the selected employees cannot be reset!",
         "Der Saldo der markierten Mitarbeiter kann nicht genullt werden!"),
    "Naozaj si prajete vynulovať saldo zamestnancovi %1?":
        ("Do you really want to reset the balance of employee %1?",
         "Möchten Sie den Saldo des Mitarbeiters %1 wirklich nullen?"),
    "Naozaj si prajete vynulovať saldo %1 zamestnancom?\n\n%2":
        ("Do you really want to reset the balance of %1 employees?\n\n%2",
         "Möchten Sie den Saldo von %1 Mitarbeitern wirklich nullen?\n\n%2"),
    "Naozaj si prajete vynulovať saldo %1 zamestnancom?":
        ("Do you really want to reset the balance of %1 employees?",
         "Möchten Sie den Saldo von %1 Mitarbeitern wirklich nullen?"),
    "Prepočítanie mesačných výsledkov zlyhalo!":
        ("Recalculating the monthly results failed!",
         "Die Neuberechnung der Monatsergebnisse ist fehlgeschlagen!"),
    "Táto funkcia nie je v tejto verzii dostupná.":
        ("This function is not available in this version.",
         "Diese Funktion ist in dieser Version nicht verfügbar."),
    "Sumár prerušení":
        ("Interruption summary",
         "Unterbrechungssumme"),
    "Sumárny report MN":
        ("Wage claims summary report",
         "Summenbericht Lohnansprüche"),
    "Tlač":
        ("Print",
         "Druck"),
    "Interná chyba!":
        ("Internal error!",
         "Interner Fehler!"),
    "Export do PaM":
        ("Export to PaM",
         "Export nach PaM"),
    "%1 - zadajte názov súboru pre export":
        ("%1 - enter the file name for the export",
         "%1 - Dateinamen für den Export eingeben"),
    "XLS (*.xls *.xlsx);;Všetky súbory (*)":
        ("XLS (*.xls *.xlsx);;All files (*)",
         "XLS (*.xls *.xlsx);;Alle Dateien (*)"),
    "Neplatné meno súboru!":
        ("Invalid file name!",
         "Ungültiger Dateiname!"),
    "Načítanie údajov z databázy zlyhalo!":
        ("Loading data from the database failed!",
         "Das Laden der Daten aus der Datenbank ist fehlgeschlagen!"),
    "Export '%1' zlyhal! \nSkontrolujte, či súbor '%2' nie je používaný inou aplikáciou.":
        ("The export '%1' failed! \nCheck that the file '%2' is not used by another application.",
         "Der Export '%1' ist fehlgeschlagen! \nPrüfen Sie, ob die Datei '%2' von einer anderen Anwendung verwendet wird."),
    "Export '%1' prebehol úspešne, vyexportovaných záznamov: %2. \n ":
        ("The export '%1' was successful, records exported: %2. \n ",
         "Der Export '%1' war erfolgreich, exportierte Einträge: %2. \n "),
    "Tarvo - Export mesačného sumáru":
        ("Tarvo - Monthly summary export",
         "Tarvo - Export der Monatszusammenfassung"),
    "Export mesačného sumáru prebehol úspešne. \n%1":
        ("The monthly summary export was successful. \n%1",
         "Der Export der Monatszusammenfassung war erfolgreich. \n%1"),
    "Exportovať zostavu do súboru XLS/XLSX":
        ("Export the report to an XLS/XLSX file",
         "Bericht in eine XLS/XLSX-Datei exportieren"),
    "Vytlačiť zostavu do súboru":
        ("Print the report to a file",
         "Bericht in eine Datei drucken"),
    "PDF (*.pdf);;Všetky súbory (*)":
        ("PDF (*.pdf);;All files (*)",
         "PDF (*.pdf);;Alle Dateien (*)"),
    "Pripravujem data pre tlačovú zostavu..":
        ("Preparing data for the print report..",
         "Daten für den Druckbericht werden vorbereitet.."),
    "Vytváram tlačovú zostavu..":
        ("Creating the print report..",
         "Druckbericht wird erstellt.."),
    "Zobrazujem tlačovú zostavu..":
        ("Showing the print report..",
         "Druckbericht wird angezeigt.."),
    "Vytvorenie tlačovej zostavy zlyhalo!":
        ("Creating the print report failed!",
         "Das Erstellen des Druckberichts ist fehlgeschlagen!"),
    "Tarvo - Export stravných jednotiek":
        ("Tarvo - Meal units export",
         "Tarvo - Export der Verpflegungseinheiten"),
    "Export stravných jednotiek prebehol úspešne. \n%1":
        ("The meal units export was successful. \n%1",
         "Der Export der Verpflegungseinheiten war erfolgreich. \n%1"),
    "Vytlačiť zostavy do súboru":
        ("Print the reports to a file",
         "Berichte in eine Datei drucken"),
    "Vytváram tlačovú zostavu, čakajte prosím...":
        ("Creating the print report, please wait...",
         "Druckbericht wird erstellt, bitte warten..."),
    "Vytváram PDF (krok %1/2, strana %2), čakajte prosím...":
        ("Creating the PDF (step %1/2, page %2), please wait...",
         "PDF wird erstellt (Schritt %1/2, Seite %2), bitte warten..."),
    "Vytváram tlačovú zostavu (krok %1/2, strana %2), čakajte prosím..\n Po dokončení sa zobrazí náhľad.":
        ("Creating the print report (step %1/2, page %2), please wait..\n The preview is shown when it is finished.",
         "Druckbericht wird erstellt (Schritt %1/2, Seite %2), bitte warten..\n Nach Abschluss wird die Vorschau angezeigt."),
    "Maximálny počet zamestnancov pre vygenerovanie tlačovej zostavy je 1000, označte menej zamestnancov!":
        ("A print report can be generated for at most 1000 employees; select fewer employees!",
         "Ein Druckbericht kann für höchstens 1000 Mitarbeiter erzeugt werden; markieren Sie weniger Mitarbeiter!"),
    "Vytvorenie tlačovej zostavy pre viac ako 200 zamestnancov naraz môže trvať dlho a program Tarvo môže byť nestabilný pre nedostatok systémových zdrojov!\n\n\nNaozaj chcete pokračovať?":
        ("Creating a print report for more than 200 employees at once can take a long time and Tarvo may become unstable for lack of system resources!\n\n\nDo you really want to continue?",
         "Das Erstellen eines Druckberichts für mehr als 200 Mitarbeiter auf einmal kann lange dauern, und Tarvo kann wegen fehlender Systemressourcen instabil werden!\n\n\nMöchten Sie wirklich fortfahren?"),
    "Pripravujem data pre tlačovú zostavu (zamestnanec %1/%2) ...":
        ("Preparing data for the print report (employee %1/%2) ...",
         "Daten für den Druckbericht werden vorbereitet (Mitarbeiter %1/%2) ..."),
    "Vytváranie tlačovej zostavy bolo prerušené":
        ("Creating the print report was interrupted",
         "Das Erstellen des Druckberichts wurde abgebrochen"),
    "Vytváram PDF, čakajte prosím...":
        ("Creating the PDF, please wait...",
         "PDF wird erstellt, bitte warten..."),
    "Vytváram tlačovú zostavu, čakajte prosím na zobrazenie náhľadu...":
        ("Creating the print report, please wait for the preview...",
         "Druckbericht wird erstellt, bitte warten Sie auf die Vorschau..."),
    "Vygenerovanie tlačovej zostavy zlyhalo!":
        ("Generating the print report failed!",
         "Das Erzeugen des Druckberichts ist fehlgeschlagen!"),
    "Stravné jednotky za mesiac":
        ("Meal units for the month",
         "Verpflegungseinheiten für den Monat"),
    "Počet":
        ("Count",
         "Anzahl"),
    "Typ SJ":
        ("Meal unit type",
         "Art der VE"),
    "Podpis":
        ("Signature",
         "Unterschrift"),
    "Obdobie":
        ("Period",
         "Zeitraum"),
    "Mesačný sumár podľa prerušení":
        ("Monthly summary by interruptions",
         "Monatszusammenfassung nach Unterbrechungen"),
    "Spracoval":
        ("Prepared by",
         "Bearbeitet von"),
    "Schválil":
        ("Approved by",
         "Genehmigt von"),
    "Report do PDF":
        ("Report to PDF",
         "Bericht als PDF"),
    "Vytváram PDF súbory Denný report nadčasov.":
        ("Creating the PDF files Daily overtime report.",
         "PDF-Dateien Täglicher Überstundenbericht werden erstellt."),
    "Pripravujem data pre tlačovú zostavu...":
        ("Preparing data for the print report...",
         "Daten für den Druckbericht werden vorbereitet..."),
    "Pripravujem data pre tlačové zostavy...":
        ("Preparing data for the print reports...",
         "Daten für die Druckberichte werden vorbereitet..."),
    "Vytváram tlačovú zostavu %1 ...":
        ("Creating the print report %1 ...",
         "Druckbericht %1 wird erstellt ..."),
    "Vytvorenie tlačovej zostavy %1 zlyhalo! [loadReport]":
        ("Creating the print report %1 failed! [loadReport]",
         "Das Erstellen des Druckberichts %1 ist fehlgeschlagen! [loadReport]"),
    "Report %1 bol vytvorený":
        ("Report %1 was created",
         "Bericht %1 wurde erstellt"),
    "Vybrané prerušenie sa nenachádza v mesačnom prehľade zamestnanca s ID %1. Nie je možné vytvoriť report.":
        ("The chosen interruption is not in the monthly overview of the employee with ID %1. The report cannot be created.",
         "Die gewählte Unterbrechung ist in der Monatsübersicht des Mitarbeiters mit der ID %1 nicht vorhanden. Der Bericht kann nicht erstellt werden."),
    "Vybrané prerušenie sa nenachádza v mesačnom prehľade zamestnancov s ID %1. Nie je možné vytvoriť reporty.":
        ("The chosen interruption is not in the monthly overview of the employees with ID %1. The reports cannot be created.",
         "Die gewählte Unterbrechung ist in der Monatsübersicht der Mitarbeiter mit den IDs %1 nicht vorhanden. Die Berichte können nicht erstellt werden."),
    "Vytvorenie vybraných reportov prebehlo, počet súborov: %1":
        ("The chosen reports were created, number of files: %1",
         "Die gewählten Berichte wurden erstellt, Anzahl der Dateien: %1"),
    "Tarvo - Výkaz mzdových nárokov":
        ("Tarvo - Wage claims statement",
         "Tarvo - Nachweis der Lohnansprüche"),
    "Nikto nebol označený! \nOznačte prosím jedného alebo viacerích (Ctrl/Shift) pre export.":
        ("Nobody is selected! \nPlease select one or more (Ctrl/Shift) for the export.",
         "Niemand ist markiert! \nBitte markieren Sie einen oder mehrere (Strg/Umschalt) für den Export."),
    "Vybrali ste viac zamestnancov (%1), čo znamená vytvorenie zošitu XLS s počtom hárkov %1. \n\n\nNaozaj chcete pokračovať?":
        ("You chose several employees (%1), which means creating an XLS workbook with %1 sheets. \n\n\nDo you really want to continue?",
         "Sie haben mehrere Mitarbeiter gewählt (%1), d. h. es wird eine XLS-Arbeitsmappe mit %1 Blättern erstellt. \n\n\nMöchten Sie wirklich fortfahren?"),
    "Pripravujem data pre Výkaz mzdových nárokov (zamestnanec %1/%2) ...":
        ("Preparing data for the Wage claims statement (employee %1/%2) ...",
         "Daten für den Nachweis der Lohnansprüche werden vorbereitet (Mitarbeiter %1/%2) ..."),
    "Vytváram súbor XLS, počet hárkov: %1":
        ("Creating the XLS file, number of sheets: %1",
         "XLS-Datei wird erstellt, Anzahl der Blätter: %1"),
    "Súbor %1 bol vytvorený.":
        ("The file %1 was created.",
         "Die Datei %1 wurde erstellt."),
    "Zápis do súboru \"%1\" XLS zlyhal! \nSkontrolujte, či súbor nie je používaný inou aplikáciou a skúste znovu.":
        ("Writing to the XLS file \"%1\" failed! \nCheck that the file is not used by another application and try again.",
         "Das Schreiben in die XLS-Datei \"%1\" ist fehlgeschlagen! \nPrüfen Sie, ob die Datei von einer anderen Anwendung verwendet wird, und versuchen Sie es erneut."),
    "Tarvo - Export evidencie":
        ("Tarvo - Record export",
         "Tarvo - Export des Nachweises"),
    "Niektorí zamestnanci nemajú určený žiadny fond, preto nebolo možné prepočítať údaje na dni. \nV takomto prípade sú hodnoty v dňoch nulové.":
        ("Some employees have no fund set, so the data could not be converted to days. \nIn that case the values in days are zero.",
         "Einige Mitarbeiter haben kein Soll festgelegt, daher konnten die Daten nicht in Tage umgerechnet werden. \nIn diesem Fall sind die Werte in Tagen null."),
    "Export evidencie prebehol úspešne. \n%1":
        ("The record export was successful. \n%1",
         "Der Export des Nachweises war erfolgreich. \n%1"),
    "Tarvo - Sumárny report MN":
        ("Tarvo - Wage claims summary report",
         "Tarvo - Summenbericht Lohnansprüche"),
    "XLSX (*.xls *.xlsx);;Všetky súbory (*)":
        ("XLSX (*.xls *.xlsx);;All files (*)",
         "XLSX (*.xls *.xlsx);;Alle Dateien (*)"),
    "Tlač a export do PDF zatiaľ nie sú implementované. \nZvoľte prosím export do XLS. ":
        ("Printing and export to PDF are not implemented yet. \nPlease choose the export to XLS. ",
         "Druck und Export als PDF sind noch nicht implementiert. \nBitte wählen Sie den Export als XLS. "),
    "Tarvo - Výkaz MN za stredisko":
        ("Tarvo - Wage claims statement per cost centre",
         "Tarvo - Nachweis der Lohnansprüche je Kostenstelle"),
    "Tarvo  - Výkaz mzdových nárokov za stredisko":
        ("Tarvo  - Wage claims statement per cost centre",
         "Tarvo  - Nachweis der Lohnansprüche je Kostenstelle"),
    "Nie sú vytvorené žiadne strediská! \nExport nie je možné vytvoriť.":
        ("No cost centres exist! \nThe export cannot be created.",
         "Es sind keine Kostenstellen angelegt! \nDer Export kann nicht erstellt werden."),
    "Tarvo - Výkaz mzdových nárokov za stredisko":
        ("Tarvo - Wage claims statement per cost centre",
         "Tarvo - Nachweis der Lohnansprüche je Kostenstelle"),
    "Deň mesiaca":
        ("Day of the month",
         "Tag des Monats"),
    "Počet odprac. hodín":
        ("Worked hours",
         "Gearb. Stunden"),
    "Počet odprac. dní":
        ("Worked days",
         "Gearb. Tage"),
    "S":
        ("S",
         "S"),
    "- vyberte -":
        ("- choose -",
         "- auswählen -"),
    "Meno a Priezvisko":
        ("Name and surname",
         "Vor- und Nachname"),
    "Schválené nadčasy":
        ("Approved overtime",
         "Genehmigte Überstunden"),
    "Príkaz zamestnávateľa na prácu nadčas v zmysle §97 ZP":
        ("Employer's order to work overtime under Section 97 of the Labour Code",
         "Anordnung des Arbeitgebers zur Mehrarbeit gemäß §97 des Arbeitsgesetzbuchs"),
    "Schvaľovateľ":
        ("Approver",
         "Genehmigender"),
    "Nenašiel sa ani jeden exportný plugin, export nemôže pokračovať!":
        ("No export plug-in was found, the export cannot continue!",
         "Es wurde kein Export-Plug-in gefunden, der Export kann nicht fortgesetzt werden!"),
    "Export nemôže pokračovať - nenašiel sa ani jeden aktívny export!\n\nSkontrolujte definované exporty v nastaveniach (Nastavenia -> Exporty do PaM)":
        ("The export cannot continue - no active export was found!\n\nCheck the exports defined in the settings (Settings -> Exports to PaM)",
         "Der Export kann nicht fortgesetzt werden - es wurde kein aktiver Export gefunden!\n\nPrüfen Sie die definierten Exporte in den Einstellungen (Einstellungen -> Exporte nach PaM)"),
    "Plugin  '%1' nieje validný - nieje možné vykonať export!":
        ("The plug-in  '%1' is not valid - the export cannot be carried out!",
         "Das Plug-in  '%1' ist ungültig - der Export kann nicht durchgeführt werden!"),
    "Export do PaM '%1'":
        ("Export to PaM '%1'",
         "Export nach PaM '%1'"),
    "Vykonanie exportu zlyhalo!\n%1":
        ("The export failed!\n%1",
         "Der Export ist fehlgeschlagen!\n%1"),
    "Nič nebolo vyexportované!":
        ("Nothing was exported!",
         "Es wurde nichts exportiert!"),
    "Export bol úspešne dokončený.\nVyexportovaných bolo %1 záznamov":
        ("The export finished successfully.\n%1 records were exported",
         "Der Export wurde erfolgreich abgeschlossen.\nEs wurden %1 Einträge exportiert"),
    " (zamestnancov: %1)":
        (" (employees: %1)",
         " (Mitarbeiter: %1)"),
    " do súboru '%1'":
        (" to the file '%1'",
         " in die Datei '%1'"),
    "Výkaz mzdových nárokov":
        ("Wage claims statement",
         "Nachweis der Lohnansprüche"),
    "za mesiac:":
        ("for the month:",
         "für den Monat:"),
    "Pracovisko:":
        ("Workplace:",
         "Arbeitsplatz:"),
    "Priezvisko:":
        ("Surname:",
         "Nachname:"),
    "Titul:":
        ("Title:",
         "Titel:"),
    "Funkcia:":
        ("Function:",
         "Funktion:"),
    "Týždenný fond pracovnej doby:":
        ("Weekly fund of working hours:",
         "Wöchentliche Sollarbeitszeit:"),
    "Norma hodín v mesiaci:":
        ("Standard hours in the month:",
         "Sollstunden im Monat:"),
    "mzdové zvýhod nenie":
        ("wage supplement",
         "Lohnzuschlag"),
    "sťažený výkon práce":
        ("work under difficult conditions",
         "Erschwerniszuschlag"),
    "nočná práca":
        ("night work",
         "Nachtarbeit"),
    "práca nadčas - aktívna časť pracovnej pohotovosti":
        ("overtime work - active part of standby",
         "Überstundenarbeit - aktiver Teil der Arbeitsbereitschaft"),
    "neaktívna časť pracovnej pohotovosti":
        ("inactive part of standby",
         "inaktiver Teil der Arbeitsbereitschaft"),
    "prevod z min. mesiaca":
        ("carried over from last month",
         "Übertrag aus dem Vormonat"),
    "Druh":
        ("Kind",
         "Art"),
    "čiastka":
        ("amount",
         "Betrag"),
    "Celkom:":
        ("Total:",
         "Gesamt:"),
    "Prevod do nasl. mes.":
        ("Carried to next month",
         "Übertrag in den Folgemonat"),
    "druh":
        ("kind",
         "Art"),
    "Podpis pracovníka":
        ("Employee's signature",
         "Unterschrift des Mitarbeiters"),
    "Podpis vedúceho pracovníka":
        ("Manager's signature",
         "Unterschrift des Vorgesetzten"),
    "Odprac. čas":
        ("Worked time",
         "Arbeitszeit"),
    "Tarvo - Mesačný sumár podľa prerušení":
        ("Tarvo - Monthly summary by interruptions",
         "Tarvo - Monatszusammenfassung nach Unterbrechungen"),
    "Skratky: ":
        ("Abbreviations: ",
         "Kürzel: "),
    "stredisko":
        ("cost centre",
         "Kostenstelle"),
    "nadradenú skupinu":
        ("parent group",
         "übergeordnete Gruppe"),
    "Stredisko:":
        ("Cost centre:",
         "Kostenstelle:"),
    "Výkaz mzdových nárokov za %1":
        ("Wage claims statement for %1",
         "Nachweis der Lohnansprüche für %1"),
    "Os. číslo":
        ("Pers. no.",
         "Pers.-Nr."),
    "Práca v noci":
        ("Night work",
         "Nachtarbeit"),
    "Odpr. celkom %1":
        ("Worked total %1",
         "Gearb. gesamt %1"),
    "Saldo preplatené / zrušené":
        ("Balance paid out / cancelled",
         "Saldo ausbezahlt / gestrichen"),
    "Preplatené do miezd %1":
        ("Paid out with wages %1",
         "Mit dem Lohn ausbezahlt %1"),
    "Stravné lístky":
        ("Meal vouchers",
         "Essensgutscheine"),
    "Pripravujem data pre Výkaz mzdových nárokov (zamestnanec %1/%2 ...":
        ("Preparing data for the Wage claims statement (employee %1/%2 ...",
         "Daten für den Nachweis der Lohnansprüche werden vorbereitet (Mitarbeiter %1/%2 ..."),
    "Súčet za %1:":
        ("Total for %1:",
         "Summe für %1:"),
    "Tarvo - Prehľad čas. a mzd. zložiek":
        ("Tarvo - Overview of time and wage components",
         "Tarvo - Übersicht der Zeit- und Lohnbestandteile"),
    "Prehľad časových a mzdových zložiek":
        ("Overview of time and wage components",
         "Übersicht der Zeit- und Lohnbestandteile"),
    "Práca soboty %1":
        ("Work on Saturdays %1",
         "Arbeit an Samstagen %1"),
    "Práca nedele %1":
        ("Work on Sundays %1",
         "Arbeit an Sonntagen %1"),
    "Nadčas %1":
        ("Overtime %1",
         "Überstunden %1"),
    "Príplatok za sviatok %1":
        ("Holiday bonus %1",
         "Feiertagszuschlag %1"),
    "Náhrada za sviatok %1":
        ("Holiday compensation %1",
         "Feiertagsvergütung %1"),
    "Odpr. sviatky %1":
        ("Worked holidays %1",
         "Gearb. Feiertage %1"),
    "Pripravujem data pre Prehľad časových a mzdových zložiek (zamestnanec %1/%2 ...":
        ("Preparing data for the Overview of time and wage components (employee %1/%2 ...",
         "Daten für die Übersicht der Zeit- und Lohnbestandteile werden vorbereitet (Mitarbeiter %1/%2 ..."),
    "Vytváram súbor XLS":
        ("Creating the XLS file",
         "XLS-Datei wird erstellt"),
    "príspevok":
        ("allowance",
         "Zuschuss"),
    "Tarvo - Export stravných lístkov":
        ("Tarvo - Meal voucher export",
         "Tarvo - Export der Essensgutscheine"),
    "Stravné jednotky za mesiac: ":
        ("Meal units for the month: ",
         "Verpflegungseinheiten für den Monat: "),
    "zamestnancov ":
        ("employees ",
         "Mitarbeiter "),
    "SJ ":
        ("MU ",
         "VE "),
    "%1 - Výkaz MN za stredisko":
        ("%1 - Wage claims statement per cost centre",
         "%1 - Nachweis der Lohnansprüche je Kostenstelle"),
    "Výkaz mzdových nárokov za stredisko":
        ("Wage claims statement per cost centre",
         "Nachweis der Lohnansprüche je Kostenstelle"),
    "Odpr. celkom":
        ("Worked total",
         "Gearb. gesamt"),
    "Odpr. sviatky":
        ("Worked holidays",
         "Gearb. Feiertage"),
    "Poznámky - podpis":
        ("Notes - signature",
         "Notizen - Unterschrift"),
    "Pripravujem data pre Výkaz mzdových nárokov (zamestnanec %1/%2 | hárok %3/%4) ...":
        ("Preparing data for the Wage claims statement (employee %1/%2 | sheet %3/%4) ...",
         "Daten für den Nachweis der Lohnansprüche werden vorbereitet (Mitarbeiter %1/%2 | Blatt %3/%4) ..."),
    "Súčet za stredisko:":
        ("Total for the cost centre:",
         "Summe für die Kostenstelle:"),
    "%1 - Prehľad čas. a mzd. zložiek":
        ("%1 - Overview of time and wage components",
         "%1 - Übersicht der Zeit- und Lohnbestandteile"),
    "Práca soboty":
        ("Work on Saturdays",
         "Arbeit an Samstagen"),
    "Práca nedele":
        ("Work on Sundays",
         "Arbeit an Sonntagen"),
    "Náhrada za sviatok":
        ("Holiday compensation",
         "Feiertagsvergütung"),
    'Vytvára sa %1 hárkov ...':
        ('Creating %1 sheets ...',
         '%1 Blätter werden erstellt ...'),
}
