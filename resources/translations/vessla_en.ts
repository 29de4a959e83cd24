<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="sk">
<context>
    <name>VesslaOptWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Formát času:</source>
        <translation>Time format:</translation>
    </message>
    <message>
        <source>dekadický (7.5)</source>
        <translation>decimal (7.5)</translation>
    </message>
    <message>
        <source>Text (7:30)</source>
        <translation>Text (7:30)</translation>
    </message>
</context>
<context>
    <name>Vessla</name>
    <message>
        <source>Práca v sobotu</source>
        <translation>Work on Saturday</translation>
    </message>
    <message>
        <source>Práca v nedeľu</source>
        <translation>Work on Sunday</translation>
    </message>
    <message>
        <source>Práca v noci</source>
        <translation>Night work</translation>
    </message>
    <message>
        <source>Nadčas 25%</source>
        <translation>Overtime 25%</translation>
    </message>
    <message>
        <source>Nadčas 0-100% (víkendy)</source>
        <translation>Overtime 0-100% (weekends)</translation>
    </message>
    <message>
        <source>Práca vo sviatok</source>
        <translation>Work on a public holiday</translation>
    </message>
    <message>
        <source>Práca na II. zmene</source>
        <translation>Work on the second shift</translation>
    </message>
    <message>
        <source>Príplatkový čas</source>
        <translation>Bonus time</translation>
    </message>
</context>
</TS>
