<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk" sourcelanguage="sk">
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
    <name>DWHelp</name>
    <message>
        <source>Pomocník</source>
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
        <source>Program beží v núdzovom režime - zmeny nie je možné uložiť.</source>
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
    <name>DialogSendMerko</name>
    <message>
        <source>Odoslanie dát na kontrolu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wizard</source>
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
        <source>Zobraziť / skryť API token</source>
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
    <name>MPT_004_ConvertSettingsOfPamExports</name>
    <message>
        <source> - automatický import %1</source>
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
    <name>UnavailablePanel</name>
    <message>
        <source>Tento modul nie je v tejto verzii programu Tarvo dostupný.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
