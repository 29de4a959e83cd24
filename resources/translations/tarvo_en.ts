<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="sk">
<context>
    <name>AdminsModel</name>
    <message>
        <source>blokovaný</source>
        <translation>blocked</translation>
    </message>
    <message>
        <source>len zobraziť</source>
        <translation>view only</translation>
    </message>
    <message>
        <source>plný</source>
        <translation>full</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Meno</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Heslo</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Prístup</source>
        <translation>Access</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Token</translation>
    </message>
    <message>
        <source>bez hesla</source>
        <translation>no password</translation>
    </message>
</context>
<context>
    <name>AdminsPeopleModel</name>
    <message>
        <source>Osobné číslo zamestnanca</source>
        <translation>Employee's personal number</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Zamestnanec</source>
        <translation>Employee</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Schvaľovať žiadanky a dostávať e-mailové upozornenia o nich pre daného zamestnanca</source>
        <translation>Approve requests of this employee and receive e-mail notices about them</translation>
    </message>
    <message>
        <source>Žiadanky</source>
        <translation>Requests</translation>
    </message>
</context>
<context>
    <name>BranchesAdminsModel</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Číselné označenie strediska</source>
        <translation>Number of the cost centre</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Name</translation>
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
    <message>
        <source>99000</source>
        <translation>99000</translation>
    </message>
</context>
<context>
    <name>DBHelper</name>
    <message>
        <source>neuznané</source>
        <translation>not accepted</translation>
    </message>
    <message>
        <source>zaokrúhlenie</source>
        <translation>rounding</translation>
    </message>
    <message>
        <source>penalizácia</source>
        <translation>penalty</translation>
    </message>
    <message>
        <source>posun</source>
        <translation>shift</translation>
    </message>
    <message>
        <source>POH = Pohotovosť</source>
        <translation>POH = On call</translation>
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
    <name>DialogAdmin</name>
    <message>
        <source>Upraviť administrátora</source>
        <translation>Edit administrator</translation>
    </message>
    <message>
        <source>Prihlasovacie meno:</source>
        <translation>Login name:</translation>
    </message>
    <message>
        <source>minimálne 4 znaky</source>
        <translation>at least 4 characters</translation>
    </message>
    <message>
        <source>Celé meno:</source>
        <translation>Full name:</translation>
    </message>
    <message>
        <source>Meno a priezvisko</source>
        <translation>First and last name</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>povinné pole!</source>
        <translation>required field!</translation>
    </message>
    <message>
        <source>bez hesla</source>
        <translation>no password</translation>
    </message>
    <message>
        <source>Heslo:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Prístup:</source>
        <translation>Access:</translation>
    </message>
    <message>
        <source>blokovaný</source>
        <translation>blocked</translation>
    </message>
    <message>
        <source>len zobraziť</source>
        <translation>view only</translation>
    </message>
    <message>
        <source>plný</source>
        <translation>full</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Osobné číslo:</source>
        <translation>Personal number:</translation>
    </message>
    <message>
        <source>Osobné číslo administrátora, ktoré má ako zamestnanec (ID zamestnanca)</source>
        <translation>The administrator's personal number as an employee (employee ID)</translation>
    </message>
    <message>
        <source>API token:</source>
        <translation>API token:</translation>
    </message>
    <message>
        <source>Zobraziť / skryť API token</source>
        <translation>Show / hide the API token</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Vygenerovať nový API token</source>
        <translation>Generate a new API token</translation>
    </message>
    <message>
        <source>Oprávnenia:</source>
        <translation>Permissions:</translation>
    </message>
    <message>
        <source>DOMOV</source>
        <translation>HOME</translation>
    </message>
    <message>
        <source>DOCHÁDZKA</source>
        <translation>ATTENDANCE</translation>
    </message>
    <message>
        <source>Úroveň uzatvárania dochádzky</source>
        <translation>Attendance closure level</translation>
    </message>
    <message>
        <source>žiadne</source>
        <translation>none</translation>
    </message>
    <message>
        <source>kontrola</source>
        <translation>check</translation>
    </message>
    <message>
        <source>schválenie</source>
        <translation>approval</translation>
    </message>
    <message>
        <source>zamknutie</source>
        <translation>lock</translation>
    </message>
    <message>
        <source>PRÍSTUPOVÝ SYSTÉM - časové zóny</source>
        <translation>ACCESS SYSTEM - time zones</translation>
    </message>
    <message>
        <source>STRAVA</source>
        <translation>CATERING</translation>
    </message>
    <message>
        <source>PREHĽADY</source>
        <translation>OVERVIEWS</translation>
    </message>
    <message>
        <source>ZOZNAMY</source>
        <translation>LISTS</translation>
    </message>
    <message>
        <source>NASTAVENIA</source>
        <translation>SETTINGS</translation>
    </message>
    <message>
        <source>PODPORA + INFO</source>
        <translation>SUPPORT + INFO</translation>
    </message>
    <message>
        <source>Začíname</source>
        <translation>Getting started</translation>
    </message>
    <message>
        <source>Zmazať</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation>Closes the window without saving the changes</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation>Saves the changes and closes the window</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Upraviť informácie</source>
        <translation>Edit information</translation>
    </message>
    <message>
        <source>uložený (skrytý)</source>
        <translation>saved (hidden)</translation>
    </message>
    <message>
        <source>Obnoviť</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Pridať admina</source>
        <translation>Add administrator</translation>
    </message>
    <message>
        <source>Naozaj vygenerovať nový API token?</source>
        <translation>Really generate a new API token?</translation>
    </message>
    <message>
        <source>Token si zapíšte - po uložení sa už nedá zobraziť.</source>
        <translation>Write the token down - once saved it cannot be shown again.</translation>
    </message>
    <message>
        <source>Na túto zmenu nemáte oprávnenie.</source>
        <translation>You are not allowed to make this change.</translation>
    </message>
    <message>
        <source>Zadajte platnú e-mailovú adresu!</source>
        <translation>Enter a valid e-mail address!</translation>
    </message>
    <message>
        <source>Administrátor s rovnakým prihlasovacím menom, e-mailovou adresou, alebo API tokenom už existuje - tieto údaje musia byť jedinečné!</source>
        <translation>An administrator with the same login name, e-mail address or API token already exists - these must be unique!</translation>
    </message>
    <message>
        <source>Nepodarilo sa zapísať údaje do databázy!
