<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="sk">
<context>
    <name>Brenvo</name>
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
        <source>Stravné jednotky (lístky)</source>
        <translation>Essenseinheiten (Marken)</translation>
    </message>
    <message>
        <source>Stravné jednotky (príspevok)</source>
        <translation>Essenseinheiten (Zuschuss)</translation>
    </message>
</context>
<context>
    <name>Klemta</name>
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
        <source>Stravné jednotky (lístky)</source>
        <translation>Essenseinheiten (Marken)</translation>
    </message>
    <message>
        <source>Stravné jednotky (príspevok)</source>
        <translation>Essenseinheiten (Zuschuss)</translation>
    </message>
</context>
<context>
    <name>Zudiv</name>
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
        <source>Stravné jednotky (lístky)</source>
        <translation>Essenseinheiten (Marken)</translation>
    </message>
    <message>
        <source>Stravné jednotky (príspevok)</source>
        <translation>Essenseinheiten (Zuschuss)</translation>
    </message>
</context>
</TS>
