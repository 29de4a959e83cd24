<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="sk">
<context>
    <name>WebWorker</name>
    <message>
        <source>Aktuálne heslo</source>
        <translation>Current password</translation>
    </message>
    <message>
        <source>Bol dosiahnutý limit neplatných pokusov o prihlásenie - prístup je blokovaný na %1min!, </source>
        <translation>Too many failed login attempts - access is blocked for %1 min!</translation>
    </message>
    <message>
        <source>Celkom</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Celkové saldo</source>
        <translation>Total balance</translation>
    </message>
    <message>
        <source>Chyba %1</source>
        <translation>Error %1</translation>
    </message>
    <message>
        <source>Chyba inicializácie kamery:</source>
        <translation>Camera could not be started:</translation>
    </message>
    <message>
        <source>Detail dňa</source>
        <translation>Day detail</translation>
    </message>
    <message>
        <source>Deň</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Dochádzka</source>
        <translation>Attendance</translation>
    </message>
    <message>
        <source>Dochádzka zamestnancov</source>
        <translation>Employees' attendance</translation>
    </message>
    <message>
        <source>Fond pracovného času</source>
        <translation>Working time fund</translation>
    </message>
    <message>
        <source>Formulár nie je platný, načítajte stránku znova.</source>
        <translation>The form is not valid, please reload the page.</translation>
    </message>
    <message>
        <source>Geolokácia - zemepisné súradnice (kliknutím sa zobrazí poloha na Google mape)</source>
        <translation>Geolocation - coordinates (click to show the position on Google Maps)</translation>
    </message>
    <message>
        <source>Heslo</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Heslo bolo úspešne zmenené, pri nasledujúcom prihlásení použite nové heslo</source>
        <translation>The password was changed, log in with the new password.</translation>
    </message>
    <message>
        <source>Heslo nebolo zmenené!</source>
        <translation>The password was not changed!</translation>
    </message>
    <message>
        <source>Heslo sa nepodarilo overiť!</source>
        <translation>The password could not be verified!</translation>
    </message>
    <message>
        <source>Hlavná stránka</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Jazyk</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Kontrola zapísaného prístupu</source>
        <translation>Check of the written passage</translation>
    </message>
    <message>
        <source>Mesačný prehľad dochádzky</source>
        <translation>Monthly attendance overview</translation>
    </message>
    <message>
        <source>Mesačný súhrn</source>
        <translation>Month summary</translation>
    </message>
    <message>
        <source>Mesiac</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Mesiac ešte nebol prepočítaný.</source>
        <translation>The month has not been calculated yet.</translation>
    </message>
    <message>
        <source>Mimo pracovný pomer!</source>
        <translation>Outside the employment period!</translation>
    </message>
    <message>
        <source>Na zobrazenie stránky nemáte dostatočné oprávnenia!</source>
        <translation>You are not allowed to view this page!</translation>
    </message>
    <message>
        <source>Na zobrazenie tejto stránky nemáte dostatočné oprávnenia!</source>
        <translation>You are not allowed to view this page!</translation>
    </message>
    <message>
        <source>Nastavenia</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Nastavenia boli zmenené</source>
        <translation>The settings were changed</translation>
    </message>
    <message>
        <source>Nastavenie jazyka sa nepodarilo uložiť!</source>
        <translation>The language could not be saved!</translation>
    </message>
    <message>
        <source>Neoprávnený prístup</source>
        <translation>Unauthorised access</translation>
    </message>
    <message>
        <source>Neplatná požiadavka!</source>
        <translation>Invalid request!</translation>
    </message>
    <message>
        <source>Neplatné prerušenie!</source>
        <translation>Invalid interruption!</translation>
    </message>
    <message>
        <source>Neplatný deň!</source>
        <translation>Invalid day!</translation>
    </message>
    <message>
        <source>Neplatný prístup!</source>
        <translation>Invalid passage!</translation>
    </message>
    <message>
        <source>Neplatný typ prístupu!</source>
        <translation>Invalid passage direction!</translation>
    </message>
    <message>
        <source>Nepodarilo sa pripojiť k databáze!</source>
        <translation>Could not connect to the database!</translation>
    </message>
    <message>
        <source>Nepodarilo sa zistiť ID terminálu!</source>
        <translation>The terminal could not be found!</translation>
    </message>
    <message>
        <source>Nešpecifikovaná chyba!</source>
        <translation>Unspecified error!</translation>
    </message>
    <message>
        <source>Nové heslo</source>
        <translation>New password</translation>
    </message>
    <message>
        <source>Stav žiadanky nie je možné zmeniť vo formulári!</source>
        <translation>The state of a request cannot be changed in the form!</translation>
    </message>
    <message>
        <source>Nové heslá sa nezhodujú!</source>
        <translation>The new passwords do not match!</translation>
    </message>
    <message>
        <source>Nočná</source>
        <translation>Night</translation>
    </message>
    <message>
        <source>Nočná práca</source>
        <translation>Night work</translation>
    </message>
    <message>
        <source>Obed</source>
        <translation>Lunch</translation>
    </message>
    <message>
        <source>Obnoviť</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Od</source>
        <translation>From</translation>
    </message>
    <message>
        <source>Odchod</source>
        <translation>Leave</translation>
    </message>
    <message>
        <source>Odhlásenie</source>
        <translation>Log out</translation>
    </message>
    <message>
        <source>Odhlásiť</source>
        <translation>Log out</translation>
    </message>
    <message>
        <source>Odprac.</source>
        <translation>Worked</translation>
    </message>
    <message>
        <source>Odpracované</source>
        <translation>Worked</translation>
    </message>
    <message>
        <source>Osobné číslo zamestnanca / e-mail správcu</source>
        <translation>Employee number / administrator's e-mail</translation>
    </message>
    <message>
        <source>Plán</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Plán dochádzky</source>
        <translation>Attendance plan</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Potvrdiť</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Potvrdiť</source>
        <comment>request</comment>
        <translation>Approve</translation>
    </message>
    <message>
        <source>Požadovaná stránka '%1' nebola nájdená!</source>
        <translation>The page '%1' was not found!</translation>
    </message>
    <message>
        <source>Požadovaná stránka nebola nájdená!</source>
        <translation>The page was not found!</translation>
    </message>
    <message>
        <source>Pracovné dni</source>
        <translation>Working days</translation>
    </message>
    <message>
        <source>Pre vstup do dochádzkového systému sa vyžaduje prihlásenie</source>
        <translation>Log in to enter the attendance system</translation>
    </message>
    <message>
        <source>Prerušenia</source>
        <translation>Interruptions</translation>
    </message>
    <message>
        <source>Prerušenie</source>
        <translation>Interruption</translation>
    </message>
    <message>
        <source>Prezeranie</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Prezeranie dochádzky</source>
        <translation>View attendance</translation>
    </message>
    <message>
        <source>Prihlasovacie údaje sú nesprávne!</source>
        <translation>The login details are wrong!</translation>
    </message>
    <message>
        <source>prihlásenie</source>
        <translation>login</translation>
    </message>
    <message>
        <source>Prihlásenie</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Prihlásenie vypršalo, prihláste sa znova.</source>
        <translation>The login has expired, please log in again.</translation>
    </message>
    <message>
        <source>Prihlásený</source>
        <translation>Logged in</translation>
    </message>
    <message>
        <source>Prihlásiť</source>
        <translation>Log in</translation>
    </message>
    <message>
        <source>Príchod</source>
        <translation>Entry</translation>
    </message>
    <message>
        <source>Prístup bol zmazaný</source>
        <translation>The passage was deleted</translation>
    </message>
    <message>
        <source>Prístup odmietnutý</source>
        <translation>Access denied</translation>
    </message>
    <message>
        <source>Bol dosiahnutý denný limit zápisov - skúste to znova neskôr!</source>
        <translation>The daily limit of entries has been reached - try again later!</translation>
    </message>
    <message>
        <source>Prístup sa nepodarilo zapísať!</source>
        <translation>The passage could not be written!</translation>
    </message>
    <message>
        <source>Prístup sa nepodarilo zmazať!</source>
        <translation>The passage could not be deleted!</translation>
    </message>
    <message>
        <source>Prístup správcu bol zablokovaný.</source>
        <translation>The administrator's access has been blocked.</translation>
    </message>
    <message>
        <source>Databáza nie je dostupná</source>
        <translation>The database is not available</translation>
    </message>
    <message>
        <source>Databáza nie je dostupná, skúste to znova.</source>
        <translation>The database is not available, try again.</translation>
    </message>
    <message>
        <source>Prístupy</source>
        <translation>Passages</translation>
    </message>
    <message>
        <source>Rozdiel</source>
        <translation>Difference</translation>
    </message>
    <message>
        <source>Rozdiel oproti dennému fondu (denné saldo)</source>
        <translation>Difference to the day fund (day balance)</translation>
    </message>
    <message>
        <source>Ručne</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>SL</source>
        <translation>MV</translation>
    </message>
    <message>
        <source>Saldo</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Saldo mesiaca</source>
        <translation>Month balance</translation>
    </message>
    <message>
        <source>Smer</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Späť na mesačný prehľad</source>
        <translation>Back to the monthly overview</translation>
    </message>
    <message>
        <source>Staré heslo nieje správne!</source>
        <translation>The old password is wrong!</translation>
    </message>
    <message>
        <source>Stiahnúť ako PDF..</source>
        <translation>Download as PDF..</translation>
    </message>
    <message>
        <source>Strava</source>
        <translation>Meals</translation>
    </message>
    <message>
        <source>Stravné lístky</source>
        <translation>Meal vouchers</translation>
    </message>
    <message>
        <source>Stránka je vo výstavbe!</source>
        <translation>The page is under construction!</translation>
    </message>
    <message>
        <source>Stránka neexistuje!</source>
        <translation>The page does not exist!</translation>
    </message>
    <message>
        <source>Terminál Tarvo Web nemá priradené žiadne prerušenia - informujte o tomto probléme vášho správcu dochádzky</source>
        <translation>The Tarvo Web terminal has no interruptions assigned - tell your attendance administrator</translation>
    </message>
    <message>
        <source>Trvanie</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>Verzia</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Vyberte prerušenie</source>
        <translation>Choose an interruption</translation>
    </message>
    <message>
        <source>Vyberte si z ponuky požadovanú akciu</source>
        <translation>Choose an action from the menu</translation>
    </message>
    <message>
        <source>Všetky 3 údaje sú povinné!</source>
        <translation>All 3 fields are required!</translation>
    </message>
    <message>
        <source>Zamestnanec</source>
        <translation>Employee</translation>
    </message>
    <message>
        <source>Zamestnanec %1 nemá povolený zápis dochádzky cez Tarvo Web!</source>
        <translation>Employee %1 may not clock in through Tarvo Web!</translation>
    </message>
    <message>
        <source>Zapísať odchod</source>
        <translation>Write leave</translation>
    </message>
    <message>
        <source>Zapísať príchod</source>
        <translation>Write entry</translation>
    </message>
    <message>
        <source>Zapíšte prístup</source>
        <translation>Write a passage</translation>
    </message>
    <message>
        <source>Zemepisná poloha</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Zmazanie prístupu</source>
        <translation>Deletion of a passage</translation>
    </message>
    <message>
        <source>Zmazať</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Zmena</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Zmena hesla</source>
        <translation>Change of password</translation>
    </message>
    <message>
        <source>Zmeniť heslo</source>
        <translation>Change password</translation>
    </message>
    <message>
        <source>Zobraziť sekundy</source>
        <translation>Show seconds</translation>
    </message>
    <message>
        <source>Zopakovať heslo</source>
        <translation>Repeat the password</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Zápis</source>
        <translation>Clock in</translation>
    </message>
    <message>
        <source>Zápis dochádzky</source>
        <translation>Clock in</translation>
    </message>
    <message>
        <source>deň vyžaduje kontrolu</source>
        <translation>day needs a check</translation>
    </message>
    <message>
        <source>nedokončený deň</source>
        <translation>unfinished day</translation>
    </message>
    <message>
        <source>nepreopočítaný deň</source>
        <translation>day not recalculated</translation>
    </message>
    <message>
        <source>neuznané</source>
        <translation>not accepted</translation>
    </message>
    <message>
        <source>nie</source>
        <translation>no</translation>
    </message>
    <message>
        <source>odchod</source>
        <translation>leave</translation>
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
        <source>príchod</source>
        <translation>entry</translation>
    </message>
    <message>
        <source>ručne upravený deň</source>
        <translation>manually edited day</translation>
    </message>
    <message>
        <source>skontrolovaný deň</source>
        <translation>checked day</translation>
    </message>
    <message>
        <source>stravných lístkov</source>
        <translation>meal vouchers</translation>
    </message>
    <message>
        <source>sviatok</source>
        <translation>holiday</translation>
    </message>
    <message>
        <source>uzamknutý deň</source>
        <translation>locked day</translation>
    </message>
    <message>
        <source>voľný deň</source>
        <translation>free day</translation>
    </message>
    <message>
        <source>zaokrúhlenie</source>
        <translation>rounding</translation>
    </message>
    <message>
        <source>áno</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>Čas</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Ďalší zápis</source>
        <translation>Next passage</translation>
    </message>
    <message>
        <source>Žiadanky</source>
        <translation>Requests</translation>
    </message>
    <message>
        <source> - zostatok: %1</source>
        <translation> - balance: %1</translation>
    </message>
    <message>
        <source>%1 žiadanku #%2</source>
        <translation>%1 request #%2</translation>
    </message>
    <message>
        <source>%1 žiadanku</source>
        <translation>%1 request</translation>
    </message>
    <message>
        <source>&apos;Dátum - do&apos; nemôže byť menší ako &apos;Dátum - od&apos;!</source>
        <translation>&apos;Date - to&apos; cannot be earlier than &apos;Date - from&apos;!</translation>
    </message>
    <message>
        <source>&apos;Dátum - od&apos; nemôže byť zadaný do minulosti!</source>
        <translation>&apos;Date - from&apos; cannot lie in the past!</translation>
    </message>
    <message>
        <source>- všetci -</source>
        <translation>- everybody -</translation>
    </message>
    <message>
        <source>- všetky -</source>
        <translation>- all -</translation>
    </message>
    <message>
        <source>Bez denného fondu v zmene je možné vytvoriť žiadanku len na časový rozsah
