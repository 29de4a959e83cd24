"""English and German texts of tarvo/dashboard: Slovak source -> (English, German)."""

T = {
    "Načítať údaje":
        ("Load data",
         "Daten laden"),
    "Dni na riešenie":
        ("Days to resolve",
         "Tage zur Bearbeitung"),
    "? neuzavretých / ? na kontrolu":
        ("? not closed / ? to check",
         "? nicht abgeschlossen / ? zur Prüfung"),
    "obnoviť data":
        ("refresh data",
         "Daten aktualisieren"),
    "Absencia (?)":
        ("Absence (?)",
         "Abwesenheit (?)"),
    "Chýba príchod/odchod (?)":
        ("Missing arrival/departure (?)",
         "Fehlendes Kommen/Gehen (?)"),
    "Na kontrolu (?)":
        ("To check (?)",
         "Zur Prüfung (?)"),
    "Zrušiť filter":
        ("Clear filter",
         "Filter aufheben"),
    "Kliknutím na toto tlačidlo sa uvedie filter do predvoleného stavu":
        ("Click this button to reset the filter to its default state",
         "Ein Klick auf diese Schaltfläche setzt den Filter auf den Standard zurück"),
    "QGroupBox {margin-bottom: 10px}":
        ("QGroupBox {margin-bottom: 10px}",
         "QGroupBox {margin-bottom: 10px}"),
    "QListView{\nbackground-color: transparent;\n}":
        ("QListView{\nbackground-color: transparent;\n}",
         "QListView{\nbackground-color: transparent;\n}"),
    "Posledné prístupy":
        ("Recent accesses",
         "Letzte Zutritte"),
    "Filtrovať podľa zamestnanca":
        ("Filter by employee",
         "Nach Mitarbeiter filtern"),
    "Filtrovať podľa prerušenia":
        ("Filter by interruption",
         "Nach Unterbrechung filtern"),
    "Prítomní zamestnanci":
        ("Employees present",
         "Anwesende Mitarbeiter"),
    "Rozšírené":
        ("Advanced",
         "Erweitert"),
    "Na úpravu dochádzky zamestnanca %1 nemáte dostatočné oprávnenie!":
        ("You do not have sufficient rights to edit the attendance of employee %1!",
         "Sie haben keine ausreichende Berechtigung, die Anwesenheit des Mitarbeiters %1 zu bearbeiten!"),
    "%1 neuzavretých / %2 na kontrolu":
        ("%1 not closed / %2 to check",
         "%1 nicht abgeschlossen / %2 zur Prüfung"),
    "Absencia (%1)":
        ("Absence (%1)",
         "Abwesenheit (%1)"),
    "Chýba príchod/odchod (%1)":
        ("Missing arrival/departure (%1)",
         "Fehlendes Kommen/Gehen (%1)"),
    "Na kontrolu (%1)":
        ("To check (%1)",
         "Zur Prüfung (%1)"),
    "Nie je možné pokračovať pre internú chybu (chýba AttenMonthCalculator)!":
        ("Cannot continue because of an internal error (AttenMonthCalculator missing)!",
         "Wegen eines internen Fehlers kann nicht fortgefahren werden (AttenMonthCalculator fehlt)!"),
    "Prítomní zamestnanci (%1 / %2)":
        ("Employees present (%1 / %2)",
         "Anwesende Mitarbeiter (%1 / %2)"),
    "Posledné prístupy (%1)":
        ("Recent accesses (%1)",
         "Letzte Zutritte (%1)"),
    "Terminály (%1 / %2 online)":
        ("Terminals (%1 / %2 online)",
         "Terminals (%1 / %2 online)"),
    "ID terminálu:":
        ("Terminal ID:",
         "Terminal-ID:"),
    "Naposledy online:":
        ("Last online:",
         "Zuletzt online:"),
    "nikdy":
        ("never",
         "nie"),
}
