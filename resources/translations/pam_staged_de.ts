<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="sk">
<context>
    <name>Lumera</name>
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
        <source>Náhrada za sviatok</source>
        <translation>Feiertagsausgleich</translation>
    </message>
    <message>
        <source>Práca na 2. zmene</source>
        <translation>Arbeit in der 2. Schicht</translation>
    </message>
    <message>
        <source>Pohotovosť</source>
        <translation>Bereitschaft</translation>
    </message>
    <message>
        <source>Stravné jednotky (lístky)</source>
        <translation>Essenseinheiten (Gutscheine)</translation>
    </message>
    <message>
        <source>Stravné jednotky (príspevok)</source>
        <translation>Essenseinheiten (Zuschuss)</translation>
    </message>
    <message>
        <source>Osobné číslo v PaM ID musí byť celé číslo, export nebol vytvorený: %1</source>
        <translation>Die Personalnummer in der Lohn-ID muss eine ganze Zahl sein, es wurde nichts exportiert: %1</translation>
    </message>
    <message>
        <source>Export neprebehol, pretože zoznam ľudí je prázdny!  
Všetci požadovaní ľudia boli možno vyradení z dôvodu neuzavretých dní, alebo neexistujú záznamy o dochádzke pre nikoho z priradených zamestnancov.</source>
        <translation>Es wurde nichts exportiert, weil die Personenliste leer ist!  
Alle angeforderten Personen wurden eventuell wegen nicht abgeschlossener Tage ausgelassen, oder für keinen der zugeordneten Mitarbeiter gibt es Anwesenheitsdaten.</translation>
    </message>
    <message>
        <source>Výstupný súbor &apos;%1&apos; sa nepodarilo otvoriť pre zápis! 
Uistite sa, či nie je otvorený v inom programe.</source>
        <translation>Die Ausgabedatei &apos;%1&apos; konnte nicht zum Schreiben geöffnet werden! 
Stellen Sie sicher, dass sie nicht in einem anderen Programm geöffnet ist.</translation>
    </message>
</context>
<context>
    <name>LumeraOptWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Zamestnanci ktorí majú nižšiu úroveň uzatvorenia dochádzky ako je tu nastavená nebudú zahrnutí do exportu.</source>
        <translation>Mitarbeiter, deren Anwesenheit auf einer niedrigeren Stufe als der hier eingestellten abgeschlossen ist, werden nicht exportiert.</translation>
    </message>
    <message>
        <source>Exportovať len zamestnancov s minimálnou úrovňou uzamknutia dochádzky:</source>
        <translation>Nur Mitarbeiter exportieren, deren Anwesenheit mindestens gesperrt ist auf:</translation>
    </message>
    <message>
        <source>otvorená</source>
        <translation>offen</translation>
    </message>
    <message>
        <source>skontrolovaná</source>
        <translation>geprüft</translation>
    </message>
    <message>
        <source>schválená</source>
        <translation>genehmigt</translation>
    </message>
    <message>
        <source>zamknutá</source>
        <translation>gesperrt</translation>
    </message>
    <message>
        <source>V prípade že je táto funkcia aktívna, bude odpracovaný čas znížený o hodnotu zrušeného nadčasu</source>
        <translation>Wenn aktiviert, wird die Arbeitszeit um die gestrichenen Überstunden gekürzt</translation>
    </message>
    <message>
        <source>odpočítať zrušený nadčas od odpracovaného času</source>
        <translation>gestrichene Überstunden von der Arbeitszeit abziehen</translation>
    </message>
