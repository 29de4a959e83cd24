"""English and German texts of tarvo/payroll: Slovak source -> (English, German)."""

T = {
    "Nastavenia exportu do PaM":
        ("Settings of the export to PaM",
         "Einstellungen des Exports nach PaM"),
    "Priradenie ID prerušení:":
        ("Assignment of interruption IDs:",
         "Zuordnung der Unterbrechungs-IDs:"),
    "Prevodná tabuľka odchýliek:":
        ("Deviation conversion table:",
         "Umsetzungstabelle der Abweichungen:"),
    "Priečinok pre Export:":
        ("Export folder:",
         "Exportordner:"),
    "<html><head/><body><p>Položky, ktoré <span style=\" font-weight:600;\">nemajú</span> priradený kód, nebudú exportované.</p></body></html>":
        ("<html><head/><body><p>Items that have <span style=\" font-weight:600;\">no</span> code assigned are not exported.</p></body></html>",
         "<html><head/><body><p>Angaben, denen <span style=\" font-weight:600;\">kein</span> Code zugeordnet ist, werden nicht exportiert.</p></body></html>"),
    "Exportovať tiež stravné lístky do súboru \"stravne.xls\"":
        ("Also export meal vouchers to the file \"stravne.xls\"",
         "Essensgutscheine auch in die Datei \"stravne.xls\" exportieren"),
    " Export do XLS ":
        (" Export to XLS ",
         " Export als XLS "),
    "<html><head/><body><p>Špecifický export do EXCEL XLS.</p><p>Prerušenia bez prideleného kódu (prázdne) budú<span style=\" font-weight:600;\"> ignorované</span>. </p></body></html>":
        ("<html><head/><body><p>Specific export to EXCEL XLS.</p><p>Interruptions without an assigned code (empty) are<span style=\" font-weight:600;\"> ignored</span>. </p></body></html>",
         "<html><head/><body><p>Spezieller Export nach EXCEL XLS.</p><p>Unterbrechungen ohne zugeordneten Code (leer) werden<span style=\" font-weight:600;\"> ignoriert</span>. </p></body></html>"),
    "Povoliť":
        ("Allow",
         "Erlauben"),
    "Povoliť aj  CSV export":
        ("Also allow  CSV export",
         "Auch  CSV-Export erlauben"),
    "<html><head/><body><p>Položky, ktoré <span style=\" font-weight:600;\">nemajú</span> priradený žiadny kód, nebudú exportované.</p><p>Kód obsahuje 3 položky (var,odmdr,neodr), ktoré sú oddelené čiarkou &quot;,&quot; <span style=\" font-weight:600;\">bez medzier</span>.</p><p>Pri nemocenských neprít. je na pozícii kódu &quot;neodr&quot; kód &quot;prndr&quot; - to je však ošetrené v programe, tu sa zadáva ako 3. v poradí.</p><p>Potrebné hodnoty týchto kódov sú uvedené v číselníkoch PAM VEMA.</p><p>Oddeľovací znak čiarka musí byť aj v prípade, ak sa položka neuvádza, napr. 4,,95 </p><p><span style=\" font-weight:600;\">Pre neprítomnosti hodnota &quot;var&quot; (podľa číselníka &quot;cvarzad &quot;) : </span></p><p><span style=\" font-weight:600;\">2</span> - exportuje sa ako celodenná/viacdenná zadaním intervalu dní</p><p><span style=\" font-weight:600;\">3</span> - exportuje sa každý deň zadaním dňa &quot;zac&quot; a uvedením hodín v stĺpci &quot;hodiny&quot;</p><p><span style=\" font-weight:600;\">4</span> - špeciálne<span style=\" font-weight:600;\"> len Dovolenka</span></p><p><span style=\" font-weight:600;\">7</span> - Nemocenské neprítomnosti</p><p><span style=\" font-weight:600;\">Odchýlka</span> (doplnené prerušenie) <span style=\" font-weight:600;\">označená kódom 1,X,</span>  sa bude <span style=\" font-weight:600;\">exportovať ako príplatok</span> (podobne ako nadčas)</p></body></html>":
        ("<html><head/><body><p>Items that have <span style=\" font-weight:600;\">no</span> code assigned are not exported.</p><p>The code has 3 items (var,odmdr,neodr) separated by a comma &quot;,&quot; <span style=\" font-weight:600;\">without spaces</span>.</p><p>For sickness absences the code &quot;prndr&quot; stands in the place of the code &quot;neodr&quot; - the program handles that; here it is entered as the 3rd item.</p><p>The values needed for these codes are listed in the PAM VEMA codebooks.</p><p>The separating comma must be there even when an item is not given, e.g. 4,,95 </p><p><span style=\" font-weight:600;\">For absences the value &quot;var&quot; (by the codebook &quot;cvarzad &quot;) : </span></p><p><span style=\" font-weight:600;\">2</span> - exported as an all-day/multi-day absence by giving an interval of days</p><p><span style=\" font-weight:600;\">3</span> - exported for every day by giving the day &quot;zac&quot; and the hours in the column &quot;hodiny&quot;</p><p><span style=\" font-weight:600;\">4</span> - special,<span style=\" font-weight:600;\"> Leave only</span></p><p><span style=\" font-weight:600;\">7</span> - Sickness absences</p><p><span style=\" font-weight:600;\">A deviation</span> (added interruption) <span style=\" font-weight:600;\">marked with the code 1,X,</span>  is <span style=\" font-weight:600;\">exported as a bonus</span> (like overtime)</p></body></html>",
         "<html><head/><body><p>Angaben, denen <span style=\" font-weight:600;\">kein</span> Code zugeordnet ist, werden nicht exportiert.</p><p>Der Code besteht aus 3 Angaben (var,odmdr,neodr), die durch ein Komma &quot;,&quot; <span style=\" font-weight:600;\">ohne Leerzeichen</span> getrennt sind.</p><p>Bei krankheitsbedingten Abwesenheiten steht an der Stelle des Codes &quot;neodr&quot; der Code &quot;prndr&quot; - das behandelt das Programm; hier wird er als 3. Angabe eingegeben.</p><p>Die benötigten Werte dieser Codes stehen in den Verzeichnissen von PAM VEMA.</p><p>Das trennende Komma muss auch stehen, wenn eine Angabe fehlt, z. B. 4,,95 </p><p><span style=\" font-weight:600;\">Für Abwesenheiten der Wert &quot;var&quot; (nach dem Verzeichnis &quot;cvarzad &quot;) : </span></p><p><span style=\" font-weight:600;\">2</span> - wird als ganztägige/mehrtägige Abwesenheit mit einem Intervall von Tagen exportiert</p><p><span style=\" font-weight:600;\">3</span> - wird für jeden Tag mit dem Tag &quot;zac&quot; und den Stunden in der Spalte &quot;hodiny&quot; exportiert</p><p><span style=\" font-weight:600;\">4</span> - speziell,<span style=\" font-weight:600;\"> nur Urlaub</span></p><p><span style=\" font-weight:600;\">7</span> - Krankheitsbedingte Abwesenheiten</p><p><span style=\" font-weight:600;\">Eine Abweichung</span> (ergänzte Unterbrechung) <span style=\" font-weight:600;\">mit dem Code 1,X,</span>  wird <span style=\" font-weight:600;\">als Zuschlag exportiert</span> (ähnlich wie Überstunden)</p></body></html>"),
    "Vlastné prerušenia":
        ("Custom interruptions",
         "Eigene Unterbrechungen"),
    "Do zoznamu prerušení je možné doplniť: (Menu: Zoznamy -> Prerušenia -> Pridať prerušenie)":
        ("The list of interruptions can be extended: (Menu: Lists -> Interruptions -> Add interruption)",
         "Die Liste der Unterbrechungen kann ergänzt werden: (Menü: Listen -> Unterbrechungen -> Unterbrechung hinzufügen)"),
    "Neprítomnosť":
        ("Absence",
         "Abwesenheit"),
    "Kód":
        ("Code",
         "Code"),
    "Neospravedlnená Absencia":
        ("Unexcused absence",
         "Unentschuldigte Abwesenheit"),
    "Nepracovný úraz":
        ("Non-work injury",
         "Freizeitunfall"),
    "Pracovný úraz":
        ("Work injury",
         "Arbeitsunfall"),
    "a ďalšie neprítomnosti s kódom 3,,X - kde \"X\" je kód podľa číselníka Vema":
        ("and further absences with the code 3,,X - where \"X\" is the code from the Vema codebook",
         "und weitere Abwesenheiten mit dem Code 3,,X - wobei \"X\" der Code nach dem Vema-Verzeichnis ist"),
    "<html><head/><body><p>Hodnoty sa priradia ako Zaradenie v editácii Zamestnancov.</p></body></html>":
        ("<html><head/><body><p>The values are assigned as the Position when editing Employees.</p></body></html>",
         "<html><head/><body><p>Die Werte werden bei der Bearbeitung der Mitarbeiter als Position zugeordnet.</p></body></html>"),
    "Východzia hodnota \"cicin\" :":
        ("Default value \"cicin\" :",
         "Standardwert \"cicin\" :"),
    "(Ak nie je priradené \"Zaradenie\")":
        ("(If no \"Position\" is assigned)",
         "(Wenn keine \"Position\" zugeordnet ist)"),
    "<html><head/><body><p>Položky, ktoré <span style=\" font-weight:600;\">nemajú</span> priradený kód, nebudú exportované.</p><p>Pre <span style=\" font-weight:600;\">správne hodnoty PN a OČR</span> je nutné  pri týchto prerušeniach aktivovať voľbu &quot;<span style=\" font-weight:600;\">pokračuje cez víkend</span>&quot; v nastavení prerušenia.</p></body></html>":
        ("<html><head/><body><p>Items that have <span style=\" font-weight:600;\">no</span> code assigned are not exported.</p><p>For <span style=\" font-weight:600;\">correct values of sick leave and family care</span> the option &quot;<span style=\" font-weight:600;\">continues over the weekend</span>&quot; must be switched on  in the settings of these interruptions.</p></body></html>",
         "<html><head/><body><p>Angaben, denen <span style=\" font-weight:600;\">kein</span> Code zugeordnet ist, werden nicht exportiert.</p><p>Für <span style=\" font-weight:600;\">korrekte Werte bei Krankenstand und Pflege von Angehörigen</span> muss  in den Einstellungen dieser Unterbrechungen die Option &quot;<span style=\" font-weight:600;\">läuft über das Wochenende weiter</span>&quot; aktiviert sein.</p></body></html>"),
    "Úroveň uzamknutia dochádzky":
        ("Attendance lock level",
         "Sperrstufe der Anwesenheit"),
    "Alternatívne kódy pre celodenné alebo viacdenné odchýlky:":
        ("Alternative codes for all-day or multi-day deviations:",
         "Alternative Codes für ganztägige oder mehrtägige Abweichungen:"),
    "Neúplné pracovné dni exportovať v tvare x.5, nie výpočtom (delené fondom). ":
        ("Export incomplete working days in the form x.5, not by calculation (divided by the fund). ",
         "Unvollständige Arbeitstage in der Form x.5 exportieren, nicht berechnet (durch das Soll geteilt). "),
    "<html><head/><body><p>Ak je zaškrtnuté, bude napr. 2.1 aj 2.9 exportovať ako 2.5</p></body></html>":
        ("<html><head/><body><p>When checked, e.g. both 2.1 and 2.9 are exported as 2.5</p></body></html>",
         "<html><head/><body><p>Wenn angekreuzt, werden z. B. sowohl 2.1 als auch 2.9 als 2.5 exportiert</p></body></html>"),
    "Sumarizovať rovnaké časové zložky":
        ("Sum up the same time components",
         "Gleiche Zeitbestandteile zusammenfassen"),
    "Alternatívne kódy:":
        ("Alternative codes:",
         "Alternative Codes:"),
    "Alternatívny kód":
        ("Alternative code",
         "Alternativer Code"),
    "Tarvo - Nastavenie exportu":
        ("Tarvo - Export settings",
         "Tarvo - Exporteinstellungen"),
    "Nepodarilo sa načítať tabuľku prerušení!":
        ("The table of interruptions could not be loaded!",
         "Die Tabelle der Unterbrechungen konnte nicht geladen werden!"),
    "Záporné denné saldo (Absencia)":
        ("Negative daily balance (absence)",
         "Negativer Tagessaldo (Abwesenheit)"),
    "Práca v sobotu":
        ("Work on Saturday",
         "Arbeit am Samstag"),
    "Práca v nedeľu":
        ("Work on Sunday",
         "Arbeit am Sonntag"),
    "Nadčas 25%":
        ("Overtime 25%",
         "Überstunden 25%"),
    "Nadčas 0-100% (vikendy)":
        ("Overtime 0-100% (weekends)",
         "Überstunden 0-100% (Wochenenden)"),
    "Práca vo sviatok":
        ("Work on a holiday",
         "Arbeit an einem Feiertag"),
    "Práca na II. zmene":
        ("Work on the 2nd shift",
         "Arbeit in der 2. Schicht"),
    "Záporné saldo (Absencia)":
        ("Negative balance (absence)",
         "Negativer Saldo (Abwesenheit)"),
    "Nočné - hodiny":
        ("Night - hours",
         "Nacht - Stunden"),
    "Nadčasové hodiny":
        ("Overtime hours",
         "Überstunden"),
    "Platené sviatky - hodiny":
        ("Paid holidays - hours",
         "Bezahlte Feiertage - Stunden"),
    "Odpracované sviatky - hodiny":
        ("Worked holidays - hours",
         "Gearbeitete Feiertage - Stunden"),
    "Príplatky za zmeny - hodiny":
        ("Shift bonuses - hours",
         "Schichtzuschläge - Stunden"),
    "Nadčas 50%":
        ("Overtime 50%",
         "Überstunden 50%"),
    "Práca na 2. zmene":
        ("Work on the 2nd shift",
         "Arbeit in der 2. Schicht"),
    "Odpracovaný sviatok":
        ("Worked holiday",
         "Gearbeiteter Feiertag"),
    "PN pokračujúca":
        ("Continuing sick leave",
         "Fortgesetzter Krankenstand"),
    "OČR pokračujúca":
        ("Continuing family care",
         "Fortgesetzte Pflege von Angehörigen"),
    "Pohotovosť na prac.":
        ("Standby at work",
         "Bereitschaft am Arbeitsplatz"),
    "Pohotovosť mimo prac.":
        ("Standby away from work",
         "Bereitschaft außerhalb des Arbeitsplatzes"),
    "Mzda za nadčas":
        ("Overtime pay",
         "Überstundenlohn"),
    "Príplatok za nadčas":
        ("Overtime bonus",
         "Überstundenzuschlag"),
    "Poobednajší príplatok":
        ("Afternoon bonus",
         "Nachmittagszuschlag"),
    "Pracovná pohotovosť (aktívna)":
        ("Work standby (active)",
         "Arbeitsbereitschaft (aktiv)"),
    "Prekážka na str. pracovníka":
        ("Obstacle on the employee's side",
         "Hinderung auf Seiten des Mitarbeiters"),
    "Prekážka na str. organizácie":
        ("Obstacle on the organisation's side",
         "Hinderung auf Seiten der Organisation"),
    "Náhradné voľno":
        ("Time off in lieu",
         "Zeitausgleich"),
    "Prestoj":
        ("Downtime",
         "Stillstand"),
    "Neplatené voľno s ZP":
        ("Unpaid leave with health insurance",
         "Unbezahlter Urlaub mit Krankenversicherung"),
    "Neospravedlnená absencia":
        ("Unexcused absence",
         "Unentschuldigte Abwesenheit"),
    "Neplatené voľno bez ZP":
        ("Unpaid leave without health insurance",
         "Unbezahlter Urlaub ohne Krankenversicherung"),
    "Nemoc, úraz":
        ("Illness, injury",
         "Krankheit, Unfall"),
    "OČR":
        ("Family care",
         "Pflege von Angehörigen"),
    "Materská dovolenka":
        ("Maternity leave",
         "Mutterschutz"),
    "Ďalšia materská dovolenka":
        ("Further maternity leave",
         "Weiterer Mutterschutz"),
    "Zvýhodnenie za sobotu 25%":
        ("Saturday supplement 25%",
         "Samstagszuschlag 25%"),
    "Zvýhodnenie za nedeľu 50%":
        ("Sunday supplement 50%",
         "Sonntagszuschlag 50%"),
    "Nočný príplatok 30%":
        ("Night bonus 30%",
         "Nachtzuschlag 30%"),
    "Stravenky":
        ("Meal vouchers",
         "Essensgutscheine"),
    "Neakt. pohotovosť - prac.deň":
        ("Inactive standby - working day",
         "Inaktive Bereitschaft - Arbeitstag"),
    "Neakt. pohotovosť - neprac.deň":
        ("Inactive standby - non-working day",
         "Inaktive Bereitschaft - arbeitsfreier Tag"),
    "Dovolenka dni od-do":
        ("Leave days from-to",
         "Urlaubstage von-bis"),
    "Lekár dni od-do":
        ("Doctor days from-to",
         "Arzttage von-bis"),
    "Lekár doprovod dni od-do":
        ("Accompanying to the doctor days from-to",
         "Arztbegleitung Tage von-bis"),
    "Náhradné voľno nepl. dni od-do":
        ("Unpaid time off in lieu days from-to",
         "Unbezahlter Zeitausgleich Tage von-bis"),
    "PN 50%":
        ("Sick leave 50%",
         "Krankenstand 50%"),
    "OČR nad 10 dní":
        ("Family care over 10 days",
         "Pflege von Angehörigen über 10 Tage"),
    "Taloma kód":
        ("Taloma code",
         "Taloma-Code"),
    "Nastavenie exportu  Taloma zlyhalo!":
        ("Setting up the  Taloma export failed!",
         "Die Einrichtung des  Taloma-Exports ist fehlgeschlagen!"),
    "Tessal kód":
        ("Tessal code",
         "Tessal-Code"),
    "Nastavenie exportu Tessal zlyhalo!":
        ("Setting up the Tessal export failed!",
         "Die Einrichtung des Tessal-Exports ist fehlgeschlagen!"),
    "PARVI kód":
        ("PARVI code",
         "PARVI-Code"),
    "Nastavenie exportu PARVI zlyhalo!":
        ("Setting up the PARVI export failed!",
         "Die Einrichtung des PARVI-Exports ist fehlgeschlagen!"),
    "HOUR Human kód":
        ("HOUR Human code",
         "HOUR Human-Code"),
    "Nastavenie exportu HOUR zlyhalo!":
        ("Setting up the HOUR export failed!",
         "Die Einrichtung des HOUR-Exports ist fehlgeschlagen!"),
    "KLEMTA kód":
        ("KLEMTA code",
         "KLEMTA-Code"),
    "Nastavenie exportu KLEMTA zlyhalo!":
        ("Setting up the KLEMTA export failed!",
         "Die Einrichtung des KLEMTA-Exports ist fehlgeschlagen!"),
    "Krotel kód":
        ("Krotel code",
         "Krotel-Code"),
    "Nastavenie exportu Krotel zlyhalo!":
        ("Setting up the Krotel export failed!",
         "Die Einrichtung des Krotel-Exports ist fehlgeschlagen!"),
    "Money kód":
        ("Money code",
         "Money-Code"),
    "Nastavenie exportu Money zlyhalo!":
        ("Setting up the Money export failed!",
         "Die Einrichtung des Money-Exports ist fehlgeschlagen!"),
    "VEMA: var,odmdr,neodr kód":
        ("VEMA: var,odmdr,neodr code",
         "VEMA: var,odmdr,neodr-Code"),
    "Nastavenie exportu Vema zlyhalo!":
        ("Setting up the Vema export failed!",
         "Die Einrichtung des Vema-Exports ist fehlgeschlagen!"),
    "ABRA kód":
        ("ABRA code",
         "ABRA-Code"),
    "Nastavenie exportu Abra zlyhalo!":
        ("Setting up the Abra export failed!",
         "Die Einrichtung des Abra-Exports ist fehlgeschlagen!"),
    "CORA GEO kód":
        ("CORA GEO code",
         "CORA GEO-Code"),
    "Nastavenie exportu Cora zlyhalo!":
        ("Setting up the Cora export failed!",
         "Die Einrichtung des Cora-Exports ist fehlgeschlagen!"),
    "ZUDIV Software kód":
        ("ZUDIV Software code",
         "ZUDIV Software-Code"),
    "Nastavenie exportu ZUDIV Software  zlyhalo!":
        ("Setting up the ZUDIV Software  export failed!",
         "Die Einrichtung des ZUDIV Software -Exports ist fehlgeschlagen!"),
    "KETLO Software kód":
        ("KETLO Software code",
         "KETLO Software-Code"),
    "Nastavenie exportu KETLO Software zlyhalo!":
        ("Setting up the KETLO Software export failed!",
         "Die Einrichtung des KETLO Software-Exports ist fehlgeschlagen!"),
    "KODAS-KIS kód":
        ("KODAS-KIS code",
         "KODAS-KIS-Code"),
    "Nastavenie exportu KODAS-KIS  zlyhalo!":
        ("Setting up the KODAS-KIS  export failed!",
         "Die Einrichtung des KODAS-KIS -Exports ist fehlgeschlagen!"),
    "Varnel kód":
        ("Varnel code",
         "Varnel-Code"),
    "Nastavenie exportu Varnel  zlyhalo!":
        ("Setting up the Varnel  export failed!",
         "Die Einrichtung des Varnel -Exports ist fehlgeschlagen!"),
    "REROZ kód":
        ("REROZ code",
         "REROZ-Code"),
    "Nastavenie exportu REROZ  zlyhalo!":
        ("Setting up the REROZ  export failed!",
         "Die Einrichtung des REROZ -Exports ist fehlgeschlagen!"),
    "Nastavenie exportu txt sumár  zlyhalo!":
        ("Setting up the txt summary  export failed!",
         "Die Einrichtung des txt-Zusammenfassung -Exports ist fehlgeschlagen!"),
    "OPTIMALsoft kód":
        ("OPTIMALsoft code",
         "OPTIMALsoft-Code"),
    "Nastavenie exportu OPTIMALsoft zlyhalo!":
        ("Setting up the OPTIMALsoft export failed!",
         "Die Einrichtung des OPTIMALsoft-Exports ist fehlgeschlagen!"),
    "SAP kód":
        ("SAP code",
         "SAP-Code"),
    "Nastavenie exportu SAP zlyhalo!":
        ("Setting up the SAP export failed!",
         "Die Einrichtung des SAP-Exports ist fehlgeschlagen!"),
    "OPTIMALsoft kód 2":
        ("OPTIMALsoft code 2",
         "OPTIMALsoft-Code 2"),
    "Nastavenie exportu OPTIMALsoft2 zlyhalo!":
        ("Setting up the OPTIMALsoft2 export failed!",
         "Die Einrichtung des OPTIMALsoft2-Exports ist fehlgeschlagen!"),
    "OPTIMALsoft kód 3":
        ("OPTIMALsoft code 3",
         "OPTIMALsoft-Code 3"),
    "Nastavenie exportu OPTIMALsoft3 zlyhalo!":
        ("Setting up the OPTIMALsoft3 export failed!",
         "Die Einrichtung des OPTIMALsoft3-Exports ist fehlgeschlagen!"),
    "Lumera kód":
        ("Lumera code",
         "Lumera-Code"),
    "Nastavenie exportu Lumera zlyhalo!":
        ("Setting up the Lumera export failed!",
         "Die Einrichtung des Lumera-Exports ist fehlgeschlagen!"),
    "VOZOR kód":
        ("VOZOR code",
         "VOZOR-Code"),
    "Nastavenie exportu VOZOR zlyhalo!":
        ("Setting up the VOZOR export failed!",
         "Die Einrichtung des VOZOR-Exports ist fehlgeschlagen!"),
    "ULVET kód":
        ("ULVET code",
         "ULVET-Code"),
    "Nastavenie exportu ULVET zlyhalo!":
        ("Setting up the ULVET export failed!",
         "Die Einrichtung des ULVET-Exports ist fehlgeschlagen!"),
    "PROLMY kód":
        ("PROLMY code",
         "PROLMY-Code"),
    "Nastavenie exportu PROLMY zlyhalo!":
        ("Setting up the PROLMY export failed!",
         "Die Einrichtung des PROLMY-Exports ist fehlgeschlagen!"),
    "SPIN kód":
        ("SPIN code",
         "SPIN-Code"),
    "Nastavenie exportu SPIN zlyhalo!":
        ("Setting up the SPIN export failed!",
         "Die Einrichtung des SPIN-Exports ist fehlgeschlagen!"),
    "ID prísl. prerušenia":
        ("ID of the related interruption",
         "ID der zugehörigen Unterbrechung"),
    "Nastavenie exportu PERM3 zlyhalo!":
        ("Setting up the PERM3 export failed!",
         "Die Einrichtung des PERM3-Exports ist fehlgeschlagen!"),
    "VESSLA kód":
        ("VESSLA code",
         "VESSLA-Code"),
    "Nastavenie exportu  VESSLA zlyhalo!":
        ("Setting up the  VESSLA export failed!",
         "Die Einrichtung des  VESSLA-Exports ist fehlgeschlagen!"),
    "ELALL kód":
        ("ELALL code",
         "ELALL-Code"),
    "Nastavenie exportu  ELALL zlyhalo!":
        ("Setting up the  ELALL export failed!",
         "Die Einrichtung des  ELALL-Exports ist fehlgeschlagen!"),
    "DATACENTRUM kód":
        ("DATACENTRUM code",
         "DATACENTRUM-Code"),
    "Nastavenie exportu  DATACENTRUM zlyhalo!":
        ("Setting up the  DATACENTRUM export failed!",
         "Die Einrichtung des  DATACENTRUM-Exports ist fehlgeschlagen!"),
    "NUGGET kód":
        ("NUGGET code",
         "NUGGET-Code"),
    "Nastavenie exportu  NUGGET zlyhalo!":
        ("Setting up the  NUGGET export failed!",
         "Die Einrichtung des  NUGGET-Exports ist fehlgeschlagen!"),
    "KLEMTA W kód":
        ("KLEMTA W code",
         "KLEMTA W-Code"),
    "Nastavenie exportu  KLEMTA W zlyhalo!":
        ("Setting up the  KLEMTA W export failed!",
         "Die Einrichtung des  KLEMTA W-Exports ist fehlgeschlagen!"),
    "IFS kód":
        ("IFS code",
         "IFS-Code"),
    "Nastavenie exportu  IFS zlyhalo!":
        ("Setting up the  IFS export failed!",
         "Die Einrichtung des  IFS-Exports ist fehlgeschlagen!"),
    "Sotrak kód":
        ("Sotrak code",
         "Sotrak-Code"),
    "Nastavenie exportu  Sotrak zlyhalo!":
        ("Setting up the  Sotrak export failed!",
         "Die Einrichtung des  Sotrak-Exports ist fehlgeschlagen!"),
    "QI kód":
        ("QI code",
         "QI-Code"),
    "Nastavenie exportu  QI zlyhalo!":
        ("Setting up the  QI export failed!",
         "Die Einrichtung des  QI-Exports ist fehlgeschlagen!"),
    "Hlavné nastavenia":
        ("Main settings",
         "Haupteinstellungen"),
    "Zadajte názov exportu (zobrazovať sa bude len v tabuľke definovaných exportov)":
        ("Enter the name of the export (shown only in the table of defined exports)",
         "Geben Sie den Namen des Exports ein (wird nur in der Tabelle der definierten Exporte angezeigt)"),
    "Prevodné tabuľky odchýliek:":
        ("Deviation conversion tables:",
         "Umsetzungstabellen der Abweichungen:"),
    "Vypočítané časové úseky na základe prerušení":
        ("Periods calculated from interruptions",
         "Aus Unterbrechungen berechnete Zeitabschnitte"),
    "Uživateľské poznámky k nastaveniam:":
        ("User notes on the settings:",
         "Benutzernotizen zu den Einstellungen:"),
    "Špeciálne nastavenia":
        ("Special settings",
         "Sondereinstellungen"),
    "Exportovať všetkých zamestnancov":
        ("Export all employees",
         "Alle Mitarbeiter exportieren"),
    "všetci zamestnanci":
        ("all employees",
         "alle Mitarbeiter"),
    "Exportovaní budú automaticky všetci zamestnanci, ktorí splnia podmienky pre export":
        ("All employees who meet the conditions for the export are exported automatically",
         "Alle Mitarbeiter, die die Bedingungen für den Export erfüllen, werden automatisch exportiert"),
    "<html><head/><body><p>Vráti pôvodné, tzv. &quot;továrenské&quot; nastavenia pluginu.</p><p><span style=\" font-weight:600;\">Pozor, niektoré priradené kódy položiek nemusia byť aktuálne,</span></p><p><span style=\" font-weight:600;\">všetky užívateľské zmeny v nastavení sa zmažú!</span></p></body></html>":
        ("<html><head/><body><p>Restores the original, so-called &quot;factory&quot; settings of the plug-in.</p><p><span style=\" font-weight:600;\">Careful, some assigned item codes may not be up to date,</span></p><p><span style=\" font-weight:600;\">all user changes to the settings will be deleted!</span></p></body></html>",
         "<html><head/><body><p>Stellt die ursprünglichen, sogenannten &quot;Werkseinstellungen&quot; des Plug-ins wieder her.</p><p><span style=\" font-weight:600;\">Achtung, einige zugeordnete Codes sind möglicherweise nicht aktuell,</span></p><p><span style=\" font-weight:600;\">alle Änderungen des Benutzers an den Einstellungen werden gelöscht!</span></p></body></html>"),
    "Obnoviť pôvodné nastavenia":
        ("Restore the original settings",
         "Ursprüngliche Einstellungen wiederherstellen"),
    "Toto pole vám slúži na":
        ("This field is for",
         "Dieses Feld dient zum"),
    "zapísanie poznámok o nastaveniach, napríklad dôvod zmeny kódu a podobne.":
        ("writing notes about the settings, for example the reason for changing a code and the like.",
         "Notieren von Anmerkungen zu den Einstellungen, z. B. den Grund einer Codeänderung u. Ä."),
    "Upraviť nastavenia exportu do PaM":
        ("Edit the settings of the export to PaM",
         "Einstellungen des Exports nach PaM bearbeiten"),
    "Pridať nastavenia exportu do PaM":
        ("Add settings of an export to PaM",
         "Einstellungen eines Exports nach PaM hinzufügen"),
    "%1 kód":
        ("%1 code",
         "%1-Code"),
    "Vyberte adresár pre export":
        ("Choose the folder for the export",
         "Wählen Sie den Ordner für den Export"),
    "Zmazaním nenávratne stratíte nastavenia exportu, ak chcete export dočasne prestať používať, stačí ho deaktivovať.\nNaozaj si prajete nenávratne zmazať nastavenia exportu?":
        ("Deleting loses the export settings for good; if you want to stop using the export for a while, it is enough to deactivate it.\nDo you really want to delete the export settings for good?",
         "Durch das Löschen gehen die Exporteinstellungen unwiderruflich verloren; wenn Sie den Export vorübergehend nicht verwenden möchten, genügt es, ihn zu deaktivieren.\nMöchten Sie die Exporteinstellungen wirklich unwiderruflich löschen?"),
    "Zmazaním nenávratne stratíte nastavenia exportu, naozaj si prajete nastavenia zmazať?":
        ("Deleting loses the export settings for good; do you really want to delete the settings?",
         "Durch das Löschen gehen die Exporteinstellungen unwiderruflich verloren; möchten Sie die Einstellungen wirklich löschen?"),
    "Vráti všetky pôvodné (výrobné) nastavenia exportu. Pozor, niektoré predvolené priradené kódy položiek potom nemusia byť aktuálne,všetky užívateľské zmeny v nastavení sa zmažú! \n\nNaozaj si prajete nenávratne zmazať užívateľské nastavenia exportu a obnoviť pôvodné nastavenia?":
        ("Restores all the original (factory) settings of the export. Careful, some default assigned item codes may then not be up to date, all user changes to the settings will be deleted! \n\nDo you really want to delete the user settings of the export for good and restore the original settings?",
         "Stellt alle ursprünglichen (Werks-)Einstellungen des Exports wieder her. Achtung, einige standardmäßig zugeordnete Codes sind dann möglicherweise nicht aktuell, alle Änderungen des Benutzers an den Einstellungen werden gelöscht! \n\nMöchten Sie die Benutzereinstellungen des Exports wirklich unwiderruflich löschen und die ursprünglichen Einstellungen wiederherstellen?"),
    "Pôvodné nastavenia budú obnovené po znovu-otvorení (":
        ("The original settings will be restored after reopening (",
         "Die ursprünglichen Einstellungen werden nach dem erneuten Öffnen wiederhergestellt ("),
}
