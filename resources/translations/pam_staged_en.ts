<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="sk">
<context>
    <name>Lumera</name>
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
        <translation>Holiday worked</translation>
    </message>
    <message>
        <source>Náhrada za sviatok</source>
        <translation>Holiday compensation</translation>
    </message>
    <message>
        <source>Práca na 2. zmene</source>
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
        <source>Osobné číslo v PaM ID musí byť celé číslo, export nebol vytvorený: %1</source>
        <translation>The personal number in the payroll ID must be a whole number, nothing was exported: %1</translation>
    </message>
    <message>
        <source>Export neprebehol, pretože zoznam ľudí je prázdny!  
Všetci požadovaní ľudia boli možno vyradení z dôvodu neuzavretých dní, alebo neexistujú záznamy o dochádzke pre nikoho z priradených zamestnancov.</source>
        <translation>Nothing was exported because the list of people is empty!  
All the people requested may have been left out for days not closed, or there are no attendance records for any of the assigned employees.</translation>
    </message>
    <message>
        <source>Výstupný súbor &apos;%1&apos; sa nepodarilo otvoriť pre zápis! 
Uistite sa, či nie je otvorený v inom programe.</source>
        <translation>The output file &apos;%1&apos; could not be opened for writing! 
Make sure it is not open in another program.</translation>
    </message>
</context>
<context>
    <name>LumeraOptWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Zamestnanci ktorí majú nižšiu úroveň uzatvorenia dochádzky ako je tu nastavená nebudú zahrnutí do exportu.</source>
        <translation>Employees whose attendance is closed at a lower level than the one set here are not exported.</translation>
    </message>
    <message>
        <source>Exportovať len zamestnancov s minimálnou úrovňou uzamknutia dochádzky:</source>
        <translation>Export only employees whose attendance is locked at least at:</translation>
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
        <source>V prípade že je táto funkcia aktívna, bude odpracovaný čas znížený o hodnotu zrušeného nadčasu</source>
        <translation>When this is on, the worked time is reduced by the cancelled overtime</translation>
    </message>
    <message>
        <source>odpočítať zrušený nadčas od odpracovaného času</source>
        <translation>subtract cancelled overtime from the worked time</translation>
    </message>
</context>
<context>
    <name>Parvi</name>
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
        <source>Mzda za nadčas</source>
        <translation>Overtime pay</translation>
    </message>
    <message>
        <source>Príplatok za nadčas</source>
        <translation>Overtime supplement</translation>
    </message>
    <message>
        <source>Práca vo sviatok</source>
        <translation>Work on a holiday</translation>
    </message>
    <message>
        <source>Poobedňajší príplatok</source>
        <translation>Afternoon supplement</translation>
    </message>
    <message>
        <source>Pracovná pohotovosť aktívna</source>
        <translation>Active standby at work</translation>
    </message>
    <message>
        <source>Stravné - počet dní</source>
        <translation>Meals - number of days</translation>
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
        <source>##&amp;</source>
        <translation>##&amp;</translation>
    </message>
    <message>
        <source>OSCISLO</source>
        <translation>OSCISLO</translation>
    </message>
    <message>
        <source>ZR_STRAVNE_DNI</source>
        <translation>ZR_STRAVNE_DNI</translation>
    </message>
    <message>
        <source>CELKOM</source>
        <translation>TOTAL</translation>
    </message>
    <message>
        <source>Táto zostava je zastaralá a nebude ďalej udržiavaná, skúste prosím namiesto nej použiť zostavu &quot;tlač stravných jednotiek&quot; z uzávierky. </source>
        <translation>This report is outdated and will no longer be maintained; please use the report &quot;print of meal units&quot; of the month closure instead. </translation>
    </message>
    <message>
        <source>Export stravných lístkov do XLS prebehol úspešne. 
 </source>
        <translation>The meal vouchers were exported to XLS. 
 </translation>
    </message>
    <message>
        <source>Zápis do súboru &quot;%1&quot; zlyhal! 
Skontrolujte, či súbor nie je používaný inou aplikáciou.</source>
        <translation>Writing the file &quot;%1&quot; failed! 
Check that the file is not in use by another application.</translation>
    </message>
</context>
<context>
    <name>ParviOptWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Exportovať aj stravné lístky do &quot;stravne.xls&quot;</source>
        <translation>Also export meal vouchers to &quot;stravne.xls&quot;</translation>
    </message>
    <message>
        <source>Exportovať aj záporné hodnoty rozdielu (pre nadčas)</source>
        <translation>Also export negative differences (for overtime)</translation>
    </message>
</context>
<context>
    <name>Tessal</name>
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
        <translation>Holidays worked - hours</translation>
    </message>
    <message>
        <source>Príplatky za zmeny - hodiny</source>
        <translation>Shift supplements - hours</translation>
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
    <name>TessalOptWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Pridané  prerušenia:</source>
        <translation>Additional  interruptions:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Skutočné názvy prerušení sa môžu líšiť.&lt;/p&gt;&lt;p&gt;Potrebné ID nájdeme v menu ZOZNAMY-&amp;gt;Prerušenia (stĺpec ID)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The actual names of the interruptions may differ.&lt;/p&gt;&lt;p&gt;The IDs are found in the menu LISTS-&amp;gt;Interruptions (column ID)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>ID prerušení s významom: </source>
        <translation>IDs of the interruptions meaning: </translation>
    </message>
    <message>
        <source>Materská dovolenka:  </source>
        <translation>Maternity leave:  </translation>
    </message>
    <message>
        <source>Pracovmný úraz:  </source>
        <translation>Work injury:  </translation>
    </message>
    <message>
        <source>Karanténa:  </source>
        <translation>Quarantine:  </translation>
    </message>