</context>
<context>
    <name>Parvi</name>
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
        <source>Mzda za nadčas</source>
        <translation>Überstundenlohn</translation>
    </message>
    <message>
        <source>Príplatok za nadčas</source>
        <translation>Überstundenzuschlag</translation>
    </message>
    <message>
        <source>Práca vo sviatok</source>
        <translation>Arbeit am Feiertag</translation>
    </message>
    <message>
        <source>Poobedňajší príplatok</source>
        <translation>Nachmittagszuschlag</translation>
    </message>
    <message>
        <source>Pracovná pohotovosť aktívna</source>
        <translation>Aktive Arbeitsbereitschaft</translation>
    </message>
    <message>
        <source>Stravné - počet dní</source>
        <translation>Essen - Anzahl Tage</translation>
    </message>
    <message>
        <source>Divízia</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Osobné číslo</source>
        <translation>Personalnummer</translation>
    </message>
    <message>
        <source>Priezvisko meno</source>
        <translation>Nachname Vorname</translation>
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
        <translation>GESAMT</translation>
    </message>
    <message>
        <source>Táto zostava je zastaralá a nebude ďalej udržiavaná, skúste prosím namiesto nej použiť zostavu &quot;tlač stravných jednotiek&quot; z uzávierky. </source>
        <translation>Dieser Bericht ist veraltet und wird nicht mehr gepflegt; bitte verwenden Sie stattdessen den Bericht &quot;Druck der Essenseinheiten&quot; des Monatsabschlusses. </translation>
    </message>
    <message>
        <source>Export stravných lístkov do XLS prebehol úspešne. 
 </source>
        <translation>Die Essensgutscheine wurden nach XLS exportiert. 
 </translation>
    </message>
    <message>
        <source>Zápis do súboru &quot;%1&quot; zlyhal! 
Skontrolujte, či súbor nie je používaný inou aplikáciou.</source>
        <translation>Das Schreiben der Datei &quot;%1&quot; ist fehlgeschlagen! 
Prüfen Sie, ob die Datei von einer anderen Anwendung verwendet wird.</translation>
    </message>
</context>
<context>
    <name>ParviOptWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Exportovať aj stravné lístky do &quot;stravne.xls&quot;</source>
        <translation>Auch Essensgutscheine nach &quot;stravne.xls&quot; exportieren</translation>
    </message>
    <message>
        <source>Exportovať aj záporné hodnoty rozdielu (pre nadčas)</source>
        <translation>Auch negative Differenzen exportieren (für Überstunden)</translation>
    </message>
</context>
<context>
    <name>Tessal</name>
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
        <source>Pohotovosť</source>
        <translation>Bereitschaft</translation>
    </message>
    <message>
        <source>Stravné jednotky (lístky)</source>
        <translation>Essenseinheiten (Gutscheine)</translation>
    </message>
    <message>
        <source>Stravné jednotky (príspevok)</source>
        <translation>Essenseinheiten (Zuschuss)</translation>
    </message>
</context>
<context>
    <name>TessalOptWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Pridané  prerušenia:</source>
        <translation>Zusätzliche  Unterbrechungen:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Skutočné názvy prerušení sa môžu líšiť.&lt;/p&gt;&lt;p&gt;Potrebné ID nájdeme v menu ZOZNAMY-&amp;gt;Prerušenia (stĺpec ID)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Die tatsächlichen Namen der Unterbrechungen können abweichen.&lt;/p&gt;&lt;p&gt;Die IDs finden Sie im Menü LISTEN-&amp;gt;Unterbrechungen (Spalte ID)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>ID prerušení s významom: </source>
        <translation>IDs der Unterbrechungen mit der Bedeutung: </translation>
    </message>
    <message>
        <source>Materská dovolenka:  </source>
        <translation>Mutterschaftsurlaub:  </translation>
    </message>
    <message>
        <source>Pracovmný úraz:  </source>
        <translation>Arbeitsunfall:  </translation>
    </message>
    <message>
        <source>Karanténa:  </source>
        <translation>Quarantäne:  </translation>
    </message>
