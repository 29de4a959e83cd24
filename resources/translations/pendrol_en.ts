<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en">
<context>
    <name>PendrolWidget</name>
    <message>
        <source>Initializing Database connection..</source>
        <translation>Initializing Database connection..</translation>
    </message>
    <message>
        <source>Sucessfully connected to database</source>
        <translation>Sucessfully connected to database</translation>
    </message>
    <message>
        <source>Settings file: %1</source>
        <translation>Settings file: %1</translation>
    </message>
    <message>
        <source>The settings file %1 was not found in the folder %2.</source>
        <translation>The settings file %1 was not found in the folder %2.</translation>
    </message>
    <message>
        <source>Connection to database is NOT CORRECT!</source>
        <translation>Connection to database is NOT CORRECT!</translation>
    </message>
    <message>
        <source>Loading version..</source>
        <translation>Loading version..</translation>
    </message>
    <message>
        <source>Load version  FAILED!</source>
        <translation>Load version  FAILED!</translation>
    </message>
    <message>
        <source>Load version  SUCCESS</source>
        <translation>Load version  SUCCESS</translation>
    </message>
    <message>
        <source>Loading info..</source>
        <translation>Loading info..</translation>
    </message>
    <message>
        <source>created %1 records</source>
        <translation>created %1 records</translation>
    </message>
    <message>
        <source>not created</source>
        <translation>not created</translation>
    </message>
    <message>
        <source>FIX %1 [atten] records</source>
        <translation>FIX %1 [atten] records</translation>
    </message>
    <message>
        <source>Load info SUCCESS</source>
        <translation>Load info SUCCESS</translation>
    </message>
    <message>
        <source>Load info FAILED!</source>
        <translation>Load info FAILED!</translation>
    </message>
    <message>
        <source>Changing database to: '%1'</source>
        <translation>Changing database to: '%1'</translation>
    </message>
    <message>
        <source>Calculate missing wtaTotal (%1)</source>
        <translation>Calculate missing wtaTotal (%1)</translation>
    </message>
    <message>
        <source>Calculate missing wtaTotal</source>
        <translation>Calculate missing wtaTotal</translation>
    </message>
    <message>
        <source>Updating NULL months in [atten] table, please wait..</source>
        <translation>Updating NULL months in [atten] table, please wait..</translation>
    </message>
    <message>
        <source>Update NULL months in [atten] table FAILED!</source>
        <translation>Update NULL months in [atten] table FAILED!</translation>
    </message>
    <message>
        <source>Update NULL months in [atten] table is DONE, affected rows: %1</source>
        <translation>Update NULL months in [atten] table is DONE, affected rows: %1</translation>
    </message>
    <message>
        <source>Creating absent records in [atten_month] table, please wait..</source>
        <translation>Creating absent records in [atten_month] table, please wait..</translation>
    </message>
    <message>
        <source>Save settings SUCCESS</source>
        <translation>Save settings SUCCESS</translation>
    </message>
    <message>
        <source>Create absent records in [atten_month] table FAILED!</source>
        <translation>Create absent records in [atten_month] table FAILED!</translation>
    </message>
    <message>
        <source>Creating absent records in [atten_month] table is DONE, created rows: %1</source>
        <translation>Creating absent records in [atten_month] table is DONE, created rows: %1</translation>
    </message>
    <message>
        <source>Calculating absent [atten_month].wtaTotal, please wait..</source>
        <translation>Calculating absent [atten_month].wtaTotal, please wait..</translation>
    </message>
    <message>
        <source>Calculate absent [atten_month].wtaTotal FAILED!</source>
        <translation>Calculate absent [atten_month].wtaTotal FAILED!</translation>
    </message>
    <message>
        <source>Calculate absent [atten_month].wtaTotal DONE, updated rows: %1</source>
        <translation>Calculate absent [atten_month].wtaTotal DONE, updated rows: %1</translation>
    </message>
    <message>
        <source>Are Your sure to delete ALL records in table [atten_month]?!

This operation cannot be undone!</source>
        <translation>Are Your sure to delete ALL records in table [atten_month]?!

This operation cannot be undone!</translation>
    </message>
    <message>
        <source>TARVODB [atten_month] tool</source>
        <translation>TARVODB [atten_month] tool</translation>
    </message>
    <message>
        <source>Database info</source>
        <translation>Database info</translation>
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
        <source>created records in [atten_mont] by maintenance (Virto), or this tool</source>
        <translation>created records in [atten_month] by maintenance (Virto), or this tool</translation>
    </message>
    <message>
        <source>Begin:</source>
        <translation>Begin:</translation>
    </message>
    <message>
        <source>end:</source>
        <translation>end:</translation>
    </message>
    <message>
        <source>result:</source>
        <translation>result:</translation>
    </message>
    <message>
        <source>TOOLS</source>
        <translation>TOOLS</translation>
    </message>
    <message>
        <source>FIX [atten] records</source>
        <translation>FIX [atten] records</translation>
    </message>
    <message>
        <source>Table [atten_month]</source>
        <translation>Table [atten_month]</translation>
    </message>
    <message>
        <source>Create missing records</source>
        <translation>Create missing records</translation>
    </message>
    <message>
        <source>Save result to global settings (maintenance.createAbsentAttenMonthRecords.*)</source>
        <translation>Save result to global settings (maintenance.createAbsentAttenMonthRecords.*)</translation>
    </message>
    <message>
        <source>save result</source>
        <translation>save result</translation>
    </message>
    <message>
        <source>records in [atten] by month</source>
        <translation>records in [atten] by month</translation>
    </message>
    <message>
        <source>records in [atten_month] by month</source>
        <translation>records in [atten_month] by month</translation>
    </message>
    <message>
        <source>Delete all records in [atten_month] table!</source>
        <translation>Delete all records in [atten_month] table!</translation>
    </message>
    <message>
        <source>DELETE ALL</source>
        <translation>DELETE ALL</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Log</translation>
    </message>
</context>
</TS>