%1</source>
        <translation>The data could not be written to the database!
%1</translation>
    </message>
    <message>
        <source>Nepodarilo sa zapísať údaje na server!</source>
        <translation>The data could not be written to the server!</translation>
    </message>
    <message>
        <source>Obnoviť administrátora</source>
        <translation>Restore administrator</translation>
    </message>
    <message>
        <source>Zmazať administrátora</source>
        <translation>Delete administrator</translation>
    </message>
    <message>
        <source>Naozaj si prajete obnoviť administrátora?</source>
        <translation>Do you really want to restore the administrator?</translation>
    </message>
    <message>
        <source>Naozaj si prajete zmazať administrátora?</source>
        <translation>Do you really want to delete the administrator?</translation>
    </message>
    <message>
        <source>Obnovenie administrátora zlyhalo!</source>
        <translation>Restoring the administrator failed!</translation>
    </message>
    <message>
        <source>Zmazanie administrátora zlyhalo!</source>
        <translation>Deleting the administrator failed!</translation>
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
        <translation>Closes the window without saving the changes</translation>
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
    <name>DialogLogin</name>
    <message>
        <source>Prihlásenie do programu</source>
        <translation>Log in</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Prihlasovacie meno:</source>
        <translation>Login name:</translation>
    </message>
    <message>
        <source>Heslo:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>V prípade že si nepamätáte svoje heslo, použite túto funkciu a systém vám vygeneruje nové</source>
        <translation>If you do not remember your password, use this and the system will generate a new one</translation>
    </message>
    <message>
        <source>Obnoviť zabudnuté heslo?</source>
        <translation>Forgotten password?</translation>
    </message>
    <message>
        <source>Nabudúce prihlásiť automaticky</source>
        <translation>Log in automatically next time</translation>
    </message>
    <message>
        <source>Prihlásiť</source>
        <translation>Log in</translation>
    </message>
    <message>
        <source>Prihlásenie do Tarvo</source>
        <translation>Tarvo login</translation>
    </message>
    <message>
        <source>Nastavte heslo hlavného administrátora</source>
        <translation>Set the main administrator's password</translation>
    </message>
    <message>
        <source>Prihlasovacie údaje sa nepodarilo overiť!</source>
        <translation>The login could not be verified!</translation>
    </message>
    <message>
        <source>Nesprávne prihlasovacie údaje!</source>
        <translation>Wrong login or password!</translation>
    </message>
    <message>
        <source>Administrátor '%1' má blokovaný prístup!</source>
        <translation>Administrator '%1' is blocked!</translation>
    </message>
    <message>
        <source>Hlavný administrátor musí mať nastavené heslo - bez neho sa nie je možné prihlásiť.</source>
        <translation>The main administrator must have a password - without one nobody can log in.</translation>
    </message>
    <message>
        <source>Obnova hesla</source>
        <translation>Password renewal</translation>
    </message>
    <message>
        <source>Prihlasovacie meno (login):</source>
        <translation>Login name:</translation>
    </message>
    <message>
        <source>Ak prihlasovacie meno existuje a má zadanú e-mailovú adresu, nové heslo bolo vygenerované a odoslané na túto adresu.</source>
        <translation>If the login name exists and has an e-mail address, a new password was generated and sent to that address.</translation>
    </message>
