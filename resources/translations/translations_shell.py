"""English and German texts of tarvo/shell: Slovak source -> (English, German)."""

T = {
    "Context HELP":
        ("Context help",
         "Kontexthilfe"),
    "Context HELP: %1":
        ("Context help: %1",
         "Kontexthilfe: %1"),
    "Pre tento komponent nieje definovaný kontextový help":
        ("No context help is defined for this component",
         "Für diese Komponente ist keine Kontexthilfe definiert"),
    "Automatické vypnutie programu":
        ("Automatic program shutdown",
         "Automatisches Beenden des Programms"),
    "<html><head/><body><p>Na serveri prebieha aktualizácia databázy - program je potrebné ukončiť, <br/>aby aktualizácia mohla pokračovať!</p></body></html>":
        ("<html><head/><body><p>The database on the server is being updated - the program must be closed <br/>so that the update can continue!</p></body></html>",
         "<html><head/><body><p>Die Datenbank auf dem Server wird aktualisiert - das Programm muss beendet werden, <br/>damit die Aktualisierung fortgesetzt werden kann!</p></body></html>"),
    "<html><head/><body><p>V prípade že potrebujete uložiť rozpracované zmeny, kliknite na &quot;Odložiť&quot;<br/>a tým získate niekoľko sekúnd času navyše.</p></body></html>":
        ("<html><head/><body><p>If you need to save unfinished changes, click &quot;Postpone&quot;<br/>to gain a few more seconds.</p></body></html>",
         "<html><head/><body><p>Wenn Sie offene Änderungen speichern müssen, klicken Sie auf &quot;Aufschieben&quot;<br/>und gewinnen so einige Sekunden.</p></body></html>"),
    "Odložiť":
        ("Postpone",
         "Aufschieben"),
    "OK":
        ("OK",
         "OK"),
    "OK ( %1 )":
        ("OK ( %1 )",
         "OK ( %1 )"),
    "FailWidget":
        ("FailWidget",
         "FailWidget"),
    "Po kliknutí sa zobrazí stránka s formulárom na odoslanie požiadavky technickej podpore":
        ("Opens the page with the form for a request to technical support",
         "Öffnet die Seite mit dem Formular für eine Anfrage an den technischen Support"),
    "Technická podpora":
        ("Technical support",
         "Technischer Support"),
    "QFrame#splash { border: 1px solid rgb(73,73,73); background-color: rgb(235,235,235); }":
        ("QFrame#splash { border: 1px solid rgb(73,73,73); background-color: rgb(235,235,235); }",
         "QFrame#splash { border: 1px solid rgb(73,73,73); background-color: rgb(235,235,235); }"),
    "QProgressBar { background-color: rgb(180,180,180); border: none; }\nQProgressBar::chunk { background-color: rgb(87,204,51); }":
        ("QProgressBar { background-color: rgb(180,180,180); border: none; }\nQProgressBar::chunk { background-color: rgb(87,204,51); }",
         "QProgressBar { background-color: rgb(180,180,180); border: none; }\nQProgressBar::chunk { background-color: rgb(87,204,51); }"),
    "QProgressBar { background-color: rgb(180,180,180); border: none; }\nQProgressBar::chunk { background-color: rgb(0,150,211); }":
        ("QProgressBar { background-color: rgb(180,180,180); border: none; }\nQProgressBar::chunk { background-color: rgb(0,150,211); }",
         "QProgressBar { background-color: rgb(180,180,180); border: none; }\nQProgressBar::chunk { background-color: rgb(0,150,211); }"),
    "Style Editor":
        ("Style Editor",
         "Stil-Editor"),
    "&Apply":
        ("&Apply",
         "&Anwenden"),
    "O programe":
        ("About",
         "Über das Programm"),
    "Stravovanie":
        ("Catering",
         "Verpflegung"),
    "Stravovací systém":
        ("Catering system",
         "Verpflegungssystem"),
    "Ctrl+K":
        ("Ctrl+K",
         "Ctrl+K"),
    "Nové sviatky pre import":
        ("New holidays to import",
         "Neue Feiertage zum Import"),
    "V databáze Tarvo sa nachádzajú sviatky do %1, je možné naimportovať sviatky na ďalšie obdobie.\n\nSpustiť import sviatkov (%2)?":
        ("The Tarvo database holds holidays up to %1; the holidays of the next period can be imported.\n\nStart the import of holidays (%2)?",
         "Die Tarvo-Datenbank enthält Feiertage bis %1; die Feiertage des nächsten Zeitraums können importiert werden.\n\nImport der Feiertage starten (%2)?"),
    "Import sviatkov":
        ("Holiday import",
         "Feiertagsimport"),
    "Import sviatkov zlyhal!":
        ("The holiday import failed!",
         "Der Feiertagsimport ist fehlgeschlagen!"),
    "Všetky sviatky boli naimportované":
        ("All holidays were imported",
         "Alle Feiertage wurden importiert"),
    "Bolo naimportovaných %1 z %2 sviatkov!":
        ("%1 of %2 holidays were imported!",
         "%1 von %2 Feiertagen wurden importiert!"),
    "Po kliknutí na tlačidlo 'Odoslať' sa dochádzkové data zamestnanca %1 za mesiac %2 odošlú na kontrolu technickej podpore.":
        ("After a click on 'Send' the attendance data of employee %1 for %2 are sent to technical support for checking.",
         "Nach einem Klick auf 'Senden' werden die Anwesenheitsdaten des Mitarbeiters %1 für %2 dem technischen Support zur Prüfung gesendet."),
    "Po kliknutí na tlačidlo 'Odoslať' sa odošle hlásenie o probléme pracovníkom technickej podpory.":
        ("After a click on 'Send' a problem report is sent to technical support.",
         "Nach einem Klick auf 'Senden' wird eine Problemmeldung an den technischen Support gesendet."),
    "O programe Tarvo":
        ("About Tarvo",
         "Über Tarvo"),
    "Program na spracovanie dochádzky zamestnancov.":
        ("A program for processing employee attendance.",
         "Programm zur Verarbeitung der Anwesenheit von Mitarbeitern."),
    "Kontrolujem dostupnosť aktualizácií..":
        ("Checking for available updates..",
         "Verfügbare Aktualisierungen werden gesucht.."),
    "Dostupné aktualizácie sa nepodarilo skontrolovať!":
        ("Available updates could not be checked!",
         "Verfügbare Aktualisierungen konnten nicht geprüft werden!"),
    "Našli sa dostupné aktualizácie (%1)":
        ("Available updates found (%1)",
         "Verfügbare Aktualisierungen gefunden (%1)"),
    "Používate aktuálnu verziu programu":
        ("You are using the current version of the program",
         "Sie verwenden die aktuelle Programmversion"),
    "Tarvo - aktualizácia":
        ("Tarvo - update",
         "Tarvo - Aktualisierung"),
    "Aktualizáciu sa nepodarilo spustiť!\n\nJe možné, že bola aplikácia spustená s menšimi, ako administrátorskými právami. Spustite Tarvo znovu s administrátorskými právami a pokus o aktualizáciu zopakujte.":
        ("The update could not be started!\n\nThe application may have been started without administrator rights. Start Tarvo again with administrator rights and repeat the update.",
         "Die Aktualisierung konnte nicht gestartet werden!\n\nMöglicherweise wurde die Anwendung ohne Administratorrechte gestartet. Starten Sie Tarvo erneut mit Administratorrechten und wiederholen Sie die Aktualisierung."),
    "Je dostupná novšia verzia:":
        ("A newer version is available:",
         "Eine neuere Version ist verfügbar:"),
    "Sú dostupné novšie verzie:":
        ("Newer versions are available:",
         "Neuere Versionen sind verfügbar:"),
    "<b>Prajete si spustiť aktualizáciu?</b>":
        ("<b>Do you want to start the update?</b>",
         "<b>Möchten Sie die Aktualisierung starten?</b>"),
    "Tarvo - dostupná aktualizácia":
        ("Tarvo - update available",
         "Tarvo - Aktualisierung verfügbar"),
    "Tarvo - dostupné aktualizácie":
        ("Tarvo - updates available",
         "Tarvo - Aktualisierungen verfügbar"),
    'Súbor bol uložený:\n%1':
        ('The file was saved:\n%1',
         'Die Datei wurde gespeichert:\n%1'),
}
