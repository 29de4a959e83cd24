<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="sk">
<context>
    <name>Brenvo</name>
    <message>
        <source>Záporné saldo (Absencia)</source>
        <translation>Negatives Saldo (Abwesenheit)</translation>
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
        <translation>Negatives Saldo (Abwesenheit)</translation>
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
        <translation>Negatives Saldo (Abwesenheit)</translation>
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
    <message>
        <source>meno</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>názov skupiny</source>
        <translation>Gruppenname</translation>
    </message>
    <message>
        <source>názov prerušenia</source>
        <translation>Name der Unterbrechung</translation>
    </message>
</context>
<context>
    <name>PamExport</name>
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
    <name>PamExportFrame</name>
    <message>
        <source>Testovací režim exportu je dostupný len v testovacom spúšťači!</source>
        <translation>Der Testmodus des Exports ist nur im Testprogramm verfügbar!</translation>
    </message>
    <message>
        <source>Testovací režim: názov databázy &apos;%1&apos; nie je holý názov súboru!</source>
        <translation>Testmodus: der Datenbankname &apos;%1&apos; ist kein reiner Dateiname!</translation>
    </message>
    <message>
        <source>Testovací režim: pracovný priečinok &apos;%1&apos; nie je v testovacom priečinku!</source>
        <translation>Testmodus: der Arbeitsordner &apos;%1&apos; liegt nicht im Testordner!</translation>
    </message>
    <message>
        <source>Testovacia databáza &apos;%1&apos; neexistuje!</source>
        <translation>Die Testdatenbank &apos;%1&apos; existiert nicht!</translation>
    </message>
    <message>
        <source>kód prerušenia %1: &apos;%2&apos;</source>
        <translation>Unterbrechungscode %1: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>kód položky %1: &apos;%2&apos;</source>
        <translation>Positionscode %1: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>PaM ID zamestnanca %1: &apos;%2&apos;</source>
        <translation>Lohn-ID des Mitarbeiters %1: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Kódy a PaM ID nesmú obsahovať oddeľovač &apos;%1&apos; výstupného súboru: %2</source>
        <translation>Codes und Lohn-IDs dürfen das Trennzeichen &apos;%1&apos; der Ausgabedatei nicht enthalten: %2</translation>
    </message>
    <message>
        <source>Zoznam zamestnancov pre export nebolo možné načítať z databázy (interná chyba SQL: %1)!</source>
        <translation>Die Liste der zu exportierenden Mitarbeiter konnte nicht aus der Datenbank gelesen werden (interner SQL-Fehler: %1)!</translation>
    </message>
    <message>
        <source>Exportujem %1...</source>
        <translation>Exportiere %1...</translation>
    </message>
    <message>
        <source>Prerušiť</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Export bol prerušený, výstupný súbor nebol zapísaný.</source>
        <translation>Der Export wurde abgebrochen; es wurde keine Ausgabedatei geschrieben.</translation>
    </message>
    <message>
        <source>Záznam &apos;%1&apos; sa nepodarilo zapísať do exportnej tabuľky (%2)!</source>
        <translation>Der Datensatz &apos;%1&apos; konnte nicht in die Exporttabelle geschrieben werden (%2)!</translation>
    </message>
    <message>
        <source>Exportné záznamy sa nepodarilo uložiť do exportnej tabuľky (%1)!</source>
        <translation>Die Exportdatensätze konnten nicht in der Exporttabelle gespeichert werden (%1)!</translation>
    </message>
    <message>
        <source>Údaje mesiaca sa nepodarilo pripraviť na export (%1)!</source>
        <translation>Die Daten des Monats konnten nicht für den Export vorbereitet werden (%1)!</translation>
    </message>
    <message>
        <source>Vybraní zamestnanci nemajú v tomto mesiaci nič na export.</source>
        <translation>Die ausgewählten Mitarbeiter haben in diesem Monat nichts zu exportieren.</translation>
    </message>
</context>
<context>
    <name>PamInlineExport</name>
    <message>
        <source>Exportné záznamy sa nepodarilo načítať (%1)!</source>
        <translation>Die Exportdatensätze konnten nicht gelesen werden (%1)!</translation>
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
        <source>Export neprebehol, pretože neexistujú žiadne data pre export! 
Prekontrolujte prosím nastavenia a spustite export znovu.</source>
        <translation>Es wurde nichts exportiert, weil keine Daten für den Export vorhanden sind! 
Bitte prüfen Sie die Einstellungen und starten Sie den Export erneut.</translation>
    </message>
    <message>
        <source>Výstupný súbor sa nepodarilo otvoriť pre zápis! 
Uistite sa, či nie je otvorený v inom programe.</source>
        <translation>Die Ausgabedatei konnte nicht zum Schreiben geöffnet werden! 
Stellen Sie sicher, dass sie nicht in einem anderen Programm geöffnet ist.</translation>
    </message>
    <message>
        <source>%1 s ID: %2 %3 z dôvodu neuzavretých dní.</source>
        <translation>%1 mit ID: %2 %3 wegen nicht abgeschlossener Tage.</translation>
    </message>
    <message>
        <source>Zamestnanec</source>
        <translation>Mitarbeiter</translation>
    </message>
    <message>
        <source>Zamestnanci</source>
        <translation>Mitarbeiter</translation>
    </message>
    <message>
        <source>bol vyradený</source>
        <translation>wurde ausgelassen</translation>
    </message>
    <message>
        <source>boli vyradení</source>
        <translation>wurden ausgelassen</translation>
    </message>