</context>
<context>
    <name>DialogPass</name>
    <message>
        <source>Zmena hesla</source>
        <translation>Change password</translation>
    </message>
    <message>
        <source>Staré heslo:</source>
        <translation>Old password:</translation>
    </message>
    <message>
        <source>V prípade že nemáte momentálne heslo nastavené, nechajte túto kolonku prázdnu.</source>
        <translation>If you have no password at the moment, leave this field empty.</translation>
    </message>
    <message>
        <source>Napíšte súčasné heslo</source>
        <translation>Type your current password</translation>
    </message>
    <message>
        <source>napíšte súčastné heslo</source>
        <translation>current password</translation>
    </message>
    <message>
        <source>Nové heslo:</source>
        <translation>New password:</translation>
    </message>
    <message>
        <source>Napíšte nové heslo</source>
        <translation>Type the new password</translation>
    </message>
    <message>
        <source>napíšte nové heslo</source>
        <translation>new password</translation>
    </message>
    <message>
        <source>Pre potvrdenie nového hesla ho znova napíšte</source>
        <translation>Type the new password again to confirm it</translation>
    </message>
    <message>
        <source>zopakujte nové heslo</source>
        <translation>repeat the new password</translation>
    </message>
    <message>
        <source>Zavrie okno bez uloženia zmien</source>
        <translation>Closes the window without saving the changes</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Uloží zmeny a zavrie okno</source>
        <translation>Saves the changes and closes the window</translation>
    </message>
    <message>
        <source>Potvrdiť</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Tarvo - zmena hesla</source>
        <translation>Tarvo - change password</translation>
    </message>
    <message>
        <source>Program beží v núdzovom režime - zmeny nie je možné uložiť.</source>
        <translation>Tarvo runs in emergency mode - changes cannot be saved.</translation>
    </message>
    <message>
        <source>Heslo bolo zmenené</source>
        <translation>The password was changed</translation>
    </message>
    <message>
        <source>Heslo sa nepodarilo zmeniť!
(Pravdepodobne zle zadané staré heslo)</source>
        <translation>The password could not be changed!
(Probably a wrong old password)</translation>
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
        <translation>All logs since Tarvo's last start</translation>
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
    <message>
        <source>wizard</source>
        <translation>wizard</translation>
    </message>
    <message>
        <source>Po kliknutí na pokračovať sa...</source>
        <translation>After you click continue...</translation>
    </message>
    <message>
        <source>Varovanie</source>
        <translation>Warning</translation>
    </message>
