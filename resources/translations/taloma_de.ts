<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="sk">
<context>
    <name>TalomaOptWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Zamestnanci ktorí majú nižšiu úroveň uzatvorenia dochádzky ako je tu nastavená nebudú zahrnutí do exportu.</source>
        <translation>Mitarbeiter, deren Anwesenheit auf einer niedrigeren Stufe abgeschlossen ist als hier eingestellt, werden nicht exportiert.</translation>
    </message>
    <message>
        <source>Prípona (typ) exportného súboru:</source>
        <translation>Endung (Typ) der Exportdatei:</translation>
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
        <translation>Negativer Saldo (Abwesenheit)</translation>
    </message>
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
        <source>Pohotovosť</source>
        <translation>Bereitschaft</translation>
    </message>
    <message>
        <source>Odpracovaný čas</source>
        <translation>Gearbeitete Zeit</translation>
    </message>
</context>
</TS>
