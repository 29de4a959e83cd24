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
    <message>
        <source>meno</source>
        <translation>name</translation>
    </message>
    <message>
        <source>názov skupiny</source>
        <translation>group name</translation>
    </message>
    <message>
        <source>názov prerušenia</source>
        <translation>interruption name</translation>
    </message>
</context>
<context>
    <name>PamExport</name>
    <message>
        <source>Zamestnanci s neuzavretými dňami, alebo mimo prac. pomer neboli exportovaní! 
Počet zamestnancov vynechaných z exportu = %1
(ID: </source>
        <translation>Employees with days not closed, or outside their employment, were not exported! 
Number of employees left out of the export = %1
(ID: </translation>
    </message>
    <message>
        <source>Výstupný súbor sa nepodarilo otvoriť pre zápis! 
Uistite sa, či nie je otvorený v inom programe.</source>
        <translation>The output file could not be opened for writing! 
Make sure it is not open in another program.</translation>
    </message>
    <message>
        <source>Výstupný súbor &apos;%1&apos; sa nepodarilo zapísať (%2)! 
Uistite sa, či nie je otvorený v inom programe.</source>
        <translation>The output file &apos;%1&apos; could not be written (%2)! 
Make sure it is not open in another program.</translation>
    </message>
    <message>
        <source>Priečinok pre export nie je nastavený!</source>
        <translation>No export folder is set!</translation>
    </message>
    <message>
        <source>Priečinok pre export &apos;%1&apos; nie je úplná cesta!</source>
        <translation>The export folder &apos;%1&apos; is not a full path!</translation>
    </message>
    <message>
        <source>Priečinok pre export &apos;%1&apos; neexistuje!</source>
        <translation>The export folder &apos;%1&apos; does not exist!</translation>
    </message>
    <message>
        <source>Znaky, ktoré kódová stránka Windows-1250 nepozná, boli nahradené znakom &quot;?&quot; (%1).</source>
        <translation>Characters that the Windows-1250 code page lacks were replaced by &quot;?&quot; (%1).</translation>
    </message>
</context>
<context>
    <name>PamExportFrame</name>
    <message>
        <source>Testovací režim exportu je dostupný len v testovacom spúšťači!</source>
        <translation>The export test mode is available only in the test runner!</translation>
    </message>
    <message>
        <source>Testovací režim: názov databázy &apos;%1&apos; nie je holý názov súboru!</source>
        <translation>Test mode: the database name &apos;%1&apos; is not a bare file name!</translation>
    </message>
    <message>
        <source>Testovací režim: pracovný priečinok &apos;%1&apos; nie je v testovacom priečinku!</source>
        <translation>Test mode: the working folder &apos;%1&apos; is not inside the test folder!</translation>
    </message>
    <message>
        <source>Testovacia databáza &apos;%1&apos; neexistuje!</source>
        <translation>The test database &apos;%1&apos; does not exist!</translation>
    </message>
    <message>
        <source>kód prerušenia %1: &apos;%2&apos;</source>
        <translation>interruption code %1: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>kód položky %1: &apos;%2&apos;</source>
        <translation>item code %1: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>PaM ID zamestnanca %1: &apos;%2&apos;</source>
        <translation>payroll ID of employee %1: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Kódy a PaM ID nesmú obsahovať oddeľovač &apos;%1&apos; výstupného súboru: %2</source>
        <translation>Codes and payroll IDs must not contain the output file&apos;s separator &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Zoznam zamestnancov pre export nebolo možné načítať z databázy (interná chyba SQL: %1)!</source>
        <translation>The list of employees to export could not be read from the database (internal SQL error: %1)!</translation>
    </message>
    <message>
        <source>Exportujem %1...</source>
        <translation>Exporting %1...</translation>
    </message>
    <message>
        <source>Prerušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Export bol prerušený, výstupný súbor nebol zapísaný.</source>
        <translation>The export was cancelled; no output file was written.</translation>
    </message>
    <message>
        <source>Záznam &apos;%1&apos; sa nepodarilo zapísať do exportnej tabuľky (%2)!</source>
        <translation>The record &apos;%1&apos; could not be written to the export table (%2)!</translation>
    </message>
    <message>
        <source>Exportné záznamy sa nepodarilo uložiť do exportnej tabuľky (%1)!</source>
        <translation>The export records could not be stored in the export table (%1)!</translation>
    </message>
    <message>
        <source>Údaje mesiaca sa nepodarilo pripraviť na export (%1)!</source>
        <translation>The month&apos;s data could not be prepared for the export (%1)!</translation>
    </message>
    <message>
        <source>Vybraní zamestnanci nemajú v tomto mesiaci nič na export.</source>
        <translation>The selected employees have nothing to export this month.</translation>
    </message>
</context>
<context>
    <name>PamInlineExport</name>
    <message>
        <source>Exportné záznamy sa nepodarilo načítať (%1)!</source>
        <translation>The export records could not be read (%1)!</translation>
    </message>
    <message>
        <source>Export neprebehol, pretože zoznam ľudí je prázdny!  
Všetci požadovaní ľudia boli možno vyradení z dôvodu neuzavretých dní.   
Prekontrolujte prosím nastavenia a spustite export znovu.</source>
        <translation>Nothing was exported because the list of people is empty!  
All the people requested may have been left out for days not closed.   
Please check the settings and run the export again.</translation>
    </message>
    <message>
        <source>Export neprebehol, pretože neexistujú žiadne data pre export! 
Prekontrolujte prosím nastavenia a spustite export znovu.</source>
        <translation>Nothing was exported because there is no data to export! 
Please check the settings and run the export again.</translation>
    </message>
    <message>
        <source>Výstupný súbor sa nepodarilo otvoriť pre zápis! 
Uistite sa, či nie je otvorený v inom programe.</source>
        <translation>The output file could not be opened for writing! 
Make sure it is not open in another program.</translation>
    </message>
    <message>
        <source>%1 s ID: %2 %3 z dôvodu neuzavretých dní.</source>
        <translation>%1 with ID: %2 %3 for days not closed.</translation>
    </message>
    <message>
        <source>Zamestnanec</source>
        <translation>Employee</translation>
    </message>
    <message>
        <source>Zamestnanci</source>
        <translation>Employees</translation>
    </message>
    <message>
        <source>bol vyradený</source>
        <translation>was left out</translation>
    </message>
    <message>
        <source>boli vyradení</source>
        <translation>were left out</translation>
    </message>
</context>
<context>
    <name>Krotel</name>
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
        <translation>Work on the 2nd shift</translation>
    </message>
    <message>
        <source>Stravné jednotky (lístky)</source>
        <translation>Meal units (vouchers)</translation>
    </message>
    <message>
        <source>Stravné jednotky (príspevok)</source>
        <translation>Meal units (allowance)</translation>
    </message>
    <message>
        <source>PaM ID</source>
        <translation>Payroll ID</translation>
    </message>
    <message>
        <source>kód</source>
        <translation>code</translation>
    </message>
    <message>
        <source>počet hodín</source>
        <translation>number of hours</translation>
    </message>
</context>
<context>
    <name>Reroz</name>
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
        <source>Práca v sobotu</source>
        <translation>Work on Saturday</translation>
    </message>
    <message>
        <source>Práca v nedeľu</source>
        <translation>Work on Sunday</translation>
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
    <name>Dorvex</name>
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
        <source>Nadčas</source>
        <translation>Overtime</translation>
    </message>
    <message>
        <source>Náhrada za sviatok</source>
        <translation>Holiday compensation</translation>
    </message>
    <message>
        <source>Práca vo sviatok</source>
        <translation>Work on a public holiday</translation>
    </message>
    <message>
        <source>meno</source>
        <translation>name</translation>
    </message>
    <message>
        <source>Hodiny kódov, pre ktoré súbor nemá pole, neboli exportované: %1.</source>
        <translation>Hours of codes the file has no field for were not exported: %1.</translation>
    </message>
</context>
<context>
    <name>Ketlo</name>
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
        <translation>Work on the 2nd shift</translation>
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
    <message>
        <source>Príplatkový čas</source>
        <translation>Bonus time</translation>
    </message>
    <message>
        <source>meno</source>
        <translation>name</translation>
    </message>
    <message>
        <source>útvar</source>
        <translation>department</translation>
    </message>
</context>
<context>
    <name>Ulvet</name>
    <message>
        <source>Záporné saldo (Absencia)</source>
        <translation>Negative balance (absence)</translation>
    </message>
    <message>
        <source>Na jeden deň pripadlo viac kódov, zapísaný je posledný; prepísané: %1.</source>
        <translation>Several codes fell on one day; the last one is written; overwritten: %1.</translation>
    </message>
</context>
<context>
    <name>Varnel</name>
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
        <translation>Work on the 2nd shift</translation>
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
    <name>Vozor</name>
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
        <source>Nadčas 50%</source>
        <translation>Overtime 50%</translation>
    </message>
    <message>
        <source>Odpracovaný sviatok</source>
        <translation>Worked holiday</translation>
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
        <source>Stravné jednotky (lístky)</source>
        <translation>Meal units (vouchers)</translation>
    </message>
    <message>
        <source>Stravné jednotky (príspevok)</source>
        <translation>Meal units (allowance)</translation>
    </message>
</context>
<context>
    <name>Money</name>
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
        <translation>Work on the 2nd shift</translation>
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
    <message>
        <source>Kódy %1 majú dva až štyri znaky, tento formát ich nezapisuje.</source>
        <translation>The codes %1 have two to four characters; this format does not write them.</translation>
    </message>
    <message>
        <source>Kódy %1 nie sú platné názvy XML elementov a neboli zapísané.</source>
        <translation>The codes %1 are not valid XML element names and were not written.</translation>
    </message>
</context>
<context>
    <name>PamTextExport</name>
    <message>
        <source>Zamestnanec %1: %2 &apos;%3&apos; obsahuje oddeľovač &apos;%4&apos; výstupného súboru, export bol zastavený.</source>
        <translation>Employee %1: %2 &apos;%3&apos; contains the output file&apos;s separator &apos;%4&apos;; the export was stopped.</translation>
    </message>
    <message>
        <source>Zamestnanec %1: %2 &apos;%3&apos; je dlhší ako jeho pole (%4 znakov), export bol zastavený.</source>
        <translation>Employee %1: %2 &apos;%3&apos; is longer than its field (%4 characters); the export was stopped.</translation>
    </message>
</context>
</TS>