</context>
<context>
    <name>EmploymentType</name>
    <message>
        <source>zamestnanec</source>
        <translation>employee</translation>
    </message>
    <message>
        <source>brigádnik</source>
        <translation>temporary worker</translation>
    </message>
    <message>
        <source>agentúrny zamestnanec</source>
        <translation>agency worker</translation>
    </message>
    <message>
        <source>dohodár</source>
        <translation>contract worker</translation>
    </message>
    <message>
        <source>Dohoda o brigádnickej práci študenta</source>
        <translation>Student work agreement</translation>
    </message>
    <message>
        <source>Dohoda o pracovnej činnosti</source>
        <translation>Work activity agreement</translation>
    </message>
    <message>
        <source>Dohoda o vykonaní práce</source>
        <translation>Agreement to perform work</translation>
    </message>
    <message>
        <source>SZČO</source>
        <translation>self-employed</translation>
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
    <name>FormAdmini</name>
    <message>
        <source>       Filter</source>
        <translation>       Filter</translation>
    </message>
    <message>
        <source>Hľadať: login / meno</source>
        <translation>Search: login / name</translation>
    </message>
    <message>
        <source>login / meno</source>
        <translation>login / name</translation>
    </message>
    <message>
        <source>Zobraziť aktívnych zamestnancov (vrátane zamestnancov v mimoevidenčnom stave)</source>
        <translation>Show active employees (including employees on leave of absence)</translation>
    </message>
    <message>
        <source>Aktívni</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Zobraziť zmazaných zamestnancov</source>
        <translation>Show deleted employees</translation>
    </message>
    <message>
        <source>Zmazaní</source>
        <translation>Deleted</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Poznámka:&lt;/b&gt;&lt;br/&gt;Prvý administrátor v zozname (ID: 1) je hlavý administrátor, t.j. vždy má plné oprávnenia.&lt;/p&gt;&lt;p&gt;Vytvárať a upravovať administrátorov dochádzky (tiež prideľovať im zamestnancov a strediská) je dovolené len hlavnému administrátorovi.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Note:&lt;/b&gt;&lt;br/&gt;The first administrator of the list (ID: 1) is the main administrator and always has full permissions.&lt;/p&gt;&lt;p&gt;Only the main administrator may create and edit attendance administrators (and assign employees and cost centres to them).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Login:</source>
        <translation>Login:</translation>
    </message>
    <message>
        <source>Meno:</source>
        <translation>Name:</translation>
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
        <source>Prístup:</source>
        <translation>Access:</translation>
    </message>
    <message>
        <source>Osobné číslo</source>
        <translation>Personal number</translation>
    </message>
    <message>
        <source>Oprávnenia:</source>
        <translation>Permissions:</translation>
    </message>
    <message>
        <source>DOMOV</source>
        <translation>HOME</translation>
    </message>
    <message>
        <source>DOCHÁDZKA</source>
        <translation>ATTENDANCE</translation>
    </message>
    <message>
        <source>Úroveň uzatvárania dochádzky</source>
        <translation>Attendance closure level</translation>
    </message>
    <message>
        <source>žiadne</source>
        <translation>none</translation>
    </message>
    <message>
        <source>kontrola</source>
        <translation>check</translation>
    </message>
    <message>
        <source>schválnie</source>
        <translation>approval</translation>
    </message>
    <message>
        <source>zamknutie</source>
        <translation>lock</translation>
    </message>
    <message>
        <source>PRÍSTUPOVÝ SYSTÉM - časové zóny</source>
        <translation>ACCESS SYSTEM - time zones</translation>
    </message>
    <message>
        <source>STRAVA</source>
        <translation>CATERING</translation>
    </message>
    <message>
        <source>PREHĽADY</source>
        <translation>OVERVIEWS</translation>
    </message>
    <message>
        <source>ZOZNAMY</source>
        <translation>LISTS</translation>
    </message>
    <message>
        <source>NASTAVENIA</source>
        <translation>SETTINGS</translation>
    </message>
    <message>
        <source>PODPORA + INFO</source>
        <translation>SUPPORT + INFO</translation>
    </message>
    <message>
        <source>Začíname</source>
        <translation>Getting started</translation>
    </message>
    <message>
        <source>API token:</source>
        <translation>API token:</translation>
    </message>
    <message>
        <source>Priradení zamestnanci</source>
        <translation>Assigned employees</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Filter: ID / Meno / Skupina / pamId</source>
        <translation>Filter: ID / name / group / pamId</translation>
    </message>
    <message>
        <source>Nepriradení:</source>
        <translation>Not assigned:</translation>
    </message>
    <message>
        <source>Priradiť všetko</source>
        <translation>Assign all</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Priradiť označené</source>
        <translation>Assign selected</translation>
    </message>
    <message>
        <source>Zrušiť označené</source>
        <translation>Remove selected</translation>
    </message>
    <message>
        <source>Zrušiť všetko</source>
        <translation>Remove all</translation>
    </message>
    <message>
        <source>Priradení:</source>
        <translation>Assigned:</translation>
    </message>
    <message>
        <source>povoliť / zrušiť žiadanky všekým priradeným zamestnancom</source>
        <translation>allow / withdraw requests for all assigned employees</translation>
    </message>
    <message>
        <source>všetky žiadanky</source>
        <translation>all requests</translation>
    </message>
    <message>
        <source>Priradené strediská</source>
        <translation>Assigned cost centres</translation>
    </message>
    <message>
        <source>Nepriradené strediská k adminovi:</source>
        <translation>Cost centres not assigned to the administrator:</translation>
    </message>
    <message>
        <source>Priradené strediská k adminovi:</source>
        <translation>Cost centres assigned to the administrator:</translation>
    </message>
    <message>
        <source>Pridať admina</source>
        <translation>Add administrator</translation>
    </message>
    <message>
        <source>Upraviť</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>- všetky -</source>
        <translation>- all -</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Meno</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Osobné číslo zamestnanca</source>
        <translation>Employee's personal number</translation>
    </message>
    <message>
        <source>Zamestnanec</source>
        <translation>Employee</translation>
    </message>
    <message>
        <source>nastaviť žiadanky všetým prradeným zamestnancom</source>
        <translation>set requests for all assigned employees</translation>
    </message>
    <message>
        <source>Naozaj si prajete %1 žiadanky všetkým priradeným zamestnancom?</source>
        <translation>Do you really want to %1 requests for all assigned employees?</translation>
    </message>
    <message>
        <source>povoliť</source>
        <translation>allow</translation>
    </message>
    <message>
        <source>zrušiť</source>
        <translation>withdraw</translation>
    </message>
    <message>
        <source>Priradenie zamestnanca k adminovi zlyhalo</source>
        <translation>Assigning the employee to the administrator failed</translation>
    </message>
    <message>
        <source>Zmazanie zamestnanca zlyhalo</source>
        <translation>Removing the employee failed</translation>
    </message>
    <message>
        <source>Priradenie zamestnancov k adminovi zlyhalo</source>
        <translation>Assigning the employees to the administrator failed</translation>
    </message>
    <message>
        <source>Zmazanie zamestnancov zlyhalo</source>
        <translation>Removing the employees failed</translation>
    </message>
    <message>
        <source>Priradenie strediska k adminovi zlyhalo</source>
        <translation>Assigning the cost centre to the administrator failed</translation>
    </message>
    <message>
        <source>Zrušenie strediska zlyhalo</source>
        <translation>Removing the cost centre failed</translation>
    </message>
