<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk" sourcelanguage="sk">
<context>
    <name>AbsencesPerDay</name>
    <message>
        <source>Neprítomnosť po dňoch %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dátum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dôvod neprítomnosti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>počet hodín</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdminsModel</name>
    <message>
        <source>blokovaný</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>len zobraziť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plný</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heslo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prístup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Token</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bez hesla</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdminsPeopleModel</name>
    <message>
        <source>Osobné číslo zamestnanca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zamestnanec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schvaľovať žiadanky a dostávať e-mailové upozornenia o nich pre daného zamestnanca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Žiadanky</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AttenCard</name>
    <message>
        <source>Pracovné dni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nočná</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soboty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nedele</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sviatky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odpracované sviatky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Príplatkový čas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prenos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plnenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Čerpanie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rozdiel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rozdiel</source>
        <comment>column caption</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stav %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odpracovaná</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neodpracovaná</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spolu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poznámka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prerušenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KPČ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pohotovosť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mesačný prehľad dochádzky - dochádzková karta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mesiac</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celkom odpracované</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deň</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Príchod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odchod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odchod</source>
        <comment>column caption</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celkom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Práca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saldo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prenášané saldo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stravných lístkov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prerušenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celkový čas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odpracovaný čas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Týždenný fond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mesačný fond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zamestnanec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nadriadený</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vytlačené</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvo – evidencia dochádzky a prístupov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Referenčný týždenný fond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Referenčný mesačný fond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plánované saldo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pracovných dní</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sviatkov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hodnota</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preplatené</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušené</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mesačný prehľad dochádzky – %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zm.</source>
        <extracomment>Zmena</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AttenDataSqlModel</name>
    <message>
        <source>Prerušenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Od</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trvanie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poznámka</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AttenSheet</name>
    <message>
        <source>A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Počet neodpracovaných dní</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Počet neodpracovaných hodín</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Počet neod. dní</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Počet neod. hodín</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvo - Evidencia dochádzky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prepl. nadčas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saldo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Počet nadčas hodín</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odprac. hod. CELKOM</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AttendanceSqlModel</name>
    <message>
        <source>POH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deň</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Príchod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odchod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celkom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odprac.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmena</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nočná</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rozdiel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saldo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KPČ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preplatené</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušené</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prerušenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Príplatok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poznámka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stravovacie lístky (poukážky / gastro lístky), alebo finančný príspevok na stravovanie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rozdiel oproti dennému fondu (denné saldo)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Konto pracovného času</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preplatený nadčas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušený nadčas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Príplatkový čas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mimo pracovný pomer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dochádzka je zablokovaná voči úpravám z dôvodu uzavretia dochádzky v nasledujúcich mesiacoch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Denný fond: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sviatok: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Okrem zobrazenej hodnoty %1 (ktorá bola doplnená, aby bol splnený denný fond) je odpočítaná aj hodnota %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BrAdmModel</name>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meno</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BraPeModel</name>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meno</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BraTermModel</name>
    <message>
        <source>Terminál</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stredisko</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BranchGroupFilterWidget</name>
    <message>
        <source>- všetky -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter strediska</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stredisko</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter skupiny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BranchesAdminsModel</name>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Číselné označenie strediska</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Názov</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CheckboxDelegate</name>
    <message>
        <source>Áno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClosureSqlModel</name>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meno a priezvisko</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stav</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ref. fond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Referenčný mesačný fond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pracovný fond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naplánovaný / vypočítaný mesačný fond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odpracované</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stravovacie lístky (poukážky / gastro lístky), alebo finančný príspevok na stravovanie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rozdiel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saldo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preplatené</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preplatený nadčas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušené</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušený nadčas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stav dochádzky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmenil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kto naposledy zmenil stav, alebo vynuloval saldo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Posledná zmena</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>otvorené</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>skontrolované</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>schválené</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zamknuté</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blokovaná</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neuzavreté dni (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>záporné saldo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>prekročený fond o %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>odporúčaná kontrola (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>prekročený limit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClosureStateChanger</name>
    <message>
        <source>Dochádzku nieje možné otvoriť u tých zamestnancov, ktorí majú zamknutú dochádzku v nasledujúcich mesiacoch (%1).

Dochádzku je potrebné otvárať postupne od posledného uzavretého mesiaca.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Označeným zamestnancom nie je možné stav dochádzky zmeniť na %1!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Označeným zamestnancom (%1) bude stav dochádzky zmenený na %2, naozaj si to prajete?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmena stavu dochádzky na %1 nieje možná u zamestnancov (neprepočítaná dochádzka):
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zlyhal zápis do databázy!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Všetky staršie mesiace, ktoré neboli doteraz uzavreté sú zablokované voči úpravám.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pri zmene stavu dochádzky na %1 sa vyskytol problém (počet ovplyvnených riadkov v databáze je %2/%3)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pri zmene stavu dochádzky na %1 sa vyskytol problém!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClosureStates</name>
    <message>
        <source>otvorené</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>skontrolované</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>schválené</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zamknuté</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blokované</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ComboModelBranches</name>
    <message>
        <source>- žiadne -</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ComboModelGroups</name>
    <message>
        <source>- všetky -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- žiadna -</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ComboModelInters</name>
    <message>
        <source>- všetky -</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ComboModelPeople</name>
    <message>
        <source>- všetci -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>áno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nie</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ComboModelShifts</name>
    <message>
        <source>UD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P%1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1  %2 fond %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConnectAccountWidget</name>
    <message>
        <source>Pripojenie k databáze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vyplnte údaje pre pripojenie k databáze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server (host):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP adresa, alebo doména počítača na ktorom je databáza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>99000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Databázový používateľ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heslo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Názov databázy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vyskúšať</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prihlásenie účtom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prihlásiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rozšírené nastavenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pripojenie k databáze je OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pripojenie je OK, ale databázová schéma neexistuje!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pripojenie k databáze zlyhalo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prihlasujem..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chyba autorizácie - skontrolujte zadané údaje!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pri prihlasovaní sa vyskytol problém!
Skúste to neskôr, alebo kontaktujte technickú podporu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Váš účet sa pripravuje, čakajte prosím..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CycleDaysModel</name>
    <message>
        <source>voľno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zmena %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vlastný čas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>deň</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plán</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>čas</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CycleItemsModel</name>
    <message>
        <source>deň</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plán</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>čas</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DBHelper</name>
    <message>
        <source>neuznané</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zaokrúhlenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>penalizácia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>posun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>POH = Pohotovosť</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DBUpdater</name>
    <message>
        <source>Všetky aktualizácie boli aplikované</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DWHelp</name>
    <message>
        <source>Context HELP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Context HELP: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre tento komponent nieje definovaný kontextový help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DailyChart</name>
    <message>
        <source>pohotovosť (%1 - %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manuálna úprava</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pohyblivý pracovný čas (%1 - %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pevný pracovný čas (%1 - %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, automatická prestávka %1 po odpracovaní %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>prestávka (%1 - %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%4. %3 (%1 - %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%4. %1 %2 %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>príchod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>odchod</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataLoadWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Načítať údaje</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DayIssuesModel</name>
    <message>
        <source>Deň</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zamestnanec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmena</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rozdiel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poznámka</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DepartsModel</name>
    <message>
        <source>- akékoľvek -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- žiadne -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Názov</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogAcceptUnrecognized</name>
    <message>
        <source>Uznať časový úsek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uznať ako:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poznámka k časovému úseku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poznámka ku dňu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Napíšte dôvod zásahu do dochádzky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Potvrdiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogAdmin</name>
    <message>
        <source>Upraviť administrátora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prihlasovacie meno:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minimálne 4 znaky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celé meno:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meno a priezvisko</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>povinné pole!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bez hesla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heslo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prístup:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blokovaný</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>len zobraziť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plný</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Osobné číslo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Osobné číslo administrátora, ktoré má ako zamestnanec (ID zamestnanca)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>API token:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zobraziť / skryť API token</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vygenerovať nový API token</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oprávnenia:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOMOV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOCHÁDZKA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Úroveň uzatvárania dochádzky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>žiadne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kontrola</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>schválenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zamknutie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PRÍSTUPOVÝ SYSTÉM - časové zóny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STRAVA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PREHĽADY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZOZNAMY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NASTAVENIA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PODPORA + INFO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Začíname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmazať</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upraviť informácie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>uložený (skrytý)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obnoviť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pridať admina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naozaj vygenerovať nový API token?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Token si zapíšte - po uložení sa už nedá zobraziť.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Na túto zmenu nemáte oprávnenie.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zadajte platnú e-mailovú adresu!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Administrátor s rovnakým prihlasovacím menom, e-mailovou adresou, alebo API tokenom už existuje - tieto údaje musia byť jedinečné!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nepodarilo sa zapísať údaje do databázy!
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nepodarilo sa zapísať údaje na server!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obnoviť administrátora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmazať administrátora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naozaj si prajete obnoviť administrátora?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naozaj si prajete zmazať administrátora?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obnovenie administrátora zlyhalo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmazanie administrátora zlyhalo!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogAllDayInter</name>
    <message>
        <source>Pridať celodenné prerušenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prerušenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmena</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zostatok fondu:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZOstatok fondu k 31.12. aktuálneho roku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poznámka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Napíšte dôvod zásahu do dochádzky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Potvrdiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogAttSheet</name>
    <message>
        <source>Nastavenie tlače a exportu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastavenie tlače a exportu evidencie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Výber prerušení pre sekciu &quot;Počet neodpracovaných dní&quot;  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nepriradené:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priradené:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S (Sviatok)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>background-color: rgb(207, 207, 207);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A (Absencia)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Vybraných prerušení do exportu musí byť 6. Je možné ich zameniť za požadované.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Ďalšie nastavenia  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zobrazovať &quot;A&quot; pri absencii</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Len odpracované bez prerušení</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formát času</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hh:mm (napr. 08:30)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dekadicky (napr. 8.5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prepočet na dni </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>použiť denný fond:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>99:99</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>07:30</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sviatky vždy v dňoch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Ak nie je povolené &amp;quot;použiť denný fond&amp;quot;, nebude možné prepočítať sviatky na hodiny.  Táto voľba vynúti výpis sviatkov v dňoch &lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Počet neodp. dní  (stl. AL až AT)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>v dňoch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>v hodinách</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Ovplyvňuje XLS aj tlač)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nezobrazovať prerušenia &quot;Obed&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XLS špeciálne voľby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rozdeliť odpracované a nadčasy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportovať preplatené nadčasy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style=&quot;color:#aa0000;&quot;&gt;Závislé na povolenej &lt;/span&gt;&lt;span style=&quot;color:#aa0000; font-weight:600;&quot;&gt;Rozšírenej správe nadčasov&lt;/span&gt;&lt;span style=&quot;color:#aa0000;&quot;&gt;. &lt;/span&gt;&lt;span style=&quot;font-size:7pt; font-style:italic;&quot;&gt;(Menu-&amp;gt;Nastavenia-&amp;gt;Program-&amp;gt;Rozšírená správa nadčasov)&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot;font-size:7pt; font-style:italic;&quot;&gt;Zobrazí pri dňoch prepl. nadčasy &amp;quot;&lt;/span&gt;&lt;span style=&quot;font-size:7pt; font-style:italic; font-weight:600;&quot;&gt;NCAS&lt;/span&gt;&lt;span style=&quot;font-size:7pt; font-style:italic;&quot;&gt;&amp;quot; a súčet v stĺpci &amp;quot;Prepl. nadčas&amp;quot;, namiesto stĺpca Saldo.&lt;/span&gt;&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skratka</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogAtten</name>
    <message>
        <source>Detail dňa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Predošlý deň</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ďalší deň</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Denný fond:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Potvrdiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Potvrdiť manuálne úpravy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aktívne zaokrúhľovanie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>výsledné hodnoty môžu byť zaokrúhlené podľa nastavení v skupine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prepočítať</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vynútiť prepočet dochádzky od aktuálneho dňa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prístupy z terminálov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pridať prístup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmeniť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vypočítané prerušenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pridať</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>uznať</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uznať neuznaný pracovný úsek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sumárne za deň</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celodenné prerušenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Žiadanky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poznámka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upraviť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Označiť ako skontrolované</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmena</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vlastná zmena</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naplánovať zmenu s vlastným časom (uživateľsky definovaná zmena)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graf zobraziť vycentrovaný na</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stred dňa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stred odrobenej zmeny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upraviť nastavenia skupiny &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upraviť nastavenia skupiny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detail dňa: %1 - %2 (skupina &apos;%3&apos;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt; bez skupiny &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upraviť skupinu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chyba pri zápise poznámky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vložiť prístup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upraviť prístup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upraviť prerušenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uznať časový úsek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Časový úsek nieje možné uznať, pretože by sa prekročil limit odpracovaného času (%1 hod)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dôvod uznania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapíšte dôvod uznania časového úseku do poznámky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre uznanie časového úseku je povinné zapísať dôvod uznania!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapíšte dôvod manuálnych úprav do poznámky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre potvrdenie manuálnych úprav je povinné zapísať dôvod!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nepodarilo sa vypočítať dĺžku celodenného prerušenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deň %1 je voľný deň - celodenné prerušenie by nič nezapísalo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deň už má prerušenia - celodenné prerušenie sa zapisuje na deň bez nich.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celodenné prerušenie nemôže byť vytvorené - stav fondu nemôže byť záporný!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overenie záporného stavu fondu zlyhalo - prerušenie nebolo vytvorené!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chyba pri zápise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vložiť prístup - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmena %1 [%5 [%2 - %3] %6]  %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manuálne nastavenie zmeny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prajete si nastaviť zmenu %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Žiadanka: %1 %2 - %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (schválil %1 %2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogAttenData</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prerušenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>čas - od</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>99:99</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>00:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>do</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manuálne pridaný časový úsek obchádza automatické rozpoznanie zmeny a veľkú časť výpočtu dochádzky. Použite ho len v krajnom prípade, keď pridanie alebo úprava prístupu alebo celodenného prerušenia nedá želaný výsledok.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>color: rgb(170, 0, 0);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poznámka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Napíšte dôvod zásahu do dochádzky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmazať</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nevratne zmaže záznam z databázy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pridať prerušenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prerušenie nemôže byť pridané - stav fondu nemôže byť záporný!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overenie záporného stavu fondu zlyhalo - prerušenie nemože byť pridané!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chyba pri zápise do DB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicitný záznam - zápis zlyhal!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogAttenEditEnt</name>
    <message>
        <source>Pridať prístup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zamestnanec:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dátum:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prerušenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>typ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>odchod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>príchod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>čas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>99:99</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>00:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poznámka k časovému úseku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poznámka ku dňu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Napíšte dôvod zásahu do dochádzky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmazať</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nevratne zmaže záznam z databázy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neuznané</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zaokrúhlenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prerušenie nemôže byť upravené - stav fondu nemôže byť záporný!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overenie záporného stavu fondu zlyhalo - prerušenie nemože byť upravené!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chyba pri zápise do DB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>prístup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>prerušenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nieje možné zapísať %1 %2 zamestnancovi %3!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(%1 je povolené zapísať len cez žiadanky)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmazať %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naozaj si prajete odstrániť %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chyba pri mazaní</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deň %1 je uzamknutý, prístup nie je možné zapísať!

Prístup zapíšte po odomknutí dochádzky v uzávierke.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nepodarilo sa overiť, či je deň %1 uzamknutý, prístup nebol zapísaný!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogAttenEditEntDnd</name>
    <message>
        <source>Upraviť prístup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>99:99</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>00:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Príchod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odchod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Čas môžete v prípade potreby upraviť prepísaním, rolovaním na myši, alebo šípkami hore a dole.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poznámka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Napíšte dôvod zásahu do dochádzky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neexistujúci čas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zvolili ste čas kde prebieha posun času, prerušenie bude posunuté o hodinu dopredu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zdvojený čas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V tomto čase sa prekrýva zimný a letný čas, želáte si zapísať čas ako letný (starý) alebo zimný (nový)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chyba pri zápise do DB</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogAttribute</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Názov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>názov atribútu (min. 3 znaky)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Popis / poznámka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upraviť atribút</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vytvoriť atribút</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogBranch</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Názov:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Číselné označenie strediska</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nadradená skupina:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- žiadna -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pracovná doba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pondelok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>od</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>99:99</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>00:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>do</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zatvorené</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Utorok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Streda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Štvrtok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piatok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sobota</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nedeľa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adresa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Popis / poznámka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sekcie a atribúty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Povinné žiadanky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Aktivovaním tejto funkcie  nebude umožnené zamestnancom, ktorí majú toto stredisko nastavené ako domovské, zapisovať vrámci úpravy dochádzky celodenné prerušenia a vlastné časove úseky prerušení s nastaveným príznakom &amp;quot;povolené v žiadankach&amp;quot;. O také prerušenia bude nutné požiadať cez žiadankový systém.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmazať</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pridať stredisko</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upraviť stredisko &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stredisko nemá priradené sekcie.
Pred konfiguráciou sekcií a atributov je potrebné priradiť k stredisku požadované sekcie na záložke &apos;Priradené sekcie&apos;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogCSRSubject</name>
    <message>
        <source>Vygenerovať  CSR (Certificate Signing Request)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Vyplnte údaje potrebné pre vygenerovanie CSR (Certificate Signing Request), ktorý vyžaduje certifikačná autorita na vytvorenie SSL certifikátu.&lt;/p&gt;&lt;p&gt;Pole CN je povinné, ostatné údaje je potrebné vyplniť podľa toho, ako to vyžaduje konkrétna certifikačná autorita, ktorá vystaví certifikát. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CN - Common Name (FQDN / URL):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>doména - FQDN (FUlly Qualified Domain Name) pre zisťovanie adresy servera prostredníctvom DNS </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dochadzka.firma.sk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C - Country:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dvojznakový kód krajiny podľa ISO štandardu (krajina kde je firma registrovaná)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ST - State or Province:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provincia / kraj v ktorej sa organizácia nachádza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L - City / Locality:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mesto - miesto sídla organizácie podľa oficiálnej registrácie. Nepoužívajte skratky, ale celý názov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O - Organization:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oficiálny názov organizácie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OU - Organization Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Organizačná jednotka / oddelenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mailová adresa správcu servera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Potvrdiť</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogCardReader</name>
    <message>
        <source>Zaregistrovať kartu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Načítajte kód priložením karty k čítačke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Natívny kód z čítačky:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kód pre zapísanie do databázy:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Režim kompatibility (CV Reader)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktívne orezávanie kódu na %1 znakov %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sprava</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zľava</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kartu sa nepodarilo zaregistrovať, pretože je priradená inému človeku!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pri registrácii karty sa vyskytol problém!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogCloseRequest</name>
    <message>
        <source>Uzatvorenie žiadanky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vyjadrenie:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoznam e-mailových adries na ktoré bude poslaná informácia o uzavretí žiadanky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e-mailové adresy:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Potvrdiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 žiadanku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zamietnuť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stornovať</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zamietnutá</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stornovaná</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>potvrdená</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogClovek</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hlavné</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Osobné číslo zamestnanca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PaM ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ak necháte toto pole prázdne, tak sa použije pre exporty ID namiesto PaM ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Osobné číslo zamestnanca pre exporty do PaM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titul pred menom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priezvisko</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titul za menom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skupina pre výpočet dochádzky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typ pracovného pomeru</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typ pracovného pomeru (typ zamestnania)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zaradenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informatívna položka  - môže to byť aj funkcia, divízia, prípadne oddelenie (ak skupiny nekorešpondujú s oddeleniami) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Číselník zaradení</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Domovské stredisko</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hlavné (domovské) stredisko pre zamestnanca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zamestnanecký pomer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zamestnaný od</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zamestnaný do</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neurčito</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zamestnaný na neurčitú dobu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mimoevidenčný stav</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zamestnanec je dlhodobo mimo evidenčný stav (napr. materská dovolenka)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>od</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>do</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dôvod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dôvod prečo je zamestnanec mimo evidenčný stav (napr. materská dovolenka, rodičovská...)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>napr. materská dovolenka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kontaktné údaje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>telefónne číslo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e-mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e-mailová adresa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Karta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kód čipovej karty pre evidenciu dochádzky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registrovať</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heslo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>heslo pre prístup cez WEB rozhranie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vygenerovať nové</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poslať heslo e-mailom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stravné formou</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stravovacej poukážky (stravný lístok - SL)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finančného príspevku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kalendár:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID kalendára (Lumera HR)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Admin terminálu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Povolený prístup (prechod dverami)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upozorniť na chýbajúci záznam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Možný dodatočný zápis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poznámka:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priradenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strediská:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminály:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atribúty:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Administrátori:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plán priradenia skupín</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pridať</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmeniť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odstrániť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmazať</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmaže človeka (nebude sa zobrazovať v zozname)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vzorové fotky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt; bez skupiny &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upraviť zamestnanca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obnoviť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obnoví zmazaného človeka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pridať zamestnanca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skupina sa nastavuje automaticky podľa plánu priradenia (viď. záložku &apos;plán priradenia skupín&apos;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zatvoriť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nemáte oprávnenie na zmenu zamestnancov.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Napíšte dôvod mimoevidenčného stavu zamestnanca!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mailová adresa &apos;%1&apos; nie je platná!
Uveďte platnú e-mailovú adresu!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nepodarilo sa overiť kartu v databáze!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kartu sa nepodarilo zaregistrovať, pretože je priradená inému človeku!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zamestnanec má zapísané fondy pred nastaveným začiatkom pracovného pomeru, ak zmeníte začiatok pracovného pomeru, fondy budú vymazané!

Naozaj si prajete posunúť začiatok pracovného pomeru a vymazať údaje o fondoch pred týmto dátumom?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fondy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>administrátori</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nepodarilo sa uložiť zamestnanca - človek s rovnakým ID už existuje!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nepodarilo sa uložiť zamestnanca do databázy!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nepodarilo sa uložiť zamestnanca do databázy! (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>terminály</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>strediská</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>atribúty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvo - zmazať zamestnanca %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Zmazaním zamestnanca znemožníte prehliadanie jeho dochádzky, prístupov atď..&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Zmazaním zamestnanca sa neodstránia jeho data z databázy, len budú &lt;a href=&quot;%2&quot;&gt;anonymizované&lt;/a&gt;.&lt;br/&gt;Z tohto dôvodu ostane ID %1 obsadené - nebude možné ho priradiť inému zamestnancovi!&lt;/p&gt;&lt;p&gt;&lt;b&gt;Naozaj si to prajete?&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zamestnanca sa nepodarilo zmazať!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zamestnanec bol zmazaný.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvo - obnoviť zmazaného zamestnanca %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naozaj si prajete obnoviť zmazaného zamestnanca?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zamestnanca sa nepodarilo obnoviť!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zamestnanec bol obnovený.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plán nebol vytvorený!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmazať aktuálny záznam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>naozaj si prajete zmazať aktuálny plán?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plán nebol zmazaný!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plán nebol zmenený!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jedinečné číslo, pod ktorým je zamestnanec evidovaný v programe. Nový zamestnanec dostane nasledujúce voľné číslo, ktoré je možné prepísať.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Osobné číslo zamestnanca pre exporty do programu PaM (personalistika a mzdy). Ak je pole prázdne, pre exporty sa použije ID.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vyberte jednu z existujúcich skupín, podľa ktorej nastavení sa počíta dochádzka zamestnanca.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vyberte typ pracovného pomeru, napr. zamestnanec alebo brigádnik.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prvý deň zamestnaneckého pomeru. Pre nového zamestnanca je prednastavený dnešný deň.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zamestnanecký pomer je predvolene na neurčito. Ak chcete nastaviť jeho koniec, zrušte označenie „Neurčito“ a zadajte posledný deň.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telefónne číslo zamestnanca.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mailová adresa zamestnanca.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Číslo karty, ktorou sa zamestnanec prihlasuje na čítačke.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heslo, ktorým sa zamestnanec prihlasuje do webovej služby, aby si z ľubovoľného počítača prezeral vlastnú dochádzku. Ak pole necháte prázdne, zamestnanec nemá prístup na web.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ak je označené, zamestnanec môže prechádzať dverami, pri ktorých sú terminály. Systém porovnáva dnešný dátum s koncom zamestnaneckého pomeru: po jeho skončení zamestnanec prístup nemá a označenie sa automaticky zruší.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skupina „%1“ bude platiť pre všetky neuzamknuté dni zamestnanca od %2: dochádzka dní od %2 do %3 sa prepočíta podľa nej a ich plán zmien sa prepíše.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ak má nová skupina platiť až od %1, naplánujte ju v záložke „Plán priradenia skupín“ (plán priradenia skupín sa zapína v nastaveniach programu).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmeniť skupinu od %1?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogColorGroups</name>
    <message>
        <source>Paleta farieb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmena farebnej palety sa prejaví na všetkých termináloch,
ktoré túto funkciu podporujú!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pridať</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmaže farebnú skupinu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmazať</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmazať farebnú skupinu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naozaj si prajete zmazať farebnú skupinu?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmeniť farbu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pridať farbu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;Zmena farebnej palety sa prejaví na všetkých termináloch, &lt;br/&gt;ktoré túto funkciu podporujú!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogCountdown</name>
    <message>
        <source>Automatické vypnutie programu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Na serveri prebieha aktualizácia databázy - program je potrebné ukončiť, &lt;br/&gt;aby aktualizácia mohla pokračovať!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;V prípade že potrebujete uložiť rozpracované zmeny, kliknite na &amp;quot;Odložiť&amp;quot;&lt;br/&gt;a tým získate niekoľko sekúnd času navyše.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odložiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK ( %1 )</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogCustomShift</name>
    <message>
        <source>Definovať vlastný čas zmeny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pohyblivý pracovný čas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V prípade že denný fond necháte nulový, deň sa bude správať ako keby bol voľný - t.j. odpracovaný čas pôjde do nadčasu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UPOZORNENIE: nulový denný fond = voľný deň</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastavenie vlastnej zmeny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Potvrdiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximálna povolená hodnota denného fondu je %1 !</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogCustomShiftOptions</name>
    <message>
        <source>Nastavenia vlastnej zmeny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skratka vlastnej (uživateľsky definovanej) zmeny:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatické predvyplnenie dĺžky prestávky pri vytváraní vlastnej zmeny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prestávku (obed) predvyplniť automaticky na</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HH:mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hod. práce, ak je denný fond min.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hod.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Ak je políčko označené, do porovnávania bude vstupovať hodnota fondu znížená o dĺžku prestávky, v opačnom prípade sa fond zníži až po porovnaní a nastavení prestávky.&lt;/p&gt;&lt;p&gt;&lt;b&gt;PRÍKLAD:&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Nastavenia sú predvolené: prestávka &lt;b&gt;00:30&lt;/b&gt; a minimálny fond &lt;b&gt;6:15&lt;/b&gt;&lt;/p&gt;&lt;p&gt;V dialogu pre UD je zadaný pevný príchod &lt;b&gt;06:00&lt;/b&gt; a pevný odchod &lt;b&gt;12:30&lt;/b&gt;&lt;br/&gt;Možný výsledok:&lt;/p&gt;&lt;ol&gt;&lt;li&gt;&lt;b&gt;políčko nieje označené:&lt;/b&gt; denný fond = &lt;b&gt;6:00&lt;/b&gt; a dĺžka prestávky &lt;b&gt;00:30&lt;/b&gt;&lt;/li&gt;&lt;li&gt;&lt;b&gt;políčko je označené:&lt;/b&gt; denný fond = &lt;b&gt;6:30&lt;/b&gt; a dĺžka prestávky = &lt;b&gt;00:00&lt;/b&gt;&lt;/li&gt;&lt;/ol&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Porovnávať s fondom zníženým o dĺžku prestávky (ak je splnená podmienka)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatický odpočet obeda / prestávky pri výpočte dochádzky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prestávku (obed) automaticky odpočítať po</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximálna hodnota denného fondu:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Potvrdiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastavenia sa nepodarilo uložiť do databázy!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogCycle</name>
    <message>
        <source>Pridať cyklus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Názov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skratka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Popis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dni cyklu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pridať</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zmenu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>voľno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vlastný čas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmazať</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Potvrdiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upraviť cyklus</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogCyclePlan</name>
    <message>
        <source>Naplánovať cyklus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Označte želaný cyklus, deň ktorým má začať opakovanie cyklu (štandardne sa volí prvý deň) a dátum dokedy si želáte naplánovať cyklus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>       Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>skratka / názov / počet dní / popis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Správa cyklov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pridať</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>upraviť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>duplikovať</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zmazať</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Popis cyklu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Koncový dátum:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vyberte dátum dokedy si želáte naplánovať cyklus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapísať</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>skratka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>názov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>počet dní</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zápis cyklu do databázy zlyhal!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naozaj si prajete odstrániť cyklus &apos;[%2] %1&apos;?

Táto operácia je nevratná!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmazanie cyklu z databázy zlyhalo!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogDeparts</name>
    <message>
        <source>Zaradenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pridať</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmazať</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zatvoriť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pridať zaradenie:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nepodarilo sa vytvoriť nové zaradenie!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zaradenie s rovnakým názvom už existuje v databáze!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naozaj si prajete zmazať zaradenie &apos;%1&apos;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zaradenie sa nepodarilo zmazať!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opraviť zaradenie:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zaradenie sa nepodarilo opraviť!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogEditAtten</name>
    <message>
        <source>Vytvoriť príchody a odchody</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prerušenie:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prerušenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapísať</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogEnroll</name>
    <message>
        <source>Vzorové fotky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fotky z prerušení a zapísané fotky v zozname vzorových:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legenda farieb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Označená fotka:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(označte fotografiu v zozname)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vyradiť fotku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vyradí označenú fotku zo zoznamu vzorových fotiek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Poznámka:&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Tlačidlá „Uložiť“ a „Uložiť a zavrieť“ pridajú fotky bez farby pozadia medzi vzorové fotky a fotky označené „vyradiť“ (červené pozadie) zo vzorových fotiek odstránia, prípadne ich nepridajú, ak pred označením farbu pozadia nemali.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uloží zmeny do databázy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložiť a zavrieť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fotky z prerušení a zapísané fotky v zozname vzorových (%1):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vzorové fotky sa nepodarilo uložiť!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogFund</name>
    <message>
        <source>Fond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prerušenie:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jednotka:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sekundy (KPČ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hodiny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typ:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dekrementálny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inkrementálny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ročné nulovanie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automaticky sa doplní pohyb tak, aby k 1.1. bol stav fondu nula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info o zostatku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Aktivovaním tejto funkcie sa bude zobrazovať stav fondu ku koncu roka  pri vytvorení celodenného prerušenia, vytvorení žiadanky a v plánovaní dochádzky. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iba kladné stavy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Aktivovaním tejto funkcie sa nepovolí záporný stav fondu na konci roka - systém neumožní potvrdiť žiadanku, alebo zapísať prerušenie, ak by sa stav fondu dostal do záporných čísel.&lt;/p&gt;&lt;p&gt;V prípade, že už fond dosiahol záporné čísla, po aktivovaní tejto funkcie sa záporný stav fondu zvýrazní červenou farbou. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmazať</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nevratne zmaže záznam z databázy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upraviť fond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vytvoriť fond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmazať fond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naozaj si prajete odstrániť fond &apos;%1&apos;?

Odstránia sa všetky data súvisiace s týmto fondom!
Táto operácia je nevratná!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fond &apos;%1&apos; bol odstránený</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fond &apos;%1&apos; sa nepodarilo odstrániť!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogFundMove</name>
    <message>
        <source>Pohyb fondu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nevybraní:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vybraní:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priradiť všetko</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priradiť označené</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušiť označené</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušiť všetko</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zamestnanec:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filtrovať podľa človeka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fond:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deň:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hodnota:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vytvoriť pohyb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upraviť pohyb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detail pohybu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hodín</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dní</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogGroup</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Názov: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Názov novej skupiny.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatická evidencia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatické počítanie dochádzky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dochádzka sa počíta automaticky na základe nastavení skupiny.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Región:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Región pre určenie sviatkov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nadradená skupina:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- žiadna -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nadradené skupiny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pohyblivý pracovný čas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Používa sa najmä pre administratívnych pracovníkov bez pevného pracovného času; ak je zaškrtnuté, tabuľka zmien zobrazí stĺpce pohyblivého príchodu a odchodu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nerovnomerne rozvrhnutý pracovný čas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastavenie ovplyvňuje počítanie naplánovanej zmeny počas sviatku.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ohraničený čas prestávky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zaškrtnite, ak musí byť prestávka čerpaná v presnom časovom okne; nechajte nezaškrtnuté, ak môže zamestnanec čerpať prestávku kedykoľvek.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Počet zmien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zvoľte počet zmien.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bez zmien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zvoľte, či zamestnanci skupiny pracujú každý deň rovnako, alebo s voľbou &quot;každý deň iný&quot; v každý deň inak.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rovnaký pracovný čas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>každý deň iný</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voľné dni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Referenčný fond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>použiť </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pri rovnomerne rozvrhnutom pracovnom čase je pracovný čas zamestnanca rozvrhnutý do týždňa rovnako (najviac 40 hodín týždenne). Referenčný fond je zmluvný fond (napr. 37:30 týždenne, t.j. 7:30 na pracovný deň), ktorý mesačný prehľad porovnáva s naplánovanými zmenami; rozdiel je plánované saldo, ktoré je možné preniesť do ďalšieho mesiaca, preplatiť cez export do PaM alebo zrušiť. Pri referenčnom fonde sa v skupine neoznačuje žiadny voľný deň, dni voľna sa označia v mesačnom prehľade.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>99:99</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>00:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Počet hodín, ktorý sa počíta ako referenčný fond na každý pracovný deň.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hodín / pracovný deň</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>použiť pre výpočet celodenných prerušení</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Posun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>príchod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>odchod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Penalizácia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Penalizácia neskorého príchodu:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hodnota sa pripočíta k príchodu, ak zamestnanec príde po pevnom začiatku pracovného času.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pokuta za nezapísanú prestávku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ak zamestnanec nezaznamená na termináli odchod na prestávku (obed) a návrat z nej, odpočíta sa od odpracovaného času toľko minút.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zaokrúhľovanie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Príchod je možné zaokrúhliť na 1, 5, 15 alebo 30 minút, na hodinu, alebo vôbec; pri zapnutom zaokrúhľovaní mesačný prehľad zobrazí žltý trojuholník s upozornením na zaokrúhlené časy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bez zaokrúhľovania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minúta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 minút</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>15 minút</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30 minút</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hodina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To isté pre odchod.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>odpracovaný čas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zaokrúhľovanie odpracovaného času (celý deň).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To isté pre odpracovaný čas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prestávka (obed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>započítať</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;fixný&quot; vždy odpočíta dĺžku prestávky zmeny, čas nad ňu označí ako neuznaný a plnú dĺžku odpočíta aj po kratšej prestávke; &quot;skutočný&quot; odpočíta len kratšiu skutočnú prestávku (pri dĺžke prestávky 30 minút a skutočnej prestávke 20 minút &quot;fixný&quot; odpočíta 30 minút a &quot;skutočný&quot; 20).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>skutočný</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fixný</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>čas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. prestávka automaticky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nezaškrtnuté: druhá prestávka sa automaticky neodpočíta; zaškrtnuté s vyplneným počtom hodín: po toľkých odpracovaných hodinách sa zapíše druhá prestávka dĺžky prestávky zmeny.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>po</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Počet hodín, po ktorých sa odpočíta druhá prestávka.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hod. - odpočítať</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dĺžka druhej prestávky; 0 znamená dĺžku prestávky zmeny.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stravné</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nárok na stravné: po odpracovaní</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nárok vzniká od nastaveného času vrátane.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H:mm:ss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Čas v tvare H:MM:SS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pridať</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Počet stravných jednotiek, na ktoré vznikne nárok po odpracovaní zadaného času.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[stravné jednotky]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stravná jednotka môže byť poukážka alebo finančný príspevok podľa želania zamestnanca; typ exportovaný do PaM sa nastavuje v karte zamestnanca.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nárok na ďalše stravné: po odpracovaní</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nepočítať cez víkend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vždy počítať cez voľné dni (víkendy, sviatky)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ak je zaškrtnuté, stravné sa počíta vo voľných dňoch bez ohľadu na nastavenie stravného v zmene.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nadčas (saldo)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nulovať:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>denný</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hodiny odpracované nad pracovný fond sú nadčas; ak je zaškrtnuté, hodiny odpracované nad fond dňa sa v danom dni nulujú.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>týždenný</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;zakázané&quot;: skutočné saldo sa prenáša do ďalšieho týždňa; &quot;len kladný&quot;: nuluje sa len kladný nadčas, záporné hodiny sa prenášajú do ďalšieho týždňa; &quot;všetko&quot;: záporné aj kladné hodiny sa nulujú.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zakázané</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>len kladný</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>všetko</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mesačný</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tie isté tri možnosti, s prenosom do ďalšieho mesiaca.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kvartálny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ročný</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neuznať</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>menší denný ako</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>prvých</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nadčas menší ako hodnota sa nuluje.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>v dni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>v týždni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a zvyšok (rozdiel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>preniesť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>preplatiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neuznať väčší denný ako</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nadčas väčší ako hodnota sa skráti na hodnotu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nočná práca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nočná práca sa započíta v dni, v ktorom začala, v dni, v ktorom skončila, alebo sa rozdelí podľa skutočných časov do oboch dní; tak ju zobrazuje mesačný prehľad aj detail dňa.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>v dni keď bola začatá</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>v dni keď bola dokončená</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>skutočné rozdelenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odpočítať prestávku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nechajte zaškrtnuté, ak má zamestnanec počas nočnej práce nárok na prestávku a prestávka sa odpočítava automaticky.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastavenie počítania nočnej zmeny:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spôsob počítania nočnej práce v zmenách.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;bez obmedzenia&quot; počíta nočnú prácu v akejkoľvek zmene odpracovanej v čase od - do; &quot;nepočítať v prvej zmene&quot; ju nepočíta v Zmene 1; &quot;počítať len v nočnej zmene&quot; ju počíta len v zmene, ktorá najlepšie zodpovedá času nočnej práce.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bez obmedzenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nepočítať v prvej zmene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>počítať len v nočnej zmene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>počítať od</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Časové okno, v ktorom trvá nočná zmena.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>do</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignorovať posun času</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>odpracovaný čas presunúť do nasledujúceho dňa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ak je zaškrtnuté, nočné hodiny sa presunú do riadku nasledujúceho dňa (mesačný prehľad a detail dňa).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sviatok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sviatok cez týždeň započítať do pracovného fondu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ak je zaškrtnuté, hodiny sviatkov v pracovné dni sa započítajú do pracovného fondu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sviatok cez týždeň ako pracovný deň</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>príplatok za odpracovaný sviatok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sviatok cez víkend započítať do pracovného fondu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ak je zaškrtnuté, hodiny sviatkov cez víkend sa započítajú do pracovného fondu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sviatky bez náhrady mzdy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ak je zaškrtnuté, zamestnanec nemá náhradu mzdy za sviatky v mesiaci; mesačný prehľad potom v riadku &quot;Sviatky&quot; ukáže 0 hodín a v riadku &quot;Odpracované sviatky&quot; skutočne odpracované hodiny.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dovolenka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimálne čerpanie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>celý deň</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1/2 dňa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>povoliť zvýšené čerpanie (napr. 1,5 dňa)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Funkcia je aktívna len pri zapnutom referenčnom fonde.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zvyšok (rozdiel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>prepadne (nulový)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>akceptovať len kladný</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>akceptovať kladný aj záporný</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odporúčaná kontrola</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rozdiel oproti dennému fondu je menej ako</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absencia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deň sa označí na kontrolu (oranžovo), ak odpracovaný čas zaostane za fondom dňa o viac ako hodnota (pri 1:00 a fonde 7:30 dni pod 6:30).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alebo viac ako</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nadčas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deň sa označí na kontrolu (oranžovo), ak odpracovaný čas prekročí fond dňa o viac ako hodnota (pri 1:00 a fonde 7:30 dni nad 8:30).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neuznané je viac ako</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deň sa označí na kontrolu (oranžovo), ak jeho neuznaný čas prekročí hodnotu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odpracovaný čas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>v dni keď bol časový úsek  začatý</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>v dni keď bol časový úsek dokončený</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Príplatkový čas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Počítanie príplatku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>od</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odpočítať 1. prestávku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odpočítať 1. prestávku od príplatkového času</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odpočítať 2. prestávku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odpočítať 2. prestávku od príplatkového času</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KPČ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>povoliť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9999:99</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0000:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>po naplnení limitu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zrušiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lumera HR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Číslo kalendára:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Číslo kalendára, ktorý sa pri importe zamestnanca spojí s touto skupinou.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harmonogram:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kód alebo kódy harmonogramu, podľa ktorých sa zamestnanec importovaný z IFS spáruje s touto skupinou; viac kódov sa oddeľuje čiarkou (napr. &quot;SK1,SK2&quot;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmazať</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skupinu sa nepodarilo načítať z databázy, zmeny nie je možné uložiť.
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IFS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kód organizačnej jednotky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kód organizačnej jednotky pre napárovanie zamestnanca so skupinou pri importe z IFS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - kópia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nepodarilo sa zapísať údaje do databázy!
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmazanie skupiny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nieje možné zmazať skupinu ku ktorej sú priradení zamestnanci (%1)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naozaj si prajete zmazať skupinu?
Táto operácia je nevratná!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pri mazaní skupiny sa vyskytla chyba!
Pravdepodobne bola skupina použitá pre výpočet dochádzky.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zatvoriť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nadčas je kladný rozdiel oproti fondu pracovného času dňa.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Konto Pracovného Času</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogGroupsPlan</name>
    <message>
        <source>Plán priradenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Od:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M / yyyy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skupina:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Potvrdiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upraviť plán</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pridať plán</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogHoliday</name>
    <message>
        <source>Sviatok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>identifikačné číslo sviatku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dátum:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dátum, na ktorý deň sviatok pripadá</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Názov:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Názov nového sviatku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medzinárodný názov:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lokálny, interný názov, vyplňte iba v prípade potreby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voľný deň:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zaškrtnite, ak počas sviatku nikto nepracuje; ak sa pracuje, nechajte nezaškrtnuté.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Región</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmazať</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sviatok je už použitý (%1x) vo vypočítanej dochádzke, zmena dátumu sviatku neovplyvní vypočítané dni v dochádzke bez dodatočného prepočtu!

Naozaj si prajete zmeniť dátum sviatku?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nieje možné vytvoriť dva sviatky s rovnakým dátumom vrámci jedného regiónu!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nieje možné vytvoriť dva sviatky s rovnakým dátumom!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nepodarilo sa zapísať údaje do databázy!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmazať sviatok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naozaj si prejete zmazať sviatok &apos;%1&apos;?
Táto operácia je nevratná!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmazanie sviatku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sviatok bol zmazaný</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sviatok nemôže byť zmazaný, pretože je už použitý</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sviatok sa nepodarilo zmazať!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogImpPeopleLastWarning</name>
    <message>
        <source>Potvrdiť prepísanie existujúcich zamestnancov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body style=&quot;background: white;&quot;&gt;&lt;p style=&quot;color:#aa0000; font-size:14px;&quot;&gt;&lt;b&gt;Úpravou zamestnancov s existujúcim ID spôsobíte zmeny v dochádzke! &lt;/b&gt;&lt;/p&gt;&lt;p style=&quot;color:#aa0000; font-size:14px;&quot;&gt;Na základe zmien uskutočnených pri existujúcich ID zamestnancov (podfarbených žltou) sa automaticky zmenia údaje v dochádzke! (Napríklad prepísaním mena zamestnanca pri existujúcom ID spôsobíte, že sa toto meno zmení aj spätne do existujúcej dochádzky.)&lt;/p&gt;&lt;p style=&quot;color:#aa0000; font-size:14px;&quot;&gt;Pre potvrdenie importu, napíšte &amp;quot;IMPORT&amp;quot;:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Potvrdiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin:0 0 8px 0;&quot;&gt;&lt;span style=&quot;font-family:&apos;helvetica neue&apos;, helvetica, arial, sans-serif; font-size:14px; color:#aa0000; background-color:#ffffff;&quot;&gt;Úpravou zamestnancov s existujúcim ID spôsobíte zmeny v dochádzke!&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin:0 0 8px 0;&quot;&gt;&lt;span style=&quot;font-family:&apos;helvetica neue&apos;, helvetica, arial, sans-serif; font-size:14px; color:#aa0000; background-color:#ffffff;&quot;&gt;Na základe zmien uskutočnených pri existujúcich ID zamestnancov (podfarbených žltou) sa automaticky zmenia údaje v dochádzke! (Napríklad prepísaním mena zamestnanca pri existujúcom ID spôsobíte, že sa toto meno zmení aj spätne do existujúcej dochádzky.)&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin:0 0 8px 0;&quot;&gt;&lt;span style=&quot;font-family:&apos;helvetica neue&apos;, helvetica, arial, sans-serif; font-size:14px; color:#aa0000; background-color:#ffffff;&quot;&gt;Pre potvrdenie importu, napíšte &amp;quot;IMPORT&amp;quot;:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogImportPeople</name>
    <message>
        <source>add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import zamestnancov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nové skupiny:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nové strediská:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nové zaradenia:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zamestnanci pre import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Úpravy označených zamestnancov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Začiatok pracovného pomeru</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastaviť dátum: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dd.MM.yyyy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Potvrdiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Koniec pracovného pomeru</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neurčito</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastaviť skupinu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastaviť stredisko</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastaviť zaradenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastaviť typ PP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastaviť typ Stravnej jednotky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stravné lístky (SL)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finančný príspevok (FP)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importovať</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Označený riadok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upravená položka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Už existujúce ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID zamestnancov zvýraznené žltou farbou už v zozname zamestnancov existujú! Ak upravíte položky pri existujúcich ID, spôsobí to zmeny v dochádzke. Neprepisujte riadky pri existujúcich zamestnancoch pokiaľ to nie je nevyhnutné!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nepodarilo sa vytvoriť: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zamestnanci s ID: %1 nie sú vám priradení, ich údaje neboli zmenené.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priezvisko</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titul za</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID karty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stredisko</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zaradenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typ PP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zam. Od</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zam. Do</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telefón</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heslo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typ Stravnej jedn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Dvojklikom upravíte jednu bunku, poľami nižšie zmeníte naraz všetky označené riadky.&lt;/p&gt;&lt;p&gt;Kliknutím na hlavičku stĺpca sa riadky preusporiadajú (napr. podľa skupiny alebo strediska).&lt;/p&gt;&lt;p&gt;Riadky označíte so stlačeným Ctrl alebo Shift, všetky naraz cez Ctrl+A alebo ľavý horný roh tabuľky.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogLogin</name>
    <message>
        <source>Prihlásenie do programu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prihlasovacie meno:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heslo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V prípade že si nepamätáte svoje heslo, použite túto funkciu a systém vám vygeneruje nové</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obnoviť zabudnuté heslo?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nabudúce prihlásiť automaticky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prihlásiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prihlásenie do Tarvo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastavte heslo hlavného administrátora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prihlasovacie údaje sa nepodarilo overiť!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nesprávne prihlasovacie údaje!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Administrátor &apos;%1&apos; má blokovaný prístup!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hlavný administrátor musí mať nastavené heslo - bez neho sa nie je možné prihlásiť.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obnova hesla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prihlasovacie meno (login):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ak prihlasovacie meno existuje a má zadanú e-mailovú adresu, nové heslo bolo vygenerované a odoslané na túto adresu.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogMasterGroups</name>
    <message>
        <source>Nadradené skupiny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pridať</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmazať</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upraviť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Názov:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pridať nadradenú skupinu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pri vytváraní nadradenej skupiny sa vyskytla chyba!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nadradená skupina s rovnakým názvom už existuje!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Názov nadradenej skupiny môže mať najviac %1 znakov!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upraviť nadradenú skupinu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nadradená skupina nebola upravená!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmazať nadradenú skupinu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naozaj si prajete zmazať nadradenú skupinu?
Táto operácia je nevratná!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nadradená skupina nebola zmazaná!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogMultipleAddEntrance</name>
    <message>
        <source>Hromadný zápis prístupov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Predošlý mesiac</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ďalší mesiac</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prerušenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>odchod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>príchod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>čas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>99:99</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>00:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zavrie okno bez zapísania prerušení</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapísať</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapíše prerušenie označeným zamestnancom do označených dní</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- všetky -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naozaj si prajete zapísať prerušenie &apos;%1&apos; označeným zamestancom (%2) v označené dni (%3)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Príprava zápisu do databázy zlyhala!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do uzavretých dní sa nezapisuje (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pri zápise prístupov sa vyskytli chyby (%1)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Označeným zamestnancom je možné zapisovať prístup %1 len cez žiadanky!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zápis prístupov (%1) bol úspešne dokončený</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zápis prístupov (%1) bol dokončený, avšak nie všetkým zamestnancom.
Nasledovným zamestnancom je možné zapisovať prístup %2 len cez žiadanky: %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogNote</name>
    <message>
        <source>Upraviť poznámku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>background: white;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogOvertime</name>
    <message>
        <source>Správa nadčasu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stav</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>background: #eaeaea; border: 1px solid gray;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KPČ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Konto pracovného času</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preplatené</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušené</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prenesené</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hodnota sa zapíše do stĺpca saldo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poznámka k úprave nadčasu:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Potvrdiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogPamSettings</name>
    <message>
        <source>Nastavenia exportu do PaM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastavenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priradení zamestnanci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>       Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skupina:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- všetky -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nepriradení:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priradení:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktívny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>otvorená</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>skontrolovaná</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>schválená</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zamknutá</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priradenie ID prerušení:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prevodná tabuľka odchýliek:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priečinok pre Export:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Položky, ktoré &lt;span style=&quot; font-weight:600;&quot;&gt;nemajú&lt;/span&gt; priradený kód, nebudú exportované.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportovať tiež stravné lístky do súboru &quot;stravne.xls&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Export do XLS </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Špecifický export do EXCEL XLS.&lt;/p&gt;&lt;p&gt;Prerušenia bez prideleného kódu (prázdne) budú&lt;span style=&quot; font-weight:600;&quot;&gt; ignorované&lt;/span&gt;. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Povoliť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Povoliť aj  CSV export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Položky, ktoré &lt;span style=&quot; font-weight:600;&quot;&gt;nemajú&lt;/span&gt; priradený žiadny kód, nebudú exportované.&lt;/p&gt;&lt;p&gt;Kód obsahuje 3 položky (var,odmdr,neodr), ktoré sú oddelené čiarkou &amp;quot;,&amp;quot; &lt;span style=&quot; font-weight:600;&quot;&gt;bez medzier&lt;/span&gt;.&lt;/p&gt;&lt;p&gt;Pri nemocenských neprít. je na pozícii kódu &amp;quot;neodr&amp;quot; kód &amp;quot;prndr&amp;quot; - to je však ošetrené v programe, tu sa zadáva ako 3. v poradí.&lt;/p&gt;&lt;p&gt;Potrebné hodnoty týchto kódov sú uvedené v číselníkoch PAM VEMA.&lt;/p&gt;&lt;p&gt;Oddeľovací znak čiarka musí byť aj v prípade, ak sa položka neuvádza, napr. 4,,95 &lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Pre neprítomnosti hodnota &amp;quot;var&amp;quot; (podľa číselníka &amp;quot;cvarzad &amp;quot;) : &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;2&lt;/span&gt; - exportuje sa ako celodenná/viacdenná zadaním intervalu dní&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;3&lt;/span&gt; - exportuje sa každý deň zadaním dňa &amp;quot;zac&amp;quot; a uvedením hodín v stĺpci &amp;quot;hodiny&amp;quot;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;4&lt;/span&gt; - špeciálne&lt;span style=&quot; font-weight:600;&quot;&gt; len Dovolenka&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;7&lt;/span&gt; - Nemocenské neprítomnosti&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Odchýlka&lt;/span&gt; (doplnené prerušenie) &lt;span style=&quot; font-weight:600;&quot;&gt;označená kódom 1,X,&lt;/span&gt;  sa bude &lt;span style=&quot; font-weight:600;&quot;&gt;exportovať ako príplatok&lt;/span&gt; (podobne ako nadčas)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vlastné prerušenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do zoznamu prerušení je možné doplniť: (Menu: Zoznamy -&gt; Prerušenia -&gt; Pridať prerušenie)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neprítomnosť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kód</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neospravedlnená Absencia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nepracovný úraz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pracovný úraz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a ďalšie neprítomnosti s kódom 3,,X - kde &quot;X&quot; je kód podľa číselníka Vema</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hodnoty sa priradia ako Zaradenie v editácii Zamestnancov.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Východzia hodnota &quot;cicin&quot; :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Ak nie je priradené &quot;Zaradenie&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Položky, ktoré &lt;span style=&quot; font-weight:600;&quot;&gt;nemajú&lt;/span&gt; priradený kód, nebudú exportované.&lt;/p&gt;&lt;p&gt;Pre &lt;span style=&quot; font-weight:600;&quot;&gt;správne hodnoty PN a OČR&lt;/span&gt; je nutné  pri týchto prerušeniach aktivovať voľbu &amp;quot;&lt;span style=&quot; font-weight:600;&quot;&gt;pokračuje cez víkend&lt;/span&gt;&amp;quot; v nastavení prerušenia.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Úroveň uzamknutia dochádzky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alternatívne kódy pre celodenné alebo viacdenné odchýlky:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neúplné pracovné dni exportovať v tvare x.5, nie výpočtom (delené fondom). </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ak je zaškrtnuté, bude napr. 2.1 aj 2.9 exportovať ako 2.5&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sumarizovať rovnaké časové zložky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alternatívne kódy:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alternatívny kód</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvo - Nastavenie exportu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nepodarilo sa načítať tabuľku prerušení!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Záporné denné saldo (Absencia)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Práca v sobotu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Práca v nedeľu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Práca v noci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nadčas 25%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nadčas 0-100% (vikendy)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Práca vo sviatok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Práca na II. zmene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pohotovosť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Záporné saldo (Absencia)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nočné - hodiny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nadčasové hodiny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Platené sviatky - hodiny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odpracované sviatky - hodiny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Príplatky za zmeny - hodiny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nadčas 50%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sviatok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Práca na 2. zmene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odpracovaný sviatok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odpracovaný čas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stravné lístky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Náhrada za sviatok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PN pokračujúca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OČR pokračujúca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absencia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pohotovosť na prac.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pohotovosť mimo prac.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mzda za nadčas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Príplatok za nadčas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poobednajší príplatok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pracovná pohotovosť (aktívna)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nadčas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dovolenka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prekážka na str. pracovníka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prekážka na str. organizácie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Náhradné voľno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prestoj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neplatené voľno s ZP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neospravedlnená absencia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neplatené voľno bez ZP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nemoc, úraz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OČR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Materská dovolenka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ďalšia materská dovolenka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zvýhodnenie za sobotu 25%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zvýhodnenie za nedeľu 50%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nočný príplatok 30%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stravenky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neakt. pohotovosť - prac.deň</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neakt. pohotovosť - neprac.deň</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dovolenka dni od-do</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lekár dni od-do</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lekár doprovod dni od-do</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Náhradné voľno nepl. dni od-do</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PN 50%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OČR nad 10 dní</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taloma kód</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastavenie exportu  Taloma zlyhalo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessal kód</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastavenie exportu Tessal zlyhalo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PARVI kód</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastavenie exportu PARVI zlyhalo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HOUR Human kód</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastavenie exportu HOUR zlyhalo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KLEMTA kód</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastavenie exportu KLEMTA zlyhalo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Krotel kód</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastavenie exportu Krotel zlyhalo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Money kód</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastavenie exportu Money zlyhalo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VEMA: var,odmdr,neodr kód</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastavenie exportu Vema zlyhalo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ABRA kód</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastavenie exportu Abra zlyhalo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CORA GEO kód</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastavenie exportu Cora zlyhalo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZUDIV Software kód</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastavenie exportu ZUDIV Software  zlyhalo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KETLO Software kód</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastavenie exportu KETLO Software zlyhalo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KODAS-KIS kód</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastavenie exportu KODAS-KIS  zlyhalo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Varnel kód</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastavenie exportu Varnel  zlyhalo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REROZ kód</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastavenie exportu REROZ  zlyhalo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastavenie exportu txt sumár  zlyhalo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OPTIMALsoft kód</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastavenie exportu OPTIMALsoft zlyhalo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAP kód</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastavenie exportu SAP zlyhalo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OPTIMALsoft kód 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastavenie exportu OPTIMALsoft2 zlyhalo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OPTIMALsoft kód 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastavenie exportu OPTIMALsoft3 zlyhalo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lumera kód</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastavenie exportu Lumera zlyhalo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VOZOR kód</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastavenie exportu VOZOR zlyhalo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ULVET kód</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastavenie exportu ULVET zlyhalo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PROLMY kód</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastavenie exportu PROLMY zlyhalo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SPIN kód</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastavenie exportu SPIN zlyhalo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID prísl. prerušenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastavenie exportu PERM3 zlyhalo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VESSLA kód</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastavenie exportu  VESSLA zlyhalo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ELALL kód</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastavenie exportu  ELALL zlyhalo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DATACENTRUM kód</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastavenie exportu  DATACENTRUM zlyhalo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NUGGET kód</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastavenie exportu  NUGGET zlyhalo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KLEMTA W kód</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastavenie exportu  KLEMTA W zlyhalo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IFS kód</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastavenie exportu  IFS zlyhalo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sotrak kód</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastavenie exportu  Sotrak zlyhalo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QI kód</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastavenie exportu  QI zlyhalo!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogPamSettingsNew</name>
    <message>
        <source>Nastavenia exportu do PaM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hlavné nastavenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktívny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Názov:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zadajte názov exportu (zobrazovať sa bude len v tabuľke definovaných exportov)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priečinok pre Export:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prevodné tabuľky odchýliek:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vypočítané časové úseky na základe prerušení</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Položky, ktoré &lt;span style=&quot; font-weight:600;&quot;&gt;nemajú&lt;/span&gt; priradený kód, nebudú exportované.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uživateľské poznámky k nastaveniam:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Špeciálne nastavenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priradení zamestnanci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportovať všetkých zamestnancov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>všetci zamestnanci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportovaní budú automaticky všetci zamestnanci, ktorí splnia podmienky pre export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>       Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skupina:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- všetky -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zaradenie:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nepriradení:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priradení:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmazať</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vráti pôvodné, tzv. &amp;quot;továrenské&amp;quot; nastavenia pluginu.&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Pozor, niektoré priradené kódy položiek nemusia byť aktuálne,&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;všetky užívateľské zmeny v nastavení sa zmažú!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obnoviť pôvodné nastavenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toto pole vám slúži na</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zapísanie poznámok o nastaveniach, napríklad dôvod zmeny kódu a podobne.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upraviť nastavenia exportu do PaM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pridať nastavenia exportu do PaM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 kód</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvo - Nastavenie exportu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nepodarilo sa načítať tabuľku prerušení!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vyberte adresár pre export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmazaním nenávratne stratíte nastavenia exportu, ak chcete export dočasne prestať používať, stačí ho deaktivovať.
Naozaj si prajete nenávratne zmazať nastavenia exportu?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmazaním nenávratne stratíte nastavenia exportu, naozaj si prajete nastavenia zmazať?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vráti všetky pôvodné (výrobné) nastavenia exportu. Pozor, niektoré predvolené priradené kódy položiek potom nemusia byť aktuálne,všetky užívateľské zmeny v nastavení sa zmažú! 

Naozaj si prajete nenávratne zmazať užívateľské nastavenia exportu a obnoviť pôvodné nastavenia?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pôvodné nastavenia budú obnovené po znovu-otvorení (</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogPass</name>
    <message>
        <source>Zmena hesla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Staré heslo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V prípade že nemáte momentálne heslo nastavené, nechajte túto kolonku prázdnu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Napíšte súčasné heslo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>napíšte súčastné heslo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nové heslo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Napíšte nové heslo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>napíšte nové heslo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre potvrdenie nového hesla ho znova napíšte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zopakujte nové heslo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Potvrdiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvo - zmena hesla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heslo bolo zmenené</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heslo sa nepodarilo zmeniť!
(Pravdepodobne zle zadané staré heslo)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogPeopleFilter</name>
    <message>
        <source>Vybrať zamestnanca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>       Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hľadať: ID / meno a priezvisko</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hľadať: ID / meno a priezvisko / skupina / karta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Potvrdiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pamId</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogPlanExpSetting</name>
    <message>
        <source>Nastavenie exportu plánovania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Výber stĺpcov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zamestnanec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stredisko</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typ PP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typ pracovného pomeru</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Referenčný fond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plán</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rozdiel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zaradenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tel. číslo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dni mesiaca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportovať do</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportovať plánovanie do súboru XLS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XLS (*.xls);;Všetky súbory (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogPrerus</name>
    <message>
        <source>Prerušenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Názov:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skratka:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Štart:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>text začiatku časového úseku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>príchod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>text konca časového úseku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>odchod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farba:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farba prerušenia v grafe detailu dňa, zobrazená v hexadecimálnom tvare.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Váha (poradie v zozname):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poradie prerušení v zozname terminálu: najzápornejšia hodnota prvá, najvyššia kladná posledná.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celodenné prerušenie trvá:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>podľa pracovného fondu (denný / referenčný)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>podľa pracovnej doby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>podľla denného fondu (ignorovať referenčný)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatický príchod:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nepočítať automaticky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>do začiatku pracovnej doby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatický odchod:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>do konca pracovnej doby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aby sedelo saldo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zaokrúhlenie trvania:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bez zaokrúhľovania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minúta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 minút</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>15 minút</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30 minút</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hodina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit dĺžky za deň:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H:mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ak dĺžka časových úsekov typu (sumárne za deň) prekročí limit, deň bude označený na kontrolu. Nulová hodnota znamená bez limitu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminály:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>background: transparent;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dodatočné spracovanie prerušenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atribúty:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ako práca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prerušenie sa správa presne ako práca.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>počítať do pracovného času</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Všetky hodiny ohraničené týmto prerušením sa počítajú do pracovného času (práca, služobná cesta); nezaškrtnuté sa nepočítajú (obed, dovolenka, lekár).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nárok na obed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Počas prerušenia má zamestnanec nárok na obed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nárok na stravné</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Počas prerušenia má zamestnanec nárok na stravné podľa podrobných nastavení skupiny a nastavenia stravného v zmene.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ignorovať nastavenie stravného v zmene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastavenie stravného v zmene sa ignoruje: nárok vznikne aj tam, kde ho zmena nepovoľuje.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pokračuje cez víkend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prerušenie pokračuje aj cez víkend.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nahrádza saldo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zamestnanec nepracuje, ale hodiny sa nepočítajú ako chýbajúce, takže nevznikne záporné saldo (dovolenka, lekár).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>flexibilný čas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>prítomný na pracovisku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Počas prerušenia je zamestnanec vedený ako prítomný na pracovisku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ignorovať v dochádzke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prerušenie sa používa len na evidovanie prístupov, ostatné atribúty sa ignorujú</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ignorovať prítomnosť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ak je atribút aktívny, tak toto prerušenie bude ignorované v zozname prítomných zamestnancov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>povolené v žiadankách</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prerušenie si zamestnanci môžu žiadať v žiadankách.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>typ:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>prerušenie (zapísanie do dochádzky)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>informovanie o neprítomnosti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dĺžka:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>celý deň</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pol dňa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>časový rozsah (od HH:MM do HH:MM)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neuznať v pohyblivom čase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ak je atribút aktívny, tak bude neuznaný časový úsek prerušenia počas pohyblivej pracovnej doby (uzná sa iba v prípade pevnej pracovnej doby)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pokračuje v nasledujúcich dňoch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ak zamestnanec nezaznamená koniec prerušenia, pokračuje v nasledujúcich pracovných dňoch (lekár, PN, dovolenka, služobná cesta); nezaškrtnuté, nedokončený deň zostane označený na kontrolu. Pokračovanie potrebuje aj automatický odchod „aby sedelo saldo“ alebo „do konca pracovnej doby“.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nepokračovať pri neskorom príchode do:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prerušenie nebude pokračovať nasledujúci deň, ak je meškanie oproti pevnej pracovnej dobe do nastaveného počtu minút</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zamknuté</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Základné prerušenie: jeho atribúty silne ovplyvňujú výpočet dochádzky.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmazať</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upraviť prerušenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prerušenie sa nepodarilo načítať z databázy!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - kópia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prerušenie nie je možné pridať - rovnaké prerušenie už existuje!
(ID, aj skratka musia byť jedinečné)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID prerušenia musí byť číslo od 1 do 999.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nepodarilo sa zapísať údaje do databázy!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmazanie prerušenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prerušenie bolo zmazané</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prerušenie nemôže byť zmazané, pretože je už použité</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prerušenie nemôže byť zmazané, pretože sa naň odkazujú žiadanky, fondy alebo pravidlá dodatočného spracovania.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vybrať farbu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dodatočné spracovanie prerušenia [%1]</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogReadPP</name>
    <message>
        <source>Dodatočné spracovanie prerušení</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Názov: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Podmienky použitia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voľný deň</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Čas </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>je:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>od</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>99:99</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>00:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>do</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Uznať </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dĺžka trvania prerušenia:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relatívne od prístupu zapíše dĺžku prerušenia v zadanej dĺžke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pokračovať prerušením:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmazať</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- žiadne -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upraviť dodatočné spracovanie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pridať dodatočné spracovanie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dodatočné spracovanie nebolo upravené!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dodatočné spracovanie nebolo vytvorené!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmazať dodatočné spracovanie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naozaj si prajete zmazať dodatočné spracovanie?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dodatočné spracovanie nebolo zmazané!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogReadiness</name>
    <message>
        <source>Pohotovosť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Začiatok:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>99:99</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>00:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Koniec:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trvanie:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trvanie sa vypočíta zo zadaných časov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogRealOperation</name>
    <message>
        <source>Nastaviť začiatok ostrej prevádzky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastavenie začiatku ostrej prevádzky zmaže vypočítanú dochádzku aj všetky prístupy z terminálov do tohto dátumu!

Táto operácia je nevratná!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Začiatok ostrej prevádzky nastaviť od:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre potvrdenie zmazania dát, napíšte &quot;GYUQDW VWGF&quot;:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GYUQDW VWGF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Potvrdiť</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogRegions</name>
    <message>
        <source>Regióny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pridať</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upraviť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmazať</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nový región</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Názov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Región so zadaným názvom už existuje!
Názov regiónu musí byť jedinečný!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nový región sa nepodarilo vytvoriť!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upraviť región</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Región sa nepodarilo upraviť!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmazať región</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naozaj si prejete zmazať región &apos;%1&apos;?
Táto operácia je nevratná!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Región je použitý a nemôže byť zmazaný!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Región sa nepodarilo zmazať!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogRequest</name>
    <message>
        <source>Vytvoriť žiadanku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stav</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filtrovať podľa stavu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nová</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Potvrdená</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zamietnutá</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stornovaná</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zamestnanec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prerušenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Časový úsek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dátum od - do</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deň</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmena</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Časť zmeny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>prvá polovica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>druhá polovica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Čas od-do</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poznámka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zostatok fondu:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZOstatok fondu k 31.12. aktuálneho roku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uzavrel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Potvrdiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vytvoriť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>celý deň</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pol dňa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>časový úsek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upraviť žiadanku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detail žiadanky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zavrieť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kedy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;Zamestnanec&apos;, &apos;Prerušenie&apos; a &apos;Dátum&apos; sú povinné údaje!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;Dátum - do&apos; nemôže byť menší ako &apos;Dátum - od&apos;!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bez fondu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zamestnanec nemá v tento deň zmenu, pol dňa sa nedá určiť.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 – %2: %3 zmeny %4 – %5 (typ prerušenia: „Celodenné prerušenie trvá“ podľa pracovnej doby).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>referenčného fondu skupiny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>denného fondu zmeny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 – %2: %3 z celodenného prerušenia %4 – %5, ktoré trvá %6 podľa %7 a leží v strede zmeny %8 – %9 (typ prerušenia: „Celodenné prerušenie trvá“).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1“ nie je pre toto prerušenie v žiadankách povolené: v nastaveniach Prerušenia má pri „povolené v žiadankách“ dĺžku „%2“.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dĺžky, ktoré si možno žiadať, určuje pri type prerušenia nastavenie „povolené v žiadankách“ – „dĺžka:“ (Nastavenia → Prerušenia).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nezobrazuje sa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fond tohto prerušenia nemá zaškrtnuté „Info o zostatku“ (okno Fondy): jeho zostatok sa preto nezobrazuje.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zamestnanec nemá pre toto prerušenie fond.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogSection</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Názov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>názov sekcie (min. 3 znaky)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Popis / poznámka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vybrať farbu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upraviť sekciu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vytvoriť sekciu</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogSendMerko</name>
    <message>
        <source>Odoslanie dát na kontrolu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Po kliknutí na pokračovať sa...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail pre odpoveď:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sem napíšte e-mailovú adresu na ktorú pošleme vyjadrenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Popis problému:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rozšírené nastavenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Závažnosť:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skontrolovať</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Varovanie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chyba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kritická chyba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fatálna chyba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odoslať logy:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Žiadne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logy Tarvo od posledného spustenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logy Tarvo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Všetky logy od posledného spustenia Tarvo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Všetky aktuálne logy (nerotované)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zostavujem data pre odoslanie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odosielam data na kontrolu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odoslať</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upozornenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zostavenie dát zlyhalo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odoslanie dát zlyhalo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data boli úspešne odoslané na kontrolu (Merko ID: %1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogSendTestEmail</name>
    <message>
        <source>Poslať testovací e-mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testovací e-mail bude vytvorený v tabuľke e-mailov a bude odoslaný prostredníctvom Virto služby do 10 sekúnd od vytvorenia.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odosielateľ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Príjemca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Predmet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testovací e-mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odoslať</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail nebol vytvorený!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail bol zaradený do fronty na odoslanie pod ID %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogSettingsPlanCheck</name>
    <message>
        <source>Nastavenia kontroly plánovania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Režim kontroly:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bez kontroly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informačný</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Striktný</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastavenie zobrazenia dát v režime kontroly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Počet dní z predošlého mesiaca:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Počet dní z nasledujúceho mesiaca:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastavenie limitov kontroly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Počet dní nepretržitého odpočinku v týždni:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Počet hodín prestávky medzi zmenami:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kontrola prestávky podľa:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pevnej pracovnej doby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pohyblivej pracovnej doby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Počet dní nepretržitého odpočinku vrámci týždňa (maximálne %1 za sebov idúcich pracovných dní)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Počet dní nepretržitého odpočinku vrámci týždňa (kontrola deaktivovaná)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogSettingsPlanView</name>
    <message>
        <source>Nastavenia zobrazenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zobrazenie stĺpcov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stredisko</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sekcie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typ PP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typ pracovného pomeru</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ref. Fond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Referenčný fond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plán</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rozdiel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Režim zobrazenia dní:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kompaktný</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>časový interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>graf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogSumInt</name>
    <message>
        <source>Nastavenie sumáru podľa prerušení</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastavenie sumáru prerušení</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Výber prerušení </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nepriradené:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priradené:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportovať aj odpracovaný čas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Dvojklik na prerušenie v tabuľke &amp;quot;Nepriradené&amp;quot; alebo tlačidlo &lt;span style=&quot; font-weight:600;&quot;&gt;&amp;quot;-&amp;gt;&amp;quot;&lt;/span&gt; pridá vybrané prerušenie medzi &amp;quot;Priradené&amp;quot;. Dvojklik alebo tlačidlo &lt;span style=&quot; font-weight:600;&quot;&gt;&amp;quot;&amp;lt;-&amp;quot;&lt;/span&gt; v tabuľke &amp;quot;Priradené&amp;quot; vybrané  prerušenie zmaže.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogSumRepMN</name>
    <message>
        <source>Nastavenie sumárneho reportu mzdových nárokov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Výber prerušení  pre  Prehľad čas. a mzd. zložiek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Dvojklik na prerušenie v tabuľke &amp;quot;Nepriradené&amp;quot; alebo tlačidlo &amp;quot;-&amp;gt;&amp;quot; pridá vybrané  prerušenie medzi &amp;quot;Priradené&amp;quot;. &lt;/p&gt;&lt;p&gt;Dvojklik alebo tlačidlo &amp;quot;&amp;lt;-&amp;quot; v tabuľke &amp;quot;Priradené&amp;quot;  vybrané prerušenie zmaže.&lt;/p&gt;&lt;p&gt; Uloženie prázdnej tabuľky &amp;quot;Priradené&amp;quot; obnoví default výber prerušení (potrebné znovu uložiť).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nepriradené:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priradené:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Všeobecné nastavenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priečinok pre uloženie XLS reportu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sumarizovať podľa:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stredísk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nadradenej skupiny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID pluginu Lumera pre TPP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;ID z Nastavenia -&amp;gt; Exporty do PaM&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID pluginu Lumera pre DPČ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID prerušenia DPČ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Číslo riadku v tabuľke &amp;quot;Nepriradené&amp;quot; vľavo&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID prerušenia DBPš</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID prerušenia DoVP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formát údajov:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ako čas (hh:mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dekadicky (napr. 7.5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogTZAssign</name>
    <message>
        <source>Priradiť časovú zónu k zamestnancom a terminálu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zóny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zamestnanci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminály</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Potvrdiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zamestnanec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prístup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zamestnanec má / nemá povolený prístup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminál</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Záznamy sa nepodarilo zapísať do databázy!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bolo zapísaných %1 / %2 záznamov!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogTimezone</name>
    <message>
        <source>Názov:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Čas:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>od</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HH:mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>do</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>00:00 = 24:00 (polnoc nasledujúceho dňa)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dni:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktívna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmazať</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upraviť časovú zónu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pridať časovú zónu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogWizard</name>
    <message>
        <source>Sprievodca spustením Tarvo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lokalizácia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Integrovaný server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatické nájdenie servera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Databáza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QWidget#page_noserver {
background-image: url(:/images/wizard/database.png);
background-repeat: no-repeat;
background-position: top right;
background-origin: content;
padding: 5px;
}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Akým jazykom má s vami Tarvo komunikovať?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English (EN)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slovenský (SK)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deutsch (DE)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V akom štáte sa bude Tarvo používať?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slovensko</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Čína</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Štát ovplyvňuje inicializačné nastavenia Tarvo (napr. zoznam sviatkov).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Použiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Databázová služba nainštalovaná</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datábázová služba spustená</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Virto služba nainštalovaná</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Virto služba spustená</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vyplnte údaje pre pripojenie k databáze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP adresa, alebo doména počítača na ktorom je databáza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>99900</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Databázový používateľ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heslo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Názov databázy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Názov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vyskúšať</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prihlásenie účtom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Databáza je inicializovaná</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verzia databázy je správna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server nájdený</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Konfigurácia korektná</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hľadám server v lokálnej sieti..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QWidget#page_done {
background-image: url(:/images/wizard/ok.png);
background-repeat: no-repeat;
background-position: top right;
background-origin: content;
padding: 5px;
}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotovo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;Sprievodca dokončil konfiguráciu Tarvo, &lt;br/&gt;pokračujte stlačením tlačidla &amp;quot;Hotovo&amp;quot;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QWidget#page_update {
background-image: url(:/images/wizard/database.png);
background-repeat: no-repeat;
background-position: top right;
background-origin: content;
padding: 5px;
}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatická aktualizácia databázy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vytváram zoznam aktualizácií</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sťahujem aktualizácie zo servera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zastavujem Virto službu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kontrolujem aktívne pripojenia k databáze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zálohujem databázu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aplikujem aktualizácie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>spúšťam Virto službu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Sprievodca je pripravený na aktualizáciu databázy.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Pre úspešnú aktualizáciu je potrebné pripojenie k internetu. &lt;/p&gt;&lt;p&gt;Pred aktualizáciou je potrebné ukončiť všetky pripojenia k databáze - ukončiť všetky inštancie programu Tarvo.&lt;/p&gt;&lt;p&gt;Aktualizáciu zahájite kliknutím na tlačidlo &amp;quot;Pokračovať&amp;quot;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pokračovať</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignorovať</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QWidget#page_account {
background-image: url(:/images/sidebar/admins2.png);
background-repeat: no-repeat;
background-position: top right;
background-origin: content;
padding: 5px;
}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zobraziť heslo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prihlásiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rozšírené nastavenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Podpora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Integrovaný server je nainštalovaný a spustený.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Integrovaný server nie je na tomto počítači nainštalovaný. Zadajte pripojenie k databáze na inom počítači.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pripojenie k databáze je v poriadku.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pripojenie k databáze zlyhalo: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pripojenie k databáze zlyhalo, nastavenia neboli uložené: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastavenia pripojenia boli uložené.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K databáze sa nepodarilo pripojiť.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Databáza nie je inicializovaná.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Databáza je pripravená.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Databáza bola vytvorená.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Databázu sa nepodarilo vytvoriť: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verzia databázy: %1, požadovaná verzia: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prebieha aktualizácia databázy...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Integrovaný server sa nepodarilo pripraviť:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inštalujem databázovú službu...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Databázovú službu sa nepodarilo nainštalovať: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Databázová služba bola nainštalovaná na porte %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spúšťam databázovú službu...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Databázovú službu sa nepodarilo spustiť.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inštalujem Virto službu...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Virto službu sa nepodarilo nainštalovať: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Virto služba bola nainštalovaná na porte %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spúšťam Virto službu...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Virto službu sa nepodarilo spustiť.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port Virto služby sa v SSL Gateway nepodarilo zmeniť: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server nájdený: %1:%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server sa v lokálnej sieti nenašiel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pripojenie je OK, ale databázová schéma neexistuje!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Databáza &apos;%1&apos; nie je inicializovaná. Vytvoriť novú databázu?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neplatný názov databázy &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Váš účet sa pripravuje, prihláste sa prosím o chvíľu znova.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EmailsModel</name>
    <message>
        <source>nový</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>odoslaný</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>odmietnutý</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chyba doručenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neplatný záznam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vo fronte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vytvorený</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stav</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odosieľateľ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Príjemca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Predmet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odoslané</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dokončené</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Administrátor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zamestnanec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Počet odoslaní mailu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>žiadanky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>strava</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EmployeeStatement</name>
    <message>
        <source>Tarvo - Výkaz MN</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EmploymentType</name>
    <message>
        <source>zamestnanec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brigádnik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>agentúrny zamestnanec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dohodár</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dohoda o brigádnickej práci študenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dohoda o pracovnej činnosti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dohoda o vykonaní práce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SZČO</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EnrollPeopleModel</name>
    <message>
        <source>nieje vzorová</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vzorová, čaká na spracovanie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vzorová, pripravená</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vyradiť</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EntranceSqlModel</name>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zamestnanec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Čas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prerušenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vložil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vytvorené</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fotka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poznámka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GEO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geolokácia - zemepisná poloha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>odchod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ukončenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>príchod</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FailWidget</name>
    <message>
        <source>FailWidget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Po kliknutí sa zobrazí stránka s formulárom na odoslanie požiadavky technickej podpore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Technická podpora</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormAdmini</name>
    <message>
        <source>       Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hľadať: login / meno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>login / meno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zobraziť aktívnych zamestnancov (vrátane zamestnancov v mimoevidenčnom stave)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktívni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zobraziť zmazaných zamestnancov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmazaní</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Poznámka:&lt;/b&gt;&lt;br/&gt;Prvý administrátor v zozname (ID: 1) je hlavý administrátor, t.j. vždy má plné oprávnenia.&lt;/p&gt;&lt;p&gt;Vytvárať a upravovať administrátorov dochádzky (tiež prideľovať im zamestnancov a strediská) je dovolené len hlavnému administrátorovi.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meno:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heslo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prístup:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Osobné číslo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oprávnenia:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOMOV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOCHÁDZKA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Úroveň uzatvárania dochádzky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>žiadne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kontrola</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>schválnie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zamknutie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PRÍSTUPOVÝ SYSTÉM - časové zóny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STRAVA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PREHĽADY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZOZNAMY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NASTAVENIA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PODPORA + INFO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Začíname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>API token:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priradení zamestnanci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter: ID / Meno / Skupina / pamId</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nepriradení:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priradiť všetko</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priradiť označené</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušiť označené</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušiť všetko</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priradení:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>povoliť / zrušiť žiadanky všekým priradeným zamestnancom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>všetky žiadanky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priradené strediská</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nepriradené strediská k adminovi:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priradené strediská k adminovi:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pridať admina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upraviť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- všetky -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Osobné číslo zamestnanca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zamestnanec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nastaviť žiadanky všetým prradeným zamestnancom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naozaj si prajete %1 žiadanky všetkým priradeným zamestnancom?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>povoliť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zrušiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priradenie zamestnanca k adminovi zlyhalo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmazanie zamestnanca zlyhalo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priradenie zamestnancov k adminovi zlyhalo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmazanie zamestnancov zlyhalo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priradenie strediska k adminovi zlyhalo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušenie strediska zlyhalo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormAttributes</name>
    <message>
        <source>Atribúty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poznámka / popis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pridať</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upraviť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmazať</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zatvoriť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atribút</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atribút sa nepodarilo zapísať do databázy!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmazať atribút</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naozaj si prajete zmazať atribút &apos;%1&apos;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atribút sa nepodarilo zmazať!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormBranches</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Názov strediska</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Číselné označenie strediska</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hlavné</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nadradená skupina:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pracovná doba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pondelok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>od</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> do</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Utorok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Streda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Štvrtok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piatok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sobota</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nedeľa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adresa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Popis / poznámka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sekcie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Povinné žiadanky:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Aktivovaním tejto funkcie  nebude umožnené zamestnancom, ktorí majú toto stredisko nastavené ako domovské, zapisovať vrámci úpravy dochádzky celodenné prerušenia a vlastné časove úseky prerušení s nastaveným príznakom &amp;quot;povolené v žiadankach&amp;quot;. O také prerušenia bude nutné požiadať cez žiadankový systém.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priradení zamestnanci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter: ID / Meno / pamId</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nepriradení:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priradiť všetkých</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priradiť označených</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušiť označených</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušiť všetkých</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priradení:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priradené terminály</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nepriradené:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priradiť všetko</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priradiť označené</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušiť označené</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušiť všetko</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priradené:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priradení administrátori</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priradené sekcie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pridať</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmazať</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spravovať sekcie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spravovať atribúty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upraviť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvo  - strediská</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>áno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priradení zamestnanci (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priradené terminály (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priradení administrátori (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priradené sekcie (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priradenie zamestnanca(ov) k stredisku zlyhalo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prajete si odobrať zamestnanca(ov) aj z terminálov a administrátorov priradených k tomuto stredisku?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odobratie zamestnanca(ov) zo strediska zlyhalo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odobranie zamestnanca(ov)z terminálov a administrátorov priradených k tomuto stredisku nebolo úspešné!
Skontrolujte stav priradenia manuálne.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odobranie zamestnanca(ov) nebolo úspešné!
Skontrolujte stav priradenia manuálne.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priradenie terminálu(ov) k stredisku zlyhalo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prajete si odobrať  z terminálu(ov) zamestnanca(ov) priradených k stredisku?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odobratie terminálu(ov) zo strediska zlyhalo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priradenie administrátora(ov) k stredisku zlyhalo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prajete si odobrať  z administrátora(ov) zamestnanca(ov) priradených k stredisku?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odobratie administrátora(ov) zo strediska zlyhalo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priradenie sekcie(í) k stredisku zlyhalo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>odobratie sekcie(í) zo strediska zlyhalo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zápis strediska do databázy zlyhal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zápis strediska do databázy zlyhal!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zápis atribútov zlyhal!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušenie atribútov zlyhalo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zamestnanci (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminály (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Administrátori (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sekcie (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zamestnanci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminály</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Administrátori</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormDashboard</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>? neuzavretých / ? na kontrolu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>obnoviť data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>       Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absencia (?)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chýba príchod/odchod (?)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Na kontrolu (?)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušiť filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kliknutím na toto tlačidlo sa uvedie filter do predvoleného stavu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminály</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QGroupBox {margin-bottom: 10px}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QListView{
background-color: transparent;
}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Posledné prístupy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zamestnanec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filtrovať podľa zamestnanca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prerušenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filtrovať podľa prerušenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prítomní zamestnanci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rozšírené</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tlačiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>na tlačiarni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>do PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XLS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- všetky -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Označiť ako skontrolované</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detail dňa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Na úpravu dochádzky zamestnanca %1 nemáte dostatočné oprávnenie!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 neuzavretých / %2 na kontrolu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absencia (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chýba príchod/odchod (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Na kontrolu (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Označené dni nie sú v stave &apos;odporúčaná kontrola&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie je možné pokračovať pre internú chybu (chýba AttenMonthCalculator)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Označené dni v stave &apos;odporúčaná kontrola&apos; (%1) budú nastavené ako &apos;skontrolované&apos;, naozaj si to prajete?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operácia zlyhala!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prítomní zamestnanci (%1 / %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Posledné prístupy (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminály (%1 / %2 online)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminály (%1/%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prístupy (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prítomní (%1/%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormDochMesPrehlad</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>       Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zamestnanec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter - vybrať zamestnanca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Predošlý mesiac</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mesiac</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ďalší mesiac</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tlačiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upraviť zamestnanca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>????</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>skupina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aktívne zaokrúhľovanie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>výsledné hodnoty môžu byť zaokrúhlené podľa nastavení v skupine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upraviť nastavenia skupiny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mesačný prehľad zamestnanca s vypočítanou dochádzkou.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legenda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>background: white;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Týždenný pracovný fond:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mesačný pracovný fond:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stravných lístkov:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pracovných dní:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sviatkov:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Referenčné (zmluvné) hodnoty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plánované saldo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Konto pracovného času (KPČ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktuálny stav:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stav KPČ účtu k aktuálnemu dátumu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>00:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odpracovaný čas celkom:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sumárne podľa dní</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sumár času prerušení:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sumárne podľa prerušení</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prehľad pohotovosti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prehľad fondov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verzia Kalvet (algoritmu výpočtu dochádzky), ktorou bola vypočítaná dochádzka aktuálny mesiac</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>color: silver; font-size: 8pt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hromadný zápis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detail dňa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prepočítať dochádzku od tohto dňa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>na tlačiarni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>do PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>limit  nadčasov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>limit nadčasov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tlačiť prerušenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tlačiť poznámku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pracovné dni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nočná</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soboty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nedele</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sviatky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odpracované sviatky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Príplatkový čas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celkom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prenesené</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prenesené saldo z minulého mesiaca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktuálne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saldo ku včerajšiemu dňu / na konci mesiaca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preplatené</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušené</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celkové</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vypočítané mesačné saldo na základe nastavení (do tl. zostáv a exportov)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prenos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prenos z predošlého mesiaca (Stav v mesiaci - Rozdiel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plnenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plnenie KPČ tento mesiac (súčet kladných hodnôt KPČ v dňoch)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Čerpanie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Čerpanie KPČ tento mesiac (absolútna hodnota súčtu záporných hodnôt KPČ v dňoch)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rozdiel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rozdielová hodnota (Plnenie - Čerpanie), ktorá sa zapíše na KPČ účet za tento mesiac</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stav v mesiaci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stav KPČ účtu na konci aktuálneho mesiaca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odpracovaná (aktívna časť)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neodpracovaná (neaktívna časť)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spolu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pohotovosť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hodnota</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prepočítať od začiatku mesiaca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Označiť ako skontrolované</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastaviť ako voľný deň</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmena</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastaviť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odobrať</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Správa nadčasu..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doplniť odpracované z KPČ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doplniť chýbajúci odpracovaný čas z konta pracovného času (KPČ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ukončiť trvanie prerušenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušiť manuálne úpravy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resetnúť nadčasy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vynuluje stĺpce KPČ, Preplatené a Zrušené na označených dňoch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vymazať poznámku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neukončený deň</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odporúčaná kontrola</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skontrolované</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voľno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sviatok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manuálna úprava</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neprepočítaný deň</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Označený deň</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neuznané</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zaokrúhlenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>penalizácia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>posun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nepodarilo sa načítať mesačné výsledky dochádzky z databázy!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kalvet ver. %1 | dochádzka prepočítaná: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mesačné výsledky dochádzky nie sú zapísané v databáze!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mesačné výsledky dochádzky nie sú zapísané v databáze,
mám vygenerovať mesačné výsledky z dennej dochádzky?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mesačné výsledky dochádzky boli vygenerované</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vygenerovanie mesačných výsledkov z dennej dochádzky zlyhalo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Označené dni (%1) budú nastavené ako voľné, t.j. budú mať nulový fond, naozaj si to prajete ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manuálne nastavenie zmeny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Na označených dňoch (%1) bude nastavený plán podľa zmeny %2, naozaj si to prajete ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naozaj si prajete ukončiť trvanie prerušenia &apos;%1&apos; na aktuálnom dni?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prerušenie sa nepodarilo ukončiť!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Označeným dňom (%1) bude nastavená pohotovosť (%2 - %3 = %4),
naozaj si to prajete?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastavenie pohotovosti označeným dňom zlyhalo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Označeným dňom (%1) bude odobraté nastavenie pohotovosti, naozaj si to prajete?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odobratie pohotovosti označeným dňom zlyhalo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Označené dni nie sú manuálne upravené.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Na označených dňoch (%1) budú nenávratne zrušené všetky manuálne úpravy (prístupy, vypočítané prerušenia, denný sumár aj plán) a dni sa automaticky prepočítajú, naozaj si to prajete?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zlyhal zápis do databázy!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zlyhal zápis do databázy prerušení!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zlyhalo zmazanie plánu!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmazať poznámku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Na označených dňoch (%1) bude vymazaná poznámka, naozaj si to prajete?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vymazaných poznámkok: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Označené dni nie sú v stave &apos;odporúčaná kontrola&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Označené dni v stave &apos;odporúčaná kontrola&apos; (%1) budú nastavené ako &apos;skontrolované&apos;, naozaj si to prajete?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operácia zlyhala!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Príprava zápisu do databázy zlyhala!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zápis do databázy zlyhal!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportovať zostavu do súboru XLS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XLS (*.xls);;Všetky súbory (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvo  - Export dochádzky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export dochádzky  nie je možné vytvoriť. 
Nie je určený pracovný fond.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvo - Export dochádzky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zápis do súboru &quot;%1&quot; XLS zlyhal! 
Skontrolujte, či súbor nie je používaný inou aplikáciou.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export mesačnej dochádzky prebehol úspešne. 
 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Po</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>St</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Št</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>So</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>súkromne odrátané</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>odpracované dni / hodiny</source>
        <translation>odpracované dni fondu / hodiny</translation>
    </message>
    <message>
        <source>sviatok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>odpracované hod. + SV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dovolenka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lekár</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>odpracované hodiny + SV + D + L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>predpísané prac. hodiny + SV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hodiny nadčas:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastaviť celodenné prerušenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vlastná zmena</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naplánovať zmenu s vlastným časom (uživateľsky definovaná zmena)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upraviť skupinu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Na označených dňoch (%1) budú vynulované stĺpce KPČ, Preplatené a Zrušené, naozaj si to prajete?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Správa nadčasu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Na označených dňoch nie je potrebné doplniť odpracované</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V označených dňoch (%1) bude doplnené odpracované z KPČ, naozaj si to prajete?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nič nebolo zapísané do databázy!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Označeným dňom (%1) bude nastavené celodenné prerušenie, naozaj si to prajete ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nepodarilo sa zistiť atribúty prerušenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celodenné prerušenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celodenné prerušenie nemôže byť vytvorené - stav fondu nemôže byť záporný!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overenie záporného stavu fondu zlyhalo - prerušenie nebolo vytvorené!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celodenné prerušenie bolo nastavené (počet dní: %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vynechané voľné dni: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celodenné prerušenie nebolo nastavené!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tlač</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vytlačiť zostavu do súboru</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF (*.pdf);;Všetky súbory (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tlačová zostava nebola nájdená!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vytvorenie tlačovej zostavy zlyhalo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prepočet dochádzky s limitom nadčasov sa nepodaril, zostava nebola vytvorená!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nie je vybraný žiadny zamestnanec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt; bez skupiny &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sviatky mesiaca vo voľných dňoch, aj v sobotu a nedeľu; export mesačnej dochádzky a evidencia dochádzky počítajú len sviatky v pracovných dňoch skupiny</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormDochPlan</name>
    <message>
        <source>Ďalšie mesiace nie je možné plánovať: dni dochádzky sa dopredu nevytvárajú (Nastavenia → Program → „Vytvoriť dni dopredu pre“: žiadny).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>       Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mesiac</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter mesiaca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 / 2016</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stredisko</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter strediska</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter skupiny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sekcie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter sekcie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filtrovať podľa zaradenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resetovať filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XLS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Nastavenie exportu plánovania&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zobrazenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obnoviť data v tabuľke (klávesová skratka F5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastavenie zobrazenia plánovania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plánovať</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Výber skupiny pre plánovanie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zmenu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Plánovanie zmien je umožnené len v prípade, keď je vybraná jedna skupina&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> prerušenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plánovanie prerušení je umožnené len v prípade, keď je vybraná jedna skupina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>voľný deň</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cyklus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plánovanie cyklov je umožnené len v prípade, keď je vybraná jedna skupina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vlastný čas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sekciu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Plánovanie sekcií je možné len v prípade, ak má deň naplánovanú zmenu a zamestnanec má povolené sekcie (stĺpec Sekcie nieje prázdny)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmazať plán</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kontrola</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastavenie kontroly plánovania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legenda sekcií</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legenda farieb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- všetky -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- akákoľvek -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prepočítať od aktuálneho dňa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naplánovať zmenu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naplánovať prerušenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastaviť voľný deň</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Označiť všetky neukončené dni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odznačiť dni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informačný režim kontroly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Striktný režim kontroly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V operácii nieje možné pokračovať - dochádzka bola prepočítaná a bolo zrušené označenie dní!

Skontrolujte aktuálnosť údajov.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nepodarilo sa inicializovať prepočet!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naplánovanie zmeny zlyhalo (neplatný záznam zmeny)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Na označených dňoch (%1) bude nastavený plán podľa zmeny %2, naozaj si to prajete ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naplánovanie zmeny zlyhalo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmena %1 bola naplánovaná na %2 / %3 dňoch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmena %1 bola naplánovaná na všetkých (%2) dňoch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Označené dni (%1) budú nastavené na voľné, naozaj si to prajete ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastavenie voľných dní zlyhalo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%2 / %3 dni boli nastavené ako voľné</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Všetky dni (%2) boli nastavené na voľné</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vlastný čas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastavenie vlastného času zlyhalo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%2 / %3 dni boli nastavené na vlastný čas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Všetky dni (%2) boli nastavené na vlastný čas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastaviť celodenné prerušenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Označeným dňom (%1) bude nastavené celodenné prerušenie, naozaj si to prajete ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nepodarilo sa zistiť atribúty prerušenia!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celodenné prerušenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overenie záporného stavu fondu zlyhalo - prerušenie nebolo vytvorené!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celodenné prerušenie nemôže byť vytvorené - stav fondu nemôže byť záporný u zamestnancov (%1): %2!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celodenné prerušenie bolo nastavené len u zamestnancov, ktorí nemajú povinné žiadanky. Počet preskočených zamestnancov: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celodenné prerušenie bolo nastavené</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celodenné prerušenie nebolo nastavené (označení zamestnanci majú povinné žiadanky). </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celodenné prerušenie nebolo nastavené!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naplánovať cyklus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naozaj si prajete naplánovať cyklus &apos;%1&apos; (%2) od %5. dňa pre označených zamestnancov (%3) do dátumu %4?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyklus bol naplánovaný %1 / %2 zamestnancom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyklus bol naplánovaný všetkým (%1) zamestnancom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naplánovanie cyklu zlyhalo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V označených dňoch (%1) bude zmazaný plán, naozaj si to prajete ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plány boli zmazané</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plán nebol zmazaný!

V označených dňoch nieje vytvorený plán (plánovaná zmena /  plánované voľno / celodenné prerušenie),prípadne označené dni už nieje možné plánovať.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmazanie plánu zlyhalo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastaviť sekciu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sekcia nebola nastavená!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plán dochádzky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plán dochádzky bol vytvorený. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zápis do súboru &quot;%1&quot; zlyhal! 
Skontrolujte, či súbor xls nie je používaný inou aplikáciou.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormDochPristupy</name>
    <message>
        <source>Prístupy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filtrovať podľa človeka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter - vybrať zamestnanca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filtrovať podľa dátumu - od</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filtrovať podľa dátumu - do</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter prerušenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter typu prerušenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- všetko -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odchod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Príchod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter terminálu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter fotky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- všetky -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>---   bez fotky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ?    neoverené</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chybná fotka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>v poriadku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resetovať filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zemepisná poloha:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kliknutím sa zobrazí poloha na Google mape (otvorí sa v internetovom prehliadači)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pridať</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hromadný zápis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import prístupov zo záloh (z fotiek)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import prístupov z fotiek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import z textového súboru</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vytlačiť na tlačiarni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vytvoriť PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportovať do XLS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmeniť stav fotky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neoverené</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upraviť poznámku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stav fotky sa nepodarilo zmeniť!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmeniť stav fotky na &apos;neoverené&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmeniť stav fotky na &apos;chybná fotka&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmeniť stav fotky na &apos;v poriadku&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Úprava poznámky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poznámka:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poznámku sa nepodarilo upraviť!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vložiť prístup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>odchod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ukončenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>príchod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prehľad prístupov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zamestnanec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Čas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prerušenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vložil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vytvorené</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poznámka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Podpis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vytlačené</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tlač</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tlačová zostava nebola nájdená!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vytlačiť zostavu do súboru</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF (*.pdf);;Všetky súbory (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pripravujem data pre tlačovú zostavu..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vytváram tlačovú zostavu..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zobrazujem tlačovú zostavu..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vytvorenie tlačovej zostavy zlyhalo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportovať prístupy do súboru</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XLS (*.xls);;Všetky súbory (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvo export prístupov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PamID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zaradenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvo - Export prístupov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export prístupov do XLS prebehol úspešne. 
 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zápis do súboru &quot;%1&quot; zlyhal! 
Skontrolujte, či súbor nie je používaný inou aplikáciou.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importujem prístupy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>prerušiť import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vyberte adresár s fotkami pre import prístupov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import prístupov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adresár &apos;%1&apos; neobsahuje žiadne zálohy prerušení!
(Názvy fotiek musia byť vo formáte &apos;RRRRMMDDHHMMSS-XXXXXXXX-Y-Z-.jpg&apos;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Všetky prístupy (%1) boli úspešne naimportované</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naiportovaných %1 z %2 prístupov.

Zoznam nenaimportovaných:
%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otvoriť súbor pre import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Textové súbory (*.log *.txt);;Všetky súbory (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import prerušení</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Súbor &apos;%1&apos; sa nepodarilo otvoriť!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Súbor &apos;%1&apos; neobsahuje žiadne prístupy!
(Data musia byť vo formáte &apos;RRRRMMDDHHMMSS-XXXXXXXX-Y-Z-&apos;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naiportovaných %1 z %2 prístupov.

Zobraziť zoznam nenaimportovaných?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nenaimportované záznamy:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>       Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Časový interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>prerušenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminál</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fotka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neuznať</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- všetci -</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormDochUzavierka</name>
    <message>
        <source>Tento modul nie je v tejto verzii programu Tarvo dostupný.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>       Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mesiac</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter mesiaca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filtrovať podľa zaradenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invertovať filtrer zaradenia (všetko okrem vybraného)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invertovať</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stav</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter podľa stavu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>všetko</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>len otvorené</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>len skontrolované</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>len schválené</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>len zamknuté</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>uzavreté (iné ako otvorené)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resetovať filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legenda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stav dochádzky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>otvorená</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>skontrolovaná</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>schválená</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zamknutá</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastaviť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>označiť ako skontrolované</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>uzavrieť dochádzku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>otvoriť dochádzku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vynulovať saldo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tlač dochádzkových listov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastavenia zobrazenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit rozdielu ( + / - )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>99:99</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>00:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HH:MM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ak je rozdiel viac ako nastavená hodnota (nadčas), alebo je záporná hodnota (absencia) viac ako nastavený limit, tak sa zvýrazní riadok fialovou farbou</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>export do PaM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tlač stravných jednotiek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>špeciálne zostavy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sumárny report MN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sumárny report mzdových nárokov za stredisko, alebo nadradenú skupinu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastavenia sumárneho reportu mzdových nárokov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sumár prerušení</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>evidencia dochádzky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>na tlačiarni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>do PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>do XLS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>limit nadčasov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tlačiť prerušenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tlačiť poznámku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spolu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zamestnanec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vytlačené</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neuzavreté dni / záporné saldo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neuzavreté dni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odporúčaná kontrola</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prekročený limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Označený riadok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>01 - Neprítomnosť zamestnancov po dňoch (XLS/XLSX)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>02 - Výkaz mzdových nárokov (XLS/XLSX) - za zamestnanca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>03 - Výkaz mzdových nárokov (XLS/XLSX) - za stredisko</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>04 - Denný report dochádzky (XLS/XLSX)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>05 - Denný report dochádzky 2 mes. (XLS/XLSX)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>06 - Ročný report odpracovaných hodín (XLS/XLSX)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>07 - Ročný report nadčasov (XLS/XLSX)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>08 - Mesačný report nadčasov (XLS/XLSX)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>09 - Denný report nadčasov (XLS/XLSX)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 - Denný report nadčasov (PDF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>11 - Mesačný report dochádzky (XLS/XLSX)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12 - Mesačný report KPČ (XLS/XLSX)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>13 - Export pre mzdy (XLS/XLSX)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>14 - Txt Sumár (TXT)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Na túto operáciu nemáte oprávnenie.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvo - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Označeným zamestnancom nie je možné vynulovať saldo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naozaj si prajete vynulovať saldo zamestnancovi %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naozaj si prajete vynulovať saldo %1 zamestnancom?

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naozaj si prajete vynulovať saldo %1 zamestnancom?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prepočítanie mesačných výsledkov zlyhalo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Táto funkcia nie je v tejto verzii dostupná.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sumár prerušení</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tlač</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interná chyba!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export do PaM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - zadajte názov súboru pre export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XLS (*.xls *.xlsx);;Všetky súbory (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neplatné meno súboru!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Načítanie údajov z databázy zlyhalo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export &apos;%1&apos; zlyhal! 
Skontrolujte, či súbor &apos;%2&apos; nie je používaný inou aplikáciou.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export &apos;%1&apos; prebehol úspešne, vyexportovaných záznamov: %2. 
 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvo - Export mesačného sumáru</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export mesačného sumáru prebehol úspešne. 
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zápis do súboru &quot;%1&quot; XLS zlyhal! 
Skontrolujte, či súbor nie je používaný inou aplikáciou.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportovať zostavu do súboru XLS/XLSX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vytlačiť zostavu do súboru</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF (*.pdf);;Všetky súbory (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pripravujem data pre tlačovú zostavu..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tlačová zostava nebola nájdená!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vytváram tlačovú zostavu..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zobrazujem tlačovú zostavu..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vytvorenie tlačovej zostavy zlyhalo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvo - Export stravných jednotiek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export stravných jednotiek prebehol úspešne. 
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vytlačiť zostavy do súboru</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vytváram tlačovú zostavu, čakajte prosím...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vytváram PDF (krok %1/2, strana %2), čakajte prosím...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vytváram tlačovú zostavu (krok %1/2, strana %2), čakajte prosím..
 Po dokončení sa zobrazí náhľad.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximálny počet zamestnancov pre vygenerovanie tlačovej zostavy je 1000, označte menej zamestnancov!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vytvorenie tlačovej zostavy pre viac ako 200 zamestnancov naraz môže trvať dlho a program Tarvo môže byť nestabilný pre nedostatok systémových zdrojov!


Naozaj chcete pokračovať?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zrušiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pripravujem data pre tlačovú zostavu (zamestnanec %1/%2) ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vytváranie tlačovej zostavy bolo prerušené</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vytváram PDF, čakajte prosím...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vytváram tlačovú zostavu, čakajte prosím na zobrazenie náhľadu...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vygenerovanie tlačovej zostavy zlyhalo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obdobie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mesačný sumár podľa prerušení</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spracoval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schválil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stravné jednotky za mesiac</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Počet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typ SJ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Podpis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evidencia dochádzky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deň mesiaca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Počet odprac. hodín</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Počet odprac. dní</source>
        <translation>Odprac. dni fondu</translation>
    </message>
    <message>
        <source>S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report do PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vytváram PDF súbory Denný report nadčasov.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prerušiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pripravujem data pre tlačovú zostavu...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pripravujem data pre tlačové zostavy...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vytváram tlačovú zostavu %1 ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vytvorenie tlačovej zostavy %1 zlyhalo! [loadReport]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report %1 bol vytvorený</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vybrané prerušenie sa nenachádza v mesačnom prehľade zamestnanca s ID %1. Nie je možné vytvoriť report.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vybrané prerušenie sa nenachádza v mesačnom prehľade zamestnancov s ID %1. Nie je možné vytvoriť reporty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zápis do súboru &quot;%1&quot; zlyhal! 
Skontrolujte, či súbor nie je používaný inou aplikáciou.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vytvorenie vybraných reportov prebehlo, počet súborov: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvo - Výkaz mzdových nárokov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vybrali ste viac zamestnancov (%1), čo znamená vytvorenie zošitu XLS s počtom hárkov %1. 


Naozaj chcete pokračovať?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pripravujem data pre Výkaz mzdových nárokov (zamestnanec %1/%2) ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vytváram súbor XLS, počet hárkov: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvo - Export evidencie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Niektorí zamestnanci nemajú určený žiadny fond, preto nebolo možné prepočítať údaje na dni. 
V takomto prípade sú hodnoty v dňoch nulové.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export evidencie prebehol úspešne. 
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvo - Sumárny report MN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XLSX (*.xls *.xlsx);;Všetky súbory (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tlač a export do PDF zatiaľ nie sú implementované. 
Zvoľte prosím export do XLS. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvo - Výkaz MN za stredisko</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvo  - Výkaz mzdových nárokov za stredisko</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie sú vytvorené žiadne strediská! 
Export nie je možné vytvoriť.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvo - Výkaz mzdových nárokov za stredisko</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nikto nebol označený! 
Označte prosím jedného alebo viacerích (Ctrl/Shift) pre export.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Súbor %1 bol vytvorený.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zápis do súboru &quot;%1&quot; XLS zlyhal! 
Skontrolujte, či súbor nie je používaný inou aplikáciou a skúste znovu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prepočet dochádzky s limitom nadčasov sa nepodaril, zostava nebola vytvorená!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vytvára sa %1 hárkov ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Označeným zamestnancom (%1 z %2) bude stav dochádzky zmenený na %3, naozaj si to prajete?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bez zmeny ostanú (%1):</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormFunds</name>
    <message>
        <source>Fondy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pridať fond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upraviť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prerušenie:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jednotka:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typ:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ročné nulovanie:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info o zostatku:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Aktivovaním tejto funkcie sa bude zobrazovať stav fondu ku koncu roka  pri vytvorení celodenného prerušenia, vytvorení žiadanky a v plánovaní dochádzky. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iba kladné stavy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Aktivovaním tejto funkcie sa nepovolí záporný stav fondu na konci roka - systém neumožní potvrdiť žiadanku, alebo zapísať prerušenie, ak by sa stav fondu dostal do záporných čísel.&lt;/p&gt;&lt;p&gt;V prípade, že už fond dosiahol záporné čísla, po aktivovaní tejto funkcie sa záporný stav fondu zvýrazní červenou farbou. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upozornenie: Pre každé prerušenie môže existovať len jeden fond!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fond sa nepodarilo pridať!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fond sa nepodarilo upraviť!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormGroups</name>
    <message>
        <source>zakázané</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>len kladný</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>všetko</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IFS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kód organizačnej jednotky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kód organizačnej jednotky pre napárovanie zamestnanca so skupinou pri importe z IFS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktívnych zamestnancov: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bez zmien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rovnaký pracovný čas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>každý deň iný</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fixný</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>skutočný</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>v dni keď bola začatá</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>v dni keď bola dokončená</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>skutočné rozdelenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bez obmedzenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nepočítať v prvej zmene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>počítať len v nočnej zmene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>celý deň</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1/2 dňa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 hodina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>prepadne (nulový)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>akceptovať len kladný</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>akceptovať kladný aj záporný</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>v dni keď bol časový úsek začatý</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>v dni keď bol časový úsek dokončený</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>preniesť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zrušiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>preplatiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>menší denný ako</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>prvých</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>v dni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>v týždni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktuálna skupina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priradenie človeka do skupiny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvo - vyradiť zamestnanca zo skupiny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naozaj si prajete vyradiť zamestnanca (%2) zo skupiny %1 ?

(nebude mať žiadnu skupinu priradenú)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naozaj si prajete vyradiť %2 zamestnancov zo skupiny %1 ?

(nebudú mať žiadnu skupinu priradenú)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odobratie človeka zo skupiny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pridať skupinu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upraviť skupinu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopírovať skupinu</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormHolidays</name>
    <message>
        <source>Sviatky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pridať sviatok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regióny..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spravovať regióny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dátum:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Názov:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medzinárodný názov:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voľný deň:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Región:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upraviť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upraviť sviatok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormInfo</name>
    <message>
        <source>QListWidget{background-color: transparent;}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>informácie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>podrobné návody</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spustiť klienta vzdialenej podpory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spustiť klienta vzdialenej podpory - aplikácia ktorá umožní pripojiť sa technikovi podpory a vyriešiť problém</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spustiť vzdialenú podporu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vytvoriť tiket (odoslať požiadavku)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Administrátorský účet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktuálne prihlásený administrátor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prihlasovacie meno:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meno a priezvisko:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatické prihlásenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmeniť údaje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmeniť heslo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odhlásiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informácie o programe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program na správu dochádzky, prístupov a stravy zamestnancov.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kliknutím na verziu sa otvorí internetová stránka s popisom zmien vo verziách</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verzie súčastí</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>background: transparent;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verzia TARVODB: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dátový adresár:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>API token:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skontrolovať aktualizácie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Návody na používanie dochádzkového systému</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Podrobné návody nájdete na stránke podpory: &lt;a href=&quot;https://podpora.zelvano.sk/navody&quot;&gt;podpora.zelvano.sk/navody&lt;/a&gt; (prihlásenie, zamestnanci, dochádzka, uzávierka mesiaca, nastavenia).&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zobraziť licencie tretích strán..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kliknutím zobrazíte priečinok &apos;%1&apos; v ktorom sú licencie tretích strán (viď. Licenčné podmienky - III. kapitola, odsek 2.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verzia: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kliknutím zobrazíte priečinok &apos;%1&apos; v ktorom sú dáda aplikácie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upraviť informácie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvo - kontrola aktualizácií</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vaša verzia Tarvo je aktuálna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktualizácie sa nepodarilo skontrolovať!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spustenie vzdialenej podpory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klienta vzdialenej podpory sa nepodarilo spustiť!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormLudia</name>
    <message>
        <source>ID</source>
        <comment>workbook header</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PamID</source>
        <comment>workbook header</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titul</source>
        <comment>workbook header</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meno</source>
        <comment>workbook header</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priezvisko</source>
        <comment>workbook header</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titul za</source>
        <comment>workbook header</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skupina</source>
        <comment>workbook header</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID karty</source>
        <comment>workbook header</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stredisko</source>
        <comment>workbook header</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zaradenie</source>
        <comment>workbook header</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typ PP</source>
        <comment>workbook header</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zam. Od</source>
        <comment>workbook header</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zam. Do</source>
        <comment>workbook header</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telefón</source>
        <comment>workbook header</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <comment>workbook header</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heslo</source>
        <comment>workbook header</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typ SJ</source>
        <comment>workbook header</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zamestnanci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>       Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hľadať: ID /priezvisko a meno/ skupina / karta / zaradenie / pamId&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID /priezvisko a meno/ skupina / karta / zaradenie / pamId</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktívni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zobraziť aktívnych zamestnancov (vrátane zamestnancov v mimoevidenčnom stave)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neaktívni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zobraziť neaktívnych zamestnancov (mimo zamestnanecký pomer - právny vzťah)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmazaní</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zobraziť zmazaných zamestnancov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Prvý riadok je ignorovaný (možný popis stĺpcov)&lt;/p&gt;&lt;p&gt;Položky v stĺpcoch sú v poradí:&lt;/p&gt;&lt;p&gt;PID, pamId, titiul, meno, priezvisko, titul2, skupina, ID karty, Stredisko, Zaradenie, Typ PP, Zam. od, Zam. do, Telefón, Email, Heslo&lt;/p&gt;&lt;p&gt;&lt;b&gt;Dátumy (Zam. od, Zam. do) musia byť textové bunky v tvare &quot;d. m. rrrr&quot;, bez úvodných núl.&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;počet zamestnancov: aktívnych ( z toho &lt;span style=&quot; color:#ff00ff;&quot;&gt;mimoevidenčný stav&lt;/span&gt;) | &lt;span style=&quot; color:#ff0000;&quot;&gt;neaktívnych&lt;/span&gt; / všetkých&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pridať zamestnanca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hlavné</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PaM ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skupina:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prac. pomer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zaradenie:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Domovské stredisko:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zamestnanecký pomer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mimoevidenčný stav:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Karta:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registrovať</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>telefón:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kalendár:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID kalendára (Lumera HR)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heslo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vygenerovať nové</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poslať heslo e-mailom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stravné formou:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QR kód zamestnanca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vytlačiť QR štítok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QR štítok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložiť QR kód do súboru</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Admin terminálu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Povolený prístup (prechod dverami)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upozorniť na chýbajúci záznam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Možný dodatočný zápis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poznámka:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priradenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strediská:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminály:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atribúty:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Administrátori:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tlač QR štítkov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vytlačiť QR štítky pre všetkých zobrazených zamestnancov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upraviť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoznam zamestnancov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QR kódy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stravovacej poukážky (stravný lístok - SL)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finančného príspevku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neurčito</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vytvorené %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naposledy upravené %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušenie karty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naozaj si prajete zrušiť kartu?
Táto operácia je nevratná!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pri rušení karty sa vyskytol problém!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>konvertovanie hesiel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pri konverzii hesiel sa vyskytol problém, nič nebolo skonvertované!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Konverzia hesiel nieje potrebná.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Konverzia hesiel je dokončená, skonvertovaných záznamov: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Súbor XLS pre export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Súbory Excel 97-2003 (*.xls *.xlsx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export zamestnancov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zlyhalo načítanie dát z databázy!

SQL chyba: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvo - Export Zamestnanci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export sa nepodarilo uložiť do súboru!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvo - Export zamestnancov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export zamestnancov zlyhal!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export prebehol úspešne. 
 Počet zapísaných záznamov: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvo - Import zamestnancov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Súbor XLS/XLSX pre import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Súbory Excel XLS(*.xls *.xlsx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XLS súbor pre import sa nepodarilo načítať!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import zamestnancov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importovaný súbor nemá správny formát. 
Nezhodný stĺpec: %1 (očakáva sa: %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID %1 sa v importnom súbore opakuje, import nebol vykonaný.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import existujúceho zamestnanca!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zamestnanec s ID: %1 v dochádzke už existuje, jeho údaje budú prepísané. 
V importnej tabuľke bude toto ID zvýraznené (žltou).

Ak nechcete prepísať údaje s existujúcim ID, zrušte import a upravte importný súbor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import existujúcich zamestnancov!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zamestnanci s ID: %1 v dochádzke už existujú, ich údaje budú prepísané. 
V importnej tabuľke budú tieto ID zvýraznené (žltou).

Ak nechcete prepísať údaje s existujúcim ID, zrušte import a upravte importný súbor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatické ID (%1): %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import prebehol úspešne. 
Počet importovaných zamestnancov: %1 

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import prebehol čiastočne. 
Počet importovaných záznamov: %1 z %2 načítaných 

%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import zamestnancov zlyhal! 
Počet načítaných záznamov: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>príchod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>odchod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG obrázky (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QR kód bol uložený do súboru %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QR kód sa nepodarilo uložiť!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vyberte umiestnenie pre export QR kódov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportujem QR kódy...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prerušiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export QR kódov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export dokončený, bolo vygenerovaných %1 QR kódov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export dokončený, bolo vygenerovaných %1 QR kódov, %2 sa nepodarilo uložiť.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tlačová zostava nebola nájdená!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nie je vybraný žiadny zamestnanec</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormOptions</name>
    <message>
        <source>Nastavenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastavenia databázy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dochádzkový server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporty do PaM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odosielanie e-mailov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jazyk rozhrania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English (EN)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slovenský (SK)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deutsch (DE)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formát času</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Čas zobraziť s presnosťou na:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minúty (HH:MM)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sekundy (HH:MM:SS)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Domovská stránka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktívne panely</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dni na riešenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Žiadanky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminály</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prístupy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prítomnosť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatické obnovovanie:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neobnovovať automaticky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>každých 5 sekúnd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>každých 10 sekúnd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>každých 30 sekúnd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>každú minútu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>každých 5 minút</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatické obnovovanie dní na riešenie:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>každých 15 minút</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignorovať dni na riešenie do:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>povoliť rozšírenú prítomnosť zamestnancov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detail dňa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graf zobraziť vycentrovaný na:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stred dňa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stred odrobenej zmeny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatický prepočet po zmene:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>okamžite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>15 sekúnd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 minúta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Povinná poznámka pri manuálnej úprave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit pre uznanie časového úseku:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testovacia / ostrá prevádzka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ostrá prevádzka od:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastaviť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastaviť začiatok ostrej prevádzky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uzávierka dochádzky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hromadné nulovanie záporného salda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V uzávierke povoliť hromadne vynulovať aj záporné saldo (inak len kladné)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kontinuálne uzatváranie (blokovanie dochádzky)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;V prípade že je táto funkcia aktivovaná,  dochádzka bude musieť byť uzatvorená kontinuálne - t.j. nebude môcť byť otvorený mesiac(e) medzi uzavretými.&lt;/p&gt;&lt;p&gt;Budú aplikované tieto pravidlá:&lt;/p&gt;&lt;ol&gt;&lt;li&gt;po uzavretí mesiaca sa skontrolujú staršie mesiace a ak existuje neuzavretý mesiac starší ako práve uzatváraný, dochádzka v tento mesiac(e) bude označená ako blokovaná (ikonou &lt;img src=&quot;:/images/blocked.png&quot;/&gt;) a nebude možné ju upravovať.&lt;/li&gt;&lt;li&gt;mesiace bude umožnené otvárať len postupne od najstarších &lt;/li&gt;&lt;/ol&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neumožniť uzavrieť dochádzku s:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>absenciou (záporným saldom)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neumožniť uzavrieť mesiac pri ktorom nebol splnený mesačný fond (záporná hodnota salda)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>prekročeným fondom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neumožniť uzavrieť mesiac pri ktorom (naplánovaný) mesačný fond  prekročil hodnotu referenčného mesačného fondu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>odporúčanou kontrolou</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neumožniť uzavrieť mesiac pri ktorom sú dni s odporúčanou kontrolou - oranžové</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tlačové zostavy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporty do XLS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Používať XLSX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Denné maximum podľa:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pevná pracovná doba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mesačný limit nadčasu:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>999:99</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V evidencii dochádzky zobraziť:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pohotovosť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KPČ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Konto pracovného času</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tlačová zostava &quot;limit nadčasov&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nezobrazovať pomocné prerušenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ak je toto nastavenie aktívne,  tak sa v mesačnom prehľade v stĺpci &apos;Prerušenia&apos; nebudú zobrazovať pomocné prerušenia (neuznané, zaokrúhlenie, penalizácia a posun)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zobrazovať len naplánované dni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dni kedy bola zmena určená automaticky odignoruje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Výkaz MN za stredisko</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veľkosť písma v bunkách</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dochádzková karta:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V hlavičke zobraziť stredisko namiesto názvu organizácie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Databázová prípojka pre Tarvo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Táto sekcia je určená pre IT odborníkov, neodporúčame robiť žiadne zmeny ak ste si nie istý čo to znamená!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP adresa, alebo doména počítača na ktorom je databáza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>99900</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Databázový používateľ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heslo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Názov databázy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schéma:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vyskúšať</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TARVODB (Database service for Tarvo)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obnoviť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zobraziť podrobnosti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>prebiehajúca aktualizácia databázy, alebo aktívny režim údržby servera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ak je príznak aktívny, Tarvo klientom nebude umožnené spustiť program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Virto (Tarvo Helper Service)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Povoliť automatickú aktualizáciu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zobrazovať priebeh aktualizácie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ovládať SSL proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pri štarte HTTP servera v Virto sa automaticky spustí SSl proxy (nginx) a pri zastavení Virto služby sa zastaví aj SSL Proxy (nginx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSL gateway for HTTP server in Virto (nginx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vygenerovať CSR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vygenerovať CSR (Certificate Signing Request) pre získanie certifikátu od certifikačnej autority (napr. digicert)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP port pre synchronizáciu:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>change port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTPS (SSL) port pre Tarvo Web:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>povoliť presmerovanie HTTP -&gt; HTTPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Povolí / zakáže presmerovanie požiadaviek z HTTP portu na HTTPS port pre Tarvo Web</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Záloha a obnova databázy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zálohy ukladať do:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vybrať umiestnenie záloh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Posledná manuálna záloha:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zálohovať</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatické zálohovanie (modul Backup)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dni:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Čas:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>99:99</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obmedzenie počtu záloh:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nemazať automaticky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>automaticky vymazať staršie ako</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mazať od najstaršej zálohy a udržiavať počet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Posledná automatická záloha:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Údržba databázy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mazať fotky z prístupov staršie ako:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dní</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Anonymizácia  je úprava osobných údajov do takej formy, aby ich nebolo možné priradiť dotknutej osobe, ktorej sa týkajú.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anonymizácia zamestnancov a administrátorov po</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dňoch od ukončenia pracovného pomeru, alebo zmazania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmazanie anonymov po</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dňoch od anonymizácie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportné mostíky:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Definované exporty:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Upozornenie: &lt;/span&gt;Exportné súbory vo formáte &lt;span style=&quot; font-weight:600;&quot;&gt;CSV &lt;/span&gt;&lt;span style=&quot; font-style:italic;&quot;&gt;(položky oddelené čiarkou alebo iným znakom)&lt;/span&gt; sa nesmú editovať v iných programoch &lt;span style=&quot; font-style:italic;&quot;&gt;(napr. MS Excel a pod.)&lt;/span&gt; , pretože tým dochádza k narušeniu štruktúry súboru. Program PaM potom môže takýto súbor importovať chybne.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pridať export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skopírovať</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vytvorí kópiu exportu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upraviť export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hlavná e-mailová adresa:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-maily odosielať cez:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>službu Mailing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMTP Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmena nastavenia sa prejaví do 15 min., resp. po reštartovaní Virto služby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odoslať testovací e-mail ..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastavenia servera pre odosielanie pošty (SMTP)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Používateľ:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typ pripojenia:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nezabezpečené</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zabezpečené (SSL)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zabezpečené (TLS)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metóda autentifikácie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Použit &quot;Reply To&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Aktivovaním tejto funkcie bude odosielateľ emailov poslaných cez SMTP server vždy hlavná emailová adresa a odosielateľ z databázy (viď. prehľady emailov) pôjde do kolonky &amp;quot;Reply To&amp;quot; (Odpoveď na) v odoslanom maili.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložiť nastavenia SMTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hlavná e-mailová adresa sa používa ako e-mail odosielateľa (napr. v potvrdzujúcich e-mailoch žiadaniek), keď nieje možné získať adresu inak (napr. z karty zamestnanca). V prípade že adresu nevyplníte, použije sa adresa </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(nezmenené)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvo - overenie databázovej prípojky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pripojenie k databáze je OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pripojenie je OK, ale databázová schéma neexistuje!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pripojenie k databáze zlyhalo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvo - uloženie nastavení</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port musí byť číslo od 0 do 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastavenia boli uložené
Zmena databázovej prípojky sa prejaví po reštarte Tarvo.

Reštartovať teraz?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zastavil: [%1] %2 %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSL Gateway (nginx) sa nepodarilo spustiť!

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> bolo zmenené, reštartovať SSL Gateway (nginx)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> bol zmenený, reštartovať SSL Gateway (nginx)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSL Gateway (nginx) odmietol novú konfiguráciu:

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port musí byť číslo od 1 do 65534.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nový HTTP port pre nginx</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zadajte nový port pre nezabezpečenú komunikáciu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastavenie nového portu zlyhalo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nový HTTPS port pre nginx</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zadajte nový port pre zabezpečenú komunikáciu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastavenie presmerovania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastavenie presmerovania zlyhalo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Privátny kľúč &apos;%1&apos; už existuje. Nahradiť ho novým kľúčom?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSR bol vygenerovaný a zapísanný do súboru &apos;%1&apos;, privátny kľúč bol zapísaný do súboru &apos;%2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSR sa nepodarilo vygenerovať!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zálohovať databázu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pred zmazaním testovacích dát sa odporúča vykonať zálohu databázy!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pred zmazaním testovacích dát sa odporúča vykonať zálohu databázy.
Prajete si vykonať zálohu?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmazanie testovacích dát</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mazanie testovacích dát môže trvať niekoľko minút, pričom program Tarvo môže prestať reagovať. Neukončujte program Tarvo počas procesu mazania testovacích dát, ale počkajte na oznámenie o ukončení mazania!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Začiatok ostrej prevádzky sa nepodarilo uložiť!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testovacie dáta boli zmazané, ostrá prevádzka je nastavená od %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmazanie testovacích dát zlyhalo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database service successfully installed on port %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database service not installed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy service successfully installed on port %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy service not installed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zálohovať do súboru</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SQL skripty (*.sql)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Záloha databázy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Záloha databázy bola uložená do súboru:

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zálohovanie databázy skončilo s chybou:

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obnoviť databázu zo zálohy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pred obnovením databázy zo zálohy sa dôrazne odporúča vykonať zálohu aktuálnej databázy.
Prajete si vykonať zálohu?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obnoviť databázu zo súboru</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naozaj si prajete obnoviť databázu zo súboru &apos;%1&apos;?

Aktuálna databáza bude zmazaná a bude nahradená údajmi zo súboru!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program &apos;%1&apos; sa nenašiel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Súbor &apos;%1&apos; sa nedá čítať.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Súbor &apos;%1&apos; je prázdny.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Databáza nie je pripojená.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obnova databázy zlyhala!

Chybová hláška:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Databázu sa nepodarilo pripraviť na obnovu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obnova databázy bola úspešná.

Po kliknutí na OK sa aplikácia Tarvo automaticky reštartuje a skontroluje stav databázy..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obnoviť databázu z poslednej zálohy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mám sa pokúsiť obnoviť databázu z poslednej zálohy &apos;%1&apos;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>záloh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastavenia SMTP servera boli uložené.

Zmeny sa prejavia do 1 min.
Reštartovaním Virto služby sa zmeny aplikujú okamžite.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastavenia SMTP servera sa nepodarilo uložiť do databázy!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zamestnanci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registrácia kariet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Režim kompatibility (CV Reader)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orezať kód karty na</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kód karty bude po načítaní z čítačky a konvertovaní do šestnáctkovej (hexa) sústavy orezaný na stanovený počet znakov. Hodnota 0 znamená, že orezávanie je vypnuté</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>znakov </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Orezanie zľava znamená, že bude odstránených toľko znakov kódu z ľavej strany, aby ostal stanovený počet znakov (&lt;span style=&quot; font-family:&apos;Courier New&apos;;&quot;&gt;napr. z 1E186FD pri počte znakov 6 spravi E186FD&lt;/span&gt;)&lt;/p&gt;&lt;p&gt;Orezanie zprava znamená, že bude odstránených toľko znakov kódu z pravej strany, aby ostal stanovený počet znakov (&lt;span style=&quot; font-family:&apos;Courier New&apos;;&quot;&gt;napr. z 1E186FD pri počte znakov 6 spravi 1E186F&lt;/span&gt;)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zľava</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sprava</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatické priradenie ku všetkým strediskám a terminálom (všetci všade)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktivácia tejto funkcie spôsobí, že noví zamestnanci budú automaticky priradení ku všetkým strediskám a všetkým terminálom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvo Web</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Povoliť prihlásenie bez hesla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Povoliť vytváranie žiadaniek do minulosti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generovanie QR kódov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automaticky určiť (preferovať kód karty)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z údajov o zamestnancovi (ID, meno, priezvisko, karta)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z údajov o zamestnancovi (ID, PamID) + príchod a odchod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Režim automatickej kontroly fotiek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bez kontroly (manuálna kontrola)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detekcia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dochádzka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>prepočítať dochádzku všetkým zamestnancom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> zmena nastavení sa prejaví len po prepočítaní dochádzky </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zobrazovať počet časových úsekov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V prípade že je táto možnosť povolená sa budú v stĺpci &quot;Prerušenia&quot; časové úseky zobrazovať vo formáte   [XXX HH:MM-Nx] namiesto [XXX HH:MM]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vytvoriť dni dopredu pre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upozornenie: nastavenie tejto hodnoty na viac mesiacov môže spôsobiť spomalenie prepočítavania dochádzky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>žiadny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[kalendárny mesiac]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Povoliť dodatočné spracovanie prerušení</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre určenie zmeny použiť pohyblivý čas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Označiť manuálne úpravy prístupov v mesačnom prehľade značkou &apos;M&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Po pridaní, alebo úprave prístupu bude celý deň označený  ako manuálne upravený  (&apos;M&apos;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V mesačnom prehľade nezobrazovať pomocné prerušenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skupina pre výpočet dochádzky podľa:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>základné priradenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plán priradenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mesačné saldo počítať na základe:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Mesačné saldo bude vypočítané na základe:&lt;/p&gt;&lt;ol&gt;&lt;li&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;plánovaného salda&lt;/span&gt; - celkové saldo bude súčet aktuálneho a plánovaného salda&lt;/li&gt;&lt;li&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;odpracovaného času&lt;/span&gt; - celkové saldo bude rozdiel celkového odpracovaného času a mesačného fondu &lt;/li&gt;&lt;li&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;odpracovaného času (referenčný mesačný fond)&lt;/span&gt; - celkové saldo bude rozdiel celkového odpracovaného času a referenčného mesačného fondu &lt;/li&gt;&lt;/ol&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plánovaného salda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>odpracovaného času</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>odpracovaného času (referenčný mesačný fond)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reálneho salda v posledný deň mesiaca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zobrazovať časový úsek obeda v stĺpci Prerušenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V stĺpci Prerušenia sa zobrazí namiesto dĺžky obednej prestávky časový úsek od - do (napr.  namiesto [O 00:30] bude  [O 11:30 - 12:00] )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vytvárať časové úseky obeda pri automatickom odpočítavaní prestávky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;V prípade že je táto funkcia aktivovaná a v skupine nastavené automatické odpočítavanie prestávky, vytvorí sa časový úsek (vypočítané prerušenie) pre prestávku (obed).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rozšírená správa nadčasov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zobraziť príplatkový čas v dňoch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Povoliť konto pracovného času (KPČ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zobraziť pohotovosť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zobraziť pohotovosť v mesačnom prehľade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Povoliť regióny pre sviatky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pripojenie k serveru z lokálnej siete LAN, alebo internetu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dochádzkový server (IP / host / doménové meno):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vonkajšia IP adresa servera (prípadne doménové meno, alebo hostname) dostupná vrámci LAN / WAN siete, alebo internetu&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vonkajšia IP adresa (prípadne doménové meno, alebo hostname) dostupná vrámci LAN / WAN siete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vonkajšia IP adresa (prípadne doménové meno, alebo hostname) dostupná vrámci LAN / WAN siete&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zadajte IP adresu / doménové meno dochádzkového servera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCP port (HTTP):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vonkajší port pre T-TARVO je potrebné nastaviť na rovnakú hodnotu ako je HTTP port pre synchronizáciu (SSL Proxy server), prípadne ako je port Virto služby.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vonkajší port (TCP)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvo používať v režime tenkého klienta (T-TARVO)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;T-TARVO (Tarvo v režime tenkého klienta) neprepočítava dochádzku priamo, &lt;br/&gt;ale posiela požiadavky na prepočet dochádzky serveru.&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Pre spustenie Tarvo v režime tenkého klienta je potrebné zadať aj adresu a port dochádzkového servera (počítač, kde beží Virto služba)&lt;/p&gt;&lt;p&gt;Zmena nastavenia sa prejaví pri ďalšom spustení Tarvo.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>API kľúč:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>API kľúč pre pripojenie tenkého klienta ku CLOUD-u</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Technický kontakt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kontakt na človeka, ktorý spravuje dochádzkový server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meno, e-mail, telefón, firma:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nový export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vyberte typ nového exportu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cesta na serveri, kde beží Virto služba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prepočítať dochádzku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmena nastavenia sa prejaví až po prepočítaní dochádzky, prajete si prepočítať dochádzku teraz?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nový HTTP port pre Virto službu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zadajte nový port pre HTTP komunikáciu s Virto službou</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> bol zmenený, reštartovať Virto?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastavenia sa nepodarilo uložiť!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastavenia exportu nebolo možné uložiť do databázy!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nebol nájdený ani jeden exportný plugin - nieje možné vytvoriť nový export!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plugin  &apos;%1&apos; nieje validný - nieje možné vytvoriť nový export!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastavenia exportu nebolo možné zmazať z databázy!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - kópia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skopírovať export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plugin  &apos;%1&apos; nebol nájdený - nieje možné urobiť kópiu exportu!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plugin  &apos;%1&apos; nebol nájdený - nieje možné upraviť export!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastavenia programu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>txt sumár</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastavenia odosielania e-mailov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odstrániť kľúč</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odstráni uložený API kľúč (zmena sa zapíše tlačidlom Uložiť)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(kľúč bude odstránený po uložení)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odstrániť heslo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odstráni uložené heslo (zmena sa zapíše tlačidlom Uložiť nastavenia SMTP)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(heslo bude odstránené po uložení)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormOverview</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>       Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter skupiny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zamestnanec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filtrovať podľa človeka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter - vybrať zamestnanca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Časový interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filtrovať podľa dátumu - od</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filtrovať podľa dátumu - do</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mesiac</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resetovať filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fondy - pohyby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saldo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormOverviewEmails</name>
    <message>
        <source>E-maily</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>       Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obnoviť data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legenda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>background: white; font-size: 8pt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telo e-mailu:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>background: transparent;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prílohy:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odoslať znova</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail sa znova nastaví pre odoslanie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vytvoriť testovací e-mail ..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prílohy (%1):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naozaj si prajete znova odoslať tento e-mail?
(bude zaradený do fronty na odoslanie)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail na obnovenie hesla sa znova neodosiela.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail sa nepodarilo opätovne zaradiť do fronty na odoslanie!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormOverviewFunds</name>
    <message>
        <source>Fondy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>       Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter fondu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resetovať filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pohyby fondov:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre zobrazenie stavov fondov vyberte zamestnanca vo filtri, alebo kliknite na riadok v zozname pohybov.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stav fondov na konci mesiaca:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>predošlý mesiac</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stav fondov je zobrazený vždy ku koncu vybratého mesiaca (zmena dňa vrámci toho istého mesiaca sa neprejaví na zobarených údajoch)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M / yyyy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nasledujúci mesiac</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prehľad fondov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stav fondov k 31.12.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tlač prehľadu fondov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>prehľad fondov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>export do XLS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pridať pohyb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pridať rovnaký pohyb viacerým zamestnancom naraz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hromadný zápis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ročné nulovanie fondov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vynulovať fondy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upraviť pohyb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stav fondov k 31.12.%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pohyb sa nepodarilo pridať 
(v stanovený dátum je dochádzka uzavretá)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pohyb sa nepodarilo pridať!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pohyb sa nepodarilo pridať 
(v stanovený dátum je dochádzka je uzavretá)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pohyb sa nepodarilo pridať niekoľkým zamestnancom (%1) 
 - v stanovený dátum je dochádzka uzavretá!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pohyb nebol upravený!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naozaj si prajete vynulovať fondy (ktoré majú povolené ročné nulovanie) všetkým zamestnancom?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nulovanie fondov dokončené - fondy boli vynulované u %1 zamestnancov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tlač stavu fondov za mesiac %1.
Rozsah vytlačených dát je možné ovplyvniť filtorm na skupinu, zamestnanca a fond.

Stĺpec &apos;Nárok&apos; ukazuje správnu hodnotu len v prípade, že bol nastavený nárok pridaním pohybu 1.1. daného roka!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prepočítať stavy fondov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zamestnanca %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>všetkých zamestnancov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fondu %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>všetkých fondov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prajete si prepočítať stavy  %1 od %2 pre %3?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stavy fondov boli prepočítané</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prepočítanie stavov fondov zlyhalo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tlač</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tlačová zostava nebola nájdená!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zamestnanec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jedn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prenos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nárok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stav</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zostatok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stav fondov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vytlačené</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stav na konci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zostatok k</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prenos z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nárok na</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vytlačiť zostavu do súboru</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XLS (*.xls);;Všetky súbory (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvo - Export stavu fondov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export stavu fondov prebehol úspešne. 
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zápis do súboru &quot;%1&quot; XLS zlyhal! 
Skontrolujte, či súbor nie je používaný inou aplikáciou.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pohyby boli pridané, ale v zozname pohybov ich nevidno:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pohyb bol pridaný, ale v zozname pohybov ho nevidno:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>deň %1 leží mimo obdobia %2 - %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zoznam ukazuje iba fond %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zoznam je filtrovaný podľa zamestnanca alebo skupiny.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormOverviewRequests</name>
    <message>
        <source>Žiadanky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>       Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filtrovať podľa stavu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- všetky -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nová</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Potvrdená</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zamietnutá</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stornovaná</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resetovať filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legenda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vytvoriť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upraviť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Potvrdiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zamietnuť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stornovať</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vytvorenie žiadanky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overenie záporného stavu fondu zlyhalo - žiadanka nebola vytvorená!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Žiadanka nemôže byť vytvorená - stav fondu nemôže byť záporný!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Úprava žiadanky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overenie záporného stavu fondu zlyhalo - žiadanka nebola upravená!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Žiadanka nemôže byť upravená - stav fondu nemôže byť záporný!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Žiadanka bola vytvorená</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vytvorenie žaidanky zlyhalo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Žiadanka nebola zmenená!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XLS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportovať žiadanky do súboru XLS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XLS (*.xls);;Všetky súbory (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report bol vytvorený. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zápis do súboru &quot;%1&quot; zlyhal! 
Skontrolujte, či súbor xls nie je používaný inou aplikáciou.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormPobocky</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pobočky</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormPrerusenia</name>
    <message>
        <source>Prerušenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RESET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vrátiť nastavenia základných prerušení do pôvodného stavu (výrobné nastavenia)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopírovať</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pridať prerušenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QScrollArea, QScrollArea &gt; QWidget &gt; QWidget { background: transparent; }</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Nastavené dodatočné spracovanie   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Na tomto prerušení je zadané dodatočné spracovanie pohotovosti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>background-color: #ffaa00;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Názov:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skratka:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Váha (poradie v zozname):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Štart:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farba:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celodenné prerušenie trvá:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatický príchod:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatický odchod:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zaokrúhlenie trvania:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit dĺžky za deň:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ak dĺžka časových úsekov (sumárne za deň) prekročí stanovený limit, deň bude označený na kontrolu.&lt;/p&gt;&lt;p&gt;Nulová hodnota znamená bez limitu.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atribúty:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ako práca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>počítať do pracovného času</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nárok na obed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nárok na stravné</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ignorovať nastavenie stravného v zmene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pokračuje cez víkend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nahrádza saldo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>flexibilný čas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>prítomný na pracovisku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Počas prerušenia je zamestnanec vedený ako prítomný na pracovisku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ignorovať v dochádzke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ignorovať prítomnosť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ak je atribút aktívny, tak toto prerušenie bude ignorované v zozname prítomných zamestnancov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>povolené v žiadankách</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>typ: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>prerušenie (zapísanie do dochádzky)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>informovanie o neprítomnosti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dĺžka: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>celý deň</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pol dňa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>časový rozsah (od HH:MM do HH:MM)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neuznať v pohyblivom čase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ak je atribút aktívny, tak bude neuznaný časový úsek prerušenia počas pohyblivej pracovnej doby (uzná sa iba v prípade pevnej pracovnej doby)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pokračuje v nasledujúcich dňoch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nepokračovať pri neskorom príchode do:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zamknuté</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminály:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>background: transparent;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upraviť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nepočítať automaticky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>do začiatku pracovnej doby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>do konca pracovnej doby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aby sedelo saldo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>podľa pracovného fondu (denný / referenčný)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>podľa pracovnej doby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>podľa denného fondu (ignorovať referenčný)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopírovať prerušenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upraviť prerušenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset základných prerušení</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naozaj si prajete vrátiť nastavenia základných prerušení do pôvodného stavu?

Táto operácia je nevratná!
Po vykonaní tejto operácie bude prepočítaná dochádzka všetkých zamestnancov.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Základné prerušenia boli vrátené do predvolených nastavení</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset prerušení do predvolených nastavení zlyhal!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormPresenceDetail</name>
    <message>
        <source>Prítomnosť zamestnancov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>       Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resetovať filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prítomnosť:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter skupiny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neprítomní</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prítomní</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zobraziť aj zamestnancov s ukončeným pracovným pomerom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zobraziť aj neaktívnych zamestnancov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skupiny:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tlačiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>na tlačiarni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>do PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XLS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- všetky -</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormReadPP</name>
    <message>
        <source>Dodatočné spracovanie prerušení</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pridať</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Názov:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Podmienky použitia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typ dňa:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Čas vypočítaného prerušenia je:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>od</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>do</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vykonať zmenu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uznať:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upraviť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Názov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>voľno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pracovný deň</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pevnú dĺžku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a pokračovať prerušením</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Čas %1 je:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormSections</name>
    <message>
        <source>Sekcie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poznámka / popis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pridať</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upraviť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmazať</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zatvoriť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sekciu sa nepodarilo zapísať do databázy!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmazať sekciu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naozaj si prajete zmazať sekciu &apos;%1&apos;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sekciu sa nepodarilo zmazať!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormSkupiny</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Počet aktívnych zamestnancov priradených do skupiny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastavenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pružný pracovný čas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nastavenie ovplyvňuje počítanie naplánovanej zmeny počas sviatku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nerovnomerne rozvrhnutý pracovný čas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ohraničený čas prestávky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Počet zmien:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatická evidencia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatické počítanie dochádzky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Región:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Región pre určenie sviatkov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voľné dni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Referenčný fond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>použiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hodín / pracovný deň</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>použiť pre výpočet celodenných prerušení</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Posun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>príchod:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>odchod:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Penalizácia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Penalizácia neskorého príchodu:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pokuta za nezapísanú prestávku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zaokrúhľovanie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>odpracovaný čas:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prestávka (obed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>započítať</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>čas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. prestávka - nárok vznikne po:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hod. - odpočítať</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stravné</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>počet hodín pre nárok na stravné:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stravných jednotiek:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Stravná jednotka môže byť poukážka (stravný lístok / gastro lístok), alebo finančný príspevok v závislosti od želania zamestnanca &lt;br/&gt;(typ stravného, ktorý bude exportovaný do PaM  sa nastavuje sa v karte zamestnanca). &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nepočítať cez víkend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>počet hodín pre nárok na ďalšie stravné:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vždy počítať cez voľné dni (víkendy, sviatky)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nadčas (saldo)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nulovať:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>denný</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>týždenný</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> mesačný</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kvartálny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ročný</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neuznať </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a zvyšok (rozdiel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neuznať väčší denný ako</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nočná práca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>započítať:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odpočítať prestávku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastavenie počítania nočnej zmeny:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Nastavenie &quot;&lt;span style=&quot; font-weight:600;&quot;&gt;bez obmedzenia&lt;/span&gt;&quot; bude počítať nočnú prácu v akejkoľvek zmene, ktorá bude odpracovaná v čase definovanom nastavením &quot;počítať od - do&quot;. &lt;/p&gt;&lt;p&gt;&quot;&lt;span style=&quot; font-weight:600;&quot;&gt;Nepočítať v prvej zmene&lt;/span&gt;&quot; zamedzí počítanie nočnej v Zmene 1 (štandardne rannej zmene). Ak sú v skupine nastavené ďalšie zmeny, nočná práca v nich bude započítaná rovnakým spôsobom, ako v nastavení &quot;bez obmedzenia&quot;. &lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;&quot;Počítať len v nočnej zmene&lt;/span&gt;&quot; bude rátať nočnú prácu len v zmene, ktorá najlepšie korešponduje s nastavených časom nočnej práce (&quot;počítať od - do&quot;).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>počítať od</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>do</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignorovať posun času</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>odpracovaný čas presunúť do nasledujúceho dňa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sviatok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sviatok cez týždeň započítať do pracovného fondu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sviatok cez týždeň ako pracovný deň</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>príplatok za odpracovaný sviatok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sviatok cez víkend započítať do pracovného fondu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sviatky bez náhrady mzdy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dovolenka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minimálne čerpanie:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>povoliť zvýšené čerpanie (napr. 1,5 dňa)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zvyšok (rozdiel):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odporúčaná kontrola</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rozdiel oproti dennému fondu je menej ako</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alebo viac ako</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neuznané je viac ako</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odpracovaný čas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Započítať</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Príplatkový čas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Počítanie príplatku - od</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odpočítať 1. prestávku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odpočítať 1. prestávku od príplatkového času</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odpočítať 2. prestávku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odpočítať 2. prestávku od príplatkového času</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KPČ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Konto Pracovného Času</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>povoliť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>po naplnení limitu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lumera HR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Číslo kalendára:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harmonogram:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priradení zamestnanci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Skupina pre výpočet dochádzky sa určuje podľa plánu priradenia! &lt;/p&gt;&lt;p&gt;Základné priradenie zamestnancov k skupine bude mať vplyv len v prípade:&lt;/p&gt;&lt;ol style=&quot;margin-top: 0px; margin-bottom: 0px; margin-left: 0px; margin-right: 0px; -qt-list-indent: 1;&quot;&gt;&lt;li style=&quot; margin-top:12px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;ak nieje pre zamestnanca vytvorený plán priradenia skupiny pre aktuálny mesiac&lt;/li&gt;&lt;li style=&quot; margin-top:0px; margin-bottom:12px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;po zmene nastavenia &quot;Skupina pre výpočet dochádzky podľa&quot; na &quot;základné priradenie&quot;.&lt;/li&gt;&lt;/ol&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>       Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pobočka:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- všetky -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter: ID / Meno / Skupina / pamId</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nepriradení:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter: ID / Meno  / pamId</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priradení:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pridať skupinu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skopírovať</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vytvorí kópiu skupiny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upraviť</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormTZAssign</name>
    <message>
        <source>Priradenie časových zón</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>       Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>časová zóna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zóna:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter časovej zóny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zamestnanec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zamestnanec:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filtrovať podľa človeka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter - vybrať zamestnanca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminál</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminál:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter terminálu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resetovať filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Karta zamestnanca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pridať</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odstrániť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>áno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- všetky -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odstrániť záznamy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naozaj si prajete odstrániť označené záznamy (%1)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Záznamy sa nepodarilo odstrániť z databázy!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bolo zmazaných %1 / %2 záznamov!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- všetci -</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormTerms</name>
    <message>
        <source>Terminály</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Názov terminálu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID terminálu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>naposledy online:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zamestnancov:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Záznamov dnes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otvorenie dverí:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Technické informácie&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAC adresa:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP adresa:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typ:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verzia SW:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronizovať</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vynúti synchronizáciu všetkých položiek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plná synchronizácia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Položiek pre synchronizáciu:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvo Web:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odkaz na Tarvo Web - kliknutím otvoríte Tarvo WEB v internetovom prehliadači</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priradení zamestnanci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nepriradení:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priradení:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter: ID / Meno / pamId</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priradiť všetko</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priradiť označené</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušiť označené</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušiť všetko</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priradené prerušenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nepriradené:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priradené:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legenda:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legenda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farebné skupiny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>       Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Správa farebných skupín</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paleta farieb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priradených zamestnancov môžete rozdeliť do farebných skupín</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upraviť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminál sa nebude zobrazovať v zozname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmazať</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- všetky -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pamId</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Záznam pre terminál sa nepodarilo zapísať.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priradenie zamestnanca k terminálu zlyhalo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmazanie zamestnanca z terminálu zlyhalo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priradenie prerušenia k terminálu zlyhalo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmazanie prerušení z terminálu zlyhalo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priradenie zamestnancov k terminálu zlyhalo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmazanie zamestnancov z terminálu zlyhalo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priradenie prerušení k terminálu zlyhalo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmazať terminál</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naozaj si prajete odstrániť terminál zo zoznamu?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chyba pri mazaní</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmeniť farebnú skupinu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naozaj si prajete zmeniť farebnú skupinu označeným zamestnancom (%1) ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pri zmene farebnej skupiny sa vyskytol problém!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Technické informácie</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormTimezones</name>
    <message>
        <source>Časové zóny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pridať</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upraviť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Názov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Čas:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dni:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktívna:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Časovú zónu sa nepodarilo zapísať do databázy!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Časovú zónu sa nepodarilo pridať do databázy!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FreeAndUsedIntersModel</name>
    <message>
        <source>povolené v žiadankach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prerušenie</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FundsModel</name>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prerušenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jednotka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ročné nulovanie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iba kladné</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informovať o zostatku fondu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nedovoliť záporné stavy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sekundy (KPČ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hodiny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inkrementálny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dekrementálny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>áno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nie</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FundsMoveModel</name>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zamestnanec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deň</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jednotka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hodnota</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vypočítaný</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>manuálny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ročné nulovanie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>korekcia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sekunda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hodina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>deň</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FundsMoveWriter</name>
    <message>
        <source>Fondy nie sú dostupné!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deň je uzamknutý, pohyb fondu nie je možné pridať!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pohyb fondu sa nepodarilo uložiť!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pohyb fondu nie je možné upraviť!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deň je uzamknutý, pohyb fondu nie je možné upraviť!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FundsStatusModel</name>
    <message>
        <source>Fond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hodnota</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jednotka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sekundy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hodiny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dni</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FundsStatusPrintModel</name>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priezvisko</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jednotka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hodnota</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sekundy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hodiny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dni</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GroupColorsPeopleModel</name>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GroupsPlanModel</name>
    <message>
        <source>Od</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HolidaysModel</name>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dátum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voľný deň</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Región</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Názov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medzinárodný názov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>áno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nie</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InterSumModel</name>
    <message>
        <source>Prerušenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celkový čas</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InterruptPicker</name>
    <message>
        <source>Skratka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Názov</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IntersModel</name>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Názov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skratka</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IntersRepository</name>
    <message>
        <source>Predvolené prerušenia krajiny „%1“ nie sú k dispozícii.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Niektoré základné prerušenia sa nepodarilo obnoviť.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skratku %1 už používa iné prerušenie. Zmeňte ju a opakujte reset.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nepodarilo sa zapísať zmeny pre terminály.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MPT_004_ConvertSettingsOfPamExports</name>
    <message>
        <source> - automatický import %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MasterGroupsModel</name>
    <message>
        <source>- žiadna -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Názov</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OvertimeOrder</name>
    <message>
        <source>- vyberte -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meno a Priezvisko</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schválené nadčasy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Príkaz zamestnávateľa na prácu nadčas v zmysle §97 ZP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schvaľovateľ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vytlačené</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strana</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OverviewWorkbooks</name>
    <message>
        <source>Tarvo - Export stavu fondov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stav fondov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skupina:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prenos z:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nárok na:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stav na konci:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zostatok k:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zamestnanec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jedn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prenos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nárok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stav</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zostatok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planovanie doch.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PamExportRun</name>
    <message>
        <source>Export do PaM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nenašiel sa ani jeden exportný plugin, export nemôže pokračovať!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export nemôže pokračovať - nenašiel sa ani jeden aktívny export!

Skontrolujte definované exporty v nastaveniach (Nastavenia -&gt; Exporty do PaM)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plugin  &apos;%1&apos; nieje validný - nieje možné vykonať export!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export do PaM &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vykonanie exportu zlyhalo!
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nič nebolo vyexportované!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export bol úspešne dokončený.
Vyexportovaných bolo %1 záznamov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (zamestnancov: %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> do súboru &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PamSettingsModel</name>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktívny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typ exportu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Názov</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PeopleImporter</name>
    <message>
        <source>skupina %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stredisko %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zaradenie %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PeopleRepository</name>
    <message>
        <source>&lt;anonym&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PeopleSqlModel</name>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PaM ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typ PP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Karta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zaradenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neurčito</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PeopleTypes</name>
    <message>
        <source>zamestnanec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brigádnik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>agentúrny zamestnanec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dohodár</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dohoda o brigádnickej práci študenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dohoda o pracovnej činnosti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dohoda o vykonaní práce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SZČO</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PeopleWorkbook</name>
    <message>
        <source>ID,PamID,Titul,Meno,Priezvisko,Titul za,Skupina,ID karty,Stredisko,Zaradenie,Typ PP,Zam. Od,Zam. Do,Telefón,Email,Heslo,Typ SJ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neurčito</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>číslo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typ PP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neplatný dátum</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PeopleWorkbook::ImportResult</name>
    <message>
        <source>Dátum &quot;Zam. od&quot; na riadku: %1 nie je vyplnený alebo je neplatný. Použil sa aktuálny dátum.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlanModel</name>
    <message>
        <source>Nedodržaný odpočinok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nedodržaná prestávka medzi zmenami</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ž</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>voľný deň</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sviatok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nenaplánovaný deň</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neukončený deň</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neprepočítaný deň</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mimo pracovný pomer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chyba v plánovaní</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mimoevidenčný stav</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sekundy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hodiny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zostatok fondu %1 k %2 [%3]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zamestnanec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stredisko</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sekcie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Povolené sekcie na základe priradených atribútov k zamestnancovi a priradených atribútov k sekciám na stredisku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typ PP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typ pracovného pomeru</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R. fond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Referenčný fond (referenčný denný fond definovaný v skupine vynásobený počtom dní pre plánovanie)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Súčet denných fondov v mesiaci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plán</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Súčet plánovaných denných fondov v mesiaci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rozdiel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rozdiel plánu a fondu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Referenčný fond: &lt;b&gt;%1&lt;/b&gt;&lt;br /&gt;Pracovných dní: &lt;b&gt;%2&lt;/b&gt;&lt;br /&gt;Sviatkov: &lt;b&gt;%3&lt;/b&gt;&lt;br /&gt;Dní pre plánovanie: &lt;b&gt;%4&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pracovných dní: &lt;b&gt;%1&lt;/b&gt;&lt;br /&gt;Sviatkov: &lt;b&gt;%2&lt;/b&gt;&lt;br /&gt;Dní pre plánovanie: &lt;b&gt;%3&lt;/b&gt; </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naplánovaných pracovných dní: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;[%1] %2&lt;/b&gt;&lt;br /&gt;Stredisko: &lt;b&gt;%3&lt;/b&gt;&lt;br /&gt;Skupina: &lt;b&gt;%4&lt;/b&gt;&lt;br /&gt;Referenčný fond: &lt;b&gt;%5&lt;/b&gt;&lt;br /&gt;Fond: &lt;b&gt;%6&lt;/b&gt;&lt;br /&gt;Plán: &lt;b&gt;%7&lt;/b&gt;&lt;br /&gt;Rozdiel: &lt;b&gt;%8&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlanSumsModel</name>
    <message>
        <source>Denný fond spolu:  </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PresentPeopleModel</name>
    <message>
        <source>Zamestnanec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odchod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Príchod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>príchod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>odchod</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintPresence</name>
    <message>
        <source>Vytlačiť zostavu do súboru</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF (*.pdf);;Všetky súbory (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tlač</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tlačová zostava nebola nájdená!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zápis do súboru &quot;%1&quot; zlyhal!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neprítomní zamestnanci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prítomní zamestnanci na pracovisku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zamestnanec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odchod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Príchod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nadriadený</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportovať prítomnosť do súboru</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XLS (*.xls *.xlsx);;Všetky súbory (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvo - Export prítomnosti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export prítomnosti do XLS prebehol úspešne. 
 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zápis do súboru &quot;%1&quot; zlyhal! 
Skontrolujte, či súbor nie je používaný inou aplikáciou.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvo export prítomnosti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>bez plánu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neuznané</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zaokrúhlenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>penalizácia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>posun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>???</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ž</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vypočítaného prerušenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>prístupu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fixný čas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pevná dĺžka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Čas začiatku, aj konca vypočítaného prerušenia môže byť v tolerancii +- 1 hod.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pravidlo sa aktivuje pri prístupe typu odchod v nastavenom časovom intervale od-do</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skupina %1 v databáze neexistuje.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RegionModel</name>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Názov</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RequestCloser</name>
    <message>
        <source>%1 žiadanku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Žiadanku nieje možné %1 - neplatný záznam!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Žiadanku nieje možné %1 - už je uzavretá!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naozaj si prajete %1 žiadanku?

Táto operácia je nevratná!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Žiadanku nieje možné %1 bez vyjadrenia!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Potvrdenie žiadanky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overenie záporného stavu fondu zlyhalo - žiadanka nebola potvrdená!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Žiadanka nemôže byť potvrdená  - stav fondu nemôže byť záporný!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Žiadanku sa nepodarilo %1!
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Žiadanka bola %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RequestsModel</name>
    <message>
        <source>nová</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>potvrdená</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zamietnutá</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stornovaná</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>prerušenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>celý deň</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pol dňa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>časový úsek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nová</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Potvrdená</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zamietnutá</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stornovaná</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zamestnanec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prerušenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Od</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stav</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vytvorené</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poznámka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uzavrel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uzavreté</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vyjadrenie</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RequestsRepository</name>
    <message>
        <source>Žiadanku nieje možné dodatočne stornovať, ak už prebieha, alebo prebehla v minulosti.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zlyhal zápis do databázy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Žiadanka je už uzavretá</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zlyhalo overenie zápisu do databázy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dochádzka v časovom rozsahu žiadanky je uzavretá</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vytvorená</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>upravená</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>potvrdená</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zamietnutá</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stornovaná</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V dochádzkovom systéme bola %1 žiadanka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dobrý deň,
Žiadanka bola %1 administrátorom %2
Zamestnanec: %3<byte value="xd"/>
Prerušenie: %4
Dátum: %5 - %6
Poznámka:
%7

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vyjadrenie:
%1

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detail žiadanky: %1<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dobrý deň,<byte value="xd"/>
v dochádzkovom systéme bola %1 nasledujúca žiadanka:<byte value="xd"/>
Zamestnanec: %2<byte value="xd"/>
Prerušenie: %3<byte value="xd"/>
Dátum: %4 - %5<byte value="xd"/>
Poznámka:<byte value="xd"/>
%6<byte value="xd"/>
<byte value="xd"/>
Detail žiadanky: %7</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RptEngine</name>
    <message>
        <source>Save as PDF</source>
        <translation>Uložiť ako PDF</translation>
    </message>
    <message>
        <source>Save as HTML</source>
        <translation>Uložiť ako HTML</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Uložiť súbor</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Súbory PDF (*.pdf)</translation>
    </message>
    <message>
        <source>HTML Files (*.html)</source>
        <translation>Súbory HTML (*.html)</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written.</source>
        <translation>Súbor &quot;%1&quot; sa nepodarilo zapísať.</translation>
    </message>
    <message>
        <source>The file has been saved:
%1</source>
        <translation>Súbor bol uložený:
%1</translation>
    </message>
</context>
<context>
    <name>SecBranchModel</name>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sekcia</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SectionsModel</name>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sekcia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farba</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SectionsPlanModel</name>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sekcia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farba</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShiftsModel</name>
    <message>
        <source>Pondelok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Utorok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Streda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Štvrtok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piatok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sobota</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nedeľa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmena</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deň</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deň / zmena</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>denný fond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pohyblivý príchod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pevný príchod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pevný odchod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pohyblivý odchod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dĺžka prestávky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prestávka od</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prestávka do</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatický odpočet po [hod]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Počítať stravné</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bez zmien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmena %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Áno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatický odpočet prestávky po odpracovaní stanoveného počtu hodín</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>toggle</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SplashScreenWidget</name>
    <message>
        <source>Tarvo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QFrame#splash { border: 1px solid rgb(73,73,73); background-color: rgb(235,235,235); }</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QProgressBar { background-color: rgb(180,180,180); border: none; }
QProgressBar::chunk { background-color: rgb(87,204,51); }</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QProgressBar { background-color: rgb(180,180,180); border: none; }
QProgressBar::chunk { background-color: rgb(0,150,211); }</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatementSheet</name>
    <message>
        <source>Výkaz mzdových nárokov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>za mesiac:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pracovisko:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priezvisko:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meno:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titul:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Funkcia:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Týždenný fond pracovnej doby:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Norma hodín v mesiaci:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Osobné číslo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mzdové zvýhod nenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sťažený výkon práce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nočná práca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>práca nadčas - aktívna časť pracovnej pohotovosti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neaktívna časť pracovnej pohotovosti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dátum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>príchod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>odchod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>počet hodín</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>prevod z min. mesiaca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Druh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hodiny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>čiastka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celkom:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prevod do nasl. mes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>druh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>od</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>do</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Podpis pracovníka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Podpis vedúceho pracovníka</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StyleSheetEditor</name>
    <message>
        <source>Style Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SumInterrupts</name>
    <message>
        <source>Odprac. čas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvo - Mesačný sumár podľa prerušení</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skratky: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SumRepMN</name>
    <message>
        <source>Pripravujem data pre Výkaz mzdových nárokov (zamestnanec %1/%2) ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stredisko</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nadradenú skupinu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stredisko:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nadradená skupina:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvo - Sumárny report MN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Výkaz mzdových nárokov za %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>za mesiac:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Os. číslo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zamestnanec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celkom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Práca v noci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odpr. celkom %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saldo preplatené / zrušené</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preplatené do miezd %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stravné lístky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pripravujem data pre Výkaz mzdových nárokov (zamestnanec %1/%2 ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Súčet za %1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvo - Prehľad čas. a mzd. zložiek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prehľad časových a mzdových zložiek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Práca soboty %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Práca nedele %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nadčas %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Príplatok za sviatok %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Náhrada za sviatok %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odpr. sviatky %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pripravujem data pre Prehľad časových a mzdových zložiek (zamestnanec %1/%2 ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vytváram súbor XLS</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SyncFlagsModel</name>
    <message>
        <source>prerušenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zamestnanci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>saldá</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>prítomnosť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fondy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>žiadanky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>časové zóny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sviatky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>farebné skupiny</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TarvoGlobals</name>
    <message>
        <source>dochádzka je zablokovaná voči úpravám z dôvodu uzavretia dochádzky v nasledujúcich mesiacoch</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TarvoHelper</name>
    <message>
        <source>Zmena %1 [%5 [%2 - %3] %6]  %4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TarvoWindow</name>
    <message>
        <source>Domov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mesačný prehľad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plánovanie zmien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Záznamy priechodov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uzávierka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Časové zóny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priradenie časových zón</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prehľady</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zamestnanci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Administrátori</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prerušenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skupiny a zmeny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminály</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pobočky (staré)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sviatky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fondy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pobočky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastavenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Podpora a informácie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Režim prevádzky programu Tarvo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktuálne prihlásený používateľ (administrátor)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ukončiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Predvolený vzhľad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vzhľad Tarvo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tmavooranžový vzhľad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slovensky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zobraziť/skryť menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Systém</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dochádzka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prístupový systém</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoznamy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pomoc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overujem konfiguráciu..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Databázový driver sa nepodarilo nainicializovať, skontrolujte inštaláciu programu!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pripojenie k datábáze TARVODB (server : databáza)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prebieha aktualizácia databázy, alebo je zapnutý režim údržby servera - program bude ukončený!

Chvíľu počkajte a potom spustiťe Tarvo znova.
Ak tento stav pretrváva dlhší čas, kontaktujte správcu dochádzkového servera%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prihlásenie nebolo úspešné - program sa ukončí!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prihlásenie úspešné, prihlásený: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>núdzový režim!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spustenie vzdialenej podpory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klienta vzdialenej podpory sa nepodarilo spustiť!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pripájam sa k databáze, čakajte..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nepodarilo sa pripojiť k databáze, SQL chyba: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pripojenie k databáze prebehlo úspešne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nepodarilo sa pripojiť k databáze (host: %1, port: %3)!
Problém: 
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nepodarilo sa pripojiť k databáze - bol dosiahnutý maximálny limit spojení k serveru!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nepodarilo sa pripojiť k databáze!
Popis problému: 
%1!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pokúsiť sa o pripojenie znova?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Databáza je zastaralá - nie je možné spustiť Tarvo v. %1 nad databázou v. %2!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Databáza je nekonzistentná!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Databáza je zastaralá (potrebná verzia databázy %1)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Databáza nie je konzistentná!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nepodarilo sa overiť časovú zónu!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Čas na vašom počítači sa príliš líši od času na serveri!&lt;br /&gt;
Skontrolujte nastavenia času (časová zóna musí byť rovnaká)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Databáza je určená k novšej verzii programu Tarvo (%1)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Nie je zaručená správna funkčnosť Tarvo a preto je odporúčané program ukončiť!&lt;/b&gt;&lt;br /&gt;&lt;br /&gt;&lt;b&gt;Ukončiť program Tarvo?&lt;/b&gt;&lt;ul&gt;&lt;li&gt;Stlačením &quot;Áno&quot; sa program zatvorí&lt;/li&gt;&lt;li&gt;Stlačením &quot;Nie&quot; sa spustí v núdzovom režime&lt;/li&gt;&lt;/ul&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvo - problém s databázou</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vytváram databázovú schému..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Databázové migrácie sa nepodarilo aplikovať!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Databázové migrácie (%1) boli aplikované</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aplikujem databázové migrácie (%1)..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spúšťa sa inicializácia služieb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Na zobrazenie tohto modulu nemáte dostatočné oprávnenia!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kalvet plugin sa nepodarilo načítať - funkcionalita spojená s výpočtom dochádzky a fondami nebude dostupná!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prepočítavam dochádzku, prosím čakajte...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prepočítavam dochádzku, prosím čakajte... (zamestnancov:  %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prepočítavam dochádzku (%1/%2), prosím čakajte...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dochádzka bola prepočítaná</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dochádzku sa nepodarilo prepočítať - čas na pripojenie k dochádzkovému serveru vypršal!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dochádzku sa nepodarilo prepočítať - pri komunikácii s dochádzkovým serverom došlo k chybe (%1)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stav služby Virto: nezámy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stav služby Virto: manuálne zastavená od %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stav služby Virto: neaktívna (posledná aktivita %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stav služby Virto: aktívna (posledná aktivita %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spojenie s databázou bolo úspešne obnovené</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chyba spojenia s databázovým serverom [%1]: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spojenie s databázovým serverom bolo stratené!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvo - spojenie s databázou stratené</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spojenie s databázou bolo stratené, mám sa pokúsiť obnoviť spojenie?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obnovujem spojenie s databázou..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spojenie s databázou sa nepodarilo obnoviť!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spojenie s databázou sa nepodarilo obnoviť!

Mám sa znova pokúsiť obnoviť spojenie?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvo - ovládač databázy zlyhal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Data nemôžu byť zobrazené, pretože zlyhal ovládač databázy - tento problém sa dá vyriešiť pravdepodobne len preinštalovaním programu Tarvo!&lt;/p&gt;&lt;p&gt;&lt;b&gt;Ukončit Tarvo?&lt;/b&gt;&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neočakávaná chyba pripojenia k databázovému serveru - aplikácia Tarvo bude ukončená!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kontrolujem dostupnosť aktualizácií..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dostupné aktualizácie sa nepodarilo skontrolovať!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Našli sa dostupné aktualizácie (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Používate aktuálnu verziu programu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvo - aktualizácia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktualizáciu sa nepodarilo spustiť!

Je možné, že bola aplikácia spustená s menšimi, ako administrátorskými právami. Spustite Tarvo znovu s administrátorskými právami a pokus o aktualizáciu zopakujte.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Je dostupná novšia verzia:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sú dostupné novšie verzie:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Prajete si spustiť aktualizáciu?&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvo - dostupná aktualizácia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvo - dostupné aktualizácie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stravovanie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stravovací systém</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nové sviatky pre import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V databáze Tarvo sa nachádzajú sviatky do %1, je možné naimportovať sviatky na ďalšie obdobie.

Spustiť import sviatkov (%2)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import sviatkov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import sviatkov zlyhal!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Všetky sviatky boli naimportované</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bolo naimportovaných %1 z %2 sviatkov!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Po kliknutí na tlačidlo &apos;Odoslať&apos; sa dochádzkové data zamestnanca %1 za mesiac %2 odošlú na kontrolu technickej podpore.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Po kliknutí na tlačidlo &apos;Odoslať&apos; sa odošle hlásenie o probléme pracovníkom technickej podpory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Technická podpora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O programe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O programe Tarvo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program na spracovanie dochádzky zamestnancov.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verzia: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Migrácia: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spúšťa sa migrácia dát zo staršej verzie Tarvo (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inicializácia služieb: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aktívnych zamestnancov v evidencii</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pracovných skupín</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>účtov s prístupom do programu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neznámy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zastavená</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neaktívna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aktívna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Služba Virto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prepočet dochádzky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zapnutý</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vypnutý</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>každých %1 s na pozadí</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>výpočtový modul nie je načítaný</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Databáza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, schéma %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dobrý deň, %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TerminalDelegate</name>
    <message>
        <source>ID terminálu:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zamestnancov:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naposledy online:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP adresa:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TermsOnlineModel</name>
    <message>
        <source>nikdy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextHelpers</name>
    <message>
        <source>P V</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimeHelpers</name>
    <message>
        <source>minúta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 minút</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>15 minút</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30 minút</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hodina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bez zaokrúhľovania</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimezoneAssignModel</name>
    <message>
        <source>Časová zóna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zamestnanec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prístup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zamestnanec má / nemá povolený prístup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminál</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>áno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nie</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimezoneModel</name>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Názov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Od</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>áno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nie</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TreeGroupsModel</name>
    <message>
        <source>- žiadna -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nadradená skupina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>skupina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UiServices</name>
    <message>
        <source>Súbor bol uložený:
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UnavailablePanel</name>
    <message>
        <source>Tento modul nie je v tejto verzii programu Tarvo dostupný.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vouchers</name>
    <message>
        <source>SL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>príspevok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvo - Export stravných lístkov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stravné jednotky za mesiac: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zamestnancov </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SJ </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WageClaimsByBranch</name>
    <message>
        <source>%1 - Výkaz MN za stredisko</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Výkaz mzdových nárokov za stredisko</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>za mesiac:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stredisko:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Os. číslo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zamestnanec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celkom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odpr. celkom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odpr. sviatky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Práca v noci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stravné lístky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poznámky - podpis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pripravujem data pre Výkaz mzdových nárokov (zamestnanec %1/%2 | hárok %3/%4) ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Súčet za stredisko:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - Prehľad čas. a mzd. zložiek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prehľad časových a mzdových zložiek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Práca soboty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Práca nedele</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nadčas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Náhrada za sviatok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vytváram súbor XLS</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WizardUpdate</name>
    <message>
        <source>Zoznam aktualizácií sa nepodarilo získať: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktualizácia &apos;%1&apos; nemá platnú adresu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktualizácia &apos;%1&apos; nemá v zozname kontrolný súčet, nebude použitá.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Databáza je aktuálna, nie je potrebná žiadna aktualizácia.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dočasný priečinok sa nepodarilo vytvoriť: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktualizáciu &apos;%1&apos; sa nepodarilo stiahnuť.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktualizáciu &apos;%1&apos; sa nepodarilo stiahnuť (chyba %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Službu %1 sa nepodarilo zastaviť: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pripojenia k databáze sa nepodarilo overiť: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K databáze sú pripojené ďalšie programy (%1). Ukončite všetky inštancie programu Tarvo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zálohovanie databázy zlyhalo: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktualizácia databázy zlyhala: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Databáza bola aktualizovaná.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Službu %1 sa nepodarilo spustiť: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Záloha databázy je uložená v súbore: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
