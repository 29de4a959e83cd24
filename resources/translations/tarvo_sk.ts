<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk" sourcelanguage="sk">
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
    <name>FailWidget</name>
    <message>
        <source>Program Tarvo sa nepodarilo spustiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ukončiť</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServiceControl</name>
    <message>
        <source>Správa služieb nie je na tomto počítači dostupná (systemctl sa nenašiel).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Príkaz správy služieb neodpovedal včas.</source>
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
        <source>Evidencia dochádzky</source>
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
        <source>Prebieha aktualizácia databázy, alebo je zapnutý režim údržby servera - program bude ukončený!</source>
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
</context>
<context>
    <name>UnavailablePanel</name>
    <message>
        <source>Tento modul nie je v tejto verzii programu Tarvo dostupný.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
