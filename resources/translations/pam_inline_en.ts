<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="sk">
<context>
    <name>Brenvo</name>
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
        <source>Stravné jednotky (lístky)</source>
        <translation>Meal units (vouchers)</translation>
    </message>
    <message>
        <source>Stravné jednotky (príspevok)</source>
        <translation>Meal units (allowance)</translation>
    </message>
</context>
<context>
    <name>Klemta</name>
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
        <source>Stravné jednotky (lístky)</source>
        <translation>Meal units (vouchers)</translation>
    </message>
    <message>
        <source>Stravné jednotky (príspevok)</source>
        <translation>Meal units (allowance)</translation>
    </message>
</context>
<context>
    <name>Zudiv</name>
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
        <source>Stravné jednotky (lístky)</source>
        <translation>Meal units (vouchers)</translation>
    </message>
    <message>
        <source>Stravné jednotky (príspevok)</source>
        <translation>Meal units (allowance)</translation>
    </message>
</context>
</TS>
