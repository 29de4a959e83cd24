<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="sk">
<context>
    <name>TalomaOptWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Zamestnanci ktorí majú nižšiu úroveň uzatvorenia dochádzky ako je tu nastavená nebudú zahrnutí do exportu.</source>
        <translation>Employees whose attendance is closed to a lower level than set here are not included in the export.</translation>
    </message>
    <message>
        <source>Prípona (typ) exportného súboru:</source>
        <translation>Extension (type) of the export file:</translation>
    </message>
    <message>
        <source>csv</source>
        <translation>csv</translation>
    </message>
    <message>
        <source>txt</source>
        <translation>txt</translation>
    </message>
</context>
<context>
    <name>Taloma</name>
    <message>
        <source>Záporné saldo (Absencia)</source>
        <translation>Negative balance (absence)</translation>
    </message>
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
        <source>Pohotovosť</source>
        <translation>Standby</translation>
    </message>
    <message>
        <source>Odpracovaný čas</source>
        <translation>Time worked</translation>
    </message>
</context>
</TS>
