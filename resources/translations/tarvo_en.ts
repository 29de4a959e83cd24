<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="sk">
<context>
    <name>AbsencesPerDay</name>
    <message>
        <source>Neprítomnosť po dňoch %1</source>
        <translation>Absence by days %1</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Meno</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>dátum</source>
        <translation>date</translation>
    </message>
    <message>
        <source>dôvod neprítomnosti</source>
        <translation>reason for absence</translation>
    </message>
    <message>
        <source>počet hodín</source>
        <translation>number of hours</translation>
    </message>
</context>
<context>
    <name>AdminsModel</name>
    <message>
        <source>blokovaný</source>
        <translation>blocked</translation>
    </message>
    <message>
        <source>len zobraziť</source>
        <translation>view only</translation>
    </message>
    <message>
        <source>plný</source>
        <translation>full</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Meno</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Heslo</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Prístup</source>
        <translation>Access</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Token</translation>
    </message>
    <message>
        <source>bez hesla</source>
        <translation>no password</translation>
    </message>
</context>
<context>
    <name>AdminsPeopleModel</name>
    <message>
        <source>Osobné číslo zamestnanca</source>
        <translation>Employee's personal number</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Zamestnanec</source>
        <translation>Employee</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Schvaľovať žiadanky a dostávať e-mailové upozornenia o nich pre daného zamestnanca</source>
        <translation>Approve requests of this employee and receive e-mail notices about them</translation>
    </message>
    <message>
        <source>Žiadanky</source>
        <translation>Requests</translation>
    </message>
</context>
<context>
    <name>AttenCard</name>
    <message>
        <source>Pracovné dni</source>
        <translation>Working days</translation>
    </message>
    <message>
        <source>Nočná</source>
        <translation>Night</translation>
    </message>
    <message>
        <source>Soboty</source>
        <translation>Saturdays</translation>
    </message>
    <message>
        <source>Nedele</source>
        <translation>Sundays</translation>
    </message>
    <message>
        <source>Sviatky</source>
        <translation>Holidays</translation>
    </message>
    <message>
        <source>Odpracované sviatky</source>
        <translation>Worked holidays</translation>
    </message>
    <message>
        <source>Obed</source>
        <translation>Lunch</translation>
    </message>
    <message>
        <source>Príplatkový čas</source>
        <translation>Bonus time</translation>
    </message>
    <message>
        <source>Prenos</source>
        <translation>Carry-over</translation>
    </message>
    <message>
        <source>Plnenie</source>
        <translation>Credit</translation>
    </message>
    <message>
        <source>Čerpanie</source>
        <translation>Usage</translation>
    </message>
    <message>
        <source>Rozdiel</source>
        <translation>Difference</translation>
    </message>
    <message>
        <source>Rozdiel</source>
        <comment>column caption</comment>
        <translation>Diff.</translation>
    </message>
    <message>
        <source>Stav %1</source>
        <translation>State %1</translation>
    </message>
    <message>
        <source>Stav</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Odpracovaná</source>
        <translation>Worked</translation>
    </message>
    <message>
        <source>Neodpracovaná</source>
        <translation>Not worked</translation>
    </message>
    <message>
        <source>Spolu</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Poznámka</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Prerušenia</source>
        <translation>Interruptions</translation>
    </message>
    <message>
        <source>KPČ</source>
        <translation>WTA</translation>
    </message>
    <message>
        <source>Pohotovosť</source>
        <translation>Standby</translation>
    </message>
    <message>
        <source>Mesačný prehľad dochádzky - dochádzková karta</source>
        <translation>Monthly attendance overview - attendance card</translation>
    </message>
    <message>
        <source>Mesiac</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Celkom odpracované</source>
        <translation>Total worked</translation>
    </message>
    <message>
        <source>Deň</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Príchod</source>
        <translation>Arrival</translation>
    </message>
    <message>
        <source>Odchod</source>
        <translation>Departure</translation>
    </message>
    <message>
        <source>Odchod</source>
        <comment>column caption</comment>
        <translation>Depart.</translation>
    </message>
    <message>
        <source>Celkom</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Práca</source>
        <translation>Work</translation>
    </message>
    <message>
        <source>SL</source>
        <translation>SL</translation>
    </message>
    <message>
        <source>Saldo</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Prenášané saldo</source>
        <translation>Balance carried forward</translation>
    </message>
    <message>
        <source>Stravných lístkov</source>
        <translation>Meal vouchers</translation>
    </message>
    <message>
        <source>Prerušenie</source>
        <translation>Interruption</translation>
    </message>
    <message>
        <source>Celkový čas</source>
        <translation>Total time</translation>
    </message>
    <message>
        <source>Odpracovaný čas</source>
        <translation>Worked time</translation>
    </message>
    <message>
        <source>Týždenný fond</source>
        <translation>Weekly fund</translation>
    </message>
    <message>
        <source>Mesačný fond</source>
        <translation>Monthly fund</translation>
    </message>
    <message>
        <source>Zamestnanec</source>
        <translation>Employee</translation>
    </message>
    <message>
        <source>Nadriadený</source>
        <translation>Superior</translation>
    </message>
    <message>
        <source>Vytlačené</source>
        <translation>Printed</translation>
    </message>
    <message>
        <source>Strana</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Tarvo – evidencia dochádzky a prístupov</source>
        <translation>Tarvo – time and attendance and access control</translation>
    </message>
    <message>
        <source>Referenčný týždenný fond</source>
        <translation>Reference weekly fund</translation>
    </message>
    <message>
        <source>Referenčný mesačný fond</source>
        <translation>Reference monthly fund</translation>
    </message>
    <message>
        <source>Plánované saldo</source>
        <translation>Planned balance</translation>
    </message>
    <message>
        <source>Pracovných dní</source>
        <translation>Working days</translation>
    </message>
    <message>
        <source>Sviatkov</source>
        <translation>Holidays</translation>
    </message>
    <message>
        <source>Hodnota</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Preplatené</source>
        <translation>Paid out</translation>
    </message>
    <message>
        <source>Zrušené</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>Mesačný prehľad dochádzky – %1</source>
        <translation>Monthly attendance overview – %1</translation>
    </message>
    <message>
        <source>Zm.</source>
        <extracomment>Zmena</extracomment>
        <translation>Sh.</translation>
    </message>
    <message>
        <source>Fondy</source>
        <translation>Funds</translation>
    </message>
    <message>
        <source>Zostatok</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>dni</source>
        <translation>days</translation>
    </message>
</context>
<context>
    <name>AttenDataSqlModel</name>
    <message>
        <source>Prerušenie</source>
        <translation>Interruption</translation>
    </message>
    <message>
        <source>Od</source>
        <translation>From</translation>
    </message>
    <message>
        <source>Do</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Trvanie</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>Poznámka</source>
        <translation>Note</translation>
    </message>
</context>
<context>
    <name>AttenSheet</name>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Počet neodpracovaných dní</source>
        <translation>Number of days not worked</translation>
    </message>
    <message>
        <source>Počet neodpracovaných hodín</source>
        <translation>Number of hours not worked</translation>
    </message>
    <message>
        <source>Počet neod. dní</source>
        <translation>Days not worked</translation>
    </message>
    <message>
        <source>Počet neod. hodín</source>
        <translation>Hours not worked</translation>
    </message>
    <message>
        <source>Tarvo - Evidencia dochádzky</source>
        <translation>Tarvo - Attendance record</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Prepl. nadčas</source>
        <translation>Overtime paid</translation>
    </message>
    <message>
        <source>Saldo</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>SL</source>
        <translation>SL</translation>
    </message>
    <message>
        <source>Počet nadčas hodín</source>
        <translation>Overtime hours</translation>
    </message>
    <message>
        <source>Odprac. hod. CELKOM</source>
        <translation>Worked hrs TOTAL</translation>
    </message>
</context>
<context>
    <name>AttendanceSqlModel</name>
    <message>
        <source>POH</source>
        <translation>Stby</translation>
    </message>
    <message>
        <source>Deň</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Príchod</source>
        <translation>Arrival</translation>
    </message>
    <message>
        <source>Odchod</source>
        <translation>Departure</translation>
    </message>
    <message>
        <source>Celkom</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Odprac.</source>
        <translation>Worked</translation>
    </message>
    <message>
        <source>Zmena</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Nočná</source>
        <translation>Night</translation>
    </message>
    <message>
        <source>SL</source>
        <translation>SL</translation>
    </message>
    <message>
        <source>Obed</source>
        <translation>Lunch</translation>
    </message>
    <message>
        <source>Rozdiel</source>
        <translation>Difference</translation>
    </message>
    <message>
        <source>Saldo</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>KPČ</source>
        <translation>WTA</translation>
    </message>
    <message>
        <source>Preplatené</source>
        <translation>Paid out</translation>
    </message>
    <message>
        <source>Zrušené</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>Prerušenia</source>
        <translation>Interruptions</translation>
    </message>
    <message>
        <source>Príplatok</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Poznámka</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Stravovacie lístky (poukážky / gastro lístky), alebo finančný príspevok na stravovanie</source>
        <translation>Meal vouchers (vouchers / gastro tickets) or a cash meal allowance</translation>
    </message>
    <message>
        <source>Rozdiel oproti dennému fondu (denné saldo)</source>
        <translation>Difference from the daily fund (daily balance)</translation>
    </message>
    <message>
        <source>Konto pracovného času</source>
        <translation>Working time account</translation>
    </message>
    <message>
        <source>Preplatený nadčas</source>
        <translation>Overtime paid out</translation>
    </message>
    <message>
        <source>Zrušený nadčas</source>
        <translation>Overtime cancelled</translation>
    </message>
    <message>
        <source>Príplatkový čas</source>
        <translation>Bonus time</translation>
    </message>
    <message>
        <source>mimo pracovný pomer</source>
        <translation>outside employment</translation>
    </message>
    <message>
        <source>dochádzka je zablokovaná voči úpravám z dôvodu uzavretia dochádzky v nasledujúcich mesiacoch</source>
        <translation>the attendance cannot be changed because later months are closed</translation>
    </message>
    <message>
        <source>Denný fond: %1</source>
        <translation>Daily fund: %1</translation>
    </message>
    <message>
        <source>Sviatok: %1</source>
        <translation>Holiday: %1</translation>
    </message>
    <message>
        <source>Okrem zobrazenej hodnoty %1 (ktorá bola doplnená, aby bol splnený denný fond) je odpočítaná aj hodnota %2</source>
        <translation>Besides the value shown, %1 (which was added to meet the daily fund), the value %2 is also deducted</translation>
    </message>
</context>
<context>
    <name>BrAdmModel</name>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Meno</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>BraPeModel</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Meno</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>BraTermModel</name>
    <message>
        <source>Terminál</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Stredisko</source>
        <translation>Cost centre</translation>
    </message>
</context>
<context>
    <name>BranchGroupFilterWidget</name>
    <message>
        <source>- všetky -</source>
        <translation>- all -</translation>
    </message>
    <message>
        <source>Filter strediska</source>
        <translation>Cost centre filter</translation>
    </message>
    <message>
        <source>Stredisko</source>
        <translation>Cost centre</translation>
    </message>
    <message>
        <source>Filter skupiny</source>
        <translation>Group filter</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Group</translation>
    </message>
</context>
<context>
    <name>BranchesAdminsModel</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Číselné označenie strediska</source>
        <translation>Number of the cost centre</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>CheckboxDelegate</name>
    <message>
        <source>Áno</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nie</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>ClosureSqlModel</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Meno a priezvisko</source>
        <translation>First and last name</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Stav</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Ref. fond</source>
        <translation>Ref. fund</translation>
    </message>
    <message>
        <source>Referenčný mesačný fond</source>
        <translation>Reference monthly fund</translation>
    </message>
    <message>
        <source>Pracovný fond</source>
        <translation>Working fund</translation>
    </message>
    <message>
        <source>Naplánovaný / vypočítaný mesačný fond</source>
        <translation>Planned / calculated monthly fund</translation>
    </message>
    <message>
        <source>Odpracované</source>
        <translation>Worked</translation>
    </message>
    <message>
        <source>SL</source>
        <translation>SL</translation>
    </message>
    <message>
        <source>Stravovacie lístky (poukážky / gastro lístky), alebo finančný príspevok na stravovanie</source>
        <translation>Meal vouchers (vouchers / gastro tickets) or a cash meal allowance</translation>
    </message>
    <message>
        <source>Rozdiel</source>
        <translation>Difference</translation>
    </message>
    <message>
        <source>Saldo</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Preplatené</source>
        <translation>Paid out</translation>
    </message>
    <message>
        <source>Preplatený nadčas</source>
        <translation>Overtime paid out</translation>
    </message>
    <message>
        <source>Zrušené</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>Zrušený nadčas</source>
        <translation>Overtime cancelled</translation>
    </message>
    <message>
        <source>Stav dochádzky</source>
        <translation>Attendance state</translation>
    </message>
    <message>
        <source>Zmenil</source>
        <translation>Changed by</translation>
    </message>
    <message>
        <source>Kto naposledy zmenil stav, alebo vynuloval saldo</source>
        <translation>Who last changed the state or reset the balance</translation>
    </message>
    <message>
        <source>Posledná zmena</source>
        <translation>Last change</translation>
    </message>
    <message>
        <source>otvorené</source>
        <translation>open</translation>
    </message>
    <message>
        <source>skontrolované</source>
        <translation>checked</translation>
    </message>
    <message>
        <source>schválené</source>
        <translation>approved</translation>
    </message>
    <message>
        <source>zamknuté</source>
        <translation>locked</translation>
    </message>
    <message>
        <source>blokovaná</source>
        <translation>blocked</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>neuzavreté dni (%1)</source>
        <translation>unclosed days (%1)</translation>
    </message>
    <message>
        <source>záporné saldo</source>
        <translation>negative balance</translation>
    </message>
    <message>
        <source>prekročený fond o %1</source>
        <translation>fund exceeded by %1</translation>
    </message>
    <message>
        <source>odporúčaná kontrola (%1)</source>
        <translation>recommended check (%1)</translation>
    </message>
    <message>
        <source>prekročený limit</source>
        <translation>limit exceeded</translation>
    </message>
</context>
<context>
    <name>ClosureStateChanger</name>
    <message>
        <source>Dochádzku nieje možné otvoriť u tých zamestnancov, ktorí majú zamknutú dochádzku v nasledujúcich mesiacoch (%1).

Dochádzku je potrebné otvárať postupne od posledného uzavretého mesiaca.</source>
        <translation>The attendance cannot be opened for employees whose attendance is locked in later months (%1).

The attendance must be opened step by step from the last closed month.</translation>
    </message>
    <message>
        <source>Označeným zamestnancom nie je možné stav dochádzky zmeniť na %1!</source>
        <translation>The attendance state of the selected employees cannot be changed to %1!</translation>
    </message>
    <message>
        <source>Označeným zamestnancom (%1) bude stav dochádzky zmenený na %2, naozaj si to prajete?</source>
        <translation>The attendance state of the selected employees (%1) will be changed to %2; do you really want this?</translation>
    </message>
    <message>
        <source>Mesiac sa ešte neskončil: zamknú sa aj dni, ktoré ešte neprebehli (%1, do %2).</source>
        <translation>The month has not ended yet: the days still to come are locked too (%1, up to %2).</translation>
    </message>
    <message>
        <source>Zmena stavu dochádzky na %1 nieje možná u zamestnancov (neprepočítaná dochádzka):
%2</source>
        <translation>The attendance state cannot be changed to %1 for these employees (attendance not recalculated):
%2</translation>
    </message>
    <message>
        <source>Zlyhal zápis do databázy!</source>
        <translation>Writing to the database failed!</translation>
    </message>
    <message>
        <source>Všetky staršie mesiace, ktoré neboli doteraz uzavreté sú zablokované voči úpravám.</source>
        <translation>All earlier months that have not been closed so far are blocked against changes.</translation>
    </message>
    <message>
        <source>Pri zmene stavu dochádzky na %1 sa vyskytol problém (počet ovplyvnených riadkov v databáze je %2/%3)!</source>
        <translation>A problem occurred while changing the attendance state to %1 (rows affected in the database: %2/%3)!</translation>
    </message>
    <message>
        <source>Pri zmene stavu dochádzky na %1 sa vyskytol problém!</source>
        <translation>A problem occurred while changing the attendance state to %1!</translation>
    </message>
</context>
<context>
    <name>ClosureStates</name>
    <message>
        <source>otvorené</source>
        <translation>open</translation>
    </message>
    <message>
        <source>skontrolované</source>
        <translation>checked</translation>
    </message>
    <message>
        <source>schválené</source>
        <translation>approved</translation>
    </message>
    <message>
        <source>zamknuté</source>
        <translation>locked</translation>
    </message>
    <message>
        <source>blokované</source>
        <translation>blocked</translation>
    </message>
</context>
<context>
    <name>ComboModelBranches</name>
    <message>
        <source>- žiadne -</source>
        <translation>- none -</translation>
    </message>
</context>
<context>
    <name>ComboModelGroups</name>
    <message>
        <source>- všetky -</source>
        <translation>- all -</translation>
    </message>
    <message>
        <source>- žiadna -</source>
        <translation>- none -</translation>
    </message>
</context>
<context>
    <name>ComboModelInters</name>
    <message>
        <source>- všetky -</source>
        <translation>- all -</translation>
    </message>
</context>
<context>
    <name>ComboModelPeople</name>
    <message>
        <source>- všetci -</source>
        <translation>- everybody -</translation>
    </message>
    <message>
        <source>áno</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>nie</source>
        <translation>no</translation>
    </message>
</context>
<context>
    <name>ComboModelShifts</name>
    <message>
        <source>UD</source>
        <translation>UD</translation>
    </message>
    <message>
        <source>P%1.</source>
        <translation>P%1.</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1  %2 fond %3</source>
        <translation>%1  %2 fund %3</translation>
    </message>
</context>
<context>
    <name>ConnectAccountWidget</name>
    <message>
        <source>Pripojenie k databáze</source>
        <translation>Database connection</translation>
    </message>
    <message>
        <source>Vyplnte údaje pre pripojenie k databáze</source>
        <translation>Fill in the database connection</translation>
    </message>
    <message>
        <source>Server (host):</source>
        <translation>Server (host):</translation>
    </message>
    <message>
        <source>IP adresa, alebo doména počítača na ktorom je databáza</source>
        <translation>IP address or domain of the computer with the database</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Login:</source>
        <translation>Login:</translation>
    </message>
    <message>
        <source>Databázový používateľ</source>
        <translation>Database user</translation>
    </message>
    <message>
        <source>Heslo:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Názov databázy</source>
        <translation>Database name</translation>
    </message>
    <message>
        <source>Vyskúšať</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Prihlásenie účtom</source>
        <translation>Log in with an account</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Prihlásiť</source>
        <translation>Log in</translation>
    </message>
    <message>
        <source>Rozšírené nastavenia</source>
        <translation>Advanced settings</translation>
    </message>
    <message>
        <source>Pripojenie k databáze je OK</source>
        <translation>The database connection is OK</translation>
    </message>
    <message>
        <source>Pripojenie je OK, ale databázová schéma neexistuje!</source>
        <translation>The connection is OK, but the database schema does not exist!</translation>
    </message>
    <message>
        <source>Pripojenie k databáze zlyhalo!</source>
        <translation>The database connection failed!</translation>
    </message>
    <message>
        <source>Prihlasujem..</source>
        <translation>Logging in...</translation>
    </message>
    <message>
        <source>Chyba autorizácie - skontrolujte zadané údaje!</source>
        <translation>Authorisation error - check the data you entered!</translation>
    </message>
    <message>
        <source>Pri prihlasovaní sa vyskytol problém!
Skúste to neskôr, alebo kontaktujte technickú podporu.</source>
        <translation>A problem occurred while logging in!
Try again later or contact technical support.</translation>
    </message>
    <message>
        <source>Váš účet sa pripravuje, čakajte prosím..</source>
        <translation>Your account is being prepared, please wait...</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>99000</source>
        <translation>99000</translation>
    </message>
    <message>
        <source>zobraziť heslo</source>
        <translation>show password</translation>
    </message>
</context>
<context>
    <name>CycleDaysModel</name>
    <message>
        <source>voľno</source>
        <translation>day off</translation>
    </message>
    <message>
        <source>zmena %1</source>
        <translation>shift %1</translation>
    </message>
    <message>
        <source>vlastný čas</source>
        <translation>custom time</translation>
    </message>
    <message>
        <source>deň</source>
        <translation>day</translation>
    </message>
    <message>
        <source>plán</source>
        <translation>plan</translation>
    </message>
    <message>
        <source>čas</source>
        <translation>Time</translation>
    </message>
</context>
<context>
    <name>CycleItemsModel</name>
    <message>
        <source>deň</source>
        <translation>day</translation>
    </message>
    <message>
        <source>plán</source>
        <translation>plan</translation>
    </message>
    <message>
        <source>čas</source>
        <translation>Time</translation>
    </message>
</context>
<context>
    <name>DBHelper</name>
    <message>
        <source>neuznané</source>
        <translation>not accepted</translation>
    </message>
    <message>
        <source>zaokrúhlenie</source>
        <translation>rounding</translation>
    </message>
    <message>
        <source>penalizácia</source>
        <translation>penalty</translation>
    </message>
    <message>
        <source>posun</source>
        <translation>shift</translation>
    </message>
    <message>
        <source>Pohotovosť</source>
        <translation>Standby</translation>
    </message>
</context>
<context>
    <name>DBUpdater</name>
    <message>
        <source>Všetky aktualizácie boli aplikované</source>
        <translation>All updates have been applied</translation>
    </message>
</context>
<context>
    <name>DWHelp</name>
    <message>
        <source>Context HELP</source>
        <translation>Context help</translation>
    </message>
    <message>
        <source>Context HELP: %1</source>
        <translation>Context help: %1</translation>
    </message>
    <message>
        <source>Pre tento komponent nieje definovaný kontextový help</source>
        <translation>No context help is defined for this component</translation>
    </message>
</context>
<context>
    <name>DailyChart</name>
    <message>
        <source>pohotovosť (%1 - %2)</source>
        <translation>standby (%1 - %2)</translation>
    </message>
    <message>
        <source>Manuálna úprava</source>
        <translation>Manual change</translation>
    </message>
    <message>
        <source>pohyblivý pracovný čas (%1 - %2)</source>
        <translation>flexible working hours (%1 - %2)</translation>
    </message>
    <message>
        <source>pevný pracovný čas (%1 - %2)</source>
        <translation>fixed working hours (%1 - %2)</translation>
    </message>
    <message>
        <source>, automatická prestávka %1 po odpracovaní %2</source>
        <translation>, automatic break %1 after working %2</translation>
    </message>
    <message>
        <source>prestávka (%1 - %2)</source>
        <translation>break (%1 - %2)</translation>
    </message>
    <message>
        <source>%4. %3 (%1 - %2)</source>
        <translation>%4. %3 (%1 - %2)</translation>
    </message>
    <message>
        <source>%4. %1 %2 %3</source>
        <translation>%4. %1 %2 %3</translation>
    </message>
    <message>
        <source>príchod</source>
        <translation>arrival</translation>
    </message>
    <message>
        <source>odchod</source>
        <translation>departure</translation>
    </message>
</context>
<context>
    <name>DataLoadWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Načítať údaje</source>
        <translation>Load data</translation>
    </message>
</context>
<context>
    <name>DayIssuesModel</name>
    <message>
        <source>Deň</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Zamestnanec</source>
        <translation>Employee</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Zmena</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Rozdiel</source>
        <translation>Difference</translation>
    </message>
    <message>
        <source>Poznámka</source>
        <translation>Note</translation>
    </message>
</context>
<context>
    <name>DepartsModel</name>
    <message>
        <source>- akékoľvek -</source>
        <translation>- any -</translation>
    </message>
    <message>
        <source>- žiadne -</source>
        <translation>- none -</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>DeprecatedPamExportsExec</name>
    <message>
        <source>Našli sa odpracované hodiny v inej zmene ako 1-3, export pre PERM3 by bol neplatný!  
Prekontrolujte prosím nastavenia a dochádzku. 
Zamestnanec ID: %1, nezaradených odpr. hodín: %2</source>
        <translation>Worked hours were found in a shift other than 1-3; the PERM3 export would be invalid!  
Please check the settings and the attendance. 
Employee ID: %1, unassigned worked hours: %2</translation>
    </message>
    <message>
        <source>Tarvo PaM Export PERM3 - predčasné ukončenie exportu</source>
        <translation>Tarvo payroll export PERM3 - export ended early</translation>
    </message>
    <message>
        <source>Výstupný súbor sa nepodarilo otvoriť pre zápis!</source>
        <translation>The output file could not be opened for writing!</translation>
    </message>
    <message>
        <source>Hodnotu &quot;%1&quot; (%2) nie je možné zapísať do súboru, pretože je dlhšia ako jej pole (%3 znakov). 
Export bol zastavený, súbor nebol zapísaný.</source>
        <translation>The value &quot;%1&quot; (%2) cannot be written to the file because it is longer than its field (%3 characters). 
The export was stopped; no file was written.</translation>
    </message>
    <message>
        <source>Tarvo PaM Export</source>
        <translation>Tarvo payroll export</translation>
    </message>
    <message>
        <source>Prerušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Exportujem %1...</source>
        <translation>Exporting %1...</translation>
    </message>
    <message>
        <source>Výstupný súbor sa nepodarilo otvoriť pre zápis! 
Uistite sa, či nie je otvorený v inom programe.</source>
        <translation>The output file could not be opened for writing! 
Make sure it is not open in another program.</translation>
    </message>
    <message>
        <source>Export neprebehol, pretože zoznam ľudí je prázdny!  
Všetci požadovaní ľudia boli možno vyradení z dôvodu neuzavretých dní.   
Prekontrolujte prosím nastavenia a spustite export znovu.</source>
        <translation>The export did not run because the list of people is empty!  
All requested people may have been left out because of unclosed days.   
Please check the settings and run the export again.</translation>
    </message>
    <message>
        <source>Export prebehol úspešne. 
Počet zapísaných záznamov: %1</source>
        <translation>The export finished successfully. 
Number of records written: %1</translation>
    </message>
    <message>
        <source>Zoznam ľudí sa nepodarilo načítať z databázy. Export neprebehol.</source>
        <translation>The list of people could not be read from the database. The export did not run.</translation>
    </message>
    <message>
        <source>Hodnotu &quot;%1&quot; (%2) nie je možné zapísať do súboru, pretože obsahuje oddeľovač. 
Export bol zastavený, súbor nebol zapísaný.</source>
        <translation>The value &quot;%1&quot; (%2) cannot be written to the file because it contains the separator. 
The export was stopped; no file was written.</translation>
    </message>
    <message>
        <source>Export bol prerušený po %1 ľuďoch. 
Súbor nebol zapísaný.</source>
        <translation>The export was cancelled after %1 people. 
No file was written.</translation>
    </message>
    <message>
        <source>Súbor %1 už v tomto behu zapísal %2, preto nebol prepísaný. 
Nastavte tomuto exportu iný priečinok.</source>
        <translation>The file %1 was already written in this run by %2, so it was not replaced. 
Set another folder for this export.</translation>
    </message>
    <message>
        <source>Neprítomnosti pre %1 sa nepodarilo načítať z databázy. 
Export bol zastavený, súbor nebol zapísaný.</source>
        <translation>The absences of %1 could not be read from the database. 
The export was stopped; no file was written.</translation>
    </message>
    <message>
        <source>Pre %1 nie je v nastaveniach exportu nastavený kód &quot;%2&quot;, neprítomnosť by sa zapísala bez kódu. 
Export bol zastavený, súbor nebol zapísaný.</source>
        <translation>No code &quot;%2&quot; is set in the export settings for %1; the absence would be written without a code. 
The export was stopped; no file was written.</translation>
    </message>
    <message>
        <source>Znaky, ktoré kódová stránka Windows-1250 nepozná, boli nahradené znakom &quot;?&quot; (%1).</source>
        <translation>Characters that the Windows-1250 code page lacks were replaced by &quot;?&quot; (%1).</translation>
    </message>
    <message>
        <source>V nastavení PAM nie je aktivovaný ani jeden export. 
Zaškrtnite políčko &quot;Aktívny&quot; vo formulári želaného PAM.</source>
        <translation>No export is activated in the payroll settings. 
Tick the &quot;Active&quot; box in the form of the desired payroll.</translation>
    </message>
    <message>
        <source>Nebudú sa exportovať ľudia, ktorí nemajú uzavreté všetky dni! 
Počet ľudí vynechaných z exportu = %1 %2</source>
        <translation>People who do not have all days closed will not be exported! 
Number of people left out of the export = %1 %2</translation>
    </message>
    <message>
        <source>Nastavenia PAM %1 sú aktivované, ale nie sú priradení ľudia, ktorí majú byť exportovaní. 

Kliknite na príslušné tlačidlo PAM a na karte &quot;Priradení zamestnanci&quot; pridajte zamestnancov,  alebo deaktivujte export odškrtnutím políčka &quot;Aktívny&quot; vo formulári želaného PAM.</source>
        <translation>The payroll settings %1 are activated, but no people to be exported are assigned. 

Click the payroll button concerned and add employees on the &quot;Assigned employees&quot; tab,  or deactivate the export by unticking the &quot;Active&quot; box in the form of the desired payroll.</translation>
    </message>
    <message>
        <source>Tento vstavaný export zatiaľ nie je k dispozícii. Použite export cez zásuvný modul.</source>
        <translation>This built-in export is not available yet. Use the plug-in export.</translation>
    </message>
    <message>
        <source>Export prebehol úspešne.</source>
        <translation>The export finished successfully.</translation>
    </message>
    <message>
        <source>Kódy, ktoré nemôžu byť názvom XML prvku, boli vynechané: %1</source>
        <translation>Codes that cannot be the name of an XML element were left out: %1</translation>
    </message>
    <message>
        <source>Export neprebehol, pretože zoznam ľudí je prázdny!  
Všetci požadovaní ľudia boli možno vyradení z dôvodu neuzavretých dní.   
Alebo neexistujú záznamy o dochádzke pre nikoho z vybraných.</source>
        <translation>The export did not run because the list of people is empty!  
All the requested people may have been left out because of days not closed.   
Or there are no attendance records for any of the selected people.</translation>
    </message>
    <message>
        <source>Export prebehol úspešne. 
Počet zapísaných xml súborov: %1</source>
        <translation>The export finished successfully. 
Number of XML files written: %1</translation>
    </message>
    <message>
        <source>Súbor sa nepodarilo zapísať pre: %1</source>
        <translation>The file could not be written for: %1</translation>
    </message>
    <message>
        <source>Záporný denný rozdiel (Absencia)</source>
        <translation>Negative daily difference (absence)</translation>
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
        <source>Kladný denný rozdiel (Nadčas 25%)</source>
        <translation>Positive daily difference (overtime 25%)</translation>
    </message>
    <message>
        <source>Kladný denný rozdiel (Nadčas 0-100%)</source>
        <translation>Positive daily difference (overtime 0-100%)</translation>
    </message>
    <message>
        <source>Práca vo sviatok</source>
        <translation>Work on a public holiday</translation>
    </message>
    <message>
        <source>Práca na II. zmene</source>
        <translation>Work on the 2nd shift</translation>
    </message>
    <message>
        <source>Pohotovosť</source>
        <translation>Standby</translation>
    </message>
    <message>
        <source>Tarvo - Export stravných lístkov</source>
        <translation>Tarvo - Meal voucher export</translation>
    </message>
    <message>
        <source>Export stravných lístkov do XLS prebehol úspešne. 
 </source>
        <translation>The meal vouchers were exported to XLS successfully. 
 </translation>
    </message>
    <message>
        <source>Zápis do súboru &quot;%1&quot; zlyhal! 
Skontrolujte, či súbor nie je používaný inou aplikáciou.</source>
        <translation>Writing the file &quot;%1&quot; failed! 
Check that the file is not in use by another application.</translation>
    </message>
    <message>
        <source>Tarvo export - stravné lístky</source>
        <translation>Tarvo export - meal vouchers</translation>
    </message>
    <message>
        <source>Stravné - počet dní</source>
        <translation>Meal allowance - days</translation>
    </message>
    <message>
        <source>Divízia</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Osobné číslo</source>
        <translation>Personal number</translation>
    </message>
    <message>
        <source>Priezvisko meno</source>
        <translation>Surname name</translation>
    </message>
    <message>
        <source>CELKOM</source>
        <translation>TOTAL</translation>
    </message>
    <message>
        <source>Tarvo - Export dochádzky</source>
        <translation>Tarvo - Attendance export</translation>
    </message>
    <message>
        <source>Export dochádzky do XLS prebehol úspešne. 
 </source>
        <translation>The attendance was exported to XLS successfully. 
 </translation>
    </message>
    <message>
        <source>Január</source>
        <translation>January</translation>
    </message>
    <message>
        <source>Február</source>
        <translation>February</translation>
    </message>
    <message>
        <source>Marec</source>
        <translation>March</translation>
    </message>
    <message>
        <source>Apríľ</source>
        <translation>April</translation>
    </message>
    <message>
        <source>Máj</source>
        <translation>May</translation>
    </message>
    <message>
        <source>Jún</source>
        <translation>June</translation>
    </message>
    <message>
        <source>Júl</source>
        <translation>July</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>Október</source>
        <translation>October</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>December</translation>
    </message>
    <message>
        <source>Sviatok</source>
        <translation>Holiday</translation>
    </message>
    <message>
        <source>Meno</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>LEGENDA</source>
        <translation>LEGEND</translation>
    </message>
    <message>
        <source>odpracovaný deň</source>
        <translation>day worked</translation>
    </message>
    <message>
        <source>dovolenka</source>
        <translation>vacation</translation>
    </message>
    <message>
        <source>dovolenka pol dňa</source>
        <translation>half-day vacation</translation>
    </message>
    <message>
        <source>PN-ka</source>
        <translation>sick leave</translation>
    </message>
    <message>
        <source>OČR-ka</source>
        <translation>care of a family member</translation>
    </message>
    <message>
        <source>návšteva lekára</source>
        <translation>doctor's visit</translation>
    </message>
    <message>
        <source>návšteva lekára 2,5 hod.</source>
        <translation>doctor's visit 2.5 h</translation>
    </message>
    <message>
        <source>návšteva lekára - sprievod</source>
        <translation>doctor's visit - escort</translation>
    </message>
    <message>
        <source>návšteva lekára - sprievod 3 hod.</source>
        <translation>doctor's visit - escort 3 h</translation>
    </message>
    <message>
        <source>platené voľno</source>
        <translation>paid leave</translation>
    </message>
    <message>
        <source>neplatené voľno</source>
        <translation>unpaid leave</translation>
    </message>
    <message>
        <source>služobná cesta</source>
        <translation>business trip</translation>
    </message>
    <message>
        <source>absencia</source>
        <translation>absence</translation>
    </message>
</context>
<context>
    <name>DialogAcceptUnrecognized</name>
    <message>
        <source>Uznať časový úsek</source>
        <translation>Approve period</translation>
    </message>
    <message>
        <source>Uznať ako:</source>
        <translation>Approve as:</translation>
    </message>
    <message>
        <source>Poznámka k časovému úseku</source>
        <translation>Note on the period</translation>
    </message>
    <message>
        <source>Poznámka ku dňu</source>
        <translation>Note on the day</translation>
    </message>
    <message>
        <source>Napíšte dôvod zásahu do dochádzky</source>
        <translation>Write the reason for changing the attendance</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation>Closes the window without saving the changes</translation>
    </message>
    <message>
        <source>Potvrdiť</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation>Saves the changes and closes the window</translation>
    </message>
</context>
<context>
    <name>DialogAdmin</name>
    <message>
        <source>Upraviť administrátora</source>
        <translation>Edit administrator</translation>
    </message>
    <message>
        <source>Prihlasovacie meno:</source>
        <translation>Login name:</translation>
    </message>
    <message>
        <source>minimálne 4 znaky</source>
        <translation>at least 4 characters</translation>
    </message>
    <message>
        <source>Celé meno:</source>
        <translation>Full name:</translation>
    </message>
    <message>
        <source>Meno a priezvisko</source>
        <translation>First and last name</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>povinné pole!</source>
        <translation>required field!</translation>
    </message>
    <message>
        <source>bez hesla</source>
        <translation>no password</translation>
    </message>
    <message>
        <source>Heslo:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Prístup:</source>
        <translation>Access:</translation>
    </message>
    <message>
        <source>blokovaný</source>
        <translation>blocked</translation>
    </message>
    <message>
        <source>len zobraziť</source>
        <translation>view only</translation>
    </message>
    <message>
        <source>plný</source>
        <translation>full</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Osobné číslo:</source>
        <translation>Personal number:</translation>
    </message>
    <message>
        <source>Osobné číslo administrátora, ktoré má ako zamestnanec (ID zamestnanca)</source>
        <translation>The administrator's personal number as an employee (employee ID)</translation>
    </message>
    <message>
        <source>API token:</source>
        <translation>API token:</translation>
    </message>
    <message>
        <source>Zobraziť / skryť API token</source>
        <translation>Show / hide the API token</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Vygenerovať nový API token</source>
        <translation>Generate a new API token</translation>
    </message>
    <message>
        <source>Oprávnenia:</source>
        <translation>Permissions:</translation>
    </message>
    <message>
        <source>DOMOV</source>
        <translation>HOME</translation>
    </message>
    <message>
        <source>DOCHÁDZKA</source>
        <translation>ATTENDANCE</translation>
    </message>
    <message>
        <source>Úroveň uzatvárania dochádzky</source>
        <translation>Attendance closure level</translation>
    </message>
    <message>
        <source>žiadne</source>
        <translation>none</translation>
    </message>
    <message>
        <source>kontrola</source>
        <translation>check</translation>
    </message>
    <message>
        <source>schválenie</source>
        <translation>approval</translation>
    </message>
    <message>
        <source>zamknutie</source>
        <translation>lock</translation>
    </message>
    <message>
        <source>PRÍSTUPOVÝ SYSTÉM - časové zóny</source>
        <translation>ACCESS SYSTEM - time zones</translation>
    </message>
    <message>
        <source>STRAVA</source>
        <translation>CATERING</translation>
    </message>
    <message>
        <source>PREHĽADY</source>
        <translation>OVERVIEWS</translation>
    </message>
    <message>
        <source>ZOZNAMY</source>
        <translation>LISTS</translation>
    </message>
    <message>
        <source>NASTAVENIA</source>
        <translation>SETTINGS</translation>
    </message>
    <message>
        <source>PODPORA + INFO</source>
        <translation>SUPPORT + INFO</translation>
    </message>
    <message>
        <source>Začíname</source>
        <translation>Getting started</translation>
    </message>
    <message>
        <source>Zmazať</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation>Closes the window without saving the changes</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation>Saves the changes and closes the window</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Upraviť informácie</source>
        <translation>Edit information</translation>
    </message>
    <message>
        <source>uložený (skrytý)</source>
        <translation>saved (hidden)</translation>
    </message>
    <message>
        <source>Obnoviť</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Pridať admina</source>
        <translation>Add administrator</translation>
    </message>
    <message>
        <source>Naozaj vygenerovať nový API token?</source>
        <translation>Really generate a new API token?</translation>
    </message>
    <message>
        <source>Token si zapíšte - po uložení sa už nedá zobraziť.</source>
        <translation>Write the token down - once saved it cannot be shown again.</translation>
    </message>
    <message>
        <source>Na túto zmenu nemáte oprávnenie.</source>
        <translation>You are not allowed to make this change.</translation>
    </message>
    <message>
        <source>Zadajte platnú e-mailovú adresu!</source>
        <translation>Enter a valid e-mail address!</translation>
    </message>
    <message>
        <source>Administrátor s rovnakým prihlasovacím menom, e-mailovou adresou, alebo API tokenom už existuje - tieto údaje musia byť jedinečné!</source>
        <translation>An administrator with the same login name, e-mail address or API token already exists - these must be unique!</translation>
    </message>
    <message>
        <source>Nepodarilo sa zapísať údaje do databázy!
%1</source>
        <translation>The data could not be written to the database!
%1</translation>
    </message>
    <message>
        <source>Nepodarilo sa zapísať údaje na server!</source>
        <translation>The data could not be written to the server!</translation>
    </message>
    <message>
        <source>Obnoviť administrátora</source>
        <translation>Restore administrator</translation>
    </message>
    <message>
        <source>Zmazať administrátora</source>
        <translation>Delete administrator</translation>
    </message>
    <message>
        <source>Naozaj si prajete obnoviť administrátora?</source>
        <translation>Do you really want to restore the administrator?</translation>
    </message>
    <message>
        <source>Naozaj si prajete zmazať administrátora?</source>
        <translation>Do you really want to delete the administrator?</translation>
    </message>
    <message>
        <source>Obnovenie administrátora zlyhalo!</source>
        <translation>Restoring the administrator failed!</translation>
    </message>
    <message>
        <source>Zmazanie administrátora zlyhalo!</source>
        <translation>Deleting the administrator failed!</translation>
    </message>
    <message>
        <source>Odstráni uložený API token (zmena sa zapíše tlačidlom Uložiť)</source>
        <translation>Removes the stored API token (the change is written by the Save button)</translation>
    </message>
    <message>
        <source>Odstrániť token</source>
        <translation>Remove token</translation>
    </message>
    <message>
        <source>(token bude odstránený po uložení)</source>
        <translation>(the token will be removed when saved)</translation>
    </message>
</context>
<context>
    <name>DialogAllDayInter</name>
    <message>
        <source>Pridať celodenné prerušenie</source>
        <translation>Add all-day interruption</translation>
    </message>
    <message>
        <source>add</source>
        <translation>add</translation>
    </message>
    <message>
        <source>Prerušenie</source>
        <translation>Interruption</translation>
    </message>
    <message>
        <source>Zmena</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Zostatok fondu:</source>
        <translation>Fund balance:</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>ZOstatok fondu k 31.12. aktuálneho roku</source>
        <translation>Fund balance as of 31 Dec of the current year</translation>
    </message>
    <message>
        <source>Poznámka</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Napíšte dôvod zásahu do dochádzky</source>
        <translation>Write the reason for changing the attendance</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation>Closes the window without saving the changes</translation>
    </message>
    <message>
        <source>Potvrdiť</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation>Saves the changes and closes the window</translation>
    </message>
</context>
<context>
    <name>DialogAnnualOvertime</name>
    <message>
        <source>Ročný report nadčasov</source>
        <translation>Annual overtime report</translation>
    </message>
    <message>
        <source>       Filter</source>
        <translation>       Filter</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>2000</source>
        <translation>2000</translation>
    </message>
    <message>
        <source>2016</source>
        <translation>2016</translation>
    </message>
    <message>
        <source>Formát času</source>
        <translation>Time format</translation>
    </message>
    <message>
        <source>text (hh:mm)</source>
        <translation>text (hh:mm)</translation>
    </message>
    <message>
        <source>numericky desatinné (napr. 7.5)</source>
        <translation>decimal number (e.g. 7.5)</translation>
    </message>
    <message>
        <source>Výstupný priečinok a názov súboru</source>
        <translation>Output folder and file name</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Vytvoriť report</source>
        <translation>Create report</translation>
    </message>
    <message>
        <source>Január</source>
        <translation>January</translation>
    </message>
    <message>
        <source>Február</source>
        <translation>February</translation>
    </message>
    <message>
        <source>Marec</source>
        <translation>March</translation>
    </message>
    <message>
        <source>Apríl</source>
        <translation>April</translation>
    </message>
    <message>
        <source>Máj</source>
        <translation>May</translation>
    </message>
    <message>
        <source>Jún</source>
        <translation>June</translation>
    </message>
    <message>
        <source>Júl</source>
        <translation>July</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>Október</source>
        <translation>October</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>December</translation>
    </message>
    <message>
        <source>OS.CISLO</source>
        <translation>EMPLOYEE NO</translation>
    </message>
    <message>
        <source>MENO</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>SKUPINA</source>
        <translation>GROUP</translation>
    </message>
    <message>
        <source>CELKOM</source>
        <translation>TOTAL</translation>
    </message>
    <message>
        <source>mimo PP</source>
        <translation>not employed</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Meno</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>RocnyReportNadcasov_%1</source>
        <translation>AnnualOvertimeReport_%1</translation>
    </message>
</context>
<context>
    <name>DialogAnnualWork</name>
    <message>
        <source>Ročný report odpracovaných hodín</source>
        <translation>Annual report of hours worked</translation>
    </message>
    <message>
        <source>       Filter</source>
        <translation>       Filter</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>2000</source>
        <translation>2000</translation>
    </message>
    <message>
        <source>2016</source>
        <translation>2016</translation>
    </message>
    <message>
        <source>Formát času</source>
        <translation>Time format</translation>
    </message>
    <message>
        <source>text (hh:mm)</source>
        <translation>text (hh:mm)</translation>
    </message>
    <message>
        <source>numericky desatinné (napr. 7.5)</source>
        <translation>decimal number (e.g. 7.5)</translation>
    </message>
    <message>
        <source>Výstupný priečinok a názov súboru</source>
        <translation>Output folder and file name</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Vytvoriť report</source>
        <translation>Create report</translation>
    </message>
    <message>
        <source>Január</source>
        <translation>January</translation>
    </message>
    <message>
        <source>Február</source>
        <translation>February</translation>
    </message>
    <message>
        <source>Marec</source>
        <translation>March</translation>
    </message>
    <message>
        <source>Apríl</source>
        <translation>April</translation>
    </message>
    <message>
        <source>Máj</source>
        <translation>May</translation>
    </message>
    <message>
        <source>Jún</source>
        <translation>June</translation>
    </message>
    <message>
        <source>Júl</source>
        <translation>July</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>Október</source>
        <translation>October</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>December</translation>
    </message>
    <message>
        <source>OS.CISLO</source>
        <translation>EMPLOYEE NO</translation>
    </message>
    <message>
        <source>MENO</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>SKUPINA</source>
        <translation>GROUP</translation>
    </message>
    <message>
        <source>CELKOM</source>
        <translation>TOTAL</translation>
    </message>
    <message>
        <source>mimo PP</source>
        <translation>not employed</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Meno</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>RocnyReportOdprHod_%1</source>
        <translation>AnnualWorkedHoursReport_%1</translation>
    </message>
</context>
<context>
    <name>DialogAttSheet</name>
    <message>
        <source>Nastavenie tlače a exportu</source>
        <translation>Print and export settings</translation>
    </message>
    <message>
        <source>Nastavenie tlače a exportu evidencie</source>
        <translation>Print and export settings of the record</translation>
    </message>
    <message>
        <source>  Výber prerušení pre sekciu "Počet neodpracovaných dní"  </source>
        <translation>  Choice of interruptions for the section "Number of days not worked"  </translation>
    </message>
    <message>
        <source>Nepriradené:</source>
        <translation>Not assigned:</translation>
    </message>
    <message>
        <source>Priradené:</source>
        <translation>Assigned:</translation>
    </message>
    <message>
        <source>S (Sviatok)</source>
        <translation>S (holiday)</translation>
    </message>
    <message>
        <source>background-color: rgb(207, 207, 207);</source>
        <translation>background-color: rgb(207, 207, 207);</translation>
    </message>
    <message>
        <source>A (Absencia)</source>
        <translation>A (absence)</translation>
    </message>
    <message>
        <source>&lt;p&gt;Vybraných prerušení do exportu musí byť 6. Je možné ich zameniť za požadované.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Exactly 6 interruptions must be chosen for the export. They can be replaced by the ones required.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>  Ďalšie nastavenia  </source>
        <translation>  Further settings  </translation>
    </message>
    <message>
        <source>Zobrazovať "A" pri absencii</source>
        <translation>Show "A" for an absence</translation>
    </message>
    <message>
        <source>Len odpracované bez prerušení</source>
        <translation>Only worked time without interruptions</translation>
    </message>
    <message>
        <source>Formát času</source>
        <translation>Time format</translation>
    </message>
    <message>
        <source>hh:mm (napr. 08:30)</source>
        <translation>hh:mm (e.g. 08:30)</translation>
    </message>
    <message>
        <source>dekadicky (napr. 8.5)</source>
        <translation>decimal (e.g. 8.5)</translation>
    </message>
    <message>
        <source>Prepočet na dni </source>
        <translation>Conversion to days </translation>
    </message>
    <message>
        <source>použiť denný fond:</source>
        <translation>use the daily fund:</translation>
    </message>
    <message>
        <source>99:99</source>
        <translation>99:99</translation>
    </message>
    <message>
        <source>07:30</source>
        <translation>07:30</translation>
    </message>
    <message>
        <source>Sviatky vždy v dňoch</source>
        <translation>Holidays always in days</translation>
    </message>
    <message>
        <source>&lt;p&gt;Ak nie je povolené &amp;quot;použiť denný fond&amp;quot;, nebude možné prepočítať sviatky na hodiny.  Táto voľba vynúti výpis sviatkov v dňoch &lt;/p&gt;</source>
        <translation>&lt;p&gt;If &amp;quot;use the daily fund&amp;quot; is not allowed, holidays cannot be converted to hours.  This option forces holidays to be listed in days &lt;/p&gt;</translation>
    </message>
    <message>
        <source>Počet neodp. dní  (stl. AL až AT)</source>
        <translation>Days not worked  (col. AL to AT)</translation>
    </message>
    <message>
        <source>v dňoch</source>
        <translation>in days</translation>
    </message>
    <message>
        <source>v hodinách</source>
        <translation>in hours</translation>
    </message>
    <message>
        <source>(Ovplyvňuje XLS aj tlač)</source>
        <translation>(Affects both XLS and print)</translation>
    </message>
    <message>
        <source>Nezobrazovať prerušenia "Obed"</source>
        <translation>Do not show "Lunch" interruptions</translation>
    </message>
    <message>
        <source>XLS špeciálne voľby</source>
        <translation>XLS special options</translation>
    </message>
    <message>
        <source>Rozdeliť odpracované a nadčasy</source>
        <translation>Split worked time and overtime</translation>
    </message>
    <message>
        <source>Exportovať preplatené nadčasy</source>
        <translation>Export paid overtime</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style="color:#aa0000;"&gt;Závislé na povolenej &lt;/span&gt;&lt;span style="color:#aa0000; font-weight:600;"&gt;Rozšírenej správe nadčasov&lt;/span&gt;&lt;span style="color:#aa0000;"&gt;. &lt;/span&gt;&lt;span style="font-size:7pt; font-style:italic;"&gt;(Menu-&amp;gt;Nastavenia-&amp;gt;Program-&amp;gt;Rozšírená správa nadčasov)&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style="font-size:7pt; font-style:italic;"&gt;Zobrazí pri dňoch prepl. nadčasy &amp;quot;&lt;/span&gt;&lt;span style="font-size:7pt; font-style:italic; font-weight:600;"&gt;NCAS&lt;/span&gt;&lt;span style="font-size:7pt; font-style:italic;"&gt;&amp;quot; a súčet v stĺpci &amp;quot;Prepl. nadčas&amp;quot;, namiesto stĺpca Saldo.&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style="color:#aa0000;"&gt;Depends on the enabled &lt;/span&gt;&lt;span style="color:#aa0000; font-weight:600;"&gt;Extended overtime management&lt;/span&gt;&lt;span style="color:#aa0000;"&gt;. &lt;/span&gt;&lt;span style="font-size:7pt; font-style:italic;"&gt;(Menu-&amp;gt;Settings-&amp;gt;Program-&amp;gt;Extended overtime management)&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style="font-size:7pt; font-style:italic;"&gt;Shows paid overtime &amp;quot;&lt;/span&gt;&lt;span style="font-size:7pt; font-style:italic; font-weight:600;"&gt;NCAS&lt;/span&gt;&lt;span style="font-size:7pt; font-style:italic;"&gt;&amp;quot; at the days and the sum in the column &amp;quot;Overtime paid&amp;quot; instead of the Balance column.&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Skratka</source>
        <translation>Abbreviation</translation>
    </message>
    <message>
        <source>Denný fond musí byť čas v tvare hh:mm väčší ako 00:00 (napr. 07:30).</source>
        <translation>The daily fund must be a time hh:mm above 00:00 (e.g. 07:30).</translation>
    </message>
</context>
<context>
    <name>DialogAtten</name>
    <message>
        <source>Detail dňa</source>
        <translation>Day detail</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Predošlý deň</source>
        <translation>Previous day</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Ďalší deň</source>
        <translation>Next day</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Denný fond:</source>
        <translation>Daily fund:</translation>
    </message>
    <message>
        <source>Potvrdiť</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Potvrdiť</source>
        <comment>request</comment>
        <translation>Approve</translation>
    </message>
    <message>
        <source>Potvrdiť manuálne úpravy</source>
        <translation>Confirm manual changes</translation>
    </message>
    <message>
        <source>aktívne zaokrúhľovanie</source>
        <translation>rounding active</translation>
    </message>
    <message>
        <source>výsledné hodnoty môžu byť zaokrúhlené podľa nastavení v skupine</source>
        <translation>the resulting values may be rounded according to the group settings</translation>
    </message>
    <message>
        <source>Prepočítať</source>
        <translation>Recalculate</translation>
    </message>
    <message>
        <source>Vynútiť prepočet dochádzky od aktuálneho dňa</source>
        <translation>Force a recalculation of the attendance from the current day</translation>
    </message>
    <message>
        <source>Prístupy z terminálov</source>
        <translation>Accesses from terminals</translation>
    </message>
    <message>
        <source>Pridať prístup</source>
        <translation>Add access</translation>
    </message>
    <message>
        <source>Zmeniť</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Vypočítané prerušenia</source>
        <translation>Calculated interruptions</translation>
    </message>
    <message>
        <source>Pridať</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>uznať</source>
        <translation>approve</translation>
    </message>
    <message>
        <source>Uznať neuznaný pracovný úsek</source>
        <translation>Approve a not-approved work period</translation>
    </message>
    <message>
        <source>Sumárne za deň</source>
        <translation>Day summary</translation>
    </message>
    <message>
        <source>Celodenné prerušenie</source>
        <translation>All-day interruption</translation>
    </message>
    <message>
        <source>Žiadanky</source>
        <translation>Requests</translation>
    </message>
    <message>
        <source>Poznámka</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Upraviť</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Označiť ako skontrolované</source>
        <translation>Mark as checked</translation>
    </message>
    <message>
        <source>Zmena</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Vlastná zmena</source>
        <translation>Custom shift</translation>
    </message>
    <message>
        <source>Naplánovať zmenu s vlastným časom (uživateľsky definovaná zmena)</source>
        <translation>Plan a shift with a custom time (user-defined shift)</translation>
    </message>
    <message>
        <source>Graf zobraziť vycentrovaný na</source>
        <translation>Centre the chart on</translation>
    </message>
    <message>
        <source>Stred dňa</source>
        <translation>Middle of the day</translation>
    </message>
    <message>
        <source>Stred odrobenej zmeny</source>
        <translation>Middle of the worked shift</translation>
    </message>
    <message>
        <source>Upraviť nastavenia skupiny '%1'</source>
        <translation>Edit the settings of group '%1'</translation>
    </message>
    <message>
        <source>Upraviť nastavenia skupiny</source>
        <translation>Edit group settings</translation>
    </message>
    <message>
        <source>Detail dňa: %1 - %2 (skupina '%3')</source>
        <translation>Day detail: %1 - %2 (group '%3')</translation>
    </message>
    <message>
        <source>&lt; bez skupiny &gt;</source>
        <translation>&lt; no group &gt;</translation>
    </message>
    <message>
        <source>Upraviť skupinu</source>
        <translation>Edit group</translation>
    </message>
    <message>
        <source>Chyba pri zápise poznámky</source>
        <translation>Error writing the note</translation>
    </message>
    <message>
        <source>Vložiť prístup</source>
        <translation>Insert access</translation>
    </message>
    <message>
        <source>Upraviť prístup</source>
        <translation>Edit access</translation>
    </message>
    <message>
        <source>Upraviť prerušenie</source>
        <translation>Edit interruption</translation>
    </message>
    <message>
        <source>Uznať časový úsek</source>
        <translation>Approve period</translation>
    </message>
    <message>
        <source>Časový úsek nieje možné uznať, pretože by sa prekročil limit odpracovaného času (%1 hod)!</source>
        <translation>The period cannot be approved because the limit of worked time (%1 hrs) would be exceeded!</translation>
    </message>
    <message>
        <source>Dôvod uznania</source>
        <translation>Reason for approval</translation>
    </message>
    <message>
        <source>Zapíšte dôvod uznania časového úseku do poznámky</source>
        <translation>Write the reason for approving the period in the note</translation>
    </message>
    <message>
        <source>Pre uznanie časového úseku je povinné zapísať dôvod uznania!</source>
        <translation>A reason must be written to approve the period!</translation>
    </message>
    <message>
        <source>Zapíšte dôvod manuálnych úprav do poznámky</source>
        <translation>Write the reason for the manual changes in the note</translation>
    </message>
    <message>
        <source>Pre potvrdenie manuálnych úprav je povinné zapísať dôvod!</source>
        <translation>A reason must be written to confirm manual changes!</translation>
    </message>
    <message>
        <source>Nepodarilo sa vypočítať dĺžku celodenného prerušenia</source>
        <translation>The length of the all-day interruption could not be calculated</translation>
    </message>
    <message>
        <source>Deň %1 je voľný deň - celodenné prerušenie by nič nezapísalo!</source>
        <translation>Day %1 is a day off - the all-day interruption would record nothing!</translation>
    </message>
    <message>
        <source>Deň už má prerušenia - celodenné prerušenie sa zapisuje na deň bez nich.</source>
        <translation>The day already has interruptions - an all-day interruption is recorded on a day without them.</translation>
    </message>
    <message>
        <source>Celodenné prerušenie nemôže byť vytvorené - stav fondu nemôže byť záporný!</source>
        <translation>The all-day interruption cannot be created - the fund balance cannot be negative!</translation>
    </message>
    <message>
        <source>Overenie záporného stavu fondu zlyhalo - prerušenie nebolo vytvorené!</source>
        <translation>Checking for a negative fund balance failed - the interruption was not created!</translation>
    </message>
    <message>
        <source>Chyba pri zápise</source>
        <translation>Write error</translation>
    </message>
    <message>
        <source>Vložiť prístup - %1</source>
        <translation>Insert access - %1</translation>
    </message>
    <message>
        <source>Zmena %1 [%5 [%2 - %3] %6]  %4</source>
        <translation>Shift %1 [%5 [%2 - %3] %6]  %4</translation>
    </message>
    <message>
        <source>Manuálne nastavenie zmeny</source>
        <translation>Manual shift setting</translation>
    </message>
    <message>
        <source>Prajete si nastaviť zmenu %1?</source>
        <translation>Do you want to set shift %1?</translation>
    </message>
    <message>
        <source>Žiadanka: %1 %2 - %3</source>
        <translation>Request: %1 %2 - %3</translation>
    </message>
    <message>
        <source> (schválil %1 %2)</source>
        <translation> (approved by %1 %2)</translation>
    </message>
    <message>
        <source>Zamietnuť</source>
        <translation>Reject</translation>
    </message>
    <message>
        <source>Stornovať</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Deň patrí do mesiaca, ktorý je v uzávierke v stave „%1“: jeho dochádzku nie je možné upraviť. Na opravu nastavte mesiac zamestnanca v Uzávierke späť do stavu „%2“.</source>
        <translation>The day belongs to a month that Month closure has set to &quot;%1&quot;: its attendance cannot be changed. To correct it, set the employee&apos;s month back to &quot;%2&quot; in Month closure.</translation>
    </message>
</context>
<context>
    <name>DialogAttenDBDovrak</name>
    <message>
        <source>Nastavenia sa nepodarilo uložiť do databázy!</source>
        <translation>The settings could not be saved to the database!</translation>
    </message>
    <message>
        <source>Export pre mzdy</source>
        <translation>Payroll export</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Predošlý mesiac</source>
        <translation>Previous month</translation>
    </message>
    <message>
        <source>01 / 2016</source>
        <translation>01 / 2016</translation>
    </message>
    <message>
        <source>Ďalší mesiac</source>
        <translation>Next month</translation>
    </message>
    <message>
        <source>       Filter</source>
        <translation>       Filter</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Dvojklik na prerušenie v tabuľke &amp;quot;Všetky&amp;quot; alebo tlačidlo &amp;quot;-&amp;gt;&amp;quot; pridá vybrané prerušenie medzi &amp;quot;Priradené&amp;quot;. &lt;/p&gt;&lt;p&gt;a) Ak je v tabuľke &amp;quot;Priradené&amp;quot; vybraný riadok, bude nahradený&lt;/p&gt;&lt;p&gt;b) Ak nie je v tabuľke &amp;quot;Priradené&amp;quot; nič vybrané a je priradených menej ako 11 prerušení, bude nový riadok pridaný na koniec.&lt;/p&gt;&lt;p&gt;Zrušiť výber v obidvoch tabuľkách je možné klávesovou skratkou &lt;span style=" font-weight:600;"&gt;Ctrl+Medzerník&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Tlačidlo &amp;quot;&amp;lt;-&amp;quot; zmaže vybrané prerušenie v tabuľke &amp;quot;Priradené&amp;quot;.&lt;/p&gt;&lt;p&gt;Uloženie prázdnej tabuľky &amp;quot;Priradené&amp;quot; obnoví predvolené nastavenie prerušení, názvov a kódov.&lt;/p&gt;&lt;p&gt;Dvojklik na položku nadpisu alebo kódu v tabuľke &amp;quot;Priradené&amp;quot; umožní editáciu položky.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A double click on an interruption in the table &amp;quot;All&amp;quot; or the button &amp;quot;-&amp;gt;&amp;quot; adds the chosen interruption to &amp;quot;Assigned&amp;quot;. &lt;/p&gt;&lt;p&gt;a) When a row of &amp;quot;Assigned&amp;quot; is selected, it is replaced&lt;/p&gt;&lt;p&gt;b) When nothing is selected in &amp;quot;Assigned&amp;quot; and fewer than 11 interruptions are assigned, a new row is added at the end.&lt;/p&gt;&lt;p&gt;The selection of both tables is cleared with &lt;span style=" font-weight:600;"&gt;Ctrl+Space&lt;/span&gt;&lt;/p&gt;&lt;p&gt;The button &amp;quot;&amp;lt;-&amp;quot; removes the interruption selected in &amp;quot;Assigned&amp;quot;.&lt;/p&gt;&lt;p&gt;Saving an empty table &amp;quot;Assigned&amp;quot; restores the default interruptions, headings and codes.&lt;/p&gt;&lt;p&gt;A double click on a heading or code in &amp;quot;Assigned&amp;quot; edits it.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>  Výber prerušení  pre XLS stĺpce E, K - T</source>
        <translation>  Interruptions for the XLS columns E, K - T</translation>
    </message>
    <message>
        <source>Všetky:</source>
        <translation>All:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Pridá skratku označeného prerušenia z tabuľky &amp;quot;Všetky&amp;quot;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Adds the shortcut of the interruption selected in the table &amp;quot;All&amp;quot;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Odstráni poslednú skratku.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Removes the last shortcut.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Priradené:</source>
        <translation>Assigned:</translation>
    </message>
    <message>
        <source>Skratky neprítomností, ktoré znižujú Dochádzkovú odmenu (stĺpec W):</source>
        <translation>Shortcuts of absences that lower the attendance bonus (column W):</translation>
    </message>
    <message>
        <source>Neospravedlnená Absencia (nuluje Kv. odmenu):</source>
        <translation>Unexcused absence (cancels the quarterly bonus):</translation>
    </message>
    <message>
        <source>Nárok na " Príspevok na dopravu" a" Kvartálnu odmenu za dochádzku":</source>
        <translation>Claim to the "Transport allowance" and the "Quarterly attendance bonus":</translation>
    </message>
    <message>
        <source>Zaradenie:</source>
        <translation>Position:</translation>
    </message>
    <message>
        <source>Kvartálna odmena:</source>
        <translation>Quarterly bonus:</translation>
    </message>
    <message>
        <source>Za deň neprítomnosti počítať neprítomnosť od</source>
        <translation>Count a day of absence from an absence of</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;100% znamená neprítomnosť rovnú fondu, teda celodennú. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;100% means an absence equal to the fund, that is a whole day. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>% denného fondu</source>
        <translation>% of the daily fund</translation>
    </message>
    <message>
        <source>Nárok na Príspevok na dopravu</source>
        <translation>Claim to the transport allowance</translation>
    </message>
    <message>
        <source>Minimálny odpr. čas pre vznik nároku:</source>
        <translation>Minimum time worked for the claim:</translation>
    </message>
    <message>
        <source>poldeň (predvolené 4h)</source>
        <translation>half a day (default 4h)</translation>
    </message>
    <message>
        <source>iné</source>
        <translation>other</translation>
    </message>
    <message>
        <source>Minimálny  čas [h:mm]:</source>
        <translation>Minimum time [h:mm]:</translation>
    </message>
    <message>
        <source>h:mm</source>
        <translation>h:mm</translation>
    </message>
    <message>
        <source>H:mm</source>
        <translation>H:mm</translation>
    </message>
    <message>
        <source>Výška odmeny [€] </source>
        <translation>Amount of the allowance [€] </translation>
    </message>
    <message>
        <source>Výstupný priečinok a názov súboru:</source>
        <translation>Output folder and file name:</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Vytvoriť export (a uložiť nast.)</source>
        <translation>Create the export (and save the settings)</translation>
    </message>
    <message>
        <source>-všetky-</source>
        <translation>-all-</translation>
    </message>
    <message>
        <source>Skratka</source>
        <translation>Abbreviation</translation>
    </message>
    <message>
        <source>Nadpis stĺpca (v XLS)</source>
        <translation>Column heading (in XLS)</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Priezvisko</source>
        <translation>Surname</translation>
    </message>
    <message>
        <source>Meno</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Exportovať zostavu do súboru XLS/X</source>
        <translation>Export the report to an XLS/X file</translation>
    </message>
    <message>
        <source>XLSX (*.xls *.xlsx);;Všetky súbory (*)</source>
        <translation>XLSX (*.xls *.xlsx);;All files (*)</translation>
    </message>
    <message>
        <source>Nadpis ani kód stĺpca nesmie obsahovať čiarku: "%1"</source>
        <translation>A column heading or code must not contain a comma: "%1"</translation>
    </message>
</context>
<context>
    <name>DialogAttenData</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Prerušenie</source>
        <translation>Interruption</translation>
    </message>
    <message>
        <source>čas - od</source>
        <translation>time - from</translation>
    </message>
    <message>
        <source>99:99</source>
        <translation>99:99</translation>
    </message>
    <message>
        <source>00:00</source>
        <translation>00:00</translation>
    </message>
    <message>
        <source>do</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Manuálne pridaný časový úsek obchádza automatické rozpoznanie zmeny a veľkú časť výpočtu dochádzky. Použite ho len v krajnom prípade, keď pridanie alebo úprava prístupu alebo celodenného prerušenia nedá želaný výsledok.</source>
        <translation>A manually added period bypasses the automatic shift recognition and a large part of the attendance calculation. Use it only as a last resort, when adding or editing an access or an all-day interruption does not give the desired result.</translation>
    </message>
    <message>
        <source>color: rgb(170, 0, 0);</source>
        <translation>color: rgb(170, 0, 0);</translation>
    </message>
    <message>
        <source>Poznámka</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Napíšte dôvod zásahu do dochádzky</source>
        <translation>Write the reason for changing the attendance</translation>
    </message>
    <message>
        <source>Zmazať</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Nevratne zmaže záznam z databázy</source>
        <translation>Deletes the record from the database irreversibly</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation>Closes the window without saving the changes</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation>Saves the changes and closes the window</translation>
    </message>
    <message>
        <source>Pridať prerušenie</source>
        <translation>Add interruption</translation>
    </message>
    <message>
        <source>Prerušenie nemôže byť pridané - stav fondu nemôže byť záporný!</source>
        <translation>The interruption cannot be added - the fund balance cannot be negative!</translation>
    </message>
    <message>
        <source>Overenie záporného stavu fondu zlyhalo - prerušenie nemože byť pridané!</source>
        <translation>Checking for a negative fund balance failed - the interruption cannot be added!</translation>
    </message>
    <message>
        <source>Chyba pri zápise do DB</source>
        <translation>Error writing to the DB</translation>
    </message>
    <message>
        <source>Duplicitný záznam - zápis zlyhal!</source>
        <translation>Duplicate record - writing failed!</translation>
    </message>
</context>
<context>
    <name>DialogAttenEditEnt</name>
    <message>
        <source>Pridať prístup</source>
        <translation>Add access</translation>
    </message>
    <message>
        <source>Zamestnanec:</source>
        <translation>Employee:</translation>
    </message>
    <message>
        <source>Dátum:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Prerušenie</source>
        <translation>Interruption</translation>
    </message>
    <message>
        <source>typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>odchod</source>
        <translation>Departure</translation>
    </message>
    <message>
        <source>príchod</source>
        <translation>Arrival</translation>
    </message>
    <message>
        <source>čas</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>99:99</source>
        <translation>99:99</translation>
    </message>
    <message>
        <source>00:00</source>
        <translation>00:00</translation>
    </message>
    <message>
        <source>Poznámka k časovému úseku</source>
        <translation>Note on the period</translation>
    </message>
    <message>
        <source>Poznámka ku dňu</source>
        <translation>Note on the day</translation>
    </message>
    <message>
        <source>Napíšte dôvod zásahu do dochádzky</source>
        <translation>Write the reason for changing the attendance</translation>
    </message>
    <message>
        <source>Zmazať</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Nevratne zmaže záznam z databázy</source>
        <translation>Deletes the record from the database irreversibly</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation>Closes the window without saving the changes</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation>Saves the changes and closes the window</translation>
    </message>
    <message>
        <source>neuznané</source>
        <translation>not accepted</translation>
    </message>
    <message>
        <source>zaokrúhlenie</source>
        <translation>rounding</translation>
    </message>
    <message>
        <source>Prerušenie nemôže byť upravené - stav fondu nemôže byť záporný!</source>
        <translation>The interruption cannot be changed - the fund balance cannot be negative!</translation>
    </message>
    <message>
        <source>Overenie záporného stavu fondu zlyhalo - prerušenie nemože byť upravené!</source>
        <translation>Checking for a negative fund balance failed - the interruption cannot be changed!</translation>
    </message>
    <message>
        <source>Chyba pri zápise do DB</source>
        <translation>Error writing to the DB</translation>
    </message>
    <message>
        <source>prístup</source>
        <translation>access</translation>
    </message>
    <message>
        <source>prerušenie</source>
        <translation>interruption</translation>
    </message>
    <message>
        <source>Nieje možné zapísať %1 %2 zamestnancovi %3!</source>
        <translation>%1 %2 cannot be written for employee %3!</translation>
    </message>
    <message>
        <source>(%1 je povolené zapísať len cez žiadanky)</source>
        <translation>(%1 may be entered only through requests)</translation>
    </message>
    <message>
        <source>Zmazať %1</source>
        <translation>Delete %1</translation>
    </message>
    <message>
        <source>Naozaj si prajete odstrániť %1?</source>
        <translation>Do you really want to remove %1?</translation>
    </message>
    <message>
        <source>Chyba pri mazaní</source>
        <translation>Error while deleting</translation>
    </message>
    <message>
        <source>Deň %1 je uzamknutý, prístup nie je možné zapísať!

Prístup zapíšte po odomknutí dochádzky v uzávierke.</source>
        <translation>The day %1 is locked, the access cannot be written!

Write the access once the attendance is unlocked in the closure.</translation>
    </message>
    <message>
        <source>Nepodarilo sa overiť, či je deň %1 uzamknutý, prístup nebol zapísaný!</source>
        <translation>Could not verify whether the day %1 is locked, the access was not written!</translation>
    </message>
</context>
<context>
    <name>DialogAttenEditEntDnd</name>
    <message>
        <source>Upraviť prístup</source>
        <translation>Edit access</translation>
    </message>
    <message>
        <source>99:99</source>
        <translation>99:99</translation>
    </message>
    <message>
        <source>00:00</source>
        <translation>00:00</translation>
    </message>
    <message>
        <source>Príchod</source>
        <translation>Arrival</translation>
    </message>
    <message>
        <source>Odchod</source>
        <translation>Departure</translation>
    </message>
    <message>
        <source>Čas môžete v prípade potreby upraviť prepísaním, rolovaním na myši, alebo šípkami hore a dole.</source>
        <translation>If needed, you can change the time by typing over it, with the mouse wheel, or with the up and down arrows.</translation>
    </message>
    <message>
        <source>Poznámka</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Napíšte dôvod zásahu do dochádzky</source>
        <translation>Write the reason for changing the attendance</translation>
    </message>
    <message>
        <source>Neexistujúci čas</source>
        <translation>Non-existent time</translation>
    </message>
    <message>
        <source>Zvolili ste čas kde prebieha posun času, prerušenie bude posunuté o hodinu dopredu.</source>
        <translation>You chose a time at which the clock changes; the interruption will be moved one hour forward.</translation>
    </message>
    <message>
        <source>Zdvojený čas</source>
        <translation>Doubled time</translation>
    </message>
    <message>
        <source>V tomto čase sa prekrýva zimný a letný čas, želáte si zapísať čas ako letný (starý) alebo zimný (nový)?</source>
        <translation>Winter and summer time overlap at this time; do you want to write the time as summer (old) or winter (new) time?</translation>
    </message>
    <message>
        <source>Chyba pri zápise do DB</source>
        <translation>Error writing to the DB</translation>
    </message>
    <message>
        <source>Letný</source>
        <translation>Summer</translation>
    </message>
    <message>
        <source>Zimný</source>
        <translation>Winter</translation>
    </message>
</context>
<context>
    <name>DialogAttribute</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>názov atribútu (min. 3 znaky)</source>
        <translation>attribute name (min. 3 characters)</translation>
    </message>
    <message>
        <source>Popis / poznámka</source>
        <translation>Description / note</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation>Closes the window without saving the changes</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation>Saves the changes and closes the window</translation>
    </message>
    <message>
        <source>Upraviť atribút</source>
        <translation>Edit attribute</translation>
    </message>
    <message>
        <source>Vytvoriť atribút</source>
        <translation>Create attribute</translation>
    </message>
</context>
<context>
    <name>DialogBranch</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Názov:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Číselné označenie strediska</source>
        <translation>Number of the cost centre</translation>
    </message>
    <message>
        <source>Nadradená skupina:</source>
        <translation>Parent group:</translation>
    </message>
    <message>
        <source>- žiadna -</source>
        <translation>- none -</translation>
    </message>
    <message>
        <source>Pracovná doba</source>
        <translation>Working hours</translation>
    </message>
    <message>
        <source>Pondelok</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>od</source>
        <translation>from</translation>
    </message>
    <message>
        <source>99:99</source>
        <translation>99:99</translation>
    </message>
    <message>
        <source>00:00</source>
        <translation>00:00</translation>
    </message>
    <message>
        <source>do</source>
        <translation>to</translation>
    </message>
    <message>
        <source>zatvorené</source>
        <translation>closed</translation>
    </message>
    <message>
        <source>Utorok</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>Streda</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>Štvrtok</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>Piatok</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>Sobota</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>Nedeľa</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>Adresa</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Popis / poznámka</source>
        <translation>Description / note</translation>
    </message>
    <message>
        <source>Sekcie a atribúty</source>
        <translation>Sections and attributes</translation>
    </message>
    <message>
        <source>Povinné žiadanky</source>
        <translation>Mandatory requests</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Aktivovaním tejto funkcie  nebude umožnené zamestnancom, ktorí majú toto stredisko nastavené ako domovské, zapisovať vrámci úpravy dochádzky celodenné prerušenia a vlastné časove úseky prerušení s nastaveným príznakom &amp;quot;povolené v žiadankach&amp;quot;. O také prerušenia bude nutné požiadať cez žiadankový systém.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;When this function is on, employees whose home cost centre is this one cannot enter, while editing the attendance, all-day interruptions or their own interruption periods that are marked "allowed in requests". Such interruptions must be asked for through the request system.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Zmazať</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation>Closes the window without saving the changes</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation>Saves the changes and closes the window</translation>
    </message>
    <message>
        <source>Pridať stredisko</source>
        <translation>Add cost centre</translation>
    </message>
    <message>
        <source>Upraviť stredisko '%1'</source>
        <translation>Edit cost centre '%1'</translation>
    </message>
    <message>
        <source>Stredisko nemá priradené sekcie.
Pred konfiguráciou sekcií a atributov je potrebné priradiť k stredisku požadované sekcie na záložke 'Priradené sekcie'</source>
        <translation>The cost centre has no sections assigned.
Before configuring sections and attributes, assign the required sections to the cost centre on the 'Assigned sections' tab</translation>
    </message>
</context>
<context>
    <name>DialogCSRSubject</name>
    <message>
        <source>Vygenerovať  CSR (Certificate Signing Request)</source>
        <translation>Generate  CSR (Certificate Signing Request)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Vyplnte údaje potrebné pre vygenerovanie CSR (Certificate Signing Request), ktorý vyžaduje certifikačná autorita na vytvorenie SSL certifikátu.&lt;/p&gt;&lt;p&gt;Pole CN je povinné, ostatné údaje je potrebné vyplniť podľa toho, ako to vyžaduje konkrétna certifikačná autorita, ktorá vystaví certifikát. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Fill in the details needed to generate the CSR (Certificate Signing Request) that the certification authority requires to create the SSL certificate.&lt;/p&gt;&lt;p&gt;The CN field is required; fill in the other details as the particular certification authority that issues the certificate requires. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>CN - Common Name (FQDN / URL):</source>
        <translation>CN - Common Name (FQDN / URL):</translation>
    </message>
    <message>
        <source>doména - FQDN (FUlly Qualified Domain Name) pre zisťovanie adresy servera prostredníctvom DNS </source>
        <translation>domain - FQDN (Fully Qualified Domain Name) for finding the server's address through DNS </translation>
    </message>
    <message>
        <source>dochadzka.firma.sk</source>
        <translation>dochadzka.firma.sk</translation>
    </message>
    <message>
        <source>C - Country:</source>
        <translation>C - Country:</translation>
    </message>
    <message>
        <source>Dvojznakový kód krajiny podľa ISO štandardu (krajina kde je firma registrovaná)</source>
        <translation>Two-letter ISO country code (the country where the company is registered)</translation>
    </message>
    <message>
        <source>SK</source>
        <translation>SK</translation>
    </message>
    <message>
        <source>ST - State or Province:</source>
        <translation>ST - State or Province:</translation>
    </message>
    <message>
        <source>Provincia / kraj v ktorej sa organizácia nachádza</source>
        <translation>Province / region in which the organisation is located</translation>
    </message>
    <message>
        <source>L - City / Locality:</source>
        <translation>L - City / Locality:</translation>
    </message>
    <message>
        <source>Mesto - miesto sídla organizácie podľa oficiálnej registrácie. Nepoužívajte skratky, ale celý názov</source>
        <translation>City - the seat of the organisation according to its official registration. Do not use abbreviations but the full name</translation>
    </message>
    <message>
        <source>O - Organization:</source>
        <translation>O - Organization:</translation>
    </message>
    <message>
        <source>Oficiálny názov organizácie</source>
        <translation>Official name of the organisation</translation>
    </message>
    <message>
        <source>OU - Organization Unit</source>
        <translation>OU - Organization Unit</translation>
    </message>
    <message>
        <source>Organizačná jednotka / oddelenie</source>
        <translation>Organisational unit / department</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>E-mailová adresa správcu servera</source>
        <translation>E-mail address of the server administrator</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Potvrdiť</source>
        <translation>Confirm</translation>
    </message>
</context>
<context>
    <name>DialogCardReader</name>
    <message>
        <source>Zaregistrovať kartu</source>
        <translation>Register card</translation>
    </message>
    <message>
        <source>Načítajte kód priložením karty k čítačke</source>
        <translation>Read the code by holding the card to the reader</translation>
    </message>
    <message>
        <source>Natívny kód z čítačky:</source>
        <translation>Native code from the reader:</translation>
    </message>
    <message>
        <source>Kód pre zapísanie do databázy:</source>
        <translation>Code to write to the database:</translation>
    </message>
    <message>
        <source>Režim kompatibility (CV Reader)</source>
        <translation>Compatibility mode (CV Reader)</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation>Closes the window without saving the changes</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation>Saves the changes and closes the window</translation>
    </message>
    <message>
        <source>Aktívne orezávanie kódu na %1 znakov %2</source>
        <translation>Code trimmed to %1 characters %2</translation>
    </message>
    <message>
        <source>sprava</source>
        <translation>from the right</translation>
    </message>
    <message>
        <source>zľava</source>
        <translation>from the left</translation>
    </message>
    <message>
        <source>Kartu sa nepodarilo zaregistrovať, pretože je priradená inému človeku!</source>
        <translation>The card could not be registered because it is assigned to another person!</translation>
    </message>
    <message>
        <source>Pri registrácii karty sa vyskytol problém!</source>
        <translation>A problem occurred while registering the card!</translation>
    </message>
</context>
<context>
    <name>DialogCloseRequest</name>
    <message>
        <source>Uzatvorenie žiadanky</source>
        <translation>Closing the request</translation>
    </message>
    <message>
        <source>Vyjadrenie:</source>
        <translation>Statement:</translation>
    </message>
    <message>
        <source>Zoznam e-mailových adries na ktoré bude poslaná informácia o uzavretí žiadanky</source>
        <translation>List of e-mail addresses that will be informed that the request was closed</translation>
    </message>
    <message>
        <source>e-mailové adresy:</source>
        <translation>e-mail addresses:</translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation>Closes the window without saving the changes</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation>Saves the changes and closes the window</translation>
    </message>
    <message>
        <source>Potvrdiť</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Potvrdiť</source>
        <comment>request</comment>
        <translation>Approve</translation>
    </message>
    <message>
        <source>%1 žiadanku</source>
        <translation>%1 request</translation>
    </message>
    <message>
        <source>Zamietnuť</source>
        <translation>Reject</translation>
    </message>
    <message>
        <source>Stornovať</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>zamietnutá</source>
        <translation>rejected</translation>
    </message>
    <message>
        <source>stornovaná</source>
        <translation>cancelled</translation>
    </message>
    <message>
        <source>potvrdená</source>
        <translation>approved</translation>
    </message>
</context>
<context>
    <name>DialogClovek</name>
    <message>
        <source>Dochádzka sa vypočíta od %1: pracovné dni do %2 bez príchodov budú mať chýbajúci fond (záporné saldo).</source>
        <translation>Attendance is calculated from %1: working days up to %2 without arrivals will miss their fund (a negative balance).</translation>
    </message>
    <message>
        <source>Pracovný pomer začína %1: zoznam aktívnych zamestnancov ukáže tento záznam od toho dňa, dovtedy je medzi neaktívnymi.</source>
        <translation>Employment starts on %1: the list of active employees shows this record from that day; until then it is among the inactive ones.</translation>
    </message>
    <message>
        <source>Plán priradenia skupín sa zapína v Nastaveniach: „Skupina pre výpočet dochádzky podľa:“ – „plán priradenia“.</source>
        <translation>The groups plan is switched on in Settings: “Group for the attendance calculation by:” – “assignment plan”.</translation>
    </message>
    <message>
        <source>Plán priradenia skupín sa dá upraviť po uložení zamestnanca.</source>
        <translation>The groups plan can be edited once the employee is saved.</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Hlavné</source>
        <translation>General</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Osobné číslo zamestnanca</source>
        <translation>Employee's personal number</translation>
    </message>
    <message>
        <source>PaM ID:</source>
        <translation>Payroll ID:</translation>
    </message>
    <message>
        <source>Ak necháte toto pole prázdne, tak sa použije pre exporty ID namiesto PaM ID</source>
        <translation>If you leave this field empty, the ID is used for exports instead of the payroll ID</translation>
    </message>
    <message>
        <source>Osobné číslo zamestnanca pre exporty do PaM</source>
        <translation>Personnel number of the employee for exports to payroll</translation>
    </message>
    <message>
        <source>Meno</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Titul pred menom</source>
        <translation>Title before name</translation>
    </message>
    <message>
        <source>Priezvisko</source>
        <translation>Surname</translation>
    </message>
    <message>
        <source>Titul za menom</source>
        <translation>Title after name</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Skupina pre výpočet dochádzky</source>
        <translation>Group for the attendance calculation</translation>
    </message>
    <message>
        <source>Typ pracovného pomeru</source>
        <translation>Employment type</translation>
    </message>
    <message>
        <source>Typ pracovného pomeru (typ zamestnania)</source>
        <translation>Type of employment relationship (employment type)</translation>
    </message>
    <message>
        <source>Zaradenie</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Informatívna položka  - môže to byť aj funkcia, divízia, prípadne oddelenie (ak skupiny nekorešpondujú s oddeleniami) </source>
        <translation>Informative item - it can also be a function, division or department (if the groups do not match the departments) </translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Číselník zaradení</source>
        <translation>Position codebook</translation>
    </message>
    <message>
        <source>Domovské stredisko</source>
        <translation>Home cost centre</translation>
    </message>
    <message>
        <source>Hlavné (domovské) stredisko pre zamestnanca</source>
        <translation>Main (home) cost centre of the employee</translation>
    </message>
    <message>
        <source>Zamestnanecký pomer</source>
        <translation>Employment</translation>
    </message>
    <message>
        <source>Zamestnaný od</source>
        <translation>Employed from</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Zamestnaný do</source>
        <translation>Employed until</translation>
    </message>
    <message>
        <source>Neurčito</source>
        <translation>Indefinitely</translation>
    </message>
    <message>
        <source>Zamestnaný na neurčitú dobu</source>
        <translation>Employed for an indefinite period</translation>
    </message>
    <message>
        <source>Mimoevidenčný stav</source>
        <translation>Off-record status</translation>
    </message>
    <message>
        <source>Zamestnanec je dlhodobo mimo evidenčný stav (napr. materská dovolenka)</source>
        <translation>The employee is off the record for a long time (e.g. maternity leave)</translation>
    </message>
    <message>
        <source>od</source>
        <translation>from</translation>
    </message>
    <message>
        <source>do</source>
        <translation>to</translation>
    </message>
    <message>
        <source>dôvod</source>
        <translation>reason</translation>
    </message>
    <message>
        <source>Dôvod prečo je zamestnanec mimo evidenčný stav (napr. materská dovolenka, rodičovská...)</source>
        <translation>Reason why the employee is off the record (e.g. maternity leave, parental leave...)</translation>
    </message>
    <message>
        <source>napr. materská dovolenka</source>
        <translation>e.g. maternity leave</translation>
    </message>
    <message>
        <source>Kontaktné údaje</source>
        <translation>Contact details</translation>
    </message>
    <message>
        <source>telefónne číslo</source>
        <translation>phone number</translation>
    </message>
    <message>
        <source>e-mail</source>
        <translation>e-mail</translation>
    </message>
    <message>
        <source>e-mailová adresa</source>
        <translation>e-mail address</translation>
    </message>
    <message>
        <source>Karta</source>
        <translation>Card</translation>
    </message>
    <message>
        <source>kód čipovej karty pre evidenciu dochádzky</source>
        <translation>chip card code for attendance recording</translation>
    </message>
    <message>
        <source>Registrovať</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Heslo</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>heslo pre prístup cez WEB rozhranie</source>
        <translation>password for access through the WEB interface</translation>
    </message>
    <message>
        <source>Vygenerovať nové</source>
        <translation>Generate new</translation>
    </message>
    <message>
        <source>Poslať heslo e-mailom</source>
        <translation>Send password by e-mail</translation>
    </message>
    <message>
        <source>Stravné formou</source>
        <translation>Meal allowance as</translation>
    </message>
    <message>
        <source>Stravovacej poukážky (stravný lístok - SL)</source>
        <translation>Meal vouchers (meal ticket - SL)</translation>
    </message>
    <message>
        <source>Finančného príspevku</source>
        <translation>Cash allowance</translation>
    </message>
    <message>
        <source>Kalendár:</source>
        <translation>Calendar:</translation>
    </message>
    <message>
        <source>ID kalendára (Lumera HR)</source>
        <translation>Calendar ID (Lumera HR)</translation>
    </message>
    <message>
        <source>Admin terminálu</source>
        <translation>Terminal admin</translation>
    </message>
    <message>
        <source>Povolený prístup (prechod dverami)</source>
        <translation>Access allowed (passing through doors)</translation>
    </message>
    <message>
        <source>Upozorniť na chýbajúci záznam</source>
        <translation>Warn about a missing record</translation>
    </message>
    <message>
        <source>Možný dodatočný zápis</source>
        <translation>Later entry possible</translation>
    </message>
    <message>
        <source>Poznámka:</source>
        <translation>Note:</translation>
    </message>
    <message>
        <source>Priradenia</source>
        <translation>Assignments</translation>
    </message>
    <message>
        <source>Strediská:</source>
        <translation>Cost centres:</translation>
    </message>
    <message>
        <source>Terminály:</source>
        <translation>Terminals:</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>Filter:</translation>
    </message>
    <message>
        <source>Atribúty:</source>
        <translation>Attributes:</translation>
    </message>
    <message>
        <source>Administrátori:</source>
        <translation>Administrators:</translation>
    </message>
    <message>
        <source>Plán priradenia skupín</source>
        <translation>Group assignment plan</translation>
    </message>
    <message>
        <source>Pridať</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Zmeniť</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Odstrániť</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Zmazať</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Zmaže človeka (nebude sa zobrazovať v zozname)</source>
        <translation>Deletes the person (will not be shown in the list)</translation>
    </message>
    <message>
        <source>Vzorové fotky</source>
        <translation>Sample photos</translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation>Closes the window without saving the changes</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation>Saves the changes and closes the window</translation>
    </message>
    <message>
        <source>&lt; bez skupiny &gt;</source>
        <translation>&lt; no group &gt;</translation>
    </message>
    <message>
        <source>Upraviť zamestnanca</source>
        <translation>Edit employee</translation>
    </message>
    <message>
        <source>Obnoviť</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Obnoví zmazaného človeka</source>
        <translation>Restores the deleted person</translation>
    </message>
    <message>
        <source>Pridať zamestnanca</source>
        <translation>Add employee</translation>
    </message>
    <message>
        <source>Skupina sa nastavuje automaticky podľa plánu priradenia (viď. záložku 'plán priradenia skupín')</source>
        <translation>The group is set automatically by the assignment plan (see the 'group assignment plan' tab)</translation>
    </message>
    <message>
        <source>Zatvoriť</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Nemáte oprávnenie na zmenu zamestnancov.</source>
        <translation>You are not allowed to change employees.</translation>
    </message>
    <message>
        <source>Napíšte dôvod mimoevidenčného stavu zamestnanca!</source>
        <translation>Enter the reason for the employee's off-record status!</translation>
    </message>
    <message>
        <source>E-mailová adresa '%1' nie je platná!
Uveďte platnú e-mailovú adresu!</source>
        <translation>The e-mail address '%1' is not valid!
Enter a valid e-mail address!</translation>
    </message>
    <message>
        <source>Nepodarilo sa overiť kartu v databáze!</source>
        <translation>The card could not be checked in the database!</translation>
    </message>
    <message>
        <source>Kartu sa nepodarilo zaregistrovať, pretože je priradená inému človeku!</source>
        <translation>The card could not be registered because it is assigned to another person!</translation>
    </message>
    <message>
        <source>Zamestnanec má zapísané fondy pred nastaveným začiatkom pracovného pomeru, ak zmeníte začiatok pracovného pomeru, fondy budú vymazané!

Naozaj si prajete posunúť začiatok pracovného pomeru a vymazať údaje o fondoch pred týmto dátumom?</source>
        <translation>The employee has funds recorded before the set start of employment; if you change the start of employment, these funds will be deleted!

Do you really want to move the start of employment and delete the fund data before this date?</translation>
    </message>
    <message>
        <source>fondy</source>
        <translation>funds</translation>
    </message>
    <message>
        <source>administrátori</source>
        <translation>administrators</translation>
    </message>
    <message>
        <source>Nepodarilo sa uložiť zamestnanca - človek s rovnakým ID už existuje!</source>
        <translation>The employee could not be saved - a person with the same ID already exists!</translation>
    </message>
    <message>
        <source>Nepodarilo sa uložiť zamestnanca do databázy!</source>
        <translation>The employee could not be saved to the database!</translation>
    </message>
    <message>
        <source>Nepodarilo sa uložiť zamestnanca do databázy! (%1)</source>
        <translation>The employee could not be saved to the database! (%1)</translation>
    </message>
    <message>
        <source>terminály</source>
        <translation>terminals</translation>
    </message>
    <message>
        <source>strediská</source>
        <translation>cost centres</translation>
    </message>
    <message>
        <source>atribúty</source>
        <translation>attributes</translation>
    </message>
    <message>
        <source>Tarvo - zmazať zamestnanca %1?</source>
        <translation>Tarvo - delete employee %1?</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Zmazaním zamestnanca znemožníte prehliadanie jeho dochádzky, prístupov atď..&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Zmazaním zamestnanca sa neodstránia jeho data z databázy, len budú &lt;a href="%2"&gt;anonymizované&lt;/a&gt;.&lt;br/&gt;Z tohto dôvodu ostane ID %1 obsadené - nebude možné ho priradiť inému zamestnancovi!&lt;/p&gt;&lt;p&gt;&lt;b&gt;Naozaj si to prajete?&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Deleting the employee makes it impossible to view their attendance, accesses etc..&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Deleting the employee does not remove their data from the database, it will only be &lt;a href="%2"&gt;anonymised&lt;/a&gt;.&lt;br/&gt;For this reason the ID %1 stays taken - it cannot be assigned to another employee!&lt;/p&gt;&lt;p&gt;&lt;b&gt;Do you really want this?&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Zamestnanca sa nepodarilo zmazať!</source>
        <translation>The employee could not be deleted!</translation>
    </message>
    <message>
        <source>Zamestnanec bol zmazaný.</source>
        <translation>The employee has been deleted.</translation>
    </message>
    <message>
        <source>Tarvo - obnoviť zmazaného zamestnanca %1?</source>
        <translation>Tarvo - restore deleted employee %1?</translation>
    </message>
    <message>
        <source>Naozaj si prajete obnoviť zmazaného zamestnanca?</source>
        <translation>Do you really want to restore the deleted employee?</translation>
    </message>
    <message>
        <source>Zamestnanca sa nepodarilo obnoviť!</source>
        <translation>The employee could not be restored!</translation>
    </message>
    <message>
        <source>Zamestnanec bol obnovený.</source>
        <translation>The employee has been restored.</translation>
    </message>
    <message>
        <source>Plán nebol vytvorený!</source>
        <translation>The plan was not created!</translation>
    </message>
    <message>
        <source>Zmazať aktuálny záznam</source>
        <translation>Delete the current record</translation>
    </message>
    <message>
        <source>naozaj si prajete zmazať aktuálny plán?</source>
        <translation>do you really want to delete the current plan?</translation>
    </message>
    <message>
        <source>Plán nebol zmazaný!</source>
        <translation>The plan was not deleted!</translation>
    </message>
    <message>
        <source>Plán nebol zmenený!</source>
        <translation>The plan was not changed!</translation>
    </message>
    <message>
        <source>Jedinečné číslo, pod ktorým je zamestnanec evidovaný v programe. Nový zamestnanec dostane nasledujúce voľné číslo, ktoré je možné prepísať.</source>
        <translation>The unique number under which the employee is registered in the program. A new employee gets the next free number, which may be overwritten.</translation>
    </message>
    <message>
        <source>Osobné číslo zamestnanca pre exporty do programu PaM (personalistika a mzdy). Ak je pole prázdne, pre exporty sa použije ID.</source>
        <translation>The employee&apos;s personal number for exports to the HR and payroll program. When the field is empty, exports use the ID.</translation>
    </message>
    <message>
        <source>Vyberte jednu z existujúcich skupín, podľa ktorej nastavení sa počíta dochádzka zamestnanca.</source>
        <translation>Choose one of the existing groups; the employee&apos;s attendance is calculated by its settings.</translation>
    </message>
    <message>
        <source>Vyberte typ pracovného pomeru, napr. zamestnanec alebo brigádnik.</source>
        <translation>Choose the type of employment, for example employee or temporary worker.</translation>
    </message>
    <message>
        <source>Prvý deň zamestnaneckého pomeru. Pre nového zamestnanca je prednastavený dnešný deň.</source>
        <translation>The first day of employment; for a new employee it is preset to today.</translation>
    </message>
    <message>
        <source>Zamestnanecký pomer je predvolene na neurčito. Ak chcete nastaviť jeho koniec, zrušte označenie „Neurčito“ a zadajte posledný deň.</source>
        <translation>Employment is open-ended by default. To set its end, untick &quot;Neurčito&quot; and enter the last day.</translation>
    </message>
    <message>
        <source>Telefónne číslo zamestnanca.</source>
        <translation>The employee&apos;s telephone number.</translation>
    </message>
    <message>
        <source>E-mailová adresa zamestnanca.</source>
        <translation>The employee&apos;s e-mail address.</translation>
    </message>
    <message>
        <source>Číslo karty, ktorou sa zamestnanec prihlasuje na čítačke.</source>
        <translation>The number of the card with which the employee logs in at the reader.</translation>
    </message>
    <message>
        <source>Heslo, ktorým sa zamestnanec prihlasuje do webovej služby, aby si z ľubovoľného počítača prezeral vlastnú dochádzku. Ak pole necháte prázdne, zamestnanec nemá prístup na web.</source>
        <translation>The password with which the employee logs in to the web service to see their own attendance from any computer. Left empty, the employee has no web login.</translation>
    </message>
    <message>
        <source>Ak je označené, zamestnanec môže prechádzať dverami, pri ktorých sú terminály. Systém porovnáva dnešný dátum s koncom zamestnaneckého pomeru: po jeho skončení zamestnanec prístup nemá a označenie sa automaticky zruší.</source>
        <translation>When ticked, the employee may pass the doors at which terminals stand. The system compares today with the end of employment: after the employment has ended the employee has no access and the box is cleared automatically.</translation>
    </message>
    <message>
        <source>Skupina „%1“ bude platiť pre všetky neuzamknuté dni zamestnanca od %2: dochádzka dní od %2 do %3 sa prepočíta podľa nej a ich plán zmien sa prepíše.</source>
        <translation>The group “%1” will apply to every day of the employee that is not locked from %2 on: the attendance of the days from %2 to %3 is calculated again by it and their shift plan is rewritten.</translation>
    </message>
    <message>
        <source>Ak má nová skupina platiť až od %1, naplánujte ju v záložke „Plán priradenia skupín“ (plán priradenia skupín sa zapína v nastaveniach programu).</source>
        <translation>If the new group is to apply only from %1, plan it on the tab “Group assignment plan” (the group assignment plan is switched on in the program settings).</translation>
    </message>
    <message>
        <source>Zmeniť skupinu od %1?</source>
        <translation>Change the group from %1?</translation>
    </message>
</context>
<context>
    <name>DialogColorGroups</name>
    <message>
        <source>Paleta farieb</source>
        <translation>Colour palette</translation>
    </message>
    <message>
        <source>Zmena farebnej palety sa prejaví na všetkých termináloch,
ktoré túto funkciu podporujú!</source>
        <translation>A change of the colour palette takes effect on all terminals
that support this function!</translation>
    </message>
    <message>
        <source>Pridať</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Zmaže farebnú skupinu</source>
        <translation>Deletes the colour group</translation>
    </message>
    <message>
        <source>Zmazať</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation>Closes the window without saving the changes</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation>Saves the changes and closes the window</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Zmazať farebnú skupinu</source>
        <translation>Delete colour group</translation>
    </message>
    <message>
        <source>Naozaj si prajete zmazať farebnú skupinu?</source>
        <translation>Do you really want to delete the colour group?</translation>
    </message>
    <message>
        <source>Zmeniť farbu</source>
        <translation>Change colour</translation>
    </message>
    <message>
        <source>Pridať farbu</source>
        <translation>Add colour</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;Zmena farebnej palety sa prejaví na všetkých termináloch, &lt;br/&gt;ktoré túto funkciu podporujú!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;A change of the colour palette applies &lt;br/&gt;to all terminals that support this function!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>DialogCountdown</name>
    <message>
        <source>Automatické vypnutie programu</source>
        <translation>Automatic program shutdown</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Na serveri prebieha aktualizácia databázy - program je potrebné ukončiť, &lt;br/&gt;aby aktualizácia mohla pokračovať!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The database on the server is being updated - the program must be closed &lt;br/&gt;so that the update can continue!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;V prípade že potrebujete uložiť rozpracované zmeny, kliknite na &amp;quot;Odložiť&amp;quot;&lt;br/&gt;a tým získate niekoľko sekúnd času navyše.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;If you need to save unfinished changes, click &amp;quot;Postpone&amp;quot;&lt;br/&gt;to gain a few more seconds.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation>Closes the window without saving the changes</translation>
    </message>
    <message>
        <source>Odložiť</source>
        <translation>Postpone</translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation>Saves the changes and closes the window</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>OK ( %1 )</source>
        <translation>OK ( %1 )</translation>
    </message>
</context>
<context>
    <name>DialogCustomShift</name>
    <message>
        <source>Definovať vlastný čas zmeny</source>
        <translation>Define a custom shift time</translation>
    </message>
    <message>
        <source>Pohyblivý pracovný čas</source>
        <translation>Flexible working hours</translation>
    </message>
    <message>
        <source>V prípade že denný fond necháte nulový, deň sa bude správať ako keby bol voľný - t.j. odpracovaný čas pôjde do nadčasu</source>
        <translation>If you leave the daily fund at zero, the day behaves as a day off - i.e. the worked time goes to overtime</translation>
    </message>
    <message>
        <source>UPOZORNENIE: nulový denný fond = voľný deň</source>
        <translation>WARNING: zero daily fund = day off</translation>
    </message>
    <message>
        <source>Nastavenie vlastnej zmeny</source>
        <translation>Custom shift setting</translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation>Closes the window without saving the changes</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation>Saves the changes and closes the window</translation>
    </message>
    <message>
        <source>Potvrdiť</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Maximálna povolená hodnota denného fondu je %1 !</source>
        <translation>The maximum allowed daily fund is %1 !</translation>
    </message>
</context>
<context>
    <name>DialogCustomShiftOptions</name>
    <message>
        <source>Nastavenia vlastnej zmeny</source>
        <translation>Custom shift settings</translation>
    </message>
    <message>
        <source>Skratka vlastnej (uživateľsky definovanej) zmeny:</source>
        <translation>Abbreviation of the custom (user-defined) shift:</translation>
    </message>
    <message>
        <source>UD</source>
        <translation>UD</translation>
    </message>
    <message>
        <source>Automatické predvyplnenie dĺžky prestávky pri vytváraní vlastnej zmeny</source>
        <translation>Automatic prefill of the break length when creating a custom shift</translation>
    </message>
    <message>
        <source>Prestávku (obed) predvyplniť automaticky na</source>
        <translation>Prefill the break (lunch) automatically with</translation>
    </message>
    <message>
        <source>HH:mm</source>
        <translation>HH:mm</translation>
    </message>
    <message>
        <source>hod. práce, ak je denný fond min.</source>
        <translation>hrs of work, if the daily fund is at least</translation>
    </message>
    <message>
        <source>hod.</source>
        <translation>hrs</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Ak je políčko označené, do porovnávania bude vstupovať hodnota fondu znížená o dĺžku prestávky, v opačnom prípade sa fond zníži až po porovnaní a nastavení prestávky.&lt;/p&gt;&lt;p&gt;&lt;b&gt;PRÍKLAD:&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Nastavenia sú predvolené: prestávka &lt;b&gt;00:30&lt;/b&gt; a minimálny fond &lt;b&gt;6:15&lt;/b&gt;&lt;/p&gt;&lt;p&gt;V dialogu pre UD je zadaný pevný príchod &lt;b&gt;06:00&lt;/b&gt; a pevný odchod &lt;b&gt;12:30&lt;/b&gt;&lt;br/&gt;Možný výsledok:&lt;/p&gt;&lt;ol&gt;&lt;li&gt;&lt;b&gt;políčko nieje označené:&lt;/b&gt; denný fond = &lt;b&gt;6:00&lt;/b&gt; a dĺžka prestávky &lt;b&gt;00:30&lt;/b&gt;&lt;/li&gt;&lt;li&gt;&lt;b&gt;políčko je označené:&lt;/b&gt; denný fond = &lt;b&gt;6:30&lt;/b&gt; a dĺžka prestávky = &lt;b&gt;00:00&lt;/b&gt;&lt;/li&gt;&lt;/ol&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;When the box is checked, the fund reduced by the break length enters the comparison; otherwise the fund is reduced only after the comparison and the setting of the break.&lt;/p&gt;&lt;p&gt;&lt;b&gt;EXAMPLE:&lt;/b&gt;&lt;/p&gt;&lt;p&gt;The default settings are: break &lt;b&gt;00:30&lt;/b&gt; and minimum fund &lt;b&gt;6:15&lt;/b&gt;&lt;/p&gt;&lt;p&gt;In the UD dialog a fixed arrival of &lt;b&gt;06:00&lt;/b&gt; and a fixed departure of &lt;b&gt;12:30&lt;/b&gt; are entered&lt;br/&gt;Possible result:&lt;/p&gt;&lt;ol&gt;&lt;li&gt;&lt;b&gt;box not checked:&lt;/b&gt; daily fund = &lt;b&gt;6:00&lt;/b&gt; and break length &lt;b&gt;00:30&lt;/b&gt;&lt;/li&gt;&lt;li&gt;&lt;b&gt;box checked:&lt;/b&gt; daily fund = &lt;b&gt;6:30&lt;/b&gt; and break length = &lt;b&gt;00:00&lt;/b&gt;&lt;/li&gt;&lt;/ol&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Porovnávať s fondom zníženým o dĺžku prestávky (ak je splnená podmienka)</source>
        <translation>Compare with the fund reduced by the break length (if the condition is met)</translation>
    </message>
    <message>
        <source>Automatický odpočet obeda / prestávky pri výpočte dochádzky</source>
        <translation>Automatic deduction of lunch / break in the attendance calculation</translation>
    </message>
    <message>
        <source>Prestávku (obed) automaticky odpočítať po</source>
        <translation>Deduct the break (lunch) automatically after</translation>
    </message>
    <message>
        <source>Maximálna hodnota denného fondu:</source>
        <translation>Maximum daily fund:</translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation>Closes the window without saving the changes</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation>Saves the changes and closes the window</translation>
    </message>
    <message>
        <source>Potvrdiť</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Nastavenia sa nepodarilo uložiť do databázy!</source>
        <translation>The settings could not be saved to the database!</translation>
    </message>
</context>
<context>
    <name>DialogCycle</name>
    <message>
        <source>Pridať cyklus</source>
        <translation>Add cycle</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Skratka</source>
        <translation>Abbreviation</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Dni cyklu</source>
        <translation>Days of the cycle</translation>
    </message>
    <message>
        <source>Pridať</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>zmenu</source>
        <translation>shift</translation>
    </message>
    <message>
        <source>voľno</source>
        <translation>day off</translation>
    </message>
    <message>
        <source>vlastný čas</source>
        <translation>custom time</translation>
    </message>
    <message>
        <source>Zmazať</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Potvrdiť</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Upraviť cyklus</source>
        <translation>Edit cycle</translation>
    </message>
    <message>
        <source>Detail cyklu</source>
        <translation>Cycle detail</translation>
    </message>
    <message>
        <source>Plánovanie zmien je umožnené len v prípade, keď je vybraná jedna skupina vo filtri </source>
        <translation>Shifts can be planned only when one group is chosen in the filter </translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation>Closes the window without saving the changes</translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation>Saves the changes and closes the window</translation>
    </message>
</context>
<context>
    <name>DialogCyclePlan</name>
    <message>
        <source>Naplánovať cyklus</source>
        <translation>Plan a cycle</translation>
    </message>
    <message>
        <source>Označte želaný cyklus, deň ktorým má začať opakovanie cyklu (štandardne sa volí prvý deň) a dátum dokedy si želáte naplánovať cyklus</source>
        <translation>Select the desired cycle, the day with which the repetition of the cycle should start (normally the first day) and the date until which you want to plan the cycle</translation>
    </message>
    <message>
        <source>       Filter</source>
        <translation>       Filter</translation>
    </message>
    <message>
        <source>skratka / názov / počet dní / popis</source>
        <translation>abbreviation / name / number of days / description</translation>
    </message>
    <message>
        <source>Správa cyklov</source>
        <translation>Cycle management</translation>
    </message>
    <message>
        <source>pridať</source>
        <translation>add</translation>
    </message>
    <message>
        <source>upraviť</source>
        <translation>edit</translation>
    </message>
    <message>
        <source>duplikovať</source>
        <translation>duplicate</translation>
    </message>
    <message>
        <source>zmazať</source>
        <translation>delete</translation>
    </message>
    <message>
        <source>Popis cyklu</source>
        <translation>Cycle description</translation>
    </message>
    <message>
        <source>Koncový dátum:</source>
        <translation>End date:</translation>
    </message>
    <message>
        <source>Vyberte dátum dokedy si želáte naplánovať cyklus</source>
        <translation>Choose the date until which you want to plan the cycle</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Zapísať</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>skratka</source>
        <translation>abbreviation</translation>
    </message>
    <message>
        <source>názov</source>
        <translation>name</translation>
    </message>
    <message>
        <source>počet dní</source>
        <translation>number of days</translation>
    </message>
    <message>
        <source>Zápis cyklu do databázy zlyhal!</source>
        <translation>Writing the cycle to the database failed!</translation>
    </message>
    <message>
        <source>Naozaj si prajete odstrániť cyklus '[%2] %1'?

Táto operácia je nevratná!</source>
        <translation>Do you really want to remove the cycle '[%2] %1'?

This cannot be undone!</translation>
    </message>
    <message>
        <source>Zmazanie cyklu z databázy zlyhalo!</source>
        <translation>Deleting the cycle from the database failed!</translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation>Closes the window without saving the changes</translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation>Saves the changes and closes the window</translation>
    </message>
</context>
<context>
    <name>DialogDailyAtten</name>
    <message>
        <source>Denný report dochádzky</source>
        <translation>Daily attendance report</translation>
    </message>
    <message>
        <source>       Filter</source>
        <translation>       Filter</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Predošlý mesiac</source>
        <translation>Previous month</translation>
    </message>
    <message>
        <source>06 / 2016</source>
        <translation>06 / 2016</translation>
    </message>
    <message>
        <source>Ďalší mesiac</source>
        <translation>Next month</translation>
    </message>
    <message>
        <source>Formát času</source>
        <translation>Time format</translation>
    </message>
    <message>
        <source>text (hh:mm)</source>
        <translation>text (hh:mm)</translation>
    </message>
    <message>
        <source>numericky desatinné (napr. 7.5)</source>
        <translation>decimal number (e.g. 7.5)</translation>
    </message>
    <message>
        <source>Zobraziť prerušenia</source>
        <translation>Show interruptions</translation>
    </message>
    <message>
        <source>Zobraziť "-" pri Neodpracovanom čase</source>
        <translation>Show "-" for time not worked</translation>
    </message>
    <message>
        <source>Použiť domovské stredisko</source>
        <translation>Use the home branch</translation>
    </message>
    <message>
        <source>Výstupný priečinok a názov súboru</source>
        <translation>Output folder and file name</translation>
    </message>
    <message>
        <source>Automatické generovanie a posielanie e-mailom (modul Scrivo)</source>
        <translation>Automatic generation and sending by e-mail (Scrivo module)</translation>
    </message>
    <message>
        <source>Zostava bude vygenerovaná pre všetkých aktívnych zamestnancov každý deň.</source>
        <translation>The report will be generated for all active employees every day.</translation>
    </message>
    <message>
        <source>povoliť automatické generovanie</source>
        <translation>enable automatic generation</translation>
    </message>
    <message>
        <source>Generovať v čase:</source>
        <translation>Generate at:</translation>
    </message>
    <message>
        <source>Odoslať e-mailom na adresy:</source>
        <translation>Send by e-mail to:</translation>
    </message>
    <message>
        <source>uložiť nastavenia</source>
        <translation>save settings</translation>
    </message>
    <message>
        <source>Naposledy automaticky vygenerované:</source>
        <translation>Last generated automatically:</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Vytvoriť report</source>
        <translation>Create report</translation>
    </message>
    <message>
        <source>OSCISLO</source>
        <translation>EMPLOYEE NO</translation>
    </message>
    <message>
        <source>MENO</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>SKUPINA</source>
        <translation>GROUP</translation>
    </message>
    <message>
        <source>ZARADENIE</source>
        <translation>DEPARTMENT</translation>
    </message>
    <message>
        <source>STREDISKO</source>
        <translation>BRANCH</translation>
    </message>
    <message>
        <source>DEN</source>
        <translation>DAY</translation>
    </message>
    <message>
        <source>ODPRACOVANY CAS</source>
        <translation>TIME WORKED</translation>
    </message>
    <message>
        <source>NEODPRACOVANY CAS</source>
        <translation>TIME NOT WORKED</translation>
    </message>
    <message>
        <source>NADCAS</source>
        <translation>OVERTIME</translation>
    </message>
    <message>
        <source>NEUZNANY CAS</source>
        <translation>UNRECOGNISED TIME</translation>
    </message>
    <message>
        <source>ZAOKRUHLENIE</source>
        <translation>ROUNDING</translation>
    </message>
    <message>
        <source>POSUN</source>
        <translation>SHIFT</translation>
    </message>
    <message>
        <source>PENALIZACIA</source>
        <translation>PENALTY</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Meno</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Zaradenie</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Stredisko</source>
        <translation>Cost centre</translation>
    </message>
    <message>
        <source>Nastavenia automatického generovania reportu sa nepodarilo uložiť!</source>
        <translation>The settings of the automatic report could not be saved!</translation>
    </message>
    <message>
        <source>Nastavenia automatického generovania reportu boli uložené</source>
        <translation>The settings of the automatic report have been saved</translation>
    </message>
    <message>
        <source>Denný report dochádzky bol vytvorený. </source>
        <translation>The daily attendance report has been created. </translation>
    </message>
    <message>
        <source>PRERUSENIA</source>
        <translation>INTERRUPTIONS</translation>
    </message>
    <message>
        <source>DennyReport_%1</source>
        <translation>DailyReport_%1</translation>
    </message>
</context>
<context>
    <name>DialogDailyAtten2m</name>
    <message>
        <source>Denný report dochádzky pre 2 mesiace</source>
        <translation>Daily attendance report for 2 months</translation>
    </message>
    <message>
        <source>       Filter</source>
        <translation>       Filter</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Predošlý mesiac</source>
        <translation>Previous month</translation>
    </message>
    <message>
        <source>01 / 2016</source>
        <translation>01 / 2016</translation>
    </message>
    <message>
        <source>02 / 2016</source>
        <translation>02 / 2016</translation>
    </message>
    <message>
        <source>Ďalší mesiac</source>
        <translation>Next month</translation>
    </message>
    <message>
        <source>Formát času</source>
        <translation>Time format</translation>
    </message>
    <message>
        <source>text (hh:mm)</source>
        <translation>text (hh:mm)</translation>
    </message>
    <message>
        <source>numericky desatinné (napr. 7.5)</source>
        <translation>decimal number (e.g. 7.5)</translation>
    </message>
    <message>
        <source>Zobraziť prerušenia</source>
        <translation>Show interruptions</translation>
    </message>
    <message>
        <source>Zobraziť "-" pri Neodpracovanom čase</source>
        <translation>Show "-" for time not worked</translation>
    </message>
    <message>
        <source>Výstupný priečinok a názov súboru</source>
        <translation>Output folder and file name</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Vytvoriť report</source>
        <translation>Create report</translation>
    </message>
    <message>
        <source>OSCISLO</source>
        <translation>EMPLOYEE NO</translation>
    </message>
    <message>
        <source>MENO</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>SKUPINA</source>
        <translation>GROUP</translation>
    </message>
    <message>
        <source>DEN</source>
        <translation>DAY</translation>
    </message>
    <message>
        <source>ODPRACOVANY CAS</source>
        <translation>TIME WORKED</translation>
    </message>
    <message>
        <source>NEODPRACOVANY CAS</source>
        <translation>TIME NOT WORKED</translation>
    </message>
    <message>
        <source>NADCAS</source>
        <translation>OVERTIME</translation>
    </message>
    <message>
        <source>NEUZNANY CAS</source>
        <translation>UNRECOGNISED TIME</translation>
    </message>
    <message>
        <source>ZAOKRUHLENIE</source>
        <translation>ROUNDING</translation>
    </message>
    <message>
        <source>POSUN</source>
        <translation>SHIFT</translation>
    </message>
    <message>
        <source>PENALIZACIA</source>
        <translation>PENALTY</translation>
    </message>
    <message>
        <source>NOCNA</source>
        <translation>NIGHT</translation>
    </message>
    <message>
        <source>SOBOTA</source>
        <translation>SATURDAY</translation>
    </message>
    <message>
        <source>NEDELA</source>
        <translation>SUNDAY</translation>
    </message>
    <message>
        <source>SVIATOK</source>
        <translation>HOLIDAY</translation>
    </message>
    <message>
        <source>ODPR. SVIATOK</source>
        <translation>HOLIDAY WORKED</translation>
    </message>
    <message>
        <source>PRIPLATKOVY CAS</source>
        <translation>SURCHARGE TIME</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Meno</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Denný report dochádzky bol vytvorený. </source>
        <translation>The daily attendance report has been created. </translation>
    </message>
    <message>
        <source>PRERUSENIA</source>
        <translation>INTERRUPTIONS</translation>
    </message>
    <message>
        <source>DennyReport2m_%1</source>
        <translation>DailyReport2m_%1</translation>
    </message>
</context>
<context>
    <name>DialogDailyOvertime</name>
    <message>
        <source>Denný report nadčasov</source>
        <translation>Daily overtime report</translation>
    </message>
    <message>
        <source>       Filter</source>
        <translation>       Filter</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Predošlý mesiac</source>
        <translation>Previous month</translation>
    </message>
    <message>
        <source>01 / 2016</source>
        <translation>01 / 2016</translation>
    </message>
    <message>
        <source>Ďalší mesiac</source>
        <translation>Next month</translation>
    </message>
    <message>
        <source>Formát času</source>
        <translation>Time format</translation>
    </message>
    <message>
        <source>text (hh:mm)</source>
        <translation>text (hh:mm)</translation>
    </message>
    <message>
        <source>numericky desatinné (napr. 7.5)</source>
        <translation>decimal number (e.g. 7.5)</translation>
    </message>
    <message>
        <source>Použiť špeciálne prerušenie pre Nadčas</source>
        <translation>Use a special interruption for overtime</translation>
    </message>
    <message>
        <source>Vyberte prerušenie pre nadčas: </source>
        <translation>Choose the interruption for overtime: </translation>
    </message>
    <message>
        <source>Výstupný priečinok a názov súboru</source>
        <translation>Output folder and file name</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Vytvoriť report</source>
        <translation>Create report</translation>
    </message>
    <message>
        <source>OS.ČÍSLO</source>
        <translation>EMPLOYEE NO</translation>
    </message>
    <message>
        <source>MENO</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>SKUPINA</source>
        <translation>GROUP</translation>
    </message>
    <message>
        <source>DEŇ</source>
        <translation>DAY</translation>
    </message>
    <message>
        <source>NADČAS</source>
        <translation>OVERTIME</translation>
    </message>
    <message>
        <source>OD</source>
        <translation>FROM</translation>
    </message>
    <message>
        <source>DO</source>
        <translation>TO</translation>
    </message>
    <message>
        <source>POZNÁMKA</source>
        <translation>NOTE</translation>
    </message>
    <message>
        <source>Denný report nadčasových hodín</source>
        <translation>Daily overtime hours report</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Meno</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>DennyReportNadcasov_%1</source>
        <translation>DailyOvertimeReport_%1</translation>
    </message>
</context>
<context>
    <name>DialogDailyOvertimePdf</name>
    <message>
        <source>Denný report nadčasových hodín</source>
        <translation>Daily overtime hours report</translation>
    </message>
    <message>
        <source>       Filter</source>
        <translation>       Filter</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Predošlý mesiac</source>
        <translation>Previous month</translation>
    </message>
    <message>
        <source>01 / 2016</source>
        <translation>01 / 2016</translation>
    </message>
    <message>
        <source>Ďalší mesiac</source>
        <translation>Next month</translation>
    </message>
    <message>
        <source>Vyberte prerušenie pre nadčas: </source>
        <translation>Choose the interruption for overtime: </translation>
    </message>
    <message>
        <source>Vyberte výstupný priečinok</source>
        <translation>Choose the output folder</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Vytvoriť report</source>
        <translation>Create report</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Meno</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Vyberte cestu k súborom</source>
        <translation>Choose the folder of the files</translation>
    </message>
</context>
<context>
    <name>DialogDeparts</name>
    <message>
        <source>Zaradenia</source>
        <translation>Positions</translation>
    </message>
    <message>
        <source>Pridať</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Zmazať</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Zatvoriť</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Pridať zaradenie:</source>
        <translation>Add position:</translation>
    </message>
    <message>
        <source>Nepodarilo sa vytvoriť nové zaradenie!</source>
        <translation>The new position could not be created!</translation>
    </message>
    <message>
        <source>Zaradenie s rovnakým názvom už existuje v databáze!</source>
        <translation>A position with the same name already exists in the database!</translation>
    </message>
    <message>
        <source>Naozaj si prajete zmazať zaradenie '%1'?</source>
        <translation>Do you really want to delete the position '%1'?</translation>
    </message>
    <message>
        <source>Zaradenie sa nepodarilo zmazať!</source>
        <translation>The position could not be deleted!</translation>
    </message>
    <message>
        <source>Opraviť zaradenie:</source>
        <translation>Correct position:</translation>
    </message>
    <message>
        <source>Zaradenie sa nepodarilo opraviť!</source>
        <translation>The position could not be corrected!</translation>
    </message>
</context>
<context>
    <name>DialogEditAtten</name>
    <message>
        <source>Vytvoriť príchody a odchody</source>
        <translation>Create arrivals and departures</translation>
    </message>
    <message>
        <source>Prerušenie:</source>
        <translation>Interruption:</translation>
    </message>
    <message>
        <source>Prerušenie</source>
        <translation>Interruption</translation>
    </message>
    <message>
        <source>Zapísať</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>DialogEnroll</name>
    <message>
        <source>Vzorové fotky</source>
        <translation>Sample photos</translation>
    </message>
    <message>
        <source>Fotky z prerušení a zapísané fotky v zozname vzorových:</source>
        <translation>Photos from interruptions and photos stored among the samples:</translation>
    </message>
    <message>
        <source>Legenda farieb</source>
        <translation>Colour legend</translation>
    </message>
    <message>
        <source>Označená fotka:</source>
        <translation>Selected photo:</translation>
    </message>
    <message>
        <source>(označte fotografiu v zozname)</source>
        <translation>(select a photo in the list)</translation>
    </message>
    <message>
        <source>Vyradiť fotku</source>
        <translation>Discard photo</translation>
    </message>
    <message>
        <source>Vyradí označenú fotku zo zoznamu vzorových fotiek</source>
        <translation>Removes the selected photo from the list of sample photos</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Poznámka:&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Tlačidlá „Uložiť“ a „Uložiť a zavrieť“ pridajú fotky bez farby pozadia medzi vzorové fotky a fotky označené „vyradiť“ (červené pozadie) zo vzorových fotiek odstránia, prípadne ich nepridajú, ak pred označením farbu pozadia nemali.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Note:&lt;/b&gt;&lt;/p&gt;&lt;p&gt;The buttons “Save” and “Save and close” add the photos without a background colour to the sample photos, and remove the photos marked “discard” (red background) from the sample photos, or do not add them if they had no background colour before being marked.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation>Closes the window without saving the changes</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Uloží zmeny do databázy</source>
        <translation>Saves the changes to the database</translation>
    </message>
    <message>
        <source>Uložiť a zavrieť</source>
        <translation>Save and close</translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation>Saves the changes and closes the window</translation>
    </message>
    <message>
        <source>Fotky z prerušení a zapísané fotky v zozname vzorových (%1):</source>
        <translation>Photos from interruptions and photos stored among the samples (%1):</translation>
    </message>
    <message>
        <source>Vzorové fotky sa nepodarilo uložiť!</source>
        <translation>The sample photos could not be saved!</translation>
    </message>
</context>
<context>
    <name>DialogFund</name>
    <message>
        <source>Fond</source>
        <translation>Fund</translation>
    </message>
    <message>
        <source>Prerušenie:</source>
        <translation>Interruption:</translation>
    </message>
    <message>
        <source>Jednotka:</source>
        <translation>Unit:</translation>
    </message>
    <message>
        <source>sekundy (KPČ)</source>
        <translation>seconds (WTA)</translation>
    </message>
    <message>
        <source>hodiny</source>
        <translation>hours</translation>
    </message>
    <message>
        <source>dni</source>
        <translation>days</translation>
    </message>
    <message>
        <source>Typ:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>dekrementálny</source>
        <translation>decreasing</translation>
    </message>
    <message>
        <source>inkrementálny</source>
        <translation>incremental</translation>
    </message>
    <message>
        <source>ročné nulovanie</source>
        <translation>yearly reset</translation>
    </message>
    <message>
        <source>Automaticky sa doplní pohyb tak, aby k 1.1. bol stav fondu nula</source>
        <translation>A movement is added automatically so that the fund balance is zero on 1 Jan</translation>
    </message>
    <message>
        <source>Info o zostatku</source>
        <translation>Balance info</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Aktivovaním tejto funkcie sa bude zobrazovať stav fondu ku koncu roka  pri vytvorení celodenného prerušenia, vytvorení žiadanky a v plánovaní dochádzky. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;When this function is on, the fund balance at the end of the year is shown  when an all-day interruption or a request is created and in the attendance planning. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Iba kladné stavy</source>
        <translation>Positive balances only</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Aktivovaním tejto funkcie sa nepovolí záporný stav fondu na konci roka - systém neumožní potvrdiť žiadanku, alebo zapísať prerušenie, ak by sa stav fondu dostal do záporných čísel.&lt;/p&gt;&lt;p&gt;V prípade, že už fond dosiahol záporné čísla, po aktivovaní tejto funkcie sa záporný stav fondu zvýrazní červenou farbou. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;When this function is on, a negative fund balance at the end of the year is not allowed - the system does not let you confirm a request or enter an interruption if the fund balance would become negative.&lt;/p&gt;&lt;p&gt;If the fund has already become negative, the negative balance is highlighted in red once this function is on. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Zmazať</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Nevratne zmaže záznam z databázy</source>
        <translation>Deletes the record from the database irreversibly</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation>Closes the window without saving the changes</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation>Saves the changes and closes the window</translation>
    </message>
    <message>
        <source>Upraviť fond</source>
        <translation>Edit fund</translation>
    </message>
    <message>
        <source>Vytvoriť fond</source>
        <translation>Create fund</translation>
    </message>
    <message>
        <source>Zmazať fond</source>
        <translation>Delete fund</translation>
    </message>
    <message>
        <source>Naozaj si prajete odstrániť fond '%1'?

Odstránia sa všetky data súvisiace s týmto fondom!
Táto operácia je nevratná!</source>
        <translation>Do you really want to remove the fund '%1'?

All data related to this fund will be removed!
This cannot be undone!</translation>
    </message>
    <message>
        <source>Fond '%1' bol odstránený</source>
        <translation>The fund '%1' was removed</translation>
    </message>
    <message>
        <source>Fond '%1' sa nepodarilo odstrániť!</source>
        <translation>The fund '%1' could not be removed!</translation>
    </message>
</context>
<context>
    <name>DialogFundMove</name>
    <message>
        <source>Pohyb fondu</source>
        <translation>Fund movement</translation>
    </message>
    <message>
        <source>Nevybraní:</source>
        <translation>Not chosen:</translation>
    </message>
    <message>
        <source>Vybraní:</source>
        <translation>Chosen:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Priradiť všetko</source>
        <translation>Assign all</translation>
    </message>
    <message>
        <source>Priradiť označené</source>
        <translation>Assign selected</translation>
    </message>
    <message>
        <source>Zrušiť označené</source>
        <translation>Remove selected</translation>
    </message>
    <message>
        <source>Zrušiť všetko</source>
        <translation>Remove all</translation>
    </message>
    <message>
        <source>Zamestnanec:</source>
        <translation>Employee:</translation>
    </message>
    <message>
        <source>Filtrovať podľa človeka</source>
        <translation>Filter by person</translation>
    </message>
    <message>
        <source>Fond:</source>
        <translation>Fund:</translation>
    </message>
    <message>
        <source>Deň:</source>
        <translation>Day:</translation>
    </message>
    <message>
        <source>Hodnota:</source>
        <translation>Value:</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation>Closes the window without saving the changes</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation>Saves the changes and closes the window</translation>
    </message>
    <message>
        <source>Vytvoriť pohyb</source>
        <translation>Create movement</translation>
    </message>
    <message>
        <source>Upraviť pohyb</source>
        <translation>Edit movement</translation>
    </message>
    <message>
        <source>Detail pohybu</source>
        <translation>Movement detail</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Meno</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>hodín</source>
        <translation>hours</translation>
    </message>
    <message>
        <source>dní</source>
        <translation>days</translation>
    </message>
</context>
<context>
    <name>DialogGroup</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Názov: </source>
        <translation>Name: </translation>
    </message>
    <message>
        <source>Názov novej skupiny.</source>
        <translation>Name of the new group.</translation>
    </message>
    <message>
        <source>Automatická evidencia</source>
        <translation>Automatic recording</translation>
    </message>
    <message>
        <source>Automatické počítanie dochádzky</source>
        <translation>Automatic attendance calculation</translation>
    </message>
    <message>
        <source>Dochádzka sa počíta automaticky na základe nastavení skupiny.</source>
        <translation>The attendance is calculated automatically from the group settings.</translation>
    </message>
    <message>
        <source>Región:</source>
        <translation>Region:</translation>
    </message>
    <message>
        <source>Región pre určenie sviatkov</source>
        <translation>Region that determines the holidays</translation>
    </message>
    <message>
        <source>Nadradená skupina:</source>
        <translation>Parent group:</translation>
    </message>
    <message>
        <source>- žiadna -</source>
        <translation>- none -</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Nadradené skupiny</source>
        <translation>Parent groups</translation>
    </message>
    <message>
        <source>pohyblivý pracovný čas</source>
        <translation>flexible working hours</translation>
    </message>
    <message>
        <source>Používa sa najmä pre administratívnych pracovníkov bez pevného pracovného času; ak je zaškrtnuté, tabuľka zmien zobrazí stĺpce pohyblivého príchodu a odchodu.</source>
        <translation>Used mainly for administrative staff without fixed working hours; when checked, the shift table shows the columns of flexible arrival and departure.</translation>
    </message>
    <message>
        <source>nerovnomerne rozvrhnutý pracovný čas</source>
        <translation>unevenly distributed working time</translation>
    </message>
    <message>
        <source>Nastavenie ovplyvňuje počítanie naplánovanej zmeny počas sviatku.</source>
        <translation>This setting affects how a planned shift on a holiday is counted.</translation>
    </message>
    <message>
        <source>ohraničený čas prestávky</source>
        <translation>bounded break time</translation>
    </message>
    <message>
        <source>Zaškrtnite, ak musí byť prestávka čerpaná v presnom časovom okne; nechajte nezaškrtnuté, ak môže zamestnanec čerpať prestávku kedykoľvek.</source>
        <translation>Check if the break must be taken in an exact time window; leave unchecked if the employee can take the break at any time.</translation>
    </message>
    <message>
        <source>Počet zmien</source>
        <translation>Number of shifts</translation>
    </message>
    <message>
        <source>Zvoľte počet zmien.</source>
        <translation>Choose the number of shifts.</translation>
    </message>
    <message>
        <source>bez zmien</source>
        <translation>no shifts</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>Zvoľte, či zamestnanci skupiny pracujú každý deň rovnako, alebo s voľbou "každý deň iný" v každý deň inak.</source>
        <translation>Choose whether the employees of the group work the same every day, or differently each day with "different every day".</translation>
    </message>
    <message>
        <source>rovnaký pracovný čas</source>
        <translation>same working hours</translation>
    </message>
    <message>
        <source>každý deň iný</source>
        <translation>different every day</translation>
    </message>
    <message>
        <source>Voľné dni</source>
        <translation>Days off</translation>
    </message>
    <message>
        <source>Referenčný fond</source>
        <translation>Reference fund</translation>
    </message>
    <message>
        <source>použiť </source>
        <translation>use </translation>
    </message>
    <message>
        <source>Pri rovnomerne rozvrhnutom pracovnom čase je pracovný čas zamestnanca rozvrhnutý do týždňa rovnako (najviac 40 hodín týždenne). Referenčný fond je zmluvný fond (napr. 37:30 týždenne, t.j. 7:30 na pracovný deň), ktorý mesačný prehľad porovnáva s naplánovanými zmenami; rozdiel je plánované saldo, ktoré je možné preniesť do ďalšieho mesiaca, preplatiť cez export do PaM alebo zrušiť. Pri referenčnom fonde sa v skupine neoznačuje žiadny voľný deň, dni voľna sa označia v mesačnom prehľade.</source>
        <translation>With evenly distributed working time, the employee's working time is spread evenly over the week (at most 40 hours a week). The reference fund is the contractual fund (e.g. 37:30 a week, i.e. 7:30 per working day) that the monthly overview compares with the planned shifts; the difference is the planned balance, which can be carried over to the next month, paid out through the export to payroll, or cancelled. With a reference fund, no day off is marked in the group; the days off are marked in the monthly overview.</translation>
    </message>
    <message>
        <source>99:99</source>
        <translation>99:99</translation>
    </message>
    <message>
        <source>00:00</source>
        <translation>00:00</translation>
    </message>
    <message>
        <source>Počet hodín, ktorý sa počíta ako referenčný fond na každý pracovný deň.</source>
        <translation>Number of hours counted as the reference fund for each working day.</translation>
    </message>
    <message>
        <source>hodín / pracovný deň</source>
        <translation>hours / working day</translation>
    </message>
    <message>
        <source>použiť pre výpočet celodenných prerušení</source>
        <translation>use for the calculation of all-day interruptions</translation>
    </message>
    <message>
        <source>Posun</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>príchod</source>
        <translation>arrival</translation>
    </message>
    <message>
        <source>min.</source>
        <translation>min.</translation>
    </message>
    <message>
        <source>odchod</source>
        <translation>departure</translation>
    </message>
    <message>
        <source>Penalizácia</source>
        <translation>Penalty</translation>
    </message>
    <message>
        <source>Penalizácia neskorého príchodu:</source>
        <translation>Late arrival penalty:</translation>
    </message>
    <message>
        <source>Hodnota sa pripočíta k príchodu, ak zamestnanec príde po pevnom začiatku pracovného času.</source>
        <translation>The value is added to the arrival if the employee arrives after the fixed start of working hours.</translation>
    </message>
    <message>
        <source>Pokuta za nezapísanú prestávku</source>
        <translation>Penalty for an unrecorded break</translation>
    </message>
    <message>
        <source>Ak zamestnanec nezaznamená na termináli odchod na prestávku (obed) a návrat z nej, odpočíta sa od odpracovaného času toľko minút.</source>
        <translation>If the employee does not record leaving for the break (lunch) and returning from it on the terminal, this many minutes are deducted from the worked time.</translation>
    </message>
    <message>
        <source>Zaokrúhľovanie</source>
        <translation>Rounding</translation>
    </message>
    <message>
        <source>Príchod je možné zaokrúhliť na 1, 5, 15 alebo 30 minút, na hodinu, alebo vôbec; pri zapnutom zaokrúhľovaní mesačný prehľad zobrazí žltý trojuholník s upozornením na zaokrúhlené časy.</source>
        <translation>The arrival can be rounded to 1, 5, 15 or 30 minutes, to an hour, or not at all; with rounding on, the monthly overview shows a yellow triangle warning about rounded times.</translation>
    </message>
    <message>
        <source>bez zaokrúhľovania</source>
        <translation>no rounding</translation>
    </message>
    <message>
        <source>minúta</source>
        <translation>minute</translation>
    </message>
    <message>
        <source>5 minút</source>
        <translation>5 minutes</translation>
    </message>
    <message>
        <source>15 minút</source>
        <translation>15 minutes</translation>
    </message>
    <message>
        <source>30 minút</source>
        <translation>30 minutes</translation>
    </message>
    <message>
        <source>hodina</source>
        <translation>hour</translation>
    </message>
    <message>
        <source>To isté pre odchod.</source>
        <translation>The same for the departure.</translation>
    </message>
    <message>
        <source>odpracovaný čas</source>
        <translation>worked time</translation>
    </message>
    <message>
        <source>Zaokrúhľovanie odpracovaného času (celý deň).</source>
        <translation>Rounding of the worked time (whole day).</translation>
    </message>
    <message>
        <source>To isté pre odpracovaný čas.</source>
        <translation>The same for the worked time.</translation>
    </message>
    <message>
        <source>Prestávka (obed)</source>
        <translation>Break (lunch)</translation>
    </message>
    <message>
        <source>započítať</source>
        <translation>count</translation>
    </message>
    <message>
        <source>"fixný" vždy odpočíta dĺžku prestávky zmeny, čas nad ňu označí ako neuznaný a plnú dĺžku odpočíta aj po kratšej prestávke; "skutočný" odpočíta len kratšiu skutočnú prestávku (pri dĺžke prestávky 30 minút a skutočnej prestávke 20 minút "fixný" odpočíta 30 minút a "skutočný" 20).</source>
        <translation>"fixed" always deducts the shift's break length, marks the time above it as not approved and deducts the full length even after a shorter break; "actual" deducts only the shorter actual break (with a break length of 30 minutes and an actual break of 20 minutes, "fixed" deducts 30 minutes and "actual" 20).</translation>
    </message>
    <message>
        <source>skutočný</source>
        <translation>actual</translation>
    </message>
    <message>
        <source>fixný</source>
        <translation>fixed</translation>
    </message>
    <message>
        <source>čas</source>
        <translation>time</translation>
    </message>
    <message>
        <source>2. prestávka automaticky</source>
        <translation>2nd break automatically</translation>
    </message>
    <message>
        <source>Nezaškrtnuté: druhá prestávka sa automaticky neodpočíta; zaškrtnuté s vyplneným počtom hodín: po toľkých odpracovaných hodinách sa zapíše druhá prestávka dĺžky prestávky zmeny.</source>
        <translation>Unchecked: the second break is not deducted automatically; checked with a number of hours: after that many worked hours a second break of the shift's break length is entered.</translation>
    </message>
    <message>
        <source>po</source>
        <translation>after</translation>
    </message>
    <message>
        <source>Počet hodín, po ktorých sa odpočíta druhá prestávka.</source>
        <translation>Number of hours after which the second break is deducted.</translation>
    </message>
    <message>
        <source>hod. - odpočítať</source>
        <translation>hrs - deduct</translation>
    </message>
    <message>
        <source>Dĺžka druhej prestávky; 0 znamená dĺžku prestávky zmeny.</source>
        <translation>Length of the second break; 0 means the shift's break length.</translation>
    </message>
    <message>
        <source>Stravné</source>
        <translation>Meal allowance</translation>
    </message>
    <message>
        <source>Nárok na stravné: po odpracovaní</source>
        <translation>Entitled to a meal allowance: after working</translation>
    </message>
    <message>
        <source>Nárok vzniká od nastaveného času vrátane.</source>
        <translation>The allowance is earned from the set time on, the set time included.</translation>
    </message>
    <message>
        <source>H:mm:ss</source>
        <translation>H:mm:ss</translation>
    </message>
    <message>
        <source>Čas v tvare H:MM:SS</source>
        <translation>Time in the form H:MM:SS</translation>
    </message>
    <message>
        <source>pridať</source>
        <translation>add</translation>
    </message>
    <message>
        <source>Počet stravných jednotiek, na ktoré vznikne nárok po odpracovaní zadaného času.</source>
        <translation>Number of meal units the employee is entitled to after working the given time.</translation>
    </message>
    <message>
        <source>[stravné jednotky]</source>
        <translation>[meal units]</translation>
    </message>
    <message>
        <source>Stravná jednotka môže byť poukážka alebo finančný príspevok podľa želania zamestnanca; typ exportovaný do PaM sa nastavuje v karte zamestnanca.</source>
        <translation>A meal unit can be a voucher or a cash allowance, as the employee wishes; the type exported to payroll is set in the employee's card.</translation>
    </message>
    <message>
        <source>Nárok na ďalše stravné: po odpracovaní</source>
        <translation>Entitled to a further meal allowance: after working</translation>
    </message>
    <message>
        <source>Nepočítať cez víkend</source>
        <translation>Do not count at weekends</translation>
    </message>
    <message>
        <source>Vždy počítať cez voľné dni (víkendy, sviatky)</source>
        <translation>Always count on days off (weekends, holidays)</translation>
    </message>
    <message>
        <source>Ak je zaškrtnuté, stravné sa počíta vo voľných dňoch bez ohľadu na nastavenie stravného v zmene.</source>
        <translation>When checked, the meal allowance is counted on days off regardless of the shift's meal allowance setting.</translation>
    </message>
    <message>
        <source>Nadčas (saldo)</source>
        <translation>Overtime (balance)</translation>
    </message>
    <message>
        <source>Nulovať:</source>
        <translation>Reset:</translation>
    </message>
    <message>
        <source>denný</source>
        <translation>daily</translation>
    </message>
    <message>
        <source>Hodiny odpracované nad pracovný fond sú nadčas; ak je zaškrtnuté, hodiny odpracované nad fond dňa sa v danom dni nulujú.</source>
        <translation>Hours worked above the working fund are overtime; when checked, the hours worked above the day's fund are reset on that day.</translation>
    </message>
    <message>
        <source>týždenný</source>
        <translation>weekly</translation>
    </message>
    <message>
        <source>"zakázané": skutočné saldo sa prenáša do ďalšieho týždňa; "len kladný": nuluje sa len kladný nadčas, záporné hodiny sa prenášajú do ďalšieho týždňa; "všetko": záporné aj kladné hodiny sa nulujú.</source>
        <translation>"forbidden": the actual balance is carried over to the next week; "positive only": only positive overtime is reset, negative hours are carried over to the next week; "all": both negative and positive hours are reset.</translation>
    </message>
    <message>
        <source>zakázané</source>
        <translation>forbidden</translation>
    </message>
    <message>
        <source>len kladný</source>
        <translation>positive only</translation>
    </message>
    <message>
        <source>všetko</source>
        <translation>all</translation>
    </message>
    <message>
        <source>mesačný</source>
        <translation>monthly</translation>
    </message>
    <message>
        <source>Tie isté tri možnosti, s prenosom do ďalšieho mesiaca.</source>
        <translation>The same three options, carried over to the next month.</translation>
    </message>
    <message>
        <source>kvartálny</source>
        <translation>quarterly</translation>
    </message>
    <message>
        <source>ročný</source>
        <translation>yearly</translation>
    </message>
    <message>
        <source>Neuznať</source>
        <translation>Do not approve</translation>
    </message>
    <message>
        <source>menší denný ako</source>
        <translation>daily less than</translation>
    </message>
    <message>
        <source>prvých</source>
        <translation>first</translation>
    </message>
    <message>
        <source>Nadčas menší ako hodnota sa nuluje.</source>
        <translation>Overtime less than the value is reset.</translation>
    </message>
    <message>
        <source>v dni</source>
        <translation>per day</translation>
    </message>
    <message>
        <source>v týždni</source>
        <translation>per week</translation>
    </message>
    <message>
        <source>a zvyšok (rozdiel)</source>
        <translation>and the rest (difference)</translation>
    </message>
    <message>
        <source>preniesť</source>
        <translation>carry over</translation>
    </message>
    <message>
        <source>preplatiť</source>
        <translation>pay out</translation>
    </message>
    <message>
        <source>Neuznať väčší denný ako</source>
        <translation>Do not approve daily more than</translation>
    </message>
    <message>
        <source>Nadčas väčší ako hodnota sa skráti na hodnotu.</source>
        <translation>Overtime greater than the value is cut to the value.</translation>
    </message>
    <message>
        <source>Nočná práca</source>
        <translation>Night work</translation>
    </message>
    <message>
        <source>Nočná práca sa započíta v dni, v ktorom začala, v dni, v ktorom skončila, alebo sa rozdelí podľa skutočných časov do oboch dní; tak ju zobrazuje mesačný prehľad aj detail dňa.</source>
        <translation>Night work is counted on the day it began, on the day it ended, or split by the actual times between both days; the monthly overview and the day detail show it that way.</translation>
    </message>
    <message>
        <source>v dni keď bola začatá</source>
        <translation>on the day it began</translation>
    </message>
    <message>
        <source>v dni keď bola dokončená</source>
        <translation>on the day it ended</translation>
    </message>
    <message>
        <source>skutočné rozdelenie</source>
        <translation>actual split</translation>
    </message>
    <message>
        <source>Odpočítať prestávku</source>
        <translation>Deduct break</translation>
    </message>
    <message>
        <source>Nechajte zaškrtnuté, ak má zamestnanec počas nočnej práce nárok na prestávku a prestávka sa odpočítava automaticky.</source>
        <translation>Leave checked if the employee is entitled to a break during night work and the break is deducted automatically.</translation>
    </message>
    <message>
        <source>Nastavenie počítania nočnej zmeny:</source>
        <translation>Night shift calculation setting:</translation>
    </message>
    <message>
        <source>Spôsob počítania nočnej práce v zmenách.</source>
        <translation>How night work is counted in shifts.</translation>
    </message>
    <message>
        <source>"bez obmedzenia" počíta nočnú prácu v akejkoľvek zmene odpracovanej v čase od - do; "nepočítať v prvej zmene" ju nepočíta v Zmene 1; "počítať len v nočnej zmene" ju počíta len v zmene, ktorá najlepšie zodpovedá času nočnej práce.</source>
        <translation>"unrestricted" counts night work in any shift worked within the from - to time; "not in the first shift" does not count it in Shift 1; "only in the night shift" counts it only in the shift that best matches the night work time.</translation>
    </message>
    <message>
        <source>bez obmedzenia</source>
        <translation>unrestricted</translation>
    </message>
    <message>
        <source>nepočítať v prvej zmene</source>
        <translation>not in the first shift</translation>
    </message>
    <message>
        <source>počítať len v nočnej zmene</source>
        <translation>only in the night shift</translation>
    </message>
    <message>
        <source>počítať od</source>
        <translation>count from</translation>
    </message>
    <message>
        <source>Časové okno, v ktorom trvá nočná zmena.</source>
        <translation>Time window in which the night shift lasts.</translation>
    </message>
    <message>
        <source>do</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Ignorovať posun času</source>
        <translation>Ignore time shift</translation>
    </message>
    <message>
        <source>odpracovaný čas presunúť do nasledujúceho dňa</source>
        <translation>move the worked time to the next day</translation>
    </message>
    <message>
        <source>Ak je zaškrtnuté, nočné hodiny sa presunú do riadku nasledujúceho dňa (mesačný prehľad a detail dňa).</source>
        <translation>When checked, the night hours move to the row of the next day (monthly overview and day detail).</translation>
    </message>
    <message>
        <source>Sviatok</source>
        <translation>Holiday</translation>
    </message>
    <message>
        <source>Sviatok cez týždeň započítať do pracovného fondu</source>
        <translation>Count a weekday holiday into the working fund</translation>
    </message>
    <message>
        <source>Ak je zaškrtnuté, hodiny sviatkov v pracovné dni sa započítajú do pracovného fondu.</source>
        <translation>When checked, the hours of holidays on working days are counted into the working fund.</translation>
    </message>
    <message>
        <source>Sviatok cez týždeň ako pracovný deň</source>
        <translation>Weekday holiday as a working day</translation>
    </message>
    <message>
        <source>príplatok za odpracovaný sviatok</source>
        <translation>bonus for a worked holiday</translation>
    </message>
    <message>
        <source>Sviatok cez víkend započítať do pracovného fondu</source>
        <translation>Count a weekend holiday into the working fund</translation>
    </message>
    <message>
        <source>Ak je zaškrtnuté, hodiny sviatkov cez víkend sa započítajú do pracovného fondu.</source>
        <translation>When checked, the hours of holidays at weekends are counted into the working fund.</translation>
    </message>
    <message>
        <source>Sviatky bez náhrady mzdy</source>
        <translation>Holidays without wage compensation</translation>
    </message>
    <message>
        <source>Ak je zaškrtnuté, zamestnanec nemá náhradu mzdy za sviatky v mesiaci; mesačný prehľad potom v riadku "Sviatky" ukáže 0 hodín a v riadku "Odpracované sviatky" skutočne odpracované hodiny.</source>
        <translation>When checked, the employee gets no wage compensation for the holidays of the month; the monthly overview then shows 0 hours in the row "Holidays" and the hours actually worked in the row "Worked holidays".</translation>
    </message>
    <message>
        <source>Dovolenka</source>
        <translation>Leave</translation>
    </message>
    <message>
        <source>Minimálne čerpanie</source>
        <translation>Minimum leave taken</translation>
    </message>
    <message>
        <source>celý deň</source>
        <translation>whole day</translation>
    </message>
    <message>
        <source>1/2 dňa</source>
        <translation>1/2 day</translation>
    </message>
    <message>
        <source>povoliť zvýšené čerpanie (napr. 1,5 dňa)</source>
        <translation>allow increased leave (e.g. 1.5 days)</translation>
    </message>
    <message>
        <source>Funkcia je aktívna len pri zapnutom referenčnom fonde.</source>
        <translation>The function is active only with the reference fund on.</translation>
    </message>
    <message>
        <source>Zvyšok (rozdiel)</source>
        <translation>Rest (difference)</translation>
    </message>
    <message>
        <source>prepadne (nulový)</source>
        <translation>lapses (zero)</translation>
    </message>
    <message>
        <source>akceptovať len kladný</source>
        <translation>accept positive only</translation>
    </message>
    <message>
        <source>akceptovať kladný aj záporný</source>
        <translation>accept positive and negative</translation>
    </message>
    <message>
        <source>Odporúčaná kontrola</source>
        <translation>Recommended check</translation>
    </message>
    <message>
        <source>Rozdiel oproti dennému fondu je menej ako</source>
        <translation>Difference from the daily fund is less than</translation>
    </message>
    <message>
        <source>Absencia</source>
        <translation>Absence</translation>
    </message>
    <message>
        <source>Deň sa označí na kontrolu (oranžovo), ak odpracovaný čas zaostane za fondom dňa o viac ako hodnota (pri 1:00 a fonde 7:30 dni pod 6:30).</source>
        <translation>The day is marked for checking (orange) if the worked time falls short of the day's fund by more than the value (with 1:00 and a fund of 7:30, days below 6:30).</translation>
    </message>
    <message>
        <source>alebo viac ako</source>
        <translation>or more than</translation>
    </message>
    <message>
        <source>Nadčas</source>
        <translation>Overtime</translation>
    </message>
    <message>
        <source>Deň sa označí na kontrolu (oranžovo), ak odpracovaný čas prekročí fond dňa o viac ako hodnota (pri 1:00 a fonde 7:30 dni nad 8:30).</source>
        <translation>The day is marked for checking (orange) if the worked time exceeds the day's fund by more than the value (with 1:00 and a fund of 7:30, days above 8:30).</translation>
    </message>
    <message>
        <source>Neuznané je viac ako</source>
        <translation>Not approved is more than</translation>
    </message>
    <message>
        <source>Deň sa označí na kontrolu (oranžovo), ak jeho neuznaný čas prekročí hodnotu.</source>
        <translation>The day is marked for checking (orange) if its not-approved time exceeds the value.</translation>
    </message>
    <message>
        <source>Odpracovaný čas</source>
        <translation>Worked time</translation>
    </message>
    <message>
        <source>v dni keď bol časový úsek  začatý</source>
        <translation>on the day the period  began</translation>
    </message>
    <message>
        <source>v dni keď bol časový úsek dokončený</source>
        <translation>on the day the period ended</translation>
    </message>
    <message>
        <source>Príplatkový čas</source>
        <translation>Bonus time</translation>
    </message>
    <message>
        <source>Počítanie príplatku</source>
        <translation>Bonus calculation</translation>
    </message>
    <message>
        <source>od</source>
        <translation>from</translation>
    </message>
    <message>
        <source>Odpočítať 1. prestávku</source>
        <translation>Deduct the 1st break</translation>
    </message>
    <message>
        <source>Odpočítať 1. prestávku od príplatkového času</source>
        <translation>Deduct the 1st break from the bonus time</translation>
    </message>
    <message>
        <source>Odpočítať 2. prestávku</source>
        <translation>Deduct the 2nd break</translation>
    </message>
    <message>
        <source>Odpočítať 2. prestávku od príplatkového času</source>
        <translation>Deduct the 2nd break from the bonus time</translation>
    </message>
    <message>
        <source>KPČ</source>
        <translation>WTA</translation>
    </message>
    <message>
        <source>povoliť</source>
        <translation>allow</translation>
    </message>
    <message>
        <source>limit</source>
        <translation>limit</translation>
    </message>
    <message>
        <source>9999:99</source>
        <translation>9999:99</translation>
    </message>
    <message>
        <source>0000:00</source>
        <translation>0000:00</translation>
    </message>
    <message>
        <source>po naplnení limitu</source>
        <translation>when the limit is reached</translation>
    </message>
    <message>
        <source>zrušiť</source>
        <translation>withdraw</translation>
    </message>
    <message>
        <source>Lumera HR</source>
        <translation>Lumera HR</translation>
    </message>
    <message>
        <source>Číslo kalendára:</source>
        <translation>Calendar number:</translation>
    </message>
    <message>
        <source>Číslo kalendára, ktorý sa pri importe zamestnanca spojí s touto skupinou.</source>
        <translation>Number of the calendar that is linked with this group when an employee is imported.</translation>
    </message>
    <message>
        <source>Harmonogram:</source>
        <translation>Schedule:</translation>
    </message>
    <message>
        <source>Kód alebo kódy harmonogramu, podľa ktorých sa zamestnanec importovaný z IFS spáruje s touto skupinou; viac kódov sa oddeľuje čiarkou (napr. "SK1,SK2").</source>
        <translation>Schedule code or codes by which an employee imported from IFS is paired with this group; several codes are separated by commas (e.g. "SK1,SK2").</translation>
    </message>
    <message>
        <source>Zmazať</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation>Closes the window without saving the changes</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation>Saves the changes and closes the window</translation>
    </message>
    <message>
        <source>Skupinu sa nepodarilo načítať z databázy, zmeny nie je možné uložiť.
%1</source>
        <translation>The group could not be loaded from the database, the changes cannot be saved.
%1</translation>
    </message>
    <message>
        <source>IFS</source>
        <translation>IFS</translation>
    </message>
    <message>
        <source>Kód organizačnej jednotky</source>
        <translation>Organisational unit code</translation>
    </message>
    <message>
        <source>Kód organizačnej jednotky pre napárovanie zamestnanca so skupinou pri importe z IFS</source>
        <translation>Organisational unit code for pairing an employee with the group when importing from IFS</translation>
    </message>
    <message>
        <source> - kópia</source>
        <translation> - copy</translation>
    </message>
    <message>
        <source>Nepodarilo sa zapísať údaje do databázy!
%1</source>
        <translation>The data could not be written to the database!
%1</translation>
    </message>
    <message>
        <source>Zmazanie skupiny</source>
        <translation>Delete group</translation>
    </message>
    <message>
        <source>Nieje možné zmazať skupinu ku ktorej sú priradení zamestnanci (%1)!</source>
        <translation>A group with employees assigned to it cannot be deleted (%1)!</translation>
    </message>
    <message>
        <source>Naozaj si prajete zmazať skupinu?
Táto operácia je nevratná!</source>
        <translation>Do you really want to delete the group?
This cannot be undone!</translation>
    </message>
    <message>
        <source>Pri mazaní skupiny sa vyskytla chyba!
Pravdepodobne bola skupina použitá pre výpočet dochádzky.</source>
        <translation>An error occurred while deleting the group!
The group was probably used for the attendance calculation.</translation>
    </message>
    <message>
        <source>Zatvoriť</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Nadčas je kladný rozdiel oproti fondu pracovného času dňa.</source>
        <translation>Overtime is the positive difference against the day&apos;s working-time fund.</translation>
    </message>
    <message>
        <source>Konto Pracovného Času</source>
        <translation>Working-time account</translation>
    </message>
</context>
<context>
    <name>DialogGroupsPlan</name>
    <message>
        <source>Plán priradenia</source>
        <translation>Assignment plan</translation>
    </message>
    <message>
        <source>Od:</source>
        <translation>From:</translation>
    </message>
    <message>
        <source>M / yyyy</source>
        <translation>M / yyyy</translation>
    </message>
    <message>
        <source>Skupina:</source>
        <translation>Group:</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation>Closes the window without saving the changes</translation>
    </message>
    <message>
        <source>Potvrdiť</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation>Saves the changes and closes the window</translation>
    </message>
    <message>
        <source>Upraviť plán</source>
        <translation>Edit plan</translation>
    </message>
    <message>
        <source>Pridať plán</source>
        <translation>Add plan</translation>
    </message>
</context>
<context>
    <name>DialogHoliday</name>
    <message>
        <source>Sviatok</source>
        <translation>Holiday</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>identifikačné číslo sviatku</source>
        <translation>identification number of the holiday</translation>
    </message>
    <message>
        <source>Dátum:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Dátum, na ktorý deň sviatok pripadá</source>
        <translation>Date on which the holiday falls</translation>
    </message>
    <message>
        <source>Názov:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Názov nového sviatku</source>
        <translation>Name of the new holiday</translation>
    </message>
    <message>
        <source>Medzinárodný názov:</source>
        <translation>International name:</translation>
    </message>
    <message>
        <source>Lokálny, interný názov, vyplňte iba v prípade potreby</source>
        <translation>Local, internal name; fill in only if needed</translation>
    </message>
    <message>
        <source>Voľný deň:</source>
        <translation>Day off:</translation>
    </message>
    <message>
        <source>Zaškrtnite, ak počas sviatku nikto nepracuje; ak sa pracuje, nechajte nezaškrtnuté.</source>
        <translation>Check if nobody works on the holiday; if work goes on, leave unchecked.</translation>
    </message>
    <message>
        <source>Región</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Zmazať</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation>Closes the window without saving the changes</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation>Saves the changes and closes the window</translation>
    </message>
    <message>
        <source>Sviatok je už použitý (%1x) vo vypočítanej dochádzke, zmena dátumu sviatku neovplyvní vypočítané dni v dochádzke bez dodatočného prepočtu!

Naozaj si prajete zmeniť dátum sviatku?</source>
        <translation>The holiday is already used (%1x) in the calculated attendance; changing its date does not affect the calculated days of the attendance without a recalculation!

Do you really want to change the date of the holiday?</translation>
    </message>
    <message>
        <source>Nieje možné vytvoriť dva sviatky s rovnakým dátumom vrámci jedného regiónu!</source>
        <translation>Two holidays with the same date cannot be created within one region!</translation>
    </message>
    <message>
        <source>Nieje možné vytvoriť dva sviatky s rovnakým dátumom!</source>
        <translation>Two holidays with the same date cannot be created!</translation>
    </message>
    <message>
        <source>Nepodarilo sa zapísať údaje do databázy!</source>
        <translation>The data could not be written to the database!</translation>
    </message>
    <message>
        <source>Zmazať sviatok</source>
        <translation>Delete holiday</translation>
    </message>
    <message>
        <source>Naozaj si prejete zmazať sviatok '%1'?
Táto operácia je nevratná!</source>
        <translation>Do you really want to delete the holiday '%1'?
This cannot be undone!</translation>
    </message>
    <message>
        <source>Zmazanie sviatku</source>
        <translation>Deleting a holiday</translation>
    </message>
    <message>
        <source>Sviatok bol zmazaný</source>
        <translation>The holiday has been deleted</translation>
    </message>
    <message>
        <source>Sviatok nemôže byť zmazaný, pretože je už použitý</source>
        <translation>The holiday cannot be deleted because it is already in use</translation>
    </message>
    <message>
        <source>Sviatok sa nepodarilo zmazať!</source>
        <translation>The holiday could not be deleted!</translation>
    </message>
</context>
<context>
    <name>DialogImpPeopleLastWarning</name>
    <message>
        <source>Potvrdiť prepísanie existujúcich zamestnancov</source>
        <translation>Confirm overwriting existing employees</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body style="background: white;"&gt;&lt;p style="color:#aa0000; font-size:14px;"&gt;&lt;b&gt;Úpravou zamestnancov s existujúcim ID spôsobíte zmeny v dochádzke! &lt;/b&gt;&lt;/p&gt;&lt;p style="color:#aa0000; font-size:14px;"&gt;Na základe zmien uskutočnených pri existujúcich ID zamestnancov (podfarbených žltou) sa automaticky zmenia údaje v dochádzke! (Napríklad prepísaním mena zamestnanca pri existujúcom ID spôsobíte, že sa toto meno zmení aj spätne do existujúcej dochádzky.)&lt;/p&gt;&lt;p style="color:#aa0000; font-size:14px;"&gt;Pre potvrdenie importu, napíšte &amp;quot;IMPORT&amp;quot;:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body style="background: white;"&gt;&lt;p style="color:#aa0000; font-size:14px;"&gt;&lt;b&gt;Changing employees with an existing ID changes the attendance! &lt;/b&gt;&lt;/p&gt;&lt;p style="color:#aa0000; font-size:14px;"&gt;Changes made to existing employee IDs (highlighted in yellow) automatically change the attendance data! (For example, overwriting an employee's name at an existing ID changes this name retroactively in the existing attendance as well.)&lt;/p&gt;&lt;p style="color:#aa0000; font-size:14px;"&gt;To confirm the import, type &amp;quot;IMPORT&amp;quot;:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Potvrdiť</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin:0 0 8px 0;&quot;&gt;&lt;span style=&quot;font-family:&apos;helvetica neue&apos;, helvetica, arial, sans-serif; font-size:14px; color:#aa0000; background-color:#ffffff;&quot;&gt;Úpravou zamestnancov s existujúcim ID spôsobíte zmeny v dochádzke!&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin:0 0 8px 0;&quot;&gt;&lt;span style=&quot;font-family:&apos;helvetica neue&apos;, helvetica, arial, sans-serif; font-size:14px; color:#aa0000; background-color:#ffffff;&quot;&gt;Na základe zmien uskutočnených pri existujúcich ID zamestnancov (podfarbených žltou) sa automaticky zmenia údaje v dochádzke! (Napríklad prepísaním mena zamestnanca pri existujúcom ID spôsobíte, že sa toto meno zmení aj spätne do existujúcej dochádzky.)&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin:0 0 8px 0;&quot;&gt;&lt;span style=&quot;font-family:&apos;helvetica neue&apos;, helvetica, arial, sans-serif; font-size:14px; color:#aa0000; background-color:#ffffff;&quot;&gt;Pre potvrdenie importu, napíšte &amp;quot;IMPORT&amp;quot;:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin:0 0 8px 0;&quot;&gt;&lt;span style=&quot;font-family:&apos;helvetica neue&apos;, helvetica, arial, sans-serif; font-size:14px; color:#aa0000; background-color:#ffffff;&quot;&gt;Changing employees with an existing ID changes the attendance!&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin:0 0 8px 0;&quot;&gt;&lt;span style=&quot;font-family:&apos;helvetica neue&apos;, helvetica, arial, sans-serif; font-size:14px; color:#aa0000; background-color:#ffffff;&quot;&gt;Changes made to existing employee IDs (highlighted in yellow) automatically change the attendance data! (For example, overwriting an employee&apos;s name at an existing ID changes this name retroactively in the existing attendance as well.)&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin:0 0 8px 0;&quot;&gt;&lt;span style=&quot;font-family:&apos;helvetica neue&apos;, helvetica, arial, sans-serif; font-size:14px; color:#aa0000; background-color:#ffffff;&quot;&gt;To confirm the import, type &amp;quot;IMPORT&amp;quot;:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>DialogImportPeople</name>
    <message>
        <source>add</source>
        <translation>add</translation>
    </message>
    <message>
        <source>Import zamestnancov</source>
        <translation>Employee import</translation>
    </message>
    <message>
        <source>Nové skupiny:</source>
        <translation>New groups:</translation>
    </message>
    <message>
        <source>Nové strediská:</source>
        <translation>New cost centres:</translation>
    </message>
    <message>
        <source>Nové zaradenia:</source>
        <translation>New positions:</translation>
    </message>
    <message>
        <source>Zamestnanci pre import</source>
        <translation>Employees to import</translation>
    </message>
    <message>
        <source>Info:</source>
        <translation>Info:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Úpravy označených zamestnancov</source>
        <translation>Changes to the selected employees</translation>
    </message>
    <message>
        <source>Začiatok pracovného pomeru</source>
        <translation>Start of employment</translation>
    </message>
    <message>
        <source>Nastaviť dátum: </source>
        <translation>Set date: </translation>
    </message>
    <message>
        <source>dd.MM.yyyy</source>
        <translation>dd.MM.yyyy</translation>
    </message>
    <message>
        <source>Potvrdiť</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Koniec pracovného pomeru</source>
        <translation>End of employment</translation>
    </message>
    <message>
        <source>neurčito</source>
        <translation>indefinitely</translation>
    </message>
    <message>
        <source>Nastaviť skupinu</source>
        <translation>Set group</translation>
    </message>
    <message>
        <source>Nastaviť stredisko</source>
        <translation>Set cost centre</translation>
    </message>
    <message>
        <source>Nastaviť zaradenie</source>
        <translation>Set position</translation>
    </message>
    <message>
        <source>Nastaviť typ PP</source>
        <translation>Set employment type</translation>
    </message>
    <message>
        <source>Nastaviť typ Stravnej jednotky</source>
        <translation>Set meal allowance type</translation>
    </message>
    <message>
        <source>Stravné lístky (SL)</source>
        <translation>Meal vouchers (SL)</translation>
    </message>
    <message>
        <source>Finančný príspevok (FP)</source>
        <translation>Cash allowance (FP)</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Importovať</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Označený riadok</source>
        <translation>Selected row</translation>
    </message>
    <message>
        <source>Upravená položka</source>
        <translation>Changed item</translation>
    </message>
    <message>
        <source>Už existujúce ID</source>
        <translation>ID already exists</translation>
    </message>
    <message>
        <source>ID zamestnancov zvýraznené žltou farbou už v zozname zamestnancov existujú! Ak upravíte položky pri existujúcich ID, spôsobí to zmeny v dochádzke. Neprepisujte riadky pri existujúcich zamestnancoch pokiaľ to nie je nevyhnutné!</source>
        <translation>The employee IDs highlighted in yellow already exist in the employee list! Changing items at existing IDs changes the attendance. Do not overwrite the rows of existing employees unless necessary!</translation>
    </message>
    <message>
        <source>Nepodarilo sa vytvoriť: %1</source>
        <translation>Could not be created: %1</translation>
    </message>
    <message>
        <source>Zamestnanci s ID: %1 nie sú vám priradení, ich údaje neboli zmenené.</source>
        <translation>Employees with ID: %1 are not assigned to you, their data were not changed.</translation>
    </message>
    <message>
        <source>Titul</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Meno</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Priezvisko</source>
        <translation>Surname</translation>
    </message>
    <message>
        <source>Titul za</source>
        <translation>Title after</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>ID karty</source>
        <translation>Card ID</translation>
    </message>
    <message>
        <source>Stredisko</source>
        <translation>Cost centre</translation>
    </message>
    <message>
        <source>Zaradenie</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Typ PP</source>
        <translation>Employment type</translation>
    </message>
    <message>
        <source>Zam. Od</source>
        <translation>Empl. from</translation>
    </message>
    <message>
        <source>Zam. Do</source>
        <translation>Empl. to</translation>
    </message>
    <message>
        <source>Telefón</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Heslo</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Typ Stravnej jedn.</source>
        <translation>Meal unit type</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Dvojklikom upravíte jednu bunku, poľami nižšie zmeníte naraz všetky označené riadky.&lt;/p&gt;&lt;p&gt;Kliknutím na hlavičku stĺpca sa riadky preusporiadajú (napr. podľa skupiny alebo strediska).&lt;/p&gt;&lt;p&gt;Riadky označíte so stlačeným Ctrl alebo Shift, všetky naraz cez Ctrl+A alebo ľavý horný roh tabuľky.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Double-click edits a single cell; the boxes below change all selected rows at once.&lt;/p&gt;&lt;p&gt;Clicking a column header re-sorts the rows (for example by group or cost centre).&lt;/p&gt;&lt;p&gt;Select rows with Ctrl or Shift held down, or all of them with Ctrl+A or the top-left corner of the table.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>add</source>
        <translation>add</translation>
    </message>
</context>
<context>
    <name>DialogLogin</name>
    <message>
        <source>Prihlásenie do programu</source>
        <translation>Log in</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Prihlasovacie meno:</source>
        <translation>Login name:</translation>
    </message>
    <message>
        <source>Heslo:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>V prípade že si nepamätáte svoje heslo, použite túto funkciu a systém vám vygeneruje nové</source>
        <translation>If you do not remember your password, use this and the system will generate a new one</translation>
    </message>
    <message>
        <source>Obnoviť zabudnuté heslo?</source>
        <translation>Forgotten password?</translation>
    </message>
    <message>
        <source>Nabudúce prihlásiť automaticky</source>
        <translation>Log in automatically next time</translation>
    </message>
    <message>
        <source>Prihlásiť</source>
        <translation>Log in</translation>
    </message>
    <message>
        <source>Prihlásenie do Tarvo</source>
        <translation>Tarvo login</translation>
    </message>
    <message>
        <source>Nastavte heslo hlavného administrátora</source>
        <translation>Set the main administrator's password</translation>
    </message>
    <message>
        <source>Prihlasovacie údaje sa nepodarilo overiť!</source>
        <translation>The login could not be verified!</translation>
    </message>
    <message>
        <source>Nesprávne prihlasovacie údaje!</source>
        <translation>Wrong login or password!</translation>
    </message>
    <message>
        <source>Administrátor '%1' má blokovaný prístup!</source>
        <translation>Administrator '%1' is blocked!</translation>
    </message>
    <message>
        <source>Hlavný administrátor musí mať nastavené heslo - bez neho sa nie je možné prihlásiť.</source>
        <translation>The main administrator must have a password - without one nobody can log in.</translation>
    </message>
    <message>
        <source>Obnova hesla</source>
        <translation>Password renewal</translation>
    </message>
    <message>
        <source>Prihlasovacie meno (login):</source>
        <translation>Login name:</translation>
    </message>
    <message>
        <source>Ak prihlasovacie meno existuje a má zadanú e-mailovú adresu, nové heslo bolo vygenerované a odoslané na túto adresu.</source>
        <translation>If the login name exists and has an e-mail address, a new password was generated and sent to that address.</translation>
    </message>
</context>
<context>
    <name>DialogMasterGroups</name>
    <message>
        <source>Nadradené skupiny</source>
        <translation>Parent groups</translation>
    </message>
    <message>
        <source>Pridať</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Zmazať</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Upraviť</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Názov:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Pridať nadradenú skupinu</source>
        <translation>Add parent group</translation>
    </message>
    <message>
        <source>Pri vytváraní nadradenej skupiny sa vyskytla chyba!</source>
        <translation>An error occurred while creating the parent group!</translation>
    </message>
    <message>
        <source>Nadradená skupina s rovnakým názvom už existuje!</source>
        <translation>A parent group with the same name already exists!</translation>
    </message>
    <message>
        <source>Názov nadradenej skupiny môže mať najviac %1 znakov!</source>
        <translation>The parent group&apos;s name may have at most %1 characters!</translation>
    </message>
    <message>
        <source>Upraviť nadradenú skupinu</source>
        <translation>Edit parent group</translation>
    </message>
    <message>
        <source>Nadradená skupina nebola upravená!</source>
        <translation>The parent group was not changed!</translation>
    </message>
    <message>
        <source>Zmazať nadradenú skupinu</source>
        <translation>Delete parent group</translation>
    </message>
    <message>
        <source>Naozaj si prajete zmazať nadradenú skupinu?
Táto operácia je nevratná!</source>
        <translation>Do you really want to delete the parent group?
This cannot be undone!</translation>
    </message>
    <message>
        <source>Nadradená skupina nebola zmazaná!</source>
        <translation>The parent group was not deleted!</translation>
    </message>
</context>
<context>
    <name>DialogMonthlyAtten</name>
    <message>
        <source>Mesačný report dochádzky</source>
        <translation>Monthly attendance report</translation>
    </message>
    <message>
        <source>       Filter</source>
        <translation>       Filter</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Predošlý mesiac</source>
        <translation>Previous month</translation>
    </message>
    <message>
        <source>01 / 2016</source>
        <translation>01 / 2016</translation>
    </message>
    <message>
        <source>Ďalší mesiac</source>
        <translation>Next month</translation>
    </message>
    <message>
        <source>Výstupný priečinok a názov súboru</source>
        <translation>Output folder and file name</translation>
    </message>
    <message>
        <source>Automatické generovanie a posielanie e-mailom (modul Scrivo)</source>
        <translation>Automatic generation and sending by e-mail (Scrivo module)</translation>
    </message>
    <message>
        <source>Zostava bude vygenerovaná pre všetkých aktívnych zamestnancov každý deň.</source>
        <translation>The report will be generated for all active employees every day.</translation>
    </message>
    <message>
        <source>povoliť automatické generovanie</source>
        <translation>enable automatic generation</translation>
    </message>
    <message>
        <source>Generovať v čase:</source>
        <translation>Generate at:</translation>
    </message>
    <message>
        <source>Odoslať e-mailom na adresy:</source>
        <translation>Send by e-mail to:</translation>
    </message>
    <message>
        <source>uložiť nastavenia</source>
        <translation>save settings</translation>
    </message>
    <message>
        <source>Naposledy automaticky vygenerované:</source>
        <translation>Last generated automatically:</translation>
    </message>
    <message>
        <source>   Výber ďalších prerušení (okrem: D, L, §, NV, PN, OCR, ktoré sa exportujú vždy)</source>
        <translation>   Further interruptions (besides D, L, §, NV, PN, OCR, which are always exported)</translation>
    </message>
    <message>
        <source>Nepriradené:</source>
        <translation>Not assigned:</translation>
    </message>
    <message>
        <source>Priradené:</source>
        <translation>Assigned:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Dvojklik na prerušenie v tabuľke &amp;quot;Nepriradené&amp;quot; alebo tlačidlo &lt;span style=" font-weight:600;"&gt;&amp;quot;-&amp;gt;&amp;quot;&lt;/span&gt; pridá vybrané prerušenie medzi &amp;quot;Priradené&amp;quot;. Dvojklik alebo tlačidlo &lt;span style=" font-weight:600;"&gt;&amp;quot;&amp;lt;-&amp;quot;&lt;/span&gt; v tabuľke &amp;quot;Priradené&amp;quot; vybrané  prerušenie zmaže.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A double click on an interruption in the table &amp;quot;Not assigned&amp;quot; or the button &lt;span style=" font-weight:600;"&gt;&amp;quot;-&amp;gt;&amp;quot;&lt;/span&gt; adds the chosen interruption to &amp;quot;Assigned&amp;quot;. A double click or the button &lt;span style=" font-weight:600;"&gt;&amp;quot;&amp;lt;-&amp;quot;&lt;/span&gt; in the table &amp;quot;Assigned&amp;quot; removes the chosen  interruption.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Vytvoriť report</source>
        <translation>Create report</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Meno</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Nastavenia automatického generovania reportu sa nepodarilo uložiť!</source>
        <translation>The settings of the automatic report could not be saved!</translation>
    </message>
    <message>
        <source>Nastavenia automatického generovania reportu boli uložené</source>
        <translation>The settings of the automatic report have been saved</translation>
    </message>
    <message>
        <source>Skratka</source>
        <translation>Abbreviation</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Priezvisko a meno</source>
        <translation>Surname and name</translation>
    </message>
    <message>
        <source>Plánovaný mesačný fond</source>
        <translation>Planned monthly fund</translation>
    </message>
    <message>
        <source>Dovolenka</source>
        <translation>Leave</translation>
    </message>
    <message>
        <source>Lekár</source>
        <translation>Doctor</translation>
    </message>
    <message>
        <source>PN</source>
        <translation>PN</translation>
    </message>
    <message>
        <source>Paragraf</source>
        <translation>Paragraph</translation>
    </message>
    <message>
        <source>OČR</source>
        <translation>Family care</translation>
    </message>
    <message>
        <source>NV</source>
        <translation>NV</translation>
    </message>
    <message>
        <source>Nadčas</source>
        <translation>Overtime</translation>
    </message>
    <message>
        <source>Skutočne odpracované hodiny</source>
        <translation>Hours actually worked</translation>
    </message>
    <message>
        <source>Rozdiel</source>
        <translation>Difference</translation>
    </message>
    <message>
        <source>Odpracované hodiny v %</source>
        <translation>Hours worked in %</translation>
    </message>
    <message>
        <source>Navrhnuté prémie</source>
        <translation>Proposed bonus</translation>
    </message>
    <message>
        <source>Výsledné prémie</source>
        <translation>Resulting bonus</translation>
    </message>
    <message>
        <source>Sviatok</source>
        <translation>Holiday</translation>
    </message>
    <message>
        <source>Odpracovaný sviatok</source>
        <translation>Worked holiday</translation>
    </message>
    <message>
        <source>Príplatkový čas</source>
        <translation>Bonus time</translation>
    </message>
    <message>
        <source>Sobota</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>Nedeľa</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>Nočná</source>
        <translation>Night</translation>
    </message>
    <message>
        <source>MesReportDochadzky_%1</source>
        <translation>MonthlyAttendanceReport_%1</translation>
    </message>
</context>
<context>
    <name>DialogMonthlyKPC</name>
    <message>
        <source>Mesačný report KPČ</source>
        <translation>Monthly working-time account report</translation>
    </message>
    <message>
        <source>       Filter</source>
        <translation>       Filter</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Predošlý mesiac</source>
        <translation>Previous month</translation>
    </message>
    <message>
        <source>01 / 2016</source>
        <translation>01 / 2016</translation>
    </message>
    <message>
        <source>Ďalší mesiac</source>
        <translation>Next month</translation>
    </message>
    <message>
        <source>Formát času</source>
        <translation>Time format</translation>
    </message>
    <message>
        <source>text (hh:mm)</source>
        <translation>text (hh:mm)</translation>
    </message>
    <message>
        <source>numericky desatinné (napr. 7.5)</source>
        <translation>decimal number (e.g. 7.5)</translation>
    </message>
    <message>
        <source>Výstupný priečinok a názov súboru</source>
        <translation>Output folder and file name</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Vytvoriť report</source>
        <translation>Create report</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Meno</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>OS.CISLO</source>
        <translation>EMPLOYEE NO</translation>
    </message>
    <message>
        <source>MENO</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>SKUPINA</source>
        <translation>GROUP</translation>
    </message>
    <message>
        <source>PRENOS</source>
        <translation>CARRIED OVER</translation>
    </message>
    <message>
        <source>PLNENIE</source>
        <translation>ADDED</translation>
    </message>
    <message>
        <source>ČERPANIE</source>
        <translation>DRAWN</translation>
    </message>
    <message>
        <source>ROZDIEL</source>
        <translation>DIFFERENCE</translation>
    </message>
    <message>
        <source>STAV V MESIACI</source>
        <translation>BALANCE OF THE MONTH</translation>
    </message>
    <message>
        <source>MesacnyReportKPC_%1</source>
        <translation>MonthlyWorkingTimeAccountReport_%1</translation>
    </message>
</context>
<context>
    <name>DialogMonthlyOvertime</name>
    <message>
        <source>Mesačný report nadčasov</source>
        <translation>Monthly overtime report</translation>
    </message>
    <message>
        <source>       Filter</source>
        <translation>       Filter</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Predošlý mesiac</source>
        <translation>Previous month</translation>
    </message>
    <message>
        <source>01 / 2016</source>
        <translation>01 / 2016</translation>
    </message>
    <message>
        <source>Ďalší mesiac</source>
        <translation>Next month</translation>
    </message>
    <message>
        <source>Formát času</source>
        <translation>Time format</translation>
    </message>
    <message>
        <source>text (hh:mm)</source>
        <translation>text (hh:mm)</translation>
    </message>
    <message>
        <source>numericky desatinné (napr. 7.5)</source>
        <translation>decimal number (e.g. 7.5)</translation>
    </message>
    <message>
        <source>Výstupný priečinok a názov súboru</source>
        <translation>Output folder and file name</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Vytvoriť report</source>
        <translation>Create report</translation>
    </message>
    <message>
        <source>Mesačný report nadčasových hodín</source>
        <translation>Monthly overtime hours report</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Meno</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>OS.CISLO</source>
        <translation>EMPLOYEE NO</translation>
    </message>
    <message>
        <source>MENO</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>SKUPINA</source>
        <translation>GROUP</translation>
    </message>
    <message>
        <source>SALDO (NADCAS)</source>
        <translation>BALANCE (OVERTIME)</translation>
    </message>
    <message>
        <source>PREPL. NADCAS</source>
        <translation>PAID OVERTIME</translation>
    </message>
    <message>
        <source>ZRUSENY NADCAS</source>
        <translation>CANCELLED OVERTIME</translation>
    </message>
    <message>
        <source>MesacnyReportNadcasov_%1</source>
        <translation>MonthlyOvertimeReport_%1</translation>
    </message>
</context>
<context>
    <name>DialogMultipleAddEntrance</name>
    <message>
        <source>Hromadný zápis prístupov</source>
        <translation>Bulk entry of accesses</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Predošlý mesiac</source>
        <translation>Previous month</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Ďalší mesiac</source>
        <translation>Next month</translation>
    </message>
    <message>
        <source>Prerušenie</source>
        <translation>Interruption</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>odchod</source>
        <translation>Departure</translation>
    </message>
    <message>
        <source>príchod</source>
        <translation>Arrival</translation>
    </message>
    <message>
        <source>čas</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>99:99</source>
        <translation>99:99</translation>
    </message>
    <message>
        <source>00:00</source>
        <translation>00:00</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Zavrie okno bez zapísania prerušení</source>
        <translation>Closes the window without writing the interruptions</translation>
    </message>
    <message>
        <source>Zapísať</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>Zapíše prerušenie označeným zamestnancom do označených dní</source>
        <translation>Writes the interruption for the selected employees on the selected days</translation>
    </message>
    <message>
        <source>- všetky -</source>
        <translation>- all -</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Meno</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Naozaj si prajete zapísať prerušenie '%1' označeným zamestancom (%2) v označené dni (%3)?</source>
        <translation>Do you really want to write the interruption '%1' for the selected employees (%2) on the selected days (%3)?</translation>
    </message>
    <message>
        <source>Príprava zápisu do databázy zlyhala!</source>
        <translation>Preparing the database write failed!</translation>
    </message>
    <message>
        <source>Do uzavretých dní sa nezapisuje (%1).</source>
        <translation>Closed days are not written to (%1).</translation>
    </message>
    <message>
        <source>Pri zápise prístupov sa vyskytli chyby (%1)!</source>
        <translation>Errors occurred while writing the accesses (%1)!</translation>
    </message>
    <message>
        <source>Označeným zamestnancom je možné zapisovať prístup %1 len cez žiadanky!</source>
        <translation>The access %1 can be written for the selected employees only through requests!</translation>
    </message>
    <message>
        <source>Zápis prístupov (%1) bol úspešne dokončený</source>
        <translation>Writing the accesses (%1) finished successfully</translation>
    </message>
    <message>
        <source>Zápis prístupov (%1) bol dokončený, avšak nie všetkým zamestnancom.
Nasledovným zamestnancom je možné zapisovať prístup %2 len cez žiadanky: %3</source>
        <translation>Writing the accesses (%1) finished, but not for all employees.
The access %2 can be written for the following employees only through requests: %3</translation>
    </message>
</context>
<context>
    <name>DialogNote</name>
    <message>
        <source>Upraviť poznámku</source>
        <translation>Edit note</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>background: white;</source>
        <translation>background: white;</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation>Closes the window without saving the changes</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation>Saves the changes and closes the window</translation>
    </message>
</context>
<context>
    <name>DialogOvertime</name>
    <message>
        <source>Správa nadčasu</source>
        <translation>Overtime management</translation>
    </message>
    <message>
        <source>Stav</source>
        <translation>State</translation>
    </message>
    <message>
        <source>background: #eaeaea; border: 1px solid gray;</source>
        <translation>background: #eaeaea; border: 1px solid gray;</translation>
    </message>
    <message>
        <source>=</source>
        <translation>=</translation>
    </message>
    <message>
        <source>KPČ</source>
        <translation>WTA</translation>
    </message>
    <message>
        <source>Konto pracovného času</source>
        <translation>Working time account</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Preplatené</source>
        <translation>Paid out</translation>
    </message>
    <message>
        <source>Zrušené</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>Prenesené</source>
        <translation>Carried over</translation>
    </message>
    <message>
        <source>Hodnota sa zapíše do stĺpca saldo</source>
        <translation>The value is written to the balance column</translation>
    </message>
    <message>
        <source>Poznámka k úprave nadčasu:</source>
        <translation>Note on the overtime change:</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation>Closes the window without saving the changes</translation>
    </message>
    <message>
        <source>Potvrdiť</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation>Saves the changes and closes the window</translation>
    </message>
</context>
<context>
    <name>DialogPamSettings</name>
    <message>
        <source>Nastavenia exportu do PaM</source>
        <translation>Settings of the export to payroll</translation>
    </message>
    <message>
        <source>Nastavenia</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Priradení zamestnanci</source>
        <translation>Assigned employees</translation>
    </message>
    <message>
        <source>       Filter</source>
        <translation>       Filter</translation>
    </message>
    <message>
        <source>Skupina:</source>
        <translation>Group:</translation>
    </message>
    <message>
        <source>- všetky -</source>
        <translation>- all -</translation>
    </message>
    <message>
        <source>Nepriradení:</source>
        <translation>Not assigned:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Priradení:</source>
        <translation>Assigned:</translation>
    </message>
    <message>
        <source>Aktívny</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation>Closes the window without saving the changes</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation>Saves the changes and closes the window</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>otvorená</source>
        <translation>open</translation>
    </message>
    <message>
        <source>skontrolovaná</source>
        <translation>checked</translation>
    </message>
    <message>
        <source>schválená</source>
        <translation>approved</translation>
    </message>
    <message>
        <source>zamknutá</source>
        <translation>locked</translation>
    </message>
    <message>
        <source>Priradenie ID prerušení:</source>
        <translation>Assignment of interruption IDs:</translation>
    </message>
    <message>
        <source>Prevodná tabuľka odchýliek:</source>
        <translation>Deviation conversion table:</translation>
    </message>
    <message>
        <source>Priečinok pre Export:</source>
        <translation>Export folder:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Položky, ktoré &lt;span style=" font-weight:600;"&gt;nemajú&lt;/span&gt; priradený kód, nebudú exportované.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Items that have &lt;span style=" font-weight:600;"&gt;no&lt;/span&gt; code assigned are not exported.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Exportovať tiež stravné lístky do súboru "stravne.xls"</source>
        <translation>Also export meal vouchers to the file "stravne.xls"</translation>
    </message>
    <message>
        <source> Export do XLS </source>
        <translation> Export to XLS </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Špecifický export do EXCEL XLS.&lt;/p&gt;&lt;p&gt;Prerušenia bez prideleného kódu (prázdne) budú&lt;span style=" font-weight:600;"&gt; ignorované&lt;/span&gt;. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Specific export to EXCEL XLS.&lt;/p&gt;&lt;p&gt;Interruptions without an assigned code (empty) are&lt;span style=" font-weight:600;"&gt; ignored&lt;/span&gt;. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Povoliť</source>
        <translation>Allow</translation>
    </message>
    <message>
        <source>Povoliť aj  CSV export</source>
        <translation>Also allow CSV export</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Položky, ktoré &lt;span style=" font-weight:600;"&gt;nemajú&lt;/span&gt; priradený žiadny kód, nebudú exportované.&lt;/p&gt;&lt;p&gt;Kód obsahuje 3 položky (var,odmdr,neodr), ktoré sú oddelené čiarkou &amp;quot;,&amp;quot; &lt;span style=" font-weight:600;"&gt;bez medzier&lt;/span&gt;.&lt;/p&gt;&lt;p&gt;Pri nemocenských neprít. je na pozícii kódu &amp;quot;neodr&amp;quot; kód &amp;quot;prndr&amp;quot; - to je však ošetrené v programe, tu sa zadáva ako 3. v poradí.&lt;/p&gt;&lt;p&gt;Potrebné hodnoty týchto kódov sú uvedené v číselníkoch PAM VEMA.&lt;/p&gt;&lt;p&gt;Oddeľovací znak čiarka musí byť aj v prípade, ak sa položka neuvádza, napr. 4,,95 &lt;/p&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Pre neprítomnosti hodnota &amp;quot;var&amp;quot; (podľa číselníka &amp;quot;cvarzad &amp;quot;) : &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;2&lt;/span&gt; - exportuje sa ako celodenná/viacdenná zadaním intervalu dní&lt;/p&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;3&lt;/span&gt; - exportuje sa každý deň zadaním dňa &amp;quot;zac&amp;quot; a uvedením hodín v stĺpci &amp;quot;hodiny&amp;quot;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;4&lt;/span&gt; - špeciálne&lt;span style=" font-weight:600;"&gt; len Dovolenka&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;7&lt;/span&gt; - Nemocenské neprítomnosti&lt;/p&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Odchýlka&lt;/span&gt; (doplnené prerušenie) &lt;span style=" font-weight:600;"&gt;označená kódom 1,X,&lt;/span&gt;  sa bude &lt;span style=" font-weight:600;"&gt;exportovať ako príplatok&lt;/span&gt; (podobne ako nadčas)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Items that have &lt;span style=" font-weight:600;"&gt;no&lt;/span&gt; code assigned are not exported.&lt;/p&gt;&lt;p&gt;The code has 3 items (var,odmdr,neodr) separated by a comma &amp;quot;,&amp;quot; &lt;span style=" font-weight:600;"&gt;without spaces&lt;/span&gt;.&lt;/p&gt;&lt;p&gt;For sickness absences the code &amp;quot;prndr&amp;quot; stands in the place of the code &amp;quot;neodr&amp;quot; - the program handles that; here it is entered as the 3rd item.&lt;/p&gt;&lt;p&gt;The values needed for these codes are listed in the PAM VEMA codebooks.&lt;/p&gt;&lt;p&gt;The separating comma must be there even when an item is not given, e.g. 4,,95 &lt;/p&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;For absences the value &amp;quot;var&amp;quot; (by the codebook &amp;quot;cvarzad&amp;quot;): &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;2&lt;/span&gt; - exported as an all-day/multi-day absence by giving an interval of days&lt;/p&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;3&lt;/span&gt; - exported for every day by giving the day &amp;quot;zac&amp;quot; and the hours in the column &amp;quot;hodiny&amp;quot;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;4&lt;/span&gt; - special,&lt;span style=" font-weight:600;"&gt; Leave only&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;7&lt;/span&gt; - Sickness absences&lt;/p&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;A deviation&lt;/span&gt; (added interruption) &lt;span style=" font-weight:600;"&gt;marked with the code 1,X,&lt;/span&gt; is &lt;span style=" font-weight:600;"&gt;exported as a bonus&lt;/span&gt; (like overtime)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Vlastné prerušenia</source>
        <translation>Custom interruptions</translation>
    </message>
    <message>
        <source>Do zoznamu prerušení je možné doplniť: (Menu: Zoznamy -&gt; Prerušenia -&gt; Pridať prerušenie)</source>
        <translation>The list of interruptions can be extended: (Menu: Lists -&gt; Interruptions -&gt; Add interruption)</translation>
    </message>
    <message>
        <source>Neprítomnosť</source>
        <translation>Absence</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Neospravedlnená Absencia</source>
        <translation>Unexcused absence</translation>
    </message>
    <message>
        <source>Nepracovný úraz</source>
        <translation>Non-work injury</translation>
    </message>
    <message>
        <source>Pracovný úraz</source>
        <translation>Work injury</translation>
    </message>
    <message>
        <source>a ďalšie neprítomnosti s kódom 3,,X - kde "X" je kód podľa číselníka Vema</source>
        <translation>and further absences with the code 3,,X - where "X" is the code from the Vema codebook</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hodnoty sa priradia ako Zaradenie v editácii Zamestnancov.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The values are assigned as the Position when editing Employees.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Východzia hodnota "cicin" :</source>
        <translation>Default value "cicin":</translation>
    </message>
    <message>
        <source>(Ak nie je priradené "Zaradenie")</source>
        <translation>(If no "Position" is assigned)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Položky, ktoré &lt;span style=" font-weight:600;"&gt;nemajú&lt;/span&gt; priradený kód, nebudú exportované.&lt;/p&gt;&lt;p&gt;Pre &lt;span style=" font-weight:600;"&gt;správne hodnoty PN a OČR&lt;/span&gt; je nutné  pri týchto prerušeniach aktivovať voľbu &amp;quot;&lt;span style=" font-weight:600;"&gt;pokračuje cez víkend&lt;/span&gt;&amp;quot; v nastavení prerušenia.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Items that have &lt;span style=" font-weight:600;"&gt;no&lt;/span&gt; code assigned are not exported.&lt;/p&gt;&lt;p&gt;For &lt;span style=" font-weight:600;"&gt;correct values of sick leave and family care&lt;/span&gt; the option &amp;quot;&lt;span style=" font-weight:600;"&gt;continues over the weekend&lt;/span&gt;&amp;quot; must be switched on in the settings of these interruptions.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Úroveň uzamknutia dochádzky</source>
        <translation>Attendance lock level</translation>
    </message>
    <message>
        <source>Alternatívne kódy pre celodenné alebo viacdenné odchýlky:</source>
        <translation>Alternative codes for all-day or multi-day deviations:</translation>
    </message>
    <message>
        <source>Neúplné pracovné dni exportovať v tvare x.5, nie výpočtom (delené fondom). </source>
        <translation>Export incomplete working days as x.5, not as hours divided by the fund. </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ak je zaškrtnuté, bude napr. 2.1 aj 2.9 exportovať ako 2.5&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;When checked, e.g. both 2.1 and 2.9 are exported as 2.5&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Sumarizovať rovnaké časové zložky</source>
        <translation>Sum up the same time components</translation>
    </message>
    <message>
        <source>Alternatívne kódy:</source>
        <translation>Alternative codes:</translation>
    </message>
    <message>
        <source>Alternatívny kód</source>
        <translation>Alternative code</translation>
    </message>
    <message>
        <source>Tarvo - Nastavenie exportu</source>
        <translation>Tarvo - Export settings</translation>
    </message>
    <message>
        <source>Nepodarilo sa načítať tabuľku prerušení!</source>
        <translation>The table of interruptions could not be loaded!</translation>
    </message>
    <message>
        <source>Program beží v núdzovom režime - zmeny nie je možné uložiť.</source>
        <translation>Tarvo runs in emergency mode - changes cannot be saved.</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Meno</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Záporné denné saldo (Absencia)</source>
        <translation>Negative daily balance (absence)</translation>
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
        <source>Nadčas 0-100% (vikendy)</source>
        <translation>Overtime 0-100% (weekends)</translation>
    </message>
    <message>
        <source>Práca vo sviatok</source>
        <translation>Work on a holiday</translation>
    </message>
    <message>
        <source>Práca na II. zmene</source>
        <translation>Work on the 2nd shift</translation>
    </message>
    <message>
        <source>Pohotovosť</source>
        <translation>Standby</translation>
    </message>
    <message>
        <source>Záporné saldo (Absencia)</source>
        <translation>Negative balance (absence)</translation>
    </message>
    <message>
        <source>Nočné - hodiny</source>
        <translation>Night - hours</translation>
    </message>
    <message>
        <source>Nadčasové hodiny</source>
        <translation>Overtime hours</translation>
    </message>
    <message>
        <source>Platené sviatky - hodiny</source>
        <translation>Paid holidays - hours</translation>
    </message>
    <message>
        <source>Odpracované sviatky - hodiny</source>
        <translation>Worked holidays - hours</translation>
    </message>
    <message>
        <source>Príplatky za zmeny - hodiny</source>
        <translation>Shift bonuses - hours</translation>
    </message>
    <message>
        <source>Nadčas 50%</source>
        <translation>Overtime 50%</translation>
    </message>
    <message>
        <source>Sviatok</source>
        <translation>Holiday</translation>
    </message>
    <message>
        <source>Práca na 2. zmene</source>
        <translation>Work on the 2nd shift</translation>
    </message>
    <message>
        <source>Odpracovaný sviatok</source>
        <translation>Worked holiday</translation>
    </message>
    <message>
        <source>Odpracovaný čas</source>
        <translation>Worked time</translation>
    </message>
    <message>
        <source>Stravné lístky</source>
        <translation>Meal vouchers</translation>
    </message>
    <message>
        <source>Náhrada za sviatok</source>
        <translation>Holiday compensation</translation>
    </message>
    <message>
        <source>PN pokračujúca</source>
        <translation>Continuing sick leave</translation>
    </message>
    <message>
        <source>OČR pokračujúca</source>
        <translation>Continuing family care</translation>
    </message>
    <message>
        <source>Absencia</source>
        <translation>Absence</translation>
    </message>
    <message>
        <source>Pohotovosť na prac.</source>
        <translation>Standby at work</translation>
    </message>
    <message>
        <source>Pohotovosť mimo prac.</source>
        <translation>Standby away from work</translation>
    </message>
    <message>
        <source>Mzda za nadčas</source>
        <translation>Overtime pay</translation>
    </message>
    <message>
        <source>Príplatok za nadčas</source>
        <translation>Overtime bonus</translation>
    </message>
    <message>
        <source>Poobednajší príplatok</source>
        <translation>Afternoon bonus</translation>
    </message>
    <message>
        <source>Pracovná pohotovosť (aktívna)</source>
        <translation>Work standby (active)</translation>
    </message>
    <message>
        <source>Nadčas</source>
        <translation>Overtime</translation>
    </message>
    <message>
        <source>Dovolenka</source>
        <translation>Leave</translation>
    </message>
    <message>
        <source>Prekážka na str. pracovníka</source>
        <translation>Impediment to work on the employee's side</translation>
    </message>
    <message>
        <source>Prekážka na str. organizácie</source>
        <translation>Impediment to work on the organisation's side</translation>
    </message>
    <message>
        <source>Náhradné voľno</source>
        <translation>Time off in lieu</translation>
    </message>
    <message>
        <source>Prestoj</source>
        <translation>Downtime</translation>
    </message>
    <message>
        <source>Neplatené voľno s ZP</source>
        <translation>Unpaid leave with health insurance</translation>
    </message>
    <message>
        <source>Neospravedlnená absencia</source>
        <translation>Unexcused absence</translation>
    </message>
    <message>
        <source>Neplatené voľno bez ZP</source>
        <translation>Unpaid leave without health insurance</translation>
    </message>
    <message>
        <source>Nemoc, úraz</source>
        <translation>Illness, injury</translation>
    </message>
    <message>
        <source>OČR</source>
        <translation>Family care</translation>
    </message>
    <message>
        <source>Materská dovolenka</source>
        <translation>Maternity leave</translation>
    </message>
    <message>
        <source>Ďalšia materská dovolenka</source>
        <translation>Further maternity leave</translation>
    </message>
    <message>
        <source>Zvýhodnenie za sobotu 25%</source>
        <translation>Saturday supplement 25%</translation>
    </message>
    <message>
        <source>Zvýhodnenie za nedeľu 50%</source>
        <translation>Sunday supplement 50%</translation>
    </message>
    <message>
        <source>Nočný príplatok 30%</source>
        <translation>Night bonus 30%</translation>
    </message>
    <message>
        <source>Stravenky</source>
        <translation>Meal vouchers</translation>
    </message>
    <message>
        <source>Neakt. pohotovosť - prac.deň</source>
        <translation>Inactive standby - working day</translation>
    </message>
    <message>
        <source>Neakt. pohotovosť - neprac.deň</source>
        <translation>Inactive standby - non-working day</translation>
    </message>
    <message>
        <source>Dovolenka dni od-do</source>
        <translation>Leave days from-to</translation>
    </message>
    <message>
        <source>Lekár dni od-do</source>
        <translation>Doctor days from-to</translation>
    </message>
    <message>
        <source>Lekár doprovod dni od-do</source>
        <translation>Accompanying to the doctor days from-to</translation>
    </message>
    <message>
        <source>Náhradné voľno nepl. dni od-do</source>
        <translation>Unpaid time off in lieu days from-to</translation>
    </message>
    <message>
        <source>PN 50%</source>
        <translation>Sick leave 50%</translation>
    </message>
    <message>
        <source>OČR nad 10 dní</source>
        <translation>Family care over 10 days</translation>
    </message>
    <message>
        <source>Taloma kód</source>
        <translation>Taloma code</translation>
    </message>
    <message>
        <source>Nastavenie exportu  Taloma zlyhalo!</source>
        <translation>Setting up the Taloma export failed!</translation>
    </message>
    <message>
        <source>Tessal kód</source>
        <translation>Tessal code</translation>
    </message>
    <message>
        <source>Nastavenie exportu Tessal zlyhalo!</source>
        <translation>Setting up the Tessal export failed!</translation>
    </message>
    <message>
        <source>PARVI kód</source>
        <translation>PARVI code</translation>
    </message>
    <message>
        <source>Nastavenie exportu PARVI zlyhalo!</source>
        <translation>Setting up the PARVI export failed!</translation>
    </message>
    <message>
        <source>HOUR Human kód</source>
        <translation>HOUR Human code</translation>
    </message>
    <message>
        <source>Nastavenie exportu HOUR zlyhalo!</source>
        <translation>Setting up the HOUR export failed!</translation>
    </message>
    <message>
        <source>KLEMTA kód</source>
        <translation>KLEMTA code</translation>
    </message>
    <message>
        <source>Nastavenie exportu KLEMTA zlyhalo!</source>
        <translation>Setting up the KLEMTA export failed!</translation>
    </message>
    <message>
        <source>Krotel kód</source>
        <translation>Krotel code</translation>
    </message>
    <message>
        <source>Nastavenie exportu Krotel zlyhalo!</source>
        <translation>Setting up the Krotel export failed!</translation>
    </message>
    <message>
        <source>Money kód</source>
        <translation>Money code</translation>
    </message>
    <message>
        <source>Nastavenie exportu Money zlyhalo!</source>
        <translation>Setting up the Money export failed!</translation>
    </message>
    <message>
        <source>VEMA: var,odmdr,neodr kód</source>
        <translation>VEMA: var,odmdr,neodr code</translation>
    </message>
    <message>
        <source>Nastavenie exportu Vema zlyhalo!</source>
        <translation>Setting up the Vema export failed!</translation>
    </message>
    <message>
        <source>ABRA kód</source>
        <translation>ABRA code</translation>
    </message>
    <message>
        <source>Nastavenie exportu Abra zlyhalo!</source>
        <translation>Setting up the Abra export failed!</translation>
    </message>
    <message>
        <source>CORA GEO kód</source>
        <translation>CORA GEO code</translation>
    </message>
    <message>
        <source>Nastavenie exportu Cora zlyhalo!</source>
        <translation>Setting up the Cora export failed!</translation>
    </message>
    <message>
        <source>ZUDIV Software kód</source>
        <translation>ZUDIV Software code</translation>
    </message>
    <message>
        <source>Nastavenie exportu ZUDIV Software  zlyhalo!</source>
        <translation>Setting up the ZUDIV Software export failed!</translation>
    </message>
    <message>
        <source>KETLO Software kód</source>
        <translation>KETLO Software code</translation>
    </message>
    <message>
        <source>Nastavenie exportu KETLO Software zlyhalo!</source>
        <translation>Setting up the KETLO Software export failed!</translation>
    </message>
    <message>
        <source>KODAS-KIS kód</source>
        <translation>KODAS-KIS code</translation>
    </message>
    <message>
        <source>Nastavenie exportu KODAS-KIS  zlyhalo!</source>
        <translation>Setting up the KODAS-KIS export failed!</translation>
    </message>
    <message>
        <source>Varnel kód</source>
        <translation>Varnel code</translation>
    </message>
    <message>
        <source>Nastavenie exportu Varnel  zlyhalo!</source>
        <translation>Setting up the Varnel export failed!</translation>
    </message>
    <message>
        <source>REROZ kód</source>
        <translation>REROZ code</translation>
    </message>
    <message>
        <source>Nastavenie exportu REROZ  zlyhalo!</source>
        <translation>Setting up the REROZ export failed!</translation>
    </message>
    <message>
        <source>Nastavenie exportu txt sumár  zlyhalo!</source>
        <translation>Setting up the txt summary export failed!</translation>
    </message>
    <message>
        <source>OPTIMALsoft kód</source>
        <translation>OPTIMALsoft code</translation>
    </message>
    <message>
        <source>Nastavenie exportu OPTIMALsoft zlyhalo!</source>
        <translation>Setting up the OPTIMALsoft export failed!</translation>
    </message>
    <message>
        <source>SAP kód</source>
        <translation>SAP code</translation>
    </message>
    <message>
        <source>Nastavenie exportu SAP zlyhalo!</source>
        <translation>Setting up the SAP export failed!</translation>
    </message>
    <message>
        <source>OPTIMALsoft kód 2</source>
        <translation>OPTIMALsoft code 2</translation>
    </message>
    <message>
        <source>Nastavenie exportu OPTIMALsoft2 zlyhalo!</source>
        <translation>Setting up the OPTIMALsoft2 export failed!</translation>
    </message>
    <message>
        <source>OPTIMALsoft kód 3</source>
        <translation>OPTIMALsoft code 3</translation>
    </message>
    <message>
        <source>Nastavenie exportu OPTIMALsoft3 zlyhalo!</source>
        <translation>Setting up the OPTIMALsoft3 export failed!</translation>
    </message>
    <message>
        <source>Lumera kód</source>
        <translation>Lumera code</translation>
    </message>
    <message>
        <source>Nastavenie exportu Lumera zlyhalo!</source>
        <translation>Setting up the Lumera export failed!</translation>
    </message>
    <message>
        <source>VOZOR kód</source>
        <translation>VOZOR code</translation>
    </message>
    <message>
        <source>Nastavenie exportu VOZOR zlyhalo!</source>
        <translation>Setting up the VOZOR export failed!</translation>
    </message>
    <message>
        <source>ULVET kód</source>
        <translation>ULVET code</translation>
    </message>
    <message>
        <source>Nastavenie exportu ULVET zlyhalo!</source>
        <translation>Setting up the ULVET export failed!</translation>
    </message>
    <message>
        <source>PROLMY kód</source>
        <translation>PROLMY code</translation>
    </message>
    <message>
        <source>Nastavenie exportu PROLMY zlyhalo!</source>
        <translation>Setting up the PROLMY export failed!</translation>
    </message>
    <message>
        <source>SPIN kód</source>
        <translation>SPIN code</translation>
    </message>
    <message>
        <source>Nastavenie exportu SPIN zlyhalo!</source>
        <translation>Setting up the SPIN export failed!</translation>
    </message>
    <message>
        <source>ID prísl. prerušenia</source>
        <translation>ID of the related interruption</translation>
    </message>
    <message>
        <source>Nastavenie exportu PERM3 zlyhalo!</source>
        <translation>Setting up the PERM3 export failed!</translation>
    </message>
    <message>
        <source>VESSLA kód</source>
        <translation>VESSLA code</translation>
    </message>
    <message>
        <source>Nastavenie exportu  VESSLA zlyhalo!</source>
        <translation>Setting up the VESSLA export failed!</translation>
    </message>
    <message>
        <source>ELALL kód</source>
        <translation>ELALL code</translation>
    </message>
    <message>
        <source>Nastavenie exportu  ELALL zlyhalo!</source>
        <translation>Setting up the ELALL export failed!</translation>
    </message>
    <message>
        <source>DATACENTRUM kód</source>
        <translation>DATACENTRUM code</translation>
    </message>
    <message>
        <source>Nastavenie exportu  DATACENTRUM zlyhalo!</source>
        <translation>Setting up the DATACENTRUM export failed!</translation>
    </message>
    <message>
        <source>NUGGET kód</source>
        <translation>NUGGET code</translation>
    </message>
    <message>
        <source>Nastavenie exportu  NUGGET zlyhalo!</source>
        <translation>Setting up the NUGGET export failed!</translation>
    </message>
    <message>
        <source>KLEMTA W kód</source>
        <translation>KLEMTA W code</translation>
    </message>
    <message>
        <source>Nastavenie exportu  KLEMTA W zlyhalo!</source>
        <translation>Setting up the KLEMTA W export failed!</translation>
    </message>
    <message>
        <source>IFS kód</source>
        <translation>IFS code</translation>
    </message>
    <message>
        <source>Nastavenie exportu  IFS zlyhalo!</source>
        <translation>Setting up the IFS export failed!</translation>
    </message>
    <message>
        <source>Sotrak kód</source>
        <translation>Sotrak code</translation>
    </message>
    <message>
        <source>Nastavenie exportu  Sotrak zlyhalo!</source>
        <translation>Setting up the Sotrak export failed!</translation>
    </message>
    <message>
        <source>QI kód</source>
        <translation>QI code</translation>
    </message>
    <message>
        <source>Nastavenie exportu  QI zlyhalo!</source>
        <translation>Setting up the QI export failed!</translation>
    </message>
</context>
<context>
    <name>DialogPamSettingsNew</name>
    <message>
        <source>Nastavenia exportu do PaM</source>
        <translation>Settings of the export to payroll</translation>
    </message>
    <message>
        <source>Hlavné nastavenia</source>
        <translation>Main settings</translation>
    </message>
    <message>
        <source>Aktívny</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Názov:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Zadajte názov exportu (zobrazovať sa bude len v tabuľke definovaných exportov)</source>
        <translation>Enter the name of the export (shown only in the table of defined exports)</translation>
    </message>
    <message>
        <source>Priečinok pre Export:</source>
        <translation>Export folder:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Prevodné tabuľky odchýliek:</source>
        <translation>Deviation conversion tables:</translation>
    </message>
    <message>
        <source>Vypočítané časové úseky na základe prerušení</source>
        <translation>Periods calculated from interruptions</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Položky, ktoré &lt;span style=" font-weight:600;"&gt;nemajú&lt;/span&gt; priradený kód, nebudú exportované.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Items that have &lt;span style=" font-weight:600;"&gt;no&lt;/span&gt; code assigned are not exported.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Uživateľské poznámky k nastaveniam:</source>
        <translation>User notes on the settings:</translation>
    </message>
    <message>
        <source>Špeciálne nastavenia</source>
        <translation>Special settings</translation>
    </message>
    <message>
        <source>Priradení zamestnanci</source>
        <translation>Assigned employees</translation>
    </message>
    <message>
        <source>Exportovať všetkých zamestnancov</source>
        <translation>Export all employees</translation>
    </message>
    <message>
        <source>všetci zamestnanci</source>
        <translation>all employees</translation>
    </message>
    <message>
        <source>Exportovaní budú automaticky všetci zamestnanci, ktorí splnia podmienky pre export</source>
        <translation>All employees who meet the conditions for the export are exported automatically</translation>
    </message>
    <message>
        <source>       Filter</source>
        <translation>       Filter</translation>
    </message>
    <message>
        <source>Skupina:</source>
        <translation>Group:</translation>
    </message>
    <message>
        <source>- všetky -</source>
        <translation>- all -</translation>
    </message>
    <message>
        <source>Zaradenie:</source>
        <translation>Position:</translation>
    </message>
    <message>
        <source>Nepriradení:</source>
        <translation>Not assigned:</translation>
    </message>
    <message>
        <source>Priradení:</source>
        <translation>Assigned:</translation>
    </message>
    <message>
        <source>Zmazať</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vráti pôvodné, tzv. &amp;quot;továrenské&amp;quot; nastavenia pluginu.&lt;/p&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Pozor, niektoré priradené kódy položiek nemusia byť aktuálne,&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;všetky užívateľské zmeny v nastavení sa zmažú!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Restores the original, so-called &amp;quot;factory&amp;quot; settings of the plug-in.&lt;/p&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Careful, some assigned item codes may not be up to date,&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;all user changes to the settings will be deleted!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Obnoviť pôvodné nastavenia</source>
        <translation>Restore the original settings</translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation>Closes the window without saving the changes</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation>Saves the changes and closes the window</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Toto pole vám slúži na</source>
        <translation>This field is for</translation>
    </message>
    <message>
        <source>zapísanie poznámok o nastaveniach, napríklad dôvod zmeny kódu a podobne.</source>
        <translation>writing notes about the settings, for example the reason for changing a code and the like.</translation>
    </message>
    <message>
        <source>Upraviť nastavenia exportu do PaM</source>
        <translation>Edit the settings of the export to payroll</translation>
    </message>
    <message>
        <source>Pridať nastavenia exportu do PaM</source>
        <translation>Add settings of an export to payroll</translation>
    </message>
    <message>
        <source>%1 kód</source>
        <translation>%1 code</translation>
    </message>
    <message>
        <source>Tarvo - Nastavenie exportu</source>
        <translation>Tarvo - Export settings</translation>
    </message>
    <message>
        <source>Nepodarilo sa načítať tabuľku prerušení!</source>
        <translation>The table of interruptions could not be loaded!</translation>
    </message>
    <message>
        <source>Vyberte adresár pre export</source>
        <translation>Choose the folder for the export</translation>
    </message>
    <message>
        <source>Zmazaním nenávratne stratíte nastavenia exportu, ak chcete export dočasne prestať používať, stačí ho deaktivovať.
Naozaj si prajete nenávratne zmazať nastavenia exportu?</source>
        <translation>Deleting loses the export settings for good; if you want to stop using the export for a while, it is enough to deactivate it.
Do you really want to delete the export settings for good?</translation>
    </message>
    <message>
        <source>Zmazaním nenávratne stratíte nastavenia exportu, naozaj si prajete nastavenia zmazať?</source>
        <translation>Deleting loses the export settings for good; do you really want to delete the settings?</translation>
    </message>
    <message>
        <source>Vráti všetky pôvodné (výrobné) nastavenia exportu. Pozor, niektoré predvolené priradené kódy položiek potom nemusia byť aktuálne,všetky užívateľské zmeny v nastavení sa zmažú! 

Naozaj si prajete nenávratne zmazať užívateľské nastavenia exportu a obnoviť pôvodné nastavenia?</source>
        <translation>Restores all the original (factory) settings of the export. Careful, some default assigned item codes may then not be up to date, all user changes to the settings will be deleted! 

Do you really want to delete the user settings of the export for good and restore the original settings?</translation>
    </message>
    <message>
        <source>Pôvodné nastavenia budú obnovené po znovu-otvorení (</source>
        <translation>The original settings will be restored after reopening (</translation>
    </message>
</context>
<context>
    <name>DialogPass</name>
    <message>
        <source>Zmena hesla</source>
        <translation>Change password</translation>
    </message>
    <message>
        <source>Staré heslo:</source>
        <translation>Old password:</translation>
    </message>
    <message>
        <source>V prípade že nemáte momentálne heslo nastavené, nechajte túto kolonku prázdnu.</source>
        <translation>If you have no password at the moment, leave this field empty.</translation>
    </message>
    <message>
        <source>Napíšte súčasné heslo</source>
        <translation>Type your current password</translation>
    </message>
    <message>
        <source>napíšte súčastné heslo</source>
        <translation>current password</translation>
    </message>
    <message>
        <source>Nové heslo:</source>
        <translation>New password:</translation>
    </message>
    <message>
        <source>Napíšte nové heslo</source>
        <translation>Type the new password</translation>
    </message>
    <message>
        <source>napíšte nové heslo</source>
        <translation>new password</translation>
    </message>
    <message>
        <source>Pre potvrdenie nového hesla ho znova napíšte</source>
        <translation>Type the new password again to confirm it</translation>
    </message>
    <message>
        <source>zopakujte nové heslo</source>
        <translation>repeat the new password</translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation>Closes the window without saving the changes</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation>Saves the changes and closes the window</translation>
    </message>
    <message>
        <source>Potvrdiť</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Tarvo - zmena hesla</source>
        <translation>Tarvo - change password</translation>
    </message>
    <message>
        <source>Heslo bolo zmenené</source>
        <translation>The password was changed</translation>
    </message>
    <message>
        <source>Heslo sa nepodarilo zmeniť!
(Pravdepodobne zle zadané staré heslo)</source>
        <translation>The password could not be changed!
(Probably a wrong old password)</translation>
    </message>
</context>
<context>
    <name>DialogPeopleFilter</name>
    <message>
        <source>Vybrať zamestnanca</source>
        <translation>Choose employee</translation>
    </message>
    <message>
        <source>       Filter</source>
        <translation>       Filter</translation>
    </message>
    <message>
        <source>Hľadať: ID / meno a priezvisko</source>
        <translation>Search: ID / name and surname</translation>
    </message>
    <message>
        <source>Hľadať: ID / meno a priezvisko / skupina / karta</source>
        <translation>Search: ID / name and surname / group / card</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation>Closes the window without saving the changes</translation>
    </message>
    <message>
        <source>Potvrdiť</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation>Saves the changes and closes the window</translation>
    </message>
    <message>
        <source>Meno</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>pamId</source>
        <translation>pamId</translation>
    </message>
</context>
<context>
    <name>DialogPlanExpSetting</name>
    <message>
        <source>Nastavenie exportu plánovania</source>
        <translation>Planning export settings</translation>
    </message>
    <message>
        <source>Výber stĺpcov</source>
        <translation>Column selection</translation>
    </message>
    <message>
        <source>Zamestnanec</source>
        <translation>Employee</translation>
    </message>
    <message>
        <source>Stredisko</source>
        <translation>Cost centre</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Typ PP</source>
        <translation>Employment type</translation>
    </message>
    <message>
        <source>Typ pracovného pomeru</source>
        <translation>Employment type</translation>
    </message>
    <message>
        <source>Referenčný fond</source>
        <translation>Reference fund</translation>
    </message>
    <message>
        <source>Fond</source>
        <translation>Fund</translation>
    </message>
    <message>
        <source>Plán</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Rozdiel</source>
        <translation>Difference</translation>
    </message>
    <message>
        <source>Zaradenie</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Tel. číslo</source>
        <translation>Phone no.</translation>
    </message>
    <message>
        <source>dni mesiaca</source>
        <translation>days of the month</translation>
    </message>
    <message>
        <source>Exportovať do</source>
        <translation>Export to</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Exportovať plánovanie do súboru XLS</source>
        <translation>Export the planning to an XLS file</translation>
    </message>
    <message>
        <source>XLS (*.xls);;Všetky súbory (*)</source>
        <translation>XLS (*.xls);;All files (*)</translation>
    </message>
</context>
<context>
    <name>DialogPrerus</name>
    <message>
        <source>Prerušenie</source>
        <translation>Interruption</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Názov:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Skratka:</source>
        <translation>Abbreviation:</translation>
    </message>
    <message>
        <source>Štart:</source>
        <translation>Start:</translation>
    </message>
    <message>
        <source>text začiatku časového úseku</source>
        <translation>text of the start of the period</translation>
    </message>
    <message>
        <source>príchod</source>
        <translation>arrival</translation>
    </message>
    <message>
        <source>Stop:</source>
        <translation>Stop:</translation>
    </message>
    <message>
        <source>text konca časového úseku</source>
        <translation>text of the end of the period</translation>
    </message>
    <message>
        <source>odchod</source>
        <translation>departure</translation>
    </message>
    <message>
        <source>Farba:</source>
        <translation>Colour:</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Farba prerušenia v grafe detailu dňa, zobrazená v hexadecimálnom tvare.</source>
        <translation>Colour of the interruption in the day detail chart, shown in hexadecimal form.</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Váha (poradie v zozname):</source>
        <translation>Weight (order in the list):</translation>
    </message>
    <message>
        <source>Poradie prerušení v zozname terminálu: najzápornejšia hodnota prvá, najvyššia kladná posledná.</source>
        <translation>Order of the interruptions in the terminal list: the most negative value first, the highest positive last.</translation>
    </message>
    <message>
        <source>Celodenné prerušenie trvá:</source>
        <translation>An all-day interruption lasts:</translation>
    </message>
    <message>
        <source>podľa pracovného fondu (denný / referenčný)</source>
        <translation>by the working fund (daily / reference)</translation>
    </message>
    <message>
        <source>podľa pracovnej doby</source>
        <translation>by the working hours</translation>
    </message>
    <message>
        <source>podľla denného fondu (ignorovať referenčný)</source>
        <translation>by the daily fund (ignore the reference fund)</translation>
    </message>
    <message>
        <source>Automatický príchod:</source>
        <translation>Automatic arrival:</translation>
    </message>
    <message>
        <source>nepočítať automaticky</source>
        <translation>do not count automatically</translation>
    </message>
    <message>
        <source>do začiatku pracovnej doby</source>
        <translation>up to the start of working hours</translation>
    </message>
    <message>
        <source>Automatický odchod:</source>
        <translation>Automatic departure:</translation>
    </message>
    <message>
        <source>do konca pracovnej doby</source>
        <translation>up to the end of working hours</translation>
    </message>
    <message>
        <source>aby sedelo saldo</source>
        <translation>so that the balance fits</translation>
    </message>
    <message>
        <source>Zaokrúhlenie trvania:</source>
        <translation>Rounding of the duration:</translation>
    </message>
    <message>
        <source>bez zaokrúhľovania</source>
        <translation>no rounding</translation>
    </message>
    <message>
        <source>minúta</source>
        <translation>minute</translation>
    </message>
    <message>
        <source>5 minút</source>
        <translation>5 minutes</translation>
    </message>
    <message>
        <source>15 minút</source>
        <translation>15 minutes</translation>
    </message>
    <message>
        <source>30 minút</source>
        <translation>30 minutes</translation>
    </message>
    <message>
        <source>hodina</source>
        <translation>hour</translation>
    </message>
    <message>
        <source>Limit dĺžky za deň:</source>
        <translation>Length limit per day:</translation>
    </message>
    <message>
        <source>H:mm</source>
        <translation>H:mm</translation>
    </message>
    <message>
        <source>Ak dĺžka časových úsekov typu (sumárne za deň) prekročí limit, deň bude označený na kontrolu. Nulová hodnota znamená bez limitu.</source>
        <translation>If the length of the periods of this type (summed per day) exceeds the limit, the day is marked for checking. Zero means no limit.</translation>
    </message>
    <message>
        <source>Terminály:</source>
        <translation>Terminals:</translation>
    </message>
    <message>
        <source>background: transparent;</source>
        <translation>background: transparent;</translation>
    </message>
    <message>
        <source>Dodatočné spracovanie prerušenia</source>
        <translation>Post-processing of the interruption</translation>
    </message>
    <message>
        <source>Atribúty:</source>
        <translation>Attributes:</translation>
    </message>
    <message>
        <source>ako práca</source>
        <translation>as work</translation>
    </message>
    <message>
        <source>Prerušenie sa správa presne ako práca.</source>
        <translation>The interruption behaves exactly like work.</translation>
    </message>
    <message>
        <source>počítať do pracovného času</source>
        <translation>count into working time</translation>
    </message>
    <message>
        <source>Všetky hodiny ohraničené týmto prerušením sa počítajú do pracovného času (práca, služobná cesta); nezaškrtnuté sa nepočítajú (obed, dovolenka, lekár).</source>
        <translation>All hours bounded by this interruption are counted into working time (work, business trip); unchecked they are not counted (lunch, leave, doctor).</translation>
    </message>
    <message>
        <source>nárok na obed</source>
        <translation>entitled to lunch</translation>
    </message>
    <message>
        <source>Počas prerušenia má zamestnanec nárok na obed.</source>
        <translation>During the interruption the employee is entitled to lunch.</translation>
    </message>
    <message>
        <source>nárok na stravné</source>
        <translation>entitled to meal allowance</translation>
    </message>
    <message>
        <source>Počas prerušenia má zamestnanec nárok na stravné podľa podrobných nastavení skupiny a nastavenia stravného v zmene.</source>
        <translation>During the interruption the employee is entitled to a meal allowance according to the detailed group settings and the meal allowance setting of the shift.</translation>
    </message>
    <message>
        <source>ignorovať nastavenie stravného v zmene</source>
        <translation>ignore the meal allowance setting of the shift</translation>
    </message>
    <message>
        <source>Nastavenie stravného v zmene sa ignoruje: nárok vznikne aj tam, kde ho zmena nepovoľuje.</source>
        <translation>The meal allowance setting of the shift is ignored: the entitlement arises even where the shift does not allow it.</translation>
    </message>
    <message>
        <source>pokračuje cez víkend</source>
        <translation>continues over the weekend</translation>
    </message>
    <message>
        <source>Prerušenie pokračuje aj cez víkend.</source>
        <translation>The interruption also continues over the weekend.</translation>
    </message>
    <message>
        <source>nahrádza saldo</source>
        <translation>replaces the balance</translation>
    </message>
    <message>
        <source>Zamestnanec nepracuje, ale hodiny sa nepočítajú ako chýbajúce, takže nevznikne záporné saldo (dovolenka, lekár).</source>
        <translation>The employee does not work, but the hours are not counted as missing, so no negative balance arises (leave, doctor).</translation>
    </message>
    <message>
        <source>flexibilný čas</source>
        <translation>flexible time</translation>
    </message>
    <message>
        <source>prítomný na pracovisku</source>
        <translation>present at the workplace</translation>
    </message>
    <message>
        <source>Počas prerušenia je zamestnanec vedený ako prítomný na pracovisku</source>
        <translation>During the interruption the employee is recorded as present at the workplace</translation>
    </message>
    <message>
        <source>ignorovať v dochádzke</source>
        <translation>ignore in attendance</translation>
    </message>
    <message>
        <source>Prerušenie sa používa len na evidovanie prístupov, ostatné atribúty sa ignorujú</source>
        <translation>The interruption is used only for recording accesses; the other attributes are ignored</translation>
    </message>
    <message>
        <source>ignorovať prítomnosť</source>
        <translation>ignore presence</translation>
    </message>
    <message>
        <source>Ak je atribút aktívny, tak toto prerušenie bude ignorované v zozname prítomných zamestnancov</source>
        <translation>When the attribute is active, this interruption is ignored in the list of present employees</translation>
    </message>
    <message>
        <source>povolené v žiadankách</source>
        <translation>allowed in requests</translation>
    </message>
    <message>
        <source>Prerušenie si zamestnanci môžu žiadať v žiadankách.</source>
        <translation>Employees can ask for the interruption in requests.</translation>
    </message>
    <message>
        <source>typ:</source>
        <translation>type:</translation>
    </message>
    <message>
        <source>prerušenie (zapísanie do dochádzky)</source>
        <translation>interruption (entered into the attendance)</translation>
    </message>
    <message>
        <source>informovanie o neprítomnosti</source>
        <translation>notice of absence</translation>
    </message>
    <message>
        <source>dĺžka:</source>
        <translation>length:</translation>
    </message>
    <message>
        <source>celý deň</source>
        <translation>whole day</translation>
    </message>
    <message>
        <source>pol dňa</source>
        <translation>half a day</translation>
    </message>
    <message>
        <source>časový rozsah (od HH:MM do HH:MM)</source>
        <translation>time range (from HH:MM to HH:MM)</translation>
    </message>
    <message>
        <source>neuznať v pohyblivom čase</source>
        <translation>do not approve in flexible time</translation>
    </message>
    <message>
        <source>Ak je atribút aktívny, tak bude neuznaný časový úsek prerušenia počas pohyblivej pracovnej doby (uzná sa iba v prípade pevnej pracovnej doby)</source>
        <translation>When the attribute is active, the period of the interruption during flexible working hours is not approved (it is approved only during fixed working hours)</translation>
    </message>
    <message>
        <source>pokračuje v nasledujúcich dňoch</source>
        <translation>continues on the following days</translation>
    </message>
    <message>
        <source>Ak zamestnanec nezaznamená koniec prerušenia, pokračuje v nasledujúcich pracovných dňoch (lekár, PN, dovolenka, služobná cesta); nezaškrtnuté, nedokončený deň zostane označený na kontrolu. Pokračovanie potrebuje aj automatický odchod „aby sedelo saldo“ alebo „do konca pracovnej doby“.</source>
        <translation>If the employee does not record the end of the interruption, it continues on the following working days (doctor, sick leave, leave, business trip); unchecked, the unfinished day stays marked for checking. Continuing also needs the automatic departure “so that the balance fits” or “up to the end of working hours”.</translation>
    </message>
    <message>
        <source>nepokračovať pri neskorom príchode do:</source>
        <translation>do not continue on a late arrival up to:</translation>
    </message>
    <message>
        <source>Prerušenie nebude pokračovať nasledujúci deň, ak je meškanie oproti pevnej pracovnej dobe do nastaveného počtu minút</source>
        <translation>The interruption does not continue the next day if the delay against the fixed working hours is within the set number of minutes</translation>
    </message>
    <message>
        <source>min.</source>
        <translation>min.</translation>
    </message>
    <message>
        <source>Zamknuté</source>
        <translation>Locked</translation>
    </message>
    <message>
        <source>Základné prerušenie: jeho atribúty silne ovplyvňujú výpočet dochádzky.</source>
        <translation>Basic interruption: its attributes strongly affect the attendance calculation.</translation>
    </message>
    <message>
        <source>Zmazať</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation>Closes the window without saving the changes</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation>Saves the changes and closes the window</translation>
    </message>
    <message>
        <source>Upraviť prerušenie</source>
        <translation>Edit interruption</translation>
    </message>
    <message>
        <source>Prerušenie sa nepodarilo načítať z databázy!</source>
        <translation>The interruption could not be loaded from the database!</translation>
    </message>
    <message>
        <source> - kópia</source>
        <translation> - copy</translation>
    </message>
    <message>
        <source>Prerušenie nie je možné pridať - rovnaké prerušenie už existuje!
(ID, aj skratka musia byť jedinečné)</source>
        <translation>The interruption cannot be added - the same interruption already exists!
(both the ID and the abbreviation must be unique)</translation>
    </message>
    <message>
        <source>ID prerušenia musí byť číslo od 1 do 999.</source>
        <translation>The interruption ID must be a number from 1 to 999.</translation>
    </message>
    <message>
        <source>Nepodarilo sa zapísať údaje do databázy!</source>
        <translation>The data could not be written to the database!</translation>
    </message>
    <message>
        <source>Zmazanie prerušenia</source>
        <translation>Deleting an interruption</translation>
    </message>
    <message>
        <source>Prerušenie bolo zmazané</source>
        <translation>The interruption has been deleted</translation>
    </message>
    <message>
        <source>Prerušenie nemôže byť zmazané, pretože je už použité</source>
        <translation>The interruption cannot be deleted because it is already in use</translation>
    </message>
    <message>
        <source>Prerušenie nemôže byť zmazané, pretože sa naň odkazujú žiadanky, fondy alebo pravidlá dodatočného spracovania.</source>
        <translation>The interruption cannot be deleted because requests, funds or post-processing rules refer to it.</translation>
    </message>
    <message>
        <source>Vybrať farbu</source>
        <translation>Choose colour</translation>
    </message>
    <message>
        <source>Dodatočné spracovanie prerušenia [%1]</source>
        <translation>Post-processing of the interruption [%1]</translation>
    </message>
</context>
<context>
    <name>DialogReadPP</name>
    <message>
        <source>Dodatočné spracovanie prerušení</source>
        <translation>Post-processing of interruptions</translation>
    </message>
    <message>
        <source>Názov: </source>
        <translation>Name: </translation>
    </message>
    <message>
        <source>Podmienky použitia</source>
        <translation>Conditions of use</translation>
    </message>
    <message>
        <source>Voľný deň</source>
        <translation>Day off</translation>
    </message>
    <message>
        <source>Čas </source>
        <translation>Time </translation>
    </message>
    <message>
        <source>je:</source>
        <translation>is:</translation>
    </message>
    <message>
        <source>od</source>
        <translation>from</translation>
    </message>
    <message>
        <source>99:99</source>
        <translation>99:99</translation>
    </message>
    <message>
        <source>00:00</source>
        <translation>00:00</translation>
    </message>
    <message>
        <source>do</source>
        <translation>to</translation>
    </message>
    <message>
        <source> Uznať </source>
        <translation> Approve </translation>
    </message>
    <message>
        <source>Dĺžka trvania prerušenia:</source>
        <translation>Duration of the interruption:</translation>
    </message>
    <message>
        <source>Relatívne od prístupu zapíše dĺžku prerušenia v zadanej dĺžke</source>
        <translation>Writes the interruption with the given length, relative to the access</translation>
    </message>
    <message>
        <source>Pokračovať prerušením:</source>
        <translation>Continue with the interruption:</translation>
    </message>
    <message>
        <source>Zmazať</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation>Closes the window without saving the changes</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation>Saves the changes and closes the window</translation>
    </message>
    <message>
        <source>- žiadne -</source>
        <translation>- none -</translation>
    </message>
    <message>
        <source>Upraviť dodatočné spracovanie</source>
        <translation>Edit post-processing</translation>
    </message>
    <message>
        <source>Pridať dodatočné spracovanie</source>
        <translation>Add post-processing</translation>
    </message>
    <message>
        <source>Dodatočné spracovanie nebolo upravené!</source>
        <translation>The post-processing was not changed!</translation>
    </message>
    <message>
        <source>Dodatočné spracovanie nebolo vytvorené!</source>
        <translation>The post-processing was not created!</translation>
    </message>
    <message>
        <source>Zmazať dodatočné spracovanie</source>
        <translation>Delete post-processing</translation>
    </message>
    <message>
        <source>Naozaj si prajete zmazať dodatočné spracovanie?</source>
        <translation>Do you really want to delete the post-processing?</translation>
    </message>
    <message>
        <source>Dodatočné spracovanie nebolo zmazané!</source>
        <translation>The post-processing was not deleted!</translation>
    </message>
</context>
<context>
    <name>DialogReadiness</name>
    <message>
        <source>Pohotovosť</source>
        <translation>Standby</translation>
    </message>
    <message>
        <source>Začiatok:</source>
        <translation>Start:</translation>
    </message>
    <message>
        <source>99:99</source>
        <translation>99:99</translation>
    </message>
    <message>
        <source>00:00</source>
        <translation>00:00</translation>
    </message>
    <message>
        <source>Koniec:</source>
        <translation>End:</translation>
    </message>
    <message>
        <source>Trvanie:</source>
        <translation>Duration:</translation>
    </message>
    <message>
        <source>Trvanie sa vypočíta zo zadaných časov</source>
        <translation>The duration is calculated from the times entered</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation>Closes the window without saving the changes</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation>Saves the changes and closes the window</translation>
    </message>
</context>
<context>
    <name>DialogRealOperation</name>
    <message>
        <source>Nastaviť začiatok ostrej prevádzky</source>
        <translation>Set the start of live operation</translation>
    </message>
    <message>
        <source>Nastavenie začiatku ostrej prevádzky zmaže vypočítanú dochádzku aj všetky prístupy z terminálov do tohto dátumu!

Táto operácia je nevratná!</source>
        <translation>Setting the start of live operation deletes the calculated attendance and all accesses from terminals up to this date!

This cannot be undone!</translation>
    </message>
    <message>
        <source>Začiatok ostrej prevádzky nastaviť od:</source>
        <translation>Start live operation from:</translation>
    </message>
    <message>
        <source>Pre potvrdenie zmazania dát, napíšte "GYUQDW VWGF":</source>
        <translation>To confirm deleting the data, type "GYUQDW VWGF":</translation>
    </message>
    <message>
        <source>GYUQDW VWGF</source>
        <translation>GYUQDW VWGF</translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation>Closes the window without saving the changes</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation>Saves the changes and closes the window</translation>
    </message>
    <message>
        <source>Potvrdiť</source>
        <translation>Confirm</translation>
    </message>
</context>
<context>
    <name>DialogRegions</name>
    <message>
        <source>Regióny</source>
        <translation>Regions</translation>
    </message>
    <message>
        <source>Pridať</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Upraviť</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Zmazať</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Nový región</source>
        <translation>New region</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Región so zadaným názvom už existuje!
Názov regiónu musí byť jedinečný!</source>
        <translation>A region with this name already exists!
The region name must be unique!</translation>
    </message>
    <message>
        <source>Nový región sa nepodarilo vytvoriť!</source>
        <translation>The new region could not be created!</translation>
    </message>
    <message>
        <source>Upraviť región</source>
        <translation>Edit region</translation>
    </message>
    <message>
        <source>Región sa nepodarilo upraviť!</source>
        <translation>The region could not be changed!</translation>
    </message>
    <message>
        <source>Zmazať región</source>
        <translation>Delete region</translation>
    </message>
    <message>
        <source>Naozaj si prejete zmazať región '%1'?
Táto operácia je nevratná!</source>
        <translation>Do you really want to delete the region '%1'?
This cannot be undone!</translation>
    </message>
    <message>
        <source>Región je použitý a nemôže byť zmazaný!</source>
        <translation>The region is in use and cannot be deleted!</translation>
    </message>
    <message>
        <source>Región sa nepodarilo zmazať!</source>
        <translation>The region could not be deleted!</translation>
    </message>
</context>
<context>
    <name>DialogRequest</name>
    <message>
        <source>Vytvoriť žiadanku</source>
        <translation>Create request</translation>
    </message>
    <message>
        <source>add</source>
        <translation>add</translation>
    </message>
    <message>
        <source>Stav</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Filtrovať podľa stavu</source>
        <translation>Filter by state</translation>
    </message>
    <message>
        <source>Nová</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Potvrdená</source>
        <translation>Approved</translation>
    </message>
    <message>
        <source>Zamietnutá</source>
        <translation>Rejected</translation>
    </message>
    <message>
        <source>Stornovaná</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>Zamestnanec</source>
        <translation>Employee</translation>
    </message>
    <message>
        <source>Prerušenie</source>
        <translation>Interruption</translation>
    </message>
    <message>
        <source>Časový úsek</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Dátum od - do</source>
        <translation>Date from - to</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Deň</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Zmena</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Časť zmeny</source>
        <translation>Part of the shift</translation>
    </message>
    <message>
        <source>prvá polovica</source>
        <translation>first half</translation>
    </message>
    <message>
        <source>druhá polovica</source>
        <translation>second half</translation>
    </message>
    <message>
        <source>Čas od-do</source>
        <translation>Time from-to</translation>
    </message>
    <message>
        <source>Poznámka</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Zostatok fondu:</source>
        <translation>Fund balance:</translation>
    </message>
    <message>
        <source>ZOstatok fondu k 31.12. aktuálneho roku</source>
        <translation>Fund balance as of 31 Dec of the current year</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Uzavrel</source>
        <translation>Closed by</translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation>Closes the window without saving the changes</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation>Saves the changes and closes the window</translation>
    </message>
    <message>
        <source>Potvrdiť</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Vytvoriť</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>celý deň</source>
        <translation>whole day</translation>
    </message>
    <message>
        <source>pol dňa</source>
        <translation>half a day</translation>
    </message>
    <message>
        <source>časový úsek</source>
        <translation>period</translation>
    </message>
    <message>
        <source>Upraviť žiadanku</source>
        <translation>Edit request</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Detail žiadanky</source>
        <translation>Request detail</translation>
    </message>
    <message>
        <source>Zavrieť</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Kedy</source>
        <translation>When</translation>
    </message>
    <message>
        <source>'Zamestnanec', 'Prerušenie' a 'Dátum' sú povinné údaje!</source>
        <translation>'Employee', 'Interruption' and 'Date' are required!</translation>
    </message>
    <message>
        <source>'Dátum - do' nemôže byť menší ako 'Dátum - od'!</source>
        <translation>'Date - to' cannot be earlier than 'Date - from'!</translation>
    </message>
    <message>
        <source>bez fondu</source>
        <translation>no fund</translation>
    </message>
    <message>
        <source>Zamestnanec nemá v tento deň zmenu, pol dňa sa nedá určiť.</source>
        <translation>The employee has no shift on this day, so the half day cannot be placed.</translation>
    </message>
    <message>
        <source>%1 – %2: %3 zmeny %4 – %5 (typ prerušenia: „Celodenné prerušenie trvá“ podľa pracovnej doby).</source>
        <translation>%1 – %2: %3 of the shift %4 – %5 (interruption type: "An all-day interruption lasts" by the working hours).</translation>
    </message>
    <message>
        <source>referenčného fondu skupiny</source>
        <translation>the group's reference fund</translation>
    </message>
    <message>
        <source>denného fondu zmeny</source>
        <translation>the shift's daily fund</translation>
    </message>
    <message>
        <source>%1 – %2: %3 z celodenného prerušenia %4 – %5, ktoré trvá %6 podľa %7 a leží v strede zmeny %8 – %9 (typ prerušenia: „Celodenné prerušenie trvá“).</source>
        <translation>%1 – %2: %3 of the all-day interruption %4 – %5, which lasts %6 according to %7 and lies in the middle of the shift %8 – %9 (interruption type: "An all-day interruption lasts").</translation>
    </message>
    <message>
        <source>„%1“ nie je pre toto prerušenie v žiadankách povolené: v nastaveniach Prerušenia má pri „povolené v žiadankách“ dĺžku „%2“.</source>
        <translation>"%1" is not allowed in requests for this interruption: in the Interruptions settings its "allowed in requests" length is "%2".</translation>
    </message>
    <message>
        <source>Dĺžky, ktoré si možno žiadať, určuje pri type prerušenia nastavenie „povolené v žiadankách“ – „dĺžka:“ (Nastavenia → Prerušenia).</source>
        <translation>The lengths that can be requested are set on the interruption type under "allowed in requests" – "length:" (Settings → Interruptions).</translation>
    </message>
    <message>
        <source>nezobrazuje sa</source>
        <translation>not shown</translation>
    </message>
    <message>
        <source>Fond tohto prerušenia nemá zaškrtnuté „Info o zostatku“ (okno Fondy): jeho zostatok sa preto nezobrazuje.</source>
        <translation>The fund of this interruption does not have "Balance info" ticked (Funds window), so its balance is not shown.</translation>
    </message>
    <message>
        <source>Zamestnanec nemá pre toto prerušenie fond.</source>
        <translation>The employee has no fund for this interruption.</translation>
    </message>
</context>
<context>
    <name>DialogSection</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>názov sekcie (min. 3 znaky)</source>
        <translation>section name (min. 3 characters)</translation>
    </message>
    <message>
        <source>Popis / poznámka</source>
        <translation>Description / note</translation>
    </message>
    <message>
        <source>Farba</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Vybrať farbu</source>
        <translation>Choose colour</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation>Closes the window without saving the changes</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation>Saves the changes and closes the window</translation>
    </message>
    <message>
        <source>Upraviť sekciu</source>
        <translation>Edit section</translation>
    </message>
    <message>
        <source>Vytvoriť sekciu</source>
        <translation>Create section</translation>
    </message>
</context>
<context>
    <name>DialogSendMerko</name>
    <message>
        <source>Odoslanie dát na kontrolu</source>
        <translation>Send data for checking</translation>
    </message>
    <message>
        <source>E-mail pre odpoveď:</source>
        <translation>E-mail for the answer:</translation>
    </message>
    <message>
        <source>Sem napíšte e-mailovú adresu na ktorú pošleme vyjadrenie</source>
        <translation>Type the e-mail address for our answer here</translation>
    </message>
    <message>
        <source>Popis problému:</source>
        <translation>Problem description:</translation>
    </message>
    <message>
        <source>Rozšírené nastavenia</source>
        <translation>Advanced settings</translation>
    </message>
    <message>
        <source>Závažnosť:</source>
        <translation>Severity:</translation>
    </message>
    <message>
        <source>Odoslať logy:</source>
        <translation>Send logs:</translation>
    </message>
    <message>
        <source>Žiadne</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Logy Tarvo od posledného spustenia</source>
        <translation>Tarvo logs since the last start</translation>
    </message>
    <message>
        <source>Logy Tarvo</source>
        <translation>Tarvo logs</translation>
    </message>
    <message>
        <source>Všetky logy od posledného spustenia Tarvo</source>
        <translation>All logs since Tarvo's last start</translation>
    </message>
    <message>
        <source>Všetky aktuálne logy (nerotované)</source>
        <translation>All current logs (not rotated)</translation>
    </message>
    <message>
        <source>Zostavujem data pre odoslanie</source>
        <translation>Building the data to send</translation>
    </message>
    <message>
        <source>Odosielam data na kontrolu</source>
        <translation>Sending the data for checking</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Odoslať</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Skontrolovať</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Upozornenie</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Chyba</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Kritická chyba</source>
        <translation>Critical error</translation>
    </message>
    <message>
        <source>Fatálna chyba</source>
        <translation>Fatal error</translation>
    </message>
    <message>
        <source>Zostavenie dát zlyhalo!</source>
        <translation>Building the data failed!</translation>
    </message>
    <message>
        <source>Odoslanie dát zlyhalo!</source>
        <translation>Sending the data failed!</translation>
    </message>
    <message>
        <source>Data boli úspešne odoslané na kontrolu (Merko ID: %1)</source>
        <translation>The data were sent for checking (Merko ID: %1)</translation>
    </message>
    <message>
        <source>Po kliknutí na pokračovať sa...</source>
        <translation>After you click continue...</translation>
    </message>
    <message>
        <source>Varovanie</source>
        <translation>Warning</translation>
    </message>
</context>
<context>
    <name>DialogSendTestEmail</name>
    <message>
        <source>Poslať testovací e-mail</source>
        <translation>Send a test e-mail</translation>
    </message>
    <message>
        <source>Testovací e-mail bude vytvorený v tabuľke e-mailov a bude odoslaný prostredníctvom Virto služby do 10 sekúnd od vytvorenia.</source>
        <translation>The test e-mail will be created in the e-mail table and sent by the Virto service within 10 seconds.</translation>
    </message>
    <message>
        <source>Odosielateľ</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>Príjemca</source>
        <translation>Recipient</translation>
    </message>
    <message>
        <source>Predmet</source>
        <translation>Subject</translation>
    </message>
    <message>
        <source>Testovací e-mail</source>
        <translation>Test e-mail</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Odoslať</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>E-mail nebol vytvorený!</source>
        <translation>The e-mail was not created!</translation>
    </message>
    <message>
        <source>E-mail bol zaradený do fronty na odoslanie pod ID %1</source>
        <translation>The e-mail was queued for sending under ID %1</translation>
    </message>
</context>
<context>
    <name>DialogSettingsPlanCheck</name>
    <message>
        <source>Nastavenia kontroly plánovania</source>
        <translation>Planning check settings</translation>
    </message>
    <message>
        <source>Režim kontroly:</source>
        <translation>Check mode:</translation>
    </message>
    <message>
        <source>bez kontroly</source>
        <translation>no check</translation>
    </message>
    <message>
        <source>Informačný</source>
        <translation>Informative</translation>
    </message>
    <message>
        <source>Striktný</source>
        <translation>Strict</translation>
    </message>
    <message>
        <source>Nastavenie zobrazenia dát v režime kontroly</source>
        <translation>Data display settings in check mode</translation>
    </message>
    <message>
        <source>Počet dní z predošlého mesiaca:</source>
        <translation>Days from the previous month:</translation>
    </message>
    <message>
        <source>Počet dní z nasledujúceho mesiaca:</source>
        <translation>Days from the next month:</translation>
    </message>
    <message>
        <source>Nastavenie limitov kontroly</source>
        <translation>Check limits</translation>
    </message>
    <message>
        <source>Počet dní nepretržitého odpočinku v týždni:</source>
        <translation>Days of uninterrupted rest in a week:</translation>
    </message>
    <message>
        <source>Počet hodín prestávky medzi zmenami:</source>
        <translation>Hours of rest between shifts:</translation>
    </message>
    <message>
        <source>kontrola prestávky podľa:</source>
        <translation>check the rest by:</translation>
    </message>
    <message>
        <source>pevnej pracovnej doby</source>
        <translation>fixed working hours</translation>
    </message>
    <message>
        <source>pohyblivej pracovnej doby</source>
        <translation>flexible working hours</translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation>Closes the window without saving the changes</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation>Saves the changes and closes the window</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Počet dní nepretržitého odpočinku vrámci týždňa (maximálne %1 za sebov idúcich pracovných dní)</source>
        <translation>Days of uninterrupted rest within a week (at most %1 consecutive working days)</translation>
    </message>
    <message>
        <source>Počet dní nepretržitého odpočinku vrámci týždňa (kontrola deaktivovaná)</source>
        <translation>Days of uninterrupted rest within a week (check switched off)</translation>
    </message>
</context>
<context>
    <name>DialogSettingsPlanView</name>
    <message>
        <source>Nastavenia zobrazenia</source>
        <translation>Display settings</translation>
    </message>
    <message>
        <source>Zobrazenie stĺpcov</source>
        <translation>Column display</translation>
    </message>
    <message>
        <source>Stredisko</source>
        <translation>Cost centre</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Sekcie</source>
        <translation>Sections</translation>
    </message>
    <message>
        <source>Typ PP</source>
        <translation>Employment type</translation>
    </message>
    <message>
        <source>Typ pracovného pomeru</source>
        <translation>Employment type</translation>
    </message>
    <message>
        <source>Ref. Fond</source>
        <translation>Ref. fund</translation>
    </message>
    <message>
        <source>Referenčný fond</source>
        <translation>Reference fund</translation>
    </message>
    <message>
        <source>Fond</source>
        <translation>Fund</translation>
    </message>
    <message>
        <source>Plán</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Rozdiel</source>
        <translation>Difference</translation>
    </message>
    <message>
        <source>Režim zobrazenia dní:</source>
        <translation>Day display mode:</translation>
    </message>
    <message>
        <source>kompaktný</source>
        <translation>compact</translation>
    </message>
    <message>
        <source>časový interval</source>
        <translation>time interval</translation>
    </message>
    <message>
        <source>graf</source>
        <translation>chart</translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation>Closes the window without saving the changes</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation>Saves the changes and closes the window</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>DialogSumInt</name>
    <message>
        <source>Nastavenie sumáru podľa prerušení</source>
        <translation>Interruption summary settings</translation>
    </message>
    <message>
        <source>Nastavenie sumáru prerušení</source>
        <translation>Interruption summary settings</translation>
    </message>
    <message>
        <source>  Výber prerušení </source>
        <translation>  Choice of interruptions </translation>
    </message>
    <message>
        <source>Nepriradené:</source>
        <translation>Not assigned:</translation>
    </message>
    <message>
        <source>Priradené:</source>
        <translation>Assigned:</translation>
    </message>
    <message>
        <source>Exportovať aj odpracovaný čas</source>
        <translation>Export the worked time as well</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Dvojklik na prerušenie v tabuľke &amp;quot;Nepriradené&amp;quot; alebo tlačidlo &lt;span style=" font-weight:600;"&gt;&amp;quot;-&amp;gt;&amp;quot;&lt;/span&gt; pridá vybrané prerušenie medzi &amp;quot;Priradené&amp;quot;. Dvojklik alebo tlačidlo &lt;span style=" font-weight:600;"&gt;&amp;quot;&amp;lt;-&amp;quot;&lt;/span&gt; v tabuľke &amp;quot;Priradené&amp;quot; vybrané  prerušenie zmaže.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A double click on an interruption in the table &amp;quot;Not assigned&amp;quot; or the button &lt;span style=" font-weight:600;"&gt;&amp;quot;-&amp;gt;&amp;quot;&lt;/span&gt; adds the chosen interruption to &amp;quot;Assigned&amp;quot;. A double click or the button &lt;span style=" font-weight:600;"&gt;&amp;quot;&amp;lt;-&amp;quot;&lt;/span&gt; in the table &amp;quot;Assigned&amp;quot; removes the chosen  interruption.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>DialogSumRepMN</name>
    <message>
        <source>Nastavenie sumárneho reportu mzdových nárokov</source>
        <translation>Settings of the wage claims summary report</translation>
    </message>
    <message>
        <source>  Výber prerušení  pre  Prehľad čas. a mzd. zložiek</source>
        <translation>  Choice of interruptions  for the Overview of time and wage components</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Dvojklik na prerušenie v tabuľke &amp;quot;Nepriradené&amp;quot; alebo tlačidlo &amp;quot;-&amp;gt;&amp;quot; pridá vybrané  prerušenie medzi &amp;quot;Priradené&amp;quot;. &lt;/p&gt;&lt;p&gt;Dvojklik alebo tlačidlo &amp;quot;&amp;lt;-&amp;quot; v tabuľke &amp;quot;Priradené&amp;quot;  vybrané prerušenie zmaže.&lt;/p&gt;&lt;p&gt; Uloženie prázdnej tabuľky &amp;quot;Priradené&amp;quot; obnoví default výber prerušení (potrebné znovu uložiť).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A double click on an interruption in the table &amp;quot;Not assigned&amp;quot; or the button &amp;quot;-&amp;gt;&amp;quot; adds the chosen  interruption to &amp;quot;Assigned&amp;quot;. &lt;/p&gt;&lt;p&gt;A double click or the button &amp;quot;&amp;lt;-&amp;quot; in the table &amp;quot;Assigned&amp;quot;  removes the chosen interruption.&lt;/p&gt;&lt;p&gt; Saving an empty &amp;quot;Assigned&amp;quot; table restores the default choice of interruptions (it must be saved again).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Nepriradené:</source>
        <translation>Not assigned:</translation>
    </message>
    <message>
        <source>Priradené:</source>
        <translation>Assigned:</translation>
    </message>
    <message>
        <source>Všeobecné nastavenia</source>
        <translation>General settings</translation>
    </message>
    <message>
        <source>Priečinok pre uloženie XLS reportu</source>
        <translation>Folder for saving the XLS report</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Sumarizovať podľa:</source>
        <translation>Summarise by:</translation>
    </message>
    <message>
        <source>Stredísk</source>
        <translation>Cost centres</translation>
    </message>
    <message>
        <source>Nadradenej skupiny</source>
        <translation>Parent group</translation>
    </message>
    <message>
        <source>ID pluginu Lumera pre TPP</source>
        <translation>Lumera plug-in ID for TPP</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;ID z Nastavenia -&amp;gt; Exporty do PaM&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;ID from Settings -&amp;gt; Exports to payroll&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>ID pluginu Lumera pre DPČ...</source>
        <translation>Lumera plug-in ID for DPČ...</translation>
    </message>
    <message>
        <source>ID prerušenia DPČ</source>
        <translation>DPČ interruption ID</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Číslo riadku v tabuľke &amp;quot;Nepriradené&amp;quot; vľavo&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Row number in the table &amp;quot;Not assigned&amp;quot; on the left&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>ID prerušenia DBPš</source>
        <translation>DBPš interruption ID</translation>
    </message>
    <message>
        <source>ID prerušenia DoVP</source>
        <translation>DoVP interruption ID</translation>
    </message>
    <message>
        <source>Formát údajov:</source>
        <translation>Data format:</translation>
    </message>
    <message>
        <source>Ako čas (hh:mm)</source>
        <translation>As time (hh:mm)</translation>
    </message>
    <message>
        <source>Dekadicky (napr. 7.5)</source>
        <translation>Decimal (e.g. 7.5)</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>DialogTZAssign</name>
    <message>
        <source>Priradiť časovú zónu k zamestnancom a terminálu</source>
        <translation>Assign a time zone to employees and a terminal</translation>
    </message>
    <message>
        <source>Zóny</source>
        <translation>Zones</translation>
    </message>
    <message>
        <source>Zamestnanci</source>
        <translation>Employees</translation>
    </message>
    <message>
        <source>Terminály</source>
        <translation>Terminals</translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation>Closes the window without saving the changes</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation>Saves the changes and closes the window</translation>
    </message>
    <message>
        <source>Potvrdiť</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Zamestnanec</source>
        <translation>Employee</translation>
    </message>
    <message>
        <source>Prístup</source>
        <translation>Access</translation>
    </message>
    <message>
        <source>Zamestnanec má / nemá povolený prístup</source>
        <translation>The employee has / has not access</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Terminál</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Záznamy sa nepodarilo zapísať do databázy!</source>
        <translation>The records could not be written to the database!</translation>
    </message>
    <message>
        <source>Bolo zapísaných %1 / %2 záznamov!</source>
        <translation>%1 / %2 records were written!</translation>
    </message>
</context>
<context>
    <name>DialogTimezone</name>
    <message>
        <source>Názov:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Čas:</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>od</source>
        <translation>from</translation>
    </message>
    <message>
        <source>HH:mm</source>
        <translation>HH:mm</translation>
    </message>
    <message>
        <source>do</source>
        <translation>to</translation>
    </message>
    <message>
        <source>00:00 = 24:00 (polnoc nasledujúceho dňa)</source>
        <translation>00:00 = 24:00 (midnight of the next day)</translation>
    </message>
    <message>
        <source>Dni:</source>
        <translation>Days:</translation>
    </message>
    <message>
        <source>Aktívna</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Zmazať</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation>Closes the window without saving the changes</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation>Saves the changes and closes the window</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Upraviť časovú zónu</source>
        <translation>Edit time zone</translation>
    </message>
    <message>
        <source>Pridať časovú zónu</source>
        <translation>Add time zone</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
</context>
<context>
    <name>DialogTxtSumar</name>
    <message>
        <source>Txt Sumár</source>
        <translation>Text summary</translation>
    </message>
    <message>
        <source>       Filter</source>
        <translation>       Filter</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Predošlý mesiac</source>
        <translation>Previous month</translation>
    </message>
    <message>
        <source>01 / 2016</source>
        <translation>01 / 2016</translation>
    </message>
    <message>
        <source>Ďalší mesiac</source>
        <translation>Next month</translation>
    </message>
    <message>
        <source>Výstupný priečinok a názov súboru</source>
        <translation>Output folder and file name</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Exportovať</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Meno</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Exportovať zostavu do súboru TXT</source>
        <translation>Export the report to a TXT file</translation>
    </message>
    <message>
        <source>TXT (*.txt);;Všetky súbory (*)</source>
        <translation>TXT (*.txt);;All files (*)</translation>
    </message>
    <message>
        <source>Exportujem txt sumár...</source>
        <translation>Exporting the text summary...</translation>
    </message>
    <message>
        <source>Prerušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Tarvo PaM Export txt Sumár</source>
        <translation>Tarvo payroll export text summary</translation>
    </message>
    <message>
        <source>Nebudú sa exportovať ľudia, ktorí nemajú uzavreté všetky dni! 
Počet ľudí vynechaných z exportu = %1 %2</source>
        <translation>People who do not have all days closed will not be exported! 
Number of people left out of the export = %1 %2</translation>
    </message>
    <message>
        <source>Tarvo PaM Export txt sumár</source>
        <translation>Tarvo payroll export text summary</translation>
    </message>
    <message>
        <source>Výstupný súbor sa nepodarilo otvoriť pre zápis! 
Uistite sa, či nie je otvorený v inom programe.</source>
        <translation>The output file could not be opened for writing! 
Make sure it is not open in another program.</translation>
    </message>
    <message>
        <source>Export neprebehol, pretože zoznam ľudí je prázdny!  
Všetci požadovaní ľudia boli možno vyradení z dôvodu neuzavretých dní.   
Prekontrolujte prosím nastavenia a spustite export znovu.</source>
        <translation>The export did not run because the list of people is empty!  
All requested people may have been left out because of unclosed days.   
Please check the settings and run the export again.</translation>
    </message>
    <message>
        <source>Export prebehol úspešne. 
Počet zapísaných záznamov: %1</source>
        <translation>The export finished successfully. 
Number of records written: %1</translation>
    </message>
    <message>
        <source>sumar_%1</source>
        <translation>summary_%1</translation>
    </message>
</context>
<context>
    <name>DialogWizard</name>
    <message>
        <source>Sprievodca spustením Tarvo</source>
        <translation>Tarvo start-up wizard</translation>
    </message>
    <message>
        <source>Lokalizácia</source>
        <translation>Localisation</translation>
    </message>
    <message>
        <source>Integrovaný server</source>
        <translation>Integrated server</translation>
    </message>
    <message>
        <source>Automatické nájdenie servera</source>
        <translation>Automatic server discovery</translation>
    </message>
    <message>
        <source>Databáza</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>QWidget#page_noserver {
background-image: url(:/images/wizard/database.png);
background-repeat: no-repeat;
background-position: top right;
background-origin: content;
padding: 5px;
}</source>
        <translation>QWidget#page_noserver {
background-image: url(:/images/wizard/database.png);
background-repeat: no-repeat;
background-position: top right;
background-origin: content;
padding: 5px;
}</translation>
    </message>
    <message>
        <source>Akým jazykom má s vami Tarvo komunikovať?</source>
        <translation>Which language should Tarvo use with you?</translation>
    </message>
    <message>
        <source>English (EN)</source>
        <translation>English (EN)</translation>
    </message>
    <message>
        <source>Slovenský (SK)</source>
        <translation>Slovenský (SK)</translation>
    </message>
    <message>
        <source>Deutsch (DE)</source>
        <translation>Deutsch (DE)</translation>
    </message>
    <message>
        <source>V akom štáte sa bude Tarvo používať?</source>
        <translation>In which country will Tarvo be used?</translation>
    </message>
    <message>
        <source>Slovensko</source>
        <translation>Slovakia</translation>
    </message>
    <message>
        <source>Čína</source>
        <translation>China</translation>
    </message>
    <message>
        <source>Štát ovplyvňuje inicializačné nastavenia Tarvo (napr. zoznam sviatkov).</source>
        <translation>The country affects the initial settings of Tarvo (e.g. the list of holidays).</translation>
    </message>
    <message>
        <source>Použiť</source>
        <translation>Use</translation>
    </message>
    <message>
        <source>Databázová služba nainštalovaná</source>
        <translation>Database service installed</translation>
    </message>
    <message>
        <source>Datábázová služba spustená</source>
        <translation>Database service running</translation>
    </message>
    <message>
        <source>Virto služba nainštalovaná</source>
        <translation>Virto service installed</translation>
    </message>
    <message>
        <source>Virto služba spustená</source>
        <translation>Virto service running</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Vyplnte údaje pre pripojenie k databáze</source>
        <translation>Fill in the database connection</translation>
    </message>
    <message>
        <source>IP adresa, alebo doména počítača na ktorom je databáza</source>
        <translation>IP address or domain of the computer with the database</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>99900</source>
        <translation>99900</translation>
    </message>
    <message>
        <source>Databázový používateľ</source>
        <translation>Database user</translation>
    </message>
    <message>
        <source>Login:</source>
        <translation>Login:</translation>
    </message>
    <message>
        <source>Heslo:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Názov databázy</source>
        <translation>Database name</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Vyskúšať</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Prihlásenie účtom</source>
        <translation>Log in with an account</translation>
    </message>
    <message>
        <source>Databáza je inicializovaná</source>
        <translation>The database is initialised</translation>
    </message>
    <message>
        <source>Verzia databázy je správna</source>
        <translation>The database version is correct</translation>
    </message>
    <message>
        <source>Server nájdený</source>
        <translation>Server found</translation>
    </message>
    <message>
        <source>Konfigurácia korektná</source>
        <translation>Configuration correct</translation>
    </message>
    <message>
        <source>Hľadám server v lokálnej sieti..</source>
        <translation>Searching for the server in the local network...</translation>
    </message>
    <message>
        <source>QWidget#page_done {
background-image: url(:/images/wizard/ok.png);
background-repeat: no-repeat;
background-position: top right;
background-origin: content;
padding: 5px;
}</source>
        <translation>QWidget#page_done {
background-image: url(:/images/wizard/ok.png);
background-repeat: no-repeat;
background-position: top right;
background-origin: content;
padding: 5px;
}</translation>
    </message>
    <message>
        <source>Hotovo</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;Sprievodca dokončil konfiguráciu Tarvo, &lt;br/&gt;pokračujte stlačením tlačidla &amp;quot;Hotovo&amp;quot;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;The wizard has finished configuring Tarvo, &lt;br/&gt;continue by pressing &amp;quot;Done&amp;quot;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>QWidget#page_update {
background-image: url(:/images/wizard/database.png);
background-repeat: no-repeat;
background-position: top right;
background-origin: content;
padding: 5px;
}</source>
        <translation>QWidget#page_update {
background-image: url(:/images/wizard/database.png);
background-repeat: no-repeat;
background-position: top right;
background-origin: content;
padding: 5px;
}</translation>
    </message>
    <message>
        <source>Automatická aktualizácia databázy</source>
        <translation>Automatic database update</translation>
    </message>
    <message>
        <source>Vytváram zoznam aktualizácií</source>
        <translation>Building the list of updates</translation>
    </message>
    <message>
        <source>sťahujem aktualizácie zo servera</source>
        <translation>downloading updates from the server</translation>
    </message>
    <message>
        <source>zastavujem Virto službu</source>
        <translation>stopping the Virto service</translation>
    </message>
    <message>
        <source>kontrolujem aktívne pripojenia k databáze</source>
        <translation>checking active connections to the database</translation>
    </message>
    <message>
        <source>zálohujem databázu</source>
        <translation>backing up the database</translation>
    </message>
    <message>
        <source>aplikujem aktualizácie</source>
        <translation>applying updates</translation>
    </message>
    <message>
        <source>spúšťam Virto službu</source>
        <translation>starting the Virto service</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Sprievodca je pripravený na aktualizáciu databázy.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Pre úspešnú aktualizáciu je potrebné pripojenie k internetu. &lt;/p&gt;&lt;p&gt;Pred aktualizáciou je potrebné ukončiť všetky pripojenia k databáze - ukončiť všetky inštancie programu Tarvo.&lt;/p&gt;&lt;p&gt;Aktualizáciu zahájite kliknutím na tlačidlo &amp;quot;Pokračovať&amp;quot;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;The wizard is ready to update the database.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;A successful update needs an internet connection. &lt;/p&gt;&lt;p&gt;Before the update, all connections to the database must be ended - close all instances of Tarvo.&lt;/p&gt;&lt;p&gt;Start the update by clicking &amp;quot;Continue&amp;quot;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Pokračovať</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Ignorovať</source>
        <translation>Ignore</translation>
    </message>
    <message>
        <source>QWidget#page_account {
background-image: url(:/images/sidebar/admins2.png);
background-repeat: no-repeat;
background-position: top right;
background-origin: content;
padding: 5px;
}</source>
        <translation>QWidget#page_account {
background-image: url(:/images/sidebar/admins2.png);
background-repeat: no-repeat;
background-position: top right;
background-origin: content;
padding: 5px;
}</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>zobraziť heslo</source>
        <translation>show password</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Prihlásiť</source>
        <translation>Log in</translation>
    </message>
    <message>
        <source>Rozšírené nastavenia</source>
        <translation>Advanced settings</translation>
    </message>
    <message>
        <source>Podpora</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Integrovaný server je nainštalovaný a spustený.</source>
        <translation>The integrated server is installed and running.</translation>
    </message>
    <message>
        <source>Integrovaný server nie je na tomto počítači nainštalovaný. Zadajte pripojenie k databáze na inom počítači.</source>
        <translation>The integrated server is not installed on this computer. Enter a connection to a database on another computer.</translation>
    </message>
    <message>
        <source>Pripojenie k databáze je v poriadku.</source>
        <translation>The database connection is all right.</translation>
    </message>
    <message>
        <source>Pripojenie k databáze zlyhalo: %1</source>
        <translation>The database connection failed: %1</translation>
    </message>
    <message>
        <source>Pripojenie k databáze zlyhalo, nastavenia neboli uložené: %1</source>
        <translation>The database connection failed, the settings were not saved: %1</translation>
    </message>
    <message>
        <source>Nastavenia pripojenia boli uložené.</source>
        <translation>The connection settings were saved.</translation>
    </message>
    <message>
        <source>K databáze sa nepodarilo pripojiť.</source>
        <translation>Could not connect to the database.</translation>
    </message>
    <message>
        <source>Databáza nie je inicializovaná.</source>
        <translation>The database is not initialised.</translation>
    </message>
    <message>
        <source>Databáza je pripravená.</source>
        <translation>The database is ready.</translation>
    </message>
    <message>
        <source>Databáza bola vytvorená.</source>
        <translation>The database was created.</translation>
    </message>
    <message>
        <source>Databázu sa nepodarilo vytvoriť: %1</source>
        <translation>The database could not be created: %1</translation>
    </message>
    <message>
        <source>Verzia databázy: %1, požadovaná verzia: %2</source>
        <translation>Database version: %1, required version: %2</translation>
    </message>
    <message>
        <source>Prebieha aktualizácia databázy...</source>
        <translation>Updating the database...</translation>
    </message>
    <message>
        <source>Integrovaný server sa nepodarilo pripraviť:</source>
        <translation>The integrated server could not be prepared:</translation>
    </message>
    <message>
        <source>Inštalujem databázovú službu...</source>
        <translation>Installing the database service...</translation>
    </message>
    <message>
        <source>Databázovú službu sa nepodarilo nainštalovať: %1</source>
        <translation>The database service could not be installed: %1</translation>
    </message>
    <message>
        <source>Databázová služba bola nainštalovaná na porte %1.</source>
        <translation>The database service was installed on port %1.</translation>
    </message>
    <message>
        <source>Spúšťam databázovú službu...</source>
        <translation>Starting the database service...</translation>
    </message>
    <message>
        <source>Databázovú službu sa nepodarilo spustiť.</source>
        <translation>The database service could not be started.</translation>
    </message>
    <message>
        <source>Inštalujem Virto službu...</source>
        <translation>Installing the Virto service...</translation>
    </message>
    <message>
        <source>Virto službu sa nepodarilo nainštalovať: %1</source>
        <translation>The Virto service could not be installed: %1</translation>
    </message>
    <message>
        <source>Virto služba bola nainštalovaná na porte %1.</source>
        <translation>The Virto service was installed on port %1.</translation>
    </message>
    <message>
        <source>Spúšťam Virto službu...</source>
        <translation>Starting the Virto service...</translation>
    </message>
    <message>
        <source>Virto službu sa nepodarilo spustiť.</source>
        <translation>The Virto service could not be started.</translation>
    </message>
    <message>
        <source>Port Virto služby sa v SSL Gateway nepodarilo zmeniť: %1</source>
        <translation>The port of the Virto service could not be changed in the SSL Gateway: %1</translation>
    </message>
    <message>
        <source>Server nájdený: %1:%2</source>
        <translation>Server found: %1:%2</translation>
    </message>
    <message>
        <source>Server sa v lokálnej sieti nenašiel.</source>
        <translation>The server was not found in the local network.</translation>
    </message>
    <message>
        <source>Pripojenie je OK, ale databázová schéma neexistuje!</source>
        <translation>The connection is OK, but the database schema does not exist!</translation>
    </message>
    <message>
        <source>Databáza '%1' nie je inicializovaná. Vytvoriť novú databázu?</source>
        <translation>The database '%1' is not initialised. Create a new database?</translation>
    </message>
    <message>
        <source>Neplatný názov databázy '%1'.</source>
        <translation>Invalid database name '%1'.</translation>
    </message>
    <message>
        <source>Váš účet sa pripravuje, prihláste sa prosím o chvíľu znova.</source>
        <translation>Your account is being prepared, please log in again in a moment.</translation>
    </message>
</context>
<context>
    <name>EmailsModel</name>
    <message>
        <source>nový</source>
        <translation>new</translation>
    </message>
    <message>
        <source>odoslaný</source>
        <translation>sent</translation>
    </message>
    <message>
        <source>odmietnutý</source>
        <translation>refused</translation>
    </message>
    <message>
        <source>chyba doručenia</source>
        <translation>delivery error</translation>
    </message>
    <message>
        <source>neplatný záznam</source>
        <translation>invalid record</translation>
    </message>
    <message>
        <source>vo fronte</source>
        <translation>queued</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Vytvorený</source>
        <translation>Created</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Stav</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Odosieľateľ</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>Príjemca</source>
        <translation>Recipient</translation>
    </message>
    <message>
        <source>Predmet</source>
        <translation>Subject</translation>
    </message>
    <message>
        <source>Odoslané</source>
        <translation>Sent</translation>
    </message>
    <message>
        <source>Dokončené</source>
        <translation>Completed</translation>
    </message>
    <message>
        <source>Administrátor</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>Zamestnanec</source>
        <translation>Employee</translation>
    </message>
    <message>
        <source>Počet odoslaní mailu</source>
        <translation>Times the mail was sent</translation>
    </message>
    <message>
        <source>žiadanky</source>
        <translation>requests</translation>
    </message>
    <message>
        <source>test</source>
        <translation>test</translation>
    </message>
    <message>
        <source>strava</source>
        <translation>meals</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
</context>
<context>
    <name>EmployeeStatement</name>
    <message>
        <source>Tarvo - Výkaz MN</source>
        <translation>Tarvo - Wage claims statement</translation>
    </message>
</context>
<context>
    <name>EmploymentType</name>
    <message>
        <source>zamestnanec</source>
        <translation>employee</translation>
    </message>
    <message>
        <source>brigádnik</source>
        <translation>temporary worker</translation>
    </message>
    <message>
        <source>agentúrny zamestnanec</source>
        <translation>agency worker</translation>
    </message>
    <message>
        <source>dohodár</source>
        <translation>contract worker</translation>
    </message>
    <message>
        <source>Dohoda o brigádnickej práci študenta</source>
        <translation>Student work agreement</translation>
    </message>
    <message>
        <source>Dohoda o pracovnej činnosti</source>
        <translation>Work activity agreement</translation>
    </message>
    <message>
        <source>Dohoda o vykonaní práce</source>
        <translation>Agreement to perform work</translation>
    </message>
    <message>
        <source>SZČO</source>
        <translation>self-employed</translation>
    </message>
</context>
<context>
    <name>EnrollPeopleModel</name>
    <message>
        <source>nieje vzorová</source>
        <translation>not a sample</translation>
    </message>
    <message>
        <source>vzorová, čaká na spracovanie</source>
        <translation>sample, waiting to be processed</translation>
    </message>
    <message>
        <source>vzorová, pripravená</source>
        <translation>sample, ready</translation>
    </message>
    <message>
        <source>vyradiť</source>
        <translation>discard</translation>
    </message>
</context>
<context>
    <name>EntranceSqlModel</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Zamestnanec</source>
        <translation>Employee</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Čas</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Prerušenie</source>
        <translation>Interruption</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Vložil</source>
        <translation>Entered by</translation>
    </message>
    <message>
        <source>Vytvorené</source>
        <translation>Created</translation>
    </message>
    <message>
        <source>Fotka</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Poznámka</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>GEO</source>
        <translation>GEO</translation>
    </message>
    <message>
        <source>Geolokácia - zemepisná poloha</source>
        <translation>Geolocation - geographic position</translation>
    </message>
    <message>
        <source>odchod</source>
        <translation>departure</translation>
    </message>
    <message>
        <source>ukončenie</source>
        <translation>end</translation>
    </message>
    <message>
        <source>príchod</source>
        <translation>arrival</translation>
    </message>
</context>
<context>
    <name>FailWidget</name>
    <message>
        <source>FailWidget</source>
        <translation>FailWidget</translation>
    </message>
    <message>
        <source>Po kliknutí sa zobrazí stránka s formulárom na odoslanie požiadavky technickej podpore</source>
        <translation>Opens the page with the form for a request to technical support</translation>
    </message>
    <message>
        <source>Technická podpora</source>
        <translation>Technical support</translation>
    </message>
</context>
<context>
    <name>FormAdmini</name>
    <message>
        <source>       Filter</source>
        <translation>       Filter</translation>
    </message>
    <message>
        <source>Hľadať: login / meno</source>
        <translation>Search: login / name</translation>
    </message>
    <message>
        <source>login / meno</source>
        <translation>login / name</translation>
    </message>
    <message>
        <source>Zobraziť aktívnych zamestnancov (vrátane zamestnancov v mimoevidenčnom stave)</source>
        <translation>Show active employees (including employees on leave of absence)</translation>
    </message>
    <message>
        <source>Aktívni</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Zobraziť zmazaných zamestnancov</source>
        <translation>Show deleted employees</translation>
    </message>
    <message>
        <source>Zmazaní</source>
        <translation>Deleted</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Poznámka:&lt;/b&gt;&lt;br/&gt;Prvý administrátor v zozname (ID: 1) je hlavý administrátor, t.j. vždy má plné oprávnenia.&lt;/p&gt;&lt;p&gt;Vytvárať a upravovať administrátorov dochádzky (tiež prideľovať im zamestnancov a strediská) je dovolené len hlavnému administrátorovi.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Note:&lt;/b&gt;&lt;br/&gt;The first administrator of the list (ID: 1) is the main administrator and always has full permissions.&lt;/p&gt;&lt;p&gt;Only the main administrator may create and edit attendance administrators (and assign employees and cost centres to them).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Login:</source>
        <translation>Login:</translation>
    </message>
    <message>
        <source>Meno:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Heslo:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Prístup:</source>
        <translation>Access:</translation>
    </message>
    <message>
        <source>Osobné číslo</source>
        <translation>Personal number</translation>
    </message>
    <message>
        <source>Oprávnenia:</source>
        <translation>Permissions:</translation>
    </message>
    <message>
        <source>DOMOV</source>
        <translation>HOME</translation>
    </message>
    <message>
        <source>DOCHÁDZKA</source>
        <translation>ATTENDANCE</translation>
    </message>
    <message>
        <source>Úroveň uzatvárania dochádzky</source>
        <translation>Attendance closure level</translation>
    </message>
    <message>
        <source>žiadne</source>
        <translation>none</translation>
    </message>
    <message>
        <source>kontrola</source>
        <translation>check</translation>
    </message>
    <message>
        <source>schválnie</source>
        <translation>approval</translation>
    </message>
    <message>
        <source>zamknutie</source>
        <translation>lock</translation>
    </message>
    <message>
        <source>PRÍSTUPOVÝ SYSTÉM - časové zóny</source>
        <translation>ACCESS SYSTEM - time zones</translation>
    </message>
    <message>
        <source>STRAVA</source>
        <translation>CATERING</translation>
    </message>
    <message>
        <source>PREHĽADY</source>
        <translation>OVERVIEWS</translation>
    </message>
    <message>
        <source>ZOZNAMY</source>
        <translation>LISTS</translation>
    </message>
    <message>
        <source>NASTAVENIA</source>
        <translation>SETTINGS</translation>
    </message>
    <message>
        <source>PODPORA + INFO</source>
        <translation>SUPPORT + INFO</translation>
    </message>
    <message>
        <source>Začíname</source>
        <translation>Getting started</translation>
    </message>
    <message>
        <source>API token:</source>
        <translation>API token:</translation>
    </message>
    <message>
        <source>Priradení zamestnanci</source>
        <translation>Assigned employees</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Filter: ID / Meno / Skupina / pamId</source>
        <translation>Filter: ID / name / group / pamId</translation>
    </message>
    <message>
        <source>Nepriradení:</source>
        <translation>Not assigned:</translation>
    </message>
    <message>
        <source>Priradiť všetko</source>
        <translation>Assign all</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Priradiť označené</source>
        <translation>Assign selected</translation>
    </message>
    <message>
        <source>Zrušiť označené</source>
        <translation>Remove selected</translation>
    </message>
    <message>
        <source>Zrušiť všetko</source>
        <translation>Remove all</translation>
    </message>
    <message>
        <source>Priradení:</source>
        <translation>Assigned:</translation>
    </message>
    <message>
        <source>povoliť / zrušiť žiadanky všekým priradeným zamestnancom</source>
        <translation>allow / withdraw requests for all assigned employees</translation>
    </message>
    <message>
        <source>všetky žiadanky</source>
        <translation>all requests</translation>
    </message>
    <message>
        <source>Priradené strediská</source>
        <translation>Assigned cost centres</translation>
    </message>
    <message>
        <source>Nepriradené strediská k adminovi:</source>
        <translation>Cost centres not assigned to the administrator:</translation>
    </message>
    <message>
        <source>Priradené strediská k adminovi:</source>
        <translation>Cost centres assigned to the administrator:</translation>
    </message>
    <message>
        <source>Pridať admina</source>
        <translation>Add administrator</translation>
    </message>
    <message>
        <source>Upraviť</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>- všetky -</source>
        <translation>- all -</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Meno</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Osobné číslo zamestnanca</source>
        <translation>Employee's personal number</translation>
    </message>
    <message>
        <source>Zamestnanec</source>
        <translation>Employee</translation>
    </message>
    <message>
        <source>nastaviť žiadanky všetým prradeným zamestnancom</source>
        <translation>set requests for all assigned employees</translation>
    </message>
    <message>
        <source>Naozaj si prajete %1 žiadanky všetkým priradeným zamestnancom?</source>
        <translation>Do you really want to %1 requests for all assigned employees?</translation>
    </message>
    <message>
        <source>povoliť</source>
        <translation>allow</translation>
    </message>
    <message>
        <source>zrušiť</source>
        <translation>withdraw</translation>
    </message>
    <message>
        <source>Priradenie zamestnanca k adminovi zlyhalo</source>
        <translation>Assigning the employee to the administrator failed</translation>
    </message>
    <message>
        <source>Zmazanie zamestnanca zlyhalo</source>
        <translation>Removing the employee failed</translation>
    </message>
    <message>
        <source>Priradenie zamestnancov k adminovi zlyhalo</source>
        <translation>Assigning the employees to the administrator failed</translation>
    </message>
    <message>
        <source>Zmazanie zamestnancov zlyhalo</source>
        <translation>Removing the employees failed</translation>
    </message>
    <message>
        <source>Priradenie strediska k adminovi zlyhalo</source>
        <translation>Assigning the cost centre to the administrator failed</translation>
    </message>
    <message>
        <source>Zrušenie strediska zlyhalo</source>
        <translation>Removing the cost centre failed</translation>
    </message>
</context>
<context>
    <name>FormAttributes</name>
    <message>
        <source>Atribúty</source>
        <translation>Attributes</translation>
    </message>
    <message>
        <source>Poznámka / popis</source>
        <translation>Note / description</translation>
    </message>
    <message>
        <source>Pridať</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Upraviť</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Zmazať</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Zatvoriť</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Atribút</source>
        <translation>Attribute</translation>
    </message>
    <message>
        <source>Atribút sa nepodarilo zapísať do databázy!</source>
        <translation>The attribute could not be written to the database!</translation>
    </message>
    <message>
        <source>Zmazať atribút</source>
        <translation>Delete attribute</translation>
    </message>
    <message>
        <source>Naozaj si prajete zmazať atribút '%1'?</source>
        <translation>Do you really want to delete the attribute '%1'?</translation>
    </message>
    <message>
        <source>Atribút sa nepodarilo zmazať!</source>
        <translation>The attribute could not be deleted!</translation>
    </message>
</context>
<context>
    <name>FormBranches</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Názov strediska</source>
        <translation>Cost centre name</translation>
    </message>
    <message>
        <source>Číselné označenie strediska</source>
        <translation>Number of the cost centre</translation>
    </message>
    <message>
        <source>Hlavné</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Nadradená skupina:</source>
        <translation>Parent group:</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Pracovná doba</source>
        <translation>Working hours</translation>
    </message>
    <message>
        <source>Pondelok</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>od</source>
        <translation>from</translation>
    </message>
    <message>
        <source> do</source>
        <translation> to</translation>
    </message>
    <message>
        <source>Utorok</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>Streda</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>Štvrtok</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>Piatok</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>Sobota</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>Nedeľa</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>Adresa</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Popis / poznámka</source>
        <translation>Description / note</translation>
    </message>
    <message>
        <source>Sekcie</source>
        <translation>Sections</translation>
    </message>
    <message>
        <source>Povinné žiadanky:</source>
        <translation>Mandatory requests:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Aktivovaním tejto funkcie  nebude umožnené zamestnancom, ktorí majú toto stredisko nastavené ako domovské, zapisovať vrámci úpravy dochádzky celodenné prerušenia a vlastné časove úseky prerušení s nastaveným príznakom &amp;quot;povolené v žiadankach&amp;quot;. O také prerušenia bude nutné požiadať cez žiadankový systém.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;When this function is on, employees whose home cost centre is this one cannot enter, while editing the attendance, all-day interruptions or their own interruption periods that are marked "allowed in requests". Such interruptions must be asked for through the request system.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Priradení zamestnanci</source>
        <translation>Assigned employees</translation>
    </message>
    <message>
        <source>Filter: ID / Meno / pamId</source>
        <translation>Filter: ID / Name / pamId</translation>
    </message>
    <message>
        <source>Nepriradení:</source>
        <translation>Not assigned:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Priradiť všetkých</source>
        <translation>Assign all</translation>
    </message>
    <message>
        <source>Priradiť označených</source>
        <translation>Assign selected</translation>
    </message>
    <message>
        <source>Zrušiť označených</source>
        <translation>Remove selected</translation>
    </message>
    <message>
        <source>Zrušiť všetkých</source>
        <translation>Remove all</translation>
    </message>
    <message>
        <source>Priradení:</source>
        <translation>Assigned:</translation>
    </message>
    <message>
        <source>Priradené terminály</source>
        <translation>Assigned terminals</translation>
    </message>
    <message>
        <source>Nepriradené:</source>
        <translation>Not assigned:</translation>
    </message>
    <message>
        <source>Priradiť všetko</source>
        <translation>Assign all</translation>
    </message>
    <message>
        <source>Priradiť označené</source>
        <translation>Assign selected</translation>
    </message>
    <message>
        <source>Zrušiť označené</source>
        <translation>Remove selected</translation>
    </message>
    <message>
        <source>Zrušiť všetko</source>
        <translation>Remove all</translation>
    </message>
    <message>
        <source>Priradené:</source>
        <translation>Assigned:</translation>
    </message>
    <message>
        <source>Priradení administrátori</source>
        <translation>Assigned administrators</translation>
    </message>
    <message>
        <source>Priradené sekcie</source>
        <translation>Assigned sections</translation>
    </message>
    <message>
        <source>Pridať</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Zmazať</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Spravovať sekcie</source>
        <translation>Manage sections</translation>
    </message>
    <message>
        <source>Spravovať atribúty</source>
        <translation>Manage attributes</translation>
    </message>
    <message>
        <source>Upraviť</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Tarvo  - strediská</source>
        <translation>Tarvo  - cost centres</translation>
    </message>
    <message>
        <source>áno</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>nie</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Priradení zamestnanci (%1)</source>
        <translation>Assigned employees (%1)</translation>
    </message>
    <message>
        <source>Priradené terminály (%1)</source>
        <translation>Assigned terminals (%1)</translation>
    </message>
    <message>
        <source>Priradení administrátori (%1)</source>
        <translation>Assigned administrators (%1)</translation>
    </message>
    <message>
        <source>Priradené sekcie (%1)</source>
        <translation>Assigned sections (%1)</translation>
    </message>
    <message>
        <source>Priradenie zamestnanca(ov) k stredisku zlyhalo!</source>
        <translation>Assigning the employee(s) to the cost centre failed!</translation>
    </message>
    <message>
        <source>Prajete si odobrať zamestnanca(ov) aj z terminálov a administrátorov priradených k tomuto stredisku?</source>
        <translation>Do you also want to remove the employee(s) from the terminals and administrators assigned to this cost centre?</translation>
    </message>
    <message>
        <source>Odobratie zamestnanca(ov) zo strediska zlyhalo!</source>
        <translation>Removing the employee(s) from the cost centre failed!</translation>
    </message>
    <message>
        <source>Odobranie zamestnanca(ov)z terminálov a administrátorov priradených k tomuto stredisku nebolo úspešné!
Skontrolujte stav priradenia manuálne.</source>
        <translation>Removing the employee(s) from the terminals and administrators of this cost centre failed!
Nothing was changed; check the assignments by hand.</translation>
    </message>
    <message>
        <source>Odobranie zamestnanca(ov) nebolo úspešné!
Skontrolujte stav priradenia manuálne.</source>
        <translation>Removing the employee(s) failed!
Nothing was changed; check the assignments by hand.</translation>
    </message>
    <message>
        <source>Priradenie terminálu(ov) k stredisku zlyhalo!</source>
        <translation>Assigning the terminal(s) to the cost centre failed!</translation>
    </message>
    <message>
        <source>Prajete si odobrať  z terminálu(ov) zamestnanca(ov) priradených k stredisku?</source>
        <translation>Do you want to remove  the employee(s) assigned to the cost centre from the terminal(s)?</translation>
    </message>
    <message>
        <source>Odobratie terminálu(ov) zo strediska zlyhalo!</source>
        <translation>Removing the terminal(s) from the cost centre failed!</translation>
    </message>
    <message>
        <source>Priradenie administrátora(ov) k stredisku zlyhalo!</source>
        <translation>Assigning the administrator(s) to the cost centre failed!</translation>
    </message>
    <message>
        <source>Prajete si odobrať  z administrátora(ov) zamestnanca(ov) priradených k stredisku?</source>
        <translation>Do you want to remove  the employee(s) assigned to the cost centre from the administrator(s)?</translation>
    </message>
    <message>
        <source>Odobratie administrátora(ov) zo strediska zlyhalo!</source>
        <translation>Removing the administrator(s) from the cost centre failed!</translation>
    </message>
    <message>
        <source>Priradenie sekcie(í) k stredisku zlyhalo!</source>
        <translation>Assigning the section(s) to the cost centre failed!</translation>
    </message>
    <message>
        <source>odobratie sekcie(í) zo strediska zlyhalo!</source>
        <translation>removing the section(s) from the cost centre failed!</translation>
    </message>
    <message>
        <source>Zápis strediska do databázy zlyhal.</source>
        <translation>Writing the cost centre to the database failed.</translation>
    </message>
    <message>
        <source>Zápis strediska do databázy zlyhal!</source>
        <translation>Writing the cost centre to the database failed!</translation>
    </message>
    <message>
        <source>Zápis atribútov zlyhal!</source>
        <translation>Writing the attributes failed!</translation>
    </message>
    <message>
        <source>Zrušenie atribútov zlyhalo!</source>
        <translation>Removing the attributes failed!</translation>
    </message>
    <message>
        <source>Zamestnanci (%1)</source>
        <translation>Employees (%1)</translation>
    </message>
    <message>
        <source>Terminály (%1)</source>
        <translation>Terminals (%1)</translation>
    </message>
    <message>
        <source>Administrátori (%1)</source>
        <translation>Administrators (%1)</translation>
    </message>
    <message>
        <source>Sekcie (%1)</source>
        <translation>Sections (%1)</translation>
    </message>
    <message>
        <source>Zamestnanci</source>
        <translation>Employees</translation>
    </message>
    <message>
        <source>Terminály</source>
        <translation>Terminals</translation>
    </message>
    <message>
        <source>Administrátori</source>
        <translation>Administrators</translation>
    </message>
</context>
<context>
    <name>FormDashboard</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>? neuzavretých / ? na kontrolu</source>
        <translation>? not closed / ? to check</translation>
    </message>
    <message>
        <source>obnoviť data</source>
        <translation>refresh data</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>       Filter</source>
        <translation>       Filter</translation>
    </message>
    <message>
        <source>Absencia (?)</source>
        <translation>Absence (?)</translation>
    </message>
    <message>
        <source>Chýba príchod/odchod (?)</source>
        <translation>Missing arrival/departure (?)</translation>
    </message>
    <message>
        <source>Na kontrolu (?)</source>
        <translation>To check (?)</translation>
    </message>
    <message>
        <source>Zrušiť filter</source>
        <translation>Clear filter</translation>
    </message>
    <message>
        <source>Kliknutím na toto tlačidlo sa uvedie filter do predvoleného stavu</source>
        <translation>Click this button to reset the filter to its default state</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Terminály</source>
        <translation>Terminals</translation>
    </message>
    <message>
        <source>QGroupBox {margin-bottom: 10px}</source>
        <translation>QGroupBox {margin-bottom: 10px}</translation>
    </message>
    <message>
        <source>QListView{
background-color: transparent;
}</source>
        <translation>QListView{
background-color: transparent;
}</translation>
    </message>
    <message>
        <source>Posledné prístupy</source>
        <translation>Recent accesses</translation>
    </message>
    <message>
        <source>Zamestnanec</source>
        <translation>Employee</translation>
    </message>
    <message>
        <source>Filtrovať podľa zamestnanca</source>
        <translation>Filter by employee</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Prerušenie</source>
        <translation>Interruption</translation>
    </message>
    <message>
        <source>Filtrovať podľa prerušenia</source>
        <translation>Filter by interruption</translation>
    </message>
    <message>
        <source>Prítomní zamestnanci</source>
        <translation>Employees present</translation>
    </message>
    <message>
        <source>Rozšírené</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>Tlačiť</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>na tlačiarni</source>
        <translation>on the printer</translation>
    </message>
    <message>
        <source>do PDF</source>
        <translation>to PDF</translation>
    </message>
    <message>
        <source>XLS</source>
        <translation>XLS</translation>
    </message>
    <message>
        <source>- všetky -</source>
        <translation>- all -</translation>
    </message>
    <message>
        <source>Označiť ako skontrolované</source>
        <translation>Mark as checked</translation>
    </message>
    <message>
        <source>Detail dňa</source>
        <translation>Day detail</translation>
    </message>
    <message>
        <source>Na úpravu dochádzky zamestnanca %1 nemáte dostatočné oprávnenie!</source>
        <translation>You do not have sufficient rights to edit the attendance of employee %1!</translation>
    </message>
    <message>
        <source>%1 neuzavretých / %2 na kontrolu</source>
        <translation>%1 not closed / %2 to check</translation>
    </message>
    <message>
        <source>Absencia (%1)</source>
        <translation>Absence (%1)</translation>
    </message>
    <message>
        <source>Chýba príchod/odchod (%1)</source>
        <translation>Missing arrival/departure (%1)</translation>
    </message>
    <message>
        <source>Na kontrolu (%1)</source>
        <translation>To check (%1)</translation>
    </message>
    <message>
        <source>Označené dni nie sú v stave 'odporúčaná kontrola'.</source>
        <translation>The selected days are not in the state 'recommended check'.</translation>
    </message>
    <message>
        <source>Nie je možné pokračovať pre internú chybu (chýba AttenMonthCalculator)!</source>
        <translation>Cannot continue because of an internal error (AttenMonthCalculator missing)!</translation>
    </message>
    <message>
        <source>Označené dni v stave 'odporúčaná kontrola' (%1) budú nastavené ako 'skontrolované', naozaj si to prajete?</source>
        <translation>The selected days in the state 'recommended check' (%1) will be set as 'checked'; do you really want this?</translation>
    </message>
    <message>
        <source>Operácia zlyhala!</source>
        <translation>The operation failed!</translation>
    </message>
    <message>
        <source>Prítomní zamestnanci (%1 / %2)</source>
        <translation>Employees present (%1 / %2)</translation>
    </message>
    <message>
        <source>Posledné prístupy (%1)</source>
        <translation>Recent accesses (%1)</translation>
    </message>
    <message>
        <source>Terminály (%1 / %2 online)</source>
        <translation>Terminals (%1 / %2 online)</translation>
    </message>
    <message>
        <source>Terminály (%1/%2)</source>
        <translation>Terminals (%1/%2)</translation>
    </message>
    <message>
        <source>Prístupy (%1)</source>
        <translation>Accesses (%1)</translation>
    </message>
    <message>
        <source>Prítomní (%1/%2)</source>
        <translation>Present (%1/%2)</translation>
    </message>
</context>
<context>
    <name>FormDochMesPrehlad</name>
    <message>
        <source>Ďalší mesiac sa zobrazí, keď začne, alebo skôr po nastavení Nastavenia → Program → „Vytvoriť dni dopredu pre“.</source>
        <translation>The next month is shown once it begins, or earlier after setting Settings → Program → “Create days ahead for”.</translation>
    </message>
    <message>
        <source>Zodpovedný vedúci</source>
        <translation>Responsible manager</translation>
    </message>
    <message>
        <source>Vypracoval</source>
        <translation>Prepared by</translation>
    </message>
    <message>
        <source>obedy odrátané</source>
        <translation>lunches deducted</translation>
    </message>
    <message>
        <source>Sumárna položka</source>
        <translation>Summary item</translation>
    </message>
    <message>
        <source>spolu hodín:</source>
        <translation>total hours:</translation>
    </message>
    <message>
        <source>spolu dní:</source>
        <translation>total days:</translation>
    </message>
    <message>
        <source>hod.+SV</source>
        <translation>hrs+PH</translation>
    </message>
    <message>
        <source>spolu/mes</source>
        <translation>total/month</translation>
    </message>
    <message>
        <source>Prac.dní+SV</source>
        <translation>Workdays+PH</translation>
    </message>
    <message>
        <source>Prac.dní</source>
        <translation>Workdays</translation>
    </message>
    <message>
        <source>spolu</source>
        <translation>total</translation>
    </message>
    <message>
        <source>Lekár doprovod</source>
        <translation>Doctor (accompanying)</translation>
    </message>
    <message>
        <source>Súkr.</source>
        <translation>Priv.</translation>
    </message>
    <message>
        <source>Súčet</source>
        <translation>Sum</translation>
    </message>
    <message>
        <source>Účel</source>
        <translation>Purpose</translation>
    </message>
    <message>
        <source>Prac. dni</source>
        <translation>Workdays</translation>
    </message>
    <message>
        <source>LD</source>
        <translation>LD</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>SV</source>
        <translation>PH</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>MESIAC:</source>
        <translation>MONTH:</translation>
    </message>
    <message>
        <source>hodiny</source>
        <translation>hours</translation>
    </message>
    <message>
        <source>dni</source>
        <translation>days</translation>
    </message>
    <message>
        <source>do</source>
        <translation>to</translation>
    </message>
    <message>
        <source>od</source>
        <translation>from</translation>
    </message>
    <message>
        <source>počet dní</source>
        <translation>number of days</translation>
    </message>
    <message>
        <source>Lekár</source>
        <translation>Doctor</translation>
    </message>
    <message>
        <source>Dovolenka</source>
        <translation>Leave</translation>
    </message>
    <message>
        <source>Prerušenie</source>
        <translation>Interruption</translation>
    </message>
    <message>
        <source>Pracovná doba</source>
        <translation>Working hours</translation>
    </message>
    <message>
        <source>SVIATOK</source>
        <translation>HOLIDAY</translation>
    </message>
    <message>
        <source>Dochádzka</source>
        <translation>Attendance</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>       Filter</source>
        <translation>       Filter</translation>
    </message>
    <message>
        <source>Zamestnanec</source>
        <translation>Employee</translation>
    </message>
    <message>
        <source>Filter - vybrať zamestnanca</source>
        <translation>Filter - choose employee</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Predošlý mesiac</source>
        <translation>Previous month</translation>
    </message>
    <message>
        <source>Mesiac</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Ďalší mesiac</source>
        <translation>Next month</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Tlačiť</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Upraviť zamestnanca</source>
        <translation>Edit employee</translation>
    </message>
    <message>
        <source>????</source>
        <translation>????</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>skupina</source>
        <translation>group</translation>
    </message>
    <message>
        <source>aktívne zaokrúhľovanie</source>
        <translation>rounding active</translation>
    </message>
    <message>
        <source>výsledné hodnoty môžu byť zaokrúhlené podľa nastavení v skupine</source>
        <translation>the resulting values may be rounded according to the group settings</translation>
    </message>
    <message>
        <source>Upraviť nastavenia skupiny</source>
        <translation>Edit group settings</translation>
    </message>
    <message>
        <source>Mesačný prehľad zamestnanca s vypočítanou dochádzkou.</source>
        <translation>Monthly overview of the employee with the calculated attendance.</translation>
    </message>
    <message>
        <source>Legenda</source>
        <translation>Legend</translation>
    </message>
    <message>
        <source>background: white;</source>
        <translation>background: white;</translation>
    </message>
    <message>
        <source>Týždenný pracovný fond:</source>
        <translation>Weekly working fund:</translation>
    </message>
    <message>
        <source>Mesačný pracovný fond:</source>
        <translation>Monthly working fund:</translation>
    </message>
    <message>
        <source>Stravných lístkov:</source>
        <translation>Meal vouchers:</translation>
    </message>
    <message>
        <source>Pracovných dní:</source>
        <translation>Working days:</translation>
    </message>
    <message>
        <source>Sviatkov:</source>
        <translation>Holidays:</translation>
    </message>
    <message>
        <source>Referenčné (zmluvné) hodnoty</source>
        <translation>Reference (contractual) values</translation>
    </message>
    <message>
        <source>Plánované saldo:</source>
        <translation>Planned balance:</translation>
    </message>
    <message>
        <source>Konto pracovného času (KPČ)</source>
        <translation>Working time account (WTA)</translation>
    </message>
    <message>
        <source>Aktuálny stav:</source>
        <translation>Current state:</translation>
    </message>
    <message>
        <source>Stav KPČ účtu k aktuálnemu dátumu</source>
        <translation>State of the WTA account at the current date</translation>
    </message>
    <message>
        <source>00:00</source>
        <translation>00:00</translation>
    </message>
    <message>
        <source>Odpracovaný čas celkom:</source>
        <translation>Total worked time:</translation>
    </message>
    <message>
        <source>Sumárne podľa dní</source>
        <translation>Summary by days</translation>
    </message>
    <message>
        <source>Sumár času prerušení:</source>
        <translation>Total time of interruptions:</translation>
    </message>
    <message>
        <source>Sumárne podľa prerušení</source>
        <translation>Summary by interruptions</translation>
    </message>
    <message>
        <source>Prehľad pohotovosti</source>
        <translation>Standby overview</translation>
    </message>
    <message>
        <source>Prehľad fondov</source>
        <translation>Fund overview</translation>
    </message>
    <message>
        <source>Verzia Kalvet (algoritmu výpočtu dochádzky), ktorou bola vypočítaná dochádzka aktuálny mesiac</source>
        <translation>Version of Kalvet (the attendance calculation algorithm) that calculated the attendance of the current month</translation>
    </message>
    <message>
        <source>color: silver; font-size: 8pt;</source>
        <translation>color: silver; font-size: 8pt;</translation>
    </message>
    <message>
        <source>Hromadný zápis</source>
        <translation>Bulk entry</translation>
    </message>
    <message>
        <source>Detail dňa</source>
        <translation>Day detail</translation>
    </message>
    <message>
        <source>Prepočítať dochádzku od tohto dňa</source>
        <translation>Recalculate the attendance from this day</translation>
    </message>
    <message>
        <source>na tlačiarni</source>
        <translation>on the printer</translation>
    </message>
    <message>
        <source>do PDF</source>
        <translation>to PDF</translation>
    </message>
    <message>
        <source>limit  nadčasov</source>
        <translation>overtime limit</translation>
    </message>
    <message>
        <source>limit nadčasov</source>
        <translation>overtime limit</translation>
    </message>
    <message>
        <source>Tlačiť prerušenia</source>
        <translation>Print interruptions</translation>
    </message>
    <message>
        <source>Tlačiť poznámku</source>
        <translation>Print note</translation>
    </message>
    <message>
        <source>Pracovné dni</source>
        <translation>Working days</translation>
    </message>
    <message>
        <source>Nočná</source>
        <translation>Night</translation>
    </message>
    <message>
        <source>Soboty</source>
        <translation>Saturdays</translation>
    </message>
    <message>
        <source>Nedele</source>
        <translation>Sundays</translation>
    </message>
    <message>
        <source>Sviatky</source>
        <translation>Holidays</translation>
    </message>
    <message>
        <source>Odpracované sviatky</source>
        <translation>Worked holidays</translation>
    </message>
    <message>
        <source>Obed</source>
        <translation>Lunch</translation>
    </message>
    <message>
        <source>Príplatkový čas</source>
        <translation>Bonus time</translation>
    </message>
    <message>
        <source>Celkom</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Prenesené</source>
        <translation>Carried over</translation>
    </message>
    <message>
        <source>Prenesené saldo z minulého mesiaca</source>
        <translation>Balance carried over from last month</translation>
    </message>
    <message>
        <source>Aktuálne</source>
        <translation>Current</translation>
    </message>
    <message>
        <source>Saldo ku včerajšiemu dňu / na konci mesiaca</source>
        <translation>Balance as of yesterday / at the end of the month</translation>
    </message>
    <message>
        <source>Preplatené</source>
        <translation>Paid out</translation>
    </message>
    <message>
        <source>Zrušené</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>Celkové</source>
        <translation>Overall</translation>
    </message>
    <message>
        <source>Vypočítané mesačné saldo na základe nastavení (do tl. zostáv a exportov)</source>
        <translation>Monthly balance computed from the settings (for reports and exports)</translation>
    </message>
    <message>
        <source>Prenos</source>
        <translation>Carry-over</translation>
    </message>
    <message>
        <source>Prenos z predošlého mesiaca (Stav v mesiaci - Rozdiel)</source>
        <translation>Carry-over from the previous month (State in month - Difference)</translation>
    </message>
    <message>
        <source>Plnenie</source>
        <translation>Credit</translation>
    </message>
    <message>
        <source>Plnenie KPČ tento mesiac (súčet kladných hodnôt KPČ v dňoch)</source>
        <translation>WTA credit this month (sum of the positive WTA values of the days)</translation>
    </message>
    <message>
        <source>Čerpanie</source>
        <translation>Usage</translation>
    </message>
    <message>
        <source>Čerpanie KPČ tento mesiac (absolútna hodnota súčtu záporných hodnôt KPČ v dňoch)</source>
        <translation>WTA usage this month (absolute value of the sum of the negative WTA values of the days)</translation>
    </message>
    <message>
        <source>Rozdiel</source>
        <translation>Difference</translation>
    </message>
    <message>
        <source>Rozdielová hodnota (Plnenie - Čerpanie), ktorá sa zapíše na KPČ účet za tento mesiac</source>
        <translation>Difference (Credit - Usage) written to the WTA account for this month</translation>
    </message>
    <message>
        <source>Stav v mesiaci</source>
        <translation>State in month</translation>
    </message>
    <message>
        <source>Stav KPČ účtu na konci aktuálneho mesiaca</source>
        <translation>State of the WTA account at the end of the current month</translation>
    </message>
    <message>
        <source>Odpracovaná (aktívna časť)</source>
        <translation>Worked (active part)</translation>
    </message>
    <message>
        <source>Neodpracovaná (neaktívna časť)</source>
        <translation>Not worked (inactive part)</translation>
    </message>
    <message>
        <source>Spolu</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Pohotovosť</source>
        <translation>Standby</translation>
    </message>
    <message>
        <source>Hodnota</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Prepočítať od začiatku mesiaca</source>
        <translation>Recalculate from the start of the month</translation>
    </message>
    <message>
        <source>Označiť ako skontrolované</source>
        <translation>Mark as checked</translation>
    </message>
    <message>
        <source>Nastaviť ako voľný deň</source>
        <translation>Set as day off</translation>
    </message>
    <message>
        <source>Zmena</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Nastaviť</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Odobrať</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Správa nadčasu..</source>
        <translation>Overtime management...</translation>
    </message>
    <message>
        <source>Doplniť odpracované z KPČ</source>
        <translation>Fill worked time from the WTA</translation>
    </message>
    <message>
        <source>Doplniť chýbajúci odpracovaný čas z konta pracovného času (KPČ)</source>
        <translation>Fill missing worked time from the working time account (WTA)</translation>
    </message>
    <message>
        <source>Ukončiť trvanie prerušenia</source>
        <translation>End the interruption</translation>
    </message>
    <message>
        <source>Zrušiť manuálne úpravy</source>
        <translation>Cancel manual changes</translation>
    </message>
    <message>
        <source>Resetnúť nadčasy</source>
        <translation>Reset overtime</translation>
    </message>
    <message>
        <source>Vynuluje stĺpce KPČ, Preplatené a Zrušené na označených dňoch</source>
        <translation>Resets the columns WTA, Paid out and Cancelled on the selected days</translation>
    </message>
    <message>
        <source>Vymazať poznámku</source>
        <translation>Delete note</translation>
    </message>
    <message>
        <source>Neukončený deň</source>
        <translation>Unfinished day</translation>
    </message>
    <message>
        <source>Odporúčaná kontrola</source>
        <translation>Recommended check</translation>
    </message>
    <message>
        <source>Skontrolované</source>
        <translation>Checked</translation>
    </message>
    <message>
        <source>Voľno</source>
        <translation>Day off</translation>
    </message>
    <message>
        <source>Sviatok</source>
        <translation>Holiday</translation>
    </message>
    <message>
        <source>Manuálna úprava</source>
        <translation>Manual change</translation>
    </message>
    <message>
        <source>Neprepočítaný deň</source>
        <translation>Day not recalculated</translation>
    </message>
    <message>
        <source>Označený deň</source>
        <translation>Selected day</translation>
    </message>
    <message>
        <source>neuznané</source>
        <translation>not accepted</translation>
    </message>
    <message>
        <source>zaokrúhlenie</source>
        <translation>rounding</translation>
    </message>
    <message>
        <source>penalizácia</source>
        <translation>penalty</translation>
    </message>
    <message>
        <source>posun</source>
        <translation>shift</translation>
    </message>
    <message>
        <source>Nepodarilo sa načítať mesačné výsledky dochádzky z databázy!</source>
        <translation>The monthly attendance results could not be loaded from the database!</translation>
    </message>
    <message>
        <source>Kalvet ver. %1 | dochádzka prepočítaná: %2</source>
        <translation>Kalvet ver. %1 | attendance recalculated: %2</translation>
    </message>
    <message>
        <source>Mesačné výsledky dochádzky nie sú zapísané v databáze!</source>
        <translation>The monthly attendance results are not written in the database!</translation>
    </message>
    <message>
        <source>Mesačné výsledky dochádzky nie sú zapísané v databáze,
mám vygenerovať mesačné výsledky z dennej dochádzky?</source>
        <translation>The monthly attendance results are not written in the database,
shall I generate the monthly results from the daily attendance?</translation>
    </message>
    <message>
        <source>Mesačné výsledky dochádzky boli vygenerované</source>
        <translation>The monthly attendance results were generated</translation>
    </message>
    <message>
        <source>Vygenerovanie mesačných výsledkov z dennej dochádzky zlyhalo!</source>
        <translation>Generating the monthly results from the daily attendance failed!</translation>
    </message>
    <message>
        <source>Označené dni (%1) budú nastavené ako voľné, t.j. budú mať nulový fond, naozaj si to prajete ?</source>
        <translation>The selected days (%1) will be set as days off, i.e. they will have a zero fund. Do you want to continue?</translation>
    </message>
    <message>
        <source>Manuálne nastavenie zmeny</source>
        <translation>Manual shift setting</translation>
    </message>
    <message>
        <source>Na označených dňoch (%1) bude nastavený plán podľa zmeny %2, naozaj si to prajete ?</source>
        <translation>The plan of shift %2 will be set on the selected days (%1). Do you want to continue?</translation>
    </message>
    <message>
        <source>Naozaj si prajete ukončiť trvanie prerušenia '%1' na aktuálnom dni?</source>
        <translation>Do you really want to end the interruption '%1' on the current day?</translation>
    </message>
    <message>
        <source>Prerušenie sa nepodarilo ukončiť!</source>
        <translation>The interruption could not be ended!</translation>
    </message>
    <message>
        <source>Označeným dňom (%1) bude nastavená pohotovosť (%2 - %3 = %4),
naozaj si to prajete?</source>
        <translation>Standby (%2 - %3 = %4) will be set on the selected days (%1),
do you really want this?</translation>
    </message>
    <message>
        <source>Nastavenie pohotovosti označeným dňom zlyhalo!</source>
        <translation>Setting standby on the selected days failed!</translation>
    </message>
    <message>
        <source>Označeným dňom (%1) bude odobraté nastavenie pohotovosti, naozaj si to prajete?</source>
        <translation>The standby setting will be removed from the selected days (%1); do you really want this?</translation>
    </message>
    <message>
        <source>Odobratie pohotovosti označeným dňom zlyhalo!</source>
        <translation>Removing standby from the selected days failed!</translation>
    </message>
    <message>
        <source>Označené dni nie sú manuálne upravené.</source>
        <translation>The selected days have no manual changes.</translation>
    </message>
    <message>
        <source>Na označených dňoch (%1) budú nenávratne zrušené všetky manuálne úpravy (prístupy, vypočítané prerušenia, denný sumár aj plán) a dni sa automaticky prepočítajú, naozaj si to prajete?</source>
        <translation>All manual changes (accesses, calculated interruptions, day summary and plan) on the selected days (%1) will be cancelled for good and the days recalculated automatically; do you really want this?</translation>
    </message>
    <message>
        <source>Zlyhal zápis do databázy!</source>
        <translation>Writing to the database failed!</translation>
    </message>
    <message>
        <source>Zlyhal zápis do databázy prerušení!</source>
        <translation>Writing the interruptions to the database failed!</translation>
    </message>
    <message>
        <source>Zlyhalo zmazanie plánu!</source>
        <translation>Deleting the plan failed!</translation>
    </message>
    <message>
        <source>Zmazať poznámku</source>
        <translation>Delete note</translation>
    </message>
    <message>
        <source>Na označených dňoch (%1) bude vymazaná poznámka, naozaj si to prajete?</source>
        <translation>The note will be deleted on the selected days (%1); do you really want this?</translation>
    </message>
    <message>
        <source>Vymazaných poznámkok: %1</source>
        <translation>Notes deleted: %1</translation>
    </message>
    <message>
        <source>Označené dni nie sú v stave 'odporúčaná kontrola'.</source>
        <translation>The selected days are not in the state 'recommended check'.</translation>
    </message>
    <message>
        <source>Označené dni v stave 'odporúčaná kontrola' (%1) budú nastavené ako 'skontrolované', naozaj si to prajete?</source>
        <translation>The selected days in the state 'recommended check' (%1) will be set as 'checked'; do you really want this?</translation>
    </message>
    <message>
        <source>Operácia zlyhala!</source>
        <translation>The operation failed!</translation>
    </message>
    <message>
        <source>Príprava zápisu do databázy zlyhala!</source>
        <translation>Preparing the database write failed!</translation>
    </message>
    <message>
        <source>Zápis do databázy zlyhal!</source>
        <translation>Writing to the database failed!</translation>
    </message>
    <message>
        <source>Exportovať zostavu do súboru XLS</source>
        <translation>Export the report to an XLS file</translation>
    </message>
    <message>
        <source>XLS (*.xls);;Všetky súbory (*)</source>
        <translation>XLS (*.xls);;All files (*)</translation>
    </message>
    <message>
        <source>Tarvo  - Export dochádzky</source>
        <translation>Tarvo  - Attendance export</translation>
    </message>
    <message>
        <source>Export dochádzky  nie je možné vytvoriť. 
Nie je určený pracovný fond.</source>
        <translation>The attendance export cannot be created. 
No working fund is set.</translation>
    </message>
    <message>
        <source>Tarvo - Export dochádzky</source>
        <translation>Tarvo - Attendance export</translation>
    </message>
    <message>
        <source>Zápis do súboru "%1" XLS zlyhal! 
Skontrolujte, či súbor nie je používaný inou aplikáciou.</source>
        <translation>Writing to the XLS file "%1" failed! 
Check that the file is not used by another application.</translation>
    </message>
    <message>
        <source>Export mesačnej dochádzky prebehol úspešne. 
 </source>
        <translation>The monthly attendance export was successful. 
 </translation>
    </message>
    <message>
        <source>Po</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Ut</source>
        <translation>Tu</translation>
    </message>
    <message>
        <source>St</source>
        <translation>We</translation>
    </message>
    <message>
        <source>Št</source>
        <translation>Th</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>So</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>Ne</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>súkromne odrátané</source>
        <translation>deducted as private</translation>
    </message>
    <message>
        <source>odpracované dni / hodiny</source>
        <translation>worked fund days / hours</translation>
    </message>
    <message>
        <source>sviatok</source>
        <translation>holiday</translation>
    </message>
    <message>
        <source>odpracované hod. + SV</source>
        <translation>worked hrs + PH</translation>
    </message>
    <message>
        <source>dovolenka</source>
        <translation>leave</translation>
    </message>
    <message>
        <source>lekár</source>
        <translation>doctor</translation>
    </message>
    <message>
        <source>odpracované hodiny + SV + D + L</source>
        <translation>worked hours + PH + D + L</translation>
    </message>
    <message>
        <source>predpísané prac. hodiny + SV</source>
        <translation>prescribed working hours + PH</translation>
    </message>
    <message>
        <source>hodiny nadčas:</source>
        <translation>overtime hours:</translation>
    </message>
    <message>
        <source>Nastaviť celodenné prerušenie</source>
        <translation>Set all-day interruption</translation>
    </message>
    <message>
        <source>Vlastná zmena</source>
        <translation>Custom shift</translation>
    </message>
    <message>
        <source>Naplánovať zmenu s vlastným časom (uživateľsky definovaná zmena)</source>
        <translation>Plan a shift with a custom time (user-defined shift)</translation>
    </message>
    <message>
        <source>Upraviť skupinu</source>
        <translation>Edit group</translation>
    </message>
    <message>
        <source>Na označených dňoch (%1) budú vynulované stĺpce KPČ, Preplatené a Zrušené, naozaj si to prajete?</source>
        <translation>The columns WTA, Paid out and Cancelled will be reset on the selected days (%1); do you really want this?</translation>
    </message>
    <message>
        <source>Správa nadčasu</source>
        <translation>Overtime management</translation>
    </message>
    <message>
        <source>Na označených dňoch nie je potrebné doplniť odpracované</source>
        <translation>No worked time needs to be filled on the selected days</translation>
    </message>
    <message>
        <source>V označených dňoch (%1) bude doplnené odpracované z KPČ, naozaj si to prajete?</source>
        <translation>Worked time will be filled from the WTA on the selected days (%1); do you really want this?</translation>
    </message>
    <message>
        <source>Nič nebolo zapísané do databázy!</source>
        <translation>Nothing was written to the database!</translation>
    </message>
    <message>
        <source>Označeným dňom (%1) bude nastavené celodenné prerušenie, naozaj si to prajete ?</source>
        <translation>An all-day interruption will be set on the selected days (%1). Do you want to continue?</translation>
    </message>
    <message>
        <source>Nepodarilo sa zistiť atribúty prerušenia</source>
        <translation>The attributes of the interruption could not be determined</translation>
    </message>
    <message>
        <source>Celodenné prerušenie</source>
        <translation>All-day interruption</translation>
    </message>
    <message>
        <source>Celodenné prerušenie nemôže byť vytvorené - stav fondu nemôže byť záporný!</source>
        <translation>The all-day interruption cannot be created - the fund balance cannot be negative!</translation>
    </message>
    <message>
        <source>Overenie záporného stavu fondu zlyhalo - prerušenie nebolo vytvorené!</source>
        <translation>Checking for a negative fund balance failed - the interruption was not created!</translation>
    </message>
    <message>
        <source>Celodenné prerušenie bolo nastavené (počet dní: %1)</source>
        <translation>The all-day interruption was set (number of days: %1)</translation>
    </message>
    <message>
        <source>Vynechané voľné dni: %1</source>
        <translation>Free days skipped: %1</translation>
    </message>
    <message>
        <source>Celodenné prerušenie nebolo nastavené!</source>
        <translation>The all-day interruption was not set!</translation>
    </message>
    <message>
        <source>Tlač</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Vytlačiť zostavu do súboru</source>
        <translation>Print the report to a file</translation>
    </message>
    <message>
        <source>PDF (*.pdf);;Všetky súbory (*)</source>
        <translation>PDF (*.pdf);;All files (*)</translation>
    </message>
    <message>
        <source>Tlačová zostava nebola nájdená!</source>
        <translation>The print report was not found!</translation>
    </message>
    <message>
        <source>Vytvorenie tlačovej zostavy zlyhalo!</source>
        <translation>Creating the print report failed!</translation>
    </message>
    <message>
        <source>Prepočet dochádzky s limitom nadčasov sa nepodaril, zostava nebola vytvorená!</source>
        <translation>The attendance recalculation with the overtime limit failed, the report was not created!</translation>
    </message>
    <message>
        <source>nie je vybraný žiadny zamestnanec</source>
        <translation>no employee selected</translation>
    </message>
    <message>
        <source>&lt; bez skupiny &gt;</source>
        <translation>&lt; no group &gt;</translation>
    </message>
    <message>
        <source>Sviatky mesiaca vo voľných dňoch, aj v sobotu a nedeľu; export mesačnej dochádzky a evidencia dochádzky počítajú len sviatky v pracovných dňoch skupiny</source>
        <translation>The month's holidays on free days, Saturdays and Sundays included; the monthly attendance export and the attendance record count only the holidays on the group's working days</translation>
    </message>
    <message>
        <source>dochadzka</source>
        <extracomment>file name of the monthly export, without its month and extension</extracomment>
        <translation>attendance</translation>
    </message>
    <message>
        <source>Máte len právo na čítanie: dochádzku nemôžete upravovať.</source>
        <translation>You have read access only: you cannot change the attendance.</translation>
    </message>
    <message>
        <source>Program beží v núdzovom režime - zmeny nie je možné uložiť.</source>
        <translation>Tarvo runs in emergency mode - changes cannot be saved.</translation>
    </message>
    <message>
        <source>Deň je uzamknutý v uzávierke: zmeny nie sú možné.</source>
        <translation>The day is locked by the month closure: no changes are possible.</translation>
    </message>
    <message>
        <source>Deň %1 je sviatok - celodenné prerušenie by nič nezapísalo!</source>
        <translation>Day %1 is a holiday - the all-day interruption would record nothing!</translation>
    </message>
</context>
<context>
    <name>FormDochPlan</name>
    <message>
        <source>Ďalšie mesiace nie je možné plánovať: dni dochádzky sa dopredu nevytvárajú (Nastavenia → Program → „Vytvoriť dni dopredu pre“: žiadny).</source>
        <translation>Later months cannot be planned: attendance days are not created ahead (Settings → Program → “Create days ahead for”: none).</translation>
    </message>
    <message>
        <source>Plánovanie doch.</source>
        <translation>Attendance planning</translation>
    </message>
    <message>
        <source>Telefón</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Zaradenie</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>XLS (*.xls);;XLSX (*.xlsx);;Všetky súbory (*)</source>
        <translation>XLS (*.xls);;XLSX (*.xlsx);;All files (*)</translation>
    </message>
    <message>
        <source>Exportovať plánovanie do súboru XLS</source>
        <translation>Export the planning to an XLS file</translation>
    </message>
    <message>
        <source>       Filter</source>
        <translation>       Filter</translation>
    </message>
    <message>
        <source>Mesiac</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Filter mesiaca</source>
        <translation>Month filter</translation>
    </message>
    <message>
        <source>10 / 2016</source>
        <translation>10 / 2016</translation>
    </message>
    <message>
        <source>Stredisko</source>
        <translation>Cost centre</translation>
    </message>
    <message>
        <source>Filter strediska</source>
        <translation>Cost centre filter</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Filter skupiny</source>
        <translation>Group filter</translation>
    </message>
    <message>
        <source>Sekcie</source>
        <translation>Sections</translation>
    </message>
    <message>
        <source>Filter sekcie</source>
        <translation>Section filter</translation>
    </message>
    <message>
        <source>Filtrovať podľa zaradenia</source>
        <translation>Filter by position</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Resetovať filter</source>
        <translation>Reset filter</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>XLS</source>
        <translation>XLS</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Nastavenie exportu plánovania&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Planning export settings&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Zobrazenie</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Obnoviť data v tabuľke (klávesová skratka F5)</source>
        <translation>Refresh the data in the table (shortcut F5)</translation>
    </message>
    <message>
        <source>Nastavenie zobrazenia plánovania</source>
        <translation>Planning display settings</translation>
    </message>
    <message>
        <source>Plánovať</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Výber skupiny pre plánovanie</source>
        <translation>Choose the group for planning</translation>
    </message>
    <message>
        <source>zmenu</source>
        <translation>shift</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Plánovanie zmien je umožnené len v prípade, keď je vybraná jedna skupina&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Shift planning is possible only when one group is selected&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source> prerušenie</source>
        <translation> interruption</translation>
    </message>
    <message>
        <source>Plánovanie prerušení je umožnené len v prípade, keď je vybraná jedna skupina</source>
        <translation>Planning interruptions is possible only when one group is selected</translation>
    </message>
    <message>
        <source>voľný deň</source>
        <translation>day off</translation>
    </message>
    <message>
        <source>cyklus</source>
        <translation>cycle</translation>
    </message>
    <message>
        <source>Plánovanie cyklov je umožnené len v prípade, keď je vybraná jedna skupina</source>
        <translation>Planning cycles is possible only when one group is selected</translation>
    </message>
    <message>
        <source>vlastný čas</source>
        <translation>custom time</translation>
    </message>
    <message>
        <source>sekciu</source>
        <translation>section</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Plánovanie sekcií je možné len v prípade, ak má deň naplánovanú zmenu a zamestnanec má povolené sekcie (stĺpec Sekcie nieje prázdny)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sections can be planned only when the day has a planned shift and the employee has sections allowed (the Sections column is not empty)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Zmazať plán</source>
        <translation>Delete plan</translation>
    </message>
    <message>
        <source>Kontrola</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Nastavenie kontroly plánovania</source>
        <translation>Planning check settings</translation>
    </message>
    <message>
        <source>Legenda sekcií</source>
        <translation>Section legend</translation>
    </message>
    <message>
        <source>Legenda farieb</source>
        <translation>Colour legend</translation>
    </message>
    <message>
        <source>- všetky -</source>
        <translation>- all -</translation>
    </message>
    <message>
        <source>- akákoľvek -</source>
        <translation>- any -</translation>
    </message>
    <message>
        <source>Prepočítať od aktuálneho dňa</source>
        <translation>Recalculate from the current day</translation>
    </message>
    <message>
        <source>Naplánovať zmenu</source>
        <translation>Plan a shift</translation>
    </message>
    <message>
        <source>Naplánovať prerušenie</source>
        <translation>Plan an interruption</translation>
    </message>
    <message>
        <source>Nastaviť voľný deň</source>
        <translation>Set a day off</translation>
    </message>
    <message>
        <source>Označiť všetky neukončené dni</source>
        <translation>Select all unfinished days</translation>
    </message>
    <message>
        <source>Odznačiť dni</source>
        <translation>Unselect days</translation>
    </message>
    <message>
        <source>Informačný režim kontroly</source>
        <translation>Informative check mode</translation>
    </message>
    <message>
        <source>Striktný režim kontroly</source>
        <translation>Strict check mode</translation>
    </message>
    <message>
        <source>V operácii nieje možné pokračovať - dochádzka bola prepočítaná a bolo zrušené označenie dní!

Skontrolujte aktuálnosť údajov.</source>
        <translation>The operation cannot continue - the attendance was recalculated and the selection of days was cleared!

Check that the data are up to date.</translation>
    </message>
    <message>
        <source>Nepodarilo sa inicializovať prepočet!</source>
        <translation>The recalculation could not be initialised!</translation>
    </message>
    <message>
        <source>Naplánovanie zmeny zlyhalo (neplatný záznam zmeny)!</source>
        <translation>Planning the shift failed (invalid shift record)!</translation>
    </message>
    <message>
        <source>Na označených dňoch (%1) bude nastavený plán podľa zmeny %2, naozaj si to prajete ?</source>
        <translation>The plan of shift %2 will be set on the selected days (%1). Do you want to continue?</translation>
    </message>
    <message>
        <source>Naplánovanie zmeny zlyhalo!</source>
        <translation>Planning the shift failed!</translation>
    </message>
    <message>
        <source>Zmena %1 bola naplánovaná na %2 / %3 dňoch</source>
        <translation>Shift %1 was planned on %2 / %3 days</translation>
    </message>
    <message>
        <source>Zmena %1 bola naplánovaná na všetkých (%2) dňoch</source>
        <translation>Shift %1 was planned on all (%2) days</translation>
    </message>
    <message>
        <source>Označené dni (%1) budú nastavené na voľné, naozaj si to prajete ?</source>
        <translation>The selected days (%1) will be set as days off. Do you want to continue?</translation>
    </message>
    <message>
        <source>Nastavenie voľných dní zlyhalo!</source>
        <translation>Setting the days off failed!</translation>
    </message>
    <message>
        <source>%2 / %3 dni boli nastavené ako voľné</source>
        <translation>%2 / %3 days were set as days off</translation>
    </message>
    <message>
        <source>Všetky dni (%2) boli nastavené na voľné</source>
        <translation>All days (%2) were set as days off</translation>
    </message>
    <message>
        <source>Vlastný čas</source>
        <translation>Custom time</translation>
    </message>
    <message>
        <source>Nastavenie vlastného času zlyhalo!</source>
        <translation>Setting the custom time failed!</translation>
    </message>
    <message>
        <source>%2 / %3 dni boli nastavené na vlastný čas</source>
        <translation>%2 / %3 days were set to the custom time</translation>
    </message>
    <message>
        <source>Všetky dni (%2) boli nastavené na vlastný čas</source>
        <translation>All days (%2) were set to the custom time</translation>
    </message>
    <message>
        <source>Nastaviť celodenné prerušenie</source>
        <translation>Set all-day interruption</translation>
    </message>
    <message>
        <source>Označeným dňom (%1) bude nastavené celodenné prerušenie, naozaj si to prajete ?</source>
        <translation>An all-day interruption will be set on the selected days (%1). Do you want to continue?</translation>
    </message>
    <message>
        <source>Nepodarilo sa zistiť atribúty prerušenia!</source>
        <translation>The attributes of the interruption could not be determined!</translation>
    </message>
    <message>
        <source>Celodenné prerušenie</source>
        <translation>All-day interruption</translation>
    </message>
    <message>
        <source>Overenie záporného stavu fondu zlyhalo - prerušenie nebolo vytvorené!</source>
        <translation>Checking for a negative fund balance failed - the interruption was not created!</translation>
    </message>
    <message>
        <source>Celodenné prerušenie nemôže byť vytvorené - stav fondu nemôže byť záporný u zamestnancov (%1): %2!</source>
        <translation>The all-day interruption cannot be created - the fund balance cannot be negative for the employees (%1): %2!</translation>
    </message>
    <message>
        <source>Celodenné prerušenie bolo nastavené len u zamestnancov, ktorí nemajú povinné žiadanky. Počet preskočených zamestnancov: %1</source>
        <translation>The all-day interruption was set only for employees without mandatory requests. Employees skipped: %1</translation>
    </message>
    <message>
        <source>Celodenné prerušenie bolo nastavené</source>
        <translation>The all-day interruption was set</translation>
    </message>
    <message>
        <source>Celodenné prerušenie nebolo nastavené (označení zamestnanci majú povinné žiadanky). </source>
        <translation>The all-day interruption was not set (the selected employees have mandatory requests). </translation>
    </message>
    <message>
        <source>Celodenné prerušenie nebolo nastavené!</source>
        <translation>The all-day interruption was not set!</translation>
    </message>
    <message>
        <source>Naplánovať cyklus</source>
        <translation>Plan a cycle</translation>
    </message>
    <message>
        <source>Naozaj si prajete naplánovať cyklus '%1' (%2) od %5. dňa pre označených zamestnancov (%3) do dátumu %4?</source>
        <translation>Do you really want to plan the cycle '%1' (%2) from day %5 for the selected employees (%3) up to the date %4?</translation>
    </message>
    <message>
        <source>Cyklus bol naplánovaný %1 / %2 zamestnancom</source>
        <translation>The cycle was planned for %1 / %2 employees</translation>
    </message>
    <message>
        <source>Cyklus bol naplánovaný všetkým (%1) zamestnancom</source>
        <translation>The cycle was planned for all (%1) employees</translation>
    </message>
    <message>
        <source>Naplánovanie cyklu zlyhalo!</source>
        <translation>Planning the cycle failed!</translation>
    </message>
    <message>
        <source>V označených dňoch (%1) bude zmazaný plán, naozaj si to prajete ?</source>
        <translation>The plan will be deleted on the selected days (%1). Do you want to continue?</translation>
    </message>
    <message>
        <source>Plány boli zmazané</source>
        <translation>The plans were deleted</translation>
    </message>
    <message>
        <source>Plán nebol zmazaný!

V označených dňoch nieje vytvorený plán (plánovaná zmena /  plánované voľno / celodenné prerušenie),prípadne označené dni už nieje možné plánovať.</source>
        <translation>The plan was not deleted!

The selected days have no plan (planned shift /  planned day off / all-day interruption), or the selected days can no longer be planned.</translation>
    </message>
    <message>
        <source>Zmazanie plánu zlyhalo!</source>
        <translation>Deleting the plan failed!</translation>
    </message>
    <message>
        <source>Nastaviť sekciu</source>
        <translation>Set section</translation>
    </message>
    <message>
        <source>Sekcia nebola nastavená!</source>
        <translation>The section was not set!</translation>
    </message>
    <message>
        <source>Plán dochádzky</source>
        <translation>Attendance plan</translation>
    </message>
    <message>
        <source>Plán dochádzky bol vytvorený. </source>
        <translation>The attendance plan was created. </translation>
    </message>
    <message>
        <source>Zápis do súboru "%1" zlyhal! 
Skontrolujte, či súbor xls nie je používaný inou aplikáciou.</source>
        <translation>Writing to the file "%1" failed! 
Check that the xls file is not used by another application.</translation>
    </message>
</context>
<context>
    <name>FormDochPristupy</name>
    <message>
        <source>Prístupy</source>
        <translation>Accesses</translation>
    </message>
    <message>
        <source>Filtrovať podľa človeka</source>
        <translation>Filter by person</translation>
    </message>
    <message>
        <source>Filter - vybrať zamestnanca</source>
        <translation>Filter - choose employee</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Filtrovať podľa dátumu - od</source>
        <translation>Filter by date - from</translation>
    </message>
    <message>
        <source>Filtrovať podľa dátumu - do</source>
        <translation>Filter by date - to</translation>
    </message>
    <message>
        <source>Filter prerušenia</source>
        <translation>Interruption filter</translation>
    </message>
    <message>
        <source>Filter typu prerušenia</source>
        <translation>Interruption type filter</translation>
    </message>
    <message>
        <source>- všetko -</source>
        <translation>- all -</translation>
    </message>
    <message>
        <source>Odchod</source>
        <translation>Departure</translation>
    </message>
    <message>
        <source>Príchod</source>
        <translation>Arrival</translation>
    </message>
    <message>
        <source>Filter terminálu</source>
        <translation>Terminal filter</translation>
    </message>
    <message>
        <source>Filter fotky</source>
        <translation>Photo filter</translation>
    </message>
    <message>
        <source>- všetky -</source>
        <translation>- all -</translation>
    </message>
    <message>
        <source>---   bez fotky</source>
        <translation>---   no photo</translation>
    </message>
    <message>
        <source> ?    neoverené</source>
        <translation> ?    not verified</translation>
    </message>
    <message>
        <source>chybná fotka</source>
        <translation>faulty photo</translation>
    </message>
    <message>
        <source>v poriadku</source>
        <translation>all right</translation>
    </message>
    <message>
        <source>Resetovať filter</source>
        <translation>Reset filter</translation>
    </message>
    <message>
        <source>Zemepisná poloha:</source>
        <translation>Geographic position:</translation>
    </message>
    <message>
        <source>kliknutím sa zobrazí poloha na Google mape (otvorí sa v internetovom prehliadači)</source>
        <translation>click to show the position on a Google map (opens in the web browser)</translation>
    </message>
    <message>
        <source>Pridať</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Hromadný zápis</source>
        <translation>Bulk entry</translation>
    </message>
    <message>
        <source>Import prístupov zo záloh (z fotiek)</source>
        <translation>Import accesses from backups (from photos)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Import prístupov z fotiek</source>
        <translation>Import accesses from photos</translation>
    </message>
    <message>
        <source>Import z textového súboru</source>
        <translation>Import from a text file</translation>
    </message>
    <message>
        <source>Vytlačiť na tlačiarni</source>
        <translation>Print on the printer</translation>
    </message>
    <message>
        <source>Vytvoriť PDF</source>
        <translation>Create PDF</translation>
    </message>
    <message>
        <source>Exportovať do XLS</source>
        <translation>Export to XLS</translation>
    </message>
    <message>
        <source>Zmeniť stav fotky</source>
        <translation>Change photo state</translation>
    </message>
    <message>
        <source>neoverené</source>
        <translation>not verified</translation>
    </message>
    <message>
        <source>Upraviť poznámku</source>
        <translation>Edit note</translation>
    </message>
    <message>
        <source>Stav fotky sa nepodarilo zmeniť!</source>
        <translation>The photo state could not be changed!</translation>
    </message>
    <message>
        <source>Zmeniť stav fotky na 'neoverené'</source>
        <translation>Change the photo state to 'not verified'</translation>
    </message>
    <message>
        <source>Zmeniť stav fotky na 'chybná fotka'</source>
        <translation>Change the photo state to 'faulty photo'</translation>
    </message>
    <message>
        <source>Zmeniť stav fotky na 'v poriadku'</source>
        <translation>Change the photo state to 'all right'</translation>
    </message>
    <message>
        <source>Úprava poznámky</source>
        <translation>Edit note</translation>
    </message>
    <message>
        <source>Poznámka:</source>
        <translation>Note:</translation>
    </message>
    <message>
        <source>Poznámku sa nepodarilo upraviť!</source>
        <translation>The note could not be changed!</translation>
    </message>
    <message>
        <source>Vložiť prístup</source>
        <translation>Insert access</translation>
    </message>
    <message>
        <source>odchod</source>
        <translation>departure</translation>
    </message>
    <message>
        <source>ukončenie</source>
        <translation>end</translation>
    </message>
    <message>
        <source>príchod</source>
        <translation>arrival</translation>
    </message>
    <message>
        <source>Prehľad prístupov</source>
        <translation>Access overview</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Zamestnanec</source>
        <translation>Employee</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Čas</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Prerušenie</source>
        <translation>Interruption</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Vložil</source>
        <translation>Entered by</translation>
    </message>
    <message>
        <source>Vytvorené</source>
        <translation>Created</translation>
    </message>
    <message>
        <source>Poznámka</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Podpis</source>
        <translation>Signature</translation>
    </message>
    <message>
        <source>Vytlačené</source>
        <translation>Printed</translation>
    </message>
    <message>
        <source>Strana</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Tlač</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Tlačová zostava nebola nájdená!</source>
        <translation>The print report was not found!</translation>
    </message>
    <message>
        <source>Vytlačiť zostavu do súboru</source>
        <translation>Print the report to a file</translation>
    </message>
    <message>
        <source>PDF (*.pdf);;Všetky súbory (*)</source>
        <translation>PDF (*.pdf);;All files (*)</translation>
    </message>
    <message>
        <source>Pripravujem data pre tlačovú zostavu..</source>
        <translation>Preparing data for the print report...</translation>
    </message>
    <message>
        <source>Vytváram tlačovú zostavu..</source>
        <translation>Creating the print report...</translation>
    </message>
    <message>
        <source>Zobrazujem tlačovú zostavu..</source>
        <translation>Showing the print report...</translation>
    </message>
    <message>
        <source>Vytvorenie tlačovej zostavy zlyhalo!</source>
        <translation>Creating the print report failed!</translation>
    </message>
    <message>
        <source>Exportovať prístupy do súboru</source>
        <translation>Export the accesses to a file</translation>
    </message>
    <message>
        <source>XLS (*.xls);;Všetky súbory (*)</source>
        <translation>XLS (*.xls);;All files (*)</translation>
    </message>
    <message>
        <source>Tarvo export prístupov</source>
        <translation>Tarvo access export</translation>
    </message>
    <message>
        <source>PamID</source>
        <translation>PamID</translation>
    </message>
    <message>
        <source>Zaradenie</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Tarvo - Export prístupov</source>
        <translation>Tarvo - Access export</translation>
    </message>
    <message>
        <source>Export prístupov do XLS prebehol úspešne. 
 </source>
        <translation>The export of accesses to XLS was successful. 
 </translation>
    </message>
    <message>
        <source>Zápis do súboru "%1" zlyhal! 
Skontrolujte, či súbor nie je používaný inou aplikáciou.</source>
        <translation>Writing to the file "%1" failed! 
Check that the file is not used by another application.</translation>
    </message>
    <message>
        <source>Importujem prístupy</source>
        <translation>Importing accesses</translation>
    </message>
    <message>
        <source>prerušiť import</source>
        <translation>abort import</translation>
    </message>
    <message>
        <source>Vyberte adresár s fotkami pre import prístupov</source>
        <translation>Choose the folder with photos for the access import</translation>
    </message>
    <message>
        <source>Import prístupov</source>
        <translation>Access import</translation>
    </message>
    <message>
        <source>Adresár '%1' neobsahuje žiadne zálohy prerušení!
(Názvy fotiek musia byť vo formáte 'RRRRMMDDHHMMSS-XXXXXXXX-Y-Z-.jpg')</source>
        <translation>The folder '%1' contains no backups of interruptions!
(The photo names must have the form 'YYYYMMDDHHMMSS-XXXXXXXX-Y-Z-.jpg')</translation>
    </message>
    <message>
        <source>Všetky prístupy (%1) boli úspešne naimportované</source>
        <translation>All accesses (%1) were imported successfully</translation>
    </message>
    <message>
        <source>Naiportovaných %1 z %2 prístupov.

Zoznam nenaimportovaných:
%3</source>
        <translation>%1 of %2 accesses were imported.

List of those not imported:
%3</translation>
    </message>
    <message>
        <source>Otvoriť súbor pre import</source>
        <translation>Open the file for the import</translation>
    </message>
    <message>
        <source>Textové súbory (*.log *.txt);;Všetky súbory (*.*)</source>
        <translation>Text files (*.log *.txt);;All files (*.*)</translation>
    </message>
    <message>
        <source>Import prerušení</source>
        <translation>Interruption import</translation>
    </message>
    <message>
        <source>Súbor '%1' sa nepodarilo otvoriť!</source>
        <translation>The file '%1' could not be opened!</translation>
    </message>
    <message>
        <source>Súbor '%1' neobsahuje žiadne prístupy!
(Data musia byť vo formáte 'RRRRMMDDHHMMSS-XXXXXXXX-Y-Z-')</source>
        <translation>The file '%1' contains no accesses!
(The data must have the form 'YYYYMMDDHHMMSS-XXXXXXXX-Y-Z-')</translation>
    </message>
    <message>
        <source>Naiportovaných %1 z %2 prístupov.

Zobraziť zoznam nenaimportovaných?</source>
        <translation>%1 of %2 accesses were imported.

Show the list of those not imported?</translation>
    </message>
    <message>
        <source>Nenaimportované záznamy:</source>
        <translation>Records not imported:</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>       Filter</source>
        <translation>       Filter</translation>
    </message>
    <message>
        <source>Časový interval</source>
        <translation>Time interval</translation>
    </message>
    <message>
        <source>prerušenie</source>
        <translation>interruption</translation>
    </message>
    <message>
        <source>Terminál</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>fotka</source>
        <translation>photo</translation>
    </message>
    <message>
        <source>Neuznať</source>
        <translation>Do not accept</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>- všetci -</source>
        <translation>- everybody -</translation>
    </message>
</context>
<context>
    <name>FormDochUzavierka</name>
    <message>
        <source>žiadny mesiac</source>
        <translation>no month</translation>
    </message>
    <message>
        <source>Uzávierka ponúka mesiace od prvého dňa dochádzky po aktuálny mesiac. Mesiac, ktorý ešte nezačal, sa tu zobrazí od jeho prvého dňa.</source>
        <translation>The closure offers the months from the first day of attendance to the current month. A month that has not begun yet appears here from its first day.</translation>
    </message>
    <message>
        <source>Pri zmene stavu dochádzky na %1 sa vyskytol problém!</source>
        <translation>A problem occurred while changing the attendance state to %1!</translation>
    </message>
    <message>
        <source>Pri zmene stavu dochádzky na %1 sa vyskytol problém (počet ovplyvnených riadkov v databáze je %2/%3)!</source>
        <translation>A problem occurred while changing the attendance state to %1 (rows affected in the database: %2/%3)!</translation>
    </message>
    <message>
        <source>Všetky staršie mesiace, ktoré neboli doteraz uzavreté sú zablokované voči úpravám.</source>
        <translation>All earlier months that have not been closed so far are blocked against changes.</translation>
    </message>
    <message>
        <source>Zlyhal zápis do databázy!</source>
        <translation>Writing to the database failed!</translation>
    </message>
    <message>
        <source>Zmena stavu dochádzky na %1 nieje možná u zamestnancov (neprepočítaná dochádzka):
%2</source>
        <translation>The attendance state cannot be changed to %1 for these employees (attendance not recalculated):
%2</translation>
    </message>
    <message>
        <source>Označeným zamestnancom (%1) bude stav dochádzky zmenený na %2, naozaj si to prajete?</source>
        <translation>The attendance state of the selected employees (%1) will be changed to %2; do you really want this?</translation>
    </message>
    <message>
        <source>Označeným zamestnancom nie je možné stav dochádzky zmeniť na %1!</source>
        <translation>The attendance state of the selected employees cannot be changed to %1!</translation>
    </message>
    <message>
        <source>Dochádzku nieje možné otvoriť u tých zamestnancov, ktorí majú zamknutú dochádzku v nasledujúcich mesiacoch (%1).

Dochádzku je potrebné otvárať postupne od posledného uzavretého mesiaca.</source>
        <translation>The attendance cannot be opened for employees whose attendance is locked in later months (%1).

The attendance must be opened step by step from the last closed month.</translation>
    </message>
    <message>
        <source>blokované</source>
        <translation>blocked</translation>
    </message>
    <message>
        <source>zamknuté</source>
        <translation>locked</translation>
    </message>
    <message>
        <source>schválené</source>
        <translation>approved</translation>
    </message>
    <message>
        <source>skontrolované</source>
        <translation>checked</translation>
    </message>
    <message>
        <source>otvorené</source>
        <translation>open</translation>
    </message>
    <message>
        <source>dôvod neprítomnosti</source>
        <translation>reason for absence</translation>
    </message>
    <message>
        <source>Neprítomnosť po dňoch %1</source>
        <translation>Absence by days %1</translation>
    </message>
    <message>
        <source>Tarvo - Výkaz MN</source>
        <translation>Tarvo - Wage claims statement</translation>
    </message>
    <message>
        <source>Podpis vedúceho pracovníka</source>
        <translation>Manager's signature</translation>
    </message>
    <message>
        <source>Podpis pracovníka</source>
        <translation>Employee's signature</translation>
    </message>
    <message>
        <source>do</source>
        <translation>to</translation>
    </message>
    <message>
        <source>od</source>
        <translation>from</translation>
    </message>
    <message>
        <source>druh</source>
        <translation>kind</translation>
    </message>
    <message>
        <source>Prevod do nasl. mes.</source>
        <translation>Carried to next month</translation>
    </message>
    <message>
        <source>Celkom:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>čiastka</source>
        <translation>amount</translation>
    </message>
    <message>
        <source>hodiny</source>
        <translation>hours</translation>
    </message>
    <message>
        <source>Druh</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>prevod z min. mesiaca</source>
        <translation>carried over from last month</translation>
    </message>
    <message>
        <source>počet hodín</source>
        <translation>number of hours</translation>
    </message>
    <message>
        <source>odchod</source>
        <translation>departure</translation>
    </message>
    <message>
        <source>príchod</source>
        <translation>arrival</translation>
    </message>
    <message>
        <source>dátum</source>
        <translation>date</translation>
    </message>
    <message>
        <source>neaktívna časť pracovnej pohotovosti</source>
        <translation>inactive part of standby</translation>
    </message>
    <message>
        <source>práca nadčas - aktívna časť pracovnej pohotovosti</source>
        <translation>overtime work - active part of standby</translation>
    </message>
    <message>
        <source>nočná práca</source>
        <translation>night work</translation>
    </message>
    <message>
        <source>sťažený výkon práce</source>
        <translation>work under difficult conditions</translation>
    </message>
    <message>
        <source>mzdové zvýhod nenie</source>
        <translation>wage supplement</translation>
    </message>
    <message>
        <source>Osobné číslo:</source>
        <translation>Personal number:</translation>
    </message>
    <message>
        <source>Norma hodín v mesiaci:</source>
        <translation>Standard hours in the month:</translation>
    </message>
    <message>
        <source>Týždenný fond pracovnej doby:</source>
        <translation>Weekly fund of working hours:</translation>
    </message>
    <message>
        <source>Funkcia:</source>
        <translation>Function:</translation>
    </message>
    <message>
        <source>Titul:</source>
        <translation>Title:</translation>
    </message>
    <message>
        <source>Meno:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Priezvisko:</source>
        <translation>Surname:</translation>
    </message>
    <message>
        <source>Pracovisko:</source>
        <translation>Workplace:</translation>
    </message>
    <message>
        <source>Výkaz mzdových nárokov</source>
        <translation>Wage claims statement</translation>
    </message>
    <message>
        <source>Skratky: </source>
        <translation>Abbreviations: </translation>
    </message>
    <message>
        <source>Tarvo - Mesačný sumár podľa prerušení</source>
        <translation>Tarvo - Monthly summary by interruptions</translation>
    </message>
    <message>
        <source>Odprac. čas</source>
        <translation>Worked time</translation>
    </message>
    <message>
        <source>Schvaľovateľ</source>
        <translation>Approver</translation>
    </message>
    <message>
        <source>Príkaz zamestnávateľa na prácu nadčas v zmysle §97 ZP</source>
        <translation>Employer's order to work overtime under Section 97 of the Labour Code</translation>
    </message>
    <message>
        <source>Schválené nadčasy</source>
        <translation>Approved overtime</translation>
    </message>
    <message>
        <source>Meno a Priezvisko</source>
        <translation>Name and surname</translation>
    </message>
    <message>
        <source>- vyberte -</source>
        <translation>- choose -</translation>
    </message>
    <message>
        <source>Odprac. hod. CELKOM</source>
        <translation>Worked hrs TOTAL</translation>
    </message>
    <message>
        <source>Počet nadčas hodín</source>
        <translation>Overtime hours</translation>
    </message>
    <message>
        <source>Saldo</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Prepl. nadčas</source>
        <translation>Overtime paid</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Tarvo - Evidencia dochádzky</source>
        <translation>Tarvo - Attendance record</translation>
    </message>
    <message>
        <source>Počet neod. hodín</source>
        <translation>Hours not worked</translation>
    </message>
    <message>
        <source>Počet neod. dní</source>
        <translation>Days not worked</translation>
    </message>
    <message>
        <source>Počet neodpracovaných hodín</source>
        <translation>Number of hours not worked</translation>
    </message>
    <message>
        <source>Počet neodpracovaných dní</source>
        <translation>Number of days not worked</translation>
    </message>
    <message>
        <source>Stravné jednotky za mesiac: </source>
        <translation>Meal units for the month: </translation>
    </message>
    <message>
        <source>Tarvo - Export stravných lístkov</source>
        <translation>Tarvo - Meal voucher export</translation>
    </message>
    <message>
        <source>príspevok</source>
        <translation>allowance</translation>
    </message>
    <message>
        <source>SL</source>
        <translation>SL</translation>
    </message>
    <message>
        <source>Náhrada za sviatok</source>
        <translation>Holiday compensation</translation>
    </message>
    <message>
        <source>Nadčas</source>
        <translation>Overtime</translation>
    </message>
    <message>
        <source>Práca nedele</source>
        <translation>Work on Sundays</translation>
    </message>
    <message>
        <source>Práca soboty</source>
        <translation>Work on Saturdays</translation>
    </message>
    <message>
        <source>%1 - Prehľad čas. a mzd. zložiek</source>
        <translation>%1 - Overview of time and wage components</translation>
    </message>
    <message>
        <source>Súčet za stredisko:</source>
        <translation>Total for the cost centre:</translation>
    </message>
    <message>
        <source>Pripravujem data pre Výkaz mzdových nárokov (zamestnanec %1/%2 | hárok %3/%4) ...</source>
        <translation>Preparing data for the Wage claims statement (employee %1/%2 | sheet %3/%4) ...</translation>
    </message>
    <message>
        <source>Poznámky - podpis</source>
        <translation>Notes - signature</translation>
    </message>
    <message>
        <source>Odpr. sviatky</source>
        <translation>Worked holidays</translation>
    </message>
    <message>
        <source>Odpr. celkom</source>
        <translation>Worked total</translation>
    </message>
    <message>
        <source>Výkaz mzdových nárokov za stredisko</source>
        <translation>Wage claims statement per cost centre</translation>
    </message>
    <message>
        <source>%1 - Výkaz MN za stredisko</source>
        <translation>%1 - Wage claims statement per cost centre</translation>
    </message>
    <message>
        <source>Vytváram súbor XLS</source>
        <translation>Creating the XLS file</translation>
    </message>
    <message>
        <source>Pripravujem data pre Prehľad časových a mzdových zložiek (zamestnanec %1/%2 ...</source>
        <translation>Preparing data for the Overview of time and wage components (employee %1/%2 ...</translation>
    </message>
    <message>
        <source>Odpr. sviatky %1</source>
        <translation>Worked holidays %1</translation>
    </message>
    <message>
        <source>Náhrada za sviatok %1</source>
        <translation>Holiday compensation %1</translation>
    </message>
    <message>
        <source>Príplatok za sviatok %1</source>
        <translation>Holiday bonus %1</translation>
    </message>
    <message>
        <source>Nadčas %1</source>
        <translation>Overtime %1</translation>
    </message>
    <message>
        <source>Práca nedele %1</source>
        <translation>Work on Sundays %1</translation>
    </message>
    <message>
        <source>Práca soboty %1</source>
        <translation>Work on Saturdays %1</translation>
    </message>
    <message>
        <source>Prehľad časových a mzdových zložiek</source>
        <translation>Overview of time and wage components</translation>
    </message>
    <message>
        <source>Tarvo - Prehľad čas. a mzd. zložiek</source>
        <translation>Tarvo - Overview of time and wage components</translation>
    </message>
    <message>
        <source>Súčet za %1:</source>
        <translation>Total for %1:</translation>
    </message>
    <message>
        <source>Pripravujem data pre Výkaz mzdových nárokov (zamestnanec %1/%2 ...</source>
        <translation>Preparing data for the Wage claims statement (employee %1/%2 ...</translation>
    </message>
    <message>
        <source>Stravné lístky</source>
        <translation>Meal vouchers</translation>
    </message>
    <message>
        <source>Preplatené do miezd %1</source>
        <translation>Paid out with wages %1</translation>
    </message>
    <message>
        <source>Saldo preplatené / zrušené</source>
        <translation>Balance paid out / cancelled</translation>
    </message>
    <message>
        <source>Odpr. celkom %1</source>
        <translation>Worked total %1</translation>
    </message>
    <message>
        <source>Práca v noci</source>
        <translation>Night work</translation>
    </message>
    <message>
        <source>Celkom</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Os. číslo</source>
        <translation>Pers. no.</translation>
    </message>
    <message>
        <source>za mesiac:</source>
        <translation>for the month:</translation>
    </message>
    <message>
        <source>Výkaz mzdových nárokov za %1</source>
        <translation>Wage claims statement for %1</translation>
    </message>
    <message>
        <source>Nadradená skupina:</source>
        <translation>Parent group:</translation>
    </message>
    <message>
        <source>Stredisko:</source>
        <translation>Cost centre:</translation>
    </message>
    <message>
        <source>nadradenú skupinu</source>
        <translation>parent group</translation>
    </message>
    <message>
        <source>stredisko</source>
        <translation>cost centre</translation>
    </message>
    <message>
        <source> do súboru &apos;%1&apos;</source>
        <translation> to the file '%1'</translation>
    </message>
    <message>
        <source> (zamestnancov: %1)</source>
        <translation> (employees: %1)</translation>
    </message>
    <message>
        <source>Export bol úspešne dokončený.
Vyexportovaných bolo %1 záznamov</source>
        <translation>The export finished successfully.
%1 records were exported</translation>
    </message>
    <message>
        <source>Nič nebolo vyexportované!</source>
        <translation>Nothing was exported!</translation>
    </message>
    <message>
        <source>Vykonanie exportu zlyhalo!
%1</source>
        <translation>The export failed!
%1</translation>
    </message>
    <message>
        <source>Export do PaM &apos;%1&apos;</source>
        <translation>Export to payroll '%1'</translation>
    </message>
    <message>
        <source>Plugin  &apos;%1&apos; nieje validný - nieje možné vykonať export!</source>
        <translation>The plug-in  '%1' is not valid - the export cannot be carried out!</translation>
    </message>
    <message>
        <source>Export nemôže pokračovať - nenašiel sa ani jeden aktívny export!

Skontrolujte definované exporty v nastaveniach (Nastavenia -&gt; Exporty do PaM)</source>
        <translation>The export cannot continue - no active export was found!

Check the exports defined in the settings (Settings -&gt; Exports to payroll)</translation>
    </message>
    <message>
        <source>Nenašiel sa ani jeden exportný plugin, export nemôže pokračovať!</source>
        <translation>No export plug-in was found, the export cannot continue!</translation>
    </message>
    <message>
        <source>Tento modul nie je v tejto verzii programu Tarvo dostupný.</source>
        <translation>This module is not available in this version of Tarvo.</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>       Filter</source>
        <translation>       Filter</translation>
    </message>
    <message>
        <source>Mesiac</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Filter mesiaca</source>
        <translation>Month filter</translation>
    </message>
    <message>
        <source>Filtrovať podľa zaradenia</source>
        <translation>Filter by position</translation>
    </message>
    <message>
        <source>Invertovať filtrer zaradenia (všetko okrem vybraného)</source>
        <translation>Invert the position filter (everything except the chosen one)</translation>
    </message>
    <message>
        <source>invertovať</source>
        <translation>invert</translation>
    </message>
    <message>
        <source>stav</source>
        <translation>state</translation>
    </message>
    <message>
        <source>Filter podľa stavu</source>
        <translation>Filter by state</translation>
    </message>
    <message>
        <source>všetko</source>
        <translation>all</translation>
    </message>
    <message>
        <source>len otvorené</source>
        <translation>open only</translation>
    </message>
    <message>
        <source>len skontrolované</source>
        <translation>checked only</translation>
    </message>
    <message>
        <source>len schválené</source>
        <translation>approved only</translation>
    </message>
    <message>
        <source>len zamknuté</source>
        <translation>locked only</translation>
    </message>
    <message>
        <source>uzavreté (iné ako otvorené)</source>
        <translation>closed (other than open)</translation>
    </message>
    <message>
        <source>Resetovať filter</source>
        <translation>Reset filter</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Legenda</source>
        <translation>Legend</translation>
    </message>
    <message>
        <source>Stav dochádzky</source>
        <translation>Attendance state</translation>
    </message>
    <message>
        <source>otvorená</source>
        <translation>open</translation>
    </message>
    <message>
        <source>skontrolovaná</source>
        <translation>checked</translation>
    </message>
    <message>
        <source>schválená</source>
        <translation>approved</translation>
    </message>
    <message>
        <source>zamknutá</source>
        <translation>locked</translation>
    </message>
    <message>
        <source>Nastaviť</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>označiť ako skontrolované</source>
        <translation>mark as checked</translation>
    </message>
    <message>
        <source>uzavrieť dochádzku</source>
        <translation>close attendance</translation>
    </message>
    <message>
        <source>otvoriť dochádzku</source>
        <translation>open attendance</translation>
    </message>
    <message>
        <source>vynulovať saldo</source>
        <translation>reset balance</translation>
    </message>
    <message>
        <source>tlač dochádzkových listov</source>
        <translation>print attendance sheets</translation>
    </message>
    <message>
        <source>Nastavenia zobrazenia</source>
        <translation>Display settings</translation>
    </message>
    <message>
        <source>Limit rozdielu ( + / - )</source>
        <translation>Difference limit ( + / - )</translation>
    </message>
    <message>
        <source>99:99</source>
        <translation>99:99</translation>
    </message>
    <message>
        <source>00:00</source>
        <translation>00:00</translation>
    </message>
    <message>
        <source>HH:MM</source>
        <translation>HH:MM</translation>
    </message>
    <message>
        <source>Ak je rozdiel viac ako nastavená hodnota (nadčas), alebo je záporná hodnota (absencia) viac ako nastavený limit, tak sa zvýrazní riadok fialovou farbou</source>
        <translation>If the difference is more than the set value (overtime), or a negative value (absence) is more than the set limit, the row is highlighted in purple</translation>
    </message>
    <message>
        <source>export do PaM</source>
        <translation>export to payroll</translation>
    </message>
    <message>
        <source>tlač stravných jednotiek</source>
        <translation>print meal units</translation>
    </message>
    <message>
        <source>špeciálne zostavy</source>
        <translation>special reports</translation>
    </message>
    <message>
        <source>sumárny report MN</source>
        <translation>wage claims summary report</translation>
    </message>
    <message>
        <source>Sumárny report mzdových nárokov za stredisko, alebo nadradenú skupinu</source>
        <translation>Summary report of wage claims for a cost centre or a parent group</translation>
    </message>
    <message>
        <source>Nastavenia sumárneho reportu mzdových nárokov</source>
        <translation>Settings of the wage claims summary report</translation>
    </message>
    <message>
        <source>sumár prerušení</source>
        <translation>interruption summary</translation>
    </message>
    <message>
        <source>evidencia dochádzky</source>
        <translation>attendance record</translation>
    </message>
    <message>
        <source>na tlačiarni</source>
        <translation>on the printer</translation>
    </message>
    <message>
        <source>do PDF</source>
        <translation>to PDF</translation>
    </message>
    <message>
        <source>do XLS</source>
        <translation>to XLS</translation>
    </message>
    <message>
        <source>limit nadčasov</source>
        <translation>overtime limit</translation>
    </message>
    <message>
        <source>Tlačiť prerušenia</source>
        <translation>Print interruptions</translation>
    </message>
    <message>
        <source>Tlačiť poznámku</source>
        <translation>Print note</translation>
    </message>
    <message>
        <source>Spolu</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Zamestnanec</source>
        <translation>Employee</translation>
    </message>
    <message>
        <source>Vytlačené</source>
        <translation>Printed</translation>
    </message>
    <message>
        <source>Strana</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Neuzavreté dni / záporné saldo</source>
        <translation>Unclosed days / negative balance</translation>
    </message>
    <message>
        <source>Neuzavreté dni</source>
        <translation>Unclosed days</translation>
    </message>
    <message>
        <source>Odporúčaná kontrola</source>
        <translation>Recommended check</translation>
    </message>
    <message>
        <source>Prekročený limit</source>
        <translation>Limit exceeded</translation>
    </message>
    <message>
        <source>Označený riadok</source>
        <translation>Selected row</translation>
    </message>
    <message>
        <source>01 - Neprítomnosť zamestnancov po dňoch (XLS/XLSX)</source>
        <translation>01 - Employee absence by days (XLS/XLSX)</translation>
    </message>
    <message>
        <source>02 - Výkaz mzdových nárokov (XLS/XLSX) - za zamestnanca</source>
        <translation>02 - Wage claims statement (XLS/XLSX) - per employee</translation>
    </message>
    <message>
        <source>03 - Výkaz mzdových nárokov (XLS/XLSX) - za stredisko</source>
        <translation>03 - Wage claims statement (XLS/XLSX) - per cost centre</translation>
    </message>
    <message>
        <source>04 - Denný report dochádzky (XLS/XLSX)</source>
        <translation>04 - Daily attendance report (XLS/XLSX)</translation>
    </message>
    <message>
        <source>05 - Denný report dochádzky 2 mes. (XLS/XLSX)</source>
        <translation>05 - Daily attendance report 2 months (XLS/XLSX)</translation>
    </message>
    <message>
        <source>06 - Ročný report odpracovaných hodín (XLS/XLSX)</source>
        <translation>06 - Yearly report of worked hours (XLS/XLSX)</translation>
    </message>
    <message>
        <source>07 - Ročný report nadčasov (XLS/XLSX)</source>
        <translation>07 - Yearly overtime report (XLS/XLSX)</translation>
    </message>
    <message>
        <source>08 - Mesačný report nadčasov (XLS/XLSX)</source>
        <translation>08 - Monthly overtime report (XLS/XLSX)</translation>
    </message>
    <message>
        <source>09 - Denný report nadčasov (XLS/XLSX)</source>
        <translation>09 - Daily overtime report (XLS/XLSX)</translation>
    </message>
    <message>
        <source>10 - Denný report nadčasov (PDF)</source>
        <translation>10 - Daily overtime report (PDF)</translation>
    </message>
    <message>
        <source>11 - Mesačný report dochádzky (XLS/XLSX)</source>
        <translation>11 - Monthly attendance report (XLS/XLSX)</translation>
    </message>
    <message>
        <source>12 - Mesačný report KPČ (XLS/XLSX)</source>
        <translation>12 - Monthly WTA report (XLS/XLSX)</translation>
    </message>
    <message>
        <source>13 - Export pre mzdy (XLS/XLSX)</source>
        <translation>13 - Export for payroll (XLS/XLSX)</translation>
    </message>
    <message>
        <source>14 - Txt Sumár (TXT)</source>
        <translation>14 - Txt summary (TXT)</translation>
    </message>
    <message>
        <source>Na túto operáciu nemáte oprávnenie.</source>
        <translation>You are not allowed to do this.</translation>
    </message>
    <message>
        <source>Tarvo - %1</source>
        <translation>Tarvo - %1</translation>
    </message>
    <message>
        <source>Označeným zamestnancom nie je možné vynulovať saldo!</source>
        <translation>The balance of the selected employees cannot be reset!</translation>
    </message>
    <message>
        <source>Naozaj si prajete vynulovať saldo zamestnancovi %1?</source>
        <translation>Do you really want to reset the balance of employee %1?</translation>
    </message>
    <message>
        <source>Naozaj si prajete vynulovať saldo %1 zamestnancom?

%2</source>
        <translation>Do you really want to reset the balance of %1 employees?

%2</translation>
    </message>
    <message>
        <source>Naozaj si prajete vynulovať saldo %1 zamestnancom?</source>
        <translation>Do you really want to reset the balance of %1 employees?</translation>
    </message>
    <message>
        <source>Prepočítanie mesačných výsledkov zlyhalo!</source>
        <translation>Recalculating the monthly results failed!</translation>
    </message>
    <message>
        <source>Táto funkcia nie je v tejto verzii dostupná.</source>
        <translation>This function is not available in this version.</translation>
    </message>
    <message>
        <source>Sumár prerušení</source>
        <translation>Interruption summary</translation>
    </message>
    <message>
        <source>Tlač</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Tarvo</source>
        <translation>Tarvo</translation>
    </message>
    <message>
        <source>Interná chyba!</source>
        <translation>Internal error!</translation>
    </message>
    <message>
        <source>Export do PaM</source>
        <translation>Export to payroll</translation>
    </message>
    <message>
        <source>%1 - zadajte názov súboru pre export</source>
        <translation>%1 - enter the file name for the export</translation>
    </message>
    <message>
        <source>XLS (*.xls *.xlsx);;Všetky súbory (*)</source>
        <translation>XLS (*.xls *.xlsx);;All files (*)</translation>
    </message>
    <message>
        <source>Neplatné meno súboru!</source>
        <translation>Invalid file name!</translation>
    </message>
    <message>
        <source>Načítanie údajov z databázy zlyhalo!</source>
        <translation>Loading data from the database failed!</translation>
    </message>
    <message>
        <source>Export '%1' zlyhal! 
Skontrolujte, či súbor '%2' nie je používaný inou aplikáciou.</source>
        <translation>The export '%1' failed! 
Check that the file '%2' is not used by another application.</translation>
    </message>
    <message>
        <source>Export '%1' prebehol úspešne, vyexportovaných záznamov: %2. 
 </source>
        <translation>The export '%1' was successful, records exported: %2. 
 </translation>
    </message>
    <message>
        <source>Tarvo - Export mesačného sumáru</source>
        <translation>Tarvo - Monthly summary export</translation>
    </message>
    <message>
        <source>Export mesačného sumáru prebehol úspešne. 
%1</source>
        <translation>The monthly summary export was successful. 
%1</translation>
    </message>
    <message>
        <source>Zápis do súboru "%1" XLS zlyhal! 
Skontrolujte, či súbor nie je používaný inou aplikáciou.</source>
        <translation>Writing to the XLS file "%1" failed! 
Check that the file is not used by another application.</translation>
    </message>
    <message>
        <source>Exportovať zostavu do súboru XLS/XLSX</source>
        <translation>Export the report to an XLS/XLSX file</translation>
    </message>
    <message>
        <source>Vytlačiť zostavu do súboru</source>
        <translation>Print the report to a file</translation>
    </message>
    <message>
        <source>PDF (*.pdf);;Všetky súbory (*)</source>
        <translation>PDF (*.pdf);;All files (*)</translation>
    </message>
    <message>
        <source>Pripravujem data pre tlačovú zostavu..</source>
        <translation>Preparing data for the print report...</translation>
    </message>
    <message>
        <source>Tlačová zostava nebola nájdená!</source>
        <translation>The print report was not found!</translation>
    </message>
    <message>
        <source>Vytváram tlačovú zostavu..</source>
        <translation>Creating the print report...</translation>
    </message>
    <message>
        <source>Zobrazujem tlačovú zostavu..</source>
        <translation>Showing the print report...</translation>
    </message>
    <message>
        <source>Vytvorenie tlačovej zostavy zlyhalo!</source>
        <translation>Creating the print report failed!</translation>
    </message>
    <message>
        <source>Tarvo - Export stravných jednotiek</source>
        <translation>Tarvo - Meal units export</translation>
    </message>
    <message>
        <source>Export stravných jednotiek prebehol úspešne. 
%1</source>
        <translation>The meal units export was successful. 
%1</translation>
    </message>
    <message>
        <source>Vytlačiť zostavy do súboru</source>
        <translation>Print the reports to a file</translation>
    </message>
    <message>
        <source>Vytváram tlačovú zostavu, čakajte prosím...</source>
        <translation>Creating the print report, please wait...</translation>
    </message>
    <message>
        <source>Vytváram PDF (krok %1/2, strana %2), čakajte prosím...</source>
        <translation>Creating the PDF (step %1/2, page %2), please wait...</translation>
    </message>
    <message>
        <source>Vytváram PDF (strana %1), čakajte prosím...</source>
        <translation>Creating the PDF (page %1), please wait...</translation>
    </message>
    <message>
        <source>Vytváram tlačovú zostavu (krok %1/2, strana %2), čakajte prosím..
 Po dokončení sa zobrazí náhľad.</source>
        <translation>Creating the print report (step %1/2, page %2), please wait..
 The preview is shown when it is finished.</translation>
    </message>
    <message>
        <source>Maximálny počet zamestnancov pre vygenerovanie tlačovej zostavy je 1000, označte menej zamestnancov!</source>
        <translation>A print report can be generated for at most 1000 employees; select fewer employees!</translation>
    </message>
    <message>
        <source>Vytvorenie tlačovej zostavy pre viac ako 200 zamestnancov naraz môže trvať dlho a program Tarvo môže byť nestabilný pre nedostatok systémových zdrojov!


Naozaj chcete pokračovať?</source>
        <translation>Creating a print report for more than 200 employees at once can take a long time and Tarvo may become unstable for lack of system resources!


Do you really want to continue?</translation>
    </message>
    <message>
        <source>zrušiť</source>
        <translation>withdraw</translation>
    </message>
    <message>
        <source>Pripravujem data pre tlačovú zostavu (zamestnanec %1/%2) ...</source>
        <translation>Preparing data for the print report (employee %1/%2) ...</translation>
    </message>
    <message>
        <source>Vytváranie tlačovej zostavy bolo prerušené</source>
        <translation>Creating the print report was interrupted</translation>
    </message>
    <message>
        <source>Vytváram PDF, čakajte prosím...</source>
        <translation>Creating the PDF, please wait...</translation>
    </message>
    <message>
        <source>Vytváram tlačovú zostavu, čakajte prosím na zobrazenie náhľadu...</source>
        <translation>Creating the print report, please wait for the preview...</translation>
    </message>
    <message>
        <source>Vygenerovanie tlačovej zostavy zlyhalo!</source>
        <translation>Generating the print report failed!</translation>
    </message>
    <message>
        <source>Obdobie</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Mesačný sumár podľa prerušení</source>
        <translation>Monthly summary by interruptions</translation>
    </message>
    <message>
        <source>Spracoval</source>
        <translation>Prepared by</translation>
    </message>
    <message>
        <source>Schválil</source>
        <translation>Approved by</translation>
    </message>
    <message>
        <source>Stravné jednotky za mesiac</source>
        <translation>Meal units for the month</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Meno</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Počet</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Typ SJ</source>
        <translation>Meal unit type</translation>
    </message>
    <message>
        <source>Podpis</source>
        <translation>Signature</translation>
    </message>
    <message>
        <source>Evidencia dochádzky</source>
        <translation>Time and attendance</translation>
    </message>
    <message>
        <source>Deň mesiaca</source>
        <translation>Day of the month</translation>
    </message>
    <message>
        <source>Počet odprac. hodín</source>
        <translation>Worked hours</translation>
    </message>
    <message>
        <source>Počet odprac. dní</source>
        <translation>Fund days worked</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Report do PDF</source>
        <translation>Report to PDF</translation>
    </message>
    <message>
        <source>Vytváram PDF súbory Denný report nadčasov.</source>
        <translation>Creating the PDF files Daily overtime report.</translation>
    </message>
    <message>
        <source>Prerušiť</source>
        <translation>Abort</translation>
    </message>
    <message>
        <source>Pripravujem data pre tlačovú zostavu...</source>
        <translation>Preparing data for the print report...</translation>
    </message>
    <message>
        <source>Pripravujem data pre tlačové zostavy...</source>
        <translation>Preparing data for the print reports...</translation>
    </message>
    <message>
        <source>Vytváram tlačovú zostavu %1 ...</source>
        <translation>Creating the print report %1 ...</translation>
    </message>
    <message>
        <source>Vytvorenie tlačovej zostavy %1 zlyhalo! [loadReport]</source>
        <translation>Creating the print report %1 failed! [loadReport]</translation>
    </message>
    <message>
        <source>Report %1 bol vytvorený</source>
        <translation>Report %1 was created</translation>
    </message>
    <message>
        <source>Vybrané prerušenie sa nenachádza v mesačnom prehľade zamestnanca s ID %1. Nie je možné vytvoriť report.</source>
        <translation>The chosen interruption is not in the monthly overview of the employee with ID %1. The report cannot be created.</translation>
    </message>
    <message>
        <source>Vybrané prerušenie sa nenachádza v mesačnom prehľade zamestnancov s ID %1. Nie je možné vytvoriť reporty.</source>
        <translation>The chosen interruption is not in the monthly overview of the employees with ID %1. The reports cannot be created.</translation>
    </message>
    <message>
        <source>Zápis do súboru "%1" zlyhal! 
Skontrolujte, či súbor nie je používaný inou aplikáciou.</source>
        <translation>Writing to the file "%1" failed! 
Check that the file is not used by another application.</translation>
    </message>
    <message>
        <source>Vytvorenie vybraných reportov prebehlo, počet súborov: %1</source>
        <translation>The chosen reports were created, number of files: %1</translation>
    </message>
    <message>
        <source>Tarvo - Výkaz mzdových nárokov</source>
        <translation>Tarvo - Wage claims statement</translation>
    </message>
    <message>
        <source>Vybrali ste viac zamestnancov (%1), čo znamená vytvorenie zošitu XLS s počtom hárkov %1. 


Naozaj chcete pokračovať?</source>
        <translation>You chose several employees (%1), which means creating an XLS workbook with %1 sheets. 


Do you really want to continue?</translation>
    </message>
    <message>
        <source>Pripravujem data pre Výkaz mzdových nárokov (zamestnanec %1/%2) ...</source>
        <translation>Preparing data for the Wage claims statement (employee %1/%2) ...</translation>
    </message>
    <message>
        <source>Vytváram súbor XLS, počet hárkov: %1</source>
        <translation>Creating the XLS file, number of sheets: %1</translation>
    </message>
    <message>
        <source>Tarvo - Export evidencie</source>
        <translation>Tarvo - Record export</translation>
    </message>
    <message>
        <source>Niektorí zamestnanci nemajú určený žiadny fond, preto nebolo možné prepočítať údaje na dni. 
V takomto prípade sú hodnoty v dňoch nulové.</source>
        <translation>Some employees have no fund set, so the data could not be converted to days. 
In that case the values in days are zero.</translation>
    </message>
    <message>
        <source>Export evidencie prebehol úspešne. 
%1</source>
        <translation>The record export was successful. 
%1</translation>
    </message>
    <message>
        <source>Tarvo - Sumárny report MN</source>
        <translation>Tarvo - Wage claims summary report</translation>
    </message>
    <message>
        <source>XLSX (*.xls *.xlsx);;Všetky súbory (*)</source>
        <translation>XLSX (*.xls *.xlsx);;All files (*)</translation>
    </message>
    <message>
        <source>Tlač a export do PDF zatiaľ nie sú implementované. 
Zvoľte prosím export do XLS. </source>
        <translation>Printing and export to PDF are not implemented yet. 
Please choose the export to XLS. </translation>
    </message>
    <message>
        <source>Tarvo - Výkaz MN za stredisko</source>
        <translation>Tarvo - Wage claims statement per cost centre</translation>
    </message>
    <message>
        <source>Tarvo  - Výkaz mzdových nárokov za stredisko</source>
        <translation>Tarvo  - Wage claims statement per cost centre</translation>
    </message>
    <message>
        <source>Nie sú vytvorené žiadne strediská! 
Export nie je možné vytvoriť.</source>
        <translation>No cost centres exist! 
The export cannot be created.</translation>
    </message>
    <message>
        <source>Tarvo - Výkaz mzdových nárokov za stredisko</source>
        <translation>Tarvo - Wage claims statement per cost centre</translation>
    </message>
    <message>
        <source>Nikto nebol označený! 
Označte prosím jedného alebo viacerích (Ctrl/Shift) pre export.</source>
        <translation>Nobody is selected! 
Please select one or more (Ctrl/Shift) for the export.</translation>
    </message>
    <message>
        <source>Súbor %1 bol vytvorený.</source>
        <translation>The file %1 was created.</translation>
    </message>
    <message>
        <source>Zápis do súboru "%1" XLS zlyhal! 
Skontrolujte, či súbor nie je používaný inou aplikáciou a skúste znovu.</source>
        <translation>Writing to the XLS file "%1" failed! 
Check that the file is not used by another application and try again.</translation>
    </message>
    <message>
        <source>Prepočet dochádzky s limitom nadčasov sa nepodaril, zostava nebola vytvorená!</source>
        <translation>The attendance recalculation with the overtime limit failed, the report was not created!</translation>
    </message>
    <message>
        <source>Vytvára sa %1 hárkov ...</source>
        <translation>Creating %1 sheets ...</translation>
    </message>
    <message>
        <source>Nastavenia sumáru prerušení</source>
        <translation>Settings of the interruption summary</translation>
    </message>
    <message>
        <source>Nastavenia tlače a exportu evidencie dochádzky</source>
        <translation>Print and export settings of the attendance record</translation>
    </message>
    <message>
        <source>Nikto nebol označený! 
Označte prosím jedného alebo viacerých zamestnancov (Ctrl/Shift) pre tlač.</source>
        <translation>Nobody is selected! 
Please select one or more employees (Ctrl/Shift) to print.</translation>
    </message>
    <message>
        <source>neuzavreté dni: %1 z %2</source>
        <translation>days not closed: %1 of %2</translation>
    </message>
    <message>
        <source>na tento stav nemáte oprávnenie</source>
        <translation>you have no right to set this state</translation>
    </message>
    <message>
        <source>jej stav môže zmeniť len administrátor s vyšším oprávnením</source>
        <translation>only an administrator with a higher right may change its state</translation>
    </message>
    <message>
        <source>už má tento stav</source>
        <translation>already in this state</translation>
    </message>
    <message>
        <source>záporné saldo</source>
        <translation>negative balance</translation>
    </message>
    <message>
        <source>odpracované nad referenčný fond</source>
        <translation>worked above the reference fund</translation>
    </message>
    <message>
        <source>… a ďalší (%1)</source>
        <translation>… and %1 more</translation>
    </message>
    <message>
        <source>EvidenciaDochadzky_%1</source>
        <translation>AttendanceRecord_%1</translation>
    </message>
    <message>
        <source>SumarPreruseni_%1</source>
        <translation>InterruptionSummary_%1</translation>
    </message>
    <message>
        <source>VykazMN-stredisko_%1</source>
        <translation>WageClaimsSummary_%1</translation>
    </message>
    <message>
        <source>VykazMNstredisko_%1</source>
        <translation>WageClaimsByCostCentre_%1</translation>
    </message>
    <message>
        <source>DennyReportNadcasov_ID-%1</source>
        <translation>DailyOvertimeReport_ID-%1</translation>
    </message>
    <message>
        <source>Skratky:</source>
        <translation>Abbreviations:</translation>
    </message>
    <message>
        <source>pondelok</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>utorok</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>streda</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>štvrtok</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>piatok</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>sobota</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>nedeľa</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>%1 (prítomnosť vrátane prestávok)</source>
        <translation>%1 (presence, breaks included)</translation>
    </message>
    <message>
        <source>zamestnancov</source>
        <translation>employees</translation>
    </message>
    <message>
        <source>SJ</source>
        <translation>meal units</translation>
    </message>
    <message>
        <source>StravneJednotky_%1</source>
        <translation>MealUnits_%1</translation>
    </message>
    <message>
        <source>VykazMNzam_%1</source>
        <translation>WageClaimsStatement_%1</translation>
    </message>
    <message>
        <source>NepritomnostPoDnoch_%1</source>
        <translation>AbsencesPerDay_%1</translation>
    </message>
    <message>
        <source>Označeným zamestnancom (%1 z %2) bude stav dochádzky zmenený na %3, naozaj si to prajete?</source>
        <translation>The attendance state of %1 of the %2 selected employees will be changed to %3; do you really want this?</translation>
    </message>
    <message>
        <source>Bez zmeny ostanú (%1):</source>
        <translation>Left unchanged (%1):</translation>
    </message>
    <message>
        <source>Chýba právo na uzávierku dochádzky (oprávnenie administrátora).</source>
        <translation>The right to the month closure is missing (an administrator&apos;s permission).</translation>
    </message>
    <message>
        <source>Máte len právo na čítanie: uzávierku nemôžete meniť.</source>
        <translation>You have read access only: you cannot change the closure.</translation>
    </message>
    <message>
        <source>Program beží v núdzovom režime - zmeny nie je možné uložiť.</source>
        <translation>Tarvo runs in emergency mode - changes cannot be saved.</translation>
    </message>
</context>
<context>
    <name>FormFunds</name>
    <message>
        <source>Fondy</source>
        <translation>Funds</translation>
    </message>
    <message>
        <source>Pridať fond</source>
        <translation>Add fund</translation>
    </message>
    <message>
        <source>Upraviť</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Prerušenie:</source>
        <translation>Interruption:</translation>
    </message>
    <message>
        <source>Jednotka:</source>
        <translation>Unit:</translation>
    </message>
    <message>
        <source>Typ:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Ročné nulovanie:</source>
        <translation>Yearly reset:</translation>
    </message>
    <message>
        <source>Info o zostatku:</source>
        <translation>Balance info:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Aktivovaním tejto funkcie sa bude zobrazovať stav fondu ku koncu roka  pri vytvorení celodenného prerušenia, vytvorení žiadanky a v plánovaní dochádzky. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;When this function is on, the fund balance at the end of the year is shown  when an all-day interruption or a request is created and in the attendance planning. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Iba kladné stavy</source>
        <translation>Positive balances only</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Aktivovaním tejto funkcie sa nepovolí záporný stav fondu na konci roka - systém neumožní potvrdiť žiadanku, alebo zapísať prerušenie, ak by sa stav fondu dostal do záporných čísel.&lt;/p&gt;&lt;p&gt;V prípade, že už fond dosiahol záporné čísla, po aktivovaní tejto funkcie sa záporný stav fondu zvýrazní červenou farbou. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;When this function is on, a negative fund balance at the end of the year is not allowed - the system does not let you confirm a request or enter an interruption if the fund balance would become negative.&lt;/p&gt;&lt;p&gt;If the fund has already become negative, the negative balance is highlighted in red once this function is on. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Upozornenie: Pre každé prerušenie môže existovať len jeden fond!</source>
        <translation>Warning: there can be only one fund for each interruption!</translation>
    </message>
    <message>
        <source>Fond sa nepodarilo pridať!</source>
        <translation>The fund could not be added!</translation>
    </message>
    <message>
        <source>Fond sa nepodarilo upraviť!</source>
        <translation>The fund could not be changed!</translation>
    </message>
</context>
<context>
    <name>FormGroups</name>
    <message>
        <source>zakázané</source>
        <translation>forbidden</translation>
    </message>
    <message>
        <source>len kladný</source>
        <translation>positive only</translation>
    </message>
    <message>
        <source>všetko</source>
        <translation>all</translation>
    </message>
    <message>
        <source>IFS</source>
        <translation>IFS</translation>
    </message>
    <message>
        <source>Kód organizačnej jednotky</source>
        <translation>Organisational unit code</translation>
    </message>
    <message>
        <source>Kód organizačnej jednotky pre napárovanie zamestnanca so skupinou pri importe z IFS</source>
        <translation>Organisational unit code for pairing an employee with the group when importing from IFS</translation>
    </message>
    <message>
        <source>Aktívnych zamestnancov: %1</source>
        <translation>Active employees: %1</translation>
    </message>
    <message>
        <source>bez zmien</source>
        <translation>no shifts</translation>
    </message>
    <message>
        <source>rovnaký pracovný čas</source>
        <translation>same working hours</translation>
    </message>
    <message>
        <source>každý deň iný</source>
        <translation>different every day</translation>
    </message>
    <message>
        <source>fixný</source>
        <translation>fixed</translation>
    </message>
    <message>
        <source>skutočný</source>
        <translation>actual</translation>
    </message>
    <message>
        <source>v dni keď bola začatá</source>
        <translation>on the day it began</translation>
    </message>
    <message>
        <source>v dni keď bola dokončená</source>
        <translation>on the day it ended</translation>
    </message>
    <message>
        <source>skutočné rozdelenie</source>
        <translation>actual split</translation>
    </message>
    <message>
        <source>bez obmedzenia</source>
        <translation>unrestricted</translation>
    </message>
    <message>
        <source>nepočítať v prvej zmene</source>
        <translation>not in the first shift</translation>
    </message>
    <message>
        <source>počítať len v nočnej zmene</source>
        <translation>only in the night shift</translation>
    </message>
    <message>
        <source>celý deň</source>
        <translation>whole day</translation>
    </message>
    <message>
        <source>1/2 dňa</source>
        <translation>1/2 day</translation>
    </message>
    <message>
        <source>1 hodina</source>
        <translation>1 hour</translation>
    </message>
    <message>
        <source>prepadne (nulový)</source>
        <translation>lapses (zero)</translation>
    </message>
    <message>
        <source>akceptovať len kladný</source>
        <translation>accept positive only</translation>
    </message>
    <message>
        <source>akceptovať kladný aj záporný</source>
        <translation>accept positive and negative</translation>
    </message>
    <message>
        <source>v dni keď bol časový úsek začatý</source>
        <translation>on the day the period began</translation>
    </message>
    <message>
        <source>v dni keď bol časový úsek dokončený</source>
        <translation>on the day the period ended</translation>
    </message>
    <message>
        <source>preniesť</source>
        <translation>carry over</translation>
    </message>
    <message>
        <source>zrušiť</source>
        <translation>withdraw</translation>
    </message>
    <message>
        <source>preplatiť</source>
        <translation>pay out</translation>
    </message>
    <message>
        <source>menší denný ako</source>
        <translation>daily less than</translation>
    </message>
    <message>
        <source>prvých</source>
        <translation>first</translation>
    </message>
    <message>
        <source>v dni</source>
        <translation>per day</translation>
    </message>
    <message>
        <source>v týždni</source>
        <translation>per week</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Meno</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Aktuálna skupina</source>
        <translation>Current group</translation>
    </message>
    <message>
        <source>Priradenie človeka do skupiny</source>
        <translation>Assigning a person to a group</translation>
    </message>
    <message>
        <source>Tarvo - vyradiť zamestnanca zo skupiny</source>
        <translation>Tarvo - remove employee from group</translation>
    </message>
    <message>
        <source>Naozaj si prajete vyradiť zamestnanca (%2) zo skupiny %1 ?

(nebude mať žiadnu skupinu priradenú)</source>
        <translation>Do you really want to remove the employee (%2) from the group %1 ?

(they will have no group assigned)</translation>
    </message>
    <message>
        <source>Naozaj si prajete vyradiť %2 zamestnancov zo skupiny %1 ?

(nebudú mať žiadnu skupinu priradenú)</source>
        <translation>Do you really want to remove %2 employees from the group %1 ?

(they will have no group assigned)</translation>
    </message>
    <message>
        <source>Odobratie človeka zo skupiny</source>
        <translation>Removing a person from a group</translation>
    </message>
    <message>
        <source>Pridať skupinu</source>
        <translation>Add group</translation>
    </message>
    <message>
        <source>Upraviť skupinu</source>
        <translation>Edit group</translation>
    </message>
    <message>
        <source>Kopírovať skupinu</source>
        <translation>Copy group</translation>
    </message>
</context>
<context>
    <name>FormHolidays</name>
    <message>
        <source>Sviatky</source>
        <translation>Holidays</translation>
    </message>
    <message>
        <source>Pridať sviatok</source>
        <translation>Add holiday</translation>
    </message>
    <message>
        <source>Regióny..</source>
        <translation>Regions...</translation>
    </message>
    <message>
        <source>Spravovať regióny</source>
        <translation>Manage regions</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Dátum:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Názov:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Medzinárodný názov:</source>
        <translation>International name:</translation>
    </message>
    <message>
        <source>Voľný deň:</source>
        <translation>Day off:</translation>
    </message>
    <message>
        <source>Región:</source>
        <translation>Region:</translation>
    </message>
    <message>
        <source>Upraviť</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Upraviť sviatok</source>
        <translation>Edit holiday</translation>
    </message>
</context>
<context>
    <name>FormInfo</name>
    <message>
        <source>QListWidget{background-color: transparent;}</source>
        <translation>QListWidget{background-color: transparent;}</translation>
    </message>
    <message>
        <source>informácie</source>
        <translation>information</translation>
    </message>
    <message>
        <source>podrobné návody</source>
        <translation>detailed guides</translation>
    </message>
    <message>
        <source>Spustiť klienta vzdialenej podpory</source>
        <translation>Start the remote support client</translation>
    </message>
    <message>
        <source>Spustiť klienta vzdialenej podpory - aplikácia ktorá umožní pripojiť sa technikovi podpory a vyriešiť problém</source>
        <translation>Start the remote support client - a program that lets a support technician connect and solve the problem</translation>
    </message>
    <message>
        <source>Spustiť vzdialenú podporu</source>
        <translation>Start remote support</translation>
    </message>
    <message>
        <source>Vytvoriť tiket (odoslať požiadavku)</source>
        <translation>Create a ticket (send a request)</translation>
    </message>
    <message>
        <source>Administrátorský účet</source>
        <translation>Administrator account</translation>
    </message>
    <message>
        <source>Aktuálne prihlásený administrátor</source>
        <translation>Administrator logged in</translation>
    </message>
    <message>
        <source>Prihlasovacie meno:</source>
        <translation>Login name:</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Meno a priezvisko:</source>
        <translation>First and last name:</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Automatické prihlásenie</source>
        <translation>Automatic login</translation>
    </message>
    <message>
        <source>Zmeniť údaje</source>
        <translation>Change details</translation>
    </message>
    <message>
        <source>Zmeniť heslo</source>
        <translation>Change password</translation>
    </message>
    <message>
        <source>Odhlásiť</source>
        <translation>Log out</translation>
    </message>
    <message>
        <source>Informácie o programe</source>
        <translation>About the program</translation>
    </message>
    <message>
        <source>Tarvo</source>
        <translation>Tarvo</translation>
    </message>
    <message>
        <source>Program na správu dochádzky, prístupov a stravy zamestnancov.</source>
        <translation>Time and attendance, access control and catering for employees.</translation>
    </message>
    <message>
        <source>kliknutím na verziu sa otvorí internetová stránka s popisom zmien vo verziách</source>
        <translation>click the version to open the web page describing the changes of each version</translation>
    </message>
    <message>
        <source>Verzie súčastí</source>
        <translation>Component versions</translation>
    </message>
    <message>
        <source>background: transparent;</source>
        <translation>background: transparent;</translation>
    </message>
    <message>
        <source>Verzia TARVODB: </source>
        <translation>TARVODB version: </translation>
    </message>
    <message>
        <source>Dátový adresár:</source>
        <translation>Data folder:</translation>
    </message>
    <message>
        <source>API token:</source>
        <translation>API token:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Skontrolovať aktualizácie</source>
        <translation>Check for updates</translation>
    </message>
    <message>
        <source>Návody na používanie dochádzkového systému</source>
        <translation>Guides to the attendance system</translation>
    </message>
    <message>
        <source>&lt;p&gt;Podrobné návody nájdete na stránke podpory &lt;a href="https://podpora.zelvano.sk/navody"&gt;podpora.zelvano.sk/navody&lt;/a&gt;. Hlavné kategórie návodov:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;a href="https://podpora.zelvano.sk/navody/prihlasenie"&gt;Prihlásenie a administrátori&lt;/a&gt;&lt;/li&gt;&lt;li&gt;&lt;a href="https://podpora.zelvano.sk/navody/zamestnanci"&gt;Zamestnanci&lt;/a&gt;&lt;/li&gt;&lt;li&gt;&lt;a href="https://podpora.zelvano.sk/navody/dochadzka"&gt;Dochádzka&lt;/a&gt;&lt;/li&gt;&lt;li&gt;&lt;a href="https://podpora.zelvano.sk/navody/uzavierka"&gt;Uzávierka mesiaca&lt;/a&gt;&lt;/li&gt;&lt;li&gt;&lt;a href="https://podpora.zelvano.sk/navody/nastavenia"&gt;Nastavenia&lt;/a&gt;&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;Detailed guides are on the support site &lt;a href="https://podpora.zelvano.sk/navody"&gt;podpora.zelvano.sk/navody&lt;/a&gt;. Main categories of the guides:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;a href="https://podpora.zelvano.sk/navody/prihlasenie"&gt;Login and administrators&lt;/a&gt;&lt;/li&gt;&lt;li&gt;&lt;a href="https://podpora.zelvano.sk/navody/zamestnanci"&gt;Employees&lt;/a&gt;&lt;/li&gt;&lt;li&gt;&lt;a href="https://podpora.zelvano.sk/navody/dochadzka"&gt;Attendance&lt;/a&gt;&lt;/li&gt;&lt;li&gt;&lt;a href="https://podpora.zelvano.sk/navody/uzavierka"&gt;Month closure&lt;/a&gt;&lt;/li&gt;&lt;li&gt;&lt;a href="https://podpora.zelvano.sk/navody/nastavenia"&gt;Settings&lt;/a&gt;&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Zobraziť licencie tretích strán..</source>
        <translation>Show third-party licences...</translation>
    </message>
    <message>
        <source>Kliknutím zobrazíte priečinok '%1' v ktorom sú licencie tretích strán (viď. Licenčné podmienky - III. kapitola, odsek 2.)</source>
        <translation>Click to open the folder '%1' with the third-party licences (see the licence terms, chapter III, section 2)</translation>
    </message>
    <message>
        <source>Verzia: %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <source>Kliknutím zobrazíte priečinok '%1' v ktorom sú dáda aplikácie</source>
        <translation>Click to open the folder '%1' with the program's data</translation>
    </message>
    <message>
        <source>Upraviť informácie</source>
        <translation>Edit information</translation>
    </message>
    <message>
        <source>Tarvo - kontrola aktualizácií</source>
        <translation>Tarvo - update check</translation>
    </message>
    <message>
        <source>Vaša verzia Tarvo je aktuálna</source>
        <translation>Your Tarvo is up to date</translation>
    </message>
    <message>
        <source>Aktualizácie sa nepodarilo skontrolovať!</source>
        <translation>The updates could not be checked!</translation>
    </message>
    <message>
        <source>Spustenie vzdialenej podpory</source>
        <translation>Remote support</translation>
    </message>
    <message>
        <source>Klienta vzdialenej podpory sa nepodarilo spustiť!</source>
        <translation>The remote support client could not be started!</translation>
    </message>
</context>
<context>
    <name>FormLudia</name>
    <message>
        <source>ID</source>
        <comment>workbook header</comment>
        <translation>ID</translation>
    </message>
    <message>
        <source>PamID</source>
        <comment>workbook header</comment>
        <translation>PamID</translation>
    </message>
    <message>
        <source>Titul</source>
        <comment>workbook header</comment>
        <translation>Titul</translation>
    </message>
    <message>
        <source>Meno</source>
        <comment>workbook header</comment>
        <translation>Meno</translation>
    </message>
    <message>
        <source>Priezvisko</source>
        <comment>workbook header</comment>
        <translation>Priezvisko</translation>
    </message>
    <message>
        <source>Titul za</source>
        <comment>workbook header</comment>
        <translation>Titul za</translation>
    </message>
    <message>
        <source>Skupina</source>
        <comment>workbook header</comment>
        <translation>Skupina</translation>
    </message>
    <message>
        <source>ID karty</source>
        <comment>workbook header</comment>
        <translation>ID karty</translation>
    </message>
    <message>
        <source>Stredisko</source>
        <comment>workbook header</comment>
        <translation>Stredisko</translation>
    </message>
    <message>
        <source>Zaradenie</source>
        <comment>workbook header</comment>
        <translation>Zaradenie</translation>
    </message>
    <message>
        <source>Typ PP</source>
        <comment>workbook header</comment>
        <translation>Typ PP</translation>
    </message>
    <message>
        <source>Zam. Od</source>
        <comment>workbook header</comment>
        <translation>Zam. Od</translation>
    </message>
    <message>
        <source>Zam. Do</source>
        <comment>workbook header</comment>
        <translation>Zam. Do</translation>
    </message>
    <message>
        <source>Telefón</source>
        <comment>workbook header</comment>
        <translation>Telefón</translation>
    </message>
    <message>
        <source>Email</source>
        <comment>workbook header</comment>
        <translation>Email</translation>
    </message>
    <message>
        <source>Heslo</source>
        <comment>workbook header</comment>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Typ SJ</source>
        <comment>workbook header</comment>
        <translation>Typ SJ</translation>
    </message>
    <message>
        <source>Dátum &quot;Zam. od&quot; na riadku: %1 nie je vyplnený alebo je neplatný. Použil sa aktuálny dátum.</source>
        <translation>The date &quot;Empl. from&quot; on row %1 is empty or invalid. Today's date was used.</translation>
    </message>
    <message>
        <source>neplatný dátum</source>
        <translation>invalid date</translation>
    </message>
    <message>
        <source>Typ PP</source>
        <translation>Employment type</translation>
    </message>
    <message>
        <source>číslo</source>
        <translation>number</translation>
    </message>
    <message>
        <source>ID,PamID,Titul,Meno,Priezvisko,Titul za,Skupina,ID karty,Stredisko,Zaradenie,Typ PP,Zam. Od,Zam. Do,Telefón,Email,Heslo,Typ SJ</source>
        <translation>ID,PamID,Titul,Meno,Priezvisko,Titul za,Skupina,ID karty,Stredisko,Zaradenie,Typ PP,Zam. Od,Zam. Do,Telefón,Email,Heslo,Typ SJ</translation>
    </message>
    <message>
        <source>QR karty</source>
        <translation>QR cards</translation>
    </message>
    <message>
        <source>Zamestnanci</source>
        <translation>Employees</translation>
    </message>
    <message>
        <source>       Filter</source>
        <translation>       Filter</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hľadať: ID /priezvisko a meno/ skupina / karta / zaradenie / pamId&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Search: ID / surname and name / group / card / position / pamId&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>ID /priezvisko a meno/ skupina / karta / zaradenie / pamId</source>
        <translation>ID / surname and name / group / card / position / pamId</translation>
    </message>
    <message>
        <source>Aktívni</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Zobraziť aktívnych zamestnancov (vrátane zamestnancov v mimoevidenčnom stave)</source>
        <translation>Show active employees (including employees on leave of absence)</translation>
    </message>
    <message>
        <source>Neaktívni</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>Zobraziť neaktívnych zamestnancov (mimo zamestnanecký pomer - právny vzťah)</source>
        <translation>Show inactive employees (outside employment - legal relationship)</translation>
    </message>
    <message>
        <source>Zmazaní</source>
        <translation>Deleted</translation>
    </message>
    <message>
        <source>Zobraziť zmazaných zamestnancov</source>
        <translation>Show deleted employees</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Prvý riadok je ignorovaný (možný popis stĺpcov)&lt;/p&gt;&lt;p&gt;Položky v stĺpcoch sú v poradí:&lt;/p&gt;&lt;p&gt;PID, pamId, titiul, meno, priezvisko, titul2, skupina, ID karty, Stredisko, Zaradenie, Typ PP, Zam. od, Zam. do, Telefón, Email, Heslo&lt;/p&gt;&lt;p&gt;&lt;b&gt;Dátumy (Zam. od, Zam. do) musia byť textové bunky v tvare "d. m. rrrr", bez úvodných núl.&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The first row is ignored (possible column captions)&lt;/p&gt;&lt;p&gt;The items in the columns are in this order:&lt;/p&gt;&lt;p&gt;PID, pamId, title, first name, surname, title2, group, card ID, cost centre, position, employment type, employed from, employed until, phone, e-mail, password&lt;/p&gt;&lt;p&gt;&lt;b&gt;The dates (employed from, employed until) must be text cells in the form "d. m. yyyy", without leading zeros.&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;počet zamestnancov: aktívnych ( z toho &lt;span style=" color:#ff00ff;"&gt;mimoevidenčný stav&lt;/span&gt;) | &lt;span style=" color:#ff0000;"&gt;neaktívnych&lt;/span&gt; / všetkých&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;number of employees: active ( of which &lt;span style=" color:#ff00ff;"&gt;off the record&lt;/span&gt;) | &lt;span style=" color:#ff0000;"&gt;inactive&lt;/span&gt; / all&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Pridať zamestnanca</source>
        <translation>Add employee</translation>
    </message>
    <message>
        <source>Hlavné</source>
        <translation>General</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>PaM ID</source>
        <translation>Payroll ID</translation>
    </message>
    <message>
        <source>Skupina:</source>
        <translation>Group:</translation>
    </message>
    <message>
        <source>Prac. pomer:</source>
        <translation>Employment type:</translation>
    </message>
    <message>
        <source>Zaradenie:</source>
        <translation>Position:</translation>
    </message>
    <message>
        <source>Domovské stredisko:</source>
        <translation>Home cost centre:</translation>
    </message>
    <message>
        <source>Zamestnanecký pomer:</source>
        <translation>Employment:</translation>
    </message>
    <message>
        <source>Mimoevidenčný stav:</source>
        <translation>Off-record status:</translation>
    </message>
    <message>
        <source>Karta:</source>
        <translation>Card:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Registrovať</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>telefón:</source>
        <translation>Phone:</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Kalendár:</source>
        <translation>Calendar:</translation>
    </message>
    <message>
        <source>ID kalendára (Lumera HR)</source>
        <translation>Calendar ID (Lumera HR)</translation>
    </message>
    <message>
        <source>Heslo:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Vygenerovať nové</source>
        <translation>Generate new</translation>
    </message>
    <message>
        <source>Poslať heslo e-mailom</source>
        <translation>Send password by e-mail</translation>
    </message>
    <message>
        <source>Stravné formou:</source>
        <translation>Meal allowance as:</translation>
    </message>
    <message>
        <source>QR kód zamestnanca</source>
        <translation>Employee QR code</translation>
    </message>
    <message>
        <source>Vytlačiť QR štítok</source>
        <translation>Print QR label</translation>
    </message>
    <message>
        <source>QR štítok</source>
        <translation>QR label</translation>
    </message>
    <message>
        <source>Uložiť QR kód do súboru</source>
        <translation>Save QR code to a file</translation>
    </message>
    <message>
        <source>Admin terminálu</source>
        <translation>Terminal admin</translation>
    </message>
    <message>
        <source>Povolený prístup (prechod dverami)</source>
        <translation>Access allowed (passing through doors)</translation>
    </message>
    <message>
        <source>Upozorniť na chýbajúci záznam</source>
        <translation>Warn about a missing record</translation>
    </message>
    <message>
        <source>Možný dodatočný zápis</source>
        <translation>Later entry possible</translation>
    </message>
    <message>
        <source>Poznámka:</source>
        <translation>Note:</translation>
    </message>
    <message>
        <source>Priradenia</source>
        <translation>Assignments</translation>
    </message>
    <message>
        <source>Strediská:</source>
        <translation>Cost centres:</translation>
    </message>
    <message>
        <source>Terminály:</source>
        <translation>Terminals:</translation>
    </message>
    <message>
        <source>Atribúty:</source>
        <translation>Attributes:</translation>
    </message>
    <message>
        <source>Administrátori:</source>
        <translation>Administrators:</translation>
    </message>
    <message>
        <source>Tlač QR štítkov</source>
        <translation>Print QR labels</translation>
    </message>
    <message>
        <source>Vytlačiť QR štítky pre všetkých zobrazených zamestnancov</source>
        <translation>Print QR labels for all employees shown</translation>
    </message>
    <message>
        <source>Upraviť</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Zoznam zamestnancov</source>
        <translation>Employee list</translation>
    </message>
    <message>
        <source>QR kódy</source>
        <translation>QR codes</translation>
    </message>
    <message>
        <source>Stravovacej poukážky (stravný lístok - SL)</source>
        <translation>Meal vouchers (meal ticket - SL)</translation>
    </message>
    <message>
        <source>Finančného príspevku</source>
        <translation>Cash allowance</translation>
    </message>
    <message>
        <source>neurčito</source>
        <translation>indefinitely</translation>
    </message>
    <message>
        <source>Vytvorené %1 (%2)</source>
        <translation>Created %1 (%2)</translation>
    </message>
    <message>
        <source>Naposledy upravené %1 (%2)</source>
        <translation>Last changed %1 (%2)</translation>
    </message>
    <message>
        <source>Zrušenie karty</source>
        <translation>Cancel card</translation>
    </message>
    <message>
        <source>Naozaj si prajete zrušiť kartu?
Táto operácia je nevratná!</source>
        <translation>Do you really want to cancel the card?
This cannot be undone!</translation>
    </message>
    <message>
        <source>Pri rušení karty sa vyskytol problém!</source>
        <translation>A problem occurred while cancelling the card!</translation>
    </message>
    <message>
        <source>konvertovanie hesiel</source>
        <translation>converting passwords</translation>
    </message>
    <message>
        <source>Pri konverzii hesiel sa vyskytol problém, nič nebolo skonvertované!</source>
        <translation>A problem occurred while converting the passwords, nothing was converted!</translation>
    </message>
    <message>
        <source>Konverzia hesiel nieje potrebná.</source>
        <translation>No password conversion is needed.</translation>
    </message>
    <message>
        <source>Konverzia hesiel je dokončená, skonvertovaných záznamov: %1</source>
        <translation>The password conversion is finished, records converted: %1</translation>
    </message>
    <message>
        <source>Súbor XLS pre export</source>
        <translation>XLS file for the export</translation>
    </message>
    <message>
        <source>Súbory Excel 97-2003 (*.xls *.xlsx)</source>
        <translation>Excel 97-2003 files (*.xls *.xlsx)</translation>
    </message>
    <message>
        <source>Export zamestnancov</source>
        <translation>Employee export</translation>
    </message>
    <message>
        <source>Zlyhalo načítanie dát z databázy!

SQL chyba: %1</source>
        <translation>Loading data from the database failed!

SQL error: %1</translation>
    </message>
    <message>
        <source>Tarvo - Export Zamestnanci</source>
        <translation>Tarvo - Export employees</translation>
    </message>
    <message>
        <source>Export sa nepodarilo uložiť do súboru!</source>
        <translation>The export could not be saved to the file!</translation>
    </message>
    <message>
        <source>Tarvo - Export zamestnancov</source>
        <translation>Tarvo - Employee export</translation>
    </message>
    <message>
        <source>Export zamestnancov zlyhal!</source>
        <translation>The employee export failed!</translation>
    </message>
    <message>
        <source>Export prebehol úspešne. 
 Počet zapísaných záznamov: %1</source>
        <translation>The export was successful. 
 Records written: %1</translation>
    </message>
    <message>
        <source>Tarvo - Import zamestnancov</source>
        <translation>Tarvo - Employee import</translation>
    </message>
    <message>
        <source>Súbor XLS/XLSX pre import</source>
        <translation>XLS/XLSX file for the import</translation>
    </message>
    <message>
        <source>Súbory Excel XLS(*.xls *.xlsx)</source>
        <translation>Excel XLS files(*.xls *.xlsx)</translation>
    </message>
    <message>
        <source>XLS súbor pre import sa nepodarilo načítať!</source>
        <translation>The XLS file for the import could not be read!</translation>
    </message>
    <message>
        <source>Import zamestnancov</source>
        <translation>Employee import</translation>
    </message>
    <message>
        <source>Importovaný súbor nemá správny formát. 
Nezhodný stĺpec: %1 (očakáva sa: %2)</source>
        <translation>The imported file does not have the right format. 
Mismatching column: %1 (expected: %2)</translation>
    </message>
    <message>
        <source>ID %1 sa v importnom súbore opakuje, import nebol vykonaný.</source>
        <translation>ID %1 is repeated in the import file, the import was not carried out.</translation>
    </message>
    <message>
        <source>Import existujúceho zamestnanca!</source>
        <translation>Import of an existing employee!</translation>
    </message>
    <message>
        <source>Zamestnanec s ID: %1 v dochádzke už existuje, jeho údaje budú prepísané. 
V importnej tabuľke bude toto ID zvýraznené (žltou).

Ak nechcete prepísať údaje s existujúcim ID, zrušte import a upravte importný súbor.</source>
        <translation>The employee with ID: %1 already exists in the attendance, their data will be overwritten. 
This ID will be highlighted (yellow) in the import table.

If you do not want to overwrite the data of an existing ID, cancel the import and edit the import file.</translation>
    </message>
    <message>
        <source>Import existujúcich zamestnancov!</source>
        <translation>Import of existing employees!</translation>
    </message>
    <message>
        <source>Zamestnanci s ID: %1 v dochádzke už existujú, ich údaje budú prepísané. 
V importnej tabuľke budú tieto ID zvýraznené (žltou).

Ak nechcete prepísať údaje s existujúcim ID, zrušte import a upravte importný súbor.</source>
        <translation>The employees with ID: %1 already exist in the attendance, their data will be overwritten. 
These IDs will be highlighted (yellow) in the import table.

If you do not want to overwrite the data of existing IDs, cancel the import and edit the import file.</translation>
    </message>
    <message>
        <source>Automatické ID (%1): %2</source>
        <translation>Automatic ID (%1): %2</translation>
    </message>
    <message>
        <source>Import prebehol úspešne. 
Počet importovaných zamestnancov: %1 

%2</source>
        <translation>The import was successful. 
Employees imported: %1 

%2</translation>
    </message>
    <message>
        <source>Import prebehol čiastočne. 
Počet importovaných záznamov: %1 z %2 načítaných 

%3</source>
        <translation>The import was partly successful. 
Records imported: %1 of %2 read 

%3</translation>
    </message>
    <message>
        <source>Import zamestnancov zlyhal! 
Počet načítaných záznamov: %1</source>
        <translation>The employee import failed! 
Records read: %1</translation>
    </message>
    <message>
        <source>príchod</source>
        <translation>arrival</translation>
    </message>
    <message>
        <source>odchod</source>
        <translation>departure</translation>
    </message>
    <message>
        <source>PNG obrázky (*.png)</source>
        <translation>PNG images (*.png)</translation>
    </message>
    <message>
        <source>QR kód bol uložený do súboru %1</source>
        <translation>The QR code was saved to the file %1</translation>
    </message>
    <message>
        <source>QR kód sa nepodarilo uložiť!</source>
        <translation>The QR code could not be saved!</translation>
    </message>
    <message>
        <source>Vyberte umiestnenie pre export QR kódov</source>
        <translation>Choose where to export the QR codes</translation>
    </message>
    <message>
        <source>Exportujem QR kódy...</source>
        <translation>Exporting QR codes...</translation>
    </message>
    <message>
        <source>Prerušiť</source>
        <translation>Abort</translation>
    </message>
    <message>
        <source>Export QR kódov</source>
        <translation>QR code export</translation>
    </message>
    <message>
        <source>Export dokončený, bolo vygenerovaných %1 QR kódov</source>
        <translation>Export finished, %1 QR codes were generated</translation>
    </message>
    <message>
        <source>Export dokončený, bolo vygenerovaných %1 QR kódov, %2 sa nepodarilo uložiť.</source>
        <translation>Export finished, %1 QR codes were generated, %2 could not be saved.</translation>
    </message>
    <message>
        <source>Tlačová zostava nebola nájdená!</source>
        <translation>The print report was not found!</translation>
    </message>
    <message>
        <source>nie je vybraný žiadny zamestnanec</source>
        <translation>no employee selected</translation>
    </message>
</context>
<context>
    <name>FormOptions</name>
    <message>
        <source>Nastavenia</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Nastavenia databázy</source>
        <translation>Database settings</translation>
    </message>
    <message>
        <source>Dochádzkový server</source>
        <translation>Attendance server</translation>
    </message>
    <message>
        <source>Exporty do PaM</source>
        <translation>Exports to payroll</translation>
    </message>
    <message>
        <source>Odosielanie e-mailov</source>
        <translation>Sending e-mails</translation>
    </message>
    <message>
        <source>Jazyk rozhrania</source>
        <translation>Interface language</translation>
    </message>
    <message>
        <source>English (EN)</source>
        <translation>English (EN)</translation>
    </message>
    <message>
        <source>Slovenský (SK)</source>
        <translation>Slovenský (SK)</translation>
    </message>
    <message>
        <source>Deutsch (DE)</source>
        <translation>Deutsch (DE)</translation>
    </message>
    <message>
        <source>Formát času</source>
        <translation>Time format</translation>
    </message>
    <message>
        <source>Čas zobraziť s presnosťou na:</source>
        <translation>Show times to the:</translation>
    </message>
    <message>
        <source>minúty (HH:MM)</source>
        <translation>minute (HH:MM)</translation>
    </message>
    <message>
        <source>sekundy (HH:MM:SS)</source>
        <translation>second (HH:MM:SS)</translation>
    </message>
    <message>
        <source>Domovská stránka</source>
        <translation>Home page</translation>
    </message>
    <message>
        <source>Aktívne panely</source>
        <translation>Active panels</translation>
    </message>
    <message>
        <source>Dni na riešenie</source>
        <translation>Days to resolve</translation>
    </message>
    <message>
        <source>Žiadanky</source>
        <translation>Requests</translation>
    </message>
    <message>
        <source>Terminály</source>
        <translation>Terminals</translation>
    </message>
    <message>
        <source>Prístupy</source>
        <translation>Accesses</translation>
    </message>
    <message>
        <source>Prítomnosť</source>
        <translation>Presence</translation>
    </message>
    <message>
        <source>Automatické obnovovanie:</source>
        <translation>Automatic refresh:</translation>
    </message>
    <message>
        <source>neobnovovať automaticky</source>
        <translation>do not refresh automatically</translation>
    </message>
    <message>
        <source>každých 5 sekúnd</source>
        <translation>every 5 seconds</translation>
    </message>
    <message>
        <source>každých 10 sekúnd</source>
        <translation>every 10 seconds</translation>
    </message>
    <message>
        <source>každých 30 sekúnd</source>
        <translation>every 30 seconds</translation>
    </message>
    <message>
        <source>každú minútu</source>
        <translation>every minute</translation>
    </message>
    <message>
        <source>každých 5 minút</source>
        <translation>every 5 minutes</translation>
    </message>
    <message>
        <source>Automatické obnovovanie dní na riešenie:</source>
        <translation>Automatic refresh of the days to resolve:</translation>
    </message>
    <message>
        <source>každých 15 minút</source>
        <translation>every 15 minutes</translation>
    </message>
    <message>
        <source>Ignorovať dni na riešenie do:</source>
        <translation>Ignore days to resolve up to:</translation>
    </message>
    <message>
        <source>povoliť rozšírenú prítomnosť zamestnancov</source>
        <translation>allow extended employee presence</translation>
    </message>
    <message>
        <source>Detail dňa</source>
        <translation>Day detail</translation>
    </message>
    <message>
        <source>Graf zobraziť vycentrovaný na:</source>
        <translation>Centre the chart on:</translation>
    </message>
    <message>
        <source>stred dňa</source>
        <translation>middle of the day</translation>
    </message>
    <message>
        <source>stred odrobenej zmeny</source>
        <translation>middle of the worked shift</translation>
    </message>
    <message>
        <source>Automatický prepočet po zmene:</source>
        <translation>Automatic recalculation after a change:</translation>
    </message>
    <message>
        <source>okamžite</source>
        <translation>immediately</translation>
    </message>
    <message>
        <source>15 sekúnd</source>
        <translation>15 seconds</translation>
    </message>
    <message>
        <source>1 minúta</source>
        <translation>1 minute</translation>
    </message>
    <message>
        <source>Povinná poznámka pri manuálnej úprave</source>
        <translation>Note required for a manual change</translation>
    </message>
    <message>
        <source>Limit pre uznanie časového úseku:</source>
        <translation>Limit for approving a period:</translation>
    </message>
    <message>
        <source>Testovacia / ostrá prevádzka</source>
        <translation>Test / live operation</translation>
    </message>
    <message>
        <source>Ostrá prevádzka od:</source>
        <translation>Live operation from:</translation>
    </message>
    <message>
        <source>Nastaviť</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Nastaviť začiatok ostrej prevádzky</source>
        <translation>Set the start of live operation</translation>
    </message>
    <message>
        <source>Uzávierka dochádzky</source>
        <translation>Attendance closure</translation>
    </message>
    <message>
        <source>hromadné nulovanie záporného salda</source>
        <translation>bulk reset of negative balance</translation>
    </message>
    <message>
        <source>V uzávierke povoliť hromadne vynulovať aj záporné saldo (inak len kladné)</source>
        <translation>Allow the closure to reset negative balances in bulk as well (otherwise only positive ones)</translation>
    </message>
    <message>
        <source>Kontinuálne uzatváranie (blokovanie dochádzky)</source>
        <translation>Continuous closing (attendance blocking)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;V prípade že je táto funkcia aktivovaná,  dochádzka bude musieť byť uzatvorená kontinuálne - t.j. nebude môcť byť otvorený mesiac(e) medzi uzavretými.&lt;/p&gt;&lt;p&gt;Budú aplikované tieto pravidlá:&lt;/p&gt;&lt;ol&gt;&lt;li&gt;po uzavretí mesiaca sa skontrolujú staršie mesiace a ak existuje neuzavretý mesiac starší ako práve uzatváraný, dochádzka v tento mesiac(e) bude označená ako blokovaná (ikonou &lt;img src=":/images/blocked.png"/&gt;) a nebude možné ju upravovať.&lt;/li&gt;&lt;li&gt;mesiace bude umožnené otvárať len postupne od najstarších &lt;/li&gt;&lt;/ol&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;When this function is on, the attendance must be closed continuously - i.e. no month(s) between closed months can be open.&lt;/p&gt;&lt;p&gt;These rules apply:&lt;/p&gt;&lt;ol&gt;&lt;li&gt;when a month is closed, the earlier months are checked, and if a month older than the one being closed is not closed, the attendance of that month(s) is marked as blocked (with the icon &lt;img src=":/images/blocked.png"/&gt;) and cannot be edited.&lt;/li&gt;&lt;li&gt;months can be opened only step by step from the oldest &lt;/li&gt;&lt;/ol&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Neumožniť uzavrieť dochádzku s:</source>
        <translation>Do not allow closing the attendance with:</translation>
    </message>
    <message>
        <source>absenciou (záporným saldom)</source>
        <translation>absence (negative balance)</translation>
    </message>
    <message>
        <source>Neumožniť uzavrieť mesiac pri ktorom nebol splnený mesačný fond (záporná hodnota salda)</source>
        <translation>Do not allow closing a month in which the monthly fund was not met (negative balance)</translation>
    </message>
    <message>
        <source>prekročeným fondom</source>
        <translation>fund exceeded</translation>
    </message>
    <message>
        <source>Neumožniť uzavrieť mesiac pri ktorom (naplánovaný) mesačný fond  prekročil hodnotu referenčného mesačného fondu</source>
        <translation>Do not allow closing a month in which the (planned) monthly fund  exceeded the reference monthly fund</translation>
    </message>
    <message>
        <source>odporúčanou kontrolou</source>
        <translation>recommended check</translation>
    </message>
    <message>
        <source>Neumožniť uzavrieť mesiac pri ktorom sú dni s odporúčanou kontrolou - oranžové</source>
        <translation>Do not allow closing a month that has days for recommended check - orange</translation>
    </message>
    <message>
        <source>Tlačové zostavy</source>
        <translation>Print reports</translation>
    </message>
    <message>
        <source>Exporty do XLS</source>
        <translation>Exports to XLS</translation>
    </message>
    <message>
        <source>Používať XLSX</source>
        <translation>Use XLSX</translation>
    </message>
    <message>
        <source>Denné maximum podľa:</source>
        <translation>Daily maximum by:</translation>
    </message>
    <message>
        <source>Pevná pracovná doba</source>
        <translation>Fixed working hours</translation>
    </message>
    <message>
        <source>mesačný limit nadčasu:</source>
        <translation>monthly overtime limit:</translation>
    </message>
    <message>
        <source>999:99</source>
        <translation>999:99</translation>
    </message>
    <message>
        <source>V evidencii dochádzky zobraziť:</source>
        <translation>Show in the attendance record:</translation>
    </message>
    <message>
        <source>Pohotovosť</source>
        <translation>Standby</translation>
    </message>
    <message>
        <source>KPČ</source>
        <translation>WTA</translation>
    </message>
    <message>
        <source>Konto pracovného času</source>
        <translation>Working time account</translation>
    </message>
    <message>
        <source>Tlačová zostava "limit nadčasov"</source>
        <translation>Print report "overtime limit"</translation>
    </message>
    <message>
        <source>nezobrazovať pomocné prerušenia</source>
        <translation>do not show auxiliary interruptions</translation>
    </message>
    <message>
        <source>Ak je toto nastavenie aktívne,  tak sa v mesačnom prehľade v stĺpci 'Prerušenia' nebudú zobrazovať pomocné prerušenia (neuznané, zaokrúhlenie, penalizácia a posun)</source>
        <translation>When this setting is on, the monthly overview does not show the auxiliary interruptions (not approved, rounding, penalty and offset) in the 'Interruptions' column</translation>
    </message>
    <message>
        <source>zobrazovať len naplánované dni</source>
        <translation>show only planned days</translation>
    </message>
    <message>
        <source>dni kedy bola zmena určená automaticky odignoruje</source>
        <translation>ignores the days on which the shift was determined automatically</translation>
    </message>
    <message>
        <source>Výkaz MN za stredisko</source>
        <translation>Wage claims statement per cost centre</translation>
    </message>
    <message>
        <source>Veľkosť písma v bunkách</source>
        <translation>Font size in cells</translation>
    </message>
    <message>
        <source>Dochádzková karta:</source>
        <translation>Attendance card:</translation>
    </message>
    <message>
        <source>V hlavičke zobraziť stredisko namiesto názvu organizácie</source>
        <translation>Show the cost centre instead of the organisation name in the header</translation>
    </message>
    <message>
        <source>Databázová prípojka pre Tarvo</source>
        <translation>Database connection for Tarvo</translation>
    </message>
    <message>
        <source>Táto sekcia je určená pre IT odborníkov, neodporúčame robiť žiadne zmeny ak ste si nie istý čo to znamená!</source>
        <translation>This section is meant for IT specialists; we recommend not to change anything if you are not sure what it means!</translation>
    </message>
    <message>
        <source>IP adresa, alebo doména počítača na ktorom je databáza</source>
        <translation>IP address or domain of the computer with the database</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>99900</source>
        <translation>99900</translation>
    </message>
    <message>
        <source>Databázový používateľ</source>
        <translation>Database user</translation>
    </message>
    <message>
        <source>Login:</source>
        <translation>Login:</translation>
    </message>
    <message>
        <source>Heslo:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Názov databázy</source>
        <translation>Database name</translation>
    </message>
    <message>
        <source>Schéma:</source>
        <translation>Schema:</translation>
    </message>
    <message>
        <source>Vyskúšať</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Server path:</source>
        <translation>Server path:</translation>
    </message>
    <message>
        <source>TARVODB (Database service for Tarvo)</source>
        <translation>TARVODB (Database service for Tarvo)</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Obnoviť</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Service name:</source>
        <translation>Service name:</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Install</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Uninstall</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>zobraziť podrobnosti</source>
        <translation>show details</translation>
    </message>
    <message>
        <source>prebiehajúca aktualizácia databázy, alebo aktívny režim údržby servera</source>
        <translation>database update in progress or server maintenance mode on</translation>
    </message>
    <message>
        <source>Ak je príznak aktívny, Tarvo klientom nebude umožnené spustiť program</source>
        <translation>When the flag is on, Tarvo clients cannot start the program</translation>
    </message>
    <message>
        <source>Virto (Tarvo Helper Service)</source>
        <translation>Virto (Tarvo Helper Service)</translation>
    </message>
    <message>
        <source>Povoliť automatickú aktualizáciu</source>
        <translation>Allow automatic update</translation>
    </message>
    <message>
        <source>Zobrazovať priebeh aktualizácie</source>
        <translation>Show the progress of the update</translation>
    </message>
    <message>
        <source>ovládať SSL proxy</source>
        <translation>control the SSL proxy</translation>
    </message>
    <message>
        <source>Pri štarte HTTP servera v Virto sa automaticky spustí SSl proxy (nginx) a pri zastavení Virto služby sa zastaví aj SSL Proxy (nginx)</source>
        <translation>When the HTTP server in Virto starts, the SSL proxy (nginx) starts automatically, and when the Virto service stops, the SSL proxy (nginx) stops too</translation>
    </message>
    <message>
        <source>SSL gateway for HTTP server in Virto (nginx)</source>
        <translation>SSL gateway for HTTP server in Virto (nginx)</translation>
    </message>
    <message>
        <source>Vygenerovať CSR</source>
        <translation>Generate CSR</translation>
    </message>
    <message>
        <source>Vygenerovať CSR (Certificate Signing Request) pre získanie certifikátu od certifikačnej autority (napr. digicert)</source>
        <translation>Generate a CSR (Certificate Signing Request) to get a certificate from a certification authority (e.g. digicert)</translation>
    </message>
    <message>
        <source>HTTP port pre synchronizáciu:</source>
        <translation>HTTP port for synchronisation:</translation>
    </message>
    <message>
        <source>change port</source>
        <translation>change port</translation>
    </message>
    <message>
        <source>HTTPS (SSL) port pre Tarvo Web:</source>
        <translation>HTTPS (SSL) port for Tarvo Web:</translation>
    </message>
    <message>
        <source>povoliť presmerovanie HTTP -&gt; HTTPS</source>
        <translation>allow redirection HTTP -&gt; HTTPS</translation>
    </message>
    <message>
        <source>Povolí / zakáže presmerovanie požiadaviek z HTTP portu na HTTPS port pre Tarvo Web</source>
        <translation>Allows / forbids redirecting requests from the HTTP port to the HTTPS port for Tarvo Web</translation>
    </message>
    <message>
        <source>Záloha a obnova databázy</source>
        <translation>Database backup and restore</translation>
    </message>
    <message>
        <source>Zálohy ukladať do:</source>
        <translation>Save backups to:</translation>
    </message>
    <message>
        <source>Vybrať umiestnenie záloh</source>
        <translation>Choose the backup location</translation>
    </message>
    <message>
        <source>Posledná manuálna záloha:</source>
        <translation>Last manual backup:</translation>
    </message>
    <message>
        <source>Zálohovať</source>
        <translation>Back up</translation>
    </message>
    <message>
        <source>Automatické zálohovanie (modul Backup)</source>
        <translation>Automatic backup (Backup module)</translation>
    </message>
    <message>
        <source>Dni:</source>
        <translation>Days:</translation>
    </message>
    <message>
        <source>Čas:</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>99:99</source>
        <translation>99:99</translation>
    </message>
    <message>
        <source>Obmedzenie počtu záloh:</source>
        <translation>Limit on the number of backups:</translation>
    </message>
    <message>
        <source>nemazať automaticky</source>
        <translation>do not delete automatically</translation>
    </message>
    <message>
        <source>automaticky vymazať staršie ako</source>
        <translation>automatically delete those older than</translation>
    </message>
    <message>
        <source>mazať od najstaršej zálohy a udržiavať počet</source>
        <translation>delete from the oldest backup and keep the number at</translation>
    </message>
    <message>
        <source>Posledná automatická záloha:</source>
        <translation>Last automatic backup:</translation>
    </message>
    <message>
        <source>Údržba databázy</source>
        <translation>Database maintenance</translation>
    </message>
    <message>
        <source>mazať fotky z prístupov staršie ako:</source>
        <translation>delete access photos older than:</translation>
    </message>
    <message>
        <source>dní</source>
        <translation>days</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Anonymizácia  je úprava osobných údajov do takej formy, aby ich nebolo možné priradiť dotknutej osobe, ktorej sa týkajú.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Anonymisation  is changing personal data into a form in which they cannot be attributed to the person they concern.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Anonymizácia zamestnancov a administrátorov po</source>
        <translation>Anonymise employees and administrators after</translation>
    </message>
    <message>
        <source>dňoch od ukončenia pracovného pomeru, alebo zmazania</source>
        <translation>days from the end of employment or deletion</translation>
    </message>
    <message>
        <source>Zmazanie anonymov po</source>
        <translation>Delete anonymous records after</translation>
    </message>
    <message>
        <source>dňoch od anonymizácie</source>
        <translation>days from anonymisation</translation>
    </message>
    <message>
        <source>Exportné mostíky:</source>
        <translation>Export bridges:</translation>
    </message>
    <message>
        <source>Definované exporty:</source>
        <translation>Defined exports:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Upozornenie: &lt;/span&gt;Exportné súbory vo formáte &lt;span style=" font-weight:600;"&gt;CSV &lt;/span&gt;&lt;span style=" font-style:italic;"&gt;(položky oddelené čiarkou alebo iným znakom)&lt;/span&gt; sa nesmú editovať v iných programoch &lt;span style=" font-style:italic;"&gt;(napr. MS Excel a pod.)&lt;/span&gt; , pretože tým dochádza k narušeniu štruktúry súboru. Program PaM potom môže takýto súbor importovať chybne.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Warning: &lt;/span&gt;Export files in &lt;span style=" font-weight:600;"&gt;CSV &lt;/span&gt;&lt;span style=" font-style:italic;"&gt;(items separated by commas or another character)&lt;/span&gt; format must not be edited in other programs &lt;span style=" font-style:italic;"&gt;(e.g. MS Excel etc.)&lt;/span&gt; , because that breaks the structure of the file. The payroll program may then import such a file wrongly.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Pridať export</source>
        <translation>Add export</translation>
    </message>
    <message>
        <source>Skopírovať</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Vytvorí kópiu exportu</source>
        <translation>Creates a copy of the export</translation>
    </message>
    <message>
        <source>Upraviť export</source>
        <translation>Edit export</translation>
    </message>
    <message>
        <source>Hlavná e-mailová adresa:</source>
        <translation>Main e-mail address:</translation>
    </message>
    <message>
        <source>E-maily odosielať cez:</source>
        <translation>Send e-mails through:</translation>
    </message>
    <message>
        <source>službu Mailing</source>
        <translation>the Mailing service</translation>
    </message>
    <message>
        <source>SMTP Server</source>
        <translation>SMTP server</translation>
    </message>
    <message>
        <source>Zmena nastavenia sa prejaví do 15 min., resp. po reštartovaní Virto služby</source>
        <translation>The change takes effect within 15 min., or after restarting the Virto service</translation>
    </message>
    <message>
        <source>Odoslať testovací e-mail ..</source>
        <translation>Send a test e-mail...</translation>
    </message>
    <message>
        <source>Nastavenia servera pre odosielanie pošty (SMTP)</source>
        <translation>Settings of the server for sending mail (SMTP)</translation>
    </message>
    <message>
        <source>Používateľ:</source>
        <translation>User:</translation>
    </message>
    <message>
        <source>Typ pripojenia:</source>
        <translation>Connection type:</translation>
    </message>
    <message>
        <source>nezabezpečené</source>
        <translation>unsecured</translation>
    </message>
    <message>
        <source>zabezpečené (SSL)</source>
        <translation>secured (SSL)</translation>
    </message>
    <message>
        <source>zabezpečené (TLS)</source>
        <translation>secured (TLS)</translation>
    </message>
    <message>
        <source>Metóda autentifikácie</source>
        <translation>Authentication method</translation>
    </message>
    <message>
        <source>plain</source>
        <translation>plain</translation>
    </message>
    <message>
        <source>login</source>
        <translation>login</translation>
    </message>
    <message>
        <source>Použit "Reply To"</source>
        <translation>Use "Reply To"</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Aktivovaním tejto funkcie bude odosielateľ emailov poslaných cez SMTP server vždy hlavná emailová adresa a odosielateľ z databázy (viď. prehľady emailov) pôjde do kolonky &amp;quot;Reply To&amp;quot; (Odpoveď na) v odoslanom maili.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;When this function is on, the sender of e-mails sent through the SMTP server is always the main e-mail address, and the sender from the database (see the e-mail overviews) goes into the &amp;quot;Reply To&amp;quot; field of the sent mail.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Uložiť nastavenia SMTP</source>
        <translation>Save SMTP settings</translation>
    </message>
    <message>
        <source>Hlavná e-mailová adresa sa používa ako e-mail odosielateľa (napr. v potvrdzujúcich e-mailoch žiadaniek), keď nieje možné získať adresu inak (napr. z karty zamestnanca). V prípade že adresu nevyplníte, použije sa adresa </source>
        <translation>The main e-mail address is used as the sender's e-mail (e.g. in request confirmation e-mails) when the address cannot be obtained otherwise (e.g. from the employee's card). If you leave the address empty, the address used is </translation>
    </message>
    <message>
        <source>(nezmenené)</source>
        <translation>(unchanged)</translation>
    </message>
    <message>
        <source>Tarvo - overenie databázovej prípojky</source>
        <translation>Tarvo - database connection check</translation>
    </message>
    <message>
        <source>Pripojenie k databáze je OK</source>
        <translation>The database connection is OK</translation>
    </message>
    <message>
        <source>Pripojenie je OK, ale databázová schéma neexistuje!</source>
        <translation>The connection is OK, but the database schema does not exist!</translation>
    </message>
    <message>
        <source>Pripojenie k databáze zlyhalo!</source>
        <translation>The database connection failed!</translation>
    </message>
    <message>
        <source>Tarvo - uloženie nastavení</source>
        <translation>Tarvo - saving settings</translation>
    </message>
    <message>
        <source>Port musí byť číslo od 0 do 65535.</source>
        <translation>The port must be a number from 0 to 65535.</translation>
    </message>
    <message>
        <source>Nastavenia boli uložené
Zmena databázovej prípojky sa prejaví po reštarte Tarvo.

Reštartovať teraz?</source>
        <translation>The settings were saved
The change of the database connection takes effect after Tarvo restarts.

Restart now?</translation>
    </message>
    <message>
        <source>Zastavil: [%1] %2 %3</source>
        <translation>Stopped by: [%1] %2 %3</translation>
    </message>
    <message>
        <source>SSL Gateway (nginx) sa nepodarilo spustiť!

%1</source>
        <translation>The SSL Gateway (nginx) could not be started!

%1</translation>
    </message>
    <message>
        <source> bolo zmenené, reštartovať SSL Gateway (nginx)?</source>
        <translation> was changed, restart the SSL Gateway (nginx)?</translation>
    </message>
    <message>
        <source> bol zmenený, reštartovať SSL Gateway (nginx)?</source>
        <translation> was changed, restart the SSL Gateway (nginx)?</translation>
    </message>
    <message>
        <source>SSL Gateway (nginx) odmietol novú konfiguráciu:

%1</source>
        <translation>The SSL Gateway (nginx) refused the new configuration:

%1</translation>
    </message>
    <message>
        <source>Port musí byť číslo od 1 do 65534.</source>
        <translation>The port must be a number from 1 to 65534.</translation>
    </message>
    <message>
        <source>Nový HTTP port pre nginx</source>
        <translation>New HTTP port for nginx</translation>
    </message>
    <message>
        <source>zadajte nový port pre nezabezpečenú komunikáciu</source>
        <translation>enter the new port for unsecured communication</translation>
    </message>
    <message>
        <source>Nastavenie nového portu zlyhalo!</source>
        <translation>Setting the new port failed!</translation>
    </message>
    <message>
        <source>Nový HTTPS port pre nginx</source>
        <translation>New HTTPS port for nginx</translation>
    </message>
    <message>
        <source>zadajte nový port pre zabezpečenú komunikáciu</source>
        <translation>enter the new port for secured communication</translation>
    </message>
    <message>
        <source>Nastavenie presmerovania</source>
        <translation>Redirection setting</translation>
    </message>
    <message>
        <source>Nastavenie presmerovania zlyhalo!</source>
        <translation>Setting the redirection failed!</translation>
    </message>
    <message>
        <source>Privátny kľúč '%1' už existuje. Nahradiť ho novým kľúčom?</source>
        <translation>The private key '%1' already exists. Replace it with a new key?</translation>
    </message>
    <message>
        <source>CSR bol vygenerovaný a zapísanný do súboru '%1', privátny kľúč bol zapísaný do súboru '%2'</source>
        <translation>The CSR was generated and written to the file '%1', the private key was written to the file '%2'</translation>
    </message>
    <message>
        <source>CSR sa nepodarilo vygenerovať!</source>
        <translation>The CSR could not be generated!</translation>
    </message>
    <message>
        <source>Zálohovať databázu</source>
        <translation>Back up the database</translation>
    </message>
    <message>
        <source>Pred zmazaním testovacích dát sa odporúča vykonať zálohu databázy!</source>
        <translation>A database backup is recommended before deleting the test data!</translation>
    </message>
    <message>
        <source>Pred zmazaním testovacích dát sa odporúča vykonať zálohu databázy.
Prajete si vykonať zálohu?</source>
        <translation>A database backup is recommended before deleting the test data.
Do you want to make a backup?</translation>
    </message>
    <message>
        <source>Zmazanie testovacích dát</source>
        <translation>Deleting the test data</translation>
    </message>
    <message>
        <source>Mazanie testovacích dát môže trvať niekoľko minút, pričom program Tarvo môže prestať reagovať. Neukončujte program Tarvo počas procesu mazania testovacích dát, ale počkajte na oznámenie o ukončení mazania!</source>
        <translation>Deleting the test data can take several minutes, and Tarvo may stop responding. Do not close Tarvo while the test data are being deleted; wait for the message that the deletion has finished!</translation>
    </message>
    <message>
        <source>Začiatok ostrej prevádzky sa nepodarilo uložiť!</source>
        <translation>The start of live operation could not be saved!</translation>
    </message>
    <message>
        <source>Testovacie dáta boli zmazané, ostrá prevádzka je nastavená od %1</source>
        <translation>The test data were deleted, live operation is set from %1</translation>
    </message>
    <message>
        <source>Zmazanie testovacích dát zlyhalo!</source>
        <translation>Deleting the test data failed!</translation>
    </message>
    <message>
        <source>Database service</source>
        <translation>Database service</translation>
    </message>
    <message>
        <source>Database service successfully installed on port %1</source>
        <translation>Database service successfully installed on port %1</translation>
    </message>
    <message>
        <source>Database service not installed!</source>
        <translation>Database service not installed!</translation>
    </message>
    <message>
        <source>Proxy service</source>
        <translation>Proxy service</translation>
    </message>
    <message>
        <source>Proxy service successfully installed on port %1</source>
        <translation>Proxy service successfully installed on port %1</translation>
    </message>
    <message>
        <source>Proxy service not installed!</source>
        <translation>Proxy service not installed!</translation>
    </message>
    <message>
        <source>Zálohovať do súboru</source>
        <translation>Back up to a file</translation>
    </message>
    <message>
        <source>SQL skripty (*.sql)</source>
        <translation>SQL scripts (*.sql)</translation>
    </message>
    <message>
        <source>Záloha databázy</source>
        <translation>Database backup</translation>
    </message>
    <message>
        <source>Záloha databázy bola uložená do súboru:

%1</source>
        <translation>The database backup was saved to the file:

%1</translation>
    </message>
    <message>
        <source>Zálohovanie databázy skončilo s chybou:

%1</source>
        <translation>The database backup ended with an error:

%1</translation>
    </message>
    <message>
        <source>Obnoviť databázu zo zálohy</source>
        <translation>Restore the database from a backup</translation>
    </message>
    <message>
        <source>Pred obnovením databázy zo zálohy sa dôrazne odporúča vykonať zálohu aktuálnej databázy.
Prajete si vykonať zálohu?</source>
        <translation>Before restoring the database from a backup, a backup of the current database is strongly recommended.
Do you want to make a backup?</translation>
    </message>
    <message>
        <source>Obnoviť databázu zo súboru</source>
        <translation>Restore the database from a file</translation>
    </message>
    <message>
        <source>Naozaj si prajete obnoviť databázu zo súboru '%1'?

Aktuálna databáza bude zmazaná a bude nahradená údajmi zo súboru!</source>
        <translation>Do you really want to restore the database from the file '%1'?

The current database will be deleted and replaced by the data from the file!</translation>
    </message>
    <message>
        <source>Program '%1' sa nenašiel.</source>
        <translation>The program '%1' was not found.</translation>
    </message>
    <message>
        <source>Súbor '%1' sa nedá čítať.</source>
        <translation>The file '%1' cannot be read.</translation>
    </message>
    <message>
        <source>Súbor '%1' je prázdny.</source>
        <translation>The file '%1' is empty.</translation>
    </message>
    <message>
        <source>Súbor '%1' obnovuje inú databázu (%2).</source>
        <translation>The file '%1' restores another database (%2).</translation>
    </message>
    <message>
        <source>Súbor '%1' nevytvoril v databáze žiadnu tabuľku.</source>
        <translation>The file '%1' created no table in the database.</translation>
    </message>
    <message>
        <source>Databáza nie je pripojená.</source>
        <translation>The database is not connected.</translation>
    </message>
    <message>
        <source>Obnova databázy zlyhala!

Chybová hláška:%1</source>
        <translation>Restoring the database failed!

Error message:%1</translation>
    </message>
    <message>
        <source>Databázu sa nepodarilo pripraviť na obnovu.</source>
        <translation>The database could not be prepared for the restore.</translation>
    </message>
    <message>
        <source>Obnova databázy bola úspešná.

Po kliknutí na OK sa aplikácia Tarvo automaticky reštartuje a skontroluje stav databázy..</source>
        <translation>The database was restored successfully.

After you click OK, Tarvo restarts automatically and checks the state of the database..</translation>
    </message>
    <message>
        <source>Obnoviť databázu z poslednej zálohy</source>
        <translation>Restore the database from the last backup</translation>
    </message>
    <message>
        <source>Mám sa pokúsiť obnoviť databázu z poslednej zálohy '%1'?</source>
        <translation>Shall I try to restore the database from the last backup '%1'?</translation>
    </message>
    <message>
        <source>záloh</source>
        <translation>backups</translation>
    </message>
    <message>
        <source>Nastavenia SMTP servera boli uložené.

Zmeny sa prejavia do 1 min.
Reštartovaním Virto služby sa zmeny aplikujú okamžite.</source>
        <translation>The SMTP server settings were saved.

The changes take effect within 1 min.
Restarting the Virto service applies them immediately.</translation>
    </message>
    <message>
        <source>Nastavenia SMTP servera sa nepodarilo uložiť do databázy!</source>
        <translation>The SMTP server settings could not be saved to the database!</translation>
    </message>
    <message>
        <source>Zamestnanci</source>
        <translation>Employees</translation>
    </message>
    <message>
        <source>Registrácia kariet</source>
        <translation>Card registration</translation>
    </message>
    <message>
        <source>Režim kompatibility (CV Reader)</source>
        <translation>Compatibility mode (CV Reader)</translation>
    </message>
    <message>
        <source>Orezať kód karty na</source>
        <translation>Trim the card code to</translation>
    </message>
    <message>
        <source>Kód karty bude po načítaní z čítačky a konvertovaní do šestnáctkovej (hexa) sústavy orezaný na stanovený počet znakov. Hodnota 0 znamená, že orezávanie je vypnuté</source>
        <translation>After being read from the reader and converted to hexadecimal, the card code is trimmed to the set number of characters. The value 0 means trimming is off</translation>
    </message>
    <message>
        <source>znakov </source>
        <translation>characters </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Orezanie zľava znamená, že bude odstránených toľko znakov kódu z ľavej strany, aby ostal stanovený počet znakov (&lt;span style=" font-family:'Courier New';"&gt;napr. z 1E186FD pri počte znakov 6 spravi E186FD&lt;/span&gt;)&lt;/p&gt;&lt;p&gt;Orezanie zprava znamená, že bude odstránených toľko znakov kódu z pravej strany, aby ostal stanovený počet znakov (&lt;span style=" font-family:'Courier New';"&gt;napr. z 1E186FD pri počte znakov 6 spravi 1E186F&lt;/span&gt;)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Trimming from the left means that as many characters are removed from the left side of the code as needed to leave the set number of characters (&lt;span style=" font-family:'Courier New';"&gt;e.g. 1E186FD with 6 characters gives E186FD&lt;/span&gt;)&lt;/p&gt;&lt;p&gt;Trimming from the right means that as many characters are removed from the right side of the code as needed to leave the set number of characters (&lt;span style=" font-family:'Courier New';"&gt;e.g. 1E186FD with 6 characters gives 1E186F&lt;/span&gt;)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>zľava</source>
        <translation>from the left</translation>
    </message>
    <message>
        <source>sprava</source>
        <translation>from the right</translation>
    </message>
    <message>
        <source>Automatické priradenie ku všetkým strediskám a terminálom (všetci všade)</source>
        <translation>Automatic assignment to all cost centres and terminals (everybody everywhere)</translation>
    </message>
    <message>
        <source>Aktivácia tejto funkcie spôsobí, že noví zamestnanci budú automaticky priradení ku všetkým strediskám a všetkým terminálom</source>
        <translation>With this function on, new employees are automatically assigned to all cost centres and all terminals</translation>
    </message>
    <message>
        <source>Tarvo Web</source>
        <translation>Tarvo Web</translation>
    </message>
    <message>
        <source>Povoliť prihlásenie bez hesla</source>
        <translation>Allow login without a password</translation>
    </message>
    <message>
        <source>Povoliť vytváranie žiadaniek do minulosti</source>
        <translation>Allow requests for the past</translation>
    </message>
    <message>
        <source>Generovanie QR kódov</source>
        <translation>QR code generation</translation>
    </message>
    <message>
        <source>Automaticky určiť (preferovať kód karty)</source>
        <translation>Determine automatically (prefer the card code)</translation>
    </message>
    <message>
        <source>Z údajov o zamestnancovi (ID, meno, priezvisko, karta)</source>
        <translation>From the employee's data (ID, name, surname, card)</translation>
    </message>
    <message>
        <source>Z údajov o zamestnancovi (ID, PamID) + príchod a odchod</source>
        <translation>From the employee's data (ID, PamID) + arrival and departure</translation>
    </message>
    <message>
        <source>Režim automatickej kontroly fotiek</source>
        <translation>Automatic photo check mode</translation>
    </message>
    <message>
        <source>Bez kontroly (manuálna kontrola)</source>
        <translation>No check (manual check)</translation>
    </message>
    <message>
        <source>Detekcia</source>
        <translation>Detection</translation>
    </message>
    <message>
        <source>Overenie</source>
        <translation>Verification</translation>
    </message>
    <message>
        <source>Dochádzka</source>
        <translation>Attendance</translation>
    </message>
    <message>
        <source>prepočítať dochádzku všetkým zamestnancom</source>
        <translation>recalculate the attendance of all employees</translation>
    </message>
    <message>
        <source> zmena nastavení sa prejaví len po prepočítaní dochádzky </source>
        <translation> a change of the settings takes effect only after the attendance is recalculated </translation>
    </message>
    <message>
        <source>Zobrazovať počet časových úsekov</source>
        <translation>Show the number of periods</translation>
    </message>
    <message>
        <source>V prípade že je táto možnosť povolená sa budú v stĺpci "Prerušenia" časové úseky zobrazovať vo formáte   [XXX HH:MM-Nx] namiesto [XXX HH:MM]</source>
        <translation>When this option is on, the periods in the "Interruptions" column are shown in the form   [XXX HH:MM-Nx] instead of [XXX HH:MM]</translation>
    </message>
    <message>
        <source>Vytvoriť dni dopredu pre</source>
        <translation>Create days ahead for</translation>
    </message>
    <message>
        <source>Upozornenie: nastavenie tejto hodnoty na viac mesiacov môže spôsobiť spomalenie prepočítavania dochádzky</source>
        <translation>Warning: setting this value to more months may slow down the attendance recalculation</translation>
    </message>
    <message>
        <source>žiadny</source>
        <translation>none</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>11</source>
        <translation>11</translation>
    </message>
    <message>
        <source>12</source>
        <translation>12</translation>
    </message>
    <message>
        <source>[kalendárny mesiac]</source>
        <translation>[calendar month]</translation>
    </message>
    <message>
        <source>Povoliť dodatočné spracovanie prerušení</source>
        <translation>Allow post-processing of interruptions</translation>
    </message>
    <message>
        <source>Pre určenie zmeny použiť pohyblivý čas</source>
        <translation>Use flexible time to determine the shift</translation>
    </message>
    <message>
        <source>Označiť manuálne úpravy prístupov v mesačnom prehľade značkou 'M'</source>
        <translation>Mark manual changes of accesses in the monthly overview with 'M'</translation>
    </message>
    <message>
        <source>Po pridaní, alebo úprave prístupu bude celý deň označený  ako manuálne upravený  ('M')</source>
        <translation>After an access is added or changed, the whole day is marked  as manually changed  ('M')</translation>
    </message>
    <message>
        <source>V mesačnom prehľade nezobrazovať pomocné prerušenia</source>
        <translation>Do not show auxiliary interruptions in the monthly overview</translation>
    </message>
    <message>
        <source>Skupina pre výpočet dochádzky podľa:</source>
        <translation>Group for the attendance calculation by:</translation>
    </message>
    <message>
        <source>základné priradenie</source>
        <translation>basic assignment</translation>
    </message>
    <message>
        <source>plán priradenia</source>
        <translation>assignment plan</translation>
    </message>
    <message>
        <source>Mesačné saldo počítať na základe:</source>
        <translation>Calculate the monthly balance from:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Mesačné saldo bude vypočítané na základe:&lt;/p&gt;&lt;ol&gt;&lt;li&gt;&lt;span style=" font-weight:700;"&gt;plánovaného salda&lt;/span&gt; - celkové saldo bude súčet aktuálneho a plánovaného salda&lt;/li&gt;&lt;li&gt;&lt;span style=" font-weight:700;"&gt;odpracovaného času&lt;/span&gt; - celkové saldo bude rozdiel celkového odpracovaného času a mesačného fondu &lt;/li&gt;&lt;li&gt;&lt;span style=" font-weight:700;"&gt;odpracovaného času (referenčný mesačný fond)&lt;/span&gt; - celkové saldo bude rozdiel celkového odpracovaného času a referenčného mesačného fondu &lt;/li&gt;&lt;/ol&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The monthly balance is calculated from:&lt;/p&gt;&lt;ol&gt;&lt;li&gt;&lt;span style=" font-weight:700;"&gt;the planned balance&lt;/span&gt; - the overall balance is the sum of the current and the planned balance&lt;/li&gt;&lt;li&gt;&lt;span style=" font-weight:700;"&gt;the worked time&lt;/span&gt; - the overall balance is the difference between the total worked time and the monthly fund &lt;/li&gt;&lt;li&gt;&lt;span style=" font-weight:700;"&gt;the worked time (reference monthly fund)&lt;/span&gt; - the overall balance is the difference between the total worked time and the reference monthly fund &lt;/li&gt;&lt;/ol&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>plánovaného salda</source>
        <translation>the planned balance</translation>
    </message>
    <message>
        <source>odpracovaného času</source>
        <translation>the worked time</translation>
    </message>
    <message>
        <source>odpracovaného času (referenčný mesačný fond)</source>
        <translation>the worked time (reference monthly fund)</translation>
    </message>
    <message>
        <source>reálneho salda v posledný deň mesiaca</source>
        <translation>the real balance on the last day of the month</translation>
    </message>
    <message>
        <source>Zobrazovať časový úsek obeda v stĺpci Prerušenia</source>
        <translation>Show the lunch period in the Interruptions column</translation>
    </message>
    <message>
        <source>V stĺpci Prerušenia sa zobrazí namiesto dĺžky obednej prestávky časový úsek od - do (napr.  namiesto [O 00:30] bude  [O 11:30 - 12:00] )</source>
        <translation>The Interruptions column shows the period from - to instead of the length of the lunch break (e.g.  instead of [O 00:30] it shows  [O 11:30 - 12:00] )</translation>
    </message>
    <message>
        <source>Vytvárať časové úseky obeda pri automatickom odpočítavaní prestávky</source>
        <translation>Create lunch periods when the break is deducted automatically</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;V prípade že je táto funkcia aktivovaná a v skupine nastavené automatické odpočítavanie prestávky, vytvorí sa časový úsek (vypočítané prerušenie) pre prestávku (obed).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;When this function is on and automatic break deduction is set in the group, a period (calculated interruption) is created for the break (lunch).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Rozšírená správa nadčasov</source>
        <translation>Extended overtime management</translation>
    </message>
    <message>
        <source>Zobraziť príplatkový čas v dňoch</source>
        <translation>Show bonus time in days</translation>
    </message>
    <message>
        <source>Povoliť konto pracovného času (KPČ)</source>
        <translation>Allow the working time account (WTA)</translation>
    </message>
    <message>
        <source>Zobraziť pohotovosť</source>
        <translation>Show standby</translation>
    </message>
    <message>
        <source>Zobraziť pohotovosť v mesačnom prehľade</source>
        <translation>Show standby in the monthly overview</translation>
    </message>
    <message>
        <source>Povoliť regióny pre sviatky</source>
        <translation>Allow regions for holidays</translation>
    </message>
    <message>
        <source>Pripojenie k serveru z lokálnej siete LAN, alebo internetu</source>
        <translation>Connection to the server from the local LAN network or the internet</translation>
    </message>
    <message>
        <source>Dochádzkový server (IP / host / doménové meno):</source>
        <translation>Attendance server (IP / host / domain name):</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vonkajšia IP adresa servera (prípadne doménové meno, alebo hostname) dostupná vrámci LAN / WAN siete, alebo internetu&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;External IP address of the server (or domain name, or host name) reachable within the LAN / WAN network or the internet&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Vonkajšia IP adresa (prípadne doménové meno, alebo hostname) dostupná vrámci LAN / WAN siete</source>
        <translation>External IP address (or domain name, or host name) reachable within the LAN / WAN network</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vonkajšia IP adresa (prípadne doménové meno, alebo hostname) dostupná vrámci LAN / WAN siete&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;External IP address (or domain name, or host name) reachable within the LAN / WAN network&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>zadajte IP adresu / doménové meno dochádzkového servera</source>
        <translation>enter the IP address / domain name of the attendance server</translation>
    </message>
    <message>
        <source>TCP port (HTTP):</source>
        <translation>TCP port (HTTP):</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vonkajší port pre T-TARVO je potrebné nastaviť na rovnakú hodnotu ako je HTTP port pre synchronizáciu (SSL Proxy server), prípadne ako je port Virto služby.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The external port for T-TARVO must be set to the same value as the HTTP port for synchronisation (SSL Proxy server), or as the port of the Virto service.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Vonkajší port (TCP)</source>
        <translation>External port (TCP)</translation>
    </message>
    <message>
        <source>Tarvo používať v režime tenkého klienta (T-TARVO)</source>
        <translation>Use Tarvo in thin-client mode (T-TARVO)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;T-TARVO (Tarvo v režime tenkého klienta) neprepočítava dochádzku priamo, &lt;br/&gt;ale posiela požiadavky na prepočet dochádzky serveru.&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Pre spustenie Tarvo v režime tenkého klienta je potrebné zadať aj adresu a port dochádzkového servera (počítač, kde beží Virto služba)&lt;/p&gt;&lt;p&gt;Zmena nastavenia sa prejaví pri ďalšom spustení Tarvo.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;T-TARVO (Tarvo in thin-client mode) does not recalculate the attendance itself, &lt;br/&gt;but sends attendance recalculation requests to the server.&lt;br/&gt;&lt;/p&gt;&lt;p&gt;To start Tarvo in thin-client mode, the address and port of the attendance server (the computer running the Virto service) must also be entered&lt;/p&gt;&lt;p&gt;The change takes effect the next time Tarvo starts.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>API kľúč:</source>
        <translation>API key:</translation>
    </message>
    <message>
        <source>API kľúč pre pripojenie tenkého klienta ku CLOUD-u</source>
        <translation>API key for connecting the thin client to the CLOUD</translation>
    </message>
    <message>
        <source>Technický kontakt</source>
        <translation>Technical contact</translation>
    </message>
    <message>
        <source>Kontakt na človeka, ktorý spravuje dochádzkový server.</source>
        <translation>Contact of the person who administers the attendance server.</translation>
    </message>
    <message>
        <source>Meno, e-mail, telefón, firma:</source>
        <translation>Name, e-mail, phone, company:</translation>
    </message>
    <message>
        <source>Nový export</source>
        <translation>New export</translation>
    </message>
    <message>
        <source>Vyberte typ nového exportu</source>
        <translation>Choose the type of the new export</translation>
    </message>
    <message>
        <source>Cesta na serveri, kde beží Virto služba</source>
        <translation>Path on the server where the Virto service runs</translation>
    </message>
    <message>
        <source>Prepočítať dochádzku</source>
        <translation>Recalculate attendance</translation>
    </message>
    <message>
        <source>Zmena nastavenia sa prejaví až po prepočítaní dochádzky, prajete si prepočítať dochádzku teraz?</source>
        <translation>The change takes effect only after the attendance is recalculated; do you want to recalculate the attendance now?</translation>
    </message>
    <message>
        <source>Nový HTTP port pre Virto službu</source>
        <translation>New HTTP port for the Virto service</translation>
    </message>
    <message>
        <source>zadajte nový port pre HTTP komunikáciu s Virto službou</source>
        <translation>enter the new port for HTTP communication with the Virto service</translation>
    </message>
    <message>
        <source> bol zmenený, reštartovať Virto?</source>
        <translation> was changed, restart Virto?</translation>
    </message>
    <message>
        <source>Nastavenia sa nepodarilo uložiť!</source>
        <translation>The settings could not be saved!</translation>
    </message>
    <message>
        <source>Nastavenia exportu nebolo možné uložiť do databázy!</source>
        <translation>The export settings could not be saved to the database!</translation>
    </message>
    <message>
        <source>Program beží v núdzovom režime - zmeny nie je možné uložiť.</source>
        <translation>Tarvo runs in emergency mode - changes cannot be saved.</translation>
    </message>
    <message>
        <source>Nebol nájdený ani jeden exportný plugin - nieje možné vytvoriť nový export!</source>
        <translation>No export plug-in was found - a new export cannot be created!</translation>
    </message>
    <message>
        <source>Plugin  '%1' nieje validný - nieje možné vytvoriť nový export!</source>
        <translation>The plug-in  '%1' is not valid - a new export cannot be created!</translation>
    </message>
    <message>
        <source>Nastavenia exportu nebolo možné zmazať z databázy!</source>
        <translation>The export settings could not be deleted from the database!</translation>
    </message>
    <message>
        <source> - kópia</source>
        <translation> - copy</translation>
    </message>
    <message>
        <source>Skopírovať export</source>
        <translation>Copy export</translation>
    </message>
    <message>
        <source>Plugin  '%1' nebol nájdený - nieje možné urobiť kópiu exportu!</source>
        <translation>The plug-in  '%1' was not found - the export cannot be copied!</translation>
    </message>
    <message>
        <source>Plugin  '%1' nebol nájdený - nieje možné upraviť export!</source>
        <translation>The plug-in  '%1' was not found - the export cannot be edited!</translation>
    </message>
    <message>
        <source>Nastavenia programu</source>
        <translation>Program settings</translation>
    </message>
    <message>
        <source>Nastavenia odosielania e-mailov</source>
        <translation>E-mail sending settings</translation>
    </message>
    <message>
        <source> bol zmenený, reštartovať Virto službu?</source>
        <translation> was changed, restart the Virto service?</translation>
    </message>
    <message>
        <source> bolo zmenené, reštartovať Virto službu?</source>
        <translation> was changed, restart the Virto service?</translation>
    </message>
    <message>
        <source>Väčší nadčas ako nastavená hodnota bude orezaný na nastavenú hodnotu</source>
        <translation>Overtime above the set value is cut to the set value</translation>
    </message>
    <message>
        <source>Odstrániť kľúč</source>
        <translation>Remove key</translation>
    </message>
    <message>
        <source>Odstráni uložený API kľúč (zmena sa zapíše tlačidlom Uložiť)</source>
        <translation>Removes the stored API key (the change is written by the Save button)</translation>
    </message>
    <message>
        <source>(kľúč bude odstránený po uložení)</source>
        <translation>(the key will be removed when saved)</translation>
    </message>
    <message>
        <source>Odstrániť heslo</source>
        <translation>Remove password</translation>
    </message>
    <message>
        <source>Odstráni uložené heslo (zmena sa zapíše tlačidlom Uložiť nastavenia SMTP)</source>
        <translation>Removes the stored password (the change is written by the Save SMTP settings button)</translation>
    </message>
    <message>
        <source>(heslo bude odstránené po uložení)</source>
        <translation>(the password will be removed when saved)</translation>
    </message>
</context>
<context>
    <name>FormOverview</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>       Filter</source>
        <translation>       Filter</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Filter skupiny</source>
        <translation>Group filter</translation>
    </message>
    <message>
        <source>Zamestnanec</source>
        <translation>Employee</translation>
    </message>
    <message>
        <source>Filtrovať podľa človeka</source>
        <translation>Filter by person</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Filter - vybrať zamestnanca</source>
        <translation>Filter - choose employee</translation>
    </message>
    <message>
        <source>Časový interval</source>
        <translation>Time interval</translation>
    </message>
    <message>
        <source>Filtrovať podľa dátumu - od</source>
        <translation>Filter by date - from</translation>
    </message>
    <message>
        <source>Filtrovať podľa dátumu - do</source>
        <translation>Filter by date - to</translation>
    </message>
    <message>
        <source>Mesiac</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Resetovať filter</source>
        <translation>Reset filter</translation>
    </message>
    <message>
        <source>Fondy - pohyby</source>
        <translation>Funds - movements</translation>
    </message>
    <message>
        <source>Saldo</source>
        <translation>Balance</translation>
    </message>
</context>
<context>
    <name>FormOverviewEmails</name>
    <message>
        <source>E-maily</source>
        <translation>E-mails</translation>
    </message>
    <message>
        <source>       Filter</source>
        <translation>       Filter</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Obnoviť data</source>
        <translation>Refresh data</translation>
    </message>
    <message>
        <source>Legenda</source>
        <translation>Legend</translation>
    </message>
    <message>
        <source>background: white; font-size: 8pt;</source>
        <translation>background: white; font-size: 8pt;</translation>
    </message>
    <message>
        <source>Telo e-mailu:</source>
        <translation>E-mail body:</translation>
    </message>
    <message>
        <source>background: transparent;</source>
        <translation>background: transparent;</translation>
    </message>
    <message>
        <source>Prílohy:</source>
        <translation>Attachments:</translation>
    </message>
    <message>
        <source>Odoslať znova</source>
        <translation>Send again</translation>
    </message>
    <message>
        <source>E-mail sa znova nastaví pre odoslanie</source>
        <translation>The e-mail is set to be sent again</translation>
    </message>
    <message>
        <source>Vytvoriť testovací e-mail ..</source>
        <translation>Create a test e-mail...</translation>
    </message>
    <message>
        <source>Prílohy (%1):</source>
        <translation>Attachments (%1):</translation>
    </message>
    <message>
        <source>Naozaj si prajete znova odoslať tento e-mail?
(bude zaradený do fronty na odoslanie)?</source>
        <translation>Do you really want to send this e-mail again?
(it will be queued for sending)?</translation>
    </message>
    <message>
        <source>E-mail na obnovenie hesla sa znova neodosiela.</source>
        <translation>A password reset e-mail is not sent again.</translation>
    </message>
    <message>
        <source>E-mail sa nepodarilo opätovne zaradiť do fronty na odoslanie!</source>
        <translation>The e-mail could not be queued for sending again!</translation>
    </message>
</context>
<context>
    <name>FormOverviewFunds</name>
    <message>
        <source>Fondy</source>
        <translation>Funds</translation>
    </message>
    <message>
        <source>       Filter</source>
        <translation>       Filter</translation>
    </message>
    <message>
        <source>Fond</source>
        <translation>Fund</translation>
    </message>
    <message>
        <source>Filter fondu</source>
        <translation>Fund filter</translation>
    </message>
    <message>
        <source>Resetovať filter</source>
        <translation>Reset filter</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Pohyby fondov:</source>
        <translation>Fund movements:</translation>
    </message>
    <message>
        <source>Pre zobrazenie stavov fondov vyberte zamestnanca vo filtri, alebo kliknite na riadok v zozname pohybov.</source>
        <translation>To see the fund balances, choose an employee in the filter or click a row in the list of movements.</translation>
    </message>
    <message>
        <source>Stav fondov na konci mesiaca:</source>
        <translation>Fund balances at the end of the month:</translation>
    </message>
    <message>
        <source>predošlý mesiac</source>
        <translation>previous month</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Stav fondov je zobrazený vždy ku koncu vybratého mesiaca (zmena dňa vrámci toho istého mesiaca sa neprejaví na zobarených údajoch)</source>
        <translation>The fund balances are always shown as of the end of the chosen month (changing the day within the same month does not change the data shown)</translation>
    </message>
    <message>
        <source>M / yyyy</source>
        <translation>M / yyyy</translation>
    </message>
    <message>
        <source>nasledujúci mesiac</source>
        <translation>next month</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Prehľad fondov</source>
        <translation>Fund overview</translation>
    </message>
    <message>
        <source>Stav fondov k 31.12.:</source>
        <translation>Fund balances as of 31 Dec:</translation>
    </message>
    <message>
        <source>Tlač prehľadu fondov</source>
        <translation>Print the fund overview</translation>
    </message>
    <message>
        <source>prehľad fondov</source>
        <translation>fund overview</translation>
    </message>
    <message>
        <source>export do XLS</source>
        <translation>export to XLS</translation>
    </message>
    <message>
        <source>Pridať pohyb</source>
        <translation>Add movement</translation>
    </message>
    <message>
        <source>Pridať rovnaký pohyb viacerým zamestnancom naraz</source>
        <translation>Add the same movement to several employees at once</translation>
    </message>
    <message>
        <source>Hromadný zápis</source>
        <translation>Bulk entry</translation>
    </message>
    <message>
        <source>Ročné nulovanie fondov</source>
        <translation>Yearly reset of funds</translation>
    </message>
    <message>
        <source>Vynulovať fondy</source>
        <translation>Reset funds</translation>
    </message>
    <message>
        <source>Upraviť pohyb</source>
        <translation>Edit movement</translation>
    </message>
    <message>
        <source>Stav fondov k 31.12.%1</source>
        <translation>Fund balances as of 31 Dec %1</translation>
    </message>
    <message>
        <source>Pohyb sa nepodarilo pridať 
(v stanovený dátum je dochádzka uzavretá)!</source>
        <translation>The movement could not be added 
(the attendance is closed on the given date)!</translation>
    </message>
    <message>
        <source>Pohyb sa nepodarilo pridať!</source>
        <translation>The movement could not be added!</translation>
    </message>
    <message>
        <source>Pohyb sa nepodarilo pridať 
(v stanovený dátum je dochádzka je uzavretá)!</source>
        <translation>The movement could not be added 
(the attendance is closed on the given date)!</translation>
    </message>
    <message>
        <source>Pohyb sa nepodarilo pridať niekoľkým zamestnancom (%1) 
 - v stanovený dátum je dochádzka uzavretá!</source>
        <translation>The movement could not be added for some employees (%1) 
 - the attendance is closed on the given date!</translation>
    </message>
    <message>
        <source>Pohyb nebol upravený!</source>
        <translation>The movement was not changed!</translation>
    </message>
    <message>
        <source>Naozaj si prajete vynulovať fondy (ktoré majú povolené ročné nulovanie) všetkým zamestnancom?</source>
        <translation>Do you really want to reset the funds (those with yearly reset allowed) of all employees?</translation>
    </message>
    <message>
        <source>Nulovanie fondov dokončené - fondy boli vynulované u %1 zamestnancov</source>
        <translation>Resetting the funds finished - the funds were reset for %1 employees</translation>
    </message>
    <message>
        <source>Tlač stavu fondov za mesiac %1.
Rozsah vytlačených dát je možné ovplyvniť filtorm na skupinu, zamestnanca a fond.

Stĺpec 'Nárok' ukazuje správnu hodnotu len v prípade, že bol nastavený nárok pridaním pohybu 1.1. daného roka!</source>
        <translation>Printing the fund balances for the month %1.
The range of printed data can be narrowed by the filter on group, employee and fund.

The column 'Entitlement' shows the right value only if the entitlement was set by adding a movement on 1 Jan of that year!</translation>
    </message>
    <message>
        <source>Prepočítať stavy fondov</source>
        <translation>Recalculate fund balances</translation>
    </message>
    <message>
        <source>zamestnanca %1</source>
        <translation>of employee %1</translation>
    </message>
    <message>
        <source>všetkých zamestnancov</source>
        <translation>of all employees</translation>
    </message>
    <message>
        <source>fondu %1</source>
        <translation>of fund %1</translation>
    </message>
    <message>
        <source>všetkých fondov</source>
        <translation>of all funds</translation>
    </message>
    <message>
        <source>Prajete si prepočítať stavy  %1 od %2 pre %3?</source>
        <translation>Do you want to recalculate the balances  %1 from %2 for %3?</translation>
    </message>
    <message>
        <source>Stavy fondov boli prepočítané</source>
        <translation>The fund balances were recalculated</translation>
    </message>
    <message>
        <source>Prepočítanie stavov fondov zlyhalo!</source>
        <translation>Recalculating the fund balances failed!</translation>
    </message>
    <message>
        <source>Tlač</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Tlačová zostava nebola nájdená!</source>
        <translation>The print report was not found!</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Zamestnanec</source>
        <translation>Employee</translation>
    </message>
    <message>
        <source>Jedn.</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Prenos</source>
        <translation>Carry-over</translation>
    </message>
    <message>
        <source>Nárok</source>
        <translation>Entitlement</translation>
    </message>
    <message>
        <source>Stav</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Zostatok</source>
        <translation>Remaining</translation>
    </message>
    <message>
        <source>Stav fondov</source>
        <translation>Fund balances</translation>
    </message>
    <message>
        <source>Strana</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Vytlačené</source>
        <translation>Printed</translation>
    </message>
    <message>
        <source>Stav na konci</source>
        <translation>Balance at end</translation>
    </message>
    <message>
        <source>Zostatok k</source>
        <translation>Remaining as of</translation>
    </message>
    <message>
        <source>Prenos z</source>
        <translation>Carried from</translation>
    </message>
    <message>
        <source>Nárok na</source>
        <translation>Entitlement for</translation>
    </message>
    <message>
        <source>Vytlačiť zostavu do súboru</source>
        <translation>Print the report to a file</translation>
    </message>
    <message>
        <source>XLS (*.xls);;Všetky súbory (*)</source>
        <translation>XLS (*.xls);;All files (*)</translation>
    </message>
    <message>
        <source>Tarvo - Export stavu fondov</source>
        <translation>Tarvo - Fund balance export</translation>
    </message>
    <message>
        <source>Export stavu fondov prebehol úspešne. 
%1</source>
        <translation>The export of the fund balances was successful. 
%1</translation>
    </message>
    <message>
        <source>Zápis do súboru "%1" XLS zlyhal! 
Skontrolujte, či súbor nie je používaný inou aplikáciou.</source>
        <translation>Writing to the XLS file "%1" failed! 
Check that the file is not used by another application.</translation>
    </message>
    <message>
        <source>Pohyby boli pridané, ale v zozname pohybov ich nevidno:</source>
        <translation>The movements were added but are not in the list of movements:</translation>
    </message>
    <message>
        <source>Pohyb bol pridaný, ale v zozname pohybov ho nevidno:</source>
        <translation>The movement was added but is not in the list of movements:</translation>
    </message>
    <message>
        <source>deň %1 leží mimo obdobia %2 - %3.</source>
        <translation>its day %1 lies outside the period %2 - %3.</translation>
    </message>
    <message>
        <source>zoznam ukazuje iba fond %1.</source>
        <translation>the list shows the fund %1 only.</translation>
    </message>
    <message>
        <source>zoznam je filtrovaný podľa zamestnanca alebo skupiny.</source>
        <translation>the list is filtered by employee or group.</translation>
    </message>
</context>
<context>
    <name>FormOverviewRequests</name>
    <message>
        <source>Žiadanky</source>
        <translation>Requests</translation>
    </message>
    <message>
        <source>       Filter</source>
        <translation>       Filter</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Filtrovať podľa stavu</source>
        <translation>Filter by state</translation>
    </message>
    <message>
        <source>- všetky -</source>
        <translation>- all -</translation>
    </message>
    <message>
        <source>Nová</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Potvrdená</source>
        <translation>Approved</translation>
    </message>
    <message>
        <source>Zamietnutá</source>
        <translation>Rejected</translation>
    </message>
    <message>
        <source>Stornovaná</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>Resetovať filter</source>
        <translation>Reset filter</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Legenda</source>
        <translation>Legend</translation>
    </message>
    <message>
        <source>Vytvoriť</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>Upraviť</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Potvrdiť</source>
        <translation>Approve</translation>
    </message>
    <message>
        <source>Zamietnuť</source>
        <translation>Reject</translation>
    </message>
    <message>
        <source>Stornovať</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Vytvorenie žiadanky</source>
        <translation>Creating a request</translation>
    </message>
    <message>
        <source>Overenie záporného stavu fondu zlyhalo - žiadanka nebola vytvorená!</source>
        <translation>Checking for a negative fund balance failed - the request was not created!</translation>
    </message>
    <message>
        <source>Žiadanka nemôže byť vytvorená - stav fondu nemôže byť záporný!</source>
        <translation>The request cannot be created - the fund balance cannot be negative!</translation>
    </message>
    <message>
        <source>Úprava žiadanky</source>
        <translation>Editing a request</translation>
    </message>
    <message>
        <source>Overenie záporného stavu fondu zlyhalo - žiadanka nebola upravená!</source>
        <translation>Checking for a negative fund balance failed - the request was not changed!</translation>
    </message>
    <message>
        <source>Žiadanka nemôže byť upravená - stav fondu nemôže byť záporný!</source>
        <translation>The request cannot be changed - the fund balance cannot be negative!</translation>
    </message>
    <message>
        <source>Žiadanka bola vytvorená</source>
        <translation>The request was created</translation>
    </message>
    <message>
        <source>Vytvorenie žaidanky zlyhalo!</source>
        <translation>Creating the request failed!</translation>
    </message>
    <message>
        <source>Žiadanka nebola zmenená!</source>
        <translation>The request was not changed!</translation>
    </message>
    <message>
        <source>XLS</source>
        <translation>XLS</translation>
    </message>
    <message>
        <source>Exportovať žiadanky do súboru XLS</source>
        <translation>Export the requests to an XLS file</translation>
    </message>
    <message>
        <source>XLS (*.xls);;Všetky súbory (*)</source>
        <translation>XLS (*.xls);;All files (*)</translation>
    </message>
    <message>
        <source>Report bol vytvorený. </source>
        <translation>The report was created. </translation>
    </message>
    <message>
        <source>Zápis do súboru "%1" zlyhal! 
Skontrolujte, či súbor xls nie je používaný inou aplikáciou.</source>
        <translation>Writing to the file "%1" failed! 
Check that the xls file is not used by another application.</translation>
    </message>
    <message>
        <source>Zoznam ju nezobrazuje, lebo nezodpovedá jeho filtru (obdobie, stav alebo zamestnanec).</source>
        <translation>The list does not show it: it does not match the list&apos;s filter (period, status or employee).</translation>
    </message>
</context>
<context>
    <name>FormPobocky</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Pobočky</source>
        <translation>Branches</translation>
    </message>
</context>
<context>
    <name>FormPrerusenia</name>
    <message>
        <source>Prerušenia</source>
        <translation>Interruptions</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>RESET</translation>
    </message>
    <message>
        <source>Vrátiť nastavenia základných prerušení do pôvodného stavu (výrobné nastavenia)</source>
        <translation>Return the settings of the basic interruptions to their original state (factory settings)</translation>
    </message>
    <message>
        <source>Kopírovať</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Pridať prerušenie</source>
        <translation>Add interruption</translation>
    </message>
    <message>
        <source>QScrollArea, QScrollArea &gt; QWidget &gt; QWidget { background: transparent; }</source>
        <translation>QScrollArea, QScrollArea &gt; QWidget &gt; QWidget { background: transparent; }</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>   Nastavené dodatočné spracovanie   </source>
        <translation>   Post-processing set   </translation>
    </message>
    <message>
        <source>Na tomto prerušení je zadané dodatočné spracovanie pohotovosti</source>
        <translation>Post-processing of standby is set on this interruption</translation>
    </message>
    <message>
        <source>background-color: #ffaa00;</source>
        <translation>background-color: #ffaa00;</translation>
    </message>
    <message>
        <source>Názov:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Skratka:</source>
        <translation>Abbreviation:</translation>
    </message>
    <message>
        <source>Váha (poradie v zozname):</source>
        <translation>Weight (order in the list):</translation>
    </message>
    <message>
        <source>Štart:</source>
        <translation>Start:</translation>
    </message>
    <message>
        <source>Stop:</source>
        <translation>Stop:</translation>
    </message>
    <message>
        <source>Farba:</source>
        <translation>Colour:</translation>
    </message>
    <message>
        <source>Celodenné prerušenie trvá:</source>
        <translation>An all-day interruption lasts:</translation>
    </message>
    <message>
        <source>Automatický príchod:</source>
        <translation>Automatic arrival:</translation>
    </message>
    <message>
        <source>Automatický odchod:</source>
        <translation>Automatic departure:</translation>
    </message>
    <message>
        <source>Zaokrúhlenie trvania:</source>
        <translation>Rounding of the duration:</translation>
    </message>
    <message>
        <source>Limit dĺžky za deň:</source>
        <translation>Length limit per day:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ak dĺžka časových úsekov (sumárne za deň) prekročí stanovený limit, deň bude označený na kontrolu.&lt;/p&gt;&lt;p&gt;Nulová hodnota znamená bez limitu.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;If the length of the periods (summed per day) exceeds the set limit, the day is marked for checking.&lt;/p&gt;&lt;p&gt;Zero means no limit.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Atribúty:</source>
        <translation>Attributes:</translation>
    </message>
    <message>
        <source>ako práca</source>
        <translation>as work</translation>
    </message>
    <message>
        <source>počítať do pracovného času</source>
        <translation>count into working time</translation>
    </message>
    <message>
        <source>nárok na obed</source>
        <translation>entitled to lunch</translation>
    </message>
    <message>
        <source>nárok na stravné</source>
        <translation>entitled to meal allowance</translation>
    </message>
    <message>
        <source>ignorovať nastavenie stravného v zmene</source>
        <translation>ignore the meal allowance setting of the shift</translation>
    </message>
    <message>
        <source>pokračuje cez víkend</source>
        <translation>continues over the weekend</translation>
    </message>
    <message>
        <source>nahrádza saldo</source>
        <translation>replaces the balance</translation>
    </message>
    <message>
        <source>flexibilný čas</source>
        <translation>flexible time</translation>
    </message>
    <message>
        <source>prítomný na pracovisku</source>
        <translation>present at the workplace</translation>
    </message>
    <message>
        <source>Počas prerušenia je zamestnanec vedený ako prítomný na pracovisku</source>
        <translation>During the interruption the employee is recorded as present at the workplace</translation>
    </message>
    <message>
        <source>ignorovať v dochádzke</source>
        <translation>ignore in attendance</translation>
    </message>
    <message>
        <source>ignorovať prítomnosť</source>
        <translation>ignore presence</translation>
    </message>
    <message>
        <source>Ak je atribút aktívny, tak toto prerušenie bude ignorované v zozname prítomných zamestnancov</source>
        <translation>When the attribute is active, this interruption is ignored in the list of present employees</translation>
    </message>
    <message>
        <source>povolené v žiadankách</source>
        <translation>allowed in requests</translation>
    </message>
    <message>
        <source>typ: </source>
        <translation>type: </translation>
    </message>
    <message>
        <source>prerušenie (zapísanie do dochádzky)</source>
        <translation>interruption (entered into the attendance)</translation>
    </message>
    <message>
        <source>informovanie o neprítomnosti</source>
        <translation>notice of absence</translation>
    </message>
    <message>
        <source>dĺžka: </source>
        <translation>length: </translation>
    </message>
    <message>
        <source>celý deň</source>
        <translation>whole day</translation>
    </message>
    <message>
        <source>pol dňa</source>
        <translation>half a day</translation>
    </message>
    <message>
        <source>časový rozsah (od HH:MM do HH:MM)</source>
        <translation>time range (from HH:MM to HH:MM)</translation>
    </message>
    <message>
        <source>neuznať v pohyblivom čase</source>
        <translation>do not approve in flexible time</translation>
    </message>
    <message>
        <source>Ak je atribút aktívny, tak bude neuznaný časový úsek prerušenia počas pohyblivej pracovnej doby (uzná sa iba v prípade pevnej pracovnej doby)</source>
        <translation>When the attribute is active, the period of the interruption during flexible working hours is not approved (it is approved only during fixed working hours)</translation>
    </message>
    <message>
        <source>pokračuje v nasledujúcich dňoch</source>
        <translation>continues on the following days</translation>
    </message>
    <message>
        <source>nepokračovať pri neskorom príchode do:</source>
        <translation>do not continue on a late arrival up to:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>min.</source>
        <translation>min.</translation>
    </message>
    <message>
        <source>Zamknuté</source>
        <translation>Locked</translation>
    </message>
    <message>
        <source>Terminály:</source>
        <translation>Terminals:</translation>
    </message>
    <message>
        <source>background: transparent;</source>
        <translation>background: transparent;</translation>
    </message>
    <message>
        <source>Upraviť</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>nepočítať automaticky</source>
        <translation>do not count automatically</translation>
    </message>
    <message>
        <source>do začiatku pracovnej doby</source>
        <translation>up to the start of working hours</translation>
    </message>
    <message>
        <source>do konca pracovnej doby</source>
        <translation>up to the end of working hours</translation>
    </message>
    <message>
        <source>aby sedelo saldo</source>
        <translation>so that the balance fits</translation>
    </message>
    <message>
        <source>podľa pracovného fondu (denný / referenčný)</source>
        <translation>by the working fund (daily / reference)</translation>
    </message>
    <message>
        <source>podľa pracovnej doby</source>
        <translation>by the working hours</translation>
    </message>
    <message>
        <source>podľa denného fondu (ignorovať referenčný)</source>
        <translation>by the daily fund (ignore the reference fund)</translation>
    </message>
    <message>
        <source>Kopírovať prerušenie</source>
        <translation>Copy interruption</translation>
    </message>
    <message>
        <source>Upraviť prerušenie</source>
        <translation>Edit interruption</translation>
    </message>
    <message>
        <source>Reset základných prerušení</source>
        <translation>Reset basic interruptions</translation>
    </message>
    <message>
        <source>Naozaj si prajete vrátiť nastavenia základných prerušení do pôvodného stavu?

Táto operácia je nevratná!
Po vykonaní tejto operácie bude prepočítaná dochádzka všetkých zamestnancov.</source>
        <translation>Do you really want to return the settings of the basic interruptions to their original state?

This cannot be undone!
Afterwards the attendance of all employees will be recalculated.</translation>
    </message>
    <message>
        <source>Základné prerušenia boli vrátené do predvolených nastavení</source>
        <translation>The basic interruptions were returned to the default settings</translation>
    </message>
    <message>
        <source>Reset prerušení do predvolených nastavení zlyhal!</source>
        <translation>Resetting the interruptions to the default settings failed!</translation>
    </message>
</context>
<context>
    <name>FormPresenceDetail</name>
    <message>
        <source>Prítomnosť zamestnancov</source>
        <translation>Employee presence</translation>
    </message>
    <message>
        <source>       Filter</source>
        <translation>       Filter</translation>
    </message>
    <message>
        <source>Resetovať filter</source>
        <translation>Reset filter</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Prítomnosť:</source>
        <translation>Presence:</translation>
    </message>
    <message>
        <source>Filter skupiny</source>
        <translation>Group filter</translation>
    </message>
    <message>
        <source>Neprítomní</source>
        <translation>Absent</translation>
    </message>
    <message>
        <source>Prítomní</source>
        <translation>Present</translation>
    </message>
    <message>
        <source>Zobraziť aj zamestnancov s ukončeným pracovným pomerom</source>
        <translation>Also show employees whose employment has ended</translation>
    </message>
    <message>
        <source>Zobraziť aj neaktívnych zamestnancov</source>
        <translation>Also show inactive employees</translation>
    </message>
    <message>
        <source>Skupiny:</source>
        <translation>Groups:</translation>
    </message>
    <message>
        <source>Tlačiť</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>na tlačiarni</source>
        <translation>on the printer</translation>
    </message>
    <message>
        <source>do PDF</source>
        <translation>to PDF</translation>
    </message>
    <message>
        <source>XLS</source>
        <translation>XLS</translation>
    </message>
    <message>
        <source>- všetky -</source>
        <translation>- all -</translation>
    </message>
</context>
<context>
    <name>FormReadPP</name>
    <message>
        <source>Dodatočné spracovanie prerušení</source>
        <translation>Post-processing of interruptions</translation>
    </message>
    <message>
        <source>Pridať</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Názov:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Podmienky použitia</source>
        <translation>Conditions of use</translation>
    </message>
    <message>
        <source>Typ dňa:</source>
        <translation>Day type:</translation>
    </message>
    <message>
        <source>Čas vypočítaného prerušenia je:</source>
        <translation>The time of the calculated interruption is:</translation>
    </message>
    <message>
        <source>od</source>
        <translation>from</translation>
    </message>
    <message>
        <source>do</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Vykonať zmenu</source>
        <translation>Make the change</translation>
    </message>
    <message>
        <source>Uznať:</source>
        <translation>Approve:</translation>
    </message>
    <message>
        <source>Upraviť</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>voľno</source>
        <translation>day off</translation>
    </message>
    <message>
        <source>pracovný deň</source>
        <translation>working day</translation>
    </message>
    <message>
        <source>pevnú dĺžku</source>
        <translation>fixed length</translation>
    </message>
    <message>
        <source>a pokračovať prerušením</source>
        <translation>and continue with the interruption</translation>
    </message>
    <message>
        <source>Čas %1 je:</source>
        <translation>Time %1 is:</translation>
    </message>
</context>
<context>
    <name>FormSections</name>
    <message>
        <source>Sekcie</source>
        <translation>Sections</translation>
    </message>
    <message>
        <source>Poznámka / popis</source>
        <translation>Note / description</translation>
    </message>
    <message>
        <source>Pridať</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Upraviť</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Zmazať</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Zatvoriť</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Sekciu sa nepodarilo zapísať do databázy!</source>
        <translation>The section could not be written to the database!</translation>
    </message>
    <message>
        <source>Zmazať sekciu</source>
        <translation>Delete section</translation>
    </message>
    <message>
        <source>Naozaj si prajete zmazať sekciu '%1'?</source>
        <translation>Do you really want to delete the section '%1'?</translation>
    </message>
    <message>
        <source>Sekciu sa nepodarilo zmazať!</source>
        <translation>The section could not be deleted!</translation>
    </message>
</context>
<context>
    <name>FormSkupiny</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Počet aktívnych zamestnancov priradených do skupiny</source>
        <translation>Number of active employees assigned to the group</translation>
    </message>
    <message>
        <source>Nastavenia</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>pružný pracovný čas</source>
        <translation>flexitime</translation>
    </message>
    <message>
        <source>nastavenie ovplyvňuje počítanie naplánovanej zmeny počas sviatku</source>
        <translation>this setting affects how a planned shift on a holiday is counted</translation>
    </message>
    <message>
        <source>nerovnomerne rozvrhnutý pracovný čas</source>
        <translation>unevenly distributed working time</translation>
    </message>
    <message>
        <source>ohraničený čas prestávky</source>
        <translation>bounded break time</translation>
    </message>
    <message>
        <source>Počet zmien:</source>
        <translation>Number of shifts:</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Automatická evidencia</source>
        <translation>Automatic recording</translation>
    </message>
    <message>
        <source>Automatické počítanie dochádzky</source>
        <translation>Automatic attendance calculation</translation>
    </message>
    <message>
        <source>Región:</source>
        <translation>Region:</translation>
    </message>
    <message>
        <source>Región pre určenie sviatkov</source>
        <translation>Region that determines the holidays</translation>
    </message>
    <message>
        <source>Voľné dni</source>
        <translation>Days off</translation>
    </message>
    <message>
        <source>Referenčný fond</source>
        <translation>Reference fund</translation>
    </message>
    <message>
        <source>použiť</source>
        <translation>use</translation>
    </message>
    <message>
        <source>hodín / pracovný deň</source>
        <translation>hours / working day</translation>
    </message>
    <message>
        <source>použiť pre výpočet celodenných prerušení</source>
        <translation>use for the calculation of all-day interruptions</translation>
    </message>
    <message>
        <source>Posun</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>príchod:</source>
        <translation>arrival:</translation>
    </message>
    <message>
        <source>min.</source>
        <translation>min.</translation>
    </message>
    <message>
        <source>odchod:</source>
        <translation>departure:</translation>
    </message>
    <message>
        <source>Penalizácia</source>
        <translation>Penalty</translation>
    </message>
    <message>
        <source>Penalizácia neskorého príchodu:</source>
        <translation>Late arrival penalty:</translation>
    </message>
    <message>
        <source>Pokuta za nezapísanú prestávku</source>
        <translation>Penalty for an unrecorded break</translation>
    </message>
    <message>
        <source>Zaokrúhľovanie</source>
        <translation>Rounding</translation>
    </message>
    <message>
        <source>odpracovaný čas:</source>
        <translation>worked time:</translation>
    </message>
    <message>
        <source>Prestávka (obed)</source>
        <translation>Break (lunch)</translation>
    </message>
    <message>
        <source>započítať</source>
        <translation>count</translation>
    </message>
    <message>
        <source>čas</source>
        <translation>time</translation>
    </message>
    <message>
        <source>2. prestávka - nárok vznikne po:</source>
        <translation>2nd break - entitled after:</translation>
    </message>
    <message>
        <source>hod. - odpočítať</source>
        <translation>hrs - deduct</translation>
    </message>
    <message>
        <source>Stravné</source>
        <translation>Meal allowance</translation>
    </message>
    <message>
        <source>počet hodín pre nárok na stravné:</source>
        <translation>hours for a meal allowance:</translation>
    </message>
    <message>
        <source>stravných jednotiek:</source>
        <translation>meal units:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Stravná jednotka môže byť poukážka (stravný lístok / gastro lístok), alebo finančný príspevok v závislosti od želania zamestnanca &lt;br/&gt;(typ stravného, ktorý bude exportovaný do PaM  sa nastavuje sa v karte zamestnanca). &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A meal unit can be a voucher (meal ticket / gastro ticket) or a cash allowance, as the employee wishes &lt;br/&gt;(the meal allowance type exported to payroll is set in the employee's card). &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Nepočítať cez víkend</source>
        <translation>Do not count at weekends</translation>
    </message>
    <message>
        <source>počet hodín pre nárok na ďalšie stravné:</source>
        <translation>hours for a further meal allowance:</translation>
    </message>
    <message>
        <source>Vždy počítať cez voľné dni (víkendy, sviatky)</source>
        <translation>Always count on days off (weekends, holidays)</translation>
    </message>
    <message>
        <source>Nadčas (saldo)</source>
        <translation>Overtime (balance)</translation>
    </message>
    <message>
        <source>Nulovať:</source>
        <translation>Reset:</translation>
    </message>
    <message>
        <source>denný</source>
        <translation>daily</translation>
    </message>
    <message>
        <source>týždenný</source>
        <translation>weekly</translation>
    </message>
    <message>
        <source> mesačný</source>
        <translation> monthly</translation>
    </message>
    <message>
        <source>kvartálny</source>
        <translation>quarterly</translation>
    </message>
    <message>
        <source>ročný</source>
        <translation>yearly</translation>
    </message>
    <message>
        <source>Neuznať </source>
        <translation>Do not approve </translation>
    </message>
    <message>
        <source>a zvyšok (rozdiel)</source>
        <translation>and the rest (difference)</translation>
    </message>
    <message>
        <source>Neuznať väčší denný ako</source>
        <translation>Do not approve daily more than</translation>
    </message>
    <message>
        <source>Nočná práca</source>
        <translation>Night work</translation>
    </message>
    <message>
        <source>započítať:</source>
        <translation>count:</translation>
    </message>
    <message>
        <source>Odpočítať prestávku</source>
        <translation>Deduct break</translation>
    </message>
    <message>
        <source>Nastavenie počítania nočnej zmeny:</source>
        <translation>Night shift calculation setting:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Nastavenie "&lt;span style=" font-weight:600;"&gt;bez obmedzenia&lt;/span&gt;" bude počítať nočnú prácu v akejkoľvek zmene, ktorá bude odpracovaná v čase definovanom nastavením "počítať od - do". &lt;/p&gt;&lt;p&gt;"&lt;span style=" font-weight:600;"&gt;Nepočítať v prvej zmene&lt;/span&gt;" zamedzí počítanie nočnej v Zmene 1 (štandardne rannej zmene). Ak sú v skupine nastavené ďalšie zmeny, nočná práca v nich bude započítaná rovnakým spôsobom, ako v nastavení "bez obmedzenia". &lt;/p&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;"Počítať len v nočnej zmene&lt;/span&gt;" bude rátať nočnú prácu len v zmene, ktorá najlepšie korešponduje s nastavených časom nočnej práce ("počítať od - do").&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The setting "&lt;span style=" font-weight:600;"&gt;unrestricted&lt;/span&gt;" counts night work in any shift worked within the time defined by "count from - to". &lt;/p&gt;&lt;p&gt;"&lt;span style=" font-weight:600;"&gt;Not in the first shift&lt;/span&gt;" prevents counting night work in Shift 1 (normally the morning shift). If further shifts are set in the group, night work in them is counted the same way as with "unrestricted". &lt;/p&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;"Only in the night shift&lt;/span&gt;" counts night work only in the shift that best matches the set night work time ("count from - to").&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>počítať od</source>
        <translation>count from</translation>
    </message>
    <message>
        <source>do</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Ignorovať posun času</source>
        <translation>Ignore time shift</translation>
    </message>
    <message>
        <source>odpracovaný čas presunúť do nasledujúceho dňa</source>
        <translation>move the worked time to the next day</translation>
    </message>
    <message>
        <source>Sviatok</source>
        <translation>Holiday</translation>
    </message>
    <message>
        <source>Sviatok cez týždeň započítať do pracovného fondu</source>
        <translation>Count a weekday holiday into the working fund</translation>
    </message>
    <message>
        <source>Sviatok cez týždeň ako pracovný deň</source>
        <translation>Weekday holiday as a working day</translation>
    </message>
    <message>
        <source>príplatok za odpracovaný sviatok</source>
        <translation>bonus for a worked holiday</translation>
    </message>
    <message>
        <source>Sviatok cez víkend započítať do pracovného fondu</source>
        <translation>Count a weekend holiday into the working fund</translation>
    </message>
    <message>
        <source>Sviatky bez náhrady mzdy</source>
        <translation>Holidays without wage compensation</translation>
    </message>
    <message>
        <source>Dovolenka</source>
        <translation>Leave</translation>
    </message>
    <message>
        <source>minimálne čerpanie:</source>
        <translation>minimum leave taken:</translation>
    </message>
    <message>
        <source>povoliť zvýšené čerpanie (napr. 1,5 dňa)</source>
        <translation>allow increased leave (e.g. 1.5 days)</translation>
    </message>
    <message>
        <source>zvyšok (rozdiel):</source>
        <translation>rest (difference):</translation>
    </message>
    <message>
        <source>Odporúčaná kontrola</source>
        <translation>Recommended check</translation>
    </message>
    <message>
        <source>Rozdiel oproti dennému fondu je menej ako</source>
        <translation>Difference from the daily fund is less than</translation>
    </message>
    <message>
        <source>alebo viac ako</source>
        <translation>or more than</translation>
    </message>
    <message>
        <source>Neuznané je viac ako</source>
        <translation>Not approved is more than</translation>
    </message>
    <message>
        <source>Odpracovaný čas</source>
        <translation>Worked time</translation>
    </message>
    <message>
        <source>Započítať</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Príplatkový čas</source>
        <translation>Bonus time</translation>
    </message>
    <message>
        <source>Počítanie príplatku - od</source>
        <translation>Bonus calculation - from</translation>
    </message>
    <message>
        <source>Odpočítať 1. prestávku</source>
        <translation>Deduct the 1st break</translation>
    </message>
    <message>
        <source>Odpočítať 1. prestávku od príplatkového času</source>
        <translation>Deduct the 1st break from the bonus time</translation>
    </message>
    <message>
        <source>Odpočítať 2. prestávku</source>
        <translation>Deduct the 2nd break</translation>
    </message>
    <message>
        <source>Odpočítať 2. prestávku od príplatkového času</source>
        <translation>Deduct the 2nd break from the bonus time</translation>
    </message>
    <message>
        <source>KPČ</source>
        <translation>WTA</translation>
    </message>
    <message>
        <source>Konto Pracovného Času</source>
        <translation>Working time account</translation>
    </message>
    <message>
        <source>povoliť</source>
        <translation>allow</translation>
    </message>
    <message>
        <source>limit</source>
        <translation>limit</translation>
    </message>
    <message>
        <source>po naplnení limitu</source>
        <translation>when the limit is reached</translation>
    </message>
    <message>
        <source>Lumera HR</source>
        <translation>Lumera HR</translation>
    </message>
    <message>
        <source>Číslo kalendára:</source>
        <translation>Calendar number:</translation>
    </message>
    <message>
        <source>Harmonogram:</source>
        <translation>Schedule:</translation>
    </message>
    <message>
        <source>Priradení zamestnanci</source>
        <translation>Assigned employees</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Skupina pre výpočet dochádzky sa určuje podľa plánu priradenia! &lt;/p&gt;&lt;p&gt;Základné priradenie zamestnancov k skupine bude mať vplyv len v prípade:&lt;/p&gt;&lt;ol style="margin-top: 0px; margin-bottom: 0px; margin-left: 0px; margin-right: 0px; -qt-list-indent: 1;"&gt;&lt;li style=" margin-top:12px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;ak nieje pre zamestnanca vytvorený plán priradenia skupiny pre aktuálny mesiac&lt;/li&gt;&lt;li style=" margin-top:0px; margin-bottom:12px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;po zmene nastavenia "Skupina pre výpočet dochádzky podľa" na "základné priradenie".&lt;/li&gt;&lt;/ol&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The group for the attendance calculation is determined by the assignment plan! &lt;/p&gt;&lt;p&gt;The basic assignment of employees to the group takes effect only:&lt;/p&gt;&lt;ol style="margin-top: 0px; margin-bottom: 0px; margin-left: 0px; margin-right: 0px; -qt-list-indent: 1;"&gt;&lt;li style=" margin-top:12px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;if no group assignment plan exists for the employee for the current month&lt;/li&gt;&lt;li style=" margin-top:0px; margin-bottom:12px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;after changing the setting "Group for the attendance calculation by" to "basic assignment".&lt;/li&gt;&lt;/ol&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>       Filter</source>
        <translation>       Filter</translation>
    </message>
    <message>
        <source>Pobočka:</source>
        <translation>Branch:</translation>
    </message>
    <message>
        <source>- všetky -</source>
        <translation>- all -</translation>
    </message>
    <message>
        <source>Filter: ID / Meno / Skupina / pamId</source>
        <translation>Filter: ID / name / group / pamId</translation>
    </message>
    <message>
        <source>Nepriradení:</source>
        <translation>Not assigned:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Filter: ID / Meno  / pamId</source>
        <translation>Filter: ID / Name  / pamId</translation>
    </message>
    <message>
        <source>Priradení:</source>
        <translation>Assigned:</translation>
    </message>
    <message>
        <source>Pridať skupinu</source>
        <translation>Add group</translation>
    </message>
    <message>
        <source>Skopírovať</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Vytvorí kópiu skupiny</source>
        <translation>Creates a copy of the group</translation>
    </message>
    <message>
        <source>Upraviť</source>
        <translation>Edit</translation>
    </message>
</context>
<context>
    <name>FormTZAssign</name>
    <message>
        <source>Priradenie časových zón</source>
        <translation>Time-zone assignment</translation>
    </message>
    <message>
        <source>       Filter</source>
        <translation>       Filter</translation>
    </message>
    <message>
        <source>časová zóna</source>
        <translation>time zone</translation>
    </message>
    <message>
        <source>Zóna:</source>
        <translation>Zone:</translation>
    </message>
    <message>
        <source>Filter časovej zóny</source>
        <translation>Time zone filter</translation>
    </message>
    <message>
        <source>Zamestnanec</source>
        <translation>Employee</translation>
    </message>
    <message>
        <source>Zamestnanec:</source>
        <translation>Employee:</translation>
    </message>
    <message>
        <source>Filtrovať podľa človeka</source>
        <translation>Filter by person</translation>
    </message>
    <message>
        <source>Filter - vybrať zamestnanca</source>
        <translation>Filter - choose employee</translation>
    </message>
    <message>
        <source>Terminál</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Terminál:</source>
        <translation>Terminal:</translation>
    </message>
    <message>
        <source>Filter terminálu</source>
        <translation>Terminal filter</translation>
    </message>
    <message>
        <source>Resetovať filter</source>
        <translation>Reset filter</translation>
    </message>
    <message>
        <source>Karta zamestnanca</source>
        <translation>Employee card</translation>
    </message>
    <message>
        <source>Pridať</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Odstrániť</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>áno</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>nie</source>
        <translation>no</translation>
    </message>
    <message>
        <source>- všetky -</source>
        <translation>- all -</translation>
    </message>
    <message>
        <source>Odstrániť záznamy</source>
        <translation>Remove records</translation>
    </message>
    <message>
        <source>Naozaj si prajete odstrániť označené záznamy (%1)?</source>
        <translation>Do you really want to remove the selected records (%1)?</translation>
    </message>
    <message>
        <source>Záznamy sa nepodarilo odstrániť z databázy!</source>
        <translation>The records could not be removed from the database!</translation>
    </message>
    <message>
        <source>Bolo zmazaných %1 / %2 záznamov!</source>
        <translation>%1 / %2 records were deleted!</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>- všetci -</source>
        <translation>- everybody -</translation>
    </message>
</context>
<context>
    <name>FormTerms</name>
    <message>
        <source>Terminály</source>
        <translation>Terminals</translation>
    </message>
    <message>
        <source>Názov terminálu</source>
        <translation>Terminal name</translation>
    </message>
    <message>
        <source>ID terminálu</source>
        <translation>Terminal ID</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>naposledy online:</source>
        <translation>Last online:</translation>
    </message>
    <message>
        <source>Zamestnancov:</source>
        <translation>Employees:</translation>
    </message>
    <message>
        <source>Záznamov dnes:</source>
        <translation>Records today:</translation>
    </message>
    <message>
        <source>Otvorenie dverí:</source>
        <translation>Door opening:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Technické informácie&lt;/b&gt;</source>
        <translation>&lt;b&gt;Technical information&lt;/b&gt;</translation>
    </message>
    <message>
        <source>MAC adresa:</source>
        <translation>MAC address:</translation>
    </message>
    <message>
        <source>IP adresa:</source>
        <translation>IP address:</translation>
    </message>
    <message>
        <source>Typ:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Verzia SW:</source>
        <translation>SW version:</translation>
    </message>
    <message>
        <source>Synchronizovať</source>
        <translation>Synchronise</translation>
    </message>
    <message>
        <source>Vynúti synchronizáciu všetkých položiek</source>
        <translation>Forces the synchronisation of all items</translation>
    </message>
    <message>
        <source>Plná synchronizácia</source>
        <translation>Full synchronisation</translation>
    </message>
    <message>
        <source>Položiek pre synchronizáciu:</source>
        <translation>Items to synchronise:</translation>
    </message>
    <message>
        <source>Tarvo Web:</source>
        <translation>Tarvo Web:</translation>
    </message>
    <message>
        <source>Odkaz na Tarvo Web - kliknutím otvoríte Tarvo WEB v internetovom prehliadači</source>
        <translation>Link to Tarvo Web - click to open Tarvo WEB in the web browser</translation>
    </message>
    <message>
        <source>Priradení zamestnanci</source>
        <translation>Assigned employees</translation>
    </message>
    <message>
        <source>Nepriradení:</source>
        <translation>Not assigned:</translation>
    </message>
    <message>
        <source>Priradení:</source>
        <translation>Assigned:</translation>
    </message>
    <message>
        <source>Filter: ID / Meno / pamId</source>
        <translation>Filter: ID / Name / pamId</translation>
    </message>
    <message>
        <source>Priradiť všetko</source>
        <translation>Assign all</translation>
    </message>
    <message>
        <source>Priradiť označené</source>
        <translation>Assign selected</translation>
    </message>
    <message>
        <source>Zrušiť označené</source>
        <translation>Remove selected</translation>
    </message>
    <message>
        <source>Zrušiť všetko</source>
        <translation>Remove all</translation>
    </message>
    <message>
        <source>Priradené prerušenia</source>
        <translation>Assigned interruptions</translation>
    </message>
    <message>
        <source>Nepriradené:</source>
        <translation>Not assigned:</translation>
    </message>
    <message>
        <source>Priradené:</source>
        <translation>Assigned:</translation>
    </message>
    <message>
        <source>Legenda:</source>
        <translation>Legend:</translation>
    </message>
    <message>
        <source>Legenda</source>
        <translation>Legend</translation>
    </message>
    <message>
        <source>Farebné skupiny</source>
        <translation>Colour groups</translation>
    </message>
    <message>
        <source>       Filter</source>
        <translation>       Filter</translation>
    </message>
    <message>
        <source>Správa farebných skupín</source>
        <translation>Manage colour groups</translation>
    </message>
    <message>
        <source>Paleta farieb</source>
        <translation>Colour palette</translation>
    </message>
    <message>
        <source>Priradených zamestnancov môžete rozdeliť do farebných skupín</source>
        <translation>You can split the assigned employees into colour groups</translation>
    </message>
    <message>
        <source>Upraviť</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Terminál sa nebude zobrazovať v zozname</source>
        <translation>The terminal will not be shown in the list</translation>
    </message>
    <message>
        <source>Zmazať</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>- všetky -</source>
        <translation>- all -</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Meno</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>pamId</source>
        <translation>pamId</translation>
    </message>
    <message>
        <source>Záznam pre terminál sa nepodarilo zapísať.</source>
        <translation>The record for the terminal could not be written.</translation>
    </message>
    <message>
        <source>Priradenie zamestnanca k terminálu zlyhalo</source>
        <translation>Assigning the employee to the terminal failed</translation>
    </message>
    <message>
        <source>Zmazanie zamestnanca z terminálu zlyhalo</source>
        <translation>Removing the employee from the terminal failed</translation>
    </message>
    <message>
        <source>Priradenie prerušenia k terminálu zlyhalo</source>
        <translation>Assigning the interruption to the terminal failed</translation>
    </message>
    <message>
        <source>Zmazanie prerušení z terminálu zlyhalo</source>
        <translation>Removing the interruptions from the terminal failed</translation>
    </message>
    <message>
        <source>Priradenie zamestnancov k terminálu zlyhalo</source>
        <translation>Assigning the employees to the terminal failed</translation>
    </message>
    <message>
        <source>Zmazanie zamestnancov z terminálu zlyhalo</source>
        <translation>Removing the employees from the terminal failed</translation>
    </message>
    <message>
        <source>Priradenie prerušení k terminálu zlyhalo</source>
        <translation>Assigning the interruptions to the terminal failed</translation>
    </message>
    <message>
        <source>Zmazať terminál</source>
        <translation>Delete terminal</translation>
    </message>
    <message>
        <source>Naozaj si prajete odstrániť terminál zo zoznamu?</source>
        <translation>Do you really want to remove the terminal from the list?</translation>
    </message>
    <message>
        <source>Chyba pri mazaní</source>
        <translation>Error while deleting</translation>
    </message>
    <message>
        <source>Zmeniť farebnú skupinu</source>
        <translation>Change colour group</translation>
    </message>
    <message>
        <source>Naozaj si prajete zmeniť farebnú skupinu označeným zamestnancom (%1) ?</source>
        <translation>Do you really want to change the colour group of the selected employees (%1) ?</translation>
    </message>
    <message>
        <source>Pri zmene farebnej skupiny sa vyskytol problém!</source>
        <translation>A problem occurred while changing the colour group!</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Technické informácie</source>
        <translation>Technical information</translation>
    </message>
</context>
<context>
    <name>FormTimezones</name>
    <message>
        <source>Časové zóny</source>
        <translation>Time zones</translation>
    </message>
    <message>
        <source>Pridať</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Upraviť</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Čas:</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>Dni:</source>
        <translation>Days:</translation>
    </message>
    <message>
        <source>Aktívna:</source>
        <translation>Active:</translation>
    </message>
    <message>
        <source>Časovú zónu sa nepodarilo zapísať do databázy!</source>
        <translation>The time zone could not be written to the database!</translation>
    </message>
    <message>
        <source>Časovú zónu sa nepodarilo pridať do databázy!</source>
        <translation>The time zone could not be added to the database!</translation>
    </message>
</context>
<context>
    <name>FreeAndUsedIntersModel</name>
    <message>
        <source>povolené v žiadankach</source>
        <translation>allowed in requests</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Prerušenie</source>
        <translation>Interruption</translation>
    </message>
</context>
<context>
    <name>FundsModel</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Prerušenie</source>
        <translation>Interruption</translation>
    </message>
    <message>
        <source>Jednotka</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Ročné nulovanie</source>
        <translation>Yearly reset</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Iba kladné</source>
        <translation>Positive only</translation>
    </message>
    <message>
        <source>Informovať o zostatku fondu</source>
        <translation>Inform about the fund balance</translation>
    </message>
    <message>
        <source>Nedovoliť záporné stavy</source>
        <translation>Do not allow negative balances</translation>
    </message>
    <message>
        <source>sekundy (KPČ)</source>
        <translation>seconds (WTA)</translation>
    </message>
    <message>
        <source>hodiny</source>
        <translation>hours</translation>
    </message>
    <message>
        <source>dni</source>
        <translation>days</translation>
    </message>
    <message>
        <source>inkrementálny</source>
        <translation>incremental</translation>
    </message>
    <message>
        <source>dekrementálny</source>
        <translation>decreasing</translation>
    </message>
    <message>
        <source>áno</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>nie</source>
        <translation>no</translation>
    </message>
</context>
<context>
    <name>FundsMoveModel</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Zamestnanec</source>
        <translation>Employee</translation>
    </message>
    <message>
        <source>Deň</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Fond</source>
        <translation>Fund</translation>
    </message>
    <message>
        <source>Jednotka</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Hodnota</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>vypočítaný</source>
        <translation>calculated</translation>
    </message>
    <message>
        <source>manuálny</source>
        <translation>manual</translation>
    </message>
    <message>
        <source>ročné nulovanie</source>
        <translation>yearly reset</translation>
    </message>
    <message>
        <source>korekcia</source>
        <translation>correction</translation>
    </message>
    <message>
        <source>sekunda</source>
        <translation>second</translation>
    </message>
    <message>
        <source>hodina</source>
        <translation>hour</translation>
    </message>
    <message>
        <source>deň</source>
        <translation>day</translation>
    </message>
</context>
<context>
    <name>FundsMoveWriter</name>
    <message>
        <source>Fondy nie sú dostupné!</source>
        <translation>Funds are not available!</translation>
    </message>
    <message>
        <source>Deň je uzamknutý, pohyb fondu nie je možné pridať!</source>
        <translation>The day is locked, the fund movement cannot be added!</translation>
    </message>
    <message>
        <source>Pohyb fondu sa nepodarilo uložiť!</source>
        <translation>The fund movement could not be saved!</translation>
    </message>
    <message>
        <source>Pohyb fondu nie je možné upraviť!</source>
        <translation>The fund movement cannot be changed!</translation>
    </message>
    <message>
        <source>Deň je uzamknutý, pohyb fondu nie je možné upraviť!</source>
        <translation>The day is locked, the fund movement cannot be changed!</translation>
    </message>
</context>
<context>
    <name>FundsStatusModel</name>
    <message>
        <source>Fond</source>
        <translation>Fund</translation>
    </message>
    <message>
        <source>Hodnota</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Jednotka</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>sekundy</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>hodiny</source>
        <translation>hours</translation>
    </message>
    <message>
        <source>dni</source>
        <translation>days</translation>
    </message>
</context>
<context>
    <name>FundsStatusPrintModel</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Priezvisko</source>
        <translation>Surname</translation>
    </message>
    <message>
        <source>Meno</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Fond</source>
        <translation>Fund</translation>
    </message>
    <message>
        <source>Jednotka</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Hodnota</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>sekundy</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>hodiny</source>
        <translation>hours</translation>
    </message>
    <message>
        <source>dni</source>
        <translation>days</translation>
    </message>
</context>
<context>
    <name>GroupColorsPeopleModel</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Meno</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Group</translation>
    </message>
</context>
<context>
    <name>GroupsPlanModel</name>
    <message>
        <source>Od</source>
        <translation>From</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Group</translation>
    </message>
</context>
<context>
    <name>HolidaysModel</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Dátum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Voľný deň</source>
        <translation>Day off</translation>
    </message>
    <message>
        <source>Región</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Medzinárodný názov</source>
        <translation>International name</translation>
    </message>
    <message>
        <source>áno</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>nie</source>
        <translation>no</translation>
    </message>
</context>
<context>
    <name>InterSumModel</name>
    <message>
        <source>Prerušenie</source>
        <translation>Interruption</translation>
    </message>
    <message>
        <source>Celkový čas</source>
        <translation>Total time</translation>
    </message>
</context>
<context>
    <name>InterruptPicker</name>
    <message>
        <source>Skratka</source>
        <translation>Abbreviation</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>IntersModel</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Skratka</source>
        <translation>Abbreviation</translation>
    </message>
</context>
<context>
    <name>IntersRepository</name>
    <message>
        <source>Predvolené prerušenia krajiny „%1“ nie sú k dispozícii.</source>
        <translation>The default interruptions of the country “%1” are not available.</translation>
    </message>
    <message>
        <source>Niektoré základné prerušenia sa nepodarilo obnoviť.</source>
        <translation>Some basic interruptions could not be restored.</translation>
    </message>
    <message>
        <source>Skratku %1 už používa iné prerušenie. Zmeňte ju a opakujte reset.</source>
        <translation>The abbreviation %1 is already used by another interruption. Change it and repeat the reset.</translation>
    </message>
    <message>
        <source>Nepodarilo sa zapísať zmeny pre terminály.</source>
        <translation>The changes for the terminals could not be written.</translation>
    </message>
</context>
<context>
    <name>MPT_004_ConvertSettingsOfPamExports</name>
    <message>
        <source> - automatický import %1</source>
        <translation> - automatic import %1</translation>
    </message>
</context>
<context>
    <name>MasterGroupsModel</name>
    <message>
        <source>- žiadna -</source>
        <translation>- none -</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>OvertimeOrder</name>
    <message>
        <source>- vyberte -</source>
        <translation>- choose -</translation>
    </message>
    <message>
        <source>Meno a Priezvisko</source>
        <translation>Name and surname</translation>
    </message>
    <message>
        <source>Schválené nadčasy</source>
        <translation>Approved overtime</translation>
    </message>
    <message>
        <source>Príkaz zamestnávateľa na prácu nadčas v zmysle §97 ZP</source>
        <translation>Employer's order to work overtime under Section 97 of the Labour Code</translation>
    </message>
    <message>
        <source>Schvaľovateľ</source>
        <translation>Approver</translation>
    </message>
    <message>
        <source>Vytlačené</source>
        <translation>Printed</translation>
    </message>
    <message>
        <source>Strana</source>
        <translation>Page</translation>
    </message>
</context>
<context>
    <name>OverviewWorkbooks</name>
    <message>
        <source>Tarvo - Export stavu fondov</source>
        <translation>Tarvo - Fund balance export</translation>
    </message>
    <message>
        <source>Stav fondov</source>
        <translation>Fund balances</translation>
    </message>
    <message>
        <source>Skupina:</source>
        <translation>Group:</translation>
    </message>
    <message>
        <source>Prenos z:</source>
        <translation>Carried from:</translation>
    </message>
    <message>
        <source>Nárok na:</source>
        <translation>Entitlement for:</translation>
    </message>
    <message>
        <source>Stav na konci:</source>
        <translation>Balance at end:</translation>
    </message>
    <message>
        <source>Zostatok k:</source>
        <translation>Remaining as of:</translation>
    </message>
    <message>
        <source>Zamestnanec</source>
        <translation>Employee</translation>
    </message>
    <message>
        <source>Fond</source>
        <translation>Fund</translation>
    </message>
    <message>
        <source>Jedn.</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Prenos</source>
        <translation>Carry-over</translation>
    </message>
    <message>
        <source>Nárok</source>
        <translation>Entitlement</translation>
    </message>
    <message>
        <source>Stav</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Zostatok</source>
        <translation>Remaining</translation>
    </message>
    <message>
        <source>Planovanie doch.</source>
        <translation>Attendance planning</translation>
    </message>
</context>
<context>
    <name>PamExportRun</name>
    <message>
        <source>Export do PaM</source>
        <translation>Export to payroll</translation>
    </message>
    <message>
        <source>Nenašiel sa ani jeden exportný plugin, export nemôže pokračovať!</source>
        <translation>No export plug-in was found, the export cannot continue!</translation>
    </message>
    <message>
        <source>Export nemôže pokračovať - nenašiel sa ani jeden aktívny export!

Skontrolujte definované exporty v nastaveniach (Nastavenia -&gt; Exporty do PaM)</source>
        <translation>The export cannot continue - no active export was found!

Check the exports defined in the settings (Settings -&gt; Exports to payroll)</translation>
    </message>
    <message>
        <source>Plugin  '%1' nieje validný - nieje možné vykonať export!</source>
        <translation>The plug-in  '%1' is not valid - the export cannot be carried out!</translation>
    </message>
    <message>
        <source>Export do PaM '%1'</source>
        <translation>Export to payroll '%1'</translation>
    </message>
    <message>
        <source>Vykonanie exportu zlyhalo!
%1</source>
        <translation>The export failed!
%1</translation>
    </message>
    <message>
        <source>Nič nebolo vyexportované!</source>
        <translation>Nothing was exported!</translation>
    </message>
    <message>
        <source>Export bol úspešne dokončený.
Vyexportovaných bolo %1 záznamov</source>
        <translation>The export finished successfully.
%1 records were exported</translation>
    </message>
    <message>
        <source> (zamestnancov: %1)</source>
        <translation> (employees: %1)</translation>
    </message>
    <message>
        <source> do súboru '%1'</source>
        <translation> to the file '%1'</translation>
    </message>
</context>
<context>
    <name>PamSettingsModel</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Aktívny</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Typ exportu</source>
        <translation>Export type</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>PeopleImporter</name>
    <message>
        <source>skupina %1</source>
        <translation>group %1</translation>
    </message>
    <message>
        <source>stredisko %1</source>
        <translation>cost centre %1</translation>
    </message>
    <message>
        <source>zaradenie %1</source>
        <translation>position %1</translation>
    </message>
</context>
<context>
    <name>PeopleRepository</name>
    <message>
        <source>&lt;anonym&gt;</source>
        <translation>&lt;anonym&gt;</translation>
    </message>
</context>
<context>
    <name>PeopleSqlModel</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>PaM ID</source>
        <translation>Payroll ID</translation>
    </message>
    <message>
        <source>Meno</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Typ PP</source>
        <translation>Employment type</translation>
    </message>
    <message>
        <source>Karta</source>
        <translation>Card</translation>
    </message>
    <message>
        <source>Zaradenie</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>neurčito</source>
        <translation>indefinitely</translation>
    </message>
</context>
<context>
    <name>PeopleTypes</name>
    <message>
        <source>zamestnanec</source>
        <translation>employee</translation>
    </message>
    <message>
        <source>brigádnik</source>
        <translation>temporary worker</translation>
    </message>
    <message>
        <source>agentúrny zamestnanec</source>
        <translation>agency worker</translation>
    </message>
    <message>
        <source>dohodár</source>
        <translation>contract worker</translation>
    </message>
    <message>
        <source>Dohoda o brigádnickej práci študenta</source>
        <translation>Student work agreement</translation>
    </message>
    <message>
        <source>Dohoda o pracovnej činnosti</source>
        <translation>Work activity agreement</translation>
    </message>
    <message>
        <source>Dohoda o vykonaní práce</source>
        <translation>Agreement to perform work</translation>
    </message>
    <message>
        <source>SZČO</source>
        <translation>self-employed</translation>
    </message>
</context>
<context>
    <name>PeopleWorkbook</name>
    <message>
        <source>ID,PamID,Titul,Meno,Priezvisko,Titul za,Skupina,ID karty,Stredisko,Zaradenie,Typ PP,Zam. Od,Zam. Do,Telefón,Email,Heslo,Typ SJ</source>
        <translation>ID,PamID,Titul,Meno,Priezvisko,Titul za,Skupina,ID karty,Stredisko,Zaradenie,Typ PP,Zam. Od,Zam. Do,Telefón,Email,Heslo,Typ SJ</translation>
    </message>
    <message>
        <source>neurčito</source>
        <translation>indefinitely</translation>
    </message>
    <message>
        <source>číslo</source>
        <translation>number</translation>
    </message>
    <message>
        <source>Typ PP</source>
        <translation>Employment type</translation>
    </message>
    <message>
        <source>neplatný dátum</source>
        <translation>invalid date</translation>
    </message>
</context>
<context>
    <name>PeopleWorkbook::ImportResult</name>
    <message>
        <source>Dátum "Zam. od" na riadku: %1 nie je vyplnený alebo je neplatný. Použil sa aktuálny dátum.</source>
        <translation>The date "Zam. od" on row %1 is empty or invalid. The current date was used.</translation>
    </message>
</context>
<context>
    <name>PlanModel</name>
    <message>
        <source>Nedodržaný odpočinok</source>
        <translation>Rest not kept</translation>
    </message>
    <message>
        <source>Nedodržaná prestávka medzi zmenami</source>
        <translation>Break between shifts not kept</translation>
    </message>
    <message>
        <source>Ž</source>
        <translation>R</translation>
    </message>
    <message>
        <source>voľný deň</source>
        <translation>day off</translation>
    </message>
    <message>
        <source>Sviatok</source>
        <translation>Holiday</translation>
    </message>
    <message>
        <source>nenaplánovaný deň</source>
        <translation>day not planned</translation>
    </message>
    <message>
        <source>neukončený deň</source>
        <translation>unfinished day</translation>
    </message>
    <message>
        <source>neprepočítaný deň</source>
        <translation>day not recalculated</translation>
    </message>
    <message>
        <source>mimo pracovný pomer</source>
        <translation>outside employment</translation>
    </message>
    <message>
        <source>Chyba v plánovaní</source>
        <translation>Planning error</translation>
    </message>
    <message>
        <source>mimoevidenčný stav</source>
        <translation>off-record status</translation>
    </message>
    <message>
        <source>sekundy</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>hodiny</source>
        <translation>hours</translation>
    </message>
    <message>
        <source>dni</source>
        <translation>days</translation>
    </message>
    <message>
        <source>Zostatok fondu %1 k %2 [%3]</source>
        <translation>Fund balance %1 as of %2 [%3]</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Zamestnanec</source>
        <translation>Employee</translation>
    </message>
    <message>
        <source>Stredisko</source>
        <translation>Cost centre</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Sekcie</source>
        <translation>Sections</translation>
    </message>
    <message>
        <source>Povolené sekcie na základe priradených atribútov k zamestnancovi a priradených atribútov k sekciám na stredisku</source>
        <translation>Sections allowed by the attributes assigned to the employee and the attributes assigned to the sections at the cost centre</translation>
    </message>
    <message>
        <source>Typ PP</source>
        <translation>Employment type</translation>
    </message>
    <message>
        <source>Typ pracovného pomeru</source>
        <translation>Employment type</translation>
    </message>
    <message>
        <source>R. fond</source>
        <translation>Ref. fund</translation>
    </message>
    <message>
        <source>Referenčný fond (referenčný denný fond definovaný v skupine vynásobený počtom dní pre plánovanie)</source>
        <translation>Reference fund (the reference daily fund defined in the group times the number of days for planning)</translation>
    </message>
    <message>
        <source>Fond</source>
        <translation>Fund</translation>
    </message>
    <message>
        <source>Súčet denných fondov v mesiaci</source>
        <translation>Sum of the daily funds in the month</translation>
    </message>
    <message>
        <source>Plán</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Súčet plánovaných denných fondov v mesiaci</source>
        <translation>Sum of the planned daily funds in the month</translation>
    </message>
    <message>
        <source>Rozdiel</source>
        <translation>Difference</translation>
    </message>
    <message>
        <source>Rozdiel plánu a fondu</source>
        <translation>Difference between plan and fund</translation>
    </message>
    <message>
        <source>ID: %1</source>
        <translation>ID: %1</translation>
    </message>
    <message>
        <source>Referenčný fond: &lt;b&gt;%1&lt;/b&gt;&lt;br /&gt;Pracovných dní: &lt;b&gt;%2&lt;/b&gt;&lt;br /&gt;Sviatkov: &lt;b&gt;%3&lt;/b&gt;&lt;br /&gt;Dní pre plánovanie: &lt;b&gt;%4&lt;/b&gt;</source>
        <translation>Reference fund: &lt;b&gt;%1&lt;/b&gt;&lt;br /&gt;Working days: &lt;b&gt;%2&lt;/b&gt;&lt;br /&gt;Holidays: &lt;b&gt;%3&lt;/b&gt;&lt;br /&gt;Days for planning: &lt;b&gt;%4&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Pracovných dní: &lt;b&gt;%1&lt;/b&gt;&lt;br /&gt;Sviatkov: &lt;b&gt;%2&lt;/b&gt;&lt;br /&gt;Dní pre plánovanie: &lt;b&gt;%3&lt;/b&gt; </source>
        <translation>Working days: &lt;b&gt;%1&lt;/b&gt;&lt;br /&gt;Holidays: &lt;b&gt;%2&lt;/b&gt;&lt;br /&gt;Days for planning: &lt;b&gt;%3&lt;/b&gt; </translation>
    </message>
    <message>
        <source>Naplánovaných pracovných dní: %1</source>
        <translation>Planned working days: %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;[%1] %2&lt;/b&gt;&lt;br /&gt;Stredisko: &lt;b&gt;%3&lt;/b&gt;&lt;br /&gt;Skupina: &lt;b&gt;%4&lt;/b&gt;&lt;br /&gt;Referenčný fond: &lt;b&gt;%5&lt;/b&gt;&lt;br /&gt;Fond: &lt;b&gt;%6&lt;/b&gt;&lt;br /&gt;Plán: &lt;b&gt;%7&lt;/b&gt;&lt;br /&gt;Rozdiel: &lt;b&gt;%8&lt;/b&gt;</source>
        <translation>&lt;b&gt;[%1] %2&lt;/b&gt;&lt;br /&gt;Cost centre: &lt;b&gt;%3&lt;/b&gt;&lt;br /&gt;Group: &lt;b&gt;%4&lt;/b&gt;&lt;br /&gt;Reference fund: &lt;b&gt;%5&lt;/b&gt;&lt;br /&gt;Fund: &lt;b&gt;%6&lt;/b&gt;&lt;br /&gt;Plan: &lt;b&gt;%7&lt;/b&gt;&lt;br /&gt;Difference: &lt;b&gt;%8&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>PlanSumsModel</name>
    <message>
        <source>Denný fond spolu:  </source>
        <translation>Daily fund total:  </translation>
    </message>
</context>
<context>
    <name>PresentPeopleModel</name>
    <message>
        <source>Zamestnanec</source>
        <translation>Employee</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Odchod</source>
        <translation>Departure</translation>
    </message>
    <message>
        <source>Príchod</source>
        <translation>Arrival</translation>
    </message>
    <message>
        <source>príchod</source>
        <translation>arrival</translation>
    </message>
    <message>
        <source>odchod</source>
        <translation>departure</translation>
    </message>
</context>
<context>
    <name>PrintPresence</name>
    <message>
        <source>Vytlačiť zostavu do súboru</source>
        <translation>Print the report to a file</translation>
    </message>
    <message>
        <source>PDF (*.pdf);;Všetky súbory (*)</source>
        <translation>PDF (*.pdf);;All files (*)</translation>
    </message>
    <message>
        <source>Tlač</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Tlačová zostava nebola nájdená!</source>
        <translation>The print report was not found!</translation>
    </message>
    <message>
        <source>Zápis do súboru "%1" zlyhal!</source>
        <translation>Writing to the file "%1" failed!</translation>
    </message>
    <message>
        <source>Neprítomní zamestnanci</source>
        <translation>Absent employees</translation>
    </message>
    <message>
        <source>Prítomní zamestnanci na pracovisku</source>
        <translation>Employees present at the workplace</translation>
    </message>
    <message>
        <source>Zamestnanec</source>
        <translation>Employee</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Odchod</source>
        <translation>Departure</translation>
    </message>
    <message>
        <source>Príchod</source>
        <translation>Arrival</translation>
    </message>
    <message>
        <source>Nadriadený</source>
        <translation>Superior</translation>
    </message>
    <message>
        <source>Strana</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Exportovať prítomnosť do súboru</source>
        <translation>Export the presence to a file</translation>
    </message>
    <message>
        <source>XLS (*.xls *.xlsx);;Všetky súbory (*)</source>
        <translation>XLS (*.xls *.xlsx);;All files (*)</translation>
    </message>
    <message>
        <source>Tarvo - Export prítomnosti</source>
        <translation>Tarvo - Presence export</translation>
    </message>
    <message>
        <source>Export prítomnosti do XLS prebehol úspešne. 
 </source>
        <translation>The export of the presence to XLS was successful. 
 </translation>
    </message>
    <message>
        <source>Zápis do súboru "%1" zlyhal! 
Skontrolujte, či súbor nie je používaný inou aplikáciou.</source>
        <translation>Writing to the file "%1" failed! 
Check that the file is not used by another application.</translation>
    </message>
    <message>
        <source>Tarvo export prítomnosti</source>
        <translation>Tarvo presence export</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>bez plánu</source>
        <translation>no plan</translation>
    </message>
    <message>
        <source>neuznané</source>
        <translation>not accepted</translation>
    </message>
    <message>
        <source>zaokrúhlenie</source>
        <translation>rounding</translation>
    </message>
    <message>
        <source>penalizácia</source>
        <translation>penalty</translation>
    </message>
    <message>
        <source>posun</source>
        <translation>shift</translation>
    </message>
    <message>
        <source>???</source>
        <translation>???</translation>
    </message>
    <message>
        <source>Ž</source>
        <translation>R</translation>
    </message>
    <message>
        <source>vypočítaného prerušenia</source>
        <translation>of the calculated interruption</translation>
    </message>
    <message>
        <source>prístupu</source>
        <translation>of the access</translation>
    </message>
    <message>
        <source>fixný čas</source>
        <translation>fixed time</translation>
    </message>
    <message>
        <source>pevná dĺžka</source>
        <translation>fixed length</translation>
    </message>
    <message>
        <source>Čas začiatku, aj konca vypočítaného prerušenia môže byť v tolerancii +- 1 hod.</source>
        <translation>Both the start and the end time of the calculated interruption may be within a tolerance of +- 1 hour.</translation>
    </message>
    <message>
        <source>Pravidlo sa aktivuje pri prístupe typu odchod v nastavenom časovom intervale od-do</source>
        <translation>The rule is activated by an access of the departure type within the set time interval from-to</translation>
    </message>
    <message>
        <source>Skupina %1 v databáze neexistuje.</source>
        <translation>Group %1 does not exist in the database.</translation>
    </message>
</context>
<context>
    <name>RegionModel</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>ReportDialogs</name>
    <message>
        <source>Exportovať zostavu do súboru XLS</source>
        <translation>Export the report to an XLS file</translation>
    </message>
    <message>
        <source>XLS (*.xls *.xlsx);;Všetky súbory (*)</source>
        <translation>XLS (*.xls *.xlsx);;All files (*)</translation>
    </message>
    <message>
        <source>Neplatné meno súboru!</source>
        <translation>Invalid file name!</translation>
    </message>
    <message>
        <source>Zápis do súboru "%1" zlyhal! 
Skontrolujte, či súbor xls nie je používaný inou aplikáciou.</source>
        <translation>Writing to the file "%1" failed! 
Check that the xls file is not used by another application.</translation>
    </message>
    <message>
        <source>%1 bol vytvorený. </source>
        <translation>%1 has been created. </translation>
    </message>
</context>
<context>
    <name>RequestCloser</name>
    <message>
        <source>%1 žiadanku</source>
        <translation>%1 request</translation>
    </message>
    <message>
        <source>Žiadanku nieje možné %1 - neplatný záznam!</source>
        <translation>It is not possible to %1 the request - invalid record!</translation>
    </message>
    <message>
        <source>Žiadanku nieje možné %1 - už je uzavretá!</source>
        <translation>It is not possible to %1 the request - it is already closed!</translation>
    </message>
    <message>
        <source>Naozaj si prajete %1 žiadanku?

Táto operácia je nevratná!</source>
        <translation>Do you really want to %1 the request?

This cannot be undone!</translation>
    </message>
    <message>
        <source>Žiadanku nieje možné %1 bez vyjadrenia!</source>
        <translation>It is not possible to %1 the request without a statement!</translation>
    </message>
    <message>
        <source>Potvrdenie žiadanky</source>
        <translation>Approving a request</translation>
    </message>
    <message>
        <source>Overenie záporného stavu fondu zlyhalo - žiadanka nebola potvrdená!</source>
        <translation>Checking for a negative fund balance failed - the request was not approved!</translation>
    </message>
    <message>
        <source>Žiadanka nemôže byť potvrdená  - stav fondu nemôže byť záporný!</source>
        <translation>The request cannot be approved  - the fund balance cannot be negative!</translation>
    </message>
    <message>
        <source>Žiadanku sa nepodarilo %1!
%2</source>
        <translation>Could not %1 the request!
%2</translation>
    </message>
    <message>
        <source>Žiadanka bola %1.</source>
        <translation>The request was %1.</translation>
    </message>
    <message>
        <source>Žiadanku nieje možné %1 - deň %2 je uzamknutý!

Žiadanku uzavrite po odomknutí dochádzky v uzávierke.</source>
        <translation>It is not possible to %1 the request - day %2 is locked!

Close the request after unlocking the attendance in the closure.</translation>
    </message>
    <message>
        <source>Nepodarilo sa overiť, či sú dni žiadanky uzamknuté, žiadanka nebola zmenená!</source>
        <translation>Could not check whether the request's days are locked, the request was not changed!</translation>
    </message>
    <message>
        <source>Žiadanku nieje možné %1!

%2</source>
        <translation>It is not possible to %1 the request!

%2</translation>
    </message>
</context>
<context>
    <name>RequestsModel</name>
    <message>
        <source>nová</source>
        <translation>new</translation>
    </message>
    <message>
        <source>potvrdená</source>
        <translation>approved</translation>
    </message>
    <message>
        <source>zamietnutá</source>
        <translation>rejected</translation>
    </message>
    <message>
        <source>stornovaná</source>
        <translation>cancelled</translation>
    </message>
    <message>
        <source>prerušenie</source>
        <translation>interruption</translation>
    </message>
    <message>
        <source>info</source>
        <translation>info</translation>
    </message>
    <message>
        <source>celý deň</source>
        <translation>whole day</translation>
    </message>
    <message>
        <source>pol dňa</source>
        <translation>half a day</translation>
    </message>
    <message>
        <source>časový úsek</source>
        <translation>period</translation>
    </message>
    <message>
        <source>Nová</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Potvrdená</source>
        <translation>Approved</translation>
    </message>
    <message>
        <source>Zamietnutá</source>
        <translation>Rejected</translation>
    </message>
    <message>
        <source>Stornovaná</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Zamestnanec</source>
        <translation>Employee</translation>
    </message>
    <message>
        <source>Prerušenie</source>
        <translation>Interruption</translation>
    </message>
    <message>
        <source>Od</source>
        <translation>From</translation>
    </message>
    <message>
        <source>Do</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Stav</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Vytvorené</source>
        <translation>Created</translation>
    </message>
    <message>
        <source>Poznámka</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Uzavrel</source>
        <translation>Closed by</translation>
    </message>
    <message>
        <source>Uzavreté</source>
        <translation>Closed</translation>
    </message>
    <message>
        <source>Vyjadrenie</source>
        <translation>Statement</translation>
    </message>
</context>
<context>
    <name>RequestsRepository</name>
    <message>
        <source>Žiadanku nieje možné dodatočne stornovať, ak už prebieha, alebo prebehla v minulosti.</source>
        <translation>A request cannot be cancelled afterwards if it is in progress or already took place.</translation>
    </message>
    <message>
        <source>Zlyhal zápis do databázy</source>
        <translation>Writing to the database failed</translation>
    </message>
    <message>
        <source>Žiadanka je už uzavretá</source>
        <translation>The request is already closed</translation>
    </message>
    <message>
        <source>Zlyhalo overenie zápisu do databázy</source>
        <translation>Checking the database write failed</translation>
    </message>
    <message>
        <source>Dochádzka v časovom rozsahu žiadanky je uzavretá</source>
        <translation>The attendance in the time range of the request is closed</translation>
    </message>
    <message>
        <source>vytvorená</source>
        <translation>created</translation>
    </message>
    <message>
        <source>upravená</source>
        <translation>changed</translation>
    </message>
    <message>
        <source>potvrdená</source>
        <translation>approved</translation>
    </message>
    <message>
        <source>zamietnutá</source>
        <translation>rejected</translation>
    </message>
    <message>
        <source>stornovaná</source>
        <translation>cancelled</translation>
    </message>
    <message>
        <source>V dochádzkovom systéme bola %1 žiadanka</source>
        <translation>A request was %1 in the attendance system</translation>
    </message>
    <message>
        <source>Dobrý deň,
Žiadanka bola %1 administrátorom %2
Zamestnanec: %3<byte value="xd" />
Prerušenie: %4
Dátum: %5 - %6
Poznámka:
%7

</source>
        <translation>Hello,
The request was %1 by administrator %2
Employee: %3<byte value="xd" />
Interruption: %4
Date: %5 - %6
Note:
%7

</translation>
    </message>
    <message>
        <source>Vyjadrenie:
%1

</source>
        <translation>Statement:
%1

</translation>
    </message>
    <message>
        <source>Detail žiadanky: %1<byte value="xd" />
</source>
        <translation>Request detail: %1<byte value="xd" />
</translation>
    </message>
    <message>
        <source>Dobrý deň,<byte value="xd" />
v dochádzkovom systéme bola %1 nasledujúca žiadanka:<byte value="xd" />
Zamestnanec: %2<byte value="xd" />
Prerušenie: %3<byte value="xd" />
Dátum: %4 - %5<byte value="xd" />
Poznámka:<byte value="xd" />
%6<byte value="xd" />
<byte value="xd" />
Detail žiadanky: %7</source>
        <translation>Hello,<byte value="xd" />
the following request was %1 in the attendance system:<byte value="xd" />
Employee: %2<byte value="xd" />
Interruption: %3<byte value="xd" />
Date: %4 - %5<byte value="xd" />
Note:<byte value="xd" />
%6<byte value="xd" />
<byte value="xd" />
Request detail: %7</translation>
    </message>
    <message>
        <source>Deň %1 je uzamknutý, žiadanku nie je možné zmeniť!

Žiadanku zmeňte po odomknutí dochádzky v uzávierke.</source>
        <translation>Day %1 is locked, the request cannot be changed!

Change the request after unlocking the attendance in the closure.</translation>
    </message>
    <message>
        <source>Text žiadanky je príliš dlhý (najviac %1 bajtov)!</source>
        <translation>The request's text is too long (at most %1 bytes)!</translation>
    </message>
    <message>
        <source>Celodenná žiadanka môže trvať najviac %1 dní!</source>
        <translation>A whole-day request can last at most %1 days!</translation>
    </message>
    <message>
        <source>Žiadanku sa nepodarilo načítať z databázy!</source>
        <translation>The request could not be loaded from the database!</translation>
    </message>
    <message>
        <source>Na tento čas už existuje žiadanka na rovnaké prerušenie (#%1)!</source>
        <translation>A request for the same interruption already exists for this time (#%1)!</translation>
    </message>
    <message>
        <source>Vo dňoch žiadanky nie je fond (voľný deň alebo sviatok) - potvrdenie by nič nezapísalo!</source>
        <translation>The request's days have no fund (a free day or a holiday) - approving would record nothing!</translation>
    </message>
    <message>
        <source>Deň %1 je sviatok - žiadanka by nič nezapísala!</source>
        <translation>Day %1 is a holiday - the request would record nothing!</translation>
    </message>
    <message>
        <source>Vo dňoch žiadanky nie je fond (voľný deň) - žiadanka by nič nezapísala!</source>
        <translation>The request's days have no fund (a free day) - the request would record nothing!</translation>
    </message>
    <message>
        <source>Žiadanku môže potvrdiť alebo zamietnuť len administrátor!</source>
        <translation>Only an administrator can approve or deny a request!</translation>
    </message>
    <message>
        <source>Zlyhalo overenie oprávnení - žiadanka nebola zmenená!</source>
        <translation>Checking the rights failed - the request was not changed!</translation>
    </message>
    <message>
        <source>Administrátor nemá prístup - žiadanka nebola zmenená!</source>
        <translation>The administrator has no access - the request was not changed!</translation>
    </message>
    <message>
        <source>Máte len právo na čítanie: o žiadankách nemôžete rozhodovať!</source>
        <translation>You have read access only: you cannot decide requests!</translation>
    </message>
    <message>
        <source>Žiadanky tohto zamestnanca nespravujete: chýba právo na žiadanky zamestnanca!</source>
        <translation>You do not handle this employee&apos;s requests: the right to his requests is missing!</translation>
    </message>
</context>
<context>
    <name>RptEngine</name>
    <message>
        <source>Save as PDF</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>Save as HTML</source>
        <translation>Save as HTML</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Save File</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF Files (*.pdf)</translation>
    </message>
    <message>
        <source>HTML Files (*.html)</source>
        <translation>HTML Files (*.html)</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written.</source>
        <translation>The file &quot;%1&quot; could not be written.</translation>
    </message>
    <message>
        <source>The file has been saved:
%1</source>
        <translation>The file has been saved:
%1</translation>
    </message>
</context>
<context>
    <name>SecBranchModel</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Sekcia</source>
        <translation>Section</translation>
    </message>
</context>
<context>
    <name>SectionsModel</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Sekcia</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>Farba</source>
        <translation>Colour</translation>
    </message>
</context>
<context>
    <name>SectionsPlanModel</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Sekcia</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>Farba</source>
        <translation>Colour</translation>
    </message>
</context>
<context>
    <name>ShiftsModel</name>
    <message>
        <source>Pondelok</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>Utorok</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>Streda</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>Štvrtok</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>Piatok</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>Sobota</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>Nedeľa</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>Zmena</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Deň</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Deň / zmena</source>
        <translation>Day / shift</translation>
    </message>
    <message>
        <source>denný fond</source>
        <translation>daily fund</translation>
    </message>
    <message>
        <source>pohyblivý príchod</source>
        <translation>flexible arrival</translation>
    </message>
    <message>
        <source>pevný príchod</source>
        <translation>fixed arrival</translation>
    </message>
    <message>
        <source>pevný odchod</source>
        <translation>fixed departure</translation>
    </message>
    <message>
        <source>pohyblivý odchod</source>
        <translation>flexible departure</translation>
    </message>
    <message>
        <source>Dĺžka prestávky</source>
        <translation>Break length</translation>
    </message>
    <message>
        <source>Prestávka od</source>
        <translation>Break from</translation>
    </message>
    <message>
        <source>Prestávka do</source>
        <translation>Break to</translation>
    </message>
    <message>
        <source>Automatický odpočet po [hod]</source>
        <translation>Automatic deduction after [hrs]</translation>
    </message>
    <message>
        <source>Počítať stravné</source>
        <translation>Count meal allowance</translation>
    </message>
    <message>
        <source>bez zmien</source>
        <translation>no shifts</translation>
    </message>
    <message>
        <source>Zmena %1</source>
        <translation>Shift %1</translation>
    </message>
    <message>
        <source>Áno</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nie</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Automatický odpočet prestávky po odpracovaní stanoveného počtu hodín</source>
        <translation>Automatic break deduction after working the set number of hours</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>toggle</source>
        <translation>toggle</translation>
    </message>
</context>
<context>
    <name>SplashScreenWidget</name>
    <message>
        <source>Tarvo</source>
        <translation>Tarvo</translation>
    </message>
    <message>
        <source>QFrame#splash { border: 1px solid rgb(73,73,73); background-color: rgb(235,235,235); }</source>
        <translation>QFrame#splash { border: 1px solid rgb(73,73,73); background-color: rgb(235,235,235); }</translation>
    </message>
    <message>
        <source>QProgressBar { background-color: rgb(180,180,180); border: none; }
QProgressBar::chunk { background-color: rgb(87,204,51); }</source>
        <translation>QProgressBar { background-color: rgb(180,180,180); border: none; }
QProgressBar::chunk { background-color: rgb(87,204,51); }</translation>
    </message>
    <message>
        <source>QProgressBar { background-color: rgb(180,180,180); border: none; }
QProgressBar::chunk { background-color: rgb(0,150,211); }</source>
        <translation>QProgressBar { background-color: rgb(180,180,180); border: none; }
QProgressBar::chunk { background-color: rgb(0,150,211); }</translation>
    </message>
</context>
<context>
    <name>StatementSheet</name>
    <message>
        <source>Výkaz mzdových nárokov</source>
        <translation>Wage claims statement</translation>
    </message>
    <message>
        <source>za mesiac:</source>
        <translation>for the month:</translation>
    </message>
    <message>
        <source>Pracovisko:</source>
        <translation>Workplace:</translation>
    </message>
    <message>
        <source>Priezvisko:</source>
        <translation>Surname:</translation>
    </message>
    <message>
        <source>Meno:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Titul:</source>
        <translation>Title:</translation>
    </message>
    <message>
        <source>Funkcia:</source>
        <translation>Function:</translation>
    </message>
    <message>
        <source>Týždenný fond pracovnej doby:</source>
        <translation>Weekly fund of working hours:</translation>
    </message>
    <message>
        <source>Norma hodín v mesiaci:</source>
        <translation>Standard hours in the month:</translation>
    </message>
    <message>
        <source>Osobné číslo:</source>
        <translation>Personal number:</translation>
    </message>
    <message>
        <source>mzdové zvýhod nenie</source>
        <translation>wage supplement</translation>
    </message>
    <message>
        <source>sťažený výkon práce</source>
        <translation>work under difficult conditions</translation>
    </message>
    <message>
        <source>nočná práca</source>
        <translation>night work</translation>
    </message>
    <message>
        <source>práca nadčas - aktívna časť pracovnej pohotovosti</source>
        <translation>overtime work - active part of standby</translation>
    </message>
    <message>
        <source>neaktívna časť pracovnej pohotovosti</source>
        <translation>inactive part of standby</translation>
    </message>
    <message>
        <source>dátum</source>
        <translation>date</translation>
    </message>
    <message>
        <source>príchod</source>
        <translation>arrival</translation>
    </message>
    <message>
        <source>odchod</source>
        <translation>departure</translation>
    </message>
    <message>
        <source>počet hodín</source>
        <translation>number of hours</translation>
    </message>
    <message>
        <source>prevod z min. mesiaca</source>
        <translation>carried over from last month</translation>
    </message>
    <message>
        <source>Druh</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>hodiny</source>
        <translation>hours</translation>
    </message>
    <message>
        <source>čiastka</source>
        <translation>amount</translation>
    </message>
    <message>
        <source>Celkom:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>Prevod do nasl. mes.</source>
        <translation>Carried to next month</translation>
    </message>
    <message>
        <source>druh</source>
        <translation>kind</translation>
    </message>
    <message>
        <source>od</source>
        <translation>from</translation>
    </message>
    <message>
        <source>do</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Podpis pracovníka</source>
        <translation>Employee's signature</translation>
    </message>
    <message>
        <source>Podpis vedúceho pracovníka</source>
        <translation>Manager's signature</translation>
    </message>
</context>
<context>
    <name>StyleSheetEditor</name>
    <message>
        <source>Editor vzhľadu</source>
        <translation>Style Editor</translation>
    </message>
    <message>
        <source>&amp;Použiť</source>
        <translation>&amp;Apply</translation>
    </message>
</context>
<context>
    <name>SumInterrupts</name>
    <message>
        <source>Odprac. čas</source>
        <translation>Worked time</translation>
    </message>
    <message>
        <source>Tarvo - Mesačný sumár podľa prerušení</source>
        <translation>Tarvo - Monthly summary by interruptions</translation>
    </message>
    <message>
        <source>Skratky: </source>
        <translation>Abbreviations: </translation>
    </message>
</context>
<context>
    <name>SumRepMN</name>
    <message>
        <source>Pripravujem data pre Výkaz mzdových nárokov (zamestnanec %1/%2) ...</source>
        <translation>Preparing data for the Wage claims statement (employee %1/%2) ...</translation>
    </message>
    <message>
        <source>stredisko</source>
        <translation>cost centre</translation>
    </message>
    <message>
        <source>nadradenú skupinu</source>
        <translation>parent group</translation>
    </message>
    <message>
        <source>Stredisko:</source>
        <translation>Cost centre:</translation>
    </message>
    <message>
        <source>Nadradená skupina:</source>
        <translation>Parent group:</translation>
    </message>
    <message>
        <source>Tarvo - Sumárny report MN</source>
        <translation>Tarvo - Wage claims summary report</translation>
    </message>
    <message>
        <source>Výkaz mzdových nárokov za %1</source>
        <translation>Wage claims statement for %1</translation>
    </message>
    <message>
        <source>za mesiac:</source>
        <translation>for the month:</translation>
    </message>
    <message>
        <source>Os. číslo</source>
        <translation>Pers. no.</translation>
    </message>
    <message>
        <source>Zamestnanec</source>
        <translation>Employee</translation>
    </message>
    <message>
        <source>Celkom</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Práca v noci</source>
        <translation>Night work</translation>
    </message>
    <message>
        <source>Odpr. celkom %1</source>
        <translation>Worked total %1</translation>
    </message>
    <message>
        <source>Saldo preplatené / zrušené</source>
        <translation>Balance paid out / cancelled</translation>
    </message>
    <message>
        <source>Preplatené do miezd %1</source>
        <translation>Paid out with wages %1</translation>
    </message>
    <message>
        <source>Stravné lístky</source>
        <translation>Meal vouchers</translation>
    </message>
    <message>
        <source>Pripravujem data pre Výkaz mzdových nárokov (zamestnanec %1/%2 ...</source>
        <translation>Preparing data for the Wage claims statement (employee %1/%2 ...</translation>
    </message>
    <message>
        <source>Súčet za %1:</source>
        <translation>Total for %1:</translation>
    </message>
    <message>
        <source>Tarvo - Prehľad čas. a mzd. zložiek</source>
        <translation>Tarvo - Overview of time and wage components</translation>
    </message>
    <message>
        <source>Prehľad časových a mzdových zložiek</source>
        <translation>Overview of time and wage components</translation>
    </message>
    <message>
        <source>Práca soboty %1</source>
        <translation>Work on Saturdays %1</translation>
    </message>
    <message>
        <source>Práca nedele %1</source>
        <translation>Work on Sundays %1</translation>
    </message>
    <message>
        <source>Nadčas %1</source>
        <translation>Overtime %1</translation>
    </message>
    <message>
        <source>Príplatok za sviatok %1</source>
        <translation>Holiday bonus %1</translation>
    </message>
    <message>
        <source>Náhrada za sviatok %1</source>
        <translation>Holiday compensation %1</translation>
    </message>
    <message>
        <source>Odpr. sviatky %1</source>
        <translation>Worked holidays %1</translation>
    </message>
    <message>
        <source>Pripravujem data pre Prehľad časových a mzdových zložiek (zamestnanec %1/%2 ...</source>
        <translation>Preparing data for the Overview of time and wage components (employee %1/%2 ...</translation>
    </message>
    <message>
        <source>Vytváram súbor XLS</source>
        <translation>Creating the XLS file</translation>
    </message>
</context>
<context>
    <name>SyncFlagsModel</name>
    <message>
        <source>prerušenia</source>
        <translation>interruptions</translation>
    </message>
    <message>
        <source>zamestnanci</source>
        <translation>employees</translation>
    </message>
    <message>
        <source>saldá</source>
        <translation>balances</translation>
    </message>
    <message>
        <source>prítomnosť</source>
        <translation>presence</translation>
    </message>
    <message>
        <source>fondy</source>
        <translation>funds</translation>
    </message>
    <message>
        <source>žiadanky</source>
        <translation>requests</translation>
    </message>
    <message>
        <source>časové zóny</source>
        <translation>time zones</translation>
    </message>
    <message>
        <source>sviatky</source>
        <translation>holidays</translation>
    </message>
    <message>
        <source>farebné skupiny</source>
        <translation>colour groups</translation>
    </message>
</context>
<context>
    <name>TarvoGlobals</name>
    <message>
        <source>dochádzka je zablokovaná voči úpravám z dôvodu uzavretia dochádzky v nasledujúcich mesiacoch</source>
        <translation>the attendance cannot be changed because later months are closed</translation>
    </message>
</context>
<context>
    <name>TarvoHelper</name>
    <message>
        <source>Zmena %1 [%5 [%2 - %3] %6]  %4</source>
        <translation>Shift %1 [%5 [%2 - %3] %6]  %4</translation>
    </message>
</context>
<context>
    <name>TarvoMigrate</name>
    <message>
        <source>obnovujem nastavenia</source>
        <translation>restoring the settings</translation>
    </message>
    <message>
        <source>všetko je hotové</source>
        <translation>all done</translation>
    </message>
    <message>
        <source>Deaktivácia starých služieb (%1)</source>
        <translation>Deactivating old services (%1)</translation>
    </message>
    <message>
        <source>Inštalujem databázovú službu</source>
        <translation>Installing the database service</translation>
    </message>
    <message>
        <source>Štarujem databázovú službu</source>
        <translation>Starting the database service</translation>
    </message>
    <message>
        <source>Inštalujem databázovú službu %1</source>
        <translation>Installing the database service %1</translation>
    </message>
    <message>
        <source>Kontrolujem službu Virto</source>
        <translation>Checking the Virto service</translation>
    </message>
    <message>
        <source>Inštalujem službu %1</source>
        <translation>Installing the service %1</translation>
    </message>
    <message>
        <source>Službu %1 sa nepodarilo nainštalovať!</source>
        <translation>The service %1 could not be installed!</translation>
    </message>
    <message>
        <source>Štarujem službu %1</source>
        <translation>Starting the service %1</translation>
    </message>
    <message>
        <source>Službu %1 sa nepodarilo naštartovať!</source>
        <translation>The service %1 could not be started!</translation>
    </message>
    <message>
        <source>Importujem predvolené prerušenia</source>
        <translation>Importing the default interruptions</translation>
    </message>
    <message>
        <source>Nepodarilo sa naimportovať predvolené prerušenia!</source>
        <translation>The default interruptions could not be imported!</translation>
    </message>
    <message>
        <source>Predvolené prerušenia boli vytvorené</source>
        <translation>The default interruptions were created</translation>
    </message>
    <message>
        <source>Importujem predvolené údaje stravovacieho systému</source>
        <translation>Importing the default data of the catering system</translation>
    </message>
    <message>
        <source>Nepodarilo sa naimportovať predvolené údaje stravovacieho systému!</source>
        <translation>The default data of the catering system could not be imported!</translation>
    </message>
    <message>
        <source>Predvolené údaje stravovacieho systému boli vytvorené</source>
        <translation>The default data of the catering system were created</translation>
    </message>
    <message>
        <source>Spúšťam migračný postproces %1/%2..</source>
        <translation>Running migration post-process %1/%2...</translation>
    </message>
    <message>
        <source>Migračný postproces %1 zlyhal!</source>
        <translation>Migration post-process %1 failed!</translation>
    </message>
    <message>
        <source>Migračný postproces je dokončený, úspešne vykonaných úloh: %1</source>
        <translation>The migration post-process is finished, tasks done: %1</translation>
    </message>
    <message>
        <source>Kontrolujem databázovú službu</source>
        <translation>Checking the database service</translation>
    </message>
    <message>
        <source>Databázovú službu sa nepodarilo nainicializovať, migrácia je prerušená</source>
        <translation>The database service could not be initialised, the migration is stopped</translation>
    </message>
    <message>
        <source>Kontrolujem databázu</source>
        <translation>Checking the database</translation>
    </message>
    <message>
        <source>Nepodarilo sa pripojiť k databázovému serveru!</source>
        <translation>Could not connect to the database server!</translation>
    </message>
    <message>
        <source>Vytváram databázu</source>
        <translation>Creating the database</translation>
    </message>
    <message>
        <source>Nepodarilo sa aktivovať databázu, migrácia je prerušená!</source>
        <translation>The database could not be activated, the migration is stopped!</translation>
    </message>
    <message>
        <source>Vytváram štruktúru tabuliek</source>
        <translation>Creating the table structure</translation>
    </message>
    <message>
        <source>Nepodarilo sa vytvoriť štruktúru tabuliek, migrácia je prerušená!</source>
        <translation>The table structure could not be created, the migration is stopped!</translation>
    </message>
    <message>
        <source>Vytváram rutiny</source>
        <translation>Creating the routines</translation>
    </message>
    <message>
        <source>Nepodarilo sa vytvoriť rutiny, migrácia je prerušená!</source>
        <translation>The routines could not be created, the migration is stopped!</translation>
    </message>
    <message>
        <source>Vytváram databázové spúšťače</source>
        <translation>Creating the database triggers</translation>
    </message>
    <message>
        <source>Nepodarilo sa vytvoriť spúšťače, migrácia je prerušená!</source>
        <translation>The triggers could not be created, the migration is stopped!</translation>
    </message>
    <message>
        <source>Databázové spúšťače boli vytvorené</source>
        <translation>The database triggers were created</translation>
    </message>
    <message>
        <source>Vytváram administrátorské prístupy</source>
        <translation>Creating the administrator accounts</translation>
    </message>
    <message>
        <source>Nepodarilo sa vytvoriť administrátorské prístupy, migrácia je prerušená!</source>
        <translation>The administrator accounts could not be created, the migration is stopped!</translation>
    </message>
    <message>
        <source>Administrátorské prístupy boli vytvorené</source>
        <translation>The administrator accounts were created</translation>
    </message>
    <message>
        <source>Spúšťam migračný postproces..</source>
        <translation>Running the migration post-process...</translation>
    </message>
    <message>
        <source>Nepodarilo sa obnoviť spojenie s databázový serverom, migračný postproces je prerušený!</source>
        <translation>The connection to the database server could not be restored, the migration post-process is stopped!</translation>
    </message>
    <message>
        <source>&lt;b&gt;Pokračovať v inicializácii čistej databázy?&lt;/b&gt;&lt;ul&gt;&lt;li&gt;Stlačením &quot;Áno&quot; bude Tarvo pokračovať bez importu dát zo staršej verzie&lt;/li&gt;&lt;li&gt;Stlačením &quot;Nie&quot; sa zastaví inicializácia Tarvo a po odstránení problému bude možné v migrácii dát pokračovať&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;b&gt;Continue initialising a clean database?&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&quot;Yes&quot;: Tarvo continues without importing the data of the older version&lt;/li&gt;&lt;li&gt;&quot;No&quot;: the initialisation of Tarvo stops; once the problem is removed, the data migration can go on&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Tarvo - import dát zo staršej verzie programu</source>
        <translation>Tarvo - import of data from an older version of the program</translation>
    </message>
    <message>
        <source>Kontrolujem dostupnoť dát pre migráciu</source>
        <translation>Checking that the data for the migration are available</translation>
    </message>
    <message>
        <source>Nepodarilo sa naštartovať databázový server pre migráciu dát, migrácia dát je prerušená!</source>
        <translation>The database server for the data migration could not be started, the data migration is stopped!</translation>
    </message>
    <message>
        <source>Nepodarilo sa pripojiť k serveru pre migráciu dát, migrácia je prerušená!</source>
        <translation>Could not connect to the server for the data migration, the migration is stopped!</translation>
    </message>
    <message>
        <source>Nekompatibilné verzie databáz pre migráciu dát (%1 a %2), migrácia je prerušená!</source>
        <translation>Incompatible database versions for the data migration (%1 and %2), the migration is stopped!</translation>
    </message>
    <message>
        <source>Získavam data pre migráciu..</source>
        <translation>Reading the data for the migration...</translation>
    </message>
    <message>
        <source>Nepodarilo sa získať data pre migráciu, migrácia je prerušená!</source>
        <translation>The data for the migration could not be read, the migration is stopped!</translation>
    </message>
    <message>
        <source>Importujem data..</source>
        <translation>Importing the data...</translation>
    </message>
    <message>
        <source>Nepodarilo sa naimportovať data!</source>
        <translation>The data could not be imported!</translation>
    </message>
    <message>
        <source>Data boli úspešne naimportované</source>
        <translation>The data were imported</translation>
    </message>
</context>
<context>
    <name>TarvoWindow</name>
    <message>
        <source>Dni pracovného pokoja</source>
        <translation>Days of rest</translation>
    </message>
    <message>
        <source>Podľa zákona č. 241/1993 Z. z. v znení konsolidačných balíčkov tieto dni nie sú dňami pracovného pokoja:

%1

Sviatkom ostávajú len uvedeným zamestnancom v uvedenom mesiaci, ktorý je pre nich v uzávierke uzavretý (skontrolovaný, schválený, zamknutý alebo blokovaný); ich dochádzka toho mesiaca sa neprepočítala. Pre ostatných zamestnancov sú to bežné dni a ich dochádzka sa prepočíta podľa zákona. Keď sa taký mesiac v uzávierke otvorí a prepočíta, deň bude bežným dňom aj pre nich.</source>
        <translation>Under Act No. 241/1993 Coll. as amended by the consolidation packages, these days are no days of rest:

%1

They stay holidays only for the employees named, in the month shown, which the closure has closed for them (checked, approved, locked or blocked); their attendance of that month was not recalculated. For every other employee they are ordinary days, and their attendance is recalculated by the law. Once such a month is opened in the closure and recalculated, the day is an ordinary day for them too.</translation>
    </message>
    <message>
        <source>Tieto ručne upravené dni pripadli na zrušený deň pracovného pokoja. Ich fond a druh dňa sa teraz riadia kalendárom a ručne zadané hodnoty ostali, no niektoré z nich už nemusia platiť - skontrolujte ich:

%1</source>
        <translation>These days edited by hand fell on a withdrawn day of rest. Their fund and kind of day now follow the calendar and the values entered by hand were kept, but some of them may no longer be right - check them:

%1</translation>
    </message>
    <message>
        <source>Príznak prebiehajúcej aktualizácie databázy ostal po prerušenej aktualizácii - žiadna aktualizácia neprebieha, príznak bol zrušený</source>
        <translation>An interrupted update had left the database update flag set - no update is running, the flag was cleared</translation>
    </message>
    <message>
        <source>Upraviť vzhľad</source>
        <translation>Edit Style Sheet</translation>
    </message>
    <message>
        <source>Domov</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Mesačný prehľad</source>
        <translation>Monthly overview</translation>
    </message>
    <message>
        <source>Plánovanie zmien</source>
        <translation>Shift planning</translation>
    </message>
    <message>
        <source>Záznamy priechodov</source>
        <translation>Passage records</translation>
    </message>
    <message>
        <source>Uzávierka</source>
        <translation>Month closure</translation>
    </message>
    <message>
        <source>Časové zóny</source>
        <translation>Time zones</translation>
    </message>
    <message>
        <source>Priradenie časových zón</source>
        <translation>Time-zone assignment</translation>
    </message>
    <message>
        <source>Prehľady</source>
        <translation>Overviews</translation>
    </message>
    <message>
        <source>Zamestnanci</source>
        <translation>Employees</translation>
    </message>
    <message>
        <source>Administrátori</source>
        <translation>Administrators</translation>
    </message>
    <message>
        <source>Prerušenia</source>
        <translation>Interruptions</translation>
    </message>
    <message>
        <source>Skupiny a zmeny</source>
        <translation>Groups and shifts</translation>
    </message>
    <message>
        <source>Terminály</source>
        <translation>Terminals</translation>
    </message>
    <message>
        <source>Pobočky (staré)</source>
        <translation>Branches (old)</translation>
    </message>
    <message>
        <source>Sviatky</source>
        <translation>Holidays</translation>
    </message>
    <message>
        <source>Fondy</source>
        <translation>Funds</translation>
    </message>
    <message>
        <source>Pobočky</source>
        <translation>Branches</translation>
    </message>
    <message>
        <source>Nastavenia</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Podpora a informácie</source>
        <translation>Support and info</translation>
    </message>
    <message>
        <source>Režim prevádzky programu Tarvo</source>
        <translation>Operating mode of Tarvo</translation>
    </message>
    <message>
        <source>Aktuálne prihlásený používateľ (administrátor)</source>
        <translation>Logged-in user (administrator)</translation>
    </message>
    <message>
        <source>Ukončiť</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Predvolený vzhľad</source>
        <translation>Default look</translation>
    </message>
    <message>
        <source>Vzhľad Tarvo</source>
        <translation>Tarvo look</translation>
    </message>
    <message>
        <source>Tmavooranžový vzhľad</source>
        <translation>Dark orange look</translation>
    </message>
    <message>
        <source>Slovensky</source>
        <translation>Slovak</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>German</translation>
    </message>
    <message>
        <source>Zobraziť/skryť menu</source>
        <translation>Show/hide menu</translation>
    </message>
    <message>
        <source>Systém</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Dochádzka</source>
        <translation>Attendance</translation>
    </message>
    <message>
        <source>Prístupový systém</source>
        <translation>Access system</translation>
    </message>
    <message>
        <source>Zoznamy</source>
        <translation>Lists</translation>
    </message>
    <message>
        <source>Pomoc</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Overujem konfiguráciu..</source>
        <translation>Checking the configuration...</translation>
    </message>
    <message>
        <source>Databázový driver sa nepodarilo nainicializovať, skontrolujte inštaláciu programu!</source>
        <translation>The database driver could not be initialised, check the installation!</translation>
    </message>
    <message>
        <source>Pripojenie k datábáze TARVODB (server : databáza)</source>
        <translation>Connection to the TARVODB database (server : database)</translation>
    </message>
    <message>
        <source>Prebieha aktualizácia databázy, alebo je zapnutý režim údržby servera - program bude ukončený!

Chvíľu počkajte a potom spustiťe Tarvo znova.
Ak tento stav pretrváva dlhší čas, kontaktujte správcu dochádzkového servera%1</source>
        <translation>The database is being updated or the server is in maintenance mode - the program will end!

Wait a while and then start Tarvo again.
If this lasts longer, contact the administrator of the attendance server%1</translation>
    </message>
    <message>
        <source>Prihlásenie nebolo úspešné - program sa ukončí!</source>
        <translation>Login failed - the program will end!</translation>
    </message>
    <message>
        <source>Prihlásenie úspešné, prihlásený: %1</source>
        <translation>Login successful, logged in: %1</translation>
    </message>
    <message>
        <source>núdzový režim!</source>
        <translation>emergency mode!</translation>
    </message>
    <message>
        <source>Spustenie vzdialenej podpory</source>
        <translation>Remote support</translation>
    </message>
    <message>
        <source>Klienta vzdialenej podpory sa nepodarilo spustiť!</source>
        <translation>The remote support client could not be started!</translation>
    </message>
    <message>
        <source>Pripájam sa k databáze, čakajte..</source>
        <translation>Connecting to the database, please wait...</translation>
    </message>
    <message>
        <source>Nepodarilo sa pripojiť k databáze, SQL chyba: %1</source>
        <translation>Could not connect to the database, SQL error: %1</translation>
    </message>
    <message>
        <source>Pripojenie k databáze prebehlo úspešne</source>
        <translation>Connected to the database</translation>
    </message>
    <message>
        <source>Nepodarilo sa pripojiť k databáze (host: %1, port: %3)!
Problém: 
%2</source>
        <translation>Could not connect to the database (host: %1, port: %3)!
Problem: 
%2</translation>
    </message>
    <message>
        <source>Nepodarilo sa pripojiť k databáze - bol dosiahnutý maximálny limit spojení k serveru!</source>
        <translation>Could not connect to the database - the server's connection limit has been reached!</translation>
    </message>
    <message>
        <source>Nepodarilo sa pripojiť k databáze!
Popis problému: 
%1!</source>
        <translation>Could not connect to the database!
Problem: 
%1!</translation>
    </message>
    <message>
        <source>Pokúsiť sa o pripojenie znova?</source>
        <translation>Try to connect again?</translation>
    </message>
    <message>
        <source>Databáza je zastaralá - nie je možné spustiť Tarvo v. %1 nad databázou v. %2!</source>
        <translation>The database is outdated - Tarvo %1 cannot run on database version %2!</translation>
    </message>
    <message>
        <source>Databáza je nekonzistentná!</source>
        <translation>The database is inconsistent!</translation>
    </message>
    <message>
        <source>Databáza je zastaralá (potrebná verzia databázy %1)!</source>
        <translation>The database is outdated (database version %1 is needed)!</translation>
    </message>
    <message>
        <source>Databáza nie je konzistentná!</source>
        <translation>The database is not consistent!</translation>
    </message>
    <message>
        <source>Nepodarilo sa overiť časovú zónu!</source>
        <translation>The time zone could not be verified!</translation>
    </message>
    <message>
        <source>Čas na vašom počítači sa príliš líši od času na serveri!&lt;br /&gt;
Skontrolujte nastavenia času (časová zóna musí byť rovnaká)</source>
        <translation>The time on your computer differs too much from the server's!&lt;br /&gt;
Check the time settings (the time zone must be the same)</translation>
    </message>
    <message>
        <source>Databáza je určená k novšej verzii programu Tarvo (%1)!</source>
        <translation>The database belongs to a newer version of Tarvo (%1)!</translation>
    </message>
    <message>
        <source>&lt;b&gt;Nie je zaručená správna funkčnosť Tarvo a preto je odporúčané program ukončiť!&lt;/b&gt;&lt;br /&gt;&lt;br /&gt;&lt;b&gt;Ukončiť program Tarvo?&lt;/b&gt;&lt;ul&gt;&lt;li&gt;Stlačením "Áno" sa program zatvorí&lt;/li&gt;&lt;li&gt;Stlačením "Nie" sa spustí v núdzovom režime&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;b&gt;Tarvo may not work correctly, so ending the program is recommended!&lt;/b&gt;&lt;br /&gt;&lt;br /&gt;&lt;b&gt;End Tarvo?&lt;/b&gt;&lt;ul&gt;&lt;li&gt;"Yes" closes the program&lt;/li&gt;&lt;li&gt;"No" starts it in emergency mode&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Tarvo - problém s databázou</source>
        <translation>Tarvo - database problem</translation>
    </message>
    <message>
        <source>Vytváram databázovú schému..</source>
        <translation>Creating the database schema...</translation>
    </message>
    <message>
        <source>Databázové migrácie sa nepodarilo aplikovať!</source>
        <translation>The database migrations could not be applied!</translation>
    </message>
    <message>
        <source>Databázové migrácie (%1) boli aplikované</source>
        <translation>Database migrations (%1) applied</translation>
    </message>
    <message>
        <source>Aplikujem databázové migrácie (%1)..</source>
        <translation>Applying database migrations (%1)...</translation>
    </message>
    <message>
        <source>Spúšťa sa inicializácia služieb</source>
        <translation>Setting up the services</translation>
    </message>
    <message>
        <source>Na zobrazenie tohto modulu nemáte dostatočné oprávnenia!</source>
        <translation>You are not allowed to open this module!</translation>
    </message>
    <message>
        <source>Kalvet plugin sa nepodarilo načítať - funkcionalita spojená s výpočtom dochádzky a fondami nebude dostupná!</source>
        <translation>The Kalvet plug-in could not be loaded - attendance calculation and funds will not be available!</translation>
    </message>
    <message>
        <source>Prepočítavam dochádzku, prosím čakajte...</source>
        <translation>Recalculating attendance, please wait...</translation>
    </message>
    <message>
        <source>Prepočítavam dochádzku, prosím čakajte... (zamestnancov:  %1)</source>
        <translation>Recalculating attendance, please wait... (employees:  %1)</translation>
    </message>
    <message>
        <source>Prepočítavam dochádzku (%1/%2), prosím čakajte...</source>
        <translation>Recalculating attendance (%1/%2), please wait...</translation>
    </message>
    <message>
        <source>Dochádzka bola prepočítaná</source>
        <translation>Attendance recalculated</translation>
    </message>
    <message>
        <source>Dochádzku sa nepodarilo prepočítať - čas na pripojenie k dochádzkovému serveru vypršal!</source>
        <translation>Attendance could not be recalculated - the connection to the attendance server timed out!</translation>
    </message>
    <message>
        <source>Dochádzku sa nepodarilo prepočítať - pri komunikácii s dochádzkovým serverom došlo k chybe (%1)!</source>
        <translation>Attendance could not be recalculated - communication with the attendance server failed (%1)!</translation>
    </message>
    <message>
        <source>Stav služby Virto: nezámy</source>
        <translation>Virto service: unknown</translation>
    </message>
    <message>
        <source>Stav služby Virto: manuálne zastavená od %1</source>
        <translation>Virto service: stopped by hand since %1</translation>
    </message>
    <message>
        <source>Stav služby Virto: neaktívna (posledná aktivita %1)</source>
        <translation>Virto service: inactive (last activity %1)</translation>
    </message>
    <message>
        <source>Stav služby Virto: aktívna (posledná aktivita %1)</source>
        <translation>Virto service: active (last activity %1)</translation>
    </message>
    <message>
        <source>Spojenie s databázou bolo úspešne obnovené</source>
        <translation>The database connection has been restored</translation>
    </message>
    <message>
        <source>Chyba spojenia s databázovým serverom [%1]: %2</source>
        <translation>Database server connection error [%1]: %2</translation>
    </message>
    <message>
        <source>Spojenie s databázovým serverom bolo stratené!</source>
        <translation>The connection to the database server was lost!</translation>
    </message>
    <message>
        <source>Tarvo - spojenie s databázou stratené</source>
        <translation>Tarvo - database connection lost</translation>
    </message>
    <message>
        <source>Spojenie s databázou bolo stratené, mám sa pokúsiť obnoviť spojenie?</source>
        <translation>The database connection was lost, should I try to restore it?</translation>
    </message>
    <message>
        <source>Obnovujem spojenie s databázou..</source>
        <translation>Restoring the database connection...</translation>
    </message>
    <message>
        <source>Spojenie s databázou sa nepodarilo obnoviť!</source>
        <translation>The database connection could not be restored!</translation>
    </message>
    <message>
        <source>Spojenie s databázou sa nepodarilo obnoviť!

Mám sa znova pokúsiť obnoviť spojenie?</source>
        <translation>The database connection could not be restored!

Should I try again?</translation>
    </message>
    <message>
        <source>Tarvo - ovládač databázy zlyhal</source>
        <translation>Tarvo - database driver failed</translation>
    </message>
    <message>
        <source>&lt;p&gt;Data nemôžu byť zobrazené, pretože zlyhal ovládač databázy - tento problém sa dá vyriešiť pravdepodobne len preinštalovaním programu Tarvo!&lt;/p&gt;&lt;p&gt;&lt;b&gt;Ukončit Tarvo?&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Data cannot be shown because the database driver failed - reinstalling Tarvo is probably the only remedy!&lt;/p&gt;&lt;p&gt;&lt;b&gt;End Tarvo?&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Neočakávaná chyba pripojenia k databázovému serveru - aplikácia Tarvo bude ukončená!</source>
        <translation>Unexpected database server connection error - Tarvo will end!</translation>
    </message>
    <message>
        <source>Kontrolujem dostupnosť aktualizácií..</source>
        <translation>Checking for available updates...</translation>
    </message>
    <message>
        <source>Dostupné aktualizácie sa nepodarilo skontrolovať!</source>
        <translation>Available updates could not be checked!</translation>
    </message>
    <message>
        <source>Našli sa dostupné aktualizácie (%1)</source>
        <translation>Available updates found (%1)</translation>
    </message>
    <message>
        <source>Používate aktuálnu verziu programu</source>
        <translation>You are using the current version of the program</translation>
    </message>
    <message>
        <source>Tarvo - aktualizácia</source>
        <translation>Tarvo - update</translation>
    </message>
    <message>
        <source>Aktualizáciu sa nepodarilo spustiť!

Je možné, že bola aplikácia spustená s menšimi, ako administrátorskými právami. Spustite Tarvo znovu s administrátorskými právami a pokus o aktualizáciu zopakujte.</source>
        <translation>The update could not be started!

The application may have been started without administrator rights. Start Tarvo again with administrator rights and repeat the update.</translation>
    </message>
    <message>
        <source>Je dostupná novšia verzia:</source>
        <translation>A newer version is available:</translation>
    </message>
    <message>
        <source>Sú dostupné novšie verzie:</source>
        <translation>Newer versions are available:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Prajete si spustiť aktualizáciu?&lt;/b&gt;</source>
        <translation>&lt;b&gt;Do you want to start the update?&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Tarvo - dostupná aktualizácia</source>
        <translation>Tarvo - update available</translation>
    </message>
    <message>
        <source>Tarvo - dostupné aktualizácie</source>
        <translation>Tarvo - updates available</translation>
    </message>
    <message>
        <source>Stravovanie</source>
        <translation>Catering</translation>
    </message>
    <message>
        <source>Stravovací systém</source>
        <translation>Catering system</translation>
    </message>
    <message>
        <source>Nové sviatky pre import</source>
        <translation>New holidays to import</translation>
    </message>
    <message>
        <source>V databáze Tarvo sa nachádzajú sviatky do %1, je možné naimportovať sviatky na ďalšie obdobie.

Spustiť import sviatkov (%2)?</source>
        <translation>The Tarvo database holds holidays up to %1; the holidays of the next period can be imported.

Start the import of holidays (%2)?</translation>
    </message>
    <message>
        <source>Import sviatkov</source>
        <translation>Holiday import</translation>
    </message>
    <message>
        <source>Import sviatkov zlyhal!</source>
        <translation>The holiday import failed!</translation>
    </message>
    <message>
        <source>Všetky sviatky boli naimportované</source>
        <translation>All holidays were imported</translation>
    </message>
    <message>
        <source>Bolo naimportovaných %1 z %2 sviatkov!</source>
        <translation>%1 of %2 holidays were imported!</translation>
    </message>
    <message>
        <source>Po kliknutí na tlačidlo 'Odoslať' sa dochádzkové data zamestnanca %1 za mesiac %2 odošlú na kontrolu technickej podpore.</source>
        <translation>After a click on 'Send' the attendance data of employee %1 for %2 are sent to technical support for checking.</translation>
    </message>
    <message>
        <source>Po kliknutí na tlačidlo 'Odoslať' sa odošle hlásenie o probléme pracovníkom technickej podpory.</source>
        <translation>After a click on 'Send' a problem report is sent to technical support.</translation>
    </message>
    <message>
        <source>Technická podpora</source>
        <translation>Technical support</translation>
    </message>
    <message>
        <source>O programe</source>
        <translation>About</translation>
    </message>
    <message>
        <source>O programe Tarvo</source>
        <translation>About Tarvo</translation>
    </message>
    <message>
        <source>Program na spracovanie dochádzky zamestnancov.</source>
        <translation>A program for processing employee attendance.</translation>
    </message>
    <message>
        <source>Verzia: %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <source>Ctrl+K</source>
        <translation>Ctrl+K</translation>
    </message>
    <message>
        <source>Migrácia: %1</source>
        <translation>Migration: %1</translation>
    </message>
    <message>
        <source>Spúšťa sa migrácia dát zo staršej verzie Tarvo (%1)</source>
        <translation>Migrating the data of an older Tarvo (%1)</translation>
    </message>
    <message>
        <source>Inicializácia služieb: %1</source>
        <translation>Setting up the services: %1</translation>
    </message>
    <message>
        <source>aktívnych zamestnancov v evidencii</source>
        <translation>active employees on record</translation>
    </message>
    <message>
        <source>pracovných skupín</source>
        <translation>work groups</translation>
    </message>
    <message>
        <source>účtov s prístupom do programu</source>
        <translation>accounts with access to the program</translation>
    </message>
    <message>
        <source>neznámy</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>zastavená</source>
        <translation>stopped</translation>
    </message>
    <message>
        <source>neaktívna</source>
        <translation>inactive</translation>
    </message>
    <message>
        <source>aktívna</source>
        <translation>active</translation>
    </message>
    <message>
        <source>Služba Virto</source>
        <translation>Virto service</translation>
    </message>
    <message>
        <source>Prepočet dochádzky</source>
        <translation>Attendance calculation</translation>
    </message>
    <message>
        <source>zapnutý</source>
        <translation>on</translation>
    </message>
    <message>
        <source>vypnutý</source>
        <translation>off</translation>
    </message>
    <message>
        <source>každých %1 s na pozadí</source>
        <translation>every %1 s in the background</translation>
    </message>
    <message>
        <source>výpočtový modul nie je načítaný</source>
        <translation>the calculation module is not loaded</translation>
    </message>
    <message>
        <source>Databáza</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>%1, schéma %2</source>
        <translation>%1, schema %2</translation>
    </message>
    <message>
        <source>Dobrý deň, %1</source>
        <translation>Hello, %1</translation>
    </message>
    <message>
        <source>DOMOV</source>
        <translation>HOME</translation>
    </message>
    <message>
        <source>Mesačný prehľad dochádzky</source>
        <translation>Monthly attendance overview</translation>
    </message>
    <message>
        <source>Plánovanie</source>
        <translation>Planning</translation>
    </message>
    <message>
        <source>Plánovanie dochádzky</source>
        <translation>Attendance planning</translation>
    </message>
    <message>
        <source>Prístupy</source>
        <translation>Passages</translation>
    </message>
    <message>
        <source>Prístupy zamestnancov</source>
        <translation>Employees' passages</translation>
    </message>
    <message>
        <source>Uzávierka dochádzky</source>
        <translation>Attendance month closure</translation>
    </message>
    <message>
        <source>Priradenie zón</source>
        <translation>Zone assignment</translation>
    </message>
    <message>
        <source>Priradenie časových zón k zamestnancom a terminálom</source>
        <translation>Assignment of time zones to employees and terminals</translation>
    </message>
    <message>
        <source>PREHĽADY</source>
        <translation>OVERVIEWS</translation>
    </message>
    <message>
        <source>Skupiny</source>
        <translation>Groups</translation>
    </message>
    <message>
        <source>Zoznam terminálov</source>
        <translation>List of terminals</translation>
    </message>
    <message>
        <source>Strediská</source>
        <translation>Centres</translation>
    </message>
    <message>
        <source>NASTAVENIA</source>
        <translation>SETTINGS</translation>
    </message>
    <message>
        <source>PODPORA + INFO </source>
        <translation>SUPPORT + INFO </translation>
    </message>
    <message>
        <source>ZAČÍNAME</source>
        <translation>GETTING STARTED</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Tarvo</source>
        <translation>Tarvo</translation>
    </message>
    <message>
        <source>DarkOrange</source>
        <translation>Dark orange</translation>
    </message>
    <message>
        <source>Slovenský</source>
        <translation>Slovak</translation>
    </message>
    <message>
        <source>Anglicky</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Nemecky</source>
        <translation>German</translation>
    </message>
    <message>
        <source>Hide Menu</source>
        <translation>Hide Menu</translation>
    </message>
    <message>
        <source>Edit Style Sheet</source>
        <translation>Edit Style Sheet</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Prístupový sys.</source>
        <translation>Access sys.</translation>
    </message>
    <message>
        <source>Prístupový systém (riadenie prístupu zamestnancov do priestorov na základe časových zón)</source>
        <translation>Access system (employees' access to the premises by time zones)</translation>
    </message>
    <message>
        <source>Vzhľad</source>
        <translation>Look</translation>
    </message>
    <message>
        <source>Jazyk</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>STRAVA</source>
        <translation>CATERING</translation>
    </message>
    <message>
        <source>Stravovací systém (objednávanie a vydávanie stravy)</source>
        <translation>Catering system (ordering and serving meals)</translation>
    </message>
    <message>
        <source>Prihlásenie zlyhalo!</source>
        <translation>Login failed!</translation>
    </message>
    <message>
        <source>Nemáte zadanú e-mailovú adresu - pre pokračovanie je potrebné zadať vašu e-mailovú adresu!</source>
        <translation>You have no e-mail address - to continue, enter your e-mail address!</translation>
    </message>
    <message>
        <source>Vaša e-mailová adresa nieje platná - pre pokračovanie je potrebné zadať korektnú e-mailovú adresu!</source>
        <translation>Your e-mail address is not valid - to continue, enter a correct e-mail address!</translation>
    </message>
</context>
<context>
    <name>TerminalDelegate</name>
    <message>
        <source>ID terminálu:</source>
        <translation>Terminal ID:</translation>
    </message>
    <message>
        <source>Zamestnancov:</source>
        <translation>Employees:</translation>
    </message>
    <message>
        <source>Naposledy online:</source>
        <translation>Last online:</translation>
    </message>
    <message>
        <source>IP adresa:</source>
        <translation>IP address:</translation>
    </message>
</context>
<context>
    <name>TermsOnlineModel</name>
    <message>
        <source>nikdy</source>
        <translation>never</translation>
    </message>
</context>
<context>
    <name>TextHelpers</name>
    <message>
        <source>P V</source>
        <translation>P F</translation>
    </message>
</context>
<context>
    <name>TimeHelpers</name>
    <message>
        <source>minúta</source>
        <translation>minute</translation>
    </message>
    <message>
        <source>5 minút</source>
        <translation>5 minutes</translation>
    </message>
    <message>
        <source>15 minút</source>
        <translation>15 minutes</translation>
    </message>
    <message>
        <source>30 minút</source>
        <translation>30 minutes</translation>
    </message>
    <message>
        <source>hodina</source>
        <translation>hour</translation>
    </message>
    <message>
        <source>bez zaokrúhľovania</source>
        <translation>no rounding</translation>
    </message>
</context>
<context>
    <name>TimezoneAssignModel</name>
    <message>
        <source>Časová zóna</source>
        <translation>Time zone</translation>
    </message>
    <message>
        <source>Zamestnanec</source>
        <translation>Employee</translation>
    </message>
    <message>
        <source>Prístup</source>
        <translation>Access</translation>
    </message>
    <message>
        <source>Zamestnanec má / nemá povolený prístup</source>
        <translation>The employee has / has not access</translation>
    </message>
    <message>
        <source>Terminál</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>áno</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>nie</source>
        <translation>no</translation>
    </message>
</context>
<context>
    <name>TimezoneModel</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Od</source>
        <translation>From</translation>
    </message>
    <message>
        <source>Do</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Dni</source>
        <translation>Days</translation>
    </message>
    <message>
        <source>áno</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>nie</source>
        <translation>no</translation>
    </message>
</context>
<context>
    <name>TreeGroupsModel</name>
    <message>
        <source>- žiadna -</source>
        <translation>- none -</translation>
    </message>
    <message>
        <source>nadradená skupina</source>
        <translation>parent group</translation>
    </message>
    <message>
        <source>skupina</source>
        <translation>group</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
</context>
<context>
    <name>UiServices</name>
    <message>
        <source>Súbor bol uložený:
%1</source>
        <translation>The file was saved:
%1</translation>
    </message>
</context>
<context>
    <name>UnavailablePanel</name>
    <message>
        <source>Tento modul nie je v tejto verzii programu Tarvo dostupný.</source>
        <translation>This module is not available in this version of Tarvo.</translation>
    </message>
</context>
<context>
    <name>Vouchers</name>
    <message>
        <source>SL</source>
        <translation>SL</translation>
    </message>
    <message>
        <source>príspevok</source>
        <translation>allowance</translation>
    </message>
    <message>
        <source>Tarvo - Export stravných lístkov</source>
        <translation>Tarvo - Meal voucher export</translation>
    </message>
    <message>
        <source>Stravné jednotky za mesiac: </source>
        <translation>Meal units for the month: </translation>
    </message>
    <message>
        <source>zamestnancov </source>
        <translation>employees </translation>
    </message>
    <message>
        <source>SJ </source>
        <translation>MU </translation>
    </message>
</context>
<context>
    <name>WageClaimsByBranch</name>
    <message>
        <source>%1 - Výkaz MN za stredisko</source>
        <translation>%1 - Wage claims statement per cost centre</translation>
    </message>
    <message>
        <source>Výkaz mzdových nárokov za stredisko</source>
        <translation>Wage claims statement per cost centre</translation>
    </message>
    <message>
        <source>za mesiac:</source>
        <translation>for the month:</translation>
    </message>
    <message>
        <source>Stredisko:</source>
        <translation>Cost centre:</translation>
    </message>
    <message>
        <source>Os. číslo</source>
        <translation>Pers. no.</translation>
    </message>
    <message>
        <source>Zamestnanec</source>
        <translation>Employee</translation>
    </message>
    <message>
        <source>Celkom</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Odpr. celkom</source>
        <translation>Worked total</translation>
    </message>
    <message>
        <source>Odpr. sviatky</source>
        <translation>Worked holidays</translation>
    </message>
    <message>
        <source>Práca v noci</source>
        <translation>Night work</translation>
    </message>
    <message>
        <source>Stravné lístky</source>
        <translation>Meal vouchers</translation>
    </message>
    <message>
        <source>Poznámky - podpis</source>
        <translation>Notes - signature</translation>
    </message>
    <message>
        <source>Pripravujem data pre Výkaz mzdových nárokov (zamestnanec %1/%2 | hárok %3/%4) ...</source>
        <translation>Preparing data for the Wage claims statement (employee %1/%2 | sheet %3/%4) ...</translation>
    </message>
    <message>
        <source>Súčet za stredisko:</source>
        <translation>Total for the cost centre:</translation>
    </message>
    <message>
        <source>%1 - Prehľad čas. a mzd. zložiek</source>
        <translation>%1 - Overview of time and wage components</translation>
    </message>
    <message>
        <source>Prehľad časových a mzdových zložiek</source>
        <translation>Overview of time and wage components</translation>
    </message>
    <message>
        <source>Práca soboty</source>
        <translation>Work on Saturdays</translation>
    </message>
    <message>
        <source>Práca nedele</source>
        <translation>Work on Sundays</translation>
    </message>
    <message>
        <source>Nadčas</source>
        <translation>Overtime</translation>
    </message>
    <message>
        <source>Náhrada za sviatok</source>
        <translation>Holiday compensation</translation>
    </message>
    <message>
        <source>Vytváram súbor XLS</source>
        <translation>Creating the XLS file</translation>
    </message>
</context>
<context>
    <name>WizardUpdate</name>
    <message>
        <source>Zoznam aktualizácií sa nepodarilo získať: %1 (%2)</source>
        <translation>The list of updates could not be obtained: %1 (%2)</translation>
    </message>
    <message>
        <source>Aktualizácia '%1' nemá platnú adresu.</source>
        <translation>The update '%1' has no valid address.</translation>
    </message>
    <message>
        <source>Aktualizácia '%1' nemá v zozname kontrolný súčet, nebude použitá.</source>
        <translation>The update '%1' has no checksum in the list and will not be used.</translation>
    </message>
    <message>
        <source>Databáza je aktuálna, nie je potrebná žiadna aktualizácia.</source>
        <translation>The database is up to date, no update is needed.</translation>
    </message>
    <message>
        <source>Dočasný priečinok sa nepodarilo vytvoriť: %1</source>
        <translation>The temporary folder could not be created: %1</translation>
    </message>
    <message>
        <source>Aktualizáciu '%1' sa nepodarilo stiahnuť.</source>
        <translation>The update '%1' could not be downloaded.</translation>
    </message>
    <message>
        <source>Aktualizáciu '%1' sa nepodarilo stiahnuť (chyba %2).</source>
        <translation>The update '%1' could not be downloaded (error %2).</translation>
    </message>
    <message>
        <source>Službu %1 sa nepodarilo zastaviť: %2</source>
        <translation>The service %1 could not be stopped: %2</translation>
    </message>
    <message>
        <source>Pripojenia k databáze sa nepodarilo overiť: %1</source>
        <translation>The connections to the database could not be checked: %1</translation>
    </message>
    <message>
        <source>K databáze sú pripojené ďalšie programy (%1). Ukončite všetky inštancie programu Tarvo.</source>
        <translation>Other programs are connected to the database (%1). Close all instances of Tarvo.</translation>
    </message>
    <message>
        <source>Zálohovanie databázy zlyhalo: %1</source>
        <translation>Backing up the database failed: %1</translation>
    </message>
    <message>
        <source>Aktualizácia databázy zlyhala: %1</source>
        <translation>Updating the database failed: %1</translation>
    </message>
    <message>
        <source>Databáza bola aktualizovaná.</source>
        <translation>The database was updated.</translation>
    </message>
    <message>
        <source>Službu %1 sa nepodarilo spustiť: %2</source>
        <translation>The service %1 could not be started: %2</translation>
    </message>
    <message>
        <source>Záloha databázy je uložená v súbore: %1</source>
        <translation>The backup of the database is saved in the file: %1</translation>
    </message>
</context>
<context>
    <name>BuiltinWriter</name>
    <message>
        <source>Znaky, ktoré kódová stránka Windows-1250 nepozná, boli nahradené znakom &quot;?&quot; (%1).</source>
        <translation>Characters that the Windows-1250 code page lacks were replaced by &quot;?&quot; (%1).</translation>
    </message>
    <message>
        <source>Súbor %1 už v tomto behu zapísal %2, preto nebol prepísaný. 
Nastavte tomuto exportu iný priečinok.</source>
        <translation>The file %1 was already written in this run by %2, so it was not replaced. 
Set another folder for this export.</translation>
    </message>
    <message>
        <source>Export bol prerušený po %1 ľuďoch. 
Súbor nebol zapísaný.</source>
        <translation>The export was cancelled after %1 people. 
No file was written.</translation>
    </message>
    <message>
        <source>Hodnotu &quot;%1&quot; (%2) nie je možné zapísať do súboru, pretože obsahuje oddeľovač. 
Export bol zastavený, súbor nebol zapísaný.</source>
        <translation>The value &quot;%1&quot; (%2) cannot be written to the file because it contains the separator. 
The export was stopped; no file was written.</translation>
    </message>
    <message>
        <source>Hodnotu &quot;%1&quot; (%2) nie je možné zapísať do súboru, pretože je dlhšia ako jej pole (%3 znakov). 
Export bol zastavený, súbor nebol zapísaný.</source>
        <translation>The value &quot;%1&quot; (%2) cannot be written to the file because it is longer than its field (%3 characters). 
The export was stopped; no file was written.</translation>
    </message>
    <message>
        <source>Prerušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Exportujem %1...</source>
        <translation>Exporting %1...</translation>
    </message>
    <message>
        <source>Export prebehol úspešne. 
Počet zapísaných záznamov: %1</source>
        <translation>The export finished successfully. 
Number of records written: %1</translation>
    </message>
    <message>
        <source>Export neprebehol, pretože zoznam ľudí je prázdny!  
Všetci požadovaní ľudia boli možno vyradení z dôvodu neuzavretých dní.   
Prekontrolujte prosím nastavenia a spustite export znovu.</source>
        <translation>The export did not run because the list of people is empty!  
All requested people may have been left out because of unclosed days.   
Please check the settings and run the export again.</translation>
    </message>
    <message>
        <source>Zoznam ľudí sa nepodarilo načítať z databázy. Export neprebehol.</source>
        <translation>The list of people could not be read from the database. The export did not run.</translation>
    </message>
    <message>
        <source>Výstupný súbor sa nepodarilo otvoriť pre zápis!</source>
        <translation>The output file could not be opened for writing!</translation>
    </message>
    <message>
        <source>Výstupný súbor sa nepodarilo otvoriť pre zápis! 
Uistite sa, či nie je otvorený v inom programe.</source>
        <translation>The output file could not be opened for writing! 
Make sure it is not open in another program.</translation>
    </message>
    <message>
        <source>Tarvo PaM Export</source>
        <translation>Tarvo payroll export</translation>
    </message>
    <message>
        <source>Zápis do súboru &quot;%1&quot; zlyhal! 
Skontrolujte, či súbor nie je používaný inou aplikáciou.</source>
        <translation>Writing to the file &quot;%1&quot; failed! 
Check that the file is not used by another application.</translation>
    </message>
    <message>
        <source>Export stravných lístkov do XLS prebehol úspešne. 
 </source>
        <translation>The meal vouchers were exported to XLS successfully. 
 </translation>
    </message>
    <message>
        <source>Tarvo - Export stravných lístkov</source>
        <translation>Tarvo - Meal voucher export</translation>
    </message>
</context>
<context>
    <name>HourExport</name>
    <message>
        <source>Zápis do súboru &quot;%1&quot; zlyhal! 
Skontrolujte, či súbor nie je používaný inou aplikáciou.</source>
        <translation>Writing to the file &quot;%1&quot; failed! 
Check that the file is not used by another application.</translation>
    </message>
    <message>
        <source>Export dochádzky do XLS prebehol úspešne. 
 </source>
        <translation>The attendance was exported to XLS successfully. 
 </translation>
    </message>
    <message>
        <source>Tarvo - Export dochádzky</source>
        <translation>Tarvo - Attendance export</translation>
    </message>
    <message>
        <source>LEGENDA</source>
        <translation>LEGEND</translation>
    </message>
    <message>
        <source>Meno</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Sviatok</source>
        <translation>Holiday</translation>
    </message>
</context>
<context>
    <name>IfsExport::Writer</name>
    <message>
        <source>Súbor sa nepodarilo zapísať pre: %1</source>
        <translation>The file could not be written for: %1</translation>
    </message>
    <message>
        <source>Export prebehol úspešne. 
Počet zapísaných xml súborov: %1</source>
        <translation>The export finished successfully. 
Number of XML files written: %1</translation>
    </message>
</context>
<context>
    <name>LumeraExport::Writer</name>
    <message>
        <source>Export neprebehol, pretože zoznam ľudí je prázdny!  
Všetci požadovaní ľudia boli možno vyradení z dôvodu neuzavretých dní.   
Alebo neexistujú záznamy o dochádzke pre nikoho z vybraných.</source>
        <translation>The export did not run because the list of people is empty!  
All the requested people may have been left out because of days not closed.   
Or there are no attendance records for any of the selected people.</translation>
    </message>
</context>
<context>
    <name>MoneyExport::Writer</name>
    <message>
        <source>Kódy, ktoré nemôžu byť názvom XML prvku, boli vynechané: %1</source>
        <translation>Codes that cannot be the name of an XML element were left out: %1</translation>
    </message>
    <message>
        <source>Export prebehol úspešne.</source>
        <translation>The export finished successfully.</translation>
    </message>
</context>
<context>
    <name>ParviExport</name>
    <message>
        <source>CELKOM</source>
        <translation>TOTAL</translation>
    </message>
    <message>
        <source>Priezvisko meno</source>
        <translation>Surname name</translation>
    </message>
    <message>
        <source>Osobné číslo</source>
        <translation>Personal number</translation>
    </message>
    <message>
        <source>Divízia</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Stravné - počet dní</source>
        <translation>Meal allowance - days</translation>
    </message>
    <message>
        <source>Tarvo export - stravné lístky</source>
        <translation>Tarvo export - meal vouchers</translation>
    </message>
</context>
<context>
    <name>PermExport::Writer</name>
    <message>
        <source>Tarvo PaM Export PERM3 - predčasné ukončenie exportu</source>
        <translation>Tarvo payroll export PERM3 - export ended early</translation>
    </message>
    <message>
        <source>Našli sa odpracované hodiny v inej zmene ako 1-3, export pre PERM3 by bol neplatný!  
Prekontrolujte prosím nastavenia a dochádzku. 
Zamestnanec ID: %1, nezaradených odpr. hodín: %2</source>
        <translation>Worked hours were found in a shift other than 1-3; the PERM3 export would be invalid!  
Please check the settings and the attendance. 
Employee ID: %1, unassigned worked hours: %2</translation>
    </message>
</context>
</TS>