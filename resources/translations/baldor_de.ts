<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>BaldorWidget</name>
    <message>
        <source>Settings file: %1</source>
        <translation>Einstellungsdatei: %1</translation>
    </message>
    <message>
        <source>The settings file %1 was not found in the folder %2.</source>
        <translation>Die Einstellungsdatei %1 wurde im Ordner %2 nicht gefunden.</translation>
    </message>
    <message>
        <source>Baldor</source>
        <translation>Baldor</translation>
    </message>
    <message>
        <source>DB scheme on Ostrel</source>
        <translation>DB-Schema auf Ostrel</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>SET</source>
        <translation>SETZEN</translation>
    </message>
    <message>
        <source>Local DB (on-premise)</source>
        <translation>Lokale DB (vor Ort)</translation>
    </message>
    <message>
        <source>Make Dump file from Local DB</source>
        <translation>Dump-Datei der lokalen DB erstellen</translation>
    </message>
    <message>
        <source>make dump...</source>
        <translation>Dump erstellen...</translation>
    </message>
    <message>
        <source>fix dump file..</source>
        <translation>Dump-Datei bereinigen..</translation>
    </message>
    <message>
        <source>Migrate Local DB into Ostrel DB</source>
        <translation>Lokale DB in die Ostrel-DB migrieren</translation>
    </message>
    <message>
        <source>-&gt; Migrate Local DB -&gt;</source>
        <translation>-&gt; Lokale DB migrieren -&gt;</translation>
    </message>
    <message>
        <source>Migrate Ostrel DB into Local DB</source>
        <translation>Ostrel-DB in die lokale DB migrieren</translation>
    </message>
    <message>
        <source>&lt;- Migrate Ostrel DB &lt;-</source>
        <translation>&lt;- Ostrel-DB migrieren &lt;-</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>dump routines</source>
        <translation>Routinen sichern</translation>
    </message>
    <message>
        <source>dump triggers</source>
        <translation>Trigger sichern</translation>
    </message>
    <message>
        <source>Recreate TARVOD (DROP and CREATE) before import SQL file</source>
        <translation>TARVODB vor dem Import der SQL-Datei neu anlegen (DROP und CREATE)</translation>
    </message>
    <message>
        <source>re-create TARVODB</source>
        <translation>TARVODB neu anlegen</translation>
    </message>
    <message>
        <source>Ostrel DB (cloud)</source>
        <translation>Ostrel-DB (Cloud)</translation>
    </message>
    <message>
        <source>Make dump file from Ostrel DB</source>
        <translation>Dump-Datei der Ostrel-DB erstellen</translation>
    </message>
    <message>
        <source>Use system account for Ostrel DB</source>
        <translation>Systemkonto für die Ostrel-DB verwenden</translation>
    </message>
    <message>
        <source>use system account</source>
        <translation>Systemkonto verwenden</translation>
    </message>
    <message>
        <source>Mysql programs not found (or not executable) on path: '%1'</source>
        <translation>MySQL-Programme nicht gefunden (oder nicht ausführbar) im Pfad: '%1'</translation>
    </message>
    <message>
        <source>Local database not initialized - check INI file!</source>
        <translation>Lokale Datenbank nicht initialisiert - INI-Datei prüfen!</translation>
    </message>
    <message>
        <source>'%1' is not a valid database name!</source>
        <translation>'%1' ist kein gültiger Datenbankname!</translation>
    </message>
    <message>
        <source>Ostrel database not opened!</source>
        <translation>Ostrel-Datenbank nicht geöffnet!</translation>
    </message>
    <message>
        <source>Local DB '%1'</source>
        <translation>Lokale DB '%1'</translation>
    </message>
    <message>
        <source>Hosting DB '%1'</source>
        <translation>Hosting-DB '%1'</translation>
    </message>
    <message>
        <source>Are you sure you want migrate %1 into %2?

All data in %2 will be lost!</source>
        <translation>Wollen Sie %1 wirklich in %2 migrieren?

Alle Daten in %2 gehen verloren!</translation>
    </message>
    <message>
        <source>Select directory for dump file</source>
        <translation>Verzeichnis für die Dump-Datei wählen</translation>
    </message>
    <message>
        <source>Database versions does not match (local: %1, ostrel: %2) start migration anyway?</source>
        <translation>Die Datenbankversionen stimmen nicht überein (lokal: %1, Ostrel: %2). Migration trotzdem starten?</translation>
    </message>
    <message>
        <source>Database versions does not match (local: %1, ostrel: %2) migration does not start!</source>
        <translation>Die Datenbankversionen stimmen nicht überein (lokal: %1, Ostrel: %2). Die Migration startet nicht!</translation>
    </message>
    <message>
        <source>Saving the target database before re-creating it...</source>
        <translation>Die Zieldatenbank wird vor dem Neuanlegen gesichert...</translation>
    </message>
    <message>
        <source>The target database could not be saved, it is left as it was:
%1</source>
        <translation>Die Zieldatenbank konnte nicht gesichert werden, sie bleibt unverändert:
%1</translation>
    </message>
    <message>
        <source>The target database could not be re-created, the import goes into it as it is.</source>
        <translation>Die Zieldatenbank konnte nicht neu angelegt werden, der Import erfolgt in die bestehende.</translation>
    </message>
    <message>
        <source>Restoring the target database from its own dump...</source>
        <translation>Die Zieldatenbank wird aus ihrer eigenen Sicherung wiederhergestellt...</translation>
    </message>
    <message>
        <source>The target database could not be re-created; its dump is %1</source>
        <translation>Die Zieldatenbank konnte nicht neu angelegt werden; ihre Sicherung ist %1</translation>
    </message>
    <message>
        <source>The target database was restored.</source>
        <translation>Die Zieldatenbank wurde wiederhergestellt.</translation>
    </message>
    <message>
        <source>The dump file '%1' is empty, the target database is left as it was.</source>
        <translation>Die Dump-Datei '%1' ist leer, die Zieldatenbank bleibt unverändert.</translation>
    </message>
    <message>
        <source>The target database could not be restored:
%1</source>
        <translation>Die Zieldatenbank konnte nicht wiederhergestellt werden:
%1</translation>
    </message>
    <message>
        <source>Open (My)SQL DUMP file for DEFINER fixing</source>
        <translation>(My)SQL-Dump-Datei zum Bereinigen der DEFINER öffnen</translation>
    </message>
    <message>
        <source>SQL files (*.sql);;All files (*.*)</source>
        <translation>SQL-Dateien (*.sql);;Alle Dateien (*.*)</translation>
    </message>
</context>
</TS>