</context>
<context>
    <name>FormInfo</name>
    <message>
        <source>QListWidget{background-color: transparent;}</source>
        <translation>QListWidget{background-color: transparent;}</translation>
    </message>
    <message>
        <source>informácie</source>
        <translation>information</translation>
    </message>
    <message>
        <source>podrobné návody</source>
        <translation>detailed guides</translation>
    </message>
    <message>
        <source>Spustiť klienta vzdialenej podpory</source>
        <translation>Start the remote support client</translation>
    </message>
    <message>
        <source>Spustiť klienta vzdialenej podpory - aplikácia ktorá umožní pripojiť sa technikovi podpory a vyriešiť problém</source>
        <translation>Start the remote support client - a program that lets a support technician connect and solve the problem</translation>
    </message>
    <message>
        <source>Spustiť vzdialenú podporu</source>
        <translation>Start remote support</translation>
    </message>
    <message>
        <source>Vytvoriť tiket (odoslať požiadavku)</source>
        <translation>Create a ticket (send a request)</translation>
    </message>
    <message>
        <source>Administrátorský účet</source>
        <translation>Administrator account</translation>
    </message>
    <message>
        <source>Aktuálne prihlásený administrátor</source>
        <translation>Administrator logged in</translation>
    </message>
    <message>
        <source>Prihlasovacie meno:</source>
        <translation>Login name:</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Meno a priezvisko:</source>
        <translation>First and last name:</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Automatické prihlásenie</source>
        <translation>Automatic login</translation>
    </message>
    <message>
        <source>Zmeniť údaje</source>
        <translation>Change details</translation>
    </message>
    <message>
        <source>Zmeniť heslo</source>
        <translation>Change password</translation>
    </message>
    <message>
        <source>Odhlásiť</source>
        <translation>Log out</translation>
    </message>
    <message>
        <source>Informácie o programe</source>
        <translation>About the program</translation>
    </message>
    <message>
        <source>Tarvo</source>
        <translation>Tarvo</translation>
    </message>
    <message>
        <source>Program na správu dochádzky, prístupov a stravy zamestnancov.</source>
        <translation>Time and attendance, access control and catering for employees.</translation>
    </message>
    <message>
        <source>kliknutím na verziu sa otvorí internetová stránka s popisom zmien vo verziách</source>
        <translation>click the version to open the web page describing the changes of each version</translation>
    </message>
    <message>
        <source>Verzie súčastí</source>
        <translation>Component versions</translation>
    </message>
    <message>
        <source>background: transparent;</source>
        <translation>background: transparent;</translation>
    </message>
    <message>
        <source>Verzia TARVODB: </source>
        <translation>TARVODB version: </translation>
    </message>
    <message>
        <source>Dátový adresár:</source>
        <translation>Data folder:</translation>
    </message>
    <message>
        <source>API token:</source>
        <translation>API token:</translation>
    </message>
    <message>
        <source>Zobraziť / skryť API token</source>
        <translation>Show / hide the API token</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Skontrolovať aktualizácie</source>
        <translation>Check for updates</translation>
    </message>
    <message>
        <source>Návody na používanie dochádzkového systému</source>
        <translation>Guides to the attendance system</translation>
    </message>
    <message>
        <source>&lt;p&gt;Podrobné návody nájdete na stránke podpory: &lt;a href="https://podpora.zelvano.sk/navody"&gt;podpora.zelvano.sk/navody&lt;/a&gt; (prihlásenie, zamestnanci, dochádzka, uzávierka mesiaca, nastavenia).&lt;/p&gt;</source>
        <translation>&lt;p&gt;Detailed guides are on the support site: &lt;a href="https://podpora.zelvano.sk/navody"&gt;podpora.zelvano.sk/navody&lt;/a&gt; (login, employees, attendance, month closure, settings).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Zobraziť licencie tretích strán..</source>
        <translation>Show third-party licences..</translation>
    </message>
    <message>
        <source>Kliknutím zobrazíte priečinok '%1' v ktorom sú licencie tretích strán (viď. Licenčné podmienky - III. kapitola, odsek 2.)</source>
        <translation>Click to open the folder '%1' with the third-party licences (see the licence terms, chapter III, section 2)</translation>
    </message>
    <message>
        <source>Verzia: %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <source>Kliknutím zobrazíte priečinok '%1' v ktorom sú dáda aplikácie</source>
        <translation>Click to open the folder '%1' with the program's data</translation>
    </message>
    <message>
        <source>Upraviť informácie</source>
        <translation>Edit information</translation>
    </message>
    <message>
        <source>Tarvo - kontrola aktualizácií</source>
        <translation>Tarvo - update check</translation>
    </message>
    <message>
        <source>Vaša verzia Tarvo je aktuálna</source>
        <translation>Your Tarvo is up to date</translation>
    </message>
    <message>
        <source>Aktualizácie sa nepodarilo skontrolovať!</source>
        <translation>The updates could not be checked!</translation>
    </message>
    <message>
        <source>Spustenie vzdialenej podpory</source>
        <translation>Remote support</translation>
    </message>
    <message>
        <source>Klienta vzdialenej podpory sa nepodarilo spustiť!</source>
        <translation>The remote support client could not be started!</translation>
    </message>
