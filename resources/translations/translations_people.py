"""English and German texts of tarvo/people: Slovak source -> (English, German)."""

T = {
    "- akékoľvek -":
        ("- any -",
         "- beliebig -"),
    "- žiadne -":
        ("- none -",
         "- keine -"),
    "Zaregistrovať kartu":
        ("Register card",
         "Karte registrieren"),
    "Načítajte kód priložením karty k čítačke":
        ("Read the code by holding the card to the reader",
         "Lesen Sie den Code ein, indem Sie die Karte an das Lesegerät halten"),
    "Natívny kód z čítačky:":
        ("Native code from the reader:",
         "Nativer Code vom Lesegerät:"),
    "Kód pre zapísanie do databázy:":
        ("Code to write to the database:",
         "Code für die Datenbank:"),
    "Režim kompatibility (CV Reader)":
        ("Compatibility mode (CV Reader)",
         "Kompatibilitätsmodus (CV Reader)"),
    "Aktívne orezávanie kódu na %1 znakov %2":
        ("Code trimmed to %1 characters %2",
         "Code wird auf %1 Zeichen gekürzt %2"),
    "sprava":
        ("from the right",
         "von rechts"),
    "zľava":
        ("from the left",
         "von links"),
    "Kartu sa nepodarilo zaregistrovať, pretože je priradená inému človeku!":
        ("The card could not be registered because it is assigned to another person!",
         "Die Karte konnte nicht registriert werden, weil sie einer anderen Person zugeordnet ist!"),
    "Pri registrácii karty sa vyskytol problém!":
        ("A problem occurred while registering the card!",
         "Beim Registrieren der Karte ist ein Problem aufgetreten!"),
    "Dialog":
        ("Dialog",
         "Dialog"),
    "Hlavné":
        ("General",
         "Allgemein"),
    "PaM ID:":
        ("PaM ID:",
         "PaM-ID:"),
    "Ak necháte toto pole prázdne, tak sa použije pre exporty ID namiesto PaM ID":
        ("If you leave this field empty, the ID is used for exports instead of the PaM ID",
         "Wenn Sie dieses Feld leer lassen, wird für Exporte die ID statt der PaM-ID verwendet"),
    "Osobné číslo zamestnanca pre exporty do PaM":
        ("Personnel number of the employee for exports to PaM",
         "Personalnummer des Mitarbeiters für Exporte nach PaM"),
    "Titul pred menom":
        ("Title before name",
         "Titel vor dem Namen"),
    "Priezvisko":
        ("Surname",
         "Nachname"),
    "Titul za menom":
        ("Title after name",
         "Titel nach dem Namen"),
    "Skupina pre výpočet dochádzky":
        ("Group for the attendance calculation",
         "Gruppe für die Anwesenheitsberechnung"),
    "Typ pracovného pomeru":
        ("Employment type",
         "Beschäftigungsart"),
    "Typ pracovného pomeru (typ zamestnania)":
        ("Type of employment relationship (employment type)",
         "Art des Arbeitsverhältnisses (Beschäftigungsart)"),
    "Zaradenie":
        ("Position",
         "Position"),
    "Informatívna položka  - môže to byť aj funkcia, divízia, prípadne oddelenie (ak skupiny nekorešpondujú s oddeleniami) ":
        ("Informative item - it can also be a function, division or department (if the groups do not match the departments) ",
         "Informative Angabe - kann auch eine Funktion, Sparte oder Abteilung sein (wenn die Gruppen nicht den Abteilungen entsprechen) "),
    "Číselník zaradení":
        ("Position codebook",
         "Verzeichnis der Positionen"),
    "Domovské stredisko":
        ("Home cost centre",
         "Stammkostenstelle"),
    "Hlavné (domovské) stredisko pre zamestnanca":
        ("Main (home) cost centre of the employee",
         "Haupt-(Stamm-)Kostenstelle des Mitarbeiters"),
    "Zamestnanecký pomer":
        ("Employment",
         "Arbeitsverhältnis"),
    "Zamestnaný od":
        ("Employed from",
         "Beschäftigt ab"),
    " - ":
        (" - ",
         " - "),
    "Zamestnaný do":
        ("Employed until",
         "Beschäftigt bis"),
    "Neurčito":
        ("Indefinitely",
         "Unbefristet"),
    "Zamestnaný na neurčitú dobu":
        ("Employed for an indefinite period",
         "Unbefristet beschäftigt"),
    "Mimoevidenčný stav":
        ("Off-record status",
         "Außerhalb des Personalstands"),
    "Zamestnanec je dlhodobo mimo evidenčný stav (napr. materská dovolenka)":
        ("The employee is off the record for a long time (e.g. maternity leave)",
         "Der Mitarbeiter ist langfristig außerhalb des Personalstands (z. B. Mutterschutz)"),
    "od":
        ("from",
         "von"),
    "do":
        ("to",
         "bis"),
    "dôvod":
        ("reason",
         "Grund"),
    "Dôvod prečo je zamestnanec mimo evidenčný stav (napr. materská dovolenka, rodičovská...)":
        ("Reason why the employee is off the record (e.g. maternity leave, parental leave...)",
         "Grund, warum der Mitarbeiter außerhalb des Personalstands ist (z. B. Mutterschutz, Elternzeit...)"),
    "napr. materská dovolenka":
        ("e.g. maternity leave",
         "z. B. Mutterschutz"),
    "Kontaktné údaje":
        ("Contact details",
         "Kontaktdaten"),
    "telefónne číslo":
        ("phone number",
         "Telefonnummer"),
    "e-mail":
        ("e-mail",
         "E-Mail"),
    "e-mailová adresa":
        ("e-mail address",
         "E-Mail-Adresse"),
    "Karta":
        ("Card",
         "Karte"),
    "kód čipovej karty pre evidenciu dochádzky":
        ("chip card code for attendance recording",
         "Chipkartencode für die Zeiterfassung"),
    "Registrovať":
        ("Register",
         "Registrieren"),
    "heslo pre prístup cez WEB rozhranie":
        ("password for access through the WEB interface",
         "Passwort für den Zugang über die WEB-Oberfläche"),
    "Vygenerovať nové":
        ("Generate new",
         "Neu erzeugen"),
    "Poslať heslo e-mailom":
        ("Send password by e-mail",
         "Passwort per E-Mail senden"),
    "Stravné formou":
        ("Meal allowance as",
         "Verpflegungszuschuss als"),
    "Stravovacej poukážky (stravný lístok - SL)":
        ("Meal vouchers (meal ticket - SL)",
         "Essensgutscheine (Essensmarke - SL)"),
    "Finančného príspevku":
        ("Cash allowance",
         "Geldzuschuss"),
    "Kalendár:":
        ("Calendar:",
         "Kalender:"),
    "ID kalendára (Lumera HR)":
        ("Calendar ID (Lumera HR)",
         "Kalender-ID (Lumera HR)"),
    "Admin terminálu":
        ("Terminal admin",
         "Terminal-Admin"),
    "Povolený prístup (prechod dverami)":
        ("Access allowed (passing through doors)",
         "Zutritt erlaubt (Durchgang durch Türen)"),
    "Upozorniť na chýbajúci záznam":
        ("Warn about a missing record",
         "Auf fehlenden Eintrag hinweisen"),
    "Možný dodatočný zápis":
        ("Later entry possible",
         "Nachträglicher Eintrag möglich"),
    "Poznámka:":
        ("Note:",
         "Notiz:"),
    "Priradenia":
        ("Assignments",
         "Zuordnungen"),
    "Strediská:":
        ("Cost centres:",
         "Kostenstellen:"),
    "Terminály:":
        ("Terminals:",
         "Terminals:"),
    "Filter:":
        ("Filter:",
         "Filter:"),
    "Atribúty:":
        ("Attributes:",
         "Attribute:"),
    "Administrátori:":
        ("Administrators:",
         "Administratoren:"),
    "Plán priradenia skupín":
        ("Group assignment plan",
         "Plan der Gruppenzuordnung"),
    "Pridať":
        ("Add",
         "Hinzufügen"),
    "Zmeniť":
        ("Change",
         "Ändern"),
    "Odstrániť":
        ("Delete",
         "Löschen"),
    "Zmaže človeka (nebude sa zobrazovať v zozname)":
        ("Deletes the person (will not be shown in the list)",
         "Löscht die Person (wird in der Liste nicht mehr angezeigt)"),
    "Vzorové fotky":
        ("Sample photos",
         "Musterfotos"),
    "< bez skupiny >":
        ("< no group >",
         "< ohne Gruppe >"),
    "Upraviť zamestnanca":
        ("Edit employee",
         "Mitarbeiter bearbeiten"),
    "Obnoví zmazaného človeka":
        ("Restores the deleted person",
         "Stellt die gelöschte Person wieder her"),
    "Pridať zamestnanca":
        ("Add employee",
         "Mitarbeiter hinzufügen"),
    "Skupina sa nastavuje automaticky podľa plánu priradenia (viď. záložku 'plán priradenia skupín')":
        ("The group is set automatically by the assignment plan (see the 'group assignment plan' tab)",
         "Die Gruppe wird automatisch nach dem Zuordnungsplan gesetzt (siehe Registerkarte 'Plan der Gruppenzuordnung')"),
    "Zatvoriť":
        ("Close",
         "Schließen"),
    "Nemáte oprávnenie na zmenu zamestnancov.":
        ("You are not allowed to change employees.",
         "Sie haben keine Berechtigung, Mitarbeiter zu ändern."),
    "Napíšte dôvod mimoevidenčného stavu zamestnanca!":
        ("Enter the reason for the employee's off-record status!",
         "Geben Sie den Grund an, warum der Mitarbeiter außerhalb des Personalstands ist!"),
    "E-mailová adresa '%1' nie je platná!\nUveďte platnú e-mailovú adresu!":
        ("The e-mail address '%1' is not valid!\nEnter a valid e-mail address!",
         "Die E-Mail-Adresse '%1' ist ungültig!\nGeben Sie eine gültige E-Mail-Adresse an!"),
    "Nepodarilo sa overiť kartu v databáze!":
        ("The card could not be checked in the database!",
         "Die Karte konnte in der Datenbank nicht geprüft werden!"),
    "Zamestnanec má zapísané fondy pred nastaveným začiatkom pracovného pomeru, ak zmeníte začiatok pracovného pomeru, fondy budú vymazané!\n\nNaozaj si prajete posunúť začiatok pracovného pomeru a vymazať údaje o fondoch pred týmto dátumom?":
        ("The employee has funds recorded before the set start of employment; if you change the start of employment, these funds will be deleted!\n\nDo you really want to move the start of employment and delete the fund data before this date?",
         "Der Mitarbeiter hat Zeitkonten vor dem eingestellten Beginn des Arbeitsverhältnisses; wenn Sie den Beginn ändern, werden diese Zeitkonten gelöscht!\n\nMöchten Sie den Beginn des Arbeitsverhältnisses wirklich verschieben und die Zeitkontodaten vor diesem Datum löschen?"),
    "fondy":
        ("funds",
         "Zeitkonten"),
    "administrátori":
        ("administrators",
         "Administratoren"),
    "Nepodarilo sa uložiť zamestnanca - človek s rovnakým ID už existuje!":
        ("The employee could not be saved - a person with the same ID already exists!",
         "Der Mitarbeiter konnte nicht gespeichert werden - eine Person mit derselben ID existiert bereits!"),
    "Nepodarilo sa uložiť zamestnanca do databázy!":
        ("The employee could not be saved to the database!",
         "Der Mitarbeiter konnte nicht in der Datenbank gespeichert werden!"),
    "Nepodarilo sa uložiť zamestnanca do databázy! (%1)":
        ("The employee could not be saved to the database! (%1)",
         "Der Mitarbeiter konnte nicht in der Datenbank gespeichert werden! (%1)"),
    "terminály":
        ("terminals",
         "Terminals"),
    "strediská":
        ("cost centres",
         "Kostenstellen"),
    "atribúty":
        ("attributes",
         "Attribute"),
    "Tarvo - zmazať zamestnanca %1?":
        ("Tarvo - delete employee %1?",
         "Tarvo - Mitarbeiter %1 löschen?"),
    "<html><body><p><b>Zmazaním zamestnanca znemožníte prehliadanie jeho dochádzky, prístupov atď..</b></p><p>Zmazaním zamestnanca sa neodstránia jeho data z databázy, len budú <a href=\"%2\">anonymizované</a>.<br/>Z tohto dôvodu ostane ID %1 obsadené - nebude možné ho priradiť inému zamestnancovi!</p><p><b>Naozaj si to prajete?</b></p></body></html>":
        ("<html><body><p><b>Deleting the employee makes it impossible to view their attendance, accesses etc..</b></p><p>Deleting the employee does not remove their data from the database, it will only be <a href=\"%2\">anonymised</a>.<br/>For this reason the ID %1 stays taken - it cannot be assigned to another employee!</p><p><b>Do you really want this?</b></p></body></html>",
         "<html><body><p><b>Durch das Löschen des Mitarbeiters können seine Anwesenheit, Zutritte usw. nicht mehr eingesehen werden..</b></p><p>Das Löschen entfernt seine Daten nicht aus der Datenbank, sie werden nur <a href=\"%2\">anonymisiert</a>.<br/>Deshalb bleibt die ID %1 belegt - sie kann keinem anderen Mitarbeiter zugeordnet werden!</p><p><b>Möchten Sie das wirklich?</b></p></body></html>"),
    "Zamestnanca sa nepodarilo zmazať!":
        ("The employee could not be deleted!",
         "Der Mitarbeiter konnte nicht gelöscht werden!"),
    "Zamestnanec bol zmazaný.":
        ("The employee has been deleted.",
         "Der Mitarbeiter wurde gelöscht."),
    "Tarvo - obnoviť zmazaného zamestnanca %1?":
        ("Tarvo - restore deleted employee %1?",
         "Tarvo - gelöschten Mitarbeiter %1 wiederherstellen?"),
    "Naozaj si prajete obnoviť zmazaného zamestnanca?":
        ("Do you really want to restore the deleted employee?",
         "Möchten Sie den gelöschten Mitarbeiter wirklich wiederherstellen?"),
    "Zamestnanca sa nepodarilo obnoviť!":
        ("The employee could not be restored!",
         "Der Mitarbeiter konnte nicht wiederhergestellt werden!"),
    "Zamestnanec bol obnovený.":
        ("The employee has been restored.",
         "Der Mitarbeiter wurde wiederhergestellt."),
    "Plán nebol vytvorený!":
        ("The plan was not created!",
         "Der Plan wurde nicht angelegt!"),
    "Zmazať aktuálny záznam":
        ("Delete the current record",
         "Aktuellen Eintrag löschen"),
    "naozaj si prajete zmazať aktuálny plán?":
        ("do you really want to delete the current plan?",
         "möchten Sie den aktuellen Plan wirklich löschen?"),
    "Plán nebol zmazaný!":
        ("The plan was not deleted!",
         "Der Plan wurde nicht gelöscht!"),
    "Plán nebol zmenený!":
        ("The plan was not changed!",
         "Der Plan wurde nicht geändert!"),
    "Zaradenia":
        ("Positions",
         "Positionen"),
    "Pridať zaradenie:":
        ("Add position:",
         "Position hinzufügen:"),
    "Nepodarilo sa vytvoriť nové zaradenie!":
        ("The new position could not be created!",
         "Die neue Position konnte nicht angelegt werden!"),
    "Zaradenie s rovnakým názvom už existuje v databáze!":
        ("A position with the same name already exists in the database!",
         "Eine Position mit demselben Namen existiert bereits in der Datenbank!"),
    "Naozaj si prajete zmazať zaradenie '%1'?":
        ("Do you really want to delete the position '%1'?",
         "Möchten Sie die Position '%1' wirklich löschen?"),
    "Zaradenie sa nepodarilo zmazať!":
        ("The position could not be deleted!",
         "Die Position konnte nicht gelöscht werden!"),
    "Opraviť zaradenie:":
        ("Correct position:",
         "Position korrigieren:"),
    "Zaradenie sa nepodarilo opraviť!":
        ("The position could not be corrected!",
         "Die Position konnte nicht korrigiert werden!"),
    "Fotky z prerušení a zapísané fotky v zozname vzorových:":
        ("Photos from interruptions and photos stored among the samples:",
         "Fotos aus Unterbrechungen und gespeicherte Musterfotos:"),
    "Legenda farieb":
        ("Colour legend",
         "Farblegende"),
    "Označená fotka:":
        ("Selected photo:",
         "Markiertes Foto:"),
    "(označte fotografiu v zozname)":
        ("(select a photo in the list)",
         "(markieren Sie ein Foto in der Liste)"),
    "Vyradiť fotku":
        ("Discard photo",
         "Foto verwerfen"),
    "Vyradí označenú fotku zo zoznamu vzorových fotiek":
        ("Removes the selected photo from the list of sample photos",
         "Entfernt das markierte Foto aus der Liste der Musterfotos"),
    "<html><head/><body><p><b>Poznámka:</b></p><p>Tlačidlá „Uložiť“ a „Uložiť a zavrieť“ pridajú fotky bez farby pozadia medzi vzorové fotky a fotky označené „vyradiť“ (červené pozadie) zo vzorových fotiek odstránia, prípadne ich nepridajú, ak pred označením farbu pozadia nemali.</p></body></html>":
        ("<html><head/><body><p><b>Note:</b></p><p>The buttons “Save” and “Save and close” add the photos without a background colour to the sample photos, and remove the photos marked “discard” (red background) from the sample photos, or do not add them if they had no background colour before being marked.</p></body></html>",
         "<html><head/><body><p><b>Hinweis:</b></p><p>Die Schaltflächen „Speichern“ und „Speichern und schließen“ fügen die Fotos ohne Hintergrundfarbe zu den Musterfotos hinzu und entfernen die als „verwerfen“ markierten Fotos (roter Hintergrund) aus den Musterfotos bzw. fügen sie nicht hinzu, wenn sie vor der Markierung keine Hintergrundfarbe hatten.</p></body></html>"),
    "Uloží zmeny do databázy":
        ("Saves the changes to the database",
         "Speichert die Änderungen in der Datenbank"),
    "Uložiť a zavrieť":
        ("Save and close",
         "Speichern und schließen"),
    "<html><body><p><b>Rozpoznávanie tvárí je vypnuté.</b></p><p>Vzorové fotky sa nepoužívajú a neukladajú; zapnite rozpoznávanie tvárí v nastaveniach služby.</p></body></html>":
        ("<html><body><p><b>Face recognition is switched off.</b></p><p>Sample photos are neither used nor saved; switch face recognition on in the service settings.</p></body></html>",
         "<html><body><p><b>Die Gesichtserkennung ist ausgeschaltet.</b></p><p>Musterfotos werden weder verwendet noch gespeichert; schalten Sie die Gesichtserkennung in den Diensteinstellungen ein.</p></body></html>"),
    "Fotky z prerušení a zapísané fotky v zozname vzorových (%1):":
        ("Photos from interruptions and photos stored among the samples (%1):",
         "Fotos aus Unterbrechungen und gespeicherte Musterfotos (%1):"),
    "Vzorové fotky sa nepodarilo uložiť!":
        ("The sample photos could not be saved!",
         "Die Musterfotos konnten nicht gespeichert werden!"),
    "Plán priradenia":
        ("Assignment plan",
         "Zuordnungsplan"),
    "Od:":
        ("From:",
         "Von:"),
    "M / yyyy":
        ("M / yyyy",
         "M / yyyy"),
    "Skupina:":
        ("Group:",
         "Gruppe:"),
    "Upraviť plán":
        ("Edit plan",
         "Plan bearbeiten"),
    "Pridať plán":
        ("Add plan",
         "Plan hinzufügen"),
    "Potvrdiť prepísanie existujúcich zamestnancov":
        ("Confirm overwriting existing employees",
         "Überschreiben vorhandener Mitarbeiter bestätigen"),
    "<html><head/><body style=\"background: white;\"><p style=\"color:#aa0000; font-size:14px;\"><b>Úpravou zamestnancov s existujúcim ID spôsobíte zmeny v dochádzke! </b></p><p style=\"color:#aa0000; font-size:14px;\">Na základe zmien uskutočnených pri existujúcich ID zamestnancov (podfarbených žltou) sa automaticky zmenia údaje v dochádzke! (Napríklad prepísaním mena zamestnanca pri existujúcom ID spôsobíte, že sa toto meno zmení aj spätne do existujúcej dochádzky.)</p><p style=\"color:#aa0000; font-size:14px;\">Pre potvrdenie importu, napíšte &quot;IMPORT&quot;:</p></body></html>":
        ("<html><head/><body style=\"background: white;\"><p style=\"color:#aa0000; font-size:14px;\"><b>Changing employees with an existing ID changes the attendance! </b></p><p style=\"color:#aa0000; font-size:14px;\">Changes made to existing employee IDs (highlighted in yellow) automatically change the attendance data! (For example, overwriting an employee's name at an existing ID changes this name retroactively in the existing attendance as well.)</p><p style=\"color:#aa0000; font-size:14px;\">To confirm the import, type &quot;IMPORT&quot;:</p></body></html>",
         "<html><head/><body style=\"background: white;\"><p style=\"color:#aa0000; font-size:14px;\"><b>Das Ändern von Mitarbeitern mit vorhandener ID verändert die Anwesenheit! </b></p><p style=\"color:#aa0000; font-size:14px;\">Änderungen an vorhandenen Mitarbeiter-IDs (gelb hinterlegt) ändern automatisch die Anwesenheitsdaten! (Wird z. B. der Name eines Mitarbeiters bei einer vorhandenen ID überschrieben, ändert sich dieser Name auch rückwirkend in der vorhandenen Anwesenheit.)</p><p style=\"color:#aa0000; font-size:14px;\">Zur Bestätigung des Imports geben Sie &quot;IMPORT&quot; ein:</p></body></html>"),
    "Import zamestnancov":
        ("Employee import",
         "Mitarbeiterimport"),
    "Nové skupiny:":
        ("New groups:",
         "Neue Gruppen:"),
    "Nové strediská:":
        ("New cost centres:",
         "Neue Kostenstellen:"),
    "Nové zaradenia:":
        ("New positions:",
         "Neue Positionen:"),
    "Zamestnanci pre import":
        ("Employees to import",
         "Zu importierende Mitarbeiter"),
    "Info:":
        ("Info:",
         "Info:"),
    "Úpravy označených zamestnancov":
        ("Changes to the selected employees",
         "Änderungen der markierten Mitarbeiter"),
    "Začiatok pracovného pomeru":
        ("Start of employment",
         "Beginn des Arbeitsverhältnisses"),
    "Nastaviť dátum: ":
        ("Set date: ",
         "Datum setzen: "),
    "dd.MM.yyyy":
        ("dd.MM.yyyy",
         "dd.MM.yyyy"),
    "Koniec pracovného pomeru":
        ("End of employment",
         "Ende des Arbeitsverhältnisses"),
    "neurčito":
        ("indefinitely",
         "unbefristet"),
    "Nastaviť skupinu":
        ("Set group",
         "Gruppe setzen"),
    "Nastaviť stredisko":
        ("Set cost centre",
         "Kostenstelle setzen"),
    "Nastaviť zaradenie":
        ("Set position",
         "Position setzen"),
    "Nastaviť typ PP":
        ("Set employment type",
         "Beschäftigungsart setzen"),
    "Nastaviť typ Stravnej jednotky":
        ("Set meal allowance type",
         "Art des Verpflegungszuschusses setzen"),
    "Stravné lístky (SL)":
        ("Meal vouchers (SL)",
         "Essensgutscheine (SL)"),
    "Finančný príspevok (FP)":
        ("Cash allowance (FP)",
         "Geldzuschuss (FP)"),
    "Importovať":
        ("Import",
         "Importieren"),
    "Označený riadok":
        ("Selected row",
         "Markierte Zeile"),
    "Upravená položka":
        ("Changed item",
         "Geänderte Angabe"),
    "Už existujúce ID":
        ("ID already exists",
         "Bereits vorhandene ID"),
    "ID zamestnancov zvýraznené žltou farbou už v zozname zamestnancov existujú! Ak upravíte položky pri existujúcich ID, spôsobí to zmeny v dochádzke. Neprepisujte riadky pri existujúcich zamestnancoch pokiaľ to nie je nevyhnutné!":
        ("The employee IDs highlighted in yellow already exist in the employee list! Changing items at existing IDs changes the attendance. Do not overwrite the rows of existing employees unless necessary!",
         "Die gelb hervorgehobenen Mitarbeiter-IDs existieren bereits in der Mitarbeiterliste! Änderungen bei vorhandenen IDs verändern die Anwesenheit. Überschreiben Sie die Zeilen vorhandener Mitarbeiter nur, wenn es unbedingt nötig ist!"),
    "Nepodarilo sa vytvoriť: %1":
        ("Could not be created: %1",
         "Konnte nicht angelegt werden: %1"),
    "Zamestnanci s ID: %1 nie sú vám priradení, ich údaje neboli zmenené.":
        ("Employees with ID: %1 are not assigned to you, their data were not changed.",
         "Mitarbeiter mit ID: %1 sind Ihnen nicht zugeordnet, ihre Daten wurden nicht geändert."),
    "nieje vzorová":
        ("not a sample",
         "kein Muster"),
    "vzorová, čaká na spracovanie":
        ("sample, waiting to be processed",
         "Muster, wartet auf Verarbeitung"),
    "vzorová, pripravená":
        ("sample, ready",
         "Muster, bereit"),
    "vyradiť":
        ("discard",
         "verwerfen"),
    "<html><head/><body><p>Hľadať: ID /priezvisko a meno/ skupina / karta / zaradenie / pamId</p></body></html>":
        ("<html><head/><body><p>Search: ID / surname and name / group / card / position / pamId</p></body></html>",
         "<html><head/><body><p>Suche: ID / Nachname und Vorname / Gruppe / Karte / Position / pamId</p></body></html>"),
    "ID /priezvisko a meno/ skupina / karta / zaradenie / pamId":
        ("ID / surname and name / group / card / position / pamId",
         "ID / Nachname und Vorname / Gruppe / Karte / Position / pamId"),
    "Neaktívni":
        ("Inactive",
         "Inaktive"),
    "Zobraziť neaktívnych zamestnancov (mimo zamestnanecký pomer - právny vzťah)":
        ("Show inactive employees (outside employment - legal relationship)",
         "Inaktive Mitarbeiter anzeigen (außerhalb des Arbeitsverhältnisses - Rechtsverhältnis)"),
    "<html><head/><body><p>Prvý riadok je ignorovaný (možný popis stĺpcov)</p><p>Položky v stĺpcoch sú v poradí:</p><p>PID, pamId, titiul, meno, priezvisko, titul2, skupina, ID karty, Stredisko, Zaradenie, Typ PP, Zam. od, Zam. do, Telefón, Email, Heslo</p><p><b>Dátumy (Zam. od, Zam. do) musia byť textové bunky v tvare \"d. m. rrrr\", bez úvodných núl.</b></p></body></html>":
        ("<html><head/><body><p>The first row is ignored (possible column captions)</p><p>The items in the columns are in this order:</p><p>PID, pamId, title, first name, surname, title2, group, card ID, cost centre, position, employment type, employed from, employed until, phone, e-mail, password</p><p><b>The dates (employed from, employed until) must be text cells in the form \"d. m. yyyy\", without leading zeros.</b></p></body></html>",
         "<html><head/><body><p>Die erste Zeile wird ignoriert (mögliche Spaltenbeschriftung)</p><p>Die Angaben in den Spalten sind in dieser Reihenfolge:</p><p>PID, pamId, Titel, Vorname, Nachname, Titel2, Gruppe, Karten-ID, Kostenstelle, Position, Beschäftigungsart, beschäftigt ab, beschäftigt bis, Telefon, E-Mail, Passwort</p><p><b>Die Daten (beschäftigt ab, beschäftigt bis) müssen Textzellen in der Form \"d. m. jjjj\" ohne führende Nullen sein.</b></p></body></html>"),
    "Import":
        ("Import",
         "Import"),
    "<html><head/><body><p>počet zamestnancov: aktívnych ( z toho <span style=\" color:#ff00ff;\">mimoevidenčný stav</span>) | <span style=\" color:#ff0000;\">neaktívnych</span> / všetkých</p></body></html>":
        ("<html><head/><body><p>number of employees: active ( of which <span style=\" color:#ff00ff;\">off the record</span>) | <span style=\" color:#ff0000;\">inactive</span> / all</p></body></html>",
         "<html><head/><body><p>Anzahl der Mitarbeiter: aktive ( davon <span style=\" color:#ff00ff;\">außerhalb des Personalstands</span>) | <span style=\" color:#ff0000;\">inaktive</span> / alle</p></body></html>"),
    "Export":
        ("Export",
         "Export"),
    "PaM ID":
        ("PaM ID",
         "PaM-ID"),
    "Prac. pomer:":
        ("Employment type:",
         "Beschäftigungsart:"),
    "Zaradenie:":
        ("Position:",
         "Position:"),
    "Domovské stredisko:":
        ("Home cost centre:",
         "Stammkostenstelle:"),
    "Zamestnanecký pomer:":
        ("Employment:",
         "Arbeitsverhältnis:"),
    "Mimoevidenčný stav:":
        ("Off-record status:",
         "Außerhalb des Personalstands:"),
    "Karta:":
        ("Card:",
         "Karte:"),
    "telefón:":
        ("phone:",
         "Telefon:"),
    "Stravné formou:":
        ("Meal allowance as:",
         "Verpflegungszuschuss als:"),
    "QR kód zamestnanca":
        ("Employee QR code",
         "QR-Code des Mitarbeiters"),
    "Vytlačiť QR štítok":
        ("Print QR label",
         "QR-Etikett drucken"),
    "QR štítok":
        ("QR label",
         "QR-Etikett"),
    "Uložiť QR kód do súboru":
        ("Save QR code to a file",
         "QR-Code in Datei speichern"),
    "Tlač QR štítkov":
        ("Print QR labels",
         "QR-Etiketten drucken"),
    "Vytlačiť QR štítky pre všetkých zobrazených zamestnancov":
        ("Print QR labels for all employees shown",
         "QR-Etiketten für alle angezeigten Mitarbeiter drucken"),
    "Zoznam zamestnancov":
        ("Employee list",
         "Mitarbeiterliste"),
    "QR kódy":
        ("QR codes",
         "QR-Codes"),
    "Súbor XLS pre export":
        ("XLS file for the export",
         "XLS-Datei für den Export"),
    "Súbory Excel 97-2003 (*.xls *.xlsx)":
        ("Excel 97-2003 files (*.xls *.xlsx)",
         "Excel 97-2003-Dateien (*.xls *.xlsx)"),
    "Export zamestnancov":
        ("Employee export",
         "Mitarbeiterexport"),
    "Zlyhalo načítanie dát z databázy!\n\nSQL chyba: %1":
        ("Loading data from the database failed!\n\nSQL error: %1",
         "Das Laden der Daten aus der Datenbank ist fehlgeschlagen!\n\nSQL-Fehler: %1"),
    "Tarvo - Export Zamestnanci":
        ("Tarvo - Export employees",
         "Tarvo - Export Mitarbeiter"),
    "Export sa nepodarilo uložiť do súboru!":
        ("The export could not be saved to the file!",
         "Der Export konnte nicht in der Datei gespeichert werden!"),
    "Tarvo - Export zamestnancov":
        ("Tarvo - Employee export",
         "Tarvo - Mitarbeiterexport"),
    "Export zamestnancov zlyhal!":
        ("The employee export failed!",
         "Der Mitarbeiterexport ist fehlgeschlagen!"),
    "Export prebehol úspešne. \n Počet zapísaných záznamov: %1":
        ("The export was successful. \n Records written: %1",
         "Der Export war erfolgreich. \n Geschriebene Einträge: %1"),
    "Tarvo - Import zamestnancov":
        ("Tarvo - Employee import",
         "Tarvo - Mitarbeiterimport"),
    "Súbor XLS/XLSX pre import":
        ("XLS/XLSX file for the import",
         "XLS/XLSX-Datei für den Import"),
    "Súbory Excel XLS(*.xls *.xlsx)":
        ("Excel XLS files(*.xls *.xlsx)",
         "Excel-XLS-Dateien(*.xls *.xlsx)"),
    "XLS súbor pre import sa nepodarilo načítať!":
        ("The XLS file for the import could not be read!",
         "Die XLS-Datei für den Import konnte nicht gelesen werden!"),
    "Importovaný súbor nemá správny formát. \nNezhodný stĺpec: %1 (očakáva sa: %2)":
        ("The imported file does not have the right format. \nMismatching column: %1 (expected: %2)",
         "Die importierte Datei hat nicht das richtige Format. \nAbweichende Spalte: %1 (erwartet: %2)"),
    "ID %1 sa v importnom súbore opakuje, import nebol vykonaný.":
        ("ID %1 is repeated in the import file, the import was not carried out.",
         "Die ID %1 kommt in der Importdatei mehrfach vor, der Import wurde nicht durchgeführt."),
    "Import existujúceho zamestnanca!":
        ("Import of an existing employee!",
         "Import eines vorhandenen Mitarbeiters!"),
    "Zamestnanec s ID: %1 v dochádzke už existuje, jeho údaje budú prepísané. \nV importnej tabuľke bude toto ID zvýraznené (žltou).\n\nAk nechcete prepísať údaje s existujúcim ID, zrušte import a upravte importný súbor.":
        ("The employee with ID: %1 already exists in the attendance, their data will be overwritten. \nThis ID will be highlighted (yellow) in the import table.\n\nIf you do not want to overwrite the data of an existing ID, cancel the import and edit the import file.",
         "Der Mitarbeiter mit ID: %1 existiert bereits in der Anwesenheit, seine Daten werden überschrieben. \nIn der Importtabelle wird diese ID (gelb) hervorgehoben.\n\nWenn Sie die Daten einer vorhandenen ID nicht überschreiben möchten, brechen Sie den Import ab und bearbeiten Sie die Importdatei."),
    "Import existujúcich zamestnancov!":
        ("Import of existing employees!",
         "Import vorhandener Mitarbeiter!"),
    "Zamestnanci s ID: %1 v dochádzke už existujú, ich údaje budú prepísané. \nV importnej tabuľke budú tieto ID zvýraznené (žltou).\n\nAk nechcete prepísať údaje s existujúcim ID, zrušte import a upravte importný súbor.":
        ("The employees with ID: %1 already exist in the attendance, their data will be overwritten. \nThese IDs will be highlighted (yellow) in the import table.\n\nIf you do not want to overwrite the data of existing IDs, cancel the import and edit the import file.",
         "Die Mitarbeiter mit ID: %1 existieren bereits in der Anwesenheit, ihre Daten werden überschrieben. \nIn der Importtabelle werden diese IDs (gelb) hervorgehoben.\n\nWenn Sie die Daten vorhandener IDs nicht überschreiben möchten, brechen Sie den Import ab und bearbeiten Sie die Importdatei."),
    "Automatické ID (%1): %2":
        ("Automatic ID (%1): %2",
         "Automatische ID (%1): %2"),
    "Import prebehol úspešne. \nPočet importovaných zamestnancov: %1 \n\n%2":
        ("The import was successful. \nEmployees imported: %1 \n\n%2",
         "Der Import war erfolgreich. \nImportierte Mitarbeiter: %1 \n\n%2"),
    "Import prebehol čiastočne. \nPočet importovaných záznamov: %1 z %2 načítaných \n\n%3":
        ("The import was partly successful. \nRecords imported: %1 of %2 read \n\n%3",
         "Der Import war teilweise erfolgreich. \nImportierte Einträge: %1 von %2 gelesenen \n\n%3"),
    "Import zamestnancov zlyhal! \nPočet načítaných záznamov: %1":
        ("The employee import failed! \nRecords read: %1",
         "Der Mitarbeiterimport ist fehlgeschlagen! \nGelesene Einträge: %1"),
    "príchod":
        ("arrival",
         "Kommen"),
    "odchod":
        ("departure",
         "Gehen"),
    "PNG obrázky (*.png)":
        ("PNG images (*.png)",
         "PNG-Bilder (*.png)"),
    "QR kód bol uložený do súboru %1":
        ("The QR code was saved to the file %1",
         "Der QR-Code wurde in der Datei %1 gespeichert"),
    "QR kód sa nepodarilo uložiť!":
        ("The QR code could not be saved!",
         "Der QR-Code konnte nicht gespeichert werden!"),
    "Vyberte umiestnenie pre export QR kódov":
        ("Choose where to export the QR codes",
         "Wählen Sie den Speicherort für den Export der QR-Codes"),
    "Exportujem QR kódy...":
        ("Exporting QR codes...",
         "QR-Codes werden exportiert..."),
    "Prerušiť":
        ("Abort",
         "Abbrechen"),
    "Export QR kódov":
        ("QR code export",
         "Export der QR-Codes"),
    "Export dokončený, bolo vygenerovaných %1 QR kódov":
        ("Export finished, %1 QR codes were generated",
         "Export abgeschlossen, %1 QR-Codes wurden erzeugt"),
    "Export dokončený, bolo vygenerovaných %1 QR kódov, %2 sa nepodarilo uložiť.":
        ("Export finished, %1 QR codes were generated, %2 could not be saved.",
         "Export abgeschlossen, %1 QR-Codes wurden erzeugt, %2 konnten nicht gespeichert werden."),
    "Tlačová zostava nebola nájdená!":
        ("The print report was not found!",
         "Der Druckbericht wurde nicht gefunden!"),
    "Vytvorené %1 (%2)":
        ("Created %1 (%2)",
         "Angelegt %1 (%2)"),
    "Naposledy upravené %1 (%2)":
        ("Last changed %1 (%2)",
         "Zuletzt geändert %1 (%2)"),
    "Zrušenie karty":
        ("Cancel card",
         "Karte sperren"),
    "Naozaj si prajete zrušiť kartu?\nTáto operácia je nevratná!":
        ("Do you really want to cancel the card?\nThis cannot be undone!",
         "Möchten Sie die Karte wirklich sperren?\nDieser Vorgang kann nicht rückgängig gemacht werden!"),
    "Pri rušení karty sa vyskytol problém!":
        ("A problem occurred while cancelling the card!",
         "Beim Sperren der Karte ist ein Problem aufgetreten!"),
    "konvertovanie hesiel":
        ("converting passwords",
         "Passwörter werden konvertiert"),
    "Pri konverzii hesiel sa vyskytol problém, nič nebolo skonvertované!":
        ("A problem occurred while converting the passwords, nothing was converted!",
         "Bei der Konvertierung der Passwörter ist ein Problem aufgetreten, es wurde nichts konvertiert!"),
    "Konverzia hesiel nieje potrebná.":
        ("No password conversion is needed.",
         "Eine Konvertierung der Passwörter ist nicht nötig."),
    "Konverzia hesiel je dokončená, skonvertovaných záznamov: %1":
        ("The password conversion is finished, records converted: %1",
         "Die Konvertierung der Passwörter ist abgeschlossen, konvertierte Einträge: %1"),
    "Od":
        ("From",
         "Von"),
    "skupina %1":
        ("group %1",
         "Gruppe %1"),
    "stredisko %1":
        ("cost centre %1",
         "Kostenstelle %1"),
    "zaradenie %1":
        ("position %1",
         "Position %1"),
    "Typ PP":
        ("Employment type",
         "Beschäftigungsart"),
    "ID,PamID,Titul,Meno,Priezvisko,Titul za,Skupina,ID karty,Stredisko,Zaradenie,Typ PP,Zam. Od,Zam. Do,Telefón,Email,Heslo,Typ SJ":
        ("ID,PamID,Titul,Meno,Priezvisko,Titul za,Skupina,ID karty,Stredisko,Zaradenie,Typ PP,Zam. Od,Zam. Do,Telefón,Email,Heslo,Typ SJ",
         "ID,PamID,Titul,Meno,Priezvisko,Titul za,Skupina,ID karty,Stredisko,Zaradenie,Typ PP,Zam. Od,Zam. Do,Telefón,Email,Heslo,Typ SJ"),
    "číslo":
        ("number",
         "Zahl"),
    "neplatný dátum":
        ("invalid date",
         "ungültiges Datum"),
    "Dátum \"Zam. od\" na riadku: %1 nie je vyplnený alebo je neplatný. Použil sa aktuálny dátum.":
        ("The date \"Zam. od\" on row %1 is empty or invalid. The current date was used.",
         "Das Datum \"Zam. od\" in Zeile %1 ist leer oder ungültig. Das aktuelle Datum wurde verwendet."),
    'Email':
        ('E-mail',
         'E-Mail'),
    'ID karty':
        ('Card ID',
         'Karten-ID'),
    'Telefón':
        ('Phone',
         'Telefon'),
    'Titul':
        ('Title',
         'Titel'),
    'Titul za':
        ('Title after',
         'Titel nachgestellt'),
    'Typ Stravnej jedn.':
        ('Meal unit type',
         'Art der Essenseinheit'),
    'Zam. Do':
        ('Empl. to',
         'Besch. bis'),
    'Zam. Od':
        ('Empl. from',
         'Besch. ab'),
}