</context>
<context>
    <name>Ulvar</name>
    <message>
        <source>Plat nadčas PD (sudca)</source>
        <translation>Overtime pay, weekdays (judge)</translation>
    </message>
    <message>
        <source>Plat nadčas SoNeSv (sudca)</source>
        <translation>Overtime pay, Sat/Sun/holiday (judge)</translation>
    </message>
    <message>
        <source>Poh.neak.prac. 50% (sudca)</source>
        <translation>Inactive standby at work 50% (judge)</translation>
    </message>
    <message>
        <source>Poh.neak.prac.SN100% (sudca)</source>
        <translation>Inactive standby at work Sat/Sun 100% (judge)</translation>
    </message>
    <message>
        <source>Poh.neak.mimo pr.15% (sudca)</source>
        <translation>Inactive standby off site 15% (judge)</translation>
    </message>
    <message>
        <source>Poh.neak.mimo pr.25% (sudca)</source>
        <translation>Inactive standby off site 25% (judge)</translation>
    </message>
    <message>
        <source>Príplatok noc (ŠS, VS)</source>
        <translation>Night supplement (ŠS, VS)</translation>
    </message>
    <message>
        <source>Príplatok sobota (ŠS, VS)</source>
        <translation>Saturday supplement (ŠS, VS)</translation>
    </message>
    <message>
        <source>Príplatok nedeľa (ŠS, VS)</source>
        <translation>Sunday supplement (ŠS, VS)</translation>
    </message>
    <message>
        <source>Príplatok sviatok (ŠS, VS)</source>
        <translation>Holiday supplement (ŠS, VS)</translation>
    </message>
    <message>
        <source>Plat nadčas PD (ŠS, VS)</source>
        <translation>Overtime pay, weekdays (ŠS, VS)</translation>
    </message>
    <message>
        <source>Plat nadčas SoNe (ŠS, VS)</source>
        <translation>Overtime pay, Sat/Sun (ŠS, VS)</translation>
    </message>
    <message>
        <source>Zvýh. práca noc (ZP)</source>
        <translation>Premium work, night (ZP)</translation>
    </message>
    <message>
        <source>Zvýh. práca sviatok (ZP)</source>
        <translation>Premium work, holiday (ZP)</translation>
    </message>
    <message>
        <source>Zvýh. práca nadčas (ZP)</source>
        <translation>Premium work, overtime (ZP)</translation>
    </message>
    <message>
        <source>Zvýh.práca nadčas So (ZP)</source>
        <translation>Premium work, overtime Sat (ZP)</translation>
    </message>
    <message>
        <source>Zvýh.práca nadčas Ne (ZP)</source>
        <translation>Premium work, overtime Sun (ZP)</translation>
    </message>
    <message>
        <source>Zvýh.práca nadčas Sv (ZP)</source>
        <translation>Premium work, overtime holiday (ZP)</translation>
    </message>
    <message>
        <source>Zvýh. práca sobota (ZP)</source>
        <translation>Premium work, Saturday (ZP)</translation>
    </message>
    <message>
        <source>Zvýh. práca nedeľa (ZP)</source>
        <translation>Premium work, Sunday (ZP)</translation>
    </message>
    <message>
        <source>Pôvodný obsah týchto súborov sa nepodarilo obnoviť: %1</source>
        <translation>The previous content of these files could not be restored: %1</translation>
    </message>
</context>
<context>
    <name>UlvarOptWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Vytvoriť Zaradenia zamestnancov pre účely Ulvar (členenie Mzdových druhov - príplatky)</source>
        <translation>Create employee categories for Ulvar (breakdown of wage types - supplements)</translation>
    </message>
    <message>
        <source>Vytvoriť</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>Vytvorenie Zaradení</source>
        <translation>Creating categories</translation>
    </message>
    <message>
        <source>Pripravené sú zaradenia:  
%1 

Prosím kliknite na tlačidlo &quot;OK&quot;, potom &quot;Uložiť&quot; a následne prideľte zamestnancom vhodné Zaradenie.

Zamestnanci bez prideleného zaradenia budú mať automaticky predpokladané zaradenie &quot;ZP&quot; (Zákonník práce)

Príplatky sa exportujú len pre Zaradenia: ŠS,VS,ZP a sudca (pravidlo Ulvar v zmysle dokumentácie). 
Ostatné Zaradenia sú pre budúce/iné použitie.</source>
        <translation>These categories are ready:  
%1 

Please click &quot;OK&quot;, then &quot;Save&quot;, and then give each employee a suitable category.

Employees without a category are taken as &quot;ZP&quot; (Labour Code)

Supplements are exported only for the categories ŠS, VS, ZP and sudca (the Ulvar rule as documented). 
The other categories are for future or other use.</translation>
    </message>
</context>
</TS>
