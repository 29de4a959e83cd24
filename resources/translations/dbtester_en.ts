<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en">
<context>
    <name>Widget</name>
    <message>
        <source>Settings file: %1</source>
        <translation>Settings file: %1</translation>
    </message>
    <message>
        <source>The settings file %1 was not found in the folder %2.</source>
        <translation>The settings file %1 was not found in the folder %2.</translation>
    </message>
    <message>
        <source>PelkoTarvoDBTester</source>
        <translation>PelkoTarvoDBTester</translation>
    </message>
    <message>
        <source>Local database</source>
        <translation>Local database</translation>
    </message>
    <message>
        <source>Current database:</source>
        <translation>Current database:</translation>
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
        <translation>Database Name:</translation>
    </message>
    <message>
        <source>USE </source>
        <translation>USE </translation>
    </message>
    <message>
        <source>Ostrel PELKO.TARVODB</source>
        <translation>Ostrel PELKO.TARVODB</translation>
    </message>
    <message>
        <source>data for authentification</source>
        <translation>data for authentification</translation>
    </message>
    <message>
        <source>e-mail</source>
        <translation>e-mail</translation>
    </message>
    <message>
        <source>token</source>
        <translation>token</translation>
    </message>
    <message>
        <source>Target version</source>
        <translation>Target version</translation>
    </message>
    <message>
        <source>force load data (on COMPARE / UPDATE)</source>
        <translation>force load data (on COMPARE / UPDATE)</translation>
    </message>
    <message>
        <source>if checked then force load data from ostrel, othervise load only if version is changed</source>
        <translation>if checked then force load data from ostrel, othervise load only if version is changed</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>Data type</translation>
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
        <translation>GET Data</translation>
    </message>
    <message>
        <source>Testing PELKO.TARVODB API</source>
        <translation>Testing PELKO.TARVODB API</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>log verbose level</source>
        <translation>log verbose level</translation>
    </message>
    <message>
        <source>auto clear (log and script)</source>
        <translation>auto clear (log and script)</translation>
    </message>
    <message>
        <source>words wrap</source>
        <translation>words wrap</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Clear LOG</source>
        <translation>Clear LOG</translation>
    </message>
    <message>
        <source>Clear SQL</source>
        <translation>Clear SQL</translation>
    </message>
    <message>
        <source>COMPARE</source>
        <translation>COMPARE</translation>
    </message>
    <message>
        <source>Compare local database structure and target version in Ostrel</source>
        <translation>Compare local database structure and target version in Ostrel</translation>
    </message>
    <message>
        <source>UPDATE</source>
        <translation>UPDATE</translation>
    </message>
    <message>
        <source>WARNING: Realy change database structure to target version!</source>
        <translation>WARNING: Realy change database structure to target version!</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Differencial SQL script</source>
        <translation>Differential SQL script</translation>
    </message>
    <message>
        <source>Initializing Database connection..</source>
        <translation>Initializing Database connection..</translation>
    </message>
    <message>
        <source>Sucessfully connected to database</source>
        <translation>Successfully connected to database</translation>
    </message>
    <message>
        <source>Connection to database is NOT CORRECT!</source>
        <translation>Connection to database is NOT CORRECT!</translation>
    </message>
    <message>
        <source>A request is still running - try again when it has finished.</source>
        <translation>A request is still running - try again when it has finished.</translation>
    </message>
    <message>
        <source>Updating TARVODB structure..</source>
        <translation>Updating TARVODB structure..</translation>
    </message>
    <message>
        <source>Checking TARVODB structure..</source>
        <translation>Checking TARVODB structure..</translation>
    </message>
    <message>
        <source>Change the structure of database '%1' with this script?
The database is dumped first.

%2</source>
        <translation>Change the structure of database '%1' with this script?
The database is dumped first.

%2</translation>
    </message>
    <message>
        <source>(The whole script is in the SQL pane.)</source>
        <translation>(The whole script is in the SQL pane.)</translation>
    </message>
    <message>
        <source>Update error!</source>
        <translation>Update error!</translation>
    </message>
    <message>
        <source>Version error!</source>
        <translation>Version error!</translation>
    </message>
    <message>
        <source>Database error!</source>
        <translation>Database error!</translation>
    </message>
    <message>
        <source>Collect error!</source>
        <translation>Collect error!</translation>
    </message>
    <message>
        <source>Ostrel error!</source>
        <translation>Ostrel error!</translation>
    </message>
    <message>
        <source>Already working!</source>
        <translation>Already working!</translation>
    </message>
    <message>
        <source>TARVODB structure was UPDATED</source>
        <translation>TARVODB structure was UPDATED</translation>
    </message>
    <message>
        <source>TARVODB structure is OK</source>
        <translation>TARVODB structure is OK</translation>
    </message>
    <message>
        <source>TARVODB structure is OK (different versions)</source>
        <translation>TARVODB structure is OK (different versions)</translation>
    </message>
    <message>
        <source>TARVODB structure is DIFFERENT</source>
        <translation>TARVODB structure is DIFFERENT</translation>
    </message>
</context>
</TS>
