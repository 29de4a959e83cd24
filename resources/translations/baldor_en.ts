<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="en">
<context>
    <name>BaldorWidget</name>
    <message>
        <source>Settings file: %1</source>
        <translation>Settings file: %1</translation>
    </message>
    <message>
        <source>The settings file %1 was not found in the folder %2.</source>
        <translation>The settings file %1 was not found in the folder %2.</translation>
    </message>
    <message>
        <source>Baldor</source>
        <translation>Baldor</translation>
    </message>
    <message>
        <source>DB scheme on Ostrel</source>
        <translation>DB scheme on Ostrel</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>SET</source>
        <translation>SET</translation>
    </message>
    <message>
        <source>Local DB (on-premise)</source>
        <translation>Local DB (on-premise)</translation>
    </message>
    <message>
        <source>Make Dump file from Local DB</source>
        <translation>Make Dump file from Local DB</translation>
    </message>
    <message>
        <source>make dump...</source>
        <translation>make dump...</translation>
    </message>
    <message>
        <source>fix dump file..</source>
        <translation>fix dump file..</translation>
    </message>
    <message>
        <source>Migrate Local DB into Ostrel DB</source>
        <translation>Migrate Local DB into Ostrel DB</translation>
    </message>
    <message>
        <source>-&gt; Migrate Local DB -&gt;</source>
        <translation>-&gt; Migrate Local DB -&gt;</translation>
    </message>
    <message>
        <source>Migrate Ostrel DB into Local DB</source>
        <translation>Migrate Ostrel DB into Local DB</translation>
    </message>
    <message>
        <source>&lt;- Migrate Ostrel DB &lt;-</source>
        <translation>&lt;- Migrate Ostrel DB &lt;-</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>dump routines</source>
        <translation>dump routines</translation>
    </message>
    <message>
        <source>dump triggers</source>
        <translation>dump triggers</translation>
    </message>
    <message>
        <source>Recreate TARVOD (DROP and CREATE) before import SQL file</source>
        <translation>Recreate TARVOD (DROP and CREATE) before import SQL file</translation>
    </message>
    <message>
        <source>re-create TARVODB</source>
        <translation>re-create TARVODB</translation>
    </message>
    <message>
        <source>Ostrel DB (cloud)</source>
        <translation>Ostrel DB (cloud)</translation>
    </message>
    <message>
        <source>Make dump file from Ostrel DB</source>
        <translation>Make dump file from Ostrel DB</translation>
    </message>
    <message>
        <source>Use system account for Ostrel DB</source>
        <translation>Use system account for Ostrel DB</translation>
    </message>
    <message>
        <source>use system account</source>
        <translation>use system account</translation>
    </message>
    <message>
        <source>Mysql programs not found (or not executable) on path: '%1'</source>
        <translation>Mysql programs not found (or not executable) on path: '%1'</translation>
    </message>
    <message>
        <source>Local database not initialized - check INI file!</source>
        <translation>Local database not initialized - check INI file!</translation>
    </message>
    <message>
        <source>'%1' is not a valid database name!</source>
        <translation>'%1' is not a valid database name!</translation>
    </message>
    <message>
        <source>Ostrel database not opened!</source>
        <translation>Ostrel database not opened!</translation>
    </message>
    <message>
        <source>Local DB '%1'</source>
        <translation>Local DB '%1'</translation>
    </message>
    <message>
        <source>Hosting DB '%1'</source>
        <translation>Hosting DB '%1'</translation>
    </message>
    <message>
        <source>Are you sure you want migrate %1 into %2?

All data in %2 will be lost!</source>
        <translation>Are you sure you want migrate %1 into %2?

All data in %2 will be lost!</translation>
    </message>
    <message>
        <source>Select directory for dump file</source>
        <translation>Select directory for dump file</translation>
    </message>
    <message>
        <source>Database versions does not match (local: %1, ostrel: %2) start migration anyway?</source>
        <translation>Database versions does not match (local: %1, ostrel: %2) start migration anyway?</translation>
    </message>
    <message>
        <source>Database versions does not match (local: %1, ostrel: %2) migration does not start!</source>
        <translation>Database versions does not match (local: %1, ostrel: %2) migration does not start!</translation>
    </message>
    <message>
        <source>Saving the target database before re-creating it...</source>
        <translation>Saving the target database before re-creating it...</translation>
    </message>
    <message>
        <source>The target database could not be saved, it is left as it was:
%1</source>
        <translation>The target database could not be saved, it is left as it was:
%1</translation>
    </message>
    <message>
        <source>The target database could not be re-created, the import goes into it as it is.</source>
        <translation>The target database could not be re-created, the import goes into it as it is.</translation>
    </message>
    <message>
        <source>Restoring the target database from its own dump...</source>
        <translation>Restoring the target database from its own dump...</translation>
    </message>
    <message>
        <source>The target database could not be re-created; its dump is %1</source>
        <translation>The target database could not be re-created; its dump is %1</translation>
    </message>
    <message>
        <source>The target database was restored.</source>
        <translation>The target database was restored.</translation>
    </message>
    <message>
        <source>The dump file '%1' is empty, the target database is left as it was.</source>
        <translation>The dump file '%1' is empty, the target database is left as it was.</translation>
    </message>
    <message>
        <source>The target database could not be restored:
%1</source>
        <translation>The target database could not be restored:
%1</translation>
    </message>
    <message>
        <source>Open (My)SQL DUMP file for DEFINER fixing</source>
        <translation>Open (My)SQL DUMP file for DEFINER fixing</translation>
    </message>
    <message>
        <source>SQL files (*.sql);;All files (*.*)</source>
        <translation>SQL files (*.sql);;All files (*.*)</translation>
    </message>
</context>
</TS>
