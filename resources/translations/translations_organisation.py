"""English and German texts of tarvo/organisation: Slovak source -> (English, German)."""

T = {
    "Terminál":
        ("Terminal",
         "Terminal"),
    "Stredisko":
        ("Cost centre",
         "Kostenstelle"),
    "Filter strediska":
        ("Cost centre filter",
         "Kostenstellenfilter"),
    "Filter skupiny":
        ("Group filter",
         "Gruppenfilter"),
    "Áno":
        ("Yes",
         "Ja"),
    "Nie":
        ("No",
         "Nein"),
    "názov atribútu (min. 3 znaky)":
        ("attribute name (min. 3 characters)",
         "Attributname (mind. 3 Zeichen)"),
    "Popis / poznámka":
        ("Description / note",
         "Beschreibung / Notiz"),
    "Upraviť atribút":
        ("Edit attribute",
         "Attribut bearbeiten"),
    "Vytvoriť atribút":
        ("Create attribute",
         "Attribut anlegen"),
    "Názov:":
        ("Name:",
         "Name:"),
    "Nadradená skupina:":
        ("Parent group:",
         "Übergeordnete Gruppe:"),
    "- žiadna -":
        ("- none -",
         "- keine -"),
    "Pracovná doba":
        ("Working hours",
         "Arbeitszeit"),
    "Pondelok":
        ("Monday",
         "Montag"),
    "99:99":
        ("99:99",
         "99:99"),
    "00:00":
        ("00:00",
         "00:00"),
    "zatvorené":
        ("closed",
         "geschlossen"),
    "Utorok":
        ("Tuesday",
         "Dienstag"),
    "Streda":
        ("Wednesday",
         "Mittwoch"),
    "Štvrtok":
        ("Thursday",
         "Donnerstag"),
    "Piatok":
        ("Friday",
         "Freitag"),
    "Sobota":
        ("Saturday",
         "Samstag"),
    "Nedeľa":
        ("Sunday",
         "Sonntag"),
    "Adresa":
        ("Address",
         "Adresse"),
    "Sekcie a atribúty":
        ("Sections and attributes",
         "Bereiche und Attribute"),
    "Povinné žiadanky":
        ("Mandatory requests",
         "Pflichtanträge"),
    "<html><head/><body><p>Aktivovaním tejto funkcie  nebude umožnené zamestnancom, ktorí majú toto stredisko nastavené ako domovské, zapisovať vrámci úpravy dochádzky celodenné prerušenia a vlastné časove úseky prerušení s nastaveným príznakom \"povolené v žiadankach\". O také prerušenia bude nutné požiadať cez žiadankový systém.</p></body></html>":
        ("<html><head/><body><p>When this function is on, employees whose home cost centre is this one cannot enter, while editing the attendance, all-day interruptions or their own interruption periods that are marked \"allowed in requests\". Such interruptions must be asked for through the request system.</p></body></html>",
         "<html><head/><body><p>Ist diese Funktion aktiviert, können Mitarbeiter, deren Stammkostenstelle diese ist, bei der Bearbeitung der Anwesenheit keine ganztägigen Unterbrechungen und keine eigenen Unterbrechungszeiträume mit dem Merkmal \"in Anträgen erlaubt\" eintragen. Solche Unterbrechungen müssen über das Antragssystem beantragt werden.</p></body></html>"),
    "Pridať stredisko":
        ("Add cost centre",
         "Kostenstelle hinzufügen"),
    "Upraviť stredisko '%1'":
        ("Edit cost centre '%1'",
         "Kostenstelle '%1' bearbeiten"),
    "Stredisko nemá priradené sekcie.\nPred konfiguráciou sekcií a atributov je potrebné priradiť k stredisku požadované sekcie na záložke 'Priradené sekcie'":
        ("The cost centre has no sections assigned.\nBefore configuring sections and attributes, assign the required sections to the cost centre on the 'Assigned sections' tab",
         "Der Kostenstelle sind keine Bereiche zugeordnet.\nVor der Konfiguration von Bereichen und Attributen müssen der Kostenstelle auf der Registerkarte 'Zugeordnete Bereiche' die benötigten Bereiche zugeordnet werden"),
    "Názov: ":
        ("Name: ",
         "Name: "),
    "Názov novej skupiny.":
        ("Name of the new group.",
         "Name der neuen Gruppe."),
    "Automatická evidencia":
        ("Automatic recording",
         "Automatische Erfassung"),
    "Automatické počítanie dochádzky":
        ("Automatic attendance calculation",
         "Automatische Anwesenheitsberechnung"),
    "Dochádzka sa počíta automaticky na základe nastavení skupiny.":
        ("The attendance is calculated automatically from the group settings.",
         "Die Anwesenheit wird automatisch anhand der Gruppeneinstellungen berechnet."),
    "Región:":
        ("Region:",
         "Region:"),
    "Región pre určenie sviatkov":
        ("Region that determines the holidays",
         "Region zur Bestimmung der Feiertage"),
    "Nadradené skupiny":
        ("Parent groups",
         "Übergeordnete Gruppen"),
    "pohyblivý pracovný čas":
        ("flexible working hours",
         "Gleitzeit"),
    "Používa sa najmä pre administratívnych pracovníkov bez pevného pracovného času; ak je zaškrtnuté, tabuľka zmien zobrazí stĺpce pohyblivého príchodu a odchodu.":
        ("Used mainly for administrative staff without fixed working hours; when checked, the shift table shows the columns of flexible arrival and departure.",
         "Wird vor allem für Verwaltungspersonal ohne feste Arbeitszeit verwendet; wenn angekreuzt, zeigt die Schichttabelle die Spalten für gleitendes Kommen und Gehen."),
    "nerovnomerne rozvrhnutý pracovný čas":
        ("unevenly distributed working time",
         "ungleichmäßig verteilte Arbeitszeit"),
    "Nastavenie ovplyvňuje počítanie naplánovanej zmeny počas sviatku.":
        ("This setting affects how a planned shift on a holiday is counted.",
         "Diese Einstellung beeinflusst die Berechnung einer geplanten Schicht an einem Feiertag."),
    "ohraničený čas prestávky":
        ("bounded break time",
         "begrenzte Pausenzeit"),
    "Zaškrtnite, ak musí byť prestávka čerpaná v presnom časovom okne; nechajte nezaškrtnuté, ak môže zamestnanec čerpať prestávku kedykoľvek.":
        ("Check if the break must be taken in an exact time window; leave unchecked if the employee can take the break at any time.",
         "Ankreuzen, wenn die Pause in einem genauen Zeitfenster genommen werden muss; nicht ankreuzen, wenn der Mitarbeiter die Pause jederzeit nehmen kann."),
    "Počet zmien":
        ("Number of shifts",
         "Anzahl der Schichten"),
    "Zvoľte počet zmien.":
        ("Choose the number of shifts.",
         "Wählen Sie die Anzahl der Schichten."),
    "bez zmien":
        ("no shifts",
         "ohne Schichten"),
    "1":
        ("1",
         "1"),
    "2":
        ("2",
         "2"),
    "3":
        ("3",
         "3"),
    "4":
        ("4",
         "4"),
    "5":
        ("5",
         "5"),
    "6":
        ("6",
         "6"),
    "7":
        ("7",
         "7"),
    "8":
        ("8",
         "8"),
    "9":
        ("9",
         "9"),
    "Zvoľte, či zamestnanci skupiny pracujú každý deň rovnako, alebo s voľbou \"každý deň iný\" v každý deň inak.":
        ("Choose whether the employees of the group work the same every day, or differently each day with \"different every day\".",
         "Wählen Sie, ob die Mitarbeiter der Gruppe jeden Tag gleich arbeiten oder mit der Option \"jeden Tag anders\" an jedem Tag anders."),
    "rovnaký pracovný čas":
        ("same working hours",
         "gleiche Arbeitszeit"),
    "každý deň iný":
        ("different every day",
         "jeden Tag anders"),
    "Voľné dni":
        ("Days off",
         "Freie Tage"),
    "Referenčný fond":
        ("Reference fund",
         "Referenzsoll"),
    "použiť ":
        ("use ",
         "verwenden "),
    "Pri rovnomerne rozvrhnutom pracovnom čase je pracovný čas zamestnanca rozvrhnutý do týždňa rovnako (najviac 40 hodín týždenne). Referenčný fond je zmluvný fond (napr. 37:30 týždenne, t.j. 7:30 na pracovný deň), ktorý mesačný prehľad porovnáva s naplánovanými zmenami; rozdiel je plánované saldo, ktoré je možné preniesť do ďalšieho mesiaca, preplatiť cez export do PaM alebo zrušiť. Pri referenčnom fonde sa v skupine neoznačuje žiadny voľný deň, dni voľna sa označia v mesačnom prehľade.":
        ("With evenly distributed working time, the employee's working time is spread evenly over the week (at most 40 hours a week). The reference fund is the contractual fund (e.g. 37:30 a week, i.e. 7:30 per working day) that the monthly overview compares with the planned shifts; the difference is the planned balance, which can be carried over to the next month, paid out through the export to PaM, or cancelled. With a reference fund, no day off is marked in the group; the days off are marked in the monthly overview.",
         "Bei gleichmäßig verteilter Arbeitszeit ist die Arbeitszeit des Mitarbeiters gleichmäßig auf die Woche verteilt (höchstens 40 Stunden pro Woche). Das Referenzsoll ist das vertragliche Soll (z. B. 37:30 pro Woche, d. h. 7:30 pro Arbeitstag), das die Monatsübersicht mit den geplanten Schichten vergleicht; die Differenz ist der geplante Saldo, der in den nächsten Monat übertragen, über den Export nach PaM ausbezahlt oder gestrichen werden kann. Beim Referenzsoll wird in der Gruppe kein freier Tag markiert; die freien Tage werden in der Monatsübersicht markiert."),
    "Počet hodín, ktorý sa počíta ako referenčný fond na každý pracovný deň.":
        ("Number of hours counted as the reference fund for each working day.",
         "Anzahl der Stunden, die für jeden Arbeitstag als Referenzsoll gezählt werden."),
    "hodín / pracovný deň":
        ("hours / working day",
         "Stunden / Arbeitstag"),
    "použiť pre výpočet celodenných prerušení":
        ("use for the calculation of all-day interruptions",
         "für die Berechnung ganztägiger Unterbrechungen verwenden"),
    "Posun":
        ("Offset",
         "Verschiebung"),
    "min.":
        ("min.",
         "Min."),
    "Penalizácia":
        ("Penalty",
         "Strafzeit"),
    "Penalizácia neskorého príchodu:":
        ("Late arrival penalty:",
         "Strafzeit bei verspätetem Kommen:"),
    "Hodnota sa pripočíta k príchodu, ak zamestnanec príde po pevnom začiatku pracovného času.":
        ("The value is added to the arrival if the employee arrives after the fixed start of working hours.",
         "Der Wert wird zum Kommen addiert, wenn der Mitarbeiter nach dem festen Arbeitsbeginn kommt."),
    "Pokuta za nezapísanú prestávku":
        ("Penalty for an unrecorded break",
         "Strafzeit für eine nicht erfasste Pause"),
    "Ak zamestnanec nezaznamená na termináli odchod na prestávku (obed) a návrat z nej, odpočíta sa od odpracovaného času toľko minút.":
        ("If the employee does not record leaving for the break (lunch) and returning from it on the terminal, this many minutes are deducted from the worked time.",
         "Wenn der Mitarbeiter den Beginn und das Ende der Pause (Mittag) nicht am Terminal erfasst, werden so viele Minuten von der Arbeitszeit abgezogen."),
    "Zaokrúhľovanie":
        ("Rounding",
         "Rundung"),
    "Príchod je možné zaokrúhliť na 1, 5, 15 alebo 30 minút, na hodinu, alebo vôbec; pri zapnutom zaokrúhľovaní mesačný prehľad zobrazí žltý trojuholník s upozornením na zaokrúhlené časy.":
        ("The arrival can be rounded to 1, 5, 15 or 30 minutes, to an hour, or not at all; with rounding on, the monthly overview shows a yellow triangle warning about rounded times.",
         "Das Kommen kann auf 1, 5, 15 oder 30 Minuten, auf eine Stunde oder gar nicht gerundet werden; bei eingeschalteter Rundung zeigt die Monatsübersicht ein gelbes Dreieck als Hinweis auf gerundete Zeiten."),
    "bez zaokrúhľovania":
        ("no rounding",
         "keine Rundung"),
    "minúta":
        ("minute",
         "Minute"),
    "5 minút":
        ("5 minutes",
         "5 Minuten"),
    "15 minút":
        ("15 minutes",
         "15 Minuten"),
    "30 minút":
        ("30 minutes",
         "30 Minuten"),
    "hodina":
        ("hour",
         "Stunde"),
    "To isté pre odchod.":
        ("The same for the departure.",
         "Dasselbe für das Gehen."),
    "odpracovaný čas":
        ("worked time",
         "Arbeitszeit"),
    "Zaokrúhľovanie odpracovaného času (celý deň).":
        ("Rounding of the worked time (whole day).",
         "Rundung der Arbeitszeit (ganzer Tag)."),
    "To isté pre odpracovaný čas.":
        ("The same for the worked time.",
         "Dasselbe für die Arbeitszeit."),
    "Prestávka (obed)":
        ("Break (lunch)",
         "Pause (Mittag)"),
    "započítať":
        ("count",
         "anrechnen"),
    "\"fixný\" vždy odpočíta dĺžku prestávky zmeny, čas nad ňu označí ako neuznaný a plnú dĺžku odpočíta aj po kratšej prestávke; \"skutočný\" odpočíta len kratšiu skutočnú prestávku (pri dĺžke prestávky 30 minút a skutočnej prestávke 20 minút \"fixný\" odpočíta 30 minút a \"skutočný\" 20).":
        ("\"fixed\" always deducts the shift's break length, marks the time above it as not approved and deducts the full length even after a shorter break; \"actual\" deducts only the shorter actual break (with a break length of 30 minutes and an actual break of 20 minutes, \"fixed\" deducts 30 minutes and \"actual\" 20).",
         "\"fest\" zieht immer die Pausenlänge der Schicht ab, markiert die Zeit darüber als nicht anerkannt und zieht auch nach einer kürzeren Pause die volle Länge ab; \"tatsächlich\" zieht nur die kürzere tatsächliche Pause ab (bei einer Pausenlänge von 30 Minuten und einer tatsächlichen Pause von 20 Minuten zieht \"fest\" 30 Minuten und \"tatsächlich\" 20 ab)."),
    "skutočný":
        ("actual",
         "tatsächlich"),
    "fixný":
        ("fixed",
         "fest"),
    "čas":
        ("time",
         "Zeit"),
    "2. prestávka automaticky":
        ("2nd break automatically",
         "2. Pause automatisch"),
    "Nezaškrtnuté: druhá prestávka sa automaticky neodpočíta; zaškrtnuté s vyplneným počtom hodín: po toľkých odpracovaných hodinách sa zapíše druhá prestávka dĺžky prestávky zmeny.":
        ("Unchecked: the second break is not deducted automatically; checked with a number of hours: after that many worked hours a second break of the shift's break length is entered.",
         "Nicht angekreuzt: die zweite Pause wird nicht automatisch abgezogen; angekreuzt mit Stundenzahl: nach so vielen Arbeitsstunden wird eine zweite Pause in der Pausenlänge der Schicht eingetragen."),
    "po":
        ("after",
         "nach"),
    "Počet hodín, po ktorých sa odpočíta druhá prestávka.":
        ("Number of hours after which the second break is deducted.",
         "Anzahl der Stunden, nach denen die zweite Pause abgezogen wird."),
    "hod. - odpočítať":
        ("hrs - deduct",
         "Std. - abziehen"),
    "Dĺžka druhej prestávky; 0 znamená dĺžku prestávky zmeny.":
        ("Length of the second break; 0 means the shift's break length.",
         "Länge der zweiten Pause; 0 bedeutet die Pausenlänge der Schicht."),
    "Stravné":
        ("Meal allowance",
         "Verpflegung"),
    "Nárok na stravné: po odpracovaní":
        ("Entitled to a meal allowance: after working",
         "Anspruch auf Verpflegung: nach einer Arbeitszeit von"),
    "H:mm:ss":
        ("H:mm:ss",
         "H:mm:ss"),
    "Čas v tvare H:MM:SS":
        ("Time in the form H:MM:SS",
         "Zeit in der Form H:MM:SS"),
    "pridať":
        ("add",
         "hinzufügen"),
    "Počet stravných jednotiek, na ktoré vznikne nárok po odpracovaní zadaného času.":
        ("Number of meal units the employee is entitled to after working the given time.",
         "Anzahl der Verpflegungseinheiten, auf die nach der angegebenen Arbeitszeit Anspruch besteht."),
    "[stravné jednotky]":
        ("[meal units]",
         "[Verpflegungseinheiten]"),
    "Stravná jednotka môže byť poukážka alebo finančný príspevok podľa želania zamestnanca; typ exportovaný do PaM sa nastavuje v karte zamestnanca.":
        ("A meal unit can be a voucher or a cash allowance, as the employee wishes; the type exported to PaM is set in the employee's card.",
         "Eine Verpflegungseinheit kann nach Wunsch des Mitarbeiters ein Gutschein oder ein Geldzuschuss sein; die nach PaM exportierte Art wird in der Mitarbeiterkarte eingestellt."),
    "Nárok na ďalše stravné: po odpracovaní":
        ("Entitled to a further meal allowance: after working",
         "Anspruch auf weitere Verpflegung: nach einer Arbeitszeit von"),
    "Nepočítať cez víkend":
        ("Do not count at weekends",
         "Am Wochenende nicht berechnen"),
    "Vždy počítať cez voľné dni (víkendy, sviatky)":
        ("Always count on days off (weekends, holidays)",
         "An freien Tagen immer berechnen (Wochenenden, Feiertage)"),
    "Ak je zaškrtnuté, stravné sa počíta vo voľných dňoch bez ohľadu na nastavenie stravného v zmene.":
        ("When checked, the meal allowance is counted on days off regardless of the shift's meal allowance setting.",
         "Wenn angekreuzt, wird die Verpflegung an freien Tagen unabhängig von der Verpflegungseinstellung der Schicht berechnet."),
    "Nadčas (saldo)":
        ("Overtime (balance)",
         "Überstunden (Saldo)"),
    "Nulovať:":
        ("Reset:",
         "Nullen:"),
    "denný":
        ("daily",
         "täglich"),
    "Hodiny odpracované nad pracovný fond sú nadčas; ak je zaškrtnuté, hodiny odpracované nad fond dňa sa v danom dni nulujú.":
        ("Hours worked above the working fund are overtime; when checked, the hours worked above the day's fund are reset on that day.",
         "Über das Arbeitssoll hinaus gearbeitete Stunden sind Überstunden; wenn angekreuzt, werden die über das Tagessoll gearbeiteten Stunden an diesem Tag genullt."),
    "týždenný":
        ("weekly",
         "wöchentlich"),
    "\"zakázané\": skutočné saldo sa prenáša do ďalšieho týždňa; \"len kladný\": nuluje sa len kladný nadčas, záporné hodiny sa prenášajú do ďalšieho týždňa; \"všetko\": záporné aj kladné hodiny sa nulujú.":
        ("\"forbidden\": the actual balance is carried over to the next week; \"positive only\": only positive overtime is reset, negative hours are carried over to the next week; \"all\": both negative and positive hours are reset.",
         "\"verboten\": der tatsächliche Saldo wird in die nächste Woche übertragen; \"nur positive\": nur positive Überstunden werden genullt, negative Stunden werden in die nächste Woche übertragen; \"alle\": negative wie positive Stunden werden genullt."),
    "zakázané":
        ("forbidden",
         "verboten"),
    "len kladný":
        ("positive only",
         "nur positive"),
    "všetko":
        ("all",
         "alle"),
    "mesačný":
        ("monthly",
         "monatlich"),
    "Tie isté tri možnosti, s prenosom do ďalšieho mesiaca.":
        ("The same three options, carried over to the next month.",
         "Dieselben drei Optionen, mit Übertrag in den nächsten Monat."),
    "kvartálny":
        ("quarterly",
         "vierteljährlich"),
    "ročný":
        ("yearly",
         "jährlich"),
    "Neuznať":
        ("Do not approve",
         "Nicht anerkennen"),
    "menší denný ako":
        ("daily less than",
         "täglich weniger als"),
    "prvých":
        ("first",
         "erste"),
    "Nadčas menší ako hodnota sa nuluje.":
        ("Overtime less than the value is reset.",
         "Überstunden unter dem Wert werden genullt."),
    "v dni":
        ("per day",
         "pro Tag"),
    "v týždni":
        ("per week",
         "pro Woche"),
    "a zvyšok (rozdiel)":
        ("and the rest (difference)",
         "und den Rest (Differenz)"),
    "preniesť":
        ("carry over",
         "übertragen"),
    "preplatiť":
        ("pay out",
         "auszahlen"),
    "Neuznať väčší denný ako":
        ("Do not approve daily more than",
         "Täglich nicht mehr anerkennen als"),
    "Nadčas väčší ako hodnota sa skráti na hodnotu.":
        ("Overtime greater than the value is cut to the value.",
         "Überstunden über dem Wert werden auf den Wert gekürzt."),
    "Nočná práca":
        ("Night work",
         "Nachtarbeit"),
    "Nočná práca sa započíta v dni, v ktorom začala, v dni, v ktorom skončila, alebo sa rozdelí podľa skutočných časov do oboch dní; tak ju zobrazuje mesačný prehľad aj detail dňa.":
        ("Night work is counted on the day it began, on the day it ended, or split by the actual times between both days; the monthly overview and the day detail show it that way.",
         "Nachtarbeit wird an dem Tag angerechnet, an dem sie begann, an dem sie endete, oder nach den tatsächlichen Zeiten auf beide Tage aufgeteilt; so zeigen sie auch die Monatsübersicht und das Tagesdetail."),
    "v dni keď bola začatá":
        ("on the day it began",
         "am Tag des Beginns"),
    "v dni keď bola dokončená":
        ("on the day it ended",
         "am Tag des Endes"),
    "skutočné rozdelenie":
        ("actual split",
         "tatsächliche Aufteilung"),
    "Odpočítať prestávku":
        ("Deduct break",
         "Pause abziehen"),
    "Nechajte zaškrtnuté, ak má zamestnanec počas nočnej práce nárok na prestávku a prestávka sa odpočítava automaticky.":
        ("Leave checked if the employee is entitled to a break during night work and the break is deducted automatically.",
         "Angekreuzt lassen, wenn der Mitarbeiter während der Nachtarbeit Anspruch auf eine Pause hat und die Pause automatisch abgezogen wird."),
    "Nastavenie počítania nočnej zmeny:":
        ("Night shift calculation setting:",
         "Einstellung der Nachtschichtberechnung:"),
    "Spôsob počítania nočnej práce v zmenách.":
        ("How night work is counted in shifts.",
         "Art der Berechnung der Nachtarbeit in Schichten."),
    "\"bez obmedzenia\" počíta nočnú prácu v akejkoľvek zmene odpracovanej v čase od - do; \"nepočítať v prvej zmene\" ju nepočíta v Zmene 1; \"počítať len v nočnej zmene\" ju počíta len v zmene, ktorá najlepšie zodpovedá času nočnej práce.":
        ("\"unrestricted\" counts night work in any shift worked within the from - to time; \"not in the first shift\" does not count it in Shift 1; \"only in the night shift\" counts it only in the shift that best matches the night work time.",
         "\"ohne Einschränkung\" rechnet Nachtarbeit in jeder Schicht an, die in der Zeit von - bis gearbeitet wurde; \"nicht in der ersten Schicht\" rechnet sie in Schicht 1 nicht an; \"nur in der Nachtschicht\" rechnet sie nur in der Schicht an, die der Nachtarbeitszeit am besten entspricht."),
    "bez obmedzenia":
        ("unrestricted",
         "ohne Einschränkung"),
    "nepočítať v prvej zmene":
        ("not in the first shift",
         "nicht in der ersten Schicht"),
    "počítať len v nočnej zmene":
        ("only in the night shift",
         "nur in der Nachtschicht"),
    "počítať od":
        ("count from",
         "anrechnen von"),
    "Časové okno, v ktorom trvá nočná zmena.":
        ("Time window in which the night shift lasts.",
         "Zeitfenster, in dem die Nachtschicht dauert."),
    "Ignorovať posun času":
        ("Ignore time shift",
         "Zeitverschiebung ignorieren"),
    "odpracovaný čas presunúť do nasledujúceho dňa":
        ("move the worked time to the next day",
         "Arbeitszeit in den nächsten Tag verschieben"),
    "Ak je zaškrtnuté, nočné hodiny sa presunú do riadku nasledujúceho dňa (mesačný prehľad a detail dňa).":
        ("When checked, the night hours move to the row of the next day (monthly overview and day detail).",
         "Wenn angekreuzt, werden die Nachtstunden in die Zeile des nächsten Tages verschoben (Monatsübersicht und Tagesdetail)."),
    "Sviatok":
        ("Holiday",
         "Feiertag"),
    "Sviatok cez týždeň započítať do pracovného fondu":
        ("Count a weekday holiday into the working fund",
         "Feiertag unter der Woche in das Arbeitssoll einrechnen"),
    "Ak je zaškrtnuté, hodiny sviatkov v pracovné dni sa započítajú do pracovného fondu.":
        ("When checked, the hours of holidays on working days are counted into the working fund.",
         "Wenn angekreuzt, werden die Stunden von Feiertagen an Arbeitstagen in das Arbeitssoll eingerechnet."),
    "Sviatok cez týždeň ako pracovný deň":
        ("Weekday holiday as a working day",
         "Feiertag unter der Woche als Arbeitstag"),
    "príplatok za odpracovaný sviatok":
        ("bonus for a worked holiday",
         "Zuschlag für gearbeiteten Feiertag"),
    "Sviatok cez víkend započítať do pracovného fondu":
        ("Count a weekend holiday into the working fund",
         "Feiertag am Wochenende in das Arbeitssoll einrechnen"),
    "Ak je zaškrtnuté, hodiny sviatkov cez víkend sa započítajú do pracovného fondu.":
        ("When checked, the hours of holidays at weekends are counted into the working fund.",
         "Wenn angekreuzt, werden die Stunden von Feiertagen am Wochenende in das Arbeitssoll eingerechnet."),
    "Sviatky bez náhrady mzdy":
        ("Holidays without wage compensation",
         "Feiertage ohne Lohnersatz"),
    "Ak je zaškrtnuté, zamestnanec nemá náhradu mzdy za sviatky v mesiaci; mesačný prehľad potom v riadku \"Sviatky\" ukáže 0 hodín a v riadku \"Odpracované sviatky\" skutočne odpracované hodiny.":
        ("When checked, the employee gets no wage compensation for the holidays of the month; the monthly overview then shows 0 hours in the row \"Holidays\" and the hours actually worked in the row \"Worked holidays\".",
         "Wenn angekreuzt, erhält der Mitarbeiter keinen Lohnersatz für die Feiertage im Monat; die Monatsübersicht zeigt dann in der Zeile \"Feiertage\" 0 Stunden und in der Zeile \"Gearbeitete Feiertage\" die tatsächlich gearbeiteten Stunden."),
    "Dovolenka":
        ("Leave",
         "Urlaub"),
    "Minimálne čerpanie":
        ("Minimum leave taken",
         "Mindestinanspruchnahme"),
    "celý deň":
        ("whole day",
         "ganzer Tag"),
    "1/2 dňa":
        ("1/2 day",
         "1/2 Tag"),
    "povoliť zvýšené čerpanie (napr. 1,5 dňa)":
        ("allow increased leave (e.g. 1.5 days)",
         "erhöhte Inanspruchnahme erlauben (z. B. 1,5 Tage)"),
    "Funkcia je aktívna len pri zapnutom referenčnom fonde.":
        ("The function is active only with the reference fund on.",
         "Die Funktion ist nur bei eingeschaltetem Referenzsoll aktiv."),
    "Zvyšok (rozdiel)":
        ("Rest (difference)",
         "Rest (Differenz)"),
    "prepadne (nulový)":
        ("lapses (zero)",
         "verfällt (null)"),
    "akceptovať len kladný":
        ("accept positive only",
         "nur positiven akzeptieren"),
    "akceptovať kladný aj záporný":
        ("accept positive and negative",
         "positiven und negativen akzeptieren"),
    "Odporúčaná kontrola":
        ("Recommended check",
         "Empfohlene Prüfung"),
    "Rozdiel oproti dennému fondu je menej ako":
        ("Difference from the daily fund is less than",
         "Abweichung vom Tagessoll ist kleiner als"),
    "Absencia":
        ("Absence",
         "Abwesenheit"),
    "Deň sa označí na kontrolu (oranžovo), ak odpracovaný čas zaostane za fondom dňa o viac ako hodnota (pri 1:00 a fonde 7:30 dni pod 6:30).":
        ("The day is marked for checking (orange) if the worked time falls short of the day's fund by more than the value (with 1:00 and a fund of 7:30, days below 6:30).",
         "Der Tag wird zur Prüfung markiert (orange), wenn die Arbeitszeit das Tagessoll um mehr als den Wert unterschreitet (bei 1:00 und einem Soll von 7:30 Tage unter 6:30)."),
    "alebo viac ako":
        ("or more than",
         "oder größer als"),
    "Nadčas":
        ("Overtime",
         "Überstunden"),
    "Deň sa označí na kontrolu (oranžovo), ak odpracovaný čas prekročí fond dňa o viac ako hodnota (pri 1:00 a fonde 7:30 dni nad 8:30).":
        ("The day is marked for checking (orange) if the worked time exceeds the day's fund by more than the value (with 1:00 and a fund of 7:30, days above 8:30).",
         "Der Tag wird zur Prüfung markiert (orange), wenn die Arbeitszeit das Tagessoll um mehr als den Wert überschreitet (bei 1:00 und einem Soll von 7:30 Tage über 8:30)."),
    "Neuznané je viac ako":
        ("Not approved is more than",
         "Nicht anerkannt ist mehr als"),
    "Deň sa označí na kontrolu (oranžovo), ak jeho neuznaný čas prekročí hodnotu.":
        ("The day is marked for checking (orange) if its not-approved time exceeds the value.",
         "Der Tag wird zur Prüfung markiert (orange), wenn seine nicht anerkannte Zeit den Wert überschreitet."),
    "Odpracovaný čas":
        ("Worked time",
         "Arbeitszeit"),
    "v dni keď bol časový úsek  začatý":
        ("on the day the period  began",
         "am Tag, an dem der Zeitabschnitt  begann"),
    "v dni keď bol časový úsek dokončený":
        ("on the day the period ended",
         "am Tag, an dem der Zeitabschnitt endete"),
    "Príplatkový čas":
        ("Bonus time",
         "Zuschlagszeit"),
    "Počítanie príplatku":
        ("Bonus calculation",
         "Zuschlagsberechnung"),
    "Odpočítať 1. prestávku":
        ("Deduct the 1st break",
         "1. Pause abziehen"),
    "Odpočítať 1. prestávku od príplatkového času":
        ("Deduct the 1st break from the bonus time",
         "1. Pause von der Zuschlagszeit abziehen"),
    "Odpočítať 2. prestávku":
        ("Deduct the 2nd break",
         "2. Pause abziehen"),
    "Odpočítať 2. prestávku od príplatkového času":
        ("Deduct the 2nd break from the bonus time",
         "2. Pause von der Zuschlagszeit abziehen"),
    "KPČ":
        ("WTA",
         "AZK"),
    "limit":
        ("limit",
         "Limit"),
    "9999:99":
        ("9999:99",
         "9999:99"),
    "0000:00":
        ("0000:00",
         "0000:00"),
    "po naplnení limitu":
        ("when the limit is reached",
         "bei Erreichen des Limits"),
    "Lumera HR":
        ("Lumera HR",
         "Lumera HR"),
    "Číslo kalendára:":
        ("Calendar number:",
         "Kalendernummer:"),
    "Číslo kalendára, ktorý sa pri importe zamestnanca spojí s touto skupinou.":
        ("Number of the calendar that is linked with this group when an employee is imported.",
         "Nummer des Kalenders, der beim Import eines Mitarbeiters mit dieser Gruppe verknüpft wird."),
    "Harmonogram:":
        ("Schedule:",
         "Dienstplan:"),
    "Kód alebo kódy harmonogramu, podľa ktorých sa zamestnanec importovaný z IFS spáruje s touto skupinou; viac kódov sa oddeľuje čiarkou (napr. \"SK1,SK2\").":
        ("Schedule code or codes by which an employee imported from IFS is paired with this group; several codes are separated by commas (e.g. \"SK1,SK2\").",
         "Dienstplancode(s), nach dem/denen ein aus IFS importierter Mitarbeiter dieser Gruppe zugeordnet wird; mehrere Codes werden durch Kommas getrennt (z. B. \"SK1,SK2\")."),
    "Skupinu sa nepodarilo načítať z databázy, zmeny nie je možné uložiť.\n%1":
        ("The group could not be loaded from the database, the changes cannot be saved.\n%1",
         "Die Gruppe konnte nicht aus der Datenbank geladen werden, die Änderungen können nicht gespeichert werden.\n%1"),
    "IFS":
        ("IFS",
         "IFS"),
    "Kód organizačnej jednotky":
        ("Organisational unit code",
         "Code der Organisationseinheit"),
    "Kód organizačnej jednotky pre napárovanie zamestnanca so skupinou pri importe z IFS":
        ("Organisational unit code for pairing an employee with the group when importing from IFS",
         "Code der Organisationseinheit zur Zuordnung eines Mitarbeiters zur Gruppe beim Import aus IFS"),
    " - kópia":
        (" - copy",
         " - Kopie"),
    "Zmazanie skupiny":
        ("Delete group",
         "Gruppe löschen"),
    "Nieje možné zmazať skupinu ku ktorej sú priradení zamestnanci (%1)!":
        ("A group with employees assigned to it cannot be deleted (%1)!",
         "Eine Gruppe, der Mitarbeiter zugeordnet sind, kann nicht gelöscht werden (%1)!"),
    "Naozaj si prajete zmazať skupinu?\nTáto operácia je nevratná!":
        ("Do you really want to delete the group?\nThis cannot be undone!",
         "Möchten Sie die Gruppe wirklich löschen?\nDieser Vorgang kann nicht rückgängig gemacht werden!"),
    "Pri mazaní skupiny sa vyskytla chyba!\nPravdepodobne bola skupina použitá pre výpočet dochádzky.":
        ("An error occurred while deleting the group!\nThe group was probably used for the attendance calculation.",
         "Beim Löschen der Gruppe ist ein Fehler aufgetreten!\nDie Gruppe wurde wahrscheinlich für die Anwesenheitsberechnung verwendet."),
    "Pridať nadradenú skupinu":
        ("Add parent group",
         "Übergeordnete Gruppe hinzufügen"),
    "Pri vytváraní nadradenej skupiny sa vyskytla chyba!":
        ("An error occurred while creating the parent group!",
         "Beim Anlegen der übergeordneten Gruppe ist ein Fehler aufgetreten!"),
    "Nadradená skupina s rovnakým názvom už existuje!":
        ("A parent group with the same name already exists!",
         "Eine übergeordnete Gruppe mit demselben Namen existiert bereits!"),
    "Upraviť nadradenú skupinu":
        ("Edit parent group",
         "Übergeordnete Gruppe bearbeiten"),
    "Nadradená skupina nebola upravená!":
        ("The parent group was not changed!",
         "Die übergeordnete Gruppe wurde nicht geändert!"),
    "Zmazať nadradenú skupinu":
        ("Delete parent group",
         "Übergeordnete Gruppe löschen"),
    "Naozaj si prajete zmazať nadradenú skupinu?\nTáto operácia je nevratná!":
        ("Do you really want to delete the parent group?\nThis cannot be undone!",
         "Möchten Sie die übergeordnete Gruppe wirklich löschen?\nDieser Vorgang kann nicht rückgängig gemacht werden!"),
    "Nadradená skupina nebola zmazaná!":
        ("The parent group was not deleted!",
         "Die übergeordnete Gruppe wurde nicht gelöscht!"),
    "Vybrať zamestnanca":
        ("Choose employee",
         "Mitarbeiter auswählen"),
    "Hľadať: ID / meno a priezvisko":
        ("Search: ID / name and surname",
         "Suche: ID / Vorname und Nachname"),
    "Hľadať: ID / meno a priezvisko / skupina / karta":
        ("Search: ID / name and surname / group / card",
         "Suche: ID / Vorname und Nachname / Gruppe / Karte"),
    "pamId":
        ("pamId",
         "pamId"),
    "názov sekcie (min. 3 znaky)":
        ("section name (min. 3 characters)",
         "Bereichsname (mind. 3 Zeichen)"),
    "Farba":
        ("Colour",
         "Farbe"),
    "Vybrať farbu":
        ("Choose colour",
         "Farbe wählen"),
    "Upraviť sekciu":
        ("Edit section",
         "Bereich bearbeiten"),
    "Vytvoriť sekciu":
        ("Create section",
         "Bereich anlegen"),
    "Atribúty":
        ("Attributes",
         "Attribute"),
    "Poznámka / popis":
        ("Note / description",
         "Notiz / Beschreibung"),
    "Atribút":
        ("Attribute",
         "Attribut"),
    "Atribút sa nepodarilo zapísať do databázy!":
        ("The attribute could not be written to the database!",
         "Das Attribut konnte nicht in die Datenbank geschrieben werden!"),
    "Zmazať atribút":
        ("Delete attribute",
         "Attribut löschen"),
    "Naozaj si prajete zmazať atribút '%1'?":
        ("Do you really want to delete the attribute '%1'?",
         "Möchten Sie das Attribut '%1' wirklich löschen?"),
    "Atribút sa nepodarilo zmazať!":
        ("The attribute could not be deleted!",
         "Das Attribut konnte nicht gelöscht werden!"),
    "Form":
        ("Form",
         "Form"),
    "Názov strediska":
        ("Cost centre name",
         "Name der Kostenstelle"),
    " do":
        (" to",
         " bis"),
    "Sekcie":
        ("Sections",
         "Bereiche"),
    "Povinné žiadanky:":
        ("Mandatory requests:",
         "Pflichtanträge:"),
    "Filter: ID / Meno / pamId":
        ("Filter: ID / Name / pamId",
         "Filter: ID / Name / pamId"),
    "Priradiť všetkých":
        ("Assign all",
         "Alle zuordnen"),
    "Priradiť označených":
        ("Assign selected",
         "Markierte zuordnen"),
    "Zrušiť označených":
        ("Remove selected",
         "Markierte entfernen"),
    "Zrušiť všetkých":
        ("Remove all",
         "Alle entfernen"),
    "Priradené terminály":
        ("Assigned terminals",
         "Zugeordnete Terminals"),
    "Nepriradené:":
        ("Not assigned:",
         "Nicht zugeordnet:"),
    "Priradené:":
        ("Assigned:",
         "Zugeordnet:"),
    "Priradení administrátori":
        ("Assigned administrators",
         "Zugeordnete Administratoren"),
    "Priradené sekcie":
        ("Assigned sections",
         "Zugeordnete Bereiche"),
    "Spravovať sekcie":
        ("Manage sections",
         "Bereiche verwalten"),
    "Spravovať atribúty":
        ("Manage attributes",
         "Attribute verwalten"),
    "Tarvo  - strediská":
        ("Tarvo  - cost centres",
         "Tarvo  - Kostenstellen"),
    "áno":
        ("yes",
         "ja"),
    "nie":
        ("no",
         "nein"),
    "Priradení zamestnanci (%1)":
        ("Assigned employees (%1)",
         "Zugeordnete Mitarbeiter (%1)"),
    "Priradené terminály (%1)":
        ("Assigned terminals (%1)",
         "Zugeordnete Terminals (%1)"),
    "Priradení administrátori (%1)":
        ("Assigned administrators (%1)",
         "Zugeordnete Administratoren (%1)"),
    "Priradené sekcie (%1)":
        ("Assigned sections (%1)",
         "Zugeordnete Bereiche (%1)"),
    "Priradenie zamestnanca(ov) k stredisku zlyhalo!":
        ("Assigning the employee(s) to the cost centre failed!",
         "Die Zuordnung der Mitarbeiter zur Kostenstelle ist fehlgeschlagen!"),
    "Prajete si odobrať zamestnanca(ov) aj z terminálov a administrátorov priradených k tomuto stredisku?":
        ("Do you also want to remove the employee(s) from the terminals and administrators assigned to this cost centre?",
         "Möchten Sie die Mitarbeiter auch von den Terminals und Administratoren entfernen, die dieser Kostenstelle zugeordnet sind?"),
    "Odobratie zamestnanca(ov) zo strediska zlyhalo!":
        ("Removing the employee(s) from the cost centre failed!",
         "Das Entfernen der Mitarbeiter aus der Kostenstelle ist fehlgeschlagen!"),
    "Priradenie terminálu(ov) k stredisku zlyhalo!":
        ("Assigning the terminal(s) to the cost centre failed!",
         "Die Zuordnung der Terminals zur Kostenstelle ist fehlgeschlagen!"),
    "Prajete si odobrať  z terminálu(ov) zamestnanca(ov) priradených k stredisku?":
        ("Do you want to remove  the employee(s) assigned to the cost centre from the terminal(s)?",
         "Möchten Sie  die der Kostenstelle zugeordneten Mitarbeiter von den Terminals entfernen?"),
    "Odobratie terminálu(ov) zo strediska zlyhalo!":
        ("Removing the terminal(s) from the cost centre failed!",
         "Das Entfernen der Terminals aus der Kostenstelle ist fehlgeschlagen!"),
    "Priradenie administrátora(ov) k stredisku zlyhalo!":
        ("Assigning the administrator(s) to the cost centre failed!",
         "Die Zuordnung der Administratoren zur Kostenstelle ist fehlgeschlagen!"),
    "Prajete si odobrať  z administrátora(ov) zamestnanca(ov) priradených k stredisku?":
        ("Do you want to remove  the employee(s) assigned to the cost centre from the administrator(s)?",
         "Möchten Sie  die der Kostenstelle zugeordneten Mitarbeiter von den Administratoren entfernen?"),
    "Odobratie administrátora(ov) zo strediska zlyhalo!":
        ("Removing the administrator(s) from the cost centre failed!",
         "Das Entfernen der Administratoren aus der Kostenstelle ist fehlgeschlagen!"),
    "Priradenie sekcie(í) k stredisku zlyhalo!":
        ("Assigning the section(s) to the cost centre failed!",
         "Die Zuordnung der Bereiche zur Kostenstelle ist fehlgeschlagen!"),
    "odobratie sekcie(í) zo strediska zlyhalo!":
        ("removing the section(s) from the cost centre failed!",
         "das Entfernen der Bereiche aus der Kostenstelle ist fehlgeschlagen!"),
    "Zápis strediska do databázy zlyhal.":
        ("Writing the cost centre to the database failed.",
         "Das Schreiben der Kostenstelle in die Datenbank ist fehlgeschlagen."),
    "Zápis strediska do databázy zlyhal!":
        ("Writing the cost centre to the database failed!",
         "Das Schreiben der Kostenstelle in die Datenbank ist fehlgeschlagen!"),
    "Zápis atribútov zlyhal!":
        ("Writing the attributes failed!",
         "Das Schreiben der Attribute ist fehlgeschlagen!"),
    "Zrušenie atribútov zlyhalo!":
        ("Removing the attributes failed!",
         "Das Entfernen der Attribute ist fehlgeschlagen!"),
    "Aktívnych zamestnancov: %1":
        ("Active employees: %1",
         "Aktive Mitarbeiter: %1"),
    "1 hodina":
        ("1 hour",
         "1 Stunde"),
    "v dni keď bol časový úsek začatý":
        ("on the day the period began",
         "am Tag, an dem der Zeitabschnitt begann"),
    "Aktuálna skupina":
        ("Current group",
         "Aktuelle Gruppe"),
    "Priradenie človeka do skupiny":
        ("Assigning a person to a group",
         "Zuordnung einer Person zu einer Gruppe"),
    "Tarvo - vyradiť zamestnanca zo skupiny":
        ("Tarvo - remove employee from group",
         "Tarvo - Mitarbeiter aus Gruppe entfernen"),
    "Naozaj si prajete vyradiť zamestnanca (%2) zo skupiny %1 ?\n\n(nebude mať žiadnu skupinu priradenú)":
        ("Do you really want to remove the employee (%2) from the group %1 ?\n\n(they will have no group assigned)",
         "Möchten Sie den Mitarbeiter (%2) wirklich aus der Gruppe %1 entfernen?\n\n(ihm wird keine Gruppe zugeordnet sein)"),
    "Naozaj si prajete vyradiť %2 zamestnancov zo skupiny %1 ?\n\n(nebudú mať žiadnu skupinu priradenú)":
        ("Do you really want to remove %2 employees from the group %1 ?\n\n(they will have no group assigned)",
         "Möchten Sie %2 Mitarbeiter wirklich aus der Gruppe %1 entfernen?\n\n(ihnen wird keine Gruppe zugeordnet sein)"),
    "Odobratie človeka zo skupiny":
        ("Removing a person from a group",
         "Entfernen einer Person aus einer Gruppe"),
    "Pridať skupinu":
        ("Add group",
         "Gruppe hinzufügen"),
    "Upraviť skupinu":
        ("Edit group",
         "Gruppe bearbeiten"),
    "Kopírovať skupinu":
        ("Copy group",
         "Gruppe kopieren"),
    "Sekciu sa nepodarilo zapísať do databázy!":
        ("The section could not be written to the database!",
         "Der Bereich konnte nicht in die Datenbank geschrieben werden!"),
    "Zmazať sekciu":
        ("Delete section",
         "Bereich löschen"),
    "Naozaj si prajete zmazať sekciu '%1'?":
        ("Do you really want to delete the section '%1'?",
         "Möchten Sie den Bereich '%1' wirklich löschen?"),
    "Sekciu sa nepodarilo zmazať!":
        ("The section could not be deleted!",
         "Der Bereich konnte nicht gelöscht werden!"),
    "Počet aktívnych zamestnancov priradených do skupiny":
        ("Number of active employees assigned to the group",
         "Anzahl der aktiven Mitarbeiter in der Gruppe"),
    "pružný pracovný čas":
        ("flexitime",
         "Gleitzeit"),
    "nastavenie ovplyvňuje počítanie naplánovanej zmeny počas sviatku":
        ("this setting affects how a planned shift on a holiday is counted",
         "diese Einstellung beeinflusst die Berechnung einer geplanten Schicht an einem Feiertag"),
    "Počet zmien:":
        ("Number of shifts:",
         "Anzahl der Schichten:"),
    "použiť":
        ("use",
         "verwenden"),
    "príchod:":
        ("arrival:",
         "Kommen:"),
    "odchod:":
        ("departure:",
         "Gehen:"),
    "odpracovaný čas:":
        ("worked time:",
         "Arbeitszeit:"),
    "2. prestávka - nárok vznikne po:":
        ("2nd break - entitled after:",
         "2. Pause - Anspruch nach:"),
    "počet hodín pre nárok na stravné:":
        ("hours for a meal allowance:",
         "Stunden für Verpflegungsanspruch:"),
    "stravných jednotiek:":
        ("meal units:",
         "Verpflegungseinheiten:"),
    "<html><head/><body><p>Stravná jednotka môže byť poukážka (stravný lístok / gastro lístok), alebo finančný príspevok v závislosti od želania zamestnanca <br/>(typ stravného, ktorý bude exportovaný do PaM  sa nastavuje sa v karte zamestnanca). </p></body></html>":
        ("<html><head/><body><p>A meal unit can be a voucher (meal ticket / gastro ticket) or a cash allowance, as the employee wishes <br/>(the meal allowance type exported to PaM is set in the employee's card). </p></body></html>",
         "<html><head/><body><p>Eine Verpflegungseinheit kann je nach Wunsch des Mitarbeiters ein Gutschein (Essensmarke / Gastro-Gutschein) oder ein Geldzuschuss sein <br/>(die nach PaM exportierte Art wird in der Mitarbeiterkarte eingestellt). </p></body></html>"),
    "počet hodín pre nárok na ďalšie stravné:":
        ("hours for a further meal allowance:",
         "Stunden für weiteren Verpflegungsanspruch:"),
    " mesačný":
        (" monthly",
         " monatlich"),
    "Neuznať ":
        ("Do not approve ",
         "Nicht anerkennen "),
    "započítať:":
        ("count:",
         "anrechnen:"),
    "<html><head/><body><p>Nastavenie \"<span style=\" font-weight:600;\">bez obmedzenia</span>\" bude počítať nočnú prácu v akejkoľvek zmene, ktorá bude odpracovaná v čase definovanom nastavením \"počítať od - do\". </p><p>\"<span style=\" font-weight:600;\">Nepočítať v prvej zmene</span>\" zamedzí počítanie nočnej v Zmene 1 (štandardne rannej zmene). Ak sú v skupine nastavené ďalšie zmeny, nočná práca v nich bude započítaná rovnakým spôsobom, ako v nastavení \"bez obmedzenia\". </p><p><span style=\" font-weight:600;\">\"Počítať len v nočnej zmene</span>\" bude rátať nočnú prácu len v zmene, ktorá najlepšie korešponduje s nastavených časom nočnej práce (\"počítať od - do\").</p></body></html>":
        ("<html><head/><body><p>The setting \"<span style=\" font-weight:600;\">unrestricted</span>\" counts night work in any shift worked within the time defined by \"count from - to\". </p><p>\"<span style=\" font-weight:600;\">Not in the first shift</span>\" prevents counting night work in Shift 1 (normally the morning shift). If further shifts are set in the group, night work in them is counted the same way as with \"unrestricted\". </p><p><span style=\" font-weight:600;\">\"Only in the night shift</span>\" counts night work only in the shift that best matches the set night work time (\"count from - to\").</p></body></html>",
         "<html><head/><body><p>Die Einstellung \"<span style=\" font-weight:600;\">ohne Einschränkung</span>\" rechnet Nachtarbeit in jeder Schicht an, die in der mit \"anrechnen von - bis\" festgelegten Zeit gearbeitet wird. </p><p>\"<span style=\" font-weight:600;\">Nicht in der ersten Schicht</span>\" verhindert die Anrechnung der Nachtarbeit in Schicht 1 (normalerweise die Frühschicht). Sind in der Gruppe weitere Schichten eingestellt, wird die Nachtarbeit in ihnen wie bei \"ohne Einschränkung\" angerechnet. </p><p><span style=\" font-weight:600;\">\"Nur in der Nachtschicht</span>\" rechnet Nachtarbeit nur in der Schicht an, die der eingestellten Nachtarbeitszeit (\"anrechnen von - bis\") am besten entspricht.</p></body></html>"),
    "minimálne čerpanie:":
        ("minimum leave taken:",
         "Mindestinanspruchnahme:"),
    "zvyšok (rozdiel):":
        ("rest (difference):",
         "Rest (Differenz):"),
    "Započítať":
        ("Count",
         "Anrechnen"),
    "Počítanie príplatku - od":
        ("Bonus calculation - from",
         "Zuschlagsberechnung - ab"),
    "Konto Pracovného Času":
        ("Working time account",
         "Arbeitszeitkonto"),
    "<html><head/><body><p>Skupina pre výpočet dochádzky sa určuje podľa plánu priradenia! </p><p>Základné priradenie zamestnancov k skupine bude mať vplyv len v prípade:</p><ol style=\"margin-top: 0px; margin-bottom: 0px; margin-left: 0px; margin-right: 0px; -qt-list-indent: 1;\"><li style=\" margin-top:12px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\">ak nieje pre zamestnanca vytvorený plán priradenia skupiny pre aktuálny mesiac</li><li style=\" margin-top:0px; margin-bottom:12px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\">po zmene nastavenia \"Skupina pre výpočet dochádzky podľa\" na \"základné priradenie\".</li></ol></body></html>":
        ("<html><head/><body><p>The group for the attendance calculation is determined by the assignment plan! </p><p>The basic assignment of employees to the group takes effect only:</p><ol style=\"margin-top: 0px; margin-bottom: 0px; margin-left: 0px; margin-right: 0px; -qt-list-indent: 1;\"><li style=\" margin-top:12px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\">if no group assignment plan exists for the employee for the current month</li><li style=\" margin-top:0px; margin-bottom:12px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\">after changing the setting \"Group for the attendance calculation by\" to \"basic assignment\".</li></ol></body></html>",
         "<html><head/><body><p>Die Gruppe für die Anwesenheitsberechnung wird nach dem Zuordnungsplan bestimmt! </p><p>Die Grundzuordnung der Mitarbeiter zur Gruppe wirkt sich nur aus:</p><ol style=\"margin-top: 0px; margin-bottom: 0px; margin-left: 0px; margin-right: 0px; -qt-list-indent: 1;\"><li style=\" margin-top:12px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\">wenn für den Mitarbeiter für den aktuellen Monat kein Plan der Gruppenzuordnung existiert</li><li style=\" margin-top:0px; margin-bottom:12px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\">nach Änderung der Einstellung \"Gruppe für die Anwesenheitsberechnung nach\" auf \"Grundzuordnung\".</li></ol></body></html>"),
    "Pobočka:":
        ("Branch:",
         "Filiale:"),
    "Filter: ID / Meno  / pamId":
        ("Filter: ID / Name  / pamId",
         "Filter: ID / Name  / pamId"),
    "Skopírovať":
        ("Copy",
         "Kopieren"),
    "Vytvorí kópiu skupiny":
        ("Creates a copy of the group",
         "Erstellt eine Kopie der Gruppe"),
    "Skupina %1 v databáze neexistuje.":
        ("Group %1 does not exist in the database.",
         "Die Gruppe %1 existiert nicht in der Datenbank."),
    "Sekcia":
        ("Section",
         "Bereich"),
    "Zmena":
        ("Shift",
         "Schicht"),
    "Deň":
        ("Day",
         "Tag"),
    "Deň / zmena":
        ("Day / shift",
         "Tag / Schicht"),
    "denný fond":
        ("daily fund",
         "Tagessoll"),
    "pohyblivý príchod":
        ("flexible arrival",
         "gleitendes Kommen"),
    "pevný príchod":
        ("fixed arrival",
         "festes Kommen"),
    "pevný odchod":
        ("fixed departure",
         "festes Gehen"),
    "pohyblivý odchod":
        ("flexible departure",
         "gleitendes Gehen"),
    "Dĺžka prestávky":
        ("Break length",
         "Pausenlänge"),
    "Prestávka od":
        ("Break from",
         "Pause von"),
    "Prestávka do":
        ("Break to",
         "Pause bis"),
    "Automatický odpočet po [hod]":
        ("Automatic deduction after [hrs]",
         "Automatischer Abzug nach [Std.]"),
    "Počítať stravné":
        ("Count meal allowance",
         "Verpflegung berechnen"),
    "Zmena %1":
        ("Shift %1",
         "Schicht %1"),
    "Automatický odpočet prestávky po odpracovaní stanoveného počtu hodín":
        ("Automatic break deduction after working the set number of hours",
         "Automatischer Pausenabzug nach der festgelegten Anzahl Arbeitsstunden"),
    "nadradená skupina":
        ("parent group",
         "übergeordnete Gruppe"),
    "skupina":
        ("group",
         "Gruppe"),
    'nie je vybraná žiadna skupina':
        ('no group selected',
         'keine Gruppe ausgewählt'),
}