</context>
<context>
    <name>Ulvar</name>
    <message>
        <source>Plat nadčas PD (sudca)</source>
        <translation>Überstundenlohn Werktage (Richter)</translation>
    </message>
    <message>
        <source>Plat nadčas SoNeSv (sudca)</source>
        <translation>Überstundenlohn Sa/So/Feiertag (Richter)</translation>
    </message>
    <message>
        <source>Poh.neak.prac. 50% (sudca)</source>
        <translation>Inaktive Bereitschaft am Arbeitsplatz 50% (Richter)</translation>
    </message>
    <message>
        <source>Poh.neak.prac.SN100% (sudca)</source>
        <translation>Inaktive Bereitschaft am Arbeitsplatz Sa/So 100% (Richter)</translation>
    </message>
    <message>
        <source>Poh.neak.mimo pr.15% (sudca)</source>
        <translation>Inaktive Bereitschaft außerhalb 15% (Richter)</translation>
    </message>
    <message>
        <source>Poh.neak.mimo pr.25% (sudca)</source>
        <translation>Inaktive Bereitschaft außerhalb 25% (Richter)</translation>
    </message>
    <message>
        <source>Príplatok noc (ŠS, VS)</source>
        <translation>Nachtzuschlag (ŠS, VS)</translation>
    </message>
    <message>
        <source>Príplatok sobota (ŠS, VS)</source>
        <translation>Samstagszuschlag (ŠS, VS)</translation>
    </message>
    <message>
        <source>Príplatok nedeľa (ŠS, VS)</source>
        <translation>Sonntagszuschlag (ŠS, VS)</translation>
    </message>
    <message>
        <source>Príplatok sviatok (ŠS, VS)</source>
        <translation>Feiertagszuschlag (ŠS, VS)</translation>
    </message>
    <message>
        <source>Plat nadčas PD (ŠS, VS)</source>
        <translation>Überstundenlohn Werktage (ŠS, VS)</translation>
    </message>
    <message>
        <source>Plat nadčas SoNe (ŠS, VS)</source>
        <translation>Überstundenlohn Sa/So (ŠS, VS)</translation>
    </message>
    <message>
        <source>Zvýh. práca noc (ZP)</source>
        <translation>Begünstigte Arbeit, Nacht (ZP)</translation>
    </message>
    <message>
        <source>Zvýh. práca sviatok (ZP)</source>
        <translation>Begünstigte Arbeit, Feiertag (ZP)</translation>
    </message>
    <message>
        <source>Zvýh. práca nadčas (ZP)</source>
        <translation>Begünstigte Arbeit, Überstunden (ZP)</translation>
    </message>
    <message>
        <source>Zvýh.práca nadčas So (ZP)</source>
        <translation>Begünstigte Arbeit, Überstunden Sa (ZP)</translation>
    </message>
    <message>
        <source>Zvýh.práca nadčas Ne (ZP)</source>
        <translation>Begünstigte Arbeit, Überstunden So (ZP)</translation>
    </message>
    <message>
        <source>Zvýh.práca nadčas Sv (ZP)</source>
        <translation>Begünstigte Arbeit, Überstunden Feiertag (ZP)</translation>
    </message>
    <message>
        <source>Zvýh. práca sobota (ZP)</source>
        <translation>Begünstigte Arbeit, Samstag (ZP)</translation>
    </message>
    <message>
        <source>Zvýh. práca nedeľa (ZP)</source>
        <translation>Begünstigte Arbeit, Sonntag (ZP)</translation>
    </message>
    <message>
        <source>Pôvodný obsah týchto súborov sa nepodarilo obnoviť: %1</source>
        <translation>Der vorherige Inhalt dieser Dateien konnte nicht wiederhergestellt werden: %1</translation>
    </message>
</context>
<context>
    <name>UlvarOptWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Vytvoriť Zaradenia zamestnancov pre účely Ulvar (členenie Mzdových druhov - príplatky)</source>
        <translation>Mitarbeiterkategorien für Ulvar anlegen (Gliederung der Lohnarten - Zuschläge)</translation>
    </message>
    <message>
        <source>Vytvoriť</source>
        <translation>Anlegen</translation>
    </message>
    <message>
        <source>Vytvorenie Zaradení</source>
        <translation>Kategorien anlegen</translation>
    </message>
    <message>
        <source>Pripravené sú zaradenia:  
%1 

Prosím kliknite na tlačidlo &quot;OK&quot;, potom &quot;Uložiť&quot; a následne prideľte zamestnancom vhodné Zaradenie.

Zamestnanci bez prideleného zaradenia budú mať automaticky predpokladané zaradenie &quot;ZP&quot; (Zákonník práce)

Príplatky sa exportujú len pre Zaradenia: ŠS,VS,ZP a sudca (pravidlo Ulvar v zmysle dokumentácie). 
Ostatné Zaradenia sú pre budúce/iné použitie.</source>
        <translation>Diese Kategorien sind angelegt:  
%1 

Bitte klicken Sie auf &quot;OK&quot;, dann auf &quot;Speichern&quot;, und weisen Sie danach jedem Mitarbeiter eine passende Kategorie zu.

Mitarbeiter ohne Kategorie gelten als &quot;ZP&quot; (Arbeitsgesetzbuch)

Zuschläge werden nur für die Kategorien ŠS, VS, ZP und sudca exportiert (Ulvar-Regel laut Dokumentation). 
Die übrigen Kategorien sind für künftige oder andere Verwendung.</translation>
    </message>
</context>
</TS>
