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
    <message>
        <source>Zoznam zamestnancov pre export nebolo možné načítať z databázy (interná chyba SQL: %1)!</source>
        <translation>The list of employees to export could not be read from the database (internal SQL error: %1)!</translation>
    </message>
    <message>
        <source>Exportujem VESSLA...</source>
        <translation>Exporting VESSLA...</translation>
    </message>
    <message>
        <source>Prerušiť</source>
        <translation>Cancel</translation>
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
        <source>Výstupný súbor sa nepodarilo otvoriť pre zápis! 
Uistite sa, či nie je otvorený v inom programe.</source>
        <translation>The output file could not be opened for writing! 
Make sure it is not open in another program.</translation>
    </message>
    <message>
        <source>Export prebehol úspešne. 
Počet zapísaných záznamov: %1</source>
        <translation>The export finished successfully. 
Number of records written: %1</translation>
    </message>
    <message>
        <source>Výstupný súbor &apos;%1&apos; nieje zapisovateľný! 
Uistite sa, či nie je otvorený v inom programe.</source>
        <translation>The output file &apos;%1&apos; is not writable! 
Make sure it is not open in another program.</translation>
    </message>
</context>
<context>
    <name>PamExport</name>
    <message>
        <source>Export bol prerušený, výstupný súbor nebol zapísaný.</source>
        <translation>The export was cancelled; no output file was written.</translation>
    </message>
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
    <name>PamDirectExport</name>
    <message>
        <source>kód &apos;%1&apos;</source>
        <translation>code &apos;%1&apos;</translation>
    </message>
    <message>
        <source>PaM ID zamestnanca %1: &apos;%2&apos;</source>
        <translation>payroll ID of employee %1: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Kódy a PaM ID nesmú obsahovať oddeľovač &apos;%1&apos; výstupného súboru: %2</source>
        <translation>Codes and payroll IDs must not contain the output file&apos;s separator &apos;%1&apos;: %2</translation>
    </message>
</context>
</TS>