(celodenné, ani poldenné prerušenie nie je možné vypočítať bez denného fondu)!</source>
        <translation>Without a daily fund in the shift a request can only be made for a time range
(neither a whole-day nor a half-day interruption can be calculated without a daily fund)!</translation>
    </message>
    <message>
        <source>Detail žiadanky</source>
        <translation>Request detail</translation>
    </message>
    <message>
        <source>Dátum od - do</source>
        <translation>Date from - to</translation>
    </message>
    <message>
        <source>Dôvod žiadosti - text sa odošle nadriadenému</source>
        <translation>Reason of the request - the text is sent to the superior</translation>
    </message>
    <message>
        <source>E-mailové adresy</source>
        <translation>E-mail addresses</translation>
    </message>
    <message>
        <source>Kedy</source>
        <translation>When</translation>
    </message>
    <message>
        <source>Možnosti</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Na zobrazenie stránky nemáte dostatočné oprávnenia</source>
        <translation>You do not have sufficient rights to view this page</translation>
    </message>
    <message>
        <source>Na zobrazenie stránky nemáte oprávnenia!</source>
        <translation>You do not have the rights to view this page!</translation>
    </message>
    <message>
        <source>Neplatný dátum alebo čas!</source>
        <translation>Invalid date or time!</translation>
    </message>
    <message>
        <source>Nová</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Potvrdená</source>
        <translation>Approved</translation>
    </message>
    <message>
        <source>Požadovaná stránka nebola nájdená</source>
        <translation>The requested page was not found</translation>
    </message>
    <message>
        <source>Pridať žiadanku</source>
        <translation>Add request</translation>
    </message>
    <message>
        <source>Späť</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Stav</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Stornovaná</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>Stornovať</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Stránka nebola nájdená!</source>
        <translation>Page not found!</translation>
    </message>
    <message>
        <source>Text žiadosti</source>
        <translation>Request text</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Upraviť žiadanku</source>
        <translation>Edit request</translation>
    </message>
    <message>
        <source>Upraviť</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Uzavrel</source>
        <translation>Closed by</translation>
    </message>
    <message>
        <source>Uzavrieť</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Vyjadrenie</source>
        <translation>Statement</translation>
    </message>
    <message>
        <source>Vytvoriť</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>Zamietnutá</source>
        <translation>Rejected</translation>
    </message>
    <message>
        <source>Zamietnuť</source>
        <translation>Reject</translation>
    </message>
    <message>
        <source>Zoznam žiadaniek</source>
        <translation>List of requests</translation>
    </message>
    <message>
        <source>celý deň</source>
        <translation>whole day</translation>
    </message>
    <message>
        <source>druhá polovica</source>
        <translation>second half</translation>
    </message>
    <message>
        <source>fond</source>
        <translation>fund</translation>
    </message>
    <message>
        <source>overenie záporného stavu fondu zlyhalo</source>
        <translation>the check of a negative fund balance failed</translation>
    </message>
    <message>
        <source>pol dňa</source>
        <translation>half a day</translation>
    </message>
    <message>
        <source>potvrdená</source>
        <translation>approved</translation>
    </message>
    <message>
        <source>potvrdiť</source>
        <translation>approve</translation>
    </message>
    <message>
        <source>prvá polovica</source>
        <translation>first half</translation>
    </message>
    <message>
        <source>stav fondu nemôže byť záporný!</source>
        <translation>the fund balance cannot be negative!</translation>
    </message>
    <message>
        <source>stav fondu nemôže byť záporný</source>
        <translation>the fund balance cannot be negative</translation>
    </message>
    <message>
        <source>stornovaná</source>
        <translation>cancelled</translation>
    </message>
    <message>
        <source>stornovať</source>
        <translation>cancel</translation>
    </message>
    <message>
        <source>zamietnutá</source>
        <translation>rejected</translation>
    </message>
    <message>
        <source>zamietnuť</source>
        <translation>reject</translation>
    </message>
    <message>
        <source>Čas od - do</source>
        <translation>Time from - to</translation>
    </message>
    <message>
        <source>Časový úsek</source>
        <translation>Time segment</translation>
    </message>
    <message>
        <source>Časť zmeny</source>
        <translation>Part of the shift</translation>
    </message>
    <message>
        <source>časový rozsah</source>
        <translation>time range</translation>
    </message>
    <message>
        <source>Žiadanka bola %1</source>
        <translation>The request was %1</translation>
    </message>
    <message>
        <source>Žiadanka bola aktualizovaná</source>
        <translation>The request was updated</translation>
    </message>
    <message>
        <source>Žiadanka bola vytvorená</source>
        <translation>The request was created</translation>
    </message>
    <message>
        <source>Žiadanka je už uzavretá</source>
        <translation>The request is already closed</translation>
    </message>
    <message>
        <source>Žiadanka nebola zmenená</source>
        <translation>The request was not changed</translation>
    </message>
    <message>
        <source>Žiadanku sa nepodarilo %1 (už je uzavretá)!</source>
        <translation>The request could not be %1 (it is already closed)!</translation>
    </message>
    <message>
        <source>Žiadanku sa nepodarilo %1</source>
        <translation>Could not %1 the request</translation>
    </message>
    <message>
        <source>Žiadanku sa nepodarilo aktualizovať</source>
        <translation>The request could not be updated</translation>
    </message>
    <message>
        <source>Žiadanku sa nepodarilo načítať z databázy!</source>
        <translation>The request could not be read from the database!</translation>
    </message>
    <message>
        <source>Žiadanku sa nepodarilo vytvoriť</source>
        <translation>The request could not be created</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Do</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Vytvorené</source>
        <translation>Created</translation>
    </message>
    <message>
        <source>Poznámka</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Uzavreté</source>
        <translation>Closed</translation>
    </message>
    <message>
        <source>nová</source>
        <translation>new</translation>
    </message>
    <message>
        <source>prerušenie</source>
        <translation>interruption</translation>
    </message>
    <message>
        <source>info</source>
        <translation>info</translation>
    </message>
    <message>
        <source>časový úsek</source>
        <translation>time range</translation>
    </message>
    <message>
        <source>Žiadanku nieje možné dodatočne stornovať, ak už prebieha, alebo prebehla v minulosti.</source>
        <translation>A request cannot be cancelled once it has begun or lies in the past.</translation>
    </message>
    <message>
        <source>Dochádzka v časovom rozsahu žiadanky je uzavretá</source>
        <translation>The attendance in the request&apos;s time range is closed</translation>
    </message>
    <message>
        <source>Zlyhal zápis do databázy</source>
        <translation>Writing to the database failed</translation>
    </message>
    <message>
        <source>Zlyhalo overenie zápisu do databázy</source>
        <translation>The check of the database write failed</translation>
    </message>
    <message>
        <source>Celodenné prerušenie nemôže byť vytvorené - stav fondu nemôže byť záporný (počet zamestnancov u ktorých by sa fond dostal do záporných čísel: %1)!</source>
        <translation>The all-day interruption cannot be created - the fund balance cannot be negative (employees whose fund would become negative: %1)!</translation>
    </message>
    <message>
        <source>Naozaj si prejete označené dni naplánovať ako voľné</source>
        <translation>Do you really want to plan the selected days as free</translation>
    </message>
    <message>
        <source>Naozaj si prejete v označených dňoch naplánovať zmenu &lt;/br&gt;%1</source>
        <translation>Do you really want to plan the shift on the selected days &lt;/br&gt;%1</translation>
    </message>
    <message>
        <source>Naozaj si prejete zmazať plán v označených dňoch</source>
        <translation>Do you really want to delete the plan of the selected days</translation>
    </message>
    <message>
        <source>Naplánovanie prerušenia zlyhalo!</source>
        <translation>Planning the interruption failed!</translation>
    </message>
    <message>
        <source>Naplánovanie zmeny zlyhalo!</source>
        <translation>Planning the shift failed!</translation>
    </message>
    <message>
        <source>Naplánovať prerušenie</source>
        <translation>Plan an interruption</translation>
    </message>
    <message>
        <source>Naplánovať voľný deň</source>
        <translation>Plan a free day</translation>
    </message>
    <message>
        <source>Naplánovať zmenu</source>
        <translation>Plan a shift</translation>
    </message>
    <message>
        <source>Plán bol zmazaný</source>
        <translation>The plan was deleted</translation>
    </message>
    <message>
        <source>Plánované voľno bolo zapísané</source>
        <translation>The planned free days were saved</translation>
    </message>
    <message>
        <source>Plánovať</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Prerušenie bolo naplánované</source>
        <translation>The interruption was planned</translation>
    </message>
    <message>
        <source>Prerušenie nebolo vytvorené - je potrebné oň požiadať cez žiadankový systém!</source>
        <translation>The interruption was not created - it has to be requested through the request system!</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Zapísať</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Zmazanie plánu zlyhalo!</source>
        <translation>Deleting the plan failed!</translation>
    </message>
    <message>
        <source>Zmazať plán</source>
        <translation>Delete the plan</translation>
    </message>
    <message>
        <source>Zmena %1 (%2 - %3)</source>
        <translation>Shift %1 (%2 - %3)</translation>
    </message>
    <message>
        <source>Zmena bola naplánovaná</source>
        <translation>The shift was planned</translation>
    </message>
    <message>
        <source>Zápis plánovaného voľna zlyhal!</source>
        <translation>Saving the planned free days failed!</translation>
    </message>
    <message>
        <source>zmazať plán</source>
        <translation>delete plan</translation>
    </message>
    <message>
        <source>zmenu</source>
        <translation>shift</translation>
    </message>
    <message>
        <source>Stredisko</source>
        <translation>Branch</translation>
    </message>
    <message>
        <source>Sekcie</source>
        <translation>Sections</translation>
    </message>
    <message>
        <source>Typ PP</source>
        <translation>Contract</translation>
    </message>
    <message>
        <source>R. fond</source>
        <translation>Ref. fund</translation>
    </message>
    <message>
        <source>Fond</source>
        <translation>Fund</translation>
    </message>
    <message>
        <source>Sviatok</source>
        <translation>Holiday</translation>
    </message>
    <message>
        <source>Denný fond</source>
        <translation>Daily fund</translation>
    </message>
    <message>
        <source>dochádzka je zablokovaná voči úpravám z dôvodu uzavretia dochádzky v nasledujúcich mesiacoch</source>
        <translation>attendance is locked against changes because attendance of the following months is closed</translation>
    </message>
    <message>
        <source>Povolené sekcie na základe priradených atribútov k zamestnancovi a priradených atribútov k sekciám na stredisku</source>
        <translation>Sections allowed by the attributes assigned to the employee and to the sections of the branch</translation>
    </message>
    <message>
        <source>Typ pracovného pomeru</source>
        <translation>Type of employment</translation>
    </message>
    <message>
        <source>Referenčný fond (referenčný denný fond definovaný v skupine vynásobený počtom dní pre plánovanie)</source>
        <translation>Reference fund (the group's reference daily fund multiplied by the number of days to plan)</translation>
    </message>
    <message>
        <source>Súčet denných fondov v mesiaci</source>
        <translation>Sum of the daily funds in the month</translation>
    </message>
    <message>
        <source>Súčet plánovaných denných fondov v mesiaci</source>
        <translation>Sum of the planned daily funds of the month</translation>
    </message>
    <message>
        <source>Rozdiel plánu a fondu</source>
        <translation>Difference between plan and fund</translation>
    </message>
    <message>
        <source>nenaplánovaný deň</source>
        <translation>unplanned day</translation>
    </message>
    <message>
        <source>neukončený deň</source>
        <translation>unfinished day</translation>
    </message>
    <message>
        <source>neprepočítaný deň</source>
        <translation>day not recalculated</translation>
    </message>
    <message>
        <source>mimo pracovný pomer</source>
        <translation>outside employment</translation>
    </message>
    <message>
        <source>Chyba v plánovaní</source>
        <translation>Planning error</translation>
    </message>
    <message>
        <source>mimoevidenčný stav</source>
        <translation>off the register</translation>
    </message>
    <message>
        <source>Na zmazanie tohto prerušenia nemáte dostatočné oprávnenia!</source>
        <translation>You do not have the rights to delete this interruption!</translation>
    </message>
    <message>
        <source>Na zmazanie tohto prístupu nemáte dostatočné oprávnenia!</source>
        <translation>You do not have the rights to delete this passage!</translation>
    </message>
    <message>
        <source>Na úpravu tohto prerušenia nemáte dostatočné oprávnenia!</source>
        <translation>You do not have the rights to change this interruption!</translation>
    </message>
    <message>
        <source>Na úpravu tohto prístupu nemáte dostatočné oprávnenia!</source>
        <translation>You do not have the rights to change this passage!</translation>
    </message>
    <message>
        <source>Naozaj si prajete odstrániť prerušenie &apos;%1&apos; ?</source>
        <translation>Do you really want to remove the interruption &apos;%1&apos; ?</translation>
    </message>
    <message>
        <source>Naozaj si prajete odstrániť prístup &apos;%1&apos; ?</source>
        <translation>Do you really want to remove the passage &apos;%1&apos; ?</translation>
    </message>
    <message>
        <source>Načítanie prerušenia zlyhalo!</source>
        <translation>The interruption could not be read!</translation>
    </message>
    <message>
        <source>Neplatné ID prerušenia!</source>
        <translation>Invalid interruption ID!</translation>
    </message>
    <message>
        <source>Neplatné ID prístupu!</source>
        <translation>Invalid passage ID!</translation>
    </message>
    <message>
        <source>Nepodarilo sa vypočítať dĺžku celodenného prerušenia</source>
        <translation>The length of the all-day interruption could not be calculated</translation>
    </message>
    <message>
        <source>Prerušenie bolo aktualizované</source>
        <translation>The interruption was updated</translation>
    </message>
    <message>
        <source>Prerušenie bolo vytvorené</source>
        <translation>The interruption was created</translation>
    </message>
    <message>
        <source>Prerušenie bolo zmazané</source>
        <translation>The interruption was deleted</translation>
    </message>
    <message>
        <source>Prerušenie nemôže byť zmazané - neplatné ID zamestnanca!</source>
        <translation>The interruption cannot be deleted - invalid employee ID!</translation>
    </message>
    <message>
        <source>Prerušenie sa nepodarilo aktualizovať</source>
        <translation>The interruption could not be updated</translation>
    </message>
    <message>
        <source>Prerušenie sa nepodarilo vytvoriť</source>
        <translation>The interruption could not be created</translation>
    </message>
    <message>
        <source>Prerušenie sa nepodarilo zmazať</source>
        <translation>The interruption could not be deleted</translation>
    </message>
    <message>
        <source>Pridať celodenné prerušenie</source>
        <translation>Add an all-day interruption</translation>
    </message>
    <message>
        <source>Pridať prerušenie</source>
        <translation>Add an interruption</translation>
    </message>
    <message>
        <source>Pridať prístup</source>
        <translation>Add a passage</translation>
    </message>
    <message>
        <source>Prístup bol aktualizovaný</source>
        <translation>The passage was updated</translation>
    </message>
    <message>
        <source>Prístup bol vytvorený</source>
        <translation>The passage was created</translation>
    </message>
    <message>
        <source>Prístup nemôže byť zmazaný - neplatné ID zamestnanca!</source>
        <translation>The passage cannot be deleted - invalid employee ID!</translation>
    </message>
    <message>
        <source>Prístup sa nepodarilo aktualizovať</source>
        <translation>The passage could not be updated</translation>
    </message>
    <message>
        <source>Prístup sa nepodarilo vytvoriť</source>
        <translation>The passage could not be created</translation>
    </message>
    <message>
        <source>Prístup sa nepodarilo zmazať</source>
        <translation>The passage could not be deleted</translation>
    </message>
    <message>
        <source>Upraviť prerušenie</source>
        <translation>Edit the interruption</translation>
    </message>
    <message>
        <source>Upraviť prístup</source>
        <translation>Edit the passage</translation>
    </message>
    <message>
        <source>Zmazať prerušenie?</source>
        <translation>Delete the interruption?</translation>
    </message>
    <message>
        <source>Zmazať prístup?</source>
        <translation>Delete the passage?</translation>
    </message>
    <message>
        <source>Zápis prerušenia zlyhal - neplatné ID zamestnanca!</source>
        <translation>Saving the interruption failed - invalid employee ID!</translation>
    </message>
    <message>
        <source>Zápis prístupu zlyhal - neplatné ID zamestnanca!</source>
        <translation>Saving the passage failed - invalid employee ID!</translation>
    </message>
    <message>
        <source>Čas (od - do)</source>
        <translation>Time (from - to)</translation>
    </message>
    <message>
        <source>Referenčný fond</source>
        <translation>Reference fund</translation>
    </message>
    <message>
        <source>Pracovných dní</source>
        <translation>Working days</translation>
    </message>
    <message>
        <source>Sviatkov</source>
        <translation>Holidays</translation>
    </message>
    <message>
        <source>Dní pre plánovanie</source>
        <translation>Days to plan</translation>
    </message>
    <message>
        <source>Naplánovaných pracovných dní</source>
        <translation>Planned working days</translation>
    </message>
    <message>
        <source>POH</source>
        <extracomment>Pohotovosť</extracomment>
        <translation>Stby</translation>
    </message>
    <message>
        <source>P V</source>
        <extracomment>plán, voľno</extracomment>
        <translation>P F</translation>
    </message>
    <message>
        <source>Dochádzkovú kartu sa nepodarilo vytvoriť!</source>
        <translation>The attendance card could not be made!</translation>
    </message>
    <message>
        <source>- bez strediska -</source>
        <translation>- no branch -</translation>
    </message>
    <message>
        <source>Objednávanie stravy: %1 - %2</source>
        <translation>Meal ordering: %1 - %2</translation>
    </message>
    <message>
        <source>Neplatné množstvo jedla %1!</source>
        <translation>Invalid quantity of the meal %1!</translation>
    </message>
    <message>
        <source>Nepodarilo sa skontrolovať limit pre jedlo %1!</source>
        <translation>The limit of the meal %1 could not be checked!</translation>
    </message>
    <message>
        <source>Jedlo &lt;i&gt;%1&lt;/i&gt; nemôže byť objednané (vyčerpaný limit)!</source>
        <translation>The meal &lt;i&gt;%1&lt;/i&gt; cannot be ordered (limit reached)!</translation>
    </message>
    <message>
        <source>Jedlo &lt;i&gt;%1&lt;/i&gt; nemôže byť objednané v požadovanom množstve!

Objednateľné množstvo: %2</source>
        <translation>The meal &lt;i&gt;%1&lt;/i&gt; cannot be ordered in the quantity asked for!

Quantity still available: %2</translation>
    </message>
    <message>
        <source>Zmeny úspešne uložené.</source>
        <translation>Changes saved.</translation>
    </message>
    <message>
        <source>Jedlo &lt;i&gt;%1&lt;/i&gt; nebolo uložené: čas na jeho objednanie už uplynul!</source>
        <translation>The meal &lt;i&gt;%1&lt;/i&gt; was not saved: the time for ordering it has passed!</translation>
    </message>
    <message>
        <source>Máte len právo na čítanie: objednávky stravy nemôžete meniť!</source>
        <translation>You have read-only access: you cannot change meal orders!</translation>
    </message>
    <message>
        <source>Na zobrazenie tohto modulu nemáte dostatočné oprávnenia!</source>
        <translation>You do not have sufficient permissions to view this module!</translation>
    </message>
    <message>
        <source>Objednávky tohto zamestnanca nespravujete.</source>
        <translation>You do not manage this employee's orders.</translation>
    </message>
    <message>
        <source>Objednávka nebola uložená, nič sa nezmenilo.</source>
        <translation>The order was not saved; nothing was changed.</translation>
    </message>
    <message>
        <source>Nepodarilo sa skontrolovať objednávku!</source>
        <translation>The order could not be checked!</translation>
    </message>
    <message>
        <source>Objednávka nebola uložená: zápis do databázy zlyhal!</source>
        <translation>The order was not saved: writing to the database failed!</translation>
    </message>
    <message>
        <source>Jedlo č. %1 nie je v ponuke!</source>
        <translation>Meal no. %1 is not on the menu!</translation>
    </message>
    <message>
        <source>Jedlo &lt;i&gt;%1&lt;/i&gt; nie je v zverejnenej ponuke!</source>
        <translation>The meal &lt;i&gt;%1&lt;/i&gt; is not on the published menu!</translation>
    </message>
    <message>
        <source>Jedlo &lt;i&gt;%1&lt;/i&gt; nie je v ponuke strediska zamestnanca!</source>
        <translation>The meal &lt;i&gt;%1&lt;/i&gt; is not on the menu of the employee's branch!</translation>
    </message>
    <message>
        <source>Jedlo &lt;i&gt;%1&lt;/i&gt; je len informatívne, nedá sa objednať!</source>
        <translation>The meal &lt;i&gt;%1&lt;/i&gt; is for information only and cannot be ordered!</translation>
    </message>
    <message>
        <source>Jedlo &lt;i&gt;%1&lt;/i&gt; možno objednať najviac v počte 1!</source>
        <translation>The meal &lt;i&gt;%1&lt;/i&gt; can be ordered at most once!</translation>
    </message>
    <message>
        <source>Jedlo &lt;i&gt;%1&lt;/i&gt; nemôže byť objednané: jedlo typu %2 je už objednané!</source>
        <translation>The meal &lt;i&gt;%1&lt;/i&gt; cannot be ordered: a meal of the type %2 is already ordered!</translation>
    </message>
    <message>
        <source>Nastavenia neboli uložené: neplatná hodnota zobrazenia sekúnd!</source>
        <translation>The settings were not saved: invalid value for showing seconds!</translation>
    </message>
    <message>
        <source>Jedlo &lt;i&gt;%1&lt;/i&gt; nebolo uložené: zápis do databázy zlyhal!</source>
        <translation>The meal &lt;i&gt;%1&lt;/i&gt; was not saved: writing to the database failed!</translation>
    </message>
    <message>
        <source>Zavrieť</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Typ: </source>
        <translation>Type: </translation>
    </message>
    <message>
        <source>Popis: </source>
        <translation>Description: </translation>
    </message>
    <message>
        <source>Dodávateľ: </source>
        <translation>Supplier: </translation>
    </message>
    <message>
        <source>Možnosť objednávať do %1 - %2. dňa. </source>
        <translation>Orders until %1, %2 day(s) before. </translation>
    </message>
    <message>
        <source>Alergény: </source>
        <translation>Allergens: </translation>
    </message>
    <message>
        <source>Cena: </source>
        <translation>Price: </translation>
    </message>
    <message>
        <source>Predchádzajúci deň</source>
        <translation>Previous day</translation>
    </message>
    <message>
        <source>Nasledujúci deň</source>
        <translation>Next day</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Počet</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Potvrdiť zmeny</source>
        <translation>Confirm changes</translation>
    </message>
    <message>
        <source>Nie je vybraný zamestnanec!</source>
        <translation>No employee is chosen!</translation>
    </message>
    <message>
        <source>Aktuálne</source>
        <translation>Current</translation>
    </message>
    <message>
        <source>Aktuálny stav: %1</source>
        <translation>Current balance: %1</translation>
    </message>
    <message>
        <source>Celkové</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Celodenné prerušenie</source>
        <translation>All-day interruption</translation>
    </message>
    <message>
        <source>Jednotka</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Konto pracovného času (KPČ)</source>
        <translation>Working time account (WTA)</translation>
    </message>
    <message>
        <source>Manuálna úprava</source>
        <translation>Manual change</translation>
    </message>
    <message>
        <source>Mesačný pracovný fond:</source>
        <translation>Monthly working fund:</translation>
    </message>
    <message>
        <source>Neprepočítaný deň</source>
        <translation>Day not recalculated</translation>
    </message>
    <message>
        <source>Neprítomní zamestnanci (%1)</source>
        <translation>Absent employees (%1)</translation>
    </message>
    <message>
        <source>Neukončený deň</source>
        <translation>Unfinished day</translation>
    </message>
    <message>
        <source>Odporúčaná kontrola</source>
        <translation>Check recommended</translation>
    </message>
    <message>
        <source>Odpracovaný čas celkom</source>
        <translation>Total time worked</translation>
    </message>
    <message>
        <source>Označený deň</source>
        <translation>Marked day</translation>
    </message>
    <message>
        <source>Plnenie KPČ tento mesiac (súčet kladných hodnôt KPČ v dňoch)</source>
        <translation>WTA credit this month (sum of the positive daily WTA values)</translation>
    </message>
    <message>
        <source>Plánované saldo:</source>
        <translation>Planned balance:</translation>
    </message>
    <message>
        <source>Pracovných dní: %1</source>
        <translation>Working days: %1</translation>
    </message>
    <message>
        <source>Prenesené</source>
        <translation>Carried</translation>
    </message>
    <message>
        <source>Prenesené saldo z minulého mesiaca</source>
        <translation>Balance carried over from the last month</translation>
    </message>
    <message>
        <source>Prenos z predošlého mesiaca (Stav v mesiaci - Rozdiel)</source>
        <translation>Carried over from the previous month (Month balance - Difference)</translation>
    </message>
    <message>
        <source>Prístup</source>
        <translation>Passage</translation>
    </message>
    <message>
        <source>Prístupy z terminálov</source>
        <translation>Passages from terminals</translation>
    </message>
    <message>
        <source>Prítomní zamestnanci %1 / %2</source>
        <translation>Present employees %1 / %2</translation>
    </message>
    <message>
        <source>Prítomní zamestnanci (%1)</source>
        <translation>Present employees (%1)</translation>
    </message>
    <message>
        <source>Referenčný mesačný pracovný fond:</source>
        <translation>Reference monthly working fund:</translation>
    </message>
    <message>
        <source>Referenčný týždenný pracovný fond:</source>
        <translation>Reference weekly working fund:</translation>
    </message>
    <message>
        <source>Rozdielová hodnota (Plnenie - Čerpanie), ktorá sa zapíše na KPČ účet za tento mesiac</source>
        <translation>Difference (Credit - Use) written to the WTA for this month</translation>
    </message>
    <message>
        <source>Saldo ku včerajšiemu dňu / na konci mesiaca</source>
        <translation>Balance up to yesterday / at the end of the month</translation>
    </message>
    <message>
        <source>Skontrolované</source>
        <translation>Checked</translation>
    </message>
    <message>
        <source>Skupina:</source>
        <translation>Group:</translation>
    </message>
    <message>
        <source>Stav KPČ účtu na konci aktuálneho mesiaca</source>
        <translation>WTA balance at the end of this month</translation>
    </message>
    <message>
        <source>Stav v mesiaci</source>
        <translation>Month balance</translation>
    </message>
    <message>
        <source>Stravných lístkov:</source>
        <translation>Meal vouchers:</translation>
    </message>
    <message>
        <source>Sumár času prerušení:</source>
        <translation>Interruptions in total:</translation>
    </message>
    <message>
        <source>Sumárne za deň</source>
        <translation>Day totals</translation>
    </message>
    <message>
        <source>Sviatkov: %1</source>
        <translation>Holidays: %1</translation>
    </message>
    <message>
        <source>Týždenný pracovný fond:</source>
        <translation>Weekly working fund:</translation>
    </message>
    <message>
        <source>Vložil</source>
        <translation>Entered by</translation>
    </message>
    <message>
        <source>Voľno</source>
        <translation>Day off</translation>
    </message>
    <message>
        <source>Vypočítané mesačné saldo na základe nastavení (do tl. zostáv a exportov)</source>
        <translation>Monthly balance computed from the settings (for reports and exports)</translation>
    </message>
    <message>
        <source>Vypočítané prerušenia</source>
        <translation>Calculated interruptions</translation>
    </message>
    <message>
        <source>Čerpanie KPČ tento mesiac (absolútna hodnota súčtu záporných hodnôt KPČ v dňoch)</source>
        <translation>WTA use this month (absolute sum of the negative daily WTA values)</translation>
    </message>
    <message>
        <source>Ž</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Celkový čas</source>
        <translation>Total time</translation>
    </message>
    <message>
        <source>Hodnota</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Nedele</source>
        <translation>Sundays</translation>
    </message>
    <message>
        <source>Neodpracovaná</source>
        <translation>Not worked</translation>
    </message>
    <message>
        <source>Odpracovaná</source>
        <translation>Worked</translation>
    </message>
    <message>
        <source>Odpracované sviatky</source>
        <translation>Holidays worked</translation>
    </message>
    <message>
        <source>Plnenie</source>
        <translation>Credit</translation>
    </message>
    <message>
        <source>Pohotovosť</source>
        <translation>Standby</translation>
    </message>
    <message>
        <source>Prenos</source>
        <translation>Carried over</translation>
    </message>
    <message>
        <source>Preplatené</source>
        <translation>Paid out</translation>
    </message>
    <message>
        <source>Soboty</source>
        <translation>Saturdays</translation>
    </message>
    <message>
        <source>Spolu</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Sviatky</source>
        <translation>Holidays</translation>
    </message>
    <message>
        <source>Zrušené</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>Čerpanie</source>
        <translation>Use</translation>
    </message>
    <message>
        <source>zmazať prerušenie</source>
        <translation>delete interruption</translation>
    </message>
    <message>
        <source>Neimplementovaná entita!</source>
        <translation>Not implemented!</translation>
    </message>
    <message>
        <source>Jazyk sa nepodarilo zmeniť na %1!</source>
        <translation>The language could not be changed to %1!</translation>
    </message>
    <message>
        <source>Slovenský</source>
        <translation>Slovak</translation>
    </message>
    <message>
        <source>Anglický</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Nemecký</source>
        <translation>German</translation>
    </message>
    <message>
        <source>Zmazať prístup</source>
        <translation>Delete passage</translation>
    </message>
    <message>
        <source>dni</source>
        <translation>days</translation>
    </message>
    <message>
        <source>hodiny</source>
        <translation>hours</translation>
    </message>
    <message>
        <source>sekundy</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>Toto prerušenie je možné požadovať len na celé dni, ktoré bez denného fondu v zmene nie je možné vypočítať.</source>
        <translation>This interruption can only be requested for whole days, which cannot be calculated without a daily fund in the shift.</translation>
    </message>
    <message>
        <source>Zvolené prerušenie nie je možné požadovať žiadankou!</source>
        <translation>The chosen interruption cannot be requested!</translation>
    </message>
    <message>
        <source>Zvolené prerušenie nie je možné požadovať na tento časový úsek!</source>
        <translation>The chosen interruption cannot be requested for this time segment!</translation>
    </message>
    <message>
        <source>&apos;Čas - do&apos; musí byť neskôr ako &apos;Čas - od&apos;!</source>
        <translation>&apos;Time - to&apos; must be later than &apos;Time - from&apos;!</translation>
    </message>
    <message>
        <source>Na tento čas už existuje žiadanka na rovnaké prerušenie (#%1)!</source>
        <translation>A request for the same interruption already covers this time (#%1)!</translation>
    </message>
    <message>
        <source>Vo zvolených dňoch je sviatok - celodenná žiadanka by nič nezapísala!</source>
        <translation>The chosen days are public holidays - a whole-day request would record nothing!</translation>
    </message>
    <message>
        <source>Tabuľka pokračuje vpravo - posuňte ju do strany</source>
        <translation>The table goes on to the right - scroll it sideways</translation>
    </message>
    <message>
        <source>Deň %1 je uzamknutý, prístup nie je možné zapísať!

Prístup zapíšte po odomknutí dochádzky v uzávierke.</source>
        <translation>The day %1 is locked, the access cannot be written!

Write the access once the attendance is unlocked in the closure.</translation>
    </message>
    <message>
        <source>Deň %1 je uzamknutý, prerušenie nie je možné zapísať!

Prerušenie zapíšte po odomknutí dochádzky v uzávierke.</source>
        <translation>The day %1 is locked, the interruption cannot be written!

Write the interruption once the attendance is unlocked in the closure.</translation>
    </message>
    <message>
        <source>Deň %1 je uzamknutý, plán nie je možné zapísať!

Plán zapíšte po odomknutí dochádzky v uzávierke.</source>
        <translation>The day %1 is locked, the plan cannot be written!

Write the plan once the attendance is unlocked in the closure.</translation>
    </message>
    <message>
        <source>Zápis zlyhal!</source>
        <translation>Writing failed!</translation>
    </message>
    <message>
        <source>Neplatný typ prerušenia!</source>
        <translation>Invalid interruption type!</translation>
    </message>
    <message>
        <source>Prístup medzitým zmenil alebo zmazal iný používateľ!</source>
        <translation>The passage was changed or deleted by another user meanwhile!</translation>
    </message>
    <message>
        <source>Čas od a čas do sa nesmú rovnať!</source>
        <translation>The start and end times must not be equal!</translation>
    </message>
    <message>
        <source>Tento prístup už je zapísaný.</source>
        <translation>This passage is recorded already.</translation>
    </message>
    <message>
        <source>Zmena %1 nepatrí do skupiny zamestnanca!</source>
        <translation>The shift %1 does not belong to the employee's group!</translation>
    </message>
    <message>
        <source>Skupina neexistuje!</source>
        <translation>The group does not exist!</translation>
    </message>
    <message>
        <source>Zmena %1 nepatrí do skupiny %2!</source>
        <translation>The shift %1 does not belong to the group %2!</translation>
    </message>
    <message>
        <source>Zamestnanec %1 nepatrí do skupiny %2!</source>
        <translation>The employee %1 does not belong to the group %2!</translation>
    </message>
    <message>
        <source>Označené dni patria zamestnancovi, ktorého nespravujete!</source>
        <translation>The selected days belong to an employee you do not administer!</translation>
    </message>
    <message>
        <source>Text žiadanky je príliš dlhý (najviac %1 bajtov)!</source>
        <translation>The request's text is too long (at most %1 bytes)!</translation>
    </message>
    <message>
        <source>Celodenná žiadanka môže trvať najviac %1 dní!</source>
        <translation>A whole-day request can last at most %1 days!</translation>
    </message>
    <message>
        <source>Vo dňoch žiadanky nie je fond (voľný deň alebo sviatok) - potvrdenie by nič nezapísalo!</source>
        <translation>The request's days have no fund (a free day or a holiday) - approving would record nothing!</translation>
    </message>
    <message>
        <source>Vo zvolených dňoch nie je fond (voľný deň) - žiadanka by nič nezapísala!</source>
        <translation>The chosen days have no fund (a free day) - the request would record nothing!</translation>
    </message>
    <message>
        <source>Deň %1 je uzamknutý, žiadanku nie je možné zmeniť!</source>
        <translation>Day %1 is locked, the request cannot be changed!</translation>
    </message>
    <message>
        <source>Žiadanku nieje možné %1 bez vyjadrenia!</source>
        <translation>It is not possible to %1 the request without a statement!</translation>
    </message>
    <message>
        <source>Pole &apos;%1&apos; obsahuje neplatný znak (NUL), nič nebolo uložené!</source>
        <translation>The field &apos;%1&apos; holds an invalid character (NUL), nothing was saved!</translation>
    </message>
    <message>
        <source>Heslo nemôže byť prázdne!</source>
        <translation>The password cannot be blank!</translation>
    </message>
    <message>
        <source>Nové heslo musí mať aspoň 4 znaky!</source>
        <translation>The new password must have at least 4 characters!</translation>
    </message>
    <message>
        <source>Nové heslo musí byť iné ako staré!</source>
        <translation>The new password must differ from the old one!</translation>
    </message>
    <message>
        <source>Neznáma akcia plánu - nič nebolo zapísané!</source>
        <translation>Unknown plan action - nothing was saved!</translation>
    </message>
    <message>
        <source>Prístup nie je váš zápis cez Tarvo Web, alebo už bol zmazaný!</source>
        <translation>The passage is not one you recorded through Tarvo Web, or it was deleted already!</translation>
    </message>
    <message>
        <source>Deň nie je začiatkom dňa (polnoc)!</source>
        <translation>The day is not the start of a day (midnight)!</translation>
    </message>
    <message>
        <source>Typ prístupu musí byť príchod alebo odchod!</source>
        <translation>The passage type must be arrival or departure!</translation>
    </message>
    <message>
        <source>Čas &apos;%1&apos; nie je čas dňa (hh:mm)!</source>
        <translation>The time &apos;%1&apos; is no time of day (hh:mm)!</translation>
    </message>
    <message>
        <source>&apos;Čas - do&apos; nemôže byť skôr ako &apos;Čas - od&apos;!</source>
        <translation>&apos;Time - to&apos; cannot be earlier than &apos;Time - from&apos;!</translation>
    </message>
    <message>
        <source>prekrýva sa so záznamom %1!</source>
        <translation>it overlaps the record %1!</translation>
    </message>
    <message>
        <source>Tarvo Web - dochádzkový systém</source>
        <translation>Tarvo Web - time and attendance</translation>
    </message>
    <message>
        <source>PV</source>
        <translation>PF</translation>
    </message>
    <message>
        <source>Deň %1 je sviatok - celodenné prerušenie by nič nezapísalo!</source>
        <translation>Day %1 is a holiday - the all-day interruption would record nothing!</translation>
    </message>
    <message>
        <source>Deň %1 je voľný deň - celodenné prerušenie by nič nezapísalo!</source>
        <translation>Day %1 is a day off - the all-day interruption would record nothing!</translation>
    </message>
</context>
<context>
    <name>AttenCard</name>
    <message>
        <source>Pracovné dni</source>
        <translation>Working days</translation>
    </message>
    <message>
        <source>Nočná</source>
        <translation>Night</translation>
    </message>
    <message>
        <source>Soboty</source>
        <translation>Saturdays</translation>
    </message>
    <message>
        <source>Nedele</source>
        <translation>Sundays</translation>
    </message>
    <message>
        <source>Sviatky</source>
        <translation>Holidays</translation>
    </message>
    <message>
        <source>Odpracované sviatky</source>
        <translation>Worked holidays</translation>
    </message>
    <message>
        <source>Obed</source>
        <translation>Lunch</translation>
    </message>
    <message>
        <source>Príplatkový čas</source>
        <translation>Bonus time</translation>
    </message>
    <message>
        <source>Prenos</source>
        <translation>Carry-over</translation>
    </message>
    <message>
        <source>Plnenie</source>
        <translation>Credit</translation>
    </message>
    <message>
        <source>Čerpanie</source>
        <translation>Usage</translation>
    </message>
    <message>
        <source>Rozdiel</source>
        <translation>Difference</translation>
    </message>
    <message>
        <source>Rozdiel</source>
        <comment>column caption</comment>
        <translation>Diff.</translation>
    </message>
    <message>
        <source>Stav %1</source>
        <translation>State %1</translation>
    </message>
    <message>
        <source>Stav</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Odpracovaná</source>
        <translation>Worked</translation>
    </message>
    <message>
        <source>Neodpracovaná</source>
        <translation>Not worked</translation>
    </message>
    <message>
        <source>Spolu</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Poznámka</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Prerušenia</source>
        <translation>Interruptions</translation>
    </message>
    <message>
        <source>KPČ</source>
        <translation>WTA</translation>
    </message>
    <message>
        <source>Pohotovosť</source>
        <translation>Standby</translation>
    </message>
    <message>
        <source>Mesačný prehľad dochádzky - dochádzková karta</source>
        <translation>Monthly attendance overview - attendance card</translation>
    </message>
    <message>
        <source>Mesiac</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Celkom odpracované</source>
        <translation>Total worked</translation>
    </message>
    <message>
        <source>Deň</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Príchod</source>
        <translation>Arrival</translation>
    </message>
    <message>
        <source>Odchod</source>
        <translation>Departure</translation>
    </message>
    <message>
        <source>Odchod</source>
        <comment>column caption</comment>
        <translation>Depart.</translation>
    </message>
    <message>
        <source>Celkom</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Práca</source>
        <translation>Work</translation>
    </message>
    <message>
        <source>SL</source>
        <translation>SL</translation>
    </message>
    <message>
        <source>Saldo</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Prenášané saldo</source>
        <translation>Balance carried forward</translation>
    </message>
    <message>
        <source>Stravných lístkov</source>
        <translation>Meal vouchers</translation>
    </message>
    <message>
        <source>Prerušenie</source>
        <translation>Interruption</translation>
    </message>
    <message>
        <source>Celkový čas</source>
        <translation>Total time</translation>
    </message>
    <message>
        <source>Odpracovaný čas</source>
        <translation>Worked time</translation>
    </message>
    <message>
        <source>Týždenný fond</source>
        <translation>Weekly fund</translation>
    </message>
    <message>
        <source>Mesačný fond</source>
        <translation>Monthly fund</translation>
    </message>
    <message>
        <source>Zamestnanec</source>
        <translation>Employee</translation>
    </message>
    <message>
        <source>Nadriadený</source>
        <translation>Superior</translation>
    </message>
    <message>
        <source>Vytlačené</source>
        <translation>Printed</translation>
    </message>
    <message>
        <source>Strana</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Tarvo – evidencia dochádzky a prístupov</source>
        <translation>Tarvo – time and attendance and access control</translation>
    </message>
    <message>
        <source>Referenčný týždenný fond</source>
        <translation>Reference weekly fund</translation>
    </message>
    <message>
        <source>Referenčný mesačný fond</source>
        <translation>Reference monthly fund</translation>
    </message>
    <message>
        <source>Plánované saldo</source>
        <translation>Planned balance</translation>
    </message>
    <message>
        <source>Pracovných dní</source>
        <translation>Working days</translation>
    </message>
    <message>
        <source>Sviatkov</source>
        <translation>Holidays</translation>
    </message>
    <message>
        <source>Hodnota</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Preplatené</source>
        <translation>Paid out</translation>
    </message>
    <message>
        <source>Zrušené</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>Mesačný prehľad dochádzky – %1</source>
        <translation>Monthly attendance overview – %1</translation>
    </message>
    <message>
        <source>Zm.</source>
        <extracomment>Zmena</extracomment>
        <translation>Sh.</translation>
    </message>
    <message>
        <source>Fondy</source>
        <translation>Funds</translation>
    </message>
    <message>
        <source>Zostatok</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>dni</source>
        <translation>days</translation>
    </message>
</context>
<context>
    <name>RequestsRepository</name>
    <message>
        <source>vytvorená</source>
        <translation>created</translation>
    </message>
    <message>
        <source>upravená</source>
        <translation>changed</translation>
    </message>
    <message>
        <source>potvrdená</source>
        <translation>approved</translation>
    </message>
    <message>
        <source>zamietnutá</source>
        <translation>rejected</translation>
    </message>
    <message>
        <source>stornovaná</source>
        <translation>cancelled</translation>
    </message>
    <message>
        <source>V dochádzkovom systéme bola %1 žiadanka</source>
        <translation>A request was %1 in the attendance system</translation>
    </message>
    <message>
        <source>Dobrý deň,
Žiadanka bola %1 administrátorom %2
Zamestnanec: %3<byte value="xd" />
Prerušenie: %4
Dátum: %5 - %6
Poznámka:
%7

</source>
        <translation>Hello,
The request was %1 by administrator %2
Employee: %3<byte value="xd" />
Interruption: %4
Date: %5 - %6
Note:
%7

</translation>
    </message>
    <message>
        <source>Vyjadrenie:
%1

</source>
        <translation>Statement:
%1

</translation>
    </message>
    <message>
        <source>Detail žiadanky: %1<byte value="xd" />
</source>
        <translation>Request detail: %1<byte value="xd" />
</translation>
    </message>
    <message>
        <source>Dobrý deň,<byte value="xd" />
v dochádzkovom systéme bola %1 nasledujúca žiadanka:<byte value="xd" />
Zamestnanec: %2<byte value="xd" />
Prerušenie: %3<byte value="xd" />
Dátum: %4 - %5<byte value="xd" />
Poznámka:<byte value="xd" />
%6<byte value="xd" />
<byte value="xd" />
Detail žiadanky: %7</source>
        <translation>Hello,<byte value="xd" />
the following request was %1 in the attendance system:<byte value="xd" />
Employee: %2<byte value="xd" />
Interruption: %3<byte value="xd" />
Date: %4 - %5<byte value="xd" />
Note:<byte value="xd" />
%6<byte value="xd" />
<byte value="xd" />
Request detail: %7</translation>
    </message>
    <message>
        <source>Žiadanku môže potvrdiť alebo zamietnuť len administrátor!</source>
        <translation>Only an administrator can approve or deny a request!</translation>
    </message>
    <message>
        <source>Zlyhalo overenie oprávnení - žiadanka nebola zmenená!</source>
        <translation>Checking the rights failed - the request was not changed!</translation>
    </message>
    <message>
        <source>Administrátor nemá prístup - žiadanka nebola zmenená!</source>
        <translation>The administrator has no access - the request was not changed!</translation>
    </message>
    <message>
        <source>Máte len právo na čítanie: o žiadankách nemôžete rozhodovať!</source>
        <translation>You have read access only: you cannot decide requests!</translation>
    </message>
    <message>
        <source>Žiadanky tohto zamestnanca nespravujete: chýba právo na žiadanky zamestnanca!</source>
        <translation>You do not handle this employee&apos;s requests: the right to his requests is missing!</translation>
    </message>
</context>
<context>
    <name>AttendanceSqlModel</name>
    <message>
        <source>mimo pracovný pomer</source>
        <translation>outside employment</translation>
    </message>
    <message>
        <source>POH</source>
        <translation>Stby</translation>
    </message>
</context>
<context>
    <name>QObject</name>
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
</context>
</TS>
