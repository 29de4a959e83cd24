<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>PendrolWidget</name>
    <message>
        <source>Initializing Database connection..</source>
        <translation>Datenbankverbindung wird initialisiert..</translation>
    </message>
    <message>
        <source>Sucessfully connected to database</source>
        <translation>Erfolgreich mit der Datenbank verbunden</translation>
    </message>
    <message>
        <source>Settings file: %1</source>
        <translation>Einstellungsdatei: %1</translation>
    </message>
    <message>
        <source>The settings file %1 was not found in the folder %2.</source>
        <translation>Die Einstellungsdatei %1 wurde im Ordner %2 nicht gefunden.</translation>
    </message>
    <message>
        <source>Connection to database is NOT CORRECT!</source>
        <translation>Die Verbindung zur Datenbank ist NICHT KORREKT!</translation>
    </message>
    <message>
        <source>Loading version..</source>
        <translation>Version wird geladen..</translation>
    </message>
    <message>
        <source>Load version  FAILED!</source>
        <translation>Laden der Version  FEHLGESCHLAGEN!</translation>
    </message>
    <message>
        <source>Load version  SUCCESS</source>
        <translation>Laden der Version  ERFOLGREICH</translation>
    </message>
    <message>
        <source>Loading info..</source>
        <translation>Informationen werden geladen..</translation>
    </message>
    <message>
        <source>created %1 records</source>
        <translation>%1 Datensätze erstellt</translation>
    </message>
    <message>
        <source>not created</source>
        <translation>nicht erstellt</translation>
    </message>
    <message>
        <source>FIX %1 [atten] records</source>
        <translation>%1 [atten]-Datensätze KORRIGIEREN</translation>
    </message>
    <message>
        <source>Load info SUCCESS</source>
        <translation>Laden der Informationen ERFOLGREICH</translation>
    </message>
    <message>
        <source>Load info FAILED!</source>
        <translation>Laden der Informationen FEHLGESCHLAGEN!</translation>
    </message>
    <message>
        <source>Changing database to: '%1'</source>
        <translation>Datenbank wird gewechselt zu: '%1'</translation>
    </message>
    <message>
        <source>Calculate missing wtaTotal (%1)</source>
        <translation>Fehlendes wtaTotal berechnen (%1)</translation>
    </message>
    <message>
        <source>Calculate missing wtaTotal</source>
        <translation>Fehlendes wtaTotal berechnen</translation>
    </message>
    <message>
        <source>Updating NULL months in [atten] table, please wait..</source>
        <translation>NULL-Monate in der Tabelle [atten] werden aktualisiert, bitte warten..</translation>
    </message>
    <message>
        <source>Update NULL months in [atten] table FAILED!</source>
        <translation>Aktualisierung der NULL-Monate in der Tabelle [atten] FEHLGESCHLAGEN!</translation>
    </message>
    <message>
        <source>Update NULL months in [atten] table is DONE, affected rows: %1</source>
        <translation>Aktualisierung der NULL-Monate in der Tabelle [atten] ABGESCHLOSSEN, betroffene Zeilen: %1</translation>
    </message>
    <message>
        <source>Creating absent records in [atten_month] table, please wait..</source>
        <translation>Fehlende Datensätze in der Tabelle [atten_month] werden erstellt, bitte warten..</translation>
    </message>
    <message>
        <source>Save settings SUCCESS</source>
        <translation>Speichern der Einstellungen ERFOLGREICH</translation>
    </message>
    <message>
        <source>Create absent records in [atten_month] table FAILED!</source>
        <translation>Erstellen fehlender Datensätze in der Tabelle [atten_month] FEHLGESCHLAGEN!</translation>
    </message>
    <message>
        <source>Creating absent records in [atten_month] table is DONE, created rows: %1</source>
        <translation>Erstellen fehlender Datensätze in der Tabelle [atten_month] ABGESCHLOSSEN, erstellte Zeilen: %1</translation>
    </message>
    <message>
        <source>Calculating absent [atten_month].wtaTotal, please wait..</source>
        <translation>Fehlendes [atten_month].wtaTotal wird berechnet, bitte warten..</translation>
    </message>
    <message>
        <source>Calculate absent [atten_month].wtaTotal FAILED!</source>
        <translation>Berechnung des fehlenden [atten_month].wtaTotal FEHLGESCHLAGEN!</translation>
    </message>
    <message>
        <source>Calculate absent [atten_month].wtaTotal DONE, updated rows: %1</source>
        <translation>Berechnung des fehlenden [atten_month].wtaTotal ABGESCHLOSSEN, aktualisierte Zeilen: %1</translation>
    </message>
    <message>
        <source>Are Your sure to delete ALL records in table [atten_month]?!

This operation cannot be undone!</source>
        <translation>Sollen wirklich ALLE Datensätze der Tabelle [atten_month] gelöscht werden?!

Dieser Vorgang kann nicht rückgängig gemacht werden!</translation>
    </message>
    <message>
        <source>TARVODB [atten_month] tool</source>
        <translation>TARVODB-Werkzeug [atten_month]</translation>
    </message>
    <message>
        <source>Database info</source>
        <translation>Datenbankinformationen</translation>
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
        <source>created records in [atten_mont] by maintenance (Virto), or this tool</source>
        <translation>von der Wartung (Virto) oder diesem Werkzeug erstellte Datensätze in [atten_month]</translation>
    </message>
    <message>
        <source>Begin:</source>
        <translation>Beginn:</translation>
    </message>
    <message>
        <source>end:</source>
        <translation>Ende:</translation>
    </message>
    <message>
        <source>result:</source>
        <translation>Ergebnis:</translation>
    </message>
    <message>
        <source>TOOLS</source>
        <translation>WERKZEUGE</translation>
    </message>
    <message>
        <source>FIX [atten] records</source>
        <translation>[atten]-Datensätze KORRIGIEREN</translation>
    </message>
    <message>
        <source>Table [atten_month]</source>
        <translation>Tabelle [atten_month]</translation>
    </message>
    <message>
        <source>Create missing records</source>
        <translation>Fehlende Datensätze erstellen</translation>
    </message>
    <message>
        <source>Save result to global settings (maintenance.createAbsentAttenMonthRecords.*)</source>
        <translation>Ergebnis in den globalen Einstellungen speichern (maintenance.createAbsentAttenMonthRecords.*)</translation>
    </message>
    <message>
        <source>save result</source>
        <translation>Ergebnis speichern</translation>
    </message>
    <message>
        <source>records in [atten] by month</source>
        <translation>Datensätze in [atten] nach Monat</translation>
    </message>
    <message>
        <source>records in [atten_month] by month</source>
        <translation>Datensätze in [atten_month] nach Monat</translation>
    </message>
    <message>
        <source>Delete all records in [atten_month] table!</source>
        <translation>Alle Datensätze der Tabelle [atten_month] löschen!</translation>
    </message>
    <message>
        <source>DELETE ALL</source>
        <translation>ALLE LÖSCHEN</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
</context>
</TS>
