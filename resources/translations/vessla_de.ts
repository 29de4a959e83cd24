<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="sk">
<context>
    <name>VesslaOptWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Formát času:</source>
        <translation>Zeitformat:</translation>
    </message>
    <message>
        <source>dekadický (7.5)</source>
        <translation>dezimal (7.5)</translation>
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
        <translation>Arbeit am Samstag</translation>
    </message>
    <message>
        <source>Práca v nedeľu</source>
        <translation>Arbeit am Sonntag</translation>
    </message>
    <message>
        <source>Práca v noci</source>
        <translation>Nachtarbeit</translation>
    </message>
    <message>
        <source>Nadčas 25%</source>
        <translation>Überstunden 25%</translation>
    </message>
    <message>
        <source>Nadčas 0-100% (víkendy)</source>
        <translation>Überstunden 0-100% (Wochenenden)</translation>
    </message>
    <message>
        <source>Práca vo sviatok</source>
        <translation>Arbeit am Feiertag</translation>
    </message>
    <message>
        <source>Práca na II. zmene</source>
        <translation>Arbeit in der zweiten Schicht</translation>
    </message>
    <message>
        <source>Príplatkový čas</source>
        <translation>Zuschlagszeit</translation>
    </message>
</context>
</TS>
