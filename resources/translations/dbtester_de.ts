<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>Widget</name>
    <message>
        <source>Settings file: %1</source>
        <translation>Einstellungsdatei: %1</translation>
    </message>
    <message>
        <source>The settings file %1 was not found in the folder %2.</source>
        <translation>Die Einstellungsdatei %1 wurde im Ordner %2 nicht gefunden.</translation>
    </message>
    <message>
        <source>PelkoTarvoDBTester</source>
        <translation>PelkoTarvoDBTester</translation>
    </message>
    <message>
        <source>Local database</source>
        <translation>Lokale Datenbank</translation>
    </message>
    <message>
        <source>Current database:</source>
        <translation>Aktuelle Datenbank:</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Database Name:</source>
        <translation>Datenbankname:</translation>
    </message>
    <message>
        <source>USE </source>
        <translation>VERWENDEN </translation>
    </message>
    <message>
        <source>Ostrel PELKO.TARVODB</source>
        <translation>Ostrel PELKO.TARVODB</translation>
    </message>
    <message>
        <source>data for authentification</source>
        <translation>Daten für die Anmeldung</translation>
    </message>
    <message>
        <source>e-mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>token</source>
        <translation>Token</translation>
    </message>
    <message>
        <source>Target version</source>
        <translation>Zielversion</translation>
    </message>
    <message>
        <source>force load data (on COMPARE / UPDATE)</source>
        <translation>Daten immer laden (bei VERGLEICHEN / AKTUALISIEREN)</translation>
    </message>
    <message>
        <source>if checked then force load data from ostrel, othervise load only if version is changed</source>
        <translation>wenn angekreuzt, werden die Daten immer von Ostrel geladen, sonst nur bei geänderter Version</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>Datentyp</translation>
    </message>
    <message>
        <source>all</source>
        <translation>all</translation>
    </message>
    <message>
        <source>tables</source>
        <translation>tables</translation>
    </message>
    <message>
        <source>columns</source>
        <translation>columns</translation>
    </message>
    <message>
        <source>keys</source>
        <translation>keys</translation>
    </message>
    <message>
        <source>routines</source>
        <translation>routines</translation>
    </message>
    <message>
        <source>parameters</source>
        <translation>parameters</translation>
    </message>
    <message>
        <source>triggers</source>
        <translation>triggers</translation>
    </message>
    <message>
        <source>GET Data</source>
        <translation>Daten HOLEN</translation>
    </message>
    <message>
        <source>Testing PELKO.TARVODB API</source>
        <translation>Test der PELKO.TARVODB-Schnittstelle</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>log verbose level</source>
        <translation>Ausführlichkeit des Protokolls</translation>
    </message>
    <message>
        <source>auto clear (log and script)</source>
        <translation>automatisch leeren (Protokoll und Skript)</translation>
    </message>
    <message>
        <source>words wrap</source>
        <translation>Zeilenumbruch</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <source>Clear LOG</source>
        <translation>PROTOKOLL leeren</translation>
    </message>
    <message>
        <source>Clear SQL</source>
        <translation>SQL leeren</translation>
    </message>
    <message>
        <source>COMPARE</source>
        <translation>VERGLEICHEN</translation>
    </message>
    <message>
        <source>Compare local database structure and target version in Ostrel</source>
        <translation>Struktur der lokalen Datenbank mit der Zielversion in Ostrel vergleichen</translation>
    </message>
    <message>
        <source>UPDATE</source>
        <translation>AKTUALISIEREN</translation>
    </message>
    <message>
        <source>WARNING: Realy change database structure to target version!</source>
        <translation>WARNUNG: Die Datenbankstruktur wird wirklich auf die Zielversion geändert!</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Differencial SQL script</source>
        <translation>SQL-Differenzskript</translation>
    </message>
    <message>
        <source>Initializing Database connection..</source>
        <translation>Datenbankverbindung wird eingerichtet..</translation>
    </message>
    <message>
        <source>Sucessfully connected to database</source>
        <translation>Erfolgreich mit der Datenbank verbunden</translation>
    </message>
    <message>
        <source>Connection to database is NOT CORRECT!</source>
        <translation>Die Verbindung zur Datenbank ist NICHT KORREKT!</translation>
    </message>
    <message>
        <source>A request is still running - try again when it has finished.</source>
        <translation>Eine Anfrage läuft noch - bitte nach ihrem Ende erneut versuchen.</translation>
    </message>
    <message>
        <source>Updating TARVODB structure..</source>
        <translation>TARVODB-Struktur wird aktualisiert..</translation>
    </message>
    <message>
        <source>Checking TARVODB structure..</source>
        <translation>TARVODB-Struktur wird geprüft..</translation>
    </message>
    <message>
        <source>Change the structure of database '%1' with this script?
The database is dumped first.

%2</source>
        <translation>Die Struktur der Datenbank '%1' mit diesem Skript ändern?
Die Datenbank wird zuerst gesichert.

%2</translation>
    </message>
    <message>
        <source>(The whole script is in the SQL pane.)</source>
        <translation>(Das ganze Skript steht im SQL-Bereich.)</translation>
    </message>
    <message>
        <source>Update error!</source>
        <translation>Fehler bei der Aktualisierung!</translation>
    </message>
    <message>
        <source>Version error!</source>
        <translation>Versionsfehler!</translation>
    </message>
    <message>
        <source>Database error!</source>
        <translation>Datenbankfehler!</translation>
    </message>
    <message>
        <source>Collect error!</source>
        <translation>Fehler beim Einlesen!</translation>
    </message>
    <message>
        <source>Ostrel error!</source>
        <translation>Ostrel-Fehler!</translation>
    </message>
    <message>
        <source>Already working!</source>
        <translation>Läuft bereits!</translation>
    </message>
    <message>
        <source>TARVODB structure was UPDATED</source>
        <translation>TARVODB-Struktur wurde AKTUALISIERT</translation>
    </message>
    <message>
        <source>TARVODB structure is OK</source>
        <translation>TARVODB-Struktur ist OK</translation>
    </message>
    <message>
        <source>TARVODB structure is OK (different versions)</source>
        <translation>TARVODB-Struktur ist OK (unterschiedliche Versionen)</translation>
    </message>
    <message>
        <source>TARVODB structure is DIFFERENT</source>
        <translation>TARVODB-Struktur ist UNTERSCHIEDLICH</translation>
    </message>
</context>
</TS>
