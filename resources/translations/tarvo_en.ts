<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="sk">
<context>
    <name>ServiceControl</name>
    <message>
        <source>Správa služieb nie je na tomto počítači dostupná (systemctl sa nenašiel).</source>
        <translation>Service control is not available on this computer (systemctl not found).</translation>
    </message>
    <message>
        <source>Príkaz správy služieb neodpovedal včas.</source>
        <translation>The service control command did not answer in time.</translation>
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
        <source>Evidencia dochádzky</source>
        <translation>Time and attendance</translation>
    </message>
</context>
<context>
    <name>TarvoWindow</name>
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
        <translation>Support and information</translation>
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
        <translation>Checking the configuration..</translation>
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
        <translation>Connecting to the database, please wait..</translation>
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
        <translation>Creating the database schema..</translation>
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
        <translation>Applying database migrations (%1)..</translation>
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
        <source>Prebieha aktualizácia databázy, alebo je zapnutý režim údržby servera - program bude ukončený!</source>
        <translation>The database is being updated or the server is in maintenance mode - the program will end!</translation>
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
        <translation>Restoring the database connection..</translation>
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
        <translation>Checking for available updates..</translation>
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
</context>
<context>
    <name>UnavailablePanel</name>
    <message>
        <source>Tento modul nie je v tejto verzii programu Tarvo dostupný.</source>
        <translation>This module is not available in this version of Tarvo.</translation>
    </message>
</context>
<context>
    <name>TarvoWindow</name>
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
        <source>Po kliknutí na tlačidlo &apos;Odoslať&apos; sa dochádzkové data zamestnanca %1 za mesiac %2 odošlú na kontrolu technickej podpore.</source>
        <translation>After a click on &apos;Send&apos; the attendance data of employee %1 for %2 are sent to technical support for checking.</translation>
    </message>
    <message>
        <source>Po kliknutí na tlačidlo &apos;Odoslať&apos; sa odošle hlásenie o probléme pracovníkom technickej podpory.</source>
        <translation>After a click on &apos;Send&apos; a problem report is sent to technical support.</translation>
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
</context>
<context>
    <name>DWHelp</name>
    <message>
        <source>Pomocník</source>
        <translation>Help</translation>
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
        <translation>Closes the window without saving changes</translation>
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
    <name>StyleSheetEditor</name>
    <message>
        <source>Style Editor</source>
        <translation>Style Editor</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Apply</translation>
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
        <translation>All logs since Tarvo&apos;s last start</translation>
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
        <source>Heslo:</source>
        <translation>Password:</translation>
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
        <translation>Logging in..</translation>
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
        <translation>Your account is being prepared, please wait..</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
</context>
</TS>