</context>
<context>
    <name>Krotel</name>
    <message>
        <source>Záporné saldo (Absencia)</source>
        <translation>Negatives Saldo (Abwesenheit)</translation>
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
        <source>Stravné jednotky (lístky)</source>
        <translation>Essenseinheiten (Marken)</translation>
    </message>
    <message>
        <source>Stravné jednotky (príspevok)</source>
        <translation>Essenseinheiten (Zuschuss)</translation>
    </message>
    <message>
        <source>PaM ID</source>
        <translation>Lohn-ID</translation>
    </message>
    <message>
        <source>kód</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>počet hodín</source>
        <translation>Anzahl der Stunden</translation>
    </message>
</context>
<context>
    <name>Reroz</name>
    <message>
        <source>Záporné saldo (Absencia)</source>
        <translation>Negatives Saldo (Abwesenheit)</translation>
    </message>
    <message>
        <source>Nočné - hodiny</source>
        <translation>Nacht - Stunden</translation>
    </message>
    <message>
        <source>Nadčasové hodiny</source>
        <translation>Überstunden</translation>
    </message>
    <message>
        <source>Platené sviatky - hodiny</source>
        <translation>Bezahlte Feiertage - Stunden</translation>
    </message>
    <message>
        <source>Odpracované sviatky - hodiny</source>
        <translation>Gearbeitete Feiertage - Stunden</translation>
    </message>
    <message>
        <source>Príplatky za zmeny - hodiny</source>
        <translation>Schichtzuschläge - Stunden</translation>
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
    <name>Dorvex</name>
    <message>
        <source>Záporné saldo (Absencia)</source>
        <translation>Negatives Saldo (Abwesenheit)</translation>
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
        <source>Nadčas</source>
        <translation>Überstunden</translation>
    </message>
    <message>
        <source>Náhrada za sviatok</source>
        <translation>Feiertagsausgleich</translation>
    </message>
    <message>
        <source>Práca vo sviatok</source>
        <translation>Arbeit am Feiertag</translation>
    </message>
    <message>
        <source>meno</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Hodiny kódov, pre ktoré súbor nemá pole, neboli exportované: %1.</source>
        <translation>Stunden von Codes, für die die Datei kein Feld hat, wurden nicht exportiert: %1.</translation>
    </message>
</context>
<context>
    <name>Ketlo</name>
    <message>
        <source>Záporné saldo (Absencia)</source>
        <translation>Negatives Saldo (Abwesenheit)</translation>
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
    <message>
        <source>Príplatkový čas</source>
        <translation>Zuschlagszeit</translation>
    </message>
    <message>
        <source>meno</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>útvar</source>
        <translation>Abteilung</translation>
    </message>
</context>
<context>
    <name>Ulvet</name>
    <message>
        <source>Záporné saldo (Absencia)</source>
        <translation>Negatives Saldo (Abwesenheit)</translation>
    </message>
    <message>
        <source>Na jeden deň pripadlo viac kódov, zapísaný je posledný; prepísané: %1.</source>
        <translation>Auf einen Tag fielen mehrere Codes, geschrieben ist der letzte; überschrieben: %1.</translation>
    </message>
</context>
<context>
    <name>Varnel</name>
    <message>
        <source>Záporné saldo (Absencia)</source>
        <translation>Negatives Saldo (Abwesenheit)</translation>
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
    <name>Vozor</name>
    <message>
        <source>Záporné saldo (Absencia)</source>
        <translation>Negatives Saldo (Abwesenheit)</translation>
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
        <source>Nadčas 50%</source>
        <translation>Überstunden 50%</translation>
    </message>
    <message>
        <source>Odpracovaný sviatok</source>
        <translation>Gearbeiteter Feiertag</translation>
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
    <name>Money</name>
    <message>
        <source>Záporný denný rozdiel (Absencia)</source>
        <translation>Negative Tagesdifferenz (Abwesenheit)</translation>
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
    <message>
        <source>Kódy %1 majú dva až štyri znaky, tento formát ich nezapisuje.</source>
        <translation>Die Codes %1 haben zwei bis vier Zeichen, dieses Format schreibt sie nicht.</translation>
    </message>
    <message>
        <source>Kódy %1 nie sú platné názvy XML elementov a neboli zapísané.</source>
        <translation>Die Codes %1 sind keine gültigen XML-Elementnamen und wurden nicht geschrieben.</translation>
    </message>
</context>
<context>
    <name>PamTextExport</name>
    <message>
        <source>Zamestnanec %1: %2 &apos;%3&apos; obsahuje oddeľovač &apos;%4&apos; výstupného súboru, export bol zastavený.</source>
        <translation>Mitarbeiter %1: %2 &apos;%3&apos; enthält das Trennzeichen &apos;%4&apos; der Ausgabedatei, der Export wurde angehalten.</translation>
    </message>
    <message>
        <source>Zamestnanec %1: %2 &apos;%3&apos; je dlhší ako jeho pole (%4 znakov), export bol zastavený.</source>
        <translation>Mitarbeiter %1: %2 &apos;%3&apos; ist länger als sein Feld (%4 Zeichen), der Export wurde angehalten.</translation>
    </message>
</context>
</TS>
