"""English and German texts of tarvo/access: Slovak source -> (English, German)."""

T = {
    "Paleta farieb":
        ("Colour palette",
         "Farbpalette"),
    "Zmena farebnej palety sa prejaví na všetkých termináloch,\nktoré túto funkciu podporujú!":
        ("A change of the colour palette takes effect on all terminals\nthat support this function!",
         "Eine Änderung der Farbpalette wirkt sich auf alle Terminals aus,\ndie diese Funktion unterstützen!"),
    "Zmaže farebnú skupinu":
        ("Deletes the colour group",
         "Löscht die Farbgruppe"),
    "Zmazať farebnú skupinu":
        ("Delete colour group",
         "Farbgruppe löschen"),
    "Naozaj si prajete zmazať farebnú skupinu?":
        ("Do you really want to delete the colour group?",
         "Möchten Sie die Farbgruppe wirklich löschen?"),
    "Zmeniť farbu":
        ("Change colour",
         "Farbe ändern"),
    "Pridať farbu":
        ("Add colour",
         "Farbe hinzufügen"),
    "Priradiť časovú zónu k zamestnancom a terminálu":
        ("Assign a time zone to employees and a terminal",
         "Zeitzone Mitarbeitern und einem Terminal zuordnen"),
    "Zóny":
        ("Zones",
         "Zonen"),
    "Zamestnanec má / nemá povolený prístup":
        ("The employee has / has not access",
         "Der Mitarbeiter hat / hat keinen Zutritt"),
    "Záznamy sa nepodarilo zapísať do databázy!":
        ("The records could not be written to the database!",
         "Die Einträge konnten nicht in die Datenbank geschrieben werden!"),
    "Bolo zapísaných %1 / %2 záznamov!":
        ("%1 / %2 records were written!",
         "%1 / %2 Einträge wurden geschrieben!"),
    "Čas:":
        ("Time:",
         "Zeit:"),
    "00:00 = 24:00 (polnoc nasledujúceho dňa)":
        ("00:00 = 24:00 (midnight of the next day)",
         "00:00 = 24:00 (Mitternacht des nächsten Tages)"),
    "Dni:":
        ("Days:",
         "Tage:"),
    "Aktívna":
        ("Active",
         "Aktiv"),
    "Upraviť časovú zónu":
        ("Edit time zone",
         "Zeitzone bearbeiten"),
    "Pridať časovú zónu":
        ("Add time zone",
         "Zeitzone hinzufügen"),
    "Čas":
        ("Time",
         "Zeit"),
    "Vložil":
        ("Entered by",
         "Eingetragen von"),
    "Vytvorené":
        ("Created",
         "Angelegt"),
    "Fotka":
        ("Photo",
         "Foto"),
    "GEO":
        ("GEO",
         "GEO"),
    "Geolokácia - zemepisná poloha":
        ("Geolocation - geographic position",
         "Geolokalisierung - geografische Position"),
    "ukončenie":
        ("end",
         "Ende"),
    "Prístupy":
        ("Accesses",
         "Zutritte"),
    "Filtrovať podľa človeka":
        ("Filter by person",
         "Nach Person filtern"),
    "Filtrovať podľa dátumu - od":
        ("Filter by date - from",
         "Nach Datum filtern - von"),
    "Filtrovať podľa dátumu - do":
        ("Filter by date - to",
         "Nach Datum filtern - bis"),
    "Filter prerušenia":
        ("Interruption filter",
         "Unterbrechungsfilter"),
    "Filter typu prerušenia":
        ("Interruption type filter",
         "Filter nach Unterbrechungstyp"),
    "- všetko -":
        ("- all -",
         "- alle -"),
    "Filter terminálu":
        ("Terminal filter",
         "Terminalfilter"),
    "Filter fotky":
        ("Photo filter",
         "Fotofilter"),
    "---   bez fotky":
        ("---   no photo",
         "---   ohne Foto"),
    " ?    neoverené":
        (" ?    not verified",
         " ?    nicht geprüft"),
    "chybná fotka":
        ("faulty photo",
         "fehlerhaftes Foto"),
    "v poriadku":
        ("all right",
         "in Ordnung"),
    "Zemepisná poloha:":
        ("Geographic position:",
         "Geografische Position:"),
    "kliknutím sa zobrazí poloha na Google mape (otvorí sa v internetovom prehliadači)":
        ("click to show the position on a Google map (opens in the web browser)",
         "ein Klick zeigt die Position auf einer Google-Karte (öffnet sich im Webbrowser)"),
    "Import prístupov zo záloh (z fotiek)":
        ("Import accesses from backups (from photos)",
         "Zutritte aus Sicherungen importieren (aus Fotos)"),
    "- všetci -":
        ("- everybody -",
         "- alle -"),
    "Import prístupov z fotiek":
        ("Import accesses from photos",
         "Zutritte aus Fotos importieren"),
    "Import z textového súboru":
        ("Import from a text file",
         "Import aus einer Textdatei"),
    "Vytlačiť na tlačiarni":
        ("Print on the printer",
         "Auf dem Drucker drucken"),
    "Vytvoriť PDF":
        ("Create PDF",
         "PDF erstellen"),
    "Exportovať do XLS":
        ("Export to XLS",
         "Als XLS exportieren"),
    "Zmeniť stav fotky":
        ("Change photo state",
         "Fotostatus ändern"),
    "neoverené":
        ("not verified",
         "nicht geprüft"),
    "Stav fotky sa nepodarilo zmeniť!":
        ("The photo state could not be changed!",
         "Der Fotostatus konnte nicht geändert werden!"),
    "Zmeniť stav fotky na 'neoverené'":
        ("Change the photo state to 'not verified'",
         "Fotostatus auf 'nicht geprüft' ändern"),
    "Zmeniť stav fotky na 'chybná fotka'":
        ("Change the photo state to 'faulty photo'",
         "Fotostatus auf 'fehlerhaftes Foto' ändern"),
    "Zmeniť stav fotky na 'v poriadku'":
        ("Change the photo state to 'all right'",
         "Fotostatus auf 'in Ordnung' ändern"),
    "Úprava poznámky":
        ("Edit note",
         "Notiz bearbeiten"),
    "Poznámku sa nepodarilo upraviť!":
        ("The note could not be changed!",
         "Die Notiz konnte nicht geändert werden!"),
    "Importujem prístupy":
        ("Importing accesses",
         "Zutritte werden importiert"),
    "prerušiť import":
        ("abort import",
         "Import abbrechen"),
    "Vyberte adresár s fotkami pre import prístupov":
        ("Choose the folder with photos for the access import",
         "Wählen Sie den Ordner mit Fotos für den Zutrittsimport"),
    "Import prístupov":
        ("Access import",
         "Zutrittsimport"),
    "Adresár '%1' neobsahuje žiadne zálohy prerušení!\n(Názvy fotiek musia byť vo formáte 'RRRRMMDDHHMMSS-XXXXXXXX-Y-Z-.jpg')":
        ("The folder '%1' contains no backups of interruptions!\n(The photo names must have the form 'YYYYMMDDHHMMSS-XXXXXXXX-Y-Z-.jpg')",
         "Der Ordner '%1' enthält keine Sicherungen von Unterbrechungen!\n(Die Fotonamen müssen die Form 'JJJJMMTTHHMMSS-XXXXXXXX-Y-Z-.jpg' haben)"),
    "Všetky prístupy (%1) boli úspešne naimportované":
        ("All accesses (%1) were imported successfully",
         "Alle Zutritte (%1) wurden erfolgreich importiert"),
    "Naiportovaných %1 z %2 prístupov.\n\nZoznam nenaimportovaných:\n%3":
        ("%1 of %2 accesses were imported.\n\nList of those not imported:\n%3",
         "%1 von %2 Zutritten wurden importiert.\n\nListe der nicht importierten:\n%3"),
    "Otvoriť súbor pre import":
        ("Open the file for the import",
         "Datei für den Import öffnen"),
    "Textové súbory (*.log *.txt);;Všetky súbory (*.*)":
        ("Text files (*.log *.txt);;All files (*.*)",
         "Textdateien (*.log *.txt);;Alle Dateien (*.*)"),
    "Import prerušení":
        ("Interruption import",
         "Import von Unterbrechungen"),
    "Súbor '%1' sa nepodarilo otvoriť!":
        ("The file '%1' could not be opened!",
         "Die Datei '%1' konnte nicht geöffnet werden!"),
    "Súbor '%1' neobsahuje žiadne prístupy!\n(Data musia byť vo formáte 'RRRRMMDDHHMMSS-XXXXXXXX-Y-Z-')":
        ("The file '%1' contains no accesses!\n(The data must have the form 'YYYYMMDDHHMMSS-XXXXXXXX-Y-Z-')",
         "Die Datei '%1' enthält keine Zutritte!\n(Die Daten müssen die Form 'JJJJMMTTHHMMSS-XXXXXXXX-Y-Z-' haben)"),
    "Naiportovaných %1 z %2 prístupov.\n\nZobraziť zoznam nenaimportovaných?":
        ("%1 of %2 accesses were imported.\n\nShow the list of those not imported?",
         "%1 von %2 Zutritten wurden importiert.\n\nListe der nicht importierten anzeigen?"),
    "Nenaimportované záznamy:":
        ("Records not imported:",
         "Nicht importierte Einträge:"),
    "Prehľad prístupov":
        ("Access overview",
         "Zutrittsübersicht"),
    "Exportovať prístupy do súboru":
        ("Export the accesses to a file",
         "Zutritte in eine Datei exportieren"),
    "Tarvo export prístupov":
        ("Tarvo access export",
         "Tarvo Zutrittsexport"),
    "PamID":
        ("PamID",
         "PamID"),
    "Tarvo - Export prístupov":
        ("Tarvo - Access export",
         "Tarvo - Zutrittsexport"),
    "Export prístupov do XLS prebehol úspešne. \n ":
        ("The export of accesses to XLS was successful. \n ",
         "Der Export der Zutritte als XLS war erfolgreich. \n "),
    "Zápis do súboru \"%1\" zlyhal! \nSkontrolujte, či súbor nie je používaný inou aplikáciou.":
        ("Writing to the file \"%1\" failed! \nCheck that the file is not used by another application.",
         "Das Schreiben in die Datei \"%1\" ist fehlgeschlagen! \nPrüfen Sie, ob die Datei von einer anderen Anwendung verwendet wird."),
    "časová zóna":
        ("time zone",
         "Zeitzone"),
    "Zóna:":
        ("Zone:",
         "Zone:"),
    "Filter časovej zóny":
        ("Time zone filter",
         "Zeitzonenfilter"),
    "Terminál:":
        ("Terminal:",
         "Terminal:"),
    "Karta zamestnanca":
        ("Employee card",
         "Mitarbeiterkarte"),
    "Odstrániť záznamy":
        ("Remove records",
         "Einträge entfernen"),
    "Naozaj si prajete odstrániť označené záznamy (%1)?":
        ("Do you really want to remove the selected records (%1)?",
         "Möchten Sie die markierten Einträge (%1) wirklich entfernen?"),
    "Záznamy sa nepodarilo odstrániť z databázy!":
        ("The records could not be removed from the database!",
         "Die Einträge konnten nicht aus der Datenbank entfernt werden!"),
    "Bolo zmazaných %1 / %2 záznamov!":
        ("%1 / %2 records were deleted!",
         "%1 / %2 Einträge wurden gelöscht!"),
    "Názov terminálu":
        ("Terminal name",
         "Terminalname"),
    "ID terminálu":
        ("Terminal ID",
         "Terminal-ID"),
    "Detail":
        ("Detail",
         "Detail"),
    "naposledy online:":
        ("last online:",
         "zuletzt online:"),
    "Zamestnancov:":
        ("Employees:",
         "Mitarbeiter:"),
    "Záznamov dnes:":
        ("Records today:",
         "Einträge heute:"),
    "Otvorenie dverí:":
        ("Door opening:",
         "Türöffnung:"),
    "<b>Technické informácie</b>":
        ("<b>Technical information</b>",
         "<b>Technische Informationen</b>"),
    "MAC adresa:":
        ("MAC address:",
         "MAC-Adresse:"),
    "IP adresa:":
        ("IP address:",
         "IP-Adresse:"),
    "Typ:":
        ("Type:",
         "Typ:"),
    "Verzia SW:":
        ("SW version:",
         "SW-Version:"),
    "Synchronizovať":
        ("Synchronise",
         "Synchronisieren"),
    "Vynúti synchronizáciu všetkých položiek":
        ("Forces the synchronisation of all items",
         "Erzwingt die Synchronisierung aller Elemente"),
    "Plná synchronizácia":
        ("Full synchronisation",
         "Vollständige Synchronisierung"),
    "Položiek pre synchronizáciu:":
        ("Items to synchronise:",
         "Zu synchronisierende Elemente:"),
    "Tarvo Web:":
        ("Tarvo Web:",
         "Tarvo Web:"),
    "Odkaz na Tarvo Web - kliknutím otvoríte Tarvo WEB v internetovom prehliadači":
        ("Link to Tarvo Web - click to open Tarvo WEB in the web browser",
         "Link zu Tarvo Web - ein Klick öffnet Tarvo WEB im Webbrowser"),
    "Priradené prerušenia":
        ("Assigned interruptions",
         "Zugeordnete Unterbrechungen"),
    "Legenda:":
        ("Legend:",
         "Legende:"),
    "Farebné skupiny":
        ("Colour groups",
         "Farbgruppen"),
    "Správa farebných skupín":
        ("Manage colour groups",
         "Farbgruppen verwalten"),
    "Priradených zamestnancov môžete rozdeliť do farebných skupín":
        ("You can split the assigned employees into colour groups",
         "Sie können die zugeordneten Mitarbeiter in Farbgruppen aufteilen"),
    "Terminál sa nebude zobrazovať v zozname":
        ("The terminal will not be shown in the list",
         "Das Terminal wird in der Liste nicht angezeigt"),
    "Záznam pre terminál sa nepodarilo zapísať.":
        ("The record for the terminal could not be written.",
         "Der Eintrag für das Terminal konnte nicht geschrieben werden."),
    "Priradenie zamestnanca k terminálu zlyhalo":
        ("Assigning the employee to the terminal failed",
         "Die Zuordnung des Mitarbeiters zum Terminal ist fehlgeschlagen"),
    "Zmazanie zamestnanca z terminálu zlyhalo":
        ("Removing the employee from the terminal failed",
         "Das Entfernen des Mitarbeiters vom Terminal ist fehlgeschlagen"),
    "Priradenie prerušenia k terminálu zlyhalo":
        ("Assigning the interruption to the terminal failed",
         "Die Zuordnung der Unterbrechung zum Terminal ist fehlgeschlagen"),
    "Zmazanie prerušení z terminálu zlyhalo":
        ("Removing the interruptions from the terminal failed",
         "Das Entfernen der Unterbrechungen vom Terminal ist fehlgeschlagen"),
    "Priradenie zamestnancov k terminálu zlyhalo":
        ("Assigning the employees to the terminal failed",
         "Die Zuordnung der Mitarbeiter zum Terminal ist fehlgeschlagen"),
    "Zmazanie zamestnancov z terminálu zlyhalo":
        ("Removing the employees from the terminal failed",
         "Das Entfernen der Mitarbeiter vom Terminal ist fehlgeschlagen"),
    "Priradenie prerušení k terminálu zlyhalo":
        ("Assigning the interruptions to the terminal failed",
         "Die Zuordnung der Unterbrechungen zum Terminal ist fehlgeschlagen"),
    "Zmazať terminál":
        ("Delete terminal",
         "Terminal löschen"),
    "Naozaj si prajete odstrániť terminál zo zoznamu?":
        ("Do you really want to remove the terminal from the list?",
         "Möchten Sie das Terminal wirklich aus der Liste entfernen?"),
    "Zmeniť farebnú skupinu":
        ("Change colour group",
         "Farbgruppe ändern"),
    "Naozaj si prajete zmeniť farebnú skupinu označeným zamestnancom (%1) ?":
        ("Do you really want to change the colour group of the selected employees (%1) ?",
         "Möchten Sie die Farbgruppe der markierten Mitarbeiter (%1) wirklich ändern?"),
    "Pri zmene farebnej skupiny sa vyskytol problém!":
        ("A problem occurred while changing the colour group!",
         "Beim Ändern der Farbgruppe ist ein Problem aufgetreten!"),
    "Aktívna:":
        ("Active:",
         "Aktiv:"),
    "Časovú zónu sa nepodarilo zapísať do databázy!":
        ("The time zone could not be written to the database!",
         "Die Zeitzone konnte nicht in die Datenbank geschrieben werden!"),
    "Časovú zónu sa nepodarilo pridať do databázy!":
        ("The time zone could not be added to the database!",
         "Die Zeitzone konnte nicht zur Datenbank hinzugefügt werden!"),
    "povolené v žiadankach":
        ("allowed in requests",
         "in Anträgen erlaubt"),
    "prerušenia":
        ("interruptions",
         "Unterbrechungen"),
    "zamestnanci":
        ("employees",
         "Mitarbeiter"),
    "saldá":
        ("balances",
         "Salden"),
    "prítomnosť":
        ("presence",
         "Anwesenheit"),
    "žiadanky":
        ("requests",
         "Anträge"),
    "časové zóny":
        ("time zones",
         "Zeitzonen"),
    "sviatky":
        ("holidays",
         "Feiertage"),
    "farebné skupiny":
        ("colour groups",
         "Farbgruppen"),
    "Časová zóna":
        ("Time zone",
         "Zeitzone"),
    "Dni":
        ("Days",
         "Tage"),
}