</context>
<context>
    <name>MPT_004_ConvertSettingsOfPamExports</name>
    <message>
        <source> - automatický import %1</source>
        <translation> - automatic import %1</translation>
    </message>
</context>
<context>
    <name>PeopleRepository</name>
    <message>
        <source>&lt;anonym&gt;</source>
        <translation>&lt;anonym&gt;</translation>
    </message>
</context>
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
    <name>TarvoGlobals</name>
    <message>
        <source>dochádzka je zablokovaná voči úpravám z dôvodu uzavretia dochádzky v nasledujúcich mesiacoch</source>
        <translation>the attendance cannot be changed because later months are closed</translation>
    </message>
</context>
<context>
    <name>TarvoHelper</name>
    <message>
        <source>Zmena %1 [%5 [%2 - %3] %6]  %4</source>
        <translation>Shift %1 [%5 [%2 - %3] %6]  %4</translation>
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
        <translation>Support and info</translation>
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
        <source>Po kliknutí na tlačidlo 'Odoslať' sa dochádzkové data zamestnanca %1 za mesiac %2 odošlú na kontrolu technickej podpore.</source>
        <translation>After a click on 'Send' the attendance data of employee %1 for %2 are sent to technical support for checking.</translation>
    </message>
    <message>
        <source>Po kliknutí na tlačidlo 'Odoslať' sa odošle hlásenie o probléme pracovníkom technickej podpory.</source>
        <translation>After a click on 'Send' a problem report is sent to technical support.</translation>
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
    <message>
        <source>Migrácia: %1</source>
        <translation>Migration: %1</translation>
    </message>
    <message>
        <source>Spúšťa sa migrácia dát zo staršej verzie Tarvo (%1)</source>
        <translation>Migrating the data of an older Tarvo (%1)</translation>
    </message>
    <message>
        <source>Inicializácia služieb: %1</source>
        <translation>Setting up the services: %1</translation>
    </message>
    <message>
        <source>aktívnych zamestnancov v evidencii</source>
        <translation>active employees on record</translation>
    </message>
    <message>
        <source>pracovných skupín</source>
        <translation>work groups</translation>
    </message>
    <message>
        <source>účtov s prístupom do programu</source>
        <translation>accounts with access to the program</translation>
    </message>
    <message>
        <source>neznámy</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>zastavená</source>
        <translation>stopped</translation>
    </message>
    <message>
        <source>neaktívna</source>
        <translation>inactive</translation>
    </message>
    <message>
        <source>aktívna</source>
        <translation>active</translation>
    </message>
    <message>
        <source>Služba Virto</source>
        <translation>Virto service</translation>
    </message>
    <message>
        <source>Prepočet dochádzky</source>
        <translation>Attendance calculation</translation>
    </message>
    <message>
        <source>zapnutý</source>
        <translation>on</translation>
    </message>
    <message>
        <source>vypnutý</source>
        <translation>off</translation>
    </message>
    <message>
        <source>každých %1 s na pozadí</source>
        <translation>every %1 s in the background</translation>
    </message>
    <message>
        <source>výpočtový modul nie je načítaný</source>
        <translation>the calculation module is not loaded</translation>
    </message>
    <message>
        <source>Databáza</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>%1, schéma %2</source>
        <translation>%1, schema %2</translation>
    </message>
    <message>
        <source>Dobrý deň, %1</source>
        <translation>Hello, %1</translation>
    </message>
</context>
<context>
    <name>UnavailablePanel</name>
    <message>
        <source>Tento modul nie je v tejto verzii programu Tarvo dostupný.</source>
        <translation>This module is not available in this version of Tarvo.</translation>
    </message>
</context>
</TS>