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
    <message>
        <source>Zoznam zamestnancov pre export nebolo možné načítať z databázy (interná chyba SQL: %1)!</source>
        <translation>Die Liste der zu exportierenden Mitarbeiter konnte nicht aus der Datenbank gelesen werden (interner SQL-Fehler: %1)!</translation>
    </message>
    <message>
        <source>Exportujem VESSLA...</source>
        <translation>Exportiere VESSLA...</translation>
    </message>
    <message>
        <source>Prerušiť</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Export neprebehol, pretože zoznam ľudí je prázdny!  
Všetci požadovaní ľudia boli možno vyradení z dôvodu neuzavretých dní.   
Prekontrolujte prosím nastavenia a spustite export znovu.</source>
        <translation>Es wurde nichts exportiert, weil die Personenliste leer ist!  
Alle angeforderten Personen wurden eventuell wegen nicht abgeschlossener Tage ausgelassen.   
Bitte prüfen Sie die Einstellungen und starten Sie den Export erneut.</translation>
    </message>
    <message>
        <source>Výstupný súbor sa nepodarilo otvoriť pre zápis! 
Uistite sa, či nie je otvorený v inom programe.</source>
        <translation>Die Ausgabedatei konnte nicht zum Schreiben geöffnet werden! 
Stellen Sie sicher, dass sie nicht in einem anderen Programm geöffnet ist.</translation>
    </message>
    <message>
        <source>Export prebehol úspešne. 
Počet zapísaných záznamov: %1</source>
        <translation>Der Export wurde erfolgreich abgeschlossen. 
Anzahl der geschriebenen Datensätze: %1</translation>
    </message>
    <message>
        <source>Výstupný súbor &apos;%1&apos; nieje zapisovateľný! 
Uistite sa, či nie je otvorený v inom programe.</source>
        <translation>Die Ausgabedatei &apos;%1&apos; ist nicht beschreibbar! 
Stellen Sie sicher, dass sie nicht in einem anderen Programm geöffnet ist.</translation>
    </message>
</context>
<context>
    <name>PamExport</name>
    <message>
        <source>Export bol prerušený, výstupný súbor nebol zapísaný.</source>
        <translation>Der Export wurde abgebrochen; es wurde keine Ausgabedatei geschrieben.</translation>
    </message>
    <message>
        <source>Zamestnanci s neuzavretými dňami, alebo mimo prac. pomer neboli exportovaní! 
Počet zamestnancov vynechaných z exportu = %1
(ID: </source>
        <translation>Mitarbeiter mit nicht abgeschlossenen Tagen oder außerhalb des Arbeitsverhältnisses wurden nicht exportiert! 
Anzahl der ausgelassenen Mitarbeiter = %1
(ID: </translation>
    </message>
    <message>
        <source>Výstupný súbor sa nepodarilo otvoriť pre zápis! 
Uistite sa, či nie je otvorený v inom programe.</source>
        <translation>Die Ausgabedatei konnte nicht zum Schreiben geöffnet werden! 
Stellen Sie sicher, dass sie nicht in einem anderen Programm geöffnet ist.</translation>
    </message>
    <message>
        <source>Výstupný súbor &apos;%1&apos; sa nepodarilo zapísať (%2)! 
Uistite sa, či nie je otvorený v inom programe.</source>
        <translation>Die Ausgabedatei &apos;%1&apos; konnte nicht geschrieben werden (%2)! 
Stellen Sie sicher, dass sie nicht in einem anderen Programm geöffnet ist.</translation>
    </message>
    <message>
        <source>Priečinok pre export nie je nastavený!</source>
        <translation>Es ist kein Exportordner eingestellt!</translation>
    </message>
    <message>
        <source>Priečinok pre export &apos;%1&apos; nie je úplná cesta!</source>
        <translation>Der Exportordner &apos;%1&apos; ist kein vollständiger Pfad!</translation>
    </message>
    <message>
        <source>Priečinok pre export &apos;%1&apos; neexistuje!</source>
        <translation>Der Exportordner &apos;%1&apos; existiert nicht!</translation>
    </message>
    <message>
        <source>Znaky, ktoré kódová stránka Windows-1250 nepozná, boli nahradené znakom &quot;?&quot; (%1).</source>
        <translation>Zeichen, die die Codepage Windows-1250 nicht kennt, wurden durch &quot;?&quot; ersetzt (%1).</translation>
    </message>
</context>
<context>
    <name>PamDirectExport</name>
    <message>
        <source>kód &apos;%1&apos;</source>
        <translation>Code &apos;%1&apos;</translation>
    </message>
    <message>
        <source>PaM ID zamestnanca %1: &apos;%2&apos;</source>
        <translation>Lohn-ID des Mitarbeiters %1: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Kódy a PaM ID nesmú obsahovať oddeľovač &apos;%1&apos; výstupného súboru: %2</source>
        <translation>Codes und Lohn-IDs dürfen das Trennzeichen &apos;%1&apos; der Ausgabedatei nicht enthalten: %2</translation>
    </message>
</context>
</TS>
